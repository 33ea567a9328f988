// Enemy bullet looks: one 32-unit sprite per shape and colour index. Pure
// and without randomness; elongated looks point their tip toward -y.
#include <cairo.h>

#include <cmath>

#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/core/sprites_kit.h"

namespace gfx {

namespace {

using spritekit::disc;
using spritekit::fill;
using spritekit::fillWith;
using spritekit::kPi;
using spritekit::stroke;
using spritekit::strokeLine;

using pk::dark;
using pk::light;

// Every look below calls this before drawing its shapes, so the halo lies at the back and later
// fills cover its middle. Several looks call it again at the end with a small radius, for a
// highlight on top.
void glow(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    pk::glowDot(cr, x, y, r, c, alpha);
}

// Leaves the path in place after filling, unlike cairo_fill, so the caller can outline the same
// shape; every use here is followed by a stroke.
void fillKeep(cairo_t* cr, unsigned c, double alpha = 1) {
    pk::src(cr, c, alpha);
    cairo_fill_preserve(cr);
}

// A closed outline: move to the first point, then cubic curves of three
// points each (control, control, end).
void curves(cairo_t* cr, std::initializer_list<double> xy) {
    // The list must hold 2 + 6n numbers, at least the two of the starting point, as p[0] and p[1]
    // are read unchecked.
    const double* p = xy.begin();
    cairo_new_path(cr);
    cairo_move_to(cr, p[0], p[1]);
    // The bound admits whole groups of six only. The 20 numbers of drop give i = 2, 8 and 14, so
    // three curves; numbers left over at the end would be ignored.
    for (std::size_t i = 2; i + 5 < xy.size(); i += 6)
        cairo_curve_to(cr, p[i], p[i + 1], p[i + 2], p[i + 3], p[i + 4], p[i + 5]);
    cairo_close_path(cr);
}

// Creates a new pattern with every stop fully opaque; stops that need their own opacity have to be
// added by hand, as bubble does. The caller takes over the reference, and each use here passes it
// straight on to fillWith.
cairo_pattern_t* linear(double x0, double y0, double x1, double y1,
                        std::initializer_list<std::pair<double, unsigned>> stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [offset, c] : stops) pk::stop(g, offset, c, 1);
    return g;
}

// The radial counterpart of linear, also opaque throughout. The first circle is where offset 0
// lies; setting it off centre moves the bright spot, which gives the looks below their lit side.
cairo_pattern_t* radial(double x0, double y0, double r0, double x1, double y1, double r1,
                        std::initializer_list<std::pair<double, unsigned>> stops) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    for (const auto& [offset, c] : stops) pk::stop(g, offset, c, 1);
    return g;
}

// Stacks discs from back to front, so the radii must shrink from R1 to R3 for each layer to stay
// visible. Shape 0 passes 6.4, 5.4 and 3.4: a black rim 1 unit wide at opacity 0.55, a coloured
// ring 2 units wide and a white core.
void orb(cairo_t* cr, unsigned c, double G, double R1, double A1, double R2, double R3) {
    glow(cr, 0, 0, G, c, 1);
    disc(cr, 0, 0, R1);
    fill(cr, 0x000000, A1);
    disc(cr, 0, 0, R2);
    fill(cr, c);
    disc(cr, 0, 0, R3);
    fill(cr, 0xFFFFFF);
}

void oval(cairo_t* cr, unsigned c) {
    cairo_save(cr);
    cairo_scale(cr, 0.42, 1);
    glow(cr, 0, 0, 13, c, 0.9);
    disc(cr, 0, 0, 8);
    cairo_restore(cr);
    // The path outlives the restore, because cairo keeps it outside the saved state and already
    // transformed, so the ellipse is filled as it was built.
    fill(cr, 0xFFFFFF);
}

void star(cairo_t* cr, unsigned c) {
    glow(cr, 0, 0, 12, c, 0.8);
    cairo_new_path(cr);
    // Eight corners 45 degrees apart alternate between radius 7.5 and 3, which makes four points
    // lying on the axes. The first cairo_line_to starts the path, as there is no current point
    // yet.
    for (int k = 0; k < 8; ++k) {
        const double r = (k % 2 == 0) ? 7.5 : 3;
        const double ang = k * kPi / 4;
        cairo_line_to(cr, r * std::cos(ang), r * std::sin(ang));
    }
    cairo_close_path(cr);
    fill(cr, 0xFFFFFF);
}

