// The beasts of the Coral Coast: hedgehog, toad, crab, seahorse, pelican,
// sea turtle, pufferfish, starfish, lobster and kraken, jewelled sea
// creatures painted with the sea kit. Every painter ignores its two ints and
// takes its randomness from literal seeds, so each picture is the same on
// every call; the order of the random draws is part of the picture.
#include "art/beasts/beasts_w0_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "art/beasts/beasts.h"
#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"

namespace gfx::sea {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr unsigned kGold = 0xe8c060;

using pk::dark;
using pk::light;
using pk::mix;

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }
double length(Pt a) { return std::hypot(a.x, a.y); }

// A closed sub-path: the unit circle scaled to rx, ry, turned by t and
// centred on (cx, cy).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double t = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// A disc as the whole current path.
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

void fillWith(cairo_t* cr, unsigned c, double alpha) {
    pk::src(cr, c, alpha);
    cairo_fill(cr);
}
void strokeWith(cairo_t* cr, unsigned c, double alpha, double width) {
    pk::src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

struct Stop {
    double at;
    unsigned c;
    double alpha;
};
// Sets a radial gradient from (x0, y0, r0) to (x1, y1, r1) as the source.
void radialSource(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                  std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    for (const Stop& s : stops) pk::stop(p, s.at, s.c, s.alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}
void linearSource(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) pk::stop(p, s.at, s.c, s.alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The bump shading at an alpha: light from the upper left, a soft rim.
void bumpFill(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    disc(cr, x, y, r);
    radialSource(cr, x - 0.35 * r, y - 0.4 * r, 0, x, y, r,
                 {{0, light(c, 0.6), alpha}, {0.45, c, alpha}, {0.85, dark(c, 0.35), alpha}, {1, dark(c, 0.6), 0.6 * alpha}});
    cairo_fill(cr);
}

// Appends a copy of a path moved by (dx, dy) in user units.
void appendMoved(cairo_t* cr, const cairo_path_t* path, double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_restore(cr);
}
void strokeMoved(cairo_t* cr, const cairo_path_t* path, double dx, double dy, unsigned c, double alpha, double width) {
    cairo_new_path(cr);
    appendMoved(cr, path, dx, dy);
    strokeWith(cr, c, alpha, width);
}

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
    cairo_arc_negative(cr, p[L].x, p[L].y, r1, a, a - kPi);
    for (int j = L; j >= 0; --j) {
        const Pt q = p[j] - r(j) * normalAt(p, j);
        cairo_line_to(cr, q.x, q.y);
    }
    const Pt d0 = p[1] - p[0];
    const double dl = std::max(length(d0), 1e-6);
    const double a0 = std::atan2(d0.x / dl, -d0.y / dl);
    cairo_arc_negative(cr, p[0].x, p[0].y, r0, a0 + kPi, a0);
    cairo_close_path(cr);
}

// The feather steps with floors under the outline, barb and shaft widths
// (the coverts raise them).
struct Floors {
    double outline = 0, barb = 0, shaft = 0;
};
void featherWith(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c1, unsigned c2,
                 double t, Floors floors) {
    const Pt P0{x0, y0}, P1{x1, y1}, d = P1 - P0;
    const Pt n = (w / std::max(length(d), 1e-6)) * Pt{-d.y, d.x};
    cairo_new_path(cr);
    cairo_move_to(cr, P0.x, P0.y);
    const Pt a = P0 + 0.2 * d + n, b = P0 + 0.8 * d + 1.05 * n;
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, P1.x, P1.y);
    const Pt c = P0 + 0.8 * d - 1.05 * n, e = P0 + 0.2 * d - n;
    cairo_curve_to(cr, c.x, c.y, e.x, e.y, P0.x, P0.y);
    cairo_close_path(cr);
    const Pt g0 = P0 - n, g1 = P1 + 0.3 * n;
    linearSource(cr, g0.x, g0.y, g1.x, g1.y, {{0, light(c1, 0.15), 1}, {t, c1, 1}, {1, c2, 1}});
    cairo_fill_preserve(cr);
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

}  // namespace

// ---- generator ------------------------------------------------------------------

std::uint32_t Rng::next() {
    countKitDraw();
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}
double Rng::unit() { return (next() & 0xFFFFFFu) / 16777215.0; }
double Rng::range(double lo, double hi) { return unit() * (hi - lo) + lo; }

// ---- curves and strokes -----------------------------------------------------

void addBez(Curve& curve, Pt c1, Pt c2, Pt p3, int n) {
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
    for (int j = 0; j + 1 < n; ++j) {
        const Pt p0 = pts[std::max(j - 1, 0)], p1 = pts[j], p2 = pts[j + 1], p3 = pts[std::min(j + 2, n - 1)];
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            out.push_back(0.5 * (2 * p1 + t * (p2 - p0) + (t * t) * (2 * p0 - 5 * p1 + 4 * p2 - p3) +
                                 (t * t * t) * ((-1) * p0 + 3 * p1 - 3 * p2 + p3)));
        }
    }
    out.push_back(pts.back());
    return out;
}

Pt normalAt(const Curve& pts, int i) {
    const int n = static_cast<int>(pts.size());
    const Pt d = pts[std::min(i + 1, n - 1)] - pts[std::max(i - 1, 0)];
    const double L = std::max(length(d), 1e-6);
    return {-d.y / L, d.x / L};
}

void symPath(cairo_t* cr, const Curve& half) {
    cairo_move_to(cr, half[0].x, half[0].y);
    for (std::size_t i = 1; i < half.size(); ++i) cairo_line_to(cr, half[i].x, half[i].y);
    for (std::size_t i = half.size(); i-- > 0;) cairo_line_to(cr, -half[i].x, half[i].y);
    cairo_close_path(cr);
}

void tube(cairo_t* cr, const Curve& p, double r0, double r1, unsigned c0, unsigned c1, double lineWidth) {
    const int n = static_cast<int>(p.size());
    if (n < 2) return;
    const int L = n - 1;
    const unsigned mid = mix(c0, c1, 0.5);
    tubeOutline(cr, p, r0, r1);
    pk::src(cr, dark(mid, 0.45), 1);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass)
        for (int M = 0; M < L; ++M) {
            const double t = static_cast<double>(M) / L, r = r0 + (r1 - r0) * t;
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
        tubeOutline(cr, p, r0, r1);
        strokeWith(cr, dark(mid, 0.8), 0.9, lineWidth);
    }
}

void finFan(cairo_t* cr, const Curve& base, const Curve& rim, unsigned colour, double alpha) {
    const int n = static_cast<int>(base.size()), m = static_cast<int>(rim.size());
    cairo_new_path(cr);
    cairo_move_to(cr, base[0].x, base[0].y);
    for (const Pt& q : rim) cairo_line_to(cr, q.x, q.y);
    for (int i = n - 1; i >= 0; --i) cairo_line_to(cr, base[i].x, base[i].y);
    cairo_close_path(cr);
    linearSource(cr, base[0].x, base[0].y, rim[m / 2].x, rim[m / 2].y,
                 {{0, dark(colour, 0.2), alpha}, {0.6, colour, 0.75 * alpha}, {1, light(colour, 0.5), 0.55 * alpha}});
    cairo_fill_preserve(cr);
    strokeWith(cr, light(colour, 0.6), 0.7, 0.7);
    for (int i = 0; i < m; ++i) {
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
        const double f1 = rng.range(0.6, 0.8);
        const double f2 = rng.range(0.3, 0.7);
        coralTwig(cr, ex, ey, angle - f2, len * f1, depth, colour, rng);
        const double f3 = rng.range(0.6, 0.8);
        const double f4 = rng.range(0.3, 0.7);
        x = ex;
        y = ey;
        len *= f3;
        angle += f4;
    }
}

void scaleSkin(cairo_t* cr, double x0, double y0, double x1, double y1, double size, unsigned colour, Rng& rng) {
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
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, dark(kGold, 0.6), 0.95, 1.7 * w);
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
                  {0.4, 0xf2ecf6, 1},
                  {0.8, mix(0xf2ecf6, 0xd8a8c8, 0.5), 1},
                  {1, mix(0xf2ecf6, 0x6a8aa8, 0.6), 1}});
    cairo_fill(cr);
    fillDisc(cr, x - 0.35 * r, y - 0.38 * r, 0.25 * r, 0xffffff, 0.95);
}

void mount(cairo_t* cr, double x, double y, double r, unsigned colour) {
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
    const double h = 0.35 * r;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    cairo_arc(cr, 0, h, r, -0.83 * kPi, -0.17 * kPi);
    cairo_close_path(cr);
    dropShadow(cr, 1.2, 0.35);
    skin(cr, colour, 0, -0.2 * r, 0.7 * r, 0.6 * r, 0.6);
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
    skin(cr, mix(0xe8d0a0, 0xb0b8b0, 0.4), x, y, r, r, 0.5);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.3;
        pk::line(cr, x + 0.4 * r * std::cos(a), y + 0.4 * r * std::sin(a), x + 0.95 * r * std::cos(a),
                 y + 0.95 * r * std::sin(a), 0.1 * r, 0x6a6458, 0.6);
    }
    cairo_new_path(cr);
    ellipse(cr, x, y, 0.38 * r, 0.22 * r, 0.5);
    fillWith(cr, 0x201820, 1);
}

