// The Orbital Shipyard tile as the stage paints it: whole tiles of every
// level at both device scales (opaque, the same twice, the same on two
// threads), the joins of stacked tiles, the pixel size argument, a target
// without pixels, and the strips and kind sheet a person looks at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w7_internal.h"

namespace {

using namespace gfx::w7;

constexpr int kFirst = -1, kLast = 30;

// The largest difference of two neighbouring rows inside a tile. Plates,
// beams and floor tiles sit on grids that meet tile edges (every 400 units
// is a multiple of 8, 40 and 100), so a join may well fall on a plate's edge:
// it is measured against the steps the ground takes inside its tiles.
double largestStep(const tilebench::Tile& t) {
    double most = 0;
    for (int y = 0; y + 1 < t.h; ++y) most = std::max(most, tilebench::rowDiff(t, y, t, y + 1));
    return most;
}
// A tenth over: a beam starting right at the edge steps a little more than
// the same beam inside a tile, where the seam mask may soften it.
constexpr double kJoinMargin = 1.1;

// `levels`, tiles kFirst..last, at `devices` scales (810 x 540 pixels at
// 1, 1620 x 1080 at 2): opaque and not blank, the same on one thread as on
// two; and each join of t, t + 1 within the tiles' own largest step between
// neighbouring rows.
void expectTilesOnOneThreadAndTwoAndTheJoins(const std::vector<double>& devices, const std::vector<int>& levels,
                                             int last) {
    const int kTiles = last - kFirst + 1;
    // A level at a time: all ten levels' tiles at once hold gigabytes at
    // scale two, many times that in the thread-checking build.
    for (double device : devices)
        for (int level : levels) {
            const std::vector<tilebench::Shot> shots =
                tilebench::run({.world = 7, .level = level, .window = 1080, .device = device}, kFirst, last);
            const std::vector<tilebench::Tile> two = tilebench::paintAll(shots, 2);
            const std::vector<std::uint64_t> one = tilebench::hashes(tilebench::paintAll(shots, 1));
            ASSERT_EQ(two.size(), static_cast<std::size_t>(kTiles));
            ASSERT_EQ(one.size(), two.size());
            for (std::size_t k = 0; k < two.size(); ++k) {
                const std::string where = "device " + std::to_string(device) + " level " + std::to_string(level) +
                                          " tile " + std::to_string(shots[k].tile);
                EXPECT_EQ(two[k].status, CAIRO_STATUS_SUCCESS) << where;
                EXPECT_EQ(two[k].w, static_cast<int>(810 * device)) << where;
                EXPECT_EQ(two[k].h, static_cast<int>(540 * device)) << where;
                EXPECT_TRUE(two[k].opaque()) << where;
                EXPECT_EQ(tilebench::hash(two[k]), one[k]) << where;
            }
            for (int i = 0; i + 1 < kTiles; ++i) {
                const tilebench::Tile &upper = two[i + 1], &lower = two[i];
                const double join = tilebench::rowDiff(upper, upper.h - 1, lower, 0);
                EXPECT_LE(join, kJoinMargin * std::max(largestStep(upper), largestStep(lower)))
                    << "device " << device << " level " << level << " tiles " << kFirst + i << "/" << kFirst + i + 1;
            }
        }
}

TEST(W7Tile, EveryTileOnOneThreadAndTwoAndTheJoins) {
    expectTilesOnOneThreadAndTwoAndTheJoins({1.0, 2.0}, tilebench::levelsOf(7), kLast);
}

// Sampled: tiles -1..8 (three sections and their joins) of three levels at
// device scale 1.
TEST(W7Tile, SampledTilesOnOneThreadAndTwoAndTheJoins) {
    expectTilesOnOneThreadAndTwoAndTheJoins({1.0}, {70, 74, 79}, 8);
}

// A small set for the ThreadSanitizer build: every kind and both kinds of
// seam tile of two levels, on two threads against one.
TEST(W7Tile, SameHashesOnOneThreadAndOnTwo) {
    std::vector<tilebench::Shot> shots;
    for (int level : {73, 78})
        for (int t = -1; t < 24; t += 2) shots.push_back({.world = 7, .level = level, .tile = t, .window = 300});
    const std::vector<tilebench::Tile> two = tilebench::paintAll(shots, 2);
    EXPECT_EQ(tilebench::hashes(tilebench::paintAll(shots, 1)), tilebench::hashes(two));
    for (const tilebench::Tile& t : two) EXPECT_TRUE(t.opaque());
}

// A section painted for tile t and for tile t - 1 gives the same pixels in
// the unit either side of their shared edge: all of a section's parts are
// placed, shaded and traced by the section, not the tile.
TEST(W7Tile, NeighbouringTilesPaintASectionAlikeAtTheirEdge) {
    constexpr double kScale = 4;  // pixels a unit
    int compared = 0;
    for (int level = 70; level < 80; ++level)
        for (int s = 0; s < 8; ++s)
            for (int t : {3 * s + 1, 3 * s + 2}) {
                const double edge = -400.0 * t;  // drawing y of the shared edge
                auto strip = [&](int tile) {
                    return tilebench::onImage(static_cast<int>(600 * kScale), static_cast<int>(4 * kScale), [&](cairo_t* cr) {
                        cairo_scale(cr, kScale, kScale);
                        cairo_translate(cr, 0, -(edge - 2));
                        paintRegion(cr, ctxOf(level, s, tile));
                    });
                };
                const tilebench::Tile upper = strip(t), lower = strip(t - 1);
                int differing = 0;
                // Each painter is bound to its band and 2 units beyond; the
                // unit either side of the edge lies well inside both.
                for (int y = static_cast<int>(kScale); y < static_cast<int>(3 * kScale); ++y)
                    for (int x = 0; x < upper.w; ++x)
                        if (tilebench::colourDistance(upper.at(x, y) & 0xFFFFFF, lower.at(x, y) & 0xFFFFFF) > 6) ++differing;
                EXPECT_EQ(differing, 0) << "level " << level << " section " << s << " kind " << kindOf(level, s) << " tiles "
                                        << t - 1 << "/" << t;
                ++compared;
            }
    EXPECT_EQ(compared, 160);
}

TEST(W7Tile, PixelSizeArgumentChangesNothing) {
    auto paint = [&](double ps) {
        return tilebench::onImage(300, 200, [&](cairo_t* cr) {
            cairo_scale(cr, 0.5, 0.5);
            gfx::paintGroundW7(cr, 74, 3, ps);
        });
    };
    const tilebench::Tile one = paint(1);
    EXPECT_TRUE(one.opaque());
    EXPECT_EQ(tilebench::sizesNotPaintingAsOne(paint), std::vector<double>{});
    for (double ps : {0.25, 2.0, 7.5}) EXPECT_EQ(paint(ps).px, one.px) << ps;
}

// Seams and grime are sampled per device pixel; the layout is not. A tile
// at twice the pixels, scaled down, looks like the tile at one.
TEST(W7Tile, TwoResolutionsShowOneLayout) {
    for (int t : {0, 4, 8}) {
        const tilebench::Tile small = tilebench::paint({.world = 7, .level = 71, .tile = t, .window = 400});
        const tilebench::Tile big = tilebench::paint({.world = 7, .level = 71, .tile = t, .window = 800});
        double sum = 0;
        for (int y = 0; y < small.h; ++y)
            for (int x = 0; x < small.w; ++x) {
                const std::uint32_t p = small.at(x, y);
                int q[3] = {0, 0, 0};
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        const std::uint32_t b = big.at(2 * x + dx, 2 * y + dy);
                        q[0] += tilebench::red(b);
                        q[1] += tilebench::green(b);
                        q[2] += tilebench::blue(b);
                    }
                sum += std::abs(tilebench::red(p) - q[0] / 4.0) + std::abs(tilebench::green(p) - q[1] / 4.0) +
                       std::abs(tilebench::blue(p) - q[2] / 4.0);
            }
        EXPECT_LT(sum / (3.0 * small.w * small.h), 12) << "tile " << t;
    }
}

