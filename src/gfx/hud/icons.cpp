// The side panels' live icons ("ico:" sprites, 32-unit squares centred on
// the origin, y down) and the two layers of the overdrive vial.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "gfx/core/draw.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/panels.h"

namespace gfx::hudicons {

namespace {

using std::numbers::pi;

// A wing of the paint kit (56 units, root end at x = -28) with its root on
// (x, y), mirrored for side -1, turned and scaled along and across.
void wingAt(cairo_t* cr, double x, double y, double side, double angle, double along, double across,
            unsigned colour) {
    // Cairo applies these to a point in reverse: the shift by 28 puts the root end on the origin,
    // then come stretch, turn, mirror and move. Mirroring outside the turn lets both sides take
    // the same angle and come out symmetrical. An along of 0.245 makes the 56-unit wing about 13.7
    // units long.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, side, 1);
    cairo_rotate(cr, angle);
    cairo_scale(cr, along, across);
    cairo_translate(cr, 28, 0);
    pk::wing(cr, 0, colour);
    cairo_restore(cr);
}

// Appends one closed outline from x, y pairs and paints nothing. At least one pair is needed, as
// p[0] and p[1] are read unconditionally. It doesn't clear the current path, so an earlier shape
// must have been filled, stroked or clipped first.
void polygon(cairo_t* cr, std::initializer_list<double> xy) {
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
}

// Takes over the caller's reference to the pattern, which must not be used afterwards. With keep
// the path survives the fill, so a stroke can follow on the same outline.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern, bool keep = false) {
    cairo_set_source(cr, pattern);
    if (keep) cairo_fill_preserve(cr);
    else cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// Uses up the current path, so the next shape starts from an empty one. The width is in the units
// in force at this call, not those the path was built in.
void stroke(cairo_t* cr, unsigned colour, double alpha, double width) {
    pk::src(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

void paintHudGlow(cairo_t* cr, int, int) {
    // Alpha falls from 1 at the centre to 0.45 at 4.8 units and 0 at 16, the edge of the icon
    // square. Beyond the last stop a gradient keeps its end colour, so painting the whole surface
    // leaves the corners empty.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 16);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void paintLife(cairo_t* cr, int, int) {
    for (double side : {-1.0, 1.0}) {
        wingAt(cr, 1.8 * side, -3.4, side, -0.22, 0.245, 0.55, 0x38D8C8);
        wingAt(cr, 1.8 * side, 0.4, side, 0.32, 0.245, 0.55, 0x38D8C8);
    }
    // Runs from the far end upwards so that each piece overlaps the one below it: y goes from 13.1
    // to 2.6 while the width grows from 1.3 to 2.
    for (int n = 5; n >= 0; --n) pk::segment(cr, 0, 2.6 + 2.1 * n, 2 - 0.14 * n, 1.5, 0x1AB890, 0);
    pk::segment(cr, 0, 14, 1.2, 1.2, 0xFFC040, 0);
    pk::segment(cr, 0, -2, 3.3, 3.6, 0x24C8A0, 0);
    pk::line(cr, -2.8, -1, 2.8, -1, 0.7, 0xFFD060, 0.95);
    pk::segment(cr, -2.1, -6.6, 2.2, 2.2, 0x30D0FF, 0);
    pk::segment(cr, 2.1, -6.6, 2.2, 2.2, 0x30D0FF, 0);
    orn::sparkle(cr, -2.3, -7, 1.2, 0.95);
    orn::sparkle(cr, 1.2, -7, 1.0, 0.8);
}

void paintSpore(cairo_t* cr, int, int) {
    cairo_move_to(cr, 0, -7.5);
    cairo_curve_to(cr, 0.5, -10.5, 2.5, -12, 4.5, -13);
    stroke(cr, 0x2C5A1C, 1, 1.6);
    cairo_save(cr);
    cairo_translate(cr, 5.2, -12.4);
    cairo_rotate(cr, -0.5);
    pk::segment(cr, 1.8, 0, 2.9, 1.3, 0x6CC040, 0);
    cairo_restore(cr);
    pk::segment(cr, 0, 2.5, 8.6, 10.2, 0x8A3AD8, 0);
    // The factor i mirrors the outer two ribs and puts all four x values of the middle one at 0,
    // which makes it a straight line.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 3.6 * i, -7.2);
        cairo_curve_to(cr, 7 * i, -2, 7 * i, 7, 3.6 * i, 12.2);
        stroke(cr, 0x3A0C6A, 0.6, 0.7);
    }
    const double spots[][2] = {{-3.2, -1.5}, {2.6, 0.5}, {-0.6, 5.2}, {3.8, 6.4}, {-4.6, 4.4}, {0.4, -4.4}};
    // The wide tinted dot goes down before its small white core, which would otherwise be coloured
    // over.
    for (const auto& s : spots) {
        pk::glowDot(cr, s[0], s[1], 2.2, 0xFF70F0, 0.85);
        pk::glowDot(cr, s[0], s[1], 0.8, 0xFFFFFF, 0.9);
    }
    pk::segment(cr, 0, -7.4, 3.4, 1.6, 0xC9A050, 0);
}

void paintMedal(cairo_t* cr, int, int) {
    // The two tails cross near the middle, down to about y = 7.8. The disc painted next reaches y
    // = 9.5 and hides both the crossing and their upper ends.
    polygon(cr, {-2.5, 4, -8.5, 14.5, -5.6, 13.2, -4.4, 15.6, 1, 6});
    pk::src(cr, 0xB02040, 1);
    cairo_fill(cr);
    polygon(cr, {2.5, 4, 8.5, 14.5, 5.6, 13.2, 4.4, 15.6, -1, 6});
    pk::src(cr, 0x3060D0, 1);
    cairo_fill(cr);

    // The inner circle sits up and to the left for an off-centre highlight, but wholly inside the
    // outer one, so the gradient covers the entire disc. The outer circle is the disc's own edge,
    // where the darkest stop falls.
    cairo_pattern_t* g = cairo_pattern_create_radial(-3.5, -5, 0.5, 0, -1.5, 11);
    pk::stop(g, 0, 0xFFF6C8, 1);
    pk::stop(g, 0.45, 0xF2C040, 1);
    pk::stop(g, 1, 0x8A5A10, 1);
    cairo_arc(cr, 0, -1.5, 11, 0, 2 * pi);
    fillWith(cr, g, true);
    stroke(cr, 0x4A2A04, 0.9, 0.8);
    cairo_arc(cr, 0, -1.5, 8.6, 0, 2 * pi);
    stroke(cr, 0x8A5A10, 0.8, 0.7);

    auto star = [&](double cx, double cy) {
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between radius 6 and 2.6. As y points down,
            // starting at -pi/2 puts the first point straight up, at (cx, cy - 6).
            const double a = i * pi / 5 - pi / 2;
            const double r = i % 2 == 0 ? 6 : 2.6;
            if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
    };
    // The dark copy, 0.5 right and 0.6 down, has to come first to show only as a shadow.
    star(0.5, -0.9);
    pk::src(cr, 0x6A4008, 0.7);
    cairo_fill(cr);
    star(0, -1.5);
    pk::src(cr, 0xFFE9A0, 1);
    cairo_fill(cr);
    orn::sparkle(cr, -5.5, -7, 2.4, 0.9);
}

void paintCrystal(cairo_t* cr, int a, int) {
    // Any a outside 0 to 7 draws the dull, unlit crystal, and weaponColor is then not called at
    // all.
    const bool lit = a >= 0 && a <= 7;
    const unsigned c = lit ? weaponColor(a) : 0x2A3044;
    cairo_move_to(cr, -6.6, 7.2);
    cairo_curve_to(cr, -6.2, 13.2, 6.2, 13.2, 6.6, 7.2);
    cairo_close_path(cr);
    orn::gold(cr, -6, 6, 6, 14);
    cairo_fill_preserve(cr);
    stroke(cr, 0x2A1404, 0.9, 0.6);

    // Fill, clip and stroke each use up the path, so the outline is built anew for all three.
    auto gemPath = [&] { polygon(cr, {0, -14, 5.3, -8.5, 5.3, 7.6, 0, 11.6, -5.3, 7.6, -5.3, -8.5}); };
    gemPath();
    cairo_pattern_t* g = cairo_pattern_create_linear(-5.3, 0, 5.3, 0);
    pk::stop(g, 0, pk::light(c, lit ? 0.55 : 0.12), 1);
    pk::stop(g, 0.45, c, 1);
    pk::stop(g, 1, pk::dark(c, 0.55), 1);
    fillWith(cr, g);

    // The clip holds the glow, which is painted over the whole surface, and the facets inside the
    // gem. Only the matching restore lifts it again.
    cairo_save(cr);
    gemPath();
    cairo_clip(cr);
    if (lit) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 1, 0, 0, 1, 9);
        pk::stop(glow, 0, pk::light(c, 0.7), 0.7);
        pk::stop(glow, 1, c, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
    polygon(cr, {-1.9, -8, 0, -14, 1.9, -8, 1.9, 9.8, 0, 11.6, -1.9, 9.8});
    pk::src(cr, 0xFFFFFF, lit ? 0.2 : 0.06);
    cairo_fill(cr);
    polygon(cr, {-5.3, -8.5, 0, -14, -1.9, -8});
    pk::src(cr, 0xFFFFFF, lit ? 0.45 : 0.12);
    cairo_fill(cr);
    polygon(cr, {5.3, -8.5, 0, -14, 1.9, -8});
    pk::src(cr, 0x000000, 0.2);
    cairo_fill(cr);
    const double edge = lit ? 0.6 : 0.2;
    for (double s : {-1.0, 1.0}) {
        pk::line(cr, 1.9 * s, -8, 1.9 * s, 9.8, 0.35, pk::light(c, 0.6), edge);
        pk::line(cr, -5.3 * s, -8.5, -1.9 * s, -8, 0.35, pk::light(c, 0.6), edge);
    }
    cairo_restore(cr);

    // Stroked after the clip is gone: half of the 0.7 line lies outside the outline and would be
    // cut off.
    gemPath();
    stroke(cr, pk::dark(c, 0.7), 0.95, 0.7);
    // Each prong is drawn twice, and the 1.6 dark line leaves a 0.3 edge on either side of the 1.0
    // gold one.
    for (double s : {-1.0, 1.0}) {
        pk::line(cr, 6 * s, 9.6, 5.8 * s, 4.2, 1.6, 0x3A2006, 0.9);
        pk::line(cr, 6 * s, 9.6, 5.8 * s, 4.2, 1.0, 0xF0C060, 1);
    }
    if (lit) orn::sparkle(cr, -2.8, -8.2, 2.6, 0.95);
}

void paintFirefly(cairo_t* cr, int a, int) {
    const unsigned c = weaponColor(a);
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 2.8 * s, -3.5);
        cairo_rotate(cr, 0.7 * s);
        cairo_scale(cr, 6.2, 2.6);
        cairo_arc(cr, 0.9 * s, 0, 1, 0, 2 * pi);
        // The circle was traced in stretched units and stays an ellipse after the restore.
        // Stroking before it would stretch the pen too and give a line of uneven width.
        cairo_restore(cr);
        pk::src(cr, 0xE8F4FF, 0.5);
        cairo_fill_preserve(cr);
        stroke(cr, 0xFFFFFF, 0.6, 0.4);
    }
    cairo_save(cr);
    // The circle becomes an oval centred near y = 6 and about 7 units tall each way, which is why
    // the gradient below is centred there and not at 4.6.
    cairo_scale(cr, 1, 1.3);
    cairo_arc(cr, 0, 4.6, 5.4, 0, 2 * pi);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 7, 0, 0, 6, 6.5);
    pk::stop(g, 0, 0xFFFFFF, 1);
    pk::stop(g, 0.35, pk::light(c, 0.6), 1);
    pk::stop(g, 1, c, 1);
    fillWith(cr, g);
    for (int i = 0; i < 3; ++i)
        pk::line(cr, 0.4 * i - 3.6, 2.5 + 2.6 * i, 3.6 - 0.4 * i, 2.5 + 2.6 * i, 0.45, pk::dark(c, 0.4), 0.5);
    pk::mirrored(cr, {0, -7.2, 3.4, -6.6, 4.4, -1.4, 3.1, 2.6, 0, 1.8});
    pk::chitin(cr, 0x6A4A34, -4.4, -7.2, 4.4, 2.6, 0.8);
    pk::line(cr, 0, -6.6, 0, 1.8, 0.5, 0x150C08, 0.8);
    pk::segment(cr, 0, -9.2, 2.9, 2.1, 0xD06A28, 0);
    pk::segment(cr, -1.3, -10, 1, 1, pk::light(c, 0.3), 0);
    pk::segment(cr, 1.3, -10, 1, 1, pk::light(c, 0.3), 0);
    pk::line(cr, -1, -11, -3.8, -14.5, 0.5, 0x2A1C14, 1);
    pk::line(cr, 1, -11, 3.8, -14.5, 0.5, 0x2A1C14, 1);
}

