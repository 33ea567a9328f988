// The run's books: rewards, level end, continue, the lost run's score, a
// new run. Each table row is one progress record and one level's outcome.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "game/progress.h"
#include "game/run.h"
#include "game/world.h"
#include "world_fixture.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// A level's outcome as the tally sees it.
struct Outcome {
    int stage = 0;
    int credits = 0;
    bool cleared = false;
    int deaths = 0;
    int kills = 0;
    int spawned = 0;
};

// Writes the end state straight into a quiet world instead of playing the level, so each reward
// depends on the given numbers alone. A level that was not cleared ends as GameOver. The caller
// owns the world and can still set score, lives or play time before handing it on.
std::unique_ptr<game::World> finished(const Outcome& o) {
    auto w = gametest::quietWorld({.stage = o.stage});
    w->credits = o.credits;
    w->phase = o.cleared ? game::Phase::Cleared : game::Phase::GameOver;
    w->deaths = o.deaths;
    w->kills = o.kills;
    w->spawned = o.spawned;
    return w;
}

// Each hull level adds one life to the base of three, so withHull(2) gives a run that starts with
// five.
game::Progress withHull(int hull) {
    game::Progress p;
    p.upgrades[static_cast<int>(game::Upgrade::Hull)] = hull;
    return p;
}

}  // namespace

// With stage s and crystals c, any outcome pays c + s x c / 40 in whole numbers. A clear adds 14 s
// + 20, a clear without a death 30 + 2 s, and a clear with at least nine in ten foes killed 25 +
// s. At stage 99 with 7 crystals: 7 + 693 / 40 = 24, then 1406, 228 and 124, together 1782.
TEST(Run, LevelRewardByOutcome) {
    struct Row {
        Outcome o;
        std::int64_t expect;
        const char* note;
    };
    const Row rows[] = {
        {{.stage = 0, .credits = 10}, 10, "lost at level 0: the crystals only"},
        {{.stage = 40, .credits = 100}, 200, "lost: the level's share s x c / 40 counts"},
        {{.stage = 3, .credits = 13}, 13, "the share truncates: 39 / 40 is 0"},
        {{.stage = 0, .cleared = true, .kills = 9, .spawned = 10}, 75, "20 clear, 30 no loss, 25 at nine in ten"},
        {{.stage = 10, .credits = 40, .cleared = true, .deaths = 1, .kills = 8, .spawned = 10}, 210,
         "a life lost and under 90 %: the clear alone, 14 s + 20"},
        {{.stage = 10, .cleared = true}, 210, "no foes spawned earn no kill bonus"},
        {{.stage = 99, .credits = 7, .cleared = true, .kills = 10, .spawned = 10}, 1782,
         "the last level: 24 + 1406 + 228 + 124"},
    };
    // The temporary world lives until the end of the full expression, so the reference stays valid
    // throughout the levelReward call.
    for (const Row& r : rows) EXPECT_EQ(game::levelReward(*finished(r.o)), r.expect) << r.note;
}

TEST(Run, EndLevelMovesTheRunOnAndSaysWhereTo) {
    struct Row {
        int stage;
        int tier;
        int cleared;  // stagesCleared before
        game::AfterLevel next;
        int expectStage;
        int expectCleared;
        int expectTiers;
    };
    // The tenth level of a world leads to WorldCleared, except stage 99, which leads to the Tunnel
    // and sends the run back to stage 0. stagesCleared is a high-water mark: clearing stage 3 with
    // 50 on record leaves 50. tiersCleared is a bit mask written when the last level falls, with
    // the tier held to 5, so tier 9 sets bit 5.
    const Row rows[] = {
        {.stage = 0, .tier = 1, .cleared = 0, .next = game::AfterLevel::Hangar, .expectStage = 1,
         .expectCleared = 1, .expectTiers = 0},
        {.stage = 8, .tier = 1, .cleared = 8, .next = game::AfterLevel::Hangar, .expectStage = 9,
         .expectCleared = 9, .expectTiers = 0},
        {.stage = 9, .tier = 1, .cleared = 9, .next = game::AfterLevel::WorldCleared, .expectStage = 10,
         .expectCleared = 10, .expectTiers = 0},
        {.stage = 3, .tier = 1, .cleared = 50, .next = game::AfterLevel::Hangar, .expectStage = 4,
         .expectCleared = 50, .expectTiers = 0},
        {.stage = 98, .tier = 2, .cleared = 98, .next = game::AfterLevel::Hangar, .expectStage = 99,
         .expectCleared = 99, .expectTiers = 0},
        {.stage = 99, .tier = 2, .cleared = 99, .next = game::AfterLevel::Tunnel, .expectStage = 0,
         .expectCleared = 100, .expectTiers = 1 << 2},
        {.stage = 99, .tier = 9, .cleared = 100, .next = game::AfterLevel::Tunnel, .expectStage = 0,
         .expectCleared = 100, .expectTiers = 1 << 5},
    };
    for (const Row& r : rows) {
        game::Progress p;
        p.runActive = true;
        p.runStage = r.stage;
        p.runDifficulty = r.tier;
        p.stagesCleared = r.cleared;
        p.credits = 100;
        p.playSeconds = 50;
        // The values set on the world below differ from what the record holds, so each check shows
        // that the result was carried over from the level.
        auto w = finished({.stage = r.stage, .credits = 8, .cleared = true});
        w->score = 4321;
        w->lives = 2;
        w->loadout.level = 5;
        w->playTime = 61.9;

        const game::LevelEnd end = game::endLevel(p, *w);
        EXPECT_EQ(end.cleared, r.stage) << r.stage;
        EXPECT_EQ(end.next, r.next) << r.stage;
        // Recomputed from the world after endLevel has run. This ties the reported reward to the
        // same formula as the reward table, so the amounts need not be repeated here.
        EXPECT_EQ(end.reward, game::levelReward(*w)) << r.stage;
        EXPECT_EQ(p.credits, 100 + end.reward) << r.stage;
        // The fraction is cut, not rounded: 61.9 seconds add 61.
        EXPECT_EQ(p.playSeconds, 50 + 61) << "whole seconds of the level";
        EXPECT_EQ(p.runStage, r.expectStage) << r.stage;
        EXPECT_EQ(p.stagesCleared, r.expectCleared) << r.stage;
        EXPECT_EQ(p.tiersCleared, r.expectTiers) << r.stage;
        EXPECT_EQ(p.runScore, 4321) << "the score goes on with the run";
        EXPECT_EQ(p.runLives, 2);
        EXPECT_EQ(p.runLoadout, w->loadout);
        // The run stays active even after the last level, since it goes on from stage 0.
        EXPECT_TRUE(p.runActive);
    }
}

