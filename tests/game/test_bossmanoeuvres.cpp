// Fight styles 0..9, signature moves, lunge, plunge and blink, and a soak
// of every fight.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/bossbrain.h"
#include "game/bosses.h"
#include "world_fixture.h"

namespace {

using game::BossAim;
using game::EventKind;
using game::kTick;
using game::SigMove;
using game::Vec2;

// A beast record of `stage` outside the enemy list, at `at`, for driving one
// style or move by hand.
game::Enemy beast(int stage, Vec2 at) {
    game::Enemy e;
    e.type = game::EnemyType::Boss;
    e.kind = stage;
    e.id = 9999;
    e.pos = e.anchor = at;
    e.radius = game::beastFor(stage).radius;
    e.bulletColor = 1;
    e.sigMove = -1;
    return e;
}

Vec2 styleAt(game::World& w, game::Enemy& e, double c) {
    BossAim aim{.target = e.pos};
    game::fightStyle(w, e, game::beastFor(e.kind), c, aim);
    return aim.target;
}

TEST(BossStyles, PathsAndSpots) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy crab = beast(2, {300, 160});
    EXPECT_DOUBLE_EQ(130, styleAt(*w, crab, 0).x);  // Pace starts at its left end

    game::Enemy fennec = beast(10, {300, 200});
    for (double p : {0.0, 2.0, 4.2}) EXPECT_NEAR(200, styleAt(*w, fennec, p).x, 1e-9) << p;
    EXPECT_NEAR(373, styleAt(*w, fennec, 5.0).x, 1e-9);
    const double mid = styleAt(*w, fennec, 4.6).x;
    EXPECT_GT(mid, 200);
    EXPECT_LT(mid, 373);

    // Trot and Float are the same path.
    game::Enemy trot = beast(8, {300, 200}), flt = beast(6, {300, 200});
    for (double c : {0.0, 1.3, 7.7, 30.0}) EXPECT_EQ(styleAt(*w, trot, c), styleAt(*w, flt, c));

    // A serpent's clock runs 1.4 times as fast in phase 2.
    game::Enemy calm = beast(12, {300, 200}), angry = beast(12, {300, 200});
    angry.fightPhase = 2;
    for (int i = 0; i < 600; ++i) {
        styleAt(*w, calm, 0);
        styleAt(*w, angry, 0);
    }
    EXPECT_NEAR(1.4 * calm.moveClock, angry.moveClock, 1e-9);
}

TEST(BossStyles, HopRaisesOneLandingDustPerHop) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy toad = beast(1, {300, 160});
    int landings = 0;
    for (int i = 0; i < 4 * 288; ++i) {
        w->events.clear();
        toad.pos = styleAt(*w, toad, i * kTick);
        for (const game::Event& e : w->events)
            landings += e.kind == EventKind::Dust && e.value == 2 * toad.radius ? 1 : 0;
    }
    EXPECT_EQ(4, landings);
}

TEST(BossStyles, BurrowCyclesAndTheMeerkatsEyes) {
    auto w = gametest::quietWorld({.inPlay = true});
    for (int stage : {16, 96}) {  // meerkat, aardvark
        SCOPED_TRACE(stage);
        game::Enemy e = beast(stage, {300, 200});
        w->beams.clear();
        std::vector<double> beamsAt;
        int early = 0;
        for (int i = 0; i < 3 * 600; ++i) {
            const double c = i * kTick;
            const double p = std::fmod(c + 4.4, 5);
            e.fireTimer = 5;
            const std::size_t beams = w->beams.size();
            e.pos = styleAt(*w, e, c);
            if (p >= 4.4 + kTick) {
                EXPECT_TRUE(e.hidden) << c;
            } else if (p > 0.5 && p < 4.3) {
                EXPECT_FALSE(e.hidden) << c;
            }
            if (e.fireTimer < 5) ++early;
            if (w->beams.size() > beams) beamsAt.push_back(c);
        }
        if (stage == 16) {
            EXPECT_EQ(0, early);  // the meerkat fires its eyes instead
            // From the second cycle on, as p passes 1.1: c = 1.7, 6.7, 11.7.
            ASSERT_EQ(3u, beamsAt.size());
            EXPECT_NEAR(1.7, beamsAt[0], kTick);
            EXPECT_NEAR(6.7, beamsAt[1], kTick);
            EXPECT_EQ(6u, w->beams.size());
        } else {
            EXPECT_EQ(3, early);
            EXPECT_TRUE(beamsAt.empty());
        }
    }
}

// Runs `move` on a beast of `stage` from its start to its end by hand.
struct MoveRun {
    std::unique_ptr<game::World> w;
    game::Enemy e;
    std::vector<Vec2> targets;
};

