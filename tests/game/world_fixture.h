// Quiet levels for simulation tests: the script spawns nothing and the
// mid-boss never comes, so only what a test puts in the field is there;
// and a few readers of what a step did.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "game/world.h"

namespace gametest {

// How a quiet level starts. Each test file picks the one its cases were
// written against; the flags are kept apart because they change behaviour.
struct Quiet {
    int stage = 0;
    game::Loadout loadout{};
    int lives = 3;
    std::int64_t score = 0;
    // Skip to 30 s: script phase, ship at (300, 710). Without it the level
    // stays in its intro and the boss is put off for good.
    bool inPlay = false;
    bool parked = false;      // ship at (300, 760), below what tests fire
    bool vulnerable = false;  // past the start-up invulnerability
    game::Difficulty difficulty = game::Difficulty::Normal;
};

inline std::unique_ptr<game::World> quietWorld(const Quiet& q) {
    auto w = std::make_unique<game::World>(q.stage, q.difficulty, q.loadout, q.lives,
                                           q.score, 0, game::World::levelSeed(q.stage, 0));
    w->script.spawns.clear();
    w->script.midBossTime = -1;
    if (q.inPlay)
        w->skipTo(30);
    else
        w->script.bossTime = 1e9;
    if (q.parked) w->playerPos = {300, 760};
    if (q.vulnerable) w->invulnTimer = 0;
    return w;
}

// The level most ship, weapon and option tests start from: in play, the
// ship at (300, 710) and open to hits.
inline std::unique_ptr<game::World> inPlayWorld(const game::Loadout& lo = {}, int lives = 3) {
    return quietWorld({.loadout = lo, .lives = lives, .inPlay = true, .vulnerable = true});
}

// A quiet level at its beast: in play, the beast built (its entry still to
// come) and the ship in god mode, so a fight runs as long as a test likes.
inline std::unique_ptr<game::World> bossFight(int stage,
                                              game::Difficulty d = game::Difficulty::Normal) {
    auto w = quietWorld({.stage = stage, .inPlay = true, .difficulty = d});
    w->godMode = true;
    w->startBoss();
    return w;
}

// FNV-1a, for hashing event and input streams so two runs can be compared
// second by second.
inline constexpr std::uint64_t kFnvBasis = 1469598103934665603ull;
inline void fnv1a(std::uint64_t& h, const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= b[i];
        h *= 1099511628211ull;
    }
}

// n steps with no input.
inline void steps(game::World& w, int n) {
    for (int i = 0; i < n; ++i) w.step(0);
}

// Events of one kind left by the last step.
inline int countEvents(const game::World& w, game::EventKind k) {
    int n = 0;
    for (const game::Event& e : w.events) n += e.kind == k ? 1 : 0;
    return n;
}

// Direction of v in degrees, 90 straight down the field.
inline double angleOf(game::Vec2 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi; }

}  // namespace gametest
