// The player's shots, the option drone, the simple enemy types and three
// small sprites of the beast fights. -y is "up" on screen, where shots fly.
#include <cairo.h>

#include <cmath>
#include <cstdint>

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
using spritekit::Xor32;

// Leaves the closed triangle as the current path, dropping any path before it, so the caller picks
// the paint: a flat fill here, pk::chitin for the spikes of the spore.
void triangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_close_path(cr);
}

// Each channel (a + b) / 2, rounded half up, exactly.
unsigned halfway(unsigned a, unsigned b) {
    unsigned out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        // Each channel is averaged on its own, and (255 + 255 + 1) / 2 is still 255, so nothing
        // carries into the next one. For 0xE07A5A and 0x6A4A2A the result is 0xA56242: the red is
        // (224 + 106 + 1) / 2 = 165.
        const unsigned ca = (a >> shift) & 0xFF;
        const unsigned cb = (b >> shift) & 0xFF;
        out |= ((ca + cb + 1) / 2) << shift;
    }
    return out;
}

// ---- shots ----

void vulcanStreak(cairo_t* cr) {
    cairo_save(cr);
    // The scale makes the disc of radius 28 an ellipse about 6.2 units to each side and 28 up and
    // down. The gradient runs along y only, so the squeeze leaves it alone: white at the leading
    // tip, clear at the tail.
    cairo_scale(cr, 0.22, 1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -28, 0, 28);
    pk::stop(g, 0, 0xFFFFFF, 1);
    pk::stop(g, 0.3, 0xFFE080, 1);
    pk::stop(g, 1, 0xFF6020, 0);
    disc(cr, 0, 0, 28);
    fillWith(cr, g);
    cairo_restore(cr);
}

void laserBar(cairo_t* cr) {
    // The colour runs across the bar and reaches alpha 0 at x = -8 and 8, just where the rectangle
    // ends, so the long sides fade out without an edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(-8, 0, 8, 0);
    pk::stop(g, 0, 0x3CA8FF, 0);
    pk::stop(g, 0.35, 0x6CC8FF, 0.9);
    pk::stop(g, 0.5, 0xFFFFFF, 1);
    pk::stop(g, 0.65, 0x6CC8FF, 0.9);
    pk::stop(g, 1, 0x3CA8FF, 0);
    cairo_new_path(cr);
    cairo_rectangle(cr, -8, -30, 16, 60);
    fillWith(cr, g);
}

void homingDart(cairo_t* cr) {
    cairo_save(cr);
    cairo_scale(cr, 0.3, 1);
    pk::glowDot(cr, 0, 0, 22, 0xC066FF, 0.9);
    // The squeeze is for the glow alone; the white core's coordinates are in unscaled units.
    cairo_restore(cr);
    triangle(cr, 0, -14, 2.2, 6, -2.2, 6);
    fill(cr, 0xFFFFFF, 1);
}

void missile(cairo_t* cr) {
    // The exhaust glow comes first, so that the hull covers its upper part; the glow at the nose
    // comes last, on top of the hull.
    pk::glowDot(cr, 0, 11, 7, 0xFFA040, 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -15);
    cairo_curve_to(cr, 2.6, -8, 2.8, 2, 1.6, 8);
    cairo_line_to(cr, -1.6, 8);
    cairo_curve_to(cr, -2.8, 2, -2.6, -8, 0, -15);
    cairo_close_path(cr);
    // The box given with the colour spans the control points of the path above, x from -2.8 to 2.8
    // and y from -15 to 8; change it together with the outline.
    pk::chitin(cr, 0xD85A3A, -2.8, -15, 2.8, 8, 0.9);
    // strokeLine uses whatever cap the context has, so the painter sets its own instead of relying
    // on what was drawn before.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (double y : {-2.0, 1.0, 4.0}) {
        strokeLine(cr, -2.1, y, 2.1, y + 1, 0x5A1A10, 0.8, 0.5);
    }
    for (double s : {-1.0, 1.0}) {
        triangle(cr, 1.8 * s, 4, 5 * s, 9, 1.4 * s, 7.5);
        fill(cr, 0x8A2A20, 1);
    }
    pk::glowDot(cr, 0, -13, 3.2, 0xFFF0A0, 0.9);
}

