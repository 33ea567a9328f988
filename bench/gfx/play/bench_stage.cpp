// The stage ground: how long one ground tile takes to paint for each world
// at the tile sizes of a 1080p and a 4K field, set against the time the
// scroll takes to pass a tile (one tile per 400 units); and the peak memory
// of the ground tiles over a level with and without dropping passed tiles.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "game/levels.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/stagebg.h"
#include "sdl_bench.h"

namespace {

// A field 1080 or 2160 device pixels high: 800 units at this scale.
double scaleFor(int deviceHeight) { return deviceHeight / 800.0; }

// Tiles 0 .. kTiles - 1, the same ones every run: tiles differ in cost, so
// a faster build left to paint more of them would be timed on others.
constexpr int kTiles = 6;

void BM_GroundTile(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const double scale = scaleFor(height);
    const int w = static_cast<int>(std::lround(600 * scale)), h = static_cast<int>(std::lround(400 * scale));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const int level = 10 * world + 5;
    int tile = 0;
    for (auto _ : state) {
        cairo_t* cr = cairo_create(s);
        gfx::stageTileJob(gfx::groundPainter(world), level, tile++, scale)(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
    }
    cairo_surface_destroy(s);
    // The time the scroll takes to pass one tile: a painter thread keeps
    // ahead while a tile paints in far less.
    state.counters["scroll_ms_per_tile"] =
        400000 / game::stageScript(level, 0, game::Difficulty::Normal).scrollSpeed;
}
BENCHMARK(BM_GroundTile)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1080, 2160}})
    ->ArgNames({"world", "height"})
    ->Iterations(kTiles)
    ->Unit(benchmark::kMillisecond);

// Flies 20000 units (about a level) at 4K with every tile painted as soon
// as it is asked for; reports the most tile memory held at once.
void BM_LevelTileMemory(benchmark::State& state) {
    const bool drop = state.range(0) != 0;
    benchsdl::Sdl sdl(64, 64);
    gfx::View v;
    v.scale = scaleFor(2160);
    double peak = 0;
    for (auto _ : state) {
        gfx::dropStageTiles();
        gfx::setDropPassedTiles(drop);
        gfx::gpuFakeAsync(true);
        int most = 0;
        for (double scroll = 0; scroll < 20000; scroll += 20) {
            gfx::gpuBeginFrame();
            gfx::drawStageGround(v, 0, 5, scroll);
            gfx::gpuFakeAsyncRun(100);
            most = std::max(most, gfx::gpuTextureCount());
        }
        peak = most * 600 * v.scale * 400 * v.scale * 4 / (1 << 20);
        gfx::gpuFakeAsync(false);
    }
    gfx::setDropPassedTiles(true);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_LevelTileMemory)->Arg(0)->Arg(1)->ArgName("drop")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
