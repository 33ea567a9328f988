// The Jungle Planet tile: pixel sizes, the atmosphere by level, the layer
// above it, the joins of stacked tiles, threads and the strips a person
// looks at.
#include <gtest/gtest.h>

#include <set>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w6_internal.h"

namespace {

using namespace gfx::w6;

// The base pass alone.
tilebench::Shot baseOnly(tilebench::Shot shot) {
    shot.painter = [](cairo_t* cr, int l, int t, double ps) {
        paintTile(cr, l, t, ps, {.items = false, .atmosphere = false});
    };
    return shot;
}

// Mist on every level but those ending in 1, shafts on all but those
// ending in 2, 5 and 7, the tint always.
TEST(W6Tile, AtmosphereByLevel) {
    for (int level = 60; level < 70; ++level) {
        int mist = 0, shafts = 0, tints = 0;
        for (int t = 0; t < 6; ++t) {
            tilebench::paint({.world = 6, .level = level, .tile = t, .window = 200});
            mist += tally().mistBlobs;
            shafts += tally().shafts;
            tints += tally().tints;
        }
        const int d = level % 10;
        EXPECT_EQ(mist > 0, d != 1) << "level " << level;
        EXPECT_EQ(shafts > 0, d != 2 && d != 5 && d != 7) << "level " << level;
        EXPECT_EQ(tints, 6) << "level " << level;
    }
}

// Over a flat tile, an item of layer 8 comes out as if drawn over the
// finished atmosphere, one of layer 7 is tinted with the rest.
TEST(W6Tile, TopLayerStaysAboveTheAtmosphere) {
    // A flat tile with the atmosphere over it, then `after` drawn on top.
    auto paint = [](int level, const std::vector<Item>& items, const Item* after) {
        return tilebench::onImage(600, 400, [&](cairo_t* cr) {
            cairo_set_source_rgb(cr, 0.3, 0.4, 0.25);
            cairo_paint(cr);
            paintTile(cr, level, 2, 1, {.base = false, .given = &items});
            if (after) paintItem(cr, ctxOf(level, 2), *after, 1);
        });
    };
    for (int level : {60, 63, 66, 69})
        for (const Item& it : {Item{.layer = 8, .x = 300, .y = 1000, .size = 4, .kind = Firefly, .seed = 1},
                               Item{.layer = 8, .x = 200, .y = 1100, .size = 40, .kind = Crown, .seed = 9}}) {
            Item seven = it;
            seven.layer = 7;
            const tilebench::Tile lone = paint(level, {}, &it);
            EXPECT_EQ(paint(level, {it}, nullptr).px, lone.px) << "level " << level << " kind " << it.kind;
            EXPECT_NE(paint(level, {seven}, nullptr).px, lone.px) << "level " << level << " kind " << it.kind;
        }
}

// Joins of tiles kFirst..kLast of `levels`: the rows that meet differ no
// more than 1.5 times the rows beside them plus 1 of 255.
void expectTilesJoinWithoutSeams(const std::vector<int>& levels, const int kFirst, const int kLast) {
    const int kTiles = kLast - kFirst + 1;
    std::vector<tilebench::Shot> shots;
    for (int level : levels)
        for (const tilebench::Shot& s : tilebench::run({.world = 6, .level = level, .window = 800}, kFirst, kLast))
            shots.push_back(s);
    const std::vector<tilebench::Tile> tiles = tilebench::paintAll(shots, 4);
    for (int l = 0; l < static_cast<int>(levels.size()); ++l)
        for (int i = 0; i + 1 < kTiles; ++i) {
            const int level = levels[l], at = l * kTiles + i;
            const tilebench::Edge e = tilebench::edge(tiles[at + 1], tiles[at]);
            EXPECT_TRUE(e.seamless(1.5, 1)) << "level " << level << " tiles " << kFirst + i << "/" << kFirst + i + 1
                                            << ": join " << e.join << ", inside " << e.inside;
        }
}

TEST(W6Tile, TilesJoinWithoutSeams) { expectTilesJoinWithoutSeams(tilebench::levelsOf(6), -1, 24); }

// Sampled: tiles -1..8 of three levels.
TEST(W6Tile, SampledLevelsJoinWithoutSeams) { expectTilesJoinWithoutSeams({60, 64, 69}, -1, 8); }

// The base pass of tile t + 1 carried one row past its near edge ends with
// tile t's top row, byte for byte: tiles -1..last of `levels` at pixel
// size 1, every fifth at 0.5.
void expectBaseCarriesOn(const std::vector<int>& levels, int last) {
    std::vector<tilebench::Shot> shots;
    for (double ps : {1.0, 0.5})
        for (int level : levels)
            for (int t = -1; t <= last; t += (ps == 1 ? 1 : 5))
                shots.push_back(baseOnly(tilebench::atPixelSize(ps, {.world = 6, .level = level, .tile = t})));
    EXPECT_EQ(tilebench::unjoinedTopRows(shots), std::vector<std::string>{});
}

TEST(W6Tile, BaseCarriesOnAcrossTheJoin) { expectBaseCarriesOn(tilebench::levelsOf(6), 24); }

// Sampled: tiles -1..9 of two levels.
TEST(W6Tile, SampledLevelsBaseCarriesOn) { expectBaseCarriesOn({62, 67}, 9); }

// Sixteen tiles on two threads at once give a one-thread run's hashes; each
// tile is opaque and paints the same twice.
TEST(W6Tile, SameHashesOnOneThreadAndOnTwo) { EXPECT_EQ(tilebench::threadFaults(6), std::vector<std::string>{}); }

// A surface without pixel data gets no base, but the items and the
// atmosphere are still drawn.
TEST(W6Tile, SurfaceWithoutPixels) {
    const tilebench::Tile t = tilebench::drawnWithoutPixels(600, 400, [](cairo_t* cr) { gfx::paintGroundW6(cr, 64, 3, 1); });
    EXPECT_EQ(t.status, CAIRO_STATUS_SUCCESS);
    EXPECT_FALSE(t.blank());
}

TEST(W6Tile, StripsToLookAt) {
    std::set<int> kinds;
    for (int level = 60; level < 70; ++level)
        for (int s = -1; s <= 8; ++s) kinds.insert(areaOfSection(level, s));
    EXPECT_EQ(kinds.size(), 8u);
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 6});
    tilesheet::checkStrips("ground_w6_strips.png", shot,
                                       {60, 61, 62, 63, 64, 65, 66, 67, 68, 69}, -1, 24);
    tilesheet::checkStrips("ground_w6_level69_1080x2.png", {.world = 6, .window = 1080, .device = 2}, {69}, 0, 5);
}

// Sampled: one level's tiles -1..8 at one scale, in a sheet of their own.
TEST(W6Tile, SampledStripToLookAt) {
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 6});
    tilesheet::checkStrips("ground_w6_strips_sampled.png", shot, {65}, -1, 8);
}

}  // namespace
