// The furred machines of the Orbital Shipyard, seen from above: the mecha
// lion with its two-ringed mane and curled tail, and the steam beaver, a
// copper engine with a riveted paddle tail and smoking stacks.
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "art/beasts/beasts_w7_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::clockwork {

// ---- mecha lion -------------------------------------------------------------------------

namespace {

// Right half of the outline, mirrored by sym: a start point, then six numbers for every curve. The
// lion's fill and its clip both call this, so the bands keep to the same edge.
void lionBody(cairo_t* cr) { sym(cr, {0, -56, 40, -56, 60, -30, 60, 20, 60, 70, 46, 112, 0, 114}); }

// A paw: four ivory claws pointing up, the pad over their roots and the toes
// on the pad's upper edge.
struct Paw {
    // (cx, cy) is the pad's centre for the right side, y0 the line of claw roots and toes, y1 the
    // claw tips. In both table entries y0 is six above cy, which puts the roots under the pad.
    double cx, cy, y0, y1;
    std::uint32_t seed;
};

// Mirrors x through s and draws claws, pad, then toes. As m runs from -1 to 2, the toes sit at -5,
// 0, 5 and 10 from the centre, leaning to the outer side on both flanks.
void paw(cairo_t* cr, const Paw& p, int s) {
    const double cx = p.cx * s;
    for (int m = -1; m <= 2; ++m)
        blade(cr, cx + 5 * m * s, p.y0, cx + 6.5 * m * s, p.y1, 4, 0.05 * s, kIvory, 0.5);
    ellipse(cr, cx, p.cy, 14, 12);
    metalFill(cr, kBrass, cx - 14, p.cy - 12, cx + 14, p.cy + 12, 1.2, 10, p.seed);
    for (int m = -1; m <= 2; ++m) {
        const double x = cx + 5 * m * s;
        circle(cr, x, p.y0, 3.2);
        // The toe's vertical range is taken from cy, not y0. It matches the circle's centre while
        // y0 equals cy - 6, so a paw with another spacing needs this changed too.
        metalFill(cr, kCopper, x - 3, p.cy - 9, x + 3, p.cy - 3, 0.5, kPlain, kNoSeed);
    }
}

// A mane ring: blades from radius 26 out to `reach`, each leaning .12 rad
// clockwise, the ring squeezed to .95 of its height.
void maneRing(cairo_t* cr, double offset, double reach, double width, unsigned c) {
    for (int k = 0; k < 22; ++k) {
        // Blades stand 360 / 22, about 16.4 degrees, apart. An offset of 0.5 turns the ring by
        // half that, placing its blades in the gaps of a ring with offset 0.
        const double t = 2 * kPi * (k + offset) / 22;
        blade(cr, 26 * std::cos(t), -86 + 0.95 * 26 * std::sin(t), reach * std::cos(t + 0.12),
              -86 + 0.95 * reach * std::sin(t + 0.12), width, 0.06, c, 0.9);
    }
}

}  // namespace