void sickle(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -26, 6);
    // Two arcs between the same end points make the blade: at the middle the outer one reaches y =
    // -13.5 and the inner one y = -4.5, so it is 9 units thick there and runs to a point at both
    // ends.
    cairo_curve_to(cr, -20, -20, 20, -20, 26, 6);
    cairo_curve_to(cr, 16, -8, -16, -8, -26, 6);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -18, 0, 2);
    pk::stop(g, 0, 0xF4FBFF, 1);
    pk::stop(g, 0.45, 0xA8C0D8, 1);
    pk::stop(g, 1, 0x5A6A80, 1);
    fillWith(cr, g);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_new_path(cr);
    cairo_move_to(cr, -24, 5);
    cairo_curve_to(cr, -15, -7, 15, -7, 24, 5);
    stroke(cr, 0xE8B840, 0.95, 1.6);
    // No new path is needed here: the stroke before has consumed the inner edge, so this starts
    // the outer one on an empty path.
    cairo_move_to(cr, -25, 5);
    cairo_curve_to(cr, -19, -19, 19, -19, 25, 5);
    stroke(cr, 0xFFFFFF, 0.95, 1.1);
    pk::glowDot(cr, 0, -9, 3.5, 0xFFF0B0, 0.9);
}

void prism(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -22);
    cairo_line_to(cr, 7, 0);
    cairo_line_to(cr, 0, 22);
    cairo_line_to(cr, -7, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-7, -22, 7, 22);
    pk::stop(g, 0, 0xFFFFFF, 0.95);
    pk::stop(g, 0.3, 0xFF80E0, 0.9);
    pk::stop(g, 0.6, 0x80C0FF, 0.9);
    pk::stop(g, 1, 0x80FFC0, 0.85);
    fillWith(cr, g);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    strokeLine(cr, 0, -22, 0, 22, 0xFFFFFF, 0.8, 1);
}

void stinger(cairo_t* cr) {
    pk::glowDot(cr, 0, 14, 6, 0x80FF60, 0.7);
    // Built like the missile: tail glow, hull, then the tip glow, with the box for pk::chitin
    // again matching the extent of the control points.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -18);
    cairo_curve_to(cr, 3.4, -6, 3.6, 6, 2, 14);
    cairo_line_to(cr, -2, 14);
    cairo_curve_to(cr, -3.6, 6, -3.4, -6, 0, -18);
    cairo_close_path(cr);
    pk::chitin(cr, 0x6AA040, -3.6, -18, 3.6, 14, 0.9);
    pk::glowDot(cr, 0, -15, 2.6, 0xF0FFC0, 0.9);
}

void sporePod(cairo_t* cr) {
    for (int i = 0; i < 10; ++i) {
        // Ten spikes, 36 degrees apart, from radius 10 out to 17. The body of radius 11 is drawn
        // after them and hides their bases.
        const double A = i * kPi / 5;
        triangle(cr, 10 * std::cos(A - 0.2), 10 * std::sin(A - 0.2), 17 * std::cos(A), 17 * std::sin(A),
                 10 * std::cos(A + 0.2), 10 * std::sin(A + 0.2));
        fill(cr, 0x6A8A30, 1);
    }
    pk::segment(cr, 0, 0, 11, 11, 0x5A7A2A, 0);
    pk::glowDot(cr, 0, 0, 8, 0xB0FF60, 0.95);
}

// ---- enemies ----

struct Palette {
    unsigned p0, p1, p2;
};

