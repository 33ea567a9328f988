// The Jungle Planet's undergrowth: ferns, reeds, pods, flower patches,
// giant mushrooms, lily pads and the vines that hang across the ground and
// over the ruins.
#include <algorithm>
#include <cmath>

#include "art/ground/w6_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w6 {

// Draws the undergrowth straight onto a cairo context, building each shape as a path and then
// filling or stroking it, with later shapes covering earlier ones. Random choices come from a
// generator made from the caller's seed mixed with a constant, so equal arguments give an equal
// plant, and adding or reordering a draw changes what follows it. Ferns and reeds run a shadow
// pass and a lit pass over copies of one generator, while a mushroom needs two calls, shadow
// first. A fill whose last argument is true keeps its path for the stroke after it. Flower
// patches, lily pads and vines return counts of parts drawn.
void fern(cairo_t* cr, double x, double y, double size, u32 seed) {
    Rng r(seed ^ 0xFE7u);
    const int n = r.count(5, 4);
    const double a0 = r.angle();
    // Both passes draw the same blades from here on.
    const Rng blades = r;
    for (const bool shadow : {true, false}) {
        // A fresh copy for each pass replays the same draws, so a blade and its shadow agree in
        // angle, length and bend. All shadows are laid before the first lit blade, so none falls
        // on top of the plant.
        Rng b = blades;
        const double ox = shadow ? 2.5 : 0, oy = shadow ? 3.2 : 0;
        for (int i = 0; i < n; ++i) {
            const double a = i * kTau / n + a0 + b.in(-0.15, 0.15);
            const double L = size * b.in(0.8, 1.1);
            const double bend = b.in(-0.2, 0.2);
            frondPath(cr, x + ox, y + oy, a, L, 0.2 * size, bend, 14);
            if (shadow) {
                fill(cr, kInk, 0.4);  // blade by blade: overlaps darken
            } else {
                fill(cr, gfx::pk::mix(0x234A26, 0x5A9050, litBy(a)), 1, true);
                stroke(cr, 0.5, 0x0C1E10, 0.6);
            }
        }
    }
}

void reeds(cairo_t* cr, double x, double y, double size, u32 seed) {
    Rng r(seed ^ 0x4EEDu);
    const int n = r.count(10, 8);
    const Rng stems = r;
    // Line caps are context state, so this holds for the stems of both passes until it is set back
    // at the end.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const bool shadow : {true, false}) {
        Rng s = stems;
        const double ox = shadow ? 2.5 : 0, oy = shadow ? 3.2 : 0;
        for (int i = 0; i < n; ++i) {
            const double a = s.angle();
            const double d = size * s.in(0.6, 1.1);
            const double lean = s.in(-0.3, 0.3);
            // Drawn in the shadow pass too, though only the lit pass uses it. Both passes must
            // take the same draws per stem, or the shadows would drift away from their stems.
            const double c = s();
            const double tx = x + d * std::cos(a) + ox, ty = y + d * std::sin(a) + oy;
            const double bx = 0.5 * d * std::cos(a + lean), by = 0.5 * d * std::sin(a + lean);
            cairo_move_to(cr, x + ox, y + oy);
            // The second control point is the tip itself, so the stem sets out in the leaned
            // direction and then straightens toward the tip.
            cairo_curve_to(cr, x + ox + bx, y + oy + by, tx, ty, tx, ty);
            if (shadow) {
                stroke(cr, 1.3, kInk, 0.35);
                continue;
            }
            stroke(cr, 1.3, gfx::pk::mix(0x3A4E24, 0x8A9050, litBy(a)), 1);
            if (c < 0.35) {
                ellipse(cr, x + 0.8 * d * std::cos(a), y + 0.8 * d * std::sin(a), a, 3.2, 1.4);
                fill(cr, 0x4A3420, 1);
            }
        }
    }
    // Without this reset, strokes drawn later on the same context would keep round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void pods(cairo_t* cr, double x, double y, double size, u32 seed, double glowStrength) {
    Rng r(seed ^ 0x7177u);
    const int n = r.count(4, 6);
    // Brown berries, or teal pods that glow.
    const bool teal = (seed >> 11) % 3 != 0;
    // The kind comes from seed bits and not from the generator, so berries and pods share the same
    // layout for a given seed.
    const u32 C = teal ? 0x5AA890 : 0x9A6A3A;
    for (int i = 0; i < n; ++i) {
        const double a = r.angle();
        const double d = size * r.in(0, 0.8);
        const double rr = r.in(1.4, 2.8);
        const double px = x + d * std::cos(a), py = y + d * std::sin(a);
        // The halo goes down before its own pod, which stays crisp on top. Teal pods keep a faint
        // halo even at zero strength: the opacity is 0.12 at 0 and 0.42 at 1.
        if (teal) glow(cr, px, py, 4 * rr, 0x6AD8B8, 0.12 + 0.3 * glowStrength);
        circle(cr, px + 0.8, py + 1.0, rr);
        fill(cr, kInk, 0.4);
        circle(cr, px, py, rr);
        fill(cr, C, 1);
        circle(cr, px - 0.3 * rr, py - 0.3 * rr, 0.4 * rr);
        fill(cr, gfx::pk::light(C, 0.35), 1);
    }
}

