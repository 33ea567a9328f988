// What gives every ordinary foe its character: its stats by type, insect
// role, tier, stage, loop and difficulty; its movement programs, the
// behaviour of objects that beasts throw, its facing and its volleys; and
// the death effect of some insects. Called inside the world's tick.
#pragma once

#include "game/enemies.h"
#include "game/field.h"

namespace game {

class World;

// Fills e's stats from e.type, e.kind (role) and e.look. Every value it
// sets is set absolutely, so a second call with the real role replaces the
// first call's values completely.
void setupEnemy(Enemy& e, int stage, int loop, Difficulty difficulty);
// One tick of behaviour. May append to world.enemies (which never moves
// e, see World::spawnEnemy) and to the bullets, beams and events.
void updateEnemy(World& world, Enemy& e);
// Death effect of a destroyed insect (only some role-3 insects have one).
void onInsectDeath(World& world, const Enemy& e);

}  // namespace game
