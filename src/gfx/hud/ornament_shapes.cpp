// The ornament shapes of the interface: gold, jewels, sparkles, vines,
// leaves, cartouches, padlocks and ribbons. Pure drawing in the caller's
// units: no state, no caches, no randomness.
#include <cairo.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "gfx/core/paintkit.h"
#include "gfx/hud/ornament.h"

namespace gfx::orn {

namespace {

using std::numbers::pi;

// Strokes the current path in gold and consumes it, so a caller that wants the outline again must
// rebuild it. The gradient's axis is given apart from the path, which lets a flat line still take
// its shine at a slant.
void strokeGold(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    gold(cr, x0, y0, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

// Paints the current path with a gradient that varies in y alone; above y0 and below y1 the end
// colours carry on. With keep set the path survives the fill, so the same outline can be stroked
// next. The pattern can be destroyed at once because the context holds its own reference.
void fillVertical(cairo_t* cr, double y0, double y1, std::initializer_list<Stop> stops, double alpha, bool keep) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const Stop& st : stops) pk::stop(p, st.offset, st.colour, alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    if (keep) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
}

// Sets the source and nothing else: the current path is untouched and the caller fills or strokes
// it. The stops go light, dark, light, dark, so the axis should span the shape for both shines to
// show; past its ends the outer colours continue.
void gold(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    pk::stop(p, 0.0, 0xFFF2BC, 1);
    pk::stop(p, 0.28, 0xE9B54E, 1);
    pk::stop(p, 0.55, 0x9C6418, 1);
    pk::stop(p, 0.78, 0xF0CC6A, 1);
    pk::stop(p, 1.0, 0x6A3E10, 1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void jewel(cairo_t* cr, double x, double y, double r, unsigned colour) {
    cairo_new_path(cr);
    // The gold disc is wider than the stone, leaving a ring 0.38 r wide once the stone is painted
    // over it. With its rim it reaches 1.45 r from the centre: 5.22 for r = 3.6.
    cairo_arc(cr, x, y, 1.38 * r, 0, 2 * pi);
    gold(cr, x - r, y - r, x + r, y + r);
    cairo_fill_preserve(cr);
    pk::src(cr, 0x2A1404, 0.85);
    cairo_set_line_width(cr, 0.14 * r);
    cairo_stroke(cr);

    // The stroke before has emptied the path, so this arc starts a fresh one. With a current point
    // left over, cairo would draw a line to the arc's start.
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - 0.35 * r, y - 0.4 * r, 0.05 * r, x, y, r);
    pk::stop(p, 0.0, pk::light(colour, 0.75), 1);
    pk::stop(p, 0.4, colour, 1);
    pk::stop(p, 1.0, pk::dark(colour, 0.7), 1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    pk::src(cr, pk::dark(colour, 0.8), 0.9);
    cairo_set_line_width(cr, 0.12 * r);
    cairo_stroke(cr);

    // The reflection sits on the lower side, opposite the highlight.
    cairo_arc(cr, x + 0.2 * r, y + 0.25 * r, 0.55 * r, 0.1 * pi, 0.9 * pi);
    // Angles grow clockwise on screen as y points down, so the arc from 0.1 pi to 0.9 pi runs
    // through the bottom. It stays open and is only stroked, which gives a thin crescent.
    pk::src(cr, pk::light(colour, 0.5), 0.5);
    cairo_set_line_width(cr, 0.16 * r);
    cairo_stroke(cr);

    cairo_arc(cr, x - 0.38 * r, y - 0.42 * r, 0.26 * r, 0, 2 * pi);
    pk::src(cr, 0xFFFFFF, 0.9);
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
    // Both control points of a side sit just off the centre, towards that
    // side's quadrant: the points come out long and the waist thin.
    const double k = 0.12 * r;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    // For r = 10 both control points are at (1.2, -1.2) from the centre, and the middle of the
    // side comes to 0.75 * 1.2 + 0.125 * 10 = 2.15 along each axis, against tips 10 away.
    cairo_curve_to(cr, x + k, y - k, x + k, y - k, x + r, y);
    cairo_curve_to(cr, x + k, y + k, x + k, y + k, x, y + r);
    cairo_curve_to(cr, x - k, y + k, x - k, y + k, x - r, y);
    cairo_curve_to(cr, x - k, y - k, x - k, y - k, x, y - r);
    cairo_close_path(cr);
    pk::src(cr, 0xFFFFFF, alpha);
    cairo_fill(cr);
}

namespace {

// The vine's stem and curl as one open path; its darkest stroke is the
// widest, 1.9 times the vine's width.
constexpr double kVineShadow = 1.9;

// The bend is a fraction of the chord's length, pushed out square to the chord: to one side at 30%
// of the way, to the other at 70%, which makes an S. From (0, 0) to (100, 0) with bend 0.2 the
// control points are (30, 20) and (70, -20), and the curl has radius 14 about (100, 14).
void vinePath(cairo_t* cr, double x0, double y0, double x1, double y1, double bend) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    const double a = std::atan2(dy, dx);
    const double c = 0.14 * len;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + 0.3 * dx - dy * bend, y0 + 0.3 * dy + dx * bend, x0 + 0.7 * dx + dy * bend,
                   y0 + 0.7 * dy - dx * bend, x1, y1);
    // The curl lies on the side the stem is heading for when it arrives. Its arc starts at the
    // stem's end, so the path stays in one piece, and covers 1.6 pi, short of a full ring. A bend
    // of zero gives a straight stem with the curl of a positive one.
    if (bend >= 0) {
        const double cx = x1 + c * std::cos(a + pi / 2), cy = y1 + c * std::sin(a + pi / 2);
        cairo_arc(cr, cx, cy, c, a - pi / 2, a - pi / 2 + 1.6 * pi);
    } else {
        const double cx = x1 + c * std::cos(a - pi / 2), cy = y1 + c * std::sin(a - pi / 2);
        // Mirrored about the chord, so the arc has to run towards falling angles; cairo_arc would
        // take the other way round from the same start.
        cairo_arc_negative(cr, cx, cy, c, a + pi / 2, a + pi / 2 - 1.6 * pi);
    }
}

}  // namespace

// One path is stroked three times, widest first, so each narrower stroke leaves the edges of the
// one below showing. The first two must preserve the path. The round cap and the last line width
// stay set on cr, as nothing is saved here.
void vine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    vinePath(cr, x0, y0, x1, y1, bend);
    pk::src(cr, 0x1A0A02, 0.75);
    cairo_set_line_width(cr, kVineShadow * width);
    cairo_stroke_preserve(cr);
    gold(cr, x0, y0 - 0.3 * len, x1, y1 + 0.3 * len);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    pk::src(cr, 0xFFF4CC, 0.55);
    cairo_set_line_width(cr, 0.32 * width);
    cairo_stroke(cr);
}

// Measures the widest stroke vine makes, with the same path, cap and width factor. A change to any
// of these in vine must be made here too, or the box no longer holds the drawing.
gfx::Rect vineBox(double x0, double y0, double x1, double y1, double bend, double width) {
    // Stroke extents are taken in user units, so any surface will do.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, kVineShadow * width);
    vinePath(cr, x0, y0, x1, y1, bend);
    double l = 0, t = 0, r = 0, b = 0;
    cairo_stroke_extents(cr, &l, &t, &r, &b);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {l, t, r - l, b - t};
}

// The root is at (x, y) and the tip lies length away along angle. The gold is set after the
// rotation, so its shine turns with the leaf. The rim and the vein keep fixed widths whatever the
// length.
void leaf(cairo_t* cr, double x, double y, double length, double angle) {
    const double L = length;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.35 * L, -0.32 * L, 0.75 * L, -0.25 * L, L, 0);
    cairo_curve_to(cr, 0.75 * L, 0.25 * L, 0.35 * L, 0.32 * L, 0, 0);
    cairo_close_path(cr);
    gold(cr, 0, -0.3 * L, L, 0.3 * L);
    cairo_fill_preserve(cr);
    pk::src(cr, 0x2A1404, 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    pk::line(cr, 0.1 * L, 0, 0.85 * L, 0, 0.4, 0xFFF0C0, 0.6);
    cairo_restore(cr);
}

// A rectangle whose corners are bitten out by quarter circles centred on the corners themselves.
// It only builds the path, replacing any earlier one. Both w and h need to be at least 2 r, or the
// bites overlap.
void cartouchePath(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + r, y);
    cairo_line_to(cr, x + w - r, y);
    // At the origin with w = 100 and r = 7 the top edge ends at (93, 0), and this arc about (100,
    // 0) goes from there to (100, 7). The negative direction takes it through the inside of the
    // box; the positive one would go round the outside.
    cairo_arc_negative(cr, x + w, y, r, pi, pi / 2);
    cairo_line_to(cr, x + w, y + h - r);
    cairo_arc_negative(cr, x + w, y + h, r, 3 * pi / 2, pi);
    cairo_line_to(cr, x + r, y + h);
    cairo_arc_negative(cr, x, y + h, r, 2 * pi, 3 * pi / 2);
    cairo_line_to(cr, x, y + r);
    cairo_arc_negative(cr, x, y, r, pi / 2, 0);
    cairo_close_path(cr);
}

// Insets and radii are fixed, not scaled with the box. The inner line is the tightest: it loses
// 6.4 and needs 10 for its two corners, so w and h should be at least 16.4.
void cartouche(cairo_t* cr, double x, double y, double w, double h, unsigned top, unsigned bottom,
               unsigned jewelColour) {
    cartouchePath(cr, x + 1.5, y + 2.5, w, h, 7);
    pk::src(cr, 0x000000, 0.45);
    cairo_fill(cr);

    cartouchePath(cr, x, y, w, h, 7);
    fillVertical(cr, y, y + h, {{0.0, top}, {0.25, pk::mix(top, bottom, 0.6)}, {1.0, bottom}}, 1, true);
    strokeGold(cr, x, y, x + 0.4 * w, y + 1.4 * h, 2.4);

    cartouchePath(cr, x + 3.2, y + 3.2, w - 6.4, h - 6.4, 5);
    pk::src(cr, 0xE0A83C, 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);

    // The inset of 1.2 is half the gold border's width, so the shade starts at the border's inner
    // edge and leaves the gold bright. The save matters because a clip can only shrink until it is
    // restored.
    cairo_save(cr);
    cartouchePath(cr, x + 1.2, y + 1.2, w - 2.4, h - 2.4, 6);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 8);
    pk::stop(p, 0.0, 0x000000, 0.55);
    pk::stop(p, 1.0, 0x000000, 0.0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    // This covers the whole clip, but below y + 8 the gradient continues with its last stop, which
    // is fully transparent.
    cairo_paint(cr);
    cairo_restore(cr);

    // Zero means no jewels. Otherwise they are centred on the side edges and stick out about 5.2
    // beyond the box.
    if (jewelColour != 0) {
        jewel(cr, x, y + h / 2, 3.6, jewelColour);
        jewel(cr, x + w, y + h / 2, 3.6, jewelColour);
    }
}

// Drawn in units of size / 20 with (x, y) near the middle: the shape reaches from about -9.5 to 11
// vertically. A size of zero would make the matrix singular and leave cr in an error state.
void padlock(cairo_t* cr, double x, double y, double size, double alpha) {
    const double s = size / 20;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // One group, so the overlapping strokes of a faded padlock do not
    // darken each other.
    cairo_push_group(cr);

    auto shackle = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, -5.2, 0.5);
        cairo_line_to(cr, -5.2, -2.5);
        cairo_arc(cr, 0, -2.5, 5.2, pi, 2 * pi);
        cairo_line_to(cr, 5.2, 0.5);
    };
    shackle();
    pk::src(cr, 0x1A0C02, 0.9);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    // The path is built again since the stroke used it up. The metal is 2.2 wide on a dark 3.6,
    // leaving a rim of 0.7 on either side.
    shackle();
    cairo_pattern_t* p = cairo_pattern_create_linear(-5, -8, 5, 0);
    pk::stop(p, 0.0, 0xF0F2F6, 1);
    pk::stop(p, 0.5, 0x9AA0AC, 1);
    pk::stop(p, 1.0, 0x5A606C, 1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);

    // The body starts at -0.5 while the shackle's legs run down to 0.5, so it hides their ends and
    // must be painted after them.
    cartouchePath(cr, -7.5, -0.5, 15, 11, 2);
    gold(cr, -7, -1, 6, 11);
    cairo_fill_preserve(cr);
    pk::src(cr, 0x2A1404, 0.95);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);

    cairo_new_path(cr);
    cairo_arc(cr, 0, 3.6, 1.7, 0, 2 * pi);
    // Circle and wedge are filled together and overlap. Both run the same way round, so the
    // winding rule fills the overlap too instead of cutting it out.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.9, 4.2);
    cairo_line_to(cr, 0.9, 4.2);
    cairo_line_to(cr, 1.3, 8);
    cairo_line_to(cr, -1.3, 8);
    cairo_close_path(cr);
    pk::src(cr, 0x1A0A02, 1);
    cairo_fill(cr);

    pk::line(cr, -6, 0.8, 6, 0.8, 0.6, 0xFFF4C8, 0.6);

    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

