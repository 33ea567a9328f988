// The beasts of the Ice Moon: penguin, snow owl, seal, snow leopard, walrus,
// polar bear, ermine, narwhal, yak and mammoth, furred and feathered with the
// ice kit and jewelled with ice. Every painter ignores its two ints and takes
// its randomness from literal seeds, so each picture is the same on every
// call; the order of the random draws is part of the picture.
#include "art/beasts/beasts_w4_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/beasts/beasts.h"
#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"

namespace gfx::ice {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr unsigned kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr unsigned kIce = 0x9AE8FF, kViolet = 0xB49CF4, kGold = 0xE8C060, kSilver = 0xDCE8F8;

using pk::dark;
using pk::light;
using pk::mix;

V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }

// The vector over its length, the length at least 1e-6.
V unitOf(V d) {
    const double l = std::max(std::hypot(d.x, d.y), 1e-6);
    return {d.x / l, d.y / l};
}

const V& at(const Outline& p, long i) {
    const long n = static_cast<long>(p.size());
    return p[static_cast<std::size_t>(((i % n) + n) % n)];
}

// +1 when the shoelace sum of the closed polygon is positive, else -1.
double orientation(const Outline& p) {
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V a = p[i], b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum > 0 ? 1 : -1;
}

// Unit tangent and outward normal at each point of a resampled outline.
struct Frame {
    V tangent, normal;
};
std::vector<Frame> frames(const Outline& p) {
    const double sigma = orientation(p);
    std::vector<Frame> out;
    out.reserve(p.size());
    for (long i = 0; i < static_cast<long>(p.size()); ++i) {
        const V t = unitOf(at(p, i + 1) - at(p, i - 1));
        out.push_back({t, sigma * V{t.y, -t.x}});
    }
    return out;
}

Outline mirror(Outline p) {
    for (V& v : p) v.x = -v.x;
    return p;
}

std::vector<St> widened(std::vector<St> s, double add, double times = 1) {
    for (St& t : s) t.w = t.w * times + add;
    return s;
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
void fillDisc(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillWith(cr, c, alpha);
}
void polygon(cairo_t* cr, std::initializer_list<V> pts) {
    cairo_new_path(cr);
    bool first = true;
    for (V p : pts) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}
// A circle of radius r under translate, rotate and scale, as the current path.
void ovalPath(cairo_t* cr, double x, double y, double angle, double sx, double sy, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, sx, sy);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
}
void curvePath(cairo_t* cr, V a, V c1, V c2, V b) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
}
// The same line twice: a wide faint one under a narrow brighter one.
void sheen(cairo_t* cr, V a, V b, double width, double alpha) {
    pk::line(cr, a.x, a.y, b.x, b.y, width, kWhite, 0.35 * alpha);
    pk::line(cr, a.x, a.y, b.x, b.y, 0.35 * width, kWhite, alpha);
}
// A sheen seen only on the outline.
void clippedSheen(cairo_t* cr, const Outline& clip, V a, V b, double width, double alpha) {
    cairo_save(cr);
    trace(cr, clip);
    cairo_clip(cr);
    sheen(cr, a, b, width, alpha);
    cairo_restore(cr);
}

struct Stop {
    double at;
    unsigned c;
    double alpha;
};
void setGradient(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) pk::stop(p, s.at, s.c, s.alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}
void linearSource(cairo_t* cr, V a, V b, std::initializer_list<Stop> stops) {
    setGradient(cr, cairo_pattern_create_linear(a.x, a.y, b.x, b.y), stops);
}
void radialSource(cairo_t* cr, V a, double ra, V b, double rb, std::initializer_list<Stop> stops) {
    setGradient(cr, cairo_pattern_create_radial(a.x, a.y, ra, b.x, b.y, rb), stops);
}

// One stroke of fur: from p to its end, both control points at c.
struct Strand {
    V p, c, end;
};
void appendStrands(cairo_t* cr, const std::vector<Strand>& set) {
    cairo_new_path(cr);
    for (const Strand& s : set) {
        cairo_move_to(cr, s.p.x, s.p.y);
        cairo_curve_to(cr, s.c.x, s.c.y, s.c.x, s.c.y, s.end.x, s.end.y);
    }
}

}  // namespace

// ---- stream and fields --------------------------------------------------------

Stream::Stream(std::uint32_t seed) : x(seed * 0x9E3779B1u + 0x9E3779B9u) {
    if (x == 0) x = 7;
}

double Stream::unit() {
    countKitDraw();
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return (x & 0xFFFFFFu) / 16777215.0;
}

Field flowOut(double cx, double cy) {
    return [cx, cy](V p) { return unitOf({p.x - cx, p.y - cy + 0.01}); };
}
Field flowBack(double x0, double k) {
    return [x0, k](V p) { return unitOf({(p.x - x0) * k, 1}); };
}

// ---- outlines -----------------------------------------------------------------------

Box bounds(const Outline& pts) {
    if (pts.empty()) return {};
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (V p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

bool inside(const Outline& pts, V p) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const V a = pts[j], b = pts[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) in = !in;
    }
    return in;
}

Outline smooth(const Outline& q, int samples) {
    Outline out;
    if (q.empty() || samples < 1) return out;
    out.reserve(q.size() * static_cast<std::size_t>(samples));
    for (long j = 0; j < static_cast<long>(q.size()); ++j) {
        const V p0 = at(q, j - 1), p1 = at(q, j), p2 = at(q, j + 1), p3 = at(q, j + 2);
        for (int s = 0; s < samples; ++s) {
            const double t = static_cast<double>(s) / samples, t2 = t * t, t3 = t2 * t;
            out.push_back(0.5 * (2 * p1 + t * (p2 - p0) + t2 * (2 * p0 - 5 * p1 + 4 * p2 - p3) +
                                 t3 * (3 * p1 - p0 - 3 * p2 + p3)));
        }
    }
    return out;
}

Outline blob(double cx, double cy, double rx, double ry, double a) {
    Outline out;
    out.reserve(56);
    const double ca = std::cos(a), sa = std::sin(a);
    for (int i = 0; i < 56; ++i) {
        const double t = 2 * kPi * i / 56, ct = std::cos(t), st = std::sin(t);
        out.push_back({cx + rx * ct * ca - ry * st * sa, cy + rx * ct * sa + ry * st * ca});
    }
    return out;
}

Outline tube(const std::vector<St>& s, double startCap, double endCap) {
    const long n = static_cast<long>(s.size());
    if (n == 0) return {};
    auto centre = [&](long i) { return V{s[static_cast<std::size_t>(i)].x, s[static_cast<std::size_t>(i)].y}; };
    std::vector<V> d;
    for (long i = 0; i < n; ++i) d.push_back(unitOf(centre(std::min(i + 1, n - 1)) - centre(std::max(i - 1, 0L))));
    auto w = [&](long i) { return s[static_cast<std::size_t>(i)].w; };
    auto dir = [&](long i) { return d[static_cast<std::size_t>(i)]; };
    Outline q;
    q.push_back(centre(0) - (w(0) * startCap) * dir(0));
    for (long i = 0; i < n; ++i) q.push_back(centre(i) + w(i) * V{dir(i).y, -dir(i).x});
    q.push_back(centre(n - 1) + (w(n - 1) * endCap) * dir(n - 1));
    for (long i = n - 1; i >= 0; --i) q.push_back(centre(i) + w(i) * V{-dir(i).y, dir(i).x});
    return smooth(q, 6);
}

Outline resample(const Outline& p, double step) {
    Outline out;
    if (!(step > 0)) return out;
    double d = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V a = p[i], b = p[(i + 1) % p.size()];
        const double L = std::hypot(b.x - a.x, b.y - a.y);
        for (; d < L; d += step) out.push_back(a + (d / L) * (b - a));
        d -= L;
    }
    return out;
}

Outline coarse(const Outline& p, int n) {
    const std::size_t k = std::max<std::size_t>(p.size() / static_cast<std::size_t>(std::max(n, 1)), 1);
    Outline out;
    for (std::size_t i = 0; i < p.size(); i += k) out.push_back(p[i]);
    return out;
}

Outline fringe(const Outline& pts, double D, double s, std::uint32_t seed, double droop) {
    const Outline p = resample(pts, s);
    const std::vector<Frame> f = frames(p);
    Stream rng(seed);
    Outline tufts;
    tufts.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V nu = f[i].normal, tau = f[i].tangent;
        if (i % 2 == 1) {
            tufts.push_back(p[i] - (0.05 * D) * nu);
            continue;
        }
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const double M = (0.2 + 0.4 * u1) * D, J = (0.6 * u2 - 0.3) * D;
        tufts.push_back(p[i] + M * nu + J * tau + V{0, M * droop * std::abs(nu.x)});
    }
    return smooth(tufts, 3);
}

bool toneIsLight(const Box& b, V p, Stream& rng) {
    const double u = rng.unit();
    const double t =
        0.5 * ((p.x - b.x0) / std::max(b.w(), 1.0) + (p.y - b.y0) / std::max(b.h(), 1.0)) + (0.56 * u - 0.28);
    if (t < 0.42) return true;
    if (t > 0.6) return false;
    const double coin = rng.unit();
    return coin < 0.5;
}

// ---- drawing --------------------------------------------------------------------

void trace(cairo_t* cr, const Outline& pts) {
    cairo_new_path(cr);
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

void aura(cairo_t* cr, double cx, double cy, double r, unsigned c, double a) {
    radialSource(cr, {cx, cy}, 0.2 * r, {cx, cy}, r, {{0, c, a}, {0.6, c, 0.35 * a}, {1, c, 0}});
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
}

void shadows(cairo_t* cr, std::initializer_list<const Outline*> outlines, double dx, double dy, double alpha) {
    // One group, so where the outlines overlap the shadow does not darken
    // twice.
    cairo_push_group(cr);
    cairo_translate(cr, dx, dy);
    for (const Outline* o : outlines) {
        trace(cr, *o);
        fillWith(cr, 0x000008, 1);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void pelt(cairo_t* cr, const Outline& pts, unsigned c0, unsigned c1, unsigned c2) {
    if (pts.empty()) return;
    const Box b = bounds(pts);
    const V g{b.x0 + 0.32 * b.w(), b.y0 + std::min(0.3 * b.h(), 0.45 * b.w())};
    radialSource(cr, g, 0, g, 0.72 * std::hypot(b.w(), b.h()), {{0, c0, 1}, {0.42, c1, 1}, {1, c2, 1}});
    trace(cr, pts);
    cairo_fill(cr);
}

void rim(cairo_t* cr, const Outline& pts, unsigned cl, unsigned cs, double w, double al, double as) {
    if (pts.empty()) return;
    const Outline r = coarse(pts, 140);
    cairo_save(cr);
    trace(cr, r);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline stroked shifted down-right shows inside the upper-left
    // edge, shifted up-left inside the lower-right one; a second, narrower
    // and stronger pass hugs the edge.
    for (double k : {1.0, 0.5}) {
        const bool first = k == 1.0;
        cairo_save(cr);
        cairo_translate(cr, k * w, 1.1 * k * w);
        trace(cr, r);
        strokeWith(cr, cl, first ? 0.5 * al : al, 2 * w * k);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, -1.2 * k * w, -1.2 * k * w);
        trace(cr, r);
        strokeWith(cr, cs, first ? 0.55 * as : as, 2.4 * w * k);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void edgeFur(cairo_t* cr, const Outline& pts, double s, double L, unsigned c, double alpha, std::uint32_t seed,
             double droop, double lw) {
    const Outline p = resample(pts, s);
    if (p.empty()) return;
    const std::vector<Frame> f = frames(p);
    Stream rng(seed);
    cairo_new_path(cr);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V nu = f[i].normal, tau = f[i].tangent;
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const double Lt = (0.5 + 0.65 * u1) * L, v = 0.7 * u2 - 0.35;
        const V e = nu + v * tau + V{0, std::abs(nu.x) * droop};
        const V B = p[i] - (0.45 * L) * nu, D = Lt * e;
        const V c1 = B + 0.5 * D, c2 = B + 0.8 * D + (0.3 * Lt * v) * tau, end = B + 1.1 * D;
        cairo_move_to(cr, B.x, B.y);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, c, alpha, lw);
}

void fur(cairo_t* cr, const Outline& pts, int tries, double L, double lw, unsigned cl, unsigned cd,
         std::uint32_t seed, const Field& field, double al, double ad) {
    if (pts.empty() || tries < 1) return;
    const Box b = bounds(pts);
    // Tested against fewer points: hundreds of tries a part.
    const Outline test = coarse(pts, 100);
    Stream rng(seed);
    std::vector<Strand> lightSet, darkSet;
    for (int i = 0; i < tries; ++i) {
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const V p{b.x0 + u1 * b.w(), b.y0 + u2 * b.h()};
        if (!inside(test, p)) continue;
        const V d = field(p);
        const double u3 = rng.unit();
        const double l = (0.55 + 0.65 * u3) * L;
        const double u4 = rng.unit();
        const double bend = (0.7 * u4 - 0.35) * l;
        const Strand s{p, p + (0.5 * l) * d + bend * V{-d.y, d.x}, p + l * d};
        (toneIsLight(b, p, rng) ? lightSet : darkSet).push_back(s);
    }
    cairo_save(cr);
    trace(cr, pts);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, lw);
    appendStrands(cr, darkSet);
    pk::src(cr, cd, ad);
    cairo_stroke(cr);
    appendStrands(cr, lightSet);
    pk::src(cr, cl, al);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void speckles(cairo_t* cr, const Outline& pts, int n, double r0, double r1, unsigned c, double alpha,
              std::uint32_t seed, double sx, double sy) {
    if (pts.empty() || n < 1) return;
    const Box b = bounds(pts);
    Stream rng(seed);
    cairo_save(cr);
    trace(cr, pts);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const double u3 = rng.unit();
        const double r = r0 + u3 * (r1 - r0);
        cairo_save(cr);
        cairo_translate(cr, b.x0 + u1 * b.w(), b.y0 + u2 * b.h());
        const double u4 = rng.unit();
        cairo_rotate(cr, u4 * kPi);
        const double u5 = rng.unit();
        cairo_scale(cr, (0.7 + 0.6 * u5) * sx * r, sy * r);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    }
    fillWith(cr, c, alpha);
    cairo_restore(cr);
}

void scallops(cairo_t* cr, const Outline& pts, double s, double r, unsigned c1, unsigned c2, double alpha,
              std::uint32_t seed) {
    if (pts.empty() || !(s > 0)) return;
    const Box b = bounds(pts);
    Stream rng(seed);
    cairo_save(cr);
    trace(cr, pts);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    std::vector<V> kept;
    for (int j = 0;; ++j) {
        const double y = b.y0 + 0.75 * s * j;
        if (!(y < b.y1 + s)) break;
        const double o = j % 2 == 0 ? 0 : 0.5 * s;
        for (int i = 0;; ++i) {
            const double x = b.x0 + o + i * s;
            if (!(x < b.x1 + s)) break;
            const double u1 = rng.unit();
            const double u2 = rng.unit();
            const V q{x + (2 * u1 - 1) * 0.12 * s, y + (2 * u2 - 1) * 0.1 * s};
            if (!inside(pts, q)) continue;
            cairo_new_sub_path(cr);
            cairo_arc(cr, q.x, q.y, r, 0.12 * kPi, 0.88 * kPi);
            kept.push_back(q);
        }
    }
    strokeWith(cr, c1, alpha, 0.22 * r);
    cairo_new_path(cr);
    for (V q : kept) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, q.x - 0.1 * r, q.y - 0.25 * r, 0.8 * r, kPi / 4, 3 * kPi / 4);
    }
    strokeWith(cr, c2, 0.8 * alpha, 0.14 * r);
    cairo_restore(cr);
}

void shard(cairo_t* cr, double x, double y, double a, double L, double w, unsigned c, double g) {
    const V f{std::sin(a), -std::cos(a)}, q = w * V{std::cos(a), std::sin(a)};
    const V O{x, y}, A = O - 0.75 * q, E = O + 0.75 * q, M = O + (0.7 * L) * f;
    const V B = M - q, D = M + q, T = O + L * f;
    if (g > 0) pk::glowDot(cr, M.x, M.y, 0.75 * L, c, 0.45 * g);
    polygon(cr, {A, B, T, M, O});
    fillWith(cr, light(c, 0.55), 0.94);
    polygon(cr, {O, M, T, D, E});
    fillWith(cr, mix(dark(pk::hue(c, 25), 0.45), 0x3050A0, 0.3), 0.96);
    polygon(cr, {B, T, M});
    fillWith(cr, kWhite, 0.45);
    cairo_new_path(cr);
    cairo_move_to(cr, A.x, A.y);
    for (V p : {B, T, D, E}) cairo_line_to(cr, p.x, p.y);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, dark(c, 0.55), 0.7, std::max(0.14 * w, 0.4));
    pk::line(cr, O.x, O.y, T.x, T.y, std::max(0.12 * w, 0.3), kWhite, 0.65);
    pk::glowDot(cr, T.x, T.y, 1.1 * w, kWhite, 0.8);
}

void crystals(cairo_t* cr, double x, double y, double S, unsigned c, std::uint32_t seed, double F) {
    pk::glowDot(cr, x, y, 1.6 * S, c, 0.4);
    Stream rng(seed);
    // The outer shards first, the middle one last, on top.
    for (int k : {0, 6, 1, 5, 2, 4, 3}) {
        const double h = (k - 3) / 3.0;
        const double u1 = rng.unit();
        const double angle = 0.24 * u1 - 0.12 + 1.15 * h * F;
        double length = 1.35 * S, width = 0.26 * S;
        unsigned colour = c;
        if (k != 3) {
            const double u2 = rng.unit();
            length = (0.8 + 0.3 * u2) * (1.05 - 0.45 * std::abs(h)) * S;
            width = 0.19 * S;
            colour = k % 2 == 1 ? c : mix(c, kViolet, 0.45);
        }
        shard(cr, x + 0.32 * h * S, y + 0.12 * std::abs(h) * S, angle, length, width, colour, 0.25);
    }
}

void snowflake(cairo_t* cr, double cx, double cy, double r, unsigned c, double alpha) {
    pk::glowDot(cr, cx, cy, 1.5 * r, c, 0.35 * alpha);
    const V o{cx, cy};
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        const double theta = k * kPi / 3 - kPi / 2;
        const V e{std::cos(theta), std::sin(theta)};
        const V a = o + (0.15 * r) * e, b = o + r * e;
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        for (double f : {0.45, 0.72}) {
            const V base = o + (f * r) * e;
            const double len = f == 0.45 ? 0.3 * r : 0.2 * r;
            for (double phi : {theta + 0.8, theta - 0.8}) {
                cairo_move_to(cr, base.x, base.y);
                cairo_line_to(cr, base.x + len * std::cos(phi), base.y + len * std::sin(phi));
            }
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    pk::src(cr, c, 0.45 * alpha);
    cairo_set_line_width(cr, 0.16 * r);
    cairo_stroke_preserve(cr);
    strokeWith(cr, light(c, 0.7), alpha, 0.06 * r);
    pk::gem(cr, cx, cy, 0.2 * r, c);
}

void beastEye(cairo_t* cr, double x, double y, double r, unsigned c, double slit, double angle, double glow) {
    pk::glowDot(cr, x, y, 2.8 * r, c, glow);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    ovalPath(cr, 0, 0, 0, 1.3, 1, r);
    fillWith(cr, 0x0C1020, 0.95);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.86 * r, 0, 2 * kPi);
    radialSource(cr, {-0.3 * r, -0.35 * r}, 0, {0, 0}, 0.9 * r, {{0, light(c, 0.75), 1}, {0.5, c, 1}, {1, dark(c, 0.55), 1}});
    cairo_fill(cr);
    if (slit > 0)
        ovalPath(cr, 0, 0, 0, slit, 1, 0.72 * r);
    else
        ovalPath(cr, 0, 0, 0, 1, 1, 0.42 * r);
    fillWith(cr, 0x04060A, 1);
    fillDisc(cr, -0.3 * r, -0.36 * r, 0.24 * r, kWhite, 0.95);
    fillDisc(cr, 0.28 * r, 0.3 * r, 0.1 * r, kWhite, 0.6);
    cairo_restore(cr);
}

void paw(cairo_t* cr, double x, double y, double r, double a, unsigned c0, unsigned c1, unsigned c2, unsigned cc,
         std::uint32_t seed, bool claws) {
    const V o{x, y}, f{std::sin(a), -std::cos(a)}, across{std::cos(a), std::sin(a)};
    const Outline pad = fringe(blob(x, y, r, 0.88 * r, a), 0.12 * r, 0.22 * r, seed, 0.2);
    pelt(cr, pad, c0, c1, c2);
    // Strands growing out from the paw's centre.
    fur(cr, pad, 40, 0.35 * r, 0.5, light(c0, 0.5), c2, seed + 1, [o](V p) { return unitOf(p - o); }, 0.55, 0.45);
    for (int i = -1; i <= 1; ++i) {
        const V s = o + (0.38 * i * r) * across, a0 = s + (0.95 * r) * f, a1 = s + (0.35 * r) * f;
        pk::line(cr, a0.x, a0.y, a1.x, a1.y, 0.07 * r, c2, 0.6);
    }
    if (!claws) return;
    for (int i = 0; i < 4; ++i) {
        const double off = (i - 1.5) * 0.42 * r;
        const V k = o + off * across + (0.8 * r) * f;
        polygon(cr, {k - (0.1 * r) * across, k + (0.45 * r) * f + (0.15 * off) * across, k + (0.1 * r) * across});
        fillWith(cr, cc, 0.95);
    }
}

void strands(cairo_t* cr, const Outline& pts, int tries, std::uint32_t seed, double Lmax, const Field& field,
             double lw, unsigned c, double alpha) {
    if (pts.empty() || tries < 1) return;
    const Box b = bounds(pts);
    const Outline test = coarse(pts, 100);
    cairo_new_path(cr);
    Stream rng(seed);
    for (int i = 0; i < tries; ++i) {
        const double r1 = rng.unit();
        const double r2 = rng.unit();
        const V p{b.x0 + r1 * b.w(), b.y0 + r2 * b.h()};
        if (!inside(test, p)) continue;
        const V d = field(p);
        const double r3 = rng.unit();
        const double r4 = rng.unit();
        const double L = (0.6 + 0.65 * r3) * Lmax, bend = (0.5 * r4 - 0.25) * L;
        // The two control points swing to opposite sides: a slight S.
        const V c1 = p + (0.4 * L) * d + bend * V{-d.y, d.x};
        const V c2 = p + (0.8 * L) * d + V{bend * d.y, -0.5 * bend * d.x};
        const V end = p + L * d;
        cairo_move_to(cr, p.x, p.y);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, c, alpha, lw);
}

