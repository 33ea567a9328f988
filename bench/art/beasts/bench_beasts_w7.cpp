// First paint of the Orbital Shipyard's machines at their size on the field
// (view scale 1.35, the play field at 1080 lines), device scale 1 and 2. The
// heaviest: the clock owl (some 77 fully shaded breast scales, 27 feathers),
// the mecha peacock (25 feathers with 161 fibres, 18 eye spots of four
// enamel layers) and the mecha mole (eight scratched bands, 200 seam
// grooves).
#include <benchmark/benchmark.h>

#include <string>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

void BM_ShipyardBeastFirstPaint(benchmark::State& state, int slot) {
    const int beast = 70 + slot;
    firstpaint::run(state, gfx::beastPainterW7(slot), 0, beast, game::beastFor(beast).size);
}

struct Named {
    int slot;
    const char* name;
};
constexpr Named kBeasts[] = {{1, "clockowl"},     {0, "mechamole"},     {2, "steambeaver"}, {3, "mechashark"},
                             {4, "mechamoose"},   {5, "mechastallion"}, {6, "clockcrane"},  {7, "mechapeacock"},
                             {8, "mechalion"},    {9, "mechaspider"}};

[[maybe_unused]] const bool kRegistered = [] {
    for (const Named& b : kBeasts)
        benchmark::RegisterBenchmark((std::string("BM_ShipyardBeastFirstPaint/") + b.name).c_str(),
                                     BM_ShipyardBeastFirstPaint, b.slot)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
