// The player's dragonfly on the field: its engine glow, missile pods and
// overdrive pulse over the insect drawing. Main thread only.
#pragma once

#include "game/records.h"
#include "game/vec2.h"
#include "gfx/core/view.h"

namespace gfx {

// The ship at pos, banked by bank (-1..1), time in seconds, scale 1 on the
// field; hyper draws the overdrive look.
void drawShip(const View& v, game::Vec2 pos, const game::Loadout& l, double bank, double time,
              double scale, bool hyper);

}  // namespace gfx
