// The Volcano World tile: pixel sizes, the joins of stacked tiles, a target
// without pixels, threads and the strips a person looks at.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w5_internal.h"

namespace {

using namespace gfx::w5;

// The tile's pixel pass alone.
tilebench::Shot pixelsOnly(tilebench::Shot shot) {
    shot.painter = [](cairo_t* cr, int l, int t, double ps) { paintTile(cr, l, t, ps, {.objects = false}); };
    return shot;
}

// A surface of one pixel samples the middle of its one pixel.
TEST(W5Tile, OnePixelSurface) {
    const Mood m = moodOf(52);
    const tilebench::Tile t = tilebench::onImage(1, 1, [&](cairo_t* cr) { paintTile(cr, 52, 3, 7, {.objects = false}); });
    const RGB c = colourAt(52, m, 3.5, 1600 - 3.5);
    auto byte = [&](double v) { return static_cast<int>(std::clamp(v * m.brightness, 0.0, 1.0) * 255 + 0.5); };
    EXPECT_EQ(t.at(0, 0), 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b));
}

// Joins of tiles -1..24 of every level: the rows that meet differ no more
// than 1.5 times the rows beside them plus 1 of 255.
TEST(W5Tile, TilesJoinWithoutSeams) {
    EXPECT_EQ(tilebench::steppedJoins(5, -1, 24), std::vector<std::string>{});
}

// Sampled: tiles -1..8 of three levels.
TEST(W5Tile, SampledLevelsJoinWithoutSeams) {
    EXPECT_EQ(tilebench::steppedJoins(5, {50, 54, 59}, -1, 8), std::vector<std::string>{});
}

// The pixel pass of tile t + 1 carried one row past its near edge ends
// with tile t's top row, byte for byte: each tile is painted once, a row
// taller, and its first rows are what the plain tile holds. Tiles
// -1..last of `levels`.
void expectPixelsCarryOn(const std::vector<int>& levels, int last) {
    for (double ps : {1.0, 0.5}) {
        std::vector<tilebench::Shot> shots;
        for (int level : levels)
            for (int t = -1; t <= last; ++t) {
                tilebench::Shot s = pixelsOnly(tilebench::atPixelSize(ps, {.world = 5, .level = level, .tile = t}));
                s.extraRows = 1;
                shots.push_back(s);
            }
        const std::vector<tilebench::Tile> tiles = tilebench::paintAll(shots, 4);
        for (std::size_t k = 0; k + 1 < tiles.size(); ++k) {
            if (shots[k].level != shots[k + 1].level) continue;
            const tilebench::Tile &lower = tiles[k], &upper = tiles[k + 1];
            EXPECT_EQ(upper.row(upper.h - 1), lower.row(0))
                << "pixel size " << ps << " level " << shots[k].level << " tile " << shots[k].tile;
        }
    }
}

TEST(W5Tile, PixelsCarryOnAcrossTheJoin) { expectPixelsCarryOn(tilebench::levelsOf(5), 25); }

// Sampled: tiles -1..8 of two levels, at both pixel sizes.
TEST(W5Tile, SampledLevelsPixelsCarryOn) { expectPixelsCarryOn({52, 57}, 8); }

// The object pass runs the same on a target without pixels.
TEST(W5Tile, ObjectsWithoutPixelData) {
    for (int level : {50, 54, 59})
        for (int tile : {-1, 0, 5, 17}) {
            Trace onImage, onRecording;
            trace() = &onImage;
            tilebench::onImage(60, 40, [&](cairo_t* cr) {
                cairo_scale(cr, 0.1, 0.1);
                gfx::paintGroundW5(cr, level, tile, 10);
            });
            trace() = &onRecording;
            const tilebench::Tile drawn = tilebench::drawnWithoutPixels(600, 400, [&](cairo_t* cr) {
                gfx::paintGroundW5(cr, level, tile, 1);
            });
            trace() = nullptr;
            EXPECT_EQ(drawn.status, CAIRO_STATUS_SUCCESS);
            EXPECT_FALSE(drawn.blank()) << "level " << level << " tile " << tile;
            EXPECT_EQ(onImage.sections, onRecording.sections) << "level " << level << " tile " << tile;
            EXPECT_GE(onImage.sections.size(), 1u);
            EXPECT_EQ(onImage.placed.size(), onRecording.placed.size());
        }
}

// Faded objects composite through groups clipped to their reach: the
// objects of tiles along the seams come out as with tile-sized groups.
TEST(W5Tile, ClippedGroupsLeaveTheBytes) {
    int groups = 0;
    for (int level = 50; level < 60; ++level)
        for (int tile : {-1, 2, 3, 5, 6, 8, 9}) {
            tilebench::Shot shot{.world = 5, .level = level, .tile = tile, .window = 400, .device = 1.5};
            shot.painter = [](cairo_t* cr, int l, int t, double ps) { paintTile(cr, l, t, ps, {.pixels = false}); };
            Trace rec;
            trace() = &rec;
            const tilebench::Tile clipped = tilebench::paint(shot);
            trace() = nullptr;
            fadeClipping() = false;
            const tilebench::Tile whole = tilebench::paint(shot);
            fadeClipping() = true;
            EXPECT_EQ(clipped.px, whole.px) << "level " << level << " tile " << tile;
            groups += static_cast<int>(rec.groups.size());
        }
    EXPECT_GT(groups, 100);
}

// Sixteen tiles on two threads at once give a one-thread run's hashes;
// each tile is opaque and paints the same twice.
TEST(W5Tile, SameHashesOnOneThreadAndOnTwo) { EXPECT_EQ(tilebench::threadFaults(5), std::vector<std::string>{}); }

TEST(W5Tile, StripsToLookAt) {
    std::set<int> kinds;
    for (int level = 50; level < 60; ++level)
        for (int s = -1; s <= 8; ++s) kinds.insert(kindOf(level, s));
    EXPECT_EQ(kinds.size(), 8u);
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 5});
    tilesheet::checkStrips("ground_w5_strips.png", shot,
                                       {50, 51, 52, 53, 54, 55, 56, 57, 58, 59}, -1, 24);
    tilesheet::checkStrips("ground_w5_level59_1080x2.png", {.world = 5, .window = 1080, .device = 2}, {59}, 0, 5);
}

// Sampled: one level's tiles -1..8 at one scale, in a sheet of their own.
TEST(W5Tile, SampledStripToLookAt) {
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 5});
    tilesheet::checkStrips("ground_w5_strips_sampled.png", shot, {55}, -1, 8);
}

}  // namespace
