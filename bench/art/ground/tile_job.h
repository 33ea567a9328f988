// A ground tile's first paint as a painter thread pays it: a fresh ARGB32
// surface of the tile's device pixels at View scale 1.35 (the play field
// at 1080 lines) and device scale 1 or 2, scaled to field units, then the
// world's painter. Any world's benchmark can run its painter through it.
#pragma once

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>

#include "art/ground/ground.h"

namespace tilejob {

constexpr double kViewScale = 1.35;

inline int width(double device, double view = kViewScale) { return static_cast<int>(std::lround(device * 600 * view)); }
inline int height(double device, double view = kViewScale) { return static_cast<int>(std::lround(device * 400 * view)); }

// A fresh tile surface with its context scaled to field units; `paint`
// gets (cr, pixelSize). Destroys both after.
template <class F>
void onTile(double device, F&& paint, double view = kViewScale) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width(device, view), height(device, view));
    cairo_surface_set_device_scale(s, device, device);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, view, view);
    paint(cr, 1 / (view * device));
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// Runs the benchmark loop over whole tiles 0, 1, 2, ... of `level`; the
// argument range(0) is the device scale.
inline void run(benchmark::State& state, gfx::GroundPainter painter, int level, int tiles = 8) {
    const double device = static_cast<double>(state.range(0));
    int tile = 0;
    for (auto _ : state) {
        onTile(device, [&](cairo_t* cr, double px) { painter(cr, level, tile, px); });
        tile = (tile + 1) % tiles;
    }
    state.counters["px"] = width(device) * height(device);
}

}  // namespace tilejob
