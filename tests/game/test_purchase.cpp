// The nest's purchases: the price taken, the rank or level written, and
// what a run in progress gains at once. Each row is one progress record
// and one purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/progress.h"
#include "game/purchase.h"
#include "game/records.h"
#include "game/skills.h"

namespace {

// Looks skills up by key so the tests survive a reordering of the skill table. The index is also
// the position in skillRanks. An unknown key marks the test as failed and returns 0, which keeps
// later indexing in range when the table has entries.
int skillIndex(const char* key) {
    const auto& t = game::skills();
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        if (std::strcmp(t[i].key, key) == 0) return i;
    ADD_FAILURE() << "no skill " << key;
    return 0;
}

// The run's loadout with only the fields a purchase may touch set.
game::Loadout gear(int level, int options, int missile, int bombs, int speed, int shields) {
    // Fields not set here keep their defaults. The tests compare whole loadouts, so a purchase
    // that touched one of those would fail too.
    game::Loadout l;
    l.level = level;
    l.options = options;
    l.missile = missile;
    l.bombs = bombs;
    l.speed = speed;
    l.shields = shields;
    return l;
}

}  // namespace

// During a run a purchase lifts weapon level, options, missile and bombs to at least what the
// upgrades now grant, and never lowers them. Speed and shields stay as they were, even when the
// matching upgrade is bought. Outside a run the level is still recorded and paid for, but the
// run's gear and lives do not move.
TEST(Purchase, UpgradesTakeThePriceAndRaiseTheRunsFloors) {
    using U = game::Upgrade;
    struct Row {
        const char* note;
        U upgrade;
        int owned = 0;
        bool run = true;
        // One bomb lies below the floor of 3 that even a record without bomb upgrades has, so the
        // lift shows in each active row that keeps this default.
        game::Loadout before = gear(1, 0, 0, 1, 1, 0);
        int lives = 3;
        std::int64_t price;
        game::Loadout after;
        int livesAfter = 3;
    };
    // Expected gear follows the level after the purchase: three reactors owned plus the one bought
    // give weapon level 1 + 4 = 5, and a second bomb level gives 3 + 2 = 5 bombs. Prices follow
    // the level before it, so that fourth reactor costs 440. Hull adds a life up to nine.
    const Row rows[] = {
        {.note = "outside a run the run's record stays", .upgrade = U::Reactor, .run = false, .price = 90,
         .after = gear(1, 0, 0, 1, 1, 0)},
        {.note = "reactor in a run: weapon floor 2, and every purchase brings the bombs' floor",
         .upgrade = U::Reactor, .price = 90, .after = gear(2, 0, 0, 3, 1, 0)},
        {.note = "a fourth reactor", .upgrade = U::Reactor, .owned = 3, .price = 440,
         .after = gear(5, 0, 0, 3, 1, 0)},
        {.note = "a run already above the floors keeps its gear", .upgrade = U::Reactor,
         .before = gear(6, 2, 3, 5, 3, 2), .price = 90, .after = gear(6, 2, 3, 5, 3, 2)},
        {.note = "lantern: a firefly", .upgrade = U::Drones, .price = 160, .after = gear(1, 1, 0, 3, 1, 0)},
        {.note = "quiver: the sub-weapon's floor", .upgrade = U::Missile, .price = 110,
         .after = gear(1, 0, 1, 3, 1, 0)},
        {.note = "bombs: a higher bomb floor", .upgrade = U::Bombs, .owned = 1, .price = 120,
         .after = gear(1, 0, 0, 5, 1, 0)},
        {.note = "thrusters: the run's speed stays", .upgrade = U::Thrusters, .price = 120,
         .after = gear(1, 0, 0, 3, 1, 0)},
        {.note = "armour: the run's shields stay", .upgrade = U::Armor, .price = 140,
         .after = gear(1, 0, 0, 3, 1, 0)},
        {.note = "hull in a run: a life", .upgrade = U::Hull, .lives = 4, .price = 260,
         .after = gear(1, 0, 0, 3, 1, 0), .livesAfter = 5},
        {.note = "hull at eight lives reaches nine", .upgrade = U::Hull, .owned = 1, .lives = 8, .price = 440,
         .after = gear(1, 0, 0, 3, 1, 0), .livesAfter = 9},
        {.note = "hull at nine lives: no tenth", .upgrade = U::Hull, .owned = 2, .lives = 9, .price = 750,
         .after = gear(1, 0, 0, 3, 1, 0), .livesAfter = 9},
        {.note = "hull outside a run: no life", .upgrade = U::Hull, .run = false, .price = 260,
         .after = gear(1, 0, 0, 1, 1, 0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        const int k = static_cast<int>(r.upgrade);
        game::Progress p;
        // Enough for the dearest row, so no case here is about missing credits.
        p.credits = 5000;
        p.upgrades[k] = r.owned;
        p.runActive = r.run;
        p.runLoadout = r.before;
        p.runLives = r.lives;

        EXPECT_EQ(game::buyUpgrade(p, r.upgrade), r.price);
        EXPECT_EQ(p.credits, 5000 - r.price);
        EXPECT_EQ(p.upgrades[k], r.owned + 1);
        for (int other = 0; other < game::kUpgradeCount; ++other)
            if (other != k) { EXPECT_EQ(p.upgrades[other], 0) << other; }
        EXPECT_EQ(p.runLoadout, r.after);
        EXPECT_EQ(p.runLives, r.livesAfter);
        // Buying neither starts nor ends a run.
        EXPECT_EQ(p.runActive, r.run);
    }
}

// A bought skill gains one rank, and a bought style is also equipped at once. Old saves can hold
// fewer ranks than the table has skills, so the purchase has to lengthen the list before writing,
// with the new places at zero.
TEST(Purchase, SkillsTakeThePriceGrowOldListsAndEquipStyles) {
    const int dmg = skillIndex("sk.vulcan.dmg"), rate = skillIndex("sk.opt.rate"),
              first = skillIndex("sk.laser.var1"), second = skillIndex("sk.laser.var2");
    const int n = game::skillCount();
    struct Row {
        const char* note;
        int skill;
        std::vector<int> ranks;  // as saved; shorter than the table for an old save
        int variant = 0;         // the laser's style before
        std::int64_t price;
        int variantAfter = 0;
    };
    std::vector<int> full(static_cast<std::size_t>(n), 0);
    std::vector<int> twoDmg = full;
    // Two ranks owned means the purchase is the third, priced at 155 where the first costs 60.
    twoDmg[static_cast<std::size_t>(dmg)] = 2;
    const Row rows[] = {
        {.note = "a first rank", .skill = dmg, .ranks = full, .price = 60},
        {.note = "a third rank costs more", .skill = dmg, .ranks = twoDmg, .price = 155},
        {.note = "a save from before the later skills", .skill = rate, .ranks = {2, 1}, .price = 80},
        {.note = "a save with no ranks at all", .skill = dmg, .ranks = {}, .price = 60},
        {.note = "a bought style is equipped", .skill = first, .ranks = full, .price = 900, .variantAfter = 1},
        {.note = "the second style replaces the first", .skill = second, .ranks = full, .variant = 1,
         .price = 1600, .variantAfter = 2},
        {.note = "a plain skill leaves the chosen style", .skill = skillIndex("sk.laser.dmg"), .ranks = full,
         .variant = 2, .price = 60, .variantAfter = 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        game::Progress p;
        p.credits = 5000;
        p.skillRanks = r.ranks;
        // Slot 1 is the laser's, the weapon whose styles these rows buy.
        p.variants[1] = r.variant;

        EXPECT_EQ(game::buySkill(p, r.skill), r.price);
        EXPECT_EQ(p.credits, 5000 - r.price);
        // An assertion that stops the test, because the loop below indexes up to n and would read
        // past a list that had not grown. The larger of the two sizes is expected, so a list
        // longer than the table would not be cut.
        ASSERT_EQ(static_cast<int>(p.skillRanks.size()), std::max(n, static_cast<int>(r.ranks.size())));
        for (int s = 0; s < n; ++s) {
            // A rank absent from the saved list counts as 0. With {2, 1} saved, places 0 and 1
            // must keep their ranks, and the rest must be 0 apart from the bought skill.
            const int was = s < static_cast<int>(r.ranks.size()) ? r.ranks[static_cast<std::size_t>(s)] : 0;
            EXPECT_EQ(p.skillRanks[static_cast<std::size_t>(s)], was + (s == r.skill ? 1 : 0)) << s;
        }
        EXPECT_EQ(p.variants[1], r.variantAfter);
        // The other weapons start on style 0 and must still be there, so a style written to the
        // wrong slot is caught.
        for (int w = 0; w < 8; ++w)
            if (w != 1) { EXPECT_EQ(p.variants[static_cast<std::size_t>(w)], 0) << "weapon " << w; }
    }
}

// Toggling a style that is equipped returns to 0, the plain one; otherwise its own number is
// written over whatever was there. With style 2 equipped, toggling the first gives 1 directly,
// without passing through 0.
TEST(Purchase, StylesToggleBetweenTheirOwnAndThePlainOne) {
    const int first = skillIndex("sk.laser.var1"), second = skillIndex("sk.laser.var2");
    struct Row {
        int skill;
        int before;
        int after;
        const char* note;
    };
    const Row rows[] = {
        {first, 0, 1, "plain: equip the first style"},
        {first, 1, 0, "equipped: back to the plain style"},
        {first, 2, 1, "the other style: switch over"},
        {second, 2, 0, "the second style unequips too"},
        {second, 0, 2, "plain: equip the second style"},
    };
    for (const Row& r : rows) {
        game::Progress p;
        p.variants[1] = r.before;
        // A style other than 0 on another weapon, so that a toggle clearing every slot would be
        // noticed.
        p.variants[0] = 2;
        // The return value and the stored style must agree, since a caller may use either.
        EXPECT_EQ(game::toggleStyle(p, r.skill), r.after) << r.note;
        EXPECT_EQ(p.variants[1], r.after) << r.note;
        EXPECT_EQ(p.variants[0], 2) << "other weapons keep theirs";
    }
}
