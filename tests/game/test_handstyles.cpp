// The hand-built fights of the hyena, buffalo, rat, raccoon, alley cat and
// crow, driven step by step the way the frame drives them: the style sets a
// target and the beast is put on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/bossbrain.h"
#include "world_fixture.h"

namespace {

using game::EnemyType;
using game::kBaseFieldW;
using game::kTick;
using game::Vec2;

// These numbers pick the beast: placedBoss stores one in kind and uses it to look up the radius in
// the bestiary.
constexpr int kHyena = 17, kBuffalo = 18, kRat = 20, kRaccoon = 21, kCat = 23, kCrow = 25, kOpossum = 27,
              kBulldog = 28, kOtter = 34, kRhino = 37, kStag = 38;

// Puts a beast straight into its fight, without the entry it would make in a real level. Fields
// not set here, such as bossState, stateTime and fightPhase, keep what spawnEnemy gave them, and
// tests overwrite them to begin in the middle of a move. Most callers keep the id and look the
// record up again.
game::Enemy& placedBoss(game::World& w, int stage, Vec2 at) {
    game::Enemy& e = w.spawnEnemy(EnemyType::Boss, at);
    e.kind = stage;
    e.anchor = at;
    e.move = game::Move::Boss;
    e.radius = game::beastFor(stage).radius;
    e.hp = e.maxHp = 1000;
    e.bulletColor = 1;
    return e;
}

using Style = std::function<void(game::World&, game::Enemy&, game::BossAim&)>;

// One step of a style as the frame runs it: target preset to the position,
// then the beast is put on the target.
game::BossAim stepStyle(game::World& w, int id, const Style& style) {
    game::Enemy& e = *w.find(id);
    game::BossAim aim{.target = e.pos, .snap = true};
    // The style is called directly and World::step is not, so the enemy pass does not run. Bullets
    // stay in the list, so their number is a running total, and enemies marked dead stay there
    // too, which is why the tests check alive.
    style(w, e, aim);
    // Found again by id instead of through e, because the style may have added enemies to the same
    // list.
    w.find(id)->pos = aim.target;
    return aim;
}

const Style kBison = [](game::World& w, game::Enemy& e, game::BossAim& a) { game::bisonStyle(w, e, a); };
const Style kRatStyle = [](game::World& w, game::Enemy& e, game::BossAim& a) { game::ratStyle(w, e, a); };
const Style kRaccoonStyle = [](game::World& w, game::Enemy& e, game::BossAim& a) {
    game::raccoonStyle(w, e, a);
};
const Style kCrowStyle = [](game::World& w, game::Enemy& e, game::BossAim& a) { game::crowStyle(w, e, a); };
const Style kOpossumStyle = [](game::World& w, game::Enemy& e, game::BossAim& a) { game::opossumStyle(w, e, a); };
const Style kBulldogStyle = [](game::World& w, game::Enemy& e, game::BossAim& a) { game::bulldogStyle(w, e, a); };
const Style kOtterStyle = [](game::World& w, game::Enemy& e, game::BossAim& a) { game::otterStyle(w, e, a); };
const Style kRhinoStyle = [](game::World& w, game::Enemy& e, game::BossAim& a) { game::rhinoStyle(w, e, a); };
// The returned style keeps a reference to spec, not a copy, so the spec must outlive it.
const Style stagWithPairs(const game::BeastSpec& spec) {
    return [&spec](game::World& w, game::Enemy& e, game::BossAim& a) { game::stagStyle(w, e, spec, 1, a); };
}

// Steps until `done` holds, at most `limit` seconds; the seconds taken.
double stepUntil(game::World& w, int id, const Style& style, const std::function<bool()>& done,
                 double limit) {
    // The condition is tested after a step, so the shortest time returned is one tick, even if it
    // held beforehand. Running out of time gives -1, which is why callers can check for a result
    // above 0.
    for (int i = 1; i <= limit * 120; ++i) {
        stepStyle(w, id, style);
        if (done()) return i * kTick;
    }
    return -1;
}

// --- hyena ---

TEST(Hyena, TurnsToTheOtherSideEverySixteenSeconds) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy& e = placedBoss(*w, kHyena, {135, 300});
    struct Case {
        double c;
        int side;
        double x;
        bool hidden;
    };
    // The fight clock is passed in, so each case can jump to its moment. The switch falls at 16 -
    // 1.3 = 14.7 s: one tick earlier the hyena is hidden 200 beyond the left edge, and at 14.7 s
    // it is hidden 200 beyond the right one. At 8 s and 20 s it stands 135 inside its side.
    for (const Case k : {Case{.c = 16 - 1.3 - kTick, .side = -1, .x = -200, .hidden = true},
                         Case{.c = 16 - 1.3, .side = 1, .x = kBaseFieldW + 200, .hidden = true},
                         Case{.c = 8, .side = -1, .x = 135, .hidden = false},
                         Case{.c = 20, .side = 1, .x = kBaseFieldW - 135, .hidden = false}}) {
        game::BossAim aim{.target = e.pos};
        game::hyenaStyle(*w, e, k.c, aim);
        EXPECT_EQ(k.side, e.runSide) << k.c;
        EXPECT_NEAR(k.x, aim.target.x, 0.5) << k.c;
        EXPECT_EQ(k.hidden, e.hidden) << k.c;
    }
}

TEST(Hyena, LeansTowardTheShipAtFortyDegreesASecond) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy& e = placedBoss(*w, kHyena, {135, 300});
    w->playerPos = {400, 700};  // far below: the lean caps at 28
    // 60 calls are half a second, so 40 degrees a second gives 20. The 120 calls after that would
    // bring it to 60 if the cap did not stop it at 28.
    for (int i = 0; i < 60; ++i) {
        game::BossAim aim{.target = e.pos};
        game::hyenaStyle(*w, e, 5, aim);
    }
    EXPECT_NEAR(20, e.rotation, 1e-9);
    for (int i = 0; i < 120; ++i) {
        game::BossAim aim{.target = e.pos};
        game::hyenaStyle(*w, e, 5, aim);
    }
    EXPECT_NEAR(28, e.rotation, 1e-9);
    w->playerAlive = false;
    game::BossAim aim{.target = e.pos};
    game::hyenaStyle(*w, e, 5, aim);
    EXPECT_NEAR(28, e.rotation, 1e-9) << "keeps its lean while the ship is down";
}

