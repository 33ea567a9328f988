// Copies at another size than their picture's on SDL's CPU renderer, as a
// fight draws them in a full-HD window: banks of fog stretched over the
// field and cut by its clip as they drift, and shots and creatures turned
// at a size and angle not drawn before. Time per frame.
// Args: 0 fog banks, 1 turned at new sizes; 1 blended by the layer, 0 by SDL.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>

#include "gfx/core/gpu.h"
#include "gfx/play/sdl_bench.h"

namespace {

constexpr int kWinW = 1920, kWinH = 1080;

// A soft round light fading to clear at its rim, like the fog's picture.
void paintLight(cairo_t* cr, void*) {
    const double r = cairo_image_surface_get_width(cairo_get_target(cr)) / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(r, r, 0, r, r, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void BM_StretchedCopies(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    benchsdl::Sdl sdl(kWinW, kWinH);
    const bool fog = state.range(0) == 0;
    gfx::gpuOwnBlending(state.range(1) != 0);
    gfx::gpuBeginFrame();
    SDL_Texture* tex = gfx::gpuTexture("light", fog ? 270 : 40, fog ? 270 : 40, paintLight, nullptr);
    if (!tex) {
        state.SkipWithError("no texture");
        return;
    }
    double t = 0;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        t += 1.0 / 60;
        if (fog) {
            // The field in the middle of the window, the banks drifting right.
            gfx::gpuSetClip(150, 0, 1620, 1080);
            for (int j = 0; j < 7; ++j) {
                const double x = std::fmod(100 + 230 * j + (20 + 11 * j) * 60 * t, 1900) - 400;
                gfx::gpuBlitTinted(tex, x, 140 * j - 60, 702, 378, 0xE8F0F8, 0.22);
            }
            gfx::gpuClearClip();
        } else {
            // Growing and spinning, so no size and angle repeats.
            for (int k = 0; k < 100; ++k) {
                const double side = 30 + std::fmod(k * 7 + 60 * t, 40);
                const double x = 40 + (k * 173) % (kWinW - 80), y = 40 + (k * 97) % (kWinH - 80);
                gfx::gpuBlitAdditiveRotated(tex, x, y, side, side, 40 * t + 3.1 * k, 0xFFC080, 0.9, k % 3 == 0);
            }
        }
        SDL_RenderFlush(sdl.renderer);
    }
    gfx::gpuOwnBlending(true);
}
BENCHMARK(BM_StretchedCopies)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace
