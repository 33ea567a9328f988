// The Volcano World ground tile: the level's mood, the sections' kinds, the
// pixel pass with its seam band, and the object pass over it.
#include <algorithm>
#include <cmath>

#include "art/ground/ground.h"
#include "art/ground/w5_internal.h"

namespace gfx::w5 {

Mood moodOf(int level) {
    Mood m;
    m.seed = latticeHash(level, 0, 0x35a7c6abu);
    m.heat = 0.25 + 0.6 * unit(latticeHash(level, 1, m.seed));
    m.tint = 2 * unit(latticeHash(level, 2, m.seed)) - 1;
    m.brightness = 0.9 + 0.16 * unit(latticeHash(level, 3, m.seed));
    return m;
}

namespace {

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Block b's kinds: a shuffle of 0..7 by hashes of the block seed.
void permutation(int level, int b, int out[8]) {
    for (int i = 0; i < 8; ++i) out[i] = i;
    u32 r = latticeHash(level * 7919 + 13, b, 0x7e11a5u);
    for (int i = 7; i >= 1; --i) {
        r = latticeHash(static_cast<std::int32_t>(r & 0x7fffffffu), i, 0x9e3779b9u);
        const int j = static_cast<int>(r % static_cast<u32>(i + 1));
        std::swap(out[i], out[j]);
    }
}

}  // namespace

int kindOf(int level, int s) {
    const int b = floorDiv(s, 8), p = s - 8 * b;
    int P[8];
    permutation(level, b, P);
    if (p <= 1) {
        // The block's first kind must differ from the last of the block below.
        int Q[8];
        permutation(level, b - 1, Q);
        if (P[0] == Q[7]) std::swap(P[0], P[1]);
    }
    return P[p];
}

double boundaryAt(int s, double x, u32 seamSeed) {
    return 1200.0 * s + 60 * (2 * value(x / 170, 3.17 * s, seamSeed ^ 0xb0u) - 1) + 14 * std::sin(x / 47 + 1.7 * s);
}

RGB seamMix(RGB above, RGB below, double m) {
    const double a = (m - 0.35) / (0.65 - 0.35);
    const double w = a < 0 ? 0 : a > 1 ? 1 : a * a * (3 - 2 * a);
    const double q = (m - 0.5) / 0.08;
    const double k = 1 - 0.3 * std::exp(-q * q);
    return (below + (above - below) * w) * k;
}

namespace {

// The kinds and seeds of the sections a tile reaches; others are worked
// out when asked, so a taller surface still paints right.
struct Sections {
    int level = 0;
    const Mood* mood = nullptr;
    int first = 0, count = 0;
    int kinds[8] = {};
    u32 seeds[8] = {};

    Sections(int lvl, const Mood& m, int lo, int hi) : level(lvl), mood(&m), first(lo) {
        count = std::clamp(hi - lo + 1, 0, 8);
        for (int i = 0; i < count; ++i) {
            kinds[i] = kindOf(level, lo + i);
            seeds[i] = sectionSeed(m, lo + i);
        }
    }
    int kind(int s) const { return s >= first && s < first + count ? kinds[s - first] : kindOf(level, s); }
    u32 seed(int s) const { return s >= first && s < first + count ? seeds[s - first] : sectionSeed(*mood, s); }
    RGB shade(int s, double x, double y) const { return shadeRegion(kind(s), x, y, seed(s), *mood); }
};

// The colour at (x, y), whose nearest nominal boundary B lies at yb.
RGB colourWith(const Sections& t, u32 seamSeed, double x, double y, int B, double yb) {
    const double d = y - yb;
    if (d > 130) return t.shade(B, x, y);
    if (d < -130) return t.shade(B - 1, x, y);
    const double n = 120 * (fbm(x / 40, y / 40, 2, seamSeed + 9) - 0.5);
    const double tb = (d + n + 100) / 200;
    if (tb < 0) return t.shade(B - 1, x, y);
    if (tb > 1) return t.shade(B, x, y);
    const double m = tb * tb * (3 - 2 * tb);
    if (m <= 0) return t.shade(B - 1, x, y);
    if (m >= 1) return t.shade(B, x, y);
    const RGB A = t.shade(B, x, y);
    const RGB C = t.shade(B - 1, x, y);
    return seamMix(A, C, m);
}

// A channel to a byte; what is not a number stores as 0.
u32 byteOf(double c) {
    if (!(c >= 0)) return 0;
    if (c > 1) return 255;
    return static_cast<u32>(static_cast<int>(c * 255 + 0.5));
}

}  // namespace

RGB colourAt(int level, const Mood& m, double x, double y) {
    const int B = static_cast<int>(std::lround(y / 1200));
    const u32 seamSeed = seamSeedOf(m);
    return colourWith(Sections(level, m, B - 1, B), seamSeed, x, y, B, boundaryAt(B, x, seamSeed));
}


void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options) {
    const double ps = usablePixelSize(pixelSize);
    const Mood mood = moodOf(level);
    const u32 seamSeed = seamSeedOf(mood);
    const double y0 = 400.0 * tile, y1 = y0 + 400;
    const Sections table(level, mood, static_cast<int>(std::floor((y0 - 700) / 1200)),
                         static_cast<int>(std::floor((y1 + 700) / 1200)));
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    if (options.pixels && gfx::noise::fillable(target)) {
        unsigned char* data = cairo_image_surface_get_data(target);
        const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
        const int stride = cairo_image_surface_get_stride(target);
        // A boundary's column offsets hold for every row it is the nearest
        // to; kept for the usual widths, worked out per pixel past them.
        constexpr int kCached = 4096;
        double yb[kCached];
        int cachedB = INT32_MIN;
        for (int row = 0; row < h; ++row) {
            auto* px = reinterpret_cast<u32*>(data + static_cast<std::ptrdiff_t>(row) * stride);
            const double y = y1 - (row + 0.5) * ps;
            const int B = static_cast<int>(std::lround(y / 1200));
            if (B != cachedB) {
                for (int col = 0; col < std::min(w, kCached); ++col) yb[col] = boundaryAt(B, (col + 0.5) * ps, seamSeed);
                cachedB = B;
            }
            for (int col = 0; col < w; ++col) {
                const double x = (col + 0.5) * ps;
                const RGB c = colourWith(table, seamSeed, x, y, B, col < kCached ? yb[col] : boundaryAt(B, x, seamSeed));
                px[col] = 0xFF000000u | byteOf(c.r * mood.brightness) << 16 | byteOf(c.g * mood.brightness) << 8 |
                          byteOf(c.b * mood.brightness);
            }
        }
        cairo_surface_mark_dirty(target);
    }
    if (!options.objects) return;
    // Objects reach 80 units past their anchor; the band is 200 wide and
    // its boundary wanders by 60.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 600, 400);
    cairo_clip(cr);
    for (int s = static_cast<int>(std::floor((y0 - 240) / 1200)), last = static_cast<int>(std::floor((y1 + 240) / 1200));
         s <= last; ++s)
        sectionThings(cr, s, table.kind(s), y0, y1, table.seed(s), mood, seamSeed);
    cairo_restore(cr);
}

}  // namespace gfx::w5

namespace gfx {

void paintGroundW5(cairo_t* cr, int level, int tile, double pixelSize) {
    w5::paintTile(cr, level, tile, pixelSize, {});
}

}  // namespace gfx
