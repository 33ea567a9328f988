// The shore insects of the Coral Coast (looks 10-14): the whirligig, the
// kelp fly, the dune walker, the surf hopper and the salt beetle, painted
// like the pond bodies of insects_w0.cpp with the same stateless kit.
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

// ---- bodies 10-14 ----------------------------------------------------------------

// A whirligig beetle circling on the water: broken rings of water arcs, a
// glossy blue-black shell, divided eyes, short paddle legs.
void paintTaumelkaefer(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x1C2A3E;
    // cairo keeps its current path outside the state that cairo_save covers, and a new sub path
    // doesn't clear it, so a path left by the caller would be stroked along with the first arc.
    cairo_new_path(cr);
    const unsigned legs = mix(kSand, kGold, .4);
    // The y axis points down, so .35 to 2.6 is the near, lower part of the outer ring and 3.4 to
    // 5.6 the upper part. The inner ring's gaps lie at other angles (3.3 to 4.4 and 6 to 7.4), so
    // the openings don't line up. The arcs come first, so the legs and shell lie over them.
    waterArc(cr, 0, 2, 17.6, 17, .35, 2.6, .45, .55);
    waterArc(cr, 0, 2, 17.6, 17, 3.4, 5.6, .45, .55);
    waterArc(cr, 0, 2, 13.4, 13.6, 1.1, 3.3, .4, .4);
    waterArc(cr, 0, 2, 13.4, 13.6, 4.4, 6, .4, .4);
    for (double s : kSides)
        for (int k = 0; k < 2; ++k) {
            // Each paddle gets its own frame; without the save and restore the shifts and turns of
            // the four paddles would add up.
            cairo_save(cr);
            cairo_translate(cr, 9.2 * s, 2 + 4.4 * k);
            // Turning after the shift spins the paddle about its own centre. The sign of s mirrors
            // the angle: .45 and .7 on one side, -.45 and -.7 on the other.
            cairo_rotate(cr, (.45 + .25 * k) * s);
            ellipse(cr, 0, 0, 3.2, 1.3);
            pk::chitin(cr, legs, -3, -1.3, 3, 1.3, .5);
            // The same hairs in the frame of either side: they trail behind.
            for (int n = 0; n < 6; ++n) {
                const double x = -2.4 + .8 * n;
                pk::line(cr, x, 1, x + .3, 2.2, .25, kPearl, .75);
            }
            cairo_restore(cr);
        }
    for (double s : kSides) limb(cr, s, {4.2, -6.6, 8.4, -10.4, 7.6, -15}, .75, .5, legs);
    ellipse(cr, 0, 2.2, 7.8, 10.6);
    pk::chitin(cr, kBody, -7.8, -8.4, 7.8, 12.8, .9);
    cairo_save(cr);
    ellipse(cr, 0, 2.2, 7.8, 10.6);
    cairo_clip(cr);
    for (double s : kSides)
        for (int k = 1; k <= 3; ++k) {
            // x carries both the line number and the side. For k = 3 the line starts at 5.4 and
            // ends at 3.6, where the shell is only about 4.9 and 3 wide, so the clip trims both
            // ends.
            const double x = k * s;
            cubic(cr, {1.8 * x, -6}, {2.2 * x, 0}, {2.1 * x, 7}, {1.2 * x, 12});
            stroke(cr, light(kBody, .4), .3, .3);
        }
    // The sheen runs from the lower left to the upper right. It is clear up to .4 and again at 1,
    // so only a band across the shell is tinted, with no hard edge on either side.
    paintLinear(cr, -8, 12, 8, -6,
                {{0, kGold, 0}, {.4, kGold, 0}, {.62, mix(kGold, kCoral, .4), .28}, {.8, kTeal, .2}, {1, kTeal, 0}});
    cairo_restore(cr);
    // The rim has to wait for the restore, as the clip would cut off the outer half of its line.
    // cairo_clip also consumes the path, so the ellipse is built once more.
    ellipse(cr, 0, 2.2, 7.8, 10.6);
    stroke(cr, kPearl, .55, .45);
    pk::line(cr, 0, -5.6, 0, 12.6, .5, dark(kBody, .6), .9);
    // The highlights are not mirrored like the limbs: the bright ones sit at the upper left, as in
    // bubble(), with a faint teal reflection at the lower right.
    ellipse(cr, -3.4, -2.2, 1.6, 3.4, .25);
    fill(cr, 0xFFFFFF, .5);
    disc(cr, -2.6, -4, .7);
    fill(cr, 0xFFFFFF, .95);
    ellipse(cr, 4, 7, .9, 1.8, -.3);
    fill(cr, light(kTeal, .5), .35);
    // The plate spans y -9.4 to -5.6 and covers the front edge of the shell at -8.4; the head
    // painted after it reaches back to -8.8 and covers the plate's front in turn.
    curves(cr, {-7.2, -5.6, -6.4, -8.6, -3, -9.4, 0, -9.4, 3, -9.4, 6.4, -8.6, 7.2, -5.6, 3, -6.6, -3, -6.6, -7.2,
                -5.6});
    pk::chitin(cr, light(kBody, .08), -7.2, -9.4, 7.2, -5.6, .6);
    pk::gem(cr, 0, -7.4, .9, kGold);
    curves(cr, {-5.6, -8.8, -5.4, -12.2, -2.6, -13.2, 0, -13.2, 2.6, -13.2, 5.4, -12.2, 5.6, -8.8});
    pk::chitin(cr, kBody, -5.6, -13.2, 5.6, -8.8, .6);
    for (double s : kSides) {
        pk::eye(cr, 4.4 * s, -11.6, 1.3, kTeal);  // above the water
        pk::eye(cr, 5 * s, -9.2, 1, kCoral);      // below it
        // Halfway between the eye centres, (-11.6 - 9.2) / 2 = -10.4, and painted after both eyes
        // so that it parts them.
        pk::line(cr, 3.6 * s, -10.4, 6 * s, -10.4, .45, dark(kBody, .3), .95);
        pk::line(cr, 2 * s, -12.8, 3 * s, -14.6, .5, legs, .95);
        // The club is centred .67 beyond the end of the stalk and so hides that end. Its tilt
        // takes the sign of s, because mirroring the centre alone would lean both clubs the same
        // way.
        ellipse(cr, 3.3 * s, -15.2, .7, 1, .4 * s);
        fill(cr, legs, 1);
        pk::glowDot(cr, 3.3 * s, -15.4, 1.2, kGold, .6);
    }
}

