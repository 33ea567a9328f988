// Every winged creature — the player's dragonfly and the insects of the ten
// worlds — drawn one way: a painted body sprite made to breathe and wriggle
// by the motion warp, and up to four pairs of painted wings that flap by
// shortening. Lookups and painters are pure (painters on any thread); the
// drawing is main-thread only.
#pragma once

#include <string>
#include <vector>

#include "art/insects/look.h"
#include "game/vec2.h"
#include "gfx/play/dragonfly.h"
#include "gfx/core/view.h"

namespace gfx {

// Insect index (clamped to 0..14) of a world (below 0 as 0, above 9 as 9);
// `b` is set to the world whose table was used, so two worlds never share
// a body sprite.
InsectLook insectLook(int world, int index);
// The player's dragonfly: level -1 in menus, else 0..7 (above 7 as 7).
InsectLook dragonflyLook(int level, int weapon);

// SpritePainter forwarding to pk::wing(kind, colour).
void wingThunk(cairo_t* cr, int kind, int colour);

// A creature at pos, turned angleDeg, animated at `time`; flash 0..1 hit
// flash, scale its size on the field, glow > 0 an additive wing glow.
void drawInsect(const View& v, game::Vec2 pos, const InsectLook& look, double angleDeg, double time,
                double flash, double alpha, double scale, double glow);
// Its shadow at a fixed 0.85 body scale, 16 right and 26 down.
void drawInsectShadow(const View& v, game::Vec2 pos, const InsectLook& look, double angleDeg,
                      double time, double alpha);

// The 150 insects as a contact sheet, world-major ("W1 L0" .. "W10 G2").
struct SheetItem {
    InsectLook look;
    SpritePainter paint = nullptr;  // none: draw the look
    int a = 0, b = 0;
    double size = 100;
    double scale = 1;
    std::string label;
};
std::vector<SheetItem> insectSheet();
// The 100 beasts as a contact sheet, in table order: the painter of each
// with a = 0, b = its index, its table size, labelled "1 hedgehog" ..
// "100 swarmqueen". Nothing in the game calls it.
std::vector<SheetItem> bossSheet();

}  // namespace gfx
