// The neon kit of the City of Lights beasts: glowing strokes, feathers,
// scale rims, fins, fur, tubes, shaded bodies and eyes on gfx::pk.
#include "art/beasts/beasts_w2_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::neon {

namespace {

double length(V a) { return std::hypot(a.x, a.y); }

}  // namespace

// The unit circle is built under the scaled matrix and the matrix is restored before returning,
// which leaves the path in place. A later stroke therefore keeps an even line width instead of one
// stretched by rx and ry. Both radii must be non-zero, since cairo rejects a zero scale and puts
// the context in an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Each call advances the state x, so the number and order of draws decide the result for a given
// seed. Adding a draw in the middle of a drawing routine changes everything drawn after it.
double Rng::draw() {
    countKitDraw();
    pm::xorshift32(x);
    return pm::unitOf<16>(x);
}

V cubicAt(V p0, V p1, V p2, V p3, double t) {
    const double u = 1 - t;
    return (u * u * u) * p0 + (3 * u * u * t) * p1 + (3 * u * t * t) * p2 + (t * t * t) * p3;
}

V cubicTangent(V p0, V p1, V p2, V p3, double t) {
    const double u = 1 - t;
    const V d = (3 * u * u) * (p1 - p0) + (6 * u * t) * (p2 - p1) + (3 * t * t) * (p3 - p2);
    const double l = length(d);
    // The derivative vanishes where control points coincide, for example at t = 0 when p1 equals
    // p0. The fixed direction {0, 1} then avoids a division by zero and keeps the result a unit
    // vector.
    return l < 1e-9 ? V{0, 1} : (1 / l) * d;
}

// Strokes the current path three times, from wide and faint to narrow and bright, so the layers
// add up to a glow. With w = 2 the widths are 9, 4.4 and 2. The order matters because the pale
// core must land on top. The round cap and join stay set on the context afterwards.
void neon(cairo_t* cr, unsigned c, double w) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pk::src(cr, c, 0.16);
    cairo_set_line_width(cr, 4.5 * w);
    cairo_stroke_preserve(cr);
    pk::src(cr, c, 0.35);
    cairo_set_line_width(cr, 2.2 * w);
    cairo_stroke_preserve(cr);
    stroke(cr, light(c, 0.55), 0.95, w);
}

void flankLines(cairo_t* cr, double y0, double y1, double x0, double x1) {
    const double c1y = y0 + 0.33 * (y1 - y0), c2y = y0 + 0.66 * (y1 - y0);
    // Multiplying each x by s mirrors the pair of lines about x = 0, so the caller must have its
    // origin on the body's axis.
    for (double s : {1.0, -1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * x0, y0);
        cairo_curve_to(cr, s * (x0 + 3), c1y, s * (x1 + 3), c2y, s * x1, y1);
        neon(cr, kCyan, 0.9);
        cairo_new_path(cr);
        // The magenta line runs outside the cyan one and is 4 units shorter at each end: for y0 =
        // 0 and y1 = 100 it spans 4 to 96.
        cairo_move_to(cr, s * (x0 + 9), y0 + 4);
        cairo_curve_to(cr, s * (x0 + 12), c1y, s * (x1 + 12), c2y, s * (x1 + 8), y1 - 4);
        neon(cr, kMagenta, 0.6);
    }
}

