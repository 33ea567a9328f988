// The City of Lights ground tile: the level's section grid and neon
// colours, each section's region painter (every section above the lowest
// masked in along a soft noise-warped edge), the boundary streets over the
// seams, the additive light pass and the grain; and the three pattern
// images the kit tiles.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

#include "art/ground/ground.h"
#include "art/ground/w2_internal.h"
#include "gfx/core/noise.h"

namespace gfx::w2 {

namespace {

using RegionFn = void (*)(Ctx&);
constexpr RegionFn kRegionFns[8] = {rDowntown, rCanyons, rPark, rHarbor, rMarket, rCanal, rConstruction, rGardens};

constexpr u32 kNeon[7] = {0xff3cc8, 0x3ce8ff, 0xffd23c, 0x5cff9a, 0xff8a3c, 0xa878ff, 0xff4a6a};

// The ground every section starts from.
constexpr u32 kNight = 0x14151b;

// A seam's mask never comes finer than this many units a pixel: a finer
// one would take memory for detail no window shows.
constexpr double kFinestMask = 1.0 / 16;

// Benchmarks and tests read the lights of one tile's flushes through this.
thread_local Probe* tProbe = nullptr;

struct ProbeScope {
    Probe* outer;
    explicit ProbeScope(Probe* p) : outer(tProbe) { tProbe = p; }
    ~ProbeScope() { tProbe = outer; }
    ProbeScope(const ProbeScope&) = delete;
    ProbeScope& operator=(const ProbeScope&) = delete;
};

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// ---- pattern images ----------------------------------------------------------------

struct Size {
    int w, h;
};
constexpr Size kSizes[3] = {{128, 128}, {96, 96}, {128, 128}};

std::atomic<int> gBuilt[3];

// Grain: white and black specks whose strength grows away from the middle
// of the hash's range, so most texels are nearly clear.
std::vector<unsigned char> grainBytes() {
    std::vector<unsigned char> out(128 * 128 * 4);
    auto* px = reinterpret_cast<std::uint32_t*>(out.data());
    for (u32 r = 0; r < 128; ++r)
        for (u32 c = 0; c < 128; ++c) {
            const u32 h = noise::fmix((c * 0x27d4eb2du) ^ (r * 0x165667b1u) ^ 1697u);
            const double v = (h & 0xffffu) / 65535.0;
            const u32 A = static_cast<u32>(200 * (2 * v - 1) * (2 * v - 1));
            px[r * 128 + c] = A << 24 | (v > 0.5 ? A << 16 | A << 8 | A : 0u);
        }
    return out;
}

// Cobbles: eight rows of eight stones in running bond on dark joints, a
// 48-unit square at two pixels a unit.
std::vector<unsigned char> cobbleBytes() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 96);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, 2, 2);
    src(cr, 0x0e0d10);
    cairo_paint(cr);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const double x = 8 * c - (r % 2 == 0 ? 8 : 4), y = 6 * r;
            Rng g(hash4(static_cast<u32>(r), static_cast<u32>(c), 3083));
            const u32 colour = blend(0x3c3632, 0x2a2a30, g.unit());
            rr(cr, x + 0.5, y + 0.5, 7, 5, 1.6);
            fillLinear(cr, x, y, x + 6, y + 6, {{0, light(colour, 0.16)}, {1, dark(colour, 0.22)}});
        }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<unsigned char> out(96 * 96 * 4);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < 96; ++y) std::copy_n(data + y * stride, 96 * 4, out.begin() + y * 96 * 4);
    cairo_surface_destroy(s);
    return out;
}

// One octave of the mottle: value noise with cells of `cell` pixels whose
// lattice wraps every eight cells, so the image tiles.
double mottleOctave(int x, int y, int cell, u32 seed) {
    const double fx = static_cast<double>(x) / cell, fy = static_cast<double>(y) / cell;
    const int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
    auto corner = [seed](int ci, int cj) {
        const u32 i8 = static_cast<u32>(ci) % 8, j8 = static_cast<u32>(cj) % 8;
        const u32 h = noise::fmix((i8 * 0x27d4eb2du ^ seed) ^ (j8 * 0x165667b1u));
        return (h & 0xffffu) / 65535.0;
    };
    const double tx = fx - i, ty = fy - j;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = corner(i, j) + (corner(i + 1, j) - corner(i, j)) * sx;
    const double b = corner(i, j + 1) + (corner(i + 1, j + 1) - corner(i, j + 1)) * sx;
    return a + (b - a) * sy;
}

