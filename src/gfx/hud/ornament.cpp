// Ornamental text, its inks and the ornament shapes. The wood panel and the
// surface cache are in wood.cpp.
#include "gfx/hud/ornament.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <numbers>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "gfx/core/paintkit.h"

namespace gfx::orn {

namespace {

constexpr double kPi = std::numbers::pi;

// A layout, the context it follows and the font description it was given
// last: the description is rebuilt only when the size, weight or families
// change, because text runs for every label of every frame.
struct Slot {
    cairo_t* owner = nullptr;
    PangoLayout* l = nullptr;
    PangoFontDescription* d = nullptr;
    double dpx = -1;  // pixel size of d; -1 when none
    bool dbold = false;
    const char* dfamily = nullptr;  // family list of d
};

// A font map for texts at their later sizes (see familiesFor): Pango keeps
// every pattern it matched for as long as its font map lives, in tables
// whose lookups compare each kept pattern of the same whole pixel size, so
// on the shared map a swelling title's many sizes would make every later
// new size slower. This map is replaced after kSizesPerMap of them, and
// when the fonts it sorts among (see pickedFonts) grow. A new map costs
// about a millisecond; a kept size of the same pixel, some 10 us at each
// new one (a swell's last second stays within one pixel).
struct SizesMap {
    Slot slot;
    PangoFontMap* map = nullptr;
    // The descriptions given to slot on map, each matched once: texts
    // drawn by turns come back to ones the map has kept.
    std::set<std::tuple<double, bool, const char*>> sizes;
    std::size_t fonts = 0;  // picked fonts when map was made
};

// The layouts of all ornamental text; they live until the process ends.
struct HudLayout {
    Slot whole;            // the whole family list, Pango's shared map
    SizesMap used;         // a text's own families, among the picked fonts
    SizesMap foreign;      // the whole list again for a text with a glyph from outside it
    Slot* last = nullptr;  // the slot laid out last
};

constexpr std::size_t kSizesPerMap = 32;

HudLayout& hud() {
    static HudLayout h;
    return h;
}

// -- The families a text uses -------------------------------------------------
//
// Pango matches a font description through fontconfig once per size, and
// with kUiFamily's twenty names (which the config's rules lengthen further)
// that costs milliseconds; a swelling title asks for a new size every frame.
// Which family each glyph comes from does not depend on the size of these
// scalable fonts, so once a text has been laid out with the whole list its
// later sizes name only the families its runs came from, in the list's
// order: every glyph still finds the same first family that has it.

bool& familiesOn() {
    static bool on = true;
    return on;
}

// kUiFamily's names, in order.
std::vector<std::string> uiFamilies() {
    std::vector<std::string> names;
    const std::string all = kUiFamily;
    std::size_t from = 0;
    while (from < all.size()) {
        std::size_t to = all.find(',', from);
        if (to == std::string::npos) to = all.size();
        std::size_t a = all.find_first_not_of(' ', from);
        if (a < to) names.push_back(all.substr(a, to - a));
        from = to + 1;
    }
    return names;
}

// -- The fonts a text's later sizes are sorted among ---------------------------
//
// Each new size also has Pango match and sort the description against every
// installed font, on two threads it starts for that size. So the map of the
// texts' later sizes has a fontconfig configuration of its own: the system's
// configuration files, whose rules set hinting, antialiasing and the like,
// but as its fonts only those the texts' glyphs came from: the system set's
// own patterns, in the order that set has them. Fontconfig scores each font
// against a description on its own, so these sort as they do among all
// fonts; a glyph takes the first font in that order that has it, and no
// font left out can come before that one (the whole set would have given
// the glyph to it). The sort's language step only reorders fonts the family
// list ranks alike, which fonts of two listed families never are.

struct PickedFonts {
    FcConfig* config = nullptr;  // null: not loaded, or fontconfig failed
    bool loaded = false;         // loading was tried
    // The patterns in config's application set (which owns them), each
    // with its place in the whole set, in that order.
    std::vector<std::pair<long, FcPattern*>> fonts;
};

PickedFonts& pickedFonts() {
    static PickedFonts p;
    return p;
}

// The system's configuration files with no fonts yet, for picked ones to
// go in (some 10 ms); null when fontconfig fails.
FcConfig* configForPicks() {
    FcConfig* config = FcInitLoadConfig();
    if (!config) return nullptr;
    // A path that is no font still gives the configuration its set of
    // application fonts, empty, for the patterns to go in as they are:
    // scanning their files again would cost tens of milliseconds.
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(""));
    if (!FcConfigGetFonts(config, FcSetApplication) || FcConfigGetFonts(config, FcSetSystem)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// The configuration, loaded on the first call (called with a text's first
// size, long before any swell).
FcConfig* pickedConfig() {
    PickedFonts& p = pickedFonts();
    if (p.loaded) return p.config;
    p.loaded = true;
    p.config = configForPicks();
    return p.config;
}

// Adds the font a run of the shared map came from to the picked ones;
// false when it is not in the system's set (then the text keeps the whole
// list).
bool pickFont(PangoFont* font) {
    FcConfig* config = pickedConfig();
    PangoFontMap* shared = pango_cairo_font_map_get_default();
    if (!config || !PANGO_IS_FC_FONT(font) || !PANGO_IS_FC_FONT_MAP(shared)) return false;
    const FcPattern* used = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(used, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetInteger(used, FC_INDEX, 0, &index) != FcResultMatch)
        return false;
    // Pango sorts the system's fonts, then the application's.
    FcConfig* whole = pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(shared));
    long place = 0;
    for (FcSetName name : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* set = FcConfigGetFonts(whole, name);
        for (int i = 0; set && i < set->nfont; ++i, ++place) {
            FcPattern* candidate = set->fonts[i];
            FcChar8* f = nullptr;
            int n = 0;
            if (FcPatternGetString(candidate, FC_FILE, 0, &f) != FcResultMatch ||
                FcPatternGetInteger(candidate, FC_INDEX, 0, &n) != FcResultMatch || n != index ||
                std::strcmp(reinterpret_cast<const char*>(f), reinterpret_cast<const char*>(file)) != 0)
                continue;
            auto& fonts = pickedFonts().fonts;
            const auto at = std::lower_bound(fonts.begin(), fonts.end(), std::make_pair(place, candidate));
            if (at != fonts.end() && at->first == place) return true;
            FcFontSet* own = FcConfigGetFonts(config, FcSetApplication);
            FcPatternReference(candidate);
            if (!FcFontSetAdd(own, candidate)) {
                FcPatternDestroy(candidate);
                return false;
            }
            fonts.insert(at, {place, candidate});
            for (std::size_t k = 0; k < fonts.size(); ++k) own->fonts[k] = fonts[k].second;
            return true;
        }
    }
    return false;
}

// Per text and weight ('B' or 'R' before the text): the size it was first
// laid out at, and once it came at another size, the family list to lay it
// out with. A list is never changed once stored, so the layout may keep
// pointing at it. A text drawn at one size only keeps the whole list: the
// shorter one would only cost it one more match.
struct Families {
    double firstSize = 0;
    std::string list;  // empty: the whole list
};

std::unordered_map<std::string, Families>& usedFamilies() {
    static std::unordered_map<std::string, Families> m;
    return m;
}

std::string familiesKey(const std::string& s, bool bold) { return (bold ? "B" : "R") + s; }

// The family list a text is laid out with: the whole list until its runs
// have been seen at a second size.
const char* familiesFor(const std::string& s, bool bold) {
    if (!familiesOn()) return kUiFamily;
    const auto& m = usedFamilies();
    const auto it = m.find(familiesKey(s, bold));
    return it == m.end() || it->second.list.empty() ? kUiFamily : it->second.list.c_str();
}

// The layouts' descriptions may point into the table of lists.
void forgetLists() {
    hud().used.slot.dfamily = nullptr;
    hud().foreign.slot.dfamily = nullptr;
}

// Notes which of kUiFamily's families the runs of layout (the text at px,
// laid out with the whole list) came from, once the text comes at a second
// size. A glyph from any other font (fontconfig's fallback for a character
// no listed font has), or from none, keeps the whole list for that text.
void noteFamilies(PangoLayout* layout, const std::string& s, double px, bool bold) {
    auto& m = usedFamilies();
    const std::string key = familiesKey(s, bold);
    if (const auto it = m.find(key); it == m.end()) {
        // Bounded, though the texts of a session are few: new ones start over.
        if (m.size() >= 4096) {
            m.clear();
            forgetLists();
        }
        m.emplace(key, Families{.firstSize = px, .list = {}});
        pickedConfig();
        return;
    } else if (!it->second.list.empty() || it->second.firstSize == px) {
        return;
    }
    static const std::vector<std::string> names = uiFamilies();
    std::vector<bool> used(names.size(), false);
    bool foreign = false;
    std::vector<PangoFont*> fonts;
    PangoLayoutIter* runs = pango_layout_get_iter(layout);
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
        if (!run) continue;
        fonts.push_back(run->item->analysis.font);
        // A character no font has is drawn as a box of hex digits in a
        // small font the map finds for "monospace", outside the list.
        for (int g = 0; g < run->glyphs->num_glyphs; ++g)
            foreign = foreign || (run->glyphs->glyphs[g].glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        const char* family = pango_font_description_get_family(d);
        const auto at = std::find(names.begin(), names.end(), family ? family : "");
        if (at == names.end()) {
            foreign = true;
        } else {
            used[at - names.begin()] = true;
        }
        pango_font_description_free(d);
    } while (pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (used[i]) list += (list.empty() ? "" : ", ") + names[i];
    for (PangoFont* font : fonts) foreign = foreign || !pickFont(font);
    m[key].list = foreign || list.empty() ? std::string(kUiFamily) : list;
}

PangoLayout* layoutOn(PangoFontMap* map, cairo_t* cr) {
    PangoContext* context = pango_font_map_create_context(map);
    pango_cairo_update_context(cr, context);
    PangoLayout* l = pango_layout_new(context);
    g_object_unref(context);
    return l;
}

PangoLayout* hudLayout(cairo_t* cr, const std::string& s, double px, bool bold) {
    HudLayout& h = hud();
    const char* family = familiesFor(s, bold);
    // A text whose glyphs are not all the listed families' keeps the whole
    // list at its later sizes too, sorted among all fonts.
    SizesMap* own = family == kUiFamily ? nullptr : std::strcmp(family, kUiFamily) == 0 ? &h.foreign : &h.used;
    Slot& c = own ? own->slot : h.whole;
    FcConfig* config = own == &h.used ? pickedFonts().config : nullptr;
    const std::size_t picked = config ? pickedFonts().fonts.size() : 0;
    if (own && (!own->map || own->sizes.size() >= kSizesPerMap || own->fonts != picked)) {
        if (c.l) g_object_unref(c.l);
        c.l = nullptr;
        if (own->map) g_object_unref(own->map);
        own->map = pango_cairo_font_map_new();
        if (config && PANGO_IS_FC_FONT_MAP(own->map)) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(own->map), config);
        own->sizes.clear();
        own->fonts = picked;
    }
    if (!c.l || c.owner != cr) {
        if (c.l) g_object_unref(c.l);
        c.l = own ? layoutOn(own->map, cr) : pango_cairo_create_layout(cr);
        c.owner = cr;
        c.dpx = -1;
    } else {
        // A freed context's address comes back for the next one, and one
        // context changes its transformation between calls (a cache surface,
        // then the overlay): take both from cr every time, or the glyphs are
        // shaped for another scale and hinting.
        pango_cairo_update_layout(cr, c.l);
    }
    if (!c.d || px != c.dpx || bold != c.dbold || family != c.dfamily) {
        if (c.d) pango_font_description_free(c.d);
        c.d = pango_font_description_new();
        pango_font_description_set_family(c.d, family);
        pango_font_description_set_absolute_size(c.d, px * PANGO_SCALE);
        pango_font_description_set_weight(c.d, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(c.l, c.d);
        c.dpx = px;
        c.dbold = bold;
        c.dfamily = family;
        if (own) own->sizes.emplace(px, bold, family);
    }
    pango_layout_set_text(c.l, s.data(), static_cast<int>(s.size()));
    h.last = &c;
    return c.l;
}

struct Fitted {
    PangoLayout* layout;
    double size;
    int w, h;
};

// Shrink-to-fit, leaving the layout set to the text at the final size.
Fitted fitted(cairo_t* cr, const std::string& s, double size, double maxWidth, bool bold) {
    double laidOut = -1;
    const double final = fitSize(size, maxWidth, [&](double px) {
        int w = 0;
        pango_layout_get_pixel_size(hudLayout(cr, s, px, bold), &w, nullptr);
        laidOut = px;
        return w;
    });
    Fitted f{hud().last ? hud().last->l : nullptr, final, 0, 0};
    if (laidOut != final) f.layout = hudLayout(cr, s, final, bold);
    pango_layout_get_pixel_size(f.layout, &f.w, &f.h);
    if (familiesOn() && hud().last->dfamily == kUiFamily) noteFamilies(f.layout, s, f.size, bold);
    return f;
}

void strokeGold(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    gold(cr, x0, y0, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

namespace {

// The outline of a laid-out text with its box's top-left corner at
// (x, top), the glyphs at round(x); the caller destroys it.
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

// The gold ink's gloss: a white band over the top of a text's box (top,
// h tall), brightest a little above its foot; the masks' copy of a fading
// text sets the same.
constexpr double kGlossBand = 0.52;
void setGloss(cairo_t* cr, double top, double h, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, top + kGlossBand * h);
    pk::stop(p, 0.0, 0xFFFFFF, 0.0);
    pk::stop(p, 0.55, 0xFFFFFF, 0.42 * alpha);
    pk::stop(p, 1.0, 0xFFFFFF, 0.1 * alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Paints the layers of a text's outline whose box has its top-left corner
// at (x, top); the gloss band starts 4 px left of x.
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

double anchored(double x, double w, Align align) {
    if (align == Align::Center) return x - w * 0.5;
    if (align == Align::Right) return x - w;
    return x;
}

// -- Picture cache of finished texts ----------------------------------------
//
// Stroking the outline and the shadow costs far more than shaping (the
// rasteriser works through every overlapping piece of a wide stroke), and
// the HUD redraws some forty texts every frame. So a text drawn opaque on a
// device-pixel grid is painted once into an image surface and then copied;
// the copy lands on the same device pixels the direct drawing would cover.

// The coverage of each layer of a fading text, in paintLayers' order.
enum Layer { ShadowStroke, ShadowFill, Outline, Body, Gloss, kLayers };

struct TextPicture {
    cairo_surface_t* surface = nullptr;  // the finished text, or
    cairo_surface_t* masks[kLayers] = {};  // a fading text's layers (A8; null: no such layer)
    int ox = 0, oy = 0;  // device pixel of the text's origin inside the surface
    int width = 0, height = 0;
    double w = 0, h = 0;  // the text's box, user units
    std::int64_t tick = 0;
};

void release(TextPicture& p) {
    cairo_surface_destroy(p.surface);
    for (cairo_surface_t* m : p.masks) cairo_surface_destroy(m);
}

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

// Pictures fit where the user units map to whole device pixels without
// rotation, the ink is opaque and nothing changes how the layers combine.
bool pictureFits(cairo_t* cr, const cairo_matrix_t& m, double x, double y, const Ink& ink) {
    return ink.alpha == 1 && m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0 && whole(m.xx) && whole(m.yy) &&
           whole(m.x0) && whole(m.y0) && std::isfinite(x) && std::isfinite(y) &&
           cairo_get_operator(cr) == CAIRO_OPERATOR_OVER && cairo_get_antialias(cr) == CAIRO_ANTIALIAS_DEFAULT &&
           cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

// The font options a layout on cr is shaped with: the target's, overridden
// by the context's.
cairo_font_options_t* fontOptionsOf(cairo_t* cr) {
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(cr), fo);
    cairo_font_options_t* own = cairo_font_options_create();
    cairo_get_font_options(cr, own);
    cairo_font_options_merge(fo, own);
    cairo_font_options_destroy(own);
    return fo;
}

// The key of a text's picture, or faded of its layers' masks (which do not
// depend on the ink's alpha).
std::string pictureKey(cairo_t* cr, const cairo_matrix_t& m, const std::string& s, double size, double maxWidth,
                       const Ink& ink, bool faded = false) {
    cairo_font_options_t* fo = fontOptionsOf(cr);
    const unsigned long options = cairo_font_options_hash(fo);
    cairo_font_options_destroy(fo);
    char head[200];
    std::snprintf(head, sizeof head, "%s%a %a %a %a %06x %06x %06x %06x %a %d%d%d %lx|", faded ? "faded " : "", size,
                  maxWidth, m.xx, m.yy, ink.top, ink.mid, ink.bottom, ink.outline, ink.outlineWidth, ink.shadow,
                  ink.gloss, ink.bold, options);
    return head + s;
}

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

// Paints the fitted text f at the origin into a fresh surface at cr's
// scale, its outline from glyphsOn(the picture's context); an empty picture
// when cairo cannot make one.
template <class GlyphsOn>
TextPicture paintFitted(cairo_t* cr, const cairo_matrix_t& m, const Fitted& f, const Ink& ink, GlyphsOn&& glyphsOn) {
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

TextPicture paintPicture(cairo_t* cr, const cairo_matrix_t& m, const std::string& s, double size, double maxWidth,
                         const Ink& ink) {
    const Fitted f = fitted(cr, s, size, maxWidth, ink.bold);
    return paintFitted(cr, m, f, ink,
                       [&](cairo_t* pc) { return glyphPath(pc, hudLayout(pc, s, f.size, ink.bold), 0, 0); });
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
template <class GlyphsOn>
TextPicture paintFittedMasks(cairo_t* cr, const cairo_matrix_t& m, const Fitted& f, const Ink& ink,
                             GlyphsOn&& glyphsOn) {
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

TextPicture paintMasks(cairo_t* cr, const cairo_matrix_t& m, const std::string& s, double size, double maxWidth,
                       const Ink& ink) {
    const Fitted f = fitted(cr, s, size, maxWidth, ink.bold);
    return paintFittedMasks(cr, m, f, ink,
                            [&](cairo_t* mc) { return glyphPath(mc, hudLayout(mc, s, f.size, ink.bold), 0, 0); });
}

// -- Pictures painted ahead on a thread of their own -------------------------
//
// A swelling title wants a new size every frame, and shaping and stroking
// it costs a few milliseconds there. Its size is known as the frame starts,
// so a thread of its own paints it while the world is drawn, on a font map
// of its own (Pango's maps are not to be shared between threads) with the
// family list the main thread would use (see familiesFor): the whole list,
// or once the text has come at two sizes its own families among fonts of a
// configuration of the thread's own. Either gives the glyphs the main thread's lists give; the
// shorter list matches a swell's every new size several times faster.

// One picture on its way. The painter moves stage from Queued to
// Painting, fills p and sets Done; the main thread may move a queued one to
// Withdrawn, and then the painter leaves it.
struct AheadPicture {
    enum Stage { Queued, Painting, Done, Withdrawn };
    std::atomic<int> stage{Queued};
    std::atomic<bool> done{false};
    TextPicture p;
    std::int64_t asked = 0;  // textAhead call that asked for it
    std::mutex mutex;
    std::condition_variable finished;
    ~AheadPicture() {
        if (done.load(std::memory_order_acquire)) release(p);
    }
    void paint(const std::function<TextPicture()>& painter) {
        int queued = Queued;
        if (!stage.compare_exchange_strong(queued, Painting)) return;
        p = painter();
        {
            std::lock_guard lock(mutex);
            done.store(true, std::memory_order_release);
            stage.store(Done, std::memory_order_release);
        }
        finished.notify_all();
    }
    // True with p finished; false when it was still queued (withdrawn now).
    bool await() {
        int queued = Queued;
        if (stage.compare_exchange_strong(queued, Withdrawn)) return false;
        if (queued == Withdrawn) return false;
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return done.load(std::memory_order_acquire); });
        return true;
    }
};

struct Ahead {
    std::unordered_map<std::string, std::shared_ptr<AheadPicture>> map;
    std::int64_t calls = 0;
    long asked = 0, taken = 0;
};

// The thread that paints them, started with the first. Its own, not the
// sprite painters': their queue is counted and drained as the frame's
// sprites. It runs as much nicer as those do, so it takes no time the
// main thread wants.
class AheadThread {
public:
    void post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
            jobs_.push_back(std::move(job));
        }
        cv_.notify_one();
    }
    ~AheadThread() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    void run() {
        errno = 0;
        const int own = getpriority(PRIO_PROCESS, 0);
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), std::min((errno == 0 ? own : 0) + 10, 19));
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                cv_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    std::thread thread_;
    bool stop_ = false;
};

AheadThread& aheadThread() {
    static AheadThread t;
    return t;
}

Ahead& ahead() {
    static Ahead a;
    return a;
}

// The picked fonts as the painting thread takes them: the same patterns in
// the same order, each held for as long as the copy lives.
struct PickedCopy {
    std::vector<FcPattern*> fonts;
    PickedCopy() = default;
    PickedCopy(const PickedCopy&) = delete;
    PickedCopy& operator=(const PickedCopy&) = delete;
    ~PickedCopy() {
        for (FcPattern* p : fonts) FcPatternDestroy(p);
    }
};

// The picked fonts now (main thread): copied again only when more were
// picked, as picking only ever adds.
std::shared_ptr<const PickedCopy> pickedCopy() {
    static std::shared_ptr<const PickedCopy> last;
    const auto& fonts = pickedFonts().fonts;
    if (!last || last->fonts.size() != fonts.size()) {
        auto copy = std::make_shared<PickedCopy>();
        for (const auto& [place, pattern] : fonts) {
            FcPatternReference(pattern);
            copy->fonts.push_back(pattern);
        }
        last = std::move(copy);
    }
    return last;
}

// The fonts a text is laid out with on the painting thread, as the main
// thread would lay it out now (see hudLayout): a text seen at two sizes
// names only its own families, sorted among the picked fonts.
struct AheadFonts {
    std::string family;                        // empty: the whole list
    std::shared_ptr<const PickedCopy> picked;  // null: the system's fonts
};

AheadFonts aheadFontsFor(const std::string& s, bool bold) {
    const char* family = familiesFor(s, bold);
    if (family == kUiFamily || std::strcmp(family, kUiFamily) == 0) return {};
    return {family, pickedConfig() ? pickedCopy() : nullptr};
}

// A configuration holding the picked fonts as pickedConfig's does; null
// when fontconfig fails.
FcConfig* configOf(const PickedCopy& picked) {
    FcConfig* config = configForPicks();
    if (!config) return nullptr;
    FcFontSet* own = FcConfigGetFonts(config, FcSetApplication);
    bool ok = true;
    for (std::size_t i = 0; ok && i < picked.fonts.size(); ++i) {
        FcPatternReference(picked.fonts[i]);
        ok = FcFontSetAdd(own, picked.fonts[i]);
        if (!ok) FcPatternDestroy(picked.fonts[i]);
    }
    if (ok) return config;
    FcConfigDestroy(config);
    return nullptr;
}

// The painting thread's layouts: a map of its own per kind of fonts,
// replaced as the main thread's are (see SizesMap) so its lookups stay short.
PangoLayout* painterLayout(cairo_t* cr, const std::string& s, double px, bool bold, const AheadFonts& fonts) {
    struct Fonts {
        PangoFontMap* map = nullptr;
        std::size_t sizes = 0;
        FcConfig* config = nullptr;                // the picked fonts' own; null: the system's
        std::shared_ptr<const PickedCopy> picked;  // what config was made from
        ~Fonts() {
            if (map) g_object_unref(map);
            if (config) FcConfigDestroy(config);
        }
    };
    thread_local Fonts whole, narrow;
    Fonts& f = fonts.family.empty() ? whole : narrow;
    const bool stale = &f == &narrow && f.picked != fonts.picked;
    if (!f.map || f.sizes >= kSizesPerMap || stale) {
        if (f.map) g_object_unref(f.map);
        f.map = pango_cairo_font_map_new();
        f.sizes = 0;
        if (stale) {
            if (f.config) FcConfigDestroy(f.config);
            f.config = fonts.picked ? configOf(*fonts.picked) : nullptr;
            f.picked = fonts.picked;
        }
        if (f.config && PANGO_IS_FC_FONT_MAP(f.map)) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(f.map), f.config);
    }
    ++f.sizes;
    PangoLayout* l = layoutOn(f.map, cr);
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, fonts.family.empty() ? kUiFamily : fonts.family.c_str());
    pango_font_description_set_absolute_size(d, px * PANGO_SCALE);
    pango_font_description_set_weight(d, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(l, d);
    pango_font_description_free(d);
    pango_layout_set_text(l, s.data(), static_cast<int>(s.size()));
    return l;
}

// What a picture painted ahead is painted from: the overlay's scale, font
// options and size, and text's arguments; faded, the layers' masks.
struct AheadText {
    cairo_matrix_t m;
    std::shared_ptr<cairo_font_options_t> fo;
    int width = 0, height = 0;
    std::string s;
    double size = 0, maxWidth = 0;
    Ink ink;
    AheadFonts fonts;
    bool faded = false;
};

// paintPicture (or paintMasks) on the painting thread: on a scratch context
// like the overlay instead of the overlay. As large as the overlay, never
// drawn on: Pango leaves out the glyphs of a path that fall outside the
// target.
TextPicture paintAhead(const AheadText& a) {
    const cairo_matrix_t& m = a.m;
    const std::string& s = a.s;
    const double size = a.size, maxWidth = a.maxWidth;
    const Ink& ink = a.ink;
    // Its pixels are never read or written, so the thread keeps one block
    // for it: a fresh overlay-sized surface is megabytes cleared per text.
    thread_local std::vector<unsigned char> scratchBytes;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, a.width);
    if (stride <= 0 || a.height <= 0) return {};
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(a.height);
    if (scratchBytes.size() < bytes) scratchBytes.resize(bytes);
    cairo_surface_t* scratch =
        cairo_image_surface_create_for_data(scratchBytes.data(), CAIRO_FORMAT_ARGB32, a.width, a.height, stride);
    if (cairo_surface_status(scratch) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(scratch);
        return {};
    }
    cairo_t* cr = cairo_create(scratch);
    cairo_set_font_options(cr, a.fo.get());
    cairo_set_matrix(cr, &m);
    const double final = fitSize(size, maxWidth, [&](double px) {
        int w = 0;
        PangoLayout* l = painterLayout(cr, s, px, ink.bold, a.fonts);
        pango_layout_get_pixel_size(l, &w, nullptr);
        g_object_unref(l);
        return w;
    });
    Fitted f{painterLayout(cr, s, final, ink.bold, a.fonts), final, 0, 0};
    pango_layout_get_pixel_size(f.layout, &f.w, &f.h);
    auto glyphsOn = [&](cairo_t* pc) {
        PangoLayout* l = painterLayout(pc, s, final, ink.bold, a.fonts);
        cairo_path_t* glyphs = glyphPath(pc, l, 0, 0);
        g_object_unref(l);
        return glyphs;
    };
    const TextPicture p = a.faded ? paintFittedMasks(cr, m, f, ink, glyphsOn) : paintFitted(cr, m, f, ink, glyphsOn);
    g_object_unref(f.layout);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return p;
}

// The picture painted ahead as key, now the caller's. One being painted
// is waited for: it is done sooner than painting it here would be, and
// the wait costs this thread nothing. One still queued is withdrawn and
// empty returned, for the caller to paint.
TextPicture takeAhead(const std::string& key) {
    Ahead& a = ahead();
    const auto it = a.map.find(key);
    if (it == a.map.end()) return {};
    if (!it->second->await()) {
        a.map.erase(it);
        return {};
    }
    TextPicture p = std::exchange(it->second->p, TextPicture{});
    a.map.erase(it);
    if (p.surface || p.masks[Body]) ++a.taken;
    return p;
}

// The picture (or, faded, the layer masks) of a text, painted on first use;
// unless paint, only one kept or painted ahead.
const TextPicture* picture(cairo_t* cr, const cairo_matrix_t& m, const std::string& s, double size, double maxWidth,
                           const Ink& ink, bool faded, bool paint = true) {
    TextCache& c = textCache();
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
        if (!ahead) p = faded ? paintMasks(cr, m, s, size, maxWidth, ink) : paintPicture(cr, m, s, size, maxWidth, ink);
        if (!p.surface && !p.masks[Body]) return nullptr;
        c.bytes += static_cast<std::size_t>(p.width) * p.height * 4;
        it = c.map.emplace(key, p).first;
    }
    it->second.tick = ++c.tick;
    return &it->second;
}

bool& masksOn() {
    static bool on = true;
    return on;
}

long& maskDraws() {
    static long n = 0;
    return n;
}

// Whether cr draws paths as the masks were painted (tolerance, fill rule).
bool masksDrawOn(cairo_t* cr) {
    return masksOn() && cairo_get_tolerance(cr) == 0.1 && cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_WINDING;
}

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

namespace {

int& textsAhead() {
    static int live = 0;
    return live;
}

}  // namespace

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

void textAhead(cairo_t* cr, const std::string& s, const std::vector<double>& sizes, double maxWidth, const Ink& ink,
               const std::vector<double>& fading) {
    Ahead& a = ahead();
    ++a.calls;
    // Sizes the swell stepped past are never drawn.
    std::erase_if(a.map, [&](const auto& kv) {
        return kv.second->asked + 60 < a.calls && kv.second->done.load(std::memory_order_acquire);
    });
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    Ink opaque = ink;
    opaque.alpha = 1;
    if (s.empty() || !pictureFits(cr, m, 0, 0, opaque) ||
        cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE)
        return;
    // Masks are only ever composited on these terms (see masksFit); the
    // overlay's paint and clip are seen when the text is drawn.
    const bool masks = masksDrawOn(cr);
    const TextCache& c = textCache();
    auto ask = [&](double size, bool faded) {
        std::string key = pictureKey(cr, m, s, size, maxWidth, opaque, faded);
        if (c.map.count(key) || a.map.count(key)) return;
        auto job = std::make_shared<AheadPicture>();
        job->asked = a.calls;
        a.map.emplace(key, job);
        ++a.asked;
        AheadText text{.m = m,
                       .fo = std::shared_ptr<cairo_font_options_t>(fontOptionsOf(cr), cairo_font_options_destroy),
                       .width = cairo_image_surface_get_width(cairo_get_target(cr)),
                       .height = cairo_image_surface_get_height(cairo_get_target(cr)),
                       .s = s,
                       .size = size,
                       .maxWidth = maxWidth,
                       .ink = opaque,
                       .fonts = aheadFontsFor(s, opaque.bold),
                       .faded = faded};
        aheadThread().post([job, text] { job->paint([&] { return paintAhead(text); }); });
    };
    for (double size : sizes) ask(size, false);
    if (masks)
        for (double size : fading) ask(size, true);
}

long textAheadAsked() { return ahead().asked; }
long textAheadTaken() { return ahead().taken; }

int textAheadPending() {
    int n = 0;
    for (const auto& [key, job] : ahead().map) n += job->done.load(std::memory_order_acquire) ? 0 : 1;
    return n;
}

void dropTextPictures() {
    TextCache& c = textCache();
    for (auto& [key, p] : c.map) release(p);
    c.map.clear();
    c.fadedOnce.clear();
    c.bytes = 0;
}

void textMasks(bool on) { masksOn() = on; }

void textFamilies(bool on) {
    familiesOn() = on;
    usedFamilies().clear();
    forgetLists();
}

long textMaskDraws() { return maskDraws(); }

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

// -- Shapes -----------------------------------------------------------------

void fillVertical(cairo_t* cr, double y0, double y1, std::initializer_list<Stop> stops, double alpha, bool keep) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const Stop& st : stops) pk::stop(p, st.offset, st.colour, alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    if (keep) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
}

void gold(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    pk::stop(p, 0.0, 0xFFF2BC, 1);
    pk::stop(p, 0.28, 0xE9B54E, 1);
    pk::stop(p, 0.55, 0x9C6418, 1);
    pk::stop(p, 0.78, 0xF0CC6A, 1);
    pk::stop(p, 1.0, 0x6A3E10, 1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void jewel(cairo_t* cr, double x, double y, double r, unsigned colour) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 1.38 * r, 0, 2 * kPi);
    gold(cr, x - r, y - r, x + r, y + r);
    cairo_fill_preserve(cr);
    pk::src(cr, 0x2A1404, 0.85);
    cairo_set_line_width(cr, 0.14 * r);
    cairo_stroke(cr);

    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - 0.35 * r, y - 0.4 * r, 0.05 * r, x, y, r);
    pk::stop(p, 0.0, pk::light(colour, 0.75), 1);
    pk::stop(p, 0.4, colour, 1);
    pk::stop(p, 1.0, pk::dark(colour, 0.7), 1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    pk::src(cr, pk::dark(colour, 0.8), 0.9);
    cairo_set_line_width(cr, 0.12 * r);
    cairo_stroke(cr);

    // The reflection sits on the lower side, opposite the highlight.
    cairo_arc(cr, x + 0.2 * r, y + 0.25 * r, 0.55 * r, 0.1 * kPi, 0.9 * kPi);
    pk::src(cr, pk::light(colour, 0.5), 0.5);
    cairo_set_line_width(cr, 0.16 * r);
    cairo_stroke(cr);

    cairo_arc(cr, x - 0.38 * r, y - 0.42 * r, 0.26 * r, 0, 2 * kPi);
    pk::src(cr, 0xFFFFFF, 0.9);
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
    // Both control points of a side sit just off the centre, towards that
    // side's quadrant: the points come out long and the waist thin.
    const double k = 0.12 * r;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + k, y - k, x + k, y - k, x + r, y);
    cairo_curve_to(cr, x + k, y + k, x + k, y + k, x, y + r);
    cairo_curve_to(cr, x - k, y + k, x - k, y + k, x - r, y);
    cairo_curve_to(cr, x - k, y - k, x - k, y - k, x, y - r);
    cairo_close_path(cr);
    pk::src(cr, 0xFFFFFF, alpha);
    cairo_fill(cr);
}

