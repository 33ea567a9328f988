// The look table of the hive, whose out-of-range index gives the guardian
// whole (its `a` included), and what the three last worlds' tables share:
// the role sets the size, slot 0 never lags, no row uses a fourth slot.
#include <gtest/gtest.h>

#include <climits>

#include "art/insects/insect_bench.h"
#include "art/insects/insects.h"

namespace {

using gfx::InsectLook;

// Row i of a table through the look function: every column, `a` the index.
void expectRows(insectbench::LookFn looks, const InsectLook (&rows)[15], const char* world) {
    // The parameter is a reference to an array of exactly 15 looks, so the fixed loop bound cannot
    // run past the table: an array of another length would not compile here.
    for (int i = 0; i < 15; ++i) {
        const InsectLook got = looks(i);
        insectbench::expectLook(got, rows[i], std::string(world) + " " + insectbench::roleLabel(i));
        // The rows below set neither `a` nor `paint`, so both are checked on their own: `a`
        // against the index, `paint` for being there at all.
        EXPECT_EQ(got.a, i) << world;
        EXPECT_NE(got.paint, nullptr) << world << " " << i;
    }
}

TEST(HiveLooks, TheWholeTable) {
    // Row i is role i % 5 of tier i / 5: row 7 is the third role of the second tier and has size
    // 64, as rows 2 and 12 do. The wingless rows 3, 4, 8, 9 and 14 share one wing colour, flap
    // rate and flap depth and differ only in size and wobble.
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 1, .wingColor = 0x78F0A0, .wingCount = 2,
         .wings = {{2.8, -7, 18, .7, 24, 0}, {2.6, -4, 13, .65, 46, .12}}, .flapRate = 26, .flapDepth = .5, .wobble = .03},
        {.size = 40, .wingKind = 3, .wingColor = 0xA078D0, .wingCount = 1, .wings = {{3.2, -5, 15, .9, 14, 0}},
         .flapRate = 22, .flapDepth = .5, .wobble = .03},
        {.size = 64, .wingKind = 6, .wingColor = 0x60E090, .wingCount = 2,
         .wings = {{8, -8, 26, .75, 26, 0}, {7, -2, 20, .7, 50, .15}}, .flapRate = 18, .flapDepth = .4, .wobble = .03},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .03},
        {.size = 40, .wingKind = 1, .wingColor = 0xB090FF, .wingCount = 2,
         .wings = {{2.4, -9, 17, .6, 20, 0}, {2.2, -6.5, 12, .55, 42, .1}}, .flapRate = 30, .flapDepth = .5, .wobble = .045},
        {.size = 40, .wingKind = 3, .wingColor = 0x60D0A0, .wingCount = 1, .wings = {{3.6, -5.5, 16, .95, 32, 0}},
         .flapRate = 32, .flapDepth = .55, .wobble = .015},
        {.size = 64, .wingKind = 1, .wingColor = 0xD0C0F0, .wingCount = 2,
         .wings = {{6, -6, 30, .5, 38, 0}, {5.6, -2.5, 28, .5, 56, .12}}, .flapRate = 14, .flapDepth = .4, .wobble = .025},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .04},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .01},
        {.size = 40, .wingKind = 3, .wingColor = 0x9ADC60, .wingCount = 2,
         .wings = {{2.4, -7.5, 16, .55, 48, 0}, {2.2, -4.5, 14, .5, 66, .15}}, .flapRate = 24, .flapDepth = .5, .wobble = .05},
        {.size = 40, .wingKind = 1, .wingColor = 0xD8F0C0, .wingCount = 2,
         .wings = {{2.4, -6, 16, .7, -12, 0}, {2.2, -4, 11, .6, 18, .1}}, .flapRate = 20, .flapDepth = .5, .wobble = .035},
        {.size = 64, .wingKind = 6, .wingColor = 0xA060E0, .wingCount = 1, .wings = {{4.5, -6, 26, .7, 40, 0}},
         .flapRate = 16, .flapDepth = .4, .wobble = .02},
        {.size = 48, .wingKind = 2, .wingColor = 0x9060C0, .wingCount = 2,
         .wings = {{4, -9, 22, .95, -15, 0}, {3.8, -5, 17, .9, 30, .05}}, .flapRate = 9, .flapDepth = .55, .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .02},
    };
    expectRows(gfx::insectLookW9, rows, "hive");
    // Out of range: the guardian exactly, its index 4 included.
    for (int index : {15, -3, -1, INT_MAX, INT_MIN}) {
        // 15 is the first index past the table and -1 the last before it; the two limits catch
        // arithmetic that wraps. Folding the index with % 15 would fail here, since 15 would give
        // row 0 of size 40 instead of row 4 of size 52.
        const InsectLook got = gfx::insectLookW9(index);
        insectbench::expectLook(got, rows[4], "index " + std::to_string(index));
        EXPECT_EQ(got.paint, gfx::insectLookW9(4).paint);
        // The index asked for must not leak into the look: `a` is 4 for 15 and for INT_MIN alike.
        EXPECT_EQ(got.a, 4) << index;
    }
}

TEST(LateWorldLooks, RoleSetsTheSizeAndTheSlotsStayInBounds) {
    struct World {
        insectbench::LookFn looks;
        const char* name;
    };
    const World worlds[] = {{gfx::insectLookW7, "shipyard"}, {gfx::insectLookW8, "cloud sea"}, {gfx::insectLookW9, "hive"}};
    // Indexed by i % 5, so indices 2, 7 and 12 must all be 64 in each of the three worlds.
    const double sizeOfRole[] = {40, 40, 64, 48, 52};
    for (const World& w : worlds)
        for (int i = 0; i < 15; ++i) {
            const InsectLook look = w.looks(i);
            const std::string what = std::string(w.name) + " " + insectbench::roleLabel(i);
            EXPECT_DOUBLE_EQ(look.size, sizeOfRole[i % 5]) << what;
            EXPECT_DOUBLE_EQ(look.wings[0].phase, 0) << what;
            // Three used slots are slots 0 to 2, which leaves slot 3 free.
            EXPECT_LE(look.wingCount, 3) << what;
            if (i % 5 == 4) {
                EXPECT_EQ(look.wingCount, 0) << what << ": every G insect is wingless";
            }
        }
    // These two looks reach the limit of three, so the bound in the loop above is tight and cannot
    // be lowered to 2.
    EXPECT_EQ(gfx::insectLookW8(10).wingCount, 3);
    EXPECT_EQ(gfx::insectLookW8(13).wingCount, 3);
}

TEST(LateWorldLooks, EachObjectExportsOnlyItsLookFunction) {
    // The whole set is compared, so a helper that loses its internal linkage fails the test just
    // as a missing look function does.
    EXPECT_EQ(insectbench::exportedSymbols("insects_w9.cpp.o"), std::set<std::string>{"gfx::insectLookW9(int)"});
}

}  // namespace
