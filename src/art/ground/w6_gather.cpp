// Which items stand on a Jungle Planet tile: one jittered grid per kind of
// planting, each candidate asking which area it lies in. Placement depends
// on the level and the candidate's stage position only (the tile just
// chooses which cells are looked at), so an item near a tile edge is the
// same record for both tiles and is drawn across the edge seamlessly.
#include <algorithm>
#include <cmath>

#include "art/ground/w6_internal.h"

namespace gfx::w6 {

namespace {

// A crown's palette from one draw: 0..4.
u32 crownVariant(double r) { return static_cast<u32>(r * 5 * 0.99999); }

// A tree and, drawn under it, its shadow.
void addTree(std::vector<Item>& items, double x, double y, double size, u32 kind, u32 variant, u32 seed, bool tall) {
    // The pair shares position, size and seed, so the shadow painter can rebuild the tree's own
    // shape. A tall tree's shadow at layer 5 falls over ordinary trees at layer 4, and its crown
    // at 6 stands above both.
    items.push_back({.layer = tall ? 5 : 2, .x = x, .y = y, .size = size, .kind = kind, .flags = variant | kShadow, .seed = seed});
    items.push_back({.layer = tall ? 6 : 4, .x = x, .y = y, .size = size, .kind = kind, .flags = variant, .seed = seed});
}

// The common end of the stream-drawn tree passes: the next draw must reach
// `keep`; then, where palms grow, a draw below palmBelow makes a palm of
// palmScale z; else a crown of size z takes its palette from the next draw.
void treeFrom(std::vector<Item>& items, Rng& r, double x, double y, u32 h, double z, double keep, double palmBelow = 0,
              double palmScale = 0) {
    // Goes on with the stream the caller drew the size from, so the order of draws is part of the
    // result. In river(), keep 0.3 and palmBelow 0.18 turn 12.6 % of the candidates into palms and
    // 57.4 % into crowns.
    const double r2 = r();
    if (r2 < keep) return;
    if (palmBelow > 0) {
        const double r3 = r();
        if (r3 < palmBelow) return addTree(items, x, y, palmScale * z, Palm, 0, h, false);
    }
    const double rv = r();
    addTree(items, x, y, z, Crown, crownVariant(rv), h, false);
}

void add(std::vector<Item>& items, int layer, u32 kind, double x, double y, double size, u32 seed, u32 variant = 0) {
    items.push_back({.layer = layer, .x = x, .y = y, .size = size, .kind = kind, .flags = variant, .seed = seed});
}

// One candidate per cell of C units, inset 10 % from the cell's borders,
// over the tile widened by the margin M.
template <class Rule>
void scatter(const Ctx& ctx, double C, u32 salt, double M, Rule&& rule) {
    // Both ends are inclusive and whole cells are visited. M has to cover the item's reach, or an
    // item centred outside the tile would be cut at the tile's edge.
    for (int j = floorDiv(ctx.y0 - M, C), jn = floorDiv(ctx.y1 + M, C); j <= jn; ++j)
        for (int i = floorDiv(-M, C), in = floorDiv(600 + M, C); i <= in; ++i) {
            // Cell numbers, the level's seed and the pass's salt decide everything about a
            // candidate. Mixing in anything about the tile would break the match across edges.
            const u32 h = latticeHash(i, j, ctx.seed ^ salt);
            // For C = 64 and cell 0 this lies in 6.4 to 57.6, so neighbours in a row stay at least
            // 12.8 apart. y takes its own salt, since unit(h) again would line the points up on a
            // diagonal.
            const double x = C * (i + 0.1 + 0.8 * unit(h));
            const double y = C * (j + 0.1 + 0.8 * pick(h, 0x9E3779B9u));
            rule(x, y, h);
        }
}

// The same, for the candidates of one area only; the rule learns the section.
template <class Rule>
void scatterIn(const Ctx& ctx, int area, double C, u32 salt, double M, Rule&& rule) {
    scatter(ctx, C, salt, M, [&](double x, double y, u32 h) {
        // The area is asked at the jittered point, not at the cell, so plantings end on the wavy
        // seam. The centre alone is tested: a crown may overhang into the next area.
        const Place p = placeOf(ctx, x, y);
        if (p.area == area) rule(x, y, h, p.section);
    });
}

void forest(const Ctx& ctx, std::vector<Item>& items) {
    scatterIn(ctx, AreaForest, 64, 0xC0A1, 90, [&](double x, double y, u32 h, int) {
        Rng r(h);
        const double r1 = r();
        const double r2 = r();
        if (r1 < 0.12) return addTree(items, x, y, 30 + 12 * r2, Palm, 0, h, false);
        const double r3 = r();
        addTree(items, x, y, 36 + 20 * r3, Crown, crownVariant(r2), h, false);
    });
    scatterIn(ctx, AreaForest, 260, 0xE3E6, 160, [&](double x, double y, u32 h, int) {
        // About 65 % of the cells bear one. Sizes run from 70 to 95, above the 65 past which crown
        // and crownShadow switch to the bigger set of lobes.
        if (pick(h, 0xDAA66D2B) >= 0.35) addTree(items, x, y, 70 + 25 * pick(h, 0x5384540F), Crown, 5, h, true);
    });
    scatterIn(ctx, AreaForest, 150, 0xE7E5, 20, [&](double x, double y, u32 h, int) {
        // Layer 3 puts eyes over the ordinary tree shadows at 2 and under the crowns at 4, so
        // leaves can cover them.
        if (pick(h, 0x1715609D) >= 0.55) add(items, 3, Eyes, x, y, 6, h);
    });
    scatterIn(ctx, AreaForest, 170, 0x71A5, 120, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x78DDE6E4) >= 0.4) add(items, 7, Vine, x, y, 90, h);
    });
}

void river(const Ctx& ctx, std::vector<Item>& items) {
    // Distance from the bank measured along x, negative in the water. With the centre at 300 and a
    // half width of 60, x = 370 gives 10 and x = 340 gives -20.
    auto bankDistance = [&](double x, double y) {
        const River rv = riverAt(ctx, y);
        return std::fabs(x - rv.centreX) - rv.halfWidth;
    };
    scatterIn(ctx, AreaRiver, 46, 0x40C5, 30, [&](double x, double y, u32 h, int) {
        const double e = bankDistance(x, y);
        // a decides whether a rock stands, b how big it is. In the water the chance grows from
        // 0.25 in calm stretches to 0.85 in full rapids; the strip from -6 to -4 stays bare.
        const double a = pick(h, 0x3C6EF372);
        const double b = pick(h, 0x8FF34781);
        // Rocks in flowing water gather where the rapids are.
        if (e < -6 && a < 0.25 + 0.6 * rapids(ctx, y))
            add(items, 1, Rock, x, y, 6 + 10 * b, h, 1);
        else if (e > -4 && e < 18 && a < 0.5)
            add(items, 1, Rock, x, y, 7 + 8 * b, h, 0);
    });
    scatterIn(ctx, AreaRiver, 70, 0xB4C1, 90, [&](double x, double y, u32 h, int) {
        Rng r(h);
        const double r1 = r();
        const double K = 34 + 20 * r1;
        // Larger trees stand further back: K = 34 needs more than 18.7 units of bank, K = 54 more
        // than 29.7. That is less than the radius, so crowns can hang over the water.
        if (bankDistance(x, y) > 0.55 * K) treeFrom(items, r, x, y, h, K, 0.3, 0.18, 0.75);
    });
    scatterIn(ctx, AreaRiver, 34, 0xFE4, 30, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) < 0.5) return;
        const double e = bankDistance(x, y);
        if (e > 4 && e < 40)
            add(items, 1, pick(h, 0xB54CDA56) < 0.5 ? Fern : Reeds, x, y, 10 + 8 * pick(h, 0xF1BBCDC8), h);
    });
}