void feather(cairo_t* cr, double x, double y, double angle, const Feather& look) {
    const double L = look.length, W = look.halfWidth, f = look.tipFraction, a = look.accentAlpha, k = look.narrowing;
    const unsigned base = look.base, tip = look.tip, accent = look.accent;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Narrowing affects only the tip end of the vane. With k = 0 the tip keeps its full width, and
    // with k = 1 w is 0 and both edges meet in a point.
    const double w = (1 - k) * W;
    // The outline is kept as a lambda because the second fill consumes the path and the barbs
    // build their own, so it has to be rebuilt for the final edge stroke.
    auto vane = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 0.15 * L, -1.1 * W, 0.7 * L, -1.05 * W, 0.95 * L, -0.6 * w);
        cairo_curve_to(cr, 1.02 * L, -0.2 * w, 1.02 * L, 0.2 * w, 0.95 * L, 0.6 * w);
        cairo_curve_to(cr, 0.7 * L, W, 0.15 * L, 0.95 * W, 0, 0);
        cairo_close_path(cr);
    };
    vane();
    // The colour changes over a short band of 0.08: with f = 0.3 the base colour holds until 0.62
    // and the tip colour starts at 0.7. The clamps keep the stops from going negative when f is
    // close to 1.
    linearSource(cr, 0, 0, L, 0,
                 {{0, light(base, 0.08), 1},
                  {std::max(1 - f - 0.08, 0.0), base, 1},
                  {std::max(1 - f, 0.0), tip, 1},
                  {1, tip, 1}});
    cairo_fill_preserve(cr);
    // A second gradient runs across the width over the same preserved path, lightening the -y edge
    // and darkening the +y edge, which gives the flat colour some roundness.
    linearSource(cr, 0, -W, 0, W, {{0, 0xffffff, 0.22}, {0.45, 0xffffff, 0}, {1, 0x000000, 0.3}});
    cairo_fill(cr);
    if (L > 14) {
        const int n = std::max(3, static_cast<int>(L / 3.2));
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            for (int i = 1; i < n; ++i) {
                // The sine makes barbs longest near the middle and shorter towards both ends,
                // following the vane. Halfway along (i / n = 0.5) s is about 0.997 and bx is 0.52
                // L.
                const double s = std::sin((0.85 * i / n + 0.1) * kPi), bx = (0.8 * i / n + 0.12) * L;
                cairo_move_to(cr, bx, 0.3 * side);
                cairo_line_to(cr, bx + 0.07 * L, 0.85 * W * s * side);
            }
            if (side < 0)
                stroke(cr, light(base, 0.35), 0.35, 0.35);
            else
                stroke(cr, dark(base, 0.5), 0.4, 0.35);
        }
    }
    pk::line(cr, 0.03 * L, 0, 0.9 * L, 0, std::max(0.12 * W, 0.45), light(base, 0.5), 0.6);
    vane();
    stroke(cr, dark(base, 0.8), 0.9, 0.55);
    if (a > 0) {
        cairo_new_path(cr);
        // The accent follows only the +y edge, from just past the middle to the tip: a wide faint
        // stroke first, then a thin bright one over it.
        cairo_move_to(cr, 0.55 * L, 0.97 * W);
        cairo_curve_to(cr, 0.75 * L, 0.95 * W, 0.95 * L, 0.6 * w, 0.98 * L, 0);
        pk::src(cr, accent, 0.35 * a);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        stroke(cr, light(accent, 0.5), a, 0.5);
    }
    cairo_restore(cr);
}

void dorsalCrest(cairo_t* cr, double y0, double y1, int count, double size0, double size1) {
    for (int i = 0; i < count; ++i) {
        // Spikes are spread over count - 1 gaps, so the first sits at y0 and the last at y1. A
        // count of 5 gives t = 0, 0.25, 0.5, 0.75 and 1, and size is interpolated with the same t.
        const double t = static_cast<double>(i) / (count - 1);
        const double y = y0 + (y1 - y0) * t, h = size0 + (size1 - size0) * t, b = 0.32 * h;
        cairo_new_path(cr);
        cairo_move_to(cr, -b, y);
        cairo_curve_to(cr, -0.6 * b, y + 0.5 * h, -0.2 * b, y + 0.8 * h, 0, y + h);
        cairo_curve_to(cr, 0.2 * b, y + 0.8 * h, 0.6 * b, y + 0.5 * h, b, y);
        cairo_close_path(cr);
        pk::chitin(cr, 0x9a5cff, -b, y, b, y + h, 0.7);
        pk::line(cr, 0, y + 1, 0, y + 0.85 * h, 0.6, light(kCyan, 0.4), 0.8);
        pk::glowDot(cr, 0, y + 0.3 * h, 0.22 * h, kCyan, 0.8);
    }
}

