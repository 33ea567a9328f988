// World::step with the field full: 600 enemies of every role and tier in
// formation, so they stay in play. Reports the median and the worst step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/world.h"

namespace {

void fill(game::World& w) {
    int i = static_cast<int>(w.enemies.size());
    while (w.enemies.size() < game::kMaxEnemies) {
        game::Enemy& e = w.spawnInsect(i % 5, {300, -30}, game::Move::Formation, i % 15);
        e.slot = i % 36;
        e.targetable = true;
        if (i % 7 == 0) {
            e.burnTime = 1.2;
            e.burnRate = 0.01;
        }
        ++i;
    }
}

void BM_WorldStepFullField(benchmark::State& state) {
    game::World w(38, game::Difficulty::Hard, game::Loadout{}, 3, 0, 1,
                  game::World::levelSeed(38, 1));
    w.skipTo(5);
    fill(w);
    for (int i = 0; i < 600; ++i) w.step(0);  // past the entry curves
    std::vector<double> ns;
    ns.reserve(1 << 20);
    for (auto _ : state) {
        fill(w);
        const auto t0 = std::chrono::steady_clock::now();
        w.step(0x10);
        const auto t1 = std::chrono::steady_clock::now();
        w.events.clear();
        const double d = std::chrono::duration<double, std::nano>(t1 - t0).count();
        ns.push_back(d);
        state.SetIterationTime(d * 1e-9);
    }
    std::sort(ns.begin(), ns.end());
    state.counters["median_ns"] = ns[ns.size() / 2];
    state.counters["p99_ns"] = ns[ns.size() * 99 / 100];
    state.counters["worst_ns"] = ns.back();
    state.counters["enemies"] = static_cast<double>(w.enemies.size());
}
BENCHMARK(BM_WorldStepFullField)->UseManualTime()->Iterations(20000);

}  // namespace