namespace {

struct ClothColours {
    unsigned band[4];  // stops 0, 0.18, 0.6, 1 from the top
    unsigned tailTop, tailBottom;
};

const ClothColours& clothColours(Cloth cloth) {
    static const ClothColours table[] = {
        {{0xC4405A, 0x9A1C36, 0x6A0E24, 0x420818}, 0x7A1428, 0x3A0612},  // Crimson
        {{0x5A7AD8, 0x2C48A8, 0x18296E, 0x0C1640}, 0x1E3070, 0x0A1236},  // Blue
        {{0x4AD09A, 0x1E8A5C, 0x0E5A3A, 0x063422}, 0x12603E, 0x062A1A},  // Green
        {{0x6A6E78, 0x4A4E58, 0x33363E, 0x1E2026}, 0x3A3C44, 0x1A1C22},  // Iron
    };
    // The rows are picked by the enum's numeric value, so their order must follow it. A value
    // outside the table gets the first row.
    const int i = static_cast<int>(cloth);
    return table[i >= 0 && i < 4 ? i : 0];
}

// The rod half from x0 (the finial) to x1 (under the tail), in ribbon units.
void rodHalf(cairo_t* cr, double x0, double x1) {
    // For the right half x0 is greater than x1; nothing here depends on their order, and the
    // gradients simply run the other way.
    pk::line(cr, x0, 0.8, x1, 0.8, 2.6, 0x000000, 0.45);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 0);
    cairo_line_to(cr, x1, 0);
    strokeGold(cr, x0, -2, x1, 2, 1.2);
    cairo_move_to(cr, x0 - 3.4, 0);
    cairo_line_to(cr, x0, -2.6);
    cairo_line_to(cr, x0 + 3.4, 0);
    cairo_line_to(cr, x0, 2.6);
    cairo_close_path(cr);
    gold(cr, x0 - 3, -3, x0 + 3, 3);
    cairo_fill(cr);
    cairo_arc(cr, (x0 + x1) / 2, 0, 1.5, 0, 2 * pi);
    gold(cr, x0, -2, x1, 2);
    cairo_fill(cr);
}

