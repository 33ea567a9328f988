// The beasts of the Coral Coast: the sea kit their painters share and the
// selector. The painters, jewelled sea creatures, live in
// beasts_w0_shore.cpp (hedgehog, toad, pelican), beasts_w0_shelled.cpp
// (crab, sea turtle, lobster), beasts_w0_swimmers.cpp (seahorse,
// pufferfish) and beasts_w0_arms.cpp (starfish, kraken). Every painter
// ignores its two ints and takes its randomness from literal seeds, so each
// picture is the same on every call; the order of the random draws is part
// of the picture.
#include "art/beasts/beasts_w0_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "art/beasts/beasts.h"
#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::sea {

// ---- small helpers ------------------------------------------------------------

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double t) {
    // Adds to the current path and keeps what is there. The new sub-path stops cairo from joining
    // the arc to an earlier point, and restoring before anything is stroked keeps the shape
    // stretched but not the pen.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Unlike ellipse, this throws away the current path, so a call halfway through building a shape
// loses it.
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void fillDisc(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    disc(cr, x, y, r);
    pk::src(cr, c, alpha);
    cairo_fill(cr);
}

void bumpFill(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    disc(cr, x, y, r);
    // The gradient starts at a point to the upper left, which makes the bump look lit from there.
    // That point lies about 0.53 r from the centre, so it stays inside the disc.
    radialSource(cr, x - 0.35 * r, y - 0.4 * r, 0, x, y, r,
                 {{0, light(c, 0.6), alpha}, {0.45, c, alpha}, {0.85, dark(c, 0.35), alpha}, {1, dark(c, 0.6), 0.6 * alpha}});
    cairo_fill(cr);
}

namespace {

// Appends a copy of a path moved by (dx, dy) in user units.
void appendMoved(cairo_t* cr, const cairo_path_t* path, double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_restore(cr);
}

}  // namespace

void strokeMoved(cairo_t* cr, const cairo_path_t* path, double dx, double dy, unsigned c, double alpha, double width) {
    // The caller keeps ownership of path and can pass it again, as rim does for its five strokes.
    cairo_new_path(cr);
    appendMoved(cr, path, dx, dy);
    strokeWith(cr, c, alpha, width);
}

namespace {

// The tube's outline: one side out, round the end, the other side back,
// round the start.
void tubeOutline(cairo_t* cr, const Curve& p, double r0, double r1) {
    const int n = static_cast<int>(p.size()), L = n - 1;
    auto r = [&](int j) { return r0 + (r1 - r0) * j / L; };
    cairo_new_path(cr);
    for (int j = 0; j < n; ++j) {
        const Pt q = p[j] + r(j) * normalAt(p, j);
        if (j == 0)
            cairo_move_to(cr, q.x, q.y);
        else
            cairo_line_to(cr, q.x, q.y);
    }
    const Pt nl = normalAt(p, L);
    const double a = std::atan2(nl.y, nl.x);
    // The half circle must bulge forwards. For a tube heading along +x the normal's angle is pi /
    // 2, and the negative sweep runs through 0 to -pi / 2, round the front.
    cairo_arc_negative(cr, p[L].x, p[L].y, r1, a, a - kPi);
    for (int j = L; j >= 0; --j) {
        const Pt q = p[j] - r(j) * normalAt(p, j);
        cairo_line_to(cr, q.x, q.y);
    }
    const Pt d0 = p[1] - p[0];
    const double dl = std::max(length(d0), 1e-6);
    // The angle of the normal at the first point. The sweep from a0 + pi down to a0 passes behind
    // the start, so this cap faces away from the tube as well.
    const double a0 = std::atan2(d0.x / dl, -d0.y / dl);
    cairo_arc_negative(cr, p[0].x, p[0].y, r0, a0 + kPi, a0);
    cairo_close_path(cr);
}

}  // namespace

void featherWith(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c1, unsigned c2,
                 double t, Floors floors) {
    const Pt P0{x0, y0}, P1{x1, y1}, d = P1 - P0;
    // A sideways vector of length w. The floor on the length avoids dividing by zero when both
    // ends coincide; d is then zero and so is n.
    const Pt n = (w / std::max(length(d), 1e-6)) * Pt{-d.y, d.x};
    cairo_new_path(cr);
    cairo_move_to(cr, P0.x, P0.y);
    // A cubic reaches three quarters of its control points' offset, so the vane bulges to about
    // 0.77 w on each side at its middle.
    const Pt a = P0 + 0.2 * d + n, b = P0 + 0.8 * d + 1.05 * n;
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, P1.x, P1.y);
    const Pt c = P0 + 0.8 * d - 1.05 * n, e = P0 + 0.2 * d - n;
    cairo_curve_to(cr, c.x, c.y, e.x, e.y, P0.x, P0.y);
    cairo_close_path(cr);
    const Pt g0 = P0 - n, g1 = P1 + 0.3 * n;
    linearSource(cr, g0.x, g0.y, g1.x, g1.y, {{0, light(c1, 0.15), 1}, {t, c1, 1}, {1, c2, 1}});
    cairo_fill_preserve(cr);
    // Line widths grow with w but do not fall below the floors, so a narrow feather keeps its
    // outline, barbs and shaft.
    strokeWith(cr, dark(mix(c1, c2, 0.5), 0.65), 0.85, std::max(0.1 * w, floors.outline));
    for (int i = 1; i <= 6; ++i) {
        const double f = i / 7.5;
        for (int s : {1, -1}) {
            const Pt from = P0 + f * d, to = from + (s * 0.85) * n + 0.07 * d;
            pk::line(cr, from.x, from.y, to.x, to.y, std::max(0.07 * w, floors.barb), dark(mix(c1, c2, f), 0.4), 0.35);
        }
    }
    const Pt tip = P0 + 0.92 * d;
    pk::line(cr, P0.x, P0.y, tip.x, tip.y, std::max(0.12 * w, floors.shaft), light(c1, 0.55), 0.75);
}

