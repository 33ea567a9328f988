// The Red Canyon ground tile: every device pixel sampled from its section's
// field (two fields blended across a seam), lit from the upper left by
// slope, curvature and a marched cast shadow, tinted by the level and
// written straight into the surface; then the objects, all their shadows
// first, then all their bodies, and the ponds' glints and ripples.
#include <algorithm>
#include <cmath>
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

// The sampled fields of one tile and its margins, row by row.
struct Buffers {
    std::vector<float> h, flat;
    std::vector<double> rgb;
};

// Fills the buffers: each cell is its point's section field, or two
// fields blended across the seam band.
void sampleGrid(const Plan& plan, const std::vector<Sec>& secs, double y1, double ps, const Grid& g, Buffers& buf) {
    const int first = secs.front().index, last = secs.back().index;
    const int seams = last - first + 2;  // first .. last + 1
    const std::size_t C = static_cast<std::size_t>(g.cols);
    // The seam curves once per column, not per pixel.
    std::vector<double> seam(C * seams);
    for (std::size_t c = 0; c < C; ++c) {
        const double x = (static_cast<double>(static_cast<long long>(c) - g.M) + 0.5) * ps;
        for (int b = 0; b < seams; ++b) seam[c * seams + b] = seamY(plan, first + b, x);
    }
    auto seamAt = [&](std::size_t c, int b) { return seam[c * seams + std::clamp(b - first, 0, seams - 1)]; };
    auto sec = [&](int index) -> const Sec& {
        return secs[static_cast<std::size_t>(std::clamp(index - first, 0, static_cast<int>(secs.size()) - 1))];
    };
    for (long long r = 0; r < g.rows; ++r) {
        const double y = y1 - (static_cast<double>(r - g.M) + 0.5) * ps;
        const int D = static_cast<int>(std::floor((y + plan.offset) / 1200));
        const std::size_t row = static_cast<std::size_t>(r) * C;
        for (std::size_t c = 0; c < C; ++c) {
            const double x = (static_cast<double>(static_cast<long long>(c) - g.M) + 0.5) * ps;
            const Where w = whereAtSeams(plan, x, y, D, seamAt(c, D), seamAt(c, D + 1));
            Sample s;
            if (w.t <= 0) {
                s = sampleOf(sec(w.a), x, y);
            } else if (w.t >= 1) {
                s = sampleOf(sec(w.b), x, y);
            } else {
                const Sample lo = sampleOf(sec(w.a), x, y), hi = sampleOf(sec(w.b), x, y);
                const double t = w.t;
                s.h = lo.h + (hi.h - lo.h) * t;
                s.r = lo.r + (hi.r - lo.r) * t;
                s.g = lo.g + (hi.g - lo.g) * t;
                s.b = lo.b + (hi.b - lo.b) * t;
                s.flat = lo.flat + (hi.flat - lo.flat) * t;
            }
            buf.h[row + c] = static_cast<float>(s.h);
            buf.flat[row + c] = static_cast<float>(s.flat);
            double* rgb = &buf.rgb[3 * (row + c)];
            rgb[0] = s.r;
            rgb[1] = s.g;
            rgb[2] = s.b;
        }
    }
}

std::uint32_t channel(double v) {
    return static_cast<std::uint32_t>(std::min(255.0, std::max(0.0, 255 * v + 0.5)));
}

// Lights the sampled cells into the surface's pixels.
void lightPixels(unsigned char* data, int W, int H, int stride, double ps, int level, const Grid& g,
                 const Buffers& buf) {
    const std::ptrdiff_t C = static_cast<std::ptrdiff_t>(g.cols), cm = g.cm;
    std::ptrdiff_t off[11];
    for (int k = 0; k < 11; ++k) off[k] = std::lround(0.7071 * kSteps[k] / ps) * (C + 1);
    const Tint tint = tintOf(level);
    const double q = cm * ps, curveScale = q * q;
    for (int py = 0; py < H; ++py) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride);
        const std::ptrdiff_t row = (py + g.M) * C + g.M;
        for (int px = 0; px < W; ++px) {
            const std::ptrdiff_t i = row + px;
            const float* hp = &buf.h[static_cast<std::size_t>(i)];
            const double gx = static_cast<double>(hp[1] - hp[-1]) / (2 * ps);
            const double gy = static_cast<double>(hp[-C] - hp[C]) / (2 * ps);
            const double dl = (0.55 * gx - 0.55 * gy + 0.63) / std::sqrt(gx * gx + gy * gy + 1) / 0.63;
            const double lit = dl <= 0 ? 0.38 : (dl >= 1.22 ? 1.1364 : 0.38 + 0.62 * dl);
            const double h0 = hp[0];
            double E = 0;
            for (int k = 0; k < 11; ++k) {
                const double s = (static_cast<double>(hp[-off[k]]) - h0 - 0.95 * kSteps[k]) / 2.5;
                if (s > 1) {
                    E = 1;
                    break;
                }
                if (s >= 0) E = std::max(E, s * s * (3 - 2 * s));
            }
            float around = hp[-cm] + hp[cm];
            around += hp[-cm * C];
            around += hp[cm * C];
            const double lap = std::clamp(0.9 * (static_cast<double>(around) - 4 * h0) / curveScale, -0.1, 0.3);
            const double f = buf.flat[static_cast<std::size_t>(i)];
            const double L = (1 - (1 - f) * lap) * (lit * (1 - f) + f);
            const double e = 0.72 * E;
            const double* c = &buf.rgb[3 * static_cast<std::size_t>(i)];
            double R = (1.03 * c[0] * L + (0.42 * c[0] - 1.03 * c[0] * L) * e) * tint.r;
            double G = (c[1] * L + (0.4 * c[1] - c[1] * L) * e) * tint.g;
            double B = (0.95 * c[2] * L + (0.52 * c[2] + 0.03 - 0.95 * c[2] * L) * e) * tint.b;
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

double usablePixelSize(double pixelSize) { return pixelSize > 0 && std::isfinite(pixelSize) ? pixelSize : 1; }

long long Grid::bytes(int seams) const {
    return cols * rows * static_cast<long long>(2 * sizeof(float) + 3 * sizeof(double)) +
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
    const std::size_t cells = static_cast<std::size_t>(g.cols) * static_cast<std::size_t>(g.rows);
    Buffers buf;
    buf.h.resize(cells);
    buf.flat.resize(cells);
    buf.rgb.resize(3 * cells);
    sampleGrid(plan, secs, 400.0 * tile + 400, ps, g, buf);
    lightPixels(cairo_image_surface_get_data(s), W, H, cairo_image_surface_get_stride(s), ps, plan.level, g, buf);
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
