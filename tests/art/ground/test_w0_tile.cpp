// The Coral Coast tile: reach, grade, determinism across threads, seams,
// and the strips a person looks at.
#include <gtest/gtest.h>

#include <cmath>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w0_internal.h"

namespace {

using namespace gfx::w0;

TEST(W0Tile, BuildsTheTwoSectionsInReach) {
    struct Case {
        int tile, first;
    };
    const Case cases[] = {{.tile = 0, .first = -1}, {.tile = 1, .first = 0}, {.tile = 3, .first = 0},
                          {.tile = 4, .first = 1},  {.tile = -3, .first = -2}, {.tile = 2, .first = 0}};
    for (const Case& c : cases) {
        const World w = worldOf(4, c.tile);
        EXPECT_EQ(w.first, c.first) << "tile " << c.tile;
        ASSERT_EQ(w.sections.size(), 2u) << "tile " << c.tile;
        EXPECT_EQ(w.sections[0].index, c.first) << "tile " << c.tile;
        EXPECT_EQ(w.sections[1].index, c.first + 1) << "tile " << c.tile;
    }
}

TEST(W0Tile, GradeByPlaceInTheWorld) {
    struct Case {
        int level;
        std::uint32_t grade;
    };
    const Case cases[] = {{.level = 0, .grade = 0xf4f0e8},  {.level = 9, .grade = 0xe4e8ee},
                          {.level = 13, .grade = 0xe6eef2}, {.level = -3, .grade = 0xe8f0ea},
                          {.level = -10, .grade = 0xf4f0e8}, {.level = 99, .grade = 0xe4e8ee}};
    for (const Case& c : cases) EXPECT_EQ(gradeOf(c.level), c.grade) << "level " << c.level;
}

// Without pixels to write, the tile is the grade alone, and nothing fails.
TEST(W0Tile, RecordingSurfaceGetsOnlyTheDrawing) {
    const tilebench::Tile t =
        tilebench::drawnWithoutPixels(600, 400, [](cairo_t* cr) { gfx::paintGroundW0(cr, 13, 2, 1); });
    EXPECT_EQ(t.status, CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(t.at(0, 0), 0xFF000000u | gradeOf(13));
    EXPECT_EQ(t.at(300, 200), 0xFF000000u | gradeOf(13));
}

TEST(W0Tile, SamePixelsTwiceAndOnSeveralThreads) {
    const tilebench::Shot cases[] = {{.level = 0, .tile = 0, .window = 800, .device = 1},
                                     {.level = 3, .tile = 5, .window = 1080, .device = 1},
                                     {.level = 7, .tile = -1, .window = 600, .device = 2}};
    for (const tilebench::Shot& c : cases) {
        const tilebench::Tile a = tilebench::paint(c);
        EXPECT_EQ(a.status, CAIRO_STATUS_SUCCESS);
        EXPECT_TRUE(a.opaque()) << "level " << c.level << " tile " << c.tile;
        const std::uint64_t h = tilebench::hash(a);
        EXPECT_EQ(tilebench::hash(tilebench::paint(c)), h);
        for (std::uint64_t t : tilebench::hashes(tilebench::paintAll({c, c, c}, 3)))
            EXPECT_EQ(t, h) << "level " << c.level << " tile " << c.tile;
    }
}

// Paints the pixel pass alone of `tile` from a hand-made world.
tilebench::Tile fillOnly(const World& w, int tile, int margin) {
    tilebench::Tile t;
    t.w = 600;
    t.h = 400;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.w, t.h);
    cairo_t* cr = cairo_create(s);
    fillPixels(cr, w, tile, 1, 0, margin);
    cairo_surface_flush(s);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
    t.px.assign(data, data + 600 * 400);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return t;
}

// A cliff whose foot lies 13 units above the join of tiles 0 and 1 casts
// its shadow across the join. The lower tile must see that cliff too, or
// the shadow stops short at the tile's edge.
TEST(W0Tile, ShadowsCrossTheJoin) {
    Section rock;
    rock.seed = 77;
    rock.coastNoise = 0;
    rock.rise = 1;  // a cliff: full height a unit inside its foot
    rock.blobs.push_back({.ax = -200, .ay = 480, .bx = 800, .by = 480, .r = 67, .flags = Land | Rock});
    const World w{.first = 0, .sections = {rock}};
    const tilebench::Tile narrowLower = fillOnly(w, 0, 12), wideLower = fillOnly(w, 0, kGridMargin);
    const tilebench::Tile upper = fillOnly(w, 1, kGridMargin);
    EXPECT_EQ(fillOnly(w, 1, 12).px, upper.px) << "the upper tile's edge has nothing to clamp";
    // Only the top rows, whose shadow samples reach 16 units up, change.
    for (int y = 4; y < 400; ++y)
        for (int x = 0; x < 600; ++x) ASSERT_EQ(narrowLower.at(x, y), wideLower.at(x, y)) << x << "," << y;
    auto diff = [](std::uint32_t p, std::uint32_t q) {
        int d = 0;
        for (int sh = 0; sh <= 16; sh += 8) d += std::abs(static_cast<int>((p >> sh) & 0xFF) - static_cast<int>((q >> sh) & 0xFF));
        return d;
    };
    // Along the clamped pixels of the join: a step before, none after.
    double narrowJoin = 0, wideJoin = 0;
    int clamped = 0;
    for (int x = 0; x < 600; ++x) {
        if (narrowLower.at(x, 0) == wideLower.at(x, 0)) continue;
        ++clamped;
        narrowJoin += diff(upper.at(x, 399), narrowLower.at(x, 0));
        wideJoin += diff(upper.at(x, 399), wideLower.at(x, 0));
    }
    EXPECT_GE(clamped, 10);
    EXPECT_GT(narrowJoin, 3 * wideJoin);
    EXPECT_TRUE(tilebench::seam(upper, wideLower).seamless());
}

// `levels`, tiles 0..tileCount - 1, each painted twice on a pool of threads,
// and once more carried on 4 rows past its near edge. Each join: the tile
// below must start as the tile above carries on; and on average the rows
// either side of a join differ no more than twice as much as neighbouring
// rows inside a tile (a thin crest lying along one join is no seam, so
// that measure is taken over all joins).
void expectSamePixelsTwiceAndNoSeams(const std::vector<int>& levels, int tileCount) {
    const int kLevels = static_cast<int>(levels.size()), kTiles = tileCount, kRows = 4, kCount = kLevels * kTiles;
    std::vector<tilebench::Shot> shots;
    for (int pass = 0; pass < 3; ++pass)
        for (int level : levels)
            for (int tile = 0; tile < kTiles; ++tile)
                shots.push_back({.level = level, .tile = tile, .window = 800, .extraRows = pass == 2 ? kRows : 0});
    const std::vector<tilebench::Tile> all = tilebench::paintAll(shots, 4);
    const std::vector<tilebench::Tile> tiles(all.begin(), all.begin() + kCount);
    const std::vector<tilebench::Tile> extended(all.begin() + 2 * kCount, all.end());
    std::vector<std::uint64_t> again;
    for (int i = kCount; i < 2 * kCount; ++i) again.push_back(tilebench::hash(all[i]));
    double joins = 0, inside = 0;
    for (int l = 0; l < kLevels; ++l)
        for (int t = 0; t < kTiles; ++t) {
            const int level = levels[l], i = l * kTiles + t;
            EXPECT_EQ(tilebench::hash(tiles[i]), again[i]) << "level " << level << " tile " << t;
            if (t == 0) continue;
            EXPECT_LT(tilebench::continuationError(extended[i], tiles[i - 1], kRows, gradeOf(level)), 1)
                << "level " << level << " tiles " << t - 1 << "/" << t;
            const tilebench::Seam s = tilebench::seam(tiles[i], tiles[i - 1]);
            joins += s.join;
            inside += s.whole;
        }
    EXPECT_LE(joins, 2 * inside);
}

TEST(W0Tile, SamePixelsTwiceAndNoSeamsBetweenTiles) { expectSamePixelsTwiceAndNoSeams(tilebench::levelsOf(0), 24); }

// Sampled: the first, a middle and the last level, tiles 0..6 (three
// sections and the joins between them).
TEST(W0Tile, SampledLevelsPixelsTwiceAndNoSeams) { expectSamePixelsTwiceAndNoSeams({0, 5, 9}, 7); }

// A lighthouse or a wreck lying across a join is drawn by both tiles, and
// its halves meet.
TEST(W0Tile, BigObjectsAcrossAJoinMatch) {
    int checked = 0;
    for (int level = 0; level < 10; ++level)
        for (int s = 0; s < 6; ++s)
            for (const Obj& o : buildSection(level, s).objs) {
                if (o.kind != ObjKind::Lighthouse && o.kind != ObjKind::Wreck) continue;
                // The join nearest the anchor, if the object's body crosses it.
                const int join = static_cast<int>(std::lround(o.y / 400));
                const double body = o.kind == ObjKind::Lighthouse ? 1.7 * o.size : 0.8 * o.size;
                if (std::abs(o.y - 400.0 * join) > body) continue;
                const tilebench::Shot shot{.level = level, .window = 800};
                const tilebench::Tile lower = tilebench::paint(shot.at(join - 1));
                const tilebench::Tile upper = tilebench::paint(shot.at(join));
                const int x0 = static_cast<int>(o.x - body), x1 = static_cast<int>(o.x + body);
                const tilebench::Seam seam = tilebench::seam(upper, lower, 4, x0, x1);
                EXPECT_TRUE(seam.seamless()) << "level " << level << " kind " << static_cast<int>(o.kind) << " at "
                                             << o.x << "," << o.y << ": join " << seam.join << ", near " << seam.near;
                ++checked;
            }
    EXPECT_GT(checked, 0);
}

TEST(W0Tile, StripsToLookAt) {
    tilesheet::checkStrips("ground_w0_strips.png", {.window = 400}, {0, 4, 9}, 0, 23, 8);
}

// Sampled: one level's first eight tiles, in a sheet of their own.
TEST(W0Tile, SampledStripToLookAt) {
    tilesheet::checkStrips("ground_w0_strips_sampled.png", {.window = 400}, {4}, 0, 7, 8);
}

}  // namespace
