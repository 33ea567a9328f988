#include "game/skills.h"

#include <array>
#include <cmath>
#include <string>

namespace game {

namespace {

// Weapon key words, in Loadout::weapon order.
constexpr const char* kWeaponWords[8] = {"vulcan", "laser",     "wave",  "homing",
                                         "lightning", "sickle", "flame", "prism"};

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
    {"dmg", 0, 5, 60, 0, -1, 1},     {"rate", 1, 5, 70, 0, -1, 1},
    {"streams", 2, 2, 400, 1, 0, 2}, {"special", 3, 3, 250, 1, 1, 1},
    {"var1", 4, 1, 900, 2, 0, 2},    {"var2", 5, 1, 1600, 4, 4, 1},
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

const std::array<std::string, 48>& weaponKeys() {
    static const std::array<std::string, 48> keys = buildWeaponKeys();
    return keys;
}

std::vector<Skill> buildSkills() {
    std::vector<Skill> t;
    t.reserve(56);
    const auto& keys = weaponKeys();
    for (int w = 0; w < 8; ++w) {
        for (int k = 0; k < 6; ++k) {
            const TemplateRow& r = kWeaponTemplate[k];
            const int req = r.requiresOffset < 0 ? -1 : 6 * w + r.requiresOffset;
            t.push_back({keys[6 * w + k].c_str(), w, r.type, r.maxRank, r.basePrice, r.minWorld, req,
                         r.requiresRank});
        }
    }
    t.push_back({"sk.sub.dmg", 8, 6, 5, 70, 0, -1, 1});
    t.push_back({"sk.sub.rate", 8, 7, 5, 80, 0, -1, 1});
    t.push_back({"sk.sub.extra", 8, 8, 2, 600, 2, 48, 2});
    t.push_back({"sk.sub.special", 8, 9, 3, 300, 3, 49, 1});
    t.push_back({"sk.opt.dmg", 9, 10, 5, 70, 0, -1, 1});
    t.push_back({"sk.opt.rate", 9, 11, 5, 80, 1, -1, 1});
    t.push_back({"sk.opt.shield", 9, 12, 3, 500, 2, 52, 2});
    t.push_back({"sk.opt.sparks", 9, 13, 3, 450, 4, 53, 1});
    return t;
}

}  // namespace

const std::vector<Skill>& skills() {
    static const std::vector<Skill> table = buildSkills();
    return table;
}

int skillCount() { return int(skills().size()); }

std::int64_t skillPrice(int skill, int rank) {
    double x = double(skills()[skill].basePrice);
    for (int i = 0; i < rank; ++i) x *= 1.6;
    return std::int64_t(std::trunc(x / 5 + 0.5)) * 5;
}

}  // namespace game
