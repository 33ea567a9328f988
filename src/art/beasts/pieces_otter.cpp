// Pieces of the space otter the play field assembles frame by frame: seen
// from the side (body with head, mouth closed or open, head and shoulders
// rising from its lake, two legs, the tail) and standing up, seen from the
// front (torso, closed and open head, paw). Brown fur with a row of
// glowing star spots, painted with the desert kit; each piece seeds its own
// generator from its number.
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

// Legs, paws, ears and eye sockets take their tones from this colour through dark and light, so
// changing it shifts them all together.
constexpr unsigned kBrown = 0x5c4232;
constexpr unsigned kDarkBrown = 0x34241a;
constexpr unsigned kCream = 0xcfc2ae;
constexpr unsigned kStarGlow = 0x9ad8ff;
constexpr unsigned kInnerEar = 0x8a6a58;
constexpr unsigned kMouth = 0x4a1014;
constexpr unsigned kTongue = 0xd06a78;
constexpr unsigned kTooth = 0xfaf4e8;
constexpr unsigned kWhisker = 0xf0e8dc;
constexpr unsigned kClaw = 0xe8dcc8;
constexpr unsigned kMouthLine = 0x241812;

// Glowing star spots: a soft blue halo and a white core each.
void stars(cairo_t* cr, std::initializer_list<Pt> spots) {
    // The wide halo goes first so that the small core stays crisp on top.
    for (Pt p : spots) {
        pk::glowDot(cr, p.x, p.y, 4.2, kStarGlow, 0.35);
        pk::glowDot(cr, p.x, p.y, 1.2, 0xffffff, 0.95);
    }
}

// A dark socket and a deep blue-black iris lit from the upper left.
void otterEye(cairo_t* cr, double x, double y, Pt socket, Pt iris, double irisReach) {
    // The socket's radii must exceed those of the iris, or no dark ring is left around it: in
    // profile 4.4 against 3.6.
    ellipse(cr, x, y, socket.x, socket.y);
    fillWith(cr, dark(kBrown, 0.6), 0.9);
    ellipse(cr, x, y, iris.x, iris.y);
    // irisReach is a little larger than the iris, so the gradient is still darkening at the iris's
    // edge. The small bright circle has to stay inside the outer one for the gradient to cover the
    // whole eye.
    radialSource(cr, x - 1, y - 1.5, 0.3, x, y, irisReach, {{0, 0x34404c, 1}, {1, 0x040406, 1}});
    cairo_fill(cr);
}

void triangle(cairo_t* cr, Pt a, Pt b, Pt c, unsigned colour) {
    polygon(cr, {a, b, c});
    fillWith(cr, colour, 1);
}

// ---- side view --------------------------------------------------------------------------

// Back along the body and the tail, tilted down, more toward the top.
double profileFlow(double, double y) { return 0.95 * kPi + 0.002 * y; }

// The tail is laid out leftward from its root at 0; the shift puts the root at x = 62 and the tip
// at x = -56 of the sprite. The caller's restore undoes it.
void otterTail(cairo_t* cr, Rng& rng) {
    cairo_translate(cr, 62, 0);
    furShape(cr, taper({{0, 0}, {-30, 4}, {-62, 8}, {-92, 9}, {-118, 6}}, {15, 13, 9.5, 6, 2.2}, 0.4, 0.9), kBrown, rng,
             1.2, 380, profileFlow, 5, 0.7, [&] {
                 blot(cr, -50, -2, 64, 5, kDarkBrown, 0.6);
                 blot(cr, -40, 12, 50, 4, light(kBrown, 0.3), 0.45);
             });
}

