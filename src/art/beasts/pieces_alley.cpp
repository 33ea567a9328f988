// The pieces of the alley beasts the play field assembles frame by frame:
// the raccoon's body, legs and ringed tail with its backpack, lid and banded
// tube, the lying cat's body, head, slit pupil and open mouth, and the
// crow's body, head, legs and spread wing. Desert kit fur throughout; each
// piece seeds its own generator from its first int, so a piece looks the
// same whichever way it faces.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w1_kit.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::desert {

namespace {

using steps::curve;

// ---- raccoon -------------------------------------------------------------------------------

constexpr unsigned kCoonGrey = 0x8a8680;
constexpr unsigned kCoonBlack = 0x2a2624;
constexpr unsigned kCoonWhite = 0xd8d4cc;
constexpr unsigned kCoonMask = 0x141210;
constexpr unsigned kCoonLight = 0xf0ece4;

// Hairs lie backward, tilting more toward the top of a piece.
double coonFlow(double, double y) { return 0.95 * kPi + 0.003 * y; }

void coonTail(cairo_t* cr, Rng& rng) {
    // The root sits at (48, 0), where the play field turns the tail.
    cairo_translate(cr, 48, 0);
    // The spine starts at the root and runs to x = -92, so after the shift the tail spans about
    // -44 to 48 and lies nearly centred on the sprite.
    furShape(cr, taper({{0, 0}, {-24, 6}, {-50, 10}, {-74, 10}, {-92, 6}}, {13, 17, 17, 14, 8}, 0.5, 0.9), kCoonGrey, rng,
             2.6, 420, coonFlow, 6, 0.8, [&] {
                 // Five bands, 17 apart, from x = -16 to -84, sinking slightly with the spine; the
                 // blot after them darkens the tip, and the last one lightens the upper side.
                 for (int i = 0; i < 5; ++i) blot(cr, -16 - 17 * i, 6 + 0.8 * i, 6, 20, kCoonBlack, 0.85);
                 blot(cr, -94, 6, 9, 14, kCoonBlack, 0.9);
                 blot(cr, -46, -4, 50, 5, light(kCoonGrey, 0.35), 0.4);
             });
}

void coonLeg(cairo_t* cr, Rng& rng, bool front) {
    // The hind leg is the thicker one and bends back at the knee.
    const Outline leg = front ? taper({{0, -22}, {1, -4}, {2, 12}, {3, 20}}, {10, 7, 5.5, 5}, 0.5, 0.4)
                              : taper({{0, -22}, {-4, -6}, {-1, 10}, {2, 20}}, {12, 9, 6, 5}, 0.5, 0.4);
    // Darker than the body, but grey where it meets it.
    furShape(cr, leg, mix(kCoonGrey, kCoonBlack, 0.55), rng, 1.4, 120, from(0, -40), 4, 0.8,
             [&] { blot(cr, 0, -18, 12, 8, kCoonGrey, 0.8); });
    // The foot is the same for both legs: it starts at (1, 19), close to where either outline
    // ends, and points toward +x, the way the animal faces.
    furShape(cr, taper({{1, 19}, {8, 22}, {14, 23}}, {5, 4.4, 3.2}, 0.6, 0.9), kCoonBlack, rng, 0.8, 30, from(0, 0), 2,
             0.6);
    for (int i = 0; i < 4; ++i) pk::line(cr, 10 + 1.6 * i, 21 + 0.6 * i, 15 + 1.4 * i, 23 + 0.8 * i, 1, kCoonMask, 0.8);
}

// These two fix the flag, so that each leg has the same signature as the other pieces and can
// stand in the list given to paintPiece.
void coonFrontLeg(cairo_t* cr, Rng& rng) { coonLeg(cr, rng, true); }
void coonHindLeg(cairo_t* cr, Rng& rng) { coonLeg(cr, rng, false); }

// Short dark and light strokes over the coat, five draws each.
void grizzle(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 140; ++i) {
        // The draws are separate statements because C++ leaves the evaluation order of function
        // arguments open; drawn inside the call below, the numbers could land in other places and
        // change the picture.
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const double u3 = rng.unit();
        const double u4 = rng.unit();
        const double u5 = rng.unit();
        // Roots fall in x -76 to 54 and y -52 to 34, about the extent of the body outline. Each
        // stroke then runs 4 to 9 units back, toward -x.
        const double x = -76 + 130 * u1, y = -52 + 86 * u2;
        pk::line(cr, x, y, x - (4 + 5 * u5), y - 1 + 3 * u4, 0.7, u3 < 0.5 ? 0x1a1816 : kCoonLight, 0.35);
    }
}

