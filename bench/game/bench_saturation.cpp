// World::step at saturation: 600 enemies, 1400 enemy bullets, and the ship
// firing level 8 in overdrive with four options and a level-4 sub-weapon.
// The first benchmark fires lightning without skills, the heaviest chain
// search; the second every weapon and style with every skill at its top
// rank, where splits, forks and swarms put the most shots into the field.
// The field is topped up between steps, outside the timing. Reports the
// median and worst step; one tick at 120 Hz leaves 8.3 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "field_bench.h"
#include "game/actions.h"
#include "game/rng.h"
#include "game/skills.h"
#include "game/world.h"

namespace {

void topUp(game::World& w, game::Rng& noise) {
    // The chains keep finding the same full field.
    gamebench::fillFormation(w, [](game::Enemy& e, int) { e.hp = e.maxHp = 1e12; });
    gamebench::fillBullets(w, noise);
    w.hyperTime = 8;
}

// Every skill at its top rank and the weapon's style chosen.
game::Mods maxedSkills(int weapon, int style) {
    game::Progress p;
    for (const game::Skill& s : game::skills()) p.skillRanks.push_back(s.maxRank);
    p.variants[static_cast<std::size_t>(weapon)] = style;
    return game::mods(p);
}

void saturate(benchmark::State& state, int weapon, const game::Mods* mods) {
    game::Loadout gear;
    gear.weapon = static_cast<std::uint8_t>(weapon);
    gear.level = 8;
    gear.options = 4;
    gear.missile = 4;
    game::World w(38, game::Difficulty::Hard, gear, 3, 0, 1, game::World::levelSeed(38, 1));
    if (mods) w.mods = *mods;
    w.godMode = true;
    w.skipTo(5);
    w.script.spawns.clear();
    w.script.bossTime = 1e9;
    w.script.midBossTime = -1;
    game::Rng noise(12345);
    const std::uint32_t fire = game::ActFire;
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

void BM_WorldStepSaturated(benchmark::State& state) { saturate(state, 4, nullptr); }
BENCHMARK(BM_WorldStepSaturated)->UseManualTime()->Iterations(12000);

void BM_WorldStepSaturatedSkilled(benchmark::State& state) {
    const int weapon = static_cast<int>(state.range(0));
    const game::Mods mods = maxedSkills(weapon, static_cast<int>(state.range(1)));
    saturate(state, weapon, &mods);
}
BENCHMARK(BM_WorldStepSaturatedSkilled)
    ->ArgNames({"weapon", "style"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2}})
    ->UseManualTime()
    ->Iterations(3000);

}  // namespace
