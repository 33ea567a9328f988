// Touch controls: layout from the settings, finger hit tests, the stick's
// directions, the live rule and the painted controls. Each test runs in its
// own process, so the module's state starts fresh.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <unistd.h>

#include <cmath>

#include "app/ctx.h"
#include "gfx/core/draw.h"
#include "gfx/core/test_draw_canvas.h"
#include "gfx/core/view.h"
#include "platform/input.h"
#include "platform/touch.h"
#include "store/store.h"

namespace {

constexpr double kW = 1280, kH = 720;

// The play field at 1280x720: 600 x 800 units fitted to the height.
const gfx::View kWide{370, 0, 0.9, 0, 0};
// A field so far left that the controls take the bottom corners.
const gfx::View kNarrow{100, 0, 0.9, 0, 0};

// The overlay of a 1280x720 window as the main loop hands it to a screen.
struct Canvas : testcanvas::Canvas {
    app::Ctx ctx;

    Canvas() : testcanvas::Canvas(int(kW), int(kH)) {
        ctx.overlay = cr;
        ctx.w = kW;
        ctx.h = kH;
        ctx.uiScale = 1;  // 720 / 720 and 1280 / 1280
    }
    int alphaAt(int x, int y) const { return testcanvas::alphaOf(at(x, y)); }
};

// Draws the controls live and starts the next frame, as the play screen and
// the main loop do, so that touches count.
void goLive(Canvas& c, const gfx::View& v = kWide) {
    touch::setFrame(c.ctx.w, c.ctx.h, 0, 0, false);
    touch::draw(c.ctx, v, -1, false, true);
    touch::beginFrame();
}

void centre(Canvas& c, touch::Ctl ctl, double* x, double* y, double* r,
            const gfx::View& v = kWide) {
    touch::geometry(c.ctx, v, ctl, x, y, r);
}

void finger(Uint32 type, SDL_FingerID id, double x, double y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = float(x / kW);
    e.tfinger.y = float(y / kH);
    touch::handleEvent(e);
}

void mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    touch::handleEvent(e);
}

// Every case starts from the default touch settings.
class Touch : public ::testing::Test {
protected:
    void SetUp() override {
        store::settings() = game::Settings{};
        touch::beginFrame();  // twice: nothing is live, every finger dropped
        touch::beginFrame();
    }
};

}  // namespace

// The default layout worked by hand at 1280x720 (uiScale 1): side zones of
// 326 x 676, the stick capped at 74 and the fire button at 52.
TEST_F(Touch, LayoutAt1280x720) {
    struct Case {
        const char* note;
        const gfx::View* view;
        bool swap;
        touch::Ctl ctl;
        double x, y, r;
    };
    const Case cases[] = {
        {.note = "stick", .view = &kWide, .swap = false, .ctl = touch::Stick, .x = 185, .y = 562.8,
         .r = 74},
        {.note = "fire", .view = &kWide, .swap = false, .ctl = touch::FireButton, .x = 1153.68,
         .y = 589.84, .r = 52},
        {.note = "bomb left of fire", .view = &kWide, .swap = false, .ctl = touch::BombButton,
         .x = 1010.68, .y = 605.44, .r = 36},
        {.note = "overdrive above", .view = &kWide, .swap = false, .ctl = touch::HyperButton,
         .x = 1106.88, .y = 457.24, .r = 36},
        {.note = "precise up left", .view = &kWide, .swap = false, .ctl = touch::FocusButton,
         .x = 1034.08, .y = 514.44, .r = 36},
        {.note = "swapped stick on the right", .view = &kWide, .swap = true, .ctl = touch::Stick,
         .x = 1095, .y = 562.8, .r = 74},
        {.note = "swapped fire on the left", .view = &kWide, .swap = true, .ctl = touch::FireButton,
         .x = 126.32, .y = 589.84, .r = 52},
        {.note = "swapped bomb mirrored", .view = &kWide, .swap = true, .ctl = touch::BombButton,
         .x = 269.32, .y = 605.44, .r = 36},
        {.note = "swapped precise mirrored", .view = &kWide, .swap = true,
         .ctl = touch::FocusButton, .x = 245.92, .y = 514.44, .r = 36},
        {.note = "narrow stick kept inside its zone", .view = &kNarrow, .swap = false,
         .ctl = touch::Stick, .x = 288, .y = 646, .r = 74},
        {.note = "narrow fire kept inside its zone", .view = &kNarrow, .swap = false,
         .ctl = touch::FireButton, .x = 1095.68, .y = 660, .r = 52},
    };
    Canvas c;
    for (const Case& k : cases) {
        store::settings().touchSwap = k.swap;
        double x = 0, y = 0, r = 0;
        touch::geometry(c.ctx, *k.view, k.ctl, &x, &y, &r);
        EXPECT_NEAR(x, k.x, 1e-9) << k.note;
        EXPECT_NEAR(y, k.y, 1e-9) << k.note;
        EXPECT_NEAR(r, k.r, 1e-9) << k.note;
    }

    store::settings().touchSwap = false;
    const gfx::Rect z = touch::zone(c.ctx, kNarrow, touch::FireButton);
    EXPECT_DOUBLE_EQ(z.x, 704);
    EXPECT_DOUBLE_EQ(z.y, 432);
    EXPECT_DOUBLE_EQ(z.w, 576);
    EXPECT_DOUBLE_EQ(z.h, 288);
}

