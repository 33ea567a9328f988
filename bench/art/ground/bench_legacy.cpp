// The older single ground painter: one tile of each world at View scale
// 1.35, device scale 1.
#include <benchmark/benchmark.h>

#include "gfx/play/stagebg_legacy.h"
#include "tile_job.h"

namespace {

// Its world takes the level's place in the painter's arguments.
void BM_LegacyTile(benchmark::State& state) {
    tilejob::Shot shot = tilejob::at1080(0, static_cast<int>(state.range(0)), 1);
    shot.painter = gfx::paintLegacyGround;
    tilejob::firstPaints(state, shot, 4);
}
BENCHMARK(BM_LegacyTile)->DenseRange(0, 9)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
