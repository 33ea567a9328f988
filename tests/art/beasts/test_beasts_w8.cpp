// The Cloud Sea's beasts and their sky kit: the kit's edge cases (feathers,
// fur, gold beads, wings, bolts), the dusk frame on a fixture creature, the
// painters' own data (tail tufts, fleece, scales and fin rays), the
// selector, the pictures pinned with their reach, and contact sheets.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w8_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/bestiary.h"
#include "gfx/core/paintkit.h"

namespace {

namespace sky = gfx::sky;
using artbench::Picture;
using artbench::paintTen;

constexpr double kPi = 3.14159265358979323846;

// ---- feathers, fur and gold ---------------------------------------------------------

TEST(SkyKit, ShortFeathersDrawNothing) {
    // All three lengths lie below half a unit, the last only just, while the feather of exactly
    // 0.5 further down must fill once. The pair fixes both the limit and its side: 0.499 draws
    // nothing, 0.5 draws.
    for (double tipX : {0.0, 0.3, 0.499}) {
        const artbench::Ops ops =
            artbench::countOps([=](cairo_t* cr) { sky::feather(cr, 0, 0, tipX, 0, 4, 0xF2C45A, 0xE9849E, 0.3); });
        EXPECT_EQ(ops.fills + ops.strokes, 0) << tipX;
    }
    const artbench::Ops half =
        artbench::countOps([](cairo_t* cr) { sky::feather(cr, 0, 0, 0.5, 0, 4, 0xF2C45A, 0xE9849E, 0); });
    EXPECT_EQ(half.fills, 1);
}

TEST(SkyKit, BarbsOnlyOnWideFeathersWithBarbAlpha) {
    struct Case {
        double w, barbAlpha;
        int strokes;  // outline, shaft, barbs
    };
    // Barbs need a width above 1.6 and an alpha above 0, so 1.61 and 1.6 bracket the first limit
    // and 0 and -0.1 cover the second. A feather with barbs strokes 2 + 8 = 10 times, one without
    // them twice, and the body is filled once either way.
    const Case cases[] = {
        {.w = 4, .barbAlpha = 0.28, .strokes = 2 + 8},
        {.w = 1.61, .barbAlpha = 0.28, .strokes = 2 + 8},
        {.w = 1.6, .barbAlpha = 0.28, .strokes = 2},
        {.w = 4, .barbAlpha = 0, .strokes = 2},
        {.w = 4, .barbAlpha = -0.1, .strokes = 2},
    };
    for (const Case& c : cases) {
        const artbench::Ops ops = artbench::countOps(
            [=](cairo_t* cr) { sky::feather(cr, -10, 0, 10, 0, c.w, 0x3A3352, 0x150F24, c.barbAlpha); });
        EXPECT_EQ(ops.strokes, c.strokes) << c.w << " " << c.barbAlpha;
        EXPECT_EQ(ops.fills, 1) << c.w << " " << c.barbAlpha;
    }
}

TEST(SkyKit, FurSeedZeroIsNineAndCountsOnlyKeptStrands) {
    auto strands = [](std::uint32_t seed, int n) {
        return sky::furStrands(
            {.centre = {0, 0}, .rx = 10, .ry = 6, .root = {0, -20}, .count = n, .length = 5, .seed = seed});
    };
    const std::vector<sky::Strand> zero = strands(0, 40), nine = strands(9, 40);
    ASSERT_EQ(zero.size(), 40u);
    // Exact equality is meant here: seed 0 has to run the very same stream as seed 9, so the
    // coordinates agree to the last bit and need no tolerance.
    for (std::size_t i = 0; i < zero.size(); ++i) {
        EXPECT_EQ(zero[i].root.x, nine[i].root.x) << i;
        EXPECT_EQ(zero[i].tip.y, nine[i].tip.y) << i;
    }
    // Rejected spots draw two numbers each and no strand: more draws than
    // four a strand, still exactly n strands, every third light.
    for (int n : {1, 7, 300}) {
        // The counter is set up just before the strands are made, and is read afterwards against a
        // floor of four draws a strand. For n = 7 that is 28 with no rejected spot, 30 with one
        // and 32 with two, which is why the surplus has to be even.
        artbench::DrawCount draws;
        const std::vector<sky::Strand> s = strands(21, n);
        EXPECT_EQ(static_cast<int>(s.size()), n);
        EXPECT_GE(draws(), 4 * n) << n;
        EXPECT_EQ((draws() - 4 * n) % 2, 0) << n;
        // A run of 1 or 7 strands may happen to reject no spot at all, so a strict surplus is
        // asked only of 300 strands, where rejections have to show.
        if (n == 300) {
            EXPECT_GT(draws(), 4 * n);
        }
        for (int i = 0; i < n; ++i) EXPECT_EQ(s[i].light, i % 3 == 0) << i;
        // Every kept root must satisfy the ellipse equation with radii 10 and 6 about the origin.
        // A root at (10, 0) gives exactly 1 and is still allowed; the 1e-9 only absorbs rounding.
        for (const sky::Strand& h : s)
            EXPECT_LE(std::pow(h.root.x / 10, 2) + std::pow(h.root.y / 6, 2), 1 + 1e-9);
    }
    const artbench::Ops ops = artbench::countOps([](cairo_t* cr) {
        sky::fur(cr, {.centre = {0, 0}, .rx = 10, .ry = 6, .root = {0, -20}, .count = 25, .length = 5, .seed = 3},
                 0xFFFFFF, 0x554149);
    });
    EXPECT_EQ(ops.strokes, 25);
}

TEST(SkyKit, GoldBeadsSitAlongTheStraightSegments) {
    struct Case {
        const char* what;
        std::vector<double> points;
        int beads;
        std::vector<sky::P> want;
    };
    // Beads are spaced by segment number, not by length: bead i sits at (i + 0.5) * segments /
    // beads. Three segments and five beads step by 0.6, so the bead at 0.9 is at (9, 0) and the
    // one at 2.1 is a tenth into the third segment, at (9, 10). One bead on two segments lands at
    // 1.0, the corner (4, 0).
    const Case cases[] = {
        {"four points, five beads at .3 .9 1.5 2.1 2.7 segments",
         {0, 0, 10, 0, 10, 10, 0, 10},
         5,
         {{3, 0}, {9, 0}, {10, 5}, {9, 10}, {3, 10}}},
        {"two points: evenly along the line", {-10, 0, 10, 20}, 4, {{-7.5, 2.5}, {-2.5, 7.5}, {2.5, 12.5}, {7.5, 17.5}}},
        {"one bead in the middle", {0, 0, 4, 0, 4, 4}, 1, {{4, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<sky::P> got = sky::beadCentres(c.points, c.beads);
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.want[i].x, 1e-9) << c.what << " bead " << i;
            EXPECT_NEAR(got[i].y, c.want[i].y, 1e-9) << c.what << " bead " << i;
        }
    }
    // Two strokes of ribbon and a fill a bead.
    const artbench::Ops ops = artbench::countOps([](cairo_t* cr) { sky::goldBand(cr, {-10, 0, 0, 5, 10, 0}, 2.4, 5); });
    EXPECT_EQ(ops.strokes, 2);
    EXPECT_EQ(ops.fills, 5);
}

// ---- wings ----------------------------------------------------------------------------

sky::Wing testWing(int primaries) {
    // Only the number of primaries varies. The tests below repeat the wrist (84, -22) and the tip
    // (148, -2) as plain numbers, and the draw and quill counts rely on the 15 secondaries, so a
    // change here must be carried into them.
    return {.shoulderX = 12, .shoulderY = -24, .wristX = 84, .wristY = -22, .tipX = 148, .tipY = -2,
            .featherLen = 34, .primaries = primaries, .secondaries = 15, .spread = 0.6, .primaryWidth = 5.6,
            .secondaryWidth = 5.4, .flightColor = 0x3A3352, .flightTipColor = 0x150F24, .covertColor = 0xE8E0F0,
            .covertTipColor = 0x6A5A88, .edgeColor = 0xFAF4FF};
}

TEST(SkyKit, OnePrimaryRunsFromTheHandPointToTheTip) {
    const sky::Wing w = testWing(1);
    // The hand point lies 0.28 of the way from wrist to tip: 84 + 0.28 * 64 = 101.92 and -22 +
    // 0.28 * 20 = -16.4. A lone primary is rooted there and is as long as the rest of the way to
    // the tip, about 48.28.
    const double hx = 84 + 0.28 * 64, hy = -22 + 0.28 * 20;
    const double a0 = std::atan2(-2 - hy, 148 - hx);
    for (std::uint32_t seed : {1u, 11u, 4000u}) {
        const std::vector<sky::Quill> q = sky::wingQuills(w, 1, seed);
        EXPECT_NEAR(q[0].root.x, hx, 1e-9);
        EXPECT_NEAR(q[0].root.y, hy, 1e-9);
        EXPECT_NEAR(q[0].length, std::hypot(148 - hx, -2 - hy), 1e-9);
        // The jitter turns it by at most .02 radians about the hand point.
        EXPECT_LE(std::abs(q[0].angle - a0), 0.02 + 1e-12) << seed;
        // Turning a quill by at most 0.02 radians moves its tip by no more than 0.02 times its
        // length, here about 0.97 units, so the tip may stray that far from (148, -2).
        EXPECT_LE(std::hypot(q[0].tip.x - 148, q[0].tip.y + 2), 0.02 * q[0].length + 1e-9) << seed;
    }
}

TEST(SkyKit, TheLeftWingIsTheMirrorOfTheRight) {
    const sky::Wing w = testWing(11);
    // Both sides take the same seed, so they share their jitter and any difference left over comes
    // from the mirroring alone.
    const std::vector<sky::Quill> right = sky::wingQuills(w, 1, 11), left = sky::wingQuills(w, -1, 11);
    // Primaries, secondaries, two covert rows, primary coverts, 22 on the edge.
    ASSERT_EQ(right.size(), static_cast<std::size_t>(11 + 15 + 2 * 17 + 11 + 22));
    ASSERT_EQ(left.size(), right.size());
    // Roots and lengths must match exactly, because mirroring only flips the sign of x. A
    // reflection in the vertical axis turns an angle a into pi - a, and angles and tips are
    // compared with a small tolerance for the rounding this brings.
    for (std::size_t i = 0; i < right.size(); ++i) {
        EXPECT_EQ(left[i].root.x, -right[i].root.x) << i;
        EXPECT_EQ(left[i].root.y, right[i].root.y) << i;
        EXPECT_NEAR(left[i].angle, kPi - right[i].angle, 1e-12) << i;
        EXPECT_EQ(left[i].length, right[i].length) << i;
        EXPECT_NEAR(left[i].tip.x, -right[i].tip.x, 1e-9) << i;
        EXPECT_NEAR(left[i].tip.y, right[i].tip.y, 1e-9) << i;
    }
    // Only the primaries and secondaries draw: one and two numbers each.
    artbench::DrawCount draws;
    // The quills are thrown away, as only the numbers drawn to make them matter: 11 + 2 * 15 = 41.
    // Had the coverts or the edge feathers drawn as well, the total would be higher.
    sky::wingQuills(w, -1, 12);
    EXPECT_EQ(draws(), 11 + 2 * 15);
}

// ---- bolts ------------------------------------------------------------------------------

TEST(SkyBolt, EndsExactlyAtItsEnds) {
    for (std::uint32_t seed : {0u, 1u, 5u, 91u, 0xFFFFFFFFu}) {
        const std::vector<sky::BoltLine> b = sky::boltLines(-64, 20, -24, 56, 1.4, seed, false);
        ASSERT_EQ(b.size(), 1u) << seed;
        // A bolt has seven points, 0 to 6. Its two ends are compared without a tolerance because
        // no seed, not even 0 or the largest one, may shift them; jitter belongs to the points in
        // between.
        EXPECT_EQ(b[0].points[0].x, -64);
        EXPECT_EQ(b[0].points[0].y, 20);
        EXPECT_EQ(b[0].points[6].x, -24) << seed;
        EXPECT_EQ(b[0].points[6].y, 56) << seed;
        EXPECT_EQ(b[0].width, 1.4);
    }
}

TEST(SkyBolt, SeedZeroJittersAsNineButBranchesWithSeven) {
    const std::vector<sky::BoltLine> zero = sky::boltLines(0, 0, 30, 40, 2, 0, true);
    const std::vector<sky::BoltLine> nine = sky::boltLines(0, 0, 30, 40, 2, 9, true);
    ASSERT_EQ(zero.size(), 2u);
    ASSERT_EQ(nine.size(), 2u);
    // The main lines agree because seed 0 jitters as 9 does. The branch seed comes from the seed
    // as it was passed in, times 31 plus 7, which gives 7 for zero and 286 for nine, so the two
    // branches are checked separately below.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(zero[0].points[i].x, nine[0].points[i].x) << i;
        EXPECT_EQ(zero[0].points[i].y, nine[0].points[i].y) << i;
    }
    // The branch of seed 0 is a plain bolt of seed 7 between its own ends;
    // nine's is one of seed 9 x 31 + 7.
    auto twigOf = [](const sky::BoltLine& b, std::uint32_t seed) {
        // Rebuilds a branch as a bolt of its own from the branch's end points and width. The false
        // keeps it from branching again, so the result holds one line and [0] is that line.
        return sky::boltLines(b.points[0].x, b.points[0].y, b.points[6].x, b.points[6].y, b.width, seed, false)[0];
    };
    const sky::BoltLine z = twigOf(zero[1], 7), n = twigOf(nine[1], 9 * 31 + 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(zero[1].points[i].x, z.points[i].x) << i;
        EXPECT_EQ(nine[1].points[i].y, n.points[i].y) << i;
    }
}

TEST(SkyBolt, TheBranchLeavesP2OrP3NarrowerAndNeverBranches) {
    int fromTwo = 0, fromThree = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const std::vector<sky::BoltLine> b = sky::boltLines(10, -5, 70, 40, 1.5, seed, true);
        ASSERT_EQ(b.size(), 2u) << seed;
        const sky::P start = b[1].points[0];
        // The branch starts on a point of the main line itself, so exact comparison is right, and
        // a start merely close to point 2 or 3 fails.
        const bool two = start.x == b[0].points[2].x && start.y == b[0].points[2].y;
        const bool three = start.x == b[0].points[3].x && start.y == b[0].points[3].y;
        EXPECT_TRUE(two || three) << seed;
        fromTwo += two;
        fromThree += three;
        EXPECT_DOUBLE_EQ(b[1].width, 0.6 * 1.5);
        // .35 of the run along it and a quarter of its length aside.
        const sky::P run = b[1].points[6] - start;
        // The run from (10, -5) to (70, 40) is (60, 45), 75 long. With 0.35 of it along and 0.25
        // aside the branch spans about 0.43 * 75 = 32.26, whichever side it leaves on.
        EXPECT_NEAR(std::hypot(run.x, run.y), std::hypot(0.35, 0.25) * 75, 1e-9) << seed;
    }
    // Over 200 seeds both starting points must turn up more than 50 times, so a branch that
    // always, or nearly always, left from one of them would fail.
    EXPECT_GT(fromTwo, 50);
    EXPECT_GT(fromThree, 50);
    // Three passes for the bolt, three for its one branch.
    EXPECT_EQ(artbench::countOps([](cairo_t* cr) { sky::bolt(cr, 0, 0, 30, 0, 0x8FF0FF, 1, 4, true); }).strokes, 6);
    EXPECT_EQ(artbench::countOps([](cairo_t* cr) { sky::bolt(cr, 0, 0, 30, 0, 0x8FF0FF, 1, 4, false); }).strokes, 3);
}

