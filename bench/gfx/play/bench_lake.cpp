// The otter's lake: how long its still picture takes to paint at the sizes
// of a 1080p and a 4K field, set against the time the scroll gives it (from
// the first request until the lake comes into view, and from the urgent
// request until it has scrolled out); and what one frame of it costs on the
// software renderer at 1080p, alone and in a whole frame of the fight.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>

#include "game/field.h"
#include "game/levels.h"
#include "game/world.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/fx.h"
#include "gfx/play/lake.h"
#include "gfx/play/render.h"
#include "sdl_bench.h"

namespace {

constexpr int kOtterStage = 34;

// A field 1080 or 2160 device pixels high: 800 units at this scale.
gfx::View fieldView(int deviceHeight) {
    gfx::View v;
    v.scale = deviceHeight / 800.0;
    return v;
}

// Seconds from the moment the lake's rest point is known (and the picture
// first asked for) until its bottom edge scrolls into view, in the otter's
// level as the world runs it; *offset is the lake's offset at that moment.
double secondsAhead(double* offset) {
    game::World w(kOtterStage, game::Difficulty::Normal, {}, 3, 0, 0, game::World::levelSeed(kOtterStage, 0));
    w.skipTo(w.script.bossTime - 20);
    while (w.stopScroll < 0) w.step(0);
    const double t0 = w.time;
    *offset = w.scroll - w.stopScroll;
    while (w.scroll - w.stopScroll <= -gfx::kLakeBottom && w.time < t0 + 60) w.step(0);
    return w.time - t0;
}

void BM_PaintLake(benchmark::State& state) {
    const double scale = fieldView(static_cast<int>(state.range(0))).scale;
    const int w = static_cast<int>(std::lround(game::kBaseFieldW * scale));
    const int h = static_cast<int>(std::lround((gfx::kLakeBottom - gfx::kLakeTop) * scale));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const gfx::AsyncPainter job = gfx::lakeJob(game::kBaseFieldW, scale);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(s);
        job(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
    }
    cairo_surface_destroy(s);
    // The time the level gives the painter: from the first request until
    // the lake comes into view, and at the level's full scroll speed from
    // the urgent request at -1455 until the lake has scrolled out at 920.
    double first = 0;
    state.counters["ahead_ms"] = secondsAhead(&first) * 1000;
    state.counters["first_offset"] = first;
    const double speed = game::stageScript(kOtterStage, 0, game::Difficulty::Normal).scrollSpeed;
    state.counters["window_ms"] = (1455 + 920) / speed * 1000;
}
BENCHMARK(BM_PaintLake)->Arg(1080)->Arg(2160)->ArgName("height")->Unit(benchmark::kMillisecond);

// Paints what draw asks of the painter threads (the lake, ground tiles)
// before the timing, through the fake queue.
template <class Draw>
void paintAhead(Draw draw) {
    gfx::gpuFakeAsync(true);
    draw();
    gfx::gpuFakeAsyncRun(100);
    gfx::gpuFakeAsync(false);
}

void BM_LakeFrame(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    const gfx::View v = fieldView(1080);
    paintAhead([&] { gfx::drawLake(v, 0, 0); });
    gfx::drawLake(v, 0, 0);  // paints the sprites once, outside the timing
    int calls = 0;
    double t = 0;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        gfx::drawLake(v, 0, t += 1 / 60.0);
        calls = gfx::gpuDrawCalls();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["blits"] = calls;
}
BENCHMARK(BM_LakeFrame)->Unit(benchmark::kMillisecond);

// The otter surfacing in front of the ship at rest on its lake, with 300
// enemy bullets in the air.
void BM_OtterFightFrame(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    game::World w(kOtterStage, game::Difficulty::Normal, {}, 3, 0, 0, 9);
    w.phase = game::Phase::Boss;
    w.playerPos = {300, 650};
    w.scroll = w.stopScroll = 5000;
    game::Enemy& otter = w.spawnEnemy(game::EnemyType::Boss, {280, 330});
    otter.kind = kOtterStage;
    otter.bossState = 4;
    otter.fightClock = 20;
    otter.waterLine = 364;
    otter.charge = 0.5;
    w.bossId = otter.id;
    for (int i = 0; i < 300; ++i) {
        const double a = 0.37 * i;
        game::Bullet b;
        b.pos = {300 + (40 + i) * std::cos(a), 400 + (40 + 0.8 * i) * std::sin(a)};
        b.shape = game::BulletShape::Slime;
        b.radius = game::defaultBulletRadius(b.shape);
        w.bullets.push_back(b);
    }
    const gfx::View v = fieldView(1080);
    gfx::Fx fx;
    paintAhead([&] { gfx::drawWorld(w, v, fx, 1, {}); });
    gfx::drawWorld(w, v, fx, 1, {});  // paints the sprites once, outside the timing
    int calls = 0;
    double t = 1;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        gfx::drawWorld(w, v, fx, t += 1 / 60.0, {});
        calls = gfx::gpuDrawCalls();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_OtterFightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
