// Rez Ivada Ruzud's armoured beasts, seen from above with the head up: the
// mantis shrimp with its plated abdomen, clubs and stalked eyes, and the
// pangolin under rows of plum scales.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/beasts/beasts_w9_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::eater {

namespace {

// ---- mantis shrimp ----------------------------------------------------------------

constexpr unsigned kShell = 0x2E8A6A;
constexpr unsigned kBlue = 0x4A6AE0;
constexpr unsigned kOrange = 0xE8803A;
constexpr unsigned kCrimson = 0xC8284A;
constexpr unsigned kPink = 0xD04878;

// Both side lobes go down before the middle plate, which covers their inner edges; the spikes and
// the rune come last and lie on top.
void shrimpTail(cairo_t* cr) {
    for (int s : kSides) {
        smoothPath(cr, side({12, 82, 34, 86, 50, 106, 44, 122, 26, 116, 14, 96}, s), true);
        // span puts the smaller x first on either side, as shade requires of its box: with s = -1
        // it gives -50..-12, where plain multiplication would give -12..-50.
        const Span x = span(12, 50, s);
        shade(cr, mix(kShell, kBlue, 0.4), x.x0, 82, x.x1, 122, 1, 0.35);
        pk::glowDot(cr, 26 * s, 100, 3, kOrange, 0.8);
        pk::glowDot(cr, 32 * s, 105, 3, kOrange, 0.8);
        pk::glowDot(cr, 38 * s, 110, 3, kOrange, 0.8);
        pk::line(cr, 16 * s, 88, 40 * s, 116, 0.8, light(kShell, 0.4), 0.5);
    }
    mirrorPath(cr, {0, 80, 12, 82, 18, 100, 14, 118, 0, 124});
    shade(cr, kShell, -18, 80, 18, 124, 1, 0.35);
    for (int s : kSides) {
        spike(cr, 8 * s, 112, 12 * s, 126, 3, kBone, 0);
        spike(cr, 14 * s, 104, 22 * s, 116, 3, kBone, 0);
    }
    rune(cr, 0, 100, 6, kGlow, 2);
}

// Six plates from the tail forwards, widest at the third.
void shrimpAbdomen(cairo_t* cr) {
    // A plate's outline runs from 15n - 8 to 15n + 9.5, and the next one down starts at 15n + 7,
    // so neighbours overlap by 2.5 units. Counting n down lays each plate over the one behind it,
    // as the head end is at the top.
    for (int n = 5; n >= 0; --n) {
        const double c = 15 * n, t = 15 * n - 8, w = 34 - 2.2 * std::abs(n - 2);
        for (int s : kSides) {
            const double x = s * (w + 3);
            // Centred 3 units outside the plate's edge and drawn before it, so the plate hides the
            // inner part of the lobe.
            ellipse(cr, x, c, 6, 3.5, 0.6 * s);
            shade(cr, kOrange, x - 6, c - 4, x + 6, c + 4, 0.6, 0);
        }
        mirrorPath(cr, {0, t, 0.6 * w, t + 0.5, w, t + 4, 0.95 * w, t + 13, 0.6 * w, t + 17, 0, t + 17.5});
        // Copied before shade consumes the path; the pink edge below needs the same outline again.
        const Kept plate(cr);
        shade(cr, n % 2 ? kShell : light(kShell, 0.08), -w, t, w, t + 18, 1, 0.35);
        plate.append();
        stroke(cr, kPink, 0.6, 1.4);
        for (int s : kSides) {
            pk::glowDot(cr, 0.55 * w * s, c, 3, kBlue, 0.7);
            pk::line(cr, 0.25 * w * s, t + 3, 0.25 * w * s, t + 14, 0.8, dark(kShell, 0.4), 0.6);
        }
        pk::glowDot(cr, 0, c, 2.4, kGlow, 0.7);
    }
}

// Arm first, then the club over its outer end, then the arcs. The arm's clip is released before
// the club is drawn, or the club would be cut to the arm's shape.
void shrimpClaw(cairo_t* cr, int s) {
    tube(cr, sideT({12, -76, 7, 26, -70, 10, 40, -66, 12, 50, -70, 13}, s));
    const Kept arm(cr);
    const Span x = span(6, 64, s);
    shade(cr, mix(kShell, 0x88C040, 0.4), x.x0, -84, x.x1, -54, 1.1, 0.35);
    // clip saves the drawing state, so it must be matched by the cairo_restore after the dots.
    arm.clip();
    for (int j = 0; j < 6; ++j) pk::glowDot(cr, s * (18 + 6 * j), j % 2 ? -67 : -70, 2.4, kPink, 0.75);
    cairo_restore(cr);
    ellipse(cr, 50 * s, -72, 16, 14);
    shade(cr, mix(kOrange, kCrimson, 0.3), 50 * s - 16, -86, 50 * s + 16, -58, 1, 0.35);
    // Strike arcs above the club, the same span on both sides.
    for (int j = 0; j < 3; ++j) {
        cairo_new_path(cr);
        // Centred on -pi/2, which is straight up with y down, so the arc needs no mirroring by s.
        // Radii 26, 33 and 40 fade through alpha 0.35, 0.25 and 0.15. cairo_arc would join any
        // current point to its start with a line, hence the new path.
        cairo_arc(cr, 50 * s, -76, 26 + 7 * j, -kPi / 2 - 0.7, -kPi / 2 + 0.7);
        stroke(cr, kGlow, 0.35 - 0.1 * j, 1.6);
    }
}

// Painted from the back forwards: carapace and gem, then antennae and fringed paddles, then the
// stalked eyes over them. The eyes have a loop of their own so that neither side's paddle can
// cover an eye.
void shrimpHead(cairo_t* cr) {
    mirrorPath(cr, {0, -96, 14, -94, 26, -80, 30, -62, 26, -48, 0, -44});
    const Kept carapace(cr);
    shade(cr, kShell, -30, -96, 30, -44, 1.2, 0.35);
    carapace.append();
    stroke(cr, kPink, 0.7, 1.6);
    pk::line(cr, 0, -92, 0, -48, 1, light(kShell, 0.4), 0.6);
    for (int s : kSides) {
        pk::line(cr, 8 * s, -90, 18 * s, -52, 0.8, dark(kShell, 0.4), 0.6);
        for (int k = 0; k < 4; ++k) pk::glowDot(cr, s * (10 + 4 * k), -84 + 9 * k, 2.2, kBlue, 0.7);
    }
    pk::gem(cr, 0, -66, 5, kGlow);
    for (int s : kSides) {
        pk::antenna(cr, 6 * s, -98, 54 * s, -126, 10 * s, kOrange, kGlow);
        pk::antenna(cr, 4 * s, -98, 30 * s, -128, 6 * s, kOrange, kGlow);
        smoothPath(cr, side({10, -96, 22, -104, 34, -112, 40, -106, 30, -96, 16, -92}, s), true);
        const Span x = span(10, 40, s);
        shade(cr, kOrange, x.x0, -112, x.x1, -92, 0.8, 0.4);
        for (int j = 0; j < 6; ++j)
            pk::line(cr, s * (22 + 3 * j), -102 - 1.5 * j, s * (24 + 3 * j), -108 - 1.2 * j, 0.6, kCrimson, 0.7);
    }
    for (int s : kSides) {
        tube(cr, sideT({4, -94, 3.5, 8, -104, 3, 12, -110, 3}, s));
        const Span x = span(1, 16, s);
        shade(cr, kShell, x.x0, -114, x.x1, -90, 0.7, 0.35);
        ellipse(cr, 14 * s, -116, 7, 9, 0.35 * s);
        const Kept eye(cr);
        shade(cr, 0x3A2A5A, 14 * s - 7, -125, 14 * s + 7, -107, 0.8, 0.35);
        // The clip is set before the move and turn and stays where the eye was drawn, while the
        // bands are laid in the eye's own tilted axes. The bands are 16 wide against an eye 14
        // wide, so the clip trims their ends. The one restore undoes clip, move and turn together.
        eye.clip();
        cairo_translate(cr, 14 * s, -116);
        cairo_rotate(cr, 0.35 * s);
        cairo_rectangle(cr, -8, -1.8, 16, 3.6);
        fill(cr, kGlow, 0.95);
        cairo_rectangle(cr, -8, -5.6, 16, 1.2);
        cairo_rectangle(cr, -8, 4.4, 16, 1.2);
        fill(cr, kGold, 0.7);
        cairo_restore(cr);
        pk::glowDot(cr, 14 * s, -116, 9, kGlow, 0.45);
        // Left of the centre on both sides: one light for both eyes.
        pk::glowDot(cr, 14 * s - 2, -120, 2.2, 0xFFFFFF, 0.9);
    }
}

}  // namespace

