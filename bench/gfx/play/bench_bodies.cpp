// The body drawing of a busy level: warped blits for 600 insects, a boss and
// 16 satellites; the longest first paint of a beast's textures at its entry
// and when its first part is shot off; the distinct texture keys a level
// uses.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "art/beasts/beasts.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/render.h"
#include "gfx/play/render_internal.h"
#include "sdl_bench.h"

namespace {

gfx::View fieldView() {
    gfx::View v;
    v.scale = 1080.0 / 800;
    return v;
}

std::vector<game::Enemy> insects(int n, int world) {
    std::vector<game::Enemy> out;
    for (int i = 0; i < n; ++i) {
        game::Enemy e;
        e.id = i + 1;
        e.world = world;
        e.look = i % 15;
        e.pos = {20.0 + (i * 37) % 560, 20.0 + (i * 53) % 760};
        out.push_back(e);
    }
    return out;
}

void BM_InsectBodies600(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    const auto foes = insects(600, 3);
    gfx::View v = fieldView();
    for (const auto& e : foes) gfx::drawEnemyBody(e, v, false, false);  // paint once
    int calls = 0;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        v.time += 1 / 60.0;
        for (const auto& e : foes) gfx::drawEnemyBody(e, v, false, false);
        calls = gfx::gpuDrawCalls();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_InsectBodies600)->Unit(benchmark::kMillisecond);

void BM_BossAndSatellites(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    int beast = 0;
    while (beast < 99 && game::beastFor(beast).satellites == 0) ++beast;
    std::vector<game::Enemy> foes;
    game::Enemy boss;
    boss.id = 1;
    boss.type = game::EnemyType::Boss;
    boss.kind = beast;
    boss.pos = {300, 250};
    boss.hp = boss.maxHp = 1000;
    foes.push_back(boss);
    for (int k = 1; k <= 16; ++k) {
        game::Enemy s;
        s.id = 1 + k;
        s.type = game::EnemyType::Satellite;
        s.slot = beast;
        s.kind = k;
        s.fightPhase = 16;
        s.pos = {300.0 + 10 * k, 250.0 + 25 * k};
        foes.push_back(s);
    }
    gfx::View v = fieldView();
    for (const auto& e : foes) gfx::drawEnemyBody(e, v, false, false);
    int calls = 0;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        v.time += 1 / 60.0;
        for (const auto& e : foes) {
            gfx::drawEnemyBody(e, v, true, true);
            gfx::drawEnemyBody(e, v, false, false);
        }
        calls = gfx::gpuDrawCalls();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["draw_calls"] = calls;
    state.counters["beast"] = beast;
}
BENCHMARK(BM_BossAndSatellites)->Unit(benchmark::kMillisecond);

// The rat in its tail lash, shadow and body: every tail segment is a blit
// of its own, so its draw calls grow with the tail (44 at full length).
void BM_RatBody(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    game::Enemy rat;
    rat.id = 1;
    rat.type = game::EnemyType::Boss;
    rat.kind = 20;
    rat.pos = {300, 300};
    rat.hp = rat.maxHp = 1000;
    rat.bossState = 4;
    rat.tailLength = static_cast<double>(state.range(0)) / 44;
    gfx::View v = fieldView();
    gfx::drawEnemyBody(rat, v, false, false);
    int calls = 0;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        v.time += 1 / 60.0;
        rat.tailWag = std::sin(3 * v.time);
        gfx::drawEnemyBody(rat, v, true, true);
        gfx::drawEnemyBody(rat, v, false, false);
        calls = gfx::gpuDrawCalls();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_RatBody)->Arg(22)->Arg(44)->Unit(benchmark::kMicrosecond);

// The bulldog on its chains (about 60 links) and the opossum with its tail
// and, at the start of its fight, 34 smoke puffs: shadow and body.
void BM_YardBodies(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    game::Enemy e;
    e.id = 1;
    e.type = game::EnemyType::Boss;
    e.kind = static_cast<int>(state.range(0));
    e.pos = {300, 420};
    e.hp = e.maxHp = 1000;
    e.age = e.kind == 28 ? 3 : 1;  // the bulldog materialised, the opossum in its smoke
    gfx::View v = fieldView();
    gfx::drawEnemyBody(e, v, false, false);
    int calls = 0;
    for (auto _ : state) {
        gfx::gpuBeginFrame();
        v.time += 1 / 60.0;
        gfx::drawEnemyBody(e, v, true, true);
        gfx::drawEnemyBody(e, v, false, false);
        calls = gfx::gpuDrawCalls();
        SDL_RenderPresent(sdl.renderer);
    }
    state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_YardBodies)->Arg(27)->Arg(28)->Unit(benchmark::kMicrosecond);

// For every beast: the first frame after prewarmBoss at entry (the beast
// and its overlays), and the first frame with its first painted part shot
// off (the cut-out picture is painted then). Reports the worst of each.
void BM_FirstPaintPerBeast(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    const gfx::View v = fieldView();
    double worstEntry = 0, worstCut = 0;
    int entryBeast = -1, cutBeast = -1;
    for (auto _ : state) {
        for (int b = 0; b < game::beastCount(); ++b) {
            // The beast's own pictures; halos stay cached as in a level.
            for (const char* prefix : {"spr:b", "spr:rig:", "spr:starfish:", "spr:googly:",
                                       "spr:camelleg:", "spr:coonpack:", "spr:tower:"})
                gfx::gpuDropPrefix(prefix);
            gfx::prewarmBoss(b, v);
            game::Enemy e;
            e.id = 1;
            e.type = game::EnemyType::Boss;
            e.kind = b;
            e.pos = {300, 250};
            e.hp = e.maxHp = 1000;
            // The first frame's time less the same frame's once cached:
            // what painting costs, not what drawing costs.
            auto frame = [&] {
                const auto t0 = std::chrono::steady_clock::now();
                gfx::gpuBeginFrame();
                gfx::drawEnemyBody(e, v, true, true);
                gfx::drawEnemyBody(e, v, false, false);
                return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            };
            const double first = frame();
            const double entry = first - frame();
            if (entry > worstEntry) worstEntry = entry, entryBeast = b;
            if (std::getenv("TM_BENCH_VERBOSE")) std::printf("[bench] beast %d entry %.1f ms\n", b, entry);
            const unsigned mask = gfx::paintedPartsMask(b);
            if (!mask) continue;
            e.lostParts = mask & (~mask + 1);  // the lowest painted part
            const double firstCut = frame();
            const double cut = firstCut - frame();
            if (cut > worstCut) worstCut = cut, cutBeast = b;
        }
    }
    state.counters["entry_ms"] = worstEntry;
    state.counters["entry_beast"] = entryBeast;
    state.counters["cut_ms"] = worstCut;
    state.counters["cut_beast"] = cutBeast;
}
BENCHMARK(BM_FirstPaintPerBeast)->Iterations(1)->Unit(benchmark::kMillisecond);

// Distinct texture keys a level's fight adds to the cache (insects of its
// world, its beast, bullets, effects, items), against the 900-entry cache.
void BM_TextureKeysPerLevel(benchmark::State& state) {
    benchsdl::Sdl sdl(810, 1080);
    const gfx::View v = fieldView();
    int most = 0, level = -1;
    for (auto _ : state) {
        for (int stage = 0; stage < 100; stage += 1) {
            gfx::gpuDropPrefix("");
            gfx::gpuBeginFrame();
            for (const auto& e : insects(15, stage / 10)) {
                gfx::drawEnemyBody(e, v, true, true);
                gfx::drawEnemyBody(e, v, false, false);
            }
            game::Enemy boss;
            boss.type = game::EnemyType::Boss;
            boss.kind = stage;
            boss.hp = boss.maxHp = 1000;
            gfx::prewarmBoss(stage, v);
            gfx::drawEnemyBody(boss, v, true, true);
            gfx::drawEnemyBody(boss, v, false, false);
            const int n = gfx::gpuTextureCount();
            if (n > most) most = n, level = stage;
        }
    }
    state.counters["most_keys"] = most;
    state.counters["level"] = level;
}
BENCHMARK(BM_TextureKeysPerLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
