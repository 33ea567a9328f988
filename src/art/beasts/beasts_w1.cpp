// The beasts of the Red Canyon: the desert kit their painters share, the
// fennec's bones and the selector. The painters, furred and armoured with
// the kit, live in beasts_w1_furred.cpp (fennec, camel with its leg sprite,
// meerkat), beasts_w1_armoured.cpp (armadillo, thorny devil, scorpion with
// its tail sprite) and beasts_w1_hunters.cpp (rattlesnake, vulture). Every
// painter takes its randomness from literal seeds; the order of the draws
// is part of each picture.
#include "art/beasts/beasts_w1_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "art/beasts/kitdraws.h"
#include "gfx/core/clipcull.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::desert {

namespace {

Pt wrap(const Outline& p, int i) {
    const int n = static_cast<int>(p.size());
    return p[static_cast<std::size_t>(((i % n) + n) % n)];
}

// Segment i of the closed Catmull-Rom curve: from p(i) to p(i+1).
struct Segment {
    Pt p0, c1, c2, p3;
    Pt at(double t) const {
        const double u = 1 - t;
        return (u * u * u) * p0 + (3 * u * u * t) * c1 + (3 * u * t * t) * c2 + (t * t * t) * p3;
    }
};
Segment segment(const Outline& p, int i) {
    const Pt a = wrap(p, i), b = wrap(p, i + 1);
    return {a, a + (1.0 / 6) * (b - wrap(p, i - 1)), b - (1.0 / 6) * (wrap(p, i + 2) - a), b};
}

// +1 when the samples wind with a non-negative signed area.
int orientation(const Outline& q) {
    double sum = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        const Pt a = q[i], b = q[(i + 1) % q.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum >= 0 ? 1 : -1;
}
// The outward normal of the step a -> b.
Pt outward(Pt a, Pt b, int s) {
    const Pt d = b - a;
    const double l = std::max(length(d), 1e-6);
    return {s * d.y / l, -s * d.x / l};
}

}  // namespace

void bodyFill(cairo_t* cr, unsigned c, Box b) {
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    radialSource(cr, b.x0 + 0.32 * w, b.y0 + 0.26 * h, 0, b.x0 + 0.42 * w, b.y0 + 0.40 * h, 0.8 * std::max(w, h),
                 {{0, light(c, 0.3), 1}, {0.45, c, 1}, {1, dark(c, 0.38), 1}});
    cairo_fill_preserve(cr);
}

void strokeOutline(cairo_t* cr, const cairo_path_t* path, unsigned c, double width) {
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, dark(c, 0.75), 0.9, width);
}

void ringedGem(cairo_t* cr, double x, double y, double ring, double goldWidth, double gemRadius, unsigned colour) {
    circle(cr, x, y, ring);
    goldStroke(cr, goldWidth);
    pk::gem(cr, x, y, gemRadius, colour);
}

// ---- small drawing helpers ---------------------------------------------------------

void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}
void fillCircle(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    circle(cr, x, y, r);
    fillWith(cr, c, alpha);
}
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, rx, ry, angle);
}
void polygon(cairo_t* cr, std::initializer_list<Pt> pts) {
    cairo_new_path(cr);
    bool first = true;
    for (Pt p : pts) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

// ---- generator and flows ----------------------------------------------------------

std::uint32_t Rng::next() {
    countKitDraw();
    pm::xorshift32(x);
    return x;
}
double Rng::unit() { return (next() & 0xFFFFFFu) / 16777215.0; }
double Rng::range(double lo, double hi) { return lo + unit() * (hi - lo); }

Flow backward(double k) {
    return [k](double x, double) { return std::atan2(1.0, k * x); };
}
Flow from(double cx, double cy) {
    return [cx, cy](double x, double y) { return std::atan2(y - cy, x - cx); };
}

// ---- outlines ---------------------------------------------------------------------

Box bbox(const Outline& pts) {
    Box b{1e9, 1e9, -1e9, -1e9};
    for (Pt p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

Outline mir(std::initializer_list<double> xy) {
    const double* v = xy.begin();
    const std::size_t n = xy.size() / 2;
    Outline out;
    for (std::size_t i = 0; i < n; ++i) out.push_back({v[2 * i], v[2 * i + 1]});
    if (n < 3) return out;
    for (std::size_t i = n - 2; i >= 1; --i) out.push_back({-v[2 * i], v[2 * i + 1]});
    return out;
}

Outline dense(const Outline& pts, int step) {
    Outline out;
    const int n = static_cast<int>(pts.size());
    for (int i = 0; i < n; ++i) {
        const Segment s = segment(pts, i);
        const int m = std::max(2, static_cast<int>(length(s.p3 - s.p0) / step));
        for (int k = 0; k < m; ++k) out.push_back(s.at(static_cast<double>(k) / m));
    }
    return out;
}

void smoothPath(cairo_t* cr, const Outline& pts) {
    const int n = static_cast<int>(pts.size());
    if (n < 2) return;
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (int i = 0; i < n; ++i) {
        const Segment s = segment(pts, i);
        cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p3.x, s.p3.y);
    }
    cairo_close_path(cr);
}

void tuftPath(cairo_t* cr, const Outline& pts, double T, Rng& rng) {
    const Outline q = dense(pts, 3);
    const int N = static_cast<int>(q.size());
    if (N == 0) return;
    const int s = orientation(q);
    cairo_new_path(cr);
    cairo_move_to(cr, q[0].x, q[0].y);
    for (int i = 0; i < N;) {
        const int k = static_cast<int>(rng.unit() * 2.2) + 1;
        const int j = std::min(i + k, N);
        const Pt a = q[static_cast<std::size_t>(i)], b = q[static_cast<std::size_t>(j % N)], d = b - a;
        const Pt n = outward(a, b, s);
        const double H = rng.unit() < 0.2 ? 0.15 * T : T * rng.range(0.35, 1.3);
        const double u3 = rng.unit();
        const Pt t = 0.5 * (a + b) + H * n + Pt{(0.8 * u3 - 0.4) * d.x, 0.45 * H};
        const Pt c1 = a + (0.4 * H) * n, c2 = t - 0.2 * d, c3 = t + 0.1 * d, c4 = b + (0.3 * H) * n;
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, t.x, t.y);
        cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, b.x, b.y);
        i = j;
    }
    cairo_close_path(cr);
}

