// The round emblems of the nine nest upgrades: a dark disc, the emblem
// clipped inside it, and a gold ring. Emblem units, y down; the ring
// reaches 24.4 units, so a 54-unit box holds an icon with room to spare.
#include <cairo.h>

#include <cmath>
#include <numbers>

#include "gfx/core/paintkit.h"
#include "gfx/hud/ornament.h"
#include "screens/nest_art.h"

namespace screens {

namespace pk = gfx::pk;
namespace orn = gfx::orn;

namespace {

// One straight cut, from (x0, y0) to (x1, y1) in emblem units; reactor strokes each one
// separately, so their order in the table carries no meaning.
struct Facet {
    double x0, y0, x1, y1;
};

// The cut lines of the heart crystal, from its top notch down to its tip.
constexpr Facet kReactorFacets[] = {
    {0, -6, -4, 2}, {0, -6, 4, 2}, {-4, 2, 0, 12}, {4, 2, 0, 12},
    {-4, 2, 4, 2},  {-11, -4, -4, 2}, {11, -4, 4, 2},
};

// Fills the current path with a gradient running from (x0, y0) to (x1, y1). With keep set the path
// survives the fill, so that outline can stroke the same shape next; otherwise the fill consumes
// it.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
                std::initializer_list<orn::Stop> stops, bool keep) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const orn::Stop& s : stops) pk::stop(g, s.offset, s.colour, 1);
    cairo_set_source(cr, g);
    if (keep)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    // cairo_set_source took its own reference, so this drops only the creator's one, and the
    // context can still use the gradient.
    cairo_pattern_destroy(g);
}

