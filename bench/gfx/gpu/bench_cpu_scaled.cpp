// Copies at another size than their picture's on SDL's CPU renderer, as a
// fight draws them in a full-HD window: banks of fog stretched over the
// field and cut by its clip as they drift, and shots and creatures turned
// at a size and angle not drawn before, glows shrunk to a size not drawn
// before, and ground tiles a pixel taller than painted scrolling past the
// window's top. Time per frame.
// Args: 0 fog banks, 1 turned at new sizes, 2 shrunk glows, 3 ground tiles;
// 1 blended by the layer, 0 by SDL.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>

#include "gfx/gpu/gpu.h"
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

// An opaque tile of ground, shaded so that any change of sampling shows.
void paintTile(cairo_t* cr, void*) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 810, 540);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.3, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.5, 0.4, 0.2);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void BM_StretchedCopies(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    benchsdl::Sdl sdl(kWinW, kWinH);
    const int kind = int(state.range(0));
    const bool fog = kind == 0;
    gfx::gpuOwnBlending(state.range(1) != 0);
    gfx::gpuBeginFrame();
    const int side = kind == 0 ? 270 : kind == 2 ? 94 : 40;
    SDL_Texture* tex = kind == 3 ? gfx::gpuTexture("tile", 810, 540, paintTile, nullptr)
                                 : gfx::gpuTexture("light", side, side, paintLight, nullptr);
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
        } else if (kind == 2) {
            // Shrinking as they fade, a size a frame.
            for (int k = 0; k < 150; ++k) {
                const double d = 12 + std::fmod(k * 5 + 30 * t, 30);
                const double x = 40 + (k * 173) % (kWinW - 80), y = 40 + (k * 97) % (kWinH - 80);
                gfx::gpuBlitAdditive(tex, x, y, d, d, 0xFF7040, 0.8);
            }
        } else if (kind == 3) {
            // The field's column of tiles, scrolling down.
            gfx::gpuSetClip(555, 0, 810, 1080);
            const double scroll = std::fmod(90 * t, 540.5);
            for (int j = -1; j < 2; ++j) gfx::gpuBlit(tex, 555, scroll + 540.5 * j, 810, 540.5, 1);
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
BENCHMARK(BM_StretchedCopies)->ArgsProduct({{0, 1, 2, 3}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace
