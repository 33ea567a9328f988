// Building the level beast, its parts and satellites, and the mid-boss.
#include <gtest/gtest.h>

#include <string>

#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/bosses.h"
#include "world_fixture.h"

namespace {

using game::EnemyType;

int partCount(const game::BeastSpec& spec) {
    // Asks for part 0, 1, 2 and so on until one is refused, so the first refused index is the
    // count. The values filled in are not used.
    int n = 0;
    double x, y, r;
    game::PartKind k;
    while (game::beastPartAt(spec, n, &x, &y, &r, &k)) ++n;
    return n;
}

int countFamily(const game::World& w, int bossId, EnemyType type) {
    int n = 0;
    // Each foe adds 1 or 0. The dead are left out, and so are foes of the same type with another
    // parent.
    for (const game::Enemy& e : w.enemies) n += e.alive && e.parentId == bossId && e.type == type;
    return n;
}

TEST(Bosses, HedgehogWithItsTwoFans) {
    auto w = gametest::quietWorld({.stage = 0});
    // Copied before building, so the test can replay the draws that buildBoss makes.
    game::Rng draws = w->rng;
    const int id = game::buildBoss(*w, 0);
    const game::Enemy* b = w->find(id);
    ASSERT_NE(nullptr, b);
    EXPECT_DOUBLE_EQ(900, b->hp);
    EXPECT_DOUBLE_EQ(900, b->maxHp);
    EXPECT_EQ(0, b->fightPhase);
    EXPECT_EQ(game::Move::Boss, b->move);
    // The beast comes in from above the field and cannot be hurt yet. Its parts start out the same
    // way.
    EXPECT_TRUE(b->invulnerable);
    EXPECT_EQ((game::Vec2{300, -120}), b->pos);
    EXPECT_EQ((game::Vec2{300, 150}), b->anchor);  // 0.35 x 200 + 70 raised to 150

    // Not upright: the mirrored fan at (46, 12) turns half round, +x copy first.
    const game::Vec2 offsets[2] = {{-46, -12}, {46, -12}};
    int n = 0;
    for (const game::Enemy& p : w->enemies) {
        if (p.type != EnemyType::Part) continue;
        // Has to stop the test, because a third part would read past the end of offsets.
        ASSERT_LT(n, 2);
        EXPECT_EQ(offsets[n], p.partOffset);
        EXPECT_EQ(n, p.look);
        EXPECT_DOUBLE_EQ(100, p.hp);
        EXPECT_EQ(id, p.parentId);
        EXPECT_EQ(game::Move::Attached, p.move);
        EXPECT_EQ(static_cast<int>(game::PartKind::Fan), p.kind);
        // For a part, moveParam holds the attack it fires, stored as a double.
        EXPECT_EQ(static_cast<double>(game::Atk::AimedBurst), p.moveParam);
        EXPECT_TRUE(p.invulnerable);
        const double u = draws.uniform();
        // Each part takes one draw, in list order, for a first shot after 2 to 3.5.
        EXPECT_DOUBLE_EQ(2 + 1.5 * u, p.fireTimer);
        ++n;
    }
    EXPECT_EQ(2, n);
    // Equal next values show that both generators stand at the same place, so the two fan timers
    // were the only draws.
    EXPECT_EQ(draws.uniform(), w->rng.uniform());  // no further draws
}

// Checks hit points, resting height and satellites for beasts that differ in kind.
TEST(Bosses, RowsOfTheTable) {
    struct Case {
        int stage;
        double anchorY;
        int satellites;
        double hpPerScale;   // hit points at scale 1
        const char* note;
    };
    const Case cases[] = {
        {.stage = 3, .anchorY = 150, .satellites = 0, .hpPerScale = 1050,
         .note = "upright seahorse"},
        {.stage = 12, .anchorY = 150, .satellites = 12, .hpPerScale = 0.75 * 1250,
         .note = "rattlesnake: slither, twelve segments"},
        {.stage = 23, .anchorY = 140, .satellites = 0, .hpPerScale = 2400,
         .note = "alleycat lurks high"},
        {.stage = 99, .anchorY = 210, .satellites = 0, .hpPerScale = 5200, .note = "swarm queen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = gametest::quietWorld({.stage = c.stage});
        // Three dummy points show whether building clears the trail. It must do so for a beast
        // with satellites and leave the points alone otherwise.
        w->bossTrail.assign(3, {1, 1});
        const int id = game::buildBoss(*w, c.stage);
        const game::Enemy& b = *w->find(id);
        // The stage scale. For stage 12 it is 1.216 / 1.072 = 1.134, which turns 937.5 into about
        // 1063.4 hit points and gives each satellite about 68.
        const double s = (1 + 0.018 * c.stage) / (1 + 0.006 * c.stage);
        EXPECT_NEAR(s * c.hpPerScale, b.maxHp, 1e-9);
        EXPECT_DOUBLE_EQ(c.anchorY, b.anchor.y);
        EXPECT_EQ(c.satellites, countFamily(*w, id, EnemyType::Satellite));
        EXPECT_EQ(c.satellites > 0 ? 0u : 3u, w->bossTrail.size());
        for (const game::Enemy& t : w->enemies) {
            if (t.type != EnemyType::Satellite) continue;
            // For a satellite, fightPhase holds the number of satellites in the chain.
            EXPECT_EQ(c.satellites, t.fightPhase);
            EXPECT_NEAR(28.6, t.radius, 1e-12);
            EXPECT_DOUBLE_EQ(60 * s, t.hp);
            EXPECT_EQ(game::Move::Boss, t.move);
        }
    }
    auto w = gametest::quietWorld({.stage = 99});
    const game::Enemy& q = *w->find(game::buildBoss(*w, 99));
    // Pins the scale of the last stage as a plain number, 2.782 / 1.594, apart from the formula
    // used above.
    EXPECT_NEAR(1.745, q.maxHp / 5200, 5e-4);
    auto s3 = gametest::quietWorld({.stage = 3});
    game::buildBoss(*s3, 3);
    for (const game::Enemy& p : s3->enemies) {
        if (p.type == EnemyType::Part) {
            // An upright beast's part stays above its centre, without the half turn the hedgehog's
            // fans get.
            EXPECT_EQ((game::Vec2{0, -78}), p.partOffset);
        }
    }
}

TEST(Bosses, MidBossAndOwnArenas) {
    auto w = gametest::quietWorld({.stage = 14});
    const int id = game::buildMidBoss(*w, 14);
    const game::Enemy* m = w->find(id);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(EnemyType::MidBoss, m->type);
    // The look is a number of its own and not the stage, 12 for stage 14.
    EXPECT_EQ(12, m->look);
    EXPECT_DOUBLE_EQ(-110, m->pos.y);
    EXPECT_DOUBLE_EQ(160, m->anchor.y);
    EXPECT_EQ(0, m->fightPhase);
    EXPECT_TRUE(m->invulnerable);

    // Exactly the beasts 32 to 39 have an arena of their own.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(i >= 32 && i <= 39, game::ownArena(game::beastFor(i))) << i;
}

TEST(Bosses, EveryFamilyFitsAboveTheCap) {
    for (int i = 0; i < game::beastCount(); ++i) {
        const game::BeastSpec& b = game::beastFor(i);
        // The 1 is the beast itself. A beast with more parts or satellites than this room allows
        // could arrive incomplete on a full field.
        EXPECT_LE(1 + partCount(b) + b.satellites, static_cast<int>(game::kBossFamilyRoom))
            << b.key;
    }
}

// A field full to the cap when the beast comes must still get the whole
// beast, or the level could never end.
TEST(Bosses, AFullFieldStillGetsTheWholeBeast) {
    for (int stage : {0, 9, 12, 29, 65}) {
        SCOPED_TRACE(stage);
        auto w = gametest::quietWorld({.stage = stage, .inPlay = true});
        // Keeps the ship alive while the beast makes its entrance among a full field of foes.
        w->godMode = true;
        while (w->enemies.size() < game::kMaxEnemies)
            w->spawnInsect(0, {300, 300}, game::Move::Hover, 0);
        w->startBoss();
        const game::BeastSpec& spec = game::beastFor(stage);
        ASSERT_NE(nullptr, w->boss());
        EXPECT_EQ(partCount(spec), countFamily(*w, w->bossId, EnemyType::Part));
        EXPECT_EQ(spec.satellites, countFamily(*w, w->bossId, EnemyType::Satellite));

        // Waits until the beast can be hurt, since damage before that would not count. The bound
        // of 2400 steps keeps a beast that never becomes vulnerable from hanging the test.
        for (int i = 0; i < 120 * 20 && w->boss() && w->boss()->invulnerable; ++i) w->step(0);
        ASSERT_NE(nullptr, w->boss());
        ASSERT_FALSE(w->boss()->invulnerable);
        // Looked up again because many steps have run since the beast was built.
        game::Enemy* b = w->find(w->bossId);
        w->damageEnemy(*b, 1e9, b->pos);
        EXPECT_EQ(game::Phase::Cleared, w->phase);
        // The phase changes with the killing blow, but the family is gone from the list only after
        // one more step.
        w->step(0);
        for (const game::Enemy& e : w->enemies)
            EXPECT_FALSE(e.type == EnemyType::Satellite || e.type == EnemyType::Part);
    }
}

TEST(Bosses, NoRoomAtAllMeansNoFamily) {
    // The filler goes in through spawnFamily up to kEnemyReserve, so even the room kept for a
    // beast's family is used up.
    auto w = gametest::quietWorld({.stage = 12});
    while (w->enemies.size() < game::kEnemyReserve) w->spawnFamily(EnemyType::Small, {300, 300});
    // An id of 0 means nothing was built. The unchanged size below shows that no stray parts or
    // satellites were left without a beast.
    EXPECT_EQ(0, game::buildBoss(*w, 12));
    EXPECT_EQ(game::kEnemyReserve, w->enemies.size());
}

}  // namespace
