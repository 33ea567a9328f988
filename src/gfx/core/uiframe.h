// What drawing over the window needs to know of one frame: the overlay it
// paints on, the window's logical size, the clock and the UI scale. The
// frame context of the app is one (app::Ctx derives from it), so the HUD
// and the touch layout take this plain value and need nothing of the app.
// Main thread only, like the context it comes from.
#pragma once

typedef struct _cairo cairo_t;

namespace gfx {

struct UiFrame {
    // Cleared, pixel-ratio scaled context on the full-window overlay; valid
    // only while the screens update, null outside it.
    cairo_t* overlay = nullptr;
    double w = 0, h = 0;   // logical window size
    double time = 0;       // seconds since the process clock started
    double uiScale = 1.0;  // clamp(min(h/720, w/1280), 0.7, 2)
};

}  // namespace gfx
