// The Cloud Sea insects: the fluffy kit counted on its recorded strokes and
// built paths, the detail stream, every body on the insect bench, the
// deliberately lopsided ones, the look table, and that the object file
// exports nothing but its look function.
//
// The world's source is included whole: its kit is file-local, and this is
// the one place that tries it directly.
#include "art/insects/insects_w8.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;
using insectbench::kScriptPrecision;
using insectbench::Mark;

// Drawing order is kept, and the kit tests depend on it: they reach a stroke by arithmetic on its
// pass, segment or side, so a painter that reorders its strokes fails them even where the picture
// looks the same.
std::vector<Mark> strokesOf(const std::vector<Mark>& marks) {
    std::vector<Mark> out;
    for (const Mark& m : marks)
        if (m.stroke) out.push_back(m);
    return out;
}

// The complement of strokesOf: a mark without the stroke flag counts as a fill, so the two lists
// together hold each mark once, though the order between strokes and fills is lost. The leg test
// needs that order and therefore indexes the unsplit marks.
std::vector<Mark> fillsOf(const std::vector<Mark>& marks) {
    std::vector<Mark> out;
    for (const Mark& m : marks)
        if (!m.stroke) out.push_back(m);
    return out;
}

// ---- kit ---------------------------------------------------------------------

TEST(CloudSeaKit, DetailStreamIsXorshiftWithBothEndsReachable) {
    // From state 1 the three steps give 8193, 8193 again (the right shift by 17 adds nothing) and
    // 270369. The low 16 bits are 8225, so the first draw is 8225 / 65535, about .1255. Dividing
    // by 65535 and not 65536 lets a draw reach exactly 1.
    gfx::Detail d{1};
    // 1 << 13 ^ ... : the first xorshift32 state from 1 is 270369.
    EXPECT_DOUBLE_EQ(d.next(), (270369u & 0xFFFF) / 65535.0);
    // The counter moves with each draw. Painters and tests must take draws in the same number and
    // order, since one extra draw shifts every later detail.
    EXPECT_EQ(d.draws, 1);
    // Two separate streams from one seed must agree draw for draw, or a body would not look the
    // same each time it is painted.
    gfx::Detail a{1401}, b{1401};
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
    // Shifts and exclusive ors of zero give zero, so this state can never leave itself.
    gfx::Detail zero{0};
    EXPECT_EQ(zero.next(), 0) << "a zero seed stays zero; no caller passes one";
}

// The hair count is 4.5 (rx + ry) with the fraction dropped: 4.5 x 11.8 = 53.1 gives 53 for the
// abdomen, and 4.5 x .2 = .9 gives none. The case at exactly 27 would lose a hair if rounding left
// the product a trifle short.
TEST(CloudSeaKit, FluffHairsFollowTheEllipseSize) {
    struct Case {
        double rx, ry;
        int hairs;  // per pass, and as many surface hairs
        const char* what;
    };
    const Case cases[] = {
        {.rx = 2.0, .ry = 2.6, .hairs = 20, .what = "rx 2, ry 2.6 (4.5 x 4.6 = 20.7)"},
        {.rx = 3.3, .ry = 2.7, .hairs = 27, .what = "rx 3.3, ry 2.7: exactly 27"},
        {.rx = 4.4, .ry = 7.4, .hairs = 53, .what = "the silk moth's abdomen"},
        {.rx = .1, .ry = .1, .hairs = 0, .what = "below 1: halo and body only"},
    };
    for (const Case& c : cases) {
        const std::vector<Mark> marks = insectbench::marksOf(
            [&](cairo_t* cr) { gfx::fluff(cr, 1, c.rx, c.ry, 0xFFF4EA, 0xB8A0E8, 81, .8); });
        const std::vector<Mark> strokes = strokesOf(marks);
        // Asserted and not merely expected, because the loop below indexes up to 3 * hairs - 1 and
        // would run off a shorter list.
        ASSERT_EQ(strokes.size(), static_cast<std::size_t>(3 * c.hairs)) << c.what;
        EXPECT_EQ(fillsOf(marks).size(), 2u) << c.what << ": halo and body";
        // Whole passes follow one another and are not interleaved hair by hair. With 53 hairs,
        // strokes 0 to 52 are the first rim pass, 53 to 105 the second and 106 to 158 the surface.
        // With no hairs the loop is skipped and only the counts are tested.
        for (int i = 0; i < c.hairs; ++i) {
            EXPECT_NEAR(strokes[i].width, .9, 1e-9) << c.what << " rim pass 1";
            EXPECT_NEAR(strokes[c.hairs + i].width, .5, 1e-9) << c.what << " rim pass 2";
            EXPECT_NEAR(strokes[2 * c.hairs + i].width, .45, 1e-9) << c.what << " surface";
        }
    }
    // Cap and join settings belong to the context and outlast the call, so later strokes inherit
    // whatever a helper leaves. Cairo starts with mitred joins, hence the round join set
    // beforehand here.
    insectbench::expectLeavesRoundCapsAndJoins("fluff", [](cairo_t* cr) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);  // fluff sets caps only
        gfx::fluff(cr, 0, 2, 2.6, 0xFFF4EA, 0xB8A0E8, 1011, .6);
    });
}

