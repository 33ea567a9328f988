// First paint of Rez Ivada Ruzud's beasts at their size on the field (view
// scale 1.35, the play field at 1080 lines), device scale 1 and 2, the
// heaviest first: the hydra (some 400 shaded scales on body, legs, necks
// and heads), the swarm queen (400 units across: 70 glowing spots, a
// spiked crest, two pairs of laced wings) and the anteater (some 1,200 fur
// strokes and long fringes); then the other seven.
#include <benchmark/benchmark.h>

#include <string>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

void BM_HiveBeastFirstPaint(benchmark::State& state, int beast) {
    firstpaint::run(state, gfx::beastPainter(beast), 0, beast, game::beastFor(beast).size);
}

struct Named {
    int beast;
    const char* name;
};
constexpr Named kBeasts[] = {{97, "hydra"},     {99, "swarmqueen"},   {90, "anteater"},   {91, "shrew"},
                             {92, "woodpecker"}, {93, "swallow"},      {94, "mantisshrimp"}, {95, "pangolin"},
                             {96, "aardvark"},   {98, "frogking"}};

[[maybe_unused]] const bool kRegistered = [] {
    for (const Named& b : kBeasts)
        benchmark::RegisterBenchmark((std::string("BM_HiveBeastFirstPaint/") + b.name).c_str(), BM_HiveBeastFirstPaint,
                                     b.beast)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
