// stub: see placeholder.h.
#include "art/ground/placeholder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

unsigned groundColour(int world) {
    static constexpr unsigned c[] = {0x125f88, 0xd0ac72, 0x14161e, 0x04050c, 0xc8e0f0,
                                     0x241a18, 0x2a5a2a, 0x3a4250, 0xd09a60, 0x241a2e};
    return c[std::clamp(world, 0, 9)];
}

// Xorshift step that updates x in place. Zero maps to zero, so the state must never be seeded with
// 0.
std::uint32_t next(std::uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// Takes the low 16 bits over 65535, so both ends, 0 and 1, can come out.
double unit(std::uint32_t& x) { return (next(x) & 0xffff) / 65535.0; }

}  // namespace

void paintGroundPlaceholder(cairo_t* cr, int world, int level, int tile, double /*pixelSize*/) {
    const unsigned base = groundColour(world);
    pk::src(cr, base, 1);
    cairo_paint(cr);
    // Patches belong to stage distance, not to the tile, so those across a
    // seam are drawn in both tiles and meet.
    for (int j = tile - 1; j <= tile + 1; ++j) {
        // The seed depends on level and j alone, so a row of patches comes out the same in
        // whichever tile draws it.
        std::uint32_t h = static_cast<std::uint32_t>(level * 7919 + j) * 0x01000193u ^ 0x811c9dc5u;
        if (h == 0) h = 1;
        for (int k = 0; k < 9; ++k) {
            const double x = 600 * unit(h), d = 400 * (j + unit(h));
            const double r = 30 + 60 * unit(h);
            const unsigned c = unit(h) < 0.5 ? pk::light(base, 0.12) : pk::dark(base, 0.18);
            // Stage distance grows up the picture while y grows down: for tile 2, d = 900 gives y
            // = 400 - (900 - 800) = 300.
            const double y = 400 - (d - 400.0 * tile);
            // The patch is dropped only after its draws are taken, so the patches that follow keep
            // their numbers.
            if (y < -r || y > 400 + r) continue;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1, 0.7);
            cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
            pk::stop(p, 0, c, 0.5);
            pk::stop(p, 1, c, 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_restore(cr);
        }
    }
    for (int b = 0; b < 4; ++b) pk::line(cr, 0, 100 * b + 50, 600, 100 * b + 50, 1.5, pk::light(base, 0.08), 0.5);
}

}  // namespace gfx
