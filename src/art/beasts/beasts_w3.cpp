// The beasts of the Asteroid Belt: the space kit their painters share and
// the selector. Six are painted with the kit from literal seeds (the order
// of the draws is part of each picture): beasts_w3_drifters.cpp (star
// jelly, star urchin), beasts_w3_shelled.cpp (comet snail, nautilus) and
// beasts_w3_skinned.cpp (tardigrade, space whale). beasts_w3_pieced.cpp
// holds the moon hare, the arena's hare statue under a moonlit halo, and
// the otter, rhino and stag put together from their rig pieces. Only the
// star urchin reads its first int (3: the fight look without its face) and
// only the nautilus the lost-part mask.
#include "art/beasts/beasts_w3_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::space {

// ---- small helpers -----------------------------------------------------------------------

void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double q) {
    // The matrix is changed only while the arc is added; cairo keeps path points in device space
    // and does not save the path, so the ellipse survives the restore and a later stroke has an
    // even width. The radii must not be zero, or the scale has no inverse and the context goes
    // into an error state.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, q);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, a current point left by the caller would be joined to the arc by a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}
void fillEllipse(cairo_t* cr, double x, double y, double rx, double ry, double q, unsigned c, double alpha) {
    cairo_new_path(cr);
    ellipse(cr, x, y, rx, ry, q);
    fillWith(cr, c, alpha);
}
void fillDisc(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillWith(cr, c, alpha);
}
// Replaces the current path. With no current point the first cairo_line_to acts as a move, so no
// special first step is needed, and an empty list leaves an empty path.
void polyline(cairo_t* cr, const std::vector<V>& pts) {
    cairo_new_path(cr);
    for (const V& p : pts) cairo_line_to(cr, p.x, p.y);
}
// The path is built anew for each pen, so the second stroke does not depend on what the first left
// of it. `under` goes down first, as a wide faint glow for a narrow bright `over`.
void strokeTwice(cairo_t* cr, const std::vector<V>& pts, Pen under, Pen over) {
    for (const Pen& pen : {under, over}) {
        polyline(cr, pts);
        strokeWith(cr, pen.c, pen.alpha, pen.width);
    }
}

namespace {

// The rim's three bands: s minus its copy moved up and left by o.
void rimPasses(cairo_t* cr, const Shape& s, unsigned c, double passAlpha, double d) {
    // Each pass fills a large square with the moved copy cut out of it, inside a clip to s. What
    // remains is the part of s the copy no longer covers, a crescent along the lower right. The
    // shape has to lie within 2000 units of the origin for the square to surround it.
    cairo_save(cr);
    cairo_new_path(cr);
    s.append(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // The offsets are d, 1.9 d and 2.8 d: for d = 3.5 they are 3.5, 6.65 and 9.8. The
        // outermost edge gets all three passes, the inner part of the band only the last.
        const double o = d * (1 + 0.9 * i);
        cairo_new_path(cr);
        cairo_rectangle(cr, -2000, -2000, 4000, 4000);
        cairo_save(cr);
        cairo_translate(cr, -o, -o);
        s.append(cr);
        cairo_restore(cr);
        // Even-odd makes the copy a hole whichever way its outline runs; under the winding rule
        // that would depend on its direction. It is set after the inner restore, which would
        // otherwise undo it.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillWith(cr, c, passAlpha);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    cairo_restore(cr);
}

}  // namespace

// ---- generator, curves, shapes --------------------------------------------------------

double Rng::unit() {
    // The state moves on before it is read, so the seed itself is never a draw. Xorshift maps zero
    // to zero, so the state must not start there.
    countKitDraw();
    pm::xorshift32(x);
    return pm::unitOf<16>(x);
}

// Takes the path out of the context: the copy is held in user units and the current path is left
// empty, so a caller that wants to fill it must append it again. append adds to whatever path is
// there, under the matrix then in force, which is how rimPasses gets its moved copy.
Shape::Shape(cairo_t* cr) : path_(cairo_copy_path(cr)) { cairo_new_path(cr); }
Shape::~Shape() { cairo_path_destroy(path_); }
void Shape::append(cairo_t* cr) const { cairo_append_path(cr, path_); }

// ---- stars and spines ------------------------------------------------------------------

void starPath(cairo_t* cr, double x, double y, double r) {
    // Both control points of a side sit on the same spot near the centre, which bends the side
    // inward. With r = 10 they are 1.4 off each axis, and the side between the top and right
    // points passes (2.3, -2.3) at its middle.
    const double k = 0.14 * r;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + k, y - k, x + k, y - k, x + r, y);
    cairo_curve_to(cr, x + k, y + k, x + k, y + k, x, y + r);
    cairo_curve_to(cr, x - k, y + k, x - k, y + k, x - r, y);
    cairo_curve_to(cr, x - k, y - k, x - k, y - k, x, y - r);
    cairo_close_path(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    pk::glowDot(cr, x, y, 1.3 * r, c, 0.55 * alpha);
    starPath(cr, x, y, r);
    fillWith(cr, light(c, 0.65), alpha);
}

// Each star takes exactly four draws, whichever kind it becomes, so the sequence after the call
// depends only on n. They go into named locals because C++ leaves the order in which function
// arguments are evaluated open.
void stars(cairo_t* cr, Rng& g, double x0, double y0, double x1, double y1, int n, unsigned c, double alpha) {
    for (int i = 0; i < n; ++i) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        const double u3 = g.unit();
        const double u4 = g.unit();
        const double x = x0 + u1 * (x1 - x0), y = y0 + u2 * (y1 - y0);
        // Every ninth star, the first included, is a sparkle: 10 of 90. The last two draws swap
        // roles between the kinds: u4 sizes a sparkle and u3 a dot, the other one setting the
        // alpha.
        if (i % 9 == 0)
            sparkle(cr, x, y, 1.8 + 1.6 * u4, c, alpha * (0.6 + 0.4 * u3));
        else
            fillDisc(cr, x, y, 0.3 + 0.6 * u3, light(c, 0.5), alpha * (0.35 + 0.6 * u4));
    }
}

// R and L are both distances from the origin, so the spine is L - R long. The gradient runs across
// the base from a to b, so the light side turns with the spine.
void spine(cairo_t* cr, double t, double R, double L, double w, unsigned c, unsigned tip) {
    const V d{std::cos(t), std::sin(t)}, n{-std::sin(t), std::cos(t)};
    const V B = R * d, T = L * d, a = B + (w / 2) * n, b = B - (w / 2) * n;
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, T.x, T.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    linearSource(cr, a.x, a.y, b.x, b.y, {{0, light(c, 0.35), 1}, {0.5, c, 1}, {1, dark(c, 0.55), 1}});
    cairo_fill(cr);
    // The glowing core over the outer part.
    const V S = (R + 0.55 * (L - R)) * d, sa = S + (0.45 * w / 2) * n, sb = S - (0.45 * w / 2) * n;
    // The core starts 55 % of the way out, where the tapering spine has 45 % of its base width
    // left, hence the 0.45: the core just fills the spine there. From R = 40 to L = 92 it starts
    // at 68.6. Change the two fractions together.
    cairo_move_to(cr, sa.x, sa.y);
    cairo_line_to(cr, T.x, T.y);
    cairo_line_to(cr, sb.x, sb.y);
    cairo_close_path(cr);
    linearSource(cr, S.x, S.y, T.x, T.y, {{0, tip, 0}, {1, light(tip, 0.6), 0.95}});
    cairo_fill(cr);
    pk::glowDot(cr, T.x, T.y, 3.5, tip, 0.8);
}

// The half width goes from h at y0 to t / 2 at kEnd, with y0 above kEnd. The rounded bottom dips
// to about 126, past the end of the gradient, but the last stop has alpha 0 and carries on beyond
// it, so no edge shows there.
void trail(cairo_t* cr, double y0, double h, double t, double alpha, unsigned c) {
    constexpr double kEnd = 124;
    const double mid = (y0 + kEnd) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, -h, y0);
    cairo_curve_to(cr, -1.2 * h, mid, -0.9 * t, 118, -0.5 * t, kEnd);
    cairo_curve_to(cr, -0.2 * t, 127, 0.2 * t, 127, 0.5 * t, kEnd);
    cairo_curve_to(cr, 0.9 * t, 118, 1.2 * h, mid, h, y0);
    cairo_close_path(cr);
    linearSource(cr, 0, y0, 0, kEnd, {{0, light(c, 0.5), alpha}, {0.4, c, 0.6 * alpha}, {1, c, 0}});
    cairo_fill(cr);
}

