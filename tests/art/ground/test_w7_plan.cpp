// The Orbital Shipyard's plan without whole tiles: generators, the section
// kinds, which sections a tile paints, the seam and grime numbers, the
// kit's measures and the layouts of belts, dock, gears and openings, and
// how far placed things keep from their section's ends.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/ground/tile_bench.h"
#include "art/ground/w7_internal.h"

namespace {

using namespace gfx::w7;

// The pinned value fixes the hash's exact output, left-out words count as zeros, and a negative
// word hashes like the unsigned word with the same bits.
TEST(W7Generators, HashAndStreams) {
    EXPECT_EQ(hash4(5, 70), 0xe2071f71u);
    for (u32 k : {0u, 1u, 5u, 0xffffffffu}) EXPECT_EQ(hash4(k, 70), hash4(k, 70, 0, 0));
    // Signed words enter as their bit pattern.
    EXPECT_EQ(hash4(word(-1), 3), hash4(0xffffffffu, 3));
    // Key 0 is among the keys tried, and four draws from each must stay in [0, 1), with 1 itself
    // excluded.
    for (u32 k = 0; k < 2000; ++k) {
        Rng r = rngFrom(k);
        ASSERT_NE(r.x, 0u) << k;
        for (int i = 0; i < 4; ++i) {
            const double v = r.next();
            ASSERT_GE(v, 0.0);
            ASSERT_LT(v, 1.0);
        }
        ASSERT_NE(r.x, 0u);
    }
}

TEST(W7Generators, Mixc) {
    struct Case {
        u32 a, b;
        double t;
        u32 expect;
    };
    // Each byte is mixed by itself and rounded. At 0.4 red goes from 138 to 74 as 138 - 25.6 =
    // 112.4, so 112 or 0x70; green gives 108.4, so 0x6c; blue 75.2, so 0x4b. A t below 0 or above
    // 1 is held to the nearer end colour.
    const Case cases[] = {
        {.a = 0x8a6e40, .b = 0x4a6a5c, .t = 0.4, .expect = 0x706c4b},
        {.a = 0x8a6e40, .b = 0x4a6a5c, .t = -0.5, .expect = 0x8a6e40},
        {.a = 0x8a6e40, .b = 0x4a6a5c, .t = 1.5, .expect = 0x4a6a5c},
        {.a = 0x7c4e38, .b = 0x4a6a5c, .t = 0.55, .expect = 0x615d4c},
        {.a = 0x000000, .b = 0xffffff, .t = 0.5, .expect = 0x808080},  // a half rounds away from zero
    };
    for (const Case& c : cases) EXPECT_EQ(mixc(c.a, c.b, c.t), c.expect) << std::hex << c.a << " " << c.b << " " << c.t;
}

TEST(W7Plan, BlocksHoldEveryKindAndNeighboursDiffer) {
    for (int level = 0; level < 100; ++level)
        for (int block = -4; block <= 12; ++block) {
            std::set<int> kinds;
            for (int i = 0; i < 8; ++i) kinds.insert(kindOf(level, 8 * block + i));
            EXPECT_EQ(kinds.size(), 8u) << "level " << level << " block " << block;
            // Starts one section before the block and ends with the pair (8 block + 7, 8 block +
            // 8), so the joins to the blocks on either side are checked too, where two separate
            // permutations meet.
            for (int s = 8 * block - 1; s < 8 * block + 8; ++s)
                EXPECT_NE(kindOf(level, s), kindOf(level, s + 1)) << "level " << level << " sections " << s;
        }
}

TEST(W7Plan, KindsOfTwoLevels) {
    struct Case {
        int level;
        std::vector<int> kinds;  // sections -1..8
    };
    // The first entry is section -1, so sections 0 to 7 are entries 1 to 8 and hold each kind
    // once; the outer two entries belong to the blocks before and after.
    const Case cases[] = {
        {.level = 70, .kinds = {6, 1, 5, 6, 3, 2, 4, 0, 7, 1}},
        {.level = 77, .kinds = {6, 1, 2, 0, 4, 7, 3, 6, 5, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (int s = -1; s <= 8; ++s) got.push_back(kindOf(c.level, s));
        EXPECT_EQ(got, c.kinds) << "level " << c.level;
    }
    // The global level picks the plan, not the level within the world.
    std::vector<int> seven, seventySeven;
    // Levels 7 and 77 share their last digit, so a plan made from level % 10 would give the same
    // sixteen kinds for both.
    for (int s = 0; s < 16; ++s) {
        seven.push_back(kindOf(7, s));
        seventySeven.push_back(kindOf(77, s));
    }
    EXPECT_NE(seven, seventySeven);
}

// Three tiles of 400 units make a section of 1200. The middle one, 3k + 1, stays 400 units from
// both ends, beyond the reach of a seam, and needs one section. The outer two touch a boundary and
// need the sections on both sides: tile 0 takes -1 and 0, tile 2 takes 0 and 1.
TEST(W7Plan, SectionsOfATile) {
    struct Case {
        int tile, first, count;
    };
    const Case cases[] = {
        {.tile = 1, .first = 0, .count = 1},   {.tile = 4, .first = 1, .count = 1},
        {.tile = -2, .first = -1, .count = 1}, {.tile = 0, .first = -1, .count = 2},
        {.tile = 2, .first = 0, .count = 2},   {.tile = 3, .first = 0, .count = 2},
        {.tile = -1, .first = -1, .count = 2},  // 3k + 2 with k = -1
    };
    for (const Case& c : cases) {
        const Sections s = sectionsOf(c.tile);
        EXPECT_EQ(s.first, c.first) << "tile " << c.tile;
        EXPECT_EQ(s.count, c.count) << "tile " << c.tile;
    }
    for (int t = -30; t <= 60; ++t) {
        // C++ keeps the sign in %, so the remainder is shifted into 0..2: tile -2 gives -2, then
        // 1, a middle tile.
        const int m = ((t % 3) + 3) % 3;
        EXPECT_EQ(sectionsOf(t).count, m == 1 ? 1 : 2) << "tile " << t;
    }
}

TEST(W7Plan, SeamAlphaAndGrimeStayInTheirBands) {
    for (int level : {70, 75, 79})
        for (int s = -2; s <= 10; ++s)
            for (double x = 0.25; x < 600; x += 7.3) {
                // Section s is fully absent below its lower seam and fully present above it. The
                // values must be exactly 0 and 255, since a tile that leaves a section out relies
                // on it adding nothing there.
                EXPECT_EQ(seamAlpha(level, s, x, 1200.0 * s - 140.01), 0);
                EXPECT_EQ(seamAlpha(level, s, x, 1200.0 * s - 500), 0);
                EXPECT_EQ(seamAlpha(level, s, x, 1200.0 * s + 140.01), 255);
                EXPECT_EQ(seamAlpha(level, s, x, 1200.0 * s + 700), 255);
                // The seam wanders at most 90 + 22 units from 1200 s.
                EXPECT_EQ(seamAlpha(level, s, x, 1200.0 * s - 113), 0);
                EXPECT_EQ(seamAlpha(level, s, x, 1200.0 * s + 113), 255);
            }
    // Both start on the wrong side of the band, so the first sample replaces them.
    double lo = 10, hi = -10;
    for (double Y = -2000; Y < 12000; Y += 3.7)
        for (double x = 0.1; x < 600; x += 13.1) {
            const double f = grimeFactor(x, Y);
            lo = std::min(lo, f);
            hi = std::max(hi, f);
        }
    // The band alone would also accept a constant factor of 1; the last check demands some real
    // darkening.
    EXPECT_GE(lo, 0.68);
    EXPECT_LE(hi, 1.02);
    EXPECT_LT(lo, 0.75);  // the blotches do show
}

TEST(W7Kit, Measures) {
    // At 40 the holes sit midway between hub and rim, (13.6 + 31.6) / 2 = 22.6, and reach from
    // 16.12 to 29.08, which leaves 2.52 units of metal on each side.
    const GearShape g = gearShape(40);
    EXPECT_EQ(g.teeth, 10);
    EXPECT_NEAR(g.depth, 4.4, 1e-9);
    EXPECT_NEAR(g.rim, 31.6, 1e-9);
    EXPECT_NEAR(g.hub, 13.6, 1e-9);
    EXPECT_TRUE(g.holes);
    EXPECT_NEAR(g.holeRadius, 6.48, 1e-9);
    EXPECT_NEAR(g.holeRing, 22.6, 1e-9);
    EXPECT_EQ(g.bolts, 6);
    for (double R : {8.0, 20.0, 34.0}) EXPECT_FALSE(gearShape(R).holes) << R;
    // Small and large gears alike keep at least 8 teeth and a tooth depth held between 3.5 and 8.
    for (double R = 1; R < 120; R += 0.5) {
        const GearShape s = gearShape(R);
        EXPECT_GE(s.teeth, 8);
        EXPECT_GE(s.depth, 3.5);
        EXPECT_LE(s.depth, 8);
    }
    EXPECT_EQ(domeRivets(24), 7);
    EXPECT_EQ(domeRivets(3), 0);
    EXPECT_EQ(tubeCollars(12), 0);
    EXPECT_EQ(tubeCollars(12.5), 1);
}

// Sections of level `level` of kind `kind`, over a few blocks.
std::vector<int> sectionsOfKind(int level, int kind) {
    // These 48 sections are six whole blocks, so each kind turns up six times and the loops over
    // the result are not empty. The sections come in ascending order.
    std::vector<int> out;
    for (int s = -8; s < 40; ++s)
        if (kindOf(level, s) == kind) out.push_back(s);
    return out;
}

TEST(W7Layout, BeltsPitAndShip) {
    for (int level = 0; level < 100; ++level) {
        for (int s : sectionsOfKind(level, Belts)) {
            const auto belts = beltLayout(ctxOf(level, s, 3 * s + 1));
            // The three windows are 24 units wide and start 190 apart, so the belts keep their
            // order from left to right.
            const double lo[3] = {28, 218, 408};
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(belts[i].x, lo[i]);
                EXPECT_LE(belts[i].x, lo[i] + 24);
                EXPECT_GE(belts[i].w, 74);
                EXPECT_LE(belts[i].w, 92);
            }
        }
        for (int s : sectionsOfKind(level, Dock)) {
            const Pit p = pitOf(ctxOf(level, s, 3 * s + 1));
            const double W = p.x1 - p.x0;
            EXPECT_GE(W, 340);
            EXPECT_LE(W, 410);
            EXPECT_NEAR(p.stern - p.bow, 780, 1e-9);
            EXPECT_GE(p.stern - p.buildLine, 234);
            // The beam counts as a half-width from x = 300, the middle of the 600-unit tile. In a
            // centred pit 340 wide, starting at 130, it may be at most 145.5.
            EXPECT_GE(300 - p.beam - p.x0, 24.5);
            EXPECT_GE(p.x1 - (300 + p.beam), 24.5);
        }
    }
}

// Things recorded while painting every tile of sections -1..8 of a level
// (regions only, on a tiny surface).
std::vector<Placed> placedIn(int level) {
    std::vector<Placed> all;
    // The recorder points at a local vector, so it must be cleared before this function returns,
    // or later painting would write through a dangling pointer.
    recorder() = &all;
    for (int t = -3; t <= 26; ++t)
        tilebench::onImage(6, 4, [&](cairo_t* cr) {
            cairo_scale(cr, 0.01, 0.01);
            paintTile(cr, level, t, {.grime = false});
        });
    recorder() = nullptr;
    return all;
}

TEST(W7Layout, ThingsKeepAwayFromSectionEnds) {
    std::set<int> seen;
    for (int level = 70; level < 80; ++level)
        for (const Placed& p : placedIn(level)) {
            seen.insert(p.what);
            // Drawing coordinates grow downwards and sections are stacked upwards, so section 0
            // runs from -1200 at its top to 0. The margins below all exceed the 112 units a seam
            // can wander, which keeps the seam from cutting through a thing.
            const double secTop = -1200.0 * (p.section + 1), secBottom = -1200.0 * p.section;
            const double margin = p.what == kGearSpot ? 122 : p.what == kTrussItem ? 118 : p.what == kPit ? 170 : 118;
            const std::string where = "level " + std::to_string(level) + " section " + std::to_string(p.section) +
                                      " thing " + std::to_string(p.what) + " at " + std::to_string(p.y0);
            EXPECT_GE(p.y0 - secTop, margin) << where;
            EXPECT_GE(secBottom - p.y1, margin) << where;
            if (p.what == kTrussItem) {
                EXPECT_GE(p.y0 + 95 - secTop, 213) << where;
            }
            // An iris with its shadow must fit in one tile. The values are mostly negative, hence
            // floor: from -790 to -420 both ends give -2, while a lower end of -410 would reach
            // -394 and give -1.
            if (p.what == kIris) {
                // Its shadow reaches 15 units below the disc of 1.15 R.
                EXPECT_EQ(std::floor(p.y0 / 400), std::floor((p.y1 + 16) / 400)) << where;
            }
        }
    // Without this a kind that is never placed would pass the margin checks unnoticed.
    for (int what : {kPlate, kPipe, kCrossPipe, kTank, kGearSpot, kTrussItem, kIris, kOpening, kBridge, kDome, kFreight, kPit})
        EXPECT_TRUE(seen.count(what)) << "never placed: " << what;
}

// Each tile builds the list anew, so the values must match exactly or a gear crossing a tile edge
// would not line up. The spacing check starts at i + 2 because a child may touch its parent, so
// gears next to each other in the list are exempt.
TEST(W7Layout, GearListIsTheSameInEveryTileOfTheSection) {
    int gears = 0;
    for (int level = 70; level < 80; ++level)
        for (int s : sectionsOfKind(level, Gears)) {
            const std::vector<GearSpot> a = gearList(ctxOf(level, s, 3 * s));
            for (int t : {3 * s + 1, 3 * s + 2}) {
                const std::vector<GearSpot> b = gearList(ctxOf(level, s, t));
                // Stops the test on unequal sizes, as the loop below indexes both lists by the
                // length of the first.
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t i = 0; i < a.size(); ++i) {
                    EXPECT_EQ(a[i].x, b[i].x);
                    EXPECT_EQ(a[i].y, b[i].y);
                    EXPECT_EQ(a[i].seed, b[i].seed);
                }
            }
            gears += static_cast<int>(a.size());
            // Apart from parent and child, gears keep 6 units.
            for (std::size_t i = 0; i < a.size(); ++i)
                for (std::size_t j = i + 2; j < a.size(); ++j)
                    EXPECT_GE(std::hypot(a[i].x - a[j].x, a[i].y - a[j].y), a[i].R + a[j].R + 6 - 1e-9);
        }
    EXPECT_GT(gears, 50);
}

TEST(W7Layout, PipeRunsClearTheCatwalk) {
    for (int level = 0; level < 100; ++level)
        for (int s : sectionsOfKind(level, Pipes)) {
            // Filled in by pipeRuns, which the range loop calls once before its first pass, so the
            // value is ready for every check.
            double X = 0;
            // The full name is needed: inside a test body plain Run would find the member function
            // of testing::Test.
            for (const gfx::w7::Run& r : pipeRuns(ctxOf(level, s, 3 * s + 1), &X)) {
                // The catwalk takes X to X + 50. Runs on its left keep 4 units away, those on its
                // right may touch it: with X = 200 and d = 20, x is at most 186 or at least 260.
                EXPECT_TRUE(r.x + r.d / 2 <= X - 4 || X + 50 <= r.x - r.d / 2) << level << " " << s;
                EXPECT_GE(r.y0 - (-1200.0 * (s + 1)), 132);
                EXPECT_GE(-1200.0 * s - r.y1, 132);
            }
        }
}

// A bridge near a tile edge is drawn in both tiles it reaches, or in
// neither when the opening has no room for it.
TEST(W7Layout, BridgesNearTileEdgesAreDrawnInBothTiles) {
    int nearEdges = 0;
    for (int level = 0; level < 100; ++level)
        for (int s : sectionsOfKind(level, Openings)) {
            // One list per tile, so that what the three tiles of a section drew can be compared.
            std::vector<std::vector<Placed>> byTile(3);
            for (int i = 0; i < 3; ++i) {
                recorder() = &byTile[i];
                tilebench::onImage(6, 4, [&](cairo_t* cr) {
                    cairo_scale(cr, 0.01, 0.01);
                    hullOpenings(cr, ctxOf(level, s, 3 * s + i));
                });
                recorder() = nullptr;
            }
            auto has = [](const std::vector<Placed>& v, const Placed& p) {
                // Exact comparison, because each tile must work out the same place for the bridge
                // by itself.
                for (const Placed& q : v)
                    if (q.what == kBridge && q.y0 == p.y0 && q.x == p.x) return true;
                return false;
            };
            for (int i = 0; i < 3; ++i)
                for (const Placed& p : byTile[i]) {
                    if (p.what != kBridge) continue;
                    // The recorded region starts 5 units above the bridge's own line, and the
                    // bridge reaches from yb - 5 to yb + 36. In section 0 a bridge at -410 covers
                    // -415 to -374, so it meets tile 0 and tile 1 and both must have recorded it.
                    const double yb = p.y0 + 5;
                    for (int j = 0; j < 3; ++j) {
                        const double top = -400.0 * (3 * s + j + 1), bottom = -400.0 * (3 * s + j);
                        if (yb + 36 > top && yb - 5 < bottom) {
                            EXPECT_TRUE(has(byTile[j], p)) << "level " << level << " section " << s << " bridge " << yb;
                            // Counts the checks against another tile; the final expectation makes
                            // sure that some bridge really did cross an edge.
                            if (j != i) ++nearEdges;
                        }
                    }
                }
        }
    EXPECT_GT(nearEdges, 0);
}

}  // namespace
