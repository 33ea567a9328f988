// The play-field view of a window, the side-panel test, the equipment names
// and the digit grouping the HUD and the panels share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/ctx.h"
#include "game/field.h"
#include "gfx/hud/hud.h"
#include "i18n/i18n.h"

namespace {

// The expected numbers follow from a 600 x 800 field: the scale is the smaller of w / 600 and h /
// 800, and the spare room is halved on both sides. For 1280 x 720 that is 720 / 800 = 0.9, a field
// 540 wide, and (1280 - 540) / 2 = 370.
TEST(FieldView, FitsAndCentresTheField) {
    struct Case {
        double w, h;
        double scale, ox, oy;
        const char* note;
    };
    const Case cases[] = {
        {.w = 1280, .h = 720, .scale = 0.9, .ox = 370, .oy = 0, .note = "height-limited"},
        {.w = 1920, .h = 1080, .scale = 1.35, .ox = 555, .oy = 0, .note = "height-limited"},
        {.w = 500, .h = 800, .scale = 500.0 / 600, .ox = 0, .oy = 67, .note = "width-limited, 66.67 rounds up"},
        {.w = 600, .h = 800, .scale = 1, .ox = 0, .oy = 0, .note = "the field's own shape keeps the height fit"},
    };
    for (const Case& c : cases) {
        app::Ctx ctx;
        ctx.w = c.w;
        ctx.h = c.h;
        ctx.time = 12.5;
        const gfx::View v = gfx::fieldView(ctx);
        // The scale is a quotient, so it may differ in the last bits; the offsets are whole pixels
        // after rounding and are compared exactly.
        EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.note;
        EXPECT_EQ(v.ox, c.ox) << c.note;
        EXPECT_EQ(v.oy, c.oy) << c.note;
        EXPECT_EQ(v.camX, 0);
        EXPECT_EQ(v.camY, 0);
        EXPECT_EQ(v.time, 12.5);
        EXPECT_EQ(v.detail, 2);
    }
    EXPECT_EQ(gfx::wideFieldW(), 600);
}

TEST(FieldView, PanelsFitFromExactly190ScaledPixels) {
    app::Ctx ctx;
    ctx.uiScale = 1.5;
    gfx::View v;
    v.ox = 285;  // 190 x 1.5
    EXPECT_TRUE(gfx::panelsFit(ctx, v));
    // 284 / 1.5 is about 189.3, just short of 190, so one window pixel less turns the panels off.
    v.ox = 284;
    EXPECT_FALSE(gfx::panelsFit(ctx, v));

    // A real view instead of a hand-set offset: 1280 x 720 leaves 370 pixels beside the field,
    // well over 190 at scale 1.
    ctx.w = 1280;
    ctx.h = 720;
    ctx.uiScale = 1;
    EXPECT_TRUE(gfx::panelsFit(ctx, gfx::fieldView(ctx)));
}

TEST(FieldView, ReserveFlagIsStored) {
    gfx::setReserveSides(true);
    EXPECT_TRUE(gfx::reserveSides());
    // The flag outlives the test, so the value set last is what later tests in the same process
    // start with.
    gfx::setReserveSides(false);
    EXPECT_FALSE(gfx::reserveSides());
}

TEST(HudNames, ClampedToTheirTables) {
    i18n::setLanguage("en");
    struct Case {
        const char* (*name)(int);
        int index;
        const char* key;
    };
    // Negative and large indices must still give a name, since callers get a plain C string back.
    const Case cases[] = {
        {.name = gfx::weaponName, .index = -3, .key = "weapon.vulcan"},
        {.name = gfx::weaponName, .index = 3, .key = "weapon.homing"},
        {.name = gfx::weaponName, .index = 12, .key = "weapon.prism"},
        {.name = gfx::subWeaponName, .index = 1, .key = "sub.side"},
        {.name = gfx::subWeaponName, .index = 7, .key = "sub.spore"},
        {.name = gfx::formationName, .index = 0, .key = "form.trail"},
        {.name = gfx::formationName, .index = 9, .key = "form.front"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.name(c.index), i18n::T(c.key)) << c.key;
    // The cases above compare two lookups; this literal pins the English text itself, which is why
    // the language is set first.
    EXPECT_STREQ(gfx::weaponName(1), "Light Lance");
}

TEST(HudNames, DigitsGroupedByThree) {
    struct Case {
        long n;
        const char* text;
    };
    // Groups are counted from the right and the minus sign is not a digit: -999 stays whole, and
    // 100000 gets no leading space.
    const Case cases[] = {
        {.n = 0, .text = "0"},
        {.n = 7, .text = "7"},
        {.n = 999, .text = "999"},
        {.n = 1000, .text = "1 000"},
        {.n = 100000, .text = "100 000"},
        {.n = 1234567, .text = "1 234 567"},
        {.n = 2000000, .text = "2 000 000"},
        {.n = -1500, .text = "-1 500"},
        {.n = -999, .text = "-999"},
    };
    for (const Case& c : cases) EXPECT_EQ(gfx::withSep(c.n), c.text) << c.n;
}

}  // namespace