void temples(const Ctx& ctx, std::vector<Item>& items) {
    // Temples come one to a section instead of from a lattice, so sections are walked directly
    // with a spare one on each side; the extent test below drops those out of reach.
    for (int s = floorDiv(ctx.y0 - 190, 1200) - 1, sn = floorDiv(ctx.y1 + 190, 1200) + 1; s <= sn; ++s) {
        if (areaOf(ctx, s) != AreaTemple) continue;
        const TempleSite t = templeOf(ctx, s);
        if (t.cy - 1.6 * t.half > ctx.y1 + 20 || ctx.y0 - 20 > t.cy + 1.6 * t.half) continue;
        // A court whose centre lies beyond the wavy seam has no temple.
        if (placeOf(ctx, t.cx, t.cy).area != AreaTemple) continue;
        // The seed mixes the section number with the level's seed, so two tiles sharing a temple
        // append the same record. The cast lets negative sections wrap without undefined overflow.
        add(items, 0, Temple, t.cx, t.cy, 1.5 * t.half, fin(static_cast<u32>(s) * 0x27D4EB2Du ^ ctx.seed ^ 0x6FFA607Au));
    }
}

void temple(const Ctx& ctx, std::vector<Item>& items) {
    temples(ctx, items);
    scatterIn(ctx, AreaTemple, 90, 0x3A11, 70, [&](double x, double y, u32 h, int s) {
        if (pick(h, 0x3C6EF372) >= 0.25 && templeFree(ctx, s, x, y, 50))
            add(items, 1, pick(h, 0x1715609D) < 0.55 ? Wall : Pillar, x, y, 30 + 14 * pick(h, 0xF1BBCDC8), h);
    });
    scatterIn(ctx, AreaTemple, 66, 0x7C7C, 90, [&](double x, double y, u32 h, int s) {
        Rng r(h);
        const double r1 = r();
        const double z = 34 + 20 * r1;
        if (templeFree(ctx, s, x, y, z)) treeFrom(items, r, x, y, h, z, 0.62);
    });
    scatterIn(ctx, AreaTemple, 40, 0x7F3, 30, [&](double x, double y, u32 h, int s) {
        if (pick(h, 0x3C6EF372) >= 0.5 && templeFree(ctx, s, x, y, 14))
            add(items, 1, pick(h, 0xB54CDA56) < 0.6 ? Fern : Bush, x, y, 9 + 7 * pick(h, 0xF1BBCDC8), h);
    });
}

void clearing(const Ctx& ctx, std::vector<Item>& items) {
    scatterIn(ctx, AreaClearing, 30, 0xF10E, 20, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) >= 0.4) add(items, 0, Flowers, x, y, 8 + 8 * pick(h, 0xF1BBCDC8), h, (h >> 12) % 5);
    });
    scatterIn(ctx, AreaClearing, 56, 0xB054, 40, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) < 0.45) return;
        const double m = pick(h, 0xB54CDA56);
        const double o = pick(h, 0x8FF34781);
        if (m < 0.25)
            add(items, 1, Stone, x, y, 6 + 8 * o, h);
        else
            add(items, 1, m < 0.6 ? Bush : Fern, x, y, 12 + 12 * o, h);
    });
    // Trees stand mostly along the tile's side edges.
    scatterIn(ctx, AreaClearing, 110, 0x72EE, 90, [&](double x, double y, u32 h, int) {
        // The limits are chances to stay: 0.9 within 110 of either side, 0.18 between. At x = 520
        // the nearer side is 80 away, so 0.9 applies; beyond the sides the minimum is negative,
        // which gives 0.9 too.
        if (pick(h, 0x3C6EF372) > (std::min(x, 600 - x) < 110 ? 0.9 : 0.18)) return;
        Rng r(h);
        const double r1 = r();
        const double r2 = r();
        if (r1 < 0.45) return addTree(items, x, y, 36 + 20 * r2, Crown, 3, h, false);
        const double r3 = r();
        addTree(items, x, y, 36 + 20 * r3, Crown, crownVariant(r2), h, false);
    });
}

