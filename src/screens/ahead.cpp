/*
 * Lends out a cairo context on an image surface that is kept between calls and remade when the
 * overlay's pixel size changes. Failed checks return before c is touched.
 */
#include "screens/ahead.h"

#include <cairo.h>

namespace screens {

ScratchOverlay::~ScratchOverlay() { release(); }

void ScratchOverlay::release() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
}

bool ScratchOverlay::open(const app::Ctx& frame, app::Ctx& c, bool* made) {
    if (made) *made = false;
    if (!frame.overlay) return false;
    cairo_surface_t* target = cairo_get_target(frame.overlay);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    if (surface_ && (cairo_image_surface_get_width(surface_) != w || cairo_image_surface_get_height(surface_) != h))
        release();
    if (!surface_) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (made) *made = true;
    }
    // Cairo reports a failed creation through an error surface, not null. Releasing it lets the
    // next call try again.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        release();
        return false;
    }
    c = app::Ctx{};
    c.w = frame.w;
    c.h = frame.h;
    c.uiScale = frame.uiScale;
    c.textScale = frame.textScale;
    c.time = frame.time;
    c.dt = frame.dt;
    // Where the pointer is, the screen's first frame will light a control.
    c.mouseX = frame.mouseX;
    c.mouseY = frame.mouseY;
    c.clickTaken = true;
    // The context holds its own reference to the surface, so it stays usable after release() until
    // the caller destroys it. It starts with default settings, hence the copied matrix and font
    // options.
    cairo_t* cr = cairo_create(surface_);
    cairo_matrix_t m;
    cairo_get_matrix(frame.overlay, &m);
    cairo_set_matrix(cr, &m);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_get_font_options(frame.overlay, options);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    c.overlay = cr;
    return true;
}

}  // namespace screens
