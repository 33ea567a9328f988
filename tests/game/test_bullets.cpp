// Enemy bullets: the cap, shapes under a beast's look, volley geometry,
// the special bullets (gas, seeds, bursts), movement and culling, hyper's
// clearing and cancelling; beams and the wind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "game/world.h"
#include "world_fixture.h"

using game::Beam;
using game::Bullet;
using game::BulletShape;
using game::Enemy;
using game::EnemyType;
using game::EventKind;
using game::ItemKind;
using game::Pattern;
using game::Vec2;
using game::World;
using gametest::countEvents;

namespace {

// Length in seconds of the step that updateBullets and updateBeams advance. The tests turn times
// into call counts with it: 60 calls are half a second, 120 calls one second.
constexpr double kTick = 1.0 / 120;

// A level with no script, the ship parked at the bottom, so only the
// bullets a test fires exist.
std::unique_ptr<World> quietWorld() { return gametest::quietWorld({.parked = true}); }

// Heading in degrees, with 90 pointing along +y, which is down the field. Results wrap into the
// range around zero, so a bullet sent at 190 reads back as -170.
double headingOf(const Bullet& b) { return gametest::angleOf(b.vel); }

// Gives volley tests an enemy with a known colour. The value 4 lets them tell a colour taken from
// the shooter from one that the pattern sets itself, such as 3 for gas and 2 for the fountain.
Enemy& shooter(World& w, Vec2 pos) {
    Enemy& e = w.spawnEnemy(EnemyType::Insect, pos);
    e.bulletColor = 4;
    return e;
}

}  // namespace

// Pins two limits that differ by one. fireBullet still accepts a bullet when 1400 records exist
// and refuses at 1401, while a burst adds a child only while fewer than 1400 exist. Making both
// tests alike would change one of these counts.
TEST(Bullets, CapAllowsOneBeyondFourteenHundred) {
    auto w = quietWorld();
    int made = 0;
    // A refused shot comes back as null, so counting the non-null results gives the number
    // accepted: 1401 of the 1500 tries.
    for (int i = 0; i < 1500; ++i)
        made += w->fireBullet({300, 300}, 90, 10, BulletShape::Dot, 0, 0) ? 1 : 0;
    EXPECT_EQ(1401, made);
    EXPECT_EQ(1401u, w->bullets.size());

    // Burst children stop at 1400 records; the first refused ends them.
    w->bullets.resize(1398);
    // Shrinking the list to 1398 leaves room for two of the ten children: 1398 + 2 = 1400. The
    // spent parent's record stays in the list and goes on using up a place.
    Bullet& parent = w->bullets[0];
    // Half a step lies before the end of the first update, so a single call is enough to set off
    // the burst.
    parent.burstAt = kTick / 2;
    parent.shape = BulletShape::BigOrb;  // ten children
    w->updateBullets();
    EXPECT_EQ(1400u, w->bullets.size());
}