// ---- generator ------------------------------------------------------------------

std::uint32_t Rng::next() {
    countKitDraw();
    pm::xorshift32(x);
    return x;
}
// Divides the low 24 bits by 2^24 - 1, so both 0 and 1 can come out, and range can return either
// of its ends.
double Rng::unit() { return (next() & 0xFFFFFFu) / 16777215.0; }
double Rng::range(double lo, double hi) { return unit() * (hi - lo) + lo; }

// ---- curves and strokes -----------------------------------------------------

void addBez(Curve& curve, Pt c1, Pt c2, Pt p3, int n) {
    // The curve must already hold a point, which becomes the start and is not repeated. The last
    // step has t = 1 and lands on p3, so calls can be chained without doubled points.
    const Pt p0 = curve.back();
    for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        curve.push_back((u * u * u) * p0 + (3 * u * u * t) * c1 + (3 * u * t * t) * c2 + (t * t * t) * p3);
    }
}

Curve bez(Pt p0, Pt c1, Pt c2, Pt p3, int n) {
    Curve c{p0};
    addBez(c, c1, c2, p3, n);
    return c;
}

Curve spline(const Curve& pts, int steps) {
    const int n = static_cast<int>(pts.size());
    Curve out;
    // A Catmull-Rom curve through the given points; at the two ends the missing neighbour is
    // replaced by the end point itself. Each span stops short of its end because the next one
    // begins there. Five points with four steps give 4 * 4 + 1 = 17.
    for (int j = 0; j + 1 < n; ++j) {
        const Pt p0 = pts[std::max(j - 1, 0)], p1 = pts[j], p2 = pts[j + 1], p3 = pts[std::min(j + 2, n - 1)];
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            out.push_back(0.5 * (2 * p1 + t * (p2 - p0) + (t * t) * (2 * p0 - 5 * p1 + 4 * p2 - p3) +
                                 (t * t * t) * ((-1) * p0 + 3 * p1 - 3 * p2 + p3)));
        }
    }
    // No span emits its own end, so the last point is added here; pts must not be empty.
    out.push_back(pts.back());
    return out;
}