TEST(CloudSeaKit, BoltZigzagsBetweenExactEndsWithTwoDrawsAPoint) {
    // One segment is the edge case: no inner points, no draws, a straight line between the ends.
    for (int n : {1, 2, 3, 6}) {
        const std::vector<Mark> strokes = strokesOf(insectbench::marksOf(
            [&](cairo_t* cr) { gfx::bolt(cr, -3.3, -28.8, 3.3, -28.8, n, .9, 0xBFE4FF, .35, 409); }));
        ASSERT_EQ(strokes.size(), 3u) << n << " segments: glow, middle, core";
        // The last factor is the .35 passed to bolt, so the layers come to 1.12, .49 and .1925
        // wide, widest first, leaving the thin core on top.
        const double widths[] = {3.2 * .35, 1.4 * .35, .55 * .35};
        // A second stream from bolt's own seed replays its draws. It is made afresh for each n
        // because each call to bolt starts again from the seed.
        gfx::Detail d{409};
        for (int layer = 0; layer < 3; ++layer) {
            const std::vector<insectbench::Point>& p = strokes[layer].points;
            EXPECT_NEAR(strokes[layer].width, widths[layer], 1e-9);
            ASSERT_EQ(p.size(), static_cast<std::size_t>(n + 1)) << n << " segments";
            EXPECT_NEAR(p.front().x, -3.3, kScriptPrecision);
            EXPECT_NEAR(p.back().x, 3.3, kScriptPrecision);
            EXPECT_NEAR(p.back().y, -28.8, kScriptPrecision);
        }
        // A horizontal bolt: the normal is +y, each inner point k takes two
        // draws, the first negated on even k.
        const std::vector<insectbench::Point>& p = strokes[0].points;
        // For n = 3 the inner points sit at x = -1.1 and 1.1, with the sign plus at k = 1 and
        // minus at k = 2. Both u1 and u2 lie within .9 of zero, and each counts half, so a point
        // strays at most .9 from the straight line.
        for (int k = 1; k < n; ++k) {
            // Declarators in one declaration are evaluated left to right, so a is surely the
            // earlier draw. As two arguments of one call their order would be open.
            const double a = d.next(), b = d.next();
            const double u1 = (k % 2 == 0 ? -1 : 1) * (1.8 * a - .9), u2 = 1.8 * b - .9;
            EXPECT_NEAR(p[k].x, -3.3 + 6.6 * k / n, kScriptPrecision) << n << " point " << k;
            EXPECT_NEAR(p[k].y, -28.8 + .5 * u1 + .5 * u2, kScriptPrecision) << n << " point " << k;
        }
        EXPECT_EQ(d.draws, 2 * (n - 1));
    }
    insectbench::expectLeavesRoundCapsAndJoins("bolt", [](cairo_t* cr) { gfx::bolt(cr, 0, 0, 5, 5, 3, 1, 0xBFE4FF, .3, 602); });
}

