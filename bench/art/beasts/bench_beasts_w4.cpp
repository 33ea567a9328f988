// First paint of the furriest Ice Moon beasts at their size on the field
// (view scale 1.35), device scale 1 and 2: the yak (some 3,000 fur and hair
// tries), the polar bear, the mammoth (the largest, 360 units) and the snow
// leopard.
#include <benchmark/benchmark.h>

#include <string>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

void BM_IceBeastFirstPaint(benchmark::State& state, int beast) {
    firstpaint::run(state, gfx::beastPainter(beast), 0, beast, game::beastFor(beast).size);
}

struct Named {
    int beast;
    const char* name;
};
constexpr Named kBeasts[] = {{48, "yak"}, {45, "polarbear"}, {49, "mammoth"}, {43, "snowleopard"}};

[[maybe_unused]] const bool kRegistered = [] {
    for (const Named& b : kBeasts)
        benchmark::RegisterBenchmark((std::string("BM_IceBeastFirstPaint/") + b.name).c_str(), BM_IceBeastFirstPaint, b.beast)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
