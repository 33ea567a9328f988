// The small maths every painter file needs: pi, a clamped smoothstep, a
// floor division, one 2D vector with its operators, a cubic Bezier, solid
// fill and stroke, and the xorshift32 step the painters' own generators are
// built on. Header-only; pure functions of their arguments (fill and stroke
// draw on the caller's context), so any thread may use them.
//
// Pictures are pinned to the bit, so each routine here performs exactly the
// floating-point operations, in the order, of the copies it replaces. A
// variant that computes otherwise (another formula, another rounding) stays
// with its painter under a name of its own; the shorter pi two painters
// share is here once, as kPi14.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "gfx/core/paintkit.h"

namespace gfx::pm {

inline constexpr double kPi = std::numbers::pi;

// Pi cut after 14 decimals, with its double and half: the coast's ground
// layouts and the older single ground painter were tuned with these, and
// kPi (seven units in the last place away) would move their pixels.
inline constexpr double kPi14 = 3.14159265358979;
inline constexpr double k2Pi14 = 2 * kPi14;
inline constexpr double kHalfPi14 = kPi14 / 2;
static_assert(k2Pi14 == 6.28318530717958 && kHalfPi14 == 1.570796326794895, "the literals they were tuned as");

// 3t^2 - 2t^3 of t clamped to 0..1 (0 below, 1 above, t * t * (3 - 2t)
// between).
inline double smoothstep(double t) { return t < 0 ? 0 : t > 1 ? 1 : t * t * (3 - 2 * t); }
// The same from edge e0 to edge e1 (e1 < e0 falls); the divisor is the
// edges' own difference.
inline double smoothstep(double e0, double e1, double v) {
    double t = (v - e0) / (e1 - e0);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3 - 2 * t);
}

// floor(v / d) as an int: the index of the band of height d holding v.
inline int floorDiv(double v, double d) { return static_cast<int>(std::floor(v / d)); }

// A point or a step in painter units.
struct V {
    double x = 0, y = 0;
};
inline V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
inline V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
inline V operator*(double k, V a) { return {k * a.x, k * a.y}; }

// A cubic: start, first control, second control, end.
struct Bez {
    V p0, p1, p2, p3;
    V at(double t) const {
        const double s = 1 - t;
        return (s * s * s) * p0 + (3 * s * s * t) * p1 + (3 * s * t * t) * p2 + (t * t * t) * p3;
    }
    // The derivative, not normalised.
    V tangent(double t) const {
        const double s = 1 - t;
        return (3 * s * s) * (p1 - p0) + (6 * s * t) * (p2 - p1) + (3 * t * t) * (p3 - p2);
    }
};

// Fill or stroke the current path in a solid colour, consuming it; the
// source (and for a stroke the line width) stays set.
inline void fill(cairo_t* cr, unsigned c, double alpha) {
    pk::src(cr, c, alpha);
    cairo_fill(cr);
}
inline void stroke(cairo_t* cr, unsigned c, double alpha, double width) {
    pk::src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// One xorshift32 step (13, 17, 5) of the state, which it returns. A state
// of 0 stays 0: each generator says how its seed avoids that, if it does.
inline std::uint32_t xorshift32(std::uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// The low Bits bits of a state over their largest value: a draw in 0..1
// with both ends reachable. The painters use 16 and 24.
template <int Bits>
inline double unitOf(std::uint32_t x) {
    static_assert(Bits > 0 && Bits < 32);
    constexpr std::uint32_t kMask = (1u << Bits) - 1;
    return (x & kMask) / static_cast<double>(kMask);
}

}  // namespace gfx::pm
