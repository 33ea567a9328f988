// The value rows of the option screens (switch, slider, choice, drop-down
// field) driven through synthetic frames: what flips or moves them, what
// leaves them, and how they look where it matters.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screens/widgets.h"
#include "screens/widgets_kit.h"
#include "support/bundled_fonts.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using testcanvas::colourOf;
using uitest::UiFrame;

// The cases aim their pointers from this rectangle: it spans x 100 to 700 and y 100 to 148, so y
// 124 is the middle of the row.
const gfx::Rect kRow{100, 100, 600, 48};

// Focus on the row (index 0) or on an index no widget takes.
ui::Focus focusOn(bool row) { return {.cur = row ? 0 : 1, .counter = 0, .count = 2, .keyNav = false}; }

// The input of one frame. The pointer position is used only when click is set, so a case made of
// keys alone can leave x and y at 0.
struct Input {
    std::vector<UiKey> keys{};
    bool click = false;
    double x = 0, y = 0;
};

// Starts a new frame and then lays the case's input over it. The tests call this before ui::begin,
// because the focus moves and the widgets read the input from the context during the run.
void prepare(UiFrame& f, const Input& in) {
    f.next();
    f.ctx.keys = in.keys;
    if (in.click) f.click(in.x, in.y);
}

TEST(ValueRows, SwitchFlipsOnItsRowAndItsKeys) {
    struct Case {
        const char* note;
        bool focused;
        Input in;
        bool start;
        bool flipped;
    };
    const double mid = kRow.y + 24;
    // The row is live over its label as well as over the switch, and ends at y 148, so the release
    // at 150 misses it. Left and Right both flip whatever the value is; neither stands for a fixed
    // state. Several inputs in one frame still make a single flip: if each counted, the last case
    // would flip three times.
    const Case cases[] = {
        {.note = "release on the label", .focused = false, .in = {.click = true, .x = 120, .y = mid}, .start = false,
         .flipped = true},
        {.note = "release on the switch", .focused = false, .in = {.click = true, .x = 670, .y = mid}, .start = true,
         .flipped = true},
        {.note = "release below the row", .focused = false, .in = {.click = true, .x = 120, .y = kRow.y + 50},
         .start = false, .flipped = false},
        {.note = "Left on an off switch turns it on", .focused = true, .in = {.keys = {UiKey::Left}}, .start = false,
         .flipped = true},
        {.note = "Right on an on switch", .focused = true, .in = {.keys = {UiKey::Right}}, .start = true,
         .flipped = true},
        {.note = "Ok", .focused = true, .in = {.keys = {UiKey::Ok}}, .start = false, .flipped = true},
        {.note = "keys without focus", .focused = false, .in = {.keys = {UiKey::Ok, UiKey::Left}}, .start = false,
         .flipped = false},
        {.note = "a click and two keys flip once", .focused = true,
         .in = {.keys = {UiKey::Left, UiKey::Right}, .click = true, .x = 120, .y = mid}, .start = false,
         .flipped = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        UiFrame f;
        ui::Focus focus = focusOn(c.focused);
        prepare(f, c.in);
        bool value = c.start;
        ui::begin(f.ctx, focus);
        // The returned flag and the stored value are checked apart, so a switch that reports a
        // flip without writing it, or writes one without reporting it, fails.
        EXPECT_EQ(ui::toggle(f.ctx, focus, kRow, "Screen shake", &value), c.flipped);
        ui::end(focus);
        EXPECT_EQ(value, c.flipped ? !c.start : c.start);
    }
}

TEST(ValueRows, SliderStepsByATenthAndFollowsTheHeldPointer) {
    // The track is asked from the kit rather than written out, so the pointer cases move with the
    // layout. Those cases do expect it to be 200 wide: 50 along it must give 0.25.
    const gfx::Rect t = ui::kit::sliderTrack(kRow, 1);
    const double mid = kRow.y + 24;
    struct Case {
        const char* note;
        bool focused;
        std::vector<UiKey> keys{};
        bool held = false;
        double x = 0, y = 0;
        bool clickTakenBefore = false;
        double start, expect;
        bool changed;
    };
    // A key step is 0.1 and the result is held within 0 and 1: 0.95 would become 1.05 and stops at
    // 1, 0.05 would become -0.05 and stops at 0. A step that cannot move the value reports no
    // change. The pointer catches the slider a little outside the track, 13 to the left giving 0,
    // but not on the label. With both inputs the pointer goes first: 100 of 200 gives 0.5, and
    // Right makes it 0.6. The other order would end at 0.5.
    const Case cases[] = {
        {.note = "Right at 0.95 stops at 1", .focused = true, .keys = {UiKey::Right}, .start = 0.95, .expect = 1.0,
         .changed = true},
        {.note = "Right at 1 changes nothing", .focused = true, .keys = {UiKey::Right}, .start = 1.0, .expect = 1.0,
         .changed = false},
        {.note = "Left at 0.05 stops at 0", .focused = true, .keys = {UiKey::Left}, .start = 0.05, .expect = 0,
         .changed = true},
        {.note = "keys without focus", .focused = false, .keys = {UiKey::Right}, .start = 0.3, .expect = 0.3,
         .changed = false},
        {.note = "held a quarter along the track", .focused = false, .held = true, .x = t.x + 50, .y = mid,
         .start = 0.8, .expect = 0.25, .changed = true},
        {.note = "held just left of the track", .focused = false, .held = true, .x = t.x - 13, .y = mid,
         .start = 0.8, .expect = 0, .changed = true},
        {.note = "held on the label", .focused = false, .held = true, .x = kRow.x + 20, .y = mid, .start = 0.8,
         .expect = 0.8, .changed = false},
        {.note = "a click taken earlier does not stop the drag", .focused = false, .held = true, .x = t.x + t.w,
         .y = mid, .clickTakenBefore = true, .start = 0.2, .expect = 1, .changed = true},
        {.note = "the held pointer, then Right", .focused = true, .keys = {UiKey::Right}, .held = true,
         .x = t.x + 100, .y = mid, .start = 0, .expect = 0.6, .changed = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        UiFrame f;
        ui::Focus focus = focusOn(c.focused);
        f.next();
        f.ctx.keys = c.keys;
        if (c.held) f.press(c.x, c.y);
        // Set after the frame has started and before the slider runs, as if a widget drawn earlier
        // had already used the click. A drag must go on regardless, since it follows the held
        // button and not the click.
        f.ctx.clickTaken = c.clickTakenBefore;
        double v = c.start;
        ui::begin(f.ctx, focus);
        EXPECT_EQ(ui::slider(f.ctx, focus, kRow, "Music", &v), c.changed);
        ui::end(focus);
        // The values come from divisions and steps of 0.1, which doubles do not hold exactly,
        // hence a tolerance instead of equality.
        EXPECT_NEAR(v, c.expect, 1e-12);
        // A drag that moved the value must leave the click marked as taken, so that a widget run
        // later in the same frame does not act on the same pointer.
        if (c.held && c.changed) {
            EXPECT_TRUE(f.ctx.clickTaken);
        }
    }
}

// The fill is never narrower than the track is high, and it runs from the
// left end to the knob.
TEST(ValueRows, SliderFillKeepsItsMinimumWidth) {
    for (double u : {1.0, 1.5}) {
        const gfx::Rect t = ui::kit::sliderTrack(kRow, u);
        // With a track 200 wide at scale 1, the value 0.04 would cover only 8, which is less than
        // the track's height, so the height is used in its place. The 3 * u comes off in both
        // cases: 0.5 gives 100 - 3 = 97. Even the value 0 keeps the minimum width.
        EXPECT_DOUBLE_EQ(ui::kit::sliderFill(t, 0.04, u).w, t.h - 3 * u) << u;
        EXPECT_DOUBLE_EQ(ui::kit::sliderFill(t, 0, u).w, t.h - 3 * u) << u;
        EXPECT_DOUBLE_EQ(ui::kit::sliderFill(t, 0.5, u).w, 0.5 * t.w - 3 * u) << u;
    }
    UiFrame f(800, 300);
    ui::Focus focus = focusOn(false);
    f.next();
    double v = 0.5;
    ui::begin(f.ctx, focus);
    ui::slider(f.ctx, focus, kRow, "Music", &v);
    ui::end(focus);
    const gfx::Rect t = ui::kit::sliderTrack(kRow, 1);
    const int y = static_cast<int>(t.y + t.h / 2);
    // At the value 0.5 the knob sits in the middle of the track, so the samples at 0.2 and 0.85 of
    // the width fall clearly on either side of it, in the fill and in the empty channel.
    const auto filled = colourOf(f.canvas.at(static_cast<int>(t.x + 0.2 * t.w), y));
    const auto empty = colourOf(f.canvas.at(static_cast<int>(t.x + 0.85 * t.w), y));
    EXPECT_GT(filled.r, 180) << "gold fill";
    // Gold is told from a merely bright colour by its blue, which must lie more than 80 below its
    // red.
    EXPECT_LT(filled.b, filled.r - 80);
    EXPECT_LT(empty.r, 60) << "dark channel";
    EXPECT_LT(empty.g, 60);
}

TEST(ValueRows, ChoicePicksBySegmentAndStepsWithoutWrapping) {
    // Three segments of 104 in a 600 row: the box starts 288 in.
    const double top = kRow.y + 24;
    // Three segments take 3 * 104 = 312 and the box ends with the row, so it starts at 600 - 312 =
    // 288 from the row's left edge.
    const gfx::Rect b = ui::kit::choiceBox(kRow, 3, 1);
    EXPECT_DOUBLE_EQ(b.x, kRow.x + 288);
    struct Case {
        const char* note;
        bool focused;
        Input in;
        int start, expect;
    };
    // The clicks probe the edges: 289 is just inside the first segment, 287 just outside the box,
    // and 288 + 208 + 5 lies in the third segment. Keys stop at both ends instead of wrapping
    // round.
    const Case cases[] = {
        {.note = "first segment", .focused = false, .in = {.click = true, .x = kRow.x + 289, .y = top}, .start = 2,
         .expect = 0},
        {.note = "third segment", .focused = false, .in = {.click = true, .x = kRow.x + 288 + 2 * 104 + 5, .y = top},
         .start = 0, .expect = 2},
        {.note = "just left of the box", .focused = false, .in = {.click = true, .x = kRow.x + 287, .y = top},
         .start = 1, .expect = 1},
        {.note = "Right on the last keeps it", .focused = true, .in = {.keys = {UiKey::Right}}, .start = 2,
         .expect = 2},
        {.note = "Left on the first keeps it", .focused = true, .in = {.keys = {UiKey::Left}}, .start = 0,
         .expect = 0},
        {.note = "Right steps", .focused = true, .in = {.keys = {UiKey::Right}}, .start = 0, .expect = 1},
        {.note = "keys without focus", .focused = false, .in = {.keys = {UiKey::Right}}, .start = 0, .expect = 0},
    };
    const std::vector<std::string> options{"Low", "Medium", "High"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        UiFrame f;
        ui::Focus focus = focusOn(c.focused);
        prepare(f, c.in);
        int index = c.start;
        ui::begin(f.ctx, focus);
        // A change is reported only when the index really moves, so a key pressed against an end
        // returns false.
        EXPECT_EQ(ui::choice(f.ctx, focus, kRow, "Effects", options, &index), c.expect != c.start);
        ui::end(focus);
        EXPECT_EQ(index, c.expect);
    }
}

// In a scroll area, the release that ends a drag of the content is no
// choice; a click on the next frame is.
TEST(ValueRows, ChoiceIgnoresTheReleaseThatEndsADrag) {
    UiFrame f;
    ui::Focus focus = focusOn(false);
    ui::Scroll scroll;
    const gfx::Rect viewport{50, 50, 800, 400};
    const std::vector<std::string> options{"Low", "Medium", "High"};
    // The pointer stays over the first segment throughout, so starting at 2 makes a wrongly
    // accepted release show up as index 0.
    int index = 2;
    auto frame = [&] {
        // The choice has to run between scrollBegin and scrollEnd to learn about the drag. The
        // content height of 2000 against a viewport of 400 leaves room to scroll. Focus, scroll
        // and index live outside the lambda, so they carry over from frame to frame.
        ui::begin(f.ctx, focus);
        ui::scrollBegin(f.ctx, scroll, viewport);
        const bool changed = ui::choice(f.ctx, focus, kRow, "Effects", options, &index);
        ui::scrollEnd(f.ctx, scroll, viewport, 2000);
        ui::end(focus);
        return changed;
    };
    const double x = kRow.x + 300;
    f.next();
    f.press(x, 130);
    EXPECT_FALSE(frame());
    f.next();
    f.moveTo(x, 110);
    frame();
    // Without a real scroll the release below would be an ordinary click, and the test would prove
    // nothing.
    ASSERT_GT(scroll.offset, 0);
    f.next();
    f.release(x, 110);
    EXPECT_FALSE(frame());
    EXPECT_EQ(index, 2);
    f.next();
    // The content has moved up by the offset, so the click has to move with it to land on the
    // middle of the row.
    f.click(x, kRow.y + 24 - scroll.offset);
    EXPECT_TRUE(frame());
    EXPECT_EQ(index, 0);
}

TEST(ValueRows, DropdownLightsWhileOpenAndActivatesOnClickOrOk) {
    // The face of the field as drawn, with the pointer away and no focus.
    auto face = [](bool open, bool hover) {
        UiFrame f(800, 300);
        ui::Focus focus = focusOn(false);
        f.next();
        if (hover) f.moveTo(kRow.x + kRow.w - 60, kRow.y + 24);
        ui::begin(f.ctx, focus);
        ui::dropdown(f.ctx, focus, kRow, "Language", "", open);
        ui::end(focus);
        return f.canvas.pixels();
    };
    const auto closed = face(false, false), open = face(true, false), hovered = face(false, true);
    // Guards the next check: if opening changed nothing in the picture, the comparison with the
    // hovered field would say little.
    EXPECT_NE(closed, open);
    EXPECT_EQ(open, hovered) << "open shows the plaque the pointer lights";

    struct Case {
        const char* note;
        bool focused;
        Input in;
        bool activated;
    };
    // Unlike the switch, this row answers only on its field and not on its label, and the side
    // keys do nothing.
    const Case cases[] = {
        {.note = "click on the field", .focused = false, .in = {.click = true, .x = kRow.x + 400, .y = kRow.y + 24},
         .activated = true},
        {.note = "click on the label", .focused = false, .in = {.click = true, .x = kRow.x + 20, .y = kRow.y + 24},
         .activated = false},
        {.note = "Ok while focused", .focused = true, .in = {.keys = {UiKey::Ok}}, .activated = true},
        {.note = "Right while focused", .focused = true, .in = {.keys = {UiKey::Right}}, .activated = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        UiFrame f;
        ui::Focus focus = focusOn(c.focused);
        prepare(f, c.in);
        ui::begin(f.ctx, focus);
        // The row is told whether it is open and only returns that it was activated; opening the
        // list is left to the caller.
        EXPECT_EQ(ui::dropdown(f.ctx, focus, kRow, "Language", "English", false), c.activated);
        ui::end(focus);
    }
}

// Every row paints the same picture twice and stays inside its row (the
// focus ring and the slider's glow reach a little beyond).
TEST(ValueRows, RowsPaintInsideTheirRowAndRepeat) {
    auto paint = [](int which) {
        UiFrame f(900, 300);
        // The only widget has index 0 and is focused, so the bounds checked below include the
        // focus ring.
        ui::Focus focus{.cur = 0, .counter = 0, .count = 1, .keyNav = false};
        f.next();
        bool on = true;
        double v = 0.3;
        int index = 1;
        ui::begin(f.ctx, focus);
        const gfx::Rect r{100, 120, 700, 48};
        if (which == 0) ui::toggle(f.ctx, focus, r, "Screen shake", &on);
        if (which == 1) ui::slider(f.ctx, focus, r, "Music", &v);
        if (which == 2) ui::choice(f.ctx, focus, r, "Effects", {"Low", "Medium", "High"}, &index);
        if (which == 3) ui::dropdown(f.ctx, focus, r, "Language", "English", false);
        ui::end(focus);
        return f.canvas.pixels();
    };
    // A sheet of the four, focused, in the build tree to be looked at.
    UiFrame sheet(900, 320);
    // Widgets are numbered in the order they are called between begin and end, so index 1 puts the
    // focus on the slider. Its value of 0.04 shows the minimum fill, and the drop-down is drawn
    // open.
    ui::Focus focus{.cur = 1, .counter = 0, .count = 4, .keyNav = false};
    sheet.next();
    bool on = true;
    double v = 0.04;
    int index = 2;
    ui::begin(sheet.ctx, focus);
    ui::toggle(sheet.ctx, focus, {100, 20, 700, 48}, "Screen shake", &on);
    ui::slider(sheet.ctx, focus, {100, 90, 700, 48}, "Music", &v);
    ui::choice(sheet.ctx, focus, {100, 160, 700, 48}, "Effects", {"Low", "Medium", "High"}, &index);
    ui::dropdown(sheet.ctx, focus, {100, 230, 700, 48}, "Language", "English", true);
    ui::end(focus);
    cairo_surface_write_to_png(sheet.canvas.surface, TM_BINARY_DIR "/value_rows.png");

    for (int which = 0; which < 4; ++which) {
        SCOPED_TRACE(which);
        const auto px = paint(which);
        // Each call builds its own frame and values, so a difference can only come from state kept
        // between paints or from pixels left unset.
        EXPECT_EQ(px, paint(which));
        const testcanvas::Box box = testcanvas::inkBox(px, 900, 300);
        // The row covers x 100 to 800 and y 120 to 168. The ink may pass it by 2 on the left and
        // by 20 on the other sides.
        EXPECT_GE(box.x0, 100 - 2);
        EXPECT_LE(box.x1, 800 + 20);
        EXPECT_GE(box.y0, 120 - 20);
        EXPECT_LE(box.y1, 168 + 20);
        EXPECT_GT(box.x1 - box.x0, 300) << "the label and the control";
    }
}

}  // namespace
