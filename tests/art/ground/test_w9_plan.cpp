// The hive's plan and models without whole tiles: the level state and the
// kinds of each section, the seams, hexagon cells, rims, the packed
// channels, the seam colour, the covers and what each layer takes from its
// stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "art/ground/w9_internal.h"

namespace {

using namespace gfx::w9;

// The kind of section s: tile 3 s plans sections s - 2 .. s + 3.
int sectionKind(int level, int s) { return planOf(level, 3 * s).kinds[2]; }

TEST(W9Plan, LevelStatesAndKindsOfTwoLevels) {
    struct Case {
        int level;
        u32 seed;
        int kinds[11];  // sections -2 .. 8
    };
    for (const Case& c : {Case{90, 0x2c621b81u, {2, 7, 2, 5, 4, 7, 6, 0, 1, 3, 6}},
                          Case{95, 0x98e440aeu, {4, 1, 5, 1, 6, 4, 0, 7, 3, 2, 0}}}) {
        EXPECT_EQ(levelSeed(c.level), c.seed) << "level " << c.level;
        for (int s = -2; s <= 8; ++s) EXPECT_EQ(sectionKind(c.level, s), c.kinds[s + 2]) << "level " << c.level << " section " << s;
    }
    EXPECT_EQ(planOf(90, 0).firstSection, -2);
    for (int level = 0; level < 100; ++level) EXPECT_NE(levelSeed(level), 0u);
}

TEST(W9Plan, BlocksHoldEveryKindAndNeighboursDiffer) {
    for (int level = 0; level < 100; ++level) {
        for (int s = -20; s < 60; ++s)
            EXPECT_NE(sectionKind(level, s), sectionKind(level, s + 1)) << "level " << level << " sections " << s << "/" << s + 1;
        for (int block = -3; block <= 7; ++block) {
            std::set<int> kinds;
            for (int i = 0; i < 8; ++i) kinds.insert(sectionKind(level, 8 * block + i));
            EXPECT_EQ(kinds.size(), 8u) << "level " << level << " block " << block;
        }
    }
}

TEST(W9Plan, InteriorsNeedNoSeamAndSeamsRiseFromZeroToOne) {
    const Plan plan = planOf(93, 9);  // sections 1..6
    for (int s = 2; s <= 5; ++s) {
        for (double f : {190.5, 400.0, 700.0, 1009.5})
            for (double x : {0.0, 311.7, 600.0}) {
                const Regions r = regionsAt(plan, x, 1200.0 * s + f);
                EXPECT_EQ(r.a, kindAt(plan, s));
                EXPECT_EQ(r.b, r.a);
                EXPECT_EQ(r.w, 0);
            }
        // Across the seam at the section's lower boundary the weight stays in
        // 0..1, and the ground is the lower kind's 190 below and the upper's
        // 190 above.
        for (double x = 0; x <= 600; x += 25) {
            double lowest = 1, highest = 0;
            for (double d = -195; d <= 195; d += 3) {
                const Regions r = regionsAt(plan, x, 1200.0 * s + d);
                ASSERT_GE(r.w, 0);
                ASSERT_LE(r.w, 1);
                if (r.a != r.b) {
                    EXPECT_EQ(r.a, kindAt(plan, s - 1));
                    EXPECT_EQ(r.b, kindAt(plan, s));
                }
                const double upper = r.a == r.b ? (r.a == kindAt(plan, s) ? 1 : 0) : r.w;
                if (d < -190) {
                    EXPECT_EQ(upper, 0) << "x " << x << " d " << d;
                }
                if (d > 190) {
                    EXPECT_EQ(upper, 1) << "x " << x << " d " << d;
                }
                lowest = std::min(lowest, upper);
                highest = std::max(highest, upper);
            }
            EXPECT_EQ(lowest, 0);
            EXPECT_EQ(highest, 1);
        }
    }
}

TEST(W9Plan, NoTileMeetsMoreThanTwoKinds) {
    for (int level = 0; level < 100; ++level)
        for (int tile = -2; tile <= 40; ++tile) {
            const Plan plan = planOf(level, tile);
            std::set<int> kinds;
            for (double y = 400.0 * tile; y <= 400.0 * tile + 400; y += 8)
                for (double x = 0; x <= 600; x += 20) {
                    const Regions r = regionsAt(plan, x, y);
                    kinds.insert(r.a);
                    if (r.w > 0) kinds.insert(r.b);
                }
            EXPECT_LE(kinds.size(), 2u) << "level " << level << " tile " << tile;
        }
}

TEST(W9Pixels, HexCellsRimsAndTheKindsOutsideTheTable) {
    constexpr std::pair<int, int> kCells[] = {{0, 0}, {3, -2}, {-5, 7}};
    for (const auto& [q, r] : kCells) {
        const double z = 30, cx = 1.5 * z * q, cy = 1.7320508075688772 * z * (r + q / 2.0);
        const HexCell c = hexAt(cx, cy, z);
        EXPECT_EQ(c.q, q);
        EXPECT_EQ(c.r, r);
        EXPECT_NEAR(c.dx, 0, 1e-9);
        EXPECT_NEAR(c.dy, 0, 1e-9);
        EXPECT_NEAR(c.edge, c.inradius, 1e-9);
        // Straight up and down from a centre the nearest edge is the top or bottom one.
        EXPECT_EQ(hexAt(cx, cy + 0.5 * c.inradius, z).ny, 1);
        EXPECT_EQ(hexAt(cx, cy - 0.5 * c.inradius, z).ny, -1);
    }
    for (u32 s : {levelSeed(90), levelSeed(99)})
        for (double v = -20000; v < 20000; v += 7.3) {
            const Ledges e = ledges(v, s);
            ASSERT_GE(e.left, 20);
            ASSERT_LE(e.left, 175);
            ASSERT_GE(e.right, 425);
            ASSERT_LE(e.right, 580);
        }
    const u32 s = levelSeed(97);
    for (double x = 0; x < 600; x += 41)
        for (double v = -3000; v < 0; v += 53) {
            const RGB a = regionPx(7, x, v, s, 0.5), b = regionPx(42, x, v, s, 0.5), c = regionPx(-1, x, v, s, 0.5);
            EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.r == c.r && a.g == c.g && a.b == c.b);
        }
}