// ---- outlines ---------------------------------------------------------------------------

void smooth(cairo_t* cr, const std::vector<V>& p, double k) {
    // A closed curve through every point. The handles at a point lie along the chord between its
    // two neighbours, the same chord for the segment that arrives and the one that leaves, so no
    // corner forms. k scales them: 0 gives straight sides, 1/6 the usual Catmull-Rom curve.
    cairo_new_path(cr);
    const int n = static_cast<int>(p.size());
    if (n == 0) return;
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again: with n = 5, index -1 becomes 4.
    auto at = [&](int i) { return p[static_cast<std::size_t>(((i % n) + n) % n)]; };
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 0; i < n; ++i) {
        const V c1 = at(i) + k * (at(i + 1) - at(i - 1));
        const V c2 = at(i + 1) - k * (at(i + 2) - at(i));
        const V e = at(i + 1);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
    }
    cairo_close_path(cr);
}

// The values are x, y pairs down one half; an odd last value is dropped. The first and last points
// are not mirrored, so they belong on the axis x = 0.
void symSmooth(cairo_t* cr, std::initializer_list<double> xy) {
    const double* v = xy.begin();
    const std::size_t n = xy.size() / 2;
    std::vector<V> loop;
    for (std::size_t i = 0; i < n; ++i) loop.push_back({v[2 * i], v[2 * i + 1]});
    // Walks back from the last but one point to the second: four points give a loop of six. The
    // index is unsigned, so the n > 2 test is needed to stop n - 2 wrapping round to a huge index
    // for a list of one point or none.
    for (std::size_t i = n - 2; n > 2 && i >= 1; --i) loop.push_back({-v[2 * i], v[2 * i + 1]});
    smooth(cr, loop, 1.0 / 6);
}

