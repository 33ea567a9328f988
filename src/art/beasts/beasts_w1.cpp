// The beasts of the Red Canyon: fennec (whole and bone by bone), armadillo,
// rattlesnake, vulture, thorny devil, camel with its leg sprite, meerkat and
// scorpion with its tail sprite, furred and armoured with the desert kit.
// Every painter takes its randomness from literal seeds; the order of the
// draws is part of each picture.
#include "art/beasts/beasts_w1_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "art/beasts/kitdraws.h"
#include "game/rig.h"
#include "gfx/core/paintkit.h"

namespace gfx::desert {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr unsigned kGold = 0xe8c060;

using pk::dark;
using pk::light;
using pk::mix;

double length(Pt a) { return std::hypot(a.x, a.y); }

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

// The body gradient every solid and furry part opens with.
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

}  // namespace

// ---- small drawing helpers ---------------------------------------------------------

void fillWith(cairo_t* cr, unsigned c, double alpha) {
    pk::src(cr, c, alpha);
    cairo_fill(cr);
}
void strokeWith(cairo_t* cr, unsigned c, double alpha, double width) {
    pk::src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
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

void linearSource(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) pk::stop(p, s.at, s.c, s.alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}
void radialSource(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                  std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    for (const Stop& s : stops) pk::stop(p, s.at, s.c, s.alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// ---- generator and flows ----------------------------------------------------------

std::uint32_t Rng::next() {
    countKitDraw();
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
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
    cairo_clip(cr);
    if (inner) inner();
    rimShade(cr, box, rimAlpha);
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
    int row = 0;
    for (double y = b.y0; y <= b.y1 + s; y += 0.62 * s, ++row)
        for (double x = row % 2 == 1 ? b.x0 - 0.5 * s : b.x0; x <= b.x1 + s; x += s) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 0.52 * s, 0.1 * kPi, 0.9 * kPi);
            strokeWith(cr, dark(c, 0.55), a, 0.1 * s);
            cairo_new_path(cr);
            cairo_arc(cr, x, y - 0.05 * s, 0.36 * s, 1.1 * kPi, 1.45 * kPi);
            strokeWith(cr, light(c, 0.5), 0.6 * a, 0.08 * s);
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

void beastEye(cairo_t* cr, double x, double y, double r, unsigned c, double angle, double slit, double squash) {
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

// ---- fennec ------------------------------------------------------------------------------

namespace gfx::desert {

namespace {

constexpr unsigned kSand = 0xdcaa68;
constexpr unsigned kTailFur = 0xd29a58;
constexpr unsigned kPale = 0xf6e6c4;
constexpr unsigned kDarkTip = 0x3a2416;
constexpr unsigned kInnerEar = 0xd88a7a;
constexpr unsigned kEarShadow = 0x7a3a34;
constexpr unsigned kEyeGlow = 0x58f0e0;
constexpr unsigned kNose = 0x1c120c;
constexpr unsigned kCyanGem = 0x3ad8c8;
constexpr unsigned kRedGem = 0xe03a3a;

// Shaded over the box of the outline, which it adds smoothly first.
void shadedOutline(cairo_t* cr, const Outline& pts, unsigned c, const Inner& inner, double lineWidth, double rim) {
    smoothPath(cr, pts);
    shaded(cr, c, bbox(pts), inner, lineWidth, rim);
}

void ringedGem(cairo_t* cr, double x, double y, double ring, double goldWidth, double gemRadius, unsigned colour) {
    circle(cr, x, y, ring);
    goldStroke(cr, goldWidth);
    pk::gem(cr, x, y, gemRadius, colour);
}

void fennec(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(1101);
    furShape(cr, taper({{0, 34}, {6, 54}, {18, 72}, {30, 84}}, {9, 15, 15, 9}, 0.5, 0.9), kTailFur, rng, 3.2, 220,
             from(-4, 20), 8, 0.9, [&] {
                 blot(cr, 32, 88, 14, 12, kDarkTip, 0.95);
                 blot(cr, 26, 80, 10, 10, kDarkTip, 0.5);
             });
    struct Leg {
        Outline spine;
        double w0, w1, w2;
        unsigned colour;
        int hairs;
        Pt flow;
        double hair;
    };
    const Leg legs[4] = {
        {{{14, -20}, {23, -34}, {25, -48}}, 7, 5.5, 4.5, kSand, 63, {14, -24}, 4.2},
        {{{-16, -18}, {-27, -20}, {-34, -12}}, 7, 5.5, 4.5, kSand, 63, {-16, -22}, 4.2},
        {{{18, 26}, {30, 30}, {35, 22}}, 9, 6.5, 5, dark(kSand, 0.08), 81, {18, 22}, 5.4},
        {{{-18, 28}, {-29, 40}, {-31, 54}}, 9, 6.5, 5, dark(kSand, 0.08), 81, {-18, 24}, 5.4},
    };
    for (const Leg& leg : legs) {
        furShape(cr, taper(leg.spine, {leg.w0, leg.w1, leg.w2}, 0.4, 0.9), leg.colour, rng, 1.4, leg.hairs,
                 from(leg.flow.x, leg.flow.y), leg.hair, 0.65);
        const Pt E = leg.spine[2], dv = E - leg.spine[1], d = (1 / std::max(length(dv), 1e-6)) * dv, p{-d.y, d.x};
        for (int i = 0; i < 3; ++i) {
            const double t = (i - 1) * leg.w2 * 0.55;
            const Pt at = E + (0.6 * leg.w2) * d + t * p, dir = d + (0.06 * t) * p;
            claw(cr, at.x, at.y, dir.x, dir.y, 3, 0.7);
        }
    }
    furShape(cr, mir({0, -36, 17, -32, 28, -14, 30, 8, 26, 28, 16, 42, 0, 46}), kSand, rng, 2.4, 520, backward(0.045),
             7, 0.85, [&] {
                 blot(cr, 0, 6, 9, 34, dark(kSand, 0.25), 0.45);
                 blot(cr, -14, -12, 10, 16, light(kSand, 0.3), 0.35);
             });
    furShape(cr, mir({0, -48, 15, -46, 24, -36, 20, -24, 0, -20}), kPale, rng, 2.6, 160, backward(0.08), 5, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, -21, -36);
    cairo_curve_to(cr, -12, -26, 12, -26, 21, -36);
    goldStroke(cr, 1.6);
    for (int k = -2; k <= 2; ++k) {
        const double x = 8.5 * k, y0 = -29.5 - 1.6 * std::abs(k);
        pk::line(cr, x, y0, x, y0 + 4, 0.6, kGold, 1);
        pk::gem(cr, x, y0 + 6, k == 0 ? 3 : 2, k == 0 ? kCyanGem : kRedGem);
    }
    for (int s : {1, -1}) {
        furShape(cr, taper({{10.0 * s, -56}, {28.0 * s, -72}, {46.0 * s, -88}, {58.0 * s, -97}}, {13, 13.5, 9, 2.5}, 0.4, 1.2),
                 kSand, rng, 1.6, 120, from(6 * s, -50), 5, 0.7, [&] { blot(cr, 56 * s, -95, 7, 7, dark(kSand, 0.5), 0.6); });
        shadedOutline(
            cr, taper({{13.0 * s, -59}, {29.0 * s, -73}, {45.0 * s, -87}, {54.0 * s, -93}}, {7.5, 8.5, 5.5, 1.2}, 0.3, 1),
            kInnerEar,
            [&] {
                blot(cr, 30 * s, -74, 12, 6, kEarShadow, 0.6, -0.7 * s);
                for (int i = 0; i < 26; ++i) {
                    const double t = 0.05 + 0.85 * rng.unit();
                    const double x0 = s * (10 + 44 * t) + 14 * rng.unit() - 7;
                    const double y0 = -57 - 37 * t + 12 * rng.unit() - 6;
                    const double y1 = y0 + 2 + 4 * rng.unit();
                    const double x1 = x0 - s * (1 + 3 * rng.unit());
                    pk::line(cr, x0, y0, x1, y1, 0.5, kPale, 0.65);
                }
            },
            0.5, 0.3);
    }
    furShape(cr, mir({0, -92, 5, -90, 9, -82, 17, -70, 25, -58, 25, -46, 15, -36, 0, -33}), kSand, rng, 1.6, 260,
             from(0, -96), 5, 0.65, [&] {
                 blot(cr, 0, -78, 8, 14, kPale, 0.85);
                 for (int s : {1, -1}) {
                     blot(cr, 12 * s, -62, 9, 7, kPale, 0.75);
                     blot(cr, 6 * s, -70, 3, 9, dark(kSand, 0.45), 0.5, -0.35 * s);
                 }
                 blot(cr, 0, -54, 9, 9, light(kSand, 0.2), 0.4);
             });
    for (int i = 0; i < 3; ++i) stud(cr, 0, -43.5 + 3.2 * i, 1.2 - 0.2 * i);
    ringedGem(cr, 0, -50, 4.25, 1.19, 3.4, kCyanGem);
    for (int s : {1, -1}) beastEye(cr, 11.5 * s, -64, 5, kEyeGlow, -0.45 * s, 0.16, 0.62);
    ellipse(cr, 0, -89, 4.2, 3.2);
    fillWith(cr, kNose, 1);
    fillCircle(cr, -1.3, -90.2, 1.1, 0xffffff, 0.6);
    for (int s : {1, -1})
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 4 * s, -83 + 1.6 * i);
            cairo_curve_to(cr, 12 * s, -86 + 2 * i, 18 * s, -88 + 3 * i, (22 + i) * s, -88 + 4.5 * i);
            strokeWith(cr, 0xffffff, 0.55, 0.35);
        }
    cairo_restore(cr);
}

void boneBody(cairo_t* cr, Rng& rng, double h, double W) {
    furShape(cr, mir({0, -h, 0.32 * W, 4 - h, 0.48 * W, -0.55 * h, 0.5 * W, -0.05 * h, 0.44 * W, 0.45 * h, 0.3 * W, 0.82 * h, 0, h}),
             kSand, rng, 2.4, 620, backward(0.045), 7, 0.85, [&] {
                 // Dark flanks, a pale line down the spine.
                 linearSource(cr, -W / 2, 0, W / 2, 0,
                              {{0, 0x2a1a0e, 0.55}, {0.28, 0x2a1a0e, 0}, {0.5, 0xfff0d0, 0.28}, {0.72, 0x2a1a0e, 0}, {1, 0x2a1a0e, 0.6}});
                 cairo_paint(cr);
                 blot(cr, 0, 0, 0.1 * W, 0.85 * h, dark(kSand, 0.3), 0.45);
                 for (int s : {1, -1}) {
                     blot(cr, 0.2 * W * s, -0.55 * h, 0.14 * W, 0.2 * h, light(kSand, 0.35), 0.4);
                     blot(cr, 0.18 * W * s, 0.45 * h, 0.16 * W, 0.22 * h, light(kSand, 0.25), 0.35);
                 }
             });
}

void boneNeck(cairo_t* cr, Rng& rng, double h, double W) {
    furShape(cr, mir({0, -h - 4, 0.36 * W, -h, 0.5 * W, -0.1 * h, 0.42 * W, h, 0, h + 2}), kPale, rng, 2.8, 200,
             backward(0.08), 5, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.44 * W, 0.1 * h);
    cairo_curve_to(cr, -0.2 * W, 0.6 * h, 0.2 * W, 0.6 * h, 0.44 * W, 0.1 * h);
    goldStroke(cr, 1.8);
    for (int k = -2; k <= 2; ++k) {
        const double x = 0.17 * W * k, y0 = 0.42 * h - 2 * std::abs(k);
        pk::line(cr, x, y0, x, y0 + 4, 0.6, kGold, 1);
        pk::gem(cr, x, y0 + 6, k == 0 ? 3.2 : 2.2, k == 0 ? kCyanGem : kRedGem);
    }
}

void boneHead(cairo_t* cr, Rng& rng, double h, double W) {
    furShape(cr,
             mir({0, -h, 0.09 * W, 3 - h, 0.17 * W, -0.72 * h, 0.32 * W, -0.25 * h, 0.48 * W, 0.18 * h, 0.46 * W, 0.62 * h,
                  0.26 * W, 0.95 * h, 0, h}),
             kSand, rng, 1.6, 320, from(0, -h - 6), 5, 0.65, [&] {
                 blot(cr, 0, -0.45 * h, 0.15 * W, 0.42 * h, kPale, 0.85);
                 for (int s : {1, -1}) {
                     blot(cr, 0.24 * W * s, 0.1 * h, 0.17 * W, 0.2 * h, kPale, 0.75);
                     blot(cr, 0.12 * W * s, -0.15 * h, 0.05 * W, 0.26 * h, dark(kSand, 0.45), 0.5, -0.35 * s);
                 }
             });
    for (int s : {1, -1}) beastEye(cr, 0.2 * W * s, -0.02 * h, 0.085 * W, kEyeGlow, -0.45 * s, 0.16, 0.62);
    ellipse(cr, 0, 4 - h, 0.075 * W, 0.055 * W);
    fillWith(cr, kNose, 1);
    fillCircle(cr, -1.6, 2.8 - h, 1.3, 0xffffff, 0.6);
    for (int s : {1, -1})
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 5 * s, 12 - h + 2 * i);
            cairo_curve_to(cr, 16 * s, 8 - h + 2.4 * i, 24 * s, 6 - h + 3.4 * i, (31 + i) * s, 6 - h + 5 * i);
            strokeWith(cr, 0xffffff, 0.55, 0.4);
        }
    ringedGem(cr, 0, 0.55 * h, 4.5, 1.26, 3.6, kCyanGem);
}

void boneEar(cairo_t* cr, Rng& rng, double h, double W, int e) {
    furShape(cr, mir({0, -h, 0.18 * W, -0.7 * h, 0.38 * W, -0.05 * h, 0.5 * W, 0.55 * h, 0.32 * W, h, 0, h}), kSand, rng,
             1.6, 160, from(0, h + 4), 5, 0.7, [&] { blot(cr, 0, -0.85 * h, 0.2 * W, 0.18 * h, kDarkTip, 0.6); });
    shadedOutline(
        cr, mir({0, -0.78 * h, 0.12 * W, -0.5 * h, 0.26 * W, 0, 0.32 * W, 0.55 * h, 0, 0.8 * h}), kInnerEar,
        [&] {
            blot(cr, 0, 0.1 * h, 0.22 * W, 0.4 * h, kEarShadow, 0.55);
            for (int i = 0; i < 22; ++i) {
                const double y0 = -0.6 * h + 1.3 * h * rng.unit();
                const double x0 = (0.52 * W * rng.unit() - 0.26 * W) * (0.4 + 0.6 * (y0 + h) / (2 * h));
                const double y1 = y0 + 2 + 4 * rng.unit();
                const double x1 = x0 + (4 * rng.unit() - 2) * e;
                pk::line(cr, x0, y0, x1, y1, 0.5, kPale, 0.65);
            }
        },
        0.5, 0.3);
}

void boneLeg(cairo_t* cr, Rng& rng, double h, double W, int e, unsigned c) {
    furShape(cr, taper({{0, h + 10}, {3.0 * e, 0.25 * h}, {-2.0 * e, -0.35 * h}, {0, -0.72 * h}}, {0.95 * W, 0.62 * W, 0.4 * W, 0.34 * W}, 0.4, 0.5),
             c, rng, 1.8, 170, from(0, h + 10), 5, 0.75, [&] {
                 blot(cr, -0.15 * W * e, 0.45 * h, 0.3 * W, 0.35 * h, light(c, 0.28), 0.35);
                 blot(cr, 0.12 * W * e, -0.2 * h, 0.15 * W, 0.3 * h, dark(c, 0.25), 0.35);
             });
    const unsigned paw = dark(kSand, 0.35);
    cairo_new_path(cr);
    ellipsePath(cr, 0, -0.8 * h, 0.36 * W, 0.3 * W, 0);
    const Box pawBox{-0.36 * W, -0.8 * h - 0.3 * W, 0.36 * W, -0.8 * h + 0.3 * W};
    shaded(
        cr, paw, pawBox,
        [&] {
            for (int k = -1; k <= 1; ++k) blot(cr, 0.14 * W * k, -0.8 * h - 0.08 * W, 0.07 * W, 0.08 * W, 0x2a1a12, 0.8);
            blot(cr, 0, -0.8 * h + 0.08 * W, 0.12 * W, 0.09 * W, 0x2a1a12, 0.8);
        },
        0.6, 0.5);
    for (int k = -1; k <= 1; ++k) claw(cr, 0.13 * W * k, -0.8 * h - 0.26 * W, 0.25 * k, -1, 3, 0.8);
}

void boneTail(cairo_t* cr, Rng& rng, double h, double W, int segment) {
    furShape(cr, mir({0, -h - 14, 0.36 * W, -h - 4, 0.52 * W, -0.2 * h, 0.5 * W, 0.5 * h, 0.4 * W, h + 8, 0, h + 14}),
             kTailFur, rng, 3.4, 260, from(0, h + 6), 8, 0.9, [&] {
                 if (segment == 2) {
                     blot(cr, 0, -0.55 * h, 0.45 * W, 0.5 * h, kDarkTip, 0.95);
                     blot(cr, 0, -0.1 * h, 0.35 * W, 0.3 * h, kDarkTip, 0.45);
                 }
                 blot(cr, -0.15 * W, 0, 0.15 * W, 0.6 * h, light(kTailFur, 0.3), 0.35);
             });
}

}  // namespace

void fennecBone(cairo_t* cr, int bone, int beast) {
    const game::Skeleton* sk = game::rigFor(beast);
    if (!sk || bone < 0 || bone >= static_cast<int>(sk->bones.size())) return;
    const game::Bone& b = sk->bones[static_cast<std::size_t>(bone)];
    const double h = b.length / 2, W = b.width;
    Rng rng(static_cast<std::uint32_t>(bone * 37 + 1101));
    cairo_save(cr);
    cairo_new_path(cr);
    switch (b.type) {
        case 0: boneBody(cr, rng, h, W); break;
        case 1: boneNeck(cr, rng, h, W); break;
        case 2: boneHead(cr, rng, h, W); break;
        case 4: boneEar(cr, rng, h, W, b.x >= 0 ? 1 : -1); break;
        case 5:
        case 6: boneLeg(cr, rng, h, W, b.x < 0 ? -1 : 1, kSand); break;
        case 7:
        case 8: boneLeg(cr, rng, h, W, b.x < 0 ? -1 : 1, dark(kSand, 0.08)); break;
        case 9: boneTail(cr, rng, h, W, b.segment); break;
        default: break;  // 3 and anything above 9 have no picture
    }
    cairo_restore(cr);
}

}  // namespace gfx::desert