TEST(CloudSeaKit, PollenBallKeepsItsFourteenGrainsInside) {
    // One ball per side, each with its own seed, so the grains on the left are not a mirror image
    // of those on the right.
    for (const auto& [x, seed] : {std::pair{13.2, 501u}, std::pair{-13.2, 502u}}) {
        const std::vector<Mark> fills = fillsOf(insectbench::marksOf([&](cairo_t* cr) { gfx::pollenBall(cr, x, seed); }));
        std::vector<insectbench::Point> grains;
        // The ball's other fills are in the same list, so grains are told apart by their radius
        // alone. A changed grain size shows up here as a wrong count.
        for (const Mark& m : fills)
            if (std::fabs(m.radius() - .546) < .02) grains.push_back(m.centre());
        ASSERT_EQ(grains.size(), 14u) << seed;
        for (const insectbench::Point& g : grains) EXPECT_LE(std::hypot(g.x - x, g.y - 10.5), 3.57 + kScriptPrecision) << seed;
        // The first grain: angle from the first draw, distance from the second.
        gfx::Detail d{seed};
        // The square root spreads grains evenly over the disc instead of crowding the middle: a
        // draw of .25 lands at half the reach, 1.785. A draw of 1 lands on the 3.57 limit itself,
        // which is why the bound above has a tolerance.
        const double angle = 2 * gfx::kPi * d.next(), dist = 3.57 * std::sqrt(d.next());
        EXPECT_NEAR(grains[0].x, x + dist * std::cos(angle), kScriptPrecision) << seed;
        EXPECT_NEAR(grains[0].y, 10.5 + dist * std::sin(angle), kScriptPrecision) << seed;
    }
}

// The three stem points lie on one straight line, which keeps the direction across the stem the
// same for every barb.
TEST(CloudSeaKit, FeatherAntennaBarbsPeakAThirdOfTheWayOut) {
    constexpr double L = 10;
    const std::vector<Mark> strokes = strokesOf(insectbench::marksOf(
        [](cairo_t* cr) { gfx::featherAntenna(cr, {0, 0}, {5, -20}, {10, -40}, L, 0x6A5A98, 0xB8A0E8, 7); }));
    ASSERT_EQ(strokes.size(), 2u * 14 + 1) << "seven barb pairs twice, then the stem";
    // Barb reach across the stem as a share of L, from the base outward. The peak, .947, is at
    // index 2 of 0 to 6.
    const double want[] = {.863, .944, .947, .885, .767, .600, .384};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 7; ++i)
            for (int k = 0; k < 2; ++k) {
                // Each pass draws 14 barbs, pair by pair, so pass 1, pair 2, second side is stroke
                // 14 + 4 + 1 = 19. The stem is stroke 28, over the barbs' feet.
                const Mark& m = strokes[14 * pass + 2 * i + k];
                EXPECT_NEAR(m.width, pass == 0 ? .75 : .35, 1e-9);
                // This is the slanted length, longer than the reach by sqrt(1.3025), about 1.141.
                // The longest barb measures some 10.8 for a reach of 9.47, and the check divides
                // that factor out again.
                const double len = std::hypot(m.points[1].x - m.points[0].x, m.points[1].y - m.points[0].y);
                // A barb runs b along the normal and 0.55 b along the stem.
                EXPECT_NEAR(len / std::sqrt(1 + .55 * .55), want[i] * L, .006 * L) << "barb " << i;
            }
    EXPECT_NEAR(strokes.back().width, .6, 1e-9);
    EXPECT_NEAR(strokes.back().points.back().y, -40, kScriptPrecision);
}

