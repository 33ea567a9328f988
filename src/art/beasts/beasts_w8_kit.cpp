// The Cloud Sea's sky kit (see beasts_w8_kit.h).
#include "art/beasts/beasts_w8_kit.h"

#include <algorithm>
#include <cmath>

#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::sky {

namespace {

using pk::dark;
using pk::light;
using pk::mix;
using pk::src;

// furStrands keeps a local of the same name and reaches this function as sky::len.
double len(P v) { return std::hypot(v.x, v.y); }

}  // namespace

double Rng::unit() {
    // A xorshift state of 0 maps to itself, so a generator started at 0 draws 0 for good. The
    // masked low 24 bits divided by 0xFFFFFF let a draw be exactly 1, which callers that turn it
    // into an index must allow for.
    pm::xorshift32(x);
    countKitDraw();
    return static_cast<double>(x & 0xFFFFFFu) / 16777215.0;
}

// ---- shading and small shapes --------------------------------------------------------

void body(cairo_t* cr, unsigned c, double cx, double cy, double r, double lineWidth) {
    // cairo_fill consumes the path, so the outline below needs a copy taken first. The copy
    // belongs to this function and is freed on both branches.
    cairo_path_t* copy = cairo_copy_path(cr);
    // The ramp ends at 1.25 r, so a shape that reaches a little past its nominal circle still gets
    // shading. With r = 10 the highlight sits 3.8 left of and 4.2 above the centre and the darkest
    // tone lies 12.5 from it.
    radialSource(cr, cx - 0.38 * r, cy - 0.42 * r, 0.05 * r, cx, cy, 1.25 * r,
                 {{0, light(c, 0.5)}, {0.4, c}, {0.8, dark(c, 0.3)}, {1, dark(c, 0.6)}});
    cairo_fill(cr);
    if (lineWidth > 0) {
        cairo_append_path(cr, copy);
        src(cr, dark(c, 0.72), 0.85);
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_path_destroy(copy);
}

void puff(cairo_t* cr, double x, double y, double r, unsigned c, unsigned shade) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    radialSource(cr, x - 0.35 * r, y - 0.45 * r, 0.05 * r, x, y + 0.1 * r, 1.1 * r,
                 {{0, light(c, 0.7)}, {0.5, c}, {0.85, mix(c, shade, 0.75)}, {1, shade}});
    cairo_fill(cr);
    // The lower right, y growing downwards.
    cairo_arc(cr, x, y, 0.95 * r, kPi / 20, 0.7 * kPi);
    src(cr, 0xE9849E, 0.25);
    cairo_set_line_width(cr, 0.08 * r);
    cairo_stroke(cr);
}

void ell(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    // The unit circle is stretched by the matrix, and the restore comes before any stroke so the
    // pen is not stretched with it. The path survives the restore, as cairo does not keep it in
    // the saved state. Both radii must be nonzero, since a zero scale puts the context into an
    // error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path cairo_arc would draw a line from the current point to the start of
    // the ellipse.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void quadTo(cairo_t* cr, double cx, double cy, double x, double y) {
    double x0 = 0, y0 = 0;
    // Needs a current point: cairo reports 0, 0 when there is none, and the curve would be shaped
    // from there.
    cairo_get_current_point(cr, &x0, &y0);
    // Each cubic control lies two thirds of the way from an end to the quadratic's control. From
    // (0, 0) with control (3, 3) to (6, 0) the controls become (2, 2) and (4, 2).
    cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                   y + 2.0 / 3 * (cy - y), x, y);
}

void oval(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_new_path(cr);
    ell(cr, cx, cy, rx, ry, angle);
}