// Samples n + 1 points, steps half the local width to either side, then goes out along the left
// edge and back along the right with a round cap at each end. It only builds the path; the caller
// fills or strokes it.
void ribbon(cairo_t* cr, const Bez& b, double w0, double w1, int n) {
    n = std::max(n, 1);
    std::vector<V> left, right;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const V P = b.at(t), D = b.tangent(t);
        const double l = length(D);
        // Where the curve has no direction the side is (1, 0), the normal of a curve pointing up,
        // which agrees with the fallback for the caps below.
        const V side = l > 1e-9 ? V{-D.y / l, D.x / l} : V{1, 0};
        const double h = (w0 + t * (w1 - w0)) / 2;
        left.push_back(P + h * side);
        right.push_back(P - h * side);
    }
    // A tangent too short to point anywhere is taken as pointing up.
    auto angle = [](V d) { return length(d) > 1e-9 ? std::atan2(d.y, d.x) : -kPi / 2; };
    const double e = angle(b.p3 - b.p2), s = angle(b.p1 - b.p0);
    cairo_new_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (const V& p : left) cairo_line_to(cr, p.x, p.y);
    // The cap runs from the left edge through the outward direction e to the right edge;
    // decreasing angles are what take it past the end and not back through the tube. The least
    // radius of 0.01 keeps an arc even where the width is 0.
    cairo_arc_negative(cr, b.p3.x, b.p3.y, std::max(w1 / 2, 0.01), e + kPi / 2, e - kPi / 2);
    for (auto p = right.rbegin(); p != right.rend(); ++p) cairo_line_to(cr, p->x, p->y);
    cairo_arc_negative(cr, b.p0.x, b.p0.y, std::max(w0 / 2, 0.01), s - kPi / 2, s - 3 * kPi / 2);
    cairo_close_path(cr);
}

