// The cut-out of the biggest beast with painted parts (the kraken, 340
// units, all six tentacle tips shot off): its whole first paint, and its
// pixel pass alone with the heap it takes at its peak.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/cutout.h"
#include "art/first_paint.h"
#include "game/anatomy.h"
#include "game/bestiary.h"
#include "heap_meter.h"

namespace {

constexpr int kKraken = 9;
// Bit i stands for part i of the beast, the index the hole loop below passes to beastPartAt; 0x3f
// sets bits 0 to 5, so six parts are cut.
constexpr int kAllTips = 0x3f;

void BM_BeastCutFirstPaint(benchmark::State& state) {
    firstpaint::run(state, gfx::paintBeastCut, kAllTips, kKraken, game::beastFor(kKraken).size);
}
BENCHMARK(BM_BeastCutFirstPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Paints the picture once outside the timing and keeps a copy of its pixels, so that each
// iteration times dropCutFragments alone on the same input.
void BM_BeastCutPixelPass(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    const double size = game::beastFor(kKraken).size;
    const int px = firstpaint::pixels(size, scale);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
    cairo_surface_set_device_scale(s, scale, scale);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, px / scale / 2, px / scale / 2);
    // With the origin moved to the centre, this makes size units span the whole surface: px /
    // scale is its width in cairo units once the device scale is set.
    cairo_scale(cr, px / scale / size, px / scale / size);
    gfx::paintBeastCut(cr, kAllTips, kKraken);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(s);
    const int bytes = cairo_image_surface_get_stride(s) * px;
    const std::vector<unsigned char> picture(cairo_image_surface_get_data(s), cairo_image_surface_get_data(s) + bytes);
    std::vector<gfx::CutHole> holes;
    double x = 0, y = 0, r = 0;
    game::PartKind kind{};
    // Ends at the first index for which beastPartAt returns false; a part whose bit is set gives a
    // hole of 1.3 times its radius.
    for (int i = 0; game::beastPartAt(game::beastFor(kKraken), i, &x, &y, &r, &kind); ++i)
        if (kAllTips >> i & 1) holes.push_back({x, y, 1.3 * r});
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(cairo_image_surface_get_data(s), picture.data(), picture.size());
        // Cairo has to be told that memcpy changed the pixels behind its back.
        cairo_surface_mark_dirty(s);
        // The baseline is read after the restore, so heap already held, such as the saved picture,
        // is subtracted from the peak.
        const long before = heapmeter::live();
        heapmeter::resetPeak();
        state.ResumeTiming();
        gfx::dropCutFragments(cr, holes);
        peak = std::max(peak, heapmeter::peak() - before);
    }
    state.counters["px"] = px;
    state.counters["peak_kib"] = static_cast<double>(peak) / 1024;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_BeastCutPixelPass)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
