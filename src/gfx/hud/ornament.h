// The ornament and text kit every screen uses: inks (shaded fills with an
// outline) and ornamental text. Main thread only (text layout is shared).
#pragma once

#include <cairo.h>

#include <string>

#include "gfx/core/draw.h"

namespace gfx::orn {

struct Ink {
    unsigned top = 0xFFFFFF;      // shades of the fill, top to bottom
    unsigned mid = 0xFFFFFF;
    unsigned bottom = 0xFFFFFF;
    unsigned outline = 0x000000;
    double outlineWidth = 1;      // user units
    bool shadow = true;
    bool bold = true;
};

// An ink made from one colour; outlineWidth = max(1, 1.5 x scale).
Ink inkPlain(double scale, unsigned rgb);

// Text centred vertically on yCentre, placed on x by align, shrunk until it
// is at most maxWidth wide (0 or less: no limit).
void text(cairo_t* cr, double x, double yCentre, const std::string& s, double size,
          double maxWidth, Align align, const Ink& ink);

}  // namespace gfx::orn
