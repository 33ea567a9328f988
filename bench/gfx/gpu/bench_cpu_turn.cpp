// Turned copies on SDL's CPU renderer, as a fight draws its spinning shots
// and creatures: a picture drawn at its own size, at an angle that never
// repeats, a hundred times a frame in a full-HD window. Time per frame.
// Args: picture side in pixels; 0 faded, 1 added, 2 tinted, 3 faded and
// then added at the same angle (a wing and its glow: asked for twice in a
// frame, never again).
// BM_HeldTurns: copies that hold their angle from frame to frame, which
// are kept turned: Arg 0 forty 160-pixel pictures (a still beast's parts,
// clouds), 1 a beam's warning line across the field (a 64-pixel picture
// drawn 4 x 1700 pixels at -19 degrees), whose turned box is mostly clear.
// Time per frame.
// BM_BigTurns: big copies at an angle that never repeats, twenty a frame:
// Arg 0 a 64-pixel soft ball drawn at 240 pixels (a beast's death puffs),
// 1 an opaque 200-pixel square at its own size (a beast's part), whose
// turned box it fills. Time per frame.
// BM_TurnRows: the smooth turn alone, without SDL or a blend: a picture of
// the given side turned whole at 64 angles, half of them mirrored. Time per
// 64 pictures. Arg 1: 1 with the plain loops forced (machines without AVX2).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "gfx/gpu/gpu_simd.h"
#include "gfx/play/sdl_bench.h"

namespace {

constexpr int kWinW = 1920, kWinH = 1080, kCopies = 100;

// A soft glowing ball with clear corners, like most shots.
void paintBall(cairo_t* cr, void*) {
    const double r = cairo_image_surface_get_width(cairo_get_target(cr)) / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(r, r, 0, r, r, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.9, 0.4, 0.1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0, 0.2, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A picture painted for the first frame; the benchmark skipped without it.
SDL_Texture* picture(benchmark::State& state, const char* name, int side, void (*paint)(cairo_t*, void*)) {
    gfx::gpuBeginFrame();
    SDL_Texture* tex = gfx::gpuTexture(name, side, side, paint, nullptr);
    if (!tex) state.SkipWithError("no texture");
    return tex;
}

void BM_TurnedCopies(benchmark::State& state) {
    // Smooth sampling, as the game's pictures are drawn.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    benchsdl::Sdl sdl(kWinW, kWinH);
    const int side = int(state.range(0));
    const int mode = int(state.range(1));
    SDL_Texture* tex = picture(state, "ball", side, paintBall);
    if (!tex) return;
    double angle = 0.37;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        for (int k = 0; k < kCopies; ++k) {
            angle += 3.071;  // never the same angle twice
            const double x = 40 + (k * 173) % (kWinW - 80), y = 40 + (k * 97) % (kWinH - 80);
            switch (mode) {
                case 0: gfx::gpuBlitRotated(tex, x, y, side, side, angle, 0.8); break;
                case 1: gfx::gpuBlitAdditiveRotated(tex, x, y, side, side, angle, 0xFFC080, 0.9, false); break;
                case 2: gfx::gpuBlitTintedRotated(tex, x, y, side, side, angle, 0x60A0FF, 0.7, k % 2 == 0); break;
                default:
                    gfx::gpuBlitRotated(tex, x, y, side, side, angle, 0.8);
                    gfx::gpuBlitAdditiveRotated(tex, x, y, side, side, angle, 0xFFC080, 0.4, false);
                    break;
            }
        }
        SDL_RenderFlush(sdl.renderer);
    }
}
BENCHMARK(BM_TurnedCopies)
    ->ArgsProduct({{24, 64}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

// A beam's picture: bright along its middle, clear at its sides.
void paintLine(cairo_t* cr, void*) {
    const double w = cairo_image_surface_get_width(cairo_get_target(cr));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.6, 0.7, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.9, 0.95, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.6, 0.7, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void BM_HeldTurns(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    benchsdl::Sdl sdl(kWinW, kWinH);
    const bool line = state.range(0) == 1;
    SDL_Texture* tex = line ? picture(state, "line", 64, paintLine) : picture(state, "ball", 160, paintBall);
    if (!tex) return;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        if (line) {
            gfx::gpuBlitAdditiveRotated(tex, 900, 540, 4, 1700, -19, 0xFF4060, 0.6, false);
        } else {
            for (int k = 0; k < 40; ++k)
                gfx::gpuBlitRotated(tex, 100 + (k * 173) % (kWinW - 200), 100 + (k * 97) % (kWinH - 200), 160, 160,
                                    11.5 + 7 * k, 0.9);
        }
        SDL_RenderFlush(sdl.renderer);
    }
}
BENCHMARK(BM_HeldTurns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void paintSquare(cairo_t* cr, void*) {
    cairo_set_source_rgb(cr, 0.3, 0.6, 0.2);
    cairo_paint(cr);
}

void BM_BigTurns(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    benchsdl::Sdl sdl(kWinW, kWinH);
    const bool square = state.range(0) == 1;
    SDL_Texture* tex = square ? picture(state, "square", 200, paintSquare) : picture(state, "ball", 64, paintBall);
    if (!tex) return;
    const double side = square ? 200 : 240;
    double angle = 0.37;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        for (int k = 0; k < 20; ++k) {
            angle += 3.071;
            gfx::gpuBlitRotated(tex, 200 + (k * 173) % (kWinW - 400), 200 + (k * 97) % (kWinH - 400), side, side, angle,
                                0.8);
        }
        SDL_RenderFlush(sdl.renderer);
    }
}
BENCHMARK(BM_BigTurns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TurnRows(benchmark::State& state) {
    const int side = int(state.range(0));
    gfx::detail::forcePlainLoops(state.range(1) == 1);
    std::vector<Uint32> px(std::size_t(side) * side);
    std::uint32_t h = 1;
    for (Uint32& v : px) v = h = h * 1664525u + 1013904223u;
    std::vector<gfx::detail::TurnPlan> plans;
    for (int k = 0; k < 64; ++k) plans.push_back(gfx::detail::planTurn(side, side, 3.7 + k * 5.53, k % 2 == 1, true));
    std::vector<Uint32> row(std::size_t(side) * 2);
    for (auto _ : state)
        for (const auto& p : plans)
            for (int y = 0; y < p.box.h; ++y) {
                int first = 0, end = 0;
                gfx::detail::turnRow(p, px.data(), side, y, 0, row.data(), p.box.w, &first, &end);
                benchmark::DoNotOptimize(row.data());
            }
    gfx::detail::forcePlainLoops(false);
}
BENCHMARK(BM_TurnRows)->ArgsProduct({{24, 64, 160}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
