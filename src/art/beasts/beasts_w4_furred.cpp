// The furred hunters of the Ice Moon: the polar bear, the snow leopard and
// the ermine.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts_w4_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::ice {

// ---- polar bear ---------------------------------------------------------------

void polarBear(cairo_t* cr) {
    // The fringe is applied once, before mirroring, and the result is kept. Shadow, pelt, fur and
    // rim therefore all follow the same ragged edge, and the left leg is an exact reflection of
    // the right one.
    const Outline foreR = fringe(tube({{28, -56, 18}, {48, -52, 16}, {64, -40, 14}}, 0.6, 0.6), 2.2, 3.4, 111, 0.5);
    const Outline hindR = fringe(tube({{28, 48, 19}, {42, 66, 16}, {50, 82, 13}}, 0.6, 0.6), 2.2, 3.4, 112, 0.5);
    const Outline foreL = mirror(foreR), hindL = mirror(hindR);
    const Outline body = fringe(tube({{0, -70, 24}, {0, -56, 40}, {0, -26, 48}, {0, 10, 50}, {0, 44, 48}, {0, 72, 36},
                                      {0, 88, 18}, {0, 96, 6}},
                                     0.6, 0.8),
                                2.6, 3.4, 113, 0.6);
    const Outline head =
        fringe(tube({{0, -124, 6}, {0, -116, 12}, {0, -102, 18}, {0, -88, 23}, {0, -74, 22}}, 0.8, 0.6), 1.6, 2.8, 114, 0.4);
    // Ordered from centre to edge, as the paw calls below spell out; the pelt calls take the three
    // tones in the same order. Swapping entries would turn the shading inside out.
    constexpr unsigned kFur[3] = {kWhite, 0xE4E8F0, 0x6A7AA4};
    constexpr unsigned kClaw = 0x14161E;

    aura(cr, 0, 0, 135, kIce, 0.1);
    shadows(cr, {&foreR, &foreL, &hindR, &hindL, &body, &head}, 7, 10, 0.4);
    for (int s : kSides) {
        // Both legs of a side share their seeds.
        for (const Outline* leg : {s > 0 ? &hindR : &hindL, s > 0 ? &foreR : &foreL}) {
            // The hind leg is finished before the fore leg begins, and both come before the body,
            // whose pelt later hides their inner ends.
            pelt(cr, *leg, kFur[0], kFur[1], kFur[2]);
            fur(cr, *leg, flowBack(0, 0.6 * s),
                {.tries = 260,
                 .length = 5,
                 .width = 0.45,
                 .light = {kWhite, 0.55},
                 .dark = {0x5A6890, 0.45},
                 .seed = bySide(s, 116, 115)});
            rim(cr, *leg, kWhite, 0x4A5880, 2.0, 0.45, 0.5);
            doubleEdgeFur(cr, *leg, 1.2, bySide(s, 307, 306), 0.6, 0xE4E8F0, kWhite);
        }
        // The hind paw is centred just past the leg's last station at (50, 82), and is painted
        // after the leg so that it caps the open end. The fore paw does the same for (64, -40).
        // Moving a leg means moving its paw by hand.
        paw(cr, {.at = {52.0 * s, 90},
                 .r = 13,
                 .angle = 0.1 * s,
                 .centre = kFur[0],
                 .middle = kFur[1],
                 .edge = kFur[2],
                 .claw = kClaw,
                 .seed = bySide(s, 118, 117),
                 .claws = true});
        paw(cr, {.at = {70.0 * s, -32},
                 .r = 15,
                 .angle = 0.25 * s,
                 .centre = kFur[0],
                 .middle = kFur[1],
                 .edge = kFur[2],
                 .claw = kClaw,
                 .seed = bySide(s, 120, 119),
                 .claws = true});
    }
    // The body list is about 50 wide to either side where the legs start at x = 28, so this pelt
    // must follow the legs to cover the joints.
    pelt(cr, body, kFur[0], kFur[1], kFur[2]);
    fur(cr, body, flowBack(0, 0.04),
        {.tries = 1200, .length = 6.5, .width = 0.45, .light = {kWhite, 0.6}, .dark = {0x5A6890, 0.4}, .seed = 121});
    rim(cr, body, kWhite, 0x3A4878, 3.2, 0.6, 0.55);
    doubleEdgeFur(cr, body, 1.4, 308, 0.7, 0xE4E8F0, kWhite);
    // Six shards run down the spine from y = -26 to y = 64 in steps of 18, shrinking from 22 by
    // 5.2 to 12 by 3.2. They follow the body fur so that no hairs cross them.
    for (int i = 0; i < 6; ++i) shard(cr, 0, 18 * i - 26, 0, 22 - 2 * i, 5.2 - 0.4 * i, i % 2 == 0 ? kIce : kViolet, 0.4);
    for (int s : kSides) {
        // The smallest, lowest plate first.
        for (int k = 2; k >= 0; --k) {
            // For k = 2 the centre is (38 s, -36), for k = 0 it is (30 s, -50). Since k counts
            // down, each larger plate overlaps the one below it like a shingle.
            const double cx = 30 * s + 4 * s * k, cy = -50 + 7 * k;
            // This only lays down the path that pk::metal then paints, so nothing that touches the
            // path may come between the two calls.
            trace(cr, blob(cx, cy, 19 - 2 * k, 13 - k, 0.5 * s));
            // The violet weight is 0, 0.25 and 0.5 for k = 0, 1 and 2, so the plates grow more
            // violet towards the lowest.
            pk::metal(cr, mix(0xB0C8E8, kViolet, 0.25 * k), cx - 18, cy - 12, cx + 18, cy + 12, 0.9);
            cairo_save(cr);
            // Cairo's save does not set the current path aside, and cairo_arc draws a straight
            // line from any current point to the start of the arc. Clearing the path first keeps
            // such a line out of the highlight.
            cairo_new_path(cr);
            // With y pointing down, these angles run from just above the left end of the plate,
            // over the top, to a little right of it. They are not multiplied by s, so the
            // highlight lies on the upper left of the plates on both shoulders.
            cairo_arc(cr, cx, cy, 15 - 2 * k, 1.05 * kPi, 1.6 * kPi);
            strokeWith(cr, kWhite, 0.55, 1);
            cairo_restore(cr);
        }
        pk::filigree(cr, 22 * s, -54, 40 * s, -60, 0.3 * s, kGold);
        pk::gem(cr, 32 * s, -52, 5, kIce);
        shard(cr, 44 * s, -56, 1.1 * s, 14, 3.4, kIce, 0.3);
        shard(cr, 40 * s, -62, 0.6 * s, 12, 3, kViolet, 0.3);
    }
    // The head, painted next, covers the inner half of each ear.
    for (int s : kSides) {
        pelt(cr, fringe(blob(19 * s, -86, 7, 6, 0), 0.8, 1.6, bySide(s, 124, 123), 0.1), kFur[0], kFur[1], kFur[2]);
        pelt(cr, blob(19.5 * s, -86, 3.8, 3, 0), 0x7A7C90, 0x3A3C4C, 0x1A1A24);
    }
    // The head is painted after the ears and shoulder fittings, and its own fur, rim and edge
    // hairs must be finished before the nose and eyes go on top.
    pelt(cr, head, kFur[0], kFur[1], kFur[2]);
    fur(cr, head, flowBack(0, 0.08),
        {.tries = 520, .length = 4, .width = 0.4, .light = {kWhite, 0.55}, .dark = {0x5A6890, 0.35}, .seed = 125});
    rim(cr, head, kWhite, 0x3A4878, 2.4, 0.45, 0.5);
    doubleEdgeFur(cr, head, 0.8, 309, 0.4, 0xE4E8F0, kWhite);
    pelt(cr, smooth({{-5.5, -122}, {5.5, -122}, {4.2, -116}, {0, -114}, {-4.2, -116}}, 3), 0x6A6C80, 0x1A1C24, 0x04050A);
    // The highlight sits left of centre on purpose of the layout's lighting, matching the upper
    // left highlights on the shoulder plates.
    fillDisc(cr, -2, -120.5, 1.4, kWhite, 0.6);
    pk::line(cr, 0, -114, 0, -110, 0.6, 0x3A3C4C, 0.7);
    for (int s : kSides) beastEye(cr, 10 * s, -100, {.r = 3.4, .iris = kIce, .slitWidth = 0, .glow = 0.75});
    snowflake(cr, 0, -88, 7, kIce, 0.8);
}

