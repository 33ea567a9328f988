// Beast geometry that the simulation and the drawing must agree on: the
// body parts of a beast, which of them are painted into its picture, the
// hyena's teeth, the rat's tail, a level's burrow holes and the whirl
// move's body turn. Pure functions of their arguments: field or body units
// and degrees; any thread.
#pragma once

#include "game/bestiary.h"
#include "game/field.h"
#include "game/vec2.h"

namespace game {

// The i-th part of the beast, a mirrored PartSpec counting twice (its own
// offset first, then the copy at -x). Writes offset, radius and kind and
// returns true; false (writing nothing) when i is out of range. The offset
// is as painted: the half turn of a beast that is not upright is not applied.
bool beastPartAt(const BeastSpec& spec, int i, double* x, double* y, double* r, PartKind* kind);
// Whether such a part is painted into the beast picture rather than drawn
// as a sprite of its own.
bool partIsPainted(const BeastSpec& spec, double x, double y, PartKind kind);

// Tooth clamp(i, 0, 11) of the hyena profile picture, upper row first.
Vec2 profileTooth(int i);

// Root of the rat's tail from its body centre; side is its facing, +1 or -1.
Vec2 ratTailBase(int side);
// The point at fraction t (0..1) along the rat's tail, from the body
// centre. wag swings the whole tail (55 degrees a unit), curl bends it
// toward the tip.
Vec2 ratTailPoint(int side, double wag, double length, double curl, double t);

// The five burrow holes (or manholes) of a level into out[0..4]; returns 5.
// The same level always gives the same holes; W is the field width.
int burrowHoles(int stage, Vec2* out, double W = kBaseFieldW);

// Body turn in degrees and tail lag factor, t seconds into the whirl move.
double whirlTurn(double t);
double whirlTailLag(double t);

// The boss brain's turning: `angle` moved toward `goal` by at most one
// step's worth of `rate` deg/s, the shorter way; in [-180, 180).
double turnToward(double angle, double goal, double rate);
// Direction of d in degrees; turned half round when facing <= 0, as the
// heading of a sprite drawn mirrored.
double otterHeading(int facing, Vec2 d);

// The lake's shore line under the otter's fight: y of the shore at x. The
// lake picture, its crabs and the otter's spots all follow it.
double lakeShoreY(double x);

// The nine tine points of the star stag's right antler, body units before
// the antler's pitch; the left antler mirrors them. The tine volley, the
// tine contact and the stag's painter share them.
inline constexpr Vec2 kStagTines[9] = {{110, -200}, {95, -235}, {130, -225}, {140, -175},
                                       {40, -150},  {75, -60},  {70, -100},  {30, -50},
                                       {100, -150}};

}  // namespace game
