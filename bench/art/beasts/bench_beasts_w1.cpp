// First paint of the fennec (whole, and its body bone as the fight paints it
// every time the view scale changes), of the camel, the furriest of the
// Red Canyon beasts, and of the thorny devil, thousands of scale strokes,
// which its hops ask for at some thirty sizes in its fight's first seconds;
// at view scale 1.35, device scale 1 and 2.
#include <benchmark/benchmark.h>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"
#include "game/rig.h"

namespace {

constexpr int kFennec = 10, kDevil = 14, kCamel = 15;

void BM_FennecFirstPaint(benchmark::State& state) {
    firstpaint::run(state, gfx::beastPainter(kFennec), 0, kFennec, game::beastFor(kFennec).size);
}
BENCHMARK(BM_FennecFirstPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The body bone at the rig's scale on the field.
void BM_FennecBodyBoneFirstPaint(benchmark::State& state) {
    const double scale = game::rigFor(kFennec)->scale;
    firstpaint::run(state, gfx::paintRigBone, 0, kFennec, gfx::rigBoneBox(kFennec, 0), firstpaint::kViewScale * scale);
}
BENCHMARK(BM_FennecBodyBoneFirstPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ThornyDevilFirstPaint(benchmark::State& state) {
    firstpaint::run(state, gfx::beastPainter(kDevil), 0, kDevil, game::beastFor(kDevil).size);
}
BENCHMARK(BM_ThornyDevilFirstPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CamelFirstPaint(benchmark::State& state) {
    firstpaint::run(state, gfx::beastPainter(kCamel), 0, kCamel, game::beastFor(kCamel).size);
}
BENCHMARK(BM_CamelFirstPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