TEST_F(Touch, SizeAndSpreadScaleTheControls) {
    Canvas c;
    store::settings().touchSize = 0.0;   // factor 0.7
    store::settings().touchSpread = 0.0; // factor 0.85
    EXPECT_DOUBLE_EQ(touch::stickFactor(), 0.7);
    EXPECT_DOUBLE_EQ(touch::spreadFactor(), 0.85);
    double x, y, r, fx, fy, fr;
    centre(c, touch::Stick, &x, &y, &r);
    EXPECT_NEAR(r, 74 * 0.7, 1e-9);
    centre(c, touch::FireButton, &fx, &fy, &fr);
    centre(c, touch::BombButton, &x, &y, &r);
    EXPECT_NEAR(fr, 52 * 0.7, 1e-9);
    EXPECT_NEAR(x - fx, 0.85 * -2.75 * fr, 1e-9);
    EXPECT_NEAR(y - fy, 0.85 * 0.3 * fr, 1e-9);
}

// Positions relative to the stick's centre in units of its radius.
TEST_F(Touch, StickDeadZoneAndDiagonals) {
    struct Case {
        const char* note;
        double dx, dy;
        std::uint32_t bits;
    };
    const double a45 = std::sqrt(0.5) * 0.5;
    const double c70 = 0.5 * std::cos(70 * M_PI / 180), s70 = 0.5 * std::sin(70 * M_PI / 180);
    const double c60 = 0.5 * std::cos(60 * M_PI / 180), s60 = 0.5 * std::sin(60 * M_PI / 180);
    const Case cases[] = {
        {.note = "inside the dead zone", .dx = 0, .dy = -0.19, .bits = 0},
        {.note = "straight up", .dx = 0, .dy = -0.5, .bits = input::ActUp},
        {.note = "straight left", .dx = -0.5, .dy = 0, .bits = input::ActLeft},
        {.note = "45 degrees down right", .dx = a45, .dy = a45,
         .bits = input::ActDown | input::ActRight},
        {.note = "60 degrees from the x axis still both", .dx = c60, .dy = s60,
         .bits = input::ActDown | input::ActRight},
        {.note = "70 degrees only down", .dx = c70, .dy = s70, .bits = input::ActDown},
        {.note = "outside the ring still counts", .dx = 0, .dy = 1.5, .bits = input::ActDown},
    };
    Canvas c;
    goLive(c);
    double x, y, r;
    centre(c, touch::Stick, &x, &y, &r);
    for (const Case& k : cases) {
        finger(SDL_FINGERDOWN, 1, x + k.dx * r, y + k.dy * r);
        EXPECT_EQ(touch::actions(), k.bits) << k.note;
        finger(SDL_FINGERUP, 1, 0, 0);
    }

    // A finger that slides off centre keeps the stick and gains its direction.
    finger(SDL_FINGERDOWN, 1, x, y);
    EXPECT_EQ(touch::actions(), 0u);
    finger(SDL_FINGERMOTION, 1, x + 0.5 * r, y);
    EXPECT_EQ(touch::actions(), std::uint32_t(input::ActRight));
    // Two fingers on the stick both add their direction.
    finger(SDL_FINGERDOWN, 2, x, y - 0.5 * r);
    EXPECT_EQ(touch::actions(), std::uint32_t(input::ActRight | input::ActUp));
}

TEST_F(Touch, ButtonsAndTheCatchCircles) {
    Canvas c;
    store::settings().touchSpread = 0.0;  // bomb and precise catch circles overlap
    goLive(c);
    double fx, fy, fr, bx, by, br, px, py, pr;
    centre(c, touch::FireButton, &fx, &fy, &fr);
    centre(c, touch::BombButton, &bx, &by, &br);
    centre(c, touch::FocusButton, &px, &py, &pr);
    ASSERT_LT(std::hypot(px - bx, py - by), 1.25 * (br + pr));

    struct Case {
        const char* note;
        double x, y;
        std::uint32_t bits;
    };
    const double mx = (bx + px) / 2, my = (by + py) / 2;
    const double ux = (px - bx) * 0.05, uy = (py - by) * 0.05;
    const Case cases[] = {
        {.note = "fire centre", .x = fx, .y = fy, .bits = input::ActFire},
        {.note = "just inside fire's catch circle", .x = fx + 1.24 * fr, .y = fy,
         .bits = input::ActFire},
        {.note = "just outside it", .x = fx + 1.26 * fr, .y = fy, .bits = 0},
        {.note = "between bomb and precise, nearer bomb", .x = mx - ux, .y = my - uy,
         .bits = input::ActBomb},
        {.note = "between bomb and precise, nearer precise", .x = mx + ux, .y = my + uy,
         .bits = input::ActFocus},
        {.note = "the middle of the field", .x = 640, .y = 360, .bits = 0},
    };
    for (const Case& k : cases) {
        finger(SDL_FINGERDOWN, 7, k.x, k.y);
        EXPECT_EQ(touch::actions(), k.bits) << k.note;
        finger(SDL_FINGERUP, 7, 0, 0);
    }
    // Motion and lifting of a finger that hit nothing are ignored.
    finger(SDL_FINGERMOTION, 8, fx, fy);
    finger(SDL_FINGERUP, 8, fx, fy);
    EXPECT_EQ(touch::actions(), 0u);
}

TEST_F(Touch, FingersCountOnlyWhileDrawnLive) {
    Canvas c;
    double fx, fy, fr;
    centre(c, touch::FireButton, &fx, &fy, &fr);

    // Shown, but not live (as the setup preview of another screen would):
    // a finger presses nothing.
    touch::draw(c.ctx, kWide, -1, false, false);
    touch::beginFrame();
    finger(SDL_FINGERDOWN, 1, fx, fy);
    EXPECT_EQ(touch::actions(), 0u);
    finger(SDL_FINGERUP, 1, fx, fy);

    goLive(c);
    finger(SDL_FINGERDOWN, 1, fx, fy);
    EXPECT_EQ(touch::actions(), std::uint32_t(input::ActFire));
    // This frame drew them live again: still held in the next.
    touch::draw(c.ctx, kWide, -1, false, true);
    touch::beginFrame();
    EXPECT_EQ(touch::actions(), std::uint32_t(input::ActFire));
    // A pause panel stops drawing them: the next frame drops the finger.
    touch::beginFrame();
    EXPECT_EQ(touch::actions(), 0u);
    // Drawn again, but the old finger does not come back.
    goLive(c);
    EXPECT_EQ(touch::actions(), 0u);
}

// A finger once seen keeps the controls on for the whole run. The death-test
// child is a fresh run of this binary, so no earlier case has shown it a
// finger.
TEST_F(Touch, AutomaticModeSwitchesOnWithTheFirstFinger) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            store::settings().touchMode = 0;
            if (touch::active()) _exit(1);
            finger(SDL_FINGERDOWN, 3, 10, 10);  // not live, but seen
            if (!touch::active()) _exit(2);
            store::settings().touchMode = 2;
            if (touch::active()) _exit(3);
            store::settings().touchMode = 1;
            if (!touch::active()) _exit(4);
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Touch, PauseButtonTap) {
    Canvas c;
    goLive(c);
    // Centred above the field, 26 px down.
    finger(SDL_FINGERDOWN, 4, 640 + 20, 26);
    EXPECT_EQ(touch::actions(), 0u);
    EXPECT_TRUE(touch::takePause());
    EXPECT_FALSE(touch::takePause());
    finger(SDL_FINGERDOWN, 5, 640, 26 + 1.4 * 19 + 1);
    EXPECT_FALSE(touch::takePause());
}

