// The drifters of the Cloud Sea: the sky fish, the cloud sheep and the
// storm ray, each lit by the dusk frame, head up, the right side of a pair
// first. Their scatter comes from literal seeds; the storm ray's sparkles
// continue its clouds' generator and the sheep's curls and glow dots its
// fleece's, so the order of every draw is part of the picture.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/beasts/beasts_w8_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::sky {

namespace {

// Paints three sky beasts on a Cairo context in layers from back to front, so that a later shape
// hides the roots of an earlier one. The public painters at the end hand their draw functions to
// the dusk frame. Outline functions such as fishBody, sheepFace and disc leave a path without
// painting it, and are run again whenever that outline must be filled, clipped to or stroked. The
// sheep passes one generator by reference through fleecePuffs, the curls and the glow dots; the
// ray keeps its own inside stormInside. Fin tips, scale centres and puffs come from data functions
// outside the unnamed namespace, which the painters here share. Mirrored parts take a side s of 1
// or -1 that multiplies x.
constexpr unsigned kCream = 0xFFF1DC;

// ---- sky fish -------------------------------------------------------------------------------

constexpr unsigned kFishBlue = 0x4A5AB0, kFinPink = 0xF3A0A8, kFinLilac = 0xC898E0;

// The tips of a fin of n rays from the root (s rx, ry), ray i at angle
// theta(i) and length len(i).
template <class Angle, class Length>
std::vector<P> finTips(int s, double rx, double ry, int n, Angle theta, Length len) {
    std::vector<P> tips;
    // Only x is multiplied by s, so the two sides mirror about x = 0. Angles run downward because
    // y grows down the page: ray 0 of the right large fin has angle -0.75 and length 112, which
    // puts its tip near (98, -116), above the root at (16, -40).
    for (int i = 0; i < n; ++i)
        tips.push_back({s * (rx + len(i) * std::cos(theta(i))), ry + len(i) * std::sin(theta(i))});
    return tips;
}

// A membrane scalloped toward the root between the rays, gold rays with
// glowing tips.
void rayFin(cairo_t* cr, int s, double rx, double ry, const std::vector<P>& tips, double len0, unsigned c, double a) {
    // The tips must not be empty, since tips[0] is read before any test. The outline leaves the
    // body 4 units above R and returns 6 below it, which gives the fin a thick root.
    const P R{s * rx, ry};
    cairo_new_path(cr);
    cairo_move_to(cr, R.x, ry - 4);
    cairo_line_to(cr, tips[0].x, tips[0].y);
    for (std::size_t i = 0; i + 1 < tips.size(); ++i) {
        // The dip lies on the line from the root through the middle of two neighbouring tips, at
        // 0.9 of that distance: a middle 100 units out gives a dip at 90. A factor of 1 would make
        // the edge straight, a larger one would make it bulge.
        const P dip = R + 0.9 * (0.5 * (tips[i] + tips[i + 1]) - R);
        quadTo(cr, dip.x, dip.y, tips[i + 1].x, tips[i + 1].y);
    }
    cairo_line_to(cr, R.x, ry + 6);
    cairo_close_path(cr);
    // The callers pass the length of ray 0, the longest, as len0, so the pale last stop falls at
    // the longest tip and the shorter rays end before it.
    radialSource(cr, R.x, R.y, 4, R.x, R.y, len0,
                 {{0, pk::dark(c, 0.2), a}, {0.6, c, 0.85 * a}, {1, pk::light(c, 0.5), a}});
    // The path is kept so that the gold stroke outlines the same membrane without building it
    // again.
    cairo_fill_preserve(cr);
    strokeWith(cr, kGold, 0.85, 1.1);
    for (const P t : tips) {
        // The dark line of width 2 goes down first and the light one of 0.8 over it, which leaves
        // a dark rim of 0.6 on either side of the ray.
        pk::line(cr, R.x, R.y, t.x, t.y, 2, pk::dark(kGold, 0.4), 0.7);
        pk::line(cr, R.x, R.y, t.x, t.y, 0.8, pk::light(kGold, 0.4), 0.9);
        pk::glowDot(cr, t.x, t.y, 4, kGold, 0.8);
    }
}

// Six rays, i from 0 to 5, open from -0.1 to 0.9 radians, so the fin starts almost level and
// sweeps toward the tail.
double smallFinAngle(int i) { return i / 5.0 - 0.1; }
// The power of 1.3 makes the shortening start slowly: 48, then about 45.8, and at the end from
// about 34.5 to 30.
double smallFinLength(int i) { return 48 - 18 * std::pow(i / 5.0, 1.3); }
// The product starts with a double, so the division by 10 is not an integer one. Eleven rays run
// evenly from -0.75 to 0.75, and ray 5 lies level.
double largeFinAngle(int i) { return 1.5 * i / 10 - 0.75; }
double largeFinLength(int i) { return 112 - 44 * std::pow(i / 10.0, 1.3); }

// 41 rows, 9 scales on even rows and 8 on odd ones.
template <class F>
void eachFishScale(F f) {
    // The row height is added once a row, not multiplied.
    double y = -92;
    // The rows run from y = -92 to 62, the body's lower end. Steps of 7 from -28 are exact in
    // binary, so an even row does reach x = 28 under the <= test. With 21 even and 20 odd rows, f
    // is called 189 + 160 = 349 times.
    for (int j = 0; j < 41; ++j, y += 3.85)
        for (double x = j % 2 ? -24.5 : -28; x <= 28; x += 7) f(x, y, j);
}

// Leaves a closed path and paints nothing. drawSkyFish runs it three times, for the fill, the clip
// and the outline, because cairo_fill clears the path it has used.
void fishBody(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -114);
    cairo_curve_to(cr, 18, -110, 26, -70, 25, -40);
    cairo_curve_to(cr, 24, 0, 14, 40, 5, 62);
    cairo_line_to(cr, -5, 62);
    cairo_curve_to(cr, -14, 40, -24, 0, -25, -40);
    cairo_curve_to(cr, -26, -70, -18, -110, 0, -114);
    cairo_close_path(cr);
}