void otterLeg(cairo_t* cr, Rng& rng, bool front) {
    const unsigned L = dark(kBrown, 0.22);
    // x0 is the heel and s the length of the foot; web, foot and toes are all placed from these
    // two. The hind foot starts further back and is longer, 21 against 15.
    const double x0 = front ? 2 : -3, s = front ? 15 : 21;
    const Outline leg = front ? taper({{0, -18}, {1, -4}, {3, 8}}, {9.5, 7, 5.5}, 0.5, 0.4)
                              : taper({{0, -20}, {-5, -6}, {-2, 8}}, {13, 9, 6}, 0.5, 0.4);
    furShape(cr, leg, L, rng, 1.2, 110, from(0, -40), 3.5, 0.7, [&] { blot(cr, 0, -16, 12, 8, kBrown, 0.7); });
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 7);
    // The web's front edge steps forward and down toe by toe: for the front foot from (12.5, 9) to
    // (17, 14.7). The furred foot is painted over it, so only its outer part shows.
    for (int i = 0; i < 4; ++i) cairo_line_to(cr, x0 + (0.7 + 0.1 * i) * s, 9 + 1.9 * i);
    cairo_line_to(cr, x0, 12);
    cairo_close_path(cr);
    fillWith(cr, 0x2a1c16, 0.6);
    furShape(cr, taper({{x0, 9}, {x0 + 0.5 * s, 11}, {x0 + 0.9 * s, 12}}, {5.5, 4.4, 3}, 0.6, 0.9), dark(L, 0.2), rng, 0.6,
             40, from(x0 - 10, 9), 2, 0.5);
    for (int i = 0; i < 4; ++i) {
        // Toes use 0.72 where the web uses 0.7, so they reach just past its edge. The front foot's
        // last toe ends at (17.3, 14.9), and its claw runs on to (19.5, 15.7).
        const double y = 9.2 + 1.9 * i, x = x0 + (0.72 + 0.1 * i) * s;
        pk::line(cr, x - 5, y - 1, x, y, 1.4, light(L, 0.15), 0.8);
        pk::line(cr, x, y, x + 2.2, y + 0.8, 0.8, kClaw, 0.85);
    }
}

// Only strokes the curves; otterWhisker supplies the geometry and takes four draws for each of the
// eight.
void otterProfileWhiskers(cairo_t* cr, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        const OtterWhisker w = otterWhisker(rng, i);
        cairo_new_path(cr);
        cairo_move_to(cr, w.root.x, w.root.y);
        cairo_curve_to(cr, w.c1.x, w.c1.y, w.c2.x, w.c2.y, w.tip.x, w.tip.y);
        strokeWith(cr, kWhisker, 0.55, 0.65);
    }
}