// Five points in, eight curves out: the first and last lie on the axis and are their own mirror
// images, so only the three between them are doubled.
TEST(CloudSeaKit, SmoothMirroredLoopsThroughEveryPointAndItsMirror) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    gfx::smoothMirrored(cr, {0, 0, 1, 1.5, 1.1, 5, .6, 7.2, 0, 7.6});
    // The path belongs to the context, so it is copied into the vector before the context is
    // destroyed.
    const std::vector<double> d = artbench::pathData(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    // The start is repeated at the end so that loop[i + 1] is valid for the last curve.
    const double loop[][2] = {{0, 0}, {1, 1.5}, {1.1, 5}, {.6, 7.2}, {0, 7.6}, {-.6, 7.2}, {-1.1, 5}, {-1, 1.5}, {0, 0}};
    // Each path element is its type followed by its coordinates: 3 numbers for a move, 7 for a
    // curve, 1 for a close. That makes 3 + 56 + 1 + 3 = 63.
    ASSERT_EQ(d.size(), 3 + 8 * 7 + 1 + 3u) << "move, eight curves, close (and cairo's move after it)";
    EXPECT_EQ(d[0], CAIRO_PATH_MOVE_TO);
    for (int i = 0; i < 8; ++i) {
        const std::size_t at = 3 + 7 * i;
        EXPECT_EQ(d[at], CAIRO_PATH_CURVE_TO);
        EXPECT_NEAR(d[at + 5], loop[i + 1][0], kScriptPrecision) << "curve " << i;
        EXPECT_NEAR(d[at + 6], loop[i + 1][1], kScriptPrecision) << "curve " << i;
        // Catmull-Rom: the first control point leaves along (next - previous) / 6.
        const double* prev = loop[(i + 7) % 8];
        // The index wraps at 8, not 9, to skip the repeated start. For curve 0 the previous point
        // is (-1, 1.5) and the next (1, 1.5), so the control point is at x = 2 / 6: the outline
        // crosses the axis level, without a kink.
        EXPECT_NEAR(d[at + 1], loop[i][0] + (loop[i + 1][0] - prev[0]) / 6, kScriptPrecision) << "curve " << i;
    }
    EXPECT_EQ(d[3 + 56], CAIRO_PATH_CLOSE_PATH);
}

TEST(CloudSeaKit, LegsTaperPerSegmentWithJointsOnInnerPointsOnly) {
    struct Case {
        std::vector<double> points;
        std::vector<double> widths;  // of the limb strokes, per side
        const char* what;
    };
    constexpr double w = 1.4;
    const Case cases[] = {
        {.points = {3, -17, 7.5, -20, 9.5, -24.5}, .widths = {w, .75 * w}, .what = "three points"},
        {.points = {3, -17, 7.5, -20, 9.5, -24.5, 10, -26}, .widths = {w, .75 * w, .5 * w}, .what = "four points"},
    };
    for (const Case& c : cases) {
        const auto& p = c.points;
        const std::vector<Mark> marks = insectbench::marksOf([&](cairo_t* cr) {
            // The points go in as a written-out braced list, whose length is fixed in the source,
            // so each point count needs its own call.
            if (p.size() == 6) gfx::legs(cr, {p[0], p[1], p[2], p[3], p[4], p[5]}, w, 0x4A3058, 0xFFD468);
            else gfx::legs(cr, {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]}, w, 0x4A3058, 0xFFD468);
        });
        const std::size_t segs = c.widths.size(), joints = segs - 1;
        // Three points give 2 x (6 + 1) = 14 marks, four give 2 x (9 + 2) = 22.
        ASSERT_EQ(marks.size(), 2 * (3 * segs + joints)) << c.what;
        for (int side = 0; side < 2; ++side) {
            const double s = side == 0 ? 1 : -1;
            // One leg is finished, joints included, before its mirror image begins, so the second
            // side starts at mark 7 or 11.
            const std::size_t base = side * (3 * segs + joints);
            // Each segment is three strokes from wide to narrow: an outline .9 wider than the
            // limb, the limb, then the shine. The shine's shift of -.15 is not multiplied by the
            // side's sign, so the two legs are not exact mirror images.
            for (std::size_t k = 0; k < segs; ++k) {
                EXPECT_NEAR(marks[base + 3 * k].width, c.widths[k] + .9, 1e-9) << c.what;
                EXPECT_NEAR(marks[base + 3 * k + 1].width, c.widths[k], 1e-9) << c.what;
                EXPECT_NEAR(marks[base + 3 * k + 2].width, .35 * c.widths[k], 1e-9) << c.what;
                // The shine lies up and left on both legs.
                EXPECT_NEAR(marks[base + 3 * k + 2].points[0].x, s * p[2 * k] - .15, kScriptPrecision) << c.what;
            }
            // Joints come after all strokes of their leg and so cover the seams between segments.
            // Point j + 1 skips the root, and the count stops before the tip. Their radius, .55 x
            // 1.4 = .77, does not taper with the limb.
            for (std::size_t j = 0; j < joints; ++j) {
                const Mark& m = marks[base + 3 * segs + j];
                EXPECT_FALSE(m.stroke) << c.what;
                EXPECT_NEAR(m.centre().x, s * p[2 * (j + 1)], kScriptPrecision) << c.what;
                EXPECT_NEAR(m.radius(), .55 * w, kScriptPrecision) << c.what;
            }
        }
    }
}