void ribbonTail(cairo_t* cr, double W, double k, const ClothColours& cc) {
    // k is -1 for the left tail and +1 for the right, mirroring every x. With W = 100 the right
    // tail spans 41 to 59, half of it behind the band that ends at 50, and its notch cuts in to
    // 53.5.
    const double xi = k * (W / 2 - 9), xo = k * (W / 2 + 9);
    cairo_new_path(cr);
    cairo_move_to(cr, xi, -5);
    cairo_line_to(cr, xo, -5);
    cairo_line_to(cr, xo - 5.5 * k, 5);
    cairo_line_to(cr, xo, 15);
    cairo_line_to(cr, xi, 15);
    cairo_close_path(cr);
    fillVertical(cr, -5, 15, {{0.0, cc.tailTop}, {1.0, cc.tailBottom}}, 1, true);
    pk::src(cr, 0xC89A40, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Where the band folds back into the tail.
    cairo_move_to(cr, k * W / 2, 10);
    cairo_line_to(cr, k * W / 2, 15);
    cairo_line_to(cr, xi, 15);
    cairo_close_path(cr);
    pk::src(cr, 0x14000A, 0.95);
    cairo_fill(cr);
}

// A new path along an edge of the band from (L + inset, y) to
// (R - inset, y), bowing towards yc; the control points stay where the
// band's own are, so the highlights run parallel to the edges.
void bandCurve(cairo_t* cr, double L, double R, double inset, double y, double yc) {
    const double W = R - L;
    cairo_new_path(cr);
    cairo_move_to(cr, L + inset, y);
    // The middle of the curve lies three quarters of the way from y to yc. The top edge, -10
    // towards -12.4, peaks at -11.8; the bottom, 10 towards 7.6, rises to 8.2, so the band is 20
    // high there as at its ends.
    cairo_curve_to(cr, L + 0.3 * W, yc, R - 0.3 * W, yc, R - inset, y);
}

}  // namespace

