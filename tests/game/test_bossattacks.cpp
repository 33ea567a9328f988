// Boss attack kinds: what one volley makes, its looks, geometry, the bullet
// cap, parts, studs, satellites and summons.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/bestiary.h"
#include "game/bossbrain.h"
#include "game/bosses.h"
#include "world_fixture.h"

namespace {

using game::Atk;
using game::BulletShape;
using game::EnemyType;
using game::EventKind;

// The beast of `stage` at (300, 200) with its family, the ship at (300, 700);
// loop 2 on Normal gives two extra shots.
std::unique_ptr<game::World> arena(int stage, int loop = 0) {
    // Each call builds a separate world from the level's own seed, so two arenas with the same
    // stage and loop start from identical generator states. Some tests below rely on that.
    auto w = std::make_unique<game::World>(stage, game::Difficulty::Normal, game::Loadout{}, 3, 0,
                                           loop, game::World::levelSeed(stage, loop));
    // With the scripted spawns and the mid-boss switched off, the beast and its family are the
    // foes a test starts with, so the enemy counts taken before a volley stay meaningful.
    w->script.spawns.clear();
    w->script.midBossTime = -1;
    w->skipTo(30);
    w->playerPos = {300, 700};
    w->bossId = game::buildBoss(*w, stage);
    // buildBoss leaves the beast above the field, so it is moved to its firing place by hand.
    game::Enemy& b = *w->find(w->bossId);
    b.pos = {300, 200};
    // No step runs here to carry the attached parts along. Without this loop, shots from a part
    // would start where the part stood before the beast was moved.
    for (game::Enemy& p : w->enemies)
        if (p.parentId == b.id && p.move == game::Move::Attached) p.pos = b.pos + p.partOffset;
    // Events raised while building are dropped, so a later count covers the volley under test and
    // nothing before it.
    w->events.clear();
    return w;
}

// Looks the beast up by id on each call and dereferences the result unchecked, so the beast must
// still be in the world.
game::Enemy& boss(game::World& w) { return *w.find(w.bossId); }

// Both ends are inclusive. {44, 44} demands exactly 44 and the default demands exactly none.
struct Range {
    int lo = 0, hi = 0;
};

// A field left out of a row is still an expectation: no bullets, no beams or no new foes. Row 14,
// for example, passes only if the volley makes none of these and returns 2.4.
struct Row {
    int kind;
    Range bullets0 = {}, bullets2 = {};  // at no and at two extra shots
    // Compared only when the volley made a bullet, so the default in a row without bullets is
    // never looked at.
    BulletShape shape = BulletShape::NoShape;  // of the first bullet
    int beams = 0;
    int beamKind = 0;
    // The loop 2 pass skips this number, while beams must match in both passes.
    int spawned = 0;              // new foes at no extra shots
    double recovery = 1.0;
};

// The hedgehog: a water beast, not a fire beast, not winged; two fans as
// its parts, no turrets, pincers, fins, cores or satellites.
const Row kRows[] = {
    {.kind = 0, .recovery = 1.0},
    {.kind = 1, .bullets0 = {44, 44}, .bullets2 = {58, 60}, .shape = BulletShape::Drop, .recovery = 1.6},
    {.kind = 2, .bullets0 = {4, 4}, .bullets2 = {6, 6}, .shape = BulletShape::Drop, .recovery = 0.9},
    {.kind = 3, .bullets0 = {5, 5}, .bullets2 = {7, 7}, .shape = BulletShape::Orb, .recovery = 1.2},
    {.kind = 4, .bullets0 = {5, 5}, .bullets2 = {7, 7}, .shape = BulletShape::Orb, .recovery = 1.8},
    {.kind = 5, .bullets0 = {5, 5}, .bullets2 = {7, 7}, .shape = BulletShape::Orb, .recovery = 1.2},
    {.kind = 6, .beams = 1, .beamKind = 0, .recovery = 1.6},
    {.kind = 7, .beams = 1, .beamKind = 0, .recovery = 4.6},
    {.kind = 8, .bullets0 = {18, 18}, .bullets2 = {26, 26}, .shape = BulletShape::Leaf, .recovery = 1.4},
    {.kind = 9, .bullets0 = {3, 3}, .bullets2 = {5, 5}, .shape = BulletShape::Bubble, .recovery = 1.8},
    {.kind = 10, .bullets0 = {10, 10}, .bullets2 = {16, 16}, .shape = BulletShape::Shard, .recovery = 1.7},
    {.kind = 11, .spawned = 3, .recovery = 3.2},
    {.kind = 12, .bullets0 = {28, 30}, .bullets2 = {42, 44}, .shape = BulletShape::Orb, .recovery = 1.6},
    {.kind = 13, .bullets0 = {2, 2}, .bullets2 = {3, 3}, .shape = BulletShape::Orb, .recovery = 1.6},
    {.kind = 14, .recovery = 2.4},
    {.kind = 15, .bullets0 = {19, 20}, .bullets2 = {19, 20}, .shape = BulletShape::Orb, .recovery = 2.2},
    {.kind = 16, .beams = 1, .beamKind = 1, .recovery = 1.5},
    {.kind = 17, .bullets0 = {5, 5}, .bullets2 = {7, 7}, .shape = BulletShape::Shard, .recovery = 1.5},
    {.kind = 18, .recovery = 2.6},
    {.kind = 19, .bullets0 = {5, 5}, .bullets2 = {7, 7}, .shape = BulletShape::Orb, .recovery = 1.2},
    {.kind = 20, .bullets0 = {20, 21}, .bullets2 = {27, 28}, .shape = BulletShape::Crescent, .recovery = 1.9},
    {.kind = 21, .spawned = 2, .recovery = 2.0},
    {.kind = 22, .spawned = 1, .recovery = 2.6},
    {.kind = 23, .bullets0 = {2, 2}, .bullets2 = {3, 3}, .shape = BulletShape::Rocket, .recovery = 2.8},
    {.kind = 24, .spawned = 2, .recovery = 2.4},
    {.kind = 25, .bullets0 = {4, 4}, .bullets2 = {6, 6}, .shape = BulletShape::Oval, .recovery = 0.9},
    {.kind = 26, .recovery = 1.5},
    {.kind = 27, .spawned = 2, .recovery = 2.2},
    {.kind = 28, .spawned = 7, .recovery = 2.6},
    {.kind = 29, .bullets0 = {8, 8}, .bullets2 = {8, 8}, .shape = BulletShape::Drop, .recovery = 2.0},
    {.kind = 30, .bullets0 = {4, 4}, .bullets2 = {6, 6}, .shape = BulletShape::Oval, .recovery = 0.9},
    {.kind = 31, .recovery = 3.2},
    {.kind = 32, .recovery = 6.2},
    {.kind = 33, .bullets0 = {8, 8}, .bullets2 = {8, 8}, .shape = BulletShape::Dot, .recovery = 2.6},
    {.kind = 34, .spawned = 2, .recovery = 2.4},
    {.kind = 35, .recovery = 2.6},
    {.kind = 36, .recovery = 6.0},
    {.kind = 37, .bullets0 = {7, 7}, .bullets2 = {11, 11}, .shape = BulletShape::Slime, .recovery = 2.0},
    {.kind = 38, .bullets0 = {4, 4}, .bullets2 = {4, 4}, .shape = BulletShape::Ice, .recovery = 2.2},
    {.kind = 39, .bullets0 = {3, 3}, .bullets2 = {3, 3}, .shape = BulletShape::Seed, .recovery = 2.4},
    {.kind = 40, .bullets0 = {4, 4}, .bullets2 = {4, 4}, .shape = BulletShape::Frost, .recovery = 2.8},
    {.kind = 41, .recovery = 3.6},
    {.kind = 42, .bullets0 = {2, 2}, .bullets2 = {4, 4}, .shape = BulletShape::Beetle, .recovery = 1.7},
    {.kind = 43, .spawned = 2, .recovery = 2.0},  // two crabs
    {.kind = 44, .beams = 3, .beamKind = 1, .recovery = 2.2},
    {.kind = 45, .bullets0 = {14, 18}, .bullets2 = {14, 18}, .shape = BulletShape::Orb, .recovery = 2.2},
    {.kind = 46, .bullets0 = {9, 9}, .bullets2 = {9, 9}, .shape = BulletShape::BigOrb, .recovery = 1.6},
    {.kind = 47, .bullets0 = {4, 4}, .bullets2 = {4, 4}, .shape = BulletShape::Mine, .recovery = 2.6},
    {.kind = 48, .bullets0 = {12, 14}, .bullets2 = {12, 14}, .shape = BulletShape::Slime, .recovery = 3.0},
    {.kind = 49, .bullets0 = {4, 4}, .bullets2 = {4, 4}, .shape = BulletShape::Fire, .recovery = 2.4},
    {.kind = 50, .bullets0 = {1, 1}, .bullets2 = {1, 1}, .shape = BulletShape::Fire, .recovery = 2.8},
    {.kind = 51, .recovery = 1.0},
    {.kind = 52, .recovery = 1.0},
    {.kind = 53, .bullets0 = {12, 12}, .bullets2 = {12, 12}, .shape = BulletShape::Larva, .recovery = 2.8},
    {.kind = 54, .bullets0 = {10, 10}, .bullets2 = {10, 10}, .shape = BulletShape::Slime, .recovery = 2.6},
    {.kind = 60, .recovery = 1.2},
};

// Runs each row twice, at loop 0 against bullets0 and at loop 2 against bullets2. Kind 1 must make
// 44 bullets in the first pass and 58 to 60 in the second.
TEST(BossAttacks, EveryKindOnTheHedgehog) {
    for (const Row& r : kRows) {
        for (int loop : {0, 2}) {
            SCOPED_TRACE("kind " + std::to_string(r.kind) + " loop " + std::to_string(loop));
            // A fresh arena per pass keeps bullets, beams, cooldowns and generator draws of one
            // kind from leaking into the next.
            auto w = arena(0, loop);
            // This already includes the beast and its two fans, so only the growth is compared
            // further down.
            const std::size_t enemies = w->enemies.size();
            const double rec = game::bossAttackForTest(*w, boss(*w), r.kind);
            EXPECT_DOUBLE_EQ(r.recovery, rec);
            // A volley may set the override while it fires but has to put it back, or later
            // bullets would inherit its look.
            EXPECT_EQ(BulletShape::NoShape, w->bulletShapeOverride);
            const Range n = loop == 0 ? r.bullets0 : r.bullets2;
            EXPECT_GE(static_cast<int>(w->bullets.size()), n.lo);
            EXPECT_LE(static_cast<int>(w->bullets.size()), n.hi);
            // Reading the first element of an empty list is undefined, and rows without bullets do
            // reach this point.
            if (!w->bullets.empty()) {
                EXPECT_EQ(r.shape, w->bullets[0].shape);
            }
            EXPECT_EQ(static_cast<std::size_t>(r.beams), w->beams.size());
            for (const game::Beam& b : w->beams) EXPECT_EQ(r.beamKind, b.kind);
            // The rows hold no spawn count for two extra shots, so loop 2 is left unchecked here.
            if (loop == 0) {
                EXPECT_EQ(enemies + r.spawned, w->enemies.size());
            }
        }
    }
}

// Fires each kind once, then checks what the new foes are and how often one event kind was raised.
// An expected count of 0 is a real check: Pups must raise Dust once, Eggs must not raise it at
// all.
TEST(BossAttacks, SpawnsAndEvents) {
    struct Case {
        Atk kind;
        EnemyType type;
        int objectKind;   // Small: 1 pup, 3 egg; -1 any
        game::Move move;
        EventKind event;
        int events;
    };
    // The rows with type Boss are there for their event counts. If such a volley adds no foe, the
    // type and move columns are never compared.
    const Case cases[] = {
        {.kind = Atk::SeekerTrio, .type = EnemyType::Insect, .objectKind = 0, .move = game::Move::Seek, .event = EventKind::EnemyShot, .events = 0},
        {.kind = Atk::Spores, .type = EnemyType::Spore, .objectKind = -1, .move = game::Move::Straight, .event = EventKind::EnemyShot, .events = 0},
        {.kind = Atk::Pups, .type = EnemyType::Small, .objectKind = int(game::SmallKind::Pup), .move = game::Move::Drift, .event = EventKind::Dust, .events = 1},
        {.kind = Atk::Eggs, .type = EnemyType::Small, .objectKind = int(game::SmallKind::Egg), .move = game::Move::Drift, .event = EventKind::Dust, .events = 0},
        {.kind = Atk::MinionWall, .type = EnemyType::Minion, .objectKind = 0, .move = game::Move::Weave, .event = EventKind::BeastCall, .events = 1},
        {.kind = Atk::Minions, .type = EnemyType::Minion, .objectKind = 0, .move = game::Move::Seek, .event = EventKind::BeastCall, .events = 1},
        {.kind = Atk::TossRain, .type = EnemyType::Boss, .objectKind = -1, .move = game::Move::Boss, .event = EventKind::Toss, .events = 10},
        {.kind = Atk::VeilCloud, .type = EnemyType::Boss, .objectKind = -1, .move = game::Move::Boss, .event = EventKind::Veil, .events = 16},
        {.kind = Atk::TwinRing, .type = EnemyType::Boss, .objectKind = -1, .move = game::Move::Boss, .event = EventKind::EnemyShot, .events = 1},
        {.kind = Atk::ArcFountain, .type = EnemyType::Boss, .objectKind = -1, .move = game::Move::Boss, .event = EventKind::Splash, .events = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto w = arena(0);
        const std::size_t before = w->enemies.size();
        game::bossAttackForTest(*w, boss(*w), static_cast<int>(c.kind));
        // Relies on new foes being appended, so everything from the old size onwards came from
        // this volley. If nothing was spawned the loop does not run, and the number of new foes is
        // not checked here.
        for (std::size_t i = before; i < w->enemies.size(); ++i) {
            const game::Enemy& e = w->enemies[i];
            EXPECT_EQ(c.type, e.type);
            EXPECT_EQ(c.move, e.move);
            // For a minion, kind holds the index of its beast, which is 0 because the arena is
            // stage 0.
            if (c.type == EnemyType::Minion) {
                EXPECT_EQ(0, e.kind);  // the beast index
            } else if (c.objectKind >= 0) {
                EXPECT_EQ(c.objectKind, e.kind);
            }
        }
        EXPECT_EQ(c.events, gametest::countEvents(*w, c.event));
    }
}

// The same attack kind must look different depending on the beast that fires it, and the override
// must be cleared after each volley.
TEST(BossAttacks, FamilyLooks) {
    // A fire beast that is not a water beast keeps the bursting ball.
    auto fire = arena(50);
    game::bossAttackForTest(*fire, boss(*fire), static_cast<int>(Atk::BurstBalls));
    // Stops the test here, since the next line reads the first bullet.
    ASSERT_FALSE(fire->bullets.empty());
    EXPECT_EQ(BulletShape::BigOrb, fire->bullets[0].shape);
    // A water beast's balls take the bubble look.
    auto water = arena(0);
    game::bossAttackForTest(*water, boss(*water), static_cast<int>(Atk::BurstBalls));
    EXPECT_EQ(BulletShape::Bubble, water->bullets[0].shape);
    // Any other kind of a fire beast burns.
    game::bossAttackForTest(*fire, boss(*fire), static_cast<int>(Atk::GapRings));
    // The balls of the earlier volley are still at the front of this list, so the last bullet is
    // the one that belongs to the rings.
    EXPECT_EQ(BulletShape::Flame, fire->bullets.back().shape);
    EXPECT_EQ(BulletShape::NoShape, fire->bulletShapeOverride);
    // A winged beast's homing pair are leaves.
    auto bird = arena(13);
    game::bossAttackForTest(*bird, boss(*bird), static_cast<int>(Atk::HomingPair));
    EXPECT_EQ(BulletShape::Leaf, bird->bullets[0].shape);
    // Kind 200 lies beyond the kinds in kRows. It must still return a recovery, the same 1.2 as
    // row 60, and leave no override behind.
    EXPECT_DOUBLE_EQ(1.2, game::bossAttackForTest(*bird, boss(*bird), 200));
    EXPECT_EQ(BulletShape::NoShape, bird->bulletShapeOverride);
}

// Angles are in degrees with y growing downwards, so 90 points from the beast at (300, 200)
// straight at the ship at (300, 700).
double angleOf(const game::Bullet& b) { return gametest::angleOf(b.vel); }

// Each block takes its own arena and checks one pattern against numbers worked out by hand.
TEST(BossAttacks, Geometry) {
    {  // Bursting balls at aim - 25, aim, aim + 25, then further right.
        // Loop 2 adds two shots to the usual three, which is what brings out the part of the fan
        // beyond aim + 25.
        auto w = arena(0, 2);
        game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::BurstBalls));
        ASSERT_EQ(5u, w->bullets.size());
        // i = 1 gives 90, the aim itself. The extra balls go on to 140 and 165, so the fan grows
        // on one side only and is not mirrored.
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(65 + 25 * i, angleOf(w->bullets[i]), 1e-9);
    }
    {  // Mortar shells: the centre one left out, six above intensity 1.4.
        auto w = arena(0);
        // Calling attack directly lets the test choose the intensity, its last argument. Exactly
        // 1.4 must still give four shells, so the threshold is exclusive.
        game::attack(*w, boss(*w), Atk::MortarFan, {300, 200}, 0, 1.4);
        EXPECT_EQ(4u, w->bullets.size());
        // Empties the first fan so that the indices below start at the first shell of the second
        // one.
        w->bullets.clear();
        game::attack(*w, boss(*w), Atk::MortarFan, {300, 200}, 0, 1.5);
        ASSERT_EQ(6u, w->bullets.size());
        // The shells are 24 degrees apart and straddle the aim at -12 and 12, so none flies
        // straight at the ship. The outer two leave at 30 and 150.
        const double offs[6] = {-60, -36, -12, 12, 36, 60};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(90 + offs[i], angleOf(w->bullets[i]), 1e-9);
    }
    {  // The wall's gap keeps 70 from the edge.
        auto w = arena(0);
        w->playerPos = {0, 700};
        game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::DropWall));
        // The ship at x 0 puts the gap centre at 70: 41, 67 and 93 stay empty.
        std::vector<double> xs;
        // The positions are kept in firing order and not sorted, so the checks below also need the
        // wall to be built from left to right.
        for (const game::Bullet& b : w->bullets) xs.push_back(b.pos.x);
        // Slots are 26 apart: 15, 41, 67, 93, 119. Those at 41, 67 and 93 lie within 29 of the gap
        // centre at 70, while 15 and 119 lie 55 and 49 away and are filled. That makes the second
        // bullet stand at 119.
        ASSERT_EQ(20u, xs.size());
        EXPECT_EQ(15, xs[0]);
        EXPECT_EQ(119, xs[1]);
    }
    {  // A meteor aimed 10 away runs 40 out, stops, bursts 0.55 s later.
        auto w = arena(0);
        // A copy of the generator foretells the volley's draws without using them up. The order
        // matters: distance first, then angle.
        game::Rng peek = w->rng;
        const double r = 110 + 40 * peek.uniform();
        const double t = 360 * peek.uniform();
        // The landing point is 110 to 150 away from the ship, in any direction.
        const game::Vec2 T = w->playerPos + game::fromAngle(t) * r;
        // Guards the setup: a landing point near a side edge would be clamped sideways, and the
        // distances worked out below assume the drawn x.
        ASSERT_GT(T.x, 40);
        ASSERT_LT(T.x, game::kBaseFieldW - 40);
        game::Enemy& b = boss(*w);
        // Places the beast exactly 10 from the clamped landing point, well under the shortest run
        // of 40. The y clamp can matter, because the ship at 700 allows points below 740.
        b.pos = {std::clamp(T.x, 40.0, 560.0) + 10, std::clamp(T.y, 120.0, 740.0)};
        game::bossAttackForTest(*w, b, static_cast<int>(Atk::Meteor));
        ASSERT_EQ(1u, w->bullets.size());
        const game::Bullet& m = w->bullets[0];
        // To stop after 40 at a braking of 170, the start speed is the square root of 2 x 170 x 40
        // = 13600, about 116.6.
        EXPECT_NEAR(116.6, game::length(m.vel), 0.05);
        EXPECT_DOUBLE_EQ(11, m.radius);
        EXPECT_DOUBLE_EQ(-170, m.accel);
        // The meteor stands still after 116.619 / 170 = 0.686 s, and 0.55 s more gives a burst at
        // about 1.236 s.
        EXPECT_NEAR(116.619 / 170 + 0.55, m.burstAt, 1e-3);
        // Stopping distance is speed squared over twice the braking, hence 340. This ties speed
        // and braking together, so changing just one of them fails here.
        EXPECT_NEAR(40, game::length(m.vel) * game::length(m.vel) / 340, 1e-9);
    }
    {  // The parting fan's middle three vanish after 0.6 to 1.0 s.
        auto w = arena(0);
        game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::PartingFan));
        ASSERT_EQ(9u, w->bullets.size());
        // Indices 3 to 5 are the middle of nine. The other six keep a life of 0, which means no
        // vanishing time was set for them.
        for (int i = 0; i < 9; ++i) {
            const double life = w->bullets[i].life;
            if (i >= 3 && i <= 5) {
                EXPECT_GE(life, 0.6);
                EXPECT_LT(life, 1.0);
            } else {
                EXPECT_EQ(0, life);
            }
        }
    }
    {  // At n = 4 the closing fan leaves out its two inner bullets.
        auto w = arena(0);
        game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::ClosingFan));
        EXPECT_EQ(2u, w->bullets.size());
    }
}