// The lobe starts at y = 52, ten units above the body's lower end, so the body painted later lies
// over the join.
void fishTail(cairo_t* cr, int s) {
    // The right lobe is the longer; the left rays end 4 units higher.
    const P tip = s > 0 ? P{40, 122} : P{-34, 112};
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 52);
    cairo_curve_to(cr, 14 * s, 70, 30 * s, 92, tip.x, tip.y);
    cairo_curve_to(cr, 22 * s, 100, 8 * s, 86, 0, 80);
    cairo_close_path(cr);
    body(cr, kFinPink, 18 * s, 86, 30, 0.8);
    const double y0 = s > 0 ? 92 : 88;
    for (int m = 0; m < 5; ++m) pk::line(cr, 0, 58 + 3 * m, s * (18 + 5 * m), y0 + 6 * m, 0.6, kGold, 0.7);
}

// Tail and fins come before the body, whose edge must pass outside their roots: at y = 28 it is
// about 15.6 from the middle and the small fin's root is at 12; at y = -40 it is 25 and the large
// fin's root is at 16.
void drawSkyFish(cairo_t* cr) {
    for (int s : kSides) fishTail(cr, s);
    for (int s : kSides) rayFin(cr, s, 12, 28, smallFinTips(s), smallFinLength(0), kFinLilac, 0.85);
    for (int s : kSides) rayFin(cr, s, 16, -40, largeFinTips(s), largeFinLength(0), kFinPink, 0.82);
    for (int s : kSides) {
        // The gem sits on the large fin's level middle ray, which runs along y = -40 from x = 16
        // to about 110.
        pk::glowDot(cr, 72 * s, -40, 12, kLilac, 0.6);
        pk::gem(cr, 72 * s, -40, 4.5, kLilac);
    }
    fishBody(cr);
    linearSource(cr, -26, 0, 26, 0,
                 {{0, 0xE8E4F8}, {0.25, 0x6E7BC0}, {0.5, kFishBlue}, {0.75, 0x384484}, {1, 0xA098C8}});
    cairo_fill(cr);
    within(cr, [&] { fishBody(cr); }, [&] {
        // The hue turns 10 degrees a scale across and 3 a row down.
        eachFishScale([&](double x, double y, int row) {
            // The size equals the row height of 3.85, and rows come from the head down, so each
            // row is laid over the one before. The hue offset grows to 80 + 120 = 200 degrees at x
            // = 28 in row 40.
            scale(cr, x, y, 3.85, pk::hue(kFishBlue, (x + 28) * 80 / 56 + 3 * row), 0.75);
        });
        linearSource(cr, -26, 0, 26, 0,
                     {{0, 0xFFFFFF, 0.25}, {0.4, 0xFFFFFF, 0}, {0.8, 0x3B2D63, 0}, {1, 0x3B2D63, 0.5}});
        // cairo_paint covers whatever the clip leaves open, so this shading has to stay inside the
        // within call.
        cairo_paint(cr);
    });
    fishBody(cr);
    strokeWith(cr, pk::dark(kFishBlue, 0.6), 0.9, 1.2);
    // Nine gold arrowheads point at the head. Each is 10 units tall and the step is 11, so one
    // unit of scales shows between them.
    for (int k = 0; k < 9; ++k) {
        const double y = -60 + 11 * k;
        cairo_new_path(cr);
        cairo_move_to(cr, -2.4, y + 5);
        cairo_line_to(cr, 0, y - 5);
        cairo_line_to(cr, 2.4, y + 5);
        cairo_close_path(cr);
        body(cr, kGold, 0, y, 5, 0.4);
    }
    for (int s : kSides) {
        cairo_new_path(cr);
        // Mirroring turns an angle t into pi - t and so reverses the order of the ends: -0.2 to
        // 0.6 becomes pi - 0.6 to pi + 0.2. cairo_arc runs toward growing angles, and with the
        // ends unswapped it would go the long way round.
        if (s > 0)
            cairo_arc(cr, 2, -66, 22, -0.2, 0.6);
        else
            cairo_arc(cr, -2, -66, 22, kPi - 0.6, kPi + 0.2);
        strokeWith(cr, kGold, 0.7, 1.4);
        beastEye(cr, 15 * s, -88, {.r = 6, .colour = 0xFFD890, .slit = false});
    }
    setGem(cr, 0, -96, 4, kRose);
}

