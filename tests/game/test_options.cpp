// Options: formations, their volleys and sparks, their shields; the bomb
// and the spore burst.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/world.h"
#include "world_fixture.h"

using game::EnemyType;
using game::EventKind;
using game::Loadout;
using game::Shot;
using game::ShotKind;
using game::Vec2;
using game::World;
using gametest::angleOf;
using gametest::countEvents;
using gametest::inPlayWorld;

namespace {

game::Enemy& foe(World& w, Vec2 pos, EnemyType type = EnemyType::Small, double radius = 10) {
    game::Enemy& e = w.spawnEnemy(type, pos);
    e.targetable = true;
    e.invulnerable = false;
    e.hp = e.maxHp = 1000;
    e.radius = radius;
    return e;
}

}  // namespace

// One step of every formation from options sitting on the ship: each slot
// moves the formation's fraction of the way to its target.
TEST(Options, FormationTargets) {
    enum class Ring { Unused, Near, Far, BelowField };
    struct Case {
        int formation;
        bool focus;
        Ring ring;
        Vec2 ship;
        Vec2 offsets[4];  // targets relative to the ship
        double ease;
        const char* note;
    };
    const Case cases[] = {
        {2, true, Ring::Unused, {300, 500}, {{-30, 6}, {30, 6}, {-56, 18}, {56, 18}}, 14.0 / 120,
         "focus overrides the formation, and is slower"},
        {1, false, Ring::Unused, {300, 500}, {{-42, 8}, {42, 8}, {-78, 22}, {78, 22}}, 0.15,
         "spread"},
        {3, false, Ring::Unused, {300, 500}, {{-24, -36}, {24, -36}, {-50, -14}, {50, -14}}, 0.15,
         "front"},
        {2, false, Ring::Unused, {300, 500}, {{50, 0}, {0, 50}, {-50, 0}, {0, -50}}, 0.15,
         "orbit at time 0: right, below, left, above"},
        {7, false, Ring::Unused, {300, 500}, {{50, 0}, {0, 50}, {-50, 0}, {0, -50}}, 0.15,
         "an unknown formation flies as orbit"},
        {0, false, Ring::Near, {300, 500}, {{0, 10}, {0, 20}, {0, 30}, {0, 40}}, 14.0 / 120,
         "trail: points 9, 18, 27, 36 back"},
        {0, false, Ring::Far, {300, 500}, {{-36, 14}, {36, 14}, {-62, 30}, {62, 30}}, 14.0 / 120,
         "trail points beyond 34 (k + 1): fallback"},
        {0, false, Ring::BelowField, {300, 770}, {{-36, 14}, {36, 14}, {-62, 30}, {62, 30}},
         14.0 / 120, "trail points below y 790: fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = inPlayWorld();
        w->loadout.formation = static_cast<std::uint8_t>(c.formation);
        w->focusHeld = c.focus;
        w->time = 0;
        w->playerPos = c.ship;
        w->optionPos.fill(c.ship);
        w->trailHead = 5;  // the ring wraps for every slot
        for (int k = 0; k < 4; ++k) {
            const std::size_t at = static_cast<std::size_t>(((5 - 9 * (k + 1)) % 64 + 64) % 64);
            if (c.ring == Ring::Near) w->trail[at] = c.ship + Vec2{0, 10.0 * (k + 1)};
            if (c.ring == Ring::Far) w->trail[at] = c.ship + Vec2{0, 35.0 * (k + 1)};
            if (c.ring == Ring::BelowField) w->trail[at] = c.ship + Vec2{0, 25};
        }
        w->updateOptions();
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const Vec2 expect = c.ship + c.offsets[k] * c.ease;
            EXPECT_NEAR(expect.x, w->optionPos[k].x, 1e-9);
            EXPECT_NEAR(expect.y, w->optionPos[k].y, 1e-9);
        }
    }
}

