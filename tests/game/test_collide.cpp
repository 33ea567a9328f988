// The collision pass: shots against enemies and shootable bullets, chains
// and splits, what touches the ship, and how damage lands.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/world.h"
#include "world_fixture.h"

using game::Beam;
using game::Bullet;
using game::BulletShape;
using game::Enemy;
using game::EnemyType;
using game::EventKind;
using game::Shot;
using game::ShotKind;
using game::Vec2;
using game::World;
using gametest::countEvents;

namespace {

// A level with no script and the ship parked at the bottom, past its
// start-up invulnerability.
std::unique_ptr<World> quietWorld() {
    return gametest::quietWorld({.parked = true, .vulnerable = true});
}

// A still foe inside the field that shots can hit.
Enemy& foe(World& w, Vec2 pos, double hp = 100, EnemyType type = EnemyType::Small) {
    // Sets each field that decides whether a shot may hit, so a test can switch off just one of
    // them. The radius of 12 is the basis of the contact distances in the tests below.
    Enemy& e = w.spawnEnemy(type, pos);
    e.hp = e.maxHp = hp;
    e.radius = 12;
    e.targetable = true;
    e.invulnerable = false;
    e.vel = {0, 0};
    e.dropItem = -1;
    return e;
}

// Adds a shot straight to the list, without any weapon. It flies up the field at 900, which
// matters for the laser, whose tail lies behind its motion. With the default radius of 6 it
// reaches a foe's centre from less than 6 + 12 = 18 away.
Shot& shot(World& w, ShotKind kind, Vec2 pos, double damage = 1, double radius = 6) {
    Shot s;
    s.kind = kind;
    s.pos = pos;
    s.vel = {0, -900};
    s.damage = damage;
    s.radius = radius;
    s.life = 1;
    w.shots.push_back(s);
    return w.shots.back();
}

}  // namespace

// A piercing shot survives its hits up to a limit, then ends within the same pass, and it
// remembers whom it has struck.
TEST(ShotsHitEnemies, PiercingEndsAtTheSixthEnemy) {
    auto w = quietWorld();
    // The foes stand between x = 300 and 324, at most 14 from the shot, while the contact distance
    // is 40 + 12 = 52. All seven are in reach, so the limit alone spares the last one; enemies are
    // taken in list order.
    for (int i = 0; i < 7; ++i) foe(*w, {300.0 + 4 * i, 300});
    Shot& s = shot(*w, ShotKind::Vulcan, {310, 300}, 1, 40);
    s.pierce = true;
    w->collide();
    EXPECT_FALSE(w->shots[0].alive);
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(i < 6 ? 99 : 100, w->enemies[static_cast<std::size_t>(i)].hp) << i;

    // A piercing shot touching the same foe again does nothing more.
    auto v = quietWorld();
    foe(*v, {300, 300});
    shot(*v, ShotKind::Vulcan, {300, 300}).pierce = true;
    // Three passes with nothing moving keep the overlap in place. One hit event and one point of
    // damage show that the contact is not counted again.
    for (int i = 0; i < 3; ++i) v->collide();
    EXPECT_DOUBLE_EQ(99, v->enemies[0].hp);
    EXPECT_TRUE(v->shots[0].alive);
    EXPECT_EQ(1, countEvents(*v, EventKind::Hit));
}