// ---- cloud sheep -------------------------------------------------------------------------------

constexpr unsigned kDusky = 0x4A3F62, kPuffShade = 0xC4AEE0;

// The hoof stands 5 units outward from its leg, and 5 further up in front or down behind.
// drawCloudSheep calls this before the fleece, which then lies over the inner ends.
void sheepLegs(cairo_t* cr) {
    struct Leg {
        P leg, hoof;
    };
    for (int s : kSides)
        for (const Leg l : {Leg{{98, -26}, {103, -31}}, Leg{{88, 90}, {93, 95}}}) {
            oval(cr, l.leg.x * s, l.leg.y, 9, 8);
            body(cr, kDusky, l.leg.x * s, l.leg.y, 9, 1);
            oval(cr, l.hoof.x * s, l.hoof.y, 6, 4.2);
            body(cr, kGold, l.hoof.x * s, l.hoof.y, 6, 0.6);
        }
}

void fleece(cairo_t* cr, Rng& rng) {
    const std::vector<Pf> puffs = fleecePuffs(rng);
    // The shadows of all puffs are laid before any cream puff. Drawn puff by puff in the loop
    // below, a shadow would darken neighbours already finished.
    for (const Pf& p : puffs) puff(cr, p.x + 4, p.y + 5, p.r + 2, 0x8A78C0, 0x4E4084);
    // The sort decides which numbers each puff's curls receive.
    for (const Pf& p : fleeceOrder(puffs)) {
        puff(cr, p.x, p.y, p.r, kCream, kPuffShade);
        // For draws between 0 and 1 a puff of radius 20 gets curl centres up to 10 to either side,
        // from 6 above to 10 below its centre, with radii from 2.4 to 4.4.
        for (int k = 0; k < 3; ++k) {
            // Each draw has its own statement because C++ leaves the order in which function
            // arguments are evaluated open; drawn inside the cairo_arc call, the numbers could
            // change places between compilers.
            const double u1 = rng.unit();
            const double u2 = rng.unit();
            const double u3 = rng.unit();
            const double u4 = rng.unit();
            const double start = 2 * kPi * u4;
            // Without a new sub-path cairo_arc would join the curl to any current point with a
            // straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x + (u1 - 0.5) * p.r, p.y + (0.8 * u2 - 0.3) * p.r, (0.12 + 0.1 * u3) * p.r, start,
                      start + 1.3 * kPi);
            strokeWith(cr, 0xA890C8, 0.32, 0.9);
        }
    }
}