TEST(SkyBolt, EqualEndsDrawNothingAndLeaveCairoHealthy) {
    // A bolt of no length has no direction to jitter across, so the list comes back empty even
    // though a branch was asked for, and drawing the same bolt has to leave the picture blank.
    EXPECT_TRUE(sky::boltLines(3, 4, 3, 4, 1, 5, true).empty());
    const Picture p = paintTen([](cairo_t* cr) { sky::bolt(cr, 3, 4, 3, 4, 0x8FF0FF, 2, 0, true); });
    EXPECT_TRUE(p.blank());
}

// ---- the dusk frame -------------------------------------------------------------------------

TEST(SkyFrame, WashesTheCornersAndLeavesTheBandAndHoles) {
    constexpr double E = 20;
    constexpr unsigned kGrey = 0x808080;
    // An opaque grey square over nearly the whole frame with a hole in the
    // lower right corner region.
    auto creature = [](cairo_t* cr, bool lit) {
        auto draw = [cr] {
            // The even-odd rule is what turns the circle into a hole in the square. After the
            // rectangle the current point is its corner (-19, -19), so the arc adds a line from
            // there to (15, 12), and the fill closes back along the same line, enclosing nothing
            // extra.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(cr, -19, -19, 38, 38);
            cairo_arc(cr, 12, 12, 3, 0, 2 * kPi);
            gfx::pk::src(cr, kGrey, 1);
            cairo_fill(cr);
        };
        if (lit)
            sky::dusk(cr, E, draw);
        else
            draw();
    };
    const Picture plain = paintTen([&](cairo_t* cr) { creature(cr, false); });
    const Picture lit = paintTen([&](cairo_t* cr) { creature(cr, true); });
    int checked = 0;
    for (int r = 0; r < lit.px; ++r)
        for (int c = 0; c < lit.px; ++c) {
            // The sum x + y measures how far a pixel lies along the diagonal from upper left to
            // lower right. With E = 20 the untouched band runs from -6.4 to 9.6, narrowed by 0.1
            // at both ends to stay off its borders, and inside it the two pictures must match
            // exactly.
            const double s = lit.ux(c) + lit.uy(r);
            if (s >= -0.32 * E + 0.1 && s <= 0.48 * E - 0.1) {
                ++checked;
                ASSERT_EQ(lit.at(c, r), plain.at(c, r)) << lit.ux(c) << ", " << lit.uy(r);
            }
        }
    // Guards against the loop passing because it compared hardly any pixels.
    EXPECT_GT(checked, 10000);
    const artbench::Colour grey = artbench::colourAt(plain, -17, -17);
    // At (-17, -17) the diagonal sum is -34, well before the band, so the grey has to turn warm:
    // redder than before and more red than blue. At (17, 17) the sum is 34, well past the band,
    // where it has to turn darker and bluer.
    const artbench::Colour warm = artbench::colourAt(lit, -17, -17);
    EXPECT_GT(warm.r, grey.r + 0.05);
    EXPECT_GT(warm.r, warm.b);
    const artbench::Colour dusk = artbench::colourAt(lit, 17, 17);
    EXPECT_LT(dusk.r + dusk.g + dusk.b, grey.r + grey.g + grey.b - 0.1);
    EXPECT_GT(dusk.b, dusk.r);
    // The hole's centre has a diagonal sum of 24, inside the washed lower right region, and 19.5
    // is beyond the square's edge at 19 but within the frame of 20. Both must stay fully
    // transparent, so the wash colours only what the creature has painted.
    EXPECT_EQ(lit.alpha(lit.col(12), lit.row(12)), 0) << "the hole stays open";
    EXPECT_EQ(lit.alpha(lit.col(19.5), lit.row(19.5)), 0) << "no wash outside the creature";
}

