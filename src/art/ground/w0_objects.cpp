// Coral Coast hulls and water-side things: boats, the broken wreck,
// barrels and crates, rocks in their foam, fish schools, and the wave
// crests over deep open water.
#include <algorithm>
#include <cmath>

#include "art/ground/w0_draw.h"

namespace gfx::w0 {

namespace {

// Paints of the boats, by seed.
constexpr std::uint32_t kBoatPaint[5] = {0x8a4b3a, 0x3f5f7a, 0x5d7a4a, 0xa08a5a, 0x7a5a7a};

// The hull at full size, filled and outlined, then its hold (the same
// outline scaled in) filled.
void hullAndHold(cairo_t* cr, double s, double w, std::uint32_t paint, std::uint32_t edge, double edgeAlpha,
                 double edgeWidth, double kx, double ky, std::uint32_t hold) {
    hullPath(cr, s, w);
    colour(cr, paint);
    cairo_fill_preserve(cr);
    stroke(cr, edge, edgeAlpha, edgeWidth);
    // The scale holds only while the outline is built. Cairo stores path points already
    // transformed and keeps the path outside the saved state, so the shrunken outline survives the
    // restore and is what the fill paints.
    cairo_save(cr);
    cairo_scale(cr, kx, ky);
    hullPath(cr, s, w);
    cairo_restore(cr);
    fill(cr, hold);
}

// The sail of a sailing boat, bellying toward d (+-1), moved by (dx, dy).
void sailPath(cairo_t* cr, double s, double d, double dx, double dy) {
    // The straight edge lies along x = dx and d multiplies every x offset, so flipping its sign
    // mirrors the sail without moving that edge.
    cairo_move_to(cr, dx, dy - 0.45 * s);
    cairo_curve_to(cr, dx + 0.55 * d * s, dy - 0.2 * s, dx + 0.6 * d * s, dy + 0.4 * s, dx + 0.12 * d * s, dy + 0.75 * s);
    cairo_line_to(cr, dx, dy + 0.7 * s);
    cairo_close_path(cr);
}

// The bow points to -y, so the wake spreads toward +y, its alpha falling from 0.4 at 0.85 s to 0
// at 2.8 s. It must be drawn before the hull, whose stern at 0.92 s then covers the place where
// the wake begins.
void boatWater(cairo_t* cr, double s, double w) {
    cairo_move_to(cr, -0.55 * w, 0.85 * s);
    cairo_curve_to(cr, -1.2 * w, 1.6 * s, -2 * w, 2.2 * s, -2.6 * w, 2.8 * s);
    cairo_line_to(cr, 2.6 * w, 2.8 * s);
    cairo_curve_to(cr, 2 * w, 2.2 * s, 1.2 * w, 1.6 * s, 0.55 * w, 0.85 * s);
    cairo_close_path(cr);
    cairo_pattern_t* wake = cairo_pattern_create_linear(0, 0.85 * s, 0, 2.8 * s);
    cairo_pattern_add_color_stop_rgba(wake, 0, 0.66, 0.78, 0.77, 0.4);
    cairo_pattern_add_color_stop_rgba(wake, 1, 0.66, 0.78, 0.77, 0);
    source(cr, wake);
    cairo_fill(cr);
    cairo_move_to(cr, -0.9 * w, -0.55 * s);
    cairo_curve_to(cr, -0.5 * w, -1.05 * s, 0.5 * w, -1.05 * s, 0.9 * w, -0.55 * s);
    stroke(cr, 0xa9c6c3, 0.45, 1.2);
}

// Bit 1 of the seed picks the side the sail bellies to. The same path serves twice, first shifted
// by (3, 3) as the shadow and then in place as the cloth.
void boatSail(cairo_t* cr, double s, std::uint32_t seed) {
    const double d = (seed & 2) ? 1 : -1;
    sailPath(cr, s, d, 3, 3);
    fill(cr, 0x0f2633, 0.3);
    sailPath(cr, s, d, 0, 0);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 0, 0.5 * d * s, 0);
    stop(cloth, 0, 0xb4aa90);
    stop(cloth, 1, 0x8a826c);
    source(cr, cloth);
    cairo_fill_preserve(cr);
    stroke(cr, 0x4a4234, 0.7, 0.5);
    // Three seams start on the straight edge at -0.16 s, 0.13 s and 0.42 s. The sine makes the
    // middle one reach 0.45 s sideways and the outer two about 0.32 s, following the belly. They
    // collect in one path and share the stroke below.
    for (int i = 1; i <= 3; ++i)
        segment(cr, 0, 0.29 * i * s - 0.45 * s, 0.45 * d * s * std::sin(i * kPi14 / 4), 0.3 * i * s - 0.4 * s);
    stroke(cr, 0x4a4234, 0.3, 0.5);
    disc(cr, 0, -0.45 * s, 1.1);
    fill(cr, 0x3a2c20);
}

// One half of the broken wreck: p 0 the bow, in place; p 1 the stern,
// moved, turned and tinted as lying deeper.
void wreckHalf(cairo_t* cr, const Obj& o, int p, Rng& weed) {
    // Each half draws the complete hull and lets a clip cut away the other part, so both halves
    // keep the same planks and outline up to the break.
    const double s = o.size, w = 0.3 * s;
    cairo_save(cr);
    if (p == 1) {
        cairo_translate(cr, 0.35 * w, 0.12 * s);
        cairo_rotate(cr, 0.16);
    }
    // Cairo's save does not cover the path, so anything left in it would become part of the clip
    // built here.
    cairo_new_path(cr);
    // Both halves are cut along the same jagged line.
    Rng brk{(o.seed + 5) | 1u};
    // E is the far edge of the clip area: beyond the bow at -1.2 s for p 0, beyond the stern at
    // 1.2 s for p 1.
    const double E = p == 0 ? -1.2 * s : 1.2 * s;
    cairo_move_to(cr, -2 * w, E);
    cairo_line_to(cr, 2 * w, E);
    // Nine points run from x = 2 w back to -2 w in steps of 0.5 w, each between 0.02 s and 0.14 s
    // in y. The stern's line is the same in its own moved and turned frame, so the gap between the
    // halves comes from that transform alone.
    for (int i = 0; i <= 8; ++i) {
        const double u = brk.u();
        cairo_line_to(cr, 2 * w - 0.5 * w * i, 0.02 * s + 0.12 * s * u);
    }
    cairo_close_path(cr);
    // This clip stays in force until the last restore, so the shadow, planks, weed and tint below
    // all stop at the break.
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, 3, 3);
    hullPath(cr, s, w);
    fill(cr, 0x0f2633, 0.4);
    cairo_restore(cr);
    hullAndHold(cr, s, w, 0x5a4632, 0x241c14, 0.9, 0.9, 0.8, 0.9, 0x2a2620);
    cairo_save(cr);
    // A second, narrower clip trims the cross planks, which are drawn at the full width from -w to
    // w, to the curve of the hull.
    hullPath(cr, 0.98 * s, 0.96 * w);
    cairo_clip(cr);
    for (double y = -0.8 * s; y < 0.85 * s; y += 6.5) segment(cr, -w, y, w, y);
    stroke(cr, 0x7a6044, 0.9, 1.5);
    cairo_restore(cr);
    segment(cr, 0, -0.9 * s, 0, 0.9 * s);
    stroke(cr, 0x6a5038, 1, 2.2);
    // J and K bound the strip of deck still in place: -0.7 s to -0.25 s on the bow, 0.35 s to 0.75
    // s on the stern.
    const double J = p == 0 ? -0.7 * s : 0.35 * s, K = p == 0 ? -0.25 * s : 0.75 * s;
    cairo_save(cr);
    cairo_rectangle(cr, -w, J, 2 * w, K - J);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_scale(cr, 0.82, 0.9);
    hullPath(cr, s, w);
    cairo_restore(cr);
    fill(cr, 0x6e5a40);
    for (double x = -w; x < w; x += 2.4) segment(cr, x, J, x, K);
    stroke(cr, 0x3e3020, 0.6, 0.5);
    cairo_restore(cr);
    for (int k = 0; k < 14; ++k) {
        // Four draws per tuft, each in its own statement because C++ leaves the order of
        // evaluating function arguments open. The bow uses 56 draws, so the stern's tufts begin
        // with the 57th; adding or moving a draw changes the look of both halves.
        const double sy = 1 + 1.2 * weed.u();
        const double sx = 1 + 1.6 * weed.u();
        const double ty = (2 * weed.u() - 1) * 0.85 * s;
        const double tx = (2 * weed.u() - 1) * 0.8 * w;
        ellipse(cr, tx, ty, sx, sy);
        fill(cr, 0x52703c, 0.5);
    }
    cairo_move_to(cr, -0.15 * w, -0.95 * s);
    cairo_curve_to(cr, -0.85 * w, -0.5 * s, -0.95 * w, 0.3 * s, -0.62 * w, 0.9 * s);
    stroke(cr, 0xd0c0a0, 0.2, 1);
    // The veil goes on last and slightly larger than the hull, so it also tints the outline,
    // planks and weed of the stern.
    if (p == 1) {
        hullPath(cr, 1.02 * s, 1.05 * w);
        fill(cr, 0x2c7a82, 0.42);
    }
    cairo_restore(cr);
}