// The order is the stacking: the thorax plates hide the roots of the legs, and the claws and head
// cover the front of the thorax.
void paintMantisShrimp(cairo_t* cr, int, int) {
    aura(cr, 0, 0, 135, kAuraGreen, 0.12);
    shrimpTail(cr);
    shrimpAbdomen(cr);
    for (int s : kSides)
        for (int j = 0; j < 3; ++j) {
            // The factors 9.0, 10.0 and 11.0 must stay doubles: an int computed from j would be a
            // narrowing conversion inside the braces and would not compile. Their growth spreads
            // the legs from 9 units apart at the root to 11 at the tip.
            tube(cr, sideT({24, -40 + 9.0 * j, 3.5, 40, -38 + 10.0 * j, 3, 50, -32 + 11.0 * j, 2.2}, s));
            const Span x = span(24, 52, s);
            shade(cr, kOrange, x.x0, 9 * j - 43, x.x1, 9 * j - 26, 0.7, 0.2);
        }
    // The width also sets the height: 32, 30 and 28 give tops at -22, -34 and -46. Each plate is
    // 13 tall on a step of 12, so the narrower one in front overlaps the last by 1.
    for (double w : {32.0, 30.0, 28.0}) {
        const double t = 6 * w - 214;
        mirrorPath(cr, {0, t, 0.6 * w, t, w, t + 3, 0.95 * w, t + 11, 0, t + 13});
        shade(cr, mix(kShell, kBlue, 0.2), -w, t, w, t + 13, 0.9, 0.35);
    }
    for (int s : kSides) shrimpClaw(cr, s);
    shrimpHead(cr);
}

