// The touch controls as the play screen paints them every frame on a
// 1280x720 overlay (live, one finger on the stick and one on fire), and the
// per-frame action bits.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include "app/ctx.h"
#include "gfx/core/draw.h"
#include "gfx/core/view.h"
#include "platform/touch.h"

namespace {

const gfx::View kView{370, 0, 0.9, 0, 0};

void press(SDL_FingerID id, double x, double y) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = id;
    e.tfinger.x = float(x / 1280);
    e.tfinger.y = float(y / 720);
    touch::handleEvent(e);
}

struct Overlay {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    app::Ctx ctx;
    Overlay() {
        ctx.overlay = cairo_create(surface);
        ctx.w = 1280;
        ctx.h = 720;
        ctx.uiScale = 1;
        touch::setFrame(1280, 720, 0, 0, false);
        touch::draw(ctx, kView, -1, false, true);
        touch::beginFrame();
        double x, y, r;
        touch::geometry(ctx, kView, touch::Stick, &x, &y, &r);
        press(1, x + 0.5 * r, y - 0.5 * r);
        touch::geometry(ctx, kView, touch::FireButton, &x, &y, &r);
        press(2, x, y);
    }
    ~Overlay() {
        cairo_destroy(ctx.overlay);
        cairo_surface_destroy(surface);
    }
};

void BM_TouchDraw(benchmark::State& state) {
    gfx::registerBundledFonts();
    Overlay o;
    for (auto _ : state) {
        touch::draw(o.ctx, kView, -1, state.range(0) != 0, true);
        touch::beginFrame();
    }
    cairo_surface_flush(o.surface);
}
BENCHMARK(BM_TouchDraw)->Arg(0)->Arg(1)->ArgName("setup");

void BM_TouchActions(benchmark::State& state) {
    Overlay o;
    for (auto _ : state) benchmark::DoNotOptimize(touch::actions());
}
BENCHMARK(BM_TouchActions);

}  // namespace
