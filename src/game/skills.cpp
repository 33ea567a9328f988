/*
 * Builds the skill table once and prices its ranks. The first call of skills() runs buildSkills,
 * which expands one six-row template over the eight weapons and then appends the sub-weapon and
 * option rows by hand. A skill is known by its row index, 6 * weapon + template row for the first
 * 48, and prerequisites are stored as such indices, so the order of rows matters.
 */
#include "game/skills.h"

#include <array>
#include <cmath>
#include <string>

namespace game {

namespace {

// Weapon key words, in Loadout::weapon order.
constexpr const char* kWeaponWords[8] = {"vulcan", "laser",     "wave",  "homing",
                                         "lightning", "sickle", "flame", "prism"};

// One template row, shared by all weapons. Its prerequisite is relative to the weapon's own block,
// and buildSkills turns it into a table index.
struct TemplateRow {
    const char* stat;
    int type, maxRank;
    std::int64_t basePrice;
    int minWorld;
    int requiresOffset;  // within the weapon's six rows, -1 for none
    int requiresRank;
};

// The six skills every main weapon offers; prices and worlds are the
// hangar balance.
constexpr TemplateRow kWeaponTemplate[6] = {
    {.stat = "dmg", .type = 0, .maxRank = 5, .basePrice = 60, .minWorld = 0, .requiresOffset = -1,
     .requiresRank = 1},
    {.stat = "rate", .type = 1, .maxRank = 5, .basePrice = 70, .minWorld = 0, .requiresOffset = -1,
     .requiresRank = 1},
    {.stat = "streams", .type = 2, .maxRank = 2, .basePrice = 400, .minWorld = 1, .requiresOffset = 0,
     .requiresRank = 2},
    {.stat = "special", .type = 3, .maxRank = 3, .basePrice = 250, .minWorld = 1, .requiresOffset = 1,
     .requiresRank = 1},
    {.stat = "var1", .type = 4, .maxRank = 1, .basePrice = 900, .minWorld = 2, .requiresOffset = 0,
     .requiresRank = 2},
    {.stat = "var2", .type = 5, .maxRank = 1, .basePrice = 1600, .minWorld = 4, .requiresOffset = 4,
     .requiresRank = 1},
};

// "sk.<weapon>.<stat>" for the 48 weapon rows; the table's C strings point
// into this array, which lives as long as the program.
std::array<std::string, 48> buildWeaponKeys() {
    std::array<std::string, 48> k;
    for (int w = 0; w < 8; ++w)
        for (int r = 0; r < 6; ++r)
            k[6 * w + r] = std::string("sk.") + kWeaponWords[w] + "." + kWeaponTemplate[r].stat;
    return k;
}

// The array must stay in place once built, because the table holds c_str() pointers into its
// strings and a copy or a move could leave them dangling.
const std::array<std::string, 48>& weaponKeys() {
    static const std::array<std::string, 48> keys = buildWeaponKeys();
    return keys;
}

std::vector<Skill> buildSkills() {
    std::vector<Skill> t;
    // 8 * 6 weapon rows plus the 8 rows appended below.
    t.reserve(56);
    const auto& keys = weaponKeys();
    for (int w = 0; w < 8; ++w) {
        for (int k = 0; k < 6; ++k) {
            const TemplateRow& r = kWeaponTemplate[k];
            // For weapon 2, var2 has offset 4 and so requires skill 6 * 2 + 4 = 16, that weapon's
            // var1. The -1 for no prerequisite is passed through unshifted.
            const int req = r.requiresOffset < 0 ? -1 : 6 * w + r.requiresOffset;
            t.push_back({.key = keys[6 * w + k].c_str(), .group = w, .type = r.type,
                         .maxRank = r.maxRank, .basePrice = r.basePrice, .minWorld = r.minWorld,
                         .requiresSkill = req, .requiresRank = r.requiresRank});
        }
    }
    // Skills 48..51 raise the sub-weapons, 52..55 the options.
    t.push_back({.key = "sk.sub.dmg", .group = 8, .type = 6, .maxRank = 5, .basePrice = 70,
                 .minWorld = 0, .requiresSkill = -1, .requiresRank = 1});
    t.push_back({.key = "sk.sub.rate", .group = 8, .type = 7, .maxRank = 5, .basePrice = 80,
                 .minWorld = 0, .requiresSkill = -1, .requiresRank = 1});
    // From here prerequisites are absolute indices: 48 is the sk.sub.dmg row, 49 sk.sub.rate. A
    // row inserted earlier would shift them.
    t.push_back({.key = "sk.sub.extra", .group = 8, .type = 8, .maxRank = 2, .basePrice = 600,
                 .minWorld = 2, .requiresSkill = 48, .requiresRank = 2});
    t.push_back({.key = "sk.sub.special", .group = 8, .type = 9, .maxRank = 3, .basePrice = 300,
                 .minWorld = 3, .requiresSkill = 49, .requiresRank = 1});
    t.push_back({.key = "sk.opt.dmg", .group = 9, .type = 10, .maxRank = 5, .basePrice = 70,
                 .minWorld = 0, .requiresSkill = -1, .requiresRank = 1});
    t.push_back({.key = "sk.opt.rate", .group = 9, .type = 11, .maxRank = 5, .basePrice = 80,
                 .minWorld = 1, .requiresSkill = -1, .requiresRank = 1});
    // Index 52 is sk.opt.dmg; the next row's 53 is sk.opt.rate.
    t.push_back({.key = "sk.opt.shield", .group = 9, .type = 12, .maxRank = 3, .basePrice = 500,
                 .minWorld = 2, .requiresSkill = 52, .requiresRank = 2});
    t.push_back({.key = "sk.opt.sparks", .group = 9, .type = 13, .maxRank = 3, .basePrice = 450,
                 .minWorld = 4, .requiresSkill = 53, .requiresRank = 1});
    return t;
}

}  // namespace

const std::vector<Skill>& skills() {
    // A local static is initialised once even when several threads make the first call together.
    static const std::vector<Skill> table = buildSkills();
    return table;
}

int skillCount() { return int(skills().size()); }

std::int64_t skillPrice(int skill, int rank) {
    double x = double(skills()[skill].basePrice);
    // Each owned rank raises the price by 60 %; rank 0 pays the base price.
    for (int i = 0; i < rank; ++i) x *= 1.6;
    // Rounds to the nearest multiple of 5, once at the end so that rounding does not build up over
    // ranks. Base 70 at rank 1 is 112, 112 / 5 + 0.5 = 22.9, cut to 22, so 110; at rank 2 it is
    // 179.2, which gives 180.
    return std::int64_t(std::trunc(x / 5 + 0.5)) * 5;
}

}  // namespace game
