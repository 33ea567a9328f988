// The Volcano World's basalt columns and crater plain: per-pixel colours
// of a stage point from the section seed. The light comes from the upper
// left, (-0.6, 0.8) in stage coordinates.
#include <algorithm>
#include <cmath>

#include "art/ground/w5_internal.h"

namespace gfx::w5 {

namespace {

// Pi to five places: the columns' cracks were laid out with it.
constexpr double kCrackPi = 3.14159;

// Whole columns sink or stand, in patches following a 160-unit noise.
bool sunken(const Hex& H, u32 seed) {
    return fbm(H.cx / 160, H.cy / 160, 3, seed + 12) + 0.1 * (unit(H.hash) - 0.5) > 0.6;
}

RGB basaltFloor(double x, double y, double xw, double z, u32 seed, const Mood& m) {
    const double U = std::clamp(fbm(x / 30, y / 30, 2, seed + 14), 0.0, 1.0);
    const RGB base = tinted(34 + 21 * U, 30 + 18 * U, 28 + 16 * U, m.tint) * grain(x, y, seed + 15, 0.07);
    const double s = S((ridge(x / 55, y / 55, seed + 16) - 0.9) / 0.07);
    RGB c = lerp(base, glow(0.2 + 0.7 * s, m), 0.9 * s);
    // Toward the light: floor below and right of a standing column is in
    // its shadow.
    if (!sunken(hexAt(xw - 7, y + 9, z, seed + 11), seed))
        c = c * 0.45;
    else if (!sunken(hexAt(xw - 3.5, y + 4.5, z, seed + 11), seed))
        c = c * 0.6;
    return c;
}

RGB basaltTop(double x, double y, const Hex& C, u32 seed, const Mood& m) {
    const u32 h = C.hash;
    const double O = 0.1 + 0.9 * unit(h);
    const double k = grain(x, y, seed + 13, 0.07) + 0.1 * (value(x / 8, y / 8, h) - 0.5);
    RGB c = tinted(35 + 41 * O, 35 + 37 * O, 39 + 29 * O, m.tint) * k;
    if ((h >> 5) % 3 == 0) {
        const double a = kCrackPi * unit16(h);
        const double d = (x - C.cx) * std::cos(a) + (y - C.cy) * std::sin(a) + 2 * value(x / 4, y / 4, h);
        c = c * (1 - 0.4 * std::exp(-d * d / 0.4));
    }
    const double w = 1.8 + 3.5 * unit(h);
    if (C.edge < w) {
        const double l = -0.6 * C.nx + 0.8 * C.ny;
        c = c * (1 + (l > 0 ? 0.7 : 0.8) * l * (1 - C.edge / w));
    }
    // One column in 64 glows along its outline.
    const RGB joint = (h & 0x3fu) == 0 ? glow(0.45, m) : plain(11, 9, 9);
    return lerp(joint, c, S(C.edge - 0.4));
}

}  // namespace

RGB shadeBasalt(double x, double y, u32 seed, const Mood& m) {
    const double xw = x + 3 * (value(x / 40, y / 40, seed) - 0.5);
    const double z = 15 + 9 * unit(seed * 31 + 7);
    const Hex C = hexAt(xw, y, z, seed + 11);
    if (sunken(C, seed)) return basaltFloor(x, y, xw, z, seed, m);
    return basaltTop(x, y, C, seed, m);
}

namespace {

RGB craterPlain(double x, double y, u32 seed, const Mood& m) {
    const double g = std::clamp(fbm(x / 140, y / 140, 3, seed + 41), 0.0, 1.0);
    const double k = grain(x, y, seed + 42, 0.06) + 0.12 * (value(x / 7, y / 7, seed + 43) - 0.5);
    auto n = [&](double a, double b) { return fbm(a / 55, b / 55, 2, seed + 45); };
    const double n0 = n(x, y);
    const double e = std::clamp(-10 * (0.8 * (n(x, y + 3) - n0) - 0.6 * (n(x + 3, y) - n0)), -0.16, 0.16);
    return tinted(36 + 22 * g, 29 + 19 * g, 27 + 15 * g, m.tint) * (k * (1 + e));
}

// Dark crust plates floating on melt that is hottest at the centre.
RGB craterFloor(double x, double y, double dd, double F, u32 h, const Mood& m) {
    const Vor v = voronoi(x / 10, y / 10, h + 3, 0.85);
    const double a = dd / F;
    const double p = S((10 * v.edge - 1.2) / 1.4) * S(2 * (1.05 - a)) * ((v.hash & 3u) == 0 ? 0.6 : 1.0);
    const double mm = 0.5 * L(v.dx, v.dy, v.d1) * S(v.d1 / 0.4);
    RGB floor = lerp(glow(0.92 - 0.25 * a, m), tinted(42, 25, 20, m.tint) * (1 + mm), p);
    const RGB edge = lerp(glow(0.5, m), plain(20, 12, 10), S((a - 1) / 0.15));
    return lerp(floor, edge, S((a - 0.92) / 0.08));
}

}  // namespace

RGB shadeCrater(double x, double y, u32 seed, const Mood& m) {
    const RGB base = craterPlain(x, y, seed, m);
    double rn = 99, R = 0, dx = 0, dy = 0;
    u32 h = 0;
    craterAt(x, y, seed, &rn, &R, &dx, &dy, &h);
    if (rn > 1.3) return base;
    const double theta = std::atan2(dy, dx);
    const double ct = std::cos(theta), st = std::sin(theta);
    const double dd = rn * (1 + 0.14 * (value(1.6 * ct + 10, 1.6 * st, h) - 0.5));
    const double l = L(dx, dy, std::sqrt(dx * dx + dy * dy));
    const bool plugged = (h >> 21) % 3 == 0;
    const double F = plugged ? 0 : std::min((18 + 16 * unit16(5 * h)) / R, 0.34);
    const double q = grain(x, y, h, 0.08);
    RGB c = base;
    if (dd > 1) {
        const double fade = 1 - S((dd - 1) / 0.3);
        const double r = value(5 * ct + 3 + 1.5 * dd, 5 * st, h + 1);
        c = c * (1 + 0.35 * (r - 0.5) * fade);
        // The slope away from the light is in shade.
        const double sh = 0.25 * fade * S(-l) * (1 - S((dd - 1) / 0.15));
        c = c * (1 - sh);
    }
    if (dd > 0.78 && dd <= 1.1) {
        c = lerp(c, tinted(61, 50, 43, m.tint) * ((1 + 0.55 * l) * q), S((1.1 - dd) / 0.15));
        const double cr = dd - 0.86;
        c = lerp(c, tinted(90, 74, 62, m.tint) * (1 + 0.4 * l), std::min(1.0, 0.55 * std::exp(-cr * cr / 0.0006)));
    }
    if (dd <= 0.86) {
        const double t = 1 + 0.12 * std::sin(4 * value(2.2 * ct, 2.2 * st, h + 2) + 55 * dd);
        // The far wall, facing the light, is the bright one.
        RGB wall = tinted(42, 33, 29, m.tint) * ((1 - 0.6 * l) * t);
        if (plugged) {
            const Vor v = voronoi(x / 9, y / 9, h + 7, 0.8);
            const RGB crust = tinted(58, 52, 48, m.tint) * (q * (0.6 + 0.4 * S((v.edge - 0.02) / 0.08)));
            wall = lerp(wall, crust, S((0.42 - dd) / 0.12));
        } else {
            wall = wall + glow(0.35, m) * (0.45 * std::exp(-(dd - F) / 0.12));
        }
        c = lerp(c, wall, S((0.86 - dd) / 0.06));
    }
    if (!plugged && dd < F + 0.03) c = lerp(c, craterFloor(x, y, dd, F, h, m), S((F + 0.03 - dd) / 0.03));
    return c;
}

}  // namespace gfx::w5