// Draws between two generator states (at most `limit`).
int drawsBetween(game::Rng from, const game::Rng& to, int limit = 2000) {
    // Steps a private copy of the first state until it equals the second, and the number of steps
    // is the number of draws. Equal states give 0, and -1 means the second state was not reached
    // within the limit.
    for (int n = 0; n <= limit; ++n) {
        if (from.state == to.state) return n;
        from.uniform();
    }
    return -1;
}

// Fires each kind in two identical worlds, one of which has no room for bullets, and compares the
// draws used. Patterns must go on drawing for refused bullets, or the random sequence after a
// volley would depend on how crowded the screen was.
TEST(BossAttacks, AFullBulletListSpendsTheSameDraws) {
    for (int kind = 0; kind <= 54; ++kind) {
        SCOPED_TRACE(kind);
        auto open = arena(0);
        auto full = arena(0);
        // Off the field, so no meteor is redrawn for standing too near it.
        open->playerPos = full->playerPos = {-500, 700};
        while (full->bullets.size() <= game::kMaxBullets) full->bullets.push_back({});
        // The full world now holds kMaxBullets + 1 bullets, because its filling loop runs while
        // the size is still at the cap.
        const game::Rng start = open->rng;
        // Both counts below start from this one state, so they can be compared only if the worlds
        // agree here.
        ASSERT_EQ(start.state, full->rng.state);
        game::bossAttackForTest(*open, boss(*open), kind);
        game::bossAttackForTest(*full, boss(*full), kind);
        const int a = drawsBetween(start, open->rng), b = drawsBetween(start, full->rng);
        // A count of -1 would make the comparison below meaningless, so it ends the test.
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        // Only draws that would set members of refused bullets are saved.
        int saved = 0;
        // These are draws made for a bullet after it was added. The parting fan's three are the
        // lifetimes of its middle bullets, and a meteor shower saves one for each bullet the open
        // world made.
        if (kind == static_cast<int>(Atk::Drips)) saved = 7;
        if (kind == static_cast<int>(Atk::PartingFan)) saved = 3;
        if (kind == static_cast<int>(Atk::MeteorShower))
            saved = static_cast<int>(open->bullets.size());
        EXPECT_EQ(a - saved, b);
        // The size must not have moved, so no attack kind may add a bullet past the cap.
        EXPECT_EQ(game::kMaxBullets + 1, full->bullets.size());
    }
}

