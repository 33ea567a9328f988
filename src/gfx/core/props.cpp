/*
 * Paints the game's props as vector shapes on the caller's cairo context: tower heads, obelisk,
 * statue, holes, trash can and other small objects, placed round the current origin. A painter
 * works from back to front: a path helper starts a new path, then a filling helper consumes it, so
 * the order of calls decides both what is covered and what gets coloured. paintTower is the
 * dispatcher, going by part number to another painter or by world to a head. Nothing is kept
 * between calls except what cairo holds; a painter may leave its last source and line width set.
 */
#include "gfx/core/props.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx {

namespace {

using pm::kPi;
constexpr unsigned kHole = 0x120a06;

// ---- the stone kit -------------------------------------------------------------

void fill(cairo_t* cr, unsigned c, double alpha) {
    pk::src(cr, c, alpha);
    cairo_fill(cr);
}

// Leaves the path in place so that outline can stroke the same edge afterwards. With fill instead,
// the path would be gone and the stroke would draw nothing.
void fillKeep(cairo_t* cr, unsigned c, double alpha) {
    pk::src(cr, c, alpha);
    cairo_fill_preserve(cr);
}

// Consumes the path. The stroke is centred on the edge, so half the width falls outside the shape,
// and the width scales with the transform: 1.2 under paintHareStatue's 1.2 scale comes out as
// 1.44.
void outline(cairo_t* cr, unsigned c, double alpha, double width) {
    pk::src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A new path: an ellipse rx x ry about (x, y), turned by angle radians.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path outlives the restore, since cairo does not save it with the state. Restoring before
    // any stroke keeps the line equally thick all round; under the scale it would be stretched
    // with the ellipse. Neither rx nor ry may be 0, as a zero scale puts the context in an error
    // state.
    cairo_restore(cr);
}

// Starting a new path drops whatever was being built. To add a second contour to a path, use
// cairo_new_sub_path and an arc, as headIce and paintManhole do.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void rect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
}

void triangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_close_path(cr);
}

// Fills the current path with a stone shading lit from the top left, then
// outlines it. The highlight sits at (x, y) - (0.35, 0.4) r.
void shade(cairo_t* cr, double x, double y, double r, double outer, unsigned c, double mid, double depth,
           unsigned edge, double width) {
    // x, y and r place the shading only; the shape is whatever path the caller has built. The mid
    // argument is the position of the plain colour between highlight (0) and rim (1), and outer *
    // r is where the rim colour is reached.
    pk::radialSource(cr, x - 0.35 * r, y - 0.4 * r, 0.05 * r, x, y, outer * r,
                     {{0, pk::light(c, depth), 1}, {mid, c, 1}, {1, pk::dark(c, depth), 1}});
    cairo_fill_preserve(cr);
    outline(cr, edge, 0.9, width);
}

// The current path as a stone of radius r round the origin.
void solid(cairo_t* cr, unsigned c, double r, double width) {
    // The shading is centred on the origin of the transform in force, wherever the path lies. For
    // a shape with its own centre and no translation, stoneAt takes that centre.
    shade(cr, 0, 0, r, 1.05, c, 0.55, 0.45, pk::dark(c, 0.7), width);
}

