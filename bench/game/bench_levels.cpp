// Stage-script generation for all 100 levels.
#include <benchmark/benchmark.h>

#include "game/levels.h"

namespace {

// Times one pass over stages 0 to 99 per iteration, so the reported figure covers a hundred
// scripts, each built and destroyed within the timing.
void BM_StageScriptsAllLevels(benchmark::State& state) {
    for (auto _ : state) {
        for (int stage = 0; stage < 100; ++stage) {
            game::StageScript s = game::stageScript(stage, 0, game::Difficulty::Normal);
            benchmark::DoNotOptimize(s.spawns.data());
        }
    }
}
BENCHMARK(BM_StageScriptsAllLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
