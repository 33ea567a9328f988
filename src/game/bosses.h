// Boss and mid-boss construction and the boss behaviour, run inside the
// world's tick on the simulation thread.
#pragma once

namespace game {

class World;
struct Enemy;

// Adds the level's beast through World::spawnEnemy and returns its id
// (0 when the enemy cap refused it).
int buildBoss(World& world, int stage);
// Adds the level's mid-boss; called once when the script reaches its time.
void buildMidBoss(World& world, int stage);
// One tick of a MidBoss's or Boss's behaviour, before the generic update.
// May append to world.enemies: callers re-read their element afterwards.
void updateBoss(World& world, Enemy& e);

}  // namespace game