void owlFeather(cairo_t* cr, double x, double y, double angle, double length, double width, std::uint32_t seed,
                bool barred) {
    const V B{x, y}, axis{std::sin(angle), -std::cos(angle)}, side{std::cos(angle), std::sin(angle)};
    const V M = length * axis, L = width * side;
    // The -L side swells most at half length, the +L side nearer the quill.
    const Outline vane = smooth({B - 0.5 * L, B + 0.5 * M - L, B + 0.92 * M - 0.6 * L, B + M, B + 0.9 * M + 0.75 * L,
                                 B + 0.45 * M + 0.9 * L, B + 0.5 * L},
                                4);
    pelt(cr, vane, kWhite, 0xE6ECF8, 0x8C98C4);
    // Barbs run mostly sideways, tilted toward the tip.
    const V d = unitOf(0.9 * side + 0.4 * axis);
    fur(cr, vane, static_cast<int>(1.2 * length), 0.9 * width, 0.35, kWhite, 0x6A76A8, seed, [d](V) { return d; }, 0.4,
        0.3);
    if (barred) {
        cairo_save(cr);
        trace(cr, vane);
        cairo_clip(cr);
        // The bar widths repeat the first draws of the barbs' stream.
        Stream bars(seed);
        for (double f : {0.45, 0.62, 0.79}) {
            const V a = B + f * M - 0.8 * L + V{0, -1.5 * std::cos(angle)}, b = B + f * M + 0.3 * L;
            const double r = bars.unit();
            pk::line(cr, a.x, a.y, b.x, b.y, 1.2 + 0.8 * r, 0x3A3448, 0.75);
        }
        cairo_restore(cr);
    }
    const V tip = B + 0.95 * M;
    pk::line(cr, B.x, B.y, tip.x, tip.y, 0.5, 0xB0BCD8, 0.8);
    trace(cr, vane);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, 0x5A6490, 0.7, 0.45);
}

// ---- the beasts ----------------------------------------------------------------------

namespace {

// s = +1 the right side (positive x), -1 the left; right first.
constexpr int kSides[2] = {1, -1};
// The right side's seed on the right, the left side's on the left.
std::uint32_t bySide(int s, std::uint32_t right, std::uint32_t left) { return s > 0 ? right : left; }

// Two rows of edge tufts of scale k: a dense pale row and a sparser white
// one; on the small beasts the strokes keep a least width.
void doubleEdgeFur(cairo_t* cr, const Outline& o, double k, std::uint32_t seed, double droop, unsigned pale,
                   unsigned white) {
    edgeFur(cr, o, 1.4 * k, 5 * k, pale, 0.85, seed, droop, std::max(0.8 * k, 0.5));
    edgeFur(cr, o, 2 * k, 4.25 * k, white, 0.55, seed + 7, droop, std::max(0.5 * k, 0.4));
}

struct Seg {
    double x0, y0, x1, y1;
};

void strokeOutline(cairo_t* cr, const Outline& o, unsigned c, double alpha, double width) {
    trace(cr, o);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, c, alpha, width);
}

// What `draw` paints, fading out downward: whole above y0, gone at y1 (the
// canvas's lower edge). A few shadows and the yak's hanging hair would pass
// that edge; they end softly there instead of being cut straight by the
// texture.
void fadingDown(cairo_t* cr, double y0, double y1, const std::function<void()>& draw) {
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

// ---- penguin -------------------------------------------------------------------

void penguin(cairo_t* cr) {
    const std::vector<St> body = {{0, -78, 13}, {0, -66, 21}, {0, -52, 20}, {0, -34, 29}, {0, -8, 36},
                                  {0, 22, 36},  {0, 48, 29},  {0, 66, 18},  {0, 78, 7}};
    const Outline outer = tube(widened(body, 3.5), 0.95, 0.7);
    const Outline inner = tube(widened(body, 0, 0.84), 0.95, 0.6);
    const Outline flipR = tube({{24, -30, 9}, {44, -16, 9.5}, {62, 2, 7}, {74, 18, 3}}, 0.8, 1.2);
    const Outline flipL = mirror(flipR);
    const Outline footR = smooth({{6, 72}, {20, 86}, {16, 90}, {12, 87}, {9, 92}, {5, 88}, {2, 90}, {1, 76}}, 3);
    const Outline footL = mirror(footR);

    aura(cr, 0, 0, 100, kIce, 0.12);
    shadows(cr, {&outer, &flipR, &flipL, &footR, &footL}, 5, 8, 0.4);
    for (const Outline* foot : {&footR, &footL}) {
        pelt(cr, *foot, 0xFFC070, 0xE08030, 0x8A3A18);
        strokeOutline(cr, *foot, 0x4A1A08, 0.85, 0.6);
    }
    for (int i = -2; i <= 2; ++i) shard(cr, 3 * i, 74, kPi + 0.22 * i, 14, 2.6, 0x30406A, 0);
    for (int s : kSides) {
        pelt(cr, s > 0 ? flipR : flipL, 0xF6FAFF, 0xC8D4EC, 0x6070A0);
        const Outline band = tube({{23.0 * s, -32, 7}, {43.0 * s, -19, 7}, {60.0 * s, -1, 5}, {70.0 * s, 13, 2}}, 0.8, 1.0);
        pelt(cr, band, 0x5A70A8, 0x1E2A48, 0x080C18);
        fur(cr, band, 90, 3.5, 0.5, 0x8AA8E0, kBlack, bySide(s, 12, 11), flowBack(0, 0.8 * s), 0.45, 0.3);
        rim(cr, band, 0x9AB8F0, kBlack, 1.2, 0.5, 0.4);
        pk::gem(cr, 26 * s, -28, 3.2, kIce);
    }
    pelt(cr, outer, kWhite, 0xE4ECFA, 0x8494C4);
    rim(cr, outer, kWhite, 0x5A6AA0, 2.0, 0.45, 0.5);
    for (int s : kSides) pk::glowDot(cr, 24 * s, -36, 18, 0xFFD860, 0.35);

    pelt(cr, inner, 0x5A74B0, 0x1C2848, 0x05080F);
    scallops(cr, inner, 6.5, 3.2, kBlack, 0x6A8AD0, 0.35, 21);
    fur(cr, inner, 700, 4, 0.45, 0x9AB8F0, kBlack, 22, flowBack(0, 0.03), 0.35, 0.35);
    rim(cr, inner, 0x8AA8E8, kBlack, 2.2, 0.45, 0.5);
    clippedSheen(cr, inner, {-14, -40}, {-18, 30}, 3.5, 0.12);

    for (int s : kSides) {
        const Outline patch = tube({{14.0 * s, -70, 3}, {16.0 * s, -62, 5.5}, {17.0 * s, -52, 4}, {16.0 * s, -44, 1}}, 0.9, 1.0);
        pk::glowDot(cr, 16 * s, -60, 12, 0xFFC040, 0.4);
        pelt(cr, patch, 0xFFF0A0, 0xFFC040, 0xD06818);
        // Every hair hangs straight down.
        fur(cr, patch, 60, 2.5, 0.4, kWhite, 0xA04010, bySide(s, 32, 31), flowBack(16 * s, 0), 0.5, 0.4);
    }
    const Outline beak = tube({{0, -101, 0.6}, {0, -94, 2.6}, {0, -84, 4.2}, {0, -76, 5}}, 0.5, 0.2);
    pelt(cr, beak, 0x6A7088, 0x262A36, 0x080A10);
    for (int s : kSides) pk::line(cr, 3 * s, -78, 1.2 * s, -92, 1.4, 0xFF9A40, 0.95);
    pk::line(cr, -0.8, -96, -2, -80, 0.6, kWhite, 0.45);
    for (int s : kSides) beastEye(cr, 10.5 * s, -72, 3.4, kIce, 0, 0, 0.7);
    snowflake(cr, 0, -14, 14, kIce, 0.9);
    for (int s : kSides) {
        pk::filigree(cr, 3 * s, 4, 12 * s, 30, 0.3 * s, kSilver);
        pk::filigree(cr, 12 * s, 30, 4 * s, 52, -0.3 * s, kSilver);
        pk::filigree(cr, 6 * s, -26, 18 * s, -40, -0.3 * s, kSilver);
    }
    pk::gem(cr, 0, 44, 3.6, kViolet);
    for (int i = -3; i <= 3; ++i) {
        const double a = 0.32 * i;
        shard(cr, 13 * std::sin(a), 6 * (1 - std::cos(a)) - 64, a, 9, 2.2, i % 2 != 0 ? kIce : kViolet, 0.25);
    }
    pk::gem(cr, 0, -63, 3, 0x7AD8FF);
}

// ---- seal -------------------------------------------------------------------------

void seal(cairo_t* cr) {
    const Outline body = tube({{0, -102, 8}, {0, -96, 18}, {0, -84, 25}, {0, -66, 27}, {0, -44, 38}, {0, -8, 46},
                               {0, 28, 42}, {0, 58, 31}, {0, 80, 19}, {0, 94, 11}},
                              0.6, 0.6);
    const Outline foreR = tube({{36, -36, 10}, {56, -20, 9}, {70, -4, 6.5}, {78, 8, 3}}, 0.6, 1.2);
    const Outline foreL = mirror(foreR);
    const Outline hindR = smooth(
        {{2, 90}, {14, 98}, {30, 112}, {28, 117}, {22, 114}, {20, 118}, {14, 113}, {10, 117}, {5, 106}, {0, 100}}, 3);
    const Outline hindL = mirror(hindR);

    aura(cr, 0, 0, 115, kIce, 0.1);
    // The hind toes' shadow would reach y = 126, past the 240-unit canvas.
    fadingDown(cr, 110, 120, [&] { shadows(cr, {&body, &foreR, &foreL, &hindR, &hindL}, 5, 8, 0.4); });
    for (int s : kSides) {
        const Outline& hind = s > 0 ? hindR : hindL;
        pelt(cr, hind, 0x8A94B0, 0x3A4460, 0x101420);
        for (Seg d : {Seg{4, 100, 12, 113}, Seg{6, 100, 17, 112}, Seg{8, 100, 22, 111}, Seg{10, 100, 27, 110}})
            pk::line(cr, d.x0 * s, d.y0, d.x1 * s, d.y1, 0.6, 0x101420, 0.6);
        strokeOutline(cr, hind, 0x0A0C14, 0.85, 0.5);
    }
    for (int s : kSides) {
        const Outline& fore = s > 0 ? foreR : foreL;
        pelt(cr, fore, 0xC8D4E8, 0x6A7898, 0x1A2234);
        fur(cr, fore, 80, 3, 0.4, kWhite, kBlack, bySide(s, 71, 70), flowBack(36 * s, 0.6), 0.35, 0.3);
        for (int i = 0; i < 4; ++i)
            pk::line(cr, (70 + 2.5 * i) * s, 2 * i + 2, (74 + 2.5 * i) * s, 2 * i + 9, 1, 0x101018, 0.9);
        rim(cr, fore, kWhite, kBlack, 1.2, 0.4, 0.4);
    }
    pelt(cr, body, 0xF4F8FF, 0xB8C6DC, 0x404C6C);
    // The hood fades down from the crown.
    cairo_save(cr);
    trace(cr, body);
    cairo_clip(cr);
    linearSource(cr, {0, -104}, {0, -52}, {{0, 0x101624, 0.95}, {0.6, 0x1A2234, 0.85}, {1, 0x1A2234, 0}});
    cairo_paint(cr);
    cairo_restore(cr);
    // The harp band, not clipped: it may lie over the body's edge.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int s : kSides) {
        cairo_new_path(cr);
        cairo_move_to(cr, 6 * s, -40);
        cairo_curve_to(cr, 30 * s, -36, 40 * s, -6, 34 * s, 18);
        cairo_curve_to(cr, 30 * s, 40, 22 * s, 54, 12 * s, 64);
        pk::src(cr, 0x1C2234, 0.35);
        cairo_set_line_width(cr, 18);
        cairo_stroke_preserve(cr);
        strokeWith(cr, 0x1C2234, 0.75, 9);
    }
    curvePath(cr, {-6, -40}, {-2, -44}, {2, -44}, {6, -40});
    strokeWith(cr, 0x1C2234, 0.75, 9);
    speckles(cr, body, 70, 0.8, 2.2, 0x2A3248, 0.55, 71, 1, 1);
    fur(cr, body, 900, 4, 0.45, kWhite, 0x1A2234, 72, flowBack(0, 0.025), 0.35, 0.3);
    rim(cr, body, kWhite, 0x1A2030, 2.6, 0.55, 0.5);
    clippedSheen(cr, body, {-22, -30}, {-26, 40}, 5, 0.4);
    clippedSheen(cr, body, {-10, -88}, {-14, -70}, 2.5, 0.4);

    curvePath(cr, {-27, -62}, {-16, -52}, {16, -52}, {27, -62});
    strokeWith(cr, kSilver, 0.95, 1.4);
    for (int i = -3; i <= 3; ++i) {
        const double x = 9 * i, y = 7.5 * std::sin((i + 3) * kPi / 6) - 62;
        if (i == 0)
            pk::gem(cr, x, y, 5, kIce);
        else
            pk::gem(cr, x, y, 2.4, i % 2 == 0 ? 0x7AD8FF : kViolet);
    }
    fillDisc(cr, 0, -98, 4.5, 0x05070C, 1);
    for (int s : kSides) {
        fillDisc(cr, 2 * s, -99, 1.1, 0x2A3040, 1);
        for (int j = 0; j < 6; ++j) fillDisc(cr, s * (4 + 2.2 * (j % 3)), 2.2 * (j / 3) - 93, 0.5, 0x4A5470, 0.9);
        cairo_new_path(cr);
        for (int k = 0; k < 6; ++k) {
            const double a = 0.18 * k - 0.45;
            const double ex = 6 * s + 22 * s * std::cos(a);
            cairo_move_to(cr, 6 * s, 0.8 * k - 94);
            cairo_curve_to(cr, 14.8 * s, 0.8 * k - 95.5 + 4.4 * std::sin(a), ex - 4.4 * s, 22 * std::sin(a) - 95, ex,
                           22 * std::sin(a) - 92.5);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeWith(cr, 0xF4F8FF, 0.8, 0.55);
        beastEye(cr, 14 * s, -82, 6, 0x2A5A9A, 0, 0, 0.55);
        pk::glowDot(cr, 14 * s, -82, 10, kIce, 0.25);
    }
    clippedSheen(cr, body, {-3, -101}, {-2, -97}, 1.2, 0.6);
}

// ---- polar bear ---------------------------------------------------------------

void polarBear(cairo_t* cr) {
    const Outline foreR = fringe(tube({{28, -56, 18}, {48, -52, 16}, {64, -40, 14}}, 0.6, 0.6), 2.2, 3.4, 111, 0.5);
    const Outline hindR = fringe(tube({{28, 48, 19}, {42, 66, 16}, {50, 82, 13}}, 0.6, 0.6), 2.2, 3.4, 112, 0.5);
    const Outline foreL = mirror(foreR), hindL = mirror(hindR);
    const Outline body = fringe(tube({{0, -70, 24}, {0, -56, 40}, {0, -26, 48}, {0, 10, 50}, {0, 44, 48}, {0, 72, 36},
                                      {0, 88, 18}, {0, 96, 6}},
                                     0.6, 0.8),
                                2.6, 3.4, 113, 0.6);
    const Outline head =
        fringe(tube({{0, -124, 6}, {0, -116, 12}, {0, -102, 18}, {0, -88, 23}, {0, -74, 22}}, 0.8, 0.6), 1.6, 2.8, 114, 0.4);
    constexpr unsigned kFur[3] = {kWhite, 0xE4E8F0, 0x6A7AA4};
    constexpr unsigned kClaw = 0x14161E;

    aura(cr, 0, 0, 135, kIce, 0.1);
    shadows(cr, {&foreR, &foreL, &hindR, &hindL, &body, &head}, 7, 10, 0.4);
    for (int s : kSides) {
        // Both legs of a side share their seeds.
        for (const Outline* leg : {s > 0 ? &hindR : &hindL, s > 0 ? &foreR : &foreL}) {
            pelt(cr, *leg, kFur[0], kFur[1], kFur[2]);
            fur(cr, *leg, 260, 5, 0.45, kWhite, 0x5A6890, bySide(s, 116, 115), flowBack(0, 0.6 * s), 0.55, 0.45);
            rim(cr, *leg, kWhite, 0x4A5880, 2.0, 0.45, 0.5);
            doubleEdgeFur(cr, *leg, 1.2, bySide(s, 307, 306), 0.6, 0xE4E8F0, kWhite);
        }
        paw(cr, 52 * s, 90, 13, 0.1 * s, kFur[0], kFur[1], kFur[2], kClaw, bySide(s, 118, 117), true);
        paw(cr, 70 * s, -32, 15, 0.25 * s, kFur[0], kFur[1], kFur[2], kClaw, bySide(s, 120, 119), true);
    }
    pelt(cr, body, kFur[0], kFur[1], kFur[2]);
    fur(cr, body, 1200, 6.5, 0.45, kWhite, 0x5A6890, 121, flowBack(0, 0.04), 0.6, 0.4);
    rim(cr, body, kWhite, 0x3A4878, 3.2, 0.6, 0.55);
    doubleEdgeFur(cr, body, 1.4, 308, 0.7, 0xE4E8F0, kWhite);
    for (int i = 0; i < 6; ++i) shard(cr, 0, 18 * i - 26, 0, 22 - 2 * i, 5.2 - 0.4 * i, i % 2 == 0 ? kIce : kViolet, 0.4);
    for (int s : kSides) {
        // The smallest, lowest plate first.
        for (int k = 2; k >= 0; --k) {
            const double cx = 30 * s + 4 * s * k, cy = -50 + 7 * k;
            trace(cr, blob(cx, cy, 19 - 2 * k, 13 - k, 0.5 * s));
            pk::metal(cr, mix(0xB0C8E8, kViolet, 0.25 * k), cx - 18, cy - 12, cx + 18, cy + 12, 0.9);
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 15 - 2 * k, 1.05 * kPi, 1.6 * kPi);
            strokeWith(cr, kWhite, 0.55, 1);
            cairo_restore(cr);
        }
        pk::filigree(cr, 22 * s, -54, 40 * s, -60, 0.3 * s, kGold);
        pk::gem(cr, 32 * s, -52, 5, kIce);
        shard(cr, 44 * s, -56, 1.1 * s, 14, 3.4, kIce, 0.3);
        shard(cr, 40 * s, -62, 0.6 * s, 12, 3, kViolet, 0.3);
    }
    // The head, painted next, covers the inner half of each ear.
    for (int s : kSides) {
        pelt(cr, fringe(blob(19 * s, -86, 7, 6, 0), 0.8, 1.6, bySide(s, 124, 123), 0.1), kFur[0], kFur[1], kFur[2]);
        pelt(cr, blob(19.5 * s, -86, 3.8, 3, 0), 0x7A7C90, 0x3A3C4C, 0x1A1A24);
    }
    pelt(cr, head, kFur[0], kFur[1], kFur[2]);
    fur(cr, head, 520, 4, 0.4, kWhite, 0x5A6890, 125, flowBack(0, 0.08), 0.55, 0.35);
    rim(cr, head, kWhite, 0x3A4878, 2.4, 0.45, 0.5);
    doubleEdgeFur(cr, head, 0.8, 309, 0.4, 0xE4E8F0, kWhite);
    pelt(cr, smooth({{-5.5, -122}, {5.5, -122}, {4.2, -116}, {0, -114}, {-4.2, -116}}, 3), 0x6A6C80, 0x1A1C24, 0x04050A);
    fillDisc(cr, -2, -120.5, 1.4, kWhite, 0.6);
    pk::line(cr, 0, -114, 0, -110, 0.6, 0x3A3C4C, 0.7);
    for (int s : kSides) beastEye(cr, 10 * s, -100, 3.4, kIce, 0, 0, 0.75);
    snowflake(cr, 0, -88, 7, kIce, 0.8);
}

