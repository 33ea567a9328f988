// The pieces of the runners the play field assembles frame by frame: the
// hyena's head, jaw, mouth and fangs, the buffalo's body, head and legs, the
// rat's body, legs and tail discs, and the still portraits of the hyena and
// the buffalo built from the same pieces. Desert kit fur throughout; each
// piece seeds its own generator from its first int, so a piece looks the
// same whichever way it faces.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w1_kit.h"
#include "game/anatomy.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::desert {

namespace {

// A lip line: the cubic stroked with round caps and joins.
void lip(cairo_t* cr, Pt from, Pt c1, Pt c2, Pt to, double width, unsigned colour, double alpha) {
    // The curve step opens a new path, so nothing left on the context is stroked with the lip. The
    // cap and join are not put back here; the Scope around the piece undoes them.
    steps::curve(cr, from, c1, c2, to);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, colour, alpha, width);
}

// ---- hyena ------------------------------------------------------------------------------

constexpr unsigned kTawny = 0xc49a5e;
constexpr unsigned kSpot = 0x2e2014;
constexpr unsigned kMuzzle = 0x4a3020;
constexpr unsigned kLipRed = 0xc04a5a;

// `count` dark spots strewn over a box, five draws each in the order angle,
// ry, rx, y, x.
struct Spots {
    // A base and its K partner give base + K * draw. The initialiser is positional, ry before rx
    // and y before x: with x0 = -150 and xK = 100, a draw of 0.5 puts a spot at x = -100.
    int count;
    double ry0, ryK, rx0, rxK, y0, yK, x0, xK;
};
void spots(cairo_t* cr, Rng& rng, const Spots& s) {
    for (int i = 0; i < s.count; ++i) {
        // One statement per draw fixes the order. Inside the blot call the language leaves the
        // order of the arguments open, and the same seed could then give different spots from one
        // build to another.
        const double angle = 3 * rng.unit();
        const double ry = s.ry0 + s.ryK * rng.unit();
        const double rx = s.rx0 + s.rxK * rng.unit();
        const double y = s.y0 + s.yK * rng.unit();
        const double x = s.x0 + s.xK * rng.unit();
        blot(cr, x, y, rx, ry, kSpot, 0.55, angle);
    }
}

// Painted back to front: the shapes reaching back to x = -165, the upright one, then the face over
// their front edges, and last the nose, eye and lip. They share one generator, so changing how
// many numbers an early shape takes alters the fur of the later ones.
void hyenaHead(cairo_t* cr, Rng& rng) {
    furShape(cr, {{-165, -70}, {-90, -88}, {-50, -60}, {-40, 40}, {-70, 80}, {-165, 96}}, dark(kTawny, 0.08), rng, 2,
             700, backward(-0.05), 9, 0.9, [&] {
                 // Twelve spots at five draws take 60 numbers from the generator captured by
                 // reference, so the count cannot change without moving what is drawn after it.
                 spots(cr, rng, {12, 5, 4, 6, 5, -40, 110, -150, 100});
                 blot(cr, -100, 70, 70, 20, dark(kTawny, 0.3), 0.45);
             });
    furShape(cr, {{-165, -66}, {-140, -112}, {-100, -116}, {-62, -92}, {-58, -66}, {-100, -64}, {-165, -40}}, 0x3a2818,
             rng, 6, 420, backward(-0.08), 14, 1.2);
    furShape(cr, {{-62, -78}, {-84, -126}, {-66, -152}, {-38, -140}, {-30, -96}}, kTawny, rng, 1.6, 180, from(-50, -80), 6,
             0.7, [&] {
                 blot(cr, -60, -124, 14, 20, 0x2a1810, 0.85, 0.3);
                 blot(cr, -64, -146, 10, 8, kSpot, 0.9);
             });
    const Outline face = {{-84, -58}, {-56, -96}, {-10, -108}, {34, -92}, {64, -66}, {96, -50}, {120, -40},
                          {130, -28}, {128, -8},  {116, 12},   {60, 12},  {0, 10},    {-50, 14}, {-86, 0}};
    furShape(cr, face, kTawny, rng, 1.5, 1100, backward(-0.04), 7, 0.85, [&] {
        blot(cr, 96, -22, 42, 24, kMuzzle, 0.85);
        blot(cr, 30, -44, 26, 16, kMuzzle, 0.45);
        blot(cr, -20, -84, 50, 18, light(kTawny, 0.25), 0.5);
        spots(cr, rng, {16, 3, 3, 4, 4, -70, 70, -78, 100});
        blot(cr, 20, -8, 46, 12, 0x6a4a2a, 0.4);
    });
    // The box given to shaded is the ellipse's centre plus and minus its radii, 126 - 10 = 116 to
    // 136 and -26 - 8 = -34 to -18, with the tilt left out. Move both together.
    ellipse(cr, 126, -26, 10, 8, 0.3);
    shaded(cr, 0x14100c, {116, -34, 136, -18}, {}, 0.7, 0.5);
    blot(cr, 123, -30, 3, 2, 0xffffff, 0.5);
    blot(cr, 130, -22, 3, 2, 0x000000, 0.9);
    pk::glowDot(cr, 34, -52, 18, 0xffb020, 0.55);
    beastEye(cr, 34, -52, {.r = 7.5, .colour = 0xffc030, .angle = -0.25, .slitWidth = 0, .squash = 0.9});
    pk::line(cr, 18, -66, 52, -60, 2.6, kSpot, 0.9);
    lip(cr, {-44, 12}, {10, 13}, {70, 15}, {116, 16}, 4.5, kLipRed, 0.95);
}

