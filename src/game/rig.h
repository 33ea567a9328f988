// The bone rig of the one beast drawn as a chain of bones (the fennec):
// its skeleton, and the solver that turns a skeleton and a few animation
// inputs into one transform per bone. Pure: the skeleton is built once and
// never changes, the solver keeps nothing; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "game/vec2.h"

namespace game {

struct Bone {
    int parent = -1;         // index of the parent bone, which comes first; -1 root
    double x = 0, y = 0;     // attach point in the parent's frame, rig units
    double angle = 0;        // rest angle from the parent, degrees, 0 = up (-y)
    double length = 0;       // rig units
    double width = 0;        // rig units; with the length it sizes the sprite
    std::uint8_t type = 0;   // motion rule of solveRig
    int layer = 0;           // draw order, ascending
    int segment = 0;         // place along the tail, 0 at the root
    bool hidden = false;     // solved but not drawn
};

struct Skeleton {
    std::vector<Bone> bones;
    double legSwing = 0;     // vertical leg swing, rig units
    double bodyBob = 0;      // rig units
    double scale = 1;        // rig units to field units
};

struct RigState {
    double t = 0;            // seconds
    double phase = 0;        // gait cycles
    double speed = 0;        // 0..1
    double crouch = 0;       // 0..1
    double recoil = 0;       // 0..1
    double charge = 0;       // 0..1
    double tailBend = 0;
    double tailSwing = 0;    // cycles
};

struct BoneXf {
    Vec2 pos;                // the bone's root, rig units
    double angle = 0;        // absolute, degrees
    Vec2 axis;               // (sin angle, -cos angle): along the bone
};

// The skeleton of a rigged beast, or null for a beast drawn from its
// painted picture (all but the fennec). Lives for the whole run.
const Skeleton* rigFor(int beast);
// One transform per bone, in bone order; `out` is resized.
void solveRig(const Skeleton& skeleton, const RigState& state, std::vector<BoneXf>& out);

}  // namespace game
