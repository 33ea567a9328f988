// The fabled beasts of the Cloud Sea: griffin, pegasus and thunderbird,
// each lit by the dusk frame, head up, the right side of a pair first.
// No painter sets a cap or join beyond what its steps name: every stroke
// takes what the kit calls before it left.
#include <cairo.h>

#include <cmath>
#include <cstdlib>

#include "art/beasts/beasts_w8_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::sky {

namespace {

// Paints three winged beasts in layers from back to front: tail, wings, body, then head, with
// mirrored parts drawn by a loop over the side s. Torso, cloth and head functions that leave a
// path are called again for the fill and for the clip that holds fur or feathers inside. Each
// beast fills in one Wing record and hands it to birdWing once a side, with a different seed. Line
// cap and join are context state that outlives the function setting them, so moving a step can
// change the strokes after it. The polygon helper starts with cairo_line_to, which Cairo treats as
// a move when the path is empty.
void polygon(cairo_t* cr, std::initializer_list<P> points) {
    cairo_new_path(cr);
    for (const P p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// ---- griffin ----------------------------------------------------------------------------

constexpr unsigned kTawny = 0xD09A58, kCream = 0xF2E2C8;

// Leaves a path without painting it; griffinChest runs it for the fill, the clip and the outline.
// The point list ends where it starts, and its second half mirrors the first.
void griffinTorso(cairo_t* cr) {
    cubics(cr, {0, -64, 30, -62, 42, -30, 40, 10, 40, 46, 26, 66, 0, 66, -26, 66, -40, 46, -40, 10, -42, -30, -30,
                -62, 0, -64});
}

void griffinTail(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 56);
    cairo_curve_to(cr, 8, 90, -24, 104, -6, 128);
    cairo_curve_to(cr, 4, 140, 22, 132, 26, 120);
    // From here on every stroke of the griffin has round caps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One path is stroked twice: width 8 in the dark tone, kept by cairo_stroke_preserve, then 5.5
    // in the coat colour, which leaves a dark rim of 1.25 on either side.
    pk::src(cr, pk::dark(kTawny, 0.45), 1);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    strokeWith(cr, kTawny, 1, 5.5);
    // The tail stroke ends at (26, 120), inside this oval, so the tassel hides its end. The same
    // oval is written again for the clip below and the two must agree.
    oval(cr, 28, 118, 11, 13, 0.6);
    body(cr, 0x7A4630, 28, 118, 13, 0.6);
    within(
        cr, [&] { oval(cr, 28, 118, 11, 13, 0.6); },
        [&] {
            fur(cr, {.centre = {28, 118}, .rx = 11, .ry = 13, .root = {18, 108}, .count = 80, .length = 6, .seed = 76},
                0xC08860, 0x2A1408);
        });
    // The upper left, toward the tail stroke, has no tufts.
    tuftRing(cr,
             {.centre = {28, 118}, .rx = 11, .ry = 13, .from = -0.6, .span = 3.2, .count = 16, .size = 5, .seed = 71},
             0x7A4630);
}

void griffinHindLeg(cairo_t* cr, int s) {
    oval(cr, 32 * s, 52, 16, 26, -0.3 * s);
    body(cr, kTawny, 32 * s, 52, 26, 1);
    oval(cr, 42 * s, 84, 11, 10);
    body(cr, pk::light(kTawny, 0.1), 42 * s, 84, 11, 1);
    // The three toes stand at x = 37.5, 42 and 46.5 on the right. The paw's lower edge is at y =
    // 94 in the middle, so the claws, from 93 to 97, start on the paw and reach past it.
    for (int k = -1; k <= 1; ++k) {
        const double x = s * (42 + 4.5 * k);
        pk::line(cr, x, 87, x, 93, 1, pk::dark(kTawny, 0.5), 0.6);
        polygon(cr, {{x - 1.3, 93}, {x, 97}, {x + 1.3, 93}});
        fillWith(cr, 0xF6E8D0, 1);
    }
}

// The leg is a thick open stroke, not a filled shape, and takes the round caps griffinTail has
// set. It starts at (24, -36), inside the torso, which griffinChest paints over it afterwards.
void griffinForeleg(cairo_t* cr, int s) {
    cairo_new_path(cr);
    cairo_move_to(cr, 24 * s, -36);
    quadTo(cr, 34 * s, -44, 40 * s, -58);
    pk::src(cr, pk::dark(0xE8B030, 0.45), 1);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    strokeWith(cr, 0xE8B030, 1, 7.5);
    // Each line moves 3.2 outward and 4.2 up from the last, following the leg's slope toward the
    // foot.
    for (int m = 0; m < 4; ++m)
        pk::line(cr, s * (27 + 3.2 * m), -40 - 4.2 * m, s * (31 + 3.2 * m), -38 - 4.2 * m, 0.7, 0x8A5A10, 0.6);
}

void griffinChest(cairo_t* cr) {
    griffinTorso(cr);
    body(cr, kTawny, 0, 4, 66, 1.2);
    within(
        cr, [&] { griffinTorso(cr); },
        [&] {
            fur(cr, {.centre = {0, 26}, .rx = 42, .ry = 44, .root = {0, -40}, .count = 520, .length = 8, .seed = 73},
                pk::light(kTawny, 0.5), pk::dark(kTawny, 0.5));
            // Odd rows run from -31.5 to 40.5: the grid is not mirrored.
            for (int r = 0; r < 7; ++r) {
                // Rows are 8 apart and a feather spans 15, so each row overlaps the one above like
                // roof tiles. The odd shift of 4.5 is half the spacing of 9 and puts feathers over
                // the gaps between those before.
                const double y = 8 * r - 62, shift = r % 2 ? 4.5 : 0;
                for (int m = 0; m < 9; ++m) {
                    const double x = -36 + 9 * m + shift;
                    // The tip lies at 1.05 x, so feathers lean outward more toward the flanks: one
                    // rooted at 36 ends at 37.8. The last two rows mix in the coat colour to
                    // soften the change from feathers to fur.
                    feather(cr, x, y - 7, 1.05 * x, y + 8, 5, r < 5 ? kCream : pk::mix(kCream, kTawny, 0.6), 0xB08050,
                            0.2);
                }
            }
        });
    // Outlined after the within call, since the clip would cut away the outer half of the line.
    griffinTorso(cr);
    strokeWith(cr, pk::dark(kTawny, 0.7), 0.8, 1.2);
    goldBand(cr, {-30, -44, -10, -34, 10, -34, 30, -44}, 4, 7);
    setGem(cr, 0, -34, 5, kRose);
}

void griffinHead(cairo_t* cr) {
    oval(cr, 0, -74, 23, 22);
    body(cr, kCream, 0, -74, 22, 0.8);
    within(cr, [&] { oval(cr, 0, -74, 23, 22); }, [&] {
        for (int r = 0; r < 6; ++r) {
            const double y = 7 * r - 96, shift = r % 2 ? 3.7 : 0;
            // Seven feathers a row stand 7.5 apart, from -22.5 to 22.5 on even rows. The shift of
            // 3.7 on odd rows again covers the gaps.
            for (int k = -3; k <= 3; ++k) {
                const double x = 7.5 * k + shift;
                feather(cr, x, y - 5, 1.1 * x, y + 7, 4.2, kCream, 0xC09060, 0.2);
            }
        }
    });
    // Angles grow downward on the page, so 0.05 pi to 0.95 pi runs along the neck's lower edge
    // from right to left and breaks the line where neck meets chest.
    tuftRing(cr,
             {.centre = {0, -74},
              .rx = 23,
              .ry = 20,
              .from = 0.05 * kPi,
              .span = 0.9 * kPi,
              .count = 20,
              .size = 6,
              .seed = 74},
             kCream);
    goldBand(cr, {-21, -66, -8, -60, 8, -60, 21, -66}, 3, 5);
    for (int s : kSides) {
        // The ear feathers start at y = -108 and -104, inside the head oval painted after them, so
        // their roots are hidden. The smaller rose-tipped one goes on second and lies in front.
        feather(cr, 8 * s, -108, 26 * s, -136, 5.2, kCream, 0x8A5A30, 0.28);
        feather(cr, 12 * s, -104, 30 * s, -124, 4, kCream, kRose, 0.28);
    }
    oval(cr, 0, -102, 19, 21);
    body(cr, kCream, 0, -102, 21, 1.2);
    within(
        cr, [&] { oval(cr, 0, -102, 19, 21); },
        [&] {
            fur(cr, {.centre = {0, -102}, .rx = 19, .ry = 21, .root = {0, -136}, .count = 170, .length = 5, .seed = 75},
                0xFFFFFF, 0xA08060);
        });
    // This ring covers 0.15 pi to 0.85 pi, the lower part of the head, and leaves the crown and
    // the beak's side smooth.
    tuftRing(cr,
             {.centre = {0, -102},
              .rx = 19,
              .ry = 21,
              .from = 0.15 * kPi,
              .span = 0.7 * kPi,
              .count = 22,
              .size = 4,
              .seed = 77},
             kCream);
    for (int s : kSides) {
        beastEye(cr, 13.5 * s, -106, {.r = 3.8, .colour = 0xFF8040, .slit = false});
        pk::line(cr, 8 * s, -113, 19 * s, -110, 1.6, 0x5A3A2A, 0.8);
    }
    beakPath(cr, {-10, -116, -10, -130, -5, -142, 0, -148, 5, -142, 10, -130, 10, -116, 0, -121});
    body(cr, 0xE8A030, 0, -130, 15, 0.9);
    pk::line(cr, 0, -122, 0, -145, 0.9, 0x8A4A10, 0.6);
    oval(cr, 0, -142, 3.4, 5);
    body(cr, 0x6A3A20, 0, -142, 5, 0.4);
    for (double x : {4.5, -4.5}) {
        oval(cr, x, -120, 1.6, 1);
        fillWith(cr, 0x3A1A08, 1);
    }
    setGem(cr, 0, -96, 3.2, kCyan);
}

// ---- pegasus ----------------------------------------------------------------------------

constexpr unsigned kCoat = 0xF4EEFA;

// A leg from the hip p0 bent toward p1 down to the hoof at p2, 26 units
// wide at the hip and 8.4 at the hoof, with a knee bulge.
void pegasusLeg(cairo_t* cr, P p0, P p1, P p2) {
    // Nineteen samples a side match the loops from 0 to 18; changing the count means changing the
    // arrays, both loops and the divisor together.
    P left[19], right[19];
    for (int i = 0; i <= 18; ++i) {
        const double t = i / 18.0;
        // A quadratic Bezier curve: it starts at p0, ends at p2 and is drawn toward p1 without
        // touching it. The next line is its derivative, the direction of the leg at t.
        const P b = ((1 - t) * (1 - t)) * p0 + (2 * (1 - t) * t) * p1 + (t * t) * p2;
        const P d = (2 * (1 - t)) * (p1 - p0) + (2 * t) * (p2 - p1);
        // The small term keeps the division finite where the derivative vanishes, for example at t
        // = 0 when p0 equals p1; T is then zero and the leg has no width there.
        const P T = (1 / (std::hypot(d.x, d.y) + 0.000001)) * d;
        // The half width falls from 13 to 4.2. The bulge adds 1.2 where t is within 0.12 of 0.55,
        // which holds for samples 8 to 12: sample 9 gets about 7.6 + 1.2 = 8.8.
        const double w = 13 - 8.8 * std::pow(t, 0.7) + (std::abs(t - 0.55) < 0.12 ? 1.2 : 0);
        left[i] = b + w * P{-T.y, T.x};
        right[i] = b - w * P{-T.y, T.x};
    }
    cairo_new_path(cr);
    for (const P p : left) cairo_line_to(cr, p.x, p.y);
    // The right edge is walked backward so that the outline goes down one side and up the other;
    // walked forward, it would cross itself.
    for (int i = 18; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const P mid = 0.5 * (p0 + p2), run = p2 - p0;
    // The shading is centred halfway between hip and hoof, with a radius of 0.55 of their
    // distance, a little more than half, so it reaches past both ends.
    body(cr, kCoat, mid.x, mid.y, 0.55 * std::hypot(run.x, run.y), 1);
    const P shin = p2 - p1;
    // Here nothing guards the division, so p1 and p2 must differ. The vector v points from the
    // bend to the hoof and across is at right angles to it.
    const P v = (1 / std::hypot(shin.x, shin.y)) * shin, across{-v.y, v.x};
    // Five feathers leave one point 4 units above p2 and fan out to offsets from -5.6 to 5.6. The
    // hoof is painted after them and covers the middle of the fan.
    for (int j = -2; j <= 2; ++j) {
        const P from = p2 - 4 * v, to = p2 + 7 * v + (2.8 * j) * across;
        feather(cr, from.x, from.y, to.x, to.y, 2.2, 0xFFF6E6, kLilac, 0);
    }
    const P hoof = p2 + 6 * v;
    circle(cr, hoof.x, hoof.y, 5.4);
    body(cr, kGold, hoof.x, hoof.y, 5.4, 0.6);
}

// Leaves the path for the fill and for the fur's clip. The two bulges at y = 68 with the dip
// between them form the hindquarters.
void pegasusTorso(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -62);
    cairo_curve_to(cr, 30, -62, 40, -30, 37, 4);
    cairo_curve_to(cr, 38, 40, 34, 66, 14, 68);
    quadTo(cr, 0, 62, -14, 68);
    cairo_curve_to(cr, -34, 66, -38, 40, -37, 4);
    cairo_curve_to(cr, -40, -30, -30, -62, 0, -62);
    cairo_close_path(cr);
}

// At 42 to 44 from the middle the cloth is wider than the torso, which is 37 at y = 4, so it
// overhangs both flanks. It is therefore painted without the torso's clip.
void saddleCloth(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -42, -6);
    quadTo(cr, 0, -16, 42, -6);
    cairo_line_to(cr, 44, 22);
    quadTo(cr, 0, 34, -44, 22);
    cairo_close_path(cr);
}

void pegasusHead(cairo_t* cr) {
    cubics(cr, {0, -92, 18, -92, 17, -112, 11, -130, 9, -140, 5, -144, 0, -144, -5, -144, -9, -140, -11, -130, -17,
                -112, -18, -92, 0, -92});
}

// Two passes of 46 strands from one generator: the highlights do not
// retrace the dark strands. About 70 % fall to the right.
void mane(cairo_t* cr) {
    Rng rng(65);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 46; ++i) {
            // The double 46.0 avoids integer division, and the strands run evenly from y = -96 to
            // -50.
            const double y = 46.0 * i / 45 - 96;
            const double u1 = rng.unit();
            const double y1 = y + 4 * u1 - 2;
            const double u2 = rng.unit();
            const double side = u2 < 0.3 ? -1 : 1;
            const double u3 = rng.unit();
            // For draws between 0 and 1 the strands on the left are 11 to 19 long and those on the
            // right 18 to 26, so the mane falls mainly to one side in length as well as in number.
            const double l = side < 0 ? 11 + 8 * u3 : 18 + 8 * u3;
            const double u4 = rng.unit();
            const double e = 14 + 6 * u4;
            // The test for 5 comes first, so strand 10 is rose although it is even.
            const unsigned c = i % 5 == 0 ? kRose : i % 2 == 0 ? 0xF7B58C : 0xF6C870;
            // The root is 2 units on the far side of the middle, so strands of both sides cross
            // there and leave no parting.
            cairo_move_to(cr, -2 * side, y1);
            cairo_curve_to(cr, 0.4 * side * l, y1 + 1, 0.8 * side * l, y1 + 6, side * l, y1 + e);
            // The first pass lays wide dark strands and the second thin light ones. With the
            // passes as the outer loop, no dark strand can cover a highlight.
            if (pass == 0)
                strokeWith(cr, pk::dark(c, 0.25), 0.95, 3);
            else
                strokeWith(cr, pk::light(c, 0.45), 0.8, 0.9);
        }
}