Pt normalAt(const Curve& pts, int i) {
    const int n = static_cast<int>(pts.size());
    // Takes the direction across both neighbours, or from one side at the ends. A curve heading
    // along +x gets the normal (0, 1). If the neighbours coincide the result is zero, not a unit
    // vector.
    const Pt d = pts[std::min(i + 1, n - 1)] - pts[std::max(i - 1, 0)];
    const double L = std::max(length(d), 1e-6);
    return {-d.y / L, d.x / L};
}

void symPath(cairo_t* cr, const Curve& half) {
    // Adds to the path without clearing it. The half is walked as given, then backwards with x
    // negated, so it should start and end at x = 0 for the sides to meet in a point.
    cairo_move_to(cr, half[0].x, half[0].y);
    for (std::size_t i = 1; i < half.size(); ++i) cairo_line_to(cr, half[i].x, half[i].y);
    for (std::size_t i = half.size(); i-- > 0;) cairo_line_to(cr, -half[i].x, half[i].y);
    cairo_close_path(cr);
}

void tube(cairo_t* cr, const Curve& p, double r0, double r1, unsigned c0, unsigned c1, double lineWidth) {
    const int n = static_cast<int>(p.size());
    // A single point has no direction and would make L zero, which tubeOutline divides by.
    if (n < 2) return;
    const int L = n - 1;
    const unsigned mid = mix(c0, c1, 0.5);
    tubeOutline(cr, p, r0, r1);
    pk::src(cr, dark(mid, 0.45), 1);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The body strokes all come before the highlights; otherwise each new body segment would cover
    // the end of the highlight before it.
    for (int pass = 0; pass < 2; ++pass)
        for (int M = 0; M < L; ++M) {
            const double t = static_cast<double>(M) / L, r = r0 + (r1 - r0) * t;
            // The shift is to the upper left whichever way the tube bends, to suit a fixed light.
            // Where that is square to the tube, the body moves 0.31 r with a half width of 0.76 r:
            // the clip trims it on the lit side, and about 0.55 r of the dark fill shows on the
            // other.
            const double o = pass == 0 ? -0.22 * r : -0.45 * r;
            cairo_new_path(cr);
            cairo_move_to(cr, p[M].x + o, p[M].y + o);
            cairo_line_to(cr, p[M + 1].x + o, p[M + 1].y + o);
            if (pass == 0)
                strokeWith(cr, mix(c0, c1, t), 1, 2 * r * 0.76);
            else
                strokeWith(cr, light(mix(c0, c1, t), 0.45), 0.55, 2 * r * 0.26);
        }
    cairo_restore(cr);
    if (lineWidth > 0) {
        // Clipping used up the path, so the outline is built again. It is stroked after the clip
        // is lifted, to keep its full width.
        tubeOutline(cr, p, r0, r1);
        strokeWith(cr, dark(mid, 0.8), 0.9, lineWidth);
    }
}

void finFan(cairo_t* cr, const Curve& base, const Curve& rim, unsigned colour, double alpha) {
    const int n = static_cast<int>(base.size()), m = static_cast<int>(rim.size());
    cairo_new_path(cr);
    cairo_move_to(cr, base[0].x, base[0].y);
    // Out along the rim and back along the base, so both lists must run the same way or the
    // membrane crosses itself. Neither may be empty.
    for (const Pt& q : rim) cairo_line_to(cr, q.x, q.y);
    for (int i = n - 1; i >= 0; --i) cairo_line_to(cr, base[i].x, base[i].y);
    cairo_close_path(cr);
    linearSource(cr, base[0].x, base[0].y, rim[m / 2].x, rim[m / 2].y,
                 {{0, dark(colour, 0.2), alpha}, {0.6, colour, 0.75 * alpha}, {1, light(colour, 0.5), 0.55 * alpha}});
    cairo_fill_preserve(cr);
    strokeWith(cr, light(colour, 0.6), 0.7, 0.7);
    for (int i = 0; i < m; ++i) {
        // Spreads the rim points over the base by index. With five rim points and three base
        // points, i = 1 gives s = 0.5, halfway from base[0] to base[1]. A lone rim point starts at
        // base[0], which avoids dividing by zero.
        const double s = m == 1 ? 0 : static_cast<double>(i) / (m - 1) * (n - 1);
        const int k = std::min(static_cast<int>(std::floor(s)), n - 1);
        const Pt from = base[k] + (s - k) * (base[std::min(k + 1, n - 1)] - base[k]);
        pk::line(cr, from.x, from.y, rim[i].x, rim[i].y, 0.8, dark(colour, 0.35), 0.6);
        pk::line(cr, from.x - 0.3, from.y - 0.3, rim[i].x - 0.3, rim[i].y - 0.3, 0.35, light(colour, 0.7), 0.6);
    }
}