void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void cubics(cairo_t* cr, std::initializer_list<double> xy) {
    const std::vector<double> v(xy);
    cairo_new_path(cr);
    // Too few values for a start point leave an empty path, so a fill that follows paints nothing.
    if (v.size() < 2) return;
    cairo_move_to(cr, v[0], v[1]);
    // Fifteen values give cubics at i = 2 and i = 8; the next would need twenty, so the last value
    // is dropped.
    for (std::size_t i = 2; i + 6 <= v.size(); i += 6)
        cairo_curve_to(cr, v[i], v[i + 1], v[i + 2], v[i + 3], v[i + 4], v[i + 5]);
    cairo_close_path(cr);
}

void beakPath(cairo_t* cr, std::initializer_list<double> xy) {
    const std::vector<double> v(xy);
    cairo_new_path(cr);
    // Two values for the start, twelve for the cubics and two for the closing control make
    // sixteen; a shorter list leaves the path empty, and further values are not read.
    if (v.size() < 16) return;
    cairo_move_to(cr, v[0], v[1]);
    cairo_curve_to(cr, v[2], v[3], v[4], v[5], v[6], v[7]);
    cairo_curve_to(cr, v[8], v[9], v[10], v[11], v[12], v[13]);
    quadTo(cr, v[14], v[15], v[0], v[1]);
    cairo_close_path(cr);
}

void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye) {
    const double r = eye.r;
    const unsigned c = eye.colour;
    const bool slit = eye.slit;
    // The layers go from back to front: glow, socket, iris, pupil, then two glints. Each fill
    // empties the path, so the next arc starts afresh without a new path.
    pk::glowDot(cr, x, y, 2.4 * r, c, 0.45);
    cairo_new_path(cr);
    ell(cr, x, y, 1.28 * r, 1.18 * r);
    src(cr, 0x150D20, 0.92);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    radialSource(cr, x - 0.2 * r, y - 0.3 * r, 0.05 * r, x, y, r, {{0, light(c, 0.75)}, {0.5, c}, {1, dark(c, 0.6)}});
    cairo_fill(cr);
    if (slit)
        ell(cr, x, y, 0.22 * r, 0.78 * r);
    else
        cairo_arc(cr, x, y, 0.45 * r, 0, 2 * kPi);
    src(cr, 0x08040E, 1);
    cairo_fill(cr);
    cairo_arc(cr, x - 0.35 * r, y - 0.38 * r, 0.26 * r, 0, 2 * kPi);
    src(cr, 0xFFFFFF, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, x + 0.3 * r, y + 0.35 * r, 0.11 * r, 0, 2 * kPi);
    src(cr, 0xFFFFFF, 0.6);
    cairo_fill(cr);
}

void scale(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    // The gradient, line widths and sheen are measured in u, while the outline uses r itself: r =
    // 11 gives u = 10 and a rim 1.4 wide.
    const double u = r / 1.1;
    cairo_new_sub_path(cr);
    // With y down, the angles from 0 to pi sweep the lower half; closing the path adds the flat
    // upper edge.
    cairo_arc(cr, x, y, r, 0, kPi);
    cairo_close_path(cr);
    linearSource(cr, x - 0.8 * u, y - 0.2 * u, x + 0.8 * u, y + 1.2 * u,
                 {{0, light(c, 0.45), alpha}, {0.5, c, alpha}, {1, dark(c, 0.45), alpha}});
    cairo_fill(cr);
    // Drawn anew rather than kept from the fill, so that the rim leaves out the flat edge and
    // stops 0.1 radian short of both corners.
    cairo_arc(cr, x, y, r, 0.1, kPi - 0.1);
    strokeWith(cr, dark(c, 0.6), 0.6 * alpha, 0.14 * u);
    cairo_arc(cr, x, y + 0.1 * u, 0.8 * u, 0.55 * kPi, 0.85 * kPi);
    strokeWith(cr, 0xFFFFFF, 0.35 * alpha, 0.12 * u);
}

void setGem(cairo_t* cr, double x, double y, double r, unsigned c) {
    // body fills whatever path is current, so anything left over would be gilded along with the
    // setting.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 1.35 * r, 0, 2 * kPi);
    body(cr, kGold, x, y, 1.35 * r, 0.5);
    pk::gem(cr, x, y, r, c);
}

