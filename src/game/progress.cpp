#include "game/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/skills.h"

namespace game {

namespace {

struct UpgradeRow {
    const char* key;
    int max;
    std::int64_t basePrice;
};

// Hangar balance: maxima and base prices of the nine upgrades, in
// enumeration order.
constexpr std::array<UpgradeRow, kUpgradeCount> kUpgrades{{
    {"up.reactor", 7, 90},
    {"up.drones", 4, 160},
    {"up.missile", 4, 110},
    {"up.hull", 5, 260},
    {"up.bombs", 4, 70},
    {"up.armor", 3, 140},
    {"up.magnet", 5, 60},
    {"up.thrusters", 3, 120},
    {"up.hyper", 6, 100},
}};

int up(const Progress& p, Upgrade u) { return p.upgrades[static_cast<int>(u)]; }

// Experience at which pilot level n = 1..100 begins: 120 x (n - 1)^1.65,
// so each level asks a little more than the last; llround keeps halves
// going away from zero. Index 0 is never read.
std::array<std::int64_t, 101> buildPilotCurve() {
    std::array<std::int64_t, 101> t{};
    for (int n = 1; n <= 100; ++n) t[n] = std::llround(120.0 * std::pow(double(n - 1), 1.65));
    return t;
}

const std::array<std::int64_t, 101>& pilotCurve() {
    static const std::array<std::int64_t, 101> curve = buildPilotCurve();
    return curve;
}

}  // namespace

int upgradeMax(Upgrade u) { return kUpgrades[static_cast<int>(u)].max; }

const char* upgradeKey(Upgrade u) { return kUpgrades[static_cast<int>(u)].key; }

std::int64_t upgradePrice(Upgrade u, int level) {
    std::int64_t p = kUpgrades[static_cast<int>(u)].basePrice;
    // Truncating each step is part of the price list the hangar shows.
    for (int i = 0; i < level; ++i) p = p * 17 / 10;
    return (p + 2) / 5 * 5;
}

// Starting deep in the game brings a floor of equipment that grows with the
// stage; the upgrades raise that floor from the first stage on.
Loadout startLoadout(const Progress& p, int stage) {
    const int s = std::clamp(stage, 0, 99);
    const Perks k = perks(p);
    Loadout l;
    l.level = std::min(std::max(s * 4 / 35 + 1, k.level), 8);
    l.options = std::min(std::max(k.options, s / 20), 4);
    l.missile = std::max(s / 25, std::min(k.missile, 4));
    l.speed = k.speed;
    l.bombs = k.bombs;
    l.shields = k.shields;
    return l;
}

int startLives(const Progress& p) { return up(p, Upgrade::Hull) + 3; }

Perks perks(const Progress& p) {
    Perks k;
    k.magnetRadius = 40 + 45 * up(p, Upgrade::Magnet);
    k.hyperMul = 1 + 0.35 * up(p, Upgrade::Hyper);
    k.shields = std::min(up(p, Upgrade::Armor), 3);
    k.level = up(p, Upgrade::Reactor) + 1;
    k.options = up(p, Upgrade::Drones);
    k.missile = up(p, Upgrade::Missile);
    k.bombs = std::min(up(p, Upgrade::Bombs) + 3, 6);
    k.speed = std::min(up(p, Upgrade::Thrusters) + 1, 4);
    return k;
}

std::int64_t pilotXpFor(int level) { return pilotCurve()[std::clamp(level, 1, 100)]; }

int pilotLevel(std::int64_t xp) {
    // The first level start above xp is the start of the next level.
    const auto& c = pilotCurve();
    return int(std::upper_bound(c.begin() + 2, c.end(), xp) - c.begin()) - 1;
}

double pilotXpFrac(std::int64_t xp) {
    const int b = pilotLevel(xp);
    if (b >= 100) return 1.0;
    const auto& c = pilotCurve();
    const std::int64_t lo = c[b], hi = c[b + 1];
    const double f = double(xp - lo) / double(std::max<std::int64_t>(hi - lo, 1));
    return std::clamp(f, 0.0, 1.0);
}

double pilotDamage(int level) { return 1 + 0.006 * (std::clamp(level, 1, 100) - 1); }

int pilotArmor(int level) {
    if (level <= 0) return 0;
    if (level > 75) return 5;
    return (level - 1) / 15;
}

int worldReached(const Progress& p) {
    int w = p.stagesCleared / 10;
    if (p.loopsCleared > 0) w += 10;
    return std::clamp(w, 0, 9);
}

int scoreRank(const Progress& p, std::int64_t score) {
    if (score <= 0) return -1;
    const int n = int(p.scores.size());
    for (int i = 0; i < n; ++i)
        if (p.scores[i].score < score) return i;
    return n < 10 ? n : -1;
}

void insertScore(Progress& p, const ScoreEntry& e) {
    const int at = scoreRank(p, e.score);
    if (at < 0) return;
    p.scores.insert(p.scores.begin() + at, e);
    if (p.scores.size() > 10) p.scores.resize(10);
}

int recordScore(Progress& p, std::int64_t score, int stage, int loop, std::int64_t time) {
    const int at = scoreRank(p, score);
    if (at < 0) return -1;
    ScoreEntry e;
    e.score = score;
    e.stage = stage;
    e.loop = loop;
    e.difficulty = p.runDifficulty;
    e.time = time;
    e.name = "---";
    insertScore(p, e);
    return at;
}

int recordRunScore(Progress& p, int stage, std::int64_t time) {
    return recordScore(p, p.runScore, stage, p.runLoop, time);
}

// The skill functions that read a progress record live here beside the
// other progress rules; the table itself is in skills.cpp.

int skillRank(const Progress& p, int skill) {
    if (skill < 0 || skill >= int(p.skillRanks.size())) return 0;
    return p.skillRanks[skill];
}

bool skillOpen(const Progress& p, int skill) {
    const Skill& row = skills()[skill];
    if (row.minWorld > worldReached(p)) return false;
    if (row.requiresSkill < 0) return true;
    return skillRank(p, row.requiresSkill) >= row.requiresRank;
}

Mods mods(const Progress& p) {
    Mods m;
    const auto& table = skills();
    for (int j = 0; j < int(table.size()); ++j) {
        const int r = skillRank(p, j);
        if (r <= 0) continue;
        const Skill& row = table[j];
        switch (row.type) {
            case 0: m.weapon[row.group].dmgMul = 1 + 0.1 * r; break;
            case 1: m.weapon[row.group].rateMul = 1 + 0.07 * r; break;
            case 2: m.weapon[row.group].streams = r; break;
            case 3: m.weapon[row.group].special = r; break;
            case 6: m.sub.dmgMul = 1 + 0.12 * r; break;
            case 7: m.sub.rateMul = 1 + 0.08 * r; break;
            case 8: m.sub.extra = r; break;
            case 9: m.sub.special = r; break;
            case 10: m.option.dmgMul = 1 + 0.12 * r; break;
            case 11: m.option.rateMul = 1 + 0.08 * r; break;
            case 12: m.option.shield = r; break;
            case 13: m.option.sparks = r; break;
            default: break;  // 4, 5: styles, below
        }
    }
    // The variant is only a choice; a hand-edited file or an unbought style
    // must not fire what was never paid for.
    for (int w = 0; w < 8; ++w) {
        const int v = p.variants[w];
        const bool owned = (v == 1 || v == 2) && skillRank(p, 6 * w + 3 + v) > 0;
        m.weapon[w].style = owned ? v : 0;
    }
    return m;
}

std::int64_t addSaturating(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

void earnCredits(Progress& p, std::int64_t amount) {
    p.credits = addSaturating(p.credits, amount);
    p.creditsTotal = addSaturating(p.creditsTotal, amount);
}

}  // namespace game
