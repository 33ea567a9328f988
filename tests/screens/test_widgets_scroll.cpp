// Scroll areas (drag, wheel, coasting, reveal, thumb) and the drop-down
// list, driven through synthetic frames.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/widgets.h"
#include "support/bundled_fonts.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using uitest::UiFrame;

const gfx::Rect kView{100, 100, 400, 300};

// A scroll area over kView holding a column of buttons 48 high every 60
// (content coordinates start at the viewport's top), or one tall button.
struct Area {
    UiFrame f;
    ui::Focus focus;
    ui::Scroll scroll;
    int buttons = 20;
    bool tall = false;

    // Runs one frame of the area; returns the index of the button that
    // activated, or -1.
    int run(double contentHeight = 5000) {
        ui::begin(f.ctx, focus);
        ui::scrollBegin(f.ctx, scroll, kView);
        int hit = -1;
        if (tall) {
            if (ui::button(f.ctx, focus, {120, 100, 300, 4000}, "Tall")) hit = 0;
        } else {
            for (int i = 0; i < buttons; ++i)
                if (ui::button(f.ctx, focus, {120, 100 + 60.0 * i, 300, 48}, "Row " + std::to_string(i))) hit = i;
        }
        ui::scrollEnd(f.ctx, scroll, kView, contentHeight);
        ui::end(focus);
        return hit;
    }
};

// One wheel step down at u = 1 starts 420 px/s, which coasts about 87 px
// over 56 frames at 60 per second.
TEST(ScrollArea, WheelCoasts) {
    Area a;
    a.f.next();
    a.f.moveTo(300, 250);
    a.f.ctx.wheel = -1;
    a.run();
    int moving = 1;
    double last = a.scroll.offset;
    EXPECT_NEAR(last, 7, 1e-9);
    for (int frame = 0; frame < 200; ++frame) {
        a.f.next();
        a.run();
        if (a.scroll.offset != last) ++moving;
        last = a.scroll.offset;
    }
    EXPECT_EQ(moving, 56);
    EXPECT_NEAR(a.scroll.offset, 86.7, 0.1);
    EXPECT_EQ(a.scroll.velocity, 0);
}

TEST(ScrollArea, WheelOutsideTheViewportDoesNothing) {
    Area a;
    a.f.next();
    a.f.moveTo(700, 250);
    a.f.ctx.wheel = -3;
    a.run();
    EXPECT_EQ(a.scroll.offset, 0);
    EXPECT_EQ(a.scroll.velocity, 0);
}

// A drag of more than 6u moves the content with the pointer and blocks
// clicks inside the area until the frame after its release.
TEST(ScrollArea, DragBlocksClicksUntilTheFrameAfterRelease) {
    Area a;
    a.tall = true;
    a.f.next();
    a.f.press(300, 300);
    EXPECT_EQ(a.run(), -1);
    a.f.next();
    a.f.moveTo(300, 280);
    a.run();
    EXPECT_EQ(a.scroll.offset, 20);
    a.f.next();
    a.f.release(300, 280);
    EXPECT_EQ(a.run(), -1) << "the release that ends the drag";
    EXPECT_GT(a.scroll.velocity, 0) << "a flick coasts on";
    a.f.next();
    a.f.click(300, 280);
    EXPECT_EQ(a.run(), 0);
}

// Travel of 6u or less is a tap: the button acts on the release and the
// coasting stops.
TEST(ScrollArea, TapStopsCoastingAndClicks) {
    Area a;
    a.tall = true;
    a.scroll.velocity = 600;
    a.f.next();
    a.f.press(300, 300);
    a.run();
    const double held = a.scroll.offset;
    a.f.next();
    a.f.moveTo(300, 294);
    a.run();
    EXPECT_EQ(a.scroll.offset, held) << "held still while pressed";
    a.f.next();
    a.f.release(300, 294);
    EXPECT_EQ(a.run(), 0);
    EXPECT_EQ(a.scroll.velocity, 0);
}

// Dragged past the top, the content follows the pointer while pressed and
// rests at the end after the release, without coasting.
TEST(ScrollArea, DragPastTheEndRestsThere) {
    Area a;
    a.f.next();
    a.f.press(300, 150);
    a.run();
    a.f.next();
    a.f.moveTo(300, 250);
    a.run();
    EXPECT_EQ(a.scroll.offset, 0);
    a.f.next();
    a.f.release(300, 250);
    a.run();
    EXPECT_EQ(a.scroll.offset, 0);
    EXPECT_EQ(a.scroll.velocity, 0);
}

