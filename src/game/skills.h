// The skill tree sold in the hangar: 56 skills (six per main weapon, four
// for the sub-weapons, four for the options), their prices, the rule that
// opens one for purchase, and the folding of owned ranks into game::Mods.
// The table is built once on first use and is safe to read from any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "game/progress.h"
#include "game/records.h"

namespace game {

struct Skill {
    const char* key;          // "sk.<group word>.<stat>": text key and store key
    int group;                // 0..7 main weapon, 8 sub-weapons, 9 options
    int type;                 // 0..13: what a rank does in mods()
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
// Credits the next rank costs while the skill stands at `rank`;
// `skill` must be below skillCount().
std::int64_t skillPrice(int skill, int rank);

// Owned rank; 0 for an index outside Progress::skillRanks.
int skillRank(const Progress& p, int skill);
// World and prerequisite allow buying; the caller checks maxRank itself.
bool skillOpen(const Progress& p, int skill);
// Modifier block of the owned ranks and chosen styles.
Mods mods(const Progress& p);

}  // namespace game