TEST_F(Touch, MouseActsAsAFingerOnlyInTouchMode1) {
    struct Case {
        const char* note;
        int mode;
        Uint32 which;
        std::uint32_t bits;
    };
    const Case cases[] = {
        {.note = "touch mode 1", .mode = 1, .which = 0, .bits = input::ActFire},
        {.note = "automatic mode", .mode = 0, .which = 0, .bits = 0},
        {.note = "touch off", .mode = 2, .which = 0, .bits = 0},
        {.note = "mouse events SDL made from a touch", .mode = 1, .which = SDL_TOUCH_MOUSEID,
         .bits = 0},
    };
    Canvas c;
    double fx, fy, fr;
    centre(c, touch::FireButton, &fx, &fy, &fr);
    for (const Case& k : cases) {
        store::settings().touchMode = k.mode;
        goLive(c);
        mouseButton(SDL_MOUSEBUTTONDOWN, int(fx), int(fy), k.which);
        EXPECT_EQ(touch::actions(), k.bits) << k.note;
        mouseButton(SDL_MOUSEBUTTONUP, int(fx), int(fy), k.which);
        EXPECT_EQ(touch::actions(), 0u) << k.note;
    }

    // Wherever the mouse goes, its finger keeps the control it hit.
    store::settings().touchMode = 1;
    goLive(c);
    mouseButton(SDL_MOUSEBUTTONDOWN, int(fx), int(fy));
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 0;
    m.motion.y = 0;
    touch::handleEvent(m);
    EXPECT_EQ(touch::actions(), std::uint32_t(input::ActFire));  // the control stays
}

TEST_F(Touch, PictureTransform) {
    double x = 0, y = 0;
    touch::setFrame(800, 600, 0, 0, false);
    touch::toPicture(12, 34, &x, &y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    touch::setFrame(800, 600, 10, 20, true);
    touch::toPicture(12, 34, &x, &y);
    EXPECT_EQ(x, 34 - 10);
    EXPECT_EQ(y, 800 - 12 - 20);
}

TEST_F(Touch, PaintsTheSameTwiceInsideItsControls) {
    ASSERT_TRUE(gfx::registerBundledFonts());
    struct Case {
        const char* note;
        bool setup, live;
        int highlight;
    };
    const Case cases[] = {
        {.note = "play, live", .setup = false, .live = true, .highlight = -1},
        {.note = "faded, not live", .setup = false, .live = false, .highlight = -1},
        {.note = "setup with the fire button selected", .setup = true, .live = true,
         .highlight = touch::FireButton},
    };
    for (const Case& k : cases) {
        Canvas a, b;
        a.ctx.time = b.ctx.time = 2.5;
        const double before = cairo_get_line_width(a.ctx.overlay);
        touch::draw(a.ctx, kWide, k.highlight, k.setup, k.live);
        touch::draw(b.ctx, kWide, k.highlight, k.setup, k.live);
        EXPECT_EQ(cairo_status(a.ctx.overlay), CAIRO_STATUS_SUCCESS) << k.note;
        EXPECT_EQ(cairo_get_line_width(a.ctx.overlay), before) << k.note;
        EXPECT_EQ(a.pixels(), b.pixels()) << k.note;

        double x, y, r;
        centre(a, touch::FireButton, &x, &y, &r);
        EXPECT_GT(a.alphaAt(int(x + 0.5 * r), int(y + 0.5 * r)), 0) << k.note;
        centre(a, touch::Stick, &x, &y, &r);
        EXPECT_GT(a.alphaAt(int(x), int(y + 0.5 * r)), 0) << k.note;
        // The middle of the field stays clear.
        EXPECT_EQ(a.alphaAt(640, 400), 0) << k.note;
        // The side strips only in the editor (the HUD panels fit here).
        EXPECT_EQ(a.alphaAt(5, 100) > 0, k.setup) << k.note;
        // The pause button only while live.
        EXPECT_EQ(a.alphaAt(640, 26) > 0, k.live) << k.note;
        SCOPED_TRACE(k.note);
        testcanvas::expectBalanced(a.cr, a.w, a.h);
    }

    // Not live, the controls are drawn faded.
    Canvas live, faded;
    touch::draw(live.ctx, kWide, -1, false, true);
    touch::draw(faded.ctx, kWide, -1, false, false);
    double x, y, r;
    centre(live, touch::Stick, &x, &y, &r);
    EXPECT_LT(faded.alphaAt(int(x), int(y + 0.5 * r)), live.alphaAt(int(x), int(y + 0.5 * r)));
}

TEST_F(Touch, PressedButtonIsBrighter) {
    Canvas c;
    goLive(c);
    double x, y, r;
    centre(c, touch::FireButton, &x, &y, &r);
    Canvas up;
    touch::draw(up.ctx, kWide, -1, false, true);
    finger(SDL_FINGERDOWN, 1, x, y);
    Canvas down;
    touch::draw(down.ctx, kWide, -1, false, true);
    const int px = int(x - 0.3 * r), py = int(y + 0.6 * r);
    EXPECT_GT(down.alphaAt(px, py), up.alphaAt(px, py));
}

namespace {

// Premultiplied pixels of every kind under the controls, so that a pixel a
// replay got wrong, or one a part touched outside its box, shows.
void noise(Canvas& c, std::uint32_t seed) {
    cairo_surface_flush(c.surface);
    unsigned char* data = cairo_image_surface_get_data(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < c.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < c.w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const std::uint32_t a = (seed >> 24) % 4 == 0 ? 0 : (seed >> 24) % 4 == 1 ? 255 : seed >> 24;
            const std::uint32_t v = a ? (seed >> 8) % (a + 1) : 0;
            row[x] = a << 24 | v << 16 | (a - v) << 8 | v / 2;
        }
    }
    cairo_surface_mark_dirty(c.surface);
}

}  // namespace

