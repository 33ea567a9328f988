// Arena props (towers, statues, bins, crabs, lake spots, tine volleys), the
// moon hare's statue fight and the extras of the star urchin, nautilus and
// space whale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/bossbrain.h"
#include "game/bosses.h"
#include "game/insects.h"
#include "world_fixture.h"

namespace {

using game::EnemyType;
using game::EventKind;
using game::kTick;
using game::Vec2;

// Level indices, which are also the rows of the beast table, so they can be passed to beastFor and
// to the world's stage alike.
constexpr int kMeerkat = 16, kMoonHare = 31, kUrchin = 33, kNautilus = 36, kStag = 38,
              kWhale = 39;

// A boss record of `stage` in the list of a quiet world, at `at`.
game::Enemy& placedBoss(game::World& w, int stage, Vec2 at) {
    // The fields the tests rely on are filled in by hand. The kind doubles as the row of the beast
    // table, and the radius is taken from that same row so the two agree.
    game::Enemy& e = w.spawnEnemy(EnemyType::Boss, at);
    e.kind = stage;
    e.anchor = at;
    e.move = game::Move::Boss;
    e.radius = game::beastFor(stage).radius;
    e.bulletColor = 1;
    return e;
}

// Records that are no longer alive can still sit in the list, so they are left out of the count.
int live(const game::World& w, EnemyType t) {
    int n = 0;
    for (const game::Enemy& e : w.enemies) n += e.alive && e.type == t ? 1 : 0;
    return n;
}

// The last living match in list order, or null when there is none. Callers that read through it
// first make sure that one exists.
const game::Enemy* lastOf(const game::World& w, EnemyType t) {
    const game::Enemy* found = nullptr;
    for (const game::Enemy& e : w.enemies)
        if (e.alive && e.type == t) found = &e;
    return found;
}

// --- towers ---

TEST(Towers, AtMostThreeStatuesAndNoLowerThan440) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy& owner = placedBoss(*w, 5, {300, 200});
    game::placeTower(*w, owner, {100, 500});
    // The tower was asked for at y 500 and must have been raised to 440, still belonging to its
    // owner.
    ASSERT_EQ(1, live(*w, EnemyType::Statue));
    EXPECT_DOUBLE_EQ(440, lastOf(*w, EnemyType::Statue)->pos.y);
    EXPECT_EQ(owner.id, lastOf(*w, EnemyType::Statue)->parentId);
    game::placeTower(*w, owner, {200, 300});
    game::placeTower(*w, owner, {300, 300});  // two stand: the third comes
    EXPECT_EQ(3, live(*w, EnemyType::Statue));
    game::placeTower(*w, owner, {400, 300});  // three stand: none
    EXPECT_EQ(3, live(*w, EnemyType::Statue));
}

// A tower asked for right on a burrow hole should move aside, though the rule gives way when no
// clear place is found. Both outcomes are accepted, each with its own check.
TEST(Towers, TheMeerkatKeepsItsHolesFree) {
    Vec2 holes[6];
    const int n = game::burrowHoles(kMeerkat, holes);
    for (int h = 0; h < n; ++h) {
        SCOPED_TRACE(h);
        // A fresh world for each hole, so towers from earlier rounds neither count toward the
        // limit of three nor stand in the way.
        auto w = gametest::quietWorld({.inPlay = true});
        game::Enemy& owner = placedBoss(*w, kMeerkat, {300, 200});
        game::placeTower(*w, owner, holes[h]);
        const Vec2 at = lastOf(*w, EnemyType::Statue)->pos;
        bool clear = true;
        // Squared distances are compared, so 85 is squared too and no root is needed.
        for (int i = 0; i < n; ++i) clear = clear && game::dist2(at, holes[i]) >= 85 * 85;
        // Either a dodge that clears every hole, or the asked point itself.
        if (!clear) {
            EXPECT_DOUBLE_EQ(holes[h].x, at.x);
            EXPECT_DOUBLE_EQ(std::min(holes[h].y, 440.0), at.y);
        }
        if (clear) {
            EXPECT_FALSE(at == holes[h]);
        }
    }
}

