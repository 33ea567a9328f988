// The Ice Moon ground tile: sections, the seam blend of the base colours,
// the object passes in their order and the level's grade over the result.
#include <algorithm>
#include <cmath>

#include "art/ground/ground.h"
#include "art/ground/w4_internal.h"
#include "gfx/core/paintmath.h"

namespace gfx::w4 {

namespace {

// Paints one Ice Moon ground tile from a level number: hashing gives the level a seed, an offset
// and a shuffled row of section kinds, and these decide what lies at a stage position. Base pixels
// come first, then the object passes, and the grade last, because it rewrites the finished pixels.
// Stage Y grows upward while image rows run down, so the painters convert between them. Edges and
// noise depend on stage coordinates and not on the tile, which lets neighbouring tiles meet. A
// lookup cache, a counter and a recorder pointer are kept per thread.
int shuffledKind(const Level& L, int s);

}  // namespace

Level levelOf(int level) {
    const u32 l = word(level) * kA;
    Level L{.level = level, .seed = fin(l ^ 0x59598224u), .offset = unit(fin(l ^ 0xc909a5c6u)) * 600};
    // Sections -8 .. 119: the ground before the start and far past the end
    // of the longest stage.
    L.kindsFirst = -8;
    // shuffledKind reads L.level, so that must be set by now; it does not read the table being
    // filled.
    for (int i = 0; i < Level::kKinds; ++i) L.kinds[i] = static_cast<std::int8_t>(shuffledKind(L, L.kindsFirst + i));
    L.kindsCount = Level::kKinds;
    return L;
}

// Lower edge of section k. The jitter is at most 120 either way, so edges stay in order and
// sections measure between 960 and 1440.
double boundary(const Level& L, int k) {
    return 1200.0 * k + L.offset + (unit(fin(L.seed ^ word(k) * kA ^ 0x9c5c6570u)) - 0.5) * 240;
}

int sectionOf(const Level& L, double Y) {
    // Guesses from the unjittered edges, which is off by one section at most. With offset 0 and
    // edge 1 at 1100, Y = 1150 gives k = 0 and the second test corrects it to 1.
    const int k = static_cast<int>(std::floor((Y - L.offset) / 1200));
    if (Y < boundary(L, k)) return k - 1;
    if (Y >= boundary(L, k + 1)) return k + 1;
    return k;
}

namespace {

// The kinds of block b, a shuffle of 0..7 by the level number.
void permutation(const Level& L, int b, int out[8]) {
    u32 x = fin(word(b) * kA ^ word(L.level) * kB ^ 0x51ce0d4u);
    // Xorshift stays at zero for good once it is there, so a zero start is replaced.
    if (x == 0) x = 0x9e3779b9u;
    for (int i = 0; i < 8; ++i) out[i] = i;
    // Fisher-Yates from the top down: slot n swaps with one of the slots 0 to n, so the result
    // remains a permutation.
    for (int n = 7; n >= 1; --n) {
        pm::xorshift32(x);
        std::swap(out[n], out[x % static_cast<u32>(n + 1)]);
    }
}

int shuffledKind(const Level& L, int s) {
    // Floors instead of truncating, so that negative sections work: s = -1 gives block -1 and slot
    // 7, where integer division would give block 0 and slot -1.
    const int b = static_cast<int>(std::floor(s / 8.0));
    const int i = s - 8 * b;
    int p[8], q[8];
    permutation(L, b, p);
    permutation(L, b - 1, q);
    // Keeps a kind from following itself across a block border. Comparing with the unadjusted
    // previous block is enough, since this swap touches slots 0 and 1 and leaves slot 7 alone.
    if (p[0] == q[7]) std::swap(p[0], p[1]);
    return p[i];
}

}  // namespace

// Reads the table inside its range and computes the same value outside it, so the range affects
// cost and not the result.
int kindOf(const Level& L, int s) {
    const int i = s - L.kindsFirst;
    if (i >= 0 && i < L.kindsCount) return L.kinds[i];
    return shuffledKind(L, s);
}

// Counts, per thread, how often regionAt goes past its early return; the reference lets a caller
// reset it.
long long& warpCount() {
    thread_local long long n = 0;
    return n;
}

namespace {

// The section holding stage Y and its edges.
struct Around {
    int s = 0;
    double lo = 0, hi = 0;
};

// Around of the last Y asked on this thread: a tile's pixels ask along each
// row with one Y, and the edges cost a hash each.
Around aroundOf(const Level& L, double Y) {
    thread_local struct {
        bool used = false;
        u32 seed = 0;
        double offset = 0, Y = 0;
        Around around;
    } last;
    // The edges depend on nothing but seed, offset and Y, so these three identify the cached
    // answer even when levels alternate.
    if (!last.used || last.seed != L.seed || last.offset != L.offset || last.Y != Y) {
        const int s = sectionOf(L, Y);
        last = {.used = true,
                .seed = L.seed,
                .offset = L.offset,
                .Y = Y,
                .around = {s, boundary(L, s), boundary(L, s + 1)}};
    }
    return last.around;
}

}  // namespace

Region regionAt(const Level& L, double x, double Y, bool wide) {
    const auto [s, lo, hi] = aroundOf(L, Y);
    int k;
    double d;
    // Picks the nearer edge; d is positive above it and zero or negative below.
    if (hi - Y > Y - lo) {
        k = s;
        d = Y - lo;
    } else {
        k = s + 1;
        d = Y - hi;
    }
    // With noise between 0 and 1 the warp stays within 80 + 25 + 17 = 122, and half the wide band
    // adds 60. Beyond 190 the edge therefore has no influence, and the noise can be skipped.
    if (std::fabs(d) > 190) {
        const int only = kindOf(L, s);
        return {only, only, 0};
    }
    ++warpCount();
    // Seeded by the edge and not by the section, so points on both sides of the seam see the same
    // warp.
    const u32 S = L.seed ^ word(k) * 0x9e3779b1u;
    const double w = 160 * (gfx::noise::value(x / 140, 0.5, S) - 0.5) +
                     50 * (gfx::noise::value(x / 41, 3.5, S + 1) - 0.5) +
                     34 * (gfx::noise::fbm(x / 16, Y / 16, 2, S + 2) - 0.5);
    const double e = d - w;
    // The wide band is 120 units across and the narrow one 10. In the narrow one e = 2.5 gives u =
    // 0.75, and smoothing makes t about 0.84 in favour of the upper kind.
    const double u = wide ? (e + 60) / 120 : (e + 5) / 10;
    const double t = u < 0 ? 0 : u > 1 ? 1 : u * u * (3 - 2 * u);
    return {kindOf(L, k - 1), kindOf(L, k), t};
}

// Blends the three colour bytes with rounding and leaves the top byte zero. Halfway between 0x00
// and 0xFF gives 128.
u32 mixu(u32 a, u32 b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    u32 out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double ca = ((a >> shift) & 0xFF) / 255.0, cb = ((b >> shift) & 0xFF) / 255.0;
        const double v = (ca + (cb - ca) * t) * 255 + 0.5;
        const u32 c = v < 0 ? 0 : v > 255 ? 255 : static_cast<u32>(v);
        out |= c << shift;
    }
    return out;
}

