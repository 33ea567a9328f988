#include "game/rig.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "game/bestiary.h"

namespace game {

namespace {

// The fox: body, four legs (hidden under the painted body), a tail of
// three segments, neck, head and two ears. Values are the painted fox's.
Skeleton buildFox() {
    Skeleton s;
    s.legSwing = 14;
    s.bodyBob = 3;
    s.scale = 1;
    s.bones = {
        {.parent = -1, .x = 0, .y = 60, .angle = 0, .length = 120, .width = 72, .type = 0, .layer = 3},
        {.parent = 0, .x = -25, .y = -94, .angle = -5, .length = 48, .width = 18, .type = 5, .layer = 0, .hidden = true},
        {.parent = 0, .x = 25, .y = -94, .angle = 5, .length = 48, .width = 18, .type = 6, .layer = 0, .hidden = true},
        {.parent = 0, .x = -23, .y = -24, .angle = 185, .length = 50, .width = 20, .type = 7, .layer = 0, .hidden = true},
        {.parent = 0, .x = 23, .y = -24, .angle = 175, .length = 50, .width = 20, .type = 8, .layer = 0, .hidden = true},
        {.parent = 0, .x = 0, .y = -6, .angle = 166, .length = 42, .width = 36, .type = 9, .layer = 1, .segment = 0},
        {.parent = 5, .x = 0, .y = -38, .angle = 0, .length = 42, .width = 42, .type = 9, .layer = 1, .segment = 1},
        {.parent = 6, .x = 0, .y = -38, .angle = 0, .length = 46, .width = 46, .type = 9, .layer = 1, .segment = 2},
        {.parent = 0, .x = 0, .y = -110, .angle = 0, .length = 26, .width = 44, .type = 1, .layer = 4},
        {.parent = 8, .x = 0, .y = -20, .angle = 0, .length = 66, .width = 62, .type = 2, .layer = 6},
        {.parent = 9, .x = -15, .y = -8, .angle = -148, .length = 42, .width = 32, .type = 4, .layer = 7},
        {.parent = 9, .x = 15, .y = -8, .angle = 148, .length = 42, .width = 32, .type = 4, .layer = 7},
    };
    return s;
}

}  // namespace

const Skeleton* rigFor(int beast) {
    static const Skeleton fox = buildFox();
    return std::strcmp(beastFor(beast).key + 6, "fennec") == 0 ? &fox : nullptr;
}

void solveRig(const Skeleton& sk, const RigState& st, std::vector<BoneXf>& out) {
    using std::numbers::pi;
    // Pi to five places: the ear's flick was posed with it.
    constexpr double kFlickPi = 3.14159;
    out.assign(sk.bones.size(), BoneXf{});
    const double o = std::sin(2 * pi * st.phase);
    const double w = std::sin(4 * pi * st.phase);
    const double L = std::clamp(st.speed, 0.0, 1.0);
    for (std::size_t i = 0; i < sk.bones.size(); ++i) {
        const Bone& b = sk.bones[i];
        double x = b.x, y = b.y, a = b.angle;
        const double side = x >= 0 ? 1 : -1;
        switch (b.type) {
        case 0:  // body
            y += sk.bodyBob * w * L - 6 * st.crouch;
            a += 2.5 * o * L;
            break;
        case 1:  // neck
            a += 2 * w * L - 6 * st.crouch;
            break;
        case 2:  // head
            a += 4 * w * L + 3 * std::sin(0.9 * st.t);
            y -= 10 * st.recoil;
            break;
        case 3:  // ear raised by the charge
            a += 24 * side * st.charge;
            break;
        case 4: {  // twitching ear; the right one flicks 0.41 of a period later
            const double r = std::fmod(0.33 * st.t + (x < 0 ? 0 : 0.41), 1.0);
            const double flick = r < 0.06 ? 8 * std::sin(r / 0.06 * kFlickPi) : 0;
            a += (3 * std::sin(1.3 * st.t + x) + flick) * side - 14 * side * st.crouch;
            break;
        }
        case 5:
        case 8:  // one diagonal pair of legs
            y -= sk.legSwing * o * L;
            a += 10 * side * st.crouch + 3 * o * L;
            break;
        case 6:
        case 7:  // the other pair
            y += sk.legSwing * o * L;
            a += 10 * side * st.crouch - 3 * o * L;
            break;
        case 9: {  // tail segment: a wave travelling to the tip, larger toward it
            const double s = b.segment;
            a += (7 * s + 9) * std::sin(2 * pi * (0.9 * st.t - 0.16 * s)) * (0.4 * L + 0.6) +
                 (10 * s + 22) * st.tailBend;
            break;
        }
        case 10:  // swinging tail
            a += 38 * side * std::sin(2 * pi * st.tailSwing);
            break;
        default:
            break;
        }
        // A parent that does not come first is solved as the zero transform.
        const bool hasParent = b.parent >= 0 && static_cast<std::size_t>(b.parent) < i;
        const Vec2 P = hasParent ? out[static_cast<std::size_t>(b.parent)].pos : Vec2{};
        const double A = hasParent ? out[static_cast<std::size_t>(b.parent)].angle : 0;
        const double ar = A * kRad;
        BoneXf& xf = out[i];
        xf.pos = P + Vec2{x * std::cos(ar) - y * std::sin(ar), x * std::sin(ar) + y * std::cos(ar)};
        xf.angle = a + A;
        xf.axis = {std::sin(xf.angle * kRad), -std::cos(xf.angle * kRad)};
    }
}

}  // namespace game