void beastEye(cairo_t* cr, double x, double y, double r, unsigned colour, int pupilKind, double glowAlpha) {
    pk::glowDot(cr, x, y, 2.4 * r, colour, glowAlpha);
    fillDisc(cr, x, y, r, 0x120c10, 1);
    const double H = 0.86 * r;
    disc(cr, x, y, H);
    radialSource(cr, x, y + 0.2 * H, 0, x, y, H, {{0, light(colour, 0.7), 1}, {0.45, colour, 1}, {1, dark(colour, 0.65), 1}});
    cairo_fill(cr);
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


// ---- hedgehog -------------------------------------------------------------------

std::vector<Spine> hedgehogSpines(Rng& rng, int* candidates) {
    const Pt C{0, -68};
    std::vector<Spine> spines;
    int offered = 0;
    double rho = 10;
    for (int ring = 0; ring < 35; ++ring, rho += 3.8) {
        const int n = static_cast<int>(1.1 * rho) + 6;
        offered += n;
        for (int i = 0; i < n; ++i) {
            const double jitter = rng.unit();
            double angle = (static_cast<double>(i) / (n - 1) - 0.5) * 2 * 1.45 + kPi / 2 + (0.06 * jitter - 0.03);
            const Pt p = C + rho * Pt{std::cos(angle), std::sin(angle)};
            if (std::sqrt((p.x / 56) * (p.x / 56) + ((p.y - 8) / 60) * ((p.y - 8) / 60)) > 1) continue;
            const double lengthDraw = rng.unit();
            const double len = p.y < -40 ? 13 + 5 * lengthDraw : 18 + 6 * lengthDraw;
            const double k = rng.unit();
            const double d = 0.5 * std::min(1.0, length(p - Pt{-18, -4}) / 80);
            const double turn = rng.unit();
            angle += 0.16 * turn - 0.08;
            const int kind = k < 0.07 ? 1 : (k < 0.1 ? 2 : 0);
            const double tone = rng.unit();
            spines.push_back({p.x, p.y, angle, len, kind, dark(mix(0x3a2416, 0x7a5236, 0.6 * tone), d)});
        }
    }
    // Farthest from the head first, so the spines at its crown lie on top.
    std::stable_sort(spines.begin(), spines.end(), [&](const Spine& a, const Spine& b) {
        return length(Pt{a.x, a.y} - C) > length(Pt{b.x, b.y} - C);
    });
    if (candidates) *candidates = offered;
    return spines;
}

namespace {

void drawSpine(cairo_t* cr, const Spine& s) {
    const Pt p{s.x, s.y}, u{std::cos(s.angle), std::sin(s.angle)}, v{-u.y, u.x};
    const double L = s.length;
    pk::line(cr, p.x + 1, p.y + 1.4, p.x + L * u.x + 1, p.y + L * u.y + 1.4, 1.6, 0x000000, 0.28);
    struct Band {
        double t0, w0, t1, w1;
        unsigned c;
    };
    const unsigned tip = s.kind == 1 ? 0xff6f5e : (s.kind == 2 ? 0x60e8ff : 0xf0e0c0);
    const Band bands[4] = {{0, 1.15, 0.3, 0.943, s.colour},
                           {0.28, 0.966, 0.58, 0.667, mix(0xf0e0c0, s.colour, 0.15)},
                           {0.56, 0.69, 0.86, 0.23, s.colour},
                           {0.84, 0.253, 1.0, 0.02, tip}};
    for (const Band& b : bands) {
        const Pt a0 = p + (b.t0 * L) * u, a1 = p + (b.t1 * L) * u;
        cairo_new_path(cr);
        cairo_move_to(cr, a0.x + b.w0 * v.x, a0.y + b.w0 * v.y);
        cairo_line_to(cr, a1.x + b.w1 * v.x, a1.y + b.w1 * v.y);
        cairo_line_to(cr, a1.x - b.w1 * v.x, a1.y - b.w1 * v.y);
        cairo_line_to(cr, a0.x - b.w0 * v.x, a0.y - b.w0 * v.y);
        cairo_close_path(cr);
        fillWith(cr, b.c, 1);
    }
    const Pt h0 = p - 0.4 * v, h1 = p + (0.8 * L) * u - 0.3 * v;
    pk::line(cr, h0.x, h0.y, h1.x, h1.y, 0.3, 0xffffff, 0.3);
    if (s.kind == 2) pk::glowDot(cr, p.x + L * u.x, p.y + L * u.y, 2.4, 0x60e8ff, 0.65);
}

void paintHedgehog(cairo_t* cr, int, int) {
    constexpr unsigned kFur = 0xc49a6c;
    cairo_save(cr);
    cairo_new_path(cr);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 30 * s, -50, 8, 6.5, 0.4 * s);
        dropShadow(cr, 2, 0.4);
        skin(cr, 0x8a5a48, 30 * s, -50, 8, 6.5, 0.8);
        for (int i = 0; i < 4; ++i) {
            // The claws keep to the unturned paw.
            const double a = (0.25 + 0.32 * i) * s - kPi / 2;
            const double x = 30 * s + 6.5 * std::cos(a), y = -50 + 5.5 * std::sin(a);
            pk::line(cr, x, y, x + 3.5 * std::cos(a), y + 3.5 * std::sin(a), 1.2, 0xf2ecf6, 0.9);
        }
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -14, 44, 30);
    skin(cr, dark(kFur, 0.1), 0, -14, 44, 30, 0);
    Rng rng(101);
    for (int i = 0; i < 120; ++i) {
        const double a = kPi + kPi * rng.unit();
        const double f = 0.85 + 0.15 * rng.unit();
        const unsigned c = rng.unit() < 0.5 ? light(kFur, 0.3) : dark(kFur, 0.3);
        const double x = 44 * f * std::cos(a), y = 30 * f * std::sin(a) - 14;
        pk::line(cr, x, y, x + 4 * std::cos(a), y + 3 * std::sin(a), 0.8, c, 0.7);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 28 * s, -52, 7, 6.5);
        skin(cr, 0xd89a8a, 28 * s, -52, 7, 6.5, 0.8);
        cairo_new_path(cr);
        ellipse(cr, 28 * s, -52, 3.8, 3.4);
        fillWith(cr, 0x7a3a3a, 0.6);
    }
    auto face = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -31, -28);
        cairo_curve_to(cr, -35, -58, -14, -84, 0, -94);
        cairo_curve_to(cr, 14, -84, 35, -58, 31, -28);
        cairo_close_path(cr);
    };
    face();
    dropShadow(cr, 3, 0.4);
    skin(cr, kFur, 0, -62, 32, 34, 1.0);
    cairo_save(cr);
    face();
    cairo_clip(cr);
    for (int i = 0; i < 300; ++i) {
        const double y0 = -92 + 62 * rng.unit();
        const double e = (96 + y0) / 46;
        const double h = 33 * std::min(e, 1.0);
        const double x0 = -h + 2 * h * rng.unit();
        const double g = 0.4 * x0 / 33;
        const double L = (3.5 + 3 * rng.unit()) / std::sqrt(g * g + 1);
        const bool pale = rng.unit() < 0.5;
        const double amount = rng.unit();
        const unsigned c = pale ? light(kFur, 0.15 + 0.3 * amount) : dark(kFur, 0.15 + 0.25 * amount);
        const double j = 1.2 * rng.unit() - 0.6;
        pk::line(cr, x0, y0, x0 + g * L + j, y0 + L, 0.7, c, 0.6);
    }
    pk::glowDot(cr, 12.5, -65, 10, 0x3a2418, 0.55);
    pk::glowDot(cr, -12.5, -65, 10, 0x3a2418, 0.55);
    pk::glowDot(cr, 0, -88, 13, 0x4a2a20, 0.6);
    cairo_restore(cr);

    cairo_new_path(cr);
    ellipse(cr, 0, -93, 6, 4.8);
    skin(cr, 0x1c1214, 0, -93, 6, 4.8, 0.6);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 2.3 * s, -92.5, 1.2, 0.95);
        fillWith(cr, 0x000000, 1);
    }
    fillDisc(cr, -2, -95.3, 1.4, 0xffffff, 0.85);
    for (int s : {1, -1})
        for (int j = 0; j < 3; ++j) {
            cairo_new_path(cr);
            cairo_move_to(cr, 5 * s, -86 + 2.5 * j);
            cairo_curve_to(cr, 14 * s, -90 + 3 * j, 20 * s, -92 + 6 * j, 27 * s, -94 + 8 * j);
            strokeWith(cr, 0xf2ecf6, 0.55, 0.5);
        }
    for (int s : {1, -1}) beastEye(cr, 12.5 * s, -66, 5, 0x60e8ff, 0, 0.6);

    cairo_new_path(cr);
    ellipse(cr, 0, 8, 60, 64);
    dropShadow(cr, 6, 0.5);
    skin(cr, 0x3a2418, 0, 8, 60, 64, 0);
    for (const Spine& sp : hedgehogSpines(rng, nullptr)) drawSpine(cr, sp);

    scallop(cr, -26, 36, 8.5, -0.3, 0xf0a890);
    scallop(cr, 28, 58, 7, 0.4, 0xe8d0a0);
    scallop(cr, 12, -4, 6, 0.1, 0xf6c0b0);
    for (Pt p : {Pt{-12, 20}, Pt{20, 28}, Pt{-34, 0}, Pt{2, 50}, Pt{-18, 64}, Pt{36, 4}}) pearl(cr, p.x, p.y, 2.6);
    pk::filigree(cr, -3, -74, -12, -80, -0.4, kGold);
    pk::filigree(cr, 3, -74, 12, -80, 0.4, kGold);
    pk::gem(cr, 0, -74, 3.6, 0xff6f5e);
    for (int s : {1, -1}) {
        pk::glowDot(cr, 46 * s, 12, 20, 0xff6f5e, 0.35);
        mount(cr, 46 * s, 12, 12, 0x5a2a20);
    }
    cairo_restore(cr);
}

}  // namespace

// ---- toad -----------------------------------------------------------------------

namespace {

constexpr unsigned kToad = 0x4e8a5a;
constexpr unsigned kToadLimb = 0x457e52;

}  // namespace

std::vector<Wart> toadWarts(Rng& rng) {
    std::vector<Wart> warts;
    for (int i = 0; i < 140; ++i) {
        const double x = 148 * rng.unit() - 74;
        const double y = 158 * rng.unit() - 74;
        // Off the saddle and its mounts, on the back, clear of the eyes.
        if (std::hypot(x - 40, y - 18) < 26 || std::hypot(x + 40, y - 18) < 26 || std::hypot(x, y - 48) < 26) continue;
        if ((x / 44) * (x / 44) + ((y - 28) / 30) * ((y - 28) / 30) < 1) continue;
        if ((x / 72) * (x / 72) + ((y - 6) / 82) * ((y - 6) / 82) > 0.9) continue;
        if (std::hypot(std::fabs(x) - 36, y + 62) < 17) continue;
        const double size = 1.6 + 2.8 * rng.unit();
        const bool red = rng.unit() < 0.18;
        warts.push_back({x, y, size, red, red && size > 3});
    }
    return warts;
}

