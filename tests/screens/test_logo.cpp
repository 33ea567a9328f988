// The title logo and the cached lines of the menus, drawn on synthetic
// frames: the logo's colours where they belong, its two cached layers per
// size, and cached lines that look like the text they stand for.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <string>

#include "gfx/hud/ornament.h"
#include "screens/logo.h"
#include "support/bundled_fonts.h"
#include "ui_frame.h"

namespace {

using testcanvas::colourOf;
using uitest::UiFrame;

struct Count {
    int pink = 0, cyan = 0, sky = 0;
};

// Pink liquid inside the word, blue sky above it, and a cyan glow that is
// mostly transparent: counted over the logo's box.
Count colours(const UiFrame& f, int x0, int y0, int x1, int y1) {
    Count n;
    const auto px = f.canvas.pixels();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const testcanvas::Colour c = colourOf(px[static_cast<size_t>(y) * f.canvas.w + x]);
            if (c.a > 200 && c.r > 180 && c.b > 120 && c.g < c.r - 50) ++n.pink;
            if (c.a > 200 && c.b > 200 && c.r < 150 && c.g > 120) ++n.sky;
            if (c.a > 10 && c.a < 140 && c.b > 200 && c.g > 150 && c.r < 120) ++n.cyan;
        }
    return n;
}

TEST(Logo, PinkLiquidBlueSkyCyanGlow) {
    UiFrame f(1280, 720, 1.0);
    f.ctx.time = 2.0;  // no shine
    f.next();
    screens::drawLogo(f.ctx, 640, 30);
    const Count n = colours(f, 340, 30, 940, 170);
    EXPECT_GT(n.pink, 1500);
    EXPECT_GT(n.sky, 500);
    EXPECT_GT(n.cyan, 500);
    // Nothing far outside: the logo stays within its glow's margin.
    const Count outside = colours(f, 0, 200, 1280, 720);
    EXPECT_EQ(outside.pink + outside.sky + outside.cyan, 0);
    const std::string path = std::string(TM_BINARY_DIR) + "/logo.png";
    ASSERT_EQ(cairo_surface_write_to_png(f.canvas.surface, path.c_str()), CAIRO_STATUS_SUCCESS);
}

TEST(Logo, LiquidMovesTheLayersStay) {
    UiFrame f(1280, 720, 1.0);
    gfx::orn::dropCachedSurfaces();
    f.ctx.time = 2.0;
    f.next();
    screens::drawLogo(f.ctx, 640, 30);
    const auto first = f.canvas.pixels();
    const std::size_t layers = gfx::orn::cachedSurfaces();
    f.next();  // 1/60 s later
    screens::drawLogo(f.ctx, 640, 30);
    EXPECT_NE(f.canvas.pixels(), first) << "the liquid rolls";
    EXPECT_EQ(gfx::orn::cachedSurfaces(), layers) << "glow and edge come from the cache";
    // Another UI scale: another size, two more layers.
    f.ctx.uiScale = 1.5;
    f.next();
    screens::drawLogo(f.ctx, 640, 30);
    EXPECT_EQ(gfx::orn::cachedSurfaces(), layers + 2);
}

TEST(Logo, SameTimeSamePicture) {
    UiFrame a(1280, 720, 1.0), b(1280, 720, 1.0);
    a.ctx.time = b.ctx.time = 0.4;  // mid-shine
    a.next();
    b.next();
    screens::drawLogo(a.ctx, 640, 30);
    screens::drawLogo(b.ctx, 640, 30);
    EXPECT_EQ(a.canvas.pixels(), b.canvas.pixels());
}

TEST(CachedLine, KeyNamesEverythingThatChangesTheLook) {
    gfx::orn::Ink gold = gfx::orn::inkGold(1);
    gold.top = 0xFFE080;
    gold.outlineWidth = 1.6;
    gfx::orn::Ink plain = gfx::orn::inkPlain(1, 0xf0e6d0);
    plain.bold = false;
    plain.top = 0xf0e6d0;
    plain.outlineWidth = 1;
    struct Case {
        const char* name;
        const char* text;
        double size;
        const gfx::orn::Ink* ink;
        const char* key;
    };
    const Case cases[] = {
        {.name = "slogan", .text = "Ten worlds", .size = 18, .ink = &gold, .key = "menu.slogan:18.0:1.60:ffe080:1:Ten worlds"},
        {.name = "version", .text = "v1", .size = 13.5, .ink = &plain, .key = "menu.version:13.5:1.00:f0e6d0:0:v1"},
        {.name = "slogan", .text = "Zehn Welten", .size = 27, .ink = &gold, .key = "menu.slogan:27.0:1.60:ffe080:1:Zehn Welten"},
    };
    for (const Case& c : cases) EXPECT_EQ(screens::cachedLineKey(c.name, c.text, c.size, *c.ink), c.key);
}

TEST(CachedLine, LooksLikeTheTextItStandsFor) {
    UiFrame direct(600, 100), cached(600, 100);
    const gfx::orn::Ink ink = gfx::orn::inkGold(1);
    direct.next();
    cached.next();
    gfx::orn::text(direct.ctx.overlay, 300, 50, "Ten worlds, one dragonfly", 18, 500, gfx::Align::Center, ink);
    screens::cachedLine(cached.ctx.overlay, "slogan", 300, 50, "Ten worlds, one dragonfly", 18, 500, ink);
    const auto a = direct.canvas.pixels();
    const auto b = cached.canvas.pixels();
    int differ = 0, inked = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        inked += a[i] != 0;
        differ += std::abs(testcanvas::alphaOf(a[i]) - testcanvas::alphaOf(b[i])) > 8;
    }
    EXPECT_GT(inked, 1000);
    EXPECT_LT(differ, inked / 50);
    // The second line is a copy: no new cache entry.
    const std::size_t held = gfx::orn::cachedSurfaces();
    screens::cachedLine(cached.ctx.overlay, "slogan", 300, 50, "Ten worlds, one dragonfly", 18, 500, ink);
    EXPECT_EQ(gfx::orn::cachedSurfaces(), held);
}

}  // namespace