void vine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    const double a = std::atan2(dy, dx);
    const double c = 0.14 * len;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + 0.3 * dx - dy * bend, y0 + 0.3 * dy + dx * bend, x0 + 0.7 * dx + dy * bend,
                   y0 + 0.7 * dy - dx * bend, x1, y1);
    if (bend >= 0) {
        const double cx = x1 + c * std::cos(a + kPi / 2), cy = y1 + c * std::sin(a + kPi / 2);
        cairo_arc(cr, cx, cy, c, a - kPi / 2, a - kPi / 2 + 1.6 * kPi);
    } else {
        const double cx = x1 + c * std::cos(a - kPi / 2), cy = y1 + c * std::sin(a - kPi / 2);
        cairo_arc_negative(cr, cx, cy, c, a + kPi / 2, a + kPi / 2 - 1.6 * kPi);
    }
    pk::src(cr, 0x1A0A02, 0.75);
    cairo_set_line_width(cr, 1.9 * width);
    cairo_stroke_preserve(cr);
    gold(cr, x0, y0 - 0.3 * len, x1, y1 + 0.3 * len);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    pk::src(cr, 0xFFF4CC, 0.55);
    cairo_set_line_width(cr, 0.32 * width);
    cairo_stroke(cr);
}

void leaf(cairo_t* cr, double x, double y, double length, double angle) {
    const double L = length;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.35 * L, -0.32 * L, 0.75 * L, -0.25 * L, L, 0);
    cairo_curve_to(cr, 0.75 * L, 0.25 * L, 0.35 * L, 0.32 * L, 0, 0);
    cairo_close_path(cr);
    gold(cr, 0, -0.3 * L, L, 0.3 * L);
    cairo_fill_preserve(cr);
    pk::src(cr, 0x2A1404, 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    pk::line(cr, 0.1 * L, 0, 0.85 * L, 0, 0.4, 0xFFF0C0, 0.6);
    cairo_restore(cr);
}