namespace {

// A dark bristle from p to q with a pearl bead on its end.
void beadedBristle(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    pk::line(cr, x0, y0, x1, y1, w, 0x101818, .95);
    // The bead's radius of .55 w is just over half the line's width, so it caps the bristle at any
    // w. To mirror a bristle, callers multiply both x values by s.
    disc(cr, x1, y1, .55 * w);
    fill(cr, kPearl, .9);
}

}  // namespace

// A kelp fly: bristly legs, an olive abdomen with sand bands and teal glow
// spots, beaded bristles, large coral eyes.
void paintTangfliege(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x3C5E4E, kBristle = 0x101818;
    cairo_new_path(cr);
    const unsigned legs = mix(dark(kBody, .2), kSand, .2);
    // All legs come before the body, so the abdomen and thorax painted later cover their inner
    // ends.
    for (double s : kSides) limb(cr, s, {3.2, -7.4, 6.8, -10, 8.4, -14.2}, .95, .6, legs);
    for (double s : kSides) limb(cr, s, {3.8, -4, 9, -3.6, 12.6, -6.6}, 1, .6, legs);
    for (double s : kSides) limb(cr, s, {3.6, -1, 8.4, 4, 10.6, 10.4}, 1.05, .65, legs);
    for (double s : kSides)
        for (int i = 0; i < 3; ++i) {
            // Each row starts at or near the middle point of its limb above, such as (6.8, -10),
            // and steps towards the tip: at i = 2 it is at (7.8, -12.6), still on the leg. If a
            // limb moves, its row has to move too.
            pk::line(cr, (6.8 + .5 * i) * s, -10 - 1.3 * i, (8.2 + .5 * i) * s, -10.4 - 1.3 * i, .3, kBristle, .9);
            pk::line(cr, (9 + 1.2 * i) * s, -3.6 - i, (9.4 + 1.2 * i) * s, -2.2 - i, .3, kBristle, .9);
            pk::line(cr, (8.4 + .7 * i) * s, 4 + 2.1 * i, (9.8 + .7 * i) * s, 3.8 + 2.1 * i, .3, kBristle, .9);
        }
    // One outline serves both the fill and the clip, so the bands always end at the edge of the
    // painted abdomen.
    auto abdomen = [cr] { curves(cr, {-4.4, -1.2, -6.6, 2, -6.2, 9.6, 0, 13.6, 6.2, 9.6, 6.6, 2, 4.4, -1.2}); };
    abdomen();
    pk::chitin(cr, kBody, -6, -1, 6, 13.6, .8);
    cairo_save(cr);
    abdomen();
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        // The bands' ends at x = 7 lie outside the abdomen and are trimmed by the clip. The ends
        // sit lower than the middle, so each band arches towards the head: the first runs from y
        // 2.8 at its ends to 1.6 in the middle.
        const double y = 1.4 + 3 * i;
        cubic(cr, {-7, y + 1.4}, {-3, y - .2}, {3, y - .2}, {7, y + 1.4});
        stroke(cr, mix(kSand, kBody, .25), .75, .9);
    }
    cairo_restore(cr);
    // The pairs at y 3, 6 and 9 fall between the bands, whose middles are at 1.6, 4.6, 7.6 and
    // 10.6, and they move inwards as the abdomen narrows.
    for (int i = 0; i < 3; ++i)
        for (double s : kSides) pk::glowDot(cr, (2.2 - .4 * i) * s, 3 + 3 * i, 1.4, light(kTeal, .3), .85);
    pk::glowDot(cr, 0, 12.6, 1.6, kTeal, .8);
    for (double s : kSides)
        for (int i = 0; i < 4; ++i) {
            // The roots follow the taper, from x 5.4 at the front to 3.3 at the rear. They are
            // painted after the clip is lifted, since the bristles stick out past the outline.
            const double x = 5.4 - .7 * i, y = 1.2 + 3 * i;
            beadedBristle(cr, x * s, y, (x + 2.2) * s, y + 1.2, .45);
        }
    // The thorax reaches back to y -.6 and so covers the front edge of the abdomen at -1.2.
    pk::segment(cr, 0, -4.8, 4.6, 4.2, mix(kBody, kDeep, .3), 0);
    for (double s : kSides) {
        pk::line(cr, 1.4 * s, -8.4, 1.6 * s, -1.6, .6, kSand, .55);
        beadedBristle(cr, 3.4 * s, -7.2, 6 * s, -9.8, .48);
        beadedBristle(cr, 4.2 * s, -5, 7.4 * s, -6, .48);
        beadedBristle(cr, 3.8 * s, -2.4, 6.8 * s, -1, .48);
        beadedBristle(cr, 1.8 * s, -1.4, 2.6 * s, .6, .32);
    }
    pk::gem(cr, 0, -4.6, 1.1, kCoral);
    ellipse(cr, 0, -10.6, 4.8, 2.8);
    pk::chitin(cr, dark(kBody, .2), -4.8, -13.4, 4.8, -7.8, .6);
    pk::eye(cr, 2.8, -11, 2.6, kCoral);
    pk::eye(cr, -2.8, -11, 2.6, kCoral);
    // The eyes leave a gap of 2 * (2.8 - 2.6) = .4 at the midline; this .7 wide strip covers it
    // and the inner rims.
    pk::line(cr, 0, -13, 0, -9, .7, dark(kBody, .4), .9);
    for (double s : kSides) {
        pk::line(cr, .6 * s, -13.2, s, -14.6, .6, kSand, .95);
        pk::line(cr, s, -14.6, 2.8 * s, -16.6, .25, kPearl, .9);  // the arista
        beadedBristle(cr, 1.4 * s, -12.8, 2.4 * s, -15, .3);
    }
    pk::glowDot(cr, 0, -13.2, .9, kGold, .8);
}