// ---- walrus -------------------------------------------------------------------------

// Arched folds across the neck, each with a pale edge above it.
void neckFolds(cairo_t* cr, const Outline& body) {
    cairo_save(cr);
    trace(cr, body);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Stream rng(101);
    for (double w : {46.0, 48.0, 50.0, 52.0}) {
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const double u3 = rng.unit();
        const double y0 = 3 * w - 192 + 3 * u1 - 1.5, xc = 8 * u2 - 4, h = 5 + 3 * u3;
        auto fold = [&] {
            curvePath(cr, {xc - w, y0 + h}, {xc - 0.4 * w, y0 - 0.2 * h}, {xc + 0.4 * w, y0 - 0.2 * h}, {xc + w, y0 + h});
        };
        fold();
        strokeWith(cr, 0x2A1820, 0.32, 1.8);
        cairo_save(cr);
        cairo_translate(cr, -0.6, -1.8);
        fold();
        strokeWith(cr, 0xFFE4DC, 0.28, 1.2);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void walrus(cairo_t* cr) {
    const Outline body = tube({{0, -74, 26}, {0, -62, 38}, {0, -40, 52}, {0, -5, 60}, {0, 34, 58}, {0, 68, 45},
                               {0, 90, 28}, {0, 102, 14}},
                              0.5, 0.6);
    const Outline foreR = tube({{50, -22, 13}, {72, -4, 12}, {86, 12, 8}, {92, 22, 3}}, 0.5, 1.2);
    const Outline foreL = mirror(foreR);
    const Outline hindR = smooth(
        {{2, 98}, {18, 104}, {38, 120}, {34, 126}, {26, 122}, {24, 127}, {16, 122}, {12, 127}, {6, 114}, {0, 106}}, 3);
    const Outline hindL = mirror(hindR);

    aura(cr, 0, 0, 130, kIce, 0.1);
    // The hind toes' shadow would reach y = 136, past the 270-unit canvas.
    fadingDown(cr, 125, 135, [&] { shadows(cr, {&body, &foreR, &foreL, &hindR, &hindL}, 6, 9, 0.4); });
    for (const Outline* flipper : {&hindR, &hindL, &foreR, &foreL}) {
        pelt(cr, *flipper, 0xD8ACA4, 0x7A5458, 0x24141C);
        rim(cr, *flipper, 0xFFE0D8, 0x100810, 1.4, 0.4, 0.4);
    }
    for (int s : kSides) {
        for (Seg d : {Seg{5, 108, 14, 121}, Seg{8, 108, 20, 120}, Seg{11, 108, 26, 119}, Seg{14, 108, 32, 118}})
            pk::line(cr, d.x0 * s, d.y0, d.x1 * s, d.y1, 0.7, 0x24141C, 0.6);
        for (int i = 0; i < 5; ++i)
            pk::line(cr, (80 + 2.4 * i) * s, 10 + 2.4 * i, (85 + 2.6 * i) * s, 18 + 2.4 * i, 1, 0x1A0C10, 0.9);
    }
    pelt(cr, body, 0xF0D0C4, 0xB48A84, 0x402838);
    neckFolds(cr, body);
    speckles(cr, body, 40, 1.5, 4, 0x6A4048, 0.25, 102, 1, 1);
    fur(cr, body, 500, 2.5, 0.35, 0xFFE8E0, 0x3A2028, 103, flowBack(0, 0.02), 0.35, 0.35);
    rim(cr, body, 0xFFE6DC, 0x1C0C18, 3.0, 0.5, 0.55);
    pk::line(cr, 28, -14, 40, 2, 1.2, 0xFFE0D8, 0.55);
    pk::line(cr, -36, 30, -24, 44, 1.2, 0xFFE0D8, 0.5);
    for (V c : {V{-14, 8}, V{18, 30}, V{-8, 56}, V{24, -10}}) {
        // Each crust its own tufts: (210, 456, 300, 458).
        const auto seed = static_cast<std::uint32_t>(static_cast<int>(7 * c.x + c.y + 300));
        const Outline crust = fringe(blob(c.x, c.y, 13, 9, 0.3), 2, 3, seed, 0);
        cairo_save(cr);
        trace(cr, crust);
        pk::src(cr, 0xD8F0FF, 0.45);
        cairo_fill_preserve(cr);
        strokeWith(cr, kWhite, 0.7, 0.7);
        cairo_restore(cr);
        shard(cr, c.x - 4, c.y + 2, -0.5, 9, 2.4, kIce, 0.25);
        shard(cr, c.x + 3, c.y, 0.3, 12, 2.8, kIce, 0.25);
    }
    snowflake(cr, 0, 22, 12, kIce, 0.8);
    for (int s : kSides) {
        pelt(cr, blob(13 * s, -74, 15, 12, 0.2 * s), 0xFFE8DC, 0xD0A49A, 0x6A4048);
        cairo_new_path(cr);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, s * (5 + 4.2 * c + 1.6 * (r % 2)), 3.8 * r - 80, 0.55, 0, 2 * kPi);
            }
        fillWith(cr, 0x4A2830, 0.8);
        cairo_new_path(cr);
        for (int k = 0; k < 9; ++k) {
            cairo_move_to(cr, s * (5 + 2.4 * k), 0.8 * std::abs(k - 4) - 84);
            cairo_line_to(cr, s * (5.8 + 2.4 * k), 1.2 * std::abs(k - 4) - 90);
        }
        strokeWith(cr, 0xF6EEE0, 0.85, 0.6);
        ovalPath(cr, 5 * s, -88, 0.4 * s, 1, 2, 1.2);
        fillWith(cr, 0x200C14, 1);
        beastEye(cr, 28 * s, -62, 3.6, kIce, 0, 0, 0.65);
        pelt(cr, blob(24 * s, -56, 5.5, 4, 0), 0xF8D8D0, 0xC08890, 0x5A3038);
        fillDisc(cr, 24 * s, -57, 3.4, 0xF4ECD8, 1);
        fillDisc(cr, 23.2 * s, -57.8, 1.4, kWhite, 0.8);
    }
    curvePath(cr, {-32, -52}, {-18, -42}, {18, -42}, {32, -52});
    pk::src(cr, 0x3A4A6A, 0.8);
    cairo_set_line_width(cr, 3.8);
    cairo_stroke_preserve(cr);
    strokeWith(cr, kSilver, 0.95, 2);
    for (int s : kSides) {
        pk::filigree(cr, 6 * s, -44, 22 * s, -40, 0.4 * s, kSilver);
        pk::gem(cr, 18 * s, -46, 2.6, kViolet);
    }
    pk::gem(cr, 0, -45, 5.4, kIce);
}