// The fallen mast with its torn sail, lying toward G (+-1).
void wreckMast(cairo_t* cr, double s, double G, double w) {
    // The cap style is part of cairo's state, so the restore at the end of paintWreck undoes it.
    roundCaps(cr);
    const double m0x = 0, m0y = -0.35 * s, m1x = 1.15 * G * s, m1y = -0.55 * s;
    // The yard crosses 72% of the way along the mast. With s = 100 and G = 1 the mast runs from
    // (0, -35) to (115, -55) and the crossing is at (82.8, -49.4).
    const double px = m0x + 0.72 * (m1x - m0x), py = m0y + 0.72 * (m1y - m0y);
    segment(cr, 3, 3 - 0.35 * s, 3 + 1.15 * G * s, 3 - 0.55 * s);
    stroke(cr, 0x0f2633, 0.35, 3.2);
    segment(cr, px - 2, py - 18, px + 2, py + 18);
    stroke(cr, 0x5a4632, 1, 2);
    cairo_move_to(cr, px + 1, py - 16);
    cairo_curve_to(cr, px + 12 * G, py - 10, px + 16 * G, py + 4, px + 9 * G, py + 14);
    cairo_line_to(cr, px + 4 * G, py + 8);
    cairo_line_to(cr, px + 6 * G, py + 2);
    cairo_line_to(cr, px + 1, py + 6);
    cairo_close_path(cr);
    fill(cr, 0x9a9278, 0.55);
    segment(cr, m0x, m0y, m1x, m1y);
    stroke(cr, 0x6a5038, 1, 3);
    segment(cr, m0x, m0y - 0.9, m1x, m1y - 0.9);
    stroke(cr, 0xa08868, 0.5, 0.8);
    // Two slack ropes, from the mast tip and from the yard, end on opposite sides of the hull. The
    // second move starts a new subpath, so one stroke draws both without a line joining them.
    cairo_move_to(cr, m1x, m1y);
    cairo_curve_to(cr, m1x - 10 * G, -0.55 * s + 20, w * G, 0.1 * s, 0.8 * w * G, 0.2 * s);
    cairo_move_to(cr, px, py);
    cairo_curve_to(cr, px - 6 * G, py + 30, -0.5 * w * G, 0.3 * s, -0.8 * w * G, 0.4 * s);
    stroke(cr, 0x3a3024, 0.6, 0.5);
}

}  // namespace

