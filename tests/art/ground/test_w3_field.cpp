// The Asteroid Belt's field: the level's parameters, the sections' kinds,
// the warped seams and their blends, the ring's density and the shading
// of single kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "art/ground/w3_internal.h"

namespace {

using namespace gfx::w3;

// The context is built for level 33, then its seed is replaced and levelParams run again, so the
// expected numbers follow from 0xABCD and not from the level.
TEST(W3Field, LevelParametersFromTheSeed) {
    Ctx c = contextOf(nullptr, 33, 0, 1);
    c.seed = 0xABCD;  // the generator's seed becomes 0, so it takes its replacement
    levelParams(c);
    // EXPECT_DOUBLE_EQ allows only 4 units in the last place, so adding, dropping or reordering a
    // draw from the generator shows up here.
    EXPECT_DOUBLE_EQ(c.ringAngle, -0.3145325043518844);
    EXPECT_DOUBLE_EQ(c.streamPhase, 5.539556991844972);
    EXPECT_DOUBLE_EQ(c.streamSwing, 86.36398949408469);
    EXPECT_EQ(c.nebulaPal, 2);
}

// kinds[i] holds the kind of section sec0 + i. Tile 0 starts in section 0 and its cache starts one
// section lower, so the seam below the tile can be looked up too.
TEST(W3Field, TileZeroCachesTheSectionsAroundIt) {
    for (int level = 30; level < 40; ++level) {
        const Ctx c = contextOf(nullptr, level, 0, 1);
        EXPECT_EQ(c.sec0, -1);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(c.kinds[i], regionOfSection(c.seed, i - 1)) << level << " " << i;
        // 2800 / 1200 is 2.33, which is section 2, and the cache again starts one lower.
        const Ctx far = contextOf(nullptr, level, 7, 1);  // y0 2800: sections 1..6
        EXPECT_EQ(far.sec0, 1);
    }
}

TEST(W3Field, BlocksArePermutationsAndNeighboursDiffer) {
    for (int level = 0; level < 100; ++level) {
        const u32 seed = levelSeed(level);
        for (int b = -3; b <= 5; ++b) {
            int seen = 0;
            // Eight sections set at most eight bits, so 0xFF means that each kind came up exactly
            // once in the block.
            for (int s = 8 * b; s < 8 * b + 8; ++s) seen |= 1 << regionOfSection(seed, s);
            EXPECT_EQ(seen, 0xFF) << "level " << level << " block " << b;
        }
        // This range also crosses the block borders, such as 7 to 8, where two permutations made
        // separately could repeat a kind.
        for (int s = -24; s < 40; ++s)
            EXPECT_NE(regionOfSection(seed, s), regionOfSection(seed, s + 1)) << "level " << level << " section " << s;
        // Section -9 is block -2's last, never moved; section -8 is block
        // -1's first, swapped away when it repeats -9.
        int p[8], q[8];
        cyclePerm(seed, -1, p);
        cyclePerm(seed, -2, q);
        EXPECT_EQ(regionOfSection(seed, -9), q[7]);
        // The swap exchanges the first two entries of the block. As p holds each kind once, p[1]
        // cannot equal q[7] when p[0] does.
        EXPECT_EQ(regionOfSection(seed, -8), p[0] == q[7] ? p[1] : p[0]);
        EXPECT_EQ(regionOfSection(seed, -1), p[7]);
    }
}

// The stage y at column x whose warped height is yw, by halving: the warp
// moves a height by at most 95 units.
double warped(const Ctx& c, double x, double y) {
    // This repeats the field's own warp and must change together with it: the 0.0045 scale, the 3
    // octaves, the seed offset 77 and the swing of 190. A noise value of 0.5 leaves y where it is,
    // and 1 raises it by 95.
    return y + 190 * (gfx::noise::fbm(0.0045 * x, 0.0045 * y, 3, c.seed + 77) - 0.5);
}
double stageYFor(const Ctx& c, double x, double yw) {
    // The bracket of 100 is wider than the warp's 95, so lo starts warped below yw and hi above
    // it. Each halving keeps that true, even if the warp is not monotonic.
    double lo = yw - 100, hi = yw + 100;
    // Far more halvings than a double can resolve: lo and hi end as neighbouring values, and
    // further rounds change nothing.
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (warped(c, x, mid) < yw ? lo : hi) = mid;
    }
    // hi is the end whose warped height is at or above yw. The case at exactly 100 relies on this,
    // since lo would fall just inside the seam.
    return hi;
}

