// The hive's section plan: the level state, the kinds of each block of
// eight sections and the ragged seams between them.
#include <algorithm>

#include "art/ground/w9_internal.h"
#include "gfx/core/paintmath.h"

namespace gfx::w9 {

namespace {

double smooth(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }

int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

u32 xorshift(u32 x) {
    pm::xorshift32(x);
    return x;
}

// The start of both the level state and the block hash.
u32 start(int level, u32 salt) { return ((static_cast<u32>(level) + salt) ^ 0x811C9DC5u) * 0x01000193u; }

}  // namespace

u32 combine(u32 h, u32 v) { return (h ^ (v + 0x9E3779B9u + (h << 6) + (h >> 2))) * 0x01000193u; }

u32 finish(u32 h) {
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return h ? h : 1;
}

u32 levelSeed(int level) { return finish(combine(combine(start(level, 0x05A6126Au), 9), 378019)); }

void blockPerm(int level, int block, int out[8]) {
    for (int i = 0; i < 8; ++i) out[i] = i;
    u32 x = finish(combine(combine(start(level, 0x05A635ECu), static_cast<u32>(block)), 77));
    for (int i = 7; i >= 1; --i) {
        x = xorshift(x);
        const int j = static_cast<int>(std::floor((x & 0xFFFFFFu) * (1.0 / 16777216.0) * (i + 1)));
        std::swap(out[i], out[j]);
    }
}

Plan planOf(int level, int tile) {
    Plan plan;
    plan.level = level;
    plan.seed = levelSeed(level);
    plan.firstSection = static_cast<int>(std::floor((400.0 * tile - 130 - 60) / 1200)) - 1;
    for (int i = 0; i < 6; ++i) {
        const int s = plan.firstSection + i, b = floorDiv(s, 8), r = s - 8 * b;
        int p[8], q[8];
        blockPerm(level, b, p);
        blockPerm(level, b - 1, q);
        // The first section of a block never repeats the last of the one before.
        if (p[0] == q[7]) std::swap(p[0], p[1]);
        plan.kinds[i] = p[r];
    }
    return plan;
}

int kindAt(const Plan& plan, int section) { return plan.kinds[std::clamp(section - plan.firstSection, 0, 5)]; }

Regions regionsAt(const Plan& plan, double x, double y) {
    const u32 seed = plan.seed;
    // Far from every seam (130 half-width plus 60 of warp) no noise is needed.
    const double f = y - 1200 * std::floor(y / 1200);
    if (f > 190 && f < 1010) {
        const int k = kindAt(plan, static_cast<int>(std::floor(y / 1200)));
        return {k, k, 0};
    }
    const double yw = y + (gfx::noise::value(x / 150, y / 150, seed + 501) - 0.5) * 60 * 1.4 +
                      (gfx::noise::value(x / 45, y / 45, seed + 502) - 0.5) * 60 * 0.6;
    const double m = std::round(yw / 1200);
    const double d = yw - 1200 * m;
    if (std::fabs(d) >= 130) {
        const int k = kindAt(plan, static_cast<int>(std::floor(yw / 1200)));
        return {k, k, 0};
    }
    const int boundary = static_cast<int>(m);
    const double u = (d + 130) / 260;
    const double n = gfx::noise::fbm(x / 70, y / 70, 2, seed + 503);
    const double e = std::clamp(((n - 0.5) * 0.9 + (u - 0.5)) * 2.6 + 0.5, 0.0, 1.0);
    const double w = std::max(smooth((u - 0.85) / (1 - 0.85)), e * smooth(u / 0.15));
    return {kindAt(plan, boundary - 1), kindAt(plan, boundary), w};
}

double share(const Plan& plan, int k, double x, double y) {
    const Regions r = regionsAt(plan, x, y);
    return (r.a == k ? 1 - r.w : 0) + (r.b == k ? r.w : 0);
}

}  // namespace gfx::w9
