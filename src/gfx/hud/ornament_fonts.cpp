// The layouts ornamental text is shaped on: one per kind of family list,
// the font maps and fontconfig configurations behind them, the families
// and fonts a text's later sizes are narrowed to, and shrink-to-fit. The
// painting thread's layouts are made here too, from the same lists, so its
// glyphs are the main thread's.
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gfx/hud/ornament.h"
#include "gfx/hud/ornament_internal.h"

namespace gfx::orn {

namespace {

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

// Adds the font a run came from (its file and face) to the picked ones;
// false when it is not in the system's set (then the text keeps the whole
// list).
bool pickFont(const std::string& file, int index) {
    FcConfig* config = pickedConfig();
    PangoFontMap* shared = pango_cairo_font_map_get_default();
    if (!config || !PANGO_IS_FC_FONT_MAP(shared)) return false;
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
                file != reinterpret_cast<const char*>(f))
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

// Whether the runs of s at px (laid out with the whole list) are wanted:
// only once it comes at a second size, and only until its list is set.
// Notes the first size.
bool runsWanted(const std::string& s, double px, bool bold) {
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
        return false;
    } else {
        return it->second.list.empty() && it->second.firstSize != px;
    }
}

// Notes which of kUiFamily's families the runs of s came from, once the
// text comes at a second size. A glyph from any other font (fontconfig's
// fallback for a character no listed font has), or from none, keeps the
// whole list for that text.
void noteRuns(const std::string& s, bool bold, const detail::LaidRuns& runs) {
    static const std::vector<std::string> names = uiFamilies();
    std::vector<bool> used(names.size(), false);
    bool foreign = runs.foreign;
    for (const std::string& family : runs.families) {
        const auto at = std::find(names.begin(), names.end(), family);
        if (at == names.end()) {
            foreign = true;
        } else {
            used[at - names.begin()] = true;
        }
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (used[i]) list += (list.empty() ? "" : ", ") + names[i];
    for (const auto& [file, index] : runs.fonts) foreign = foreign || !pickFont(file, index);
    usedFamilies()[familiesKey(s, bold)].list = foreign || list.empty() ? std::string(kUiFamily) : list;
}

PangoLayout* layoutOn(PangoFontMap* map, cairo_t* cr) {
    PangoContext* context = pango_font_map_create_context(map);
    pango_cairo_update_context(cr, context);
    PangoLayout* l = pango_layout_new(context);
    g_object_unref(context);
    return l;
}

}  // namespace

namespace detail {

LaidRuns laidRuns(PangoLayout* layout) {
    LaidRuns runs;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        if (!run) continue;
        PangoFont* font = run->item->analysis.font;
        // A character no font has is drawn as a box of hex digits in a
        // small font the map finds for "monospace", outside the list.
        for (int g = 0; g < run->glyphs->num_glyphs; ++g)
            runs.foreign = runs.foreign || (run->glyphs->glyphs[g].glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
        PangoFontDescription* d = pango_font_describe(font);
        const char* family = pango_font_description_get_family(d);
        runs.families.emplace_back(family ? family : "");
        pango_font_description_free(d);
        const FcPattern* used = PANGO_IS_FC_FONT(font) ? pango_fc_font_get_pattern(PANGO_FC_FONT(font)) : nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (!used || FcPatternGetString(used, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(used, FC_INDEX, 0, &index) != FcResultMatch) {
            runs.foreign = true;
            continue;
        }
        runs.fonts.emplace_back(reinterpret_cast<const char*>(file), index);
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    return runs;
}

void noteLaidRuns(const std::string& s, double px, bool bold, const LaidRuns& runs) {
    if (familiesOn() && runsWanted(s, px, bold)) noteRuns(s, bold, runs);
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
    if (familiesOn() && hud().last->dfamily == kUiFamily && runsWanted(s, f.size, bold))
        noteRuns(s, bold, laidRuns(f.layout));
    return f;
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

namespace {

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

}  // namespace

AheadFonts aheadFontsFor(const std::string& s, bool bold) {
    const char* family = familiesFor(s, bold);
    if (family == kUiFamily || std::strcmp(family, kUiFamily) == 0) return {};
    return {family, pickedConfig() ? pickedCopy() : nullptr};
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

}  // namespace detail

std::string textFamilyList(const std::string& s, bool bold) { return familiesFor(s, bold); }

void textFamilies(bool on) {
    familiesOn() = on;
    usedFamilies().clear();
    forgetLists();
}

}  // namespace gfx::orn