// A boundary k of a level whose two kinds are (or are not) rock against space.
bool findBoundary(bool edge, Ctx& out, int& k) {
    for (int level = 30; level < 40; ++level) {
        const Ctx c = contextOf(nullptr, level, 8, 1);
        for (int b = 1; b < 8; ++b)
            if ((isSurface(regionOfSection(c.seed, b - 1)) != isSurface(regionOfSection(c.seed, b))) == edge) {
                // out and k are written only on a match, so a caller must check the result before
                // using them.
                out = c;
                k = b;
                return true;
            }
    }
    return false;
}

TEST(W3Field, SeamsBlendAcrossTheWarpedBoundary) {
    struct Case {
        bool edge;
        double d;        // distance above the warped boundary
        double lo, hi;   // where t must lie
        bool seam;       // both kinds meet
    };
    // A soft seam blends over 100 units to each side, and at -50 a straight ramp would give 0.25,
    // so the range 0.1 to 0.2 asks for an eased curve (smoothstep gives 0.156). A rock edge blends
    // only within about 9.5 units, yet at 9.6 both kinds are still reported, with t at exactly 0
    // or 1. The lower outside case is -100.5 because the search rounds upwards.
    const Case cases[] = {
        {.edge = false, .d = 100, .lo = 0, .hi = 0, .seam = false},
        {.edge = false, .d = -100.5, .lo = 0, .hi = 0, .seam = false},
        {.edge = false, .d = -50, .lo = 0.1, .hi = 0.2, .seam = true},
        {.edge = false, .d = 0, .lo = 0.499, .hi = 0.501, .seam = true},
        {.edge = true, .d = 100, .lo = 0, .hi = 0, .seam = false},
        {.edge = true, .d = -9.6, .lo = 0, .hi = 0, .seam = true},
        {.edge = true, .d = -9.5, .lo = 1e-6, .hi = 0.01, .seam = true},
        {.edge = true, .d = 0, .lo = 0.499, .hi = 0.501, .seam = true},
        {.edge = true, .d = 9.5, .lo = 0.99, .hi = 1 - 1e-6, .seam = true},
        {.edge = true, .d = 9.6, .lo = 1, .hi = 1, .seam = true},
    };
    for (const Case& cs : cases) {
        Ctx c;
        int k = 0;
        ASSERT_TRUE(findBoundary(cs.edge, c, k));
        const int below = regionOfSection(c.seed, k - 1), above = regionOfSection(c.seed, k);
        for (double x : {30.0, 300.0, 570.0}) {
            const std::string where = "edge " + std::to_string(cs.edge) + " d " + std::to_string(cs.d);
            const double y = stageYFor(c, x, 1200.0 * k + cs.d);
            // The search ends at or just above the wanted height: exactly 100 is outside.
            if (cs.d == 100) {
                EXPECT_GE(warped(c, x, y) - 1200.0 * k, 100) << where;
            }
            const Mix m = mixAt(c, x, y);
            EXPECT_GE(m.t, cs.lo) << where;
            EXPECT_LE(m.t, cs.hi) << where;
            if (cs.seam) {
                EXPECT_EQ(m.a, below) << where;
                EXPECT_EQ(m.b, above) << where;
                EXPECT_EQ(m.edge, cs.edge) << where;
                // The two weights share the whole between them; the tolerance covers rounding
                // only.
                EXPECT_NEAR(weightOf(c, below, x, y) + weightOf(c, above, x, y), 1, 1e-12) << where;
                for (int kind = 0; kind < 8; ++kind)
                    if (kind != below && kind != above) {
                        EXPECT_EQ(weightOf(c, kind, x, y), 0) << where;
                    }
            } else {
                EXPECT_EQ(m.a, m.b) << where;
                // Outside a seam both entries name the one section's kind, so its weight is
                // exactly 1 whichever entry is read.
                EXPECT_EQ(m.a, cs.d > 0 ? above : below) << where;
                EXPECT_FALSE(m.edge) << where;
                EXPECT_EQ(weightOf(c, m.a, x, y), 1) << where;
            }
        }
    }
}

