// Pieces of the back-yard beasts the play field assembles frame by frame:
// the opossum in profile (body with head, two legs, two tail discs) and the
// chained bulldog from the front (body, head, open jaw, collar with its
// spikes, chain link, post, two legs). Both are furred with the desert kit;
// each piece seeds its own generator from its ints.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w1_kit.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::desert {

namespace {

// ---- opossum ---------------------------------------------------------------------

constexpr unsigned kCream = 0xece6da;
constexpr unsigned kGrey = 0x9a9894;
constexpr unsigned kEyePatch = 0x5a5650;
constexpr unsigned kDarkBack = 0x5a5854;
constexpr unsigned kLegs = 0x24221f;
constexpr unsigned kPink = 0xe2b4b0;
constexpr unsigned kDarkTail = 0x2a2624;
constexpr unsigned kGrizzleLight = 0xf4f2ee;
constexpr unsigned kGrizzleDark = 0x2a2826;

// Hair lies back along the body, drooping more toward its top.
double opossumFlow(double, double y) { return 0.94 * kPi + 0.002 * y; }

// A round tail segment; the highlight sits up and back (the mirror moves it).
void opossumTailDisc(cairo_t* cr, unsigned c) {
    circle(cr, 0, 0, 9);
    // The outer gradient circle is half a unit larger than the disc, so the rim stops just short
    // of the darkest colour.
    radialSource(cr, -3, -3.5, 1, 0, 0, 9.5, {{0, light(c, 0.3), 1}, {0.55, c, 1}, {1, dark(c, 0.45), 1}});
    cairo_fill(cr);
}

void opossumLeg(cairo_t* cr, Rng& rng, bool front) {
    // The two legs differ only in spine and upper width. Both spines end at y = 12, on either side
    // of x = 1, which is why one toe root at (1, 12) serves them both.
    const Outline outline = front ? taper({{0, -18}, {1, 0}, {2, 12}}, {7.5, 6, 4.5}, 0.5, 0.4)
                                  : taper({{0, -18}, {-3, -2}, {-1, 12}}, {9, 6, 4.5}, 0.5, 0.4);
    furShape(cr, outline, kLegs, rng, 1.0, 50, from(0, -30), 3.5, 0.7);
    // Four pink toes fan forward from one root whichever way the leg bends.
    for (int i = 0; i < 4; ++i) pk::line(cr, 1, 12, 7 + 2.2 * i, 15 + 1.4 * i, 1.6, kPink, 0.95);
}

// Painted in layers: head, body over the back of the head, then the ear, eye, nose and whiskers,
// which must stay clear of the body's fur. Only the two furred shapes and the grizzle inside the
// second use the generator.
void opossumBody(cairo_t* cr, Rng& rng) {
    const Outline head = {{32, -36}, {56, -40}, {78, -30}, {98, -16}, {114, -4}, {118, 3},
                          {110, 8},   {90, 12},  {66, 16},  {44, 18},  {30, 4}};
    furShape(cr, head, kCream, rng, 1.4, 520, from(124, 2), 5, 0.6, [&] {
        blot(cr, 44, -12, 22, 22, kGrey, 0.55);
        blot(cr, 78, -14, 10, 8, kEyePatch, 0.6);
        blot(cr, 96, 4, 18, 6, light(kCream, 0.3), 0.5);
    });
    // The body after the head, so its fur lies over the back of the head.
    const Outline body = {{-82, 10}, {-78, -18}, {-60, -42}, {-26, -54}, {12, -52}, {40, -42},
                          {56, -24}, {58, 2},    {50, 24},   {22, 36},   {-20, 38}, {-58, 32}};
    furShape(
        cr, body, kGrey, rng, 3, 1400, opossumFlow, 8, 0.9,
        [&] {
            blot(cr, -10, -44, 70, 12, kDarkBack, 0.5);
            blot(cr, -14, 32, 60, 10, light(kGrey, 0.35), 0.5);
            for (int i = 0; i < 160; ++i) {
                // Five separate statements keep the draws in a fixed order, 800 numbers over the
                // loop. Folding them into the line call would leave their order open.
                const double u1 = rng.unit();
                const double u2 = rng.unit();
                const double u3 = rng.unit();
                const double u4 = rng.unit();
                const double u5 = rng.unit();
                // The starting points spread over nearly the whole box of the body outline. With
                // every draw at 0.5 a hair starts at (-12, -9) and ends at (-18.5, -8.5), lying
                // backward; u3 alone picks the light or dark colour.
                const double x = -80 + 136 * u1, y = -54 + 90 * u2;
                pk::line(cr, x, y, x - (4 + 5 * u5), y - 1 + 3 * u4, 0.7, u3 < 0.55 ? kGrizzleLight : kGrizzleDark,
                         0.35);
            }
        },
        0.35);
    ellipse(cr, 56, -40, 10, 12, -0.3);
    shaded(cr, 0x1a1816, {46, -52, 66, -28}, {}, 0.5, 0.5);
    // The path is cleared first because cairo_arc joins itself to any current point with a
    // straight line. Negative angles lie above the centre, so the stroke follows only the upper
    // rim of the ear.
    cairo_new_path(cr);
    cairo_arc(cr, 56, -40, 10, -2.4, -0.6);
    strokeWith(cr, 0xe8d8d0, 0.8, 2);
    ellipse(cr, 79, -14, 4.2, 4);
    fillWith(cr, 0x050505, 1);
    blot(cr, 77.8, -15.2, 1.4, 1.2, 0xffffff, 0.95);
    ellipse(cr, 117, 2, 4.6, 3.8);
    shaded(cr, 0xe08a98, {112.4, -1.8, 121.6, 5.8}, {}, 0.5, 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        // The whiskers take no draws and fan evenly from -0.4 to 0.4 radians. Even the steepest
        // would reach x = 120.6, so the cap applies to all six: they end at x = 119 and differ
        // only in height.
        const double w = 0.16 * i - 0.4;
        cairo_new_path(cr);
        cairo_move_to(cr, 104, 6);
        cairo_line_to(cr, std::min(104 + 18 * std::cos(w), 119.0), 6 + 18 * std::sin(w));
        strokeWith(cr, 0xf4f0e8, 0.5, 0.6);
    }
}

// ---- bulldog ----------------------------------------------------------------------

constexpr unsigned kFawn = 0xB27C4A;
constexpr unsigned kChest = 0xF0E6D8;
constexpr unsigned kBrindle = 0x5A3A22;
constexpr unsigned kMuscleShadow = 0x24140A;
constexpr unsigned kMuscleLight = 0xF4DCB8;
constexpr unsigned kWrinkle = 0x2A180C;
constexpr unsigned kMouthLine = 0x18120E;
constexpr unsigned kFang = 0xFFF6E8;

// An outline given for the +x side, taken to side s.
Outline onSide(std::initializer_list<Pt> pts, double s) {
    // With s = -1 the point (76, 10) becomes (-76, 10). The order of the points is kept, so the
    // mirrored outline runs round the other way.
    Outline out;
    for (Pt p : pts) out.push_back({s * p.x, p.y});
    return out;
}

// A muscle lit from the upper left: shadow right and below, light and
// highlight left and above. The offsets keep their signs on both sides.
struct Muscle {
    // Three ellipses, shadow, light and glint. Each Dx is measured from the centre given to
    // muscle, while each Y is a fixed height in the piece's own coordinates, so a muscle can be
    // moved sideways but not up or down.
    double shadowDx, shadowY, shadowRx, shadowRy;
    double lightDx, lightY, lightRx, lightRy;
    double glintDx, glintY, glintRx, glintRy;
};
void muscle(cairo_t* cr, double cx, const Muscle& m, double angle) {
    // The shadow goes first and the glint last, each partly covering the one before. For the
    // shoulders at 102 and -102 the shadow falls at 113.9 and -90.1, to the right of the centre
    // both times.
    blot(cr, cx + m.shadowDx, m.shadowY, m.shadowRx, m.shadowRy, kMuscleShadow, 0.45, angle);
    blot(cr, cx + m.lightDx, m.lightY, m.lightRx, m.lightRy, light(kFawn, 0.38), 0.7, angle);
    blot(cr, cx + m.glintDx, m.glintY, m.glintRx, m.glintRy, kMuscleLight, 0.55, angle);
}
// The three muscles share one set of proportions. From base widths of 34, 22 and 15 the shadow
// shifts by 0.35 (11.9, 7.7, 5.25) and has a radius of 0.9 (30.6, 19.8, 13.5); the glint shifts as
// far the other way.
constexpr Muscle kShoulder{11.9, -21.6, 30.6, 17.6, -5.1, -42.4, 32.3, 27.2, -11.9, -50.4, 15.3, 11.2};
constexpr Muscle kThigh{7.7, 58.4, 19.8, 17.6, -3.3, 37.6, 20.9, 27.2, -7.7, 29.6, 9.9, 11.2};
constexpr Muscle kShin{5.25, 106.1, 13.5, 9.9, -2.25, 94.4, 14.25, 15.3, -5.25, 89.9, 6.75, 6.3};

void curveStroke(cairo_t* cr, Pt p0, Pt c1, Pt c2, Pt p3, unsigned c, double alpha, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, p0.x, p0.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p3.x, p3.y);
    strokeWith(cr, c, alpha, width);
}