// --- buffalo ---

int gMinionCalls = 0;
// Lives outside the test so that countMinions can fill it, and therefore has to be cleared before
// a fight.
std::vector<int> gMinionBouts;
// Takes the place of the attack hook. A Minions attack is noted with the bout it came in and
// answered with a fixed 2.4, without spawning any runners; other attacks go on to the real
// function.
double countMinions(game::World& w, game::Enemy& e, game::Atk a, Vec2 o, std::uint8_t c, double i) {
    if (a == game::Atk::Minions) {
        ++gMinionCalls;
        gMinionBouts.push_back(e.sigCount);
        return 2.4;
    }
    return game::attack(w, e, a, o, c, i);
}

TEST(Buffalo, RunnersOnTheSecondFifthAndEighthBout) {
    game::BossHooks hooks = game::defaultBossHooks();
    hooks.attack = countMinions;
    game::BossHooksOverride use(hooks);
    gMinionCalls = 0;
    gMinionBouts.clear();
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kBuffalo, {300, 250}).id;
    // Runs until the count reaches 9, so the eighth bout is over and a wrong call in any of the
    // first eight would show up in the list.
    stepUntil(*w, id, kBison, [&] { return w->find(id)->sigCount == 9; }, 200);
    EXPECT_EQ((std::vector<int>{2, 5, 8}), gMinionBouts);
}

TEST(Buffalo, StandingMidFieldLeavesRightAndChargesLeft) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kBuffalo, {kBaseFieldW / 2, 250}).id;
    game::Enemy* e = w->find(id);
    // State 3 is the walk off the field. A time above 2.3 s shows that the buffalo stood first,
    // and a timeout fails here too because it returns -1.
    ASSERT_GT(stepUntil(*w, id, kBison, [&] { return e->bossState == 3; }, 5), 2.3);
    EXPECT_EQ(1, e->facing);
    stepStyle(*w, id, kBison);
    EXPECT_GT(e->pos.x, kBaseFieldW / 2);
    // In state 1 it waits beyond the right edge, already turned left for the charge.
    ASSERT_GT(stepUntil(*w, id, kBison, [&] { return e->bossState == 1; }, 5), 0);
    EXPECT_EQ(-1, e->facing);
    const std::size_t beams = w->beams.size();
    stepStyle(*w, id, kBison);
    // The first step of the wait adds one beam, the warning line. It starts at the right edge and
    // points along 180 degrees, the way the charge will go.
    ASSERT_EQ(beams + 1, w->beams.size());
    const game::Beam& line = w->beams.back();
    EXPECT_EQ(180, line.angle);
    EXPECT_EQ(kBaseFieldW, line.origin.x);
    EXPECT_EQ(90, e->rotation);
    // The warning lasts through the wait and a whole crossing at 420.
    EXPECT_GE(line.warn, 1.4 + (kBaseFieldW + 280) / 420);
}

TEST(Buffalo, ChargesFasterInEachPhase) {
    struct Case {
        int phase;
        double speed;
    };
    for (const Case c : {Case{.phase = 0, .speed = 420}, Case{.phase = 1, .speed = 470},
                         Case{.phase = 2, .speed = 520}}) {
        auto w = gametest::quietWorld({.inPlay = true});
        // Starts beyond the left edge and already in the charge, state 2, so a single step shows
        // the speed: at 420 a second the buffalo moves 3.5, and multiplying by 120 gives the 420
        // back.
        const int id = placedBoss(*w, kBuffalo, {-140, 400}).id;
        game::Enemy* e = w->find(id);
        e->fightPhase = c.phase;
        e->bossState = 2;
        e->facing = 1;
        const double x0 = e->pos.x;
        stepStyle(*w, id, kBison);
        EXPECT_NEAR(c.speed, (e->pos.x - x0) * 120, 1e-9) << "phase " << c.phase;
    }
}

TEST(Buffalo, KicksNoStonesWhileTheShipIsDown) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kBuffalo, {300, 250}).id;
    w->playerAlive = false;
    const std::size_t before = w->enemies.size();
    stepUntil(*w, id, kBison, [&] { return w->find(id)->bossState == 1; }, 10);
    stepStyle(*w, id, kBison);
    // Stones would be added to the enemy list, so an unchanged size after the stand, the walk off
    // and the first step of the wait means none were kicked.
    EXPECT_EQ(before, w->enemies.size());
    EXPECT_EQ(500, w->find(id)->styleValue) << "lines up on row 500";
}

// --- rat ---

struct Lash {
    std::vector<double> fans;   // seconds into the lash of each fan
    std::vector<double> wags;   // tailWag of every step
    double ends = 0;
};

// Starts a rat directly in the lash, state 4, and records it step by step until the state changes,
// or for 599 steps at most. ends is the time of the step that left the state.
Lash lash(int phase) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kRat, {200, 300}).id;
    game::Enemy* e = w->find(id);
    e->fightPhase = phase;
    e->bossState = 4;
    e->facing = 1;
    w->playerPos = {400, 700};
    Lash out;
    for (int i = 1; i < 600 && e->bossState == 4; ++i) {
        // Bullets are not removed while only the style runs, so a longer list after the step means
        // that a fan was fired in it.
        const std::size_t n = w->bullets.size();
        stepStyle(*w, id, kRatStyle);
        out.wags.push_back(e->tailWag);
        if (w->bullets.size() > n) out.fans.push_back(i * kTick);
        out.ends = i * kTick;
    }
    return out;
}