// A soft spot fading out to its rim.
void smudge(cairo_t* cr, double x, double y, double sx, double sy, unsigned c, double alpha) {
    // Must come before the scale: a zero factor would put the context in an error state and stop
    // all later drawing on it. The caller's path is left alone on this way out, but replaced
    // otherwise.
    if (sx <= 0 || sy <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    // Set under the scale, so the round unit gradient becomes an ellipse that reaches alpha 0
    // exactly at the rim. The restore below also brings back the caller's source.
    pk::radialSource(cr, 0, 0, 0, 0, 0, 1, {{0, c, alpha}, {1, c, 0}});
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A new closed outline of n / 4 soft lobes round the origin, the same for
// the same seed.
void lumpy(cairo_t* cr, double r, int seed, double amp, int n) {
    // The cast comes before the product so that it wraps as unsigned instead of overflowing an
    // int. Seed 0 gives state 7, seed 1 gives 2654435768. A state of 0 would stay 0 and lose the
    // jitter.
    std::uint32_t state = 7u - static_cast<std::uint32_t>(seed) * 1640531535u;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    cairo_new_path(cr);
    // Runs to n inclusive, so the last point returns to the first one's angle but with its own
    // draws; closing the path then adds at most a short radial step. n must be above 0, being the
    // divisor of the angle.
    for (int i = 0; i <= n; ++i) {
        const double th = 2 * kPi * i / n;
        // u1 and u2 are drawn in separate statements because their order fixes the outline:
        // swapping them, or adding a draw, changes every stone.
        const double u1 = (next() & 0xffff) / 65535.0;
        // n / 4 is an integer division, so the wave always closes after a full turn. With n = 24
        // there are 6 lobes sampled at 4 points each, and u1 shifts the phase by up to 0.6
        // radians.
        const double s = std::sin(0.6 * u1 + (n / 4) * th);
        const double u2 = (next() & 0xffff) / 65535.0;
        // The radius stays between r * (1 - amp) and r * (1 + amp + 0.03): for r = 30 and amp =
        // 0.12, from 26.4 to 34.5.
        const double rho = r * (1 + amp * s + 0.03 * u2);
        if (i == 0)
            cairo_move_to(cr, rho * std::cos(th), rho * std::sin(th));
        else
            cairo_line_to(cr, rho * std::cos(th), rho * std::sin(th));
    }
    cairo_close_path(cr);
}

// A dark hole of radius r with a pale rim.
void hole(cairo_t* cr, double x, double y, double r, unsigned rim) {
    circle(cr, x, y, r);
    fillKeep(cr, kHole, 1);
    outline(cr, rim, 0.9, 1);
}

// Everything drawn between turned(cr, a) and cairo_restore is rotated by a.
void turned(cairo_t* cr, double angle) {
    // The save also holds the source, line width and clip, so changes to them made inside end at
    // the restore. Without the matching restore, the next part would be turned as well.
    cairo_save(cr);
    cairo_rotate(cr, angle);
}

// The parts the heads are built of, all round the origin: a lumpy stone
// (n / 4 lobes from the seed) and a round one of radius r, and the glowing
// eye, a hole of radius r with a glow of radius glow in it.
void lumpyStone(cairo_t* cr, double r, int seed, double amp, int n, unsigned c) {
    lumpy(cr, r, seed, amp, n);
    solid(cr, c, r, 1.2);
}

void roundStone(cairo_t* cr, double r, unsigned c) {
    circle(cr, 0, 0, r);
    solid(cr, c, r, 1.2);
}

void glowingEye(cairo_t* cr, double r, unsigned rim, double glow, unsigned c, double alpha) {
    hole(cr, 0, 0, r, rim);
    pk::glowDot(cr, 0, 0, glow, c, alpha);
}

// ---- tower heads, one design per world ------------------------------------------

void headShells(cairo_t* cr) {
    // The ring comes first because each disc spans 13 to 31 from the centre and the body of radius
    // 19 has to cover the inner ends. With seven discs the colours cannot alternate all the way:
    // numbers 6 and 0 are neighbours and share one.
    for (int k = 0; k < 7; ++k) {
        turned(cr, 2 * kPi * k / 7 + 0.3);
        circle(cr, 22, 0, 9);
        solid(cr, k % 2 ? 0xf07a6a : 0xf0a05a, 10, 1.2);
        hole(cr, 24, -2, 2, 0xffd0c0);
        cairo_restore(cr);
    }
    // Built from lumpy and solid directly, since the outline radius (19) and the shading radius
    // (20) differ and lumpyStone takes one value for both.
    lumpy(cr, 19, 1, 0.08, 24);
    solid(cr, 0xe86a7a, 20, 1.2);
    for (int i = 0; i < 9; ++i) hole(cr, 12 * std::cos(0.7 * i), 12 * std::sin(0.7 * i), 1.6, 0xffc0c8);
    glowingEye(cr, 7, 0xffe0e0, 6, 0x80d8ff, 0.8);
}

void headRock(cairo_t* cr) {
    lumpyStone(cr, 30, 2, 0.12, 20, 0xb0703a);
    for (int k = 0; k < 5; ++k) {
        const double a = 0.4 + 2 * kPi * k / 5, c = std::cos(a), s = std::sin(a);
        pk::line(cr, 9 * c, 9 * s, 27 * c, 27 * s, 3, 0xd89050, 0.8);
        // The dark line is shifted by 1.5 in x and y without any rotation, so its shadow falls to
        // the lower right of each spoke, matching light from the top left.
        pk::line(cr, 9 * c + 1.5, 9 * s + 1.5, 27 * c + 1.5, 27 * s + 1.5, 1.4, 0x5a3418, 0.6);
    }
    lumpyStone(cr, 12, 3, 0.15, 16, 0xd08a48);
    for (int i = 0; i < 6; ++i) hole(cr, 20 * std::cos(1.1 * i), 20 * std::sin(1.1 * i), 1.7, 0x6a4020);
    glowingEye(cr, 4.5, 0xe0a060, 4, 0xffb060, 0.7);
}

void headStuds(cairo_t* cr) {
    roundStone(cr, 30, 0x8a8478);
    for (int k = 0; k < 12; ++k) {
        turned(cr, k * kPi / 6);
        // The studs reach from 24 to 32, so they straddle the edge of the disc of radius 30 and
        // stick out by 2. They must follow that disc and not precede it.
        rect(cr, 24, -4, 8, 8);
        solid(cr, 0xa8a094, 8, 0.9);
        cairo_restore(cr);
    }
    roundStone(cr, 18, 0x6a6458);
    circle(cr, 0, 0, 10);
    pk::metal(cr, 0xc89040, -10, -10, 10, 10, 1.1);
    pk::glowDot(cr, 0, 0, 14, 0xffd060, 0.9);
    pk::glowDot(cr, 0, 0, 5, 0xffffe0, 1);
}

void headCrystal(cairo_t* cr) {
    for (int k = 0; k < 6; ++k) {
        turned(cr, k * kPi / 3);
        triangle(cr, 8, -7, 33, 0, 8, 7);
        pk::chitin(cr, k % 2 ? 0x8a6ae8 : 0x5aa0f0, 8, -7, 33, 7, 0.8);
        pk::line(cr, 9, 0, 31, 0, 0.8, 0xe0f0ff, 0.7);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        // The extra kPi / 6 puts the corners between the shards, so each shard comes out of the
        // middle of a side. That side lies about 11.3 from the centre (13 * cos 30 degrees) and
        // hides the shard's base at 8. The first cairo_line_to acts as a move, the path being
        // empty.
        const double a = k * kPi / 3 + kPi / 6;
        cairo_line_to(cr, 13 * std::cos(a), 13 * std::sin(a));
    }
    cairo_close_path(cr);
    pk::chitin(cr, 0xb08aff, -13, -13, 13, 13, 1);
    pk::gem(cr, 0, 0, 6, 0xd0b0ff);
}

// The current path in glass: lit from the top left of its box, dark rim.
void glassPath(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
    // The box only steers the gradient. For a long spike in headIce (8, -5 to 32, 5) the centre is
    // (20, 0), the highlight sits at (16.4, -2) and the rim colour is reached at radius 13.2.
    pk::radialSource(cr, cx - 0.3 * rx, cy - 0.4 * ry, 0.1, cx, cy, 1.1 * std::max(rx, ry),
                     {{0, pk::light(c, 0.85), 1}, {0.35, c, 1}, {1, pk::dark(c, 0.75), 1}});
    cairo_fill_preserve(cr);
    outline(cr, 0x0a0f18, 0.9, 0.8);
}

void headIce(cairo_t* cr) {
    for (int k = 0; k < 8; ++k) {
        const double len = k % 2 ? 32 : 26;
        turned(cr, k * kPi / 4 + 0.2);
        triangle(cr, 10, -5, len, 0, 10, 5);
        cairo_save(cr);
        cairo_translate(cr, 18, 0);
        cairo_scale(cr, 10, 4);
        // Adds an ellipse to the triangle as a second contour, with no line joining the two; the
        // ellipse helper would start a new path and lose the triangle. Both run the same way
        // round, so under cairo's default winding rule their overlap stays filled.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        glassPath(cr, 0xc8ecff, 8, -5, len, 5);
        cairo_restore(cr);
    }
    lumpyStone(cr, 15, 5, 0.1, 20, 0xb8dcf0);
    pk::line(cr, -8, -6, 2, -11, 1.4, 0xffffff, 0.8);
    glowingEye(cr, 5, 0xe8f8ff, 5, 0x9ad8ff, 0.8);
}

void headVolcano(cairo_t* cr) {
    lumpyStone(cr, 31, 6, 0.1, 24, 0x3a2e2a);
    for (int j = 0; j < 6; ++j) {
        const double a = 1.05 * j + 0.2, c = std::cos(a), s = std::sin(a);
        pk::line(cr, 12 * c, 12 * s, 28 * c, 28 * s, 1.6, 0xff6020, 0.55);
    }
    lumpyStone(cr, 13, 7, 0.1, 20, 0x241a16);
    circle(cr, 0, 0, 8.5);
    pk::radialSource(cr, 0, 0, 0, 0, 0, 8.5, {{0, 0xfff0a0, 1}, {0.5, 0xff8020, 1}, {1, 0x801008, 1}});
    cairo_fill(cr);
    pk::glowDot(cr, 0, 0, 14, 0xff6010, 0.8);
}

void headLeaves(cairo_t* cr) {
    for (int k = 0; k < 6; ++k) {
        turned(cr, k * kPi / 3 + 0.25);
        cairo_new_path(cr);
        cairo_move_to(cr, 6, 0);
        cairo_curve_to(cr, 16, -12, 30, -9, 35, 0);
        cairo_curve_to(cr, 30, 9, 16, 12, 6, 0);
        cairo_close_path(cr);
        pk::chitin(cr, 0x4a9a3a, 6, -12, 35, 12, 0.8);
        pk::line(cr, 8, 0, 33, 0, 0.8, 0xa0e080, 0.7);
        cairo_restore(cr);
    }
    roundStone(cr, 14, 0x6ab048);
    circle(cr, 0, 0, 9);
    fillKeep(cr, 0x2a0a0a, 1);
    outline(cr, 0xc02838, 1, 2.6);
    pk::glowDot(cr, 0, 0, 7, 0x80ff60, 0.6);
}

void headLamps(cairo_t* cr) {
    circle(cr, 0, 0, 30);
    pk::metal(cr, 0xa88a50, -30, -30, 30, 30, 1.1);
    for (int k = 0; k < 12; ++k) {
        circle(cr, 26 * std::cos(k * kPi / 6), 26 * std::sin(k * kPi / 6), 1.4);
        fill(cr, 0xf0e0a0, 1);
    }
    // Lamps 120 degrees apart, the first at the top as y grows downwards. Their centres are about
    // 20.8 apart, so the housings of radius 8 do not touch, and they stop 4 from the middle,
    // leaving room for the gem of 3.5.
    for (const double deg : {-90.0, 30.0, 150.0}) {
        const double x = 12 * std::cos(deg * kPi / 180), y = 12 * std::sin(deg * kPi / 180);
        circle(cr, x, y, 8);
        pk::metal(cr, 0x5a5a62, x - 8, y - 8, x + 8, y + 8, 1.1);
        circle(cr, x, y, 5);
        fill(cr, 0xd83a2a, 1);
        // Positions are computed rather than turned, so this highlight lies to the top left on
        // each lamp instead of rotating with it.
        pk::glowDot(cr, x - 1.5, y - 1.5, 2.2, 0xffffff, 0.8);
    }
    pk::gem(cr, 0, 0, 3.5, 0x60e0ff);
}

void headCloud(cairo_t* cr) {
    for (int b = 0; b < 9; ++b) {
        circle(cr, 25 * std::cos(2 * kPi * b / 9), 25 * std::sin(2 * kPi * b / 9), 9 + b % 3);
        solid(cr, 0xd8e0ea, 10, 0.8);
    }
    roundStone(cr, 17, 0x8a94a8);
    roundStone(cr, 10, 0x5a6478);
    // Each stroke starts where the one before ended, so the three read as one bolt; move a shared
    // point in both calls.
    pk::energyLine(cr, -6, -5, 0, 1, 0x80c0ff, 1.2);
    pk::energyLine(cr, 0, 1, -2, 3, 0x80c0ff, 1.2);
    pk::energyLine(cr, -2, 3, 6, 7, 0x80c0ff, 1.2);
    pk::glowDot(cr, 0, 0, 10, 0x80c0ff, 0.7);
}

void headMound(cairo_t* cr) {
    static constexpr double dots[][3] = {{-14, -12, 5}, {10, -16, 4}, {16, 6, 5.5},  {-6, 14, 4.5},
                                         {-20, 6, 3.5}, {3, -2, 3},   {20, -6, 3},   {-10, -24, 3}};
    lumpyStone(cr, 31, 9, 0.04, 28, 0xb83a2a);
    // Each row is x, y and radius. The outermost spot, (-10, -24) with radius 3, ends at 29, just
    // inside the body's smallest radius of 31 * 0.96 = 29.76.
    for (const auto& d : dots) {
        circle(cr, d[0], d[1], d[2]);
        solid(cr, 0xf4ecd8, d[2], 0.6);
    }
    glowingEye(cr, 3.5, 0xf0e0c0, 5, 0xc0ff80, 0.6);
}

void moonWindows(cairo_t* cr, unsigned plinth) {
    static constexpr double lit[] = {0, 0.3, 0.6, 1, 0.6, 0.3, 0};
    const unsigned dim = pk::dark(plinth, 0.45);
    for (int i = 0; i < 7; ++i) {
        const double x = -42 + 14 * i, y = 65;
        circle(cr, x, y, 4.6);
        fillKeep(cr, dim, 1);
        outline(cr, 0xb080ff, 0.8, 0.9);
        // Leaves before the save, so save and restore stay paired; this window keeps its dim disc
        // and rim.
        if (lit[i] <= 0) continue;
        cairo_save(cr);
        // The rim is 0.9 wide on radius 4.6 and so reaches in to 4.15. Clipping at 3.95 keeps the
        // lit and dim discs off it.
        circle(cr, x, y, 3.95);
        cairo_clip(cr);
        circle(cr, x, y, 4.6);
        fill(cr, pk::light(0xb080ff, 0.45), 0.95);
        if (lit[i] < 1) {
            // Waxing on the left, waning on the right.
            const double shift = 9.2 * lit[i] * (i <= 2 ? -1 : 1);
            // A dim disc slid sideways over the lit one leaves a crescent. For lit 0.3 the shift
            // is 2.76 and a thin strip shows; for 0.6 it is 5.52. At 1 the shift would be a whole
            // diameter, covering nothing, which is why full windows skip this.
            circle(cr, x + shift, y, 4.6);
            fill(cr, dim, 1);
        }
        // Also lifts the clip; without this, later windows and the statue itself would be cut to
        // this small circle.
        cairo_restore(cr);
    }
}

void statueTop(cairo_t* cr, unsigned stone) {
    ellipse(cr, 0, -6.5, 9.5, 6.5);
    stoneAt(cr, 0, -6.5, 9, pk::light(stone, 0.12));
    pk::line(cr, 0, -12.5, 0, -9, 1, pk::dark(stone, 0.6), 0.9);
    pk::line(cr, -5, -3, 5, -3, 0.8, pk::dark(stone, 0.4), 0.5);
}

void statue(cairo_t* cr, unsigned H) {
    const unsigned P = 0x6a6c80;
    rect(cr, -54, 52, 108, 26);
    stoneAt(cr, 0, 60, 60, P);
    rect(cr, -56, 46, 112, 9);
    stoneAt(cr, 0, 48, 60, pk::light(P, 0.3));
    moonWindows(cr, P);
    // j mirrors the pair, and the tilt must change sign with it. The shading is not mirrored:
    // stoneAt puts the highlight to the top left on both sides.
    for (const int j : {-1, 1}) {
        ellipse(cr, 14 * j, -66, 9, 26, 0.13 * j);
        stoneAt(cr, 14 * j, -66, 24, H);
        ellipse(cr, 14.5 * j, -64, 4, 18, 0.13 * j);
        fill(cr, pk::dark(H, 0.35), 0.9);
    }
    for (const int j : {-1, 1}) {
        ellipse(cr, 29 * j, 36, 16, 15);
        stoneAt(cr, 29 * j, 36, 16, pk::dark(H, 0.08));
    }
    ellipse(cr, 0, 17, 35, 36);
    stoneAt(cr, 0, 17, 36, H);
    ellipse(cr, 0, 8, 17, 20);
    stoneAt(cr, 0, 8, 20, pk::light(H, 0.15));
    for (int k = 0; k < 4; ++k) pk::line(cr, -8 + 5 * k, 2 + 3 * k, -4 + 5 * k, 10 + 3 * k, 0.8, pk::dark(H, 0.35), 0.5);
    for (const int j : {-1, 1}) {
        ellipse(cr, 11 * j, 49, 8, 5.5);
        stoneAt(cr, 11 * j, 49, 8, pk::light(H, 0.08));
        for (const int d : {-3, 0, 3}) pk::line(cr, 11 * j + d, 50, 11 * j + d, 54, 0.8, pk::dark(H, 0.5), 0.7);
    }
    // Drawn after the upper pair of ellipses, whose lower ends (near y = -40) it covers, its own
    // top being at -46. The features below must in turn come after it.
    ellipse(cr, 0, -25, 25, 21);
    stoneAt(cr, 0, -25, 25, H);
    for (const int j : {-1, 1}) {
        ellipse(cr, 12 * j, -12, 11, 8.5);
        stoneAt(cr, 12 * j, -12, 11, pk::light(H, 0.1));
    }
    ellipse(cr, 0, -6, 7.5, 6.5);
    fill(cr, 0x140c18, 1);
    for (const int j : {-1, 1}) {
        ellipse(cr, 10 * j, -27, 6, 4.2, -0.2 * j);
        fillKeep(cr, 0x1a1426, 1);
        outline(cr, pk::dark(H, 0.55), 0.9, 1.2);
        pk::line(cr, 4 * j, -33, 15 * j, -32, 1.4, pk::dark(H, 0.45), 0.8);
    }
    triangle(cr, -3.5, -16.5, 3.5, -16.5, 0, -13);
    fill(cr, pk::dark(H, 0.6), 1);
    const unsigned crack = pk::dark(H, 0.5);
    pk::line(cr, -20, -40, -14, -33, 0.9, crack, 0.7);
    pk::line(cr, -14, -33, -16, -26, 0.9, crack, 0.7);
    pk::line(cr, 22, 10, 16, 22, 0.9, crack, 0.6);
    pk::line(cr, 16, 22, 20, 30, 0.9, crack, 0.6);
    pk::line(cr, -30, 30, -24, 40, 0.8, crack, 0.6);
}

}  // namespace

// Both pointers are written unconditionally and must not be null. A world outside 0..9 takes the
// nearest end: -3 gives entry 0 and 12 gives entry 9.
void worldStone(int world, unsigned* stone, unsigned* accent) {
    static constexpr unsigned st[] = {0xd8c8a8, 0xa8603a, 0x6a6878, 0x7a7488, 0xc8dcea,
                                      0x3a2a26, 0x5a6a3a, 0x8a8a92, 0xe0d0e8, 0x4a2a4a};
    static constexpr unsigned ac[] = {0x60d0ff, 0xffb040, 0xffd060, 0xb080ff, 0x80d8ff,
                                      0xff6020, 0x9aff60, 0x60e0ff, 0xff90d0, 0xffb030};
    const int w = std::clamp(world, 0, 9);
    *stone = st[w];
    *accent = ac[w];
}

// Shades and consumes the current path; (x, y) should be the shape's centre and r about its larger
// half-axis. With (0, 17) and r = 36, the highlight sits at (-12.6, 2.6) and the rim colour is
// reached at 39.6.
void stoneAt(cairo_t* cr, double x, double y, double r, unsigned c) {
    shade(cr, x, y, r, 1.1, c, 0.6, 0.4, pk::dark(c, 0.65), 1.1);
}

// Parts 1 to 6 choose a fixed painter; any other value, 0 and negatives included, draws the head
// for the world.
void paintTower(cairo_t* cr, int world, int part) {
    switch (part) {
        case 1: paintObelisk(cr, world); return;
        case 2: paintSpikeNest(cr, world); return;
        case 3: paintHareStatue(cr, 0); return;
        case 4: paintHareStatue(cr, 1); return;
        case 5:
        case 6:
            cairo_save(cr);
            // Parts 5 and 6 are parts 3 and 4 enlarged. The factor multiplies with the 1.2 inside
            // paintHareStatue, giving 2.1 in all, line widths included.
            cairo_scale(cr, 1.75, 1.75);
            paintHareStatue(cr, part == 5 ? 0 : 1);
            cairo_restore(cr);
            return;
        default: break;
    }
    using Head = void (*)(cairo_t*);
    static constexpr Head heads[] = {headShells, headRock,  headStuds, headCrystal, headIce,
                                     headVolcano, headLeaves, headLamps, headCloud,  headMound};
    // The table is indexed by world, so its order matters. A world below 0 or above 9 gets the
    // last head, whereas worldStone gives a negative world its first colours.
    heads[world < 0 || world > 9 ? 9 : world](cr);
}

void paintObelisk(cairo_t* cr, int world) {
    static constexpr double lit[] = {0.45, 0.1, -0.35, 0.05};
    unsigned s, c;
    worldStone(world, &s, &c);
    lumpyStone(cr, 30, world + 40, 0.06, 24, pk::dark(s, 0.25));
    for (int k = 0; k < 4; ++k) {
        turned(cr, k * kPi / 2);
        triangle(cr, 0, 0, -20, -20, 20, -20);
        // The sign picks the direction: 0.45 lightens the top face, -0.35 darkens the bottom one
        // by 0.35. The faces follow clockwise from the top, so the light is fixed by index and not
        // by the rotation.
        fillKeep(cr, lit[k] >= 0 ? pk::light(s, lit[k]) : pk::dark(s, -lit[k]), 1);
        outline(cr, pk::dark(s, 0.6), 0.8, 1);
        pk::line(cr, -6, -14, 6, -14, 1.2, c, 0.7);
        cairo_restore(cr);
    }
    pk::gem(cr, 0, 0, 7, c);
    pk::glowDot(cr, 0, 0, 10, c, 0.6);
}

void paintSpikeNest(cairo_t* cr, int world) {
    unsigned s, c;
    worldStone(world, &s, &c);
    for (int k = 0; k < 10; ++k) {
        turned(cr, k * kPi / 5 + 0.15);
        // The bases at 20 vanish under the round stone of radius 22 drawn next; only the points,
        // out to 35, remain visible.
        triangle(cr, 20, -5, 35, 0, 20, 5);
        solid(cr, pk::light(s, 0.2), 8, 0.8);
        cairo_restore(cr);
    }
    roundStone(cr, 22, s);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        pk::line(cr, 8 * std::cos(a), 8 * std::sin(a), 21 * std::cos(a), 21 * std::sin(a), 1.2, pk::dark(s, 0.5), 0.8);
    }
    circle(cr, 0, 0, 8);
    fill(cr, kHole, 1);
    pk::glowDot(cr, 0, 0, 7, c, 0.8);
}

