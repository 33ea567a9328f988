// Red Canyon plan and fields: the level's sections and seams, the cell
// functions, and the landscape fields at their reference points and edges.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "art/ground/w1_internal.h"
#include "gfx/core/noise.h"

namespace {

using namespace gfx::w1;

// Pins the plan to recorded values. A change to the hashing or to the order of draws moves the
// landscape of existing levels, and shows up here first.
TEST(W1Plan, SeedsOffsetsAndKindsOfThreeLevels) {
    struct Case {
        int level;
        std::uint32_t seed;
        double offset;
        std::vector<int> kinds;  // sections -1 .. 16
    };
    // The first number of each list belongs to section -1, the next eight to the group 0 to 7,
    // then come 8 to 15, and the last is section 16.
    const Case cases[] = {
        {.level = 10, .seed = 0x91cb87d8, .offset = 868.18984,
         .kinds = {3, 5, 3, 0, 4, 7, 2, 6, 1, 7, 6, 1, 5, 0, 4, 3, 2, 3}},
        {.level = 15, .seed = 0x628df135, .offset = 1165.27040,
         .kinds = {1, 0, 1, 2, 4, 6, 7, 5, 3, 1, 7, 5, 0, 2, 4, 6, 3, 2}},
        {.level = 19, .seed = 0xf3913b09, .offset = 894.84041,
         .kinds = {2, 6, 2, 5, 3, 7, 0, 1, 4, 3, 0, 6, 2, 4, 1, 7, 5, 3}},
    };
    for (const Case& c : cases) {
        const Plan p = planOf(c.level);
        EXPECT_EQ(p.seed, c.seed) << "level " << c.level;
        // The recorded offsets have five decimals, so the tolerance is half a unit of the last
        // one.
        EXPECT_NEAR(p.offset, c.offset, 5e-6) << "level " << c.level;
        // The + 1 shifts section -1 to the first place of the list.
        for (int i = -1; i <= 16; ++i) EXPECT_EQ(kindOf(c.level, i), c.kinds[i + 1]) << "level " << c.level << " section " << i;
    }
    const Sec s = sectionOf(planOf(10), 0);
    EXPECT_EQ(s.seed, 0x47069325u);
    EXPECT_NEAR(s.p[0], 1.125528, 5e-7);
    // Section i starts at 1200 i - offset. In level 10 section 0 runs from -868.18984 to
    // 331.81016, so the stage start at y = 0 lies inside it.
    EXPECT_DOUBLE_EQ(s.y0, -planOf(10).offset);
    EXPECT_DOUBLE_EQ(s.y1, 1200 - planOf(10).offset);
}

// Every group of eight shows each kind once, and no two neighbours match,
// also across group boundaries and before the stage start.
TEST(W1Plan, GroupsHoldEveryKindAndNeighboursDiffer) {
    // Groups -3 to 5 are sections -24 to 47, and the pairs below run on to 47/48, which takes in
    // the group boundaries that the set cannot check.
    for (int level = 0; level < 100; ++level) {
        for (int g = -3; g < 6; ++g) {
            std::set<int> kinds;
            for (int q = 0; q < 8; ++q) kinds.insert(kindOf(level, 8 * g + q));
            EXPECT_EQ(kinds.size(), 8u) << "level " << level << " group " << g;
        }
        for (int i = -24; i < 48; ++i) EXPECT_NE(kindOf(level, i), kindOf(level, i + 1)) << "level " << level << " at " << i;
    }
}

// Goes through the oases of ten levels and checks how many ponds each has, their size and place,
// and that an unused slot is left at zero. The two counters make sure that both pond counts
// occurred.
TEST(W1Plan, OnlyOasesHavePondsAndAnEmptySlotIsZero) {
    int one = 0, two = 0;
    for (int level = 10; level < 20; ++level)
        for (int i = -2; i < 24; ++i) {
            const Sec s = sectionOf(planOf(level), i);
            if (s.kind != Oasis) {
                EXPECT_EQ(s.ponds, 0);
                continue;
            }
            // ASSERT, because the count is used as an index limit for the pond array right after.
            ASSERT_TRUE(s.ponds == 1 || s.ponds == 2) << "level " << level << " section " << i;
            (s.ponds == 1 ? one : two)++;
            for (int j = 0; j < s.ponds; ++j) {
                const Pond& p = s.pond[j];
                // A pond that is alone has a radius of 80 to 110; two ponds sharing a section are
                // smaller, 62 to 92.
                EXPECT_GE(p.r, s.ponds == 1 ? 80 : 62);
                EXPECT_LE(p.r, s.ponds == 1 ? 110 : 92);
                // A pond's distance field ends 2.4 radii from its centre, at most 2.4 * 110 = 264
                // units. Keeping the centre more than 300 from both ends therefore holds the whole
                // reach inside the section.
                EXPECT_GT(p.y, s.y0 + 300);
                EXPECT_LT(p.y, s.y1 - 300);
            }
            if (s.ponds == 1) {
                const Pond& e = s.pond[1];
                EXPECT_TRUE(e.x == 0 && e.y == 0 && e.r == 0 && e.a == 0 && e.b == 0);
            } else {
                // The product is negative only if one centre is left of x = 300 and the other
                // right of it: 150 and 450 give -150 * 150.
                EXPECT_LT((s.pond[0].x - 300) * (s.pond[1].x - 300), 0) << "two ponds lie on opposite sides";
            }
        }
    EXPECT_GT(one, 0);
    EXPECT_GT(two, 0);
}

TEST(W1Plan, SeamAndWhereAt) {
    const Plan p = planOf(10);
    // The nominal start of section 2 is 2400 - 868.18984 = 1531.81016. The seam at x = 300 lies
    // about 64 units lower, so a section's y0 cannot stand in for its seam.
    EXPECT_NEAR(seamY(p, 2, 300), 1468.06039, 5e-6);
    struct Case {
        double x, y;
        int a, b;
        double t;
    };
    // The first point is about 12 units above the seam at 1468.06, so t already leans to the upper
    // section b without reaching 1. The other two are clear of their seams, and t = 0 leaves
    // section a alone.
    const Case cases[] = {{.x = 300, .y = 1480, .a = 1, .b = 2, .t = 0.851263},
                          {.x = 100, .y = 2650, .a = 2, .b = 3, .t = 0},
                          {.x = 525, .y = -30, .a = 0, .b = 1, .t = 0}};
    for (const Case& c : cases) {
        const Where w = whereAt(p, c.x, c.y);
        EXPECT_EQ(w.a, c.a) << c.x << "," << c.y;
        EXPECT_EQ(w.b, c.b) << c.x << "," << c.y;
        EXPECT_NEAR(w.t, c.t, 5e-7) << c.x << "," << c.y;
    }
    // Equally far from the seams below and above: measured against the
    // upper one (far off, so no fringe and no blend).
    const Where tie = whereAtSeams(p, 300, 1000, 1, 1000 - 500, 1000 + 500);
    // The seam below would have given the pair 0 and 1.
    EXPECT_EQ(tie.a, 1);
    EXPECT_EQ(tie.b, 2);
    EXPECT_EQ(tie.t, 0);
}

TEST(W1Plan, VoroAndPondDistance) {
    const Voro v = voro(123.4, 567.8, 40, 12345);
    EXPECT_NEAR(v.d1, 17.059072, 5e-7);
    EXPECT_NEAR(v.d2, 21.998311, 5e-7);
    EXPECT_EQ(v.id, 0xc5e1bc4cu);
    // With radius 80 the reach is 192 units. The first point is 50 from the centre, a plain ratio
    // of 0.625, which the pond's uneven outline turns into 0.682. The other two are just past the
    // reach and about 360 away, and both get 9, the value for no pond.
    const Pond pond{.x = 300, .y = 1000, .r = 80, .a = 1, .b = 2};
    EXPECT_NEAR(pondD(pond, 330, 1040, 777), 0.682185, 5e-7);
    EXPECT_EQ(pondD(pond, 300 + 2.4 * 80 + 1e-9, 1000, 777), 9);
    EXPECT_EQ(pondD(pond, 100, 1300, 777), 9);
    // A point on a feature point: the nearest distance is 0.
    const std::uint32_t hx = gfx::noise::latticeHash(3, 14, 12345), hy = gfx::noise::latticeHash(3, 14, 12345 + 7919);
    // A feature point keeps a tenth of the cell away from each side. In cell (3, 14) of size 40
    // its x lies between 124 and 156 and its y between 564 and 596.
    const Voro on = voro((3 + 0.1 + 0.8 * unit(hx)) * 40, (14 + 0.1 + 0.8 * unit(hy)) * 40, 40, 12345);
    EXPECT_NEAR(on.d1, 0, 1e-9);
    // The cell's id is the same hash that places its point in x.
    EXPECT_EQ(on.id, hx);
}

// Level 10: section 2 is a canyon, section 3 a mesa field.
TEST(W1Fields, CanyonAndMesasReferenceSamples) {
    const Plan plan = planOf(10);
    const Sec canyonSec = sectionOf(plan, 2), mesaSec = sectionOf(plan, 3);
    // The recorded samples mean nothing for another kind, so the test stops here if the deal of
    // kinds has changed.
    ASSERT_EQ(canyonSec.kind, Canyon);
    ASSERT_EQ(mesaSec.kind, Mesas);
    EXPECT_EQ(canyonSec.seed, 0x8ec1d35cu);
    EXPECT_NEAR(canyonSec.y0, 1531.81016, 5e-6);
    EXPECT_EQ(mesaSec.seed, 0x64667b8eu);
    struct Case {
        int kind;
        double x, y, h, r, g, b;
        std::uint32_t zone;
        double zoneArg;
    };
    // The height rises with the zone: in the canyon from -60 in zone 0 to 0 in zone 2, among the
    // mesas from 0.7 to 46.
    const Case cases[] = {
        {Canyon, 300, 2000, -60.337772, 0.551650, 0.391752, 0.271828, 0, 26.494266},
        {Canyon, 350, 2000, -45, 0.517702, 0.262602, 0.180070, 1, 0.925086},
        {Canyon, 420, 2000, -15, 0.546766, 0.293785, 0.204017, 1, 0.478652},
        {Canyon, 100, 2300, 0, 0.607853, 0.422513, 0.290576, 2, 0},
        {Mesas, 81, 3679, 0.696602, 0.624357, 0.412470, 0.291695, 0, 9},
        {Mesas, 391, 3621, 38, 0.451596, 0.222145, 0.152416, 1, 0.891784},
        {Mesas, 457, 2834, 46, 0.612850, 0.400096, 0.274561, 2, 0.465698},
    };
    for (const Case& c : cases) {
        const Sample s = sampleOf(c.kind == Canyon ? canyonSec : mesaSec, c.x, c.y);
        EXPECT_NEAR(s.h, c.h, 5e-7) << c.x << "," << c.y;
        EXPECT_NEAR(s.r, c.r, 5e-7) << c.x << "," << c.y;
        EXPECT_NEAR(s.g, c.g, 5e-7) << c.x << "," << c.y;
        EXPECT_NEAR(s.b, c.b, 5e-7) << c.x << "," << c.y;
        EXPECT_EQ(s.flat, 0) << c.x << "," << c.y;
        EXPECT_EQ(s.zone, c.zone) << c.x << "," << c.y;
        EXPECT_NEAR(s.zoneArg, c.zoneArg, 5e-7) << c.x << "," << c.y;
    }
}

// The first section of `kind` in level 10..19, for the edge cases.
Sec firstOf(int kind) {
    // Sections 0 to 7 are one full group, so the search already ends within level 10.
    for (int level = 10; level < 20; ++level)
        for (int i = 0; i < 8; ++i)
            if (kindOf(level, i) == kind) return sectionOf(planOf(level), i);
    return sectionOf(planOf(10), 0);  // every group holds every kind: not reached
}

// The same section moved along the stage by `dy`: its fields' noise and
// phases stay, only the point's distance to the ends changes.
Sec moved(Sec s, double dy) {
    // The section was passed by value, so the caller's stays as it was. Both ends move by the same
    // amount and the length is kept; the ponds are not moved along.
    s.y0 += dy;
    s.y1 += dy;
    return s;
}

// Columns 0..599 where the riverbed's channel bed is (zone 1 or 2) at y.
int bedWidth(const Sec& s, double y) {
    int n = 0;
    // Sampled at the middle of each column; the comparison adds 1 for a column in the bed.
    for (int x = 0; x < 600; ++x) n += riverbed(s, x + 0.5, y).zone >= 1;
    return n;
}

TEST(W1Fields, RiverbedNarrowsOutsideItsSection) {
    const Sec in = firstOf(Riverbed);
    const double y = (in.y0 + in.y1) / 2;
    const Sec out = moved(in, 700);  // y now 100 units below its lower end
    // Bed where d < W + 1 (B > 0.5): full width 2 (W + 1), outside 2 (0.2 W + 1).
    const double full = bedWidth(in, y) / 2.0 - 1, narrow = bedWidth(out, y) / 2.0 - 1;
    // Halving the width and taking off 1 gives back W. For W = 40 the counts would be 82 and 18
    // columns, hence 40 and 8, a ratio of 0.2. The tolerance allows for counting whole columns.
    EXPECT_NEAR(narrow / full, 0.2, 0.03) << full << " " << narrow;
    for (int x = 0; x < 600; x += 7) EXPECT_NE(riverbed(out, x, y).zone, 2u) << "threads are faint traces outside";
}

TEST(W1Fields, DunesOutsideTheirSectionAreAThirdAsHigh) {
    const Sec in = firstOf(Dunes);
    const double y = (in.y0 + in.y1) / 2;
    // The middle is 600 from either end, so moving the section down by 700 leaves y 100 units
    // above its upper end.
    const Sec out = moved(in, -700);
    int checked = 0;
    for (int x = 0; x < 600; ++x) {
        const Sample a = dunes(in, x, y), b = dunes(out, x, y);
        // This value must not depend on the distance to the ends, or the filter on the next line
        // would pick different columns for the two sections.
        EXPECT_EQ(a.zoneArg, b.zoneArg);
        if (a.zoneArg >= 0.24) continue;  // ripples add the same on both
        EXPECT_NEAR(b.h, 0.3 * a.h, 1e-12) << "x " << x;
        ++checked;
    }
    // Makes sure that enough columns were free of ripples for the comparison to mean something.
    EXPECT_GT(checked, 20);
}

// Along a ray from a pond's centre, the point where the pond distance
// crosses `pd`, from just beyond it (>= pd) or just inside.
double crossing(const Sec& s, double angle, double pd, bool beyond) {
    const Pond& p = s.pond[0];
    auto at = [&](double d) { return oasis(s, p.x + d * std::cos(angle), p.y + d * std::sin(angle)).zoneArg; };
    // The search keeps the pond distance below pd at lo and at least pd at hi, so both starting
    // points have to satisfy that.
    double lo = 0, hi = 2.4 * p.r;
    // Far more halvings than a double can resolve. In the end lo and hi are neighbouring values,
    // and the extra rounds change nothing.
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (at(mid) < pd ? lo : hi) = mid;
    }
    return beyond ? hi : lo;
}