// Shades whatever path is current on entry. The centre and radii only place the gradients and set
// the rim's thickness, so they should match that path's extent.
void body(cairo_t* cr, unsigned c, double cx, double cy, double rx, double ry, unsigned rim, const Detail& detail,
          double lineWidth, double rimAlpha) {
    const double m = std::max(rx, ry);
    // The clip consumes the path and detail may build others, so a copy is kept for the rim and
    // the outline.
    cairo_path_t* shape = cairo_copy_path(cr);
    radialSource(cr, cx - 0.35 * rx, cy - 0.45 * ry, 0, cx, cy, 1.25 * m,
                 {{0, light(c, 0.32), 1}, {0.45, c, 1}, {1, dark(c, 0.62), 1}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Detail paints inside the clip, over the base shading and under the rim. It must leave the
    // transform as it found it, because the copied path is replayed in user coordinates just
    // after.
    if (detail) detail();
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    linearSource(cr, cx - rx, cy - ry, cx + rx, cy + ry, {{0, rim, 0}, {0.55, rim, 0}, {1, rim, rimAlpha}});
    // The stroke is centred on the outline and the clip cuts off its outer half, so about 0.055 m
    // of rim light shows. The gradient keeps it to the lower right.
    cairo_set_line_width(cr, 0.11 * m);
    cairo_stroke(cr);
    // The clip has to go before the outline is stroked, or the outline would lose its outer half
    // too.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, dark(c, 0.82), 0.95, lineWidth);
}

void plain(cairo_t* cr, unsigned c, double cx, double cy, double rx, double ry, unsigned rim, double lineWidth) {
    body(cr, c, cx, cy, rx, ry, rim, {}, lineWidth, 0.65);
}

// Lays rows of arcs 0.62 s apart with odd rows shifted by half a scale. With s = 10 the rows start
// at y0, y0 + 6.2 and y0 + 12.4, the second one 5 further right. Both loops advance by s, so it
// must be above zero.
void scales(cairo_t* cr, double x0, double y0, double x1, double y1, double s, unsigned c, double alpha) {
    cairo_new_path(cr);
    for (int k = 0;; ++k) {
        const double y = y0 + 0.62 * s * k;
        if (y > y1) break;
        for (double x = x0 + (k % 2 ? s / 2 : 0); x <= x1; x += s) {
            // Without a new sub-path, cairo_arc would draw a straight line from the end of the
            // previous arc to this one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 0.55 * s, 0.15, kPi - 0.15);
        }
    }
    cairo_path_t* rims = cairo_copy_path(cr);
    stroke(cr, dark(c, 0.6), alpha, 0.14 * s);
    // The highlight: the same rims a little up and left.
    cairo_save(cr);
    cairo_translate(cr, -0.06 * s, -0.12 * s);
    cairo_append_path(cr, rims);
    cairo_restore(cr);
    cairo_path_destroy(rims);
    stroke(cr, light(c, 0.45), 0.45 * alpha, 0.07 * s);
}

void neonFin(cairo_t* cr, V centre, double angle0, double angle1, double R, int rays, unsigned c) {
    std::vector<V> tips;
    cairo_new_path(cr);
    cairo_move_to(cr, centre.x, centre.y);
    for (int i = 0; i <= rays; ++i) {
        const double th = angle0 + (angle1 - angle0) * i / rays;
        // Rays are 0.75 R long at the two edges and reach R in the middle. With 4 rays the factors
        // are 0.75, 0.93, 1, 0.93 and 0.75, one more tip than the ray count.
        const double r = R * (0.75 + 0.25 * std::sin(kPi * i / rays));
        const V p = centre + r * V{std::cos(th), std::sin(th)};
        tips.push_back(p);
        if (i == 0) {
            cairo_line_to(cr, p.x, p.y);
            continue;
        }
        const double phi = angle0 + (angle1 - angle0) * (i - 0.5) / rays;
        // Both control points sit at the half angle and at only 0.75 r, which pulls the edge
        // inwards between neighbouring tips and gives the web its scallops.
        const V q = centre + (0.75 * r) * V{std::cos(phi), std::sin(phi)};
        cairo_curve_to(cr, q.x, q.y, q.x, q.y, p.x, p.y);
    }
    cairo_close_path(cr);
    radialSource(cr, centre.x, centre.y, 0, centre.x, centre.y, R,
                 {{0, dark(c, 0.3), 0.85}, {0.7, c, 0.45}, {1, light(c, 0.4), 0.7}});
    cairo_fill(cr);
    for (V p : tips) {
        cairo_move_to(cr, centre.x, centre.y);
        cairo_line_to(cr, p.x, p.y);
        neon(cr, c, 0.55);
    }
}

// Appends a closed shape symmetric about x = 0, given one half as a start point followed by six
// numbers per curve; n counts the doubles, so 14 means two curves. The last point should have x =
// 0, because the mirrored half continues from it.
void sym(cairo_t* cr, const double* v, int n) {
    if (n < 2) return;
    cairo_move_to(cr, v[0], v[1]);
    const int k = n < 8 ? 0 : (n - 2) / 6;
    for (int j = 0; j < k; ++j) {
        const double* s = v + 2 + 6 * j;
        cairo_curve_to(cr, s[0], s[1], s[2], s[3], s[4], s[5]);
    }
    // The mirrored half walks the curves backwards, so each swaps its two control points, negates
    // x and ends where the original began.
    for (int j = k; j >= 1; --j) {
        const double* s = v + 2 + 6 * (j - 1);
        const double* from = j == 1 ? v : s - 2;  // where segment j began
        cairo_curve_to(cr, -s[2], s[3], -s[0], s[1], -from[0], from[1]);
    }
    cairo_close_path(cr);
}

void fur(cairo_t* cr, Rng& rng, const FurOval& f, unsigned c, double width) {
    const double cx = f.centre.x, cy = f.centre.y, rx = f.rx, ry = f.ry, rootX = f.root.x, rootY = f.root.y;
    const double len = f.length;
    const int count = f.count;
    struct Strand {
        V p, c1, c2, end;
        int layer;
    };
    std::vector<Strand> strands;
    // The clamp stops a negative count from turning into a huge unsigned size.
    strands.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const double theta = 2 * kPi * rng.draw();
        // The square root spreads roots evenly over the oval's area: a draw of 0.25 gives rho =
        // 0.5, and a quarter of the area lies inside that radius. Without it strands would crowd
        // the centre.
        const double rho = std::sqrt(rng.draw());
        const V p{cx + rx * rho * std::cos(theta), cy + ry * rho * std::sin(theta)};
        const V away = p - V{rootX, rootY};
        const double l = length(away);
        const V d = l < 0.001 ? V{0, 1} : (1 / l) * away;
        const double phi = 0.6 * rng.draw() - 0.3;
        const V turned{d.x * std::cos(phi) - d.y * std::sin(phi), d.x * std::sin(phi) + d.y * std::cos(phi)};
        const V v = ((0.6 + 0.65 * rng.draw()) * len) * turned;
        const double bend = 0.5 * rng.draw() - 0.25;
        // Strands towards the upper left are lighter more often.
        const bool lit = rng.draw() > 0.5 + 0.4 * (0.75 * (p.y - cy) / ry + 0.55 * (p.x - cx) / rx);
        const bool thick = rng.draw() > 0.5;
        // The offset is perpendicular to the strand and added to both control points but not the
        // end, so the strand bows sideways without moving its tip.
        const V side = bend * V{-v.y, v.x};
        // Bit 0 of the layer means light and bit 1 means thick, giving 0 thin dark, 1 thin light,
        // 2 thick dark and 3 thick light.
        strands.push_back({p, p + 0.4 * v + side, p + 0.75 * v + side, p + v, (lit ? 1 : 0) + (thick ? 2 : 0)});
    }
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // All strands of a layer go into one path and one stroke, so overlaps within a layer do not
    // build up opacity, and thick light strands end up on top.
    for (int layer = 0; layer < 4; ++layer) {
        for (const Strand& s : strands) {
            if (s.layer != layer) continue;
            cairo_move_to(cr, s.p.x, s.p.y);
            cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.end.x, s.end.y);
        }
        const bool lit = layer % 2 == 1;
        stroke(cr, lit ? light(c, 0.42) : dark(c, 0.5), lit ? 0.5 : 0.55, (layer < 2 ? 0.8 : 1.15) * width);
    }
}

