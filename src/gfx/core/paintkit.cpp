/*
 * Draws shaded shapes into a cairo context, turning packed colours into gradients, fills and
 * strokes. Colours are split by unpack, changed as doubles and put back by pack, whose clamping
 * lets the arithmetic overshoot. A fill that needs an outline after it keeps the path, and the
 * final stroke uses it up. cairo_clip uses it up too and cairo_restore does not bring it back, so
 * chitin and wing copy their outline first and append it again for the edge. line, fillDisc and
 * glowDot start a new path, so a caller must finish its own path before calling them.
 */
#include "gfx/core/paintkit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gfx/core/sprites_kit.h"

namespace gfx::pk {

namespace {

using spritekit::kPi;

struct Rgb {
    double r, g, b;
};

// The masks drop the top byte. Dividing by 255 and multiplying back in byteOf returns the same
// byte, so an unchanged colour survives the round trip.
Rgb unpack(unsigned c) {
    return {((c >> 16) & 0xFFu) / 255.0, ((c >> 8) & 0xFFu) / 255.0, (c & 0xFFu) / 255.0};
}

// NaN counts as below range, so a bad value never reaches the integer cast.
unsigned byteOf(double v) {
    if (!(v > 0.0)) return 0;
    if (v > 1.0) return 255;
    // Adding a half before the truncating cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and
    // 1.0 gives 255.5, cut to 255.
    return static_cast<unsigned>(v * 255.0 + 0.5);
}

// Each channel clamps on its own, so one that overshoots loses its excess without spilling into
// its neighbour's bits.
unsigned pack(double r, double g, double b) { return (byteOf(r) << 16) | (byteOf(g) << 8) | byteOf(b); }

// Zero or non-finite radii would give cairo a singular matrix, which kills
// the whole context for the rest of the picture; such ellipses are skipped.
bool drawableRadii(double rx, double ry) {
    // Negative radii pass: they only mirror the ellipse, and the matrix stays invertible.
    return std::fabs(rx) > 0.0 && std::fabs(ry) > 0.0 && std::isfinite(rx) && std::isfinite(ry);
}

// Adds the ellipse turned by angle (radians) about its centre; false, and
// nothing added, for radii or an angle cairo cannot take.
bool ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0.0) {
    if (!drawableRadii(rx, ry) || !std::isfinite(angle)) return false;
    // Points pass through the latest transform first, so the unit circle is scaled, then turned,
    // then moved. The path outlives the restore, while the matrix does not, so a later stroke has
    // an even width instead of one stretched by rx and ry. The arc would be joined by a line to
    // any current point, so callers start from an empty path.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * kPi);
    cairo_restore(cr);
    return true;
}

void fillDisc(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0.0, 2.0 * kPi);
    src(cr, c, alpha);
    cairo_fill(cr);
}

// The lace and frost strokes come from a generator seeded by the wing kind,
// so every wing of a kind is the same picture. xorshift never leaves 0.
spritekit::Xor32 laceGenerator(int kind) {
    // The unsigned cast makes negative kinds wrap instead of overflowing. Kind 0 gives 97 and kind
    // 6 gives 283; a kind whose product wraps the sum to 0 gets 7 below.
    const std::uint32_t s = static_cast<std::uint32_t>(kind) * 31u + 97u;
    return {s != 0 ? s : 7u};
}