void paintStinger(cairo_t* cr, int, int) {
    cairo_save(cr);
    // All that follows is drawn upright and turned as a whole by about 36 degrees, so the tip at
    // (1.8, -16) lands near (10.8, -12).
    cairo_rotate(cr, 0.62);
    auto body = [&] {
        cairo_move_to(cr, -4.6, 10.5);
        cairo_curve_to(cr, -4.4, 2, -2.2, -7.5, 1.8, -16);
        cairo_curve_to(cr, 1.8, -7, 4.8, 2, 4.6, 10.5);
        cairo_close_path(cr);
    };
    body();
    cairo_pattern_t* g = cairo_pattern_create_linear(-4.6, 0, 4.6, 0);
    pk::stop(g, 0, 0xFFE2A0, 1);
    pk::stop(g, 0.35, 0xF0A038, 1);
    pk::stop(g, 1, 0x8A3A10, 1);
    fillWith(cr, g);
    cairo_save(cr);
    body();
    cairo_clip(cr);
    // Below y = -3 the gradient stays fully transparent, so the paint reddens only the tip end.
    cairo_pattern_t* tip = cairo_pattern_create_linear(0, -16, 0, -3);
    pk::stop(tip, 0, 0x7A0A14, 0.95);
    pk::stop(tip, 1, 0x7A0A14, 0);
    cairo_set_source(cr, tip);
    cairo_paint(cr);
    cairo_pattern_destroy(tip);
    // The lines run to x = 5 on both sides, past the body's widest 4.6, and rely on the clip to
    // trim them.
    for (int i = 0; i < 4; ++i) pk::line(cr, -5, 6 - 3.4 * i, 5, 5.2 - 3.4 * i, 0.45, 0x5A2008, 0.45);
    cairo_restore(cr);
    body();
    stroke(cr, 0x2A0C04, 0.95, 0.8);
    // The barbs step outwards as they go down, with x at 2, 2.85 and 3.7, to follow the widening
    // right edge.
    for (int i = 0; i < 3; ++i) {
        const double x = 2 + 0.85 * i, y = 5.0 * i - 7;
        polygon(cr, {x, y, x + 3.8, y + 0.2, x + 0.4, y + 3.2});
        pk::src(cr, 0xC06018, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0x2A0C04, 0.9, 0.5);
    }
    pk::line(cr, -2.6, 8, -1.2, -6, 0.8, 0xFFF4D0, 0.6);
    pk::segment(cr, 0, 11.6, 5.4, 1.9, 0x7A3A1C, 0);
    pk::segment(cr, 0, 14, 4.2, 1.6, 0x5A2A14, 0);
    pk::glowDot(cr, 1.9, -16, 2.6, 0xA0FF50, 0.95);
    cairo_restore(cr);
}

