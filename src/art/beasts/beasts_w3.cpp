// The beasts of the Asteroid Belt: star jelly, moon hare, comet snail, star
// urchin, space otter, tardigrade, nautilus, meteor rhino, star stag and
// space whale. Six are painted with the space kit from literal seeds (the
// order of the draws is part of each picture); the moon hare is the arena's
// hare statue under a moonlit halo, and the otter, rhino and stag are put
// together from their rig pieces. Only the star urchin reads its first int
// (3: the fight look without its face) and only the nautilus the lost-part
// mask.
#include "art/beasts/beasts_w3_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/props.h"
#include "gfx/core/sprites.h"

namespace gfx::space {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr unsigned kCyan = 0x6ae0ff;
constexpr unsigned kPink = 0xff78c8;
constexpr unsigned kLilac = 0xc0a0ff;
constexpr unsigned kViolet = 0x6a4ad8;
constexpr unsigned kGold = 0xe8c060;
constexpr unsigned kStar = 0xfff2c8;

using pk::dark;
using pk::light;
using pk::mix;

double length(V a) { return std::hypot(a.x, a.y); }
V polar(V c, double r, double a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

void fillWith(cairo_t* cr, unsigned c, double alpha) {
    pk::src(cr, c, alpha);
    cairo_fill(cr);
}
void strokeWith(cairo_t* cr, unsigned c, double alpha, double width) {
    pk::src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Sets a gradient with its stops {offset, colour, alpha} as the source and
// lets it go.
struct Stop {
    double at;
    unsigned c;
    double alpha;
};
void gradient(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) pk::stop(p, s.at, s.c, s.alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// An ellipse turned by q about its centre, as a new sub-path.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double q) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, q);
    cairo_scale(cr, rx, ry);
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
void polyline(cairo_t* cr, const std::vector<V>& pts) {
    cairo_new_path(cr);
    for (const V& p : pts) cairo_line_to(cr, p.x, p.y);
}
// A stroke: colour, alpha, width.
struct Pen {
    unsigned c;
    double alpha, width;
};
// A polyline stroked wide and then thin over it, built afresh for each.
void strokeTwice(cairo_t* cr, const std::vector<V>& pts, Pen under, Pen over) {
    for (const Pen& pen : {under, over}) {
        polyline(cr, pts);
        strokeWith(cr, pen.c, pen.alpha, pen.width);
    }
}

// The rim's three bands: s minus its copy moved up and left by o.
void rimPasses(cairo_t* cr, const Shape& s, unsigned c, double passAlpha, double d) {
    cairo_save(cr);
    cairo_new_path(cr);
    s.append(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        const double o = d * (1 + 0.9 * i);
        cairo_new_path(cr);
        cairo_rectangle(cr, -2000, -2000, 4000, 4000);
        cairo_save(cr);
        cairo_translate(cr, -o, -o);
        s.append(cr);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillWith(cr, c, passAlpha);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    cairo_restore(cr);
}

}  // namespace

// ---- generator, curves, shapes --------------------------------------------------------

double Rng::unit() {
    countKitDraw();
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return (x & 0xFFFFu) / 65535.0;
}

V Bez::at(double t) const {
    const double s = 1 - t;
    return (s * s * s) * p0 + (3 * s * s * t) * p1 + (3 * s * t * t) * p2 + (t * t * t) * p3;
}
V Bez::tangent(double t) const {
    const double s = 1 - t;
    return (3 * s * s) * (p1 - p0) + (6 * s * t) * (p2 - p1) + (3 * t * t) * (p3 - p2);
}

Shape::Shape(cairo_t* cr) : path_(cairo_copy_path(cr)) { cairo_new_path(cr); }
Shape::~Shape() { cairo_path_destroy(path_); }
void Shape::append(cairo_t* cr) const { cairo_append_path(cr, path_); }

// ---- stars and spines ------------------------------------------------------------------

void starPath(cairo_t* cr, double x, double y, double r) {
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

void stars(cairo_t* cr, Rng& g, double x0, double y0, double x1, double y1, int n, unsigned c, double alpha) {
    for (int i = 0; i < n; ++i) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        const double u3 = g.unit();
        const double u4 = g.unit();
        const double x = x0 + u1 * (x1 - x0), y = y0 + u2 * (y1 - y0);
        if (i % 9 == 0)
            sparkle(cr, x, y, 1.8 + 1.6 * u4, c, alpha * (0.6 + 0.4 * u3));
        else
            fillDisc(cr, x, y, 0.3 + 0.6 * u3, light(c, 0.5), alpha * (0.35 + 0.6 * u4));
    }
}

void spine(cairo_t* cr, double t, double R, double L, double w, unsigned c, unsigned tip) {
    const V d{std::cos(t), std::sin(t)}, n{-std::sin(t), std::cos(t)};
    const V B = R * d, T = L * d, a = B + (w / 2) * n, b = B - (w / 2) * n;
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, T.x, T.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    gradient(cr, cairo_pattern_create_linear(a.x, a.y, b.x, b.y),
             {{0, light(c, 0.35), 1}, {0.5, c, 1}, {1, dark(c, 0.55), 1}});
    cairo_fill(cr);
    // The glowing core over the outer part.
    const V S = (R + 0.55 * (L - R)) * d, sa = S + (0.45 * w / 2) * n, sb = S - (0.45 * w / 2) * n;
    cairo_move_to(cr, sa.x, sa.y);
    cairo_line_to(cr, T.x, T.y);
    cairo_line_to(cr, sb.x, sb.y);
    cairo_close_path(cr);
    gradient(cr, cairo_pattern_create_linear(S.x, S.y, T.x, T.y), {{0, tip, 0}, {1, light(tip, 0.6), 0.95}});
    cairo_fill(cr);
    pk::glowDot(cr, T.x, T.y, 3.5, tip, 0.8);
}

void trail(cairo_t* cr, double y0, double h, double t, double alpha, unsigned c) {
    constexpr double kEnd = 124;
    const double mid = (y0 + kEnd) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, -h, y0);
    cairo_curve_to(cr, -1.2 * h, mid, -0.9 * t, 118, -0.5 * t, kEnd);
    cairo_curve_to(cr, -0.2 * t, 127, 0.2 * t, 127, 0.5 * t, kEnd);
    cairo_curve_to(cr, 0.9 * t, 118, 1.2 * h, mid, h, y0);
    cairo_close_path(cr);
    gradient(cr, cairo_pattern_create_linear(0, y0, 0, kEnd),
             {{0, light(c, 0.5), alpha}, {0.4, c, 0.6 * alpha}, {1, c, 0}});
    cairo_fill(cr);
}

// ---- outlines ---------------------------------------------------------------------------

void smooth(cairo_t* cr, const std::vector<V>& p, double k) {
    cairo_new_path(cr);
    const int n = static_cast<int>(p.size());
    if (n == 0) return;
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

void symSmooth(cairo_t* cr, std::initializer_list<double> xy) {
    const double* v = xy.begin();
    const std::size_t n = xy.size() / 2;
    std::vector<V> loop;
    for (std::size_t i = 0; i < n; ++i) loop.push_back({v[2 * i], v[2 * i + 1]});
    for (std::size_t i = n - 2; n > 2 && i >= 1; --i) loop.push_back({-v[2 * i], v[2 * i + 1]});
    smooth(cr, loop, 1.0 / 6);
}

void ribbon(cairo_t* cr, const Bez& b, double w0, double w1, int n) {
    n = std::max(n, 1);
    std::vector<V> left, right;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const V P = b.at(t), D = b.tangent(t);
        const double l = length(D);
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
    gradient(cr, cairo_pattern_create_radial(x - 0.4 * r, y - 0.45 * r, 0.05 * r, x, y, 1.25 * r),
             {{0, light(c, 0.42), alpha}, {0.42, c, alpha}, {0.82, dark(c, 0.4), alpha}, {1, dark(c, 0.62), alpha}});
    cairo_fill(cr);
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
    const V u = l > 1e-9 ? (1 / l) * d : V{0, -1}, n{-u.y, u.x};
    const Bez leg{hip, hip + 0.4 * d + 3 * n, hip + 0.75 * d, foot};
    if (claws) {
        for (int k = -1; k <= 2; ++k) {
            const V B = foot + (0.18 * k * w - 0.08 * w) * n, T = B + (0.62 * w) * u + (0.25 * w) * n;
            const V a = B - 1.6 * n, c1 = B + (0.5 * w) * u, c2 = T - 2 * u, c3 = B + (0.3 * w) * u + n, e = B + 1.6 * n;
            cairo_new_path(cr);
            cairo_move_to(cr, a.x, a.y);
            cairo_curve_to(cr, c1.x, c1.y, T.x, T.y, T.x, T.y);
            cairo_curve_to(cr, c2.x, c2.y, c3.x, c3.y, e.x, e.y);
            cairo_close_path(cr);
            gradient(cr, cairo_pattern_create_linear(B.x, B.y, T.x, T.y), {{0, 0x3a2a30, 1}, {1, 0xe8d8c0, 1}});
            cairo_fill(cr);
        }
    }
    ribbon(cr, leg, w, 0.78 * w);
    const Shape shape(cr);
    const V mid = 0.5 * (hip + foot);
    soft(cr, shape, kSkin, mid.x, mid.y, 1.2 * w, kLilac, 0.8, 1);
    for (int j = 1; j <= 3; ++j) {
        const V P = leg.at(j / 4.5), a = P + (0.4 * w) * n, b = P - (0.4 * w) * n;
        pk::line(cr, a.x, a.y, b.x, b.y, 0.7, dark(kSkin, 0.45), 0.6);
    }
}

void barnacle(cairo_t* cr, double x, double y, double r, unsigned c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    gradient(cr, cairo_pattern_create_radial(x - 0.4 * r, y - 0.4 * r, 0.1 * r, x, y, r),
             {{0, light(c, 0.55), 1}, {0.6, c, 1}, {1, dark(c, 0.5), 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(c, 0.75), 0.9, std::max(0.12 * r, 0.3));
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + 0.3;
        const V from = polar({x, y}, 0.4 * r, a), to = polar({x, y}, 0.9 * r, a);
        pk::line(cr, from.x, from.y, to.x, to.y, std::max(0.08 * r, 0.2), dark(c, 0.5), 0.6);
    }
    fillEllipse(cr, x + 0.05 * r, y + 0.05 * r, 0.38 * r, 0.28 * r, 0.6, 0x0a0612, 1);
    pk::glowDot(cr, x + 0.05 * r, y + 0.05 * r, 0.3 * r, kCyan, 0.5);
}

void beastEye(cairo_t* cr, double x, double y, double r, unsigned c, double q) {
    pk::glowDot(cr, x, y, 2.6 * r, c, 0.45);
    fillEllipse(cr, x, y, 1.22 * r, 1.05 * r, q, 0x0c0614, 0.95);
    cairo_new_path(cr);
    ellipse(cr, x, y, r, 0.86 * r, q);
    gradient(cr, cairo_pattern_create_radial(x - 0.25 * r, y - 0.3 * r, 0.05 * r, x, y, r),
             {{0, light(c, 0.75), 1}, {0.5, c, 1}, {1, dark(c, 0.7), 1}});
    cairo_fill(cr);
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6, cs = std::cos(a), sn = std::sin(a);
        pk::line(cr, x + 0.4 * r * cs, y + 0.35 * r * sn, x + 0.85 * r * cs, y + 0.75 * r * sn, std::max(0.06 * r, 0.15),
                 light(c, 0.5), 0.5);
    }
    fillEllipse(cr, x, y, 0.38 * r, 0.36 * r, q, 0x06020a, 1);
    fillDisc(cr, x - 0.32 * r, y - 0.34 * r, 0.26 * r, 0xffffff, 0.9);
    fillDisc(cr, x + 0.3 * r, y + 0.3 * r, 0.11 * r, 0xffffff, 0.6);
}

// ---- star jelly ----------------------------------------------------------------------------

namespace {

// An oral arm: its centre curve's ends, bow and widths.
struct OralArm {
    double x0, y0, x1, y1, bow, w0, w1;
};

// The bell's lower edge: its height at x.
double bellRim(double x) { return 8 * (1 - (x / 82) * (x / 82)) + 4; }
double bellScallop(int k) { return 82 - k * 164.0 / 9; }

void jellyStrands(cairo_t* cr, Rng& g) {
    for (int i = 0; i < 18; ++i) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        const double u3 = g.unit();
        const double u4 = g.unit();
        const bool cyan = i % 3 == 0;
        const double u5 = cyan ? 0 : g.unit();
        const double x0 = i * 140.0 / 17 - 70 + (4 * u1 - 2), p = 6.28 * u2, a = 5 + 7 * u3, L = 78 + 34 * u4;
        const unsigned c = cyan ? kCyan : mix(kPink, kLilac, u5);
        // Strands fan out by 30 % and sway more toward the tip.
        auto at = [&](double s) { return V{x0 + 0.3 * x0 * s / L + a * std::sin(0.075 * s + p) * s / L, 12 + s}; };
        std::vector<V> line{at(0)};
        for (int k = 1; 3 * k <= L; ++k) line.push_back(at(3 * k));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeTwice(cr, line, {c, 0.14, 3.4}, {light(c, 0.35), 0.6, 0.9});
        for (double s = 10 + 10 * g.unit(); s < L; s += 14 + 10 * g.unit()) {
            const V b = at(s);
            pk::glowDot(cr, b.x, b.y, 2.6, c, 0.8);
        }
        const V tip = at(L);
        pk::glowDot(cr, tip.x, tip.y, 3.12, c, 0.44);
        starPath(cr, tip.x, tip.y, 2.4);
        fillWith(cr, light(c, 0.65), 0.8);
    }
}

void jellyArm(cairo_t* cr, const OralArm& r, int s) {
    const Bez b{{s * r.x0, r.y0},
                {s * (r.x0 + r.bow), r.y0 + 0.35 * (r.y1 - r.y0)},
                {s * (r.x1 - 0.6 * r.bow), r.y0 + 0.7 * (r.y1 - r.y0)},
                {s * r.x1, r.y1}};
    // Two frilled membranes, one on each side of the arm.
    for (int e : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, b.p0.x, b.p0.y);
        for (int j = 0; j <= 40; ++j) {
            const double t = j / 40.0;
            const V P = b.at(t), D = b.tangent(t);
            const double l = length(D);
            const V n = l > 1e-9 ? V{-D.y / l, D.x / l} : V{1, 0};
            const V q = P + (e * ((r.w0 + t * (r.w1 - r.w0)) / 2 + 3 + 2.6 * std::sin(38 * t + e))) * n;
            cairo_line_to(cr, q.x, q.y);
        }
        for (int j = 40; j >= 0; --j) {
            const V P = b.at(j / 40.0);
            cairo_line_to(cr, P.x, P.y);
        }
        cairo_close_path(cr);
        pk::src(cr, mix(kPink, kLilac, 0.5), 0.35);
        cairo_fill_preserve(cr);
        strokeWith(cr, light(kPink, 0.5), 0.55, 0.6);
    }
    ribbon(cr, b, r.w0, r.w1);
    gradient(cr, cairo_pattern_create_linear(0, r.y0, 0, r.y1),
             {{0, light(kPink, 0.3), 0.9}, {0.6, mix(kPink, kViolet, 0.45), 0.85}, {1, kViolet, 0.8}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(kViolet, 0.4), 0.7, 0.7);
    for (int k = 1; k <= 8; ++k) {
        const V P = b.at(k / 9.0);
        pk::glowDot(cr, P.x, P.y, 3, kCyan, 0.75);
    }
}

void bellOutline(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -82, 4);
    cairo_curve_to(cr, -90, -54, -50, -104, 0, -104);
    cairo_curve_to(cr, 50, -104, 90, -54, 82, 4);
    for (int k = 0; k < 9; ++k) {
        const double xa = bellScallop(k), xb = bellScallop(k + 1);
        cairo_curve_to(cr, xa - 2, bellRim(xa) + 13, xb + 2, bellRim(xb) + 13, xb, bellRim(xb));
    }
    cairo_close_path(cr);
}

// Inside the bell: glows, the starry sky, the mouth's shadow, canals, open
// rings, the crown star and the gloss.
void bellInside(cairo_t* cr, Rng& g) {
    pk::glowDot(cr, 18, -30, 50, kCyan, 0.25);
    pk::glowDot(cr, -30, -16, 40, kPink, 0.25);
    stars(cr, g, -84, -104, 84, 20, 90, kStar, 0.8);
    fillEllipse(cr, 0, 6, 80, 18, 0, 0x24163e, 0.45);
    for (int k = 0; k < 16; ++k) {
        const double a = (0.04 + 0.92 * k / 15) * kPi, c = std::cos(a), s = std::sin(a);
        pk::line(cr, 12 * c, 8 * s - 40, 80 * c, 4 * s + 8 - 6 * std::abs(c), 0.8, light(kLilac, 0.4), 0.35);
    }
    for (int k = 0; k < 4; ++k) {
        const double b = (k - 1.5) * 0.62 - kPi / 2;
        cairo_new_path(cr);
        cairo_arc(cr, 34 * std::cos(b), 22 * std::sin(b) - 18, 9, b + 0.9, b + 0.9 + 1.6 * kPi);
        pk::src(cr, kCyan, 0.25);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        strokeWith(cr, light(kCyan, 0.6), 0.85, 1.6);
    }
    // The crown star.
    pk::glowDot(cr, 0, -56, 40, kGold, 0.55);
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const V p = polar({0, -56}, k % 2 == 0 ? 28 : 11, k * kPi / 5 - kPi / 2);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    gradient(cr, cairo_pattern_create_radial(-6, -64, 2, 0, -56, 30),
             {{0, 0xffffff, 0.95}, {0.5, kGold, 0.9}, {1, 0xb07a40, 0.85}});
    cairo_fill_preserve(cr);
    strokeWith(cr, light(kGold, 0.5), 0.9, 1);
    for (int k = 0; k < 10; k += 2) {
        const V p = polar({0, -56}, 24, k * kPi / 5 - kPi / 2);
        pk::energyLine(cr, 0, -56, p.x, p.y, kStar, 0.7);
    }
    pk::gem(cr, 0, -56, 7, kCyan);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -30, 66, 1.08 * kPi, 1.42 * kPi);
    strokeWith(cr, 0xffffff, 0.22, 10);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -30, 68, 1.12 * kPi, 1.36 * kPi);
    strokeWith(cr, 0xffffff, 0.55, 2.4);
}

void starJelly(cairo_t* cr, int, int) {
    Rng g(4001);
    pk::glowDot(cr, 0, -40, 125, kViolet, 0.4);
    pk::glowDot(cr, 0, 50, 90, kPink, 0.14);
    jellyStrands(cr, g);
    static constexpr OralArm kArms[] = {{40, 8, 72, 60, 22, 15, 9}, {12, 10, 30, 74, -8, 17, 9}};
    for (const OralArm& a : kArms)
        for (int s : {1, -1}) jellyArm(cr, a, s);

    bellOutline(cr);
    const Shape bell(cr);
    bell.append(cr);
    gradient(cr, cairo_pattern_create_radial(-26, -66, 4, 0, -36, 118),
             {{0, 0xfff0fc, 0.95}, {0.3, mix(kPink, kLilac, 0.4), 0.88}, {0.68, kViolet, 0.86}, {1, 0x24163e, 0.92}});
    cairo_fill(cr);
    cairo_save(cr);
    bell.append(cr);
    cairo_clip(cr);
    bellInside(cr, g);
    cairo_restore(cr);
    rim(cr, bell, 3.5);
    cairo_new_path(cr);
    bell.append(cr);
    strokeWith(cr, light(kLilac, 0.5), 0.75, 1.2);
    for (int k = 0; k < 10; ++k) {
        const double x = bellScallop(k), y = bellRim(x) + 1;
        pk::glowDot(cr, x, y, 5, kCyan, 0.9);
        fillDisc(cr, x, y, 1.4, 0xffffff, 1);
    }
    for (int s : {1, -1}) pk::filigree(cr, 0, -100, 28 * s, -95, 0.3 * s, kGold);
    pk::gem(cr, 0, -101, 5, kPink);
}

}  // namespace