// ---- armadillo --------------------------------------------------------------------------

namespace gfx::desert {

namespace {

constexpr unsigned kShellTan = 0xc48c56;

// One hexagon plate of size S at (x, y).
void hexPlate(cairo_t* cr, double x, double y, double S, unsigned c) {
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        const double t = kPi / 6 + k * kPi / 3;
        const double px = x + 0.5 * S * std::cos(t), py = y + 0.5 * S * std::sin(t);
        if (k == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    linearSource(cr, x - 0.4 * S, y - 0.4 * S, x + 0.4 * S, y + 0.4 * S, {{0, light(c, 0.35), 1}, {0.5, c, 1}, {1, dark(c, 0.3), 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(c, 0.6), 0.9, 0.09 * S);
}

void armadillo(cairo_t* cr, int, int) {
    constexpr unsigned kLegSkin = 0xc09070;
    cairo_save(cr);
    cairo_new_path(cr);
    shadedOutline(
        cr, taper({{0, 78}, {1, 96}, {3, 112}}, {13, 9, 3.5}, 0.3, 1), kShellTan,
        [&] {
            for (int j = 0; j < 8; ++j) {
                const double y = 82 + 4.2 * j;
                pk::line(cr, -14, y, 14, y + 1.2, 0.9, dark(kShellTan, 0.6), 0.8);
                pk::line(cr, -14, y + 1.2, 14, y + 2.4, 0.5, light(kShellTan, 0.4), 0.6);
            }
        },
        0.8, 0.5);
    struct Leg {
        double y0, y2, clawY, clawDir, clawLen;
    };
    for (int s : {1, -1})
        for (Leg leg : {Leg{-34, -46, -49, -1, 9}, Leg{50, 64, 67, 1, 6}}) {
            const Outline o = taper({{56.0 * s, leg.y0}, {70.0 * s, (leg.y0 + leg.y2) / 2}, {76.0 * s, leg.y2}}, {11, 9, 7}, 0.7, 0.7);
            const Box box = bbox(o);
            shadedOutline(cr, o, kLegSkin, [&] { scaleRows(cr, box, 4.0, kLegSkin, 0.7); }, 0.8, 0.5);
            for (int k = -1; k <= 1; ++k)
                claw(cr, 76 * s + 3.2 * k, leg.clawY, 0.5 * s + 0.25 * k, leg.clawDir, leg.clawLen, 1.3);
        }
    for (int s : {1, -1}) {
        ellipse(cr, 19 * s, -64, 6, 10, 0.5 * s);
        shaded(cr, 0xb07860, {19.0 * s - 7, -74, 19.0 * s + 7, -54}, [&] { blot(cr, 19 * s, -64, 3, 7, 0x6a3a30, 0.7, 0.5 * s); },
               0.6, 0.5);
    }
    const Outline shell = mir({0, -62, 34, -58, 58, -42, 70, -12, 72, 22, 64, 56, 40, 80, 0, 88});
    const Box B = bbox(shell);
    smoothPath(cr, shell);
    cairo_path_t* shellPath = cairo_copy_path(cr);
    bodyFill(cr, kShellTan, B);
    cairo_save(cr);
    cairo_clip(cr);
    scutes(cr, {B.x0, -64, B.x1, -22});
    scutes(cr, {B.x0, 46, B.x1, 92});
    for (int j = 0; j < 9; ++j) {
        const double yb = 8 * j - 24;
        const unsigned c = j % 2 == 0 ? mix(kShellTan, 0xa8482a, 0.35) : kShellTan;
        cairo_new_path(cr);
        cairo_move_to(cr, -80, yb + 7);
        cairo_curve_to(cr, -30, yb - 1, 30, yb - 1, 80, yb + 7);
        cairo_line_to(cr, 80, yb + 16);
        cairo_curve_to(cr, 30, yb + 8, -30, yb + 8, -80, yb + 16);
        cairo_close_path(cr);
        linearSource(cr, 0, yb, 0, yb + 9, {{0, light(c, 0.35), 1}, {0.45, c, 1}, {1, dark(c, 0.45), 1}});
        cairo_fill(cr);
        for (int i = 0; i < 24; ++i) {
            const double x = -76 + 6.5 * i, y = yb + 3 + 7 * (x / 80) * (x / 80);
            pk::line(cr, x, y, x + 0.6, y + 5, 0.55, dark(c, 0.55), 0.7);
            pk::line(cr, x + 1.2, y + 0.5, x + 1.6, y + 2.5, 0.4, light(c, 0.5), 0.5);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, -80, yb + 7);
        cairo_curve_to(cr, -30, yb - 1, 30, yb - 1, 80, yb + 7);
        goldStroke(cr, j == 0 ? 1.0 : 0.6);
    }
    rimShade(cr, B, 0.35);
    rimShade(cr, B, 0.45);
    cairo_restore(cr);
    strokeOutline(cr, shellPath, kShellTan, 1.1);
    cairo_path_destroy(shellPath);
    smoothPath(cr, shell);
    goldStroke(cr, 1.3);
    for (int i = 0; i < 4; ++i) ringedGem(cr, 0, 16 * i - 16, 3, 0.84, 2.4, i % 2 == 0 ? kCyanGem : kRedGem);
    for (int s : {1, -1}) {
        const double cx = 52 * s;
        pk::glowDot(cr, cx, 22, 22, 0xffb040, 0.35);
        circle(cr, cx, 22, 15);
        pk::metal(cr, kGold, cx - 15, 7, cx + 15, 37, 0.9);
        circle(cr, cx, 22, 10.5);
        shaded(cr, 0x6a2a18, {cx - 10.5, 11.5, cx + 10.5, 32.5}, {}, 0.6, 0.7);
        for (int j = 0; j < 8; ++j) {
            const double t = kPi / 8 + j * kPi / 4;
            stud(cr, cx + 12.8 * std::cos(t), 22 + 12.8 * std::sin(t), 1.2);
        }
    }
    const Outline head = mir({0, -116, 5, -113, 10, -104, 18, -92, 26, -78, 27, -64, 18, -56, 0, -53});
    const Box headBox = bbox(head);
    shadedOutline(
        cr, head, kLegSkin,
        [&] {
            scaleRows(cr, headBox, 3.6, kLegSkin, 0.5);
            cairo_save(cr);
            ellipse(cr, 0, -78, 22, 24);
            cairo_clip(cr);
            for (int r = 0; r <= 10; ++r)
                for (double x = r % 2 == 0 ? -24 : -27; x <= 30; x += 6) hexPlate(cr, x, -104 + 5.16 * r, 6, kShellTan);
            cairo_restore(cr);
        },
        0.9, 0.5);
    ellipse(cr, 0, -113, 4.2, 3.4);
    shaded(cr, 0xd89090, {-4.2, -116.4, 4.2, -109.6}, {}, 0.5, 0.5);
    for (int s : {1, -1}) {
        ellipse(cr, 1.6 * s, -113.5, 0.8, 1.1);
        fillWith(cr, kNose, 1);
        beastEye(cr, 17 * s, -88, 3.4, 0xffc040, -0.6 * s, 0, 0.8);
    }
    circle(cr, 0, -76, 13.5);
    goldStroke(cr, 2.2);
    for (int s : {1, -1}) pk::filigree(cr, 6 * s, -90, 2 * s, -100, 0.4 * s, kGold);
    cairo_restore(cr);
}

}  // namespace

void scutes(cairo_t* cr, Box b) {
    constexpr double S = 7.5;
    if (b.y1 + S < b.y0) return;
    int r = 0;
    for (double y = b.y0; y <= b.y1 + S; y += 0.86 * S, ++r)
        for (double x = r % 2 == 0 ? b.x0 : b.x0 - 0.5 * S; x <= b.x1 + S; x += S) hexPlate(cr, x, y, S, kShellTan);
}

// ---- rattlesnake ---------------------------------------------------------------------------

namespace {

constexpr unsigned kSnake = 0xc8a070;
constexpr unsigned kSnakePale = 0xf0dcb0;
constexpr unsigned kSnakeDark = 0x5a3420;

void rhomb(cairo_t* cr, double cy, double hw, double hh) {
    polygon(cr, {{0, cy - hh}, {hw, cy}, {0, cy + hh}, {-hw, cy}});
}

// The diamond marking on one body piece, around (0, cy).
void snakePattern(cairo_t* cr, double cy, double hw, double hh) {
    rhomb(cr, cy, hw, hh);
    fillWith(cr, kSnakePale, 0.95);
    rhomb(cr, cy, 0.82 * hw, 0.82 * hh);
    fillWith(cr, kSnakeDark, 0.95);
    rhomb(cr, cy, 0.3 * hw, 0.3 * hh);
    fillWith(cr, light(kSnakeDark, 0.25), 0.8);
    for (int k : {1, -1}) {
        blot(cr, 1.25 * k * hw, cy - 0.9 * hh, 0.35 * hw, 0.35 * hh, kSnakeDark, 0.7);
        blot(cr, 1.25 * k * hw, cy + 0.9 * hh, 0.35 * hw, 0.35 * hh, kSnakeDark, 0.7);
    }
}

void snakeSegment(cairo_t* cr) {
    const Outline o = mir({0, -50, 18, -46, 27, -24, 28, 0, 27, 24, 18, 46, 0, 50});
    const Box box = bbox(o);
    shadedOutline(
        cr, o, kSnake,
        [&] {
            snakePattern(cr, 0, 21, 30);
            scaleRows(cr, box, 5.2, kSnake, 0.55);
            cairo_new_path(cr);
            cairo_rectangle(cr, -8, -50, 16, 100);
            linearSource(cr, -8, 0, 8, 0, {{0, 0xffffff, 0}, {0.4, 0xffffff, 0.22}, {1, 0xffffff, 0}});
            cairo_fill(cr);
        },
        0.9, 0.55);
    ringedGem(cr, 0, 0, 3.75, 1.05, 3, kCyanGem);
    for (int k : {1, -1}) {
        pk::filigree(cr, 4 * k, -6, 13 * k, 0, 0.3 * k, kGold);
        pk::filigree(cr, 4 * k, 6, 13 * k, 0, -0.3 * k, kGold);
    }
}

void snakeTail(cairo_t* cr) {
    const Outline o = taper({{0, -52}, {0, -26}, {0, 0}, {0, 18}}, {26, 21, 14, 9}, 0.2, 0.4);
    const Box box = bbox(o);
    shadedOutline(
        cr, o, kSnake,
        [&] {
            snakePattern(cr, -46, 17, 20);
            for (double y : {-14.0, -3.0, 8.0}) {
                cairo_new_path(cr);
                cairo_rectangle(cr, -30, y, 60, 5.5);
                fillWith(cr, 0x241812, 0.92);
            }
            scaleRows(cr, box, 4.5, kSnake, 0.5);
        },
        0.9, 0.5);
    for (int i = 0; i < 6; ++i) {
        const double yc = 20 + 6.6 * i, h = 9.5 - 0.9 * i;
        cairo_new_path(cr);
        cairo_move_to(cr, -h, yc - 3);
        cairo_curve_to(cr, -1.15 * h, yc + 4, -0.5 * h, yc + 6, 0, yc + 6.5);
        cairo_curve_to(cr, 0.5 * h, yc + 6, 1.15 * h, yc + 4, h, yc - 3);
        cairo_curve_to(cr, 0.6 * h, yc - 1, -0.6 * h, yc - 1, -h, yc - 3);
        cairo_close_path(cr);
        shaded(cr, i % 2 == 0 ? 0xc8ac78 : 0xd8c090, {-h, yc - 4, h, yc + 7}, {}, 0.7, 0.4);
        pk::line(cr, -0.6 * h, yc + 1, 0.4 * h, yc + 1, 0.5, 0xfff4d8, 0.5);
    }
    pk::glowDot(cr, 0, 58, 7, 0xffb040, 0.5);
    pk::gem(cr, 0, 26, 2.4, kRedGem);
}

void snakeHead(cairo_t* cr) {
    const Outline neck = taper({{0, -4}, {2, 14}, {4, 32}, {1, 50}, {0, 64}}, {15, 13.5, 17, 21, 24}, 0.3, 0.2);
    const Box neckBox = bbox(neck);
    shadedOutline(
        cr, neck, kSnake,
        [&] {
            snakePattern(cr, 40, 13, 17);
            scaleRows(cr, neckBox, 4.6, kSnake, 0.55);
        },
        0.8, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -54);
    cairo_curve_to(cr, -1, -58, 1, -61, 0, -64);
    cairo_line_to(cr, -3, -69);
    cairo_move_to(cr, 0, -64);
    cairo_line_to(cr, 3, -69);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, 0xd02838, 1, 1.3);
    const Outline head = mir({0, -58, 8, -57, 14, -51, 19, -40, 24, -27, 27, -13, 24, 0, 16, 8, 0, 12});
    const Box headBox = bbox(head);
    const unsigned brow = mix(kSnake, kSnakeDark, 0.15);
    shadedOutline(
        cr, head, kSnake,
        [&] {
            scaleRows(cr, {headBox.x0, -40, headBox.x1, headBox.y1}, 3.4, kSnake, 0.5);
            for (int k : {1, -1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 17 * k, -30);
                cairo_curve_to(cr, 19 * k, -20, 20 * k, -10, 18 * k, 0);
                strokeWith(cr, kSnakePale, 0.7, 4.5);
                cairo_move_to(cr, 18 * k, -30);
                cairo_curve_to(cr, 20 * k, -20, 21 * k, -10, 19 * k, 0);
                strokeWith(cr, kSnakeDark, 0.9, 2.4);
            }
            polygon(cr, {{0, -18}, {11, -2}, {6, 8}, {0, 0}, {-6, 8}, {-11, -2}});
            fillWith(cr, kSnakeDark, 0.75);
            for (int k : {1, -1}) {
                polygon(cr, {{9.0 * k, -40}, {16.0 * k, -42}, {19.0 * k, -36}, {14.0 * k, -29}, {9.0 * k, -32}});
                // Kept as given: the left plate's box is reversed, so it
                // shades the other way round.
                shaded(cr, brow, {9.0 * k - 1, -42, 19.0 * k, -29}, {}, 0.5, 0.3);
                for (int j = 0; j < 3; ++j) {
                    const double x = k * (4.5 * j + 3), y = 2.5 * j - 49;
                    polygon(cr, {{x - 2.4, y}, {x, y - 2.6}, {x + 2.4, y}, {x, y + 3}});
                    strokeWith(cr, dark(kSnake, 0.5), 0.6, 0.45);
                }
            }
            blot(cr, -7, -44, 9, 5, 0xffffff, 0.22, -0.4);
        },
        1.0, 0.5);
    for (int k : {1, -1}) {
        pk::filigree(cr, 3 * k, -26, 9 * k, -34, 0.35 * k, kGold);
        pk::filigree(cr, 3 * k, -16, 10 * k, -10, -0.35 * k, kGold);
    }
    ringedGem(cr, 0, -21, 4.25, 1.19, 3.4, kCyanGem);
    for (int k : {1, -1}) {
        fillCircle(cr, 14 * k, -47, 1.6, kNose, 0.85);
        pk::glowDot(cr, 14 * k, -47, 3.4, 0xff6030, 0.55);
        fillCircle(cr, 5 * k, -54, 1, kNose, 0.9);
        beastEye(cr, 19.5 * k, -33, 4.2, 0xffc020, -0.5 * k, 0.16, 0.8);
    }
}

// The only world-1 painter that reads a: 1 a body segment, 2 the tail with
// its rattle, anything else the head.
void rattlesnake(cairo_t* cr, int a, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    if (a == 1)
        snakeSegment(cr);
    else if (a == 2)
        snakeTail(cr);
    else
        snakeHead(cr);
    cairo_restore(cr);
}

}  // namespace

}  // namespace gfx::desert

// ---- vulture ---------------------------------------------------------------------------------

namespace gfx::desert {

void feather(cairo_t* cr, Pt root, Pt tip, double w, unsigned c, Rng& rng, unsigned tipColour) {
    const Pt d = tip - root;
    const double L = std::max(length(d), 1e-6);
    const Pt u = (1 / L) * d, n{-u.y, u.x};
    auto at = [&](double a, double b) { return root + a * u + b * n; };
    cairo_new_path(cr);
    const Pt s0 = at(0, -0.35 * w), a1 = at(0.3 * L, -w), a2 = at(0.85 * L, -0.85 * w);
    const Pt b1 = at(0.85 * L, 0.9 * w), b2 = at(0.3 * L, 0.95 * w), e = at(0, 0.35 * w);
    cairo_move_to(cr, s0.x, s0.y);
    cairo_curve_to(cr, a1.x, a1.y, a2.x, a2.y, tip.x, tip.y);
    cairo_curve_to(cr, b1.x, b1.y, b2.x, b2.y, e.x, e.y);
    cairo_close_path(cr);
    const Pt g0 = root + w * n, g1 = root - w * n + 0.3 * d;
    if (u.x - u.y < 0)
        linearSource(cr, g0.x, g0.y, g1.x, g1.y, {{0, dark(c, 0.35), 1}, {0.5, c, 1}, {1, light(c, 0.25), 1}});
    else
        linearSource(cr, g0.x, g0.y, g1.x, g1.y, {{0, light(c, 0.25), 1}, {0.5, c, 1}, {1, dark(c, 0.35), 1}});
    cairo_fill_preserve(cr);
    cairo_path_t* vane = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    if (tipColour != 0) {
        linearSource(cr, root.x, root.y, tip.x, tip.y, {{0, tipColour, 0}, {0.7, tipColour, 0}, {1, tipColour, 0.7}});
        cairo_paint(cr);
    }
    for (int i = 1; i <= 8; ++i) {
        const double s = (0.1 * i + 0.1) * L;
        for (int q : {1, -1}) {
            const double b = q * w * (0.8 + 0.30000000000000004 * rng.unit());
            const Pt from = root + s * u, to = root + (s + 0.08 * L) * u + b * n;
            pk::line(cr, from.x, from.y, to.x, to.y, 0.35, q > 0 ? dark(c, 0.4) : light(c, 0.3), 0.55);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, vane);
    cairo_path_destroy(vane);
    strokeWith(cr, dark(c, 0.7), 0.85, 0.5);
    const Pt shaftEnd = root + (0.95 * L) * u;
    pk::line(cr, root.x, root.y, shaftEnd.x, shaftEnd.y, std::max(0.12 * w, 0.4), light(c, 0.55), 0.85);
}

namespace {

constexpr unsigned kVultureBrown = 0x5a3e2c;
constexpr unsigned kVultureDark = 0x2e2420;
constexpr unsigned kVultureTip = 0x3ad8c8;

void vulture(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(1404);
    for (int j = -4; j <= 4; ++j) {
        const double a = kPi / 2 + 0.12 * j;
        feather(cr, {2.0 * j, 52}, {2 * j + 58 * std::cos(a), 52 + 58 * std::sin(a)}, 6.2,
                j % 2 == 0 ? kVultureBrown : 0x30251f, rng, kVultureTip);
    }
    for (int s : {1, -1}) {
        for (int F = 0; F <= 6; ++F) {
            const double g = F / 6.0, p = 1.15 * g - 0.38, K = 40 - 18 * std::fabs(g - 0.3);
            const Pt root{s * (92 + 10 * g), 26 * g - 26};
            feather(cr, root, root + Pt{s * K * std::cos(p), K * std::sin(p)}, 5.2,
                    F % 2 == 0 ? mix(kVultureDark, kVultureBrown, 0.3) : kVultureDark, rng, kVultureTip);
        }
        for (int c = 0; c <= 10; ++c) {
            const double e = c / 10.0;
            feather(cr, {s * (96 - 72 * e), 2 * e - 18}, {s * (102 - 76 * e), 26 - 4 * e + 12 * std::sin(kPi * e)}, 6.6,
                    c % 2 == 0 ? kVultureDark : mix(kVultureDark, kVultureBrown, 0.4), rng, c % 3 == 0 ? kVultureTip : 0);
        }
        const Outline panel{{18.0 * s, -38}, {52.0 * s, -44}, {86.0 * s, -42}, {110.0 * s, -34},
                            {104.0 * s, -18}, {80.0 * s, -6}, {48.0 * s, 0}, {22.0 * s, 4}};
        shadedOutline(cr, panel, kVultureBrown, {}, 0.8, 0.3);
        struct Row {
            int n;
            double M, B;
            unsigned colour;
            double width;
            unsigned tip;
        };
        for (Row row : {Row{9, 80, -32, light(0x8a5232, 0.15), 4.4, 0}, Row{7, 70, -22, 0x8a5232, 4, 0},
                        Row{5, 60, -12, kVultureBrown, 3.6, kVultureTip}})
            for (int i = 0; i < row.n; ++i) {
                const double t = (i + 0.5) / row.n, x = 24 + row.M * t, y = row.B + 4 * t - 4 * std::sin(kPi * t);
                feather(cr, {s * x, y - 4}, {s * (x + 5), y + 12}, row.width, row.colour, rng, row.tip);
            }
        cairo_new_path(cr);
        cairo_move_to(cr, 20 * s, -38);
        cairo_curve_to(cr, 50 * s, -46, 84 * s, -44, 106 * s, -34);
        strokeWith(cr, 0xe8d8b8, 0.6, 3.2);
        cairo_move_to(cr, 24 * s, -36);
        cairo_curve_to(cr, 52 * s, -43, 82 * s, -41, 102 * s, -33);
        goldStroke(cr, 0.9);
        for (double x : {40.0, 60.0, 80.0}) pk::filigree(cr, x * s, -36, (x + 8) * s, -28, 0.4 * s, kGold);
        ringedGem(cr, 104 * s, -32, 4.5, 1.26, 3.6, kVultureTip);
    }
    shadedOutline(
        cr, mir({0, -56, 20, -52, 30, -30, 30, 10, 24, 44, 12, 62, 0, 66}), kVultureBrown,
        [&] {
            for (int i = 0; i <= 10; ++i)
                for (int j = -3; j <= 3; ++j) {
                    const double x = 9 * j + 4.5 * (i % 2);
                    feather(cr, {x, 10.0 * i - 49}, {1.1 * x, 10.0 * i - 35}, 4.6, i % 3 == 0 ? 0x6a4630 : kVultureBrown, rng, 0);
                }
        },
        0.9, 0.55);
    furShape(cr, mir({0, -78, 14, -74, 26, -62, 28, -48, 18, -40, 0, -38}), 0xeee2cc, rng, 3.4, 260, from(0, -64), 6, 0.9);
    shadedOutline(cr, taper({{0, -62}, {0, -74}, {0, -82}}, {8, 6.5, 7.5}, 0.7, 0.7), 0xc06a5a, {}, 0.7, 0.5);
    ellipse(cr, 0, -92, 11, 13);
    shaded(
        cr, 0xd27a66, {-11, -105, 11, -79},
        [&] {
            for (int i = 0; i < 26; ++i) {
                const double x = -10 + 20 * rng.unit();
                const double y = -104 + 24 * rng.unit();
                const double h = 2 + 2 * rng.unit();
                cairo_new_path(cr);
                cairo_move_to(cr, x - h, y);
                cairo_curve_to(cr, x - 0.3 * h, y - 1.2, x + 0.3 * h, y + 1.2, x + h, y);
                strokeWith(cr, 0x7a3428, 0.45, 0.45);
            }
            fur(cr, rng, {-6, -92, 6, -80}, 40, backward(0.1), 0x5a3a30, 2.5, 0.5, 0.6);
            blot(cr, -3, -96, 5, 6, 0xf8c0a0, 0.4);
        },
        0.7, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -5.5, -100);
    cairo_curve_to(cr, -6, -108, -4, -116, 0, -121);
    cairo_curve_to(cr, 4, -116, 6, -108, 5.5, -100);
    cairo_close_path(cr);
    shaded(cr, 0xe8dcc0, {-6, -121, 6, -100}, [&] { blot(cr, 0, -119, 4, 5, 0x3a2a20, 0.9); }, 0.6, 0.3);
    ellipse(cr, 0, -101, 1.6, 1);
    fillWith(cr, kNose, 0.8);
    ellipse(cr, 0, -76, 8.5, 3.2);
    goldStroke(cr, 1.3);
    ringedGem(cr, 0, -73, 3, 0.84, 2.4, kRedGem);
    for (int k : {1, -1}) beastEye(cr, 8 * k, -94, 3.2, 0xffa020, -0.8 * k, 0, 0.8);
    cairo_restore(cr);
}

}  // namespace

}  // namespace gfx::desert

// ---- spikes and limb segments (scorpion, thorny devil) ------------------------------------------

namespace gfx::desert {

namespace {

constexpr unsigned kChitin = 0x7a3018;
constexpr unsigned kAmber = 0xd08038;

// A shaded spike standing on (x, y), its lit flank toward the upper left.
void cone(cairo_t* cr, double x, double y, double r, double dx, double dy, double len, unsigned c) {
    const double l = std::max(std::hypot(dx, dy), 1e-6);
    const Pt u{dx / l, dy / l}, A{x - r * u.y, y + r * u.x}, B{x + r * u.y, y - r * u.x}, T = Pt{x, y} + len * u;
    polygon(cr, {A + Pt{1.2, 1.6}, T + Pt{1.4, 1.8}, B + Pt{1.2, 1.6}});
    fillWith(cr, 0x000000, 0.25);
    fillCircle(cr, x, y, r, dark(c, 0.3), 1);
    polygon(cr, {A, T, B});
    if (u.y - u.x < 0)
        linearSource(cr, A.x, A.y, B.x, B.y, {{0, light(c, 0.55), 1}, {0.5, c, 1}, {1, dark(c, 0.45), 1}});
    else
        linearSource(cr, A.x, A.y, B.x, B.y, {{0, dark(c, 0.45), 1}, {0.5, c, 1}, {1, light(c, 0.55), 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(c, 0.7), 0.8, std::max(0.12 * r, 0.25));
}

// One armoured limb segment from a to b.
void legSeg(cairo_t* cr, Pt a, Pt b, double wa, double wb, unsigned c) {
    const Outline o = taper({a, b}, {wa, wb}, 0.4, 0.4);
    smoothPath(cr, o);
    armor(cr, c, bbox(o), 0.8);
    const Pt s0 = a + 0.15 * (b - a) - Pt{0, 0.3 * wa}, s1 = a + 0.8 * (b - a) - Pt{0, 0.3 * wb};
    pk::line(cr, s0.x, s0.y, s1.x, s1.y, 0.6, light(c, 0.55), 0.5);
}

// ---- thorny devil ---------------------------------------------------------------------------------

constexpr unsigned kDevilSand = 0xd29a4a;
constexpr unsigned kDevilPale = 0xe8cc94;
constexpr unsigned kDevilRed = 0x9a4426;

void thornydevil(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    const Outline tail = taper({{0, 56}, {4, 76}, {14, 94}, {24, 106}}, {15, 10, 6, 2}, 0.3, 0.8);
    const Box tailBox = bbox(tail);
    shadedOutline(
        cr, tail, kDevilSand,
        [&] {
            for (int i = 0; i < 6; ++i) blot(cr, 2 + 4 * i, 62 + 8 * i, 7, 3, i % 2 == 0 ? kDevilPale : kDevilRed, 0.7, 0.4);
            scaleRows(cr, tailBox, 4.0, kDevilSand, 0.5);
        },
        0.8, 0.5);
    for (int j = 0; j <= 6; ++j) {
        const double t = j / 7.0;
        for (int s : {1, -1}) cone(cr, s * (11 - 8 * t) + 20 * t * t, 60 + 40 * t, 1.8, s, -0.3, 5 - 2 * t, kDevilSand);
    }
    for (int s : {1, -1}) {
        for (const Outline& leg : {taper({{34.0 * s, -34}, {58.0 * s, -42}, {66.0 * s, -62}}, {9, 7, 5}, 0.7, 0.7),
                                   taper({{34.0 * s, 44}, {62.0 * s, 54}, {70.0 * s, 78}}, {11, 8, 5}, 0.7, 0.7)}) {
            const Box box = bbox(leg);
            shadedOutline(
                cr, leg, kDevilSand,
                [&] {
                    scaleRows(cr, box, 3.6, kDevilSand, 0.6);
                    blot(cr, (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2, 6, 6, kDevilRed, 0.6);
                },
                0.8, 0.5);
        }
        for (int k = -2; k <= 2; ++k) {
            claw(cr, 66 * s, -64, 0.2 * s + 0.35 * k, -1, 7, 1, 0x5a3a24);
            claw(cr, 70 * s, 81, 0.3 * s + 0.35 * k, 1, 7, 1, 0x5a3a24);
        }
        cone(cr, 52 * s, -44, 2.2, 0.3 * s, -1, 6, kDevilPale);
        cone(cr, 56 * s, 50, 2.4, 0.3 * s, -1, 6, kDevilPale);
    }
    const Outline body = mir({0, -60, 26, -55, 44, -36, 51, -4, 49, 30, 36, 56, 0, 66});
    const Box B = bbox(body);
    const double w = B.x1 - B.x0, h = B.y1 - B.y0;
    shadedOutline(
        cr, body, kDevilSand,
        [&] {
            blot(cr, (B.x0 + B.x1) / 2, (B.y0 + B.y1) / 2, 0.12 * w, 0.6 * h, kDevilRed, 0.7);
            Rng blotches(77);
            for (int J = 0; J < 10; ++J) {
                const double x = 6 + 34 * blotches.unit();
                const double y = B.y0 + h * blotches.unit();
                const unsigned c = J % 2 == 0 ? kDevilPale : kDevilRed;
                for (int s : {1, -1}) {
                    const double u3 = blotches.unit();
                    const double u4 = blotches.unit();
                    blot(cr, s * x, y, 5 + 4 * u4, 4 + 3 * u3, c, 0.6);
                }
            }
            scaleRows(cr, B, 4.6, kDevilSand, 0.45);
        },
        1, 0.5);
    Rng spikes(311);
    thornySpikes(cr, spikes);
    for (double y : {-36.0, -16.0, 4.0, 24.0, 44.0}) ringedGem(cr, 0, y, 3.25, 0.91, 2.6, kCyanGem);
    for (int s : {1, -1})
        for (Pt k : {Pt{44.0 * s, -20}, Pt{40.0 * s, 40}}) {
            pk::glowDot(cr, k.x, k.y, 20, 0xffb040, 0.3);
            ellipse(cr, k.x, k.y, 13, 12);
            const Box kb{k.x - 13, k.y - 12, k.x + 13, k.y + 12};
            shaded(cr, kDevilRed, kb, [&] { scaleRows(cr, kb, 3.4, kDevilRed, 0.6); }, 0.8, 0.5);
            for (int g = 0; g < 7; ++g) {
                const double a = 2 * kPi * g / 7;
                cone(cr, k.x + 11 * std::cos(a), k.y + 10 * std::sin(a), 2, std::cos(a), std::sin(a) - 0.5, 7, kDevilPale);
            }
            circle(cr, k.x, k.y, 9);
            goldStroke(cr, 1);
        }
    const unsigned neck = mix(kDevilSand, kDevilRed, 0.3);
    ellipse(cr, 0, -58, 14, 10);
    const Box nb{-14, -68, 14, -48};
    shaded(cr, neck, nb, [&] { scaleRows(cr, nb, 3.4, neck, 0.6); }, 0.8, 0.5);
    for (int s : {1, -1}) cone(cr, 7 * s, -60, 3, 0.4 * s, -1, 10, kDevilPale);
    const Outline head = mir({0, -100, 8, -98, 18, -88, 24, -74, 20, -62, 0, -58});
    const Box hb = bbox(head);
    shadedOutline(
        cr, head, kDevilSand,
        [&] {
            blot(cr, 0, -82, 5, 16, kDevilRed, 0.7);
            scaleRows(cr, hb, 3.4, kDevilSand, 0.5);
        },
        0.9, 0.5);
    for (int s : {1, -1}) {
        cone(cr, 16 * s, -84, 3.6, 0.7 * s, -1, 15, kDevilPale);
        beastEye(cr, 16 * s, -77, 3.6, 0x60f0c0, -0.4 * s, 0.2, 0.8);
        cone(cr, 20 * s, -68, 2.2, s, -0.2, 7, kDevilPale);
    }
    for (double y : {-94.0, -85.0, -76.0}) cone(cr, 0, y, 1.8, 0, -1, 5, kDevilPale);
    cairo_restore(cr);
}

}  // namespace

void thornySpikes(cairo_t* cr, Rng& rng) {
    for (int y = -52; y <= 58; y += 10) {
        const int q = y / 10, m = q % 2;  // both truncate toward zero
        const int x0 = 4 + 5 * m;
        const double R = 50 * std::sqrt(std::max(0.0, 1 - (y / 66.0) * (y / 66.0))) - 6;
        for (int x = x0; x < 48; x += 10) {
            if (x > R) continue;
            const double extra = x < 12 ? 3 : 0;
            for (int s : {1, -1}) {
                const double px = s * x;
                // The ground under the flank knobs stays bare.
                if (std::hypot(px - 44 * s, y + 20) < 16 || std::hypot(px - 40 * s, y - 40) < 16) continue;
                const double u = rng.unit();
                cone(cr, px, y, 2.6, 0.35 * s, -1, 6 + 3 * u + extra, (x + y) % 3 == 0 ? kDevilSand : kDevilPale);
            }
        }
    }
}

}  // namespace gfx::desert

// ---- camel ------------------------------------------------------------------------------------------

namespace gfx::desert {

namespace {

constexpr unsigned kCamel = 0xcf9f62;
constexpr unsigned kCamelMark = 0x9a6a3c;

void hump(cairo_t* cr, Rng& rng, double cy, double R) {
    blot(cr, 9, cy + 10, R + 4, R, dark(kCamel, 0.65), 0.6);
    cairo_save(cr);
    ellipse(cr, 0, cy, R, 0.92 * R);
    radialSource(cr, -0.35 * R, cy - 0.4 * R, 2, 0, cy, R, {{0, light(kCamel, 0.55), 1}, {0.5, kCamel, 1}, {1, dark(kCamel, 0.5), 1}});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Short near-black hairs, not tan ones.
    fur(cr, rng, {-R, cy - R, R, cy + R}, 160, from(0, cy), 0x000007, 0.9, 0.6, 0.5);
    blot(cr, 0, cy, 0.5 * R, 0.45 * R, kCamelMark, 0.4);
    cairo_restore(cr);
    circle(cr, 0, cy, 10.5);
    pk::metal(cr, 0xb08a50, -11, cy - 11, 11, cy + 11, 1);
    for (int i = 0; i < 8; ++i) stud(cr, 9 * std::cos(i * kPi / 4), cy + 9 * std::sin(i * kPi / 4), 1);
    pk::line(cr, -7, cy, 7, cy, 1.4, 0x4a3420, 0.9);
    pk::glowDot(cr, 0, cy, 9, 0x60c8ff, 0.35);
    circle(cr, 0, cy, 2.5);
    goldStroke(cr, 0.7);
    pk::gem(cr, 0, cy, 2, 0x60c8ff);
}

void camel(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(1606);
    furShape(cr, taper({{0, 86}, {4, 104}, {6, 122}}, {6, 4, 3}, 0.3, 0.6), kCamel, rng, 1, 30, backward(0.05), 4, 0.6);
    furShape(cr, taper({{5, 118}, {7, 134}}, {5, 6}, 0.3, 1), 0x3a2a1c, rng, 2.4, 40, backward(0.05), 4, 0.6);
    furShape(cr, mir({0, -54, 22, -52, 35, -36, 39, -6, 39, 42, 33, 72, 20, 88, 0, 92}), kCamel, rng, 2, 420,
             backward(0.035), 7, 0.9, [&] { blot(cr, 0, 20, 12, 60, dark(kCamel, 0.25), 0.35); }, 1.0);
    const Outline blanket = mir({0, 6, 30, 4, 40, 12, 40, 24, 30, 30, 0, 28});
    shadedOutline(
        cr, blanket, 0xa82a2a,
        [&] {
            for (int i = 0; i < 9; ++i) {
                const double x = -36 + 9 * i;
                polygon(cr, {{x, 12}, {x + 4, 17}, {x, 22}, {x - 4, 17}});
                fillWith(cr, kCyanGem, 0.8);
            }
        },
        0.8, 0.4);
    smoothPath(cr, blanket);
    goldStroke(cr, 1.2);
    for (int k : {1, -1})
        for (int j = 0; j < 3; ++j) {
            pk::line(cr, 40 * k, 10 + 7 * j, 46 * k, 13 + 7 * j, 0.8, kGold, 1);
            ellipse(cr, 47 * k, 14 + 7 * j, 2.2, 3, 0.6 * k);
            fillWith(cr, j == 1 ? kCyanGem : kRedGem, 1);
        }
    hump(cr, rng, -20, 32);
    hump(cr, rng, 50, 29);
    furShape(cr, taper({{0, -50}, {-8, -82}, {-2, -114}, {0, -134}}, {13, 10.5, 9.5, 9}, 0.7, 0.7), kCamel, rng, 1.8, 180,
             backward(0.06), 6, 0.8, [&] {
                 for (int i = 0; i < 6; ++i) blot(cr, (i % 2) - 3, -60 - 13 * i, 4, 6, kCamelMark, 0.45);
             });
    for (int k : {1, -1}) {
        ellipse(cr, 12 * k, -134, 3.2, 6.5, 0.55 * k);
        shaded(cr, kCamel, {12.0 * k - 5, -141, 12.0 * k + 5, -127}, {}, 0.6, 0.5);
        blot(cr, 12 * k, -134, 1.4, 3.6, dark(kCamel, 0.4), 0.6, 0.55 * k);
    }
    furShape(cr, mir({0, -176, 6, -175, 8.5, -170, 9.5, -160, 12, -150, 13, -142, 11, -135, 0, -132}), kCamel, rng, 1, 170,
             backward(0.06), 4, 0.6, [&] {
                 blot(cr, 0, -150, 7, 13, light(kCamel, 0.25), 0.55);
                 blot(cr, 0, -170, 6.5, 5, 0xe8c890, 0.75);
                 blot(cr, 0, -140, 9, 5, kCamelMark, 0.4);
             });
    for (int k : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 1.5 * k, -173.5);
        cairo_curve_to(cr, 3.5 * k, -173, 4.8 * k, -171, 5 * k, -168.5);
        strokeWith(cr, kNose, 0.85, 1.1);
    }
    for (int k : {1, -1}) {
        ellipse(cr, 12.2 * k, -153, 2.2, 4, -0.35 * k);
        fillWith(cr, 0x2a1a10, 1);
        pk::glowDot(cr, 12.6 * k, -155, 2.2, 0x60f0e0, 0.6);
        pk::line(cr, 10.5 * k, -157.5, 13.2 * k, -158.5, 0.7, dark(kCamel, 0.5), 0.8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -9.5, -160);
    cairo_curve_to(cr, -4, -162.5, 4, -162.5, 9.5, -160);
    goldStroke(cr, 0.9);
    circle(cr, 0, -161.5, 2.5);
    goldStroke(cr, 0.7);
    pk::gem(cr, 0, -161.5, 2, kCyanGem);
    cairo_restore(cr);
}

// ---- meerkat ---------------------------------------------------------------------------------------------

constexpr unsigned kMeerkat = 0xc8a070;
constexpr unsigned kMeerkatDark = 0x3a2a1e;

void meerkat(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(1707);
    furShape(cr, taper({{0, 42}, {6, 62}, {14, 78}, {10, 92}}, {7, 5, 3.5, 2}, 0.4, 0.8), kMeerkat, rng, 1, 70, from(0, 30),
             4, 0.6, [&] { blot(cr, 10, 90, 6, 7, kMeerkatDark, 0.95); });
    for (int k : {1, -1}) {
        const Outline hind = taper({{18.0 * k, 28}, {28.0 * k, 38}, {32.0 * k, 50}}, {8, 6, 4.5}, 0.7, 0.7);
        const Outline front = taper({{14.0 * k, -28}, {22.0 * k, -38}, {24.0 * k, -50}}, {6, 4.5, 3.6}, 0.7, 0.7);
        furShape(cr, hind, kMeerkat, rng, 1.2, 50, from(16 * k, 22), 4, 0.6);
        furShape(cr, front, kMeerkat, rng, 1, 40, from(12 * k, -22), 3.5, 0.55);
        for (int j = -1; j <= 1; ++j) {
            claw(cr, 24 * k + 1.8 * j, -53, 0.3 * j, -1, 4.5, 0.6);
            claw(cr, 32 * k + 1.8 * j, 53, 0.3 * j, 1, 3.5, 0.6);
        }
    }
    furShape(cr, mir({0, -42, 16, -38, 25, -20, 27, 6, 24, 30, 13, 44, 0, 48}), kMeerkat, rng, 1.8, 420, backward(0.05), 6,
             0.75, [&] {
                 for (int j = 0; j < 7; ++j) {
                     const double m = 6.5 * j - 2;
                     cairo_new_path(cr);
                     cairo_move_to(cr, -26, m + 4);
                     cairo_curve_to(cr, -10, m - 2, 10, m - 2, 26, m + 4);
                     strokeWith(cr, kMeerkatDark, 0.45, 2.4);
                 }
                 blot(cr, -10, -16, 8, 14, light(kMeerkat, 0.3), 0.35);
             });
    cairo_new_path(cr);
    cairo_move_to(cr, -25, -16);
    cairo_curve_to(cr, -10, -24, 10, -24, 25, -16);
    goldStroke(cr, 1.3);
    circle(cr, 0, -20, 7.5);
    pk::metal(cr, kGold, -7, -27, 7, -13, 0.8);
    pk::gem(cr, 0, -20, 4.4, kCyanGem);
    for (int j = 0; j < 6; ++j) stud(cr, 6.2 * std::cos(j * kPi / 3), -20 + 6.2 * std::sin(j * kPi / 3), 0.9);
    for (int k : {1, -1}) {
        ellipse(cr, 18 * k, -54, 4, 5.5, 0.4 * k);
        shaded(cr, kMeerkatDark, {18.0 * k - 4, -60, 18.0 * k + 4, -48}, {}, 0.5, 0.5);
    }
    furShape(cr, mir({0, -87, 5, -85, 10, -78, 16, -68, 20, -56, 16, -46, 0, -42}), light(kMeerkat, 0.1), rng, 1.2, 220,
             from(0, -90), 4, 0.55, [&] {
                 blot(cr, 0, -56, 7, 8, dark(kMeerkat, 0.3), 0.6);
                 for (int k : {1, -1}) blot(cr, 10.5 * k, -66, 6.5, 8.5, kMeerkatDark, 0.95, -0.35 * k);
             });
    ellipse(cr, 0, -85.5, 3, 2.3);
    fillWith(cr, kNose, 1);
    for (int k : {1, -1}) beastEye(cr, 10.5 * k, -66, 3.6, 0xffc030, -0.5 * k, 0, 0.8);
    cairo_restore(cr);
}

}  // namespace

}  // namespace gfx::desert

namespace gfx {

void paintCamelLeg(cairo_t* cr, int, int) {
    using namespace desert;
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(1616);
    furShape(cr, taper({{0, 2}, {0, -16}, {0, -30}}, {9, 6.5, 5}, 0.4, 0.5), kCamel, rng, 1, 50, from(0, 2), 3, 0.6);
    blot(cr, 0, -16, 4.6, 3.6, pk::dark(kCamel, 0.3), 0.55);
    ellipse(cr, 0, -34, 7.5, 5.8);
    shaded(cr, 0x5a4030, {-8, -40, 8, -28}, {}, 0.6, 0.5);
    pk::line(cr, 0, -39.5, 0, -33, 0.8, kNose, 0.8);
    cairo_restore(cr);
}

}  // namespace gfx

// ---- scorpion ----------------------------------------------------------------------------------------------

namespace gfx::desert {

namespace {

unsigned amberMix(double t) { return mix(kChitin, kAmber, t); }

// The scorpion's grit: the granule recipe with its own count and size.
void grit(cairo_t* cr, Rng& rng, Box box, int count, double size) { granules(cr, rng, box, count, size, kAmber); }

void scorpion(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(2010);
    struct Leg {
        Pt hip, knee1, knee2, foot;
    };
    static const Leg kLegs[4] = {{{31, 0}, {66, 26}, {78, 54}, {82, 70}},
                                 {{35, -14}, {76, 0}, {94, 26}, {100, 42}},
                                 {{35, -28}, {74, -34}, {94, -16}, {102, 0}},
                                 {{30, -42}, {62, -56}, {80, -48}, {90, -36}}};
    for (int s : {1, -1})
        for (const Leg& L : kLegs) {
            auto m = [s](Pt p) { return Pt{s * p.x, p.y}; };
            const Pt hip = m(L.hip), k1 = m(L.knee1), k2 = m(L.knee2), foot = m(L.foot);
            // The distal segment first, so the proximal ones lie on top.
            legSeg(cr, k2, foot, 2.6, 1.2, amberMix(0.45));
            legSeg(cr, k1, k2, 4.4, 3.2, amberMix(0.25));
            legSeg(cr, hip, k1, 6.4, 5.2, kChitin);
            for (double t : {0.2, 0.4, 0.6, 0.8}) {
                const Pt P = k1 + t * (k2 - k1);
                pk::line(cr, P.x, P.y, P.x + 2.5 * s, P.y + 3, 0.4, light(kAmber, 0.3), 0.7);
            }
            circle(cr, k1.x, k1.y, 4.8);
            goldStroke(cr, 0.8);
            circle(cr, k2.x, k2.y, 3.4);
            goldStroke(cr, 0.8);
            const Pt d = foot - k2;
            claw(cr, foot.x, foot.y, d.x, d.y, 4, 0.8, 0x2a1410);
            pk::glowDot(cr, foot.x, foot.y, 3.6, 0xffb040, 0.6);
        }
    double y0 = 56;
    const double bottoms[5] = {68, 80, 92, 104, 114};
    for (int i = 0; i < 5; ++i) {
        const double y1 = bottoms[i], w = 19 - 1.5 * i, yb = y1 + 3;
        cairo_new_path(cr);
        cairo_move_to(cr, -w, y0);
        cairo_curve_to(cr, -1.15 * w, y0 + 0.6 * (yb - y0), -0.8 * w, yb, 0, yb + 1);
        cairo_curve_to(cr, 0.8 * w, yb, 1.15 * w, y0 + 0.6 * (yb - y0), w, y0);
        cairo_curve_to(cr, 0.5 * w, y0 - 2, -0.5 * w, y0 - 2, -w, y0);
        cairo_close_path(cr);
        cairo_path_t* seg = cairo_copy_path(cr);
        armor(cr, i % 2 == 0 ? amberMix(0.2) : kChitin, {-w, y0 - 2, w, yb}, 1);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, seg);
        cairo_clip(cr);
        for (int s : {1, -1})
            for (int j = 0; j < 3; ++j)
                for (double k : {0.45 * w, 0.75 * w}) fillCircle(cr, s * k, y0 + 3 + 3.5 * j, 0.9, light(kAmber, 0.3), 0.8);
        cairo_restore(cr);
        cairo_path_destroy(seg);
        pk::energyLine(cr, 0, y0 + 2, 0, yb - 2, kCyanGem, 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, -w, y0);
        cairo_curve_to(cr, -0.5 * w, y0 - 2, 0.5 * w, y0 - 2, w, y0);
        goldStroke(cr, 0.8);
        y0 = y1;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -5, 128);
    cairo_curve_to(cr, -6, 140, 2, 150, 12, 156);
    cairo_curve_to(cr, 6, 146, 5, 136, 5, 128);
    cairo_close_path(cr);
    armor(cr, 0x3a1a14, {-6, 128, 12, 156}, 0.8);
    pk::glowDot(cr, 12, 156, 6, kCyanGem, 0.9);
    pk::glowDot(cr, 0, 124, 28, 0xffb040, 0.45);
    ellipse(cr, 0, 124, 16, 14);
    shaded(
        cr, 0xb04020, {-16, 110, 16, 138},
        [&] {
            blot(cr, 0, 128, 10, 8, 0xffa040, 0.6);
            for (Pt x : {Pt{-12, -10}, Pt{-6, -5}, Pt{0, 0}, Pt{6, 5}, Pt{12, 10}}) pk::line(cr, x.x, 112, x.y, 136, 0.6, 0x5a1a10, 0.5);
        },
        0.9, 0.5);
    const double plateWidths[7] = {42, 48, 51, 52, 49, 42, 31};
    for (int p = 6; p >= 0; --p) {
        const double y = 50 - 10 * (6 - p), w = plateWidths[p];
        cairo_new_path(cr);
        cairo_move_to(cr, -w, y + 4.55);
        cairo_curve_to(cr, -0.6 * w, y - 1.95, 0.6 * w, y - 1.95, w, y + 4.55);
        cairo_curve_to(cr, 1.02 * w, y + 9.75, 0.8 * w, y + 13, 0.6 * w, y + 13);
        cairo_curve_to(cr, 0.3 * w, y + 10.4, -0.3 * w, y + 10.4, -0.6 * w, y + 13);
        cairo_curve_to(cr, -0.8 * w, y + 13, -1.02 * w, y + 9.75, -w, y + 4.55);
        cairo_close_path(cr);
        armor(cr, p % 2 == 0 ? amberMix(0.15) : kChitin, {-w, y - 2.6, w, y + 13}, 1);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, -w, y - 3, 2 * w, 13);
        cairo_clip(cr);
        blot(cr, -0.95 * w, y + 6, 0.25 * w, 8, dark(kChitin, 0.3), 0.6);
        blot(cr, 0.95 * w, y + 6, 0.25 * w, 8, dark(kChitin, 0.3), 0.8);
        grit(cr, rng, {-0.85 * w, y + 2, 0.85 * w, y + 9}, 18, 0.8);
        cairo_restore(cr);
        for (int s : {1, -1}) {
            pk::line(cr, 0.22 * w * s, y + 2, 0.26 * w * s, y + 9, 1, kAmber, 0.7);
            pk::line(cr, 0.55 * w * s, y + 3, 0.58 * w * s, y + 9, 0.7, kAmber, 0.5);
            pk::energyLine(cr, 0.3 * w * s, y + 6, 0.5 * w * s, y + 6.5, kCyanGem, 0.35);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, -0.9 * w, y + 1);
        cairo_curve_to(cr, -0.5 * w, y - 1.5, 0.5 * w, y - 1.5, 0.9 * w, y + 1);
        goldStroke(cr, p == 3 ? 1.2 : 0.7);
        pk::energyLine(cr, 0, y + 1, 0, y + 10, kCyanGem, 0.9);
        if (p % 2 == 0) ringedGem(cr, 0, y + 5, 3.5, 0.98, 2.8, p == 2 ? kRedGem : kCyanGem);
    }
    for (int s : {1, -1}) {
        legSeg(cr, {44.0 * s, -96}, {70.0 * s, -80}, 9.5, 8.5, kChitin);
        legSeg(cr, {22.0 * s, -68}, {44.0 * s, -96}, 9, 10, amberMix(0.2));
        for (Pt j : {Pt{44.0 * s, -96}, Pt{70.0 * s, -80}}) {
            circle(cr, j.x, j.y, 7.2);
            goldStroke(cr, 1.2);
            stud(cr, j.x, j.y, 2.2);
        }
        const double t = 0.35 * s - kPi / 2, X = 90 * s;
        ellipse(cr, X, -62, 21, 15, t);
        cairo_path_t* hand = cairo_copy_path(cr);
        armor(cr, amberMix(0.3), {X - 22, -78, X + 22, -46}, 1.1);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, hand);
        cairo_clip(cr);
        grit(cr, rng, {X - 20, -74, X + 20, -48}, 26, 1);
        for (int k = -1; k <= 1; ++k)
            pk::line(cr, X - 16 * std::cos(t) - 6 * k * std::sin(t), -62 - 16 * std::sin(t) + 6 * k * std::cos(t),
                     X + 14 * std::cos(t) - 6 * k * std::sin(t), -62 + 14 * std::sin(t) + 6 * k * std::cos(t), 0.9, kAmber, 0.55);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, hand);
        goldStroke(cr, 0.8);
        cairo_path_destroy(hand);
        ringedGem(cr, 82 * s, -56, 4, 1.12, 3.2, kCyanGem);
        struct Finger {
            double d, c, tipY;
            unsigned colour;
        };
        for (Finger f : {Finger{1.0 * s, 22.0 * s, -124, amberMix(0.25)}, Finger{-1.0 * s, -22.0 * s, -118, amberMix(0.4)}}) {
            const double E = X + 4 * f.d - 3 * s;
            cairo_new_path(cr);
            cairo_move_to(cr, X + f.d, -74);
            cairo_curve_to(cr, X + f.c, -92, X + 14 * f.d, -116, E, f.tipY);
            cairo_curve_to(cr, X + 5 * f.d, -110, X + f.c - 14 * f.d, -88, X - 7 * f.d, -72);
            cairo_close_path(cr);
            cairo_path_t* finger = cairo_copy_path(cr);
            const double lo = std::min(E, X + 9 * f.d), hi = std::max(E, X + 9 * f.d);
            armor(cr, f.colour, {lo - 18, f.tipY, hi + 18, -70}, 1);
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_append_path(cr, finger);
            cairo_clip(cr);
            blot(cr, E, f.tipY + 6, 7, 9, 0x2a1008, 0.85);
            granules(cr, rng, {lo - 10, f.tipY, hi + 10, -74});
            cairo_restore(cr);
            const Pt base{X - f.d, -74}, tipPt{E, f.tipY};
            for (int g = 1; g <= 4; ++g) {
                const Pt P = base + (g / 5.0) * (tipPt - base);
                polygon(cr, {P, P + Pt{-4 * f.d, -1.5}, P + Pt{0, -3}});
                fillWith(cr, 0xf0e0c0, 0.9);
            }
            cairo_new_path(cr);
            cairo_append_path(cr, finger);
            goldStroke(cr, 0.7);
            cairo_path_destroy(finger);
        }
    }
    const Outline head = mir({0, -86, 20, -86, 32, -78, 38, -58, 40, -30, 36, -10, 0, -5});
    smoothPath(cr, head);
    cairo_path_t* headPath = cairo_copy_path(cr);
    armor(cr, amberMix(0.2), {-40, -86, 40, -5}, 1.2);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, headPath);
    cairo_clip(cr);
    grit(cr, rng, {-38, -84, 38, -8}, 90, 0.9);
    pk::line(cr, 0, -84, 0, -58, 1.4, dark(kChitin, 0.3), 0.7);
    pk::line(cr, 0, -24, 0, -8, 1.4, dark(kChitin, 0.3), 0.7);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 10 * s, -14);
        cairo_curve_to(cr, 22 * s, -30, 26 * s, -56, 18 * s, -78);
        strokeWith(cr, dark(kChitin, 0.3), 0.6, 1.2);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, headPath);
    goldStroke(cr, 1.3);
    cairo_path_destroy(headPath);
    for (int s : {1, -1}) {
        pk::filigree(cr, 8 * s, -22, 28 * s, -30, 0.3 * s, kGold);
        pk::filigree(cr, 28 * s, -30, 34 * s, -58, -0.25 * s, kGold);
    }
    pk::glowDot(cr, 0, -40, 26, kCyanGem, 0.35);
    circle(cr, 0, -40, 14);
    goldStroke(cr, 2.4);
    for (int g = 0; g < 8; ++g) stud(cr, 17.5 * std::cos(g * kPi / 4), -40 + 17.5 * std::sin(g * kPi / 4), 1.4);
    for (int g = 0; g < 4; ++g) {
        const double t = kPi / 4 + g * kPi / 2;
        pk::energyLine(cr, 20 * std::cos(t), -40 + 20 * std::sin(t), 28 * std::cos(t), -40 + 28 * std::sin(t), kCyanGem, 0.8);
    }
    for (int k = -3; k <= 3; ++k) cone(cr, 6.5 * k, 1.4 * std::abs(k) - 80, 2.2, 0.15 * k, -1, 8 - std::abs(k), kGold);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, -77);
    cairo_curve_to(cr, -10, -82, 10, -82, 22, -77);
    goldStroke(cr, 1.2);
    for (int k = -1; k <= 1; ++k) {
        const double x = 13 * k, y = -76 + 0.8 * std::abs(k);
        if (k == 0)
            ringedGem(cr, x, y, 4, 1.12, 3.2, kRedGem);
        else
            ringedGem(cr, x, y, 3, 0.84, 2.4, kCyanGem);
    }
    for (int s : {1, -1}) {
        for (int j = 0; j < 3; ++j) beastEye(cr, (27 + 3 * j) * s, -74 + 4 * j, 2, 0xffb040, 0, 0, 1);
        smoothPath(cr, taper({{6.0 * s, -84}, {7.0 * s, -94}, {3.0 * s, -101}}, {4.4, 3.8, 1.2}, 0.3, 0.6));
        // Given reversed on the left; armor puts it right.
        armor(cr, 0x3a1a14, {2.0 * s, -101, 11.0 * s, -82}, 0.7);
    }
    cairo_restore(cr);
}

}  // namespace

}  // namespace gfx::desert