// A spiral of 1.15 turns about (28 s, -82), clockwise on screen on the
// right and counter-clockwise on the left, with ridges across it.
void horn(cairo_t* cr, int s) {
    // The left start angle is the right one mirrored: pi + 0.95 pi is 1.95 pi, the same direction
    // as -0.05 pi.
    const double phi0 = s > 0 ? -0.95 * kPi : -0.05 * kPi;
    auto angle = [&](double t) { return phi0 + 2.3 * kPi * s * t; };
    auto radius = [](double t) { return 17 - 14.5 * t; };
    auto spiral = [&] {
        cairo_new_path(cr);
        // The path begins a little inside the first spiral point, which on the right is near
        // (11.2, -84.7), so the horn reaches slightly further into the head.
        cairo_move_to(cr, 10 * s, -84);
        for (int k = 0; k <= 48; ++k) {
            const double t = k / 48.0;
            cairo_line_to(cr, 28 * s + radius(t) * std::cos(angle(t)), -82 + radius(t) * std::sin(angle(t)));
        }
    };
    // Cap and join belong to the context and are not restored here, so they stay round after the
    // return.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    spiral();
    // The path is rebuilt for each of the three strokes. Widths 8 and 5.6 leave a dark rim of 1.2
    // on either side.
    strokeWith(cr, pk::dark(kGold, 0.55), 1, 8);
    spiral();
    strokeWith(cr, kGold, 1, 5.6);
    spiral();
    strokeWith(cr, 0xFFF2B8, 0.85, 1.6);
    // The ridges lie along the radius and skip both ends of the spiral. Their half length shrinks
    // with the horn, from about 2.8 at k = 1 to about 1.2 at k = 11.
    for (int k = 1; k <= 11; ++k) {
        const double t = k / 12.0, a = angle(t), r = radius(t), h = 3 - 2 * t;
        pk::line(cr, 28 * s + (r - h) * std::cos(a), -82 + (r - h) * std::sin(a), 28 * s + (r + h) * std::cos(a),
                 -82 + (r + h) * std::sin(a), 0.6, pk::dark(kGold, 0.5), 0.6);
    }
}

void sheepFace(cairo_t* cr) {
    // The numbers form ten points, a start and three groups of three, and the last point repeats
    // the first to close the face.
    cubics(cr, {0, -74, 22, -74, 20, -104, 12, -118, 8, -126, -8, -126, -12, -118, -20, -104, -22, -74, 0, -74});
}