void paintSpeed(cairo_t* cr, int, int) {
    for (double s : {-1.0, 1.0}) {
        // Both pairs keep the same ratio of across to along, 1.9, so the second is a smaller copy
        // at a flatter angle.
        wingAt(cr, 1 * s, 6.5, s, -1, 0.3, 0.57, 0x30E080);
        wingAt(cr, 1 * s, 7.7, s, -0.42, 0.23, 0.437, 0x30E080);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 2 + 3.2 * i, 5.5 + 2.2 * i, pi / 4, 3 * pi / 4);
        stroke(cr, 0xB8FFD8, 0.5 - 0.12 * i, 0.8);
    }
    pk::segment(cr, 0, 6.8, 2.3, 2.3, 0x2FB86A, 0);
    orn::sparkle(cr, -0.7, 6, 1.1, 0.8);
}

void paintShield(cairo_t* cr, int, int) {
    // Takes the right half only. The left half is the same curves walked backwards, so x is
    // negated and each pair of control points swaps places.
    auto outline = [&](double top, double c1x, double c2x, double cy, double sx, double sy, double lowY,
                       double b1x, double b1y, double b2x, double b2y, double tipY) {
        cairo_move_to(cr, 0, top);
        cairo_curve_to(cr, c1x, cy, c2x, cy, sx, sy);
        cairo_line_to(cr, sx, lowY);
        cairo_curve_to(cr, b1x, b1y, b2x, b2y, 0, tipY);
        cairo_curve_to(cr, -b2x, b2y, -b1x, b1y, -sx, lowY);
        cairo_line_to(cr, -sx, sy);
        cairo_curve_to(cr, -c2x, cy, -c1x, cy, 0, top);
        cairo_close_path(cr);
    };
    // The face is smaller than the rim by 1.9 units at the sides, 2.5 at the top and 2.7 at the
    // tip; that difference is the gold border left showing.
    auto rim = [&] { outline(-12.5, 4, 7, -10.5, 9.5, -11, -2, 9.5, 5, 5, 10, 13.5); };
    auto face = [&] { outline(-10, 3.2, 5.6, -8.4, 7.6, -8.8, -1.6, 7.6, 4, 4, 8, 10.8); };
    rim();
    orn::gold(cr, -9, -12, 9, 13);
    cairo_fill(cr);
    face();
    cairo_pattern_t* g = cairo_pattern_create_linear(-8, -10, 8, 11);
    pk::stop(g, 0, 0xD0F0FF, 1);
    pk::stop(g, 0.4, 0x5AA0FF, 1);
    pk::stop(g, 1, 0x14307A, 1);
    fillWith(cr, g);
    cairo_save(cr);
    face();
    cairo_clip(cr);
    cairo_rectangle(cr, -10, -12, 10, 26);
    pk::src(cr, 0xFFFFFF, 0.16);
    cairo_fill(cr);
    pk::line(cr, 0, -12, 0, 12, 0.6, 0xFFFFFF, 0.55);
    pk::line(cr, -8, -4, 8, -4, 0.4, 0xFFFFFF, 0.3);
    cairo_restore(cr);
    face();
    stroke(cr, 0x0A1A4A, 0.9, 0.6);
    rim();
    stroke(cr, 0x2A1404, 0.9, 0.6);
    orn::sparkle(cr, -3.8, -6.4, 2.6, 0.9);
}