void drawPegasus(cairo_t* cr) {
    for (int i = 0; i <= 14; ++i) {
        // F runs from -14 to 14 in steps of 2. Roots lie within 4.2 of the middle and tips spread
        // to about 24 plus a sway of up to 8. The middle feather reaches y = 148, the outer ones
        // 135.4, which rounds the tail's end.
        const double F = 28.0 * i / 14 - 14;
        feather(cr, 0.3 * F, 58, 1.7 * F + 8 * std::sin(1.7 * i), 148 - 0.9 * std::abs(F), 4.2 - 0.08 * std::abs(F),
                i % 4 == 0 ? kRose : 0xF6C870, i % 3 == 0 ? kLilac : 0xF7B58C, 0.15);
    }
    for (int s : kSides) {
        // The factors of s are doubles because an int product with a variable inside braces would
        // be a narrowing conversion, which C++ rejects.
        pegasusLeg(cr, {18.0 * s, 36}, {46.0 * s, 70}, {36.0 * s, 106});
        pegasusLeg(cr, {18.0 * s, -30}, {46.0 * s, -66}, {38.0 * s, -100});
    }
    // The shoulder at x = 24 lies under the torso painted next, whose edge at y = -42 is about 31
    // from the middle. A shoulder further out would show the wing's root.
    const Wing wing{.shoulderX = 24, .shoulderY = -42, .wristX = 80, .wristY = -80, .tipX = 150, .tipY = -86,
                    .featherLen = 60, .primaries = 10, .secondaries = 12, .spread = 1.05, .primaryWidth = 6.4,
                    .secondaryWidth = 8.2, .flightColor = 0xF2ECFF, .flightTipColor = 0xF2C87A,
                    .covertColor = 0xFFFFFF, .covertTipColor = 0xC8B8EC, .edgeColor = 0xFFFFFF};
    birdWing(cr, wing, 1, 61);
    birdWing(cr, wing, -1, 62);
    for (int s : kSides) {
        // The band and gem follow the wing's front edge by literal numbers: the gem's 80 is the
        // wrist's x. If the wrist moves, these must move with it.
        goldBand(cr, {26.0 * s, -50, 54.0 * s, -70, 80.0 * s, -86, 108.0 * s, -90}, 2.4, 5);
        setGem(cr, 80 * s, -85, 4.2, kCyan);
    }
    pegasusTorso(cr);
    body(cr, kCoat, 0, 0, 66, 1.2);
    within(
        cr, [&] { pegasusTorso(cr); },
        [&] {
            fur(cr, {.centre = {0, 0}, .rx = 40, .ry = 68, .root = {0, -80}, .count = 420, .length = 9, .seed = 63},
                0xFFFFFF, 0xA898C8);
            pk::line(cr, 0, -40, 0, 64, 2.4, 0xB0A0D0, 0.4);
        });
    for (int s : kSides)
        for (int k = 0; k < 5; ++k) {
            // Five tassels hang at y from -4 to 22, the height of the cloth's side edges, and are
            // painted before the cloth so that it lies over their inner ends.
            const double y = 6.5 * k - 4;
            pk::line(cr, 43 * s, y, 50 * s, y + 3, 1.8, kGold, 0.95);
            circle(cr, 50.5 * s, y + 3.4, 1.8);
            fillWith(cr, kRose, 1);
        }
    saddleCloth(cr);
    body(cr, 0x6A4AA8, -8, 4, 50, 1);
    within(cr, [&] { saddleCloth(cr); }, [&] {
        // Steps of 12 from -30 are exact, so the loop reaches 42 and draws seven curls. The clip
        // trims whatever passes the cloth's curved edges.
        for (double x = -30; x <= 42; x += 12) pk::filigree(cr, x - 6, 2, x, 18, 0.5, kGold);
    });
    goldBand(cr, {-42, -6, 0, -11, 42, -6}, 2.2, 7);
    goldBand(cr, {-44, 22, 0, 28, 44, 22}, 2.2, 7);
    setGem(cr, 0, 8, 5, kRose);

    cubics(cr, {-24, -52, -22, -78, -16, -92, 0, -96, 16, -92, 22, -78, 24, -52});
    body(cr, kCoat, 0, -72, 30, 1);
    // The collar is laid after the neck, across the line where neck and torso meet.
    goldBand(cr, {-25, -54, 0, -62, 25, -54}, 3.2, 7);
    mane(cr);
    for (int s : kSides) {
        cairo_new_path(cr);
        cairo_move_to(cr, 5 * s, -98);
        quadTo(cr, 9 * s, -112, 14 * s, -116);
        quadTo(cr, 15 * s, -106, 12 * s, -97);
        cairo_close_path(cr);
        body(cr, kCoat, 11 * s, -106, 10, 0.8);
        pk::line(cr, 8 * s, -100, 12 * s, -112, 1.2, 0xD8A0C0, 0.7);
    }
    // The head follows the mane and the ears, so it lies over the topmost strands and the ears'
    // roots.
    pegasusHead(cr);
    body(cr, kCoat, 0, -116, 28, 1.2);
    within(
        cr, [&] { pegasusHead(cr); },
        [&] {
            fur(cr, {.centre = {0, -118}, .rx = 17, .ry = 28, .root = {0, -150}, .count = 120, .length = 5, .seed = 64},
                0xFFFFFF, 0xA898C8);
        });
    for (int s : kSides) {
        oval(cr, 4.5 * s, -139, 2, 1.4, 0.4 * s);
        fillWith(cr, 0x5A4A6A, 1);
        beastEye(cr, 13 * s, -110, {.r = 2.8, .colour = 0x80D8FF, .slit = false});
    }
    polygon(cr, {{-6, -102}, {6, -102}, {4, -126}, {0, -131}, {-4, -126}});
    body(cr, kGold, 0, -116, 14, 0.8);
    pk::filigree(cr, -2.5, -105, 0, -124, 0.3, 0xFFF0B0);
    setGem(cr, 0, -112, 3, kCyan);
    // Three small feathers spread from one root at y = -94 to x = -6, 0 and 6. Coming last, they
    // lie on top of the finished face.
    for (double x : {-6.0, 0.0, 6.0}) feather(cr, 0, -94, x, -104, 2.4, 0xF6C870, 0xF7B58C, 0);
}

// ---- thunderbird ----------------------------------------------------------------------------

constexpr unsigned kIndigo = 0x322A62, kViolet = 0x5A3A90, kNeck = 0x40307A;

void thunderTail(cairo_t* cr) {
    for (int j = -4; j <= 4; ++j) {
        // pi / 2 points down the page, and a positive j turns the feather to the right. The fan is
        // painted from left to right: the middle tip is at (0, 128) and the last near (47, 119).
        const double a = kPi / 2 - 0.11 * j;
        feather(cr, 2 * j, 36, 2 * j + 92 * std::cos(a), 36 + 92 * std::sin(a), 7.2, kIndigo, kCyan, 0.28);
    }
    // A gold arrowhead on each tip.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // A second loop puts the arrowheads over the whole fan; in the first loop the next feather
    // could cover them. The point is at 96, 4 beyond the feather's end, and the arms go back to
    // 82, about 3.3 to either side. Mitre joins keep the point sharp.
    for (int j = -4; j <= 4; ++j) {
        const double a = kPi / 2 - 0.11 * j;
        cairo_move_to(cr, 2 * j + 82 * std::cos(a - 0.04), 36 + 82 * std::sin(a - 0.04));
        cairo_line_to(cr, 2 * j + 96 * std::cos(a), 36 + 96 * std::sin(a));
        cairo_line_to(cr, 2 * j + 82 * std::cos(a + 0.04), 36 + 82 * std::sin(a + 0.04));
        strokeWith(cr, kGold, 0.9, 1.6);
    }
}

void thunderWingMarks(cairo_t* cr, int s) {
    cairo_move_to(cr, 34 * s, -26);
    // Odd points are pushed 7 down, which makes the zigzag: on the right k = 1 gives (46, -26.2),
    // k = 2 gives (58, -36.4), and k = 8 ends at (130, -55.6).
    for (int k = 1; k <= 8; ++k) cairo_line_to(cr, 34 * s + 12 * s * k, -30 - 3.2 * k + (k % 2 ? 7 : 0));
    // Cairo reads the join when it strokes, not when the path is built, so setting it here still
    // shapes the whole zigzag.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    strokeWith(cr, kGold, 0.95, 2.4);
    // Seeds 91 and 93 on the right, 89 and 91 on the left.
    bolt(cr, 100 * s, -54, 150 * s, 8, kCyan, 1.4, static_cast<unsigned>(90 + s), true);
    bolt(cr, 60 * s, -20, 86 * s, 24, kCyan, 1.1, static_cast<unsigned>(92 + s), true);
    setGem(cr, 92 * s, -58, 4.6, kCyan);
}

void ruff(cairo_t* cr) {
    Rng rng(86);
    for (int k = 0; k < 18; ++k) {
        const double u1 = rng.unit();
        // The sector from 1.05 pi to 1.95 pi is the upper side, as y grows down. Each tuft owns a
        // slot of 0.05 pi, or 9 degrees, and for draws between 0 and 1 stays between 0.2 and 0.8
        // of it, so neighbours cannot change places.
        const double A = 1.05 * kPi + 0.9 * kPi * (k + 0.2 + 0.6 * u1) / 18;
        const double u2 = rng.unit();
        const double l = 6 * (0.6 + 0.6 * u2);
        const double u3 = rng.unit();
        const double J = A + 0.8 * u3 - 0.4;
        // R is the root on an ellipse of 22 by 18 about (0, -64), and d is the outward direction,
        // turned by up to 0.4 radians from A.
        const P R{22 * std::cos(A), -64 + 18 * std::sin(A)}, d{std::cos(J), std::sin(J)};
        const P p = 2.1 * P{std::sin(A), -std::cos(A)};
        // The base is set 2.4 back against d so that it sinks into the neck, and is 4.2 wide. The
        // control points differ on the two edges, which gives the tuft a bent tip.
        const P from = R + p - 2.4 * d, c1 = R + (0.5 * l) * d + 0.3 * p, tip = R + l * d;
        const P c2 = R + (0.4 * l) * d - 0.5 * p, to = R - p - 2.4 * d;
        cairo_move_to(cr, from.x, from.y);
        quadTo(cr, c1.x, c1.y, tip.x, tip.y);
        quadTo(cr, c2.x, c2.y, to.x, to.y);
        cairo_close_path(cr);
        fillWith(cr, kNeck, 0.95);
    }
}

void chestSun(cairo_t* cr) {
    pk::glowDot(cr, 0, -40, 44, kCyan, 0.4);
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        // A ray's base lies at radius 22 and its point at 32. The gold disc of radius 23 painted
        // next covers the base, so about 9 units of each ray show.
        polygon(cr, {{22 * std::cos(a), 22 * std::sin(a) - 40},
                     {32 * std::cos(a + 0.2), 32 * std::sin(a + 0.2) - 40},
                     {22 * std::cos(a + 0.4), 22 * std::sin(a + 0.4) - 40}});
        body(cr, kGold, 26 * std::cos(a), 26 * std::sin(a) - 40, 6, 0.6);
    }
    circle(cr, 0, -40, 23);
    body(cr, kGold, 0, -40, 23, 1);
    // The dark circle of radius 17 on the gold one of 23 leaves a gold ring 6 wide, and the last
    // glow falls inside it.
    circle(cr, 0, -40, 17);
    fillWith(cr, 0x101030, 1);
    pk::glowDot(cr, 0, -40, 18, kCyan, 0.9);
}

void drawThunderbird(cairo_t* cr) {
    pk::glowDot(cr, 0, -20, 150, kLilac, 0.18);
    thunderTail(cr);
    const Wing wing{.shoulderX = 24, .shoulderY = -38, .wristX = 92, .wristY = -62, .tipX = 154, .tipY = -30,
                    .featherLen = 64, .primaries = 10, .secondaries = 13, .spread = 0.95, .primaryWidth = 6.4,
                    .secondaryWidth = 8.2, .flightColor = kIndigo, .flightTipColor = 0x6EE8FF,
                    .covertColor = 0xE0A050, .covertTipColor = kRose, .edgeColor = kViolet};
    // Separate seeds for the two sides, 81 and 82, while the shape comes from one record mirrored
    // by the side argument.
    birdWing(cr, wing, 1, 81);
    birdWing(cr, wing, -1, 82);
    for (int s : kSides) thunderWingMarks(cr, s);

    oval(cr, 0, -6, 30, 54);
    body(cr, kIndigo, 0, -6, 54, 1.2);
    within(cr, [&] { oval(cr, 0, -6, 30, 54); }, [&] {
        for (int i = 0; i < 12; ++i) {
            // Twelve rows from y = -50 to 38 overlap downward, since a feather spans 12 and the
            // step is 8. The oval clip cuts those on odd rows that reach past its half width of
            // 30, the last being rooted at 31.5.
            const double y = 8 * i - 50, shift = i % 2 ? 4.5 : 0;
            for (int m = 0; m < 7; ++m) {
                const double x = -27 + 9 * m + shift;
                feather(cr, x, y - 6, x, y + 6, 4.4, i % 2 ? pk::mix(kIndigo, kViolet, 0.6) : kIndigo,
                        i % 4 == 0 ? kGold : 0x1A1438, 0.2);
            }
        }
    });
    oval(cr, 0, -64, 22, 20);
    body(cr, kNeck, 0, -64, 20, 0.8);
    ruff(cr);
    chestSun(cr);
    for (int s : kSides) {
        // Horn and crest feather come before the head oval and start inside it, so the head hides
        // their roots.
        cubics(cr, {8.0 * s, -96, 18.0 * s, -116, 34.0 * s, -118, 40.0 * s, -134, 30.0 * s, -128, 18.0 * s, -122,
                    4.0 * s, -108});
        body(cr, 0xE0A050, 22 * s, -118, 18, 0.9);
        feather(cr, 6 * s, -102, 26 * s, -138, 4, kViolet, kRose, 0.28);
    }
    oval(cr, 0, -88, 21, 23);
    body(cr, kNeck, 0, -88, 23, 1.2);
    within(
        cr, [&] { oval(cr, 0, -88, 21, 23); },
        [&] {
            fur(cr, {.centre = {0, -88}, .rx = 21, .ry = 23, .root = {0, -120}, .count = 160, .length = 5, .seed = 85},
                0x8A70D0, 0x1A1438);
        });
    cairo_move_to(cr, -18, -86);
    for (const P p : {P{-8, -96}, P{0, -90}, P{8, -96}, P{18, -86}}) cairo_line_to(cr, p.x, p.y);
    // Cap and join are chosen again because thunderTail and thunderWingMarks set mitre joins,
    // which would give this zigzag brow sharp corners.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, kGold, 0.95, 2.2);
    beastEye(cr, 13, -92, {.r = 3.8, .colour = 0xE8FFFF, .slit = false});
    beastEye(cr, -13, -92, {.r = 3.8, .colour = 0xE8FFFF, .slit = false});
    beakPath(cr, {-9, -106, -9, -120, -4, -130, 0, -134, 4, -130, 9, -120, 9, -106, 0, -110});
    body(cr, 0xF2D070, 0, -118, 14, 0.9);
    pk::line(cr, 0, -112, 0, -131, 0.8, 0x8A6A20, 0.6);
    setGem(cr, 0, -74, 3.4, kRose);
}

}  // namespace