TEST(Rat, LashSwingsByPhase) {
    struct Case {
        int phase;
        std::size_t swings;
        double period;
        double wagSign;
    };
    // In phase 0 the fans come at 0.45, 1.05 and 1.65 s, in phase 2 at 0.45, 0.93, 1.41 and 1.89
    // s. Three swings end on the opposite side from four, hence the different signs.
    for (const Case c : {Case{.phase = 0, .swings = 3, .period = 0.6, .wagSign = -1},
                         Case{.phase = 2, .swings = 4, .period = 0.48, .wagSign = 1}}) {
        const Lash l = lash(c.phase);
        ASSERT_EQ(c.swings, l.fans.size()) << "phase " << c.phase;
        for (std::size_t i = 0; i < l.fans.size(); ++i)
            EXPECT_NEAR(0.45 + c.period * i, l.fans[i], kTick) << "phase " << c.phase;
        // Three swings of 0.6 s and 0.65 s of fading end at 2.45 s; four of 0.48 s end at 2.57 s.
        EXPECT_NEAR(c.swings * c.period + 0.65, l.ends, 1.5 * kTick);
        // After the last fan the swing fades out from the side it ended on.
        const auto last = static_cast<std::size_t>(std::lround(l.fans.back() * 120));
        // Step 1 is stored at index 0, so the number of the last fan's step is the index of the
        // step after it: a fan at 1.65 s is step 198, and wags[198] belongs to step 199.
        double most = 0;
        for (std::size_t i = last; i < l.wags.size(); ++i) {
            EXPECT_GE(l.wags[i] * c.wagSign, 0) << "phase " << c.phase << " step " << i;
            most = std::max(most, std::fabs(l.wags[i]));
        }
        // A tail that stopped dead would pass the sign check with zeros, so it must also have
        // swung out nearly all the way.
        EXPECT_GT(most, 0.9);
    }
}

TEST(Rat, FanSpansSeventyDegreesAroundTheAim) {
    auto w = gametest::quietWorld({.inPlay = true});
    // Extra shots would widen the fan, so the five bullets expected below hold only when there are
    // none.
    ASSERT_EQ(0, w->extraShots());
    const int id = placedBoss(*w, kRat, {200, 300}).id;
    game::Enemy* e = w->find(id);
    e->bossState = 4;
    e->stateTime = 0.45 - kTick;  // the first fan comes next step
    w->playerPos = {400, 700};
    stepStyle(*w, id, kRatStyle);
    ASSERT_EQ(5u, w->bullets.size());
    const Vec2 o = w->bullets[0].pos;
    // The aim is taken from where the bullets start, not from the middle of the rat, as the two
    // directions differ.
    const double aim = game::angleTo(o, w->playerPos);
    for (std::size_t j = 0; j < 5; ++j) {
        const double off = game::angleDiff(gametest::angleOf(w->bullets[j].vel), aim);
        // The five bullets should lie at -35, -17.5, 0, 17.5 and 35 degrees from the aim, and each
        // may stray by up to 3.
        EXPECT_NEAR(-35 + 17.5 * j, off, 3 + 1e-9) << j;
    }
}

TEST(Rat, ClimbsOutOfAnotherManholeThanItEntered) {
    auto w = gametest::quietWorld({.inPlay = true});
    Vec2 holes[6];
    const int n = game::burrowHoles(kRat, holes);
    const int id = placedBoss(*w, kRat, {200, 300}).id;
    game::Enemy* e = w->find(id);
    // The way out is drawn at random, so one round proves little. 40 rounds go through the entry
    // holes in turn, several times each.
    for (int round = 0; round < 40; ++round) {
        const int entered = round % n;
        // State 6 is the stay underground and state 0 the next climb, by which time the new hole
        // must be chosen and the rat put 105 below it.
        e->bossState = 6;
        e->stateTime = 0;
        e->targetIndex = entered;
        stepUntil(*w, id, kRatStyle, [&] { return e->bossState == 0; }, 2);
        EXPECT_NE(entered, e->targetIndex);
        EXPECT_EQ(holes[e->targetIndex].y + 105, e->pos.y) << "below the rim";
        EXPECT_TRUE(e->hidden);
    }
}

TEST(Rat, ClimbsOutHopsAsideAndShoots) {
    auto w = gametest::quietWorld({.inPlay = true});
    Vec2 holes[6];
    game::burrowHoles(kRat, holes);
    const int id = placedBoss(*w, kRat, {0, 0}).id;
    game::Enemy* e = w->find(id);
    e->targetIndex = 1;
    e->pos = holes[1] + Vec2{0, 105};
    // Serves as a marker: even counting down for the whole 2 s it would still be at 3, so a value
    // below 1 means that the style has set it anew for the first shot.
    e->fireTimer = 5;
    stepStyle(*w, id, kRatStyle);
    EXPECT_TRUE(e->peeking);
    EXPECT_TRUE(e->hidden) << "still under the rim";
    stepUntil(*w, id, kRatStyle, [&] { return e->fireTimer < 1; }, 2);
    EXPECT_NEAR(1.05, e->stateTime, kTick);
    // The hop goes toward the nearer side of the field: 55 to the right from a hole in the right
    // half, 55 to the left from one in the left half. It ends 26 above the hole.
    const double f = holes[1].x >= kBaseFieldW / 2 ? 1 : -1;
    EXPECT_NEAR(holes[1].x + 55 * f, e->pos.x, 1e-9);
    EXPECT_NEAR(holes[1].y - 26, e->pos.y, 1e-9);
    EXPECT_FALSE(e->hidden);
    EXPECT_EQ(1, e->attackWindow);
    EXPECT_DOUBLE_EQ(0.2, e->fireTimer);
}

// --- raccoon ---

game::Enemy& raccoonWithBins(game::World& w) {
    game::Enemy& e = placedBoss(w, kRaccoon, {300, 167});
    const int id = e.id;
    // Each bin is a new enemy in the same list, so the raccoon is looked up afresh for every call
    // and again for the result.
    for (int i = 0; i < 5; ++i) game::spawnBin(w, *w.find(id), i);
    return *w.find(id);
}

TEST(Raccoon, ASlotRefillsAfterItsBinIsGone) {
    for (int phase : {0, 2}) {
        auto w = gametest::quietWorld({.inPlay = true});
        const int id = raccoonWithBins(*w).id;
        game::Enemy* e = w->find(id);
        e->fightPhase = phase;
        e->bossState = 2;  // stands: no bin is knocked meanwhile
        e->binWait = 100;
        // binAt gives null for a slot whose bin is dead, which is what the wait below relies on to
        // notice the new one.
        game::binAt(*w, *e, 2)->alive = false;
        const double t = stepUntil(*w, id, kRaccoonStyle, [&] { return game::binAt(*w, *e, 2) != nullptr; }, 10);
        // Later phases refill sooner: 6 s in phase 0, 6 - 1.6 = 4.4 s in phase 2.
        EXPECT_NEAR(6 - 0.8 * phase, t, 2 * kTick) << "phase " << phase;
    }
}

