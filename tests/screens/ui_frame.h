// A synthetic frame for widget and screen tests: an app::Ctx drawing on a
// cairo image surface, with the keys, pointer, wheel and time a test
// chooses; no window, no SDL. Call next() at the start of every frame, set
// what the player does, then run the widgets.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "app/ctx.h"
#include "gfx/core/test_draw_canvas.h"

namespace uitest {

struct UiFrame {
    testcanvas::Canvas canvas;
    app::Ctx ctx;

    // A w x h window at UI scale u, 60 frames per second.
    explicit UiFrame(int w = 1280, int h = 720, double u = 1.0) : canvas(w, h) {
        ctx.overlay = canvas.cr;
        ctx.w = w;
        ctx.h = h;
        ctx.uiScale = u;
        ctx.dt = 1.0 / 60;
        ctx.mouseX = ctx.mouseY = -100;  // off the window until a test moves it
    }

    // Starts a frame: clears the one-shot input and the picture, advances
    // the clock by dt and queues the frame's navigation keys.
    void next(std::initializer_list<app::UiKey> keys = {}) {
        app::resetFrame(ctx);
        ctx.time += ctx.dt;
        ctx.keys.assign(keys.begin(), keys.end());
        cairo_save(canvas.cr);
        cairo_set_operator(canvas.cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(canvas.cr);
        cairo_restore(canvas.cr);
    }

    // Pointer actions of the current frame.
    void moveTo(double x, double y) {
        ctx.mouseX = x;
        ctx.mouseY = y;
    }
    void press(double x, double y) {
        moveTo(x, y);
        ctx.mouseDown = ctx.mousePressed = true;
    }
    void release(double x, double y) {
        moveTo(x, y);
        ctx.mouseDown = false;
        ctx.mouseReleased = true;
    }
    // Press and release in one frame.
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
};

}  // namespace uitest
