/*
 * Pins the numbers behind upgrades, pilot levels, world progress and credits as literal tables, so
 * a change to a price, cap or threshold shows up as a failed row. Most tests walk a table of
 * inputs and expected results, and the cases that need a progress record build it in memory. The
 * price table comes first because later expectations build on it: the maxima it checks are what
 * the fully upgraded record is filled with. Inputs below and above the valid range sit beside the
 * normal ones, since clamping is part of the behaviour being held.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game/progress.h"

using game::Upgrade;

namespace {

// The array position is the upgrade's enum value, so the numbers in a caller's list must follow
// the enum's order.
game::Progress withUpgrades(std::array<int, 9> u) {
    game::Progress p;
    p.upgrades = u;
    return p;
}

// Takes each maximum from upgradeMax instead of a literal, so a raised cap changes this record and
// the tests built on it have to be updated with it.
game::Progress maxedOut() {
    game::Progress p;
    for (int i = 0; i < game::kUpgradeCount; ++i) p.upgrades[i] = game::upgradeMax(Upgrade(i));
    return p;
}

}  // namespace

TEST(Upgrades, KeysMaximaAndEveryPrice) {
    struct Row {
        Upgrade u;
        const char* key;
        std::vector<std::int64_t> prices;  // one per level, so size = max level
        std::int64_t total;
    };
    const Row rows[] = {
        {Upgrade::Reactor, "up.reactor", {90, 155, 260, 440, 750, 1275, 2170}, 5140},
        {Upgrade::Drones, "up.drones", {160, 270, 460, 785}, 1675},
        {Upgrade::Missile, "up.missile", {110, 185, 315, 540}, 1150},
        {Upgrade::Hull, "up.hull", {260, 440, 750, 1275, 2170}, 4895},
        {Upgrade::Bombs, "up.bombs", {70, 120, 200, 345}, 735},
        {Upgrade::Armor, "up.armor", {140, 240, 405}, 785},
        {Upgrade::Magnet, "up.magnet", {60, 100, 175, 295, 500}, 1130},
        {Upgrade::Thrusters, "up.thrusters", {120, 205, 345}, 670},
        {Upgrade::Hyper, "up.hyper", {100, 170, 290, 490, 835, 1415}, 3300},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_STREQ(game::upgradeKey(r.u), r.key);
        EXPECT_EQ(game::upgradeMax(r.u), int(r.prices.size()));
        // Summed from the function's own results and not from the row's list, which makes the
        // total a second check on the prices.
        std::int64_t sum = 0;
        // The argument is the level already owned, so level 0 prices the first purchase. For the
        // reactor, three owned levels ask for prices[3], which is 440.
        for (int level = 0; level < int(r.prices.size()); ++level) {
            EXPECT_EQ(game::upgradePrice(r.u, level), r.prices[level]) << "level " << level;
            sum += game::upgradePrice(r.u, level);
        }
        EXPECT_EQ(sum, r.total);
        // Below zero the base price stands, rounded like every other.
        EXPECT_EQ(game::upgradePrice(r.u, -3), r.prices[0]);
    }
}

// Stage and upgrades both feed the starting gear. At stage 99 a fresh record gets missile 3; with
// four missile upgrades the same stage gives 4. Stages outside 0 to 99 give the same result as the
// nearest end.
TEST(Upgrades, StartLoadoutFromStageAndUpgrades) {
    struct Row {
        const char* note;
        game::Progress p;
        int stage;
        game::Loadout want;  // weapon, level, options, missile, speed, bombs, shields, sub, formation
    };
    const game::Progress fresh;
    game::Progress quiver = fresh;
    quiver.upgrades[int(Upgrade::Missile)] = 4;
    const Row rows[] = {
        {"fresh, first stage", fresh, 0, {0, 1, 0, 0, 1, 3, 0, 0, 0}},
        {"stage below range", fresh, -5, {0, 1, 0, 0, 1, 3, 0, 0, 0}},
        {"level 2 from stage 9", fresh, 9, {0, 2, 0, 0, 1, 3, 0, 0, 0}},
        {"stage 8 still level 1", fresh, 8, {0, 1, 0, 0, 1, 3, 0, 0, 0}},
        {"stage 61", fresh, 61, {0, 7, 3, 2, 1, 3, 0, 0, 0}},
        {"stage 62 gives level 8", fresh, 62, {0, 8, 3, 2, 1, 3, 0, 0, 0}},
        {"stage 75 gives missile 3", fresh, 75, {0, 8, 3, 3, 1, 3, 0, 0, 0}},
        {"stage 80 gives 4 options", fresh, 80, {0, 8, 4, 3, 1, 3, 0, 0, 0}},
        {"last stage", fresh, 99, {0, 8, 4, 3, 1, 3, 0, 0, 0}},
        {"stage above range", fresh, 250, {0, 8, 4, 3, 1, 3, 0, 0, 0}},
        {"quiver beats the stage", quiver, 99, {0, 8, 4, 4, 1, 3, 0, 0, 0}},
        {"every upgrade at its maximum", maxedOut(), 0, {0, 8, 4, 4, 4, 6, 3, 0, 0}},
        {"some upgrades", withUpgrades({2, 1, 1, 0, 2, 1, 0, 1, 0}), 20,
         {0, 3, 1, 1, 2, 5, 1, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        const game::Loadout got = game::startLoadout(r.p, r.stage);
        // Equality covers the whole loadout, while the message prints six fields. If those six all
        // match, look at weapon, sub and formation.
        EXPECT_EQ(got, r.want) << "level " << got.level << " options " << got.options
                               << " missile " << got.missile << " speed " << got.speed
                               << " bombs " << got.bombs << " shields " << got.shields;
    }
}

TEST(Upgrades, LivesAndPerks) {
    const game::Progress fresh;
    EXPECT_EQ(game::startLives(fresh), 3);
    // A record without upgrades must equal a default-constructed Perks, so the struct's defaults
    // and the function's zero-level results have to change together.
    EXPECT_EQ(game::perks(fresh), game::Perks{});

    const game::Progress top = maxedOut();
    // Three lives plus one for each of the five hull levels.
    EXPECT_EQ(game::startLives(top), 8);
    const game::Perks k = game::perks(top);
    EXPECT_DOUBLE_EQ(k.magnetRadius, 265);
    EXPECT_DOUBLE_EQ(k.hyperMul, 3.1);
    EXPECT_EQ(k.shields, 3);
    EXPECT_EQ(k.level, 8);
    EXPECT_EQ(k.options, 4);
    EXPECT_EQ(k.missile, 4);
    // Bombs stop at 6: two levels already raise the base of 3 to 5, but four levels do not reach
    // 7.
    EXPECT_EQ(k.bombs, 6);
    EXPECT_EQ(k.speed, 4);
}

TEST(Pilot, ExperienceCurve) {
    const std::pair<int, std::int64_t> starts[] = {
        {1, 0},       {2, 120},      {3, 377},      {5, 1182},     {10, 4505},     {16, 10465},
        {31, 32842},  {46, 64118},   {61, 103070},  {76, 148947},  {100, 235494},
        {0, 0},       {-7, 0},       {101, 235494},  // clamped to 1..100
    };
    for (auto [level, xp] : starts) EXPECT_EQ(game::pilotXpFor(level), xp) << "level " << level;

    // Every level begins exactly at its start and ends one point before the next.
    for (int n = 2; n <= 100; ++n) {
        EXPECT_EQ(game::pilotLevel(game::pilotXpFor(n)), n);
        EXPECT_EQ(game::pilotLevel(game::pilotXpFor(n) - 1), n - 1);
    }
}

TEST(Pilot, LevelFractionArmourDamage) {
    const std::pair<std::int64_t, int> levels[] = {
        {-50, 1}, {0, 1}, {119, 1}, {120, 2}, {376, 2}, {377, 3}, {235493, 99}, {235494, 100},
        {std::int64_t(1) << 50, 100},
    };
    for (auto [xp, level] : levels) EXPECT_EQ(game::pilotLevel(xp), level) << "xp " << xp;

    // The fraction is measured within the current level. Level 1 spans 0 to 120, so 60 gives 0.5,
    // and 120 drops back to 0 as the start of level 2. Level 100 has no next level and stays at 1.
    const std::pair<std::int64_t, double> fracs[] = {
        {0, 0.0}, {60, 0.5}, {120, 0.0}, {-10, 0.0}, {235494, 1.0}, {999999, 1.0},
    };
    for (auto [xp, f] : fracs) EXPECT_DOUBLE_EQ(game::pilotXpFrac(xp), f) << "xp " << xp;

    // One step per fifteen levels, (level - 1) / 15 in whole numbers, held to 0..5. Level 30 gives
    // 29 / 15 = 1, level 31 gives 2, and level 100 would give 6 but stops at 5.
    const std::pair<int, int> armour[] = {
        {-3, 0}, {0, 0}, {1, 0}, {15, 0}, {16, 1}, {30, 1}, {31, 2}, {45, 2},
        {46, 3}, {60, 3}, {61, 4}, {75, 4}, {76, 5}, {100, 5}, {500, 5},
    };
    for (auto [level, a] : armour) EXPECT_EQ(game::pilotArmor(level), a) << "level " << level;

    // Each level past the first adds 0.006: level 51 gives 1 + 50 x 0.006 = 1.3. Levels outside 1
    // to 100 use the nearest end.
    const std::pair<int, double> damage[] = {{0, 1.0}, {1, 1.0}, {51, 1.3}, {100, 1.594}, {250, 1.594}};
    for (auto [level, d] : damage) EXPECT_NEAR(game::pilotDamage(level), d, 1e-12) << "level " << level;
}

TEST(Progression, WorldReached) {
    struct Row {
        int stages, loops, world;
    };
    // Ten stages make a world, capped at 9, so 100 stages still give 9. One cleared loop gives 9
    // whatever the stage count, as the row with 5 stages shows.
    const Row rows[] = {{0, 0, 0}, {9, 0, 0}, {10, 0, 1}, {37, 0, 3}, {99, 0, 9},
                        {100, 0, 9}, {5, 1, 9}, {0, 3, 9}};
    for (const Row& r : rows) {
        game::Progress p;
        p.stagesCleared = r.stages;
        p.loopsCleared = r.loops;
        EXPECT_EQ(game::worldReached(p), r.world) << r.stages << " stages, " << r.loops << " loops";
    }
}

// Credits, experience and run scores are held at the 64-bit limit. Before,
// a balance near it wrapped negative when a level paid out, was saved so,
// and read back as 0.
TEST(Progress, EarningsSaturate) {
    constexpr std::int64_t kMax = INT64_MAX;
    struct Row {
        std::int64_t credits, total, earned;
        std::int64_t expectCredits, expectTotal;
    };
    // Balance and lifetime total saturate separately: in the third row the total is already at the
    // limit, yet the credits still grow from 10 to 11.
    const Row rows[] = {
        {.credits = 100, .total = 500, .earned = 25, .expectCredits = 125, .expectTotal = 525},
        {.credits = kMax - 5, .total = kMax - 5, .earned = 100, .expectCredits = kMax, .expectTotal = kMax},
        {.credits = 10, .total = kMax, .earned = 1, .expectCredits = 11, .expectTotal = kMax},
        {.credits = kMax, .total = kMax, .earned = 0, .expectCredits = kMax, .expectTotal = kMax},
    };
    for (const Row& r : rows) {
        game::Progress p;
        p.credits = r.credits;
        p.creditsTotal = r.total;
        game::earnCredits(p, r.earned);
        EXPECT_EQ(p.credits, r.expectCredits) << r.credits << " + " << r.earned;
        EXPECT_EQ(p.creditsTotal, r.expectTotal) << r.total << " + " << r.earned;
    }
    EXPECT_EQ(game::addSaturating(kMax, kMax), kMax);
    // The lower limit holds as well, so a negative addend cannot wrap to a positive sum.
    EXPECT_EQ(game::addSaturating(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(game::addSaturating(-5, 3), -2);
}