TEST(Raccoon, TheOnlyStandingBinJustVisitedIsChosenAgain) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = raccoonWithBins(*w).id;
    game::Enemy* e = w->find(id);
    for (int i = 0; i < 5; ++i)
        if (i != 3) {
            ASSERT_TRUE(game::knockBin(*w, *e, i));
        }
    // Marks bin 3 as the one visited last. It is also the only one standing, so it has to be taken
    // again.
    e->targetIndex = 3;
    stepStyle(*w, id, kRaccoonStyle);
    EXPECT_EQ(3, e->targetIndex);
    EXPECT_EQ(1, e->sigCount);
    EXPECT_EQ(0, e->attackWindow) << "walks to it";
    // With that one knocked too it stands and looks again every second.
    ASSERT_TRUE(game::knockBin(*w, *e, 3));
    e->bossState = 0;
    e->stateTime = 0;
    stepStyle(*w, id, kRaccoonStyle);
    // With no bin left the target is -1, and the open attack window shows that the raccoon stands
    // instead of walking.
    EXPECT_EQ(-1, e->targetIndex);
    EXPECT_EQ(1, e->attackWindow);
}

TEST(Raccoon, ApproachFlipsToTheOtherSideNearAnEdge) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = raccoonWithBins(*w).id;
    game::Enemy* e = w->find(id);
    for (int i = 1; i < 5; ++i) game::knockBin(*w, *e, i);
    // Bin 0 stands at x 75: from its left, 95 short would be off the field.
    e->pos = {20, 167};
    stepStyle(*w, id, kRaccoonStyle);
    ASSERT_EQ(0, e->targetIndex);
    // styleValue tells how far from the bin it will stop, 150 or 95. On a field 600 wide the bin
    // is at 75, so the goal is 225 or 170, to the right, although the raccoon came from the left.
    EXPECT_NEAR(75 * kBaseFieldW / 600 + (e->styleValue == 1 ? 150 : 95), e->goalX, 1e-9);
}

TEST(Raccoon, KnocksTheBinItWalkedTo) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = raccoonWithBins(*w).id;
    game::Enemy* e = w->find(id);
    // State 2 begins once the raccoon has arrived. The bin it headed for must have been knocked by
    // then, which a moveParam other than 0 shows.
    ASSERT_GT(stepUntil(*w, id, kRaccoonStyle, [&] { return e->bossState == 2; }, 10), 0);
    const game::Enemy* bin = game::binAt(*w, *e, e->targetIndex);
    ASSERT_NE(bin, nullptr);
    EXPECT_NE(0, bin->moveParam);
    stepStyle(*w, id, kRaccoonStyle);
    EXPECT_EQ(1, e->attackWindow) << "stands to attack";
}

// --- cat ---

TEST(Cat, GlowsBeforeItsAttacksButNotBeforeItsEyeBeams) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy& e = placedBoss(*w, kCat, {300, 200});
    const game::BeastSpec& spec = game::beastFor(kCat);
    struct Case {
        int attackCount;  // 0: eye beams next, 1: a burst
        double fireTimer;
        double timer;
        double pose;
    };
    // With 0.175 s left before a burst the glow is halfway up, while the same time before eye
    // beams gives none. A running timer gives the full glow whatever comes next, and 2 s ahead it
    // is still too early.
    for (const Case c : {Case{.attackCount = 1, .fireTimer = 0.175, .timer = 0, .pose = 0.5},
                         Case{.attackCount = 0, .fireTimer = 0.175, .timer = 0, .pose = 0},
                         Case{.attackCount = 0, .fireTimer = 0.175, .timer = 0.3, .pose = 1},
                         Case{.attackCount = 1, .fireTimer = 2, .timer = 0, .pose = 0}}) {
        e.attackCount = c.attackCount;
        // Makes sure that the counts used above still lead to the attacks they stand for, in case
        // the cat's attack table changes.
        ASSERT_EQ(c.attackCount == 0, game::nextRegularAttack(e, spec) == game::Atk::EyeBeams);
        e.fireTimer = c.fireTimer;
        e.timer = c.timer;
        e.clawTimer = 0;
        game::BossAim aim{.target = e.pos};
        game::catStyle(*w, e, spec, aim);
        EXPECT_NEAR(c.pose, e.pose, 1e-9) << c.attackCount << " " << c.fireTimer << " " << c.timer;
        EXPECT_EQ(e.anchor, aim.target) << "never moves";
    }
}

TEST(Cat, HeadFollowsTheShipAtSeventyDegreesASecond) {
    auto w = gametest::quietWorld({.inPlay = true});
    game::Enemy& e = placedBoss(*w, kCat, {300, 200});
    w->playerPos = {0, 220};  // far to the left: the turn caps at 28
    // 24 calls are 0.2 s, which gives 14 at 70 degrees a second. One more second would lead to 84
    // without the cap of 28.
    for (int i = 0; i < 24; ++i) {
        game::BossAim aim{.target = e.pos};
        game::catStyle(*w, e, game::beastFor(kCat), aim);
    }
    EXPECT_NEAR(14, e.rotation, 1e-9);
    for (int i = 0; i < 120; ++i) {
        game::BossAim aim{.target = e.pos};
        game::catStyle(*w, e, game::beastFor(kCat), aim);
    }
    EXPECT_NEAR(28, e.rotation, 1e-9);
}

// --- crow ---

TEST(Crow, TheThirdSwoopAlwaysTakesOff) {
    struct Case {
        int swoops;     // before this one
        double shipX;   // the crow swoops from x 300
        int next;
    };
    // After a first or second swoop the distance decides: a ship 100 away is swooped at again,
    // state 1, and one 250 away sends the crow back to state 0. The third swoop leads to the
    // flight, state 2, in both cases.
    for (const Case c : {Case{.swoops = 0, .shipX = 400, .next = 1}, Case{.swoops = 1, .shipX = 550, .next = 0},
                         Case{.swoops = 2, .shipX = 400, .next = 2}, Case{.swoops = 2, .shipX = 580, .next = 2}}) {
        auto w = gametest::quietWorld({.inPlay = true});
        const int id = placedBoss(*w, kCrow, {300, 300}).id;
        game::Enemy* e = w->find(id);
        e->bossState = 1;
        e->flight = 0;
        e->targetIndex = c.swoops;
        w->playerPos = {c.shipX, 700};
        // Waits for the state clock to restart instead of for a new state, because a swoop can be
        // followed by another swoop in the same state 1.
        const double t = stepUntil(*w, id, kCrowStyle, [&] { return e->stateTime == 0; }, 3);
        EXPECT_NEAR(1.25, t, 2 * kTick);
        EXPECT_EQ(c.next, e->bossState) << c.swoops << " swoops, ship at " << c.shipX;
    }
}