// Appends an outline of the cubic: down one side, round a cap at p3, and back along the stored
// other side. w0 and w1 are half widths, so 6 and 2 give a half width of 4 midway. The start is
// closed flat, and samples must be at least 1.
void tube(cairo_t* cr, V p0, V p1, V p2, V p3, double w0, double w1, int samples) {
    std::vector<V> right;
    right.reserve(static_cast<std::size_t>(samples) + 1);
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        const V s = cubicAt(p0, p1, p2, p3, t), u = cubicTangent(p0, p1, p2, p3, t);
        const double h = w0 + (w1 - w0) * t;
        const V a = s + h * V{-u.y, u.x};
        right.push_back(s + h * V{u.y, -u.x});
        if (i == 0)
            cairo_move_to(cr, a.x, a.y);
        else
            cairo_line_to(cr, a.x, a.y);
    }
    const V end = 3 * (p3 - p2);
    const double l = length(end);
    const V e = l < 1e-9 ? V{0, 1} : (1 / l) * end;
    const V s = cubicAt(p0, p1, p2, p3, 1), u = cubicTangent(p0, p1, p2, p3, 1);
    const V an = s + w1 * V{-u.y, u.x}, bn = right.back();
    // Handles of 1.3 w1 along the end direction make the cap nearly a half circle, reaching about
    // 0.975 w1 beyond p3.
    const V c1 = an + (1.3 * w1) * e, c2 = bn + (1.3 * w1) * e;
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, bn.x, bn.y);
    // Starts at samples - 1 because the cap already ended on the last right-hand point.
    for (int i = samples - 1; i >= 0; --i) cairo_line_to(cr, right[static_cast<std::size_t>(i)].x, right[static_cast<std::size_t>(i)].y);
    cairo_close_path(cr);
}