// Covers attacks that fire from the beast's parts, studs, satellites or core, where the state of
// those decides what comes out.
TEST(BossAttacks, PartsStudsAndSatellites) {
    {  // The toad: turret fans with its turrets shot off fire nothing.
        auto w = arena(1);
        // The parts are only marked dead and stay in the list, so the attack has to look at the
        // flag and not just at the type.
        for (game::Enemy& p : w->enemies)
            if (p.type == EnemyType::Part) p.alive = false;
        // With nothing left to fire, the attack returns a short recovery of 0.4.
        EXPECT_DOUBLE_EQ(0.4, game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::TurretFans)));
        EXPECT_TRUE(w->bullets.empty());
    }
    {  // A turret at offset x 0 crosses at 70 degrees.
        auto w = arena(1);
        game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::TurretCross));
        double sum = 0;
        int n = 0;
        for (const game::Bullet& b : w->bullets) {
            // Keeps only bullets that start at the beast's own x, which are those of the turret
            // with offset 0. Turrets to either side are skipped.
            if (std::fabs(b.pos.x - 300) > 1e-9) continue;
            sum += angleOf(b);
            ++n;
        }
        ASSERT_EQ(5, n);
        // The mean of the five angles gives the middle of the fan. 70 instead of the straight-down
        // 90 shows the tilt.
        EXPECT_NEAR(70, sum / n, 1e-9);
    }
    {  // Studs cool for 2.5 s: a second volley is an accelerating ring.
        auto w = arena(28);
        // No step runs between the two volleys, so the studs are still cooling at the second. The
        // recoveries, 2.0 and then 1.9, tell which of the two patterns was fired.
        EXPECT_DOUBLE_EQ(2.0, game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::StudVolley)));
        EXPECT_EQ(8u, w->bullets.size());
        EXPECT_DOUBLE_EQ(1.9, game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::StudVolley)));
        EXPECT_DOUBLE_EQ(70, w->bullets.back().accel);
    }
    {  // Satellites: at most four fire below intensity 1.6.
        auto w = arena(12);
        game::attack(*w, boss(*w), Atk::SatelliteVolley, {300, 200}, 0, 1.5);
        // Four satellites with four bullets each make 16, and the four shot events match one per
        // satellite. The beast of this stage has twelve, so the limit is really reached.
        EXPECT_EQ(16u, w->bullets.size());
        EXPECT_EQ(4, gametest::countEvents(*w, EventKind::EnemyShot));
    }
    {  // The raccoon's core in phase 2.
        auto w = arena(21);
        // The phase is set by hand because the fight itself is not played out here.
        boss(*w).fightPhase = 2;
        EXPECT_DOUBLE_EQ(3.9, game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::CoreHold)));
        EXPECT_DOUBLE_EQ(3.0, boss(*w).binWait);
    }
}

