// The Asteroid Belt's drawing primitives (additive glows, sparkles, smooth
// outlines, lumpy rocks) and the drifters of space built from them: the
// ember stream's molten rocks, star clusters and jellies.
#include <algorithm>
#include <cmath>

#include "art/ground/w3_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w3 {

using gfx::pk::dark;
using gfx::pk::light;
using gfx::pk::src;

// Only extends the current path; the caller fills, strokes or clips it. Without the new sub-path
// cairo would join the arc to the point where the path last ended.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void fillCircle(cairo_t* cr, double x, double y, double r, u32 colour, double alpha) {
    circle(cr, x, y, r);
    src(cr, colour, alpha);
    cairo_fill(cr);
}

namespace {

// Takes over p: cairo_set_source holds a reference of its own, so the destroy drops the creator's
// and callers can pass in a freshly made pattern.
void setStops(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) gfx::pk::stop(p, s.at, s.rgb, s.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

}  // namespace

void radial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
            std::initializer_list<Stop> stops) {
    setStops(cr, cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    setStops(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void glow(cairo_t* cr, double x, double y, double r, u32 c, double a) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    radial(cr, x, y, 0, x, y, r, {{0, c, a}, {0.35, c, 0.45 * a}, {1, c, 0}});
    circle(cr, x, y, r);
    cairo_fill(cr);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, u32 c, double a) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    src(cr, c, a);
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x, y - 0.12 * r);
    cairo_line_to(cr, x + r, y);
    cairo_line_to(cr, x, y + 0.12 * r);
    cairo_close_path(cr);
    // Both diamonds run the same way round, so under cairo's default winding rule their overlap is
    // filled, and the single fill adds its light there once.
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + 0.12 * r, y);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - 0.12 * r, y);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    glow(cr, x, y, 0.6 * r, c, 0.5 * a);
}

// A closed curve through the middle of each side, bending towards the corners without reaching
// them; pieces meet along the side's own direction, so no kink shows. An empty p adds nothing to
// the path.
void smoothPath(cairo_t* cr, const std::vector<P>& p, double dx, double dy) {
    const std::size_t n = p.size();
    if (n == 0) return;
    auto at = [&](std::size_t i) { return P{p[i].x + dx, p[i].y + dy}; };
    auto mid = [](P a, P b) { return P{0.5 * (a.x + b.x), 0.5 * (a.y + b.y)}; };
    P m = mid(at(n - 1), at(0));
    cairo_move_to(cr, m.x, m.y);
    for (std::size_t i = 0; i < n; ++i) {
        const P q = at(i);
        const P m2 = mid(q, at((i + 1) % n));
        // A quadratic curve with control point q written as a cubic: each control lies two thirds
        // of the way from an end to q. Ends 0 and 6 with q = 3 give 2 and 4.
        cairo_curve_to(cr, m.x + 2.0 / 3 * (q.x - m.x), m.y + 2.0 / 3 * (q.y - m.y), m2.x + 2.0 / 3 * (q.x - m2.x),
                       m2.y + 2.0 / 3 * (q.y - m2.y), m2.x, m2.y);
        m = m2;
    }
    cairo_close_path(cr);
}

