// The Cloud Sea's island kit: the seeded blob every island is cut from,
// earth rims, grassy tops and hanging rock, the props, and the three whole
// islands (grass with pond and waterfall, farm, rock needle with its pier).
// Each painter is a pure function of its centre, size and seed, so an
// island painted by two neighbouring tiles matches at their seam.
#include <cmath>

#include "art/ground/w8_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w8 {

namespace {

// Paints islands from above, lit from the upper left, with y growing down the page, so shadows and
// hanging rock fall down and right. The whole-island painters work back to front: hanging rock,
// then the rim and top, then paths and props. Outline and prop placement share one set of seeded
// phases, so a prop put at a fraction of blobRadius follows the lobes of the edge it stands near.
// State passes between helpers through the cairo context: fills and strokes consume the path
// unless told to keep it, and line caps and widths linger until something resets them or a restore
// undoes them.
const u32 kField[6] = {0x6a8a44, 0x8a8a4a, 0x9a8c58, 0x5a7a3e, 0x7a6a44, 0x78904c};
const u32 kBloom[3] = {0xc8a0b0, 0xc8b878, 0xa8a0c8};

// Item k of the family with salt S on an island of seed s.
u32 itemKey(u32 s, int k, u32 salt) { return scramble(s ^ (word(k) * kA) ^ salt); }

// Adds a circle to the current path without clearing it, so callers start a new path first. The
// new sub-path stops cairo from joining the previous point to the arc's start, which lets pier put
// two posts into one fill.
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}
// Fills the current path with a pattern, which is released after.
void fillWith(cairo_t* cr, cairo_pattern_t* p, bool keep = false) {
    cairo_set_source(cr, p);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // The context took its own reference when the source was set, so this gives up the caller's
    // one. Callers must not touch the pattern afterwards.
    cairo_pattern_destroy(p);
}
// Clears the path first, so nothing left over from an earlier keep is filled along with the
// rectangle.
void rect(cairo_t* cr, double x, double y, double w, double h, u32 c, double a) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    fill(cr, c, a);
}

// Offsets of the three sine waves that shape an outline. They are worked out once per path, while
// blobRadius derives them again on each call.
struct Phases {
    double p1, p2, p3;
};
Phases phasesOf(u32 seed) { return {6.28 * hash01(seed), 6.28 * hash01(seed >> 5), 6.28 * hash01(seed >> 9)}; }
// Relative bulge of the outline at angle a. The amplitudes add up to 0.27, so at full strength the
// radius stays between 0.73 and 1.27 of r. The whole-number frequencies 2, 3 and 7 make it repeat
// after a full turn, so the outline closes and the negative angles of atan2 work as well.
double wobble(const Phases& p, double a) {
    return 0.14 * std::sin(2 * a + p.p1) + 0.08 * std::sin(3 * a + p.p2) + 0.05 * std::sin(7 * a + p.p3);
}

// The lit-from-the-upper-left radial of tops and crowns: from a small
// circle up and left of the centre out to 1.1 r.
cairo_pattern_t* topLight(double x, double y, double r, double dx, double dy) {
    // Past 1.1 r the last stop's colour simply carries on, which covers lobes that bulge beyond
    // that circle. The caller owns the returned pattern and normally hands it to fillWith for
    // release.
    return cairo_pattern_create_radial(x + dx * r, y + dy * r, 0.1 * r, x, y, 1.1 * r);
}

