// Rez Ivada Ruzud's birds, seen from above with the wings spread: the
// indigo swallow with its glowing streamers, and the near-black woodpecker
// with barred flight feathers, a furred head and a red crest.
#include <cairo.h>

#include <cmath>
#include <cstdlib>

#include "art/beasts/beasts_w9_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::eater {

namespace {

// Paints two birds on a cairo context, the swallow and then the woodpecker, each from the lowest
// layer up: aura, tail, wings, body, head. Later shapes cover the roots of earlier ones, so the
// order of the calls makes the overlaps. Paired parts take s from kSides, which multiplies x and
// turns the angles, so one set of numbers serves both sides. An outline needed again after shading
// is held in a Kept, and a clip made from one is undone by a cairo_restore in the same function.
constexpr unsigned kNoBars = 0;

// ---- swallow ------------------------------------------------------------------------

constexpr unsigned kSwallowAura = 0x6A48C0;
constexpr unsigned kIndigo = 0x2E2A70;
constexpr unsigned kViolet = 0x5A48C0;

// The angle pi / 2 points down, as y grows downward; taking 0.32 * s from it opens the streamers
// outward on both sides.
void swallowTail(cairo_t* cr, int s) {
    feather(
        cr, 6 * s, 40, kPi / 2 - 0.32 * s,
        {.length = 96, .width = 5.5, .colour = kIndigo, .tip = kGlow, .bars = 0, .barColour = kNoBars, .shape = 0.95});
    // Counting down puts the innermost feather last and so on top. From n = 2 to 0 the lengths are
    // 52, 48 and 44, and the lean from straight down is 0.24, 0.18 and 0.12.
    for (int n = 2; n >= 0; --n)
        feather(cr, (1.5 * n + 2) * s, 40, kPi / 2 - (0.06 * n + 0.12) * s,
                {.length = 4.0 * n + 44,
                 .width = 6,
                 .colour = kIndigo,
                 .tip = dark(kIndigo, 0.4),
                 .bars = 0,
                 .barColour = kNoBars,
                 .shape = 0.4});
    for (int k = 0; k < 3; ++k) pk::glowDot(cr, (3.5 * k + 6) * s, 4 * k + 62, 3.2, kBone, 0.85);
}

void swallowWing(cairo_t* cr, int s) {
    smoothPath(cr, side({12, -30, 40, -46, 80, -40, 112, -18, 130, 14, 106, 0, 70, -6, 40, 6, 14, 12}, s), true);
    const Kept W(cr);
    const Span x = span(12, 130, s);
    shade(cr, kIndigo, x.x0, -46, x.x1, 14, 1.1, 0.35);

    // Holds the feathers and scales inside the wing until the cairo_restore below; a return
    // between the two would leave the clip on for the body and head.
    W.clip();
    for (int n = 9; n >= 0; --n) {
        // The left wing uses pi - a, which flips the sideways part of the direction and keeps the
        // downward part. The outermost feather, n = 9, goes first with a = 0.55 and length 43; the
        // innermost, n = 0, ends on top with 0.28 and 70.
        const double a = 0.28 + 0.03 * n;
        feather(cr, (58 + 4 * n) * s, 1.2 * n - 36, s > 0 ? a : kPi - a,
                {.length = 70.0 - 3 * n,
                 .width = 6.5,
                 .colour = dark(kIndigo, 0.1),
                 .tip = pk::hue(kViolet, 30),
                 .bars = 0,
                 .barColour = kNoBars,
                 .shape = 0.8});
    }
    for (int n = 8; n >= 0; --n)
        feather(cr, (16 + 6 * n) * s, -22 - 1.6 * n, s > 0 ? (kPi / 2 - 0.5) - 0.06 * n : (kPi / 2 + 0.5) + 0.06 * n,
                {.length = 26,
                 .width = 6,
                 .colour = dark(kIndigo, 0.05),
                 .tip = kViolet,
                 .bars = 0,
                 .barColour = kNoBars,
                 .shape = 0.3});
    // The outer scales of both rows step down the wing's trailing curve.
    auto drop = [](int i) { return i > 5 ? 2.5 * (i - 5) : 0.0; };
    for (int i = 0; i < 8; ++i)
        scale(cr, (21 + 8 * i) * s, -28 - 0.4 * i + drop(i), 10, 13, -0.9 * s, mix(kIndigo, kViolet, 0.45),
              light(kViolet, 0.5), 0.3);
    for (int i = 0; i < 8; ++i)
        scale(cr, (18 + 8 * i) * s, -36 - 0.4 * i + drop(i), 10, 13, -0.9 * s, mix(kIndigo, kViolet, 0.35),
              light(kViolet, 0.5), 0.3);
    cairo_restore(cr);
    vein(cr, side({14, -31, 40, -46, 80, -40, 112, -18, 128, 12}, s), 0.9, kGlow, 0.65);
}

// A gold-rimmed chitin plate over the outline just built.
void chestPlate(cairo_t* cr, double x0, double y0, double x1, double y1) {
    // The caller's path must still be current here, and the four numbers must box it. It is kept
    // because painting the plate uses the path up and the gold rim needs it again.
    const Kept plate(cr);
    pk::chitin(cr, kDeepViolet, x0, y0, x1, y1, 1.2);
    plate.append();
    stroke(cr, kGold, 0.85, 0.8);
}

}  // namespace

