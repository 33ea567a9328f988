// The Red Canyon ground tile: every device pixel sampled from its section's
// field (two fields blended across a seam), lit from the upper left by
// slope, curvature and a marched cast shadow, tinted by the level and
// written straight into the surface; then the objects, all their shadows
// first, then all their bodies, and the ponds' glints and ripples.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "art/ground/ground.h"
#include "art/ground/w1_internal.h"
#include "gfx/core/noise.h"
#include "gfx/core/paintkit.h"

namespace gfx::w1 {

namespace {

// Shadow-march distances, units: denser near the pixel, where most shadow
// edges are decided.
constexpr double kSteps[11] = {1.5, 3, 5, 8, 11, 15, 20, 26, 33, 41, 50};

struct Tint {
    double r, g, b;
};
Tint tintOf(int level) {
    const int n = ((level % 10) + 10) % 10;
    return {1 + 0.035 * std::sin(1.7 * n), 1 + 0.03 * std::sin(2.3 * n + 1), 1 + 0.05 * std::sin(1.1 * n + 2)};
}

// The sampled grid rows a pixel row still needs: a ring of rows, each
// grid row r in slot r mod rows. A pixel row reads from M rows above it to
// cm + 1 below, so the ring holds M + cm + 2 rows, not the whole grid.
struct Ring {
    std::size_t cols = 0, rows = 0;
    std::unique_ptr<float[]> h, flat;
    std::unique_ptr<double[]> rgb;

    Ring(std::size_t c, std::size_t r)
        : cols(c), rows(r), h(new float[c * r]), flat(new float[c * r]), rgb(new double[3 * c * r]) {}
    std::size_t at(long long row) const { return static_cast<std::size_t>(row) % rows * cols; }
};

// The seams of one tile's sections, sampled once per grid column, and
// the sections by index.
struct Seams {
    const Plan& plan;
    const std::vector<Sec>& secs;
    int first = 0, count = 0;  // seams first .. first + count - 1
    std::vector<double> y;     // column by column