namespace {

// ---- snow leopard ------------------------------------------------------------------

// The coat pattern: solid spots below the rosette size, broken rings of
// three or four dark crescents at or above it. Three draws a try, two more
// for a rosette.
void leopardSpots(cairo_t* cr, const Outline& o, int tries, std::uint32_t seed, double rmin, double rmax,
                  double rosetteAt) {
    // Candidate centres are spread over the bounding box and those outside the outline are
    // dropped, so tries is an upper limit and a thin or curved shape receives noticeably fewer
    // spots.
    const Box b = bounds(o);
    cairo_save(cr);
    trace(cr, o);
    // The inside test looks at centres alone, so a spot near the edge can still overhang it; the
    // clip cuts that part off. The restore at the end lifts the clip, without which all later
    // painting would stay confined to this outline.
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The stream is local and seeded on entry, so the same outline and arguments give the same
    // spots on each call, whatever was painted before.
    Stream rng(seed);
    for (int i = 0; i < tries; ++i) {
        // All three numbers are drawn before the point is tested. Reordering the draws, or
        // skipping some for a rejected point, would shift the stream and move the spots that
        // follow.
        const double r1 = rng.unit();
        const double r2 = rng.unit();
        const double r3 = rng.unit();
        const V c{b.x0 + r1 * b.w(), b.y0 + r2 * b.h()};
        const double rho = rmin + r3 * (rmax - rmin);
        if (!inside(o, c)) continue;
        // The threshold also serves as a switch. With 0, as for the tail and body, each spot
        // becomes a rosette; with 3.0 and a largest radius of 1.8, as for the head and fore paws,
        // all stay solid.
        if (rho < rosetteAt) {
            fillDisc(cr, c.x, c.y, rho, 0x3A3C4A, 0.8);
            continue;
        }
        fillDisc(cr, c.x, c.y, 0.75 * rho, 0xB0B0B8, 0.35);
        const double r4 = rng.unit();
        const int arcs = r4 < 0.5 ? 4 : 3;
        const double r5 = rng.unit();
        // A random start angle keeps neighbouring rosettes from lining up. The step is a quarter
        // turn for four arcs and a third of a turn for three.
        const double phi = 2 * kPi * r5, step = 2 * kPi / arcs;
        for (int j = 0; j < arcs; ++j) {
            cairo_new_path(cr);
            // Each crescent covers 0.72 of its step: with four arcs that is 64.8 of 90 degrees,
            // leaving a gap of 25.2. The round caps reach a further 0.21 rho at both ends and use
            // up most of the gap, so a longer arc or thicker stroke would close the ring.
            cairo_arc(cr, c.x, c.y, rho, phi + j * step, phi + j * step + 0.72 * step);
            strokeWith(cr, 0x30323E, 0.82, 0.42 * rho);
        }
    }
    cairo_restore(cr);
}

}  // namespace

