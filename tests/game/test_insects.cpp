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
        {EnemyType::Insect, 0, 5, 0, 0, Difficulty::Normal, 1.82, 240 * 1.2 * 0.82, 12, 195,
         Pattern::Spray, 3, 2.4, false, "role 0, tier 1"},
        {EnemyType::Insect, 2, 12, 0, 0, Difficulty::Normal, 47.6 * 0.7, 90 * 0.82, 26, 3200,
         Pattern::CurveRing, 3, 0.45, false, "role 2, tier 2"},
        {EnemyType::Insect, 3, 3, 25, 0, Difficulty::Normal, 1.45 * 3 * 0.7, 213.2, 17, 600,
         Pattern::None, 1, 2.4, false, "role 3 of world 2, tier 0"},
        {EnemyType::Insect, 3, 13, 25, 0, Difficulty::Normal, 1.45 * 5.1 * 0.7, 213.2, 17, 960,
         Pattern::CurveRing, 2, 0.6, false, "role 3 of world 2 keeps its speed in tier 2"},
        {EnemyType::Insect, 3, 3, 15, 0, Difficulty::Normal, 1.27 * 7 * 0.7, 150 * 0.82, 17, 600,
         Pattern::Spray, 5, 2.4, true, "role 3 of world 1 walks on the ground"},
        {EnemyType::Insect, 3, 8, 15, 0, Difficulty::Normal, 1.27 * 9.1 * 0.7, 150 * 0.82, 17, 780,
         Pattern::Rain, 4, 2.0, false, "... but not in tier 1"},
        {EnemyType::Insect, 7, 0, 0, 0, Difficulty::Normal, 12 * 0.7, 34 * 0.82, 20, 900,
         Pattern::Spray, 3, 2.2, true, "a role outside 0..3 is a crawler"},
        {EnemyType::Statue, 0, 0, 60, 0, Difficulty::Normal, 2.08 * 26 * 0.7, 0, 26, 2500,
         Pattern::Gas, 1, 4.2, true, "statue of world 6: one gas cloud"},
        {EnemyType::MidBoss, 0, 0, 0, 0, Difficulty::Normal, 357, 40, 54, 30000, Pattern::None, 1,
         2, false, "mid-boss"},
        {EnemyType::Boss, 0, 0, 10, 1, Difficulty::Hard, 1.78 * 1600, 100, 50, 50000,
         Pattern::None, 1, 2, false, "boss, hard, second loop"},
        {EnemyType::Minion, 0, 0, 0, 0, Difficulty::Easy, 7 * 0.7, 150, 17, 700, Pattern::Stream,
         1, 2.8, false, "minions do not slow like insects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Enemy e;
        e.type = c.type;
        game::setupEnemy(e, c.stage, c.loop, c.d);  // first as spawned
        e.kind = c.role;
        e.look = c.look;
        game::setupEnemy(e, c.stage, c.loop, c.d);
        EXPECT_NEAR(c.hp, e.hp, 1e-9);
        EXPECT_EQ(e.hp, e.maxHp);
        EXPECT_NEAR(c.speed, e.speed, 1e-9);
        EXPECT_EQ(c.radius, e.radius);
        EXPECT_EQ(c.score, e.scoreValue);
        EXPECT_EQ(c.pattern, e.pattern);
        EXPECT_EQ(c.burst, e.burst);
        EXPECT_DOUBLE_EQ(c.interval, e.fireInterval);
        EXPECT_EQ(c.ground, e.ground);
        EXPECT_DOUBLE_EQ(0.35 * c.interval + 0.6, e.fireTimer);
    }
}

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
    e.slot = 7;
    const int id = e.id;
    double diveStartAge = -1, entryDiveTimer = -1;
    while (w->time < 9) {
        w->step(0);
        const Enemy* f = w->find(id);
        ASSERT_NE(nullptr, f);
        if (f->age < 2.6) entryDiveTimer = f->diveTimer;
    }
    EXPECT_NEAR(6.9, entryDiveTimer, 1e-9);  // (1.7 x 7 mod 9) + 4
    // Column 1, row 1: Y = 162 and X = W/2 - 93 plus the sway.
    const Enemy* f = w->find(id);
    const double t = f->age;
    const double sway = -93 * 0.06 * std::sin(1.3 * t) + 36 * std::sin(0.7 * t);
    EXPECT_NEAR(162, f->pos.y, 0.01);
    EXPECT_NEAR(300 - 93 + sway, f->pos.x, 8);  // it trails a moving place
    while (w->time < 11) {
        w->step(0);
        f = w->find(id);
        if (f->diving && diveStartAge < 0) diveStartAge = f->age;
    }
    EXPECT_NEAR(2.6 + 6.9, diveStartAge, 2.0 / 120);
    EXPECT_DOUBLE_EQ(300, f->moveParam);  // where the ship was
}