// ---- comet snail ------------------------------------------------------------------------------

namespace {

constexpr unsigned kSnail = 0xa890cc;
constexpr unsigned kSnailMark = 0x7a5a9a;

// The shell's logarithmic spiral about (0, 30): one turn inward shrinks it
// by exp(-0.085 x 2 pi).
constexpr double kWhorl = 0.5862137756244961;
double shellRadius(double q) { return 58 * std::exp(-0.085 * q); }
double shellAngle(double q) { return -0.38 * kPi - q; }
V shellPoint(double q, double r) { return polar({0, 30}, r, shellAngle(q)); }

void snailTail(cairo_t* cr, Rng& g) {
    trail(cr, 40, 30, 90, 0.5, kCyan);
    trail(cr, 50, 18, 48, 0.45, 0xffffff);
    for (int i = 0; i < 12; ++i) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        const double u3 = g.unit();
        const double u4 = g.unit();
        const double x0 = 44 * u1 - 22, x1 = (2 + 1.2 * u2) * x0, y0 = 70 + 20 * u3, y1 = 112 + 12 * u4;
        const unsigned c = i % 3 == 0 ? kLilac : kCyan;
        pk::line(cr, x0, y0, x1, y1, 3.5, c, 0.12);
        pk::line(cr, x0, y0, x1, y1, 0.8, light(c, 0.5), 0.45);
    }
    for (int i = 0; i < 9; ++i) {
        const double cx = -60 + 120 * g.unit();
        const double cy = 96 + 26 * g.unit();
        const double ry = 1.4 + 1.2 * g.unit();
        const double rx = 1.6 + 1.6 * g.unit();
        const double f = g.unit();
        std::vector<V> pts;
        for (int j = 0; j < 6; ++j) {
            const double h = 1 - 0.35 * g.unit();
            const double a = (j + f) * kPi / 3;
            pts.push_back({cx + rx * h * std::cos(a), cy + ry * h * std::sin(a)});
        }
        smooth(cr, pts, 0.12);
        fillWith(cr, 0xd8f4ff, 0.8);
    }
    stars(cr, g, -80, 70, 80, 124, 40, kStar, 0.9);
}

