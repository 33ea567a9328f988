// Ornament shapes on a cairo image surface: deterministic, visible, inside
// their bounds, in plausible colours, and the ribbon's rod, the cloth
// colours, the cartouche's jewels and the padlock's group as asked.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/core/test_draw_canvas.h"
#include "gfx/hud/ornament.h"

namespace {

using testcanvas::Canvas;
using testcanvas::colourOf;
namespace orn = gfx::orn;

using Paint = std::function<void(cairo_t*)>;

std::vector<std::uint32_t> painted(const Paint& paint, int w = 200, int h = 120) {
    Canvas cv(w, h);
    paint(cv.cr);
    return cv.pixels();
}

// Each shape is drawn about (100, 60) on a 200 x 120 canvas; box is the
// area its ink must stay in (with a pixel of antialiasing).
TEST(OrnamentShapes, DeterministicVisibleAndInside) {
    struct Case {
        const char* name;
        Paint paint;
        testcanvas::Box box;
    };
    const Case cases[] = {
        {"jewel", [](cairo_t* cr) { orn::jewel(cr, 100, 60, 10, 0x30E09A); }, {86, 46, 114, 74}},
        {"sparkle", [](cairo_t* cr) { orn::sparkle(cr, 100, 60, 12, 1); }, {88, 48, 112, 72}},
        {"vine", [](cairo_t* cr) { orn::vine(cr, 40, 60, 160, 60, 0.2, 3); }, {30, 20, 182, 100}},
        {"leaf", [](cairo_t* cr) { orn::leaf(cr, 60, 60, 80, 0); }, {59, 40, 141, 80}},
        {"cartouche", [](cairo_t* cr) { orn::cartouche(cr, 40, 30, 120, 60, 0x34508E, 0x0E1634, 0xFF3A5C); },
         {34, 28, 166, 94}},
        {"padlock", [](cairo_t* cr) { orn::padlock(cr, 100, 60, 40, 1); }, {84, 40, 116, 83}},
        {"ribbon", [](cairo_t* cr) { orn::ribbon(cr, 100, 60, 100, 40, 0, 0, orn::Cloth::Blue); },
         {30, 33, 170, 92}},
        {"ribbon on a rod", [](cairo_t* cr) { orn::ribbon(cr, 100, 60, 80, 20, 2, 198, orn::Cloth::Green); },
         {0, 45, 200, 78}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto px = painted(c.paint);
        EXPECT_EQ(px, painted(c.paint));
        ASSERT_FALSE(testcanvas::blank(px));
        const testcanvas::Box b = testcanvas::inkBox(px, 200, 120);
        EXPECT_GE(b.x0, c.box.x0 - 1);
        EXPECT_GE(b.y0, c.box.y0 - 1);
        EXPECT_LE(b.x1, c.box.x1 + 1);
        EXPECT_LE(b.y1, c.box.y1 + 1);
    }
}

// Colours at named features.
TEST(OrnamentShapes, PlausibleColours) {
    // The gem's body below its highlight takes the jewel's colour.
    const auto gem = painted([](cairo_t* cr) { orn::jewel(cr, 100, 60, 20, 0xFF3A5C); });
    const auto c = colourOf(gem[static_cast<size_t>(66) * 200 + 104]);
    EXPECT_GT(c.r, c.g + 80);
    // A gold leaf's blade is yellow-brown: red over green over blue.
    const auto leafPx = painted([](cairo_t* cr) { orn::leaf(cr, 40, 60, 120, 0); });
    const auto l = colourOf(leafPx[static_cast<size_t>(52) * 200 + 90]);
    EXPECT_EQ(l.a, 255);
    EXPECT_GT(l.r, l.g);
    EXPECT_GT(l.g, l.b + 30);
    // A crimson band is red in the middle.
    const auto band = painted([](cairo_t* cr) { orn::ribbon(cr, 100, 60, 100, 40, 0, 0, orn::Cloth::Crimson); });
    const auto b = colourOf(band[static_cast<size_t>(58) * 200 + 100]);
    EXPECT_GT(b.r, 2 * b.b);
}

TEST(OrnamentShapes, LeavesTheTransformAsItFoundIt) {
    const Paint paints[] = {
        [](cairo_t* cr) { orn::leaf(cr, 60, 60, 80, 0.5); },
        [](cairo_t* cr) { orn::padlock(cr, 100, 60, 40, 0.5); },
        [](cairo_t* cr) { orn::ribbon(cr, 100, 60, 100, 40, 0, 200, orn::Cloth::Iron); },
        [](cairo_t* cr) { orn::cartouche(cr, 40, 30, 120, 60, 0x3A2618, 0x120A06, 0x30E09A); },
    };
    for (const Paint& p : paints) {
        Canvas cv(200, 120);
        cairo_matrix_t m;
        cairo_matrix_init(&m, 1.5, 0, 0, 1.5, 3, 4);
        cairo_set_matrix(cv.cr, &m);
        p(cv.cr);
        testcanvas::expectBalanced(cv.cr, 200, 120, &m);
    }
}

// The ribbon's band runs from 50 to 150 at h = 20 (one unit per pixel);
// its tails reach 9 units further, so a rod shows at x 20..30.
TEST(OrnamentShapes, RibbonRodOnlyWhenItReachesPastTheTails) {
    struct Case {
        const char* note;
        double rodLeft, rodRight;
        bool rod;
    };
    const Case cases[] = {
        {.note = "equal ends", .rodLeft = 0, .rodRight = 0, .rod = false},
        {.note = "reversed ends", .rodLeft = 190, .rodRight = 10, .rod = false},
        {.note = "26 units past the band", .rodLeft = 24, .rodRight = 176, .rod = false},
        {.note = "27 units past the band", .rodLeft = 23, .rodRight = 176, .rod = true},
        {.note = "27 units on the left, none on the right", .rodLeft = 23, .rodRight = 100, .rod = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const auto px =
            painted([&](cairo_t* cr) { orn::ribbon(cr, 100, 60, 100, 20, c.rodLeft, c.rodRight, orn::Cloth::Crimson); });
        int left = 0;
        for (int x = 20; x < 36; ++x) left += testcanvas::alphaOf(px[static_cast<size_t>(60) * 200 + x]) > 0;
        EXPECT_EQ(left > 0, c.rod);
    }
}

TEST(OrnamentShapes, UnknownClothIsCrimson) {
    auto ribbonOf = [](int cloth) {
        return painted([cloth](cairo_t* cr) { orn::ribbon(cr, 100, 60, 100, 40, 0, 0, static_cast<orn::Cloth>(cloth)); });
    };
    EXPECT_EQ(ribbonOf(7), ribbonOf(0));
    EXPECT_EQ(ribbonOf(-1), ribbonOf(0));
    EXPECT_NE(ribbonOf(1), ribbonOf(0));
    EXPECT_NE(ribbonOf(3), ribbonOf(2));
}

TEST(OrnamentShapes, CartoucheJewelsOnlyForAColour) {
    // The jewels sit on the side edges; left of the plate only a jewel paints.
    auto leftOfPlate = [](unsigned jewel) {
        const auto px = painted([jewel](cairo_t* cr) { orn::cartouche(cr, 40, 30, 120, 60, 0x34508E, 0x0E1634, jewel); });
        return testcanvas::alphaOf(px[static_cast<size_t>(60) * 200 + 37]);
    };
    EXPECT_EQ(leftOfPlate(0), 0);
    EXPECT_EQ(leftOfPlate(0xFF3A5C), 255);
}

// Faded as one picture: where shackle and body overlap, the padlock is no
// more opaque than anywhere else.
TEST(OrnamentShapes, PadlockFadesAsOneGroup) {
    const auto px = painted([](cairo_t* cr) { orn::padlock(cr, 100, 60, 60, 0.5); });
    int most = 0;
    for (std::uint32_t p : px) most = std::max(most, testcanvas::alphaOf(p));
    EXPECT_GE(most, 126);
    EXPECT_LE(most, 129);
}

// Bend 0 is a straight stem whose curl turns the positive way (clockwise
// on screen, y down): for a stem to the right the curl hangs below it.
TEST(OrnamentShapes, VineCurlSide) {
    auto ink = [](double bend) {
        return testcanvas::inkBox(painted([bend](cairo_t* cr) { orn::vine(cr, 20, 60, 140, 60, bend, 2); }), 200, 120);
    };
    const auto straight = ink(0), up = ink(-0.001), down = ink(0.001);
    EXPECT_GT(straight.y1, 75);
    EXPECT_GE(straight.y0, 56) << "nothing above a straight stem";
    EXPECT_LT(up.y0, 50);
    EXPECT_GT(down.y1, 75);
}

}  // namespace