// ---- the painters' data ----------------------------------------------------------------------

TEST(SkyBeastData, TheSquirrelsFirstTailTuft) {
    const std::vector<sky::Tuft> t = sky::squirrelTailTufts();
    ASSERT_EQ(t.size(), 46u);
    EXPECT_NEAR(t[0].from.x, 18.64, 0.01);
    EXPECT_NEAR(t[0].from.y, 72.15, 0.01);
    EXPECT_NEAR(t[0].tip.x, 31.76, 0.01);
    EXPECT_NEAR(t[0].tip.y, 74.28, 0.01);
    double lowest = 0;
    // Cairo's y grows downward, so the largest y among the tips and both base points of a tuft is
    // the lowest place the tail reaches.
    for (const sky::Tuft& f : t) lowest = std::max({lowest, f.tip.y, f.from.y, f.to.y});
    EXPECT_NEAR(lowest, 135.85, 0.05) << "cut by the texture, as painted";
}

TEST(SkyBeastData, TheSheepsFleece) {
    sky::Rng rng(77);
    artbench::DrawCount draws;
    const std::vector<sky::Pf> puffs = sky::fleecePuffs(rng);
    // The terms add up to 96 + 51 + 30 = 177 numbers for 24 + 17 + 10 = 51 puffs. The list holds
    // 52, so one puff takes nothing from the stream.
    EXPECT_EQ(draws(), 24 * 4 + 17 * 3 + 10 * 3);
    ASSERT_EQ(puffs.size(), 52u);
    const std::vector<sky::Pf> order = sky::fleeceOrder(puffs);
    ASSERT_EQ(order.size(), 52u);
    EXPECT_EQ(order.back().x, 0);
    EXPECT_EQ(order.back().y, 16);
    EXPECT_EQ(order.back().r, 20);
    // The sorting key is the distance from (0, 16) with the vertical part stretched by 1.1. Puffs
    // come in falling order of it, so the one at (0, 16) itself, with key 0, ends the list.
    auto key = [](const sky::Pf& p) { return std::hypot(p.x, 1.1 * (p.y - 16)); };
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_GE(key(order[i - 1]), key(order[i])) << i;
    // A permutation of the puffs.
    for (const sky::Pf& p : puffs)
        EXPECT_EQ(std::count_if(order.begin(), order.end(), [&](const sky::Pf& q) { return q.x == p.x && q.y == p.y; }),
                  1);
    // Equal keys keep their creation order; the far one goes first.
    const std::vector<sky::Pf> ties = {{5, 20, 1}, {-5, 20, 2}, {30, 16, 3}, {5, 12, 4}, {-5, 12, 5}};
    // The radii serve only as labels. Labels 1, 2, 4 and 5 all have the key hypot(5, 4.4), about
    // 6.66, and label 3 has 30, so 3 moves to the front and the rest must keep their order, which
    // an unstable sort would not promise.
    const std::vector<sky::Pf> sorted = sky::fleeceOrder(ties);
    const double want[] = {3, 1, 2, 4, 5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sorted[i].r, want[i]) << i;
}

