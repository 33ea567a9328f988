// Pictures of finished texts: an opaque text on a whole-pixel scale is
// painted once into an image surface and then copied, and a fading one has
// the coverage of each of its layers kept for its colours to be composited
// through. Both are painted by the layers of ornament_ink.cpp, here or on
// the painting thread (ornament_painter.cpp), and kept under a key of
// everything that selects their pixels.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/ornament_internal.h"

namespace gfx::orn {

namespace detail {

namespace {

// Stroking the outline and the shadow costs far more than shaping (the
// rasteriser works through every overlapping piece of a wide stroke), and
// the HUD redraws some forty texts every frame. So a text drawn opaque on a
// device-pixel grid is painted once into an image surface and then copied;
// the copy lands on the same device pixels the direct drawing would cover.
struct TextCache {
    std::unordered_map<std::string, TextPicture> map;
    std::unordered_set<std::string> fadedOnce;  // fading texts drawn live once
    std::int64_t tick = 0;
    std::size_t bytes = 0;
    ~TextCache() {
        for (auto& [key, p] : map) release(p);
    }
};

TextCache& textCache() {
    static TextCache c;
    return c;
}

constexpr std::size_t kMaxTexts = 600;
constexpr std::size_t kMaxTextBytes = std::size_t(48) << 20;

bool whole(double v) { return std::isfinite(v) && v == std::round(v); }

}  // namespace

void release(TextPicture& p) {
    cairo_surface_destroy(p.surface);
    for (cairo_surface_t* m : p.masks) cairo_surface_destroy(m);
}

bool pictureFits(cairo_t* cr, const cairo_matrix_t& m, double x, double y, const Ink& ink) {
    return ink.alpha == 1 && m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0 && whole(m.xx) && whole(m.yy) &&
           whole(m.x0) && whole(m.y0) && std::isfinite(x) && std::isfinite(y) &&
           cairo_get_operator(cr) == CAIRO_OPERATOR_OVER && cairo_get_antialias(cr) == CAIRO_ANTIALIAS_DEFAULT &&
           cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

cairo_font_options_t* fontOptionsOf(cairo_t* cr) {
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(cr), fo);
    cairo_font_options_t* own = cairo_font_options_create();
    cairo_get_font_options(cr, own);
    cairo_font_options_merge(fo, own);
    cairo_font_options_destroy(own);
    return fo;
}

namespace {

// The hash of fontOptionsOf(cr), on options kept for it: the HUD asks for
// some forty keys a frame.
unsigned long fontOptionsHash(cairo_t* cr) {
    static cairo_font_options_t* const fo = cairo_font_options_create();
    static cairo_font_options_t* const own = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(cr), fo);
    cairo_get_font_options(cr, own);
    cairo_font_options_merge(fo, own);
    return cairo_font_options_hash(fo);
}

template <class T>
void append(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

}  // namespace

// The values' bytes as they are (no formatting: the key is made for every
// text of every frame), then the text.
std::string pictureKey(cairo_t* cr, const cairo_matrix_t& m, const std::string& s, double size, double maxWidth,
                       const Ink& ink, bool faded) {
    const unsigned long options = fontOptionsHash(cr);
    std::string key;
    key.reserve(80 + s.size());
    const char flags[4] = {char(faded), char(ink.shadow), char(ink.gloss), char(ink.bold)};
    key.append(flags, sizeof flags);
    for (const double v : {size, maxWidth, m.xx, m.yy, ink.outlineWidth}) append(key, v);
    for (const std::uint32_t c : {ink.top, ink.mid, ink.bottom, ink.outline}) append(key, c);
    append(key, options);
    key += s;
    return key;
}

bool pictureKept(const std::string& key) { return textCache().map.count(key) != 0; }

namespace {

void evictOlderTexts(TextCache& c) {
    std::vector<std::pair<std::int64_t, const std::string*>> byUse;
    byUse.reserve(c.map.size());
    for (const auto& [key, p] : c.map) byUse.emplace_back(p.tick, &key);
    std::sort(byUse.begin(), byUse.end());
    std::vector<std::string> drop;
    for (std::size_t i = 0; i < byUse.size() / 2; ++i) drop.push_back(*byUse[i].second);
    for (const std::string& key : drop) {
        auto it = c.map.find(key);
        c.bytes -= static_cast<std::size_t>(it->second.width) * it->second.height * 4;
        release(it->second);
        c.map.erase(it);
    }
}

cairo_surface_t* newSurface(int w, int h) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(out) == CAIRO_STATUS_SUCCESS) return out;
    cairo_surface_destroy(out);
    return nullptr;
}

// A context on a picture's surface drawing in cr's units at the text's origin.
cairo_t* pictureContext(cairo_t* cr, cairo_surface_t* surface, const TextPicture& p, double sx, double sy) {
    cairo_t* pc = cairo_create(surface);
    cairo_font_options_t* fo = fontOptionsOf(cr);
    cairo_set_font_options(pc, fo);
    cairo_font_options_destroy(fo);
    cairo_translate(pc, p.ox, p.oy);
    cairo_scale(pc, sx, sy);
    return pc;
}

// Where a picture of the laid-out text f goes: its box and the device
// pixels around the origin its ink can reach (the outline's extents grown
// by half the widest stroke, as round joins stay within it, and the
// shadow's offset down and to the right). Measured on the path alone, which
// costs nothing next to running the stroke for its extents. No size when
// the text is too large for a picture.
TextPicture placePicture(cairo_t* cr, const cairo_matrix_t& m, const Fitted& f, const Ink& ink) {
    // Extents stop at the clip, which has nothing to do with the picture.
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_scale(cr, m.xx, m.yy);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, f.layout);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    cairo_restore(cr);
    const double half = std::max(0.5, ink.outlineWidth);
    x1 -= half;
    y1 -= half;
    x2 += half;
    y2 += half;
    if (ink.shadow) {
        x2 += 0.03 * f.size + 0.4;
        y2 += 0.07 * f.size + 0.6;
    }
    const double X1 = std::floor(x1 * m.xx) - 1, Y1 = std::floor(y1 * m.yy) - 1;
    const double X2 = std::ceil(x2 * m.xx) + 1, Y2 = std::ceil(y2 * m.yy) + 1;
    TextPicture p;
    p.w = f.w;
    p.h = f.h;
    if (!(X2 - X1 <= 8192 && Y2 - Y1 <= 8192)) return p;
    p.width = static_cast<int>(X2 - X1);
    p.height = static_cast<int>(Y2 - Y1);
    p.ox = static_cast<int>(-X1);
    p.oy = static_cast<int>(-Y1);
    return p;
}

}  // namespace

