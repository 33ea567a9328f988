// The hunting machines of the Orbital Shipyard, seen from above: the mecha
// shark, a steel-blue hull with sparking gills, and the mecha spider with
// four pairs of jointed legs round a gunmetal abdomen.
#include <cairo.h>

#include <cmath>

#include "art/beasts/beasts_w7_kit.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::clockwork {

// ---- mecha shark ------------------------------------------------------------------------

namespace {

constexpr unsigned kHull = 0x7A8CA8;

// The twenty numbers are a start point and three six-number curves for the right half. sym mirrors
// them and starts a new path, so the outline can be laid once for the fill and again for the clip.
void sharkHull(cairo_t* cr) {
    sym(cr, {0, -138, 16, -138, 34, -112, 42, -70, 50, -24, 46, 30, 30, 70, 20, 90, 10, 100, 0, 100});
}

}  // namespace

void paintShark(cairo_t* cr) {
    // The tail's crescent is lopsided: its right lobe reaches further.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 92);
    cairo_curve_to(cr, 18, 104, 44, 118, 60, 140);
    cairo_curve_to(cr, 40, 132, 20, 124, 4, 118);
    cairo_curve_to(cr, -10, 124, -28, 132, -44, 138);
    cairo_curve_to(cr, -34, 120, -16, 104, 0, 92);
    cairo_close_path(cr);
    metalFill(cr, kHull, -44, 92, 60, 140, 1.3, 20, 3);
    for (int j = 0; j < 5; ++j) {
        // u steps the rows from 116 to 136 down the page. The left grooves spread less per step
        // than the right, ending at x = -36 against 46, to suit the shorter lobe.
        const double u = 116 + 5 * j;
        segment(cr, 4 + 8 * j, u - 12, 10 + 9 * j, u);
        groove(cr, 0.7, 0.4);
        segment(cr, -4 - 6 * j, u - 10, -8 - 7 * j, u);
        groove(cr, 0.7, 0.4);
    }
    pk::energyLine(cr, 30, 120, 56, 137, kCyan, 0.9);
    pk::energyLine(cr, -24, 122, -40, 135, kCyan, 0.9);

    // s multiplies x alone, so one set of numbers draws a part and its mirror image across x = 0.
    // Both pairs of fins come before the hull, whose fill then covers their roots.
    for (int s : kSides) {
        cairo_new_path(cr);
        cairo_move_to(cr, 20 * s, 56);
        cairo_curve_to(cr, 34 * s, 62, 44 * s, 72, 50 * s, 88);
        cairo_curve_to(cr, 38 * s, 82, 28 * s, 78, 18 * s, 76);
        cairo_close_path(cr);
        // On the negative side the corners arrive reversed, here from -18 to -50. metalFill sorts
        // them, so the light still falls from the upper left on both fins.
        metalFill(cr, kHull, 18 * s, 56, 50 * s, 88, 1, kPlain, kNoSeed);

        cairo_new_path(cr);
        cairo_move_to(cr, 30 * s, -10);
        cairo_curve_to(cr, 62 * s, 0, 96 * s, 24, 118 * s, 58);
        cairo_curve_to(cr, 92 * s, 50, 64 * s, 40, 34 * s, 34);
        cairo_close_path(cr);
        metalFill(cr, dark(kHull, 0.05), 30 * s, -10, 118 * s, 58, 1.4, 24, 9);
        for (int k = 0; k < 4; ++k) {
            segment(cr, (40 + 16 * k) * s, 2 + 9 * k, (36 + 18 * k) * s, 36 + 4 * k);
            groove(cr, 0.8, 0.45);
        }
        pk::energyLine(cr, 46 * s, 0, 112 * s, 54, kCyan, 0.8);
        // The 20.0 keeps the division in floating point: j = 1 gives y = 33.33, where integers
        // would give 33 and an uneven row.
        for (int j = 0; j < 7; ++j) rivet(cr, (40 + 10 * j) * s, 30 + 20.0 * j / 6, 1, kSteel);
    }

    sharkHull(cr);
    metalFill(cr, kHull, -50, -138, 50, 100, 1.8, 70, 13);
    // The fill has used up the path, so the hull is laid again as a clip. The restore after the
    // flank shading ends this state; what is drawn in between may run past the hull's edge.
    clipTo(cr, [&] { sharkHull(cr); });
    sym(cr, {0, -100, 8, -100, 16, -60, 18, -20, 20, 30, 12, 70, 0, 96});
    metalFill(cr, dark(kCopper, 0.1), -20, -100, 20, 96, 0.8, 30, 17);
    for (int i = 0; i <= 8; ++i) {
        // Y runs from -110 to 82. The seams reach 60 to either side, wider than the hull, and the
        // clip trims them.
        const double Y = -110 + 24 * i;
        curve(cr, -60, Y + 12, -20, Y - 4, 20, Y - 4, 60, Y + 12);
        groove(cr, 1, 0.5);
        for (int j = 0; j <= 8; ++j) rivet(cr, -40 + 10 * j, Y + 10, 0.9, kSteel);
    }
    // flankShade paints the whole clip region, so it has to come before the restore. The shade is
    // clear at 30 from the axis and full at 52.
    for (int s : kSides) flankShade(cr, 30 * s, 52 * s, 0, 0, 0.05, 0.4);
    cairo_restore(cr);

    for (int s : kSides)
        for (int j = 0; j < 5; ++j) {
            const double y = -66 + 8 * j;
            // Round-capped: the grooves before left them so.
            curve(cr, (30 + 1.2 * j) * s, y, 37 * s, y + 2, 40 * s, y + 4, 41 * s, y + 7);
            stroke(cr, 0x081420, 1, 3.2);
            // The seed depends on j alone, so a left and right gill share their jitter. The bolt's
            // normal turns over with its direction, though, so the two sparks are not exact mirror
            // images.
            bolt(cr, (31 + 1.2 * j) * s, y + 0.5, 40 * s, y + 6, 100 + j, kCyan, 0.45);
        }
    cairo_new_path(cr);
    cairo_move_to(cr, -7, -22);
    cairo_curve_to(cr, -4, 4, -2, 26, 0, 46);
    cairo_curve_to(cr, 3, 26, 6, 4, 7, -22);
    cairo_curve_to(cr, 2, -26, -2, -26, -7, -22);
    cairo_close_path(cr);
    metalFill(cr, dark(kHull, 0.35), -7, -26, 7, 46, 1, kPlain, kNoSeed);
    pk::energyLine(cr, 0, -20, 0, 42, kCyan, 0.8);
    coreWindow(cr, 0, -48, 9, kCyan, 0.3);
    coreWindow(cr, 0, 62, 6, kCyan, 0.9);
    for (int s : kSides) {
        const double x = 40 * s;
        // Drawn after hull and fin, the oval lies over the seam between them. Its rivets follow a
        // circle of radius 19: 3 units inside the edge at the sides, on the edge at top and
        // bottom.
        ellipse(cr, x, 10, 22, 19);
        metalFill(cr, kBrass, x - 22, -9, x + 22, 29, 1.2, 12, 23);
        for (int n = 0; n < 12; ++n)
            rivet(cr, x + 19 * std::cos(30 * n * kDeg), 10 + 19 * std::sin(30 * n * kDeg), 1, kBrass);
    }
    sym(cr, {0, -140, 10, -140, 18, -128, 20, -116, 12, -112, 6, -110, 0, -110});
    metalFill(cr, kBrass, -20, -140, 20, -110, 1, 12, 29);
    // Six teeth a side: the roots go from y = -116 to -71 and draw in by 0.2 a step, and a tip
    // lies 6 out and 4 down from its root.
    for (int k = 0; k <= 5; ++k)
        for (int s : kSides)
            blade(cr, (18 - 0.2 * k) * s, -116 + 9 * k, (24 - 0.2 * k) * s, -112 + 9 * k, 3, 0, kIvory, 0.4);
    for (int s : kSides) {
        lensEye(cr, 26 * s, -96, 5.5, 0xFF5030);
        pk::filigree(cr, 14 * s, -104, 26 * s, -86, 0.2 * s, kGold);
    }
    pk::gem(cr, 0, -124, 4.5, kCyan);
}

