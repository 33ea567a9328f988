// The menus' space backdrop: one whole frame under SDL's software renderer
// once its pictures have arrived (about 550 copies), and the pictures
// themselves: the nebula as one painter thread paints it, the planet and
// ring halves at 1080p and GPU scale 2, and the moon, the one picture
// painted on the main thread, at 4K.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>

#include "app/ctx.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "screens/backdrop.h"
#include "screens/screens.h"

namespace {

namespace sky = screens::sky;

// Args: window width and height.
void BM_BackdropFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const int w = int(state.range(0)), h = int(state.range(1));
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) {
        state.SkipWithError(SDL_GetError());
        SDL_Quit();
        return;
    }
    gfx::gpuInit(r);
    app::Ctx ctx;
    ctx.w = w;
    ctx.h = h;
    ctx.time = 5;
    gfx::gpuBeginFrame();
    screens::drawBackdrop(ctx);
    while (gfx::gpuAsyncQueued() > 0) {
        gfx::gpuPumpAsync(6);
        SDL_Delay(5);
    }
    int calls = 0;
    for (auto _ : state) {
        ctx.time += 1.0 / 60;
        gfx::gpuBeginFrame();
        screens::drawBackdrop(ctx);
        SDL_RenderFlush(r);
        calls = gfx::gpuDrawCalls();
    }
    state.counters["draw_calls"] = calls;
    gfx::gpuShutdown();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
}
BENCHMARK(BM_BackdropFrame)->Args({1280, 720})->Args({1920, 1080})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// A painter-thread picture on a fresh surface of w x h device pixels at
// GPU scale g, as a job gets it.
template <class Paint>
void picture(benchmark::State& state, int w, int h, double g, Paint paint) {
    for (auto _ : state) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_surface_set_device_scale(s, g, g);
        cairo_t* cr = cairo_create(s);
        paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    state.counters["pixels"] = double(w) * h;
}

void BM_Nebula(benchmark::State& state) { picture(state, 1024, 576, 1, sky::paintNebula); }
BENCHMARK(BM_Nebula)->Unit(benchmark::kMillisecond);

void BM_Galaxy(benchmark::State& state) { picture(state, 256, 256, 1, sky::paintGalaxy); }
BENCHMARK(BM_Galaxy)->Unit(benchmark::kMillisecond);

void BM_Planet1080Scale2(benchmark::State& state) {
    const sky::PlanetTextures px = sky::planetTextures(1080, 2);
    picture(state, px.planetPx, px.planetPx, 2, sky::paintPlanet);
}
BENCHMARK(BM_Planet1080Scale2)->Unit(benchmark::kMillisecond);

void BM_Ring1080Scale2(benchmark::State& state) {
    const sky::PlanetTextures px = sky::planetTextures(1080, 2);
    picture(state, px.ringW, px.ringH, 2, [](cairo_t* cr) { sky::paintRing(cr, true); });
}
BENCHMARK(BM_Ring1080Scale2)->Unit(benchmark::kMillisecond);

// The moon as gfx::painted paints it for a 2160-pixel-high window: 0.22 K
// across, K = 0.33 h.
void BM_Moon4K(benchmark::State& state) {
    const double density = 0.22 * 0.33 * 2160 / 128;
    const int px = 2 * int(std::lround(0.5 * 128 * density));
    for (auto _ : state) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
        cairo_t* cr = cairo_create(s);
        benchmark::DoNotOptimize(gfx::paintSprite(cr, sky::paintMoon, 0, 0, 128, px, px));
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    state.counters["px"] = px;
}
BENCHMARK(BM_Moon4K)->Unit(benchmark::kMillisecond);

}  // namespace
