// The title logo as the menu draws it every frame: the liquid scene inside
// the letters is painted live, the glow and edge come from the cache.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "app/ctx.h"
#include "gfx/core/draw.h"
#include "screens/logo.h"

namespace {

const bool kFontsRegistered = gfx::registerBundledFonts();

// Arg: the UI scale in tenths (10 = a 1280 x 720 window, 15 = 1920 x 1080).
void BM_DrawLogo(benchmark::State& state) {
    const double u = static_cast<double>(state.range(0)) / 10;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(1280 * u), int(720 * u));
    cairo_t* cr = cairo_create(s);
    app::Ctx ctx;
    ctx.overlay = cr;
    ctx.w = 1280 * u;
    ctx.h = 720 * u;
    ctx.uiScale = u;
    for (auto _ : state) {
        ctx.time += 1.0 / 60;
        screens::drawLogo(ctx, ctx.w / 2, 30 * u);
    }
    if (!kFontsRegistered) state.SkipWithError("bundled fonts not found");
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_DrawLogo)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