// ---- hair and tufts -------------------------------------------------------------------

std::vector<Strand> furStrands(const FurOval& f) {
    const double cx = f.centre.x, cy = f.centre.y, rx = f.rx, ry = f.ry, ax = f.root.x, ay = f.root.y;
    const double len = f.length;
    const int n = f.count;
    // A seed of 0 must be replaced here: all draws would be 0, k and l would both stay at -1, and
    // the rejection loop below would never end.
    Rng rng(f.seed ? f.seed : 9u);
    std::vector<Strand> out;
    out.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        double k = 0, l = 0;
        // Spots are drawn in the square and rejected outside the unit circle, which spreads roots
        // evenly over the ellipse. Every draw has its own statement because C++ does not fix the
        // order of calls inside one expression, and another order would change the picture.
        do {
            const double u1 = rng.unit();
            const double u2 = rng.unit();
            k = 2 * u1 - 1;
            l = 2 * u2 - 1;
        } while (k * k + l * l > 1);
        const P p{cx + k * rx, cy + l * ry};
        const P d = p - P{ax, ay};
        // The small term avoids a division by zero for a strand growing exactly at the root point;
        // its direction is then zero and it shrinks to a dot.
        const P v = (1 / (sky::len(d) + 1e-6)) * d;
        const P m{-v.y, v.x};
        const double u3 = rng.unit();
        // Strand lengths run from 0.6 to 1.2 of the base length, so a length of 10 gives 6 to 12.
        // The bend b moves both controls sideways by up to 0.35 s, while the tip stays on the
        // straight line away from the root.
        const double s = (0.6 + 0.6 * u3) * len;
        const double u4 = rng.unit();
        const double b = 0.7 * u4 - 0.35;
        out.push_back({p, p + (0.5 * s) * v + (b * s) * m, p + (0.8 * s) * v + (b * s) * m, p + s * v, i % 3 == 0});
    }
    return out;
}

void fur(cairo_t* cr, const FurOval& f, unsigned c1, unsigned c2) {
    const double len = f.length;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Strand& h : furStrands(f)) {
        cairo_move_to(cr, h.root.x, h.root.y);
        cairo_curve_to(cr, h.c1.x, h.c1.y, h.c2.x, h.c2.y, h.tip.x, h.tip.y);
        // Both widths from the base length, not the strand's.
        if (h.light) {
            src(cr, c1, 0.45);
            cairo_set_line_width(cr, 0.1 * len);
        } else {
            src(cr, c2, 0.35);
            cairo_set_line_width(cr, 0.14 * len);
        }
        cairo_stroke(cr);
    }
}

std::vector<Tuft> tufts(const TuftArc& arc) {
    const double cx = arc.centre.x, cy = arc.centre.y, rx = arc.rx, ry = arc.ry, a0 = arc.from, span = arc.span;
    const double s = arc.size;
    const int n = arc.count;
    Rng rng(arc.seed);
    std::vector<Tuft> out;
    for (int i = 0; i < n; ++i) {
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const double u3 = rng.unit();
        // One tuft per equal share of the span, inside its middle 60 %.
        const double a = a0 + span * (i + 0.2 + 0.6 * u1) / n;
        // For a size of 10 the tuft stands 6 to 12 out of the ring, and j tilts it by up to 0.4
        // radian either way.
        const double L = s * (0.6 + 0.6 * u2);
        const double j = a + 0.8 * u3 - 0.4;
        const P base{cx + rx * std::cos(a), cy + ry * std::sin(a)};
        // Across the ring direction, not across the tuft's own.
        const P N = (0.35 * s) * P{-std::sin(a), std::cos(a)};
        const P D{std::cos(j), std::sin(j)};
        // Both feet are set back by 0.4 s against the tuft's direction, so the base sinks into the
        // shape it grows from instead of showing a gap at the edge.
        out.push_back({base - N - (0.4 * s) * D, base + (0.5 * L) * D - 0.3 * N, base + L * D,
                       base + (0.4 * L) * D + 0.5 * N, base + N - (0.4 * s) * D});
    }
    return out;
}