// All draws come from one generator in a fixed order, so adding or removing one changes every
// later feature of the rock. Paint goes on as shadow, body, pits and veins, edge shading, outline.
int rock(cairo_t* cr, double x, double y, double r, u32 c, u32 seed, bool shadow, double jag) {
    Rng g(seed);
    const int n = 7 + static_cast<int>(5 * g.unit());
    const double a = kPi * g.unit();
    const double k = 0.62 + 0.33 * g.unit();
    const double ca = std::cos(a), sa = std::sin(a);
    std::vector<P> outline(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // A corner strays at most 0.3 of a step, so the corners keep their order round the centre.
        // With n = 8 the step is 45 degrees, and corner 2 lands between 76.5 and 103.5 before the
        // squash.
        const double th = (0.6 * g.unit() - 0.3 + i) * 2 * kPi / n;
        const double m = (1 - g.unit() * jag) * r;
        const double ex = m * std::cos(th), ey = k * m * std::sin(th);
        outline[static_cast<std::size_t>(i)] = {x + ex * ca - ey * sa, y + ex * sa + ey * ca};
    }
    if (shadow) {
        smoothPath(cr, outline, 0.32 * r, 0.26 * r);
        src(cr, 0x000000, 0.5);
        cairo_fill(cr);
    }
    smoothPath(cr, outline, 0, 0);
    radial(cr, x - 0.38 * r, y - 0.42 * r, 0.05 * r, x - 0.1 * r, y - 0.1 * r, 1.25 * r,
           {{0, light(c, 0.28)}, {0.45, c}, {1, dark(c, 0.62)}});
    cairo_fill(cr);

    // Pits and veins can reach past the lumpy edge, so they are clipped to it. A clip can only
    // shrink; the matching restore is what lifts it.
    cairo_save(cr);
    smoothPath(cr, outline, 0, 0);
    cairo_clip(cr);
    int pits = 0;
    if (r > 10) {
        pits = std::min(6, 1 + static_cast<int>(g.unit() * (r / 9)));
        for (int i = 0; i < pits; ++i) {
            const double angle = 2 * kPi * g.unit();
            const double dist = 0.6 * g.unit() * r;
            const double rp = (0.1 + 0.14 * g.unit()) * r;
            const double px = x + dist * std::cos(angle), py = y + dist * std::sin(angle);
            fillCircle(cr, px, py, rp, dark(c, 0.55), 0.55);
            cairo_new_path(cr);
            // Runs from the right round the bottom to the lower left, the pit wall that faces the
            // upper-left light.
            cairo_arc(cr, px, py, rp, 0, 0.75 * kPi);
            src(cr, light(c, 0.3), 0.45);
            cairo_set_line_width(cr, std::max(0.4, 0.22 * rp));
            cairo_stroke(cr);
        }
    }
    if (r > 14) {
        for (int i = 0; i < 2; ++i) {
            const double angle = kPi * g.unit();
            const double sx = x + 0.7 * r * std::cos(angle), sy = y + 0.7 * r * std::sin(angle);
            // Drawn into names first because C++ leaves the evaluation order of call arguments
            // open; drawn inside the call, the curve could differ between compilers.
            const double d1 = g.unit(), d2 = g.unit(), d3 = g.unit(), d4 = g.unit();
            cairo_move_to(cr, sx, sy);
            cairo_curve_to(cr, x + (0.6 * d4 - 0.3) * r, y + (0.6 * d3 - 0.3) * r, x + (0.6 * d2 - 0.3) * r,
                           y + (0.6 * d1 - 0.3) * r, 2 * x - sx, 2 * y - sy);
            src(cr, dark(c, 0.5), 0.35);
            cairo_set_line_width(cr, 0.04 * r);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);

    // The part of the rock its own outline moved by (d, d) leaves bare:
    // a shadow along the lower right for d < 0, a lit rim for d > 0.
    auto crescent = [&](double d, u32 colour, double alpha) {
        cairo_save(cr);
        smoothPath(cr, outline, 0, 0);
        cairo_clip(cr);
        // The rectangle and the shifted outline together fill whatever lies outside that outline,
        // and the clip keeps the part on the rock. For r = 20 and d = -3.2 the outline moves up
        // and left and bares a strip at the lower right.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, -2000, -2000, 5000, 5000);
        smoothPath(cr, outline, d, d);
        src(cr, colour, alpha);
        cairo_fill(cr);
        cairo_restore(cr);
    };
    crescent(-0.16 * r, 0x000000, 0.42);
    crescent(0.07 * r, light(c, 0.45), 0.6);
    smoothPath(cr, outline, 0, 0);
    src(cr, dark(c, 0.8), 0.85);
    cairo_set_line_width(cr, std::max(0.5, 0.035 * r));
    cairo_stroke(cr);
    return pits;
}

// row is where the rock is drawn, y the stage height of the same point. The stream's centre is
// looked up by y, so tiles that share a rock agree on whether it glows or is a plain one.
void emberRock(cairo_t* cr, const Ctx& ctx, double x, double row, double y, u32 seed) {
    const double u = unitOf(seed);
    if (std::fabs(x - streamCentre(ctx, y)) > 190) {
        rock(cr, x, row, 8 + 14 * u, 0x2C2420, seed, false, 0.32);
        return;
    }
    const double R = 14 + 26 * u;
    glow(cr, x, row, 1.5 * R, 0x5A1606, 0.3);
    rock(cr, x, row, R, 0x2E211C, seed, false, 0.3);
    cairo_save(cr);
    circle(cr, x, row, 0.9 * R);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    Rng g(seed);
    // Four wandering cracks in one path. Five steps of 0.22 R can carry a walk 1.1 R from its
    // start, hence the clip.
    for (int i = 0; i < 4; ++i) {
        double px = x + (0.8 * g.unit() - 0.4) * R;
        double py = row + (0.8 * g.unit() - 0.4) * R;
        double h = 2 * kPi * g.unit();
        cairo_move_to(cr, px, py);
        for (int k = 0; k < 5; ++k) {
            h += 1.8 * g.unit() - 0.9;
            px += 0.22 * R * std::cos(h);
            py += 0.22 * R * std::sin(h);
            cairo_line_to(cr, px, py);
        }
    }
    // The first stroke uses up the path, so a copy is kept for the second: a wide dim line, then a
    // thin bright core. The copy must be destroyed here.
    cairo_path_t* cracks = cairo_copy_path(cr);
    src(cr, 0x6A1E06, 0.5);
    cairo_set_line_width(cr, 0.16 * R);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, cracks);
    cairo_path_destroy(cracks);
    src(cr, 0xB85A1C, 0.7);
    cairo_set_line_width(cr, 0.05 * R);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, row, 0.95 * R, 0.05 * kPi, 0.55 * kPi);
    src(cr, 0xA0401A, 0.35);
    cairo_set_line_width(cr, 0.1 * R);
    cairo_stroke(cr);
}

