// The City of Lights tile: pixel sizes, the sections masked in along their
// seams, the joins of stacked tiles, threads and the pattern images, and
// the strips a person looks at.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w2_internal.h"

namespace {

using namespace gfx::w2;

// The tile through the painter's hooks, at the stage's 1080-line scale.
tilebench::Tile probed(int level, int tile, Probe& probe, double window = 1080) {
    thread_local Probe* current = nullptr;
    current = &probe;
    tilebench::Shot shot{.world = 2, .level = level, .tile = tile, .window = window};
    shot.painter = [](cairo_t* cr, int l, int t, double ps) { paintTile(cr, l, t, ps, current); };
    return tilebench::paint(shot);
}

// The stage Y of the section boundaries a tile comes near.
std::vector<double> boundariesNear(int level, int tile, double within) {
    std::vector<double> out;
    const double offset = levelOf(level).offset;
    for (int s = -2; s < 12; ++s) {
        const double Yb = 1200.0 * s + offset;
        if (Yb > 400.0 * tile - within && Yb < 400.0 * tile + 400 + within) out.push_back(Yb);
    }
    return out;
}

// Anything but a positive finite pixel size paints as 1 (the seam mask is
// sized from it).
TEST(W2Tile, UnusablePixelSizesPaintAsOne) {
    const int level = 24;
    const double offset = levelOf(level).offset;
    // A tile across a seam, so the mask is made.
    const int tile = static_cast<int>(std::floor((1200 + offset) / 400));
    auto paint = [&](double ps) {
        return tilebench::onImage(150, 100, [&](cairo_t* cr) {
            cairo_scale(cr, 0.25, 0.25);
            gfx::paintGroundW2(cr, level, tile, ps);
        });
    };
    const tilebench::Tile one = paint(1);
    EXPECT_TRUE(one.opaque());
    EXPECT_EQ(tilebench::sizesNotPaintingAsOne(paint), std::vector<double>{});
    EXPECT_NE(paint(4).px, one.px);
}

// A tile more than 100 units from every boundary is one section, painted
// straight; on a seam tile the rows more than 100 units from the boundary
// are the lower or the upper section alone. Tiles -1..last of `levels`.
void expectSectionsMaskedInOnlyAcrossTheirSeams(const std::vector<int>& levels, int last) {
    int seams = 0, plain = 0;
    for (int level : levels) {
        const Level L = levelOf(level);
        for (int tile = -1; tile <= last; ++tile) {
            const bool near = !boundariesNear(level, tile, 100).empty();
            Probe whole;
            const tilebench::Tile t = probed(level, tile, whole);
            if (!near) {
                EXPECT_EQ(whole.groups, 0) << "level " << level << " tile " << tile;
                ++plain;
                continue;
            }
            const std::vector<double> b = boundariesNear(level, tile, 100);
            ASSERT_EQ(b.size(), 1u);
            EXPECT_EQ(whole.groups, 1) << "level " << level << " tile " << tile;
            const int upper = static_cast<int>(std::lround((b[0] - L.offset) / 1200));
            Probe lower{.alone = true, .only = upper - 1}, higher{.alone = true, .only = upper};
            const tilebench::Tile a = probed(level, tile, lower), c = probed(level, tile, higher);
            const double ps = 800.0 / 1080, top = 400.0 * tile + 400;
            int below = 0, above = 0;
            for (int y = 0; y < t.h; ++y) {
                // Rows wholly more than 100 units (and a pixel) off the boundary.
                const double Y = top - (y + 0.5) * ps;
                if (Y < b[0] - 100 - 2 * ps) {
                    EXPECT_EQ(t.row(y), a.row(y)) << "level " << level << " tile " << tile << " row " << y;
                    ++below;
                } else if (Y > b[0] + 100 + 2 * ps) {
                    EXPECT_EQ(t.row(y), c.row(y)) << "level " << level << " tile " << tile << " row " << y;
                    ++above;
                }
            }
            EXPECT_GT(below + above, 0);
            ++seams;
        }
    }
    EXPECT_GT(seams, 20);
    EXPECT_GT(plain, 20);
}

TEST(W2Tile, SectionsAreMaskedInOnlyAcrossTheirSeams) {
    expectSectionsMaskedInOnlyAcrossTheirSeams(tilebench::levelsOf(2), 24);
}

// Sampled: tiles -1..11 (the first four sections) of four levels.
TEST(W2Tile, SampledLevelsMaskSectionsOnlyAcrossTheirSeams) {
    expectSectionsMaskedInOnlyAcrossTheirSeams({20, 23, 26, 29}, 11);
}

// Joins of tiles kFirst..kLast of `levels`. Tile t + 1 painted two rows
// past its near edge carries on into tile t's top rows: the picture runs
// across the join. And the rows that meet differ by no more than 1.5 times
// the rows beside them inside either tile, plus 1 of 255; where a roof,
// kerb or stall edge lies right on the join, the picture's own step there
// (as the upper tile paints it past its edge) is allowed on top.
void expectTilesJoinWithoutSeams(const std::vector<int>& levels, const int kFirst, const int kLast) {
    const int kTiles = kLast - kFirst + 1, kLevels = static_cast<int>(levels.size());
    std::vector<tilebench::Shot> shots;
    for (int level : levels)
        for (const tilebench::Shot& s :
             tilebench::run({.world = 2, .level = level, .window = 800, .extraRows = 2}, kFirst, kLast))
            shots.push_back(s);
    const std::vector<tilebench::Tile> tiles = tilebench::paintAll(shots, 4);
    int steps = 0;
    for (int l = 0; l < kLevels; ++l)
        for (int i = 0; i + 1 < kTiles; ++i) {
            const int level = levels[l], at = l * kTiles + i;
            const std::string where = "level " + std::to_string(level) + " tiles " + std::to_string(kFirst + i) + "/" +
                                      std::to_string(kFirst + i + 1);
            const tilebench::Tile& extended = tiles[at + 1];
            const tilebench::Tile upper = extended.top(400), lower = tiles[at].top(400);
            EXPECT_LT(tilebench::continuationError(extended, lower, 2), 0.05) << where;
            const tilebench::Edge e = tilebench::edge(upper, lower);
            const double own = std::max(0.0, tilebench::rowDiff(extended, 399, extended, 400) - 1.5 * e.inside);
            steps += own > 0;
            EXPECT_TRUE(e.seamless(1.5, 1 + own))
                << where << ": join " << e.join << ", inside " << e.inside << ", the picture's own step " << own;
        }
    EXPECT_LT(steps, kTiles * kLevels / 4) << "most joins pass the measure alone";
}

TEST(W2Tile, TilesJoinWithoutSeams) { expectTilesJoinWithoutSeams(tilebench::levelsOf(2), -1, 24); }

// Sampled: three levels, tiles -1..8 (the stage start and the first
// sections' seams).
TEST(W2Tile, SampledLevelsJoinWithoutSeams) { expectTilesJoinWithoutSeams({20, 24, 29}, -1, 8); }

// Tiles -3..24 of `levels`, from before the stage start: each paints
// without error, opaque, a night city (dark, but lit somewhere), and the
// same again.
void expectNightCities(const std::vector<int>& levels) {
    std::vector<tilebench::Shot> shots;
    for (int level : levels)
        for (const tilebench::Shot& s : tilebench::run({.world = 2, .level = level, .window = 400}, -3, 24))
            shots.push_back(s);
    const std::vector<tilebench::Tile> tiles = tilebench::paintAll(shots, 4);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const tilebench::Tile& t = tiles[i];
        const std::string where = "level " + std::to_string(shots[i].level) + " tile " + std::to_string(shots[i].tile);
        EXPECT_EQ(t.status, CAIRO_STATUS_SUCCESS) << where;
        EXPECT_TRUE(t.opaque()) << where;
        double sum = 0;
        int lit = 0;
        for (std::uint32_t p : t.px) {
            sum += tilebench::brightness(p & 0xffffff);
            lit += tilebench::brightness(p & 0xffffff) > 400;
        }
        const double mean = sum / (3.0 * t.px.size());
        EXPECT_GT(mean, 12) << where;
        EXPECT_LT(mean, 90) << where;
        EXPECT_GT(lit, 0) << where << ": some lights";
    }
    EXPECT_EQ(tilebench::hash(tilebench::paint(shots[40])), tilebench::hash(tiles[40]));
}