TEST(SkyBeastData, TheSheepDrawsEveryShadowBeforeItsFleece) {
    // Shadow puffs shade toward 0x4E4084, fleece puffs toward 0xC4AEE0:
    // the last shadow stop comes before the first fleece stop in the script.
    const std::string script =
        artbench::scriptOf([](cairo_t* cr) { gfx::beastPainterW8(5)(cr, 0, 85); });
    // Collects the offset of each place where the colour text occurs, in rising order. The script
    // lists operations as they are drawn, so a smaller offset means drawn earlier.
    auto stopsOf = [&](const char* rgb) {
        std::vector<std::size_t> at;
        for (std::size_t p = script.find(rgb); p != std::string::npos; p = script.find(rgb, p + 1)) at.push_back(p);
        return at;
    };
    // 0x4E4084 and 0xC4AEE0 as cairo writes the stop colours.
    const std::vector<std::size_t> shadow = stopsOf("0.305882 0.25098 0.517647");
    // Each colour byte is divided by 255 and written with six significant digits: 0xC4 is 196, and
    // 196 / 255 = 0.768627. If a painter's shade changes, these texts must change with it or
    // nothing is found.
    const std::vector<std::size_t> fleece = stopsOf("0.768627 0.682353 0.878431");
    ASSERT_EQ(shadow.size(), 52u);
    // The tail and the three forelock puffs share the fleece's shade.
    ASSERT_EQ(fleece.size(), 52u + 4);
    // Offsets rise, so the last shadow lying before the second fleece stop puts all 52 shadows
    // before everything from that stop on. The count checks above must come first, as they make
    // these indices valid.
    EXPECT_LT(shadow.back(), fleece[1]) << "the tail puff comes first, then all shadows, then the fleece";
    EXPECT_LT(fleece[0], shadow.front());
}

