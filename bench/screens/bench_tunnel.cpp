// One frame of the bonus tunnel mid-flight at 1280 x 720 on SDL's software
// renderer under the dummy video driver: the ticks, the scene (backdrop,
// dust, guide path, gates, the lead insect and the dragonfly as 3D models,
// sparks) and the HUD on the overlay. Counters: blits and rectangles per
// frame, geometry calls per frame (the models' texture runs).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <vector>

#include "app/ctx.h"
#include "app/switches.h"
#include "game/tunnel.h"
#include "gfx/gpu/gpu.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "screens/tunnel.h"
#include "store/store.h"

namespace {

void BM_TunnelFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        SDL_Quit();
        return;
    }
    gfx::gpuSetScale(1);
    gfx::gpuInit(renderer);
    store::init();
    app::testSwitches().bot = true;  // the autopilot flies
    std::vector<screens::CueCall> cues;
    screens::testing::recordCues(&cues);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    app::Ctx ctx;
    ctx.overlay = cairo_create(surface);
    ctx.w = 1280;
    ctx.h = 720;
    ctx.dt = 1.0 / 60;

    auto screen = screens::makeTunnel(32);
    game::Tunnel& tunnel = *screens::testing::inspectTunnel(*screen).tunnel;
    auto frame = [&] {
        gfx::gpuBeginFrame();
        cues.clear();
        ctx.time += ctx.dt;
        cairo_save(ctx.overlay);
        cairo_set_operator(ctx.overlay, CAIRO_OPERATOR_CLEAR);
        cairo_paint(ctx.overlay);
        cairo_restore(ctx.overlay);
        screen->update(ctx);
    };
    // Past the song wait, then into the busy middle of the flight.
    for (int i = 0; i < 60; ++i) frame();
    tunnel.time = 14;

    // One recorded frame for the counters (the recording passes the calls on).
    gfx::gpuRecordStart(true);
    frame();
    gfx::gpuRecordStop();
    int geometry = 0, other = 0;
    for (const gfx::GpuOp& op : gfx::gpuRecordLog()) (op.kind == gfx::GpuOpKind::Geometry ? geometry : other)++;

    for (auto _ : state) frame();
    state.counters["blits"] = other;
    state.counters["geometry"] = geometry;

    screen.reset();
    screens::testing::recordCues(nullptr);
    cairo_destroy(ctx.overlay);
    cairo_surface_destroy(surface);
    gfx::gpuShutdown();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_TunnelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