namespace {

// One antenna of the dune beetle: a stalk and a fan of seven gold lamellae.
void lamellaFan(cairo_t* cr, double s, unsigned stalk) {
    pk::line(cr, 3 * s, -19, 5.6 * s, -21.4, .8, stalk, .95);
    // This must stay the end point of the stalk above, since every lamella grows from it.
    const Pt p0{5.6 * s, -21.4};
    for (int k = 0; k < 7; ++k) {
        // The sine makes the middle lamellae the longest: 8.4 at k = 0, about 10 at k = 3 and 4,
        // and 9.1 at k = 6.
        const double l = 8.4 + 1.6 * std::sin(.45 * k);
        // The angle runs from -1.75, slightly inwards of straight ahead (-1.57), to -.61, well
        // outwards. Only the x offsets are multiplied by s, so both fans open away from the
        // midline.
        const double f = .19 * k - 1.75;
        const Pt e{p0.x + s * l * std::cos(f), p0.y + l * std::sin(f)};
        const Pt c1{p0.x + .4 * (e.x - p0.x) + .8 * s, p0.y + .3 * (e.y - p0.y)};
        // Placed almost directly behind the tip, this control point makes every lamella finish
        // pointing nearly straight ahead, whatever its angle f.
        const Pt c2{e.x - .2 * s, e.y + .8};
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The same curve is stroked twice, 1.3 wide in dark and .8 in light, which leaves a dark
        // edge of .25 on either side and keeps neighbouring lamellae apart. The round cap stays
        // set for the caller.
        cubic(cr, p0, c1, c2, e);
        stroke(cr, dark(kSand, .45), .95, 1.3);
        cubic(cr, p0, c1, c2, e);
        stroke(cr, mix(kSand, kGold, .5), 1, .8);
        pk::glowDot(cr, e.x, e.y, 1, kGold, .6);
    }
}

// The dune beetle's abdomen, crusted with sand.
void duneAbdomen(cairo_t* cr) {
    // Only builds the path; the painter calls it three times, to fill, to clip and to outline, so
    // the three always agree.
    curves(cr, {-11.8, -5.6, -13.6, 4, -12.8, 15, -6.6, 22, -3.6, 24.2, 3.6, 24.2, 6.6, 22, 12.8, 15, 13.6, 4, 11.8,
                -5.6});
}

// The sand crust: 80 cells of three grains each; about 3 in 10 cells stay
// bare.
void sandCrust(cairo_t* cr) {
    for (int a = 0; a < 10; ++a)
        for (int col = 0; col < 8; ++col) {
            // The cell number goes in as the hash seed and the constants 80 to 88 pick the
            // property, so skipping a bare cell leaves the grains of all others unchanged.
            const auto c = static_cast<std::uint32_t>(8 * a + col);
            if (unitHash(c, 80) < .3) continue;
            // The jitter of at most .8 across and .7 down is under half the cell pitch of 3 by
            // 2.9, so the grid stays evenly covered without showing. The corner cells reach past
            // the abdomen, so the caller must have clipped to it.
            const Pt centre{3 * col - 10.5 + 1.6 * (unitHash(c, 81) - .5), 2.9 * a - 4 + 1.4 * (unitHash(c, 82) - .5)};
            // Grains are numbered through all cells, cell 5 owning 15, 16 and 17, so no two grains
            // share their hash values.
            for (std::uint32_t g = 3 * c; g < 3 * c + 3; ++g) {
                // An ellipse looks the same after half a turn, so angles up to 3.1 cover
                // practically every direction.
                ellipse(cr, centre.x + 1.8 * (unitHash(g, 83) - .5), centre.y + 1.5 * (unitHash(g, 84) - .5),
                        .35 + .65 * unitHash(g, 85), .3 + .45 * unitHash(g, 86), 3.1 * unitHash(g, 87));
                fill(cr, light(kPearl, .3), .8 + .2 * unitHash(g, 88));
            }
        }
}

}  // namespace

