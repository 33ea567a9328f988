// The planet painter: one whole sprite per world at the star map's usual
// size (the globe image is 384 x 384 whatever the size, so this is also
// what any size costs). It runs on the painter threads; the figure says
// how long a planet takes to appear.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "gfx/core/sprites.h"
#include "screens/planets.h"

namespace {

// Arg: the world 0..9.
void BM_PaintPlanet(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 150, 150);
    cairo_t* cr = cairo_create(s);
    for (auto _ : state) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        benchmark::DoNotOptimize(gfx::paintSprite(cr, gfx::paintPlanet, world, 0, 256, 150, 150));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_PaintPlanet)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace
