// The whole program under the offscreen video driver: screenshots of the
// title menu, the star map and a world map, checked where the player looks
// (the logo's liquid and glow, ten planets, ten stations) and kept in the
// build tree to be looked at.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game_shot.h"
#include "screens/map.h"

namespace {

using shottest::Shot;

// Runs the game at 1280 x 720 on `screen` (empty: the menu) and loads the
// frame it saved `at` seconds in; a copy goes to the build tree as name.
// The planets come from the painter threads, and the first frame waits for
// the fonts to be found, both slow on a busy machine: the maps are taken
// late enough for the screen asked for to be up and painted.
void shoot(const std::string& screen, const std::string& name, Shot* shot, const char* at = "2") {
    shottest::ShotRequest req;
    req.at = at;
    req.timeout = 60;
    if (!screen.empty()) req.env["OVMOLTAVEN_SCREEN"] = screen;
    shottest::shoot(req, name, shot);
}

TEST(TitleShots, MenuShowsTheLiquidLogoWithItsGlow) {
    Shot s;
    ASSERT_NO_FATAL_FAILURE(shoot("", "shot_menu.png", &s));
    EXPECT_NE(s.out.find("[screen] menu"), std::string::npos) << s.out;
    int pink = 0, cyan = 0;
    for (int y = 40; y < 170; ++y)
        for (int x = 340; x < 940; ++x) {
            const Shot::Rgb c = s.at(x, y);
            if (c.r > 180 && c.b > 120 && c.g < c.r - 50) ++pink;
            if (c.b > 60 && c.g > 40 && c.r < c.g - 10 && c.g < c.b) ++cyan;  // glow over the dark sky
        }
    EXPECT_GT(pink, 2000);
    EXPECT_GT(cyan, 1000);
}

TEST(TitleShots, StarMapShowsTenPlanets) {
    Shot s;
    ASSERT_NO_FATAL_FAILURE(shoot("map:2", "shot_star_map.png", &s, "10"));
    EXPECT_NE(s.out.find("[map] mode 2 world 1"), std::string::npos) << s.out;
    // The brightest pixel of the planet's lower half (its labels lie
    // outside) against the empty sky at the left edge.
    auto brightest = [&](int x0, int y0, int x1, int y1) {
        int best = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Shot::Rgb c = s.at(x, y);
                best = std::max(best, c.r + c.g + c.b);
            }
        return best;
    };
    // The sky's usual level: the space backdrop's stars aside, it is dark.
    std::vector<int> strip;
    for (int y = 100; y < 300; ++y)
        for (int x = 2; x < 40; ++x) strip.push_back(s.at(x, y).sum());
    std::nth_element(strip.begin(), strip.begin() + strip.size() / 2, strip.end());
    const int sky = strip[strip.size() / 2];
    EXPECT_LT(sky, 30);
    for (int k = 0; k < 10; ++k) {
        const game::Vec2 c = screens::planetCentre(k, 1280, 720);
        const double r = screens::planetRadius(k, 1280, 720);
        const int lit = brightest(int(c.x - 0.5 * r), int(c.y + 0.35 * r), int(c.x + 0.5 * r), int(c.y + 0.9 * r));
        // The released worlds' dark siblings are faint, but there.
        EXPECT_GT(lit, sky + 20) << "planet " << k;
        if (k == 0) {
            EXPECT_GT(lit, 300) << "the first world is drawn in full";
        }
    }
}

TEST(TitleShots, WorldMapShowsTheFirstWorldsStations) {
    Shot s;
    ASSERT_NO_FATAL_FAILURE(shoot("map:3", "shot_world_map.png", &s, "10"));
    EXPECT_NE(s.out.find("[map] mode 3 world 1"), std::string::npos) << s.out;
    // The field fills the height: 0.9 pixels per unit from x = 370. Each
    // station disc is dark and grey against the ground, a little below its
    // number; the first, the current level, glows purple instead.
    screens::Map map(3);
    int discs = 0;
    for (int i = 1; i < 10; ++i) {
        const game::Vec2 p = map.stationAt(i);
        const Shot::Rgb c = s.at(int(370 + 0.9 * p.x), int(0.9 * (p.y + 13)));
        const bool disc = c.r + c.g + c.b < 200 && c.b - c.r < 45;
        EXPECT_TRUE(disc) << "station " << i << ": " << c.r << "," << c.g << "," << c.b;
        discs += disc;
    }
    EXPECT_EQ(discs, 9);
    const Shot::Rgb frame = s.at(372, 360);  // the gold frame round the field
    EXPECT_GT(frame.r, 180) << frame.r << "," << frame.g << "," << frame.b;
    EXPECT_GT(frame.g, 130);
    EXPECT_LT(frame.b, 140);
}

// Nothing cleared: the first card is lit blue enamel, the second greyed.
TEST(TitleShots, LevelSelectOpensOnlyTheFirstLevel) {
    Shot s;
    ASSERT_NO_FATAL_FAILURE(shoot("levels", "shot_levels.png", &s));
    EXPECT_NE(s.out.find("[screen] levels"), std::string::npos) << s.out;
    const Shot::Rgb open = s.at(400, 105), closed = s.at(850, 105);
    EXPECT_GT(open.b, open.r + 40) << open.r << "," << open.g << "," << open.b;
    EXPECT_LT(std::abs(closed.b - closed.r), 20) << closed.r << "," << closed.g << "," << closed.b;
}

TEST(TitleShots, AboutShowsTheLogoAtHalfSize) {
    Shot s;
    ASSERT_NO_FATAL_FAILURE(shoot("about", "shot_about.png", &s));
    EXPECT_NE(s.out.find("[screen] about"), std::string::npos) << s.out;
    int pink = 0, outside = 0;
    for (int y = 60; y < 200; ++y)
        for (int x = 340; x < 940; ++x) {
            const Shot::Rgb c = s.at(x, y);
            if (c.r > 180 && c.b > 120 && c.g < c.r - 50) ++(x > 500 && x < 780 && y < 150 ? pink : outside);
        }
    EXPECT_GT(pink, 500);
    EXPECT_LT(outside, 50) << "half the menu's width";
}

// Panels every 60 pixels from 146 down, dark gaps between them.
TEST(TitleShots, LicencesListTheirPanels) {
    Shot s;
    ASSERT_NO_FATAL_FAILURE(shoot("licenses", "shot_licenses.png", &s));
    EXPECT_NE(s.out.find("[screen] licenses"), std::string::npos) << s.out;
    auto light = [&](int y) {
        const Shot::Rgb c = s.at(640, y);
        return c.r + c.g + c.b;
    };
    int panels = 0;
    for (int k = 0; k < 9; ++k) panels += light(146 + 60 * k + 40) > light(146 + 60 * k + 56) + 30;
    EXPECT_EQ(panels, 9);
}

}  // namespace