// ---- narwhal -----------------------------------------------------------------------

void narwhal(cairo_t* cr) {
    const Outline body = tube({{0, -104, 9}, {0, -96, 20}, {0, -80, 29}, {0, -50, 39}, {0, -10, 43}, {0, 30, 37},
                               {0, 64, 25}, {0, 90, 13}, {0, 104, 7}},
                              0.6, 0.5);
    const Outline flukeR =
        smooth({{0, 100}, {14, 104}, {32, 112}, {46, 124}, {44, 132}, {30, 130}, {16, 124}, {6, 120}, {0, 124}}, 4);
    const Outline flukeL = mirror(flukeR);
    const Outline flipR = tube({{34, -46, 7}, {48, -34, 7}, {58, -22, 4}, {60, -14, 1.5}}, 0.5, 0.8);
    const Outline flipL = mirror(flipR);

    aura(cr, 0, -10, 140, kIce, 0.1);
    shadows(cr, {&body, &flukeR, &flukeL, &flipR, &flipL}, 6, 10, 0.4);
    // The right fluke's spots are its own; the other three fins share theirs.
    struct Fin {
        const Outline* outline;
        std::uint32_t seed;
    };
    for (Fin f : {Fin{&flukeR, 161}, Fin{&flukeL, 162}, Fin{&flipR, 162}, Fin{&flipL, 162}}) {
        pelt(cr, *f.outline, 0x9AA8C4, 0x4A5874, 0x141C2C);
        speckles(cr, *f.outline, 14, 1, 2.2, 0x141C2C, 0.5, f.seed, 1, 1);
        rim(cr, *f.outline, 0xD8E4F4, 0x0A0E18, 1.4, 0.5, 0.45);
    }
    pelt(cr, body, 0xE0EAF6, 0x8A9AB4, 0x1E2A40);
    cairo_save(cr);
    trace(cr, body);
    cairo_clip(cr);
    linearSource(cr, {-44, 0}, {44, 0}, {{0, 0x2A3650, 0}, {0.38, 0x2A3650, 0.55}, {0.62, 0x2A3650, 0.55}, {1, 0x2A3650, 0}});
    cairo_paint(cr);
    cairo_restore(cr);
    speckles(cr, body, 140, 1.2, 3.6, 0x1A2236, 0.55, 163, 1.4, 0.9);
    speckles(cr, body, 60, 1, 2, 0xE8F0FA, 0.35, 164, 1, 1);
    rim(cr, body, 0xF0F6FF, 0x0A1020, 3.0, 0.55, 0.55);
    clippedSheen(cr, body, {-24, -60}, {-28, 40}, 5, 0.4);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -62, 5, 1.15 * kPi, 1.85 * kPi);
    strokeWith(cr, 0x0A0E18, 0.9, 1.8);
    // The ridge zigzags narrower down the back.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -50);
    for (int i = 1; i <= 12; ++i) cairo_line_to(cr, (i % 2 == 1 ? 3.5 : -3.5) * (1 - i / 14.0), 11 * i - 50);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pk::src(cr, kIce, 0.3);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    strokeWith(cr, 0xE8FAFF, 0.95, 1.2);
    for (int i = 0; i < 4; ++i) pk::gem(cr, 0, 32 * i - 38, 3.6 - 0.4 * i, i % 2 == 0 ? kIce : kViolet);
    for (int s : kSides) {
        pk::filigree(cr, 4 * s, -30, 20 * s, -16, 0.3 * s, kSilver);
        pk::filigree(cr, 4 * s, 4, 18 * s, 20, 0.3 * s, kSilver);
    }
    for (int s : kSides) beastEye(cr, 24 * s, -80, 3.4, kIce, 0, 0, 0.7);
    pk::glowDot(cr, 0, -113, 18, kIce, 0.35);
    trace(cr, {{-4.2, -100}, {-3, -126}, {3, -126}, {4.2, -100}});
    linearSource(cr, {-4, 0}, {4, 0}, {{0, 0xFFF8E8, 1}, {0.5, 0xE8DCC0, 1}, {1, 0x8A7A60, 1}});
    cairo_fill(cr);
    for (int k = 0; k < 8; ++k) {
        const double y = -102 - 3.4 * k;
        pk::line(cr, -3.8, y, 3.6, y - 2.8, 0.7, 0x6A5A48, 0.7);
    }
    pk::line(cr, -2, -100, -1.6, -126, 0.6, kWhite, 0.7);
    pk::line(cr, -5.5, -99, 5.5, -99, 2.4, kSilver, 0.95);
}

// ---- snow owl ----------------------------------------------------------------------

void snowOwl(cairo_t* cr) {
    const Outline wingR = smooth(
        {{12, -40}, {46, -44}, {80, -42}, {104, -32}, {114, -22}, {98, -10}, {70, -4}, {40, 4}, {16, 8}}, 5);
    const Outline wingL = mirror(wingR);
    const Outline body = tube({{0, -40, 26}, {0, -12, 31}, {0, 18, 29}, {0, 42, 20}, {0, 54, 10}}, 0.6, 0.9);
    const Outline head = fringe(blob(0, -62, 34, 31, 0), 2, 3, 41, 0.3);

    aura(cr, 0, -10, 125, kIce, 0.1);
    shadows(cr, {&wingR, &wingL, &body, &head}, 6, 9, 0.35);
    // The tail fan crosses itself: each feather leans across the midline.
    for (int i = 6; i >= -6; i -= 2) owlFeather(cr, 1.6 * i, 44, kPi + 0.07 * i, 50, 6.5, static_cast<std::uint32_t>(100 + i), true);
    for (int s : kSides) {
        const std::uint32_t right = s > 0 ? 1 : 0;
        for (int k = 0; k < 6; ++k)
            owlFeather(cr, s * (18 + 11 * k), -6 - 2.5 * k, kPi - (0.06 * k + 0.06) * s, 40 - 0.5 * k, 7,
                       200 + 2 * k + right, k % 2 == 0);
        // The primaries fan from down-and-out to straight out.
        for (int k = 0; k < 7; ++k) {
            const double t = k / 6.0;
            owlFeather(cr, s * (84 + 26 * t), 2 * t - 20, s * (kPi / 2 + 0.9 - 1.05 * t), 40 - 14 * std::abs(t - 0.4), 6.5,
                       300 + 2 * k + right, true);
        }
    }
    for (int s : kSides) {
        const Outline& wing = s > 0 ? wingR : wingL;
        pelt(cr, wing, kWhite, 0xE8EEF8, 0x9AA4CC);
        scallops(cr, wing, 7.5, 3.6, 0x7A84B0, kWhite, 0.45, bySide(s, 51, 50));
        fur(cr, wing, 260, 4, 0.4, kWhite, 0x8088B8, bySide(s, 53, 52), flowBack(0, 0.8 * s), 0.5, 0.35);
        speckles(cr, wing, 26, 1.0, 2.2, 0x3A3448, 0.7, bySide(s, 55, 54), 1.8, 0.7);
        rim(cr, wing, kWhite, 0x6A70A8, 2.0, 0.6, 0.45);
        pk::filigree(cr, 16 * s, -40, 50 * s, -44, 0.12 * s, kSilver);
        pk::filigree(cr, 50 * s, -44, 92 * s, -36, 0.12 * s, kSilver);
        pk::gem(cr, 96 * s, -30, 4, kViolet);
    }
    for (int s : kSides) paw(cr, 13 * s, 46, 7, 0.3 * s, kWhite, 0xE0E6F4, 0x8A92BC, 0x1A1820, bySide(s, 61, 60), true);

    pelt(cr, body, kWhite, 0xEAF0FA, 0x8A94C4);
    scallops(cr, body, 7, 3.3, 0x8088B4, kWhite, 0.4, 61);
    fur(cr, body, 300, 4.5, 0.4, kWhite, 0x7A84B4, 62, flowBack(0, 0.6), 0.55, 0.45);
    speckles(cr, body, 16, 1.0, 2.0, 0x3A3448, 0.6, 63, 1.8, 0.7);
    rim(cr, body, kWhite, 0x5A64A0, 2.2, 0.45, 0.5);
    doubleEdgeFur(cr, body, 0.7, 314, 0.6, 0xE8EEF8, kWhite);

    pelt(cr, head, kWhite, 0xEEF2FB, 0x9AA2CC);
    fur(cr, head, 500, 3.5, 0.4, kWhite, 0x7C86B8, 64, flowOut(0, -58), 0.55, 0.35);
    speckles(cr, head, 10, 0.8, 1.4, 0x3A3448, 0.5, 65, 1.6, 0.7);
    rim(cr, head, kWhite, 0x5A64A0, 2.2, 0.45, 0.5);
    doubleEdgeFur(cr, head, 0.7, 313, 0.3, 0xE8EEF8, kWhite);
    for (int s : kSides) {
        const Outline disc = blob(13 * s, -58, 15, 16, 0.2 * s);
        cairo_save(cr);
        trace(cr, disc);
        fillWith(cr, kWhite, 0.55);
        cairo_restore(cr);
        // Centred on the eye, not the disc.
        fur(cr, disc, 160, 6, 0.35, kWhite, 0xA8B0D0, bySide(s, 67, 66), flowOut(13 * s, -60), 0.6, 0.35);
        curvePath(cr, {3.0 * s, -70}, {8.0 * s, -76}, {18.0 * s, -76}, {25.0 * s, -68});
        strokeWith(cr, 0x7A84B0, 0.5, 1.2);
        beastEye(cr, 13 * s, -62, 7.2, 0xFFC830, 0, 0, 0.75);
    }
    pelt(cr, smooth({{-3.6, -56}, {3.6, -56}, {2.4, -49}, {0, -44}, {-2.4, -49}}, 3), 0x8A90A8, 0x2A2C38, 0x080A10);
    pk::line(cr, -1.2, -55, -0.6, -48, 0.5, kWhite, 0.5);
    for (int s : kSides) pk::line(cr, 3.5 * s, -54, 1.2 * s, -50, 1.2, kWhite, 0.7);
    curvePath(cr, {-24, -78}, {-12, -88}, {12, -88}, {24, -78});
    strokeWith(cr, kSilver, 0.9, 1.6);
    for (int s : kSides) pk::filigree(cr, 4 * s, -86, 20 * s, -82, -0.3 * s, kSilver);
    pk::gem(cr, 0, -85, 4.5, kIce);
}

