// The ornament kit's hot paths: ornamental text as every label draws it
// each frame, the first paint of a side-panel-sized wood panel (what a cache
// miss costs), and a surface-cache hit (what every later frame costs).
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "gfx/hud/ornament.h"

namespace {

namespace orn = gfx::orn;

const bool kFontsRegistered = gfx::registerBundledFonts();

void textLoop(benchmark::State& state, const orn::Ink& ink) {
    const double size = static_cast<double>(state.range(0));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 120);
    cairo_t* cr = cairo_create(s);
    for (auto _ : state) {
        benchmark::DoNotOptimize(orn::text(cr, 640, 60, "Continue the flight", size, 1000, gfx::Align::Center, ink));
    }
    if (!kFontsRegistered) state.SkipWithError("bundled fonts not found");
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// Arg: the size in pixels; gold ink (all four layers), centred, with a
// limit the text fits. Opaque on the overlay's scale: copied from its
// picture after the first frame, as a label is.
void BM_OrnText(benchmark::State& state) { textLoop(state, orn::inkGold(1)); }
BENCHMARK(BM_OrnText)->Arg(12)->Arg(18)->Arg(24)->Arg(36);

// The same text fading (alpha below 1): glossy, so drawn live every time.
void BM_OrnTextLive(benchmark::State& state) {
    orn::Ink ink = orn::inkGold(1);
    ink.alpha = 0.9;
    textLoop(state, ink);
}
BENCHMARK(BM_OrnTextLive)->Arg(12)->Arg(18)->Arg(24)->Arg(36);

// The next size of a swelling title: each size only once in the process
// (Pango keeps every size it matched), 64 of them a Pango unit apart in
// each whole pixel from 45 to 84 as a swell leaves about that many, then
// the next round of them.
double nextSwellSize() {
    static int n = 0;
    const int i = n++;
    return 45 + (i / 64) % 40 + (i % 64 + 64 * (i / 2560)) / 1024.0;
}

// A swelling title as the level-up draws it: a new size every frame, glossy
// and fading, so laid out, outlined and stroked live each time. Args: draw 0
// only lays it out (measure), 1 draws it; families 1 names only the
// families its glyphs come from after the first sizes, 0 the whole list.
void BM_OrnTextNewSize(benchmark::State& state) {
    orn::textFamilies(state.range(1) != 0);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 160);
    cairo_t* cr = cairo_create(s);
    orn::Ink ink = orn::inkGold(1.5);
    ink.alpha = 0.9;
    for (auto _ : state) {
        const double size = nextSwellSize();
        if (state.range(0) == 0) {
            benchmark::DoNotOptimize(orn::measure(cr, "LEVEL UP", size, 1200, ink));
        } else {
            benchmark::DoNotOptimize(orn::text(cr, 640, 80, "LEVEL UP", size, 1200, gfx::Align::Center, ink));
        }
    }
    orn::textFamilies(true);
    if (!kFontsRegistered) state.SkipWithError("bundled fonts not found");
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_OrnTextNewSize)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"draw", "families"})
    ->Unit(benchmark::kMicrosecond);

// The level-up's swell while it stands opaque: a new size every frame,
// each a fresh picture. Arg: ahead 1 has textAhead's thread paint the next
// ten sizes as the level-up does, given time (not timed) to finish them as
// a frame's length would; 0 paints each on this thread. The time is this
// thread's.
void BM_OrnTextSwellOpaque(benchmark::State& state) {
    const bool ahead = state.range(0) != 0;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 160);
    cairo_t* cr = cairo_create(s);
    const orn::Ink ink = orn::inkGold(1.5);
    // Sizes of their own, apart from nextSwellSize's.
    static int n = 0;
    auto sizeAt = [](int i) { return 30 + (i / 64) % 40 + (i % 64 + 64 * (i / 2560)) / 1024.0; };
    for (auto _ : state) {
        const int i = n++;
        benchmark::DoNotOptimize(orn::text(cr, 640, 80, "LEVEL UP", sizeAt(i), 1200, gfx::Align::Center, ink));
        if (ahead) {
            std::vector<double> next;
            for (int k = 1; k <= 10; ++k) next.push_back(sizeAt(i + k));
            orn::textAhead(cr, "LEVEL UP", next, 1200, ink);
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            state.ResumeTiming();
        }
    }
    state.counters["taken"] = static_cast<double>(orn::textAheadTaken());
    if (!kFontsRegistered) state.SkipWithError("bundled fonts not found");
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_OrnTextSwellOpaque)->Arg(0)->Arg(1)->ArgNames({"ahead"})->Unit(benchmark::kMicrosecond);

