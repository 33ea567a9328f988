// A ground tile's first paint as a painter thread pays it, on the tile
// bench of the tests (art/ground/tile_bench.h): the stage's tile job on a
// fresh surface, for a window height and device scale. Any world's
// benchmark runs its painter, or a part of it, through these.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "art/ground/tile_bench.h"

namespace tilejob {

using tilebench::Shot;

// The play field at 1080 lines, at device scale `device`.
inline Shot at1080(int world, int level, double device) {
    return {.world = world, .level = level, .tile = 0, .window = 1080, .device = device};
}

// paint(cr, pixelSize), a painter's part, on the tile job's surface.
template <class F>
void onTile(const Shot& shot, F&& paint) {
    tilebench::onSurface(shot, paint, [](cairo_t*, cairo_surface_t*) {});
}

// One iteration a tile: shots[0], shots[1], ... in turn.
inline void firstPaints(benchmark::State& state, const std::vector<Shot>& shots) {
    std::size_t i = 0;
    for (auto _ : state) {
        tilebench::onSurface(shots[i], [](cairo_t*, cairo_surface_t*) {});
        i = (i + 1) % shots.size();
    }
    state.counters["px"] = shots[0].width() * shots[0].height();
}

// Tiles 0 .. tiles - 1 of the shot's level in turn.
inline void firstPaints(benchmark::State& state, const Shot& shot, int tiles) {
    firstPaints(state, tilebench::run(shot, 0, tiles - 1));
}

// The level start: the tiles the stage asks for at scroll 0, taken in
// order by `threads` painter threads. Counters: seconds until the fifth
// job is done (tile 3, in view once the scroll passes 360 units) and
// until the last.
inline void levelStart(benchmark::State& state, const Shot& shot, int threads = 2) {
    const std::vector<int> order = tilebench::levelStartJobs();
    std::vector<double> doneAt(order.size());
    for (auto _ : state) {
        std::mutex m;
        std::size_t next = 0;
        const auto start = std::chrono::steady_clock::now();
        auto worker = [&] {
            for (;;) {
                std::size_t i;
                {
                    std::lock_guard lock(m);
                    if (next == order.size()) return;
                    i = next++;
                }
                tilebench::onSurface(shot.at(order[i]), [](cairo_t*, cairo_surface_t*) {});
                doneAt[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
        };
        std::vector<std::thread> pool;
        for (int k = 0; k < threads; ++k) pool.emplace_back(worker);
        for (std::thread& t : pool) t.join();
    }
    state.counters["fifth_s"] = doneAt[4];
    state.counters["all_s"] = *std::max_element(doneAt.begin(), doneAt.end());
}

}  // namespace tilejob