namespace {

// One webbed hand or foot; side mirrors every x.
void toadHand(cairo_t* cr, int side, Pt base, std::initializer_list<Pt> toes, unsigned colour, double size) {
    auto m = [side](Pt p) { return Pt{side * p.x, p.y}; };
    const Pt b = m(base);
    cairo_new_path(cr);
    cairo_move_to(cr, b.x, b.y);
    for (Pt t : toes) {
        const Pt q = b + 0.72 * (m(t) - b);
        cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
    pk::src(cr, mix(colour, 0xe8d0a0, 0.3), 0.75);
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(colour, 0.6), 0.6, 0.6);
    for (Pt t0 : toes) {
        const Pt t = m(t0);
        tube(cr, {b, {(b.x + t.x) / 2, (b.y + t.y) / 2 - 1}, t}, size, 0.75 * size, colour, light(colour, 0.1), 0.6);
        bump(cr, t.x, t.y, 1.25 * size, 0xe8d0a0);
    }
}

void paintToad(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (int s : {1, -1}) {
        tube(cr, spline({{52.0 * s, 48}, {80.0 * s, 30}, {96.0 * s, 40}}, 8), 15, 11, kToadLimb, light(kToadLimb, 0.08), 0.9);
        tube(cr, spline({{96.0 * s, 40}, {100.0 * s, 66}, {94.0 * s, 86}}, 8), 10, 7, kToadLimb, dark(kToadLimb, 0.05), 0.9);
        toadHand(cr, s, {94, 86}, {{78, 106}, {90, 112}, {104, 110}, {114, 98}}, kToadLimb, 2.6);
    }
    for (int s : {1, -1}) {
        tube(cr, spline({{56.0 * s, -30}, {80.0 * s, -40}, {88.0 * s, -62}}, 8), 10, 7, kToadLimb, light(kToadLimb, 0.1), 0.9);
        toadHand(cr, s, {88, -64}, {{74, -82}, {86, -88}, {100, -84}, {106, -70}}, kToadLimb, 2.3);
    }

    Curve body{{0, -90}};
    addBez(body, {30, -92}, {48, -84}, {54, -72}, 12);
    addBez(body, {62, -58}, {58, -44}, {66, -30}, 12);
    addBez(body, {82, -6}, {86, 30}, {72, 58}, 12);
    addBez(body, {60, 80}, {30, 90}, {0, 90}, 12);
    cairo_new_path(cr);
    symPath(cr, body);
    dropShadow(cr, 6, 0.45);
    skin(cr, kToad, 0, 0, 80, 92, 1.3);
    cairo_save(cr);
    symPath(cr, body);
    cairo_clip(cr);
    Rng rng(202);
    for (int i = 0; i < 26; ++i) {
        const double x = 140 * rng.unit() - 70;
        const double y = 150 * rng.unit() - 70;
        const double angle = kPi * rng.unit();
        const double ry = 4 + 5 * rng.unit();
        const double rx = 6 + 8 * rng.unit();
        cairo_new_path(cr);
        ellipse(cr, x, y, rx, ry, angle);
        fillWith(cr, dark(kToad, 0.45), 0.35);
    }
    for (int i = 0; i < 14; ++i) {
        const double angle = kPi * rng.unit();
        const double ry = 3 + 3 * rng.unit();
        const double rx = 5 + 5 * rng.unit();
        const double y = 130 * rng.unit() - 60;
        const double x = 120 * rng.unit() - 60;
        cairo_new_path(cr);
        ellipse(cr, x, y, rx, ry, angle);
        fillWith(cr, 0xe8d0a0, 0.18);
    }
    pk::line(cr, 0, -70, 0, 86, 4, light(0xe8d0a0, 0.2), 0.3);
    cairo_restore(cr);

    cairo_new_path(cr);
    cairo_move_to(cr, -52, -74);
    cairo_curve_to(cr, -30, -86, 30, -86, 52, -74);
    strokeWith(cr, dark(kToad, 0.7), 0.85, 1.6);
    cairo_move_to(cr, -50, -76);
    cairo_curve_to(cr, -30, -88, 30, -88, 50, -76);
    strokeWith(cr, 0xe8d0a0, 0.5, 0.8);

    for (const Wart& w : toadWarts(rng)) {
        bump(cr, w.x, w.y, w.size, w.red ? mix(0xff6f5e, kToad, 0.25) : light(kToad, 0.15));
        if (w.glow) pk::glowDot(cr, w.x, w.y, 1.6 * w.size, 0xff6f5e, 0.25);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 42 * s, -36, 9, 17, -0.35 * s);
        skin(cr, mix(kToad, 0xe8d0a0, 0.3), 42 * s, -36, 9, 17, 0.9);
        for (int i = 0; i < 8; ++i) {
            const double y = -46 + 20 * rng.unit();
            const double x = 42 * s - 4 + 8 * rng.unit();
            fillDisc(cr, x, y, 0.9, dark(kToad, 0.5), 0.7);
        }
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 36 * s, -61, 15, 14);
        dropShadow(cr, 2.5, 0.4);
        skin(cr, light(kToad, 0.1), 36 * s, -61, 15, 14, 1.0);
        beastEye(cr, 36 * s, -63, 10.5, 0xf0b030, 1, 0.45);
        cairo_new_path(cr);
        cairo_arc(cr, 36 * s, -63, 11.5, 1.1 * kPi, 1.9 * kPi);
        strokeWith(cr, dark(kToad, 0.3), 0.9, 2.2);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 8 * s, -84, 1.8, 1.2);
        fillWith(cr, 0x101010, 0.9);
    }
    pk::filigree(cr, -4, -66, -22, -72, -0.35, kGold);
    pk::filigree(cr, 4, -66, 22, -72, 0.35, kGold);
    pk::gem(cr, 0, -66, 5, 0xff6f5e);
    for (int s : {1, -1}) {
        tube(cr, {{44.0 * s, 6}, {64.0 * s, 0}, {80.0 * s, -4}}, 3.2, 3.2, 0x6a4028, 0x6a4028, 0.7);
        tube(cr, {{18.0 * s, 66}, {36.0 * s, 74}, {52.0 * s, 76}}, 3.2, 3.2, 0x6a4028, 0x6a4028, 0.7);
        cairo_new_path(cr);
        cairo_rectangle(cr, 66 * s - 3.5, -6.5, 7, 9);
        goldStroke(cr, 1.4);
    }
    auto saddle = [&] {
        cairo_new_path(cr);
        for (Pt c : {Pt{40, 18}, Pt{-40, 18}, Pt{0, 50}}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, c.x, c.y, 23, 0, 2 * kPi);
            cairo_close_path(cr);
        }
        ellipse(cr, 0, 28, 42, 26);
    };
    saddle();
    dropShadow(cr, 4, 0.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The wide gold rim lies under the cloth, so only its outer half shows.
    pk::src(cr, dark(kGold, 0.5), 1);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    pk::src(cr, kGold, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    skin(cr, 0x8a2440, 0, 28, 60, 44, 0);
    cairo_save(cr);
    saddle();
    cairo_clip(cr);
    for (int g = -10; g <= 62; g += 9) {
        cairo_new_path(cr);
        cairo_move_to(cr, -70, g);
        for (int j = 0; j < 14; ++j) cairo_line_to(cr, 10 * j - 65, j % 2 == 0 ? g + 4.5 : g);
        strokeWith(cr, light(0x8a2440, 0.35), 0.25, 0.7);
    }
    cairo_restore(cr);
    for (int s : {1, -1}) {
        pk::filigree(cr, 6 * s, 26, 22 * s, 34, 0.4 * s, kGold);
        pk::filigree(cr, 6 * s, 22, 20 * s, 6, -0.4 * s, kGold);
    }
    pk::gem(cr, 0, 24, 5.5, 0x1fa8a0);
    for (Pt p : {Pt{40, 18}, Pt{-40, 18}, Pt{0, 48}}) mount(cr, p.x, p.y, 15, 0x3a3038);
    cairo_restore(cr);
}

}  // namespace

// ---- crab -------------------------------------------------------------------------

namespace {

constexpr unsigned kCrabLeg = 0xc84a34;
constexpr unsigned kCrab = 0xe0533a;

// Tubercles: bump shading at a reduced alpha.
void tubercle(cairo_t* cr, double x, double y, double q, unsigned c, double alpha) { bumpFill(cr, x, y, q, c, alpha); }

void paintCrab(cairo_t* cr, int, int) {
    struct Leg {
        Pt hip, knee, tip;
    };
    static constexpr Leg kLegs[4] = {{{44, -8}, {78, -20}, {104, -10}},
                                     {{50, 6}, {88, 2}, {112, 18}},
                                     {{50, 20}, {86, 28}, {106, 50}},
                                     {{44, 32}, {72, 50}, {86, 78}}};
    cairo_save(cr);
    cairo_new_path(cr);
    for (int s : {1, -1}) {
        auto m = [s](Pt p) { return Pt{s * p.x, p.y}; };
        for (const Leg& leg : kLegs) {
            const Pt hip = m(leg.hip), knee = m(leg.knee), tip = m(leg.tip);
            tube(cr, spline({hip, {(hip.x + knee.x) / 2, (hip.y + knee.y) / 2 - 3}, knee}, 6), 6.5, 5.5, kCrabLeg,
                 light(kCrabLeg, 0.1), 0.9);
            tube(cr, spline({knee, m({(leg.knee.x + leg.tip.x) / 2 + 2, (leg.knee.y + leg.tip.y) / 2 - 1}), tip}, 6), 5,
                 1.6, light(kCrabLeg, 0.05), mix(kCrabLeg, 0xe8d0a0, 0.5), 0.9);
            bump(cr, knee.x, knee.y, 5.2, dark(kCrabLeg, 0.1));
            for (int j = 1; j <= 3; ++j) {
                const Pt p = knee + (j / 4.0) * (tip - knee);
                pk::line(cr, p.x, p.y, p.x + 2.5 * s, p.y - 2.5, 0.5, 0xe8d0a0, 0.7);
            }
        }
    }
    for (int s : {1, -1}) {
        tube(cr, spline({{36.0 * s, -24}, {52.0 * s, -12}, {64.0 * s, -12}}, 8), 9, 10, kCrabLeg, kCrab, 0.9);
        tube(cr, spline({{64.0 * s, -12}, {72.0 * s, -18}, {74.0 * s, -28}}, 8), 11, 10, kCrab, light(kCrab, 0.08), 0.9);
        bump(cr, 64 * s, -12, 9, kCrab);
        for (int i = 0; i < 4; ++i) {
            const double a = (0.2 + 0.45 * i) * s - kPi / 2;
            const Pt b{64 * s + 8 * std::cos(a), -12 + 8 * std::sin(a)};
            cairo_new_path(cr);
            cairo_move_to(cr, b.x - 1.6, b.y);
            cairo_line_to(cr, b.x + 5 * std::cos(a), b.y + 5 * std::sin(a));
            cairo_line_to(cr, b.x + 1.6, b.y);
            cairo_close_path(cr);
            fillWith(cr, light(0xe8d0a0, 0.3), 1);
        }
    }
    for (int s : {1, -1}) {
        tube(cr, {{12.0 * s, -40}, {15.0 * s, -52}, {17.0 * s, -60}}, 3.2, 2.6, kCrabLeg, light(kCrabLeg, 0.2), 0.6);
        beastEye(cr, 17 * s, -62, 5.5, 0x60e8ff, 0, 0.7);
    }
    for (int s : {1, -1}) pk::antenna(cr, 5 * s, -44, 10 * s, -72, -3 * s, 0xe8d0a0, 0xff6f5e);

    Curve shell{{0, -46}};
    addBez(shell, {12, -48}, {22, -46}, {28, -42}, 6);
    for (Pt p : {Pt{36, -44}, Pt{40, -36}, Pt{48, -38}, Pt{50, -30}, Pt{58, -30}, Pt{58, -22}, Pt{66, -20}, Pt{62, -10}})
        shell.push_back(p);
    addBez(shell, {66, 12}, {52, 38}, {30, 48}, 12);
    addBez(shell, {18, 54}, {8, 54}, {0, 54}, 6);
    cairo_new_path(cr);
    symPath(cr, shell);
    dropShadow(cr, 6, 0.45);
    skin(cr, kCrab, 0, -2, 66, 52, 1.3);
    symPath(cr, shell);
    rim(cr, 7);
    cairo_new_path(cr);
    cairo_save(cr);
    symPath(cr, shell);
    cairo_clip(cr);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 16 * s, -30);
        cairo_curve_to(cr, 10 * s, -10, 10 * s, 10, 20 * s, 32);
        strokeWith(cr, dark(kCrab, 0.5), 0.45, 2.2);
        cairo_move_to(cr, 30 * s, -24);
        cairo_curve_to(cr, 42 * s, -10, 46 * s, 6, 40 * s, 22);
        strokeWith(cr, dark(kCrab, 0.45), 0.35, 1.6);
    }
    pk::line(cr, -11, 2, 11, 2, 2, dark(kCrab, 0.5), 0.45);
    Rng rng(303);
    for (int i = 0; i < 160; ++i) {
        const double x = 124 * rng.unit() - 62;
        const double y = 94 * rng.unit() - 44;
        const double q = 0.7 + 0.9 * rng.unit();
        tubercle(cr, x, y, q, light(kCrab, 0.25), 0.8);
    }
    for (int i = 0; i < 30; ++i) {
        const double r = 1.5 + 1.5 * rng.unit();
        const double y = 90 * rng.unit() - 40;
        const double x = 120 * rng.unit() - 60;
        pk::glowDot(cr, x, y, r, 0xf2ecf6, 0.25);
    }
    cairo_restore(cr);
    for (int s : {1, -1}) {
        pk::filigree(cr, 8 * s, -16, 26 * s, -30, 0.35 * s, kGold);
        pk::filigree(cr, 8 * s, 0, 30 * s, 6, -0.3 * s, kGold);
        pk::filigree(cr, 6 * s, 14, 22 * s, 30, 0.3 * s, kGold);
        pearl(cr, 8 * s, -40, 2.1);
        pearl(cr, 17 * s, -39.5, 2.1);
        pearl(cr, 26 * s, -39, 2.1);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -6, 9, 10);
    goldStroke(cr, 2);
    pk::gem(cr, 0, -6, 7, 0x1fa8a0);
    barnacle(cr, -36, 30, 5);
    barnacle(cr, -28, 38, 3.2);
    barnacle(cr, 42, 24, 4.2);
    barnacle(cr, 8, 42, 3.6);
    cairo_restore(cr);
}

}  // namespace

// ---- seahorse ---------------------------------------------------------------------

double seahorseHalfWidth(double u) {
    if (u < 0.1) return 12 + 40 * u;
    if (u < 0.3) return 16 + 30 * (u - 0.1);
    if (u < 0.5) return 22 - 55 * (u - 0.3);
    return std::max(1.6, 11 - 20 * (u - 0.5));
}

