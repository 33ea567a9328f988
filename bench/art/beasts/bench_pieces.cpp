// First paint of the furriest pieces the play field assembles its beasts
// from, at the sizes it asks for them: the bulldog's body and head, the
// space otter's body from the side and the meteor rhino's body, at view
// scale 1.35, device scale 1 and 2.
#include <benchmark/benchmark.h>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"

namespace {

void BM_BulldogBodyFirstPaint(benchmark::State& state) { firstpaint::run(state, gfx::paintBulldogFront, 0, 0, 300); }
BENCHMARK(BM_BulldogBodyFirstPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_BulldogHeadFirstPaint(benchmark::State& state) { firstpaint::run(state, gfx::paintBulldogFront, 1, 0, 220); }
BENCHMARK(BM_BulldogHeadFirstPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_OtterBodyFirstPaint(benchmark::State& state) { firstpaint::run(state, gfx::paintOtterProfile, 0, 0, 230); }
BENCHMARK(BM_OtterBodyFirstPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RhinoBodyFirstPaint(benchmark::State& state) { firstpaint::run(state, gfx::paintRhinoProfile, 0, 0, 270); }
BENCHMARK(BM_RhinoBodyFirstPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