TEST(W3Field, RingDensityIsTheSameWithoutGrain) {
    const Ctx c = contextOf(nullptr, 37, 3, 1);
    int gaps = 0, dense = 0;
    for (int i = 0; i < 400; ++i) {
        const double x = 1.5 * i, y = 1300 + 7.25 * i;
        // -1 lies outside the grain's range, so the check for at least 0 also proves that the
        // value was written.
        double grain = -1;
        const double d = ringDensity(c.seed, c.ringAngle, x, y, &grain);
        EXPECT_EQ(d, ringDensity(c.seed, c.ringAngle, x, y, nullptr));
        EXPECT_GE(grain, 0);
        EXPECT_LE(grain, 1);
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 1);
        // Both exact gaps and dense stretches must occur, so a constant density cannot pass.
        gaps += d == 0;
        dense += d > 0.3;
    }
    EXPECT_GT(gaps, 0);
    EXPECT_GT(dense, 0);
}

TEST(W3Field, ReliefSaturatesAndShadesItsKind) {
    double lo = 0, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const double r = relief(0.37 * i, 11.3 * (i % 97), 0.009, 1234);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    // Exact equality with -1 and 1 shows that the relief is clamped, as unclamped noise would
    // hardly land on them.
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, 1);
    struct Case {
        int kind;
        double relief, shade;
    };
    // Full relief moves the shade evenly about 1: by 0.42 for the two rocks (1 - 0.42 = 0.58) and
    // by 0.45 for the crystal field.
    const Case cases[] = {
        {.kind = CraterPlain, .relief = -1, .shade = 0.58},  {.kind = CraterPlain, .relief = 1, .shade = 1.42},
        {.kind = FissureRock, .relief = -1, .shade = 0.58},  {.kind = FissureRock, .relief = 1, .shade = 1.42},
        {.kind = CrystalField, .relief = -1, .shade = 0.55}, {.kind = CrystalField, .relief = 1, .shade = 1.45},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(reliefShade(c.kind, c.relief), c.shade) << c.kind;
}

TEST(W3Field, CrystalGlowFillsOnlyTheHollows) {
    struct Case {
        double f, glow;
    };
    // The glow is 0 from 0.45 upwards and stays at its ceiling of 0.5 from 0.2 downwards; 0.3 must
    // fall strictly between.
    const Case cases[] = {{.f = 0.45, .glow = 0}, {.f = 0.6, .glow = 0}, {.f = 0.2, .glow = 0.5}, {.f = 0.05, .glow = 0.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(hollowGlow(c.f), c.glow) << c.f;
    EXPECT_GT(hollowGlow(0.3), 0);
    EXPECT_LT(hollowGlow(0.3), 0.5);
}

TEST(W3Field, KindsOutsideTheTableShadeAsTheRing) {
    const Ctx c = contextOf(nullptr, 35, 4, 1);
    // -1 and 8 are the nearest values on either side of the valid kinds 0 to 7.
    for (int kind : {-1, 8, 99})
        for (double x : {10.0, 250.0, 590.0}) {
            const RGB a = shadeRegion(c, kind, x, 1750), b = shadeRegion(c, RingBand, x, 1750);
            EXPECT_EQ(a.r, b.r);
            EXPECT_EQ(a.g, b.g);
            EXPECT_EQ(a.b, b.b);
        }
}

// Each kind shades within its own colours: rock is grey-brown and lit,
// space stays dark.
TEST(W3Field, KindsKeepTheirColours) {
    const Ctx c = contextOf(nullptr, 31, 5, 1);
    for (int kind = 0; kind < 8; ++kind) {
        double sum = 0, most = 0;
        for (int i = 0; i < 2000; ++i) {
            // shadeRegion is asked for each kind directly, whatever section the point lies in, so
            // one context serves all eight.
            const RGB p = shadeRegion(c, kind, 0.3 * i, 2000 + 3.7 * i);
            const double v = (p.r + p.g + p.b) / 3;
            sum += v;
            most = std::max(most, v);
        }
        const double mean = sum / 2000;
        EXPECT_GT(mean, 0.01) << "kind " << kind;
        EXPECT_LT(mean, isSurface(kind) ? 0.45 : 0.25) << "kind " << kind;
        EXPECT_LT(most, 0.9) << "kind " << kind;
    }
}

}  // namespace