void leaf(cairo_t* cr, unsigned c) {
    glow(cr, 0, 0, 12, c, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -14);
    cairo_curve_to(cr, 6.5, -8, 6, 6, 1.2, 12);
    cairo_line_to(cr, -1.2, 12);
    cairo_curve_to(cr, -6, 6, -6.5, -8, 0, -14);
    cairo_close_path(cr);
    fillWith(cr, linear(-6, 0, 6, 0, {{0, dark(c, 0.35)}, {0.5, light(c, 0.55)}, {1, dark(c, 0.35)}}));
    // Pairs of veins run outward and down from the midrib, getting shorter toward the base: at i =
    // 0 they start at y -9 and reach x 5 to either side, at i = 5 they start at y 8 and reach x 3.
    for (int i = 0; i <= 5; ++i) {
        const double y = 3.4 * i - 9;
        strokeLine(cr, 0, y, 0.4 * i - 5, y + 2.6, dark(c, 0.5), 0.8, 0.5);
        strokeLine(cr, 0, y, 5 - 0.4 * i, y + 2.6, dark(c, 0.5), 0.8, 0.5);
    }
    // Ends at y 15, below the leaf's edge at 12, so the last 3 units stand out as a stalk.
    strokeLine(cr, 0, -13, 0, 15, 0xFFFFFF, 0.95, 0.9);
}

// The bullet colour shows only in the halo and the tip; from offset 0.35 down the gradient has
// fixed tan and brown tones.
void drop(cairo_t* cr, unsigned c) {
    glow(cr, 0, -6, 10, c, 0.9);
    curves(cr, {0, -15, 2, -6, 4.2, 6, 4, 12, 1.5, 14, -1.5, 14, -4, 12, -4.2, 6, -2, -6, 0, -15});
    fillWith(cr, linear(0, -15, 0, 14, {{0, light(c, 0.7)}, {0.35, 0xE8D0A0}, {1, 0x6A4A2A}}));
    strokeLine(cr, -1, -10, -2.2, 10, 0xFFFFFF, 0.6, 0.6);
}

void bubble(cairo_t* cr, unsigned c) {
    glow(cr, 0, 0, 14, c, 0.6);
    // Built without radial because the stops differ in opacity: nearly clear in the middle and 0.9
    // at the rim, so what lies behind the bullet shows through.
    cairo_pattern_t* g = cairo_pattern_create_radial(-3, -3, 1, 0, 0, 10);
    pk::stop(g, 0, 0xFFFFFF, 0.15);
    pk::stop(g, 0.7, c, 0.25);
    pk::stop(g, 1, light(c, 0.5), 0.9);
    disc(cr, 0, 0, 10);
    // The last argument keeps the circle as the current path for the white outline on the next
    // line.
    fillWith(cr, g, true);
    stroke(cr, 0xFFFFFF, 0.8, 1);
    disc(cr, -3.6, -3.8, 2.6);
    fill(cr, 0xFFFFFF, 0.95);
    disc(cr, 4, 4.2, 1.2);
    fill(cr, 0xFFFFFF, 0.6);
}

void slime(cairo_t* cr) {
    glow(cr, 0, 2, 12, 0x80FF40, 0.9);
    curves(cr, {0, -12, 3, -6, 7, -1, 7, 4, 7, 9, 3.5, 11, 0, 11, -3.5, 11, -7, 9, -7, 4, -7, -1, -3, -6,
                0, -12});
    fillWith(cr, radial(-2, 2, 1, 0, 4, 9, {{0, 0xE8FF90}, {0.5, 0x60D030}, {1, 0x1E5A14}}));
    disc(cr, -2.4, 2, 1.6);
    fill(cr, 0xFFFFFF, 0.9);
}