// The body with its head: mouth closed or open, whole or (surfacing) only
// what lies right of x = 20.
void otterProfileBody(cairo_t* cr, Rng& rng, bool open, bool surfacing) {
    // The clip below is set in this shifted frame, so its edge at x = 20 falls on x = 14 of the
    // sprite. Neither the shift nor the clip is undone here; both last until the caller's restore.
    cairo_translate(cr, -6, 0);
    if (surfacing) {
        cairo_rectangle(cr, 20, -200, 400, 400);
        cairo_clip(cr);
        // The clip is now part of the drawing state and needs no path; the shapes below start from
        // an empty one.
        cairo_new_path(cr);
    }
    // The mouth and lower jaw go behind the head, so the head's lower edge hides the top of the
    // opening.
    if (open) otterOpenMouth(cr, rng);
    // The two outlines share their first six and last two points. Between these the open head's
    // underside is raised, for example to -30 instead of -26 near the snout, which makes room for
    // the mouth.
    const Outline closedHead = {{60, -48},  {72, -60},  {90, -63},  {106, -58}, {116, -48}, {123, -40}, {126, -33},
                                {122, -26}, {112, -22}, {100, -19}, {86, -16},  {70, -18},  {60, -30}};
    const Outline openHead = {{60, -48},  {72, -60},  {90, -63},  {106, -58}, {116, -48}, {123, -40}, {127, -34},
                              {121, -30}, {108, -28}, {96, -25},  {84, -18},  {70, -18},  {60, -30}};
    furShape(cr, open ? openHead : closedHead, kBrown, rng, 1.0, 560, from(132, -34), 4.5, 0.6, [&] {
        blot(cr, 88, -60, 28, 9, kDarkBrown, 0.55);
        blot(cr, 106, -22, 20, 7, kCream, open ? 0.6 : 0.85);
        blot(cr, 118, -36, 9, 6, light(kBrown, 0.25), 0.5);
        blot(cr, 78, -24, 14, 9, kCream, 0.6);
    });
    if (open)
        for (int i = 0; i < 3; ++i) {
            // Upper teeth at x = 106, 111 and 116, the foremost one longer with its tip at -22.
            // They come after the head so that their roots overlap the lip.
            const double x = 106 + 5 * i;
            triangle(cr, {x - 1.7, -28.6}, {x + 1.7, -29.2}, {x + 0.2, i == 2 ? -22.0 : -25.0}, kTooth);
        }
    // The body is painted after the head and overlaps its back from about x = 60, which hides the
    // seam at the neck.
    const Outline body = {{-104, 6}, {-100, -12}, {-86, -26}, {-62, -36}, {-34, -40}, {-6, -38}, {18, -34},
                          {38, -36}, {54, -44},   {64, -52},  {74, -48},  {80, -30},  {78, -12}, {68, 6},
                          {52, 20},  {30, 26},    {0, 28},    {-36, 28},  {-70, 24},  {-94, 18}};
    furShape(
        cr, body, kBrown, rng, 1.2, 1500, profileFlow, 7, 0.85,
        [&] {
            blot(cr, -24, -38, 84, 10, kDarkBrown, 0.75);
            blot(cr, 76, -22, 12, 22, kCream, 0.9);
            blot(cr, 64, 4, 18, 16, kCream, 0.85);
            blot(cr, 44, 20, 24, 8, kCream, 0.6);
            blot(cr, -14, 26, 60, 6, light(kBrown, 0.3), 0.45);
            blot(cr, -82, 4, 20, 20, dark(kBrown, 0.25), 0.45);
            // The stars are the last detail, so none of the tinted patches dulls them.
            stars(cr, {{-70, -22}, {-44, -32}, {-12, -32}, {14, -26}, {-30, -18}, {-56, -10}, {34, -28}});
        },
        0.3);
    ellipse(cr, 72, -58, 6.5, 5.2, -0.3);
    // The box is written out by hand from the ellipse, 72 plus or minus 6.5 and -58 plus or minus
    // 5.2, with the tilt left out. It has to be changed along with the ellipse; the same goes for
    // the nose below.
    shaded(cr, dark(kBrown, 0.15), {65.5, -63.2, 78.5, -52.8}, [&] { blot(cr, 73, -57, 3.4, 2.6, kInnerEar, 0.8); }, 0.6,
           0.5);
    otterEye(cr, 103, -46, {4.4, 4.1}, {3.6, 3.3}, 3.8);
    blot(cr, 101.8, -47.4, 1.3, 1.1, 0xffffff, 0.95);
    pk::glowDot(cr, 104.2, -44.8, 0.9, kStarGlow, 0.8);
    ellipse(cr, 124, -38, 5, 3.8, 0.2);
    shaded(cr, 0x1c1412, {119, -41.8, 129, -34.2}, {}, 0.4, 0.5);
    blot(cr, 122.6, -39.8, 1.6, 0.9, 0xffffff, 0.6);
    // An open mouth already has its cavity and teeth, so the line of the lips is drawn for the
    // closed one only.
    if (!open) {
        cairo_new_path(cr);
        cairo_move_to(cr, 123, -29);
        cairo_curve_to(cr, 118, -24, 112, -22, 104, -22);
        strokeWith(cr, kMouthLine, 0.75, 1.1);
    }
    // Whiskers come last so that they cross over fur, nose and mouth.
    otterProfileWhiskers(cr, rng);
}

// ---- front view ------------------------------------------------------------------------

// Down, leaning in toward the middle line.
double frontFlow(double x, double) { return kPi / 2 + 0.004 * x; }
// Away from a point inside the upper head, turned a little.
double headFlow(double x, double y) { return std::atan2(y + 50, x) + 0.2; }

