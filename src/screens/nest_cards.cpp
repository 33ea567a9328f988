// The nest's cards: the grid of the open tab, each card's picture, level
// gems, description and action, and the purchases they make.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/ctx.h"
#include "app/switches.h"
#include "game/progress.h"
#include "game/purchase.h"
#include "game/skills.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "screens/nest.h"
#include "screens/nest_art.h"
#include "screens/sound.h"
#include "store/store.h"

namespace screens {

namespace orn = gfx::orn;

namespace {

// A card holds either a skill or an upgrade, and a skill index of 0 or more decides which. The key
// names the title's translation, gives the description's when "_desc" is added, and appears in the
// purchase log.
const char* cardKey(const NestCard& c) {
    return c.skill >= 0 ? game::skills()[c.skill].key : game::upgradeKey(static_cast<game::Upgrade>(c.upgrade));
}

orn::Ink thinInk(double u, unsigned colour) {
    orn::Ink ink = orn::inkPlain(u, colour);
    ink.bold = false;
    return ink;
}

// A wrapped, ellipsized paragraph of at most `lines` lines, `width` wide,
// its top-left at (x, y).
void paragraph(cairo_t* cr, double x, double y, double width, const std::string& text, double size, int lines,
               unsigned colour, double alpha) {
    // The layout is a new reference owned here, so it is released after showing. Pango places its
    // top-left corner at the current point, not its baseline, which is why y is the paragraph's
    // top.
    PangoLayout* layout = descriptionLayout(cr, width, text, size, lines);
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    gfx::pk::src(cr, colour, alpha);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

// One memo serves the cards of all tabs and is built at first use. dropCardFaces empties it, after
// which faces are painted again on demand.
gfx::PixelMemo& cardFaces() {
    static gfx::PixelMemo m(32);
    return m;
}

}  // namespace

void dropCardFaces() { cardFaces().clear(); }

namespace {

// A card's panel, icon, title, level gems or style, description, and the
// line where a closed card tells why or a full one says so; not its button.
// a: where the button goes. With ahead only what keeps a picture is drawn:
// the panel, the icon and, under a TextsAhead, the texts.
void cardFace(cairo_t* cr, const NestCard& c, const CardState& st, const gfx::Rect& r, const gfx::Rect& a, double u,
              const std::string& title, const std::string& desc, const std::string& note, bool full,
              bool ahead = false) {
    ui::panel(cr, r, 14 * u, 1);
    // The prefix keeps skill 3 and upgrade 3 from sharing one cached picture, since their indices
    // overlap.
    char iconKey[32];
    if (c.skill >= 0)
        std::snprintf(iconKey, sizeof iconKey, "nest.skill:%d", c.skill);
    else
        std::snprintf(iconKey, sizeof iconKey, "nest.icon:%d", c.upgrade);
    orn::blitCached(
        cr, iconKey, r.x + 16 * u, r.y + 14 * u, 55 * u, 55 * u,
        [c](cairo_t* k, double w, double h) { paintCardIcon(k, w, h, c.upgrade, c.skill); }, 1);
    // The veil goes over the panel and icon but before the texts, so a closed card looks dim while
    // its title and the reason stay readable.
    if (!st.open) gfx::fillRoundedRect(cr, r, 14 * u, 0x000000, 0.45);

    // Texts start right of the icon and end 16 units before the card's edge: a card 300 wide at u
    // = 1 leaves 300 - 16 - 81 = 203 for them.
    const double tx = r.x + 81 * u, room = r.x + r.w - 16 * u - tx;
    orn::Ink heading = orn::inkHeading(u);
    heading.outlineWidth = std::max(1.4 * u, 1.0);
    orn::text(cr, tx, r.y + 30 * u, title, 16 * u, room, gfx::Align::Left, st.style ? orn::inkGold(u) : heading);
    if (st.style) {
        orn::text(cr, tx, r.y + 56 * u, i18n::T("nest.style"), 12.5 * u, room, gfx::Align::Left, thinInk(u, 0xFFD27A));
    } else if (st.max > 0 && !ahead) {
        // Gems share the room but stand at most 22 units apart. With 203 units of room, 5 levels
        // give a step of 22 and radius 8, while 10 levels give 20.3 and about 7.7, so a long row
        // still fits. The check for max > 0 also guards this division.
        const double step = std::min(room / st.max, 22 * u), radius = std::min(0.38 * step, 8 * u);
        for (int i = 0; i < st.max; ++i)
            facetGem(cr, tx + 9 * u + i * step, r.y + 56 * u, radius, c.skill >= 0 ? 0x60B0FF : 0x30E09A, i < st.level);
    }
    const int lines = r.h < 186 * u ? 2 : 3;
    // A black copy shifted by about a pixel is drawn first as the shadow of the text painted over
    // it. Both calls must use the same width, size and line count, or their lines would break
    // differently.
    if (!ahead) paragraph(cr, r.x + 18 * u + 0.8, r.y + 68 * u + 1.2, r.w - 36 * u, desc, 12.5 * u, lines, 0x000000, 0.7);
    if (!ahead) paragraph(cr, r.x + 18 * u, r.y + 68 * u, r.w - 36 * u, desc, 12.5 * u, lines, st.open ? 0xE8DCC0 : 0x9A9080, 1);

    const double ay = a.y + 0.5 * a.h, ax = a.x + 0.5 * a.w;
    if (!st.open) {
        orn::text(cr, r.x + 18 * u, ay, note, 12.5 * u, r.w - 36 * u, gfx::Align::Left, thinInk(u, 0xFFB070));
    } else if (full && !ahead) {
        // The ribbon's size is given in unscaled units, so the context is moved and scaled for it.
        // The note comes after the restore because its coordinates already include u.
        cairo_save(cr);
        cairo_translate(cr, ax, ay);
        cairo_scale(cr, u, u);
        orn::ribbon(cr, 0, 0, 106, 22, 0, 0, orn::Cloth::Green);
        cairo_restore(cr);
        orn::text(cr, ax, ay - u, note, 13.5 * u, 96 * u, gfx::Align::Center, orn::inkGold(u));
    }
}

}  // namespace

// The caller owns the returned layout and must g_object_unref it. Width and size are in user
// units; the text is copied into the layout.
PangoLayout* descriptionLayout(cairo_t* cr, double width, const std::string& text, double size, int lines) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, gfx::kUiFamily);
    // Pango counts in 1/PANGO_SCALE units, and the absolute size keeps the font's resolution
    // setting out of it, so text scales with u alone.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // A negative height means a number of lines instead of a distance. Ellipsizing at the end
    // needs this limit to know where to cut.
    pango_layout_set_height(layout, -lines);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    if (i18n::rtl()) {
        // Pango takes a paragraph's direction from its first strong letter
        // and then mirrors left and right alignment, so asking for the right
        // edge put Arabic flush left, and a text opening with a Latin word
        // would turn left to right. The language decides instead, and the
        // alignment means what it says.
        pango_layout_set_auto_dir(layout, false);
        // The context was created along with this layout, so changing its direction affects no
        // other text. The layout must then be told of the change, or it could keep using what it
        // had worked out before.
        pango_context_set_base_dir(pango_layout_get_context(layout), PANGO_DIRECTION_RTL);
        pango_layout_context_changed(layout);
        pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
    }
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Tab 0 lists the upgrades in enum order; tab t shows the skills of group t - 1 in table order, so
// tab 3 shows group 2. Positions in this list are the card indices that cardArea and cardAhead
// use.
std::vector<NestCard> nestCards(int tab) {
    std::vector<NestCard> cards;
    if (tab <= 0) {
        for (int u = 0; u < game::kUpgradeCount; ++u) cards.push_back({.upgrade = u});
        return cards;
    }
    const auto& table = game::skills();
    for (int s = 0; s < static_cast<int>(table.size()); ++s)
        if (table[s].group == tab - 1) cards.push_back({.skill = s});
    return cards;
}

// The price is filled in only below the top level, so callers compare the level with max before
// using it. The next price is looked up with the current level: at level 2 it is the cost of going
// to 3.
CardState cardState(const game::Progress& p, const NestCard& c) {
    CardState st;
    if (c.skill >= 0) {
        const game::Skill& s = game::skills()[c.skill];
        st.level = game::skillRank(p, c.skill);
        st.max = s.maxRank;
        st.open = game::skillOpen(p, c.skill);
        st.style = game::skillStyle(s);
        if (st.level < st.max) st.price = game::skillPrice(c.skill, st.level);
    } else {
        const auto u = static_cast<game::Upgrade>(c.upgrade);
        st.level = p.upgrades[c.upgrade];
        st.max = game::upgradeMax(u);
        if (st.level < st.max) st.price = game::upgradePrice(u, st.level);
    }
    return st;
}

// The world is checked before the required skill, so a card closed for both reasons names the
// world. Worlds count from 0 but are shown from 1: minWorld 4 reads as world 5. The result is
// empty when the skill has neither condition.
std::string lockedLine(const game::Progress& p, int skill) {
    const game::Skill& s = game::skills()[skill];
    if (s.minWorld > game::worldReached(p)) return ui::fmt("nest.from_world", s.minWorld + 1);
    if (s.requiresSkill < 0) return {};
    char line[256];
    std::snprintf(line, sizeof line, i18n::T("nest.needs"), i18n::T(game::skills()[s.requiresSkill].key));
    return line;
}

// One affordable card is enough, so the search stops there. Full cards are ruled out before their
// unset price is compared.
bool tabOffers(const game::Progress& p, int tab) {
    for (const NestCard& c : nestCards(tab)) {
        const CardState st = cardState(p, c);
        if (st.open && st.level < st.max && p.credits >= st.price) return true;
    }
    return false;
}

void buy(const NestCard& c) {
    game::Progress& p = store::progress();
    // The level is read before the purchase, so that level + 1 in the log names the level just
    // bought.
    const int level = cardState(p, c).level;
    const std::int64_t price =
        c.skill >= 0 ? game::buySkill(p, c.skill) : game::buyUpgrade(p, static_cast<game::Upgrade>(c.upgrade));
    store::saveProgress();
    cue(Cue::Buy);
    platform::logInfo("hangar", "bought %s level %d for %ld, credits left %ld", cardKey(c), level + 1,
                      static_cast<long>(price), static_cast<long>(p.credits));
}

void toggleStyle(int skill) {
    game::Progress& p = store::progress();
    const int chosen = game::toggleStyle(p, skill);
    store::saveProgress();
    cue(Cue::Tick);
    platform::logInfo("hangar", "weapon %d style %d", game::skills()[skill].group, chosen);
}

namespace {

// Where the cards of a tab of n cards lie, before scrolling.
struct CardGrid {
    int columns = 0, rows = 0;
    double w = 0, h = 0, g = 0, top = 0, left = 0;
    // The layout depends on the number of cards, so callers must pass the whole tab's count even
    // when they draw only some of them.
    CardGrid(const NestLayout& l, double u, int n) : g(12 * u), top(l.cards.y + 8 * u), left(l.areaX) {
        columns = l.areaW > 760 * u ? 3 : 2;
        // Rounds up so that a part-filled row counts: 7 cards in 3 columns take 3 rows.
        rows = (n + columns - 1) / columns;
        w = (l.areaW - (columns - 1) * g) / columns;
        const double v = (l.cards.h - 16 * u - (rows - 1) * g) / rows;
        // Rows share the visible height within 158 to 210 units. At u = 1 and 500 units of height,
        // 2 rows would get 236 and are held to 210; 3 rows would get about 153 and are raised to
        // 158, which makes the grid taller than the view and leaves the rest to scrolling.
        h = v < 158 * u ? 158 * u : std::min(v, 210 * u);
    }
    gfx::Rect card(int k) const {
        const int col = k % columns, row = k / columns;
        return {left + col * (w + g), top + row * (h + g), w, h};
    }
};

// The place of a card's button in r.
gfx::Rect buttonRect(const gfx::Rect& r, double u) { return {r.x + r.w - 132 * u, r.y + r.h - 48 * u, 116 * u, 36 * u}; }

}  // namespace

// Draws the cards first up to, but not including, last. The range is clamped to the tab, and every
// card keeps the place it has in the full grid, so a tab can be drawn in parts.
void Hangar::cardArea(app::Ctx& ctx, const NestLayout& l, int first, int last, bool panelsOnly) {
    const double u = ctx.uiScale;
    const std::vector<NestCard> cards = nestCards(tab);
    const int n = static_cast<int>(cards.size());
    const CardGrid grid(l, u, n);
    ui::scrollBegin(ctx, scroll, l.cards);
    for (int k = std::max(first, 0); k < std::min(last, n); ++k) {
        const gfx::Rect r = grid.card(k);
        if (panelsOnly)
            ui::panel(ctx.overlay, r, 14 * u, 1);
        else
            card(ctx, cards[k], r);
    }
    // The content height covers all rows, whatever range was drawn, so the scroll limits don't
    // change with it.
    ui::scrollEnd(ctx, scroll, l.cards, 16 * u + grid.rows * (grid.h + grid.g));
}

// Prepares card k of tab t, which need not be the open one; an index outside the tab does nothing.
void Hangar::cardAhead(app::Ctx& ctx, const NestLayout& l, int t, int k) {
    const double u = ctx.uiScale;
    const std::vector<NestCard> cards = nestCards(t);
    if (k < 0 || k >= static_cast<int>(cards.size())) return;
    const NestCard& c = cards[k];
    const game::Progress& p = store::progress();
    const CardState st = cardState(p, c);
    const gfx::Rect r = CardGrid(l, u, static_cast<int>(cards.size())).card(k);
    // The same rule as in card, so that the note prepared here is the one drawn later.
    const bool full = st.open && !(st.style && st.level >= 1) && st.level >= st.max;
    const std::string key = cardKey(c);
    const std::string note = !st.open ? lockedLine(p, c.skill) : full ? i18n::T("hangar.max") : std::string();
    // Must stay alive until cardFace has returned, hence a named local and not a temporary.
    const orn::TextsAhead texts;
    cardFace(ctx.overlay, c, st, r, buttonRect(r, u), u, i18n::T(key.c_str()), {}, note, full, true);
}

void Hangar::card(app::Ctx& ctx, const NestCard& c, const gfx::Rect& r) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const game::Progress& p = store::progress();
    const CardState st = cardState(p, c);
    const gfx::Rect a = buttonRect(r, u);
    const double ay = a.y + 0.5 * a.h;
    // A style already bought gets an equip button and never counts as full, though its level may
    // have reached max.
    const bool equips = st.open && st.style && st.level >= 1;
    const bool full = st.open && !equips && st.level >= st.max;
    // Everything but the card's button stays as it was from frame to frame
    // until the card's state, place or language changes: the paragraphs'
    // layouts alone took a good part of the nest's frame.
    const std::string key = cardKey(c);
    const std::string title = i18n::T(key.c_str()), desc = i18n::T((key + "_desc").c_str());
    const std::string note = !st.open ? lockedLine(p, c.skill) : full ? i18n::T("hangar.max") : std::string();
    // Whatever cardFace draws from must be in this key, or a stale face would stay on screen. The
    // button's place follows from r and u, and full from the state, so neither is added; price and
    // credits belong to the button, which is drawn afresh.
    gfx::MemoKey face;
    face.add(c.upgrade).add(c.skill).add(st.level).add(st.max).add(st.open).add(st.style);
    face.add(r.x).add(r.y).add(r.w).add(r.h).add(u).add(i18n::rtl()).add(title).add(desc).add(note);
    if (st.style) face.add(i18n::T("nest.style"));
    cardFaces().draw(cr, r, std::move(face), [&] { cardFace(cr, c, st, r, a, u, title, desc, note, full); });