// Part 1 draws the small top piece and any other value the whole statue. The 1.2 scale moves the
// plinth's lower edge from 78 to 93.6.
void paintHareStatue(cairo_t* cr, int part) {
    const unsigned stone = 0xb4b8c8;
    cairo_save(cr);
    cairo_scale(cr, 1.2, 1.2);
    if (part == 1)
        statueTop(cr, stone);
    else
        statue(cr, stone);
    cairo_restore(cr);
}

void paintBurrowHole(cairo_t* cr, int world, int) {
    static constexpr unsigned soil[] = {0xb89868, 0xa8683a, 0x6a5a48, 0x5a5a6a, 0xc8d4dc,
                                        0x4a3a30, 0x5a4a30, 0x5a5048, 0x9aa0b0, 0x6a4a30};
    const unsigned S = soil[std::clamp(world, 0, 9)];
    lumpy(cr, 30, world + 11, 0.08, 28);
    solid(cr, S, 30, 1);
    for (int i = 0; i < 9; ++i) {
        // The distance cycles through 24, 27 and 30 and the size through 2.2 and 3.2, so the
        // pebbles look scattered yet are the same on each call. Pebble 4 sits at 3.04 radians,
        // distance 27, size 2.2.
        const double th = 0.71 * i + 0.2, rho = 24 + 3 * (i % 3);
        circle(cr, rho * std::cos(th), 0.9 * rho * std::sin(th), 2.2 + i % 2);
        solid(cr, pk::light(S, 0.15), 3, 0.6);
    }
    ellipse(cr, 0, 0, 18, 15.3);
    pk::radialSource(cr, -3, -3, 2, 0, 0, 19, {{0, 0x000000, 1}, {0.7, 0x140c06, 1}, {1, pk::dark(S, 0.55), 1}});
    cairo_fill(cr);
}

