// Whole frames of each kind of scene as the main loop draws them: the GPU
// layer and the overlay composited over it, on the renderer the video
// driver gives (SDL's software one under the dummy driver, the default;
// SDL_VIDEODRIVER=offscreen or x11 takes GL). A fight per world plus level
// 10 (at its beast, full gear, firing, unhittable), the bonus tunnel, the
// menu, the map and the nest, each at 1280x720 and 1920x1080.
//
// Time is the process's CPU time per frame, painter threads included.
// Frames step a fixed 1/60 s. With TM_SCENE_SHOTS=<dir> each scene's frame
// after its warm-up is kept as <dir>/<scene>-<w>x<h>.png, so two builds
// can be held against each other pixel for pixel.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ctx.h"
#include "app/overlay.h"
#include "app/switches.h"
#include "gfx/core/draw.h"
#include "gfx/core/gpu.h"
#include "gfx/hud/hud.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"

namespace {

struct Scene {
    const char* name;
    const char* start;  // as OVMOLTAVEN_SCREEN takes it
};

// One fight per world (the middle level) and level 10, the first beast.
constexpr Scene kScenes[] = {
    {"fight05", "play:5"},   {"fight10", "play:10"}, {"fight15", "play:15"},
    {"fight25", "play:25"},  {"fight35", "play:35"}, {"fight45", "play:45"},
    {"fight55", "play:55"},  {"fight65", "play:65"}, {"fight75", "play:75"},
    {"fight85", "play:85"},  {"fight95", "play:95"}, {"tunnel", "tunnel:1"},
    {"menu", "menu"},        {"map", "map:2"},       {"nest", "hangar:5"},
};

// The window, renderer and overlay of one run; torn down in reverse.
struct Stage {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    app::Overlay overlay;
    int w = 0, h = 0;

    bool open(int width, int height) {
        w = width;
        h = height;
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        if (!renderer) return false;
        gfx::gpuSetScale(1);
        gfx::gpuInit(renderer);
        return true;
    }
    ~Stage() {
        gfx::gpuShutdown();
        app::destroyOverlay(overlay);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // One frame as the main loop draws it.
    void frame(app::Screen& screen, app::Ctx& ctx) {
        app::resetFrame(ctx);
        ctx.time += ctx.dt;
        gfx::gpuSetScale(1);
        gfx::gpuBeginFrame();
        gfx::gpuPumpAsync(6);
        SDL_SetRenderDrawColor(renderer, 2, 3, 9, 255);
        SDL_RenderClear(renderer);
        if (!app::ensureOverlay(overlay, renderer, w, h)) return;
        ctx.overlay = app::beginOverlay(overlay, 1.0);
        gfx::noteScreen(ctx);
        screen.update(ctx);
        cairo_t* cr = ctx.overlay;
        ctx.overlay = nullptr;
        app::compositeOverlay(overlay, renderer, cr);
    }

    // Everything the painter threads were asked for, painted and uploaded.
    void settle() {
        for (int i = 0; i < 4000 && gfx::gpuAsyncQueued() > 0; ++i) {
            gfx::gpuPumpAsync(10);
            SDL_Delay(5);
        }
    }
};

void BM_SceneFrame(benchmark::State& state, const Scene& scene) {
    static const bool fonts = gfx::registerBundledFonts();
    (void)fonts;
    Stage stage;
    if (!stage.open(int(state.range(0)), int(state.range(1)))) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    store::init();
    app::TestSwitches& ts = app::testSwitches();
    ts.god = ts.fire = ts.gearMax = ts.bossTest = true;
    ts.cheatMask = 1 | 2 | 8;
    std::vector<screens::CueCall> cues;
    screens::testing::recordCues(&cues);  // no sound device: cues only noted

    const app::StartRequest req = app::startRequest(scene.start, store::progress(), store::settings());
    auto screen = req.push ? screens::factories()[req.id](req.arg) : screens::makeMenu();
    app::Ctx ctx;
    ctx.w = stage.w;
    ctx.h = stage.h;
    ctx.uiScale = std::clamp(std::min(ctx.h / 720, ctx.w / 1280), 0.7, 2.0);
    ctx.time = 100;
    ctx.dt = 1.0 / 60;
    // Four seconds in (the fights' beast has come in), then everything the
    // painter threads hold finished, then frames as they run from then on.
    for (int i = 0; i < 240; ++i) stage.frame(*screen, ctx);
    stage.settle();
    for (int i = 0; i < 30; ++i) stage.frame(*screen, ctx);
    stage.settle();
    stage.frame(*screen, ctx);
    if (const char* dir = std::getenv("TM_SCENE_SHOTS")) {
        char file[512];
        std::snprintf(file, sizeof file, "%s/%s-%dx%d.png", dir, scene.name, stage.w, stage.h);
        app::writeScreenshot(stage.renderer, stage.w, stage.h, file);
    }

    int copies = 0;
    for (auto _ : state) {
        cues.clear();
        stage.frame(*screen, ctx);
        SDL_RenderPresent(stage.renderer);
        copies = gfx::gpuDrawCalls();
    }
    state.counters["copies"] = copies;
    screen.reset();
    screens::testing::recordCues(nullptr);
}

const bool kRegistered = [] {
    for (const Scene& s : kScenes)
        benchmark::RegisterBenchmark((std::string("BM_SceneFrame/") + s.name).c_str(), BM_SceneFrame, s)
            ->Args({1280, 720})
            ->Args({1920, 1080})
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
