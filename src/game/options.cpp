// Options (drones), bombs and spore bursts, members of game::World.
#include "game/world.h"

namespace game {

// stub: the option slots do not follow their formation yet.
void World::updateOptions() {}

// stub: the bomb does nothing yet.
void World::useBomb() {}

// stub: the burst damages nothing and pushes no event yet.
void World::sporeBurst(Vec2, double, double) {}

}  // namespace game