Patch flowers(cairo_t* cr, double x, double y, double r, int style, u32 seed) {
    static const u32 pc[5] = {0xA04C6C, 0xB07434, 0xA89A48, 0x8A5AB0, 0xB05A4A};
    // Clamping gives a style outside 0 to 4 the nearest colour instead of reading past the table.
    const u32 C = pc[std::clamp(style, 0, 4)];
    Rng rng(seed ^ 0xF10u);
    const int k = rng.count(0, 7);
    // One draw sets both counts, so leafy patches are also rich in flowers. The loops below run on
    // these same fields, so the returned patch matches what was drawn.
    const Patch patch{k + 6, k + 4};
    for (int i = 0; i < patch.leaves; ++i) {
        const double a = rng.angle();
        const double dist = r * rng.in(0, 0.9);
        const double q = rng.angle();
        ellipse(cr, x + dist * std::cos(a), y + dist * std::sin(a), q, 3.6, 1.4);
        fill(cr, 0x2C5228, 0.9);
    }
    for (int i = 0; i < patch.flowers; ++i) {
        const double a = rng.angle();
        const double dist = r * rng.in(0, 0.85);
        const double K = rng.in(1.8, 3.2);
        const double m = rng.angle();
        const double fx = x + dist * std::cos(a), fy = y + dist * std::sin(a);
        // Adds five circles to one path, turned by m, and leaves the filling to the caller. One
        // fill then covers the whole flower, so overlapping petals do not darken its shadow the
        // way fern blades do.
        auto petals = [&](double dx, double dy) {
            for (int j = 0; j < 5; ++j) {
                const double p = m + j * kTau / 5;
                circle(cr, fx + 0.75 * K * std::cos(p) + dx, fy + 0.75 * K * std::sin(p) + dy, 0.55 * K);
            }
        };
        petals(0.7, 0.9);
        fill(cr, kInk, 0.35);
        petals(0, 0);
        fillRadial(cr, fx - 0.4 * K, fy - 0.4 * K, 0, fx, fy, 1.4 * K,
                   {{0, gfx::pk::light(C, 0.25)}, {1, gfx::pk::dark(C, 0.3)}});
        circle(cr, fx, fy, 0.32 * K);
        fill(cr, 0xC0A040, 1);
    }
    return patch;
}

namespace {

// Colours of one kind of mushroom. The glows flag only permits light on the spots; the strength
// passed in must also be high enough.
struct ShroomPalette {
    u32 cap, spot;
    bool glows;
};

const ShroomPalette& shroomPal(int i) {
    static const ShroomPalette p[4] = {
        {0x6A3226, 0xA89A80, false}, {0x72602E, 0xA8A080, false}, {0x46385A, 0x9A88B0, true}, {0x264E5A, 0x7AB8B0, true}};
    // An index outside 0 to 3 takes the nearest entry, so large values give a glowing kind and
    // negative ones the first.
    return p[std::clamp(i, 0, 3)];
}

void shroomSpots(cairo_t* cr, double x, double y, double r, u32 seed, const ShroomPalette& P, double glowStrength) {
    Rng rng(seed ^ 0x590u);
    const int n = rng.count(6, 8);
    for (int i = 0; i < n; ++i) {
        const double a = rng.angle();
        // The square root spreads spots evenly over the cap's area; a plain draw would crowd them
        // in the middle. The factor 0.78 keeps their centres away from the rim.
        const double e = 0.78 * std::sqrt(rng());
        // Spots shrink outward: the last factor is 1.1 at the centre and 0.71 at the farthest
        // distance, 0.78.
        const double k = r * rng.in(0.06, 0.13) * (1.1 - 0.5 * e);
        const double sx = x + r * e * std::cos(a), sy = y + r * e * std::sin(a);
        // Spots near the rim look foreshortened: short along the radius.
        ellipse(cr, sx, sy, a, (1 - 0.45 * e) * k, k);
        fill(cr, P.spot, 0.85);
        // No draw depends on the glow, so spots keep their places as the strength changes. Light
        // starts with a step: none at 0.3, about 0.1 opacity just above it.
        if (P.glows && glowStrength > 0.3) glow(cr, sx, sy, 3.5 * k, P.spot, 0.35 * glowStrength);
    }
}

}  // namespace

