// The renderer's heaviest passes on the software renderer at 1080p: the
// enemy bullets at the bullet cap with the whirl on, the night lightmap at
// 1080p and 4K, a whole boss frame, and a beast's fall.
#include <benchmark/benchmark.h>

#include <cmath>

#include "game/world.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/fx.h"
#include "gfx/play/render.h"
#include "gfx/play/render_internal.h"
#include "sdl_bench.h"

namespace {

// A field 1080 pixels high: 810 x 1080 at 1.35 pixels per unit.
gfx::View fieldView() {
    gfx::View v;
    v.scale = 1080.0 / 800;
    return v;
}

// A boss level with n enemy bullets of every shape spread over the field.
game::World bulletWorld(int n) {
    game::World w(47, game::Difficulty::Normal, {}, 3, 0, 0, 9);
    w.playerPos = {300, 650};
    game::Enemy& boss = w.spawnEnemy(game::EnemyType::Boss, {300, 220});
    boss.kind = 47;
    w.bossId = boss.id;
    for (int i = 0; i < n; ++i) {
        const double a = 0.37 * i;
        game::Bullet b;
        b.pos = {300 + (40 + 0.18 * i) * std::cos(a), 400 + (40 + 0.14 * i) * std::sin(a)};
        b.vel = {120 * std::cos(a + 1), 120 * std::sin(a + 1)};
        b.shape = static_cast<game::BulletShape>(i % 24);
        b.radius = game::defaultBulletRadius(b.shape);
        b.color = static_cast<std::uint8_t>(i % 5);
        b.age = 0.5 + 0.001 * i;
        w.bullets.push_back(b);
    }
    return w;
}

void BM_DrawBulletsWhirl(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    const game::World w = bulletWorld(1400);
    const gfx::View v = fieldView();
    gfx::frameState().whirl = 0.6;
    gfx::frameState().whirlAt = {300, 220};
    gfx::drawBullets(w, v);  // paints the sprites once, outside the timing
    int calls = 0;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        gfx::drawBullets(w, v);
        calls = gfx::gpuDrawCalls();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_DrawBulletsWhirl)->Unit(benchmark::kMillisecond);

// The light map made and multiplied over the field; the argument is the
// GPU scale (1: 1080p, 2: 4K).
void BM_NightLightmap(benchmark::State& state) {
    const double g = static_cast<double>(state.range(0));
    benchsdl::Sdl sdl(static_cast<int>(810 * g), static_cast<int>(1080 * g), g);
    game::World w = bulletWorld(300);
    w.enemies[0].night = 0.7;
    w.loadout.options = 2;
    const gfx::View v = fieldView();
    gfx::NightCtx ctx{&w, v, 0.7};
    const int mw = static_cast<int>(std::lround(810 * g)), mh = static_cast<int>(std::lround(1080 * g));
    gfx::nightLightMap(ctx, mw, mh);  // paints the light sprite once, outside the timing
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        SDL_Texture* t = gfx::nightLightMap(ctx, mw, mh);
        gfx::gpuBlitMultiply(t, 0, 0, 810, 1080);
        SDL_RenderPresent(sdl.renderer);
    }
}
BENCHMARK(BM_NightLightmap)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_BossFrame(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    game::World w = bulletWorld(static_cast<int>(state.range(0)));
    const gfx::View v = fieldView();
    gfx::Fx fx;
    fx.explosion({300, 300}, 40, 0, 0.5);
    fx.bigExplosion({300, 220}, 120, 0);
    gfx::drawWorld(w, v, fx, 1, {});  // paints the sprites once, outside the timing
    int calls = 0;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        gfx::drawWorld(w, v, fx, 1, {});
        calls = gfx::gpuDrawCalls();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_BossFrame)->Arg(200)->Arg(1400)->Unit(benchmark::kMillisecond);

// A beast's fall alone, its puffs, dust, fireballs and lights over a clear
// field, smoothly sampled as the game asks for: the argument is the moment
// (milliseconds) after the big explosion. With the field's own frame and
// painters left out, what the particles cost stands clear of the rest.
void BM_FallParticles(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    benchsdl::Sdl sdl(810, 1080);
    const gfx::View v = fieldView();
    gfx::Fx fx;
    fx.setLevel(2);
    fx.bigExplosion({300, 230}, 160, 0);
    const double moment = double(state.range(0)) / 1000;
    double t = 0;
    for (; t < moment; t += 1.0 / 60) fx.update(1.0 / 60, t, 0);
    auto frame = [&] {
        gfx::gpuBeginFrame();
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        fx.drawGround(v, t);
        fx.draw(v, t);
        gfx::gpuFlush();
    };
    // The sprites painted first, outside the timing.
    for (int i = 0; i < 200 && (i < 2 || gfx::gpuAsyncQueued() > 0); ++i) {
        frame();
        gfx::gpuPumpAsync(10);
        SDL_Delay(1);
    }
    for (auto _ : state) {
        frame();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["draw_calls"] = gfx::gpuDrawCalls();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}
BENCHMARK(BM_FallParticles)->Arg(400)->Arg(1200)->Arg(2700)->Arg(3300)->Unit(benchmark::kMillisecond);

}  // namespace
