// The overlay's scan for painted tiles over a window-sized surface laid out
// as a fight's HUD leaves it: a strip of gauges and values along the top, a
// few labels down the sides, the rest clear (about a fifth of the tiles
// hit, as in a fight at 1280x720); the wide scan and the plain one.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "app/overlay.h"
#include "gfx/gpu/gpu_simd.h"

namespace {

void hud(cairo_t* cr, int w, int h) {
    cairo_set_source_rgba(cr, 0.9, 0.8, 0.3, 0.8);
    cairo_rectangle(cr, 8, 6, w - 16, 34);
    cairo_fill(cr);
    for (int y = 60; y < h - 40; y += 90) {
        cairo_rectangle(cr, 10, y, 150, 20);
        cairo_rectangle(cr, w - 170, y + 30, 150, 20);
    }
    cairo_fill(cr);
}

void boxes(benchmark::State& state, bool plain) {
    gfx::detail::forcePlainLoops(plain);
    const int w = int(state.range(0)), h = int(state.range(1));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    hud(cr, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::size_t boxes = 0;
    for (auto _ : state) {
        boxes = app::paintedBoxes(data, stride, w, h).size();
        benchmark::DoNotOptimize(boxes);
    }
    state.counters["boxes"] = double(boxes);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * stride * h);
    cairo_surface_destroy(s);
    gfx::detail::forcePlainLoops(false);
}

void BM_PaintedBoxes(benchmark::State& state) { boxes(state, false); }
void BM_PaintedBoxesPlain(benchmark::State& state) { boxes(state, true); }

// A fight's overlay boxes as they stay from frame to frame (about 0.3 M
// words at 1920x1080, a third of them painted): each row swapped over what
// the texture already holds, none changed; the wide pass and the plain one.
void swapKept(benchmark::State& state, bool plain) {
    gfx::detail::forcePlainLoops(plain);
    constexpr int kRowW = 320, kRows = 1000;
    std::vector<std::uint32_t> src(std::size_t(kRowW) * kRows), held(src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = (i % 3 == 0) ? 0xC0000000u | std::uint32_t(i * 2654435761u >> 8) : 0;
    for (int y = 0; y < kRows; ++y)
        app::swapRedBlueChanged(src.data() + std::size_t(y) * kRowW, held.data() + std::size_t(y) * kRowW, kRowW);
    for (auto _ : state) {
        bool changed = false;
        for (int y = 0; y < kRows; ++y)
            changed |= app::swapRedBlueChanged(src.data() + std::size_t(y) * kRowW,
                                               held.data() + std::size_t(y) * kRowW, kRowW);
        benchmark::DoNotOptimize(changed);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(src.size()) * 4);
    gfx::detail::forcePlainLoops(false);
}

void BM_SwapRedBlueChanged(benchmark::State& state) { swapKept(state, false); }
void BM_SwapRedBlueChangedPlain(benchmark::State& state) { swapKept(state, true); }

}  // namespace

BENCHMARK(BM_SwapRedBlueChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwapRedBlueChangedPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintedBoxes)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintedBoxesPlain)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
