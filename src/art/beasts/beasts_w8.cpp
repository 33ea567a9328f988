// The beasts of world 8, the Cloud Sea: gold-trimmed sky creatures seen
// from above, head up, each lit by the dusk frame. This file holds the
// selector and the birds and glider of the open sky: albatross,
// hummingbird, flying squirrel and eagle. Every painter draws one fixed
// picture (its ints are not read) and leaves caps and joins as its kit
// calls left them, the right side of a pair first.
#include <cairo.h>

#include <cmath>
#include <cstdlib>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w8_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace sky {

namespace {

// ---- albatross ------------------------------------------------------------------------

void albatrossBeak(cairo_t* cr) {
    // The outline is left open across its base at y -72, inside the head oval that is painted
    // first, so the flat end of the beak lies on the head.
    cubics(cr, {-6, -72, -5, -86, -3.2, -96, -3, -102, -3.2, -108, 3.2, -108, 3, -102, 3.2, -96, 5, -86, 6, -72});
    linearSource(cr, -6, 0, 6, 0, {{0, 0xFFF0C8}, {0.45, 0xF4C890}, {1, 0xB07858}});
    // The preserving fill keeps the outline on the context for the edge stroke that follows; a
    // plain cairo_fill would clear it and leave nothing to stroke.
    cairo_fill_preserve(cr);
    strokeWith(cr, 0x6A3A48, 0.85, 0.8);
    pk::line(cr, 0, -78, 0, -98, 0.7, 0x8A5A4A, 0.6);
    for (double y : {-82.0, -92.0}) pk::line(cr, -4, y, 4, y - 1, 0.6, 0x8A5A4A, 0.45);
    beakPath(cr, {-3.2, -100, -3.4, -106, -1.5, -109, 0, -109, 1.5, -109, 3.4, -106, 3.2, -100, 0, -102});
    body(cr, 0xE8A070, 0, -104, 5, 0.6);
}

// Paints from back to front, since later shapes simply cover earlier ones: feet, wings, tail,
// trunk, neck, head, beak. Moving a call changes which joints are hidden.
void drawAlbatross(cairo_t* cr) {
    for (int s : kSides) {
        // cairo_move_to only adds a sub-path, so the path is cleared first; otherwise leftovers
        // from an earlier call would be filled with this shape. The tail feathers painted later
        // cover its upper part.
        cairo_new_path(cr);
        cairo_move_to(cr, 6 * s, 52);
        cairo_line_to(cr, 3 * s, 74);
        cairo_line_to(cr, 9 * s, 80);
        cairo_line_to(cr, 13 * s, 73);
        cairo_close_path(cr);
        body(cr, 0xF0A8B8, 8 * s, 66, 12, 0.6);
    }
    const Wing wing{.shoulderX = 12, .shoulderY = -24, .wristX = 84, .wristY = -22, .tipX = 148, .tipY = -2,
                    .featherLen = 34, .primaries = 11, .secondaries = 15, .spread = 0.6, .primaryWidth = 5.6,
                    .secondaryWidth = 5.4, .flightColor = 0x3A3352, .flightTipColor = 0x150F24,
                    .covertColor = 0xE8E0F0, .covertTipColor = 0x6A5A88, .edgeColor = 0xFAF4FF};
    // One Wing record, measured for the right side with positive x, serves both wings; the 1 or -1
    // picks the side.
    birdWing(cr, wing, 1, 11);
    birdWing(cr, wing, -1, 12);
    for (int s : kSides) {
        // The x values are written as doubles on purpose: s is not a constant, so an int product
        // inside the braces would be a narrowing conversion and fail to compile.
        goldBand(cr, {18.0 * s, -30, 50.0 * s, -32, 86.0 * s, -30, 116.0 * s, -21}, 2.2, 5);
        setGem(cr, 88 * s, -27, 4.2, kRose);
    }
    // Nine feathers fan out from roots 2 apart to tips 4.2 apart. The outer ones are shorter: the
    // tip is at y 64 for i = 0 and at 60.8 for i = 4 or -4. They are painted left to right, so the
    // right one of two neighbours lies on top.
    for (int i = -4; i <= 4; ++i)
        feather(cr, 2 * i, 34, 4.2 * i, 64 - 0.8 * std::abs(i), 4.2, 0xE4DCEF, 0x3A3352, 0.28);

    oval(cr, 0, -6, 18, 46);
    body(cr, 0xF6F2FB, 0, -6, 46, 1.2);
    // The trunk oval is built a second time to serve as the clip for the plumage. The save and
    // restore must enclose it, or the gem, neck and head painted later would be cut to the trunk
    // as well.
    cairo_save(cr);
    oval(cr, 0, -6, 18, 46);
    cairo_clip(cr);
    // Rows are 8 apart from y -34 to 30, and odd rows shift right by 4 so that their cups sit
    // between those above. An odd row runs from x -12 to 20, past the oval's half-width of 18, and
    // relies on the clip to trim it. cairo_arc draws a line from any current point, so each cup
    // needs an empty path to start from.
    for (int i = 0; i < 9; ++i)
        for (int k = 0; k < 5; ++k) {
            // Cups opening upward, y growing downwards.
            cairo_arc(cr, -16 + 4 * (i % 2) + 8 * k, 8 * i - 34, 5, 0.15, kPi - 0.15);
            strokeWith(cr, 0x8A7AA8, 0.28, 0.7);
        }
    pk::filigree(cr, 0, -36, -10, 10, 0.25, kGold);
    pk::filigree(cr, 0, -36, 10, 10, -0.25, kGold);
    cairo_restore(cr);
    pk::gem(cr, 0, -20, 4, kLilac);

    // The neck goes under the head: it spans y -62 to -34 and the head oval reaches down to -47,
    // so only its lower part stays in view.
    oval(cr, 0, -48, 12, 14);
    body(cr, 0xFAF6FF, 0, -48, 14, 0);
    oval(cr, 0, -62, 13, 15);
    body(cr, 0xFFFAFF, 0, -62, 15, 1.2);
    for (int s : kSides) {
        cairo_move_to(cr, 4 * s, -70);
        quadTo(cr, 11 * s, -70, 12 * s, -62);
        strokeWith(cr, 0x5A4A6A, 0.55, 1.6);
        beastEye(cr, 10 * s, -64, {.r = 2.6, .colour = 0xFFB040, .slit = false});
    }
    albatrossBeak(cr);
    setGem(cr, 0, -56, 3.2, kRose);
}

// ---- hummingbird ------------------------------------------------------------------------

// Rows of lapped scales 1.1 u apart across x = -18..18, their hue turning
// h degrees across a row and 3 a row down. The caller clips.
void scaleField(cairo_t* cr, double u, unsigned c0, double y0, int rows, double h) {
    // With u = 1.9 the rows are 2.09 apart, so 36 of them from y -34 end near y 39, just past the
    // trunk's lower end at 37. A taller oval or a smaller u needs more rows, or bare body shows at
    // the bottom.
    for (int j = 0; j < rows; ++j) {
        const double y = y0 + 1.1 * u * j;
        // Odd rows start u further in, half of the 2u step, so that scales fall between those of
        // the row above. For u = 1.9 an even row holds ten scales (-18 to 16.2) and an odd one
        // nine (-16.1 to 14.3).
        for (double x = j % 2 ? -18 + u : -18; x <= 18; x += 2 * u)
            scale(cr, x, y, 1.1 * u, pk::hue(c0, (x + 18) * h / 36 + 3 * j), 1);
    }
}

// Draws the haze of a beating wing as a fan around the shoulder. Only x is multiplied by s, so the
// left fan is an exact mirror of the right.
void wingBlur(cairo_t* cr, int s) {
    cairo_new_path(cr);
    cairo_move_to(cr, 10 * s, -8);
    // Twenty-one points approximate an arc of radius 92 from -1.25 to 0.15 radians. With y growing
    // downwards, that runs from steeply up to slightly below the horizontal.
    for (int k = 0; k <= 20; ++k) {
        const double a = -1.25 + 1.4 * k / 20;
        cairo_line_to(cr, (10 + 92 * std::cos(a)) * s, -8 + 92 * std::sin(a));
    }
    cairo_close_path(cr);
    // The haze is clear within 10 units of the shoulder and thickens outward. The last stop lies
    // at radius 95, beyond the fan's 92, so the alpha reached at the rim is about 0.34 rather than
    // 0.35.
    radialSource(cr, 10 * s, -8, 10, 10 * s, -8, 95,
                 {{0, kLilac, 0}, {0.6, pk::light(kLilac, 0.4), 0.22}, {1, 0xFFFFFF, 0.35}});
    cairo_fill(cr);
    // Five pale streaks from radius 30 to 90, at angles -1.2 to 0.1, which keeps them inside the
    // fan on both its edges and its rim.
    for (int j = 0; j < 5; ++j) {
        const double a = -1.2 + 0.325 * j;
        pk::line(cr, (10 + 30 * std::cos(a)) * s, -8 + 30 * std::sin(a), (10 + 90 * std::cos(a)) * s,
                 -8 + 90 * std::sin(a), 0.6, 0xFFFFFF, 0.25);
    }
}

// The haze comes first so that the feathered wings lie over it, and trunk, throat, head and bill
// then cover the roots in turn.
void drawHummingbird(cairo_t* cr) {
    for (int s : kSides) wingBlur(cr, s);
    const Wing wing{.shoulderX = 10, .shoulderY = -8, .wristX = 28, .wristY = -20, .tipX = 96, .tipY = -44,
                    .featherLen = 18, .primaries = 9, .secondaries = 6, .spread = 0.45, .primaryWidth = 4.6,
                    .secondaryWidth = 4, .flightColor = 0x4A3A6A, .flightTipColor = 0x221A38,
                    .covertColor = 0x40B8A0, .covertTipColor = 0xE0C060, .edgeColor = 0x3AD0B0};
    birdWing(cr, wing, 1, 41);
    birdWing(cr, wing, -1, 42);
    // Seven feathers spread their tips 9 apart, the outermost ending at y 66.5 against 74 in the
    // middle. Only the middle one, where i is 0 and so false, gets the dark tip; the others are
    // tipped in rose.
    for (int i = -3; i <= 3; ++i)
        feather(cr, 2 * i, 30, 9 * i, 74 - 2.5 * std::abs(i), 4.6, 0x2A8A80, i ? kRose : 0x2A2040, 0.28);

    oval(cr, 0, 2, 16, 35);
    body(cr, 0x2FC0A0, 0, 2, 35, 1.2);
    cairo_save(cr);
    oval(cr, 0, 2, 16, 35);
    cairo_clip(cr);
    // The field is 36 wide while the trunk is 32, so the clip above is what gives it the body's
    // shape. The restore has to come before the filigree and gem, which are not meant to be
    // trimmed.
    scaleField(cr, 1.9, 0x2FC0A0, -34, 36, 90);
    cairo_restore(cr);
    pk::filigree(cr, 0, -20, -8, 22, 0.3, kGold);
    pk::filigree(cr, 0, -20, 8, 22, -0.3, kGold);
    pk::gem(cr, 0, 14, 3.4, kRose);

    // A throat patch, open at the top; the fill closes it with a straight line at y -36. The head
    // painted next reaches down to y -23 and hides that line, leaving a crescent that ends at y
    // -18.
    cubics(cr, {-17, -36, -18, -24, -8, -18, 0, -18, 8, -18, 18, -24, 17, -36});
    linearSource(cr, -17, -36, 17, -18, {{0, 0xFF9AC8}, {0.45, 0xFF2D7A}, {1, 0x7A1048}});
    cairo_fill(cr);

    oval(cr, 0, -40, 16, 17);
    body(cr, 0x3AD0A8, 0, -40, 17, 1.2);
    cairo_save(cr);
    oval(cr, 0, -40, 16, 17);
    cairo_clip(cr);
    scaleField(cr, 1.6, 0x3AD0A8, -58, 20, 80);
    cairo_restore(cr);
    // Five crest feathers, tallest in the middle: the tips are at y -62 for j = 0, -60 for 1 and
    // -58 for 2, and likewise on the left.
    for (int j = -2; j <= 2; ++j) feather(cr, 1.5 * j, -46, 6 * j, -58 - 2 * (2 - std::abs(j)), 2.6, kGold, kRose, 0);
    beastEye(cr, 11, -44, {.r = 3.2, .colour = 0xFFD060, .slit = false});
    beastEye(cr, -11, -44, {.r = 3.2, .colour = 0xFFD060, .slit = false});

    // The right edge lies .2 further out than the left's mirror: the tip
    // leans a little to the right.
    cairo_new_path(cr);
    cairo_move_to(cr, -3.2, -54);
    cairo_curve_to(cr, -2.6, -74, -1.4, -92, -0.2, -103);
    cairo_line_to(cr, 0.4, -103);
    cairo_curve_to(cr, 1.6, -92, 2.8, -74, 3.2, -54);
    cairo_close_path(cr);
    linearSource(cr, -3, 0, 3, 0, {{0, 0x7A6A8A}, {0.4, 0x2A2238}, {1, 0x0E0A14}});
    cairo_fill(cr);
    pk::line(cr, -1, -58, -0.2, -98, 0.5, 0xFFFFFF, 0.45);
    setGem(cr, 0, -48, 2.8, kGold);
}

// ---- flying squirrel ------------------------------------------------------------------

constexpr unsigned kFur = 0x9A7684, kMembrane = 0xA58AA8, kCream = 0xFBE6CF;

// Builds only the path, clearing any earlier one, so that the same outline can be filled and then
// used as the clip for the hairs. The closing curve sags to y 127, not to its control point at
// 132.
void squirrelTail(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 52);
    cairo_curve_to(cr, 26, 64, 34, 98, 20, 122);
    quadTo(cr, 0, 132, -20, 122);
    cairo_curve_to(cr, -34, 98, -26, 64, 0, 52);
    cairo_close_path(cr);
}

