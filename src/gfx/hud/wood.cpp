// The lacquered wood panel behind every dialog and side panel, and the
// cache of cairo image surfaces that keeps it (and the button plaques) from
// being painted more than once per size.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gfx/core/noise.h"
#include "gfx/gpu/cores.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/ornament.h"

namespace gfx::orn {

namespace {

using noise::RGB;

RGB rgbOf(unsigned c) { return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0}; }
RGB lerp(const RGB& a, const RGB& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
RGB scaled(const RGB& c, double k) { return {c.r * k, c.g * k, c.b * k}; }
double smooth(double t) { return t * t * (3 - 2 * t); }
double sq(double t) { return t * t; }
double pow5(double t) { return t * t * t * t * t; }

struct Panel {
    double w, h, b;
    RGB a, bColour, tint;
};

// The carved moulding, mitred at the corners: grain runs along the side,
// and the lit half (top and left) catches a highlight near its outer edge.
RGB frameAt(const Panel& p, double x, double y, double dv, double dh) {
    // On the diagonal (dv = dh) the point belongs to the left or right side.
    const bool side = dv >= dh;
    const double depth = side ? dh : dv;
    const double along = side ? y : x;
    const double base = side ? 0 : 40;
    const bool lit = side ? x <= p.w - x : y <= p.h - y;
    const double q = 14 * depth / p.b;
    const double g1 = noise::fbm(base + 0.22 * q, 0.016 * along, 3, 81);
    const double grain = std::sin(0.045 * along + 16 * g1 + 0.35 * q);
    const double g2 = noise::fbm(0.8 * q + 7, 0.05 * along, 2, 119);
    const double t = std::clamp((g2 - 0.5) * 0.25 + 0.55 * g1 + 0.18 + 0.28 * pow5((grain + 1) / 2), 0.0, 1.0);
    static const RGB kDark = rgbOf(0x1A0B04), kLight = rgbOf(0x70401E);
    const RGB wood = lerp(kDark, kLight, t);
    const double j = depth / p.b;
    const double c = 0.32 * std::cos(std::numbers::pi * j);
    const double m = lit ? 0.82 + c + 0.35 * std::exp(-sq((j - 0.3) / 0.12))
                         : 0.82 - c + 0.12 * std::exp(-sq((j - 0.7) / 0.12));
    return scaled(wood, m);
}

// Distance to the nearest seam of a cellular crackle, as the width of the
// gap between the nearest and second nearest cell points (0 on a seam).
double crackleGap(double u, double v) {
    double f1 = 9, f2 = 9;
    const int cu = static_cast<int>(std::floor(u)), cv = static_cast<int>(std::floor(v));
    for (int row = cv - 1; row <= cv + 1; ++row) {
        for (int col = cu - 1; col <= cu + 1; ++col) {
            const std::uint32_t H = noise::latticeHash(col, row, 195);
            const double px = col + 0.15 + 0.7 * (H & 0xFFFFu) / 65535.0;
            const double py = row + 0.15 + 0.7 * (H >> 16) / 65535.0;
            const double d = std::sqrt((u - px) * (u - px) + (v - py) * (v - py));
            if (d < f1) {
                f2 = f1;
                f1 = d;
            } else if (d < f2) {
                f2 = d;
            }
        }
    }
    return f2 - f1;
}

// The lacquer: two colours clouded together, darker teal patches, faint
// light crackle seams, a glow from the top-left and a shadow along the frame.
RGB fieldAt(const Panel& p, double x, double y, double d) {
    const RGB base = lerp(p.a, p.bColour, noise::fbm(x / 90, y / 90, 3, 145));
    const double e = (noise::fbm(x / 150 + 9, y / 150, 2, 147) - 0.42) / 0.3;
    const double pa = e < 0 ? 0 : e > 1 ? 0.45 : 0.45 * smooth(e);
    RGB colour = lerp(base, p.tint, pa);

    const double u = 0.8 * noise::fbm(x / 40, y / 40, 2, 177) + x / 17;
    const double g = crackleGap(u, y / 23) / 0.18;
    const double seam = g > 1 ? 0 : 1 - smooth(g);
    colour.r += seam * 0.0353;
    colour.g += seam * 0.0455;
    colour.b += seam * 0.0784;

    const double light = 0.85 + 0.3 * std::exp(-(0.4 * x * x + y * y) / (1.4 * p.w * p.w + 1));
    const double f = (d - p.b) / std::max(1.6 * p.b, 6.0);
    const double shade = f > 1 ? 1 : 0.35 + 0.65 * smooth(f);
    return scaled(colour, light * shade);
}

RGB panelAt(const Panel& p, double x, double y) {
    const double dv = std::min(y, p.h - y), dh = std::min(x, p.w - x);
    const double d = std::min(dv, dh);
    return d < p.b ? frameAt(p, x, y, dv, dh) : fieldAt(p, x, y, d);
}

void strokeRect(cairo_t* cr, double x, double y, double w, double h, double width) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void frameLines(cairo_t* cr, double w, double h, double border, double k) {
    setColor(cr, 0x050200, 0.95);
    strokeRect(cr, 0.6, 0.6, w - 1.2, h - 1.2, 1.2);
    gold(cr, 0, 0, w, h);
    strokeRect(cr, 2.6 * k, 2.6 * k, w - 5.2 * k, h - 5.2 * k, 0.9 * k);
    gold(cr, 0, 0, 0.6 * w, 0.4 * h + 1);
    strokeRect(cr, border - 1.6 * k, border - 1.6 * k, w - 2 * border + 3.2 * k, h - 2 * border + 3.2 * k, 3 * k);
    setColor(cr, 0x000000, 0.6);
    strokeRect(cr, border + 0.6, border + 0.6, w - 2 * border - 1.2, h - 2 * border - 1.2, 1);
}

// Where the corner ornaments stand: the vines run L along each edge from a
// jewel at (p, p) from the corner, in the frame's inner moulding.
struct Corners {
    double L, p;
};
constexpr double kVineBend = 0.22, kVineWidth = 1.3;

double frameScale(double border) { return std::max(border / 14, 0.6); }

Corners corners(double w, double h, double border) {
    return {std::min({0.18 * w, 34.0, 0.3 * h}), border - 1.6 * frameScale(border)};
}

void cornerOrnaments(cairo_t* cr, double w, double h, double border) {
    const auto [L, p] = corners(w, h, border);
    const struct {
        double cx, cy, sx, sy;
        unsigned jewel;
    } list[] = {
        {p, p, 1, 1, 0x30E09A},
        {w - p, p, -1, 1, 0x30E09A},
        {p, h - p, 1, -1, 0xFF3A5C},
        {w - p, h - p, -1, -1, 0xFF3A5C},
    };
    for (const auto& c : list) {
        const double bend = kVineBend * c.sx * c.sy;
        vine(cr, c.cx + 4 * c.sx, c.cy + 3 * c.sy, c.cx + L * c.sx, c.cy + 7 * c.sy, bend, kVineWidth);
        vine(cr, c.cx + 3 * c.sx, c.cy + 4 * c.sy, c.cx + 7 * c.sx, c.cy + L * c.sy, -bend, kVineWidth);
        jewel(cr, c.cx, c.cy, std::min(0.36 * border, 4.4), c.jewel);
    }
}

// Fills the sample surface in row bands on a few threads: a side panel at
// device scale 2 is a quarter of a million noise samples, far more than a
// frame allows on one thread. Every sample depends on its own coordinates
// only, so the picture does not depend on how the rows were shared out.
void fillSamples(cairo_surface_t* samples, double step, const Panel& panel) {
    unsigned char* data = cairo_image_surface_get_data(samples);
    const int cols = cairo_image_surface_get_width(samples), rows = cairo_image_surface_get_height(samples);
    const int stride = cairo_image_surface_get_stride(samples);
    const auto band = [&](int r0, int r1) {
        noise::fillRows(data, cols, stride, r0, r1, step, 0, 0,
                        [&panel](double x, double y) { return panelAt(panel, x, y); });
    };
    // Small panels (buttons, thumbnails) are not worth a thread.
    // At most a band for each core the process has: on two, eight busy
    // threads took the main thread's time slices while it drew a frame.
    const int wanted = static_cast<int>(std::min(8u, std::max(1u, usableThreads())));
    const int bands = std::clamp(cols * rows / 8192, 1, wanted);
    std::vector<std::thread> helpers;
    for (int i = 1; i < bands; ++i) helpers.emplace_back(band, rows * i / bands, rows * (i + 1) / bands);
    band(0, rows / bands);
    for (std::thread& t : helpers) t.join();
    cairo_surface_mark_dirty(samples);
}

}  // namespace

double woodStep(double deviceScale) {
    // One sample per two device pixels up to a scale of 2, one per unit
    // above; a tiny scale (a thumbnail) gets a coarse fixed step.
    return deviceScale > 0.25 ? std::max(1.0, 2 / deviceScale) : 8;
}

int woodSamples(double units, double step) {
    const int n = static_cast<int>(std::ceil(units / step));
    // One sample past the end, so the bilinear stretch has a neighbour to
    // blend towards at the right and bottom edges.
    return n < 2 ? 3 : n + 1;
}

void woodPanel(cairo_t* cr, double w, double h, double border, unsigned colourA, unsigned colourB, bool ornate) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double step = woodStep(m.xx);
    const int cols = woodSamples(w, step), rows = woodSamples(h, step);
    const RGB a = rgbOf(colourA);
    const Panel panel{w, h, border, a, rgbOf(colourB), lerp(a, rgbOf(0x0A2A3A), 0.6)};