void feather(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c1, unsigned c2, double t) {
    featherWith(cr, x0, y0, x1, y1, w, c1, c2, t, {});
}

void coralTwig(cairo_t* cr, double x, double y, double angle, double len, int depth, unsigned colour, Rng& rng) {
    // Each fork draws one branch by recursion and the other by going round the loop. Depth 3 gives
    // 1 + 2 + 4 + 8 = 15 segments and 8 tips. The exit tests for exactly zero, so depth must not
    // start below it.
    for (;;) {
        const double ex = x + len * std::cos(angle), ey = y + len * std::sin(angle);
        pk::line(cr, x + 0.6, y + 0.8, ex + 0.6, ey + 0.8, 0.3 * len + 0.4 * depth, 0x000000, 0.25);
        pk::line(cr, x, y, ex, ey, 0.28 * len + 0.4 * depth, colour, 1);
        pk::line(cr, x - 0.3, y - 0.3, ex - 0.3, ey - 0.3, 0.09 * len + 0.15 * depth, light(colour, 0.4), 0.7);
        if (depth == 0) {
            fillDisc(cr, ex, ey, 0.2 * len + 0.5, light(colour, 0.5), 1);
            return;
        }
        --depth;
        // Named values fix the order of the draws, since C++ leaves the order of evaluating
        // arguments open.
        const double f1 = rng.range(0.6, 0.8);
        const double f2 = rng.range(0.3, 0.7);
        coralTwig(cr, ex, ey, angle - f2, len * f1, depth, colour, rng);
        // Drawn after the whole first branch has used the same generator; moving these up would
        // change the picture.
        const double f3 = rng.range(0.6, 0.8);
        const double f4 = rng.range(0.3, 0.7);
        x = ex;
        y = ey;
        len *= f3;
        angle += f4;
    }
}

void scaleSkin(cairo_t* cr, double x0, double y0, double x1, double y1, double size, unsigned colour, Rng& rng) {
    // size must be above zero, or the loops would not advance. Nothing is clipped here, so scales
    // near the edges reach past the box.
    for (double y = y0; y < y1; y += 0.85 * size) {
        double x = x0 + rng.range(0, 0.5 * size);
        while (x < x1) {
            const double sc = rng.range(0.38, 0.55) * size;
            const double rot = rng.range(0, kPi);
            const double asp = rng.range(0.75, 1);
            const double dy = rng.range(-1, 1);
            const double dx = rng.range(-1, 1);
            cairo_new_path(cr);
            ellipse(cr, x + dx, y + dy, sc, sc * asp, rot);
            const double g = rng.range(0.05, 0.3);
            pk::src(cr, light(colour, g), 0.55);
            cairo_fill_preserve(cr);
            strokeWith(cr, dark(colour, 0.55), 0.55, 0.5);
            x += rng.range(0.85, 1.15) * size;
        }
    }
}

// ---- shading, jewellery, eyes -----------------------------------------------------

void skin(cairo_t* cr, unsigned colour, double cx, double cy, double rx, double ry, double lineWidth) {
    // Fills the path already set; the centre and radii place the light and do not shape anything.
    // A lineWidth of zero leaves out the outline.
    const double m = std::max(rx, ry);
    radialSource(cr, cx - 0.35 * rx, cy - 0.4 * ry, 0.05 * m, cx, cy, 1.15 * m,
                 {{0, light(colour, 0.4), 1}, {0.35, colour, 1}, {0.78, dark(colour, 0.3), 1}, {1, dark(colour, 0.62), 1}});
    if (lineWidth > 0) {
        cairo_fill_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        strokeWith(cr, dark(colour, 0.78), 0.95, lineWidth);
    } else {
        cairo_fill(cr);
    }
}