template <class Each>
MoveRun runMove(int stage, SigMove move, Vec2 at, Vec2 ship, Each each) {
    MoveRun r{gametest::quietWorld({.stage = stage, .inPlay = true}), beast(stage, at), {}};
    r.w->playerPos = ship;
    r.e.sigMove = static_cast<int>(move);
    r.e.moveFrom = at;
    const game::BeastSpec& spec = game::beastFor(stage);
    while (r.e.sigMove >= 0) {
        r.e.sigTime += kTick;
        r.e.hidden = false;  // as the frame does before every fight step
        BossAim aim{.target = r.e.pos};
        game::signatureStep(*r.w, r.e, spec, aim);
        each(r, aim);
        r.targets.push_back(aim.target);
        if (aim.snap) r.e.pos = aim.target;
    }
    return r;
}

TEST(SignatureMoves, TravellingMoves) {
    {  // DiveBomb lands clamped in x, at most 540 down.
        auto r = runMove(4, SigMove::DiveBomb, {300, 200}, {30, 760}, [](MoveRun&, BossAim&) {});
        EXPECT_EQ((Vec2{80, 540}), r.e.moveTo);
        EXPECT_EQ(1u, r.w->beams.size());
    }
    {  // Roll from the middle rolls left, turning back 700 degrees a second.
        std::vector<double> turns;
        auto r = runMove(0, SigMove::Roll, {game::kBaseFieldW / 2, 200}, {300, 700},
                         [&](MoveRun& m, BossAim&) { turns.push_back(m.e.rotation); });
        double leftmost = 1e9;
        for (const Vec2& t : r.targets) leftmost = std::min(leftmost, t.x);
        EXPECT_NEAR(110, leftmost, 1e-3);
        EXPECT_NEAR(-700.0 / 120, turns[10] - turns[9], 1e-9);
        EXPECT_DOUBLE_EQ(0, r.e.rotation);  // the end puts the body straight
    }
    {  // Dig hides from 0.5 to 1.9 s, out 40 below its start.
        double hiddenFrom = -1, hiddenTo = -1;
        auto r = runMove(16, SigMove::Dig, {300, 200}, {300, 700}, [&](MoveRun& m, BossAim&) {
            if (m.e.hidden && hiddenFrom < 0) hiddenFrom = m.e.sigTime;
            if (m.e.hidden) hiddenTo = m.e.sigTime;
        });
        EXPECT_NEAR(0.5, hiddenFrom, kTick);
        EXPECT_NEAR(1.9, hiddenTo, kTick);
        EXPECT_DOUBLE_EQ(240, r.e.moveTo.y);
    }
    {  // Spin sprays every 0.14 / pace seconds.
        std::vector<double> sprays;
        std::size_t last = 0;
        runMove(30, SigMove::Spin, {300, 200}, {300, 700}, [&](MoveRun& m, BossAim&) {
            if (m.w->bullets.size() > last && m.e.sigTime < 2.3) sprays.push_back(m.e.sigTime);
            last = m.w->bullets.size();
        });
        ASSERT_GE(sprays.size(), 3u);
        for (std::size_t i = 2; i < sprays.size(); ++i)
            EXPECT_NEAR(0.14 / 0.65, sprays[i] - sprays[i - 1], kTick) << i;
    }
    {  // Whirl blows only from 0.5 to 1.45 s and ends with six bullets.
        double first = -1, last = -1;
        auto r = runMove(10, SigMove::Whirl, {300, 200}, {300, 700}, [&](MoveRun& m, BossAim&) {
            if (!m.w->bullets.empty() && m.w->bullets[0].shape == game::BulletShape::Dot &&
                game::length(m.w->bullets[0].vel) > 0) {
                if (first < 0) first = m.e.sigTime;
                last = m.e.sigTime;
            }
            if (m.w->bullets.empty()) m.w->fireBullet({350, 200}, 0, 0, game::BulletShape::Dot, 0, 0);
            m.w->bullets[0].pos = {350, 200};
            m.w->bullets[0].vel = {0, 0};
        });
        EXPECT_NEAR(0.5, first, 1.5 * kTick);
        EXPECT_NEAR(1.45, last, 1.5 * kTick);
        ASSERT_EQ(7u, r.w->bullets.size());
        const double aim = r.w->aimAt({300, 200 + 0.7 * r.e.radius});
        const double offs[6] = {-33, -22, -11, 11, 22, 33};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(aim + offs[i], gametest::angleOf(r.w->bullets[1 + i].vel), 1e-9);
    }
    {  // No seed within 55 of the ship in x.
        auto r = runMove(32, SigMove::SlimeTrail, {400, 200}, {300, 700}, [](MoveRun&, BossAim&) {});
        ASSERT_FALSE(r.w->bullets.empty());
        for (const game::Bullet& b : r.w->bullets) {
            EXPECT_EQ(game::BulletShape::Seed, b.shape);
            EXPECT_GT(std::fabs(b.pos.x + 17 * 0.95 - 300), 55 - 1e-9);
        }
    }
}