// Returns the thread's pointer by reference so that a caller can install a list; it starts null,
// and the list belongs to the caller.
std::vector<Candidate>*& recorder() {
    thread_local std::vector<Candidate>* r = nullptr;
    return r;
}

// Tests for the dominant kind with the narrow seam, then measures presence with the wide one. The
// output is left untouched when the first test fails, but is written when the threshold is missed.
bool gate(const Level& L, int kind, double x, double Y, double threshold, double* presence) {
    if (regionAt(L, x, Y, false).dominant() != kind) return false;
    const double s = regionAt(L, x, Y, true).presence(kind);
    if (presence) *presence = s;
    return s >= threshold;
}

namespace {

struct GradeRow {
    double mulR, mulG, mulB, lift, shimmer;
    u32 shimmerColour;
    double glint;
};

// One row per level modulo 10, with fields in the order of GradeRow; a zero shimmer or glint skips
// that step.
constexpr GradeRow kGrades[10] = {
    {1, 1, 1, 0, 0, 0, 0},
    {0.92, 1, 1.02, 0, 0.09, 0x40D8A0, 0},
    {1.06, 0.92, 1.02, 0, 0, 0, 0},
    {0.97, 0.99, 1, 0.02, 0, 0, 0.07},
    {0.78, 0.84, 0.98, 0, 0.04, 0x6A80E0, 0},
    {1.08, 1, 0.88, 0, 0, 0, 0},
    {0.95, 0.9, 1.05, 0, 0.08, 0xB060E0, 0},
    {0.92, 0.96, 1, 0.05, 0, 0, 0},
    {0.9, 1.04, 1.04, 0, 0, 0, 0},
    {0.85, 0.88, 0.95, 0, 0.03, 0x60C0D0, 0.1},
};

u32 byteOf(double c) {
    const double v = c * 255 + 0.5;
    // The negated test sends NaN to 0 together with negative values, before the conversion to an
    // integer.
    if (!(v >= 0)) return 0;
    if (v > 255) return 255;
    return static_cast<u32>(v);
}

}  // namespace