void crescent(cairo_t* cr, unsigned c) {
    glow(cr, 0, -2, 13, c, 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // With y pointing down, angles from 1.18 to 1.82 pi pass over the top, so both arcs bulge
    // toward -y. The coloured one peaks at y 8 - 13 = -5, the white one at 11 - 10 = 1.
    cairo_arc(cr, 0, 8, 13, 1.18 * kPi, 1.82 * kPi);
    stroke(cr, c, 1, 3.6);
    // Starts without cairo_new_path, so it relies on the stroke above having used up the first
    // arc; otherwise cairo would join the two with a straight line.
    cairo_arc(cr, 0, 11, 10, 1.18 * kPi, 1.82 * kPi);
    stroke(cr, 0xFFFFFF, 0.95, 1.6);
}

void water(cairo_t* cr) {
    glow(cr, 0, 0, 10, 0x60C8FF, 0.9);
    curves(cr, {0, -11, 2.5, -5, 5, -1, 5, 3, 5, 7, 2.5, 9, 0, 9, -2.5, 9, -5, 7, -5, 3, -5, -1, -2.5, -5,
                0, -11});
    fillWith(cr, radial(-1.5, 1, 1, 0, 3, 7, {{0, 0xFFFFFF}, {0.5, 0x8AD8FF}, {1, 0x2A78C8}}));
    // Three droplets trail below at x -3.5, 0 and 3.5. The middle one sits lower, at y 14, and
    // with its radius of 1.2 still ends inside the sprite's edge at 16.
    for (int k = 0; k < 3; ++k) {
        disc(cr, (k - 1) * 3.5, 12 + 2 * (k % 2), 1.2);
        fill(cr, 0xD8F4FF, 0.8);
    }
}

void shard(cairo_t* cr, unsigned c) {
    // Uneven corner radii give a broken outline; being a fixed table, they yield the same picture
    // on every paint, which a cached sprite depends on.
    static const double rr[7] = {9.5, 7.5, 10, 8, 9, 7, 9.8};
    glow(cr, 0, 0, 12, c, 0.7);
    cairo_new_path(cr);
    for (int k = 0; k < 7; ++k) {
        const double ang = 2 * kPi * k / 7;
        cairo_line_to(cr, rr[k] * std::cos(ang), rr[k] * std::sin(ang));
    }
    cairo_close_path(cr);
    fillWith(cr, linear(-8, -8, 8, 8, {{0, 0xB0A090}, {1, 0x3E342C}}));
    const unsigned crack = light(c, 0.4);
    strokeLine(cr, -5, -3, 1, 1, crack, 0.95, 1.1);
    strokeLine(cr, 1, 1, 4, -4, crack, 0.95, 0.9);
    strokeLine(cr, 1, 1, 2, 6, crack, 0.9, 0.8);
}

void snowflake(cairo_t* cr, unsigned c) {
    glow(cr, 0, 0, 12, 0xFFFFFF, 0.5);
    for (int k = 0; k < 6; ++k) {
        const double ang = k * kPi / 3;
        strokeLine(cr, 0, 0, 11 * std::cos(ang), 11 * std::sin(ang), 0xF4F0FF, 0.95, 0.9);
    }
    // The hexagon corners use the same 60 degree steps as the arms, so each ring meets the arms
    // exactly; the largest, 10.5, stays just inside the arm tips at 11.
    for (double r : {4.0, 7.5, 10.5}) {
        cairo_new_path(cr);
        for (int k = 0; k < 6; ++k) cairo_line_to(cr, r * std::cos(k * kPi / 3), r * std::sin(k * kPi / 3));
        cairo_close_path(cr);
        stroke(cr, 0xE8E0FF, 0.85, 0.7);
    }
    disc(cr, 0, 0, 2.4);
    fill(cr, c);
}

void flame(cairo_t* cr) {
    glow(cr, 0, 2, 13, 0xFF8020, 1);
    curves(cr, {0, -13, 4, -6, 8, 0, 6, 6, 4.5, 10, 2, 11, 0, 11, -2, 11, -4.5, 10, -6, 6, -8, 0, -4, -6,
                0, -13});
    fillWith(cr,
             radial(0, 5, 1, 0, 3, 11, {{0, 0xFFFFFF}, {0.35, 0xFFE070}, {0.75, 0xFF7A20}, {1, 0xC02008}}));
}

void rocket(cairo_t* cr, unsigned c) {
    glow(cr, 0, 9, 9, c, 0.9);
    curves(cr, {0, 13, 3.5, 9, 2, 6, 0, 5, -2, 6, -3.5, 9, 0, 13});
    fill(cr, 0xFFF0B0);
    // Mirrored fins, drawn before the hull. Their roots at x 2.6 lie inside the hull's edge at 3,
    // so the hull covers the joint.
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 2.6 * s, 1);
        cairo_line_to(cr, 6 * s, 6.5);
        cairo_line_to(cr, 2.6 * s, 5);
        cairo_close_path(cr);
        fillKeep(cr, 0x4A3A30);
        stroke(cr, 0x1A1008, 0.8, 0.7);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -14);
    cairo_curve_to(cr, 3.4, -10, 3, -6, 3, -2);
    cairo_line_to(cr, 3, 5);
    cairo_line_to(cr, -3, 5);
    cairo_line_to(cr, -3, -2);
    cairo_curve_to(cr, -3, -6, -3.4, -10, 0, -14);
    cairo_close_path(cr);
    fillWith(cr, linear(-3, 0, 3, 0, {{0, 0x5A4C40}, {0.45, 0xD8C8B0}, {1, 0x4A3C30}}), true);
    stroke(cr, 0x1A1008, 0.9, 0.8);
    // The nose is painted over the finished, outlined hull down to y -7; besides the halo it is
    // the only part in the bullet colour.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -14);
    cairo_curve_to(cr, 3, -10.5, 2.9, -8, 2.9, -7);
    cairo_line_to(cr, -2.9, -7);
    cairo_curve_to(cr, -2.9, -8, -3, -10.5, 0, -14);
    cairo_close_path(cr);
    fill(cr, c);
}

