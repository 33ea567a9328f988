// The panels' icon painters and vial layers: non-blank, the same twice,
// the empty crystal slate-grey without sparkle, fireflies per weapon.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "gfx/core/sprites.h"
#include "gfx/core/test_draw_canvas.h"
#include "gfx/hud/panels.h"

namespace {

using testcanvas::Canvas;
namespace icons = gfx::hudicons;

// The icon at 2 pixels per unit on a 64 x 64 canvas, centred.
std::vector<std::uint32_t> paint(gfx::SpritePainter painter, int a) {
    Canvas c(64, 64);
    cairo_translate(c.cr, 32, 32);
    cairo_scale(c.cr, 2, 2);
    painter(c.cr, a, 0);
    return c.pixels();
}

TEST(HudIcons, EveryIconPaintsTheSameTwice) {
    struct Icon {
        const char* name;
        gfx::SpritePainter painter;
    };
    const Icon all[] = {{"glow", icons::paintHudGlow},   {"life", icons::paintLife},       {"spore", icons::paintSpore},
                        {"medal", icons::paintMedal},    {"crystal", icons::paintCrystal}, {"firefly", icons::paintFirefly},
                        {"stinger", icons::paintStinger}, {"speed", icons::paintSpeed},    {"shield", icons::paintShield},
                        {"credit", icons::paintCredit}};
    for (const Icon& i : all) {
        const auto px = paint(i.painter, 2);
        EXPECT_FALSE(testcanvas::blank(px)) << i.name;
        EXPECT_EQ(px, paint(i.painter, 2)) << i.name;
        // Inside its 32-unit square (64 px here) with a margin at the edge.
        const testcanvas::Box b = testcanvas::inkBox(px, 64, 64);
        if (std::string(i.name) != "glow") {
            EXPECT_GT(b.x0, 0) << i.name;
            EXPECT_LT(b.x1, 63) << i.name;
        }
    }
}

TEST(HudIcons, EmptyCrystalIsDimSlate) {
    const auto empty = paint(icons::paintCrystal, 8);
    EXPECT_EQ(empty, paint(icons::paintCrystal, 12)) << "every value above 7 is the empty look";
    // Mid-gem, left of the middle facet: the slate body colour 2A3044.
    const auto c = testcanvas::colourOf(empty[static_cast<std::size_t>(34) * 64 + 26]);
    EXPECT_LT(c.r, 90);
    EXPECT_LT(c.g, 90);
    EXPECT_LT(c.b, 120);
    EXPECT_GT(c.b, c.r) << "bluish grey";
    // No sparkle: the crown where the lit gem sparkles stays dark.
    const auto lit = paint(icons::paintCrystal, 0);
    const auto sparkEmpty = testcanvas::colourOf(empty[static_cast<std::size_t>(32 - 16) * 64 + 32 - 6]);
    const auto sparkLit = testcanvas::colourOf(lit[static_cast<std::size_t>(32 - 16) * 64 + 32 - 6]);
    EXPECT_GT(sparkLit.r + sparkLit.g + sparkLit.b, sparkEmpty.r + sparkEmpty.g + sparkEmpty.b + 150);
}

TEST(HudIcons, FirefliesFollowTheWeapon) {
    for (int w = 1; w < 8; ++w) EXPECT_NE(paint(icons::paintFirefly, 0), paint(icons::paintFirefly, w)) << w;
}

TEST(HudIcons, VialLayers) {
    EXPECT_EQ(icons::vialBubbles(2.9), 0);
    EXPECT_EQ(icons::vialBubbles(3), 1);
    EXPECT_EQ(icons::vialBubbles(300), 100);
    for (auto painter : {icons::paintVialLiquid, icons::paintVialFront}) {
        double dims[3] = {300, 22, 1};
        Canvas a(300, 22), b(300, 22);
        painter(a.cr, dims);
        painter(b.cr, dims);
        EXPECT_FALSE(testcanvas::blank(a.pixels()));
        EXPECT_EQ(a.pixels(), b.pixels());
    }
}

}  // namespace