void paintManhole(cairo_t* cr, int, int) {
    const unsigned iron = 0x4a4a52;
    circle(cr, 0, 0, 33);
    fill(cr, 0x1c1c22, 0.55);
    circle(cr, 0, 0, 30);
    cairo_new_sub_path(cr);
    // Runs against the outer circle, so under the winding rule the two cancel inside 23 and only
    // the ring from 23 to 30 is filled. In the same direction the whole disc would be painted.
    cairo_arc_negative(cr, 0, 0, 23, 2 * kPi, 0);
    pk::linearSource(cr, -30, -30, 30, 30,
                     {{0, pk::light(iron, 0.35), 1}, {0.5, iron, 1}, {1, pk::dark(iron, 0.5), 1}});
    cairo_fill(cr);
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4 + 0.2;
        circle(cr, 26.5 * std::cos(a), 26.5 * std::sin(a), 1.6);
        fill(cr, pk::light(iron, 0.55), 0.95);
    }
    circle(cr, 0, 0, 23);
    pk::radialSource(cr, 3, 4, 1, 0, 0, 23, {{0, 0x020403, 1}, {0.65, 0x0c100e, 1}, {1, 0x2a2c30, 1}});
    cairo_fill(cr);
    for (int j = 0; j < 3; ++j) {
        // The rungs shrink, thin out and fade to suggest depth: the first is 18 long at y = -14
        // with alpha 0.75, the last 9.2 long at y = 0 with alpha 0.35.
        const double w = 9 - 2.2 * j, y = 7 * j - 14;
        pk::line(cr, -w, y, w, y, 1.8 - 0.4 * j, 0x8a8478, 0.75 - 0.2 * j);
    }
    // Light from the sewer below.
    pk::glowDot(cr, 2, 6, 11, 0x60c070, 0.35);
    pk::line(cr, -4, 8, 6, 7, 0.8, 0xa0ffb0, 0.35);
}