TEST(SkyBeastData, TheSkyFishsScalesAndFinRays) {
    const std::vector<sky::P> scales = sky::fishScaleCentres();
    EXPECT_EQ(scales.size(), 349u);
    EXPECT_EQ(scales.front().x, -28);
    EXPECT_EQ(scales.front().y, -92);
    // The last scale sits 40 row steps of 3.85 below the first, at y = -92 + 154 = 62.
    EXPECT_NEAR(scales.back().y, -92 + 40 * 3.85, 1e-9);
    struct Case {
        const char* what;
        std::vector<sky::P> tips;
        std::size_t count;
        sky::P first;
    };
    // The left fins use the right fins' numbers with x negated and y unchanged. The expected
    // points are given to two decimals, hence the tolerance of 0.005.
    const Case cases[] = {
        {"small fin", sky::smallFinTips(1), 6, {59.76, 23.21}},
        {"large fin", sky::largeFinTips(1), 11, {97.95, -116.34}},
        {"small fin, left", sky::smallFinTips(-1), 6, {-59.76, 23.21}},
        {"large fin, left", sky::largeFinTips(-1), 11, {-97.95, -116.34}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.tips.size(), c.count) << c.what;
        EXPECT_NEAR(c.tips[0].x, c.first.x, 0.005) << c.what;
        EXPECT_NEAR(c.tips[0].y, c.first.y, 0.005) << c.what;
    }
}