// Adds a closed hull to the current path: pointed bow at (0, -L), flat stern at 0.92 L with
// half-width 0.62 W. The curves lean toward control points at W without reaching them, so the
// widest half-beam is about 0.83 W. It does not clear the path first, so leftovers would be
// painted along with the hull.
void hullPath(cairo_t* cr, double L, double W) {
    cairo_move_to(cr, 0, -L);
    cairo_curve_to(cr, 0.9 * W, -0.55 * L, W, 0.35 * L, 0.62 * W, 0.92 * L);
    cairo_line_to(cr, -0.62 * W, 0.92 * L);
    cairo_curve_to(cr, -W, 0.35 * L, -0.9 * W, -0.55 * L, 0, -L);
    cairo_close_path(cr);
}

// Variant 0 carries two loads on deck, 1 has a wake and a sail, 2 is bare with a fainter shadow,
// and 3 is a narrow dugout without thwarts or keel line. The drawing order is water, shadow, hull,
// fittings, then sail, each covering the one before.
void paintBoat(cairo_t* cr, const Obj& o) {
    const double s = o.size;
    const int v = o.variant;
    const bool dugout = v == 3;
    const double w = dugout ? 0.18 * s : 0.36 * s;
    // The seed is unsigned, so the remainder is a valid index 0..4.
    const std::uint32_t paint = dugout ? 0x6b5640 : kBoatPaint[o.seed % 5];
    cairo_save(cr);
    cairo_rotate(cr, o.angle);
    if (v == 1) boatWater(cr, s, w);
    cairo_save(cr);
    cairo_translate(cr, 2.2, 2.2);
    hullPath(cr, s, w);
    fill(cr, 0x0f2633, v == 2 ? 0.3 : 0.38);
    cairo_restore(cr);
    hullAndHold(cr, s, w, paint, 0x2a221a, 0.85, 0.7, 0.76, 0.86, dugout ? 0x4a3a2a : 0x7d6447);
    if (!dugout) {
        for (int i = -1; i <= 1; ++i) segment(cr, -0.62 * w, 0.38 * i * s, 0.62 * w, 0.38 * i * s);
        stroke(cr, 0x9a805c, 1, 1.3);
        segment(cr, 0, -0.8 * s, 0, 0.8 * s);
        stroke(cr, 0x5a4532, 0.6, 0.5);
    }
    cairo_move_to(cr, -0.15 * w, -0.85 * s);
    cairo_curve_to(cr, -0.75 * w, -0.45 * s, -0.85 * w, 0.2 * s, -0.6 * w, 0.7 * s);
    stroke(cr, 0xffffff, 0.18, 0.7);
    if (v == 0) {
        disc(cr, 0, 0.2 * s, 0.35 * w);
        fill(cr, 0x8a7a50);
        ellipse(cr, 0, -0.25 * s, 0.4 * w, 0.15 * s);
        fill(cr, 0x6a7a6a, 0.6);
    } else if (v == 1) {
        boatSail(cr, s, o.seed);
    }
    cairo_restore(cr);
}

