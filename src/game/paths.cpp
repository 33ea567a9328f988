/*
 * Makes the curves that enemy waves fly and finds the position on them at a given time. makePath
 * picks one of ten shapes, lays out its points in a frame 600 wide, and appends the path with a
 * duration. Path::at later runs a smooth spline through those points. Points are evenly spaced in
 * time, not distance, so wide steps are flown fast and close ones slowly. Each shape starts
 * outside the field, so members fly into view.
 */
#include "game/paths.h"

#include <algorithm>
#include <cmath>

#include "game/field.h"

namespace game {

Vec2 Path::at(double t, bool mirror, double W) const {
    const int n = static_cast<int>(points.size());
    if (n == 0) return {0, 0};
    auto P = [&](int i) {
        // Clamping repeats the first and last points, which gives the end segments the outer
        // neighbours the spline needs.
        Vec2 p = points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
        if (mirror) p.x = W - p.x;
        return p;
    };
    if (n == 1) return P(0);

    // Position counted in segments: with 5 points, a duration of 4 and t = 1.5, s is 1.5, halfway
    // through segment 1. Negative times stay at the start.
    const double s = std::max(t, 0.0) / std::max(duration, 0.01) * (n - 1);
    if (s >= n - 1) {
        if (duration / (n - 1) <= 0) return P(n - 1);
        // Past the end the flight goes on in a straight line, covering the last segment's length
        // in each further segment time, so a member does not stop at the last point.
        return P(n - 1) + (P(n - 1) - P(n - 2)) * (s - (n - 1));
    }
    const int i = static_cast<int>(s);
    const double f = s - i;
    const Vec2 p0 = P(i - 1), p1 = P(i), p2 = P(i + 1), p3 = P(i + 2);
    // Catmull-Rom: f = 0 gives a1 and f = 1 gives a2, so the curve passes through the points
    // themselves.
    auto spline = [f](double a0, double a1, double a2, double a3) {
        return 0.5 * (2 * a1 + (a2 - a0) * f + (2 * a0 - 5 * a1 + 4 * a2 - a3) * f * f +
                      (3 * a1 - a0 - 3 * a2 + a3) * f * f * f);
    };
    return {spline(p0.x, p1.x, p2.x, p3.x), spline(p0.y, p1.y, p2.y, p3.y)};
}

// The draws below are part of every stage script: each is its own
// statement so their order stays visible and fixed.
int makePath(Rng& rng, int& lastPathKind, std::vector<Path>& paths, double speed) {
    int kind = static_cast<int>(rng.below(10));
    if (kind == lastPathKind) {
        // A step of 1 to 9 modulo 10 can never land on the same kind again: kind 7 with a draw of
        // 4 becomes 12 % 10 = 2.
        const int step = static_cast<int>(rng.below(9));
        kind = (kind + step + 1) % 10;
    }
    lastPathKind = kind;
    // Drawn for every kind, though only kinds 2, 3, 7 and 8 use it. Moving it into those cases
    // would shift later draws.
    const double x0 = rng.range(60, 540);

    Path p;
    auto& pts = p.points;
    double base = 0;
    switch (kind) {
    case 0: {  // dip
        const double a = rng.range(60, 200);
        const double b = rng.range(140, 260);
        const double c = rng.range(220, 360);
        const double d = rng.range(320, 460);
        const double e = rng.range(260, 420);
        const double f = rng.range(100, 260);
        pts = {{-40, a}, {b, c}, {d, e}, {660, f}};
        base = 4.8;
        break;
    }
    case 1: {  // circle
        const double cx = rng.range(180, 420);
        const double cy = rng.range(260, 380);
        const double r = rng.range(70, 110);
        const double s = rng.uniform() < 0.5 ? 1 : -1;
        const double e = rng.range(-120, 120);
        pts.push_back({cx, -40});
        pts.push_back({cx, cy - 1.6 * r});
        for (int k = 0; k <= 8; ++k) {
            // Nine points at 45 degree steps; the last falls on the first, at the top, and closes
            // the circle. s picks the direction.
            const double th = 45.0 * k * kRad;
            pts.push_back({cx + s * r * std::sin(th), cy - r * std::cos(th)});
        }
        pts.push_back({cx + e, 860});
        base = 7.2;
        break;
    }
    case 2: {  // dive and climb
        const double a = rng.range(-60, 60);
        const double b = rng.range(300, 420);
        const double c = rng.range(-120, 120);
        const double d = rng.range(560, 640);
        const double e = rng.range(-160, 160);
        const double f = rng.range(380, 460);
        const double g = rng.range(-200, 200);
        pts = {{x0, -40}, {x0 + a, b}, {x0 + c, d}, {x0 + e, f}, {x0 + g, -60}};
        base = 5.52;
        break;
    }
    case 3: {  // zigzag
        const double a = rng.range(60, 260);
        const double b = rng.range(340, 540);
        const double c = rng.range(60, 260);
        const double d = rng.range(340, 540);
        const double e = rng.range(60, 260);
        // The last two points share an x, so the exit beyond them runs straight down.
        pts = {{x0, -40}, {a, 150}, {b, 300}, {c, 450}, {d, 600}, {e, 750}, {e, 860}};
        base = 7.2;
        break;
    }
    case 4: {  // spiral
        const double cx = rng.range(220, 380);
        const double cy = rng.range(240, 340);
        const double side = rng.uniform() < 0.5 ? -40 : 640;
        const double a = rng.range(40, 140);
        pts.push_back({side, a});
        for (int i = 0; i < 10; ++i) {
            // The radius shrinks from 210 to 66 over about 1.3 turns.
            const double R = 210 - 16 * i;
            pts.push_back({cx + R * std::cos(0.9 * i), cy + 0.75 * R * std::sin(0.9 * i)});
        }
        pts.push_back({cx, -60});
        base = 8.4;
        break;
    }
    case 5: {  // wave
        // The k = 0 amplitude goes unused (sin 0 = 0), yet it is drawn so
        // every later draw of the script keeps its place.
        const double b = rng.range(120, 360);
        for (int k = 0; k <= 6; ++k) {
            const double A = rng.range(20, 60);
            // Seven points from x = -40 to 640, edge to edge and 40 beyond on both sides.
            pts.push_back({-40 + k * 680.0 / 6, b + A * std::sin(1.4 * k)});
        }
        base = 6;
        break;
    }
    case 6: {  // diamond
        const double e = rng.range(150, 450);
        pts = {{300, -40}, {300, 160}, {460, 260}, {300, 360}, {140, 260},
               {300, 160}, {460, 260}, {300, 360}, {e, 860}};
        base = 9;
        break;
    }
    case 7: {  // weave, kept inside the field
        const double A = rng.range(120, 200);
        pts = {{x0, -40}, {x0 + A, 200}, {x0 - A, 400}, {x0 + A, 600}, {x0, 860}};
        for (Vec2& q : pts) q.x = std::clamp(q.x, 30.0, 570.0);
        base = 6.6;
        break;
    }
    case 8: {  // dive, jiggle, leave
        const double h = rng.range(140, 260);
        const double e = rng.range(-200, 200);
        // The three jiggle segments take as long as the dive and the exit, 1.56 s each at speed 1,
        // so the member seems to hover.
        pts = {{x0, -40}, {x0, h}, {x0 + 10, h + 12}, {x0 - 10, h + 6}, {x0 + 6, h}, {x0 + e, -60}};
        base = 7.8;
        break;
    }
    default: {  // 9: side loop
        const bool left = rng.uniform() < 0.5;
        const double c = rng.range(80, 220);
        pts = {{-40, c}, {260, c + 40}, {360, c + 220}, {200, c + 340}, {-60, c + 300}};
        if (!left)
            for (Vec2& q : pts) q.x = 600 - q.x;
        base = 5.76;
        break;
    }
    }
    // Speed must be above 0. At 1.15 the dip takes 4.8 / 1.15, about 4.17 s.
    p.duration = base / speed;
    paths.push_back(std::move(p));
    // An index stays valid when the vector grows; a reference would not.
    return static_cast<int>(paths.size()) - 1;
}

}  // namespace game
