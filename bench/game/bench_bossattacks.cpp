// One boss volley of the largest kinds: a twin ring at the highest
// intensity and the thrown rain, on the last loop's extra shots. The
// bullets are cleared between calls, outside the timing.
#include <benchmark/benchmark.h>

#include "game/bossbrain.h"
#include "game/bosses.h"
#include "game/world.h"

namespace {

void BM_BossVolley(benchmark::State& state) {
    const auto kind = static_cast<game::Atk>(state.range(0));
    game::World w(99, game::Difficulty::Hard, game::Loadout{}, 3, 0, 2,
                  game::World::levelSeed(99, 2));
    w.skipTo(30);
    const int id = game::buildBoss(w, 99);
    std::size_t made = 0;
    for (auto _ : state) {
        game::Enemy& b = *w.find(id);
        const double r = game::attack(w, b, kind, b.pos, 1, 2.99);
        benchmark::DoNotOptimize(r);
        state.PauseTiming();
        made = w.bullets.size();
        w.bullets.clear();
        w.events.clear();
        state.ResumeTiming();
    }
    state.counters["bullets"] = static_cast<double>(made);
}
BENCHMARK(BM_BossVolley)
    ->Arg(static_cast<int>(game::Atk::TwinRing))
    ->Arg(static_cast<int>(game::Atk::TossRain));

}  // namespace
