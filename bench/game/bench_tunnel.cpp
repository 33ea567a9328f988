// tunnelTempo as the audio callback calls it (once per sample), one tick of
// a flying tunnel, and building a tunnel's course.
#include <benchmark/benchmark.h>

#include "game/actions.h"
#include "game/tunnel.h"

namespace {

void BM_TunnelTempoPerSample(benchmark::State& state) {
    const int world = 3;
    const double perSample = game::tunnelSong(world).bpm * 4 / 60 / 48000;
    const int steps = game::tunnelSteps(world);
    double pos = 0;
    for (auto _ : state) {
        pos += perSample * game::tunnelTempo(world, pos);
        if (pos >= steps) pos -= steps;
        benchmark::DoNotOptimize(pos);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TunnelTempoPerSample);

void BM_TunnelStep(benchmark::State& state) {
    game::Tunnel t(9, 1);
    int i = 0;
    for (auto _ : state) {
        if (t.state == 2) {
            state.PauseTiming();
            t = game::Tunnel(9, 1);
            state.ResumeTiming();
        }
        // Weave so that gates are both hit and missed.
        t.step((++i / 40) % 2 ? game::ActLeft | game::ActDown : game::ActRight | game::ActUp);
        benchmark::DoNotOptimize(t.ringX);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TunnelStep);

void BM_TunnelBuild(benchmark::State& state) {
    for (auto _ : state) {
        game::Tunnel t(static_cast<int>(state.range(0)), 0);
        benchmark::DoNotOptimize(t.gates.data());
    }
}
BENCHMARK(BM_TunnelBuild)->Arg(0)->Arg(3);

}  // namespace
