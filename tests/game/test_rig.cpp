// The fennec's bone rig and its solver.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/bestiary.h"
#include "game/rig.h"

namespace {

TEST(Rig, OnlyTheFennecHasOne) {
    for (int i = 0; i < game::beastCount(); ++i)
        EXPECT_EQ(i == 10, game::rigFor(i) != nullptr) << game::beastFor(i).key;
    EXPECT_EQ(game::rigFor(10), game::rigFor(10));
    EXPECT_EQ(12u, game::rigFor(10)->bones.size());
}

TEST(Rig, RestPoseWithEveryInputZero) {
    const game::Skeleton& fox = *game::rigFor(10);
    std::vector<game::BoneXf> xf;
    game::solveRig(fox, {}, xf);
    ASSERT_EQ(fox.bones.size(), xf.size());
    // Body, legs, neck, head and the first tail segment rest; the ears
    // twitch by 3 sin(x) to their side, the tail's wave reaches segments 2-3.
    for (int i : {0, 1, 2, 3, 4, 5, 8, 9}) {
        double parent = fox.bones[i].parent >= 0 ? xf[fox.bones[i].parent].angle : 0;
        EXPECT_DOUBLE_EQ(fox.bones[i].angle, xf[i].angle - parent) << i;
    }
    EXPECT_NEAR(-148 - 3 * std::sin(-15.0), xf[10].angle - xf[9].angle, 1e-12);
    EXPECT_NEAR(148 + 3 * std::sin(15.0), xf[11].angle - xf[9].angle, 1e-12);
    for (int i : {6, 7}) EXPECT_NE(0, xf[i].angle - xf[fox.bones[i].parent].angle) << i;
    // The body's centre is the rig origin.
    const game::Vec2 c = xf[0].pos + xf[0].axis * (fox.bones[0].length / 2);
    EXPECT_NEAR(0, c.x, 1e-12);
    EXPECT_NEAR(0, c.y, 1e-12);
}

TEST(Rig, CrouchLowersTheBodyAndFoldsTheEars) {
    const game::Skeleton& fox = *game::rigFor(10);
    std::vector<game::BoneXf> rest, low;
    game::solveRig(fox, {}, rest);
    game::solveRig(fox, {.crouch = 1}, low);
    EXPECT_DOUBLE_EQ(-6, low[0].pos.y - rest[0].pos.y);
    EXPECT_DOUBLE_EQ(-6, low[8].angle - rest[8].angle);
    // The neck's turn carries to the head; the ears' own change is +-14.
    const double headTurn = low[9].angle - rest[9].angle;
    EXPECT_NEAR(14, (low[10].angle - rest[10].angle) - headTurn, 1e-12);
    EXPECT_NEAR(-14, (low[11].angle - rest[11].angle) - headTurn, 1e-12);
}

TEST(Rig, ABoneBeforeItsParentSolvesAgainstZero) {
    game::Skeleton s;
    s.bones = {{.parent = 1, .x = 3, .y = 4}, {.parent = -1, .x = 10, .y = 0, .angle = 90}};
    std::vector<game::BoneXf> xf;
    game::solveRig(s, {}, xf);
    EXPECT_EQ((game::Vec2{3, 4}), xf[0].pos);
    EXPECT_DOUBLE_EQ(0, xf[0].angle);
}

}  // namespace
