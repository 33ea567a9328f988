// The beasts of world 7, the Orbital Shipyard: clockwork machines of brass,
// copper, steel and enamel, built from the clockwork kit. Here the mecha
// mole, the clock owl and the slot table; the others live in
// beasts_w7_*.cpp by family. Every painter draws one fixed picture (its ints
// are not read), head up, and never sets a line cap or join itself: each
// stroke takes what the calls before it left, from cairo's butt caps and
// mitred joins at the start.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w7_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace clockwork {

// ---- mecha mole -------------------------------------------------------------------------

namespace {

// The outline is needed twice, for the fill and for the clip around the bands, so both take it
// from here and cannot drift apart. It runs from y -64 to 102 and reaches 66 a side.
void moleShell(cairo_t* cr) {
    sym(cr, {0, -64, 42, -64, 66, -42, 66, -2, 66, 50, 42, 100, 0, 102});
}

}  // namespace

// Paints from back to front: hind claws and tail, shell with its bands, gears and window, front
// claws, arms, and the head last. Later parts cover the joints of earlier ones, so the order
// matters.
void paintMole(cairo_t* cr) {
    for (int s : kSides) {
        // The roots move out by 4 a step and the tips by 7, so the claws fan out: the first runs
        // from (50, 88) to (55, 102), the last from (62, 97) to (76, 105).
        for (int i = 0; i < 4; ++i)
            blade(cr, (50 + 4 * i) * s, 88 + 3 * i, (55 + 7 * i) * s, 102 + i, 4, -0.1 * s, light(kSteel, 0.2), 0.5);
        limbPlate(cr, 36 * s, 66, 56 * s, 88, 22, 16, kCopper, 8, 2);
    }
    // The tail starts at y 92, inside the shell's outline, so the shell drawn over it leaves no
    // gap at y 102.
    piston(cr, 0, 92, 0, 112, 6, kSteel);
    for (int k = 0; k < 5; ++k) {
        ellipse(cr, 0, 98 + 3 * k, 5.5, 1.4);
        stroke(cr, kCopper, 1, 1);
    }
    pk::glowDot(cr, 0, 113, 6, kCyan, 0.7);

    moleShell(cr);
    metalFill(cr, kGunmetal, -66, -64, 66, 102, 1.6, kPlain, kNoSeed);
    // clipTo leaves a saved state open, which the cairo_restore after the flank shade closes.
    // Without that restore the gears, claws and head would be cut to the shell as well.
    clipTo(cr, [&] { moleShell(cr); });
    for (int i = 0; i < 8; ++i) {
        // Bands start 19 apart but their boxes are 31 tall (a - 4 to a + 27), so each overlaps the
        // one before it. The last argument, 11 + i, differs from band to band.
        const double a = -52 + 19 * i;
        archBand(cr, 75, a + 10, a - 4, a + 27, a + 13);
        metalFill(cr, i % 2 ? kCopper : kBrass, -64, a - 4, 64, a + 27, 1, 26, 11 + i);
        for (int k = 0; k < 10; ++k) {
            const double x = -54 + 12 * k;
            // The rivets follow a parabola 10.5 deep: a + 2.5 on the axis, falling to a + 13 at x
            // 75 either way.
            rivet(cr, x, a + 13 - 10.5 * (1 - (x / 75) * (x / 75)), 1.3, kBrass);
        }
        for (int k = 0; k < 25; ++k) {
            // The same parabola 14 lower, from a + 16.5 on the axis to a + 27 at x 75; the short
            // slanted grooves hang just above it.
            const double x = -60 + 5 * k, e = a + 27 - 10.5 * (1 - (x / 75) * (x / 75));
            segment(cr, x, e - 1, x + 1.5, e - 6);
            groove(cr, 0.6, 0.35);
        }
    }
    // Stays inside the clip because the shade reaches x 68, past the shell's 66. The right flank
    // gets the larger value.
    for (int s : kSides) flankShade(cr, 40 * s, 68 * s, 0.05, 0.02, 0, s < 0 ? 0.25 : 0.45);
    cairo_restore(cr);

    for (int s : kSides) {
        // The centres of the two gears are about 19 apart against radii of 11 and 7, so they sit
        // almost rim to rim.
        gear(cr, 46 * s, 30, 11, 11, kBrass, 0.4 * s, 0.3, kCyan);
        gear(cr, 52 * s, 48, 7, 9, kCopper, 0.1 * s, 0, kCyan);
        const double x = 26 * s;
        metalDisc(cr, x, 82, 7, kGunmetal, 0.9);
        ring(cr, x, 82, 7, 4);
        metalFill(cr, kBrass, x - 7, 75, x + 7, 89, 0.7, kPlain, kNoSeed);
        circle(cr, x, 82, 4);
        fill(cr, 0x140804, 1);
        pk::glowDot(cr, x, 82, 5, kAmber, 0.8);
        steam(cr, 28 * s, 86, 7, 0.5 * s, 0.5);
    }
    coreWindow(cr, 0, 16, 19, kCyan, 0.4);
    pk::filigree(cr, -40, -6, -14, 6, 0.25, kGold);
    pk::filigree(cr, 40, -6, 14, 6, -0.25, kGold);

    struct Claw {
        double deg, x, y;
    };
    // Angle in degrees and root of each claw on the right side; negative angles point up, since y
    // grows downward.
    constexpr Claw kClaws[] = {{-105, 44, -76}, {-86, 56, -80}, {-66, 68, -76}};
    for (int s : kSides) {
        for (const Claw& c : kClaws) {
            // Taking the angle from 180 flips its cosine and keeps its sine, which mirrors the
            // claw. The middle one, rooted at (56, -80), ends near (58, -110) on the right and
            // (-58, -110) on the left.
            const double a = (s > 0 ? c.deg : 180 - c.deg) * kDeg;
            const double px = s * c.x, py = c.y, ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
            const double tx = px + 30 * ux, ty = py + 30 * uy;
            cairo_new_path(cr);
            cairo_move_to(cr, px + 6 * vx, py + 6 * vy);
            cairo_line_to(cr, tx, ty);
            cairo_line_to(cr, px - 6 * vx, py - 6 * vy);
            cairo_close_path(cr);
            // The tip may lie on either side of the root, so the box is ordered with fmin and fmax
            // and padded by 6, half the claw's width at its root.
            metalFill(cr, kSteel, std::fmin(px, tx) - 6, std::fmin(py, ty) - 6, std::fmax(px, tx) + 6,
                      std::fmax(py, ty) + 6, 0.7, kPlain, kNoSeed);
            for (int k = 1; k <= 6; ++k) {
                // The half-width h shrinks evenly to nothing at the tip, from 5.1 at k = 1 to 0.9
                // at k = 6. One end of each groove is set 2.1 back and the other 2.1 forward,
                // which slants it like a screw thread.
                const double t = k / 7.0, qx = px + 30 * t * ux, qy = py + 30 * t * uy, h = 6 * (1 - t);
                segment(cr, qx + h * vx - 2.1 * ux, qy + h * vy - 2.1 * uy, qx - h * vx + 2.1 * ux,
                        qy - h * vy + 2.1 * uy);
                groove(cr, 1.08, 0.6);
            }
            // The collar is 13.8 wide against the claw's 12 and straddles its root, so it hides
            // the flat end.
            piston(cr, px - 2.5 * ux, py - 2.5 * uy, px + 1.5 * ux, py + 1.5 * uy, 13.8, kCopper);
            pk::glowDot(cr, tx, ty, 5.4, 0xFFFFFF, 0.6);
        }
        limbPlate(cr, 34 * s, -30, 54 * s, -60, 32, 22, kCopper, 16, 4);
        piston(cr, 22 * s, -26, 46 * s, -52, 5, kSteel);
        // The paw comes after the claws and covers the roots of all three.
        ellipse(cr, 56 * s, -66, 23, 17, -0.35 * s);
        metalFill(cr, kBrass, 56 * s - 23, -83, 56 * s + 23, -49, 1.2, 16, 7);
        ellipse(cr, 56 * s, -66, 15, 10, -0.35 * s);
        groove(cr, 0.9, 0.5);
        ellipse(cr, 38 * s, -34, 18, 14, -0.5 * s);
        metalFill(cr, kBrass, 38 * s - 18, -48, 38 * s + 18, -20, 1.2, 14, 5);
        // Both sides' rivets sit at the same angles, not mirrored ones.
        for (int k = 0; k < 5; ++k) {
            const double b = s > 0 ? -2.6 + 0.525 * k : -0.5 - 0.525 * k;
            rivet(cr, 38 * s + 11 * std::cos(b), -34 + 11 * std::sin(b), 1.2, kBrass);
        }
        pk::gem(cr, 38 * s, -34, 3.5, kCyan);
    }

    ellipse(cr, 0, -60, 32, 26);
    metalFill(cr, kBrass, -32, -86, 32, -34, 1.3, 20, 21);
    // The outline is built again for the clip so that the fur strands end at the head's edge; the
    // restore lets the snout reach beyond it.
    clipTo(cr, [&] { ellipse(cr, 0, -60, 32, 26); });
    fur(cr, 0, -60, 32, 26, 50, 23, 3);
    cairo_restore(cr);
    for (int s : kSides) {
        curve(cr, 8 * s, -42, 22 * s, -48, 26 * s, -64, 18 * s, -80);
        groove(cr, 0.8, 0.4);
    }
    sym(cr, {0, -102, 7, -102, 11, -96, 12, -86, 14, -74, 17, -66, 0, -62});
    metalFill(cr, 0xE0906A, -17, -102, 17, -62, 1, 10, 9);
    for (int d = 0; d < 5; ++d) {
        // The folds widen from 9 to 14.6 a side as they go down, keeping within the widening
        // snout.
        const double f = 9 + 1.4 * d, e = 6 * d - 94;
        curve(cr, -f, e + 2, -0.4 * f, e - 1, 0.4 * f, e - 1, f, e + 2);
        groove(cr, 0.7, 0.5);
    }
    for (int k = 0; k <= 10; ++k) {
        // Angles from pi to 2 pi cover the upper half, as y grows downward: the tips go from (-14,
        // -104) over (0, -115) to (14, -104). The disc drawn afterwards hides the roots.
        const double t = kPi + k * kPi / 10, tx = 14 * std::cos(t), ty = -104 + 11 * std::sin(t);
        blade(cr, 5 * std::cos(t), -104 + 5 * std::sin(t), tx, ty, 3, 0, 0xE0906A, 0.4);
        pk::glowDot(cr, tx, ty, 3.2, kCyan, 0.9);
    }
    metalDisc(cr, 0, -103, 5, kGold, 0.5);
    pk::glowDot(cr, 0, -103, 4, kCyan, 0.9);
    lensEye(cr, -15, -70, 3.4, kAmber);
    lensEye(cr, 15, -70, 3.4, kAmber);
    pk::gem(cr, 0, -52, 4.5, kCyan);
}

