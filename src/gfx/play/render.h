// The play-field renderer: one frame of a running level drawn onto the GPU
// layer in a fixed order of layers, from the stage ground up to the screen
// flash, plus the texture prewarming of a level's beast. It only reads the
// world. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "gfx/core/view.h"

namespace game {
class World;
enum class EnemyType : std::uint8_t;
}  // namespace game

namespace gfx {

class Fx;

struct RenderOpts {
    bool showHitbox = false;  // hitbox marker while focus is held
    bool softFlash = false;   // screen flash at 0.35 instead of 0.8 of its strength
    int world = -1;           // stage layers of this world (level 10 x world); -1 the level's own
    bool stage = true;        // false: no ground, lake or parallax layers (a look-ahead that
                              // plays on without scrolling the level by)
};

// Draws the play field of w through the field view v; t is the play clock
// in seconds. Clips to the field and clears the clip when done.
void drawWorld(const game::World& w, const View& v, const Fx& fx, double t, const RenderOpts& o);

// The box of the "enemy" sprite of the simple foe types in field units
// (48 for types without one of their own).
double boxFor(game::EnemyType type);

// Paints ahead the textures the beast of that index will need at v's
// scale (body, segments, parts, barrels); draws nothing. Inside a PaintAhead
// they are queued on the painter threads, else painted now.
void prewarmBoss(int beast, const View& v);

// Queues on the painter threads every sprite the level of w will ask for at
// v's scale, roughly in the order it will need them: drawWorld run, with
// nothing drawn, over a sample of the level (one foe of each look its script
// brings, the ship's shots of every weapon, a pickup of each kind, a bullet
// of each shape and colour, one of each effect), the parallax layers along
// the whole level, then its middle beast and its beast. Returns the jobs
// queued. Without ground, the ground tiles and the lake are left out (as
// the level's start drops them, before it only costs the painters time).
int paintAheadLevel(const game::World& w, const View& v, bool ground = true);

// The beast's fight of the level of w played ahead on a scratch copy, a
// slice at a time, with each tick's foes drawn, drawing nothing, so that
// what the fight will ask for at v's scale is queued on the painter threads
// before it comes: what its fight style makes on its own and the sizes its
// body takes. The ship waits unhurt; the beast is worn down through its
// phases. A level without a beast plays nothing.
class FightAhead {
public:
    FightAhead(const game::World& w, const View& v);
    ~FightAhead();
    FightAhead(const FightAhead&) = delete;
    FightAhead& operator=(const FightAhead&) = delete;
    // Plays up to `ticks` more ticks; returns the jobs they queued.
    int advance(int ticks);
    bool done() const;

private:
    std::unique_ptr<game::World> world_;
    View view_;
    int bossId_ = -1;
    int tick_ = 0;
};

}  // namespace gfx