// A wrinkle of the face: the dark crease, then its lit twin 0.8 of its width
// higher, at 0.6 of its width and alpha.
void wrinkle(cairo_t* cr, Pt p0, Pt c1, Pt c2, Pt p3, double alpha, double width) {
    // Where the line runs level the twin just meets the crease. At width 5 the crease reaches 2.5
    // up, and the twin, 3 wide and raised by 4, covers 2.5 to 5.5.
    curveStroke(cr, p0, c1, c2, p3, kWrinkle, alpha, width);
    const Pt up{0, -0.8 * width};
    curveStroke(cr, p0 + up, c1 + up, c2 + up, p3 + up, light(kFawn, 0.45), 0.6 * alpha, 0.6 * width);
}
// The symmetric crease from (-w, y0) sagging toward y1 to (w, y0).
void crease(cairo_t* cr, double w, double y0, double y1, double alpha, double width) {
    // Both controls sit at the same point, so the middle of the curve gets three quarters of the
    // way to y1. From -16 toward 6 it sags to 0.5.
    wrinkle(cr, {-w, y0}, {0, y1}, {0, y1}, {w, y0}, alpha, width);
}

void bulldogBody(cairo_t* cr, Rng& rng) {
    const Outline body = {{-46, -100}, {46, -100}, {96, -78},  {132, -40}, {138, 4},  {118, 30},
                          {70, 40},    {-70, 40},  {-118, 30}, {-138, 4},  {-132, -40}, {-96, -78}};
    furShape(
        cr, body, kFawn, rng, 0.6, 1300, from(0, -60), 4, 0.5,
        [&] {
            // Ten stripes start 22 apart, from x = -100 to 98. The single draw tilts each one: 0.5
            // leaves it upright, and less or more leans its foot left or right by up to 8.
            for (int k = 0; k < 10; ++k) {
                const double x = -100 + 22 * k;
                const double u = rng.unit();
                pk::line(cr, x, -96, x + 16 * u - 8, 30, 3, kBrindle, 0.3);
            }
            for (double s : {-1.0, 1.0}) {
                muscle(cr, 102 * s, kShoulder, 0.4 * s);
                curveStroke(cr, {74 * s, -70}, {80 * s, -40}, {80 * s, -40}, {74 * s, -6}, kMuscleShadow, 0.7, 4);
                curveStroke(cr, {128 * s, -20}, {118 * s, 10}, {118 * s, 10}, {100 * s, 26}, kMuscleShadow, 0.7, 3);
            }
        },
        1.0);
    // The chest starts at y = 24, above the body's lower edge at 40, and is painted second so that
    // it covers the join.
    const Outline chest = {{-70, 24}, {70, 24}, {62, 110}, {0, 124}, {-62, 110}};
    furShape(
        cr, chest, kChest, rng, 0.5, 400, from(0, 0), 4, 0.5,
        [&] {
            for (double s : {-1.0, 1.0}) {
                blot(cr, 30 * s, 52, 30, 26, light(kChest, 0.3), 0.65);
                blot(cr, 40 * s, 80, 26, 12, 0x7A6A58, 0.55);
            }
            pk::line(cr, 0, 30, 0, 116, 3.5, 0x8A7A68, 0.7);
        },
        0.8);
}