void snailBody(cairo_t* cr, Rng& g) {
    symSmooth(cr, {0, -64, 15, -62, 23, -46, 27, -10, 30, 40, 26, 80, 14, 102, 0, 108});
    const Shape body(cr);
    soft(cr, body, kSnail, 0, 0, 70, kCyan, 0.8, 0.95);
    cairo_save(cr);
    body.append(cr);
    cairo_clip(cr);
    for (int i = 0; i < 90; ++i) {
        const double x = 60 * g.unit() - 30;
        const double y = 172 * g.unit() - 64;
        const double rx = 1.4 + 1.8 * g.unit();
        fillEllipse(cr, x, y, rx, 0.8 * rx, 0, light(kSnail, 0.35), 0.35);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, rx, 0.2, kPi - 0.2);
        strokeWith(cr, kSnailMark, 0.5, 0.5);
    }
    // Only the inner half of the wide stroke shows.
    body.append(cr);
    strokeWith(cr, kCyan, 0.35, 5);
    cairo_restore(cr);
}

void snailHead(cairo_t* cr) {
    for (int s : {1, -1}) {
        const Bez feeler{{9.0 * s, -60}, {14.0 * s, -66}, {20.0 * s, -68}, {26.0 * s, -70}};
        ribbon(cr, feeler, 7, 3.5);
        {
            const Shape f(cr);
            soft(cr, f, kSnail, 18 * s, -66, 10, kCyan, 0.6, 1);
        }
        pk::glowDot(cr, 26 * s, -70, 4, kCyan, 0.9);
        const Bez horn{{6.0 * s, -58}, {8.0 * s, -68}, {12.0 * s, -74}, {16.0 * s, -79}};
        ribbon(cr, horn, 8, 6);
        {
            const Shape h(cr);
            soft(cr, h, kSnail, 10 * s, -68, 12, kCyan, 0.6, 1);
        }
        for (double t : {0.25, 0.5, 0.75}) {
            const V P = horn.at(t);
            pk::line(cr, P.x - 2.5, P.y + 0.5, P.x + 2.5, P.y - 0.5, 0.5, kSnailMark, 0.7);
        }
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -50, 18, 15, 0);
    const Shape head(cr);
    soft(cr, head, light(kSnail, 0.05), 0, -50, 18, kCyan, 0.7, 1);
    pk::line(cr, -6, -40, 6, -40, 0.7, kSnailMark, 0.6);
}

