// Shared pieces of the whole-step benchmarks: a field packed with enemies,
// and per-step wall times that leave the refilling between steps out.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/rng.h"
#include "game/world.h"

namespace gamebench {

// Tops the enemy list up to the cap with insects of every role and tier
// held in formation, so they stay in play; dress(e, i) finishes each one.
template <class Dress>
void fillFormation(game::World& w, Dress dress) {
    int i = static_cast<int>(w.enemies.size());
    while (w.enemies.size() < game::kMaxEnemies) {
        game::Enemy& e = w.spawnInsect(i % 5, {300, -30}, game::Move::Formation, i % 15);
        e.slot = i % 36;
        e.targetable = true;
        dress(e, i);
        ++i;
    }
}

// Tops the enemy bullets up to the cap: slow ones in the lower half, clear
// of the ship. `noise` is the bench's own generator, so topping up never
// draws from the world's.
inline void fillBullets(game::World& w, game::Rng& noise) {
    while (w.bullets.size() < game::kMaxBullets) {
        const double x = noise.range(20, 580);
        const double y = noise.range(420, 680);
        const double a = noise.range(0, 360);
        if (std::abs(x - w.playerPos.x) < 60 && std::abs(y - w.playerPos.y) < 60) continue;
        w.fireBullet({x, y}, a, 12, game::BulletShape::Orb, 1, 0);
    }
}

// Times single steps for a manual-time benchmark; a worst step matters as
// much as the mean, so it reports the spread.
class StepTimes {
public:
    StepTimes() { ns_.reserve(1 << 20); }

    void step(benchmark::State& state, game::World& w, std::uint32_t input) {
        const auto t0 = std::chrono::steady_clock::now();
        w.step(input);
        const auto t1 = std::chrono::steady_clock::now();
        const double d = std::chrono::duration<double, std::nano>(t1 - t0).count();
        ns_.push_back(d);
        state.SetIterationTime(d * 1e-9);
    }

    std::size_t count() const { return ns_.size(); }

    // Median, 99th percentile and worst, in ns.
    void report(benchmark::State& state) {
        std::sort(ns_.begin(), ns_.end());
        state.counters["median_ns"] = ns_[ns_.size() / 2];
        state.counters["p99_ns"] = ns_[ns_.size() * 99 / 100];
        state.counters["worst_ns"] = ns_.back();
    }

private:
    std::vector<double> ns_;
};

}  // namespace gamebench