// The jaw shares the head's coordinates: its upper edge runs just under the head's lip line, so
// painting both with no offset between them gives a closed mouth.
void hyenaJaw(cairo_t* cr, Rng& rng) {
    const Outline jaw = {{-60, 6},  {-30, 16}, {20, 20}, {70, 22},  {108, 23},  {120, 28},
                         {112, 42}, {80, 50},  {30, 58}, {-10, 66}, {-48, 66}, {-66, 44}};
    furShape(cr, jaw, kTawny, rng, 1.8, 300, from(-60, 40), 6, 0.8, [&] {
        blot(cr, 80, 40, 40, 12, kMuzzle, 0.75);
        blot(cr, 0, 58, 60, 10, dark(kTawny, 0.3), 0.5);
        // These spots take no draws: x steps from -40 to 60 by 20 while y alternates between 44
        // and 50.
        for (int i = 0; i < 6; ++i) blot(cr, 20 * i - 40, 44 + 6 * (i % 2), 5, 4, kSpot, 0.5);
    });
    lip(cr, {-30, 18}, {10, 21}, {70, 23}, {112, 25}, 5, kLipRed, 0.95);
}

// The generator is accepted but not used, because paintPiece calls its painters with one common
// signature.
void hyenaMouth(cairo_t* cr, Rng&) {
    steps::shadedOutline(
        cr, {{-46, 10}, {30, 13}, {112, 18}, {108, 40}, {60, 50}, {-10, 54}, {-48, 40}}, 0x5a0e16,
        [&] {
            blot(cr, 34, 38, 56, 12, 0xe06a7a, 0.9);
            blot(cr, -26, 32, 22, 18, 0x1a0408, 0.95);
        },
        0.6, 0.5);
}

// ---- buffalo ----------------------------------------------------------------------------

constexpr unsigned kBisonCoat = 0x6a4a30;
constexpr unsigned kBisonShag = 0x3a2616;
constexpr unsigned kBisonBlack = 0x1e140c;

