// Score: extra lives at their thresholds, the medal chain, whole-wave
// bonuses, and what a destroyed enemy pays.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "game/world.h"
#include "world_fixture.h"

using game::Enemy;
using game::EnemyType;
using game::EventKind;
using game::Item;
using game::ItemKind;
using game::Vec2;
using game::World;
using gametest::countEvents;

namespace {

// The call must name gametest, since the fixture's function shares this one's name and would
// otherwise be hidden by it.
std::unique_ptr<World> quietWorld(int lives = 3, std::int64_t score = 0) {
    return gametest::quietWorld({.lives = lives, .score = score, .parked = true});
}

// With one hit point, a single damage of 5 destroys it, and at 100 each a wave's kills add up to
// 100 times its size. wave is the index into the world's per-wave lists.
Enemy& member(World& w, int wave, Vec2 pos) {
    Enemy& e = w.spawnEnemy(EnemyType::Small, pos);
    e.hp = e.maxHp = 1;
    e.targetable = true;
    e.scoreValue = 100;
    e.wave = wave;
    return e;
}

}  // namespace

// From index 4 on, the steps are a constant 2,000,000. Index 4 is 3,500,000, so index 100 lies 96
// steps higher, at 195,500,000.
TEST(Scoring, ExtendThresholds) {
    const std::int64_t expect[] = {200000,  500000,  1000000, 2000000,
                                   3500000, 5500000, 7500000, 9500000};
    for (int n = 0; n < 8; ++n) EXPECT_EQ(expect[n], game::extendScore(n)) << n;
    EXPECT_EQ(3500000 + 96 * 2000000ll, game::extendScore(100));
}