// ---- the ten beasts ------------------------------------------------------------------------------

constexpr int kWorld = 80;

struct Beast {
    int slot;
    const char* name;
    std::uint64_t hash;  // the picture at 256 px, device scale 1
    double overDown;     // how far past size/2 its ink may reach at the bottom
};
// Only the flying squirrel may pass the bottom edge, by at most one unit; its tail tufts are the
// ones measured down to 135.85 above. A deliberate change to a painter's picture needs a new hash
// in its row.
const Beast kBeasts[] = {
    {.slot = 0, .name = "albatross", .hash = 0x8200b597a160322bull, .overDown = 0},
    {.slot = 1, .name = "flyingsquirrel", .hash = 0xaca8514a3629f8adull, .overDown = 1},
    {.slot = 2, .name = "hummingbird", .hash = 0x6ed132d1351d8295ull, .overDown = 0},
    {.slot = 3, .name = "eagle", .hash = 0x5090128729a08badull, .overDown = 0},
    {.slot = 4, .name = "skyfish", .hash = 0x1255fd25b62bd393ull, .overDown = 0},
    {.slot = 5, .name = "cloudsheep", .hash = 0xfbac36fca73c4efaull, .overDown = 0},
    {.slot = 6, .name = "pegasus", .hash = 0xcfabc624c8608137ull, .overDown = 0},
    {.slot = 7, .name = "griffin", .hash = 0x4d47893753d9af4full, .overDown = 0},
    {.slot = 8, .name = "thunderbird", .hash = 0xa358fdfd6b22a12cull, .overDown = 0},
    {.slot = 9, .name = "stormray", .hash = 0xb042cec6f8ee4c19ull, .overDown = 0},
};

