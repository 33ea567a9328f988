// The scaled beasts of the Jungle Planet, seen from above with the head up:
// the jewelled anaconda (its head and front body, and the round segment and
// tapering tail its satellites wear), the chameleon with its spiral tail and
// turret eyes, and the iguana with its crest of spikes.
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "art/beasts/beasts_w6_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::jungle {

namespace {

// ---- anaconda ----------------------------------------------------------------------

constexpr unsigned kOlive = 0x6A7A2A, kBlotch = 0x16180A;

// Flank bands, scale rows and alternating blotches with ring spots over the
// band y0..y1 of a body hw wide each side; three draws a blotch row.
void anacondaSkin(cairo_t* cr, Rnd& rnd, double y0, double y1, double hw) {
    // The bands cover 0.72 to 1.1 hw on the right and -1.1 to -0.72 hw on the left. Both run a
    // tenth of hw past the body, so this must be called inside a clip, as the flesh textures below
    // do.
    for (double x : {0.72 * hw, -1.1 * hw}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y0, 0.38 * hw, y1 - y0);
        fillWith(cr, 0xC8B040, 0.35);
    }
    scales(cr, -hw, y0, hw, y1, 4.2, kOlive, 0.5);
    double side = -1;
    // The rows stop before y1, so the length of the band decides how far rnd moves: 8 to 82 gives
    // rows at 14, 31, 48 and 65, twelve draws in all.
    for (double y = y0 + 6; y < y1; y += 17) {
        // Taking the draws into named constants fixes their order (turn, down, across); as
        // arguments of one call they would be evaluated in no set order and the picture could
        // change.
        const double rho = 0.8 * rnd.unit() - 0.4;
        const double dy = 3 * rnd.unit() - 1.5;
        const double dx = 3 * rnd.unit() - 1.5;
        cairo_new_path(cr);
        ellipse(cr, 6 * side + dx, y + dy, 6.5, 8, rho);
        fillWith(cr, kBlotch, 0.85);
        // The ring spot sits 8 below its blotch, about halfway to the next row, and on the same
        // side; the first row goes left because side starts at -1.
        circle(cr, 0.78 * side * hw, y + 8, 4.6);
        fillWith(cr, kBlotch, 0.85);
        circle(cr, 0.78 * side * hw, y + 8, 2.4);
        fillWith(cr, 0xE8A830, 0.9);
        side = -side;
    }
}

// Dark at both flanks, a soft highlight left of the middle.
void cylinder(cairo_t* cr, double hw) {
    // The highlight stop at 0.38 falls at x = -0.24 hw, about -7.4 for hw 31. cairo_paint floods
    // the whole clip, so this belongs inside a flesh texture, after the skin it has to shade.
    linearSource(cr, -hw, 0, hw, 0, {{0, 0, 0.35}, {0.38, 0xFFFFFF, 0.12}, {0.55, 0xFFFFFF, 0}, {1, 0, 0.45}});
    cairo_paint(cr);
}