void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye) {
    const double rx = eye.rx;
    const double ry = eye.ry;
    const unsigned c = eye.colour;
    const bool slit = eye.slit;
    const double angle = eye.angle;
    pk::glowDot(cr, x, y, 2.6 * std::max(rx, ry), c, 0.55);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The dark ellipse is 18% larger than the iris painted over it, which leaves a dark ring
    // around the eye.
    ellipse(cr, 0, 0, 1.18 * rx, 1.18 * ry);
    fill(cr, 0x0a0812, 1);
    ellipse(cr, 0, 0, rx, ry);
    radialSource(cr, -0.2 * rx, -0.3 * ry, 0, 0, 0, std::max(rx, ry),
                 {{0, light(c, 0.75), 1}, {0.5, c, 1}, {1, dark(c, 0.6), 1}});
    cairo_fill(cr);
    if (slit)
        ellipse(cr, 0, 0, 0.2 * rx, 0.85 * ry);
    else
        ellipse(cr, 0, 0, 0.45 * rx, 0.45 * ry);
    fill(cr, 0x08040c, 1);
    // The highlight comes last so that it lies over iris and pupil. It is drawn in the rotated
    // frame, so it turns with the eye.
    ellipse(cr, -0.35 * rx, -0.4 * ry, 0.28 * rx, 0.22 * ry);
    fill(cr, 0xffffff, 0.9);
    cairo_restore(cr);
}

}  // namespace gfx::neon