// The level-up's swell painted ahead, as its thread pays for it: each
// iteration asks for the next ten steps of a swell as the level-up does and
// waits for them; the time is the process's for the ten. Each swell is drawn
// at a scale of its own, so no size comes twice in the process. Arg:
// families 1 has its first two sizes drawn here first, as the level-up's
// fade-in draws them, so that the thread lays it out with the text's own
// families; 0 the whole list.
void BM_OrnTextAheadSwell(benchmark::State& state) {
    orn::textFamilies(state.range(0) != 0);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
    cairo_t* cr = cairo_create(s);
    const orn::Ink ink = orn::inkGold(1.5);
    constexpr double kTick = 1.0 / 120, kSwell = 1.8;
    static int swells = 0;
    double ui = 0;
    int step = 0;
    auto size = [&](int k) { return 30 * ui * (1 + 0.2 * std::exp(-6 * k * kTick)); };
    for (auto _ : state) {
        if (step == 0 || step * kTick > kSwell) {
            ui = 1.5 + 0.001 * swells++;
            for (int k : {0, 1}) orn::text(cr, 640, 540, "LEVEL UP", size(k), 1200, gfx::Align::Center, ink);
            step = 2;
        }
        std::vector<double> next;
        for (int k = 0; k < 10; ++k) next.push_back(size(step + k));
        orn::textAhead(cr, "LEVEL UP", next, 1200, ink);
        while (orn::textAheadPending() > 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
        step += 10;
    }
    orn::textFamilies(true);
    if (!kFontsRegistered) state.SkipWithError("bundled fonts not found");
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_OrnTextAheadSwell)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"families"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A pulsing prompt as the HUD draws it: a plain ink whose alpha changes
// every frame, on an overlay that already holds paint. Arg: 1 through its
// kept layer masks, 0 stroked live (the same bytes).
void BM_OrnTextFading(benchmark::State& state) {
    orn::textMasks(state.range(0) != 0);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 120);
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, 0, 0, 4, 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    orn::Ink ink = orn::inkPlain(1.5, 0xFFA8FF);
    int frame = 0;
    for (auto _ : state) {
        ink.alpha = 0.65 + 0.35 * std::sin(0.1 * ++frame);
        if (ink.alpha >= 0.99) ink.alpha = 0.99;
        benchmark::DoNotOptimize(orn::text(cr, 640, 60, "Overdrive ready \u2014 press F", 18.75, 1000,
                                           gfx::Align::Center, ink));
    }
    orn::textMasks(true);
    if (!kFontsRegistered) state.SkipWithError("bundled fonts not found");
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_OrnTextFading)->Arg(1)->Arg(0)->ArgNames({"masks"})->Unit(benchmark::kMicrosecond);

// Arg: the device scale (1 or 2) of a 370 x 720 panel with ornaments.
void BM_WoodPanel(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(370 * scale),
                                                    static_cast<int>(720 * scale));
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, scale, scale);
    for (auto _ : state) orn::woodPanel(cr, 370, 720, 13, 0x0C1024, 0x1C1838, true);
    state.counters["px"] = 370 * 720 * scale * scale;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_WoodPanel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A 370 x 720 panel copied from the cache onto an overlay-sized surface.
void BM_BlitCachedHit(benchmark::State& state) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    cairo_t* cr = cairo_create(s);
    const orn::Painter wood = [](cairo_t* c, double w, double h) {
        orn::woodPanel(c, w, h, 13, 0x0C1024, 0x1C1838, true);
    };
    orn::blitCached(cr, "bench.panel", 20, 0, 370, 720, wood, 1);
    for (auto _ : state) orn::blitCached(cr, "bench.panel", 20, 0, 370, 720, wood, 1);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_BlitCachedHit)->Unit(benchmark::kMicrosecond);

}  // namespace
