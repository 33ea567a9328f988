// The birds of the Ice Moon: the penguin and the snow owl under its
// feather scallops.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts_w4_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::ice {

// ---- penguin -------------------------------------------------------------------

void penguin(cairo_t* cr) {
    // The outer and inner silhouettes are both built from this one list, so the dark coat stays
    // aligned with the pale one beneath it. Changing a row moves both edges, while the flippers,
    // eyes and chest ornaments have numbers of their own and stay put.
    const std::vector<St> body = {{0, -78, 13}, {0, -66, 21}, {0, -52, 20}, {0, -34, 29}, {0, -8, 36},
                                  {0, 22, 36},  {0, 48, 29},  {0, 66, 18},  {0, 78, 7}};
    const Outline outer = tube(widened(body, 3.5), 0.95, 0.7);
    const Outline inner = tube(widened(body, 0, 0.84), 0.95, 0.6);
    const Outline flipR = tube({{24, -30, 9}, {44, -16, 9.5}, {62, 2, 7}, {74, 18, 3}}, 0.8, 1.2);
    const Outline flipL = mirror(flipR);
    const Outline footR = smooth({{6, 72}, {20, 86}, {16, 90}, {12, 87}, {9, 92}, {5, 88}, {2, 90}, {1, 76}}, 3);
    const Outline footL = mirror(footR);

    aura(cr, 0, 0, 100, kIce, 0.12);
    // Shadows go down before the first pelt so that they fall behind the whole figure. A part
    // added later needs its outline in this list as well, or it will cast none.
    shadows(cr, {&outer, &flipR, &flipL, &footR, &footL}, 5, 8, 0.4);
    for (const Outline* foot : {&footR, &footL}) {
        pelt(cr, *foot, 0xFFC070, 0xE08030, 0x8A3A18);
        strokeOutline(cr, *foot, 0x4A1A08, 0.85, 0.6);
    }
    // Five shards at angles from pi - 0.44 to pi + 0.44, starting 3 apart along y = 74. They come
    // before the body pelts, which cover those starts because the body list runs on to y = 78.
    for (int i = -2; i <= 2; ++i) shard(cr, 3 * i, 74, kPi + 0.22 * i, 14, 2.6, 0x30406A, 0);
    for (int s : kSides) {
        pelt(cr, s > 0 ? flipR : flipL, 0xF6FAFF, 0xC8D4EC, 0x6070A0);
        // The band is not derived from the flipper outline. It repeats that shape with smaller
        // numbers, such as {43, -19, 7} against {44, -16, 9.5}, so a pale margin is left around
        // it. If the flipper moves, these four rows must move too.
        const Outline band = tube({{23.0 * s, -32, 7}, {43.0 * s, -19, 7}, {60.0 * s, -1, 5}, {70.0 * s, 13, 2}}, 0.8, 1.0);
        pelt(cr, band, 0x5A70A8, 0x1E2A48, 0x080C18);
        fur(cr, band, flowBack(0, 0.8 * s),
            {.tries = 90,
             .length = 3.5,
             .width = 0.5,
             .light = {0x8AA8E0, 0.45},
             .dark = {kBlack, 0.3},
             .seed = bySide(s, 12, 11)});
        rim(cr, band, 0x9AB8F0, kBlack, 1.2, 0.5, 0.4);
        pk::gem(cr, 26 * s, -28, 3.2, kIce);
    }
    // The body follows the flippers because their lists start at x = 24, inside the body at that
    // height, and this pelt hides those shoulder ends.
    pelt(cr, outer, kWhite, 0xE4ECFA, 0x8494C4);
    rim(cr, outer, kWhite, 0x5A6AA0, 2.0, 0.45, 0.5);
    // These glows belong between the two coats: the dark inner pelt painted next hides whatever
    // part of them falls under it, and the rest tints the white margin.
    for (int s : kSides) pk::glowDot(cr, 24 * s, -36, 18, 0xFFD860, 0.35);

    pelt(cr, inner, 0x5A74B0, 0x1C2848, 0x05080F);
    scallops(cr, inner, 6.5, 3.2, kBlack, 0x6A8AD0, 0.35, 21);
    fur(cr, inner, flowBack(0, 0.03),
        {.tries = 700, .length = 4, .width = 0.45, .light = {0x9AB8F0, 0.35}, .dark = {kBlack, 0.35}, .seed = 22});
    rim(cr, inner, 0x8AA8E8, kBlack, 2.2, 0.45, 0.5);
    clippedSheen(cr, inner, {-14, -40}, {-18, 30}, 3.5, 0.12);

    for (int s : kSides) {
        const Outline patch = tube({{14.0 * s, -70, 3}, {16.0 * s, -62, 5.5}, {17.0 * s, -52, 4}, {16.0 * s, -44, 1}}, 0.9, 1.0);
        // Laid before the patch, so the glow spreads around the patch without washing out its
        // colours.
        pk::glowDot(cr, 16 * s, -60, 12, 0xFFC040, 0.4);
        pelt(cr, patch, 0xFFF0A0, 0xFFC040, 0xD06818);
        // Every hair hangs straight down.
        fur(cr, patch, flowBack(16 * s, 0),
            {.tries = 60,
             .length = 2.5,
             .width = 0.4,
             .light = {kWhite, 0.5},
             .dark = {0xA04010, 0.4},
             .seed = bySide(s, 32, 31)});
    }
    const Outline beak = tube({{0, -101, 0.6}, {0, -94, 2.6}, {0, -84, 4.2}, {0, -76, 5}}, 0.5, 0.2);
    pelt(cr, beak, 0x6A7088, 0x262A36, 0x080A10);
    for (int s : kSides) pk::line(cr, 3 * s, -78, 1.2 * s, -92, 1.4, 0xFF9A40, 0.95);
    pk::line(cr, -0.8, -96, -2, -80, 0.6, kWhite, 0.45);
    for (int s : kSides) beastEye(cr, 10.5 * s, -72, {.r = 3.4, .iris = kIce, .slitWidth = 0, .glow = 0.7});
    snowflake(cr, 0, -14, 14, kIce, 0.9);
    for (int s : kSides) {
        // The first two runs meet at (12 s, 30), so that point has to be changed in both calls or
        // the ornament breaks apart.
        pk::filigree(cr, 3 * s, 4, 12 * s, 30, 0.3 * s, kSilver);
        pk::filigree(cr, 12 * s, 30, 4 * s, 52, -0.3 * s, kSilver);
        pk::filigree(cr, 6 * s, -26, 18 * s, -40, -0.3 * s, kSilver);
    }
    pk::gem(cr, 0, 44, 3.6, kViolet);
    for (int i = -3; i <= 3; ++i) {
        const double a = 0.32 * i;
        // The shards sit on a shallow arc. At i = 0 the point is (0, -64); at i = 3, a is 0.96 and
        // the point is about (10.6, -61.4). The test is against 0 because i % 2 gives -1 for
        // negative odd i, and comparing with 1 would colour the left half differently from the
        // right.
        shard(cr, 13 * std::sin(a), 6 * (1 - std::cos(a)) - 64, a, 9, 2.2, i % 2 != 0 ? kIce : kViolet, 0.25);
    }
    pk::gem(cr, 0, -63, 3, 0x7AD8FF);
}