void anacondaMain(cairo_t* cr, Rnd& rnd) {
    shadow(cr, 4, 6, 44, 76);
    // The body covers the tongue's root: only the fork shows past the snout.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -70);
    cairo_line_to(cr, 0, -76);
    cairo_line_to(cr, -4, -79);
    cairo_move_to(cr, 0, -76);
    cairo_line_to(cr, 4, -79);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, 0xE0306A, 1, 1.6);

    // Ten pairs, the first and last on the axis: with the eight others mirrored, the curve runs
    // through 18 points. It is widest, 33 a side, at y -22.
    symSmooth(cr, {0, -73, 11, -71, 21, -61, 28, -42, 33, -22, 29, -4, 24, 10, 26, 44, 29, 76, 0, 78});
    flesh(cr, kOlive, 0, -14, 70, [&] {
        // The skin takes its twelve draws before speckle copies rnd; swapping the two calls would
        // change both the blotches and the dots.
        anacondaSkin(cr, rnd, 8, 82, 28);
        speckle(cr, rnd, kOlive, -34, -74, 34, 8, 200, 1.1);
        cairo_new_path(cr);
        for (int i = 5; i <= 7; ++i) {
            // The creases start at y -64, -55 and -46 and reach 10, 12 and 14 to each side. All
            // six share one path, so the single translucent stroke does not darken twice where
            // they meet on the axis.
            const double y = 9 * i - 109;
            for (double s : kSides) {
                cairo_move_to(cr, 0, y);
                cairo_curve_to(cr, 5 * s, y - 1, 9 * s, y + 2, 2 * i * s, y + 7);
            }
        }
        strokeWith(cr, dark(kOlive, 0.5), 0.6, 0.8);
        cairo_new_path(cr);
        symSmooth(cr, {0, -36, 7, -28, 8, -10, 5, 6, 0, 10});
        fillWith(cr, kBlotch, 0.75);
        for (double s : kSides) {
            cubic(cr, {22 * s, -44}, {30 * s, -30}, {30 * s, -12}, {24 * s, 6});
            strokeWith(cr, 0xE08A30, 0.85, 3);
            cubic(cr, {18 * s, -42}, {23 * s, -28}, {23 * s, -12}, {18 * s, 4});
            strokeWith(cr, kBlotch, 0.8, 2.4);
        }
        pk::glowDot(cr, -8, -58, 12, 0xFFFFFF, 0.25);
    });

    for (double s : kSides) {
        beastEye(cr, 17 * s, -48, {.r = 4.6, .colour = 0xF0D030, .slit = true});
        cairo_new_path(cr);
        ellipse(cr, 5 * s, -66, 1.8, 1.2, 0.4 * s);
        fillWith(cr, 0x101008, 1);
        // The upper inner quarter of each eye.
        const double from = s > 0 ? 1.05 * kPi : 1.45 * kPi;
        cairo_new_path(cr);
        // cairo_arc sweeps toward growing angles, so a mirrored arc needs its own start: 1.05 to
        // 1.55 pi on the right becomes 1.45 to 1.95 pi on the left. Without the new path, a line
        // would join the arc to the old current point.
        cairo_arc(cr, 17 * s, -48, 7.5, from, from + 0.5 * kPi);
        goldPath(cr, 2.2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -12, -26);
    cairo_line_to(cr, 0, -40);
    cairo_line_to(cr, 12, -26);
    goldPath(cr, 2.4);
    pk::gem(cr, 0, -36, 4.8, kEmerald);
    pk::gem(cr, 0, 24, 4, kEmerald);
}

// The outline is the same above and below y 0 and ends at 44 both ways; the skin band runs 2
// further at each end, so the scales leave no bare rim.
void anacondaSegment(cairo_t* cr, Rnd& rnd) {
    shadow(cr, 4, 6, 38, 46);
    cairo_new_path(cr);
    symSmooth(cr, {0, -44, 18, -41, 28, -24, 31, 0, 28, 24, 18, 41, 0, 44});
    flesh(cr, kOlive, 0, 0, 44, [&] {
        anacondaSkin(cr, rnd, -46, 46, 31);
        cylinder(cr, 31);
    });
    cubic(cr, {-27, -14}, {-10, -8}, {10, -8}, {27, -14});
    goldPath(cr, 2.6);
    pk::gem(cr, 0, -10, 4.5, kEmerald);
}

// The skin keeps a half-width of 27 all the way down while the outline narrows to 12 at y 42 and
// closes at y 66, so the clip trims the flank bands and the lower ring spots, which sit 21 from
// the axis.
void anacondaTail(cairo_t* cr, Rnd& rnd) {
    shadow(cr, 4, 8, 34, 58);
    cairo_new_path(cr);
    symSmooth(cr, {0, -44, 18, -41, 27, -18, 22, 14, 12, 42, 0, 66});
    flesh(cr, kOlive, 0, 6, 52, [&] {
        anacondaSkin(cr, rnd, -46, 66, 27);
        cylinder(cr, 28);
    });
    // The band ends 17 from the axis, midway between the outline's 22 at y 14 and 12 at y 42, so
    // it meets both edges at y 28.
    cubic(cr, {-17, 28}, {-7, 33}, {7, 33}, {17, 28});
    goldPath(cr, 2.4);
    pk::glowDot(cr, 0, 58, 16, 0xC0FF60, 0.7);
    pk::gem(cr, 0, 56, 6, kEmerald);
}

// ---- chameleon --------------------------------------------------------------------

constexpr unsigned kChamSkin = 0x2AB878, kCasque = 0x147A5A;