void ice(cairo_t* cr) {
    glow(cr, 0, 0, 13, 0x9AE8FF, 1);
    curves(cr, {0, -7.5, 5.5, -7, 7, -1, 5.5, 3.5, 3.5, 7, -3.5, 7.5, -5.5, 3, -7.5, -1.5, -5, -7.5, 0,
                -7.5});
    fillWith(cr, radial(-1.5, -4, 0.5, 0, 0, 8, {{0, 0xFFFFFF}, {0.45, 0xC8F4FF}, {1, 0x4A78B0}}), true);
    stroke(cr, 0x1A2A48, 0.9, 0.9);
    for (int j = 0; j < 3; ++j) {
        disc(cr, 2.2 * j - 2, 1 + 1.8 * (j % 2), 1);
        fill(cr, 0x2A4A78, 0.7);
    }
    glow(cr, -1.5, -4, 2.5, 0xFFFFFF, 0.9);
}

void seed(cairo_t* cr, bool green) {
    glow(cr, 0, 0, 13, green ? 0x60FF80 : 0xC080FF, 0.9);
    cairo_new_path(cr);
    // The radius swings around 8.2 by at most 1.8, giving a lumpy outline between 6.4 and 10. Both
    // sines repeat over a full turn, so the point at k = 24 falls on the first one and the outline
    // closes without a step.
    for (int k = 0; k <= 24; ++k) {
        const double ang = 2 * kPi * k / 24;
        const double r = 8.2 + 1.2 * std::sin(3 * ang + 0.7) + 0.6 * std::sin(5 * ang);
        cairo_line_to(cr, r * std::cos(ang), r * std::sin(ang));
    }
    cairo_close_path(cr);
    fillWith(cr,
             green ? radial(-2.5, -3, 0.5, 0, 0, 10, {{0, 0xE0FFE8}, {0.4, 0x40D070}, {1, 0x0A4A20}})
                   : radial(-2.5, -3, 0.5, 0, 0, 10, {{0, 0xF0D8FF}, {0.4, 0xA060E8}, {1, 0x3A1A70}}),
             true);
    stroke(cr, green ? 0x062810 : 0x1A0838, 0.85, 0.9);
    glow(cr, -3, -3.5, 2.6, 0xFFFFFF, 0.95);
    for (int i = 0; i < 4; ++i) glow(cr, 4.5 * std::cos(1.7 * i), 4 * std::sin(2.3 * i), 1.1, 0x9AF0FF, 0.9);
}