TEST(Towers, LayoutZeroOfAScrollingBeast) {
    // Finds a level to test instead of naming one, so the test keeps working when beasts change
    // their arenas. It stays -1 if none fits, which the assertion below catches.
    int stage = -1;
    for (int s = 0; s < 100 && stage < 0; ++s) {
        const game::BeastSpec& spec = game::beastFor(s);
        // The product wraps at 32 bits, and the remainder by 5 then picks the layout. Level 0
        // hashes to 0 and so has layout zero, but must still pass the arena conditions.
        const std::uint32_t h = static_cast<std::uint32_t>(s) * 2654435761u;
        if (h % 5 == 0 && !spec.stopsScroll && !game::ownArena(spec) &&
            spec.bmove != game::BMove::TrashBins && spec.bmove != game::BMove::Chained &&
            spec.bmove != game::BMove::Burrow && spec.bmove != game::BMove::Rat && !spec.statues)
            stage = s;
    }
    ASSERT_GE(stage, 0);
    SCOPED_TRACE(game::beastFor(stage).key);
    auto w = gametest::bossFight(stage);
    while (w->boss()->fightClock < 3) w->step(0);
    std::vector<double> rows;
    for (const game::Enemy& e : w->enemies)
        if (e.alive && e.type == EnemyType::Statue) rows.push_back(e.pos.y);
    ASSERT_EQ(2u, rows.size());
    // Placed on the first fight step; the scroll has carried them since.
    EXPECT_NEAR(150, rows[0], w->scrollSpeed / 60);
    // The tolerance is the way the scroll goes in 1/60 s, which is two steps.
    EXPECT_NEAR(330, rows[1], w->scrollSpeed / 60);
}

// --- statues ---

// A fight whose ground has come to rest, as it has when the level's beast
// arrives: props stay where they are put.
std::unique_ptr<game::World> stillFight(int stage) {
    // The boss time is put ten seconds back and the scroll stopped before startBoss, so the fight
    // begins on ground at rest. With god mode on, the idle ship does not end a long run.
    auto w = gametest::quietWorld({.stage = stage, .inPlay = true});
    w->godMode = true;
    w->script.bossTime = w->time - 10;
    w->scrollSpeed = 0;
    w->startBoss();
    return w;
}

// Owns the world and looks up the boss and the statues anew on each call, so a lost statue shows
// as null instead of as a stale record.
struct HareFight {
    std::unique_ptr<game::World> w = stillFight(kMoonHare);
    // Read through at once, so call it only while the boss is in the world.
    game::Enemy& boss() { return *w->find(w->bossId); }
    // Look 3 marks the hare's own statues, as opposed to towers, and slot 0 or 1 tells the two
    // apart.
    game::Enemy* statue(int slot) {
        for (game::Enemy& s : w->enemies)
            if (s.alive && s.type == EnemyType::Statue && s.look == 3 && s.slot == slot) return &s;
        return nullptr;
    }
    // A statue shows what it does through one of three values; all of them are zero while it
    // waits.
    static bool acting(const game::Enemy& s) { return s.eyeGlow > 0 || s.pose > 0 || s.pose2 > 0; }
};

TEST(Statues, FirstActionsAfterTheirDelays) {
    HareFight f;
    f.w->step(0);  // the first step places both
    ASSERT_NE(nullptr, f.statue(0));
    ASSERT_NE(nullptr, f.statue(1));
    const double rate = f.w->fireRateMul();
    int first[2] = {-1, -1};
    bool eyes = false, arm = false;
    // Eight seconds of world time must cover five of statue clock, which holds for a fire rate of
    // 0.625 or more.
    for (int i = 1; i < 8 * 120; ++i) {
        f.w->step(0);
        for (int slot : {0, 1}) {
            const game::Enemy& s = *f.statue(slot);
            // Just the first action counts. What the statue shows is noted in that same step,
            // before a later action can change it.
            if (first[slot] < 0 && HareFight::acting(s)) {
                first[slot] = i;
                if (slot == 0) eyes = s.eyeGlow > 0;
                if (slot == 1) arm = s.pose > 0;
            }
        }
    }
    // Their clocks run at the fire rate: 1.75 s and 5 s of clock.
    EXPECT_NEAR(1.75, first[0] * kTick * rate, 2 * kTick);
    // Steps times the tick give world seconds, and the fire rate turns these into clock seconds.
    // Two ticks of slack cover the step in which the action becomes visible.
    EXPECT_NEAR(5.0, first[1] * kTick * rate, 2 * kTick);
    EXPECT_TRUE(eyes);  // action A
    EXPECT_TRUE(arm);   // action B
}