    Seams(const Plan& p, const std::vector<Sec>& s, const Grid& g, double ps) : plan(p), secs(s) {
        first = secs.front().index;
        count = secs.back().index - first + 2;
        y.resize(static_cast<std::size_t>(g.cols) * count);
        for (long long c = 0; c < g.cols; ++c) {
            const double x = (static_cast<double>(c - g.M) + 0.5) * ps;
            for (int b = 0; b < count; ++b) y[static_cast<std::size_t>(c) * count + b] = seamY(plan, first + b, x);
        }
    }
    // A seam beyond the table takes its nearest one.
    double at(long long c, int b) const {
        return y[static_cast<std::size_t>(c) * count + std::clamp(b - first, 0, count - 1)];
    }
    const Sec& sec(int index) const {
        return secs[static_cast<std::size_t>(std::clamp(index - first, 0, static_cast<int>(secs.size()) - 1))];
    }
};

// Samples grid row r into the ring: each cell is its point's section
// field, or two fields blended across the seam band.
void sampleRow(const Seams& seams, double y1, double ps, const Grid& g, long long r, Ring& ring) {
    const double y = y1 - (static_cast<double>(r - g.M) + 0.5) * ps;
    const int D = static_cast<int>(std::floor((y + seams.plan.offset) / 1200));
    const std::size_t row = ring.at(r);
    for (long long c = 0; c < g.cols; ++c) {
        const double x = (static_cast<double>(c - g.M) + 0.5) * ps;
        const Where w = whereAtSeams(seams.plan, x, y, D, seams.at(c, D), seams.at(c, D + 1));
        Sample s;
        if (w.t <= 0) {
            s = sampleOf(seams.sec(w.a), x, y);
        } else if (w.t >= 1) {
            s = sampleOf(seams.sec(w.b), x, y);
        } else {
            const Sample lo = sampleOf(seams.sec(w.a), x, y), hi = sampleOf(seams.sec(w.b), x, y);
            const double t = w.t;
            s.h = lo.h + (hi.h - lo.h) * t;
            s.r = lo.r + (hi.r - lo.r) * t;
            s.g = lo.g + (hi.g - lo.g) * t;
            s.b = lo.b + (hi.b - lo.b) * t;
            s.flat = lo.flat + (hi.flat - lo.flat) * t;
        }
        const std::size_t i = row + static_cast<std::size_t>(c);
        ring.h[i] = static_cast<float>(s.h);
        ring.flat[i] = static_cast<float>(s.flat);
        ring.rgb[3 * i] = s.r;
        ring.rgb[3 * i + 1] = s.g;
        ring.rgb[3 * i + 2] = s.b;
    }
}

std::uint32_t channel(double v) {
    return static_cast<std::uint32_t>(std::min(255.0, std::max(0.0, 255 * v + 0.5)));
}

// What lights one pixel row: the steps, the tint and the ring rows around it.
struct Light {
    double ps, curveScale;
    std::ptrdiff_t cm, shift[11];  // shadow steps in pixels, along both axes
    Tint tint;
};

// Lights pixel row py (grid row r = py + M) from the ring into `out`.
void lightRow(std::uint32_t* out, int W, const Grid& g, const Light& L, const Ring& ring, long long r) {
    const float* h = ring.h.get();
    const std::size_t mid = ring.at(r), up = ring.at(r - 1), down = ring.at(r + 1);
    const std::size_t upC = ring.at(r - L.cm), downC = ring.at(r + L.cm);
    std::size_t shadowRow[11];
    for (int k = 0; k < 11; ++k) shadowRow[k] = ring.at(r - L.shift[k]);
    const double ps = L.ps;
    for (int px = 0; px < W; ++px) {
        const std::size_t c = static_cast<std::size_t>(px + g.M), i = mid + c;
        const double gx = static_cast<double>(h[i + 1] - h[i - 1]) / (2 * ps);
        const double gy = static_cast<double>(h[up + c] - h[down + c]) / (2 * ps);
        const double dl = (0.55 * gx - 0.55 * gy + 0.63) / std::sqrt(gx * gx + gy * gy + 1) / 0.63;
        const double lit = dl <= 0 ? 0.38 : (dl >= 1.22 ? 1.1364 : 0.38 + 0.62 * dl);
        const double h0 = h[i];
        double E = 0;
        for (int k = 0; k < 11; ++k) {
            const double s = (static_cast<double>(h[shadowRow[k] + c - L.shift[k]]) - h0 - 0.95 * kSteps[k]) / 2.5;
            if (s > 1) {
                E = 1;
                break;
            }
            if (s >= 0) E = std::max(E, s * s * (3 - 2 * s));
        }
        float around = h[i - L.cm] + h[i + L.cm];
        around += h[upC + c];
        around += h[downC + c];
        const double lap = std::clamp(0.9 * (static_cast<double>(around) - 4 * h0) / L.curveScale, -0.1, 0.3);
        const double f = ring.flat[i];
        const double lum = (1 - (1 - f) * lap) * (lit * (1 - f) + f);
        const double e = 0.72 * E;
        const double* rgb = &ring.rgb[3 * i];
        double R = (1.03 * rgb[0] * lum + (0.42 * rgb[0] - 1.03 * rgb[0] * lum) * e) * L.tint.r;
        double G = (rgb[1] * lum + (0.4 * rgb[1] - rgb[1] * lum) * e) * L.tint.g;
        double B = (0.95 * rgb[2] * lum + (0.52 * rgb[2] + 0.03 - 0.95 * rgb[2] * lum) * e) * L.tint.b;
        // Highlights are pressed together rather than clipped.
        const double Y = 0.3 * R + 0.59 * G + 0.11 * B;
        if (Y > 0.6) {
            const double k = (0.6 + 0.35 * (Y - 0.6)) / Y;
            R *= k;
            G *= k;
            B *= k;
        }
        out[px] = 0xff000000u | channel(R) << 16 | channel(G) << 8 | channel(B);
    }
}

// The glints and ripple rings of an oasis section's ponds.
void ponds(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    for (int j = 0; j < sec.ponds && j < 2; ++j) {
        const Pond& p = sec.pond[j];
        if (ctx.yLo > p.y + 1.6 * p.r || p.y - 1.6 * p.r > ctx.yHi) continue;
        if (whereAt(*ctx.plan, p.x, p.y).owner() != sec.index) continue;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const std::uint32_t J = static_cast<std::uint32_t>(j);
        for (std::uint32_t n = 0; n < 26; ++n) {
            const std::uint32_t g = hash3(sec.seed, 100 + 50 * J + n, 28);
            const double a = unit(g) * 2 * kPi, d = 0.75 * p.r * std::sqrt(unit(hash3(g, 1, 0)));
            const double gx = p.x + d * std::cos(a), gy = p.y + d * std::sin(a);
            if (pondD(p, gx, gy, sec.seed + 1) > 0.85) continue;
            const double len = 3 + 6 * unit(hash3(g, 2, 0));
            const double w = 0.5 - (gx - p.x) / (2 * p.r) + (gy - p.y) / (2 * p.r);
            pk::src(cr, 0xb8d4cc, w < 0 ? 0.08 : (w > 1 ? 0.26 : 0.08 + 0.18 * w));
            cairo_set_line_width(cr, 0.9);
            cairo_move_to(cr, gx - len / 2, ctx.y0 + 400 - gy);
            cairo_line_to(cr, gx + len / 2, ctx.y0 + 400 - gy);
            cairo_stroke(cr);
        }
        for (std::uint32_t n = 0; n < 3; ++n) {
            const std::uint32_t g = hash3(sec.seed, 300 + 10 * J + n, 28);
            const double a = unit(g) * 2 * kPi, d = 0.5 * p.r * unit(hash3(g, 1, 0));
            const double cx = p.x + d * std::cos(a), cy = p.y + d * std::sin(a);
            for (int i = 1; i <= 3; ++i) {
                pk::src(cr, 0xa0c4bc, 0.16 / i);
                cairo_set_line_width(cr, 0.7);
                ellipse(cr, cx, ctx.y0 + 400 - cy, 3.5 * i, 0.8, 0);
                cairo_stroke(cr);
            }
        }
    }
}

}  // namespace


long long Grid::bytes(int seams) const {
    return cols * ringRows() * static_cast<long long>(2 * sizeof(float) + 3 * sizeof(double)) +
           cols * seams * static_cast<long long>(sizeof(double));
}

Grid gridOf(int W, int H, double ps) {
    // The margins are whole pixels for any pixel size; one a picture could
    // never show buffers for is refused as memory it cannot have.
    const double cm = std::max(1.0, std::round(2 / ps)), M = std::max(std::ceil(52 / ps), cm) + 1;
    if (!(M < 1e6)) throw std::bad_alloc();
    Grid g;
    g.cm = static_cast<int>(cm);
    g.M = static_cast<int>(M);
    g.cols = static_cast<long long>(W) + g.M + g.cm + 1;
    g.rows = static_cast<long long>(H) + g.M + g.cm + 1;
    return g;
}

void groundPass(cairo_t* cr, const Plan& plan, const std::vector<Sec>& secs, int tile, double pixelSize) {
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    if (!noise::fillable(s) || secs.empty()) return;
    const int W = cairo_image_surface_get_width(s), H = cairo_image_surface_get_height(s);
    if (W <= 0 || H <= 0) return;
    const double ps = usablePixelSize(pixelSize);
    const Grid g = gridOf(W, H, ps);
    const Seams seams(plan, secs, g, ps);
    Ring ring(static_cast<std::size_t>(g.cols), static_cast<std::size_t>(g.ringRows()));
    Light light{.ps = ps, .curveScale = (g.cm * ps) * (g.cm * ps), .cm = g.cm, .shift = {}, .tint = tintOf(plan.level)};
    for (int k = 0; k < 11; ++k) light.shift[k] = std::lround(0.7071 * kSteps[k] / ps);
    const double y1 = 400.0 * tile + 400;
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Row py reads grid rows py .. py + M + cm + 1; each new row takes the
    // slot of the one no row needs any more.
    long long sampled = 0;
    for (int py = 0; py < H; ++py) {
        for (; sampled <= py + g.M + g.cm + 1; ++sampled) sampleRow(seams, y1, ps, g, sampled, ring);
        lightRow(reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride), W, g, light, ring,
                 py + g.M);
    }
    cairo_surface_mark_dirty(s);
}

void objectPasses(cairo_t* cr, const Plan& plan, const std::vector<Sec>& secs, int tile, std::vector<Placed>* log,
                  int only) {
    const double y0 = 400.0 * tile;
    Ctx ctx{.cr = cr, .plan = &plan, .y0 = y0, .yLo = y0 - 90, .yHi = y0 + 490, .log = log, .only = only};
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 600, 400);
    cairo_clip(cr);
    for (bool shadows : {true, false}) {
        ctx.shadows = shadows;
        for (const Sec& sec : secs) {
            objects(ctx, sec);
            if (!shadows && sec.kind == Oasis && only == 0) ponds(ctx, sec);
        }
    }
    cairo_restore(cr);
}

}  // namespace gfx::w1

namespace gfx {

void paintGroundW1(cairo_t* cr, int level, int tile, double pixelSize) {
    const w1::Plan plan = w1::planOf(level);
    const std::vector<w1::Sec> secs = w1::sectionsOf(plan, tile);
    w1::groundPass(cr, plan, secs, tile, pixelSize);
    w1::objectPasses(cr, plan, secs, tile);
}

}  // namespace gfx
