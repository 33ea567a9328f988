// The Jungle Planet tile's first paint on a painter thread, at 1080 lines
// and device scale 1 or 2: a tile inside a section of each area and one
// across a seam, whole and split into the base pass, the items (counted
// against the 512 the list reserves) and the atmosphere; and the level
// start (seven tiles on two painter threads). Level 69, the fastest of the
// world: tile 3, the fifth job, is in view 5.9 s after the start.
#include <benchmark/benchmark.h>

#include "art/ground/w6_internal.h"
#include "tile_job.h"

namespace {

using namespace gfx::w6;

constexpr int kLevel = 69;
constexpr int kSeamTile = 8;  // the ninth case: the boundary above section 2

// The tile of case `which`: 0..7 lies in the middle of a section of that
// area, clear of both seams; 8 holds a boundary's wavy line.
int tileOf(int which) {
    if (which == kSeamTile) return 9;
    int s = 0;
    while (areaOfSection(kLevel, s) != which) ++s;
    return 3 * s + 1;
}

tilejob::Shot shotOf(const benchmark::State& state) {
    return tilejob::at1080(6, kLevel, static_cast<double>(state.range(1))).at(tileOf(static_cast<int>(state.range(0))));
}

void cases(benchmark::internal::Benchmark* b) {
    for (int device : {1, 2})
        for (int which = 0; which <= kSeamTile; ++which) b->Args({which, device});
    b->ArgNames({"area", "device"})->Unit(benchmark::kMillisecond)->Iterations(2);
}

void BM_W6Tile(benchmark::State& state) {
    tilejob::firstPaints(state, {shotOf(state)});
    state.counters["items"] = tally().items;
    state.counters["of512"] = tally().items / 512.0;
}
BENCHMARK(BM_W6Tile)->Apply(cases);

// One part of the tile alone.
void part(benchmark::State& state, const Options& options) {
    const tilejob::Shot shot = shotOf(state);
    for (auto _ : state)
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { paintTile(cr, shot.level, shot.tile, ps, options); });
}

void BM_W6Base(benchmark::State& state) { part(state, {.items = false, .atmosphere = false}); }
BENCHMARK(BM_W6Base)->Apply(cases);

void BM_W6Items(benchmark::State& state) { part(state, {.base = false, .atmosphere = false}); }
BENCHMARK(BM_W6Items)->Apply(cases);

void BM_W6Atmosphere(benchmark::State& state) { part(state, {.base = false, .items = false}); }
BENCHMARK(BM_W6Atmosphere)->Apply(cases);

void BM_W6LevelStart(benchmark::State& state) {
    tilejob::levelStart(state, tilejob::at1080(6, kLevel, static_cast<double>(state.range(0))), 2);
}
BENCHMARK(BM_W6LevelStart)->Arg(1)->Arg(2)->ArgName("device")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