// The patches, streaks and stars are painted as details of the fur, in that order, so the streaks
// break up the cream bib and the stars stay clear on top.
void otterTorso(cairo_t* cr, Rng& rng) {
    const Outline torso = {{-26, -46}, {26, -46}, {34, -14}, {42, 26},  {44, 50},   {36, 76},  {18, 92},
                           {0, 96},    {-18, 92}, {-36, 76}, {-44, 50}, {-42, 26}, {-34, -14}};
    furShape(
        cr, torso, kBrown, rng, 2.2, 1100, frontFlow, 7, 0.9,
        [&] {
            blot(cr, 0, -20, 22, 34, kCream, 0.9);
            blot(cr, 0, 26, 30, 30, kCream, 0.7);
            for (double x : {-40.0, 40.0}) blot(cr, x, 20, 12, 60, kDarkBrown, 0.55);
            // Every third streak is light, by its number, not by chance.
            for (int i = 0; i < 70; ++i) {
                // Four draws per streak, named in order so that the sequence does not hang on how
                // the compiler evaluates arguments.
                const double u1 = rng.unit();
                const double u2 = rng.unit();
                const double u3 = rng.unit();
                const double u4 = rng.unit();
                const double x = -40 + 80 * u1, y = -30 + 120 * u2;
                // A streak runs 6 to 12 units down and drifts at most 1.5 sideways. With i from 0
                // to 69, 24 streaks are light and 46 dark.
                pk::line(cr, x, y, x - 1.5 + 3 * u4, y + 6 + 6 * u3, 1.2, i % 3 == 0 ? 0xe0d6c4 : 0x2a1c14, 0.35);
            }
            stars(cr, {{-26, 40}, {22, 56}, {-12, 70}, {30, 10}});
        },
        0.3);
}

void otterPaw(cairo_t* cr, Rng& rng) {
    furShape(cr, {{-8, -10}, {8, -10}, {10, 2}, {8, 9}, {-8, 9}, {-10, 2}}, dark(kBrown, 0.2), rng, 0.8, 60, frontFlow, 3,
             0.6);
    // The toe lines begin on the paw and end at y = 10.5, below its lower edge at 9; the claws
    // carry on from there to 12.5.
    for (double x : {-6.0, -2.0, 2.0, 6.0}) {
        pk::line(cr, x, 6, x, 10.5, 1.6, dark(kBrown, 0.45), 0.9);
        pk::line(cr, x, 10.5, x, 12.5, 0.8, kClaw, 0.9);
    }
}

