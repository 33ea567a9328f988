// Enemy flight paths: control points plus a duration, read as a uniform
// Catmull-Rom curve. The stage script makes them and nothing changes them
// in play; a wave's members share one curve, each at its own age, so they
// fly it in single file. Pure; any thread.
#pragma once

#include <vector>

#include "game/field.h"
#include "game/rng.h"
#include "game/vec2.h"

namespace game {

struct Path {
    std::vector<Vec2> points;  // field units of a 600-wide field
    double duration = 0;       // seconds from the first point to the last

    // Position t seconds after entry on a field W wide. Mirrored paths read
    // x as W - x.
    // Before the start it is the first point; past the end the curve goes
    // on straight along its last segment at the same rate.
    Vec2 at(double t, bool mirror, double W = kBaseFieldW) const;
    bool operator==(const Path&) const = default;
};

// Builds one path of a random shape from `rng`, appends it to `paths` and
// returns its index. `lastPathKind` (-1 at the start of a script) keeps two
// paths in a row from sharing a shape; it is updated.
int makePath(Rng& rng, int& lastPathKind, std::vector<Path>& paths, double speed);

}  // namespace game