// Falls from the lip (px, py) of an island of radius r, down and right.
void waterfall(cairo_t* cr, double r, double px, double py) {
    // The fall runs two units down for each one right: with r = 80 it ends 45 right and 90 below
    // the lip. All sideways offsets below are multiples of (-2, 1), which is square to that
    // direction.
    const double dx = 0.5625 * r, dy = 1.125 * r, ex = px + dx, ey = py + dy;
    cairo_new_path(cr);
    cairo_move_to(cr, px - 2.25, py + 1.125);
    // The sheet is about 5 wide at the lip and 20 at the foot. The first control points are hardly
    // wider than the lip, so most of the flare comes in the lower part.
    cairo_curve_to(cr, px - 2.7 + 0.4 * dx, py + 1.35 + 0.4 * dy, ex - 8.1, ey + 4.05, ex - 9, ey + 4.5);
    cairo_line_to(cr, ex + 9, ey - 4.5);
    cairo_curve_to(cr, ex + 8.1, ey - 4.05, px + 2.7 + 0.4 * dx, py - 1.35 + 0.4 * dy, px + 2.25, py - 1.125);
    cairo_close_path(cr);
    cairo_pattern_t* sheet = cairo_pattern_create_linear(px, py, ex, ey);
    gfx::pk::stop(sheet, 0, 0x7ea2bc, 0.9);
    gfx::pk::stop(sheet, 0.5, 0x6a8aa6, 0.55);
    gfx::pk::stop(sheet, 1, 0x6a7a9a, 0);
    fillWith(cr, sheet);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.7);
    // Five streaks start side by side across the lip and end at 0.7 of the way down with their
    // offsets multiplied by 2.6, so they fan out with the sheet. Each fades to nothing at its end.
    for (int j = -2; j <= 2; ++j) {
        const double t = 1.6 * j, ox = -0.9 * t, oy = 0.45 * t;
        cairo_new_path(cr);
        cairo_move_to(cr, px + ox, py + oy);
        cairo_line_to(cr, px + 2.6 * ox + 0.7 * dx, py + 2.6 * oy + 0.7 * dy);
        cairo_pattern_t* g = cairo_pattern_create_linear(px, py, px + 0.7 * dx, py + 0.7 * dy);
        gfx::pk::stop(g, 0, 0xb4c6d2, 0.6);
        gfx::pk::stop(g, 1, 0xb4c6d2, 0);
        cairo_set_source(cr, g);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    }
    // Four puffs of mist from 0.55 of the way down to the foot. Radii grow 9, 12, 15, 18 while the
    // opacity drops from 0.3 to 0.15, and the puffs step from one side of the fall to the other.
    for (int k = 0; k < 4; ++k) {
        const double f = 0.55 + 0.15 * k;
        const double mx = px + f * dx - 3.6 * (k - 1.5), my = py + f * dy + 1.8 * (k - 1.5), mr = 9 + 3 * k;
        cairo_new_path(cr);
        disc(cr, mx, my, mr);
        cairo_pattern_t* g = cairo_pattern_create_radial(mx, my, 0, mx, my, mr);
        gfx::pk::stop(g, 0, 0x9aa8bc, 0.3 - 0.05 * k);
        gfx::pk::stop(g, 1, 0x9aa8bc, 0);
        fillWith(cr, g);
    }
}