// Paints the head first, then the body, whose coat covers the back of the head between x = 36 and
// 54. The ear, mask, eye, nose and whiskers follow, since they must lie over both coats.
void coonBody(cairo_t* cr, Rng& rng) {
    cairo_translate(cr, -6, 0);
    const Outline head = {{36, -42}, {60, -52}, {82, -44}, {100, -26}, {112, -8}, {116, 2},
                          {110, 10}, {94, 16},  {72, 22},  {50, 24},   {36, 4}};
    furShape(cr, head, kCoonGrey, rng, 2.0, 640, from(120, 0), 5.5, 0.75, [&] {
        blot(cr, 66, -36, 30, 8, light(kCoonGrey, 0.3), 0.55);
        blot(cr, 96, 4, 16, 8, kCoonWhite, 0.85);
        blot(cr, 70, 12, 26, 6, kCoonWhite, 0.6);
    });
    const Outline body = {{-80, 12}, {-78, -14}, {-62, -38}, {-32, -52}, {0, -54},   {28, -48}, {46, -36},
                          {54, -16}, {54, 8},    {44, 26},   {18, 34},   {-22, 36}, {-58, 30}};
    furShape(
        cr, body, kCoonGrey, rng, 3.4, 1500, coonFlow, 9, 1.0,
        [&] {
            blot(cr, -14, -48, 74, 12, mix(kCoonGrey, kCoonBlack, 0.45), 0.6);
            blot(cr, -14, 32, 60, 12, light(kCoonGrey, 0.35), 0.55);
            blot(cr, -54, 2, 22, 30, dark(kCoonGrey, 0.2), 0.35);
            // Takes 700 numbers (140 strokes of five) from the generator the coat uses too, so
            // another stroke count shifts every later draw of this piece.
            grizzle(cr, rng);
        },
        0.3);
    // The ear is painted after both coats because it stands where they meet. The box in the next
    // call holds the ellipse before its tilt: 58 - 10.5 = 47.5 to 68.5, and -52 - 12.5 = -64.5 to
    // -39.5.
    ellipse(cr, 58, -52, 10.5, 12.5, -0.3);
    shaded(cr, 0x4a4440, {47.5, -64.5, 68.5, -39.5}, [&] { blot(cr, 58, -51, 6, 8, 0x2a2420, 0.7); }, 0.6, 0.5);
    cairo_new_path(cr);
    // With y pointing down, the arc from -2.6 to 0.2 rad passes over the top of the ear, so only
    // its upper rim gets the pale edge.
    cairo_arc(cr, 58, -52, 10.5, -2.6, 0.2);
    strokeWith(cr, kCoonWhite, 0.85, 2.2);
    curve(cr, {70, -26}, {80, -32}, {94, -26}, {104, -14});
    strokeWith(cr, kCoonWhite, 0.9, 5);
    // This call only opens the mask: the two cairo_curve_to calls go on from its end at (100,
    // -10), and closing the path returns to (64, -16). Nothing may clear the path in between.
    curve(cr, {64, -16}, {72, -26}, {90, -24}, {100, -10});
    cairo_curve_to(cr, 96, -4, 86, -4, 80, -6);
    cairo_curve_to(cr, 74, -2, 66, 2, 62, -4);
    cairo_close_path(cr);
    fillWith(cr, kCoonMask, 0.95);
    ellipse(cr, 86, -14, 4.2, 3.8);
    fillWith(cr, 0x2a1a10, 1);
    // The eye is nearly as dark as the mask around it, so this glint is what makes it stand out.
    blot(cr, 84.8, -15.2, 1.5, 1.2, 0xffffff, 0.95);
    ellipse(cr, 113, 1, 4, 3.4);
    shaded(cr, 0x1a1614, {109, -2.4, 117, 4.4}, {}, 0.4, 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
        // The angles run from -0.35 to 0.33 rad, so the whiskers fan from slightly rising to
        // slightly drooping around the horizontal.
        const double w = 0.17 * i - 0.35, c = std::cos(w), s = std::sin(w);
        // Cut at x = 121, the sprite's right edge once the body is moved back.
        curve(cr, {104, 6}, {108 + 6 * c, 6 + 6 * s}, {110 + 10 * c, 6 + 10 * s}, {std::min(104 + 17 * c, 121.0), 6 + 17 * s});
        strokeWith(cr, kCoonLight, 0.5, 0.6);
    }
}