void bisonBody(cairo_t* cr, Rng& rng) {
    furShape(cr, taper({{-96, -12}, {-112, 4}, {-118, 26}}, {5, 4, 3}, 0.3, 0.6), kBisonCoat, rng, 1, 40, backward(0.05),
             4, 0.6);
    // This piece starts at y = 22, four units above the end of the one before it, so no gap shows
    // between the two.
    furShape(cr, taper({{-118, 22}, {-122, 40}}, {6, 7}, 0.3, 1), kBisonBlack, rng, 2.4, 40, backward(0.05), 4, 0.6);
    furShape(cr, {{-100, -20}, {-70, -42}, {-20, -48}, {10, -40}, {12, 40}, {-30, 46}, {-80, 40}, {-104, 14}},
             kBisonCoat, rng, 1.6, 520, backward(-0.04), 6, 0.8, [&] {
                 blot(cr, -50, -30, 50, 14, light(kBisonCoat, 0.25), 0.5);
                 blot(cr, -40, 34, 60, 12, dark(kBisonCoat, 0.35), 0.5);
             });
    // The hump goes on last, over the body's front edge.
    furShape(cr,
             {{-20, -50}, {10, -86}, {50, -92}, {80, -70}, {96, -30}, {94, 20}, {80, 56}, {40, 60}, {0, 54}, {-24, 20}},
             kBisonShag, rng, 5.5, 1100, from(30, -40), 11, 1.1, [&] {
                 blot(cr, 40, -70, 40, 14, light(kBisonShag, 0.35), 0.5);
                 blot(cr, 60, 20, 30, 30, kBisonBlack, 0.5);
             });
}

// The head is drawn in the body's coordinates. It starts at x = 80 while the hump reaches x = 96,
// so painted after the body it covers the join.
void bisonHead(cairo_t* cr, Rng& rng) {
    furShape(cr, {{80, -18}, {108, -26}, {130, -14}, {140, 12}, {136, 38}, {122, 54}, {100, 56}, {84, 40}}, kBisonShag,
             rng, 3, 400, from(110, -20), 7, 0.9, [&] {
                 blot(cr, 124, 40, 14, 12, 0x2a1c12, 0.8);
                 blot(cr, 106, -10, 22, 10, light(kBisonShag, 0.3), 0.5);
             });
    furShape(cr, {{96, 50}, {120, 54}, {116, 84}, {104, 92}, {94, 72}}, kBisonBlack, rng, 3, 160, backward(0.1), 8, 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, 104, -14);
    cairo_curve_to(cr, 112, -30, 126, -38, 124, -54);
    cairo_curve_to(cr, 118, -42, 104, -32, 96, -20);
    cairo_close_path(cr);
    // The gradient runs along the horn from its root at (96, -20) to its tip at (124, -54), dark
    // at both ends and palest at 0.6 of the way.
    linearSource(cr, 96, -20, 124, -54, {{0, 0x4a3a2a, 1}, {0.6, 0xd8c8a8, 1}, {1, 0x3a2a1a, 1}});
    // The path is kept so that the next stroke outlines the same horn; a plain fill would clear
    // it.
    cairo_fill_preserve(cr);
    strokeWith(cr, 0x1c120c, 0.9, 1);
    pk::glowDot(cr, 116, 4, 9, 0xff6020, 0.6);
    beastEye(cr, 116, 4, {.r = 4, .colour = 0xff8030, .angle = 0.2, .slitWidth = 0, .squash = 0.9});
    blot(cr, 134, 26, 3, 4, 0x000000, 0.9);
}

