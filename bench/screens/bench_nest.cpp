// The nest's background: per-pixel wood at a third of the resolution,
// scaled up, with its branches, amber and sparks; and the medallion. Both
// are painted on a painter thread whenever the window size changes; the
// figures say how long the nest stands on plain wood and without its medal.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "app/ctx.h"
#include "gfx/core/draw.h"
#include "screens/nest.h"
#include "screens/nest_art.h"
#include "screens/sound.h"
#include "store/store.h"

namespace {

void clear(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Args: window width and height, UI scale 1.
void BM_PaintNest(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const screens::NestLayout l = screens::nestLayout(w, h, 1, true);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    screens::NestBackground b{static_cast<double>(w), static_cast<double>(h), l.cx, l.cy, 1};
    for (auto _ : state) {
        clear(cr);
        screens::paintNest(cr, &b);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_PaintNest)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// Args: window width and height, UI scale 1.
void BM_PaintMedallion(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const screens::NestLayout l = screens::nestLayout(w, h, 1, true);
    const int side = static_cast<int>(2 * l.radius + 40);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, static_cast<int>(side + 0.55 * l.radius));
    cairo_t* cr = cairo_create(s);
    screens::NestMedal m{l.radius, 1};
    for (auto _ : state) {
        clear(cr);
        screens::paintMedallion(cr, &m);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_PaintMedallion)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// One nest frame on the overlay at 1280 x 720 (no renderer, so the GPU
// layer's part is left out): the statistics, tabs and the nine upgrade
// cards with their texts, icons and buttons.
void BM_NestFrame(benchmark::State& state) {
    gfx::registerBundledFonts();
    store::init();
    store::progress().credits = 500;
    std::vector<screens::CueCall> cues;
    screens::testing::recordCues(&cues);
    screens::Hangar nest(1);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    app::Ctx ctx;
    ctx.overlay = cairo_create(surface);
    ctx.w = 1280;
    ctx.h = 720;
    ctx.dt = 1.0 / 60;
    for (auto _ : state) {
        ctx.time += ctx.dt;
        clear(ctx.overlay);
        nest.update(ctx);
    }
    screens::testing::recordCues(nullptr);
    cairo_destroy(ctx.overlay);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_NestFrame)->Unit(benchmark::kMillisecond);

}  // namespace
