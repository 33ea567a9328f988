// The autoplayer flies the first world's ten stages on Normal, each from a
// fresh start, to the boss and through a 20 s fight with a beast that then
// falls. Prints a table of lives lost and score per stage: the yardstick
// for later changes to the bot or to the levels.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "game/bestiary.h"
#include "game/bot.h"
#include "game/world.h"

using game::Phase;
using game::World;

namespace {

// The beast is held at full health this long, then destroyed.
constexpr double kFightTime = 20;
constexpr int kLives = 3;  // a new run's lives

struct StageRun {
    int stage = 0;
    bool reachedBoss = false;
    bool cleared = false;
    bool lostTheFight = false;  // game over after the beast came
    double bossAt = -1;
    int deaths = 0;
    int bombs = 0;
    int kills = 0;
    int spawned = 0;
    int lives = 0;
    std::int64_t score = 0;
};

StageRun fly(int stage) {
    World w(stage, game::Difficulty::Normal, game::Loadout{}, kLives, 0, 0,
            World::levelSeed(stage, 0));
    game::Bot bot;
    StageRun r;
    r.stage = stage;
    // Past the boss time, the fight, and the 2.5 s before the ship leaves.
    const int limit = static_cast<int>((w.script.bossTime + 3.2 + kFightTime + 10) * 120);
    double clearedAt = -1;
    for (int s = 0; s < limit; ++s) {
        if (w.phase == Phase::Boss) {
            if (!r.reachedBoss) {
                r.reachedBoss = true;
                r.bossAt = w.time;
            }
            if (game::Enemy* b = w.find(w.bossId)) {
                if (w.phaseTime < kFightTime)
                    b->hp = b->maxHp;
                else
                    w.destroyEnemy(*b);
            }
        }
        if (w.phase == Phase::Cleared && clearedAt < 0) clearedAt = w.time;
        if (w.phase == Phase::GameOver) {
            r.lostTheFight = r.reachedBoss;
            break;
        }
        // Scored pickups fly in after the clear; stop where the ship leaves.
        if (clearedAt >= 0 && w.time >= clearedAt + 2.5) break;
        w.step(bot.step(w));
        w.events.clear();
    }
    r.cleared = clearedAt >= 0;
    r.deaths = w.deaths;
    r.bombs = w.bombsUsed;
    r.kills = w.kills;
    r.spawned = w.spawned;
    r.lives = w.lives;
    r.score = w.score;
    return r;
}

}  // namespace

TEST(BotPlay, ReachesTheBossOfEveryStageOfTheFirstWorld) {
    std::vector<StageRun> runs;
    for (int stage = 0; stage < 10; ++stage) runs.push_back(fly(stage));

    std::printf("[bot] Normal, %d lives, default loadout, beast falls after %.0f s\n", kLives,
                kFightTime);
    std::printf("[bot] stage  beast               boss at  lives lost  bombs  kills  score\n");
    int lost = 0;
    for (const StageRun& r : runs) {
        std::printf("[bot] %5d  %-18s  %7.1f  %10d  %5d  %5d  %" PRId64 "\n", r.stage,
                    game::beastFor(r.stage).key + 6, r.bossAt, r.deaths, r.bombs, r.kills,
                    r.score);
        if (r.lostTheFight) std::printf("[bot] %5d  lost its last life in the fight\n", r.stage);
        lost += r.deaths;
    }
    std::printf("[bot] lives lost in all: %d\n", lost);
    std::fflush(stdout);

    for (const StageRun& r : runs) {
        SCOPED_TRACE(r.stage);
        EXPECT_TRUE(r.reachedBoss);
        // The bot heeds no towers: with their volleys it may lose a fight,
        // but every run ends in a clear or a lost fight, never stuck.
        EXPECT_TRUE(r.cleared || r.lostTheFight);
        EXPECT_GT(r.kills, 0);
        EXPECT_GT(r.score, 0);
    }
}
