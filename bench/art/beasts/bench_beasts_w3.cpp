// First paint of the Asteroid Belt's heaviest pictures at their size on the
// field (view scale 1.35, the play field at 1080 lines), device scale 1 and
// 2: the comet snail's shell of some 1,850 single strokes, the space whale
// (3,968 random draws, 300 skin strokes, 36 barnacles) and the star urchin
// with its hundred spines.
#include <benchmark/benchmark.h>

#include <string>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

void BM_SpaceBeastFirstPaint(benchmark::State& state, int slot) {
    const int beast = 30 + slot;
    firstpaint::run(state, gfx::beastPainterW3(slot), gfx::beastFightVariant(beast), beast, game::beastFor(beast).size);
}

struct Named {
    int slot;
    const char* name;
};
constexpr Named kBeasts[] = {{2, "cometsnail"}, {9, "spacewhale"}, {3, "starurchin"}};

[[maybe_unused]] const bool kRegistered = [] {
    for (const Named& b : kBeasts)
        benchmark::RegisterBenchmark((std::string("BM_SpaceBeastFirstPaint/") + b.name).c_str(), BM_SpaceBeastFirstPaint,
                                     b.slot)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
