// The Cloud Sea tile's first paint on a painter thread, at 1080 lines and
// device scale 1 or 2: the middle tile of a section of each kind and one
// across a seam, whole, the sky alone (per pixel) and the vector layers
// alone; and the level start (seven tiles on two painter threads).
// World 8 scrolls at up to 59 units/s: with two painter threads tile 3
// must be ready within three tile times, so a tile may take 2.03 s.
#include <benchmark/benchmark.h>

#include "art/ground/w8_internal.h"
#include "tile_job.h"

namespace {

using namespace gfx::w8;

constexpr int kSeamCase = 8;  // the ninth case: a tile across a boundary

// Level and tile of case `which`: 0..7 the middle tile of the first
// section of that kind in levels 80-89; 8 the tile just above section 3's
// lower boundary in level 85 (boundaries fall on tile edges), holding half
// the seam's blend.
tilejob::Shot shotOf(const benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const double device = static_cast<double>(state.range(1));
    if (which == kSeamCase) return tilejob::at1080(8, 85, device).at(9);
    for (int level = 80; level < 90; ++level)
        for (int s = 1; s <= 8; ++s)
            if (kindOf(level, s) == which) return tilejob::at1080(8, level, device).at(3 * s + 1);
    return tilejob::at1080(8, 80, device);
}

void cases(benchmark::internal::Benchmark* b) {
    for (int device : {1, 2})
        for (int which = 0; which <= kSeamCase; ++which) b->Args({which, device});
    b->ArgNames({"kind", "device"})->Unit(benchmark::kMillisecond)->Iterations(3);
}

void BM_W8Tile(benchmark::State& state) { tilejob::firstPaints(state, {shotOf(state)}); }
BENCHMARK(BM_W8Tile)->Apply(cases);

tilejob::Shot part(benchmark::State& state, const Options& options) {
    const tilejob::Shot shot = shotOf(state);
    for (auto _ : state)
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { paintTile(cr, shot.level, shot.tile, ps, options); });
    return shot;
}

// The per-pixel pass alone, with its time per pixel (s_per_px).
void BM_W8Sky(benchmark::State& state) {
    const tilejob::Shot shot = part(state, {.sky = true, .vectors = false});
    state.counters["s_per_px"] =
        benchmark::Counter(static_cast<double>(shot.width()) * shot.height(),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_W8Sky)->Apply(cases);

void BM_W8Vectors(benchmark::State& state) { part(state, {.sky = false, .vectors = true}); }
BENCHMARK(BM_W8Vectors)->Apply(cases);

void BM_W8LevelStart(benchmark::State& state) {
    tilejob::levelStart(state, tilejob::at1080(8, 85, static_cast<double>(state.range(0))), 2);
}
BENCHMARK(BM_W8LevelStart)->Arg(1)->Arg(2)->ArgName("device")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