// A dune beetle: strong sand-brown legs, a sand-crusted abdomen with gold
// rings, a hairy pronotum, antennae ending in fans of gold lamellae.
void paintDuenenwalker(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x6A3E2A;
    cairo_new_path(cr);
    const unsigned legs = mix(kBody, kSand, .3);
    for (double s : kSides) limb(cr, s, {7.6, -11, 14.2, -16.4, 18, -24.6}, 2.2, 1.4, legs);
    for (double s : kSides) limb(cr, s, {10.6, 0, 19.4, -1.6, 24.6, 4.6}, 2.3, 1.4, legs);
    for (double s : kSides) limb(cr, s, {10.4, 10, 18.6, 16.6, 22.6, 27}, 2.4, 1.4, legs);
    for (double s : kSides)
        for (int i = 0; i < 3; ++i) {
            pk::line(cr, (14.8 + i) * s, -17.2 - 2.4 * i, (16.8 + i) * s, -17.4 - 2.4 * i, .5, kSand, .9);
            pk::line(cr, (20.2 + 1.4 * i) * s, 1.8 * i - 1, (20.6 + 1.4 * i) * s, 1.8 * i + 1.2, .5, kSand, .9);
            // The spines follow the slope of the hind limb's outer part, which runs 4 across and
            // 10.4 down: 1 across for every 2.6 down.
            pk::line(cr, (19.2 + i) * s, 18.4 + 2.6 * i, (21.2 + i) * s, 17.8 + 2.6 * i, .5, kSand, .9);
        }
    // The tail tip and its hairs come before the abdomen, which reaches to about y 23.6 and leaves
    // only their rear part in view.
    pk::mirrored(cr, {0, 19, 5.6, 21, 0, 30});
    pk::chitin(cr, dark(kBody, .1), -5.6, 19, 5.6, 30, .7);
    fuzz(cr, 0, 24, 4, 5, 16, kPearl, .5, 71);
    for (double s : kSides)
        for (int k = 0; k < 5; ++k) {
            const double y = 4.4 * k;
            // This gives 13, 12.3, 11.6, 9.7 and 7.8, in step with the narrowing abdomen, which is
            // painted next and covers the bases of the spines.
            const double l = 13 - .7 * k - (k > 2 ? 1.2 * (k - 2) : 0);  // the rear spines shrink faster
            triangle(cr, {(l - 1.4) * s, y}, {(l + 1) * s, y + 1.8}, {(l - 1.4) * s, y + 3.4});
            pk::src(cr, kPearl, .95);
            // Preserving the path lets the next stroke outline the same triangle; a plain fill
            // would have discarded it.
            cairo_fill_preserve(cr);
            stroke(cr, dark(kBody, .5), .8, .35);
        }
    duneAbdomen(cr);
    pk::chitin(cr, kBody, -13, -6, 13, 24, 1.1);
    cairo_save(cr);
    duneAbdomen(cr);
    cairo_clip(cr);
    // The crust goes on first, so the dark lines and the thin sheen run over the grains.
    sandCrust(cr);
    for (double s : kSides)
        for (int k = 1; k <= 3; ++k) {
            const double x = k * s;
            cubic(cr, {3 * x, -5}, {3.5 * x, 4}, {3.3 * x, 14}, {1.9 * x, 22.4});
            stroke(cr, dark(kBody, .4), .6, .55);
        }
    paintLinear(cr, -13, -6, 13, 22,
                {{0, kTeal, 0}, {.4, light(kTeal, .3), .16}, {.55, hue(kCoral, 30), .12}, {.75, kTeal, 0}});
    cairo_restore(cr);
    duneAbdomen(cr);
    stroke(cr, dark(kBody, .75), .95, 1);
    pk::line(cr, 0, -5.4, 0, 23.6, .8, dark(kBody, .65), .95);
    for (double s : kSides) {
        disc(cr, 6.2 * s, 8, 3.4);
        stroke(cr, kGold, .75, .55);
        pk::gem(cr, 6.2 * s, 8, 1.6, kTeal);
    }
    pk::mirrored(cr, {0, -5.6, 3, -5.6, 0, -1});
    pk::chitin(cr, dark(kBody, .2), -3, -5.6, 3, -1, .5);
    curves(cr, {-11.6, -5, -12.4, -10.4, -9, -14.6, 0, -14.8, 9, -14.6, 12.4, -10.4, 11.6, -5, 6, -4.2, -6, -4.2,
                -11.6, -5});
    pk::chitin(cr, dark(kBody, .15), -12, -14.8, 12, -4.2, .9);
    // The hairs come after the plate because they start on it and reach up to a quarter past its
    // edge. The fixed seed gives the same hairs at every repaint.
    fuzz(cr, 0, -9.8, 11.4, 5, 46, light(kSand, .3), .55, 73);
    for (double s : kSides) {
        cubic(cr, {2.2 * s, -13.6}, {3.6 * s, -11}, {3.2 * s, -8}, {2 * s, -5.4});
        stroke(cr, kPearl, .75, .9);
        cubic(cr, {7.4 * s, -12.4}, {8.8 * s, -10}, {9.4 * s, -7.4}, {8.6 * s, -5.2});
        stroke(cr, kPearl, .6, .7);
    }
    pk::gem(cr, 0, -10, 1.6, kCoral);
    curves(cr, {-5.4, -14, -5.8, -18.6, -3, -20, 0, -20, 3, -20, 5.8, -18.6, 5.4, -14});
    pk::chitin(cr, dark(kBody, .25), -5.4, -20, 5.4, -14, .7);
    fuzz(cr, 0, -17, 4.6, 2.6, 14, light(kSand, .3), .5, 79);
    // Painted after the head's hairs, so that none crosses an eye.
    pk::eye(cr, 4.4, -16.2, 1.5, kTeal);
    pk::eye(cr, -4.4, -16.2, 1.5, kTeal);
    for (double s : kSides) lamellaFan(cr, s, legs);
}