TEST(Statues, NewHomesFromCycleTwoInHopsOfAtMost80) {
    HareFight f;
    f.w->step(0);
    game::Enemy& s = *f.statue(0);
    const Vec2 post = s.homePos;
    int hops = 0;
    Vec2 hopStart{};
    // Stays -1 until the home first changes, then keeps the statue's clock from that step.
    double movedHome = -1;
    for (int i = 0; i < 21 * 120; ++i) {
        const double before = s.throwTime;
        const Vec2 home = s.homePos;
        f.w->step(0);
        if (movedHome < 0 && !(s.homePos == home)) movedHome = s.timer;
        // A throwTime below zero means at rest, so its rise to zero or more marks the take-off and
        // its fall below zero the landing.
        if (before < 0 && s.throwTime >= 0) hopStart = s.startPos;
        if (before >= 0 && s.throwTime < 0) {
            ++hops;
            // The small extra allows for rounding in a hop of full length.
            EXPECT_LE(std::sqrt(game::dist2(s.pos, hopStart)), 80 + 1e-9);
        }
    }
    EXPECT_NEAR(13, movedHome, 0.02);  // the clock at the step it chose
    EXPECT_GE(hops, 1);
    EXPECT_FALSE(s.homePos == post);
}

TEST(Statues, AloneTheClockRunsFaster) {
    HareFight f;
    f.w->step(0);
    game::Enemy& boss = f.boss();
    game::Enemy& a = *f.statue(0);
    const double t0 = a.timer;
    // Called directly rather than through a world step, so the difference in the timer comes from
    // this one update.
    game::updateStatues(*f.w, boss, true);
    const double pair = a.timer - t0;
    // Cleared by hand, without damage or a step, so nothing but the missing partner can change the
    // rate.
    f.statue(1)->alive = false;
    const double t1 = a.timer;
    game::updateStatues(*f.w, boss, true);
    // The remaining statue's clock gains a quarter: 1.25 times the fire rate over 120 per update.
    EXPECT_NEAR(1.25 * pair, a.timer - t1, 1e-12);
    EXPECT_NEAR(f.w->fireRateMul() / 120, pair, 1e-12);
}

// --- bins, crabs, lake spots, tines ---

TEST(Props, BinsKnockOnceAndStandTwice) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy& boss = placedBoss(*w, 21, {300, 167});
    game::spawnBin(*w, boss, 2);
    game::Enemy* bin = game::binAt(*w, boss, 2);
    ASSERT_NE(nullptr, bin);
    EXPECT_DOUBLE_EQ(300, bin->pos.x);
    EXPECT_DOUBLE_EQ(255, bin->pos.y);
    EXPECT_DOUBLE_EQ(12, bin->maxHp);
    EXPECT_EQ(nullptr, game::binAt(*w, boss, 3));
    EXPECT_FALSE(game::knockBin(*w, boss, 3));  // nothing there

    game::spawnBin(*w, boss, 2);  // the slot's bin still stands: a second
    int inSlot = 0;
    // Kind 2 is the bin, so other records that use slot 2 are not counted.
    for (const game::Enemy& e : w->enemies) inSlot += e.alive && e.kind == 2 && e.slot == 2;
    EXPECT_EQ(2, inSlot);

    // The pointer still names the first bin, so the anchor checks below show that the knock chose
    // that one and gave it a goal between y 420 and 710.
    ASSERT_TRUE(game::knockBin(*w, boss, 2));
    EXPECT_GE(bin->anchor.y, 420);
    EXPECT_LE(bin->anchor.y, 710);
    // Passes when the second knock is refused, and also when it is accepted while the first bin
    // stays in state 1.
    EXPECT_FALSE(game::knockBin(*w, boss, 2) && bin->moveParam != 1);
    // Let it roll: a rolling bin is not knocked again.
    for (int i = 0; i < 60 && bin->moveParam != 2; ++i) gametest::steps(*w, 1);
    ASSERT_EQ(2, bin->moveParam);
    // Moved to a slot of its own, because the second bin still in slot 2 could otherwise answer
    // the knock.
    bin->slot = 4;
    EXPECT_FALSE(game::knockBin(*w, boss, 4));
}