// ---- snow leopard ------------------------------------------------------------------

// The coat pattern: solid spots below the rosette size, broken rings of
// three or four dark crescents at or above it. Three draws a try, two more
// for a rosette.
void leopardSpots(cairo_t* cr, const Outline& o, int tries, std::uint32_t seed, double rmin, double rmax,
                  double rosetteAt) {
    const Box b = bounds(o);
    cairo_save(cr);
    trace(cr, o);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Stream rng(seed);
    for (int i = 0; i < tries; ++i) {
        const double r1 = rng.unit();
        const double r2 = rng.unit();
        const double r3 = rng.unit();
        const V c{b.x0 + r1 * b.w(), b.y0 + r2 * b.h()};
        const double rho = rmin + r3 * (rmax - rmin);
        if (!inside(o, c)) continue;
        if (rho < rosetteAt) {
            fillDisc(cr, c.x, c.y, rho, 0x3A3C4A, 0.8);
            continue;
        }
        fillDisc(cr, c.x, c.y, 0.75 * rho, 0xB0B0B8, 0.35);
        const double r4 = rng.unit();
        const int arcs = r4 < 0.5 ? 4 : 3;
        const double r5 = rng.unit();
        const double phi = 2 * kPi * r5, step = 2 * kPi / arcs;
        for (int j = 0; j < arcs; ++j) {
            cairo_new_path(cr);
            cairo_arc(cr, c.x, c.y, rho, phi + j * step, phi + j * step + 0.72 * step);
            strokeWith(cr, 0x30323E, 0.82, 0.42 * rho);
        }
    }
    cairo_restore(cr);
}