void frost(cairo_t* cr) {
    glow(cr, 0, 0, 12, 0x9AE8FF, 0.9);
    for (int k = 0; k < 6; ++k) {
        cairo_save(cr);
        // Each blade is built pointing up and turned by k x 60 degrees; the path keeps that
        // rotation after the restore.
        cairo_rotate(cr, k * kPi / 3);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -9.5);
        cairo_line_to(cr, 2.2, -2);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, -2.2, -2);
        cairo_close_path(cr);
        cairo_restore(cr);
        fillKeep(cr, k % 2 == 0 ? 0xA8E0FF : 0xE8FBFF);
        stroke(cr, 0x2A5A90, 0.85, 0.6);
    }
    glow(cr, 0, 0, 3, 0xFFFFFF, 1);
}

void beetle(cairo_t* cr, unsigned c) {
    glow(cr, 0, -2, 13, c, 0.55);
    curves(cr, {0, 4, 3, 8, 6.5, 11, 6, 14, 3, 12, 1, 11.5, 0, 10, -1, 11.5, -3, 12, -6, 14, -6.5, 11, -3, 8,
                0, 4});
    fillKeep(cr, light(c, 0.15), 0.95);
    stroke(cr, dark(c, 0.5), 0.9, 0.6);
    // A unit circle is scaled, tilted and shifted into an oval on each side, with the top leaning
    // outward. These come before the body, which then hides their inner parts.
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, 4.2 * s, -3.5);
        cairo_rotate(cr, 0.7 * s);
        cairo_scale(cr, 1.4, 3.2);
        disc(cr, 0, 0, 1);
        cairo_restore(cr);
        fill(cr, c, 0.9);
    }
    curves(cr, {0, -13, 4.6, -11, 5.2, -3, 3.2, 2, 2, 5, 1, 6, 0, 6, -1, 6, -2, 5, -3.2, 2, -5.2, -3, -4.6,
                -11, 0, -13});
    fillWith(cr, linear(-5, 0, 5, 0, {{0, 0xF0F8FF}, {0.45, 0x9AB8D8}, {1, 0x34466A}}), true);
    stroke(cr, 0x16203A, 0.9, 0.7);
    strokeLine(cr, 0, -9, 0, 4, c, 0.9, 1.6);
    for (int s = -1; s <= 1; s += 2) {
        disc(cr, 2.4 * s, -8.6, 1.1);
        fill(cr, 0x080808);
    }
    glow(cr, -1.6, -10, 1, 0xFFFFFF, 0.9);
}

void mine(cairo_t* cr, unsigned c) {
    glow(cr, 0, 0, 13, c, 0.8);
    // The knobs reach from radius 4.5 to 8.7, and the disc of 6.2 drawn afterwards hides their
    // inner part, leaving a bumpy rim.
    for (int k = 0; k < 9; ++k) {
        const double ang = 2 * kPi * k / 9;
        disc(cr, 6.6 * std::cos(ang), 6.6 * std::sin(ang), 2.1);
        fill(cr, k % 2 == 0 ? 0xB8B080 : 0xD8D0A0);
    }
    disc(cr, 0, 0, 6.2);
    fillWith(cr, radial(-1.5, -1.5, 0.5, 0, 0, 6.2, {{0, 0xF4F0D0}, {0.6, 0xA8A070}, {1, 0x4A4630}}));
    disc(cr, 0, 0, 2.6);
    fill(cr, light(c, 0.3));
}

void fire(cairo_t* cr) {
    static const double mr[8] = {8, 7, 8.6, 6.8, 8.2, 7.2, 8.8, 7};
    glow(cr, 0, -2, 13, 0xFF8A30, 0.9);
    cairo_new_path(cr);
    for (int k = 0; k < 8; ++k) {
        const double ang = k * kPi / 4;
        cairo_line_to(cr, mr[k] * std::cos(ang), mr[k] * std::sin(ang));
    }
    cairo_close_path(cr);
    fillWith(cr, linear(0, -8, 0, 8, {{0, 0xFFE8B0}, {0.3, 0xC0602A}, {1, 0x2A1810}}));
    strokeLine(cr, -4, 2, 0, -1, 0xFFB040, 0.95, 1.2);
    strokeLine(cr, 0, -1, 3, 4, 0xFFB040, 0.9, 1);
    strokeLine(cr, 0, -1, 1, -5, 0xFFF0A0, 0.9, 0.9);
    glow(cr, 0, -5, 3, 0xFFFFFF, 0.9);
}

