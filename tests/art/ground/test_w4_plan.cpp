// The Ice Moon's plan without pictures: section boundaries and kinds, the
// region answer, plate cells, the base colours' promises and the object
// streams' first draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "art/ground/w4_internal.h"

namespace {

using namespace gfx::w4;

// Compares the channels exactly, with no tolerance: the tests that use it ask for the same
// arithmetic result, not a similar colour. A NaN channel makes it false.
bool same(const RGB& a, const RGB& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Y grows from lower to higher section numbers, so boundary k is the lower end of section k. The
// allowed gap of 960 to 1440 is 1200 plus or minus 240, which leaves each of its two ends 120
// units to move.
TEST(W4Sections, BoundariesStayNearTheirGridAndBelongToTheUpperSection) {
    for (int level = 0; level < 100; ++level) {
        const Level L = levelOf(level);
        for (int k = -10; k <= 40; ++k) {
            const double b = boundary(L, k), gap = b - boundary(L, k - 1);
            const std::string where = "level " + std::to_string(level) + " k " + std::to_string(k);
            EXPECT_GE(gap, 960) << where;
            EXPECT_LE(gap, 1440) << where;
            EXPECT_EQ(sectionOf(L, b), k) << where;
            // nextafter gives the largest double below b, so section k - 1 runs right up to the
            // boundary and no value falls between the two sections.
            EXPECT_EQ(sectionOf(L, std::nextafter(b, -1e9)), k - 1) << where;
            EXPECT_EQ(sectionOf(L, (b + boundary(L, k + 1)) / 2), k) << where;
        }
    }
}

// Eight inserts that fill a set of eight leave no room for a repeat, so each block is a
// permutation. Negative blocks count too: block -3 is sections -24 to -17.
TEST(W4Sections, BlocksArePermutationsAndNeighboursDiffer) {
    for (int level = 0; level < 100; ++level) {
        const Level L = levelOf(level);
        for (int block = -3; block <= 5; ++block) {
            std::set<int> kinds;
            for (int i = 0; i < 8; ++i) kinds.insert(kindOf(L, 8 * block + i));
            EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "level " << level << " block " << block;
        }
        // A permutation says nothing about the joins between blocks, such as sections 7/8 or -1/0.
        // This walk crosses those joins as well as the pairs inside a block.
        for (int s = -25; s <= 40; ++s)
            EXPECT_NE(kindOf(L, s), kindOf(L, s + 1)) << "level " << level << " sections " << s << "/" << s + 1;
    }
}

// levelOf keeps the kinds of the sections a stage can reach in a table; a
// Level without it shuffles every time. Both must give the same kind, in
// the table, at its ends and past them.
TEST(W4Sections, KindTableMatchesTheShuffle) {
    for (int level = 0; level < 100; ++level) {
        const Level tabled = levelOf(level);
        // Seed and offset are copied so that the table is the only difference between the two
        // levels. The assertion below makes sure the bare one really has no table; otherwise the
        // loop would compare the table with itself.
        const Level bare{.level = level, .seed = tabled.seed, .offset = tabled.offset};
        ASSERT_EQ(bare.kindsCount, 0);
        for (int s = tabled.kindsFirst - 20; s <= tabled.kindsFirst + tabled.kindsCount + 20; ++s)
            EXPECT_EQ(kindOf(tabled, s), kindOf(bare, s)) << "level " << level << " section " << s;
    }
}

// Away from both boundaries the answer is one kind, found without noise;
// near one the two kinds meet, sharper in the narrow form.
TEST(W4Sections, RegionAnswersAwayFromAndAtTheSeams) {
    for (int level = 40; level < 50; ++level) {
        const Level L = levelOf(level);
        for (int k = -2; k <= 12; ++k) {
            // The samples keep 191 units from both boundaries, while the last checks of this loop
            // go to 185 from the lower one. The zone where two kinds are reported therefore has to
            // end between these distances.
            const double lo = boundary(L, k), hi = boundary(L, k + 1);
            for (double Y = lo + 191; Y < hi - 191; Y += 37)
                for (double x : {0.0, 123.4, 600.0}) {
                    // The counter is read once before both forms, so neither the wide nor the
                    // narrow lookup may evaluate the warp here.
                    const long long before = warpCount();
                    for (bool wide : {false, true}) {
                        const Region g = regionAt(L, x, Y, wide);
                        EXPECT_EQ(g.below, kindOf(L, k));
                        EXPECT_EQ(g.above, kindOf(L, k));
                        EXPECT_EQ(g.t, 0);
                    }
                    EXPECT_EQ(warpCount(), before) << "level " << level << " Y " << Y;
                }
            // Far below the warped line the lower kind, far above the upper.
            const Region under = regionAt(L, 300, lo - 185, false), over = regionAt(L, 300, lo + 185, false);
            // At 185 units the region still names both kinds, k - 1 below and k above, whichever
            // side is asked. Only dominant() tells which of them holds the point.
            EXPECT_EQ(under.dominant(), kindOf(L, k - 1));
            EXPECT_EQ(over.dominant(), kindOf(L, k));
            EXPECT_EQ(under.below, kindOf(L, k - 1));
            EXPECT_EQ(under.above, kindOf(L, k));
        }
    }
}

// The half mix needs no rounding: 0x10 + 0xF0, 0x20 + 0xE0 and 0x30 + 0xD0 each make 0x100, so
// each channel is 0x80. Without the clamp, t = -3 would drive the channels below zero and spoil
// the packed colour.
TEST(W4Sections, MixuEndsAndClamps) {
    struct Case {
        double t;
        u32 want;
    };
    for (const Case c : {Case{.t = 0, .want = 0x102030}, Case{.t = 1, .want = 0xF0E0D0}, Case{.t = -3, .want = 0x102030},
                         Case{.t = 7, .want = 0xF0E0D0}, Case{.t = 0.5, .want = 0x808080}})
        EXPECT_EQ(mixu(0x102030, 0xF0E0D0, c.t), c.want) << "t " << c.t;
}

// Walks along a row until the plate changes, then narrows the border down.
struct Border {
    // A default Border means that no change of plate was met; x and Y hold a position only when
    // found is true.
    double x = 0, Y = 0;
    bool found = false;
};
// The scan leaves a at the last point still on the first plate and b at the first point off it, at
// most 0.5 apart. It gives up after four cell widths.
Border borderOn(const Level& L, const PlateCfg& cfg, double Y, double x0) {
    const u32 first = plateAt(L, x0, Y, cfg).id;
    double a = x0, b = x0;
    for (double x = x0; x < x0 + 4 * cfg.cell; x += 0.5)
        if (plateAt(L, x, Y, cfg).id != first) {
            b = x;
            break;
        } else {
            a = x;
        }
    // The plate at x0 is the first plate itself, so b can only have moved to a larger x. An
    // unmoved b means the scan found no change.
    if (b == x0) return {};
    // Each halving keeps a on the first plate and b off it. Sixty of them shrink the 0.5 bracket
    // to neighbouring doubles; further rounds then change nothing.
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        (plateAt(L, m, Y, cfg).id == first ? a : b) = m;
    }
    return {(a + b) / 2, Y, true};
}

// The plates on both sides of a border must agree on its random value, and the edge distance must
// reach zero there. Otherwise a gap drawn from both sides would show a step or a sliver.
TEST(W4Plates, BordersAreSharedAndHaveNoWidth) {
    struct Case {
        const PlateCfg* cfg;
        const char* name;
    };
    for (const Case c : {Case{&kRock, "rock"}, Case{&kSeaPlates, "sea"}, Case{&kPackPlates, "pack"},
                         Case{&kBasalt, "basalt"}})
        for (int level : {40, 47}) {
            const Level L = levelOf(level);
            int borders = 0;
            for (double Y = -300; Y < 900; Y += 53) {
                const Border b = borderOn(L, *c.cfg, Y, 17);
                if (!b.found) continue;
                const Plate left = plateAt(L, b.x - 0.01, Y, *c.cfg), right = plateAt(L, b.x + 0.01, Y, *c.cfg);
                // Floes end at their rim disc too, where no neighbour lies.
                if (std::fabs(left.edge) > 0.05 || std::fabs(right.edge) > 0.05) continue;
                // Only borders with an edge near zero on both sides are counted. The check after
                // the rows keeps the test from passing when nearly all of them were skipped.
                ++borders;
                EXPECT_EQ(left.pairRand, right.pairRand) << c.name << " Y " << Y;
                EXPECT_NEAR(plateAt(L, b.x, Y, *c.cfg).edge, 0, 1e-6) << c.name << " Y " << Y;
                // With the edge at zero, this asks for a gap above zero: the border itself lies
                // inside the gap between the plates.
                EXPECT_LT(plateAt(L, b.x, Y, *c.cfg).edge, plateAt(L, b.x, Y, *c.cfg).gap);
            }
            EXPECT_GT(borders, 5) << c.name;
        }
}

// Slabs, pack ice and basalt are plain cells: their rim lies beyond every
// border, so an endless rim answers the same.
TEST(W4Plates, RimStepLeavesPlainCellsAlone) {
    // Only the radius of a copy is changed, so a differing field can come from the rim step alone.
    // The comparisons are exact because that step must not touch the result of a plain cell.
    for (const PlateCfg* cfg : {&kRock, &kPackPlates, &kBasalt}) {
        PlateCfg endless = *cfg;
        endless.radius = 1e9;
        const Level L = levelOf(44);
        for (double Y = -500; Y < 1500; Y += 7.3)
            for (double x = -5; x < 610; x += 11.7) {
                const Plate a = plateAt(L, x, Y, *cfg), b = plateAt(L, x, Y, endless);
                ASSERT_EQ(a.id, b.id);
                ASSERT_EQ(a.edge, b.edge) << "salt " << cfg->salt << " at " << x << ", " << Y;
                ASSERT_EQ(a.nx, b.nx);
                ASSERT_EQ(a.ny, b.ny);
            }
    }
    // Sea floes do end at their rim: open water away from any border.
    const Level L = levelOf(44);
    // A negative edge marks a point past the rim. One such point is enough to show that the rim
    // step is active for sea floes.
    int rimmed = 0;
    for (double Y = 0; Y < 2000; Y += 5)
        for (double x = 0; x < 600; x += 5) rimmed += plateAt(L, x, Y, kSeaPlates).edge < 0;
    EXPECT_GT(rimmed, 0);
}

// Kind 7 is the channel itself; 8, -1 and 1000 lie outside the range 0 to 7 and must be caught
// before they are used as an index.
TEST(W4Pixels, KindsOutsideTheTableAreTheChannel) {
    const Level L = levelOf(42);
    for (double Y : {-250.0, 30.0, 1777.0})
        for (double x : {3.0, 299.5, 580.0}) {
            const RGB want = pxChannel(L, x, Y);
            for (int kind : {7, 8, -1, 1000}) EXPECT_TRUE(same(pxKind(L, kind, x, Y), want)) << "kind " << kind;
        }
}

// Spring pools: nothing up to noise 0.68, the pool colour itself from 0.70.
TEST(W4Pixels, SpringPoolsSwitchOnBetweenTheirThresholds) {
    const Level L = levelOf(45);
    // The test rebuilds the pool noise from this seed, the scale 45 and the offset t + 3. A change
    // to these in the shader has to be made here too, or the thresholds no longer line up.
    const u32 t = L.seed ^ 0x5b00u;
    // Accepts either of two colours unpacked to 0..1; the small tolerance covers only rounding in
    // that conversion.
    auto isPool = [](const RGB& c) {
        auto is = [&](u32 h) {
            return std::fabs(c.r - ((h >> 16) & 0xFF) / 255.0) < 1e-12 &&
                   std::fabs(c.g - ((h >> 8) & 0xFF) / 255.0) < 1e-12 && std::fabs(c.b - (h & 0xFF) / 255.0) < 1e-12;
        };
        return is(0x586C84) || is(0x6A8299);
    };
    int full = 0, none = 0;
    for (double Y = 0; Y < 3000; Y += 3.1)
        for (double x = 0; x < 600; x += 3.7) {
            // Values between 0.68 and 0.70 belong to the transition and are not judged. The two
            // counters make sure that both sides of it were sampled.
            const double a = gfx::noise::fbm(x / 45, Y / 45, 3, t + 3);
            if (a >= 0.70) {
                ++full;
                EXPECT_TRUE(isPool(pxKind(L, Springs, x, Y))) << x << ", " << Y;
            } else if (a <= 0.68) {
                ++none;
                EXPECT_FALSE(isPool(pxKind(L, Springs, x, Y))) << x << ", " << Y;
            }
        }
    EXPECT_GT(full, 10);
    EXPECT_GT(none, 10);
}

// Off the river and its banks, where no drift reaches, the falls are bare
// rock.
TEST(W4Pixels, FallsAwayFromRiverAndSnowAreBareRock) {
    int bare = 0;
    for (int level : {40, 44, 49}) {
        const Level L = levelOf(level);
        for (double Y = -400; Y < 2400; Y += 6.1)
            for (double x = 0; x < 600; x += 6.7) {
                const double j = gfx::noise::fbm(x / 90, Y / 90, 3, L.seed ^ 0xfa00u);
                // Skips points where the noise is above 0.37 or that lie within 9 units of the
                // river's side. What remains must equal the rock shader exactly, without a trace
                // of blending.
                if (j > 0.37 || std::fabs(x - riverCentre(L, Y)) <= riverHalfWidth(Y) + 9) continue;
                ++bare;
                ASSERT_TRUE(same(pxFalls(L, x, Y), rockPx(L, x, Y, 0x343D4A, 0x404A58, 0x6A7686, 0x1E252E)))
                    << "level " << level << " at " << x << ", " << Y;
            }
    }
    EXPECT_GT(bare, 1000);
}

// The object streams' first draws.
TEST(W4Objects, ZeroSeedStreamAndBlobDraws) {
    // Seed zero must still give a working stream. These values pin the generator, since another
    // sequence would move the objects placed from it.
    Rng r(0);
    EXPECT_DOUBLE_EQ(r(), 0.04794460820821573);
    EXPECT_DOUBLE_EQ(r(), 0.18098820334602614);
    EXPECT_DOUBLE_EQ(r(), 0.7248417571092699);
    for (int n : {5, 6, 16}) {
        Rng a(12345), b(12345);
        const Pts pts = blob(a, 10, -20, 8, n, 0.3, 1.0);
        ASSERT_EQ(pts.size(), static_cast<std::size_t>(n));
        // blob must take two draws per point, 32 for n = 16. Equal states afterwards show that it
        // took neither more nor fewer, so whatever is drawn next from the stream stays put.
        for (int k = 0; k < 2 * n; ++k) b();
        EXPECT_EQ(a.x, b.x) << "n " << n;
        // The centre is (10, -20), hence the plus sign. The largest radius is 8 * (1 + 0.3) =
        // 10.4.
        for (const P& p : pts) EXPECT_LE(std::hypot(p.x - 10, p.y + 20), 8 * 1.3 + 1e-9);
    }
    // A draw equal to the density keeps its cell.
    EXPECT_TRUE(keeps(0.45, 0.45));
    EXPECT_FALSE(keeps(std::nextafter(0.45, 1.0), 0.45));
}

TEST(W4Objects, ZeroHashCellsSitWhereTheyShould) {
    // The stream is seeded with zero directly instead of with a cell's hash, so the expected
    // numbers follow from the draws pinned above.
    Rng crevasses(0);
    const CrevasseCell c = crevasseCell(crevasses, 0, 0);
    ASSERT_FALSE(c.empty);
    EXPECT_EQ(c.count, 2);
    EXPECT_DOUBLE_EQ(c.angle, 0.010005131960221014);
    EXPECT_DOUBLE_EQ(c.spacing, 26.410605812704908);
    EXPECT_DOUBLE_EQ(c.stagger, 1.5345562419030792);
    struct Case {
        int i, j;
    };
    for (const Case k : {Case{0, 0}, Case{-1, 3}, Case{2, -5}}) {
        // Both streams start alike but are used differently. The fraction 0.30859 is 0.2 + 0.6 *
        // 0.18099, the second draw: it gives the mound its x and the needle its Y. The needle
        // takes its x from the first draw, so the third, 0.72484, is still left for the noise
        // comparison.
        Rng m(0), n(0);
        const Spot mound = moundSpot(m, k.i, k.j), needle = needleSpot(n, k.i, k.j);
        ASSERT_TRUE(mound.ok);
        EXPECT_DOUBLE_EQ(mound.x, 250 * (k.i + 0.3085929220076157));
        EXPECT_DOUBLE_EQ(mound.Y, 250 * (k.j + 0.6349050542655621));
        EXPECT_DOUBLE_EQ(needle.x, 90 * (k.i + 0.22876676492492945));
        EXPECT_DOUBLE_EQ(needle.Y, 90 * (k.j + 0.3085929220076157));
        EXPECT_DOUBLE_EQ(n(), 0.7248417571092699) << "the draw compared with the needle noise";
    }
}

// The offset and the scale are tried one at a time. Scaling works about the given centre: from (1,
// 1), the point (-3, 4) goes to 1 - 4 * 1.18 = -3.72 and 1 + 3 * 1.18 = 4.54.
TEST(W4Objects, ShiftedOffsetsAndScales) {
    const Pts pts{{1, 2}, {-3, 4}};
    const Pts moved = shifted(pts, 2, -1, 1, {});
    EXPECT_EQ(moved[1].x, -1);
    EXPECT_EQ(moved[1].y, 3);
    const Pts scaled = shifted(pts, 0, 0, 1.18, {1, 1});
    EXPECT_DOUBLE_EQ(scaled[1].x, 1 + (-4) * 1.18);
    EXPECT_DOUBLE_EQ(scaled[1].y, 1 + 3 * 1.18);
}

}  // namespace
