// The layer's big blends on SDL's CPU renderer in a full-HD window, their
// rows on the calling thread alone or shared with the row helper: a
// translucent full-window fill, a faded copy of a 512 x 512 picture, the
// fog's stretch over the whole window, a bent 600-pixel mesh, and fills
// just above the size from which blends are shared (what waking the
// helper costs), one and twenty in a row.
// Time per blend, wall clock; CPU time is the process's (both threads).
// Args: blend kind (0 fill, 1 copy, 2 stretch, 3 mesh, 4 a small fill,
// 5 twenty small fills); 1 shared, 0 not.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>

#include "gfx/gpu/gpu.h"
#include "gfx/play/sdl_bench.h"

namespace {

constexpr int kWinW = 1920, kWinH = 1080;

// Translucent everywhere but a ring: every pixel blends.
void paintHaze(cairo_t* cr, void*) {
    const double r = cairo_image_surface_get_width(cairo_get_target(cr)) / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(r, r, 0, r, r, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.6, 0.7, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.3, 0.4, 0.6, 0.4);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.1, 0.2, 0.1);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void bend(double u, double v, const void*, double* dx, double* dy) {
    *dx = 0.03 * std::sin(6 * v);
    *dy = 0.02 * std::sin(5 * u);
}

void BM_SharedBlend(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    benchsdl::Sdl sdl(kWinW, kWinH);
    gfx::gpuSplitRows(state.range(1) ? gfx::RowSplit::Shared : gfx::RowSplit::Off);
    gfx::gpuBeginFrame();
    SDL_Texture* tex = gfx::gpuTexture("haze", 512, 512, paintHaze, nullptr);
    if (!tex) {
        state.SkipWithError("no texture");
        return;
    }
    const int kind = int(state.range(0));
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        switch (kind) {
            case 0: gfx::gpuFillRect(0, 0, kWinW, kWinH, 0x203040, 0.3); break;
            case 4: gfx::gpuFillRect(0, 0, 600, 440, 0x203040, 0.3); break;
            case 5: for (int i = 0; i < 20; ++i) gfx::gpuFillRect(0, 0, 600, 440, 0x203040, 0.3); break;
            case 1: gfx::gpuBlit(tex, 700, 300, 512, 512, 0.8); break;
            case 2: gfx::gpuBlitTinted(tex, 0, 0, kWinW, kWinH, 0xC0E0FF, 0.4); break;
            default:
                gfx::gpuBlitWarped(tex, 960, 540, 600, 600, 12, gfx::WarpBlend::Normal, 0xFFFFFF, 0.9, bend, nullptr,
                                   16);
        }
        SDL_RenderFlush(sdl.renderer);
    }
    gfx::gpuSplitRows(gfx::RowSplit::Shared);
}
BENCHMARK(BM_SharedBlend)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
