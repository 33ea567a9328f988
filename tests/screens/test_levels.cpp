// The level-select screen: which worlds and levels are open and checked,
// its one or two columns of cards, and what a card starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/records.h"
#include "screens/levels.h"
#include "screens/screens.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "nav_record.h"
#include "ui_frame.h"

namespace {

using uitest::UiFrame;

// A level is open once the number cleared reaches its 0-based index, so exactly one level past the
// cleared ones can be played: with 10 cleared, level 10 is open but not cleared and level 11 is
// shut. The primary card is the last of its world (indexes 9 and 99 here), whether or not it is
// open yet or cleared.
TEST(LevelSelect, WhatIsOpenFollowsTheLevelsCleared) {
    struct Case {
        int cleared;
        int level;
        screens::LevelCard expect;
    };
    const Case cases[] = {
        {.cleared = 0, .level = 0, .expect = {.open = true, .cleared = false, .primary = false}},
        {.cleared = 0, .level = 1, .expect = {.open = false, .cleared = false, .primary = false}},
        {.cleared = 0, .level = 9, .expect = {.open = false, .cleared = false, .primary = false}},
        {.cleared = 9, .level = 9, .expect = {.open = true, .cleared = false, .primary = true}},
        {.cleared = 10, .level = 9, .expect = {.open = true, .cleared = true, .primary = true}},
        {.cleared = 10, .level = 0, .expect = {.open = true, .cleared = true, .primary = false}},
        {.cleared = 10, .level = 10, .expect = {.open = true, .cleared = false, .primary = false}},
        {.cleared = 10, .level = 11, .expect = {.open = false, .cleared = false, .primary = false}},
        {.cleared = 100, .level = 99, .expect = {.open = true, .cleared = true, .primary = true}},
        {.cleared = 100, .level = 50, .expect = {.open = true, .cleared = true, .primary = false}},
    };
    for (const Case& c : cases) {
        const screens::LevelCard got = screens::levelCard(c.level, c.cleared);
        EXPECT_EQ(got.open, c.expect.open) << c.cleared << " cleared, level " << c.level;
        EXPECT_EQ(got.cleared, c.expect.cleared) << c.cleared << " cleared, level " << c.level;
        EXPECT_EQ(got.primary, c.expect.primary) << c.cleared << " cleared, level " << c.level;
    }

    // How many of the ten worlds are open, and the one the screen shows first. Ten cleared levels
    // open the next world, so 9 gives one world and 10 gives two. At 100 cleared the first world
    // stays at 9, because plain division would give an eleventh world.
    struct World {
        int cleared;
        int openWorlds;
        int first;
    };
    const World worlds[] = {
        {.cleared = 0, .openWorlds = 1, .first = 0},
        {.cleared = 9, .openWorlds = 1, .first = 0},
        {.cleared = 10, .openWorlds = 2, .first = 1},
        {.cleared = 99, .openWorlds = 10, .first = 9},
        {.cleared = 100, .openWorlds = 10, .first = 9},
    };
    for (const World& w : worlds) {
        int open = 0;
        // Each open world adds one to the sum, so a world opened too early or too late changes the
        // total.
        for (int j = 0; j < 10; ++j) open += screens::worldOpen(j, w.cleared);
        EXPECT_EQ(open, w.openWorlds) << w.cleared;
        EXPECT_TRUE(screens::worldOpen(w.openWorlds - 1, w.cleared)) << "the open worlds come first";
        EXPECT_EQ(screens::levelsFirstWorld(w.cleared), w.first) << w.cleared;
    }
}

TEST(LevelSelect, OneColumnOfTenUpTo640UnitsElseTwoOfFive) {
    // The card area is w - 84u less the world column, min(0.28 w, 300u):
    // 640u of it at w = 1005.6 and u = 1.
    struct Case {
        double w, h, u;
        int columns;
    };
    // The second and third rows sit on either side of the switch: 1005 leaves 639.6 units for the
    // cards, 1010 leaves 643.2. The fourth shows that the scale counts as much as the width: 1280
    // at 1.4 leaves about 804 pixels, which is only 574 units.
    const Case cases[] = {
        {.w = 1280, .h = 720, .u = 1, .columns = 2},
        {.w = 1005, .h = 720, .u = 1, .columns = 1},
        {.w = 1010, .h = 720, .u = 1, .columns = 2},
        {.w = 1280, .h = 720, .u = 1.4, .columns = 1},
        {.w = 820, .h = 460, .u = 0.7, .columns = 2},  // 551 of 448u
    };
    for (const Case& c : cases) {
        const screens::LevelsLayout l = screens::levelsLayout(c.w, c.h, c.u);
        EXPECT_EQ(l.columns, c.columns) << c.w << " x " << c.h << " at " << c.u;
        const int rows = 10 / l.columns;
        // The cards start 84u from the top and each row takes its height plus a 10u gap. Ten rows
        // in 720 pixels at scale 1 therefore leave at most 53.6 for a card, while five rows would
        // leave 117.2 and meet the 96u limit below instead.
        EXPECT_LE(84 * c.u + rows * (l.cardH + 10 * c.u), c.h) << "the cards fit the window";
        EXPECT_LE(l.cardH, 96 * c.u);
        // The columns and the gaps between them must end exactly 30u short of the right edge, so a
        // change to the card width or the world column has to keep this sum.
        EXPECT_NEAR(l.cardsX + l.columns * l.cardW + (l.columns - 1) * 10 * c.u, c.w - 30 * c.u, 1e-9);
    }
}

// Drives a real level-select screen with clicks placed by the same layout function that is tested
// above, while the recorders of navtest note which pages are asked for.
class LevelsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        store::init();
        // Progress is reset after the store is initialised, since that brings back what was saved
        // before and would open levels these tests expect closed.
        store::progress() = game::Progress{};
        navtest::start(f.ctx);
    }
    void TearDown() override { nav::clear(); }

    // One frame of the screen with a click at (x, y); what was asked for.
    std::vector<std::string> clickAt(app::Screen& s, double x, double y) {
        f.next();
        f.click(x, y);
        s.update(f.ctx);
        // Requests made during the screen's update only take effect here, so the record must be
        // read after this call.
        nav::update(f.ctx);
        return navtest::g_made;
    }
    // The middle of card i (0..9) of the shown world.
    std::pair<double, double> card(int i) const {
        const screens::LevelsLayout l = screens::levelsLayout(f.ctx.w, f.ctx.h, f.ctx.uiScale);
        // Cards run row by row, so in two columns card 6 is the left one of the fourth row. The
        // gaps and the top margin are written without the UI scale, which holds only because the
        // fixture's frame has scale 1.
        return {l.cardsX + (i % l.columns) * (l.cardW + 10) + l.cardW / 2,
                84 + (i / l.columns) * (l.cardH + 10) + l.cardH / 2};
    }
    std::pair<double, double> worldButton(int j) const {
        const screens::LevelsLayout l = screens::levelsLayout(f.ctx.w, f.ctx.h, f.ctx.uiScale);
        return {30 + l.worldW / 2, 84 + j * (l.worldH + 6) + l.worldH / 2};
    }
    UiFrame f{1280, 720, 1.0};
};

