// First paint of the heaviest Jungle Planet beasts at their size on the
// field (view scale 1.35), device scale 1 and 2: the gorilla and the sloth
// (thousands of fur strands, three strokes a batch) and the chameleon
// (thousands of speckle dots, each drawn twice: the dot and its glint).
#include <benchmark/benchmark.h>

#include <string>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

void BM_JungleBeastFirstPaint(benchmark::State& state, int beast) {
    firstpaint::run(state, gfx::beastPainter(beast), 0, beast, game::beastFor(beast).size);
}

struct Named {
    int beast;
    const char* name;
};
constexpr Named kBeasts[] = {{67, "gorilla"}, {62, "sloth"}, {69, "chameleon"}};

[[maybe_unused]] const bool kRegistered = [] {
    for (const Named& b : kBeasts)
        benchmark::RegisterBenchmark((std::string("BM_JungleBeastFirstPaint/") + b.name).c_str(), BM_JungleBeastFirstPaint,
                                     b.beast)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
