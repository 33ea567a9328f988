// The Asteroid Belt tile as the stage paints it: pixel sizes, the joins of
// stacked tiles, threads, and the strips a person looks at.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w3_internal.h"

namespace {

using namespace gfx::w3;

constexpr int kFirst = -1, kLast = 24, kTiles = kLast - kFirst + 1;

std::string where(int level, int tile) { return "level " + std::to_string(level) + " tile " + std::to_string(tile); }

// The pixel pass of tile i + 1 carried one row past its near edge ends
// with tile i's top row, byte for byte, at pixel sizes 1 and 0.5: tiles
// kFirst..last of `levels`.
void expectPixelPassRunsOn(const std::vector<int>& levels, int last) {
    const gfx::GroundPainter pixels = [](cairo_t* cr, int level, int tile, double ps) {
        pixelPass(cr, contextOf(cr, level, tile, ps), ps);
    };
    for (double ps : {1.0, 0.5}) {
        std::vector<tilebench::Shot> shots;
        for (int level : levels)
            for (int tile = kFirst; tile <= last; ++tile) {
                // Each tile one row taller: its top row is the plain tile's.
                tilebench::Shot s = tilebench::atPixelSize(ps, {.world = 3, .level = level, .tile = tile, .extraRows = 1});
                s.painter = pixels;
                shots.push_back(s);
            }
        const std::vector<tilebench::Tile> t = tilebench::paintAll(shots, 4);
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (shots[i].level != shots[i + 1].level) continue;
            const tilebench::Tile& extended = t[i + 1];
            EXPECT_EQ(extended.row(extended.h - 1), t[i].row(0))
                << where(shots[i].level, shots[i].tile) << " pixel size " << ps;
        }
    }
}

TEST(W3Tile, PixelPassRunsOnAcrossEachJoin) { expectPixelPassRunsOn(tilebench::levelsOf(3), kLast); }

// Sampled: tiles -1..8 of three levels, at both pixel sizes.
TEST(W3Tile, SampledLevelsPixelPassRunsOn) { expectPixelPassRunsOn({30, 34, 39}, 8); }

// Whole tiles kFirst..last of `levels`: the rows that meet at a join
// differ no more than 1.5 times the rows beside them, plus 1 of 255.
void expectTilesJoinWithoutSeams(const std::vector<int>& levels, int last) {
    std::vector<tilebench::Shot> shots;
    for (int level : levels)
        for (const tilebench::Shot& s : tilebench::run({.world = 3, .level = level, .window = 800}, kFirst, last))
            shots.push_back(s);
    const std::vector<tilebench::Tile> t = tilebench::paintAll(shots, 4);
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (shots[i].level != shots[i + 1].level) continue;
        const tilebench::Edge e = tilebench::edge(t[i + 1], t[i]);
        EXPECT_TRUE(e.seamless(1.5, 1)) << where(shots[i].level, shots[i].tile) << ": join " << e.join << ", inside "
                                        << e.inside;
    }
}

TEST(W3Tile, TilesJoinWithoutSeams) { expectTilesJoinWithoutSeams(tilebench::levelsOf(3), kLast); }

// Sampled: tiles -1..8 of three levels.
TEST(W3Tile, SampledLevelsJoinWithoutSeams) { expectTilesJoinWithoutSeams({30, 34, 39}, 8); }

// Every tile of `levels` (-3..24) paints opaque, dark as space and rock
// are, and the same again (the 1st, 41st and 151st, those there are).
void expectTilesOfTheBelt(const std::vector<int>& levels) {
    std::vector<tilebench::Shot> shots;
    for (int level : levels)
        for (const tilebench::Shot& s : tilebench::run({.world = 3, .level = level, .window = 400}, -3, 24))
            shots.push_back(s);
    const std::vector<tilebench::Tile> tiles = tilebench::paintAll(shots, 4);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const tilebench::Tile& t = tiles[i];
        EXPECT_EQ(t.status, CAIRO_STATUS_SUCCESS) << where(shots[i].level, shots[i].tile);
        EXPECT_TRUE(t.opaque()) << where(shots[i].level, shots[i].tile);
        double sum = 0;
        for (std::uint32_t p : t.px) sum += tilebench::brightness(p & 0xffffff);
        const double mean = sum / (3.0 * t.px.size());
        EXPECT_GT(mean, 2) << where(shots[i].level, shots[i].tile);
        EXPECT_LT(mean, 110) << where(shots[i].level, shots[i].tile);
    }
    for (std::size_t i : {0, 40, 150})
        if (i < shots.size()) {
            EXPECT_EQ(tilebench::hash(tilebench::paint(shots[i])), tilebench::hash(tiles[i]));
        }
}

TEST(W3Tile, EveryTileIsTheBelt) { expectTilesOfTheBelt(tilebench::levelsOf(3)); }

// Sampled: two levels.
TEST(W3Tile, SampledTilesAreTheBelt) { expectTilesOfTheBelt({32, 37}); }

// Sixteen tiles on two threads at once give a one-thread run's hashes.
TEST(W3Tile, SameHashesOnOneThreadAndOnTwo) {
    std::vector<tilebench::Shot> shots;
    for (int i = 0; i < 16; ++i) shots.push_back({.world = 3, .level = 30 + i % 10, .tile = i - 1, .window = 600});
    const std::vector<std::uint64_t> two = tilebench::hashes(tilebench::paintAll(shots, 2));
    EXPECT_EQ(tilebench::hashes(tilebench::paintAll(shots, 1)), two);
    EXPECT_EQ(std::set<std::uint64_t>(two.begin(), two.end()).size(), two.size());
}

TEST(W3Tile, StripsToLookAt) {
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 3});
    tilesheet::checkStrips("ground_w3_strips.png", shot,
                                       {30, 31, 32, 33, 34, 35, 36, 37, 38, 39}, kFirst, kLast);
    tilesheet::checkStrips("ground_w3_level39_1080x2.png", {.world = 3, .window = 1080, .device = 2}, {39}, 0, 5);
}

// Sampled: one level's tiles -1..8 at one scale, in a sheet of their own.
TEST(W3Tile, SampledStripToLookAt) {
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 3});
    tilesheet::checkStrips("ground_w3_strips_sampled.png", shot, {35}, kFirst, 8);
}

}  // namespace