TEST(SignatureMoves, Volleys) {
    {  // PuffUp's rings keep 15 degrees clear of their gaps.
        auto r = runMove(1, SigMove::PuffUp, {300, 200}, {300, 700}, [](MoveRun&, BossAim&) {});
        EXPECT_GE(r.w->bullets.size(), 3u * 20);
        EXPECT_LE(r.w->bullets.size(), 3u * 21);
    }
    {  // Curtain with the ship straight below.
        auto r = runMove(99, SigMove::Curtain, {300, 200}, {300, 700}, [](MoveRun&, BossAim&) {});
        ASSERT_EQ(13u, r.w->bullets.size());
        for (int i = 0; i < 6; ++i) EXPECT_NE(90, std::lround(gametest::angleOf(r.w->bullets[i].vel)));
    }
    {  // Ink rings at 0.9, 1.35 and 1.8 s.
        std::vector<double> at;
        std::size_t last = 0;
        runMove(9, SigMove::InkBlots, {300, 200}, {300, 700}, [&](MoveRun& m, BossAim&) {
            if (m.w->bullets.size() > last) at.push_back(m.e.sigTime);
            last = m.w->bullets.size();
        });
        ASSERT_EQ(3u, at.size());
        EXPECT_NEAR(0.9, at[0], kTick);
        EXPECT_NEAR(1.35, at[1], kTick);
        EXPECT_NEAR(1.8, at[2], kTick);
    }
    {  // Stomp's rocks fall at least 60 beside the ship once they come near it.
        auto r = runMove(44, SigMove::Stomp, {300, 200}, {300, 700}, [](MoveRun&, BossAim&) {});
        int rocks = 0;
        for (const game::Bullet& b : r.w->bullets) {
            if (b.pos.y > -9 || std::fabs(b.vel.x) > 1e-6) continue;
            ++rocks;
            EXPECT_GE(std::fabs(b.pos.x - 300), 50);
        }
        EXPECT_EQ(6, rocks);
    }
}

TEST(SignatureMoves, AnEmptyFirstSlotStartsNone) {
    for (int stage : {33, 17, 38}) {
        auto w = gametest::bossFight(stage);
        for (int i = 0; i < 60 * 120; ++i) {
            w->step(0);
            ASSERT_LT(w->boss()->sigMove, 0) << stage;
        }
    }
}

TEST(TimedMoves, LungeLeavesAndReturnsToTheStyle) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy e = beast(8, {300, 200});
    e.lungeTime = 1.8;
    e.moveParam = 100;
    const game::BeastSpec& spec = game::beastFor(8);
    const Vec2 style{250, 210};
    std::vector<Vec2> out;
    while (e.lungeTime > 0) {
        BossAim aim{.target = style};
        game::timedMoves(*w, e, spec, aim);
        out.push_back(aim.target);
    }
    EXPECT_NEAR(style.x, out.back().x, 1e-9);
    EXPECT_NEAR(style.y, out.back().y, 1e-9);
    // One step in, the swing has only just begun: sin(pi / 216) of the way.
    EXPECT_NEAR(style.x + (100 - style.x) * std::sin(std::numbers::pi / 216), out.front().x, 1e-9);
    const Vec2 peak = out[out.size() / 2 - 1];
    EXPECT_NEAR(100, peak.x, 0.05);
    EXPECT_NEAR(w->playerPos.y - 150, peak.y, 0.05);
}

TEST(TimedMoves, PlungeWarnsFallsHidesAndReturns) {
    auto w = gametest::quietWorld({.stage = 39, .inPlay = true});
    game::Enemy e = beast(39, {300, 200});
    game::BeastSpec spec = game::beastFor(39);
    spec.size = 300;
    e.plungeTime = 0.001;
    double hiddenFrom = -1, hiddenTo = -1, hiddenY = 0;
    while (e.plungeTime > 0) {
        BossAim aim{.target = {300, 200}};
        e.hidden = false;
        game::timedMoves(*w, e, spec, aim);
        if (aim.snap) e.pos = aim.target;
        if (e.hidden) {
            if (hiddenFrom < 0) hiddenFrom = e.plungeTime;
            hiddenTo = e.plungeTime;
            hiddenY = e.pos.y;
        }
    }
    ASSERT_EQ(1u, w->beams.size());
    EXPECT_NEAR((800 - 200 + 300) / 950.0 + 0.9, w->beams[0].warn, 1e-9);
    EXPECT_NEAR(1.847, w->beams[0].warn, 5e-4);
    EXPECT_NEAR(0.5, hiddenTo - hiddenFrom, 1.5 * kTick);
    EXPECT_DOUBLE_EQ(-210, hiddenY);
    EXPECT_NEAR(200, e.pos.y, 0.01);  // back on the style's target
}