// ---- raccoon's backpack ------------------------------------------------------------------------

constexpr unsigned kCanvas = 0x6e6040;
constexpr unsigned kLeather = 0x4a3622;
constexpr unsigned kBrass = 0xc8b070;
constexpr unsigned kSteel = 0x6a7078;

// Replaces the current path with a rectangle and leaves it unpainted; the caller fills or strokes
// it next.
void rect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
}

void packBag(cairo_t* cr, Rng& rng) {
    steps::shadedOutline(
        cr, {{-31, -22}, {31, -22}, {34, -6}, {33, 16}, {28, 24}, {-26, 25}, {-33, 14}, {-34, -8}}, kCanvas,
        [&] {
            // The weave: four draws per thread, in a fixed order as in grizzle. The start points
            // cover x -34 to 34 and y -22 to 25, the extent of the bag's outline, and u3 splits
            // the threads evenly into light and dark.
            for (int i = 0; i < 60; ++i) {
                const double u1 = rng.unit();
                const double u2 = rng.unit();
                const double u3 = rng.unit();
                const double u4 = rng.unit();
                const double x = -34 + 68 * u1, y = -22 + 47 * u2;
                pk::line(cr, x, y, x + 2 + 3 * u4, y, 0.6, u3 < 0.5 ? light(kCanvas, 0.3) : dark(kCanvas, 0.3), 0.4);
            }
            blot(cr, -12, -12, 18, 6, light(kCanvas, 0.3), 0.45);
            blot(cr, 0, 22, 34, 5, dark(kCanvas, 0.4), 0.5);
        },
        0.9, 0.5);
    steps::shadedOutline(cr, {{6, 2}, {30, 2}, {31, 20}, {27, 23}, {8, 23}, {5, 18}}, dark(kCanvas, 0.12), {}, 0.8, 0.5);
    pk::line(cr, 6, 7, 31, 7, 1.2, dark(kCanvas, 0.45), 0.8);
    rect(cr, -24, 0, 13, 11);
    fillWith(cr, 0x8a4a3a, 0.9);
    // Six stitches across the patch's top edge at y = 0. The step of 2.6 puts the first at its
    // left corner, x = -24, and the last at its right, x = -11.
    for (int i = 0; i < 6; ++i) pk::line(cr, 2.6 * i - 24, -1.5, 2.6 * i - 23, 1.5, 0.8, 0xe8dcc0, 0.8);
    // The straps come after the pocket and the patch because they run across them: the left one
    // covers x -19 to -13 of the patch, the right one 11 to 17 of the pocket.
    for (double x : {-16.0, 14.0}) {
        rect(cr, x - 3, -22, 6, 46);
        fillWith(cr, kLeather, 0.95);
        rect(cr, x - 4, 4, 8, 6);
        strokeWith(cr, kBrass, 0.95, 1.4);
    }
    // A loose strap end that starts at the bag's lower edge and hangs down to y = 40.
    curve(cr, {-22, 24}, {-24, 32}, {-20, 38}, {-14, 40});
    strokeWith(cr, kLeather, 0.95, 5);
}

void packLid(cairo_t* cr, Rng&) {
    // Starts beside the hinge at (-30, -22), where the play field turns it.
    steps::shadedOutline(cr,
                         {{-31, -22}, {-28, -30}, {-10, -33}, {12, -33}, {28, -30}, {32, -20}, {30, -10}, {22, -12},
                          {-31, -16}},
                         kLeather, [&] { blot(cr, -6, -30, 26, 3, light(kLeather, 0.3), 0.5); }, 0.8, 0.5);
    // The clasp reaches from y = -16 to -7, past the lid's lower edge, so on the closed pack it
    // overlaps the front of the bag.
    rect(cr, 23, -16, 8, 9);
    strokeWith(cr, kBrass, 0.95, 1.6);
}