TEST(Crow, SwoopDropsABombAndCirclesFiringFans) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kCrow, {300, 300}).id;
    game::Enemy* e = w->find(id);
    e->bossState = 1;
    e->flight = 0;
    w->playerPos = {420, 700};
    // 0.6 s is about half of a swoop, by which time the bomb must have been dropped.
    stepUntil(*w, id, kCrowStyle, [&] { return e->stateTime >= 0.6; }, 1);
    const game::Enemy* bomb = nullptr;
    for (const game::Enemy& s : w->enemies)
        if (s.alive && s.type == EnemyType::Small && game::smallKind(s) == game::SmallKind::CrowBomb) bomb = &s;
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(game::Move::Drift, bomb->move);
    EXPECT_DOUBLE_EQ(70, bomb->vel.x);
    // The flight: three fans of three in phase 0, then it leaves the field.
    e->bossState = 2;
    e->stateTime = 0;
    int fans = 0;
    // The number of bullets is read after each step and kept from the last one. Nothing removes
    // bullets here, so 9 at the end also means that the swoop before the flight fired none.
    stepUntil(*w, id, kCrowStyle, [&] {
        fans = static_cast<int>(w->bullets.size());
        return e->bossState == 3;
    }, 8);
    EXPECT_EQ(9, fans);
    EXPECT_EQ(1, e->flight);
    EXPECT_TRUE(e->pos.x < -60 || e->pos.x > kBaseFieldW + 60);
}

TEST(Crow, ComesInAnewAfterAFlight) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kCrow, {-200, 300}).id;
    game::Enemy* e = w->find(id);
    e->flight = 1;
    e->targetIndex = 3;
    w->playerPos = {300, 700};
    stepStyle(*w, id, kCrowStyle);
    EXPECT_EQ(0, e->flight);
    EXPECT_EQ(0, e->targetIndex);
    // The ship is at 700, so 210 above it would be row 490, which is cut to 440.
    EXPECT_EQ(440, e->styleValue) << "row 210 above the ship, at most 440";
    // The crow comes in from 90 beyond the edge on whose side it is; the 2 leaves room for what it
    // flies in this first step.
    EXPECT_NEAR(e->pos.x < kBaseFieldW / 2 ? -90 : kBaseFieldW + 90, e->pos.x, 2);
    EXPECT_TRUE(e->hidden) << "still outside the field";
}

// --- opossum ---

TEST(Opossum, ANewSpotNearByMovesAway) {
    // One draw puts the spot at 110 + r (W - 220); nearer than 120 it moves
    // 160 away (right from the left half, else left), then is clamped.
    const double W = kBaseFieldW;
    int near = 0;
    for (double x : {120.0, 200.0, W / 2, 400.0, W - 120}) {
        for (int skip = 0; skip < 12; ++skip) {
            auto w = gametest::quietWorld({.inPlay = true});
            // Using up a different number of draws gives each run another random spot, yet the
            // same one whenever the test is repeated.
            for (int i = 0; i < skip; ++i) w->rng.uniform();
            const int id = placedBoss(*w, kOpossum, {x, 400}).id;
            game::Enemy* e = w->find(id);
            // Far enough below the 1.6 s at which pups appear that none can come during the 6 s at
            // most of this run.
            e->pupTimer = -100;  // no pups meanwhile
            // A copy of the generator shows the next draw without using it up. This holds as long
            // as the spot is the first thing the style draws.
            game::Rng probe = w->rng;
            const double spot = 110 + probe.uniform() * (W - 220);
            stepUntil(*w, id, kOpossumStyle, [&] { return e->bossState == 1; }, 6);
            const bool close = std::fabs(spot - x) < 120;
            near += close;
            // On a field 600 wide, standing at 120 with spot 110 gives 110 + 160 = 270. Standing
            // at 300 with spot 200 gives 40, which is raised to 110.
            const double expect = std::clamp(close ? spot + (x < W / 2 ? 160 : -160) : spot, 110.0, W - 110);
            EXPECT_NEAR(expect, e->goalX, 1e-9) << x << " " << spot;
            EXPECT_EQ(e->goalX > x ? 1 : -1, e->facing);
        }
    }
    // Guards the test itself: without spots that fall near the opossum the rule for moving away
    // would not be tried at all.
    EXPECT_GT(near, 3) << "the close case came up";
}

TEST(Opossum, PupsComeOnlyAfterAWhileWithoutAny) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kOpossum, {300, 400}).id;
    game::Enemy* e = w->find(id);
    const auto pups = [&] {
        int n = 0;
        for (const game::Enemy& p : w->enemies) n += p.alive && p.type == EnemyType::Minion && p.parentId == id;
        return n;
    };
    const double t = stepUntil(*w, id, kOpossumStyle, [&] { return pups() > 0; }, 5);
    EXPECT_NEAR(1.6, t, 2 * kTick);
    // The three pups come together in one step, since the wait above stops at the first step with
    // any pup.
    EXPECT_EQ(3, pups());
    // Shoot two of them: the timer runs only once all are gone.
    int shot = 0;
    for (game::Enemy& p : w->enemies)
        if (p.alive && p.type == EnemyType::Minion && shot < 2) p.alive = false, ++shot;
    stepUntil(*w, id, kOpossumStyle, [] { return false; }, 1);
    // One pup is still alive, so a whole second must leave the timer at 0.
    EXPECT_EQ(0, e->pupTimer);
    for (game::Enemy& p : w->enemies)
        if (p.type == EnemyType::Minion) p.alive = false;
    // With the last pup gone the wait starts from 0 and takes the full 1.6 s again.
    EXPECT_NEAR(1.6, stepUntil(*w, id, kOpossumStyle, [&] { return pups() > 0; }, 5), 2 * kTick);
}

