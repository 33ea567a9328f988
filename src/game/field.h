// Play-field geometry, the difficulty and the simulation's fixed caps.
// Pure constants. The field's width is the world's own (World::fieldW),
// chosen by the screen that builds it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

// Field width in field units of every window; a wide field (up to
// kMaxFieldW) keeps the 600-unit layout centred in it.
inline constexpr double kBaseFieldW = 600;
inline constexpr double kMaxFieldW = 800;
inline constexpr double kFieldH = 800;

// Higher settings tiers play Hard with extra loops; the caller converts.
enum class Difficulty : std::uint8_t { Easy = 0, Normal = 1, Hard = 2 };

// Caps replace failures: a spawn past them is refused, never an error.
inline constexpr std::size_t kMaxEnemies = 600;
inline constexpr std::size_t kMaxBullets = 1400;  // more than this refuses
inline constexpr std::size_t kMaxMergedShots = 999;
inline constexpr int kMaxLives = 9;

// The level beast with all its parts and satellites may go past the cap
// (World::spawnFamily), so a crowded field still gets its boss; the
// largest family of the beast table must fit in this room.
inline constexpr std::size_t kBossFamilyRoom = 24;

// Reserved at construction. The enemy reserve lies above the cap so that an
// append during a pass never moves the records a caller still holds.
inline constexpr std::size_t kEnemyReserve = kMaxEnemies + kBossFamilyRoom;
inline constexpr std::size_t kShotReserve = 1024;
inline constexpr std::size_t kBulletReserve = 1600;
inline constexpr std::size_t kItemReserve = 512;
static_assert(kEnemyReserve > kMaxEnemies);
static_assert(kBulletReserve > kMaxBullets + 1);

inline constexpr double kTick = 1.0 / 120.0;  // seconds per step

// A timer counted down by kTick has run out. kTick is not exact in binary,
// so a whole number of steps (2 s, 1/12 s) would otherwise end a step late.
inline constexpr bool timerDone(double t) { return t <= 1e-9; }

}  // namespace game