// Checks the limits on summoned foes: the gap in a wall, the caps, and the intensity at which one
// more appears.
TEST(BossAttacks, Summons) {
    {  // A wall with its gap at slot 7 leaves slots 7 to 9 empty.
        auto w = arena(24);
        // Advances the world's generator one draw at a time until its next draw will choose slot
        // 7. That needs a draw of about 0.875 or more, roughly one in eight, so 1000 tries are
        // plenty.
        for (int i = 0; i < 1000; ++i) {
            game::Rng peek = w->rng;
            if (static_cast<int>(7.999999 * peek.uniform()) == 7) break;
            w->rng.uniform();
        }
        const std::size_t before = w->enemies.size();
        game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::MinionWall));
        // The wall has ten slots, and with 7 to 9 empty the seven foes fill slots 0 to 6.
        ASSERT_EQ(before + 7, w->enemies.size());
        for (std::size_t i = before; i < w->enemies.size(); ++i) {
            const double x = w->enemies[i].pos.x;
            // Slots start at x 34 and stand (kBaseFieldW - 68) / 9 apart. The bound is the x of
            // slot 7 less 1 for rounding, so a foe in the gap fails.
            EXPECT_LT(x, 34 + 7 * (game::kBaseFieldW - 68) / 9 - 1);
            EXPECT_FALSE(w->enemies[i].targetable);
        }
    }
    {  // The buffalo's runners: never more than three.
        auto w = arena(18);
        // The parent id is what makes these three count as the beast's own runners.
        for (int i = 0; i < 3; ++i) w->spawnEnemy(EnemyType::Minion, {0, 0}).parentId = w->bossId;
        const std::size_t before = w->enemies.size();
        // The refused summon still costs the full recovery and still raises its call once, so the
        // beast's rhythm does not change.
        EXPECT_DOUBLE_EQ(2.4, game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::Minions)));
        EXPECT_EQ(before, w->enemies.size());
        EXPECT_EQ(1, gametest::countEvents(*w, EventKind::BeastCall));
    }
    {  // An extra egg needs more than intensity 1.6.
        auto w = arena(22);
        const std::size_t before = w->enemies.size();
        game::attack(*w, boss(*w), Atk::Eggs, {300, 200}, 0, 1.6);
        EXPECT_EQ(before + 2, w->enemies.size());
        // The first two eggs are still there, so three more bring the growth to five. Exactly 1.6
        // gave two, so this threshold is exclusive as well.
        game::attack(*w, boss(*w), Atk::Eggs, {300, 200}, 0, 1.61);
        EXPECT_EQ(before + 5, w->enemies.size());
    }
    {  // At the enemy cap the pups stop, the dust still rises.
        auto w = arena(11);
        while (w->enemies.size() < game::kMaxEnemies) w->spawnEnemy(EnemyType::Small, {0, 0});
        EXPECT_DOUBLE_EQ(2.4, game::bossAttackForTest(*w, boss(*w), static_cast<int>(Atk::Pups)));
        // The volley must stop at the cap itself and not use the extra room that the beast's
        // family may take.
        EXPECT_EQ(game::kMaxEnemies, w->enemies.size());
        EXPECT_EQ(1, gametest::countEvents(*w, EventKind::Dust));
    }
}

}  // namespace
