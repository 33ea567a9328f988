// The Orbital Shipyard tile's first paint on a painter thread, at 1080
// lines and device scale 1 or 2: a tile inside a section of each kind and
// one across a seam (two sections and the mask), whole and split into the
// sections and the grime; and the level start (seven tiles on two painter
// threads). World 7 scrolls at up to 77.9 units/s; tile 3 arrives after
// three tile times and must be there before 360 units of scroll, so the
// slowest tile may take 120 / 77.9 = 1.54 s.
#include <benchmark/benchmark.h>

#include "art/ground/w7_internal.h"
#include "tile_job.h"

namespace {

using namespace gfx::w7;

constexpr int kLevel = 70;
constexpr int kSeamTile = 8;  // the ninth case: tile 3, across the seam of sections 0 and 1

// Case 0..7: the middle tile of the first section of that kind.
int tileOf(int which) {
    if (which == kSeamTile) return 3;
    int s = 0;
    while (kindOf(kLevel, s) != which) ++s;
    return 3 * s + 1;
}

tilejob::Shot shotOf(const benchmark::State& state) {
    return tilejob::at1080(7, kLevel, static_cast<double>(state.range(1))).at(tileOf(static_cast<int>(state.range(0))));
}

void cases(benchmark::internal::Benchmark* b) {
    for (int device : {1, 2})
        for (int which = 0; which <= kSeamTile; ++which) b->Args({which, device});
    b->ArgNames({"kind", "device"})->Unit(benchmark::kMillisecond)->Iterations(3);
}

void BM_W7Tile(benchmark::State& state) { tilejob::firstPaints(state, {shotOf(state)}); }
BENCHMARK(BM_W7Tile)->Apply(cases);

void part(benchmark::State& state, const Options& options) {
    const tilejob::Shot shot = shotOf(state);
    for (auto _ : state) tilejob::onTile(shot, [&](cairo_t* cr, double) { paintTile(cr, shot.level, shot.tile, options); });
}

void BM_W7Sections(benchmark::State& state) { part(state, {.grime = false}); }
BENCHMARK(BM_W7Sections)->Apply(cases);

void BM_W7Grime(benchmark::State& state) { part(state, {.sections = false}); }
BENCHMARK(BM_W7Grime)->Apply(cases);

void BM_W7LevelStart(benchmark::State& state) {
    tilejob::levelStart(state, tilejob::at1080(7, kLevel, static_cast<double>(state.range(0))), 2);
}
BENCHMARK(BM_W7LevelStart)->Arg(1)->Arg(2)->ArgName("device")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
