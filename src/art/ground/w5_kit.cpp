// The Volcano World's field kit: ridged noise and grain, a jittered-grid
// Voronoi lookup, the sparse crater lattice, hexagonal columns, the
// channels' meanders, the glow ramp, and the dispatch to a kind's shader.
#include <cmath>
#include <cstdlib>

#include "art/ground/w5_internal.h"

namespace gfx::w5 {

// Turns a stage point and a seed into repeatable noise, cells, craters, columns and channel
// curves. The lattice lookups reduce the point to a cell, hash that cell with the seed and read
// the shape out of the hash's bits, so neighbouring tiles agree without sharing any state. The
// pixel pass enters through shadeRegion with a section's kind and seed. The object pass calls
// craterAt and channels with that same section seed to keep boulders out of bowls and channels and
// to set bridges on the centre lines.
double ridge(double x, double y, u32 seed) {
    const double r1 = 1 - std::fabs(2 * value(x, y, seed) - 1);
    const double r2 = 1 - std::fabs(2 * value(2.1 * x + 3.3, 2.1 * y + 5.9, seed + 733) - 1);
    // Dividing by the weights' sum, 0.5 + 0.25, makes the result exactly 1 where both layers peak.
    return (0.5 * r1 * r1 + 0.25 * r2 * r2) / 0.75;
}

double grain(double x, double y, u32 seed, double a) {
    // The factor is constant within a cell and stays within 1 - a to 1 + a.
    return 1 + a * (2 * unit(latticeHash(cellOf(1.4 * x), cellOf(1.4 * y), seed)) - 1);
}

namespace {

struct Point {
    double x, y;
};

// The hash's low half places x and its high half y. With jitter 0.8 a low half of 0 gives i + 0.1;
// up to jitter 1 the point stays in its own cell.
Point featureOf(std::int32_t i, std::int32_t j, u32 h, double jitter) {
    return {i + 0.5 + ((h & 0xFFFFu) / 65535.0 - 0.5) * jitter, j + 0.5 + ((h >> 16) / 65535.0 - 0.5) * jitter};
}

}  // namespace

Vor voronoi(double x, double y, u32 seed, double jitter) {
    const std::int32_t i = cellOf(x), j = cellOf(y);
    // The 3 x 3 cells' points, kept: the borders' search below looks at
    // most of them again.
    Point near[3][3];
    double best = 1e9;
    Point c{0, 0};
    // The winner's cell is kept because the border search centres on it, not on the sample's cell.
    std::int32_t L = i, M = j;
    u32 hash = 0;
    for (std::int32_t jj = j - 1; jj <= j + 1; ++jj)
        for (std::int32_t ii = i - 1; ii <= i + 1; ++ii) {
            const u32 h = latticeHash(ii, jj, seed);
            const Point p = featureOf(ii, jj, h, jitter);
            near[jj - j + 1][ii - i + 1] = p;
            const double d2 = (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
            if (d2 < best) {
                best = d2;
                c = p;
                L = ii;
                M = jj;
                hash = h;
            }
        }
    Vor v;
    v.d1 = std::sqrt(best);
    v.dx = x - c.x;
    v.dy = y - c.y;
    v.hash = hash;
    v.edge = 1e9;
    for (std::int32_t jj = M - 1; jj <= M + 1; ++jj)
        for (std::int32_t ii = L - 1; ii <= L + 1; ++ii) {
            if (ii == L && jj == M) continue;
            // A winner off the middle cell has neighbours outside the kept block: with L = i + 1,
            // column i + 2 was never stored. Hashing it afresh gives the same point the first
            // search would have.
            const bool kept = std::abs(ii - i) <= 1 && std::abs(jj - j) <= 1;
            const Point q = kept ? near[jj - j + 1][ii - i + 1] : featureOf(ii, jj, latticeHash(ii, jj, seed), jitter);
            const double ox = q.x - c.x, oy = q.y - c.y;
            const double mx = (q.x + c.x) / 2 - x, my = (q.y + c.y) / 2 - y;
            // A border clearly farther than the nearest one so far cannot
            // win, which a square root tells without hypot and the divisions:
            // the margin lies far above both roundings, the points being a
            // few cells apart at most.
            if (v.edge < 1e8) {
                const double rough = std::sqrt(ox * ox + oy * oy);
                if (rough > 1e-5 && mx * ox + my * oy >= (v.edge + 1e-9) * rough) continue;
            }
            const double len = std::hypot(ox, oy);
            // Coinciding points have no border between them, and dividing by their distance would
            // fail.
            if (len < 1e-6) continue;
            const double nx = ox / len, ny = oy / len;
            // Projects the way to the midpoint onto the normal. With c at (0, 0), q at (1, 0) and
            // the sample at (0.2, 0), the border is 0.3 away.
            const double d = mx * nx + my * ny;
            if (d < v.edge) {
                v.edge = d;
                v.nx = nx;
                v.ny = ny;
            }
        }
    return v;
}

void craterAt(double x, double y, u32 seed, double* rn, double* radius, double* dx, double* dy, u32* hash) {
    const std::int32_t i = cellOf(x / 340), j = cellOf(y / 340);
    const u32 h = latticeHash(i, j, seed + 44);
    *rn = 99;
    if (unit(h) > 0.72) return;
    const double R = 60 + 55 * unit16(h);
    // The margin leaves 1.42 R between the centre and its cell's nearest side, so a rim never
    // crosses into another cell and one lookup is enough. R = 60 may shift by 84.8, R = 115 only
    // by 6.7.
    const double m = craterMargin(R);
    const double cx = (i + 0.5) * 340 + m * (((h >> 3) % 101) / 50.0 - 1);
    const double cy = (j + 0.5) * 340 + m * (((h >> 11) % 101) / 50.0 - 1);
    *dx = x - cx;
    *dy = y - cy;
    *rn = std::sqrt(*dx * *dx + *dy * *dy) / R;
    *radius = R;
    *hash = h;
}

Hex hexAt(double x, double y, double size, u32 seed) {
    const double q = (x * 0.5773502691896257 - y / 3) / size;
    const double r = (y * 0.6666666666666666) / size;
    const double s = -q - r;
    double Q = std::round(q), Rr = std::round(r);
    const double Sr = std::round(s);
    const double dq = std::fabs(Q - q), dr = std::fabs(Rr - r), ds = std::fabs(Sr - s);
    // The three rounded coordinates must sum to 0, so the one with the largest error is rebuilt
    // from the others. For q 0.45, r 0.3, s -0.75 they round to 0, 0, -1, and Q becomes 1. If s is
    // worst nothing changes, as only Q and Rr are used below.
    if (dq > dr && dq > ds)
        Q = -Rr - Sr;
    else if (dr > ds)
        Rr = -Q - Sr;
    Hex hx;
    hx.cx = size * 1.7320508075688772 * (Q + Rr / 2);
    hx.cy = size * 1.5 * Rr;
    const double lx = x - hx.cx, ly = y - hx.cy;
    // Offsets along the three border normals; the largest in size names the nearest border and its
    // sign the side.
    const double d0 = lx, d1 = 0.5 * lx + 0.8660254 * ly, d2 = -0.5 * lx + 0.8660254 * ly;
    double c = d0, nx = 1, ny = 0;
    if (std::fabs(d1) > std::fabs(d0)) {
        c = d1;
        nx = 0.5;
        ny = 0.8660254;
    }
    if (std::fabs(d2) > std::fabs(c)) {
        c = d2;
        nx = -0.5;
        ny = 0.8660254;
    }
    if (c < 0) {
        nx = -nx;
        ny = -ny;
    }
    hx.nx = nx;
    hx.ny = ny;
    hx.edge = size * 1.7320508075688772 / 2 - std::fabs(c);
    hx.hash = latticeHash(cellOf(Q), cellOf(Rr), seed);
    return hx;
}

double Chan::centre(double y) const { return x + amp * std::sin(y / wave + phase) + amp2 * std::sin(y / wave2 + phase2); }

// The derivative of centre, which turns and lengthens the bridges; a change to either must be made
// in both.
double Chan::slope(double y) const {
    return (amp / wave) * std::cos(y / wave + phase) + (amp2 / wave2) * std::cos(y / wave2 + phase2);
}

double Chan::halfWidth(double y) const { return 10 + 3 * std::sin(y / 170 + phase2); }

void channels(u32 seed, Chan out[2]) {
    const u32 hs[2] = {fin(seed ^ 0xb7fd303du), fin(seed ^ 0x9029db10u)};
    for (int k = 0; k < 2; ++k) {
        const u32 h = hs[k];
        Chan& c = out[k];
        // With both swings at their largest, 90 + 36, the centre lines still stay between x = 4
        // and x = 596.
        c.x = (k == 0 ? 170 : 430) + 80 * (unit(h) - 0.5);
        c.amp = 50 + 40 * unit16(h);
        c.wave = 280 + 120 * unit(3 * h + 1);
        // The phases take 6.28, not two pi: the meanders are fixed by it.
        c.phase = 6.28 * unit(5 * h + 2);
        c.amp2 = 18 + 18 * unit(7 * h + 3);
        c.wave2 = 110 + 60 * unit(11 * h + 4);
        c.phase2 = 6.28 * unit(13 * h + 5);
    }
}

namespace {

// The ramp every hot thing takes its colour from, dull red to pale yellow.
struct GlowStop {
    double t;
    RGB c;
};
// glow reads only the colours and has the stops' positions written into its branches, so moving a
// stop means changing both.
constexpr GlowStop kGlow[5] = {
    {0, {0x5A / 255.0, 0x0E / 255.0, 0x06 / 255.0}},    {0.35, {0xB0 / 255.0, 0x22 / 255.0, 0x0A / 255.0}},
    {0.65, {0xEC / 255.0, 0x5A / 255.0, 0x12 / 255.0}}, {0.85, {0xFF / 255.0, 0x9A / 255.0, 0x2A / 255.0}},
    {1, {0xFF / 255.0, 0xCC / 255.0, 0x66 / 255.0}},
};

}  // namespace

RGB glow(double t, const Mood& m) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    int k;
    double f;
    // For t = 0.5 the second span is taken with f = 0.5, halfway between its two colours.
    if (t < 0.35) {
        k = 0;
        f = t / 0.35;
    } else if (t < 0.65) {
        k = 1;
        f = (t - 0.35) / 0.3;
    } else if (t < 0.85) {
        k = 2;
        f = (t - 0.65) / 0.2;
    } else {
        k = 3;
        f = (t - 0.85) / 0.15;
    }
    // Rounding in the divisions can carry f just past 1 at a span's end.
    f = f < 0 ? 0 : f > 1 ? 1 : f;
    RGB c = lerp(kGlow[k].c, kGlow[k + 1].c, f);
    // Hot levels glow more yellow, cool ones more red.
    c.g *= 0.88 + 0.2 * m.heat;
    return c;
}

RGB shadeRegion(int kind, double x, double y, u32 seed, const Mood& m) {
    // The unsigned cast sends negative kinds to the default too, so any unlisted kind is shaded as
    // Channels.
    switch (static_cast<unsigned>(kind)) {
    case Lava: return shadeLava(x, y, seed, m);
    case Basalt: return shadeBasalt(x, y, seed, m);
    case Ash: return shadeAsh(x, y, seed, m);
    case Obsidian: return shadeObsidian(x, y, seed, m);
    case Crater: return shadeCrater(x, y, seed, m);
    case Sulfur: return shadeSulfur(x, y, seed, m);
    case Forest: return shadeForest(x, y, seed, m);
    default: return shadeChannels(x, y, seed, m);
    }
}

}  // namespace gfx::w5
