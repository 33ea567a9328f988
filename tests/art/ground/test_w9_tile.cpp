// The hive tile: pixel sizes, what the layers add and where, the joins of
// stacked tiles, threads, a surface without pixels and the strips a person
// looks at.
#include <gtest/gtest.h>

#include <string>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w9_internal.h"

namespace {

using namespace gfx::w9;

tilebench::Shot pixelsOnly(tilebench::Shot shot) {
    shot.painter = [](cairo_t* cr, int l, int t, double ps) { paintTile(cr, l, t, ps, {.layers = false}); };
    return shot;
}

// Tiles 3 s + 1 lie inside section s: comb and brood get no layer, the
// abyss, cocoons and plates always show theirs.
TEST(W9Tile, LayersOfTheKindsThatHaveThem) {
    int seen[8] = {};
    for (int level = 90; level < 100; ++level)
        for (int s = 0; s < 8; ++s) {
            const int kind = kindAt(planOf(level, 3 * s + 1), s);
            if (kind == Tunnels || kind == Fungus || kind == Resin || seen[kind] >= 2) continue;
            ++seen[kind];
            const tilebench::Shot shot{.world = 9, .level = level, .tile = 3 * s + 1, .window = 400};
            const tilebench::Tile whole = tilebench::paint(shot), pixels = tilebench::paint(pixelsOnly(shot));
            EXPECT_TRUE(whole.opaque());
            EXPECT_EQ(whole.px != pixels.px, kind >= Abyss) << "level " << level << " kind " << kind;
        }
    for (int kind : {Comb, Brood, Abyss, Cocoons, Plates}) EXPECT_GT(seen[kind], 0) << "kind " << kind;
}

// On a seam tile a layer draws only where its kind covers the pixel.
TEST(W9Tile, LayersStayInsideTheirKindsCover) {
    int checked = 0;
    for (int level = 90; level < 100; ++level)
        for (int tile : {3, 5, 6, 8, 9, 11, 12, 14}) {
            const tilebench::Shot shot{.world = 9, .level = level, .tile = tile, .window = 400};
            const Covers covers = coversOf(planOf(level, tile), tile, shot.pixelSize(), shot.width(), shot.height());
            if (covers.kind[1] < 0) continue;
            const tilebench::Tile whole = tilebench::paint(shot), pixels = tilebench::paint(pixelsOnly(shot));
            // A pixel no layered kind covers is the pixel pass's alone.
            for (std::size_t i = 0; i < whole.px.size(); ++i) {
                bool layered = false;
                for (int slot = 0; slot < 2; ++slot) layered |= covers.kind[slot] >= Tunnels && covers.mask[slot][i] > 0;
                if (!layered) {
                    ASSERT_EQ(whole.px[i], pixels.px[i]) << "level " << level << " tile " << tile << " pixel " << i;
                }
            }
            ++checked;
        }
    EXPECT_GT(checked, 20);
}

TEST(W9Tile, AnythingButAnImageGetsNothing) {
    const tilebench::Tile t = tilebench::drawnWithoutPixels(600, 400, [](cairo_t* cr) { gfx::paintGroundW9(cr, 95, 4, 1); });
    EXPECT_EQ(t.status, CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(t.blank());
}

// Tiles -1..kLast of `levels`: opaque, the same on two threads as on one,
// and each carried four rows past its near edge gives the top rows of the
// tile below. (Rows either side of a join can differ a lot where a comb
// wall's lit and shaded faces meet on it, so the picture's own
// continuation is the measure, not the step between rows.)
void expectTilesJoinWithoutSeamsAndRepeat(const std::vector<int>& levels, const int kLast) {
    constexpr int kFirst = -1, kRows = 4;
    for (int level : levels) {
        tilebench::Shot shot{.world = 9, .level = level, .window = 400};
        shot.extraRows = kRows;
        const std::vector<tilebench::Shot> shots = tilebench::run(shot, kFirst, kLast);
        const std::vector<tilebench::Tile> two = tilebench::paintAll(shots, 2), one = tilebench::paintAll(shots, 1);
        EXPECT_EQ(tilebench::hashes(two), tilebench::hashes(one)) << "level " << level;
        const int height = shot.height() - kRows;
        for (std::size_t i = 0; i < two.size(); ++i) {
            EXPECT_TRUE(two[i].opaque()) << "level " << level << " tile " << kFirst + static_cast<int>(i);
            if (i == 0) continue;
            const double error = tilebench::continuationError(two[i], two[i - 1].top(height), kRows);
            EXPECT_LT(error, 1.0) << "level " << level << " tiles " << kFirst + static_cast<int>(i) - 1 << "/"
                                  << kFirst + static_cast<int>(i);
        }
    }
}

TEST(W9Tile, TilesJoinWithoutSeamsAndRepeat) { expectTilesJoinWithoutSeamsAndRepeat(tilebench::levelsOf(9), 30); }

// Sampled: tiles -1..8 (three sections and their joins) of three levels.
TEST(W9Tile, SampledLevelsJoinWithoutSeamsAndRepeat) { expectTilesJoinWithoutSeamsAndRepeat({90, 94, 99}, 8); }

// A few tiles across seams and interiors on two threads at once give the
// one-thread pixels: small enough for the thread-checking build.
TEST(W9Tile, TwoThreadsPaintWhatOneDoes) {
    const std::vector<tilebench::Shot> shots = tilebench::run({.world = 9, .level = 95, .window = 400}, -1, 14);
    EXPECT_EQ(tilebench::hashes(tilebench::paintAll(shots, 2)), tilebench::hashes(tilebench::paintAll(shots, 1)));
}

// The tile at the stage's own size, device scale 1 and 2: opaque and
// the same twice.
TEST(W9Tile, FullSizeAtBothDeviceScales) {
    for (double device : {1.0, 2.0}) {
        const tilebench::Shot shot{.world = 9, .level = 95, .tile = 6, .window = 1080, .device = device};
        const tilebench::Tile a = tilebench::paint(shot), b = tilebench::paint(shot);
        EXPECT_EQ(a.w, static_cast<int>(810 * device));
        EXPECT_EQ(a.h, static_cast<int>(540 * device));
        EXPECT_TRUE(a.opaque());
        EXPECT_EQ(tilebench::hash(a), tilebench::hash(b));
    }
}

TEST(W9Tile, StripsToLookAt) {
    const tilebench::Shot shot{.world = 9, .window = 270};
    tilesheet::checkStrips("ground-w9-strips.png", shot, {90, 91, 92, 93, 94}, -1, 24, 13);
    tilesheet::checkStrips("ground-w9-strips-2.png", shot, {95, 96, 97, 98, 99}, -1, 24, 13);
    // One interior tile of each kind, side by side.
    std::vector<tilebench::Shot> kinds(8);
    for (int found = 0, s = 0; found < 8 && s < 80; ++s) {
        const int level = 90 + s % 10, section = s / 10;
        const int kind = kindAt(planOf(level, 3 * section + 1), section);
        if (kinds[kind].world == 9) continue;
        kinds[kind] = {.world = 9, .level = level, .tile = 3 * section + 1, .window = 400};
        ++found;
    }
    tilesheet::checkKinds("ground-w9-kinds.png", kinds);
}

// Sampled: one level's tiles -1..8, in a sheet of its own.
TEST(W9Tile, SampledStripToLookAt) {
    const tilebench::Shot shot{.world = 9, .window = 270};
    tilesheet::checkStrips("ground-w9-strips-sampled.png", shot, {95}, -1, 8);
}

}  // namespace