// Builds only the path: eight cubics that return to their start at (0, -50). Its corners at x ±76,
// y -60 and x ±84, y 58 are where drawSquirrel centres the paws, so the two must be moved
// together.
void membrane(cairo_t* cr) {
    cubics(cr, {0,   -50, 30,  -56, 56,  -62, 76,  -60, 104,  -36, 96,   4,   102, 22,  104, 36,  96,  50,
                84,  58,  60,  56,  30,  58,  0,   62,  -30,  58,  -60, 56,  -84, 58,  -96, 50,  -104, 36,
                -102, 22, -96, 4,   -104, -36, -76, -60, -56, -62, -30, -56, 0,   -50});
}

// Four lines join five stars, so k stops at 3 and k + 1 stays within the array. The lines are
// drawn first to let the glows cover their ends. The innermost star, at x 44, stays outside the
// trunk oval with its half-width of 33.
void starChain(cairo_t* cr, int s) {
    const P stars[5] = {{50.0 * s, -30}, {74.0 * s, -10}, {86.0 * s, 20}, {64.0 * s, 38}, {44.0 * s, 14}};
    for (int k = 0; k < 4; ++k) pk::line(cr, stars[k].x, stars[k].y, stars[k + 1].x, stars[k + 1].y, 0.8, kGold, 0.75);
    for (const P p : stars) {
        pk::glowDot(cr, p.x, p.y, 6, 0x8FF0FF, 0.8);
        pk::glowDot(cr, p.x, p.y, 2.5, 0xFFFFFF, 1);
    }
}