void bulldogHead(cairo_t* cr, Rng& rng) {
    // The ears are painted before the head so that the head's fur covers their roots.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50 * s, -76);
        cairo_curve_to(cr, 64 * s, -92, 86 * s, -96, 98 * s, -86);
        cairo_curve_to(cr, 92 * s, -80, 82 * s, -76, 72 * s, -70);
        cairo_close_path(cr);
        pk::src(cr, 0x3A2414, 1);
        cairo_fill_preserve(cr);
        strokeWith(cr, 0x1A0E06, 0.9, 1.2);
        curveStroke(cr, {60 * s, -80}, {72 * s, -88}, {84 * s, -88}, {92 * s, -84}, 0x8A5A40, 0.8, 1.6);
    }
    const Outline head = {{-72, -48}, {-66, -76}, {-34, -86}, {0, -88},   {34, -86},  {66, -76},
                          {72, -48},  {96, -10},  {100, 26},  {84, 62},   {58, 76},   {28, 70},
                          {0, 76},    {-28, 70},  {-58, 76},  {-84, 62},  {-100, 26}, {-96, -10}};
    furShape(
        cr, head, kFawn, rng, 0.5, 1000, from(0, 10), 4, 0.5,
        [&] {
            blot(cr, 0, -62, 44, 20, light(kFawn, 0.4), 0.65);
            for (double s : {-1.0, 1.0}) {
                blot(cr, 76 * s, 44, 30, 36, dark(kFawn, 0.45), 0.8);
                blot(cr, 62 * s, 2, 22, 20, light(kFawn, 0.3), 0.55);
            }
            blot(cr, 0, 60, 32, 14, kChest, 0.9);
            crease(cr, 42, -16, 6, 0.85, 5);
            crease(cr, 36, -4, 18, 0.65, 4);
            // Three brow creases, 10 apart, each 3 narrower to a side than the one above. Their
            // middles sag 9 units, three quarters of the 12 given.
            for (auto [y, w] : {std::pair{-70.0, 30.0}, std::pair{-60.0, 27.0}, std::pair{-50.0, 24.0}})
                crease(cr, w, y, y + 12, 0.6, 3);
            for (double s : {-1.0, 1.0}) wrinkle(cr, {54 * s, -42}, {40 * s, -10}, {40 * s, -10}, {50 * s, 18}, 0.65, 3.5);
        },
        0.8);
    // From here on the muzzle, mouth, teeth and eyes are painted after the fur call has returned,
    // so no hair crosses them.
    blot(cr, 0, 20, 46, 28, kMouthLine, 0.9);
    ellipse(cr, 0, 4, 25, 13);
    shaded(
        cr, 0x2A2420, {-25, -9, 25, 17},
        [&] {
            blot(cr, -10, 7, 6, 4, 0x000000, 0.95);
            blot(cr, 10, 7, 6, 4, 0x000000, 0.95);
            blot(cr, -7, -3, 9, 3, 0x9A9AA0, 0.55);
        },
        0.8, 0.5);
    // The curve's lowest point is at y = 50, the height of the fangs' bases. The teeth come after
    // it and cover the line where they stand.
    curveStroke(cr, {-54, 38}, {-28, 54}, {28, 54}, {54, 38}, kMouthLine, 0.95, 4);
    for (double s : {-1.0, 1.0}) {
        polygon(cr, {{20 * s, 50}, {30 * s, 50}, {26 * s, 31}});
        fillWith(cr, kFang, 1);
    }
    // These are left edges: five teeth 4 wide with gaps of 2 run from -14 to 14, even about the
    // middle.
    for (double x : {-14.0, -8.0, -2.0, 4.0, 10.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 48, 4, 5);
        fillWith(cr, 0xF4ECDC, 1);
    }
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, 34 * s, -30, 7.5, 5, -0.2 * s);
        fillWith(cr, 0x1A0A06, 1);
        blot(cr, 34 * s, -30, 3.6, 2.8, 0x9A2A10, 0.8);
        blot(cr, 32 * s, -32, 1.6, 1.3, 0xFFD0A0, 0.95);
        cairo_new_path(cr);
        cairo_move_to(cr, 54 * s, -46);
        cairo_line_to(cr, 18 * s, -36);
        strokeWith(cr, kWrinkle, 0.95, 6);
    }
}