void paintTrashCan(cairo_t* cr, int a, int b) {
    const unsigned M = 0x8a9098;
    if (a == 0) {
        circle(cr, 2, 3, 24);
        fill(cr, 0x000000, 0.25);
        roundStone(cr, 23, M);
        for (const double r : {19.0, 14.0, 8.5}) {
            circle(cr, 0, 0, r);
            outline(cr, pk::dark(M, 0.35), 0.55, 1.2);
            cairo_new_path(cr);
            // The light arc runs from 162 to 288 degrees, the left and top of the ring since y
            // grows downwards, just inside the dark groove.
            cairo_arc(cr, -0.6, -0.6, r - 1.1, 0.9 * kPi, 1.6 * kPi);
            outline(cr, pk::light(M, 0.5), 0.6, 0.9);
        }
        smudge(cr, 9, 8, 6, 4, 0x7a5a30, 0.35);
        pk::line(cr, -9, 2.5, 9, 2.5, 4, 0x000000, 0.25);
        pk::line(cr, -9, 0, 9, 0, 3.6, pk::dark(M, 0.45), 1);
        pk::line(cr, -8, -0.8, 8, -0.8, 1.1, pk::light(M, 0.6), 0.9);
        return;
    }
    // Eight steps of 45 degrees make a full roll, so b and b + 8 show the same picture.
    const double phi = b * kPi / 4;
    rect(cr, -26, -19, 52, 38);
    pk::linearSource(
        cr, 0, -19, 0, 19,
        {{0, pk::dark(M, 0.35), 1}, {0.28, pk::light(M, 0.45), 1}, {0.55, M, 1}, {1, pk::dark(M, 0.6), 1}});
    cairo_fill(cr);
    for (const double x : {-17.0, -6.0, 6.0, 17.0}) {
        pk::line(cr, x, -18.5, x, 18.5, 2.2, pk::dark(M, 0.4), 0.55);
        pk::line(cr, x + 1.4, -18.5, x + 1.4, 18.5, 0.9, pk::light(M, 0.5), 0.5);
    }
    // The stains roll round with the can and hide on its far side.
    if (const double c = std::cos(phi); c > 0.05) smudge(cr, 10, 17 * std::sin(phi), 8, 4.5 * c, 0x7a5a30, 0.55 * c);
    // Half a turn behind the first stain, so at most one of them shows. c is the foreshortening:
    // at b = 1 the first stain lies at y = 12 with half-height 3.2 and alpha 0.39. At b = 2 both
    // cosines are near 0 and neither is drawn.
    if (const double c = std::cos(phi + kPi); c > 0.05)
        smudge(cr, -11, 17 * std::sin(phi + kPi), 6, 4.5 * c, 0x5a6068, 0.55 * c);
    ellipse(cr, -26, 0, 3.5, 19);
    fill(cr, pk::dark(M, 0.2), 1);
    ellipse(cr, 26, 0, 5, 19);
    fill(cr, 0x1a1612, 1);
    smudge(cr, 26, 8 * std::sin(phi), 3, 6, 0x6a8a40, 0.8);
    smudge(cr, 25, -9 * std::sin(phi), 2.5, 4, 0xc8b890, 0.7);
    // The fill above consumed the body's rectangle, so it is built again; stroking last puts the
    // edge over the stains and both ends.
    rect(cr, -26, -19, 52, 38);
    outline(cr, pk::dark(M, 0.7), 0.9, 1);
}

