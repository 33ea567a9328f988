// Whole frames of each kind of scene as the main loop draws them: the GPU
// layer and the overlay composited over it, on the renderer the video
// driver gives (SDL's software one under the dummy driver, the default;
// SDL_VIDEODRIVER=offscreen or x11 takes GL). A fight per world plus level
// 10 (at its beast, full gear, firing, unhittable), the heaviest beast
// attacks (the specials of the kraken, the neon dragon, the space whale
// and the chameleon, levels 10, 30, 40 and 70), the beasts
// of levels 15 and 45 falling, level 45's game-over panel, the bonus tunnel, the
// menu, the map and the nest, each at 1280x720 and 1920x1080.
//
// Time is the process's CPU time per frame, painter threads included;
// main_ms is the main thread's alone, changes the frame's changes of
// picture or blend between grouped copies (each a GPU driver's state change).
// Frames step a fixed 1/60 s. With TM_SCENE_SHOTS=<dir> each scene's frame
// after its warm-up is kept as <dir>/<scene>-<w>x<h>.png, so two builds
// can be held against each other pixel for pixel; TM_SCENE_FRAMES=<n> draws
// exactly n frames after the warm-up. A death's frames start as its beast
// falls, at the heaviest of the smoke; some 40 frames in, the boss test
// moves on to the next level, so more than about 30 frames measure that
// level's start too. With TM_SCENE_OPS set,
// each scene's calls of one frame are summed up on stderr per kind: count,
// device pixels covered, how many are scaled, turned or faded/tinted, and
// how many turned copies repeat one of the frame before (texture, size,
// angle and flip alike) and how many come at a size of their texture not
// drawn the frame before, and the overlay's composited boxes; with
// TM_SCENE_OPS=2 every call of that frame is listed too. TM_SCENE_MARK
// notes on stderr where the measured frames start, for a profiler to
// attach there; TM_SCENE_TRACE lists every warm-up frame's cost.
//
// On GL, e.g. the 1080p fights against another build's:
//   SDL_VIDEODRIVER=offscreen bench_scenes --benchmark_filter='fight(10|85)/1920'
//     --benchmark_repetitions=3
// (Mesa's llvmpipe through EGL; its rasterising threads count in the time).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/ctx.h"
#include "app/overlay.h"
#include "app/switches.h"
#include "game/world.h"
#include "gfx/core/draw.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/hud.h"
#include "screens/play.h"
#include "screens/screens.h"
#include "screens/showcase.h"
#include "screens/sound.h"
#include "store/store.h"