void packTube(cairo_t* cr, Rng&) {
    // Pink at the knob up to purple at the top.
    static constexpr unsigned kBands[5] = {0xff5fa0, 0xff9a30, 0x50a0ff, 0x60e070, 0xb070ff};
    // The barrel runs up from y = -2. Its lower end is hidden by the knob, which is centred on the
    // origin and therefore has to be drawn last.
    rect(cr, -4.5, -36, 9, 34);
    // The gradient runs across the tube, dark at both sides and light near the middle, which makes
    // the flat rectangle look round.
    linearSource(cr, -4.5, 0, 4.5, 0, {{0, dark(kSteel, 0.4), 1}, {0.4, light(kSteel, 0.5), 1}, {1, dark(kSteel, 0.5), 1}});
    cairo_fill(cr);
    // The knob's top edge is at y = -9, so the first band at -12 stays clear of it; the others
    // follow every 4 units up to -28.
    for (int i = 0; i < 5; ++i) pk::line(cr, -4.5, -12 - 4 * i, 4.5, -12 - 4 * i, 2, kBands[i], 0.85);
    ellipse(cr, 0, -36, 6.5, 3);
    shaded(cr, kSteel, {-6.5, -39, 6.5, -33}, {}, 0.6, 0.5);
    ellipse(cr, 0, -36, 3, 1.4);
    fillWith(cr, 0x0a0a0a, 1);
    ellipse(cr, 0, 0, 11, 9);
    shaded(cr, kSteel, {-11, -9, 11, 9}, [&] { blot(cr, -3, -3, 5, 3, 0xffffff, 0.35); }, 0.8, 0.5);
}

// ---- lying cat ---------------------------------------------------------------------------------

constexpr unsigned kCatFur = 0xd0782e;
constexpr unsigned kTabby = 0x8a4416;
constexpr unsigned kCream = 0xf2dcb4;

// Paints from back to front: tail, body, then the two front legs with their paws. All coats share
// one generator, so a change to an earlier piece's draws also changes the hairs of the later ones.
void catBody(cairo_t* cr, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Tail hairs point down where it rises at the left, then along its run.
    const Outline tail =
        taper({{-166, 30}, {-160, 90}, {-120, 120}, {-80, 126}, {-50, 118}}, {16, 16, 15, 13, 10}, 0.6, 0.9);
    furShape(
        cr, tail, kCatFur, rng, 2.2, 300, [](double x, double) { return x < -140 ? kPi / 2 : 0.0; }, 6, 0.8, [&] {
            // The first two bands sit on the rising part, at y = 64 and 90, and are tilted by 0.6
            // to cross it; the other four lie upright along the run at y = 118, from x = -116 to
            // -50.
            for (int n = 0; n < 6; ++n)
                blot(cr, -160 + 22 * n, n < 2 ? 64 + 26 * n : 118, 7, 18, kTabby, 0.75, n < 2 ? 0.6 : 0);
        });
    const Outline body = {{-176, 30}, {-170, -14}, {-148, -56}, {-104, -86}, {-50, -100},
                          {0, -102},  {50, -100},  {104, -86},  {148, -56},  {170, -14},
                          {176, 30},  {160, 72},   {116, 94},   {-116, 94},  {-160, 72}};
    furShape(
        cr, body, kCatFur, rng, 3, 3200, from(0, 0), 10, 1.0,
        [&] {
            // Nine stripes from x = -150 to 150. The growing factors on x bend them outward as
            // they go down, and the width falls from 11 in the middle to 7 at the ends. The middle
            // stripe, x = 0, counts as right-hand and ends at x = 8.
            for (int i = 0; i < 9; ++i) {
                const double x = 37.5 * i - 150;
                curve(cr, {x, -104}, {1.08 * x + 10, -70}, {1.12 * x - 10, -30}, {1.2 * x + (x >= 0 ? 8 : -8), 20});
                strokeWith(cr, kTabby, 0.5, 11 - std::abs(i - 4));
            }
            blot(cr, 0, -88, 120, 24, light(kCatFur, 0.25), 0.35);
            blot(cr, 0, 66, 90, 40, kCream, 0.85);
        },
        0.4);
    // The legs begin at y = 50, well inside the body, so they must be painted after it. Left and
    // right share mirrored outlines but take successive draws, so their hairs differ.
    for (int s : {-1, 1}) {
        const double x = 70 * s;
        furShape(cr, taper({{x, 50}, {x, 100}, {68.0 * s, 142}}, {30, 27, 24}, 0.4, 0.2), kCatFur, rng, 1.8, 420,
                 from(x, 0), 6, 0.8, [&] {
                     blot(cr, x, 74, 28, 5, kTabby, 0.6);
                     blot(cr, x, 100, 28, 5, kTabby, 0.6);
                 });
        // The paw starts at y = 138, above the leg's end at 142, so the overlap leaves no gap
        // between them.
        furShape(cr, {{x - 28, 138}, {x - 26, 158}, {x - 12, 170}, {x + 12, 170}, {x + 26, 158}, {x + 28, 138}}, kCream,
                 rng, 1.2, 160, from(x, 120), 4, 0.7);
        for (double d : {-10.0, 0.0, 10.0}) pk::line(cr, x + d, 156, x + d, 168, 1.4, 0x8a6a4a, 0.7);
    }
}