// One call draws either the shadow or the mushroom, never both. The shadow pass ignores the seed
// and the glow.
void shroom(cairo_t* cr, double x, double y, double r, int palette, u32 seed, bool shadow, double glowStrength) {
    const ShroomPalette& P = shroomPal(palette);
    if (shadow) {
        // With r = 10, o is 7: the stem's shadow runs to about (4.3, 5.5) from the centre, and the
        // cap's disc sits a little farther on, at about (5.6, 7.1), with radius 9.5.
        const double o = 0.7 * r;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 0.62 * o, y + 0.78 * o);
        stroke(cr, 0.3 * r, kInk, 0.45);
        circle(cr, x + 1.3 * 0.62 * o, y + 1.3 * 0.78 * o, 0.95 * r);
        fill(cr, kInk, 0.5);
        return;
    }
    // The underside is shifted to the lower right and is slightly larger than the cap painted over
    // it, so only a crescent on that side stays visible.
    const double ux = x + 0.08 * r, uy = y + 0.1 * r;
    circle(cr, ux, uy, r);
    fill(cr, 0x3A3024, 1);
    for (int i = 0; i < 16; ++i) {
        // The gills run from -0.4 to 1.55 radians, which with y pointing down is from the right
        // round to the bottom, where the crescent shows.
        const double g = 0.13 * i - 0.4;
        cairo_move_to(cr, ux + 0.6 * r * std::cos(g), uy + 0.6 * r * std::sin(g));
        cairo_line_to(cr, ux + r * std::cos(g), uy + r * std::sin(g));
    }
    stroke(cr, 0.6, 0x14100C, 0.6);
    circle(cr, x, y, 0.96 * r);
    fillRadial(cr, x - 0.35 * r, y - 0.4 * r, 0.05 * r, x, y, r,
               {{0, gfx::pk::light(P.cap, 0.3)}, {0.55, P.cap}, {1, gfx::pk::dark(P.cap, 0.5)}}, true);
    stroke(cr, 1, gfx::pk::dark(P.cap, 0.7), 1);
    circle(cr, x, y, 0.86 * r);
    stroke(cr, 0.1 * r, gfx::pk::dark(P.cap, 0.5), 0.3);
    for (int j = 0; j < 14; ++j) {
        const double q = 0.16 * j - 0.6;
        cairo_move_to(cr, x + 0.62 * r * std::cos(q), y + 0.62 * r * std::sin(q));
        cairo_line_to(cr, x + 0.94 * r * std::cos(q), y + 0.94 * r * std::sin(q));
    }
    stroke(cr, 0.7, gfx::pk::dark(P.cap, 0.6), 0.35);
    // Spots follow the cap's shading and creases so that these do not streak across them.
    shroomSpots(cr, x, y, r, seed, P, glowStrength);
    glow(cr, x - 0.35 * r, y - 0.38 * r, 0.3 * r, 0xFFFFFF, 0.22);
}

namespace {

// A disc with a wedge cut out at angle D.
void padShape(cairo_t* cr, double x, double y, double r, double D) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    // The arc stops 0.28 radians short of D on both sides, leaving a notch of 0.56, about 32
    // degrees. Cairo joins the centre to the arc's start with a line, and closing the path makes
    // the other edge.
    cairo_arc(cr, x, y, r, D + 0.28, D + kTau - 0.28);
    cairo_close_path(cr);
}

