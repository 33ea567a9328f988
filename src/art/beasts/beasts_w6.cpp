// The beasts of the Jungle Planet: the jungle kit and the world's selector.
// The painters themselves live in beasts_w6_*.cpp; every one of them owns a
// single Rnd with a literal seed and hands it through the kit, so the order
// of its calls is part of its picture.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w6_kit.h"
#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::jungle {

// Each call advances the state x in place and is counted, so one extra or missing call shifts
// every later number from the same Rnd. A xorshift state of zero stays zero, so the seed must not
// be zero.
double Rnd::unit() {
    countKitDraw();
    pm::xorshift32(x);
    return pm::unitOf<24>(x);
}

// ---- small helpers ----------------------------------------------------------------------

void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
    // The path is built under the scaled matrix, but the restore comes before any stroke, so a
    // later outline keeps an even pen width. The ellipse is added to the current path without
    // clearing it. Neither rx nor ry may be zero, since cairo rejects a matrix it cannot invert.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Adds to the current path; the new sub-path stops cairo from joining the circle to the previous
// point with a line. speckle relies on this to gather many dots into one fill.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Drops any pending path and leaves one open curve unpainted, ready for goldPath or strokeWith.
void cubic(cairo_t* cr, V p0, V c1, V c2, V p3) {
    cairo_new_path(cr);
    cairo_move_to(cr, p0.x, p0.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p3.x, p3.y);
}

// Runs a to b to e and closes with a straight line back to a. leaf ends on its own start, so there
// the closing line has no length; claw and feather use it as the base edge.
void twoCubics(cairo_t* cr, V a, V c1, V c2, V b, V c3, V c4, V e) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
    cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, e.x, e.y);
    cairo_close_path(cr);
}

namespace {

// The flesh gradient as the source: lit from the upper left of (x, y, r).
void fleshSource(cairo_t* cr, unsigned c, double x, double y, double r) {
    // The small bright circle must lie inside the large one for an even blend. Its centre is about
    // 0.57 r away from (x, y), and with its radius it reaches 0.62 r, well within 1.25 r.
    radialSource(cr, x - 0.35 * r, y - 0.45 * r, 0.05 * r, x, y, 1.25 * r,
                 {{0, light(c, 0.3), 1}, {0.5, c, 1}, {1, dark(c, 0.55), 1}});
}

// The inner rim inside the clip, then (clip dropped) the outline.
void rimAndOutline(cairo_t* cr, const cairo_path_t* copy, unsigned c, double r) {
    // The caller must have saved the context and set the clip, because the restore below closes
    // that save. The rim is stroked along the clip edge, so only its inner half shows: r = 40
    // gives a width of 5.6 and a visible rim of 2.8.
    cairo_new_path(cr);
    cairo_append_path(cr, copy);
    strokeWith(cr, dark(c, 0.7), 0.3, std::max(0.14 * r, 2.0));
    cairo_restore(cr);
    // Cairo does not save the path with the rest of the state, so it is rebuilt from the copy
    // after the restore. With the clip gone, both halves of the outline show.
    cairo_new_path(cr);
    cairo_append_path(cr, copy);
    strokeWith(cr, dark(c, 0.85), 0.95, 1.1);
}

// Wraps an index round a closed list, negative ones too: with n = 5, i = -1 gives 4 and i = 6
// gives 1. The list must not be empty, as n is the divisor; smooth checks that first.
const V& at(const Points& p, long i) {
    const long n = static_cast<long>(p.size());
    return p[static_cast<std::size_t>(((i % n) + n) % n)];
}

// Fraction of the way along a list of n points (0 for one point).
double along(int i, std::size_t n) { return n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0; }

}  // namespace

// ---- shading and trim ---------------------------------------------------------------

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The gradient is set while the matrix is still scaled, so it is stretched into the same
    // ellipse as the unit circle and fades to nothing exactly at its edge.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    radialSource(cr, 0, 0, 0, 0, 0, 1, {{0, 0, 0.45}, {0.6, 0, 0.27}, {1, 0, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Paints whatever path the caller has built; x, y and r place only the light and set the rim