// One ear, with s = -1 for the left and 1 for the right. The sign mirrors the points, while the
// generator simply runs on, so the two ears differ in their hairs.
void catEar(cairo_t* cr, Rng& rng, int s) {
    furShape(cr, {{92.0 * s, -14}, {82.0 * s, -112}, {30.0 * s, -70}}, kCatFur, rng, 1.6, 180, from(70 * s, -40), 5, 0.8,
             [&] {
                 smoothPath(cr, {{80.0 * s, -30}, {78.0 * s, -96}, {44.0 * s, -66}});
                 fillWith(cr, 0xd89a8a, 0.85);
                 // Ten pale tufts in the inner ear, four draws each. Each has its own random start
                 // and end, and s multiplies both x values to keep them on the ear's side.
                 for (int i = 0; i < 10; ++i) {
                     const double r1 = rng.unit();
                     const double r2 = rng.unit();
                     const double r3 = rng.unit();
                     const double r4 = rng.unit();
                     pk::line(cr, s * (58 + 18 * r4), -70 + 30 * r3, s * (52 + 18 * r2), -90 + 30 * r1, 0.8, kCream, 0.7);
                 }
             });
}

// The markings of the head, painted from within its furShape call. It takes no draws, so marks can
// be changed here without disturbing the coat's hairs.
void catFace(cairo_t* cr) {
    // Five forehead stripes that draw together downward, from 9 apart at the top to 6. The middle
    // one ends at y = -44, the outer ones lower, at -36.
    for (int j = -2; j <= 2; ++j) pk::line(cr, 9 * j, -78, 6 * j, 4 * std::abs(j) - 44, 4.5, kTabby, 0.6);
    for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            // Three cheek stripes per side, 16 apart. Each lower one starts 10 further out, but
            // all end at x = 104 on their side, the widest part of the head outline.
            const double y = -6 + 16 * k;
            curve(cr, {64.0 * s + 10 * s * k, y}, {84.0 * s + 6 * s * k, y + 4}, {96.0 * s + 2 * s * k, y + 12},
                  {104.0 * s, y + 20});
            strokeWith(cr, kTabby, 0.55, 5);
        }
    blot(cr, 0, 46, 44, 30, kCream, 0.95);
    blot(cr, -26, 36, 22, 16, kCream, 0.8);
    blot(cr, 26, 36, 22, 16, kCream, 0.8);
    blot(cr, 0, 78, 30, 12, kCream, 0.8);
    for (int s : {-1, 1}) blot(cr, 40 * s, -32, 24, 8, kCream, 0.5);
}

