// The bench any world's ground painter is tried on: a tile painted as the
// stage-tile job paints it (a fresh transparent ARGB32 surface of
// lround(device x 600 x view) by lround(device x 400 x view) pixels, the
// context scaled to field units, pixelSize = 1 / (view x device)), a pixel
// hash, the seam measure between stacked tiles, a painter run on several
// threads at once and a contact sheet of tile strips. Header-only; pure
// cairo, no SDL.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "art/ground/ground.h"

namespace tilebench {

// One painted tile: row 0 is its far edge (the larger stage distance).
struct Tile {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;  // opaque ARGB, row by row
    cairo_status_t status = CAIRO_STATUS_SUCCESS;

    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    // The first `rows` rows alone.
    Tile top(int rows) const {
        Tile t = *this;
        t.h = rows;
        t.px.resize(static_cast<std::size_t>(w) * rows);
        return t;
    }
    bool opaque() const {
        for (std::uint32_t p : px)
            if ((p >> 24) != 0xFF) return false;
        return true;
    }
};

inline int tilePixels(double units, double viewScale, double deviceScale) {
    return static_cast<int>(std::lround(deviceScale * units * viewScale));
}

// Paints `tile` of `level` with `paint` as the stage job does. With
// `extraRows` the surface is that much taller: a painter that writes every
// pixel from its stage position carries on past the tile's near edge into
// the tile below, which shows what that tile's top rows should be.
inline Tile paint(gfx::GroundPainter paint, int level, int tile, double viewScale = 1, double deviceScale = 1,
                  int extraRows = 0) {
    Tile t;
    t.w = tilePixels(600, viewScale, deviceScale);
    t.h = tilePixels(400, viewScale, deviceScale) + extraRows;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.w, t.h);
    cairo_surface_set_device_scale(s, deviceScale, deviceScale);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, viewScale, viewScale);
    paint(cr, level, tile, 1 / (viewScale * deviceScale));
    t.status = cairo_status(cr);
    cairo_surface_flush(s);
    t.px.resize(static_cast<std::size_t>(t.w) * t.h);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < t.h; ++y) std::memcpy(&t.px[static_cast<std::size_t>(y) * t.w], data + y * stride, 4u * t.w);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return t;
}

// FNV-1a over the pixels.
inline std::uint64_t hash(const Tile& t) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t v : t.px)
        for (int k = 0; k < 4; ++k) {
            h ^= (v >> (8 * k)) & 0xFFu;
            h *= 1099511628211ull;
        }
    return h;
}

// Mean absolute channel difference of two pixel rows, over columns
// x0 .. x1 - 1 (all when x1 is 0).
inline double rowDiff(const Tile& a, int ya, const Tile& b, int yb, int x0 = 0, int x1 = 0) {
    if (x1 <= 0) x1 = a.w;
    x0 = std::clamp(x0, 0, a.w);
    x1 = std::clamp(x1, x0 + 1, a.w);
    double sum = 0;
    for (int x = x0; x < x1; ++x) {
        const std::uint32_t p = a.at(x, ya), q = b.at(x, yb);
        for (int shift = 0; shift <= 16; shift += 8)
            sum += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
    }
    return sum / (3.0 * (x1 - x0));
}

// The join of `upper` (tile t + 1) over `lower` (tile t): the difference of
// the two rows that meet there, against the mean difference of neighbouring
// rows, both near the join (`band` pairs either side) and over both whole
// tiles. Ground changes from place to place, so a busy shore at the join
// is judged by its own rows, and a calm sea by the tiles' mean: a seamless
// join stays within twice the larger. Columns x0 .. x1 - 1 only, when given.
struct Seam {
    double join = 0, near = 0, whole = 0;
    bool seamless() const { return join <= 2 * std::max(near, whole); }
};
inline Seam seam(const Tile& upper, const Tile& lower, int band = 4, int x0 = 0, int x1 = 0) {
    Seam s;
    s.join = rowDiff(upper, upper.h - 1, lower, 0, x0, x1);
    double sum = 0;
    for (int k = 0; k < band; ++k)
        sum += rowDiff(lower, k, lower, k + 1, x0, x1) + rowDiff(upper, upper.h - 2 - k, upper, upper.h - 1 - k, x0, x1);
    s.near = sum / (2 * band);
    sum = 0;
    int n = 0;
    for (const Tile* t : {&upper, &lower})
        for (int y = 0; y + 1 < t->h; ++y, ++n) sum += rowDiff(*t, y, *t, y + 1, x0, x1);
    s.whole = sum / n;
    return s;
}

