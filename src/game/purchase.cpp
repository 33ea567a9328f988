#include "game/purchase.h"

#include <algorithm>

namespace game {

int skillStyle(const Skill& s) { return s.type == 4 ? 1 : s.type == 5 ? 2 : 0; }

std::int64_t buySkill(Progress& p, int skill) {
    const std::int64_t price = skillPrice(skill, skillRank(p, skill));
    p.credits -= price;
    // Saves from before the skill table grew hold a shorter list.
    if (static_cast<int>(p.skillRanks.size()) < skillCount()) p.skillRanks.resize(skillCount(), 0);
    p.skillRanks[skill] += 1;
    const Skill& s = skills()[skill];
    if (const int style = skillStyle(s)) p.variants[s.group] = style;
    return price;
}

std::int64_t buyUpgrade(Progress& p, Upgrade u) {
    const int k = static_cast<int>(u);
    const std::int64_t price = upgradePrice(u, p.upgrades[k]);
    p.credits -= price;
    p.upgrades[k] += 1;
    if (!p.runActive) return price;
    // The run in progress takes the new floors at once; its speed and
    // shields stay as they were.
    const Perks floors = perks(p);
    Loadout& l = p.runLoadout;
    l.level = std::max(l.level, floors.level);
    l.options = std::max(l.options, floors.options);
    l.missile = std::max(l.missile, floors.missile);
    l.bombs = std::max(l.bombs, floors.bombs);
    if (u == Upgrade::Hull) p.runLives = std::min(p.runLives + 1, 9);
    return price;
}

int toggleStyle(Progress& p, int skill) {
    const Skill& s = skills()[skill];
    int& chosen = p.variants[s.group];
    chosen = chosen == skillStyle(s) ? 0 : skillStyle(s);
    return chosen;
}

}  // namespace game
