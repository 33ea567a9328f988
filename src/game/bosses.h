// Boss and mid-boss construction and the boss behaviour, run inside the
// world's step on the simulation thread.
//
// A boss is an Enemy of type Boss whose `kind` is its beast index (the
// level); its parts (type Part, move Attached, `look` = running part
// number, `kind` = PartKind) and satellites (type Satellite, `kind` = number
// from 1, `fightPhase` = how many) carry the boss's id in `parentId` and die
// with it. Nothing keeps lists of them: walk World::enemies or use find.
#pragma once

namespace game {

class World;
struct Enemy;
struct BeastSpec;

// Adds the level's beast with its parts and satellites and returns its id
// (0, and nothing made, when the world has no room even past the cap).
int buildBoss(World& world, int stage);
// Adds the level's mid-boss and returns its id (0 when refused); called
// once when the script reaches its time.
int buildMidBoss(World& world, int stage);
// One step of a MidBoss's or Boss's behaviour, before the generic update.
// May append to world.enemies: callers re-read their element afterwards.
void updateBoss(World& world, Enemy& e);

// Test entry: `kind` (its low 8 bits) as a boss volley from e's position,
// colour 0, intensity 1, with the family's bullet look. Returns the recovery.
double bossAttackForTest(World& world, Enemy& e, int kind);

// Looks a tower of the arena may take; placing one draws its look.
constexpr int kTowerLooks = 3;

// For drawing code that looks ahead, on a scratch world only: sets off, from
// the boss of id bossId, every attack of its table row (phases, extra, body
// attack, parts) and both phase surprises once, so that whatever its fight
// calls in (summons, escorts, a twin, pups, eggs, towers, insects) stands in
// the world. Leaves the world's fight in no state worth playing on.
void callInEverything(World& world, int bossId);

// The beasts whose fight brings its own arena: no towers, their own
// reaction to a phase change.
bool ownArena(const BeastSpec& spec);

}  // namespace game