// Body, accent and light colour of the simple enemies of each world.
const Palette& paletteOf(int world) {
    static const Palette k[10] = {
        {0x6F9AA8, 0xE07A5A, 0x60E8FF}, {0xA88A5C, 0xD04A28, 0xFFB040}, {0x2C2F44, 0xE23CC8, 0xFF4CE8},
        {0x6A5A80, 0x6A4AD8, 0xC0A0FF}, {0xC4D8EA, 0x3A6EA8, 0x7AE0FF}, {0x3A2A26, 0xFF5020, 0xFFA040},
        {0x3A6A30, 0xD04A8A, 0xC0FF60}, {0xB08A40, 0x8A5A2A, 0x60C0FF}, {0xE0B090, 0xD07A50, 0xFFE0A0},
        {0x4A2C5C, 0x5AD890, 0x9AFF70},
    };
    // The clamp keeps the index inside the ten rows: -1 gives the first, 12 the last. The table is
    // static, so the returned reference stays valid.
    return k[world < 0 ? 0 : (world > 9 ? 9 : world)];
}

// Painted from back to front: capsule, legs, shell, head. The world's palette shows only in the
// gem, through p2; the other colours are fixed.
void carrier(cairo_t* cr, const Palette& p) {
    // The capsule it carries, in the colours of the first four weapons.
    pk::glowDot(cr, 0, 16, 18, 0xFFFFFF, 0.55);
    disc(cr, 0, 16, 10);
    fill(cr, 0x101820, 1);
    static const unsigned kWedge[] = {0xFF5A3C, 0x3CA8FF, 0x46E07A, 0xC066FF};
    for (int k = 0; k < 4; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 16);
        // With a current point set, cairo_arc first draws a line from it to the start of the arc,
        // and closing returns to the centre, which makes a pie slice. The radius of 9 leaves a
        // dark rim of one unit from the disc below.
        cairo_arc(cr, 0, 16, 9, k * kPi / 2, (k + 1) * kPi / 2);
        cairo_close_path(cr);
        fill(cr, kWedge[k], 0.95);
    }
    pk::glowDot(cr, -3, 13, 4, 0xFFFFFF, 0.85);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // s mirrors the x coordinates and k steps down the three legs of a side: for s = 1, k = 0 runs
    // from (8, -6) to (9, 14) and k = 2 from (8, 8) to (13, 22). They go over the capsule and
    // under the shell.
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 3; ++k) {
            cairo_new_path(cr);
            cairo_move_to(cr, 8 * s, 7 * k - 6);
            cairo_curve_to(cr, 22 * s, 9 * k - 10, 24 * s, 8 * k + 4, (9 + 2 * k) * s, 4 * k + 14);
            stroke(cr, 0x5A3A10, 1, 2.2);
        }
    }

    cairo_new_path(cr);
    pk::mirrored(cr, {0, -22, 10, -20, 15, -8, 14, 6, 6, 10, 0, 8});
    pk::chitin(cr, 0xE8B030, -15, -22, 15, 10, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    strokeLine(cr, 0, -20, 0, 8, 0x7A5010, 0.8, 0.8);

    for (int s = -1; s <= 1; s += 2) {
        // The bend changes sign along with x, so that the two sides are mirror images.
        pk::filigree(cr, 2 * s, -16, 12 * s, -6, 0.4 * s, 0xFFF0B0);
        pk::filigree(cr, 2 * s, -2, 11 * s, 4, -0.4 * s, 0xFFF0B0);
    }
    pk::gem(cr, 0, -8, 3.2, p.p2);

    pk::segment(cr, 0, -26, 8, 4.5, 0xC89020, 0);
    for (int x = -6; x <= 6; x += 3) {
        triangle(cr, x - 1.2, -29, x, -32, x + 1.2, -29);
        fill(cr, 0xFFE080, 1);
    }
    pk::eye(cr, -4, -25, 1.8, 0x40E0FF);
    pk::eye(cr, 4, -25, 1.8, 0x40E0FF);
}

