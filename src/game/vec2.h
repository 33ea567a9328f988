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

}  // namespace game