// ---- mecha spider -----------------------------------------------------------------------

namespace {

using P = pm::V;

// A leg: hip, thigh and shin angles in degrees, thigh and shin lengths.
struct Leg {
    // The angles are measured from the horizontal, positive down the page, and shin is not
    // relative to thigh. Changing thigh moves the knee but leaves the shin's slope alone.
    double hip, thigh, shin, l1, l2;
};

// Builds the joints outward from hip H to knee K to tip T, with s mirroring the cosines. For the
// first leg on the positive side, H is about (28.1, -0.3), K (84.8, 47.3) and T (103.4, 116.8).
void spiderLeg(cairo_t* cr, const Leg& g, int s) {
    const P H{42 * s * std::cos(g.hip * kDeg), 40 * std::sin(g.hip * kDeg) - 30};
    const P K = H + g.l1 * P{s * std::cos(g.thigh * kDeg), std::sin(g.thigh * kDeg)};
    const P T = K + g.l2 * P{s * std::cos(g.shin * kDeg), std::sin(g.shin * kDeg)};
    // The shin is split 55% of the way down, so that it can be drawn as a thick brass part and a
    // thinner steel one.
    const P M = K + 0.55 * (T - K);
    const P d = K - H;
    piston(cr, H.x, H.y, K.x, K.y, 12, dark(kSteel, 0.1));
    // The copper rod covers 15% to 80% of the thigh and is shifted 3 down the page, whichever way
    // the leg points.
    const P r0 = H + 0.15 * d, r1 = H + 0.8 * d;
    piston(cr, r0.x, r0.y + 3, r1.x, r1.y + 3, 5, kCopper);
    piston(cr, K.x, K.y, M.x, M.y, 9, kBrass);
    piston(cr, M.x, M.y, T.x, T.y, 6, kSteel);
    for (double t : {0.3, 0.6}) {
        const P stud = H + t * d;
        circle(cr, stud.x, stud.y, 4.2);
        // The enamel's box is a little smaller than the stud.
        enamelFill(cr, kBlue, stud.x - 4, stud.y - 4, stud.x + 4, stud.y + 4, 0.7, kGold);
    }
    // The gears go on after the pistons to hide their round ends. A glow of 0 means no halo and
    // dark windows, so the colour after it has no effect.
    gear(cr, K.x, K.y, 8, 10, kCopper, 0.3, 0, 0);
    pk::glowDot(cr, K.x, K.y, 4, kCyan, 0.5);
    gear(cr, M.x, M.y, 5, 10, kCopper, 0.3, 0, 0);
    pk::glowDot(cr, M.x, M.y, 2.5, kCyan, 0.5);
    // The claw turns 0.5 radians off the lower shin's line. Both the turn and the bend carry s,
    // which keeps left and right claws mirrored.
    const double phi = std::atan2(T.y - M.y, T.x - M.x) + 0.5 * s;
    blade(cr, T.x, T.y, T.x + 12 * std::cos(phi), T.y + 12 * std::sin(phi), 4, 0.1 * s, kIvory, 0.5);
    pk::glowDot(cr, M.x, M.y, 6, kCyan, 0.5);
}

}  // namespace