// toe0 is the middle toe, and the other two lie one toeStep before and after it. The right fore
// paw, with toe0 (82, -66) and step (1.5, 3.2), gets toes at (80.5, -69.2), (82, -66) and (83.5,
// -62.8). The cuff gem shares the paw's y and takes its own x.
void paw(cairo_t* cr, double x, double y, P toe0, P toeStep, double cuffX, unsigned cuff) {
    oval(cr, x, y, 8, 7);
    body(cr, kFur, x, y, 8, 0.8);
    for (int k = -1; k <= 1; ++k) {
        const P t = toe0 + k * toeStep;
        circle(cr, t.x, t.y, 2.2);
        body(cr, 0xF2B0B8, t.x, t.y, 2.2, 0.4);
    }
    setGem(cr, cuffX, y, 2.4, cuff);
}

void drawSquirrel(cairo_t* cr) {
    // The tufts go down before the tail, which then covers whatever part of them falls inside its
    // outline and leaves a ragged fringe around it.
    fillTufts(cr, squirrelTailTufts(), pk::light(kFur, 0.25));
    squirrelTail(cr);
    body(cr, kFur, 0, 88, 40, 0);
    // The outline is passed as a callable so that within can build it afresh for the clip. The
    // hair ellipse, 30 by 40, is not the tail's shape, and the clip trims the difference.
    within(
        cr, [&] { squirrelTail(cr); },
        [&] {
            fur(cr, {.centre = {0, 90}, .rx = 30, .ry = 40, .root = {0, 40}, .count = 260, .length = 9, .seed = 21},
                pk::light(kFur, 0.5), pk::dark(kFur, 0.45));
            pk::line(cr, 0, 58, 0, 124, 3, pk::dark(kFur, 0.35), 0.5);
        });

    // The membrane's fill hides the inner half: a 3-unit cream rim.
    membrane(cr);
    // Round joins keep the 6-unit stroke from growing spikes where the outline turns sharply at
    // the paws. The setting is not undone here and stays on the context for later strokes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, kCream, 1, 6);
    // The tufts also belong under the membrane: its fill comes afterwards and hides their inner
    // ends, as it does with the rim.
    tuftRing(cr,
             {.centre = {0, 2}, .rx = 100, .ry = 60, .from = 0, .span = 2 * kPi, .count = 90, .size = 6, .seed = 33},
             kCream);
    membrane(cr);
    body(cr, kMembrane, 0, 0, 105, 1);
    within(
        cr, [&] { membrane(cr); },
        [&] {
            fur(cr, {.centre = {0, 0}, .rx = 112, .ry = 62, .root = {0, -10}, .count = 520, .length = 11, .seed = 22},
                pk::light(kMembrane, 0.35), pk::dark(kMembrane, 0.3));
            // The outline is stroked again inside its own clip, so only the inner 3.5 of the 7
            // units show, as a soft dark border along the edge.
            membrane(cr);
            strokeWith(cr, pk::dark(kFur, 0.55), 0.4, 7);
            for (int s : kSides) starChain(cr, s);
        });

    for (int s : kSides) {
        // The toe offsets keep their sign on both sides: the left fore toes
        // are not the mirror of the right.
        paw(cr, 76 * s, -60, {82.0 * s, -66}, {1.5, 3.2}, 74 * s, kRose);
        // The hind toes step along x only, at 87.5, 90 and 92.5 on the right, so the left row does
        // fall on the mirrored places.
        paw(cr, 84 * s, 58, {90.0 * s, 64}, {2.5, 0}, 82 * s, kLilac);
    }

    oval(cr, 0, 2, 33, 60);
    body(cr, kFur, 0, 2, 60, 1.2);
    within(
        cr, [&] { oval(cr, 0, 2, 33, 60); },
        [&] {
            fur(cr, {.centre = {0, 2}, .rx = 33, .ry = 60, .root = {0, -70}, .count = 700, .length = 8, .seed = 23},
                pk::light(kFur, 0.5), pk::dark(kFur, 0.5));
        });
    tuftRing(cr, {.centre = {0, 2}, .rx = 33, .ry = 60, .from = 0, .span = 2 * kPi, .count = 60, .size = 5, .seed = 34},
             kFur);
    pk::filigree(cr, 0, -30, -14, 20, 0.3, kGold);
    pk::filigree(cr, 0, -30, 14, 20, -0.3, kGold);
    pk::gem(cr, 0, 22, 5, kLilac);

    // The ears are painted before the head, whose oval covers their lower ends. Multiplying the
    // angle by s tilts them in opposite directions.
    for (int s : kSides) {
        oval(cr, 20 * s, -98, 9, 12, 0.35 * s);
        body(cr, kFur, 20 * s, -98, 12, 1);
        oval(cr, 20 * s, -97, 5, 8, 0.35 * s);
        body(cr, 0xE8A0B0, 20 * s, -97, 8, 0);
    }
    // The head painted next reaches down to y -52 at the centre and hides the middle of this
    // collar, leaving its ends in view. The gem that sits on it is therefore set last, at the end
    // of the function.
    goldBand(cr, {-26, -60, 0, -54, 26, -60}, 3, 5);
    // Kept in a variable because the fringe around the head must match its fill; with two
    // different colours the tufts would stand out as a separate ring.
    const unsigned head = pk::light(kFur, 0.12);
    oval(cr, 0, -78, 29, 26);
    body(cr, head, 0, -78, 28, 1.2);
    within(
        cr, [&] { oval(cr, 0, -78, 29, 26); },
        [&] {
            fur(cr, {.centre = {0, -78}, .rx = 29, .ry = 26, .root = {0, -110}, .count = 320, .length = 6, .seed = 24},
                pk::light(kFur, 0.55), pk::dark(kFur, 0.5));
        });
    tuftRing(cr,
             {.centre = {0, -78}, .rx = 29, .ry = 26, .from = 0, .span = 2 * kPi, .count = 34, .size = 4, .seed = 35},
             head);
    oval(cr, 0, -96, 13, 10);
    body(cr, pk::light(kFur, 0.35), 0, -96, 12, 0);
    oval(cr, 0, -103, 3.6, 2.6);
    body(cr, 0xE890A0, 0, -103, 3.6, 0.5);
    pk::line(cr, 0, -100.5, 0, -96, 0.6, 0x5A2A3A, 0.6);
    for (int s : kSides) {
        beastEye(cr, 16 * s, -82, {.r = 6.5, .colour = 0xB070FF, .slit = false});
        pk::line(cr, 6 * s, -100, 30 * s, -108, 0.5, kCream, 0.6);
        pk::line(cr, 6 * s, -98, 32 * s, -103, 0.5, kCream, 0.6);
        pk::line(cr, 6 * s, -96, 34 * s, -98, 0.5, kCream, 0.6);
    }
    setGem(cr, 0, -58, 4.5, kRose);
}