TEST(Props, AThrownCrabLeavesFromTheBeast) {
    auto w = gametest::bossFight(34);  // the space otter throws crabs
    while (w->boss()->fightClock < 3) w->step(0);
    game::Enemy& otter = *w->find(w->bossId);
    // Placed well away from the origin, so a start position left at zero cannot pass for the
    // beast's.
    otter.pos = {420, 300};
    // Records from this index on are the ones the attack added.
    const std::size_t before = w->enemies.size();
    game::bossAttackForTest(*w, otter, static_cast<int>(game::Atk::CrabToss));
    ASSERT_GT(w->enemies.size(), before);
    for (std::size_t i = before; i < w->enemies.size(); ++i) {
        game::Enemy& c = w->enemies[i];
        EXPECT_EQ(6, c.kind);
        EXPECT_TRUE(c.startPos == otter.pos);
        EXPECT_TRUE(c.pos == otter.pos);
        EXPECT_DOUBLE_EQ(0, c.throwTime);
        // One step on it is on its way from the beast, not from (0, 0).
        game::updateEnemy(*w, c);
        // From (0, 0) to the otter is about 516, so a crab that set out from there would be far
        // over 130.
        EXPECT_LT(std::sqrt(game::dist2(c.pos, otter.pos)), 130);
    }
}

TEST(Props, LakeSpots) {
    auto w = gametest::quietWorld({.inPlay = true});
    // The spots are drawn at random, so the bounds are tried on many of them.
    for (int i = 0; i < 200; ++i) {
        const Vec2 shore = game::otterSpot(*w, {300, 300}, true);
        EXPECT_GE(shore.y, 505 - 20 - 64);
        EXPECT_LE(shore.y, 505 + 20 - 64);
        // The spot lies exactly 64 above the shore at its own x. With the shore between 485 and
        // 525, y falls between 421 and 461.
        EXPECT_DOUBLE_EQ(game::lakeShoreY(shore.x) - 64, shore.y);
        const Vec2 water = game::otterSpot(*w, shore, false);
        EXPECT_GE(water.y, 150);
        // The limit follows the shore at the spot's own x, so it lies between 360 and 400.
        EXPECT_LE(water.y, game::lakeShoreY(water.x) - 125);
        EXPECT_GE(water.x, 95);
        EXPECT_LE(water.x, 505);
    }
}

TEST(Props, TineVolleysSpendTheirDrawsAboveTheField) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy& stag = placedBoss(*w, kStag, {300, 400});
    // A copy of the generator, not a reference. It lets the second volley start from the same
    // draws and the replay count them.
    game::Rng before = w->rng;
    game::tineVolley(*w, stag, 8);
    EXPECT_EQ(8u, w->bullets.size());  // all tips inside the field
    for (const game::Bullet& b : w->bullets) {
        EXPECT_EQ(game::BulletShape::Pod, b.shape);
        EXPECT_DOUBLE_EQ(70, b.accel);
        EXPECT_GE(b.burstAt, 0.9);
    }
    // Tossed high near the top: some tips lie above y 20 and shed nothing,
    // yet every shot spent its side and tine draws.
    w->bullets.clear();
    stag.pos = {300, 250};
    w->rng = before;
    game::tineVolley(*w, stag, 8);
    const std::size_t fired = w->bullets.size();
    EXPECT_LT(fired, 8u);
    EXPECT_GT(fired, 0u);
    game::Rng replay = before;
    // Five draws per fired shot, two per shot that found its tine too high.
    const std::size_t draws = 5 * fired + 2 * (8 - fired);
    // With five shots fired, for instance, 5 x 5 + 2 x 3 = 31 numbers are thrown away here.
    for (std::size_t i = 0; i < draws; ++i) replay.uniform();
    // The next numbers agree only if both generators have advanced equally far, so a draw too many
    // or too few in the volley fails here.
    EXPECT_EQ(replay.uniform(), w->rng.uniform());
}

// --- the moon hare ---

TEST(MoonHare, HitPointsMirrorTheStatues) {
    HareFight f;
    gametest::steps(*f.w, 2);
    game::Enemy& b = f.boss();
    EXPECT_TRUE(b.hidden);
    EXPECT_TRUE(b.invulnerable);
    EXPECT_DOUBLE_EQ(b.maxHp, b.hp);  // 2 x 0.8 / 1.6
    // The boss shows the statues' sum divided by 1.6, so 16 lost by one statue is 10 lost by the
    // boss.
    f.statue(0)->hp -= 16;
    f.w->step(0);
    EXPECT_DOUBLE_EQ(b.maxHp - 10, b.hp);
    EXPECT_TRUE(b.pos == f.statue(0)->pos);
}

