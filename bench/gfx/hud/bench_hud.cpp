// The HUD's overlay per frame at two window sizes, and the side panels per
// frame (cached art) and after a resize (the art painted anew), on the
// software renderer of a hidden window.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/ctx.h"
#include "game/field.h"
#include "game/world.h"
#include "gfx/core/draw.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/play/fx.h"

namespace {

struct Scene {
    cairo_surface_t* surface;
    app::Ctx ctx;
    gfx::View view;
    std::unique_ptr<game::World> world;
    gfx::Fx fx;

    Scene(int w, int h, double u) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {
        gfx::registerBundledFonts();
        ctx.overlay = cairo_create(surface);
        ctx.w = w;
        ctx.h = h;
        ctx.uiScale = u;
        view = gfx::fieldView(ctx);
        world = std::make_unique<game::World>(12, game::Difficulty::Normal, game::Loadout{}, 4, 123456, 0,
                                              game::World::levelSeed(12, 0));
        world->skipTo(world->script.bossTime);
        for (int i = 0; i < 120 * 15 && !world->boss(); ++i) world->step(0);
        world->pilotXpFrac = 0.6;
        world->pilotArmorMax = 2;
        for (int i = 0; i < 8; ++i) fx.popup({100.0 + 50 * i, 300}, "1000", 0xFFD040, 0, 1.0);
    }
    ~Scene() {
        cairo_destroy(ctx.overlay);
        cairo_surface_destroy(surface);
    }
};

void BM_HudOverlay(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Scene s(w, h, std::min(h / 720.0, w / 1280.0));
    const gfx::HudInfo info{.bestScore = 500000, .continues = 0, .credits = 12345};
    for (auto _ : state) {
        s.view.time += 1.0 / 60;
        s.ctx.time += 1.0 / 60;
        gfx::drawHud(s.ctx, s.view, *s.world, s.fx, info);
    }
}
BENCHMARK(BM_HudOverlay)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// A level's banners frame by frame through their whole time, on an overlay
// cleared each frame as the loop clears it: the world's emblem (the first
// level of a world), the level banner and the beast's approach. Each pass
// through a banner paints its texts anew at the sizes that change with time.
// With TM_HUD_SHOTS=<dir> every 20th frame of the first pass is kept as
// <dir>/banner<kind>-<w>x<h>-<frame>.png, to hold two builds against each
// other pixel for pixel.
void BM_HudBanners(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
    Scene s(w, h, std::min(h / 720.0, w / 1280.0));
    const int stage = kind == 0 ? 10 : kind == 1 ? 11 : 9;  // level 10 meets the first beast
    s.world = std::make_unique<game::World>(stage, game::Difficulty::Normal, game::Loadout{}, 4, 123456, 0,
                                            game::World::levelSeed(stage, 0));
    const game::Phase phase = kind == 2 ? game::Phase::Warning : game::Phase::Intro;
    const double length = kind == 0 ? 4.8 : kind == 1 ? 4.5 : 3.2;
    const gfx::HudInfo info{.bestScore = 500000, .continues = 0, .credits = 12345};
    double t = 0;
    const char* shots = std::getenv("TM_HUD_SHOTS");
    int frame = 0;
    for (auto _ : state) {
        t = t + 1.0 / 60 < length ? t + 1.0 / 60 : 0;
        s.world->phase = phase;
        s.world->time = kind == 2 ? 70 + t : t;
        s.world->phaseTime = t;
        cairo_save(s.ctx.overlay);
        cairo_set_operator(s.ctx.overlay, CAIRO_OPERATOR_CLEAR);
        cairo_paint(s.ctx.overlay);
        cairo_restore(s.ctx.overlay);
        gfx::drawHud(s.ctx, s.view, *s.world, s.fx, info);
        if (shots && frame < length * 60 && frame % 20 == 0) {
            char file[512];
            std::snprintf(file, sizeof file, "%s/banner%d-%dx%d-%03d.png", shots, kind, w, h, frame);
            cairo_surface_write_to_png(s.surface, file);
        }
        ++frame;
    }
}
BENCHMARK(BM_HudBanners)
    ->ArgsProduct({{0, 1, 2}, {1280}, {720}})
    ->ArgsProduct({{0, 1, 2}, {1920}, {1080}})
    ->ArgNames({"kind", "w", "h"})
    ->Unit(benchmark::kMicrosecond);

// The same as in a fight at full fire and gear: the score rising on every
// frame (the score and the high score show a new value each frame) and the
// hyper prompt pulsing. The overlay is cleared as the game clears it. The
// third argument 0 strokes fading texts live instead of through their
// kept masks (the same bytes); the fourth asks for the frame's texts to be
// painted ahead first, as the game does before it draws the world (CPU
// time is this thread's: the painting thread's is not counted).
void BM_HudScoreRising(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const bool ahead = state.range(3) != 0;
    gfx::orn::textMasks(state.range(2) != 0);
    gfx::hudAhead(ahead);
    Scene s(w, h, std::min(h / 720.0, w / 1280.0));
    const gfx::HudInfo info{.bestScore = 0, .continues = 0, .credits = 12345};
    s.world->score = 1234560;
    s.world->hyperMeter = 1;
    s.world->hyperTime = 0;
    for (auto _ : state) {
        s.view.time += 1.0 / 60;
        s.ctx.time += 1.0 / 60;
        s.world->score += 130;
        cairo_save(s.ctx.overlay);
        cairo_set_operator(s.ctx.overlay, CAIRO_OPERATOR_CLEAR);
        cairo_paint(s.ctx.overlay);
        cairo_restore(s.ctx.overlay);
        if (ahead) gfx::paintHudAhead(s.ctx, s.view, *s.world);
        gfx::drawHud(s.ctx, s.view, *s.world, s.fx, info);
    }
    gfx::orn::textMasks(true);
    gfx::hudAhead(true);
}
BENCHMARK(BM_HudScoreRising)
    ->Args({1280, 720, 1, 0})
    ->Args({1920, 1080, 1, 0})
    ->Args({1920, 1080, 0, 0})
    ->Args({1920, 1080, 1, 1})
    ->ArgNames({"w", "h", "masks", "ahead"})
    ->Unit(benchmark::kMicrosecond);

// A hidden window's software renderer bound to the GPU layer.
struct Gpu {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Gpu(int w, int h) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        gfx::gpuSetScale(1);
        gfx::gpuInit(renderer);
    }
    ~Gpu() {
        gfx::gpuShutdown();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void BM_DrawPanels(benchmark::State& state) {
    const bool resize = state.range(0) != 0;
    Gpu gpu(1920, 1080);
    Scene s(1920, 1080, 1.5);
    int frame = 0;
    for (auto _ : state) {
        if (resize) {
            // Alternate two heights: each frame repaints both panels' art.
            s.ctx.h = (++frame % 2) ? 1080 : 1078;
            s.view = gfx::fieldView(s.ctx);
        }
        gfx::gpuBeginFrame();
        gfx::drawPanels(s.ctx, s.view, *s.world, frame / 60.0, 12345);
    }
}
BENCHMARK(BM_DrawPanels)->Arg(0)->Arg(1)->ArgNames({"resize"})->Unit(benchmark::kMicrosecond);

}  // namespace