// The resin banks' comb never breaks and every cell holds resin: the same
// as a style that could never break, and amber at every cell's middle.
TEST(W9Pixels, ResinBanksAreWholeAndFilled) {
    CombStyle unbreakable = kResinBank;
    unbreakable.breakThreshold = 1e9;
    const u32 s = levelSeed(94);
    for (double x = 0; x < 600; x += 3.7)
        for (double v = -2400; v < -1200; v += 5.3) {
            const RGB a = combPx(x, v, s, 0.5, kResinBank), b = combPx(x, v, s, 0.5, unbreakable);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b);
        }
    for (int q = -6; q <= 6; ++q)
        for (int r = -40; r <= -20; ++r) {
            const double z = kResinBank.cellSize;
            const RGB c = combPx(1.5 * z * q + 300, 1.7320508075688772 * z * (r + q / 2.0), s, 0.5, kResinBank);
            EXPECT_GT(c.r, c.g);
            EXPECT_GT(c.g, c.b);
        }
}

TEST(W9Pixels, ChannelsPackAndSeamsDarkenTowardTheirMiddle) {
    struct Case {
        double c;
        u32 byte;
    };
    const Case cases[] = {{0.5, 128}, {0, 0}, {1, 255}, {-3, 0}, {7, 255}, {0.2, 51}, {std::nan(""), 0}};
    for (const Case k : cases)
        EXPECT_EQ(packChannel(k.c), k.byte) << k.c;
    const RGB a{0.2, 0.4, 0.6}, b{0.6, 0.2, 1.0};
    const RGB m = seamColour(a, b, 0.5);
    EXPECT_NEAR(m.r, 0.4 * 0.78, 1e-12);
    EXPECT_NEAR(m.g, 0.3 * 0.78, 1e-12);
    EXPECT_NEAR(m.b, 0.8 * 0.78, 1e-12);
    const RGB lo = seamColour(a, b, 0), hi = seamColour(a, b, 1);
    EXPECT_NEAR(lo.r, a.r, 1e-12);
    EXPECT_NEAR(hi.b, b.b, 1e-12);
}

// Every pixel of a seam tile is covered once in all: the two bytes add up
// to 255 give or take their rounding; a tile inside a section is one kind.
TEST(W9Covers, SeamTilesShareEachPixelAndInteriorTilesAreOneKind) {
    for (int level : {90, 95, 99}) {
        const Covers seam = coversOf(planOf(level, 3), 3, 2, 300, 200);  // the boundary at 1200 crosses tile 3
        ASSERT_GE(seam.kind[1], 0) << "level " << level;
        EXPECT_EQ(seam.kind[2], -1);
        for (std::size_t i = 0; i < seam.mask[0].size(); ++i) {
            const int sum = seam.mask[0][i] + seam.mask[1][i];
            ASSERT_GE(sum, 254);
            ASSERT_LE(sum, 256);
        }
        const Covers inside = coversOf(planOf(level, 4), 4, 2, 300, 200);  // y 1600..2000 of section 1
        EXPECT_EQ(inside.kind[0], kindAt(planOf(level, 4), 1));
        EXPECT_EQ(inside.kind[1], -1);
        EXPECT_TRUE(std::all_of(inside.mask[0].begin(), inside.mask[0].end(), [](unsigned char m) { return m == 255; }));
    }
}

