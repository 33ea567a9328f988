// The Jungle Planet's plan without pictures: the areas of the sections and
// their seams, the landmarks, and which items a tile gathers where.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "art/ground/w6_internal.h"

namespace {

using namespace gfx::w6;

std::vector<Item> gathered(int level, int tile) {
    std::vector<Item> items;
    gather(ctxOf(level, tile), items);
    return items;
}

TEST(W6Areas, BlocksArePermutationsAndNeighboursDiffer) {
    for (int level = 0; level < 100; ++level) {
        for (int block = -2; block <= 5; ++block) {
            std::set<int> kinds;
            for (int i = 0; i < 8; ++i) kinds.insert(areaOfSection(level, 8 * block + i));
            EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "level " << level << " block " << block;
        }
        for (int s = -17; s <= 47; ++s)
            EXPECT_NE(areaOfSection(level, s), areaOfSection(level, s + 1)) << "level " << level << " sections " << s;
    }
}

// The tile's cache holds the eight sections from firstSection up, and tile
// 0 starts at section -2; a point 600 units into section k belongs to the
// pair (k, k + 1), one just below to (k - 1, k).
TEST(W6Areas, TileCacheAndBoundaryPairs) {
    for (int level : {60, 63, 69})
        for (int tile : {-1, 0, 1, 2, 3, 10, 24}) {
            const Ctx c = ctxOf(level, tile);
            EXPECT_EQ(c.firstSection, static_cast<int>(std::floor((400.0 * tile - 600) / 1200)) - 1);
            for (int i = 0; i < 8; ++i) EXPECT_EQ(c.areas[i], areaOfSection(level, c.firstSection + i));
        }
    EXPECT_EQ(ctxOf(61, 0).firstSection, -2);
    const Ctx c = ctxOf(64, 3);
    for (int k : {-3, -1, 0, 1, 2, 7, 30}) {
        const Mix at = mixAt(c, 217, 1200.0 * k + 600);
        EXPECT_EQ(at.lowerSection, k) << "k " << k;
        EXPECT_EQ(at.upperSection, k + 1);
        EXPECT_EQ(at.lower, areaOfSection(64, k));
        EXPECT_EQ(at.upper, areaOfSection(64, k + 1));
        const Mix below = mixAt(c, 217, std::nextafter(1200.0 * k + 600, -1e9));
        EXPECT_EQ(below.lowerSection, k - 1) << "k " << k;
    }
}

// On the boundary the colour is 85 % of the two areas' mean; 24 units
// either side it is one area's alone.
TEST(W6Areas, SeamColourAtAndBesideTheBoundary) {
    int checked = 0;
    for (int level = 60; level < 70; ++level) {
        const Ctx c = ctxOf(level, 6);
        for (double x : {13.0, 150.5, 299.0, 480.25}) {
            // The boundary above section 2: find d = 0, then d = +-24, by bisection.
            auto yAt = [&](double d) {
                double lo = 2400 - 200, hi = 2400 + 200;
                for (int i = 0; i < 200; ++i) {
                    const double m = (lo + hi) / 2;
                    (mixAt(c, x, m).d < d ? lo : hi) = m;
                }
                return hi;
            };
            const double y0 = yAt(0);
            const Mix m = mixAt(c, x, y0);
            ASSERT_NEAR(m.d, 0, 1e-9);
            const RGB a = areaBase(c, m.lower, m.lowerSection, x, y0), b = areaBase(c, m.upper, m.upperSection, x, y0);
            const RGB seam = baseColour(c, x, c.top - y0);
            EXPECT_NEAR(seam.r, 0.85 * (a.r + b.r) / 2, 1e-6) << "level " << level << " x " << x;
            EXPECT_NEAR(seam.g, 0.85 * (a.g + b.g) / 2, 1e-6);
            EXPECT_NEAR(seam.b, 0.85 * (a.b + b.b) / 2, 1e-6);
            for (double d : {24.0, -24.0}) {
                const double y = yAt(d);
                const Mix e = mixAt(c, x, y);
                ASSERT_GE(std::fabs(e.d), 24) << "d " << e.d;
                const RGB only = d > 0 ? areaBase(c, e.upper, e.upperSection, x, y) : areaBase(c, e.lower, e.lowerSection, x, y);
                const RGB got = baseColour(c, x, c.top - y);
                EXPECT_EQ(got.r, only.r);
                EXPECT_EQ(got.g, only.g);
                EXPECT_EQ(got.b, only.b);
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 40);
}

// Exactly on the river bank the ground is mud at full weight, a brown
// between the two mud colours; a unit inside, water.
TEST(W6Areas, RiverBankIsMud) {
    for (int level = 60; level < 70; ++level) {
        const Ctx c = ctxOf(level, 4);
        for (double y : {1700.5, 1900.0, 2111.25}) {
            const River r = riverAt(c, y);
            for (double side : {1.0, -1.0}) {
                // The first x whose bank distance is 0 or more.
                double x = r.centreX + side * r.halfWidth;
                while (std::fabs(x - r.centreX) - r.halfWidth < 0) x = std::nextafter(x, side * 1e9);
                ASSERT_LT(std::fabs(x - r.centreX) - r.halfWidth, 1e-9);
                const RGB mud = areaBase(c, AreaRiver, 1, x, y);
                EXPECT_GE(mud.r, 0x3A / 255.0 - 1e-9);
                EXPECT_LE(mud.r, 0x4C / 255.0 + 1e-9);
                EXPECT_GT(mud.r, mud.b);
                const RGB water = areaBase(c, AreaRiver, 1, (x + r.centreX) / 2, y);
                EXPECT_GT(water.b, water.r) << "level " << level << " y " << y;
            }
        }
    }
}

TEST(W6Areas, KindsOutsideTheEightArePlainFloor) {
    const Ctx c = ctxOf(66, 2);
    for (int kind : {8, 9, 100, -1}) {
        const RGB a = areaBase(c, kind, 1, 123, 777), f = jungleFloor(c, 123, 777);
        EXPECT_EQ(a.r, f.r);
        EXPECT_EQ(a.g, f.g);
        EXPECT_EQ(a.b, f.b);
    }
}

// A missing paving stone shows what lies under it at 80 %, joints and all;
// the joints of the stones that are there are dark and without moss.
TEST(W6Areas, PavingJointsAndMissingStones) {
    const RGB under{0.5, 0.4, 0.3};
    int missing = 0, joints = 0;
    for (double y = 0.5; y < 400; y += 1.0)
        for (double x = 0.25; x < 600; x += 2.0) {
            const RGB p = paving(x, y, 0xA1, 1.0, under);
            if (std::fabs(p.r - 0.4) < 1e-12 && std::fabs(p.g - 0.32) < 1e-12 && std::fabs(p.b - 0.24) < 1e-12) ++missing;
            if (std::fabs(p.r - 0x16 / 255.0) < 1e-12 && std::fabs(p.g - 0x1A / 255.0) < 1e-12) ++joints;
        }
    EXPECT_GT(missing, 0);
    EXPECT_GT(joints, 0);
    // About 7 % of the stones are missing.
    EXPECT_NEAR(missing / (400.0 * 300.0), 0.07, 0.04);
}

TEST(W6Landmarks, PoolKeepsOffTheSidesAndSeedsAreOrdinary) {
    for (int level = 0; level < 100; ++level) {
        const Ctx c = ctxOf(level, 0);
        for (int s = -10; s < 40; ++s) {
            const Falls f = fallsOf(c, s);
            EXPECT_GE(f.poolX, 0.75 * f.size - 1e-9);
            EXPECT_LE(f.poolX, 600 - 0.75 * f.size + 1e-9);
            EXPECT_NEAR(f.poolY, f.y - 64 - 0.8 * f.size, 1e-9);
            const TempleSite t = templeOf(c, s);
            EXPECT_GE(t.cx - t.half, 40 - 1e-9);
            EXPECT_LE(t.cx + t.half, 560 + 1e-9);
            const River r = riverAt(c, 1200.0 * s + 300);
            EXPECT_GE(r.centreX, 135);
            EXPECT_LE(r.centreX, 465);
            EXPECT_GE(r.halfWidth, 58);
            EXPECT_LE(r.halfWidth, 88);
        }
    }
    // A zero seed starts the stream like any other.
    Rng zero(0), replaced(0x9E3779B9u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(zero(), replaced());
}

TEST(W6Landmarks, TempleTiersAndSteps) {
    const TempleSteps t = templeSteps(105);
    const double want[5] = {105, 87.15, 69.3, 51.45, 33.6};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(t.tier[k], want[k], 1e-9) << "tier " << k;
    EXPECT_NEAR(t.topRiser, 15.75, 1e-9);
    EXPECT_EQ(t.steps, 23);
    EXPECT_EQ(templeSteps(140).steps, 30);
}

// Tiles t and t + 1 gather the same records for the items near their
// shared edge: within 10 units, the smallest margin of any pass.
TEST(W6Gather, NeighbourTilesAgreeNearTheirEdge) {
    int shared = 0;
    for (int level = 60; level < 70; ++level)
        for (int t = -1; t < 24; ++t) {
            const double edge = 400.0 * (t + 1);
            auto near = [&](std::vector<Item> all) {
                std::vector<Item> out;
                for (const Item& it : all)
                    if (std::fabs(it.y - edge) < 10) out.push_back(it);
                std::sort(out.begin(), out.end(), [](const Item& a, const Item& b) {
                    return std::tie(a.layer, a.seed, a.y, a.x, a.kind) < std::tie(b.layer, b.seed, b.y, b.x, b.kind);
                });
                return out;
            };
            const std::vector<Item> a = near(gathered(level, t)), b = near(gathered(level, t + 1));
            EXPECT_EQ(a, b) << "level " << level << " tiles " << t << "/" << t + 1;
            shared += static_cast<int>(a.size());
        }
    EXPECT_GT(shared, 1000);
}

// Fireflies only on the glowing levels, in every area; eyes, vines and the
// tall crowns only in the forest; no temple-area tree on its court; every
// tree above its shadow.
TEST(W6Gather, WhereItemsStand) {
    std::set<int> fireflyAreas;
    for (int level = 60; level < 70; ++level) {
        const bool glows = std::set<int>{4, 5, 7, 9}.count(level % 10) > 0;
        int fireflies = 0;
        for (int t = -1; t <= 24; ++t) {
            const Ctx c = ctxOf(level, t);
            const std::vector<Item> items = gathered(level, t);
            for (const Item& it : items) {
                const Place p = placeOf(c, it.x, it.y);
                const std::string where = "level " + std::to_string(level) + " tile " + std::to_string(t) + " kind " +
                                          std::to_string(it.kind) + " at " + std::to_string(it.x) + "," +
                                          std::to_string(it.y);
                if (it.kind == Firefly) {
                    ++fireflies;
                    fireflyAreas.insert(p.area);
                    EXPECT_EQ(it.layer, 8);
                }
                const bool tall = it.kind == Crown && (it.flags & 0xFF) == 5;
                if (it.kind == Eyes || it.kind == Vine || tall) {
                    EXPECT_EQ(p.area, AreaForest) << where;
                }
                const bool tree = it.kind == Crown || it.kind == Palm;
                if (tree && p.area == AreaTemple) {
                    const TempleSite s = templeOf(c, p.section);
                    EXPECT_GE(courtDistance(s, it.x, it.y), s.half + 40) << where;
                }
                // Rocks in flowing water stand well inside the river.
                if (it.kind == Rock && (it.flags & 0xFF) == 1) {
                    const River r = riverAt(c, it.y);
                    EXPECT_LT(std::fabs(it.x - r.centreX) - r.halfWidth, -6) << where;
                }
                if (it.flags & kShadow) {
                    EXPECT_TRUE(it.layer == 2 || it.layer == 5) << where;
                }
            }
        }
        if (glows)
            EXPECT_GT(fireflies, 100) << "level " << level;
        else
            EXPECT_EQ(fireflies, 0) << "level " << level;
    }
    EXPECT_EQ(fireflyAreas.size(), 8u);
}

// Every seam carries its hedge; the list passes its 512 reserved only in
// busy tiles, and no tile is empty.
TEST(W6Gather, HedgesAndCounts) {
    for (int level = 60; level < 70; ++level)
        for (int t = 0; t <= 24; ++t) {
            const std::vector<Item> items = gathered(level, t);
            EXPECT_GT(items.size(), 20u) << "level " << level << " tile " << t;
            EXPECT_LT(items.size(), 2000u);
            const double y0 = 400.0 * t, y1 = y0 + 400;
            for (int D = static_cast<int>(std::floor(y0 / 1200)); D <= static_cast<int>(std::floor(y1 / 1200)); ++D) {
                if (1200.0 * D < y0 + 100 || 1200.0 * D > y1 - 100) continue;
                int hedge = 0;
                for (const Item& it : items)
                    if (it.layer == 1 && (it.kind == Bush || it.kind == Fern) && std::fabs(it.y - 1200.0 * D) < 100) ++hedge;
                EXPECT_GE(hedge, 20) << "level " << level << " boundary " << D;
            }
        }
}

}  // namespace
