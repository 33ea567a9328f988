// The sea mammals of the Ice Moon: the seal, the walrus and the narwhal.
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

// ---- seal -------------------------------------------------------------------------

void seal(cairo_t* cr) {
    // The head is at the top, as y grows downward: the stations run from y = -102 to y = 94. Ten
    // stations give an outline of 12 * 10 + 12 = 132 points.
    const Outline body = tube({{0, -102, 8}, {0, -96, 18}, {0, -84, 25}, {0, -66, 27}, {0, -44, 38}, {0, -8, 46},
                               {0, 28, 42}, {0, 58, 31}, {0, 80, 19}, {0, 94, 11}},
                              0.6, 0.6);
    // Only the right limbs are written out and the left ones are mirrored from them, so a change
    // of shape here reaches both sides.
    const Outline foreR = tube({{36, -36, 10}, {56, -20, 9}, {70, -4, 6.5}, {78, 8, 3}}, 0.6, 1.2);
    const Outline foreL = mirror(foreR);
    const Outline hindR = smooth(
        {{2, 90}, {14, 98}, {30, 112}, {28, 117}, {22, 114}, {20, 118}, {14, 113}, {10, 117}, {5, 106}, {0, 100}}, 3);
    const Outline hindL = mirror(hindR);

    aura(cr, 0, 0, 115, kIce, 0.1);
    // The hind toes' shadow would reach y = 126, past the 240-unit canvas.
    fadingDown(cr, 110, 120, [&] { shadows(cr, {&body, &foreR, &foreL, &hindR, &hindL}, 5, 8, 0.4); });
    // The flippers are painted before the body, whose pelt then covers their roots; painted later
    // they would lie on top of it.
    for (int s : kSides) {
        const Outline& hind = s > 0 ? hindR : hindL;
        pelt(cr, hind, 0x8A94B0, 0x3A4460, 0x101420);
        // The grooves are given for the right side, and multiplying x by s carries them over to
        // the left.
        for (Seg d : {Seg{4, 100, 12, 113}, Seg{6, 100, 17, 112}, Seg{8, 100, 22, 111}, Seg{10, 100, 27, 110}})
            pk::line(cr, d.x0 * s, d.y0, d.x1 * s, d.y1, 0.6, 0x101420, 0.6);
        strokeOutline(cr, hind, 0x0A0C14, 0.85, 0.5);
    }
    for (int s : kSides) {
        const Outline& fore = s > 0 ? foreR : foreL;
        pelt(cr, fore, 0xC8D4E8, 0x6A7898, 0x1A2234);
        // The field starts from the flipper's root at x = 36 s, so the strands run outward along
        // it. At x = 70 on the right the direction is (34 * 0.6, 1) = (20.4, 1) before
        // normalising, nearly sideways; on the left x = -70 gives (-20.4, 1).
        fur(cr, fore, flowBack(36 * s, 0.6),
            {.tries = 80,
             .length = 3,
             .width = 0.4,
             .light = {kWhite, 0.35},
             .dark = {kBlack, 0.3},
             .seed = bySide(s, 71, 70)});
        // Four claws step along the flipper's tip: the first runs from (70, 2) to (74, 9), the
        // last from (77.5, 8) to (81.5, 15), with x times s.
        for (int i = 0; i < 4; ++i)
            pk::line(cr, (70 + 2.5 * i) * s, 2 * i + 2, (74 + 2.5 * i) * s, 2 * i + 9, 1, 0x101018, 0.9);
        rim(cr, fore, kWhite, kBlack, 1.2, 0.4, 0.4);
    }
    pelt(cr, body, 0xF4F8FF, 0xB8C6DC, 0x404C6C);
    // The hood fades down from the crown.
    cairo_save(cr);
    trace(cr, body);
    // The paint below covers whatever the clip allows, so the clip confines it to the body. A clip
    // can only be narrowed, hence the save and restore around it.
    cairo_clip(cr);
    // The 0.6 stop falls at y = -104 + 0.6 * 52 = -72.8. The last stop keeps the colour and drops
    // only the alpha, so the hood ends at y = -52 without a visible edge.
    linearSource(cr, {0, -104}, {0, -52}, {{0, 0x101624, 0.95}, {0.6, 0x1A2234, 0.85}, {1, 0x1A2234, 0}});
    cairo_paint(cr);
    cairo_restore(cr);
    // The harp band, not clipped: it may lie over the body's edge.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int s : kSides) {
        cairo_new_path(cr);
        cairo_move_to(cr, 6 * s, -40);
        cairo_curve_to(cr, 30 * s, -36, 40 * s, -6, 34 * s, 18);
        cairo_curve_to(cr, 30 * s, 40, 22 * s, 54, 12 * s, 64);
        pk::src(cr, 0x1C2234, 0.35);
        cairo_set_line_width(cr, 18);
        // Preserving the path lets both strokes follow the same curve: the 18 wide one at 0.35
        // stays visible as a soft border around the 9 wide core.
        cairo_stroke_preserve(cr);
        strokeWith(cr, 0x1C2234, 0.75, 9);
    }
    // The bridge starts and ends on the first points of the two arms, (-6, -40) and (6, -40), and
    // has the width of their core, so the three read as one band.
    curvePath(cr, {-6, -40}, {-2, -44}, {2, -44}, {6, -40});
    strokeWith(cr, 0x1C2234, 0.75, 9);
    speckles(cr, body, 70, 0.8, 2.2, 0x2A3248, 0.55, 71, 1, 1);
    // The fur comes after band and spots so that its strands break up their edges. With k = 0.025
    // a strand at x = 40 heads along (1, 1), which is 45 degrees outward; on the centre line it
    // points straight down.
    fur(cr, body, flowBack(0, 0.025),
        {.tries = 900, .length = 4, .width = 0.45, .light = {kWhite, 0.35}, .dark = {0x1A2234, 0.3}, .seed = 72});
    rim(cr, body, kWhite, 0x1A2030, 2.6, 0.55, 0.5);
    clippedSheen(cr, body, {-22, -30}, {-26, 40}, 5, 0.4);
    clippedSheen(cr, body, {-10, -88}, {-14, -70}, 2.5, 0.4);

    curvePath(cr, {-27, -62}, {-16, -52}, {16, -52}, {27, -62});
    strokeWith(cr, kSilver, 0.95, 1.4);
    for (int i = -3; i <= 3; ++i) {
        // The sine places the gems on the strap drawn above: i = -3 and 3 give y = -62 at its
        // ends, and i = 0 gives -54.5, the middle of that cubic, (2 * -62 + 6 * -52) / 8.
        const double x = 9 * i, y = 7.5 * std::sin((i + 3) * kPi / 6) - 62;
        if (i == 0)
            pk::gem(cr, x, y, 5, kIce);
        else
            pk::gem(cr, x, y, 2.4, i % 2 == 0 ? 0x7AD8FF : kViolet);
    }
    fillDisc(cr, 0, -98, 4.5, 0x05070C, 1);
    for (int s : kSides) {
        fillDisc(cr, 2 * s, -99, 1.1, 0x2A3040, 1);
        // j % 3 is the column and j / 3, an integer division, the row: j = 4 lands in column 1 of
        // row 1, at x = 6.2 s, y = -90.8.
        for (int j = 0; j < 6; ++j) fillDisc(cr, s * (4 + 2.2 * (j % 3)), 2.2 * (j / 3) - 93, 0.5, 0x4A5470, 0.9);
        cairo_new_path(cr);
        // The six whiskers fan from a = -0.45 to 0.45 and form one path stroked once, so crossing
        // lines do not add up their alpha. The first ends near x = 25.8 s, y = -102.1, the last at
        // the same x near y = -82.9.
        for (int k = 0; k < 6; ++k) {
            const double a = 0.18 * k - 0.45;
            const double ex = 6 * s + 22 * s * std::cos(a);
            cairo_move_to(cr, 6 * s, 0.8 * k - 94);
            cairo_curve_to(cr, 14.8 * s, 0.8 * k - 95.5 + 4.4 * std::sin(a), ex - 4.4 * s, 22 * std::sin(a) - 95, ex,
                           22 * std::sin(a) - 92.5);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeWith(cr, 0xF4F8FF, 0.8, 0.55);
        beastEye(cr, 14 * s, -82, {.r = 6, .iris = 0x2A5A9A, .slitWidth = 0, .glow = 0.55});
        pk::glowDot(cr, 14 * s, -82, 10, kIce, 0.25);
    }
    clippedSheen(cr, body, {-3, -101}, {-2, -97}, 1.2, 0.6);
}

