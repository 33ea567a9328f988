// The effects at the high setting's cap: the update and the drawing passes
// at 6,000 particles.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>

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

// Puffs of smoke all of one size, in hundredths of their picture's, each
// turned its own way over the field, as many as cover about two million
// pixels: what a soft copy costs by its size (the small ones sampled into
// the window, the large ones into the half-resolution layer).
void BM_SmokeBySize(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    gfx::View v;
    v.scale = 1080.0 / 800;
    const double side = 60 * state.range(0) / 100.0;  // the smoke picture is 60 units
    const double px = side * v.scale;
    const int n = static_cast<int>(std::clamp(2e6 / (px * px), 20.0, 4000.0));
    gfx::Fx fx;
    std::uint32_t x = 0x9E3779B9u;
    auto rnd = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return (x & 0xFFFF) / 65536.0;
    };
    for (int i = 0; i < n; ++i) {
        gfx::Particle p;
        p.kind = static_cast<std::uint8_t>(gfx::ParticleKind::Smoke);
        p.pos = {600 * rnd(), 800 * rnd()};
        p.size0 = p.size1 = side;
        p.angle = 360 * rnd();
        p.variant = static_cast<std::uint8_t>(i % 4);
        p.life = 2;
        p.alpha = 0.6;
        p.rgb0 = p.rgb1 = 0x5A5A60;
        fx.particles.push_back(p);
    }
    fx.draw(v, 0.5);  // paints the sprites once, outside the timing
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        fx.draw(v, 0.5);
        gfx::gpuFlush();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["copies"] = n;
    state.counters["Mpx"] = n * px * px / 1e6;
    state.counters["ns_px"] = benchmark::Counter(n * px * px, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}
BENCHMARK(BM_SmokeBySize)->Arg(25)->Arg(50)->Arg(100)->Arg(150)->Arg(250)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
