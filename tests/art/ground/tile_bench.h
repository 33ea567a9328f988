// The bench any world's ground painter is tried on, in its tests and its
// benchmarks: a tile painted as the stage asks for it (a Shot: world,
// level, tile, window height, device scale), through the stage's own tile
// job onto a fresh transparent ARGB32 surface; pixel hashes; the measures
// of the join between stacked tiles; many tiles painted on a few threads
// at once; a canvas for one object (contact strips are in tile_sheet.h).
// Header-only; cairo and the stage tile job, no SDL, no test framework.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "art/ground/ground.h"
#include "gfx/play/stagebg.h"
#include "support/pixel_hash.h"

namespace tilebench {

// One tile as the stage asks for it. The play field's 800 units fill the
// window's height, so a 1080-pixel window draws 1.35 pixels a unit.
struct Shot {
    int world = 0, level = 0, tile = 0;
    double window = 1080;  // logical window height, pixels
    double device = 1;     // device pixels per logical pixel
    // Rows past the tile's near edge: a painter that writes every pixel
    // from its stage position carries on into the tile below, which shows
    // what that tile's top rows should be.
    int extraRows = 0;
    // Paints instead of the world's painter (a part of it, a stand-in).
    gfx::GroundPainter painter = nullptr;

    double view() const { return window / 800; }
    double pixelSize() const { return 1 / (view() * device); }
    int width() const { return static_cast<int>(std::lround(device * 600 * view())); }
    int height() const { return static_cast<int>(std::lround(device * 400 * view())) + extraRows; }
    gfx::GroundPainter paint() const { return painter ? painter : gfx::groundPainter(world); }
    // The same shot of another tile or level.
    Shot at(int t) const {
        Shot s = *this;
        s.tile = t;
        return s;
    }
    Shot of(int l, int t) const {
        Shot s = at(t);
        s.level = l;
        return s;
    }
};

// A shot at `pixelSize` field units per device pixel, device scale 1.
inline Shot atPixelSize(double pixelSize, Shot s = {}) {
    s.window = 800 / pixelSize;
    s.device = 1;
    return s;
}

// Runs the stage's tile job for `shot` on a fresh surface, then
// use(cr, surface); destroys both after.
template <class F>
void onSurface(const Shot& shot, F&& use) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, shot.width(), shot.height());
    cairo_surface_set_device_scale(s, shot.device, shot.device);
    cairo_t* cr = cairo_create(s);
    gfx::stageTileJob(shot.paint(), shot.level, shot.tile, shot.view())(cr);
    use(cr, s);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// The same with paint(cr, pixelSize) in the painter's place (it may hold
// state of its own), for a benchmark of a painter's parts.
template <class Paint, class F>
void onSurface(Shot shot, Paint&& paint, F&& use) {
    using P = std::remove_reference_t<Paint>;
    thread_local P* current = nullptr;
    P* outer = current;
    current = &paint;
    shot.painter = [](cairo_t* cr, int, int, double pixelSize) { (*current)(cr, pixelSize); };
    onSurface(shot, use);
    current = outer;
}

