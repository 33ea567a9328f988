// The two four-legged reptiles of the Volcano World, seen from above, head
// up the screen, legs splayed and the tail swinging behind: the bead-skinned
// komodo with gold-set studs down its back and a forked tongue, and the lava
// croc whose back of dark scutes glows from inside, with obsidian spikes
// down its tail and ivory teeth along the snout.
#include <cairo.h>

#include <cmath>

#include "art/beasts/beasts_w5_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::fire {

namespace {

// A leg of either reptile: the limb, then its foot at `foot` pointing along
// footDeg (the right side's; the left turns it over).
struct Leg {
    // The tables keep x positive; the painters pass side -1 to mirror a leg, so one entry serves
    // both sides.
    Bones bones;  // right side
    double w0, w1;
    std::uint32_t seed;  // of the right side; the left takes 2 less
    // In the tables below this lies 2 or 3 units past the bones' foot, so the foot picture
    // overlaps the limb's end instead of leaving a gap.
    V foot;
    double footDeg;
};
// Flips x only, so s has to be 1 or -1; another value would stretch the leg sideways as well.
Bones mirrored(const Bones& b, int s) {
    return {{s * b.hip.x, b.hip.y}, {s * b.knee.x, b.knee.y}, {s * b.foot.x, b.foot.y}};
}
// Taking 180 - deg negates the cosine and keeps the sine, a reflection in the vertical axis. The
// front foot's -85 becomes 265 on the left: still up the screen, leaning to the other side.
double footAngle(double deg, int s) { return (s > 0 ? deg : 180 - deg) * kPi / 180; }

// ---- komodo -------------------------------------------------------------------------------------

constexpr unsigned kKomodo = 0x5A4A40;
// The tail uses this as it stands; the body and head copy it and change only the widths.
constexpr Recipe kKomodoSkin{.skin = kKomodo, .outline = 2, .rim = kLava, .a0 = 0.5, .a1 = 0.15, .rimWidth = 8};

// Front leg, then hind leg. The seeds stand 4 apart because the left side subtracts 2: the four
// legs get 151, 155, 149 and 153, so no two share a pattern.
constexpr Leg kKomodoLegs[2] = {
    {.bones = {{26, -48}, {54, -52}, {60, -74}}, .w0 = 10, .w1 = 7, .seed = 151, .foot = {60, -76}, .footDeg = -85},
    {.bones = {{26, 14}, {54, 18}, {62, 42}}, .w0 = 11, .w1 = 7, .seed = 155, .foot = {62, 45}, .footDeg = 70},
};

// Five clawed toes, the middle one longest, and a pad.
void komodoFoot(cairo_t* cr, V P, double b) {
    // The toes fan out by 0.38 radians a step, 0.76 either side of b.
    for (int j = 0; j < 5; ++j) {
        const double a = b + 0.38 * (j - 2);
        // From the outer toe to the middle one the lengths are 9.6, 10.4 and 13.6: each step from
        // the middle costs 0.8, and the middle toe alone gains 2.4.
        const double T = 8 * (1.4 + (j == 2 ? 0.3 : 0) - 0.1 * std::abs(j - 2));
        const V d{std::cos(a), std::sin(a)}, tip = P + T * d;
        cairo_new_path(cr);
        // Both controls lie on the line from P to the tip, so the cubic is straight. Filling each
        // toe by itself also shades it over its own extents.
        tube(cr, {P, P + (0.5 * T) * d, P + (0.8 * T) * d, tip}, 2.08, 1.44);
        fillShade(cr, kKomodo, 0.4, 0.7);
        claw(cr, tip.x, tip.y, a, 7.2, 1.2, 0x1A1416);
    }
    // Painted last to cover the five toe roots that meet at P.
    cairo_new_path(cr);
    ellipse(cr, P.x, P.y, 6.4, 5.6, b);
    fillShade(cr, kKomodo, 0.4, 0.7);
}

// The tube starts at y = 24, inside the body's outline, which reaches y = 44. The body is painted
// later and hides the round cap, including the part above y = 18 that the beads don't reach.
void komodoTail(cairo_t* cr) {
    const Bez spine{{0, 24}, {0, 72}, {34, 92}, {12, 134}};
    cairo_new_path(cr);
    tube(cr, spine, 24, 2.5);
    const Shape tail(cr);
    recipe(cr, tail, kKomodoSkin, [&] {
        beads(cr, -30, 18, 48, 138, 3.8, kKomodo, 141);
        // Dark bands across the tail at t = 0.12 to 0.82. Their half width of 30 exceeds the
        // tube's widest 24, so they run off both sides and recipe's clip trims them.
        for (int i = 0; i < 6; ++i) {
            const double t = 0.12 + 0.14 * i;
            const V p = spine.at(t);
            // The tilt follows the bend of the spine: about 0.09 at the first band, zero at t =
            // 0.3, about -0.26 at the last.
            ellipse(cr, p.x, p.y, 30, 4, 0.15 - 0.5 * t);
            fill(cr, 0x1E1614, 0.45);
        }
    });
}

// symPath adds to the current path, so this relies on the path being empty on entry; anything left
// over would become part of the body's Shape. The last foot's fillShade has consumed its path by
// then.
void komodoBody(cairo_t* cr) {
    symPath(cr, -76, {10, -76, 16, -68, 24, -58, 36, -46, 38, -18, 36, 6, 34, 22, 22, 34, 14, 40, 8, 44, 3, 44, 0, 44});
    const Shape body(cr);
    Recipe r = kKomodoSkin;
    r.outline = 2.2;
    r.rimWidth = 10;
    recipe(cr, body, r, [cr] {
        beads(cr, -40, -78, 40, 46, 3.8, kKomodo, 143);
        // Six stripes 17 apart. Each bows toward the head: its ends are at y0 + 7 and its middle
        // at y0 - 1.25, since the middle of a cubic takes three quarters of its height from the
        // controls.
        for (int k = 0; k < 6; ++k) {
            const double y0 = -56 + 17 * k;
            cairo_new_path(cr);
            cairo_move_to(cr, -40, y0 + 7);
            cairo_curve_to(cr, -18, y0 - 4, 18, y0 - 4, 40, y0 + 7);
            stroke(cr, 0x1E1614, 0.4, 5);
        }
        // After the stripes, so the glow runs over them.
        cracks(cr, -30, -50, 30, 30, 3, 0.7, 145);
    });
    // The studs come after recipe, outside its clip and on top of the rim light. The
    // post-increment makes the first one, at y = -60, kLava, and the colours alternate from there.
    int i = 0;
    for (double y : {-60, -42, -24, -6, 12, 30}) {
        setting(cr, 0, y, 4.2);
        pk::gem(cr, 0, y, 3.2, i++ % 2 ? kBlotch : kLava);
    }
}

void komodoHead(cairo_t* cr) {
    // The forked tongue first: the head covers its root.
    cairo_new_path(cr);
    // One path with two sub-paths: the stem with its left tine, then the right tine from the fork
    // at y = -137. The root at -124 lies 2 units inside the head's outline.
    cairo_move_to(cr, 0, -124);
    cairo_curve_to(cr, 2, -130, -2, -134, 0, -137);
    cairo_curve_to(cr, -1, -139, -3, -141, -6, -144);
    cairo_move_to(cr, 0, -137);
    cairo_curve_to(cr, 1, -139, 3, -141, 6, -144);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    pk::src(cr, kEmber, 1);
    cairo_set_line_width(cr, 3.4);
    // Keeps the path so that the narrower bright stroke can run along the same line, leaving a
    // darker edge of 0.9 on each side. That second stroke consumes the path, as the symPath below
    // needs.
    cairo_stroke_preserve(cr);
    stroke(cr, kBlotch, 1, 1.6);
    symPath(cr, -126, {10, -126, 15, -121, 16, -112, 18, -100, 22, -90, 20, -82, 17, -76, 12, -70, 0, -70});
    const Shape head(cr);
    Recipe r = kKomodoSkin;
    r.rimWidth = 6;
    recipe(cr, head, r, [cr] {
        beads(cr, -24, -128, 24, -68, 3, kKomodo, 147);
        // The three neck folds form one path and are stroked once, so no fold darkens another.
        // Each sags 3 units at its middle.
        cairo_new_path(cr);
        for (double y : {-84, -80, -76}) {
            cairo_move_to(cr, -20, y);
            cairo_curve_to(cr, -8, y + 4, 8, y + 4, 20, y);
        }
        stroke(cr, 0x1E1614, 0.5, 1);
    });
    // Glows first, then the dark nostril, then the shaded socket, and the eye on top of it; a
    // later step covers part of an earlier one.
    for (int s : {1, -1}) {
        pk::glowDot(cr, 15 * s, -104, 4, kBlotch, 0.7);
        pk::glowDot(cr, 14 * s, -96, 2.5, kLava, 0.7);
        ellipse(cr, 5 * s, -122, 1.2, 1.6, 0.3 * s);
        fill(cr, 0x0A0406, 1);
        ellipse(cr, 12 * s, -102, 6, 4, 0.3 * s);
        fillShade(cr, dark(kKomodo, 0.1), 0.4, 0.7);
        beastEye(cr, 12 * s, -101, {.rx = 3.6, .ry = 2.6, .angle = 0.3 * s, .colour = kLava, .slit = false});
    }
}

}  // namespace

