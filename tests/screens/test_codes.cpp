// The map and tunnel screens' int codes: each request both ways, against
// the numbers the test switches and recorded requests use.
#include <gtest/gtest.h>

#include "screens/codes.h"

using namespace screens;

// The wire number packs the fields side by side: the mode in the lowest bits, the world from bit
// 4, the loop flag at bit 8 and the level from bit 12. World 3 cleared in the second loop is 3 <<
// 4 | 4 | 1 << 8 = 48 + 4 + 256 = 308. The level travels as fromLevel + 1, so 37 gives 38 << 12,
// and a request without one leaves zero there.
TEST(ScreenCodes, MapCodesBothWays) {
    struct Case {
        MapCode code;
        int wire;
        const char* note;
    };
    const Case cases[] = {
        {.code = {.mode = FlyToLevel, .fromLevel = 37}, .wire = 38 << 12, .note = "continue at level 38"},
        {.code = {.mode = FlyToLevel, .loop = true, .fromLevel = 4}, .wire = 5 << 12 | 1 << 8,
         .note = "flight in the second loop"},
        {.code = {.mode = FlyToLevel}, .wire = 0, .note = "from the station before the run's level"},
        {.code = {.mode = FlyToLevel, .fromLevel = 99}, .wire = 100 << 12, .note = "after a finished loop"},
        {.code = {.mode = BrowseStars}, .wire = 2, .note = "the menu's map"},
        {.code = {.mode = WorldCleared, .world = 3, .loop = true}, .wire = 3 << 4 | 4 | 1 << 8,
         .note = "into the tunnel gate"},
        {.code = {.mode = StarFlight, .world = 7}, .wire = 7 << 4 | 1, .note = "on to the next world"},
        {.code = {.mode = BrowseWorld, .world = 9}, .wire = 9 << 4 | 3, .note = "a world's stations"},
        {.code = {.mode = MoreSoon, .world = 3}, .wire = 3 << 4 | 5, .note = "the end for now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(c.wire, mapCode(c.code));
        // Decodes the literal number, not mapCode's result, so a matching mistake in both
        // directions cannot cancel itself out.
        const MapCode back = mapCodeOf(c.wire);
        EXPECT_EQ(c.code.mode, back.mode);
        EXPECT_EQ(c.code.world, back.world);
        EXPECT_EQ(c.code.loop, back.loop);
        EXPECT_EQ(c.code.fromLevel, back.fromLevel);
    }
}

// The world sits below 16, and the two flags are the bits 16 and 32 above it, so they can be
// combined freely: world 1 with both is 1 + 16 + 32 = 49.
TEST(ScreenCodes, TunnelCodesBothWays) {
    struct Case {
        TunnelCode code;
        int wire;
        const char* note;
    };
    const Case cases[] = {
        {.code = {.world = 2}, .wire = 2, .note = "a world's tunnel"},
        {.code = {.world = 9, .loop = true}, .wire = 9 | 16, .note = "after the last beast, second loop"},
        {.code = {.world = 4, .test = true}, .wire = 4 | 32, .note = "a test flight"},
        {.code = {.world = 1, .loop = true, .test = true}, .wire = 1 | 16 | 32, .note = "a retry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(c.wire, tunnelCode(c.code));
        const TunnelCode back = tunnelCodeOf(c.wire);
        EXPECT_EQ(c.code.world, back.world);
        EXPECT_EQ(c.code.loop, back.loop);
        EXPECT_EQ(c.code.test, back.test);
    }
}