void paintCredit(cairo_t* cr, int, int) {
    const unsigned g = 0x38DCFF;
    polygon(cr, {-10, -3, -5.5, -9, 5.5, -9, 10, -3, 0, 11});
    cairo_pattern_t* p = cairo_pattern_create_linear(-10, -9, 10, 11);
    pk::stop(p, 0, pk::light(g, 0.7), 1);
    pk::stop(p, 0.45, g, 1);
    pk::stop(p, 1, pk::dark(g, 0.6), 1);
    // The path is kept for the outline stroke on the next line.
    fillWith(cr, p, true);
    stroke(cr, pk::dark(g, 0.75), 1, 0.7);
    const double facets[][4] = {{-10, -3, 10, -3}, {-5.5, -9, -3, -3}, {5.5, -9, 3, -3}, {-3, -3, 0, 11},
                                {3, -3, 0, 11},    {-10, -3, 0, 11},   {10, -3, 0, 11}};
    for (const auto& f : facets) pk::line(cr, f[0], f[1], f[2], f[3], 0.4, 0xFFFFFF, 0.45);
    polygon(cr, {-5.5, -9, -3, -3, -10, -3});
    pk::src(cr, 0xFFFFFF, 0.4);
    cairo_fill(cr);
    orn::sparkle(cr, -3.5, -6, 2.8, 0.95);
}