// Layers from back to front: ears, head, mouth, nose, eyes, whiskers. Unlike in the profile, the
// open mouth lies on top of the head, so the same outline serves both states.
void otterFrontHead(cairo_t* cr, Rng& rng, bool open) {
    for (int i : {-1, 1}) {
        ellipse(cr, 33 * i, -84, 7.5, 6.5, 0.4 * i);
        // The box follows the ear's centre at 33 * i and ignores its tilt. The head, painted
        // later, covers the ear's inner part.
        shaded(cr, dark(kBrown, 0.15), {33 * i - 7.5, -90.5, 33 * i + 7.5, -77.5},
               [&] { blot(cr, 33 * i, -83, 3.5, 3, kInnerEar, 0.8); }, 0.6, 0.5);
    }
    const Outline head = {{-36, -62}, {-31, -82}, {-15, -92}, {0, -94},   {15, -92},   {31, -82},  {36, -62},
                          {34, -46},  {25, -34},  {13, -28},  {0, -26},   {-13, -28},  {-25, -34}, {-34, -46}};
    furShape(cr, head, kBrown, rng, 1.0, 700, headFlow, 4.5, 0.6, [&] {
        blot(cr, 0, -88, 26, 8, kDarkBrown, 0.55);
        blot(cr, 0, -42, 24, 14, kCream, 0.9);
        for (int i : {-1, 1}) blot(cr, 12 * i, -47, 9, 7, light(kCream, 0.2), 0.7);
    });
    if (open) {
        ellipse(cr, 0, -36, 11, 8);
        shaded(cr, kMouth, {-11, -44, 11, -28}, [&] { blot(cr, 0, -31, 7, 3.5, kTongue, 0.9); }, 0.6, 0.5);
        for (int i : {-1, 1}) {
            // Upper fangs point down to y = -37 and lower ones up to -33.5. The lower pair sits
            // slightly closer to the middle, so the tips pass side by side.
            triangle(cr, {8.5 * i, -42.5}, {5.5 * i, -42.5}, {7.2 * i, -37}, kTooth);
            triangle(cr, {8.0 * i, -29.5}, {5.0 * i, -29.5}, {6.6 * i, -33.5}, kTooth);
        }
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -48);
        cairo_line_to(cr, 0, -43);
        cairo_curve_to(cr, -3, -40, -7, -40, -9, -42);
        // This second move starts the other half of the lip within the same path. One stroke for
        // both keeps the translucent line from darkening where the halves meet at (0, -43).
        cairo_move_to(cr, 0, -43);
        cairo_curve_to(cr, 3, -40, 7, -40, 9, -42);
        strokeWith(cr, kMouthLine, 0.8, 1.1);
    }
    // The nose comes after the mouth and covers the top of the line that starts at (0, -48). The
    // last two curves mirror the first two in reverse order, so an edit on one side needs its
    // twin.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -48);
    cairo_curve_to(cr, -4, -49, -9, -52, -8.5, -56);
    cairo_curve_to(cr, -8, -59, -3, -59, 0, -58);
    cairo_curve_to(cr, 3, -59, 8, -59, 8.5, -56);
    cairo_curve_to(cr, 9, -52, 4, -49, 0, -48);
    cairo_close_path(cr);
    shaded(cr, 0x161010, {-9, -59, 9, -48}, {}, 0.4, 0.5);
    blot(cr, -3.5, -56.5, 2.2, 1.1, 0xffffff, 0.6);
    for (int i : {-1, 1}) {
        const double x = 14 * i;
        otterEye(cr, x, -68, {5, 4.6}, {4.1, 3.8}, 4.4);
        // The offset is not multiplied by i, so both eyes catch the light on their upper left,
        // matching the gradient in otterEye.
        blot(cr, x - 1.4, -69.6, 1.4, 1.2, 0xffffff, 0.95);
        pk::glowDot(cr, x + 1.2, -66.8, 0.9, kStarGlow, 0.8);
    }
    // Each side draws its own lengths, so the two sides differ.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i : {-1, 1}) {
        // Adding pi on the left while i flips the slope gives mirrored directions: for j = 0 the
        // angles are -0.35 on the right and pi + 0.35 on the left, both rising outward.
        const double base = i < 0 ? kPi : 0;
        for (int j = 0; j < 6; ++j) {
            const double l = 20 + 8 * rng.unit();
            const double x = 12 * i, y = -47 + 0.8 * j, w = (0.13 * j - 0.35) * i + base;
            const double c = std::cos(w), s = std::sin(w);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            // The first control is lifted by 2 and the tip lowered by 2, which gives the whisker
            // an arch with a drooping end.
            cairo_curve_to(cr, x + 0.5 * l * c, y + 0.5 * l * s - 2, x + 0.85 * l * c, y + 0.85 * l * s, x + l * c,
                           y + l * s + 2);
            strokeWith(cr, kWhisker, 0.55, 0.65);
        }
    }
}

}  // namespace