void catEye(cairo_t* cr, int s) {
    // The almond is built in a shifted and tilted space, but painted after the restore. Cairo's
    // path survives cairo_restore, so the gradient and the outline below work in the head's own
    // coordinates.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 40 * s, -10);
    // The tilt changes sign with the side, so both outer corners end up about 4.7 lower than the
    // eye's centre.
    cairo_rotate(cr, 0.18 * s);
    cairo_move_to(cr, -26, 0);
    cairo_curve_to(cr, -13, -19, 13, -19, 26, 0);
    cairo_curve_to(cr, 13, 16, -13, 16, -26, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    // cairo_fill clears the path, and the rim needs it again. The copy is taken after the restore
    // because it holds user-space points, which have to be appended under the same matrix; it is
    // destroyed at the end.
    cairo_path_t* almond = cairo_copy_path(cr);
    // No pupil: the play field sets the slit pupils in itself.
    radialSource(cr, 40 * s - 4, -14, 1, 40 * s, -10, 21, {{0, 0xe0e4b0, 1}, {0.45, 0xa8b480, 1}, {1, 0x5a6a48, 1}});
    cairo_fill(cr);
    cairo_append_path(cr, almond);
    strokeWith(cr, 0x1a1008, 0.95, 2.4);
    cairo_path_destroy(almond);
}

void catHead(cairo_t* cr, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The ears first: the head covers their bases.
    for (int s : {-1, 1}) catEar(cr, rng, s);
    const Outline head = {{-104, 18}, {-100, -24}, {-80, -60}, {-40, -80}, {0, -86},  {40, -80},  {80, -60},
                          {100, -24}, {104, 18},   {88, 54},   {52, 80},   {0, 90},   {-52, 80}, {-88, 54}};
    furShape(cr, head, kCatFur, rng, 2.4, 1500, from(0, 30), 7, 0.8, [&] { catFace(cr); });
    // The eyes follow the head's coat, which would otherwise cover them.
    for (int s : {-1, 1}) catEye(cr, s);
    smoothPath(cr, {{-11, 18}, {11, 18}, {0, 31}});
    shaded(cr, 0xd07a78, {-11, 18, 11, 31}, {}, 0.8, 0.5);
    pk::line(cr, 0, 31, 0, 40, 1.4, 0x5a3020, 0.9);
    // The mouth is one path: the left half ends at (0, 40), where the line below the nose ends
    // too, and the next call carries on from there to the right corner.
    curve(cr, {-14, 46}, {-8, 50}, {-2, 46}, {0, 40});
    cairo_curve_to(cr, 2, 46, 8, 50, 14, 46);
    strokeWith(cr, 0x5a3020, 0.85, 1.4);
    for (int s : {-1, 1})
        for (int k = 0; k < 5; ++k) {
            // From rising (k = 0) to drooping (k = 4).
            const double y = 40 + 2.4 * k, a = std::sin(0.13 * k - 0.25);
            curve(cr, {22.0 * s, y}, {62.0 * s, y + 30 * a - 6}, {92.0 * s, y + 50 * a}, {114.0 * s, y + 70 * a + 6});
            strokeWith(cr, 0xfaf4ea, 0.75, 1);
        }
}

// Drawn around its own origin, unlike the eyes, so that it can be placed on either of them.
void catPupil(cairo_t* cr, Rng&) {
    ellipse(cr, 0, 0, 3.4, 11.5);
    fillWith(cr, 0x0a0806, 1);
    blot(cr, -0.8, -5, 1.7, 2, 0xffffff, 0.9);
}

// Uses the head's coordinates: the opening is centred below the nose at (0, 56) and covers the
// closed mouth's line when laid over the head.
void catMouth(cairo_t* cr, Rng&) {
    ellipse(cr, 0, 56, 26, 19);
    shaded(cr, 0x5a1414, {-26, 37, 26, 75}, [&] { blot(cr, 0, 68, 15, 8, 0xd06070, 0.9); }, 1.2, 0.5);
    // Fangs over the rim, not clipped by it.
    for (int s : {-1, 1}) {
        // The upper fang's outer corner shows why it is drawn after the opening: at x = 17 the rim
        // lies at about y = 41.6, so the corner at 41 is just outside it. The lower fang likewise
        // starts below the rim.
        polygon(cr, {{17.0 * s, 41}, {11.0 * s, 41}, {14.0 * s, 55}});
        fillWith(cr, 0xfff8ee, 1);
        polygon(cr, {{16.0 * s, 72}, {11.0 * s, 72}, {13.5 * s, 62}});
        fillWith(cr, 0xf4ecdc, 1);
    }
}

// ---- crow --------------------------------------------------------------------------------------

constexpr unsigned kCrow = 0x18181e;
constexpr unsigned kSheen = 0x4a5a8a;

// One feather from root to tip, widest a third of the way out; the sheen
// runs along its +n edge. No draws.
void crowFeather(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    // The lower bound on the length avoids a division by zero when root and tip coincide; dx and
    // dy are then 0, so the normal is 0 too and the feather shrinks to a point.
    const double dx = x1 - x0, dy = y1 - y0, l = std::max(std::hypot(dx, dy), 1e-6);
    // The normal, scaled to w. For a feather pointing straight up, dx = 0 and dy = -l, so it is
    // (w, 0) and the +n edge is the right one.
    const double nx = w * -dy / l, ny = w * dx / l;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // Out along the +n edge and back along the other; the control points near the tip use only 0.8
    // of the width, so the blade narrows toward it.
    cairo_curve_to(cr, x0 + 0.3 * dx + nx, y0 + 0.3 * dy + ny, x0 + 0.8 * dx + 0.8 * nx, y0 + 0.8 * dy + 0.8 * ny, x1, y1);
    cairo_curve_to(cr, x0 + 0.8 * dx - 0.8 * nx, y0 + 0.8 * dy - 0.8 * ny, x0 + 0.3 * dx - nx, y0 + 0.3 * dy - ny, x0, y0);
    cairo_close_path(cr);
    linearSource(cr, x0 + nx, y0 + ny, x0 - nx, y0 - ny, {{0, kSheen, 1}, {0.45, 0x22222c, 1}, {1, 0x0a0a0e, 1}});
    // Keeps the path, because the dark edge is stroked along the same outline.
    cairo_fill_preserve(cr);
    strokeWith(cr, 0x000000, 0.7, 0.6);
    pk::line(cr, x0, y0, x0 + 0.9 * dx, y0 + 0.9 * dy, 0.6, 0x5a5a6a, 0.5);
}

void crowWing(cairo_t* cr, Rng& rng) {
    // Feather 0 almost straight up, each next shorter and leaning back; the
    // first four run past the top of the sprite.
    for (int i = 0; i < 9; ++i) {
        // Feather 0 goes from (-6, -40) to about (-20, -131); feather 8, 60 long, goes from (-38,
        // -24) to about (-89, -55).
        const double x = -6 - 4 * i, y = -40 + 2 * i, angle = -(kPi / 2 + 0.15) - 0.11 * i, len = 92 - 4 * i;
        crowFeather(cr, x, y, x + len * std::cos(angle), y + len * std::sin(angle), 6);
    }
    // The coat comes last to cover the feather roots, which all lie inside its outline. The
    // feathers take no draws, so their number can change without altering the hairs.
    furShape(cr, {{-14, 8}, {6, -6}, {8, -50}, {-10, -62}, {-50, -46}, {-42, -14}}, kCrow, rng, 1.6, 260, from(0, 10), 6,
             0.8, [&] { blot(cr, -10, -40, 24, 10, kSheen, 0.5); });
}

void crowLegs(cairo_t* cr, Rng&) {
    constexpr unsigned kLeg = 0x2a2a2e;
    for (double L : {-6.0, 6.0}) {
        // Two toes point forward, toward +x, and one back; all start where the shank ends, at (L +
        // 2, 34).
        pk::line(cr, L, 0, L + 2, 34, 3.4, kLeg, 1);
        pk::line(cr, L + 2, 34, L + 16, 38, 2.2, kLeg, 1);
        pk::line(cr, L + 2, 34, L + 12, 31, 2, kLeg, 1);
        pk::line(cr, L + 2, 34, L - 8, 37, 2, kLeg, 1);
        for (int k = 9; k <= 29; k += 5) pk::line(cr, L - 1, k - 1, L + 3, k, 0.6, 0x5a5a60, 0.7);
    }
}

// Four layers from back to front: tail feathers, body coat, folded wing feathers, shoulder coat.
// Each coat hides the roots of the feathers painted just before it, so the order has to stay.
void crowBody(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 6; ++i) crowFeather(cr, -46, 22 + 2 * i, 3 * i - 104, 62 + 5 * i, 7);
    furShape(cr, {{-56, 26}, {-40, -6}, {-10, -30}, {26, -44}, {50, -34}, {60, -8}, {54, 24}, {30, 46}, {-6, 54}, {-40, 46}},
             kCrow, rng, 0.7, 700, from(60, -10), 5, 0.6, [&] {
                 blot(cr, 30, 10, 26, 30, 0x0a0a10, 0.5);
                 blot(cr, 10, -30, 50, 8, kSheen, 0.5);
             });
    // Roots step from (10, -10) back to (-26, 8) while the tips move forward from (-88, 42) to
    // (-64, 60), so each later feather is shorter and overlaps the one before.
    for (int i = 0; i < 7; ++i) crowFeather(cr, 10 - 6 * i, -10 + 3 * i, -88 + 4 * i, 42 + 3 * i, 8);
    furShape(
        cr, {{38, -30}, {50, -10}, {30, 14}, {-10, 22}, {-40, 18}, {-20, -16}, {10, -30}}, kCrow, rng, 0.5, 300,
        from(60, -20), 4, 0.6,
        [&] {
            blot(cr, 10, -14, 30, 8, kSheen, 0.65);
            pk::line(cr, 30, -20, 18, 8, 1, 0x3a4060, 0.6);
            pk::line(cr, 16, -12, 4, 14, 1, 0x3a4060, 0.6);
            pk::line(cr, 2, -4, -10, 20, 1, 0x3a4060, 0.6);
            pk::line(cr, -12, 4, -24, 26, 1, 0x3a4060, 0.6);
        },
        0.25);
}