SeahorseLine seahorseLine() {
    SeahorseLine s;
    s.p = spline({{6, -52}, {10, -36}, {-2, -16}, {-12, 6}, {-8, 28}, {2, 48}, {6, 62}}, 8);
    // The tail curls into a spiral about (-8, 76).
    const Pt last = s.p.back(), C{-8, 76};
    const double a0 = std::atan2(last.y - C.y, last.x - C.x), R0 = length(last - C);
    for (int j = 1; j <= 40; ++j) {
        const double t = j / 40.0, a = a0 + 2 * kPi * 1.35 * t, r = (1 - 0.78 * t) * R0;
        s.p.push_back(C + r * Pt{std::cos(a), std::sin(a)});
    }
    s.len.push_back(0);
    for (std::size_t i = 1; i < s.p.size(); ++i) s.len.push_back(s.len.back() + length(s.p[i] - s.p[i - 1]));
    s.total = s.len.back();
    for (double l : s.len) s.halfWidth.push_back(seahorseHalfWidth(l / s.total));
    return s;
}

std::vector<int> seahorseRings(const SeahorseLine& s) {
    std::vector<int> rings;
    double threshold = 4;
    for (std::size_t i = 0; i < s.p.size(); ++i) {
        if (s.len[i] < threshold) continue;
        rings.push_back(static_cast<int>(i));
        // Crowding toward the tail.
        const double f = 1.4 * s.len[i] / s.total;
        threshold += f < 1 ? 6.5 - 3 * f : 3.5;
    }
    return rings;
}

std::vector<int> seahorseSpikes(const SeahorseLine& s) {
    std::vector<int> pairs;
    double threshold = 6;
    for (std::size_t i = 0; s.len[i] < 0.8 * s.total && i + 1 < s.p.size(); ++i) {
        if (s.len[i] < threshold) continue;
        threshold += 7;
        pairs.push_back(static_cast<int>(i));
    }
    return pairs;
}

namespace {

constexpr unsigned kHorse = 0xf08a3a;
constexpr unsigned kFin = 0x3ac8c0;

void paintSeahorse(cairo_t* cr, int, int) {
    const SeahorseLine s = seahorseLine();
    const Curve& P = s.p;
    const int N = static_cast<int>(P.size());
    std::vector<Pt> n(N), A(N), B(N);
    for (int i = 0; i < N; ++i) {
        n[i] = normalAt(P, i);
        A[i] = P[i] + s.halfWidth[i] * n[i];
        B[i] = P[i] - s.halfWidth[i] * n[i];
    }
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, A[0].x, A[0].y);
        for (int i = 1; i < N; ++i) cairo_line_to(cr, A[i].x, A[i].y);
        cairo_arc(cr, P[N - 1].x, P[N - 1].y, 1.6, 0, 2 * kPi);
        for (int i = N - 1; i >= 0; --i) cairo_line_to(cr, B[i].x, B[i].y);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_new_path(cr);

    Curve finBase;
    for (int M = 14; M <= 32; M += 3) finBase.push_back(P[M] - (0.8 * s.halfWidth[M]) * n[M]);
    finFan(cr, finBase,
           {{26, -14}, {32.788, -9.556}, {34.999, -5.111}, {40.124, -0.667}, {39.787, 3.778}, {41.787, 8.222},
            {38.124, 12.667}, {36.999, 17.111}, {30.788, 21.556}, {28, 26}},
           kFin, 0.75);

    outline();
    dropShadow(cr, 5, 0.45);
    fillWith(cr, dark(kHorse, 0.4), 1);

    cairo_save(cr);
    outline();
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i + 1 < N; ++i) {
            const double w = s.halfWidth[i];
            Pt o{-0.2 * w, -0.2 * w};
            if (pass == 1) o = {-0.42 * w, -0.42 * w};
            if (pass == 2) o = (0.62 * w) * n[i];
            cairo_new_path(cr);
            cairo_move_to(cr, P[i].x + o.x, P[i].y + o.y);
            cairo_line_to(cr, P[i + 1].x + o.x, P[i + 1].y + o.y);
            if (pass == 0) strokeWith(cr, kHorse, 1, 1.56 * w);
            if (pass == 1) strokeWith(cr, light(kHorse, 0.35), 0.6, 0.6 * w);
            if (pass == 2) strokeWith(cr, mix(kHorse, 0xe8d0a0, 0.6), 0.35, 0.56 * w);
        }
    for (int i : seahorseRings(s)) {
        const Pt c{2 * P[i].x - (A[i].x + B[i].x) / 2, P[i].y + 1.5};
        cairo_new_path(cr);
        cairo_move_to(cr, A[i].x, A[i].y);
        cairo_curve_to(cr, c.x, c.y, c.x, c.y, B[i].x, B[i].y);
        strokeWith(cr, dark(kHorse, 0.55), 0.55, 1.1);
        pk::line(cr, A[i].x, A[i].y - 1.2, B[i].x, B[i].y - 1.2, 0.7, light(kHorse, 0.5), 0.3);
    }
    Rng rng(404);
    for (int j = 0; j < 40; ++j) {
        const int k = static_cast<int>(2 + rng.unit() * (0.55 * N - 2));
        const double o = (1.4 * rng.unit() - 0.7) * s.halfWidth[k];
        const double r = 1.2 + rng.unit();
        const Pt c = P[k] + o * n[k];
        pk::glowDot(cr, c.x, c.y, r, 0xf2ecf6, 0.6);
    }
    cairo_restore(cr);

    outline();
    strokeWith(cr, dark(kHorse, 0.8), 0.9, 1.1);

    int pair = 0;
    for (int i : seahorseSpikes(s)) {
        for (int side : {-1, 1}) {
            const Pt b = side < 0 ? B[i] : A[i];
            const double len = side < 0 ? 5.5 : 3;
            const Pt tip = b + (side * len) * n[i];
            cairo_new_path(cr);
            cairo_move_to(cr, b.x - 2 * n[i].y, b.y + 2 * n[i].x);
            cairo_line_to(cr, tip.x, tip.y);
            cairo_line_to(cr, b.x + 2 * n[i].y, b.y - 2 * n[i].x);
            cairo_close_path(cr);
            pk::src(cr, light(kHorse, 0.25), 1);
            cairo_fill_preserve(cr);
            strokeWith(cr, dark(kHorse, 0.6), 0.8, 0.5);
            if (side < 0 && pair % 2 == 0) pearl(cr, tip.x, tip.y, 1.7);
        }
        ++pair;
    }

    finFan(cr, {{12, -46}, {14, -40}}, {{24, -54}, {28, -48}, {29, -42}, {27, -36}, {22, -32}}, kFin, 0.8);
    tube(cr, {{-2, -60}, {-26, -59}, {-50, -56}}, 6.5, 4.5, kHorse, light(kHorse, 0.1), 0.9);
    cairo_new_path(cr);
    ellipse(cr, -54, -56, 4.5, 6.5, 0.1);
    skin(cr, dark(kHorse, 0.1), -54, -56, 4.5, 6.5, 0.9);
    pk::line(cr, -56, -60, -56, -52, 1.2, 0x301010, 0.8);

    cairo_new_path(cr);
    cairo_move_to(cr, -8, -72);
    cairo_curve_to(cr, 4, -80, 22, -74, 20, -60);
    cairo_curve_to(cr, 20, -48, 6, -44, -6, -50);
    cairo_curve_to(cr, -14, -54, -14, -66, -8, -72);
    cairo_close_path(cr);
    dropShadow(cr, 3, 0.4);
    skin(cr, kHorse, 4, -60, 18, 16, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 8, -56, 9, -0.4 * kPi, kPi / 2);
    strokeWith(cr, dark(kHorse, 0.45), 0.6, 1.2);
    for (Pt c : {Pt{18, -68}, Pt{20, -58}, Pt{12, -76}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - 2, c.y);
        cairo_line_to(cr, c.x + 5, c.y - 3);
        cairo_line_to(cr, c.x, c.y + 2);
        cairo_close_path(cr);
        fillWith(cr, light(kHorse, 0.3), 1);
    }
    pk::filigree(cr, -6, -50, 10, -48, 0.3, kGold);
    pk::filigree(cr, -18, -62, -38, -60, -0.25, kGold);
    beastEye(cr, -2, -63, 6.5, 0x60e8ff, 0, 0.6);
    disc(cr, -2, -63, 7.6);
    goldStroke(cr, 1.2);
    tube(cr, {{2, -68}, {1, -74}, {0, -80}}, 6, 7.5, kHorse, light(kHorse, 0.2), 0.8);
    cairo_new_path(cr);
    ellipse(cr, 0, -78, 9, 3.5);
    goldStroke(cr, 1.8);
    pk::glowDot(cr, 0, -80, 16, 0x60e8ff, 0.45);
    cairo_restore(cr);
}

}  // namespace

// ---- pelican ----------------------------------------------------------------------

