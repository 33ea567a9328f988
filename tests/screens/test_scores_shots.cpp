// The high-score screen in the whole program: the table only to look at,
// and the initials of a new entry with the keyboard hint or, with touch
// controls, the arrow row. Kept in the build tree to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "game_shot.h"

namespace {

using shottest::Shot;

// The Done button's ruby face at (640, 720 - 72) and the cursor's cyan
// initial in the first row.
int ruby(const Shot& s) {
    return s.count(560, 632, 720, 664, [](Shot::Rgb c) { return c.r > 110 && c.g < 70 && c.b < 100; });
}
int cyan(const Shot& s, int x0, int y0, int x1, int y1) {
    return s.count(x0, y0, x1, y1, [](Shot::Rgb c) { return c.b > 180 && c.g > 150 && c.r < 120; });
}

TEST(ScoresShots, NamingTheNewEntry) {
    struct Case {
        const char* touch;
        const char* png;
    };
    for (const Case c : {Case{.touch = "0", .png = "shot_scores_entry.png"},
                         Case{.touch = "1", .png = "shot_scores_entry_touch.png"}}) {
        SCOPED_TRACE(c.png);
        Shot s;
        shottest::ShotRequest req;
        req.env = {{"OVMOLTAVEN_SCREEN", "scores:3"}, {"OVMOLTAVEN_TOUCH", c.touch}};
        req.at = "3";
        shottest::shoot(req, c.png, &s);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_NE(s.out.find("[screen] scores"), std::string::npos) << s.out;
        EXPECT_GT(ruby(s), 500) << "Done";
        // The sample entry takes the first row (top 96): its initials from
        // x 340 on, the first in cyan.
        EXPECT_GT(cyan(s, 325, 100, 355, 132), 10) << "the cursor's initial";
        // The arrows' row (top 720 - 148) only with touch controls.
        const int arrows = s.count(506, 576, 774, 612, [](Shot::Rgb c) { return c.b > c.r + 40 && c.b > 120; });
        if (std::string(c.touch) == "1") EXPECT_GT(arrows, 800);
        else EXPECT_LT(arrows, 100);
    }
}

TEST(ScoresShots, OnlyLooking) {
    Shot s;
    shottest::ShotRequest req;
    req.env = {{"OVMOLTAVEN_SCREEN", "scores"}};
    req.at = "3";
    shottest::shoot(req, "shot_scores_empty.png", &s);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_NE(s.out.find("[screen] scores"), std::string::npos) << s.out;
    EXPECT_LT(ruby(s), 50) << "no Done button";
}

}  // namespace