// Without pixel data the sections are still drawn; only the grime is left
// out.
TEST(W7Tile, TargetWithoutPixelsGetsSectionsButNoGrime) {
    for (int t : {0, 1, 5}) {
        const tilebench::Tile drawn = tilebench::drawnWithoutPixels(600, 400, [&](cairo_t* cr) { gfx::paintGroundW7(cr, 76, t, 1); });
        EXPECT_EQ(drawn.status, CAIRO_STATUS_SUCCESS);
        EXPECT_FALSE(drawn.blank()) << t;
        const tilebench::Tile plain = tilebench::onImage(600, 400, [&](cairo_t* cr) { paintTile(cr, 76, t, {.grime = false}); });
        const tilebench::Tile grimy = tilebench::onImage(600, 400, [&](cairo_t* cr) { paintTile(cr, 76, t, {}); });
        EXPECT_NE(plain.px, grimy.px);
        if (t == 1) {
            EXPECT_EQ(drawn.px, plain.px);  // one section: no mask to resample
        }
    }
}

// Grime only darkens (or lifts by at most 2 %) the sections' colours.
TEST(W7Tile, GrimeScalesTheSectionsColours) {
    const tilebench::Tile plain = tilebench::onImage(600, 400, [&](cairo_t* cr) { paintTile(cr, 72, 7, {.grime = false}); });
    const tilebench::Tile grimy = tilebench::onImage(600, 400, [&](cairo_t* cr) { paintTile(cr, 72, 7, {}); });
    for (std::size_t i = 0; i < plain.px.size(); i += 97)
        for (int shift = 0; shift <= 16; shift += 8) {
            const int a = (plain.px[i] >> shift) & 0xFF, b = (grimy.px[i] >> shift) & 0xFF;
            EXPECT_LE(b, a * 1.02 + 1e-9);
            EXPECT_GE(b, static_cast<int>(a * 0.68) - 1);
        }
}

// The strips of tiles -1..12 of `levels` at `devices` scales, and one
// tile inside a section of each kind, side by side, each a family of
// tiles; `suffix` ends the sheets' names.
void writeStripsAndKinds(const std::vector<int>& devices, const std::vector<int>& levels, const std::string& suffix) {
    for (int device : devices)
        for (int level : levels)
            tilesheet::checkStrips("ground_w7_level" + std::to_string(level) + "_x" + std::to_string(device) + suffix +
                                       ".png",
                                   {.world = 7, .window = 1080, .device = static_cast<double>(device)}, {level}, -1, 12,
                                   7);
    // One tile inside a section of each kind.
    const int level = 70;
    std::vector<tilebench::Shot> kinds;
    for (int k = 0; k < 8; ++k) {
        int s = 0;
        while (kindOf(level, s) != k) ++s;
        kinds.push_back({.world = 7, .level = level, .tile = 3 * s + 1, .window = 800});
    }
    tilesheet::checkKinds("ground_w7_kinds" + suffix + ".png", kinds);
}

TEST(W7Tile, StripsAndKindsToLookAt) { writeStripsAndKinds({1, 2}, tilebench::levelsOf(7), ""); }

// Sampled: one level's strip at device scale 1 and the kinds, in sheets of
// their own.
TEST(W7Tile, SampledStripAndKindsToLookAt) { writeStripsAndKinds({1}, {74}, "_sampled"); }

}  // namespace