void cartouchePath(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + r, y);
    cairo_line_to(cr, x + w - r, y);
    cairo_arc_negative(cr, x + w, y, r, kPi, kPi / 2);
    cairo_line_to(cr, x + w, y + h - r);
    cairo_arc_negative(cr, x + w, y + h, r, 3 * kPi / 2, kPi);
    cairo_line_to(cr, x + r, y + h);
    cairo_arc_negative(cr, x, y + h, r, 2 * kPi, 3 * kPi / 2);
    cairo_line_to(cr, x, y + r);
    cairo_arc_negative(cr, x, y, r, kPi / 2, 0);
    cairo_close_path(cr);
}

void cartouche(cairo_t* cr, double x, double y, double w, double h, unsigned top, unsigned bottom,
               unsigned jewelColour) {
    cartouchePath(cr, x + 1.5, y + 2.5, w, h, 7);
    pk::src(cr, 0x000000, 0.45);
    cairo_fill(cr);

    cartouchePath(cr, x, y, w, h, 7);
    fillVertical(cr, y, y + h, {{0.0, top}, {0.25, pk::mix(top, bottom, 0.6)}, {1.0, bottom}}, 1, true);
    strokeGold(cr, x, y, x + 0.4 * w, y + 1.4 * h, 2.4);

    cartouchePath(cr, x + 3.2, y + 3.2, w - 6.4, h - 6.4, 5);
    pk::src(cr, 0xE0A83C, 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);

    cairo_save(cr);
    cartouchePath(cr, x + 1.2, y + 1.2, w - 2.4, h - 2.4, 6);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 8);
    pk::stop(p, 0.0, 0x000000, 0.55);
    pk::stop(p, 1.0, 0x000000, 0.0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_paint(cr);
    cairo_restore(cr);

    if (jewelColour != 0) {
        jewel(cr, x, y + h / 2, 3.6, jewelColour);
        jewel(cr, x + w, y + h / 2, 3.6, jewelColour);
    }
}