// Everything is drawn about (cx, cy) in units where the band is 20 high, so h must not be zero.
// The rod's ends are absolute x positions in the caller's units and are converted here; rodRight
// not beyond rodLeft means no rod.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, double rodLeft, double rodRight, Cloth cloth) {
    const ClothColours& cc = clothColours(cloth);
    const double s = h / 20;
    const double W = w / s, L = -W / 2, R = W / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);

    // A rod that barely peeks out past the tails would read as a glitch.
    if (rodRight > rodLeft && L - (rodLeft - cx) / s > 26) {
        // The test measures the left end alone, and both halves follow from it. With cx = 300, w =
        // 200 and h = 40 a unit is 2 and L is -50, so the rod appears once rodLeft is below 148.
        rodHalf(cr, (rodLeft - cx) / s + 2, L - 12);
        rodHalf(cr, (rodRight - cx) / s - 2, R + 12);
    }
    // The tails go first, as the band has to cover their inner halves.
    ribbonTail(cr, W, -1, cc);
    ribbonTail(cr, W, +1, cc);

    auto band = [&] {
        bandCurve(cr, L, R, 0, -10, -12.4);
        cairo_line_to(cr, R, 10);
        cairo_curve_to(cr, R - 0.3 * W, 7.6, L + 0.3 * W, 7.6, L, 10);
        cairo_close_path(cr);
    };
    band();
    fillVertical(cr, -12, 10, {{0.0, cc.band[0]}, {0.18, cc.band[1]}, {0.6, cc.band[2]}, {1.0, cc.band[3]}});

    cairo_save(cr);
    band();
    cairo_clip(cr);
    // Seventeen straight threads from -12 to 8.8. The edges are curved, so the clip trims the
    // threads that would stick out above the band near its ends.
    for (int j = 0; j <= 16; ++j) pk::line(cr, L, -12 + 1.3 * j, R, -12 + 1.3 * j, 0.35, 0x000000, 0.08);
    cairo_restore(cr);

    // The edges are stroked after the clip is lifted, or the outer half of the gold would be cut
    // off.
    bandCurve(cr, L, R, 0, -10, -12.4);
    strokeGold(cr, L, -14, R, -6, 1.5);
    bandCurve(cr, L, R, 2, -7.6, -10);
    pk::src(cr, 0xE8B860, 0.35);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    bandCurve(cr, L, R, 0, 10, 7.6);
    strokeGold(cr, L, 6, R, 14, 1.5);
    bandCurve(cr, L, R, 2, 7.6, 5.2);
    pk::src(cr, 0xE8B860, 0.35);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);

    pk::line(cr, L, -10, L, 10, 1.4, 0xC89A40, 1);
    pk::line(cr, R, -10, R, 10, 1.4, 0xC89A40, 1);
    cairo_restore(cr);
}

}  // namespace gfx::orn
