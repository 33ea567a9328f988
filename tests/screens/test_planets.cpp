// The planet painter on cairo image surfaces: every world paints a lit,
// deterministic globe inside its sprite with transparent corners; indices
// outside the ten worlds fall back to the ends; the per-world switches.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gfx/core/sprites.h"
#include "gfx/core/test_draw_canvas.h"
#include "screens/planets.h"
#include "support/picture_sheet.h"

namespace {

using testcanvas::Canvas;

constexpr int kPx = 256;  // the sprite at one pixel per unit

std::vector<std::uint32_t> paint(int world) {
    Canvas c(kPx, kPx);
    EXPECT_EQ(gfx::paintSprite(c.cr, gfx::paintPlanet, world, 0, 256, kPx, kPx), CAIRO_STATUS_SUCCESS);
    testcanvas::expectBalanced(c.cr, kPx, kPx);
    return c.pixels();
}

// Straight colour averaged over a small square at the globe's centre.
testcanvas::Colour centre(const std::vector<std::uint32_t>& px) {
    int r = 0, g = 0, b = 0, n = 0;
    for (int y = 120; y < 136; ++y)
        for (int x = 120; x < 136; ++x) {
            const testcanvas::Colour c = testcanvas::colourOf(px[static_cast<size_t>(y) * kPx + x]);
            r += c.r, g += c.g, b += c.b, ++n;
        }
    return {255, r / n, g / n, b / n};
}

TEST(Planet, EveryWorldIsAGlobeWithTransparentCorners) {
    std::vector<std::vector<std::uint32_t>> all;
    for (int w = 0; w < 10; ++w) {
        SCOPED_TRACE("world " + std::to_string(w));
        const auto px = paint(w);
        EXPECT_FALSE(testcanvas::blank(px));
        EXPECT_EQ(paint(w), px) << "same pixels twice";
        for (auto [x, y] : {std::pair{0, 0}, {kPx - 1, 0}, {0, kPx - 1}, {kPx - 1, kPx - 1}})
            EXPECT_EQ(px[static_cast<size_t>(y) * kPx + x], 0u) << x << "," << y;
        // Opaque over the globe (radius 92), the halo fading out beyond it.
        EXPECT_EQ(testcanvas::alphaOf(px[128 * kPx + 128]), 255);
        EXPECT_EQ(testcanvas::alphaOf(px[128 * kPx + 128 + 80]), 255);
        const int halo = testcanvas::alphaOf(px[(128 - 100) * kPx + 128]);  // above the globe, off any ring
        EXPECT_GT(halo, 0);
        EXPECT_LT(halo, 200);
        for (const auto& other : all) EXPECT_NE(other, px) << "each world its own planet";
        all.push_back(px);
    }
}

TEST(Planet, LitFromTheUpperLeft) {
    // The worlds whose night side glows (city, lava, hive) are left out.
    for (int w : {0, 1, 3, 4, 6, 7, 8}) {
        const auto px = paint(w);
        auto luma = [&](int x, int y) {
            const testcanvas::Colour c = testcanvas::colourOf(px[static_cast<size_t>(y) * kPx + x]);
            return c.r + c.g + c.b;
        };
        int lit = 0, dark = 0;
        for (int d = -6; d <= 6; d += 3) {
            lit += luma(128 - 45 + d, 128 - 45);
            dark += luma(128 + 45 + d, 128 + 45);
        }
        EXPECT_GT(lit, dark) << "world " << w;
    }
}

TEST(Planet, PlausibleColours) {
    // The globe's middle in each world's own colours (clouds may whiten it).
    struct Case {
        int world;
        const char* what;
        bool (*ok)(const testcanvas::Colour&);
    };
    const Case cases[] = {
        {.world = 1, .what = "canyon red", .ok = [](const testcanvas::Colour& c) { return c.r > c.b + 40; }},
        {.world = 2, .what = "night city", .ok = [](const testcanvas::Colour& c) { return c.r + c.g + c.b < 420; }},
        {.world = 4, .what = "ice blue", .ok = [](const testcanvas::Colour& c) { return c.b >= c.r; }},
        {.world = 6, .what = "jungle green", .ok = [](const testcanvas::Colour& c) { return c.g > c.r; }},
        {.world = 8, .what = "pink gas", .ok = [](const testcanvas::Colour& c) { return c.r > c.g; }},
        {.world = 9, .what = "dark hive", .ok = [](const testcanvas::Colour& c) { return c.g < 120; }},
    };
    for (const Case& c : cases) {
        const testcanvas::Colour m = centre(paint(c.world));
        EXPECT_TRUE(c.ok(m)) << c.what << ": " << m.r << "," << m.g << "," << m.b;
    }
}

TEST(Planet, OutOfRangeWorldsPaintTheEnds) {
    EXPECT_EQ(paint(-1), paint(0));
    EXPECT_EQ(paint(12), paint(9));
}

TEST(Planet, RingsReachBeyondTheHalo) {
    // Worlds 3, 7 and 8 wear rings out to about 125 units; the others end
    // with their halo at 121.44.
    for (int w = 0; w < 10; ++w) {
        const auto px = paint(w);
        const testcanvas::Box box = testcanvas::inkBox(px, kPx, kPx);
        const bool ringed = w == 3 || w == 7 || w == 8;
        const int reach = std::max(128 - box.x0, box.x1 - 128);
        if (ringed)
            EXPECT_GE(reach, 124) << "world " << w;
        else
            EXPECT_LE(reach, 122) << "world " << w;
    }
}

TEST(Planet, Switches) {
    struct Case {
        int world;
        double clouds;
        gfx::PlanetRing ring;
    };
    const Case cases[] = {
        {.world = 0, .clouds = 0.65, .ring = gfx::PlanetRing::None},
        {.world = 3, .clouds = 0, .ring = gfx::PlanetRing::Rocks},
        {.world = 4, .clouds = 0.25, .ring = gfx::PlanetRing::None},  // thin
        {.world = 6, .clouds = 0.65, .ring = gfx::PlanetRing::None},
        {.world = 7, .clouds = 0, .ring = gfx::PlanetRing::Station},
        {.world = 8, .clouds = 0.65, .ring = gfx::PlanetRing::Pink},
        {.world = 9, .clouds = 0, .ring = gfx::PlanetRing::None},
    };
    for (const Case& c : cases) {
        const gfx::PlanetLook look = gfx::planetLook(c.world);
        EXPECT_EQ(look.cloudStrength, c.clouds) << c.world;
        EXPECT_EQ(look.ring, c.ring) << c.world;
        EXPECT_EQ(look.cloudSeed, 81u * c.world + 567u) << c.world;
    }
}

// Not a check: all ten planets on one sheet, to look at.
// The ten worlds' planets as a family of pictures (support/picture_sheet.h):
// each painted, inside its sprite (worlds 3 and 8 reach past its edge,
// which cuts them as in play), its own, the same when painted again.
TEST(Planet, ContactSheet) {
    picturesheet::Family f{.name = "planets_contact"};
    for (int w = 0; w < 10; ++w)
        f.cells.push_back({.label = "world " + std::to_string(w),
                           .w = kPx,
                           .h = kPx,
                           .paint = [w](cairo_t* cr) { return gfx::paintSprite(cr, gfx::paintPlanet, w, 0, 256, kPx, kPx); },
                           .overruns = w == 3 || w == 8});
    picturesheet::checkAndWrite(f);
}

}  // namespace