void spore(cairo_t* cr, const Palette& p) {
    const unsigned spikes = halfway(p.p1, 0x6A4A2A);
    for (int i = 0; i < 12; ++i) {
        const double A = i * kPi / 6;
        // Even spikes end at radius 14, odd ones at 17. The square from -L to L passed below holds
        // the spike whatever its angle, so one box serves the whole ring.
        const double L = (i % 2 == 0) ? 14 : 17;
        triangle(cr, 9 * std::cos(A - 0.14), 9 * std::sin(A - 0.14), L * std::cos(A), L * std::sin(A),
                 9 * std::cos(A + 0.14), 9 * std::sin(A + 0.14));
        pk::chitin(cr, spikes, -L, -L, L, L, 0.4);
    }
    // Drawn after the spikes to cover their bases at radius 9.
    pk::segment(cr, 0, 0, 11, 11, halfway(p.p0, 0x4A6A3A), 0);
    for (int k = 0; k < 6; ++k) {
        const double ang = k * kPi / 3 + 0.3;
        disc(cr, 6 * std::cos(ang), 6 * std::sin(ang), 1.6);
        fill(cr, pk::light(p.p2, 0.3), 0.9);
    }
    pk::glowDot(cr, 0, 0, 7, p.p2, 0.95);
}

void rock(cairo_t* cr, std::uint32_t seed, double R) {
    // The product wraps modulo 2^32 and spreads neighbouring seeds apart. xorshift never leaves a
    // zero state; as the multiplier is odd, the product is zero only if seed + 7 wraps to zero.
    Xor32 rng{(seed + 7u) * 2654435769u};
    cairo_new_path(cr);
    for (int i = 0; i < 13; ++i) {
        const double u = rng.u();
        const double ang = 2.0 * i * kPi / 13;
        // Each corner lies between 0.78 R and R from the centre, 26.5 to 34 for the large rock.
        // The angles are evenly spaced, so the outline never crosses itself.
        const double dist = (0.78 + 0.22 * u) * R;
        // On an empty path the first cairo_line_to acts as a move, so the loop needs no special
        // first corner.
        cairo_line_to(cr, dist * std::cos(ang), dist * std::sin(ang));
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.35 * R, -0.4 * R, 0.1 * R, 0, 0, 1.1 * R);
    pk::stop(g, 0, 0xB09A84, 1);
    pk::stop(g, 0.55, 0x6E5A4A, 1);
    pk::stop(g, 1, 0x2A2018, 1);
    // The path is kept for the outline stroke, which then consumes it.
    fillWith(cr, g, true);
    stroke(cr, 0x1C140E, 1, 1.2);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int t = 0; t < 6; ++t) {
        // Drawn before the test: a dropped crater must not shift the draws
        // of the ones after it, or of the cracks.
        const double u1 = rng.u();
        const double u2 = rng.u();
        const double u3 = rng.u();
        const double x = 1.1 * R * (u1 - 0.5);
        const double y = 1.1 * R * (u2 - 0.5);
        // x and y each lie within 0.55 R of the centre, so this drops just the corners of that
        // square, beyond about 0.71 R.
        if (x * x + y * y > 0.5 * R * R) continue;
        const double q = (0.08 + 0.12 * u3) * R;
        disc(cr, x, y, q);
        fill(cr, 0x2A2018, 0.55);
        cairo_new_path(cr);
        // With y pointing down, these angles cover the upper left of the crater, the side on which
        // the body's gradient has its highlight.
        cairo_arc(cr, x - 0.2 * q, y - 0.2 * q, 0.8 * q, 0.9 * kPi, 1.7 * kPi);
        stroke(cr, 0xD0BCA8, 0.35, 0.8);
    }
    for (int c = 0; c < 2; ++c) {
        // One draw a crack, for its angle alone. It runs outward from 0.2 R to 0.65 R and so ends
        // short of the outline.
        const double u = rng.u();
        const double ang = 2 * kPi * u;
        strokeLine(cr, 0.2 * R * std::cos(ang), 0.2 * R * std::sin(ang), 0.65 * R * std::cos(ang),
                   0.65 * R * std::sin(ang), 0xFFB050, 0.6, 1.2);
    }
}

// ---- the star urchin ----