// Painted from the tail upward: tail, limbs and paws, body with its bands, spine, joints, mane,
// ears, face. The mane has to follow the body and precede the face, since it overlaps the first
// and is covered in the middle by the second.
void paintLion(cairo_t* cr) {
    // The tail starts at y = 104, inside the body that ends at 114, so the body drawn later hides
    // the joint.
    pipe(cr, {0, 104}, {6, 124}, {26, 128}, {36, 134}, 5, kBrass);
    // Twelve blades 30 degrees apart form the tuft, reaching 11 units sideways and 9 lengthwise.
    // The glow and the gold disc then cover their common root.
    for (int k = 0; k < 12; ++k) {
        const double t = k * kPi / 6;
        blade(cr, 40, 136, 40 + 11 * std::cos(t), 136 + 9 * std::sin(t), 4, 0.1, kCopper, 0.5);
    }
    pk::glowDot(cr, 40, 136, 12, kAmber, 0.9);
    metalDisc(cr, 40, 136, 4, kGold, 0.5);

    constexpr Paw kPaws[] = {{.cx = 68, .cy = -54, .y0 = -60, .y1 = -74, .seed = 91},
                             {.cx = 64, .cy = 110, .y0 = 104, .y1 = 90, .seed = 92}};
    // Limb plates go down before the paws, so the pads cover the plates' outer ends. The body
    // later covers the inner ends.
    for (int s : kSides) {
        limbPlate(cr, 38 * s, -24, 64 * s, -50, 32, 22, kCopper, 14, 85);
        limbPlate(cr, 38 * s, 82, 60 * s, 104, 34, 22, kCopper, 14, 86);
        for (const Paw& p : kPaws) paw(cr, p, s);
    }

    lionBody(cr);
    metalFill(cr, kCopper, -60, -56, 60, 114, 2, 80, 93);
    clipTo(cr, [&] { lionBody(cr); });
    // Bands step by 26 but span 28, from h - 4 to h + 24, so neighbouring spans share two units:
    // the first covers -44 to -16, the next -18 to 10. The seed 95 + j gives every band its own.
    for (int j = 0; j < 6; ++j) {
        const double h = 26 * j - 40;
        archBand(cr, 70, h + 12, h - 4, h + 24, h + 8);
        metalFill(cr, j % 2 ? kBrass : light(kBrass, 0.1), -60, h - 4, 60, h + 24, 0.9, 20, 95 + j);
        // A straight row: near the middle it sits on the body below the band.
        for (int k = 0; k <= 10; ++k) rivet(cr, -48 + 9.6 * k, h + 13, 1, kGold);
    }
    cairo_restore(cr);

    // Drawn after the clip has ended, so the spine plate lies over the bands. Its top at y = -50
    // is later hidden under the head.
    sym(cr, {0, -50, 6, -50, 8, 0, 8, 40, 8, 80, 6, 104, 0, 108});
    metalFill(cr, kGold, -8, -50, 8, 108, 1, 10, 97);
    for (double y : {-30, 0, 30, 60, 90}) pk::gem(cr, 0, y, 4, kRuby);
    for (int s : kSides) {
        pk::filigree(cr, 10 * s, 20, 30 * s, 6, 0.3 * s, kGold);
        pk::filigree(cr, 10 * s, 84, 26 * s, 70, 0.3 * s, kGold);
    }
    for (int s : kSides) {
        struct Joint {
            double x, y;
        };
        // The side is already in j.x, so nothing below multiplies by s again. The 44.0 and 34.0
        // matter: an int product here would be a narrowing conversion inside braces and would not
        // compile.
        for (Joint j : {Joint{44.0 * s, -10}, Joint{34.0 * s, 56}}) {
            metalDisc(cr, j.x, j.y, 22, kGunmetal, 1.2);
            for (int k = 0; k < 14; ++k) {
                const double b = 2 * kPi * k / 14;
                rivet(cr, j.x + 19.5 * std::cos(b), j.y + 19.5 * std::sin(b), 1.1, kGold);
            }
            pk::glowDot(cr, j.x, j.y, 18, kAmber, 0.35);
        }
    }

    // The long copper ring comes first and the shorter gold one over it, half a step round, so
    // copper tips show between and beyond the gold. Swapping the calls would bury the gold ring.
    maneRing(cr, 0, 58, 15, kCopper);
    maneRing(cr, 0.5, 46, 12, kGold);
    // Eleven energy lines run from about radius 34 to 52 and lean 0.1 radians, in the same
    // direction as the blades.
    for (int m = 0; m <= 10; ++m) {
        const double q = 2 * kPi * m / 11 + 0.15;
        pk::energyLine(cr, 34 * std::cos(q), -86 + 33 * std::sin(q), 52 * std::cos(q + 0.1),
                       -86 + 50 * std::sin(q + 0.1), kAmber, 0.5);
    }
    // The ears precede the face, which reaches x = ±28 and so covers their inner parts.
    for (int s : kSides) {
        const double x = 22 * s;
        metalDisc(cr, x, -112, 8, kBrass, 0.8);
        enamelDisc(cr, x, -112, 4, kRuby, 0.5, kBrass);
    }
    sym(cr, {0, -116, 18, -116, 28, -104, 28, -88, 28, -72, 16, -58, 0, -56});
    metalFill(cr, kBrass, -28, -116, 28, -56, 1.5, 30, 99);
    sym(cr, {0, -96, 6, -96, 8, -84, 10, -74, 14, -68, 8, -60, 0, -60});
    metalFill(cr, kGold, -14, -96, 14, -60, 0.9, kPlain, kNoSeed);
    for (int s : kSides) {
        curve(cr, 4 * s, -70, 10 * s, -66, 18 * s, -66, 22 * s, -72);
        groove(cr, 0.9, 0.5);
        // Three whiskers on either side: the front one rises four units toward the tip, the middle
        // two, the last none, while their length grows.
        pk::line(cr, 14 * s, -70, 34 * s, -74, 0.5, kIvory, 0.8);
        pk::line(cr, 14 * s, -67, 36 * s, -69, 0.5, kIvory, 0.8);
        pk::line(cr, 14 * s, -64, 38 * s, -64, 0.5, kIvory, 0.8);
        // The fang runs from y = -62 to -52, past the chin at -56, so its tip shows beyond the
        // face.
        blade(cr, 6 * s, -62, 5 * s, -52, 3.5, 0, kIvory, 0.4);
        lensEye(cr, 13 * s, -92, 4.6, kAmber);
    }
    sym(cr, {0, -74, 4, -74, 6, -72, 5, -69, 3, -66, 1, -66, 0, -66});
    enamelFill(cr, 0x2A1810, -6, -74, 6, -66, 0.5, kBrass);
    pk::gem(cr, 0, -106, 4.5, kAmber);
}