// Paints from back to front: tail, legs with their paws, body, collar, head, then the face. Each
// pelt covers the joints of the parts before it, so the order of the blocks is the layering and
// cannot be shuffled freely.
void snowLeopard(cairo_t* cr) {
    const Outline tail = fringe(
        tube({{0, 40, 13}, {8, 60, 14}, {26, 80, 14.5}, {52, 92, 14.5}, {78, 88, 14}, {96, 72, 13.5}, {100, 52, 13}}, 0.8,
             1.0),
        2.2, 3.2, 81, 0.2);
    const Outline hindR = fringe(tube({{20, 26, 13}, {36, 44, 11}, {46, 58, 8}}, 0.6, 0.6), 1.6, 3.0, 82, 0.4);
    const Outline foreR = fringe(tube({{20, -48, 13}, {38, -40, 11}, {52, -30, 9}}, 0.6, 0.6), 1.6, 3.0, 83, 0.4);
    const Outline hindL = mirror(hindR), foreL = mirror(foreR);
    const Outline body = fringe(
        tube({{0, -60, 20}, {0, -46, 29}, {0, -20, 27}, {0, 6, 24}, {0, 28, 28}, {0, 44, 22}, {0, 52, 10}}, 0.6, 0.8),
        2.0, 3.2, 84, 0.5);
    const Outline head =
        fringe(tube({{0, -100, 9}, {0, -94, 14}, {0, -82, 21}, {0, -70, 22}, {0, -60, 17}}, 0.7, 0.6), 1.4, 2.6, 85, 0.3);
    constexpr unsigned kCoat[3] = {0xFAFCFF, 0xD4D8E2, 0x5C6480};
    constexpr unsigned kDark = 0x4A5068, kShade = 0x3A4058;
    // The tail curls clockwise around (40, 60); so does its fur.
    const Field swirl = [](V p) {
        // The floor keeps the division defined at the centre itself, where the result is a zero
        // vector; elsewhere the vector has length 1. Directly below the centre, at (40, 100), it
        // is (-1, 0), pointing left, which is clockwise on a canvas whose y grows downwards.
        const double l = std::max(std::hypot(p.x - 40, p.y - 60), 1e-6);
        return V{(60 - p.y) / l, (p.x - 40) / l};
    };

    aura(cr, 0, 0, 115, kIce, 0.1);
    shadows(cr, {&tail, &hindR, &hindL, &foreR, &foreL, &body, &head}, 6, 9, 0.4);
    pelt(cr, tail, kCoat[0], kCoat[1], kCoat[2]);
    // Spots go under the fur, so the hairs drawn next cross them and soften their edges. The legs
    // and body follow the same order.
    leopardSpots(cr, tail, 40, 86, 2.6, 4.6, 0);
    fur(cr, tail, swirl,
        {.tries = 500, .length = 5, .width = 0.45, .light = {kWhite, 0.55}, .dark = {kDark, 0.45}, .seed = 87});
    rim(cr, tail, kWhite, kShade, 2.4, 0.45, 0.5);
    doubleEdgeFur(cr, tail, 1, 301, 0.2, kCoat[1], kCoat[0]);
    for (int s : kSides) {
        // Each leg starts the side's spot stream afresh.
        for (const Outline* leg : {s > 0 ? &hindR : &hindL, s > 0 ? &foreR : &foreL}) {
            pelt(cr, *leg, kCoat[0], kCoat[1], kCoat[2]);
            // Radii run from 2.0 to 3.6 with the threshold at 2.6, so a draw of 0.375 or more
            // gives a rosette and a smaller one a solid spot.
            leopardSpots(cr, *leg, 10, bySide(s, 89, 88), 2.0, 3.6, 2.6);
            fur(cr, *leg, flowBack(0, 0.5 * s),
                {.tries = 160,
                 .length = 4,
                 .width = 0.4,
                 .light = {kWhite, 0.55},
                 .dark = {kDark, 0.45},
                 .seed = bySide(s, 90, 89)});
            rim(cr, *leg, kWhite, kShade, 1.6, 0.45, 0.5);
            doubleEdgeFur(cr, *leg, 0.7, bySide(s, 303, 302), 0.5, kCoat[1], kCoat[0]);
        }
        paw(cr, {.at = {48.0 * s, 62},
                 .r = 9,
                 .angle = 0.4 * s,
                 .centre = kCoat[0],
                 .middle = kCoat[1],
                 .edge = kCoat[2],
                 .claw = 0x2A2C38,
                 .seed = bySide(s, 91, 90),
                 .claws = false});
        paw(cr, {.at = {57.0 * s, -24},
                 .r = 10.5,
                 .angle = 0.35 * s,
                 .centre = kCoat[0],
                 .middle = kCoat[1],
                 .edge = kCoat[2],
                 .claw = 0x2A2C38,
                 .seed = bySide(s, 93, 92),
                 .claws = false});
        // The blob is never painted. It only bounds the spots, and being smaller than the paw of
        // radius 10.5 it keeps them off the paw's rim.
        leopardSpots(cr, blob(57 * s, -22, 9, 8, 0), 4, bySide(s, 95, 94), 1.2, 1.8, 3.0);
    }
    pelt(cr, body, kCoat[0], kCoat[1], kCoat[2]);
    leopardSpots(cr, body, 80, 95, 2.6, 5.0, 0);
    fur(cr, body, flowBack(0, 0.05),
        {.tries = 900, .length = 5, .width = 0.45, .light = {kWhite, 0.55}, .dark = {kDark, 0.45}, .seed = 96});
    rim(cr, body, kWhite, kShade, 2.6, 0.45, 0.5);
    doubleEdgeFur(cr, body, 1, 304, 0.6, kCoat[1], kCoat[0]);
    // Eight dots along the spine from y = -40 to y = 30, shrinking from 2.2 to 1.5, laid over the
    // finished coat so that they stay crisp.
    for (int i = 0; i < 8; ++i) fillDisc(cr, 0, -40 + 10 * i, 2.2 - 0.1 * i, 0x30323E, 0.7);
    // The collar curve passes the midline at y = (-60 - 3 * 55 - 3 * 55 - 60) / 8 = -56.25, and
    // the gem at y = -56 hangs there. The two have to move together.
    curvePath(cr, {-18, -60}, {-10, -55}, {10, -55}, {18, -60});
    strokeWith(cr, kSilver, 0.95, 2.2);
    for (int s : kSides) pk::filigree(cr, 4 * s, -56, 16 * s, -50, 0.35 * s, kSilver);
    pk::gem(cr, 0, -56, 4.4, kIce);

    pelt(cr, head, kCoat[0], kCoat[1], kCoat[2]);
    fur(cr, head, flowOut(0, -96),
        {.tries = 420, .length = 3.5, .width = 0.4, .light = {kWhite, 0.5}, .dark = {kDark, 0.4}, .seed = 98});
    // Unlike on the body, the spots follow the fur here: at a radius of 0.8 to 1.8 they would be
    // largely lost beneath the hairs.
    leopardSpots(cr, head, 26, 99, 0.8, 1.8, 3.0);
    rim(cr, head, kWhite, kShade, 2.0, 0.45, 0.5);
    doubleEdgeFur(cr, head, 0.7, 305, 0.3, kCoat[1], kCoat[0]);
    for (int s : kSides) {
        // These ears come after the head and lie on top of it, whereas the polar bear's are tucked
        // behind.
        pelt(cr, fringe(blob(19 * s, -80, 6.5, 5.5, 0.5 * s), 0.8, 1.6, bySide(s, 98, 97), 0.1), 0x6A6E7C, 0x3A3C48, 0x15161C);
        pelt(cr, blob(19.3 * s, -80.4, 3.6, 2.8, 0.5 * s), kWhite, 0xD8DCE6, 0x9AA0B4);
    }
    cairo_save(cr);
    trace(cr, blob(0, -94, 9, 6.5, 0));
    fillWith(cr, kWhite, 0.45);
    cairo_restore(cr);
    polygon(cr, {{-3.5, -101}, {3.5, -101}, {0, -97}});
    fillWith(cr, 0xB08890, 1);
    pk::line(cr, 0, -97, 0, -93, 0.6, 0x3A3040, 0.8);
    for (int s : kSides) {
        // The five whiskers of a side are gathered into one path and stroked once after the loop.
        // Stroked separately at 0.75 opacity, they would show darker or brighter patches where
        // they crowd together at the root.
        cairo_new_path(cr);
        for (int j = 0; j < 5; ++j) {
            // The angles are -0.45, -0.225, 0, 0.225 and 0.45, a fan centred on the horizontal. In
            // the curve, the control points are raised by 1.5 and 1 and the tip lowered by 1.5, so
            // each whisker arches and then droops.
            const double th = 0.225 * j - 0.45;
            const V e{4 * s + 18 * s * std::cos(th), -94 + 18 * std::sin(th)};
            cairo_move_to(cr, 4 * s, 0.8 * j - 94);
            cairo_curve_to(cr, 4 * s + 7.2 * s, 0.8 * j - 94 + 3.6 * std::sin(th) - 1.5, e.x - 3.6 * s, e.y - 1, e.x, e.y + 1.5);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeWith(cr, kWhite, 0.75, 0.55);
        pk::line(cr, 7 * s, -82, 3 * s, -92, 0.9, 0x3A3C4A, 0.7);
        beastEye(cr, 9.5 * s, -82, {.r = 4.2, .iris = 0x9AFFD8, .slitWidth = 0.28, .angle = 0.35 * s, .glow = 0.7});
    }
    pk::glowDot(cr, 0, -104, 8, kIce, 0.4);
}

namespace {

// ---- ermine --------------------------------------------------------------------------

// Down the body, leaning out from an S-shaped spine whose axis jumps from 9
// to 3.5 at y = 20.
V spineFlow(V p) {
    // The axis follows the stations of the ermine's body: 3 at y = -40, 9 through the middle and
    // -10 at y = 50, where the list has -9. The upper pieces meet at y = -20, as 3 + 0.3 * 20 = 9.
    // If the body list changes, this has to change with it.
    const double c = p.y < -20 ? 3 + 0.3 * (p.y + 40) : (p.y < 20 ? 9 : 8 - 0.45 * (p.y - 10));
    // The sideways slope grows by 0.05 for each unit from the axis, so at (29, 0) it is 1 and the
    // hair leans 45 degrees outwards. The length h is at least 1, so the division below cannot
    // fail, and the flow keeps a downward part everywhere.
    const double g = 0.05 * (p.x - c), h = std::hypot(g, 1.0);
    return {g / h, 1 / h};
}

}  // namespace

// The figure is not symmetrical: the body follows an S, and the head is centred on x = -4. That is
// why the legs are listed one by one instead of mirrored, and why the facial features carry a - 4
// after the multiplication by s.
void ermine(cairo_t* cr) {
    const Outline tail =
        fringe(tube({{-10, 48, 8}, {-17, 64, 7.5}, {-16, 80, 7}, {-8, 94, 6.5}, {2, 100, 5}}, 0.6, 0.9), 1.4, 2.4, 131, 0.3);
    const Outline body = fringe(
        tube({{-3, -58, 11}, {3, -40, 15}, {9, -16, 17}, {8, 10, 17}, {-1, 32, 16}, {-9, 50, 11}}, 0.6, 0.6), 1.6, 2.6,
        132, 0.5);
    const Outline head = fringe(
        tube({{-4, -95, 3}, {-4, -89, 7}, {-4, -79, 12.5}, {-4, -67, 14}, {-3, -57, 11}}, 0.6, 0.6), 1.2, 2.2, 133, 0.3);
    // Each row runs from a root inside the body to the foot. The outlines, the painting loop and
    // the shadow list all rely on these four rows and their order.
    const Seg legAt[4] = {{5, -40, 24, -30}, {-1, -40, -18, -32}, {0, 34, 16, 44}, {-6, 32, -24, 42}};
    std::vector<Outline> legs;
    for (int i = 0; i < 4; ++i) {
        const Seg& l = legAt[i];
        // Seeds run from 134 to 137 here, 140 to 143 for the leg fur and 144 to 147 for the paws.
        // A fifth leg would run into 138, the tail fur's seed, and 144, the first paw's. The
        // shadow list takes addresses into this vector, so it must be full by then.
        legs.push_back(fringe(tube({{l.x0, l.y0, 6}, {l.x1, l.y1, 4.5}}, 0.5, 1.0), 0.8, 1.8,
                              static_cast<std::uint32_t>(134 + i), 0.4));
    }
    constexpr unsigned kCoat[3] = {kWhite, 0xECEEF8, 0x7C80B4};
    constexpr unsigned kDark = 0x5A5E90, kShade = 0x2A2848;

    aura(cr, 0, 0, 100, kViolet, 0.14);
    // The tail tip's shadow would reach y = 113, past the 220-unit canvas.
    fadingDown(cr, 100, 110, [&] { shadows(cr, {&tail, &body, &head, &legs[0], &legs[1], &legs[2], &legs[3]}, 5, 8, 0.4); });
    pelt(cr, tail, kCoat[0], kCoat[1], kCoat[2]);
    // The black tip darkens only inside the tail.
    cairo_save(cr);
    trace(cr, tail);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The rectangle starts above y = 74, where the gradient is still fully transparent, so its top
    // edge leaves no line across the tail. At y = 82 the dark tone is at half strength, and from
    // 90 downwards it is solid.
    cairo_rectangle(cr, -40, 70, 80, 40);
    linearSource(cr, {0, 74}, {0, 90}, {{0, 0x18141C, 0}, {1, 0x18141C, 1}});
    cairo_fill(cr);
    cairo_restore(cr);
    fur(cr, tail, flowBack(-10, 0.05),
        {.tries = 260, .length = 4, .width = 0.4, .light = {kWhite, 0.55}, .dark = {kBlack, 0.35}, .seed = 138});
    rim(cr, tail, kWhite, 0x2A2440, 1.6, 0.45, 0.5);
    doubleEdgeFur(cr, tail, 0.6, 310, 0.3, kCoat[1], kWhite);
    for (int i = 0; i < 4; ++i) {
        const Seg& l = legAt[i];
        pelt(cr, legs[static_cast<std::size_t>(i)], kCoat[0], kCoat[1], kCoat[2]);
        fur(cr, legs[static_cast<std::size_t>(i)], flowBack(0, 0.5),
            {.tries = 60,
             .length = 3,
             .width = 0.35,
             .light = {kWhite, 0.55},
             .dark = {kDark, 0.45},
             .seed = static_cast<std::uint32_t>(140 + i)});
        // A leg reaching left (or straight down) turns its paw the other way.
        paw(cr, {.at = {l.x1, l.y1 + 1},
                 .r = 5,
                 .angle = l.x1 <= l.x0 ? -0.5 : 0.5,
                 .centre = kCoat[0],
                 .middle = kCoat[1],
                 .edge = kCoat[2],
                 .claw = 0x3A3048,
                 .seed = static_cast<std::uint32_t>(144 + i),
                 .claws = true});
    }
    pelt(cr, body, kCoat[0], kCoat[1], kCoat[2]);
    // A flow that follows the curved spine is used here, since one fixed vertical axis would not
    // fit this bending body.
    fur(cr, body, spineFlow,
        {.tries = 800, .length = 4, .width = 0.4, .light = {kWhite, 0.55}, .dark = {kDark, 0.45}, .seed = 148});
    rim(cr, body, kWhite, kShade, 2.2, 0.6, 0.5);
    doubleEdgeFur(cr, body, 0.7, 311, 0.6, kCoat[1], kWhite);
    clippedSheen(cr, body, {-6, -40}, {0, 20}, 3, 0.3);

    curvePath(cr, {-16, -56}, {-10, -48}, {6, -48}, {11, -56});
    pk::src(cr, 0x5A3A10, 0.9);
    cairo_set_line_width(cr, 4.6);
    // The path is kept so that the same curve can be stroked twice. The gold stroke of 2.8 over
    // the brown one of 4.6 leaves a dark border of 0.9 along each side; a plain stroke would have
    // discarded the path.
    cairo_stroke_preserve(cr);
    strokeWith(cr, kGold, 1.0, 2.8);
    for (int k = 0; k < 5; ++k) {
        // The beads approximate the collar curve with half a sine wave. They start at (-16, -56),
        // end at (11, -56), and the middle one lands at (-2.5, -50), close to the curve's own
        // midpoint of (-2.1, -50).
        const double x = 6.75 * k - 16, y = 6 * std::sin(k * kPi / 4) - 56;
        if (k == 2)
            pk::gem(cr, x, y, 4, 0xD040A0);
        else
            pk::gem(cr, x, y, 2, k % 2 == 0 ? kViolet : kIce);
    }
    pk::gem(cr, -2, -44, 3.2, 0xD040A0);
    pk::filigree(cr, -4, -40, -12, -30, 0.3, kGold);
    pk::filigree(cr, 0, -40, 8, -30, -0.3, kGold);
    for (int s : kSides) {
        // Ears go on before the head, whose pelt then hides their inner edges. Their centres are x
        // = 8 and x = -16, both 12 from the head's axis at -4.
        pelt(cr, fringe(blob(12 * s - 4, -70, 6, 5.4, 0.3 * s), 0.7, 1.4, bySide(s, 151, 150), 0.1), kCoat[0], kCoat[1],
             kCoat[2]);
        pelt(cr, blob(12.4 * s - 4, -70.4, 3.2, 2.7, 0), 0xFFD8E0, 0xD8A0B4, 0x8A6080);
    }
    pelt(cr, head, kCoat[0], kCoat[1], kCoat[2]);
    fur(cr, head, flowBack(-4, 0.1),
        {.tries = 260, .length = 3, .width = 0.35, .light = {kWhite, 0.5}, .dark = {kDark, 0.35}, .seed = 152});
    rim(cr, head, kWhite, kShade, 1.6, 0.45, 0.5);
    doubleEdgeFur(cr, head, 0.5, 312, 0.3, kCoat[1], kWhite);
    fillDisc(cr, -4, -94.5, 2.6, 0x100C14, 1);
    fillDisc(cr, -4.8, -95.2, 0.8, kWhite, 0.7);
    for (int s : kSides) {
        // As with the leopard, a side's whiskers form one path with a single stroke, so overlaps
        // do not build up opacity. Four angles from -0.45 to 0.45 in steps of 0.3 leave none
        // exactly level.
        cairo_new_path(cr);
        for (int j = 0; j < 4; ++j) {
            const double th = 0.3 * j - 0.45;
            const V r{2.5 * s - 4, 0.8 * j - 91};
            const V e{2.5 * s - 4 + 13 * s * std::cos(th), -91 + 13 * std::sin(th)};
            cairo_move_to(cr, r.x, r.y);
            cairo_curve_to(cr, r.x + 5.2 * s, r.y + 2.6 * std::sin(th) - 1.5, e.x - 2.6 * s, e.y - 1, e.x, e.y + 1.5);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeWith(cr, 0x40384C, 0.7, 0.55);
        beastEye(cr, 7 * s - 4, -82, {.r = 3, .iris = 0xC070FF, .slitWidth = 0, .angle = 0.3 * s, .glow = 0.75});
    }
    // A spiral of sparkles around it, squeezed to 0.7 across.
    for (int i = 0; i < 9; ++i) {
        // The radius grows from 40 to 72 while the angle goes from 0 to 5.6, a little short of a
        // full turn. The first sparkle is at (28, 0) and the last near (39, -45).
        const double rho = 40 + 4 * i;
        pk::glowDot(cr, 0.7 * rho * std::cos(0.7 * i), rho * std::sin(0.7 * i), 3, kViolet, 0.8);
    }
}

}  // namespace gfx::ice