// Strokes the current path and consumes it. A caller can therefore start its next shape without
// clearing the path first, as bombs does for the neck of the flask.
void outline(cairo_t* cr, unsigned colour, double alpha, double width) {
    pk::src(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void reactor(cairo_t* cr) {
    pk::glowDot(cr, 0, 0, 16, 0xFF3050, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 12);
    // Two mirrored curves make the heart: up the left side from the tip at (0, 12) to the notch at
    // (0, -6), then back down the right.
    cairo_curve_to(cr, -16, 1, -12, -13, 0, -6);
    cairo_curve_to(cr, 12, -13, 16, 1, 0, 12);
    cairo_close_path(cr);
    fillLinear(cr, -12, -12, 12, 12, {{0, 0xFFB0C0}, {0.4, 0xFF3050}, {1, 0x6A0018}}, true);
    outline(cr, 0x3A0008, 1, 0.9);
    for (const Facet& f : kReactorFacets) pk::line(cr, f.x0, f.y0, f.x1, f.y1, 0.5, 0xFFD0D8, 0.55);
    // The corners (0, -6), (-4, 2) and (-11, -4) are also ends of cut lines, so this pale patch
    // fills exactly the upper left facet.
    cairo_move_to(cr, 0, -6);
    cairo_line_to(cr, -4, 2);
    cairo_line_to(cr, -11, -4);
    cairo_curve_to(cr, -9, -9, -4, -10, 0, -6);
    cairo_close_path(cr);
    pk::src(cr, 0xFFFFFF, 0.35);
    cairo_fill(cr);
    orn::sparkle(cr, -6, -6, 3.5, 0.95);
}

void drones(cairo_t* cr) {
    pk::glowDot(cr, 0, 2, 17, 0xD8FF50, 0.55);
    pk::line(cr, 0, -15, 0, -11, 1.4, 0xC89A40, 1);
    // cairo_arc joins itself to an existing current point with a straight line, so the path must
    // be empty before the ring is drawn.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -15.5, 2.2, 0, 2 * std::numbers::pi);
    outline(cr, 0xE0B050, 1, 1);
    orn::cartouchePath(cr, -8, -9, 16, 20, 2);
    cairo_pattern_t* glass = cairo_pattern_create_radial(0, 2, 0, 0, 2, 11);
    pk::stop(glass, 0, 0xFFFFD0, 1);
    pk::stop(glass, 0.35, 0xE8FF60, 1);
    pk::stop(glass, 1, 0x5A7A10, 1);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    pk::segment(cr, 0, -2, 1.8, 2.2, 0x3A2A20, 0);
    pk::glowDot(cr, 0, 3, 4.5, 0xFFFFFF, 0.95);
    for (double s : {-1.0, 1.0}) pk::line(cr, 8 * s, -10, 8 * s, 12, 1.6, 0xD8A840, 1);
    for (double y : {-10.0, 12.0}) {
        // Centres a bar 3.6 high on y: for y = 12 it spans 10.2 to 13.8, covering the lower ends
        // of the side posts.
        orn::cartouchePath(cr, -10, y - 1.8, 20, 3.6, 1);
        orn::gold(cr, -10, y - 2, 6, y + 2);
        cairo_fill(cr);
    }
    pk::line(cr, 0, -10, 0, 12, 0.7, 0xD8A840, 0.7);
    pk::line(cr, -5.5, -7, -5.5, 8, 0.8, 0xFFFFFF, 0.5);
}

void missile(cairo_t* cr) {
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        // Moving before turning makes each missile pivot about its own spot near the base. With k
        // = 1 it stands 4 units to the right and leans right by 0.22 radians, about 13 degrees; k
        // = -1 mirrors that, and the three fan out.
        cairo_translate(cr, 4 * k, -4);
        cairo_rotate(cr, 0.22 * k);
        cairo_new_path(cr);
        cairo_move_to(cr, -1.8, 4);
        cairo_curve_to(cr, -1.6, -4, -0.6, -9, 0.8, -13);
        cairo_curve_to(cr, 0.8, -8, 1.8, -3, 1.8, 4);
        cairo_close_path(cr);
        fillLinear(cr, -2, 0, 2, 0, {{0, 0xFFE2A0}, {0.5, 0xF0A038}, {1, 0x8A3A10}}, true);
        outline(cr, 0x2A0C04, 1, 0.6);
        pk::glowDot(cr, 0.8, -13, 1.6, 0xA0FF50, 0.9);
        cairo_restore(cr);
    }
    // The box is painted after the missiles to hide their bases: the middle one ends at y = 0,
    // below the box's top edge at -3.
    cairo_new_path(cr);
    cairo_move_to(cr, -8, -3);
    cairo_line_to(cr, 8, -3);
    cairo_line_to(cr, 6, 15);
    cairo_line_to(cr, -6, 15);
    cairo_close_path(cr);
    fillLinear(cr, -8, 0, 8, 0, {{0, 0xB06A34}, {0.4, 0x7A4018}, {1, 0x3A1A08}}, true);
    outline(cr, 0x1A0802, 1, 0.8);
    for (double y : {-2.0, 13.0}) {
        cairo_rectangle(cr, -8.4, y - 1.4, 16.8, 2.8);
        orn::gold(cr, -8, y - 2, 6, y + 2);
        cairo_fill(cr);
    }
    for (double e : {2.0, 4.6, 7.2, 9.8}) pk::line(cr, -6, e, 6, e + 0.4, 0.4, 0xFFD8A0, 0.25);
    orn::jewel(cr, 0, 6, 2.2, 0x30E09A);
}

void bombs(cairo_t* cr) {
    for (int j = 0; j < 6; ++j) {
        // Spreads six sparks evenly from 1 radian left of straight up to 1 radian right of it, on
        // an ellipse centred at (0, -4). The outer two, j = 0 and j = 5, land near x = -10.9 and x
        // = 10.9, at y = -8.9.
        const double a = (j - 2.5) * 0.4 - std::numbers::pi / 2;
        pk::glowDot(cr, 13 * std::cos(a), 9 * std::sin(a) - 4, 2.4, 0xFF70F0, 0.85);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -4, -6);
    cairo_curve_to(cr, -14, -2, -14, 14, 0, 14);
    cairo_curve_to(cr, 14, 14, 14, -2, 4, -6);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(-4, 2, 1, 0, 4, 14);
    pk::stop(g, 0, 0xB070E0, 1);
    pk::stop(g, 0.6, 0x6A2A9A, 1);
    pk::stop(g, 1, 0x2A0A40, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    outline(cr, 0x1A0428, 1, 0.8);
    cairo_move_to(cr, -4, -6);
    cairo_line_to(cr, -6, -11);
    cairo_line_to(cr, 6, -11);
    cairo_line_to(cr, 4, -6);
    cairo_close_path(cr);
    pk::src(cr, 0x8A4AB8, 1);
    cairo_fill(cr);
    pk::line(cr, -5, -6.5, 5, -6.5, 1.6, 0xD8A840, 1);
    // The height follows from x, putting the glows on one slanted line: (-4, 3), (3, 8.6) and (-1,
    // 5.4).
    for (double x : {-4.0, 3.0, -1.0}) pk::glowDot(cr, x, 0.8 * (4 + x) + 3, 2.2, 0xFF90FF, 0.9);
    pk::line(cr, -9, 0, -7, 9, 0.6, 0xFFFFFF, 0.3);
}

void armor(cairo_t* cr) {
    // Both halves come from one outline mirrored by s. Their inner edges stand at x = -0.6 and
    // 0.6, which leaves a seam 1.2 units wide.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0.6 * s, -10);
        cairo_curve_to(cr, 12 * s, -10, 13 * s, 6, 0.6 * s, 14);
        cairo_close_path(cr);
        pk::chitin(cr, 0x1E9E7A, 0.6 * s, -10, 13 * s, 14, 0.9);
    }
    pk::segment(cr, 0, -12, 6, 3, 0x14705A, 0);
    for (double x : {-5.0, 5.0})
        for (double y : {-4.0, 1.0, 6.0}) pk::glowDot(cr, x, y, 1, 0xA0FFE0, 0.6);
    orn::sparkle(cr, -6, -5, 3.2, 0.9);
}

void magnet(cairo_t* cr) {
    for (double x : {-10.0, -2.0, 6.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, -4);
        cairo_curve_to(cr, x - 4, -8, x + 4, -11, x, -15);
        outline(cr, 0xFFB0E0, 0.6, 1);
    }
    for (int k = 0; k < 5; ++k) {
        // Saving and restoring around each petal keeps the turns from adding up: petal k stands at
        // k times 72 degrees about (0, 5).
        cairo_save(cr);
        cairo_translate(cr, 0, 5);
        cairo_rotate(cr, k * 2 * std::numbers::pi / 5);
        pk::segment(cr, 0, -6, 4.2, 6.2, 0xFF5AA8, 0);
        cairo_restore(cr);
    }
    pk::glowDot(cr, 0, 5, 5, 0xFFE060, 0.9);
    pk::segment(cr, 0, 5, 2.4, 2.4, 0xFFC020, 0);
}

void hyper(cairo_t* cr) {
    pk::glowDot(cr, 0, 0, 18, 0xFF40E0, 0.6);
    cairo_new_path(cr);
    for (int k = 0; k < 16; ++k) {
        const double a = k * std::numbers::pi / 8 - std::numbers::pi / 2;
        // Sixteen corners, 22.5 degrees apart and starting straight up, make an eight-pointed
        // star. Corners 0, 4, 8 and 12 reach 15 units, the other even ones 11, and the odd ones
        // drop to 4.5 as the notches between points.
        const double r = k % 4 == 0 ? 15 : k % 2 == 0 ? 11 : 4.5;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 15);
    pk::stop(g, 0, 0xFFFFFF, 1);
    pk::stop(g, 0.35, 0xFFA0F8, 1);
    pk::stop(g, 1, 0xB020D0, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    orn::sparkle(cr, 9, -9, 3.5, 0.9);
}

}  // namespace

// Draws two pairs of wings around the origin, either spread with a body between them or, with
// speed set, swept upwards over trailing arcs. It sets no clip of its own; paintUpgradeIcon
// supplies one.
void iconWings(cairo_t* cr, std::uint32_t colour, bool speed) {
    pk::glowDot(cr, 0, 0, 16, colour, 0.35);
    for (int k = 0; k < 2; ++k) {
        for (double s : {-1.0, 1.0}) {
            cairo_save(cr);
            const double y = speed ? (k == 0 ? 5 : 6.5) : (k == 0 ? -2 : 3);
            cairo_translate(cr, 1.5 * s, y);
            // The mirroring must come before the rotation, so that one angle tilts both sides
            // symmetrically. A negative angle lifts the wing, since y points down.
            cairo_scale(cr, s, 1);
            cairo_rotate(cr, speed ? (k == 0 ? -0.95 : -0.4) : (k == 0 ? -0.3 : 0.3));
            if (k == 0)
                cairo_scale(cr, 0.3, 0.54);
            else
                cairo_scale(cr, 0.26, 0.468);
            // This shift is in the wing's own scaled units: 28 moves the first pair 8.4 units
            // outwards and the smaller second pair about 7.3.
            cairo_translate(cr, 28, 0);
            pk::wing(cr, 0, colour);
            cairo_restore(cr);
        }
    }
    if (!speed) {
        pk::segment(cr, 0, 0, 2.2, 6, 0x2BB796, 0);
    } else {
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            // With y down, 45 to 135 degrees is the bottom quarter of the circle. Radii grow
            // through 7, 9.6 and 12.2 while the opacity falls from 0.6 to 0.45 and 0.3.
            cairo_arc(cr, 0, 4 + 3.5 * i, 7 + 2.6 * i, std::numbers::pi / 4, 3 * std::numbers::pi / 4);
            outline(cr, 0xD0FFE0, 0.6 - 0.15 * i, 1);
        }
    }
    orn::sparkle(cr, -8, -6, 3, 0.9);
}