TEST(InsectMoves, EscortWithoutParentSeeks) {
    auto w = quietWorld(0);
    Enemy& e = w->spawnInsect(0, {300, 300}, Move::Escort, -1);
    e.parentId = 12345;
    const int id = e.id;
    w->step(0);
    const Enemy* s = w->find(id);
    EXPECT_EQ(Move::Seek, s->move);
    EXPECT_DOUBLE_EQ(s->speed, s->vel.y);
}

TEST(InsectFire, CountdownPausesNearEdgesAndAfterTheClear) {
    auto w = quietWorld(0);
    const double rate = w->fireRateMul() * 0.7 / 120;
    struct Case {
        double y;
        bool counts;
    };
    const Case cases[] = {{300, true}, {700, false}, {5, false}};
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        Enemy& e = standingInsect(*w, 0, 0, {100.0 + 150 * i, cases[i].y});
        e.targetable = true;
        e.fireTimer = 100;
        ids[i] = e.id;
    }
    w->step(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(cases[i].counts ? 100 - rate : 100, w->find(ids[i])->fireTimer, 1e-12) << i;
    w->phase = game::Phase::Cleared;
    w->step(0);
    EXPECT_NEAR(100 - rate, w->find(ids[0])->fireTimer, 1e-12);
}

TEST(InsectSpecials, TierZeroSpecialsCallForHelp) {
    struct Case {
        int stage;
        std::size_t enemiesAfter, beamsAfter;
        double timer;
        EnemyType helper;
    };
    const Case cases[] = {
        {80, 2, 0, 1.6, EnemyType::Spore},
        {90, 2, 0, 2.8, EnemyType::Insect},
        {60, 1, 1, 4.5, EnemyType::Insect},
        {0, 1, 0, 99, EnemyType::Insect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        auto w = quietWorld(c.stage);
        Enemy& e = standingInsect(*w, 3, -1, {300, 300});
        e.targetable = true;
        const int id = e.id;
        w->step(0);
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
    ASSERT_EQ(3u, w->enemies.size());
    EXPECT_DOUBLE_EQ(288, w->enemies[1].pos.x);
    EXPECT_DOUBLE_EQ(312, w->enemies[2].pos.x);
    EXPECT_TRUE(w->enemies[2].targetable);
    EXPECT_EQ(Move::Seek, w->enemies[2].move);
}

TEST(ThrownObjects, CrowBombBouncesOrSettlesThenExplodes) {
    auto w = quietWorld(0);
    struct Case {
        double y0, vy;
        bool bounces;
    };
    const Case cases[] = {{300, 400, true}, {497, 0, false}};
    for (const Case& c : cases) {
        Enemy& b = w->spawnEnemy(EnemyType::Small, {300, c.y0});
        b.kind = 4;
        b.move = Move::Drift;
        b.vel = {10, c.vy};
        b.anchor = {300, 500};
        b.timer = 3;
        const int id = b.id;
        w->events.clear();
        bool bounced = false;
        while (const Enemy* e = w->find(id)) {
            if (e->pos.y >= 500 && e->vel.y < 0) bounced = true;
            if (e->moveParam == 1) break;
            w->step(0);
            if (w->time > 60) break;
        }
        EXPECT_EQ(c.bounces, bounced);
        if (!c.bounces) {
            const Enemy* e = w->find(id);
            ASSERT_NE(nullptr, e);
            EXPECT_EQ(Move::Bounce, e->move);
            const double y = e->pos.y;
            w->step(0);
            EXPECT_NEAR(y + w->scrollSpeed / 120, w->find(id)->pos.y, 1e-9);  // rides the ground
        }
        while (w->find(id)) w->step(0);
        EXPECT_EQ(game::EventKind::Explosion, w->events.back().kind);
        EXPECT_DOUBLE_EQ(63, w->events.back().value);
    }
}
