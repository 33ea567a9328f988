// The touch controls as the play screen paints them every frame on a
// 1280x720 overlay (live, one finger on the stick and one on fire), as the
// paused screen shows them (faded), and as the layout editor does; and the
// per-frame action bits. Each frame starts from a clear overlay, as the main
// loop's do.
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
    const bool setup = state.range(0) == 1, live = state.range(0) != 2;
    for (auto _ : state) {
        cairo_save(o.ctx.overlay);
        cairo_set_operator(o.ctx.overlay, CAIRO_OPERATOR_CLEAR);
        cairo_paint(o.ctx.overlay);
        cairo_restore(o.ctx.overlay);
        touch::draw(o.ctx, kView, -1, setup, live);
        if (live) touch::beginFrame();
    }
    cairo_surface_flush(o.surface);
}
BENCHMARK(BM_TouchDraw)->Arg(0)->Arg(1)->Arg(2)->ArgName("play_setup_faded");

void BM_TouchActions(benchmark::State& state) {
    Overlay o;
    for (auto _ : state) benchmark::DoNotOptimize(touch::actions());
}
BENCHMARK(BM_TouchActions);

}  // namespace