// A two-toed clasping foot, palm at (x, y), toes along the angle.
void chameleonFoot(cairo_t* cr, Rnd& rnd, double x, double y, double angle) {
    for (double t : kSides) {
        // The middle knot swings 0.6 radians off the foot's angle and the tip only 0.22, so each
        // toe bows outward and closes in again; the claw below turns further inward.
        const double a1 = angle + 0.6 * t, a2 = angle + 0.22 * t;
        const V P{x, y}, tip = P + 22 * dir(a2);
        const Points toe = spline({P, P + 13 * dir(a1), tip}, 4);
        cairo_new_path(cr);
        tubePath(cr, toe, 12, 7);
        flesh(cr, kChamSkin, x, y, 22, [&] { speckle(cr, rnd, kChamSkin, x - 24, y - 24, x + 24, y + 24, 60, 1); });
        claw(cr, tip.x, tip.y, angle - 0.5 * t, 6.5, 2.6, 0x2A2018, -0.3 * t);
    }
    // The palm is drawn last to cover the toe roots, which both start at its centre.
    cairo_new_path(cr);
    circle(cr, x, y, 8);
    flesh(cr, kChamSkin, x, y, 8);
}

// A leg from its spline, shaded and speckled, with a gold band at point 8.
struct Leg {
    // The knots run from the body (a) to the foot (c); w0 is the tube's width at a and w1 at c.
    V a, b, c;
    double w0, w1;
    // Centre of the radial shade, whose radius is r, and the middle of the speckled box from side
    // to side.
    V light;
    double r;
    double speckleTop, speckleBottom;  // the speckled box, light.x +- 30 wide
};
void chameleonLeg(cairo_t* cr, Rnd& rnd, const Leg& leg) {
    const Points pts = spline({leg.a, leg.b, leg.c}, 5);
    cairo_new_path(cr);
    tubePath(cr, pts, leg.w0, leg.w1);
    const V L = leg.light;
    flesh(cr, kChamSkin, L.x, L.y, leg.r, [&] {
        speckle(cr, rnd, kChamSkin, L.x - 30, leg.speckleTop, L.x + 30, leg.speckleBottom, 120, 1.2);
    });
    // Three knots at 5 steps make 11 points, 0 to 10. With a step of 100 the next band would fall
    // at 108, so only the one at point 8, near the foot, is drawn.
    tubeBands(cr, pts, leg.w0, leg.w1, 8, 100, 3, kGold, 0.9);
}

// Runs as the body's texture: the bands reach 60 a side and rely on flesh's clip to end at the
// outline. It takes 90 draws for the glowing dots and one more for the speckles.
void paintChameleonBody(cairo_t* cr, Rnd& rnd) {
    // Wide cross bands, amber and magenta in turn.
    for (int k = 0; k <= 4; ++k) {
        const double y = 22 * k - 40;
        cubic(cr, {-60, y + 10}, {-24, y - 6}, {24, y - 6}, {60, y + 10});
        strokeWith(cr, k % 2 ? kMagenta : 0xF0C040, 0.55, 7);
    }
    for (double s : kSides) {
        cubic(cr, {30 * s, -48}, {50 * s, -20}, {50 * s, 30}, {26 * s, 66});
        strokeWith(cr, 0xE8FFF0, 0.5, 3);
    }
    for (int i = 0; i < 30; ++i) {
        // Radius first, then y, then x: 2 to 3.5, -50 to 66 and -46 to 46. Reordering these lines
        // would move the dots.
        const double r = 2 + 1.5 * rnd.unit();
        const double y = 116 * rnd.unit() - 50;
        const double x = 92 * rnd.unit() - 46;
        pk::glowDot(cr, x, y, r, 0x60E0FF, 0.6);
    }
    speckle(cr, rnd, kChamSkin, -56, -62, 56, 78, 900, 1.5);
}