namespace {

struct Scene {
    const char* name;
    const char* start;  // as OVMOLTAVEN_SCREEN takes it
    long later = 0;     // frames further in than the others' warm-up
    // The beast made to fall 3 s into its fight, as OVMOLTAVEN_AUTOWIN
    // does, and the 120 frames from its fall measured: the two seconds
    // of its small explosions before the boss test moves on.
    bool fall = false;
    // The ship's last life lost after the warm-up, and the frames measured
    // on the game-over panel once its ship has fallen.
    bool over = false;
};

// One fight per world (the middle level) and level 10, the first beast;
// then level 15's beast falling, whose smoke, drawn at several times its
// picture's size, makes heavy turned copies, and level 45's, the heaviest
// death measured (its smoke grows to about eight times its picture).
constexpr Scene kScenes[] = {
    {"fight05", "play:5"},
    {"fight10", "play:10"},
    {"fight15", "play:15"},
    {"fight25", "play:25"},
    {"fight35", "play:35"},
    {"fight45", "play:45"},
    {"fight55", "play:55"},
    {"fight65", "play:65"},
    {"fight75", "play:75"},
    {"fight85", "play:85"},
    {"fight95", "play:95"},
    // The heaviest attacks: the neon dragon's second special, its fire and
    // smoke over the field, and the space whale's song, the field darkened
    // under a light map of every bullet's light (15 s into each fight);
    // the whale's special after its first change of phase, the heaviest
    // seconds of its fight (19 s in), the kraken's after its first (19 s)
    // and the chameleon's fifth special (36 s), each at the heaviest of it.
    {"dragon30", "play:30", 630},
    {"whale40", "play:40", 660},
    {"whale40b", "play:40", 860},
    {"kraken10", "play:10", 860},
    {"chameleon70", "play:70", 1880},
    {"death15", "play:15", 1300},
    {"death45", "play:45", 2314},
    {"fall15", "play:15", 101, true},
    {"fall45", "play:45", 101, true},
    {"over45", "play:45", 0, false, true},
    {"tunnel", "tunnel:1"},
    {"tunnel7", "tunnel:7"},  // its gates turn
    {"menu", "menu"},
    {"map", "map:2"},
    {"nest", "hangar:5"},
    // The menus drawn over a dimmed backdrop.
    {"levels", "levels"},
    {"settings", "settings"},
    {"scores", "scores"},
    {"about", "about"},
    {"licenses", "licenses"},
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
        // Smooth sampling, as the game asks for before making its renderer.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        if (!renderer) return false;
        gfx::gpuSetScale(1);
        gfx::gpuInit(renderer);
        gfx::gpuGroupCopies(true);  // as the game's frame loop does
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
        gfx::gpuRenderClear(renderer);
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

// A turned copy's look: texture, device size, angle and flip.
using Turn = std::tuple<SDL_Texture*, long, long, double, bool>;

bool turnedKind(gfx::GpuOpKind k) {
    using K = gfx::GpuOpKind;
    return k == K::BlitRotated || k == K::BlitAdditiveRotated || k == K::BlitTintedRotated ||
           k == K::BlitMirrored || k == K::BlitPivot;
}

// The calls of one recorded frame, summed per kind on stderr.
// Without print only the turned copies are kept for the next call.
void reportOps(const char* scene, int w, int h, const std::vector<gfx::GpuOp>& ops, std::set<Turn>& lastTurns,
               bool print) {
    struct Sum {
        int count = 0, scaled = 0, turned = 0, faded = 0, repeated = 0, resized = 0;
        double area = 0, scaledArea = 0, turnedArea = 0;
    };
    std::map<std::string, Sum> sums;
    std::map<std::string, double> areaByKey;
    std::set<Turn> turns;
    const double g = gfx::gpuScale();
    for (const gfx::GpuOp& op : ops) {
        Sum& s = sums[gfx::gpuOpName(op.kind)];
        ++s.count;
        const long dw = std::lround(op.w * g), dh = std::lround(op.h * g);
        const double area = double(std::max(0L, dw)) * double(std::max(0L, dh));
        s.area += area;
        if (op.alpha < 1 || op.rgb != 0xFFFFFF) ++s.faded;
        if (op.texture) {
            int tw = 0, th = 0;
            SDL_QueryTexture(op.texture, nullptr, nullptr, &tw, &th);
            if (op.kind != gfx::GpuOpKind::Geometry && op.kind != gfx::GpuOpKind::Warped && (tw != dw || th != dh)) {
                ++s.scaled;
                s.scaledArea += area;
            }
            areaByKey[op.key.substr(0, op.key.find(':'))] += area;
        }
        if (turnedKind(op.kind) && (op.angle != 0 || op.flip)) {
            ++s.turned;
            s.turnedArea += area;
            const Turn t{op.texture, dw, dh, op.angle, op.flip};
            if (lastTurns.count(t)) ++s.repeated;
            // Not repeated, and no copy of that texture at that size last
            // frame either: its stretch cannot be kept across frames.
            else if (lastTurns.lower_bound({op.texture, dw, dh, -HUGE_VAL, false}) ==
                     lastTurns.lower_bound({op.texture, dw, dh + 1, -HUGE_VAL, false}))
                ++s.resized;
            turns.insert(t);
        }
    }
    lastTurns = std::move(turns);
    if (!print) return;
    if (std::getenv("TM_SCENE_OPS") == std::string("2"))
        for (const gfx::GpuOp& op : ops) {
            int tw = 0, th = 0;
            if (op.texture) SDL_QueryTexture(op.texture, nullptr, nullptr, &tw, &th);
            std::fprintf(stderr, "  . %s  [%dx%d]\n", gfx::gpuOpText(op).c_str(), tw, th);
        }
    std::fprintf(stderr, "== %s %dx%d: %zu calls\n", scene, w, h, ops.size());
    for (const auto& [name, s] : sums)
        std::fprintf(stderr, "  %-20s n=%4d area=%6.2fM scaled=%4d (%5.2fM) turned=%4d (%5.2fM, %d repeat, %d new size) faded=%d\n",
                     name.c_str(), s.count, s.area / 1e6, s.scaled, s.scaledArea / 1e6, s.turned, s.turnedArea / 1e6,
                     s.repeated, s.resized, s.faded);
    std::vector<std::pair<double, std::string>> byArea;
    for (const auto& [k, a] : areaByKey) byArea.emplace_back(a, k);
    std::sort(byArea.rbegin(), byArea.rend());
    for (std::size_t i = 0; i < byArea.size() && i < 12; ++i)
        std::fprintf(stderr, "    %-24s %6.2fM\n", byArea[i].second.c_str(), byArea[i].first / 1e6);
}

// The run lost where the warm-up left it: the ship hit with no life,
// shield or armour to spare, then frames until the game-over panel has
// shown for a second and a half.
void loseRun(app::Screen& screen, Stage& stage, app::Ctx& ctx) {
    const screens::testing::PlayParts parts = screens::testing::inspect(screen);
    game::World& w = *parts.world;
    w.godMode = false;
    w.lives = 1;
    w.loadout.shields = 0;
    w.pilotArmorLeft = 0;
    w.invulnTimer = 0;
    w.hitPlayer();
    for (int i = 0; i < 600 && *parts.state != 2; ++i) stage.frame(screen, ctx);
    for (int i = 0; i < 90; ++i) stage.frame(screen, ctx);
}

double mainThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_SceneFrame(benchmark::State& state, const Scene& scene) {
    static const bool fonts = gfx::registerBundledFonts();
    (void)fonts;
    // TM_SCENE_THREADS=<n> draws the CPU renderer's bands and big blends
    // on n threads, the main thread among them (1 alone), so that one
    // build can be held against itself at 1, 2 and 4.
    if (const char* threads = std::getenv("TM_SCENE_THREADS")) gfx::gpuSetBandThreads(std::atoi(threads));
    Stage stage;
    if (!stage.open(int(state.range(0)), int(state.range(1)))) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // TM_SCENE_EXACT draws the soft copies (smoke, fire, lights) the exact
    // way too, so that shots of both can be held against each other.
    gfx::gpuExactSoftCopies(std::getenv("TM_SCENE_EXACT") != nullptr);
    store::init();
    app::TestSwitches& ts = app::testSwitches();
    ts.god = ts.fire = ts.gearMax = ts.bossTest = true;
    // The boss test would fly a lost level again.
    if (scene.over) ts.bossTest = false;
    ts.autowin = scene.fall;
    ts.cheatMask = 1 | 2 | 8;
    std::vector<screens::CueCall> cues;
    screens::testing::recordCues(&cues);  // no sound device: cues only noted

    // The menu's insects are the same in every run, whatever ran before.
    screens::testing::restartShowcase(1);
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
    // TM_SCENE_WARM=<n> starts the count n frames further in, where a beast
    // that grows heavier later in its fight can be measured too.
    const char* warm = std::getenv("TM_SCENE_WARM");
    const long warmFrames = 240 + scene.later + (warm ? std::strtol(warm, nullptr, 10) : 0);
    // TM_SCENE_TRACE lists each warm-up frame's main-thread time and copies
    // on stderr, between the log's own lines (a beast's calls among them):
    // where a scene's heaviest frames lie.
    const bool trace = std::getenv("TM_SCENE_TRACE") != nullptr;
    for (long i = 0; i < warmFrames; ++i) {
        const double t0 = trace ? mainThreadMs() : 0;
        stage.frame(*screen, ctx);
        if (trace) std::fprintf(stderr, "[frame] %ld %.2f ms %d copies\n", i, mainThreadMs() - t0, gfx::gpuDrawCalls());
    }
    if (scene.over) loseRun(*screen, stage, ctx);
    stage.settle();
    for (int i = 0; i < 30; ++i) stage.frame(*screen, ctx);
    stage.settle();
    stage.frame(*screen, ctx);
    if (const char* dir = std::getenv("TM_SCENE_SHOTS")) {
        char file[512];
        std::snprintf(file, sizeof file, "%s/%s-%dx%d.png", dir, scene.name, stage.w, stage.h);
        app::writeScreenshot(stage.renderer, stage.w, stage.h, file);
    }

    if (std::getenv("TM_SCENE_OPS")) {
        std::set<Turn> lastTurns;
        for (int i = 0; i < 2; ++i) {
            gfx::gpuRecordStart(true);
            stage.frame(*screen, ctx);
            gfx::gpuRecordStop();
            reportOps(scene.name, stage.w, stage.h, gfx::gpuRecordLog(), lastTurns, i == 1);
        }
        double overlayArea = 0;
        for (const app::Overlay::Box& b : stage.overlay.painted) overlayArea += double(b.w) * b.h;
        std::fprintf(stderr, "  overlay boxes n=%zu area=%.2fM\n", stage.overlay.painted.size(), overlayArea / 1e6);
    }

    int copies = 0, changes = 0;
    // A profiler attached from this line on sees the measured frames alone.
    if (std::getenv("TM_SCENE_MARK")) std::fprintf(stderr, "[scene] measured frames start\n");
    const double main0 = mainThreadMs();
    for (auto _ : state) {
        cues.clear();
        stage.frame(*screen, ctx);
        SDL_RenderPresent(stage.renderer);
        copies = gfx::gpuDrawCalls();
        changes = gfx::gpuPictureChanges();
    }
    state.counters["copies"] = copies;
    state.counters["threads"] = gfx::gpuBandThreads();
    state.counters["changes"] = changes;
    // The main thread alone: what holds a frame rate when the row helper
    // and the painters have a core of their own.
    state.counters["main_ms"] = (mainThreadMs() - main0) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    screen.reset();
    screens::testing::recordCues(nullptr);
}

// A run of a set time lets a faster build draw more frames, and so reach
// further into its scene; TM_SCENE_FRAMES=<n> holds both to the same frames.
const bool kRegistered = [] {
    const char* frames = std::getenv("TM_SCENE_FRAMES");
    const long n = frames ? std::strtol(frames, nullptr, 10) : 0;
    for (const Scene& s : kScenes) {
        auto* b = benchmark::RegisterBenchmark((std::string("BM_SceneFrame/") + s.name).c_str(), BM_SceneFrame, s)
                      ->Args({1280, 720})
                      ->Args({1920, 1080})
                      ->MeasureProcessCPUTime()
                      ->Unit(benchmark::kMillisecond);
        if (n > 0) b->Iterations(n);
        else if (s.fall) b->Iterations(120);
    }
    return true;
}();

}  // namespace