TEST(Opossum, PupsJumpOffInTurnAndTurnAtTheEdges) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kOpossum, {300, 400}).id;
    game::Enemy* e = w->find(id);
    // Set to the end of the wait, so that the next step brings the pups.
    e->pupTimer = 1.6;
    stepStyle(*w, id, kOpossumStyle);
    std::vector<int> pupIds;
    for (const game::Enemy& p : w->enemies)
        if (p.alive && p.type == EnemyType::Minion) pupIds.push_back(p.id);
    ASSERT_EQ(3u, pupIds.size());
    // Slot k jumps off after 2.6 + 0.55 k s.
    for (int k = 0; k < 3; ++k) {
        // The style moves the pups too, so stepping it is enough to make them jump. They are
        // waited for one after another: a pup that had not jumped by the end of its wait would
        // give -1.
        const double t = stepUntil(*w, id, kOpossumStyle, [&] { return w->find(pupIds[k])->bossState == 1; }, 5);
        EXPECT_GT(t, 0) << k;
    }
    game::Enemy* p = w->find(pupIds[0]);
    // Puts the first pup on the ground, 2 to the right of the turning point and running left. It
    // turns only after it has passed x 50, so it is still slightly beyond it at that moment.
    p->bossState = 2;
    p->stateTime = 0;
    p->pos = {52, 450};
    p->facing = -1;
    stepUntil(*w, id, kOpossumStyle, [&] { return p->facing == 1; }, 1);
    EXPECT_EQ(1, p->facing) << "turned back at x 50";
    EXPECT_LT(p->pos.x, 50);
}

// --- bulldog ---

bool withinChains(Vec2 p) {
    // The posts keep their distance from the middle of the field: they belong to a stretch 600
    // wide, centred in the real width. Each chain runs from its post to a point 66 to the side of
    // the bulldog and 62 below its centre. At (300, 250) on a field 600 wide the left one spans
    // about 275 of its 500.
    const double m = (kBaseFieldW - 600) / 2;
    const Vec2 L{m + 64, 96}, R{kBaseFieldW - m - 64, 96};
    return game::length(Vec2{p.x - 66, p.y + 62} - L) <= 500 + 1e-6 &&
           game::length(Vec2{p.x + 66, p.y + 62} - R) <= 500 + 1e-6;
}

TEST(Bulldog, StaysOnItsChainsAndTurnsItsHeadSlowly) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kBulldog, {kBaseFieldW / 2, 250}).id;
    game::Enemy* e = w->find(id);
    int lunges = 0;
    for (int i = 0; i < 60 * 120; ++i) {
        // The ship darts about, far below and to the sides.
        w->playerPos = {kBaseFieldW * (0.5 + 0.5 * std::sin(0.37 * i * kTick)), 780};
        const int state = e->bossState;
        const double turn = e->rotation;
        stepStyle(*w, id, kBulldogStyle);
        // Counts the step in which a lunge, state 1, turns into the state after it.
        lunges += state == 1 && e->bossState == 2;
        ASSERT_TRUE(withinChains(e->pos)) << i * kTick;
        ASSERT_LE(std::fabs(e->rotation), 22 + 1e-9);
        // 0.75 per step is 90 degrees a second.
        ASSERT_LE(std::fabs(e->rotation - turn), 0.75 + 1e-9);
    }
    // Without real lunges the dog would hardly pull at its chains, and the limits above would hold
    // for no good reason.
    EXPECT_GT(lunges, 5);
}

TEST(Bulldog, ALungeSnapsTautAtTheChainsEndOrAfterItsTime) {
    struct Case {
        Vec2 lunge;    // the unit-or-less lunge direction
        bool stopped;  // by the chains before 1.6 s
    };
    // A ship right on top of it gives a lunge that barely moves.
    for (const Case c : {Case{.lunge = {0, 1}, .stopped = true}, Case{.lunge = {0.6, 0.8}, .stopped = true},
                         Case{.lunge = {0.01, 0}, .stopped = false}}) {
        auto w = gametest::quietWorld({.inPlay = true});
        const int id = placedBoss(*w, kBulldog, {kBaseFieldW / 2, 250}).id;
        game::Enemy* e = w->find(id);
        w->playerPos = {kBaseFieldW / 2, 780};
        e->bossState = 1;
        // In a lunge moveTo holds a direction, not a place. Its length scales the speed, so 0.01
        // hardly moves the dog and the chains cannot stop it.
        e->moveTo = c.lunge;
        const double t = stepUntil(*w, id, kBulldogStyle, [&] { return e->bossState == 2; }, 3);
        // A lunge that reaches the end of the chains is over early; otherwise the time limit of
        // 1.6 s ends it. Both ways must give the same fan and the same strain.
        EXPECT_EQ(c.stopped, t < 1.6) << t;
        if (!c.stopped) {
            EXPECT_NEAR(1.6, t, 2 * kTick);
        }
        EXPECT_EQ(5u, w->bullets.size()) << "a gas fan";
        EXPECT_EQ(1, e->chainStrain);
        EXPECT_TRUE(withinChains(e->pos));
    }
}

// --- rhino ---

TEST(Rhino, FireFansLeaveALaneAtTheShip) {
    struct Case {
        game::Difficulty difficulty;  // Hard: one extra shot
        std::vector<double> offsets;
    };
    // The bullets are 15 degrees apart. Normal has six places from -37.5 to 37.5 and leaves out
    // the middle two, a lane of 45 degrees. Hard has seven from -45 to 45 and leaves out the one
    // at 0, a lane of 30.
    for (const Case& c : {Case{.difficulty = game::Difficulty::Normal, .offsets = {-37.5, -22.5, 22.5, 37.5}},
                          Case{.difficulty = game::Difficulty::Hard, .offsets = {-45, -30, -15, 15, 30, 45}}}) {
        auto w = gametest::quietWorld({.inPlay = true, .difficulty = c.difficulty});
        const int id = placedBoss(*w, kRhino, {200, 250}).id;
        game::Enemy* e = w->find(id);
        e->bossState = 1;
        e->facing = 1;
        w->playerPos = {400, 700};
        stepUntil(*w, id, kRhinoStyle, [&] { return !w->bullets.empty(); }, 1);
        ASSERT_EQ(c.offsets.size(), w->bullets.size());
        // The fire starts 52 ahead of the rhino's centre and 62 below it, so the angles are
        // measured from there.
        const Vec2 M{e->pos.x + 52, e->pos.y + 62};
        const double aim = game::angleTo(M, w->playerPos);
        for (std::size_t i = 0; i < c.offsets.size(); ++i)
            EXPECT_NEAR(c.offsets[i], game::angleDiff(gametest::angleOf(w->bullets[i].vel), aim), 3 + 1e-9);
    }
}