namespace {

// ---- walrus -------------------------------------------------------------------------

// Arched folds across the neck, each with a pale edge above it.
void neckFolds(cairo_t* cr, const Outline& body) {
    cairo_save(cr);
    trace(cr, body);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Stream rng(101);
    // w sets both the fold's half width and its place: 3 w - 192 is -54 for 46 and -36 for 52, so
    // the folds lie 6 apart and widen toward the shoulders.
    for (double w : {46.0, 48.0, 50.0, 52.0}) {
        // Each draw has a statement of its own, which fixes their order; inside one expression C++
        // would leave it open and the folds could differ between builds.
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const double u3 = rng.unit();
        // With draws of 0.5 and w = 46 this gives y0 = -54, xc = 0 and h = 6.5: the ends lie at y
        // = -47.5 and the middle at -53.35, so the fold arches upward.
        const double y0 = 3 * w - 192 + 3 * u1 - 1.5, xc = 8 * u2 - 4, h = 5 + 3 * u3;
        auto fold = [&] {
            curvePath(cr, {xc - w, y0 + h}, {xc - 0.4 * w, y0 - 0.2 * h}, {xc + 0.4 * w, y0 - 0.2 * h}, {xc + w, y0 + h});
        };
        fold();
        strokeWith(cr, 0x2A1820, 0.32, 1.8);
        cairo_save(cr);
        cairo_translate(cr, -0.6, -1.8);
        // The stroke has consumed the path, so the fold is built again, now under the shift to the
        // upper left.
        fold();
        strokeWith(cr, 0xFFE4DC, 0.28, 1.2);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

// Paints from the back to the front: glow, shadows, flippers, body, ice crusts, muzzle and eyes,
// and the jewelled strap last. Each later layer hides the roots and inner edges of those before
// it, so moving a step changes what is covered.
void walrus(cairo_t* cr) {
    const Outline body = tube({{0, -74, 26}, {0, -62, 38}, {0, -40, 52}, {0, -5, 60}, {0, 34, 58}, {0, 68, 45},
                               {0, 90, 28}, {0, 102, 14}},
                              0.5, 0.6);
    const Outline foreR = tube({{50, -22, 13}, {72, -4, 12}, {86, 12, 8}, {92, 22, 3}}, 0.5, 1.2);
    const Outline foreL = mirror(foreR);
    const Outline hindR = smooth(
        {{2, 98}, {18, 104}, {38, 120}, {34, 126}, {26, 122}, {24, 127}, {16, 122}, {12, 127}, {6, 114}, {0, 106}}, 3);
    const Outline hindL = mirror(hindR);

    aura(cr, 0, 0, 130, kIce, 0.1);
    // The hind toes' shadow would reach y = 136, past the 270-unit canvas.
    fadingDown(cr, 125, 135, [&] { shadows(cr, {&body, &foreR, &foreL, &hindR, &hindL}, 6, 9, 0.4); });
    for (const Outline* flipper : {&hindR, &hindL, &foreR, &foreL}) {
        pelt(cr, *flipper, 0xD8ACA4, 0x7A5458, 0x24141C);
        rim(cr, *flipper, 0xFFE0D8, 0x100810, 1.4, 0.4, 0.4);
    }
    for (int s : kSides) {
        for (Seg d : {Seg{5, 108, 14, 121}, Seg{8, 108, 20, 120}, Seg{11, 108, 26, 119}, Seg{14, 108, 32, 118}})
            pk::line(cr, d.x0 * s, d.y0, d.x1 * s, d.y1, 0.7, 0x24141C, 0.6);
        // The claws splay slightly, as their tips step 2.6 sideways and their roots 2.4: the first
        // runs from (80, 10) to (85, 18), the last from (89.6, 19.6) to (95.4, 27.6).
        for (int i = 0; i < 5; ++i)
            pk::line(cr, (80 + 2.4 * i) * s, 10 + 2.4 * i, (85 + 2.6 * i) * s, 18 + 2.4 * i, 1, 0x1A0C10, 0.9);
    }
    pelt(cr, body, 0xF0D0C4, 0xB48A84, 0x402838);
    neckFolds(cr, body);
    speckles(cr, body, 40, 1.5, 4, 0x6A4048, 0.25, 102, 1, 1);
    fur(cr, body, flowBack(0, 0.02),
        {.tries = 500, .length = 2.5, .width = 0.35, .light = {0xFFE8E0, 0.35}, .dark = {0x3A2028, 0.35}, .seed = 103});
    rim(cr, body, 0xFFE6DC, 0x1C0C18, 3.0, 0.5, 0.55);
    pk::line(cr, 28, -14, 40, 2, 1.2, 0xFFE0D8, 0.55);
    pk::line(cr, -36, 30, -24, 44, 1.2, 0xFFE0D8, 0.5);
    // The 300 in the seed lifts the sum above zero: V{-14, 8} alone would give -98 + 8 = -90, and
    // a negative double converted straight to an unsigned type is undefined. Moving a crust also
    // changes its seed and so its edge.
    for (V c : {V{-14, 8}, V{18, 30}, V{-8, 56}, V{24, -10}}) {
        // Each crust its own tufts: (210, 456, 300, 458).
        const auto seed = static_cast<std::uint32_t>(static_cast<int>(7 * c.x + c.y + 300));
        const Outline crust = fringe(blob(c.x, c.y, 13, 9, 0.3), 2, 3, seed, 0);
        cairo_save(cr);
        trace(cr, crust);
        pk::src(cr, 0xD8F0FF, 0.45);
        cairo_fill_preserve(cr);
        strokeWith(cr, kWhite, 0.7, 0.7);
        cairo_restore(cr);
        shard(cr, c.x - 4, c.y + 2, -0.5, 9, 2.4, kIce, 0.25);
        shard(cr, c.x + 3, c.y, 0.3, 12, 2.8, kIce, 0.25);
    }
    snowflake(cr, 0, 22, 12, kIce, 0.8);
    for (int s : kSides) {
        // Each pad is centred 13 from the middle with a radius of 15, so the two overlap by about
        // 4; the left one, painted second, lies on top there.
        pelt(cr, blob(13 * s, -74, 15, 12, 0.2 * s), 0xFFE8DC, 0xD0A49A, 0x6A4048);
        cairo_new_path(cr);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                // Without a new sub-path the arc would be joined to the previous dot by a straight
                // line, and the fill would take in the area between.
                cairo_new_sub_path(cr);
                cairo_arc(cr, s * (5 + 4.2 * c + 1.6 * (r % 2)), 3.8 * r - 80, 0.55, 0, 2 * kPi);
            }
        fillWith(cr, 0x4A2830, 0.8);
        cairo_new_path(cr);
        // The bristles follow an arch: the middle one, k = 4, runs from y = -84 to -90, while k =
        // 0 and k = 8 run from -80.8 to -85.2.
        for (int k = 0; k < 9; ++k) {
            cairo_move_to(cr, s * (5 + 2.4 * k), 0.8 * std::abs(k - 4) - 84);
            cairo_line_to(cr, s * (5.8 + 2.4 * k), 1.2 * std::abs(k - 4) - 90);
        }
        strokeWith(cr, 0xF6EEE0, 0.85, 0.6);
        ovalPath(cr, 5 * s, -88, 0.4 * s, 1, 2, 1.2);
        fillWith(cr, 0x200C14, 1);
        beastEye(cr, 28 * s, -62, {.r = 3.6, .iris = kIce, .slitWidth = 0, .glow = 0.65});
        pelt(cr, blob(24 * s, -56, 5.5, 4, 0), 0xF8D8D0, 0xC08890, 0x5A3038);
        fillDisc(cr, 24 * s, -57, 3.4, 0xF4ECD8, 1);
        fillDisc(cr, 23.2 * s, -57.8, 1.4, kWhite, 0.8);
    }
    curvePath(cr, {-32, -52}, {-18, -42}, {18, -42}, {32, -52});
    pk::src(cr, 0x3A4A6A, 0.8);
    cairo_set_line_width(cr, 3.8);
    // The silver stroke is 2 wide on a dark one of 3.8, which leaves a seam of 0.9 on either side.
    cairo_stroke_preserve(cr);
    strokeWith(cr, kSilver, 0.95, 2);
    for (int s : kSides) {
        pk::filigree(cr, 6 * s, -44, 22 * s, -40, 0.4 * s, kSilver);
        pk::gem(cr, 18 * s, -46, 2.6, kViolet);
    }
    pk::gem(cr, 0, -45, 5.4, kIce);
}

// ---- narwhal -----------------------------------------------------------------------

void narwhal(cairo_t* cr) {
    const Outline body = tube({{0, -104, 9}, {0, -96, 20}, {0, -80, 29}, {0, -50, 39}, {0, -10, 43}, {0, 30, 37},
                               {0, 64, 25}, {0, 90, 13}, {0, 104, 7}},
                              0.6, 0.5);
    // The first and last points lie on x = 0, where mirroring leaves them in place, so the two
    // flukes meet on the centre line.
    const Outline flukeR =
        smooth({{0, 100}, {14, 104}, {32, 112}, {46, 124}, {44, 132}, {30, 130}, {16, 124}, {6, 120}, {0, 124}}, 4);
    const Outline flukeL = mirror(flukeR);
    const Outline flipR = tube({{34, -46, 7}, {48, -34, 7}, {58, -22, 4}, {60, -14, 1.5}}, 0.5, 0.8);
    const Outline flipL = mirror(flipR);

    aura(cr, 0, -10, 140, kIce, 0.1);
    shadows(cr, {&body, &flukeR, &flukeL, &flipR, &flipL}, 6, 10, 0.4);
    // The right fluke's spots are its own; the other three fins share theirs.
    struct Fin {
        const Outline* outline;
        std::uint32_t seed;
    };
    for (Fin f : {Fin{&flukeR, 161}, Fin{&flukeL, 162}, Fin{&flipR, 162}, Fin{&flipL, 162}}) {
        pelt(cr, *f.outline, 0x9AA8C4, 0x4A5874, 0x141C2C);
        speckles(cr, *f.outline, 14, 1, 2.2, 0x141C2C, 0.5, f.seed, 1, 1);
        rim(cr, *f.outline, 0xD8E4F4, 0x0A0E18, 1.4, 0.5, 0.45);
    }
    pelt(cr, body, 0xE0EAF6, 0x8A9AB4, 0x1E2A40);
    cairo_save(cr);
    trace(cr, body);
    cairo_clip(cr);
    // The shade runs across the body and is the same at every height. Its strongest part lies
    // between the stops 0.38 and 0.62, x = -10.56 to 10.56, and it is gone at x = -44 and 44.
    linearSource(cr, {-44, 0}, {44, 0}, {{0, 0x2A3650, 0}, {0.38, 0x2A3650, 0.55}, {0.62, 0x2A3650, 0.55}, {1, 0x2A3650, 0}});
    cairo_paint(cr);
    cairo_restore(cr);
    speckles(cr, body, 140, 1.2, 3.6, 0x1A2236, 0.55, 163, 1.4, 0.9);
    speckles(cr, body, 60, 1, 2, 0xE8F0FA, 0.35, 164, 1, 1);
    rim(cr, body, 0xF0F6FF, 0x0A1020, 3.0, 0.55, 0.55);
    clippedSheen(cr, body, {-24, -60}, {-28, 40}, 5, 0.4);
    cairo_new_path(cr);
    // With y downward, angles between pi and 2 pi lie above the centre, so this is an arch with
    // its top at y = -67.
    cairo_arc(cr, 0, -62, 5, 1.15 * kPi, 1.85 * kPi);
    strokeWith(cr, 0x0A0E18, 0.9, 1.8);
    // The ridge zigzags narrower down the back.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -50);
    // The divisor must stay a double: i / 14 in integers is 0 for every i here, and the ridge
    // would not narrow. The swing goes from 3.25 at y = -39 to -0.5 at y = 82.
    for (int i = 1; i <= 12; ++i) cairo_line_to(cr, (i % 2 == 1 ? 3.5 : -3.5) * (1 - i / 14.0), 11 * i - 50);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pk::src(cr, kIce, 0.3);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    strokeWith(cr, 0xE8FAFF, 0.95, 1.2);
    for (int i = 0; i < 4; ++i) pk::gem(cr, 0, 32 * i - 38, 3.6 - 0.4 * i, i % 2 == 0 ? kIce : kViolet);
    for (int s : kSides) {
        pk::filigree(cr, 4 * s, -30, 20 * s, -16, 0.3 * s, kSilver);
        pk::filigree(cr, 4 * s, 4, 18 * s, 20, 0.3 * s, kSilver);
    }
    for (int s : kSides) beastEye(cr, 24 * s, -80, {.r = 3.4, .iris = kIce, .slitWidth = 0, .glow = 0.7});
    pk::glowDot(cr, 0, -113, 18, kIce, 0.35);
    trace(cr, {{-4.2, -100}, {-3, -126}, {3, -126}, {4.2, -100}});
    linearSource(cr, {-4, 0}, {4, 0}, {{0, 0xFFF8E8, 1}, {0.5, 0xE8DCC0, 1}, {1, 0x8A7A60, 1}});
    cairo_fill(cr);
    for (int k = 0; k < 8; ++k) {
        const double y = -102 - 3.4 * k;
        pk::line(cr, -3.8, y, 3.6, y - 2.8, 0.7, 0x6A5A48, 0.7);
    }
    pk::line(cr, -2, -100, -1.6, -126, 0.6, kWhite, 0.7);
    // The silver collar comes last because it covers the horn's cut lower end: at 2.4 wide it
    // spans y = -100.2 to -97.8, over the edge at -100.
    pk::line(cr, -5.5, -99, 5.5, -99, 2.4, kSilver, 0.95);
}

}  // namespace gfx::ice