void paintPigeonEgg(cairo_t* cr, int, int) {
    static constexpr double speckles[][4] = {{3, 4, 1.4, 1.12}, {-4, 6, 1, 0.8},   {2, -4, 0.9, 0.72},
                                             {-2, 1, 1.2, 0.96}, {5, -1, 0.8, 0.64}, {-1, 9, 0.9, 0.72}};
    ellipse(cr, 0, 1, 9.5, 12.5);
    pk::radialSource(cr, -3, -5, 1, 0, 1, 14, {{0, 0xffffff, 1}, {0.5, 0xdfe8ee, 1}, {1, 0x8a98a8, 1}});
    cairo_fill(cr);
    for (const auto& s : speckles) smudge(cr, s[0], s[1], s[2], s[3], 0x5a4a3a, 0.7);
    // The smudges replaced the path, so the ellipse is needed a second time for the rim.
    ellipse(cr, 0, 1, 9.5, 12.5);
    outline(cr, 0x5a6470, 0.8, 0.8);
}

void paintCrowBomb(cairo_t* cr, int, int) {
    circle(cr, 0, 3, 12);
    pk::radialSource(cr, -4, -1, 1, 0, 3, 13, {{0, 0xc8c8d4, 1}, {0.3, 0x4a4a56, 1}, {1, 0x0a0a0e, 1}});
    cairo_fill(cr);
    rect(cr, -3.5, -11, 7, 4);
    fill(cr, 0x4a4a50, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -11);
    cairo_curve_to(cr, 2, -15, 6, -15, 7, -18);
    outline(cr, 0xb09060, 1, 1.6);
}