// Inside the shell: whorl bands, growth lines, stars and the groove.
void shellInside(cairo_t* cr, Rng& g) {
    for (int k = 0; k < 567; ++k) {
        const double q = 0.06 * k, q2 = q + 0.07;
        const double R = shellRadius(q), I = kWhorl * R, w = R - I, M = (R + I) / 2, a = shellAngle(q);
        const double R2 = shellRadius(q2), I2 = kWhorl * R2, M2 = (R2 + I2) / 2;
        const double v = 0.5 + 0.5 * std::cos(a + 0.75 * kPi);
        const unsigned c = std::fmod(q, 0.9) < 0.18 ? mix(0xb07a40, 0xffe0a0, 0.5 * v) : mix(0x3a2068, 0xc8b0ff, 0.75 * v);
        auto band = [&](double r0, double r1, double width, unsigned colour, double alpha) {
            const V p = shellPoint(q, r0), e = shellPoint(q2, r1);
            pk::line(cr, p.x, p.y, e.x, e.y, width, colour, alpha);
        };
        band(M, M2, 0.95 * w, c, 1);
        band(M + 0.18 * w, M2 + 0.18 * w, 0.22 * w, 0xffffff, 0.3 * v + 0.08);
        band(I + 0.1 * w, I2 + 0.1 * w, 0.2 * w, 0x10061c, 0.35);
    }
    for (int k = 0; k < 138; ++k) {
        const double q = 0.05 + 0.16 * k;
        const V p = shellPoint(q, 0.99 * shellRadius(q)), e = shellPoint(q + 0.08, 1.02 * kWhorl * shellRadius(q));
        pk::line(cr, p.x, p.y, e.x, e.y, 0.45, 0x24163e, 0.4);
    }
    stars(cr, g, -58, -28, 58, 88, 70, kStar, 0.75);
    std::vector<V> groove;
    for (int k = 0; k < 555; ++k) {
        const double q = 2 * kPi + 0.05 * k;
        groove.push_back(shellPoint(q, shellRadius(q)));
    }
    strokeTwice(cr, groove, {0x120a20, 0.8, 2.2}, {kGold, 0.85, 0.7});
}

void snailShell(cairo_t* cr, Rng& g) {
    pk::glowDot(cr, 0, 30, 90, kLilac, 0.35);
    std::vector<V> outline;
    for (int k = 0; k <= 125; ++k) outline.push_back(shellPoint(0.05 * k, shellRadius(0.05 * k)));
    polyline(cr, outline);
    cairo_close_path(cr);
    const Shape shell(cr);
    soft(cr, shell, 0x4a2c78, 0, 30, 58, kCyan, 1.2, 1);
    cairo_save(cr);
    shell.append(cr);
    cairo_clip(cr);
    shellInside(cr, g);
    cairo_restore(cr);

    // The crystal spar from the outer lip toward the centre, with its fins.
    const V L = shellPoint(0, shellRadius(0)), toCentre = V{0, 30} - L, d = (24 / length(toCentre)) * toCentre;
    const V end = L + d;
    pk::line(cr, L.x, L.y, end.x, end.y, 3.2, dark(0xb07a40, 0.4), 0.95);
    pk::line(cr, L.x, L.y, end.x, end.y, 1.6, kGold, 1);
    for (int k = 0; k < 4; ++k) {
        const V at = L + (0.15 + 0.23 * k) * d;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_rotate(cr, (k - 1.5) * 0.25 + 0.12 * kPi);
        pk::mirrored(cr, {0, -9.0 - 3 * (k % 2), 2.4, -1, 0, 2});
        cairo_restore(cr);
        pk::src(cr, 0xd8f8ff, 0.9);
        cairo_fill_preserve(cr);
        strokeWith(cr, kCyan, 0.8, 0.5);
    }
    // The core where the whorl bands end.
    const double qEnd = 0.06 * 566;
    const V C = shellPoint(qEnd, shellRadius(qEnd));
    pk::glowDot(cr, C.x, C.y, 20, kCyan, 0.85);
    pk::gem(cr, C.x, C.y, 5.5, 0xc8f4ff);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + 0.3;
        const V p = polar(C, 6, a), e = polar(C, 13, a);
        pk::energyLine(cr, p.x, p.y, e.x, e.y, kCyan, 0.5);
    }
}

void cometSnail(cairo_t* cr, int, int) {
    Rng g(4201);
    pk::glowDot(cr, 0, 18, 110, kCyan, 0.22);
    snailTail(cr, g);
    snailBody(cr, g);
    snailHead(cr);
    snailShell(cr, g);
}

}  // namespace

// ---- star urchin ---------------------------------------------------------------------------

namespace {

// The five knobs' directions: mirror-symmetric about the vertical axis,
// neighbours 61.8 and 79.5 degrees apart.
// The variant the fight asks for: its starfish face is a sprite of its own.
constexpr int kFightLook = 3;

constexpr double kKnobs[5] = {-kPi / 2, -0.49180917598869855, 0.8960553845713439, 2.2455372690184494,
                              -2.649783477601095};

void urchinBody(cairo_t* cr, Rng& g) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 56, 0, 2 * kPi);
    const Shape body(cr);
    soft(cr, body, 0x4a2a70, 0, 0, 56, kLilac, 1.2, 1);
    cairo_save(cr);
    body.append(cr);
    cairo_clip(cr);
    // Tube feet in a row on the bisector of each pair of neighbouring knobs.
    for (int k = 0; k < 5; ++k) {
        const double e = kKnobs[k], f = kKnobs[(k + 1) % 5];
        const double p = (e + f) / 2 + (e > f ? kPi : 0);
        for (int ring = 0; ring < 6; ++ring) {
            const double r = 18 + 6.5 * ring, h = 0.42 * r / 56, fr = 1.6 + 0.03 * r;
            for (int j = -2; j <= 2; ++j) {
                const V c = polar({0, 0}, r, p + j * h / 2);
                cairo_new_path(cr);
                cairo_arc(cr, c.x, c.y, fr, 0, 2 * kPi);
                gradient(cr, cairo_pattern_create_radial(c.x - 0.4 * fr, c.y - 0.4 * fr, 0.1, c.x, c.y, fr),
                         {{0, 0xf0d8ff, 1}, {0.5, 0x8a5ab8, 1}, {1, 0x2a1440, 1}});
                cairo_fill(cr);
            }
        }
    }
    stars(cr, g, -56, -56, 56, 56, 40, kStar, 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, -18, -18, 34, kPi, 1.5 * kPi);
    strokeWith(cr, 0xffffff, 0.25, 5);
    cairo_restore(cr);
}

bool nearKnob(double a) {
    return std::any_of(std::begin(kKnobs), std::end(kKnobs), [a](double e) {
        const double d = std::fmod(std::abs(a - e), 2 * kPi);
        return std::min(d, 2 * kPi - d) < 0.22;
    });
}

