// The title menu in the whole program at two window sizes: the space
// backdrop behind it (nebula, galaxy, stars, the ringed planet) as the
// player sees it, and the developer screen's request giving the menu.
#include <gtest/gtest.h>

#include <string>

#include "game_shot.h"

namespace {

using shottest::Shot;

void checkBackdrop(const Shot& s) {
    const int w = s.w, h = s.h;
    using Rgb = Shot::Rgb;
    // The galaxy's bright core at (0.16 w, 0.2 h).
    const int core = s.count(int(0.13 * w), int(0.16 * h), int(0.19 * w), int(0.24 * h),
                             [](Rgb c) { return c.sum() > 450; });
    EXPECT_GT(core, 3) << "galaxy";
    // The gas giant round (0.83 w, 0.8 h): lit blue bands.
    const int d = h / 20;
    const int planet = s.count(int(0.83 * w) - d, int(0.8 * h) - d, int(0.83 * w) + d, int(0.8 * h) + d,
                               [](Rgb c) { return c.b > c.r + 15 && c.sum() > 150; });
    EXPECT_GT(planet, d * d) << "planet";
    // The nebula's violet clouds left of the buttons.
    const int violet = s.count(0, int(0.3 * h), int(0.3 * w), int(0.9 * h),
                               [](Rgb c) { return c.r > c.g + 12 && c.b > c.g + 12; });
    EXPECT_GT(violet, int(0.3 * w * 0.6 * h) / 6) << "nebula";
    // Stars: small bright points in the dark sky at the top right.
    const int stars = s.count(int(0.72 * w), 0, w, int(0.25 * h), [](Rgb c) { return c.sum() > 200; });
    EXPECT_GT(stars, 4) << "stars";
}

TEST(MenuShots, BackdropBehindTheMenuAtTwoSizes) {
    struct Case {
        int w, h;
        const char* png;
    };
    for (const Case c : {Case{.w = 1280, .h = 720, .png = "shot_menu_backdrop_720.png"},
                         Case{.w = 2560, .h = 1440, .png = "shot_menu_backdrop_1440.png"}}) {
        SCOPED_TRACE(c.png);
        Shot s;
        shottest::ShotRequest req;
        req.w = c.w;
        req.h = c.h;
        // The backdrop's pictures are painted by threads that yield to
        // everything else; on a busy machine (the other tests) they take
        // seconds, so the shot comes well after them.
        req.at = "12";
        shottest::shoot(req, c.png, &s);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_NE(s.out.find("[screen] menu"), std::string::npos) << s.out;
        checkBackdrop(s);
    }
}

// The switch asks for the developer screen; this build gives the menu a
// second time (the first is the stack's root), and the fresh-state switch
// changes nothing.
TEST(MenuShots, DebugRequestShowsTheMenu) {
    Shot s;
    shottest::ShotRequest req;
    req.env = {{"OVMOLTAVEN_SCREEN", "debug"}, {"OVMOLTAVEN_DEBUG_FRESH", "1"}};
    req.at = "2";
    shottest::shoot(req, "shot_debug_menu.png", &s);
    if (::testing::Test::HasFatalFailure()) return;
    std::size_t menus = 0;
    for (std::size_t at = s.out.find("[screen] menu"); at != std::string::npos; at = s.out.find("[screen] menu", at + 1))
        ++menus;
    EXPECT_EQ(menus, 2u) << s.out;
}

}  // namespace
