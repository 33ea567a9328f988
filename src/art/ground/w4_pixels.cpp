// The Ice Moon's base colours: warped plate cells (slabs, floes, pack ice,
// basalt columns) and the per-kind colour of a stage point. Everything is a
// closed formula of the point: it runs once per device pixel.
#include <algorithm>
#include <cmath>

#include "art/ground/w4_internal.h"

namespace gfx::w4 {

using gfx::noise::fbm;
using gfx::noise::value;

const PlateCfg kRock{36, 6, 14, 9, 0, 0.3, 0.5, 0, 0, 0x50c1};
const PlateCfg kSeaPlates{74, 14, 23, 0.4, 0.32, 1.5, 5.5, 16, 0.09, 0x91a7};
const PlateCfg kPackPlates{120, 22, 40, 9, 0, 0.5, 0.8, 0, 0, 0x7ac4};
const PlateCfg kBasalt{32, 3, 11, 9, 0, 0.5, 0.5, 0, 0, 0xba5a};

namespace {

// The seed points of the three by three cells around cell (gx, gy) of a
// plate grid, row by row from the bottom: neighbouring pixels mostly share
// their cell, and each point costs a hash and two divisions.
struct Cells {
    // Keeps a fresh slot, whose key is all zeros, from matching a real request for cell (0, 0).
    bool used = false;
    u32 C = 0;
    double cell = 0;
    int gx = 0, gy = 0;
    double px[9] = {}, py[9] = {};
};

// The reference points into a per-thread slot that a later call may overwrite, so it has to be
// read before the next call. plateAt does so and hands back its Plate by value.
const Cells& cellsAround(u32 C, double cell, int gx, int gy) {
    // A few per thread: the sea asks two points a pixel, a seam two grids.
    thread_local Cells memo[8];
    // The shift by 29 leaves the top three bits of the hash, 0 to 7, which is exactly the size of
    // memo. Changing the number of slots means changing the shift with it.
    Cells& m = memo[(C * 0x9E3779B1u ^ word(gx) * kA ^ word(gy) * kB) >> 29];
    // Different cells can fall into the same slot, so the whole key is compared and a mismatch
    // simply refills the slot.
    if (m.used && m.C == C && m.cell == cell && m.gx == gx && m.gy == gy) return m;
    m = {.used = true, .C = C, .cell = cell, .gx = gx, .gy = gy};
    for (int i = 0; i < 9; ++i) {
        const int cx = gx - 1 + i % 3, cy = gy - 1 + i / 3;
        const u32 h = fin(C ^ word(cx) * kA ^ word(cy) * kB);
        // The low half of the hash places x and the high half y, each between 0.1 and 0.9 of the
        // cell. With a cell of 36 and cx = 2 the point lies between 75.6 and 104.4, so points of
        // adjacent cells never coincide.
        m.px[i] = (cx + 0.1 + 0.8 * (h & 0xFFFF) / 65535.0) * cell;
        m.py[i] = (cy + 0.1 + 0.8 * (h >> 16) / 65535.0) * cell;
    }
    return m;
}

}  // namespace

// Bends the point by noise, finds the nearest and second nearest seed points, and measures how far
// the point is from the border between them. Which plate it is, its radius and whether it is open
// hang on the nearest cell alone; the gap's random part hangs on the pair.
Plate plateAt(const Level& L, double x, double Y, const PlateCfg& cfg) {
    const u32 C = L.seed ^ cfg.salt;
    const double s = cfg.warpScale;
    // The two axes use different salts and a shifted sample, as one shared noise value would push
    // every point along the same diagonal.
    const double wx = x + cfg.warp * (value(x / s, Y / s, C ^ 0x3a1u) - 0.5);
    const double wy = Y + cfg.warp * (value(x / s + 5, Y / s, C ^ 0x3a2u) - 0.5);
    // floor rather than a plain cast, which would round towards zero and fold the cells on both
    // sides of zero into one.
    const int gx = static_cast<int>(std::floor(wx / cfg.cell)), gy = static_cast<int>(std::floor(wy / cfg.cell));
    double d1 = 1e18, d2 = 1e18;
    double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    int c1x = 0, c1y = 0, c2x = 0, c2y = 0;
    const Cells& cells = cellsAround(C, cfg.cell, gx, gy);
    for (int i = 0; i < 9; ++i) {
        const int cx = gx - 1 + i % 3, cy = gy - 1 + i / 3;
        const double px = cells.px[i], py = cells.py[i];
        const double d = (px - wx) * (px - wx) + (py - wy) * (py - wy);
        if (d < d1) {
            // The old nearest point moves down to second place before it is overwritten; in the
            // other order both places would hold the same seed.
            d2 = d1, p2x = p1x, p2y = p1y, c2x = c1x, c2y = c1y;
            d1 = d, p1x = px, p1y = py, c1x = cx, c1y = cy;
        } else if (d < d2) {
            d2 = d, p2x = px, p2y = py, c2x = cx, c2y = cy;
        }
    }
    Plate p;
    const double vx = p2x - p1x, vy = p2y - p1y;
    // The small term keeps the divisions below finite should the two seeds coincide.
    const double n = std::sqrt(vx * vx + vy * vy) + 1e-9;
    // Distance to the perpendicular bisector of the two seeds, from squared distances. With seeds
    // at 0 and 10 and the point at 3, d1 = 9 and d2 = 49, so edge = 40 / 20 = 2, and the bisector
    // is indeed at 5.
    p.edge = (d2 - d1) / (2 * n);
    p.nx = vx / n;
    p.ny = vy / n;
    // Built from the winning cell, not from (gx, gy), so that all pixels of one plate get the same
    // values even where the plate reaches into a neighbouring grid cell.
    const u32 k = C ^ word(c1x) * kA ^ word(c1y) * kB;
    const double R = cfg.cell * (cfg.radius + cfg.radiusVar * unit(fin(k ^ 0x4adu)));
    const double r = std::sqrt(d1);
    // A plate is also cut off by a circle about its seed, when that is the nearer border. With R =
    // 40 and r = 38 an edge of 6 becomes 2; at r = 45 it becomes -5, which the callers' edge < gap
    // tests count as gap. The normal then points straight out from the seed.
    if (p.edge > R - r) {
        p.edge = R - r;
        p.nx = (wx - p1x) / (r + 1e-9);
        p.ny = (wy - p1y) / (r + 1e-9);
    }
    p.id = fin(k ^ 0x77u) & 0xFFFF;
    // Seen from the other side of a seam the two cells swap places. Ordering the keys by size
    // gives both sides the same pairRand, and so the same gap: cells (1, 2) and (2, 2) give 979
    // and 1956 either way round.
    const int k1 = c1x * 977 + c1y, k2 = c2x * 977 + c2y;
    const u32 hi = word(std::max(k1, k2)), lo = word(std::min(k1, k2));
    p.pairRand = (fin(C ^ hi * kB ^ lo * kA ^ 0x6a9u) & 0xFFFF) / 65535.0;
    p.gap = cfg.gap + cfg.gapVar * p.pairRand;
    if (cfg.ridge > 0) {
        const double m = fbm(wx / 300, wy / 300, 2, L.seed);
        // Positive only in a band where the sine is within 0.14 of zero. The gap widens smoothly
        // from nothing at the band's rim to the full ridge on its centre line: at a sine of 0.07,
        // a = 0.5 and half of cfg.ridge is added.
        const double a = 1 - std::fabs(std::sin(3 * m + (0.45 * wx + wy) / 260)) / 0.14;
        if (a > 0) p.gap += cfg.ridge * a * a * (3 - 2 * a);
    }
    p.open = unit(fin(k ^ 0xbe7u)) < cfg.openChance;
    return p;
}

namespace {

RGB hex(u32 c) { return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0}; }
// t is not limited here, so a value outside 0 to 1 overshoots both colours; callers bring it into
// range first.
RGB mix(RGB a, RGB b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
RGB mix(RGB a, u32 b, double t) { return mix(a, hex(b), t); }
RGB mix(u32 a, u32 b, double t) { return mix(hex(a), hex(b), t); }
RGB plus(RGB c, double v) { return {c.r + v, c.g + v, c.b + v}; }
RGB times(RGB c, double v) { return {c.r * v, c.g * v, c.b * v}; }
// Holds only for 0 to 1: at 1.5 it is back to 0. Callers without a range check of their own use
// smooth01 or ramp.
double smooth(double u) { return u * u * (3 - 2 * u); }
double smooth01(double u) { return smooth(std::clamp(u, 0.0, 1.0)); }
double ramp(double u, double m) { return u < 0 ? 0 : u > 1 ? m : m * smooth(u); }
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Bevel light of a border facing up-left.
double lightOf(const Plate& p) { return 0.7071 * p.ny - 0.7071 * p.nx; }

// Folding the noise at 0.5 turns its middle level into sharp crests of height 1. The second layer
// is about twice as fine and half as strong, and dividing by 0.75, the sum of the weights, keeps
// the peak at 1.
double ridges(double x, double Y, double scale, u32 seed) {
    const double a0 = 1 - std::fabs(2 * value(x / scale, Y / scale, seed) - 1);
    const double a1 = 1 - std::fabs(2 * value(2.1 * x / scale + 3.3, 2.1 * Y / scale + 5.9, seed + 733) - 1);
    return (0.5 * a0 * a0 + 0.25 * a1 * a1) / 0.75;
}

RGB pxGlacier(const Level& L, double x, double Y) {
    const u32 s0 = L.seed;
    const double d = fbm(x / 260, Y / 260, 2, s0 ^ 0x61a0u);
    // Noise squeezed in x and stretched in Y makes long streaks along the stage; the slow noise d
    // bends them sideways.
    const double f = fbm(x / 9 + 9 * d, Y / 240, 3, s0 ^ 0x61a1u);
    RGB c = mix(0x405E74, 0x52708A, clamp01(f));
    const double g = fbm(x / 40 + 4 * d, Y / 260, 3, s0 ^ 0x61a2u);
    c = mix(c, 0x30668A, ramp((g - 0.58) / 0.12, 0.6));
    // The squared term bows the bands: 150 away from the middle they are shifted by 49.5 in Y.
    // They repeat about every 214 (2 pi times 34).
    c = plus(c, 0.022 * std::sin((0.0022 * (x - 300) * (x - 300) + Y + 30 * d) / 34));
    const double m = std::fabs(x - moraineCentre(L, Y)) + 14 * (d - 0.5);
    if (m < 26) {
        // One hash per 2.5 unit square, so a stone is a flat grain rather than noise. The same k
        // picks the rare pale stones above 0.93 and shades the dark ones.
        const double k = unit(fin(s0 ^ cellOf(x / 2.5) * kA ^ cellOf(Y / 2.5) * kB));
        const RGB stone = k > 0.93 ? hex(0x666A70) : mix(0x34383F, 0x4C5058, k);
        // Full cover up to 14 from the wobbling centre line, then fading out at 26.
        c = mix(c, stone, smooth01((26 - m) / 12));
    }
    return c;
}

RGB pxSnow(const Level& L, double x, double Y) {
    const u32 s0 = L.seed;
    const double a = fbm(x / 210, Y / 210, 3, s0 ^ 0x5a00u);
    const RGB base = mix(0x5A7189, 0x6B839B, clamp01(a));
    // Strength of the wind ripples, at most 0.05, and zero where this noise is below 0.38, so the
    // ripples come in patches.
    const double k = ramp((fbm(4 + x / 70, Y / 70, 2, s0 ^ 0x5a02u) - 0.38) / 0.24, 0.05);
    const double r = k * std::cos(5 * fbm(x / 90, Y / 90, 2, s0 ^ 0x5a01u) + (0.55 * x + 0.83 * Y) / 6);
    // The negative divisor darkens the hollows: nothing at a = 0.38, the full 0.6 from a = 0.25
    // downwards.
    RGB c = mix(plus(base, r), 0x4A5F78, ramp((a - 0.38) / -0.13, 0.6));
    if (unit(fin(s0 ^ cellOf(Y / 1.5) * kB ^ cellOf(x / 1.5) * kA ^ 0x5a03u)) > 0.996) c = plus(c, 0.12);
    return c;
}

RGB pxNeedles(const Level& L, double x, double Y) {
    const u32 s0 = L.seed;
    const double n = fbm(x / 95, Y / 95, 3, s0 ^ 0x2ee0u);
    const RGB base = mix(0x223C50, 0x2F5268, clamp01(n));
    return mix(base, 0x3E6680, ramp((ridges(x, Y, 34, s0 ^ 0x2ee1u) - 0.85) / 0.12, 0.35));
}

RGB pxSprings(const Level& L, double x, double Y) {
    RGB c = rockPx(L, x, Y, 0x2C3036, 0x363A42, 0x5A5E66, 0x16191E);
    const u32 t = L.seed ^ 0x5b00u;
    c = mix(c, 0x232C36, ramp((fbm(x / 60, Y / 60, 3, t + 2) - 0.5) / 0.15, 0.6));
    const double a = fbm(x / 45, Y / 45, 3, t + 3);
    if (a > 0.68) {
        // The same noise two units down and to the right, with the same seed. Where that neighbour
        // has already left the patch, the pixel is on the lower right rim and takes the lighter
        // colour.
        const double b = fbm((x + 2) / 45, (Y - 2) / 45, 3, t + 3);
        c = mix(c, b > 0.68 ? 0x586C84 : 0x6A8299, smooth01((a - 0.68) / 0.02));
    }
    return c;
}

RGB pxCrystals(const Level& L, double x, double Y) {
    const u32 s0 = L.seed;
    const Plate p = plateAt(L, x, Y, kBasalt);
    const RGB base = mix(0x262838, 0x34364C, (p.id & 0xFF) / 255.0);
    RGB c = mix(base, 0x1C1D2C, ramp((fbm(x / 80, Y / 80, 3, s0 ^ 0xc700u) - 0.45) / -0.15, 0.6));
    // The seam returns before the bevel. It is nearly black and turns blue only where slow noise
    // rises above 0.62, so the glow runs along some stretches of the seams.
    if (p.edge < p.gap) return mix(0x101120, 0x4A86A8, smooth01((fbm(x / 90, Y / 90, 3, s0 ^ 0xc701u) - 0.62) / 0.16));
    if (p.edge < p.gap + 2.2) {
        // Weight 1 at the seam, falling to 0 at 2.2 further in; the sign of the light picks the
        // pale or the dark edge colour.
        const double Lt = lightOf(p), a = 1 - (p.edge - p.gap) / 2.2;
        c = Lt > 0 ? mix(c, 0x5A5E7C, std::min(1.0, 0.8 * Lt * a)) : mix(c, 0x16172A, std::min(1.0, -0.7 * Lt * a));
    }
    return c;
}

}  // namespace

namespace {

// The last answer of a line along the stage (a function of the level's
// seed and Y alone) on this thread: a tile's pixels ask it along each row
// with one Y, and each answer costs a sine or two.
struct RowMemo {
    bool used = false;
    u32 seed = 0;
    double Y = 0, v = 0;