// Outlines of the wing kinds in the frame root (-28, 0) .. tip (+28, y).
void wingOutline(cairo_t* cr, unsigned kind) {
    switch (kind) {
    case 0:
        cairo_move_to(cr, -28, -1.5);
        cairo_curve_to(cr, -12, -7.5, 18, -8, 28, -2.5);
        cairo_curve_to(cr, 30, 1, 22, 5.5, 8, 6);
        cairo_curve_to(cr, -8, 6.5, -20, 4, -28, 1.5);
        break;
    case 1:
        cairo_move_to(cr, -28, -1);
        cairo_curve_to(cr, -10, -12, 20, -12, 27, -3);
        cairo_curve_to(cr, 30, 4, 14, 10, -2, 8);
        cairo_curve_to(cr, -14, 7, -22, 4, -28, 1);
        break;
    case 2:
        cairo_move_to(cr, -28, -2);
        cairo_curve_to(cr, -14, -22, 18, -26, 28, -12);
        cairo_curve_to(cr, 32, 2, 20, 20, 2, 22);
        cairo_curve_to(cr, -12, 22, -22, 8, -28, 2);
        break;
    case 3:
        cairo_move_to(cr, -28, -1);
        cairo_curve_to(cr, -14, -14, 14, -16, 24, -6);
        cairo_curve_to(cr, 30, 4, 16, 14, 0, 12);
        cairo_curve_to(cr, -14, 10, -22, 5, -28, 1);
        break;
    case 4:
        cairo_move_to(cr, -28, -1);
        cairo_curve_to(cr, -10, -18, 12, -22, 26, -16);
        cairo_curve_to(cr, 30, -10, 22, -2, 28, 6);
        cairo_curve_to(cr, 18, 16, -6, 12, -28, 2);
        break;
    case 5:
        cairo_move_to(cr, -28, 0);
        cairo_curve_to(cr, -10, -16, 14, -14, 29, 0);
        cairo_curve_to(cr, 14, 14, -10, 16, -28, 0);
        break;
    case 6:
        cairo_move_to(cr, -28, -1);
        cairo_line_to(cr, -12, -10);
        cairo_line_to(cr, 8, -12);
        cairo_line_to(cr, 28, -4);
        cairo_line_to(cr, 20, 6);
        cairo_line_to(cr, 2, 9);
        cairo_line_to(cr, -16, 6);
        cairo_line_to(cr, -28, 1);
        break;
    default:  // kind 7 and every unknown kind
        cairo_move_to(cr, -28, -1);
        cairo_curve_to(cr, -12, -14, 10, -18, 24, -10);
        cairo_line_to(cr, 28, -2);
        cairo_line_to(cr, 22, 2);
        cairo_line_to(cr, 26, 7);
        cairo_curve_to(cr, 12, 12, -10, 10, -28, 1);
        break;
    }
    cairo_close_path(cr);
}

// Five long veins fan out from y = -1.6..1.6 at the root to -5.2..5.2 at the tip, then come 16
// cross veins from x = -24 to 24 and 40 short flecks. Strokes may run past the outline because
// wing has clipped to it. The generator comes by reference, so its 16 + 4 * 40 = 176 draws advance
// the caller's sequence.
void laceVeins(cairo_t* cr, unsigned v, spritekit::Xor32& rng) {
    for (int j = -2; j <= 2; ++j) line(cr, -28, 0.8 * j, 28, 2.6 * j, 0.45, v, 0.75);
    for (int i = 0; i < 16; ++i) {
        const double x = -24.0 + 3.2 * i;
        const double u = rng.u();
        line(cr, x, -9, x + 2.4 * u - 1.2, 9, 0.25, v, 0.55);
    }
    for (int i = 0; i < 40; ++i) {
        // Each draw has its own statement because the order in which function arguments are
        // evaluated is not fixed, and another order would change the picture.
        const double u1 = rng.u();
        const double u2 = rng.u();
        const double u3 = rng.u();
        const double u4 = rng.u();
        const double sx = 48.0 * u1 - 24.0;
        const double sy = 14.0 * u2 - 7.0;
        line(cr, sx, sy, sx + 1.5 * u4 + 1.5, sy + 3.0 * u3 - 1.5, 0.2, v, 0.45);
    }
}

