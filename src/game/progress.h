// Progression between levels: hangar upgrades and their prices, what a run
// and each level start with, pilot experience, how far the player got, and
// the high-score table.
// Pure functions of the progress record: no state, no allocation (except
// insertScore's copy of the name), no failure; callable from any thread.
#pragma once

#include <array>
#include <cstdint>

#include "game/records.h"

namespace game {

// Value = index into Progress::upgrades.
enum class Upgrade : int {
    Reactor = 0,
    Drones = 1,
    Missile = 2,
    Hull = 3,
    Bombs = 4,
    Armor = 5,
    Magnet = 6,
    Thrusters = 7,
    Hyper = 8,
};
inline constexpr int kUpgradeCount = 9;

// The upgrades' gifts, handed to the world before each level.
struct Perks {
    double magnetRadius = 40;  // field units
    double hyperMul = 1;       // overdrive gauge fill factor
    int shields = 0;           // charges each level starts with
    int level = 1;             // lowest main weapon level
    int options = 0;           // lowest option count
    int missile = 0;           // lowest sub-weapon level
    int bombs = 3;             // bombs each level starts with
    int speed = 1;             // ship speed step
    bool operator==(const Perks&) const = default;
};

// Skill modifiers of one main weapon; the defaults change nothing.
struct WeaponMods {
    double dmgMul = 1.0;
    double rateMul = 1.0;
    int streams = 0;  // extra streams or projectiles
    int special = 0;  // rank of the special skill
    int style = 0;    // 0 plain, 1 or 2: the bought variants
    bool operator==(const WeaponMods&) const = default;
};

struct SubMods {
    double dmgMul = 1.0;
    double rateMul = 1.0;
    int extra = 0;    // extra projectiles per volley
    int special = 0;
    bool operator==(const SubMods&) const = default;
};

struct OptionMods {
    double dmgMul = 1.0;
    double rateMul = 1.0;
    int shield = 0;
    int sparks = 0;
    bool operator==(const OptionMods&) const = default;
};

// The skill-modifier block a level runs with; default-constructed it is
// neutral, so a world that never receives one plays as without skills.
struct Mods {
    std::array<WeaponMods, 8> weapon{};  // indexed by Loadout::weapon
    SubMods sub;
    OptionMods option;
    bool operator==(const Mods&) const = default;
};

// Upgrade tables; u must be one of the nine enumerators.
int upgradeMax(Upgrade u);
const char* upgradeKey(Upgrade u);  // translation key and store key
// Price in credits of raising u from `level` to `level` + 1.
std::int64_t upgradePrice(Upgrade u, int level);

// What the ship carries into a new or continued run at `stage` (clamped
// to 0..99).
Loadout startLoadout(const Progress& p, int stage);
// Lives a new game begins with.
int startLives(const Progress& p);
Perks perks(const Progress& p);

// Pilot experience: the total at which `level` (clamped 1..100) begins.
std::int64_t pilotXpFor(int level);
int pilotLevel(std::int64_t xp);        // 1..100
double pilotXpFrac(std::int64_t xp);    // 0..1 towards the next level
double pilotDamage(int level);          // damage factor
int pilotArmor(int level);              // armour charges

// Highest world index 0..9 the player has reached.
int worldReached(const Progress& p);

// Index in the high-score table where `score` would go; -1 when it would
// not make the table.
int scoreRank(const Progress& p, std::int64_t score);

// a + b held at the int64 limits instead of wrapping: credits, scores and
// experience only grow, and a wrapped total turns negative and is stored.
std::int64_t addSaturating(std::int64_t a, std::int64_t b);
// Credits earned: the balance and the lifetime total, both saturating.
void earnCredits(Progress& p, std::int64_t amount);
// Puts a copy of e at scoreRank's index; the table keeps ten entries at most.
void insertScore(Progress& p, const ScoreEntry& e);
// Enters `score` as a run of the running difficulty that got as far as
// `stage` (counted from 1) on `loop`, named "---" and dated `time` (Unix
// seconds); returns its place, -1 when it does not rank.
int recordScore(Progress& p, std::int64_t score, int stage, int loop, std::int64_t time);
// Enters the running game's score (runScore on runLoop and runDifficulty)
// as a run that got as far as `stage` (counted from 1), named "---" and
// dated `time` (Unix seconds); returns its place, -1 when it does not rank.
int recordRunScore(Progress& p, int stage, std::int64_t time);

}  // namespace game
