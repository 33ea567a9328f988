// Every language's texts in the tightest slots of the interface, laid out
// with Pango and the bundled fonts the way the screens draw them, in a
// 1280x720 window (every 16:9 window scales alike). A one-line slot shrinks
// its text to fit; a text that would have to shrink below the slot's floor
// fails. A description never shrinks: a line past the card's room is cut
// with an ellipsis, so it fails as soon as Pango cuts it.
//
// Environment, for translators:
//   TM_ROOM_LANGS="fr ru"  measure only these languages
//   TM_ROOM_TABLE=1        print every measurement, not only the failures
//   TM_ROOM_TRY=file.tsv   measure candidate texts ("key<TAB>text" lines)
//                          in their keys' slots before writing them down
// Every failure of a run is printed, one line each, then a count per language.
#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ctx.h"
#include "game/field.h"
#include "game/progress.h"
#include "game/skills.h"
#include "gfx/core/draw.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/panels.h"
#include "i18n/i18n.h"
#include "platform/touch.h"
#include "screens/nest.h"
#include "screens/settings.h"
#include "support/bundled_fonts.h"

namespace {

namespace orn = gfx::orn;

// Ornamental text (outlined and bold) has no floor of its own in the
// drawing code, only "three steps, never below 4 px"; each slot below takes
// the smallest size at which its text still reads as what it is.
// A title over the 12.5 px description of its card.
constexpr double kTitleFloor = 13;
// The 13.5 px of the MAX ribbon that takes the button's place on a card.
constexpr double kButtonFloor = 13.5;
// The 11 px of the key hints, the smallest text the game sets; the English
// "Overdrive" itself settles at 11.5 px in its circle.
constexpr double kCaptionFloor = 11;
// Banners have no smaller neighbour: four fifths still read at a glance in
// the middle of a fight.
constexpr double kBannerFloor = 0.8;

// The reference window: 1280x720 at UI scale 1.
app::Ctx referenceWindow() {
    app::Ctx ctx;
    ctx.w = 1280;
    ctx.h = 720;
    ctx.uiScale = 1;
    return ctx;
}

// One slot: a key and the room the screen gives it.
struct Slot {
    std::string key;
    const char* where;  // the screen and element, for the failure message
    double size = 0;    // font size in pixels
    double room = 0;    // width in pixels
    double floor = 0;   // smallest size it may shrink to, in pixels
    bool bold = true;
    bool plain = false;  // drawn by gfx::drawText, not the ornament kit
    int lines = 1;      // 1: one line shrunk to fit; more: a wrapped paragraph
    // What the screen makes of the key's text before drawing it; null: the
    // text as it is.
    std::string (*shown)(const std::string& key, const std::string& text) = nullptr;
};

std::string shownText(const Slot& s, const std::string& text) { return s.shown ? s.shown(s.key, text) : text; }

// A card as Hangar::cardArea lays out the grid of a tab of n cards: three
// columns when the area is wider than 760, rows of 158 to 210 pixels.
struct CardBox {
    double w, h;
};
CardBox cardBox(int n, bool runActive) {
    const app::Ctx c = referenceWindow();
    const double u = c.uiScale;
    const screens::NestLayout l = screens::nestLayout(c.w, c.h, u, runActive);
    const double a = l.areaW, g = 12 * u;
    const int columns = a > 760 * u ? 3 : 2;
    const int rows = (n + columns - 1) / columns;
    const double v = (l.cards.h - 16 * u - (rows - 1) * g) / rows;
    const double h = v < 158 * u ? 158 * u : std::min(v, 210 * u);
    return {(a - (columns - 1) * g) / columns, h};
}

const char* cardKey(const screens::NestCard& c) {
    return c.skill >= 0 ? game::skills()[c.skill].key : game::upgradeKey(static_cast<game::Upgrade>(c.upgrade));
}

// The Nest's cards: the title beside the 55 px picture (16 px bold, from
// x + 81 to 16 short of the right edge), the description under it (12.5 px,
// 18 in from either side, two lines on a card under 186 px, else three),
// and the style cards' equip button (116 x 36, label 30 narrower, sized by
// ui::button's Normal and Primary styles).
void nestSlots(std::vector<Slot>& out) {
    std::set<std::string> seen;
    for (int tab = 0; tab < screens::kNestTabs; ++tab) {
        const std::vector<screens::NestCard> cards = screens::nestCards(tab);
        // A run in progress takes room for the launch button: the smaller card.
        const CardBox idle = cardBox(static_cast<int>(cards.size()), false);
        const CardBox run = cardBox(static_cast<int>(cards.size()), true);
        const double w = std::min(idle.w, run.w), h = std::min(idle.h, run.h);
        const char* where = tab == 0 ? "Nest upgrade card" : "Nest skill card";
        for (const screens::NestCard& c : cards) {
            const std::string key = cardKey(c);
            if (!seen.insert(key).second) continue;
            out.push_back({.key = key, .where = where, .size = 16, .room = w - 97, .floor = kTitleFloor});
            out.push_back({.key = key + "_desc",
                           .where = where,
                           .size = 12.5,
                           .room = w - 36,
                           .floor = 12.5,
                           .bold = false,
                           .lines = h < 186 ? 2 : 3});
        }
    }
    const double button = std::min(0.46 * 36, 16.5), primary = std::min(0.46 * 36, 20.0);
    out.push_back(
        {.key = "nest.equip", .where = "Nest style button", .size = button, .room = 86, .floor = kButtonFloor});
    out.push_back(
        {.key = "nest.equipped", .where = "Nest style button", .size = primary, .room = 86, .floor = kButtonFloor});
}

// The touch buttons at their default size: the caption is set at
// min(0.42 R, 15) in 1.8 R of the circle of radius R.
void touchSlots(std::vector<Slot>& out) {
    const app::Ctx ctx = referenceWindow();
    const gfx::View view = gfx::fieldView(ctx);
    const std::pair<touch::Ctl, const char*> buttons[] = {{touch::FireButton, "touch.fire"},
                                                          {touch::BombButton, "touch.bomb"},
                                                          {touch::HyperButton, "touch.hyper"},
                                                          {touch::FocusButton, "touch.focus"}};
    for (const auto& [ctl, key] : buttons) {
        double x = 0, y = 0, r = 0;
        touch::geometry(ctx, view, ctl, &x, &y, &r);
        const double size = std::min(0.42 * r, 15.0);
        out.push_back({.key = key,
                       .where = "touch button",
                       .size = size,
                       .room = 1.8 * r,
                       .floor = std::min(kCaptionFloor, size)});
    }
}

// The play field's banners: the level-up line settles at 30 px in the
// field less 40; the stage-clear ribbon holds 36 px text in 410 or the
// field less 110.
void hudSlots(std::vector<Slot>& out) {
    const app::Ctx ctx = referenceWindow();
    const gfx::View view = gfx::fieldView(ctx);
    const double fw = view.fieldW * view.scale;
    out.push_back({.key = "hud.level_up",
                   .where = "level-up banner",
                   .size = 30,
                   .room = fw - 40,
                   .floor = kBannerFloor * 30});
    out.push_back({.key = "hud.stage_clear",
                   .where = "stage-clear ribbon",
                   .size = 36,
                   .room = std::min(410.0, fw - 110),
                   .floor = kBannerFloor * 36});
}

// The names the HUD shows, in the order of gfx::weaponName, subWeaponName
// and formationName.
constexpr const char* kWeaponKeys[] = {"weapon.vulcan",    "weapon.laser",  "weapon.wave",  "weapon.homing",
                                       "weapon.lightning", "weapon.sickle", "weapon.flame", "weapon.prism"};
constexpr const char* kSubKeys[] = {"sub.homing", "sub.side", "sub.rear", "sub.spore"};
constexpr const char* kFormationKeys[] = {"form.trail", "form.spread", "form.orbit", "form.front"};

// The side panels' texts, at the places the HUD draws them in: the labels
// on the ribbons (11.5 px in 184 px, or 16 short of a narrow row), the
// names of the equipment under them, the overdrive line whole and cut
// before its dash for touch screens, the key hints on the parchment (not
// bold, 26 short of the row), the level line under its ribbon and the word
// over the level badge. The panel's own scale applies to all of it alike,
// so the reference window's layout, without the touch reserve, stands for
// every window that holds the panels.
void panelSlots(std::vector<Slot>& out) {
    gfx::setReserveSides(false);
    const app::Ctx ctx = referenceWindow();
    const gfx::Lay L = gfx::layout(ctx, gfx::fieldView(ctx));
    const double s = L.scale, row = L.rowW * s;
    const double label = (L.rowW > 200 ? 184 : L.rowW - 16) * s;
    for (const char* key : {"hud.score", "hud.hiscore", "hud.stage", "hud.lives", "hud.bombs", "hud.medal", "hud.hyper",
                            "hud.weapon", "hud.options", "hud.missiles", "hud.speed", "hud.shield", "hud.credits"})
        out.push_back(
            {.key = key, .where = "HUD panel label", .size = 11.5 * s, .room = label, .floor = kCaptionFloor * s});
    for (const char* key : kWeaponKeys)
        out.push_back(
            {.key = key, .where = "HUD weapon name", .size = 19 * s, .room = row, .floor = kBannerFloor * 19 * s});
    for (const char* key : kSubKeys)
        out.push_back(
            {.key = key, .where = "HUD sub-weapon name", .size = 12.5 * s, .room = row, .floor = kCaptionFloor * s});
    for (const char* key : kFormationKeys)
        out.push_back(
            {.key = key, .where = "HUD formation name", .size = 12.5 * s, .room = row, .floor = kCaptionFloor * s});
    out.push_back({.key = "hud.hyper_ready",
                   .where = "HUD overdrive line",
                   .size = 12.5 * s,
                   .room = row,
                   .floor = kCaptionFloor * s});
    out.push_back(
        {.key = "hud.hyper_ready",
         .where = "HUD overdrive line, touch",
         .size = 12.5 * s,
         .room = row,
         .floor = kCaptionFloor * s,
         .shown = [](const std::string&, const std::string& t) { return gfx::hyperReadyText(t.c_str(), true); }});
    for (const char* key : {"hud.keys_move", "hud.keys_fire", "hud.keys_bomb", "hud.keys_focus", "hud.keys_hyper"})
        out.push_back({.key = key,
                       .where = "HUD key hint",
                       .size = 11 * s,
                       .room = (L.rowW - 26) * s,
                       .floor = kCaptionFloor * s,
                       .bold = false});
    for (int world = 1; world <= 10; ++world)
        out.push_back({.key = "world." + std::to_string(world),
                       .where = "HUD level line",
                       .size = 16 * s,
                       .room = row,
                       .floor = kBannerFloor * 16 * s,
                       .shown = [](const std::string& key, const std::string& t) {
                           return key.substr(key.find('.') + 1) + "-10  " + t;
                       }});
    out.push_back({.key = "hud.stage_n",
                   .where = "HUD level badge word",
                   .size = 9.5 * s,
                   .room = 70 * s,
                   .floor = kBannerFloor * 9.5 * s,
                   .shown = [](const std::string&, const std::string& t) { return gfx::stageWord(t.c_str()); }});
}

// The settings' difficulty hint: one plain line between the corner vines
// of its card, shrinking as far as the page lets it.
void settingsSlots(std::vector<Slot>& out) {
    const app::Ctx c = referenceWindow();
    const screens::SettingsLayout l = screens::settingsLayout(c.w, c.h, c.uiScale);
    const screens::TextLine hint = screens::difficultyHint(l.difficulty, c.uiScale);
    out.push_back({.key = "difficulty.hint",
                   .where = "settings difficulty hint",
                   .size = hint.size,
                   .room = hint.w,
                   .floor = hint.minScale * hint.size,
                   .bold = false,
                   .plain = true});
}

const std::vector<Slot>& slots() {
    static const std::vector<Slot> table = [] {
        std::vector<Slot> t;
        nestSlots(t);
        touchSlots(t);
        hudSlots(t);
        panelSlots(t);
        settingsSlots(t);
        return t;
    }();
    return table;
}

// A 1:1 image surface like the overlay at UI scale 1.
struct Surface {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(s);
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
};

struct Measured {
    double width = 0;  // at full size, on one line
    double scale = 1;  // the shrink the drawing code settles on
    int lines = 1;     // of a paragraph, before any cut
    bool fits = true;
};

// Measured as orn::text lays it out, on one line at the slot's full size.
// The shrink it needs is taken as room / width: the drawing code's quarter-
// pixel steps land within a pixel or two of that either way, as hinting
// widens or narrows the glyphs, and that is no fault of the text.
Measured line(cairo_t* cr, const Slot& s, const std::string& text) {
    Measured m;
    if (s.plain) {
        gfx::TextStyle style;
        style.size = s.size;
        style.bold = s.bold;
        gfx::measureText(cr, text, style, &m.width, nullptr);
    } else {
        orn::Ink ink = orn::inkPlain(1, 0xFFFFFF);
        ink.bold = s.bold;
        m.width = orn::measure(cr, text, s.size, 0, ink);
    }
    m.scale = m.width > s.room ? s.room / m.width : 1.0;
    m.fits = m.scale * s.size >= s.floor;
    return m;
}

// Laid out as the Nest card lays out its description (word wrap that may
// break inside a word, the language's direction, an ellipsis at the card's
// line count), then without the cut and on one line.
Measured paragraph(cairo_t* cr, const Slot& s, const std::string& text) {
    PangoLayout* layout = screens::descriptionLayout(cr, s.room, text, s.size, s.lines);
    Measured m;
    const bool cut = pango_layout_is_ellipsized(layout);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
    m.lines = pango_layout_get_line_count(layout);
    m.fits = !cut && m.lines <= s.lines;
    int w = 0;
    pango_layout_set_width(layout, -1);
    pango_layout_get_pixel_size(layout, &w, nullptr);
    m.width = w;
    g_object_unref(layout);
    return m;
}

// A text as the slot shows it, measured the way its screen lays it out.
Measured measureShown(cairo_t* cr, const Slot& s, const std::string& shown) {
    return s.lines > 1 ? paragraph(cr, s, shown) : line(cr, s, shown);
}

std::string describe(const std::string& code, const Slot& s, const Measured& m) {
    char buf[320];
    if (s.lines > 1) {
        std::snprintf(buf, sizeof buf, "%-6s %-26s %d lines of %.0f px at %.1f px, room %d (%s)", code.c_str(),
                      s.key.c_str(), m.lines, s.room, s.size, s.lines, s.where);
    } else {
        std::snprintf(buf, sizeof buf, "%-6s %-26s %.0f px at %.1f px, room %.0f px: scale %.2f, floor %.2f (%s)",
                      code.c_str(), s.key.c_str(), m.width, s.size, s.room, m.scale, s.floor / s.size, s.where);
    }
    return buf;
}

std::set<std::string> wantedLanguages() {
    std::set<std::string> out;
    if (const char* env = std::getenv("TM_ROOM_LANGS")) {
        std::istringstream in(env);
        for (std::string code; in >> code;) out.insert(code);
    }
    return out;
}

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

// The table covers what it should: every upgrade and skill of the Nest
// twice (title, description), the two equip labels, four touch captions,
// the two banners, the texts of the side panels and the settings'
// difficulty hint; and the rooms are the ones the screens are known for.
TEST(TextRoom, SlotsCoverTheTightPlaces) {
    int titles = 0, descs = 0;
    std::map<std::string, const Slot*> byKey;
    for (const Slot& s : slots()) {
        byKey[s.key] = &s;
        if (s.lines > 1) ++descs;
        else if (s.key.rfind("up.", 0) == 0 || s.key.rfind("sk.", 0) == 0) ++titles;
    }
    const int cards = game::kUpgradeCount + game::skillCount();
    EXPECT_EQ(titles, cards);
    EXPECT_EQ(descs, cards);
    for (const char* key : {"nest.equip", "nest.equipped", "touch.fire", "touch.bomb", "touch.hyper", "touch.focus",
                            "hud.level_up", "hud.stage_clear"})
        EXPECT_EQ(byKey.count(key), 1u) << key;
    ASSERT_TRUE(byKey.count("up.armor_desc") && byKey.count("up.armor") && byKey.count("hud.stage_clear"));
    EXPECT_NEAR(byKey["up.armor_desc"]->room, 214, 1);
    EXPECT_EQ(byKey["up.armor_desc"]->lines, 2);
    EXPECT_NEAR(byKey["up.armor"]->room / 16, 9.5, 0.2);
    EXPECT_EQ(byKey["hud.stage_clear"]->room, 410);
    EXPECT_EQ(byKey["hud.level_up"]->room, 500);
    EXPECT_EQ(byKey["nest.equip"]->size, 16.5);
    // The side panels: thirteen labels on 184 px ribbons (the medal's among
    // them), the names the HUD looks up, both overdrive lines.
    std::map<std::string, int> where;
    for (const Slot& s : slots()) ++where[s.where];
    EXPECT_EQ(where["HUD panel label"], 13);
    EXPECT_EQ(where["HUD level line"], 10);
    EXPECT_EQ(where["HUD key hint"], 5);
    EXPECT_EQ(where["HUD overdrive line, touch"], 1);
    ASSERT_TRUE(byKey.count("hud.medal") && byKey.count("hud.stage_n"));
    EXPECT_EQ(byKey["hud.medal"]->room, 184);
    EXPECT_EQ(byKey["hud.medal"]->size, 11.5);
    EXPECT_EQ(byKey["hud.stage_n"]->room, 70);
    // The difficulty card's 516 px of content less the 15 its corner vines
    // reach into it on either side; drawn plain, down to 0.6 of 13 px.
    ASSERT_TRUE(byKey.count("difficulty.hint"));
    EXPECT_NEAR(byKey["difficulty.hint"]->room, 486, 1);
    EXPECT_EQ(byKey["difficulty.hint"]->size, 13);
    EXPECT_DOUBLE_EQ(byKey["difficulty.hint"]->floor / 13, 0.6);
    EXPECT_TRUE(byKey["difficulty.hint"]->plain);
    i18n::setLanguage("en");
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(i18n::T(kWeaponKeys[i]), gfx::weaponName(i)) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(i18n::T(kSubKeys[i]), gfx::subWeaponName(i)) << i;
        EXPECT_STREQ(i18n::T(kFormationKeys[i]), gfx::formationName(i)) << i;
    }
    const Slot& touchLine = *std::find_if(slots().begin(), slots().end(),
                                          [](const Slot& s) { return s.shown && s.key == "hud.hyper_ready"; });
    EXPECT_EQ(shownText(touchLine, "Overdrive ready \u2014 press F"), "Overdrive ready");
    EXPECT_EQ(shownText(*byKey["hud.stage_n"], "LEVEL %d"), "LEVEL");
}