// The griffin draws through a closure over the context, as its wrapper
// holds it; the picture is the frame's all the same.
void griffin(cairo_t* cr, int, int) {
    // The closure refers to the parameter cr itself and must not be run after griffin returns.
    dusk(cr, 165, [&c = cr] {
        griffinTail(c);
        for (int s : kSides) griffinHindLeg(c, s);
        const Wing wing{.shoulderX = 24, .shoulderY = -40, .wristX = 92, .wristY = -76, .tipX = 154, .tipY = -40,
                        .featherLen = 58, .primaries = 9, .secondaries = 12, .spread = 1.0, .primaryWidth = 6.2,
                        .secondaryWidth = 7.6, .flightColor = 0x8A5A30, .flightTipColor = 0x3A2418,
                        .covertColor = 0xE0B060, .covertTipColor = 0xF6E0A0, .edgeColor = 0xC89048};
        birdWing(c, wing, 1, 71);
        birdWing(c, wing, -1, 72);
        for (int s : kSides) {
            goldBand(c, {28.0 * s, -48, 60.0 * s, -66, 92.0 * s, -82, 118.0 * s, -72}, 2.4, 5);
            setGem(c, 92 * s, -80, 4.2, kLilac);
        }
        // Forelegs go over the wings and under the chest; griffinHead comes last because its neck
        // covers the top of the torso.
        for (int s : kSides) griffinForeleg(c, s);
        griffinChest(c);
        griffinHead(c);
    });
}

// The two unnamed int parameters are part of the signature and have no effect on the picture. The
// lambda copies the context pointer, unlike the griffin's.
void pegasus(cairo_t* cr, int, int) { dusk(cr, 160, [cr] { drawPegasus(cr); }); }
void thunderbird(cairo_t* cr, int, int) { dusk(cr, 170, [cr] { drawThunderbird(cr); }); }

}  // namespace gfx::sky
