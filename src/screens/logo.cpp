#include "screens/logo.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <utility>

#include "app/ctx.h"
#include "gfx/core/draw.h"

namespace screens {

namespace {

constexpr const char* kWord = "MOLTAVEN";
constexpr const char* kCaption = "T A R N W I C K";

// The title word in the heaviest weight of the interface font at L pixels.
PangoLayout* wordLayout(cairo_t* cr, int size) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, gfx::kUiFamily);
    pango_font_description_set_weight(font, PANGO_WEIGHT_HEAVY);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, kWord, -1);
    return layout;
}

void glyphPath(cairo_t* cr, PangoLayout* layout, double x, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
}

void paintVertical(cairo_t* cr, double y0, double y1, std::initializer_list<std::pair<double, const double*>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(p, at, c[0], c[1], c[2], c[3]);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The liquid's surface at x: a slow tilt and two travelling ripples.
double surfaceY(double x, double x0, double y0, double tw, double th, double t) {
    const double s = tw > 1 ? (x - x0) / tw : x - x0;
    return y0 + 0.52 * th + (2 * s - 1) * 0.16 * th * std::sin(0.9 * t) + 0.045 * th * std::sin(9 * s + 2.6 * t) +
           0.025 * th * std::sin(17 * s - 3.7 * t);
}

void surfacePath(cairo_t* cr, double x0, double y0, double tw, double th, double t, double lift) {
    for (double x = x0 - 4; x <= x0 + tw + 4; x += 3) cairo_line_to(cr, x, surfaceY(x, x0, y0, tw, th, t) - lift);
}

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// The word at one size and device scale: its pixel size, the coverage of
// its glyphs, a picture of the same size for the live scene and the
// scene's three gradients, painted once (pixman's gradients are slow).
struct Word {
    int size = -1;
    double deviceScale = 0;
    int tw = 0, th = 0;
    Surface mask;   // A8, glyph coverage
    Surface scene;  // repainted every frame
    Surface pink, sky, gloss;
};

Surface wordSurface(cairo_format_t format, int tw, int th, double ds) {
    Surface s(cairo_image_surface_create(format, std::max(1, int(std::ceil(tw * ds))),
                                         std::max(1, int(std::ceil(th * ds)))));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_set_device_scale(s.get(), ds, ds);
    return s;
}

// A word-sized picture of a vertical gradient from y0 to y1.
Surface gradient(const Word& word, double y0, double y1, std::initializer_list<std::pair<double, const double*>> stops) {
    Surface s = wordSurface(CAIRO_FORMAT_ARGB32, word.tw, word.th, word.deviceScale);
    if (!s) return s;
    cairo_t* cr = cairo_create(s.get());
    paintVertical(cr, y0, y1, stops);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

// The one word kept (menus show one size at a time); made again when the
// UI scale or the window's pixel ratio changes.
Word& wordAt(cairo_t* cr, int size, double ds) {
    static Word word;
    if (word.size == size && word.deviceScale == ds) return word;
    word = Word{};
    word.size = size;
    word.deviceScale = ds;
    PangoLayout* layout = wordLayout(cr, size);
    pango_layout_get_pixel_size(layout, &word.tw, &word.th);
    word.mask = wordSurface(CAIRO_FORMAT_A8, word.tw, word.th, ds);
    word.scene = wordSurface(CAIRO_FORMAT_ARGB32, word.tw, word.th, ds);
    if (word.mask) {
        cairo_t* m = cairo_create(word.mask.get());
        glyphPath(m, layout, 0, 0);
        cairo_fill(m);
        cairo_destroy(m);
    }
    g_object_unref(layout);
    const double th = word.th;
    static constexpr double kPinkTop[] = {1.0, 0.7, 0.92, 1}, kPinkLow[] = {0.86, 0.3, 0.72, 1};
    static constexpr double kSkyTop[] = {0.88, 0.97, 1.0, 1}, kSkyMid[] = {0.45, 0.8, 1.0, 1},
                            kSkyLow[] = {0.24, 0.55, 0.98, 1};
    static constexpr double kGloss[] = {1, 1, 1, 0.45}, kClear[] = {1, 1, 1, 0};
    word.pink = gradient(word, 0, th, {{0, kPinkTop}, {1, kPinkLow}});
    word.sky = gradient(word, 0, 0.52 * th, {{0, kSkyTop}, {0.6, kSkyMid}, {1, kSkyLow}});
    word.gloss = gradient(word, 0, 0.45 * th, {{0, kGloss}, {1, kClear}});
    return word;
}

// The scene inside the letters, in the word's own frame: liquid below, sky
// above, the surface line, bubbles and the gloss. The glyph mask is applied
// by the caller.
void liquid(cairo_t* cr, const Word& word, double t) {
    const double tw = word.tw, th = word.th;
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, word.pink.get(), 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    cairo_new_path(cr);
    cairo_move_to(cr, -4, -4);
    surfacePath(cr, 0, 0, tw, th, t, 0);
    cairo_line_to(cr, tw + 4, -4);
    cairo_close_path(cr);
    cairo_set_source_surface(cr, word.sky.get(), 0, 0);
    cairo_fill(cr);

    // Bevel joins: the line bends gently, and round joins cost most of the
    // stroke.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
    surfacePath(cr, 0, 0, tw, th, t, 0);
    cairo_set_source_rgba(cr, 0.75, 0.45, 0.95, 0.75);
    cairo_set_line_width(cr, 0.07 * th);
    cairo_stroke(cr);
    surfacePath(cr, 0, 0, tw, th, t, 0.02 * th);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, std::max(1.0, 0.018 * th));
    cairo_stroke(cr);

    for (int j = 0; j < 14; ++j) {
        const double bx = std::fmod(97.3 * j + 13, tw);
        const double p = std::fmod((0.25 + 0.04 * (j % 5)) * t + 0.37 * j, 1.0);
        const double by = th * (0.95 - 0.45 * p);
        if (surfaceY(bx, 0, 0, tw, th, t) > by) continue;  // above the surface: no bubble
        cairo_new_path(cr);
        cairo_arc(cr, bx + 2 * std::sin(3 * t + j), by, (0.012 + 0.008 * (j % 3)) * th, 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55 * (1 - p));
        cairo_fill(cr);
    }

    cairo_set_source_surface(cr, word.gloss.get(), 0, 0);
    cairo_paint(cr);
}

}  // namespace