void starBody(cairo_t* cr, unsigned c) {
    // Polar to window coordinates, with degrees growing clockwise on screen: -90 points up.
    auto at = [](double deg, double r, double& x, double& y) {
        x = r * std::cos(deg * kPi / 180);
        y = r * std::sin(deg * kPi / 180);
    };
    cairo_new_path(cr);
    double x, y;
    // The outline starts in the valley to the left of the top arm. The last arm, at 198 degrees,
    // ends in the valley at 234, which is the same point, so the path closes without a seam.
    at(-90 - 36, 17, x, y);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 5; ++k) {
        const double deg = -90 + 72 * k;
        const double dx = std::cos(deg * kPi / 180);
        const double dy = std::sin(deg * kPi / 180);
        const double nx = std::sin(deg * kPi / 180);
        const double ny = -std::cos(deg * kPi / 180);
        // px and py turn arm coordinates into sprite ones: along runs outward, a positive side is
        // the one the outline arrives on. For the top arm n is (-1, 0), so that is the left.
        auto px = [&](double along, double side) { return along * dx + side * nx; };
        auto py = [&](double along, double side) { return along * dy + side * ny; };
        cairo_curve_to(cr, px(26, 11), py(26, 11), px(44, 7), py(44, 7), px(50, 6), py(50, 6));
        // This curve rounds the tip: from 50 units out its control points at 56 carry it to 54.5
        // on the arm's axis.
        cairo_curve_to(cr, px(56, 4), py(56, 4), px(56, -4), py(56, -4), px(50, -6), py(50, -6));
        // Must come before the curve below, which ends at the valley this writes into x and y.
        at(deg + 36, 17, x, y);
        cairo_curve_to(cr, px(44, -7), py(44, -7), px(26, -11), py(26, -11), x, y);
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(-10, -12, 2, 0, 0, 58);
    pk::stop(g, 0, pk::light(c, 0.55), 1);
    pk::stop(g, 0.45, c, 1);
    pk::stop(g, 1, pk::dark(c, 0.45), 1);
    fillWith(cr, g, true);
    stroke(cr, pk::dark(c, 0.7), 0.9, 1.4);

    for (int k = 0; k < 5; ++k) {
        const double rad = (-90 + 72 * k) * kPi / 180;
        const double dx = std::cos(rad);
        const double dy = std::sin(rad);
        for (int j = 0; j < 7; ++j) {
            const double t = 16 + 5.2 * j;
            for (int s = -1; s <= 1; ++s) {
                // The rows of three beads narrow with the arm: from 6.1 to each side at t = 16 to
                // about 3.3 at t = 47.2, while the bead radius falls from 1.78 to 1.16.
                const double w = s * (7.5 - 0.09 * t);
                disc(cr, t * dx + w * -std::sin(rad), t * dy + w * std::cos(rad), 2.1 - 0.02 * t);
                pk::src(cr, pk::light(c, 0.7), 0.85);
                cairo_fill_preserve(cr);
                stroke(cr, pk::dark(c, 0.5), 0.6, 0.5);
            }
        }
    }

    cairo_pattern_t* m = cairo_pattern_create_radial(-5, -6, 1, 0, 0, 20);
    pk::stop(m, 0, pk::light(c, 0.65), 1);
    pk::stop(m, 1, c, 1);
    // The centre disc goes on last: its radius of 19 covers the valleys at 17 and nearly all of
    // the innermost beads.
    disc(cr, 0, 0, 19);
    fillWith(cr, m);
}

void starFace(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        disc(cr, 8 * s, -5, 6.5);
        pk::src(cr, 0xFFFFFF, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0x2A1430, 0.9, 1.2);
        pk::glowDot(cr, 15 * s, 5, 4.5, 0xFF7AA0, 0.75);
    }
    cairo_new_path(cr);
    // Angles 36 to 144 are centred on 90, which is down on screen, so the arc is a smile with its
    // lowest point at y = 11.
    cairo_arc(cr, 0, 3, 8, 36 * kPi / 180, 144 * kPi / 180);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 0x2A1430, 1, 2);
}

}  // namespace