Outline taper(const Outline& q, std::initializer_list<double> halfWidths, double startCap, double endCap) {
    const int n = static_cast<int>(q.size());
    const double* w = halfWidths.begin();
    std::vector<Pt> t(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Pt d = q[static_cast<std::size_t>(std::min(i + 1, n - 1))] - q[static_cast<std::size_t>(std::max(i - 1, 0))];
        t[static_cast<std::size_t>(i)] = (1 / std::max(length(d), 1e-6)) * d;
    }
    Outline out;
    out.push_back(q[0] - (w[0] * startCap) * t[0]);
    for (int i = 0; i < n; ++i) out.push_back(q[static_cast<std::size_t>(i)] + w[i] * Pt{-t[i].y, t[i].x});
    out.push_back(q[static_cast<std::size_t>(n - 1)] + (w[n - 1] * endCap) * t[static_cast<std::size_t>(n - 1)]);
    for (int i = n - 1; i >= 0; --i) out.push_back(q[static_cast<std::size_t>(i)] + w[i] * Pt{t[i].y, -t[i].x});
    return out;
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// ---- shading ------------------------------------------------------------------------

void blot(cairo_t* cr, double x, double y, double rx, double ry, unsigned c, double a, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    radialSource(cr, 0, 0, 0, 0, 0, 1, {{0, c, a}, {0.55, c, 0.8 * a}, {1, c, 0}});
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void rimShade(cairo_t* cr, Box b, double a) {
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    cairo_save(cr);
    cairo_translate(cr, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    cairo_scale(cr, std::max(w / 2, 1.0), std::max(h / 2, 1.0));
    cairo_pattern_t* p = cairo_pattern_create_radial(-0.2, -0.25, 0, 0, 0, 1.12);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.62, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.02, 0.02, a);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void shaded(cairo_t* cr, unsigned c, Box box, const Inner& inner, double lineWidth, double rimAlpha) {
    cairo_path_t* shape = cairo_copy_path(cr);
    bodyFill(cr, c, box);
    cairo_save(cr);
    {
        const ClipScope clip(cr);
        if (inner) inner();
        rimShade(cr, box, rimAlpha);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    if (lineWidth > 0) strokeOutline(cr, shape, c, lineWidth);
    cairo_path_destroy(shape);
}

void fur(cairo_t* cr, Rng& rng, Box b, int count, const Flow& flow, unsigned c, double L, double W, double alpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double w = b.x1 - b.x0, h = b.y1 - b.y0, wm = std::max(w, 1.0), hm = std::max(h, 1.0);
    for (int i = 0; i < count; ++i) {
        const double x = b.x0 + w * rng.unit();
        const double y = b.y0 + h * rng.unit();
        const double angle = flow(x, y) + rng.range(-0.25, 0.25);
        const double l = L * rng.range(0.6, 1.25);
        // Light toward the top left, dark toward the bottom right.
        const double g = ((x - b.x0) / wm + (y - b.y0) / hm) * 0.5 * 0.9 + 0.05;
        const double u = rng.unit();
        const double v = rng.unit();
        const unsigned colour = u > g ? light(c, 0.2 + 0.3 * v) : dark(c, 0.25 + 0.30000000000000004 * v);
        const double bend = l * rng.range(-0.25, 0.25);
        const double cs = std::cos(angle), sn = std::sin(angle), dx = l * cs, dy = l * sn;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 0.4 * dx - sn * bend, y + 0.4 * dy + cs * bend, x + 0.75 * dx - sn * bend,
                       y + 0.75 * dy + cs * bend, x + dx, y + dy);
        pk::src(cr, colour, alpha * rng.range(0.6, 1.0));
        cairo_set_line_width(cr, W * rng.range(0.6, 1.1));
        cairo_stroke(cr);
    }
}

void furShape(cairo_t* cr, const Outline& pts, unsigned c, Rng& rng, double tuft, int count, const Flow& flow,
              double L, double W, const Inner& inner, double outlineWidth) {
    const Box box = bbox(pts);
    if (tuft > 0)
        tuftPath(cr, pts, tuft, rng);
    else
        smoothPath(cr, pts);
    cairo_path_t* shape = cairo_copy_path(cr);
    bodyFill(cr, c, box);
    cairo_save(cr);
    cairo_clip(cr);
    fur(cr, rng, {box.x0 - 3, box.y0 - 3, box.x1 + 3, box.y1 + 3}, count, flow, c, L, W, 0.5);
    if (inner) inner();
    rimShade(cr, box, 0.42);
    cairo_restore(cr);
    strokeOutline(cr, shape, c, outlineWidth);
    cairo_path_destroy(shape);
    if (tuft > 0) edgeHair(cr, pts, c, rng, 1.6 * tuft + 1, 0.8 * W);
}

void edgeHair(cairo_t* cr, const Outline& pts, unsigned c, Rng& rng, double L, double W) {
    const Outline q = dense(pts, 2);
    const int N = static_cast<int>(q.size());
    const int s = orientation(q);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int j = 0; j < N; ++j) {
        if (rng.unit() < 0.35) continue;
        const Pt a = q[static_cast<std::size_t>(j)], b = q[static_cast<std::size_t>((j + 1) % N)];
        const Pt n = outward(a, b, s);
        const double h = L * (0.5 + 0.7 * rng.unit());
        const double jitter = rng.unit();
        const Pt t = a + (0.55 * h) * n + Pt{(0.6 * jitter - 0.3) * h, 0.3 * h};
        const Pt start = a - (0.6 * h) * n, c2 = a + (0.3 * h) * n + Pt{0, 0.15 * h};
        cairo_new_path(cr);
        cairo_move_to(cr, start.x, start.y);
        cairo_curve_to(cr, a.x, a.y, c2.x, c2.y, t.x, t.y);
        // Edges facing the light at the upper left get more of it.
        const double g = 0.5 + 0.28 * (-n.x - n.y);
        const double u = rng.unit();
        const double v = rng.unit();
        const unsigned colour = u < g ? light(c, 0.15 + 0.30000000000000004 * v) : dark(c, 0.2 + 0.3 * v);
        pk::src(cr, colour, 0.45 + 0.39999999999999997 * rng.unit());
        cairo_set_line_width(cr, W * (0.5 + 0.5 * rng.unit()));
        cairo_stroke(cr);
    }
}

void claw(cairo_t* cr, double x, double y, double dirX, double dirY, double len, double w, unsigned c) {
    const double dl = std::max(std::hypot(dirX, dirY), 1e-6);
    const Pt o{x, y}, u{dirX / dl, dirY / dl}, p{-u.y, u.x}, l = len * u;
    const Pt a = o + w * p, c1 = o + 0.5 * l + w * p, c2 = o + 0.9 * l, tip = o + l - (0.6 * w) * p;
    const Pt c3 = o + 0.6 * l - (0.4 * w) * p, c4 = o + 0.3 * l - w * p, e = o - w * p;
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
    cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, e.x, e.y);
    cairo_close_path(cr);
    linearSource(cr, x, y, x + l.x, y + l.y, {{0, c, 1}, {0.7, light(c, 0.35), 1}, {1, 0xf0e0c0, 1}});
    cairo_fill(cr);
}

void granules(cairo_t* cr, Rng& rng, Box b, int count, double size, unsigned c) {
    for (int i = 0; i < count; ++i) {
        const double x = b.x0 + (b.x1 - b.x0) * rng.unit();
        const double y = b.y0 + (b.y1 - b.y0) * rng.unit();
        const double r = size * rng.range(0.6, 1.2);
        fillCircle(cr, x + 0.35 * r, y + 0.4 * r, r, 0x000000, 0.3);
        fillCircle(cr, x, y, r, light(c, 0.35), 0.75);
    }
}

void armor(cairo_t* cr, unsigned c, Box b, double lineWidth) {
    if (b.x0 > b.x1) std::swap(b.x0, b.x1);
    if (b.y0 > b.y1) std::swap(b.y0, b.y1);
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    shaded(
        cr, c, b,
        [&] {
            blot(cr, b.x0 + 0.32 * w, b.y0 + 0.3 * h, 0.28 * w, 0.2 * h, 0xfff0d8, 0.32, -0.5);
            blot(cr, b.x0 + 0.3 * w, b.y0 + 0.28 * h, 0.1 * w, 0.06 * h, 0xffffff, 0.45, -0.5);
        },
        lineWidth, 0.6);
}

void scaleRows(cairo_t* cr, Box b, double s, unsigned c, double a) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const auto scale = [&](double x, double y) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 0.52 * s, 0.1 * kPi, 0.9 * kPi);
        strokeWith(cr, dark(c, 0.55), a, 0.1 * s);
        cairo_new_path(cr);
        cairo_arc(cr, x, y - 0.05 * s, 0.36 * s, 1.1 * kPi, 1.45 * kPi);
        strokeWith(cr, light(c, 0.5), 0.6 * a, 0.08 * s);
    };
    // What the last stroke leaves set, for a scale not drawn here.
    const auto asDrawn = [&] {
        cairo_new_path(cr);
        pk::src(cr, light(c, 0.5), 0.6 * a);
        cairo_set_line_width(cr, 0.08 * s);
    };
    int row = 0;
    for (double y = b.y0; y <= b.y1 + s; y += 0.62 * s, ++row)
        for (double x = row % 2 == 1 ? b.x0 - 0.5 * s : b.x0; x <= b.x1 + s; x += s) {
            // Both arcs and their caps lie within 0.57 s of (x, y).
            switch (clipFit(cr, x, y, 0.6 * s)) {
                case ClipScope::Fit::Hidden: asDrawn(); break;
                case ClipScope::Fit::Inside: {
                    {
                        const Unclipped unclipped(cr);
                        scale(x, y);
                    }
                    asDrawn();
                    break;
                }
                case ClipScope::Fit::Across: scale(x, y); break;
            }
        }
}

