// The touch-control editor on synthetic frames: which control a press
// takes, where a drag leaves the stick and the buttons, when the layout is
// written, the reset, the hint's lines, and the field's width.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/field.h"
#include "game/records.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "platform/touch.h"
#include "screens/screens.h"
#include "screens/touchsetup.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "nav_record.h"
#include "ui_frame.h"

namespace {

using uitest::UiFrame;

// Number of saves whose target ends in "settings.dat". The rename hook set in SetUp raises it, and
// it restarts at zero for each fixture test, so a test can tell one write on release from a write
// per frame.
int g_writes = 0;

struct Spot {
    double x = 0, y = 0, r = 0;
};

// The settings live in the global store, not in the screen, so SetUp puts the defaults back before
// it builds the editor. Tests then change the store directly, run a frame, and read the result
// from the store again.
class TouchSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        store::init();
        store::settings() = game::Settings{};
        g_writes = 0;
        store::testing::setFaults({.beforeRename = [](const std::string& target) {
            g_writes += target.ends_with("settings.dat");
        }});
        navtest::start(f.ctx);
        screen = std::make_unique<screens::TouchSetup>();
        frame();
    }
    void TearDown() override {
        screen.reset();
        // The hook is global too: left in place, it would go on counting in whatever test runs
        // next.
        store::testing::setFaults({});
        nav::clear();
    }
    // One frame; `input` sets the pointer after the frame has begun.
    template <class Input>
    void frame(Input&& input) {
        // The screen is updated by hand before nav, because the fixture holds its own editor and
        // never hands it to nav.
        f.next();
        input();
        screen->update(f.ctx);
        nav::update(f.ctx);
    }
    void frame() {
        frame([] {});
    }
    // Returns a snapshot for the current settings. Take it again after changing the layout, and
    // before a drag whose start it gives.
    Spot at(touch::Ctl c) const {
        Spot s;
        touch::geometry(f.ctx, gfx::fieldView(f.ctx), c, &s.x, &s.y, &s.r);
        return s;
    }
    // Press at p, hold while moving to q, then release there.
    void dragFromTo(double px, double py, double qx, double qy) {
        // Press, move and release each get a frame of their own, so the whole distance is covered
        // in a single move, however far q lies.
        frame([&] { f.press(px, py); });
        frame([&] { f.moveTo(qx, qy); });
        frame([&] { f.release(qx, qy); });
    }

    // At scale 1.0 and 720 high, the panel's units equal pixels, which the reset test's click
    // position relies on.
    UiFrame f{1280, 720, 1.0};
    std::unique_ptr<screens::TouchSetup> screen;
};

TEST_F(TouchSetupTest, APressTakesTheNearestControlWithinReach) {
    // Far from every control: the middle of the field's top.
    const double mx = 640, my = 200;
    // Proves the premise first: the point must lie outside 1.3 radii of each control, or the -1
    // below would show nothing. The loop needs the Ctl values from Stick to FocusButton to be
    // consecutive.
    for (int c = touch::Stick; c <= touch::FocusButton; ++c) {
        const Spot s = at(static_cast<touch::Ctl>(c));
        ASSERT_GT(std::hypot(mx - s.x, my - s.y), 1.3 * s.r) << c;
    }
    frame([&] { f.press(mx, my); });
    EXPECT_EQ(screen->drag, -1);
    frame([&] { f.release(mx, my); });

    // On the way from the fire button to the bomb button, moved to 1.2
    // spacings beside it, within reach of both: the nearer one (which the
    // press then drags).
    for (double k : {0.4, 0.6}) {
        // The previous round's press dragged a button, so each round starts from the defaults
        // again.
        store::settings() = game::Settings{};
        store::settings().touchOff[0] = -1.2;
        store::settings().touchOff[1] = 0;
        frame();
        const Spot fire = at(touch::FireButton), bomb = at(touch::BombButton);
        const double x = fire.x + k * (bomb.x - fire.x), y = fire.y + k * (bomb.y - fire.y);
        ASSERT_LT(std::hypot(x - fire.x, y - fire.y), 1.3 * fire.r);
        ASSERT_LT(std::hypot(x - bomb.x, y - bomb.y), 1.3 * bomb.r);
        frame([&] { f.press(x, y); });
        // At k = 0.4 the press is 0.4 of the gap from fire and 0.6 from bomb, so fire wins; at 0.6
        // it is the other way round.
        EXPECT_EQ(screen->drag, k < 0.5 ? touch::FireButton : touch::BombButton) << k;
        frame([&] { f.release(x, y); });
        EXPECT_EQ(screen->drag, -1);
    }
}