void bump(cairo_t* cr, double x, double y, double r, unsigned colour) { bumpFill(cr, x, y, r, colour, 1); }

void dropShadow(cairo_t* cr, double d, double alpha) {
    // The path is put back at the end, so the caller can fill the shape straight after. With d = 6
    // the copies sit at (2, 2.6), (4, 5.2) and (6, 7.8), and the shadow is deepest where they
    // overlap.
    cairo_path_t* shape = cairo_copy_path(cr);
    for (int i = 1; i <= 3; ++i) {
        cairo_new_path(cr);
        appendMoved(cr, shape, i * d / 3, 1.3 * i * d / 3);
        fillWith(cr, 0x050810, alpha / 3);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
}

void rim(cairo_t* cr, double w) {
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke moved to the upper left is clipped away on that side and falls inside the shape on
    // the lower right, which it darkens. The white strokes below move the other way and light the
    // upper left edge.
    for (int i = 0; i < 3; ++i) {
        const double s = 1 - 0.3 * i;
        strokeMoved(cr, shape, -0.5 * w * s, -0.5 * w * s, 0x000000, 0.15, w * s);
    }
    for (int j = 0; j < 2; ++j) {
        const double s = 1 - 0.45 * j;
        strokeMoved(cr, shape, 0.35 * w * s, 0.35 * w * s, 0xffffff, 0.175, 0.6 * w * s);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
}

void goldStroke(cairo_t* cr, double w) {
    // Unlike rim and dropShadow, this does not hand the path back, and it leaves the round cap and
    // join set on the context.
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, dark(kGold, 0.6), 0.95, 1.7 * w);
    // The first stroke cleared the path. Gold of width w over a dark line of 1.7 w leaves a dark
    // edge of 0.35 w on each side.
    cairo_append_path(cr, shape);
    strokeWith(cr, kGold, 1, w);
    strokeMoved(cr, shape, -0.18 * w, -0.18 * w, light(kGold, 0.6), 0.85, 0.35 * w);
    cairo_path_destroy(shape);
}

void pearl(cairo_t* cr, double x, double y, double r) {
    fillDisc(cr, x + 0.2 * r, y + 0.3 * r, r, 0x000000, 0.25);
    disc(cr, x, y, r);
    radialSource(cr, x - 0.35 * r, y - 0.4 * r, 0, x, y, r,
                 {{0, 0xffffff, 1},
                  {0.4, kPearl, 1},
                  {0.8, mix(kPearl, 0xd8a8c8, 0.5), 1},
                  {1, mix(kPearl, 0x6a8aa8, 0.6), 1}});
    cairo_fill(cr);
    fillDisc(cr, x - 0.35 * r, y - 0.38 * r, 0.25 * r, 0xffffff, 0.95);
}

void mount(cairo_t* cr, double x, double y, double r, unsigned colour) {
    // The shadow's disc is larger to allow for the gold ring. At r = 18 the ring's dark edge
    // reaches 16.56 + 2.45, about 19, which is r + 1.
    disc(cr, x, y, r + 1);
    dropShadow(cr, r * 0.18, 0.45);
    disc(cr, x, y, r);
    radialSource(cr, x, y, 0, x, y, r, {{0, light(colour, 0.2), 1}, {0.7, colour, 1}, {1, dark(colour, 0.7), 1}});
    cairo_fill(cr);
    disc(cr, x, y, 0.92 * r);
    goldStroke(cr, 0.16 * r);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + kPi / 8;
        pearl(cr, x + 0.92 * r * std::cos(a), y + 0.92 * r * std::sin(a), 0.11 * r);
    }
}

