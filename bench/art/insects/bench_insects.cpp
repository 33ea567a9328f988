// First paint of every insect body of the ten worlds (insect_first_paint.h).
// Run one world with --benchmark_filter='W1-' (world 0); the summary after
// the table gives its total, its worst five and any play-size body over
// 4 ms at device scale 2. BM_AllInsectsFirstPaint paints the 150 bodies
// one after another at play size, as a cold cache that meets every insect
// at once would.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "art/insects/insects.h"
#include "insect_first_paint.h"

namespace {

using LookFn = gfx::InsectLook (*)(int);
constexpr LookFn kWorlds[] = {gfx::insectLookW0, gfx::insectLookW1, gfx::insectLookW2, gfx::insectLookW3,
                              gfx::insectLookW4, gfx::insectLookW5, gfx::insectLookW6, gfx::insectLookW7,
                              gfx::insectLookW8, gfx::insectLookW9};

void allInsects(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    for (auto _ : state)
        for (LookFn looks : kWorlds)
            for (int i = 0; i < 15; ++i) {
                const gfx::InsectLook look = looks(i);
                const int px = firstpaint::pixels(look.size, scale);
                cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
                cairo_surface_set_device_scale(s, scale, scale);
                cairo_t* cr = cairo_create(s);
                benchmark::DoNotOptimize(
                    gfx::paintSprite(cr, look.paint, look.a, look.b, look.size, px / scale, px / scale));
                cairo_destroy(cr);
                cairo_surface_destroy(s);
            }
}
BENCHMARK(allInsects)->Name("BM_AllInsectsFirstPaint")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int w = 0; w < 10; ++w) insectfirst::registerWorld(w, kWorlds[w]);
    return insectfirst::runMain(argc, argv);
}
