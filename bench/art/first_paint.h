// A sprite's first paint as a cache miss on the main thread pays it: a
// fresh ARGB32 surface of the pixel size gfx::painted picks for `size`
// units at view scale 1.35 (the play field at 1080 lines) or another
// density and device scale 1 or 2, the sprite transform, the paint. Shared
// by the beast and insect painter benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "gfx/core/sprites.h"

namespace firstpaint {

constexpr double kViewScale = 1.35;

// Device pixels across, as gfx::painted sizes the texture.
inline int pixels(double size, double deviceScale, double density = kViewScale) {
    return std::max(4, static_cast<int>(2 * std::lround(0.5 * deviceScale * size * density)));
}

// Runs the benchmark loop; the argument range(0) is the device scale.
inline void run(benchmark::State& state, gfx::SpritePainter painter, int a, int b, double size,
                double density = kViewScale) {
    const double scale = static_cast<double>(state.range(0));
    const int px = pixels(size, scale, density);
    for (auto _ : state) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
        cairo_surface_set_device_scale(s, scale, scale);
        cairo_t* cr = cairo_create(s);
        benchmark::DoNotOptimize(gfx::paintSprite(cr, painter, a, b, size, px / scale, px / scale));
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    state.counters["px"] = px;
}

// A sprite as the play field asks for it: painter, first int, size in
// units and its density over the view scale (1 for most; the hyena's
// fangs are painted 1.8 times finer).
struct Sprite {
    const char* name;
    gfx::SpritePainter painter;
    int a;
    double size;
    double density = 1;
};

// Registers BM_<prefix>/<name>/<device scale> for each sprite, device scale
// 1 and 2, in milliseconds. Returns true, for a static initialiser.
inline bool registerAll(const std::string& prefix, std::initializer_list<Sprite> sprites) {
    for (const Sprite& s : sprites)
        benchmark::RegisterBenchmark(("BM_" + prefix + "/" + s.name).c_str(),
                                     [s](benchmark::State& state) { run(state, s.painter, s.a, 0, s.size, kViewScale * s.density); })
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond);
    return true;
}

}  // namespace firstpaint