void scallop(cairo_t* cr, double x, double y, double r, double angle, unsigned colour) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The ribs meet at (0, h), below the point that the shell is placed and turned by. At angle
    // zero the fan opens upwards.
    const double h = 0.35 * r;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    cairo_arc(cr, 0, h, r, -0.83 * kPi, -0.17 * kPi);
    cairo_close_path(cr);
    dropShadow(cr, 1.2, 0.35);
    skin(cr, colour, 0, -0.2 * r, 0.7 * r, 0.6 * r, 0.6);
    // Nine ribs run from -0.8 pi to -0.2 pi, just inside the arc's -0.83 pi to -0.17 pi, and stop
    // short of r, so they stay within the shell.
    for (int i = 0; i < 9; ++i) {
        const double g = -0.8 * kPi + i * 0.075 * kPi;
        pk::line(cr, 0, h, 0.97 * r * std::cos(g), h + 0.97 * r * std::sin(g), 0.06 * r, dark(colour, 0.35), 0.6);
        pk::line(cr, -0.03 * r, 0.33 * r, 0.95 * r * std::cos(g) - 0.03 * r, 0.95 * r * std::sin(g) + 0.33 * r,
                 0.03 * r, light(colour, 0.6), 0.6);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.32 * r, 0.22 * r, 0.64 * r, 0.22 * r);
    skin(cr, dark(colour, 0.1), 0, 0.3 * r, 0.3 * r, 0.1 * r, 0.5);
    cairo_restore(cr);
}

void barnacle(cairo_t* cr, double x, double y, double r) {
    disc(cr, x, y, r);
    dropShadow(cr, 0.25 * r, 0.4);
    skin(cr, mix(kCream, 0xb0b8b0, 0.4), x, y, r, r, 0.5);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.3;
        pk::line(cr, x + 0.4 * r * std::cos(a), y + 0.4 * r * std::sin(a), x + 0.95 * r * std::cos(a),
                 y + 0.95 * r * std::sin(a), 0.1 * r, 0x6a6458, 0.6);
    }
    cairo_new_path(cr);
    ellipse(cr, x, y, 0.38 * r, 0.22 * r, 0.5);
    fillWith(cr, 0x201820, 1);
}

void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye) {
    const double r = eye.r;
    const unsigned colour = eye.colour;
    const int pupilKind = eye.pupil;
    const double glowAlpha = eye.glow;
    pk::glowDot(cr, x, y, 2.4 * r, colour, glowAlpha);
    fillDisc(cr, x, y, r, 0x120c10, 1);
    const double H = 0.86 * r;
    disc(cr, x, y, H);
    radialSource(cr, x, y + 0.2 * H, 0, x, y, H, {{0, light(colour, 0.7), 1}, {0.45, colour, 1}, {1, dark(colour, 0.65), 1}});
    cairo_fill(cr);
    // The spokes start at 0.4 H but the flat pupil reaches 0.62 H, so the pupil has to be drawn
    // after them.
    for (int i = 0; i < 14; ++i) {
        const double a = i * kPi / 7;
        pk::line(cr, x + 0.4 * H * std::cos(a), y + 0.4 * H * std::sin(a), x + 0.85 * H * std::cos(a),
                 y + 0.85 * H * std::sin(a), std::max(0.06 * r, 0.2), dark(colour, 0.5), 0.35);
    }
    cairo_new_path(cr);
    if (pupilKind == 1)
        ellipse(cr, x, y, 0.62 * H, 0.26 * H);
    else
        cairo_arc(cr, x, y, 0.4 * H, 0, 2 * kPi);
    fillWith(cr, 0x050306, 1);
    fillDisc(cr, x - 0.33 * r, y - 0.36 * r, 0.24 * r, 0xffffff, 0.92);
    fillDisc(cr, x + 0.3 * r, y + 0.28 * r, 0.1 * r, 0xffffff, 0.55);
}

}  // namespace gfx::sea

namespace gfx {

SpritePainter beastPainterW0(int slot) {
    static constexpr SpritePainter kSlots[9] = {sea::paintHedgehog,  sea::paintToad,       sea::paintCrab,
                                                sea::paintSeahorse,  sea::paintPelican,    sea::paintSeaTurtle,
                                                sea::paintPufferfish, sea::paintStarfish, sea::paintLobster};
    // The cast turns a negative slot into a huge number, so one comparison covers both ends: slot
    // 9, -1 and anything else outside 0 to 8 give the kraken.
    return static_cast<unsigned>(slot) <= 8 ? kSlots[slot] : sea::paintKraken;
}

}  // namespace gfx
