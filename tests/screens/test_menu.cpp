// The title menu on synthetic frames: its column's sizes, the dragonfly's
// weapon cycle, the level Continue names, what every button asks for, and
// the title song. Navigation requests are caught by recording factories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/nav.h"
#include "game/progress.h"
#include "gfx/hud/ornament.h"
#include "screens/menu.h"
#include "screens/nest.h"
#include "screens/nav_record.h"
#include "screens/sound.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using uitest::UiFrame;

using navtest::g_made;

// Lists the screens a test may see asked for; the recording factories put such a request into
// g_made as text, a name and its argument, as in "Map 2".
nav::Factories recorders() {
    return navtest::recordersFor(
        {nav::Menu, nav::Settings, nav::About, nav::Hangar, nav::Scores, nav::Map, nav::Grades});
}

// The threshold is the sum of the three heights: 455.4 + 36 + 328 = 819.4, and with a run 509.8 +
// 36 + 328 = 873.8. All of it scales with u.
TEST(MenuLayout, CompactOnlyBelowTheDragonflysRoom) {
    // Normal sizes need 455.4 (460 + 49.8 with a run) and 36 for the
    // footer; 328 of the rest are the dragonfly's. Tables in logical pixels.
    struct Case {
        bool run;
        double u, h;
        bool compact;
    };
    // The heights sit 1e-6 to either side of the threshold, so rounding in the sum can't flip a
    // case. At u = 1.5 the threshold is 1229.1.
    const Case cases[] = {
        {.run = false, .u = 1, .h = 819.4 + 1e-6, .compact = false},
        {.run = false, .u = 1, .h = 819.4 - 1e-6, .compact = true},
        {.run = true, .u = 1, .h = 873.8 + 1e-6, .compact = false},
        {.run = true, .u = 1, .h = 873.8 - 1e-6, .compact = true},
        {.run = false, .u = 1.5, .h = 1.5 * 819.4 + 1e-6, .compact = false},
        {.run = false, .u = 1.5, .h = 1.5 * 819.4 - 1e-6, .compact = true},
        {.run = false, .u = 1, .h = 720, .compact = true},
    };
    for (const Case& c : cases) {
        const screens::MenuLayout m = screens::menuLayout(1280, c.h, c.u, c.run);
        EXPECT_EQ(m.compact, c.compact) << c.h << " run " << c.run;
        EXPECT_DOUBLE_EQ(m.row, (c.compact ? 34 : 40) * c.u);
        EXPECT_DOUBLE_EQ(m.primary, (c.compact ? 48 : 58) * c.u);
        EXPECT_DOUBLE_EQ(m.afterPrimary, 1.6 * m.gap);
        // The left edge lies 160u left of the middle of the 1280 wide screen: 480 at u = 1, 400 at
        // u = 1.5.
        EXPECT_DOUBLE_EQ(m.left, 640 - 160 * c.u);
    }
}

TEST(MenuLayout, TheColumnStaysBetweenTheLogoAndTheBottom) {
    // Never above 200u; no lower than 0.56 h unless 200u is lower still.
    struct Case {
        double h, u;
        double top;
    };
    // The compact column is 48 + 8 + 7 * 39 + 34 = 363 high. Set on the footer it would start at 1
    // for h = 400, so the upper limit lifts it to 200; for h = 720 it starts at 321, between 200
    // and 403.2, and neither limit acts. At h = 2000 the lower limit holds it at 1120.
    const Case cases[] = {
        {.h = 400, .u = 1, .top = 200},
        {.h = 2000, .u = 1, .top = 0.56 * 2000},
        {.h = 720, .u = 1, .top = 720 - 36 - (48 + 8 + 7 * 39 + 34)},
    };
    for (const Case& c : cases) EXPECT_NEAR(screens::menuLayout(1280, c.h, c.u, false).top, c.top, 1e-9) << c.h;
}

