// The City of Lights tile's first paint on a painter thread, at 1080 lines
// and device scale 1 or 2: a tile inside a section of each district and
// one across a seam (with the groups masked in, the lights per flush and
// the time spent flushing), the three pattern images a process builds
// with its first tile, and the level start (seven tiles on two painter
// threads). Level 29, the fastest of the world: tile 3, the fifth job, is
// in view 4.4 s after the start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "art/ground/w2_internal.h"
#include "tile_job.h"

namespace {

using namespace gfx::w2;

constexpr int kLevel = 29;
constexpr int kSeamTile = 8;  // the ninth case: a tile across a boundary

// The tile of case `which`: 0..7 lies wholly inside a section of that kind,
// more than 100 units from its boundaries; 8 holds the boundary above
// section 2 at its middle.
int tileOf(int which) {
    const double offset = levelOf(kLevel).offset;
    if (which == kSeamTile) return static_cast<int>(std::floor((2400 + offset - 200) / 400));
    int s = 0;
    while (kindOf(kLevel, s) != which) ++s;
    return static_cast<int>(std::ceil((1200.0 * s + offset + 100) / 400));
}

tilejob::Shot shotOf(const benchmark::State& state) {
    return tilejob::at1080(2, kLevel, static_cast<double>(state.range(1))).at(tileOf(static_cast<int>(state.range(0))));
}

void cases(benchmark::internal::Benchmark* b) {
    for (int device : {1, 2})
        for (int which = 0; which <= kSeamTile; ++which) b->Args({which, device});
    b->ArgNames({"kind", "device"})->Unit(benchmark::kMillisecond)->Iterations(2);
}

// The first tile this process paints, with its three images; run first.
void BM_W2FirstTileOfProcess(benchmark::State& state) {
    const bool cold = timesBuilt(Grain) == 0 && timesBuilt(Cobble) == 0 && timesBuilt(Mottle) == 0;
    // A market tile: it needs the grain and the cobbles.
    tilejob::firstPaints(state, {tilejob::at1080(2, kLevel, 1).at(tileOf(Market))});
    state.counters["cold"] = cold;
}
BENCHMARK(BM_W2FirstTileOfProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_W2Images(benchmark::State& state) {
    for (auto _ : state)
        for (Image i : {Grain, Cobble, Mottle}) benchmark::DoNotOptimize(buildImage(i));
}
BENCHMARK(BM_W2Images)->Unit(benchmark::kMillisecond);

void BM_W2Tile(benchmark::State& state) {
    const tilejob::Shot shot = shotOf(state);
    Probe probe;
    for (auto _ : state) {
        probe = {};
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { paintTile(cr, shot.level, shot.tile, ps, &probe); });
    }
    state.counters["groups"] = probe.groups;
    state.counters["lights_per_flush"] = probe.flushes ? static_cast<double>(probe.lights) / probe.flushes : 0;
    state.counters["flush_ms"] = 1000 * probe.flushSeconds;
}
BENCHMARK(BM_W2Tile)->Apply(cases);

void BM_W2LevelStart(benchmark::State& state) {
    tilejob::levelStart(state, tilejob::at1080(2, kLevel, static_cast<double>(state.range(0))), 2);
}
BENCHMARK(BM_W2LevelStart)->Arg(1)->Arg(2)->ArgName("device")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
