// The Ice Moon tile: pixel sizes, the grade, the joins of stacked tiles,
// objects seen alike by neighbouring tiles, threads and the strips a
// person looks at.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w4_internal.h"

namespace {

using namespace gfx::w4;

// The tile with some of its stages only.
tilebench::Shot partly(tilebench::Shot shot, bool objects, bool grade) {
    if (!objects && !grade)
        shot.painter = [](cairo_t* cr, int l, int t, double ps) { paintTile(cr, l, t, ps, {.objects = false, .grade = false}); };
    else if (!objects)
        shot.painter = [](cairo_t* cr, int l, int t, double ps) { paintTile(cr, l, t, ps, {.objects = false}); };
    else if (!grade)
        shot.painter = [](cairo_t* cr, int l, int t, double ps) { paintTile(cr, l, t, ps, {.grade = false}); };
    return shot;
}

// Levels ending in 0 take no grade; those ending in 9 shimmer and glint.
TEST(W4Tile, GradeRowsByLevel) {
    struct Case {
        int level;
        bool changes;
    };
    for (const Case c : {Case{40, false}, Case{0, false}, Case{90, false}, Case{49, true}, Case{41, true}, Case{9, true}}) {
        const tilebench::Shot shot{.world = 4, .level = c.level, .tile = 3, .window = 400};
        const tilebench::Tile graded = tilebench::paint(shot), plain = tilebench::paint(partly(shot, true, false));
        EXPECT_EQ(graded.px != plain.px, c.changes) << "level " << c.level;
    }
}

// Joins of tiles -1..24 of every level: the rows that meet differ no more
// than 1.5 times the rows beside them plus 1 of 255.
TEST(W4Tile, TilesJoinWithoutSeams) {
    EXPECT_EQ(tilebench::steppedJoins(4, -1, 24), std::vector<std::string>{});
}

// Sampled: tiles -1..8 of three levels.
TEST(W4Tile, SampledLevelsJoinWithoutSeams) {
    EXPECT_EQ(tilebench::steppedJoins(4, {40, 44, 49}, -1, 8), std::vector<std::string>{});
}

// The pixel pass and grade of tile t + 1 carried one row past its near
// edge end with tile t's top row, byte for byte: tiles -1, 0, 3 and 7 of
// `levels`.
void expectPixelsCarryOn(const std::vector<int>& levels) {
    std::vector<tilebench::Shot> shots;
    for (double ps : {1.0, 0.5})
        for (int level : levels)
            for (int t : {-1, 0, 3, 7})
                shots.push_back(partly(tilebench::atPixelSize(ps, {.world = 4, .level = level, .tile = t}), false, true));
    EXPECT_EQ(tilebench::unjoinedTopRows(shots), std::vector<std::string>{});
}

TEST(W4Tile, PixelsCarryOnAcrossTheJoin) { expectPixelsCarryOn(tilebench::levelsOf(4)); }

// Sampled: two levels, at both pixel sizes.
TEST(W4Tile, SampledLevelsPixelsCarryOn) { expectPixelsCarryOn({41, 49}); }

// Every object a tile records near its top edge, the tile above records
// too, and the needles there come in the same order.
TEST(W4Tile, NeighboursSeeTheSameObjects) {
    int shared = 0;
    for (int level = 40; level < 50; ++level)
        for (int t = -1; t < 24; ++t) {
            std::vector<Candidate> lower, upper;
            auto objectsOf = [&](int tile, std::vector<Candidate>& into) {
                recorder() = &into;
                tilebench::onImage(6, 4, [&](cairo_t* cr) {
                    cairo_scale(cr, 0.01, 0.01);
                    paintTile(cr, level, tile, 100, {.pixels = false, .grade = false});
                });
                recorder() = nullptr;
            };
            objectsOf(t, lower);
            objectsOf(t + 1, upper);
            const double edgeY = 400.0 * (t + 1);
            auto near = [&](const std::vector<Candidate>& all) {
                std::vector<Candidate> out;
                // Needle cells are recorded before their region gate.
                for (const Candidate& c : all)
                    if (c.pass != kNeedleCells && c.Y > edgeY - 8 && c.Y < edgeY + 8) out.push_back(c);
                return out;
            };
            const std::vector<Candidate> a = near(lower), b = near(upper);
            EXPECT_EQ(a, b) << "level " << level << " edge of tiles " << t << "/" << t + 1;
            shared += static_cast<int>(a.size());
            const Level L = levelOf(level);
            auto needlesNear = [&](double tileY) {
                std::vector<Needle> out;
                for (const Needle& n : needlesOf(L, tileY))
                    if (-n.y > edgeY - 60 && -n.y < edgeY + 60) out.push_back(n);
                return out;
            };
            const std::vector<Needle> na = needlesNear(400.0 * t), nb = needlesNear(400.0 * (t + 1));
            ASSERT_EQ(na.size(), nb.size()) << "level " << level << " tiles " << t << "/" << t + 1;
            for (std::size_t k = 0; k < na.size(); ++k) {
                EXPECT_EQ(na[k].x, nb[k].x);
                EXPECT_EQ(na[k].y, nb[k].y);
            }
        }
    EXPECT_GT(shared, 100);
}

// Needle clusters stand only where their noise reaches 0.36.
TEST(W4Tile, NeedleCellsNeedTheirNoise) {
    int cells = 0;
    for (int level = 40; level < 50; ++level) {
        std::vector<Candidate> seen;
        recorder() = &seen;
        for (int t = 0; t < 24; t += 3) needlesOf(levelOf(level), 400.0 * t);
        recorder() = nullptr;
        const Level L = levelOf(level);
        for (const Candidate& c : seen)
            if (c.pass == kNeedleCells) {
                ++cells;
                EXPECT_GE(gfx::noise::fbm(c.x / 200, c.Y / 200, 2, L.seed ^ 0x2eeeu), 0.36);
            }
    }
    EXPECT_GT(cells, 20);
}

// Sixteen tiles on two threads at once give a one-thread run's hashes; each
// tile is opaque and paints the same twice.
TEST(W4Tile, SameHashesOnOneThreadAndOnTwo) { EXPECT_EQ(tilebench::threadFaults(4), std::vector<std::string>{}); }

TEST(W4Tile, StripsToLookAt) {
    std::set<int> kinds;
    for (int level = 40; level < 50; ++level)
        for (int s = -1; s <= 8; ++s) kinds.insert(kindOf(levelOf(level), s));
    EXPECT_EQ(kinds.size(), 8u);
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 4});
    tilesheet::checkStrips("ground_w4_strips.png", shot,
                                       {40, 41, 42, 43, 44, 45, 46, 47, 48, 49}, -1, 24);
    tilesheet::checkStrips("ground_w4_level49_1080x2.png", {.world = 4, .window = 1080, .device = 2}, {49}, 0, 5);
}

// Sampled: one level's tiles -1..8 at one scale, in a sheet of their own.
TEST(W4Tile, SampledStripToLookAt) {
    const tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 4});
    tilesheet::checkStrips("ground_w4_strips_sampled.png", shot, {45}, -1, 8);
}

}  // namespace
