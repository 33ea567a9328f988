// One decision of the autoplayer on a crowded field: 1400 bullets (the
// cap), with and without 600 enemies and a few beams around them. Every
// decision looks at every bullet three times for each of nine moves.
#include <benchmark/benchmark.h>

#include "game/bot.h"
#include "game/rng.h"
#include "game/world.h"

namespace {

// Times Bot::decide on one prepared field: the world is built once per benchmark run, before the
// timed loop, and is const there, so each iteration meets the same field. The generator has a
// fixed seed and the bullets are drawn before the enemies, so both benchmarks start from the same
// bullet draws.
game::World crowded(bool enemies) {
    game::World w(38, game::Difficulty::Hard, game::Loadout{}, 3, 0, 0,
                  game::World::levelSeed(38, 0));
    w.playerPos = {300, 660};
    w.invulnTimer = 0;
    game::Rng r(42);
    while (w.bullets.size() < game::kMaxBullets) {
        game::Bullet b;
        const double x = r.range(0, game::kBaseFieldW);
        const double y = r.range(0, 800);
        b.pos = {x, y};
        const double vx = r.range(-150, 150);
        const double vy = r.range(-50, 250);
        b.vel = {vx, vy};
        b.radius = 4;
        w.bullets.push_back(b);
    }
    if (enemies) {
        while (w.enemies.size() < game::kMaxEnemies) {
            const double x = r.range(0, game::kBaseFieldW);
            const double y = r.range(0, 800);
            // The type argument runs 0 to 4 and round again as the count grows; the loop ends only
            // because spawning raises that count.
            game::Enemy& e = w.spawnInsect(static_cast<int>(w.enemies.size() % 5), {x, y},
                                           game::Move::Straight, -1);
            e.vel = {0, 80};
        }
        for (int i = 0; i < 4; ++i) {
            game::Beam bm;
            // The four origins stand at x = 75, 225, 375 and 525, with angles 80, 85, 90 and 95.
            bm.origin = {150.0 * i + 75, 100};
            bm.angle = 80 + 5 * i;
            bm.turnRate = 20;
            bm.width = 20;
            bm.warn = 0.5;
            bm.duration = 2;
            // Age 1 is past the 0.5 of warn and short of the duration of 2.
            bm.age = 1;
            w.beams.push_back(bm);
        }
    }
    return w;
}

void decide(benchmark::State& state, bool enemies) {
    const game::World w = crowded(enemies);
    game::Bot bot;
    for (auto _ : state) {
        // Only this counter is reset; the same bot serves the whole run, so its other state
        // carries over.
        bot.tickCount = 0;  // every call a decision tick
        benchmark::DoNotOptimize(bot.decide(w));
    }
    state.counters["bullets"] = static_cast<double>(w.bullets.size());
    state.counters["enemies"] = static_cast<double>(w.enemies.size());
}

void BM_BotDecide1400Bullets(benchmark::State& state) { decide(state, false); }
void BM_BotDecide1400BulletsFullField(benchmark::State& state) { decide(state, true); }
BENCHMARK(BM_BotDecide1400Bullets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BotDecide1400BulletsFullField)->Unit(benchmark::kMicrosecond);

}  // namespace