std::vector<unsigned char> mottleBytes() {
    std::vector<unsigned char> out(128 * 128 * 4);
    auto* px = reinterpret_cast<std::uint32_t*>(out.data());
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const double m = (0.65 * mottleOctave(x, y, 16, 0x41) + 0.35 * mottleOctave(x, y, 8, 0x42) - 0.35) * 1.6;
            const u32 alpha = m < 0 ? 0u : (m > 1 ? 255u : static_cast<u32>(255 * m));
            px[y * 128 + x] = alpha << 24;
        }
    return out;
}

// Each image is made on its first use, under the static's guard.
template <Image which>
const std::vector<unsigned char>& bytesOf() {
    static const std::vector<unsigned char> bytes = [] {
        ++gBuilt[which];
        return buildImage(which);
    }();
    return bytes;
}

// ---- the seam mask -----------------------------------------------------------------

// The share of section s (starting at stage Y y0) over the section below,
// per pixel of a tile whose top is at stage Y tileTop: 0 from 100 units
// below y0, 255 from 100 above, a smoothstep along a noise-warped edge
// between, whose waviness fades out at both ends of the band. W x H
// pixels from the tile's top left corner; at least the tile.
cairo_surface_t* seamMask(int level, int s, double y0, double tileTop, double ps, double width, double height) {
    const int W = static_cast<int>(std::ceil(std::max(600.0, width) / ps));
    const int H = static_cast<int>(std::ceil(std::max(400.0, height) / ps));
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, W, H);
    unsigned char* data = cairo_image_surface_get_data(mask);
    if (!data) return mask;
    const int stride = cairo_image_surface_get_stride(mask);
    const u32 m = hash4(static_cast<u32>(level), static_cast<u32>(s), 14940);
    for (int r = 0; r < H; ++r) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(r) * stride;
        const double Y = tileTop - (r + 0.5) * ps, t = (Y - y0) / 100;
        if (t <= -1 || t >= 1) {
            std::fill_n(row, W, t <= -1 ? 0 : 255);
            continue;
        }
        const double fade = 1 - t * t;
        for (int c = 0; c < W; ++c) {
            const double X = (c + 0.5) * ps;
            const double n = noise::fbm(X / 70, Y / 70, 2, m);
            const double w = ((n - 0.5) * 1.6 * fade + t + 1) * 0.5;
            row[c] = w < 0 ? 0 : (w > 1 ? 255 : static_cast<unsigned char>((3 - 2 * w) * w * w * 255 + 0.5));
        }
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

// ---- sections and streets ------------------------------------------------------------

void paintSection(cairo_t* cr, int level, int s, const Level& L, double ps, double tileBottom, bool blended,
                  Probe* probe) {
    Ctx ctx;
    ctx.cr = cr;
    ctx.level = level;
    ctx.sec = s;
    ctx.seed = hash4(static_cast<u32>(level * 7919 + 11), static_cast<u32>(s));
    ctx.y0 = 1200.0 * s + L.offset;
    ctx.lo = std::max(tileBottom, ctx.y0 - 100) - 90;
    ctx.hi = std::min(tileBottom + 400, ctx.y0 + 1300) + 90;
    std::copy_n(L.neon, 3, ctx.neon);
    ctx.warm = L.warm;
    cairo_save(cr);
    cairo_rectangle(cr, -20, -(ctx.y0 + 1300), 640, 1400);
    cairo_clip(cr);
    if (blended) {
        cairo_push_group(cr);
        if (probe) ++probe->groups;
    }
    kRegionFns[kindOf(level, s)](ctx);
    if (blended) {
        cairo_pop_group_to_source(cr);
        const double mps = std::max(ps, kFinestMask);
        // A target past the tile's edges (a taller surface) gets the seam
        // there too, as it gets everything else: the mask covers the clip.
        double x0, y0, x1, y1;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        cairo_surface_t* mask = seamMask(level, s, ctx.y0, tileBottom + 400, mps, x1, y1 + tileBottom + 400);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(mask);
        cairo_matrix_t mx;
        cairo_matrix_init_scale(&mx, 1 / mps, 1 / mps);
        cairo_matrix_translate(&mx, 0, tileBottom + 400);
        cairo_pattern_set_matrix(p, &mx);
        cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
        cairo_mask(cr, p);
        cairo_pattern_destroy(p);
        cairo_surface_destroy(mask);
    }
    cairo_restore(cr);
}

// The four-lane street over the boundary at stage Y Yb, with its kerbs.
void boundaryStreet(cairo_t* cr, int level, double Yb) {
    Lights lights;
    src(cr, 0x000000, 0.45);
    cairo_rectangle(cr, -10, -(Yb - 24), 620, 8);
    cairo_fill(cr);
    src(cr, 0x5a5c64);
    cairo_rectangle(cr, -10, -(Yb + 25.5), 620, 51);
    cairo_fill(cr);
    hStreet(cr, Yb - 24, Yb + 24, 0.3, hash4(static_cast<u32>(level), word(Yb), 2686), lights);
    for (int k = 0; k < 103; ++k)
        for (double y : {Yb + 24.6, Yb - 24.6}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, -6 + 6 * k, -y, 0.6, 0, 2 * kPi);
        }
    src(cr, 0x9a9ca6);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.5);
    const std::pair<double, u32> kerbs[] = {{Yb + 24.6, 0xb0b2bc}, {Yb - 24.6, 0x8a8c96}};
    for (auto [y, colour] : kerbs) {
        cairo_move_to(cr, -10, -y);
        cairo_line_to(cr, 610, -y);
        src(cr, colour, 0.8);
        cairo_stroke(cr);
    }
    flush(cr, lights);
}

void grain(cairo_t* cr) {
    cairo_surface_t* s = imageSurface(Grain);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
    cairo_set_source(cr, p);
    cairo_paint_with_alpha(cr, 0.1);
    cairo_pattern_destroy(p);
    cairo_surface_destroy(s);
}

}  // namespace

u32 blend(u32 c, u32 target, double t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    u32 out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double a = (c >> shift) & 0xffu, b = (target >> shift) & 0xffu;
        out |= static_cast<u32>(a * (1 - t) + b * t + 0.5) << shift;
    }
    return out;
}

void src(cairo_t* cr, u32 c, double a) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xffu) / 255.0, ((c >> 8) & 0xffu) / 255.0, (c & 0xffu) / 255.0, a);
}

void stop(cairo_pattern_t* p, double offset, u32 c, double a) {
    cairo_pattern_add_color_stop_rgba(p, offset, ((c >> 16) & 0xffu) / 255.0, ((c >> 8) & 0xffu) / 255.0,
                                      (c & 0xffu) / 255.0, a);
}

Level levelOf(int level) {
    Level L;
    L.offset = hash4(static_cast<u32>(level), 20942) % 700;
    Rng g(hash4(static_cast<u32>(level), 1760));
    const double u0 = g.unit();
    const double u1 = g.unit();
    const double u2 = g.unit();
    const double u3 = g.unit();
    const int A = static_cast<int>(u0 * 7);
    const int B = (A + 1 + std::min(static_cast<int>(u1 * 6), 5)) % 7;
    int C = (B + 1 + std::min(static_cast<int>(u2 * 6), 5)) % 7;
    if (C == A) C = (C + 1) % 7;
    L.neon[0] = kNeon[A];
    L.neon[1] = kNeon[B];
    L.neon[2] = kNeon[C];
    L.warm = 0.4 + 0.4 * u3;
    return L;
}

void permFill(int level, int block, int out[8]) {
    for (int k = 0; k < 8; ++k) out[k] = k;
    Rng g(hash4(static_cast<u32>(level), static_cast<u32>(block), 40465));
    for (int k = 7; k >= 1; --k) {
        const int j = std::min(static_cast<int>(g.unit() * (k + 1)), k);
        std::swap(out[k], out[j]);
    }
}

