// Drawing ornamental text and measuring it: an opaque text on a whole-pixel
// scale is copied from its picture, a fading one composited through its
// layers' masks where nothing else is in the way, anything else stroked
// live; while a TextsAhead lives, only asked for ahead.
#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/core/paintkit.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/ornament_internal.h"

namespace gfx::orn {

using namespace detail;

namespace {

double anchored(double x, double w, Align align) {
    if (align == Align::Center) return x - w * 0.5;
    if (align == Align::Right) return x - w;
    return x;
}

bool& masksOn() {
    static bool on = true;
    return on;
}

long& maskDraws() {
    static long n = 0;
    return n;
}

int& textsAhead() {
    static int live = 0;
    return live;
}

}  // namespace

bool detail::masksDrawOn(cairo_t* cr) {
    return masksOn() && cairo_get_tolerance(cr) == 0.1 && cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_WINDING;
}

namespace {

// A fading text goes through its masks under the same conditions as a
// picture, and where nothing but the masks themselves is in the way: no
// gloss, no clip, cairo's default tolerance and fill rule.
bool masksFit(cairo_t* cr, const cairo_matrix_t& m, double x, double y, const Ink& ink) {
    Ink opaque = ink;
    opaque.alpha = 1;
    // From 0xff00 / 0xffff up cairo takes a colour as opaque and blends it
    // another way.
    if (!masksDrawOn(cr) || !(ink.alpha > 0 && ink.alpha * 65535 + 0.5 < 0xff00) || !pictureFits(cr, m, x, y, opaque))
        return false;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || !paintedOn(target))
        return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_user_to_device(cr, &x1, &y1);
    cairo_user_to_device(cr, &x2, &y2);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    const bool one = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1;
    cairo_rectangle_list_destroy(clip);
    return one && x1 <= 0 && y1 <= 0 && x2 >= cairo_image_surface_get_width(target) &&
           y2 >= cairo_image_surface_get_height(target);
}

// Composites a fading text's layers as paintLayers draws them at (left, top)
// on cr, whose matrix is m, each colour through its mask.
void compositeMasks(cairo_t* cr, const cairo_matrix_t& m, const TextPicture& p, double left, double top,
                    const Ink& ink) {
    // Where the live path puts the glyphs, in whole device pixels.
    const double dx = std::round(left) * m.xx + m.x0 - p.ox, dy = top * m.yy + m.y0 - p.oy;
    auto through = [&](Layer which) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_mask_surface(cr, p.masks[which], dx, dy);
        cairo_restore(cr);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    if (p.masks[ShadowStroke]) {
        pk::src(cr, 0x000000, 0.6 * ink.alpha);
        through(ShadowStroke);
        through(ShadowFill);
    }
    if (p.masks[Outline]) {
        pk::src(cr, ink.outline, ink.alpha);
        through(Outline);
    }
    // The gradient in the text's own units, as the fill sets it.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top + 0.18 * p.h, 0, top + 0.86 * p.h);
    pk::stop(g, 0.0, ink.top, ink.alpha);
    pk::stop(g, 0.5, ink.mid, ink.alpha);
    pk::stop(g, 1.0, ink.bottom, ink.alpha);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    through(Body);
    if (p.masks[Gloss]) {
        setGloss(cr, top, p.h, ink.alpha);
        through(Gloss);
    }
    cairo_restore(cr);
}

}  // namespace

bool paintedOn(cairo_surface_t* target) {
    cairo_surface_flush(target);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    if (!data) return false;
    // The overlay is asked several times a frame, and what held paint last
    // time (the first pixel of the same HUD) mostly holds it again: looked
    // at first, it spares the scan down to it.
    struct Hint {
        const unsigned char* data = nullptr;
        int w = 0, h = 0, stride = 0, x = 0, y = 0;
    };
    static Hint hint;
    if (hint.data == data && hint.w == w && hint.h == h && hint.stride == stride &&
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(hint.y) * stride)[hint.x] != 0)
        return true;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] != 0) {
                hint = {data, w, h, stride, x, y};
                return true;
            }
    }
    return false;
}

TextsAhead::TextsAhead() { ++textsAhead(); }
TextsAhead::~TextsAhead() { --textsAhead(); }

double measure(cairo_t* cr, const std::string& s, double size, double maxWidth, const Ink& ink) {
    if (s.empty()) return 0;
    Ink opaque = ink;
    opaque.alpha = 1;
    if (textsAhead()) {
        textAhead(cr, s, {size}, maxWidth, opaque);
        return 0;
    }
    // A text measured before it is drawn (a value beside its icon) has its
    // width kept with its picture; the picture was laid out on these terms.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (pictureFits(cr, m, 0, 0, opaque))
        if (const TextPicture* p = picture(cr, m, s, size, maxWidth, opaque, false, false)) return p->w;
    return fitted(cr, s, size, maxWidth, ink.bold).w;
}

double text(cairo_t* cr, double x, double y, const std::string& s, double size, double maxWidth, Align align,
            const Ink& ink) {
    if (s.empty() || !(ink.alpha > 0)) return 0;
    if (textsAhead()) {
        if (ink.alpha < 1) textAhead(cr, s, {}, maxWidth, ink, {size});
        else textAhead(cr, s, {size}, maxWidth, ink);
        return 0;
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (masksFit(cr, m, x, y, ink)) {
        if (const TextPicture* p = picture(cr, m, s, size, maxWidth, ink, true)) {
            compositeMasks(cr, m, *p, anchored(x, p->w, align), std::round(y - p->h * 0.5), ink);
            ++maskDraws();
            return p->w;
        }
    }
    if (pictureFits(cr, m, x, y, ink)) {
        if (const TextPicture* p = picture(cr, m, s, size, maxWidth, ink, false)) {
            const double left = std::round(anchored(x, p->w, align));
            const double top = std::round(y - p->h * 0.5);
            const double dx = left * m.xx + m.x0 - p->ox, dy = top * m.yy + m.y0 - p->oy;
            cairo_save(cr);
            cairo_identity_matrix(cr);
            cairo_set_source_surface(cr, p->surface, dx, dy);
            cairo_new_path(cr);
            cairo_rectangle(cr, dx, dy, p->width, p->height);
            cairo_fill(cr);
            cairo_restore(cr);
            return p->w;
        }
    }
    const Fitted f = fitted(cr, s, size, maxWidth, ink.bold);
    const double left = anchored(x, f.w, align);
    const double top = std::round(y - f.h * 0.5);
    cairo_path_t* glyphs = glyphPath(cr, f.layout, left, top);
    paintLayers(cr, glyphs, left, top, f.w, f.h, f.size, ink);
    cairo_path_destroy(glyphs);
    return f.w;
}

void textMasks(bool on) { masksOn() = on; }

long textMaskDraws() { return maskDraws(); }

}  // namespace gfx::orn