TEST_F(TouchSetupTest, TheStickStopsAtTheEdgesOfItsZone) {
    struct Case {
        bool swap;
        double dx, dy;        // the pointer's goal, far outside the zone
        double fx, fy;        // stored fractions
    };
    // Fractions run from 0 at the left and top to 1 at the right and bottom. Swapping mirrors only
    // x: the same pull to the lower left stores (0, 1) unswapped and (1, 1) swapped.
    const Case cases[] = {
        {.swap = false, .dx = -2000, .dy = 2000, .fx = 0, .fy = 1},
        {.swap = false, .dx = 2000, .dy = -2000, .fx = 1, .fy = 0},
        {.swap = true, .dx = -2000, .dy = 2000, .fx = 1, .fy = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swap);
        store::settings() = game::Settings{};
        store::settings().touchSwap = c.swap;
        frame();
        const Spot stick = at(touch::Stick);
        dragFromTo(stick.x, stick.y, stick.x + c.dx, stick.y + c.dy);
        // Exact comparison works here because a stopped stick stores the limit itself; the free
        // position further down needs a tolerance.
        EXPECT_EQ(store::settings().touchPos[0], c.fx);
        EXPECT_EQ(store::settings().touchPos[1], c.fy);
        EXPECT_EQ(store::settings().touchPos[2], 0.68) << "the fire button stays";
    }
    // Inside the zone the stick follows the pointer.
    store::settings() = game::Settings{};
    frame();
    const Spot stick = at(touch::Stick);
    const gfx::Rect z = touch::zone(f.ctx, gfx::fieldView(f.ctx), touch::Stick);
    dragFromTo(stick.x, stick.y, z.x + 0.25 * z.w, z.y + 0.5 * z.h);
    EXPECT_NEAR(store::settings().touchPos[0], 0.25, 1e-9);
    EXPECT_NEAR(store::settings().touchPos[1], 0.5, 1e-9);
}

TEST_F(TouchSetupTest, AButtonStopsSixSpacingsFromFire) {
    const Spot bomb = at(touch::BombButton);
    // Offsets count spacings from the fire button, y growing downwards, so a pull to the upper
    // right ends at (6, -6).
    dragFromTo(bomb.x, bomb.y, bomb.x + 3000, bomb.y - 3000);
    EXPECT_EQ(store::settings().touchOff[0], 6);
    EXPECT_EQ(store::settings().touchOff[1], -6);

    store::settings().touchSwap = true;
    frame();
    const Spot focus = at(touch::FocusButton);
    dragFromTo(focus.x, focus.y, focus.x + 3000, focus.y + 3000);
    // With the sides swapped x counts the other way: a pull to the right ends at -6, while y keeps
    // its sign.
    EXPECT_EQ(store::settings().touchOff[4], -6) << "measured from the other side";
    EXPECT_EQ(store::settings().touchOff[5], 6);
    EXPECT_EQ(store::settings().touchOff[0], 6) << "the bomb stays";
}

TEST_F(TouchSetupTest, ADragIsWrittenOnceOnRelease) {
    const Spot fire = at(touch::FireButton);
    frame([&] { f.press(fire.x, fire.y); });
    // The fifth move ends at (-20, -15), exactly where the release comes, so the release adds no
    // movement of its own.
    for (int i = 1; i <= 5; ++i) frame([&] { f.moveTo(fire.x - 4 * i, fire.y - 3 * i); });
    EXPECT_EQ(g_writes, 0);
    frame([&] { f.release(fire.x - 20, fire.y - 15); });
    EXPECT_EQ(g_writes, 1);
    // An idle frame after the release must not save again.
    frame();
    EXPECT_EQ(g_writes, 1);
}