void drawCloudSheep(cairo_t* cr) {
    sheepLegs(cr);
    puff(cr, 0, 104, 12, kCream, kPuffShade);
    Rng rng(77);
    fleece(cr, rng);
    // The bolts get literal seeds and not rng, so changing them leaves the glow dots where they
    // are.
    bolt(cr, -64, 20, -24, 56, kCyan, 1.4, 5, true);
    bolt(cr, 50, -8, 78, 36, kGold, 1.4, 6, true);
    bolt(cr, 8, 54, 38, 86, kCyan, 1.2, 7, true);
    // By now rng has given 177 numbers to the puffs and 12 to each of the 52 puffs for curls, 801
    // in all. Another puff or curl would move these dots. Each dot draws its radius first, then y,
    // then x.
    for (int k = 0; k < 7; ++k) {
        const double u1 = rng.unit();
        const double r = 4 + 3 * u1;
        const double u2 = rng.unit();
        const double y = 110 * u2 - 30;
        const double u3 = rng.unit();
        const double x = 140 * u3 - 70;
        pk::glowDot(cr, x, y, r, kGold, 0.55);
    }
    goldBand(cr, {-40, -66, -14, -58, 14, -58, 40, -66}, 4, 6);
    circle(cr, 0, -58, 6.5);
    body(cr, kGold, 0, -58, 6.5, 0.7);
    pk::gem(cr, 0, -58, 2.8, kRose);
    for (int s : kSides) {
        oval(cr, 34 * s, -88, 14, 6, 0.3 * s);
        body(cr, kDusky, 34 * s, -88, 14, 1);
        oval(cr, 35 * s, -88, 9, 3, 0.3 * s);
        fillWith(cr, 0xD890A8, 0.8);
    }
    sheepFace(cr);
    body(cr, kDusky, 0, -98, 28, 1.2);
    within(
        cr, [&] { sheepFace(cr); },
        [&] {
            fur(cr, {.centre = {0, -100}, .rx = 20, .ry = 26, .root = {0, -130}, .count = 140, .length = 4, .seed = 58},
                pk::light(kDusky, 0.35), pk::dark(kDusky, 0.4));
        });
    oval(cr, 0, -119, 9, 5);
    fillWith(cr, pk::light(kDusky, 0.25), 0.8);
    for (int s : kSides) {
        oval(cr, 4 * s, -120, 2.2, 1.4, 0.5 * s);
        fillWith(cr, 0x1A1020, 1);
        beastEye(cr, 13 * s, -100, {.r = 3.8, .colour = kGold, .slit = true});
    }
    pk::line(cr, -3, -124.5, 3, -124.5, 0.8, 0x1A1020, 0.7);
    for (int s : kSides) horn(cr, s);
    // These puffs come after the horns and cover the points where the horns start: (10, -84) is
    // under 6 units from the puff at (6, -80), whose radius is 7.5.
    for (const P p : {P{-6, -80}, P{6, -80}, P{0, -86}}) puff(cr, p.x, p.y, 7.5, kCream, kPuffShade);
    setGem(cr, 0, -106, 3.2, kCyan);
}

// ---- storm ray -------------------------------------------------------------------------------

constexpr unsigned kViolet = 0x544892, kDeep = 0x3A3070;

// The outline runs from the front down the right side and back up the left, with the mirrored
// numbers written out by hand, so a change to one side needs the same change on the other.
void disc(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -74);
    cairo_curve_to(cr, 22, -76, 34, -72, 46, -66);
    cairo_curve_to(cr, 100, -46, 150, -10, 178, 12);
    cairo_curve_to(cr, 150, 18, 110, 22, 80, 36);
    cairo_curve_to(cr, 56, 48, 42, 66, 22, 80);
    quadTo(cr, 0, 90, -22, 80);
    cairo_curve_to(cr, -42, 66, -56, 48, -80, 36);
    cairo_curve_to(cr, -110, 22, -150, 18, -178, 12);
    cairo_curve_to(cr, -150, -10, -100, -46, -46, -66);
    cairo_curve_to(cr, -34, -72, -22, -76, 0, -74);
    cairo_close_path(cr);
}

