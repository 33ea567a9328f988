// First paint of each Coral Coast beast at its size on the field (view
// scale 1.35), device scale 1 and 2: the hedgehog's thousand spines and the
// kraken's 340 units are the ones to watch.
#include <benchmark/benchmark.h>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

void BM_SeaBeastFirstPaint(benchmark::State& state, int slot) {
    firstpaint::run(state, gfx::beastPainterW0(slot), 0, slot, game::beastFor(slot).size);
}

const char* const kNames[10] = {"hedgehog", "toad",       "crab",     "seahorse", "pelican",
                                "seaturtle", "pufferfish", "starfish", "lobster",  "kraken"};

[[maybe_unused]] const bool kRegistered = [] {
    for (int slot = 0; slot < 10; ++slot)
        benchmark::RegisterBenchmark((std::string("BM_SeaBeastFirstPaint/") + kNames[slot]).c_str(), BM_SeaBeastFirstPaint, slot)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
