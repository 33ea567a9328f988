// The player's main weapons, sub-weapons and shot movement, members of
// game::World.
#include "game/world.h"

namespace game {

// stub: no volley is fired and the cooldowns do not run yet.
void World::fireWeapons() {}

// stub: shots neither move, age nor end yet.
void World::updateShots() {}

}  // namespace game
