// The Cloud Sea tile: whole tiles of every level at both device scales
// (opaque, no NaN specks, the same twice, seamless joins), two painter
// threads, a target without pixels, pixel sizes, the island kit moved
// about, and the strips and the sheet of kinds a person looks at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w8_internal.h"

namespace {

using namespace gfx::w8;

constexpr int kFirst = -1, kLast = 30, kTiles = kLast - kFirst + 1;

// A NaN channel packs to 0; no colour of the world is pure black.
bool hasBlackSpecks(const tilebench::Tile& t) {
    return std::any_of(t.px.begin(), t.px.end(), [](std::uint32_t p) { return (p & 0xFFFFFFu) == 0; });
}

// Tiles -1..lastTile of levels first..last at device scale 1 (810 x 540
// pixels) or 2 (1620 x 1080): opaque, no NaN specks, no seam between
// neighbours.
void checkWholeLevels(double device, int first, int last, int lastTile = kLast) {
    std::vector<tilebench::Shot> shots;
    for (int level = first; level <= last; ++level)
        for (const tilebench::Shot& s :
             tilebench::run({.world = 8, .level = level, .window = 1080, .device = device}, kFirst, lastTile))
            shots.push_back(s);
    const std::vector<tilebench::Tile> tiles = tilebench::paintAll(shots, 4);
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const tilebench::Tile& t = tiles[k];
        const std::string where = "device " + std::to_string(device) + " level " + std::to_string(shots[k].level) +
                                  " tile " + std::to_string(shots[k].tile);
        ASSERT_EQ(t.status, CAIRO_STATUS_SUCCESS) << where;
        ASSERT_EQ(t.w, device == 1 ? 810 : 1620) << where;
        ASSERT_EQ(t.h, device == 1 ? 540 : 1080) << where;
        EXPECT_TRUE(t.opaque()) << where;
        EXPECT_FALSE(hasBlackSpecks(t)) << where;
        if (shots[k].tile == lastTile) continue;
        const tilebench::Edge e = tilebench::edge(tiles[k + 1], t);
        EXPECT_TRUE(e.seamless(1.5, 1)) << where << "/+1: join " << e.join << ", inside " << e.inside;
    }
}

// Split so that each part stays well inside its time-out on a busy machine.
TEST(W8Tile, WholeLevelsAtScaleOne) { checkWholeLevels(1, 80, 89); }
TEST(W8Tile, WholeLevelsAtScaleTwoFirstHalf) { checkWholeLevels(2, 80, 84); }
TEST(W8Tile, WholeLevelsAtScaleTwoSecondHalf) { checkWholeLevels(2, 85, 89); }

// Sampled: tiles -1..8 (three sections and their joins) of two levels at
// scale one.
TEST(W8Tile, SampledLevelsAtScaleOne) {
    checkWholeLevels(1, 81, 81, 8);
    checkWholeLevels(1, 88, 88, 8);
}

// The same hash twice, and on two threads as on one.
TEST(W8Tile, SameHashesOnOneThreadAndOnTwo) {
    std::vector<tilebench::Shot> shots;
    for (int i = 0; i < 16; ++i)
        shots.push_back({.world = 8, .level = 80 + i % 10, .tile = 2 * i - 1, .window = 1080, .device = 1.0 + i % 2});
    const std::vector<tilebench::Tile> two = tilebench::paintAll(shots, 2);
    EXPECT_EQ(tilebench::hashes(tilebench::paintAll(shots, 1)), tilebench::hashes(two));
    for (std::size_t k : {0u, 5u, 11u}) EXPECT_EQ(tilebench::hash(tilebench::paint(shots[k])), tilebench::hash(two[k]));
}

// Without pixels the sky is skipped and the vector layers still ink.
TEST(W8Tile, RecordingTargetGetsTheVectorsOnly) {
    int inked = 0;
    for (int level = 80; level < 90; ++level) {
        const tilebench::Tile t = tilebench::drawnWithoutPixels(600, 400, [&](cairo_t* cr) {
            gfx::paintGroundW8(cr, level, 6, 1);
        });
        EXPECT_EQ(t.status, CAIRO_STATUS_SUCCESS);
        EXPECT_FALSE(t.opaque()) << "level " << level;
        if (!t.blank()) ++inked;
    }
    EXPECT_GE(inked, 7);
}

// A tiny pixel size is held at a bounded margin instead of a huge buffer
// (the unusable ones are the shared pixel-size test's).
TEST(W8Tile, ATinyPixelSizeStillPaints) {
    const tilebench::Tile t = tilebench::onImage(150, 100, [](cairo_t* cr) {
        cairo_scale(cr, 0.25, 0.25);
        gfx::paintGroundW8(cr, 84, 3, 1e-12);
    });
    EXPECT_TRUE(t.opaque());
}

// One puff in an empty grid changes only the pixels its dome reaches and
// the shadow it casts down and right; every other pixel is the floor.
TEST(W8Sky, OnlyWhatAPuffReaches) {
    const Ctx ctx = makeCtx(83, 5);
    Clouds none = buildClouds(ctx);
    for (Puff& p : none.puffs) p = Puff{};
    Clouds one = none;
    Puff* p = const_cast<Puff*>(one.at(5, one.row0 + 4));
    ASSERT_NE(p, nullptr);
    *p = {.x = 300, .y = (one.row0 + 4.5) * 54, .radius = 40, .base = 10, .kind = Thunder, .domeScale = 1};
    auto sky = [&](const Clouds& c) {
        return tilebench::onImage(300, 200, [&](cairo_t* cr) {
            cairo_scale(cr, 0.5, 0.5);
            paintSky(cr, ctx, c, 2);
        });
    };
    const tilebench::Tile floor = sky(none), puffed = sky(one);
    ASSERT_TRUE(floor.opaque());
    ASSERT_TRUE(puffed.opaque());
    int inside = 0, outside = 0;
    for (int j = 0; j < 200; ++j)
        for (int i = 0; i < 300; ++i) {
            const double x = (i + 0.5) * 2, y = ctx.baseY + 400 - (j + 0.5) * 2;
            const double dx = x - p->x, dy = y - p->y, d = std::hypot(dx, dy);
            // Distance from the segment the shadow is cast along: 21 units
            // down and right, in stage units (y up).
            const double t = std::clamp((dx * 0.64 - dy * 0.77) / 21, 0.0, 1.0);
            const double shade = std::hypot(dx - 0.64 * 21 * t, dy + 0.77 * 21 * t);
            const bool same = floor.at(i, j) == puffed.at(i, j);
            if (d < 38) {
                EXPECT_FALSE(same) << i << "," << j;
                ++inside;
            } else if (shade > 48) {
                EXPECT_TRUE(same) << i << "," << j;
                ++outside;
            }
        }
    EXPECT_GT(inside, 1000);
    EXPECT_GT(outside, 40000);
    // A floor pixel is the floor colour of the kinds there.
    const KindMix km = ctx.at(ctx.baseY + 400 - 101, 101);
    RGB c = groundColor(ctx, km.from, 101, ctx.baseY + 400 - 101);
    const RGB to = groundColor(ctx, km.to, 101, ctx.baseY + 400 - 101);
    const double w = km.weight;
    c = {c.r + (to.r - c.r) * w, c.g + (to.g - c.g) * w, c.b + (to.b - c.b) * w};
    auto byte = [](double v) { return static_cast<int>(std::clamp(255 * v + 0.5, 0.0, 255.0)); };
    const std::uint32_t want = static_cast<std::uint32_t>(byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b));
    EXPECT_EQ(floor.at(50, 50) & 0xFFFFFFu, want);
}

// An island painted 10 units further right and down is the same picture
// 40 pixels over, so two tiles that share it join.
TEST(W8Kit, SameIslandTranslated) {
    using Painter = void (*)(cairo_t*, double, double, double, u32);
    struct Case {
        const char* what;
        Painter paint;
        double r;
    };
    const Case cases[] = {
        {"grass island", grassIsland, 40}, {"farm island", farmIsland, 44}, {"needle", needle, 20},
        {"islet-sized grass island", grassIsland, 12},
    };
    for (const Case& c : cases)
        for (u32 seed : {1u, 0xdeadbeefu, 0x80000000u}) {
            tilebench::Canvas a(4, 0x404860), b(4, 0x404860);
            c.paint(a.cr, -10, -10, c.r, seed);
            c.paint(b.cr, 0, 0, c.r, seed);
            EXPECT_EQ(cairo_status(a.cr), CAIRO_STATUS_SUCCESS);
            const std::vector<std::uint32_t> pa = a.pixels(), pb = b.pixels();
            int changed = 0, worst = 0;
            for (int y = 0; y + 40 < a.px; ++y)
                for (int x = 0; x + 40 < a.px; ++x) {
                    const std::uint32_t p = pa[y * a.px + x], q = pb[(y + 40) * b.px + x + 40];
                    worst = std::max(worst, tilebench::colourDistance(p, q));
                    changed += (p & 0xFFFFFFu) != 0x404860u;
                }
            EXPECT_LE(worst, 2) << c.what << " seed " << seed;
            EXPECT_GT(changed, 1000) << c.what << " seed " << seed;
        }
}

// Grass on a top too small for a tuft still lays its patches, inside the top.
TEST(W8Kit, GrassWithoutTufts) {
    for (double r : {1.1, 0.6}) {
        tilebench::Canvas cv(100, 0x000000);
        grassTexture(cv.cr, 0, 0, r, 77, 0x5c7c46);
        EXPECT_EQ(cairo_status(cv.cr), CAIRO_STATUS_SUCCESS);
        EXPECT_NE(cv.at(0, 0), 0u) << r;
        EXPECT_EQ(cv.at(1.5 * r, 1.5 * r), 0u) << r;
        EXPECT_EQ(cv.at(-1.5 * r, 0), 0u) << r;
    }
}

// The middle tile of a section of each kind, found in levels 80-89.
std::vector<tilebench::Shot> oneOfEachKind(double device) {
    std::vector<tilebench::Shot> out(8);
    std::vector<bool> found(8, false);
    for (int level = 80; level < 90; ++level)
        for (int s = 1; s <= 8; ++s) {
            const int k = kindOf(level, s);
            if (found[k]) continue;
            found[k] = true;
            out[k] = {.world = 8, .level = level, .tile = 3 * s + 1, .window = 1080, .device = device};
        }
    return out;
}

// The sheet of kinds, and the strips of `levels` at `devices` scales, each
// a family of tiles; `suffix` ends the sheets' names.
void writeStripsAndKinds(const std::vector<double>& devices, const std::vector<int>& levels, const std::string& suffix) {
    const std::vector<tilebench::Shot> kinds = oneOfEachKind(1);
    EXPECT_EQ(kinds.size(), 8u);
    for (const tilebench::Shot& s : kinds) EXPECT_EQ(s.world, 8);
    tilesheet::checkKinds("ground_w8_kinds" + suffix + ".png", kinds);
    // The first five sections of each level; at device scale 2 the first two.
    for (double device : devices)
        for (int level : levels)
            tilesheet::checkStrips("ground_w8_level" + std::to_string(level) + "_x" + std::to_string(int(device)) +
                                       suffix + ".png",
                                   {.world = 8, .window = 1080, .device = device}, {level}, kFirst, device == 1 ? 14 : 5,
                                   device == 1 ? 8 : 0);
}

TEST(W8Tile, StripsAndKindsToLookAt) { writeStripsAndKinds({1.0, 2.0}, tilebench::levelsOf(8), ""); }

// Sampled: the kinds and one level's strip at device scale 1, in sheets of
// their own.
TEST(W8Tile, SampledStripAndKindsToLookAt) { writeStripsAndKinds({1.0}, {84}, "_sampled"); }

}  // namespace