// Key focus moving out of the viewport scrolls the widget 10u inside it.
TEST(ScrollArea, KeyFocusIsRevealed) {
    struct Case {
        const char* note;
        int cur;
        double offset;
        UiKey key;
        double expect;
    };
    const Case cases[] = {
        // Row 5 spans 400..448 in content; the viewport shows 100..400.
        {.note = "down below the bottom", .cur = 4, .offset = 0, .key = UiKey::Down, .expect = 448 - 400 + 10},
        {.note = "up above the top", .cur = 4, .offset = 250, .key = UiKey::Up, .expect = 280 - 100 - 10},
        {.note = "within view: no scroll", .cur = 1, .offset = 0, .key = UiKey::Down, .expect = 0},
        {.note = "wrapping to the last row", .cur = 0, .offset = 0, .key = UiKey::Up, .expect = 1288 - 400 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Area a;
        a.f.next();
        a.run();  // counts the rows
        a.focus.cur = c.cur;
        a.scroll.offset = c.offset;
        a.f.next({c.key});
        a.run();
        EXPECT_EQ(a.scroll.offset, c.expect);
    }
}

// The thumb sits in the viewport's right 5u, only over longer content.
TEST(ScrollArea, ThumbOnlyForContentLongerThanTheViewport) {
    auto thumbPixels = [](double contentHeight) {
        Area a;
        a.buttons = 3;
        a.f.next();
        a.run(contentHeight);
        int n = 0;
        for (int y = 100; y < 400; ++y) n += testcanvas::alphaOf(a.f.canvas.at(497, y)) > 0;
        return n;
    };
    EXPECT_EQ(thumbPixels(200), 0);
    EXPECT_EQ(thumbPixels(300), 0);
    EXPECT_NEAR(thumbPixels(600), 150, 2);
}

// The list of the examples: 664 x 300 at u = 1 gives a 604 x 240 panel at
// (30, 30) and a 560 x 160 list at (52, 92): two columns 271 wide.
struct List {
    UiFrame f{664, 300};
    ui::Focus focus;
    ui::Scroll scroll;
    std::vector<std::string> items{"One", "Two", "Three", "Four", "Five", "Six", "Seven"};

    int frame() {
        ui::begin(f.ctx, focus);
        const int r = ui::dropdownList(f.ctx, focus, scroll, "Language", items, 2);
        ui::end(focus);
        return r;
    }
    // Screen centre of item i at the current scroll offset.
    double cx(int i) const { return 52 + (i % 2) * 279 + 135; }
    double cy(int i) const { return 92 + (i / 2) * 48 + 20 - scroll.offset; }
};

TEST(DropdownList, ResultsOfClicksAndKeys) {
    List l;
    l.f.next();
    EXPECT_EQ(l.frame(), -1);

    l.f.next();
    l.f.click(l.cx(3), l.cy(3));
    EXPECT_EQ(l.frame(), 3);

    l.f.next({UiKey::Back});
    l.f.moveTo(l.cx(1), l.cy(1));
    EXPECT_EQ(l.frame(), -2) << "Back with the pointer over an item";

    l.f.next();
    l.f.click(40, 40);  // the panel's wood
    EXPECT_EQ(l.frame(), -1);
    EXPECT_FALSE(l.f.ctx.clickTaken);

    l.f.next();
    l.f.click(10, 10);  // outside the panel
    EXPECT_EQ(l.frame(), -2);
    EXPECT_TRUE(l.f.ctx.clickTaken);

    l.f.next({UiKey::Ok});
    EXPECT_EQ(l.frame(), 0) << "Ok on the focused first item";
}

// Seven items in two columns are four rows, 192 high: 32 more than the
// list shows. Item 6 sits below the viewport until the list is scrolled.
TEST(DropdownList, SevenItemsInTwoColumns) {
    List l;
    l.f.next();
    l.f.click(l.cx(6), l.cy(6) + 5);  // below the viewport, on the wood
    EXPECT_EQ(l.frame(), -1);
    for (int i = 0; i < 30; ++i) {
        l.f.next();
        l.f.moveTo(300, 150);
        l.f.ctx.wheel = -1;
        l.frame();
    }
    EXPECT_EQ(l.scroll.offset, 32);
    l.f.next();
    l.f.click(l.cx(6), l.cy(6));
    EXPECT_EQ(l.frame(), 6);
}

TEST(DropdownList, ThreeColumnsInAWideList) {
    UiFrame f;  // 1280 x 720: an 820 x 600 panel, a 776 wide list
    ui::Focus focus;
    ui::Scroll scroll;
    const std::vector<std::string> items{"a", "b", "c", "d"};
    const double cw = (776 - 10 - 16) / 3.0;
    const double listX = (1280 - 820) / 2.0 + 22, listY = (720 - 600) / 2.0 + 62;
    f.next();
    f.click(listX + 2 * (cw + 8) + cw / 2, listY + 20);
    ui::begin(f.ctx, focus);
    EXPECT_EQ(ui::dropdownList(f.ctx, focus, scroll, "Pick", items, 0), 2);
    ui::end(focus);
    f.next();
    f.click(listX + cw / 2, listY + 48 + 20);
    ui::begin(f.ctx, focus);
    EXPECT_EQ(ui::dropdownList(f.ctx, focus, scroll, "Pick", items, 0), 3);
    ui::end(focus);
}

}  // namespace
