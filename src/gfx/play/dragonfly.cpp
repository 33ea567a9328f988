#include "gfx/play/dragonfly.h"

#include <cairo.h>

namespace gfx {

namespace {

void wing(cairo_t* cr, double x, double y, double angleRad, double len, double width) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleRad);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -width, len * 0.9, -width * 0.8, len, 0);
    cairo_curve_to(cr, len * 0.9, width * 0.6, len * 0.3, width * 0.7, 0, 0);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, 0.45);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// stub: a plain dragonfly shape; the real look tables, wing kinds and body
// painter come with the play-field rendering.
void paintDragonflyStill(cairo_t* cr, int level, int weapon) {
    cairo_save(cr);
    const double hue = (weapon & 7) / 8.0;
    const double glow = level > 4 ? 1.0 : 0.7;
    // Hind wings first, fore wings over them; each a mirrored pair.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        wing(cr, 3, -2, 0.25, 38, 7);
        wing(cr, 3, -10, -0.2, 40, 8);
        cairo_restore(cr);
    }
    // Abdomen: tapering segments toward +y.
    for (int i = 0; i < 7; ++i) {
        const double y = 2 + i * 6.2;
        const double r = 4.6 - i * 0.4;
        cairo_arc(cr, 0, y, r, 0, 6.283185307179586);
        cairo_set_source_rgb(cr, 0.1 + 0.3 * hue, 0.55 * glow, 0.6 + 0.3 * (1 - hue));
        cairo_fill(cr);
    }
    // Thorax and head with the big eyes near the nose.
    cairo_save(cr);
    cairo_translate(cr, 0, -8);
    cairo_scale(cr, 1.0, 1.4);
    cairo_arc(cr, 0, 0, 6.5, 0, 6.283185307179586);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.15, 0.7 * glow, 0.75);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, side * 4.2, -20, 4.6, 0, 6.283185307179586);
        cairo_set_source_rgb(cr, 0.35, 0.95, 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace gfx
