// The tunnel's 3D dragonfly, rebuilt every frame: building its triangles,
// then sorting them, then the whole draw (build, sort, the geometry calls
// and their rasterising, which SDL's software renderer only does when its
// queue is flushed) under the dummy video driver, at the size it has in a
// 1280 x 720 and a 1920 x 1080 tunnel.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "screens/dragonfly3d.h"
#include "screens/mesh3d.h"

namespace {

// The tunnel's dragonfly: scale 1.457 x 1.75 at (640, 460.8), mid-beat.
constexpr double kX = 640, kY = 460.8, kScale = 1.457 * 1.75;

gfx::Dragonfly3D pose() {
    gfx::Dragonfly3D p;
    p.level = 5;
    p.weapon = 2;
    p.time = 12.34;
    p.bank = 0.2;
    p.pitch = -0.1;
    return p;
}

void BM_Dragonfly3DBuild(benchmark::State& state) {
    std::vector<gfx::mesh3d::Tri> tris;
    int wing = 0;
    for (auto _ : state) {
        tris.clear();
        const auto ctx = gfx::mesh3d::makeCtx(pose(), kX, kY, kScale, 1, &tris);
        gfx::mesh3d::buildDragonfly(ctx, 5, 2, 12.34, reinterpret_cast<SDL_Texture*>(&wing));
        benchmark::DoNotOptimize(tris.data());
    }
    state.counters["triangles"] = static_cast<double>(tris.size());
}
BENCHMARK(BM_Dragonfly3DBuild)->Unit(benchmark::kMicrosecond);

void BM_Dragonfly3DSort(benchmark::State& state) {
    std::vector<gfx::mesh3d::Tri> built, tris;
    int wing = 0;
    gfx::mesh3d::buildDragonfly(gfx::mesh3d::makeCtx(pose(), kX, kY, kScale, 1, &built), 5, 2, 12.34,
                                reinterpret_cast<SDL_Texture*>(&wing));
    for (auto _ : state) {
        state.PauseTiming();
        tris = built;
        state.ResumeTiming();
        std::sort(tris.begin(), tris.end(), [](const auto& a, const auto& b) { return a.depth > b.depth; });
        benchmark::DoNotOptimize(tris.data());
    }
}
BENCHMARK(BM_Dragonfly3DSort)->Unit(benchmark::kMicrosecond);

// Args: window width and height, and 1 to fill the triangles as the game
// does or 0 to leave every one to SDL (the layer's own blending off); the
// dragonfly is placed and sized as the tunnel places it in that window.
void BM_Dragonfly3DDrawSoftware(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const int w = int(state.range(0)), h = int(state.range(1));
    const double k = std::min(h / 494.0, w / 588.0) / 1.457;
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        SDL_Quit();
        return;
    }
    gfx::gpuSetScale(1);
    gfx::gpuInit(renderer);
    gfx::gpuOwnBlending(state.range(2) != 0);
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        gfx::drawDragonfly3D(pose(), kX * k, kY * k, kScale * k);
        SDL_RenderFlush(renderer);
    }
    gfx::gpuShutdown();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_Dragonfly3DDrawSoftware)
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
