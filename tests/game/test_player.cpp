// The ship: movement, fly-in, press-edge controls, the hit chain through
// shield, armour and lives, game over, and the perk and pilot setters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/actions.h"
#include "game/world.h"
#include "world_fixture.h"

using game::EventKind;
using game::ItemKind;
using game::Loadout;
using game::Phase;
using game::Vec2;
using game::World;
using gametest::countEvents;
using gametest::inPlayWorld;

namespace {

constexpr std::uint32_t kUp = game::ActUp, kDown = game::ActDown, kLeft = game::ActLeft,
                        kRight = game::ActRight, kFire = game::ActFire,
                        kBomb = game::ActBomb, kFocus = game::ActFocus,
                        kHyper = game::ActHyper;

// Reduces the event list to its kinds so that one comparison checks both which events occurred and
// their order.
std::vector<EventKind> kinds(const World& w) {
    std::vector<EventKind> out;
    for (const game::Event& e : w.events) out.push_back(e.kind);
    return out;
}

}  // namespace

TEST(ShipMove, OneStepByInput) {
    // Eight digits on purpose: the full value of 1/√2 would shift the expected diagonal step by
    // about 2.3e-9, more than the tolerance of 1e-9.
    constexpr double d = 0.70710678;
    struct Case {
        std::uint32_t input;
        int speed;
        Vec2 from;
        Vec2 move;  // expected displacement of one step
        const char* note;
    };
    // One step is 1/120 s. In the first clamped case the diagonal step would be 365 / 120 x 0.707
    // = 2.15 units, taking x from 19 to 16.85; the limit of 18 leaves a move of -1. Opposite keys
    // cancel before the diagonal factor is chosen, so up with left and right keeps full speed.
    const Case cases[] = {
        {.input = kRight, .speed = 1, .from = {300, 400}, .move = {230.0 / 120, 0},
         .note = "speed 1 is 230 units/s"},
        {.input = kLeft, .speed = 4, .from = {300, 400}, .move = {-365.0 / 120, 0},
         .note = "speed 4 is 365 units/s"},
        {.input = kRight | kFocus, .speed = 1, .from = {300, 400}, .move = {110.4 / 120, 0},
         .note = "focus: 230 x 0.48"},
        {.input = kLeft | kRight, .speed = 1, .from = {300, 400}, .move = {0, 0},
         .note = "left and right cancel"},
        {.input = kUp | kDown, .speed = 1, .from = {300, 400}, .move = {0, 0},
         .note = "up and down cancel"},
        {.input = kUp | kLeft | kRight, .speed = 1, .from = {300, 400}, .move = {0, -230.0 / 120},
         .note = "straight up at full speed"},
        {.input = kUp | kRight, .speed = 1, .from = {300, 400},
         .move = {230.0 / 120 * d, -230.0 / 120 * d}, .note = "diagonal"},
        {.input = kLeft | kUp, .speed = 4, .from = {19, 25}, .move = {-1, -1},
         .note = "clamped to x 18, y 24"},
        {.input = kRight | kDown, .speed = 4, .from = {581, 777}, .move = {1, 1},
         .note = "clamped to x 582, y 778"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.speed = c.speed;
        auto w = inPlayWorld(lo);
        w->playerPos = c.from;
        w->updatePlayer(c.input);
        EXPECT_NEAR(c.from.x + c.move.x, w->playerPos.x, 1e-9);
        EXPECT_NEAR(c.from.y + c.move.y, w->playerPos.y, 1e-9);
        EXPECT_EQ((c.input & kFocus) != 0, w->focusHeld);
    }
}

TEST(ShipMove, BankEasesTowardTheSideAndTrailFollows) {
    auto w = inPlayWorld();
    const int head = w->trailHead;
    w->updatePlayer(kRight | kFire);
    // One step takes the bank from 0 a twelfth of the way to full tilt.
    EXPECT_DOUBLE_EQ(1.0 / 12, w->bank);
    EXPECT_TRUE(w->fireHeld);
    EXPECT_EQ((head + 1) % 64, w->trailHead);  // far from the start point below the field
    EXPECT_EQ(w->playerPos, w->trail[static_cast<std::size_t>(w->trailHead)]);
    // A focused step moves under 2 units: the trail keeps its head.
    const int now = w->trailHead;
    w->updatePlayer(kRight | kFocus);
    EXPECT_EQ(now, w->trailHead);
}

// After a loss the ship comes back below the field and rises to y 730 by
// itself, whatever is held, and cannot fire until it is back in place.
TEST(ShipLife, RespawnedShipIgnoresInputUntilInPlace) {
    auto w = inPlayWorld();
    w->hitPlayer();
    ASSERT_FALSE(w->playerAlive);
    EXPECT_EQ(2, w->lives);
    const std::uint32_t in = kLeft | kUp | kFire;
    int down = 0;
    // The limit of 400 turns a ship that never returns into a failed check instead of an endless
    // loop.
    while (!w->playerAlive && down < 400) {
        // Clearing before each step leaves only the events of the step that brought the ship back.
        w->events.clear();
        w->updatePlayer(in);
        ++down;
    }
    EXPECT_EQ(192, down);  // 1.6 s
    EXPECT_EQ(1, countEvents(*w, EventKind::Respawn));
    EXPECT_EQ((Vec2{300, 840}), w->playerPos);
    EXPECT_DOUBLE_EQ(3, w->invulnTimer);
    // The whole ring is reset to the return point, so options in the trail formation do not chase
    // points from before the loss.
    for (const Vec2& p : w->trail) EXPECT_EQ((Vec2{300, 840}), p);

    int rising = 0;
    while (w->playerPos.y > 730 && rising < 400) {
        w->updatePlayer(in);
        ++rising;
        EXPECT_DOUBLE_EQ(300, w->playerPos.x);
        EXPECT_FALSE(w->fireHeld);
    }
    // Each step rises 260 / 120 = 2.17 units, and 110 / 2.17 = 50.8, so the line is reached on the
    // 51st step.
    EXPECT_EQ(51, rising);  // 110 units at 260 units/s
    const double y = w->playerPos.y;
    // The first step after arrival obeys the same held input that was ignored until now.
    w->updatePlayer(in);
    EXPECT_LT(w->playerPos.x, 300);
    EXPECT_LT(w->playerPos.y, y);
    EXPECT_TRUE(w->fireHeld);
}

// A ship the player steers below y 730 stays under control.
TEST(ShipMove, SteeredBelowTheFlyInLineStaysControlled) {
    auto w = inPlayWorld();
    // Below y 730 without having been lost: the height alone must not start the fly-in.
    w->playerPos = {300, 770};
    w->updatePlayer(kDown);
    EXPECT_NEAR(770 + 230.0 / 120, w->playerPos.y, 1e-9);
}

TEST(ShipControls, BombAndHyperActOncePerPress) {
    Loadout lo;
    lo.bombs = 3;
    auto w = inPlayWorld(lo);
    w->hyperMeter = 1;
    // The full step is used, not updatePlayer alone, and both keys stay down for a quarter of a
    // second. Acting on the held state would have used up all three bombs' chances to fire.
    for (int i = 0; i < 30; ++i) w->step(kBomb | kHyper);
    EXPECT_EQ(1, w->bombsUsed);
    EXPECT_EQ(2, w->loadout.bombs);
    EXPECT_EQ(1, countEvents(*w, EventKind::Bomb));
    EXPECT_EQ(1, countEvents(*w, EventKind::HyperOn));
    EXPECT_DOUBLE_EQ(0, w->hyperMeter);
    EXPECT_GT(w->hyperTime, 7.7);
    // 2.6 s less at most 30 steps, or 0.25 s, leaves at least 2.35 s.
    EXPECT_GE(w->invulnTimer, 2.3);  // the bomb's 2.6 s, not only hyper's 1 s

    // Release and press again: a second bomb, but hyper does not restart
    // while it runs, whatever the gauge says.
    w->hyperMeter = 1;
    // One step with nothing held is what makes the following input a new press.
    w->step(0);
    w->step(kBomb | kHyper);
    EXPECT_EQ(2, w->bombsUsed);
    EXPECT_EQ(1, countEvents(*w, EventKind::HyperOn));
    // The refused press does not spend the gauge.
    EXPECT_DOUBLE_EQ(1, w->hyperMeter);

    // Hyper runs out once, with its event.
    w->events.clear();
    // Eight more seconds outlast what is left of hyper, so a repeated HyperOff would show up in
    // the count.
    for (int i = 0; i < 8 * 120; ++i) w->step(0);
    EXPECT_DOUBLE_EQ(0, w->hyperTime);
    EXPECT_EQ(1, countEvents(*w, EventKind::HyperOff));
}

TEST(ShipLife, LosingTheLastLifeEndsTheGameOnTheNextStep) {
    auto w = inPlayWorld({}, 1);
    w->hitPlayer();
    EXPECT_EQ(0, w->lives);
    // hitPlayer only takes the life; the change of phase is left to the next step.
    EXPECT_EQ(Phase::Script, w->phase);
    w->step(kFire);
    EXPECT_EQ(Phase::GameOver, w->phase);
    EXPECT_DOUBLE_EQ(0, w->phaseTime);
    // No respawn and no weapon fire from here on.
    for (int i = 0; i < 300; ++i) w->step(kFire);
    // 300 steps are 2.5 s, well past the 1.6 s after which a ship with lives left comes back.
    EXPECT_FALSE(w->playerAlive);
    EXPECT_EQ(Phase::GameOver, w->phase);
    EXPECT_TRUE(w->shots.empty());
}

// Shield first, then the pilot's armour, then a life with the equipment it
// costs; hits while invulnerable change nothing.
TEST(ShipLife, HitChainThroughShieldArmourAndLife) {
    Loadout lo;
    lo.level = 8;
    lo.options = 2;
    lo.missile = 2;
    lo.shields = 0;
    lo.bombs = 0;
    lo.speed = 3;
    auto w = inPlayWorld(lo);
    // The loadout starts with no shield, so the one granted here is the only one, and the first
    // hit uses it up.
    w->setPerks(40, 1, 1, 1, 1, 1);  // one shield, floors 1/1/1
    w->setPilot(1.0, 1, true);
    w->medalChain = 4;
    w->hyperTime = 5;
    // Away from the usual start position, so that the explosion and the items can be traced to
    // where the ship was hit.
    const Vec2 at{250, 600};
    w->playerPos = at;

    w->hitPlayer();
    EXPECT_EQ(0, w->loadout.shields);
    EXPECT_DOUBLE_EQ(1.2, w->invulnTimer);
    EXPECT_DOUBLE_EQ(1, w->hitFlash);
    // Bullets are cleared without crystals.
    EXPECT_EQ((std::vector<EventKind>{EventKind::Cancel, EventKind::ShieldBreak}), kinds(*w));
    EXPECT_DOUBLE_EQ(0, w->events[0].value);

    w->hitPlayer();  // invulnerable: nothing
    EXPECT_EQ(1, w->pilotArmorLeft);
    EXPECT_EQ(2u, w->events.size());

    // Each layer grants invulnerability when it breaks, so the timer is cleared by hand to let the
    // next hit through.
    w->invulnTimer = 0;
    w->events.clear();
    w->hitPlayer();
    EXPECT_EQ(0, w->pilotArmorLeft);
    EXPECT_DOUBLE_EQ(1, w->invulnTimer);
    EXPECT_DOUBLE_EQ(0.6, w->hitFlash);
    EXPECT_EQ(std::vector<EventKind>{EventKind::ShieldBreak}, kinds(*w));  // bullets stay
    EXPECT_EQ(3, w->lives);

    w->invulnTimer = 0;
    w->events.clear();
    w->hitPlayer();
    EXPECT_FALSE(w->playerAlive);
    EXPECT_EQ(2, w->lives);
    EXPECT_EQ(1, w->deaths);
    EXPECT_DOUBLE_EQ(1.6, w->respawnTimer);
    EXPECT_DOUBLE_EQ(0, w->hyperTime);
    EXPECT_EQ(
        (std::vector<EventKind>{EventKind::PlayerDown, EventKind::Explosion, EventKind::Cancel}),
        kinds(*w));
    EXPECT_EQ(EventKind::PlayerDown, w->events[0].kind);
    EXPECT_DOUBLE_EQ(40, w->events[0].value);
    EXPECT_EQ(EventKind::Explosion, w->events[1].kind);
    EXPECT_DOUBLE_EQ(46, w->events[1].value);
    EXPECT_EQ(at, w->events[1].pos);

    // Level falls by two from 8, and options, missile and speed by one each. Bombs go the other
    // way, from 0 up to 2, so the next ship is not left without any.
    EXPECT_EQ(6, w->loadout.level);
    EXPECT_EQ(1, w->loadout.options);
    EXPECT_EQ(1, w->loadout.missile);
    EXPECT_EQ(2, w->loadout.bombs);
    EXPECT_EQ(2, w->loadout.speed);
    EXPECT_EQ(0, w->medalChain);

    // Two Power items and one Option item at the ship, hopping out.
    std::vector<ItemKind> dropped;
    // The item speeds vary, so only their ranges are checked, with the upper bounds excluded. The
    // lost missile and speed levels leave no item.
    for (const game::Item& it : w->items) {
        dropped.push_back(it.kind);
        EXPECT_EQ(at, it.pos);
        EXPECT_GE(it.vel.x, -90);
        EXPECT_LT(it.vel.x, 90);
        if (it.kind == ItemKind::Power) {
            EXPECT_GE(it.vel.y, -140);
            EXPECT_LT(it.vel.y, -60);
        } else {
            EXPECT_DOUBLE_EQ(-120, it.vel.y);
        }
    }
    EXPECT_EQ((std::vector<ItemKind>{ItemKind::Power, ItemKind::Power, ItemKind::Option}),
              dropped);

    // Down, the ship takes no further hits.
    w->hitPlayer();
    EXPECT_EQ(2, w->lives);
}

TEST(ShipLife, WeaponLevelLostToTheFloor) {
    struct Case {
        int level, floor, after, powers;
        const char* note;
    };
    // The loss is the smaller of 2 and level - floor: 8 over floor 1 loses 2, 5 over floor 4 loses
    // 1. One Power item drops for each level lost.
    const Case cases[] = {
        {.level = 2, .floor = 1, .after = 1, .powers = 1, .note = "one level, one item"},
        {.level = 8, .floor = 1, .after = 6, .powers = 2, .note = "at most two levels"},
        {.level = 5, .floor = 4, .after = 4, .powers = 1, .note = "down to the reactor floor"},
        {.level = 3, .floor = 3, .after = 3, .powers = 0, .note = "at the floor nothing drops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.level = c.level;
        auto w = inPlayWorld(lo);
        // No case has a level below its floor, so this call sets the floor without raising the
        // level. It adds no shield either, so the hit goes through to a life.
        w->setPerks(40, 1, 0, c.floor, 0, 0);
        w->hitPlayer();
        EXPECT_EQ(c.after, w->loadout.level);
        int powers = 0;
        for (const game::Item& it : w->items) powers += it.kind == ItemKind::Power;
        EXPECT_EQ(c.powers, powers);
    }
}

TEST(ShipLife, HitsThatDoNotCount) {
    {
        SCOPED_TRACE("cleared level");
        auto w = inPlayWorld();
        w->phase = Phase::Cleared;
        w->hitPlayer();
        EXPECT_EQ(3, w->lives);
        EXPECT_TRUE(w->events.empty());
    }
    {
        SCOPED_TRACE("god mode counts, changes nothing");
        Loadout lo;
        lo.shields = 1;
        auto w = inPlayWorld(lo);
        w->godMode = true;
        w->hitPlayer();
        // The second hit counts at once because a hit in god mode grants no invulnerability.
        w->hitPlayer();
        EXPECT_EQ(2, w->godHits);
        EXPECT_EQ(1, w->loadout.shields);
        EXPECT_EQ(3, w->lives);
        EXPECT_TRUE(w->playerAlive);
        EXPECT_TRUE(w->events.empty());
        w->invulnTimer = 1;  // a hit that would not have counted is not counted
        w->hitPlayer();
        EXPECT_EQ(2, w->godHits);
    }
}

TEST(ShipSetup, PerksRaiseTheLoadoutToTheirFloors) {
    Loadout lo;
    lo.level = 2;
    lo.options = 3;
    lo.missile = 0;
    lo.shields = 2;
    auto w = inPlayWorld(lo);
    // Arguments in order: magnet radius, hyper factor, shields to add, then the floors for level,
    // options and missile. 2 + 5 shields are cut to 3, and a level floor of 9 becomes 8, which
    // lifts the level from 2 to 8.
    w->setPerks(130, 1.7, 5, 9, 1, 2);
    EXPECT_DOUBLE_EQ(130, w->magnetRadius);
    EXPECT_DOUBLE_EQ(1.7, w->hyperMul);
    EXPECT_EQ(3, w->loadout.shields);  // capped at 3
    EXPECT_EQ(8, w->levelFloor);       // clamped to 8
    EXPECT_EQ(1, w->optionFloor);
    EXPECT_EQ(2, w->missileFloor);
    EXPECT_EQ(8, w->loadout.level);
    EXPECT_EQ(3, w->loadout.options);  // already above its floor
    EXPECT_EQ(2, w->loadout.missile);

    // Lower floors do not take back what an earlier call raised.
    w->setPerks(40, 1, 0, 1, 0, 0);
    EXPECT_EQ(3, w->loadout.shields);  // never lowered
}

TEST(ShipSetup, PilotArmourKeepsSpentCharges) {
    struct Case {
        int max, left, armor;
        bool fresh;
        int expectLeft;
        const char* note;
    };
    // Charges already spent carry over: the new amount is armor - (max - left), but at least 0.
    // With max 4, left 0 and armor 2 that is 2 - 4 = -2, so 0. A fresh level ignores the spent
    // ones.
    const Case cases[] = {
        {.max = 2, .left = 1, .armor = 3, .fresh = false, .expectLeft = 2,
         .note = "one of two used: 3 - (2 - 1)"},
        {.max = 2, .left = 1, .armor = 3, .fresh = true, .expectLeft = 3,
         .note = "a fresh level refills"},
        {.max = 4, .left = 0, .armor = 2, .fresh = false, .expectLeft = 0, .note = "never below 0"},
        {.max = 0, .left = 0, .armor = 1, .fresh = false, .expectLeft = 1,
         .note = "first charge gained mid-run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = inPlayWorld();
        w->pilotArmorMax = c.max;
        w->pilotArmorLeft = c.left;
        w->setPilot(1.25, c.armor, c.fresh);
        EXPECT_EQ(c.expectLeft, w->pilotArmorLeft);
        EXPECT_EQ(c.armor, w->pilotArmorMax);
        EXPECT_DOUBLE_EQ(1.25, w->pilotDamageMul);
    }
}

// Once the level is cleared the ship flies up by itself. The held down, left and focus keys must
// have no effect, and the upper limit of y 24 no longer holds, so after one second it is far above
// the field.
TEST(ShipMove, ClearedLevelFliesOffTheTop) {
    auto w = inPlayWorld();
    w->phase = Phase::Cleared;
    w->phaseTime = 2.5;
    w->playerPos = {300, 30};
    for (int i = 0; i < 120; ++i) w->updatePlayer(kDown | kLeft | kFocus);
    EXPECT_DOUBLE_EQ(300, w->playerPos.x);
    // 1.6 x 230 units/s, unclamped; held focus does not slow it.
    EXPECT_NEAR(30 - 368, w->playerPos.y, 1e-6);
}