const worldrows::World kSky{.name = "cloud sea", .first = kWorld, .select = gfx::beastPainterW8};

TEST(CloudSeaBeasts, TheSelectorClampsAndTheDispatchReachesIt) {
    // The two ends clamp differently: -1 goes to slot 0 and 12 to slot 9. The direct comparison
    // with the albatross checks the function that comes back, not merely a picture that looks the
    // same.
    worldrows::expectFallTo(kSky, {-1}, 0);
    worldrows::expectFallTo(kSky, {12}, 9);
    EXPECT_EQ(gfx::beastPainterW8(-1), &sky::albatross);
    worldrows::expectSelector(kSky, kBeasts);
}

TEST(CloudSeaBeasts, Pinned) {
    for (const Beast& b : kBeasts) worldrows::expectPinned(kSky, b.slot, 0, b.hash, b.name);
}

TEST(CloudSeaBeasts, InkStaysWithinHalfTheirSize) {
    for (const Beast& b : kBeasts) worldrows::expectInkWithinHalf(kSky, b.slot, 0, b.name, {.down = b.overDown});
}

// One reaches past its sprite's edge, which cuts it as in play.
TEST(CloudSeaBeasts, ContactSheets) {
    worldrows::writeSheets(kSky, {.world = "cloud-sea", .overrun = {"flyingsquirrel"}});
}

}  // namespace
