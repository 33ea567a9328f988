// Coral Coast terrain and colour: the continuous field a section's blobs
// shape, the warped join between two sections, and the pixel pass that
// colours a tile from a coarse grid of that field: water and reef, sand,
// rock and grass, the canopy of jungle and mangrove, cast shadows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/ground/w0_internal.h"

namespace gfx::w0 {

namespace {

using noise::RGB;

// Unpacks 0xRRGGBB into channels of 0 to 1, so 0x1d4560 gives a red of 29 / 255, about 0.114. The
// colour maths below works on these values, and fillPixels packs them back into bytes at the end.
constexpr RGB hex(std::uint32_t c) {
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}

constexpr RGB kDeep = hex(0x1d4560), kTurq = hex(0x2c7a82), kBed = hex(0x6a978a), kMid = hex(0x235c74),
              kReefDark = hex(0x395a56), kCalm = hex(0x3f8a80), kMudW = hex(0x55664c), kFoam = hex(0xa9c6c3),
              kWet = hex(0x7f7458), kRock = hex(0x6c675e), kRockHi = hex(0x8e877a), kSand = hex(0xa08b66),
              kSandHi = hex(0xae9a74), kGrass = hex(0x52693a), kGrassDk = hex(0x435d2e), kJun = hex(0x3b6130),
              kJunHi = hex(0x5d8540), kJunDk = hex(0x1f3a1d), kMang = hex(0x3e5429), kMangHi = hex(0x5d6f36),
              kMud = hex(0x5f5440), kRockDk = hex(0x3f3b36);

RGB mix(RGB a, RGB b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
RGB add(RGB a, double v) { return {a.r + v, a.g + v, a.b + v}; }
RGB scale(RGB a, double v) { return {a.r * v, a.g * v, a.b * v}; }
double clamp01(double t) { return std::min(std::max(t, 0.0), 1.0); }

double V(double x, double y, std::uint32_t seed) { return noise::value(x, y, seed); }

// Every channel has to be listed here in the order the fields of Field are declared, since the
// result is a positional initialiser. A swapped pair would still compile.
Field blend(const Field& a, const Field& b, double t) {
    auto m = [t](double p, double q) { return p + (q - p) * t; };
    return {m(a.height, b.height), m(a.coast, b.coast),     m(a.rockDist, b.rockDist), m(a.jungle, b.jungle),
            m(a.grass, b.grass),   m(a.rock, b.rock),       m(a.reef, b.reef),         m(a.mud, b.mud),
            m(a.mangrove, b.mangrove), m(a.lagoon, b.lagoon), m(a.surf, b.surf),       m(a.waves, b.waves)};
}

// A cell index and fraction along one grid axis; points past either end
// take the end cell.
struct Axis {
    int i;
    float f;
};
// Callers read cells i and i + 1, so i must stay at or below lastCell, which is the node count
// minus 2. Capping the fraction at 0.999 lets a point on or past the far edge use the last cell
// instead of stepping off the grid. After the first test v is not negative, so the cast rounds
// down.
Axis axis(double v, int lastCell) {
    if (v < 0) return {0, 0.0f};
    if (v > lastCell + 0.999) return {lastCell, 0.999f};
    const int i = static_cast<int>(v);
    return {i, static_cast<float>(v - i)};
}

// The sampled field of one tile, with a margin of cells around it.
struct Grid {
    // Nodes lie 2 units apart. Node (r, i) stands at x = 2i - margin and y = top + margin - 2r, so
    // rows run downwards while y runs up. With a margin of 20, x = 0 falls on column 10. col() and
    // row() invert this mapping and must change together with the sampling in sampleGrid.
    int cols, rows, margin;
    double top;
    std::vector<float> cells;

    const float* at(int r, int i) const { return &cells[(static_cast<std::size_t>(r) * cols + i) * kCellFloats]; }
    float* at(int r, int i) { return &cells[(static_cast<std::size_t>(r) * cols + i) * kCellFloats]; }
    Axis col(double x) const { return axis((x + margin) / 2, cols - 2); }
    Axis row(double y) const { return axis((top - y + margin) / 2, rows - 2); }

    // The same bilinear mix as sample(), for the height alone: shadowAt needs three of these per
    // pixel and no other channel.
    float height(Axis row, Axis col) const {
        const float* a = at(row.i, col.i);
        const float* b = at(row.i, col.i + 1);
        const float* c = at(row.i + 1, col.i);
        const float* d = at(row.i + 1, col.i + 1);
        const float upper = a[cHeight] + (b[cHeight] - a[cHeight]) * col.f;
        const float lower = c[cHeight] + (d[cHeight] - c[cHeight]) * col.f;
        return upper + (lower - upper) * row.f;
    }
    void sample(Axis row, Axis col, float* out) const {
        const float* a = at(row.i, col.i);
        const float* b = at(row.i, col.i + 1);
        const float* c = at(row.i + 1, col.i);
        const float* d = at(row.i + 1, col.i + 1);
        for (int k = 0; k < kCellFloats; ++k) {
            const float upper = a[k] + (b[k] - a[k]) * col.f;
            const float lower = c[k] + (d[k] - c[k]) * col.f;
            out[k] = upper + (lower - upper) * row.f;
        }
    }
};

Grid sampleGrid(const World& w, int tile, int margin) {
    // The inner 301 by 201 nodes span 600 by 400 units. Adding margin to each count puts margin /
    // 2 extra nodes on either side, so the last column lands on x = 600 + margin.
    Grid g{.cols = 301 + margin, .rows = 201 + margin, .margin = margin, .top = 400.0 * (tile + 1), .cells = {}};
    g.cells.resize(static_cast<std::size_t>(g.cols) * g.rows * kCellFloats);
    for (int r = 0; r < g.rows; ++r)
        for (int i = 0; i < g.cols; ++i) {
            const Field f = fieldAt(w, 2.0 * i - margin, g.top + margin - 2.0 * r);
            float* c = g.at(r, i);
            // The order must match the channel indices that the copy loop below runs through up to
            // cSurf. waves has no place here, as the pixel pass does not read it.
            const double v[] = {f.height, f.coast, f.rockDist, f.jungle, f.grass, f.rock,
                                f.reef,   f.mud,   f.mangrove, f.lagoon, f.surf};
            for (int k = 0; k <= cSurf; ++k) c[k] = static_cast<float>(v[k]);
        }
    // Slopes need the heights of neighbouring nodes, so they take a second pass once all cells are
    // filled.
    auto h = [&g](int r, int i) { return static_cast<double>(g.at(r, i)[cHeight]); };
    for (int r = 0; r < g.rows; ++r)
        for (int i = 0; i < g.cols; ++i) {
            float* c = g.at(r, i);
            // Inner nodes take the difference across two cells, 4 units. Edge nodes have a
            // neighbour on one side only and divide by the 2 units of a single cell, which keeps
            // both in height per unit.
            const double gx = i == 0              ? (h(r, 1) - h(r, 0)) / 2
                              : i == g.cols - 1 ? (h(r, i) - h(r, i - 1)) / 2
                                                : (h(r, i + 1) - h(r, i - 1)) / 4;
            // Row r - 1 has the larger y, so subtracting the row below from the row above gives a
            // slope that is positive towards +y.
            const double gy = r == 0              ? (h(0, i) - h(1, i)) / 2
                              : r == g.rows - 1 ? (h(r - 1, i) - h(r, i)) / 2
                                                : (h(r - 1, i) - h(r + 1, i)) / 4;
            c[cGradX] = static_cast<float>(gx);
            c[cGradY] = static_cast<float>(gy);
        }
    return g;
}

// The canopy over jungle and mangrove: crowns lit from the upper left.
RGB canopy(const float* c, double x, double y, double grain, RGB colour) {
    // Coast is negative on land, so the jungle's weight starts 1 unit inland and is full at 4.
    // Mangrove has no such limit and may stand in water.
    const double jm = c[cJungle] * sstep((c[cCoast] + 1) / -3);
    const double mm = c[cMangrove];
    // Both cover and the undergrowth tint are still zero at a weight of 0.3, so returning here
    // leaves no visible edge.
    if (!(jm > 0.3 || mm > 0.3)) return colour;
    double top, slope, tone, m;
    RGB hi, lo, under;
    if (mm > jm) {
        crowns(x, y, 7.5, 14907, &top, &slope, &tone);
        m = mm;
        hi = kMangHi;
        lo = kMang;
        under = mix(colour, kJunDk, 0.5);
    } else {
        crowns(x, y, 10, 7847, &top, &slope, &tone);
        m = jm;
        hi = kJunHi;
        lo = kJun;
        under = kJunDk;
    }
    // Thin cover shows only the middles of crowns. At m = 1 the threshold e is 0 and crowns show
    // almost to their rims; at m = 0.5 it is 0.45, so only the part with top above 0.45 appears,
    // fully from 0.57.
    const double e = 0.9 * (1 - m);
    const double cover = sstep((top - e) / ((e + 0.12) - e)) * sstep((m - 0.3) / 0.2);
    const double lit = 0.8 * clamp01(0.8 * slope + 0.35);
    RGB leaf = mix(lo, hi, lit);
    const double q = 0.55 * clamp01(-slope);
    leaf = add(mix(leaf, kJunDk, q), 0.05 * (tone - 0.5) + 0.05 * (grain - 0.5));
    leaf = add(leaf, 0.05 * sstep((slope - 0.55) / (0.85 - 0.55)) * sstep((top - 0.25) / 0.35));
    colour = mix(colour, under, 0.85 * sstep((m - 0.4) / 0.35));
    return mix(colour, leaf, cover);
}

// Darkening from higher ground up-left of the point (light from stage -x, +y).
double shadowAt(const Grid& g, double x, double y, double height) {
    // Ground below sea level counts as 0 here and for the probes, so the shape of the sea bed
    // casts no shadows and deep water is not shaded more than shallow water.
    const double h0 = std::max(height, 0.0);
    struct Reach {
        double d, bias, k;
    };
    // Each probe steps d units left and d up. The bias is 0.009 * d, so gentle slopes cast
    // nothing, and a smaller k makes the farther probes softer: at d = 4, ground 0.1 higher gives
    // (0.1 - 0.036) * 14, about 0.9. The grid margin should cover the longest reach, 16; beyond
    // it, axis() repeats the edge cell.
    static constexpr Reach reach[] = {{4, 0.036, 14}, {9, 0.081, 9}, {16, 0.144, 6}};
    double s = 0;
    for (const Reach& r : reach) {
        const double hs = std::max(static_cast<double>(g.height(g.row(y + r.d), g.col(x - r.d))), 0.0);
        s = std::max(s, clamp01((hs - h0 - r.bias) * r.k));
    }
    return s;
}

}  // namespace

Field fieldOf(const Section& s, double x, double y) {
    // Land, Jungle, Grass, Rock, Reef, Mud, Mangrove, Lagoon, Shoal: the
    // smoothing width of each channel's union (the lagoon's is a plain min).
    static constexpr double kSmooth[9] = {36, 24, 30, 24, 40, 20, 16, 0, 40};
    // One signed distance per channel, negative inside. The index is the bit number in
    // Blob::flags, so one blob can shape several channels at once. A channel with no blob near
    // keeps 10000, which reads as far outside.
    double ch[9];
    std::fill(std::begin(ch), std::end(ch), 10000.0);
    for (const Blob& b : s.blobs) {
        const double ex = b.bx - b.ax, ey = b.by - b.ay;
        const double len2 = ex * ex + ey * ey;
        // A blob is a capsule: the segment from a to b thickened by r. If both ends coincide, len2
        // is 0 and t stays 0, which makes it a disc and avoids the division.
        double t = len2 > 0 ? ((x - b.ax) * ex + (y - b.ay) * ey) / len2 : 0;
        t = std::min(std::max(t, 0.0), 1.0);
        const double d = std::hypot(x - b.ax - t * ex, y - b.ay - t * ey) - b.r;
        if (d > 260) continue;
        for (int bit = 0; bit < 9; ++bit) {
            if (!(b.flags & (1 << bit))) continue;
            double& c = ch[bit];
            if (bit == 7) {
                c = std::min(c, d);
                continue;
            }
            const double k = kSmooth[bit];
            // Smooth union: where two distances differ by less than k, the result dips below both.
            // Two land blobs both at 10 with k = 36 give 10 - 9 = 1, so the coast fills in between
            // them. The result depends on blob order where three or more meet, so reordering blobs
            // can shift a coast.
            const double q = k - std::abs(c - d);
            c = std::min(c, d) - (q > 0 ? (q / k) * (q / k) * k / 4 : 0);
        }
    }
    double land = ch[0];
    const double jungle = ch[1], grass = ch[2], rock = ch[3], reef = ch[4], mud = ch[5], mangrove = ch[6],
                 lagoon = ch[7], shoal = ch[8];

    const std::uint32_t K = s.seed;
    const double x1 = x / 70, y1 = y / 70;
    const double x2 = 2.03 * x1 + 17.1, y2 = 2.03 * y1 + 9.7;
    const double x3 = 2.03 * x2 + 17.1, y3 = 2.03 * y2 + 9.7;
    // Three octaves whose weights sum to 0.875, divided by that and centred on zero. The offsets
    // added to each octave's coordinates keep their lattices from lining up.
    const double coarse =
        ((0.5 * V(x1, y1, K) + 0.25 * V(x2, y2, K + 1013) + 0.125 * V(x3, y3, K + 2026)) / 0.875 - 0.5) * s.coastNoise;
    const double fine = (V(x / 11, y / 11, K + 7) - 0.5) * 5;
    const double a = coarse + fine;
    const double m = (V(x / 19, y / 19, K + 3) - 0.5) * 16;
    const double g = V(x / 160, y / 160, K + 11);

    Field f;
    land += a;
    // A point with no land blob within reach sits near 10000. Clamping to 400 keeps such a value
    // from swamping a join: halfway between it and -50 the blend gives 175 instead of 4975.
    f.coast = std::clamp(land, -400.0, 400.0);
    const double r = 0.9 * a + rock;
    f.rockDist = std::clamp(r, -400.0, 400.0);

    // Depth grows from the coast and levels off, reaching about 63 % of s.depth at a distance of
    // s.shelf. Reef, shoal and lagoon then pull it towards a cap through min, so they can make
    // water shallower but not deeper.
    double dp = (g - 0.5) * 0.12 * s.depth + (1 - std::exp(-std::max(land, 0.0) / s.shelf)) * s.depth;
    const double e = 1.4 * a + 0.5 * m + reef;
    // In these ramps the number subtracted is where the effect starts and the negative divisor is
    // the distance to full strength. The reef cap starts at e = 40 and is complete at e = -10,
    // well before the reef colour, which begins at e = 6.
    dp = dp + (std::min(dp, 0.12) - dp) * sstep((e - 40) / -50);
    dp = dp + (std::min(dp, 0.14) - dp) * sstep((1.2 * a + shoal - 30) / -50);
    f.lagoon = sstep((lagoon - 20) / -50);
    if (land >= 0) {
        dp = dp + (std::min(dp, 0.22) - dp) * f.lagoon;
        // The noise term can push the depth below zero near the coast; the max keeps water from
        // rising above sea level.
        f.height = -std::max(dp, 0.0);
    } else {
        // Rock climbs 0.32 as a cliff in its first 11 units, then up to 0.3 more over the next 60;
        // the shore adds up to 0.25. At r = -41 the rock part is 0.32 + 0.15 = 0.47. landColor
        // draws the cliff face over the same 11 units, so changing one alone parts the drawn face
        // from its slope.
        f.height = 0.32 * sstep(-r / 11) + 0.3 * clamp01((-r - 11) / 60) + 0.25 * std::min(1.0, -land / s.rise);
    }
    f.rock = sstep((r - 3) / -6);
    f.jungle = sstep((jungle + m + 4) * -0.125) * sstep((land + 2) * -0.125);
    f.grass = sstep((0.6 * m + grass - 2) * -0.125) * sstep((land + 3) / -5);
    f.reef = sstep((e - 6) / -12);
    f.mud = sstep((0.7 * m + mud - 4) / -10);
    f.mangrove = sstep((0.9 * m + 0.4 * a + mangrove - 3) / -9);
    f.surf = s.surf;
    f.waves = s.waves;
    return f;
}

Field fieldAt(const World& w, double x, double y) {
    // Z is the nearest join, at y = 1200 * Z, with section Z - 1 below it and Z above. Halfway
    // between joins Z changes, but d is then far outside the blend band and both choices lead to
    // the same section.
    const long Z = std::lround(y / 1200);
    // Noise shifts the join so that it does not run as a straight line. The blend covers d from
    // -100 to 100: at y = 1150 with no shift, d is -50, a quarter of the way from section 0 to
    // section 1.
    const double d = (V(x / 90, y / 90, 0xb0da) - 0.5) * 120 + (y - 1200.0 * Z);
    const long count = static_cast<long>(w.sections.size());
    // Sections outside the loaded range fall back to the first or last one, so a tile's margin can
    // reach past the ends. The list must hold at least one section, or there is nothing to clamp
    // to.
    auto section = [&](long k) -> const Section& { return w.sections[std::clamp(k - w.first, 0L, count - 1)]; };
    if (d <= -100) return fieldOf(section(Z - 1), x, y);
    if (d >= 100) return fieldOf(section(Z), x, y);
    return blend(fieldOf(section(Z - 1), x, y), fieldOf(section(Z), x, y), sstep((d + 100) / 200));
}

void fillPixels(cairo_t* cr, const World& w, int tile, double px, int level, int margin) {
    const Grid g = sampleGrid(w, tile, margin);
    cairo_surface_t* surface = cairo_get_target(cr);
    // Cairo needs a flush before its pixels are touched directly and a mark_dirty afterwards;
    // without them, pending drawing or cached copies could disagree with what is written here.
    cairo_surface_flush(surface);
    if (!noise::fillable(surface)) return;
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The level enters the seed, so rock cracks, moss and tufts differ between levels, while the
    // water noise and crowns use fixed salts.
    const std::uint32_t seed = fmix(static_cast<std::uint32_t>(level) * 0x27d4eb2du ^ 0x83a50792u);
    const double top = g.top;
    float c[kCellFloats];
    for (int p = 0; p < height; ++p) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(p) * stride);
        // Samples the pixel's centre, with px stage units per pixel. Row 0 is the top edge, so y
        // falls as p grows, and the row's axis is shared by the whole line.
        const double y = top - (p + 0.5) * px;
        const Axis row = g.row(y);
        for (int q = 0; q < width; ++q) {
            const double x = (q + 0.5) * px;
            g.sample(row, g.col(x), c);
            const double grain = V(0.45 * x, 0.45 * y, 0x11);
            const double mottle = V(x / 13, y / 13, 0x17);
            // Positive where the ground rises to the right and downwards, which is a slope facing
            // the light at the upper left.
            const double light = (c[cGradX] - c[cGradY]) * 0.7071;
            RGB colour = shoreColor(c, x, y, grain, mottle, light, px, seed);
            colour = canopy(c, x, y, grain, colour);
            const double s = shadowAt(g, x, y, c[cHeight]);
            if (s > 0) colour = scale(colour, 1 - 0.32 * s);
            // Each pixel is overwritten as opaque, so anything meant to lie on the ground has to
            // be drawn after this pass.
            out[q] = 0xFF000000u | (noise::detail::channel(colour.r) << 16) | (noise::detail::channel(colour.g) << 8) |
                     noise::detail::channel(colour.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

RGB shoreColor(const float* c, double x, double y, double grain, double mottle, double light, double px,
               std::uint32_t seed) {
    // Share of land, used to smooth the coast over one pixel or 0.6 units, whichever is wider. At
    // px = 1 a coast of 0.5 is all water, 0 is half and -0.5 is all land, so only this thin band
    // pays for both colours.
    const double L = 0.5 - c[cCoast] / std::max(0.6, px);
    if (L <= 0) return waterColor(c, x, y, grain, mottle);
    if (L >= 1) return landColor(c, x, y, grain, mottle, light, px, seed);
    return mix(waterColor(c, x, y, grain, mottle), landColor(c, x, y, grain, mottle, light, px, seed), L);
}

RGB waterColor(const float* c, double x, double y, double grain, double mottle) {
    // The reef's tints, picked per patch.
    static const RGB pal[6] = {hex(0x8a6a68), hex(0x93805a), hex(0x72698a), hex(0x5f8670), hex(0x8f7a62), hex(0x7c5c6a)};
    const double h = c[cHeight];
    // Depth held to 0 to 1, with land at 0, so the land side of the coast band still gets a
    // shallow-water colour.
    const double D = h > 0 ? 0 : h < -1 ? 1 : -h;
    RGB colour = mix(kBed, kTurq, sstep((D - 0.02) / (0.2 - 0.02)));
    colour = mix(colour, kMid, sstep((D - 0.16) / (0.45 - 0.16)));
    colour = mix(colour, kDeep, sstep((D - 0.45) / (0.95 - 0.45)));
    if (D < 0.3) {
        // Falls to 0 at a depth of 0.3, so the swell and caustics fade out just where the block is
        // skipped.
        const double f = 1 - D / 0.3;
        const double a = std::sin(0.19 * x + 2.2 * std::sin(0.11 * y));
        const double b = std::sin(0.17 * y + 2.2 * std::sin(0.09 * x));
        const double caustic = 0.05 * sstep(((1 - std::abs(a * b)) - 0.82) / 0.14);
        colour = add(colour, 0.022 * f * std::sin(0.42 * x + 0.16 * y + 6 * mottle) + f * caustic);
    }
    const double reef = c[cReef];
    if (reef > 0.05) {
        double top, slope, tone;
        crowns(x, y, 6.5, 789009, &top, &slope, &tone);
        // A rotation by a 0.8, 0.6 unit vector, which turns the patches and gaps away from the
        // tile axes.
        const double u = 0.8 * x + 0.6 * y, v = 0.8 * y - 0.6 * x;
        // The noise picks the patch's tint and the crown's tone can push it on to the next, so
        // patches mingle at their borders.
        const int k = static_cast<int>(9 * V(u / 38, v / 38, 0x5eed) + 1.6 * tone) % 6;
        const double f =
            (0.5 * V(u / 30, v / 30, 0x9a11) + 0.25 * V(2.03 * u / 30 + 17.1, 2.03 * v / 30 + 9.7, 0x9e06)) / 0.75;
        const double gaps = 1 - sstep((f - 0.6) / (0.67 - 0.6));
        // Coral takes on more turquoise with depth, from 0.3 at the surface to 0.7 at full depth.
        const double dd = 0.4 * D + 0.3;
        const double bright = 0.86 + 0.24 * clamp01(0.7 * slope + 0.45);
        const double glint = 0.04 * sstep((slope - 0.5) / (0.8 - 0.5)) * sstep((top - 0.3) / 0.3);
        // From 0.6 on the reef's fringe down to 0.09 in its heart.
        const double thr = 0.6 * (1 - 0.85 * sstep((reef - 0.3) / (0.9 - 0.3)));
        const double cov = sstep((top - thr) / ((thr + 0.15) - thr));
        colour = mix(colour, kReefDark, 0.7 * gaps * sstep((reef - 0.3) / (0.7 - 0.3)));
        const double coral = cov * sstep((reef - 0.25) * 4) * gaps;
        const RGB coralColour = add(scale(mix(pal[k], kTurq, dd), bright), glint);
        colour = mix(colour, coralColour, coral);
    }
    colour = mix(colour, kCalm, 0.5 * c[cLagoon]);
    colour = mix(colour, kMudW, 0.65 * c[cMud]);
    // Ripples only over water deeper than 0.12: skip the work elsewhere.
    if (D > 0.12) {
        const double r = std::sin(0.075 * y + 2.2 * std::sin(0.011 * x + 0.003 * y) + 1.6 * mottle);
        const double band = sstep((V(x / 55, y / 30, 0x5b) - 0.35) / (0.65 - 0.35));
        double ripple = band * 0.04 * sstep((r - 0.86) / 0.12) - 0.016 * sstep((r + 0.7) / -0.28);
        // Starts from zero at 0.12, the same depth as the test above, so the ripples have no hard
        // edge; both must move together.
        ripple *= sstep((D - 0.12) / 0.38);
        colour = add(colour, ripple);
    }
    const double J = c[cCoast], S = c[cSurf];
    // A band along the shore that widens with surf. At S = 1 it is full from a coast of 1.2 to 2.5
    // and gone at 5.5.
    double foam = sstep((J + 0.5) / 1.7) * sstep((J - (4.5 * S + 1)) / (2.5 * S - (4.5 * S + 1)));
    foam *= 0.55 + 0.45 * sstep((grain - 0.35) / (0.5 - 0.35));
    double line = 0;
    // The wobble of the surf line stays within 4.5 units.
    if (std::abs(J - 10 * S) < 6.1 && mottle > 0.42) {
        // The amplitudes 2.5 and 2 plus the line's half width of 1.6 make up the 6.1 in the test
        // above. Raising one of them without the test would cut the line off.
        const double at = 10 * S + 2.5 * std::sin(0.045 * y + 0.03 * x) + 2 * std::sin(0.07 * x - 0.02 * y);
        line = sstep((std::abs(J - at) - 1.6) / (0.4 - 1.6)) * sstep((mottle - 0.42) / (0.55 - 0.42));
    }
    double line2 = 0;
    if (S > 1.1) {
        const double e = std::abs(J - (20 * S + 3 * std::sin(0.03 * y - 0.05 * x))) - 1.3;
        line2 = 0.35 * sstep(-e) * sstep((mottle - 0.5) / 0.12);
    }
    // The strongest of the three wins instead of their sum, so overlapping foam does not build up
    // to solid white. Surf below 1 then fades it all out.
    double F = std::max({line2, 0.6 * line, 0.85 * foam});
    if (S < 1) F *= S;
    return mix(colour, kFoam, F);
}

RGB landColor(const float* c, double x, double y, double grain, double mottle, double light, double px,
              std::uint32_t seed) {
    const double J = c[cCoast];
    // Sand stays wet to 1.5 units inland and is dry from 5.
    const RGB base = mix(kWet, kSand, sstep((J + 1.5) / -3.5));
    const double hl = 0.5 * sstep((mottle - 0.55) / (0.75 - 0.55));
    RGB sand = add(mix(base, kSandHi, hl), 0.06 * (grain - 0.5));
    // A wavy stripe about 6 units inland with a half width of 1.2, broken up by the grain.
    const double P = std::abs(1.5 * std::sin(0.08 * y) + J + 6) - 1.2;
    const double wrack = 0.6 * sstep(-P) * sstep((grain - 0.4) / (0.6 - 0.4));
    sand = mix(sand, hex(0x5c5a3e), wrack);
    sand = mix(sand, kMud, c[cMud]);
    if (c[cRock] > 0.01) {
        const double R = c[cRockDist];
        const double rhl = 0.35 * sstep((mottle - 0.45) / 0.3);
        RGB rc = add(mix(kRock, kRockHi, rhl), 0.07 * (grain - 0.5));
        // Cracks: thin dark lines where the noise crosses 0.5.
        const double v = V(x / 9, y / 9, seed + 5);
        const double ck = 0.55 * sstep((std::abs(v - 0.5) - 0.03) / -0.03);
        rc = mix(rc, kRockDk, ck);
        const double mo = 0.75 * sstep((V(x / 7, y / 7, seed + 9) - 0.52) / (0.62 - 0.52)) * sstep((R + 14) / -6);
        rc = mix(rc, hex(0x5f6a3e), mo);
        // Varies between 0.9 and 1.06 along R, so the strata on the face follow the outline of the
        // rock.
        const double band = (std::sin(1.7 * R + 1.2 * grain) * 0.5 + 0.5) * 0.16 + 0.9;
        const RGB edge = scale(light > 0 ? mix(kRockHi, kRock, 0.35) : mix(kRockDk, kRock, 0.25), band);
        const double foot = 0.5 * sstep((R + 4) / 3);
        // The face covers R above -10 and blends into the top by -13. foot darkens its base, and
        // the next line draws a thin bright rim at R = -11.5.
        rc = mix(rc, mix(edge, kRockDk, foot), sstep((R + 13) / 3));
        rc = add(rc, (light > 0 ? 0.07 : 0.03) * sstep((std::abs(R + 11.5) - 1.4) / (0.3 - 1.4)));
        sand = mix(sand, rc, sstep((c[cRock] - 0.35) / (0.65 - 0.35)));
    }
    const double G = c[cGrass];
    if (G > 0.01) {
        const double dk = 0.5 * sstep((mottle - 0.4) / 0.4);
        RGB gc = add(mix(kGrass, kGrassDk, dk), 0.05 * (grain - 0.5) + 0.018 * std::sin(0.35 * (x + y) + 3 * mottle));
        // Tufts and the odd flower on a 3-unit lattice.
        const double lx = std::floor(x / 3), ly = std::floor(y / 3);
        // Going through int32 first matters: converting a negative double straight to an unsigned
        // type is undefined, and lattice indices may be negative.
        const std::uint32_t hsh = fmix(static_cast<std::uint32_t>(static_cast<std::int32_t>(lx)) * 0x27d4eb2du ^
                                       static_cast<std::uint32_t>(static_cast<std::int32_t>(ly)) * 0x165667b1u ^
                                       (seed + 77));
        const double fx = (x / 3 - lx) - 0.5, fy = (y / 3 - ly) - 0.5;
        const double q = fx * fx + fy * fy;
        // Three cells in eight carry a tuft about 1 unit in radius, lighter on its upper-left
        // half. A flower needs a low byte of 5, whose low three bits are also 5, so it does not
        // share a cell with a tuft.
        if ((hsh & 7) <= 2 && q < 0.12) gc = mix(gc, fx < fy ? hex(0x6f8a48) : kGrassDk, 0.6);
        if ((hsh & 0xFF) == 5 && q < 0.06) gc = mix(gc, hex(0xa89a6a), 0.7);
        const double a = clamp01(0.5 + (G - 0.5) / std::max(0.06 * px, 0.08));
        // A dark rim inside the edge of the grass: it rises from G = 0.5 to its peak at 0.62 and
        // is gone by 0.8.
        const double margin = sstep((G - 0.5) / 0.12) - sstep((G - 0.62) / (0.8 - 0.62));
        sand = mix(sand, mix(gc, kGrassDk, 0.6 * margin), a);
    }
    // Capped so that steep cliffs neither burn out nor turn black; the bright limit is reached at
    // a light of about 0.012.
    const double factor = 1 + std::clamp(22 * light, -0.32, 0.26);
    return scale(sand, factor);
}

void crowns(double x, double y, double cell, std::uint32_t salt, double* top, double* slope, double* tone) {
    const double fx = x / cell, fy = y / cell;
    // Looking one cell around is enough: centres keep 0.15 from their cell's edge and radii stay
    // at or below 0.92, so a crown two cells away is at least 1.15 off. Larger radii would need a
    // wider search, or crowns would be cut at cell borders.
    const int i0 = static_cast<int>(std::floor(fy)), j0 = static_cast<int>(std::floor(fx));
    *top = *slope = *tone = 0;
    double best = -1;
    for (int i = i0 - 1; i <= i0 + 1; ++i)
        for (int j = j0 - 1; j <= j0 + 1; ++j) {
            const std::uint32_t hh =
                fmix(salt ^ static_cast<std::uint32_t>(i) * 0x165667b1u ^ static_cast<std::uint32_t>(j) * 0x27d4eb2du);
            const double cx = j + 0.15 + 0.7 * (hh & 0xFF) / 255;
            const double cy = i + 0.15 + 0.7 * ((hh >> 8) & 0xFF) / 255;
            const double R = 0.62 + 0.3 * ((hh >> 16) & 0xFF) / 255;
            const double dx = fx - cx, dy = fy - cy;
            const double v = 1 - std::hypot(dx, dy) / R;
            if (!(v > 0)) continue;
            // Larger crowns get a small bonus, so they overlap smaller ones instead of meeting
            // them halfway. If no crown covers the point, the three outputs keep the zeros set
            // above.
            const double score = v + 0.25 * R;
            if (score <= best) continue;
            best = score;
            *top = v;
            *slope = (dy - dx) / (1.4142 * R);
            *tone = (hh >> 24) / 255.0;
        }
}

// Mixes two packed 0xRRGGBB colours one channel at a time, leaving the top byte 0. A t outside 0
// to 1 extrapolates, and the clamp keeps a channel from spilling into its neighbour. Black and
// white at 0.5 give 127.5, rounded to 128, so 0x808080.
std::uint32_t mixu(std::uint32_t a, std::uint32_t b, double t) {
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double ca = ((a >> shift) & 0xFF) / 255.0, cb = ((b >> shift) & 0xFF) / 255.0;
        const double v = ca + (cb - ca) * t;
        const std::uint32_t k = v < 0 ? 0 : v > 1 ? 255 : static_cast<std::uint32_t>(std::lround(255 * v));
        out |= k << shift;
    }
    return out;
}

}  // namespace gfx::w0