// ---- steam beaver -------------------------------------------------------------------------

namespace {

// The three outlines are functions because a cairo path is used up by filling or stroking and has
// to be laid again for the next use.
void beaverTail(cairo_t* cr) { sym(cr, {0, 36, 18, 36, 42, 58, 42, 84, 42, 108, 22, 122, 0, 122}); }
void beaverBody(cairo_t* cr) { sym(cr, {0, -72, 40, -72, 62, -42, 62, -4, 62, 36, 42, 58, 0, 60}); }
void beaverHead(cairo_t* cr) { sym(cr, {0, -116, 22, -116, 40, -104, 40, -86, 40, -68, 28, -58, 0, -56}); }

}  // namespace

// Painted from the back forward: tail, hind feet, body, boiler, stacks, forepaws, ears, head. The
// fittings follow the fur, which would otherwise cover them.
void paintBeaver(cairo_t* cr) {
    beaverTail(cr);
    metalFill(cr, kGunmetal, -42, 36, 42, 122, 2, kPlain, kNoSeed);
    clipTo(cr, [&] { beaverTail(cr); });
    // Two opposite diagonals per step make the crosshatch. A line shifts 80 units sideways over
    // its height, so J has to run far past the tail's half-width of 42 to fill the corners; the
    // clip trims the rest.
    for (int k = 0; k <= 26; ++k) {
        const double J = -120 + 9 * k;
        segment(cr, J - 40, 34, J + 40, 124);
        groove(cr, 0.8, 0.5);
        segment(cr, J + 40, 34, J - 40, 124);
        groove(cr, 0.8, 0.5);
    }
    for (int r = 0; r <= 9; ++r) {
        const double y = 40 + 9 * r;
        // The remainder staggers the rows by half a pitch: y = 40 gives 4 / 2 - 40 = -38, y = 49
        // gives 13 / 2 - 40 = -33.5, and y = 58 is back at -38.
        for (double x = std::fmod(y, 18) / 2 - 40; x < 40; x += 9) rivet(cr, x, y, 0.9, kSteel);
    }
    cairo_restore(cr);
    // The outline is laid again and stroked after the clip has ended. Inside the clip the outer
    // half of this border would be cut away.
    beaverTail(cr);
    stroke(cr, kCopper, 1, 3.2);
    ring(cr, 0, 72, 24, 17);
    metalFill(cr, kBrass, -24, 48, 24, 96, 1, 12, 4);
    // Radius 20.5 is midway between the ring's 17 and 24, so the sixteen rivets run along the
    // middle of the metal.
    for (int n = 0; n < 16; ++n)
        rivet(cr, 20.5 * std::cos(22.5 * n * kDeg), 72 + 20.5 * std::sin(22.5 * n * kDeg), 1.1, kBrass);

    constexpr double kToes[] = {-10, 14, 38, 62, 86};
    for (int s : kSides) {
        const double x = 50 * s;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 28);
        // The web's corners lie on an ellipse of 30 by 26 around (x, 40). The sign s applies to
        // the cosine, so the toes spread outward on both sides.
        for (double a : kToes) cairo_line_to(cr, x + 30 * s * std::cos(a * kDeg), 40 + 26 * std::sin(a * kDeg));
        cairo_close_path(cr);
        enamelFill(cr, kTeal, x - 30, 24, x + 30, 68, 0.8, kCopper);
        // The toe pistons reach one unit beyond the web's corners and share its angles, so a
        // change to kToes moves both. The limb plate ends at their common root and covers it.
        for (double a : kToes)
            piston(cr, x, 34, x + 31 * s * std::cos(a * kDeg), 40 + 27 * std::sin(a * kDeg), 3.5, kSteel);
        limbPlate(cr, 34 * s, 20, x, 34, 24, 18, kCopper, 8, 6);
    }

    beaverBody(cr);
    metalFill(cr, kCopper, -62, -72, 62, 60, 1.6, 50, 41);
    clipTo(cr, [&] { beaverBody(cr); });
    // The fur reaches slightly past the body's half-width, 64 against 62, so the edges are
    // covered, and the clip stops strands from spilling out.
    fur(cr, 0, -6, 64, 66, 220, 77, 4);
    cairo_restore(cr);
    for (int s : kSides) {
        rect(cr, 28 * s, -12, 60 * s, -3);
        metalFill(cr, kBrass, 28 * s, -12, 60 * s, -3, 0.8, kPlain, kNoSeed);
        for (int j = 0; j < 5; ++j) rivet(cr, (32 + 6 * j) * s, -7.5, 1, kBrass);
    }
    // The boiler follows the side straps, whose inner ends at x = ±28 lie under its radius of 31.
    circle(cr, 0, -6, 31);
    metalFill(cr, kBrass, -31, -37, 31, 25, 1.6, 30, 51);
    for (double r : {25.0, 18.5, 12.0}) {
        circle(cr, 0, -6, r);
        groove(cr, 0.9, 0.45);
    }
    // Radius 28 places the twenty rivets halfway between the outer groove at 25 and the rim at 31.
    for (int n = 0; n < 20; ++n)
        rivet(cr, 28 * std::cos(18 * n * kDeg), -6 + 28 * std::sin(18 * n * kDeg), 1.2, kBrass);
    dial(cr, -11, -12, 8.5, 4, 5.5);
    coreWindow(cr, 12, 3, 8.5, kAmber, 0.6);

    for (int s : kSides) {
        const double x = 42 * s;
        pipe(cr, {20.0 * s, -30}, {26.0 * s, -38}, {32.0 * s, -40}, {38.0 * s, -36}, 4.5, kCopper);
        // The disc covers the pipe's end at (±38, -36). The ring, dark bore, glow and steam then
        // follow from the bottom up; the bore's radius of 5 matches the ring's opening.
        metalDisc(cr, x, -32, 8.5, kGunmetal, 1);
        ring(cr, x, -32, 8.5, 5);
        metalFill(cr, kBrass, x - 8.5, -40.5, x + 8.5, -23.5, 0.8, kPlain, kNoSeed);
        circle(cr, x, -32, 5);
        fill(cr, 0x140804, 1);
        pk::glowDot(cr, x, -32, 6, kAmber, 0.8);
        steam(cr, 44 * s, -34, 9, 0.6 * s, 0.6);
    }
    for (int s : kSides) {
        // Claw roots are 3.5 apart and the tips 4.5, so the four spread slightly. The plate drawn
        // next lies over the roots.
        for (int i = 0; i < 4; ++i)
            blade(cr, (34 + 3.5 * i) * s, -72, (32 + 4.5 * i) * s, -84, 3, 0, light(kSteel, 0.3), 0.4);
        limbPlate(cr, 46 * s, -48, 40 * s, -70, 16, 13, kCopper, 6, 8);
    }
    for (int s : kSides) {
        const double x = 34 * s;
        metalDisc(cr, x, -100, 8.5, kCopper, 1);
        enamelDisc(cr, x, -100, 4.2, kRuby, 0.6, kBrass);
    }
    beaverHead(cr);
    metalFill(cr, kCopper, -40, -116, 40, -56, 1.4, 24, 61);
    clipTo(cr, [&] { beaverHead(cr); });
    fur(cr, 0, -86, 40, 30, 70, 63, 3.2);
    cairo_restore(cr);
    sym(cr, {0, -114, 9, -114, 16, -108, 16, -98, 16, -88, 8, -84, 0, -84});
    metalFill(cr, kBrass, -16, -114, 16, -84, 0.9, 10, 64);
    for (int s : kSides) {
        // Two incisors with a gap of 1.2 between them. They reach y = -126, ten units beyond the
        // front of the head, and overlap the muzzle plate because they come after it.
        rect(cr, 0.6 * s, -126, 6.6 * s, -112);
        enamelFill(cr, kIvory, 0.6 * s, -126, 6.6 * s, -112, 0.7, kGold);
    }
    for (int s : kSides) {
        // Whiskers start three units apart and end six apart, so they fan out; the tips also move
        // outward from x = 36 to 40.
        for (int i = 0; i < 3; ++i)
            pk::line(cr, 12 * s, -100 + 3 * i, (36 + 2 * i) * s, -108 + 6 * i, 0.5, light(kSteel, 0.4), 0.85);
        lensEye(cr, 22 * s, -90, 4.4, kCyan);
        pk::filigree(cr, 6 * s, -72, 26 * s, -68, 0.2 * s, kGold);
    }
    ellipse(cr, 0, -109, 5, 3.4);
    fill(cr, 0x201010, 1);
    pk::glowDot(cr, 0, -109, 4, kAmber, 0.6);
    pk::gem(cr, 0, -76, 4, kCyan);
}

}  // namespace gfx::clockwork