// A leg painted as one layer at (x, y), faded by alpha.
void bisonLegAt(cairo_t* cr, double x, double y, int leg, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The leg is gathered in a group and faded once as a whole. Fading each hair and shape by
    // itself would let the overlapping layers show through one another.
    cairo_push_group(cr);
    paintBisonLeg(cr, leg, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// ---- rat ----------------------------------------------------------------------------------

constexpr unsigned kRatFur = 0x6c6156;
constexpr unsigned kRatDark = 0x3e352d;
constexpr unsigned kRatPale = 0xb0a596;
constexpr unsigned kRatPink = 0xd8a49e;

// Hairs lie backward and a little down, turning slowly with height.
double ratFlow(double, double y) { return 0.94 * kPi + 0.002 * y; }

void ratBody(cairo_t* cr, Rng& rng) {
    // Drawn in a frame 8 units back, which centres the rat in its sprite.
    cairo_translate(cr, -8, 0);
    const Outline head = {{30, -28}, {56, -31}, {76, -24}, {94, -12}, {106, 0}, {111, 7},
                          {105, 13}, {90, 16},  {70, 20},  {46, 24},  {30, 12}};
    furShape(
        cr, head, kRatFur, rng, 1.6, 560, from(118, 6), 5.5, 0.7,
        [&] {
            blot(cr, 64, -20, 32, 8, kRatDark, 0.5);
            blot(cr, 80, 14, 26, 6, kRatPale, 0.6);
            blot(cr, 96, 2, 10, 6, light(kRatFur, 0.3), 0.45);
        },
        0.7);
    const Outline body = {{-90, 10}, {-88, -12}, {-76, -32}, {-52, -46}, {-22, -50}, {6, -46},   {28, -37}, {44, -24},
                          {54, -8},  {54, 10},   {44, 24},   {20, 32},   {-14, 36},  {-50, 34}, {-76, 26}};
    // The body goes on after the head and overlaps it from x = 30 to 54, so its fur hides the back
    // edge of the head. The ear, painted later, sits across that join.
    furShape(
        cr, body, kRatFur, rng, 2.6, 1300, ratFlow, 8, 0.9,
        [&] {
            blot(cr, -20, -42, 74, 16, kRatDark, 0.75);
            blot(cr, -20, 34, 64, 14, kRatPale, 0.7);
            blot(cr, -68, 10, 22, 28, dark(kRatFur, 0.2), 0.4);
            blot(cr, 26, -30, 26, 12, light(kRatFur, 0.25), 0.4);
        },
        0.3);
    ellipse(cr, 109, 6, 4.2, 3.6);
    shaded(cr, 0xd08890, {105, 2.4, 113.2, 9.6}, {}, 0.5, 0.5);
    pk::line(cr, 107, 11, 98, 14, 0.9, 0x3a2a26, 0.7);
    ellipse(cr, 56, -31, 12.5, 14.5, -0.35);
    shaded(
        cr, 0x9c7c76, {43.5, -45.5, 68.5, -16.5},
        [&] {
            // The inner ear lays its own path, centred 1.5 right of and 1 below the outer one.
            // Before the tilt that leaves a rim of 5.5 units on the left and 2.5 on the right.
            ellipse(cr, 57.5, -30, 8.5, 10.5, -0.35);
            radialSource(cr, 56, -34, 1, 57.5, -30, 11, {{0, light(kRatPink, 0.3), 1}, {1, dark(kRatPink, 0.3), 1}});
            cairo_fill(cr);
        },
        0.7, 0.5);
    ellipse(cr, 84, -7, 5.6, 5);
    fillWith(cr, dark(kRatFur, 0.6), 0.9);
    ellipse(cr, 84, -7, 4.4, 4);
    radialSource(cr, 83, -8.5, 0.3, 84, -7, 4.6, {{0, 0x403838, 1}, {1, 0x050404, 1}});
    cairo_fill(cr);
    blot(cr, 82.4, -8.6, 1.6, 1.3, 0xffffff, 0.95);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Seven whiskers fan from -0.55 to 0.59 radians before the jitter, and positive angles point
    // down because y grows downward. Each takes four draws, in the order angle, length, root x,
    // root y.
    for (int i = 0; i < 7; ++i) {
        const double a = 0.19 * i - 0.55 + (0.1 * rng.unit() - 0.05);
        const double L = 20 + 8 * rng.unit();
        const double x0 = 100 + (4 * rng.unit() - 2);
        const double y0 = 8 + (4 * rng.unit() - 2);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        // The first control needs no cap: with draws up to 1 the root is at most 102 and half the
        // length at most 14, which makes 116. A level whisker of length 24 would end near 124 and
        // is held at 116.5.
        cairo_curve_to(cr, x0 + 0.5 * L * std::cos(a), y0 + 0.5 * L * std::sin(a) - 2,
                       std::min(x0 + 0.8 * L * std::cos(a), 116.5), y0 + 0.8 * L * std::sin(a),
                       std::min(x0 + L * std::cos(a), 116.5), y0 + L * std::sin(a) + 2);
        // The cap keeps the longest whisker inside the sprite: its end and
        // the control that would bow it out past the end.
        strokeWith(cr, 0xe8e0d8, 0.55, 0.7);
    }
}

// The fore and hind legs differ in their spines, widths and fur only.
struct RatLeg {
    Outline spine;
    // One width for each of the three spine points, handed to taper in the same order; g0 to g2 do
    // the same for the foot.
    double w0, w1, w2;
    double tuft;
    int hairs;
    double length;
    Outline foot;
    double g0, g1, g2;
    double toeX;
};
// The two tables are built on the first call and live until the program ends, so the returned
// reference stays valid. Part 1 gives the fore leg and anything else the hind leg.
const RatLeg& ratLeg(int part) {
    static const RatLeg kFore{{{0, -18}, {1, -2}, {2, 10}}, 7, 4.5, 3, 1.0, 50, 3.5, {{2, 9}, {7, 14}, {12, 15}},
                              3, 2.6, 2, 11};
    static const RatLeg kHind{{{0, -18}, {-3, -4}, {-2, 8}}, 9, 6, 3.5, 1.2, 60, 4, {{-3, 8}, {6, 13}, {17, 15}},
                              3.4, 2.8, 2.2, 16};
    return part == 1 ? kFore : kHind;
}

// The leg is furred first, then the foot is laid over its lower end. Their spines meet there: the
// fore leg ends at (2, 10) and its foot starts at (2, 9).
void ratLegPiece(cairo_t* cr, Rng& rng, int part) {
    const RatLeg& leg = ratLeg(part);
    furShape(cr, taper(leg.spine, {leg.w0, leg.w1, leg.w2}, 0.5, 0.4), kRatFur, rng, leg.tuft, leg.hairs, from(0, -30),
             leg.length, 0.7);
    // A smooth pink foot: no tufts, no hairs, no draws.
    furShape(cr, taper(leg.foot, {leg.g0, leg.g1, leg.g2}, 0.5, 0.8), kRatPink, rng, 0, 0, from(0, 0), 1, 0.7);
    // Each toe lies 1.8 right of and 1.2 below the last, and its dark claw begins where the toe
    // ends. The fore leg's third toe starts at (14.6, 16.4) and its claw ends at (18.8, 18.6).
    for (int j = 0; j < 3; ++j) {
        const double x = leg.toeX + 1.8 * j, y = 14 + 1.2 * j;
        pk::line(cr, x, y, x + 3, y + 1.5, 1.2, light(kRatPink, 0.15), 0.9);
        pk::line(cr, x + 3, y + 1.5, x + 4.2, y + 2.2, 0.6, 0x2a2420, 0.8);
    }
}

void ratTailDisc(cairo_t* cr, bool ringed) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
    radialSource(cr, -3, -3.5, 1, 0, 0, 9.5,
                  {{0, light(kRatPink, 0.25), 1}, {0.55, mix(kRatPink, 0x9a8a88, 0.35), 1}, {1, dark(0x9a8a88, 0.45), 1}});
    cairo_fill(cr);
    if (!ringed) return;
    // Every fourth segment of the tail is marked.
    cairo_arc(cr, 0, 0, 8.4, 0, 2 * kPi);
    // At radius 8.4 and width 1 the ring reaches out to 8.9, which keeps it inside the disc's edge
    // at 9.
    strokeWith(cr, dark(kRatPink, 0.5), 0.45, 1);
}

// These wrappers fix the part number so that the painters fit paintPiece's list. The 1 and 2 agree
// with the positions in paintRatProfile, and both must change together.
void ratForeleg(cairo_t* cr, Rng& rng) { ratLegPiece(cr, rng, 1); }
void ratHindLeg(cairo_t* cr, Rng& rng) { ratLegPiece(cr, rng, 2); }
void ratDisc(cairo_t* cr, Rng&) { ratTailDisc(cr, false); }
void ratRingedDisc(cairo_t* cr, Rng&) { ratTailDisc(cr, true); }

}  // namespace

}  // namespace gfx::desert