void bulldogJaw(cairo_t* cr) {
    ellipse(cr, 0, 46, 38, 22);
    shaded(cr, 0x5A1010, {-38, 24, 38, 68}, [&] { blot(cr, 0, 60, 24, 10, 0xD05A6A, 0.9); }, 1.2, 0.5);
    // The upper fangs point down to y = 46 and the lower ones up to y = 50, set 2 further out, so
    // the tips pass without touching.
    for (double s : {-1.0, 1.0}) {
        polygon(cr, {{28 * s, 30}, {20 * s, 30}, {24 * s, 46}});
        fillWith(cr, kFang, 1);
        polygon(cr, {{30 * s, 66}, {22 * s, 66}, {26 * s, 50}});
        fillWith(cr, 0xF6EEDC, 1);
    }
}

void bulldogSpike(cairo_t* cr) {
    polygon(cr, {{-6, -4}, {6, -4}, {0, 9}});
    linearSource(cr, -6, 0, 6, 0, {{0, 0xF0F0F4, 1}, {0.5, 0x9A9AA4, 1}, {1, 0x3A3A40, 1}});
    cairo_fill(cr);
}

void bulldogCollar(cairo_t* cr) {
    // The path is built under the squash and stroked without it, so the band
    // keeps its width all the way round.
    cairo_new_path(cr);
    // Restoring brings back the matrix but not the old path, since cairo does not keep the path in
    // its saved state. The ring already laid stays squashed, with a half height of 66 * 4 / 11 =
    // 24.
    cairo_save(cr);
    cairo_scale(cr, 1, 4.0 / 11);
    cairo_arc(cr, 0, 0, 66, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    strokeWith(cr, 0x2A1810, 1, 14);
    for (double s : {-1.0, 1.0}) {
        circle(cr, 66 * s, 0, 8);
        strokeWith(cr, 0x8A8A92, 1, 3.5);
    }
}

// The link is stroked twice on the same ellipse, dark at width 8 and then metal at width 6, which
// leaves a dark edge one unit wide on either side.
void bulldogLink(cairo_t* cr) {
    ellipse(cr, 0, 0, 14, 8.5);
    strokeWith(cr, 0x0E0E10, 0.9, 8);
    ellipse(cr, 0, 0, 14, 8.5);
    linearSource(cr, 0, -9, 0, 9, {{0, 0xC8C8D0, 1}, {0.35, 0x6A6A72, 1}, {1, 0x222226, 1}});
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    blot(cr, -5, -7, 5, 1.6, 0xffffff, 0.5);
}

void bulldogPost(cairo_t* cr) {
    smoothPath(cr, {{-30, -6}, {30, -6}, {34, 70}, {-34, 70}});
    shaded(
        cr, 0x6A6A72, {-34, -6, 34, 70},
        [&] {
            // Stones laid in staggered rows.
            for (int r = 0; r < 4; ++r) {
                // Even rows have joints at -32, -10 and 12, odd rows at -21, 1 and 23, half a
                // stone of 22 further on. Each joint ends on its row's lower line at y.
                const double y = 20 + 16 * r, first = r % 2 == 0 ? -32 : -21;
                for (int k = 0; k < 3; ++k) pk::line(cr, first + 22 * k, y - 14, first + 22 * k, y, 1.2, 0x3A3A40, 0.7);
            }
            for (double y : {4.0, 20.0, 36.0, 52.0, 68.0}) pk::line(cr, -34, y, 34, y, 1.2, 0x3A3A40, 0.7);
            blot(cr, -14, 20, 14, 40, 0xA0A0A8, 0.35);
        },
        1.0, 0.5);
    // The top ellipse goes on after the post and hides its upper edge at y = -6, which runs
    // through the ellipse's middle.
    ellipse(cr, 0, -6, 34, 12);
    shaded(cr, 0x4A4A52, {-34, -18, 34, 6}, {}, 0.9, 0.5);
    circle(cr, 0, -2, 9);
    strokeWith(cr, 0x2A2A30, 1, 4);
}

// The leg is drawn in the body's coordinates and starts at y = 10, above the body's lower edge.
// Every x is multiplied by s, and the thigh's tilt turns with it, while the light on the muscles
// stays on the left.
void bulldogLeg(cairo_t* cr, Rng& rng, double s) {
    const Outline leg = onSide({{76, 10}, {128, 14}, {132, 60}, {118, 108}, {112, 134}, {74, 134}, {80, 96}, {72, 50}}, s);
    furShape(
        cr, leg, kFawn, rng, 0.6, 450, from(100 * s, 0), 4, 0.5,
        [&] {
            muscle(cr, 108 * s, kThigh, 0.25 * s);
            muscle(cr, 94 * s, kShin, 0);
            curveStroke(cr, {90 * s, 20}, {86 * s, 60}, {86 * s, 60}, {92 * s, 104}, kMuscleShadow, 0.7, 3);
            for (auto [top, bottom] : {std::pair{82.0, 86.0}, std::pair{96.0, 99.0}, std::pair{110.0, 112.0}})
                pk::line(cr, top * s, 16, bottom * s, 100, 2.5, kBrindle, 0.3);
        },
        1.0);
    // The paw starts at y = 126 and the leg ends at 134, so painting the paw second covers the cut
    // end of the leg.
    const Outline paw = onSide({{70, 126}, {120, 126}, {126, 144}, {110, 156}, {78, 156}, {66, 144}}, s);
    furShape(cr, paw, kChest, rng, 0.4, 110, from(96 * s, 120), 3, 0.5, {}, 0.9);
    for (double x : {80.0, 94.0, 108.0}) pk::line(cr, x * s, 146, x * s, 156, 2, 0x6A5A4A, 0.85);
}

}  // namespace

}  // namespace gfx::desert