void stud(cairo_t* cr, double x, double y, double r, unsigned c) {
    circle(cr, x, y, r);
    radialSource(cr, x - 0.35 * r, y - 0.4 * r, 0.05 * r, x, y, r,
                 {{0, light(c, 0.8), 1}, {0.5, c, 1}, {1, dark(c, 0.6), 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(c, 0.7), 0.9, std::max(0.15 * r, 0.3));
}

void goldStroke(cairo_t* cr, double width, unsigned c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pk::src(cr, dark(c, 0.6), 0.95);
    cairo_set_line_width(cr, 1.7 * width);
    cairo_stroke_preserve(cr);
    pk::src(cr, c, 1);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    strokeWith(cr, light(c, 0.65), 0.8, 0.3 * width);
}

void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye) {
    const double r = eye.r;
    const unsigned c = eye.colour;
    const double angle = eye.angle;
    const double slit = eye.slitWidth;
    const double squash = eye.squash;
    const double ry = squash * r;
    pk::glowDot(cr, x, y, 2.6 * r, c, 0.45);
    ellipse(cr, x, y, 1.18 * r, 1.25 * ry, angle);
    fillWith(cr, 0x1c120c, 0.95);
    ellipse(cr, x, y, r, ry, angle);
    radialSource(cr, x - 0.25 * r, y - 0.2 * r, 0.05 * r, x, y, r, {{0, light(c, 0.75), 1}, {0.5, c, 1}, {1, dark(c, 0.55), 1}});
    cairo_fill(cr);
    if (slit > 0)
        ellipse(cr, x, y, slit * r, 0.92 * ry, angle + kPi / 2);
    else
        circle(cr, x, y, 0.36 * r);
    fillWith(cr, 0x080404, 0.95);
    fillCircle(cr, x - 0.32 * r, y - 0.22 * r, 0.2 * r, 0xffffff, 0.9);
}

}  // namespace gfx::desert

namespace gfx {

void paintRigBoneW1(cairo_t* cr, int bone, int beast) { desert::fennecBone(cr, bone, beast); }

SpritePainter beastPainterW1(int slot) {
    static constexpr SpritePainter kSlots[10] = {
        desert::fennec, desert::armadillo, desert::rattlesnake, desert::vulture,         desert::thornydevil,
        desert::camel,  desert::meerkat,   hyenaPortrait,       buffaloPortrait,         desert::scorpion};
    return kSlots[std::clamp(slot, 0, 9)];
}

}  // namespace gfx