// Back to front: the body hides the roots of the tail and the legs, and the head overlaps the body
// by 6 units (y = -76 to -70). The sparks go over the finished animal.
void paintKomodo(cairo_t* cr, int, int) {
    aura(cr, 0, 0, 105, 140, kEmber, 0.2);
    komodoTail(cr);
    for (int s : {1, -1})
        for (const Leg& l : kKomodoLegs) {
            limb(cr, mirrored(l.bones, s), l.w0, l.w1, kKomodo, l.seed - (s < 0 ? 2 : 0), Skin::Beads, kLava);
            komodoFoot(cr, {s * l.foot.x, l.foot.y}, footAngle(l.footDeg, s));
        }
    komodoBody(cr);
    komodoHead(cr);
    embers(cr, 20, 149, 0, 0, 100, 130, 2);
}

namespace {

// ---- lava croc ------------------------------------------------------------------------------------

constexpr unsigned kCroc = 0x3E3232;
constexpr Recipe kCrocSkin{.skin = kCroc, .outline = 2.2, .rim = kLava, .a0 = 0.55, .a1 = 0.165, .rimWidth = 8};

// As for the komodo, seeds 4 apart leave room for the left side: 41, 45, 39 and 43.
constexpr Leg kCrocLegs[2] = {
    {.bones = {{28, -50}, {56, -46}, {64, -64}}, .w0 = 11, .w1 = 7, .seed = 41, .foot = {64, -66}, .footDeg = -80},
    {.bones = {{30, 16}, {58, 24}, {66, 44}}, .w0 = 12, .w1 = 8, .seed = 45, .foot = {66, 46}, .footDeg = 60},
};

// The wide end, 29 to each side at y = 24, goes under the back, which crocBack paints afterwards.
void crocTail(cairo_t* cr) {
    cairo_new_path(cr);
    tube(cr, {{0, 24}, {0, 76}, {-26, 104}, {-8, 138}}, 29, 3);
    const Shape tail(cr);
    recipe(cr, tail, kCrocSkin, [cr] {
        scales(cr, -40, 20, 30, 140, 6, kCroc, 0.6);
        cracks(cr, -36, 40, 26, 136, 5, 0.9, 51);
    });
    // The spikes stand on the tail's centre curve started 2 units higher:
    // pairs down the broad part, then single ones down the middle.
    const Bez ridge{{0, 22}, {0, 76}, {-26, 104}, {-8, 138}};
    // Ten stations from t = 0.08 to 0.845, the first six with a pair. The pair's offset shrinks
    // with the tail, from about 8.3 to 4.9 units, and the 0.35 turn leans both spikes toward the
    // centre line. Lengths fall from 9.6 to about 5.8.
    for (int i = 0; i < 10; ++i) {
        const double t = 0.08 + 0.085 * i, len = 10 - 5 * t;
        const V q = ridge.at(t);
        if (i <= 5)
            for (int s : {1, -1}) shard(cr, q.x + 0.32 * s * (28 - 25 * t), q.y, kPi / 2 + 0.35 * s, len, 3.4 - 1.4 * t);
        else
            shard(cr, q.x, q.y, kPi / 2, len, 3.2 - 1.4 * t);
    }
}

// The dark shields of the back in rows of four columns a side, dropped
// where they would pass the back's half width at their row.
void scutes(cairo_t* cr) {
    // Per column from the centre outward: distance from the axis, half width and half height,
    // before the random changes.
    static constexpr double kX[4] = {5.6, 16, 25, 32}, kS[4] = {5, 4.6, 3.8, 3.0}, kH[4] = {4.8, 4.2, 4.2, 4.2};
    // One generator serves the whole grid, so the order of rows, columns and sides is part of the
    // picture.
    Rng g(61);
    for (int r = 0; r < 12; ++r) {
        const double y = 10.5 * r - 76;
        // Half width of the back at this row: 37 at y = -22, narrowing to about 21 in the first
        // row (y = -76) and 15 in the last (y = 39.5).
        const double W = 37 - 22 * std::pow(std::abs(y + 22) / 62, 2.2);
        for (int c = 0; c < 4; ++c)
            for (int s : {1, -1}) {
                // Odd rows push the outer three columns out by 1.5 for a staggered look; the
                // innermost pair stays in line down the back.
                const double X = kX[c] + (c > 0 && r % 2 ? 1.5 : 0);
                // Drawn before the width test, so a dropped scute still uses three numbers and a
                // kept one four. Changing W or the column tables can therefore alter the scutes
                // that follow as well.
                const double ux = g.unit();
                const double us = g.unit();
                const double uh = g.unit();
                const double x = s * X + (ux - 0.5), size = (0.9 + 0.15 * us) * kS[c], h = (0.9 + 0.15 * uh) * kH[c];
                // Lets up to 0.4 of the half width overhang W. In the first row the column at 16
                // needs at most about 19.4 and stays, while the one at 25 is dropped.
                if (std::abs(x) + 0.6 * size > W) continue;
                cairo_new_path(cr);
                cairo_move_to(cr, x - size, y - h + 1.5);
                cairo_curve_to(cr, x - size, y - h - 0.5, x + size, y - h - 0.5, x + size, y - h + 1.5);
                cairo_line_to(cr, x + 0.85 * size, y + h);
                cairo_curve_to(cr, x + 0.4 * size, y + h + 1, x - 0.4 * size, y + h + 1, x - 0.85 * size, y + h);
                cairo_close_path(cr);
                const double uc = g.unit();
                const unsigned colour = mix(0x2A2222, 0x463A38, uc);
                fillShade(cr, c == 0 ? light(colour, 0.06) : colour, 0.3, 0.55);
                if (c > 1) continue;
                pk::line(cr, x, y - h + 1.2, x, y + 0.7 * h, 1.3, 0x0A0608, 0.5);
                pk::line(cr, x - 0.7, y - h + 1.2, x - 0.7, y + 0.5 * h, 0.5, 0xFFFFFF, 0.16);
            }
    }
}

void crocBack(cairo_t* cr) {
    symPath(cr, -84, {16, -84, 30, -74, 34, -54, 38, -30, 38, -6, 35, 14, 32, 30, 28, 40, 26, 46});
    const Shape back(cr);
    // The base is deep red instead of kCroc: together with the glow painted before the scutes it
    // shows through the gaps between them.
    recipe(cr, back, {.skin = 0x5A1A0E, .outline = 2.4, .rim = kBlotch, .a0 = 0.35, .a1 = 0.105, .rimWidth = 8}, [cr] {
        aura(cr, 0, -20, 26, 74, kLava, 0.75);
        scutes(cr);
    });
    for (double y : {-48, -12, 24}) {
        setting(cr, 0, y, 6.5);
        pk::gem(cr, 0, y, 5, y == -12 ? kBlotch : kLava);
    }
}

void crocHead(cairo_t* cr) {
    // The teeth first, so only their points show past the jaw.
    for (int s : {1, -1})
        for (int i = 0; i < 10; ++i) {
            // The first five teeth follow the narrow snout at w = 12; from there w grows by 1.6 a
            // tooth, to 20 at the last, as the jaw widens. The base starts at w - 1 and the point
            // at w + 4.
            const double y = 6.8 * i - 136, w = i <= 4 ? 12 : 12 + 1.6 * (i - 4);
            cairo_new_path(cr);
            cairo_move_to(cr, (w - 1) * s, y - 2);
            cairo_line_to(cr, (w + 4) * s, y + 0.6);
            cairo_line_to(cr, (w - 1) * s, y + 2);
            cairo_close_path(cr);
            fillShade(cr, 0xEEE0C0, 0.4, 0.4);
        }
    symPath(cr, -144, {8, -144, 13, -140, 13, -130, 13, -116, 15, -104, 19, -94, 25, -84, 25, -72, 20, -66,
                       14, -64, 6, -64, 0, -64});
    const Shape head(cr);
    Recipe r = kCrocSkin;
    r.rimWidth = 6;
    recipe(cr, head, r, [cr] {
        scales(cr, -32, -144, 32, -60, 5, kCroc, 0.7);
        for (double y : {-124, -112, -100, -88})
            for (int s : {1, -1}) {
                ellipse(cr, 5 * s, y, 3, 4, 0);
                fill(cr, 0x5A4A48, 0.6);
            }
        // Kept to the snout by its box, clear of the eyes.
        cracks(cr, -10, -126, 10, -96, 2, 0.7, 71);
    });
    ellipse(cr, 0, -137, 7, 5.5, 0);
    fillShade(cr, 0x4A3A3A, 0.4, 0.7);
    for (int s : {1, -1}) {
        pk::glowDot(cr, 3 * s, -138, 4, kBlotch, 0.9);
        ellipse(cr, 3 * s, -138, 1.3, 1.7, 0.3 * s);
        fill(cr, 0x1A0604, 1);
    }
    for (int s : {1, -1}) {
        ellipse(cr, 14 * s, -80, 6, 7.5, 0);
        fillShade(cr, 0x4A3A3A, 0.4, 0.7);
        beastEye(cr, 14 * s, -81, {.rx = 3.4, .ry = 4.6, .angle = 0.2 * s, .colour = kBlotch, .slit = true});
    }
}

}  // namespace

// Unlike the komodo, the legs come before the tail, whose broad root then overlaps the hind hips.
void paintLavaCroc(cairo_t* cr, int, int) {
    aura(cr, 0, -10, 110, 150, kEmber, 0.22);
    for (int s : {1, -1})
        for (const Leg& l : kCrocLegs) {
            limb(cr, mirrored(l.bones, s), l.w0, l.w1, kCroc, l.seed - (s < 0 ? 2 : 0), Skin::Scales, kLava);
            const double a = footAngle(l.footDeg, s);
            crocFoot(cr, s * l.foot.x, l.foot.y, a);
        }
    crocTail(cr);
    crocBack(cr);
    crocHead(cr);
    embers(cr, 24, 79, 0, 0, 100, 140, 2.2);
}

}  // namespace gfx::fire