void paintSpider(cairo_t* cr) {
    constexpr Leg kLegs[] = {{.hip = 48, .thigh = 40, .shin = 75, .l1 = 74, .l2 = 72},
                             {.hip = 12, .thigh = 18, .shin = 46, .l1 = 66, .l2 = 70},
                             {.hip = -25, .thigh = -16, .shin = -42, .l1 = 66, .l2 = 70},
                             {.hip = -62, .thigh = -42, .shin = -76, .l1 = 56, .l2 = 58}};
    // The legs are drawn before the body so that the thorax covers the hips: these lie on a 42 by
    // 40 ellipse inside its 48 by 44 one, about the same centre.
    for (const Leg& g : kLegs)
        for (int s : kSides) spiderLeg(cr, g, s);

    ellipse(cr, 0, 88, 66, 74);
    metalFill(cr, kGunmetal, -66, 14, 66, 162, 2, 80, 101);
    // The clip is 1 unit smaller than the abdomen, which spares the inner half of its 2-unit
    // outline from the bands and grooves.
    clipTo(cr, [&] { ellipse(cr, 0, 88, 65, 73); });
    for (int k = 0; k <= 6; ++k) {
        const double Y = 36 + 22 * k;
        // The bands end 80 from the axis, outside the clip, so their straight ends do not show.
        archBand(cr, 80, Y, Y - 18, Y + 6, Y - 12);
        metalFill(cr, k % 2 ? kBrass : kCopper, -66, Y - 18, 66, Y + 6, 0.6, kPlain, kNoSeed);
    }
    for (int s : kSides)
        for (int k = 0; k < 4; ++k) {
            const double Y = 38 + 30 * k;
            curve(cr, 20 * s, Y, 40 * s, Y + 4, 54 * s, Y + 16, 62 * s, Y + 30);
            groove(cr, 1, 0.45);
        }
    cairo_restore(cr);

    cairo_new_path(cr);
    cairo_move_to(cr, -12, 122);
    cairo_line_to(cr, 12, 122);
    cairo_line_to(cr, 3, 138);
    cairo_line_to(cr, 12, 154);
    cairo_line_to(cr, -12, 154);
    cairo_line_to(cr, -3, 138);
    cairo_close_path(cr);
    enamelFill(cr, kRuby, -12, 122, 12, 154, 1.2, kGold);
    pk::glowDot(cr, 0, 138, 6, 0xFF4040, 0.6);
    coreWindow(cr, 0, 78, 30, kCyan, 0.35);
    for (int s : kSides) {
        pk::gem(cr, 46 * s, 78, 5, kCyan);
        pk::filigree(cr, 36 * s, 118, 50 * s, 138, 0.3 * s, kGold);
    }
    for (double x : {-7, 0, 7}) {
        metalDisc(cr, x, 160, 4, kCopper, 0.6);
    }
    pk::energyLine(cr, 0, 162, 0, 172, kCyan, 0.7);

    for (int s : kSides) {
        const double x = 46 * s;
        // The rod's inner end at y = 6 is later hidden by the thorax, and its outer end by the
        // disc drawn next.
        piston(cr, 20 * s, 6, x, 20, 12, kBrass);
        metalDisc(cr, x, 20, 24, kGunmetal, 1.4);
        // The gunmetal disc stays visible inside radius 17. The rivets at 20.5 run midway between
        // the ring's edges.
        ring(cr, x, 20, 24, 17);
        metalFill(cr, kBrass, x - 24, -4, x + 24, 44, 1, kPlain, kNoSeed);
        // The same angles on both sides, not mirrored ones.
        for (int j = 0; j < 16; ++j)
            rivet(cr, x + 20.5 * std::cos(22.5 * j * kDeg), 20 + 20.5 * std::sin(22.5 * j * kDeg), 1.1, kBrass);
    }
    ellipse(cr, 0, -30, 48, 44);
    metalFill(cr, kBrass, -48, -74, 48, 14, 1.8, 50, 103);
    for (int j = 0; j < 8; ++j) {
        // Starting at half a step, 22.5 degrees, keeps the eight spokes off the vertical and
        // horizontal axes.
        const double psi = (22.5 + 45 * j) * kDeg;
        segment(cr, 14 * std::cos(psi), -30 + 13 * std::sin(psi), 42 * std::cos(psi), -30 + 38 * std::sin(psi));
        groove(cr, 1, 0.5);
    }
    metalDisc(cr, 0, -24, 14, kCopper, 1);
    pk::gem(cr, 0, -24, 7, kRuby);
    for (int j = 0; j < 24; ++j)
        rivet(cr, 44 * std::cos(15 * j * kDeg), -30 + 44 * std::sin(15 * j * kDeg), 1.1, kBrass);

    for (int s : kSides) {
        piston(cr, 22 * s, -66, 34 * s, -88, 6, kSteel);
        // blade measures its bend along a normal that flips with the mirrored direction, so the
        // bend needs s as well; the fang below follows the same rule.
        blade(cr, 34 * s, -88, 28 * s, -104, 5, 0.15 * s, kCopper, 0.6);
        ellipse(cr, 12 * s, -76, 9, 11);
        metalFill(cr, kCopper, 12 * s - 9, -87, 12 * s + 9, -65, 1, kPlain, kNoSeed);
        blade(cr, 12 * s, -82, 6 * s, -104, 7, -0.18 * s, kIvory, 0.8);
        pk::glowDot(cr, 6 * s, -103, 4, kCyan, 0.7);
    }
    constexpr unsigned kRedLens = 0xFF4050;
    // Four eyes a side: a large one in a gold ring and three small red lenses, painted last so
    // that nothing covers them.
    for (int s : kSides) {
        const double x = 20 * s;
        ring(cr, x, -56, 15, 10);
        metalFill(cr, kGold, x - 15, -71, x + 15, -41, 0.9, kPlain, kNoSeed);
        circle(cr, x, -56, 10);
        fill(cr, 0x081420, 1);
        pk::glowDot(cr, x, -56, 12, kCyan, 0.6);
        lensEye(cr, 6 * s, -64, 4.2, kRedLens);
        lensEye(cr, 34 * s, -42, 3.6, kRedLens);
        lensEye(cr, 12 * s, -42, 3.2, kRedLens);
    }
}

}  // namespace gfx::clockwork