    cairo_surface_t* samples = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols, rows);
    if (!noise::fillable(samples)) {
        cairo_surface_destroy(samples);
        return;
    }
    fillSamples(samples, step, panel);

    cairo_save(cr);
    cairo_scale(cr, step, step);
    cairo_set_source_surface(cr, samples, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w / step, h / step);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(samples);

    frameLines(cr, w, h, border, frameScale(border));
    if (ornate) cornerOrnaments(cr, w, h, border);
}

double woodSideReach(double w, double h, double border) {
    // The top left corner's climbing vine; the others are its mirror images.
    const auto [L, p] = corners(w, h, border);
    const gfx::Rect box = vineBox(p + 3, p + 4, p + 7, p + L, -kVineBend, kVineWidth);
    return box.x + box.w;
}

// -- Surface cache ----------------------------------------------------------

namespace {

struct CacheEntry {
    cairo_surface_t* surface = nullptr;
    std::int64_t tick = 0;   // g_tick at the last use
    std::int64_t frame = 0;  // the GPU layer's frame then
};

// The surfaces go with the map when the process ends.
struct SurfaceMap : std::unordered_map<std::string, CacheEntry> {
    ~SurfaceMap() {
        for (auto& [key, e] : *this) cairo_surface_destroy(e.surface);
    }
};

SurfaceMap& cache() {
    static SurfaceMap m;
    return m;
}
std::int64_t g_tick = 0;

constexpr std::size_t kMaxEntries = 240;

// Drops the least recently used half at once, so eviction stays rare.
void evictOlderHalf() {
    auto& m = cache();
    std::vector<std::pair<std::int64_t, std::string>> byUse;
    byUse.reserve(m.size());
    for (const auto& [key, e] : m) byUse.emplace_back(e.tick, key);
    std::sort(byUse.begin(), byUse.end());
    for (std::size_t i = 0; i < byUse.size() / 2; ++i) {
        auto it = m.find(byUse[i].second);
        cairo_surface_destroy(it->second.surface);
        m.erase(it);
    }
}

// Null when cairo cannot make the surface (too large, out of memory): an
// error surface set as a source would put the caller's context, usually
// the overlay, into an error state for the rest of the frame.
cairo_surface_t* paintSurface(int W, int H, double w, double h, const Painter& painter) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* pc = cairo_create(s);
    cairo_scale(pc, W / w, H / h);
    painter(pc, w, h);
    cairo_destroy(pc);
    cairo_surface_flush(s);
    return s;
}

}  // namespace

