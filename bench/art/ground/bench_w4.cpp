// The Ice Moon tile's first paint on a painter thread, at 1080 lines and
// device scale 1 or 2: a tile inside a section of each kind and one across
// a seam, whole and split into the pixel pass, the object passes (the
// needle field's sorted needles and the channel's floes among them) and
// the grade; and the level start (seven tiles on two painter threads).
// Level 49, the fastest of the world: tile 3, the fifth job, is in view
// 5.3 s after the start.
#include <benchmark/benchmark.h>

#include <cmath>

#include "art/ground/w4_internal.h"
#include "tile_job.h"

namespace {

using namespace gfx::w4;

constexpr int kLevel = 49;
constexpr int kSeamTile = 8;  // the ninth case: a tile across a boundary

// The tile of case `which`: 0..7 lies inside a section of that kind, clear
// of the seam's reach; 8 holds the boundary above section 2.
int tileOf(int which) {
    const Level L = levelOf(kLevel);
    if (which == kSeamTile) return static_cast<int>(std::floor((boundary(L, 3) - 200) / 400));
    int s = 0;
    while (kindOf(L, s) != which) ++s;
    return static_cast<int>(std::ceil((boundary(L, s) + 200) / 400));
}

tilejob::Shot shotOf(const benchmark::State& state) {
    return tilejob::at1080(4, kLevel, static_cast<double>(state.range(1))).at(tileOf(static_cast<int>(state.range(0))));
}

void cases(benchmark::internal::Benchmark* b) {
    for (int device : {1, 2})
        for (int which = 0; which <= kSeamTile; ++which) b->Args({which, device});
    b->ArgNames({"kind", "device"})->Unit(benchmark::kMillisecond)->Iterations(2);
}

void BM_W4Tile(benchmark::State& state) { tilejob::firstPaints(state, {shotOf(state)}); }
BENCHMARK(BM_W4Tile)->Apply(cases);

// One part of the tile alone.
void part(benchmark::State& state, const Options& options) {
    const tilejob::Shot shot = shotOf(state);
    for (auto _ : state)
        tilejob::onTile(shot, [&](cairo_t* cr, double ps) { paintTile(cr, shot.level, shot.tile, ps, options); });
}

void BM_W4Pixels(benchmark::State& state) { part(state, {.objects = false, .grade = false}); }
BENCHMARK(BM_W4Pixels)->Apply(cases);

void BM_W4Objects(benchmark::State& state) { part(state, {.pixels = false, .grade = false}); }
BENCHMARK(BM_W4Objects)->Apply(cases);

void BM_W4Grade(benchmark::State& state) { part(state, {.pixels = false, .objects = false}); }
BENCHMARK(BM_W4Grade)->Apply(cases);

// The section lookups of the pixel pass alone: regionAt, narrow and wide,
// on a grid over the first nine sections, seams included.
void BM_W4RegionAt(benchmark::State& state) {
    const Level L = levelOf(kLevel);
    double sum = 0;
    for (auto _ : state)
        for (double Y = 0; Y < 10800; Y += 9)
            for (double x = 0; x < 600; x += 25) {
                const Region narrow = regionAt(L, x, Y, false), wide = regionAt(L, x, Y, true);
                sum += narrow.t + wide.t + narrow.below + wide.above;
            }
    benchmark::DoNotOptimize(sum);
    state.counters["points"] = 2 * 1200 * 24;
}
BENCHMARK(BM_W4RegionAt)->Unit(benchmark::kMillisecond);

void BM_W4LevelStart(benchmark::State& state) {
    tilejob::levelStart(state, tilejob::at1080(4, kLevel, static_cast<double>(state.range(0))), 2);
}
BENCHMARK(BM_W4LevelStart)->Arg(1)->Arg(2)->ArgName("device")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