TEST(MenuDragonfly, AnotherWeaponEveryEightSeconds) {
    struct Case {
        double t;
        int weapon;
    };
    // The weapon is the number of whole eight-second spans, modulo 8: 1000 / 8 = 125, and 125 mod
    // 8 = 5. At 64 the cycle starts over.
    const Case cases[] = {{.t = 0, .weapon = 0},   {.t = 7.99, .weapon = 0}, {.t = 8, .weapon = 1},
                          {.t = 63.9, .weapon = 7}, {.t = 64, .weapon = 0},  {.t = 1000, .weapon = 5}};
    for (const Case& c : cases) {
        const game::Loadout l = screens::menuLoadout(c.t);
        EXPECT_EQ(l.weapon, c.weapon) << c.t;
        EXPECT_EQ(l.level, 7);
        EXPECT_EQ(l.missile, 2);
        EXPECT_EQ(l.bombs, 3);
        EXPECT_EQ(l.options, 0);
    }
}

TEST(MenuContinue, CountsLevelsOverAllLoops) {
    game::Progress p;
    p.runStage = 4;
    p.runLoop = 1;
    // Stage and loop both count from 0 and a loop is 100 levels long: 1 * 100 + 4 + 1 = 105.
    EXPECT_EQ(screens::continueLevel(p), 105);
    p.runStage = 0;
    p.runLoop = 0;
    EXPECT_EQ(screens::continueLevel(p), 1);
}

class MenuTest : public ::testing::Test {
protected:
    // The factories go in before the root screen is asked for, so that making it runs a recorder.
    // g_made is cleared after that update, or the root's own entry would show up in a test's
    // result.
    void SetUp() override {
        store::init();
        store::progress() = game::Progress{};
        nav::setFactories(recorders());
        nav::clear();
        nav::root(nav::Settings, 0);
        nav::update(f.ctx);
        g_made.clear();
        screens::testing::recordCues(&cues);
    }
    // The cue recorder points at this fixture's own vector, so it must be unhooked before the
    // fixture is destroyed.
    void TearDown() override {
        screens::testing::recordCues(nullptr);
        nav::clear();
    }
    // Focuses button `index` and presses Ok; what was asked for.
    std::vector<std::string> activate(screens::Menu& menu, int index) {
        f.next();
        menu.update(f.ctx);  // one frame to count the buttons
        nav::update(f.ctx);
        // Drops whatever the counting frame asked for, so the result holds only what Ok caused.
        g_made.clear();
        // Focus is set directly instead of walked to with keys, so index is the button's place in
        // focus order.
        menu.focus.cur = index;
        f.next({UiKey::Ok});
        menu.update(f.ctx);
        nav::update(f.ctx);
        return g_made;
    }
    // The pixel test relies on this size: it indexes rows of 1280 and names its regions in these
    // pixels.
    UiFrame f{1280, 720, 1.0};
    std::vector<screens::CueCall> cues;
};