void waterLily(cairo_t* cr, double x, double y, double r) {
    const double F = 0.55 * r;
    for (int k = 0; k < 2; ++k) {
        const double S = k == 0 ? F : 0.62 * F;
        for (int m = 0; m < 8; ++m) {
            // Petals stand pi/4 apart and the inner ring is turned by 0.39, about half of that, so
            // its petals fall between the outer ones.
            const double U = m * kPi / 4 + 0.39 * k;
            ellipse(cr, x + 0.55 * S * std::cos(U), y + 0.55 * S * std::sin(U), U, 0.55 * S, 0.24 * S);
            fill(cr, gfx::pk::mix(0x9A5A7A, 0xC89AB0, 0.4 * litBy(U) + 0.6 * k), 1, true);
            stroke(cr, 0.5, 0x4A2A3A, 0.6);
        }
    }
    circle(cr, x, y, 0.22 * F);
    fill(cr, 0xC8A040, 1);
}

}  // namespace

int lilyPad(cairo_t* cr, double x, double y, double r, int variant, u32 seed) {
    Rng rng(seed ^ 0x11u);
    // The notch angle is drawn once and shared by the shadow, the pad and the veins, which must
    // all agree.
    const double D = rng.angle();
    padShape(cr, x + 1 + 0.12 * r, y + 1 + 0.16 * r, r, D);
    fill(cr, 0x020A08, 0.4);
    const u32 c = variant == 1 ? 0x3C5A26 : (seed >> 9) % 5 == 0 ? 0x5A6A2C : 0x2C5A2E;
    padShape(cr, x, y, r, D);
    fillRadial(cr, x - 0.4 * r, y - 0.4 * r, 0, x, y, 1.1 * r,
               {{0, gfx::pk::light(c, 0.25)}, {0.6, c}, {1, gfx::pk::dark(c, 0.35)}}, true);
    stroke(cr, 0.8, gfx::pk::dark(c, 0.6), 0.9);
    int veins = 0;
    if (r > 7) {
        for (; veins < 9; ++veins) {
            // Nine veins fan from D + 0.5 to D + kTau - 0.5, clear of the notch, which reaches
            // only 0.28 to each side. Pads of radius 7 or less get none, and the function returns
            // 0.
            const double v = D + 0.5 + veins * (kTau - 1) / 8;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 0.85 * r * std::cos(v), y + 0.85 * r * std::sin(v));
        }
        stroke(cr, 0.6, gfx::pk::dark(c, 0.4), 0.55);
    }
    if (variant == 2) waterLily(cr, x, y, r);
    return veins;
}

int vineOver(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, u32 seed, double pixelSize) {
    // Both control points are this one point, so the middle of the curve moves by three quarters
    // of the offset: a sag of 20 shifts it 15 across and 9 down. A negative sag bends it the other
    // way.
    const double cx = (x0 + x1) / 2 + sag, cy = (y0 + y1) / 2 + 0.6 * sag;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
    stroke(cr, 2.6, kInk, 0.35);
    cairo_move_to(cr, x0 - 1, y0 - 1);
    cairo_curve_to(cr, cx - 1, cy - 1, cx - 1, cy - 1, x1 - 1, y1 - 1);
    stroke(cr, 1.6, 0x2A4422, 1);
    // Leaves stop only above 1.6 units a pixel (crown detail stops at 1.6).
    if (pixelSize > 1.6) return 0;
    Rng r(seed ^ 0x717Eu);
    int leaves = 0;
    // Steps of 0.05 to 0.1 along the curve give 10 to 19 leaves. The count goes up with each leaf
    // drawn and is the return value.
    for (double s = 0.05; s < 0.97; ++leaves) {
        const double a = r.angle();
        const double u = 1 - s;
        // The cubic Bezier formula with cx as both middle points; it must match the curve stroked
        // above, or leaves would float off the vine. The -1 below follows the lit stroke's shift.
        const double bx = u * u * u * x0 + 3 * u * u * s * cx + 3 * u * s * s * cx + s * s * s * x1;
        const double by = u * u * u * y0 + 3 * u * u * s * cy + 3 * u * s * s * cy + s * s * s * y1;
        ellipse(cr, bx - 1 + 2.5 * std::cos(a), by - 1 + 2.5 * std::sin(a), a, 3.2, 1.6);
        fill(cr, gfx::pk::mix(0x2E5A2A, 0x6A9A4A, litBy(a)), 1);
        s = s + r.in(0.05, 0.1);
    }
    return leaves;
}

}  // namespace gfx::w6