// The option volley by main weapon, from two options.
TEST(Options, VolleyByWeapon) {
    struct Case {
        int weapon;
        ShotKind kind;
        double angles[2];
        double damage;
        const char* note;
    };
    const Case cases[] = {
        {0, ShotKind::Needle, {-90, -90}, 0.65, "needles"},
        {1, ShotKind::Laser, {-90, -90}, 0.7, "thin lasers"},
        {2, ShotKind::Wave, {-90, -90}, 0.8, "small waves"},
        {3, ShotKind::Homing, {-115, -65}, 0.6, "darts outwards"},
        {4, ShotKind::Lightning, {-90, -90}, 0.8, "bolts anchored to their option"},
        {7, ShotKind::Prism, {-96, -84}, 0.7, "shards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.weapon = static_cast<std::uint8_t>(c.weapon);
        lo.options = 2;
        auto w = inPlayWorld(lo);
        w->optionPos[0] = {250, 700};
        w->optionPos[1] = {350, 700};
        w->fireCooldown = 1;  // the main weapon stays silent
        w->fireHeld = true;
        w->fireWeapons();
        ASSERT_EQ(2u, w->shots.size());
        for (std::size_t i = 0; i < 2; ++i) {
            const Shot& s = w->shots[i];
            EXPECT_EQ(c.kind, s.kind);
            EXPECT_EQ(w->optionPos[i], s.pos);
            EXPECT_NEAR(c.angles[i], angleOf(s.vel), 1e-9);
            EXPECT_DOUBLE_EQ(c.damage, s.damage);
            if (c.kind == ShotKind::Lightning) {
                EXPECT_EQ(static_cast<int>(i) + 1, s.anchor);
            }
            if (c.kind == ShotKind::Wave) {
                EXPECT_EQ(0, s.cancels);  // options erase no bullets
            }
            if (c.kind == ShotKind::Prism) {
                EXPECT_EQ(0, s.hops);  // they bounce but never split
            }
        }
        EXPECT_NEAR(0.1, w->optionCooldown, 1e-12);
    }
}

TEST(Options, VolleyDamageAndRateFactors) {
    Loadout lo;
    lo.options = 1;
    auto w = inPlayWorld(lo);
    w->mods.option.dmgMul = 2;
    w->mods.option.rateMul = 1.25;
    w->mods.weapon[0].dmgMul = 1.5;  // part of the volley's damage factor
    w->hyperTime = 5;
    w->fireCooldown = 1;
    w->fireHeld = true;
    w->fireWeapons();
    ASSERT_EQ(1u, w->shots.size());
    EXPECT_NEAR(0.65 * 2 * 1.6 * 1.5, w->shots[0].damage, 1e-12);
    EXPECT_EQ(8, w->shots[0].level);
    EXPECT_NEAR(0.0625 / 1.25, w->optionCooldown, 1e-12);
}

// With the sickle, neighbouring options take turns by the tenth of a
// second of world time: never both in one volley.
TEST(Options, SickleOptionsAlternate) {
    struct Case {
        double time;
        int firing;
    };
    const Case cases[] = {{30.05, 0}, {30.15, 1}, {30.25, 0}, {31.99, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Loadout lo;
        lo.weapon = 5;
        lo.options = 2;
        auto w = inPlayWorld(lo);
        w->time = c.time;
        w->optionPos[0] = {250, 700};
        w->optionPos[1] = {350, 700};
        w->fireCooldown = 1;
        w->fireHeld = true;
        w->fireWeapons();
        ASSERT_EQ(1u, w->shots.size());
        EXPECT_EQ(w->optionPos[static_cast<std::size_t>(c.firing)], w->shots[0].pos);
        EXPECT_EQ(ShotKind::Sickle, w->shots[0].kind);
    }
}

TEST(Options, SparksHaveTheirOwnCooldown) {
    Loadout lo;
    lo.options = 2;
    auto w = inPlayWorld(lo);
    w->mods.option.sparks = 2;
    w->mods.option.rateMul = 2;  // does not shorten the sparks
    w->optionPos[0] = {250, 700};
    w->optionPos[1] = {500, 700};
    const int near = foe(*w, {250, 500}).id;  // 200 from option 0, 320 from option 1
    w->fireCooldown = 1;
    w->fireHeld = true;
    w->fireWeapons();
    ASSERT_EQ(4u, w->shots.size());  // two needles, then two sparks
    EXPECT_EQ(ShotKind::Homing, w->shots[2].kind);
    EXPECT_EQ(near, w->shots[2].targetId);
    EXPECT_EQ(-1, w->shots[3].targetId);  // beyond the sparks' 260 units
    EXPECT_NEAR(-90, angleOf(w->shots[3].vel), 1e-9);
    EXPECT_DOUBLE_EQ(0.8, w->shots[2].damage);
    EXPECT_NEAR(0.8, w->sparkCooldown, 1e-12);
}

// An option shield absorbs one bullet per cooldown of 2.6 - 0.6 x rank.
TEST(Options, ShieldRateByRank) {
    struct Case {
        int rank, options;
        std::vector<int> absorbedAt;  // steps
        const char* note;
    };
    const Case cases[] = {
        {1, 1, {0, 240, 480}, "rank 1: one bullet every 2.0 s"},
        {2, 1, {0, 168, 336, 504}, "rank 2: every 1.4 s"},
        {3, 1, {0, 96, 192, 288, 384, 480, 576}, "rank 3: every 0.8 s"},
        {1, 2, {0, 1, 240, 241, 480, 481}, "the second option covers the first"},
        {0, 2, {}, "no skill, no shield"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.options = c.options;
        auto w = inPlayWorld(lo);
        w->mods.option.shield = c.rank;
        w->optionPos.fill({300, 500});
        std::vector<int> at;
        for (int step = 0; step < 600; ++step) {
            if (w->bullets.empty() || !w->bullets.back().alive) {
                game::Bullet b;
                b.pos = {300, 510};  // 10 away: inside radius + 13
                b.radius = 4;
                w->bullets.push_back(b);
            }
            w->shieldOptions();
            if (!w->bullets.back().alive) at.push_back(step);
        }
        EXPECT_EQ(c.absorbedAt, at);
        EXPECT_EQ(static_cast<int>(c.absorbedAt.size()), countEvents(*w, EventKind::Hit));
    }
}

TEST(Options, ShieldIgnoresHarmlessAndFarBullets) {
    Loadout lo;
    lo.options = 1;
    auto w = inPlayWorld(lo);
    w->mods.option.shield = 1;
    w->optionPos.fill({300, 500});
    game::Bullet harmless;
    harmless.pos = {300, 500};
    harmless.life = 2;  // a bullet with a life cannot hurt
    game::Bullet far;
    far.pos = {300, 518};  // radius 4 + 13 = 17 < 18
    far.radius = 4;
    w->bullets.push_back(harmless);
    w->bullets.push_back(far);
    w->shieldOptions();
    EXPECT_TRUE(w->bullets[0].alive);
    EXPECT_TRUE(w->bullets[1].alive);
    EXPECT_DOUBLE_EQ(-1.0 / 120, w->optionShieldCooldown[0]);
    EXPECT_DOUBLE_EQ(0, w->optionShieldCooldown[1]);  // only owned options count down
}

// A bomb hits foes strictly inside the field: 40, or 60 for the beast.
TEST(Bomb, DamageInsideTheField) {
    struct Case {
        Vec2 pos;
        EnemyType type;
        bool targetable;
        double hpAfter;
        const char* note;
    };
    const Case cases[] = {
        {{0, 400}, EnemyType::Small, true, 1000, "on the left edge"},
        {{600, 400}, EnemyType::Small, true, 1000, "on the right edge"},
        {{300, 0}, EnemyType::Small, true, 1000, "on the top edge"},
        {{300, 800}, EnemyType::Small, true, 1000, "on the bottom edge"},
        {{300, -30}, EnemyType::Small, true, 1000, "waiting above the field"},
        {{0.5, 0.5}, EnemyType::Small, true, 960, "just inside a corner"},
        {{599.5, 799.5}, EnemyType::Small, true, 960, "just inside the other"},
        {{300, 300}, EnemyType::Boss, true, 940, "the beast takes 60"},
        {{300, 300}, EnemyType::Small, false, 1000, "not yet targetable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = inPlayWorld();
        game::Enemy& e = foe(*w, c.pos, c.type);
        e.targetable = c.targetable;
        const int id = e.id;
        w->useBomb();
        ASSERT_NE(nullptr, w->find(id));
        EXPECT_DOUBLE_EQ(c.hpAfter, w->find(id)->hp);
    }
}

TEST(Bomb, ClearsTheFieldAndLeavesInvulnerability) {
    struct Case {
        double invulnBefore, invulnAfter;
        const char* note;
    };
    const Case cases[] = {
        {0, 2.6, "at least 2.6 s"},
        {1, 2.6, "a shorter one is raised"},
        {10, 10, "a longer one (after the boss) is kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.bombs = 2;
        auto w = inPlayWorld(lo);
        w->invulnTimer = c.invulnBefore;
        w->bombAge = 5;
        for (int i = 0; i < 3; ++i) {
            game::Bullet b;
            b.pos = {100.0 + 50 * i, 300};
            w->bullets.push_back(b);
        }
        game::Beam beam;
        beam.duration = 5;
        w->beams.push_back(beam);
        w->useBomb();
        EXPECT_DOUBLE_EQ(c.invulnAfter, w->invulnTimer);
        EXPECT_EQ(1, w->loadout.bombs);
        EXPECT_EQ(1, w->bombsUsed);
        EXPECT_DOUBLE_EQ(0, w->bombAge);
        for (const game::Bullet& b : w->bullets) EXPECT_FALSE(b.alive);
        EXPECT_FALSE(w->beams[0].alive);
        ASSERT_FALSE(w->events.empty());
        EXPECT_EQ(EventKind::Cancel, w->events.front().kind);
        EXPECT_DOUBLE_EQ(3, w->events.front().value);  // counted: crystals
        EXPECT_EQ(EventKind::Bomb, w->events.back().kind);
        EXPECT_EQ(w->playerPos, w->events.back().pos);
    }
}

TEST(Bomb, NothingWithoutABombOrAShip) {
    for (bool alive : {true, false}) {
        SCOPED_TRACE(alive);
        Loadout lo;
        lo.bombs = alive ? 0 : 3;
        auto w = inPlayWorld(lo);
        w->playerAlive = alive;
        game::Bullet b;
        w->bullets.push_back(b);
        w->useBomb();
        EXPECT_EQ(lo.bombs, w->loadout.bombs);
        EXPECT_EQ(0, w->bombsUsed);
        EXPECT_TRUE(w->bullets[0].alive);
        EXPECT_TRUE(w->events.empty());
        EXPECT_DOUBLE_EQ(0, w->invulnTimer);
    }
}

TEST(SporeBurst, DamagesWhatItsCircleTouches) {
    auto w = inPlayWorld();
    w->pilotDamageMul = 1.5;  // applied by the damage itself
    struct Foe {
        Vec2 pos;
        double radius;
        bool invulnerable, hidden, targetable;
        double hpAfter;
        const char* note;
    };
    const Foe foes[] = {
        {{300, 300}, 10, false, false, true, 985, "at the centre"},
        {{300, 359}, 10, false, false, true, 985, "body reaches in: 59 < 50 + 10"},
        {{300, 240}, 10, false, false, true, 1000, "just outside: 60 is not less than 60"},
        {{340, 300}, 10, true, false, true, 1000, "invulnerable"},
        {{260, 300}, 10, false, true, true, 1000, "burrowed"},
        {{300, 320}, 10, false, false, false, 1000, "not targetable"},
    };
    std::vector<int> ids;
    for (const Foe& f : foes) {
        game::Enemy& e = foe(*w, f.pos, EnemyType::Small, f.radius);
        e.invulnerable = f.invulnerable;
        e.hidden = f.hidden;
        e.targetable = f.targetable;
        ids.push_back(e.id);
    }
    w->sporeBurst({300, 300}, 50, 10);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(foes[i].note);
        EXPECT_DOUBLE_EQ(foes[i].hpAfter, w->find(ids[i])->hp);
    }
    ASSERT_FALSE(w->events.empty());
    EXPECT_EQ(EventKind::Explosion, w->events.back().kind);
    EXPECT_DOUBLE_EQ(25, w->events.back().value);
}

TEST(SporeBurst, WithNoFoeStillExplodes) {
    auto w = inPlayWorld();
    w->sporeBurst({120, 80}, 74, 6);
    ASSERT_EQ(1u, w->events.size());
    EXPECT_EQ(EventKind::Explosion, w->events[0].kind);
    EXPECT_EQ((Vec2{120, 80}), w->events[0].pos);
    EXPECT_DOUBLE_EQ(37, w->events[0].value);
    EXPECT_EQ(0, w->events[0].a);
}
