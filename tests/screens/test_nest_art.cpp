// The nest's pictures on cairo image surfaces: the emblems, tab and card
// icons, crystal, background and medallion are the same twice, not blank,
// inside their frames and coloured where the player looks for it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/skills.h"
#include "gfx/core/test_draw_canvas.h"
#include "screens/nest_art.h"

namespace {

using testcanvas::Canvas;
using Pixels = std::vector<std::uint32_t>;

constexpr int kSide = 216;  // 54 icon units at 4 pixels each
constexpr double kPx = 4;

// An emblem centred on a 216-pixel canvas, 4 pixels per unit.
Pixels emblem(int u) {
    Canvas c(kSide, kSide);
    cairo_translate(c.cr, kSide / 2.0, kSide / 2.0);
    cairo_scale(c.cr, kPx, kPx);
    screens::paintUpgradeIcon(c.cr, static_cast<game::Upgrade>(u));
    return c.pixels();
}

Pixels tabIcon(int tab) {
    Canvas c(kSide, kSide);
    screens::paintTabIcon(c.cr, kSide, kSide, tab);
    testcanvas::expectBalanced(c.cr, kSide, kSide);
    return c.pixels();
}

Pixels cardIcon(int upgrade, int skill) {
    Canvas c(kSide, kSide);
    screens::paintCardIcon(c.cr, kSide, kSide, upgrade, skill);
    return c.pixels();
}

// Distance of pixel i's centre from the canvas centre, in icon units.
double radiusOf(int i) {
    const double x = (i % kSide + 0.5 - kSide / 2.0) / kPx, y = (i / kSide + 0.5 - kSide / 2.0) / kPx;
    return std::hypot(x, y);
}

TEST(NestArt, EmblemsAndTabIconsPaintTheSameTwice) {
    for (int u = 0; u < game::kUpgradeCount; ++u) {
        const Pixels px = emblem(u);
        EXPECT_FALSE(testcanvas::blank(px)) << u;
        EXPECT_EQ(px, emblem(u)) << u;
    }
    for (int tab = 0; tab < 11; ++tab) {
        const Pixels px = tabIcon(tab);
        EXPECT_FALSE(testcanvas::blank(px)) << tab;
        EXPECT_EQ(px, tabIcon(tab)) << tab;
        const testcanvas::Box b = testcanvas::inkBox(px, kSide, kSide);
        EXPECT_GE(b.x0, 0) << tab;
        EXPECT_LT(b.x1, kSide) << tab;
    }
    // The dragonfly tab wears the thrusters' emblem.
    Canvas c(kSide, kSide);
    cairo_translate(c.cr, kSide / 2.0, kSide / 2.0);
    cairo_scale(c.cr, kPx, kPx);
    screens::paintUpgradeIcon(c.cr, game::Upgrade::Thrusters);
    EXPECT_EQ(tabIcon(0), c.pixels());
}

TEST(NestArt, EmblemsStayInsideTheirRing) {
    // Outside 21.5 units only the ring and the rim show, and those are the
    // same for every emblem; beyond the rim nothing at all.
    const Pixels first = emblem(0);
    for (int u = 1; u < game::kUpgradeCount; ++u) {
        const Pixels px = emblem(u);
        int differing = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            const double r = radiusOf(i);
            if (r > 21.5 + 0.5 / kPx * 1.5) differing += px[i] != first[i];
        }
        EXPECT_EQ(differing, 0) << "emblem " << u << " reaches over its ring";
    }
    for (int i = 0; i < kSide * kSide; ++i) {
        if (radiusOf(i) <= 25.5) continue;
        ASSERT_EQ(first[i], 0u) << "outside the rim at " << i;
    }
}

TEST(NestArt, EveryValueFromEightIsTheOverdriveStar) {
    const Pixels hyper = emblem(8);
    for (int u : {9, 12, 1000}) EXPECT_EQ(emblem(u), hyper) << u;
    EXPECT_NE(emblem(7), hyper);
}

TEST(NestArt, CrystalGlowsOnlyWhenAsked) {
    // At 4 pixels per unit the gem spans about 10 units from its centre;
    // the glow reaches 13.
    auto crystal = [](double glow) {
        Canvas c(120, 120);
        screens::crystalIcon(c.cr, 60, 60, 80, glow);
        testcanvas::expectBalanced(c.cr, 120, 120);
        return c.pixels();
    };
    const Pixels dark = crystal(0), lit = crystal(0.6);
    EXPECT_FALSE(testcanvas::blank(dark));
    int haloDark = 0, haloLit = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const double r = std::hypot(x + 0.5 - 60, y + 0.5 - 60) / 4;
            if (r < 11.5 || r > 12.5) continue;
            haloDark += testcanvas::alphaOf(dark[y * 120 + x]) > 0;
            haloLit += testcanvas::alphaOf(lit[y * 120 + x]) > 0;
        }
    EXPECT_EQ(haloDark, 0) << "no glow disc at glow 0";
    EXPECT_GT(haloLit, 50);
}

