// The side-panel layout: the reference windows, the touch reserve and the
// scale's bounds.
#include <gtest/gtest.h>

#include "app/ctx.h"
#include "game/field.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/panels.h"

namespace {

// Sets just the three fields the layout tests vary; the rest of the context stays as its default
// construction leaves it.
app::Ctx window(double w, double h, double u) {
    app::Ctx c;
    c.w = w;
    c.h = h;
    c.uiScale = u;
    return c;
}

TEST(PanelLayout, ReferenceWindows) {
    // The reserve is global state shared by tests, so it is switched off here rather than assumed
    // off.
    gfx::setReserveSides(false);
    struct Case {
        double w, h, u, scale, rightX;
    };
    // Window and UI scale grow together by 1.5, so both cases must give the same numbers for
    // everything except scale and rightX.
    const Case cases[] = {{.w = 1280, .h = 720, .u = 1, .scale = 1, .rightX = 910},
                          {.w = 1920, .h = 1080, .u = 1.5, .scale = 1.5, .rightX = 1365}};
    for (const Case& c : cases) {
        const app::Ctx ctx = window(c.w, c.h, c.u);
        const gfx::Lay L = gfx::layout(ctx, gfx::fieldView(ctx));
        EXPECT_DOUBLE_EQ(L.scale, c.scale);
        EXPECT_DOUBLE_EQ(L.width, 370);
        EXPECT_DOUBLE_EQ(L.rowW, 318);
        EXPECT_DOUBLE_EQ(L.leftX, 0);
        // Unlike the width, rightX is in pixels: 1920 - 370 * 1.5 = 1365, and 1280 - 370 = 910.
        EXPECT_DOUBLE_EQ(L.rightX, c.rightX);
        EXPECT_DOUBLE_EQ(L.keysY, 598);
        EXPECT_DOUBLE_EQ(L.keysH, 98);
        EXPECT_DOUBLE_EQ(L.livesY, 343);       // t = 15.75
        EXPECT_DOUBLE_EQ(L.vialY, 529.25);
        EXPECT_DOUBLE_EQ(L.portraitR, 104);    // the cap
        EXPECT_DOUBLE_EQ(L.portraitY, 146);
        EXPECT_DOUBLE_EQ(L.crystalsY, 337);
        EXPECT_NEAR(L.optionsY, 398.2, 1e-9);  // s = 11.2
        EXPECT_NEAR(L.creditsY, 683, 1e-9);
    }
}

// Touch controls: two on the left whose tops leave 400 px, three on the
// right leaving 300 px (one exactly on the field's centre line).
void fakeControls(const gfx::UiFrame&, const gfx::View&, int control, double* x, double* y, double* r) {
    const double xs[] = {100, 200, 640, 1000, 1200};
    // With r = 40 the room is tops - 8: 492 and 400 on the left, 300, 392 and 592 on the right, so
    // the smallest are 400 and 300.
    const double tops[] = {500, 408, 308, 400, 600};
    *x = xs[control];
    *r = 40;
    *y = tops[control] + 40;  // y - r - 8 is the room above
}

TEST(PanelLayout, TouchReserveShrinksBothColumns) {
    const app::Ctx ctx = window(1280, 720, 1);
    const gfx::View view = gfx::fieldView(ctx);
    gfx::setTouchGeometry(fakeControls);
    gfx::setReserveSides(true);
    // The layout must be taken while the fake controls are installed; both globals are reset
    // straight after, before any check, so later tests see no reserve.
    const gfx::Lay L = gfx::layout(ctx, view);
    gfx::setReserveSides(false);
    gfx::setTouchGeometry(nullptr);

    const gfx::Lay direct = gfx::panelLayoutFor(ctx, view, 400, 300, true);
    EXPECT_DOUBLE_EQ(L.scale, direct.scale) << "the control on the centre line counts right";
    EXPECT_DOUBLE_EQ(L.scale, 300.0 / 518);
    EXPECT_NEAR(L.portraitR, 26, 1e-9);
    EXPECT_NEAR(L.creditsY, 503, 1e-9);  // s = 6.4
    // keysY is about 690.67 units, which is the left column's 400 px divided by the scale 300 /
    // 518; less 472 that leaves 218.67, or 27.33 for each of 8.
    EXPECT_NEAR((L.keysY - 472) / 8, 27.33, 0.01);
    EXPECT_EQ(L.keysH, 0) << "no key hints beside touch controls";
}

TEST(PanelLayout, ScaleBounds) {
    struct Case {
        double w, h, u, scale;
        const char* note;
    };
    // The margin is half of what the field's 540 px leave: 370 px at 1280, 180 at 900 and 130 at
    // 800. 130 / 225 is about 0.58, below the UI scale of 0.7, so 0.7 stands.
    const Case cases[] = {
        {.w = 1280, .h = 720, .u = 2, .scale = 1, .note = "never above h / 720"},
        {.w = 1280, .h = 720, .u = 0.7, .scale = 1, .note = "a margin of 225 units raises it"},
        {.w = 900, .h = 720, .u = 0.7, .scale = 0.8, .note = "a 180 px margin still raises it to 180 / 225"},
        {.w = 800, .h = 720, .u = 0.7, .scale = 0.7, .note = "a narrow margin lowers nothing"},
    };
    for (const Case& c : cases) {
        const app::Ctx ctx = window(c.w, c.h, c.u);
        EXPECT_NEAR(gfx::layout(ctx, gfx::fieldView(ctx)).scale, c.scale, 1e-9) << c.note;
    }
    const app::Ctx ctx = window(1280, 720, 1);
    // A reserve may push the scale under the UI scale: 216 px of room on both sides gives 216 /
    // 518, about 0.417.
    EXPECT_NEAR(gfx::panelLayoutFor(ctx, gfx::fieldView(ctx), 0.3 * 720, 0.3 * 720, true).scale, 0.3 * 720 / 518,
                1e-9);
}

}  // namespace