void padlock(cairo_t* cr, double x, double y, double size, double alpha) {
    const double s = size / 20;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // One group, so the overlapping strokes of a faded padlock do not
    // darken each other.
    cairo_push_group(cr);

    auto shackle = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, -5.2, 0.5);
        cairo_line_to(cr, -5.2, -2.5);
        cairo_arc(cr, 0, -2.5, 5.2, kPi, 2 * kPi);
        cairo_line_to(cr, 5.2, 0.5);
    };
    shackle();
    pk::src(cr, 0x1A0C02, 0.9);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    shackle();
    cairo_pattern_t* p = cairo_pattern_create_linear(-5, -8, 5, 0);
    pk::stop(p, 0.0, 0xF0F2F6, 1);
    pk::stop(p, 0.5, 0x9AA0AC, 1);
    pk::stop(p, 1.0, 0x5A606C, 1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);

    cartouchePath(cr, -7.5, -0.5, 15, 11, 2);
    gold(cr, -7, -1, 6, 11);
    cairo_fill_preserve(cr);
    pk::src(cr, 0x2A1404, 0.95);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);

    cairo_new_path(cr);
    cairo_arc(cr, 0, 3.6, 1.7, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.9, 4.2);
    cairo_line_to(cr, 0.9, 4.2);
    cairo_line_to(cr, 1.3, 8);
    cairo_line_to(cr, -1.3, 8);
    cairo_close_path(cr);
    pk::src(cr, 0x1A0A02, 1);
    cairo_fill(cr);

    pk::line(cr, -6, 0.8, 6, 0.8, 0.6, 0xFFF4C8, 0.6);

    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

