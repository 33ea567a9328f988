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

// Gives the foe 1000 hit points and clears the states that would shield it from damage, so a test
// reads the damage dealt as the difference from 1000. Tests that act on the world afterwards keep
// the id and look the foe up again with find instead of holding the reference.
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
    // Says what the test writes into the trail ring at the four points the options sample. Unused
    // leaves the ring as the fixture made it, for formations whose targets do not come from the
    // trail.
    enum class Ring { Unused, Near, Far, BelowField };
    struct Case {
        int formation;
        bool focus;
        Ring ring;
        Vec2 ship;
        Vec2 offsets[4];  // targets relative to the ship
        // Share of the distance to the target covered in one step. With 14 / 120 and a target 30
        // to the left, slot 0 moves 3.5 units, from x 300 to 296.5.
        double ease;
        const char* note;
    };
    const Case cases[] = {
        {.formation = 2, .focus = true, .ring = Ring::Unused, .ship = {300, 500},
         .offsets = {{-30, 6}, {30, 6}, {-56, 18}, {56, 18}}, .ease = 14.0 / 120,
         .note = "focus overrides the formation, and is slower"},
        {.formation = 1, .focus = false, .ring = Ring::Unused, .ship = {300, 500},
         .offsets = {{-42, 8}, {42, 8}, {-78, 22}, {78, 22}}, .ease = 0.15, .note = "spread"},
        {.formation = 3, .focus = false, .ring = Ring::Unused, .ship = {300, 500},
         .offsets = {{-24, -36}, {24, -36}, {-50, -14}, {50, -14}}, .ease = 0.15, .note = "front"},
        {.formation = 2, .focus = false, .ring = Ring::Unused, .ship = {300, 500},
         .offsets = {{50, 0}, {0, 50}, {-50, 0}, {0, -50}}, .ease = 0.15,
         .note = "orbit at time 0: right, below, left, above"},
        {.formation = 7, .focus = false, .ring = Ring::Unused, .ship = {300, 500},
         .offsets = {{50, 0}, {0, 50}, {-50, 0}, {0, -50}}, .ease = 0.15,
         .note = "an unknown formation flies as orbit"},
        {.formation = 0, .focus = false, .ring = Ring::Near, .ship = {300, 500},
         .offsets = {{0, 10}, {0, 20}, {0, 30}, {0, 40}}, .ease = 14.0 / 120,
         .note = "trail: points 9, 18, 27, 36 back"},
        {.formation = 0, .focus = false, .ring = Ring::Far, .ship = {300, 500},
         .offsets = {{-36, 14}, {36, 14}, {-62, 30}, {62, 30}}, .ease = 14.0 / 120,
         .note = "trail points beyond 34 (k + 1): fallback"},
        {.formation = 0, .focus = false, .ring = Ring::BelowField, .ship = {300, 770},
         .offsets = {{-36, 14}, {36, 14}, {-62, 30}, {62, 30}}, .ease = 14.0 / 120,
         .note = "trail points below y 790: fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = inPlayWorld();
        w->loadout.formation = static_cast<std::uint8_t>(c.formation);
        w->focusHeld = c.focus;
        // The orbit targets turn with world time, so the time is pinned to make the four expected
        // offsets exact.
        w->time = 0;
        w->playerPos = c.ship;
        // Starting on the ship makes the whole distance to go equal to the offset, which is what
        // the expected position below relies on.
        w->optionPos.fill(c.ship);
        w->trailHead = 5;  // the ring wraps for every slot
        for (int k = 0; k < 4; ++k) {
            // Slot k samples the point 9 (k + 1) places behind the head. From head 5 that gives
            // 60, 51, 42 and 33. The % of a negative number stays negative in C++, as in -4 % 64 =
            // -4, so 64 is added before the second %.
            const std::size_t at = static_cast<std::size_t>(((5 - 9 * (k + 1)) % 64 + 64) % 64);
            if (c.ring == Ring::Near) w->trail[at] = c.ship + Vec2{0, 10.0 * (k + 1)};
            // 35, 70, 105 and 140 units away, against limits of 34, 68, 102 and 136: each point is
            // just too far for its own slot.
            if (c.ring == Ring::Far) w->trail[at] = c.ship + Vec2{0, 35.0 * (k + 1)};
            // 770 + 25 = 795 lies below the 790 line, while 25 units is within even the first
            // slot's distance limit of 34. Only the height can cause the fallback here.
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
    // Expected shots of options 0 and 1, in that order. Angles are in degrees with y growing
    // downwards, so -90 is straight up; the darts lean 25 degrees to either side of it and the
    // shards 6.
    struct Case {
        int weapon;
        ShotKind kind;
        double angles[2];
        double damage;
        const char* note;
    };
    const Case cases[] = {
        {.weapon = 0, .kind = ShotKind::Needle, .angles = {-90, -90}, .damage = 0.65,
         .note = "needles"},
        {.weapon = 1, .kind = ShotKind::Laser, .angles = {-90, -90}, .damage = 0.7,
         .note = "thin lasers"},
        {.weapon = 2, .kind = ShotKind::Wave, .angles = {-90, -90}, .damage = 0.8,
         .note = "small waves"},
        {.weapon = 3, .kind = ShotKind::Homing, .angles = {-115, -65}, .damage = 0.6,
         .note = "darts outwards"},
        {.weapon = 4, .kind = ShotKind::Lightning, .angles = {-90, -90}, .damage = 0.8,
         .note = "bolts anchored to their option"},
        {.weapon = 7, .kind = ShotKind::Prism, .angles = {-96, -84}, .damage = 0.7,
         .note = "shards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.weapon = static_cast<std::uint8_t>(c.weapon);
        lo.options = 2;
        auto w = inPlayWorld(lo);
        // The two options stand apart so that a shot's start position tells which option fired it;
        // shot i must come from option i.
        w->optionPos[0] = {250, 700};
        w->optionPos[1] = {350, 700};
        w->fireCooldown = 1;  // the main weapon stays silent
        w->fireHeld = true;
        w->fireWeapons();
        // This has to be an ASSERT, since the loop below indexes both shots.
        ASSERT_EQ(2u, w->shots.size());
        for (std::size_t i = 0; i < 2; ++i) {
            const Shot& s = w->shots[i];
            EXPECT_EQ(c.kind, s.kind);
            EXPECT_EQ(w->optionPos[i], s.pos);
            EXPECT_NEAR(c.angles[i], angleOf(s.vel), 1e-9);
            EXPECT_DOUBLE_EQ(c.damage, s.damage);
            if (c.kind == ShotKind::Lightning) {
                // The anchor is the option's index plus one: 1 for option 0 and 2 for option 1.
                EXPECT_EQ(static_cast<int>(i) + 1, s.anchor);
            }
            if (c.kind == ShotKind::Wave) {
                EXPECT_EQ(0, s.cancels);  // options erase no bullets
            }
            if (c.kind == ShotKind::Prism) {
                EXPECT_EQ(0, s.hops);  // they bounce but never split
            }
        }
        // The options keep a cooldown separate from the main weapon's: they fired although
        // fireCooldown was still running, and their own timer is now set to a tenth of a second.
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
    // The loadout sets no level of its own here; the shot carries level 8 with hyper running.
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
    // The parity of the tenth decides: 30.05 is in tenth 300, even, so option 0 fires; 30.15 is in
    // tenth 301, odd, so option 1 does. The times keep clear of the exact tenths, where
    // floating-point rounding could flip the result.
    const Case cases[] = {{.time = 30.05, .firing = 0},
{.time = 30.15, .firing = 1},
{.time = 30.25, .firing = 0},
{.time = 31.99, .firing = 1}};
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
        // Exactly one shot: the option whose turn it is not adds nothing to the volley.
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
    // Far enough to the side that the only foe is out of this option's spark range while option 0
    // still reaches it.
    w->optionPos[1] = {500, 700};
    const int near = foe(*w, {250, 500}).id;  // 200 from option 0, 320 from option 1
    w->fireCooldown = 1;
    w->fireHeld = true;
    w->fireWeapons();
    // The order matters to the checks below: needles take indices 0 and 1, sparks 2 and 3, each
    // pair in option order.
    ASSERT_EQ(4u, w->shots.size());  // two needles, then two sparks
    EXPECT_EQ(ShotKind::Homing, w->shots[2].kind);
    EXPECT_EQ(near, w->shots[2].targetId);
    // Without a foe in range the spark is still fired, with no target and straight up.
    EXPECT_EQ(-1, w->shots[3].targetId);  // beyond the sparks' 260 units
    EXPECT_NEAR(-90, angleOf(w->shots[3].vel), 1e-9);
    EXPECT_DOUBLE_EQ(0.8, w->shots[2].damage);
    // A rate factor of 2 would have left 0.4 here had it applied to the sparks.
    EXPECT_NEAR(0.8, w->sparkCooldown, 1e-12);
}

// An option shield absorbs one bullet per cooldown of 2.6 - 0.6 x rank.
TEST(Options, ShieldRateByRank) {
    struct Case {
        int rank, options;
        // The steps, 1/120 s each, at which shieldOptions killed the waiting bullet.
        std::vector<int> absorbedAt;  // steps
        const char* note;
    };
    // Rank 1 waits 2.6 - 0.6 = 2.0 s, which is 240 steps; rank 2 waits 1.4 s, or 168 steps; rank 3
    // waits 0.8 s, or 96. With two options, one takes the bullet of step 0 and the other that of
    // step 1, then both recharge until steps 240 and 241.
    const Case cases[] = {
        {.rank = 1, .options = 1, .absorbedAt = {0, 240, 480},
         .note = "rank 1: one bullet every 2.0 s"},
        {.rank = 2, .options = 1, .absorbedAt = {0, 168, 336, 504}, .note = "rank 2: every 1.4 s"},
        {.rank = 3, .options = 1, .absorbedAt = {0, 96, 192, 288, 384, 480, 576},
         .note = "rank 3: every 0.8 s"},
        {.rank = 1, .options = 2, .absorbedAt = {0, 1, 240, 241, 480, 481},
         .note = "the second option covers the first"},
        {.rank = 0, .options = 2, .absorbedAt = {}, .note = "no skill, no shield"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.options = c.options;
        auto w = inPlayWorld(lo);
        w->mods.option.shield = c.rank;
        // All options share one spot, so whichever of them is ready can reach the bullet.
        w->optionPos.fill({300, 500});
        std::vector<int> at;
        for (int step = 0; step < 600; ++step) {
            // Keeps one live bullet on offer at each step, so a gap in the results can only come
            // from the cooldown. Killed bullets stay in the vector because only shieldOptions runs
            // here, and back() is the newest one. The empty check must come first, as back() on an
            // empty vector is undefined.
            if (w->bullets.empty() || !w->bullets.back().alive) {
                game::Bullet b;
                b.pos = {300, 510};  // 10 away: inside radius + 13
                b.radius = 4;
                w->bullets.push_back(b);
            }
            // Each call also counts the cooldowns down by one step, so calling it directly is
            // enough to pass the time.
            w->shieldOptions();
            if (!w->bullets.back().alive) at.push_back(step);
        }
        EXPECT_EQ(c.absorbedAt, at);
        // Events pile up over the whole run, so their total must match the number of bullets
        // absorbed, one Hit each.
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
    // Right at the option's centre, so distance cannot be what spares it.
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
    // The countdown runs even when nothing is absorbed and does not stop at zero: 0 - 1/120. The
    // shield is ready at such a value, as the absorption at step 0 in the rate test shows.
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
    // The foe's centre decides, not its body: at x 0 a radius of 10 reaches into the field, yet
    // the foe keeps its 1000. Inside means 0 < x < 600 and 0 < y < 800. The drop to 960 is the
    // normal 40, the drop to 940 the boss's 60.
    const Case cases[] = {
        {.pos = {0, 400}, .type = EnemyType::Small, .targetable = true, .hpAfter = 1000,
         .note = "on the left edge"},
        {.pos = {600, 400}, .type = EnemyType::Small, .targetable = true, .hpAfter = 1000,
         .note = "on the right edge"},
        {.pos = {300, 0}, .type = EnemyType::Small, .targetable = true, .hpAfter = 1000,
         .note = "on the top edge"},
        {.pos = {300, 800}, .type = EnemyType::Small, .targetable = true, .hpAfter = 1000,
         .note = "on the bottom edge"},
        {.pos = {300, -30}, .type = EnemyType::Small, .targetable = true, .hpAfter = 1000,
         .note = "waiting above the field"},
        {.pos = {0.5, 0.5}, .type = EnemyType::Small, .targetable = true, .hpAfter = 960,
         .note = "just inside a corner"},
        {.pos = {599.5, 799.5}, .type = EnemyType::Small, .targetable = true, .hpAfter = 960,
         .note = "just inside the other"},
        {.pos = {300, 300}, .type = EnemyType::Boss, .targetable = true, .hpAfter = 940,
         .note = "the beast takes 60"},
        {.pos = {300, 300}, .type = EnemyType::Small, .targetable = false, .hpAfter = 1000,
         .note = "not yet targetable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = inPlayWorld();
        game::Enemy& e = foe(*w, c.pos, c.type);
        e.targetable = c.targetable;
        const int id = e.id;
        w->useBomb();
        // Stops the case before the pointer is dereferenced below.
        ASSERT_NE(nullptr, w->find(id));
        EXPECT_DOUBLE_EQ(c.hpAfter, w->find(id)->hp);
    }
}

TEST(Bomb, ClearsTheFieldAndLeavesInvulnerability) {
    struct Case {
        double invulnBefore, invulnAfter;
        const char* note;
    };
    // The result is the larger of the time left and 2.6 s; the bomb neither adds to a running
    // timer nor cuts it short.
    const Case cases[] = {
        {.invulnBefore = 0, .invulnAfter = 2.6, .note = "at least 2.6 s"},
        {.invulnBefore = 1, .invulnAfter = 2.6, .note = "a shorter one is raised"},
        {.invulnBefore = 10, .invulnAfter = 10, .note = "a longer one (after the boss) is kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.bombs = 2;
        auto w = inPlayWorld(lo);
        w->invulnTimer = c.invulnBefore;
        // Any value but zero will do: it makes the reset to 0 visible.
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
        // Bullets and beams are marked dead but keep their places in the vectors, which is why
        // beams[0] can still be read afterwards.
        for (const game::Bullet& b : w->bullets) EXPECT_FALSE(b.alive);
        EXPECT_FALSE(w->beams[0].alive);
        ASSERT_FALSE(w->events.empty());
        // The order is part of the check: the Cancel event comes first and the Bomb event last.
        // The beam ends too but adds nothing to the Cancel value, which stays at the three
        // bullets.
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
        // One condition fails at a time: a living ship with 0 bombs, then a lost ship with 3.
        // Either alone must stop the bomb before it spends, clears or reports anything.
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

// A foe is hit when its distance is strictly less than the burst radius plus its own radius, and
// when it is targetable, not hidden and not invulnerable. A hit costs 10 x 1.5 = 15, so 1000
// becomes 985.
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
        {.pos = {300, 300}, .radius = 10, .invulnerable = false, .hidden = false,
         .targetable = true, .hpAfter = 985, .note = "at the centre"},
        {.pos = {300, 359}, .radius = 10, .invulnerable = false, .hidden = false,
         .targetable = true, .hpAfter = 985, .note = "body reaches in: 59 < 50 + 10"},
        {.pos = {300, 240}, .radius = 10, .invulnerable = false, .hidden = false,
         .targetable = true, .hpAfter = 1000, .note = "just outside: 60 is not less than 60"},
        {.pos = {340, 300}, .radius = 10, .invulnerable = true, .hidden = false, .targetable = true,
         .hpAfter = 1000, .note = "invulnerable"},
        {.pos = {260, 300}, .radius = 10, .invulnerable = false, .hidden = true, .targetable = true,
         .hpAfter = 1000, .note = "burrowed"},
        {.pos = {300, 320}, .radius = 10, .invulnerable = false, .hidden = false,
         .targetable = false, .hpAfter = 1000, .note = "not targetable"},
    };
    // Ids in the order of foes, so that index i pairs each expectation with its foe after the
    // burst.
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
    // Half the burst radius of 50. The explosion is the last event, after whatever the hits
    // reported.
    EXPECT_DOUBLE_EQ(25, w->events.back().value);
}

// The explosion does not depend on hitting something, and with no foe it is the only event. Its
// value is again half the radius, 74 / 2 = 37.
TEST(SporeBurst, WithNoFoeStillExplodes) {
    auto w = inPlayWorld();
    w->sporeBurst({120, 80}, 74, 6);
    ASSERT_EQ(1u, w->events.size());
    EXPECT_EQ(EventKind::Explosion, w->events[0].kind);
    EXPECT_EQ((Vec2{120, 80}), w->events[0].pos);
    EXPECT_DOUBLE_EQ(37, w->events[0].value);
    EXPECT_EQ(0, w->events[0].a);
}
