// Beast geometry: parts, teeth, tails, burrow holes, the whirl and turning.
#include <gtest/gtest.h>

#include <cmath>

#include "game/anatomy.h"
#include "game/field.h"

namespace {

using game::Vec2;

// A mirrored part takes two indices in a row, the second with x negated: the hedgehog's one fan
// answers at 0 as (46, 12) and at 1 as (-46, 12), so 2 is already past the end.
TEST(Anatomy, PartsCountMirroredCopiesTwice) {
    const game::BeastSpec& hedgehog = game::beastFor(0);
    struct Case {
        int i;
        bool found;
        double x = 0, y = 0;
    };
    const Case cases[] = {
        {.i = 0, .found = true, .x = 46, .y = 12},
        {.i = 1, .found = true, .x = -46, .y = 12},
        {.i = 2, .found = false},
        {.i = -1, .found = false},
    };
    for (const Case& c : cases) {
        // These preset values differ from the expected results, so a failed lookup that still
        // wrote to its outputs would show below.
        double x = 7, y = 7, r = 7;
        game::PartKind k = game::PartKind::Segment;
        EXPECT_EQ(c.found, game::beastPartAt(hedgehog, c.i, &x, &y, &r, &k)) << c.i;
        if (c.found) {
            EXPECT_EQ(c.x, x);
            EXPECT_EQ(c.y, y);
            EXPECT_EQ(18, r);
            EXPECT_EQ(game::PartKind::Fan, k);
        } else {
            EXPECT_EQ(7, x);  // nothing written
            EXPECT_EQ(game::PartKind::Segment, k);
        }
    }
    // Kraken: three mirrored fins and one eye make seven parts.
    double x, y, r;
    game::PartKind k;
    EXPECT_TRUE(game::beastPartAt(game::beastFor(9), 6, &x, &y, &r, &k));
    EXPECT_EQ(game::PartKind::Eye, k);
    EXPECT_FALSE(game::beastPartAt(game::beastFor(9), 7, &x, &y, &r, &k));
}

TEST(Anatomy, PaintedParts) {
    // For a fan the place decides: (46, 12) is refused and (80, 0) accepted on the same beast. The
    // horn is accepted even at the centre, the eye refused even at 200.
    EXPECT_FALSE(game::partIsPainted(game::beastFor(0), 46, 12, game::PartKind::Fan));
    EXPECT_FALSE(game::partIsPainted(game::beastFor(6), 62, 0, game::PartKind::Fan));
    EXPECT_TRUE(game::partIsPainted(game::beastFor(0), 80, 0, game::PartKind::Fan));
    EXPECT_TRUE(game::partIsPainted(game::beastFor(0), 0, 0, game::PartKind::Horn));
    EXPECT_FALSE(game::partIsPainted(game::beastFor(0), 200, 0, game::PartKind::Eye));
}

TEST(Anatomy, TeethAndTail) {
    // Indices beyond either end still give a tooth rather than fail.
    EXPECT_EQ((Vec2{6, 13}), game::profileTooth(-3));
    EXPECT_EQ((Vec2{100, 24}), game::profileTooth(40));
    // The last argument runs from 0 at the root to 1 at the tip. The tip is 150 from the root at 8
    // degrees: 72 + 150 cos 8 = 220.54 and 8 + 150 sin 8 = 28.88.
    EXPECT_EQ((Vec2{-72, 8}), game::ratTailPoint(1, 0, 1, 0, 0));
    const Vec2 end = game::ratTailPoint(1, 0, 1, 0, 1);
    EXPECT_NEAR(-220.54, end.x, 0.005);
    EXPECT_NEAR(28.88, end.y, 0.005);
    const Vec2 left = game::ratTailPoint(-1, 0, 1, 0, 1);
    EXPECT_NEAR(220.54, left.x, 0.005);  // a tail of the other facing grows toward +x
    const Vec2 half = game::ratTailPoint(1, 0, 1, 0, 0.5);
    EXPECT_NEAR(-72 - 75 * std::cos(8 * game::kRad), half.x, 1e-9);
}

TEST(Anatomy, BurrowHolesOfLevelZero) {
    Vec2 h[6];
    ASSERT_EQ(5, game::burrowHoles(0, h));
    const Vec2 expect[5] = {{120, 170}, {425, 155}, {270, 250}, {85, 325}, {455, 310}};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(expect[j], h[j]) << j;
    // Every level keeps its holes inside the field and repeats them.
    for (int stage = 0; stage < 100; ++stage) {
        // Two separate calls must agree, so the layout may depend on the level number alone.
        Vec2 a[5], b[5];
        game::burrowHoles(stage, a);
        game::burrowHoles(stage, b);
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(a[j], b[j]);
            EXPECT_GE(a[j].x, 80);
            EXPECT_LE(a[j].x, game::kBaseFieldW - 80);
        }
    }
}

TEST(Anatomy, WhirlAndTurning) {
    // The turn winds back first, then runs up to 360 just before 1.45 and drops to 0 there, which
    // is the same heading, so no jump is seen.
    EXPECT_DOUBLE_EQ(-25, game::whirlTurn(0.5));
    EXPECT_NEAR(360, game::whirlTurn(1.449), 0.01);
    EXPECT_DOUBLE_EQ(0, game::whirlTurn(1.45));
    EXPECT_DOUBLE_EQ(0, game::whirlTurn(-1));
    EXPECT_NEAR(-1.31, game::whirlTailLag(0.975), 1e-12);
    EXPECT_DOUBLE_EQ(0.4, game::whirlTailLag(1.45));
    EXPECT_DOUBLE_EQ(0, game::whirlTailLag(2));

    // The cosine of 90 degrees is not exactly zero in doubles; the tiny remainder is pinned here.
    EXPECT_NEAR(6.1e-17, game::fromAngle(90).x, 1e-18);
    EXPECT_DOUBLE_EQ(1, game::fromAngle(90).y);

    struct Turn {
        double a, g, rate, expect;
    };
    // The rate is in degrees per second and one call turns for 1/120 s, so 240 allows 2 degrees.
    // From 170 toward -170 the short way crosses 180, giving 172; a gap below the allowance, such
    // as 179.5 to -179, lands on the goal itself.
    for (const Turn t : {Turn{.a = 170, .g = -170, .rate = 240, .expect = 172},
                         Turn{.a = 0, .g = 1, .rate = 240, .expect = 1},
                         Turn{.a = 0, .g = -90, .rate = 120, .expect = -1},
                         Turn{.a = 179.5, .g = -179, .rate = 240, .expect = -179}})
        EXPECT_NEAR(t.expect, game::turnToward(t.a, t.g, t.rate), 1e-9) << t.a << " " << t.g;

    // Facing -1 takes 180 off the direction's angle: 0 becomes -180 and 90 becomes -90.
    EXPECT_DOUBLE_EQ(-180, game::otterHeading(-1, {1, 0}));
    EXPECT_DOUBLE_EQ(90, game::otterHeading(1, {0, 1}));
    EXPECT_DOUBLE_EQ(-90, game::otterHeading(-1, {0, 1}));
}

}  // namespace