// ---- eagle ---------------------------------------------------------------------------------

void shoulderPlate(cairo_t* cr, int s) {
    // Works in coordinates centred on the plate and turned by 0.35, mirrored through s, so the
    // oval and its three ridges can be given without trigonometry. The ridges arch upward, since
    // 1.5 pi points up when y grows downwards. The gem is set after the restore, so it needs the
    // full position again and is not turned.
    cairo_save(cr);
    cairo_translate(cr, 30 * s, -36);
    cairo_rotate(cr, -0.35 * s);
    oval(cr, 0, 0, 17, 11);
    body(cr, kGold, 0, 0, 16, 0.9);
    for (double r : {6.0, 10.0, 14.0}) {
        cairo_arc(cr, 0, 4, r, 1.1 * kPi, 1.9 * kPi);
        strokeWith(cr, pk::dark(kGold, 0.45), 0.6, 0.8);
    }
    cairo_restore(cr);
    setGem(cr, 30 * s, -36, 4, kRose);
}

// The trunk is painted after the legs and covers their inner side, so only the outer part of the
// thigh and the shank remain visible.
void eagleLeg(cairo_t* cr, int s) {
    oval(cr, 22 * s, 26, 12, 15, -0.4 * s);
    body(cr, 0x6A4A34, 22 * s, 26, 15, 0.9);
    // The hairs scatter over the unturned ellipse; seeds 52 right, 50 left.
    within(
        cr, [&] { oval(cr, 22 * s, 26, 12, 15, -0.4 * s); },
        [&] {
            fur(cr,
                {.centre = {22.0 * s, 26},
                 .rx = 12,
                 .ry = 15,
                 .root = {10.0 * s, 10},
                 .count = 90,
                 .length = 5,
                 .seed = static_cast<unsigned>(s + 51)},
                0xC89060, 0x2A180E);
        });
    // These tufts run along half of the ellipse, with seed 53 on the right and 51 on the left. The
    // cast is needed because a signed value that is not constant may not narrow to unsigned inside
    // braces; s + 52 is positive, so it does not wrap.
    tuftRing(cr,
             {.centre = {22.0 * s, 26},
              .rx = 12,
              .ry = 15,
              .from = 0,
              .span = kPi,
              .count = 14,
              .size = 4,
              .seed = static_cast<unsigned>(s + 52)},
             0x6A4A34);
    cairo_move_to(cr, 24 * s, 32);
    cairo_line_to(cr, 30 * s, 40);
    // Rounds both ends of the short, 7-wide shank. The cap is not restored, so it stays on the
    // context for what is drawn next.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, 0xE8B030, 1, 7);
}

