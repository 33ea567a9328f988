// World::step with the field full: 600 enemies of every role and tier in
// formation, so they stay in play. Reports the median and the worst step.
#include <benchmark/benchmark.h>

#include "field_bench.h"
#include "game/world.h"

namespace {

void fill(game::World& w) {
    gamebench::fillFormation(w, [](game::Enemy& e, int i) {
        if (i % 7 == 0) {
            e.burnTime = 1.2;
            e.burnRate = 0.01;
        }
    });
}

void BM_WorldStepFullField(benchmark::State& state) {
    game::World w(38, game::Difficulty::Hard, game::Loadout{}, 3, 0, 1,
                  game::World::levelSeed(38, 1));
    w.skipTo(5);
    fill(w);
    for (int i = 0; i < 600; ++i) w.step(0);  // past the entry curves
    gamebench::StepTimes times;
    for (auto _ : state) {
        fill(w);
        times.step(state, w, 0x10);
        w.events.clear();
    }
    times.report(state);
    state.counters["enemies"] = static_cast<double>(w.enemies.size());
}
BENCHMARK(BM_WorldStepFullField)->UseManualTime()->Iterations(20000);

}  // namespace