namespace gfx {

void paintOpossumProfile(cairo_t* cr, int a, int b) {
    using namespace desert;
    cairo_save(cr);
    // Saving does not cover the path, so one left by the caller would run into the first shape; it
    // is dropped here and does not come back after the restore.
    cairo_new_path(cr);
    if (b) cairo_scale(cr, -1, 1);
    // The tail discs take no numbers; the body and the legs do.
    Rng rng(static_cast<std::uint32_t>(a) + 2828u);
    // Legs are 1 and 2, discs 3 and 4, and every other number paints the body, though still with a
    // seed made from that number.
    if (a == 1 || a == 2)
        opossumLeg(cr, rng, a == 1);
    else if (a == 3 || a == 4)
        opossumTailDisc(cr, a == 3 ? kPink : kDarkTail);
    else
        opossumBody(cr, rng);
    cairo_restore(cr);
}

// The side b enters the seed as well, so the two legs differ in fur: 7 - 1 + 2929 = 2935 against 7
// + 1 + 2929 = 2937. A negative b wraps in the unsigned sum and still gives the right total.
void paintBulldogFront(cairo_t* cr, int a, int b) {
    using namespace desert;
    cairo_save(cr);
    cairo_new_path(cr);
    // Only the body, the head and the legs draw numbers; b never mirrors.
    Rng rng(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b) + 2929u);
    switch (a) {
    case 1: bulldogHead(cr, rng); break;
    case 2: bulldogJaw(cr); break;
    case 3: bulldogSpike(cr); break;
    case 4: bulldogCollar(cr); break;
    case 5: bulldogLink(cr); break;
    case 6: bulldogPost(cr); break;
    // Only the sign of b counts for the side: below zero is the -x leg, and zero or more the +x
    // leg.
    case 7: bulldogLeg(cr, rng, b < 0 ? -1 : 1); break;
    default: bulldogBody(cr, rng); break;
    }
    cairo_restore(cr);
}

}  // namespace gfx