void paintSwallow(cairo_t* cr, int, int) {
    aura(cr, 0, 0, 135, kSwallowAura, 0.1);
    for (int s : kSides) swallowTail(cr, s);
    for (int s : kSides) swallowWing(cr, s);

    mirrorPath(cr, {0, -56, 13, -48, 18, -24, 17, 10, 11, 36, 0, 48});
    shade(cr, kIndigo, -18, -56, 18, 48, 1, 0.35);
    // A staggered grid, not clipped: the outer scales of a row may stand
    // past the body's edge.
    for (int i = 0; i < 7; ++i) {
        const double y = 11 * i - 40, o = i % 2 ? 3.2 : 0;
        for (double k : {-13.0, -6.5, 0.0, 6.5, 13.0}) {
            // Taking off 1.6, half the 3.2 shift, sets even rows 1.6 left and odd rows 1.6 right
            // of an even spread about the centre line.
            const double x = o + k - 1.6;
            // The limit narrows with the body. Row 0 allows 15 and keeps all five scales, x -14.6
            // to 11.4; row 6 allows 9 and keeps three, at -8.1, -1.6 and 4.9.
            if (std::abs(x) <= 15 - i)
                scale(cr, x, y, 8, 11, 0, mix(kIndigo, kViolet, 0.3), light(kViolet, 0.45), 0.2);
        }
    }
    mirrorPath(cr, {0, -22, 8, -18, 9, -2, 6, 10, 0, 14});
    chestPlate(cr, -9, -22, 9, 14);
    pk::gem(cr, 0, -4, 3.6, kGlow);

    ellipse(cr, 0, -60, 15, 16);
    shade(cr, kIndigo, -15, -76, 15, -44, 1, 0.35);
    mirrorPath(cr, {0, -76, 7, -74, 10, -68, 6, -64, 0, -65});
    shade(cr, 0xC0503A, -10, -76, 10, -64, 0.6, 0.3);
    cairo_move_to(cr, -5.5, -74);
    cairo_curve_to(cr, -3, -79, -1, -83, 0, -85);
    cairo_curve_to(cr, 1, -83, 3, -79, 5.5, -74);
    cairo_close_path(cr);
    shade(cr, 0x2A2030, -4, -84, 4, -74, 0.6, 0.35);
    beastEye(cr, 9, -63, {.r = 3.2, .colour = kGlow});
    beastEye(cr, -9, -63, {.r = 3.2, .colour = kGlow});
    pk::glowDot(cr, -4, -60, 7, light(kViolet, 0.4), 0.35);
}