    template <class F>
    double operator()(u32 s, double y, F&& f) {
        // f runs only on a miss. The key says nothing about which line is asked for, so each
        // function below must own its memo; sharing one would return another line's value for the
        // same seed and Y.
        if (!used || seed != s || Y != y) *this = {.used = true, .seed = s, .Y = y, .v = f()};
        return v;
    }
};

// A line meandering about the middle of the stage: two sines, the second
// at a multiple of the first one's phase, which the level's seed draws.
struct Meander {
    u32 salt;
    double amp1, period1, amp2, period2, phases2;
};

// The result stays within amp1 + amp2 of 300; with 150 and 40, as for the river, that is 110 to
// 490.
double meander(const Level& L, double Y, const Meander& m) {
    const double phase = unit(fin(L.seed ^ m.salt)) * 6.28;
    return 300 + m.amp1 * std::sin(Y / m.period1 + phase) + m.amp2 * std::sin(Y / m.period2 + m.phases2 * phase);
}

}  // namespace

double riverCentre(const Level& L, double Y) {
    thread_local RowMemo memo;
    return memo(L.seed, Y, [&] { return meander(L, Y, {0xb78244fu, 150, 430, 40, 170, 2}); });
}
// Depends on Y alone, hence the constant 0 in place of a seed. It ranges within 38 plus or minus
// 14, so pxFalls can divide by it.
double riverHalfWidth(double Y) {
    thread_local RowMemo memo;
    return memo(0, Y, [&] { return 38 + 9 * std::sin(Y / 230) + 5 * std::sin(Y / 71); });
}
double channelCentre(const Level& L, double Y) {
    thread_local RowMemo memo;
    return memo(L.seed, Y, [&] { return meander(L, Y, {0x2e275f43u, 110, 1100, 28, 310, 3}); });
}
double channelHalfWidth(double Y) {
    thread_local RowMemo memo;
    return memo(0, Y, [&] { return 64 + 10 * std::sin(Y / 210); });
}
double moraineCentre(const Level& L, double Y) {
    thread_local RowMemo memo;
    return memo(L.seed, Y, [&] { return 300 + 210 * std::sin(unit(fin(L.seed ^ 0x412ef9c7u)) * 6.28 + Y / 760); });
}

// c0 and c1 span the slab tone, c2 is the lit bevel, c3 the shaded bevel and part of the crack
// colour.
RGB rockPx(const Level& L, double x, double Y, u32 c0, u32 c1, u32 c2, u32 c3) {
    const Plate p = plateAt(L, x, Y, kRock);
    // Two separate bytes of the id: t picks the tone, a acts as a facing direction that makes the
    // whole slab up to 0.045 lighter or darker.
    const double t = (p.id & 0xFF) / 255.0, a = ((p.id >> 8) & 0xFF) / 255.0;
    RGB c = plus(mix(c0, c1, t),
                 0.045 * std::cos(6.283 * a - 2.356) + 0.03 * (fbm(x / 6, Y / 6, 2, L.seed ^ 0xc0cu) - 0.5));
    // Seams with a pairRand under 0.3 are left undrawn, so some slabs merge into larger ones. Both
    // sides agree because pairRand is the same from either slab.
    if (p.pairRand >= 0.3) {
        if (p.edge < p.gap) {
            c = mix(c3, 0x101318, 0.5);
        } else if (p.edge < p.gap + 2.5) {
            const double Lt = lightOf(p), k = 1 - (p.edge - p.gap) / 2.5;
            c = Lt > 0 ? mix(c, c2, std::min(1.0, 0.8 * Lt * k)) : mix(c, c3, std::min(1.0, -0.8 * Lt * k));
        }
    }
    return c;
}

RGB pxSea(const Level& L, double x, double Y) {
    const u32 s0 = L.seed;
    const Plate p = plateAt(L, x, Y, kSeaPlates);
    // Only the inside of a closed plate is ice. Gaps and whole open plates fall through to the
    // water below.
    if (!p.open && p.edge >= p.gap) {
        const double t = (p.id & 0xFF) / 255.0;
        const RGB ice = ((p.id >> 8) % 5) == 0 ? mix(0x3E6680, 0x4C7690, t) : mix(0x4C6A82, 0x66849C, t);
        // The plate id goes into the noise seed, so the frost pattern breaks off at a floe's
        // border instead of running on across the water.
        const double w = ramp((fbm(x / 26, Y / 26, 3, s0 ^ (p.id + 0x5ea2u)) - 0.5) / 0.18, 0.75);
        RGB c = plus(mix(ice, 0x7290A6, w), 0.025 * (value(x / 4, Y / 4, s0 ^ 0x5ea3u) - 0.5));
        const double D = p.edge - p.gap;
        if (D < 4) {
            const double Lt = lightOf(p);
            if (Lt > 0) {
                c = mix(c, 0xA0BCCC, std::min(1.0, 0.75 * Lt * (1 - D / 4)));
            } else {
                // The shaded edge stays at full strength up to D = 1.5, where g = 1, and then
                // fades out at 4, wider than the lit edge above.
                const double g = 1.6 * (1 - D / 4);
                const double S = g < 0 ? 0 : g > 1 ? 1 : smooth(g);
                c = mix(c, 0x2A465C, std::min(1.0, 0.9 * -Lt * S));
            }
        }
        return c;
    }
    const double R = fbm(x / 110, Y / 110, 2, s0 ^ 0x5ea0u);
    RGB c = plus(mix(0x132536, 0x1D374E, clamp01(R)), 0.008 * std::sin((0.7 * x + 0.5 * Y) / 3 + 6 * R));
    // Looks 3.5 units up and to the left. Ice there throws its shadow on this water, which is why
    // a water pixel needs a second plate lookup.
    const Plate q = plateAt(L, x - 3.5, Y + 3.5, kSeaPlates);
    if (!q.open && q.edge >= q.gap) c = times(c, 0.62);
    if (p.open) c = mix(c, 0x2C4A62, ramp((fbm(x / 30, Y / 30, 3, s0 ^ 0x5ea1u) - 0.55) / 0.17, 0.7));
    return c;
}

RGB pxChannel(const Level& L, double x, double Y) {
    const u32 J = L.seed ^ 0xcb00u;
    const Plate p = plateAt(L, x, Y, kPackPlates);
    RGB c = mix(0x4C667E, 0x5C7690, (p.id & 0xFF) / 255.0);
    c = mix(c, 0x67819A, ramp((fbm(x / 30, Y / 30, 3, J + 5) - 0.55) / 0.15, 0.45));
    c = plus(c, 0.02 * (value(x / 5, Y / 5, J + 8) - 0.5));
    const double pr = p.pairRand, e = p.edge, Lt = lightOf(p);
    const double rw = 9 * pr + 5;
    // Seams with a low pairRand become pressure ridges, 5 to 8.6 wide on each side; the others
    // stay thin cracks. Rubble covers fully up to three quarters of that width.
    if (pr < 0.4 && e < rw) {
        const double k = unit(fin(cellOf(x / 3) * kA ^ cellOf(Y / 3) * kB ^ (J + 7)));
        const RGB rubble = plus(mix(0x587290, 0x7690A8, k), -0.09 * Lt * (1 - e / rw));
        c = mix(c, rubble, smooth01(4 * (1 - e / rw)));
        if (e < 0.8) c = times(c, 0.8);
    } else if (e < 2.5) {
        if (e < p.gap)
            c = hex(0x2E4258);
        else if (Lt > 0)
            c = mix(c, 0x88A2B6, std::min(1.0, 0.5 * Lt));
        else
            c = mix(c, 0x34485E, std::min(1.0, -0.6 * Lt));
    }
    const double dx = x - channelCentre(L, Y), m = std::fabs(dx);
    // Picks a separate row of the noise for each bank, so that the two banks wander independently.
    const double side = dx < 0 ? 1 : 9;
    const double hw = channelHalfWidth(Y) + 18 * (fbm(Y / 14, side, 3, J + 2) - 0.5);
    if (m < hw + 5) c = mix(c, dx > 0 ? 0x7A94AA : 0x2C3C4E, ramp((hw + 5 - m) / 5, 0.5));
    if (m < hw) {
        const double n = fbm(x / 40, Y / 60, 3, J + 3);
        RGB water = mix(0x10202E, 0x1B3346, clamp01(n));
        if (dx < 0) {
            // Shadow of the left bank on the water. With e the distance from that bank, v = (16 -
            // e) / 15: full shade in the first unit, none from 16 on.
            const double v = (16 - hw - dx) / 15;
            if (v > 1)
                water = times(water, 0.6);
            else if (v >= 0)
                water = times(water, 1 - 0.4 * smooth(v));
        }
        c = mix(c, water, smooth01((hw - m) / 1.5));
    }
    return c;
}

RGB pxFalls(const Level& L, double x, double Y) {
    const u32 s0 = L.seed;
    RGB c = rockPx(L, x, Y, 0x343D4A, 0x404A58, 0x6A7686, 0x1E252E);
    const u32 C = s0 ^ 0xfa00u;
    const double j = fbm(x / 90, Y / 90, 3, C);
    const double q = j < 0.37 ? 0 : j > 0.43 ? 1 : smooth((j - 0.37) / 0.06);
    if (q > 0) {
        const double j2 = fbm((x - 3) / 90, (Y + 3) / 90, 3, C);
        // Compares the snow noise with a point up and to the left, giving a slight relief limited
        // to 0.05 either way. The next lines darken the thin rim where that neighbour is well
        // inside the snow.
        const double e = std::clamp(3 * (j2 - j), -0.05, 0.05);
        c = mix(c, plus(mix(0x5A7088, 0x667E96, clamp01(j)), e), q);
        if (q < 0.5 && j2 > 0.4) c = times(c, 0.75);
    }
    const double dx = x - riverCentre(L, Y), m = std::fabs(dx), r = riverHalfWidth(Y);
    if (m < r + 9) c = mix(c, 0x27303A, ramp((r + 9 - m) / 7, 0.8));
    if (m < r) {
        // Streaks are laid out in dx, so they follow the meander, and the squared term brightens
        // the ice towards both banks.
        const double n = 0.5 * fbm(dx / 7, Y / 80, 3, s0 ^ 0xfa02u) + 0.6 * (dx / r) * (dx / r);
        RGB ice = mix(0x1A4660, 0x2C6A84, clamp01(n));
        ice = mix(ice, 0x5590A6, ramp((ridges(x, Y, 26, s0 ^ 0xfa03u) - 0.86) / 0.11, 0.7));
        if (dx < 0) {
            const double v = (14 - r - dx) / 12;
            if (v > 1)
                ice = times(ice, 0.65);
            else if (v >= 0)
                ice = times(ice, 1 - 0.35 * smooth(v));
        } else {
            ice = mix(ice, 0x5C92A8, ramp((dx - r + 7) / 6, 0.6));
        }
        c = mix(c, ice, smooth01((r - m) / 1.5));
    }
    return c;
}

RGB pxKind(const Level& L, int kind, double x, double Y) {
    switch (kind) {
        case Sea: return pxSea(L, x, Y);
        case Glacier: return pxGlacier(L, x, Y);
        case Snowfield: return pxSnow(L, x, Y);
        case Needles: return pxNeedles(L, x, Y);
        case Falls: return pxFalls(L, x, Y);
        case Springs: return pxSprings(L, x, Y);
        case Crystals: return pxCrystals(L, x, Y);
        default: return pxChannel(L, x, Y);
    }
}

RGB baseAt(const Level& L, double x, double Y) {
    const Region g = regionAt(L, x, Y, false);
    if (g.t <= 0 || g.below == g.above) return pxKind(L, g.below, x, Y);
    if (g.t >= 1) return pxKind(L, g.above, x, Y);
    const RGB A = pxKind(L, g.above, x, Y), B = pxKind(L, g.below, x, Y);
    // Darkens the seam between two regions: 0.775 at t = 0.5 and exactly 1 at both ends, so the
    // band joins the pure colours without a step. Both kinds are computed only inside this band.
    const double t = g.t, k = 1 - 0.9 * t * (1 - t);
    return {(B.r + (A.r - B.r) * t) * k, (B.g + (A.g - B.g) * t) * k, (B.b + (A.b - B.b) * t) * k};
}

}  // namespace gfx::w4