int kindOf(int level, int s) {
    const int g = floorDiv(s, 8), i = s - 8 * g;
    int P[8], Q[8];
    permFill(level, g, P);
    permFill(level, g - 1, Q);
    // The block's first section must not repeat the last of the block below.
    if (P[0] == Q[7]) std::swap(P[0], P[1]);
    return P[i];
}

void flush(cairo_t* cr, Lights& lights) {
    Probe* probe = tProbe;
    const auto start = probe ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (const Light& l : lights) {
        if (l.dx != 0 || l.dy != 0) {
            const double ex = l.x + l.r * l.dx, ey = l.y + l.r * l.dy, spread = 0.32 * l.r;
            cairo_move_to(cr, l.x - 1.4 * l.dy, l.y + 1.4 * l.dx);
            cairo_line_to(cr, ex - spread * l.dy, ey + spread * l.dx);
            cairo_line_to(cr, ex + spread * l.dy, ey - spread * l.dx);
            cairo_line_to(cr, l.x + 1.4 * l.dy, l.y - 1.4 * l.dx);
            cairo_close_path(cr);
            fillLinear(cr, l.x, l.y, ex, ey, {{0, l.rgb, l.a}, {1, l.rgb, 0}});
        } else if (l.r < 2.2) {
            // Too small for a gradient to show: a solid dot.
            cairo_arc(cr, l.x, l.y, l.r, 0, 2 * kPi);
            src(cr, l.rgb, l.a);
            cairo_fill(cr);
        } else {
            cairo_arc(cr, l.x, l.y, l.r, 0, 2 * kPi);
            fillRadial(cr, l.x, l.y, 0, l.x, l.y, l.r, {{0, l.rgb, l.a}, {0.3, l.rgb, 0.5 * l.a}, {1, l.rgb, 0}});
        }
    }
    cairo_restore(cr);
    if (probe) {
        ++probe->flushes;
        probe->lights += static_cast<long long>(lights.size());
        probe->flushSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    lights.clear();
}

std::vector<unsigned char> buildImage(Image which) {
    switch (which) {
        case Grain: return grainBytes();
        case Cobble: return cobbleBytes();
        case Mottle: return mottleBytes();
    }
    return {};
}

int timesBuilt(Image which) { return gBuilt[which].load(); }

cairo_surface_t* imageSurface(Image which) {
    const std::vector<unsigned char>& bytes =
        which == Grain ? bytesOf<Grain>() : (which == Cobble ? bytesOf<Cobble>() : bytesOf<Mottle>());
    const Size size = kSizes[which];
    // Read only: cairo draws from it and never writes.
    return cairo_image_surface_create_for_data(const_cast<unsigned char*>(bytes.data()), CAIRO_FORMAT_ARGB32, size.w,
                                               size.h, 4 * size.w);
}


void paintTile(cairo_t* cr, int level, int tile, double pixelSize, Probe* probe) {
    const ProbeScope scope(probe);
    const double ps = usablePixelSize(pixelSize);
    const Level L = levelOf(level);
    const double tileBottom = 400.0 * tile, tileTop = tileBottom + 400;
    cairo_save(cr);
    cairo_translate(cr, 0, tileTop);
    src(cr, kNight);
    cairo_paint(cr);
    // The first section starts at least 100 below the tile, so the tile's
    // bottom edge never lies inside its seam.
    const int first = static_cast<int>(std::floor((tileBottom - L.offset - 100) / 1200));
    const int last = static_cast<int>(std::floor((tileTop - L.offset + 100) / 1200));
    for (int s = first; s <= last; ++s) {
        if (probe && probe->alone && s != probe->only) continue;
        const bool blended = s != first && !(probe && probe->alone);
        paintSection(cr, level, s, L, ps, tileBottom, blended, probe);
    }
    // Over both neighbours, after every section.
    for (int s = first; s <= last + 1; ++s) {
        const double Yb = 1200.0 * s + L.offset;
        if (tileBottom - 40 < Yb && Yb < tileTop + 40) boundaryStreet(cr, level, Yb);
    }
    grain(cr);
    cairo_restore(cr);
}

}  // namespace gfx::w2

namespace gfx {

void paintGroundW2(cairo_t* cr, int level, int tile, double pixelSize) {
    w2::paintTile(cr, level, tile, pixelSize, nullptr);
}

}  // namespace gfx
