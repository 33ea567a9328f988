// The Cloud Sea's plan and records: the section kinds of a level, the kind
// lookup with its warped seams, the cyclone's clear eye, the sky margin,
// and the object records two neighbouring tiles must agree on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/ground/w8_internal.h"

namespace {

using namespace gfx::w8;

// Ties two levels to literal section kinds, so a change to the seeding or the draw order shows up
// even when the relative rules of the next test still hold.
TEST(W8Plan, PinnedLevels) {
    struct Case {
        int level;
        u32 seed;  // 0: not pinned
        int kind0;
        std::vector<int> kinds;  // sections 1..8
    };
    const Case cases[] = {
        {.level = 80, .seed = 0xb8238310u, .kind0 = 2, .kinds = {3, 1, 6, 2, 3, 4, 5, 6}},
        {.level = 85, .seed = 0, .kind0 = 1, .kinds = {6, 7, 0, 5, 1, 2, 0, 3}},
    };
    for (const Case& c : cases) {
        if (c.seed) {
            EXPECT_EQ(seedOf(c.level), c.seed) << "level " << c.level;
        }
        EXPECT_EQ(kindOf(c.level, 0), c.kind0) << "level " << c.level;
        // kinds[0] holds section 1, hence s - 1; section 0 is checked apart as kind0.
        for (int s = 1; s <= 8; ++s) EXPECT_EQ(kindOf(c.level, s), c.kinds[s - 1]) << "level " << c.level << " section " << s;
    }
    // Tiles 0 and -1 start their window at the same section. With eight kinds held from -3 on, it
    // covers sections -3..4.
    EXPECT_EQ(makeCtx(80, 0).firstSection, -3);
    EXPECT_EQ(makeCtx(80, -1).firstSection, -3);
}

// Every section from 1 on differs from the three before it; 0 and below
// hold kind0; each tile's window is the level's plan.
TEST(W8Plan, SectionsNeverRepeatTheThreeBefore) {
    for (int level = 0; level < 100; ++level) {
        std::vector<int> k;  // sections -3..60
        // Index s + 3 holds section s, so k[3] is section 0. For s = 1 and back = 3 the loop below
        // reads k[1], section -2, which holds kind0: the first sections must therefore differ from
        // kind0 too.
        for (int s = -3; s <= 60; ++s) k.push_back(kindOf(level, s));
        for (int s = -3; s <= 0; ++s) EXPECT_EQ(k[s + 3], k[3]) << "level " << level << " section " << s;
        for (int s = 1; s <= 60; ++s)
            for (int back = 1; back <= 3; ++back)
                EXPECT_NE(k[s + 3], k[s + 3 - back]) << "level " << level << " section " << s << " back " << back;
        for (int t : {-1, 0, 4, 30, 150}) {
            const Ctx c = makeCtx(level, t);
            for (int j = 0; j < 8; ++j) ASSERT_EQ(c.kinds[j], kindOf(level, c.firstSection + j)) << level << "/" << t;
        }
    }
}

// The warped stage y where the boundary below section z + 1 lies at x: the
// lookup's own warp is monotone enough in y to bisect.
double boundaryAt(const Ctx& c, int z, double x) {
    // This has to stay the same formula as the lookup's own warp, down to the scale of 170, the
    // two octaves and the seed offset of 401. If either changes alone, the weight at the returned
    // y is no longer one half and KindLookupAcrossSeams fails.
    auto warped = [&](double y) { return y + 160 * (gfx::noise::fbm(x / 170, y / 170, 2, c.seed + 401) - 0.5); };
    double lo = 1200.0 * (z + 1) - 100, hi = 1200.0 * (z + 1) + 100;
    // The bracket is 200 units wide, so about fifty halvings exhaust a double at these heights;
    // the remaining rounds change nothing that matters. Below the target the lower end moves up,
    // otherwise the upper end moves down.
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (warped(mid) < 1200.0 * (z + 1) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(W8Plan, KindLookupAcrossSeams) {
    for (int level : {80, 83, 85, 89, 7}) {
        const Ctx c = makeCtx(level, 12);
        // Starts one section in and stops early, so z and z + 1, and the sections around them, all
        // lie inside the eight the context holds.
        for (int z = c.firstSection + 1; z < c.firstSection + 6; ++z)
            for (double x : {0.0, 150.0, 333.0, 600.0}) {
                const double y = boundaryAt(c, z, x);
                // The lookup takes y first and then x, the other way round from cover() and
                // groundColor().
                const KindMix on = c.at(y, x);
                EXPECT_NEAR(on.weight, 0.5, 1e-6) << "level " << level << " boundary " << z << " x " << x;
                // One unit to either side is still inside the blend: `from` names the section
                // below the boundary and `to` the one above, whichever of the two weighs more.
                const KindMix below = c.at(y - 1, x), above = c.at(y + 1, x);
                EXPECT_EQ(below.from, c.sectionKind(z));
                EXPECT_EQ(above.to, c.sectionKind(z + 1));
                // More than 100 units from every warped boundary: one kind.
                for (double off : {185.0, 600.0, 1015.0}) {
                    // 185 and 1015 both lie 185 units from the nearest unwarped boundary. With
                    // noise in 0..1 the warp moves a boundary by at most 80 units, which leaves
                    // 105.
                    const KindMix m = c.at(1200.0 * z + off, x);
                    EXPECT_EQ(m.weight, 0);
                    EXPECT_EQ(m.from, m.to);
                    EXPECT_EQ(m.from, c.sectionKind(z));
                }
            }
        // Outside the eight sections: the kind of the nearest end.
        const KindMix far = c.at(1200.0 * (c.firstSection - 4) + 600, 300);
        // The window ends at firstSection + 7, so + 12 is five sections past its top and the - 4
        // above is four below its bottom. Both must settle on an end entry instead of indexing
        // outside kinds.
        const KindMix high = c.at(1200.0 * (c.firstSection + 12) + 600, 300);
        EXPECT_EQ(far.from, c.kinds[0]);
        EXPECT_EQ(far.to, c.kinds[0]);
        EXPECT_EQ(high.from, c.kinds[7]);
        EXPECT_EQ(high.to, c.kinds[7]);
    }
}

TEST(W8Sky, CycloneEyeIsClearAndMarginsSpanTheShadows) {
    for (int level = 80; level < 90; ++level) {
        const Ctx c = makeCtx(level, 9);
        for (int n = -2; n < 8; ++n) {
            // The y handed in is 400 above the section's middle, yet the eye must come back at the
            // middle: for n = 0, 1000 goes in and 600 comes out. Any y of a section finds the same
            // eye, which is what lets its three tiles share one.
            const Point e = eyeAt(c, 1200.0 * n + 600 + 400);
            EXPECT_EQ(e.y, 1200.0 * n + 600);
            EXPECT_GE(e.x, 270);
            EXPECT_LE(e.x, 330);
            for (double r : {0.0, 10.0, 40.0, 67.9})
                for (int k = 0; k < 12; ++k) {
                    const double a = k * kPi / 6;
                    // Exactly zero, not merely small: the eye must hold no cloud at all, tested at
                    // twelve angles out to just under 68 units.
                    EXPECT_EQ(cover(c, Cyclone, e.x + r * std::cos(a), e.y + r * std::sin(a)), 0)
                        << "level " << level << " eye " << n << " r " << r;
                }
            EXPECT_GT(cover(c, Cyclone, e.x + 150, e.y), 0.5);  // the eyewall
        }
    }
    struct Case {
        double pixelSize;
        int margin;
    };
    // The margin is counted in pixels, so it grows as a pixel covers less of the stage. The shadow
    // probe rises 0.77 * 21 = 16.17 units: at size 1 that needs 16 + 1 = 17 pixels of the 27, at
    // 0.37 it needs 44 + 1 = 45 of the 72.
    for (const Case m : {Case{0.37, 72}, Case{0.74, 37}, Case{1, 27}, Case{2, 14}}) {
        EXPECT_EQ(skyMargin(m.pixelSize), m.margin) << m.pixelSize;
        // The farthest shadow probe, 21 units up and left, plus a neighbour.
        EXPECT_GE(m.margin, std::lround(0.77 * 21 / m.pixelSize) + 1);
    }
}

// A context whose every section is of one kind.
Ctx allOf(int kind, int level = 84, int tile = 7) {
    // Only the kinds are replaced; seed, base and first section remain those of the level and
    // tile. kindOf(level, s) therefore no longer describes this context.
    Ctx c = makeCtx(level, tile);
    std::fill(std::begin(c.kinds), std::end(c.kinds), kind);
    return c;
}

TEST(W8Records, EachLayerKeepsToItsKinds) {
    for (int kind = 0; kind < 8; ++kind)
        for (int tile = -1; tile < 30; tile += 3) {
            // The level varies with the tile: tile 11 uses level 81, and tile -1 uses 79 because
            // the remainder keeps its sign.
            const Ctx c = allOf(kind, 80 + tile % 10, tile);
            const std::vector<Island> is = islands(c);
            for (const Island& i : is) {
                switch (kind) {
                    case Isles: EXPECT_TRUE(i.kind == GrassIsland || i.kind == Islet); break;
                    case Needles: EXPECT_EQ(i.kind, NeedleIsland); break;
                    case Farms: EXPECT_EQ(i.kind, FarmIsland); break;
                    case Rift:
                        EXPECT_EQ(i.kind, Islet);
                        EXPECT_LE(std::fabs(i.x - riftCentre(c, i.y)), 10);
                        break;
                    default: ADD_FAILURE() << "kind " << kind << " placed an island"; break;
                }
            }
            // Rift is left out because its islets may be absent from a tile; the other three must
            // always place something.
            if (kind == Isles || kind == Needles || kind == Farms) {
                EXPECT_FALSE(is.empty());
            }
            if (kind != Rainbow) {
                EXPECT_TRUE(hazeStreaks(c).empty());
                EXPECT_TRUE(rainbowArcs(c).empty());
            } else {
                EXPECT_FALSE(hazeStreaks(c).empty());
                // One arc for each of the four sections a tile considers, all of them Rainbow
                // here; NeighbouringTilesAgree uses the same range of four.
                EXPECT_EQ(rainbowArcs(c).size(), 4u);
            }
            if (kind != Thunder) {
                EXPECT_TRUE(stormCells(c).empty());
            }
            if (kind == Thunder || kind == Cyclone) {
                EXPECT_TRUE(flocks(c).empty());
            }
        }
}

// Lightning only where the deck is dense; about one glow in seven has a
// bolt, of seven steps and a two-segment fork.
TEST(W8Records, LightningInDenseDecks) {
    int glows = 0, bolts = 0;
    for (int level = 0; level < 100; ++level)
        for (int tile = 0; tile < 30; tile += 3) {
            const Ctx c = allOf(Thunder, level, tile);
            for (const StormCell& s : stormCells(c)) {
                ++glows;
                EXPECT_GE(cover(c, Thunder, s.x, s.y), 0.3);
                EXPECT_GE(s.radius, 55);
                EXPECT_LE(s.radius, 125);
                // Most glows have no bolt, and the indexing below needs a full one.
                if (s.bolt.empty()) continue;
                ++bolts;
                // Seven steps take eight points, 0..7. The fork adds three, 8..10, the first
                // repeating point 4, which makes 11.
                ASSERT_EQ(s.bolt.size(), 11u);
                EXPECT_EQ(s.bolt[8], s.bolt[4]);  // the fork leaves from the fourth step
            }
        }
    // Enough samples for the ratio to settle within 0.05 of one in seven, and no division by zero.
    ASSERT_GT(glows, 500);
    EXPECT_NEAR(static_cast<double>(bolts) / glows, 0.14, 0.05);
}

TEST(W8Records, BridgesJoinTheTwoNeedlesOfOneCell) {
    int bridges = 0, ships = 0;
    for (int level = 80; level < 90; ++level)
        for (int tile = -1; tile < 40; ++tile) {
            const Ctx c = allOf(Needles, level, tile);
            const std::vector<Island> is = islands(c);
            for (const NeedleDressing& d : needleExtras(is)) {
                ships += static_cast<int>(d.airships.size());
                ASSERT_LE(d.bridges.size(), 1u);
                for (const Bridge& b : d.bridges) {
                    ++bridges;
                    // Compares doubles exactly on purpose: a bridge must end at the very position
                    // of a needle in the list, not near it.
                    auto needleAt = [&](Point p) {
                        return std::find_if(is.begin(), is.end(), [&](const Island& i) { return i.x == p.x && i.y == p.y; });
                    };
                    const auto from = needleAt(b.a), to = needleAt(b.b);
                    // Must stop the test here, since both iterators are dereferenced next.
                    ASSERT_NE(from, is.end());
                    ASSERT_NE(to, is.end());
                    EXPECT_EQ(from->cell, to->cell);
                    // The second needle's seed is derived from the first's, which proves the two
                    // are a pair and not just two needles sharing a cell number.
                    EXPECT_EQ(to->seed, from->seed * 5 + 3);
                    EXPECT_LT(from->x, 230.0 + 1e-9);  // the first needle of the cell
                    EXPECT_GE(to->x, 370.0);
                }
            }
        }
    // Without these floors the test would pass if no bridge or airship were ever placed.
    EXPECT_GT(bridges, 100);
    EXPECT_GT(ships, 100);
}

TEST(W8Records, CountsAtTheirTopDraw) {
    struct Case {
        const char* what;
        std::function<int(double)> count;
        int atZero, atOne;
    };
    const Case cases[] = {
        {"birds", flockBirds, 5, 10},       {"houses", houseCount, 2, 5},
        {"windmills", windmillCount, 1, 3}, {"groves", groveCount, 2, 4},
        {"grove candidates", groveCandidates, 4, 9},
    };
    // A draw of exactly 1 yields one more than any draw below it: birds go 5, 9, 10 for 0,
    // 0.9999999 and 1. Code that sizes or bounds anything by these counts must allow for the top
    // value.
    for (const Case& c : cases) {
        EXPECT_EQ(c.count(0), c.atZero) << c.what;
        EXPECT_EQ(c.count(0.9999999), c.atOne - 1) << c.what;
        EXPECT_EQ(c.count(1.0), c.atOne) << c.what;
    }
    // Small or negative radii may give a count below zero, so callers have to treat anything up to
    // zero as no tufts.
    for (double r : {-4.0, 0.0, 0.5, 1.11}) EXPECT_LE(tuftCount(r), 0) << r;
    EXPECT_EQ(tuftCount(1.12), 1);
    int flockCount = 0;
    for (int level = 80; level < 90; ++level)
        for (int tile = 0; tile < 30; ++tile)
            for (const Flock& f : flocks(makeCtx(level, tile))) {
                ++flockCount;
                EXPECT_GE(f.birds.size(), 5u);
                EXPECT_LE(f.birds.size(), 10u);
            }
    EXPECT_GT(flockCount, 50);
}

// The records of tile t + 1 and tile t agree wherever both tiles look:
// the records of each grid cell that both enumerate, and the puff grid's
// shared rows.
template <class R, class Key>
std::vector<R> within(const std::vector<R>& all, Key key, int lo, int hi) {
    // Keeps the order of the input, and both ends of the range count. Comparing two results thus
    // also checks that both tiles list their shared records in the same order.
    std::vector<R> out;
    for (const R& r : all)
        if (key(r) >= lo && key(r) <= hi) out.push_back(r);
    return out;
}

TEST(W8Records, NeighbouringTilesAgree) {
    int shared = 0;
    for (int level = 80; level < 90; ++level)
        for (int t = -1; t < 30; ++t) {
            const Ctx a = makeCtx(level, t), b = makeCtx(level, t + 1);
            // The upper tile b sets the lower limit and the lower tile a the upper one. With bases
            // 0 and 400 the island grid of 340 gives 140 / 340 and 660 / 340, rounded down: cells
            // 0 and 1.
            auto lo = [&](double step) { return floorDiv(b.baseY - 260, step); };
            auto hi = [&](double step) { return floorDiv(a.baseY + 660, step); };
            const auto streakCell = [](const Streak& s) { return s.cell; };
            EXPECT_EQ(within(hazeStreaks(a), streakCell, lo(110), hi(110)), within(hazeStreaks(b), streakCell, lo(110), hi(110)));
            const auto islandCell = [](const Island& i) { return i.cell; };
            const std::vector<Island> ia = within(islands(a), islandCell, lo(340), hi(340));
            const std::vector<Island> ib = within(islands(b), islandCell, lo(340), hi(340));
            EXPECT_EQ(ia, ib) << "level " << level << " tiles " << t << "/" << t + 1;
            shared += static_cast<int>(ia.size());
            // The dressing is worked out from the filtered islands. Filtering by cell cannot part
            // a bridged pair, as both needles carry the same cell.
            const std::vector<NeedleDressing> da = needleExtras(ia), db = needleExtras(ib);
            ASSERT_EQ(da.size(), db.size());
            for (std::size_t k = 0; k < da.size(); ++k) {
                EXPECT_EQ(da[k].lamp, db[k].lamp);
                EXPECT_EQ(da[k].bridges, db[k].bridges);
                EXPECT_EQ(da[k].airships, db[k].airships);
            }
            const auto flockCell = [](const Flock& f) { return f.cell; };
            EXPECT_EQ(within(flocks(a), flockCell, lo(520), hi(520)), within(flocks(b), flockCell, lo(520), hi(520)));
            const auto stormRow = [](const StormCell& s) { return s.i; };
            EXPECT_EQ(within(stormCells(a), stormRow, lo(170), hi(170)), within(stormCells(b), stormRow, lo(170), hi(170)));
            // Arcs: the sections both tiles consider.
            const auto arcSection = [](const Arc& r) { return r.section; };
            // With bases 800 and 1200, a considers sections -1..2 and b 0..3, so 0..2 are
            // compared.
            const int sLo = floorDiv(b.baseY - 1200, 1200), sHi = floorDiv(a.baseY - 1200, 1200) + 3;
            EXPECT_EQ(within(rainbowArcs(a), arcSection, sLo, sHi), within(rainbowArcs(b), arcSection, sLo, sHi));
            // The puff grid: the rows both grids hold.
            const Clouds ca = buildClouds(a), cb = buildClouds(b);
            // Runs from the first row of the upper tile's grid to the last row of the lower
            // tile's.
            for (int row = cb.row0; row < ca.row0 + ca.rows; ++row)
                for (int col = -2; col <= 13; ++col) {
                    const Puff *pa = ca.at(col, row), *pb = cb.at(col, row);
                    ASSERT_TRUE(pa && pb);
                    // Exact equality again: a puff that differed even slightly between the two
                    // tiles could show at their join.
                    EXPECT_EQ(pa->x, pb->x);
                    EXPECT_EQ(pa->y, pb->y);
                    EXPECT_EQ(pa->radius, pb->radius);
                    EXPECT_EQ(pa->base, pb->base);
                    EXPECT_EQ(pa->kind, pb->kind);
                }
        }
    // Guards against filters so narrow that only empty lists were compared.
    EXPECT_GT(shared, 200);
}

}  // namespace