// English fits everywhere; the same text six times over (and at least 80
// characters long, for the roomy rows of the side panels) fails in every
// slot, so the measure is not blind.
TEST(TextRoom, EnglishFitsAndADoubledTextDoesNot) {
    Surface sf;
    i18n::setLanguage("en");
    for (const Slot& s : slots()) {
        const std::string text = shownText(s, i18n::T(s.key.c_str()));
        const Measured m = measureShown(sf.cr, s, text);
        EXPECT_TRUE(m.fits) << describe("en", s, m);
        std::string planted = text;
        for (int i = 0; i < 5 || planted.size() < 80; ++i) planted += " " + text;
        const Measured d = measureShown(sf.cr, s, planted);
        EXPECT_FALSE(d.fits) << describe("en", s, d);
    }
}

// Every language, every slot: one line per failure, then a count per
// language.
TEST(TextRoom, EveryLanguageFitsItsSlots) {
    Surface sf;
    const std::set<std::string> only = wantedLanguages();
    const bool table = envSet("TM_ROOM_TABLE");
    std::map<std::string, int> failures;
    int measured = 0;
    for (const i18n::Language& lang : i18n::languages()) {
        if (!only.empty() && !only.count(lang.code)) continue;
        i18n::setLanguage(lang.code);
        ASSERT_EQ(i18n::effectiveLanguage(), lang.code);
        for (const Slot& s : slots()) {
            const std::string text = shownText(s, i18n::T(s.key.c_str()));
            const Measured m = measureShown(sf.cr, s, text);
            ++measured;
            if (table) std::printf("[room] %s %s\n", m.fits ? "ok  " : "FAIL", describe(lang.code, s, m).c_str());
            if (m.fits) continue;
            ++failures[lang.code];
            ADD_FAILURE() << "too wide: " << describe(lang.code, s, m) << "\n  \"" << text << "\"";
        }
    }
    EXPECT_GT(measured, 0) << "TM_ROOM_LANGS names no language";
    for (const auto& [code, n] : failures) std::printf("[room] %s: %d too wide\n", code.c_str(), n);
    std::fflush(stdout);
    i18n::setLanguage("en");
}

}  // namespace

namespace {

// Not a check: measures the candidates of TM_ROOM_TRY, when it is set.
TEST(TextRoom, TriesCandidates) {
    const char* file = std::getenv("TM_ROOM_TRY");
    if (!file || !*file) GTEST_SKIP() << "TM_ROOM_TRY names no file";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    Surface sf;
    for (std::string row; std::getline(in, row);) {
        const std::size_t tab = row.find('\t');
        if (row.empty() || row[0] == '#' || tab == std::string::npos) continue;
        const std::string key = row.substr(0, tab), text = row.substr(tab + 1);
        bool found = false;
        for (const Slot& s : slots()) {
            if (s.key != key) continue;
            found = true;
            const std::string shown = shownText(s, text);
            const Measured m = measureShown(sf.cr, s, shown);
            std::printf("[room] %s %s  \"%s\"\n", m.fits ? "ok  " : "FAIL", describe("try", s, m).c_str(),
                        shown.c_str());
        }
        if (!found) std::printf("[room] no slot for %s\n", key.c_str());
    }
    std::fflush(stdout);
}

}  // namespace
