// Cheap deterministic 2D noise for the procedural painters. Header-only so
// that each painter's fixed octave count unrolls in its own copy. No shared
// state, no tables: each thread keeps only a memo of the last cells it read,
// which holds the same numbers the hashes give, so any painter thread may
// call it and a picture comes out bit-identical on every run.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>

namespace gfx::noise {

// A colour with channels nominally in 0..1; fillPixels clamps them.
struct RGB {
    double r, g, b;
};

// The 32-bit finaliser every hash of the painters ends in: each input bit
// reaches every output bit.
inline std::uint32_t fmix(std::uint32_t h) {
    h = h ^ (h >> 15);
    h = h * 0x2C1B3C6Du;
    h = h ^ (h >> 12);
    h = h * 0x297A2D39u;
    h = h ^ (h >> 15);
    return h;
}

namespace detail {

// The lattice hash of the seed and a point's pre-multiplied coordinates.
inline std::uint32_t mixHash(std::uint32_t seed, std::uint32_t x, std::uint32_t y) { return fmix(seed ^ x ^ y); }

// Pseudo-random height at a lattice point, from the seed and the point's
// pre-multiplied coordinates; in 0..1 with 24 bits of resolution.
inline double corner(std::uint32_t seed, std::uint32_t x, std::uint32_t y) {
    return static_cast<double>(mixHash(seed, x, y) & 0xFFFFFFu) / 16777215.0;
}

// The corner heights of the last cell one seed's noise was read in, on
// this thread: neighbouring pixels mostly fall in the same cell of the
// coarse octaves, and the heights cost four hashes and divisions.
struct Cell {
    bool used = false;
    std::uint32_t seed = 0, x0 = 0, y0 = 0;
    double c00 = 0, c10 = 0, c01 = 0, c11 = 0;
};

// The memo slot of a seed; seeds that share a slot take turns in it.
inline Cell& cellOf(std::uint32_t seed) {
    thread_local Cell cells[128];
    return cells[(seed * 0x9E3779B1u) >> 25];
}

// Quintic rather than smoothstep: with a continuous second derivative the
// shading of lit surfaces shows no creases along the cell borders.
inline double fade(double t) { return t * t * t * (t * (6.0 * t - 15.0) + 10.0); }

// A 0..1 channel rounded to a byte; out-of-range values clamp, and NaN
// fails the first test, so no bad value reaches the integer cast.
inline std::uint32_t channel(double c) {
    double v = 255.0 * c + 0.5;
    if (!(v > 0.0)) return 0;
    if (v >= 255.0) return 255;
    return static_cast<std::uint32_t>(v);
}

}  // namespace detail

// The full 32-bit hash behind value's corner heights at lattice column
// col, row row: painters that scatter points per cell take their
// coordinates from its two halves.
inline std::uint32_t latticeHash(std::int32_t col, std::int32_t row, unsigned seed) {
    return detail::mixHash(seed, static_cast<std::uint32_t>(col) * 0x27D4EB2Du,
                           static_cast<std::uint32_t>(row) * 0x165667B1u);
}

// Value noise in 0..1, smooth across cell borders. The floors are cast to
// int32, so coordinates must stay far below 2^31 in size.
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
    detail::Cell& cell = detail::cellOf(seed);
    if (!cell.used || cell.seed != seed || cell.x0 != x0 || cell.y0 != y0)
        cell = {.used = true, .seed = seed, .x0 = x0, .y0 = y0,
                .c00 = detail::corner(seed, x0, y0), .c10 = detail::corner(seed, x1, y0),
                .c01 = detail::corner(seed, x0, y1), .c11 = detail::corner(seed, x1, y1)};
    const double c00 = cell.c00, c10 = cell.c10, c01 = cell.c01, c11 = cell.c11;
    const double u = detail::fade(fx);
    const double v = detail::fade(fy);
    const double a = c00 + (c10 - c00) * u;
    const double b = c01 + (c11 - c01) * u;
    return a + (b - a) * v;
}

// Fractal sum of octaves (at least 1), normalised to 0..1. Scaling by 2.03
// instead of 2, plus a shift per octave, keeps the octaves' lattice points
// from landing on each other, which would show as a faint grid.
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

// Ridged fractal sum, normalised to 0..1: squared crests where the noise
// crosses its middle (canyons, cracks, dark lanes, craters). Octaves step
// by 2.1 with their own shifts and a seed step of 733, so its lattice never
// lines up with fbm's.
inline double ridged(double x, double y, int octaves, unsigned seed) {
    double sum = 0.0;
    double amplitude = 0.5;
    double norm = 0.0;
    for (int k = 0; k < octaves; ++k) {
        const double v = value(x, y, seed + 733u * static_cast<unsigned>(k));
        const double crest = 1.0 - std::fabs(2.0 * v - 1.0);
        sum += amplitude * crest * crest;
        norm += amplitude;
        amplitude *= 0.5;
        x = 2.1 * x + 3.3;
        y = 2.1 * y + 5.9;
    }
    return sum / norm;
}

// Writes rows rowBegin..rowEnd-1 of a 32-bit image buffer, opaque, from f
// sampled at pixel centres: pixel (col, row) gets f((col + 0.5) step + x0,
// (row + 0.5) step + y0), called row by row. Rows are independent, so
// threads may fill disjoint row ranges of one buffer at once.
template <class F>
void fillRows(unsigned char* data, int width, int stride, int rowBegin, int rowEnd, double step, double x0, double y0,
              F&& f) {
    for (int r = rowBegin; r < rowEnd; ++r) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(r) * stride);
        const double y = (r + 0.5) * step + y0;
        for (int c = 0; c < width; ++c) {
            const RGB col = f((c + 0.5) * step + x0, y);
            row[c] = 0xFF000000u | (detail::channel(col.r) << 16) | (detail::channel(col.g) << 8) |
                     detail::channel(col.b);
        }
    }
}

// Whether fillPixels can write s: a 32-bit image surface (ARGB32, RGB24)
// with pixel data. Narrower formats hold fewer than four bytes per pixel:
// writing words into them would run past the buffer.
inline bool fillable(cairo_surface_t* s) {
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(s);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    return cairo_image_surface_get_data(s) != nullptr;
}

// Writes every pixel of cr's target directly (far cheaper than drawing
// through cairo), as fillRows does for all rows. Device pixels: cr's
// transformation and clip play no part. Surfaces that are not fillable are
// left untouched.
template <class F>
void fillPixels(cairo_t* cr, double step, double x0, double y0, F&& f) {
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    if (!fillable(s)) return;
    fillRows(cairo_image_surface_get_data(s), cairo_image_surface_get_width(s), cairo_image_surface_get_stride(s), 0,
             cairo_image_surface_get_height(s), step, x0, y0, f);
    cairo_surface_mark_dirty(s);
}

}  // namespace gfx::noise