void drawEagle(cairo_t* cr) {
    // Eleven feathers, each 72 long, fan around straight down, which is pi / 2 here. For i = 5 the
    // angle is about 1.196, which puts the tip near (37.4, 107); the middle tip is at (0, 112).
    for (int i = -5; i <= 5; ++i) {
        const double a = kPi / 2 - 0.075 * i;
        feather(cr, 2.2 * i, 40, 2.2 * i + 72 * std::cos(a), 40 + 72 * std::sin(a), 6.4, 0xF4EEF4, 0xD8C8E0, 0.28);
    }
    const Wing wing{.shoulderX = 22, .shoulderY = -30, .wristX = 86, .wristY = -48, .tipX = 146, .tipY = -14,
                    .featherLen = 62, .primaries = 7, .secondaries = 13, .spread = 1.0, .primaryWidth = 6,
                    .secondaryWidth = 8.4, .flightColor = 0x4A3022, .flightTipColor = 0x1D120C,
                    .covertColor = 0x8A5A32, .covertTipColor = 0xD09A50, .edgeColor = 0x6A4428};
    birdWing(cr, wing, 1, 31);
    birdWing(cr, wing, -1, 32);
    // Plates and legs lie over the wings but under the trunk. At y -36 the trunk reaches about x
    // 26, so it overlaps the plate's inner edge while the gem at x 30 stays clear.
    for (int s : kSides) shoulderPlate(cr, s);
    for (int s : kSides) eagleLeg(cr, s);

    oval(cr, 0, -4, 32, 54);
    body(cr, 0x5A3A2A, 0, -4, 54, 1.2);
    within(cr, [&] { oval(cr, 0, -4, 32, 54); }, [&] {
        // Twelve rows of seven feathers, each 12 long with rows 8 apart, so a row covers the last
        // 4 units of the one above; painting must go from top to bottom for that. Odd rows shift
        // by half the spacing of 9.
        for (int j = 0; j < 12; ++j) {
            const double y = 8 * j - 46, shift = j % 2 ? 4.5 : 0;
            for (int m = 0; m < 7; ++m) {
                const double x = -27 + 9 * m + shift;
                // The tone repeats every three rows, mixing in 0, 1/3 and 2/3 of the lighter
                // brown. Dividing by 3.0 matters: an integer division would give 0 for all three.
                feather(cr, x, y - 6, x, y + 6, 4.4, pk::mix(0x5A3A2A, 0x8A5A32, (j % 3) / 3.0), 0x2A180E, 0.2);
            }
        }
    });

    oval(cr, 0, -58, 20, 18);
    body(cr, 0xF4F0F6, 0, -58, 20, 0);
    within(
        cr, [&] { oval(cr, 0, -58, 20, 18); },
        [&] {
            fur(cr, {.centre = {0, -58}, .rx = 20, .ry = 18, .root = {0, -90}, .count = 120, .length = 6, .seed = 53},
                0xFFFFFF, 0xB0A0C0);
        });
    // The ring stops 0.2 short of a half turn at either end, and the head painted next covers what
    // reaches up beneath it.
    tuftRing(
        cr,
        {.centre = {0, -58}, .rx = 20, .ry = 16, .from = 0.2, .span = kPi - 0.4, .count = 22, .size = 5, .seed = 54},
        0xF0EAF4);
    oval(cr, 0, -80, 20, 22);
    body(cr, 0xFAF6FC, 0, -80, 22, 1.2);
    within(
        cr, [&] { oval(cr, 0, -80, 20, 22); },
        [&] {
            fur(cr, {.centre = {0, -80}, .rx = 20, .ry = 22, .root = {0, -110}, .count = 160, .length = 5, .seed = 55},
                0xFFFFFF, 0xA898B8);
        });

    // The gold face plate comes before the eyes and the beak, which both overlap it. The beak in
    // turn has its root covered by the small pale oval painted last.
    beakPath(cr, {-14, -76, -15, -92, -6, -98, 0, -99, 6, -98, 15, -92, 14, -76, 0, -82});
    body(cr, kGold, 0, -88, 14, 0.9);
    pk::filigree(cr, -10, -80, -2, -94, 0.4, 0xFFF0B0);
    pk::filigree(cr, 10, -80, 2, -94, -0.4, 0xFFF0B0);
    setGem(cr, 0, -86, 3.6, kRose);
    for (int s : kSides) {
        beastEye(cr, 15 * s, -84, {.r = 3.4, .colour = 0xFFB020, .slit = false});
        pk::line(cr, 10 * s, -89, 19 * s, -87, 1.4, 0x3A2A30, 0.7);
    }
    beakPath(cr, {-8, -98, -8, -110, -4, -118, 0, -122, 4, -118, 8, -110, 8, -98, 0, -102});
    body(cr, 0xF2B830, 0, -108, 12, 0.9);
    pk::line(cr, 0, -104, 0, -119, 0.8, 0x8A5A10, 0.6);
    oval(cr, 0, -101, 7, 3);
    fillWith(cr, 0xF8E070, 1);
}

}  // namespace