// Tests run from the pool outward, and the first match adds its item and ends the rule. A
// candidate at the rim that fails its chance g can still be tried against the cliff.
void fallsRule(const Ctx& ctx, std::vector<Item>& items, double x, double y, u32 h, int s) {
    const Falls F = fallsOf(ctx, s);
    const double d = poolDist(ctx, F, x, y);
    const double f = pick(h, 0xF1BBCDC8);
    const double g = pick(h, 0x3C6EF372);
    if (d > 0.86 && d < 1.08 && g < 0.6) return add(items, 1, Rock, x, y, 6 + 11 * f, h, d < 1 ? 2 : 0);
    if (d < 0.7 && g < 0.06) return add(items, 0, LilyPad, x, y, 9 + 8 * f, h, 0);
    if (std::fabs(x - F.x) < 40) return;
    const double E = fallsEdge(ctx, F, x, s);
    const double q = pick(h, 0xDAA66D2B);
    // y grows upward, so the foot lies below the lip E. For E = 1000, rocks take 922 to 940 and
    // ferns 1002 to 1016.
    if (y > E - 78 && y < E - 60 && q < 0.7)
        add(items, 1, Rock, x, y, 7 + 9 * f, h, 0);  // the cliff's foot
    else if (y > E + 2 && y < E + 16 && q < 0.6)
        add(items, 1, Fern, x, y, 9 + 7 * f, h);  // just above the lip
}

void fallsMist(const Ctx& ctx, std::vector<Item>& items) {
    for (int s = floorDiv(ctx.y0 - 200, 1200), sn = floorDiv(ctx.y1 + 200, 1200); s <= sn; ++s) {
        if (areaOf(ctx, s) != AreaFalls) continue;
        const Falls F = fallsOf(ctx, s);
        const double y = fallsEdge(ctx, F, F.x, s) - 58;  // just above the cliff's foot
        // If the seam puts the puff's own point into the neighbouring area, the section gets no
        // mist.
        if (placeOf(ctx, F.x, y).area != AreaFalls) continue;
        add(items, 7, Mist, F.x, y, 70, fin(static_cast<u32>(s) * 0x27D4EB2Du ^ ctx.seed ^ 0x21361E27u));
    }
}

void falls(const Ctx& ctx, std::vector<Item>& items) {
    scatterIn(ctx, AreaFalls, 26, 0xFA1, 30,
              [&](double x, double y, u32 h, int s) { fallsRule(ctx, items, x, y, h, s); });
    fallsMist(ctx, items);
    scatterIn(ctx, AreaFalls, 68, 0xFA2, 90, [&](double x, double y, u32 h, int s) {
        Rng r(h);
        const double r1 = r();
        const double z = 32 + 20 * r1;
        if (fallsFree(ctx, s, x, y, z)) treeFrom(items, r, x, y, h, z, 0.3, 0.2, 0.8);
    });
    scatterIn(ctx, AreaFalls, 36, 0xFA3, 30, [&](double x, double y, u32 h, int s) {
        if (pick(h, 0x3C6EF372) >= 0.5 && fallsFree(ctx, s, x, y, 12))
            add(items, 1, pick(h, 0xB54CDA56) < 0.6 ? Fern : Bush, x, y, 10 + 8 * pick(h, 0xF1BBCDC8), h);
    });
}

void swamp(const Ctx& ctx, std::vector<Item>& items) {
    scatterIn(ctx, AreaSwamp, 76, 0x3A17, 90, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) >= 0.42) addTree(items, x, y, 22 + 26 * pick(h, 0xF1BBCDC8), Mangrove, h % 3, h, false);
    });
    scatterIn(ctx, AreaSwamp, 40, 0x3A18, 30, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) < 0.55) return;
        const double o = pick(h, 0xF1BBCDC8);
        // Reeds on the mud banks, lily pads on the open water.
        if (gfx::noise::fbm(x / 140, y / 140, 4, ctx.seed ^ 0x3A9u) > 0.62)
            add(items, 1, Reeds, x, y, 10 + 8 * o, h);
        else if (pick(h, 0xB54CDA56) < 0.35)
            add(items, 0, LilyPad, x, y, 7 + 6 * o, h, 1);
    });
}