void drawLogo(app::Ctx& ctx, double cx, double top) {
    cairo_t* cr = ctx.overlay;
    if (!cr) return;
    const double u = ctx.uiScale;
    const double t = ctx.time;
    const int size = static_cast<int>(std::lround(86 * u));

    gfx::TextStyle caption;
    caption.size = std::lround(20 * u);
    caption.bold = true;
    caption.rgb = 0x3cd2ff;
    caption.align = static_cast<int>(gfx::Align::Center);
    gfx::drawText(cr, cx, top, kCaption, caption);

    double ds = 1, unused = 0;
    cairo_user_to_device_distance(cr, &ds, &unused);
    Word& word = wordAt(cr, size, ds);
    if (!word.mask || !word.scene || !word.pink || !word.sky || !word.gloss) return;
    const double tw = word.tw, th = word.th;
    // On whole device pixels, so the mask is stamped without resampling.
    const double x0 = std::round((cx - tw / 2) * ds) / ds;
    const double y0 = std::round((top + 18 * u) * ds) / ds;
    const double pad = 24 * u;
    char key[48];

    // Glow and drop shadow: six wide strokes, painted once per size.
    std::snprintf(key, sizeof key, "menu.logo.back:%d", size);
    gfx::orn::blitCached(
        cr, key, x0 - pad, y0 - pad, tw + 2 * pad, th + 2 * pad,
        [size, pad, u](cairo_t* c, double, double) {
            PangoLayout* own = wordLayout(c, size);
            glyphPath(c, own, pad, pad);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_set_source_rgba(c, 0.24, 0.82, 1.0, 0.05);
            for (int k = 6; k >= 1; --k) {
                cairo_set_line_width(c, 2.5 * u * k);
                cairo_stroke_preserve(c);
            }
            glyphPath(c, own, pad + 4 * u, pad + 6 * u);
            cairo_set_source_rgba(c, 0.02, 0.02, 0.08, 0.85);
            cairo_fill(c);
            g_object_unref(own);
        },
        1);

    // The live scene is painted unclipped on a word-sized scratch picture
    // and stamped through the glyphs' mask: clipping every layer to the
    // glyph outlines cost milliseconds a frame.
    cairo_t* sc = cairo_create(word.scene.get());
    liquid(sc, word, t);
    cairo_destroy(sc);
    cairo_save(cr);
    cairo_set_source_surface(cr, word.scene.get(), x0, y0);
    cairo_mask_surface(cr, word.mask.get(), x0, y0);
    cairo_restore(cr);

    std::snprintf(key, sizeof key, "menu.logo.edge:%d", size);
    gfx::orn::blitCached(
        cr, key, x0 - pad, y0 - pad, tw + 2 * pad, th + 2 * pad,
        [size, pad, u](cairo_t* c, double, double) {
            PangoLayout* own = wordLayout(c, size);
            glyphPath(c, own, pad, pad);
            cairo_set_source_rgba(c, 1, 1, 1, 0.85);
            cairo_set_line_width(c, 1.4 * u);
            cairo_stroke(c);
            g_object_unref(own);
        },
        1);

    // The shine crosses the word in 1.2 s at the start of every 5 s.
    const double q = std::fmod(t, 5.0) / 1.2;
    if (q < 1) {
        const double sx = x0 - 0.3 * tw + 1.6 * tw * q;
        cairo_save(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(sx - 40 * u, 0, sx + 40 * u, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_mask_surface(cr, word.mask.get(), x0, y0);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
}

std::string cachedLineKey(const char* name, const std::string& text, double size, const gfx::orn::Ink& ink) {
    char head[160];
    std::snprintf(head, sizeof head, "menu.%s:%.1f:%.2f:%06x:%d:", name, size, ink.outlineWidth, ink.top & 0xFFFFFFu,
                  ink.bold ? 1 : 0);
    return head + text;
}

void cachedLine(cairo_t* cr, const char* name, double cx, double cy, const std::string& text, double size,
                double maxWidth, const gfx::orn::Ink& ink) {
    const double w = 2 * size + maxWidth;
    const double h = 3 * size;
    gfx::orn::blitCached(
        cr, cachedLineKey(name, text, size, ink), cx - w / 2, cy - h / 2, w, h,
        [&](cairo_t* c, double pw, double ph) {
            gfx::orn::text(c, pw / 2, ph / 2, text, size, maxWidth, gfx::Align::Center, ink);
        },
        1);
}

}  // namespace screens