TEST(Scoring, EveryThresholdPassedGivesALife) {
    // nextExtend is the index of the next threshold, so it also tells how many are behind. extends
    // counts events, not lives gained: in the last row 8 + 2 is held at 9, yet both events are
    // sent. From 600,000 the index begins at 2, and 6,600,000 moves it to 6 with four events.
    struct Case {
        int lives;
        std::int64_t start, add;
        int livesAfter, nextExtend, extends;
        const char* note;
    };
    const Case cases[] = {
        {.lives = 3, .start = 0, .add = 199999, .livesAfter = 3, .nextExtend = 0, .extends = 0,
         .note = "just below the first"},
        {.lives = 3, .start = 0, .add = 200000, .livesAfter = 4, .nextExtend = 1, .extends = 1,
         .note = "exactly the first"},
        {.lives = 3, .start = 0, .add = 500000, .livesAfter = 5, .nextExtend = 2, .extends = 2,
         .note = "two at once give two"},
        {.lives = 3, .start = 600000, .add = 6000000, .livesAfter = 7, .nextExtend = 6,
         .extends = 4, .note = "1M, 2M, 3.5M and 5.5M in one go"},
        {.lives = 9, .start = 0, .add = 200000, .livesAfter = 9, .nextExtend = 1, .extends = 1,
         .note = "at nine lives the threshold still advances"},
        {.lives = 8, .start = 0, .add = 500000, .livesAfter = 9, .nextExtend = 2, .extends = 2,
         .note = "the second of two is lost to the cap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld(c.lives, c.start);
        w->addScore(c.add);
        EXPECT_EQ(c.start + c.add, w->score);
        EXPECT_EQ(c.livesAfter, w->lives);
        EXPECT_EQ(c.nextExtend, w->nextExtend);
        EXPECT_EQ(c.extends, countEvents(*w, EventKind::Extend));
    }
}

// A carried score moves nextExtend past earned thresholds without paying lives, but by twenty at
// most. extendScore(24) is 43,500,000, which meets 25 thresholds, indexes 0 to 24. Twenty are
// skipped and the next addScore pays the other five, so 3 lives become 8.
TEST(Scoring, CarriedScoreSkipsAtMostTwentyThresholds) {
    auto w = quietWorld(3, 1000000);
    EXPECT_EQ(3, w->nextExtend);  // 200k, 500k and 1M were earned before
    EXPECT_EQ(3, w->lives);

    const std::int64_t huge = game::extendScore(24);
    auto v = quietWorld(3, huge);
    EXPECT_EQ(20, v->nextExtend);
    v->addScore(1);  // the five left are paid out now
    EXPECT_EQ(25, v->nextExtend);
    EXPECT_EQ(8, v->lives);
}

TEST(Scoring, ScoreHeldAtTheLimitStillPaysAFullStockOfLives) {
    // Near the limit the sum used to wrap negative, and the threshold loop
    // ran on past the int range.
    auto w = quietWorld(1, std::numeric_limits<std::int64_t>::max() - 10);
    // The sum stops at the largest 64-bit value. One life needs kMaxLives - 1 more to fill the
    // stock, yet kMaxLives events are expected: the events do not stop where the stock is full.
    w->addScore(1000);
    EXPECT_EQ(std::numeric_limits<std::int64_t>::max(), w->score);
    EXPECT_EQ(game::kMaxLives, w->lives);
    EXPECT_EQ(game::kMaxLives, countEvents(*w, EventKind::Extend));

    w->addScore(5000);  // nothing more to pass
    EXPECT_EQ(std::numeric_limits<std::int64_t>::max(), w->score);
    EXPECT_EQ(game::kMaxLives, countEvents(*w, EventKind::Extend));
}

TEST(Scoring, MedalChainFollowsTheTable) {
    auto w = quietWorld();
    // Each medal pays by the chain as it stood before the medal raised it,
    // so the first pays 100 and the top value comes with the seventh.
    const int expect[] = {100, 200, 500, 1000, 2000, 5000, 10000, 10000};
    std::int64_t score = 0;
    for (int i = 0; i < 8; ++i) {
        // With both lists emptied, the medal is items[0] and its popup events[0] on each pass;
        // leftovers would also break the count of one.
        w->items.clear();
        w->events.clear();
        Item medal;
        medal.kind = ItemKind::Medal;
        medal.pos = {100, 100};
        w->items.push_back(medal);
        w->collect(w->items[0]);
        score += expect[i];
        EXPECT_EQ(score, w->score) << i;
        ASSERT_EQ(1, countEvents(*w, EventKind::ScorePopup));
        EXPECT_EQ(expect[i], w->events[0].a) << i;
        EXPECT_EQ(std::min(i + 1, 6), w->medalChain);
    }
    EXPECT_EQ(8, w->medals);
    EXPECT_EQ(10000, game::medalValue(99));
    EXPECT_EQ(100, game::medalValue(-3));

    // Letting a medal fall past the bottom breaks the chain; a lost crystal
    // does not.
    w->playerAlive = false;
    w->items.clear();
    Item crystal;
    crystal.kind = ItemKind::Crystal;
    // Close enough to the bottom, at this speed, for a single updateItems call to take it out. The
    // dead crystal stays in the list, so its alive flag can be read.
    crystal.pos = {100, 829.5};
    crystal.vel = {0, 100};
    w->items.push_back(crystal);
    w->updateItems();
    EXPECT_FALSE(w->items[0].alive);
    EXPECT_EQ(6, w->medalChain);
    Item lost;
    lost.kind = ItemKind::Medal;
    lost.pos = {100, 829.5};
    lost.vel = {0, 90};
    w->items.push_back(lost);
    w->updateItems();
    EXPECT_EQ(0, w->medalChain);
}

TEST(Scoring, WholeWavesPayTheirBonus) {
    struct Case {
        int size;
        int prize;  // -1 none
        std::int64_t bonus;
        int itemKind;  // -1 none
        const char* note;
    };
    const Case cases[] = {
        {.size = 3, .prize = -1, .bonus = 1500, .itemKind = static_cast<int>(ItemKind::Medal),
         .note = "no prize: a medal"},
        {.size = 5, .prize = static_cast<int>(ItemKind::Bomb), .bonus = 2500,
         .itemKind = static_cast<int>(ItemKind::Bomb), .note = "its prize"},
        {.size = 2, .prize = -1, .bonus = 0, .itemKind = -1, .note = "two members give nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        // These lists run in parallel, indexed by Enemy::wave. Slot 0 is a wave of one that is
        // never hit; the members go in slot 1.
        w->waveSize = {1, c.size};
        w->waveKilled = {0, 0};
        w->wavePrize = {-1, c.prize};
        w->waveLastKill = {Vec2{}, Vec2{}};
        // Members stand 50 apart and die in index order, so five of them put the final kill at 300
        // on x.
        for (int i = 0; i < c.size; ++i) member(*w, 1, {100.0 + 50 * i, 200});
        for (int i = 0; i < c.size; ++i) {
            // Drops of earlier kills are thrown away, so after the loop only those of the last
            // kill remain, the one that completes the wave.
            w->items.clear();
            w->damageEnemy(w->enemies[static_cast<std::size_t>(i)], 5, {0, 0});
        }
        EXPECT_EQ(c.size, w->waveKilled[1]);
        EXPECT_EQ(c.size, w->kills);
        EXPECT_TRUE(Vec2(100.0 + 50 * (c.size - 1), 200) == w->waveLastKill[1]);
        // The bonus is 500 for each member: three give 300 for the kills and 1500 for the wave,
        // 1800 in all. Two members get their 200 only.
        EXPECT_EQ(100 * c.size + c.bonus, w->score);
        int prizes = 0;
        for (const Item& it : w->items) {
            if (it.kind == ItemKind::Crystal) continue;
            ++prizes;
            EXPECT_EQ(c.itemKind, static_cast<int>(it.kind));
            EXPECT_DOUBLE_EQ(100.0 + 50 * (c.size - 1), it.pos.x);
        }
        EXPECT_EQ(c.itemKind >= 0 ? 1 : 0, prizes);
    }
}

TEST(Scoring, DestructionPaysScoreExperienceAndGauge) {
    // The explosion is 1.4 times the radius, so 40 gives 56. hp is 1 in each row, so the
    // experience cannot come from the health left when the blow lands.
    struct Case {
        EnemyType type;
        double maxHp, radius;
        std::int64_t xp;
        double explosion;
        int a;
    };
    const Case cases[] = {
        {.type = EnemyType::Small, .maxHp = 10, .radius = 10, .xp = 7, .explosion = 14, .a = 0},
        {.type = EnemyType::MidBoss, .maxHp = 1000, .radius = 40, .xp = 110, .explosion = 56,
         .a = 0},
        {.type = EnemyType::Satellite, .maxHp = 100, .radius = 20, .xp = 21, .explosion = 28,
         .a = 0},
        {.type = EnemyType::Insect, .maxHp = 5000, .radius = 10, .xp = 2000, .explosion = 14,
         .a = 0},  // experience capped
    };
    for (const Case& c : cases) {
        auto w = quietWorld();
        Enemy& e = w->spawnEnemy(c.type, {300, 300});
        e.maxHp = c.maxHp;
        e.hp = 1;
        e.radius = c.radius;
        e.scoreValue = 300;
        e.targetable = true;
        e.invulnerable = false;
        w->events.clear();
        w->damageEnemy(e, 1, {0, 0});
        // damageEnemy leaves the dead enemy in the list, so index 0 is still valid for the second
        // destroyEnemy call.
        EXPECT_FALSE(w->enemies[0].alive);
        EXPECT_EQ(300, w->score);
        EXPECT_EQ(c.xp, w->xpEarned);
        EXPECT_NEAR(0.0004 * c.radius + 0.004, w->hyperMeter, 1e-12);
        // boom points into w->events, so it is read before the next call that could add events.
        const game::Event* boom = nullptr;
        for (const game::Event& ev : w->events)
            if (ev.kind == EventKind::Explosion && !boom) boom = &ev;
        ASSERT_NE(nullptr, boom);
        EXPECT_DOUBLE_EQ(c.explosion, boom->value);
        EXPECT_EQ(c.a, boom->a);
        EXPECT_EQ(static_cast<int>(c.type), boom->b);
        // Dead is dead: no second score.
        w->destroyEnemy(w->enemies[0]);
        EXPECT_EQ(300, w->score);
    }
}