void grove(const Ctx& ctx, std::vector<Item>& items) {
    scatterIn(ctx, AreaGrove, 96, 0x5800, 90, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) < 0.45) return;
        const double q = pick(h, 0xA708A81E);
        const u32 v = q < 0.4 ? 0 : q < 0.7 ? 1 : q < 0.88 ? 2 : 3;
        addTree(items, x, y, 22 + 36 * pick(h, 0xF1BBCDC8), Shroom, v, h, false);
    });
    scatterIn(ctx, AreaGrove, 190, 0x1065, 110, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) >= 0.4) add(items, 1, Log, x, y, 50 + 30 * pick(h, 0xF1BBCDC8), h);
    });
    scatterIn(ctx, AreaGrove, 34, 0x5801, 20, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) < 0.5) return;
        const double size = 8 + 8 * pick(h, 0x8FF34781);
        if (pick(h, 0xB54CDA56) < 0.45)
            add(items, 0, Pods, x, y, size, h);
        else
            add(items, 1, Fern, x, y, size, h);
    });
    scatterIn(ctx, AreaGrove, 120, 0x5802, 90, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) >= 0.3)
            addTree(items, x, y, 38 + 16 * pick(h, 0xF1BBCDC8), Crown, pick(h, 0x1715609D) < 0.5 ? 4 : 1, h, false);
    });
}

void lake(const Ctx& ctx, std::vector<Item>& items) {
    scatterIn(ctx, AreaLake, 22, 0x1111, 25, [&](double x, double y, u32 h, int) {
        if (lakeValue(ctx, x, y) <= 0.64) return;
        // Pads float in clusters: none where the noise is below 0.4.
        const double w = 0.9 * smooth((gfx::noise::fbm(x / 70, y / 70, 2, ctx.seed ^ 0xC1u) - 0.4) / 0.22);
        // w climbs smoothly from 0 at noise 0.4 to 0.9 at 0.62; at 0.51, halfway, it is 0.45.
        if (pick(h, 0x3C6EF372) < w)
            add(items, 0, LilyPad, x, y, 8 + 10 * pick(h, 0xF1BBCDC8), h, pick(h, 0xCC623AF3) < 0.13 ? 2 : 0);
    });
    scatterIn(ctx, AreaLake, 30, 0x1112, 30, [&](double x, double y, u32 h, int) {
        if (pick(h, 0x3C6EF372) < 0.4) return;
        const double o = pick(h, 0xF1BBCDC8);
        const double L = lakeValue(ctx, x, y);
        // Water starts above 0.62, so reeds straddle the shoreline. Values from 0.56 to 0.57 and
        // from 0.65 up get nothing here.
        if (L > 0.57 && L < 0.65)
            add(items, 1, Reeds, x, y, 10 + 8 * o, h);
        else if (L < 0.56 && pick(h, 0x1715609D) < 0.4)
            add(items, 1, Fern, x, y, 9 + 8 * o, h);
    });
    scatterIn(ctx, AreaLake, 70, 0x1113, 90, [&](double x, double y, u32 h, int) {
        Rng r(h);
        const double r1 = r();
        // Drawn before the test, which needs it: a tree of z = 34 may stand up to a lake value of
        // 0.469, one of z = 52 only up to 0.442.
        const double z = 34 + 18 * r1;
        // Trees keep off the water, bigger ones further.
        if (lakeValue(ctx, x, y) <= 0.52 - 0.0015 * z) treeFrom(items, r, x, y, h, z, 0.2);
    });
}

