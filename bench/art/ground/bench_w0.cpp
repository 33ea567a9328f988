// The Coral Coast tile's first paint on a painter thread, whole and split
// into its steps: the two sections, the field grid, the pixel pass. Tiles
// 0..7 of level 4 take turns, so every region kind is in the mean.
#include <benchmark/benchmark.h>

#include "art/ground/w0_internal.h"
#include "tile_job.h"

namespace {

constexpr int kLevel = 4, kTiles = 8;

void BM_W0Tile(benchmark::State& state) { tilejob::run(state, gfx::paintGroundW0, kLevel, kTiles); }
BENCHMARK(BM_W0Tile)->Arg(1)->Arg(2)->Iterations(kTiles)->Unit(benchmark::kMillisecond);

void BM_W0Sections(benchmark::State& state) {
    int tile = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gfx::w0::worldOf(kLevel, tile));
        tile = (tile + 1) % kTiles;
    }
}
BENCHMARK(BM_W0Sections)->Unit(benchmark::kMillisecond);

// A surface without pixels: the grid is sampled, nothing written.
void BM_W0Grid(benchmark::State& state) {
    std::vector<gfx::w0::World> worlds;
    for (int t = 0; t < kTiles; ++t) worlds.push_back(gfx::w0::worldOf(kLevel, t));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    cairo_t* cr = cairo_create(s);
    int tile = 0;
    for (auto _ : state) {
        gfx::w0::fillPixels(cr, worlds[tile], tile, 1, kLevel);
        tile = (tile + 1) % kTiles;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_W0Grid)->Unit(benchmark::kMillisecond);

// Grid and pixels; the pixel pass is this less BM_W0Grid.
void BM_W0GridAndPixels(benchmark::State& state) {
    const double device = static_cast<double>(state.range(0));
    std::vector<gfx::w0::World> worlds;
    for (int t = 0; t < kTiles; ++t) worlds.push_back(gfx::w0::worldOf(kLevel, t));
    int tile = 0;
    for (auto _ : state) {
        tilejob::onTile(device, [&](cairo_t* cr, double px) { gfx::w0::fillPixels(cr, worlds[tile], tile, px, kLevel); });
        tile = (tile + 1) % kTiles;
    }
}
BENCHMARK(BM_W0GridAndPixels)->Arg(1)->Arg(2)->Iterations(kTiles)->Unit(benchmark::kMillisecond);

}  // namespace