namespace {

// Segments of the surf springtail, tail first so that each overlaps the one
// behind it: centre height and radii.
struct Seg {
    double y, rx, ry;
};
// Neighbouring centres must be closer than the sum of their ry, or a gap opens: 14 and 11.4 are
// 2.6 apart against 1.5 + 1.7 = 3.2. The painter's loop counts to a literal 9, so a new entry
// needs a change there too.
constexpr Seg kSeg[] = {{14, 2.6, 1.5}, {11.4, 3.8, 1.7}, {8.6, 4.8, 1.8}, {5.6, 5.4, 1.9}, {2.4, 5.8, 2},
                        {-.8, 5.8, 2},  {-4, 5.6, 2},     {-7.2, 5.2, 1.9}, {-10.2, 4.8, 1.8}};
// Beads of its right antenna, base first: centre and radius.
constexpr Bubble kAnt[] = {{1.6, -17, .9}, {2.6, -18.6, .85}, {3.6, -20, .8}, {4.6, -21.6, 1.05}};

}  // namespace

// A surf springtail: nine blue-violet segments with rows of pearl beads, a
// springing fork at the tail, beaded antennae. No wings.
void paintBrandungsspringer(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x3A4A8A;
    cairo_new_path(cr);
    const unsigned pale = mix(kBody, kPearl, .3);
    for (double s : kSides) {
        // The prongs end at (3.2, 22.2), where the glow sits; their roots at y 13 disappear under
        // the tail segment.
        limb(cr, s, {.8, 13, 2.4, 17.6, 3.2, 22.2}, 1.3, .8, pale);
        pk::glowDot(cr, 3.2 * s, 22.2, 1.8, kTeal, .85);
    }
    pk::segment(cr, 0, 13.6, 1.8, 1.4, pale, 0);
    for (double s : kSides) limb(cr, s, {4.4, -9.2, 7.6, -11, 9.4, -13.6}, 1.2, .85, pale);
    for (double s : kSides) limb(cr, s, {4.8, -5.6, 8.6, -5.4, 10.6, -7.2}, 1.2, .85, pale);
    for (double s : kSides) limb(cr, s, {4.8, -1.8, 8.4, .4, 9.8, 3.4}, 1.2, .85, pale);
    for (int i = 0; i < 9; ++i) {
        const Seg g = kSeg[i];
        ellipse(cr, 0, g.y, g.rx, g.ry);
        pk::chitin(cr, i % 2 ? kBody : mix(kBody, 0x5A3A8A, .4), -g.rx, g.y - g.ry, g.rx, g.y + g.ry, .6);
        // Gives 3 beads on the tail segment, 5 on the wide middle ones and 4 on the rest. It never
        // falls below 3, so the division by last below is never by zero.
        const int n = g.rx > 5 ? 5 : g.rx > 3.5 ? 4 : 3;
        const int last = n - 1;
        for (int j = 0; j <= last; ++j) {
            // Spreads the beads evenly over .8 of the half width on either side. With rx 5.8 and
            // five beads they sit at -4.64, -2.32, 0, 2.32 and 4.64; the 2.0 keeps the half when
            // last is 3.
            const double x = (j - last / 2.0) * 1.6 * g.rx / last;
            const double r = j == 0 || j == last ? .67 : .55;
            disc(cr, x, g.y - .3, r);
            fillRadial(cr, x - .3 * r, g.y - .3 - .3 * r, 0, x, g.y - .3, r,
                       {{0, 0xFFFFFF, 1}, {.5, kPearl, 1}, {1, mix(kPearl, kBody, .5), 1}});
        }
        const unsigned glow = i % 3 == 0 ? kCoral : kTeal;
        pk::glowDot(cr, g.rx - .7, g.y + .2, 1, glow, .6);
        pk::glowDot(cr, -(g.rx - .7), g.y + .2, 1, glow, .6);
    }
    // Has to follow the loop, or each next segment would cover part of the line.
    pk::energyLine(cr, 0, -9, 0, 13.6, light(kTeal, .2), .35);
    ellipse(cr, 0, -14.2, 4.2, 3.4);
    pk::chitin(cr, mix(kBody, kDeep, .3), -4.2, -17.6, 4.2, -10.8, .7);
    for (double s : kSides) {
        for (int j = 0; j < 4; ++j) {
            // The remainder picks the column and the whole-number quotient the row: two by two
            // spots at x 2.6 and 3.4, y -15.2 and -14.3, with the glow below centred among them.
            disc(cr, (2.6 + .8 * (j % 2)) * s, -15.2 + .9 * (j / 2), .38);
            fill(cr, 0x101018, 1);
        }
        pk::glowDot(cr, 3 * s, -14.8, 1.5, kCoral, .55);
        for (int k = 0; k < 4; ++k) {
            const Bubble b = kAnt[k];
            ellipse(cr, b.x * s, b.y, b.r, 1.15 * b.r, -.55 * s);
            pk::chitin(cr, k == 3 ? light(pale, .2) : pale, b.x * s - 1, b.y - 1, b.x * s + 1, b.y + 1, .4);
        }
        pk::glowDot(cr, 4.8 * s, -21.9, 1.5, kTeal, .7);
    }
    pk::gem(cr, 0, -13.6, 1, kTeal);
}

