// The credits' frames on the main thread, with a software renderer under
// SDL's dummy video driver: the frame in which a beast's row comes within
// reach and its picture is painted (110u, or 148.5u for a world's tenth
// beast), and a whole roll at 60 frames a second with the frames that miss
// 16.7 ms counted. The backdrop's big pictures are left to the painter
// threads, as in the game.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/ctx.h"
#include "game/bestiary.h"
#include "gfx/core/draw.h"
#include "gfx/gpu/gpu.h"
#include "screens/ending.h"
#include "screens/sound.h"
#include "store/store.h"

namespace {

constexpr int kW = 1280, kH = 720;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    cairo_surface_t* surface = nullptr;
    app::Ctx ctx;
    std::vector<screens::CueCall> cues;

    Window() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, 0);
        gfx::gpuSetScale(1);
        gfx::gpuInit(renderer);
        gfx::registerBundledFonts();
        store::init();
        screens::testing::recordCues(&cues);
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
        ctx.overlay = cairo_create(surface);
        ctx.w = kW;
        ctx.h = kH;
        ctx.dt = 1.0 / 60;
    }
    ~Window() {
        screens::testing::recordCues(nullptr);
        cairo_destroy(ctx.overlay);
        cairo_surface_destroy(surface);
        gfx::gpuShutdown();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    void frame(screens::Ending& e) {
        gfx::gpuBeginFrame();
        gfx::gpuPumpAsync(6);
        cairo_save(ctx.overlay);
        cairo_set_operator(ctx.overlay, CAIRO_OPERATOR_CLEAR);
        cairo_paint(ctx.overlay);
        cairo_restore(ctx.overlay);
        e.update(ctx);
    }
};

// The second at which beast b's row comes within 120u below the window.
double rowArrives(int b) {
    const double firstRow = kH + 40 + 80 + 56;  // at time 0
    const double row = firstRow + 1266.0 * (b / 10) + 118.0 * (b % 10);
    return (row - (kH + 119)) / 70;
}

std::string beastKey(int b) {
    const game::BeastSpec& spec = game::beastFor(b);
    char key[96];
    std::snprintf(key, sizeof key, "spr:beast:0:%d:%d:%d", b, static_cast<int>(spec.size * 10),
                  b % 10 == 9 ? 148 : 110);
    return key;
}

// Arg: the beast. Each iteration paints its picture anew.
void BM_CreditsFrameFirstPaint(benchmark::State& state) {
    Window win;
    const int b = static_cast<int>(state.range(0));
    screens::Ending e(0);
    for (auto _ : state) {
        state.PauseTiming();
        gfx::gpuDrop(beastKey(b));
        e.time = rowArrives(b) - win.ctx.dt;
        state.ResumeTiming();
        win.frame(e);
    }
    state.SetLabel(game::beastFor(b).key);
}
// The kraken and the swarm queen close their worlds at 148.5u; the others
// are heavy painters of their worlds at 110u.
BENCHMARK(BM_CreditsFrameFirstPaint)->Arg(9)->Arg(5)->Arg(13)->Arg(18)->Arg(99)->Unit(benchmark::kMillisecond);

// A whole roll from the first frame to the panel, every picture painted as
// its row arrives; counters: frames, those over 16.7 ms, the slowest.
void BM_CreditsRoll(benchmark::State& state) {
    Window win;
    for (auto _ : state) {
        state.PauseTiming();
        gfx::gpuDropPrefix("spr:beast:");
        screens::Ending e(0);
        state.ResumeTiming();
        int frames = 0, slow = 0;
        double slowest = 0;
        while (!e.victoryShown) {
            const auto t0 = std::chrono::steady_clock::now();
            win.frame(e);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            ++frames;
            slow += ms > 1000.0 / 60;
            slowest = std::max(slowest, ms);
        }
        state.counters["frames"] = frames;
        state.counters["over_16.7ms"] = slow;
        state.counters["slowest_ms"] = slowest;
    }
}
BENCHMARK(BM_CreditsRoll)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
