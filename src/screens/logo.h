// The game's title as the menus show it, and single lines of ornamental
// text kept as finished pictures. Both draw on the frame's overlay through
// the ornament surface cache: main thread only.
#pragma once

#include <cairo.h>

#include <string>

#include "gfx/hud/ornament.h"

namespace app {
struct Ctx;
}

namespace screens {

// The letter-spaced caption and below it the title word, a pink liquid
// under a blue sky rolling inside its letters with rising bubbles, a gloss
// and a shine every five seconds (ctx.time), over a cyan glow. Centred on
// cx; the caption's top edge at top, the word's 18u lower.
void drawLogo(app::Ctx& ctx, double cx, double top);

// One line of ornamental text centred on (cx, cy), as gfx::orn::text draws
// it, painted once per text, size and ink and copied afterwards. name keeps
// the entries of different callers apart ("slogan", "version").
void cachedLine(cairo_t* cr, const char* name, double cx, double cy, const std::string& text, double size,
                double maxWidth, const gfx::orn::Ink& ink);

// The cache key of such a line.
std::string cachedLineKey(const char* name, const std::string& text, double size, const gfx::orn::Ink& ink);

}  // namespace screens
