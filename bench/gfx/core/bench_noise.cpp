// Cost of the value noise as the painters use it: one value, a 4-octave
// fractal sum, and the per-pixel fill of a one-megapixel surface.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "gfx/core/noise.h"

namespace {

void BM_NoiseValue(benchmark::State& state) {
    double x = 0.0;
    double sum = 0.0;
    for (auto _ : state) {
        sum += gfx::noise::value(x, x * 0.61, 1234u);
        x += 0.173;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NoiseValue);

void BM_NoiseFbm4(benchmark::State& state) {
    double x = 0.0;
    double sum = 0.0;
    for (auto _ : state) {
        sum += gfx::noise::fbm(x, x * 0.61, 4, 1234u);
        x += 0.173;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NoiseFbm4);

// Arg 0: a constant colour (the fill's own cost); 1: one noise value per
// pixel; 4: a 4-octave sum per pixel, as the planet and ground painters do.
void BM_FillPixelsMegapixel(benchmark::State& state) {
    const int octaves = static_cast<int>(state.range(0));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 1024);
    cairo_t* cr = cairo_create(s);
    for (auto _ : state) {
        if (octaves == 0) {
            gfx::noise::fillPixels(cr, 0.01, 0.0, 0.0, [](double, double) { return gfx::noise::RGB{0.2, 0.4, 0.6}; });
        } else if (octaves == 1) {
            gfx::noise::fillPixels(cr, 0.01, 0.0, 0.0, [](double x, double y) {
                const double v = gfx::noise::value(x, y, 7u);
                return gfx::noise::RGB{v, 0.5 * v, 1.0 - v};
            });
        } else {
            gfx::noise::fillPixels(cr, 0.01, 0.0, 0.0, [](double x, double y) {
                const double v = gfx::noise::fbm(x, y, 4, 7u);
                return gfx::noise::RGB{v, 0.5 * v, 1.0 - v};
            });
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 1024);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_FillPixelsMegapixel)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// A ground tile's pixel pass at 1080 lines (810 x 540 pixels of 0.74 field
// units): per pixel a stack of layers, each its own seed at its own scale,
// from broad patches (hundreds of pixels a cell) down to grain (a few).
// Arg: layers in the stack.
void BM_FillGroundLayers(benchmark::State& state) {
    const int layers = static_cast<int>(state.range(0));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 810, 540);
    cairo_t* cr = cairo_create(s);
    for (auto _ : state) {
        gfx::noise::fillPixels(cr, 600.0 / 810, 0.0, 0.0, [layers](double x, double y) {
            double v = 0;
            double scale = 1.0 / 260;
            for (int k = 0; k < layers; ++k, scale *= 2.2)
                v += gfx::noise::fbm(scale * x, scale * y, 3, 101u + 37u * static_cast<unsigned>(k));
            v /= layers;
            return gfx::noise::RGB{v, 0.8 * v, 0.6 * v};
        });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 810 * 540);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_FillGroundLayers)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
