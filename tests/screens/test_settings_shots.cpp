// The settings page and the touch-control editor in the whole program, at
// two window sizes: the cards, the language list opened by the switch, and
// the controls over the empty field. Kept in the build tree to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "game_shot.h"

namespace {

using shottest::Shot;

struct Size {
    int w, h;
    const char* tag;
};
constexpr Size kSizes[] = {{.w = 1280, .h = 720, .tag = "720"}, {.w = 1920, .h = 1080, .tag = "1080"}};

void shoot(const Size& size, const std::string& screen, bool languageTab, const std::string& png, Shot* s) {
    shottest::ShotRequest req;
    req.w = size.w;
    req.h = size.h;
    req.at = "3";
    req.env = {{"OVMOLTAVEN_SCREEN", screen}};
    if (languageTab) req.env["OVMOLTAVEN_TAB"] = "language";
    shottest::shoot(req, png, s);
}

// Gold: card titles, plaque labels, the slider fills.
int gold(const Shot& s, int x0, int y0, int x1, int y1) {
    return s.count(x0, y0, x1, y1, [](Shot::Rgb c) { return c.r > 200 && c.g > 140 && c.b < 120; });
}

TEST(SettingsShots, ThePageAtTwoSizes) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.tag);
        Shot s;
        shoot(size, "settings", false, std::string("shot_settings_") + size.tag + ".png", &s);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_NE(s.out.find("[screen] settings"), std::string::npos) << s.out;
        // Two columns of cards, each with gold in it.
        EXPECT_GT(gold(s, 0, s.h / 6, s.w / 2, s.h), 400) << "left column";
        EXPECT_GT(gold(s, s.w / 2, s.h / 6, s.w, s.h), 400) << "right column";
    }
}

TEST(SettingsShots, TheLanguageListAtOnce) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.tag);
        Shot s;
        shoot(size, "settings", true, std::string("shot_settings_language_") + size.tag + ".png", &s);
        if (::testing::Test::HasFatalFailure()) return;
        // The list's buttons in blue enamel over the middle of the window,
        // the system entry in ruby at its top left.
        const int blue = s.count(s.w / 4, s.h / 4, 3 * s.w / 4, 3 * s.h / 4,
                                 [](Shot::Rgb c) { return c.b > c.r + 50 && c.b > 100; });
        EXPECT_GT(blue, s.w * s.h / 40);
    }
}

TEST(SettingsShots, TheTouchEditor) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.tag);
        Shot s;
        shoot(size, "touch", false, std::string("shot_touch_") + size.tag + ".png", &s);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_NE(s.out.find("[screen] touch setup"), std::string::npos) << s.out;
        // The field's dark blue veil in the middle, the gold hint over it.
        const Shot::Rgb mid = s.at(s.w / 2, s.h / 2);
        EXPECT_GT(mid.b, mid.r) << "the field";
        EXPECT_GT(gold(s, s.w / 3, 0, 2 * s.w / 3, s.h / 2), 200) << "the hint";
    }
}

}  // namespace