void snowLeopard(cairo_t* cr) {
    const Outline tail = fringe(
        tube({{0, 40, 13}, {8, 60, 14}, {26, 80, 14.5}, {52, 92, 14.5}, {78, 88, 14}, {96, 72, 13.5}, {100, 52, 13}}, 0.8,
             1.0),
        2.2, 3.2, 81, 0.2);
    const Outline hindR = fringe(tube({{20, 26, 13}, {36, 44, 11}, {46, 58, 8}}, 0.6, 0.6), 1.6, 3.0, 82, 0.4);
    const Outline foreR = fringe(tube({{20, -48, 13}, {38, -40, 11}, {52, -30, 9}}, 0.6, 0.6), 1.6, 3.0, 83, 0.4);
    const Outline hindL = mirror(hindR), foreL = mirror(foreR);
    const Outline body = fringe(
        tube({{0, -60, 20}, {0, -46, 29}, {0, -20, 27}, {0, 6, 24}, {0, 28, 28}, {0, 44, 22}, {0, 52, 10}}, 0.6, 0.8),
        2.0, 3.2, 84, 0.5);
    const Outline head =
        fringe(tube({{0, -100, 9}, {0, -94, 14}, {0, -82, 21}, {0, -70, 22}, {0, -60, 17}}, 0.7, 0.6), 1.4, 2.6, 85, 0.3);
    constexpr unsigned kCoat[3] = {0xFAFCFF, 0xD4D8E2, 0x5C6480};
    constexpr unsigned kDark = 0x4A5068, kShade = 0x3A4058;
    // The tail curls clockwise around (40, 60); so does its fur.
    const Field swirl = [](V p) {
        const double l = std::max(std::hypot(p.x - 40, p.y - 60), 1e-6);
        return V{(60 - p.y) / l, (p.x - 40) / l};
    };

    aura(cr, 0, 0, 115, kIce, 0.1);
    shadows(cr, {&tail, &hindR, &hindL, &foreR, &foreL, &body, &head}, 6, 9, 0.4);
    pelt(cr, tail, kCoat[0], kCoat[1], kCoat[2]);
    leopardSpots(cr, tail, 40, 86, 2.6, 4.6, 0);
    fur(cr, tail, 500, 5, 0.45, kWhite, kDark, 87, swirl, 0.55, 0.45);
    rim(cr, tail, kWhite, kShade, 2.4, 0.45, 0.5);
    doubleEdgeFur(cr, tail, 1, 301, 0.2, kCoat[1], kCoat[0]);
    for (int s : kSides) {
        // Each leg starts the side's spot stream afresh.
        for (const Outline* leg : {s > 0 ? &hindR : &hindL, s > 0 ? &foreR : &foreL}) {
            pelt(cr, *leg, kCoat[0], kCoat[1], kCoat[2]);
            leopardSpots(cr, *leg, 10, bySide(s, 89, 88), 2.0, 3.6, 2.6);
            fur(cr, *leg, 160, 4, 0.4, kWhite, kDark, bySide(s, 90, 89), flowBack(0, 0.5 * s), 0.55, 0.45);
            rim(cr, *leg, kWhite, kShade, 1.6, 0.45, 0.5);
            doubleEdgeFur(cr, *leg, 0.7, bySide(s, 303, 302), 0.5, kCoat[1], kCoat[0]);
        }
        paw(cr, 48 * s, 62, 9, 0.4 * s, kCoat[0], kCoat[1], kCoat[2], 0x2A2C38, bySide(s, 91, 90), false);
        paw(cr, 57 * s, -24, 10.5, 0.35 * s, kCoat[0], kCoat[1], kCoat[2], 0x2A2C38, bySide(s, 93, 92), false);
        leopardSpots(cr, blob(57 * s, -22, 9, 8, 0), 4, bySide(s, 95, 94), 1.2, 1.8, 3.0);
    }
    pelt(cr, body, kCoat[0], kCoat[1], kCoat[2]);
    leopardSpots(cr, body, 80, 95, 2.6, 5.0, 0);
    fur(cr, body, 900, 5, 0.45, kWhite, kDark, 96, flowBack(0, 0.05), 0.55, 0.45);
    rim(cr, body, kWhite, kShade, 2.6, 0.45, 0.5);
    doubleEdgeFur(cr, body, 1, 304, 0.6, kCoat[1], kCoat[0]);
    for (int i = 0; i < 8; ++i) fillDisc(cr, 0, -40 + 10 * i, 2.2 - 0.1 * i, 0x30323E, 0.7);
    curvePath(cr, {-18, -60}, {-10, -55}, {10, -55}, {18, -60});
    strokeWith(cr, kSilver, 0.95, 2.2);
    for (int s : kSides) pk::filigree(cr, 4 * s, -56, 16 * s, -50, 0.35 * s, kSilver);
    pk::gem(cr, 0, -56, 4.4, kIce);

    pelt(cr, head, kCoat[0], kCoat[1], kCoat[2]);
    fur(cr, head, 420, 3.5, 0.4, kWhite, kDark, 98, flowOut(0, -96), 0.5, 0.4);
    leopardSpots(cr, head, 26, 99, 0.8, 1.8, 3.0);
    rim(cr, head, kWhite, kShade, 2.0, 0.45, 0.5);
    doubleEdgeFur(cr, head, 0.7, 305, 0.3, kCoat[1], kCoat[0]);
    for (int s : kSides) {
        pelt(cr, fringe(blob(19 * s, -80, 6.5, 5.5, 0.5 * s), 0.8, 1.6, bySide(s, 98, 97), 0.1), 0x6A6E7C, 0x3A3C48, 0x15161C);
        pelt(cr, blob(19.3 * s, -80.4, 3.6, 2.8, 0.5 * s), kWhite, 0xD8DCE6, 0x9AA0B4);
    }
    cairo_save(cr);
    trace(cr, blob(0, -94, 9, 6.5, 0));
    fillWith(cr, kWhite, 0.45);
    cairo_restore(cr);
    polygon(cr, {{-3.5, -101}, {3.5, -101}, {0, -97}});
    fillWith(cr, 0xB08890, 1);
    pk::line(cr, 0, -97, 0, -93, 0.6, 0x3A3040, 0.8);
    for (int s : kSides) {
        cairo_new_path(cr);
        for (int j = 0; j < 5; ++j) {
            const double th = 0.225 * j - 0.45;
            const V e{4 * s + 18 * s * std::cos(th), -94 + 18 * std::sin(th)};
            cairo_move_to(cr, 4 * s, 0.8 * j - 94);
            cairo_curve_to(cr, 4 * s + 7.2 * s, 0.8 * j - 94 + 3.6 * std::sin(th) - 1.5, e.x - 3.6 * s, e.y - 1, e.x, e.y + 1.5);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeWith(cr, kWhite, 0.75, 0.55);
        pk::line(cr, 7 * s, -82, 3 * s, -92, 0.9, 0x3A3C4A, 0.7);
        beastEye(cr, 9.5 * s, -82, 4.2, 0x9AFFD8, 0.28, 0.35 * s, 0.7);
    }
    pk::glowDot(cr, 0, -104, 8, kIce, 0.4);
}

// ---- ermine --------------------------------------------------------------------------

// Down the body, leaning out from an S-shaped spine whose axis jumps from 9
// to 3.5 at y = 20.
V spineFlow(V p) {
    const double c = p.y < -20 ? 3 + 0.3 * (p.y + 40) : (p.y < 20 ? 9 : 8 - 0.45 * (p.y - 10));
    const double g = 0.05 * (p.x - c), h = std::hypot(g, 1.0);
    return {g / h, 1 / h};
}

void ermine(cairo_t* cr) {
    const Outline tail =
        fringe(tube({{-10, 48, 8}, {-17, 64, 7.5}, {-16, 80, 7}, {-8, 94, 6.5}, {2, 100, 5}}, 0.6, 0.9), 1.4, 2.4, 131, 0.3);
    const Outline body = fringe(
        tube({{-3, -58, 11}, {3, -40, 15}, {9, -16, 17}, {8, 10, 17}, {-1, 32, 16}, {-9, 50, 11}}, 0.6, 0.6), 1.6, 2.6,
        132, 0.5);
    const Outline head = fringe(
        tube({{-4, -95, 3}, {-4, -89, 7}, {-4, -79, 12.5}, {-4, -67, 14}, {-3, -57, 11}}, 0.6, 0.6), 1.2, 2.2, 133, 0.3);
    const Seg legAt[4] = {{5, -40, 24, -30}, {-1, -40, -18, -32}, {0, 34, 16, 44}, {-6, 32, -24, 42}};
    std::vector<Outline> legs;
    for (int i = 0; i < 4; ++i) {
        const Seg& l = legAt[i];
        legs.push_back(fringe(tube({{l.x0, l.y0, 6}, {l.x1, l.y1, 4.5}}, 0.5, 1.0), 0.8, 1.8,
                              static_cast<std::uint32_t>(134 + i), 0.4));
    }
    constexpr unsigned kCoat[3] = {kWhite, 0xECEEF8, 0x7C80B4};
    constexpr unsigned kDark = 0x5A5E90, kShade = 0x2A2848;

    aura(cr, 0, 0, 100, kViolet, 0.14);
    // The tail tip's shadow would reach y = 113, past the 220-unit canvas.
    fadingDown(cr, 100, 110, [&] { shadows(cr, {&tail, &body, &head, &legs[0], &legs[1], &legs[2], &legs[3]}, 5, 8, 0.4); });
    pelt(cr, tail, kCoat[0], kCoat[1], kCoat[2]);
    // The black tip darkens only inside the tail.
    cairo_save(cr);
    trace(cr, tail);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -40, 70, 80, 40);
    linearSource(cr, {0, 74}, {0, 90}, {{0, 0x18141C, 0}, {1, 0x18141C, 1}});
    cairo_fill(cr);
    cairo_restore(cr);
    fur(cr, tail, 260, 4, 0.4, kWhite, kBlack, 138, flowBack(-10, 0.05), 0.55, 0.35);
    rim(cr, tail, kWhite, 0x2A2440, 1.6, 0.45, 0.5);
    doubleEdgeFur(cr, tail, 0.6, 310, 0.3, kCoat[1], kWhite);
    for (int i = 0; i < 4; ++i) {
        const Seg& l = legAt[i];
        pelt(cr, legs[static_cast<std::size_t>(i)], kCoat[0], kCoat[1], kCoat[2]);
        fur(cr, legs[static_cast<std::size_t>(i)], 60, 3, 0.35, kWhite, kDark, static_cast<std::uint32_t>(140 + i),
            flowBack(0, 0.5), 0.55, 0.45);
        // A leg reaching left (or straight down) turns its paw the other way.
        paw(cr, l.x1, l.y1 + 1, 5, l.x1 <= l.x0 ? -0.5 : 0.5, kCoat[0], kCoat[1], kCoat[2], 0x3A3048,
            static_cast<std::uint32_t>(144 + i), true);
    }
    pelt(cr, body, kCoat[0], kCoat[1], kCoat[2]);
    fur(cr, body, 800, 4, 0.4, kWhite, kDark, 148, spineFlow, 0.55, 0.45);
    rim(cr, body, kWhite, kShade, 2.2, 0.6, 0.5);
    doubleEdgeFur(cr, body, 0.7, 311, 0.6, kCoat[1], kWhite);
    clippedSheen(cr, body, {-6, -40}, {0, 20}, 3, 0.3);

    curvePath(cr, {-16, -56}, {-10, -48}, {6, -48}, {11, -56});
    pk::src(cr, 0x5A3A10, 0.9);
    cairo_set_line_width(cr, 4.6);
    cairo_stroke_preserve(cr);
    strokeWith(cr, kGold, 1.0, 2.8);
    for (int k = 0; k < 5; ++k) {
        const double x = 6.75 * k - 16, y = 6 * std::sin(k * kPi / 4) - 56;
        if (k == 2)
            pk::gem(cr, x, y, 4, 0xD040A0);
        else
            pk::gem(cr, x, y, 2, k % 2 == 0 ? kViolet : kIce);
    }
    pk::gem(cr, -2, -44, 3.2, 0xD040A0);
    pk::filigree(cr, -4, -40, -12, -30, 0.3, kGold);
    pk::filigree(cr, 0, -40, 8, -30, -0.3, kGold);
    for (int s : kSides) {
        pelt(cr, fringe(blob(12 * s - 4, -70, 6, 5.4, 0.3 * s), 0.7, 1.4, bySide(s, 151, 150), 0.1), kCoat[0], kCoat[1],
             kCoat[2]);
        pelt(cr, blob(12.4 * s - 4, -70.4, 3.2, 2.7, 0), 0xFFD8E0, 0xD8A0B4, 0x8A6080);
    }
    pelt(cr, head, kCoat[0], kCoat[1], kCoat[2]);
    fur(cr, head, 260, 3, 0.35, kWhite, kDark, 152, flowBack(-4, 0.1), 0.5, 0.35);
    rim(cr, head, kWhite, kShade, 1.6, 0.45, 0.5);
    doubleEdgeFur(cr, head, 0.5, 312, 0.3, kCoat[1], kWhite);
    fillDisc(cr, -4, -94.5, 2.6, 0x100C14, 1);
    fillDisc(cr, -4.8, -95.2, 0.8, kWhite, 0.7);
    for (int s : kSides) {
        cairo_new_path(cr);
        for (int j = 0; j < 4; ++j) {
            const double th = 0.3 * j - 0.45;
            const V r{2.5 * s - 4, 0.8 * j - 91};
            const V e{2.5 * s - 4 + 13 * s * std::cos(th), -91 + 13 * std::sin(th)};
            cairo_move_to(cr, r.x, r.y);
            cairo_curve_to(cr, r.x + 5.2 * s, r.y + 2.6 * std::sin(th) - 1.5, e.x - 2.6 * s, e.y - 1, e.x, e.y + 1.5);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeWith(cr, 0x40384C, 0.7, 0.55);
        beastEye(cr, 7 * s - 4, -82, 3, 0xC070FF, 0, 0.3 * s, 0.75);
    }
    // A spiral of sparkles around it, squeezed to 0.7 across.
    for (int i = 0; i < 9; ++i) {
        const double rho = 40 + 4 * i;
        pk::glowDot(cr, 0.7 * rho * std::cos(0.7 * i), rho * std::sin(0.7 * i), 3, kViolet, 0.8);
    }
}

// ---- yak --------------------------------------------------------------------------------

void yak(cairo_t* cr) {
    const std::vector<St> trunk = {{0, -66, 24}, {0, -48, 46}, {0, -20, 56}, {0, 15, 56},
                                   {0, 50, 52},  {0, 80, 42},  {0, 96, 24},  {0, 104, 8}};
    const Outline skirt = fringe(tube(widened(trunk, 8), 0.4, 0.7), 9, 3, 171, 0.9);
    const Outline body = fringe(tube(trunk, 0.4, 0.7), 4, 3, 172, 0.7);
    const Outline head = fringe(tube({{0, -110, 12}, {0, -102, 20}, {0, -88, 26}, {0, -72, 26}}, 0.6, 0.6), 2.4, 2.8, 173, 0.5);
    const Field down = [](V) { return V{0, 1}; };
    const Field hang = flowBack(0, 0.04);

    aura(cr, 0, 0, 130, kViolet, 0.1);
    // The hooves go under every shadow: the skirt and its shadow overlap them.
    for (V h : {V{70, -40}, V{-70, -40}, V{66, 64}, V{-66, 64}})
        for (int k : {-1, 1}) {
            const Outline toe = blob(h.x + 4.2 * k, h.y, 4.6, 7.5, 0);
            pelt(cr, toe, 0x9A98AC, 0x3A3848, 0x0C0A12);
            strokeOutline(cr, toe, 0x05040A, 0.85, 0.6);
        }
    shadows(cr, {&skirt, &head}, 7, 10, 0.4);
    const Outline tuft = fringe(tube({{0, 100, 5}, {2, 114, 8}, {0, 126, 6}}, 0.6, 1.0), 2.5, 2.4, 174, 0.8);
    pelt(cr, tuft, 0x8A84A4, 0x3E3850, 0x100C18);
    // The hair of the tuft and the skirt would hang to y = 142, past the
    // 270-unit canvas.
    fadingDown(cr, 125, 135, [&] { strands(cr, tuft, 50, 175, 10, down, 0.6, 0xD8E0F0, 0.45); });
    pelt(cr, skirt, 0x6A6488, 0x2A2438, 0x08060C);
    fadingDown(cr, 125, 135, [&] {
        strands(cr, skirt, 700, 176, 16, hang, 0.6, 0x05040A, 0.35);
        strands(cr, skirt, 500, 177, 14, hang, 0.5, 0xC8D0E8, 0.3);
    });
    pelt(cr, body, 0x8A84A4, 0x3E3850, 0x100C18);
    fur(cr, body, 1500, 9, 0.6, 0xD0D8F0, kBlack, 178, flowBack(0, 0.025), 0.45, 0.5);
    rim(cr, body, 0xC8D0EC, kBlack, 3, 0.45, 0.5);
    speckles(cr, body, 80, 0.4, 1.0, kWhite, 0.6, 179, 1, 1);

    const Outline blanket = smooth({{-34, -42}, {0, -48}, {34, -42}, {38, 6}, {0, 12}, {-38, 6}}, 4);
    shadows(cr, {&blanket}, 2, 3, 0.4);
    pelt(cr, blanket, 0x7A68C8, 0x3A2C88, 0x140C38);
    cairo_save(cr);
    trace(cr, blanket);
    cairo_clip(cr);
    for (int k = 0; k < 5; ++k) {
        const double y = -36 + 9.5 * k;
        const bool gold = k % 2 == 0;
        pk::line(cr, -40, y, 40, y + 1, 1.6, gold ? kGold : kIce, 0.75);
        for (int i = -4; i <= 4; ++i) {
            const double x = 8 * i;
            polygon(cr, {{x, y + 2}, {x + 3, y + 4.5}, {x, y + 7}, {x - 3, y + 4.5}});
            fillWith(cr, gold ? kIce : 0xF0E0FF, 0.55);
        }
    }
    cairo_restore(cr);
    strokeOutline(cr, blanket, kGold, 0.95, 1.6);
    snowflake(cr, 0, -18, 10, kIce, 0.9);
    for (V t : {V{-36, 6}, V{36, 6}, V{-33, -40}, V{33, -40}}) {
        for (int i = -2; i <= 2; ++i) pk::line(cr, t.x, t.y, t.x + 1.5 * i, t.y + 10, 1, 0xD04050, 0.9);
        pk::gem(cr, t.x, t.y, 2.8, kViolet);
    }
    for (int s : kSides) {
        pelt(cr, tube({{12.0 * s, -78, 7}, {28.0 * s, -78, 6.5}, {44.0 * s, -68, 5.5}, {54.0 * s, -52, 4.5}}, 0.4, 0.4),
             0xF8F0E0, 0xC8B8A0, 0x4A4038);
        for (int j = 0; j < 7; ++j) {
            const double t = j / 7.0, cx = (14 + 38 * t) * s, cy = 26 * t * t - 78;
            pk::line(cr, cx - 1.5 * s, cy - 5 + 1.5 * t, cx + 1.5 * s, cy + 5 - 1.5 * t, 0.6, 0x5A4A3A, 0.6);
        }
        pk::filigree(cr, 46 * s, -66, 52 * s, -54, 0.3, kSilver);
    }
    for (int s : kSides) {
        pelt(cr, fringe(blob(30 * s, -86, 10, 5, 0.5 * s), 1.6, 2.0, bySide(s, 184, 183), 0.4), 0x9A94B4, 0x3E3850, 0x0C0814);
        pelt(cr, blob(31 * s, -86.5, 5.5, 2.2, 0.5 * s), 0x8A6A7A, 0x4A3040, 0x1A1018);
    }
    pelt(cr, head, 0x9A94B4, 0x3E3850, 0x0C0814);
    fur(cr, head, 380, 6, 0.5, 0xD0D8F0, kBlack, 180, flowBack(0, 0.1), 0.45, 0.45);
    pelt(cr, blob(0, -103, 12, 7.5, 0), 0xA8A4B8, 0x58546A, 0x1C1A24);
    for (int s : kSides) {
        ovalPath(cr, 5 * s, -105, 0.5 * s, 1, 1.8, 1.3);
        fillWith(cr, 0x06040A, 1);
    }
    const Outline forelock = fringe(blob(0, -82, 17, 11, 0), 3.5, 2.4, 181, 1.2);
    pelt(cr, forelock, 0xB0AAC8, 0x4A4460, 0x14101C);
    strands(cr, forelock, 160, 182, 9, flowOut(0, -96), 0.55, 0xE0E8FF, 0.45);
    for (int s : kSides) beastEye(cr, 13 * s, -92, 3.2, kIce, 0, 0, 0.8);
    pk::gem(cr, 0, -74, 3.8, kViolet);
}

// ---- mammoth -------------------------------------------------------------------------

void mammothFeet(cairo_t* cr) {
    const V at[4] = {{100, -54}, {-100, -54}, {92, 92}, {-92, 92}};
    std::vector<Outline> feet;
    for (int i = 0; i < 4; ++i)
        feet.push_back(fringe(blob(at[i].x, at[i].y, 17, 17, 0), 2.5, 2.6, static_cast<std::uint32_t>(215 + i), 0.6));
    shadows(cr, {&feet[0], &feet[1], &feet[2], &feet[3]}, 4, 6, 0.4);
    for (int i = 0; i < 4; ++i) {
        const V c = at[i];
        pelt(cr, feet[static_cast<std::size_t>(i)], 0x9A7A84, 0x3A2830, 0x0C0608);
        // Hair falling from the foot's own centre line.
        strands(cr, feet[static_cast<std::size_t>(i)], 60, static_cast<std::uint32_t>(220 + i), 8, flowBack(c.x, 0.05),
                0.5, kBlack, 0.4);
        for (int k = -1; k <= 1; ++k) {
            ovalPath(cr, c.x + 8 * k, c.y - 13 + 2 * std::abs(k), 0, 1.3, 1, 3.4);
            pk::src(cr, 0xECE2D0, 1);
            cairo_fill_preserve(cr);
            strokeWith(cr, 0x4A3A30, 0.8, 0.6);
        }
    }
}

// The armour of ice on the back: glowing harness lines, each bowed to the
// left of its way by 0.12 of its length, joining three jewelled medallions
// and six crystal fans.
void iceArmour(cairo_t* cr) {
    const V node[7] = {{0, -56}, {0, 20}, {40, 60}, {-40, 60}, {0, 110}, {62, -10}, {-62, -10}};
    const int edges[9][2] = {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 4}, {1, 5}, {1, 6}, {0, 5}, {0, 6}};
    for (const auto& e : edges) {
        const V a = node[e[0]], b = node[e[1]], d = b - a;
        const V c = 0.5 * (a + b) + 0.12 * V{d.y, -d.x};
        curvePath(cr, a, c, c, b);
        pk::src(cr, kIce, 0.25);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        strokeWith(cr, 0xE8FAFF, 0.9, 1.2);
    }
    for (V m : {V{0, 20}, V{40, 60}, V{-40, 60}}) {
        pk::glowDot(cr, m.x, m.y, 28, kIce, 0.55);
        cairo_new_path(cr);
        cairo_arc(cr, m.x, m.y, 15, 0, 2 * kPi);
        pk::metal(cr, kSilver, m.x - 15, m.y - 15, m.x + 15, m.y + 15, 1);
        fillDisc(cr, m.x, m.y, 10, 0x1A3060, 1);
        for (int j = 0; j < 6; ++j) {
            const double a = j * kPi / 3 + 0.3;
            pk::gem(cr, m.x + 12.5 * std::cos(a), m.y + 12.5 * std::sin(a), 1.8, j % 2 == 0 ? kIce : kViolet);
        }
    }
    struct Fan {
        double x, y, size;
        unsigned colour;
        std::uint32_t seed;
        double fan;
    };
    for (const Fan& f : {Fan{0, -56, 34, kIce, 201, 1.0}, Fan{62, -10, 24, kViolet, 202, 0.9},
                         Fan{-62, -10, 24, kViolet, 203, 0.9}, Fan{0, 110, 26, kIce, 204, 0.9},
                         Fan{30, 128, 16, kViolet, 205, 0.8}, Fan{-30, 128, 16, kViolet, 206, 0.8}})
        crystals(cr, f.x, f.y, f.size, f.colour, f.seed, f.fan);
}

