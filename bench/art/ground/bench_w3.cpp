// The Asteroid Belt tile's first paint on a painter thread, at 1080 lines
// and device scale 1 or 2: a tile inside a section of each kind and one
// along a seam, whole and split into the pixel pass, the objects and the
// candidates alone, and the level start (seven tiles on two painter
// threads). Level 39, the fastest of the world: tile 3, the fifth job, is
// in view 6.8 s after the start.
#include <benchmark/benchmark.h>

#include "art/ground/w3_internal.h"
#include "tile_job.h"

namespace {

using namespace gfx::w3;

constexpr int kLevel = 39;
constexpr int kSeamTile = 8;  // the ninth case: a tile along a boundary

// The tile of case `which`: 0..7 is the middle third of a section of that
// kind, clear of both seams; 8 ends at the boundary above section 1.
int tileOf(int which) {
    if (which == kSeamTile) return 5;
    const u32 seed = levelSeed(kLevel);
    int s = 0;
    while (regionOfSection(seed, s) != which) ++s;
    return 3 * s + 1;
}

tilejob::Shot shotOf(const benchmark::State& state) {
    return tilejob::at1080(3, kLevel, static_cast<double>(state.range(1))).at(tileOf(static_cast<int>(state.range(0))));
}

void cases(benchmark::internal::Benchmark* b) {
    for (int device : {1, 2})
        for (int which = 0; which <= kSeamTile; ++which) b->Args({which, device});
    b->ArgNames({"kind", "device"})->Unit(benchmark::kMillisecond)->Iterations(2);
}

void BM_W3Tile(benchmark::State& state) { tilejob::firstPaints(state, {shotOf(state)}); }
BENCHMARK(BM_W3Tile)->Apply(cases);

void BM_W3PixelPass(benchmark::State& state) {
    const tilejob::Shot shot = shotOf(state);
    for (auto _ : state)
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { pixelPass(cr, contextOf(cr, kLevel, shot.tile, ps), ps); });
}
BENCHMARK(BM_W3PixelPass)->Apply(cases);

void BM_W3Objects(benchmark::State& state) {
    const tilejob::Shot shot = shotOf(state);
    std::vector<Candidate> seen;
    for (auto _ : state) {
        seen.clear();
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { objectPasses(contextOf(cr, kLevel, shot.tile, ps), &seen); });
    }
    state.counters["drawn"] = static_cast<double>(seen.size());
}
BENCHMARK(BM_W3Objects)->Apply(cases);

// The candidates alone: grids, weights and seeds, drawn on a surface
// without pixels.
void BM_W3Candidates(benchmark::State& state) {
    const tilejob::Shot shot = shotOf(state);
    std::vector<Candidate> seen;
    for (auto _ : state) {
        seen.clear();
        cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* cr = cairo_create(s);
        objectPasses(contextOf(cr, kLevel, shot.tile, shot.pixelSize()), &seen);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    state.counters["drawn"] = static_cast<double>(seen.size());
}
BENCHMARK(BM_W3Candidates)->Apply(cases);

void BM_W3LevelStart(benchmark::State& state) {
    tilejob::levelStart(state, tilejob::at1080(3, kLevel, static_cast<double>(state.range(0))), 2);
}
BENCHMARK(BM_W3LevelStart)->Arg(1)->Arg(2)->ArgName("device")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
