// The widget kit's frame: focus, buttons, the screen furniture and the
// formatters, driven through synthetic frames.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "screens/widgets.h"
#include "screens/widgets_kit.h"
#include "support/bundled_fonts.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using testcanvas::colourOf;
using uitest::UiFrame;

// Buttons 48 high at a pitch of 60 leave gaps of 12: slot 0 covers y 100 to 148 and slot 1 covers
// 160 to 208.
gfx::Rect slot(int i) { return {100, 100 + 60.0 * i, 240, 48}; }

// One frame of a column of n buttons; what each returned. enabled[i] false
// disables button i.
struct Column {
    // The frame is borrowed from the test, while the focus belongs to the column and so survives
    // from one frame to the next, as it would in a screen.
    UiFrame& f;
    ui::Focus focus;

    std::vector<bool> frame(int n, std::initializer_list<UiKey> keys = {}, std::vector<bool> enabled = {}) {
        f.next(keys);
        return run(n, enabled);
    }
    // Runs the buttons in the frame the test prepared.
    std::vector<bool> run(int n, std::vector<bool> enabled = {}) {
        // The order is fixed: begin applies the navigation keys, the buttons then take their
        // indices in call order, and end closes the count that the next frame's navigation works
        // with.
        ui::begin(f.ctx, focus);
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) {
            // An empty list means all buttons are enabled; otherwise it must hold at least n
            // entries, as it is indexed without a check.
            const bool on = enabled.empty() || enabled[static_cast<size_t>(i)];
            out.push_back(ui::button(f.ctx, focus, slot(i), "Button " + std::to_string(i), ui::Style::Normal, "", on));
        }
        ui::end(focus);
        return out;
    }
};