// The bow, the stern and then the mast are painted in that order, so the mast lies across both
// halves. Bit 0 of the seed picks the side it fell to.
void paintWreck(cairo_t* cr, const Obj& o) {
    const double s = o.size, w = 0.3 * s;
    cairo_save(cr);
    cairo_rotate(cr, o.angle);
    ellipse(cr, 4, 4, 1.7 * w, 1.15 * s);
    fill(cr, 0x1e4048, 0.14);
    // The weed stream runs on from the bow into the stern.
    Rng weed = streamOf(o.seed);
    wreckHalf(cr, o, 0, weed);
    wreckHalf(cr, o, 1, weed);
    wreckMast(cr, s, (o.seed & 1) ? 1 : -1, w);
    cairo_restore(cr);
}

// The size is the radius of a barrel but half the side of a crate: a size of 4 gives an 8 by 8
// crate. The shadow offset is fixed and does not grow with the size.
void paintBarrel(cairo_t* cr, const Obj& o, bool crate) {
    const double s = o.size;
    cairo_save(cr);
    cairo_rotate(cr, o.angle);
    if (crate) {
        cairo_rectangle(cr, 1.3 - s, 1.3 - s, 2 * s, 2 * s);
        fill(cr, 0x10282e, 0.35);
        cairo_rectangle(cr, -s, -s, 2 * s, 2 * s);
        colour(cr, 0x79775b);
        cairo_fill_preserve(cr);
        stroke(cr, 0x3a2e20, 0.8, 0.5);
        segment(cr, -s, -s, s, s);
        segment(cr, -s, 0.33 * s, s, 0.33 * s);
        segment(cr, -s, -0.33 * s, s, -0.33 * s);
        stroke(cr, 0x4a3a28, 0.6, 0.5);
    } else {
        disc(cr, 1.2, 1.2, s);
        fill(cr, 0x10282e, 0.35);
        disc(cr, 0, 0, s);
        fill(cr, 0x71654b);
        disc(cr, 0, 0, 0.72 * s);
        stroke(cr, 0x3a3430, 0.8, 0.6);
        ellipse(cr, -0.3 * s, -0.3 * s, 0.35 * s, 0.3 * s);
        fill(cr, 0xffffff, 0.15);
    }
    cairo_restore(cr);
}