// ---- snow owl ----------------------------------------------------------------------

void snowOwl(cairo_t* cr) {
    const Outline wingR = smooth(
        {{12, -40}, {46, -44}, {80, -42}, {104, -32}, {114, -22}, {98, -10}, {70, -4}, {40, 4}, {16, 8}}, 5);
    const Outline wingL = mirror(wingR);
    const Outline body = tube({{0, -40, 26}, {0, -12, 31}, {0, 18, 29}, {0, 42, 20}, {0, 54, 10}}, 0.6, 0.9);
    const Outline head = fringe(blob(0, -62, 34, 31, 0), 2, 3, 41, 0.3);

    aura(cr, 0, -10, 125, kIce, 0.1);
    shadows(cr, {&wingR, &wingL, &body, &head}, 6, 9, 0.35);
    // The tail fan crosses itself: each feather leans across the midline.
    for (int i = 6; i >= -6; i -= 2) owlFeather(cr, 1.6 * i, 44, kPi + 0.07 * i, 50, 6.5, static_cast<std::uint32_t>(100 + i), true);
    for (int s : kSides) {
        // Added to 2 * k below, this gives even numbers on the left and odd ones on the right, so
        // the twelve feathers of the first loop get 200 to 211 and the fourteen primaries 300 to
        // 313, with no number used twice.
        const std::uint32_t right = s > 0 ? 1 : 0;
        for (int k = 0; k < 6; ++k)
            owlFeather(cr, s * (18 + 11 * k), -6 - 2.5 * k, kPi - (0.06 * k + 0.06) * s, 40 - 0.5 * k, 7,
                       200 + 2 * k + right, k % 2 == 0);
        // The primaries fan from down-and-out to straight out.
        for (int k = 0; k < 7; ++k) {
            // t runs from 0 to 1 over the seven feathers; the divisor is 6.0 because integer
            // division would leave it at 0 until the last. The angle falls from pi/2 + 0.9 to pi/2
            // - 0.15 before the side's sign is applied, and the size term peaks near t = 0.4: 34.4
            // at k = 0, about 39.1 at k = 2 and 31.6 at k = 6.
            const double t = k / 6.0;
            owlFeather(cr, s * (84 + 26 * t), 2 * t - 20, s * (kPi / 2 + 0.9 - 1.05 * t), 40 - 14 * std::abs(t - 0.4), 6.5,
                       300 + 2 * k + right, true);
        }
    }
    for (int s : kSides) {
        const Outline& wing = s > 0 ? wingR : wingL;
        // Wing pelts come after both feather loops, so they cover the feather roots and only the
        // free ends hang out below and beyond the wing.
        pelt(cr, wing, kWhite, 0xE8EEF8, 0x9AA4CC);
        scallops(cr, wing, 7.5, 3.6, 0x7A84B0, kWhite, 0.45, bySide(s, 51, 50));
        fur(cr, wing, flowBack(0, 0.8 * s),
            {.tries = 260,
             .length = 4,
             .width = 0.4,
             .light = {kWhite, 0.5},
             .dark = {0x8088B8, 0.35},
             .seed = bySide(s, 53, 52)});
        speckles(cr, wing, 26, 1.0, 2.2, 0x3A3448, 0.7, bySide(s, 55, 54), 1.8, 0.7);
        rim(cr, wing, kWhite, 0x6A70A8, 2.0, 0.6, 0.45);
        pk::filigree(cr, 16 * s, -40, 50 * s, -44, 0.12 * s, kSilver);
        pk::filigree(cr, 50 * s, -44, 92 * s, -36, 0.12 * s, kSilver);
        pk::gem(cr, 96 * s, -30, 4, kViolet);
    }
    for (int s : kSides)
        paw(cr, {.at = {13.0 * s, 46},
                 .r = 7,
                 .angle = 0.3 * s,
                 .centre = kWhite,
                 .middle = 0xE0E6F4,
                 .edge = 0x8A92BC,
                 .claw = 0x1A1820,
                 .seed = bySide(s, 61, 60),
                 .claws = true});

    // Wings reach in to x = 12 and the body is far wider than that, so painting it after them
    // hides the joints. It also overlaps the tops of the feet.
    pelt(cr, body, kWhite, 0xEAF0FA, 0x8A94C4);
    scallops(cr, body, 7, 3.3, 0x8088B4, kWhite, 0.4, 61);
    fur(cr, body, flowBack(0, 0.6),
        {.tries = 300, .length = 4.5, .width = 0.4, .light = {kWhite, 0.55}, .dark = {0x7A84B4, 0.45}, .seed = 62});
    speckles(cr, body, 16, 1.0, 2.0, 0x3A3448, 0.6, 63, 1.8, 0.7);
    rim(cr, body, kWhite, 0x5A64A0, 2.2, 0.45, 0.5);
    // Edge hairs follow the rim so that they break up its line; in the other order the rim would
    // run unbroken across them.
    doubleEdgeFur(cr, body, 0.7, 314, 0.6, 0xE8EEF8, kWhite);

    pelt(cr, head, kWhite, 0xEEF2FB, 0x9AA2CC);
    fur(cr, head, flowOut(0, -58),
        {.tries = 500, .length = 3.5, .width = 0.4, .light = {kWhite, 0.55}, .dark = {0x7C86B8, 0.35}, .seed = 64});
    speckles(cr, head, 10, 0.8, 1.4, 0x3A3448, 0.5, 65, 1.6, 0.7);
    rim(cr, head, kWhite, 0x5A64A0, 2.2, 0.45, 0.5);
    doubleEdgeFur(cr, head, 0.7, 313, 0.3, 0xE8EEF8, kWhite);
    for (int s : kSides) {
        // Each disc is centred 13 from the midline with a radius of 15, so the two overlap in a
        // narrow strip between the eyes. The beak, painted after both, covers part of it.
        const Outline disc = blob(13 * s, -58, 15, 16, 0.2 * s);
        cairo_save(cr);
        trace(cr, disc);
        fillWith(cr, kWhite, 0.55);
        cairo_restore(cr);
        // Centred on the eye, not the disc.
        fur(cr, disc, flowOut(13 * s, -60),
            {.tries = 160,
             .length = 6,
             .width = 0.35,
             .light = {kWhite, 0.6},
             .dark = {0xA8B0D0, 0.35},
             .seed = bySide(s, 67, 66)});
        curvePath(cr, {3.0 * s, -70}, {8.0 * s, -76}, {18.0 * s, -76}, {25.0 * s, -68});
        strokeWith(cr, 0x7A84B0, 0.5, 1.2);
        // The eye comes after the disc's fur, whose hairs start from almost the same point and
        // would otherwise run across it.
        beastEye(cr, 13 * s, -62, {.r = 7.2, .iris = 0xFFC830, .slitWidth = 0, .glow = 0.75});
    }
    pelt(cr, smooth({{-3.6, -56}, {3.6, -56}, {2.4, -49}, {0, -44}, {-2.4, -49}}, 3), 0x8A90A8, 0x2A2C38, 0x080A10);
    pk::line(cr, -1.2, -55, -0.6, -48, 0.5, kWhite, 0.5);
    for (int s : kSides) pk::line(cr, 3.5 * s, -54, 1.2 * s, -50, 1.2, kWhite, 0.7);
    // The middle of this curve lies at y = (-78 - 3 * 88 - 3 * 88 - 78) / 8 = -85.5, which is why
    // the gem below sits at y = -85. Changing the control points means moving the gem and the
    // filigree with them.
    curvePath(cr, {-24, -78}, {-12, -88}, {12, -88}, {24, -78});
    strokeWith(cr, kSilver, 0.9, 1.6);
    for (int s : kSides) pk::filigree(cr, 4 * s, -86, 20 * s, -82, -0.3 * s, kSilver);
    pk::gem(cr, 0, -85, 4.5, kIce);
}

}  // namespace gfx::ice
