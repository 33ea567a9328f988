// Ordinary foes: stats by type, insect role, tier, stage, loop and
// difficulty; movement programs, facing and volleys; what thrown objects
// do; and the few insects whose death does something. Called inside the
// world's tick.
#pragma once

#include "game/enemies.h"
#include "game/field.h"

namespace game {

class World;

// Fills e's stats from e.type, e.kind (role) and e.look. Spawning calls it
// once generically and again with the real role, so it assigns rather than
// adjusts: nothing of the first call survives the second.
void setupEnemy(Enemy& e, int stage, int loop, Difficulty difficulty);
// One tick of behaviour. May append to world.enemies (which never moves
// e, see World::spawnEnemy) and to the bullets, beams and events.
void updateEnemy(World& world, Enemy& e);
// Death effect of a destroyed insect (only some role-3 insects have one).
void onInsectDeath(World& world, const Enemy& e);

}  // namespace game