void fillTufts(cairo_t* cr, const std::vector<Tuft>& all, unsigned c) {
    for (const Tuft& t : all) {
        cairo_move_to(cr, t.from.x, t.from.y);
        quadTo(cr, t.c1.x, t.c1.y, t.tip.x, t.tip.y);
        quadTo(cr, t.c2.x, t.c2.y, t.to.x, t.to.y);
        cairo_close_path(cr);
        src(cr, c, 0.95);
        cairo_fill(cr);
    }
}

void tuftRing(cairo_t* cr, const TuftArc& arc, unsigned c) { fillTufts(cr, tufts(arc), c); }

// ---- feathers and wings ----------------------------------------------------------------

void feather(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c0, unsigned c1,
             double barbAlpha) {
    const P o{x0, y0}, d{x1 - x0, y1 - y0};
    const double L = len(d);
    // Also keeps the division by L on the next line away from zero.
    if (L < 0.5) return;
    const P n = (1 / L) * P{-d.y, d.x};
    // t runs along the feather and k across it in units of w. From (0, 0) to (10, 0) with w = 2,
    // at(0.5, 1) is (5, 2).
    auto at = [&](double t, double k) { return o + t * d + (k * w) * n; };
    auto move = [&](P p) { cairo_move_to(cr, p.x, p.y); };
    auto curve = [&](P a, P b, P e) { cairo_curve_to(cr, a.x, a.y, b.x, b.y, e.x, e.y); };
    auto line = [&](P a, P b, double width, unsigned c, double alpha) {
        pk::line(cr, a.x, a.y, b.x, b.y, width, c, alpha);
    };

    // The +n side is the wider: w against .8 w.
    move(at(0, 0.22));
    // The offsets of 1 and -0.8 belong to controls, which the edge does not reach: halfway along
    // this curve the offset is (0.22 + 3 + 3 + 0.05) / 8, about 0.78 w.
    curve(at(0.3, 1), at(0.82, 1), at(1, 0.05));
    curve(at(0.85, -0.8), at(0.3, -0.8), at(0, -0.22));
    cairo_close_path(cr);
    linearSource(cr, x0, y0, x1, y1, {{0, dark(c0, 0.3)}, {0.45, c0}, {0.78, mix(c0, c1, 0.65)}, {1, c1}});
    cairo_fill_preserve(cr);
    src(cr, dark(mix(c0, c1, 0.5), 0.65), 0.75);
    cairo_set_line_width(cr, std::clamp(0.09 * w, 0.25, 1.1));
    cairo_stroke(cr);

    line(at(0.02, 0), at(0.9, 0), std::clamp(0.1 * w, 0.2, 1.0), light(c0, 0.55), 0.7);
    if (barbAlpha <= 0 || w <= 1.6) return;
    const double barbWidth = std::clamp(0.06 * w, 0.15, 0.6);
    for (int k = 0; k < 4; ++k) {
        // The four pairs start at 0.22, 0.38, 0.54 and 0.70 of the length, and the last ends at
        // 0.80, short of the tip.
        const double t = 0.22 + 0.16 * k;
        line(at(t, 0), at(t + 0.1, 0.75), barbWidth, light(c0, 0.6), barbAlpha);
        line(at(t, 0), at(t + 0.1, -0.75), barbWidth, dark(c0, 0.5), barbAlpha);
    }
}

std::vector<Quill> wingQuills(const Wing& w, int side, std::uint32_t seed) {
    const P S{w.shoulderX, w.shoulderY}, W{w.wristX, w.wristY}, T{w.tipX, w.tipY};
    const double F = w.featherLen;
    // The hand point: primaries are rooted from here back to the wrist. birdWing works out the
    // same point for its arm line, so the 0.28 must change in both places.
    const P H = W + 0.28 * (T - W);
    const double a0 = std::atan2(T.y - H.y, T.x - H.x);
    const double L0 = len(T - H);
    const double a1 = a0 + w.spread;
    Rng rng(seed);
    std::vector<Quill> out;
    // All placing is done for the right wing and mirrored only here, by negating x and reflecting
    // the angle about the vertical. The same seed therefore gives two wings that mirror each
    // other; side must be 1 or -1.
    auto place = [&](P root, double theta, double length, double width, unsigned c0, unsigned c1, double barbs) {
        const P r{side * root.x, root.y};
        const double a = side > 0 ? theta : kPi - theta;
        out.push_back({r, r + length * P{std::cos(a), std::sin(a)}, a, length, width, c0, c1, barbs});
    };
    // A single feather sits at 0, which avoids dividing by zero.
    auto along = [](int i, int n) { return n > 1 ? static_cast<double>(i) / (n - 1) : 0.0; };

    // The order of the loops is the painting order, so later rows cover the roots of earlier ones.
    // At t = 0 the first primary has the length and direction from H to T, so it ends at the wing
    // tip but for the jitter of 0.02 radian.
    for (int i = 0; i < w.primaries; ++i) {
        const double t = along(i, w.primaries);
        const double u = rng.unit();
        place(H + t * (W - H), a0 + t * (a1 - a0) + (0.04 * u - 0.02), L0 + (1.12 * F - L0) * std::pow(t, 0.8),
              w.primaryWidth * (0.8 + 0.3 * t), w.flightColor, w.flightTipColor, 0.28);
    }
    for (int i = 0; i < w.secondaries; ++i) {
        const double t = along(i, w.secondaries);
        const double b = a1 + 0.06;
        const double u = rng.unit();
        const double u2 = rng.unit();
        // From wrist to shoulder the feathers turn from just past the last primary to just past
        // straight down (pi / 2, as y grows downwards), and shorten by up to 18 % before the
        // random factor.
        place(W + t * (S - W), b + (kPi / 2 + 0.12 - b) * std::pow(t, 0.7) + (0.06 * u - 0.03),
              F * (1 - 0.18 * t * t) * (0.95 + 0.09 * u2), w.secondaryWidth, w.flightColor, w.flightTipColor, 0.28);
    }
    // Two rows of coverts over the secondaries; the second is shorter, sits 0.06 F higher and
    // overlaps the first. They take no random draws, so changing them leaves the flight feathers
    // as they are.
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < w.secondaries + 2; ++j) {
            const double t = static_cast<double>(j) / (w.secondaries + 1);
            const double b = a1 + 0.1;
            place(W + t * (S - W) - P{0, 0.06 * F * r}, b + (kPi / 2 + 0.15 - b) * std::pow(t, 0.7),
                  r == 0 ? 0.55 * F : 0.32 * F, (r == 0 ? 1.15 : 1.3) * w.secondaryWidth,
                  r == 0 ? mix(w.covertColor, w.flightColor, 0.25) : w.covertColor, w.covertTipColor, 0.22);
        }
    // Short coverts over the primaries, about a third of the length of those beneath.
    for (int i = 0; i < w.primaries; ++i) {
        const double t = along(i, w.primaries);
        place(H + t * (W - H), a0 + t * (a1 - a0), 0.32 * (L0 + (1.12 * F - L0) * t), 1.15 * w.primaryWidth,
              w.covertColor, w.covertTipColor, 0.2);
    }
    // The 0.78 split puts 17 of the 22 edge feathers between shoulder and wrist and the other 5
    // between wrist and H.
    for (int k = 0; k < 22; ++k) {
        const double v = (k + 0.5) / 22;
        const P up{0, 0.03 * F};
        if (v < 0.78) {
            const double b = a1 + 0.1;
            place(S + (v / 0.78) * (W - S) - up, b + (kPi / 2 + 0.15 - b) * std::pow(1 - v, 0.7), 0.24 * F,
                  0.075 * F, w.edgeColor, w.covertColor, 0);
        } else {
            place(W + ((v - 0.78) / 0.22) * (H - W) - up, a0 + 0.6 * w.spread, 0.18 * F, 0.075 * F, w.edgeColor,
                  w.covertColor, 0);
        }
    }
    return out;
}

