/*
 * Runs the level simulation and checks how a World passes from phase to phase, sets itself up from
 * a seed and a score, scrolls its ground and answers queries. A world is built for one stage, in
 * several tests moved close to the moment of interest with skipTo, and then advanced with step(0),
 * a tick without input. The checks read the world's public state and its event list, which the
 * phase test empties itself where it wants the events of one action alone. Many expected numbers
 * belong to the chosen stage, so they change with that stage's data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/bestiary.h"
#include "game/world.h"
#include "world_fixture.h"

using game::Difficulty;
using game::Enemy;
using game::EnemyType;
using game::EventKind;
using game::kTick;
using game::Phase;
using game::World;

namespace {

// Takes the seed from levelSeed(stage, loop) and fixes the lives at 3, a number the extend test
// counts on.
std::unique_ptr<World> level(int stage, int loop = 0, Difficulty d = Difficulty::Normal,
                             std::int64_t score = 0) {
    return std::make_unique<World>(stage, d, game::Loadout{}, 3, score, loop,
                                   World::levelSeed(stage, loop));
}

// Returns the first match as a pointer into w.events, or null if there is none. The pointer must
// not be used once the list has been cleared or has grown; a caller that needs the event longer
// copies it.
const game::Event* findEvent(const World& w, EventKind k) {
    for (const game::Event& e : w.events)
        if (e.kind == k) return &e;
    return nullptr;
}

}  // namespace

// Intro, script, warning and boss on the first level, with the stub beast,
// then its defeat.
TEST(WorldPhases, FirstLevelRunsToItsBossAndClears) {
    auto w = level(0);
    w->godMode = true;  // the idle ship would be shot down long before the boss
    // -1 stands for "not reached", so a phase that never comes fails the lower bounds checked
    // after the loop.
    double scriptAt = -1, warningAt = -1, bossAt = -1;
    const game::Event* warning = nullptr;
    game::Event beastCall{};
    bool sawCall = false;
    // The limit of 120 s ends the loop if the boss never appears; the checks on bossAt and boss()
    // then fail instead of the test hanging.
    while (w->phase != Phase::Boss && w->time < 120) {
        const Phase before = w->phase;
        // Emptied before the step so that whatever is found afterwards was raised by this very
        // tick.
        w->events.clear();
        w->step(0);
        if (before == Phase::Intro && w->phase == Phase::Script) scriptAt = w->time;
        if (before == Phase::Script && w->phase == Phase::Warning) {
            warningAt = w->time;
            warning = findEvent(*w, EventKind::BossWarning);
            ASSERT_NE(nullptr, warning);
            EXPECT_DOUBLE_EQ(300, warning->pos.x);
            EXPECT_DOUBLE_EQ(400, warning->pos.y);
        }
        if (w->phase == Phase::Boss) {
            bossAt = w->time;
            if (const game::Event* c = findEvent(*w, EventKind::BeastCall)) {
                // Copied, because the event is still compared after the loop, where a pointer
                // would depend on the list staying untouched.
                beastCall = *c;
                sawCall = true;
            }
        }
    }
    // Times are read after the step, so a change due at 2.5 s shows on the first tick at or past
    // it: never early, and less than one tick late.
    EXPECT_GE(scriptAt, 2.5);
    EXPECT_LT(scriptAt, 2.5 + kTick);
    EXPECT_GE(warningAt, 100);
    EXPECT_LT(warningAt, 100 + kTick);
    // Both ends are rounded to whole ticks, hence a tolerance of one and a half ticks around the
    // 3.2 s of warning.
    EXPECT_NEAR(warningAt + 3.2, bossAt, 1.5 * kTick);
    EXPECT_EQ(23u, w->nextSpawn);  // every wave came before the warning

    const Enemy* boss = w->boss();
    ASSERT_NE(nullptr, boss);
    EXPECT_EQ(0, boss->kind);
    EXPECT_DOUBLE_EQ(900, boss->maxHp);  // hedgehog, level 0, normal
    EXPECT_TRUE(boss->invulnerable);
    // Without the call, beastCall would still hold its defaults and the next two checks would
    // compare nothing real.
    ASSERT_TRUE(sawCall);
    EXPECT_EQ(4, beastCall.a);
    EXPECT_DOUBLE_EQ(boss->radius, beastCall.value);
    EXPECT_DOUBLE_EQ(1, w->bossHealth());

    // The script's foes were sent away up and out; the beast's own parts stay.
    for (const Enemy& e : w->enemies) {
        // Bouncing foes are exempt too; whatever else is left must fly straight and hold its fire.
        if (e.id == w->bossId || e.parentId == w->bossId || e.move == game::Move::Bounce)
            continue;
        EXPECT_EQ(game::Move::Straight, e.move);
        EXPECT_EQ(game::Pattern::None, e.pattern);
    }

    // A part riding the beast dies with it.
    Enemy& part = w->spawnEnemy(EnemyType::Part, w->boss()->pos);
    part.parentId = w->bossId;
    part.move = game::Move::Attached;
    // The id is kept because the part is looked up again after the kill, when the reference can no
    // longer be relied on.
    const int partId = part.id;

    // The stub beast lands and becomes vulnerable; then it can be beaten.
    while (w->boss()->invulnerable && w->time < 130) w->step(0);
    ASSERT_FALSE(w->boss()->invulnerable);
    // Read after the landing, so that only the kill itself counts towards the difference checked
    // below.
    const std::int64_t scoreBefore = w->score;
    w->events.clear();
    Enemy* b = w->find(w->bossId);
    // One blow far above the 900 hit points. The phase, the score and the attached part are
    // checked right after it with no step between, so the clear has to happen inside this call.
    w->damageEnemy(*b, 1e9, b->pos);
    EXPECT_EQ(Phase::Cleared, w->phase);
    EXPECT_EQ(nullptr, w->boss());
    // -1 means there is no boss, as opposed to 1 for an unhurt one.
    EXPECT_EQ(-1, w->bossHealth());
    EXPECT_EQ(nullptr, w->find(partId));
    EXPECT_GE(w->invulnTimer, 10);
    EXPECT_EQ(scoreBefore + 50000 + 50000, w->score);  // beast value + clear bonus
    const game::Event* death = findEvent(*w, EventKind::BossDeath);
    const game::Event* cleared = findEvent(*w, EventKind::Cleared);
    ASSERT_NE(nullptr, death);
    ASSERT_NE(nullptr, cleared);
    // Both pointers lead into the same event list, so the lower address is the earlier event: the
    // death has to be reported before the clear.
    EXPECT_LT(death, cleared);
}

// A skip sets the clock to exactly t and moves nextSpawn past the entries that are already over.
// At 0.4 s the level is still in its intro with the ship at y 840; at 30 s it is in the script
// with the ship at 710.
TEST(WorldPhases, SkipTo) {
    struct Case {
        int stage;
        double t;
        Phase phase;
        double shipY;
        bool midBossDone;
        const char* note;
    };
    const Case cases[] = {
        {.stage = 0, .t = 0.4, .phase = Phase::Intro, .shipY = 840, .midBossDone = false,
         .note = "too early to leave the intro"},
        {.stage = 0, .t = 30, .phase = Phase::Script, .shipY = 710, .midBossDone = false,
         .note = "the script starts at once"},
        {.stage = 38, .t = 61, .phase = Phase::Script, .shipY = 710, .midBossDone = true,
         .note = "past the mid-boss time it never comes"},
        {.stage = 38, .t = 40, .phase = Phase::Script, .shipY = 710, .midBossDone = false,
         .note = "before the mid-boss time it still comes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = level(c.stage);
        w->skipTo(c.t);
        EXPECT_EQ(c.phase, w->phase);
        EXPECT_DOUBLE_EQ(c.t, w->time);
        EXPECT_DOUBLE_EQ(c.shipY, w->playerPos.y);
        EXPECT_EQ(c.midBossDone, w->midBossSpawned);
        // Counts the entries strictly earlier than t, which is also the index of the first one
        // that may still come.
        std::uint64_t before = 0;
        while (before < w->script.spawns.size() && w->script.spawns[before].time < c.t) ++before;
        EXPECT_EQ(before, w->nextSpawn);
        // Skipped waves are never spawned.
        w->step(0);
        for (const Enemy& e : w->enemies) {
            // Waves are numbered from the skip on, not from the start of the script: with before =
            // 5, wave 0 is entry 5. A negative wave has no entry to look up.
            if (e.wave >= 0) {
                EXPECT_GE(w->script.spawns[before + std::size_t(e.wave)].time, c.t);
            }
        }
    }
    // An entry exactly at the skip time still comes.
    auto w = level(0);
    w->skipTo(3);
    w->step(0);
    EXPECT_EQ(4u, w->enemies.size());
    // A skip past the mid-boss time leaves the mid-boss out for good.
    auto m = level(38);
    m->skipTo(61);
    gametest::steps(*m, 240);
    for (const Enemy& e : m->enemies) EXPECT_NE(EnemyType::MidBoss, e.type);
    auto n = level(38);
    // One second earlier than the skip above, and the mid-boss still comes. It is counted rather
    // than just found, so a second one would fail as well.
    n->skipTo(60);
    gametest::steps(*n, 240);
    int midBosses = 0;
    for (const Enemy& e : n->enemies) midBosses += e.type == EnemyType::MidBoss;
    EXPECT_EQ(1, midBosses);
}

TEST(WorldPhases, EntriesDueAtTimeZeroComeDuringTheIntro) {
    auto w = level(0);
    game::Spawn s;
    s.count = 2;
    // Put at the front because nextSpawn walks the list by index from its start. The entry keeps
    // its default time and must be due on the first step.
    w->script.spawns.insert(w->script.spawns.begin(), s);
    w->step(0);
    EXPECT_EQ(Phase::Intro, w->phase);
    EXPECT_EQ(2u, w->enemies.size());
    // One entry is one wave, however many enemies its count asks for.
    EXPECT_EQ(1, w->waveCount);
}

TEST(WorldSetup, SeedWhoseMixIsZeroStillDraws) {
    // Solve seed x K + C = 0 (mod 2^64) with K odd, through K's inverse.
    const std::uint64_t K = 0x9E3779B97F4A7C15ull, C = 0x632BE59BD9B4E019ull;
    // Newton's iteration for an inverse modulo 2^64. An odd K is its own inverse in the lowest 3
    // bits, and each round doubles the correct bits: 6, 12, 24, 48, 96. Five rounds are enough and
    // the sixth changes nothing.
    std::uint64_t inv = K;
    for (int i = 0; i < 6; ++i) inv *= 2 - K * inv;
    // Unsigned wrap-around is intended: seed x K gives -C, and adding C brings it to 0.
    const std::uint64_t seed = (0 - C) * inv;
    ASSERT_EQ(0u, seed * K + C);
    World w(0, Difficulty::Normal, game::Loadout{}, 3, 0, 0, seed);
    EXPECT_NE(0u, w.rng.state);
    // A generator stuck in one state would return the same value twice.
    EXPECT_NE(w.rng.next(), w.rng.next());
}

TEST(WorldSetup, CarriedScoreSkipsAtMostTwentyExtends) {
    const std::int64_t score = 40000000;  // above the 23rd threshold (39.5 M)
    auto w = level(0, 0, Difficulty::Normal, score);
    // Building the world moves the counter over thresholds already passed without giving lives,
    // but over twenty at the most. Three stay open, and the next addScore pays them at once: the
    // counter goes from 20 to 23 and the lives from 3 to 6.
    EXPECT_EQ(20, w->nextExtend);
    EXPECT_EQ(3, w->lives);
    w->addScore(1);
    EXPECT_EQ(23, w->nextExtend);  // the rest are awarded at the next score
    EXPECT_EQ(6, w->lives);
    EXPECT_EQ(3, gametest::countEvents(*w, EventKind::Extend));

    auto small = level(0, 0, Difficulty::Normal, 600000);
    EXPECT_EQ(2, small->nextExtend);
    EXPECT_EQ(3, small->lives);
}

TEST(WorldScroll, PlainLevelsKeepTheirSpeed) {
    auto w = level(0);
    gametest::steps(*w, 600);
    EXPECT_EQ(55, w->scrollSpeed);
    // The distance is summed over 600 steps and gathers rounding errors, so it gets a tolerance
    // while the speed is compared exactly.
    EXPECT_NEAR(55 * w->time, w->scroll, 1e-6);
}

TEST(WorldScroll, StoppingBeastHaltsTheGroundUntilTheClear) {
    const int stage = 15;  // the camel stops the scroll
    // Guards the stage number: if another beast moves to this stage, the test stops here instead
    // of failing obscurely later.
    ASSERT_TRUE(game::beastFor(stage).stopsScroll);
    auto w = level(stage);
    const double bossTime = w->script.bossTime;
    const double full = w->script.scrollSpeed;
    // Lands two seconds before the slowdown may begin, so that full speed can be checked first.
    // From four seconds before the boss on, the speed may only fall or stay.
    w->skipTo(bossTime - 6);
    while (w->time < bossTime - 4 - kTick) w->step(0);
    EXPECT_NEAR(full, w->scrollSpeed, 1e-9);
    double last = w->scrollSpeed;
    while (w->time < bossTime + 2) {
        w->step(0);
        EXPECT_LE(w->scrollSpeed, last);
        last = w->scrollSpeed;
    }
    EXPECT_LT(w->scrollSpeed, 0.03 * full);  // the easing lags a little
    while (w->time < bossTime + 12) w->step(0);
    EXPECT_LT(w->scrollSpeed, 1e-4);

    Enemy* b = w->find(w->bossId);
    ASSERT_NE(nullptr, b);
    // Opened to damage by hand, so the kill does not depend on how far the beast's entry has come.
    b->invulnerable = false;
    w->damageEnemy(*b, 1e9, b->pos);
    ASSERT_EQ(Phase::Cleared, w->phase);
    // Starting point for the closed form below. Each step leaves 1 - 0.7/120 of the gap to full
    // speed, so after 120 steps about 0.496 of it remains.
    const double stopped = w->scrollSpeed;
    gametest::steps(*w, 120);
    // Back towards the script speed at 0.7/120 per step.
    EXPECT_NEAR(full + (stopped - full) * std::pow(1 - 0.7 / 120, 120), w->scrollSpeed, 1e-9);
}

TEST(WorldScroll, LakeRestPointIsKnownAheadOfTime) {
    const int stage = 34;  // the lake beast
    ASSERT_EQ(game::BMove::Lake, game::beastFor(stage).bmove);
    auto w = level(stage);
    w->godMode = true;  // the ship outlives the fight, so the ground stays at rest
    const double bossTime = w->script.bossTime;
    w->skipTo(bossTime - 16);
    // A negative stopScroll means the rest point is not known yet. The assertion inside ends the
    // loop if it is still unknown a tick after 14 s before the boss.
    while (w->stopScroll < 0) {
        ASSERT_LT(w->time, bossTime - 14 + kTick);
        w->step(0);
    }
    EXPECT_GE(w->time, bossTime - 14);
    const double known = w->stopScroll;
    gametest::steps(*w, 4800);
    EXPECT_EQ(known, w->stopScroll);  // computed once
    EXPECT_EQ(known, w->scroll);      // and where the ground really stops
}

TEST(WorldQueries, NearestEnemy) {
    auto w = level(0);
    // With the script empty, the six spots are the only enemies, and they get the ids 1 to 6 in
    // the order they are spawned.
    w->script.spawns.clear();
    struct Spot {
        double x, y;
        bool targetable, invulnerable, ground;
    };
    const Spot spots[] = {
        {.x = 100, .y = 100, .targetable = true, .invulnerable = false, .ground = false},  // id 1
        {.x = 120, .y = 100, .targetable = true, .invulnerable = false, .ground = true},   // id 2: the ground unit
        {.x = 80, .y = 100, .targetable = true, .invulnerable = false, .ground = false},   // id 3
        {.x = 100, .y = 90, .targetable = false, .invulnerable = false, .ground = false},  // id 4: not targetable
        {.x = 100, .y = 95, .targetable = true, .invulnerable = true, .ground = false},    // id 5: invulnerable
        {.x = 5, .y = 100, .targetable = true, .invulnerable = false, .ground = false},    // id 6: outside the inner field
    };
    for (const Spot& s : spots) {
        Enemy& e = w->spawnEnemy(EnemyType::Insect, {s.x, s.y});
        e.targetable = s.targetable;
        e.invulnerable = s.invulnerable;
        e.ground = s.ground;
    }
    struct Case {
        game::Vec2 p;
        double radius;
        bool groundOnly;
        int expected;
        const char* note;
    };
    // In the first case ids 4 and 5 are only 2 and 3 away but do not count, so id 1 at 8 wins. In
    // the third, ids 1 and 2 are both 10 away. The radius itself is excluded, and -1 means nothing
    // was found.
    const Case cases[] = {
        {.p = {100, 92}, .radius = 100, .groundOnly = false, .expected = 1,
         .note = "untargetable and invulnerable ones are skipped"},
        {.p = {100, 100}, .radius = 20, .groundOnly = false, .expected = 1, .note = "on top of it"},
        {.p = {110, 100}, .radius = 100, .groundOnly = false, .expected = 1,
         .note = "a tie goes to the earlier one"},
        {.p = {100, 100}, .radius = 20, .groundOnly = true, .expected = -1,
         .note = "the ground unit lies exactly at the radius"},
        {.p = {100, 100}, .radius = 20.001, .groundOnly = true, .expected = 2,
         .note = "just inside"},
        {.p = {8, 100}, .radius = 10, .groundOnly = false, .expected = -1,
         .note = "beyond the inner field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(c.expected, w->nearestEnemy(c.p, c.radius, c.groundOnly));
    }
}

TEST(WorldQueries, DifficultyFactors) {
    struct Case {
        Difficulty d;
        int loop;
        double speed, rate;
        int extra;
    };
    // The last two rows show what loops add on hard: two of them raise the speed by 0.24, the rate
    // by 0.6 and the extra shots by 2.
    const Case cases[] = {
        {.d = Difficulty::Easy, .loop = 0, .speed = 0.72, .rate = 0.52, .extra = 0},
        {.d = Difficulty::Normal, .loop = 0, .speed = 1.0, .rate = 0.87, .extra = 0},
        {.d = Difficulty::Hard, .loop = 0, .speed = 1.18, .rate = 1.2, .extra = 1},
        {.d = Difficulty::Hard, .loop = 2, .speed = 1.42, .rate = 1.8, .extra = 3},
    };
    for (const Case& c : cases) {
        auto w = level(7, c.loop, c.d);
        EXPECT_NEAR(c.speed, w->bulletSpeedMul(), 1e-12);
        EXPECT_NEAR(c.rate, w->fireRateMul(), 1e-12);
        EXPECT_EQ(c.extra, w->extraShots());
    }
    auto w = level(7);
    // The offers on this stage run through 2 to 5 and start over at the fifth.
    const int offers[] = {2, 3, 4, 5, 2};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(offers[k], w->weaponOffer(k));
    // Angles are in degrees with y growing downwards: from straight above the ship the aim is 90,
    // from its right it is 180.
    w->playerPos = {300, 700};
    EXPECT_DOUBLE_EQ(90, w->aimAt({300, 100}));
    EXPECT_DOUBLE_EQ(180, w->aimAt({400, 700}));
}
