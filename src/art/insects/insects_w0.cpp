// The insects of the Coral Coast: fifteen pond and shore creatures, from the
// midge and the diving beetle to the caddisfly in its pebble case, each
// painted in one still pose seen from above, head toward -y. The play field
// adds the flying wings, the beat and the sway from the look record; a body
// painter draws only what belongs to the resting body (wing cases, foam,
// ripples). Every painter ignores its two ints and takes its detail from
// the stateless unitHash, so each picture is the same on every call and
// thread.
// The kit is in insects_w0_kit.h; the shore bodies (looks 10-14) are
// painted in insects_w0_shore.cpp.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "art/insects/insect_limb.h"
#include "art/insects/insect_paths.h"
#include "art/insects/insects.h"
#include "art/insects/insects_w0_kit.h"
#include "gfx/core/noise.h"
#include "gfx/core/paintkit.h"

namespace gfx::coastbugs {

namespace {

// ---- bodies 0-4 ------------------------------------------------------------------

// A pond midge: thin legs, a slim abdomen with a coral tail light, plumed
// antennae.
void paintSeemuecke(cairo_t* cr, int, int) {
    // Starts from an empty path, because helpers such as ellipse(), curves() and cubic() only
    // append: a path left over from the caller would otherwise be drawn with the first fill or
    // stroke here.
    cairo_new_path(cr);
    const unsigned legs = mix(kTeal, kDeep, .4);
    // The six numbers are root, knee and tip of a leg on the right; s = -1 asks for the same leg
    // on the left. The legs come first so that the thorax painted later lies over their roots.
    for (double s : kSides) limb(cr, s, {1.4, -7.5, 5.5, -12, 8.5, -17.5}, .95, .5, legs);
    for (double s : kSides) limb(cr, s, {2, -5, 9, -3.5, 16.5, -6.5}, 1, .5, legs);
    for (double s : kSides) limb(cr, s, {1.6, -3, 7.5, 4, 13.5, 15.5}, 1, .5, legs);
    // The three points repeat the knees, the middle pairs of the limb() lists above. Move a knee
    // there and its glow here must move with it.
    for (double s : kSides)
        for (Pt k : {Pt{5.5, -12}, Pt{9, -3.5}, Pt{7.5, 4}}) pk::glowDot(cr, k.x * s, k.y, 1, kPearl, .6);
    // Runs from the tail to the front, so each segment overlaps the one behind it. n = 6 sits at y
    // = 14 with a width of 1.3, n = 0 at y = .2 with 2.5; counting upward would reverse the
    // overlap.
    for (int n = 6; n >= 0; --n)
        pk::segment(cr, 0, 2.3 * n + .2, 2.5 - .2 * n, 1.55, n % 2 ? kTeal : mix(kTeal, kPearl, .45), 0);
    // Sits on the tail end: the last segment is centred at y = 14 and reaches 1.55 further, to
    // 15.55.
    pk::glowDot(cr, 0, 15.6, 1.8, kCoral, .8);
    pk::segment(cr, 0, -5.8, 3.7, 4.1, mix(kTeal, kDeep, .3), 0);
    for (double s : kSides) pk::filigree(cr, .8 * s, -8.5, 3 * s, -4, .3 * s, kPearl);
    pk::gem(cr, 0, -5.6, 1.15, kPearl);
    pk::segment(cr, 0, -11, 2.3, 1.9, dark(kTeal, .2), 0);
    pk::eye(cr, 1.9, -11.6, 1.75, kCoral);
    pk::eye(cr, -1.9, -11.6, 1.75, kCoral);
    pk::line(cr, 0, -12.8, 0, -17.2, .5, dark(kTeal, .6), 1);
    pk::glowDot(cr, 0, -17.2, 1, kCoral, .8);
    for (double s : kSides) {
        // Barbs sit at sixths of the straight line from (.8, -12.8) to (5.2, -17.2), the two ends
        // given to pk::antenna below. Starting at 1 and stopping at 5 leaves root and tip bare.
        // For i = 3 on the right the barb pair starts at (3, -15) and l is 1.15.
        for (int i = 1; i <= 5; ++i) {
            // The products begin with a double, so the division by 6 is not an integer one; a
            // separate i / 6 would be 0 for each of these i.
            const Pt p{.8 * s + 4.4 * s * i / 6, -12.8 - 4.4 * i / 6};
            const double l = 1.6 - .15 * i;
            pk::line(cr, p.x, p.y, p.x + .75 * l * s, p.y + .65 * l, .25, kPearl, .75);
            pk::line(cr, p.x, p.y, p.x - .65 * l * s, p.y - .75 * l, .25, kPearl, .75);
        }
        // Drawn after the barbs so that the shaft lies over their inner ends.
        pk::antenna(cr, .8 * s, -12.8, 5.2 * s, -17.2, .6 * s, kTeal, kPearl);
    }
}

// A clearwing: a slender body banded deep blue and coral, a fan of tail
// filaments, pearly shoulder scales, clubbed antennae.
void paintGlasfluegler(cairo_t* cr, int, int) {
    cairo_new_path(cr);
    const unsigned legs = dark(kDeep, .2);
    for (double s : kSides) limb(cr, s, {2, -9.5, 4.5, -12, 5.5, -14.5}, .7, .45, legs);
    for (double s : kSides) limb(cr, s, {2.4, -6, 6, -5, 8.5, -7}, .75, .45, legs);
    for (double s : kSides) limb(cr, s, {2.2, -3.5, 6.5, 0, 8, 5.5}, .8, .5, legs);
    // A tuft of four short coral hairs beside the lower hind leg. They spread as j grows: j = 0
    // goes from (7, 1.5) to (8.6, 2.4), j = 3 from (7, 4.5) to (9.2, 5.7).
    for (double s : kSides)
        for (int j = 0; j < 4; ++j) pk::line(cr, 7 * s, 1.5 + j, (8.6 + .2 * j) * s, 2.4 + 1.1 * j, .5, kCoral, .85);
    // Seven filaments fan out from (0, 13), .18 radians apart and measured from straight down; k =
    // 3 ends near (2.9, 17.3). For negative odd k the remainder is -1, which still counts as true,
    // so the colours match on both sides; a test for == 1 would break that.
    for (int k = -3; k <= 3; ++k)
        pk::line(cr, 0, 13, 5.6 * std::sin(.18 * k), 13 + 5 * std::cos(.18 * k), .9, k % 2 ? kCoral : kPearl, .9);
    // Tail first again, so that the segments nearer the head overlap those behind.
    for (int n = 5; n >= 0; --n) {
        // The waist is widest between segments 1 and 2, both 3.06, and narrows both ways: 2.78 at
        // n = 0 and 2.22 at n = 5.
        const double rx = 3.2 - .28 * std::fabs(n - 1.5);
        if (n % 2) {
            pk::segment(cr, 0, 2.5 * n, rx, 1.8, kDeep, 0);
        } else {
            pk::segment(cr, 0, 2.5 * n, rx, 1.8, kCoral, 0);
            pk::line(cr, -.8 * rx, 2.5 * n - 1.25, .8 * rx, 2.5 * n - 1.25, .5, kPearl, .8);
        }
    }
    pk::segment(cr, 0, -6.2, 3.6, 4, kDeep, 0);
    for (double s : kSides) {
        ellipse(cr, 2.3 * s, -6.8, 1, 2.1, .25 * s);
        pk::chitin(cr, mix(kPearl, kTeal, .45), s, -9, 3.4 * s, -4.5, .4);
    }
    pk::line(cr, -2.4, -9.6, 2.4, -9.6, .9, kCoral, .95);
    pk::gem(cr, 0, -5.8, 1.1, kTeal);
    pk::segment(cr, 0, -11.3, 2.6, 2, dark(kDeep, .15), 0);
    pk::eye(cr, 2, -11.8, 1.9, kTeal);
    pk::eye(cr, -2, -11.8, 1.9, kTeal);
    for (double s : kSides) {
        cubic(cr, {.9 * s, -13}, {2 * s, -16}, {3.8 * s, -16.8}, {5 * s, -17.8});
        stroke(cr, dark(kDeep, .2), 1, .6);
        // The turn carries the sign of s as well as the position does; without it the left club
        // would lean the same way as the right one instead of mirroring it.
        ellipse(cr, 4.4 * s, -17.3, 1.3, .6, -.6 * s);
        fill(cr, kCoral, .95);
        pk::glowDot(cr, 5.2 * s, -18, 1.3, kCoral, .7);
    }
}

// A great diving beetle: a dark sea-green shell with a yellow rim and an
// iridescent sheen, hair-fringed paddles at the rear, an air bubble under
// the tail.
void paintGelbrand(cairo_t* cr, int, int) {
    constexpr unsigned kShell = 0x1D5A52, kRim = 0xF2C445;
    cairo_new_path(cr);
    const unsigned legs = mix(0x6A5A30, kSand, .25);
    for (double s : kSides) limb(cr, s, {9, -14, 13, -18, 15.5, -23.5}, 1.4, .8, legs);
    for (double s : kSides) limb(cr, s, {11, -1, 17, -3, 21, -8}, 1.5, .9, legs);
    for (double s : kSides) {
        // Only two points here, a thigh without a knee. The paddle is painted in a frame of its
        // own next, and the short limb at the end of the loop body bridges the two.
        limb(cr, s, {11, 8.5, 19.5, 12.5}, 2.6, 2.6, legs);
        cairo_save(cr);
        cairo_translate(cr, 22.6 * s, 17.2);
        // The paddle lies along the femur's line, atan(10/7) below the axis.
        cairo_rotate(cr, s > 0 ? -.96007 : kPi + .96007);
        // The left frame is a rotation and not a reflection, so its y axis runs opposite to a
        // mirrored one. The paddle still mirrors because the ellipse and the hairs are alike on
        // both sides of the local x axis; a detail added on one side only would land on the wrong
        // edge on the left.
        ellipse(cr, 0, 0, 7.5, 2.3);
        pk::chitin(cr, legs, -7, -2, 7, 2, .6);
        // Ten hairs per edge from x = -5.5 to 6.2, within the paddle's half length of 7.5. Their
        // tips lean .7 toward local +x.
        for (int k = 0; k < 10; ++k) {
            const double x = -5.5 + 1.3 * k;
            pk::line(cr, x, -2, x + .7, -4.2, .35, kGold, .75);
            pk::line(cr, x, 2, x + .7, 4.2, .35, kGold, .75);
        }
        cairo_restore(cr);
        // Back in body coordinates after the restore. Painted last, this joint lies over both the
        // thigh's end at (19.5, 12.5) and the paddle.
        limb(cr, s, {19, 12, 20.4, 14.2}, 2.2, 2.2, legs);
    }
    // Painted before the shell, which ends at y = 25.5. The bubble spans y = 22.8 to 29.2, so its
    // upper part is tucked under the tail.
    bubble(cr, 0, 26, 3.2, 0xBFE8FF);
    ellipse(cr, 0, 4.5, 17, 21);
    pk::chitin(cr, kShell, -17, -16, 17, 26, 1);
    cairo_save(cr);
    // cairo_clip consumes the path, which is why the same ellipse is added again for the rim
    // stroke. Until the restore everything stays inside the shell; the centre and radii are
    // repeated at each use and have to change together.
    ellipse(cr, 0, 4.5, 17, 21);
    cairo_clip(cr);
    ellipse(cr, 0, 4.5, 17, 21);
    stroke(cr, kRim, 1, 4.2);  // only its inner half shows
    ellipse(cr, 0, 4.5, 15, 19);
    stroke(cr, dark(kRim, .55), .6, .5);
    for (double s : kSides) {
        // Three ribs per side that bulge and then draw together toward the tail: for k = 3, x is
        // 10.8, so the rib starts at 9.18 and ends at 6.48.
        for (int k = 1; k <= 3; ++k) {
            const double x = 3.6 * k * s;
            cubic(cr, {.85 * x, -9}, {1.08 * x, 0}, {1.05 * x, 12}, {.6 * x, 21.5});
            stroke(cr, light(kShell, .35), .35, .45);
        }
        pk::filigree(cr, 1.6 * s, -2, 9.5 * s, 8, .32 * s, kPearl);
        pk::filigree(cr, 1.6 * s, 12, 7.5 * s, 19, -.3 * s, kPearl);
    }
    // paintLinear() covers the whole clip, so this has to stay before the restore; after it, the
    // sheen would spread over the rest of the picture. The end stops have alpha 0, which leaves a
    // diagonal band that is strongest at .45.
    paintLinear(cr, -17, -10, 17, 22,
                {{0, kTeal, 0}, {.45, light(kTeal, .3), .25}, {.6, hue(kTeal, 70), .18}, {1, kTeal, 0}});
    cairo_restore(cr);
    // The edge is stroked after the restore, since the clip would cut off the outer half of the
    // line.
    ellipse(cr, 0, 4.5, 17, 21);
    stroke(cr, dark(kShell, .8), .95, .9);
    pk::line(cr, 0, -9, 0, 25, .7, dark(kShell, .6), .9);
    pk::gem(cr, 5, 4, 1.5, kCoral);
    pk::gem(cr, -5, 4, 1.5, kCoral);
    // curves() reads a start pair and then groups of six, so a list needs 2 + 6n numbers; here 20
    // make three cubics. An incomplete last group would be dropped without any error.
    curves(cr, {-13.5, -9.5, -12.5, -15, -8, -18.5, 0, -19, 8, -18.5, 12.5, -15, 13.5, -9.5, 8, -8.2, -8, -8.2,
                -13.5, -9.5});
    pk::chitin(cr, kShell, -13, -19, 13, -8, .8);
    for (double s : kSides) {
        cubic(cr, {13.2 * s, -9.8}, {12.4 * s, -14.5}, {8 * s, -18.2}, {3 * s, -18.8});
        stroke(cr, kRim, 1, 1.8);
    }
    pk::line(cr, -6, -18.6, 6, -18.6, 1.1, kRim, .9);
    pk::gem(cr, 0, -13.6, 2.2, kPearl);
    for (double s : kSides) pk::filigree(cr, 2.5 * s, -12, 9 * s, -12.5, .3 * s, kGold);
    curves(cr, {-8, -18.5, -8, -24.5, -4, -26.5, 0, -26.5, 4, -26.5, 8, -24.5, 8, -18.5});
    pk::chitin(cr, dark(kShell, .1), -8, -27, 8, -18, .7);
    cubic(cr, {-5, -25.6}, {-2, -24}, {2, -24}, {5, -25.6});
    stroke(cr, kRim, .9, .9);
    for (double s : kSides) {
        pk::eye(cr, 5.6 * s, -22, 2.4, kTeal);
        pk::antenna(cr, 3.2 * s, -25.5, 9.5 * s, -28.5, -1.2 * s, legs, kCoral);
    }
}

// Bubbles of a froghopper's foam, behind and in front of it.
constexpr Bubble kFoamBack[] = {{-9.5, 13, 3.6}, {-5.5, 17.5, 3.2}, {0, 19.5, 2.8},   {5.8, 17.2, 3.4},
                                {10, 12.5, 3},   {13, 7, 2.6},      {-13, 7.5, 2.8},  {-14.5, 1.5, 2},
                                {15, 1.5, 2.2},  {-11, 18, 1.8},    {11.5, 18, 2},    {-3, 21, 1.5},
                                {3.5, 21, 1.4},  {-16.5, 11, 1.6},  {16.5, 11, 1.7},  {-7.5, 21, 1.2},
                                {8, 21.2, 1.3},  {-14, -4, 1.4},    {14.6, -4.2, 1.3}};
// Painted as the last step of paintSchaumzikade, over the finished wings, while kFoamBack goes in
// before the legs. An entry is centre x, centre y and radius.
constexpr Bubble kFoamFront[] = {{-6.5, 13.8, 2}, {6, 14.2, 1.7}, {-1.5, 16, 1.3}, {9, 9, 1.2}, {-9.8, 8.6, 1.1}};

// The outline of one folded red fore wing of the froghopper.
void foreWing(cairo_t* cr, double s) {
    // Only appends, so the caller decides whether to paint or to clip with it. The closing line
    // runs up x = 0 from (0, 16) to (0, -6.5), which makes both wings meet along the midline;
    // multiplying each x by s gives the left wing.
    cairo_move_to(cr, 0, -6.5);
    cairo_curve_to(cr, 6 * s, -7.5, 10.5 * s, -5.5, 10 * s, 0);
    cairo_curve_to(cr, 9.2 * s, 7, 5 * s, 13.5, .6 * s, 17);
    cairo_line_to(cr, 0, 16);
    cairo_close_path(cr);
}

// A froghopper resting in its foam: red fore wings with dark spots and
// bands, a dark pronotum with gold filigree, spined hind legs.
void paintSchaumzikade(cairo_t* cr, int, int) {
    constexpr unsigned kRed = 0xE8483C, kInk = 0x241A2A;
    cairo_new_path(cr);
    pk::glowDot(cr, 0, 9, 14.5, light(kTeal, .5), .22);
    for (const Bubble& b : kFoamBack) bubble(cr, b.x, b.y, b.r, kPearl);
    const unsigned legs = dark(kRed, .5);
    for (double s : kSides) limb(cr, s, {2.5, -10, 6, -13, 8.5, -15.5}, 1, .6, legs);
    for (double s : kSides) limb(cr, s, {3.5, -6.5, 9.5, -7, 12.5, -10}, 1.1, .6, legs);
    // The spines stand on the shin from (11.5, 4) to (13.5, 11.5), whose difference (2, 7.5)
    // reappears below, so a change to this leg must be carried into both places. The fractions are
    // .3, .55 and .8; the first spine starts at (12.1, 6.25).
    for (double s : kSides) {
        limb(cr, s, {5, 1, 11.5, 4, 13.5, 11.5}, 1.8, 1, dark(kRed, .45));
        for (int i = 0; i < 3; ++i) {
            const double j = .3 + .25 * i;
            pk::line(cr, (11.5 + 2 * j) * s, 4 + 7.5 * j, (13 + 2 * j) * s, 3.6 + 7.5 * j, .45, kSand, .9);
        }
    }
    for (double s : kSides) {
        foreWing(cr, s);
        pk::chitin(cr, kRed, -2 * s, -7, 11 * s, 17, .8);
        // The clip holds for one wing at a time. The spot near the tip, centred 2.5 from the
        // midline with a radius of 4, would otherwise spill onto the other wing, and the band
        // drawn out to x = 11 would stick out past the edge.
        cairo_save(cr);
        foreWing(cr, s);
        cairo_clip(cr);
        ellipse(cr, 5.5 * s, -1.5, 3, 2.2, .2 * s);
        fill(cr, kInk, .9);
        cairo_move_to(cr, 0, 6.5);
        cairo_curve_to(cr, 4 * s, 4.5, 8 * s, 5, 11 * s, 3);
        cairo_line_to(cr, 11 * s, 7.5);
        cairo_curve_to(cr, 8 * s, 9.5, 4 * s, 9.5, 0, 11.5);
        cairo_close_path(cr);
        fill(cr, kInk, .9);
        ellipse(cr, 2.5 * s, 15, 4, 2.8);
        fill(cr, dark(kRed, .5), .8);
        // Three veins that converge toward the tip: they start at x = 1.5, 4 and 6.5 and end at 1,
        // 2.2 and 3.4. They follow the dark marks and so run across them.
        for (int j = 0; j < 3; ++j) {
            cubic(cr, {(1.5 + 2.5 * j) * s, -5.5}, {(2.5 + 2.8 * j) * s, 3}, {(2 + 2.2 * j) * s, 9},
                  {(1 + 1.2 * j) * s, 15.5});
            stroke(cr, light(kRed, .4), .35, .35);
        }
        cairo_restore(cr);
        pk::gem(cr, 6.6 * s, 3.2, 1, kPearl);
    }
    // Comes after both wings so that it covers the seam where they meet.
    pk::line(cr, 0, -5, 0, 16.2, .6, dark(kRed, .7), .9);
    // The list gives only the right half, from the midline back to the midline. The pronotum
    // painted next starts at y = -6.4 on the midline and so overlaps the top of this plate, which
    // is at -6.8.
    pk::mirrored(cr, {0, -6.8, 3.4, -6.8, 0, -.5});
    pk::chitin(cr, kInk, -3, -7, 3, -.5, .5);
    pk::mirrored(cr, {0, -14.2, 4.5, -13.8, 9.2, -10, 10.2, -6.6, 6.5, -5.8, 0, -6.4});
    pk::chitin(cr, dark(kRed, .1), -10, -14, 10, -6, .8);
    for (double s : kSides) {
        ellipse(cr, 4.2 * s, -9.6, 2.2, 1.5, .3 * s);
        fill(cr, kInk, .85);
        pk::filigree(cr, s, -12.5, 7.5 * s, -8.5, .3 * s, kGold);
    }
    curves(cr, {-8, -13.4, -7.5, -17.5, -3, -18.4, 0, -18.4, 3, -18.4, 7.5, -17.5, 8, -13.4, 4, -14.4, -4, -14.4,
                -8, -13.4});
    pk::chitin(cr, kInk, -8, -18.5, 8, -13, .7);
    for (double s : kSides) {
        pk::eye(cr, 6.6 * s, -14.6, 2, kTeal);
        pk::glowDot(cr, 1.6 * s, -16.6, .9, kCoral, .9);
        pk::antenna(cr, 4.5 * s, -17.2, 6.5 * s, -19.6, .4 * s, kInk, kCoral);
    }
    for (const Bubble& b : kFoamFront) bubble(cr, b.x, b.y, b.r, kPearl);
}

// A pond skater standing on the water: long legs pressing dimples into the
// surface, a slim dark body with silver stripes and a glowing midline.
void paintWasserlaeufer(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x2F6E72;
    cairo_new_path(cr);
    // The rings are centred on the tips of the three legs below: (21.5, -15.5), (12.5, 21) and (6,
    // -16.5). They are painted first so the feet stand on top of them, and they must follow any
    // change of a leg's last pair.
    for (double s : kSides) {
        ripple(cr, 21.5 * s, -15.5, 3.2);
        ripple(cr, 12.5 * s, 21, 3);
        ripple(cr, 6 * s, -16.5, 2);
    }
    ellipse(cr, 1.2, 3, 4.2, 11.5);  // the shadow falls a little to the right
    fill(cr, light(kTeal, .3), .12);
    const unsigned legs = mix(kBody, 0x9A8A58, .45);
    for (double s : kSides) limb(cr, s, {2, -3, 11, -2.5, 21.5, -15.5}, 1.2, .5, legs);
    for (double s : kSides) limb(cr, s, {1.8, 1, 8.5, 10, 12.5, 21}, 1.2, .5, legs);
    for (double s : kSides) limb(cr, s, {1.6, -8, 4.5, -12, 6, -16.5}, 1, .65, legs);
    for (double s : kSides) {
        pk::glowDot(cr, 11 * s, -2.5, 1.3, kPearl, .7);
        pk::glowDot(cr, 8.5 * s, 10, 1.3, kPearl, .7);
        // Hairs at .25, .43, .61 and .79 of the lower legs. The factors are tip minus knee: (10.5,
        // -13) for the middle leg and (4, 11) for the hind one. The first middle hair starts at
        // (13.625, -5.75).
        for (int j = 0; j < 4; ++j) {
            const double k = .25 + .18 * j;
            pk::line(cr, (11 + 10.5 * k) * s, -2.5 - 13 * k, (12.1 + 10.5 * k) * s, -1.8 - 13 * k, .3, kPearl, .75);
            pk::line(cr, (8.5 + 4 * k) * s, 10 + 11 * k, (9.7 + 4 * k) * s, 9.7 + 11 * k, .3, kPearl, .75);
        }
    }
    // The abdomen goes in before the thorax ellipse, which reaches down to y = 2.1 and so hides
    // the abdomen's front end at y = -1.
    curves(cr, {0, -1, 3.4, 0, 3, 10, 0, 15.5, -3, 10, -3.4, 0, 0, -1});
    pk::chitin(cr, kBody, -3, -1, 3, 15.5, .6);
    for (int i = 0; i < 4; ++i) pk::line(cr, -2, 3 + 2.6 * i, 2, 3 + 2.6 * i, .35, dark(kBody, .5), .7);
    ellipse(cr, 0, -3.5, 3.5, 5.6);
    pk::chitin(cr, kBody, -3.5, -9.1, 3.5, 2.1, .6);
    for (double s : kSides) {
        // The stripe runs from the thorax at y = -7.5 to the abdomen at 13.5, so it can only be
        // painted once both are in place.
        cubic(cr, {2.6 * s, -7.5}, {3.2 * s, -2}, {2.8 * s, 6}, {.8 * s, 13.5});
        stroke(cr, kPearl, .85, .6);
        pk::filigree(cr, .6 * s, -7.5, 2.4 * s, -1.5, .3 * s, kGold);
    }
    pk::energyLine(cr, 0, -7.5, 0, 12.5, kCoral, .45);
    pk::gem(cr, 0, -3.5, 1.4, kPearl);
    pk::segment(cr, 0, -10.2, 2, 2.3, dark(kBody, .2), 0);
    for (double s : kSides) {
        pk::eye(cr, 2 * s, -10.8, 1.4, kCoral);
        pk::antenna(cr, .9 * s, -12.3, 3.8 * s, -17, .5 * s, legs, kTeal);
    }
}

// ---- bodies 5-9 ------------------------------------------------------------------

// Pebble colours of the caddisfly's case. Three are mixed from the sand
// tone; the table is built on the first paint, which C++ guards against a
// second thread making it at the same moment.
using Stones = std::array<unsigned, 5>;
// pebbles() picks an entry by a hash, so the order of the five is part of the picture: swapping
// two of them recolours the pebbles without moving any.
Stones buildStones() {
    return {kSand, light(kSand, .35), mix(kSand, kCoral, .45), kPearl, mix(kSand, kTeal, .35)};
}
// The returned reference points to a function-local static and stays valid after the call, so the
// painter can hold it while it works.
const Stones& stones() {
    static const Stones kStones = buildStones();
    return kStones;
}

// The case the caddisfly larva builds of sand.
void caseOutline(cairo_t* cr) {
    // Three cubics go down the left side, around the rear and up the right side; the closing line
    // then runs straight from (3.5, -2.2) to (-3.5, -2.2) and leaves a flat front edge.
    // paintKoecherfliege adds this path for the body, for the clip and for the final edge.
    curves(cr, {-3.5, -2.2, -4.3, 4, -3.6, 12, -2.4, 17.6, -1.2, 18.6, 1.2, 18.6, 2.4, 17.6, 3.6, 12, 4.3, 4, 3.5,
                -2.2});
}

// The pebbles studding the case: 13 rows of alternately 6 and 5, each
// keyed by its column number plus 31 per row.
void pebbles(cairo_t* cr, const Stones& kStones) {
    // The tables must hold as many entries as the x loop takes steps: from -4.2 by 1.65 it makes
    // six below 4.4 (the last at 4.05), from -3.4 five (the last at 3.2). A smaller step or a
    // higher limit would read past the end unless the tables grow too.
    constexpr int kEvenCols[] = {7, 24, 41, 57, 74, 90};
    constexpr int kOddCols[] = {15, 32, 48, 65, 82};
    for (int r = 0; r < 13; ++r) {
        const double y = -1.6 + 1.55 * r;
        const bool odd = r % 2;
        const int* col = odd ? kOddCols : kEvenCols;
        int n = 0;
        for (double x = odd ? -3.4 : -4.2; x < 4.4; x += 1.65, ++n) {
            const auto k = static_cast<std::uint32_t>(col[n] + 31 * r);
            // The second argument of unitHash separates the uses of one key: 1 size, 2 colour, 3
            // and 4 the shift, 5 the turn. Reusing a number would tie two of these traits
            // together.
            const double size = .62 + .38 * unitHash(k, 1);
            // With 4.99 in place of 5, even a hash of exactly 1 gives index 4, the last of the
            // five colours.
            const unsigned c = kStones[static_cast<int>(4.99 * unitHash(k, 2))];
            // For hashes from 0 to 1 the shift is at most .3 sideways and .25 along the case,
            // enough to break up the grid while the rows stay recognisable.
            const Pt at{x + .6 * (unitHash(k, 3) - .5), y + .5 * (unitHash(k, 4) - .5)};
            const double turn = 3 * unitHash(k, 5);
            ellipse(cr, at.x, at.y, 1.1 * size, .8 * size, turn);
            pk::src(cr, c, 1);
            // Keeps the path, so that the stroke that follows outlines the same turned ellipse.
            cairo_fill_preserve(cr);
            stroke(cr, dark(c, .6), .8, .22);
            // The highlight is offset up and to the left without regard to the pebble's turn, so
            // the light seems to come from one direction for the whole case.
            disc(cr, at.x - .35 * size, at.y - .3 * size, .28 * size);
            fill(cr, 0xFFFFFF, .55);
        }
    }
}

// A caddisfly whose abdomen is its pebble case, with a snail shell and a
// coral twig stuck on; hairy thorax and head, long beaded antennae.
void paintKoecherfliege(cairo_t* cr, int, int) {
    const Stones& kStones = stones();
    cairo_new_path(cr);
    const unsigned legs = mix(kSand, 0x6A5038, .5);
    const unsigned thorax = mix(kDeep, 0x3A2C22, .45);
    for (double s : kSides) limb(cr, s, {1.8, -8, 4.6, -10.6, 6.2, -14.2}, .7, .42, legs);
    for (double s : kSides) limb(cr, s, {2.3, -5.6, 7, -6.4, 10.4, -3}, .75, .42, legs);
    for (double s : kSides) limb(cr, s, {2.1, -3.6, 6.6, .8, 9, 8.6}, .8, .45, legs);
    for (double s : kSides) {
        pk::line(cr, 9.2 * s, -4, 10.6 * s, -5.4, .35, kPearl, .85);
        pk::line(cr, 8.4 * s, 6, 9.9 * s, 5.4, .35, kPearl, .85);
        pk::line(cr, 8.7 * s, 7.4, 10.2 * s, 7, .35, kPearl, .85);
    }
    caseOutline(cr);
    pk::chitin(cr, kSand, -4, -2, 4, 18, .9);
    cairo_save(cr);
    caseOutline(cr);
    cairo_clip(cr);
    pebbles(cr, kStones);
    // Rounds the case, still under the clip: a white tint on the left is gone by x = -1.2, and a
    // dark one begins at x = 1.6. The change from white to black happens between two stops of
    // alpha 0 and is not seen.
    paintLinear(cr, -4, 0, 4, 0, {{0, 0xFFFFFF, .22}, {.35, 0xFFFFFF, 0}, {.7, 0x000000, 0}, {1, 0x000000, .45}});
    cairo_restore(cr);
    caseOutline(cr);
    stroke(cr, dark(kSand, .7), .95, .7);
    // The snail shell is a spiral of 17 short lines about (1.4, 7.2). The radius grows from .25 to
    // 1.78 while the angle reaches 9.35 radians, about one and a half turns. The first point has
    // to be a move, or the spiral would be joined to whatever path came before.
    for (int j = 0; j < 18; ++j) {
        const double p = .25 + .09 * j;
        const double x = 1.4 + p * std::cos(.55 * j), y = 7.2 + p * std::sin(.55 * j);
        if (j == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    stroke(cr, dark(kSand, .55), .95, .32);
    pk::glowDot(cr, 1.2, 7, 1.3, kPearl, .45);
    pk::line(cr, -1.8, 11.5, -.6, 13.6, .55, kCoral, .95);
    pk::line(cr, -1.2, 12.6, -2.6, 13.4, .4, kCoral, .95);
    pk::glowDot(cr, -.6, 13.6, .9, kCoral, .7);
    ellipse(cr, 0, 17.9, 2, .85);
    fill(cr, 0x081820, 1);
    pk::glowDot(cr, 0, 18, 2.8, kCoral, .75);
    pk::segment(cr, 0, -5.6, 3.5, 3.4, thorax, 0);
    fuzz(cr, 0, -5.6, 3.6, 3.5, 26, light(kSand, .3), .7, 11);
    for (double s : kSides) {
        ellipse(cr, 1.7 * s, -6.4, 1.2, 1.9, .3 * s);
        fill(cr, light(thorax, .25), .7);
    }
    pk::gem(cr, 0, -5.4, 1, kTeal);
    pk::segment(cr, 0, -10, 2.4, 2, dark(thorax, .2), 0);
    fuzz(cr, 0, -10.6, 2.3, 1.6, 12, light(kSand, .3), .65, 23);
    for (double s : kSides) {
        limb(cr, s, {.9, -11.6, 2.2, -13, 1.6, -14.6}, .5, .35, legs);
        pk::eye(cr, 2.1 * s, -10.4, 1.5, kGold);
    }
    for (double s : kSides) {
        // Four points from root to tip, with the sign already in them. The glow below repeats the
        // last one, so the two must be changed together.
        const Pt b[4] = {{.9 * s, -11.8}, {2.6 * s, -17.4}, {8 * s, -19.2}, {17.4 * s, -17.6}};
        beadedAntenna(cr, b, 13, legs);
        pk::glowDot(cr, 17.4 * s, -17.6, 1.6, kTeal, .85);
    }
}

// A backswimmer: a pale keeled boat of a body with a dark blue rear, long
// fringed oar legs sweeping forward, a coral beak.
void paintRueckenschwimmer(cairo_t* cr, int, int) {
    cairo_new_path(cr);
    const unsigned body = mix(kPearl, kSand, .25);
    const unsigned legs = mix(kSand, kDeep, .3);
    for (double s : kSides) {
        limb(cr, s, {3.2, .5, 8.8, -3.6, 18.4, -13.2}, 1.1, .75, legs);
        // Hairs along the lower part of the oar from (8.8, -3.6) to (18.4, -13.2), at t = .12 to
        // .92; the first sits at (9.952, -4.752). Two go out per point, the rear one stronger than
        // the front one.
        for (int i = 0; i < 9; ++i) {
            const double t = .12 + .1 * i;
            const Pt p{(8.8 + 9.6 * t) * s, -3.6 - 9.6 * t};
            pk::line(cr, p.x, p.y, p.x + 1.3 * s, p.y + 1.4, .3, kPearl, .8);
            pk::line(cr, p.x, p.y, p.x - 1.2 * s, p.y - 1.2, .25, kPearl, .45);
        }
        pk::glowDot(cr, 18.4 * s, -13.2, 1.5, kTeal, .75);
    }
    for (double s : kSides) limb(cr, s, {3.6, -5.5, 7.2, -7, 8.6, -10.4}, .7, .45, legs);
    for (double s : kSides) limb(cr, s, {3, -9.5, 5.2, -12.6, 4.6, -15.4}, .65, .4, legs);
    for (double s : kSides) {
        cubic(cr, {4.8 * s, -7}, {5.6 * s, 0}, {4.4 * s, 9}, {s, 16.5});
        stroke(cr, light(kTeal, .6), .35, 1.6);
    }
    // Held in a lambda because the outline is needed twice, for the body and, as a fresh path, for
    // the clip.
    auto outline = [cr] {
        curves(cr, {0, -9.5, 3.6, -9.5, 5.2, -6, 5, -1, 4.8, 6, 2.6, 12.5, 0, 16.5, -2.6, 12.5, -4.8, 6, -5, -1,
                    -5.2, -6, -3.6, -9.5, 0, -9.5});
    };
    outline();
    pk::chitin(cr, body, -5, -9.5, 5, 16.5, .8);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // The dark rear is drawn larger than the body, out to x = 6 and y = 18, and the clip trims it
    // to the outline. Its front edge sags from y = 7.5 at the sides to 9 in the middle.
    cairo_move_to(cr, -6, 7.5);
    cairo_curve_to(cr, -2, 9.5, 2, 9.5, 6, 7.5);
    cairo_line_to(cr, 6, 18);
    cairo_line_to(cr, -6, 18);
    cairo_close_path(cr);
    fill(cr, kDeep, .8);
    for (double s : kSides) {
        cubic(cr, {.6 * s, 9.2}, {2 * s, 11.5}, {2.4 * s, 13.5}, {.6 * s, 16});
        stroke(cr, light(kTeal, .4), .55, .3);
    }
    // Shades both flanks and leaves the strip from x = -2 to 2 clear, where both inner stops have
    // alpha 0. It fills the whole clip and therefore belongs before the restore.
    paintLinear(cr, -5, 0, 5, 0, {{0, kTeal, .45}, {.3, kTeal, 0}, {.7, kTeal, 0}, {1, kDeep, .6}});
    cairo_restore(cr);
    // A light line with a thinner dark one .4 to its right, which makes the keel look raised.
    pk::line(cr, 0, -3.5, 0, 9, .7, light(body, .6), .95);
    pk::line(cr, .4, -3.5, .4, 9, .3, dark(body, .4), .6);
    pk::mirrored(cr, {0, -4, 2.8, -4, 0, 1.2});
    pk::chitin(cr, 0x1A2830, -2.8, -4, 2.8, 1.2, .5);
    pk::gem(cr, 0, -2.4, .8, kCoral);
    curves(cr, {-4.6, -4.2, -4.6, -8, -2.6, -9, 0, -9, 2.6, -9, 4.6, -8, 4.6, -4.2, 2, -3.6, -2, -3.6, -4.6, -4.2});
    pk::chitin(cr, mix(body, kSand, .3), -4.6, -9, 4.6, -3.6, .6);
    for (double s : kSides) pk::filigree(cr, .6 * s, -6.6, 3.6 * s, -5, .3 * s, kGold);
    curves(cr, {-5, -9.6, -4.6, -12.8, -2, -13.6, 0, -13.6, 2, -13.6, 4.6, -12.8, 5, -9.6, 2, -8.8, -2, -8.8, -5,
                -9.6});
    pk::chitin(cr, mix(body, kSand, .5), -5, -13.6, 5, -8.8, .6);
    pk::eye(cr, 3.4, -11.2, 1.9, kCoral);
    pk::eye(cr, -3.4, -11.2, 1.9, kCoral);
    pk::line(cr, 0, -13.4, 0, -15.6, .7, dark(kSand, .4), .95);
    pk::glowDot(cr, 0, -15.8, 1, kCoral, .7);
}

// One raptorial foreleg of the water scorpion: spined femur, curved claw,
// glowing knee.
void raptorialLeg(cairo_t* cr, double s, unsigned legs) {
    curves(cr, {3.2 * s, -14, 6.8 * s, -16, 11.6 * s, -21, 11.6 * s, -29.4, 10.6 * s, -29.8, 9.8 * s, -29.4,
                9.4 * s, -28.6, 8.6 * s, -22.6, 6.2 * s, -18.4, 3 * s, -16.8});
    pk::chitin(cr, legs, 3 * s, -30, 12 * s, -14, .8);
    pk::line(cr, 4.6 * s, -15.6, 10.6 * s, -27.6, .4, light(legs, .5), .6);
    // The spines follow the femur's inner edge: a straight run from (3.4, -17) to (9.4, -28.4),
    // bowed outward by a sine that adds 1.4 at the middle. At t = .5 that would be (7.8, -22.7).
    // The six steps go from .15 to .85, and each spine points 1.3 inward.
    for (int k = 0; k < 6; ++k) {
        const double t = .15 + .14 * k;
        const double x = 3.4 + 6 * t + 1.4 * std::sin(kPi * t);
        pk::line(cr, x * s, -17 - 11.4 * t, (x - 1.3) * s, -16.7 - 11.4 * t, .38, kSand, .95);
    }
    // Stroked twice, dark at 1.5 and then lighter at .9, which leaves a dark border of .3 on both
    // sides. cairo_stroke clears the path, so the curve is traced again for the second pass. The
    // pearl tip below starts from the last point.
    const Pt claw[4] = {{10.4 * s, -29.2}, {8.2 * s, -27.6}, {7 * s, -24}, {6.6 * s, -20.6}};
    cubic(cr, claw[0], claw[1], claw[2], claw[3]);
    stroke(cr, dark(legs, .5), 1, 1.5);
    cubic(cr, claw[0], claw[1], claw[2], claw[3]);
    stroke(cr, light(legs, .2), 1, .9);
    cubic(cr, {6.6 * s, -20.6}, {6.4 * s, -19.2}, {6.9 * s, -18.4}, {7.8 * s, -18.2});
    stroke(cr, kPearl, .95, .6);
    pk::glowDot(cr, 11.2 * s, -29.4, 2.2, kCoral, .65);
}

// A water scorpion: a flat brown body whose fore wings cover a banded
// abdomen, raptorial forelegs, a long breathing tube ending in a coral
// glow that the texture's lower edge cuts on purpose.
void paintWasserskorpion(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x7A4436;
    cairo_new_path(cr);
    const unsigned legs = mix(kBody, kSand, .35);
    // The same two-pass stroke as on the claw: 1.2 dark under .6 light leaves a .3 border. The two
    // filaments are painted before the body, which then lies over their roots.
    for (double s : kSides) {
        const Pt tube[4] = {{.8 * s, 17}, {1.3 * s, 22}, {.3 * s, 26}, {1.2 * s, 30.6}};
        cubic(cr, tube[0], tube[1], tube[2], tube[3]);
        stroke(cr, dark(legs, .5), 1, 1.2);
        cubic(cr, tube[0], tube[1], tube[2], tube[3]);
        stroke(cr, legs, 1, .6);
    }
    pk::glowDot(cr, 0, 30.6, 3, kCoral, .8);
    pk::glowDot(cr, 0, 30.6, 1.2, kPearl, .9);
    for (double s : kSides) limb(cr, s, {6.2, -3, 15, -1.4, 22.4, 5.8}, 1.3, .7, legs);
    for (double s : kSides) limb(cr, s, {6, 7, 13.6, 14, 19.6, 24.4}, 1.3, .7, legs);
    for (double s : kSides)
        for (int j = 0; j < 4; ++j) {
            // Hairs at .2, .4, .6 and .8 of two lower legs. (7.4, 7.2) and (6, 10.4) are tip minus
            // knee of the two limbs above and have to be kept in step with them.
            const double t = .2 + .2 * j;
            pk::line(cr, (15 + 7.4 * t) * s, -1.4 + 7.2 * t, (14.4 + 7.4 * t) * s, -.2 + 7.2 * t, .3, kSand, .8);
            pk::line(cr, (13.6 + 6 * t) * s, 14 + 10.4 * t, (12.5 + 6 * t) * s, 14.6 + 10.4 * t, .3, kSand, .8);
        }
    for (double s : kSides) raptorialLeg(cr, s, legs);
    cairo_save(cr);
    ellipse(cr, 0, 5, 9, 14.2);
    cairo_clip(cr);
    // The bars are 1.5 high and 3 apart, the first from y = -9 and the last from y = 18. They are
    // wider than the abdomen, and the clip rounds them off. The wings painted next lie over the
    // middle, so the banding shows mainly at the rim.
    for (int i = 0; i < 10; ++i) {
        cairo_rectangle(cr, -10, 3 * i - 9, 20, 1.5);
        fill(cr, i % 2 ? kSand : dark(kBody, .2), 1);
    }
    cairo_restore(cr);
    ellipse(cr, 0, 5, 9, 14.2);
    stroke(cr, dark(kBody, .7), .8, .6);
    auto wings = [cr] {
        curves(cr, {-6.2, -8.4, -8.2, -2, -8.4, 8, -6.4, 13, -4.6, 17, -2.2, 18.6, 0, 18.6, 2.2, 18.6, 4.6, 17, 6.4,
                    13, 8.4, 8, 8.2, -2, 6.2, -8.4});
    };
    wings();
    pk::chitin(cr, kBody, -8, -8, 8, 18, 1);
    cairo_save(cr);
    wings();
    cairo_clip(cr);
    pk::line(cr, 0, -8, 0, 19, .8, dark(kBody, .55), .95);
    for (double s : kSides)
        for (int j = 0; j < 5; ++j) {
            // Five veins per wing branch off the midline between y = -6 and 9.2 and slope back
            // toward the edge. The dark patch that follows is partly transparent, so veins under
            // it are dimmed and not lost.
            const double y = 3.8 * j - 6;
            cubic(cr, {0, y}, {2.4 * s, y + .6}, {5 * s, y + 2}, {7.8 * s, y + 4.6});
            stroke(cr, light(kBody, .4), .55, .45);
        }
    // The front edge of this patch dips from y = 10 at the sides to 12.25 on the midline, which is
    // about where the teal lines below begin. It overshoots the wings on purpose of the clip,
    // which cuts it to their outline.
    cairo_move_to(cr, -9, 10);
    cairo_curve_to(cr, -3.5, 13, 3.5, 13, 9, 10);
    cairo_line_to(cr, 9, 19);
    cairo_line_to(cr, -9, 19);
    cairo_close_path(cr);
    fill(cr, mix(kDeep, kBody, .3), .75);
    for (double s : kSides)
        for (int j = 0; j < 3; ++j) pk::line(cr, (.8 + 1.9 * j) * s, 12.2, (.6 + 1.3 * j) * s, 17.6, .3, kTeal, .65);
    cairo_restore(cr);
    for (double s : kSides) {
        pk::filigree(cr, s, -5, 5.8 * s, 1, .32 * s, kGold);
        pk::gem(cr, 3.6 * s, 5.6, 1.3, kCoral);
    }
    pk::gem(cr, 0, 8.4, 1.7, kPearl);
    // Comes after raptorialLeg() and the wings, so that the shield lies over the leg roots and the
    // front edge of the wings.
    pk::mirrored(cr, {0, -17.6, 3, -17.4, 5.2, -14.4, 6.6, -8, 0, -7.4});
    pk::chitin(cr, dark(kBody, .1), -6.6, -17.6, 6.6, -7.4, .8);
    for (double s : kSides) {
        pk::line(cr, 3.2 * s, -17, 6.2 * s, -8.4, .8, kSand, .85);
        ellipse(cr, 2.4 * s, -12.2, 1.3, 2.4, .2 * s);
        fill(cr, dark(kBody, .45), .6);
    }
    pk::line(cr, -5.6, -11.2, 5.6, -11.2, .4, kSand, .55);
    pk::segment(cr, 0, -19.2, 3, 2.3, dark(kBody, .25), 0);
    pk::eye(cr, 2.9, -19.6, 1.6, kTeal);
    pk::eye(cr, -2.9, -19.6, 1.6, kTeal);
    pk::line(cr, 0, -21, 0, -24, 1, dark(legs, .3), .95);
    pk::glowDot(cr, 0, -24.2, 1.4, kCoral, .8);
}

// Rising air bubbles of the diving-bell spider: centre, radius.
constexpr Bubble kRise[] = {{-11.5, 19, 1}, {-13, 14.6, .7}, {12.4, 18.2, .9},
                            {14, 13.4, .6},  {-9.6, 22, .6},  {9.4, 21.8, .7}};
// Root, knee and tip of the spider's four right legs, front to back, and
// the root width of each.
constexpr Pt kRoot[] = {{2.8, -9.4}, {3.8, -7.6}, {4.2, -5.2}, {3.6, -3.4}};
// The four tables are read with one index, so entry i of each belongs to the same leg.
// paintGlockenspinne also uses knees and tips for the glows and hairs, which therefore follow a
// change made here.
constexpr Pt kKnee[] = {{8.4, -15}, {12, -10.4}, {12.6, -2.4}, {10.4, 5}};
constexpr Pt kTip[] = {{10.6, -22.4}, {19.6, -15.6}, {20.6, 2}, {15.4, 16.2}};
constexpr double kRootWidth[] = {1.05, 1.05, 1.05, 1.1};

// A diving-bell spider under its silvery air bell: eight hairy legs, a
// velvety abdomen with pearl chevrons, coral eyes and fangs.
void paintGlockenspinne(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x3A3A48;
    cairo_new_path(cr);
    const unsigned legs = mix(kBody, kDeep, .35);
    for (const Bubble& b : kRise) bubble(cr, b.x, b.y, b.r, kPearl);
    // Painted before the body: the four roots lie inside the front ellipse about (0, -6), which
    // later covers them.
    for (int i = 0; i < 4; ++i)
        for (double s : kSides)
            limb(cr, s, {kRoot[i].x, kRoot[i].y, kKnee[i].x, kKnee[i].y, kTip[i].x, kTip[i].y}, kRootWidth[i], .5,
                 legs);
    for (double s : kSides)
        for (int i = 0; i < 4; ++i) {
            const Pt k = kKnee[i], t = kTip[i];
            pk::glowDot(cr, k.x * s, k.y, 1.2, kPearl, .65);
            for (int q = 1; q <= 3; ++q) {
                // Quarter points of the lower leg, without its two ends. For the first leg, q = 2
                // gives the middle between (8.4, -15) and (10.6, -22.4), which is (9.5, -18.7).
                const Pt p{k.x + (t.x - k.x) * q / 4, k.y + (t.y - k.y) * q / 4};
                pk::line(cr, p.x * s, p.y, (p.x + .9) * s, p.y + .9, .25, kPearl, .7);
                pk::line(cr, p.x * s, p.y, (p.x - .8) * s, p.y + .9, .25, kPearl, .5);
            }
        }
    ellipse(cr, 0, 6.8, 6, 7.8);
    pk::chitin(cr, kBody, -6, -1, 6, 14.6, .8);
    fuzz(cr, 0, 6.8, 6, 7.8, 34, light(kBody, .4), .6, 51);
    // Four chevrons pointing to the rear, 3 apart. Toward the tail they shrink and fade: the half
    // width goes from 3 to 1.5 and the alpha from .65 to .35.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -(3 - .5 * i), 2.4 + 3 * i);
        cairo_line_to(cr, 0, 3.8 + 3 * i);
        cairo_line_to(cr, 3 - .5 * i, 2.4 + 3 * i);
        stroke(cr, kPearl, .65 - .1 * i, .55);
    }
    pk::gem(cr, 0, 4, 1.2, kCoral);
    // The bell's gradient is fixed in the painter's frame, not the ellipse's.
    ellipse(cr, 0, 6.6, 9, 10.4);
    // The middle stays almost clear so the abdomen shows through, and the pearl ring peaks at stop
    // .92. Beyond the outer circle of 9.4 a cairo gradient keeps its last stop, here alpha 0, so
    // the ellipse's taller ends fade out with no hard edge. The small inner circle is shifted up
    // and left to suggest the light.
    fillRadial(cr, -2.4, 3.2, .5, 0, 6.6, 9.4,
               {{0, 0xFFFFFF, .04}, {.7, light(kTeal, .5), .12}, {.92, kPearl, .5}, {1, kPearl, 0}});
    ellipse(cr, 0, 6.6, 8.4, 9.8);
    stroke(cr, 0xFFFFFF, .6, .5);
    // With y pointing down, angles grow clockwise: this reflection lies at the upper left, and the
    // fainter one that follows, from .1 to .45 pi, at the lower right.
    ellipseArc(cr, 0, 6.6, 7.2, 8.6, 1.05 * kPi, 1.45 * kPi);
    stroke(cr, 0xFFFFFF, .85, .9);
    ellipseArc(cr, 0, 6.6, 7.6, 9, .1 * kPi, .45 * kPi);
    stroke(cr, hue(kTeal, 60), .5, .5);
    disc(cr, -4.6, 1.2, .9);
    fill(cr, 0xFFFFFF, .9);
    // Painted after the bell, whose top is at y = -3.8, so the front body, which reaches down to
    // -1, stays in front of the glass.
    ellipse(cr, 0, -6, 4.6, 5);
    pk::chitin(cr, mix(kBody, kDeep, .25), -4.6, -11, 4.6, -1, .8);
    pk::line(cr, 0, -9.8, 0, -3.4, .5, dark(kBody, .5), .8);
    for (double s : kSides)
        for (int n = 0; n < 3; ++n) pk::line(cr, .6 * s, -6, 3.8 * s, -8.6 + 2.6 * n, .3, light(kBody, .4), .55);
    pk::filigree(cr, -2.8, -3.2, 2.8, -3.2, .3, kGold);
    // One full eye and three glow dots per side make the spider's eight eyes.
    for (double s : kSides) {
        pk::eye(cr, 1.2 * s, -9.2, .9, kCoral);
        pk::glowDot(cr, 2.6 * s, -9, .9, kCoral, .9);
        pk::glowDot(cr, 3.2 * s, -8, .8, kCoral, .8);
        pk::glowDot(cr, 1.8 * s, -7.6, .7, kCoral, .7);
    }
    for (double s : kSides) {
        pk::segment(cr, 1.4 * s, -11.4, 1.2, 1.7, dark(kBody, .2), 0);
        cubic(cr, {1.6 * s, -12.8}, {1.7 * s, -13.8}, {1.3 * s, -14.3}, {.7 * s, -14.2});
        stroke(cr, mix(kCoral, kBody, .3), .95, .5);
        limb(cr, s, {2.6, -11, 4.4, -13.2, 4.2, -15}, .8, .7, legs);
    }
}

// A horseshoe crab: a wide speckled carapace with an iridescent sheen, a
// spined abdominal shield, claws peeking out, a long tail spine.
void paintPfeilschwanz(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x4E6250;
    cairo_new_path(cr);
    const unsigned legs = mix(kBody, kSand, .35);
    // The tail spine goes first, so the abdominal shield, which ends at y = 13.8, covers its root
    // at y = 12.
    pk::mirrored(cr, {0, 12, 1.3, 13.4, .9, 20, 0, 25.6});
    pk::chitin(cr, kBody, -1.3, 12, 1.3, 25.6, .6);
    pk::line(cr, 0, 14, 0, 24, .35, light(kBody, .5), .7);
    pk::glowDot(cr, 0, 25, 2, kTeal, .75);
    for (int i = 0; i < 5; ++i) {
        for (double s : kSides)
            limb(cr, s, {6, 1.9 * i - 4, 11.4 + .2 * i, 2.4 * i - 1.4, 13.8 + .6 * i, 3.3 * i + 1.2}, .9, .6, legs);
        for (double s : kSides) {
            // Repeats the tip formula of the limb above, with the sign multiplied in, to seat the
            // two prongs of the claw on it. For i = 4 on the right that is (16.2, 14.4).
            const Pt t{(13.8 + .6 * i) * s, 3.3 * i + 1.2};
            pk::line(cr, t.x, t.y, t.x + .8 * s, t.y + .9, .4, kSand, .9);
            pk::line(cr, t.x, t.y, t.x - .3 * s, t.y + 1.1, .4, kSand, .9);
        }
    }
    // Each spine is a wide dark line with a thin sandy one on top. They precede the shield, which
    // then lies over their inner ends.
    for (double s : kSides)
        for (int j = 0; j < 6; ++j) {
            const double x = 11.2 - .8 * j, y = 2.2 + 1.8 * j;
            pk::line(cr, x * s, y, (x + 2.6) * s, y + .9, .55, dark(kBody, .3), .95);
            pk::line(cr, x * s, y, (x + 2.4) * s, y + .8, .25, kSand, .8);
        }
    pk::mirrored(cr, {0, -.8, 11.6, .8, 11, 6, 6.8, 13, 0, 13.8});
    pk::chitin(cr, kBody, -11.6, -.8, 11.6, 13.8, .8);
    for (double s : kSides) {
        pk::line(cr, 3 * s, .6, 2.6 * s, 12.8, .5, dark(kBody, .45), .8);
        for (int j = 0; j < 4; ++j) {
            disc(cr, (5.8 - .5 * j) * s, 3 + 2.4 * j, .7);
            fill(cr, dark(kBody, .4), .8);
        }
    }
    pk::line(cr, 0, .6, 0, 12.6, .6, light(kBody, .3), .6);
    // The path is needed three times, for the body, the clip and the inner edge, and is added
    // afresh each time because clipping and stroking use it up.
    auto carapace = [cr] {
        curves(cr, {-19.6, 1.6, -20.4, -10, -12.4, -21.6, 0, -21.6, 12.4, -21.6, 20.4, -10, 19.6, 1.6, 15, -.4, 7,
                    -1.6, 0, -1, -7, -1.6, -15, -.4, -19.6, 1.6});
    };
    carapace();
    pk::chitin(cr, kBody, -19, -21.6, 19, 1.6, 1);
    cairo_save(cr);
    carapace();
    cairo_clip(cr);
    // For hashes from 0 to 1 the specks fall in x -19 to 19 and y -21 to 1 with radii of .2 to
    // .45. That box is larger than the carapace at the corners, and the clip drops what lies
    // outside.
    for (std::uint32_t j = 0; j < 70; ++j) {
        disc(cr, (unitHash(j, 61) - .5) * 38, unitHash(j, 62) * 22 - 21, .2 + .25 * unitHash(j, 63));
        fill(cr, kSand, .45);
    }
    paintLinear(cr, -19, -20, 19, 2,
                {{0, kPearl, 0}, {.4, light(kTeal, .4), .2}, {.55, hue(kTeal, 70), .14}, {.75, kPearl, 0}});
    carapace();
    stroke(cr, light(kBody, .35), .5, 2.4);  // only its inner half shows
    cairo_restore(cr);
    pk::line(cr, 0, -20.4, 0, -1.6, .9, light(kBody, .4), .8);
    for (double s : kSides) {
        cubic(cr, {4 * s, -19}, {8.6 * s, -15.6}, {10 * s, -8.6}, {9.6 * s, -1.4});
        stroke(cr, dark(kBody, .45), .8, .8);
        // The light line is the dark one moved .4 inward and .2 forward, which gives the ridge a
        // lit side.
        cubic(cr, {3.6 * s, -19.2}, {8.2 * s, -15.8}, {9.6 * s, -8.8}, {9.2 * s, -1.6});
        stroke(cr, light(kBody, .45), .6, .4);
        ellipse(cr, 8.8 * s, -11, 1.2, 2, -.25 * s);
        fill(cr, 0x101418, 1);
        pk::glowDot(cr, 8.8 * s, -11, 2.4, kTeal, .55);
        pk::eye(cr, 8.8 * s, -11, 1, kTeal);
        pk::filigree(cr, 2.2 * s, -6, 7.6 * s, -4, -.3 * s, kGold);
    }
    pk::glowDot(cr, .9, -17, .9, kCoral, .9);
    pk::glowDot(cr, -.9, -17, .9, kCoral, .9);
    pk::gem(cr, 0, -9, 1.6, kCoral);
    for (int i = 0; i < 3; ++i) {
        // The factor is written 4.0 because 4 * i - 14 would be an int, and a braced list of
        // doubles does not accept a non-constant int. The three spines start at y = -14, -10 and
        // -6, and each is 1.8 long.
        pk::mirrored(cr, {0, 4.0 * i - 14, .7, 4.0 * i - 12.8, 0, 4.0 * i - 12.2});
        fill(cr, kSand, .9);
    }
}
// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the coast, by index (role L, F, H, S, G by index
// mod 5). Every field not named keeps the record's default: a wingless
// insect keeps the default wing colour, unused slots (0, 0, 30, 1, 0, 0).
constexpr InsectLook kLooks[15] = {
    {.paint = paintSeemuecke, .size = 40, .wingKind = 1, .wingColor = 0x9FE8E0, .wingCount = 1,
     .wings = {{2.4, -6, 15, .55, 22, 0}}, .flapRate = 30, .flapDepth = .55, .wobble = .03},
    {.paint = paintGlasfluegler, .size = 40, .wingKind = 6, .wingColor = 0x8FE6EC, .wingCount = 2,
     .wings = {{2.6, -8, 17, .62, -16, 0}, {2.6, -5, 12, .72, 14, .15}}, .flapRate = 24, .flapDepth = .5,
     .wobble = .03},
    {.paint = paintGelbrand, .size = 64, .wingKind = 3, .wingColor = 0x7FD0C8, .wingCount = 1,
     .wings = {{9, -6, 30, .85, 30, 0}}, .flapRate = 14, .flapDepth = .4, .wobble = .03},
    {.paint = paintSchaumzikade, .size = 48, .wingKind = 3, .wingColor = 0xFFA898, .wingCount = 1,
     .wings = {{6, -6, 17, .8, 38, 0}}, .flapRate = 20, .flapDepth = .5, .wobble = .03},
    {.paint = paintWasserlaeufer, .size = 52},
    {.paint = paintKoecherfliege, .size = 40, .wingKind = 2, .wingColor = 0xB89A70, .wingCount = 2,
     .wings = {{2.4, -7, 16, .5, 24, 0}, {2.4, -4.6, 13, .62, 40, .12}}, .flapRate = 26, .flapDepth = .5,
     .wobble = .025},
    {.paint = paintRueckenschwimmer, .size = 40, .wingKind = 3, .wingColor = 0xC8ECF0, .wingCount = 1,
     .wings = {{3.2, -4, 15, .7, 34, 0}}, .flapRate = 28, .flapDepth = .55, .wobble = .015},
    {.paint = paintWasserskorpion, .size = 64, .wingKind = 3, .wingColor = 0xD8A088, .wingCount = 1,
     .wings = {{7, -6, 24, .7, 36, 0}}, .flapRate = 16, .flapDepth = .45, .wobble = .02},
    {.paint = paintGlockenspinne, .size = 48, .wobble = .01},
    {.paint = paintPfeilschwanz, .size = 52, .wobble = .015},
    {.paint = paintTaumelkaefer, .size = 40, .wingKind = 3, .wingColor = 0xA8D8E8, .wingCount = 1,
     .wings = {{5, -3, 14, .75, 30, 0}}, .flapRate = 30, .flapDepth = .55, .wobble = .01},
    {.paint = paintTangfliege, .size = 40, .wingKind = 3, .wingColor = 0x8FB8A8, .wingCount = 1,
     .wings = {{3.4, -6, 16, .72, 34, 0}}, .flapRate = 32, .flapDepth = .6, .wobble = .03},
    {.paint = paintDuenenwalker, .size = 64, .wingKind = 3, .wingColor = 0xD0B088, .wingCount = 1,
     .wings = {{10, -4, 28, .85, 30, 0}}, .flapRate = 12, .flapDepth = .4, .wobble = .01},
    {.paint = paintBrandungsspringer, .size = 48, .wobble = .02},
    {.paint = paintSalzkaefer, .size = 52, .wobble = .015},
};

}  // namespace

}  // namespace gfx::coastbugs

namespace gfx {

// Returns a copy of the table entry, so setting `a` never touches the shared constant table. Both
// bounds are tested before the access, and a negative index is as harmless as a large one: 20 and
// -1 both give entry 4.
InsectLook insectLookW0(int index) {
    // The pond skater stands in for any index out of range.
    InsectLook look = coastbugs::kLooks[index >= 0 && index < 15 ? index : 4];
    // Stores the index as it was passed, not the entry used: for 20 the look is that of entry 4
    // but `a` is 20.
    look.a = index;
    return look;
}

}  // namespace gfx