void pond(cairo_t* cr, double qx, double qy, double r) {
    cairo_new_path(cr);
    // The squash applies while the path is built and is undone before painting. The ellipse, 0.24
    // r by 0.18 r, keeps its shape, but the bank is stroked at an even width and the gradient
    // stays in plain coordinates.
    cairo_save(cr);
    cairo_translate(cr, qx, qy);
    cairo_scale(cr, 1, 0.75);
    cairo_arc(cr, 0, 0, 0.24 * r, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(qx - 0.2 * r, qy - 0.2 * r, qx + 0.2 * r, qy + 0.2 * r);
    gfx::pk::stop(g, 0, 0x2c4a66, 1);
    gfx::pk::stop(g, 1, 0x5a86a4, 1);
    fillWith(cr, g, true);
    stroke(cr, 1.4, 0x8a7a5e, 0.9);
    cairo_new_path(cr);
    // With y down, 1.1 to 1.5 pi runs from the left round to the top, so the glint lies on the lit
    // side of the water.
    cairo_arc(cr, qx - 0.07 * r, qy - 0.06 * r, 0.1 * r, 1.1 * kPi, 1.5 * kPi);
    stroke(cr, 1, 0xa8c0d0, 0.5);
}

// Plants clumps of trees on the side away from bearing a, where the stream leaves, and clear of
// the pond centred on (qx, qy). Candidates that fail a test are dropped, not moved, so a grove can
// hold fewer trees than it drew.
void groves(cairo_t* cr, double x, double y, double r, u32 seed, double a, double qx, double qy) {
    const int G = groveCount(hash01(3 * seed));
    for (int i = 0; i < G; ++i) {
        const u32 g = scramble(seed ^ (word(i) * kA) ^ 0x87c9bf0du);
        // The groves share an arc from a + 0.45 pi to a + 1.55 pi, centred opposite the waterfall.
        // Each is jittered inside its own slot of 1.1 pi / G, so they spread out without changing
        // order.
        const double psi = a + kPi * (0.45 + 1.1 * (i + hash01(g)) / G);
        const double gd = (0.35 + 0.3 * hash01(5 * g)) * blobRadius(r, seed, psi);
        const double gx = x + gd * std::cos(psi), gy = y + gd * std::sin(psi);
        const int n = groveCandidates(hash01(11 * g));
        for (int k = 0; k < n; ++k) {
            const u32 h = scramble(seed ^ (0x1c350e7u + word(i) * kB) ^ (word(k) * kA));
            // The square root spreads trees evenly over the disc instead of crowding its middle: a
            // hash of 0.25 lands at half the grove's radius, 0.12 r, inside which a quarter of the
            // area lies.
            const double d = 0.24 * r * std::sqrt(hash01(3 * h)), t = 2 * kPi * hash01(h);
            const double cx = gx + d * std::cos(t), cy = gy + d * std::sin(t);
            const double phi = std::atan2(cy - y, cx - x);
            // The limit is taken at the tree's own bearing from the island's centre, since the
            // outline differs from that at the grove's bearing. 0.82 keeps trunks inside the grass
            // island's top, which is scaled to 0.92.
            if (std::hypot(cx - x, cy - y) > 0.82 * blobRadius(r, seed, phi)) continue;
            // The pond reaches at most 0.24 r from its centre, so this leaves a strip of at least
            // 0.08 r around the water.
            if (std::hypot(cx - qx, cy - qy) < 0.32 * r) continue;
            if (hash01(13 * h) < 0.35)
                pine(cr, cx, cy, 7 + 4 * hash01(17 * h));
            else
                tree(cr, cx, cy, 8 + 6 * hash01(17 * h), h);
        }
    }
}

// Paints a turned patchwork of fields clipped to the farm's top. The plots have a fixed size, so
// the clip and not r decides how many show.
void fields(cairo_t* cr, double x, double y, double r, u32 seed) {
    cairo_save(cr);
    // Shifted like the top in islandTop but scaled to 0.88 against the farm's 0.94, which leaves a
    // band of plain grass round the fields. The clip lasts until the restore at the end.
    blobPath(cr, x - 0.02 * r, y - 0.04 * r, r, seed, 0.88, 1);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, kPi * hash01(seed >> 5));
    // Eleven columns of 26 by thirteen rows of 20 cover -130 to 156 and -120 to 140 about the
    // island's centre, before turning.
    for (int i = -5; i <= 5; ++i)
        for (int j = -6; j <= 6; ++j) {
            const u32 h = scramble(seed ^ (word(i) * kA) ^ (word(j) * kB));
            const u32 c = kField[h % 6];
            const double cx = 26.0 * i, cy = 20.0 * j;
            rect(cr, cx, cy, 26, 20, c, 1);
            cairo_new_path(cr);
            // One bit of the key picks the furrow direction: six lines across at 2.5 to 17.5 of
            // the height of 20, or eight lines down at 2.5 to 23.5 of the width of 26.
            if (h & 0x10) {
                for (int k = 0; k < 6; ++k) {
                    cairo_move_to(cr, cx, cy + 2.5 + 3 * k);
                    cairo_line_to(cr, cx + 26, cy + 2.5 + 3 * k);
                }
            } else {
                for (int k = 0; k < 8; ++k) {
                    cairo_move_to(cr, cx + 2.5 + 3 * k, cy);
                    cairo_line_to(cr, cx + 2.5 + 3 * k, cy + 20);
                }
            }
            stroke(cr, 0.6, gfx::pk::dark(c, 0.3), 0.35);
        }
    // Hedges wait until all plots are down, or the next plot would cover half of each line. They
    // go into a single stroke, so the half-transparent colour does not darken where lines cross.
    // There is one more line than plots each way, to close the far edge.
    cairo_new_path(cr);
    for (int k = -5; k <= 6; ++k) {
        cairo_move_to(cr, 26.0 * k, -120);
        cairo_line_to(cr, 26.0 * k, 140);
    }
    for (int k = -6; k <= 7; ++k) {
        cairo_move_to(cr, -130, 20.0 * k);
        cairo_line_to(cr, 156, 20.0 * k);
    }
    stroke(cr, 1.6, 0x34482a, 0.75);
    cairo_restore(cr);
}

// Drawn about its centre with the ridge along the local x axis, so angle is the direction of the
// ridge. The shadow goes first, then the two roof halves, which meet at y = 0, then the ridge and
// outline over the join.
void house(cairo_t* cr, double hx, double hy, double angle) {
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle);
    rect(cr, -3, -0.5, 12, 9, 0x101008, 0.4);
    rect(cr, -6, -4.5, 12, 4.5, 0xa86a50, 1);
    rect(cr, -6, 0, 12, 4.5, 0x74443a, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, -6, 0);
    cairo_line_to(cr, 6, 0);
    stroke(cr, 0.7, 0xc89070, 0.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, -6, -4.5, 12, 9);
    stroke(cr, 0.7, 0x2a1810, 0.9);
    cairo_restore(cr);
}

