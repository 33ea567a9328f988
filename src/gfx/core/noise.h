// Hashed 2D value noise for the procedural painters: lattice noise with a
// quintic fade, its fractal sum, and a per-pixel fill of an image surface.
// Everything is pure and inline (each painter gets its own unrolled copy),
// so any thread may call it; the results are bit-identical on every run.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>

namespace gfx::noise {

// A colour with channels nominally in 0..1; fillPixels clamps them.
struct RGB {
    double r, g, b;
};

namespace detail {

// Pseudo-random height at a lattice point, from the seed and the point's
// pre-multiplied coordinates; in 0..1 with 24 bits of resolution.
inline double corner(std::uint32_t seed, std::uint32_t x, std::uint32_t y) {
    std::uint32_t h = seed ^ x ^ y;
    h = h ^ (h >> 15);
    h = h * 0x2C1B3C6Du;
    h = h ^ (h >> 12);
    h = h * 0x297A2D39u;
    h = h ^ (h >> 15);
    return static_cast<double>(h & 0xFFFFFFu) / 16777215.0;
}

// 6t^5 - 15t^4 + 10t^3: first and second derivatives vanish at 0 and 1.
inline double fade(double t) { return t * t * t * (t * (6.0 * t - 15.0) + 10.0); }

// 255 c + 0.5 cut to 0..255; NaN gives 0.
inline std::uint32_t channel(double c) {
    double v = 255.0 * c + 0.5;
    if (!(v > 0.0)) return 0;
    if (v >= 255.0) return 255;
    return static_cast<std::uint32_t>(v);
}

}  // namespace detail

// Value noise in 0..1; equals the corner value on lattice points.
// Coordinates must stay well inside +-2^31.
inline double value(double x, double y, unsigned seed) {
    const double flx = std::floor(x);
    const double fly = std::floor(y);
    const std::int32_t ix = static_cast<std::int32_t>(flx);
    const std::int32_t iy = static_cast<std::int32_t>(fly);
    const double fx = x - flx;
    const double fy = y - fly;
    const std::uint32_t x0 = static_cast<std::uint32_t>(ix) * 0x27D4EB2Du;
    const std::uint32_t x1 = x0 + 0x27D4EB2Du;
    const std::uint32_t y0 = static_cast<std::uint32_t>(iy) * 0x165667B1u;
    const std::uint32_t y1 = y0 + 0x165667B1u;
    const double c00 = detail::corner(seed, x0, y0);
    const double c10 = detail::corner(seed, x1, y0);
    const double c01 = detail::corner(seed, x0, y1);
    const double c11 = detail::corner(seed, x1, y1);
    const double u = detail::fade(fx);
    const double v = detail::fade(fy);
    const double a = c00 + (c10 - c00) * u;
    const double b = c01 + (c11 - c01) * u;
    return a + (b - a) * v;
}

// Fractal sum of octaves (at least 1) in 0..1. The frequency grows by 2.03
// and each octave is shifted, so the lattices of the octaves never line up.
inline double fbm(double x, double y, int octaves, unsigned seed) {
    double sum = 0.0;
    double amplitude = 0.5;
    double norm = 0.0;
    for (int k = 0; k < octaves; ++k) {
        sum += amplitude * value(x, y, seed + 1013u * static_cast<unsigned>(k));
        norm += amplitude;
        amplitude *= 0.5;
        x = 2.03 * x + 17.1;
        y = 2.03 * y + 9.7;
    }
    return sum / norm;
}

// Fills every device pixel of cr's target with the opaque colour
// f((col + 0.5) step + x0, (row + 0.5) step + y0), row by row. Ignores the
// transformation and the clip. Only 32-bit image surfaces (ARGB32, RGB24)
// are written; any other target is left untouched.
template <class F>
void fillPixels(cairo_t* cr, double step, double x0, double y0, F&& f) {
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return;
    const cairo_format_t format = cairo_image_surface_get_format(s);
    // Narrower formats hold fewer than four bytes per pixel: writing words
    // into them would run past the buffer.
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return;
    unsigned char* data = cairo_image_surface_get_data(s);
    if (!data) return;
    const int width = cairo_image_surface_get_width(s);
    const int height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int r = 0; r < height; ++r) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(r) * stride);
        const double y = (r + 0.5) * step + y0;
        for (int c = 0; c < width; ++c) {
            const RGB col = f((c + 0.5) * step + x0, y);
            row[c] = 0xFF000000u | (detail::channel(col.r) << 16) | (detail::channel(col.g) << 8) |
                     detail::channel(col.b);
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace gfx::noise