TEST(Bullets, BeastLookOverridesShapes) {
    // One shot fired while the beast's look is override_. A radius of 0 asks for a size chosen by
    // shape; any other value is passed through to the bullet as it stands.
    struct Case {
        BulletShape override_, fired;
        double radius;
        BulletShape shape;
        double expectRadius;
        const char* note;
    };
    // Sizes for radius 0 follow the final shape: a plain Orb turned into Star gets 6 and a Dot
    // turned into Larva gets 3.5. BigOrb is the exception: as itself it is 10, but under Star it
    // becomes 9 rather than Star's usual 6. Seed, gas, ice, frost and beetle keep both shape and
    // size, since changing the shape would also change how they behave or are drawn.
    const Case cases[] = {
        {.override_ = BulletShape::NoShape, .fired = BulletShape::BigOrb, .radius = 0,
         .shape = BulletShape::BigOrb, .expectRadius = 10, .note = "no override"},
        {.override_ = BulletShape::Star, .fired = BulletShape::Orb, .radius = 0,
         .shape = BulletShape::Star, .expectRadius = 6, .note = "plain shape replaced"},
        {.override_ = BulletShape::Star, .fired = BulletShape::BigOrb, .radius = 0,
         .shape = BulletShape::Star, .expectRadius = 9, .note = "big orb keeps being big"},
        {.override_ = BulletShape::Star, .fired = BulletShape::BigOrb, .radius = 12,
         .shape = BulletShape::Star, .expectRadius = 12, .note = "explicit radius kept"},
        {.override_ = BulletShape::Star, .fired = BulletShape::Dot, .radius = 5.5,
         .shape = BulletShape::Star, .expectRadius = 5.5, .note = "explicit radius kept"},
        {.override_ = BulletShape::Larva, .fired = BulletShape::Dot, .radius = 0,
         .shape = BulletShape::Larva, .expectRadius = 3.5, .note = "override's radius"},
        {.override_ = BulletShape::Star, .fired = BulletShape::Seed, .radius = 0,
         .shape = BulletShape::Seed, .expectRadius = 8, .note = "seed keeps its job"},
        {.override_ = BulletShape::Star, .fired = BulletShape::Gas, .radius = 13,
         .shape = BulletShape::Gas, .expectRadius = 13, .note = "gas keeps its job"},
        {.override_ = BulletShape::Star, .fired = BulletShape::Ice, .radius = 0,
         .shape = BulletShape::Ice, .expectRadius = 7, .note = "ice keeps its job"},
        {.override_ = BulletShape::Star, .fired = BulletShape::Frost, .radius = 0,
         .shape = BulletShape::Frost, .expectRadius = 6, .note = "frost kept"},
        {.override_ = BulletShape::Star, .fired = BulletShape::Beetle, .radius = 0,
         .shape = BulletShape::Beetle, .expectRadius = 7, .note = "beetle kept"},
        {.override_ = BulletShape::Star, .fired = BulletShape::Rocket, .radius = 0,
         .shape = BulletShape::Star, .expectRadius = 6, .note = "rocket replaced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        // The override has to be set before firing, because the shape is settled inside fireBullet
        // and the stored bullet is checked straight afterwards.
        w->bulletShapeOverride = c.override_;
        const Bullet* b = w->fireBullet({100, 100}, 45, 200, c.fired, 3, c.radius);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(c.shape, b->shape);
        EXPECT_DOUBLE_EQ(c.expectRadius, b->radius);
        EXPECT_EQ(3, b->color);
        // The change of look must not disturb the flight. At 45 degrees and speed 200 both
        // components are about 141.4, whatever shape came out.
        EXPECT_NEAR(200 * std::cos(std::numbers::pi / 4), b->vel.x, 1e-9);
        EXPECT_NEAR(200 * std::sin(std::numbers::pi / 4), b->vel.y, 1e-9);
    }

    // A whole ring takes the beast's look.
    auto w = quietWorld();
    w->bulletShapeOverride = BulletShape::Star;
    // Without an override this ring would be made of Orbs, as the volley table in the next test
    // shows, so a Star here proves that firePattern applies the look as well.
    w->firePattern(shooter(*w, {300, 200}), Pattern::Ring, 8, 0, 100, 0);
    ASSERT_EQ(8u, w->bullets.size());
    for (const Bullet& b : w->bullets) {
        EXPECT_EQ(BulletShape::Star, b.shape);
        EXPECT_DOUBLE_EQ(6, b.radius);
    }
}

TEST(Bullets, VolleyAnglesAndSpeeds) {
    // The length of angles is also the expected number of bullets, and speedFactors must have the
    // same length because both are read with one index. The order matters too: bullets are
    // compared in the order they were fired.
    struct Case {
        Pattern p;
        int count;
        double spread, angle;
        std::vector<double> angles;
        std::vector<double> speedFactors;
        BulletShape shape;
        const char* note;
    };
    // A fan's spread is its full width, split into count - 1 gaps: 40 over three bullets gives
    // steps of 20, so 70, 90, 110. A fan of one has no gap to divide by and goes straight. A ring
    // steps by 360 / count from the base angle: 10, 100, 190, 280, the last two read back as -170
    // and -80. A stream keeps one angle and adds 12 percent of the speed per bullet: 150, 168,
    // 186.
    const Case cases[] = {
        {.p = Pattern::Fan, .count = 1, .spread = 40, .angle = 90, .angles = {90},
         .speedFactors = {1}, .shape = BulletShape::Orb, .note = "a fan of one flies straight"},
        {.p = Pattern::Fan, .count = 0, .spread = 40, .angle = 90, .angles = {90},
         .speedFactors = {1}, .shape = BulletShape::Orb, .note = "count 0 still fires one"},
        {.p = Pattern::Fan, .count = 3, .spread = 40, .angle = 90, .angles = {70, 90, 110},
         .speedFactors = {1, 1, 1}, .shape = BulletShape::Orb, .note = "fan of three"},
        {.p = Pattern::Fan, .count = 5, .spread = 60, .angle = 0, .angles = {-30, -15, 0, 15, 30},
         .speedFactors = {1, 1, 1, 1, 1}, .shape = BulletShape::Orb, .note = "fan of five"},
        {.p = Pattern::Ring, .count = 4, .spread = 0, .angle = 10, .angles = {10, 100, -170, -80},
         .speedFactors = {1, 1, 1, 1}, .shape = BulletShape::Orb, .note = "ring"},
        {.p = Pattern::CurveRing, .count = 2, .spread = 25, .angle = 0, .angles = {0, 180},
         .speedFactors = {1, 1}, .shape = BulletShape::Oval, .note = "curving ring"},
        {.p = Pattern::Stream, .count = 3, .spread = 0, .angle = 60, .angles = {60, 60, 60},
         .speedFactors = {1, 1.12, 1.24}, .shape = BulletShape::Dot, .note = "stream"},
        {.p = Pattern::Stream, .count = 0, .spread = 0, .angle = 60, .angles = {60},
         .speedFactors = {1}, .shape = BulletShape::Dot, .note = "stream of none fires one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        // Drops whatever was reported earlier, so that the event count below belongs to this
        // volley alone.
        w->events.clear();
        w->firePattern(shooter(*w, {300, 200}), c.p, c.count, c.spread, 150, c.angle);
        ASSERT_EQ(c.angles.size(), w->bullets.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            const Bullet& b = w->bullets[i];
            EXPECT_NEAR(c.angles[i], headingOf(b), 1e-9) << i;
            EXPECT_NEAR(150 * c.speedFactors[i], game::length(b.vel), 1e-9) << i;
            EXPECT_EQ(c.shape, b.shape);
            EXPECT_EQ(4, b.color);
            // For CurveRing the spread argument does not widen the volley; it becomes each
            // bullet's turn rate. The other patterns in the table must leave the turn rate at
            // zero.
            EXPECT_DOUBLE_EQ(c.p == Pattern::CurveRing ? c.spread : 0, b.turnRate);
        }
        // One event is raised per volley, not per bullet, and its field a carries the pattern as
        // an integer.
        ASSERT_EQ(1, countEvents(*w, EventKind::EnemyShot));
        EXPECT_EQ(static_cast<int>(c.p), w->events.back().a);
    }

    // Difficulty speeds every volley up; None fires nothing and says nothing.
    auto hard = std::make_unique<World>(0, game::Difficulty::Hard, game::Loadout{}, 3, 0, 1, 1);
    // The expected factor is 1.18 + 0.12 = 1.3, so a volley asked for at 100 flies at 130.
    hard->firePattern(shooter(*hard, {300, 200}), Pattern::Fan, 1, 0, 100, 90);
    EXPECT_NEAR(100 * (1.18 + 0.12), game::length(hard->bullets[0].vel), 1e-9);
    hard->events.clear();
    hard->firePattern(shooter(*hard, {300, 200}), Pattern::None, 5, 0, 100, 90);
    // The single bullet left is the one from the fan above. Pattern::None returns without the
    // at-least-one rule that Fan and Stream apply to a count of 0.
    EXPECT_EQ(1u, hard->bullets.size());
    EXPECT_TRUE(hard->events.empty());
}

// Checks ranges rather than exact values, because these patterns draw random numbers. Fifty
// bullets per pattern make it likely that a wrong bound shows itself.
TEST(Bullets, RandomVolleysStayInTheirBounds) {
    auto w = quietWorld();
    Enemy& e = shooter(*w, {300, 200});
    w->firePattern(e, Pattern::Spray, 50, 60, 100, 90);
    w->firePattern(e, Pattern::Rain, 50, 0, 100, 90);
    w->firePattern(e, Pattern::Gas, 50, 0, 100, 90);
    ASSERT_EQ(150u, w->bullets.size());
    // The three volleys were appended in turn, so the index tells them apart: 0 to 49 spray, 50 to
    // 99 rain, 100 to 149 gas.
    for (std::size_t i = 0; i < 150; ++i) {
        const Bullet& b = w->bullets[i];
        const double a = headingOf(b), v = game::length(b.vel);
        if (i < 50) {
            EXPECT_EQ(BulletShape::Dot, b.shape);
            // A spread of 60 means 30 to either side of 90, hence 60 to 120 degrees. Speeds lie
            // between 0.75 and 1.15 of the 100 asked for.
            EXPECT_TRUE(a >= 60 && a <= 120 && v >= 75 && v <= 115) << i;
        } else if (i < 100) {
            EXPECT_EQ(BulletShape::Star, b.shape);
            // Rain stays within 8 degrees of its aim and starts up to 30 to either side of the
            // shooter. It sets out at 60 to 100 and gathers speed afterwards through accel.
            EXPECT_TRUE(a >= 82 && a <= 98 && v >= 60 && v <= 100) << i;
            EXPECT_TRUE(b.pos.x >= 270 && b.pos.x <= 330) << i;
            EXPECT_DOUBLE_EQ(60, b.accel);
        } else {
            EXPECT_EQ(BulletShape::Gas, b.shape);
            // Gas brings its own colour, so the shooter's 4 must not show up here.
            EXPECT_EQ(3, b.color);
            EXPECT_DOUBLE_EQ(13, b.radius);
            EXPECT_TRUE(a >= 20 && a <= 160 && v >= 15 && v <= 35) << i;
        }
    }
    EXPECT_EQ(1, countEvents(*w, EventKind::Gas));

    // Fountain: thrown up, fanned about the middle, homing and accelerating.
    auto f = quietWorld();
    f->firePattern(shooter(*f, {300, 200}), Pattern::Fountain, 3, 0, 100, 0);
    ASSERT_EQ(3u, f->bullets.size());
    // Bullets are laid out about the middle one: 9 apart in x and 26 degrees apart round -90,
    // which is straight up. The angle argument of 0 has no part in this. They leave 4 above the
    // shooter, so y is 200 - 4 = 196.
    const double expectX[3] = {291, 300, 309}, expectA[3] = {-116, -90, -64};
    for (int i = 0; i < 3; ++i) {
        const Bullet& b = f->bullets[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(expectX[i], b.pos.x);
        EXPECT_DOUBLE_EQ(196, b.pos.y);
        EXPECT_NEAR(expectA[i], headingOf(b), 1e-9);
        EXPECT_NEAR(55, game::length(b.vel), 1e-9);
        EXPECT_EQ(2, b.color);
        EXPECT_DOUBLE_EQ(70, b.homing);
        EXPECT_DOUBLE_EQ(110, b.maxSpeed);
    }
}

// Follows one cloud through its whole life by age: it grows until 3.5 s, holds its size, and is
// removed after 4.5 s.
TEST(Bullets, GasGrowsSlowsAndVanishes) {
    auto w = quietWorld();
    Bullet* g = w->fireBullet({300, 300}, 90, 20, BulletShape::Gas, 3, 13);
    ASSERT_NE(nullptr, g);
    auto run = [&](double seconds) {
        // Rounding to the nearest whole step keeps a product that falls just under an integer from
        // losing a step.
        const int n = static_cast<int>(std::lround(seconds * 120));
        for (int i = 0; i < n; ++i) w->updateBullets();
    };
    run(1);
    EXPECT_NEAR(15, w->bullets[0].radius, 1e-9);  // 2 units per second
    // Drag multiplies the velocity once per step. Over 120 steps 0.9958333 comes to about 0.606,
    // so 20 falls to about 12.1, between the two bounds of 12.0 and 12.4.
    EXPECT_LT(w->bullets[0].vel.y, 20 * 0.62);   // 0.9958333^120
    EXPECT_GT(w->bullets[0].vel.y, 20 * 0.60);
    run(2.5);
    EXPECT_NEAR(20, w->bullets[0].radius, 1e-9);  // capped at 3.5 s
    run(0.5);
    EXPECT_DOUBLE_EQ(20, w->bullets[0].radius);
    // 480 steps have run by now, which is 4 s. Another 59 bring the age to 539 / 120, about 4.49
    // s, just short of the end. Two more steps are then taken, so the result does not hang on how
    // an age of exactly 4.5 is rounded.
    for (int i = 0; i < 59; ++i) w->updateBullets();
    EXPECT_TRUE(w->bullets[0].alive);
    w->updateBullets();
    w->updateBullets();  // past 4.5 s
    EXPECT_FALSE(w->bullets[0].alive);
}

// Takes a seed from launch to its end and looks at what it gives the beast. The steps are: slow
// down until settled, sink at a steady speed while swelling, then vanish and heal.
TEST(Bullets, SeedSettlesSinksAndHealsTheBeast) {
    struct Case {
        double hp;
        double healed;  // 0 = no event
        const char* note;
    };
    // The heal is 4 percent of maxHp, cut to what is missing. With maxHp 1000 that is 40 at 500
    // hp, but only 10 at 990. When nothing is missing, no event is raised either.
    const Case cases[] = {
        {.hp = 500, .healed = 40, .note = "four percent of the maximum"},
        {.hp = 990, .healed = 10, .note = "never above the maximum"},
        {.hp = 1000, .healed = 0, .note = "a beast at full health is not healed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        Enemy& boss = w->spawnEnemy(EnemyType::Boss, {300, 150});
        boss.maxHp = 1000;
        boss.hp = c.hp;
        // The world finds its beast through this id, so the enemy made here has to be registered
        // by hand.
        w->bossId = boss.id;
        Bullet* s = w->fireBullet({300, 300}, 90, 200, BulletShape::Seed, 1, 0);
        ASSERT_NE(nullptr, s);
        s->accel = 50;  // a seed ignores it
        double settledAt = -1;
        // 601 steps are just over five seconds and serve as an upper limit; the loop normally ends
        // when the seed dies.
        for (int i = 0; i < 601 && w->bullets[0].alive; ++i) {
            // Clearing before every step leaves just the events of the last one, the step in which
            // the seed ended. That is why the heal can be counted and read from the back
            // afterwards.
            w->events.clear();
            w->updateBullets();
            if (settledAt < 0 && w->bullets[0].settled) settledAt = w->bullets[0].age;
        }
        // The age is caught in the first step that reports the seed as settled. The tolerance of
        // 0.01 s is a little more than one step.
        EXPECT_NEAR(0.87, settledAt, 0.01);
        const Bullet& b = w->bullets[0];
        EXPECT_FALSE(b.alive);
        // The sinking speed is exactly 28, though accel was set to 50 and the seed was fired at
        // 200.
        EXPECT_DOUBLE_EQ(28, b.vel.y);
        EXPECT_DOUBLE_EQ(13, b.radius);  // swelled to its cap
        const Enemy& after = w->enemies[0];
        EXPECT_DOUBLE_EQ(c.hp + c.healed, after.hp);
        EXPECT_EQ(c.healed > 0 ? 1 : 0, countEvents(*w, EventKind::Healed));
        if (c.healed > 0) {
            EXPECT_EQ(static_cast<int>(c.healed), w->events.back().a);
            EXPECT_DOUBLE_EQ(1, after.healGlow);
        }
    }
}

TEST(Bullets, BurstsMakeTheirChildren) {
    struct Case {
        BulletShape shape;
        double speed;
        std::size_t count;
        BulletShape child;
        double childSpeed;
        double fanStep;  // 0 = ring
        const char* note;
    };
    const double fixed = 95;  // Normal, loop 0
    // Child speeds come in two kinds. Where the parent's motion counts, children fly at 1.4 times
    // its speed, so 100 gives 140; mine, pod and slow fire use the fixed 95. Fire appears twice
    // because its own speed picks the form: a ring of twelve at 10, a fan of three at 100.
    const Case cases[] = {
        {.shape = BulletShape::BigOrb, .speed = 100, .count = 10, .child = BulletShape::Dot,
         .childSpeed = 140, .fanStep = 0, .note = "big orb rings"},
        {.shape = BulletShape::Mine, .speed = 100, .count = 6, .child = BulletShape::Dot,
         .childSpeed = fixed, .fanStep = 0, .note = "mine at the fixed speed"},
        {.shape = BulletShape::Pod, .speed = 50, .count = 8, .child = BulletShape::Drop,
         .childSpeed = fixed, .fanStep = 0, .note = "pod rings drops"},
        {.shape = BulletShape::Fire, .speed = 10, .count = 12, .child = BulletShape::Shard,
         .childSpeed = fixed, .fanStep = 0, .note = "slow fire rings"},
        {.shape = BulletShape::Fire, .speed = 100, .count = 3, .child = BulletShape::Shard,
         .childSpeed = 140, .fanStep = 25, .note = "fast fire fans"},
        {.shape = BulletShape::Ice, .speed = 100, .count = 3, .child = BulletShape::Oval,
         .childSpeed = 140, .fanStep = 30, .note = "ice fans wider"},
        {.shape = BulletShape::Orb, .speed = 100, .count = 3, .child = BulletShape::Dot,
         .childSpeed = 140, .fanStep = 25, .note = "anything else fans dots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        w->bulletShapeOverride = BulletShape::Star;  // children are not restyled
        // The parent is put in the list directly. fireBullet would apply the Star override to it,
        // and a BigOrb, for example, would no longer burst as one.
        w->bullets.push_back(Bullet{});
        Bullet& p = w->bullets[0];
        p.pos = {300, 300};
        p.vel = {c.speed, 0};
        p.shape = c.shape;
        p.color = 2;
        p.burstAt = 0.5;
        // The burst is due at about step 60, and 100 is just a limit. Stopping as soon as the
        // parent dies means the children have not moved yet, so their positions can be compared
        // exactly.
        for (int i = 0; i < 100 && w->bullets[0].alive; ++i) w->updateBullets();
        // The dead parent keeps its record at index 0, hence count + 1. The children were appended
        // to the same list, which may move its storage, so p is not used again after the updates.
        ASSERT_EQ(c.count + 1, w->bullets.size());
        EXPECT_FALSE(w->bullets[0].alive);
        EXPECT_EQ(c.shape == BulletShape::Pod ? 1 : 0, countEvents(*w, EventKind::Explosion));
        const Vec2 at = w->bullets[0].pos;
        for (std::size_t i = 1; i <= c.count; ++i) {
            const Bullet& k = w->bullets[i];
            EXPECT_EQ(c.child, k.shape);
            EXPECT_DOUBLE_EQ(4, k.radius);
            EXPECT_EQ(2, k.color);
            EXPECT_TRUE(at == k.pos);
            EXPECT_NEAR(c.childSpeed, game::length(k.vel), 1e-9);
            if (c.fanStep > 0) {
                // The parent flies along heading 0, so children 1, 2 and 3 are at -fanStep, 0 and
                // +fanStep: -25, 0, 25 for fast fire.
                EXPECT_NEAR((static_cast<double>(i) - 2) * c.fanStep, headingOf(k), 1e-9);
            } else if (i > 1) {
                // Headings jump from 180 to -180 part of the way round a ring. With ten children a
                // step across the jump reads as -324; adding 720 and taking the remainder by 360
                // turns it back into 36.
                const double gap = headingOf(k) - headingOf(w->bullets[i - 1]);
                EXPECT_NEAR(360.0 / static_cast<double>(c.count),
                            std::fmod(gap + 720, 360.0), 1e-9);
            }
        }
    }
}

// Runs several bullets side by side in one world, each showing one rule, and checks them at shared
// moments: 0.5 s, 1 s and 2 s.
TEST(Bullets, MovementRules) {
    auto w = quietWorld();
    // Returns an index rather than a reference, because each further push_back may move the
    // bullets already stored.
    auto add = [&](Vec2 pos, Vec2 vel) -> std::size_t {
        Bullet b;
        b.pos = pos;
        b.vel = vel;
        b.radius = 4;
        w->bullets.push_back(b);
        return w->bullets.size() - 1;
    };
    const std::size_t entering = add({300, -100}, {0, 20});  // slow, from above
    // It passes y = -30 after a quarter of a second and is culled at once, as it is moving away.
    // The entering bullet starts even higher but is coming down, so it is given two seconds to
    // arrive.
    const std::size_t rising = add({300, -25}, {0, -20});
    const std::size_t held = add({100, 400}, {50, 0});
    w->bullets[held].delay = 0.6;
    const std::size_t turning = add({300, 400}, {60, 0});
    w->bullets[turning].turnRate = 90;
    // 0.504 s lies between step 60 and step 61, so rounding cannot add or lose a turn. Sixty steps
    // of 90 / 120 = 0.75 degrees make the 45 checked below.
    w->bullets[turning].turnTime = 0.504;  // sixty turning steps
    const std::size_t braking = add({500, 400}, {0, 30});
    // Without a lower limit this bullet would stop after 0.25 s and then fly backwards, since 30 -
    // 120 * 0.25 = 0.
    w->bullets[braking].accel = -120;
    const std::size_t fading = add({200, 400}, {0, 0});
    w->bullets[fading].life = 0.25;

    for (int i = 0; i < 60; ++i) w->updateBullets();  // 0.5 s
    EXPECT_TRUE(w->bullets[entering].alive);
    EXPECT_FALSE(w->bullets[rising].alive);
    EXPECT_NEAR(100, w->bullets[held].pos.x, 1e-9);   // held still to its delay
    EXPECT_NEAR(45, headingOf(w->bullets[turning]), 1e-6);
    EXPECT_NEAR(60, game::length(w->bullets[turning].vel), 1e-9);
    EXPECT_NEAR(1, game::length(w->bullets[braking].vel), 1e-9);  // never below 1
    EXPECT_FALSE(w->bullets[fading].alive);

    for (int i = 0; i < 60; ++i) w->updateBullets();  // 1 s
    EXPECT_NEAR(45, headingOf(w->bullets[turning]), 1e-6);  // turning has stopped
    // Released at 0.6 s, it has moved for about 0.4 s at 50 units per second, which is 20. The
    // tolerance allows for one step more or less, about 0.42.
    EXPECT_NEAR(120, w->bullets[held].pos.x, 0.5);
    // Still above the field after 2 s: now it is culled.
    for (int i = 0; i < 119; ++i) w->updateBullets();
    // This is step 239, about 1.99 s. The bullet has come down 20 a second and is near y = -60,
    // still well above the field.
    EXPECT_TRUE(w->bullets[entering].alive);
    EXPECT_LT(w->bullets[entering].pos.y, -30);
    // Two steps take the age clearly past 2 s, whichever way the sum of the steps rounds at the
    // limit.
    w->updateBullets();
    w->updateBullets();
    EXPECT_FALSE(w->bullets[entering].alive);
}

// Homing bends the heading by at most homing degrees per second and leaves the speed alone. It
// stops once the bullet's age reaches 3 s.
TEST(Bullets, HomingTurnsTowardsTheShipForThreeSeconds) {
    auto w = quietWorld();
    // From (100, 100) the ship bears about 71.6 degrees, far more than one step may turn, so the
    // clamp decides the result.
    w->playerPos = {300, 700};
    Bullet b;
    b.pos = {100, 100};
    b.vel = {100, 0};
    b.homing = 60;
    w->bullets.push_back(b);
    w->updateBullets();
    EXPECT_NEAR(0.5, headingOf(w->bullets[0]), 1e-9);  // clamped to 60/120
    EXPECT_NEAR(100, game::length(w->bullets[0].vel), 1e-9);
    w->bullets[0].age = 3;
    const double before = headingOf(w->bullets[0]);
    w->updateBullets();
    // Exact equality is meant: once homing is over, the velocity is not even rotated by zero and
    // rescaled.
    EXPECT_DOUBLE_EQ(before, headingOf(w->bullets[0]));
}

TEST(Bullets, HyperClearsAroundTheShip) {
    auto w = quietWorld();
    w->playerPos = {300, 600};
    w->hyperTime = 2;
    // The two bullets stand still on opposite sides of the ship, 45 and 50 away, and so bracket
    // the clearing distance.
    w->fireBullet({300, 645}, 0, 0, BulletShape::Dot, 0, 0);
    w->fireBullet({300, 550}, 0, 0, BulletShape::Dot, 0, 0);
    w->updateBullets();
    EXPECT_FALSE(w->bullets[0].alive);
    EXPECT_TRUE(w->bullets[1].alive);
    ASSERT_EQ(1, countEvents(*w, EventKind::Hit));
    EXPECT_DOUBLE_EQ(2, w->events.back().value);
}

TEST(Bullets, CancellingLeavesEveryEighthAsACrystal) {
    auto w = quietWorld();
    // Every bullet gets its own position, so a crystal can be traced back to the one bullet it
    // came from.
    for (int i = 0; i < 20; ++i)
        w->fireBullet({50.0 + 20 * i, 100.0 + 10 * i}, 90, 100, BulletShape::Orb, 0, 0);
    w->bullets[3].alive = false;  // already gone: not counted
    w->fireBullet({300, 5}, 90, 100, BulletShape::Orb, 0, 0);  // 20th counted, at the edge
    w->events.clear();
    w->cancelBullets(true);
    for (const Bullet& b : w->bullets) EXPECT_FALSE(b.alive);
    // Counted in order without bullet 3: numbers 1, 9, 17 are bullets 0, 9, 17.
    ASSERT_EQ(3u, w->items.size());
    // Up to the gap a bullet's number is its index plus one; past bullet 3 the number equals the
    // index. Numbers 1, 9 and 17 are therefore indices 0, 9 and 17.
    const std::size_t from[3] = {0, 9, 17};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ItemKind::Crystal, w->items[i].kind);
        EXPECT_TRUE(w->bullets[from[i]].pos == w->items[i].pos);
        EXPECT_DOUBLE_EQ(-40, w->items[i].vel.y);
    }
    // The whole sweep is reported once, and its value is the count of bullets that were alive: 20
    // of the 21 records.
    ASSERT_EQ(1u, w->events.size());
    EXPECT_EQ(EventKind::Cancel, w->events[0].kind);
    EXPECT_DOUBLE_EQ(20, w->events[0].value);

    // Twenty plain bullets: crystals from 1, 9 and 17, value 20; without
    // crystals nothing is left and nothing counted.
    for (const bool crystals : {true, false}) {
        auto v = quietWorld();
        for (int i = 0; i < 20; ++i) v->fireBullet({100.0 + 10 * i, 300}, 90, 100, BulletShape::Dot, 0, 0);
        v->cancelBullets(crystals);
        EXPECT_EQ(crystals ? 3u : 0u, v->items.size());
        EXPECT_DOUBLE_EQ(crystals ? 20 : 0, v->events.back().value);
        if (crystals) {
            // With no gap in the numbering the seventeenth bullet is index 16, at 100 + 10 * 16 =
            // 260.
            EXPECT_DOUBLE_EQ(260, v->items[2].pos.x);
        }
    }
}

// Two copies of one beam, the first tied to an enemy and the second free, run together so that
// effects of the owner can be told from those of the beam's own clock.
TEST(Beams, ChargeSweepEndAndOwner) {
    auto w = quietWorld();
    Enemy& owner = w->spawnEnemy(EnemyType::Boss, {200, 100});
    // The id is kept because the owner is looked up again later with find.
    const int ownerId = owner.id;
    Beam b;
    b.ownerId = ownerId;
    b.angle = 90;
    b.turnRate = 12;
    b.warn = 0.5;
    b.duration = 1;
    w->beams.push_back(b);
    Beam fixed = b;
    // An owner of -1 means the beam belongs to nobody: it stays at its own origin and no enemy's
    // death ends it.
    fixed.ownerId = -1;
    fixed.origin = {10, 10};
    w->beams.push_back(fixed);

    w->updateBeams();
    EXPECT_EQ(2, countEvents(*w, EventKind::BeamCharge));
    // The first beam was never given an origin. Its charge event lies at x = 200 because an owned
    // beam is placed on its owner.
    EXPECT_DOUBLE_EQ(200, w->events[0].pos.x);
    w->events.clear();
    for (int i = 0; i < 120; ++i) w->updateBeams();  // 1 s in: half a second active
    EXPECT_EQ(0, countEvents(*w, EventKind::BeamCharge));
    // 121 steps have run, about 1.008 s, of which the first 0.5 s was warning. Turning 0.1 degrees
    // a step since then gives a little over 6 degrees.
    EXPECT_NEAR(96.2, w->beams[1].angle, 0.11);
    EXPECT_TRUE(w->beams[1].alive);

    // Its owner gone, a beam vanishes in that same step.
    w->find(ownerId)->alive = false;
    w->updateBeams();
    EXPECT_FALSE(w->beams[0].alive);
    EXPECT_TRUE(w->beams[1].alive);
    for (int i = 0; i < 60; ++i) w->updateBeams();
    // After 182 steps, about 1.52 s, the beam is past warn + duration = 1.5 s. One full active
    // second at 12 degrees explains the final 102.
    EXPECT_FALSE(w->beams[1].alive);
    EXPECT_NEAR(102, w->beams[1].angle, 0.11);  // it turned only while active
}

TEST(Wind, BlowsShotsAsideAndPushesBullets) {
    auto w = quietWorld();
    // Damage, pierce, life and targetId all start away from the values a blown shot ends with, so
    // each check below can fail if the wind leaves that field alone.
    auto shot = [&](game::ShotKind kind, Vec2 pos) {
        game::Shot s;
        s.kind = kind;
        s.pos = pos;
        s.vel = {0, -900};
        s.damage = 3;
        s.pierce = true;
        s.life = 2;
        s.age = 0.2;
        s.targetId = 5;
        w->shots.push_back(s);
    };
    shot(game::ShotKind::Vulcan, {400, 300});
    // Same place as the first shot, but a laser: its damage must stay 3, so the kind decides, not
    // the position.
    shot(game::ShotKind::Laser, {400, 300});
    shot(game::ShotKind::Vulcan, {300, 300});  // at the centre: left alone
    shot(game::ShotKind::Vulcan, {600, 300});  // out of reach
    w->fireBullet({300, 400}, 90, 50, BulletShape::Dot, 0, 0);
    // The blast is centred on (300, 300) and reaches 200. The last shot is 300 away and the bullet
    // 100, so the first is spared and the second is pushed.
    w->windBlast({300, 300}, 200, 1);

    const game::Shot& blown = w->shots[0];
    EXPECT_DOUBLE_EQ(0, blown.damage);
    EXPECT_FALSE(blown.pierce);
    EXPECT_EQ(-1, blown.targetId);
    EXPECT_NEAR(0.8, blown.life, 1e-12);
    // A blown shot gets a new direction but keeps its speed of 900.
    EXPECT_NEAR(900, game::length(blown.vel), 1e-9);
    // Out along (0.55 n + 0.85 t): n = +x, t = +y.
    EXPECT_NEAR(std::atan2(0.85, 0.55), std::atan2(blown.vel.y, blown.vel.x), 1e-12);
    EXPECT_DOUBLE_EQ(3, w->shots[1].damage);
    EXPECT_DOUBLE_EQ(3, w->shots[2].damage);
    EXPECT_DOUBLE_EQ(3, w->shots[3].damage);

    // The bullet below the centre is pushed sideways (t = -x) and outwards.
    const Bullet& b = w->bullets[0];
    // Unlike a shot, the bullet keeps its own velocity, and one step's worth of push is added to
    // it: -1.95 sideways, and 0.675 outwards on top of the 50 it had.
    EXPECT_NEAR(-260 * 0.9 / 120, b.vel.x, 1e-9);
    EXPECT_NEAR(50 + 90 * 0.9 / 120, b.vel.y, 1e-9);
}