TEST(WidgetFocus, UpAndDownMoveOneStepAndWrap) {
    struct Case {
        const char* note;
        int cur;
        std::vector<UiKey> keys;
        int expect;
        bool keyNav;
    };
    // Keys add up to a direction and not to a distance, so three Downs move one step. With five
    // widgets, Down from 4 gives 0 and Up from 0 gives 4. Up and Down together leave the index
    // alone but still count as key navigation, which Left, Ok and Back do not.
    const Case cases[] = {
        {.note = "three Downs in one frame", .cur = 0, .keys = {UiKey::Down, UiKey::Down, UiKey::Down}, .expect = 1,
         .keyNav = true},
        {.note = "Down on the last wraps", .cur = 4, .keys = {UiKey::Down}, .expect = 0, .keyNav = true},
        {.note = "Up on the first wraps", .cur = 0, .keys = {UiKey::Up}, .expect = 4, .keyNav = true},
        {.note = "Down and Up cancel", .cur = 2, .keys = {UiKey::Up, UiKey::Down}, .expect = 2, .keyNav = true},
        {.note = "other keys leave it", .cur = 3, .keys = {UiKey::Left, UiKey::Ok, UiKey::Back}, .expect = 3,
         .keyNav = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        UiFrame f;
        ui::Focus focus{.cur = c.cur, .counter = 0, .count = 5, .keyNav = false};
        f.next();
        f.ctx.keys = c.keys;
        // No widget runs here. The move is finished inside begin, using the count set by hand
        // above, so the outcome can be read at once.
        ui::begin(f.ctx, focus);
        EXPECT_EQ(focus.cur, c.expect);
        EXPECT_EQ(focus.keyNav, c.keyNav);
    }
}

// Ok activates the focused button only; the first frame focuses widget 0.
TEST(WidgetFocus, OkActivatesTheFocusedButton) {
    UiFrame f;
    Column col{f, {}};
    EXPECT_EQ(col.frame(5, {UiKey::Ok}), (std::vector<bool>{true, false, false, false, false}));
    // Down is applied in begin, before the buttons look for Ok, so both keys in one frame activate
    // the newly focused button and not the old one.
    EXPECT_EQ(col.frame(5, {UiKey::Down, UiKey::Ok}), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(col.focus.count, 5);
}

TEST(WidgetFocus, AShrinkingGroupFocusesNothingForOneFrame) {
    UiFrame f;
    Column col{f, {}};
    col.frame(8);
    col.focus.cur = 6;
    col.frame(8);
    // Index 6 belongs to none of the three buttons, so the first Ok reaches nobody. Only once this
    // frame has counted them does the focus fall back to the last one, index 2, which takes the
    // next Ok.
    EXPECT_EQ(col.frame(3, {UiKey::Ok}), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(col.frame(3, {UiKey::Ok}), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(col.focus.cur, 2);
}

TEST(WidgetFocus, DisabledButtonsAreSkippedAndInert) {
    UiFrame f;
    Column col{f, {}};
    const std::vector<bool> middleOff{true, false, true};
    col.frame(3, {}, middleOff);
    // A disabled button takes no focus index: the first button is 0 and the third is 1. One Down
    // therefore goes straight from the first to the third.
    EXPECT_EQ(col.focus.count, 2);
    EXPECT_EQ(col.frame(3, {UiKey::Down, UiKey::Ok}, middleOff), (std::vector<bool>{false, false, true}));
    f.next();
    f.click(200, slot(1).y + 20);
    EXPECT_EQ(col.run(3, middleOff), (std::vector<bool>{false, false, false}));
    // The click on the disabled button is not used up either, so it stays available to a widget
    // run later in the frame.
    EXPECT_FALSE(f.ctx.clickTaken);
}

TEST(WidgetButtons, ClickIsAReleaseInside) {
    struct Case {
        const char* note;
        double pressX, pressY, releaseX, releaseY;
        bool activates;
    };
    // Only where the release happens matters; the place of the press plays no part. The button
    // covers x 100 to 340 and y 100 to 148 with the lower bounds included and the upper ones
    // excluded, so neighbours that touch never share a point.
    const Case cases[] = {
        {.note = "press and release inside", .pressX = 200, .pressY = 120, .releaseX = 210, .releaseY = 125,
         .activates = true},
        {.note = "press outside, release inside", .pressX = 600, .pressY = 500, .releaseX = 200, .releaseY = 120,
         .activates = true},
        {.note = "press inside, release outside", .pressX = 200, .pressY = 120, .releaseX = 600, .releaseY = 500,
         .activates = false},
        {.note = "the right and bottom edges are outside", .pressX = 340, .pressY = 148, .releaseX = 340,
         .releaseY = 148, .activates = false},
        {.note = "the left and top edges are inside", .pressX = 100, .pressY = 100, .releaseX = 100, .releaseY = 100,
         .activates = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        UiFrame f;
        Column col{f, {}};
        f.next();
        f.press(c.pressX, c.pressY);
        // Press and release are given in separate frames, to show that the press alone activates
        // nothing.
        EXPECT_EQ(col.run(1), std::vector<bool>{false});
        f.next();
        f.release(c.releaseX, c.releaseY);
        EXPECT_EQ(col.run(1), std::vector<bool>{c.activates});
        EXPECT_EQ(f.ctx.clickTaken, c.activates);
    }
}

// Two buttons on one spot: the first drawn takes the click; Ok still
// reaches the focused second one.
TEST(WidgetButtons, OnlyTheFirstOfOverlappingButtonsTakesTheClick) {
    UiFrame f;
    ui::Focus focus{.cur = 1, .counter = 0, .count = 2, .keyNav = false};
    f.next({UiKey::Ok});
    f.click(200, 120);
    ui::begin(f.ctx, focus);
    EXPECT_TRUE(ui::button(f.ctx, focus, slot(0), "First"));
    EXPECT_TRUE(f.ctx.clickTaken);
    // The click is already taken at this point, so true can only come from Ok. The taken flag
    // blocks pointer input but not the keys.
    EXPECT_TRUE(ui::button(f.ctx, focus, slot(0), "Second")) << "Ok on the focused button";
    ui::end(focus);

    f.next();
    f.click(200, 120);
    ui::begin(f.ctx, focus);
    EXPECT_TRUE(ui::button(f.ctx, focus, slot(0), "First"));
    // The same frame without Ok: now nothing is left for the second button.
    EXPECT_FALSE(ui::button(f.ctx, focus, slot(0), "Second"));
    ui::end(focus);
}

TEST(WidgetButtons, BackButtonAnswersTheBackKeyUnfocused) {
    UiFrame f;
    ui::Focus focus;
    auto frame = [&] {
        // Play runs first and gets index 0, the back button gets index 1. The focus therefore
        // starts on Play, and the Back key has to work without it.
        ui::begin(f.ctx, focus);
        ui::button(f.ctx, focus, slot(2), "Play");
        const bool back = ui::backButton(f.ctx, focus);
        ui::end(focus);
        return back;
    };
    f.next();
    EXPECT_FALSE(frame());
    f.next({UiKey::Back});
    EXPECT_TRUE(frame()) << "Back with the focus on Play";
    f.next();
    f.click(30, 30);  // inside (16, 14, 150, 40)
    EXPECT_TRUE(frame());
    // Down reaches the back button only if the click before has left the focus on Play; from the
    // back button it would wrap round to Play.
    f.next({UiKey::Down, UiKey::Ok});
    EXPECT_TRUE(frame()) << "Ok on the focused back button";
}

// The states look different, the disabled one is grey, a hovered one glows
// and a pressed one is not the same picture.
TEST(WidgetButtons, StatesLookDifferent) {
    // focused false puts the focus on a second button off the canvas.
    auto look = [](bool enabled, double mx, double my, bool down, bool focused) {
        UiFrame f(480, 200);
        // The count is set by hand because no earlier frame has counted the buttons. Index 1 is
        // the button at x 1000, beyond the 480 wide canvas, so its focus ring never shows in the
        // picture.
        ui::Focus focus{.cur = focused ? 0 : 1, .counter = 0, .count = 2, .keyNav = false};
        f.next();
        f.moveTo(mx, my);
        f.ctx.mouseDown = down;
        ui::begin(f.ctx, focus);
        ui::button(f.ctx, focus, {100, 60, 260, 56}, "Launch", ui::Style::Primary, "Level 12", enabled);
        ui::button(f.ctx, focus, {1000, 60, 260, 56}, "Elsewhere");
        ui::end(focus);
        return f.canvas.pixels();
    };
    const auto plain = look(true, 0, 0, false, false);
    const auto hot = look(true, 200, 80, false, false);
    const auto pressed = look(true, 200, 80, true, false);
    const auto focused = look(true, 0, 0, false, true);
    // Hovered, pressed and focused all at once, so the grey checked below has to win over each of
    // those states.
    const auto disabled = look(false, 200, 80, true, true);
    ASSERT_FALSE(testcanvas::blank(plain));
    // Equal input must give equal pixels; otherwise the inequalities that follow could pass by
    // chance.
    EXPECT_EQ(plain, look(true, 0, 0, false, false));
    EXPECT_NE(plain, hot);
    EXPECT_NE(hot, pressed);
    EXPECT_NE(plain, focused);
    // The hover glow and the focus ring reach past the plaque; the plain
    // plaque's shadow ends 1.3 units below it.
    auto reach = [](const std::vector<std::uint32_t>& px) { return testcanvas::inkBox(px, 480, 200); };
    EXPECT_LT(reach(hot).x0, reach(plain).x0);
    EXPECT_LT(reach(focused).y0, reach(plain).y0);
    EXPECT_EQ(reach(pressed).x0, reach(plain).x0) << "no glow while pressed";
    // The ruby face against the grey face, below the label.
    const auto ruby = colourOf(plain[static_cast<size_t>(100) * 480 + 130]);
    const auto grey = colourOf(disabled[static_cast<size_t>(100) * 480 + 130]);
    EXPECT_GT(ruby.r, ruby.b + 40);
    EXPECT_LT(std::abs(grey.r - grey.b), 16);
}

// The focus ring's arrows flank a rectangle at least 22u high.
TEST(WidgetButtons, FocusArrowsOnlyBesideTallButtons) {
    auto ring = [](double h, bool arrows) {
        UiFrame f(480, 200);
        f.next();
        ui::kit::focusRing(f.canvas.cr, f.ctx, {100, 60, 200, h}, 6, arrows);
        return f.canvas.pixels();
    };
    // Comparing the ring with and without the arrows wanted shows whether any were drawn. The
    // limit itself is included: 21.9 draws none, 22 does.
    EXPECT_EQ(ring(21.9, true), ring(21.9, false));
    EXPECT_NE(ring(22, true), ring(22, false));
}

TEST(WidgetFurniture, PanelFrameAndOrnamentsFollowItsSize) {
    struct Case {
        gfx::Rect r;
        double border;
        bool ornate;
    };
    // The expected borders fit 0.075 of the shorter side, kept between 4 and 13: 60 gives 4.5 and
    // 70 gives 5.25, while 40 would give 3 and gets 4, and 300 would give 22.5 and gets 13. Of
    // these sizes only the 400 by 300 panel carries ornaments.
    const Case cases[] = {{.r = {0, 0, 60, 300}, .border = 4.5, .ornate = false},
                          {.r = {0, 0, 400, 300}, .border = 13, .ornate = true},
                          {.r = {0, 0, 70, 120}, .border = 5.25, .ornate = false},
                          {.r = {0, 0, 40, 40}, .border = 4, .ornate = false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.w);
        UiFrame f(400, 300);
        f.next();
        ui::panel(f.canvas.cr, c.r, 18, 1);
        // The panel painted directly at its own size is the same picture.
        const int w = static_cast<int>(c.r.w), h = static_cast<int>(c.r.h);
        testcanvas::Canvas direct(w, h);
        gfx::orn::woodPanel(direct.cr, c.r.w, c.r.h, c.border, 0x0C1024, 0x1C1838, c.ornate);
        const auto drawn = f.canvas.pixels(), want = direct.pixels();
        // Both pictures start at the origin but have different row lengths, 400 and w, so they are
        // compared pixel by pixel. Counting the differences gives one failure message instead of
        // thousands.
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differ += drawn[static_cast<size_t>(y) * 400 + x] != want[static_cast<size_t>(y) * w + x];
        EXPECT_EQ(differ, 0);
    }
}

TEST(WidgetFurniture, DimDarkensMostAtTheCorners) {
    UiFrame f(400, 300);
    f.next();
    ui::dim(f.ctx, 0.55);
    const auto centre = testcanvas::alphaOf(f.canvas.at(200, 150));
    const auto corner = testcanvas::alphaOf(f.canvas.at(0, 0));
    // The centre has the strength asked for, 0.55 * 255 = 140.25, and the corners are darker than
    // that on top.
    EXPECT_NEAR(centre, 0.55 * 255, 2);
    EXPECT_GT(corner, centre + 25);
}

// Title at the top centre, labels where they are put.
TEST(WidgetFurniture, TitleAndLabelsSitWhereAsked) {
    UiFrame f(1280, 720, 1.5);
    f.next();
    ui::screenTitle(f.ctx, "The Nest");
    const auto title = testcanvas::inkBox(f.canvas.pixels(), 1280, 720);
    EXPECT_NEAR(0.5 * (title.x0 + title.x1), 640, 3);
    // At scale 1.5 this is 51 + 7.5 = 58.5. The ink box measures the glyphs themselves, whose
    // middle depends on the letters, hence the wide tolerance.
    EXPECT_NEAR(0.5 * (title.y0 + title.y1), 34 * 1.5 + 0.125 * 60, 6);
    EXPECT_LT(title.x1 - title.x0, 1280 - 360 * 1.5 + 60);

    // Each piece needs a frame of its own: the ink box covers the whole canvas, so ink left from
    // the title would spoil the next measurement.
    f.next();
    ui::sectionLabel(f.ctx, 300, 200, "Weapons");
    const auto section = testcanvas::inkBox(f.canvas.pixels(), 1280, 720);
    EXPECT_NEAR(section.x0, 300, 2);
    EXPECT_NEAR(0.5 * (section.y0 + section.y1), 200 + 8 * 1.5, 4);

    f.next();
    ui::rowLabel(f.ctx, {300, 400, 600, 60}, "A label far too long for the room it is given", 200);
    const auto row = testcanvas::inkBox(f.canvas.pixels(), 1280, 720);
    EXPECT_NEAR(row.x0, 300, 2);
    // The label must fit the 200 it is given and not the row's 600, with 6 to spare for soft
    // edges.
    EXPECT_LE(row.x1, 300 + 200 + 6);
    EXPECT_NEAR(0.5 * (row.y0 + row.y1), 430, 4);

    f.next();
    ui::lockIcon(f.canvas.cr, 500, 300, 32);
    const auto lock = testcanvas::inkBox(f.canvas.pixels(), 1280, 720);
    EXPECT_NEAR(0.5 * (lock.x0 + lock.x1), 500, 2);
    EXPECT_NEAR(lock.y1 - lock.y0, 41, 3);
}

TEST(WidgetFormatters, DecimalAndClock) {
    i18n::setLanguage("en");
    struct Case {
        std::string got, expect;
    };
    // Negative zero loses its sign, and the exact tie 2.25 goes to the even digit, 2.2. The clock
    // rounds to whole seconds before splitting them, so 59.6 becomes 1:00 and not 0:60. Minutes
    // run past the hour, 3725 being 62 * 60 + 5, and negative times show as zero.
    const Case cases[] = {
        {ui::decimal1(-0.04), "0.0"}, {ui::decimal1(0.049), "0.0"}, {ui::decimal1(2.25), "2.2"},
        {ui::decimal1(-1.26), "-1.3"}, {ui::decimal1(12.0), "12.0"},
        {ui::clock(59.6), "1:00"},     {ui::clock(3725), "62:05"},   {ui::clock(-3), "0:00"},
        {ui::clock(0), "0:00"},        {ui::clock(0.4), "0:00"},     {ui::clock(61.5), "1:02"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expect);

    i18n::setLanguage("de");
    ASSERT_EQ(i18n::decimalSeparator(), ',');
    EXPECT_EQ(ui::decimal1(-0.04), "0,0");
    EXPECT_EQ(ui::decimal1(3.14), "3,1");
    // The language is shared by the whole program, so English is put back for the tests that run
    // after this one.
    i18n::setLanguage("en");
}

TEST(WidgetFormatters, FmtFillsTheTranslationAndCutsBetweenCharacters) {
    i18n::setLanguage("en");
    EXPECT_EQ(ui::fmt("hud.stage_n", 7), "LEVEL 7");
    // A key without a text comes back as itself: 150 two-byte letters are
    // 300 bytes, cut to 255 and then back to the last whole letter.
    std::string key;
    for (int i = 0; i < 150; ++i) key += "\xC3\xA9";
    const std::string cut = ui::fmt(key.c_str(), 1);
    EXPECT_EQ(cut.size(), 254u);
    EXPECT_EQ(cut, key.substr(0, 254));
    std::string threes = "x";
    for (int i = 0; i < 100; ++i) threes += "\xE2\x80\xB9";
    // The one-byte x shifts the three-byte letters off the limit: 255 bytes hold x, 84 whole
    // letters and 2 bytes of the next, so the cut goes back to 1 + 84 * 3 = 253.
    EXPECT_EQ(ui::fmt(threes.c_str(), 1), threes.substr(0, 253));
}

}  // namespace