TEST(ShotsHitEnemies, ContactShapesAndCandidates) {
    struct Case {
        ShotKind kind;
        Vec2 shotAt;
        double size;
        Vec2 foeAt;
        bool pierce;
        bool hit;
        const char* note;
    };
    // Vulcan compares centres with 6 + 12 = 18, and exactly 18 misses. A laser of size 4 has
    // half-width 2, plus the foe's 12 makes 14: 13.9 aside hits, 14 ahead misses, and 60.1 behind
    // is beyond 46 + 14 = 60. A wave of size 40 reaches 20 + 0.6 * 12 = 27.2 to the side and 12 +
    // 12 = 24 in depth, so the cases sit just within and just outside.
    const Case cases[] = {
        {.kind = ShotKind::Vulcan, .shotAt = {300, 300}, .size = 1, .foeAt = {300, 317.9},
         .pierce = false, .hit = true, .note = "inside radius sum"},
        {.kind = ShotKind::Vulcan, .shotAt = {300, 300}, .size = 1, .foeAt = {300, 318},
         .pierce = false, .hit = false, .note = "touching is not a hit"},
        {.kind = ShotKind::Laser, .shotAt = {300, 300}, .size = 4, .foeAt = {300, 355},
         .pierce = true, .hit = true, .note = "laser's tail reaches back 46"},
        {.kind = ShotKind::Laser, .shotAt = {300, 300}, .size = 4, .foeAt = {300, 360.1},
         .pierce = true, .hit = false, .note = "and no further"},
        {.kind = ShotKind::Laser, .shotAt = {300, 300}, .size = 4, .foeAt = {313.9, 320},
         .pierce = true, .hit = true, .note = "band half-width plus radius"},
        {.kind = ShotKind::Laser, .shotAt = {300, 300}, .size = 4, .foeAt = {300, 286},
         .pierce = true, .hit = false, .note = "nothing ahead of the head"},
        {.kind = ShotKind::Wave, .shotAt = {300, 300}, .size = 40, .foeAt = {327, 300},
         .pierce = false, .hit = true, .note = "wave half-width + 0.6 r"},
        {.kind = ShotKind::Wave, .shotAt = {300, 300}, .size = 40, .foeAt = {327.3, 300},
         .pierce = false, .hit = false, .note = "wave's side"},
        {.kind = ShotKind::Wave, .shotAt = {300, 300}, .size = 40, .foeAt = {300, 323.9},
         .pierce = false, .hit = true, .note = "wave's depth r + 12"},
        {.kind = ShotKind::Wave, .shotAt = {300, 300}, .size = 40, .foeAt = {300, 324.1},
         .pierce = false, .hit = false, .note = "wave's depth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        foe(*w, c.foeAt);
        Shot& s = shot(*w, c.kind, c.shotAt);
        // Laser and wave take their width from size, not from radius, so it is set for each case.
        s.size = c.size;
        s.pierce = c.pierce;
        w->collide();
        EXPECT_EQ(c.hit, w->enemies[0].hp < 100);
        // A hit uses up the shot unless it pierces, and a miss must leave either kind alive.
        EXPECT_EQ(c.hit && !c.pierce, !w->shots[0].alive);
    }

    // Foes that cannot be hit: waiting, hidden, invulnerable, not yet in,
    // and a shot without damage hits nothing.
    auto w = quietWorld();
    // A negative age marks an enemy that is still waiting to appear. The four foes share one spot
    // under the shots, so distance cannot be what protects them.
    foe(*w, {300, 300}).age = -0.5;
    foe(*w, {300, 300}).hidden = true;
    foe(*w, {300, 300}).invulnerable = true;
    foe(*w, {300, 300}).targetable = false;
    shot(*w, ShotKind::Vulcan, {300, 300}, 0);
    shot(*w, ShotKind::Vulcan, {300, 300});
    w->collide();
    for (const Enemy& e : w->enemies) EXPECT_DOUBLE_EQ(100, e.hp);
    EXPECT_TRUE(w->shots[0].alive);
    EXPECT_TRUE(w->shots[1].alive);
}

// The body comes first in the list and is nearer to the shot, 2 away against 3, yet the part takes
// the hit. Neither order in the list nor distance may decide between them.
TEST(ShotsHitEnemies, PartsAreHitBeforeTheBody) {
    auto w = quietWorld();
    Enemy& body = foe(*w, {300, 300}, 500, EnemyType::Boss);
    const int bodyId = body.id;
    Enemy& part = foe(*w, {305, 300}, 50, EnemyType::Part);
    part.parentId = bodyId;
    part.look = 3;
    part.slot = 7;
    // 60 damage is more than the part's 50. The 10 left over is not passed on, since the body
    // keeps all of its 500.
    shot(*w, ShotKind::Vulcan, {302, 300}, 60);
    w->collide();
    EXPECT_DOUBLE_EQ(500, w->enemies[0].hp);
    EXPECT_FALSE(w->enemies[1].alive);
    // Its beast remembers the lost part.
    EXPECT_EQ(1u << 3, w->enemies[0].lostParts);
    ASSERT_EQ(1, countEvents(*w, EventKind::PartOff));
    for (const game::Event& e : w->events) {
        if (e.kind != EventKind::PartOff) continue;
        EXPECT_EQ(7, e.a);
        EXPECT_EQ(3, e.b);
        EXPECT_DOUBLE_EQ(12, e.value);
    }
}

TEST(ShotsHitEnemies, LightningHopsToTheNearestAndForksToTheNext) {
    auto w = quietWorld();
    // The other foes stand 150, 50 and 100 away and are added in that order, so picking targets by
    // list order instead of by distance would give a different result.
    foe(*w, {300, 300});                 // E, struck
    const int far = foe(*w, {300, 450}).id;
    const int nearest = foe(*w, {300, 350}).id;
    const int second = foe(*w, {300, 200}).id;
    Shot& s = shot(*w, ShotKind::Lightning, {300, 305}, 2, 7);
    s.pierce = true;
    s.hops = 2;
    s.forks = 1;
    // Only 0.1 s of life is left at the moment of the hit. The jump sets the age back to 0.7 -
    // 0.25 = 0.45, so that the bolt has time to reach its next target.
    s.age = 0.6;
    s.life = 0.7;
    s.anchor = 0;
    w->collide();

    EXPECT_DOUBLE_EQ(98, w->enemies[0].hp);  // only the struck one is damaged
    for (std::size_t i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(100, w->enemies[i].hp);
    ASSERT_EQ(2u, w->shots.size());
    // The striking shot itself becomes the jump: it is placed on the struck enemy, loses one hop
    // and its anchor, and is given a new target. The fork is a second record at the end of the
    // list.
    const Shot& jumped = w->shots[0];
    EXPECT_TRUE(jumped.alive);
    EXPECT_EQ(nearest, jumped.targetId);
    EXPECT_EQ(1, jumped.hops);
    EXPECT_EQ(-1, jumped.anchor);
    EXPECT_TRUE(Vec2(300, 300) == jumped.pos);
    EXPECT_TRUE(Vec2(300, 300) == jumped.origin);
    EXPECT_NEAR(0.45, jumped.age, 1e-12);  // at least a quarter second left
    const Shot& fork = w->shots[1];
    EXPECT_EQ(second, fork.targetId);
    EXPECT_NE(far, fork.targetId);
    // A fork cannot fork again, which keeps one bolt from multiplying with each hop. It carries
    // the same number of hops as the bolt it left.
    EXPECT_EQ(0, fork.forks);
    EXPECT_EQ(1, fork.hops);
    EXPECT_TRUE(fork.alive);
    EXPECT_EQ(2, countEvents(*w, EventKind::Hit));  // the damage and the jump

    // Out of hops, or nobody near: the bolt ends on its enemy.
    auto v = quietWorld();
    foe(*v, {300, 300});
    foe(*v, {300, 561});  // 261 away: too far to jump to
    Shot& t = shot(*v, ShotKind::Lightning, {300, 300}, 2, 7);
    t.pierce = true;
    t.hops = 3;
    t.forks = 2;
    v->collide();
    EXPECT_FALSE(v->shots[0].alive);
    // Even with two forks to spend, none is made when no other foe is in range.
    EXPECT_EQ(1u, v->shots.size());
}

// New shots are gathered in pendingShots during the pass and merged when it ends. This keeps them
// from striking anything in the step that made them, and keeps the list steady while it is being
// walked.
TEST(ShotsHitEnemies, SplitsJoinOnlyAfterThePassAndBelowTheCap) {
    struct Case {
        ShotKind kind;
        int hops;
        std::size_t others;  // shots already in play
        std::size_t added;
        const char* note;
    };
    // The cap counts the splitting shot as well: 998 others plus one is 999, leaving room for one
    // split; 999 plus one is already 1000.
    const Case cases[] = {
        {.kind = ShotKind::Homing, .hops = 1, .others = 0, .added = 2,
         .note = "a dart splits in two"},
        {.kind = ShotKind::Homing, .hops = 0, .others = 0, .added = 0,
         .note = "a dart without hops does not"},
        {.kind = ShotKind::Prism, .hops = 2, .others = 0, .added = 2, .note = "a prism splits"},
        {.kind = ShotKind::Prism, .hops = 0, .others = 0, .added = 0,
         .note = "a prism without hops does not"},
        {.kind = ShotKind::Homing, .hops = 1, .others = 998, .added = 1,
         .note = "the merge stops at 1000"},
        {.kind = ShotKind::Homing, .hops = 1, .others = 999, .added = 0,
         .note = "with 1000 shots no split is added"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        foe(*w, {300, 300}, 100);
        // Filler shots carry no damage and lie far from the foes, so they take up places without
        // hitting anything.
        for (std::size_t i = 0; i < c.others; ++i) shot(*w, ShotKind::Vulcan, {10, 10}, 0);
        Shot& s = shot(*w, c.kind, {300, 310}, 5, 5);
        s.hops = c.hops;
        s.vel = {0, -500};
        // Foes where the splits appear: they must not be hit this step.
        const double heading = -90, turn = c.kind == ShotKind::Prism ? 38 : 60;
        // Each foe is put 18 from the shot, along the direction one split will take. The shot's
        // own contact distance is 5 + 12 = 17, so it cannot touch them itself, and damage there
        // could come only from a split that was active too soon.
        for (const double side : {-1.0, 1.0}) {
            const double a = (heading + side * turn) * std::acos(-1.0) / 180;
            foe(*w, Vec2{300 + 18 * std::cos(a), 310 + 18 * std::sin(a)}, 100);
        }
        w->collide();
        ASSERT_EQ(c.others + 1 + c.added, w->shots.size());
        EXPECT_DOUBLE_EQ(95, w->enemies[0].hp);
        EXPECT_DOUBLE_EQ(100, w->enemies[1].hp);
        EXPECT_DOUBLE_EQ(100, w->enemies[2].hp);
        // The first others + 1 records are the old shots; whatever was merged follows them.
        for (std::size_t i = c.others + 1; i < w->shots.size(); ++i) {
            const Shot& k = w->shots[i];
            EXPECT_TRUE(k.alive);
            EXPECT_DOUBLE_EQ(3, k.damage);
            EXPECT_DOUBLE_EQ(0, k.age);
            // Each generation has one hop less, so splitting comes to an end: a prism with 2
            // passes on 1, a dart with 1 passes on 0.
            EXPECT_EQ(c.kind == ShotKind::Prism ? 1 : 0, k.hops);
            EXPECT_DOUBLE_EQ(c.kind == ShotKind::Prism ? 4 : 5, k.radius);
            EXPECT_DOUBLE_EQ(c.kind == ShotKind::Prism ? 0.9 : 1.0, k.life);
            EXPECT_NEAR(500, game::length(k.vel), 1e-9);
        }
        // Holds at the cap too: splits that found no room are dropped, not kept for a later step.
        EXPECT_TRUE(w->pendingShots.empty());
    }
}

TEST(ShotsHitEnemies, BurnSplashAndShootableBullets) {
    auto w = quietWorld();
    foe(*w, {300, 300}, 100);
    // 40 from the missile, less than the splash reach of 12 + 40 = 52. The third foe is 55 away
    // and must stay whole.
    foe(*w, {300, 345}, 100);   // inside the splash (12 + 40 from the shot)
    foe(*w, {300, 360}, 100);   // outside
    Shot& m = shot(*w, ShotKind::Missile, {300, 305}, 5);
    m.burn = 2;
    w->collide();
    EXPECT_DOUBLE_EQ(95, w->enemies[0].hp);
    EXPECT_DOUBLE_EQ(98, w->enemies[1].hp);
    EXPECT_DOUBLE_EQ(100, w->enemies[2].hp);
    // Burning comes from the direct hit. The foe caught in the splash loses 2 but does not catch
    // fire.
    EXPECT_DOUBLE_EQ(1.2, w->enemies[0].burnTime);
    EXPECT_DOUBLE_EQ(3, w->enemies[0].burnRate);
    EXPECT_DOUBLE_EQ(0, w->enemies[1].burnTime);

    // Rockets, seeds and beetles can be shot down for points; others cannot.
    struct Case {
        BulletShape shape;
        std::int64_t points;
    };
    // Zero points also stands for a shape that cannot be shot down; then bullet and shot both live
    // on and pass through each other.
    const Case cases[] = {{.shape = BulletShape::Rocket, .points = 80},
{.shape = BulletShape::Seed, .points = 120},
                          {.shape = BulletShape::Beetle, .points = 100},
{.shape = BulletShape::Orb, .points = 0}};
    for (const Case& c : cases) {
        auto v = quietWorld();
        v->fireBullet({300, 300}, 90, 0, c.shape, 0, 5);
        // Shootable bullets get 6 extra on top of the two radii. At 16.9 of 17 this contact would
        // be missed if only 6 + 5 = 11 were used.
        shot(*v, ShotKind::Vulcan, {300, 316.9}, 1, 6);  // within 6 + 5 + 6
        v->collide();
        EXPECT_EQ(c.points, v->score);
        EXPECT_EQ(c.points == 0, v->bullets[0].alive);
        EXPECT_EQ(c.points == 0, v->shots[0].alive);
    }
}

TEST(ShipContacts, GrazesCountOnceAndNeverWhileInvulnerable) {
    struct Case {
        double invuln;
        int grazes;
        const char* note;
    };
    const Case cases[] = {{.invuln = 0, .grazes = 1, .note = "once per bullet"},
{.invuln = 0.5, .grazes = 0, .note = "not while invulnerable"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        w->invulnTimer = c.invuln;
        w->fireBullet({300, 740}, 0, 0, BulletShape::Dot, 0, 4);  // 20 away: graze, no hit
        // The bullet stays in grazing range for three passes, so a graze that was not remembered
        // on the bullet would show up as 3.
        for (int i = 0; i < 3; ++i) w->collide();
        EXPECT_EQ(c.grazes, w->grazes);
        EXPECT_EQ(20 * c.grazes, w->score);
        EXPECT_EQ(c.grazes, countEvents(*w, EventKind::Graze));
        // A graze is worth 20 points and 0.006 of the hyper meter. Both are multiplied by the
        // expected count, so the invulnerable case must give nothing at all.
        EXPECT_NEAR(0.006 * c.grazes, w->hyperMeter, 1e-12);
        EXPECT_TRUE(w->bullets[0].alive);
        EXPECT_EQ(3, w->lives);
    }
}

TEST(ShipContacts, WhatTouchesTheShip) {
    struct Case {
        // Chooses the scene: 0 and 1 a bullet, 1 with a life set; 2, 3 and 4 a beam that is
        // active, warning, or starting below the ship; 5 and 6 an enemy, 6 on the ground.
        int setup;
        double invuln;
        bool shieldUsed;
        bool bulletGone;
        const char* note;
    };
    // Each hit in these cases uses the ship's one shield charge.
    const Case cases[] = {
        {.setup = 0, .invuln = 0, .shieldUsed = true, .bulletGone = true,
         .note = "a bullet on the ship"},
        {.setup = 0, .invuln = 1, .shieldUsed = false, .bulletGone = true,
         .note = "a bullet on an invulnerable ship just vanishes"},
        {.setup = 1, .invuln = 0, .shieldUsed = false, .bulletGone = false,
         .note = "a bullet with a life passes through"},
        {.setup = 2, .invuln = 0, .shieldUsed = true, .bulletGone = false, .note = "an active beam"},
        {.setup = 3, .invuln = 0, .shieldUsed = false, .bulletGone = false,
         .note = "a beam still warning"},
        {.setup = 4, .invuln = 0, .shieldUsed = false, .bulletGone = false,
         .note = "the ship behind the beam's origin"},
        {.setup = 5, .invuln = 0, .shieldUsed = true, .bulletGone = false, .note = "an enemy body"},
        {.setup = 6, .invuln = 0, .shieldUsed = false, .bulletGone = false,
         .note = "a ground unit's body"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        // A spent shield shows that a hit landed while the ship stays alive, so the other checks
        // still hold after it.
        w->loadout.shields = 1;
        w->invulnTimer = c.invuln;
        if (c.setup <= 1) {
            Bullet* b = w->fireBullet({303, 762}, 0, 0, BulletShape::Dot, 0, 4);
            if (c.setup == 1) b->life = 5;
        } else if (c.setup <= 4) {
            Beam beam;
            // The beam points down the field. From y = 100 it crosses the ship; from y = 780 it
            // starts past the ship and runs away from it.
            beam.origin = c.setup == 4 ? Vec2{300, 780} : Vec2{300, 100};
            beam.angle = 90;
            beam.width = 20;
            beam.warn = 0.5;
            beam.duration = 2;
            // With warn 0.5, an age of 0.2 is still in the warning and harmless, while 1 lies
            // inside the two active seconds.
            beam.age = c.setup == 3 ? 0.2 : 1;
            w->beams.push_back(beam);
        } else {
            Enemy& e = foe(*w, {300, 770});
            e.ground = c.setup == 6;
        }
        w->collide();
        EXPECT_EQ(c.shieldUsed ? 0 : 1, w->loadout.shields);
        EXPECT_TRUE(w->playerAlive);
        // Beam and enemy scenes have no bullet, so there is nothing to look at in bulletGone.
        if (!w->bullets.empty()) {
            EXPECT_EQ(c.bulletGone, !w->bullets[0].alive);
        }
        if (c.setup >= 5) {
            // A rammed flier takes 8; the ground unit is never touched.
            EXPECT_DOUBLE_EQ(c.setup == 5 ? 92 : 100, w->enemies[0].hp);
        }
    }
}

// A hit lights up an enemy, but for a sturdy one a cooldown limits how often. One with very low
// maxHp flashes on each hit.
TEST(Damage, FlashingAndClinks) {
    auto w = quietWorld();
    Enemy& frail = foe(*w, {100, 100}, 1);
    // hp is raised without touching maxHp, so the foe survives many hits and still counts as
    // frail. What decides is maxHp, not the hp that is left.
    frail.hp = 100;  // many hits, maxHp 1
    Enemy& tough = foe(*w, {200, 100}, 100);
    for (int i = 0; i < 3; ++i) {
        // Both flashes are reset before each pair of hits, so a value of 1 afterwards must come
        // from a new flash. No time passes between rounds, so the tough foe's cooldown cannot run
        // out.
        w->enemies[0].hitFlash = 0;
        w->enemies[1].hitFlash = 0;
        w->damageEnemy(w->enemies[0], 0.5, {100, 100});
        w->damageEnemy(w->enemies[1], 0.5, {200, 100});
        EXPECT_DOUBLE_EQ(1, w->enemies[0].hitFlash) << i;
        EXPECT_DOUBLE_EQ(i == 0 ? 1 : 0, w->enemies[1].hitFlash) << i;
    }
    EXPECT_DOUBLE_EQ(0.11, tough.flashCooldown);

    // The pilot's factor scales damage; an invulnerable beast only clinks.
    w->pilotDamageMul = 1.5;
    w->events.clear();
    w->damageEnemy(w->enemies[1], 2, {1, 2});
    // Three hits of 0.5 left 98.5. The factor makes 2 into 3, which leaves 95.5, and the event
    // reports the scaled 3, not the 2 passed in.
    EXPECT_DOUBLE_EQ(95.5, w->enemies[1].hp);
    EXPECT_DOUBLE_EQ(3, w->events.back().value);
    Enemy& boss = foe(*w, {300, 100}, 1000, EnemyType::Boss);
    boss.invulnerable = true;
    w->damageEnemy(boss, 50, {1, 2});
    EXPECT_DOUBLE_EQ(1000, w->enemies[2].hp);
    // A value of -1 in the hit event marks a clink, so a listener can tell it from real damage,
    // which is positive in this test.
    EXPECT_DOUBLE_EQ(-1, w->events.back().value);
    EXPECT_EQ(6, w->events.back().a);
}