namespace {

struct ClothColours {
    unsigned band[4];  // stops 0, 0.18, 0.6, 1 from the top
    unsigned tailTop, tailBottom;
};

const ClothColours& clothColours(Cloth cloth) {
    static const ClothColours table[] = {
        {{0xC4405A, 0x9A1C36, 0x6A0E24, 0x420818}, 0x7A1428, 0x3A0612},  // Crimson
        {{0x5A7AD8, 0x2C48A8, 0x18296E, 0x0C1640}, 0x1E3070, 0x0A1236},  // Blue
        {{0x4AD09A, 0x1E8A5C, 0x0E5A3A, 0x063422}, 0x12603E, 0x062A1A},  // Green
        {{0x6A6E78, 0x4A4E58, 0x33363E, 0x1E2026}, 0x3A3C44, 0x1A1C22},  // Iron
    };
    const int i = static_cast<int>(cloth);
    return table[i >= 0 && i < 4 ? i : 0];
}

// The rod half from x0 (the finial) to x1 (under the tail), in ribbon units.
void rodHalf(cairo_t* cr, double x0, double x1) {
    pk::line(cr, x0, 0.8, x1, 0.8, 2.6, 0x000000, 0.45);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 0);
    cairo_line_to(cr, x1, 0);
    strokeGold(cr, x0, -2, x1, 2, 1.2);
    cairo_move_to(cr, x0 - 3.4, 0);
    cairo_line_to(cr, x0, -2.6);
    cairo_line_to(cr, x0 + 3.4, 0);
    cairo_line_to(cr, x0, 2.6);
    cairo_close_path(cr);
    gold(cr, x0 - 3, -3, x0 + 3, 3);
    cairo_fill(cr);
    cairo_arc(cr, (x0 + x1) / 2, 0, 1.5, 0, 2 * kPi);
    gold(cr, x0, -2, x1, 2);
    cairo_fill(cr);
}