// A hedge of bushes and ferns every 30 units along each wavy boundary.
void seamHedges(const Ctx& ctx, std::vector<Item>& items) {
    // Boundary D lies near y = 1200 D. For noise in 0..1 the wave moves it by up to 80 and the
    // jitter moves a plant by 17 more, 97 together, so 160 finds the boundaries whose plants can
    // reach the tile.
    for (int D = floorDiv(ctx.y0 - 160, 1200), Dn = floorDiv(ctx.y1 + 160, 1200) + 1; D <= Dn; ++D)
        for (int i = -2; i <= 21; ++i) {
            // Column i and boundary D make the seed, so both tiles next to a hedge get the same
            // plants. i from -2 to 21 puts x between -60 and 660, past both side edges.
            const u32 B = fin(static_cast<u32>(i) * 0x165667B1u ^ ctx.seed ^ static_cast<u32>(D) * 0x27D4EB2Du ^ 0x0005A3E0u);
            const double x = 30 * (i + unit(B));
            const double y = 1200.0 * D + 80 * (2 * gfx::noise::fbm(x / 170, 1.37 * D, 3, ctx.seed ^ 0xB0B0u) - 1) +
                             34 * (pick(B, 0x1715609D) - 0.5);
            if (y < ctx.y0 - 40 || y > ctx.y1 + 40) continue;
            add(items, 1, pick(B, 0x08D12E65) < 0.6 ? Bush : Fern, x, y, 11 + 9 * pick(B, 0x8FF34781), B);
        }
}

void fireflies(const Ctx& ctx, std::vector<Item>& items) {
    if (ctx.mood.glow <= 0.5) return;
    // Uses scatter rather than scatterIn, so fireflies appear over whatever area lies below; about
    // 40 % of the cells get one.
    scatter(ctx, 50, 0x91E5, 10, [&](double x, double y, u32 h) {
        if (pick(h, 0x3C6EF372) >= 0.6) add(items, 8, Firefly, x, y, 4, h);
    });
}

}  // namespace

bool fallsFree(const Ctx& ctx, int section, double x, double y, double r) {
    const Falls F = fallsOf(ctx, section);
    const double E = fallsEdge(ctx, F, x, section);
    // The forbidden band grows with the plant: for r = 40 it runs from E - 88 to E + 10.
    if (y > E - 76 - 0.3 * r && y < E + 0.25 * r) return false;  // on or near the cliff face
    if (y >= E) return std::fabs(x - upperStreamX(F, y)) > 28 + 0.6 * r;
    // poolDist is relative to the pool, so the plant's radius is divided by the pool's size before
    // it is added.
    if (poolDist(ctx, F, x, y) < 1.05 + 0.5 * r / F.size) return false;
    if (y < F.poolY) return std::fabs(x - outflowX(F, y)) > 22 + 0.6 * r;
    return true;
}

bool templeFree(const Ctx& ctx, int section, double x, double y, double r) {
    const TempleSite T = templeOf(ctx, section);
    // For r = 50 a point needs a square distance of at least half + 60 from the court's centre and
    // has to be more than 41 from the path's line.
    if (courtDistance(T, x, y) < T.half + 40 + 0.4 * r) return false;
    return std::fabs(x - templePathX(T, y)) > 16 + 0.5 * r;
}

void gather(const Ctx& ctx, std::vector<Item>& items) {
    bool present[8] = {};
    // Finds the area kinds near the tile. The widest need is the temples' 190 plus some 80 of wave
    // in the seams, 270 in all. A value too small would skip a pass whose items still reach in
    // over the edge.
    for (int s = floorDiv(ctx.y0 - 310, 1200), sn = floorDiv(ctx.y1 + 310, 1200); s <= sn; ++s) {
        const int a = areaOf(ctx, s);
        if (a >= 0 && a < 8) present[a] = true;
    }
    using Pass = void (*)(const Ctx&, std::vector<Item>&);
    constexpr struct {
        int area;
        Pass pass;
    } kPasses[] = {{AreaForest, forest}, {AreaRiver, river}, {AreaTemple, temple}, {AreaClearing, clearing},
                   {AreaFalls, falls},   {AreaSwamp, swamp}, {AreaGrove, grove},   {AreaLake, lake}};
    // A pass covers the nearby sections of its kind by itself, so it runs once even if two of them
    // share the kind; a second run would append duplicates. The table fixes the order of the
    // items, whatever the order of the sections.
    for (const auto& p : kPasses)
        if (present[p.area]) p.pass(ctx, items);
    seamHedges(ctx, items);
    fireflies(ctx, items);
}

}  // namespace gfx::w6