TEST(MoonHare, MergesFightsAndSplits) {
    HareFight f;
    game::Enemy& b = f.boss();
    int steps = 0;
    // Capped at a minute, so a merge that never comes fails the assertion below instead of hanging
    // the test.
    while (b.duoState != 2 && steps < 60 * 120) {
        f.w->step(0);
        ++steps;
    }
    ASSERT_EQ(2, b.duoState);
    EXPECT_GT(b.fightClock, 22);
    EXPECT_DOUBLE_EQ(75.6, b.radius);
    EXPECT_TRUE(f.statue(0)->hidden);
    EXPECT_TRUE(f.statue(1)->hidden);
    // Noted at the merge, before any damage to the merged hare, as the base for the shares after
    // the split.
    const double hpA = f.statue(0)->hp, hpB = f.statue(1)->hp;
    // Invulnerable while it lands and while it rises, open in between.
    bool landing = false, open = false, rising = false;
    double dealt = 0;
    while (b.duoState == 2) {
        f.w->step(0);
        // The step may just have ended the merged state, and then duoTime no longer belongs to it.
        if (b.duoState != 2) break;
        if (b.duoTime < 0.4) landing = landing || b.invulnerable;
        if (b.duoTime > 4 && b.duoTime < 6) {
            open = open || !b.invulnerable;
            // Twenty blows of 10 at most, dealt straight to the hit points and only while she is
            // open.
            if (!b.invulnerable && dealt < 200) {
                b.hp -= 10;
                dealt += 10;
            }
        }
        if (b.duoTime > 9.6) rising = rising || b.invulnerable;
    }
    EXPECT_TRUE(landing);
    EXPECT_TRUE(open);
    EXPECT_TRUE(rising);
    EXPECT_EQ(3, b.duoState);
    // Each statue bears 0.8 of the damage, so 200 dealt takes 160 from both.
    EXPECT_NEAR(hpA - 0.8 * dealt, f.statue(0)->hp, 1e-9);
    EXPECT_NEAR(hpB - 0.8 * dealt, f.statue(1)->hp, 1e-9);
    EXPECT_DOUBLE_EQ(game::beastFor(kMoonHare).radius, b.radius);
}

TEST(MoonHare, ASplitLeavesEachStatueAtLeastOneHitPoint) {
    HareFight f;
    game::Enemy& b = f.boss();
    while (b.duoState != 2) f.w->step(0);
    // The split reckons the damage from duoHp, so raising it looks like a loss far beyond what the
    // statues have.
    b.duoHp = 1e6;  // as though it had taken a huge blow
    while (b.duoState == 2) f.w->step(0);
    EXPECT_DOUBLE_EQ(1, f.statue(0)->hp);
    EXPECT_DOUBLE_EQ(1, f.statue(1)->hp);
}

TEST(MoonHare, ALostStatueSendsTheOtherHome) {
    HareFight f;
    game::Enemy& b = f.boss();
    while (b.duoState != 1) f.w->step(0);
    // More than any statue can hold, and dealt through damageEnemy so that the loss takes its
    // normal course.
    f.w->damageEnemy(*f.statue(0), 1e9, f.statue(0)->pos);
    f.w->step(0);
    EXPECT_EQ(3, b.duoState);
    ASSERT_NE(nullptr, f.statue(1));
    // The home is laid out on a field 600 wide and scaled to the real width; y is not scaled.
    EXPECT_DOUBLE_EQ(526.0 * game::kBaseFieldW / 600, f.statue(1)->homePos.x);
    EXPECT_DOUBLE_EQ(235, f.statue(1)->homePos.y);
    // Alone it never merges again; losing it too ends the fight.
    for (int i = 0; i < 40 * 120; ++i) {
        f.w->step(0);
        // The forty seconds run well past the 22 after which the pair merged in the test above.
        ASSERT_NE(2, b.duoState);
    }
    f.w->damageEnemy(*f.statue(1), 1e9, f.statue(1)->pos);
    f.w->step(0);
    EXPECT_EQ(game::Phase::Cleared, f.w->phase);
}