TEST(Rhino, ChargesStayFlatAndPhaseZeroWalksInAgain) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kRhino, {-190, 250}).id;
    game::Enemy* e = w->find(id);
    w->playerPos = {300, 790};  // far below any row
    for (int round = 0; round < 6; ++round) {
        e->bossState = 3;
        e->stateTime = 0;
        // Takes turns between the two directions, so that the slope limit is tried for charges
        // both ways.
        e->facing = round % 2 ? -1 : 1;
        stepUntil(*w, id, kRhinoStyle, [&] { return e->bossState == 4; }, 2);
        // The absolute values measure the slope from the horizontal whichever way the charge goes.
        // A straight line to the ship from the first position would drop at about 48 degrees, well
        // over the 26 allowed.
        const double slope = std::atan2(std::fabs(e->chargeDir.y), std::fabs(e->chargeDir.x)) / game::kRad;
        EXPECT_LE(slope, 26 + 1e-9);
        EXPECT_EQ(e->facing, e->chargeDir.x > 0 ? 1 : -1);
        const int facing = e->facing;
        stepUntil(*w, id, kRhinoStyle, [&] { return e->bossState != 4; }, 5);
        EXPECT_EQ(0, e->bossState) << "phase 0 walks in again";
        EXPECT_EQ(-facing, e->facing);
    }
}

// --- stag ---

TEST(Stag, RamsAndSweepsByItsPhasePair) {
    game::BeastSpec ramsOnly = game::beastFor(kStag);
    // Fills both places of the attack pair with the ram in every phase, so that no sweep is left
    // to alternate with.
    for (auto& phase : ramsOnly.attacks) phase[0] = phase[1] = game::Atk::StyleMoveA;
    struct Case {
        const game::BeastSpec* spec;
        int phase;
        std::vector<int> moves;  // the state each decision leads to
    };
    // State 1 is a ram and state 5 a sweep. The usual pair takes turns, with the ram first in
    // phase 0 and the sweep first in phase 1.
    for (const Case& c : {Case{.spec = &game::beastFor(kStag), .phase = 0, .moves = {1, 5, 1, 5}},
                          Case{.spec = &game::beastFor(kStag), .phase = 1, .moves = {5, 1, 5, 1}},
                          Case{.spec = &ramsOnly, .phase = 0, .moves = {1, 1, 1, 1}}}) {
        auto w = gametest::quietWorld({.inPlay = true});
        const int id = placedBoss(*w, kStag, {kBaseFieldW / 2, 300}).id;
        game::Enemy* e = w->find(id);
        e->fightPhase = c.phase;
        w->playerPos = {300, 780};
        const Style style = stagWithPairs(*c.spec);
        std::vector<int> moves;
        for (int i = 0; i < 4; ++i) {
            stepUntil(*w, id, style, [&] { return e->bossState == 1 || e->bossState == 5; }, 10);
            moves.push_back(e->bossState);
            // Waits until the move is over, so that the next round does not count the same
            // decision twice.
            stepUntil(*w, id, style, [&] { return e->bossState == 0; }, 10);
            EXPECT_GE(e->rotation, -180);
            EXPECT_LE(e->rotation, 180);
        }
        EXPECT_EQ(c.moves, moves) << "phase " << c.phase;
    }
}

TEST(Stag, TinesHitOncePerAntlerAndOnlyAfterInvulnerability) {
    auto w = gametest::quietWorld({.inPlay = true, .vulnerable = true});
    const int id = placedBoss(*w, kStag, {kBaseFieldW / 2, 300}).id;
    game::Enemy* e = w->find(id);
    // The ship on the right antler's first tine.
    const Vec2 tine = e->pos + Vec2{1.15 * game::kStagTines[0].x + 20, 1.15 * game::kStagTines[0].y - 48};
    w->playerPos = tine;
    w->invulnTimer = 1;
    const int lives = w->lives;
    // The style is called directly and its target is not applied. The stag therefore stays where
    // it is, and the ship stays on the tine for both calls.
    game::BossAim aim{.target = e->pos};
    game::stagStyle(*w, *e, game::beastFor(kStag), 1, aim);
    EXPECT_EQ(lives, w->lives) << "still invulnerable";
    w->invulnTimer = 0;
    aim = {.target = e->pos};
    game::stagStyle(*w, *e, game::beastFor(kStag), 1, aim);
    EXPECT_EQ(lives - 1, w->lives);
}

// --- otter ---

TEST(Otter, SurfacesThreeTimesAPhaseTwoFour) {
    for (int phase : {0, 1, 2}) {
        auto w = gametest::quietWorld({.inPlay = true});
        const int id = placedBoss(*w, kOtter, {200, 556}).id;
        game::Enemy* e = w->find(id);
        e->fightPhase = phase;
        e->bossState = 1;
        int surfaced = 0, state = 1;
        stepUntil(*w, id, kOtterStyle, [&] {
            // Counts the steps in which state 4 begins, not those spent in it, by comparing with
            // the state kept from the step before.
            surfaced += e->bossState == 4 && state != 4;
            state = e->bossState;
            return state == 7;
        }, 60);
        EXPECT_EQ(phase < 2 ? 3 : 4, surfaced) << "phase " << phase;
        EXPECT_EQ(7, e->bossState) << "then it breaches";
    }
}

