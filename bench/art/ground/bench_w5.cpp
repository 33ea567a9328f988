// The Volcano World tile's first paint on a painter thread, at 1080 lines
// and device scale 1 or 2: a tile in the middle of a section of each kind
// and one across a seam, whole and split into the pixel pass and the
// objects (with the count of fade groups they push), and the level start
// (seven tiles on two painter threads). Level 59 scrolls 70.8 units a
// second: tile 3, the fifth job, is in view 5.1 s after the start.
#include <benchmark/benchmark.h>

#include "art/ground/w5_internal.h"
#include "tile_job.h"

namespace {

using namespace gfx::w5;

constexpr int kLevel = 59;
constexpr int kSeamTile = 8;  // the ninth case: a tile across a boundary

// The tile of case `which`: 0..7 is the middle third of a section of that
// kind, clear of both seams; 8 starts at the boundary below section 1.
int tileOf(int which) {
    if (which == kSeamTile) return 3;
    int s = 0;
    while (kindOf(kLevel, s) != which) ++s;
    return 3 * s + 1;
}

tilejob::Shot shotOf(const benchmark::State& state) {
    return tilejob::at1080(5, kLevel, static_cast<double>(state.range(1))).at(tileOf(static_cast<int>(state.range(0))));
}

void cases(benchmark::internal::Benchmark* b) {
    for (int device : {1, 2})
        for (int which = 0; which <= kSeamTile; ++which) b->Args({which, device});
    b->ArgNames({"kind", "device"})->Unit(benchmark::kMillisecond)->Iterations(2);
}

void BM_W5Tile(benchmark::State& state) { tilejob::firstPaints(state, {shotOf(state)}); }
BENCHMARK(BM_W5Tile)->Apply(cases);

void BM_W5Pixels(benchmark::State& state) {
    const tilejob::Shot shot = shotOf(state);
    for (auto _ : state)
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { paintTile(cr, shot.level, shot.tile, ps, {.objects = false}); });
}
BENCHMARK(BM_W5Pixels)->Apply(cases);

void BM_W5Objects(benchmark::State& state) {
    const tilejob::Shot shot = shotOf(state);
    Trace t;
    for (auto _ : state) {
        t = {};
        trace() = &t;
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { paintTile(cr, shot.level, shot.tile, ps, {.pixels = false}); });
        trace() = nullptr;
    }
    state.counters["objects"] = static_cast<double>(t.placed.size());
    state.counters["groups"] = static_cast<double>(t.groups.size());
}
BENCHMARK(BM_W5Objects)->Apply(cases);

void BM_W5LevelStart(benchmark::State& state) {
    tilejob::levelStart(state, tilejob::at1080(5, kLevel, static_cast<double>(state.range(0))), 2);
}
BENCHMARK(BM_W5LevelStart)->Arg(1)->Arg(2)->ArgName("device")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