namespace {

// One mandible of the salt beetle; the left one ends `d` lower, so the two
// cross instead of meeting.
void mandible(cairo_t* cr, double s, double d) {
    // The tip lies at x = -s, one unit across the midline, and d shifts only the points near it
    // while the root stays on the head. The two calls put the tips at (-1, -24.8) and (1, -24).
    curves(cr, {3.6 * s, -15.8, 6 * s, -19, 5 * s, d - 24, -s, d - 24.8, 2 * s, d - 22.6, 2.4 * s, -19.4,
                s, -16.4});
    pk::chitin(cr, mix(kPearl, kSand, .4), -s, -25, 6 * s, -15.8, .6);
    cubic(cr, {4.4 * s, -17.4}, {5 * s, -20.4}, {3.8 * s, d - 23.2}, {.6 * s, d - 24.2});
    stroke(cr, 0xFFFFFF, .5, .35);
    for (int j = 0; j < 3; ++j) {
        // The teeth sit on the inner edge and point to the midline: for j = 0 the base is at x 2.3
        // and the point at 1. They ignore d, as the shift only affects the tip.
        const double a = 1.9 + .1 * j, b = -18 - 1.6 * j;
        triangle(cr, {(a + .4) * s, b - .5}, {(a - .9) * s, b + .1}, {(a + .4) * s, b + .6});
        fill(cr, dark(kSand, .3), 1);
    }
    pk::glowDot(cr, -.6 * s, d - 24.6, 1, kCoral, .6);
}

// The salt beetle's body outline.
void saltBody(cairo_t* cr) {
    curves(cr, {-6.6, -5.2, -8.4, 1, -8, 10, -2.2, 15.4, -1, 16.4, 1, 16.4, 2.2, 15.4, 8, 10, 8.4, 1, 6.6, -5.2});
}

}  // namespace

