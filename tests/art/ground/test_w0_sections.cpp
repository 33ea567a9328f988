// Coral Coast sections, builders and the terrain field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "art/ground/w0_internal.h"

namespace {

using namespace gfx::w0;

// Numbers are compared with == and no tolerance, so a result that differs in its last bit counts
// as different. A field left out of this list could change without the tests below noticing.
bool sameObj(const Obj& a, const Obj& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.size == b.size && a.angle == b.angle &&
           a.variant == b.variant && a.seed == b.seed && a.x2 == b.x2 && a.y2 == b.y2;
}
bool sameBlob(const Blob& a, const Blob& b) {
    return a.ax == b.ax && a.ay == b.ay && a.bx == b.bx && a.by == b.by && a.r == b.r && a.flags == b.flags;
}
// The four-iterator form of std::equal compares the lengths too, so a section with one blob or
// object more is unequal and nothing is read past the end of the shorter list.
bool sameSection(const Section& a, const Section& b) {
    return a.index == b.index && a.kind == b.kind && a.seed == b.seed && a.depth == b.depth && a.shelf == b.shelf &&
           a.rise == b.rise && a.coastNoise == b.coastNoise && a.surf == b.surf && a.waves == b.waves &&
           std::equal(a.blobs.begin(), a.blobs.end(), b.blobs.begin(), b.blobs.end(), sameBlob) &&
           std::equal(a.objs.begin(), a.objs.end(), b.objs.begin(), b.objs.end(), sameObj);
}

// The section as its builder leaves it, before the shoals and the seam
// margin: the hand-made start buildSection gives every builder.
Section fresh(int level, int s, Rng& rng) {
    Section sec;
    sec.index = s;
    sec.kind = regionKind(level, s);
    // Both factors are unsigned, so a negative section number wraps modulo 2^32 and still gives
    // one defined seed. The constants have to agree with those in buildSection, or the builder
    // draws another stream and the comparison of objects fails.
    sec.seed = fmix(static_cast<std::uint32_t>(level) * 0x27d4eb2du ^ static_cast<std::uint32_t>(s) * 0x165667b1u ^
                    0x239213f4u);
    // This overwrites whatever state the caller's rng had, so fresh must run before the builder is
    // called. The | 1u makes the state odd, so it cannot be 0 for any seed.
    rng.x = (sec.seed ^ 0x5bd1e995u) | 1u;
    return sec;
}

using Builder = void (*)(Section&, Rng&);
// The null result is a regular answer, and a caller has to test for it before calling through the
// pointer.
Builder builderOf(RegionKind k) {
    switch (k) {
        case RegionKind::OpenSea: return buildOpenSea;
        case RegionKind::Reef: return buildReef;
        case RegionKind::Sandbank: return buildSandbank;
        case RegionKind::Village: return buildVillage;
        case RegionKind::WreckSite: return buildWreck;
        case RegionKind::Lighthouse: return buildLighthouse;
        default: return nullptr;  // isles and atolls are built in place
    }
}

// Eight inserts that leave eight members mean that no kind came twice in the block. The set cannot
// see the order of sections or the joins between blocks, so neighbours are compared in a loop of
// their own.
TEST(W0Sections, EveryBlockDealsEachRegionOnceAndNeighboursDiffer) {
    for (int level = 0; level < 10; ++level) {
        for (int b = -2; b < 5; ++b) {
            std::set<RegionKind> kinds;
            // Block -1 is sections -8 to -1, so the grouping has to round down. Division that
            // truncates toward zero would put sections -7 to 7 into one block.
            for (int i = 0; i < 8; ++i) kinds.insert(regionKind(level, 8 * b + i));
            EXPECT_EQ(kinds.size(), 8u) << "level " << level << " block " << b;
        }
        // The pairs run from -16/-15 to 39/40 and so include the block joins, such as -1/0 and
        // 7/8.
        for (int s = -16; s < 40; ++s)
            EXPECT_NE(regionKind(level, s), regionKind(level, s + 1)) << "level " << level << " sections " << s;
    }
}

TEST(W0Sections, SameLevelAndIndexGiveTheSameSection) {
    for (int level : {0, 3, 9, 57})
        for (int s : {-9, -1, 0, 5, 23}) {
            // The two calls follow each other directly, so state carried over from one build to
            // the next would show up as a difference.
            const Section a = buildSection(level, s), b = buildSection(level, s);
            EXPECT_TRUE(sameSection(a, b)) << "level " << level << " section " << s;
            // Checked apart from the comparison, because two sections with the same wrong index
            // would still be equal.
            EXPECT_EQ(a.index, s);
        }
}

// buildSection = the kind's builder, the extra shoals for the sandy kinds,
// then the objects near either edge dropped in order.
TEST(W0Sections, ShoalsAndSeamMarginOverTheBuilder) {
    int checked = 0;
    for (int level = 0; level < 10; ++level)
        for (int s = -16; s <= 40; ++s) {
            const Section built = buildSection(level, s);
            // Sections are 1200 units long. Section 1 starts at 1200, so its objects must lie from
            // 1370 to 2230, both ends included.
            const double base = 1200.0 * s;
            for (const Obj& o : built.objs) {
                EXPECT_GE(o.y, base + 170) << "level " << level << " section " << s;
                EXPECT_LE(o.y, base + 1030) << "level " << level << " section " << s;
            }
            const Builder build = builderOf(built.kind);
            // For the kinds built in place only the margin checked above is tested, since there is
            // no builder to run a second time.
            if (!build) continue;
            Rng rng;
            // The call also seeds rng, so it has to come before the builder draws from it.
            Section raw = fresh(level, s, rng);
            build(raw, rng);
            std::vector<Obj> kept;
            // copy_if keeps the order, so the comparison after it also shows that the surviving
            // objects were not rearranged and that none were added.
            std::copy_if(raw.objs.begin(), raw.objs.end(), std::back_inserter(kept),
                         [&](const Obj& o) { return o.y >= base + 170 && o.y <= base + 1030; });
            EXPECT_TRUE(std::equal(kept.begin(), kept.end(), built.objs.begin(), built.objs.end(), sameObj));
            // The sizes are unsigned. If the finished section had fewer blobs than the builder
            // left, the difference would wrap to a huge number and fail either check below.
            const std::size_t extra = built.blobs.size() - raw.blobs.size();
            // These three kinds must get no extra shoal. The other kinds that reach this point may
            // have none, one or two.
            const bool plain = built.kind == RegionKind::OpenSea || built.kind == RegionKind::Reef ||
                               built.kind == RegionKind::WreckSite;
            if (plain)
                EXPECT_EQ(extra, 0u) << "level " << level << " section " << s;
            else
                EXPECT_LE(extra, 2u) << "level " << level << " section " << s;
            // Extra shoals are expected behind the builder's own blobs, and their flags must be
            // Shoal alone, with no other bit set.
            for (std::size_t k = raw.blobs.size(); k < built.blobs.size(); ++k) EXPECT_EQ(built.blobs[k].flags, Shoal);
            ++checked;
        }
    // Guards against a run in which each section was skipped and nothing was compared with its
    // builder.
    EXPECT_GT(checked, 0);
}

// Number the wanted list down from 12 to 1 and the rule appears: cannons stand at 10 and 5,
// barrels at the remaining odd numbers, crates at the remaining even ones. The test searches for a
// stream with exactly twelve pieces and compares their kinds in the order they were placed.
TEST(W0Builders, WreckDebrisFollowsTheCountdown) {
    // A stream whose debris count comes out at its least, 12.
    const std::vector<ObjKind> want = {ObjKind::Crate, ObjKind::Barrel, ObjKind::Cannon, ObjKind::Barrel,
                                       ObjKind::Crate, ObjKind::Barrel, ObjKind::Crate,  ObjKind::Cannon,
                                       ObjKind::Crate, ObjKind::Barrel, ObjKind::Crate,  ObjKind::Barrel};
    bool found = false;
    for (std::uint32_t seed = 1; seed < 400 && !found; seed += 2) {
        // The builder runs on a bare section instead of through buildSection, so the seam margin
        // drops no debris and the full sequence stays visible.
        Section s;
        s.index = 2;
        s.seed = seed * 7919;
        Rng rng{seed};
        buildWreck(s, rng);
        std::vector<ObjKind> debris;
        for (const Obj& o : s.objs)
            if (o.kind == ObjKind::Barrel || o.kind == ObjKind::Crate || o.kind == ObjKind::Cannon)
                debris.push_back(o.kind);
        // Another count would start the sequence at another number, so such streams are passed
        // over.
        if (debris.size() != 12) continue;
        found = true;
        EXPECT_EQ(debris, want);
    }
    // Without this the test would pass when no seed gave twelve pieces and the list was never
    // compared.
    EXPECT_TRUE(found);
}

// Where the lighthouse's jetty walk from the headland's middle meets water.
double shoreWalk(const Section& s, double cx, double jy, double dir) {
    // The walk goes 3 units at a time and may leave the 600 wide field by less than 40 units on
    // either side. The result is the first sample in water, so it can lie up to 3 units past the
    // true shore.
    for (double x = cx; -40 < x && x < 640; x += 3 * dir)
        if (fieldOf(s, x, jy).coast > 0) return x;
    // NAN compares false with everything, so the caller has to ask with isnan before it tests a
    // range.
    return NAN;
}

// Land is laid in so that the walk from the headland reaches water only within 20 units of a side
// edge or beyond it. In that case the builder must leave out the jetty and the moored boat, and
// draw one path straight from the lighthouse to the house.
TEST(W0Builders, LighthouseJettyNeedsAShoreInsideTheField) {
    struct Case {
        const char* note;
        double landFrom, landTo;  // x range of the land laid in before the builder
        bool westward;            // the walk goes -x: headland right of the middle
    };
    const Case cases[] = {
        {.note = "water only past the right edge", .landFrom = -900, .landTo = 606, .westward = false},
        {.note = "water only past the left edge", .landFrom = 8, .landTo = 1500, .westward = true},
    };
    for (const Case& c : cases) {
        int tried = 0;
        for (std::uint32_t seed = 1; seed < 4000 && tried < 3; seed += 2) {
            Section s;
            s.index = 1;
            s.seed = seed * 2654435761u;
            // Land from -900 to 606 gives r = 753 and mid = -147; from 8 to 1500 it gives r = 746
            // and mid = 754.
            const double r = (c.landTo - c.landFrom) / 2, mid = (c.landTo + c.landFrom) / 2;
            // The capsule runs upright from -2000 to 5000, far past both ends of section 1, so its
            // ends do not shape the shore here. It goes in first and takes blobs[0], which is why
            // the headland is read from blobs[1] below.
            s.blobs.push_back({.ax = mid, .ay = -2000, .bx = mid, .by = 5000, .r = r, .flags = Land});
            Rng rng{seed};
            // A copy, so that looking ahead does not advance the stream the builder is about to
            // use.
            Rng peek = rng;
            // This repeats the builder's first draw, the x of the headland's middle, and has to
            // change together with it. A draw of 0.5 gives 300, the point where the walk changes
            // direction; seeds on the wrong side for the case are skipped.
            const double cx = 190 + 220 * peek.u();
            if ((cx > 300) != c.westward) continue;
            buildLighthouse(s, rng);
            // Both point into s.objs, which must not grow while they are in use.
            const Obj* light = nullptr;
            const Obj* house = nullptr;
            for (const Obj& o : s.objs) {
                if (o.kind == ObjKind::Lighthouse) light = &o;
                if (o.kind == ObjKind::House) house = &o;
            }
            // ASSERT ends the test here, since both pointers are dereferenced further down.
            ASSERT_TRUE(light && house);
            // Make sure the walk did find its shore, outside 20 < x < 580.
            const double cy = s.blobs[1].ay + (s.blobs[1].by - s.blobs[1].ay) / 2;
            const double R = s.blobs[1].r;
            const double shore = shoreWalk(s, cx, cy - 0.2 * R, c.westward ? -1 : 1);
            // No water within the reach of the walk is a different situation, so such a seed does
            // not count as tried.
            if (std::isnan(shore)) continue;
            ++tried;
            EXPECT_TRUE(shore <= 20 || shore >= 580) << c.note << ": shore at " << shore;
            int paths = 0;
            for (const Obj& o : s.objs) {
                EXPECT_NE(o.kind, ObjKind::Jetty) << c.note;
                // Other boats may be present; only variant 0 depends on a jetty.
                if (o.kind == ObjKind::Boat) {
                    EXPECT_NE(o.variant, 0) << c.note << ": a moored boat";
                }
                if (o.kind != ObjKind::Path) continue;
                ++paths;
                // Equality is exact because the path's ends should be the two objects' own
                // coordinates, not values computed anew.
                EXPECT_EQ(o.x, light->x) << c.note;
                EXPECT_EQ(o.y, light->y) << c.note;
                EXPECT_EQ(o.x2, house->x) << c.note;
                EXPECT_EQ(o.y2, house->y) << c.note;
            }
            EXPECT_EQ(paths, 1) << c.note;
        }
        EXPECT_GT(tried, 0) << c.note;
    }
}

// The maximum limits accepted spots, not objects. With max 3 and the first spot refused, scatter
// still returns three spots but leaves two objects; it does not look for a replacement.
TEST(W0Builders, RefusedSpotsStillCountTowardTheMaximum) {
    struct Case {
        const char* note;
        int refuse;  // how many accepted spots `keep` refuses, from the first
        std::size_t objects;
    };
    const Case cases[] = {
        {.note = "all refused", .refuse = 99, .objects = 0},
        {.note = "first refused", .refuse = 1, .objects = 2},
        {.note = "none refused", .refuse = 0, .objects = 3},
    };
    for (const Case& c : cases) {
        Section s;  // no blobs: open water everywhere passes the test
        Rng rng{12345};
        int seen = 0;
        // Spacing 0 and a test that is always true let each attempt succeed, so three of the 50
        // attempts are enough.
        const auto spots = scatter(s, rng,
                                   {.kind = ObjKind::Tree, .attempts = 50, .max = 3, .spacing = 0, .x0 = 0, .w = 600,
                                    .test = [](const Field&) { return true; },
                                    .draws = [](Obj& o, Rng& r) { o.seed = r.seed(); },
                                    .keep = [&](double, double) { return seen++ >= c.refuse; }});
        EXPECT_EQ(spots.size(), 3u) << c.note;
        EXPECT_EQ(s.objs.size(), c.objects) << c.note;
        // Two draws per attempt, one more per object kept.
        Rng expect{12345};
        // With the first spot refused this is 3 * 2 + 2 = 8 steps. Equal states show that the
        // attempts stopped at the third spot and that a refused spot made no draw of its own,
        // which would shift everything placed later.
        for (std::size_t k = 0; k < 6 + c.objects; ++k) expect.step();
        EXPECT_EQ(rng.x, expect.x) << c.note;
    }
}

// With no blob the coast distance is exactly 400 everywhere, even far outside the section. For
// depth 0.7 the height may stray by 0.042, from -0.742 to -0.658.
TEST(W0Field, OpenWaterWithoutBlobs) {
    Section s;
    s.seed = 99;
    s.depth = 0.7;
    for (double x : {0.0, 137.0, 599.0})
        for (double y : {-5000.0, 10.0, 48000.0}) {
            const Field f = fieldOf(s, x, y);
            EXPECT_EQ(f.coast, 400);
            EXPECT_NEAR(f.height, -s.depth, 0.06 * s.depth + 1e-9);
            // One sum stands for seven checks, which holds as long as no mask is negative.
            EXPECT_EQ(f.jungle + f.grass + f.rock + f.reef + f.mud + f.mangrove + f.lagoon, 0);
        }
}

// Coast is a signed distance, negative on land. Both ends of the blob coincide, so it is a disc of
// radius 120: its centre lies about 120 inside, and the point at y = 900 about 300 - 120 = 180
// outside. The limits -100 and 150 leave some slack.
TEST(W0Field, LandBlobRaisesGroundAndMasks) {
    Section s;
    s.seed = 5;
    s.coastNoise = 0;
    s.blobs.push_back({.ax = 300, .ay = 600, .bx = 300, .by = 600, .r = 120, .flags = Land | Grass});
    const Field in = fieldOf(s, 300, 600), out = fieldOf(s, 300, 900);
    EXPECT_LT(in.coast, -100);
    EXPECT_GT(in.height, 0.2);
    EXPECT_GT(in.grass, 0.99);
    EXPECT_GT(out.coast, 150);
    EXPECT_LT(out.height, 0);
    EXPECT_EQ(out.grass, 0);
}

TEST(W0Colour, CoastlineIsAnEdgeAPixelWide) {
    float cell[kCellFloats] = {};
    cell[cSurf] = 1;
    // Each of the three lambdas writes the coast into the shared cell before it reads it, so the
    // order in which they are called does not matter.
    auto at = [&](double coast, double px) {
        cell[cCoast] = static_cast<float>(coast);
        return shoreColor(cell, 100, 200, 0.5, 0.5, 0, px, 7);
    };
    auto water = [&](double coast) {
        cell[cCoast] = static_cast<float>(coast);
        return waterColor(cell, 100, 200, 0.5, 0.5);
    };
    auto land = [&](double coast, double px) {
        cell[cCoast] = static_cast<float>(coast);
        return landColor(cell, 100, 200, 0.5, 0.5, 0, px, 7);
    };
    struct Case {
        double coast, px, land;  // the land share expected
    };
    // The shares follow 0.5 - coast / (2 w), where w is px but only 1 in the case with px 2. So
    // 0.5 - 0.15 / 0.6 = 0.25, and 0.5 + 0.5 / 2 = 0.75, where a w of 2 would give 0.625.
    const Case cases[] = {
        {.coast = 0, .px = 1, .land = 0.5},     {.coast = 0, .px = 0.3, .land = 0.5},
        {.coast = 0.3, .px = 0.3, .land = 0},   {.coast = -0.3, .px = 0.3, .land = 1},
        {.coast = 0.15, .px = 0.3, .land = 0.25}, {.coast = -0.5, .px = 2, .land = 0.75},
    };
    for (const Case& c : cases) {
        // The expected colour is mixed from the pure water and land colours at the same coast, so
        // the test checks the blend and not the palette.
        const gfx::noise::RGB got = at(c.coast, c.px), w = water(c.coast), l = land(c.coast, c.px);
        EXPECT_NEAR(got.r, w.r + (l.r - w.r) * c.land, 1e-7) << "coast " << c.coast << " px " << c.px;
        EXPECT_NEAR(got.g, w.g + (l.g - w.g) * c.land, 1e-7) << "coast " << c.coast << " px " << c.px;
        EXPECT_NEAR(got.b, w.b + (l.b - w.b) * c.land, 1e-7) << "coast " << c.coast << " px " << c.px;
    }
}

TEST(W0Colour, DeepWaterDarkerThanShallow) {
    float cell[kCellFloats] = {};
    cell[cSurf] = 1;
    // The coast stays the same for both colours, so only the height can make the difference.
    cell[cCoast] = 300;
    cell[cHeight] = -0.05f;
    const gfx::noise::RGB shallow = waterColor(cell, 10, 10, 0.5, 0.5);
    cell[cHeight] = -0.95f;
    const gfx::noise::RGB deep = waterColor(cell, 10, 10, 0.5, 0.5);
    // The margin of 0.3 is over the sum of three channels, 0.1 each on average.
    EXPECT_GT(shallow.r + shallow.g + shallow.b, deep.r + deep.g + deep.b + 0.3);
    EXPECT_GT(deep.b, deep.r);
}

// Channels are mixed separately, rounded, then clamped: half of 0xFF is 127.5 and gives 0x80. It
// is the result that is clamped, not t: at t = -1 the first channel is 16 - 239 = -223, hence 0,
// while a clamped t would return a unchanged.
TEST(W0Colour, MixuRoundsAndClamps) {
    struct Case {
        std::uint32_t a, b;
        double t;
        std::uint32_t expect;
    };
    const Case cases[] = {
        {.a = 0x000000, .b = 0xFFFFFF, .t = 0.5, .expect = 0x808080},
        {.a = 0x6c675e, .b = 0x9a9384, .t = 1, .expect = 0x9a9384},
        {.a = 0x6c675e, .b = 0x000000, .t = 0, .expect = 0x6c675e},
        {.a = 0x102030, .b = 0xFFFFFF, .t = 2, .expect = 0xFFFFFF},
        {.a = 0x102030, .b = 0xFFFFFF, .t = -1, .expect = 0x000000},
    };
    for (const Case& c : cases) EXPECT_EQ(mixu(c.a, c.b, c.t), c.expect) << std::hex << c.a << " " << c.b;
}

TEST(W0Colour, CrownsCoverMostPointsOnce) {
    int covered = 0;
    for (int k = 0; k < 400; ++k) {
        // Left without values on purpose of the check: crowns has to write top and tone even at a
        // point that no crown covers.
        double top, slope, tone;
        crowns(3.7 * k, 1.3 * k, 10, 7847, &top, &slope, &tone);
        EXPECT_GE(top, 0);
        EXPECT_LE(top, 1);
        EXPECT_GE(tone, 0);
        EXPECT_LE(tone, 1);
        // A top of 0 means bare ground; the comparison adds 1 for a covered point. More than 300
        // of the 400 points must be covered.
        covered += top > 0;
    }
    EXPECT_GT(covered, 300);
}

}  // namespace