namespace gfx {

void paintScorpTail(cairo_t* cr, int part, int) {
    using namespace desert;
    cairo_save(cr);
    cairo_new_path(cr);
    // Seed 0 becomes 9 in the generator; only the segment draws.
    Rng rng(static_cast<std::uint32_t>(part) + 2011u);
    if (part == 0) {
        ellipse(cr, 0, 0, 15, 11);
        armor(cr, amberMix(0.2), {-15, -11, 15, 11}, 1);
        pk::line(cr, -10, -9, -10, 9, 1, kAmber, 0.6);
        pk::energyLine(cr, -12, 0, 12, 0, kCyanGem, 0.7);
        granules(cr, rng, {-12, -8, 12, 8});
    } else {
        pk::glowDot(cr, -2, 0, 20, 0xffb040, 0.45);
        ellipse(cr, -4, 0, 13, 11);
        shaded(cr, 0xb04020, {-17, -11, 9, 11}, [&] { blot(cr, -2, 2, 8, 6, 0xffa040, 0.6); }, 0.9, 0.5);
        cairo_new_path(cr);
        cairo_move_to(cr, 6, -5);
        cairo_curve_to(cr, 14, -6, 20, -3, 26, 4);
        cairo_curve_to(cr, 17, 2, 12, 4, 6, 5);
        cairo_close_path(cr);
        armor(cr, 0x3a1a14, {6, -6, 26, 5}, 0.8);
        pk::glowDot(cr, 26, 4, 5, kCyanGem, 0.9);
    }
    cairo_restore(cr);
}

void paintRigBoneW1(cairo_t* cr, int bone, int beast) { desert::fennecBone(cr, bone, beast); }

SpritePainter beastPainterW1(int slot) {
    static constexpr SpritePainter kSlots[10] = {
        desert::fennec, desert::armadillo, desert::rattlesnake, desert::vulture,         desert::thornydevil,
        desert::camel,  desert::meerkat,   hyenaPortrait,       buffaloPortrait,         desert::scorpion};
    return kSlots[std::clamp(slot, 0, 9)];
}

}  // namespace gfx