void midribVeins(cairo_t* cr, unsigned c) {
    line(cr, -28, 0, 28, 0, 0.8, light(c, 0.4), 0.9);
    const unsigned side = light(c, 0.35);
    for (int i = 0; i < 9; ++i) {
        const double x = -20.0 + 5.0 * i;
        // The far end lies 8 - 0.15 |x| from the midrib: 8 units for the vein at x = 0, but 5 at x
        // = -20 and x = 20, which follows the narrowing wing.
        line(cr, x, 0, x + 6, 0.15 * std::fabs(x) - 8.0, 0.4, side, 0.8);
        line(cr, x, 0, x + 6, 8.0 - 0.15 * std::fabs(x), 0.4, side, 0.8);
    }
}

void radialVeins(cairo_t* cr, unsigned v) {
    static const double kAngles[] = {-0.5, -0.3, -0.1, 0.1, 0.3, 0.5};
    // The fan is flatter than a circle, 60 units along x against 40 along y. The end at angle 0.1
    // lies near x = 31.7, beyond the tip, and the clip in wing cuts it off.
    for (double a : kAngles) line(cr, -28, 0, -28 + 60.0 * std::cos(a), 40.0 * std::sin(a), 0.4, v, 0.6);
    line(cr, -10, -10, 10, 8, 0.3, v, 0.5);
}

// s multiplies x only, so -1 gives the mirror image. The first pair is read unchecked: callers
// must pass at least two values. An odd last value is dropped by the halving.
void polygon(cairo_t* cr, std::initializer_list<double> xy, double s) {
    const std::size_t n = xy.size() / 2;
    const double* p = xy.begin();
    cairo_new_path(cr);
    cairo_move_to(cr, s * p[0], p[1]);
    for (std::size_t i = 1; i < n; ++i) cairo_line_to(cr, s * p[2 * i], p[2 * i + 1]);
    cairo_close_path(cr);
}

}  // namespace

unsigned mix(unsigned a, unsigned b, double t) {
    // Written as a negated test so that NaN also becomes 0 and yields a.
    if (!(t > 0.0)) t = 0.0;
    if (t > 1.0) t = 1.0;
    const Rgb x = unpack(a);
    const Rgb y = unpack(b);
    // Halfway from black to white each channel is 0.5, which packs to 0x808080.
    return pack(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t);
}

unsigned light(unsigned c, double t) { return mix(c, 0xFFFFFF, t); }

unsigned dark(unsigned c, double t) { return mix(c, 0x000000, t); }

// Converts to YIQ, turns the (I, Q) pair and converts back. Greys have I = Q = 0 and so do not
// change. Strong colours can leave 0..1, and the clamping in pack then shifts their brightness:
// 0xFF0000 turned by 180 degrees has red at about -0.40, cut to 0, and comes out as 0x009899.
unsigned hue(unsigned c, double degrees) {
    const Rgb p = unpack(c);
    const double y = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
    const double i = 0.596 * p.r - 0.274 * p.g - 0.322 * p.b;
    const double q = 0.211 * p.r - 0.523 * p.g + 0.312 * p.b;
    const double a = degrees * kPi / 180.0;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    const double i2 = i * ca - q * sa;
    const double q2 = i * sa + q * ca;
    return pack(y + 0.956 * i2 + 0.621 * q2, y - 0.272 * i2 - 0.647 * q2, y - 1.106 * i2 + 1.703 * q2);
}

void src(cairo_t* cr, unsigned c, double alpha) {
    const Rgb p = unpack(c);
    cairo_set_source_rgba(cr, p.r, p.g, p.b, alpha);
}

void stop(cairo_pattern_t* pat, double offset, unsigned c, double alpha) {
    const Rgb p = unpack(c);
    cairo_pattern_add_color_stop_rgba(pat, offset, p.r, p.g, p.b, alpha);
}

namespace {

void sourceWith(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) stop(p, s.at, s.c, s.alpha);
    // cairo_set_source takes its own reference, so the one from creation can be dropped right
    // after; the other order would free the pattern before use. The gradient is fixed in the user
    // space in force here, and later transforms do not move it.
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

}  // namespace