namespace {

constexpr unsigned kFlight = 0x262a36;
constexpr unsigned kPlume = 0xf2ece4;

void paintPelican(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (int s : {1, -1}) {
        for (int i = 0; i < 12; ++i) {
            const double g = (9.6 * i - 8) * kPi / 180;
            const double L = 42 - 9 * std::sin(i / 11.0 * kPi / 2);
            featherWith(cr, s * (80 + 2 * std::cos(g)), -12 + 2 * std::sin(g), s * (80 + L * std::cos(g)),
                        -12 + L * std::sin(g), 5.2, kFlight, mix(kFlight, 0x1fa8a0, 0.6), 0.55, {});
        }
        for (int h = 10; h >= 0; --h) {
            const double a = (96 - 2 * h) * kPi / 180, K = 44 - 0.6 * h, x = 5.6 * h + 20;
            feather(cr, s * x, -10, s * (x + K * std::cos(a)), -10 + K * std::sin(a), 4.6,
                    mix(kFlight, 0x5a6070, 0.4), mix(kFlight, 0x1fa8a0, 0.3), 0.5);
        }
        for (int r = 0; r < 4; ++r)
            for (int k = 13; k >= 0; --k) {
                const double x = 4.8 * k + 20 + 1.2 * r + 2.4 * (r % 2);
                if (x > 86 - 5 * r) continue;
                const double y0 = -8 - 4.2 * r - 0.5 * k;
                const unsigned c1 = r == 0 ? mix(kPlume, 0xc8d0d8, 0.35) : light(kPlume, 0.1);
                const unsigned c2 = r == 0 ? mix(kPlume, 0x8a98a8, 0.5) : mix(kPlume, 0xe8d0a0, 0.35);
                featherWith(cr, s * x, y0, s * (x + 3), y0 + 22 - 4.5 * r, 4.4 - 0.5 * r, c1, c2, 0.5,
                            {.outline = 0.35, .barb = 0.2, .shaft = 0.25});
            }
        tube(cr, spline({{18.0 * s, -15}, {48.0 * s, -24}, {82.0 * s, -19}}, 8), 4.4, 3.4, kPlume,
             mix(kPlume, 0xe8d0a0, 0.4), 0.7);
        pk::gem(cr, 82 * s, -19, 4.2, 0x1fa8a0);
        pk::filigree(cr, 28 * s, -19, 64 * s, -24, 0.15 * s, kGold);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 7 * s, 52);
        cairo_line_to(cr, 3 * s, 72);
        cairo_line_to(cr, 9 * s, 77);
        cairo_line_to(cr, 16 * s, 70);
        cairo_close_path(cr);
        skin(cr, 0xf08a50, 9 * s, 66, 8, 10, 0.7);
    }
    for (int j = -3; j <= 3; ++j) {
        const double a = kPi / 2 + 0.17 * j;
        feather(cr, 2 * j, 44, 2 * j + 28 * std::cos(a), 44 + 28 * std::sin(a), 4.6, kPlume, mix(kPlume, 0x8a98a8, 0.55),
                0.6);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, 14, 24, 38);
    dropShadow(cr, 4, 0.4);
    skin(cr, kPlume, 0, 14, 24, 38, 1);
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 14, 24, 38);
    cairo_clip(cr);
    for (int j = 0; j <= 10; ++j)
        for (int m = 0; m < 9; ++m) {
            cairo_new_path(cr);
            cairo_arc(cr, -24 + 3 * (j % 2) + 6 * m, 6.8 * j - 20, 4, 0.15 * kPi, 0.85 * kPi);
            strokeWith(cr, dark(kPlume, 0.35), 0.3, 0.7);
        }
    cairo_restore(cr);
    pk::filigree(cr, 0, 2, -12, 26, 0.3, kGold);
    pk::filigree(cr, 0, 2, 12, 26, -0.3, kGold);
    pk::gem(cr, 0, 4, 4.2, 0xff6f5e);

    cairo_new_path(cr);
    ellipse(cr, 0, -22, 14, 16);
    dropShadow(cr, 3, 0.4);
    skin(cr, kPlume, 0, -22, 14, 16, 0.9);
    pk::glowDot(cr, 0, -18, 10, 0xf0c860, 0.45);
    for (int h = -3; h <= 3; ++h) pk::line(cr, 2.2 * h, -30, 3.2 * h, -10, 0.6, dark(kPlume, 0.3), 0.35);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 9 * s, -29, 4.4, 3.8);
        fillWith(cr, 0xf0a0a0, 0.85);
        beastEye(cr, 9 * s, -29, 3, 0x8ad0ff, 0, 0.45);
    }

    cairo_new_path(cr);
    cairo_move_to(cr, -6, -36);
    cairo_curve_to(cr, -17, -44, -18, -62, -9, -84);
    cairo_curve_to(cr, -6, -94, 6, -94, 9, -84);
    cairo_curve_to(cr, 18, -62, 17, -44, 6, -36);
    cairo_close_path(cr);
    dropShadow(cr, 3, 0.35);
    skin(cr, 0xf08a50, 0, -58, 16, 28, 0.9);
    for (int k = 0; k < 8; ++k) {
        const double y = -42 - 6 * k, n = 14 - 1.3 * std::fabs(k - 2.5);
        cairo_new_path(cr);
        cairo_move_to(cr, -n, y);
        cairo_curve_to(cr, -5, y - 3, 5, y + 3, n, y);
        strokeWith(cr, dark(0xf08a50, 0.35), 0.35, 0.6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -6, -34);
    cairo_curve_to(cr, -6.5, -70, -5, -100, -2, -110);
    cairo_curve_to(cr, 0, -114, 3, -112, 3, -108);
    cairo_curve_to(cr, 5, -100, 6.5, -70, 6, -34);
    cairo_close_path(cr);
    dropShadow(cr, 2.5, 0.35);
    skin(cr, 0xe8c070, 0, -70, 8, 40, 0.9);
    pk::line(cr, 0, -40, 0, -104, 0.8, dark(0xe8c070, 0.4), 0.6);
    cairo_new_path(cr);
    ellipse(cr, 0.5, -110, 3.2, 3.6);
    skin(cr, 0xe04a3a, 0.5, -110, 3.2, 3.6, 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, -7, -36);
    cairo_curve_to(cr, -3, -40, 3, -40, 7, -36);
    goldStroke(cr, 2);
    for (double x : {-4.5, 0.0, 4.5}) pearl(cr, x, -38.5, 1.5);
    cairo_restore(cr);
}

}  // namespace

// ---- sea turtle -------------------------------------------------------------------

namespace {

constexpr unsigned kTurtleSkin = 0x3f8a7a;
constexpr unsigned kShell = 0x2a7a6a;
constexpr unsigned kBronze = 0xc8903a;

// A flipper outline shaded, scaled and rimmed; the scale generator runs on.
void flipper(cairo_t* cr, const std::function<void()>& outline, Pt centre, double rx, double ry, double shadow,
             double x0, double y0, double x1, double y1, double cell, Rng& scales, bool edged) {
    outline();
    dropShadow(cr, shadow, 0.4);
    skin(cr, kTurtleSkin, centre.x, centre.y, rx, ry, 1);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    scaleSkin(cr, x0, y0, x1, y1, cell, kTurtleSkin, scales);
    cairo_restore(cr);
    if (!edged) return;
    outline();
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int n = 0; n < 3; ++n) {
        const double k = 1 - 0.3 * n;
        strokeMoved(cr, shape, -2 * k, -2 * k, 0x000000, 0.35 / 3, 4 * k);
    }
    for (double k : {1.0, 0.55}) strokeMoved(cr, shape, 1.4 * k, 1.4 * k, 0xffffff, 0.15, 2.4 * k);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_path_destroy(shape);
}

void paintSeaTurtle(cairo_t* cr, int, int) {
    const unsigned F = kTurtleSkin, S = kShell, G = kBronze;
    struct Plate {
        double x, y, rx, ry;
    };
    std::vector<Plate> plates = {{0, -56, 20, 14}, {0, -24, 22, 15}, {0, 10, 22, 15}, {0, 42, 22, 15}, {0, 72, 18, 11}};
    for (int s : {1, -1})
        for (Plate p : {Plate{40, -54, 16, 13}, Plate{46, -16, 15, 17}, Plate{46, 42, 15, 17}, Plate{38, 74, 14, 10}})
            plates.push_back({s * p.x, p.y, p.rx, p.ry});

    cairo_save(cr);
    cairo_new_path(cr);
    Rng scales(505);
    for (int s : {1, -1}) {
        auto front = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, 50 * s, -52);
            cairo_curve_to(cr, 72 * s, -76, 108 * s, -60, 122 * s, -18);
            cairo_curve_to(cr, 110 * s, -22, 82 * s, -26, 56 * s, -22);
            cairo_close_path(cr);
        };
        flipper(cr, front, {84.0 * s, -46}, 40, 26, 4, s > 0 ? 48 : -124, -78, s > 0 ? 124 : -48, -16, 7.5, scales, true);
        const double claws[5][3] = {{62, -62, 3.6}, {74, -54, 3.3}, {86, -46, 3.0}, {98, -40, 2.7}, {110, -34, 2.4}};
        for (const auto& c : claws) bump(cr, c[0] * s, c[1], c[2], light(F, 0.3));
        auto rear = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, 34 * s, 80);
            cairo_curve_to(cr, 52 * s, 86, 72 * s, 100, 74 * s, 116);
            cairo_curve_to(cr, 60 * s, 116, 40 * s, 106, 26 * s, 94);
            cairo_close_path(cr);
        };
        flipper(cr, rear, {52.0 * s, 98}, 22, 18, 3, s > 0 ? 24 : -78, 78, s > 0 ? 78 : -24, 118, 6, scales, false);
    }
    tube(cr, {{0, 94}, {2, 104}, {0, 112}}, 6, 2, F, dark(F, 0.1), 0.9);
    tube(cr, {{0, -70}, {0, -82}, {0, -90}}, 15, 14, F, F, 0.9);

    cairo_new_path(cr);
    cairo_move_to(cr, 0, -128);
    cairo_curve_to(cr, 14, -128, 21, -114, 20, -100);
    cairo_curve_to(cr, 19, -88, 12, -84, 0, -84);
    cairo_curve_to(cr, -12, -84, -19, -88, -20, -100);
    cairo_curve_to(cr, -21, -114, -14, -128, 0, -128);
    cairo_close_path(cr);
    dropShadow(cr, 3, 0.4);
    skin(cr, light(F, 0.05), 0, -106, 20, 22, 1.1);
    const double headScales[7][4] = {{0, -116, 6, 5}, {-8, -110, 5, 5}, {8, -110, 5, 5}, {0, -104, 5, 4},
                                     {-11, -96, 5, 5}, {11, -96, 5, 5}, {0, -94, 6, 4}};
    for (const auto& e : headScales) {
        cairo_new_path(cr);
        ellipse(cr, e[0], e[1], e[2], e[3]);
        pk::src(cr, light(F, 0.25), 0.4);
        cairo_fill_preserve(cr);
        strokeWith(cr, dark(F, 0.6), 0.75, 0.8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -5, -126);
    cairo_curve_to(cr, -2, -130, 2, -130, 5, -126);
    strokeWith(cr, 0x2a2420, 0.85, 1.6);
    for (int s : {1, -1}) beastEye(cr, 14 * s, -108, 4.6, 0xe8b040, 0, 0.5);
    pk::gem(cr, 0, -112, 3.2, 0xff6f5e);

    cairo_new_path(cr);
    ellipse(cr, 0, 10, 74, 88);
    dropShadow(cr, 7, 0.5);
    skin(cr, S, 0, 6, 74, 88, 1.4);
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 10, 74, 88);
    cairo_clip(cr);
    const unsigned bead = mix(S, G, 0.35);
    for (int g = 0; g <= 50; g += 2) {
        const double t = kPi * g / 26;
        pk::line(cr, 62 * std::cos(t), 75 * std::sin(t) + 10, 76 * std::cos(t), 90 * std::sin(t) + 10, 1.4, dark(S, 0.6),
                 0.75);
        const double u = t + kPi / 26, cx = 68 * std::cos(u), cy = 82 * std::sin(u) + 10;
        disc(cr, cx, cy, 3.4);
        radialSource(cr, cx - 1.19, cy - 1.36, 0, cx, cy, 3.4,
                     {{0, light(bead, 0.6), 0.6}, {0.45, bead, 0.6}, {0.85, dark(bead, 0.35), 0.6}, {1, dark(bead, 0.6), 0.36}});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, 10, 63, 76);
    strokeWith(cr, dark(S, 0.6), 0.85, 2.2);
    for (const Plate& p : plates) {
        for (int i = 0; i < 7; ++i) {
            const double a = kPi / 2 - 1.3 + 2.6 * scales.unit();
            const double k = 0.35 + 0.45 * scales.unit();
            cairo_save(cr);
            cairo_translate(cr, p.x + 0.5 * p.rx * std::cos(a), p.y + 0.5 * p.ry * std::sin(a));
            cairo_rotate(cr, a);
            cairo_scale(cr, k * p.rx, 0.28 * k * p.rx);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            radialSource(cr, 0, 0, 0, 0, 0, 1, {{0, light(G, 0.15), 0.55}, {1, G, 0}});
            cairo_restore(cr);
            cairo_fill(cr);
        }
        for (int m = 3; m >= 1; --m) {
            cairo_new_path(cr);
            ellipse(cr, p.x, p.y, p.rx * m / 3.4, p.ry * m / 3.4);
            strokeWith(cr, m == 1 ? light(S, 0.35) : dark(S, 0.3), 0.35, 0.9);
        }
        pk::glowDot(cr, p.x - 0.25 * p.rx, p.y - 0.3 * p.ry, 0.6 * p.rx, 0xffffff, 0.18);
    }
    cairo_restore(cr);

    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 10, 63, 76);
    cairo_clip(cr);
    const double bars[6] = {-70, -40, -7, 26, 58, 86};
    for (int m = 0; m < 6; ++m) {
        const double h = (m == 0 || m == 5) ? 14 : 20;
        cairo_new_path(cr);
        cairo_move_to(cr, -h, bars[m]);
        cairo_line_to(cr, h, bars[m]);
        goldStroke(cr, 1.6);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 14 * s, -70);
        for (int m = 1; m <= 5; ++m) {
            cairo_line_to(cr, 26 * s, (bars[m - 1] + bars[m]) / 2);
            cairo_line_to(cr, (m == 5 ? 14 : 20) * s, bars[m]);
        }
        goldStroke(cr, 1.6);
        const double straps[4][4] = {{26, -55, 56, -62}, {20, -40, 66, -36}, {20, 14, 66, 14}, {20, 58, 60, 64}};
        for (const auto& st : straps) {
            cairo_new_path(cr);
            cairo_move_to(cr, st[0] * s, st[1]);
            cairo_line_to(cr, st[2] * s, st[3]);
            goldStroke(cr, 1.6);
        }
    }
    cairo_restore(cr);
    for (int k = 0; k < 13; ++k) {
        const double u = (2 * k + 1) * kPi / 13;
        pearl(cr, 68 * std::cos(u), 82 * std::sin(u) + 10, 1.9);
    }
    Rng coral(77);
    coralTwig(cr, -46, 76, -2, 10, 3, 0xff6f5e, coral);
    coralTwig(cr, 54, 68, -1, 8, 2, 0xff9a7a, coral);
    barnacle(cr, -20, 86, 4);
    barnacle(cr, 24, -66, 3.5);
    barnacle(cr, 60, 20, 3);
    pk::gem(cr, 0, -24, 5, 0x60e8ff);
    pk::gem(cr, 0, 42, 5, 0x60e8ff);
    for (int s : {1, -1}) {
        mount(cr, 46 * s, -16, 15, 0x2a3a3a);
        mount(cr, 46 * s, 42, 15, 0x2a3a3a);
    }
    cairo_restore(cr);
}

}  // namespace