// width, not the shape. The path is copied first because the clip consumes it and the rim and
// outline need it again.
void flesh(cairo_t* cr, unsigned c, double x, double y, double r, const Texture& texture) {
    cairo_path_t* copy = cairo_copy_path(cr);
    fleshSource(cr, c, x, y, r);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The texture paints inside the clip and over the gradient, but under the rim. It may replace
    // the path, yet it must balance its own saves and restores, since rimAndOutline pops the save
    // made just above.
    if (texture) texture();
    rimAndOutline(cr, copy, c, r);
    cairo_path_destroy(copy);
}

// Strokes the current path three times, each narrower and lighter, to look like a rounded wire:
// width 3 gives strokes of 3, 1.86 and 0.6. The copy is put back before each later stroke. The
// round line cap stays set afterwards.
void goldPath(cairo_t* cr, double width, unsigned c) {
    cairo_path_t* copy = cairo_copy_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, dark(c, 0.6), 0.95, width);
    cairo_append_path(cr, copy);
    strokeWith(cr, c, 1, 0.62 * width);
    cairo_append_path(cr, copy);
    strokeWith(cr, light(c, 0.6), 0.8, 0.2 * width);
    cairo_path_destroy(copy);
}

// ---- outlines, splines and tubes ---------------------------------------------------

void smooth(cairo_t* cr, const Points& p) {
    // Turns a closed Catmull-Rom curve into Bezier pieces, so the outline passes through each
    // given point. Fewer than three points add nothing. The current path is not cleared, so
    // callers start a new one first.
    const long n = static_cast<long>(p.size());
    if (n < 3) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (long i = 0; i < n; ++i) {
        // Each handle is a sixth of the chord between the neighbours on either side. If those lie
        // 12 apart, the handle is 2 long and parallel to that chord.
        const V c1 = at(p, i) + (1.0 / 6) * (at(p, i + 1) - at(p, i - 1));
        const V c2 = at(p, i + 1) - (1.0 / 6) * (at(p, i + 2) - at(p, i));
        const V e = at(p, i + 1);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
    }
    cairo_close_path(cr);
}

// The list holds x, y pairs for one half of the outline, starting and ending near the axis x = 0.
// A leftover single number at the end is ignored.
void symSmooth(cairo_t* cr, std::initializer_list<double> xy) {
    Points half;
    for (auto it = xy.begin(); it != xy.end() && it + 1 != xy.end(); it += 2) half.push_back({it[0], it[1]});
    Points all = half;
    // The mirrored half is walked backwards so the outline keeps going round in one direction.
    // Points on the axis are skipped, as a doubled point would spoil the curve there: seven points
    // with two on the axis give twelve.
    for (auto it = half.rbegin(); it != half.rend(); ++it)
        if (std::abs(it->x) > 1e-6) all.push_back({-it->x, it->y});
    smooth(cr, all);
}

// Samples an open Catmull-Rom curve at k steps per segment, giving (n - 1) k + 1 points: four
// points with k = 5 give 16. The list must hold at least one point, because the last one is
// appended unconditionally.
Points spline(const Points& p, int k) {
    const int n = static_cast<int>(p.size());
    Points out;
    for (int i = 0; i + 1 < n; ++i) {
        // The missing neighbours before the first point and after the last are replaced by the end
        // points themselves.
        const V P0 = p[static_cast<std::size_t>(std::max(i - 1, 0))], P1 = p[static_cast<std::size_t>(i)];
        const V P2 = p[static_cast<std::size_t>(i + 1)], P3 = p[static_cast<std::size_t>(std::min(i + 2, n - 1))];
        for (int j = 0; j < k; ++j) {
            // t never reaches 1, so a joint is produced once, as t = 0 of the following segment;
            // the final point is added after the loop.
            const double t = static_cast<double>(j) / k, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(P0.x, P1.x, P2.x, P3.x), f(P0.y, P1.y, P2.y, P3.y)});
        }
    }
    out.push_back(p.back());
    return out;
}