void chameleonEye(cairo_t* cr, Rnd& rnd, double s) {
    pk::filigree(cr, 4 * s, -96, 14 * s, -66, 0.25 * s, kGold);
    const double x = 44 * s, y = -64;
    cairo_new_path(cr);
    circle(cr, x, y, 22);
    flesh(cr, kChamSkin, x, y, 22, [&] {
        cairo_new_path(cr);
        // Radii 18, 14, 10 and 6, with centres creeping up and to the left. The shift does not
        // change sign with s, because the light falls from the upper left on both eyes.
        for (int k = 1; k <= 4; ++k) circle(cr, x - 0.6 * k, y - 0.8 * k, 22 - 4 * k);
        strokeWith(cr, dark(kChamSkin, 0.5), 0.55, 1.2);
        speckle(cr, rnd, kChamSkin, x - 22, -86, x + 22, -42, 90, 1.1);
    });
    cairo_new_path(cr);
    circle(cr, x, y, 22);
    goldPath(cr, 2.6);
    for (int k = 0; k <= 5; ++k) {
        const double phi = 0.3 + k * kPi / 3;
        pk::gem(cr, x + 22 * std::cos(phi), y + 22 * std::sin(phi), 2.3, k % 2 ? kMagenta : 0xC0FF60);
    }
    cairo_new_path(cr);
    circle(cr, x - 0.5, -64.8, 13);
    goldPath(cr, 1.6);
}

}  // namespace

void paintAnaconda(cairo_t* cr, int a, int) {
    // Each look gets its own skin; the sum wraps in 32 bits, 0 runs as 11.
    Rnd rnd(6600u + static_cast<std::uint32_t>(a));
    // Values other than 1 and 2, negative ones too, draw the head. As the seed moves with a, 0 and
    // 3 give the same head with different blotches and dots.
    if (a == 1)
        anacondaSegment(cr, rnd);
    else if (a == 2)
        anacondaTail(cr, rnd);
    else
        anacondaMain(cr, rnd);
}

