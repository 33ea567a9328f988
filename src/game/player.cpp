// The ship: movement, fly-in, hyper, bombs on the press, hits and lives,
// and the setters of perks and pilot level; members of game::World.
#include "game/world.h"

namespace game {

// stub: the ship does not move, fly in, bank, trail, bomb, start hyper,
// count its timers down, respawn or end the game yet.
void World::updatePlayer(std::uint32_t) {}

// stub: hits on the ship (shields, armour, life loss, drops) are ignored.
void World::hitPlayer() {}

// stub: the perks (magnet, hyper factor, shields, floors) are not applied.
void World::setPerks(double, double, int, int, int, int) {}

// stub: the pilot's damage factor and armour are not applied.
void World::setPilot(double, int, bool) {}

}  // namespace game