void birdWing(cairo_t* cr, const Wing& w, int side, std::uint32_t seed) {
    for (const Quill& q : wingQuills(w, side, seed))
        feather(cr, q.root.x, q.root.y, q.tip.x, q.tip.y, q.width, q.c0, q.c1, q.barbAlpha);
    const double F = w.featherLen;
    const P H = P{w.wristX, w.wristY} + 0.28 * P{w.tipX - w.wristX, w.tipY - w.wristY};
    cairo_move_to(cr, side * w.shoulderX, w.shoulderY - 0.06 * F);
    cairo_line_to(cr, side * w.wristX, w.wristY - 0.06 * F);
    cairo_line_to(cr, side * H.x, H.y - 0.03 * F);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    src(cr, dark(w.edgeColor, 0.45), 0.8);
    cairo_set_line_width(cr, 0.07 * F);
    // The path is kept so that the narrower light stroke runs down the middle of the dark one,
    // leaving a dark margin of 0.02 F on each side.
    cairo_stroke_preserve(cr);
    src(cr, light(w.edgeColor, 0.5), 0.85);
    cairo_set_line_width(cr, 0.03 * F);
    cairo_stroke(cr);
}

// ---- gold and lightning -----------------------------------------------------------------

std::vector<P> beadCentres(const std::vector<double>& points, int beads) {
    const int m = static_cast<int>(points.size() / 2);
    std::vector<P> out;
    if (m < 2) return out;
    auto pt = [&](int k) { return P{points[2 * k], points[2 * k + 1]}; };
    for (int i = 0; i < beads; ++i) {
        // s counts in segments, not in distance: three points and four beads give 0.25, 0.75, 1.25
        // and 1.75, two beads a segment however long each is.
        const double s = (i + 0.5) / beads * (m - 1);
        // The cap keeps g + 1 a valid point even if rounding carries s up to the last one.
        const int g = std::min(static_cast<int>(std::floor(s)), m - 2);
        out.push_back(pt(g) + (s - g) * (pt(g + 1) - pt(g)));
    }
    return out;
}