// Takes the direction between the two neighbours, or from the single neighbour at either end. The
// length floor prevents a division by zero; if those points coincide the result is a zero vector,
// not a unit one.
V tangent(const Points& p, int i) {
    const int n = static_cast<int>(p.size());
    const V d = p[static_cast<std::size_t>(std::min(i + 1, n - 1))] - p[static_cast<std::size_t>(i > 0 ? i - 1 : 0)];
    const double l = std::max(std::hypot(d.x, d.y), 1e-6);
    return {d.x / l, d.y / l};
}

// Builds the outline along one side, round the tip, back along the other side and round the start,
// then lets smooth close it: n points give 2n + 2 outline points. It adds to the current path and
// paints nothing.
void tubePath(cairo_t* cr, const Points& p, double w0, double w1) {
    const int n = static_cast<int>(p.size());
    Points left, right;
    for (int i = 0; i < n; ++i) {
        const V t = tangent(p, i);
        // h is half the local width, changing evenly by point index, not by distance. With w0 =
        // 10, w1 = 4 and three points it is 5, 3.5 and 2.
        const double h = (w0 + along(i, p.size()) * (w1 - w0)) / 2;
        left.push_back(p[static_cast<std::size_t>(i)] + h * V{-t.y, t.x});
        right.push_back(p[static_cast<std::size_t>(i)] + h * V{t.y, -t.x});
    }
    Points outline = left;
    outline.push_back(p.back() + (0.45 * w1) * tangent(p, n - 1));
    outline.insert(outline.end(), right.rbegin(), right.rend());
    V u{};
    if (n > 1) {
        const V d = p[1] - p[0];
        const double l = std::max(std::hypot(d.x, d.y), 1e-6);
        u = {d.x / l, d.y / l};
    }
    outline.push_back(p[0] - (0.3 * w0) * u);
    smooth(cr, outline);
}

// Draws bands across the tube at every step-th point, using the same taper as tubePath but 0.95 of
// the width so the ends stay inside the edge. Start is raised to 0 and step to 1, since a step of
// 0 would never finish.
void tubeBands(cairo_t* cr, const Points& p, double w0, double w1, int start, int step, double width, unsigned c,
               double alpha) {
    const int n = static_cast<int>(p.size());
    cairo_new_path(cr);
    for (int i = std::max(start, 0); i < n; i += std::max(step, 1)) {
        const V t = tangent(p, i);
        const double h = 0.95 * (w0 + along(i, p.size()) * (w1 - w0)) / 2;
        const V q = p[static_cast<std::size_t>(i)];
        // Both handles sit on m, so the band bows towards the end of the tube by three quarters of
        // the offset, or 0.225 h at its middle.
        const V a = q + h * V{-t.y, t.x}, b = q + h * V{t.y, -t.x}, m = q + (0.3 * h) * t;
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, m.x, m.y, m.x, m.y, b.x, b.y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, c, alpha, width);
}

// ---- scales, claws, leaves, feathers -----------------------------------------------

Points scaleCells(double x0, double y0, double x1, double y1, double s) {
    Points cells;
    // Written this way round so that a NaN is refused along with zero and negative sizes, which
    // would keep the loops below from ending.
    if (!(s > 0)) return cells;
    for (int k = 0;; ++k) {
        // Rows are 0.62 s apart and odd rows are shifted by half a cell, so the scales overlap
        // like tiles. The grid runs up to one cell past the far edges: s = 10 over y from 0 to 20
        // gives five rows, the last at 24.8.
        const double y = y0 + 0.62 * s * k;
        if (y > y1 + s) break;
        for (double x = x0 + (k % 2 ? 0.5 * s : 0); x <= x1 + s; x += s) cells.push_back({x, y});
    }
    return cells;
}