void paintSpaceCrab(cairo_t* cr, int pose, int) {
    const double spread = pose == 1 ? 0.22 : -0.1;
    for (const int s : {-1, 1}) {
        const double base = s < 0 ? kPi : 0;
        for (int j = 0; j < 3; ++j) {
            // Adding kPi to the negated angle mirrors the legs in x. The middle leg swings against
            // its neighbours: on the right, pose 1 moves it from -0.03 to 0.29 radians and the
            // first from -0.25 to -0.57.
            const double th = s * (0.42 * j - 0.35 + (j % 2 ? spread : -spread)) + base;
            const double kx = 15 * std::cos(th), ky = 9 * std::sin(th);
            pk::line(cr, 9 * s, 3 * j + 2, kx, ky, 2.6, 0x8a2a1c, 1);
            pk::line(cr, kx, ky, 21 * std::cos(th), 13 * std::sin(th) + 6, 2, 0xb8402a, 1);
            pk::line(cr, kx, ky, kx, ky, 3, 0xd86a4a, 1);
        }
    }
    const double open = pose == 2 ? 0.42 : 0.08;
    for (const int s : {-1, 1}) {
        pk::line(cr, 8 * s, -3, 13 * s, -11, 3.4, 0x9a2e1e, 1);
        for (const int h : {-1, 1}) {
            const double rx = h < 0 ? 4.4 : 3.2, ry = 7.2;
            cairo_save(cr);
            cairo_translate(cr, 14 * s, -15);
            // The two halves of a claw open by the same angle either side of a 0.15 tilt, so they
            // are 0.84 radians apart in pose 2 and 0.16 otherwise; s mirrors the whole.
            cairo_rotate(cr, open * h * s + 0.15 * s);
            ellipse(cr, 0, -0.35 * ry, rx, ry);
            cairo_restore(cr);
            // Set after the restore, so the shading stays upright while the claw half it fills is
            // turned.
            pk::radialSource(cr, 12.5 * s, -18, 0.5, 14 * s, -15, 8,
                             {{0, 0xffb08a, 1}, {0.5, 0xd8503a, 1}, {1, 0x7a1e14, 1}});
            cairo_fill(cr);
        }
    }
    ellipse(cr, 0, 2, 13, 10.5);
    pk::radialSource(cr, -4, -3, 1, 0, 2, 14, {{0, 0xffa07a, 1}, {0.45, 0xd04a34, 1}, {1, 0x6a1a12, 1}});
    cairo_fill_preserve(cr);
    outline(cr, 0x3a0c08, 0.9, 0.9);
    // The unequal steps 2.4 and 1.9 scatter the dots, while the factors 7 and 5 keep their centres
    // well inside the 13 x 10.5 body.
    for (int i = 0; i < 6; ++i) pk::glowDot(cr, 7 * std::cos(2.4 * i), 5 * std::sin(1.9 * i) + 2, 1.1, 0xd0a0ff, 0.9);
    for (const int s : {-1, 1}) {
        pk::line(cr, 3 * s, -6, 4.5 * s, -10.5, 1.4, 0x8a2a1c, 1);
        circle(cr, 4.5 * s, -11, 1.9);
        fill(cr, 0x101010, 1);
        circle(cr, 4 * s, -11.6, 0.6);
        fill(cr, 0xffffff, 0.95);
    }
}

