// The inks ornamental text is painted in, and the layers an ink paints on
// a text's outline: drop shadow, outline, three-colour body and gloss. The
// pictures and masks of ornament_pictures.cpp are painted by the same
// steps, so a copy is the bytes of drawing it live.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "gfx/core/paintkit.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/ornament_internal.h"

namespace gfx::orn {

namespace detail {

cairo_path_t* glyphPath(cairo_t* cr, PangoLayout* layout, double x, double top) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, std::round(x), top);
    pango_cairo_layout_path(cr, layout);
    cairo_path_t* glyphs = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
    return glyphs;
}

void setGloss(cairo_t* cr, double top, double h, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, top + kGlossBand * h);
    pk::stop(p, 0.0, 0xFFFFFF, 0.0);
    pk::stop(p, 0.55, 0xFFFFFF, 0.42 * alpha);
    pk::stop(p, 1.0, 0xFFFFFF, 0.1 * alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void paintLayers(cairo_t* cr, const cairo_path_t* glyphs, double x, double top, double w, double h, double size,
                 const Ink& ink) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    if (ink.shadow) {
        cairo_save(cr);
        cairo_translate(cr, 0.03 * size + 0.4, 0.07 * size + 0.6);
        cairo_new_path(cr);
        cairo_append_path(cr, glyphs);
        pk::src(cr, 0x000000, 0.6 * ink.alpha);
        // Stroked as well as filled so the shadow keeps the outline's girth;
        // at least 1 px so an ink without outline still casts one.
        cairo_set_line_width(cr, std::max(1.0, 2 * ink.outlineWidth));
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (ink.outlineWidth > 0) {
        cairo_new_path(cr);
        cairo_append_path(cr, glyphs);
        pk::src(cr, ink.outline, ink.alpha);
        // Twice as wide: the body's fill covers the inner half.
        cairo_set_line_width(cr, 2 * ink.outlineWidth);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, glyphs);
    fillVertical(cr, top + 0.18 * h, top + 0.86 * h, {{0.0, ink.top}, {0.5, ink.mid}, {1.0, ink.bottom}}, ink.alpha,
                 true);
    if (ink.gloss) {
        cairo_clip(cr);
        setGloss(cr, top, h, ink.alpha);
        cairo_rectangle(cr, x - 4, top, w + 8, kGlossBand * h);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace detail

Ink inkHeading(double k) {
    return {.top = 0xFFF6D6, .mid = 0xF6D68A, .bottom = 0xD8A24A, .outline = 0x2A0610,
            .outlineWidth = std::max(1.0, 1.3 * k), .shadow = true, .gloss = false, .bold = true, .alpha = 1};
}

Ink inkGold(double k) {
    return {.top = 0xFFFBE0, .mid = 0xFFCF4A, .bottom = 0xC8780E, .outline = 0x2A1204,
            .outlineWidth = std::max(1.2, 2.2 * k), .shadow = true, .gloss = true, .bold = true, .alpha = 1};
}

Ink inkPlain(double k, unsigned colour) {
    return {.top = pk::light(colour, 0.45), .mid = colour, .bottom = pk::dark(colour, 0.12),
            .outline = pk::dark(colour, 0.88), .outlineWidth = std::max(1.0, 1.5 * k), .shadow = true,
            .gloss = false, .bold = true, .alpha = 1};
}

Ink inkParchment() {
    return {.top = 0x3C2410, .mid = 0x3C2410, .bottom = 0x3C2410, .outline = 0x000000, .outlineWidth = 0,
            .shadow = false, .gloss = false, .bold = false, .alpha = 1};
}

}  // namespace gfx::orn