// How far tile t - 1's top `rows` rows stray from tile t carried on past
// its near edge (`extended` painted with extraRows >= rows): the mean
// channel difference, near 0 for a join without a seam. A painter that
// tints its tile rectangle last leaves the carried-on rows untinted:
// `tint` (0xRRGGBB, multiplied in) stands in for it.
inline double continuationError(const Tile& extended, const Tile& lower, int rows = 4, std::uint32_t tint = 0xFFFFFF) {
    double sum = 0;
    for (int k = 0; k < rows; ++k)
        for (int x = 0; x < lower.w; ++x) {
            const std::uint32_t p = extended.at(x, lower.h + k), q = lower.at(x, k);
            for (int shift = 0; shift <= 16; shift += 8) {
                const double tinted = ((p >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255.0;
                sum += std::abs(tinted - static_cast<double>((q >> shift) & 0xFF));
            }
        }
    return sum / (3.0 * rows * lower.w);
}

// Paints the same tile on `threads` threads at once; the hashes, in thread order.
inline std::vector<std::uint64_t> paintTogether(gfx::GroundPainter painter, int level, int tile, int threads,
                                                double viewScale = 1, double deviceScale = 1) {
    std::vector<std::uint64_t> out(threads);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&, i] { out[i] = hash(paint(painter, level, tile, viewScale, deviceScale)); });
    for (std::thread& t : pool) t.join();
    return out;
}

// A square opaque canvas for one object painter: `px` pixels across,
// `scale` pixels per field unit, origin in the middle (the object's
// anchor), over a flat background.
struct Canvas {
    int px = 512;
    double scale = 4;
    std::uint32_t background = 0x406080;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    Canvas(double unitsToPixels = 4, std::uint32_t bg = 0x406080, int size = 512) : px(size), scale(unitsToPixels), background(bg) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
        cr = cairo_create(surface);
        cairo_set_source_rgb(cr, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_translate(cr, px / 2.0, px / 2.0);
        cairo_scale(cr, scale, scale);
    }
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The pixels, row by row, after flushing.
    std::vector<std::uint32_t> pixels() const {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(px) * px);
        for (int y = 0; y < px; ++y) std::memcpy(&out[static_cast<std::size_t>(y) * px], data + y * stride, 4u * px);
        return out;
    }
    // The colour (0xRRGGBB) at a point in field units from the anchor.
    std::uint32_t at(double ux, double uy) const {
        cairo_surface_flush(surface);
        const int x = std::clamp(static_cast<int>(std::floor(px / 2.0 + ux * scale)), 0, px - 1);
        const int y = std::clamp(static_cast<int>(std::floor(px / 2.0 + uy * scale)), 0, px - 1);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        return *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface) + 4 * x) &
               0xFFFFFFu;
    }
};

// Channel helpers on 0xRRGGBB.
inline int red(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
inline int green(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int blue(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
inline int brightness(std::uint32_t c) { return red(c) + green(c) + blue(c); }
// Largest channel difference of two colours.
inline int colourDistance(std::uint32_t a, std::uint32_t b) {
    return std::max({std::abs(red(a) - red(b)), std::abs(green(a) - green(b)), std::abs(blue(a) - blue(b))});
}

// What `draw` leaves on a surface without pixels (a recording surface of
// w x h units), replayed onto a clear w x h image: the vector drawing alone.
template <class F>
std::vector<std::uint32_t> drawnWithoutPixels(int w, int h, F&& draw) {
    cairo_rectangle_t extent{0, 0, static_cast<double>(w), static_cast<double>(h)};
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extent);
    cairo_t* cr = cairo_create(rec);
    draw(cr);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* out = cairo_create(img);
    cairo_set_source_surface(out, rec, 0, 0);
    cairo_paint(out);
    cairo_destroy(out);
    cairo_surface_flush(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) std::memcpy(&px[static_cast<std::size_t>(y) * w], data + y * stride, 4u * w);
    cairo_surface_destroy(img);
    cairo_surface_destroy(rec);
    return px;
}

// Where tests put the pictures a person looks at: <build>/art/<name>.
inline std::string sheetPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(TM_BINARY_DIR) / "art";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A contact sheet of tile strips: for each level, tiles first..last, stacked
// as the stage scrolls (a higher tile above a lower one), wrapped into
// columns of `perColumn` tiles; painted at `viewScale` pixels per unit.
inline void writeStrips(const std::string& path, gfx::GroundPainter painter, const std::vector<int>& levels, int first,
                        int last, int perColumn = 8, double viewScale = 0.5) {
    const int tw = tilePixels(600, viewScale, 1), th = tilePixels(400, viewScale, 1), gap = 6;
    const int count = last - first + 1, columns = (count + perColumn - 1) / perColumn;
    const int W = static_cast<int>(levels.size()) * columns * (tw + gap), H = perColumn * th;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_paint(cr);
    for (std::size_t l = 0; l < levels.size(); ++l)
        for (int i = 0; i < count; ++i) {
            const Tile t = paint(painter, levels[l], first + i, viewScale);
            cairo_surface_t* img = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(t.px.data())), CAIRO_FORMAT_ARGB32, t.w,
                t.h, 4 * t.w);
            const int col = static_cast<int>(l) * columns + i / perColumn;
            const int row = perColumn - 1 - i % perColumn;
            cairo_set_source_surface(cr, img, col * (tw + gap), row * th);
            cairo_paint(cr);
            cairo_surface_destroy(img);
        }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, path.c_str());
    cairo_surface_destroy(sheet);
}

}  // namespace tilebench