// These wrappers give the painters the signature the table below needs, leaving the two ints
// unnamed. The drawing is handed to dusk as a callable, so the draw functions know nothing of the
// frame around them.
void albatross(cairo_t* cr, int, int) { dusk(cr, 160, [cr] { drawAlbatross(cr); }); }
void hummingbird(cairo_t* cr, int, int) { dusk(cr, 110, [cr] { drawHummingbird(cr); }); }
void flyingSquirrel(cairo_t* cr, int, int) { dusk(cr, 135, [cr] { drawSquirrel(cr); }); }
void eagle(cairo_t* cr, int, int) { dusk(cr, 160, [cr] { drawEagle(cr); }); }

// Defined outside the unnamed namespace, so it can be called from elsewhere as well as by
// drawSquirrel. The ring spans 1.3 pi from -0.15 pi to 1.15 pi, leaving a gap centred on 1.5 pi,
// the upper side where the tail meets the body.
std::vector<Tuft> squirrelTailTufts() {
    return tufts({.centre = {0, 90},
                  .rx = 26,
                  .ry = 36,
                  .from = -0.15 * kPi,
                  .span = 1.3 * kPi,
                  .count = 46,
                  .size = 9,
                  .seed = 20});
}

}  // namespace sky

// Slots in level order: albatross, flying squirrel, hummingbird, eagle,
// sky fish, cloud sheep, pegasus, griffin, thunderbird, storm ray.
SpritePainter beastPainterW8(int slot) {
    // The position in this table is the slot number, so reordering entries gives levels a
    // different beast. The order is not that of the painters above: the flying squirrel comes
    // before the hummingbird.
    static constexpr SpritePainter p[10] = {
        sky::albatross,
        sky::flyingSquirrel,
        sky::hummingbird,
        sky::eagle,
        sky::skyFish,
        sky::cloudSheep,
        sky::pegasus,
        sky::griffin,
        sky::thunderbird,
        sky::stormRay,
    };
    // Slots out of range are clamped rather than rejected: -3 gives the albatross and 12 the storm
    // ray, so a caller gets a painter for any int.
    return p[slot < 0 ? 0 : slot > 9 ? 9 : slot];
}

}  // namespace gfx