void starUrchin(cairo_t* cr, int variant, int) {
    Rng g(4301);
    pk::glowDot(cr, 0, 0, 118, kViolet, 0.4);
    for (int i = 0; i < 44; ++i) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        spine(cr, i * 2 * kPi / 44 + (0.08 * u1 - 0.04), 40, 92 + 20 * u2, 6.5, i % 2 == 0 ? 0x7a4aa0 : 0x5a3a8a,
              i % 4 == 0 ? kGold : kLilac);
    }
    for (int j = 0; j < 36; ++j) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        spine(cr, (j + 0.5) * 2 * kPi / 36 + (0.08 * u1 - 0.04), 40, 70 + 16 * u2, 6, 0x6a3a7a, j % 3 == 0 ? kCyan : kPink);
    }
    urchinBody(cr, g);
    // Short spines between the knobs; none that would cross one.
    for (int m = 0; m < 30; ++m) {
        const double a = 0.05 + m * kPi / 15;
        if (nearKnob(a)) continue;
        spine(cr, a, 48, 64 + 8 * g.unit(), 4.5, 0x8a5ab0, kLilac);
    }
    for (double e : kKnobs) {
        const V P = polar({0, 0}, 62, e);
        pk::glowDot(cr, P.x, P.y, 22, kLilac, 0.55);
        cairo_new_path(cr);
        ellipse(cr, P.x, P.y, 14, 12, e);
        const Shape knob(cr);
        soft(cr, knob, 0x5a3a7a, P.x, P.y, 14, kCyan, 0.9, 1);
        cairo_new_path(cr);
        cairo_arc(cr, P.x, P.y, 10, 0, 2 * kPi);
        strokeWith(cr, kGold, 0.9, 1.2);
    }
    // The fight spins its own starfish on top.
    if (variant == kFightLook) return;
    cairo_save(cr);
    cairo_scale(cr, 0.92, 0.92);
    paintSpinStar(cr, 0, 0xffb050);
    paintSpinStar(cr, 1, 0);
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 8 * s + 1, -4);
        paintSpinStar(cr, 2, 0);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

// ---- skin strokes -----------------------------------------------------------------------------

namespace {

// Short curved strokes strewn over a box, eight draws each, lighter toward
// its upper left: the tardigrade's wrinkles run to the right, the whale's
// down its body, fanning out with x.
struct SkinStrokes {
    int count;
    double hx, hy, cy;  // half width, half height and centre height of the box
    bool down;
    double fan;
    double length, alpha, width;
    unsigned darkC, lightC;
};

void skinStrokes(cairo_t* cr, Rng& g, const SkinStrokes& s) {
    for (int i = 0; i < s.count; ++i) {
        const double x = s.hx * (2 * g.unit() - 1);
        const double y = s.hy * (2 * g.unit() - 1) + s.cy;
        const double turn = 0.6 * g.unit() - 0.3;
        const double L = s.length * (0.6 + 0.65 * g.unit());
        const double bend = 0.44 * g.unit() - 0.22;
        const double shade = std::clamp(0.5 - 0.45 * ((y - s.cy) / s.hy + x / s.hx) + 0.5 * g.unit() - 0.25, 0.0, 1.0);
        const double alpha = s.alpha * (0.45 + 0.55 * g.unit());
        const double width = s.width * (0.7 + 0.6 * g.unit());
        const double a = (s.down ? std::atan2(1, s.fan * x) : 0) + turn;
        const V P{x, y}, d = L * V{std::cos(a), std::sin(a)}, o = bend * V{-d.y, d.x};
        const V c1 = P + 0.35 * d + o, c2 = P + 0.7 * d + o, e = P + d;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
        strokeWith(cr, mix(s.darkC, s.lightC, shade), alpha, width);
    }
}

}  // namespace

// ---- tardigrade --------------------------------------------------------------------------------

namespace {

constexpr unsigned kBear = 0x9a7a8c;

struct Plate {
    double y, w, gemR;
    unsigned gem;
};

void armourPlate(cairo_t* cr, Rng& g, const Plate& p) {
    const double y = p.y, w = p.w;
    symSmooth(cr, {0, y - 14, 0.6 * w, y - 12, w, y - 3, 0.85 * w, y + 8, 0.4 * w, y + 12, 0, y + 12.5});
    const Shape plate(cr);
    soft(cr, plate, mix(light(kBear, 0.1), 0xb07a40, 0.3), -0.2 * w, y - 6, 1.3 * w, 0, 0.6, 1);
    cairo_save(cr);
    plate.append(cr);
    cairo_clip(cr);
    for (int i = 0; i < 14; ++i) {
        const double cx = 1.6 * w * g.unit() - 0.8 * w;
        const double cy = y + 19 * g.unit() - 10;
        const double r = 1 + 1.2 * g.unit();
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        gradient(cr, cairo_pattern_create_radial(cx - 0.4 * r, cy - 0.4 * r, 0.1, cx, cy, r),
                 {{0, light(kBear, 0.6), 1}, {1, dark(kBear, 0.25), 1}});
        cairo_fill(cr);
    }
    stars(cr, g, -w, y - 12, w, y + 12, 10, kStar, 0.7);
    cairo_restore(cr);
    cairo_new_path(cr);
    plate.append(cr);
    strokeWith(cr, kGold, 0.6, 0.8);
    for (int s : {1, -1}) pk::filigree(cr, 5 * s, y - 1, 0.6 * w * s, y - 6, 0.3 * s, kGold);
    pk::gem(cr, 0, y - 1, p.gemR, p.gem);
}

void tardigradeMouth(cairo_t* cr) {
    const V M{0, -94};
    pk::glowDot(cr, M.x, M.y, 18, kPink, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, M.x, M.y, 10, 0, 2 * kPi);
    const Shape lip(cr);
    soft(cr, lip, light(kBear, 0.15), M.x, M.y, 10, 0, 0.8, 1);
    for (int k = 0; k < 14; ++k) {
        const V a = polar(M, 4, k * kPi / 7), b = polar(M, 9, k * kPi / 7);
        pk::line(cr, a.x, a.y, b.x, b.y, 0.8, dark(kBear, 0.5), 0.7);
    }
    fillDisc(cr, M.x, M.y, 4, 0x1a0814, 1);
    pk::glowDot(cr, M.x, M.y, 3, kPink, 0.9);
}

void tardigrade(cairo_t* cr, int, int) {
    Rng g(4501);
    pk::glowDot(cr, 0, 0, 120, kViolet, 0.32);
    for (int s : {1, -1}) {
        stubLeg(cr, 26 * s, -44, 52 * s, -47, 24, false);
        stubLeg(cr, 26 * s, 44, 52 * s, 47, 24, false);
        stubLeg(cr, 28 * s, 2, 56 * s, 4, 21, true);
        stubLeg(cr, 14 * s, 80, 30 * s, 104, 19, true);
    }
    symSmooth(cr, {0, -104, 18, -101, 30, -88, 33, -66, 45, -46, 41, -26, 48, -6, 44, 14, 47, 33, 41, 52, 40, 68, 32, 84,
                   24, 96, 0, 104});
    const Shape body(cr);
    soft(cr, body, kBear, 0, -4, 92, kLilac, 1.1, 1);
    cairo_save(cr);
    body.append(cr);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    skinStrokes(cr, g,
                {.count = 260, .hx = 52, .hy = 104, .cy = 0, .down = false, .fan = 0, .length = 7, .alpha = 0.35,
                 .width = 0.6, .darkC = dark(kBear, 0.4), .lightC = light(kBear, 0.4)});
    for (double y : {-62, -22, 18, 56, 86}) {
        for (int raised = 0; raised <= 1; ++raised) {
            const double h = y - 3 * raised;
            cairo_new_path(cr);
            cairo_move_to(cr, -50, h - 8);
            cairo_curve_to(cr, -25, h + 6, 25, h + 6, 50, h - 8);
            if (raised)
                strokeWith(cr, light(kBear, 0.45), 0.45, 1.4);
            else
                strokeWith(cr, dark(kBear, 0.55), 0.7, 2.4);
        }
    }
    static constexpr Plate kPlates[] = {
        {-43, 32, 3.8, kCyan}, {-5, 32, 5, kPink}, {33, 32, 3.8, kCyan}, {68, 24, 3.8, kPink}};
    for (const Plate& p : kPlates) armourPlate(cr, g, p);
    cairo_restore(cr);
    tardigradeMouth(cr);
    for (int s : {1, -1}) {
        beastEye(cr, 15 * s, -80, 3.6, 0xff5a8a, 0);
        pk::antenna(cr, 30 * s, -84, 44 * s, -96, 2 * s, kBear, kCyan);
        pk::antenna(cr, 22 * s, -94, 26 * s, -108, 3 * s, kBear, kCyan);
    }
}

}  // namespace

// ---- nautilus ---------------------------------------------------------------------------------

