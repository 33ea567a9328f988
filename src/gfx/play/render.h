// The play-field renderer: one frame of a running level drawn onto the GPU
// layer in a fixed order of layers, from the stage ground up to the screen
// flash, plus the texture prewarming of a level's beast. It only reads the
// world. Main thread only.
#pragma once

#include "gfx/core/view.h"

namespace game {
class World;
}

namespace gfx {

class Fx;

struct RenderOpts {
    bool showHitbox = false;  // hitbox marker while focus is held
    bool softFlash = false;   // screen flash at 0.35 instead of 0.8 of its strength
    int world = -1;           // stage layers of this world (level 10 x world); -1 the level's own
};

// Draws the play field of w through the field view v; t is the play clock
// in seconds. Clips to the field and clears the clip when done.
void drawWorld(const game::World& w, const View& v, const Fx& fx, double t, const RenderOpts& o);

// Paints ahead the textures the beast of that index will need at v's
// scale (body, segments, parts, barrels); draws nothing.
void prewarmBoss(int beast, const View& v);

}  // namespace gfx
