// The boss step: entry, vulnerability, cadence, walk, phases and their
// surprises, satellites, manoeuvres, the mid-boss and replay.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "game/bestiary.h"
#include "game/bossbrain.h"
#include "game/bosses.h"
#include "world_fixture.h"

namespace {

using game::Atk;
using game::EnemyType;
using game::EventKind;
using game::kTick;

// Looks the boss up by id at each call, so a test gets a current reference even after a step has
// changed the enemy list. The result of find is dereferenced unchecked, so the boss must still
// exist.
game::Enemy& bossOf(game::World& w) { return *w.find(w.bossId); }

// Steps without input until the fight clock reaches 3 s, the point where the entry ends. It also
// stops if the boss is gone, so it can return with no boss in the world.
void toFight(game::World& w) {
    while (w.boss() && w.boss()->fightClock < 3) w.step(0);
}

int count(const game::World& w, EnemyType type, game::Move move) {
    int n = 0;
    for (const game::Enemy& e : w.enemies) n += e.alive && e.type == type && e.move == move;
    return n;
}

// --- a recording attack for the cadence ---
struct Call {
    // Tells the boss's own volleys from those of its parts, which go through the same hook.
    EnemyType shooter;
    Atk kind;
};
// The hook is a plain function and cannot capture a test's locals, so it logs here. Being
// thread-local, the log is not shared with a fight stepped on another thread.
thread_local std::vector<Call> tCalls;
// Seconds of recovery the fake attack reports. The frame divides it by 0.85 and by the beast's
// pace before it lands in fireTimer: at pace 0.65, 0.5 becomes about 0.905.
thread_local double tRecovery = 0.5;
// Logs the call and fires nothing, so a fight under this hook tests only which attack is chosen
// and when.
double recordAttack(game::World&, game::Enemy& s, Atk k, game::Vec2, std::uint8_t, double) {
    tCalls.push_back({s.type, k});
    return tRecovery;
}
// A marker for the body attack of every seventh volley.
Atk bodyMarker(const game::Enemy&, const game::BeastSpec&) { return Atk::Meteor; }

// Starts from the default hooks, so whatever is not replaced here keeps its normal behaviour. It
// also empties this thread's log, which could still hold calls from an earlier test.
game::BossHooks recording() {
    game::BossHooks h = game::defaultBossHooks();
    h.attack = recordAttack;
    h.nextBodyAttack = bodyMarker;
    h.signature = nullptr;  // only regular volleys
    tCalls.clear();
    return h;
}

TEST(BossFrame, EveryBeastEntersFightsAndFalls) {
    for (int stage = 0; stage < 100; ++stage) {
        SCOPED_TRACE(std::to_string(stage) + " " + game::beastFor(stage).key);
        auto w = gametest::bossFight(stage);
        ASSERT_EQ(game::Phase::Boss, w->phase);
        ASSERT_NE(nullptr, w->boss());
        int phaseEvents = 0;
        // The flag is checked before each step, so the step that carries the clock past 3 s is not
        // required to leave the boss invulnerable.
        while (w->boss()->fightClock < 3) {
            EXPECT_TRUE(w->boss()->invulnerable);
            w->step(0);
            phaseEvents += gametest::countEvents(*w, EventKind::BossPhase);
        }
        // Half a second more at 120 steps a second, long enough for a wrong phase change just
        // after the entry to show.
        for (int i = 0; i < 60; ++i) {
            w->step(0);
            phaseEvents += gametest::countEvents(*w, EventKind::BossPhase);
        }
        EXPECT_EQ(0, phaseEvents);  // at full health it stays in phase 0
        EXPECT_EQ(0, w->boss()->fightPhase);
        const game::BeastSpec& spec = game::beastFor(stage);
        if (spec.statues) {
            // The moon hare is its two statues: it falls with them.
            EXPECT_TRUE(w->boss()->invulnerable);
            // Indexed, with the size read again on each pass, so the loop stays valid if a kill
            // adds to the list.
            for (std::size_t i = 0; i < w->enemies.size(); ++i) {
                game::Enemy& s = w->enemies[i];
                if (s.alive && s.type == EnemyType::Statue) w->damageEnemy(s, 1e9, s.pos);
            }
            // Felling the statues does not hit the boss itself; the fight is checked as cleared
            // after the frame has run once more.
            w->step(0);
            EXPECT_EQ(game::Phase::Cleared, w->phase);
            continue;
        }
        // Only a beast shielded by its parts is still invulnerable after the entry; the others can
        // be hurt straight away.
        EXPECT_EQ(spec.shieldedByParts, w->boss()->invulnerable);
        for (std::size_t i = 0; i < w->enemies.size(); ++i) {
            game::Enemy& p = w->enemies[i];
            if (p.alive && p.type == EnemyType::Part) {
                EXPECT_FALSE(p.invulnerable);
                w->damageEnemy(p, 1e9, p.pos);
            }
        }
        // One step lets the frame see that the parts are gone before the shield is checked. For a
        // beast without parts it changes nothing that is tested.
        w->step(0);
        ASSERT_NE(nullptr, w->boss());
        EXPECT_FALSE(w->boss()->invulnerable);
        // Here no step follows: the killing blow itself must clear the stage.
        w->damageEnemy(bossOf(*w), 1e9, w->boss()->pos);
        EXPECT_EQ(game::Phase::Cleared, w->phase);
    }
}

TEST(BossFrame, WalkAndStopCycle) {
    // Walk-and-stop at index 5: a 6.2 s cycle, 3.72 s walking.
    game::Enemy e;
    e.kind = 5;
    double stoppedAt = -1, walkedAgainAt = -1;
    // Seven seconds, so the run passes the end of the 6.2 s cycle and sees the second walk begin.
    for (int i = 0; i < 7 * 120; ++i) {
        const double F = i * kTick;
        const int before = e.attackWindow;
        // Reset before each call, so a value of 0.6 afterwards can only have been set by this
        // call.
        e.fireTimer = 5;
        game::walkPattern(e, 1, F);
        if (before == 0 && e.attackWindow == 1 && stoppedAt < 0) {
            stoppedAt = F;
            EXPECT_DOUBLE_EQ(0.6, e.fireTimer);  // attacks soon after it stops
        }
        if (before == 1 && e.attackWindow == 0 && walkedAgainAt < 0) walkedAgainAt = F;
    }
    // The change is seen on whole steps only, so it may show up to one step late: 3.72 s is 446.4
    // steps, first seen at step 447.
    EXPECT_NEAR(3.72, stoppedAt, kTick);
    EXPECT_NEAR(6.2, walkedAgainAt, kTick);
}

TEST(BossFrame, CadenceChoosesBodyExtraAndPhaseAttacks) {
    const game::BossHooks hooks = recording();
    game::BossHooksOverride use(hooks);
    auto w = gametest::bossFight(12);  // rattlesnake: extra attack VeilCloud
    const game::BeastSpec& spec = game::beastFor(12);
    std::vector<Atk> body;
    // The time limit ends the loop if the boss stops firing; the size check below then fails
    // instead of the test hanging.
    while (w->time < 200 && body.size() < 36) {
        // One step can log several calls, from satellites as well as the boss, so only the entries
        // added by this step are looked at.
        const std::size_t before = tCalls.size();
        w->step(0);
        for (std::size_t i = before; i < tCalls.size(); ++i) {
            if (tCalls[i].shooter != EnemyType::Boss) continue;
            body.push_back(tCalls[i].kind);
            // Read in the same step as the volley, before later steps count the timer down.
            EXPECT_NEAR(tRecovery / 0.85 / spec.pace, w->boss()->fireTimer, 1e-12);
        }
    }
    ASSERT_EQ(36u, body.size());
    for (int n = 0; n < 36; ++n) {
        // The order of the tests matters: the body attack wins over the extra one. Volley 34 fits
        // both (34 % 7 = 6, 34 % 5 = 4) and must be Meteor. Replaced volleys still use up their
        // turn in the alternation: 3 and 5 both take attack 1, with the extra attack 4 between
        // them.
        const Atk expect = n % 7 == 6   ? Atk::Meteor
                           : n % 5 == 4 ? Atk::VeilCloud
                                        : spec.attacks[0][n % 2];
        EXPECT_EQ(expect, body[static_cast<std::size_t>(n)]) << n;
    }
}

TEST(BossFrame, PaceDividesTheRecovery) {
    const game::BossHooks hooks = recording();
    game::BossHooksOverride use(hooks);
    auto w = gametest::bossFight(30);  // star jelly, pace 0.65
    while (w->time < 120 && tCalls.empty()) w->step(0);
    ASSERT_FALSE(tCalls.empty());
    // The timer below belongs to the boss, so the first logged call must be its own.
    ASSERT_EQ(EnemyType::Boss, tCalls[0].shooter);
    EXPECT_NEAR(tRecovery / 0.85 / 0.65, w->boss()->fireTimer, 1e-12);
}

void slide(game::World&, game::Enemy& e, const game::BeastSpec&, double, game::BossAim& aim) {
    aim.target = e.pos + game::Vec2{50, 0};
    aim.snap = false;
}

TEST(BossFrame, ALongBeamHoldsTheBeastStill) {
    game::BossHooks hooks = game::defaultBossHooks();
    hooks.style = slide;
    game::BossHooksOverride use(hooks);
    auto w = gametest::bossFight(10);  // fennec: no walk pattern
    toFight(*w);
    const game::Vec2 at = w->boss()->pos;
    w->step(0);
    // Without this check the test could pass with a boss that never moved at all.
    EXPECT_GT(w->boss()->pos.x, at.x);  // the style moves it

    game::Beam beam;
    // The owner id ties the beam to the boss; the beam is put in the list by hand, so no attack
    // has to be waited for.
    beam.ownerId = w->bossId;
    beam.warn = 0.5;
    beam.duration = 2;
    w->beams.push_back(beam);
    const game::Vec2 held = w->boss()->pos;
    w->step(0);
    EXPECT_EQ(held, w->boss()->pos);
}

TEST(BossFrame, PhaseChangesAndTheirSurprises) {
    auto w = gametest::bossFight(0);  // hedgehog: seekers, then a twin
    toFight(*w);
    game::Enemy& b = bossOf(*w);
    b.hp = 0.6 * b.maxHp;
    // Set to a non-zero value so that the reset to 0 on a phase change can be seen.
    b.attackCount = 4;
    w->events.clear();
    w->step(0);
    ASSERT_EQ(1, gametest::countEvents(*w, EventKind::BossPhase));
    EXPECT_EQ(1, w->boss()->fightPhase);
    EXPECT_EQ(0, w->boss()->attackCount);
    EXPECT_EQ(5, count(*w, EnemyType::Minion, game::Move::Seek));
    EXPECT_EQ(0, count(*w, EnemyType::Minion, game::Move::Escort));

    // The surprise has just added enemies, so the boss is looked up again instead of reusing b,
    // which may no longer be valid.
    bossOf(*w).hp = 0.30 * bossOf(*w).maxHp;
    w->step(0);
    EXPECT_EQ(2, w->boss()->fightPhase);
    ASSERT_EQ(1, count(*w, EnemyType::Minion, game::Move::Escort));
    for (const game::Enemy& m : w->enemies) {
        if (m.type != EnemyType::Minion || m.move != game::Move::Escort) continue;
        EXPECT_EQ(1, m.slot);
        EXPECT_NEAR(game::kBaseFieldW - w->boss()->pos.x, m.pos.x, 3);  // the twin mirrors it
        EXPECT_NEAR(0.08 * w->boss()->maxHp, m.maxHp, 1e-9);
    }

    // Healed over the threshold it goes back a phase and surprises again.
    bossOf(*w).hp = 0.34 * bossOf(*w).maxHp;
    bossOf(*w).attackCount = 3;
    w->events.clear();
    w->step(0);
    const game::Event* phase = nullptr;
    // Keeps the last phase event. The pointer leads into w->events, so the world must not be
    // stepped while it is in use.
    for (const game::Event& ev : w->events)
        if (ev.kind == EventKind::BossPhase) phase = &ev;
    ASSERT_NE(nullptr, phase);
    // The event carries the number of the phase entered, here 1 on the way back from 2.
    EXPECT_EQ(1, phase->a);
    EXPECT_EQ(0, w->boss()->attackCount);
}

TEST(BossFrame, ADeepDropFiresOnlyThePhaseTwoSurprise) {
    auto w = gametest::bossFight(0);
    toFight(*w);
    // Just under the second threshold, while 0.34 in the test above is just over it. Coming from
    // full health, the boss skips phase 1, so its seekers must not appear.
    bossOf(*w).hp = 0.33 * bossOf(*w).maxHp;
    w->events.clear();
    w->step(0);
    EXPECT_EQ(1, gametest::countEvents(*w, EventKind::BossPhase));
    EXPECT_EQ(1, gametest::countEvents(*w, EventKind::BeastCall));
    EXPECT_EQ(2, w->boss()->fightPhase);
    EXPECT_EQ(0, count(*w, EnemyType::Minion, game::Move::Seek));
    EXPECT_EQ(1, count(*w, EnemyType::Minion, game::Move::Escort));
}

TEST(BossFrame, SatellitesRideTheTrail) {
    auto w = gametest::quietWorld({.stage = 12});
    game::Enemy& b = w->spawnEnemy(EnemyType::Boss, {300, 200});
    // The id is kept because the spawns below can move the list and leave b dangling.
    const int id = b.id;
    for (int i = 1; i <= 3; ++i) {
        game::Enemy& s = w->spawnEnemy(EnemyType::Satellite, {0, 0});
        s.kind = i;
        s.parentId = id;
    }
    // A copy, so the size and satellite count can be set without touching the shared bestiary.
    game::BeastSpec spec = game::beastFor(12);
    spec.size = 300;
    spec.satellites = 3;
    std::vector<game::Vec2> path;
    for (int n = 0; n < 400; ++n) {
        game::Enemy& boss = *w->find(id);
        boss.pos = {100 + n * 0.5, 200 + 0.25 * n};
        path.push_back(boss.pos);
        game::satelliteTrail(*w, boss, spec);
        EXPECT_LE(w->bossTrail.size(), 165u);
    }
    for (const game::Enemy& s : w->enemies) {
        if (s.type != EnemyType::Satellite) continue;
        // Satellite k sits where the boss was 33 * k steps ago. For k = 2 that is path[399 - 66] =
        // path[333], the point (266.5, 283.25).
        EXPECT_EQ(path[path.size() - 1 - static_cast<std::size_t>(33 * s.kind)], s.pos) << s.kind;
        EXPECT_NEAR(std::atan2(0.25, 0.5) * 180 / std::numbers::pi, s.heading, 1e-9);
    }

    // A beast without satellites leaves the trail alone.
    auto plain = gametest::bossFight(0);
    // Four made-up points: had the frame added to the trail or trimmed it, the size would differ
    // after five seconds.
    plain->bossTrail.assign(4, {7, 7});
    gametest::steps(*plain, 600);
    EXPECT_EQ(4u, plain->bossTrail.size());
}

TEST(BossFrame, RingSprayFiresEveryNinetiethOfASecond) {
    auto w = gametest::bossFight(0);
    toFight(*w);
    game::Enemy& b = bossOf(*w);
    b.fightPhase = 1;
    // ringSpray runs this clock down itself; the world is not stepped here, so the bullets stay in
    // the list and the growth per call is the size of a volley.
    b.timer = 1.6;
    const game::BeastSpec& spec = game::beastFor(0);
    std::vector<int> at;
    for (int step = 0; b.timer > 0; ++step) {
        const std::size_t before = w->bullets.size();
        game::ringSpray(*w, b, spec);
        const std::size_t added = w->bullets.size() - before;
        if (added == 0) continue;
        EXPECT_EQ(4u, added);  // phase 1 + 3, no extra shots on Normal
        at.push_back(step);
    }
    // Every 0.09 s; the clock's last step below one step's time adds one
    // closing volley.
    ASSERT_GE(at.size(), 17u);
    // 0.09 s is 10.8 steps, so gaps come out as 10 or 11 steps, within one step of the target. The
    // last gap is left out because the closing volley does not keep the rhythm.
    for (std::size_t i = 1; i + 1 < at.size(); ++i)
        EXPECT_NEAR(0.09, (at[i] - at[i - 1]) * kTick, kTick) << i;
}

TEST(BossFrame, TailSweepFromTheLeft) {
    struct Case {
        double shipX;
        int hits;
    };
    // The two ships stand on either side of the sweep's reach: at 0.8 of the field width it
    // misses, at 0.75 plus 5 it still hits.
    for (const Case c : {Case{.shipX = 0.8 * game::kBaseFieldW, .hits = 0},
                         Case{.shipX = 0.75 * game::kBaseFieldW + 5, .hits = 1}}) {
        auto w = gametest::bossFight(19);
        toFight(*w);
        game::Enemy& b = bossOf(*w);
        // Any value above zero marks a sweep in progress. The loop below ends when tailSweep
        // itself puts the clock back.
        b.tailTime = 0.001;
        b.tailSide = -1;
        w->playerPos = {c.shipX, 500};
        int hits = 0;
        while (b.tailTime > 0) {
            // Cleared on each pass so that leftover protection time cannot hide a hit.
            w->invulnTimer = 0;
            const int before = w->godHits;
            game::BossAim aim{.target = b.pos};
            game::tailSweep(*w, b, aim);
            hits += w->godHits > before ? 1 : 0;
        }
        // Only hit or no hit is compared, since the tail may touch the ship on several steps of
        // one sweep.
        EXPECT_EQ(c.hits > 0, hits > 0) << c.shipX;
        EXPECT_DOUBLE_EQ(500, b.tailY);
    }
}

TEST(MidBoss, FanFanRingAndItsDeparture) {
    struct Case {
        game::Difficulty d;
        std::size_t fan, ring;
    };
    for (const Case c : {Case{.d = game::Difficulty::Normal, .fan = 5, .ring = 14},
                         Case{.d = game::Difficulty::Hard, .fan = 6, .ring = 17}}) {
        auto w = gametest::quietWorld({.stage = 14, .inPlay = true, .difficulty = c.d});
        const int id = game::buildMidBoss(*w, 14);
        std::vector<std::size_t> volleys;
        // Calling updateBoss directly, without a world step, leaves fired bullets in the list, so
        // any growth is one whole volley. Two fans and a ring repeat, and six volleys cover that
        // twice.
        while (volleys.size() < 6) {
            const std::size_t before = w->bullets.size();
            game::updateBoss(*w, *w->find(id));
            if (w->bullets.size() > before) volleys.push_back(w->bullets.size() - before);
        }
        const std::vector<std::size_t> expect{c.fan, c.fan, c.ring, c.fan, c.fan, c.ring};
        EXPECT_EQ(expect, volleys);
    }

    // While the ship is down the timer runs on; the next volley comes on
    // the first step it is back.
    auto w = gametest::quietWorld({.stage = 14, .inPlay = true});
    game::Enemy& m = *w->find(game::buildMidBoss(*w, 14));
    w->playerAlive = false;
    for (int i = 0; i < 10 * 120; ++i) game::updateBoss(*w, m);
    EXPECT_TRUE(w->bullets.empty());
    // Below zero, not held at it: the overdue timer is what makes the volley come at once when the
    // ship returns.
    EXPECT_LT(m.fireTimer, 0);
    w->playerAlive = true;
    game::updateBoss(*w, m);
    EXPECT_FALSE(w->bullets.empty());

    // It reaches phase 1 below two thirds of its health, and leaves after 30 s.
    m.hp = 0.6 * m.maxHp;
    game::updateBoss(*w, m);
    EXPECT_EQ(1, m.fightPhase);
    const double y = m.anchor.y;
    while (m.fightClock < 34) game::updateBoss(*w, m);
    // Up is towards smaller y. Four seconds after its time is over, the anchor has risen by more
    // than 60.
    EXPECT_LT(m.anchor.y, y - 60);
}

TEST(BossFrame, TheCrabOnNormalOnlyFiresThroughItsPincers) {
    const game::BossHooks hooks = recording();
    game::BossHooksOverride use(hooks);
    auto w = gametest::bossFight(2);
    toFight(*w);
    gametest::steps(*w, 60 * 120);
    int body = 0, parts = 0;
    // Whatever is not the boss itself counts as a part.
    for (const Call& c : tCalls) (c.shooter == EnemyType::Boss ? body : parts) += 1;
    EXPECT_EQ(0, body);
    EXPECT_GT(parts, 10);
}

std::uint64_t fightHash(int stage) {
    auto w = gametest::bossFight(stage);
    std::uint64_t h = gametest::kFnvBasis;
    for (int i = 0; i < 60 * 120; ++i) {
        w->events.clear();
        // Alternates one second of input 1 with one second of none, so the replay also covers a
        // changing input.
        w->step(i % 240 < 120 ? 1u : 0u);
        for (const game::Event& e : w->events) {
            // Fields are hashed one by one, because padding bytes inside a whole struct could
            // differ between equal runs.
            gametest::fnv1a(h, &e.kind, sizeof e.kind);
            gametest::fnv1a(h, &e.pos, sizeof e.pos);
            gametest::fnv1a(h, &e.value, sizeof e.value);
        }
        // After the fight ends there is no boss, and only events go on feeding the hash.
        if (const game::Enemy* b = w->boss()) gametest::fnv1a(h, &b->pos, sizeof b->pos);
    }
    return h;
}

TEST(BossFrame, FightsReplayOnAnyThread) {
    const int stages[] = {0, 5, 12, 17, 23, 29, 33, 47, 65, 99};
    // other is sized beforehand, so the thread writes into existing slots by index. Its length
    // must match the number of stages.
    std::vector<std::uint64_t> first, again, other(10);
    for (int s : stages) first.push_back(fightHash(s));
    for (int s : stages) again.push_back(fightHash(s));
    std::thread t([&] {
        for (int i = 0; i < 10; ++i) other[static_cast<std::size_t>(i)] = fightHash(stages[i]);
    });
    // The join must come before other is read; it also keeps the captured locals alive for as long
    // as the thread uses them.
    t.join();
    // A difference here means state carried over between fights on one thread; one in the next
    // check means a dependence on the thread itself.
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, other);
}

}  // namespace