// ---- pufferfish ----------------------------------------------------------------------

namespace {

constexpr unsigned kPuffer = 0xe2bc6a;
constexpr unsigned kPufferBrown = 0x8a6a3a;

// Eyes, mouth and cheek jewels keep spots and spines off.
bool inEyeOrMouth(Pt p, double eye, double mouth) {
    return std::hypot(std::fabs(p.x) - 30, p.y + 38) < eye || std::hypot(p.x, p.y + 62) < mouth;
}

}  // namespace

int pufferSpot(cairo_t* cr, Rng& rng) {
    const double theta = rng.range(0, 2 * kPi);
    const double u = rng.unit();
    const double rho = std::sqrt(u) * 68 * 0.96;
    const Pt p{rho * std::cos(theta), 4 + rho * std::sin(theta)};
    if (inEyeOrMouth(p, 17, 12)) return 0;
    const double size = rng.range(1.6, 4.2) * (1 - 0.35 * rho / 68);
    if (rng.unit() < 0.12) {
        disc(cr, p.x, p.y, 1.2 * size);
        strokeWith(cr, 0x2a4a48, 0.65, 0.5 * size);
        return 1;
    }
    const double rot = rng.range(0, kPi);
    const double asp = rng.range(0.7, 1);
    cairo_new_path(cr);
    ellipse(cr, p.x, p.y, size, asp * size, rot);
    fillWith(cr, 0x2a4a48, 0.6);
    return 2;
}

namespace {

void paintPufferfish(cairo_t* cr, int, int) {
    const unsigned C = kPuffer;
    cairo_save(cr);
    cairo_new_path(cr);
    finFan(cr, {{-8, 66}, {0, 70}, {8, 66}},
           {{18.11, 90.88}, {12.96, 91.75}, {10.50, 99.00}, {4.95, 98.03}, {0, 104}, {-4.95, 98.03}, {-10.50, 99.00},
            {-12.96, 91.75}, {-18.11, 90.88}},
           mix(0x6ad0c0, 0xff6f5e, 0.35), 0.8);
    for (int s : {1, -1}) {
        Curve rimPts;
        for (int k = 0; k < 7; ++k) {
            const double g = -0.55 + 0.18 * k;
            rimPts.push_back({s * (62 + 30 * std::cos(g)), 14 + 30 * std::sin(g)});
        }
        finFan(cr, {{62.0 * s, 6}, {64.0 * s, 14}, {62.0 * s, 22}}, rimPts, 0x6ad0c0, 0.75);
    }
    for (int m = 0; m < 40; ++m) {
        const double g = m * kPi / 20 + 0.04, cg = std::cos(g), sg = std::sin(g);
        const double L = m % 2 == 0 ? 20 : 23;
        const Pt b{64 * cg, 4 + 64 * sg}, tip = b + L * Pt{cg, sg};
        cairo_new_path(cr);
        cairo_move_to(cr, b.x - 2.6 * sg, b.y + 2.6 * cg);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, b.x + 2.6 * sg, b.y - 2.6 * cg);
        cairo_close_path(cr);
        linearSource(cr, b.x, b.y, tip.x, tip.y, {{0, dark(C, 0.35), 1}, {0.6, light(C, 0.3), 1}, {1, 0xffffff, 1}});
        cairo_fill(cr);
    }
    disc(cr, 0, 4, 68);
    dropShadow(cr, 6, 0.45);
    disc(cr, 0, 4, 68);
    radialSource(cr, -23.8, -23.2, 2, 0, 4, 71.4,
                 {{0, light(C, 0.6), 1}, {0.35, C, 1}, {0.75, mix(C, kPufferBrown, 0.5), 1}, {1, dark(C, 0.6), 1}});
    cairo_fill(cr);

    cairo_save(cr);
    disc(cr, 0, 4, 68);
    cairo_clip(cr);
    Rng rng(606);
    for (int i = 0; i < 70; ++i) pufferSpot(cr, rng);
    cairo_restore(cr);

    struct Candidate {
        double x, y, rho;
    };
    std::vector<Candidate> kept;
    for (int j = 0; j < 170; ++j) {
        const double rho = std::sqrt((j + 0.5) / 170) * 64.6, a = 2.399963229728653 * j;
        const Pt p{rho * std::cos(a), 4 + rho * std::sin(a)};
        if (inEyeOrMouth(p, 16, 12) || std::hypot(std::fabs(p.x) - 62, p.y) < 13) continue;
        kept.push_back({p.x, p.y, rho});
    }
    // Outermost first: each inner spine lies over the outer ones.
    std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) { return a.rho > b.rho; });
    for (const Candidate& p : kept) {
        const double len = 13 * (p.rho / 68) * (p.rho / 68) + 3;
        const double phi = std::atan2(p.y - 4, p.x), cp = std::cos(phi), sp = std::sin(phi);
        bump(cr, p.x, p.y, 2.1, light(C, 0.1));
        cairo_new_path(cr);
        cairo_move_to(cr, p.x - 1.4 * sp, p.y + 1.4 * cp);
        cairo_line_to(cr, p.x + len * cp + 1, p.y + len * sp + 1.3);
        cairo_line_to(cr, p.x + 1.4 * sp, p.y - 1.4 * cp);
        cairo_close_path(cr);
        fillWith(cr, 0x000000, 0.3);
        cairo_move_to(cr, p.x - 1.3 * sp, p.y + 1.3 * cp);
        cairo_line_to(cr, p.x + len * cp, p.y + len * sp);
        cairo_line_to(cr, p.x + 1.3 * sp, p.y - 1.3 * cp);
        cairo_close_path(cr);
        linearSource(cr, p.x, p.y, p.x + len * cp, p.y + len * sp,
                     {{0, dark(C, 0.15), 1}, {0.7, light(C, 0.45), 1}, {1, 0xffffff, 1}});
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double theta = rng.range(0, 2 * kPi);
        const double r = rng.range(0.3, 0.85) * 68;
        pk::glowDot(cr, r * std::cos(theta), 4 + r * std::sin(theta), 3.5, 0x60e8ff, 0.55);
    }
    for (int s : {1, -1}) {
        const double x = 30 * s;
        cairo_new_path(cr);
        ellipse(cr, x, -38, 15, 14);
        skin(cr, mix(C, kPufferBrown, 0.3), x, -38, 15, 14, 0.9);
        beastEye(cr, x, -39, 11, 0x50e8a0, 0, 0.5);
        disc(cr, x, -39, 12.3);
        goldStroke(cr, 1.3);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -63, 11, 7);
    skin(cr, mix(0xe8d0a0, 0xff6f5e, 0.35), 0, -63, 11, 7, 0.9);
    cairo_move_to(cr, -10, -63);
    cairo_curve_to(cr, -4, -60, 4, -60, 10, -63);
    strokeWith(cr, 0x2a1810, 0.9, 1.3);
    pk::line(cr, 0, -69, 0, -61, 0.8, dark(0xe8d0a0, 0.4), 0.6);
    pk::filigree(cr, -6, -50, -20, -54, -0.4, kGold);
    pk::filigree(cr, 6, -50, 20, -54, 0.4, kGold);
    pk::gem(cr, 0, -50, 4.2, 0xff6f5e);
    for (int s : {1, -1}) {
        pk::glowDot(cr, 62 * s, 0, 18, 0xff6f5e, 0.3);
        mount(cr, 62 * s, 0, 11, 0x4a3020);
    }
    cairo_restore(cr);
}

}  // namespace

// ---- starfish -------------------------------------------------------------------------

