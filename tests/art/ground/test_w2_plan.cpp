// City of Lights machinery and layouts: the hash and generator, the
// level's offset and neon colours, the region kinds of the sections, and
// where each district's parts lie over every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "art/ground/w2_internal.h"

namespace {

using namespace gfx::w2;

TEST(W2Plan, GeneratorAndHash) {
    Rng r(1);
    // EXPECT_EQ on doubles asks for the exact value, with no tolerance. The four lines are
    // successive draws from one generator, so an added or dropped draw shifts all the later ones.
    EXPECT_EQ(r.unit(), 0.7994502186775208);
    EXPECT_EQ(r.unit(), 0.33437055349349976);
    EXPECT_EQ(r.unit(), 0.9730196595191956);
    EXPECT_EQ(r.unit(), 0.4349946975708008);
    // A zero seed is the seed 1, never a stuck generator.
    Rng zero(0), one(1);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(zero.next(), one.next());
    // Values worked out apart from the painter, from the hash's steps.
    struct Case {
        u32 seed, a, b, c, expect;
    };
    // The first two rows take their seeds in the form sectionCtx uses: level 20 gives 20 * 7919 +
    // 11 = 158391, with section 3 as a. In the last two, a is -1 as an unsigned word.
    const Case cases[] = {
        {.seed = 20 * 7919 + 11, .a = 3, .b = 0, .c = 0, .expect = 3527039493u},
        {.seed = 25 * 7919 + 11, .a = 3, .b = 0, .c = 0, .expect = 3322969161u},
        {.seed = 20, .a = 0xffffffffu, .b = 40465, .c = 0, .expect = 2288955112u},
        {.seed = 29, .a = 0xffffffffu, .b = 40465, .c = 0, .expect = 3424771409u},
    };
    for (const Case& c : cases) EXPECT_EQ(hash4(c.seed, c.a, c.b, c.c), c.expect) << c.seed << " " << c.a;
    EXPECT_EQ(Rng(5).pick(1), 0);
    // Negative coordinates go through a signed word.
    EXPECT_EQ(word(-3.7), 0xfffffffdu);
    // Both calls truncate toward zero: -3.7 becomes -3, which wraps to 2^32 - 3 = 0xfffffffd.
    // Rounding down would give -4 and 0xfffffffc instead.
    EXPECT_EQ(word(12.9), 12u);
}

TEST(W2Plan, LevelConstants) {
    const struct {
        int level;
        double offset;
    } pinned[] = {{.level = 20, .offset = 24}, {.level = 25, .offset = 51}, {.level = 29, .offset = 285}};
    for (const auto& p : pinned) EXPECT_EQ(levelOf(p.level).offset, p.offset) << "level " << p.level;
    const std::set<u32> palette = {0xff3cc8, 0x3ce8ff, 0xffd23c, 0x5cff9a, 0xff8a3c, 0xa878ff, 0xff4a6a};
    for (int level = 0; level < 100; ++level) {
        const Level L = levelOf(level);
        // A value equal to its own floor is whole, so section starts, 1200 s + offset, fall on
        // whole units.
        EXPECT_EQ(L.offset, std::floor(L.offset)) << "level " << level;
        EXPECT_GE(L.offset, 0);
        EXPECT_LE(L.offset, 699);
        // Only the first colour is compared with the other two; the second and third may be equal
        // here.
        EXPECT_NE(L.neon[1], L.neon[0]) << "level " << level;
        EXPECT_NE(L.neon[2], L.neon[0]) << "level " << level;
        for (u32 c : L.neon) EXPECT_TRUE(palette.count(c)) << std::hex << c;
        EXPECT_GE(L.warm, 0.4);
        EXPECT_LT(L.warm, 0.8);
    }
}

// Each block is a shuffle of the eight kinds; neighbouring sections never
// share a kind, across block borders and before the stage start too.
TEST(W2Plan, KindsArePermutationsAndNeighboursDiffer) {
    for (int level = 0; level < 100; ++level) {
        for (int block = -3; block <= 8; ++block) {
            int P[8];
            permFill(level, block, P);
            // P passes only if it holds 0 to 7 once each; a repeated kind means another is absent,
            // and fails.
            EXPECT_TRUE(std::is_permutation(P, P + 8, std::begin({0, 1, 2, 3, 4, 5, 6, 7})))
                << "level " << level << " block " << block;
        }
        // The last step compares sections 63 and 64, so the border after the final full block is
        // covered as well.
        for (int s = -16; s < 64; ++s)
            EXPECT_NE(kindOf(level, s), kindOf(level, s + 1)) << "level " << level << " at " << s;
    }
}

// The section context of section s as the tile painter makes it, over the
// whole section.
Ctx sectionCtx(int level, int s) {
    const Level L = levelOf(level);
    Ctx ctx;
    ctx.level = level;
    ctx.sec = s;
    // A negative section wraps: -2 enters the hash as 0xfffffffe, so sections before the stage
    // start get seeds of their own.
    ctx.seed = hash4(static_cast<u32>(level * 7919 + 11), static_cast<u32>(s));
    ctx.y0 = 1200.0 * s + L.offset;
    // The range reaches 190 units past the 1200-unit section at both ends. Level 20 has offset 24,
    // so its section 3 starts at 3624 and runs from 3434 to 5014.
    ctx.lo = ctx.y0 - 190;
    ctx.hi = ctx.y0 + 1390;
    std::copy_n(L.neon, 3, ctx.neon);
    ctx.warm = L.warm;
    return ctx;
}

// Where the districts' parts lie, over every section of every level:
// each row a kind and what must hold of its section.
TEST(W2Plan, DistrictsKeepTheirLayouts) {
    struct Case {
        Kind kind;
        const char* what;
        std::function<bool(const Ctx&)> holds;
    };
    const Case cases[] = {
        {.kind = Harbor, .what = "quay in [210, 280) with water west, [320, 390) with water east",
         .holds = [](const Ctx& c) {
             // A side of 0 fails both branches, so every harbor must have its water on one side or
             // the other.
             const HarborLayout H = harborLayout(c.seed);
             return H.side > 0 ? H.edge >= 210 && H.edge < 280 : H.side < 0 && H.edge >= 320 && H.edge < 390;
         }},
        {.kind = Canal, .what = "water 72-92 wide, centred in 230..370",
         .holds = [](const Ctx& c) {
             const CanalLayout C = canalLayout(c.seed);
             return C.width >= 72 && C.width <= 92 && C.centre >= 230 && C.centre <= 370;
         }},
        {.kind = Market, .what = "the one carousel row 230 to 900 units into the section",
         .holds = [](const Ctx& c) {
             const MarketLayout M = marketLayout(c);
             // Carousel rows are 70 units apart and counted from the stage's zero, not from the
             // section, so Y is compared with bounds that include y0.
             const double Y = 70.0 * M.carouselRow + M.rowPhase;
             return Y >= c.y0 + 230 && Y <= c.y0 + 900 && M.west >= 56 && M.east <= 544;
         }},
        {.kind = Construction, .what = "plots at least 110 wide, at most three a side, the road in 170..430",
         .holds = [](const Ctx& c) {
             const SiteLayout S = siteLayout(c.seed);
             if (S.roadX < 170 || S.roadX > 430) return false;
             for (int row = -2; row <= 10; ++row)
                 for (int side = 0; side < 2; ++side) {
                     const std::vector<Plot> plots = plotsOf(c.seed, S, row, side);
                     if (plots.empty() || plots.size() > 3) return false;
                     for (const Plot& p : plots)
                         if (p.w < 110) return false;
                 }
             return true;
         }},
        {.kind = Canal, .what = "house-row bands 16, 32 or 48 deep, each third row starting one",
         .holds = [](const Ctx& c) {
             for (u32 salt : {111u, 115u, 120u, 124u}) {
                 // Starting three rows early takes in a 48-unit band that begins above lo and
                 // reaches into the range. With lo = 3434 the row is 214, so first is 211.
                 const int first = static_cast<int>(std::floor(c.lo / 16)) - 3;
                 const int last = static_cast<int>(std::floor(c.hi / 16));
                 std::set<int> starts;
                 for (const Band& b : houseBands(c.seed, salt, first, last)) {
                     // A band of 48 from row 213 covers 214 and 215 and passes; from row 214 it
                     // would cover 216, a multiple of three, and fail.
                     if (b.depth != 16 && b.depth != 32 && b.depth != 48) return false;
                     // No band runs across a row that starts a triple.
                     for (int r = b.row + 1; r < b.row + b.depth / 16; ++r)
                         if (r % 3 == 0) return false;
                     starts.insert(b.row);
                 }
                 // This holds for rows above the stage start too, since a negative multiple of
                 // three also leaves remainder 0.
                 for (int r = first; r <= last; ++r)
                     if (r % 3 == 0 && !starts.count(r)) return false;
             }
             return true;
         }},
        {.kind = Park, .what = "pond x in [70, 530], plaza on the main path half a section from the pond",
         .holds = [](const Ctx& c) {
             const ParkLayout P = parkLayout(c);
             // The distance comes from subtracting two doubles, hence the small tolerance below;
             // plazaX must equal parkPath at plazaY exactly.
             const double apart = std::fabs(P.plazaY - P.pondY);
             return P.pondX >= 70 && P.pondX <= 530 && P.pondR >= 48 && P.pondR <= 72 &&
                    P.plazaX == parkPath(P.plazaY, P.A) && std::fabs(apart - 600) < 1e-6 &&
                    (P.plazaY <= c.y0 + 350 || P.plazaY >= c.y0 + 850);
         }},
        {.kind = Canyons, .what = "monorail in 40..120 or 480..560",
         .holds = [](const Ctx& c) {
             const double x = monorailOf(c.seed).x;
             return (x >= 40 && x <= 120) || (x >= 480 && x <= 560);
         }},
    };
    // The yard columns take no seed or section, so they are checked once, outside the table.
    const std::vector<double> yard = yardColumns();
    EXPECT_EQ(yard.size(), 21u);
    EXPECT_LE(yard.back(), 420);
    EXPECT_EQ(yard[5] - yard[4], 27) << "an aisle after every fifth column";
    for (const Case& c : cases) {
        // The count keeps a row from passing because its kind never came up: 100 levels of 13
        // sections over eight kinds give about 160 each, well above 50.
        int seen = 0;
        for (int level = 0; level < 100; ++level)
            for (int s = -2; s <= 10; ++s) {
                // A layout's bounds are claimed only for sections of its own kind, so the others
                // are skipped before holds is called.
                if (kindOf(level, s) != c.kind) continue;
                ++seen;
                EXPECT_TRUE(c.holds(sectionCtx(level, s))) << c.what << ": level " << level << " section " << s;
            }
        EXPECT_GT(seen, 50) << c.what;
    }
}

}  // namespace