// Drawn before the disc, whose rear edge reaches y = 85 in the middle. The tail's first 15 units
// are therefore covered, and its gems start below that edge, at 92.
void rayFront(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -6, 70);
    cairo_curve_to(cr, -5, 100, -4, 126, -1.6, 148);
    cairo_line_to(cr, 1.6, 148);
    cairo_curve_to(cr, 4, 126, 5, 100, 6, 70);
    cairo_close_path(cr);
    body(cr, kDeep, 0, 110, 40, 0.9);
    for (int y = 92; y <= 140; y += 8) pk::gem(cr, 0, y, 1.6, kCyan);
    for (int s : kSides) {
        oval(cr, 16 * s, 82, 9, 14, -0.3 * s);
        body(cr, kViolet, 16 * s, 82, 14, 0.9);
    }
    for (int s : kSides) {
        // The factors are written as doubles because an int product with the variable s inside
        // braces would be a narrowing conversion, which C++ rejects; a constant such as -70
        // converts without complaint.
        cubics(cr, {14.0 * s, -70, 16.0 * s, -96, 28.0 * s, -112, 22.0 * s, -122, 12.0 * s, -116, 10.0 * s, -104,
                    10.0 * s, -96, 8.0 * s, -88, 6.0 * s, -80, 6.0 * s, -72});
        body(cr, kViolet, 16 * s, -96, 26, 1);
        pk::line(cr, 12 * s, -78, 20 * s, -114, 0.9, kGold, 0.8);
        pk::glowDot(cr, 22 * s, -120, 6, kCyan, 0.8);
    }
}

void stormInside(cairo_t* cr) {
    Rng rng(99);
    // Each cloud fades to zero alpha at its rim, so no circle shows an edge. Of the 46, the 16
    // with i divisible by 3 are light and the other 30 dark.
    for (int i = 0; i < 46; ++i) {
        const double u1 = rng.unit();
        const double x = 340 * u1 - 170;
        const double u2 = rng.unit();
        const double y = 150 * u2 - 70;
        const double u3 = rng.unit();
        const double r = 16 * u3 + 10;
        circle(cr, x, y, r);
        if (i % 3 == 0)
            radialSource(cr, x - 0.3 * r, y - 0.3 * r, 0, x, y, r, {{0, pk::light(kLilac, 0.3), 0.28}, {1, kLilac, 0}});
        else
            radialSource(cr, x - 0.3 * r, y - 0.3 * r, 0, x, y, r,
                         {{0, pk::dark(kDeep, 0.4), 0.32}, {1, pk::dark(kDeep, 0.4), 0}});
        cairo_fill(cr);
    }
    for (int s : kSides) {
        cubics(cr, {30.0 * s, -60, 70.0 * s, -52, 110.0 * s, -30, 130.0 * s, -8, 100.0 * s, -18, 70.0 * s, -20,
                    50.0 * s, -6, 40.0 * s, -24, 34.0 * s, -40, 30.0 * s, -60});
        linearSource(cr, 30 * s, -60, 130 * s, -8,
                     {{0, 0xFFF1DC, 0.85}, {0.6, pk::light(kLilac, 0.4), 0.6}, {1, kRose, 0}});
        cairo_fill(cr);
    }
    for (int s : kSides)
        for (int k = 0; k < 5; ++k) {
            // No cairo_new_path is needed here, since the cairo_fill above has cleared the path.
            cairo_move_to(cr, 26 * s, 14 * k - 20);
            quadTo(cr, 90 * s, 8 * k - 10, 170 * s - 14 * s * k, 4 * k + 10);
            strokeWith(cr, k % 2 ? 0xFFFFFF : 0x0A0820, 0.12, 3);
        }
    // The sparkles go on with the clouds' generator.
    for (int i = 0; i < 140; ++i) {
        // These draws begin after the 138 used by the clouds, so another cloud would move every
        // sparkle.
        const double u1 = rng.unit();
        const double x = 340 * u1 - 170;
        const double u2 = rng.unit();
        const double y = 130 * u2 - 60;
        const double u3 = rng.unit();
        circle(cr, x, y, 0.8 + 1.6 * u3);
        fillWith(cr, i % 4 == 0 ? kGold : pk::light(kLilac, 0.3), 0.28);
    }
    // The clip keeps the inner 7 units.
    disc(cr);
    strokeWith(cr, kRose, 0.28, 14);
    for (int s : kSides) {
        // Adding s gives seeds 102 and 105 on the right, 100 and 103 on the left, so the ends of
        // the bolts mirror but their seeds differ.
        bolt(cr, 40 * s, 0, 120 * s, 10, kCyan, 1.4, static_cast<unsigned>(101 + s), true);
        bolt(cr, 34 * s, 30, 92 * s, 40, kGold, 1.1, static_cast<unsigned>(104 + s), true);
    }
}