namespace {

constexpr unsigned kStar = 0xf06a3a;

double armDirection(int k) { return 2 * k * kPi / 5 - kPi / 2; }
double armHalfWidth(double t) { return 34 * std::pow(1 - t, 0.85) + 13 * t; }

// Arm k's outline as a closed sub-path: the left side out, round the tip,
// the right side back; odd and even arms curl opposite ways.
void armOutline(cairo_t* cr, int k) {
    const double a = armDirection(k), R = 102, curl = k % 2 == 1 ? 1 : -1;
    const Pt side{-std::sin(a), std::cos(a)};
    Curve left, right;
    for (int j = 0; j <= 24; ++j) {
        const double t = j / 24.0, b = a + 0.07 * curl * std::sin(kPi * t);
        const Pt c = (R * t) * Pt{std::cos(b), std::sin(b)};
        left.push_back(c + armHalfWidth(t) * side);
        right.push_back(c - armHalfWidth(t) * side);
    }
    const Pt T = R * Pt{std::cos(a), std::sin(a)};
    cairo_move_to(cr, left[0].x, left[0].y);
    for (std::size_t j = 1; j < left.size(); ++j) cairo_line_to(cr, left[j].x, left[j].y);
    for (int m = 1; m <= 9; ++m) {
        const double g = a + kPi / 2 - m * kPi / 10;
        cairo_line_to(cr, T.x + 13 * std::cos(g), T.y + 13 * std::sin(g));
    }
    for (int j = 24; j >= 0; --j) cairo_line_to(cr, right[j].x, right[j].y);
    cairo_close_path(cr);
}

void allArms(cairo_t* cr) {
    cairo_new_path(cr);
    for (int k = 0; k < 5; ++k) armOutline(cr, k);
}

void paintStarfish(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The arms overlap at the centre.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    allArms(cr);
    dropShadow(cr, 6, 0.45);
    cairo_new_path(cr);
    allArms(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, dark(kStar, 0.75), 0.95, 2.8);
    allArms(cr);
    skin(cr, kStar, 0, 0, 100, 100, 0);
    for (int k = 0; k < 5; ++k) {
        const double a = armDirection(k), sa = std::sin(a), ca = std::cos(a);
        cairo_save(cr);
        cairo_new_path(cr);
        armOutline(cr, k);
        cairo_clip(cr);
        // White on the side facing a light at the upper left.
        const bool darkFirst = sa - ca > 0;
        linearSource(cr, 34 * sa, -34 * ca, -34 * sa, 34 * ca,
                     {{0, darkFirst ? 0x000000u : 0xffffffu, 0.2}, {0.5, 0x808080, 0}, {1, darkFirst ? 0xffffffu : 0x000000u, 0.2}});
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_save(cr);
    allArms(cr);
    cairo_clip(cr);
    Rng rng(707);
    for (int i = 0; i < 260; ++i) {
        const double theta = rng.range(0, 2 * kPi);
        const double rho = rng.range(0, 102);
        const double r = rng.range(0.6, 1.4);
        bumpFill(cr, rho * std::cos(theta), rho * std::sin(theta), r, light(kStar, 0.3), 0.7);
    }
    cairo_restore(cr);
    for (int k = 0; k < 5; ++k) {
        const double a = armDirection(k);
        const Pt n{-std::sin(a), std::cos(a)};
        for (int i = 0; i < 9; ++i) {
            const double t = 0.24 + 0.07 * i, w = armHalfWidth(t);
            const Pt c = (102 * t) * Pt{std::cos(a), std::sin(a)};
            bump(cr, c.x, c.y, 4.6 - 0.35 * i, mix(0xe8d0a0, 0xf2ecf6, 0.4));
            for (int s : {1, -1}) {
                const Pt b = c + (0.55 * s * w) * n;
                bump(cr, b.x, b.y, 3 - 0.2 * i, light(kStar, 0.35));
                if (i % 2 == 0) {
                    const Pt g = c + (0.82 * s * w) * n;
                    pk::glowDot(cr, g.x, g.y, 2.4, 0x60e8ff, 0.55);
                }
            }
        }
        const Pt q = 92 * Pt{std::cos(a), std::sin(a)};
        pk::glowDot(cr, q.x, q.y, 18, 0x60e8ff, 0.4);
        disc(cr, q.x, q.y, 13);
        goldStroke(cr, 1.8);
    }
    disc(cr, 0, 0, 30);
    skin(cr, light(kStar, 0.1), 0, 0, 30, 30, 0);
    disc(cr, 0, 0, 24);
    goldStroke(cr, 1.6);
    for (int k = 0; k < 5; ++k) {
        const double a = armDirection(k), g = a + kPi / 5;
        pk::filigree(cr, 10 * std::cos(a), 10 * std::sin(a), 36 * std::cos(a), 36 * std::sin(a), 0.25, kGold);
        pk::gem(cr, 17 * std::cos(g), 17 * std::sin(g), 3.4, k == 0 ? 0xff6f5e : 0x1fa8a0);
    }
    pk::glowDot(cr, 0, 0, 24, 0x60e8ff, 0.35);
    pearl(cr, 0, 0, 8);
    cairo_restore(cr);
}

}  // namespace

// ---- lobster ------------------------------------------------------------------------------

namespace {

constexpr unsigned kLobster = 0x2456b0;
constexpr unsigned kLobsterDeep = 0x2a4a90;
constexpr unsigned kCoral = 0xff6f5e;
constexpr unsigned kCream = 0xe8d0a0;

// A leaf-shaped tail plate from root a to tip b, 9 units wide each side.
void tailPlate(cairo_t* cr, Pt a, Pt b, unsigned c) {
    const Pt d = b - a;
    const double L = length(d);
    const Pt n = (9 / L) * Pt{-d.y, d.x};
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    const Pt c1 = a + n, c2 = b + 1.1 * n, c3 = b - 1.1 * n, c4 = a - n;
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
    cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, a.x, a.y);
    cairo_close_path(cr);
    dropShadow(cr, 2, 0.35);
    skin(cr, c, (a.x + b.x) / 2, (a.y + b.y) / 2, L / 2, 9, 0.9);
    const Pt rib = a + 0.85 * d, glow = a + 0.8 * d;
    pk::line(cr, a.x, a.y, rib.x, rib.y, 0.8, light(c, 0.4), 0.6);
    pk::glowDot(cr, glow.x, glow.y, 6.3, kCoral, 0.35);
}

void abdomenSegment(cairo_t* cr, double w, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, -w, y - 2);
    cairo_curve_to(cr, -w / 2, y - 9, w / 2, y - 9, w, y - 2);
    cairo_line_to(cr, w + 3, y + 10);
    cairo_line_to(cr, w - 4, y + 14);
    cairo_curve_to(cr, w / 2, y + 10, -w / 2, y + 10, 4 - w, y + 14);
    cairo_line_to(cr, -w - 3, y + 10);
    cairo_close_path(cr);
}

void paintLobster(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(808);
    for (int s : {1, -1}) {
        const Curve ant = bez({8.0 * s, -66}, {30.0 * s, -104}, {70.0 * s, -126}, {108.0 * s, -122}, 40);
        tube(cr, ant, 2.6, 0.7, mix(kLobster, kCoral, 0.4), kCoral, 0.5);
        if (ant.size() > 3)
            for (int i = 3; i < static_cast<int>(ant.size()); i += 3) {
                const Pt N = normalAt(ant, i), a = ant[i] + 2 * N, b = ant[i] - 2 * N;
                pk::line(cr, a.x, a.y, b.x, b.y, 0.6, kCream, 0.6);
            }
        tube(cr, bez({4.0 * s, -68}, {8.0 * s, -84}, {16.0 * s, -92}, {24.0 * s, -98}, 14), 1.4, 0.5, kCream, kCream, 0.4);
        tube(cr, bez({4.0 * s, -68}, {4.0 * s, -86}, {8.0 * s, -96}, {10.0 * s, -104}, 14), 1.3, 0.5, kCream, kCream, 0.4);
    }
    for (int s : {1, -1})
        for (int g = 0; g < 4; ++g) {
            const double h = 12 * g - 30;
            tube(cr, spline({{24.0 * s, h}, {50.0 * s, h - 8 + 2 * g}, {62.0 * s, h + 6 + 3 * g}, {66.0 * s, h + 22 + 3 * g}}, 6),
                 3.4, 1.4, kLobsterDeep, mix(kLobsterDeep, kCoral, 0.5), 0.6);
            bump(cr, 50 * s, h - 8 + 2 * g, 3, light(kLobsterDeep, 0.1));
        }
    for (int s : {1, -1}) {
        tailPlate(cr, {10.0 * s, 96}, {40.0 * s, 120}, kLobster);
        tailPlate(cr, {6.0 * s, 98}, {22.0 * s, 128}, light(kLobster, 0.05));
    }
    {
        const unsigned c = light(kLobster, 0.1);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 96);
        cairo_curve_to(cr, -10, 96, -11, 128, 0, 128);
        cairo_curve_to(cr, 11, 128, 10, 96, 0, 96);
        cairo_close_path(cr);
        dropShadow(cr, 2, 0.35);
        skin(cr, c, 0, 112, 16, 10, 0.9);
        pk::line(cr, 0, 96, 0, 123.2, 0.8, light(c, 0.4), 0.6);
        pk::glowDot(cr, 0, 121.6, 7, kCoral, 0.35);
    }
    const double halfWidths[6] = {29, 28, 27, 25, 22, 18};
    for (int k = 5; k >= 0; --k) {
        const double w = halfWidths[k], y = 14 + 14 * k;
        abdomenSegment(cr, w, y);
        dropShadow(cr, 3, 0.4);
        skin(cr, k % 2 == 1 ? kLobster : light(kLobster, 0.06), 0, y + 2, w, 12, 1);
        // The kit's rim at width 3.5 with a lighter shade.
        abdomenSegment(cr, w, y);
        cairo_path_t* shape = cairo_copy_path(cr);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int i = 0; i < 3; ++i) {
            const double sc = 1 - 0.3 * i;
            strokeMoved(cr, shape, -1.75 * sc, -1.75 * sc, 0x000000, 0.4 / 3, 3.5 * sc);
        }
        for (int j = 0; j < 2; ++j) {
            const double sc = 1 - 0.45 * j;
            strokeMoved(cr, shape, 1.225 * sc, 1.225 * sc, 0xffffff, 0.175, 2.1 * sc);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_path_destroy(shape);
        cairo_move_to(cr, 4 - w, y + 11);
        cairo_curve_to(cr, -w / 2, y + 7.5, w / 2, y + 7.5, w - 4, y + 11);
        goldStroke(cr, 1.1);
        pearl(cr, 0.42 * w, y + 1, 1.6);
        pearl(cr, -0.42 * w, y + 1, 1.6);
        for (int i = 0; i < 8; ++i) {
            const double u1 = rng.unit();
            const double u2 = rng.unit();
            pk::glowDot(cr, 1.6 * w * u2 - 0.8 * w, 11 * u1 - 4 + y, 1.4, 0xf2ecf6, 0.4);
        }
    }
    for (int s : {1, -1}) {
        tube(cr, spline({{20.0 * s, -44}, {34.0 * s, -38}, {46.0 * s, -42}}, 8), 6.5, 8, kLobsterDeep, kLobster, 0.9);
        tube(cr, spline({{46.0 * s, -42}, {54.0 * s, -48}, {58.0 * s, -58}}, 8), 8, 9, kLobster, mix(kLobster, kCoral, 0.45), 0.9);
        tube(cr, spline({{58.0 * s, -58}, {61.0 * s, -63}, {62.0 * s, -66}}, 6), 9.5, 10.5, mix(kLobster, kCoral, 0.5),
             mix(kLobster, kCoral, 0.75), 0.9);
        bump(cr, 46 * s, -42, 8, kLobster);
        for (int m = 0; m < 4; ++m) {
            const double x = 38 * s + 6 * s * m, y = -46 - 4 * m;
            cairo_new_path(cr);
            cairo_move_to(cr, x - 1.5, y + 1);
            cairo_line_to(cr, x - 1.5 * s, y - 6);
            cairo_line_to(cr, x + 1.5, y + 1);
            cairo_close_path(cr);
            fillWith(cr, light(kCream, 0.2), 1);
        }
    }
    Curve half{{0, -84}, {3, -74}, {8, -70}};
    addBez(half, {16, -68}, {20, -64}, {22, -58}, 6);
    addBez(half, {30, -40}, {32, -10}, {30, 4}, 10);
    addBez(half, {28, 12}, {20, 16}, {0, 14}, 8);
    cairo_new_path(cr);
    symPath(cr, half);
    dropShadow(cr, 5, 0.45);
    skin(cr, kLobster, 0, -30, 34, 50, 1.3);
    symPath(cr, half);
    rim(cr, 5);
    cairo_new_path(cr);
    cairo_save(cr);
    symPath(cr, half);
    cairo_clip(cr);
    cairo_move_to(cr, -30, -30);
    cairo_curve_to(cr, -14, -40, 14, -40, 30, -30);
    strokeWith(cr, dark(kLobster, 0.6), 0.6, 2);
    pk::line(cr, 0, -70, 0, 10, 1.2, dark(kLobster, 0.5), 0.4);
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(-30, 30);
        const double y = rng.range(-72, 12);
        const double r = rng.range(0.6, 1.5);
        bumpFill(cr, x, y, r, light(kLobster, 0.35), 0.75);
    }
    for (int i = 0; i < 18; ++i) {
        const double r = rng.range(1.5, 2.6);
        const double y = rng.range(-66, 8);
        const double x = rng.range(-26, 26);
        pk::glowDot(cr, x, y, r, 0x60e8ff, 0.45);
    }
    cairo_restore(cr);
    for (int s : {1, -1}) {
        pk::filigree(cr, 4 * s, -20, 24 * s, -4, 0.3 * s, kGold);
        pk::filigree(cr, 4 * s, -46, 20 * s, -56, -0.35 * s, kGold);
        for (double y : {-60.0, -52.0, -44.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, 16 * s, y);
            cairo_line_to(cr, 22 * s, y - 7);
            cairo_line_to(cr, 20 * s, y + 1);
            cairo_close_path(cr);
            fillWith(cr, light(kCream, 0.3), 1);
        }
    }
    pk::gem(cr, 0, -36, 5.5, kCoral);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, -36);
    cairo_scale(cr, 7.5, 8.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    goldStroke(cr, 1.3);
    for (int s : {1, -1}) {
        tube(cr, {{5.0 * s, -66}, {9.0 * s, -70}, {12.0 * s, -72}}, 2.6, 2.4, kLobster, kLobster, 0.5);
        beastEye(cr, 13 * s, -73, 4.4, 0x60e8ff, 0, 0.65);
    }
    cairo_restore(cr);
}

}  // namespace

