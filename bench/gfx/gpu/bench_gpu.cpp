// The texture cache, named sprites through it and the painter threads of
// the GPU layer, on SDL's software renderer without a display.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"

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

// A frame's worth of main-thread painting (a few milliseconds) while a long
// job keeps a second thread busy on the same core, as on a two-core machine
// whose other core is taken. Arg 1: the job on a painter thread; 0: on a
// plain thread of the main thread's priority, as painters ran before.
// Wall time per frame over the frame's own CPU time is what the other
// thread takes from it (the counter "wall_per_cpu": 1 when it takes nothing).
void BM_FrameBesideAPainter(benchmark::State& state) {
    cpu_set_t all;
    sched_getaffinity(0, sizeof all, &all);
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    sched_setaffinity(0, sizeof one, &one);  // the threads started below inherit it
    {
        Sdl sdl;
        std::atomic<bool> stop{false};
        auto busy = [&stop](cairo_t* cr) {
            while (!stop.load()) paintTile(cr);
        };
        cairo_surface_t* job = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 400);
        std::thread plain;
        if (state.range(0) == 1) {
            gfx::gpuPaintAsync("bg:busy", 600, 400, busy, true);
        } else {
            plain = std::thread([&] {
                cairo_t* cr = cairo_create(job);
                busy(cr);
                cairo_destroy(cr);
            });
        }
        cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 400);
        cairo_t* cr = cairo_create(frame);
        double cpu = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            timespec c0{}, c1{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
            for (int i = 0; i < 4; ++i) paintTile(cr);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
            cpu += (c1.tv_sec - c0.tv_sec) + (c1.tv_nsec - c0.tv_nsec) / 1e9;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        stop = true;
        if (plain.joinable()) plain.join();
        while (state.range(0) == 1 && gfx::gpuAsyncFinished() == 0) std::this_thread::yield();
        gfx::gpuPumpAsync(1);
        cairo_destroy(cr);
        cairo_surface_destroy(frame);
        cairo_surface_destroy(job);
        state.counters["wall_per_cpu"] = cpu > 0 ? wall / cpu : 0;
    }
    sched_setaffinity(0, sizeof all, &all);
}
BENCHMARK(BM_FrameBesideAPainter)->Arg(0)->Arg(1)->ArgNames({"painter"})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
