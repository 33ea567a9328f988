/*
 * Checks that stageScript turns a stage, a loop and a difficulty into the same timed list of
 * spawns on every call. Some tests pin chosen scripts and single entries to known numbers, so a
 * shift in the random draws is noticed. Another walks all 100 stages at three difficulties in loop
 * 0 and checks rules on timing, mid-bosses, carriers and prizes. The last steps through nextPrize
 * by itself, the cycle that the walk also expects to find in the scripts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/items.h"
#include "game/levels.h"

using game::Difficulty;
using game::EnemyType;
using game::Move;
using game::StageScript;
using game::stageScript;

namespace {

constexpr double kAny = -1e9;  // a reference field the table does not pin
// Matches the six decimals to which the reference numbers are written.
constexpr double kEps = 1e-6;

// One script's expected summary. A midBossTime of -1 is a real expected value, meaning no
// mid-boss, and is compared like any other; only kAny skips a check.
struct Reference {
    int stage, loop;
    Difficulty difficulty;
    int style;
    double scrollSpeed, midBossTime, bossTime;
    std::size_t entries, paths;
    double lastTime;
};

// Known scripts, pinned to six decimals: any change to the order of the
// draws shows up here.
const Reference kReferences[] = {
    {.stage = 0, .loop = 0, .difficulty = Difficulty::Normal, .style = 0, .scrollSpeed = 55,
     .midBossTime = -1, .bossTime = 100, .entries = 23, .paths = 16, .lastTime = 90.714934},
    {.stage = 9, .loop = 0, .difficulty = Difficulty::Easy, .style = 9, .scrollSpeed = 64.9,
     .midBossTime = -1, .bossTime = 70, .entries = 14, .paths = 10, .lastTime = kAny},
    {.stage = 38, .loop = 0, .difficulty = Difficulty::Normal, .style = 8, .scrollSpeed = kAny,
     .midBossTime = 60.225, .bossTime = 109.5, .entries = 44, .paths = 10, .lastTime = kAny},
    {.stage = 57, .loop = 1, .difficulty = Difficulty::Hard, .style = 4, .scrollSpeed = 68.4,
     .midBossTime = -1, .bossTime = 114.25, .entries = 49, .paths = 21, .lastTime = kAny},
};

// The exact comparison with kAny is sound because the table stores that very constant and nothing
// is calculated from it.
void expectPinned(double expected, double actual, const char* what) {
    if (expected != kAny) {
        EXPECT_NEAR(expected, actual, kEps) << what;
    }
}

}  // namespace

TEST(StageScript, ReferenceResults) {
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(testing::Message() << "stage " << r.stage << " loop " << r.loop);
        const StageScript s = stageScript(r.stage, r.loop, r.difficulty);
        EXPECT_EQ(r.style, s.style);
        expectPinned(r.scrollSpeed, s.scrollSpeed, "scroll speed");
        expectPinned(r.midBossTime, s.midBossTime, "mid-boss time");
        expectPinned(r.bossTime, s.bossTime, "boss time");
        EXPECT_EQ(r.entries, s.spawns.size());
        EXPECT_EQ(r.paths, s.paths.size());
        // Guards back() on the next line, which is undefined for an empty list.
        ASSERT_FALSE(s.spawns.empty());
        expectPinned(r.lastTime, s.spawns.back().time, "last entry");
    }
}

TEST(StageScript, ReferenceEntries) {
    const StageScript s0 = stageScript(0, 0, Difficulty::Normal);
    const game::Spawn& first = s0.spawns[0];
    EXPECT_DOUBLE_EQ(3, first.time);
    EXPECT_EQ(EnemyType::Insect, first.type);
    EXPECT_EQ(Move::Path, first.move);
    EXPECT_EQ(0, first.kind);
    EXPECT_EQ(4, first.count);
    EXPECT_EQ(10, first.look);
    EXPECT_EQ(0, first.altLook);
    EXPECT_DOUBLE_EQ(0.28, first.interval);
    EXPECT_TRUE(first.mirror);
    EXPECT_EQ(int(game::ItemKind::Power), first.prize);
    EXPECT_TRUE(first.hasPrize);
    EXPECT_EQ(0, first.path);

    // A carrier and the wave built with it share a time, carrier first.
    const game::Spawn& carrier = s0.spawns[2];
    const game::Spawn& withIt = s0.spawns[3];
    EXPECT_NEAR(13.091821, carrier.time, kEps);
    // Compared exactly, without a tolerance: the two entries must carry one and the same time.
    EXPECT_EQ(carrier.time, withIt.time);
    EXPECT_EQ(EnemyType::Carrier, carrier.type);
    EXPECT_NEAR(490.575733, carrier.x, kEps);
    EXPECT_EQ(int(game::ItemKind::Weapon), carrier.prize);
    // A carrier holds its item in prize while hasPrize stays false, so code looking for prizes has
    // to test the type as well, as the rules test below does.
    EXPECT_FALSE(carrier.hasPrize);
    EXPECT_EQ(1, withIt.kind);
    EXPECT_EQ(3, withIt.count);
    EXPECT_EQ(6, withIt.look);
    EXPECT_EQ(11, withIt.altLook);

    const StageScript s9 = stageScript(9, 0, Difficulty::Easy);
    const game::Spawn& f = s9.spawns[3];
    EXPECT_NEAR(13.03609, f.time, kEps);
    EXPECT_EQ(Move::Formation, f.move);
    EXPECT_EQ(11, f.count);
    EXPECT_EQ(1, f.kind);
    EXPECT_EQ(11, f.look);
    EXPECT_DOUBLE_EQ(520, f.x);
    EXPECT_TRUE(f.mirror);

    // Density 1.25 x 1.016 makes heavy(2) a wave of three; the partner
    // spacing sends the third member beyond the right edge.
    const StageScript s38 = stageScript(38, 0, Difficulty::Normal);
    const game::Spawn& h = s38.spawns[0];
    EXPECT_EQ(Move::Hover, h.move);
    EXPECT_EQ(3, h.count);
    EXPECT_NEAR(157.03412, h.x, kEps);
    EXPECT_NEAR(285.931759, h.spacing, kEps);
    EXPECT_NEAR(176.134025, h.y, kEps);
    // 157.03412 + 2 x 285.931759 = 728.897638, the x of the third member.
    EXPECT_NEAR(728.897638, h.x + 2 * h.spacing, kEps);
}

TEST(StageScript, SameArgumentsSameScriptAndClampedStages) {
    EXPECT_EQ(stageScript(17, 2, Difficulty::Hard), stageScript(17, 2, Difficulty::Hard));
    // Only the spawns are compared, so the difference between loops must lie in the waves and not
    // in some other field of the script.
    EXPECT_NE(stageScript(17, 0, Difficulty::Hard).spawns,
              stageScript(17, 1, Difficulty::Hard).spawns);
    // Stages below 0 give the script of stage 0 and those above 99 that of stage 99; the stored
    // stage is the clamped one.
    EXPECT_EQ(stageScript(0, 0, Difficulty::Normal), stageScript(-5, 0, Difficulty::Normal));
    EXPECT_EQ(stageScript(99, 0, Difficulty::Normal), stageScript(250, 0, Difficulty::Normal));
    EXPECT_EQ(99, stageScript(250, 0, Difficulty::Normal).stage);
}

// Rules every script of every level keeps, checked over the whole game.
TEST(StageScript, RulesOfEveryLevel) {
    static const int kCycle[8] = {1, 2, 1, 3, 4, 1, 5, 6};
    for (int stage = 0; stage < 100; ++stage) {
        for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << " difficulty " << int(d));
            const StageScript s = stageScript(stage, 0, d);
            // The boss time of an ordinary stage. Stage 38 gives 109.5, and 0.55 of that is its
            // mid-boss time of 60.225, as in the reference table.
            const double E = 100 + 0.25 * stage;
            // The last stage of each ten has a fixed length of 70 s; its waves end before 64, the
            // same six seconds ahead of the boss as elsewhere.
            if (stage % 10 == 9) {
                EXPECT_EQ(9, s.style);
                EXPECT_EQ(70, s.bossTime);
                EXPECT_EQ(-1, s.midBossTime);
                EXPECT_LT(s.spawns.back().time, 64);
            } else {
                EXPECT_DOUBLE_EQ(E, s.bossTime);
                EXPECT_LT(s.spawns.back().time, E - 6);
            }
            // The mid-boss comes with styles 2, 5 and 8 only (level 8 of
            // every world but world 2, whose level 8 plays style 7).
            if (s.style == 2 || s.style == 5 || s.style == 8) {
                EXPECT_DOUBLE_EQ(0.55 * E, s.midBossTime);
            } else {
                EXPECT_EQ(-1, s.midBossTime);
            }
            if (stage % 10 == 8) {
                EXPECT_EQ(stage / 10 == 2 ? 7 : 8, s.style);
            }
            EXPECT_DOUBLE_EQ(3, s.spawns.front().time);

            // The starting point depends on the stage: 13 & 7 is 5, so stage 13 begins with
            // kCycle[5], which is 1.
            int carriers = 0, prizeIndex = stage & 7;
            for (std::size_t i = 0; i < s.spawns.size(); ++i) {
                const game::Spawn& e = s.spawns[i];
                EXPECT_GE(e.count, 1);
                if (i > 0) {
                    // Entries are in time order, but equal times are allowed, since a carrier
                    // shares its time with the next wave.
                    EXPECT_LE(s.spawns[i - 1].time, e.time);
                }
                if (e.path >= 0) {
                    EXPECT_LT(std::size_t(e.path), s.paths.size());
                }
                if (e.type == EnemyType::Carrier) {
                    EXPECT_EQ(1, e.count);
                    // The third wave brings a capsule; later ones alternate.
                    if (carriers++ == 0) {
                        EXPECT_EQ(int(game::ItemKind::Weapon), e.prize);
                    }
                    // The carrier precedes the wave built with it (which
                    // Easy may have thinned out).
                    if (d != Difficulty::Easy) {
                        // Stops before the next line would read past the end if a carrier came
                        // last.
                        ASSERT_LT(i + 1, s.spawns.size());
                        EXPECT_EQ(e.time, s.spawns[i + 1].time);
                    }
                }
                // Prizes come from the cycle, starting at stage & 7.
                if (e.hasPrize || (e.type == EnemyType::Carrier && e.prize > 0)) {
                    EXPECT_EQ(kCycle[prizeIndex++ & 7], e.prize);
                }
            }
            // Without this, a script with no carriers would pass all the carrier checks
            // unexamined.
            EXPECT_GE(carriers, 1);
        }
    }
}

TEST(StageScript, PrizeCycle) {
    // Starting at 6 crosses the end of the eight entries: 5 and 6, then 1, 2, 1, 3 from the front.
    // nextPrize advances the caller's index without wrapping it, so six calls leave 12, not 4.
    int index = 6;
    const int expected[] = {5, 6, 1, 2, 1, 3};
    for (int e : expected) EXPECT_EQ(e, game::nextPrize(index));
    EXPECT_EQ(12, index);
}