// ---- pangolin -------------------------------------------------------------------------

namespace {

constexpr unsigned kSkin = 0x9A8090;
constexpr unsigned kPlum = 0x6A4A66;
constexpr unsigned kScaleRim = 0xE8C8A0;

// Fore claws fan about straight up (-pi/2), hind claws about straight down. For the fore paw the
// offsets are -0.3, 0.02 and 0.34 times s, innermost claw first, with lengths 20, 17 and 14; the
// factor s on angle and hook mirrors the paw.
void pangolinLegs(cairo_t* cr, int s) {
    tube(cr, sideT({40, -40, 11, 52, -50, 9, 56, -58, 8}, s));
    const Span fore = span(30, 64, s);
    shade(cr, kSkin, fore.x0, -66, fore.x1, -30, 0.9, 0.35);
    for (int i = 0; i < 3; ++i)
        talon(cr, s * (50 + 4 * i), -62, s * (0.32 * i - 0.3) - kPi / 2, 20 - 3 * i, 5, kBone, -0.3 * s);
    tube(cr, sideT({46, 40, 12, 56, 50, 10, 60, 58, 8}, s));
    const Span hind = span(34, 68, s);
    shade(cr, kSkin, hind.x0, 30, hind.x1, 66, 0.9, 0.35);
    for (int j = 0; j < 3; ++j) talon(cr, s * (56 + 4 * j), 62, s * (0.3 - 0.3 * j) + kPi / 2, 9, 3, kBone, 0.25);
}

// t runs from 0, plain kPlum, to 1, the shifted hue; both callers stay within that range.
unsigned plumTint(double t) { return mix(kPlum, pk::hue(kPlum, 25), t); }

// Rows from the tip up, so the rows nearer the body lie on top. Scales
// where n + i is odd and positive take the second tint; the two where it
// is -1 keep the plain one.
void pangolinTail(cairo_t* cr) {
    mirrorPath(cr, {0, 40, 34, 48, 40, 76, 30, 104, 14, 122, 0, 128});
    shade(cr, dark(kPlum, 0.3), -40, 40, 40, 128, 1, 0.35);
    for (int n = 6; n >= 0; --n) {
        // hw shrinks from 32 to 4.4, so k is 2 for the first two rows, 1 for the next three and 0
        // for the last two. With k = 0 the row is one scale at o, and the test on k below avoids
        // dividing by zero. Odd rows shift by 3 to stagger the joints.
        const double y = 40 + 12.5 * n, hw = 32 - 4.6 * n, o = n % 2 ? 3 : 0;
        const int k = static_cast<int>(hw / 12);
        for (int i = -k; i <= k; ++i) {
            const double x = k > 0 ? 0.85 * i * hw / k + o : o;
            const int m = n + i;
            scale(cr, x, y, 18 - 1.2 * n, 19 - 0.8 * n, -x / 120, plumTint(m > 0 && m % 2 ? 0.5 : 0), kScaleRim, 0.35);
        }
    }
}

// Fills a dark base, covers it with clipped scales from the bottom row up, then strokes the
// outline again because the scales have painted over its inner half.
void pangolinBody(cairo_t* cr) {
    mirrorPath(cr, {0, -74, 28, -68, 50, -44, 61, -6, 58, 30, 40, 54, 0, 62});
    const Kept body(cr);
    shade(cr, dark(kPlum, 0.35), -62, -74, 62, 62, 1.2, 0.35);
    body.clip();
    for (int n = 12; n >= 0; --n) {
        const double y = 11 * n - 78, e = (10 + y) / 72;
        // Half-width of an ellipse centred at y = -10, plus 8 so that rows run past the outline
        // and the clip trims them. Over these rows e stays within -0.95..0.89; max keeps the root
        // real should the row range grow.
        const double hw = 62 * std::sqrt(std::max(0.0, 1 - e * e)) + 8, o = n % 2 ? 5.5 : 0;
        const int k = static_cast<int>(hw / 11);
        for (int i = -k; i <= k; ++i) {
            const double x = 11 * i + o;
            // The half-step shift of odd rows can push the last scale out: at n = 5, hw is about
            // 69 and i = 6 gives x = 71.5, which is skipped.
            if (std::abs(x) > hw) continue;
            // A negative turn for positive x swings the hanging tip outwards, more so towards the
            // flanks. The tint comes from a sine of row and column, so it varies without random
            // draws and repeats on every paint.
            scale(cr, x, y, 17, 19, -x / 90, plumTint(0.5 * std::sin(1.3 * n + i) + 0.5), kScaleRim, 0.35);
        }
    }
    // The clip must go before the outline is stroked, or the outer half of the line would be lost.
    cairo_restore(cr);
    body.append();
    stroke(cr, dark(kPlum, 0.85), 0.9, 1.4);
}

}  // namespace