void linearSource(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    sourceWith(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void radialSource(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                  std::initializer_list<Stop> stops) {
    sourceWith(cr, cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

// Light falls from (x0, y0) to (x1, y1), so swapping the x values lights the shape from the other
// side. The stroke is centred on the edge, and half its width covers the fill.
void metal(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double lineWidth) {
    linearSource(cr, x0, y0, x1, y1,
                 {{0.0, light(c, 0.45), 1.0}, {0.35, c, 1.0}, {0.75, dark(c, 0.25), 1.0}, {1.0, dark(c, 0.55), 1.0}});
    cairo_fill_preserve(cr);
    src(cr, dark(c, 0.7), 0.9);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void chitin(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double lineWidth) {
    // The clip below consumes the path, so the outline stroke at the end needs this copy. It is in
    // user units and must be appended under the same matrix; it is freed at the end.
    cairo_path_t* shape = cairo_copy_path(cr);
    linearSource(cr, x0, y0, x1, y1,
                 {{0.0, light(hue(c, 35), 0.35), 1.0},
                  {0.3, c, 1.0},
                  {0.65, dark(hue(c, -30), 0.2), 1.0},
                  {1.0, dark(hue(c, -50), 0.6), 1.0}});
    cairo_fill_preserve(cr);

    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // The shine sits 30% across and 25% down the box, with half the longer side as radius. For the
    // box (-20, -20)-(20, 20) that is (-8, -10) with radius 20. With x0 and x1 swapped it moves to
    // (8, -10), and fabs keeps the radius positive.
    const double sx = x0 + 0.3 * dx;
    const double sy = y0 + 0.25 * dy;
    // A clip can only shrink, so the save and restore are what lift it again before the outline is
    // drawn.
    cairo_save(cr);
    cairo_clip(cr);
    radialSource(cr, sx, sy, 0.0, sx, sy, 0.5 * std::max(std::fabs(dx), std::fabs(dy)),
                 {{0.0, 0xFFFFFF, 0.55}, {0.35, 0xFFFFFF, 0.12}, {1.0, 0xFFFFFF, 0.0}});
    cairo_paint(cr);
    cairo_restore(cr);

    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    src(cr, dark(c, 0.75), 0.9);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
    cairo_path_destroy(shape);
}

// Radii or an angle that ellipsePath refuses leave the path empty and draw nothing.
void segment(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned c, double angle) {
    cairo_new_path(cr);
    if (!ellipsePath(cr, cx, cy, rx, ry, angle)) return;
    chitin(cr, c, cx - rx, cy - ry, cx + rx, cy + ry, 0.7);
}

void glass(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned c) {
    cairo_new_path(cr);
    if (!ellipsePath(cr, cx, cy, rx, ry)) return;
    // The outer circle is a tenth larger than the longer radius, so with positive radii the whole
    // rim lies inside the gradient.
    radialSource(cr, cx - 0.3 * rx, cy - 0.4 * ry, 0.1, cx, cy, 1.1 * std::max(rx, ry),
                 {{0.0, light(c, 0.85), 1.0}, {0.35, c, 1.0}, {1.0, dark(c, 0.75), 1.0}});
    cairo_fill_preserve(cr);
    src(cr, 0x0A0F18, 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The reflection spans -0.7..0.2 of rx and -0.65..-0.05 of ry about the centre, inside the
    // glass, so it needs no clip.
    if (ellipsePath(cr, cx - 0.25 * rx, cy - 0.35 * ry, 0.45 * rx, 0.3 * ry)) {
        src(cr, 0xFFFFFF, 0.55);
        cairo_fill(cr);
    }
}

void glowDot(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0.0, 2.0 * kPi);
    // The last stop has zero alpha at radius r, exactly where the arc ends, so the disc shows no
    // edge.
    radialSource(cr, x, y, 0.0, x, y, r, {{0.0, 0xFFFFFF, alpha}, {0.25, light(c, 0.3), alpha * 0.9}, {1.0, c, 0.0}});
    cairo_fill(cr);
}

void eye(cairo_t* cr, double x, double y, double r, unsigned c) {
    // Drawn first so that the opaque eyeball covers the middle of the glow and only the ring from
    // r to 2r remains.
    glowDot(cr, x, y, 2.0 * r, c, 0.45);

    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0.0, 2.0 * kPi);
    radialSource(cr, x - 0.3 * r, y - 0.35 * r, 0.1 * r, x, y, r,
                 {{0.0, light(c, 0.6), 1.0}, {0.45, c, 1.0}, {1.0, dark(c, 0.8), 1.0}});
    cairo_fill_preserve(cr);

    cairo_save(cr);
    cairo_clip(cr);
    // The pitch has a floor so a tiny eye still shows a few facets instead
    // of a grey smear of sub-pixel rings.
    const double p = std::max(0.32 * r, 0.6);
    const double row = 0.87 * p;
    src(cr, 0x000000, 0.22);
    // Like the pitch, the line width has a floor; it takes over below r = 3.75.
    cairo_set_line_width(cr, std::max(0.04 * r, 0.15));
    for (double fy = y - r; fy <= y + r; fy += row) {
        const bool odd = static_cast<int>((fy - y) / row) % 2 != 0;
        for (double fx = x - r + (odd ? 0.5 * p : 0.0); fx <= x + r; fx += p) {
            // No new path is needed here: the clip and then each stroke leave the path empty, so
            // no line joins the rings. At 0.45 of the pitch, neighbours in a row stay a tenth of
            // it apart, less the line width.
            cairo_arc(cr, fx, fy, 0.45 * p, 0.0, 2.0 * kPi);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);

    // Drawn after the restore, without the clip: its farthest point is about 0.81 r from the
    // centre, still within the eye.
    fillDisc(cr, x - 0.35 * r, y - 0.4 * r, 0.28 * r, 0xFFFFFF, 0.75);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, unsigned c, double alpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    src(cr, c, alpha);
    cairo_stroke(cr);
}

void energyLine(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned c, double width) {
    // The wide faint stroke goes under the bright core and shows 0.8 of width on either side of
    // it.
    line(cr, x0, y0, x1, y1, 2.6 * width, c, 0.35);
    line(cr, x0, y0, x1, y1, width, light(c, 0.55), 0.95);
}

void antenna(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, unsigned c, unsigned tip) {
    const double mx = 0.5 * (x0 + x1) + bend;
    const double my = 0.5 * (y0 + y1);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // Both control points coincide, so the middle of the curve lies only three quarters of bend
    // away from the straight line: a bend of 4 moves it by 3.
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    src(cr, dark(c, 0.3), 1.0);
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    glowDot(cr, x1, y1, 2.2, tip, 0.9);
    fillDisc(cr, x1, y1, 0.8, light(tip, 0.5), 1.0);
}

void gem(cairo_t* cr, double x, double y, double r, unsigned c) {
    glowDot(cr, x, y, 2.2 * r, c, 0.5);

    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + 0.75 * r, y);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - 0.75 * r, y);
    cairo_close_path(cr);
    linearSource(cr, x - r, y - r, x + r, y + r, {{0.0, light(c, 0.8), 1.0}, {0.45, c, 1.0}, {1.0, dark(c, 0.6), 1.0}});
    cairo_fill_preserve(cr);
    src(cr, dark(c, 0.6), 0.9);
    // Below r = 2.5 both this floor and the one for the facet lines take over, so small gems keep
    // visible edges.
    cairo_set_line_width(cr, std::max(0.12 * r, 0.3));
    cairo_stroke(cr);

    const double facet = std::max(0.08 * r, 0.2);
    line(cr, x - 0.75 * r, y, x + 0.75 * r, y, facet, 0xFFFFFF, 0.5);
    line(cr, x, y - r, x, y + r, facet, 0xFFFFFF, 0.3);

    glowDot(cr, x - 0.25 * r, y - 0.35 * r, 0.45 * r, 0xFFFFFF, 0.9);
}

void filigree(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, unsigned c) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double nx = -dy * bend;
    const double ny = dx * bend;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // The control points lie on opposite sides of the chord, which makes the S. From (0, 0) to
    // (10, 0) with bend 0.2 the normal is (0, 2) and the controls are (3, 2) and (7, -2).
    cairo_curve_to(cr, x0 + 0.3 * dx + nx, y0 + 0.3 * dy + ny, x0 + 0.7 * dx - nx, y0 + 0.7 * dy - ny, x1, y1);
    src(cr, dark(c, 0.4), 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke_preserve(cr);
    src(cr, light(c, 0.3), 1.0);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);

    // The curl is an open arc of 288 degrees whose radius is 8% of the chord. The stroke before it
    // emptied the path, so no line runs to it from the curve.
    cairo_arc(cr, x1 + 0.15 * nx, y1 + 0.15 * ny, 0.08 * std::hypot(dx, dy), 0.0, 1.6 * kPi);
    src(cr, light(c, 0.2), 1.0);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
}

void rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int n, unsigned c) {
    if (n < 1) return;
    src(cr, c, 0.7);
    for (int i = 0; i < n; ++i) {
        // A single rivet sits in the middle, which also avoids 0 / 0. Five fall at 0, 0.25, 0.5,
        // 0.75 and 1.
        const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
        cairo_new_path(cr);
        cairo_arc(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 0.55, 0.0, 2.0 * kPi);
        cairo_fill(cr);
    }
}

void mirrored(cairo_t* cr, std::initializer_list<double> xy) {
    const std::size_t n = xy.size() / 2;
    if (n == 0) return;
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 1; i < n; ++i) cairo_line_to(cr, p[2 * i], p[2 * i + 1]);
    // Testing before the decrement lets the unsigned index run from n - 1 down to 0 and stop.
    // Walking back in reverse order keeps the outline from crossing itself at the axis: (0, -10),
    // (6, 0) continues with (-6, 0), (0, -10).
    for (std::size_t i = n; i-- > 0;) cairo_line_to(cr, -p[2 * i], p[2 * i + 1]);
    cairo_close_path(cr);
}