// Paints from back to front: tail, legs, body, crest, head, casque, eyes. One rnd runs through all
// of it, so adding or moving a part that draws from it changes the parts after it.
void paintChameleon(cairo_t* cr, int, int) {
    Rnd rnd(7000);
    shadow(cr, 8, 16, 120, 150);

    // The tail winds inwards from a radius of 34 to about 6.
    Points tail = {{0, 56}, {-2, 74}};
    for (int k = 0; k <= 54; ++k) {
        // The angle runs from -2.17 to 7.55, about one and a half turns. The first spiral point
        // lies near (-5, 88), which carries on from the two knots above.
        const double th = -2.17 + 0.18 * k;
        const double rad = 34 - 28 * (th + 2.17) / (3.1 * kPi);
        tail.push_back(V{14, 116} + rad * dir(th));
    }
    cairo_new_path(cr);
    tubePath(cr, tail, 28, 5);
    flesh(cr, kChamSkin, 10, 104, 50, [&] { speckle(cr, rnd, kChamSkin, -30, 50, 56, 154, 420, 1.3); });
    // The tail has 57 points. Magenta bands fall at 3, 9 and so on to 51, and the thin gold ones
    // two points nearer the tip, at 5 to 53.
    tubeBands(cr, tail, 28, 5, 3, 6, 2.6, kMagenta, 0.7);
    tubeBands(cr, tail, 28, 5, 5, 6, 1.2, kGold, 0.7);

    for (double s : kSides) {
        chameleonLeg(cr, rnd, {.a = {34 * s, -32}, .b = {64 * s, -22}, .c = {80 * s, -46}, .w0 = 20, .w1 = 13,
                               .light = {60 * s, -32}, .r = 28, .speckleTop = -60, .speckleBottom = -8});
        // Straight up is -pi / 2; adding 0.3 s leans the foot outward on both sides. The hind foot
        // subtracts 0.3 s from straight down for the same effect.
        chameleonFoot(cr, rnd, 81 * s, -50, 0.3 * s - kPi / 2);
        chameleonLeg(cr, rnd, {.a = {34 * s, 44}, .b = {68 * s, 56}, .c = {82 * s, 84}, .w0 = 22, .w1 = 14,
                               .light = {62 * s, 62}, .r = 30, .speckleTop = 36, .speckleBottom = 92});
        chameleonFoot(cr, rnd, 83 * s, 88, kPi / 2 - 0.3 * s);
    }

    // The body comes after the legs to hide their roots 34 from the axis, where it is roughly 45
    // wide a side.
    cairo_new_path(cr);
    symSmooth(cr, {0, -60, 36, -50, 54, -14, 52, 26, 36, 62, 0, 76});
    flesh(cr, kChamSkin, 0, 6, 76, [&] { paintChameleonBody(cr, rnd); });

    for (int i = 0; i <= 11; ++i) {
        // Plates shrink from h 10 to 6.15 toward the tail. Each runs from y - 0.4 h to y + 8 at a
        // spacing of 10.5, so the first two overlap by about 1.4 and the last two just meet.
        const double y = 10.5 * i - 54, h = 10 - 0.35 * i;
        cairo_new_path(cr);
        symSmooth(cr, {0, y - 0.4 * h, 4.5, y + 2, 3, y + 6, 0, y + 8});
        pk::chitin(cr, i % 2 ? kCasque : mix(kCasque, kGold, 0.5), -5, y - h, 5, y + 8, 0.7);
        if (i % 3 == 1) pk::gem(cr, 0, y + 1, 3.4, i % 2 ? kMagenta : kEmerald);
    }

    cairo_new_path(cr);
    symSmooth(cr, {0, -134, 14, -128, 28, -106, 40, -82, 42, -62, 30, -48, 0, -44});
    flesh(cr, kChamSkin, 0, -88, 48, [&] {
        speckle(cr, rnd, kChamSkin, -44, -136, 44, -42, 500, 1.4);
        for (double s : kSides) {
            cubic(cr, {8 * s, -128}, {22 * s, -104}, {34 * s, -80}, {9 * s, -56});
            strokeWith(cr, kMagenta, 0.6, 3.5);
        }
        cubic(cr, {-26, -100}, {-14, -124}, {14, -124}, {26, -100});
        strokeWith(cr, 0x0A2A1A, 0.7, 1.4);
    });

    // The outline is rebuilt for each use because cairo_clip and goldPath both use up the current
    // path.
    auto casque = [cr] {
        cairo_new_path(cr);
        symSmooth(cr, {0, -118, 8, -100, 18, -64, 20, -40, 0, -26});
    };
    casque();
    pk::chitin(cr, kCasque, -20, -118, 20, -26, 1);
    // scales leaves clipping to its caller. The restore has to come before the gold trim, or the
    // clip would cut off the outer half of its stroke.
    cairo_save(cr);
    casque();
    cairo_clip(cr);
    scales(cr, -22, -120, 22, -24, 6, kCasque, 0.5);
    cairo_restore(cr);
    casque();
    goldPath(cr, 2.2);
    for (int i = 0; i <= 3; ++i) pk::gem(cr, 0, 20 * i - 106, 4.5 - 0.3 * i, i % 2 ? kMagenta : kEmerald);

    for (double s : kSides) chameleonEye(cr, rnd, s);

    pk::glowDot(cr, 0, -140, 9, kMagenta, 0.6);
    cairo_new_path(cr);
    circle(cr, 0, -139, 4.2);
    flesh(cr, 0xF070A0, 0, -139, 4.2);
}

// ---- iguana --------------------------------------------------------------------------