// Legs and tail come before the body, which covers where they join it; the shoulder scales, rings
// and head then lie over the body.
void paintPangolin(cairo_t* cr, int, int) {
    aura(cr, 0, 0, 135, kAuraGreen, 0.1);
    for (int s : kSides) pangolinLegs(cr, s);
    pangolinTail(cr);
    pangolinBody(cr);
    vein(cr, {0, -70, 0, -30, 0, 10, 0, 50}, 1, kGlow, 0.5);
    for (int s : kSides) {
        for (int k = 0; k < 3; ++k) scale(cr, s * (49 - 3 * k), -8 * k, 20, 20, -0.5 * s, kDeepViolet, kGold, 0.5);
        cairo_new_path(cr);
        cairo_arc(cr, 46 * s, 0, 15, 0, 2 * kPi);
        stroke(cr, kGold, 0.9, 2);
        pk::glowDot(cr, 46 * s, 0, 18, kGlow, 0.3);
    }
    mirrorPath(cr, {0, -126, 6, -122, 14, -106, 22, -86, 24, -70, 0, -62});
    {
        // The copy must precede shade, which consumes the path; furFill clips to it, and the block
        // frees it straight after. The fixed seed gives the same hairs on every paint.
        const Kept head(cr);
        shade(cr, kSkin, -24, -126, 24, -62, 1, 0.35);
        furFill(cr, head.path(), 120, 501, {-24, -126, 48, 64}, 4, kNoLean, kSkin, 0.35, 0.6);
    }
    beastEye(cr, 13, -100, {.r = 2.8, .colour = kGlow});
    beastEye(cr, -13, -100, {.r = 2.8, .colour = kGlow});
    ellipse(cr, 0, -125, 3, 2);
    fill(cr, 0x1A1020, 1);
    // The middle scale sits at y = -80 and its neighbours at -78, a shallow arch that the larger
    // violet plate then partly covers.
    for (int i = -1; i <= 1; ++i) scale(cr, 12 * i, 2 * std::abs(i) - 80, 14, 16, 0, kPlum, kScaleRim, 0.35);
    scale(cr, 0, -98, 28, 24, 0, kDeepViolet, kGold, 0.3);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -84, 14, 0, 2 * kPi);
    stroke(cr, kGold, 0.9, 2);
    for (int s : kSides) pk::filigree(cr, 12 * s, -76, 24 * s, -66, 0.3, kGold);
}

}  // namespace gfx::eater