void paintRock(cairo_t* cr, const Obj& o) {
    const double s = o.size, a = o.angle;
    Rng rng = streamOf(o.seed);
    // A draw is below 1, so n is 6, 7 or 8, and the arrays below hold exactly the largest case.
    // Widening this range means enlarging them too.
    const int n = 6 + static_cast<int>(3 * rng.u());
    double px[8], py[8];
    // Corners sit at even angles with radii of 0.75 s to 1.1 s, flattened to 85% in y. Their order
    // round the centre is what lets neighbouring corners form the facets.
    for (int k = 0; k < n; ++k) {
        const double r = (0.75 + 0.35 * rng.u()) * s;
        px[k] = r * std::cos(a + k2Pi14 * k / n);
        py[k] = 0.85 * r * std::sin(a + k2Pi14 * k / n);
    }
    auto polygon = [&](double dx, double dy) {
        cairo_move_to(cr, px[0] + dx, py[0] + dy);
        for (int k = 1; k < n; ++k) cairo_line_to(cr, px[k] + dx, py[k] + dy);
        cairo_close_path(cr);
    };
    ellipse(cr, 0.5, 0.5, 1.6 * s, 1.45 * s);
    // A dash count of 0 turns dashing off, so the foam ring is solid whatever was set before.
    cairo_set_dash(cr, nullptr, 0, 0);
    stroke(cr, 0xa9c6c3, 0.22, 1.3);
    polygon(0.5 * s, 0.5 * s);
    fill(cr, 0x0f2633, 0.35);
    // Facets lit from the upper left, from an apex up-left of the middle.
    const double ax = -0.2 * s, ay = -0.25 * s;
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        const double mx = (px[k] + px[j]) / 2 - ax, my = (py[k] + py[j]) / 2 - ay;
        // S is about the cosine between the facet's direction from the apex and the upper left:
        // near 1 facing the light, near -1 facing away. An edge midpoint 10 units straight above
        // the apex gives 10 / 14.142, or 0.71, so its colour is 71% of the way to the light tone.
        // The tiny term keeps the divisor above zero.
        const double S = (-mx - my) / (1.4142 * std::hypot(mx, my) + 0.000001);
        const std::uint32_t c = S > 0 ? mixu(0x6c675e, 0x9a9384, S) : mixu(0x6c675e, 0x34312d, -S);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, px[k], py[k]);
        cairo_line_to(cr, px[j], py[j]);
        cairo_close_path(cr);
        colour(cr, c);
        cairo_fill_preserve(cr);
        stroke(cr, c, 1, 0.3);  // hides the seams between facets
    }
    polygon(0, 0);
    stroke(cr, 0x2c2a26, 0.8, 0.5);
}

// The fish lie along a spiral arc of 1.6 to 2.6 radians, from 0.35 s out toward s, in either
// sense. Turning by a quarter and then a half circle points the noses toward smaller t, so fish 0,
// the innermost, leads.
void paintFish(cairo_t* cr, const Obj& o) {
    const int n = o.variant;
    const double s = o.size, a = o.angle;
    Rng rng = streamOf(o.seed);
    double sweep = 1.6 + rng.u();
    if (rng.u() >= 0.5) sweep = -sweep;
    const double turn = sweep > 0 ? kHalfPi14 : -kHalfPi14;
    for (int pass = 0; pass < 2; ++pass) {
        // Both passes take the same draws: the bodies swim over their shadows.
        Rng fish{(o.seed + 9) | 1u};
        // The shift is not wrapped in a save, so it is still in force on return; a caller that
        // goes on drawing needs its own save around this painter.
        if (pass == 1) cairo_translate(cr, -6, -6);
        for (int i = 0; i < n; ++i) {
            // t stops short of 1: with 22 fish the last has t = 0.95 and rho = 0.97 s. With n = 0
            // the loop does not run, so nothing divides by zero.
            const double t = static_cast<double>(i) / n;
            const double phi = a + sweep * t;
            const double rho = (0.35 + 0.65 * t) * s;
            const double jx = 14 * fish.u() - 7;
            const double jy = 14 * fish.u() - 7;
            const double jr = 0.5 * fish.u() - 0.25;
            const double L = 3.4 + 1.2 * fish.u();
            cairo_save(cr);
            cairo_translate(cr, rho * std::cos(phi) + jx, rho * std::sin(phi) + jy);
            cairo_rotate(cr, phi + turn + jr + kPi14);
            cairo_move_to(cr, L, 0);
            cairo_curve_to(cr, 0.6 * L, -0.38 * L, -0.3 * L, -0.34 * L, -0.6 * L, 0);
            cairo_line_to(cr, -L, -0.35 * L);
            cairo_line_to(cr, -0.9 * L, 0);
            cairo_line_to(cr, -L, 0.35 * L);
            cairo_line_to(cr, -0.6 * L, 0);
            cairo_curve_to(cr, -0.3 * L, 0.34 * L, 0.6 * L, 0.38 * L, L, 0);
            cairo_close_path(cr);
            if (pass == 0) {
                fill(cr, 0x10303c, 0.22);
            } else {
                fill(cr, 0x2f5a66, 0.95);
                segment(cr, 0.7 * L, -0.08 * L, -0.4 * L, -0.1 * L);
                stroke(cr, 0x9cc4c2, 0.75, 0.45);
            }
            cairo_restore(cr);
        }
    }
}