TEST_F(MenuTest, EveryButtonAsksForItsScreen) {
    struct Case {
        const char* note;
        bool run;
        int stagesCleared;
        int button;  // in focus order
        std::vector<std::string> made;
        bool quit;
    };
    // A run puts Continue in front and shifts the rest by one: Quit is button 7 without a run and
    // 8 with one. Continue's argument carries the level from bit 12 up: stage 12 is level 13, and
    // 13 << 12 = 53248.
    const Case cases[] = {
        {.note = "Continue: the run's level, no flight", .run = true, .stagesCleared = 3, .button = 0,
         .made = {"Map " + std::to_string(13 << 12)}, .quit = false},
        {.note = "New game", .run = true, .stagesCleared = 3, .button = 1, .made = {"Map 2"}, .quit = false},
        {.note = "Play with levels cleared", .run = false, .stagesCleared = 3, .button = 0, .made = {"Map 2"}, .quit = false},
        {.note = "Nest", .run = false, .stagesCleared = 0, .button = 1, .made = {"Hangar 0"}, .quit = false},
        {.note = "Map", .run = false, .stagesCleared = 0, .button = 2, .made = {"Map 2"}, .quit = false},
        {.note = "Difficulty levels", .run = false, .stagesCleared = 0, .button = 3, .made = {"Grades 0"}, .quit = false},
        {.note = "High scores, only to look", .run = false, .stagesCleared = 0, .button = 4, .made = {"Scores -1"}, .quit = false},
        {.note = "Settings", .run = true, .stagesCleared = 0, .button = 6, .made = {"Settings 0"}, .quit = false},
        {.note = "About", .run = false, .stagesCleared = 0, .button = 6, .made = {"About 0"}, .quit = false},
        {.note = "Quit", .run = false, .stagesCleared = 0, .button = 7, .made = {}, .quit = true},
        {.note = "Quit with a run", .run = true, .stagesCleared = 0, .button = 8, .made = {}, .quit = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        game::Progress& p = store::progress();
        // p refers to the store's own progress, so this assignment wipes what the case before left
        // there.
        p = game::Progress{};
        p.runActive = c.run;
        p.runStage = 12;
        p.stagesCleared = c.stagesCleared;
        // The frame is shared by all the cases, so a quit from an earlier one would otherwise
        // still be set.
        f.ctx.quit = false;
        screens::Menu menu;
        EXPECT_EQ(activate(menu, c.button), c.made);
        EXPECT_EQ(f.ctx.quit, c.quit);
    }
}

TEST_F(MenuTest, TheFirstPlayStartsARunOnTheFirstLevel) {
    screens::Menu menu;
    // Keeps what the press prints out of the test's output; the text itself is not checked.
    testing::internal::CaptureStdout();
    EXPECT_EQ(activate(menu, 0), std::vector<std::string>{"Map 0"});
    testing::internal::GetCapturedStdout();
    const game::Progress& p = store::progress();
    EXPECT_TRUE(p.runActive);
    EXPECT_EQ(p.runStage, 0);
}

TEST_F(MenuTest, TheTitleSongWhenMadeAndUncovered) {
    // Capturing starts before the menu is made, since its constructor is what prints the line and
    // cues the song.
    testing::internal::CaptureStdout();
    screens::Menu menu;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[screen] menu\n");
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].cue, screens::Cue::Song);
    EXPECT_EQ(cues[0].arg, static_cast<int>(audio::Song::Title));
    // Emptied so that the single cue expected next can only come from resumed().
    cues.clear();
    menu.resumed();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].arg, static_cast<int>(audio::Song::Title));
}

TEST_F(MenuTest, DrawsTheLogoTheButtonsAndTheFooter) {
    screens::Menu menu;
    f.ctx.time = 2;
    f.next();
    menu.update(f.ctx);
    const auto px = f.canvas.pixels();
    // Counts the pixels more than half opaque in a rectangle whose right and bottom edges are left
    // out. The limits below are far under the full areas, 20000 of 89600 for the buttons, so small
    // changes in drawing pass.
    auto inked = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += testcanvas::alphaOf(px[static_cast<size_t>(y) * 1280 + x]) > 128;
        return n;
    };
    EXPECT_GT(inked(400, 50, 880, 150), 5000) << "logo";
    EXPECT_GT(inked(480, 400, 800, 680), 20000) << "buttons";
    EXPECT_GT(inked(400, 690, 880, 710), 300) << "version line";
    const std::string path = std::string(TM_BINARY_DIR) + "/menu_overlay.png";
    cairo_surface_write_to_png(f.canvas.surface, path.c_str());
}

// The nest is two keys away: once the menu has stood a while, it draws the
// nest ahead on its frames, so that the nest's first frame finds its
// pictures painted. Before that the menu paints only its own.
TEST_F(MenuTest, TheNestIsDrawnAheadOnceTheMenuHasStood) {
    // The cache outlives a single menu: pictures left from an earlier test would hide the growth
    // measured here.
    gfx::orn::dropCachedSurfaces();
    screens::Menu menu;
    auto frames = [&](double seconds) {
        for (double t = 0; t < seconds; t += f.ctx.dt) {
            f.next();
            menu.update(f.ctx);
        }
    };
    frames(1);
    // Taken after one second, before the drawing ahead begins; the four seconds that follow are
    // long enough for it to finish.
    const std::size_t own = gfx::orn::cachedSurfaces();
    frames(4);
    const std::size_t withNest = gfx::orn::cachedSurfaces();
    EXPECT_GT(withNest, own) << "the nest's panels and icons";
    testing::internal::CaptureStdout();
    screens::Hangar nest(0);
    testing::internal::GetCapturedStdout();
    f.next();
    nest.update(f.ctx);
    // An unchanged count shows that the nest found its pictures in the cache and added none.
    EXPECT_EQ(gfx::orn::cachedSurfaces(), withNest) << "the nest's first frame painted a picture anew";
    EXPECT_TRUE(g_made.empty()) << "drawing ahead asked for a screen";
}

}  // namespace