// ---- kraken --------------------------------------------------------------------------------

namespace {

constexpr unsigned kTentacle = 0x8a2a62;
constexpr unsigned kMantle = 0x9a2f6e;

// A cubic that curls at its end: m more points, turning by g more at each
// step and shortening from L.
Curve curled(Pt p0, Pt c1, Pt c2, Pt p3, int n, int m, double g, double L) {
    Curve c = bez(p0, c1, c2, p3, n);
    Pt p = c.back();
    const Pt d = p - c[c.size() - 2];
    double a = std::atan2(d.y, d.x);
    for (int i = 0; i < m; ++i) {
        const double t = static_cast<double>(i) / m;
        a += (0.55 * t + 0.12) * g;
        p = p + ((1 - 0.6 * t) * L) * Pt{std::cos(a), std::sin(a)};
        c.push_back(p);
    }
    return c;
}

// A tentacle along P: suckers on the `side` edge, glow spots on the other.
void tentacle(cairo_t* cr, const Curve& P, double w0, double w1, unsigned colour, int side) {
    const int N = static_cast<int>(P.size());
    tube(cr, P, w0, w1, colour, mix(colour, 0xff6f5e, 0.35), 1);
    if (N <= 3) return;
    auto width = [&](int i) { return w0 + (w1 - w0) * i / (N - 1); };
    for (int i = 2; i + 3 < N; i += 2) {
        const Pt n = normalAt(P, i);
        const double w = width(i), q = std::max(0.32 * w, 0.9);
        const Pt c = P[i] + (0.58 * w * side) * n;
        disc(cr, c.x, c.y, q);
        pk::src(cr, 0xf4c0c8, 1);
        cairo_fill_preserve(cr);
        strokeWith(cr, dark(colour, 0.5), 0.8, std::max(0.25 * q, 0.3));
        fillDisc(cr, c.x, c.y, 0.45 * q, 0x8a3a5a, 0.8);
    }
    if (N <= 5) return;
    for (int i = 3; i + 6 < N; i += 4) {
        const Pt n = normalAt(P, i);
        const double w = width(i);
        const Pt c = P[i] - (0.35 * w * side) * n;
        pk::glowDot(cr, c.x, c.y, std::max(0.45 * w, 1.5), 0x60e8ff, 0.75);
    }
}

void paintKraken(cairo_t* cr, int, int) {
    const unsigned K = kMantle;
    cairo_save(cr);
    cairo_new_path(cr);
    pk::glowDot(cr, 0, -10, 165, 0x135a78, 0.35);
    pk::glowDot(cr, 0, -40, 90, 0x60e8ff, 0.12);
    for (int s : {1, -1}) {
        tentacle(cr, curled({30.0 * s, -12}, {96.0 * s, -30}, {138.0 * s, -76}, {112.0 * s, -118}, 28, 16, -0.55 * s, 5.5),
                 15, 3, dark(kTentacle, 0.1), s);
        tentacle(cr, curled({8.0 * s, 28}, {2.0 * s, 76}, {30.0 * s, 108}, {16.0 * s, 128}, 26, 12, -0.6 * s, 4.5), 14, 2.5,
                 dark(kTentacle, 0.05), -s);
    }
    struct Front {
        int steps;
        Pt p0, c1, c2, p3;
        double w0;
        int side;  // times s
        int band;
        unsigned gem;
    };
    static constexpr Front kFront[3] = {
        {30, {14, 26}, {18, 70}, {36, 98}, {50, 110}, 17, -1, 9, 0xff6f5e},
        {30, {24, 20}, {52, 30}, {60, 62}, {82, 58}, 18, 1, 10, 0x60e8ff},
        {32, {30, 8}, {70, -22}, {108, -24}, {124, 2}, 18, 1, 11, 0xf2ecf6},
    };
    for (int s : {1, -1})
        for (const Front& f : kFront) {
            auto m = [s](Pt p) { return Pt{s * p.x, p.y}; };
            const Curve P = bez(m(f.p0), m(f.c1), m(f.c2), m(f.p3), f.steps);
            tentacle(cr, P, f.w0, 8, kTentacle, f.side * s);
            const Pt C = P[f.band], d = P[f.band + 1] - P[f.band - 1];
            const Pt u = (1 / std::max(length(d), 1e-6)) * d, V = 14.5 * Pt{-u.y, u.x};
            for (double o : {-2.2, 2.2}) {
                const Pt a = C + V + o * u, b = C + 0.3 * V + (o + 2) * u, c = C - 0.3 * V + (o + 2) * u,
                         e = C - V + o * u;
                cairo_new_path(cr);
                cairo_move_to(cr, a.x, a.y);
                cairo_curve_to(cr, b.x, b.y, c.x, c.y, e.x, e.y);
                goldStroke(cr, 2);
            }
            const Pt g = C + 1.5 * u;
            pk::gem(cr, g.x, g.y, 3.2, f.gem);
        }

    Curve half{{0, -152}};
    addBez(half, {30, -152}, {64, -124}, {66, -84}, 12);
    addBez(half, {67, -56}, {54, -44}, {56, -30}, 12);
    addBez(half, {62, -8}, {50, 18}, {26, 26}, 12);
    addBez(half, {14, 30}, {6, 30}, {0, 30}, 6);
    cairo_new_path(cr);
    symPath(cr, half);
    dropShadow(cr, 7, 0.5);
    skin(cr, K, 0, -64, 70, 96, 1.5);
    symPath(cr, half);
    rim(cr, 9);
    cairo_new_path(cr);
    cairo_save(cr);
    symPath(cr, half);
    cairo_clip(cr);
    for (int j = -3; j <= 3; ++j) {
        cairo_new_path(cr);
        cairo_move_to(cr, 6 * j, -150);
        cairo_curve_to(cr, 16 * j, -120, 20 * j, -80, 14 * j, -44);
        strokeWith(cr, dark(K, 0.5), 0.3, 2.4);
        cairo_move_to(cr, 6 * j - 1.2, -150);
        cairo_curve_to(cr, 16 * j - 1.2, -120, 20 * j - 1.2, -80, 14 * j - 1.2, -44);
        strokeWith(cr, light(K, 0.4), 0.18, 1.2);
    }
    Rng rng(909);
    for (int i = 0; i < 30; ++i) {
        const double angle = kPi * rng.unit();
        const double ry = 2 + 4 * rng.unit();
        const double rx = 3 + 6 * rng.unit();
        const double y = 165 * rng.unit() - 145;
        const double x = 120 * rng.unit() - 60;
        cairo_new_path(cr);
        ellipse(cr, x, y, rx, ry, angle);
        fillWith(cr, dark(K, 0.5), 0.3);
    }
    for (int i = 0; i < 80; ++i) {
        const double q = 0.8 + 1.8 * rng.unit();
        const double y = 172 * rng.unit() - 148;
        const double x = 128 * rng.unit() - 64;
        bumpFill(cr, x, y, q, light(K, 0.2), 0.85);
    }
    cairo_restore(cr);
    for (int s : {1, -1})
        for (int j = 0; j < 6; ++j) {
            const double x = (14 + 6.5 * j) * s, y = 13 * j - 132;
            pk::glowDot(cr, x, y, 5, 0x60e8ff, 0.7);
            fillDisc(cr, x, y, 1.4, 0xffffff, 0.9);
            pk::glowDot(cr, (40 + 3.5 * j) * s, 9 * j - 112, 3, 0x60e8ff, 0.55);
        }
    pk::glowDot(cr, 0, -140, 6, 0x60e8ff, 0.7);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 10 * s, -96);
        cairo_curve_to(cr, 44 * s, -100, 50 * s, -130, 28 * s, -136);
        cairo_curve_to(cr, 14 * s, -138, 12 * s, -124, 22 * s, -120);
        pk::src(cr, 0x60e8ff, 0.25);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        strokeWith(cr, light(0x60e8ff, 0.6), 0.8, 1.1);
        pk::glowDot(cr, 22 * s, -120, 5, 0x60e8ff, 0.8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -62, -64);
    cairo_curve_to(cr, -32, -84, 32, -84, 62, -64);
    goldStroke(cr, 5);
    cairo_move_to(cr, -60, -57);
    cairo_curve_to(cr, -32, -76, 32, -76, 60, -57);
    goldStroke(cr, 1.8);
    for (int j = -3; j <= 3; ++j) {
        const double c = 17 * j, b = 1.05 * j * j - 79, h = 34 - 6.5 * std::abs(j);
        cairo_new_path(cr);
        cairo_move_to(cr, c - 6.5, b);
        cairo_curve_to(cr, c - 4, b - 0.5 * h, c - 1.5, b - 0.8 * h, c, b - h);
        cairo_curve_to(cr, c + 1.5, b - 0.8 * h, c + 4, b - 0.5 * h, c + 6.5, b);
        cairo_close_path(cr);
        dropShadow(cr, 2, 0.4);
        pk::metal(cr, kGold, c - 6.5, b - h, c + 6.5, b, 0.9);
        pk::line(cr, c - 1.2, b - 2, c - 0.6, b - 0.8 * h, 0.8, light(kGold, 0.6), 0.8);
        static constexpr unsigned kGems[4] = {0x60e8ff, 0xff6f5e, 0x1fa8a0, 0xf2ecf6};
        pk::gem(cr, c, b - 0.45 * h, j == 0 ? 5 : 3.6, kGems[std::abs(j)]);
        pearl(cr, c, b - h - 1.5, j == 0 ? 3 : 2);
    }
    pk::glowDot(cr, 0, -118, 14, 0x60e8ff, 0.5);
    for (int j = -5; j <= 5; ++j) pearl(cr, 11 * j, 0.5 * j * j - 69, 1.6);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 44 * s, -22, 17, 15, 0.2 * s);
        skin(cr, light(K, 0.12), 44 * s, -22, 17, 15, 1);
        beastEye(cr, 44 * s, -22, 11.5, 0xf2b636, 1, 0.55);
        cairo_new_path(cr);
        cairo_arc(cr, 44 * s, -22, 13, 1.05 * kPi, 1.95 * kPi);
        strokeWith(cr, dark(K, 0.4), 0.95, 3);
        pk::filigree(cr, 30 * s, -36, 56 * s, -40, 0.3 * s, kGold);
    }
    for (int k = 0; k < 12; ++k) {
        const double a = kPi * k / 6;
        pk::energyLine(cr, 19 * std::cos(a), 19 * std::sin(a) - 46, 26 * std::cos(a), 26 * std::sin(a) - 46, kGold, 1);
    }
    pk::glowDot(cr, 0, -46, 34, 0x60e8ff, 0.45);
    mount(cr, 0, -46, 18, 0x2a1030);
    for (int i = 0; i < 22; ++i) {
        const double a = 2 * kPi * rng.unit();
        const double d = 80 + 80 * rng.unit();
        const double r = 2 + 2 * rng.unit();
        pk::glowDot(cr, d * std::cos(a), 0.9 * d * std::sin(a) - 10, r, 0x60e8ff, 0.6);
    }
    cairo_restore(cr);
}

}  // namespace

}  // namespace gfx::sea

namespace gfx {

SpritePainter beastPainterW0(int slot) {
    static constexpr SpritePainter kSlots[9] = {sea::paintHedgehog,  sea::paintToad,       sea::paintCrab,
                                                sea::paintSeahorse,  sea::paintPelican,    sea::paintSeaTurtle,
                                                sea::paintPufferfish, sea::paintStarfish, sea::paintLobster};
    return static_cast<unsigned>(slot) <= 8 ? kSlots[slot] : sea::paintKraken;
}

}  // namespace gfx