    if (equips) {
        // Pressing the button on an equipped style also calls toggleStyle, so one button serves
        // both ways.
        const bool equipped = p.variants[game::skills()[c.skill].group] == st.style;
        if (ui::button(ctx, focus, a, i18n::T(equipped ? "nest.equipped" : "nest.equip"),
                       equipped ? ui::Style::Primary : ui::Style::Normal))
            toggleStyle(c.skill);
    } else if (st.open && !full) {
        const bool affordable = p.credits >= st.price;
        char label[32];
        // Two spaces leave room for the crystal.
        std::snprintf(label, sizeof label, "  %ld", static_cast<long>(st.price));
        const bool pressed = ui::button(ctx, focus, a, label, affordable ? ui::Style::Primary : ui::Style::Normal,
                                        {}, affordable);
        // Drawn after the button so that it lies on top of it, in the gap left by the label's two
        // spaces.
        crystalIcon(cr, a.x + 26 * u, ay, 18 * u, affordable ? 0.4 : 0);
        if (pressed) {
            buy(c);
        } else if (app::testSwitches().bot && botReady && affordable) {
            // Clearing botReady here stops the later cards of this frame from buying too. The else
            // keeps a press and the bot from buying the same card twice.
            botReady = false;
            botTime = 0;
            buy(c);
        }
    }
}

}  // namespace screens
