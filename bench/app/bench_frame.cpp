// One idle frame of the main loop under SDL's software renderer: clear the
// overlay, upload it, copy it over the frame and present. The menu's
// backdrop variant paints a translucent gradient first, the case in which
// the software renderer has to straighten the overlay's alpha; bound to the
// GPU layer, the overlay is blended into the window without its texture.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>
#include <cstdlib>

#include "app/overlay.h"
#include "gfx/gpu/gpu.h"

namespace {

void frame(benchmark::State& state, bool translucent, bool bound = false) {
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
    if (bound) gfx::gpuInit(r);
    app::Overlay o;
    for (auto _ : state) {
        app::ensureOverlay(o, r, w, h);
        SDL_SetRenderDrawColor(r, 2, 3, 9, 255);
        SDL_RenderClear(r);
        cairo_t* cr = app::beginOverlay(o, 1.0);
        if (translucent) {
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.2, 0.4, 0.9);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.0, 0.0, 0.1, 0.3);
            cairo_set_source(cr, p);
            cairo_paint(cr);
            cairo_pattern_destroy(p);
        }
        app::compositeOverlay(o, r, cr);
        SDL_RenderPresent(r);
    }
    state.SetItemsProcessed(state.iterations());
    app::destroyOverlay(o);
    if (bound) gfx::gpuShutdown();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
}

void BM_IdleFrame(benchmark::State& state) { frame(state, false); }
void BM_TranslucentFrame(benchmark::State& state) { frame(state, true); }
void BM_TranslucentFrameBound(benchmark::State& state) { frame(state, true, true); }

}  // namespace

BENCHMARK(BM_IdleFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslucentFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslucentFrameBound)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
