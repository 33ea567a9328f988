#include <cairo.h>
#include <cstdio>

#include "app/ctx.h"
#include "gfx/play/dragonfly.h"
#include "screens/screens.h"

namespace screens {

namespace {

// stub: no title, buttons, insect showcase, backdrop or song 1 yet; only
// the dragonfly emblem on a dark sky.
class Menu : public app::Screen {
public:
    Menu() {
        std::printf("[screen] menu (placeholder)\n");
        std::fflush(stdout);
    }

    void update(app::Ctx& ctx) override {
        cairo_t* cr = ctx.overlay;
        if (!cr) return;
        cairo_save(cr);
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, ctx.h);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.05, 0.07, 0.16);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.01, 0.02, 0.05);
        cairo_set_source(cr, sky);
        cairo_paint(cr);
        cairo_pattern_destroy(sky);
        cairo_translate(cr, ctx.w / 2, ctx.h / 2);
        cairo_scale(cr, 3 * ctx.uiScale, 3 * ctx.uiScale);
        gfx::paintDragonflyStill(cr, 5, 1);
        cairo_restore(cr);
    }
};

}  // namespace

std::unique_ptr<app::Screen> makeMenu() { return std::make_unique<Menu>(); }

}  // namespace screens