void paintShot(cairo_t* cr, int a, int b) {
    // Only the low byte picks the shot: 0x105 draws the same as 5. b matters just for the
    // fallback, where it adds to the glow's radius of 20.
    switch (a & 0xFF) {
        case 0:
        case 5: vulcanStreak(cr); break;
        case 1: laserBar(cr); break;
        case 3: homingDart(cr); break;
        case 4: missile(cr); break;
        case 8: sickle(cr); break;
        case 10: prism(cr); break;
        case 11: stinger(cr); break;
        case 12: sporePod(cr); break;
        default: pk::glowDot(cr, 0, 0, 20.0 + b, 0xFFFFFF, 1); break;
    }
}

void paintOption(cairo_t* cr, int a, int) {
    const unsigned c = weaponColor(a);
    pk::glowDot(cr, 0, 3, 13, c, 0.5);
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, 2.5 * s, -2);
        cairo_rotate(cr, 0.5 * s);
        // Cairo applies the last transform first: the unit disc is stretched into an ellipse, then
        // tilted, then moved to the wing's joint. With the 0.9 offset its centre lies 5.85 units
        // out from there.
        cairo_scale(cr, 6.5, 2.6);
        disc(cr, 0.9 * s, 0, 1);
        // The path is not part of the saved state, so the ellipse survives the restore and is
        // filled below in plain units.
        cairo_restore(cr);
        fill(cr, 0xE8F4FF, 0.45);
    }
    cairo_save(cr);
    cairo_scale(cr, 1, 1.35);
    // The scale also moves the centre: 3.4 becomes 4.59, and the ellipse spans y from about -0.3
    // to 9.5.
    disc(cr, 0, 3.4, 3.6);
    cairo_restore(cr);
    fill(cr, pk::light(c, 0.55), 1);
    pk::glowDot(cr, 0, 5, 3, 0xFFFFFF, 0.95);

    cairo_new_path(cr);
    pk::mirrored(cr, {0, -5.5, 2.6, -5, 3.4, -1, 2.4, 2, 0, 1.4});
    pk::chitin(cr, 0x3A2A20, -3.4, -5.5, 3.4, 2, 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    strokeLine(cr, 0, -5, 0, 1.4, 0x150C08, 0.8, 0.4);

    pk::segment(cr, 0, -7, 2.2, 1.6, 0x2A1C14, 0);
    pk::glowDot(cr, -1, -7.6, 0.9, c, 0.9);
    pk::glowDot(cr, 1, -7.6, 0.9, c, 0.9);
    strokeLine(cr, -0.8, -8.4, -3, -11.5, 0x2A1C14, 1, 0.35);
    strokeLine(cr, 0.8, -8.4, 3, -11.5, 0x2A1C14, 1, 0.35);
}

void paintEnemy(cairo_t* cr, int a, int b) {
    // The palette clamps the world, so worlds past 9 share the last colours, while their rocks
    // still get seeds of their own.
    const Palette& p = paletteOf(b);
    // The rock seed takes the world unclamped; unsigned, so any b wraps.
    const std::uint32_t world = static_cast<std::uint32_t>(b);
    switch (a) {
        case 1: carrier(cr, p); break;
        // The two sizes take different seeds in the same world, so the small rock is no shrunken
        // copy: world 2 gives 7 and 8.
        case 3: rock(cr, 3u * world + 1u, 34); break;
        case 4: rock(cr, 3u * world + 2u, 14); break;
        default: spore(cr, p); break;
    }
}