TEST(MoonHare, ThePhaseOnlyRises) {
    HareFight f;
    gametest::steps(*f.w, 2);
    game::Enemy& b = f.boss();
    // Both statues fall to 0.3 together, so the boss's share falls as far. It ends in phase 2 with
    // a single event.
    f.statue(0)->hp *= 0.3;
    f.statue(1)->hp *= 0.3;
    f.w->events.clear();
    f.w->step(0);
    EXPECT_EQ(2, b.fightPhase);
    EXPECT_EQ(1, gametest::countEvents(*f.w, EventKind::BossPhase));
    // Healing must neither lower the phase nor announce it again.
    f.statue(0)->hp = f.statue(0)->maxHp;
    f.statue(1)->hp = f.statue(1)->maxHp;
    f.w->events.clear();
    f.w->step(0);
    EXPECT_EQ(2, b.fightPhase);
    EXPECT_EQ(0, gametest::countEvents(*f.w, EventKind::BossPhase));
}

// --- extras ---

TEST(StarUrchin, HitsSlowTheStar) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy& u = placedBoss(*w, kUrchin, {300, 250});
    const game::BeastSpec& spec = game::beastFor(kUrchin);
    u.hp = 1000;
    game::beastExtras(*w, u, spec);  // first step: no flinch
    EXPECT_EQ(0, u.flinch);
    EXPECT_GT(u.spinRate, 40);
    std::vector<int> volleys;
    for (int i = 0; i < 9 * 120; ++i) {
        // A small loss on each step keeps the urchin flinching throughout.
        u.hp -= 0.5;
        const double angle = u.spinAngle;
        const std::size_t n = w->bullets.size();
        game::beastExtras(*w, u, spec);
        // The first second is skipped while the spin slows to 30, which is then 0.25 degrees per
        // step.
        if (i >= 120) {
            EXPECT_DOUBLE_EQ(30, u.spinRate);
            // Adding 360 before the remainder keeps the difference positive when the angle wraps.
            EXPECT_NEAR(0.25, std::fmod(u.spinAngle - angle + 360, 360), 1e-9);
        }
        if (w->bullets.size() > n) {
            EXPECT_EQ(n + 5, w->bullets.size());
            volleys.push_back(i);
        }
    }
    ASSERT_GE(volleys.size(), 3u);
    const double every = 1.5 / spec.pace / w->fireRateMul();
    // Begins with the gap between the second and third volley, so the one that spans the slowing
    // spin is left out.
    for (std::size_t k = 2; k < volleys.size(); ++k)
        EXPECT_NEAR(every, (volleys[k] - volleys[k - 1]) * kTick, kTick);
}

TEST(Nautilus, SpinsFiringThreeGappedRings) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy& n = placedBoss(*w, kNautilus, {300, 250});
    const game::BeastSpec& spec = game::beastFor(kNautilus);
    // With this wait the spin begins inside the six seconds simulated.
    n.spinWait = 9;
    std::vector<std::size_t> rings;
    int spinning = 0;
    for (int i = 0; i < 6 * 120; ++i) {
        const std::size_t before = w->bullets.size();
        game::beastExtras(*w, n, spec);
        if (n.spinTime > 0) ++spinning;
        // Bullets that appear in one step are taken as one ring.
        if (w->bullets.size() > before) rings.push_back(w->bullets.size() - before);
    }
    EXPECT_NEAR(4.2, spinning * kTick, 2 * kTick);
    ASSERT_EQ(3u, rings.size());
    for (std::size_t r : rings) {
        EXPECT_LE(r, 13u);  // 14 less the one or two in the gap
        EXPECT_GE(r, 12u);
    }
    EXPECT_DOUBLE_EQ(0, n.rotation);

    // A phase change during a signature move starts no spin.
    n.sigMove = 13;
    n.spinWait = 0;
    // Half the hit points bring the next phase, which must still be entered although the spin is
    // held back.
    n.hp = 0.5 * n.maxHp;
    game::fightPhaseStep(*w, n, spec);
    EXPECT_EQ(1, n.fightPhase);
    EXPECT_DOUBLE_EQ(0, n.spinTime);
}