// ---- shading ------------------------------------------------------------------------------

void rim(cairo_t* cr, const Shape& s, double d) { rimPasses(cr, s, kCyan, 0.55 / 3, d); }
void rim(cairo_t* cr, const Shape& s, unsigned c, double d) { rimPasses(cr, s, c, 0.2, d); }

void soft(cairo_t* cr, const Shape& s, unsigned c, double x, double y, double r, unsigned rimColour,
          double lineWidth, double alpha) {
    cairo_new_path(cr);
    s.append(cr);
    radialSource(
        cr, x - 0.4 * r, y - 0.45 * r, 0.05 * r, x, y, 1.25 * r,
        {{0, light(c, 0.42), alpha}, {0.42, c, alpha}, {0.82, dark(c, 0.4), alpha}, {1, dark(c, 0.62), alpha}});
    cairo_fill(cr);
    // With r = 56 the rim's first offset is 2.8 and its widest 7.84.
    if (rimColour != 0) rim(cr, s, rimColour, 0.05 * r);
    if (lineWidth > 0) {
        cairo_new_path(cr);
        s.append(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        strokeWith(cr, dark(c, 0.78), 0.9, lineWidth);
    }
}

// ---- limbs, barnacles, eyes ----------------------------------------------------------------

void stubLeg(cairo_t* cr, double x0, double y0, double x1, double y1, double w, bool claws) {
    constexpr unsigned kSkin = 0x9a7a8c;
    const V hip{x0, y0}, foot{x1, y1}, d = foot - hip;
    const double l = length(d);
    // A leg whose ends coincide is taken as pointing up, so the division is never by a length near
    // zero.
    const V u = l > 1e-9 ? (1 / l) * d : V{0, -1}, n{-u.y, u.x};
    const Bez leg{hip, hip + 0.4 * d + 3 * n, hip + 0.75 * d, foot};
    if (claws) {
        // Four claws stand across the foot at -.26, -.08, .1 and .28 of w along n, and their tips
        // all lean the same way. They are painted before the leg, which then covers their roots.
        for (int k = -1; k <= 2; ++k) {
            const V B = foot + (0.18 * k * w - 0.08 * w) * n, T = B + (0.62 * w) * u + (0.25 * w) * n;
            const V a = B - 1.6 * n, c1 = B + (0.5 * w) * u, c2 = T - 2 * u, c3 = B + (0.3 * w) * u + n, e = B + 1.6 * n;
            cairo_new_path(cr);
            cairo_move_to(cr, a.x, a.y);
            cairo_curve_to(cr, c1.x, c1.y, T.x, T.y, T.x, T.y);
            cairo_curve_to(cr, c2.x, c2.y, c3.x, c3.y, e.x, e.y);
            cairo_close_path(cr);
            linearSource(cr, B.x, B.y, T.x, T.y, {{0, 0x3a2a30, 1}, {1, 0xe8d8c0, 1}});
            cairo_fill(cr);
        }
    }
    // ribbon leaves its outline as the current path, and Shape takes it from there, so nothing may
    // touch the path between the two.
    ribbon(cr, leg, w, 0.78 * w);
    const Shape shape(cr);
    const V mid = 0.5 * (hip + foot);
    soft(cr, shape, kSkin, mid.x, mid.y, 1.2 * w, kLilac, 0.8, 1);
    for (int j = 1; j <= 3; ++j) {
        // The creases sit at t = .22, .44 and .67. At the last the leg has narrowed to a half
        // width of .427 w, still more than the crease's .4 w.
        const V P = leg.at(j / 4.5), a = P + (0.4 * w) * n, b = P - (0.4 * w) * n;
        pk::line(cr, a.x, a.y, b.x, b.y, 0.7, dark(kSkin, 0.45), 0.6);
    }
}

void barnacle(cairo_t* cr, double x, double y, double r, unsigned c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    radialSource(cr, x - 0.4 * r, y - 0.4 * r, 0.1 * r, x, y, r,
                 {{0, light(c, 0.55), 1}, {0.6, c, 1}, {1, dark(c, 0.5), 1}});
    cairo_fill_preserve(cr);
    // The floors on this width and on the ridges' both take over below r = 2.5, so small barnacles
    // keep visible lines.
    strokeWith(cr, dark(c, 0.75), 0.9, std::max(0.12 * r, 0.3));
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + 0.3;
        const V from = polar({x, y}, 0.4 * r, a), to = polar({x, y}, 0.9 * r, a);
        pk::line(cr, from.x, from.y, to.x, to.y, std::max(0.08 * r, 0.2), dark(c, 0.5), 0.6);
    }
    fillEllipse(cr, x + 0.05 * r, y + 0.05 * r, 0.38 * r, 0.28 * r, 0.6, 0x0a0612, 1);
    pk::glowDot(cr, x + 0.05 * r, y + 0.05 * r, 0.3 * r, kCyan, 0.5);
}

