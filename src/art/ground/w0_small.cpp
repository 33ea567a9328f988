// Coral Coast small things: big fish shadows, kelp, turtles, starfish,
// cannons, driftwood, buoys, jetties, mangrove roots, paths, gardens, net
// racks and trees.
#include <cmath>

#include "art/ground/w0_draw.h"

namespace gfx::w0 {

namespace {

constexpr std::uint32_t kWhite = 0xffffff, kBlack = 0x000000;

// Leaves a saved state behind: the caller must end with cairo_restore, or the turn carries over
// into whatever is drawn next.
void rotated(cairo_t* cr, double angle) {
    cairo_save(cr);
    cairo_rotate(cr, angle);
}

// Only builds the path, so the caller can fill it once as a shadow and once as the body. Ten
// points, a tenth of a turn apart, alternate between s and 0.38 s, starting with a tip straight
// up.
void starPath(cairo_t* cr, double s, double ox, double oy) {
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi14 / 5 - kHalfPi14;
        const double r = i % 2 == 0 ? s : 0.38 * s;
        if (i == 0)
            cairo_move_to(cr, ox + r * std::cos(a), oy + r * std::sin(a));
        else
            cairo_line_to(cr, ox + r * std::cos(a), oy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace

// The fish points along the positive x axis. Body, tail and both fins go into one path, so the
// translucent fill darkens no part twice.
void paintBigFish(cairo_t* cr, const Obj& o) {
    const double s = o.size;
    rotated(cr, o.angle);
    cairo_move_to(cr, s, 0);
    cairo_curve_to(cr, s, -0.22 * s, 0.2 * s, -0.26 * s, -0.6 * s, -0.08 * s);
    cairo_line_to(cr, -0.86 * s, -0.26 * s);
    cairo_curve_to(cr, -0.95 * s, -0.1 * s, -0.95 * s, 0.1 * s, -0.86 * s, 0.26 * s);
    cairo_line_to(cr, -0.6 * s, 0.08 * s);
    cairo_curve_to(cr, 0.2 * s, 0.26 * s, s, 0.22 * s, s, 0);
    cairo_close_path(cr);
    // k mirrors the fin across the body's axis.
    for (double k : {-1.0, 1.0}) {
        cairo_move_to(cr, 0.45 * s, 0.18 * k * s);
        cairo_curve_to(cr, 0.3 * s, 0.45 * k * s, 0.15 * s, 0.5 * k * s, 0.1 * s, 0.42 * k * s);
        cairo_line_to(cr, 0.25 * s, 0.15 * k * s);
        cairo_close_path(cr);
    }
    fill(cr, 0x0f2a3c, 0.3);
    ellipse(cr, 0.2 * s, 0, 0.55 * s, 0.1 * s);
    fill(cr, 0x3d6a7a, 0.18);
    cairo_restore(cr);
}

void paintKelp(cairo_t* cr, const Obj& o) {
    const double s = o.size;
    Rng rng = streamOf(o.seed);
    // No save surrounds this, so the round cap stays set after the call.
    roundCaps(cr);
    const int n = 6 + static_cast<int>(5 * rng.u());
    for (int i = 0; i < n; ++i) {
        // Strands lean up to half a radian either side of the object's angle. The draws are taken
        // in a fixed order, so adding one reshapes the strands that follow.
        const double a = o.angle + rng.u() - 0.5;
        const double L = (0.7 + (1.3 - 0.7) * rng.u()) * s;
        const double x0 = (2 * rng.u() - 1) * 0.4 * s;
        const double y0 = (2 * rng.u() - 1) * 0.4 * s;
        const double b = 2 + 2 * rng.u();
        const double dx = L * std::cos(a), dy = L * std::sin(a), sa = std::sin(a), ca = std::cos(a);
        cairo_move_to(cr, x0, y0);
        // The two control points are pushed b to opposite sides, which gives the strand an S
        // shape.
        cairo_curve_to(cr, x0 + 0.33 * dx - b * sa, y0 + 0.33 * dy + b * ca, x0 + 0.66 * dx + b * sa,
                       y0 + 0.66 * dy - b * ca, x0 + dx, y0 + dy);
        colour(cr, 0x2f4a33, 0.55);
        cairo_set_line_width(cr, 2.4);
        // Keeping the path lets the thin light stroke run down the middle of the wide dark one.
        cairo_stroke_preserve(cr);
        stroke(cr, 0x5b7348, 0.4, 0.8);
        // The opposite bends cancel halfway along, so this disc sits on the strand whatever b is.
        disc(cr, x0 + 0.5 * dx, y0 + 0.5 * dy, 1.2);
        fill(cr, 0x7a7a46, 0.55);
    }
}

// Drawn in fixed measures with the head toward negative y; o.size plays no part.
void paintTurtle(cairo_t* cr, const Obj& o) {
    rotated(cr, o.angle);
    for (int k = -1; k <= 1; k += 2) {
        // Offset and turn both change sign with k, which makes the flippers mirror images. The
        // restore may come before the fill because the path survives it.
        cairo_save(cr);
        cairo_translate(cr, 6 * k, -2);
        cairo_rotate(cr, 0.7 * k);
        ellipse(cr, 4 * k, 0, 5.5, 2);
        cairo_restore(cr);
        fill(cr, 0x7b8a6a, 0.9);
        ellipse(cr, 4.5 * k, 6.5, 2.4, 1.5);
        fill(cr, 0x7b8a6a, 0.9);
    }
    ellipse(cr, 0, -10, 2.4, 3);
    fill(cr, 0x7b8a6a);
    ellipse(cr, 0, 0, 7, 8.5);
    colour(cr, 0x6f6a45);
    cairo_fill_preserve(cr);
    stroke(cr, 0x3d3a26, 0.8, 0.6);
    // This inner ellipse is not filled: it stays in the path and is stroked together with the six
    // seams.
    ellipse(cr, 0, 0, 2.6, 3.2);
    for (int i = 0; i < 6; ++i) {
        // The seams start a twelfth of a turn round and run from the inner ellipse to just inside
        // the shell, 6.8 by 8.2 against 7 by 8.5.
        const double a = 0.5235987755982984 + i * kPi14 / 3;
        segment(cr, 2.6 * std::cos(a), 3.2 * std::sin(a), 6.8 * std::cos(a), 8.2 * std::sin(a));
    }
    stroke(cr, 0x3d3a26, 0.6, 0.5);
    ellipse(cr, -2.4, -3, 2.6, 2.2);
    fill(cr, 0xb0a674, 0.25);
    cairo_restore(cr);
}

void paintStarfish(cairo_t* cr, const Obj& o) {
    rotated(cr, o.angle);
    starPath(cr, o.size, 0.7, 0.7);
    fill(cr, 0x173a40, 0.3);
    starPath(cr, o.size, 0, 0);
    // The lowest bit of the seed picks one of two colours.
    fill(cr, (o.seed & 1) ? 0xa86a50 : 0x9a5f6a, 0.85);
    cairo_restore(cr);
}

// The barrel is one thick line whose round caps add 1.5 at both ends. The dark disc at +s,
// slightly wider than the barrel, marks the muzzle.
void paintCannon(cairo_t* cr, const Obj& o) {
    const double s = o.size;
    rotated(cr, o.angle);
    roundCaps(cr);
    segment(cr, -s, 0, s, 0);
    stroke(cr, 0x2a3434, 0.85, 3);
    segment(cr, -s, -0.7, s, -0.7);
    stroke(cr, 0x6a8078, 0.4, 0.8);
    disc(cr, s, 0, 1.6);
    fill(cr, 0x101818, 0.9);
    cairo_restore(cr);
}

void paintDriftwood(cairo_t* cr, const Obj& o) {
    const double s = o.size;
    rotated(cr, o.angle);
    roundCaps(cr);
    // The same line as the trunk below, moved by 1.2 both ways.
    segment(cr, 1.2 - s, 1.2, s + 1.2, 1.2);
    stroke(cr, 0x10282e, 0.35, 2.6);
    segment(cr, -s, 0, s, 0);
    // The side branch joins the trunk's path so that one stroke draws both and the joint shows no
    // seam.
    segment(cr, 0.2 * s, 0, 0.45 * s, -0.35 * s);
    stroke(cr, 0x6b5a44, 1, 2.4);
    segment(cr, -s, -0.6, s, -0.6);
    stroke(cr, 0x9a8a6c, 0.6, 0.7);
    cairo_restore(cr);
}

// The ring on the water goes first, then shadow and body. Nothing here turns, so o.angle has no
// effect.
void paintBuoy(cairo_t* cr, const Obj& o) {
    const double s = o.size;
    ellipse(cr, 0, 0, 2.4 * s, 2.2 * s);
    stroke(cr, 0xa9c6c3, 0.25, 0.8);
    disc(cr, 1.5, 1.5, s);
    fill(cr, 0x0f2633, 0.35);
    disc(cr, 0, 0, s);
    fill(cr, 0x9a4a3c);
    disc(cr, 0, 0, 0.55 * s);
    stroke(cr, 0xb8ad98, 1, 0.9);
    disc(cr, -0.35 * s, -0.35 * s, 0.3 * s);
    fill(cr, kWhite, 0.25);
}

void paintJetty(cairo_t* cr, const Obj& o) {
    const double L = o.size;
    const std::uint32_t c = o.variant == 0 ? 0x8a7350 : 0x7e6a4c;
    // The head platform's half-depth.
    const double h = 4.5 * 2.4;
    // The turn is negated, unlike in the other painters here, so a positive angle swings the jetty
    // counter-clockwise on the canvas. The deck runs from the origin along x to L.
    rotated(cr, -o.angle);
    // Deck and head moved by 3 right and down, each 2 longer than the part that casts it. One fill
    // for both avoids a darker patch where they overlap.
    cairo_rectangle(cr, 3, -1.5, L + 2, 9);
    cairo_rectangle(cr, L - 7, -(h - 3), 14, 2 * h);
    fill(cr, 0x0f2633, 0.35);
    // Piles stand in pairs every 11: for L = 30 at 8, 19 and 30. They come before the deck, which
    // hides what lies beneath it.
    for (double px = 8; px <= L + 2; px += 11)
        for (int k = -1; k <= 1; k += 2) {
            disc(cr, px + 0.8, 5.1 * k + 0.8, 1.4);
            fill(cr, 0x2c2218);
        }
    cairo_rectangle(cr, 0, -4.5, L, 9);
    cairo_rectangle(cr, L - 10, -h, 12, 2 * h);
    fill(cr, c);
    for (double x = 1.2; x < L; x += 2.3) segment(cr, x, -4.5, x, 4.5);
    // On the head the boards run lengthwise, across the direction of the deck planks.
    for (int j = 0; j <= 8; ++j) segment(cr, L - 10, -8.5 + 2.3 * j, L + 2, -8.5 + 2.3 * j);
    stroke(cr, mixu(c, kBlack, 0.35), 0.7, 0.4);
    segment(cr, 0, -4.5, L - 10, -4.5);
    stroke(cr, mixu(c, kWhite, 0.3), 0.6, 0.6);
    // This outline stops at L - 10, whereas the filled deck ran on to L, so no edge is drawn
    // across the head platform.
    cairo_rectangle(cr, 0, -4.5, L - 10, 9);
    cairo_rectangle(cr, L - 10, -h, 12, 2 * h);
    stroke(cr, 0x2c2218, 0.7, 0.5);
    for (int k = -1; k <= 1; k += 2) {
        disc(cr, L, 4.5 * 1.9 * k, 1.3);
        fill(cr, 0x3a2e22);
    }
    disc(cr, L - 6, -6.75, 1.8);
    fill(cr, 0x6a5038);
    cairo_restore(cr);
}

void paintRoots(cairo_t* cr, const Obj& o, const Section& sec) {
    const double s = o.size;
    Rng rng = streamOf(o.seed);
    // As in paintKelp, the round cap is left set.
    roundCaps(cr);
    const int n = static_cast<int>(1.1 * s);
    for (int i = 0; i < n; ++i) {
        const double a = k2Pi14 * rng.u();
        const double k = rng.u();
        const double len = (1.25 + (1.55 - 1.25) * rng.u()) * s;
        // The tip is relative to the object with y pointing down, while the section's y points up,
        // hence the minus in the lookup below.
        const double p2x = len * std::cos(a), p2y = len * std::sin(a);
        // A root reaching onto land is left out.
        if (fieldOf(sec, o.x + p2x, o.y - p2y).coast < 0) continue;
        // The start lies at 0.85 to 1.05 s and the tip at no less than 1.25 s, so a root runs
        // outward. A skipped root has used three draws and a kept one four, so the roots after it
        // depend on what was skipped.
        const double m = (0.85 + (1.05 - 0.85) * k) * s;
        const double p0x = m * std::cos(a), p0y = m * std::sin(a);
        const double b = a + rng.u() - 0.5;
        // The bend point sits a little beyond the middle distance and up to half a radian aside.
        // It serves as both control points of the curve.
        const double cx = 0.55 * (m + len) * std::cos(b), cy = 0.55 * (m + len) * std::sin(b);
        cairo_move_to(cr, p0x + 0.8, p0y + 0.8);
        cairo_curve_to(cr, cx + 0.8, cy + 0.8, cx + 0.8, cy + 0.8, p2x + 0.8, p2y + 0.8);
        stroke(cr, 0x10282e, 0.35, 1);
        cairo_move_to(cr, p0x, p0y);
        cairo_curve_to(cr, cx, cy, cx, cy, p2x, p2y);
        stroke(cr, 0x5a4a34, 0.9, 0.85);
        ellipse(cr, p2x, p2y, 1.1, 0.8);
        stroke(cr, 0xa9c6c3, 0.3, 0.4);
    }
}

// Works in tile coordinates, flipping y with top, rather than around the object's own origin as
// the others do.
void paintPath(cairo_t* cr, const Obj& o, double top) {
    const double p0x = o.x, p0y = top - o.y, p2x = o.x2, p2y = top - o.y2;
    // The bend point is the midpoint moved sideways by 0.18 of the length. From (0, 0) to (100, 0)
    // it is (50, -18).
    const double cx = (p0x + p2x) / 2 + 0.18 * (p2y - p0y), cy = (p0y + p2y) / 2 - 0.18 * (p2x - p0x);
    const bool gravel = o.variant != 0;
    // No save here: the round cap stays for the objects after.
    roundCaps(cr);
    // Called before each stroke because stroking uses the path up. The widths 6.2, 4.6 and 1.6
    // leave a dark edge of 0.8 on both sides and a light strip in the middle.
    auto path = [&] {
        cairo_move_to(cr, p0x, p0y);
        cairo_curve_to(cr, cx, cy, cx, cy, p2x, p2y);
    };
    path();
    stroke(cr, 0x3e4a28, 0.5, 6.2);
    path();
    stroke(cr, gravel ? 0x8a8474 : 0x8d7c58, 1, 4.6);
    path();
    stroke(cr, gravel ? 0xa29c8a : 0xa08e68, 0.55, 1.6);
    if (!gravel) return;
    Rng rng = streamOf(o.seed);
    for (int i = 0; i < 11; ++i) {
        const double t = 0.05 + 0.09 * i;
        // On the quadratic through the bend point, not the stroked cubic.
        const double qx = (1 - t) * (1 - t) * p0x + 2 * t * (1 - t) * cx + t * t * p2x;
        const double qy = (1 - t) * (1 - t) * p0y + 2 * t * (1 - t) * cy + t * t * p2y;
        // dy takes its draw before dx; swapping the two lines would move the stones.
        const double dy = 2 * rng.u() - 1;
        const double dx = 2 * rng.u() - 1;
        ellipse(cr, qx + dx, qy + dy, 1.4, 1.1);
        fill(cr, 0x5e5a50, 0.7);
    }
}

// s and H are half the bed's width and depth.
void paintGarden(cairo_t* cr, const Obj& o) {
    const double s = o.size, H = 0.7 * s;
    const std::uint32_t c = o.variant == 0 ? 0x6d8a40 : o.variant == 1 ? 0x8a8a44 : 0x5a7a52;
    rotated(cr, o.angle);
    cairo_rectangle(cr, -s, -H, 2 * s, 2 * H);
    fill(cr, 0x6a5a3e);
    // Rows lie 3 apart, starting 1.5 inside the upper edge: with s = 10, H is 7 and they fall at
    // -5.5, -2.5, 0.5, 3.5 and 6.5. The second pass repeats them 0.5 higher as a light edge.
    for (double y = 1.5 - H; y < H; y += 3) segment(cr, 1.2 - s, y, s - 1.2, y);
    stroke(cr, c, 1, 1.6);
    for (double y = 1.5 - H; y < H; y += 3) segment(cr, 1.2 - s, y - 0.5, s - 1.2, y - 0.5);
    stroke(cr, mixu(c, kWhite, 0.25), 0.5, 0.5);
    cairo_rectangle(cr, -s - 0.8, -H - 0.8, 2 * s + 1.6, 2 * H + 1.6);
    stroke(cr, 0x4a3a28, 0.8, 0.5);
    for (double x = -s; x <= s; x += 3.5)
        for (int k = -1; k <= 1; k += 2) {
            disc(cr, x, k * (H + 0.8), 0.55);
            fill(cr, 0x3a2e20);
        }
    cairo_restore(cr);
}

void paintNetRack(cairo_t* cr, const Obj& o) {
    const double W = o.size;
    rotated(cr, o.angle);
    // The net's area moved by 1.5 right and down.
    cairo_rectangle(cr, 1.5 - W, -1, 2 * W, 5);
    fill(cr, 0x2a2a1a, 0.3);
    // Crossed strokes in cells 1.6 wide form the mesh. They share one stroke, so the crossings do
    // not come out darker.
    for (double x = -W; x <= W; x += 1.6) {
        segment(cr, x, -2.5, x + 1.6, 2.5);
        segment(cr, x + 1.6, -2.5, x, 2.5);
    }
    stroke(cr, 0x8a8a76, 0.75, 0.3);
    for (int k = -1; k <= 1; k += 2) {
        disc(cr, k * W, 0, 1.2);
        fill(cr, 0x4a3828);
    }
    segment(cr, -W, -2.5, W, -2.5);
    stroke(cr, 0x5a4a34, 1, 0.7);
    cairo_restore(cr);
}

void paintTree(cairo_t* cr, const Obj& o) {
    const double s = o.size;
    const std::uint32_t c = o.variant == 0 ? 0x4a7036 : 0x3e6632;
    Rng rng = streamOf(o.seed);
    // Four to six lobes, which is what the array below holds; a wider range needs a larger array.
    const int n = 4 + static_cast<int>(3 * rng.u());
    struct Lobe {
        double x, y, r;
    };
    Lobe lobes[6];
    rng.u();  // lobe 0 takes a draw it does not use
    lobes[0] = {0, 0, 0.7 * s};
    for (int i = 1; i < n; ++i) {
        const double a = k2Pi14 * rng.u();
        // Lobe centres lie at most 0.6 s out, inside lobe 0 with its radius of 0.7 s, so the crown
        // stays in one piece.
        const double d = (0.35 + 0.25 * rng.u()) * s;
        const double r = (0.4 + (0.55 - 0.4) * rng.u()) * s;
        lobes[i] = {d * std::cos(a), d * std::sin(a), r};
    }
    // The shadows of all lobes are filled as one shape, before any lobe is painted.
    for (int i = 0; i < n; ++i) disc(cr, lobes[i].x + 0.5 * s, lobes[i].y + 0.5 * s, lobes[i].r);
    fill(cr, 0x14200e, 0.38);
    for (int i = 0; i < n; ++i) {
        const Lobe& l = lobes[i];
        // Each lobe has its own light spot up and left of its centre. Later lobes cover earlier
        // ones, with the large middle one at the bottom.
        cairo_pattern_t* p = cairo_pattern_create_radial(l.x - 0.4 * l.r, l.y - 0.4 * l.r, 0, l.x, l.y, l.r);
        stop(p, 0, mixu(c, kWhite, 0.22));
        stop(p, 0.55, c);
        stop(p, 1, mixu(c, kBlack, 0.45));
        disc(cr, l.x, l.y, l.r);
        source(cr, p);
        cairo_fill(cr);
    }
    const int m = static_cast<int>(2.5 * s);
    for (int i = 0; i < m; ++i) {
        const double a = k2Pi14 * rng.u();
        const double d = 0.85 * s * rng.u();
        const double px = d * std::cos(a), py = d * std::sin(a);
        ellipse(cr, px, py, 0.9, 0.7);
        // Leaves up and left of the diagonal through the centre are light, the rest dark: (-3, 1)
        // sums to -2 and is light.
        fill(cr, px + py < 0 ? mixu(c, kWhite, 0.3) : mixu(c, kBlack, 0.4), 0.5);
    }
}

}  // namespace gfx::w0