// With y pointing down, the first arcs trace the lower edge of each scale and the second a glint
// at its upper left. Each set is one path and one stroke, so overlaps do not grow denser. Nothing
// is clipped here; the painters call it as a flesh texture.
void scales(cairo_t* cr, double x0, double y0, double x1, double y1, double s, unsigned c, double alpha) {
    const Points cells = scaleCells(x0, y0, x1, y1, s);
    cairo_new_path(cr);
    for (const V& q : cells) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, q.x, q.y, 0.5 * s, 0.08 * kPi, 0.92 * kPi);
    }
    strokeWith(cr, dark(c, 0.6), alpha, 0.13 * s);
    cairo_new_path(cr);
    for (const V& q : cells) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, q.x, q.y + 0.05 * s, 0.3 * s, 1.1 * kPi, 1.45 * kPi);
    }
    strokeWith(cr, light(c, 0.55), 0.7 * alpha, 0.1 * s);
}

// The tip lies L along the direction and k L to the side, so L = 10 and k = 0.2 put it 2 off the
// straight line. T serves as both handle and end point, which keeps the tip sharp.
void claw(cairo_t* cr, double x, double y, double angle, double L, double W, unsigned c, double k) {
    const V d = dir(angle), n{-d.y, d.x}, P{x, y};
    const V T = P + L * d + (k * L) * n;
    const V a = P + (0.5 * W) * n, b = P - (0.5 * W) * n;
    twoCubics(cr, a, P + (0.5 * L) * d + (0.6 * W) * n, T, T, P + (0.6 * L) * d, b, b);
    linearSource(cr, P.x, P.y, T.x, T.y, {{0, dark(c, 0.3), 1}, {0.5, c, 1}, {1, light(c, 0.6), 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(c, 0.75), 0.9, 0.5);
}

// W sets the handles, not the true edge: each side swells to only about 0.6 W. The gradient runs
// across the leaf, from the light side at -n to the dark side at +n.
void leaf(cairo_t* cr, double x, double y, double angle, double L, double W, unsigned c) {
    const V d = dir(angle), n{-d.y, d.x}, P{x, y};
    const V T = P + L * d;
    const V a1 = P + (0.3 * L) * d + W * n, a2 = P + (0.75 * L) * d + (0.6 * W) * n;
    const V b1 = P + (0.75 * L) * d - (0.6 * W) * n, b2 = P + (0.3 * L) * d - W * n;
    twoCubics(cr, P, a1, a2, T, b1, b2, P);
    const V g0 = P - W * n, g1 = P + W * n;
    linearSource(cr, g0.x, g0.y, g1.x, g1.y, {{0, light(c, 0.3), 1}, {0.5, c, 1}, {1, dark(c, 0.45), 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(c, 0.7), 0.9, 0.6);
    const V rib = P + (0.9 * L) * d;
    pk::line(cr, P.x, P.y, rib.x, rib.y, 0.6, light(c, 0.45), 0.8);
    for (int i = 1; i <= 3; ++i) {
        const V B = P + (0.22 * i * L) * d;
        for (double s : {1.0, -1.0}) {
            const V e = B + (0.12 * L) * d + (0.55 * s * W) * n;
            pk::line(cr, B.x, B.y, e.x, e.y, 0.4, light(c, 0.35), 0.5);
        }
    }
}

void feather(cairo_t* cr, double x0, double y0, double x1, double y1, double W, unsigned c, unsigned tip) {
    const V P0{x0, y0}, P1{x1, y1}, D = P1 - P0;
    const double L = std::hypot(D.x, D.y);
    if (L < 0.1) return;
    const V u = (1 / L) * D, N = W * V{-u.y, u.x};
    const V s = P0 + 0.2 * N, e = P1 + (0.05 * W) * u, back = P0 - 0.2 * N;
    const V c1 = P0 + 0.62 * N + 0.25 * D, c2 = P1 + 0.6 * N - 0.12 * D;
    const V c3 = P1 - 0.5 * N - 0.1 * D, c4 = P0 - 0.55 * N + 0.25 * D;
    twoCubics(cr, s, c1, c2, e, c3, c4, back);
    linearSource(cr, P0.x, P0.y, P1.x, P1.y,
                 {{0, dark(c, 0.35), 1}, {0.4, c, 1}, {0.8, mix(c, tip, 0.7), 1}, {1, tip, 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(c, 0.78), 0.9, std::max(0.05 * W, 0.45));
    const V shaft = P0 + 0.9 * D;
    pk::line(cr, P0.x, P0.y, shaft.x, shaft.y, std::max(0.07 * W, 0.35), light(c, 0.55), 0.75);
    cairo_new_path(cr);
    for (int i = 1; i <= 5; ++i) {
        // The five pairs of barbs start at 0.28, 0.41, 0.54, 0.67 and 0.8 of the length, short of
        // the shaft's end at 0.9.
        const double t = 0.15 + 0.13 * i;
        for (double side : {1.0, -1.0}) {
            const V a = P0 + t * D, b = a + (0.42 * side) * N + 0.07 * D;
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
    }
    strokeWith(cr, dark(c, 0.45), 0.35, std::max(0.04 * W, 0.3));
}

// ---- fur and speckles ---------------------------------------------------------------

void strokeBuckets(cairo_t* cr, const std::vector<Stroke>& strokes, unsigned c, double width) {
    // Strokes are grouped by toneClass, 0 dark, 1 middle and 2 light, with the light ones last and
    // on top. One stroke call per tone keeps crossing hairs of that tone from building up opacity.
    // Any other class is not drawn.
    struct Tone {
        unsigned c;
        double alpha, width;
    };
    const Tone tones[3] = {{dark(c, 0.5), 0.55, width}, {light(c, 0.1), 0.4, 0.9 * width}, {light(c, 0.5), 0.6, 0.75 * width}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int tone = 0; tone < 3; ++tone) {
        cairo_new_path(cr);
        for (const Stroke& s : strokes) {
            if (s.toneClass != tone) continue;
            cairo_move_to(cr, s.from.x, s.from.y);
            cairo_curve_to(cr, s.ctrl.x, s.ctrl.y, s.ctrl.x, s.ctrl.y, s.to.x, s.to.y);
        }
        strokeWith(cr, tones[tone].c, tones[tone].alpha, tones[tone].width);
    }
}

int furTone(double x0, double y0, double x1, double y1, V R, double u) {
    // Roots nearer the upper left of the box get lighter hairs, with up to 0.45 of jitter either
    // way. The upper left corner scores 1 before jitter and so is always light, the lower right
    // always dark, and the centre can be any tone. The box needs a width and a height above zero.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    const double q = -0.5 * (R.x - mx) / hx - 0.5 * (R.y - my) / hy + (u * 0.9 - 0.45);
    return q > 0.3 ? 2 : (q >= -0.2 ? 1 : 0);
}

std::vector<Stroke> furStrokes(Rnd& rnd, const FurPatch& f) {
    const double x0 = f.box.x0, y0 = f.box.y0, x1 = f.box.x1, y1 = f.box.y1, length = f.length;
    const int count = f.count;
    std::vector<Stroke> out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        // Seven draws per hair, each in its own statement so their order is fixed. Changing the
        // count therefore shifts everything drawn later from the same Rnd.
        const double u1 = rnd.unit();
        const double u2 = rnd.unit();
        const double u3 = rnd.unit();
        const double u4 = rnd.unit();
        const double u5 = rnd.unit();
        const double u6 = rnd.unit();
        const double u7 = rnd.unit();
        const V R{x0 + u1 * (x1 - x0), y0 + u2 * (y1 - y0)};
        V v = R - f.centre;
        const double lv = std::hypot(v.x, v.y);
        // A root almost on the centre has no outward direction, so there the lean and the jitter
        // alone decide where the hair points.
        if (lv > 0.001) v = (1 / lv) * v;
        v = v + V{f.lean.x + (u3 * 0.5 - 0.25), f.lean.y + (u4 * 0.5 - 0.25)};
        const V a = (1 / std::max(std::hypot(v.x, v.y), 0.001)) * v;
        const double l = length * (0.7 + 0.6 * u5);
        const double bend = (u6 * 0.6 - 0.3) * l;
        out.push_back({R, R + (0.5 * l) * a + bend * V{-a.y, a.x}, R + l * a, furTone(x0, y0, x1, y1, R, u7)});
    }
    return out;
}

void fur(cairo_t* cr, Rnd& rnd, const FurPatch& f, unsigned c, double width) {
    strokeBuckets(cr, furStrokes(rnd, f), c, width);
}

std::vector<Stroke> furTubeStrokes(Rnd& rnd, const Points& p, double w0, double w1, int count, double length) {
    std::vector<Stroke> out;
    const int n = static_cast<int>(p.size());
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        // Six draws per hair here, not the seven of furStrokes, again in a fixed order.
        const double u1 = rnd.unit();
        const double u2 = rnd.unit();
        const double u3 = rnd.unit();
        const double u4 = rnd.unit();
        const double u5 = rnd.unit();
        const double u6 = rnd.unit();
        // The upper limit keeps the index valid if u1 * n rounds up to n. The spine must have at
        // least one point.
        const int i = std::min(static_cast<int>(u1 * n), n - 1);
        const V t = tangent(p, i), nrm{-t.y, t.x};
        const double h = (w0 + along(i, p.size()) * (w1 - w0)) / 2;
        // s runs from -1 on one edge of the tube to 1 on the other. It places the root, splays the
        // hair outwards and feeds the tone.
        const double s = 2 * u2 - 1;
        const V R = p[static_cast<std::size_t>(i)] + (s * h) * nrm;
        const double l = length * (0.7 + 0.6 * u3);
        const V e = t + (0.35 * s) * nrm;
        // Lights the side that faces the upper left. On a tube running right, the upper edge has s
        // = -1 and scores 0.6 before jitter, so light; the lower edge scores -0.6, so dark.
        const double q = (u4 * 0.8 - 0.4) + 0.6 * s * (t.y - t.x);
        const V ctrl = R + (0.5 * l) * e + V{2 * u5 - 1, 2 * u6 - 1};
        out.push_back({R, ctrl, R + l * e, q > 0.25 ? 2 : (q >= -0.25 ? 1 : 0)});
    }
    return out;
}

// The spine's bounding box only places the light and sizes the rim: a width of 10 and a span of 40
// give R = 25. The clip is then handed to rimAndOutline, which ends it, as in flesh.
void furTube(cairo_t* cr, Rnd& rnd, const Points& p, double w0, double w1, unsigned c, int count, double length,
             double width) {
    double bx0 = p[0].x, bx1 = p[0].x, by0 = p[0].y, by1 = p[0].y;
    for (const V& q : p) {
        bx0 = std::min(bx0, q.x);
        bx1 = std::max(bx1, q.x);
        by0 = std::min(by0, q.y);
        by1 = std::max(by1, q.y);
    }
    const double R = 0.5 * (std::max(w0, w1) + std::max(bx1 - bx0, by1 - by0));
    cairo_new_path(cr);
    tubePath(cr, p, w0, w1);
    cairo_path_t* copy = cairo_copy_path(cr);
    fleshSource(cr, c, (bx0 + bx1) / 2, (by0 + by1) / 2, R);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    strokeBuckets(cr, furTubeStrokes(rnd, p, w0, w1, count, length), c, width);
    rimAndOutline(cr, copy, c, R);
    cairo_path_destroy(copy);
}

void speckle(cairo_t* cr, Rnd& rnd, unsigned c, double x0, double y0, double x1, double y1, int count, double scale) {
    struct Pass {
        double offset, size;  // glint centre -offset ρ, radius size ρ
        unsigned c;
        double alpha;
    };
    // For scale 2 and u3 = 0.5, rho is 1.9: the dot has radius 1.9, and its glint has radius 0.76
    // and sits 0.57 left and up.
    const Pass passes[2] = {{0, 1, dark(c, 0.25), 0.5}, {0.3, 0.4, light(c, 0.6), 0.55}};
    for (const Pass& pass : passes) {
        // Both passes replay the same draws, so each glint sits on its dot.
        Rnd local(rnd.x);
        cairo_new_path(cr);
        for (int k = 0; k < count; ++k) {
            const double u1 = local.unit();
            const double u2 = local.unit();
            const double u3 = local.unit();
            const double rho = scale * (0.6 + 0.7 * u3);
            circle(cr, x0 + u1 * (x1 - x0) - pass.offset * rho, y0 + u2 * (y1 - y0) - pass.offset * rho, pass.size * rho);
        }
        fillWith(cr, pass.c, pass.alpha);
    }
    // The passes drew from copies, so the caller's Rnd moves on by exactly one step whatever the
    // count. Without it, a second speckle would repeat the same draws.
    rnd.unit();
}

void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye) {
    const double r = eye.r;
    const unsigned c = eye.colour;
    const bool slit = eye.slit;
    // Painted from back to front: glow, dark socket, iris, pupil, then two glints at opposite
    // corners. All sizes scale with r, and the glow reaches past the eye, so a surrounding clip
    // would cut it.
    pk::glowDot(cr, x, y, 2.4 * r, c, 0.4);
    cairo_new_path(cr);
    circle(cr, x, y, 1.2 * r);
    fillWith(cr, 0x120A06, 1);
    circle(cr, x, y, r);
    radialSource(cr, x, y, 0.1 * r, x, y, r, {{0, light(c, 0.6), 1}, {0.55, c, 1}, {1, dark(c, 0.6), 1}});
    cairo_fill(cr);
    if (slit)
        ellipse(cr, x, y, 0.22 * r, 0.8 * r);
    else
        circle(cr, x, y, 0.42 * r);
    fillWith(cr, 0x050302, 1);
    circle(cr, x - 0.35 * r, y - 0.38 * r, 0.26 * r);
    fillWith(cr, 0xFFFFFF, 0.95);
    circle(cr, x + 0.35 * r, y + 0.3 * r, 0.1 * r);
    fillWith(cr, 0xFFFFFF, 0.6);
}

namespace {

// Every painter keeps the caller's context as it found it, source included.
template <void (*Paint)(cairo_t*, int, int)>
void kept(cairo_t* cr, int a, int b) {
    // The save covers settings such as the round cap left by goldPath, but not the path, which is
    // why the path is cleared both before and after the painter.
    cairo_save(cr);
    cairo_new_path(cr);
    Paint(cr, a, b);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace

}  // namespace gfx::jungle

namespace gfx {

SpritePainter beastPainterW6(int slot) {
    using namespace jungle;
    static constexpr SpritePainter kSlots[9] = {kept<paintMonkey>,   kept<paintToucan>,  kept<paintSloth>,
                                                kept<paintIguana>,   kept<paintJaguar>,  kept<paintAnaconda>,
                                                kept<paintParrot>,   kept<paintGorilla>, kept<paintElephant>};
    // Slots 0 to 8 use the table and any other value gets the chameleon. The cast turns a negative
    // slot into a huge number, so one comparison guards both ends.
    return static_cast<unsigned>(slot) <= 8 ? kSlots[slot] : kept<paintChameleon>;
}

}  // namespace gfx
