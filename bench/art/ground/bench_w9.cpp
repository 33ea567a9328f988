// The hive tile's first paint on a painter thread, at 1080 lines and
// device scale 1 or 2: a tile inside a section of each kind and one across
// a seam, whole and split into the pixel pass and the layers; and the level
// start (seven tiles on two painter threads). World 9 scrolls at up to
// 75.5 units/s, so the slowest tile may take 120 / 75.5 = 1.59 s.
#include <benchmark/benchmark.h>

#include "art/ground/w9_internal.h"
#include "tile_job.h"

namespace {

using namespace gfx::w9;

constexpr int kLevel = 95;
constexpr int kSeamTile = 8;  // the ninth case: the boundary at 1200 crosses tile 3

// Case 0..7: tile 3 s + 1 inside the first section s of that kind.
int tileOf(int which) {
    if (which == kSeamTile) return 3;
    int s = 0;
    while (kindAt(planOf(kLevel, 3 * s + 1), s) != which) ++s;
    return 3 * s + 1;
}

tilejob::Shot shotOf(const benchmark::State& state) {
    return tilejob::at1080(9, kLevel, static_cast<double>(state.range(1))).at(tileOf(static_cast<int>(state.range(0))));
}

void cases(benchmark::internal::Benchmark* b) {
    for (int device : {1, 2})
        for (int which = 0; which <= kSeamTile; ++which) b->Args({which, device});
    b->ArgNames({"kind", "device"})->Unit(benchmark::kMillisecond)->Iterations(2);
}

void BM_W9Tile(benchmark::State& state) { tilejob::firstPaints(state, {shotOf(state)}); }
BENCHMARK(BM_W9Tile)->Apply(cases);

void part(benchmark::State& state, const Options& options) {
    const tilejob::Shot shot = shotOf(state);
    for (auto _ : state)
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { paintTile(cr, shot.level, shot.tile, ps, options); });
}

void BM_W9Pixels(benchmark::State& state) { part(state, {.layers = false}); }
BENCHMARK(BM_W9Pixels)->Apply(cases);

// The layers over the covers alone (no colours written).
void BM_W9Layers(benchmark::State& state) { part(state, {.pixels = false}); }
BENCHMARK(BM_W9Layers)->Apply(cases);

void BM_W9LevelStart(benchmark::State& state) {
    tilejob::levelStart(state, tilejob::at1080(9, kLevel, static_cast<double>(state.range(0))), 2);
}
BENCHMARK(BM_W9LevelStart)->Arg(1)->Arg(2)->ArgName("device")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