void blitCached(cairo_t* cr, const std::string& key, double x, double y, double w, double h, const Painter& painter,
                double alpha) {
    if (w <= 1 || h <= 1 || alpha <= 0) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double s = std::max(0.25, std::hypot(m.xx, m.yx));
    const double dw = std::ceil(w * s), dh = std::ceil(h * s);
    // Beyond cairo's largest surface side no picture can be made; the check
    // also keeps the int conversions below defined.
    if (!(dw <= 32767 && dh <= 32767)) return;
    const int W = static_cast<int>(dw), H = static_cast<int>(dh);
    char size[32];
    std::snprintf(size, sizeof size, "|%d|%d", W, H);
    const std::string full = key + size;

    auto& c = cache();
    // Pictures of a window size no longer shown go (see gpuSizeSettled).
    static int sizes = 0;
    if (gfx::gpuSizeSettled(sizes))
        std::erase_if(c, [since = gfx::gpuSizeSince()](const auto& entry) {
            if (entry.second.frame >= since) return false;
            cairo_surface_destroy(entry.second.surface);
            return true;
        });
    auto it = c.find(full);
    if (it == c.end()) {
        if (c.size() > kMaxEntries) evictOlderHalf();
        cairo_surface_t* surface = paintSurface(W, H, w, h, painter);
        if (!surface) return;
        it = c.emplace(full, CacheEntry{surface, 0}).first;
    }
    it->second.tick = ++g_tick;
    it->second.frame = gfx::gpuFrame();

    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / W, h / H);
    cairo_set_source_surface(cr, it->second.surface, 0, 0);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

std::size_t cachedSurfaces() { return cache().size(); }

void dropCachedSurfaces() {
    for (auto& [key, e] : cache()) cairo_surface_destroy(e.surface);
    cache().clear();
}

}  // namespace gfx::orn
