// The skill tree sold in the hangar: 56 skills (six per main weapon, four
// for the sub-weapons, four for the options), their prices, when each may
// be bought, and what the owned ranks add up to in game::Mods for a level.
// The table is built on first use and safe to read from any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "game/progress.h"
#include "game/records.h"

namespace game {

struct Skill {
    const char* key;          // "sk.<group word>.<stat>": text key and store key
    int group;                // 0..7 main weapon, 8 sub-weapons, 9 options
    int type;                 // 0..13: which Mods field a rank raises
    int maxRank;
    std::int64_t basePrice;   // price of the first rank
    int minWorld;             // lowest worldReached() at which it opens
    int requiresSkill;        // prerequisite skill index, -1 for none
                              // ("requires" is a C++20 keyword)
    int requiresRank;         // rank the prerequisite must have
};

// The table, built on the first call; rows never move.
const std::vector<Skill>& skills();
int skillCount();
// Price in credits of raising `skill` from `rank` to `rank` + 1;
// `skill` must be below skillCount().
std::int64_t skillPrice(int skill, int rank);

// Owned rank; 0 for an index outside Progress::skillRanks.
int skillRank(const Progress& p, int skill);
// World and prerequisite allow buying; the caller checks maxRank itself.
bool skillOpen(const Progress& p, int skill);
// What the owned ranks and chosen styles add up to for a level.
Mods mods(const Progress& p);

}  // namespace game
