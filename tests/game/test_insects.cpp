/*
 * Checks the enemies of the game at two levels. The stats tests call setupEnemy on a bare Enemy
 * and compare the numbers it fills in for a type, role, look, stage, loop and difficulty. The
 * others place enemies in a quiet world, advance it with step(0) and look at movement, fire
 * countdowns, helpers, splitting and thrown bombs. Because a step can change the enemy list, they
 * keep the id and ask find() again instead of holding on to the reference from the spawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/insects.h"
#include "game/world.h"
#include "world_fixture.h"

using game::Difficulty;
using game::Enemy;
using game::EnemyType;
using game::Move;
using game::Pattern;
using game::World;

namespace {

std::unique_ptr<World> quietWorld(int stage) { return gametest::quietWorld({.stage = stage}); }

// A still insect inside the field, as the script spawner makes one.
Enemy& standingInsect(World& w, int role, int look, game::Vec2 pos) {
    return w.spawnInsect(role, pos, Move::Boss, look);
}

}  // namespace

// Expected values are written as products so that their factors stay visible. The leading hp
// factors 1.27, 1.45 and 2.08 for stages 15, 25 and 60 all equal 1 + 0.018 x stage. The tier
// follows from the look: 3 gives tier 0, 5 and 8 give tier 1, 12 and 13 give tier 2.
TEST(InsectStats, ByTypeRoleTierAndStage) {
    struct Case {
        EnemyType type;
        int role, look, stage, loop;
        Difficulty d;
        double hp, speed, radius;
        int score;
        Pattern pattern;
        int burst;
        double interval;
        bool ground;
        const char* note;
    };
    const Case cases[] = {
        {.type = EnemyType::Insect, .role = 0, .look = 5, .stage = 0, .loop = 0,
         .d = Difficulty::Normal, .hp = 1.82, .speed = 240 * 1.2 * 0.82, .radius = 12, .score = 195,
         .pattern = Pattern::Spray, .burst = 3, .interval = 2.4, .ground = false,
         .note = "role 0, tier 1"},
        {.type = EnemyType::Insect, .role = 2, .look = 12, .stage = 0, .loop = 0,
         .d = Difficulty::Normal, .hp = 47.6 * 0.7, .speed = 90 * 0.82, .radius = 26, .score = 3200,
         .pattern = Pattern::CurveRing, .burst = 3, .interval = 0.45, .ground = false,
         .note = "role 2, tier 2"},
        {.type = EnemyType::Insect, .role = 3, .look = 3, .stage = 25, .loop = 0,
         .d = Difficulty::Normal, .hp = 1.45 * 3 * 0.7, .speed = 213.2, .radius = 17, .score = 600,
         .pattern = Pattern::None, .burst = 1, .interval = 2.4, .ground = false,
         .note = "role 3 of world 2, tier 0"},
        {.type = EnemyType::Insect, .role = 3, .look = 13, .stage = 25, .loop = 0,
         .d = Difficulty::Normal, .hp = 1.45 * 5.1 * 0.7, .speed = 213.2, .radius = 17,
         .score = 960, .pattern = Pattern::CurveRing, .burst = 2, .interval = 0.6, .ground = false,
         .note = "role 3 of world 2 keeps its speed in tier 2"},
        {.type = EnemyType::Insect, .role = 3, .look = 3, .stage = 15, .loop = 0,
         .d = Difficulty::Normal, .hp = 1.27 * 7 * 0.7, .speed = 150 * 0.82, .radius = 17,
         .score = 600, .pattern = Pattern::Spray, .burst = 5, .interval = 2.4, .ground = true,
         .note = "role 3 of world 1 walks on the ground"},
        {.type = EnemyType::Insect, .role = 3, .look = 8, .stage = 15, .loop = 0,
         .d = Difficulty::Normal, .hp = 1.27 * 9.1 * 0.7, .speed = 150 * 0.82, .radius = 17,
         .score = 780, .pattern = Pattern::Rain, .burst = 4, .interval = 2.0, .ground = false,
         .note = "... but not in tier 1"},
        {.type = EnemyType::Insect, .role = 7, .look = 0, .stage = 0, .loop = 0,
         .d = Difficulty::Normal, .hp = 12 * 0.7, .speed = 34 * 0.82, .radius = 20, .score = 900,
         .pattern = Pattern::Spray, .burst = 3, .interval = 2.2, .ground = true,
         .note = "a role outside 0..3 is a crawler"},
        {.type = EnemyType::Statue, .role = 0, .look = 0, .stage = 60, .loop = 0,
         .d = Difficulty::Normal, .hp = 2.08 * 26 * 0.7, .speed = 0, .radius = 26, .score = 2500,
         .pattern = Pattern::Gas, .burst = 1, .interval = 4.2, .ground = true,
         .note = "statue of world 6: one gas cloud"},
        {.type = EnemyType::MidBoss, .role = 0, .look = 0, .stage = 0, .loop = 0,
         .d = Difficulty::Normal, .hp = 357, .speed = 40, .radius = 54, .score = 30000,
         .pattern = Pattern::None, .burst = 1, .interval = 2, .ground = false, .note = "mid-boss"},
        {.type = EnemyType::Boss, .role = 0, .look = 0, .stage = 10, .loop = 1,
         .d = Difficulty::Hard, .hp = 1.78 * 1600, .speed = 100, .radius = 50, .score = 50000,
         .pattern = Pattern::None, .burst = 1, .interval = 2, .ground = false,
         .note = "boss, hard, second loop"},
        {.type = EnemyType::Minion, .role = 0, .look = 0, .stage = 0, .loop = 0,
         .d = Difficulty::Easy, .hp = 7 * 0.7, .speed = 150, .radius = 17, .score = 700,
         .pattern = Pattern::Stream, .burst = 1, .interval = 2.8, .ground = false,
         .note = "minions do not slow like insects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Enemy e;
        e.type = c.type;
        // This call runs with the default role and look, so the checks below also prove that the
        // second call overwrites what the first one left behind.
        game::setupEnemy(e, c.stage, c.loop, c.d);  // first as spawned
        e.kind = c.role;
        e.look = c.look;
        game::setupEnemy(e, c.stage, c.loop, c.d);
        EXPECT_NEAR(c.hp, e.hp, 1e-9);
        // Compared exactly, as a fresh enemy must start at full health whatever factors went into
        // it.
        EXPECT_EQ(e.hp, e.maxHp);
        EXPECT_NEAR(c.speed, e.speed, 1e-9);
        EXPECT_EQ(c.radius, e.radius);
        EXPECT_EQ(c.score, e.scoreValue);
        EXPECT_EQ(c.pattern, e.pattern);
        EXPECT_EQ(c.burst, e.burst);
        EXPECT_DOUBLE_EQ(c.interval, e.fireInterval);
        EXPECT_EQ(c.ground, e.ground);
        // The first shot has its own delay: an interval of 2.4 gives 0.35 x 2.4 + 0.6 = 1.44.
        EXPECT_DOUBLE_EQ(0.35 * c.interval + 0.6, e.fireTimer);
    }
}

// Turns a ground crawler into a plain role 0 insect on the same stage. Every field checked at the
// end has to be written again by setupEnemy even when it returns to a basic value; a ground flag
// set only in the crawler case and not cleared would stay true here.
TEST(InsectStats, SecondSetupReplacesTheFirst) {
    Enemy e;
    e.kind = 4;
    e.look = 14;
    game::setupEnemy(e, 15, 0, Difficulty::Normal);
    EXPECT_TRUE(e.ground);
    e.kind = 0;
    e.look = 0;
    game::setupEnemy(e, 15, 0, Difficulty::Normal);
    EXPECT_FALSE(e.ground);
    EXPECT_EQ(12, e.radius);
    EXPECT_EQ(1, e.burst);
    EXPECT_DOUBLE_EQ(30, e.spread);
    EXPECT_EQ(Pattern::Stream, e.pattern);
}

TEST(InsectMoves, FormationHoldsItsPlaceAndDives) {
    auto w = quietWorld(0);
    Enemy& e = w->spawnInsect(1, {80, -30}, Move::Formation, 1);
    // Set before the first step, since both the place in the formation and the dive delay checked
    // below belong to slot 7.
    e.slot = 7;
    const int id = e.id;
    // -1 marks a value not seen yet.
    double diveStartAge = -1, entryDiveTimer = -1;
    // Ends at 9 because the dive is due at age 2.6 + 6.9 = 9.5, so the position is read while the
    // insect still holds its place.
    while (w->time < 9) {
        w->step(0);
        const Enemy* f = w->find(id);
        ASSERT_NE(nullptr, f);
        // The last value stored is the one just before age 2.6. It is still the full 6.9, so the
        // countdown does not run during the entry.
        if (f->age < 2.6) entryDiveTimer = f->diveTimer;
    }
    EXPECT_NEAR(6.9, entryDiveTimer, 1e-9);  // (1.7 x 7 mod 9) + 4
    // Column 1, row 1: Y = 162 and X = W/2 - 93 plus the sway.
    const Enemy* f = w->find(id);
    const double t = f->age;
    // The first term scales with the column's distance from the centre, the second moves all by
    // the same amount. At t = 9 they add up to about 4.9, giving an expected x near 211.9.
    const double sway = -93 * 0.06 * std::sin(1.3 * t) + 36 * std::sin(0.7 * t);
    EXPECT_NEAR(162, f->pos.y, 0.01);
    EXPECT_NEAR(300 - 93 + sway, f->pos.x, 8);  // it trails a moving place
    while (w->time < 11) {
        w->step(0);
        f = w->find(id);
        // Keeps only the first age at which the dive is seen; the check below allows two steps of
        // 1/120 for it.
        if (f->diving && diveStartAge < 0) diveStartAge = f->age;
    }
    EXPECT_NEAR(2.6 + 6.9, diveStartAge, 2.0 / 120);
    EXPECT_DOUBLE_EQ(300, f->moveParam);  // where the ship was
}

TEST(InsectMoves, EscortWithoutParentSeeks) {
    auto w = quietWorld(0);
    Enemy& e = w->spawnInsect(0, {300, 300}, Move::Escort, -1);
    // No enemy has this id, so the escort has to give up its parent within a single step.
    e.parentId = 12345;
    const int id = e.id;
    w->step(0);
    const Enemy* s = w->find(id);
    EXPECT_EQ(Move::Seek, s->move);
    // The whole speed goes into y, so it heads straight down from x = 300.
    EXPECT_DOUBLE_EQ(s->speed, s->vel.y);
}

TEST(InsectFire, CountdownPausesNearEdgesAndAfterTheClear) {
    auto w = quietWorld(0);
    // What one step takes off the fire timer.
    const double rate = w->fireRateMul() * 0.7 / 120;
    struct Case {
        double y;
        bool counts;
    };
    const Case cases[] = {{.y = 300, .counts = true},
{.y = 700, .counts = false},
{.y = 5, .counts = false}};
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        Enemy& e = standingInsect(*w, 0, 0, {100.0 + 150 * i, cases[i].y});
        e.targetable = true;
        // Far more than two steps can use up, so no shot resets the timer during the test.
        e.fireTimer = 100;
        ids[i] = e.id;
    }
    w->step(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(cases[i].counts ? 100 - rate : 100, w->find(ids[i])->fireTimer, 1e-12) << i;
    w->phase = game::Phase::Cleared;
    w->step(0);
    // Still one step's worth below 100, not two: the insect that did count has stopped after the
    // clear.
    EXPECT_NEAR(100 - rate, w->find(ids[0])->fireTimer, 1e-12);
}

TEST(InsectSpecials, TierZeroSpecialsCallForHelp) {
    // The helper field is only read in rows that expect two enemies; in the others its value has
    // no effect.
    struct Case {
        int stage;
        std::size_t enemiesAfter, beamsAfter;
        double timer;
        EnemyType helper;
    };
    const Case cases[] = {
        {.stage = 80, .enemiesAfter = 2, .beamsAfter = 0, .timer = 1.6, .helper = EnemyType::Spore},
        {.stage = 90, .enemiesAfter = 2, .beamsAfter = 0, .timer = 2.8, .helper = EnemyType::Insect},
        {.stage = 60, .enemiesAfter = 1, .beamsAfter = 1, .timer = 4.5, .helper = EnemyType::Insect},
        {.stage = 0, .enemiesAfter = 1, .beamsAfter = 0, .timer = 99, .helper = EnemyType::Insect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        auto w = quietWorld(c.stage);
        // Role 3 is the special of each world, and the stage alone decides what it does here.
        Enemy& e = standingInsect(*w, 3, -1, {300, 300});
        e.targetable = true;
        const int id = e.id;
        w->step(0);
        // Must hold before enemies[1] is read below; index 0 is the caller and the helper comes
        // after it.
        ASSERT_EQ(c.enemiesAfter, w->enemies.size());
        EXPECT_EQ(c.beamsAfter, w->beams.size());
        EXPECT_NEAR(c.timer, w->find(id)->timer, 1e-9);
        if (c.enemiesAfter == 2) {
            const Enemy& h = w->enemies[1];
            EXPECT_EQ(c.helper, h.type);
            EXPECT_TRUE(h.targetable);
            if (h.type == EnemyType::Insect) {
                EXPECT_EQ(Move::Seek, h.move);
                EXPECT_EQ(0, h.kind);
            }
        }
        if (c.beamsAfter) {
            EXPECT_EQ(id, w->beams[0].ownerId);
        }
    }
}

TEST(InsectSpecials, WorldNineSpecialSplitsWhenDestroyed) {
    auto w = quietWorld(90);
    Enemy& e = standingInsect(*w, 3, -1, {300, 300});
    e.targetable = true;
    w->destroyEnemy(e);
    // Read straight after destroyEnemy with no step between. The two new insects sit at indices 1
    // and 2, 12 to either side of x = 300.
    ASSERT_EQ(3u, w->enemies.size());
    EXPECT_DOUBLE_EQ(288, w->enemies[1].pos.x);
    EXPECT_DOUBLE_EQ(312, w->enemies[2].pos.x);
    EXPECT_TRUE(w->enemies[2].targetable);
    EXPECT_EQ(Move::Seek, w->enemies[2].move);
}

// Both bombs use the same world one after the other. The first reaches the landing height of 500
// fast and must bounce; the second starts 3 above it with no speed and must settle.
TEST(ThrownObjects, CrowBombBouncesOrSettlesThenExplodes) {
    auto w = quietWorld(0);
    struct Case {
        double y0, vy;
        bool bounces;
    };
    const Case cases[] = {{.y0 = 300, .vy = 400, .bounces = true},
{.y0 = 497, .vy = 0, .bounces = false}};
    for (const Case& c : cases) {
        Enemy& b = w->spawnEnemy(EnemyType::Small, {300, c.y0});
        b.kind = 4;
        b.move = Move::Drift;
        b.vel = {10, c.vy};
        b.anchor = {300, 500};
        b.timer = 3;
        const int id = b.id;
        // Drops the events of the previous bomb, so that the last event checked at the end comes
        // from this one.
        w->events.clear();
        bool bounced = false;
        while (const Enemy* e = w->find(id)) {
            // Tested before the break below, so a bounce visible in the same step as the settled
            // state still counts. Moving up at or below the landing height is taken as the bounce.
            if (e->pos.y >= 500 && e->vel.y < 0) bounced = true;
            if (e->moveParam == 1) break;
            w->step(0);
            // Keeps the loop from running forever if the bomb neither settles nor disappears.
            if (w->time > 60) break;
        }
        EXPECT_EQ(c.bounces, bounced);
        if (!c.bounces) {
            const Enemy* e = w->find(id);
            ASSERT_NE(nullptr, e);
            EXPECT_EQ(Move::Bounce, e->move);
            const double y = e->pos.y;
            // One more step must move the settled bomb by exactly the scroll of 1/120 second.
            w->step(0);
            EXPECT_NEAR(y + w->scrollSpeed / 120, w->find(id)->pos.y, 1e-9);  // rides the ground
        }
        while (w->find(id)) w->step(0);
        EXPECT_EQ(game::EventKind::Explosion, w->events.back().kind);
        EXPECT_DOUBLE_EQ(63, w->events.back().value);
    }
}