// Balance, lifetime total and play time each start at or just below the limit, so an addition that
// wrapped would turn them negative.
TEST(Run, EndLevelSaturatesCreditsAndPlayTime) {
    game::Progress p;
    p.credits = kMax - 1;
    p.creditsTotal = kMax;
    p.playSeconds = kMax - 2;
    auto w = finished({.stage = 5, .credits = 30, .cleared = true});
    w->playTime = 600;
    game::endLevel(p, *w);
    EXPECT_EQ(p.credits, kMax);
    EXPECT_EQ(p.creditsTotal, kMax);
    EXPECT_EQ(p.playSeconds, kMax);
}

TEST(Run, LostLevelPaysCrystalsAndRecordsTheWorldsScore) {
    struct Row {
        std::int64_t score;
        int scoresBefore;  // entries already there, scored 1000, 900, ...
        int expectRank;
    };
    // Rank counts from 0 at the top, and -1 means not recorded. A score of 950 against 1000, 900
    // and 800 lands at 1. A full table of ten ends at 100, so 50 is refused while 2000 goes in
    // first and the list stays at ten. Zero is refused even when the table is empty.
    const Row rows[] = {
        {.score = 5000, .scoresBefore = 0, .expectRank = 0},
        {.score = 0, .scoresBefore = 0, .expectRank = -1},
        {.score = 950, .scoresBefore = 3, .expectRank = 1},
        {.score = 50, .scoresBefore = 10, .expectRank = -1},
        {.score = 2000, .scoresBefore = 10, .expectRank = 0},
    };
    for (const Row& r : rows) {
        game::Progress p;
        p.runDifficulty = 3;
        p.runScore = 7;  // the run's stored score is not what a lost level records
        p.credits = 10;
        // Pushed in descending order, as the rank checks expect: 1000 first, and 100 as the tenth.
        for (int i = 0; i < r.scoresBefore; ++i) p.scores.push_back({.score = 1000 - 100 * i});
        auto w = finished({.stage = 40, .credits = 20});
        w->score = r.score;
        w->loop = 1;

        game::payLostLevel(p, *w);
        // 20 crystals plus 40 x 20 / 40 = 20 make the 40 added to the balance.
        EXPECT_EQ(p.credits, 10 + 40) << "crystals and the level's share, no clear bonus";

        const int rank = game::recordLostScore(p, *w, 1700000000);
        EXPECT_EQ(rank, r.expectRank) << r.score;
        EXPECT_LE(p.scores.size(), 10u);
        // Without a rank there is no entry to look at, and -1 cast to size_t would index far
        // outside the list. What remains to check is that the table kept its length.
        if (rank < 0) {
            EXPECT_EQ(static_cast<int>(p.scores.size()), r.scoresBefore) << r.score;
            continue;
        }
        // Score, stage and loop come from the lost world, the difficulty from the run's record,
        // and the time from the caller.
        const game::ScoreEntry& e = p.scores[static_cast<std::size_t>(rank)];
        EXPECT_EQ(e.score, r.score);
        EXPECT_EQ(e.stage, 41) << "counted from 1";
        EXPECT_EQ(e.loop, 1);
        EXPECT_EQ(e.difficulty, 3);
        EXPECT_EQ(e.time, 1700000000);
        EXPECT_EQ(e.name, "---");
    }
}