// ---- layers -------------------------------------------------------------------

TEST(W9Layers, SeedsAreNeverZero) {
    for (int level : {90, 95, 99})
        for (int band : {-1, 0, 7})
            for (u32 salt : {0x05A6158Au, 0x05A61396u, 0x05A61526u, 0x05A6145Eu, 0x05A61468u, 0x05A613FAu, 0x05A614C2u})
                for (u32 tag : {3u, 5u, 7u, 8u, 9u, 11u, 13u}) EXPECT_NE(layerSeed(levelSeed(level), salt, band, tag), 0u);
}

// A plan of one kind everywhere.
Plan allOf(int kind, int level = 95) {
    Plan p;
    p.level = level;
    p.seed = levelSeed(level);
    p.firstSection = -1000;
    std::fill(std::begin(p.kinds), std::end(p.kinds), kind);
    return p;
}

// Runs a layer of one band on a throw-away surface.
template <class Layer>
LayerLog run(Layer layer, const Plan& plan, int band) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 40);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, 0.1, 0.1);
    LayerLog log;
    layer(Painter{cr, &plan, band, 400.0 * (band + 1)}, band, &log);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return log;
}

TEST(W9Layers, WhatEachTryTakesFromItsStream) {
    for (int band = -1; band <= 6; ++band) {
        const Plan none = allOf(Comb), abyss = allOf(Abyss), resin = allOf(Resin);
        const u32 s = none.seed;
        // A resin try takes four values, drawn or not.
        EXPECT_EQ(run(paintResinInsects, resin, band).values, 24);
        EXPECT_EQ(run(paintResinInsects, none, band).values, 24);
        // Where no abyss is: a thread try takes three, an arch five.
        const LayerLog arches = run(paintArches, none, band);
        Stream first(layerSeed(s, 0x05A6145E, band, 7));
        const int count = static_cast<int>(std::floor(2 * first())) % 2 + 1;
        EXPECT_EQ(arches.values, 1 + 5 * count);
        EXPECT_EQ(arches.second, 9);
        EXPECT_EQ(arches.drawn, 0);
        // Over the abyss the threads and arches are drawn and take more.
        const LayerLog drawn = run(paintArches, abyss, band);
        EXPECT_EQ(drawn.drawn, 3 + count);
        EXPECT_EQ(drawn.second, 3 * (3 + 18));
        EXPECT_GT(drawn.values, 1 + 5 * count);
        // A web not drawn takes four values and five a cocoon.
        Stream webs(layerSeed(s, 0x05A613FA, band, 5));
        int expected = 1;
        const int n = static_cast<int>(std::floor(3 * webs())) % 3 + 3;
        for (int k = 0; k < n; ++k) {
            webs();
            webs();
            const int m = static_cast<int>(std::floor(6 * webs())) % 6 + 5;
            webs();
            for (int i = 0; i < 5 * m; ++i) webs();
            expected += 4 + 5 * m;
        }
        EXPECT_EQ(run(paintCocoons, none, band).values, expected);
        EXPECT_GT(run(paintCocoons, allOf(Cocoons), band).values, expected);
    }
}

TEST(W9Layers, FungusCapsAndVeinTreesStayInTheirBounds) {
    double smallest = 1e9;
    int deepest = -1, fungi = 0, trees = 0;
    for (int level = 90; level < 100; ++level)
        for (int band = -1; band <= 12; ++band) {
            const LayerLog f = run(paintFungus, allOf(Fungus, level), band);
            smallest = std::min(smallest, f.smallestCap);
            fungi += f.drawn;
            const LayerLog v = run(paintVeins, allOf(Plates, level), band);
            deepest = std::max(deepest, v.deepestVein);
            trees += v.drawn;
        }
    EXPECT_GT(fungi, 0);
    EXPECT_GE(smallest, 5.6);
    EXPECT_GT(trees, 0);
    EXPECT_GE(deepest, 1);
    EXPECT_LE(deepest, 4);
}

}  // namespace
