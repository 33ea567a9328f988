// From a beast index to its painter: the world selectors with their two
// slot rules, the indices outside 0..99, and the two look switches.
#include <gtest/gtest.h>

#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/painter_bench.h"
#include "game/bestiary.h"

namespace {

using Selector = gfx::SpritePainter (*)(int);
constexpr Selector kWorld[10] = {gfx::beastPainterW0, gfx::beastPainterW1, gfx::beastPainterW2, gfx::beastPainterW3,
                                 gfx::beastPainterW4, gfx::beastPainterW5, gfx::beastPainterW6, gfx::beastPainterW7,
                                 gfx::beastPainterW8, gfx::beastPainterW9};

struct Reach {
    int beast;
    int world, slot;  // the selector and slot whose painter it must be
};

TEST(BeastDispatch, IndicesReachTheirWorldAndSlot) {
    const Reach rows[] = {
        {.beast = 7, .world = 0, .slot = 7},   {.beast = 9, .world = 0, .slot = 9},
        {.beast = -3, .world = 0, .slot = 9},  {.beast = -13, .world = 0, .slot = 9},
        {.beast = -25, .world = 0, .slot = 9}, {.beast = -10, .world = 0, .slot = 0},
        {.beast = -20, .world = 0, .slot = 0}, {.beast = 0, .world = 0, .slot = 0},
        {.beast = 15, .world = 1, .slot = 5},  {.beast = 19, .world = 1, .slot = 9},
        {.beast = 29, .world = 2, .slot = 9},  {.beast = 33, .world = 3, .slot = 3},
        {.beast = 66, .world = 6, .slot = 6},  {.beast = 99, .world = 9, .slot = 9},
        {.beast = 109, .world = 9, .slot = 9}, {.beast = 100, .world = 9, .slot = 0},
        {.beast = 115, .world = 9, .slot = 5},
    };
    for (const Reach& r : rows)
        EXPECT_EQ(gfx::beastPainter(r.beast), kWorld[r.world](r.slot)) << "beast " << r.beast;
    for (int i = -25; i <= 115; ++i) {
        ASSERT_NE(gfx::beastPainter(i), nullptr) << i;
        if (i >= 0 && i <= 99) {
            EXPECT_EQ(gfx::beastPainter(i), kWorld[i / 10](i % 10)) << i;
        }
    }
}

// Ten different painters per world, so a wrong slot shows.
TEST(BeastDispatch, EveryWorldHasTenPainters) {
    for (int w = 0; w < 10; ++w)
        for (int s = 0; s < 10; ++s)
            for (int t = s + 1; t < 10; ++t)
                EXPECT_NE(kWorld[w](s), kWorld[w](t)) << "world " << w << " slots " << s << ", " << t;
}

TEST(BeastDispatch, SelectorsFallBackOrClamp) {
    struct Rule {
        int world;
        bool fallback;  // any slot but 0..8 gives the tenth painter; else clamped
    };
    const Rule rules[] = {{0, true},  {1, false}, {2, true},  {3, false}, {4, false},
                          {5, false}, {6, true},  {7, false}, {8, false}, {9, true}};
    for (const Rule& r : rules) {
        const Selector sel = kWorld[r.world];
        for (int slot : {-1, -5, -2147483647 - 1, 12, 2147483647})
            EXPECT_EQ(sel(slot), sel(r.fallback || slot > 9 ? 9 : 0)) << "world " << r.world << " slot " << slot;
        for (int slot = 0; slot <= 9; ++slot) EXPECT_NE(sel(slot), nullptr);
    }
    EXPECT_EQ(gfx::beastPainterW1(-5), gfx::beastPainterW1(0));
    EXPECT_EQ(gfx::beastPainterW1(12), gfx::beastPainterW1(9));
    EXPECT_EQ(gfx::beastPainterW0(12), gfx::beastPainterW0(9));
}

TEST(BeastDispatch, LookSwitchesNameOneBeastEach) {
    for (int i = -5; i <= 105; ++i) {
        EXPECT_EQ(gfx::beastFightVariant(i), i == 33 ? 3 : 0) << i;
        EXPECT_EQ(gfx::beastCutsSelf(i), i == 36) << i;
    }
}

// The painters of `beasts` keep the contract: a picture, the same twice,
// the context left as found, and nothing left in the lost-part mask.
void expectContractKept(const std::vector<int>& beasts) {
    for (int i : beasts) {
        SCOPED_TRACE(game::beastFor(i).key);
        const double S = game::beastFor(i).size;
        const gfx::SpritePainter p = gfx::beastPainter(i);
        const artbench::Picture pic = artbench::paint(p, 0, i, S, 64);
        EXPECT_FALSE(pic.blank());
        EXPECT_EQ(artbench::hash(pic), artbench::hash(artbench::paint(p, 0, i, S, 64)));
        artbench::expectStateKept(p, gfx::beastFightVariant(i), i, S);
        artbench::expectStateKept(p, 1, i, S);
        EXPECT_EQ(gfx::beastLostMask, 0);
    }
}

TEST(BeastDispatch, EveryPainterKeepsTheContract) {
    std::vector<int> all;
    for (int i = 0; i < game::beastCount(); ++i) all.push_back(i);
    expectContractKept(all);
}

// Sampled: one beast of each world.
TEST(BeastDispatch, SampledPaintersKeepTheContract) { expectContractKept({0, 11, 22, 33, 44, 55, 66, 77, 88, 99}); }

}  // namespace