void crowHead(cairo_t* cr, Rng& rng) {
    furShape(cr, {{-14, 4}, {-12, -18}, {2, -34}, {22, -38}, {38, -30}, {44, -16}, {40, 2}, {26, 14}, {4, 18}}, kCrow, rng,
             0.6, 260, from(50, -10), 4, 0.6, [&] {
                 blot(cr, 14, -30, 22, 7, kSheen, 0.6);
                 blot(cr, 22, 8, 16, 8, 0x0a0a0e, 0.6);
             });
    // Throat feathers, alternately ending at y = 22 and 25. They start inside the head and hang
    // below its outline, which gives it a ragged lower edge.
    for (int i = 0; i < 6; ++i) pk::line(cr, 18 + 3 * i, 8, 12 + 3 * i, i % 2 == 1 ? 25 : 22, 1.6, 0x2a2a34, 0.85);
    // The beak is painted over the head, since its root at x = 36 to 38 lies inside the head's
    // outline. The next call returns from the tip at (82, -10) along the underside.
    curve(cr, {36, -24}, {56, -26}, {72, -20}, {82, -10});
    cairo_curve_to(cr, 70, -8, 54, -4, 38, -2);
    cairo_close_path(cr);
    linearSource(cr, 0, -26, 0, -2, {{0, 0x4a4a52, 1}, {0.5, 0x2a2a30, 1}, {1, 0x101014, 1}});
    cairo_fill(cr);
    pk::line(cr, 40, -11, 78, -10, 0.9, 0x08080a, 0.9);
    blot(cr, 54, -21, 12, 2, 0x8a8a96, 0.5);
    ellipse(cr, 26, -20, 4.6, 4.4);
    fillWith(cr, 0x050505, 1);
    blot(cr, 24.8, -21.4, 1.5, 1.3, 0xffffff, 0.95);
}

}  // namespace

}  // namespace gfx::desert