TextPicture paintFitted(cairo_t* cr, const cairo_matrix_t& m, const Fitted& f, const Ink& ink,
                        const GlyphsOn& glyphsOn) {
    TextPicture p = placePicture(cr, m, f, ink);
    if (p.width == 0 || !(p.surface = newSurface(p.width, p.height))) return p;
    cairo_t* pc = pictureContext(cr, p.surface, p, m.xx, m.yy);
    cairo_path_t* glyphs = glyphsOn(pc);
    paintLayers(pc, glyphs, 0, 0, f.w, f.h, f.size, ink);
    cairo_path_destroy(glyphs);
    cairo_destroy(pc);
    cairo_surface_flush(p.surface);
    return p;
}

// The coverage each layer of paintLayers leaves, painted once in white on
// alpha-only surfaces: a fading text composites its colours, at this
// frame's alpha, through them. Cairo turns a stroke or fill into exactly
// such a coverage mask and composites the source through it, so the bytes
// are those of drawing the layers. The gloss's band is clipped to the
// glyphs here as there; its ends lie 4 px beyond the text's box, so where
// they fall between pixels does not matter as long as no glyph reaches
// near them (a text whose glyphs do gets no masks). An empty picture when
// cairo cannot make one.
// The fitted text f's outline comes from glyphsOn(a mask's context).
TextPicture paintFittedMasks(cairo_t* cr, const cairo_matrix_t& m, const Fitted& f, const Ink& ink,
                             const GlyphsOn& glyphsOn) {
    TextPicture p = placePicture(cr, m, f, ink);
    if (p.width == 0) return p;
    cairo_path_t* glyphs = nullptr;
    auto layer = [&](Layer which, auto&& draw) {
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, p.width, p.height);
        cairo_t* mc = pictureContext(cr, mask, p, m.xx, m.yy);
        if (!glyphs) glyphs = glyphsOn(mc);
        cairo_set_line_join(mc, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgb(mc, 1, 1, 1);
        draw(mc);
        cairo_destroy(mc);
        cairo_surface_flush(mask);
        p.masks[which] = mask;
    };
    auto shadowPath = [&](cairo_t* mc) {
        cairo_translate(mc, 0.03 * f.size + 0.4, 0.07 * f.size + 0.6);
        cairo_append_path(mc, glyphs);
    };
    if (ink.shadow) {
        layer(ShadowStroke, [&](cairo_t* mc) {
            shadowPath(mc);
            cairo_set_line_width(mc, std::max(1.0, 2 * ink.outlineWidth));
            cairo_stroke(mc);
        });
        layer(ShadowFill, [&](cairo_t* mc) {
            shadowPath(mc);
            cairo_fill(mc);
        });
    }
    if (ink.outlineWidth > 0)
        layer(Outline, [&](cairo_t* mc) {
            cairo_append_path(mc, glyphs);
            cairo_set_line_width(mc, 2 * ink.outlineWidth);
            cairo_stroke(mc);
        });
    layer(Body, [&](cairo_t* mc) {
        cairo_append_path(mc, glyphs);
        cairo_fill(mc);
    });
    bool ok = true;
    if (ink.gloss) {
        // Drawn live, the band starts 4 px left of the box's unrounded left
        // edge, up to half a pixel from here.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_t* probe = pictureContext(cr, p.masks[Body], p, m.xx, m.yy);
        cairo_append_path(probe, glyphs);
        cairo_path_extents(probe, &x1, &y1, &x2, &y2);
        cairo_destroy(probe);
        const double margin = 0.5 + 1 / m.xx;
        ok = x1 >= -4 + margin && x2 <= f.w + 4 - margin;
        if (ok)
            layer(Gloss, [&](cairo_t* mc) {
                cairo_append_path(mc, glyphs);
                cairo_clip(mc);
                cairo_rectangle(mc, -4, 0, f.w + 8, kGlossBand * f.h);
                cairo_fill(mc);
            });
    }
    cairo_path_destroy(glyphs);
    for (cairo_surface_t* mask : p.masks) ok = ok && (!mask || cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS);
    if (!ok) {
        release(p);
        p = TextPicture{};
    }
    return p;
}