// Parts copied back give the pixels painting gives: every case drawn on one
// background (painted), on a second (painted again: the pixels under it
// changed), and on the second once more (copied back).
TEST_F(Touch, CopiedPartsAreThePaintedPixels) {
    ASSERT_TRUE(gfx::registerBundledFonts());
    struct Case {
        const char* note;
        gfx::View view;
        bool setup, live, press;
        int highlight;
        double ratio;  // device pixels per logical one
    };
    const gfx::View kStrips{150, 0, 0.9, 0, 0};  // wide, with no room for the HUD panels
    const gfx::View kDense{246.5, 0, 0.6, 0, 0};  // the field fitted to 480 logical pixels
    const Case cases[] = {
        {.note = "live", .view = kWide, .setup = false, .live = true, .press = false, .highlight = -1, .ratio = 1},
        {.note = "live, stick and fire held", .view = kWide, .setup = false, .live = true, .press = true,
         .highlight = -1, .ratio = 1},
        {.note = "faded", .view = kWide, .setup = false, .live = false, .press = false, .highlight = -1, .ratio = 1},
        {.note = "narrow, live", .view = kNarrow, .setup = false, .live = true, .press = false, .highlight = -1,
         .ratio = 1},
        {.note = "side strips", .view = kStrips, .setup = false, .live = true, .press = false, .highlight = -1,
         .ratio = 1},
        {.note = "setup", .view = kWide, .setup = true, .live = true, .press = false,
         .highlight = touch::BombButton, .ratio = 1},
        {.note = "high density", .view = kDense, .setup = false, .live = true, .press = true, .highlight = -1,
         .ratio = 1.5},
    };
    int copied = touch::partsCopied();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.note);
        Canvas first, painted, copiedBack;
        for (Canvas* c : {&first, &painted, &copiedBack}) {
            c->ctx.time = 2.5;
            cairo_scale(c->cr, k.ratio, k.ratio);
            c->ctx.w = kW / k.ratio;
            c->ctx.h = kH / k.ratio;
        }
        noise(first, 7);
        noise(painted, 99);
        noise(copiedBack, 99);
        goLive(first, k.view);
        if (k.press) {
            double x, y, r;
            touch::geometry(first.ctx, k.view, touch::FireButton, &x, &y, &r);
            finger(SDL_FINGERDOWN, 1, x * k.ratio, y * k.ratio);
            touch::geometry(first.ctx, k.view, touch::Stick, &x, &y, &r);
            finger(SDL_FINGERDOWN, 2, (x + 0.3 * r) * k.ratio, y * k.ratio);
        }
        for (Canvas* c : {&first, &painted, &copiedBack}) {
            touch::draw(c->ctx, k.view, k.highlight, k.setup, k.live);
            if (k.live) touch::beginFrame();
        }
        EXPECT_EQ(painted.pixels(), copiedBack.pixels());
        EXPECT_GT(touch::partsCopied(), copied) << "nothing was copied back";
        copied = touch::partsCopied();
        cairo_matrix_t scaled;
        cairo_matrix_init_scale(&scaled, k.ratio, k.ratio);
        testcanvas::expectBalanced(copiedBack.cr, copiedBack.w, copiedBack.h, &scaled);
        touch::beginFrame();
        touch::beginFrame();
    }
}