void goldBand(cairo_t* cr, std::initializer_list<double> list, double w, int beads) {
    const std::vector<double> points(list);
    const int m = static_cast<int>(points.size() / 2);
    if (m < 2) return;
    auto pt = [&](int k) { return P{points[2 * k], points[2 * k + 1]}; };
    // A stroke consumes its path, so the ribbon is built once for each tone.
    auto ribbon = [&] {
        cairo_move_to(cr, points[0], points[1]);
        // Inner points act as controls and the curve passes through the midpoints between them,
        // which keeps the joins smooth. Points A, B, C give a curve from A bent by B to the middle
        // of BC, then a line to C; two points give just a line.
        for (int k = 1; k <= m - 2; ++k) {
            const P mid = 0.5 * (pt(k) + pt(k + 1));
            quadTo(cr, pt(k).x, pt(k).y, mid.x, mid.y);
        }
        cairo_line_to(cr, pt(m - 1).x, pt(m - 1).y);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ribbon();
    src(cr, dark(kGold, 0.5), 0.9);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    ribbon();
    src(cr, light(kGold, 0.35), 0.95);
    cairo_set_line_width(cr, 0.45 * w);
    cairo_stroke(cr);
    for (const P c : beadCentres(points, beads)) {
        cairo_arc(cr, c.x, c.y, 0.6 * w, 0, 2 * kPi);
        radialSource(cr, c.x - 0.2 * w, c.y - 0.25 * w, 0, c.x, c.y, 0.6 * w,
                     {{0, 0xFFFFFF}, {0.5, kGold}, {1, dark(kGold, 0.5)}});
        cairo_fill(cr);
    }
}

std::vector<BoltLine> boltLines(double x0, double y0, double x1, double y1, double width, std::uint32_t seed,
                                bool branch) {
    const P a{x0, y0}, d{x1 - x0, y1 - y0};
    const double L = len(d);
    // Two equal ends give no direction to jitter across: no bolt at all.
    if (!(L > 0)) return {};
    const P n = (1 / L) * P{-d.y, d.x};
    Rng rng(seed ? seed : 9u);
    BoltLine main{{}, width};
    main.points[0] = a;
    main.points[6] = P{x1, y1};
    for (int i = 1; i <= 5; ++i) {
        const double u = rng.unit();
        // Inner points stay evenly spaced along the bolt and move across it by up to 0.14 L, 14
        // units on a bolt of 100; the end points are exact.
        main.points[i] = a + (i / 6.0) * d + ((0.28 * u - 0.14) * L) * n;
    }
    std::vector<BoltLine> out{main};
    if (!branch) return out;
    const double uk = rng.unit();
    // Gives 2 or 3, and 4 when the draw is exactly 1, which is still an inner point.
    const int k = 2 + static_cast<int>(2 * uk);
    const double us = rng.unit();
    const double side = us < 0.5 ? 1 : -1;
    const P from = main.points[k];
    const P to = from + 0.35 * d + (0.25 * L * side) * n;
    // From the seed as passed: a seed of 0 branches with 7.
    const std::uint32_t branchSeed = seed * 31u + 7u;
    // Passing false for the branch ends the recursion after one level.
    const std::vector<BoltLine> twig = boltLines(from.x, from.y, to.x, to.y, 0.6 * width, branchSeed, false);
    out.insert(out.end(), twig.begin(), twig.end());
    return out;
}

void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned c, double width, std::uint32_t seed,
          bool branch) {
    struct Pass {
        unsigned c;
        double alpha, width;
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Each line gets its halo, colour and white core before the next, so the branch lies over the
    // main stroke. A width of 2 is stroked at 6.8, 3.2 and 1.2.
    for (const BoltLine& b : boltLines(x0, y0, x1, y1, width, seed, branch))
        for (const Pass pass : {Pass{c, 0.22, 3.4}, Pass{c, 0.55, 1.6}, Pass{0xFFFFFF, 1, 0.6}}) {
            cairo_move_to(cr, b.points[0].x, b.points[0].y);
            for (int i = 1; i < 7; ++i) cairo_line_to(cr, b.points[i].x, b.points[i].y);
            src(cr, pass.c, pass.alpha);
            cairo_set_line_width(cr, pass.width * b.width);
            cairo_stroke(cr);
        }
}

// ---- the frame -------------------------------------------------------------------------

void dusk(cairo_t* cr, double E, const std::function<void()>& draw) {
    cairo_save(cr);
    // Other routines of the kit leave round caps and joins behind, so without these resets a
    // picture could depend on what was drawn before it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_new_path(cr);
    // The group collects the creature on a transparent layer whose alpha later serves as the mask.
    // draw must close every save and group it opens, or the pop below would not match this push.
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* creature = cairo_pop_group(cr);
    cairo_set_source(cr, creature);
    cairo_paint(cr);
    // The stops are measured along the diagonal: the centre falls at 0.5, between the two clear
    // stops, and keeps its own colours. The hue changes where alpha is 0, so no seam shows.
    linearSource(cr, -E, -E, E, E,
                 {{0, light(0xF7B58C, 0.4), 0.26}, {0.42, 0xF7B58C, 0}, {0.62, 0x3B2D63, 0}, {1, 0x3B2D63, 0.34}});
    cairo_mask(cr, creature);
    // The popped pattern is owned here and is needed until the mask has been drawn.
    cairo_pattern_destroy(creature);
    cairo_restore(cr);
}

}  // namespace gfx::sky