void bothSidesChitin(cairo_t* cr, std::initializer_list<double> xy, unsigned c) {
    // polygon reads the first pair without a check, so shorter lists must stop here.
    if (xy.size() < 2) return;
    for (double s : {1.0, -1.0}) {
        polygon(cr, xy, s);
        // The gradient box flips with s, so the shading is mirrored along with the shape. It is a
        // fixed 40 units wide and high, whatever the polygon's size.
        chitin(cr, c, -20.0 * s, -20.0, 20.0 * s, 20.0, 0.9);
    }
}

void bothSidesMetal(cairo_t* cr, std::initializer_list<double> xy, unsigned c) {
    if (xy.size() < 2) return;
    for (double s : {1.0, -1.0}) {
        polygon(cr, xy, s);
        metal(cr, c, -20.0 * s, -20.0, 20.0 * s, 20.0, 1.1);
    }
}

void wing(cairo_t* cr, int kind, unsigned c) {
    // Negative kinds wrap to huge values and so take the plain default look.
    const unsigned k = static_cast<unsigned>(kind);
    // These defaults serve kinds 0, 3, 4 and the unknown ones; kind 7 changes only the opacity.
    unsigned base = light(c, 0.55);
    double opacity = 0.32;
    switch (k) {
    case 1: base = light(c, 0.22); opacity = 0.46; break;
    case 2: base = c; opacity = 0.85; break;
    case 5: base = c; opacity = 0.75; break;
    case 6: base = light(c, 0.22); opacity = 0.52; break;
    case 7: opacity = 0.55; break;
    default: break;
    }

    cairo_new_path(cr);
    wingOutline(cr, k);
    // The outline is needed three times, for the fill, the clip and the edge, and each use
    // consumes the path.
    cairo_path_t* outline = cairo_copy_path(cr);

    linearSource(cr, -28, -10, 28, 10,
                 {{0.0, hue(base, -40), opacity}, {0.5, base, 0.85 * opacity}, {1.0, hue(base, 60), opacity}});
    cairo_fill(cr);

    cairo_save(cr);
    // From here to the restore everything is cut to the wing, so veins, sheen and markings need
    // not respect the outline.
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    // A diagonal sheen: both end stops are transparent and extend outward, so painting the whole
    // clip changes only the band between them.
    linearSource(cr, -10, -14, 6, 8,
                 {{0.0, 0xFFFFFF, 0.0}, {0.45, 0xFFFFFF, 0.35}, {0.55, 0xFFFFFF, 0.35}, {1.0, 0xFFFFFF, 0.0}});
    cairo_paint(cr);

    spritekit::Xor32 rng = laceGenerator(kind);
    const unsigned vein = k == 7 ? 0xFFB040u : dark(c, 0.35);
    if (k == 0 || k == 4 || k == 6) {
        laceVeins(cr, vein, rng);
    } else if (k == 5) {
        midribVeins(cr, c);
    } else {
        radialVeins(cr, vein);
    }

    if (k == 0) {
        cairo_new_path(cr);
        if (ellipsePath(cr, 21, -4.5, 2.6, 1)) {
            src(cr, dark(c, 0.5), 0.9);
            cairo_fill(cr);
        }
    } else if (k == 2) {
        // Three discs, each 3.2 smaller in radius than the last, must go from large to small to
        // leave two rings and a pupil.
        fillDisc(cr, 8, -2, 9.6, dark(c, 0.6), 0.95);
        fillDisc(cr, 8, -2, 6.4, light(hue(c, 90), 0.4), 0.95);
        fillDisc(cr, 8, -2, 3.2, 0x101010, 0.95);
        glowDot(cr, 7, -3, 1.6, 0xFFFFFF, 0.9);
    } else if (k == 6) {
        for (int i = 0; i < 6; ++i) {
            // Continues the sequence where laceVeins stopped, so changing the number of draws
            // there moves these strokes too.
            const double u1 = rng.u();
            const double u2 = rng.u();
            const double fx = 40.0 * u1 - 20.0;
            const double fy = 12.0 * u2 - 6.0;
            line(cr, fx, fy, fx + 6, fy - 4, 0.6, 0xFFFFFF, 0.6);
        }
    } else if (k == 7) {
        cairo_pattern_t* glow = cairo_pattern_create_linear(-28, 0, 28, 0);
        cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.3, 0.05, 0.0);
        cairo_pattern_add_color_stop_rgba(glow, 1.0, 1.0, 0.55, 0.1, 0.6);
        cairo_set_source(cr, glow);
        cairo_pattern_destroy(glow);
        // Paints the whole clip: the glow is transparent at the root and reaches an alpha of 0.6
        // at the tip.
        cairo_paint(cr);
    }
    cairo_restore(cr);

    // The edge is stroked after the clip is gone; inside it the outer half of the line would be
    // cut away.
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    if (k == 4) {
        src(cr, light(c, 0.6), 0.85);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke_preserve(cr);
        src(cr, c, 0.35);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    } else {
        src(cr, dark(c, 0.3), 0.85);
        cairo_set_line_width(cr, 0.6);
        if (k == 7) {
            // Keeps the path so that the shared stroke below can lay the wide amber glow over the
            // thin dark edge; other kinds reach that stroke with the thin line.
            cairo_stroke_preserve(cr);
            src(cr, 0xFFA040, 0.35);
            cairo_set_line_width(cr, 2.4);
        }
        cairo_stroke(cr);
    }
    cairo_path_destroy(outline);
}

}  // namespace gfx::pk
