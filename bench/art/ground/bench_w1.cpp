// The Red Canyon tile's first paint on a painter thread, at 1080 lines and
// device scale 1 or 2: a tile inside a section of each kind and one across
// a seam, whole and split into the ground pass and the objects, and the
// level start (seven tiles on two painter threads). Level 19, the fastest
// of the world: tile 3, the fifth job, is in view 4.9 s after the start.
#include <benchmark/benchmark.h>

#include <cmath>

#include "art/ground/w1_internal.h"
#include "tile_job.h"

namespace {

using namespace gfx::w1;

constexpr int kLevel = 19;
constexpr int kSeamTile = 8;  // the ninth case: a tile across a seam

// The tile of case `which`: 0..7 lies wholly inside a section of that kind
// (clear of the seam's reach), 8 holds the seam above section 2.
int tileOf(int which) {
    const Plan plan = planOf(kLevel);
    if (which == kSeamTile) return static_cast<int>(std::floor(sectionOf(plan, 2).y1 / 400));
    int i = 0;
    while (kindOf(kLevel, i) != which) ++i;
    return static_cast<int>(std::ceil((sectionOf(plan, i).y0 + 130) / 400));
}

tilejob::Shot shotOf(const benchmark::State& state) {
    return tilejob::at1080(1, kLevel, static_cast<double>(state.range(1))).at(tileOf(static_cast<int>(state.range(0))));
}

void cases(benchmark::internal::Benchmark* b) {
    for (int device : {1, 2})
        for (int which = 0; which <= kSeamTile; ++which) b->Args({which, device});
    b->ArgNames({"kind", "device"})->Unit(benchmark::kMillisecond)->Iterations(2);
}

void BM_W1Tile(benchmark::State& state) { tilejob::firstPaints(state, {shotOf(state)}); }
BENCHMARK(BM_W1Tile)->Apply(cases);

void BM_W1GroundPass(benchmark::State& state) {
    const tilejob::Shot shot = shotOf(state);
    const Plan plan = planOf(kLevel);
    const std::vector<Sec> secs = sectionsOf(plan, shot.tile);
    for (auto _ : state)
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { groundPass(cr, plan, secs, shot.tile, ps); });
    const int seams = static_cast<int>(secs.size()) + 1;
    state.counters["buffer_MB"] = gridOf(shot.width(), shot.height(), shot.pixelSize()).bytes(seams) / 1e6;
}
BENCHMARK(BM_W1GroundPass)->Apply(cases);

void BM_W1Objects(benchmark::State& state) {
    const tilejob::Shot shot = shotOf(state);
    const Plan plan = planOf(kLevel);
    const std::vector<Sec> secs = sectionsOf(plan, shot.tile);
    for (auto _ : state) tilejob::onTile(shot, [&](cairo_t* cr, double) { objectPasses(cr, plan, secs, shot.tile); });
}
BENCHMARK(BM_W1Objects)->Apply(cases);

void BM_W1LevelStart(benchmark::State& state) {
    tilejob::levelStart(state, tilejob::at1080(1, kLevel, static_cast<double>(state.range(0))), 2);
}
BENCHMARK(BM_W1LevelStart)->Arg(1)->Arg(2)->ArgName("device")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
