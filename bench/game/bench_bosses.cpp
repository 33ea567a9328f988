// World::step in a beast fight at saturation: the beast with its family,
// 600 enemies and 1400 enemy bullets, the ship firing. The field is topped
// up between steps, outside the timing. Reports the median and worst step
// per beast; one tick at 120 Hz leaves 8.3 ms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "field_bench.h"
#include "game/rng.h"
#include "game/world.h"
#include "platform/input.h"

namespace {

void topUp(game::World& w, game::Rng& noise) {
    gamebench::fillFormation(w, [](game::Enemy& e, int) { e.hp = e.maxHp = 1e12; });
    gamebench::fillBullets(w, noise);
}

void BM_BossFightStep(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    game::Loadout gear;
    gear.level = 8;
    gear.options = 4;
    game::World w(stage, game::Difficulty::Hard, gear, 3, 0, 1, game::World::levelSeed(stage, 1));
    w.godMode = true;
    w.skipTo(5);
    w.script.spawns.clear();
    w.script.midBossTime = -1;
    w.startBoss();
    game::Rng noise(777);
    const std::uint32_t fire = input::ActFire;
    for (int i = 0; i < 600; ++i) {  // past the entry
        topUp(w, noise);
        w.step(fire);
        w.events.clear();
        if (game::Enemy* b = w.find(w.bossId)) b->hp = b->maxHp;  // stays in the fight
    }
    gamebench::StepTimes times;
    for (auto _ : state) {
        topUp(w, noise);
        if (game::Enemy* b = w.find(w.bossId)) b->hp = b->maxHp;
        times.step(state, w, fire);
        w.events.clear();
    }
    times.report(state);
    state.counters["enemies"] = static_cast<double>(w.enemies.size());
}
// The largest families (serpents), the part-heavy beasts and the last one.
BENCHMARK(BM_BossFightStep)
    ->UseManualTime()
    ->Iterations(6000)
    ->Arg(0)->Arg(9)->Arg(29)->Arg(39)->Arg(49)->Arg(65)->Arg(77)->Arg(99);

}  // namespace

namespace {

// Every beast's fight for two minutes in god mode, headless: 1.44 million
// steps of the whole simulation with one beast at a time.
void BM_AllFightsTwoMinutes(benchmark::State& state) {
    std::int64_t steps = 0;
    for (auto _ : state) {
        for (int stage = 0; stage < 100; ++stage) {
            game::World w(stage, game::Difficulty::Normal, game::Loadout{}, 3, 0, 0,
                          game::World::levelSeed(stage, 0));
            w.godMode = true;
            w.script.spawns.clear();
            w.script.midBossTime = -1;
            w.skipTo(30);
            w.startBoss();
            for (int i = 0; i < 120 * 120; ++i) {
                w.step(i % 360 < 180 ? input::ActLeft : input::ActRight);
                w.events.clear();
                if (game::Enemy* b = w.find(w.bossId)) b->hp = b->maxHp;
                ++steps;
            }
        }
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_AllFightsTwoMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