void paintMachineGun(cairo_t* cr, int, int) {
    const unsigned body = 0x3a3e46;
    rect(cr, -2.2, -31, 4.4, 14);
    fill(cr, 0x22242a, 1);
    rect(cr, -3.6, -33, 7.2, 4);
    fill(cr, 0x55595f, 1);
    rect(cr, -5, -20, 10, 18);
    // Both ends share the same y, so the shading runs only across the width and makes the flat box
    // look round.
    pk::linearSource(cr, -5, 0, 5, 0,
                     {{0, pk::dark(body, 0.3), 1}, {0.4, pk::light(body, 0.45), 1}, {1, pk::dark(body, 0.5), 1}});
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, 0, 4.2 * i - 17, 1.6, 1.2);
        fill(cr, 0x101114, 0.9);
    }
    ellipse(cr, 0, 2, 9, 7.5);
    solid(cr, body, 9, 0.8);
    for (int i = 0; i < 4; ++i) {
        // Each piece lies 3.2 further right and 1.5 lower than the last, from (6, 1) to (15.6,
        // 5.5), so the row trails away from the body.
        rect(cr, 6 + 3.2 * i, 1 + 1.5 * i, 2.4, 4.4);
        fill(cr, 0xc8a040, 0.95);
    }
}

}  // namespace gfx