// One bubble for every full 3 units: 10.5 gives 3, while anything under 3, negative lengths
// included, gives none.
int vialBubbles(double length) { return length < 3 ? 0 : static_cast<int>(std::floor(length / 3)); }

void paintVialLiquid(cairo_t* cr, void* ctx) {
    // ctx must point to three doubles: length and height in unscaled units, then the scale applied
    // to both.
    const double* v = static_cast<const double*>(ctx);
    const double L = v[0], H = v[1];
    cairo_save(cr);
    cairo_scale(cr, v[2], v[2]);
    roundedRectPath(cr, {1.6, 1.6, L - 3.2, H - 3.2}, (H - 3.2) / 2);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
    pk::stop(g, 0, 0xFFB8F6, 1);
    pk::stop(g, 0.3, 0xF04CF0, 1);
    pk::stop(g, 0.7, 0xA018D8, 1);
    pk::stop(g, 1, 0x4A0890, 1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The fixed seed puts the bubbles in the same places at every repaint of the same size. Each
    // takes two numbers, x before y, so changing the order of the draws moves them all.
    PanelRng rng{53678};
    for (int i = 0; i < vialBubbles(L); ++i) {
        const double x = rng.next() * L;
        const double y = 3 + rng.next() * (H - 6);
        cairo_new_sub_path(cr);
        // Radii cycle through 0.5, 0.85, 1.2 and 1.55.
        cairo_arc(cr, x, y, 0.5 + 0.35 * (i % 4), 0, 2 * pi);
        stroke(cr, 0xFFFFFF, 0.35, 0.35);
    }
    for (double x = 6; x < L; x += 17) pk::glowDot(cr, x, 0.55 * H, 0.45 * H, 0xFF90FF, 0.25);
    cairo_restore(cr);
}

void paintVialFront(cairo_t* cr, void* ctx) {
    // Reads the same three doubles as paintVialLiquid, so one array can serve both layers and keep
    // them aligned.
    const double* v = static_cast<const double*>(ctx);
    const double L = v[0], H = v[1];
    cairo_save(cr);
    cairo_scale(cr, v[2], v[2]);
    roundedRectPath(cr, {2.5, 2.2, L - 5, 0.24 * H}, 0.12 * H);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 2.2, 0, 2.2 + 0.24 * H);
    pk::stop(g, 0, 0xFFFFFF, 0.6);
    pk::stop(g, 1, 0xFFFFFF, 0.08);
    fillWith(cr, g);
    pk::line(cr, H / 2, H - 3, L - H / 2, H - 3, 0.6, 0xFFFFFF, 0.18);
    // Seven marks split the length into eighths; at L = 160 they stand 20 apart, with the longer
    // pair at 80.
    for (int i = 1; i <= 7; ++i) {
        const double x = i * L / 8;
        const bool mid = i == 4;
        pk::line(cr, x, 1.2, x, mid ? 6.2 : 4.2, 0.8, 0xE8C070, 0.85);
        pk::line(cr, x, H - 1.2, x, H - 1.2 - (mid ? 5 : 3), 0.8, 0xE8C070, 0.85);
    }
    // Inset by 0.6 because half of the 1.1 line falls outside the path; the rim thus stays within
    // the L by H box. Drawn last, it covers the outer ends of the marks.
    roundedRectPath(cr, {0.6, 0.6, L - 1.2, H - 1.2}, (H - 1.2) / 2);
    stroke(cr, 0xD8E8FF, 0.6, 1.1);
    cairo_restore(cr);
}

}  // namespace gfx::hudicons