// One painted tile: row 0 is its far edge (the larger stage distance).
struct Tile {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;  // ARGB as stored, row by row
    cairo_status_t status = CAIRO_STATUS_SUCCESS;

    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    // The first `rows` rows alone.
    Tile top(int rows) const {
        Tile t = *this;
        t.h = rows;
        t.px.resize(static_cast<std::size_t>(w) * rows);
        return t;
    }
    std::vector<std::uint32_t> row(int y) const {
        return {px.begin() + static_cast<std::ptrdiff_t>(y) * w, px.begin() + static_cast<std::ptrdiff_t>(y + 1) * w};
    }
    bool opaque() const {
        return std::all_of(px.begin(), px.end(), [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    }
    bool blank() const {
        return std::all_of(px.begin(), px.end(), [](std::uint32_t p) { return p == 0; });
    }
};

// The pixels of an image surface.
inline Tile pixelsOf(cairo_surface_t* s) {
    Tile t;
    cairo_surface_flush(s);
    t.w = cairo_image_surface_get_width(s);
    t.h = cairo_image_surface_get_height(s);
    t.status = cairo_surface_status(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (!data) return t;
    const int stride = cairo_image_surface_get_stride(s);
    t.px.resize(static_cast<std::size_t>(t.w) * t.h);
    for (int y = 0; y < t.h; ++y) std::memcpy(&t.px[static_cast<std::size_t>(y) * t.w], data + y * stride, 4u * t.w);
    return t;
}

inline Tile paint(const Shot& shot) {
    Tile t;
    onSurface(shot, [&](cairo_t* cr, cairo_surface_t* s) {
        t = pixelsOf(s);
        if (t.status == CAIRO_STATUS_SUCCESS) t.status = cairo_status(cr);
    });
    return t;
}

// A surface of w x h pixels painted by paint(cr), its pixels after.
template <class F>
Tile onImage(int w, int h, F&& paint) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    paint(cr);
    Tile t = pixelsOf(s);
    t.status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return t;
}

// The pixel sizes no painter can use (not positive and finite): each
// paints as 1.
inline std::vector<double> unusablePixelSizes() {
    const double inf = std::numeric_limits<double>::infinity();
    return {0.0, -1.0, std::nan(""), inf, -inf, -0.0};
}

// The unusable pixel sizes at which `paint` fails or gives other pixels
// than at pixel size 1.
template <class Paint>
std::vector<double> sizesNotPaintingAsOne(Paint paint) {
    const Tile one = paint(1.0);
    std::vector<double> wrong;
    for (double ps : unusablePixelSizes()) {
        const Tile t = paint(ps);
        if (t.status != CAIRO_STATUS_SUCCESS || t.px != one.px) wrong.push_back(ps);
    }
    return wrong;
}

inline std::uint64_t hash(const Tile& t) { return testsupport::pixelHash(t.px); }

// Paints every shot on `threads` threads at once (each takes the next
// shot left); the tiles in the shots' order.
inline std::vector<Tile> paintAll(const std::vector<Shot>& shots, int threads = 2) {
    std::vector<Tile> out(shots.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (int k = 0; k < threads; ++k)
        pool.emplace_back([&] {
            for (std::size_t i = next++; i < shots.size(); i = next++) out[i] = paint(shots[i]);
        });
    for (std::thread& t : pool) t.join();
    return out;
}

inline std::vector<std::uint64_t> hashes(const std::vector<Tile>& tiles) {
    std::vector<std::uint64_t> out;
    for (const Tile& t : tiles) out.push_back(hash(t));
    return out;
}

// Tiles first..last of shot's level, ascending.
inline std::vector<Shot> run(const Shot& shot, int first, int last) {
    std::vector<Shot> out;
    for (int t = first; t <= last; ++t) out.push_back(shot.at(t));
    return out;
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

// The edge between `upper` (tile t + 1) and `lower` (tile t): the mean
// difference of the two rows that meet there, and that of the row pair
// next to it inside each tile (the larger: a join shows as a step the
// ground beside it does not take).
struct Edge {
    double join = 0, inside = 0;
    // No visible step: within `factor` times the inside, plus `slack` of 255.
    bool seamless(double factor = 1.5, double slack = 1) const { return join <= factor * inside + slack; }
};
inline Edge edge(const Tile& upper, const Tile& lower) {
    return {.join = rowDiff(upper, upper.h - 1, lower, 0),
            .inside = std::max(rowDiff(lower, 0, lower, 1), rowDiff(upper, upper.h - 2, upper, upper.h - 1))};
}

// A world's ten levels.
inline std::vector<int> levelsOf(int world) {
    std::vector<int> out;
    for (int level = 10 * world; level < 10 * world + 10; ++level) out.push_back(level);
    return out;
}

// The joins of tiles first..last of each of `levels` (a world's ten when
// not given), at pixel size 1 (painted on four threads), that step more
// than `factor` times the rows beside them plus `slack` of 255: one line
// each, naming the level, the two tiles and both measures.
inline std::vector<std::string> steppedJoins(int world, const std::vector<int>& levels, int first, int last,
                                             double factor = 1.5, double slack = 1) {
    const int count = last - first + 1;
    std::vector<Shot> shots;
    for (int level : levels)
        for (const Shot& s : run({.world = world, .level = level, .window = 800}, first, last)) shots.push_back(s);
    const std::vector<Tile> tiles = paintAll(shots, 4);
    std::vector<std::string> out;
    for (std::size_t l = 0; l < levels.size(); ++l)
        for (int i = 0; i + 1 < count; ++i) {
            const Edge e = edge(tiles[l * count + i + 1], tiles[l * count + i]);
            if (e.seamless(factor, slack)) continue;
            out.push_back("level " + std::to_string(levels[l]) + " tiles " + std::to_string(first + i) + "/" +
                          std::to_string(first + i + 1) + ": join " + std::to_string(e.join) + ", inside " +
                          std::to_string(e.inside));
        }
    return out;
}
inline std::vector<std::string> steppedJoins(int world, int first, int last, double factor = 1.5, double slack = 1) {
    return steppedJoins(world, levelsOf(world), first, last, factor, slack);
}

// Each shot painted beside the tile above it carried one row past its
// near edge: a painter that writes every pixel from its stage point gives
// that carried row exactly as the shot's own top row. One line for each
// shot where it does not (painted on four threads).
inline std::vector<std::string> unjoinedTopRows(const std::vector<Shot>& lowers) {
    std::vector<Shot> shots;
    for (const Shot& s : lowers) {
        shots.push_back(s);
        Shot up = s.at(s.tile + 1);
        up.extraRows = 1;
        shots.push_back(up);
    }
    const std::vector<Tile> tiles = paintAll(shots, 4);
    std::vector<std::string> out;
    for (std::size_t k = 0; k < tiles.size(); k += 2) {
        const Tile &lower = tiles[k], &upper = tiles[k + 1];
        if (upper.h == lower.h + 1 && upper.row(upper.h - 1) == lower.row(0)) continue;
        out.push_back("pixel size " + std::to_string(shots[k].pixelSize()) + " level " + std::to_string(shots[k].level) +
                      " tile " + std::to_string(shots[k].tile));
    }
    return out;
}

// Sixteen tiles of a world (its ten levels in turn, tiles -1..14) on two
// threads at once against one thread and a second paint: one line for each
// way they differ, or a tile that fails or is not opaque.
inline std::vector<std::string> threadFaults(int world) {
    std::vector<Shot> shots;
    for (int i = 0; i < 16; ++i) shots.push_back({.world = world, .level = 10 * world + i % 10, .tile = i - 1, .window = 600});
    const std::vector<Tile> two = paintAll(shots, 2);
    std::vector<std::string> out;
    if (hashes(paintAll(shots, 1)) != hashes(two)) out.push_back("one thread and two differ");
    for (std::size_t i = 0; i < two.size(); ++i)
        if (two[i].status != CAIRO_STATUS_SUCCESS || !two[i].opaque())
            out.push_back("tile " + std::to_string(shots[i].tile) + " failed or is not opaque");
    if (hash(paint(shots[5])) != hash(two[5])) out.push_back("a second paint differs");
    return out;
}

// The join of `upper` (tile t + 1) over `lower` (tile t) against the mean
// difference of neighbouring rows, both near the join (`band` pairs either
// side) and over both whole tiles. Ground changes from place to place, so
// a busy shore at the join is judged by its own rows, and a calm sea by the
// tiles' mean: a seamless join stays within twice the larger. Columns
// x0 .. x1 - 1 only, when given.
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
    std::vector<std::uint32_t> pixels() const { return pixelsOf(surface).px; }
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
// w x h units), replayed onto a clear w x h image: the vector drawing
// alone. The status is that of draw's context.
template <class F>
Tile drawnWithoutPixels(int w, int h, F&& draw) {
    cairo_rectangle_t extent{0, 0, static_cast<double>(w), static_cast<double>(h)};
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extent);
    cairo_t* cr = cairo_create(rec);
    draw(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* out = cairo_create(img);
    cairo_set_source_surface(out, rec, 0, 0);
    cairo_paint(out);
    cairo_destroy(out);
    Tile t = pixelsOf(img);
    t.status = status;
    cairo_surface_destroy(img);
    cairo_surface_destroy(rec);
    return t;
}

// The tiles a level start asks for (the stage at scroll 0), in the order
// the painter threads take them: the visible ones as urgent jobs, each to
// the queue's front, then the three ahead.
inline std::vector<int> levelStartJobs() {
    std::vector<int> order;
    const int first = gfx::firstVisibleTile(0), last = gfx::lastVisibleTile(0);
    for (int i = first; i <= last; ++i) order.insert(order.begin(), i);
    for (int i = last + 1; i <= last + 3; ++i) order.push_back(i);
    return order;
}

}  // namespace tilebench