// Paints the dark cavity with the tongue first, then the lower jaw over it. otterProfileBody calls
// this before drawing the head, whose edge closes the mouth from above.
void otterOpenMouth(cairo_t* cr, Rng& rng) {
    const Outline opening = {{90, -26}, {121, -31}, {120, -17}, {106, -13}, {92, -17}};
    smoothPath(cr, opening);
    shaded(cr, kMouth, bbox(opening), [&] { blot(cr, 104, -16, 10, 4, kTongue, 0.9); }, 0.6, 0.5);
    cairo_save(cr);
    // These three steps turn the jaw about its hinge at (92, -22), and their order matters. A
    // positive angle turns clockwise on screen, so the jaw drops: its front point (121, -23) goes
    // to about (119.3, -12.2).
    cairo_translate(cr, 92, -22);
    cairo_rotate(cr, 0.38);
    cairo_translate(cr, -92, 22);
    furShape(cr, {{88, -24}, {104, -26}, {118, -26}, {121, -23}, {114, -18}, {100, -15}, {88, -16}}, kCream, rng, 0.6, 80,
             from(130, -22), 3, 0.6, [&] { blot(cr, 96, -18, 10, 4, dark(kCream, 0.3), 0.5); });
    for (int i = 0; i < 3; ++i) {
        const double x = 104 + 5 * i;
        // The lower teeth are drawn while the rotation still holds, so they stand on the dropped
        // jaw and tilt with it. As in the upper row, the foremost one is longer.
        triangle(cr, {x - 1.6, -25.6}, {x + 1.6, -25.8}, {x, i == 2 ? -31.0 : -28.6}, kTooth);
    }
    cairo_restore(cr);
}

OtterWhisker otterWhisker(Rng& rng, int i) {
    // All four draws are made up front, whatever i is, so each whisker uses up the same amount of
    // the generator.
    const double u1 = rng.unit();
    const double u2 = rng.unit();
    const double u3 = rng.unit();
    const double u4 = rng.unit();
    // The whiskers fan out by 0.15 radians a step, from about -0.55 for i = 0 to 0.5 for i = 7,
    // with a jitter of 0.04 either way and a length of 16 to 22. With i = 4 and every draw at 0.5,
    // the angle is 0.05 and the length 19, so the tip would reach x = 133 and is held at 121.
    const double w = 0.15 * i - 0.55 + (0.08 * u1 - 0.04), l = 16 + 6 * u2;
    const double x = 114 + (4 * u3 - 2), y = -32 + (4 * u4 - 2), c = std::cos(w), s = std::sin(w);
    // The tip stops at 121, where the sprite's edge cuts the snout.
    return {.root = {x, y},
            .c1 = {x + 0.5 * l * c, y + 0.5 * l * s - 2},
            .c2 = {x + 0.8 * l * c, y + 0.8 * l * s},
            .tip = {std::min(x + l * c, 121.0), y + l * s + 2}};
}

}  // namespace gfx::desert

namespace gfx {

// Here a = 1 is the front leg, 2 the hind leg and 3 the tail. Other values paint the body: 5 and 7
// with the mouth open, 6 and 7 surfacing, the rest whole with the mouth closed. A nonzero b
// mirrors the piece.
void paintOtterProfile(cairo_t* cr, int a, int b) {
    using namespace desert;
    cairo_save(cr);
    cairo_new_path(cr);
    if (b) cairo_scale(cr, -1, 1);
    // The seed changes with a, so the open-mouthed and closed-mouthed bodies do not share one
    // random sequence.
    Rng rng(static_cast<std::uint32_t>(a) + 3535u);
    if (a == 1 || a == 2)
        otterLeg(cr, rng, a == 1);
    else if (a == 3)
        otterTail(cr, rng);
    else
        otterProfileBody(cr, rng, a == 5 || a == 7, a == 6 || a == 7);
    cairo_restore(cr);
}

// Here a = 0 is the torso, 3 the paw and 2 the open-mouthed head; other values give the closed
// head. The unnamed last parameter is ignored and keeps the signature the same as that of
// paintOtterProfile.
void paintOtterFront(cairo_t* cr, int a, int) {
    using namespace desert;
    cairo_save(cr);
    cairo_new_path(cr);
    // Never mirrored; a seed of 0 (a = -3570) paints a head like any other.
    Rng rng(static_cast<std::uint32_t>(a) + 3570u);
    if (a == 0)
        otterTorso(cr, rng);
    else if (a == 3)
        otterPaw(cr, rng);
    else
        otterFrontHead(cr, rng, a == 2);
    cairo_restore(cr);
}

}  // namespace gfx