// All three ways refill lives and gear from the upgrades and set the score to 0. They differ in
// what they keep: a new run clears loop and continues and takes the given tier, a continue stays
// on its level and counts one more continue, and a restart changes the level but keeps loop, tier
// and continues. A new run also holds the level to 0..99, so 150 becomes 99.
TEST(Run, NewContinuedAndRestartedRunsStartFresh) {
    enum class Start { New, Continue, Restart };
    struct Row {
        Start how;
        int stage;  // asked for (a continue stays on the run's level)
        int expectStage;
        int expectContinues;
        bool expectNewRun;  // loop and tier come from the new run
    };
    const Row rows[] = {
        {.how = Start::New, .stage = 42, .expectStage = 42, .expectContinues = 0, .expectNewRun = true},
        {.how = Start::New, .stage = -5, .expectStage = 0, .expectContinues = 0, .expectNewRun = true},
        {.how = Start::New, .stage = 150, .expectStage = 99, .expectContinues = 0, .expectNewRun = true},
        {.how = Start::Continue, .stage = 12, .expectStage = 12, .expectContinues = 3, .expectNewRun = false},
        {.how = Start::Restart, .stage = 77, .expectStage = 77, .expectContinues = 2, .expectNewRun = false},
    };
    for (const Row& r : rows) {
        game::Progress p = withHull(2);  // five lives
        // Inactive before a new run, so newRun has to switch it on itself.
        p.runActive = r.how != Start::New;
        p.runStage = 12;
        p.runLoop = 1;
        p.runDifficulty = 1;
        p.runScore = 999;
        p.runLives = 1;
        p.runContinues = 2;
        switch (r.how) {
            case Start::New: game::newRun(p, r.stage, 4); break;
            case Start::Continue: game::continueRun(p); break;
            case Start::Restart: game::restartAt(p, r.stage); break;
        }
        // r refers into the array, so the pointer difference is the row's index, used to name the
        // failing row.
        const int row = static_cast<int>(&r - rows);
        EXPECT_TRUE(p.runActive) << row;
        EXPECT_EQ(p.runStage, r.expectStage) << row;
        EXPECT_EQ(p.runScore, 0) << row;
        EXPECT_EQ(p.runLives, 5) << row;
        // Built from the upgrades and the new level, so nothing from the earlier loadout may
        // survive.
        EXPECT_EQ(p.runLoadout, game::startLoadout(p, r.expectStage)) << row;
        EXPECT_EQ(p.runContinues, r.expectContinues) << row;
        EXPECT_EQ(p.runLoop, r.expectNewRun ? 0 : 1) << row;
        EXPECT_EQ(p.runDifficulty, r.expectNewRun ? 4 : 1) << row;
    }
}

TEST(Run, MovingTheRunKeepsItsBooks) {
    for (const int stage : {0, 57, 99}) {
        game::Progress p = withHull(2);
        p.runActive = true;
        p.runStage = 12;
        p.runLoop = 1;
        p.runDifficulty = 3;
        p.runScore = 999;
        p.runLives = 1;
        p.runContinues = 2;
        p.runLoadout.level = 7;
        // No bombs and a raised weapon level are not what a fresh start would give, so refilling
        // the gear would show.
        p.runLoadout.bombs = 0;
        const game::Progress before = p;
        game::moveRunTo(p, stage);
        EXPECT_EQ(p.runStage, stage);
        // Putting the old level back lets one whole-record comparison prove that no other field
        // moved, including fields added to the comparison later.
        p.runStage = before.runStage;
        EXPECT_TRUE(p == before) << stage << ": only the level changes, unlike a restart";
    }
}

// Ending a run drops the active flag but leaves its stage readable. Experience is added to the
// pilot's total separately, and works here with no run active.
TEST(Run, EndRunAndExperience) {
    game::Progress p;
    p.runActive = true;
    p.runStage = 30;
    game::endRun(p);
    EXPECT_FALSE(p.runActive);
    EXPECT_EQ(p.runStage, 30) << "the record stays for the map and the scores";

    p.pilotXp = 100;
    game::earnXp(p, 25);
    EXPECT_EQ(p.pilotXp, 125);
    p.pilotXp = kMax - 3;
    game::earnXp(p, 10);
    EXPECT_EQ(p.pilotXp, kMax) << "experience saturates instead of wrapping";
}

// These points go into the run's stored score directly, without a world or a level's end. The last
// row adds 500 to a score 10 short of the limit, so the result stops at the limit.
TEST(Run, PointsWonOutsideALevelJoinTheRunsScore) {
    struct Row {
        std::int64_t before, points, expect;
        const char* note;
    };
    const Row rows[] = {
        {.before = 0, .points = 1250, .expect = 1250, .note = "a fresh run"},
        {.before = 40000, .points = 0, .expect = 40000, .note = "nothing won changes nothing"},
        {.before = kMax - 10, .points = 500, .expect = kMax, .note = "saturates instead of wrapping"},
    };
    for (const Row& r : rows) {
        game::Progress p;
        p.runScore = r.before;
        game::addRunScore(p, r.points);
        EXPECT_EQ(p.runScore, r.expect) << r.note;
    }
}
