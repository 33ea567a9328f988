// drawText into one overlay-sized context, the way screens call it every
// frame: no width limit, a limit the text fits, and a limit that shrinks it.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "gfx/core/draw.h"

namespace {

const bool kFontsRegistered = gfx::registerBundledFonts();

void BM_DrawText(benchmark::State& state) {
    const double maxWidth = static_cast<double>(state.range(0));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 80);
    cairo_t* cr = cairo_create(s);
    gfx::TextStyle style;
    style.size = 24;
    style.maxWidth = maxWidth;
    style.minScale = 0.3;
    for (auto _ : state) {
        gfx::drawText(cr, 320, 20, "Tarnwick Moltaven: The Nest", style);
    }
    if (!kFontsRegistered) state.SkipWithError("bundled fonts not found");
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
// 0: no limit; 600: a limit the text fits; 200: a limit that shrinks it.
BENCHMARK(BM_DrawText)->Arg(0)->Arg(600)->Arg(200);

}  // namespace