void ribbonTail(cairo_t* cr, double W, double k, const ClothColours& cc) {
    const double xi = k * (W / 2 - 9), xo = k * (W / 2 + 9);
    cairo_new_path(cr);
    cairo_move_to(cr, xi, -5);
    cairo_line_to(cr, xo, -5);
    cairo_line_to(cr, xo - 5.5 * k, 5);
    cairo_line_to(cr, xo, 15);
    cairo_line_to(cr, xi, 15);
    cairo_close_path(cr);
    fillVertical(cr, -5, 15, {{0.0, cc.tailTop}, {1.0, cc.tailBottom}}, 1, true);
    pk::src(cr, 0xC89A40, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Where the band folds back into the tail.
    cairo_move_to(cr, k * W / 2, 10);
    cairo_line_to(cr, k * W / 2, 15);
    cairo_line_to(cr, xi, 15);
    cairo_close_path(cr);
    pk::src(cr, 0x14000A, 0.95);
    cairo_fill(cr);
}

// A new path along an edge of the band from (L + inset, y) to
// (R - inset, y), bowing towards yc; the control points stay where the
// band's own are, so the highlights run parallel to the edges.
void bandCurve(cairo_t* cr, double L, double R, double inset, double y, double yc) {
    const double W = R - L;
    cairo_new_path(cr);
    cairo_move_to(cr, L + inset, y);
    cairo_curve_to(cr, L + 0.3 * W, yc, R - 0.3 * W, yc, R - inset, y);
}

}  // namespace

void ribbon(cairo_t* cr, double cx, double cy, double w, double h, double rodLeft, double rodRight, Cloth cloth) {
    const ClothColours& cc = clothColours(cloth);
    const double s = h / 20;
    const double W = w / s, L = -W / 2, R = W / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);

    // A rod that barely peeks out past the tails would read as a glitch.
    if (rodRight > rodLeft && L - (rodLeft - cx) / s > 26) {
        rodHalf(cr, (rodLeft - cx) / s + 2, L - 12);
        rodHalf(cr, (rodRight - cx) / s - 2, R + 12);
    }
    ribbonTail(cr, W, -1, cc);
    ribbonTail(cr, W, +1, cc);

    auto band = [&] {
        bandCurve(cr, L, R, 0, -10, -12.4);
        cairo_line_to(cr, R, 10);
        cairo_curve_to(cr, R - 0.3 * W, 7.6, L + 0.3 * W, 7.6, L, 10);
        cairo_close_path(cr);
    };
    band();
    fillVertical(cr, -12, 10, {{0.0, cc.band[0]}, {0.18, cc.band[1]}, {0.6, cc.band[2]}, {1.0, cc.band[3]}});

    cairo_save(cr);
    band();
    cairo_clip(cr);
    for (int j = 0; j <= 16; ++j) pk::line(cr, L, -12 + 1.3 * j, R, -12 + 1.3 * j, 0.35, 0x000000, 0.08);
    cairo_restore(cr);

    bandCurve(cr, L, R, 0, -10, -12.4);
    strokeGold(cr, L, -14, R, -6, 1.5);
    bandCurve(cr, L, R, 2, -7.6, -10);
    pk::src(cr, 0xE8B860, 0.35);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    bandCurve(cr, L, R, 0, 10, 7.6);
    strokeGold(cr, L, 6, R, 14, 1.5);
    bandCurve(cr, L, R, 2, 7.6, 5.2);
    pk::src(cr, 0xE8B860, 0.35);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);

    pk::line(cr, L, -10, L, 10, 1.4, 0xC89A40, 1);
    pk::line(cr, R, -10, R, 10, 1.4, 0xC89A40, 1);
    cairo_restore(cr);
}

}  // namespace gfx::orn
