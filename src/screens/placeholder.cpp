/*
 * Fills the overlay with a dark gradient and a frame, both derived from one colour, and pops
 * itself off the navigation when Back arrives. The class is local, so makePlaceholder is how other
 * code obtains the page.
 */
#include "screens/placeholder.h"

#include <cairo.h>
#include <cstdio>

#include "app/ctx.h"
#include "app/nav.h"

namespace screens {

namespace {

class Placeholder : public app::Screen {
public:
    Placeholder(const char* name, std::uint32_t rgb) : name_(name), rgb_(rgb) {
        std::printf("[screen] %s (placeholder)\n", name_);
        // Flushed so that the line appears at once even when stdout is a pipe or a file.
        std::fflush(stdout);
    }

    void update(app::Ctx& ctx) override {
        for (app::UiKey k : ctx.keys)
            if (k == app::UiKey::Back) nav::pop();
        cairo_t* cr = ctx.overlay;
        // Keys are handled before this check, so Back works even in a frame without an overlay.
        if (!cr) return;
        const double r = ((rgb_ >> 16) & 0xFF) / 255.0;
        const double g = ((rgb_ >> 8) & 0xFF) / 255.0;
        const double b = (rgb_ & 0xFF) / 255.0;
        const double m = 24 * ctx.uiScale;
        cairo_save(cr);
        cairo_pattern_t* pat = cairo_pattern_create_linear(0, 0, 0, ctx.h);
        cairo_pattern_add_color_stop_rgba(pat, 0, r * 0.25, g * 0.25, b * 0.25, 1);
        cairo_pattern_add_color_stop_rgba(pat, 1, r * 0.06, g * 0.06, b * 0.06, 1);
        cairo_set_source(cr, pat);
        cairo_paint(cr);
        cairo_pattern_destroy(pat);
        cairo_rectangle(cr, m, m, ctx.w - 2 * m, ctx.h - 2 * m);
        cairo_set_source_rgba(cr, r, g, b, 0.8);
        cairo_set_line_width(cr, 3 * ctx.uiScale);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

private:
    // Only the pointer is kept, so the string must outlive the constructor's use of it.
    const char* name_;
    std::uint32_t rgb_;
};

}  // namespace

std::unique_ptr<app::Screen> makePlaceholder(const char* name, std::uint32_t rgb) {
    return std::make_unique<Placeholder>(name, rgb);
}

}  // namespace screens