TEST(SpaceWhale, DivesSingsAndRains) {
    auto w = gametest::quietWorld({.inPlay = true, .parked = true});
    game::Enemy& wh = placedBoss(*w, kWhale, {300, 200});
    const game::BeastSpec& spec = game::beastFor(kWhale);
    wh.fightPhase = 2;
    std::vector<int> states;
    int breaches = 0;
    double lane = wh.pos.x;
    int glareSteps = 0;
    std::vector<int> litBeforeBreach;
    for (int i = 0; i < 90 * 120 && states.size() < 4; ++i) {
        const int was = wh.bossState;
        const int count = wh.surfaceCount;
        // Above this line the whale is out over the top edge; at scale 1 it lies at y -199.
        const bool wasAbove = wh.pos.y <= 1 - 200 * wh.scale;
        wh.hidden = false;
        game::beastExtras(*w, wh, spec);
        // State 0 lies between the moves and is left out, so the list holds just the moves in
        // their order.
        if (wh.bossState != was && wh.bossState != 0) states.push_back(wh.bossState);
        if (wh.bossState == 1 && was == 0) lane = wh.glareX;
        if (wh.bossState == 1 && wh.glare >= 1) ++glareSteps;
        // Coming down across the line closes one approach. The steps with full glare since the
        // last crossing are stored and the count starts again.
        if (wh.bossState == 1 && wasAbove && wh.pos.y > 1 - 200 * wh.scale) {
            litBeforeBreach.push_back(glareSteps);
            glareSteps = 0;
        }
        if (wh.surfaceCount > count) {
            ++breaches;
            // After the third breach of a dive no further lane is chosen, so there is none to
            // compare.
            if (wh.surfaceCount < 3) {
                EXPECT_GE(std::fabs(wh.glareX - lane), 160);
                lane = wh.glareX;
            }
        }
        if (was == 1 && wh.bossState == 0) {
            EXPECT_EQ(3, wh.surfaceCount);
        }
    }
    EXPECT_EQ((std::vector<int>{1, 2, 1, 3}), states);
    EXPECT_EQ(6, breaches);  // three in each dive
    // Each breach after the first of a dive is lit a second ahead; the
    // return after the last is not.
    int lit = 0;
    for (int n : litBeforeBreach) {
        // A lit approach lasts 120 steps, give or take one, and an unlit one has none at all.
        EXPECT_TRUE(n == 0 || std::abs(n - 120) <= 1) << n;
        lit += n > 0 ? 1 : 0;
    }
    // Two dives with three breaches each, less the unlit first of both, leave four.
    EXPECT_EQ(4, lit);
}

TEST(SpaceWhale, ItsBodyHitsTheShipInside) {
    auto w = gametest::quietWorld({.inPlay = true, .vulnerable = true});
    // With god mode on, a hit adds to godHits and the run goes on, so one world serves all the
    // cases.
    w->godMode = true;
    game::Enemy& wh = placedBoss(*w, kWhale, {300, 300});
    const game::BeastSpec& spec = game::beastFor(kWhale);
    struct Case {
        Vec2 ship;
        bool hit;
    };
    // Pairs of ships close to the edge fix the reach: sideways it ends between 75 and 76 from the
    // centre, lengthwise between 169 and 171.
    const double L = 150, H = 72;
    const Case cases[] = {
        {.ship = {300 + H + 3, 300}, .hit = true},    // widest circle
        {.ship = {300 + H + 4, 300}, .hit = false},
        {.ship = {300, 300 + L + 21}, .hit = false},   // past the tail circle's reach
        {.ship = {300, 300 + L + 19}, .hit = true},
        {.ship = {300, 300 - L - 19}, .hit = true},    // the head circle
        {.ship = {300, 300 - L - 21}, .hit = false},
    };
    for (const Case& c : cases) {
        w->playerPos = c.ship;
        // The counter keeps its value between cases, so the change is what counts.
        const int before = w->godHits;
        game::beastExtras(*w, wh, spec);
        EXPECT_EQ(c.hit ? before + 1 : before, w->godHits) << c.ship.x << "," << c.ship.y;
    }
    // The ship sits on the very centre, so being hidden is all that can prevent the hit.
    wh.hidden = true;
    w->playerPos = {300, 300};
    const int before = w->godHits;
    game::beastExtras(*w, wh, spec);
    EXPECT_EQ(before, w->godHits);
}

}  // namespace
