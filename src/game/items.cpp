// Pickups: dropping, loot, movement and collecting, members of game::World.
#include "game/world.h"

namespace game {

// stub: no item is dropped yet (the hop, capsule offers and drift).
void World::dropItem(ItemKind, Vec2) {}

// stub: the loot table (drop item, medals, crystals) is missing.
void World::dropLoot(const Enemy&) {}

// stub: items neither cycle, fall, drift nor fly to the ship.
void World::updateItems() {}

// stub: collecting applies no effect yet.
void World::collect(Item&) {}

}  // namespace game
