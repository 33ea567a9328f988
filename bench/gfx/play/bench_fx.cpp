// The effects at the high setting's cap: the update and the drawing passes
// at 6,000 particles.
#include <benchmark/benchmark.h>

#include "gfx/gpu/gpu.h"
#include "gfx/play/fx.h"
#include "sdl_bench.h"

namespace {

// Explosions, dust and splashes until 6,000 particles are held.
gfx::Fx fullFx() {
    gfx::Fx fx;
    fx.setLevel(2);
    for (int i = 0; fx.particles.size() < 6000; ++i) {
        const game::Vec2 p{50.0 + (i * 37) % 500, 80.0 + (i * 53) % 640};
        fx.explosion(p, 20 + i % 30, i % 2, 0.01 * i);
        fx.dust(p, 60, 0.01 * i, i % 3 == 0);
        fx.splash(p, 70, i % 4 == 0, 0.01 * i);
    }
    return fx;
}

void BM_FxUpdate(benchmark::State& state) {
    const gfx::Fx start = fullFx();
    gfx::Fx fx = start;
    for (auto _ : state) {
        // A frame early in the particles' lives, so none expire.
        fx.update(1 / 60.0, 0.2, 1);
        state.PauseTiming();
        fx = start;
        state.ResumeTiming();
    }
    state.counters["particles"] = static_cast<double>(start.particles.size());
}
BENCHMARK(BM_FxUpdate)->Unit(benchmark::kMicrosecond);

void BM_FxDrawPasses(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    const gfx::Fx fx = fullFx();
    gfx::View v;
    v.scale = 1080.0 / 800;
    fx.draw(v, 0.6);  // paints the sprites once, outside the timing
    fx.drawGround(v, 0.6);
    int calls = 0;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        fx.drawGround(v, 0.6);
        fx.draw(v, 0.6);
        fx.drawVeil(v, 0.6);
        calls = gfx::gpuDrawCalls();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_FxDrawPasses)->Unit(benchmark::kMillisecond);

}  // namespace
