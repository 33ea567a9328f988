// First paint of each City of Lights beast and of the dragon's satellite
// looks at its size on the field (view scale 1.35), device scale 1 and 2:
// the neon-traced pigeon, bat and dragon are the ones to watch, the
// assembled beasts pay for their pieces' fur.
#include <benchmark/benchmark.h>

#include <string>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

struct Look {
    const char* name;
    int slot, variant;
};
constexpr Look kLooks[] = {
    {"rat", 0, 0},     {"raccoon", 1, 0}, {"pigeon", 2, 0},     {"alleycat", 3, 0},
    {"bat", 4, 0},     {"crow", 5, 0},    {"gecko", 6, 0},      {"opossum", 7, 0},
    {"bulldog", 8, 0}, {"dragon", 9, 0},  {"dragonsegment", 9, 1}, {"dragontail", 9, 2},
};

void BM_CityBeastFirstPaint(benchmark::State& state, Look look) {
    const int beast = 20 + look.slot;
    firstpaint::run(state, gfx::beastPainterW2(look.slot), look.variant, beast, game::beastFor(beast).size);
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Look& look : kLooks)
        benchmark::RegisterBenchmark((std::string("BM_CityBeastFirstPaint/") + look.name).c_str(), BM_CityBeastFirstPaint, look)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