namespace {

constexpr unsigned kIguana = 0x3AA85A, kIgDark = 0x1A4A28, kPlate = 0x2A8A50;

// Five toes around the palm at F, the fourth the longest, each clawed.
void iguanaFoot(cairo_t* cr, V F, double beta) {
    for (int j = 0; j <= 4; ++j) {
        const double a = beta + 0.36 * (j - 2), b = a + 0.12;
        // From j = 0 to 4 the lengths are 14, 15.5, 17, 20.5 and 14.
        const double L = j == 3 ? 20.5 : 17 - 1.5 * std::abs(j - 2);
        const V tip = F + L * dir(b);
        cairo_new_path(cr);
        tubePath(cr, spline({F, F + (0.6 * L) * dir(a), tip}, 3), 4.2, 2.4);
        flesh(cr, kIguana, F.x, F.y, L);
        claw(cr, tip.x, tip.y, b, 5.5, 2, 0x2A2A20, 0.35);
    }
    cairo_new_path(cr);
    ellipse(cr, F.x, F.y, 6.5, 6);
    flesh(cr, kIguana, F.x, F.y, 6.5);
}

// box0 and box1 are opposite corners of the scaled area; it may overshoot the leg, since flesh
// clips the scales to the tube.
void iguanaLeg(cairo_t* cr, const Points& knots, double w0, double w1, V light, double r, V box0, V box1) {
    cairo_new_path(cr);
    tubePath(cr, spline(knots, 5), w0, w1);
    flesh(cr, kIguana, light.x, light.y, r, [&] { scales(cr, box0.x, box0.y, box1.x, box1.y, 3.4, kIguana, 0.45); });
}

// The crest: 14 roots down the back and 8 along the tail, drawn from the
// last so the head's spikes lie on top.
void iguanaCrest(cairo_t* cr, const Points& tail) {
    Points roots;
    for (int k = 0; k <= 13; ++k) roots.push_back({0, -64.0 + 6 * k});
    // For the 37-point tail this picks points 4, 7 and so on to 25, well short of the thin tip.
    // Adding 10 to i, not taking it from the unsigned size, avoids wrapping on a short list.
    for (std::size_t i = 4; i + 10 < tail.size(); i += 3) roots.push_back(tail[i]);
    for (int k = static_cast<int>(roots.size()) - 1; k >= 0; --k) {
        const V P = roots[static_cast<std::size_t>(k)];
        V d{0, 1};
        // A spike points toward the next root; the last has none and keeps straight down. The
        // 0.001 floor avoids dividing by zero if two roots coincide.
        if (k + 1 < static_cast<int>(roots.size())) {
            const V e = roots[static_cast<std::size_t>(k + 1)] - P;
            d = (1 / std::max(std::hypot(e.x, e.y), 0.001)) * e;
        }
        const V n{-d.y, d.x};
        // Height falls from 20 at y -64 to about 16 at y 20, then faster, to about 4 near y 120,
        // so it stays positive along this tail.
        double h = P.y < 20 ? 20 - 0.05 * (P.y + 64) : 16 - 0.12 * (P.y - 20);
        double f = -0.5;
        if (k % 2) {
            h *= 0.82;
            f = 0.5;
        }
        // For a downward d, n points left, so even roots lean right and odd ones left. Root 0 at
        // (0, -64) with h 20 gets its tip at (10, -47); root 1 gets about (-8, -44).
        const V T = P + (0.85 * h) * d + (f * h) * n;
        const V s = P + 3.6 * n - 2 * d, c1 = P + 3.6 * n + (0.4 * h) * d;
        const V c4 = P - 3.6 * n + (0.5 * h) * d, e = P - 3.6 * n + 3 * d;
        // Both curves have their control points next to the tip placed on T itself, which makes
        // the spike end in a sharp point.
        twoCubics(cr, s, c1, T, T, T, c4, e);
        linearSource(cr, P.x, P.y, T.x, T.y,
                     {{0, dark(kPlate, 0.2), 1}, {0.5, light(kPlate, 0.35), 1}, {0.8, kGold, 1}, {1, kMagenta, 1}});
        // The path is kept so that the outline below strokes the same spike.
        cairo_fill_preserve(cr);
        strokeWith(cr, dark(kPlate, 0.75), 0.95, 0.7);
        const V hi = (1.0 / 3) * (P + 2 * T);
        pk::line(cr, P.x, P.y, hi.x, hi.y, 0.6, 0xFFFFFF, 0.45);
    }
}

}  // namespace