void windmill(cairo_t* cr, double cx, double cy, double sigma) {
    // The farm's road leaves round caps on the context; the sail shadows need square ends. This
    // setting also stays in force after the call.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The sail shadows are thrown by (6, 9) and the tower's by (4, 5), which makes the sails seem
    // to stand higher than the tower. They are drawn first so that tower and sails cover them.
    for (int q = 0; q < 4; ++q) {
        const double d = sigma + q * kPi / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 6, cy + 9);
        cairo_line_to(cr, cx + 6 + 22 * std::cos(d), cy + 9 + 22 * std::sin(d));
        stroke(cr, 4.5, 0x101008, 0.3);
    }
    cairo_new_path(cr);
    disc(cr, cx + 4, cy + 5, 7.5);
    fill(cr, 0x101008, 0.35);
    cairo_new_path(cr);
    disc(cr, cx, cy, 7.5);
    fill(cr, 0x8a7e6e, 1, true);
    stroke(cr, 0.8, 0x2a221c, 1);
    cairo_new_path(cr);
    disc(cr, cx, cy, 6);
    cairo_pattern_t* roof = cairo_pattern_create_radial(cx - 2, cy - 2, 0.5, cx, cy, 6.5);
    gfx::pk::stop(roof, 0, 0xa07a54, 1);
    gfx::pk::stop(roof, 1, 0x5a3c28, 1);
    fillWith(cr, roof);
    cairo_new_path(cr);
    for (int k = 0; k < 8; ++k) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 6 * std::cos(k * kPi / 4), cy + 6 * std::sin(k * kPi / 4));
    }
    stroke(cr, 0.5, 0x3a2618, 0.6);
    // Each sail is drawn in a frame turned by a further quarter. Its cloth lies on one side of the
    // spar, y from 0 to 4.5, so the four together look like a pinwheel.
    for (int q = 0; q < 4; ++q) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, sigma + q * kPi / 2);
        cairo_new_path(cr);
        cairo_rectangle(cr, 4, 0, 18, 4.5);
        fill(cr, 0xb0a28a, 0.85, true);
        stroke(cr, 0.6, 0x3a2e22, 1);
        cairo_new_path(cr);
        // Slats stand at 7, 10, 13, 16 and 19; steps of 3 are exact in a double, so the one at 19
        // is not lost to rounding.
        for (double u = 7; u <= 19; u += 3) {
            cairo_move_to(cr, u, 0);
            cairo_line_to(cr, u, 4.5);
        }
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 23, 0);
        stroke(cr, 0.7, 0x4a3a2a, 0.8);
        cairo_restore(cr);
    }
    // The hub goes last, to hide the point where the four spars meet.
    cairo_new_path(cr);
    disc(cr, cx, cy, 1.6);
    fill(cr, 0x2a1e14, 1);
}

// Lays the deck along bearing b, in a frame whose x axis points outward. It begins on the rock at
// 0.2 r and ends at r + 30; needleExtras uses the same 30 for the lamps and the airship, so the
// two must change together.
void pier(cairo_t* cr, double x, double y, double r, double b) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, b);
    const double s0 = 0.2 * r, L = r + 30;
    rect(cr, s0 + 3, -2, L - s0, 14, 0x08060e, 0.35);
    cairo_new_path(cr);
    cairo_rectangle(cr, s0, -7, L - s0, 14);
    fill(cr, 0x8a6a48, 1, true);
    stroke(cr, 0.9, 0x2e2018, 0.9);
    cairo_new_path(cr);
    // Plank joints stop short of the end, where the outline already draws a line. With r = 40 the
    // deck runs from 8 to 70 and the joints from 12 to 68.
    for (double u = s0 + 4; u < L; u += 4) {
        cairo_move_to(cr, u, -7);
        cairo_line_to(cr, u, 7);
    }
    stroke(cr, 0.6, 0x4a3424, 0.7);
    for (double u = s0 + 6; u < L; u += 10) {
        cairo_new_path(cr);
        disc(cr, u, -6.5, 1.1);
        disc(cr, u, 6.5, 1.1);
        fill(cr, 0x3a2a1c, 1);
    }
    cairo_restore(cr);
}