TEST(Otter, StaysUpWhileItWindsUp) {
    auto w = gametest::quietWorld({.inPlay = true});
    const int id = placedBoss(*w, kOtter, {200, 400}).id;
    game::Enemy* e = w->find(id);
    e->bossState = 4;
    e->moveTo = {200, 400};
    // A charge held at 0.5 up to 4 s keeps it up until it has faded below
    // 0.3 at 0.7 a second.
    const double held = stepUntil(*w, id, kOtterStyle, [&] {
        // Writing the charge back after each step cancels any fading until 4 s have passed. From
        // 0.5 it then needs 0.2 / 0.7, about 0.29 s, to fall to 0.3, so the otter goes under at
        // about 4.29 s.
        if (e->stateTime < 4) e->charge = 0.5;
        return e->bossState == 5;
    }, 8);
    EXPECT_NEAR(4 + 0.2 / 0.7, held, 2 * kTick);
    e->bossState = 4;
    e->stateTime = 0;
    e->charge = 0;
    // Without a charge it stays up for the plain 3 s.
    EXPECT_NEAR(3, stepUntil(*w, id, kOtterStyle, [&] { return e->bossState == 5; }, 8), 2 * kTick);
    EXPECT_EQ(2, e->surfaceCount);
}

TEST(Otter, BreachRingLeavesAGapTowardTheShip) {
    for (game::Difficulty d : {game::Difficulty::Normal, game::Difficulty::Hard}) {
        auto w = gametest::quietWorld({.inPlay = true, .difficulty = d});
        const int id = placedBoss(*w, kOtter, {300, 556}).id;
        game::Enemy* e = w->find(id);
        e->bossState = 8;
        stepUntil(*w, id, kOtterStyle, [&] { return !w->bullets.empty(); }, 1);
        // The number of places in the full ring. Two of them stay empty, so Normal fires 14 of 16
        // and Hard, with one extra shot, 16 of 18.
        const int m = 2 * w->extraShots() + 16;
        ASSERT_EQ(static_cast<std::size_t>(m - 2), w->bullets.size());
        std::vector<double> angles;
        for (const game::Bullet& b : w->bullets) angles.push_back(std::fmod(gametest::angleOf(b.vel) + 360, 360));
        std::sort(angles.begin(), angles.end());
        // The gap may lie across 0 degrees, between the last angle and the first, so that distance
        // is the starting value.
        double widest = angles.front() + 360 - angles.back();
        for (std::size_t i = 1; i < angles.size(); ++i) widest = std::max(widest, angles[i] - angles[i - 1]);
        // Leaving out two neighbouring bullets makes a gap three places wide: 67.5 degrees with 16
        // places, 60 with 18.
        EXPECT_NEAR(3 * 360.0 / m, widest, 1e-6) << "one slot each side of the aim left out";
    }
}

TEST(Otter, TurnsRoundAtOnceWhenItSwimsOrBreachesTheOtherWay) {
    struct Case {
        const char* note;
        int state;
        int facing;          // before
        Vec2 moveTo;
        int turnedTo;        // facing after the first step
        double rate;         // deg/s of the smooth turn after the flip
    };
    for (const Case c : {Case{.note = "a swim to the left", .state = 3, .facing = 1, .moveTo = {150, 460},
                              .turnedTo = -1, .rate = 220},
                         Case{.note = "a breach landing right of its spot", .state = 7, .facing = -1,
                              .moveTo = {400, 450}, .turnedTo = 1, .rate = 400}}) {
        SCOPED_TRACE(c.note);
        auto w = gametest::quietWorld({.inPlay = true});
        const int id = placedBoss(*w, kOtter, {400, 450}).id;
        game::Enemy* e = w->find(id);
        e->bossState = c.state;
        e->facing = c.facing;
        // A small tilt, so that the flip can be told from a plain reset: turning round at once
        // takes 10 to -170.
        e->rotation = 10;
        e->moveFrom = e->pos;
        e->moveTo = c.moveTo;
        e->styleValue = 1.2;
        game::BossAim aim{.target = e->pos};
        // One direct call, so facing and rotation show what the very first step does. The smooth
        // turn can add at most 220 / 120, about 1.8 degrees, or 400 / 120, about 3.3.
        game::otterStyle(*w, *e, aim);
        EXPECT_EQ(c.turnedTo, e->facing);
        // Flipped to -170, then the smooth turn of one step at most.
        EXPECT_NEAR(-170, e->rotation, c.rate * kTick + 1e-9);
        EXPECT_EQ(c.state == 3, e->hidden) << "hidden under the surface only";
    }
}

TEST(Otter, IsHiddenWellOutsideTheField) {
    auto w = gametest::quietWorld({.inPlay = true});
    // Starts 50 beyond the right edge, still visible, and swims on to the right, so it passes the
    // limit of 60 while being watched.
    const int id = placedBoss(*w, kOtter, {kBaseFieldW + 50, 556}).id;
    game::Enemy* e = w->find(id);
    e->bossState = 9;
    e->facing = 1;
    e->fightPhase = 0;
    bool seenOutside = false;
    stepUntil(*w, id, kOtterStyle, [&] {
        // The rule belongs to state 9, so the step that leaves this state is not checked.
        if (e->bossState == 9) {
            EXPECT_EQ(e->pos.x > kBaseFieldW + 60, e->hidden) << e->pos.x;
            seenOutside = seenOutside || e->hidden;
        }
        return e->bossState != 9;
    }, 2);
    EXPECT_TRUE(seenOutside);
}

// --- the entries ---

TEST(HandBuiltEntries, PlaceEachBeastAtItsStart) {
    struct Case {
        int beast;
        double x, y;
        bool hidden;
    };
    Vec2 holes[6];
    game::burrowHoles(kRat, holes);
    // The entry picks the hole from the beast's number: 20 % 5 is 0, the first one.
    const Vec2 ratHole = holes[kRat % 5];
    for (const Case c : {Case{.beast = kHyena, .x = -200, .y = 300, .hidden = false},
                         Case{.beast = kRat, .x = ratHole.x, .y = ratHole.y + 105, .hidden = true},
                         Case{.beast = kCrow, .x = -200, .y = 300, .hidden = false}}) {
        // Unlike the tests above, this one starts a real boss fight and takes a full world step,
        // so it covers the entry that placedBoss leaves out.
        auto w = gametest::bossFight(c.beast);
        w->step(0);
        const game::Enemy* b = w->boss();
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(c.x, b->pos.x, 0.01) << game::beastFor(c.beast).key;
        EXPECT_NEAR(c.y, b->pos.y, 0.01) << game::beastFor(c.beast).key;
        EXPECT_EQ(c.hidden, b->hidden) << game::beastFor(c.beast).key;
    }
}

}  // namespace