void grade(cairo_surface_t* s, const Level& L, double topY, double pixelSize) {
    // Cairo requires a flush before its pixels are accessed directly, and the mark_dirty at the
    // end after they are changed.
    cairo_surface_flush(s);
    if (!gfx::noise::fillable(s)) return;
    // The second modulo handles negative levels: -3 leaves -3, then 7.
    const GradeRow& g = kGrades[((L.level % 10) + 10) % 10];
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const double sr = ((g.shimmerColour >> 16) & 0xFF) / 255.0, sg = ((g.shimmerColour >> 8) & 0xFF) / 255.0,
                 sb = (g.shimmerColour & 0xFF) / 255.0;
    for (int i = 0; i < h; ++i) {
        auto* row = reinterpret_cast<u32*>(data + static_cast<std::ptrdiff_t>(i) * stride);
        // Samples at the pixel's centre, with row 0 half a pixel below topY.
        const double Y = topY - (i + 0.5) * pixelSize;
        for (int j = 0; j < w; ++j) {
            const double x = (j + 0.5) * pixelSize;
            const u32 p = row[j];
            double r = ((p >> 16) & 0xFF) / 255.0, gr = ((p >> 8) & 0xFF) / 255.0, b = (p & 0xFF) / 255.0;
            r = r * g.mulR + g.lift;
            gr = gr * g.mulG + g.lift;
            b = b * g.mulB + 1.2 * g.lift;
            if (g.shimmer > 0) {
                const double n = gfx::noise::fbm(x / 320, Y / 320, 2, L.seed ^ 0xa0u);
                // The sixth power narrows the wave to thin bands: a sine of 0.5 keeps under 2
                // percent of the strength.
                const double w6 = std::pow(std::max(0.0, std::sin(3 * n + x / 150 + Y / 280)), 6);
                const double wv = g.shimmer * w6;
                r += wv * sr;
                gr += wv * sg;
                b += wv * sb;
            }
            if (g.glint > 0) {
                const double a = (0.6 * x + 0.8 * Y) / 9;
                // Thin slanted lines repeat every 9 units and fill 12 percent of that, about 1.1
                // units. The hash below lights 18 percent of their 70-unit pieces.
                if (a - std::floor(a) < 0.12) {
                    const u32 hh = fin(L.seed ^ cellOf(a) * kA ^ cellOf((0.8 * x - 0.6 * Y) / 70) * kB ^ 0x57u);
                    if (unit(hh) < 0.18) {
                        r += g.glint;
                        gr += g.glint;
                        b += 1.1 * g.glint;
                    }
                }
            }
            row[j] = 0xFF000000u | byteOf(r) << 16 | byteOf(gr) << 8 | byteOf(b);
        }
    }
    cairo_surface_mark_dirty(s);
}


void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options) {
    const double ps = usablePixelSize(pixelSize);
    const Level L = levelOf(level);
    const double tileY = 400.0 * tile;
    if (options.pixels)
        gfx::noise::fillPixels(cr, ps, 0, 0, [&](double x, double y) { return baseAt(L, x, tileY + 400 - y); });
    if (options.objects) {
        bool present[8] = {};
        // Looks 300 units past both ends of the tile, so objects rooted in a nearby section can
        // still reach into it. The flags make a kind's pass run once even if it occurs twice.
        for (int s = sectionOf(L, tileY - 300), last = sectionOf(L, tileY + 700); s <= last; ++s)
            present[kindOf(L, s)] = true;
        cairo_save(cr);
        // Puts stage Y at user y = -Y, so the passes can work in stage coordinates.
        cairo_translate(cr, 0, tileY + 400);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        using Pass = void (*)(cairo_t*, const Level&, double);
        // The table's order is the painting order, with later passes over earlier ones.
        constexpr struct {
            int kind;
            Pass pass;
        } kPasses[] = {{Falls, drawFalls},       {Channel, drawChannel},   {Snowfield, drawSnow},
                       {Glacier, drawGlacier},   {Sea, drawSea},           {Crystals, drawCrystals},
                       {Springs, drawSprings},   {Needles, drawNeedles}};
        for (const auto& p : kPasses)
            if (present[p.kind]) p.pass(cr, L, tileY);
        cairo_restore(cr);
    }
    // Works on the target surface's pixels directly, so the context's transform and clip do not
    // apply to it.
    if (options.grade) grade(cairo_get_target(cr), L, tileY + 400, ps);
}

}  // namespace gfx::w4

namespace gfx {

void paintGroundW4(cairo_t* cr, int level, int tile, double pixelSize) {
    w4::paintTile(cr, level, tile, pixelSize, {});
}

}  // namespace gfx
