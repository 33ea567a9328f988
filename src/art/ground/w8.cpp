// The Cloud Sea ground tile: the section plan, the tile context with its
// warped seam blend, and the passes in their painting order.
#include <algorithm>
#include <cmath>

#include "art/ground/ground.h"
#include "art/ground/w8_internal.h"

namespace gfx::w8 {

const u32 kPal[8][4] = {
    {0xbc8e80, 0x8c6680, 0x563e60, 0x251c3a},  // Dusk
    {0x7e7a9a, 0x56557a, 0x363858, 0x161c34},  // Isles
    {0xa694aa, 0x766686, 0x443a5a, 0x0f0f24},  // Rift
    {0x7e8598, 0x535a70, 0x2e3244, 0x13152a},  // Thunder
    {0x8c7688, 0x5e506c, 0x382f4c, 0x1a172c},  // Needles
    {0x8a92aa, 0x5f6886, 0x3a4264, 0x1d2744},  // Farms
    {0xae98aa, 0x847a9c, 0x58567a, 0x383858},  // Rainbow
    {0x9c8c9e, 0x6a5e78, 0x3c344c, 0x0c0a18},  // Cyclone
};

u32 seedOf(int level) { return (word(level) + 1) * 0x51ED27u + 0x9E3779B9u; }

namespace {

int firstKind(int level) { return static_cast<int>(scramble(word(level) * kA ^ seedOf(level) ^ 0x9c5cd5d7u) & 7); }

// Kinds of sections 1..last in order (index s - 1), each unlike the three
// before it; a walk from section 1, since each needs its predecessors.
std::vector<int> planUpTo(int level, int last) {
    const u32 seed = seedOf(level);
    const int k0 = firstKind(level);
    std::vector<int> out;
    out.reserve(last > 0 ? last : 0);
    auto kind = [&](int s) { return s <= 0 ? k0 : out[s - 1]; };
    for (int s = 1; s <= last; ++s) {
        int k = static_cast<int>(scramble(word(level) * kB ^ word(s) * kA ^ seed ^ 0x5bd1e995u) & 7);
        while (k == kind(s - 1) || (s >= 2 && k == kind(s - 2)) || (s >= 3 && k == kind(s - 3))) k = (k + 1) & 7;
        out.push_back(k);
    }
    return out;
}

}  // namespace

int kindOf(int level, int s) {
    if (s <= 0) return firstKind(level);
    return planUpTo(level, s).back();
}

int Ctx::sectionKind(int s) const { return kinds[std::clamp(s - firstSection, 0, 7)]; }

Ctx makeCtx(int level, int tile) {
    Ctx c;
    c.level = level;
    c.seed = seedOf(level);
    c.baseY = 400.0 * tile;
    c.firstSection = floorDiv(c.baseY - 260, 1200) - 2;
    const std::vector<int> plan = planUpTo(level, c.firstSection + 7);
    const int k0 = firstKind(level);
    for (int j = 0; j < 8; ++j) {
        const int s = c.firstSection + j;
        c.kinds[j] = s <= 0 ? k0 : plan[s - 1];
    }
    return c;
}

KindMix Ctx::at(double y, double x) const {
    const double w = y + 160 * (fbm(x / 170, y / 170, 2, 401) - 0.5);
    const int z = floorDiv(w, 1200);
    const double m = w - 1200.0 * z;
    const int cur = sectionKind(z);
    if (m < 100) return {sectionKind(z - 1), cur, smoothstep((m + 100) / 200)};
    if (m > 1100) return {cur, sectionKind(z + 1), smoothstep((m - 1100) / 200)};
    return {cur, cur, 0};
}

double usablePixelSize(double pixelSize) {
    // Below 1/64 the margin buffers would outgrow any real tile many times.
    return std::max(gfx::usablePixelSize(pixelSize), 1.0 / 64);
}

void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options) {
    const double ps = usablePixelSize(pixelSize);
    const Ctx ctx = makeCtx(level, tile);
    if (options.sky) paintSky(cr, ctx, buildClouds(ctx), ps);
    if (!options.vectors) return;
    cairo_save(cr);
    drawHaze(cr, ctx, hazeStreaks(ctx));
    drawArcs(cr, ctx, rainbowArcs(ctx));
    const std::vector<Island> sorted = islands(ctx);
    drawIslands(cr, ctx, sorted);
    drawNeedleExtras(cr, ctx, needleExtras(sorted));
    stormLights(cr, ctx);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawFlocks(cr, ctx, flocks(ctx));
    cairo_restore(cr);
}

}  // namespace gfx::w8

namespace gfx {

void paintGroundW8(cairo_t* cr, int level, int tile, double pixelSize) {
    w8::paintTile(cr, level, tile, pixelSize, {});
}

}  // namespace gfx