TEST_F(TouchSetupTest, ResetWritesTheFactoryLayoutInItsFrame) {
    game::Settings& s = store::settings();
    s.touchPos = {0.1, 0.2, 0.3, 0.4};
    s.touchOff = {1, 2, 3, 4, 5, 6};
    s.touchSize = 0.9;
    s.touchSpread = 0.8;
    s.touchStick = 0.7;
    s.touchSens = 0.6;
    s.touchSwap = true;
    s.touchMode = 1;
    frame();
    // The reset button: the panel's fourth row, 38u high, 184u + 30u above
    // the bottom.
    const double P = 720 - 30 - 184;
    // P is 506, so the click lands at y = 667, the middle of a row from 648 to 686.
    frame([&] { f.click(640, P + 142 + 19); });
    // A fresh Settings supplies the expected values, so the test keeps up when the defaults
    // change.
    const game::Settings d;
    EXPECT_EQ(s.touchPos, d.touchPos);
    EXPECT_EQ(s.touchOff, d.touchOff);
    EXPECT_EQ(s.touchSize, d.touchSize);
    EXPECT_EQ(s.touchSpread, d.touchSpread);
    EXPECT_EQ(s.touchStick, d.touchStick);
    EXPECT_EQ(s.touchSens, d.touchSens);
    EXPECT_EQ(s.touchSwap, d.touchSwap);
    EXPECT_EQ(s.touchMode, 1) << "not part of the layout";
    EXPECT_EQ(g_writes, 1);
}

TEST_F(TouchSetupTest, BackSavesGivesTheSidesBackAndLeaves) {
    store::settings().touchMode = 2;
    nav::push(nav::TouchSetup, 0);
    nav::update(f.ctx);
    frame();
    // Checked before Back, so that the false below proves a change and not just the starting
    // state.
    EXPECT_TRUE(gfx::reserveSides());
    f.next({app::UiKey::Back});
    screen->update(f.ctx);
    nav::update(f.ctx);
    EXPECT_EQ(g_writes, 1);
    EXPECT_FALSE(gfx::reserveSides());
    // Cleared after the Back frame, so that the log holds only what runs in the next one.
    navtest::g_ran.clear();
    f.next();
    nav::update(f.ctx);
    EXPECT_EQ(navtest::g_ran, std::vector<std::string>{"Menu"});
}

TEST(TouchHint, LinesBreakAtSpacesOnly) {
    UiFrame f;
    const gfx::orn::Ink ink = gfx::orn::inkGold(1);
    const std::string spaced = "Drag the stick and the buttons to where your thumbs rest.";
    const std::vector<std::string> lines = screens::hintLines(f.canvas.cr, spaced, 19, 200, ink);
    EXPECT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& l : lines) {
        // Only a line with a space could have been broken further; a single word may be wider than
        // the limit.
        if (l.find(' ') != std::string::npos) {
            EXPECT_LE(gfx::orn::measure(f.canvas.cr, l, 19, 0, ink), 200) << l;
        }
        joined += (joined.empty() ? "" : " ") + l;
    }
    // Joining with single spaces must give the text back: a break replaces one space and loses no
    // word.
    EXPECT_EQ(joined, spaced);
    EXPECT_EQ(screens::hintLines(f.canvas.cr, spaced, 19, 2000, ink).size(), 1u);
    // Written without spaces: one line, however long.
    const std::string unspaced = "\u30b9\u30c6\u30a3\u30c3\u30af\u3068\u30dc\u30bf\u30f3\u3092\u89aa\u6307\u306e"
                                 "\u4f4d\u7f6e\u307e\u3067\u30c9\u30e9\u30c3\u30b0\u3057\u3066\u304f\u3060\u3055\u3044";
    EXPECT_EQ(screens::hintLines(f.canvas.cr, unspaced, 19, 100, ink), std::vector<std::string>{unspaced});
    // Empty text still gives one empty line, not an empty list.
    EXPECT_EQ(screens::hintLines(f.canvas.cr, "", 19, 100, ink), std::vector<std::string>{""});
}

TEST(TouchSetupField, TheFieldHasThePlayWidth) {
    // No store setup and no frame come first, so the constructor alone must set the width.
    const screens::TouchSetup s;
    EXPECT_EQ(s.fieldW, 600);
}

}  // namespace
