// The older single ground painter: one tile of each world at View scale
// 1.35, device scale 1.
#include <benchmark/benchmark.h>

#include "gfx/play/stagebg_legacy.h"
#include "tile_job.h"

namespace {

void BM_LegacyTile(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    int tile = 0;
    for (auto _ : state) {
        tilejob::onTile(1, [&](cairo_t* cr, double px) { gfx::paintLegacyGround(cr, world, tile, px); });
        tile = (tile + 1) % 4;
    }
}
BENCHMARK(BM_LegacyTile)->DenseRange(0, 9)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