TEST(W2Tile, EveryTileIsANightCity) { expectNightCities(tilebench::levelsOf(2)); }

// Sampled: two levels.
TEST(W2Tile, SampledTilesAreANightCity) { expectNightCities({21, 28}); }

// Sixteen tiles on two threads at once from a cold start give a
// one-thread run's hashes, twice; each image is made once.
TEST(W2Tile, SameHashesOnOneThreadAndOnTwo) {
    std::vector<tilebench::Shot> shots;
    for (int i = 0; i < 16; ++i) shots.push_back({.world = 2, .level = 20 + i % 10, .tile = i - 1, .window = 600});
    const std::vector<std::uint64_t> two = tilebench::hashes(tilebench::paintAll(shots, 2));
    EXPECT_EQ(tilebench::hashes(tilebench::paintAll(shots, 1)), two);
    EXPECT_EQ(tilebench::hashes(tilebench::paintAll(shots, 2)), two);
    EXPECT_EQ(std::set<std::uint64_t>(two.begin(), two.end()).size(), two.size());
    for (Image i : {Grain, Cobble, Mottle}) EXPECT_EQ(timesBuilt(i), 1) << "image " << i;
}

TEST(W2Tile, StripsToLookAt) {
    // All eight districts lie under these tiles.
    std::set<int> kinds;
    for (int level = 20; level < 30; ++level)
        for (int s = -1; s <= 8; ++s) kinds.insert(kindOf(level, s));
    EXPECT_EQ(kinds.size(), 8u);
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 2});
    tilesheet::checkStrips("ground_w2_strips.png", shot,
                                       {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, -1, 24);
    tilesheet::checkStrips("ground_w2_level29_1080x2.png", {.world = 2, .window = 1080, .device = 2}, {29}, 0, 5);
}

// Sampled: one level's tiles -1..8 at one scale, in a sheet of their own.
TEST(W2Tile, SampledStripToLookAt) {
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 2});
    tilesheet::checkStrips("ground_w2_strips_sampled.png", shot, {29}, -1, 8);
}

}  // namespace
