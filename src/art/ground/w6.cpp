// The Jungle Planet tile: the level's mood, the tile's context, the pixel
// loop of the base colours, the items by layer and the atmosphere (mist,
// tint, light shafts) with the fireflies' layer above it.
#include <algorithm>
#include <cmath>

#include "art/ground/ground.h"
#include "art/ground/w6_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w6 {

const JungleMood& moodOf(int level) {
    // One row per last digit of the level: tint, shafts, glow, mist; the
    // blue-tinted rows (5 and 9) are the night levels, whose items glow.
    static const JungleMood m[10] = {
        {0xDCE6EE, 1.0, 0.3, 0.55},  {0xF0F2E4, 0.8, 0.2, 0.0}, {0xC6D2D6, 0.0, 0.45, 0.35},
        {0xF2DCB4, 1.2, 0.25, 0.1},  {0xD8C8DE, 0.4, 0.7, 0.2}, {0xA8B6D6, 0.0, 1.0, 0.15},
        {0xE2EED8, 0.6, 0.25, 0.5},  {0xB4C8B8, 0.0, 0.55, 0.3}, {0xE8ECDA, 1.0, 0.2, 0.2},
        {0xAEBAD8, 0.35, 0.95, 0.1},
    };
    return m[((level % 10) + 10) % 10];
}

Ctx ctxOf(int level, int tile) {
    Ctx c;
    c.level = level;
    c.seed = static_cast<u32>(level) * 0x9E3779B1u ^ 0x006A77E1u;
    c.y0 = 400.0 * tile;
    c.y1 = c.y0 + 400;
    c.top = c.y1;
    c.firstSection = static_cast<int>(std::floor((c.y0 - 600) / 1200)) - 1;
    for (int i = 0; i < 8; ++i) c.areas[i] = areaOfSection(level, c.firstSection + i);
    c.mood = moodOf(level);
    return c;
}

Tally& tally() {
    thread_local Tally t;
    return t;
}

namespace {

// The base colour of every device pixel, written straight into the surface.
void paintBase(cairo_t* cr, const Ctx& ctx, double pixelSize) {
    gfx::noise::fillPixels(cr, pixelSize, 0, 0, [&ctx](double x, double row) { return baseColour(ctx, x, row); });
}

bool culled(const Ctx& ctx, const Item& it) {
    const double m = 1.3 * it.size + 36;
    return it.y - m > ctx.y1 || ctx.y0 > it.y + m || 0 > it.x + m || it.x - m > 600;
}

int drawLayers(cairo_t* cr, const Ctx& ctx, const std::vector<Item>& items, int lo, int hi, double pixelSize) {
    int drawn = 0;
    for (const Item& it : items)
        if (it.layer >= lo && it.layer <= hi && !culled(ctx, it)) {
            paintItem(cr, ctx, it, pixelSize);
            ++drawn;
        }
    return drawn;
}

// Soft blobs on a 180-unit grid that reaches 160 units past the tile.
int paintMist(cairo_t* cr, const Ctx& ctx) {
    int blobs = 0;
    for (int j = static_cast<int>(std::floor((ctx.y0 - 160) / 180)), jn = static_cast<int>(std::floor((ctx.y1 + 160) / 180));
         j <= jn; ++j)
        for (int k = -1; k <= 4; ++k) {
            const u32 h = latticeHash(k, j, ctx.seed ^ 0xF06u);
            if (pick(h, 0xDAA66D2Bu) < 0.45) continue;
            const double x = 180 * (k + 0.1 + 0.8 * unit(h));
            const double y = 180 * (j + 0.1 + 0.8 * pick(h, 0x9E3779B9u));
            const double R = 90 + 70 * pick(h, 0x8FF34781u);
            const double row = ctx.top - y;
            cairo_pattern_t* p = cairo_pattern_create_radial(x, row, 0, x, row, R);
            gfx::pk::stop(p, 0, 0x9AB4AA, 0.16 * ctx.mood.mist);
            gfx::pk::stop(p, 1, 0x9AB4AA, 0);
            cairo_new_path(cr);
            cairo_arc(cr, x, row, R, 0, kTau);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            ++blobs;
        }
    return blobs;
}

void paintTint(cairo_t* cr, const Ctx& ctx) {
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    gfx::pk::src(cr, ctx.mood.tint, 1);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Diagonal bands of constant row - x, added. A band crosses 600 rows over
// the tile's width, so the loop reaches 620 units above the tile.
int paintShafts(cairo_t* cr, const Ctx& ctx) {
    int shafts = 0;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = static_cast<int>(std::floor((ctx.y0 - 20) / 230)) - 1,
             in = static_cast<int>(std::floor((ctx.y1 + 620) / 230)) + 1;
         i <= in; ++i) {
        const u32 h = latticeHash(i, 0, ctx.seed ^ 0x74F9B3BFu);
        if (unit(h) < 0.35) continue;
        const double c = 230 * (i + pick(h, 0x1715609Du));
        const double w = 0.5 * (30 + 60 * pick(h, 0xCC623AF3u));
        const double a = (0.5 + pick(h, 0x81AF1549u)) * 0.05 * ctx.mood.shafts;
        const double q = ctx.top - c;
        cairo_pattern_t* p = cairo_pattern_create_linear(-(q + w) / 2, (q + w) / 2, -(q - w) / 2, (q - w) / 2);
        gfx::pk::stop(p, 0, 0xC8D890, 0);
        gfx::pk::stop(p, 0.5, 0xC8D890, a);
        gfx::pk::stop(p, 1, 0xC8D890, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        ++shafts;
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return shafts;
}

}  // namespace

void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options) {
    const double ps = usablePixelSize(pixelSize);
    const Ctx ctx = ctxOf(level, tile);
    Tally& t = tally();
    t = {};
    if (options.base) paintBase(cr, ctx, ps);
    std::vector<Item> items;
    if (options.given) {
        items = *options.given;
    } else if (options.items) {
        items.reserve(512);
        gather(ctx, items);
    }
    t.items = static_cast<int>(items.size());
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.seed != b.seed) return a.seed < b.seed;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    });
    cairo_save(cr);
    t.drawn = drawLayers(cr, ctx, items, 0, 7, ps);
    if (options.atmosphere) {
        if (ctx.mood.mist > 0) t.mistBlobs = paintMist(cr, ctx);
        paintTint(cr, ctx);
        ++t.tints;
        if (ctx.mood.shafts > 0) t.shafts = paintShafts(cr, ctx);
    }
    t.drawn += drawLayers(cr, ctx, items, 8, 8, ps);
    cairo_restore(cr);
}

}  // namespace gfx::w6

namespace gfx {

void paintGroundW6(cairo_t* cr, int level, int tile, double pixelSize) {
    w6::paintTile(cr, level, tile, pixelSize, {});
}

}  // namespace gfx