void paintIguana(cairo_t* cr, int, int) {
    Rnd rnd(6400);
    shadow(cr, 6, 16, 96, 124);

    // Seven knots at 6 steps give 37 points. The crest takes its tail roots from this same list,
    // so reshaping the tail moves the spikes with it.
    const Points tail = spline({{0, 42}, {6, 66}, {-6, 88}, {-20, 104}, {-10, 119}, {14, 123}, {30, 114}}, 6);
    cairo_new_path(cr);
    tubePath(cr, tail, 34, 3);
    flesh(cr, kIguana, 4, 82, 45, [&] { scales(cr, -46, 40, 46, 128, 3.6, kIguana, 0.4); });
    tubeBands(cr, tail, 34, 3, 3, 5, 3.4, kIgDark, 0.75);
    tubeBands(cr, tail, 34, 3, 5, 5, 1, kGold, 0.5);

    for (double s : kSides) {
        iguanaLeg(cr, {{24 * s, -36}, {50 * s, -30}, {62 * s, -50}}, 20, 12, {44 * s, -40}, 26, {44 * s - 30, -64},
                  {44 * s + 30, -18});
        iguanaFoot(cr, {63 * s, -54}, 0.55 * s - kPi / 2);
        iguanaLeg(cr, {{24 * s, 30}, {52 * s, 30}, {64 * s, 54}}, 24, 13, {46 * s, 40}, 28, {46 * s - 32, 14},
                  {46 * s + 32, 66});
        iguanaFoot(cr, {65 * s, 58}, kPi / 2 - 0.55 * s);
    }

    cairo_new_path(cr);
    symSmooth(cr, {0, -62, 24, -54, 37, -24, 39, 8, 30, 40, 0, 56});
    flesh(cr, kIguana, 0, -4, 62, [&] {
        scales(cr, -42, -64, 42, 58, 4.6, kIguana, 0.45);
        for (double y : {-38.0, -20.0, -2.0, 16.0, 34.0})
            for (double s : kSides) {
                cubic(cr, {14 * s, y}, {22 * s, y + 2}, {30 * s, y + 5}, {42 * s, y + 12});
                strokeWith(cr, kIgDark, 0.5, 5);
                cubic(cr, {14 * s, y + 4}, {22 * s, y + 6}, {30 * s, y + 9}, {42 * s, y + 16});
                strokeWith(cr, kGold, 0.4, 1);
            }
        // Takes 100 draws, y before x, ahead of the head's speckles, so changing the count of dots
        // also changes the head.
        for (int i = 0; i < 50; ++i) {
            const double y = 104 * rnd.unit() - 54;
            const double x = 68 * rnd.unit() - 34;
            pk::glowDot(cr, x, y, 1.6, 0xFFE080, 0.45);
        }
        // Painted last in the clip so that it shades the scales, bands and dots together; the
        // highlight sits at x -8.
        linearSource(cr, -40, 0, 40, 0, {{0, 0, 0.25}, {0.4, 0xFFFFFF, 0.12}, {0.5, 0xFFFFFF, 0}, {1, 0, 0.35}});
        cairo_paint(cr);
    });

    cairo_new_path(cr);
    ellipse(cr, 0, 30, 16, 12);
    flesh(cr, kPlate, 0, 30, 16);
    cairo_new_path(cr);
    circle(cr, 0, 30, 16);
    goldPath(cr, 2);

    // The crest follows the body and hip plate but precedes the head, which covers the first roots
    // at y -64 and -58.
    iguanaCrest(cr, tail);

    cairo_new_path(cr);
    symSmooth(cr, {0, -118, 10, -116, 18, -104, 23, -84, 25, -66, 16, -58, 0, -56});
    flesh(cr, light(kIguana, 0.08), 0, -86, 34, [&] {
        speckle(cr, rnd, kIguana, -26, -118, 26, -56, 180, 1.5);
        cairo_new_path(cr);
        for (int i = 0; i <= 3; ++i) {
            // Four creases a side from y -110 to -83, reaching 11, 13, 15 and 17 as the head
            // widens.
            const double y = 9 * i - 110;
            for (double s : kSides) {
                cairo_move_to(cr, 0, y);
                cairo_curve_to(cr, 5 * s, y - 1, 9 * s, y + 2, (2 * i + 11) * s, y + 7);
            }
        }
        strokeWith(cr, dark(kIguana, 0.5), 0.55, 0.8);
    });

    for (double s : kSides) {
        pk::glowDot(cr, 21 * s, -68, 13, 0x9AE8FF, 0.4);
        pk::glass(cr, 21 * s, -68, 6.5, 7, 0x7AD8C8);
        cairo_new_path(cr);
        circle(cr, 21 * s, -68, 7);
        goldPath(cr, 1.6);
        beastEye(cr, 14 * s, -92, {.r = 4.2, .colour = 0xFFB020, .slit = false});
        cairo_new_path(cr);
        ellipse(cr, 4.5 * s, -113, 1.6, 1.1);
        fillWith(cr, 0x102010, 1);
    }

    // Mirroring flips both the end's x and the sign of the bend; the gem then covers the point
    // where the two meet.
    pk::filigree(cr, 0, -84, -12, -72, 0.3, kGold);
    pk::filigree(cr, 0, -84, 12, -72, -0.3, kGold);
    pk::gem(cr, 0, -86, 4.2, kMagenta);
}

}  // namespace gfx::jungle