// The rows reach 20 units past the tile on both sides, so crests centred just outside still show
// their ends. Tile 0 gives rows -1..12 and tile 1 gives 11..24. The floor matters: a plain cast
// would turn -20 / 34 into row 0 instead of -1.
std::pair<int, int> crestRows(int tile) {
    return {static_cast<int>(std::floor((400.0 * tile - 20) / 34)), static_cast<int>(std::floor((400.0 * tile + 420) / 34))};
}

// Hash, position and shape depend on the level and the cell, not on the tile, so two tiles that
// share a row draw the same crest and it meets at their border. Negative rows and columns wrap
// when cast to unsigned, which is well defined.
Crest crestAt(const World& w, int level, int j, int i) {
    const std::uint32_t H = fmix(static_cast<std::uint32_t>(level) * 0x27d4eb2du ^ 0x9ce400e7u);
    const std::uint32_t q =
        fmix(H ^ static_cast<std::uint32_t>(j) * 0x165667b1u ^ static_cast<std::uint32_t>(i) * 0x27d4eb2du);
    Crest c;
    c.q = q;
    // The centre stays within 0.1 to 0.9 of the cell, here 3.4 to 30.6 units from its lower edge.
    c.x = 34 * (i + 0.1 + 0.8 * (q & 255) / 255);
    c.y = 34 * (j + 0.1 + 0.8 * ((q >> 8) & 255) / 255);
    const Field f = fieldAt(w, c.x, c.y);
    // Wave density 0.7 sets the limit at 0.35, which hash bytes 0..89 pass, about 35% of the cells
    // deep and open enough. A rejected cell returns with its hash and position set but drawn
    // false.
    if (!(f.height <= -0.28 && f.coast >= 20 && ((q >> 16) & 255) / 255.0 <= 0.5 * f.waves)) return c;
    c.drawn = true;
    // These bit fields overlap (12..15 with y, 27 with the length, 5 with
    // x); they are the look the crests were tuned with.
    c.k = sstep((-f.height - 0.28) / 0.32) * (0.45 + 0.55 * ((q >> 12) & 15) / 15);
    // Half-length runs from 4 to 16, and the tilt stays within 0.14 of it either way.
    c.L = 4 + 0.8 * ((q >> 24) & 15);
    c.T = -0.04 * c.L * (static_cast<double>((q >> 27) & 7) - 3.5);
    c.fleck = (q & 0x20) != 0;
    return c;
}

void paintCrests(cairo_t* cr, const World& w, int tile, int level) {
    // Round caps from here on, for the later passes too.
    roundCaps(cr);
    // Stage y grows upward and tile y downward, so positions are measured down from the tile's
    // upper edge: on tile 1 that is 800, and a crest at stage y 500 lands at 300.
    const double top = 400.0 * tile + 400;
    const auto [j0, j1] = crestRows(tile);
    for (int j = j0; j <= j1; ++j)
        for (int i = -1; i <= 18; ++i) {
            const Crest c = crestAt(w, level, j, i);
            if (!c.drawn) continue;
            const double x = c.x, Y = top - c.y, L = c.L, T = c.T;
            cairo_move_to(cr, x - L, Y + T + 1.6);
            cairo_curve_to(cr, x - 0.4 * L, Y + 0.2, x + 0.4 * L, Y + 0.2, x + L, Y + 1.6 - T);
            stroke(cr, 0x123248, 0.35 * c.k, 1.6);
            cairo_move_to(cr, x - L, Y + T);
            cairo_curve_to(cr, x - 0.4 * L, Y - 1.6, x + 0.4 * L, Y - 1.6, x + L, Y - T);
            stroke(cr, 0x8fb4bc, 0.42 * c.k, 1.1);
            if (c.fleck) {
                segment(cr, x - 0.3 * L, Y - 1.3, x + 0.5 * L, Y - 1);
                stroke(cr, 0xb8d0d0, 0.3 * c.k, 0.6);
            }
        }
}

}  // namespace gfx::w0
