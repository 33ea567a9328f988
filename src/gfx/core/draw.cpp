#include "gfx/core/draw.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/log.h"
#include "platform/paths.h"

namespace gfx {

namespace {

// Registration order follows kUiFamily, DejaVu's bold face beside its
// regular one.
const char* const kFontFiles[] = {
    "assets/fonts/DejaVuSans.ttf",
    "assets/fonts/DejaVuSans-Bold.ttf",
    "assets/fonts/TarnwickMoltavenCJK.otf",
    "assets/fonts/TarnwickMoltavenArabic.ttf",
    "assets/fonts/TarnwickMoltavenHebrew.ttf",
    "assets/fonts/TarnwickMoltavenDevanagari.ttf",
    "assets/fonts/TarnwickMoltavenBengali.ttf",
    "assets/fonts/TarnwickMoltavenThai.ttf",
    "assets/fonts/TarnwickMoltavenEthiopic.ttf",
    "assets/fonts/TarnwickMoltavenArmenian.ttf",
    "assets/fonts/TarnwickMoltavenGeorgian.ttf",
    "assets/fonts/TarnwickMoltavenKhmer.ttf",
    "assets/fonts/TarnwickMoltavenLao.ttf",
    "assets/fonts/TarnwickMoltavenMyanmar.ttf",
    "assets/fonts/TarnwickMoltavenSinhala.ttf",
    "assets/fonts/TarnwickMoltavenTamil.ttf",
    "assets/fonts/TarnwickMoltavenTelugu.ttf",
    "assets/fonts/TarnwickMoltavenKannada.ttf",
    "assets/fonts/TarnwickMoltavenMalayalam.ttf",
    "assets/fonts/TarnwickMoltavenGujarati.ttf",
    "assets/fonts/TarnwickMoltavenGurmukhi.ttf",
};

// One layout for the last context and one font description for the last
// family, size and style: creating them is what costs, not the text.
struct TextCache {
    PangoLayout* layout = nullptr;
    cairo_t* owner = nullptr;
    PangoFontDescription* font = nullptr;
    std::string family;
    double size = -1.0;
    bool bold = false;
    bool italic = false;
};

// Kept until the process ends; text runs on the main thread only.
TextCache& cache() {
    static TextCache c;
    return c;
}

PangoLayout* layoutFor(cairo_t* cr, const TextStyle& style, double k, const std::string& text) {
    TextCache& tc = cache();
    if (!tc.layout || tc.owner != cr) {
        if (tc.layout) g_object_unref(tc.layout);
        tc.layout = pango_cairo_create_layout(cr);
        tc.owner = cr;
        tc.size = -1.0;
    } else {
        // A destroyed context's address comes back for the next one, and a
        // context may change its transformation or font options between
        // calls: take them from cr every time, or the text is shaped with
        // another surface's hinting and scale.
        pango_cairo_update_layout(cr, tc.layout);
    }

    const char* family = style.family ? style.family : kUiFamily;
    const double s = k * style.size;
    if (!tc.font || tc.family != family || tc.size != s || tc.bold != style.bold || tc.italic != style.italic) {
        if (tc.font) pango_font_description_free(tc.font);
        tc.font = pango_font_description_new();
        pango_font_description_set_family(tc.font, family);
        pango_font_description_set_absolute_size(tc.font, s * PANGO_SCALE);
        pango_font_description_set_weight(tc.font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(tc.font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        tc.family = family;
        tc.size = s;
        tc.bold = style.bold;
        tc.italic = style.italic;
        pango_layout_set_font_description(tc.layout, tc.font);
    }
    pango_layout_set_text(tc.layout, text.data(), static_cast<int>(text.size()));
    return tc.layout;
}

// Text width grows almost in step with the font size, so one rescale by the
// ratio measured at full size lands close enough. minScale keeps a label
// readable: a text it holds back overflows its room instead.
PangoLayout* fitted(cairo_t* cr, const std::string& text, const TextStyle& style, int* w, int* h) {
    PangoLayout* full = layoutFor(cr, style, 1.0, text);
    pango_layout_get_pixel_size(full, w, h);
    if (!(style.maxWidth > 0.0) || !(*w > style.maxWidth)) return full;
    const double k = std::max(style.maxWidth / *w, style.minScale);
    if (k == 1.0) return full;
    PangoLayout* shrunk = layoutFor(cr, style, k, text);
    pango_layout_get_pixel_size(shrunk, w, h);
    return shrunk;
}

}  // namespace

void setColor(cairo_t* cr, unsigned rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFFu) / 255.0, ((rgb >> 8) & 0xFFu) / 255.0, (rgb & 0xFFu) / 255.0,
                          alpha);
}

void fillRect(cairo_t* cr, const Rect& r, unsigned rgb, double alpha) {
    setColor(cr, rgb, alpha);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_fill(cr);
}

void roundedRectPath(cairo_t* cr, const Rect& r, double radius) {
    // A negative radius would put the arc centres outside the rectangle.
    const double k = std::max(0.0, std::min(radius, 0.5 * std::min(r.w, r.h)));
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.x + r.w - k, r.y + k, k, -0.5 * std::numbers::pi, 0.0);
    cairo_arc(cr, r.x + r.w - k, r.y + r.h - k, k, 0.0, 0.5 * std::numbers::pi);
    cairo_arc(cr, r.x + k, r.y + r.h - k, k, 0.5 * std::numbers::pi, std::numbers::pi);
    cairo_arc(cr, r.x + k, r.y + k, k, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
}

void fillRoundedRect(cairo_t* cr, const Rect& r, double radius, unsigned rgb, double alpha) {
    roundedRectPath(cr, r, radius);
    setColor(cr, rgb, alpha);
    cairo_fill(cr);
}

void strokeRoundedRect(cairo_t* cr, const Rect& r, double radius, double width, unsigned rgb, double alpha) {
    roundedRectPath(cr, r, radius);
    setColor(cr, rgb, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillCircle(cairo_t* cr, double x, double y, double radius, unsigned rgb, double alpha) {
    setColor(cr, rgb, alpha);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * std::numbers::pi);
    cairo_fill(cr);
}

void strokeCircle(cairo_t* cr, double x, double y, double radius, double width, unsigned rgb, double alpha) {
    setColor(cr, rgb, alpha);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * std::numbers::pi);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void drawLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, unsigned rgb, double alpha) {
    setColor(cr, rgb, alpha);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void softShadowFromPath(cairo_t* cr, double dx, double dy, double blur, unsigned rgb, double alpha) {
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    // The cap keeps a huge or NaN blur from turning into a huge pass count.
    const int n = blur >= 2.0 ? static_cast<int>(std::min(blur, 256.0)) : 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // cairo has no blur: n strokes of falling width, each faint, overlap most
    // near the outline, so the shadow is densest there and fades outward.
    for (int i = n; i >= 1; --i) {
        cairo_new_path(cr);
        cairo_append_path(cr, shape);
        setColor(cr, rgb, alpha / n);
        cairo_set_line_width(cr, i * 2.0 * blur / n);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
}

void measureText(cairo_t* cr, const std::string& text, const TextStyle& style, double* w, double* h) {
    int pw = 0;
    int ph = 0;
    fitted(cr, text, style, &pw, &ph);
    if (w) *w = pw;
    if (h) *h = ph;
}

void drawText(cairo_t* cr, double x, double y, const std::string& text, const TextStyle& style) {
    if (text.empty()) return;
    int w = 0;
    int h = 0;
    PangoLayout* layout = fitted(cr, text, style, &w, &h);
    double left = x;
    if (style.align == static_cast<int>(Align::Center)) left = x - 0.5 * w;
    if (style.align == static_cast<int>(Align::Right)) left = x - w;
    setColor(cr, style.rgb, style.alpha);
    cairo_move_to(cr, left, y);
    pango_cairo_show_layout(cr, layout);
}

void drawTextCentered(cairo_t* cr, double cx, double cy, const std::string& text, const TextStyle& style) {
    if (text.empty()) return;
    int w = 0;
    int h = 0;
    PangoLayout* layout = fitted(cr, text, style, &w, &h);
    setColor(cr, style.rgb, style.alpha);
    cairo_move_to(cr, cx - 0.5 * w, cy - 0.5 * h);
    pango_cairo_show_layout(cr, layout);
}

bool registerBundledFonts() {
    FcConfig* config = FcConfigGetCurrent();
    if (!config) return false;
    bool all = true;
    for (const char* file : kFontFiles) {
        const std::string path = paths::asset(file);
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
            platform::logError("fonts", "could not register %s", path.c_str());
            all = false;
        }
    }
    return all;
}

DeviceExtents deviceExtents(cairo_t* cr, double x0, double y0, double x1, double y1) {
    DeviceExtents e{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const double x : {x0, x1})
        for (const double y : {y0, y1}) {
            double dx = x, dy = y;
            cairo_user_to_device(cr, &dx, &dy);
            e.x0 = std::min(e.x0, dx);
            e.y0 = std::min(e.y0, dy);
            e.x1 = std::max(e.x1, dx);
            e.y1 = std::max(e.y1, dy);
        }
    return e;
}

}  // namespace gfx