namespace {

constexpr unsigned kFlesh = 0xc89a8a;
constexpr unsigned kHood = 0x7a4a44;

// The shell's spiral about C: its radius halves with every turn.
constexpr V kShellC{-12, -24};
constexpr double kHalving = 0.1103178000763258;  // ln 2 / 2 pi
double coilRadius(double q) { return 92 * std::exp(-kHalving * q); }
double coilAngle(double q) { return 0.27 * kPi - q; }
V coilPoint(double q, double r) { return polar(kShellC, r, coilAngle(q)); }
// The middle of the aperture, where the soft parts sit.
V aperture() { return coilPoint(0, 69); }

void tentacles(cairo_t* cr, Rng& g) {
    const V M = aperture();
    for (int j = 0; j < 24; ++j) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        const double u3 = g.unit();
        const double u4 = g.unit();
        const V p0{M.x - 36 + 50.0 * j / 23 + (2 * u1 - 1), M.y + 22 + 6 * std::sin(j * kPi / 23)};
        const V p3{-64 + 124.0 * j / 23 + (12 * u2 - 6), 100 + 24 * u3};
        const double b = 32 * u4 - 16;
        const Bez t{p0, p0 + V{0.2 * b, 22}, p3 + V{-b, -20}, p3};
        ribbon(cr, t, 4.6, 1.2, 16);
        gradient(cr, cairo_pattern_create_linear(0, p0.y, 0, p3.y),
                 {{0, kFlesh, 0.95}, {1, mix(kFlesh, kPink, 0.6), 0.9}});
        cairo_fill_preserve(cr);
        strokeWith(cr, dark(kFlesh, 0.55), 0.7, 0.4);
        for (int i = 2; i <= 8; ++i) {
            const V P = t.at(i / 9.0), D = t.tangent(i / 9.0);
            const double l = length(D);
            const V n = l > 1e-9 ? V{-D.y / l, D.x / l} : V{1, 0}, a = P + 1.7 * n, e = P - 1.7 * n;
            pk::line(cr, a.x, a.y, e.x, e.y, 0.35, dark(kFlesh, 0.4), 0.6);
        }
        pk::glowDot(cr, p3.x, p3.y, 2.6, kPink, 0.7);
    }
}

// Arm i, or its glowing stump when bit i of the lost-part mask is set.
void arm(cairo_t* cr, int i) {
    static constexpr V kEnds[3] = {{0, 78}, {24, 72}, {-24, 72}};
    const V M = aperture(), E = kEnds[i], R0{M.x - 6 + 0.4 * E.x, M.y + 20};
    if (!(static_cast<unsigned>(beastLostMask) >> i & 1u)) {
        ribbon(cr, {R0, R0 + V{0, 10}, E - V{0, 12}, E}, 11, 8);
        const Shape a(cr);
        const V mid = 0.5 * (R0 + E);
        soft(cr, a, kFlesh, mid.x, mid.y, 12, kPink, 0.6, 1);
        return;
    }
    const V S = R0 + 0.22 * (E - R0);
    ribbon(cr, {R0, R0 + V{0, 3}, S - V{0, 3}, S}, 11, 9.5, 8);
    const Shape stump(cr);
    const V mid = 0.5 * (R0 + S);
    soft(cr, stump, dark(kFlesh, 0.85), mid.x, mid.y, 10, kPink, 0.5, 1);
    fillDisc(cr, S.x, S.y, 4.6, dark(kPink, 0.45), 0.95);
    pk::glowDot(cr, S.x, S.y, 5, kPink, 0.6);
}

// Inside the shell: glows, flame stripes, septa, the groove, stars, gloss.
void shellFace(cairo_t* cr, Rng& g) {
    pk::glowDot(cr, -42, -54, 50, kCyan, 0.22);
    pk::glowDot(cr, 18, -4, 50, kPink, 0.2);
    for (int m = 0; m < 17; ++m) {
        const double q0 = 0.9 + 0.32 * m, v = 0.07 + 0.04 * g.unit();
        const double inner = coilRadius(q0 + 2 * kPi), outer = coilRadius(q0);
        std::vector<V> a, b;
        for (int c = 0; c <= 10; ++c) {
            const double s = c / 10.0, r = inner + 1.02 * s * (outer - inner);
            const double m0 = q0 - 0.45 * s + 0.02 * std::sin(7 * s + q0);
            const double h = (0.6 * std::sin(0.9 * kPi * s + 0.2) + 0.4) * v * (1 - 0.4 * s);
            a.push_back(coilPoint(m0 - h, r));
            b.push_back(coilPoint(m0 + h, r));
        }
        a.insert(a.end(), b.rbegin(), b.rend());
        polyline(cr, a);
        cairo_close_path(cr);
        // The first stripes fade in.
        fillWith(cr, 0x8a3a40, 0.75 * std::min((q0 - 0.9) / 1.2, 1.0));
    }
    for (int k = 0; k < 13; ++k) {
        const double q = 0.5 + 0.48 * k;
        const V from = coilPoint(q, coilRadius(q + 2 * kPi));
        const V c = polar(kShellC, (coilRadius(q) + coilRadius(q + 2 * kPi)) / 2, coilAngle(q - 0.22));
        const V to = coilPoint(q, 0.97 * coilRadius(q));
        cairo_new_path(cr);
        cairo_move_to(cr, from.x, from.y);
        cairo_curve_to(cr, c.x, c.y, c.x, c.y, to.x, to.y);
        pk::src(cr, kGold, 0.18);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke_preserve(cr);
        strokeWith(cr, light(kGold, 0.4), 0.55, 0.7);
    }
    std::vector<V> groove;
    for (int k = 0; k < 126; ++k) {
        const double q = 2 * kPi + 0.05 * k;
        groove.push_back(coilPoint(q, coilRadius(q)));
    }
    strokeTwice(cr, groove, {0x2a1830, 0.6, 2.6}, {kGold, 0.85, 0.8});
    stars(cr, g, -104, -116, 80, 68, 60, kStar, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, kShellC.x, kShellC.y, 79.12, kPi, 1.4 * kPi);
    strokeWith(cr, 0xffffff, 0.45, 4);
}

void shellNavel(cairo_t* cr) {
    const V N = coilPoint(0, 9.2);
    fillDisc(cr, N.x + 1.5, N.y + 1.5, 12, 0x2a1830, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, N.x, N.y, 10, 0, 2 * kPi);
    const Shape navel(cr);
    soft(cr, navel, 0xd8c8e8, N.x, N.y, 10, kCyan, 0.8, 1);
    pk::gem(cr, N.x, N.y, 5.5, kViolet);
    for (int p = 0; p < 8; ++p) {
        const double a = p * kPi / 4;
        const V from = polar(N, 11, a), to = polar(N, 17, a + 0.4);
        pk::filigree(cr, from.x, from.y, to.x, to.y, 0.3, kGold);
    }
}

void hood(cairo_t* cr, Rng& g) {
    const V M = aperture(), H = M + V{-6, 14};
    cairo_save(cr);
    cairo_translate(cr, H.x, H.y);
    cairo_rotate(cr, 0.07 * kPi);
    cairo_scale(cr, 1.15, 1.15);
    symSmooth(cr, {0, -24, 22, -20, 34, -4, 30, 12, 14, 18, 0, 18});
    cairo_restore(cr);
    const Shape shape(cr);
    soft(cr, shape, kHood, M.x - 10, M.y + 8, 34, kLilac, 1, 1);
    cairo_save(cr);
    shape.append(cr);
    cairo_clip(cr);
    for (int i = 0; i < 50; ++i) {
        const double x = H.x + 72 * g.unit() - 36;
        const double y = H.y + 48 * g.unit() - 28;
        const double rx = 1 + 1.6 * g.unit();
        fillEllipse(cr, x, y, rx, 0.8 * rx, 0, light(kHood, 0.35), 0.5);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, rx, 0.2, kPi - 0.2);
        strokeWith(cr, dark(kHood, 0.5), 0.6, 0.4);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = H.x + 48 * g.unit() - 24;
        const double y = H.y + 24 * g.unit() - 16;
        const double ry = 1.5 + 1.5 * g.unit();
        const double rx = 2 + 2 * g.unit();
        fillEllipse(cr, x, y, rx, ry, 0, 0xf0e0d0, 0.5);
    }
    cairo_restore(cr);
}

