/*
 * Computes beast geometry from its arguments alone, keeping no state between calls, so equal input
 * gives the simulation and the painter equal results. Part lookup expands mirrored entries into
 * numbered copies, and the painted test can then judge a part by the offset and kind that lookup
 * wrote. The rat's tail is summed from its base, burrow holes come from a hash of the level, and
 * the whirl curves are joined piece by piece over time.
 */
#include "game/anatomy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game/field.h"

namespace game {

bool beastPartAt(const BeastSpec& spec, int i, double* x, double* y, double* r, PartKind* kind) {
    if (i < 0) return false;
    for (const PartSpec& p : spec.parts) {
        const int copies = p.mirrored ? 2 : 1;
        if (i < copies) {
            *x = i == 0 ? p.x : -p.x;
            *y = p.y;
            *r = p.radius;
            *kind = p.kind;
            return true;
        }
        // Makes i count from the next entry. With a mirrored entry first, i = 2 becomes 0 and
        // picks the second entry's own offset.
        i -= copies;
    }
    return false;
}

bool partIsPainted(const BeastSpec& spec, double x, double y, PartKind kind) {
    switch (kind) {
    case PartKind::Pincers:
    case PartKind::Fin:
    case PartKind::Horn:
        return true;
    case PartKind::Fan:
        // Fans far out on the body are drawn with it; near ones stand apart.
        return std::hypot(x, y) > 0.32 * spec.size;
    default:
        return false;
    }
}

Vec2 profileTooth(int i) {
    static constexpr Vec2 kTeeth[12] = {{6, 13},  {26, 14}, {46, 14}, {66, 15},
                                        {86, 16}, {104, 17}, {4, 21}, {24, 22},
                                        {44, 22}, {64, 23}, {84, 23}, {100, 24}};
    return kTeeth[std::clamp(i, 0, 11)];
}

Vec2 ratTailBase(int side) { return {-72.0 * side, 8}; }

Vec2 ratTailPoint(int side, double wag, double length, double curl, double t) {
    constexpr int kSegments = 24;
    const double L = 150 * length / kSegments;
    // Length in whole and part segments: t = 0.51 gives 12.24, so twelve full segments are added
    // and then 0.24 of the thirteenth.
    const double T = t < 0 ? 0 : (t > 1 ? kSegments : kSegments * t);
    Vec2 p = ratTailBase(side);
    for (int k = 0; k < T && k < kSegments; ++k) {
        const double g = std::min(T - k, 1.0);  // the last segment may be partial
        const double e = (k + 0.5 * g) / kSegments;
        const double a = (55 * wag + 8 + curl * e * e) * kRad;
        p += Vec2{-side * std::cos(a), std::sin(a)} * (g * L);
    }
    return p;
}

int burrowHoles(int stage, Vec2* out, double W) {
    // Laid out for a 600 wide field, then moved and mirrored by a hash of
    // the level so each level digs its own pattern.
    static constexpr Vec2 kBase[5] = {{150, 190}, {455, 175}, {300, 270}, {115, 345}, {485, 330}};
    const std::uint32_t h = static_cast<std::uint32_t>(stage) * 2654435761u;
    const double dx = static_cast<double>(h % 61) - 30;
    const double dy = static_cast<double>((h >> 8) % 41) - 20;
    for (int j = 0; j < 5; ++j) {
        const double bx = kBase[j].x * W / 600;
        // Mirroring comes before the shift. Level 0 hashes to 0, so nothing is mirrored and the
        // first hole lands at 150 - 30 = 120.
        double x = (h & (1u << 16)) ? W - bx + dx : bx + dx;
        x = std::clamp(x, 80.0, W - 80);
        out[j] = {x, kBase[j].y + dy};
    }
    return 5;
}

double whirlTurn(double t) {
    if (t < 0.5) return -25 * smooth(2 * t);  // wind up backwards
    if (t < 1.45) return 385 * smooth((t - 0.5) / 0.95) - 25;
    return 0;  // one whole turn ends where it began
}

double whirlTailLag(double t) {
    if (t < 0.5) return 0.4 * smooth(2 * t);
    if (t < 1.45) {
        const double u = (t - 0.5) / 0.95;
        return 0.4 - (1 - 0.2 * u) * 1.9 * std::sin(std::numbers::pi * u);
    }
    return 0.4 * (1 - smooth((t - 1.45) / 0.4));
}

double turnToward(double angle, double goal, double rate) {
    const double diff = angleDiff(goal, angle);
    // The most it may turn in one call: a rate of 240 allows 2 degrees.
    const double step = rate / 120;
    const double change = diff < -step ? -step : std::min(step, diff);
    return wrapAngle(angle + change);
}

double otterHeading(int facing, Vec2 d) {
    double h = std::atan2(d.y, d.x) * 180 / std::numbers::pi;
    // A direction straight left is 180 degrees; here it becomes 540 % 360 - 180 = 0.
    if (facing <= 0) h = std::fmod(h + 360, 360) - 180;
    return h;
}

double lakeShoreY(double x) {
    return 505 + 13 * std::sin(0.0125 * x + 0.8) + 7 * std::sin(0.031 * x + 2.1);
}

}  // namespace game
