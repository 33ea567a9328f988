// World::step at saturation: 600 enemies, 1400 enemy bullets, and the ship
// firing level-8 lightning in overdrive with four lightning options, the
// heaviest chain search the collision pass sees. The field is topped up
// between steps, outside the timing. Reports the median and worst step;
// one tick at 120 Hz leaves 8.3 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "field_bench.h"
#include "game/rng.h"
#include "game/world.h"
#include "platform/input.h"

namespace {

void topUp(game::World& w, game::Rng& noise) {
    // The chains keep finding the same full field.
    gamebench::fillFormation(w, [](game::Enemy& e, int) { e.hp = e.maxHp = 1e12; });
    gamebench::fillBullets(w, noise);
    w.hyperTime = 8;
}

void BM_WorldStepSaturated(benchmark::State& state) {
    game::Loadout gear;
    gear.weapon = 4;  // lightning
    gear.level = 8;
    gear.options = 4;
    gear.missile = 4;
    game::World w(38, game::Difficulty::Hard, gear, 3, 0, 1, game::World::levelSeed(38, 1));
    w.godMode = true;
    w.skipTo(5);
    w.script.spawns.clear();
    w.script.bossTime = 1e9;
    w.script.midBossTime = -1;
    game::Rng noise(12345);
    const std::uint32_t fire = input::ActFire;
    for (int i = 0; i < 600; ++i) {  // past the entry curves
        topUp(w, noise);
        w.step(fire);
        w.events.clear();
    }
    gamebench::StepTimes times;
    std::size_t shots = 0;
    double hits = 0;
    for (auto _ : state) {
        topUp(w, noise);
        times.step(state, w, fire);
        shots = std::max(shots, w.shots.size());
        for (const game::Event& e : w.events) hits += e.kind == game::EventKind::Hit ? 1 : 0;
        w.events.clear();
    }
    times.report(state);
    state.counters["enemies"] = static_cast<double>(w.enemies.size());
    state.counters["bullets"] = static_cast<double>(w.bullets.size());
    state.counters["max_shots"] = static_cast<double>(shots);
    state.counters["hits_per_step"] = hits / static_cast<double>(times.count());
}
BENCHMARK(BM_WorldStepSaturated)->UseManualTime()->Iterations(12000);

}  // namespace