void nautilus(cairo_t* cr, int, int) {
    Rng g(4601);
    pk::glowDot(cr, 0, -20, 125, kViolet, 0.35);
    tentacles(cr, g);
    for (int i = 0; i < 3; ++i) arm(cr, i);

    std::vector<V> outline;
    for (int k = 0; k < 158; ++k) outline.push_back(coilPoint(0.04 * k, coilRadius(0.04 * k)));
    polyline(cr, outline);
    cairo_close_path(cr);
    const Shape shell(cr);
    soft(cr, shell, 0xece2f4, -22, -32, 92, kLilac, 1.3, 1);
    cairo_save(cr);
    shell.append(cr);
    cairo_clip(cr);
    shellFace(cr, g);
    cairo_restore(cr);
    shellNavel(cr);

    const V A0 = coilPoint(0, coilRadius(0)), A1 = coilPoint(0, 46);
    pk::line(cr, A0.x, A0.y, A1.x, A1.y, 4, dark(0xb07a40, 0.4), 0.9);
    pk::line(cr, A0.x, A0.y, A1.x, A1.y, 2.2, kGold, 1);
    hood(cr, g);
    const V M = aperture();
    beastEye(cr, M.x - 24, M.y + 16, 7, kGold, 0);
    beastEye(cr, M.x + 14, M.y + 18, 5, kGold, 0);
    for (int k = 0; k < 7; ++k) {
        const double q = 1 + 0.62 * k;
        const V p = coilPoint(q, coilRadius(q) - 4);
        if (k % 3 == 1)
            pk::gem(cr, p.x, p.y, 3, kPink);
        else
            pk::gem(cr, p.x, p.y, 2, kCyan);
    }
}

}  // namespace

// ---- space whale -----------------------------------------------------------------------------

namespace {

constexpr unsigned kHide = 0x2e2c6e;
constexpr unsigned kNebulaDark = 0x10102c;
constexpr unsigned kNebulaLight = 0x8a80d8;

void flipper(cairo_t* cr, Rng& g, int s) {
    smooth(cr,
           {{58.0 * s, 12}, {92.0 * s, 30}, {122.0 * s, 58}, {148.0 * s, 94}, {160.0 * s, 120}, {146.0 * s, 116},
            {116.0 * s, 92}, {86.0 * s, 72}, {58.0 * s, 56}},
           1.0 / 6);
    const Shape fin(cr);
    soft(cr, fin, kHide, 104 * s, 64, 60, 0, 1, 1);
    rim(cr, fin, kCyan, 2.5);
    cairo_save(cr);
    fin.append(cr);
    cairo_clip(cr);
    for (int k = 0; k < 6; ++k)
        pk::line(cr, (66 + 2 * k) * s, 26 + 6 * k, (120 + 6 * k) * s, 76 + 8 * k, 0.8, light(kHide, 0.3), 0.3);
    const double x0 = s > 0 ? 60 : -160;
    stars(cr, g, x0, 10, x0 + 100, 120, 30, kStar, 0.7);
    cairo_restore(cr);
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.5;
        fillEllipse(cr, (62 + 92 * t) * s, 16 + 96 * t - 4 * std::sin(kPi * t), 3.4, 2.6, 0.7 * s, light(kHide, 0.4), 0.9);
    }
    barnacle(cr, 130 * s, 98, 3.4, 0x8a8090);
    barnacle(cr, 124 * s, 88, 2.6, 0x8a8090);
}

void flukes(cairo_t* cr, Rng& g) {
    symSmooth(cr, {0, 138, 24, 144, 66, 150, 112, 158, 150, 176, 112, 180, 64, 172, 24, 184, 0, 170});
    const Shape tail(cr);
    soft(cr, tail, kHide, 0, 156, 120, 0, 1, 1);
    rim(cr, tail, kCyan, 2.5);
    cairo_save(cr);
    tail.append(cr);
    cairo_clip(cr);
    for (int k = 0; k < 10; ++k) {
        const double x = -130 + 29 * k;
        pk::line(cr, 0.3 * x, 150, x, 170, 0.8, light(kHide, 0.35), 0.3);
    }
    stars(cr, g, -140, 136, 140, 180, 40, kStar, 0.8);
    cairo_restore(cr);
    cairo_new_path(cr);
    tail.append(cr);
    strokeWith(cr, kCyan, 0.25, 3);
}

// A harness band across the back: height a, half span b, width c.
struct Band {
    double a, b, c;
};

void harness(cairo_t* cr, const Band& h) {
    auto arc = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -h.b, h.a - 10);
        cairo_curve_to(cr, -h.b / 2, h.a + 8, h.b / 2, h.a + 8, h.b, h.a - 10);
    };
    arc();
    strokeWith(cr, dark(0xb07a40, 0.6), 0.95, h.c + 2);
    arc();
    gradient(cr, cairo_pattern_create_linear(0, h.a - h.c, 0, h.a + h.c),
             {{0, light(0xb07a40, 0.5), 1}, {0.5, 0xb07a40, 1}, {1, dark(0xb07a40, 0.45), 1}});
    cairo_set_line_width(cr, h.c);
    cairo_stroke(cr);
    for (int k = -4; k <= 3; ++k) {
        const double t = (k + 0.5) / 4, X = 0.8 * h.b * t, Y = h.a - 13 + 13.5 * (1 - 0.64 * t * t);
        pk::filigree(cr, X - 7, Y, X + 7, Y, 0.35, kGold);
    }
    pk::gem(cr, 0, h.a + 3.5, 5, kPink);
}

// The body's skin inside its clip: nebula, glows, strokes, stars,
// tubercles, scars, the back line and the harness.
void whaleSkin(cairo_t* cr, Rng& g) {
    for (int i = 0; i < 26; ++i) {
        const double x = 180 * g.unit() - 90;
        const double y = 320 * g.unit() - 170;
        const double turn = 3 * g.unit();
        const double ry = 4 + 8 * g.unit();
        const double rx = 6 + 12 * g.unit();
        fillEllipse(cr, x, y, rx, ry, turn, i % 3 == 0 ? kNebulaDark : kNebulaLight, 0.13);
    }
    pk::glowDot(cr, -40, -90, 60, kPink, 0.15);
    pk::glowDot(cr, 40, 40, 70, kCyan, 0.15);
    pk::glowDot(cr, -30, 90, 50, kViolet, 0.25);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    skinStrokes(cr, g,
                {.count = 300, .hx = 90, .hy = 165, .cy = -10, .down = true, .fan = 0.006, .length = 9, .alpha = 0.25,
                 .width = 0.7, .darkC = kNebulaDark, .lightC = kNebulaLight});
    stars(cr, g, -92, -178, 92, 150, 200, kStar, 0.85);
    // Tubercles: the middle column has none in the top row.
    for (int k = -1; k <= 1; ++k)
        for (int j = k == 0 ? 1 : 0; j < 6; ++j) {
            const double x = k * (14 + 4.5 * j), y = -168 + 11 * j;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 2.6, 0, 2 * kPi);
            gradient(cr, cairo_pattern_create_radial(x - 1, y - 1, 0.2, x, y, 2.6),
                     {{0, light(kNebulaLight, 0.4), 1}, {1, dark(kHide, 0.3), 1}});
            cairo_fill(cr);
        }
    for (int i = 0; i < 4; ++i) {
        const double x = 120 * g.unit() - 60;
        const double y = 240 * g.unit() - 120;
        const double dy = 20 * g.unit() - 10;
        const double dx = 40 * g.unit() - 20;
        pk::line(cr, x, y, x + dx, y + dy, 1.2, light(kHide, 0.5), 0.35);
    }
    for (const double shift : {0.0, -1.5}) {
        cairo_new_path(cr);
        cairo_move_to(cr, shift, -100);
        cairo_curve_to(cr, 2 + shift, -20, -2 + shift, 60, shift, 146);
        if (shift == 0)
            strokeWith(cr, kNebulaDark, 0.4, 4);
        else
            strokeWith(cr, kNebulaLight, 0.3, 1.2);
    }
    static constexpr Band kBands[] = {{-4, 96, 13}, {90, 80, 11}};
    for (const Band& b : kBands) harness(cr, b);
}