namespace gfx {

using desert::steps::paintPiece;

// The order of the list decides which piece a part number gives, so reordering it changes what
// callers get. The seed is part of the look as well: another value redraws every hair.
void paintRaccoonProfile(cairo_t* cr, int part, int mirror) {
    // Mirrored before the piece's own shift, so a mirrored tail's root
    // lands at (-48, 0).
    paintPiece(cr, part, mirror, 2222, {desert::coonBody, desert::coonFrontLeg, desert::coonHindLeg, desert::coonTail});
}

// The last int is ignored and 0 is passed on as the mirror flag, so the pack has one facing only.
void paintRaccoonPack(cairo_t* cr, int part, int) {
    paintPiece(cr, part, 0, 2230, {desert::packBag, desert::packLid, desert::packTube});
}

// The last int is ignored here too; the pieces are drawn unmirrored.
void paintCatLying(cairo_t* cr, int part, int) {
    paintPiece(cr, part, 0, 2424, {desert::catBody, desert::catHead, desert::catPupil, desert::catMouth});
}

void paintCrowProfile(cairo_t* cr, int part, int mirror) {
    paintPiece(cr, part, mirror, 2626, {desert::crowBody, desert::crowHead, desert::crowLegs, desert::crowWing});
}

}  // namespace gfx
