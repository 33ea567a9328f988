// The beast painters' bench: the shared painter bench, a counter of the
// beast kits' random draws, and scratch surfaces for a kit's routines.
// Header-only; pure cairo, no SDL.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "art/beasts/kitdraws.h"
#include "art/painter_bench.h"

namespace artbench {

// Counts the random numbers the painter kits draw on this thread while it
// lives.
class DrawCount {
public:
    DrawCount() { gfx::beastKitDraws = &n_; }
    ~DrawCount() { gfx::beastKitDraws = nullptr; }
    DrawCount(const DrawCount&) = delete;
    DrawCount& operator=(const DrawCount&) = delete;
    long operator()() const { return n_; }

private:
    long n_ = 0;
};

// Kit code painted 10 pixels a unit on a 40-unit square about the origin;
// the painter bench checks cairo stays healthy.
inline Picture paintTen(const std::function<void(cairo_t*)>& draw) {
    static const std::function<void(cairo_t*)>* current = nullptr;
    current = &draw;
    Picture p = paint([](cairo_t* cr, int, int) { (*current)(cr); }, 0, 0, 40, 400);
    current = nullptr;
    return p;
}

// Runs kit code on a scratch 64 x 64 surface with the origin in the middle.
template <class F>
void onScratch(F draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 32, 32);
    draw(cr);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// A 64-unit square surface, 4 pixels a unit, origin in the middle, for one
// kit routine's strokes; V is the kit's point type.
template <class V>
struct KitCanvas {
    static constexpr int kPx = 256;
    static constexpr double kScale = 4;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPx, kPx);
    cairo_t* cr = cairo_create(surface);
    KitCanvas() {
        cairo_translate(cr, kPx / 2.0, kPx / 2.0);
        cairo_scale(cr, kScale, kScale);
    }
    ~KitCanvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    KitCanvas(const KitCanvas&) = delete;
    KitCanvas& operator=(const KitCanvas&) = delete;
    // Premultiplied ARGB, row by row.
    std::vector<std::uint32_t> pixels() {
        cairo_surface_flush(surface);
        const auto* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        std::vector<std::uint32_t> out;
        for (int y = 0; y < kPx; ++y)
            for (int x = 0; x < kPx; ++x) out.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
        return out;
    }
    // Painter units of a pixel's centre.
    static V unitsOf(int x, int y) { return {(x + 0.5 - kPx / 2.0) / kScale, (y + 0.5 - kPx / 2.0) / kScale}; }
};

}  // namespace artbench