void tusk(cairo_t* cr, int s) {
    const Outline o = tube({{16.0 * s, -136, 8}, {30.0 * s, -146, 8}, {48.0 * s, -140, 7.5}, {60.0 * s, -124, 7}, {63.0 * s, -104, 6.5}},
                           0.3, 0.3);
    shadows(cr, {&o}, 6, 9, 0.4);
    radialSource(cr, {30.0 * s, -150}, 2, {40.0 * s, -128}, 30, {{0, 0xFFFCF0, 1}, {0.5, 0xEADCC0, 1}, {1, 0x8A7A5C, 1}});
    trace(cr, o);
    cairo_fill(cr);
    rim(cr, o, kWhite, 0x4A3E2C, 1.6, 0.6, 0.5);
    // The bands turn with the tusk's curve; their gradient boxes stay upright.
    for (V b : {V{28.0 * s, -146}, V{52.0 * s, -136}, V{62.0 * s, -112}}) {
        const double turn = std::abs(b.x) < 40 ? 0.2 : (std::abs(b.x) < 56 ? 0.8 : 1.5);
        cairo_save(cr);
        cairo_translate(cr, b.x, b.y);
        cairo_rotate(cr, turn * s);
        cairo_new_path(cr);
        cairo_rectangle(cr, -1.8, -8.5, 3.6, 17);
        cairo_restore(cr);
        pk::metal(cr, kGold, b.x - 4, b.y - 8, b.x + 4, b.y + 8, 0.6);
        pk::gem(cr, b.x, b.y, 2.2, kIce);
    }
}

void mammothCrown(cairo_t* cr) {
    pk::glowDot(cr, 0, -114, 34, kIce, 0.45);
    for (int j = 0; j < 10; ++j) {
        const double th = j * kPi / 5 + kPi / 10;
        const bool even = j % 2 == 0;
        shard(cr, 11 * std::sin(th), -114 - 9 * std::cos(th), th, even ? 13 : 9, 2.8, even ? kIce : kViolet, 0);
    }
    ovalPath(cr, 0, -114, 0, 1, 0.82, 12);
    pk::metal(cr, kGold, -12, -124, 12, -104, 1);
    for (int j = 0; j < 6; ++j)
        pk::gem(cr, 9 * std::cos(j * kPi / 3), -114 + 7.4 * std::sin(j * kPi / 3), 1.8, j % 2 == 0 ? 0xFF6A9A : kViolet);
    pk::gem(cr, 0, -114, 6, kIce);
}

void mammoth(cairo_t* cr) {
    const std::vector<St> back = {{0, -92, 40}, {0, -72, 80}, {0, -34, 92}, {0, 16, 86},
                                  {0, 66, 74},  {0, 108, 56}, {0, 136, 30}, {0, 148, 10}};
    const Outline skirt = fringe(tube(widened(back, 11), 0.4, 0.6), 13, 3.6, 191, 0.9);
    const Outline body = fringe(tube(back, 0.4, 0.6), 5, 3.4, 192, 0.7);
    const Outline head = fringe(tube({{0, -144, 22}, {0, -134, 36}, {0, -116, 47}, {0, -96, 46}}, 0.6, 0.6), 3, 3, 193, 0.5);
    const Outline trunk = tube({{0, -134, 13}, {-1, -148, 12}, {0, -160, 10.5}, {5, -169, 8.5}, {13, -172, 7},
                                {19, -167, 5.5}, {18, -160, 4}},
                               0.4, 0.8);
    constexpr unsigned kHide[3] = {0xB08A90, 0x5A3C48, 0x140A12};
    constexpr unsigned kFurLight = 0xE0B0A8, kRim = 0xF0C8C0;
    const Field hang = flowBack(0, 0.03);

    aura(cr, 0, 0, 175, kIce, 0.14);
    // The feet go under the body's shadow and skirt.
    mammothFeet(cr);
    shadows(cr, {&skirt, &head, &trunk}, 8, 12, 0.42);
    // No shadow of its own; the skirt covers its root.
    pelt(cr, fringe(tube({{0, 146, 5}, {-3, 162, 5}, {-2, 172, 6}}, 0.6, 1.0), 2.5, 2.4, 194, 0.8), kHide[0], kHide[1],
         kHide[2]);
    pelt(cr, skirt, 0x7A5A64, 0x341E28, 0x08040A);
    strands(cr, skirt, 600, 195, 18, hang, 0.8, kBlack, 0.45);
    strands(cr, skirt, 350, 196, 15, hang, 0.6, 0xE4B8A8, 0.35);
    strands(cr, skirt, 200, 197, 12, hang, 0.5, 0xE0ECFF, 0.4);
    pelt(cr, body, kHide[0], kHide[1], kHide[2]);
    pk::glowDot(cr, -16, -52, 60, 0xD8A8B0, 0.25);
    fur(cr, body, 800, 12, 0.7, kFurLight, kBlack, 198, flowBack(0, 0.02), 0.4, 0.5);
    rim(cr, body, kRim, kBlack, 4, 0.45, 0.5);
    speckles(cr, body, 140, 0.4, 1.1, 0xF0F8FF, 0.6, 199, 1, 1);
    iceArmour(cr);
    for (int s : kSides) {
        const Outline ear = fringe(blob(54 * s, -104, 15, 13, 0.3 * s), 3, 2.6, bySide(s, 208, 207), 0.6);
        pelt(cr, ear, 0x8A6A74, 0x3A2430, 0x0C0608);
        strands(cr, ear, 60, bySide(s, 210, 209), 8, flowOut(54 * s, -104), 0.5, 0xE4C0B8, 0.35);
    }
    for (int s : kSides) tusk(cr, s);
    pelt(cr, head, 0xB48E96, kHide[1], kHide[2]);
    fur(cr, head, 500, 7, 0.55, kFurLight, kBlack, 211, flowOut(0, -150), 0.45, 0.45);
    rim(cr, head, kRim, kBlack, 3, 0.45, 0.5);
    mammothCrown(cr);
    for (int s : kSides) beastEye(cr, 30 * s, -128, 4.2, kIce, 0, 0, 0.8);

    pelt(cr, trunk, kHide[0], kHide[1], 0x1A0C14);
    fur(cr, trunk, 160, 4, 0.4, kFurLight, kBlack, 212, flowOut(0, -140), 0.35, 0.4);
    cairo_save(cr);
    trace(cr, trunk);
    cairo_clip(cr);
    for (V c : {V{0, -138}, V{-1, -143}, V{-1, -148}, V{-0.5, -153}, V{0, -158}, V{3, -163}, V{7, -167}, V{12, -169}}) {
        cairo_new_path(cr);
        cairo_arc(cr, c.x + 4, c.y + 2, 12, 1.05 * kPi, 1.55 * kPi);
        strokeWith(cr, 0x1A0C14, 0.5, 0.9);
    }
    cairo_restore(cr);
    rim(cr, trunk, kRim, kBlack, 1.6, 0.4, 0.5);
    fillDisc(cr, 18, -160.5, 2.2, 0x0C0408, 1);
}

// Every painter keeps the caller's context as it found it, source included,
// and reads neither int.
template <void (*Paint)(cairo_t*)>
void kept(cairo_t* cr, int, int) {
    cairo_save(cr);
    Paint(cr);
    cairo_restore(cr);
}

}  // namespace

}  // namespace gfx::ice

namespace gfx {

SpritePainter beastPainterW4(int slot) {
    using namespace ice;
    static constexpr SpritePainter kSlots[10] = {kept<penguin>, kept<snowOwl>,  kept<seal>,    kept<snowLeopard>,
                                                 kept<walrus>,  kept<polarBear>, kept<ermine>, kept<narwhal>,
                                                 kept<yak>,     kept<mammoth>};
    return kSlots[std::clamp(slot, 0, 9)];
}

}  // namespace gfx