// ---- clock owl --------------------------------------------------------------------------

namespace {

// Fixes the width and the last argument for the whole owl, so tail and wings differ only in
// position and colours.
void owlFeather(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned c, unsigned inlay) {
    feather(cr, x0, y0, x1, y1, 8.5, c, inlay, 0);
}

}  // namespace

// Paints tail, wings, body, ears and head in that order; the head has to follow the ears and the
// body because it covers the roots of the one and the top of the other.
void paintOwl(cairo_t* cr) {
    for (int i = -3; i <= 3; ++i) {
        // 90 degrees is straight down; the fan spans 54 to 126 degrees, with lengths from 54 in
        // the middle to 45 at the ends. For negative odd i, i % 2 is -1, which still counts as
        // true and picks copper.
        const double a = (90 + 12 * i) * kDeg, L = 54 - 3 * std::abs(i);
        owlFeather(cr, 3 * i, 54, 3 * i + L * std::cos(a), 54 + L * std::sin(a), i % 2 ? kCopper : kBrass, kTeal);
    }
    for (int s : kSides) {
        for (int j = 0; j < 10; ++j) {
            // From the wing tip inward, t goes 0 to 1: roots move from x 92 to 40, lengths grow
            // from 30 to 54 and the angle turns from -15 to 100 degrees. The inner feathers are
            // drawn later and lie on top.
            const double t = j / 9.0, rx = 92 - 52 * t, ry = 22 * t - 18, E = 30 + 24 * t, b = (115 * t - 15) * kDeg;
            const bool even = j % 2 == 0;
            owlFeather(cr, s * rx, ry, s * (rx + E * std::cos(b)), ry + E * std::sin(b),
                       even ? kCopper : light(kBrass, 0.1), even ? kBlue : kTeal);
        }
        for (int f = 0; f < 2; ++f)
            for (int k = 0; k < 7; ++k) {
                // Seven coverts a row rise by 12 toward the wing tip, with odd ones 2 lower. The
                // second row sits 4 further out and 10 down.
                const double t = k / 6.0, X = s * (40 + 4 * f + 50 * t), Y = -6 + 10 * f - 12 * t + 2 * (k % 2);
                curve(cr, X - 8, Y - 4, X - 8, Y + 8, X + 8, Y + 8, X + 8, Y - 4);
                // The curve leaves the top open; closing it gives the covert its straight upper
                // edge.
                cairo_close_path(cr);
                metalFill(cr, f ? kCopper : kBrass, X - 8, Y - 4, X + 8, Y + 8, 0.6, kPlain, kNoSeed);
                pk::line(cr, X, Y - 3, X, Y + 4, 0.6, kTeal, 0.6);
            }
        piston(cr, 32 * s, -8, 66 * s, -26, 9, kBrass);
        piston(cr, 66 * s, -26, 94 * s, -18, 7, kBrass);
        // The gears cover the joint where the two pistons meet and the outer end of the second.
        gear(cr, 66 * s, -26, 6, 10, kCopper, 0.3, 0, 0);
        pk::glowDot(cr, 66 * s, -26, 3, kCyan, 0.5);
        gear(cr, 94 * s, -18, 4.5, 10, kCopper, 0.3, 0, 0);
        pk::glowDot(cr, 94 * s, -18, 2.25, kCyan, 0.5);
        pk::filigree(cr, 44 * s, -16, 84 * s, -28, 0.15 * s, kGold);
    }
    ellipse(cr, 0, 18, 36, 52);
    metalFill(cr, kBrass, -36, -34, 36, 70, 1.4, kPlain, kNoSeed);
    // The clip is 1 smaller all round than the filled body, so a plain brass rim stays visible
    // around the scales.
    clipTo(cr, [&] { ellipse(cr, 0, 18, 35, 51); });
    // Odd rows start 6.5 further right, half a step, so the scales interlock. Eleven rows end at y
    // 68.75, just above the body's lower edge at 70.
    scaleRows(cr, {.rows = 11, .y0 = -6, .dy = 7.475, .xEven = -40, .xOdd = -33.5, .step = 13, .xEnd = 46.5,
                   .r = 6.5, .base = kBrass, .third = kCopper});
    cairo_restore(cr);
    dial(cr, 0, 26, 17, 5.2, 0.9);
    pk::gem(cr, -22, 50, 3.5, kTeal);
    pk::gem(cr, 22, 50, 3.5, kTeal);
    for (int s : kSides) {
        // Both blades of an ear are rooted about 42 from the head's centre, inside its radius of
        // 47, so the head drawn next hides their lower ends.
        blade(cr, 30 * s, -74, 52 * s, -116, 15, 0.12 * s, kCopper, 1);
        blade(cr, 22 * s, -80, 34 * s, -110, 9, 0.1 * s, kBrass, 0.8);
    }
    circle(cr, 0, -44, 47);
    metalFill(cr, kCopper, -47, -91, 47, 3, 1.5, 30, 31);
    for (int s : kSides) {
        const double cx = 24 * s;
        enamelDisc(cr, cx, -42, 24, kIvory, 1.4, kGold);
        for (int u = 0; u < 24; ++u) {
            // A tick every 15 degrees, from 15 to 22.5 out of the disc's 24; the even ones are
            // thicker.
            const double a = u * kPi / 12, co = std::cos(a), si = std::sin(a);
            pk::line(cr, cx + 15 * co, -42 + 15 * si, cx + 22.5 * co, -42 + 22.5 * si, u % 2 ? 0.5 : 0.9, 0x6A5038,
                     0.55);
        }
    }
    for (int n = 0; n < 4; ++n) {
        // The tiles are 14 tall at a spacing of 9, so each covers the lowest 5 of the one above.
        // They run down the axis, where the two eye discs touch.
        const double y = -84 + 9 * n;
        for (int s : kSides) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 10 * s, y + 6);
            cairo_line_to(cr, 0, y + 14);
            cairo_close_path(cr);
            metalFill(cr, n % 2 ? kBrass : kGold, 0, y, 10 * s, y + 14, 0.6, kPlain, kNoSeed);
        }
    }
    for (int s : kSides) {
        const double gx = 26 * s, gy = -40;
        ring(cr, gx, gy, 17, 11);
        metalFill(cr, kBrass, gx - 17, -57, gx + 17, -23, 1, kPlain, kNoSeed);
        for (int k = 0; k < 8; ++k) {
            const double b = k * kPi / 4 + 0.2;
            // The outer end is turned 0.35 radians past the inner one, which gives the grooves a
            // swirl; both ends stay within the ring's 11 to 17.
            segment(cr, gx + 11.5 * std::cos(b), gy + 11.5 * std::sin(b), gx + 16.5 * std::cos(b + 0.35),
                    gy + 16.5 * std::sin(b + 0.35));
            groove(cr, 0.7, 0.5);
        }
        circle(cr, gx, gy, 11);
        fill(cr, 0x081420, 1);
        pk::glowDot(cr, gx, gy, 12, kCyan, 0.6);
    }
    sym(cr, {0, -36, 5, -34, 7, -28, 4, -20, 2, -16, 1, -14, 0, -13});
    metalFill(cr, kGold, -7, -36, 7, -13, 0.8, kPlain, kNoSeed);
    pk::gem(cr, 0, -76, 5, kCyan);
}

}  // namespace clockwork

namespace {

// Each picture starts from cairo's own caps and joins, whatever context it
// is given, and leaves the context as it found it.
template <void (*Draw)(cairo_t*)>
void machine(cairo_t* cr, int, int) {
    // cairo_save keeps the current cap and join but does not reset them, so both are set
    // explicitly before Draw runs.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    Draw(cr);
    cairo_restore(cr);
}

}  // namespace

// Slots in level order: mole, owl, beaver, shark, moose, stallion, crane,
// peacock, lion, spider.
SpritePainter beastPainterW7(int slot) {
    using namespace clockwork;
    // Each entry is its own instance of machine, which gives painters that take only a context the
    // signature the table needs.
    static constexpr SpritePainter p[10] = {
        machine<paintMole>,
        machine<paintOwl>,
        machine<paintBeaver>,
        machine<paintShark>,
        machine<paintMoose>,
        machine<paintStallion>,
        machine<paintCrane>,
        machine<paintPeacock>,
        machine<paintLion>,
        machine<paintSpider>,
    };
    // Slots outside the table are clamped, not rejected: -3 gives the mole and 12 the spider, so
    // the result is never null.
    return p[slot < 0 ? 0 : slot > 9 ? 9 : slot];
}

}  // namespace gfx
