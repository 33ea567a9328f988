// The nest's purchases: what buying a skill rank, an upgrade level or a
// weapon's style changes in the progress record. The screen decides when
// and checks that the card is open, below its maximum and affordable;
// these functions take the price and write the ranks, and a run in
// progress takes what it gains at once. Plain functions with no state of
// their own: no saving, no sound, no logging (the caller does those).
#pragma once

#include <cstdint>

#include "game/progress.h"
#include "game/records.h"
#include "game/skills.h"

namespace game {

// The style a skill sells: 1 or 2 for a weapon's two style skills, else 0.
int skillStyle(const Skill& s);

// Buys the next rank of `skill` and returns its price, taken from the
// credits. A save from before the skill table grew has its rank list
// lengthened first; a bought style is equipped on its weapon.
std::int64_t buySkill(Progress& p, int skill);

// Buys the next level of `u` and returns its price, taken from the
// credits. A run in progress has its loadout raised to the new floors
// (weapon level, options, sub-weapon, bombs; speed and shields stay) and
// gains a life from the hull, nine at most.
std::int64_t buyUpgrade(Progress& p, Upgrade u);

// Equips the style of the style skill `skill`, or the plain style when it
// is equipped already; returns the weapon's style now.
int toggleStyle(Progress& p, int skill);

}  // namespace game