void barnacleRings(cairo_t* cr, Rng& g, int s) {
    for (const V c : {V{72.0 * s, 0}, V{52.0 * s, 92}})
        for (int j = 0; j < 14; ++j) {
            const double a = 2 * kPi * j / 14 + 0.3 * g.unit() - 0.15;
            const double d = 25 + 5 * g.unit();
            const double r = 3.2 + 2 * g.unit();
            const V p = polar(c, d, a);
            barnacle(cr, p.x, p.y, r);
        }
    barnacle(cr, 40 * s, -140, 5);
    barnacle(cr, 47 * s, -131);
    barnacle(cr, 35 * s, -132, 3);
    barnacle(cr, 30 * s, 128);
}

void blowhole(cairo_t* cr, Rng& g) {
    pk::glowDot(cr, 0, -50, 46, kCyan, 0.55);
    for (int i = 0; i < 18; ++i) {
        const double q = -kPi / 2 + 1.4 * g.unit() - 0.7;
        const double d = 30 + 32 * g.unit();
        const double r = 1.5 + 2 * g.unit();
        const V p = polar({0, -40}, d, q);
        pk::glowDot(cr, p.x, p.y, r, kCyan, 0.8);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -48, 30, 38, 0);
    gradient(cr, cairo_pattern_create_radial(-8, -60, 2, 0, -48, 38),
             {{0, light(kHide, 0.45), 0.7}, {0.6, light(kHide, 0.15), 0.4}, {1, kHide, 0}});
    cairo_fill(cr);
    for (int s : {1, -1}) {
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, 2.5 * s, -84);
            cairo_curve_to(cr, 7 * s, -80, 10 * s, -74, 9 * s, -66);
            if (pass == 0)
                strokeWith(cr, light(kHide, 0.4), 0.8, 4.2);
            else
                strokeWith(cr, 0x06040e, 1, 2.2);
        }
    }
}

void whaleEye(cairo_t* cr, int s) {
    cairo_new_path(cr);
    ellipse(cr, 74 * s, -100, 10, 8, 0.3 * s);
    const Shape mound(cr);
    soft(cr, mound, light(kHide, 0.15), 74 * s, -100, 10, 0, 0.8, 1);
    beastEye(cr, 75 * s, -98, 5.4, kGold, 0.3 * s);
    cairo_new_path(cr);
    cairo_arc(cr, 75 * s, -98, 7, 1.1 * kPi, 1.9 * kPi);
    strokeWith(cr, light(kHide, 0.3), 0.9, 2);
}

void spaceWhale(cairo_t* cr, int, int) {
    Rng g(4901);
    pk::glowDot(cr, 0, -10, 190, kViolet, 0.35);
    pk::glowDot(cr, 0, 60, 140, kCyan, 0.12);
    for (int s : {1, -1}) flipper(cr, g, s);
    flukes(cr, g);
    symSmooth(cr, {0, -184, 16, -182, 32, -170, 48, -146, 64, -110, 78, -66, 87, -22, 89, 10, 86, 44, 76, 84, 58, 116,
                   36, 138, 18, 150, 0, 154});
    const Shape body(cr);
    soft(cr, body, kHide, 0, -40, 160, 0, 1.4, 1);
    cairo_save(cr);
    body.append(cr);
    cairo_clip(cr);
    whaleSkin(cr, g);
    cairo_restore(cr);
    rim(cr, body, 3);
    for (int s : {1, -1}) barnacleRings(cr, g, s);
    blowhole(cr, g);
    for (int s : {1, -1}) whaleEye(cr, s);
    for (int s : {1, -1}) pk::filigree(cr, 0, -150, 26 * s, -140, 0.35 * s, kGold);
    pk::gem(cr, 0, -152, 7, kCyan);
}

}  // namespace

// ---- the beasts put together from pieces -------------------------------------------------------

namespace {

constexpr double kStagDrop = 34;
constexpr double kOtterShift = 32, kOtterScale = 0.65;

// A piece painted into a group at (x, y), scaled by k, and laid down at
// alpha: a far limb shows a little faded, but not through itself.
void group(cairo_t* cr, SpritePainter piece, int part, double x, double y, double k, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_push_group(cr);
    piece(cr, part, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void moonHare(cairo_t* cr, int, int) {
    pk::glowDot(cr, 0, 0, 112, kLilac, 0.22);
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    cairo_scale(cr, 0.95, 0.95);
    paintHareStatue(cr, 0);
    // The cap is meant to sit at the statue's entry scale taken twice; the
    // statue painter undoes its own scale, so it is applied here.
    cairo_scale(cr, 1.2, 1.2);
    paintHareStatue(cr, 1);
    cairo_restore(cr);
}

void starStag(cairo_t* cr, int, int) {
    cairo_save(cr);
    // Lowered so the tips of the tall antler pieces stay in the picture.
    cairo_translate(cr, 0, kStagDrop);
    cairo_scale(cr, 0.5, 0.5);
    pk::glowDot(cr, 0, -36, 230, 0xffa050, 0.25);
    cairo_save(cr);
    cairo_translate(cr, 0, 110);
    cairo_scale(cr, 0.8, 0.8);
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 22 * s, 84);
        paintStagFront(cr, 5, 0);
        cairo_restore(cr);
    }
    paintStagFront(cr, 0, 0);
    cairo_restore(cr);
    // The left antler is the right one mirrored by the piece itself.
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 135 * s, -210.5);
        cairo_scale(cr, 1.15, 1.15);
        paintStagFront(cr, 2, s < 0 ? 1 : 0);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 0, -36);
    paintStagFront(cr, 1, 0);
    cairo_restore(cr);
    cairo_restore(cr);
}

void spaceOtter(cairo_t* cr, int, int) {
    cairo_save(cr);
    // Small and to the right enough that the long side-view pieces fit,
    // tail tip to nose.
    cairo_translate(cr, kOtterShift, 4);
    cairo_scale(cr, kOtterScale, kOtterScale);
    pk::glowDot(cr, 0, -6, 130, kViolet, 0.22);
    group(cr, paintOtterProfile, 1, 40, 38, 1, 0.85);
    group(cr, paintOtterProfile, 2, -66, 36, 1, 0.85);
    cairo_save(cr);
    cairo_translate(cr, -102, 4);
    cairo_rotate(cr, -0.22);
    cairo_translate(cr, -62, 0);
    paintOtterProfile(cr, 3, 0);
    cairo_restore(cr);
    paintOtterProfile(cr, 5, 0);
    group(cr, paintOtterProfile, 1, 48, 40, 1, 1);
    group(cr, paintOtterProfile, 2, -56, 38, 1, 1);
    cairo_restore(cr);
}

void meteorRhino(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_translate(cr, 0, -16);
    pk::glowDot(cr, 0, 0, 130, kViolet, 0.22);
    group(cr, paintRhinoProfile, 3, -93, 42.2, 0.9, 0.82);
    group(cr, paintRhinoProfile, 2, 18.6, 42.2, 0.9, 0.82);
    paintRhinoProfile(cr, 0, 0);
    // The head tilted down by six degrees about the neck.
    cairo_save(cr);
    cairo_translate(cr, 38.4, -28);
    cairo_rotate(cr, kPi / 30);
    cairo_translate(cr, -38.4, 28);
    paintRhinoProfile(cr, 1, 0);
    cairo_restore(cr);
    group(cr, paintRhinoProfile, 3, -76.8, 42.2, 0.9, 1);
    group(cr, paintRhinoProfile, 2, 34.8, 42.2, 0.9, 1);
    cairo_restore(cr);
}

}  // namespace

}  // namespace gfx::space

namespace gfx {

namespace {

// The painters leave source, line width, caps and joins as their last
// stroke set them; the beast contract wants the context as it was found.
template <SpritePainter Paint>
void kept(cairo_t* cr, int a, int b) {
    cairo_save(cr);
    Paint(cr, a, b);
    cairo_restore(cr);
}

}  // namespace

SpritePainter beastPainterW3(int slot) {
    using namespace space;
    static constexpr SpritePainter kSlots[10] = {
        kept<starJelly>,  kept<moonHare>, kept<cometSnail>,   kept<starUrchin>, kept<spaceOtter>,
        kept<tardigrade>, kept<nautilus>, kept<meteorRhino>, kept<starStag>,   kept<spaceWhale>};
    return kSlots[std::clamp(slot, 0, 9)];
}

}  // namespace gfx