void larva(cairo_t* cr, unsigned c) {
    glow(cr, 0, 0, 9, c, 0.9);
    // Five overlapping segments shrink from radius 2.6 to 1.32. The sideways shift grows with the
    // square of s, from 0 to 2 units, so the tail curls to the right.
    for (int s = 0; s <= 4; ++s) {
        cairo_save(cr);
        cairo_translate(cr, 0.125 * s * s, 2.2 * s - 4);
        cairo_scale(cr, 1, 0.75);
        disc(cr, 0, 0, 2.6 - 0.32 * s);
        cairo_restore(cr);
        fill(cr, s % 2 == 0 ? 0xFF8AA0 : 0xFFB0C0);
    }
    strokeLine(cr, -0.6, -5, -2.8, -9, 0xFFD0D8, 0.9, 0.45);
    strokeLine(cr, 0.6, -5, 2.6, -9, 0xFFD0D8, 0.9, 0.45);
    glow(cr, 0, -1, 2.2, light(c, 0.5), 1);
}

void pod(cairo_t* cr, unsigned c) {
    glow(cr, 0, 1, 13, c, 0.6);
    cairo_save(cr);
    cairo_translate(cr, 0, 1);
    cairo_scale(cr, 6.2, 9.5);
    disc(cr, 0, 0, 1);
    cairo_restore(cr);
    fillWith(cr, linear(-6, 0, 6, 0, {{0, 0x7A4A24}, {0.5, 0x9A6230}, {1, 0x4A2A14}}));
    for (int o = 0; o <= 5; ++o) {
        const double y = 2.9 * o - 7;
        // Narrows the rows toward both ends to follow the oval: w is about 0.37 for o = 0 and o =
        // 5 and 0.97 for o = 2, so columns stand about 1.3 or 3.4 units apart. Odd rows shift by
        // 1.2 to stagger the scales.
        const double w = std::sin(kPi * (0.8 + o) / 6.6);
        for (int m = -1; m <= 1; ++m) {
            const double x = 3.472 * w * m + 1.2 * (o % 2);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 2.2, y);
            cairo_curve_to(cr, x - 2, y + 2.4, x + 2, y + 2.4, x + 2.2, y);
            stroke(cr, 0x3A200E, 0.9, 0.7);
            glow(cr, x, y + 1.4, 1, 0xD8A060, 0.7);
        }
    }
    strokeLine(cr, 0, -9.5, 0.6, -12.5, 0x4A2A14, 0.95, 1.2);
    glow(cr, -2.2, -4, 1.6, light(c, 0.6), 0.8);
}

}  // namespace

void paintBulletCore(cairo_t* cr, int shape, int colourIndex) {
    const unsigned c = bulletColor(colourIndex);
    // Butt caps unless a look asks for round ones.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Looks called without c have fixed colours, so they come out the same for every colour index.
    switch (shape) {
        case 0: orb(cr, c, 11, 6.4, 0.55, 5.4, 3.4); break;
        case 1: orb(cr, c, 13, 7.6, 0.5, 6.5, 4.4); break;
        case 2: oval(cr, c); break;
        case 3: orb(cr, c, 15, 11.2, 0.5, 10, 6.5); break;
        case 4: star(cr, c); break;
        case 6: leaf(cr, c); break;
        case 7: drop(cr, c); break;
        case 8: bubble(cr, c); break;
        case 9: slime(cr); break;
        case 10: crescent(cr, c); break;
        case 11: water(cr); break;
        case 12: shard(cr, c); break;
        case 13: snowflake(cr, c); break;
        case 14: flame(cr); break;
        case 15: rocket(cr, c); break;
        case 16: ice(cr); break;
        // Seeds come in two palettes only: index 3, the green entry of bulletColor, picks the
        // green one and every other index the violet one.
        case 17: seed(cr, colourIndex == 3); break;
        case 18: frost(cr); break;
        case 19: beetle(cr, c); break;
        case 20: mine(cr, c); break;
        case 21: fire(cr); break;
        case 22: larva(cr, c); break;
        case 23: pod(cr, c); break;
        default: break;  // 5 is gas, drawn elsewhere; the rest has no look
    }
}

}  // namespace gfx
