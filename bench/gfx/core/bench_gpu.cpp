// The texture cache, named sprites through it and the painter threads of
// the GPU layer, on SDL's software renderer without a display.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "gfx/core/gpu.h"
#include "gfx/core/sprites.h"

namespace {

struct Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Sdl() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, 0);
        gfx::gpuInit(renderer);
    }
    ~Sdl() {
        gfx::gpuShutdown();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void blank(cairo_t*, void*) {}

std::string spriteKey(const char* name, int a, int b, int size10, int px) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "spr:%s:%d:%d:%d:%d", name, a, b, size10, px);
    return buf;
}

// A cache as full as the busiest screens keep it, 900 sprite keys.
void fill(int n) {
    for (int i = 0; i < n; ++i)
        gfx::gpuTexture(spriteKey("moth", i % 30, i / 30, 300, 4), 4, 4, blank, nullptr);
}

void BM_CacheHit(benchmark::State& state) {
    Sdl sdl;
    gfx::gpuBeginFrame();
    fill(900);
    const std::string key = spriteKey("moth", 17, 12, 300, 4);
    for (auto _ : state) benchmark::DoNotOptimize(gfx::gpuTexture(key, 4, 4, blank, nullptr));
}
BENCHMARK(BM_CacheHit);

// What every sprite use costs once painted: the key, the lookup, the hit.
void BM_PaintedHit(benchmark::State& state) {
    Sdl sdl;
    gfx::gpuBeginFrame();
    fill(900);
    for (int a = 0; a < 8; ++a) gfx::painted("glow", gfx::paintGlow, a, 3, 64, 1.5);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gfx::painted("glow", gfx::paintGlow, i & 7, 3, 64, 1.5));
        ++i;
    }
}
BENCHMARK(BM_PaintedHit);

// One miss at 901 entries: sorting the stamps, destroying 300 textures and
// painting the new one. Refilling between misses is not timed.
void BM_EvictionAt901(benchmark::State& state) {
    Sdl sdl;
    fill(901);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gfx::gpuBeginFrame();
        for (int i = 0; gfx::gpuTextureCount() < 901; ++i)
            gfx::gpuTexture("refill:" + std::to_string(n) + ":" + std::to_string(i), 4, 4, blank,
                            nullptr);
        gfx::gpuBeginFrame();
        const std::string key = "miss:" + std::to_string(n++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(gfx::gpuTexture(key, 4, 4, blank, nullptr));
    }
}
BENCHMARK(BM_EvictionAt901)->Unit(benchmark::kMicrosecond);

// A stand-in ground tile: gradient water and a few hundred soft shapes over
// 600 x 400 units.
void paintTile(cairo_t* cr) {
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, 400);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.05, 0.3, 0.45);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.02, 0.15, 0.3);
    cairo_set_source(cr, sea);
    cairo_paint(cr);
    cairo_pattern_destroy(sea);
    unsigned s = 0x9E3779B9u;
    for (int i = 0; i < 300; ++i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        const double x = (s & 0xFFFF) / 65535.0 * 600, y = (s >> 16) / 65535.0 * 400;
        cairo_arc(cr, x, y, 4 + (i % 9) * 3, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.8, 0.7, 0.4, 0.35);
        cairo_fill(cr);
    }
}

// Request, paint on a painter thread, wait, upload: one tile end to end.
void BM_TileJob(benchmark::State& state) {
    Sdl sdl;
    const double scale = static_cast<double>(state.range(0));
    gfx::gpuSetScale(scale);
    const int w = static_cast<int>(600 * scale), h = static_cast<int>(400 * scale);
    for (auto _ : state) {
        gfx::gpuPaintAsync("bg:tile", w, h, paintTile, true);
        while (gfx::gpuAsyncFinished() == 0) std::this_thread::yield();
        gfx::gpuPumpAsync(1);
        gfx::gpuDrop("bg:tile");
    }
    gfx::gpuSetScale(1);
}
BENCHMARK(BM_TileJob)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
