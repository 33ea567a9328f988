// A position or velocity on the play field, in field units.
#pragma once

#include <cmath>
#include <numbers>

namespace game {

struct Vec2 {
    double x = 0;
    double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline Vec2& operator+=(Vec2& a, Vec2 b) { a.x += b.x; a.y += b.y; return a; }
inline Vec2& operator-=(Vec2& a, Vec2 b) { a.x -= b.x; a.y -= b.y; return a; }
inline bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
inline double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

inline double dist2(Vec2 a, Vec2 b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Angles are degrees on screen: 0 points right, 90 down.
inline constexpr double kRad = std::numbers::pi / 180;

// A vector of length `len` at `angleDeg` degrees.
inline Vec2 polar(double angleDeg, double len) {
    return {len * std::cos(angleDeg * kRad), len * std::sin(angleDeg * kRad)};
}

// The unit vector at `deg` degrees.
inline Vec2 fromAngle(double deg) { return polar(deg, 1); }

// The angle a wrapped into -180..180 degrees.
inline double wrapAngle(double a) {
    double d = std::fmod(a + 540, 360.0);
    if (d < 0) d += 360;
    return d - 180;
}

// Signed difference to angle x from heading h, in -180..180 degrees.
inline double angleDiff(double x, double h) { return wrapAngle(x - h); }

// Degrees of the direction v points in.
inline double headingOf(Vec2 v) { return std::atan2(v.y, v.x) / kRad; }

// Degrees of the direction from `from` to `to`.
inline double angleTo(Vec2 from, Vec2 to) { return headingOf(to - from); }

// Smoothstep u^2 (3 - 2u) of u clamped to 0..1.
inline double smooth(double u) {
    u = u < 0 ? 0 : (u > 1 ? 1 : u);
    return u * u * (3 - 2 * u);
}

// Cubic Bezier curve through p0..p3 at t in 0..1.
inline Vec2 bezier(double t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace game