int starCluster(cairo_t* cr, double x, double y, double r, u32 seed) {
    static const u32 cols[4] = {0xC8D0FF, 0xFFE8C0, 0xA0C0FF, 0xFFC8D8};
    glow(cr, x, y, 1.3 * r, 0x2A2440, 0.5);
    Rng g(seed);
    const int count = 18 + static_cast<int>(22 * g.unit());
    for (int i = 0; i < count; ++i) {
        // The power crowds the stars towards the middle: a draw of 0.5 gives 0.33 of the radius.
        const double d = std::pow(g.unit(), 1.6);
        const double angle = 2 * kPi * g.unit();
        const double sx = x + r * d * std::cos(angle), sy = y + r * d * std::sin(angle);
        const double rs = 0.5 + 0.8 * g.unit();
        // A draw of exactly 1 gives index 4, which the mask turns into 0.
        const u32 colour = cols[static_cast<int>(4 * g.unit()) & 3];
        fillCircle(cr, sx, sy, rs, colour, 0.35 + 0.4 * g.unit());
        if (rs > 1.1) glow(cr, sx, sy, 4 * rs, colour, 0.18);
    }
    return count;
}

void voidJelly(cairo_t* cr, double x, double y, double s, u32 seed, u32 C) {
    Rng g(seed);
    // Heads up the tile, turned at most 0.6 radians either way. The tentacles trail the opposite
    // way and are painted first, so the bell lies over their roots.
    const double h = 1.2 * g.unit() - 0.6 - kPi / 2;
    const P dir{std::cos(h), std::sin(h)}, side{-std::sin(h), std::cos(h)};
    const int n = 5 + static_cast<int>(4 * g.unit());
    for (int i = 0; i < n; ++i) {
        const double L = (static_cast<double>(i) / (n - 1) - 0.5) * 1.2 * s;
        const P st{x + L * side.x - 0.1 * s * dir.x, y + L * side.y - 0.1 * s * dir.y};
        const double len = (1.6 + 1.2 * g.unit()) * s;
        const double w = (g.unit() - 0.5) * s;
        const P end{st.x - len * dir.x + 0.5 * w * side.x, st.y - len * dir.y + 0.5 * w * side.y};
        cairo_move_to(cr, st.x, st.y);
        cairo_curve_to(cr, st.x - 0.35 * len * dir.x + w * side.x, st.y - 0.35 * len * dir.y + w * side.y,
                       st.x - 0.7 * len * dir.x - w * side.x, st.y - 0.7 * len * dir.y - w * side.y, end.x, end.y);
        linear(cr, st.x, st.y, end.x, end.y, {{0, C, 0.4}, {1, C, 0}});
        cairo_set_line_width(cr, i % 2 ? 0.035 * s : 0.06 * s);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The bell is modelled upright with its dome towards negative y, so this turn is 0 when h
    // points straight up.
    cairo_rotate(cr, h + kPi / 2);
    cairo_move_to(cr, -0.7 * s, 0);
    cairo_curve_to(cr, -0.75 * s, -0.85 * s, 0.75 * s, -0.85 * s, 0.7 * s, 0);
    for (int i = 1; i <= 6; ++i) {
        const double K = 0.7 * s - i * 1.4 * s / 6;
        cairo_curve_to(cr, K + 0.18 * s, 0.12 * s, K + 0.06 * s, 0.1 * s, K, 0);
    }
    cairo_close_path(cr);
    // Restoring drops the rotation but not the path. The outline is thus copied in the same tile
    // units in which it is appended later, and the gradient's highlight stays at the upper left
    // whatever the heading.
    cairo_restore(cr);
    cairo_path_t* bell = cairo_copy_path(cr);
    radial(cr, x - 0.2 * s, y - 0.3 * s, 0, x, y - 0.1 * s, 0.9 * s,
           {{0, light(C, 0.3), 0.32}, {0.6, C, 0.32}, {1, dark(C, 0.4), 0.32}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, h + kPi / 2);
    for (int j = -2; j <= 2; ++j) {
        const double X = j * s;
        cairo_move_to(cr, 0.25 * X, 0);
        cairo_curve_to(cr, 0.22 * X, -0.3 * s, 0.12 * X, -0.55 * s, 0, -0.62 * s);
    }
    cairo_restore(cr);
    src(cr, light(C, 0.4), 0.22);
    cairo_set_line_width(cr, 0.03 * s);
    cairo_stroke(cr);
    cairo_append_path(cr, bell);
    cairo_path_destroy(bell);
    src(cr, light(C, 0.45), 0.4);
    cairo_set_line_width(cr, 0.035 * s);
    cairo_stroke(cr);
    glow(cr, x + 0.25 * s * std::cos(h), y + 0.25 * s * std::sin(h), 0.45 * s, C, 0.35);
    for (int j = 0; j <= 4; ++j) {
        const double Y = (0.25 * j - 0.5) * 1.3 * s;
        glow(cr, x + Y * -std::sin(h), y + Y * std::cos(h), 0.1 * s, light(C, 0.4), 0.45);
    }
}

}  // namespace gfx::w3