namespace gfx {

using desert::Rng;
using desert::steps::paintPiece;
using desert::steps::Scope;
using desert::steps::seeded;

// The layer is an index into the list: 0 head, 1 jaw, 2 mouth. Any other value paints the head,
// but the seed still follows the layer, so its fur would differ from that of layer 0.
void paintHyenaHead(cairo_t* cr, int layer, int mirror) {
    paintPiece(cr, layer, mirror, 1818, {desert::hyenaHead, desert::hyenaJaw, desert::hyenaMouth});
}

void paintHyenaFang(cairo_t* cr, int lower, int) {
    const Scope scope(cr, 0);
    // The flip turns the tip from y = 10 to y = -10 for a lower tooth; the Scope takes it back on
    // return.
    if (lower != 0) cairo_scale(cr, 1, -1);
    cairo_move_to(cr, -4.5, -6);
    cairo_curve_to(cr, -4, 2, -1.5, 7, 0, 10);
    cairo_curve_to(cr, 1.5, 7, 4, 2, 4.5, -6);
    cairo_close_path(cr);
    desert::linearSource(cr, -4, 0, 4, 0, {{0, 0xc8b898, 1}, {0.45, 0xfffaf0, 1}, {1, 0xa89878, 1}});
    cairo_fill_preserve(cr);
    desert::strokeWith(cr, 0x3a2a1c, 0.9, 0.8);
}

void hyenaPortrait(cairo_t* cr, int, int) {
    const Scope scope(cr, 0);
    cairo_translate(cr, 30, 0);
    cairo_scale(cr, 0.78, 0.78);
    paintHyenaHead(cr, 0, 0);
    // Teeth 0 to 5 are the upper row and 6 to 11 the lower, which the fang painter turns over.
    // They go on after the head and before the jaw, so the jaw lies over any part of them it
    // meets.
    for (int i = 0; i < 12; ++i) {
        const game::Vec2 at = game::profileTooth(i);
        // The canines stand taller than the other teeth.
        const double s = i % 6 == 1 || i % 6 == 4 ? 17.0 / 12 : 13.0 / 12;
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_scale(cr, s, s);
        paintHyenaFang(cr, i > 5 ? 1 : 0, 0);
        cairo_restore(cr);
    }
    // The jaw closed, so no mouth inside.
    paintHyenaHead(cr, 1, 0);
}

void paintBisonBody(cairo_t* cr, int part, int mirror) {
    paintPiece(cr, part, mirror, 1919, {desert::bisonBody, desert::bisonHead});
}

// The leg is painted about its own origin and the caller places it. It seeds from the leg number
// alone, so the near and far legs of a pair have identical fur.
void paintBisonLeg(cairo_t* cr, int leg, int) {
    const Scope scope(cr, 0);
    Rng rng = seeded(leg, 1920);
    // The hind leg is light with short tufts, the fore leg dark and shaggy.
    const bool hind = leg == 0;
    const unsigned colour = hind ? 0x5a3e26 : 0x2e1e12;
    desert::furShape(cr, desert::taper({{0, -30}, {2, -2}, {0, 22}}, {11, 7, 5}, 0.4, 0.5), colour, rng, hind ? 1.2 : 2.4,
                     90, desert::backward(0.1), 5, 0.8);
    desert::ellipse(cr, 1, 27, 6.5, 5);
    desert::shaded(cr, 0x1a120c, {-6, 22, 8, 32}, {}, 0.6, 0.5);
}

void buffaloPortrait(cairo_t* cr, int, int) {
    const Scope scope(cr, 0);
    cairo_scale(cr, 0.95, 0.95);
    // Far legs, body, head turned 10 degrees down about its neck, near legs.
    desert::bisonLegAt(cr, -72, 62, 0, 0.85);
    desert::bisonLegAt(cr, 50, 62, 1, 0.85);
    paintBisonBody(cr, 0, 0);
    cairo_save(cr);
    // Moving the neck point (82, 6) to the origin, turning, and moving back keeps that point
    // still. Without the last translate the head would be drawn away from the body.
    cairo_translate(cr, 82, 6);
    cairo_rotate(cr, 0.17453292519943295);
    cairo_translate(cr, -82, -6);
    paintBisonBody(cr, 1, 0);
    cairo_restore(cr);
    desert::bisonLegAt(cr, -56, 62, 0, 1);
    desert::bisonLegAt(cr, 66, 62, 1, 1);
}

// Parts run 0 body, 1 fore leg, 2 hind leg, 3 plain disc, 4 ringed disc. The mirror is applied
// before the body's shift of -8, so the shift turns round with the piece.
void paintRatProfile(cairo_t* cr, int part, int mirror) {
    paintPiece(cr, part, mirror, 2121,
               {desert::ratBody, desert::ratForeleg, desert::ratHindLeg, desert::ratDisc, desert::ratRingedDisc});
}

}  // namespace gfx