void paintArmadilloPup(cairo_t* cr, int, int) {
    // The pup faces +x. This dark disc is 1.4 units wider than the shell painted later, which
    // leaves a rim; head, feet and tail go between the two, so that the shell overlaps them.
    disc(cr, 0, 0, 16.4);
    fill(cr, 0x2A1C12, 1);
    pk::segment(cr, 14.25, 0, 6.5, 5, 0xD8A890, 0);
    disc(cr, 19.5, 0, 1.6);
    fill(cr, 0x5A2A20, 1);
    pk::segment(cr, 10.5, -5.5, 3.2, 2.2, 0xC89080, -0.6);
    pk::segment(cr, 10.5, 5.5, 3.2, 2.2, 0xC89080, 0.6);

    cairo_new_path(cr);
    cairo_arc(cr, -13.5, 2, 4.5, -0.4, 3.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    stroke(cr, 0x8A7060, 1, 3.2);

    cairo_pattern_t* g = cairo_pattern_create_radial(-5, -6, 1, 0, 0, 15);
    pk::stop(g, 0, 0xF0DCC0, 1);
    pk::stop(g, 0.55, 0xB8987A, 1);
    pk::stop(g, 1, 0x5A4434, 1);
    disc(cr, 0, 0, 15);
    fillWith(cr, g, true);

    cairo_save(cr);
    // Uses up the circle kept by fillWith. The seams run the full height from -15 to 15, but at x
    // = 12.6 the shell is only about 8 units high to each side; the clip trims them. The restore
    // after the loop lifts it again.
    cairo_clip(cr);
    for (int k = -3; k <= 3; ++k) {
        const double x = 4.2 * k;
        cairo_new_path(cr);
        cairo_move_to(cr, x, -15);
        cairo_curve_to(cr, x + 2.2, -6, x + 2.2, 6, x, 15);
        stroke(cr, 0x3A2A1E, 0.85, 1.3);
        for (int j = -2; j <= 2; ++j) {
            disc(cr, x + 2.6, 5.2 * j, 0.9);
            fill(cr, 0xF8E8D0, 0.55);
        }
    }
    cairo_restore(cr);

    disc(cr, -5, -6, 3.2);
    fill(cr, 0xFFFFFF, 0.35);
}

void paintGoogly(cairo_t* cr, int a, int) {
    // Eyeball and pupil are separate sprites, both centred on the origin, so the pupil can be
    // placed apart: shifted by up to 4.8 units, its radius of 5.2 stays within the ball's 10.
    if (a == 0) {
        cairo_pattern_t* g = cairo_pattern_create_radial(-2.5, -3, 1, 0, 0, 11);
        pk::stop(g, 0, 0xFFFFFF, 1);
        pk::stop(g, 0.75, 0xF2EEF8, 1);
        pk::stop(g, 1, 0xB8B0CC, 1);
        disc(cr, 0, 0, 10);
        fillWith(cr, g, true);
        stroke(cr, 0x2A1A40, 0.95, 1.4);
        return;
    }
    disc(cr, 0, 0, 5.2);
    fill(cr, 0x30B8E8, 1);
    disc(cr, 0, 0, 3.6);
    fill(cr, 0x08040C, 1);
    pk::glowDot(cr, -1.4, -1.6, 1.3, 0xFFFFFF, 1);
}

void paintSpinStar(cairo_t* cr, int a, int b) {
    switch (a) {
        // b carries the body colour here; the other parts ignore it.
        case 0: starBody(cr, static_cast<unsigned>(b)); break;
        case 1: starFace(cr); break;
        case 2:
            disc(cr, 0, 0, 3.2);
            fill(cr, 0x120818, 1);
            pk::glowDot(cr, -1.1, -1.2, 1, 0xFFFFFF, 1);
            break;
        default: {
            // The dizzy eye: an Archimedean spiral out from the centre.
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            for (int i = 1; i <= 104; ++i) {
                // t ends at 15.6 radians, about two and a half turns, and radius 6.24, which fits
                // the white of the eye in starFace (6.5). Turns lie 2.5 units apart, so the stroke
                // of 1.1 leaves gaps between them.
                const double t = 0.15 * i;
                cairo_line_to(cr, 0.4 * t * std::cos(t), 0.4 * t * std::sin(t));
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            stroke(cr, 0x2A1430, 1, 1.1);
            break;
        }
    }
}

}  // namespace gfx