// ---- woodpecker -----------------------------------------------------------------------

namespace {

constexpr unsigned kSoot = 0x2A1E38;
constexpr unsigned kCrest = 0xC8284A;
constexpr unsigned kPink = 0xFF6080;
constexpr unsigned kBeak = 0x58506A;

void woodpeckerWing(cairo_t* cr, int s) {
    smoothPath(cr, side({18, -42, 46, -52, 74, -50, 100, -40, 112, -26, 100, -14, 76, -6, 50, -4, 28, -2, 18, -8}, s),
               true);
    const Span x = span(18, 120, s);
    shade(cr, dark(kSoot, 0.2), x.x0, -52, x.x1, 12, 1);
    // Not clipped: the flight feathers, scales and spur stand past the wing.
    for (int n = 7; n >= 0; --n)
        feather(cr, (6 * n + 22) * s, -36 - 0.6 * n, s > 0 ? (kPi / 2 - 0.12) - 0.06 * n : (kPi / 2 + 0.12) + 0.06 * n,
                {.length = 46 - 0.6 * n,
                 .width = 7.5,
                 .colour = kSoot,
                 .tip = dark(kSoot, 0.3),
                 .bars = 3,
                 .barColour = kBone,
                 .shape = 0.15});
    // These outer feathers share almost one root and differ in angle: n = 6 points 0.74 below the
    // horizontal, while n = 0 points 0.28 above it and, drawn last, lies on top.
    for (int n = 6; n >= 0; --n) {
        const double a = 0.17 * n - 0.28;
        feather(cr, (66 - n) * s, 2.4 * n - 42, s > 0 ? a : kPi - a,
                {.length = 56 - 1.6 * n,
                 .width = 7.5,
                 .colour = kSoot,
                 .tip = dark(kSoot, 0.35),
                 .bars = 4,
                 .barColour = kBone,
                 .shape = 0.35});
    }
    for (int i = 0; i < 6; ++i) {
        const double sx = (6.6 * i + 24) * s, sy = -34 - 0.4 * i;
        scale(cr, sx, sy, 10, 13, -0.15 * s, kSoot, kBone, 0.3);
        if (i % 2) pk::glowDot(cr, sx, sy + 9, 2, kBone, 0.8);
    }
    for (int j = 0; j < 8; ++j) {
        const double sx = (6.6 * j + 22) * s, sy = -44 - 0.4 * j;
        scale(cr, sx, sy, 10, 15, -0.15 * s, 0x3A2C48, kBone, 0.3);
        if (j % 2 == 0) pk::glowDot(cr, sx, sy + 9, 2, kBone, 0.8);
    }
    spike(cr, 64 * s, -46, 76 * s, -60, 5, kBone, 2);
    pk::glowDot(cr, 76 * s, -60, 4, kGlow, 0.8);
}

void woodpeckerBody(cairo_t* cr) {
    mirrorPath(cr, {0, -60, 14, -54, 22, -30, 24, 0, 18, 30, 10, 48, 0, 54});
    const Kept B(cr);
    shade(cr, kSoot, -24, -60, 24, 54, 1.1, 0.35);
    for (int i = 0; i < 8; ++i) {
        const double y = 11 * i - 44, o = i % 2 ? 3.5 : 0;
        for (double k : {-15.0, -7.5, 0.0, 7.5, 15.0}) {
            // Subtracting half the row shift balances the grid, as on the swallow. The limit below
            // falls by 0.8 a row, so rows 0 to 4 keep five scales and rows 5 to 7 lose one outer
            // scale.
            const double x = o + k - 1.75;
            if (std::abs(x) <= 20 - 0.8 * i)
                scale(cr, x, y, 9, 12, 0, light(kSoot, 0.06), light(kSoot, 0.4), 0.2);
        }
    }
    furEdge(cr, B.path(), 3, 5, 0.9, dark(kSoot, 0.2), 301, 0.7, 0.8);
    for (int s : kSides) {
        smoothPath(cr, side({8, -40, 18, -34, 20, -14, 14, -4, 8, -20}, s), true);
        fill(cr, kBone, 0.9);
    }
    mirrorPath(cr, {0, -14, 10, -10, 12, 6, 8, 18, 0, 22});
    chestPlate(cr, -12, -14, 12, 22);
    pk::gem(cr, 0, 4, 4.5, kGlow);
}

void woodpeckerHead(cairo_t* cr) {
    ellipse(cr, 0, -68, 18, 21);
    const Kept H(cr);
    shade(cr, kSoot, -18, -89, 18, -47, 1, 0.35);
    // furFill takes its box as corner and size, where shade takes two corners: -18 + 36 = 18 and
    // -89 + 42 = -47 give the same box.
    furFill(cr, H.path(), 160, 302, {-18, -89, 36, 42}, 4, 30, kSoot, 0.6, 0.8);
    // Keeps the bone patches and the crest inside the head; the crest's outline reaches y -46, one
    // unit below the head's end at -47.
    H.clip();
    for (int s : kSides) {
        smoothPath(cr, side({13, -72, 17, -68, 19, -58, 16, -52, 14, -60, 12, -66}, s), true);
        fill(cr, kBone, 0.92);
    }
    mirrorPath(cr, {0, -82, 6, -79, 10, -68, 10, -56, 0, -46});
    {
        const Kept C(cr);
        shade(cr, kCrest, -10, -82, 10, -46, 0.6, 0.2);
        furFill(cr, C.path(), 110, 303, {-10, -82, 20, 36}, 5, 25, kCrest, 0.75, 0.9);
        pk::glowDot(cr, -2, -68, 7, kPink, 0.35);
    }
    cairo_restore(cr);

    // The beak starts at y -84, inside the head whose top is -89, so no gap shows. It runs out to
    // -120 and therefore has to come after the restore that lifts the head's clip.
    cairo_move_to(cr, -6, -84);
    cairo_curve_to(cr, -5, -98, -2.5, -110, 0, -120);
    cairo_curve_to(cr, 2.5, -110, 5, -98, 6, -84);
    cairo_close_path(cr);
    shade(cr, kBeak, -6, -120, 6, -84, 0.9, 0.5);
    pk::line(cr, 0, -86, 0, -116, 0.6, dark(kBeak, 0.6), 0.7);
    pk::glowDot(cr, 0, -119, 4, kGlow, 0.7);
    // Nape plumes hang over the neck.
    for (int J = -1; J <= 1; ++J)
        feather(
            cr, 3 * J, -50, kPi / 2 + 0.3 * J,
            {.length = 14, .width = 3, .colour = kCrest, .tip = kPink, .bars = 0, .barColour = kNoBars, .shape = 0.8});
    beastEye(cr, 12, -76, {.r = 3.4, .colour = kGlow});
    beastEye(cr, -12, -76, {.r = 3.4, .colour = kGlow});
}

}  // namespace

void paintWoodpecker(cairo_t* cr, int, int) {
    aura(cr, 0, -10, 125, kAuraGreen, 0.1);
    // The middle tail feather on top.
    for (int i : {3, -3, 2, -2, 1, -1, 0})
        feather(cr, 2 * i, 44, kPi / 2 + 0.13 * i,
                {.length = 70.0 - 6 * std::abs(i),
                 .width = 6.5,
                 .colour = kSoot,
                 .tip = dark(kSoot, 0.4),
                 .bars = 0,
                 .barColour = kNoBars,
                 .shape = 0.9});
    for (int s : kSides) spike(cr, 4 * s, 108, 6 * s, 120, 3, kBone, 0);
    for (int s : kSides) woodpeckerWing(cr, s);
    woodpeckerBody(cr);
    woodpeckerHead(cr);
}

}  // namespace gfx::eater