// Paints around the origin in emblem units, so the caller has to place and scale the context
// beforehand. The clip is undone on return, but any current path is discarded and the source and
// line width stay changed.
void paintUpgradeIcon(cairo_t* cr, game::Upgrade u) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 22, 0, 2 * std::numbers::pi);
    // The lighter inner point sits up and to the left of the centre, so the disc looks lit from
    // that side.
    cairo_pattern_t* disc = cairo_pattern_create_radial(-6, -8, 0, 0, 0, 22);
    pk::stop(disc, 0, 0x3A2A4A, 1);
    pk::stop(disc, 1, 0x0A0610, 1);
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);

    // A cairo clip can only be narrowed, so the saved state is what lets the ring be drawn outside
    // the emblem's circle later.
    cairo_save(cr);
    cairo_arc(cr, 0, 0, 21.5, 0, 2 * std::numbers::pi);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Emblems are chosen by the numeric value of the upgrade, so reordering game::Upgrade would
    // swap icons without a compile error. Any value outside 0 to 7 gets the hyper star.
    switch (static_cast<int>(u)) {
    case 0: reactor(cr); break;
    case 1: drones(cr); break;
    case 2: missile(cr); break;
    case 3: iconWings(cr, 0x40E0C8, false); break;
    case 4: bombs(cr); break;
    case 5: armor(cr); break;
    case 6: magnet(cr); break;
    case 7: iconWings(cr, 0x50FF90, true); break;
    default: hyper(cr); break;
    }
    cairo_restore(cr);

    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 22.5, 0, 2 * std::numbers::pi);
    orn::gold(cr, -22, -22, 18, 24);
    // At radius 22.5 this width covers 20.8 to 24.2, which hides both the clip edge at 21.5 and
    // the disc's rim at 22.
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 24.4, 0, 2 * std::numbers::pi);
    outline(cr, 0x1A0C02, 0.9, 0.8);
    // A faint gleam on the ring's inner edge, running from the left side to just past the top, on
    // the same side as the disc's light.
    cairo_arc(cr, 0, 0, 21, 1.05 * std::numbers::pi, 1.55 * std::numbers::pi);
    outline(cr, 0xFFFFFF, 0.35, 1);
}

}  // namespace screens