void drawStormRay(cairo_t* cr) {
    pk::glowDot(cr, 0, 0, 185, kLilac, 0.16);
    rayFront(cr);
    disc(cr);
    // The light centre is at (-30, -40), to the upper left, so the shading is deliberately not
    // mirrored like the outline.
    radialSource(cr, -30, -40, 10, 0, 0, 190,
                 {{0, pk::light(kViolet, 0.25)}, {0.35, kViolet}, {0.75, kDeep}, {1, pk::dark(kDeep, 0.5)}});
    cairo_fill(cr);
    within(cr, [&] { disc(cr); }, [&] { stormInside(cr); });
    // The earlier fill used up the path. Stroking after the within call keeps the outer half of
    // the line, which the clip would cut off.
    disc(cr);
    strokeWith(cr, pk::dark(kDeep, 0.6), 0.95, 1.6);
    for (int s : kSides) {
        goldBand(cr, {8.0 * s, -72, 46.0 * s, -64, 100.0 * s, -42, 150.0 * s, -6, 172.0 * s, 10}, 2.6, 8);
        pk::glowDot(cr, 176 * s, 12, 14, kCyan, 0.8);
        // Seeds 111 on the right, 109 on the left; no branch.
        bolt(cr, 176 * s, 12, 160 * s, 46, kCyan, 1, static_cast<unsigned>(110 + s), false);
    }
    // The path ends at (18, -60) without returning to its start; cairo_fill closes it with a
    // straight edge across the front.
    cubics(cr, {-18, -60, -26, -10, -18, 40, 0, 74, 18, 40, 26, -10, 18, -60});
    linearSource(cr, -20, 0, 20, 0, {{0, 0xFFFFFF, 0.14}, {0.5, 0xFFFFFF, 0}, {1, 0x000000, 0.2}});
    cairo_fill(cr);
    pk::filigree(cr, 0, -50, -14, 30, 0.25, kGold);
    pk::filigree(cr, 0, -50, 14, 30, -0.25, kGold);
    setGem(cr, 0, -48, 5.5, kRose);
    setGem(cr, 0, -12, 7, kCyan);
    setGem(cr, 0, 26, 5, kLilac);
    for (int s : kSides) {
        oval(cr, 40 * s, -32, 20, 17, 0.3 * s);
        body(cr, kViolet, 40 * s, -32, 20, 1.1);
        // The dark oval is smaller and 2 units lower than the violet one, so before the tilt the
        // rim is 7 thick above and 3 below.
        oval(cr, 40 * s, -30, 14, 12, 0.3 * s);
        fillWith(cr, 0x120A28, 1);
        goldBand(cr, {24.0 * s, -42, 40.0 * s, -50, 56.0 * s, -40}, 1.8, 3);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -73);
    quadTo(cr, 0, -78, 14, -73);
    strokeWith(cr, 0x0A0618, 0.9, 2.4);
}

}  // namespace

