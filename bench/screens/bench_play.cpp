// One play-screen frame of 0.1 s (twelve ticks of the level, their events,
// the effects' update) with the effects at their 6,000-particle cap. No
// renderer: this is the frame's work on the main thread before drawing.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "app/ctx.h"
#include "app/switches.h"
#include "game/world.h"
#include "gfx/play/fx.h"
#include "screens/play.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"

namespace {

void BM_PlayFrame12Ticks(benchmark::State& state) {
    store::init();
    store::settings().effects = 2;
    store::progress().runActive = false;
    app::testSwitches().god = true;
    app::testSwitches().fire = true;
    std::vector<screens::CueCall> cues;
    screens::testing::recordCues(&cues);  // no device: keep the cue calls cheap and visible

    auto screen = screens::makePlay(0);
    screens::testing::PlayParts parts = screens::testing::inspect(*screen);
    parts.world->skipTo(60);  // a busy stretch of the first level

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    app::Ctx ctx;
    ctx.overlay = cairo_create(surface);
    ctx.w = 1280;
    ctx.h = 720;
    ctx.dt = 0.1;

    // Fill the effects to their cap with explosions spread over the field.
    gfx::Fx& fx = *parts.fx;
    for (int i = 0; fx.particles.size() < fx.cap && i < 5000; ++i)
        fx.explosion({30.0 + (i * 37) % 540, 40.0 + (i * 53) % 720}, 40, i % 2, *parts.clock);
    const std::vector<gfx::Particle> full = fx.particles;
    const double born = *parts.clock;

    for (auto _ : state) {
        state.PauseTiming();
        // Freshly born at the play clock, so every frame moves 6,000 live
        // particles.
        fx.particles = full;
        for (gfx::Particle& p : fx.particles) p.born += *parts.clock - born;
        cues.clear();
        state.ResumeTiming();
        ctx.time += 0.1;
        screen->update(ctx);
        benchmark::DoNotOptimize(fx.particles.data());
    }
    state.counters["particles"] = static_cast<double>(full.size());
    screens::testing::recordCues(nullptr);
    screen.reset();
    cairo_destroy(ctx.overlay);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_PlayFrame12Ticks)->Unit(benchmark::kMicrosecond);

}  // namespace
