/*
 * Checks the skill table and the functions that read it. A Progress holds ranks by skill index and
 * how far the game has been cleared; skillRank reads a rank from it, skillOpen weighs world and
 * prerequisite, and mods folds the ranks into the multipliers and counts of a Mods. skillPrice
 * needs only the skill and its rank. The tests lean on one index layout: 6 x weapon + offset for
 * eight weapons, then four sub skills from 48 and four opt skills from 52.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/skills.h"

namespace {

constexpr const char* kWords[8] = {"vulcan", "laser", "wave", "homing",
                                   "lightning", "sickle", "flame", "prism"};

// Progress with the given ranks (index -> rank) and stages cleared.
game::Progress with(std::map<int, int> ranks, int stagesCleared = 0) {
    game::Progress p;
    p.stagesCleared = stagesCleared;
    for (auto [i, r] : ranks) {
        // The list grows only as far as the highest index given, with gaps filled by 0. So
        // with({{3, 2}}) has four entries, which lets the tests reach past the end of a short
        // list.
        if (int(p.skillRanks.size()) <= i) p.skillRanks.resize(i + 1);
        p.skillRanks[i] = r;
    }
    return p;
}

}  // namespace

TEST(Skills, TableRows) {
    const auto& t = game::skills();
    ASSERT_EQ(game::skillCount(), 56);
    ASSERT_EQ(t.size(), 56u);
    EXPECT_STREQ(t[0].key, "sk.vulcan.dmg");
    EXPECT_STREQ(t[47].key, "sk.prism.var2");
    EXPECT_STREQ(t[55].key, "sk.opt.sparks");

    // The weapon template repeats for every weapon, prerequisites inside it.
    struct Tpl {
        // req is an offset within the weapon's own six rows, or -1 for none; even then the table
        // holds a required rank of 1.
        const char* stat;
        int type, maxRank;
        std::int64_t base;
        int minWorld, req, reqRank;
    };
    const Tpl tpl[6] = {{"dmg", 0, 5, 60, 0, -1, 1},     {"rate", 1, 5, 70, 0, -1, 1},
                        {"streams", 2, 2, 400, 1, 0, 2}, {"special", 3, 3, 250, 1, 1, 1},
                        {"var1", 4, 1, 900, 2, 0, 2},    {"var2", 5, 1, 1600, 4, 4, 1}};
    for (int w = 0; w < 8; ++w)
        for (int k = 0; k < 6; ++k) {
            const game::Skill& s = t[6 * w + k];
            SCOPED_TRACE(s.key);
            EXPECT_EQ(std::string(s.key), std::string("sk.") + kWords[w] + "." + tpl[k].stat);
            EXPECT_EQ(s.group, w);
            EXPECT_EQ(s.type, tpl[k].type);
            EXPECT_EQ(s.maxRank, tpl[k].maxRank);
            EXPECT_EQ(s.basePrice, tpl[k].base);
            EXPECT_EQ(s.minWorld, tpl[k].minWorld);
            // Offsets become table indexes: the laser's streams, row 8, need offset 0 of weapon 1,
            // so row 6. The -1 must not be shifted.
            EXPECT_EQ(s.requiresSkill, tpl[k].req < 0 ? -1 : 6 * w + tpl[k].req);
            EXPECT_EQ(s.requiresRank, tpl[k].reqRank);
        }

    // Here requiresSkill is already a table index: 48 and 49 are the sub dmg and rate rows, 52 and
    // 53 the opt ones.
    const game::Skill tail[8] = {
        {"sk.sub.dmg", 8, 6, 5, 70, 0, -1, 1},     {"sk.sub.rate", 8, 7, 5, 80, 0, -1, 1},
        {"sk.sub.extra", 8, 8, 2, 600, 2, 48, 2},  {"sk.sub.special", 8, 9, 3, 300, 3, 49, 1},
        {"sk.opt.dmg", 9, 10, 5, 70, 0, -1, 1},    {"sk.opt.rate", 9, 11, 5, 80, 1, -1, 1},
        {"sk.opt.shield", 9, 12, 3, 500, 2, 52, 2}, {"sk.opt.sparks", 9, 13, 3, 450, 4, 53, 1},
    };
    for (int k = 0; k < 8; ++k) {
        const game::Skill& s = t[48 + k];
        SCOPED_TRACE(tail[k].key);
        EXPECT_STREQ(s.key, tail[k].key);
        EXPECT_EQ(s.group, tail[k].group);
        EXPECT_EQ(s.type, tail[k].type);
        EXPECT_EQ(s.maxRank, tail[k].maxRank);
        EXPECT_EQ(s.basePrice, tail[k].basePrice);
        EXPECT_EQ(s.minWorld, tail[k].minWorld);
        EXPECT_EQ(s.requiresSkill, tail[k].requiresSkill);
        EXPECT_EQ(s.requiresRank, tail[k].requiresRank);
    }

    // Keys are store keys: two rows under one key would share a saved rank.
    std::set<std::string> keys;
    for (const auto& s : t) keys.insert(s.key);
    EXPECT_EQ(keys.size(), 56u);
}

// Each price listed is basePrice x 1.6^rank, rounded to the nearest 5: for 60 the products are 96,
// 153.6, 245.76 and 393.2, so 95, 155, 245 and 395.
TEST(Skills, EveryPrice) {
    // Price of the next rank at rank 0, 1, ... up to maxRank - 1.
    const std::vector<std::int64_t> weapon[6] = {
        {60, 95, 155, 245, 395}, {70, 110, 180, 285, 460}, {400, 640}, {250, 400, 640}, {900}, {1600}};
    const std::vector<std::int64_t> tail[8] = {
        {70, 110, 180, 285, 460}, {80, 130, 205, 330, 525}, {600, 960},       {300, 480, 770},
        {70, 110, 180, 285, 460}, {80, 130, 205, 330, 525}, {500, 800, 1280}, {450, 720, 1150}};
    for (int i = 0; i < game::skillCount(); ++i) {
        const auto& want = i < 48 ? weapon[i % 6] : tail[i - 48];
        SCOPED_TRACE(game::skills()[i].key);
        ASSERT_EQ(int(want.size()), game::skills()[i].maxRank);
        for (int r = 0; r < int(want.size()); ++r) EXPECT_EQ(game::skillPrice(i, r), want[r]) << "rank " << r;
        EXPECT_EQ(game::skillPrice(i, -1), want[0]);
    }
}

TEST(Skills, RankOutsideTheListIsZero) {
    const game::Progress p = with({{3, 2}});
    EXPECT_EQ(game::skillRank(p, 3), 2);
    EXPECT_EQ(game::skillRank(p, 4), 0);   // beyond the short list
    EXPECT_EQ(game::skillRank(p, 55), 0);
    // Neither -1 nor 1000 is a skill at all; both must give 0 and not read outside the list.
    EXPECT_EQ(game::skillRank(p, -1), 0);
    EXPECT_EQ(game::skillRank(p, 1000), 0);
}

TEST(Skills, OpenForPurchase) {
    // A skill opens only when its world is reached and its prerequisite has the rank asked for.
    // Ten cleared stages make a world: 39 still count as world 3, 40 as world 4. A cleared loop
    // lifts the world limit even with stagesCleared at 0, as in the row for skill 55, which needs
    // world 4.
    struct Row {
        const char* note;
        game::Progress p;
        int skill;
        bool open;
    };
    const Row rows[] = {
        {"dmg at world 0", with({}), 0, true},
        {"rate at world 0", with({}), 1, true},
        {"streams needs world 1", with({{0, 5}}), 2, false},
        {"opt.rate needs world 1", with({}), 53, false},
        {"opt.rate at world 1", with({}, 10), 53, true},
        {"streams with dmg 1 only", with({{0, 1}}, 10), 2, false},
        {"streams with dmg 2", with({{0, 2}}, 10), 2, true},
        {"special needs rate 1", with({}, 10), 3, false},
        {"special with rate 1", with({{1, 1}}, 10), 3, true},
        {"var2 at world 3", with({{0, 2}, {4, 1}}, 39), 5, false},
        {"var2 at world 4 without var1", with({{0, 2}}, 40), 5, false},
        {"var2 at world 4 with var1", with({{0, 2}, {4, 1}}, 40), 5, true},
        {"prerequisite of another weapon does not count", with({{0, 2}}, 10), 8, false},
        {"laser streams with laser dmg 2", with({{6, 2}}, 10), 8, true},
        {"opt.sparks through a loop", [] {
             game::Progress p = with({{53, 1}});
             p.loopsCleared = 1;
             return p;
         }(), 55, true},
        {"sub.special at world 2", with({{49, 1}}, 29), 51, false},
    };
    for (const Row& r : rows) EXPECT_EQ(game::skillOpen(r.p, r.skill), r.open) << r.note;
}

TEST(Skills, FoldingIntoMods) {
    const game::Mods neutral;
    EXPECT_EQ(game::mods(game::Progress{}), neutral);
    EXPECT_EQ(game::mods(with({{5, 0}})), neutral);

    // Short list: ranks after its end count as 0.
    game::Mods m = game::mods(with({{6 + 1, 5}}));
    EXPECT_DOUBLE_EQ(m.weapon[1].rateMul, 1.35);
    // Mods are compared for exact equality, so the expected multiplier is copied from the result;
    // the comparison then shows that nothing else moved.
    game::Mods want;
    want.weapon[1].rateMul = m.weapon[1].rateMul;
    EXPECT_EQ(m, want);

    // Every type lands on its own field.
    std::map<int, int> all;
    // Rows 36 to 39 belong to weapon 6. Within the sub and opt groups the four ranks all differ,
    // so two swapped fields would show. The multipliers fit a fixed share per rank: dmg at 3 gives
    // 1 + 3 x 0.1, rate at 2 gives 1 + 2 x 0.07.
    all[36] = 3;  // flame dmg
    all[37] = 2;  // flame rate
    all[38] = 2;  // flame streams
    all[39] = 1;  // flame special
    all[48] = 5;
    all[49] = 1;
    all[50] = 2;
    all[51] = 3;
    all[52] = 2;
    all[53] = 4;
    all[54] = 3;
    all[55] = 1;
    m = game::mods(with(all));
    EXPECT_DOUBLE_EQ(m.weapon[6].dmgMul, 1.3);
    EXPECT_DOUBLE_EQ(m.weapon[6].rateMul, 1.14);
    EXPECT_EQ(m.weapon[6].streams, 2);
    EXPECT_EQ(m.weapon[6].special, 1);
    EXPECT_DOUBLE_EQ(m.sub.dmgMul, 1.6);
    EXPECT_DOUBLE_EQ(m.sub.rateMul, 1.08);
    EXPECT_EQ(m.sub.extra, 2);
    EXPECT_EQ(m.sub.special, 3);
    EXPECT_DOUBLE_EQ(m.option.dmgMul, 1.24);
    EXPECT_DOUBLE_EQ(m.option.rateMul, 1.32);
    EXPECT_EQ(m.option.shield, 3);
    EXPECT_EQ(m.option.sparks, 1);
    for (int w = 0; w < 8; ++w)
        if (w != 6) {
            EXPECT_EQ(m.weapon[w], game::WeaponMods{}) << "weapon " << w;
        }
}

TEST(Skills, StyleFallsBackWhenNotOwned) {
    struct Row {
        const char* note;
        std::map<int, int> ranks;  // of weapon 2 (wave): var1 at 16, var2 at 17
        // variant is the choice, style what comes of it. A choice that is not owned falls back to
        // 0, not to a lower variant: 2 with only var1 gives 0. Owning var2 is enough here, though
        // skillOpen asks for var1 before it can be bought.
        int variant, style;
    };
    const Row rows[] = {
        {"plain", {}, 0, 0},
        {"var1 owned and chosen", {{16, 1}}, 1, 1},
        {"var1 chosen, not owned", {}, 1, 0},
        {"var2 chosen, only var1 owned", {{16, 1}}, 2, 0},
        {"var2 chosen and owned", {{16, 1}, {17, 1}}, 2, 2},
        {"var2 owned without var1", {{17, 1}}, 2, 2},
        {"unknown variant", {{16, 1}, {17, 1}}, 3, 0},
        {"negative variant", {{16, 1}}, -1, 0},
    };
    for (const Row& r : rows) {
        game::Progress p = with(r.ranks);
        p.variants[2] = r.variant;
        const game::Mods m = game::mods(p);
        EXPECT_EQ(m.weapon[2].style, r.style) << r.note;
        for (int w = 0; w < 8; ++w)
            if (w != 2) {
                EXPECT_EQ(m.weapon[w].style, 0) << r.note;
            }
    }
}