// ---- the painters' data -------------------------------------------------------------------------

std::vector<Pf> fleecePuffs(Rng& rng) {
    std::vector<Pf> puffs;
    for (int i = 0; i < 24; ++i) {
        const double u1 = rng.unit();
        // The outer ring steps by 15 degrees with up to 0.06 radians of jitter either way, on an
        // ellipse of 88 by 78 about (0, 16). Puff 6 thus lands near (0, 94).
        const double a = i * kPi / 12 + 0.12 * u1 - 0.06;
        const double u2 = rng.unit();
        const double x = 88 * std::cos(a) + 8 * u2 - 4;
        const double u3 = rng.unit();
        const double y = 16 + 78 * std::sin(a) + 8 * u3 - 4;
        const double u4 = rng.unit();
        puffs.push_back({x, y, 13 + 11 * u4});
    }
    // The middle and inner rings: no angle jitter, three draws a puff.
    auto ring = [&](int n, double turn, double a0, double rx, double ry, double jitter, double r0, double rs) {
        for (int i = 0; i < n; ++i) {
            const double a = i * turn + a0;
            const double u1 = rng.unit();
            // Subtracting half the jitter centres it: 12 gives offsets from -6 to 6.
            const double x = rx * std::cos(a) + jitter * u1 - jitter / 2;
            const double u2 = rng.unit();
            const double y = 16 + ry * std::sin(a) + jitter * u2 - jitter / 2;
            const double u3 = rng.unit();
            puffs.push_back({x, y, r0 + rs * u3});
        }
    };
    ring(17, 2 * kPi / 17, 0.2, 62, 55, 12, 14, 11);
    ring(10, kPi / 5, 0.5, 34, 30, 10, 14, 10);
    // The centre puff takes no draw, so moving or resizing it leaves the curls' random numbers
    // unchanged.
    puffs.push_back({0, 16, 20});
    return puffs;
}

// The vector is taken by value, so the sort works on a copy and the caller's order of generation
// survives.
std::vector<Pf> fleeceOrder(std::vector<Pf> puffs) {
    // Vertical distances weigh 1.1; the centre puff (key 0) comes last.
    auto key = [](const Pf& p) { return std::hypot(p.x, 1.1 * (p.y - 16)); };
    // Far puffs come first and nearer ones are painted over them. The stable sort keeps equal keys
    // in their order of generation; a plain sort could swap them and hand their curls to each
    // other.
    std::stable_sort(puffs.begin(), puffs.end(), [&](const Pf& a, const Pf& b) { return key(a) > key(b); });
    return puffs;
}

std::vector<P> fishScaleCentres() {
    std::vector<P> out;
    // Uses the same walk as the painting, so the centres match the drawn scales, rounding of y
    // included.
    eachFishScale([&](double x, double y, int) { out.push_back({x, y}); });
    return out;
}

// The root (12, 28) must match the one drawSkyFish gives rayFin, or rays and membrane part. The
// count of 6 goes with the division by 5 in the angle and length functions; the large fin pairs 11
// with 10 in the same way.
std::vector<P> smallFinTips(int s) { return finTips(s, 12, 28, 6, smallFinAngle, smallFinLength); }
std::vector<P> largeFinTips(int s) { return finTips(s, 16, -40, 11, largeFinAngle, largeFinLength); }

void skyFish(cairo_t* cr, int, int) { dusk(cr, 130, [cr] { drawSkyFish(cr); }); }
void cloudSheep(cairo_t* cr, int, int) { dusk(cr, 130, [cr] { drawCloudSheep(cr); }); }
void stormRay(cairo_t* cr, int, int) { dusk(cr, 190, [cr] { drawStormRay(cr); }); }

}  // namespace gfx::sky