// Walks inward along three rays and samples right at the limits: sand from distance 2 outward, wet
// shore at 1, water just below 1. Taking the two sides of the same crossing shows to which ring
// the limit itself belongs.
TEST(W1Fields, OasisRingsByPondDistance) {
    const Sec s = firstOf(Oasis);
    const Pond& p = s.pond[0];
    for (double angle : {0.3, 2.0, 4.4}) {
        auto sample = [&](double d) { return oasis(s, p.x + d * std::cos(angle), p.y + d * std::sin(angle)); };
        const Sample sand = sample(crossing(s, angle, 2, true));
        EXPECT_GE(sand.zoneArg, 2);
        EXPECT_EQ(sand.zone, 0u) << "from pond distance 2 on: sand";
        const Sample shore = sample(crossing(s, angle, 1, true));
        EXPECT_GE(shore.zoneArg, 1);
        EXPECT_EQ(shore.zone, 2u) << "at pond distance 1: the wet shore";
        EXPECT_EQ(shore.flat, 0);
        const Sample water = sample(crossing(s, angle, 1, false));
        EXPECT_EQ(water.zone, 3u);
        EXPECT_EQ(water.h, -6);
        EXPECT_EQ(sample(0).flat, 1) << "deep water ignores the relief";
    }
    // The pond's data stays in the array and only the count is 0, so this shows that the count
    // decides and not what the slots hold.
    Sec dry = s;
    dry.ponds = 0;
    EXPECT_EQ(oasis(dry, p.x, p.y).zoneArg, 9);
    EXPECT_EQ(oasis(dry, p.x, p.y).zone, 0u);
}