// Stands 0.25 r behind the centre, on the far side from the pier. The extra quarter turn sets the
// join of the two roof halves in line with the deck.
void hut(cairo_t* cr, double x, double y, double r, double b) {
    cairo_save(cr);
    cairo_translate(cr, x - 0.25 * r * std::cos(b), y - 0.25 * r * std::sin(b));
    cairo_rotate(cr, b + kPi / 2);
    rect(cr, -4, -2, 14, 12, 0x08060e, 0.4);
    rect(cr, -7, -6, 7, 12, 0x9a5a44, 1);
    rect(cr, 0, -6, 7, 12, 0x6a3a30, 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, -7, -6, 14, 12);
    stroke(cr, 0.8, 0x2a1814, 0.9);
    cairo_restore(cr);
}

}  // namespace

// The path is consumed unless keep is set. Most shapes here are filled with keep and then
// outlined, which saves building the path twice.
void fill(cairo_t* cr, u32 c, double a, bool keep) {
    gfx::pk::src(cr, c, a);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

// Leaves the new line width on the context and uses whatever line cap is current, so a caller that
// needs a certain cap has to set it beforehand.
void stroke(cairo_t* cr, double width, u32 c, double a, bool keep) {
    gfx::pk::src(cr, c, a);
    cairo_set_line_width(cr, width);
    keep ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

// The edge that blobPath draws with scale 1 and amp 1. Props multiply it by a fraction below the
// top's own scale to stay on the grass.
double blobRadius(double r, u32 seed, double angle) { return r * (1 + wobble(phasesOf(seed), angle)); }

// Replaces the current path with the closed outline and leaves painting to the caller. scale sizes
// the whole shape while amp stretches just the bumps: with r = 100, scale 0.9, amp 1.3 and a
// wobble of 0.1, the radius is 90 * 1.13 = 101.7.
void blobPath(cairo_t* cr, double x, double y, double r, u32 seed, double scale, double amp) {
    const Phases p = phasesOf(seed);
    cairo_new_path(cr);
    // 44 corners give the fastest wave, seven lobes a turn, about six points per lobe. Fewer would
    // start to cut its bumps off.
    for (int i = 0; i < 44; ++i) {
        const double a = 2 * kPi * i / 44;
        const double R = r * scale * (1 + amp * wobble(p, a));
        if (i == 0)
            cairo_move_to(cr, x + R * std::cos(a), y + R * std::sin(a));
        else
            cairo_line_to(cr, x + R * std::cos(a), y + R * std::sin(a));
    }
    cairo_close_path(cr);
}

// The earth is painted at full size, then the top over it, smaller and shifted up and left, so the
// bare rim shows widest at the lower right. Both use the same seed; with another one the turf
// would not run parallel to the rim.
void islandTop(cairo_t* cr, double x, double y, double r, u32 seed, u32 colour, double topScale) {
    blobPath(cr, x, y, r, seed, 1, 1);
    fill(cr, 0x7a6450, 1, true);
    stroke(cr, 1, 0x2a1e18, 0.8);
    blobPath(cr, x - 0.02 * r, y - 0.04 * r, r, seed, topScale, 1);
    cairo_pattern_t* g = topLight(x, y, r, -0.4, -0.45);
    gfx::pk::stop(g, 0, gfx::pk::light(colour, 0.28), 1);
    gfx::pk::stop(g, 0.55, colour, 1);
    gfx::pk::stop(g, 1, gfx::pk::dark(colour, 0.35), 1);
    fillWith(cr, g, true);
    stroke(cr, 0.9, gfx::pk::dark(colour, 0.6), 0.8);
}

void underbelly(cairo_t* cr, double x, double y, double r, u32 seed, int steps, u32 colour, double depth, double taper) {
    const u32 rock = gfx::pk::dark(colour, 0.15);
    for (int n = steps; n >= 1; --n) {
        const double E = static_cast<double>(n) / steps;
        // Each layer gets a seed of its own, so the edges look like broken ledges and not like
        // copies of the top.
        blobPath(cr, x + 0.42 * r * E * depth, y + 0.62 * r * E * depth, r, 3 * seed + word(n), 1 - taper * E, 1.3);
        // The mix weight grows with distance, from 0.25 to 0.75 over six steps, so the rock sinks
        // into shadow towards its tip.
        fill(cr, gfx::pk::mix(rock, 0x1a1424, 0.15 + 0.6 * E), 1, true);
        stroke(cr, 0.8, 0x120e18, 0.35);
    }
}

// Strews soft patches and small tufts over a top already painted in the same colour. Both are
// placed in squares about the centre whose corners can lie off the island, so the clip is what
// holds them in.
void grassTexture(cairo_t* cr, double x, double y, double r, u32 seed, u32 colour) {
    cairo_save(cr);
    blobPath(cr, x - 0.02 * r, y - 0.04 * r, r, seed, 0.9, 1);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {
        const u32 h = itemKey(seed, i, 0x6fb00675u);
        const double cx = x + (hash01(h) - 0.5) * 1.6 * r, cy = y + (hash01(h >> 6) - 0.5) * 1.6 * r;
        const double pr = (0.12 + 0.12 * hash01(h >> 12)) * r;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.7);
        cairo_arc(cr, 0, 0, pr, 0, 2 * kPi);
        // Dropping the squash here leaves the flattened patch in the path and restores even units
        // for what follows.
        cairo_restore(cr);
        fill(cr, i % 2 == 0 ? gfx::pk::light(colour, 0.15) : gfx::pk::dark(colour, 0.3), 0.3);
    }
    const int n = tuftCount(r);
    // Set once for all tufts, as the loop strokes directly and does not go through stroke. The
    // final restore puts the old values back.
    cairo_set_line_width(cr, 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < n; ++k) {
        const u32 h = itemKey(seed, k, 0xc909a539u);
        const double tx = x + (hash01(h) - 0.5) * 1.8 * r, ty = y + (hash01(h >> 6) - 0.5) * 1.8 * r;
        cairo_new_path(cr);
        cairo_move_to(cr, tx - 1.4, ty + 1.2);
        cairo_line_to(cr, tx, ty - 1.4);
        cairo_line_to(cr, tx + 1.4, ty + 1.2);
        gfx::pk::src(cr, (h & 1) ? gfx::pk::light(colour, 0.3) : gfx::pk::dark(colour, 0.45), 0.55);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A six-cornered stone reaching s to either side of its centre, with a round shadow underneath.
// The gradient runs corner to corner, so the upper left is lightest.
void boulder(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    disc(cr, x + 0.4 * s, y + 0.5 * s, s);
    fill(cr, 0x1a1a1c, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y + 0.2 * s);
    cairo_line_to(cr, x - 0.5 * s, y - 0.8 * s);
    cairo_line_to(cr, x + 0.5 * s, y - 0.9 * s);
    cairo_line_to(cr, x + s, y);
    cairo_line_to(cr, x + 0.4 * s, y + 0.85 * s);
    cairo_line_to(cr, x - 0.6 * s, y + 0.8 * s);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - s, y - s, x + s, y + s);
    gfx::pk::stop(g, 0, 0xa49c90, 1);
    gfx::pk::stop(g, 0.5, 0x7a726a, 1);
    gfx::pk::stop(g, 1, 0x4a4440, 1);
    fillWith(cr, g, true);
    stroke(cr, 0.6, 0x2a2624, 0.7);
}

void tree(cairo_t* cr, double x, double y, double s, u32 seed) {
    cairo_new_path(cr);
    disc(cr, x + 0.55 * s, y + 0.7 * s, 0.95 * s);
    fill(cr, 0x1a2414, 0.4);
    // Two draws from one seed: with evenly spread hashes half the trees take the first colour, 35
    // percent the second and 15 percent the third.
    const u32 c = hash01(seed) < 0.5 ? 0x3e6a40u : hash01(7 * seed) < 0.7 ? 0x4a6e34u : 0x7a6a3au;
    const double k = 0.7 * s, turn = hash01(seed >> 4);
    // Three discs of radius 0.7 s sit a third of a turn apart, 0.32 s from the centre, so the
    // crown reaches 1.02 s. Each is shaded and outlined before the next, which keeps the lobes
    // readable where they overlap.
    for (int i = 0; i < 3; ++i) {
        const double a = (i / 3.0 + turn) * 2 * kPi;
        const double cx = x + 0.32 * s * std::cos(a), cy = y + 0.32 * s * std::sin(a);
        cairo_new_path(cr);
        disc(cr, cx, cy, k);
        cairo_pattern_t* g = topLight(cx, cy, k, -0.35, -0.4);
        gfx::pk::stop(g, 0, gfx::pk::light(c, 0.35), 1);
        gfx::pk::stop(g, 0.55, c, 1);
        gfx::pk::stop(g, 1, gfx::pk::dark(c, 0.5), 1);
        fillWith(cr, g, true);
        stroke(cr, 0.6, 0x1e2c18, 0.5);
    }
}

void pine(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    disc(cr, x + 0.6 * s, y + 0.75 * s, 0.8 * s);
    fill(cr, 0x141c12, 0.4);
    cairo_new_path(cr);
    for (int i = 0; i < 18; ++i) {
        // Corners come every 20 degrees and alternate between s and 0.55 s, which gives a star of
        // nine points.
        const double a = i * kPi / 9, R = i % 2 == 0 ? s : 0.55 * s;
        if (i == 0)
            cairo_move_to(cr, x + R * std::cos(a), y + R * std::sin(a));
        else
            cairo_line_to(cr, x + R * std::cos(a), y + R * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - s, y - s, x + s, y + s);
    gfx::pk::stop(g, 0, 0x5e8a50, 1);
    gfx::pk::stop(g, 1, 0x223a26, 1);
    fillWith(cr, g);
    cairo_new_path(cr);
    gfx::pk::glowDot(cr, x - 0.15 * s, y - 0.15 * s, 0.25 * s, 0x6a9658, 0.8);
}

void grassIsland(cairo_t* cr, double x, double y, double r, u32 seed) {
    // Between 0.12 and 0.42 pi, which with y down points to the lower right, the way the waterfall
    // itself runs.
    const double a = kPi * (0.12 + 0.3 * hash01(seed >> 20));
    const double lip = 0.98 * blobRadius(r, seed, a);
    const double px = x + lip * std::cos(a), py = y + lip * std::sin(a);
    // Painted first, so the rock and the top cover the parts of the fall that they overlap.
    waterfall(cr, r, px, py);
    underbelly(cr, x, y, r, seed, 6, 0x6a5444, 1, 0.62);
    islandTop(cr, x, y, r, seed, 0x5c7c46, 0.92);
    grassTexture(cr, x, y, r, seed, 0x5c7c46);
    const double qx = x - 0.15 * r, qy = y - 0.1 * r;
    pond(cr, qx, qy, r);

    // One bend serves as both control points: the middle of the line from pond to lip, pushed up
    // and right. The stream starts inside the pond's ellipse, so no gap shows at the bank.
    const double mx = (qx + px) / 2 + 0.12 * r, my = (qy + py) / 2 - 0.08 * r;
    cairo_new_path(cr);
    cairo_move_to(cr, qx + 0.15 * r, qy + 0.08 * r);
    cairo_curve_to(cr, mx, my, mx, my, px, py);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The same curve is stroked three times, from wide to narrow: a bank showing 0.9 on either
    // side, the water, then a thin glint. The last stroke drops the path.
    stroke(cr, 5, 0x6a5a46, 0.9, true);
    stroke(cr, 3.2, 0x4e7894, 1, true);
    stroke(cr, 0.8, 0x9ab4c4, 0.5);

    for (int k = 0; k < 3; ++k) {
        const u32 h = itemKey(seed, k, 0xd5168185u);
        const double phi = 2 * kPi * hash01(h), d = 0.78 * blobRadius(r, seed, phi);
        boulder(cr, x + d * std::cos(phi), y + d * std::sin(phi), 3 + 3 * hash01(h >> 8));
    }
    // Takes the waterfall's bearing and the pond's centre, so these must be the values used above
    // or trees would stand in the water.
    groves(cr, x, y, r, seed, a, qx, qy);
    for (int k = 0; k < 26; ++k) {
        const u32 h = itemKey(seed, k, 0x5b1cefabu);
        const double phi = 2 * kPi * hash01(h), d = 0.8 * blobRadius(r, seed, phi) * std::sqrt(hash01(3 * h));
        cairo_new_path(cr);
        disc(cr, x + d * std::cos(phi), y + d * std::sin(phi), 0.9);
        fill(cr, kBloom[k % 3], 0.75);
    }
}

void farmIsland(cairo_t* cr, double x, double y, double r, u32 seed) {
    underbelly(cr, x, y, r, seed, 6, 0x6a5848, 1, 0.62);
    islandTop(cr, x, y, r, seed, 0x5e8240, 0.94);
    fields(cr, x, y, r, seed);

    // The road runs between opposite points at 0.8 r. Its control points mirror each other about
    // the centre, so it bends like an S and passes exactly through the middle. Houses reuse this
    // bearing.
    const double a = kPi * hash01(seed >> 9);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 0.8 * r * std::cos(a), y - 0.8 * r * std::sin(a));
    cairo_curve_to(cr, x + 0.2 * r, y - 0.3 * r, x - 0.2 * r, y + 0.3 * r, x + 0.8 * r * std::cos(a),
                   y + 0.8 * r * std::sin(a));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 4.2, 0x5a4a34, 0.8, true);
    stroke(cr, 2.6, 0xa89070, 1);

    for (int k = 0; k < 9; ++k) {
        const u32 h = itemKey(seed, k, 0x93d69b59u);
        const double phi = 2 * kPi * hash01(h), d = 0.8 * blobRadius(r, seed, phi);
        tree(cr, x + d * std::cos(phi), y + d * std::sin(phi), 5 + 3 * hash01(h >> 9), h);
    }
    // Houses stand between 0.15 and 0.55 r from the centre, and one bit of the key turns the ridge
    // along the road's bearing or square to it.
    for (int k = 0, n = houseCount(hash01(seed >> 13)); k < n; ++k) {
        const u32 h = itemKey(seed, k, 0xc0836abbu);
        const double dir = 2 * kPi * hash01(h), d = r * (0.15 + 0.4 * hash01(h >> 8));
        house(cr, x + d * std::cos(dir), y + d * std::sin(dir), a + (h & 1) * kPi / 2);
    }
    for (int m = 0, n = windmillCount(hash01(seed >> 17)); m < n; ++m) {
        const u32 h = itemKey(seed, m, 0x19dd097fu);
        // The first mill falls between 0 and 108 degrees and the second between 180 and 288, so
        // the two are at least 72 degrees apart. A third would land in the first one's sector
        // again.
        const double dir = 2 * kPi * (0.3 * hash01(h) + 0.5 * m), d = r * (0.3 + 0.25 * hash01(h >> 8));
        windmill(cr, x + d * std::cos(dir), y + d * std::sin(dir), kPi * hash01(h >> 12));
    }
}

void needle(cairo_t* cr, double x, double y, double r, u32 seed) {
    // Twelve layers at depth 2.4 carry the tip about 1.0 r right and 1.5 r down, and a taper of
    // 0.5 still leaves it half as wide as the top.
    underbelly(cr, x, y, r, seed, 12, 0x6e6058, 2.4, 0.5);

    // The bumps are raised by 1.4 for a craggier edge, so this outline differs from blobRadius:
    // its radius may range from 0.62 to 1.38 r.
    blobPath(cr, x, y, r, seed, 1, 1.4);
    cairo_pattern_t* g = topLight(x, y, r, -0.4, -0.45);
    gfx::pk::stop(g, 0, 0xa49484, 1);
    gfx::pk::stop(g, 0.6, 0x7a6a5e, 1);
    gfx::pk::stop(g, 1, 0x4a3e3a, 1);
    fillWith(cr, g, true);
    stroke(cr, 1, 0x241c1a, 0.8);

    // Cracks run outward from within 0.2 r to between 0.6 and 0.9 r. Their middle point is swung
    // 0.3 radians aside, which gives each one a kink.
    for (int k = 0; k < 5; ++k) {
        const u32 h = itemKey(seed, k, 0xb4768e6fu);
        const double a = 2 * kPi * hash01(h), d0 = 0.2 * r * hash01(h >> 5), d1 = r * (0.6 + 0.3 * hash01(h >> 9));
        cairo_new_path(cr);
        cairo_move_to(cr, x + d0 * std::cos(a), y + d0 * std::sin(a));
        cairo_line_to(cr, x + (d0 + d1) / 2 * std::cos(a + 0.3), y + (d0 + d1) / 2 * std::sin(a + 0.3));
        cairo_line_to(cr, x + d1 * std::cos(a), y + d1 * std::sin(a));
        stroke(cr, 0.7, 0x2e2420, 0.6);
    }
    for (int k = 0; k < 4; ++k) {
        const u32 h = itemKey(seed, k, 0xe1235dd1u);
        // With y down, 0.9 to 1.6 pi covers the left and top, so the moss keeps to the upper-left
        // part of the rock.
        const double a = kPi * (0.9 + 0.7 * hash01(h)), d = 0.6 * r * hash01(h >> 6);
        cairo_new_path(cr);
        disc(cr, x + d * std::cos(a), y + d * std::sin(a), r * (0.12 + 0.1 * hash01(h >> 12)));
        fill(cr, 0x5a7a44, 0.55);
    }
    // needleExtras asks pierAngle with the same seed to place lamps and airship, so the bearing
    // must not be altered here alone.
    const double b = pierAngle(seed);
    pier(cr, x, y, r, b);
    hut(cr, x, y, r, b);
}

}  // namespace gfx::w8