// Painted from back to front: glow, socket, iris, rays, pupil, glints. Only socket, iris and pupil
// turn with the angle; the glints stay put, so the light keeps coming from the upper left.
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye) {
    const double r = eye.r;
    const unsigned c = eye.colour;
    const double q = eye.angle;
    pk::glowDot(cr, x, y, 2.6 * r, c, 0.45);
    fillEllipse(cr, x, y, 1.22 * r, 1.05 * r, q, 0x0c0614, 0.95);
    cairo_new_path(cr);
    ellipse(cr, x, y, r, 0.86 * r, q);
    radialSource(cr, x - 0.25 * r, y - 0.3 * r, 0.05 * r, x, y, r,
                 {{0, light(c, 0.75), 1}, {0.5, c, 1}, {1, dark(c, 0.7), 1}});
    cairo_fill(cr);
    // The rays are not turned, yet stay on the iris at any angle: they reach at most .85 r and its
    // smaller radius is .86 r.
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6, cs = std::cos(a), sn = std::sin(a);
        pk::line(cr, x + 0.4 * r * cs, y + 0.35 * r * sn, x + 0.85 * r * cs, y + 0.75 * r * sn, std::max(0.06 * r, 0.15),
                 light(c, 0.5), 0.5);
    }
    fillEllipse(cr, x, y, 0.38 * r, 0.36 * r, q, 0x06020a, 1);
    fillDisc(cr, x - 0.32 * r, y - 0.34 * r, 0.26 * r, 0xffffff, 0.9);
    fillDisc(cr, x + 0.3 * r, y + 0.3 * r, 0.11 * r, 0xffffff, 0.6);
}

}  // namespace gfx::space

namespace gfx {

namespace {

// The painters leave source, line width, caps and joins as their last
// stroke set them; the beast contract wants the context as it was found.
template <SpritePainter Paint>
void kept(cairo_t* cr, int a, int b) {
    // cairo_restore does not bring back the current path, so one left over by a painter stays.
    // Paint is a template argument, which makes each wrapper a plain function that fits the table
    // below.
    cairo_save(cr);
    Paint(cr, a, b);
    cairo_restore(cr);
}

}  // namespace

SpritePainter beastPainterW3(int slot) {
    using namespace space;
    // The position in the table is the slot number, so the order must not change. Slots out of
    // range go to the nearest end: -1 gives the star jelly, 12 the space whale.
    static constexpr SpritePainter kSlots[10] = {
        kept<starJelly>,  kept<moonHare>, kept<cometSnail>,   kept<starUrchin>, kept<spaceOtter>,
        kept<tardigrade>, kept<nautilus>, kept<meteorRhino>, kept<starStag>,   kept<spaceWhale>};
    return kSlots[std::clamp(slot, 0, 9)];
}

}  // namespace gfx
