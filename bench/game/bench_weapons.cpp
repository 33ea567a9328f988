// fireWeapons + updateShots per step with everything firing: level 8 in
// overdrive, four options with sparks, a level-4 sub-weapon, and 300 foes
// to steer at. Shots are not collided, so they live their full life and
// the count settles at its worst.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "game/world.h"

namespace {

void BM_FireAndMoveShots(benchmark::State& state) {
    const int weapon = static_cast<int>(state.range(0));
    const int style = static_cast<int>(state.range(1));
    game::Loadout lo;
    lo.weapon = static_cast<std::uint8_t>(weapon);
    lo.level = 8;
    lo.options = 4;
    lo.missile = 4;
    lo.sub = 0;
    game::World w(20, game::Difficulty::Hard, lo, 3, 0, 0, game::World::levelSeed(20, 0));
    w.script.spawns.clear();
    w.script.midBossTime = -1;
    w.skipTo(30);
    w.mods.weapon[static_cast<std::size_t>(weapon)].style = style;
    w.mods.weapon[static_cast<std::size_t>(weapon)].streams = 2;
    w.mods.option.sparks = 3;
    for (int i = 0; i < 300; ++i) {
        game::Enemy& e = w.spawnEnemy(game::EnemyType::Small,
                                      {20.0 + (i * 37) % 560, 20.0 + (i * 53) % 600});
        e.targetable = true;
        e.move = game::Move::Hover;
    }
    w.fireHeld = true;
    auto step = [&] {
        w.hyperTime = 5;
        w.time += game::kTick;
        w.updateOptions();
        w.fireWeapons();
        w.updateShots();
        std::erase_if(w.shots, [](const game::Shot& s) { return !s.alive; });
        w.events.clear();
    };
    for (int i = 0; i < 600; ++i) step();  // reach the steady count
    for (auto _ : state) step();
    state.counters["shots"] = static_cast<double>(w.shots.size());
}

}  // namespace

BENCHMARK(BM_FireAndMoveShots)
    ->ArgNames({"weapon", "style"})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({3, 1})
    ->Args({4, 1})
    ->Args({5, 1})
    ->Args({6, 0})
    ->Args({7, 2});
