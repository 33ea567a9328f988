/*
 * Fills worlds that have no script waves with hand-made enemies and checks how they are created,
 * moved, attached, burned and removed. The spawning tests call spawnEnemy or spawnFromScript and
 * read the records at once. The enemy pass tests overwrite the fields that matter, such as move,
 * age or parentId, and then step the world. A step can remove records, so those tests note an
 * enemy's id first and look it up again with find afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/bossbrain.h"
#include "game/world.h"
#include "world_fixture.h"

using game::Enemy;
using game::EnemyType;
using game::Move;
using game::Spawn;
using game::World;
using gametest::steps;

namespace {

// A level with no script waves, so only the enemies a test makes exist.
std::unique_ptr<World> quietWorld(int stage = 0) { return gametest::quietWorld({.stage = stage}); }

}  // namespace

TEST(Spawning, CapHandsOutThisWorldsThrowAwayRecord) {
    auto w = quietWorld();
    const Enemy* storage = nullptr;
    // 600 spawns fill the world to its cap. Ids count up from 1, so the last one here is 600 and
    // the next free id is 601.
    for (int i = 0; i < 600; ++i) {
        Enemy& e = w->spawnEnemy(EnemyType::Insect, {300, 300});
        EXPECT_EQ(i + 1, e.id);
        if (!storage) storage = w->enemies.data();
    }
    // Appends up to the cap never move records a caller may still hold.
    EXPECT_EQ(storage, w->enemies.data());

    // The 601st request gets the discard record in its default state: asked for a Rock at (100,
    // 100), it reads as a dead Insect with id 0 at x 0.
    Enemy& extra = w->spawnEnemy(EnemyType::Rock, {100, 100});
    EXPECT_EQ(&w->discard, &extra);
    EXPECT_FALSE(extra.alive);
    EXPECT_EQ(0, extra.id);
    EXPECT_EQ(EnemyType::Insect, extra.type);
    EXPECT_EQ(0, extra.pos.x);
    // Dirties the record, so the check below fails unless the next refused spawn resets it.
    extra.hp = 1e6;
    extra.alive = true;
    // extra is a reference, so this does not rebind it: whatever the call returns is assigned into
    // discard itself.
    extra = w->spawnInsect(2, {1, 1}, Move::Hover, 7);  // refused again, reset again
    EXPECT_FALSE(w->discard.alive);
    EXPECT_EQ(600u, w->enemies.size());
    EXPECT_EQ(600, w->spawned);
    // A refused spawn uses up no id and does not count as spawned, so both counters stay where the
    // 600th spawn left them.
    EXPECT_EQ(601, w->nextEnemyId);
    EXPECT_EQ(nullptr, w->find(0));

    // Two worlds never share the record.
    auto other = quietWorld();
    // One spawn more than the cap, so the other world is full as well and both calls in the next
    // line are refused ones that return a discard record.
    for (int i = 0; i < 601; ++i) other->spawnEnemy(EnemyType::Insect, {300, 300});
    EXPECT_NE(&w->spawnEnemy(EnemyType::Insect, {0, 0}), &other->spawnEnemy(EnemyType::Insect, {0, 0}));
}

// A copied world keeps its reserve, so its first spawns during a pass do
// not move the records either.
TEST(Spawning, CopiedWorldKeepsItsReserve) {
    auto w = quietWorld();
    w->spawnEnemy(EnemyType::Insect, {300, 300});
    // Copying a std::vector does not promise to copy its spare capacity, so the copy has to
    // reserve again by itself.
    World copy = *w;
    const Enemy* storage = copy.enemies.data();
    Enemy& first = copy.enemies[0];
    // One copied enemy plus 599 spawns reaches the cap of 600 exactly. The reference taken before
    // them must still point at the first record.
    for (int i = 0; i < 599; ++i) copy.spawnEnemy(EnemyType::Insect, {300, 300});
    EXPECT_EQ(storage, copy.enemies.data());
    EXPECT_EQ(&first, &copy.enemies[0]);
    EXPECT_GE(copy.bullets.capacity(), game::kBulletReserve);
}

TEST(Spawning, WaveMembersEnterOneIntervalApart) {
    auto w = quietWorld();
    Spawn s;
    s.type = EnemyType::Insect;
    s.kind = 0;
    s.move = Move::Straight;
    s.count = 5;
    s.interval = 0.4;
    s.x = 100;
    s.spacing = 50;
    w->spawnFromScript(s, 0);
    ASSERT_EQ(5u, w->enemies.size());
    for (int i = 0; i < 5; ++i) {
        const Enemy& e = w->enemies[std::size_t(i)];
        // A member waits by starting with a negative age: member 4 is created together with the
        // others, at age -1.6, and sets off once its age has run up to 0.
        EXPECT_DOUBLE_EQ(-0.4 * i, e.age);
        EXPECT_DOUBLE_EQ(100 + 50 * i, e.pos.x);
        EXPECT_DOUBLE_EQ(-30, e.pos.y);
        EXPECT_EQ(0, e.wave);
    }
    EXPECT_EQ(5, w->waveSize[0]);

    // Step until each member first moves: 48 steps (0.4 s) apart.
    int startedAt[5] = {-1, -1, -1, -1, -1};
    // 300 steps are 2.5 s, enough for the last member, which starts after 1.6 s or about 192
    // steps.
    for (int step = 1; step <= 300; ++step) {
        w->step(0);
        for (int i = 0; i < 5; ++i)
            if (startedAt[i] < 0 && w->enemies[std::size_t(i)].pos.y != -30) startedAt[i] = step;
    }
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(48, startedAt[i] - startedAt[i - 1], 1) << i;
}

TEST(Spawning, OddMembersTakeTheAlternativeLook) {
    struct Case {
        int altLook, expectLook, expectWorld;
    };
    // altLook can carry a world along with the look: 26 comes out as look 11 of world 1 and 160 as
    // look 10 of world 9, while 11 stays in world 0.
    const Case cases[] = {{11, 11, 0}, {26, 11, 1}, {160, 10, 9}};
    for (const Case& c : cases) {
        auto w = quietWorld();
        Spawn s;
        s.kind = 1;
        s.look = 6;
        s.altLook = c.altLook;
        s.count = 5;
        w->spawnFromScript(s, 0);
        for (int i = 0; i < 5; ++i) {
            const Enemy& e = w->enemies[std::size_t(i)];
            // Counting from 0, members 1 and 3 of the five take the alternative; 0, 2 and 4 keep
            // look 6 of world 0.
            const bool alt = i % 2 == 1;
            EXPECT_EQ(alt ? c.expectLook : 6, e.look) << i;
            EXPECT_EQ(alt ? c.expectWorld : 0, e.world) << i;
            EXPECT_EQ(1, e.kind);
            // The record carries the stats of its own look's tier.
            EXPECT_EQ(alt ? 320 : 260, e.scoreValue) << i;
        }
    }
}

TEST(Spawning, PrizeRules) {
    using game::ItemKind;
    struct Case {
        EnemyType type;
        int count, prize;
        bool hasPrize;
        int lastDrop, otherDrop, wavePrize;
        const char* note;
    };
    const Case cases[] = {
        {EnemyType::Insect, 3, int(ItemKind::Power), false, int(ItemKind::Power), -1, -1,
         "member prize: the last member carries it"},
        {EnemyType::Insect, 3, int(ItemKind::Option), true, -1, -1, int(ItemKind::Option),
         "wave prize: nobody carries it"},
        {EnemyType::Carrier, 1, -1, false, int(ItemKind::Weapon), -1, -1,
         "a carrier without a prize brings a capsule"},
        {EnemyType::Carrier, 1, int(ItemKind::Speed), false, int(ItemKind::Speed), -1, -1,
         "a carrier with a prize carries it"},
        {EnemyType::Spore, 2, -1, false, -1, -1, -1, "no prize"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        Spawn s;
        s.type = c.type;
        s.count = c.count;
        s.prize = c.prize;
        s.hasPrize = c.hasPrize;
        // Spawned as wave 2, so wavePrize must grow to three entries, with -1 in the slots of
        // waves that brought no prize.
        w->spawnFromScript(s, 2);
        ASSERT_EQ(std::size_t(c.count), w->enemies.size());
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(i == c.count - 1 ? c.lastDrop : c.otherDrop, w->enemies[std::size_t(i)].dropItem);
        ASSERT_EQ(3u, w->wavePrize.size());
        EXPECT_EQ(c.wavePrize, w->wavePrize[2]);
        EXPECT_EQ(-1, w->wavePrize[0]);
    }
}

// A beast that keeps wherever it is, so the one below stays off the field.
void holdStill(World&, Enemy&, const game::BeastSpec&, double, game::BossAim& aim) {
    aim.snap = true;
}

TEST(EnemyPass, LeavingAndNeverEntering) {
    // The replaced style holds for as long as the override object lives, so it is set up before
    // the world takes its first step.
    game::BossHooks quiet = game::defaultBossHooks();
    quiet.style = holdStill;
    game::BossHooksOverride arena(quiet);
    auto w = quietWorld();
    // Held outside by a move that does not move it; the second one waits
    // 2 s before it enters.
    Enemy& outside = w->spawnEnemy(EnemyType::Insect, {-200, 300});
    outside.move = Move::Boss;
    const int neverId = outside.id;
    Enemy& late = w->spawnEnemy(EnemyType::Insect, {-200, 300});
    late.move = Move::Boss;
    late.age = -2;
    const int lateId = late.id;
    Enemy& boss = w->spawnEnemy(EnemyType::Boss, {-500, 300});
    boss.move = Move::Boss;
    const int bossId = boss.id;
    Enemy& leaver = w->spawnEnemy(EnemyType::Insect, {300, 100});
    // 120 a second upward is 1 per step, which lets the checks below pin the height of removal to
    // a single step.
    leaver.vel = {0, -120};
    const int leaverId = leaver.id;

    steps(*w, 1);
    ASSERT_NE(nullptr, w->find(leaverId));
    EXPECT_TRUE(w->find(leaverId)->targetable);

    // Up and out: gone once more than radius + 60 above the top.
    double lastY = 0;
    while (const Enemy* e = w->find(leaverId)) {
        lastY = e->pos.y;
        w->step(0);
    }
    // The radius is 12, so the limit is -72. The last height seen is still below that line on the
    // screen, and one more step of 1 reaches it.
    EXPECT_GT(lastY, -(12 + 60));
    EXPECT_LE(lastY - 1, -(12 + 60));

    // Removed 25 s after entering (within the step that passes it).
    double goneAt[2] = {-1, -1};
    const int ids[2] = {neverId, lateId};
    while (w->time < 30) {
        w->step(0);
        for (int i = 0; i < 2; ++i)
            if (goneAt[i] < 0 && !w->find(ids[i])) goneAt[i] = w->time;
    }
    EXPECT_GE(goneAt[0], 25);
    EXPECT_LE(goneAt[0], 25 + 2 * game::kTick);
    // The wait does not count toward the 25 s: this one starts at age -2, enters at 2 s and is
    // gone at 27 s.
    EXPECT_GE(goneAt[1], 27);
    EXPECT_LE(goneAt[1], 27 + 2 * game::kTick);
    ASSERT_NE(nullptr, w->find(bossId));
    EXPECT_LT(w->find(bossId)->pos.x, 0);  // still outside, and still kept
}

TEST(EnemyPass, AttachedPartsFollowOrExplode) {
    auto w = quietWorld();
    Enemy& parent = w->spawnEnemy(EnemyType::Boss, {300, 200});
    parent.move = Move::Boss;
    parent.kind = 22;  // late beasts turn their parts with them; its style keeps the turn
    parent.rotation = 90;
    parent.fightClock = 60;  // past its entry: the beast holds its turn
    const int parentId = parent.id;
    Enemy& part = w->spawnEnemy(EnemyType::Part, {0, 0});
    part.move = Move::Attached;
    part.parentId = parentId;
    part.partOffset = {10, 0};
    const int partId = part.id;
    Enemy& orphan = w->spawnEnemy(EnemyType::Part, {50, 60});
    orphan.move = Move::Attached;
    // No enemy has id 999, so this part has lost its parent from the start and explodes in the
    // first step, which leaves the beast and its other part.
    orphan.parentId = 999;
    orphan.radius = 20;

    w->step(0);
    EXPECT_EQ(2u, w->enemies.size());
    ASSERT_EQ(1u, w->events.size());
    const game::Event& ev = w->events[0];
    EXPECT_EQ(game::EventKind::Explosion, ev.kind);
    EXPECT_DOUBLE_EQ(24, ev.value);
    EXPECT_EQ(int(EnemyType::Part), ev.b);
    EXPECT_DOUBLE_EQ(50, ev.pos.x);

    // The part rides where the beast stood when the pass reached it: the
    // offset (10, 0) turned by 90 degrees.
    const Enemy* p = w->find(partId);
    const Enemy* b = w->find(parentId);
    ASSERT_NE(nullptr, p);
    ASSERT_NE(nullptr, b);
    EXPECT_DOUBLE_EQ(90, b->rotation);
    EXPECT_NEAR(b->pos.x, p->pos.x, 1e-9);
    EXPECT_NEAR(b->pos.y + 10, p->pos.y, 1e-9);
    EXPECT_DOUBLE_EQ(90, p->rotation);

    // With the beast gone its part must go in the same step. Two records vanish but there is one
    // event, as clearing alive by hand sets off no explosion for the beast.
    w->find(parentId)->alive = false;
    w->events.clear();
    w->step(0);
    EXPECT_TRUE(w->enemies.empty());
    ASSERT_EQ(1u, w->events.size());
}

TEST(EnemyPass, BurningRunsOutAndSparesTheHiddenAndInvulnerable) {
    auto w = quietWorld();
    struct Case {
        bool hidden, invulnerable;
        double expectLoss;
    };
    // Burning for 1.2 s at 10 a second costs 12 hit points. The 200 steps below last about 1.67 s,
    // so the burn is over by then and burnRate is back to 0 even for the two that lost nothing.
    const Case cases[] = {{false, false, 12}, {true, false, 0}, {false, true, 0}};
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        Enemy& e = w->spawnEnemy(EnemyType::Statue, {150.0 + 100 * i, 300});
        e.hp = e.maxHp = 100;
        e.burnTime = 1.2;
        e.burnRate = 10;
        e.hidden = cases[i].hidden;
        e.invulnerable = cases[i].invulnerable;
        ids[i] = e.id;
    }
    steps(*w, 200);
    for (int i = 0; i < 3; ++i) {
        const Enemy* e = w->find(ids[i]);
        ASSERT_NE(nullptr, e);
        EXPECT_NEAR(100 - cases[i].expectLoss, e->hp, 0.1) << i;
        EXPECT_EQ(0, e->burnRate);
    }

    Enemy& weak = w->spawnEnemy(EnemyType::Statue, {300, 500});
    // One step burns 10 / 120, about 0.083, which is more than the 0.05 left, so the burn alone
    // kills it and must count as a kill.
    weak.hp = 0.05;
    weak.burnTime = 1.2;
    weak.burnRate = 10;
    const int weakId = weak.id;
    const int killsBefore = w->kills;
    steps(*w, 2);
    EXPECT_EQ(nullptr, w->find(weakId));
    EXPECT_EQ(killsBefore + 1, w->kills);
}