TEST(CloudSeaKit, CaterpillarBristlesStartAlmostSideways) {
    // The first draw from 1401 is 33006 / 65535, about .50364, so 1.4 times it less .7 is about
    // .0051, near the middle of the range -.7 to .7. A change to the generator or to how draws are
    // scaled moves this number.
    gfx::Detail d{1401};
    EXPECT_NEAR(1.4 * d.next() - .7, .0051, 5e-5);
}

// ---- bodies ----------------------------------------------------------------------

// Cut by the texture's edge where the drawing reaches it: the kite
// beetle's string (its cap ends at 31.85 of 32), the click beetle's
// antenna teeth (-24.1 of -24), the harvestman's foot clouds (26.1 of
// 26), the plume moth's hind-foot glows (20 of 20), the copepod's
// antenna-tip glows (20.5 of 20) and the sky lobster's pincer tips
// (-33.5 of -32).
const std::initializer_list<int> kCutByTheEdge = {7, 8, 9, 10, 11, 12};

TEST(CloudSeaBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW8, kCutByTheEdge); }

TEST(CloudSeaBodies, EveryBodyLeavesTheTransformAndClipAsFound) {
    // A painter works in its caller's context, so a translate, scale or clip left behind would
    // shift or cut whatever is drawn next.
    insectbench::expectTransformAndClipKept(gfx::insectLookW8);
}

TEST(CloudSeaBodies, BodySheet) {
    // The sheet's label runs one ahead of the number in the look function's name, while the
    // sheet's file name keeps that number.
    insectbench::checkBodySheet(gfx::insectLookW8, "W9", "insect-bodies-w8", kCutByTheEdge);
}

TEST(CloudSeaBodies, OnlyTheLightningAndTheKiteAreLopsided) {
    // The thunder beetle's covers carry their own bolts and the kite's sail
    // halves their own colours: the same outline, other pixels.
    struct Case {
        int index;
        // The lopsided bodies need a lower bound, the others an upper one. The ranges overlap, as
        // the silk moth may reach .15 while the kite need only pass .1, so one threshold for all
        // bodies would not do.
        double minMismatch, maxMismatch;
        const char* what;
    };
    const Case cases[] = {
        {.index = 7, .minMismatch = .1, .maxMismatch = 1, .what = "kite beetle"},
        {.index = 2, .minMismatch = .01, .maxMismatch = 1, .what = "thunder beetle"},
        {.index = 9, .minMismatch = 0, .maxMismatch = .05, .what = "harvestman (the legs' shine lies left on both sides)"},
        {.index = 0, .minMismatch = 0, .maxMismatch = .15, .what = "silk moth (its fur is scattered)"},
    };
    for (const Case& c : cases) {
        const Picture p = insectbench::body(gfx::insectLookW8, c.index, 256);
        const double m = artbench::mismatch(p, p, true, false);
        EXPECT_GE(m, c.minMismatch) << c.what;
        EXPECT_LE(m, c.maxMismatch) << c.what;
    }
}

// The kite is probed at two mirrored spots with different colours wanted, so swapping its sail
// halves fails. The pollen probe sits at (13.2, 10.5), the ball centre used in the kit test.
TEST(CloudSeaBodies, NamedFeaturesCarryTheirColours) {
    insectbench::expectProbes(gfx::insectLookW8, {
        {.index = 7, .x = 12, .y = 3, .radius = .4, .colour = 0xB8A0E8, .tolerance = 50, .what = "kite: right lower sail lavender"},
        {.index = 7, .x = -12, .y = 3, .radius = .4, .colour = 0xF5AFBF, .tolerance = 50, .what = "kite: left lower sail pink-cream"},
        {.index = 3, .x = 13.2, .y = 10.5, .radius = .5, .colour = 0xFFD468, .tolerance = 60, .what = "bumble's pollen load"},
    });
}

// ---- looks -----------------------------------------------------------------------