namespace {

// The picture of a text, or faded its layers' masks, painted here.
TextPicture paintText(cairo_t* cr, const cairo_matrix_t& m, const std::string& s, double size, double maxWidth,
                      const Ink& ink, bool faded) {
    const Fitted f = fitted(cr, s, size, maxWidth, ink.bold);
    // On an image surface the outline comes from the fitted layout itself:
    // a picture's or a mask's context has cr's scale and font options then
    // (Pango leaves the translation out), so a layout made there would hold
    // the same fonts. Another kind of target has options of its own.
    const bool same = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
    const GlyphsOn glyphsOn = [&](cairo_t* pc) {
        return glyphPath(pc, same ? f.layout : hudLayout(pc, s, f.size, ink.bold), 0, 0);
    };
    return faded ? paintFittedMasks(cr, m, f, ink, glyphsOn) : paintFitted(cr, m, f, ink, glyphsOn);
}

}  // namespace

const TextPicture* picture(cairo_t* cr, const cairo_matrix_t& m, const std::string& s, double size, double maxWidth,
                           const Ink& ink, bool faded, bool paint) {
    TextCache& c = textCache();
    // Pictures of a window size no longer shown go (see gpuSizeSettled).
    static int sizes = 0;
    if (gfx::gpuSizeSettled(sizes))
        std::erase_if(c.map, [&c, since = gfx::gpuSizeSince()](const auto& entry) {
            if (entry.second.frame >= since) return false;
            c.bytes -= static_cast<std::size_t>(entry.second.width) * entry.second.height * 4;
            TextPicture gone = entry.second;
            release(gone);
            return true;
        });
    const std::string key = pictureKey(cr, m, s, size, maxWidth, ink, faded);
    auto it = c.map.find(key);
    if (it == c.map.end()) {
        TextPicture p = takeAhead(key);
        const bool ahead = p.surface || p.masks[Body];
        if (!ahead && !paint) return nullptr;
        // A fading text's masks cost more than stroking it live once, and
        // pay from its second frame at the same size on; a swelling one
        // never comes twice, unless they were painted ahead.
        if (!ahead && faded && c.fadedOnce.insert(key).second) {
            if (c.fadedOnce.size() > kMaxTexts) {
                c.fadedOnce.clear();
                c.fadedOnce.insert(key);
            }
            return nullptr;
        }
        if (c.map.size() >= kMaxTexts || c.bytes > kMaxTextBytes) evictOlderTexts(c);
        if (!ahead) p = paintText(cr, m, s, size, maxWidth, ink, faded);
        if (!p.surface && !p.masks[Body]) return nullptr;
        c.bytes += static_cast<std::size_t>(p.width) * p.height * 4;
        it = c.map.emplace(key, p).first;
    }
    it->second.tick = ++c.tick;
    it->second.frame = gfx::gpuFrame();
    return &it->second;
}

}  // namespace detail

using namespace detail;

void dropTextPictures() {
    TextCache& c = textCache();
    for (auto& [key, p] : c.map) release(p);
    c.map.clear();
    c.fadedOnce.clear();
    c.bytes = 0;
}

}  // namespace gfx::orn