TEST(NestArt, LevelGemsFilledAndEmpty) {
    auto gem = [](bool filled) {
        Canvas c(60, 60);
        screens::facetGem(c.cr, 30, 30, 20, 0x30E09A, filled);
        testcanvas::expectBalanced(c.cr, 60, 60);
        return c.pixels();
    };
    const Pixels full = gem(true), empty = gem(false);
    EXPECT_EQ(full, gem(true));
    // Below the middle line, left of the ridge: green when cut, near black
    // in an empty socket.
    const auto f = testcanvas::colourOf(full[36 * 60 + 26]);
    const auto e = testcanvas::colourOf(empty[36 * 60 + 26]);
    EXPECT_GT(f.g, f.r + 60);
    EXPECT_LT(e.r + e.g + e.b, 120);
    // No sparkle over an empty socket: its crown keeps the gem's dark.
    const auto crown = testcanvas::colourOf(empty[static_cast<int>(30 - 0.4 * 20) * 60 + static_cast<int>(30 - 0.3 * 20)]);
    EXPECT_LT(crown.r + crown.g + crown.b, 200);
}

TEST(NestArt, StyleSkillsWearAGoldStar) {
    // The badge sits at (15, 15) icon units from the centre; a five-pointed
    // star of radius 6 fills all five tips and its heart, which no other
    // sign does (the bars cover the tips, but not the gap left of the
    // middle bar).
    auto px = [](const Pixels& p, double ux, double uy) {
        const int x = static_cast<int>(kSide / 2.0 + ux * kPx), y = static_cast<int>(kSide / 2.0 + uy * kPx);
        return testcanvas::colourOf(p[y * kSide + x]);
    };
    const auto& table = game::skills();
    for (int s = 0; s < static_cast<int>(table.size()); ++s) {
        const Pixels icon = cardIcon(-1, s);
        EXPECT_EQ(icon, cardIcon(-1, s)) << s;
        const bool style = table[s].type == 4 || table[s].type == 5;
        int darkTips = 0;
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 - M_PI / 2;
            const auto c = px(icon, 15 + 4.5 * std::cos(a), 15 + 4.5 * std::sin(a));
            darkTips += c.r < 110;
        }
        darkTips += px(icon, 13.25, 15).r < 110;
        const auto disc = px(icon, 15 - 7.2, 15 + 2);  // on the disc, clear of every sign
        if (style) {
            EXPECT_EQ(darkTips, 6) << table[s].key;
            EXPECT_GT(disc.g, 0xC8) << table[s].key << ": gold FFD040";
        } else {
            EXPECT_LT(darkTips, 6) << table[s].key;
            EXPECT_LT(disc.g, 0xB8) << table[s].key << ": bronze D8A040";
        }
        EXPECT_GT(disc.r, 0xD0) << table[s].key;
    }
    for (int u = 0; u < game::kUpgradeCount; ++u) EXPECT_EQ(cardIcon(u, -1), emblem(u)) << u;
}

TEST(NestArt, OneBackgroundPerWindowAndMedal) {
    auto nest = [](double cx) {
        Canvas c(320, 180);
        screens::NestBackground b{320, 180, cx, 70, 1};
        screens::paintNest(c.cr, &b);
        testcanvas::expectBalanced(c.cr, 320, 180);
        return c.pixels();
    };
    const Pixels a = nest(90);
    EXPECT_EQ(a, nest(90)) << "the generators start afresh on every paint";
    EXPECT_NE(a, nest(200));
    // Opaque wood, lit about the medal, dark in the corners.
    for (std::uint32_t px : a) ASSERT_EQ(testcanvas::alphaOf(px), 255);
    auto mean = [&](int x0, int y0, int side) {
        double sum = 0;
        for (int y = y0; y < y0 + side; ++y)
            for (int x = x0; x < x0 + side; ++x) {
                const auto c = testcanvas::colourOf(a[y * 320 + x]);
                sum += c.r + c.g + c.b;
            }
        return sum / (side * side);
    };
    const double corners = (mean(0, 0, 30) + mean(290, 0, 30) + mean(0, 150, 30) + mean(290, 150, 30)) / 4;
    EXPECT_GT(mean(70, 50, 40), corners + 30);
    const auto warm = testcanvas::colourOf(a[70 * 320 + 90]);
    EXPECT_GT(warm.r, warm.b);
}

TEST(NestArt, MedallionWithinItsTexture) {
    const double r = 80, u = 1;
    const int w = static_cast<int>(2 * r + 40 * u), h = static_cast<int>(w + 0.55 * r);
    auto medal = [&] {
        Canvas c(w, h);
        screens::NestMedal m{r, u};
        screens::paintMedallion(c.cr, &m);
        testcanvas::expectBalanced(c.cr, w, h);
        return c.pixels();
    };
    const Pixels px = medal();
    EXPECT_EQ(px, medal());
    const int centre = static_cast<int>(20 * u + r);
    EXPECT_EQ(testcanvas::alphaOf(px[centre * w + centre]), 255);
    EXPECT_EQ(testcanvas::alphaOf(px[0]), 0) << "top-left corner";
    EXPECT_EQ(testcanvas::alphaOf(px[w - 1]), 0) << "top-right corner";
    // The plinth stands under the medal.
    const int plinthY = static_cast<int>(centre + 0.9 * r + 0.3 * 0.42 * r);
    EXPECT_EQ(testcanvas::alphaOf(px[plinthY * w + centre]), 255);
    const auto rim = testcanvas::colourOf(px[static_cast<int>(centre + r + 4.5) * w + centre]);
    EXPECT_GT(rim.r, rim.b + 40) << "gold rim";
}

}  // namespace