// A salt beetle: long thin legs, a speckled sea-green body with sand marks,
// large gold eyes, crossed pale sickle mandibles. No wings.
void paintSalzkaefer(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x1F8A6A;
    cairo_new_path(cr);
    const unsigned legs = mix(kBody, kSand, .35);
    for (double s : kSides) limb(cr, s, {4, -10, 11.4, -14.6, 15.4, -22.4}, .95, .5, legs);
    for (double s : kSides) limb(cr, s, {5.6, -4, 15, -6.6, 22.6, -1.6}, .95, .5, legs);
    for (double s : kSides) limb(cr, s, {5.4, 1.6, 15, 9, 21.8, 21.4}, 1, .5, legs);
    for (double s : kSides)
        for (int i = 0; i < 4; ++i) {
            // t is the fraction of the way along each limb's outer part: the front row runs from
            // (11.4, -14.6) at 0 to (15.4, -22.4) at 1, so t = .2 gives (12.2, -16.16). The
            // factors repeat the limb points above and must change with them.
            const double t = .2 + .2 * i;
            pk::line(cr, (11.4 + 4 * t) * s, -14.6 - 7.8 * t, (12.4 + 4 * t) * s, -14.2 - 7.8 * t, .25, kPearl, .85);
            pk::line(cr, (15 + 7.6 * t) * s, 5 * t - 6.6, (15.3 + 7.6 * t) * s, 5 * t - 7.6, .25, kPearl, .85);
            pk::line(cr, (15 + 6.8 * t) * s, 9 + 12.4 * t, (16 + 6.8 * t) * s, 8.7 + 12.4 * t, .25, kPearl, .85);
        }
    saltBody(cr);
    pk::chitin(cr, kBody, -8, -5, 8, 16, .9);
    cairo_save(cr);
    saltBody(cr);
    cairo_clip(cr);
    for (std::uint32_t j = 0; j < 40; ++j) {
        // Scatters the specks over x -7.5 to 7.5 and y -4 to 15, a box wider than the tapering
        // body; the clip drops those that miss it.
        disc(cr, (unitHash(j, 31) - .5) * 15, unitHash(j, 32) * 19 - 4, .22);
        fill(cr, light(kBody, .5), .5);
    }
    for (double s : kSides) {
        // Only the centres are mirrored; both sides sweep the same angles.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 6.6 * s, -3.2, 2.2, .35 * kPi, 1.15 * kPi);
        stroke(cr, kSand, 1, 1);
        cairo_move_to(cr, 8 * s, 3);
        cairo_curve_to(cr, 5.6 * s, 3.4, 4.4 * s, 5.2, 5.4 * s, 6.4);
        cairo_curve_to(cr, 3.6 * s, 7.2, 2.6 * s, 6.4, 2.2 * s, 7.6);
        stroke(cr, kSand, 1, 1);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 4.2 * s, 12.2, 1.6, .1 * kPi, kPi);
        stroke(cr, kSand, 1, .9);
        // Repeats the side curve of saltBody(), so the two must change together. Under the clip
        // only the inner half of the .8 line shows, as a .4 wide border.
        cubic(cr, {6.6 * s, -5.2}, {8.4 * s, 1}, {8 * s, 10}, {2.2 * s, 15.4});
        stroke(cr, mix(kCoral, kGold, .5), .75, .8);
    }
    cairo_restore(cr);
    pk::line(cr, 0, -5, 0, 15.6, .5, dark(kBody, .6), .9);
    ellipse(cr, 0, -8, 4, 3.2);
    pk::chitin(cr, mix(kBody, kCoral, .25), -4, -11.2, 4, -4.8, .7);
    pk::line(cr, 0, -10.6, 0, -5.4, .35, kGold, .7);
    // Comes before the head, which then covers the hairs that reach forward over it.
    fuzz(cr, 0, -8, 4, 3.2, 14, kPearl, .45, 41);
    ellipse(cr, 0, -13.6, 4.6, 3);
    pk::chitin(cr, kBody, -4.6, -16.6, 4.6, -10.6, .7);
    pk::eye(cr, 4.8, -14, 2.6, kGold);
    pk::eye(cr, -4.8, -14, 2.6, kGold);
    // The right mandible is painted first, so the left one lies on top where they cross. Both
    // follow the head, since their roots rest on its front edge.
    mandible(cr, 1, 0);
    mandible(cr, -1, .8);
    for (double s : kSides) {
        // beadedAntenna() takes a reference to exactly four points. With 10 beads it places them
        // at 1/11 to 10/11 of the curve, so both ends stay bare.
        const Pt b[4] = {{3.4 * s, -15.8}, {6.4 * s, -18.4}, {8.8 * s, -21.6}, {10.8 * s, -25.4}};
        beadedAntenna(cr, b, 10, legs);
    }
}

}  // namespace gfx::coastbugs
