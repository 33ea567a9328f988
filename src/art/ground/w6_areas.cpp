// The Jungle Planet's plan: which area each section shows, the wavy seams
// between them with their blended colour, and the landmarks drawn from
// per-section hashes: the river's course, the waterfall with its cliff,
// pool and streams, and the temple court with its path.
#include <algorithm>
#include <cmath>

#include "art/ground/w6_internal.h"

namespace gfx::w6 {

// Divides the stage into sections 1200 units high and decides which of eight area kinds a point
// shows. A seeded shuffle orders the kinds in each block of eight sections; mixAt measures a point
// against its nearest seam, and baseColour then asks areaBase for one kind, or for both close to
// the seam. The landmark functions derive their shapes from the seed and store nothing, so
// repeated calls for one section or height agree.
void shuffled(int level, int block, int out[8]) {
    for (int i = 0; i < 8; ++i) out[i] = i;
    const u32 A = static_cast<u32>(level) * 0x61F45807u + 0x16D26E3Bu;
    for (int i = 7; i >= 1; --i) {
        const u32 h = fin(((16u * static_cast<u32>(block) + static_cast<u32>(i)) * 0x165667B1u) ^ A ^ 0x0005EED6u);
        std::swap(out[i], out[h % static_cast<u32>(i + 1)]);
    }
}

// The swap touches only entries 0 and 1, so q[7] is the previous block's true last kind even
// though q's own swap is skipped here.
int areaOfSection(int level, int section) {
    const int b = floorDiv(section, 8);
    int p[8], q[8];
    shuffled(level, b, p);
    shuffled(level, b - 1, q);
    // A block never opens with the kind the block before it ended with.
    if (p[0] == q[7]) std::swap(p[0], p[1]);
    // Flooring keeps the index in 0..7 below zero too: section -1 is entry 7 of block -1.
    return p[section - 8 * b];
}

int areaOf(const Ctx& ctx, int section) {
    const int i = section - ctx.firstSection;
    return i >= 0 && i < 8 ? ctx.areas[i] : areaOfSection(ctx.level, section);
}

// Chooses the seam nearest to y: 1300 lies 100 into section 1 and is measured against the seam at
// 1200, while 1900 goes to the one at 2400. The result d is the signed height above the wavy seam.
Mix mixAt(const Ctx& ctx, double x, double y) {
    const int k = floorDiv(y, 1200);
    Mix m;
    m.lowerSection = y - 1200.0 * k < 600 ? k - 1 : k;
    m.upperSection = m.lowerSection + 1;
    m.lower = areaOf(ctx, m.lowerSection);
    m.upper = areaOf(ctx, m.upperSection);
    const double f = gfx::noise::fbm(x / 170, 1.37 * m.upperSection, 3, ctx.seed ^ 0xB0B0u);
    m.d = y - (1200.0 * m.upperSection + 80 * (2 * f - 1));
    return m;
}

Place placeOf(const Ctx& ctx, double x, double y) {
    const Mix m = mixAt(ctx, x, y);
    return m.d >= 0 ? Place{m.upper, m.upperSection} : Place{m.lower, m.lowerSection};
}

RGB baseColour(const Ctx& ctx, double x, double row) {
    const double y = ctx.top - row;
    const Mix m = mixAt(ctx, x, y);
    if (m.d >= 24) return areaBase(ctx, m.upper, m.upperSection, x, y);
    if (m.d <= -24) return areaBase(ctx, m.lower, m.lowerSection, x, y);
    const RGB a = areaBase(ctx, m.lower, m.lowerSection, x, y);
    const RGB b = areaBase(ctx, m.upper, m.upperSection, x, y);
    const double t = smooth((m.d + 24) / 48);
    // The boundary itself is drawn as a darker line.
    const double k = 0.85 + 0.15 * std::fabs(m.d) / 24;
    // The factor k climbs from 0.85 on the seam to 1 at 24 units (0.925 at 12), so the dark line
    // ends where the single-kind returns take over.
    return {(a.r + (b.r - a.r) * t) * k, (a.g + (b.g - a.g) * t) * k, (a.b + (b.b - a.b) * t) * k};
}

River riverAt(const Ctx& ctx, double y) {
    return {300 + 165 * (2 * gfx::noise::fbm(y / 640, 3.3, 3, ctx.seed ^ 0x00051EE7u) - 1),
            58 + 30 * gfx::noise::value(y / 330, 1.7, ctx.seed ^ 0x77u)};
}

double rapids(const Ctx& ctx, double y) {
    return smooth((gfx::noise::value(y / 260, 9.1, ctx.seed ^ 0x4A9u) - 0.5) / 0.22);
}

// The five draws are taken in a fixed order; inserting or reordering one moves the existing
// waterfalls.
Falls fallsOf(const Ctx& ctx, int section) {
    Rng r(latticeHash(section, 0, ctx.seed ^ 0xD061B8CBu));
    const double r1 = r();
    const double r2 = r();
    const double r3 = r();
    const double r4 = r();
    const double r5 = r();
    Falls f;
    f.y = 1200.0 * section + 640 + 120 * r1;
    f.x = 170 + 260 * r2;
    f.size = 140 + 45 * r3;
    // The pool keeps three quarters of its size from either side edge.
    f.poolX = f.x + 90 * r4 - 45;
    if (f.poolX < 0.75 * f.size)
        f.poolX = 0.75 * f.size;
    else if (f.poolX > 600 - 0.75 * f.size)
        f.poolX = 600 - 0.75 * f.size;
    f.angle = 6.28 * r5;
    // The pool hangs below the 64-unit cliff: with the lip at 700 and size 160 its centre is 700 -
    // 64 - 128 = 508.
    f.poolY = f.y - 64 - 0.8 * f.size;
    return f;
}

double fallsEdge(const Ctx& ctx, const Falls& f, double x, int section) {
    return f.y + 55 * (2 * gfx::noise::fbm(x / 160, 3.1 * section, 3, ctx.seed ^ 0xED6Eu) - 1);
}

// Relative distance: below 1 is water, 1 is the uneven shore.
double poolDist(const Ctx& ctx, const Falls& f, double x, double y) {
    const double D = std::sqrt(1.15 * (y - f.poolY) * (y - f.poolY) + (x - f.poolX) * (x - f.poolX));
    const double R = f.size * (0.86 + 0.28 * gfx::noise::fbm(x / 70, y / 70, 2, ctx.seed ^ 0x9001u));
    return D / R;
}

// Subtracting the sine of the phase makes the stream pass exactly through f.x at f.y, whatever the
// angle.
double upperStreamX(const Falls& f, double y) {
    return f.x + 30 * std::sin((y - f.y) / 120 + f.angle) - 30 * std::sin(f.angle);
}

double outflowX(const Falls& f, double y) {
    return f.poolX + 70 * std::sin((f.poolY - y) / 160 + f.angle) - 70 * std::sin(f.angle);
}

TempleSite templeOf(const Ctx& ctx, int section) {
    Rng r(latticeHash(section, 0, ctx.seed ^ 0xFE80EAAFu));
    const double r1 = r();
    const double r2 = r();
    const double r3 = r();
    const double r4 = r();
    TempleSite t;
    t.half = 105 + 35 * r1;
    // The square and a 40-unit margin stay inside the tile's width.
    t.cx = t.half + 40 + r2 * (520 - 2 * t.half);
    t.cy = 1200.0 * section + 600 + 400 * r3 - 200;
    t.angle = 0.44 * r4 - 0.22;
    return t;
}

// Turns the point into the temple's axes and takes the larger offset, so equal distances form
// squares and t.half is the temple's edge.
double courtDistance(const TempleSite& t, double x, double y) {
    const double dx = x - t.cx, dy = y - t.cy;
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    const double u = dx * c + dy * s, v = dy * c - dx * s;
    return std::max(std::fabs(u), std::fabs(v));
}

double templePathX(const TempleSite& t, double y) { return t.cx + 55 * std::sin((y - t.cy) / 170); }

}  // namespace gfx::w6