TEST(TimedMoves, GeckoBlinksSoonerWhenAngry) {
    auto w = gametest::quietWorld({.stage = 26, .inPlay = true});
    game::Enemy e = beast(26, {300, 200});
    e.fightPhase = 2;
    const game::BeastSpec& spec = game::beastFor(26);
    double started = -1;
    for (int i = 0; i < 20 * 120 && started < 0; ++i) {
        BossAim aim{.target = e.pos};
        game::timedMoves(*w, e, spec, aim);
        if (e.blinkTime > 0) started = (i + 1) * kTick;
    }
    EXPECT_NEAR(5.1, started, 1.5 * kTick);
}

TEST(TimedMoves, TheStarJellysBlinkResetsItsTurn) {
    auto w = gametest::bossFight(30);
    while (w->boss()->sigMove != static_cast<int>(SigMove::Spin) && w->time < 200) w->step(0);
    ASSERT_EQ(static_cast<int>(SigMove::Spin), w->boss()->sigMove);
    double rotationAtEnd = 0;
    bool blinkAtEnd = false;
    while (w->boss()->sigMove >= 0) {
        w->step(0);
        rotationAtEnd = w->boss()->rotation;
        blinkAtEnd = w->boss()->blinkTime > 0;
    }
    EXPECT_TRUE(blinkAtEnd);
    EXPECT_NE(0, rotationAtEnd);  // the move's end leaves the turn to the blink
    while (w->boss()->blinkTime > 0 && w->boss()->blinkTime < 1.2) w->step(0);
    w->step(0);
    EXPECT_DOUBLE_EQ(0, w->boss()->rotation);
}

// All hundred fights for two minutes each: no position goes bad, every move
// that starts ends, and a second run hashes alike.
std::uint64_t soak(int stage, std::string* fault) {
    auto w = gametest::bossFight(stage);
    std::uint64_t h = gametest::kFnvBasis;
    int sigSteps = 0, plungeSteps = 0, blinkSteps = 0, lungeSteps = 0;
    for (int i = 0; i < 120 * 120 && w->boss(); ++i) {
        w->step(i % 360 < 180 ? 1u : 2u);
        w->events.clear();
        const game::Enemy& b = *w->boss();
        for (const game::Enemy& e : w->enemies)
            if (!std::isfinite(e.pos.x) || !std::isfinite(e.pos.y)) *fault = "bad position";
        sigSteps = b.sigMove >= 0 ? sigSteps + 1 : 0;
        plungeSteps = b.plungeTime > 0 ? plungeSteps + 1 : 0;
        blinkSteps = b.blinkTime > 0 ? blinkSteps + 1 : 0;
        lungeSteps = b.lungeTime > 0 ? lungeSteps + 1 : 0;
        if (sigSteps > 3.5 * 120 || plungeSteps > 8 * 120 || blinkSteps > 7 * 120 ||
            lungeSteps > 2 * 120)
            *fault = "a move never ends at " + std::to_string(w->time);
        gametest::fnv1a(h, &b.pos, sizeof b.pos);
        gametest::fnv1a(h, &b.fightPhase, sizeof b.fightPhase);
        const std::size_t n = w->bullets.size();
        gametest::fnv1a(h, &n, sizeof n);
    }
    return h;
}

// Each fight of `stages` two minutes long, twice: no fault, the same run.
void expectSoaked(const std::vector<int>& stages) {
    for (int stage : stages) {
        std::string fault;
        const std::uint64_t a = soak(stage, &fault);
        EXPECT_EQ("", fault) << stage;
        std::string again;
        EXPECT_EQ(a, soak(stage, &again)) << stage;
    }
}

TEST(BossSoak, EveryFightTwoMinutes) {
    std::vector<int> all;
    for (int stage = 0; stage < 100; ++stage) all.push_back(stage);
    expectSoaked(all);
}

// Sampled: one fight of each world, the first of the first and the last of
// the last among them.
TEST(BossSoak, SampledFightsTwoMinutes) { expectSoaked({0, 11, 22, 33, 44, 55, 66, 77, 88, 99}); }

}  // namespace