TEST_F(LevelsScreen, ACardStartsARunAtItsLevel) {
    // With 36 cleared the screen opens on the fourth world, whose card 6 is index 30 + 6 = 36: the
    // one level that is open but not yet cleared. Logs count from 1 and say 37, while runStage
    // keeps 36.
    store::progress().stagesCleared = 36;
    testing::internal::CaptureStdout();
    auto levels = screens::makeLevels();
    const auto [x, y] = card(6);  // world 4 is shown: index 36
    EXPECT_EQ(clickAt(*levels, x, y), std::vector<std::string>{"Map 0"});
    cairo_surface_write_to_png(f.canvas.surface, TM_BINARY_DIR "/levels_36_cleared.png");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[levels] start level 37\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[run] new run: stage 37,"), std::string::npos) << out;
    EXPECT_TRUE(store::progress().runActive);
    EXPECT_EQ(store::progress().runStage, 36);
}

TEST_F(LevelsScreen, ClosedWorldsAndLevelsDoNothing) {
    testing::internal::CaptureStdout();
    auto levels = screens::makeLevels();
    const auto [lx, ly] = card(1);
    EXPECT_TRUE(clickAt(*levels, lx, ly).empty()) << "level 2 is closed";
    const auto [wx, wy] = worldButton(1);
    // The result is not looked at here, as changing worlds asks for no page. The next click tells:
    // card 0 starts level 1 if the world stayed shut, and would start level 11 had it opened.
    clickAt(*levels, wx, wy);
    const auto [cx, cy] = card(0);
    EXPECT_EQ(clickAt(*levels, cx, cy), std::vector<std::string>{"Map 0"});
    const std::string out = testing::internal::GetCapturedStdout();
    // The newline in the searched text matters, as "start level 1" alone would also match level
    // 11.
    EXPECT_NE(out.find("[levels] start level 1\n"), std::string::npos) << "still on world 1\n" << out;
    EXPECT_EQ(out.find("start level 11"), std::string::npos) << out;
}

TEST_F(LevelsScreen, AWorldButtonShowsItsLevels) {
    store::progress().stagesCleared = 25;
    testing::internal::CaptureStdout();
    auto levels = screens::makeLevels();  // opens on world 3
    const auto [wx, wy] = worldButton(0);
    clickAt(*levels, wx, wy);
    // Card 4 is level 5 in the first world but would be level 25 in the third, so the logged
    // number proves that the world button changed the page.
    const auto [cx, cy] = card(4);
    clickAt(*levels, cx, cy);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[levels] start level 5\n"), std::string::npos) << out;
}

TEST_F(LevelsScreen, BackLeavesIt) {
    auto levels = screens::makeLevels();
    // The screen under test is driven directly, so a Levels page is put on the stack for its Back
    // request to remove.
    nav::push(nav::Levels, 0);
    nav::update(f.ctx);
    f.next({app::UiKey::Back});
    levels->update(f.ctx);
    nav::update(f.ctx);
    // Pages that ran up to now are forgotten, so that the list holds just what the following frame
    // runs: the menu beneath.
    navtest::g_ran.clear();
    f.next();
    nav::update(f.ctx);
    EXPECT_EQ(navtest::g_ran, std::vector<std::string>{"Menu"});
}

}  // namespace