TEST(CloudSeaLooks, TheWholeTable) {
    using gfx::InsectLook;
    // A row's place is its insect's index. Sizes repeat 40, 40, 64, 48, 52 every five rows, and
    // the three wingless rows, 4, 9 and 14, differ only in wobble.
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 2, .wingColor = 0xF2B89C, .wingCount = 2,
         .wings = {{3, -5, 18, .9, -14, 0}, {3, -.5, 14, .8, 30, .08}}, .flapRate = 10, .flapDepth = .55, .wobble = .03},
        {.size = 40, .wingKind = 4, .wingColor = 0xC8B4FF, .wingCount = 1, .wings = {{2.5, -4, 17, .6, 22, 0}},
         .flapRate = 28, .flapDepth = .55, .wobble = .03},
        {.size = 64, .wingKind = 1, .wingColor = 0x8AB4FF, .wingCount = 1, .wings = {{8, -3, 28, .8, 32, 0}},
         .flapRate = 20, .flapDepth = .5, .wobble = .03},
        {.size = 48, .wingKind = 1, .wingColor = 0xFFD890, .wingCount = 2,
         .wings = {{5, -7, 16, .8, 4, 0}, {4.5, -3.5, 11, .75, 34, .1}}, .flapRate = 30, .flapDepth = .6, .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .03},
        {.size = 40, .wingKind = 1, .wingColor = 0xFFD8A8, .wingCount = 1, .wings = {{3, -5, 17, .85, 26, 0}},
         .flapRate = 32, .flapDepth = .6, .wobble = .02},
        {.size = 40, .wingKind = 4, .wingColor = 0xE8D8FF, .wingCount = 2,
         .wings = {{6, -9.8, 12, .4, -28, 0}, {6, -9.4, 11, .38, 8, .15}}, .flapRate = 8, .flapDepth = .65, .wobble = .03},
        {.size = 64, .wingKind = 1, .wingColor = 0xFFA8C0, .wingCount = 1, .wings = {{6, 4, 26, .75, 38, 0}},
         .flapRate = 18, .flapDepth = .5, .wobble = .02},
        {.size = 48, .wingKind = 1, .wingColor = 0xFFC8A0, .wingCount = 1, .wings = {{4.5, -3.5, 21, .7, 34, 0}},
         .flapRate = 22, .flapDepth = .5, .wobble = .015},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .01},
        {.size = 40, .wingKind = 4, .wingColor = 0xFFF0E0, .wingCount = 3,
         .wings = {{1.4, -5, 17, .24, -4, 0}, {1.4, -4.2, 15.5, .22, 22, .05}, {1.4, -3.4, 14, .2, 46, .1}},
         .flapRate = 12, .flapDepth = .45, .wobble = .035},
        {.size = 40, .wingKind = 4, .wingColor = 0xFFD0C0, .wingCount = 1, .wings = {{3, -2, 9, .45, 58, 0}},
         .flapRate = 9, .flapDepth = .65, .wobble = .03},
        {.size = 64, .wingKind = 4, .wingColor = 0xC0B8FF, .wingCount = 2,
         .wings = {{4.5, 7, 10, .5, 62, 0}, {4, 12, 9, .5, 70, .25}}, .flapRate = 7, .flapDepth = .6, .wobble = .03},
        {.size = 48, .wingKind = 4, .wingColor = 0xFFB8D0, .wingCount = 3,
         .wings = {{2.4, 2, 7, .45, 60, 0}, {2.2, 4.4, 6.5, .45, 66, .2}, {2, 6.8, 6, .45, 72, .4}}, .flapRate = 10,
         .flapDepth = .6, .wobble = .05},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .04},
    };
    insectbench::expectLookTable(gfx::insectLookW8, rows, 14);
    // An index below the table still yields a look with a painter, the caterpillar's.
    EXPECT_EQ(gfx::insectLookW8(-1).paint, gfx::paintCloudCaterpillar);
}

TEST(CloudSeaLooks, TheObjectExportsOnlyItsLookFunction) {
    // The separately built object is read here, since this test's own copy of the source says
    // nothing about linkage. The sets must be equal, so a helper that lost its file-local linkage
    // fails the test just as a missing look function does. Such a helper could clash at link time
    // with one of the same name from another world.
    EXPECT_EQ(insectbench::exportedSymbols("insects_w8.cpp.o"), std::set<std::string>{"gfx::insectLookW8(int)"});
}

}  // namespace