// Checks the geometry as well as the kind, because a cell of kind 0 can still carry geometry.
bool empty(const House& h) {
    return h.kind == 0 && h.x0 == 0 && h.x1 == 0 && h.y0 == 0 && h.y1 == 0 && h.wallX == 0 && h.wallY == 0 &&
           !h.hasWallX && !h.hasWallY && h.doorX == 0 && h.cx == 0 && h.cy == 0 && h.radius == 0;
}

// Works out anew for each cell of a ruins section whether it is too near an end or the road, and
// expects an empty house there. Cells clear of both must have their geometry.
TEST(W1Fields, NoHouseNearASectionEndOrTheRoad) {
    int ends = 0, road = 0, built = 0;
    for (int level = 10; level < 20; ++level)
        for (int i = 0; i < 16; ++i) {
            const Sec s = sectionOf(planOf(level), i);
            if (s.kind != Ruins) continue;
            // Floor and not a cast, since y0 can be negative: -868.19 / 150 is -5.79 and gives -6.
            // The extra row below has its centre outside the section, so the rule is also tried
            // there.
            for (int row = static_cast<int>(std::floor(s.y0 / 150)) - 1; row <= std::floor(s.y1 / 150); ++row)
                for (int col = 0; col < 4; ++col) {
                    const House h = houseAt(s, row, col);
                    // The centre of the cell; row 2, column 1 gives C = 375 and X = 225.
                    const double C = (row + 0.5) * 150, X = (col + 0.5) * 150;
                    // Negative when the centre lies outside the section, which also counts as too
                    // near.
                    const double fromEnd = std::min(s.y1 - C, C - s.y0);
                    bool nearRoad = false;
                    // The road's middle line is a sum of two sines around x = 300. It is tested at
                    // three heights of the cell, because the road can bend toward the house above
                    // or below its centre.
                    for (double Y : {C - 70, C, C + 70})
                        nearRoad |= std::fabs(300 + 110 * std::sin(0.004 * Y + s.p[0]) + 30 * std::sin(0.011 * Y + s.p[1]) - X) < 80;
                    if (fromEnd < 100 || nearRoad) {
                        EXPECT_TRUE(empty(h)) << "level " << level << " row " << row << " col " << col;
                        (fromEnd < 100 ? ends : road)++;
                    } else if (fromEnd > 120) {
                        EXPECT_GT(h.radius, 0) << "a cell clear of both has its geometry, whatever its kind";
                        // Kind 0 has geometry here but no house, so only the other kinds count as
                        // built.
                        built += h.kind != 0;
                    }
                }
        }
    // Each of the three outcomes has to occur at least once, or its branch was never tested. A
    // cell near both an end and the road counts for the end.
    EXPECT_GT(ends, 0);
    EXPECT_GT(road, 0);
    EXPECT_GT(built, 0);
}

}  // namespace
