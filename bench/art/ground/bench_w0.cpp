// The Coral Coast tile's first paint on a painter thread, whole and split
// into its steps: the two sections, the field grid, the pixel pass. Tiles
// 0..7 of level 4 take turns, so every region kind is in the mean.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "art/ground/w0_internal.h"
#include "tile_job.h"

namespace {

constexpr int kLevel = 4, kTiles = 8;

// The sections of the tiles the benchmarks take turns over.
std::vector<gfx::w0::World> benchWorlds() {
    std::vector<gfx::w0::World> worlds;
    for (int t = 0; t < kTiles; ++t) worlds.push_back(gfx::w0::worldOf(kLevel, t));
    return worlds;
}

tilejob::Shot shot(const benchmark::State& state) {
    return tilejob::at1080(0, kLevel, static_cast<double>(state.range(0)));
}

void BM_W0Tile(benchmark::State& state) { tilejob::firstPaints(state, shot(state), kTiles); }
BENCHMARK(BM_W0Tile)->Arg(1)->Arg(2)->Iterations(kTiles)->Unit(benchmark::kMillisecond);

void BM_W0Sections(benchmark::State& state) {
    int tile = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gfx::w0::worldOf(kLevel, tile));
        tile = (tile + 1) % kTiles;
    }
}
BENCHMARK(BM_W0Sections)->Unit(benchmark::kMillisecond);

// A surface without pixels: the grid is sampled, nothing written.
void BM_W0Grid(benchmark::State& state) {
    const std::vector<gfx::w0::World> worlds = benchWorlds();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    cairo_t* cr = cairo_create(s);
    int tile = 0;
    for (auto _ : state) {
        gfx::w0::fillPixels(cr, worlds[tile], tile, 1, kLevel);
        tile = (tile + 1) % kTiles;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_W0Grid)->Unit(benchmark::kMillisecond);

// Grid and pixels; the pixel pass is this less BM_W0Grid.
void BM_W0GridAndPixels(benchmark::State& state) {
    const std::vector<gfx::w0::World> worlds = benchWorlds();
    int tile = 0;
    for (auto _ : state) {
        tilejob::onTile(shot(state), [&](cairo_t* cr, double px) { gfx::w0::fillPixels(cr, worlds[tile], tile, px, kLevel); });
        tile = (tile + 1) % kTiles;
    }
}
BENCHMARK(BM_W0GridAndPixels)->Arg(1)->Arg(2)->Iterations(kTiles)->Unit(benchmark::kMillisecond);

// The objects of all four passes alone, on a fresh tile.
void BM_W0Objects(benchmark::State& state) {
    const std::vector<gfx::w0::World> worlds = benchWorlds();
    int tile = 0;
    for (auto _ : state) {
        tilejob::onTile(shot(state), [&](cairo_t* cr, double) {
            for (int pass = 0; pass <= 3; ++pass) gfx::w0::paintPass(cr, worlds[tile], tile, pass, gfx::w0::paintObject);
        });
        tile = (tile + 1) % kTiles;
    }
}
BENCHMARK(BM_W0Objects)->Arg(1)->Arg(2)->Iterations(4 * kTiles)->Unit(benchmark::kMillisecond);

void BM_W0Crests(benchmark::State& state) {
    const std::vector<gfx::w0::World> worlds = benchWorlds();
    int tile = 0;
    for (auto _ : state) {
        tilejob::onTile(shot(state), [&](cairo_t* cr, double) { gfx::w0::paintCrests(cr, worlds[tile], tile, kLevel); });
        tile = (tile + 1) % kTiles;
    }
}
BENCHMARK(BM_W0Crests)->Arg(1)->Arg(2)->Iterations(4 * kTiles)->Unit(benchmark::kMillisecond);

// Level 9 scrolled in wall time at its speed, 64.9 units/s, with 60 frames
// a second, its tiles painted at device scale 2 by two painter threads as
// the stage asks for them (the visible ones first, three more ahead). Once
// the first view is painted, every frame counts a miss when a visible tile
// is not ready. Takes a minute of wall time.
void BM_W0PacedScroll(benchmark::State& state) {
    constexpr int kPacedLevel = 9;
    constexpr double kSpeed = 55 * (1 + 0.02 * kPacedLevel), kSeconds = 60, kDevice = 2;
    for (auto _ : state) {
        std::mutex m;
        std::condition_variable wake;
        std::deque<int> queue;
        std::set<int> asked, ready;
        bool stop = false;
        auto worker = [&] {
            for (;;) {
                int tile;
                {
                    std::unique_lock lock(m);
                    wake.wait(lock, [&] { return stop || !queue.empty(); });
                    if (stop) return;
                    tile = queue.front();
                    queue.pop_front();
                }
                tilebench::onSurface(tilejob::at1080(0, kPacedLevel, kDevice).at(tile), [](cairo_t*, cairo_surface_t*) {});
                std::lock_guard lock(m);
                ready.insert(tile);
            }
        };
        std::thread a(worker), b(worker);
        // As the stage asks: visible tiles to the front, the three ahead behind.
        auto ask = [&](double scroll) {
            const int first = gfx::firstVisibleTile(scroll), last = gfx::lastVisibleTile(scroll);
            bool allReady = true;
            std::lock_guard lock(m);
            for (int i = first; i <= last + 3; ++i) {
                if (!asked.count(i)) {
                    asked.insert(i);
                    if (i <= last)
                        queue.push_front(i);
                    else
                        queue.push_back(i);
                    wake.notify_one();
                }
                if (i <= last && !ready.count(i)) allReady = false;
            }
            return allReady;
        };
        using Clock = std::chrono::steady_clock;
        const auto frame = std::chrono::duration<double>(1.0 / 60);
        const auto start = Clock::now();
        auto next = start;
        while (!ask(0)) {
            next += std::chrono::duration_cast<Clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
        const double firstView = std::chrono::duration<double>(Clock::now() - start).count();
        const auto scrollStart = Clock::now();
        int frames = 0, missed = 0;
        for (;;) {
            const double t = std::chrono::duration<double>(Clock::now() - scrollStart).count();
            if (t > kSeconds) break;
            ++frames;
            missed += !ask(kSpeed * t);
            next = Clock::now() + std::chrono::duration_cast<Clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
        {
            std::lock_guard lock(m);
            stop = true;
        }
        wake.notify_all();
        a.join();
        b.join();
        state.counters["first_view_s"] = firstView;
        state.counters["frames"] = frames;
        state.counters["missed_frames"] = missed;
    }
}
BENCHMARK(BM_W0PacedScroll)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
