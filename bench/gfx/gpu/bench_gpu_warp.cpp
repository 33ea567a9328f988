// Bending creatures' meshes on SDL's CPU renderer, as a fight draws its
// beasts and insects: a picture on a grid of 8 x 8 cells, bent a little
// differently on every call, thirty times a frame in a full-HD window.
// Time per frame. Args: creature side in pixels (136 as a beast's
// segment); 0 faded, 1 added, 2 shadow; 1 drawn by the layer itself, 0 by
// SDL.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>

#include "gfx/gpu/gpu.h"
#include "gfx/play/sdl_bench.h"

namespace {

constexpr int kWinW = 1920, kWinH = 1080, kMeshes = 30, kGrid = 8;

// A body with a soft rim and clear corners, like the beasts.
void paintBody(cairo_t* cr, void*) {
    const double r = cairo_image_surface_get_width(cairo_get_target(cr)) / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(r, r * 0.9, 0, r, r, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.7, 0.3, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 0.5, 0.3, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0.0, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Breathing and a swaying tail, its phase in ctx.
void sway(double u, double v, const void* ctx, double* dx, double* dy) {
    const double t = *static_cast<const double*>(ctx);
    *dx = 0.03 * std::sin(6 * v + t) * v;
    *dy = 0.02 * std::sin(3 * t) * (u - 0.5);
}

void BM_WarpedMeshes(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    benchsdl::Sdl sdl(kWinW, kWinH);
    const int side = int(state.range(0));
    const auto blend = static_cast<gfx::WarpBlend>(state.range(1));
    gfx::gpuOwnBlending(state.range(2) != 0);
    gfx::gpuBeginFrame();
    SDL_Texture* tex = gfx::gpuTexture("body", side, side, paintBody, nullptr);
    if (!tex) {
        state.SkipWithError("no texture");
        return;
    }
    double phase = 0.1;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        for (int k = 0; k < kMeshes; ++k) {
            phase += 0.37;  // never the same bend twice
            const double x = 60 + (k * 173) % (kWinW - 120), y = 60 + (k * 97) % (kWinH - 120);
            gfx::gpuBlitWarped(tex, x, y, side, side, 7 * k - 20, blend, 0xFFE0C0, 0.85, sway, &phase, kGrid);
        }
        SDL_RenderFlush(sdl.renderer);
    }
    gfx::gpuOwnBlending(true);
}
BENCHMARK(BM_WarpedMeshes)
    ->ArgsProduct({{96, 136, 320}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
