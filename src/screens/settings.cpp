/*
 * Runs the settings page: five cards whose widgets write straight into store::settings(), and a
 * language list laid over them. Each frame update places the cards with settingsLayout, runs them
 * inside one scroll area and gathers whether anything changed. A change takes effect in the
 * settings at once but is written out only when the mouse button is up. While the language list is
 * open, the page beneath is still drawn but gets no keys, clicks or wheel; the list gets them
 * afterwards. The order in update therefore matters: copy the input, withhold it, run the page,
 * give it back, run the list.
 */
#include "screens/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "app/ctx.h"
#include "app/nav.h"
#include "game/records.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "screens/ending.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"

namespace screens {

namespace orn = gfx::orn;

namespace {

constexpr double kRow = 50;  // R, in u
constexpr double kGap = 18;  // between cards, in u

// The input of one frame that the page must not see while the list is open.
struct Input {
    std::vector<app::UiKey> keys;
    double mouseX = 0, mouseY = 0;
    bool mouseDown = false, mousePressed = false, mouseReleased = false;
    double wheel = 0;

    // The copy has to be taken before withhold, which empties the same fields in the context.
    explicit Input(const app::Ctx& c)
        : keys(c.keys), mouseX(c.mouseX), mouseY(c.mouseY), mouseDown(c.mouseDown), mousePressed(c.mousePressed),
          mouseReleased(c.mouseReleased), wheel(c.wheel) {}
    void giveBack(app::Ctx& c) const {
        c.keys = keys;
        c.mouseX = mouseX;
        c.mouseY = mouseY;
        c.mouseDown = mouseDown;
        c.mousePressed = mousePressed;
        c.mouseReleased = mouseReleased;
        c.wheel = wheel;
    }
    // The pointer keeps its position; only keys, buttons and wheel are emptied.
    static void withhold(app::Ctx& c) {
        c.keys.clear();
        c.mouseDown = c.mousePressed = c.mouseReleased = false;
        c.wheel = 0;
    }
};

// Leaves 22u at each side, 54u above for the heading and 10u below. The heights in settingsLayout
// count on this: 64u + 3R leaves exactly three rows.
gfx::Rect contentArea(const gfx::Rect& card, double u) {
    return {card.x + 22 * u, card.y + 54 * u, card.w - 44 * u, card.h - 64 * u};
}

// One memo shared by the cards and kept until the program ends, so it outlives a single visit to
// the page. The key in card() tells the cards apart.
gfx::PixelMemo& cardFrames() {
    static gfx::PixelMemo m(8);
    return m;
}

// Draws one card and returns its content area. The panel, the icon and the
// heading are replayed while nothing in them or under them changes: the
// panels' blends were a good part of the page's frame.
gfx::Rect card(app::Ctx& ctx, const gfx::Rect& r, Icon icon, const std::string& title) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    gfx::MemoKey key;
    // Whatever the painting below depends on must be in the key. A value left out would let an
    // outdated picture be replayed after that value changed.
    key.add(r.x).add(r.y).add(r.w).add(r.h).add(u).add(icon).add(i18n::rtl()).add(title);
    cardFrames().draw(cr, r, std::move(key), [&] {
        ui::panel(cr, r, 18 * u, 1);
        const double cx = r.x + 36 * u, cy = r.y + 30 * u;
        gfx::fillCircle(cr, cx, cy, 16 * u, 0x120A04, 0.85);
        // Starts the ring on its own, so no line runs to it from an earlier current point.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 16 * u, 0, 2 * std::numbers::pi);
        orn::gold(cr, r.x + 20 * u, cy - 16 * u, r.x + 46 * u, cy + 20 * u);
        cairo_set_line_width(cr, 2 * u);
        cairo_stroke(cr);
        drawIcon(cr, icon, cx, cy, 10 * u);
        orn::Ink ink = orn::inkHeading(u);
        ink.outlineWidth = std::max(1.0, 1.5 * u);
        orn::text(cr, r.x + 62 * u, cy, title, 18 * u, r.w - 90 * u, gfx::Align::Left, ink);
    });
    return contentArea(r, u);
}

gfx::Rect row(const gfx::Rect& content, int i, double u) {
    return {content.x, content.y + i * kRow * u, content.w, kRow * u};
}

// Faint gold lines between the rows of a card.
void separators(app::Ctx& ctx, const gfx::Rect& content, int rows) {
    const double u = ctx.uiScale;
    // Starts at 1 because lines go only between rows: three rows get lines at 50u and 100u.
    for (int i = 1; i < rows; ++i) {
        const double y = content.y + i * kRow * u;
        gfx::drawLine(ctx.overlay, content.x, y, content.x + content.w, y, 1, 0xE0A83C, 0.22);
    }
}

// With sound off a volume of 0 is sent while the stored volumes stay, so switching sound on again
// brings the old levels back.
void sendVolumes(bool effects, bool music) {
    const game::Settings& s = store::settings();
    if (effects) cue(Cue::EffectsVolume, s.soundOn ? s.sfxVolume : 0);
    if (music) cue(Cue::MusicVolume, s.soundOn ? s.musicVolume : 0);
}

}  // namespace

// Shapes are given in units of s around (cx, cy) and reach roughly one unit out. Each case ends in
// a stroke or fill, which empties the path, so nothing leaks into the next shape; save and restore
// keep colour, line width and caps from the caller.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s) {
    using std::numbers::pi;
    cairo_save(cr);
    gfx::setColor(cr, 0xF2C860, 1);
    cairo_set_line_width(cr, std::max(1.5, 0.16 * s));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    // Leaves the current point at the line's end, which the speaker shape below builds on.
    auto line = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, cx + x0 * s, cy + y0 * s);
        cairo_line_to(cr, cx + x1 * s, cy + y1 * s);
    };
    switch (icon) {
        case Icon::Display:
            gfx::roundedRectPath(cr, {cx - 0.9 * s, cy - 0.65 * s, 1.8 * s, 1.15 * s}, 0.15 * s);
            line(-0.35, 0.85, 0.35, 0.85);
            line(0, 0.5, 0, 0.85);
            cairo_stroke(cr);
            break;
        case Icon::Controls: {
            static constexpr double kPlus[12][2] = {{-0.3, -0.9}, {0.3, -0.9}, {0.3, -0.3},  {0.9, -0.3},
                                                     {0.9, 0.3},   {0.3, 0.3},  {0.3, 0.9},   {-0.3, 0.9},
                                                     {-0.3, 0.3},  {-0.9, 0.3}, {-0.9, -0.3}, {-0.3, -0.3}};
            // The path is empty here, so cairo takes the first line_to as a move_to and the plus
            // needs no separate start.
            for (const auto& p : kPlus) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
            cairo_close_path(cr);
            cairo_stroke(cr);
            break;
        }
        case Icon::Language:
            cairo_arc(cr, cx, cy, 0.85 * s, 0, 2 * pi);
            cairo_stroke(cr);
            // The meridian: the same circle squeezed; stroked unsqueezed.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, 0.4, 1);
            cairo_arc(cr, 0, 0, 0.85 * s, 0, 2 * pi);
            cairo_restore(cr);
            cairo_stroke(cr);
            line(-0.85, 0, 0.85, 0);
            cairo_stroke(cr);
            break;
        case Icon::Gear:
            // Eight teeth, one every 45 degrees, gathered in one path and stroked together.
            for (int k = 0; k < 8; ++k) {
                const double a = k * pi / 4;
                line(0.6 * std::cos(a), 0.6 * std::sin(a), 0.95 * std::cos(a), 0.95 * std::sin(a));
            }
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy, 0.62 * s, 0, 2 * pi);
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy, 0.22 * s, 0, 2 * pi);
            cairo_fill(cr);
            break;
        case Icon::Difficulty:
            for (int i = 0; i < 4; ++i) {
                // Bars of 0.45, 0.83, 1.21 and 1.59 s stand on a common baseline at cy + 0.8 s,
                // with their middles 0.5 s apart.
                const double bh = (0.45 + 0.38 * i) * s;
                cairo_rectangle(cr, cx - 0.75 * s + 0.5 * s * i - 0.14 * s, cy + 0.8 * s - bh, 0.28 * s, bh);
            }
            cairo_fill(cr);
            break;
        case Icon::Sound:
        // An icon value without a case of its own also gets the speaker.
        default:
            line(-0.85, -0.3, -0.45, -0.3);
            // Goes on from the end of the line above, so the speaker's outline is one closed shape
            // that can be filled.
            cairo_line_to(cr, cx + 0.05 * s, cy - 0.75 * s);
            cairo_line_to(cr, cx + 0.05 * s, cy + 0.75 * s);
            cairo_line_to(cr, cx - 0.45 * s, cy + 0.3 * s);
            cairo_line_to(cr, cx - 0.85 * s, cy + 0.3 * s);
            cairo_close_path(cr);
            cairo_fill(cr);
            for (double r : {0.67, 0.99}) {
                // Without a new sub-path cairo would join the two sound waves with a straight
                // line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + 0.05 * s, cy, r * s, -0.7, 0.7);
            }
            cairo_stroke(cr);
            break;
    }
    cairo_restore(cr);
}

// Works from the window size and scale alone. At w = 1280 and u = 1 there are two columns of 560,
// since (1280 - 80 - 18) / 2 = 591 is capped; with the gap they take 1138, so the left one starts
// at 71. Sound and display fill the left column, the others the right; below 1100u the five stand
// in one column in the order of the page's calls.
SettingsLayout settingsLayout(double w, double h, double u) {
    SettingsLayout l;
    const double R = kRow * u, gap = kGap * u;
    l.columns = w >= 1100 * u ? 2 : 1;
    const double colW = l.columns == 2 ? std::min((w - 80 * u - gap) / 2, 560 * u) : std::min(720 * u, w - 60 * u);
    const double total = l.columns == 2 ? 2 * colW + gap : colW;
    const double left = (w - total) / 2;
    l.viewport = {0, 72 * u, w, h - 76 * u};
    const double top = l.viewport.y + 14 * u;
    auto below = [&](const gfx::Rect& r) { return r.y + r.h + gap; };
    l.sound = {left, top, colW, 64 * u + 3 * R};
    l.display = {left, below(l.sound), colW, 64 * u + 3 * R};
    const double x2 = l.columns == 2 ? left + colW + gap : left;
    l.controls = {x2, l.columns == 2 ? top : below(l.display), colW, 64 * u + 4 * R};
    l.difficulty = {x2, below(l.controls), colW, 64 * u + 3 * R};
    l.language = {x2, below(l.difficulty), colW, 64 * u + R};
    // Two columns end at different heights, and the lower end decides how far the page scrolls.
    const double bottom = std::max(l.language.y + l.language.h, l.display.y + l.display.h);
    // Measured from the viewport's top at 72u, with a gap left under the last card. In the example
    // above the language card ends at 714, which gives 714 + 18 - 72 = 660.
    l.contentHeight = bottom + gap - 72 * u;
    return l;
}

// The hint takes the place of the card's third row, 8u below the two rows of tier buttons.
TextLine difficultyHint(const gfx::Rect& card, double u) {
    const gfx::Rect c = contentArea(card, u);
    // The vines climbing the card's lower corners curl in at the hint's
    // height: the line keeps from them what the content keeps from the frame.
    const double inset = ui::panelOrnamentWidth(card);
    return {.x = c.x + inset,
            .y = c.y + 2 * kRow * u + 8 * u,
            .w = c.w - 2 * inset,
            .size = std::round(13 * u),
            .minScale = 0.6};
}

// A setting that matches no listed code, such as "auto", is shown as the system's language.
std::string languageLabel(const std::string& setting) {
    for (const i18n::Language& lang : i18n::languages())
        if (lang.code == setting) return lang.name;
    return i18n::T("settings.system");
}

Settings::Settings() {
    const char* tab = std::getenv("OVMOLTAVEN_TAB");
    // With this variable set to "language" the page starts with its list open. The first update
    // then counts the list as already open, so it takes input from that frame on.
    languageOpen = tab && std::strcmp(tab, "language") == 0;
    platform::logInfo("screen", "settings");
}

void Settings::update(app::Ctx& ctx) {
    const double u = ctx.uiScale;
    drawBackdrop(ctx);
    ui::dim(ctx, 0.55);
    // Kept for the whole frame: the list gets its input from this copy, and so does the context at
    // the end.
    const Input input(ctx);
    const bool listWasOpen = languageOpen;
    if (languageOpen) Input::withhold(ctx);

    ui::begin(ctx, focus);
    ui::screenTitle(ctx, i18n::T("settings.title"));
    // Under the list the back button is hidden but keeps its place, so the
    // rows keep theirs and the focus is on the language row when it closes.
    if (languageOpen) {
        ui::keepPlace(focus);
    } else if (ui::backButton(ctx, focus)) {
        // Leaving writes the settings at once and does not wait for the delayed save below.
        store::saveSettings();
        saveDue = false;
        nav::pop();
    }
    const SettingsLayout l = settingsLayout(ctx.w, ctx.h, u);
    ui::scrollBegin(ctx, scroll, l.viewport);
    bool changed = soundCard(ctx, l.sound);
    // Joined with |= and not ||, because each card has to run to be drawn, even after an earlier
    // one has reported a change.
    changed |= displayCard(ctx, l.display);
    changed |= controlsCard(ctx, l.controls);
    changed |= difficultyCard(ctx, l.difficulty);
    // Reports no change, as this card only opens the list; the language itself changes in
    // languageList.
    languageCard(ctx, l.language);
    ui::scrollEnd(ctx, scroll, l.viewport, l.contentHeight);
    ui::end(focus);

    // The frame that opened the list gives it no input: the Ok or the click
    // that opened it would otherwise pick an entry and close it at once.
    if (languageOpen) {
        if (listWasOpen) input.giveBack(ctx);
        else Input::withhold(ctx);
        // Comes after the page's scroll area and focus are closed, so the list is drawn over the
        // cards and outside their scrolling.
        changed |= languageList(ctx);
    }
    // Has to come before the save below, which needs the real state of the mouse button, and
    // leaves the context as update received it.
    input.giveBack(ctx);

    if (changed) saveDue = true;
    // A slider being dragged can report a change on many frames; waiting for the release saves
    // once. Changes made with the keys are saved in the same frame if no button is held.
    if (saveDue && !ctx.mouseDown) {
        store::saveSettings();
        saveDue = false;
    }
}

bool Settings::soundCard(app::Ctx& ctx, const gfx::Rect& r) {
    const double u = ctx.uiScale;
    // A reference into the store: the widgets write through pointers to its fields, and the
    // returned flag only tells update that a save is due.
    game::Settings& s = store::settings();
    const gfx::Rect c = card(ctx, r, Icon::Sound, i18n::T("settings.sound"));
    separators(ctx, c, 3);
    bool changed = false;
    if (ui::toggle(ctx, focus, row(c, 0, u), i18n::T("settings.sound"), &s.soundOn)) {
        // The switch silences or restores both kinds of sound, so both volumes are sent; each
        // slider sends only its own.
        sendVolumes(true, true);
        changed = true;
    }
    if (ui::slider(ctx, focus, row(c, 1, u), i18n::T("settings.volume"), &s.sfxVolume)) {
        sendVolumes(true, false);
        changed = true;
    }
    if (ui::slider(ctx, focus, row(c, 2, u), i18n::T("settings.music"), &s.musicVolume)) {
        sendVolumes(false, true);
        changed = true;
    }
    return changed;
}

bool Settings::displayCard(app::Ctx& ctx, const gfx::Rect& r) {
    const double u = ctx.uiScale;
    game::Settings& s = store::settings();
    const gfx::Rect c = card(ctx, r, Icon::Display, i18n::T("settings.display"));
    separators(ctx, c, 3);
    // The main loop applies a new window mode on its next frame.
    bool changed = ui::toggle(ctx, focus, row(c, 0, u), i18n::T("settings.fullscreen"), &s.fullscreen);
    const std::vector<std::string> effects = {i18n::T("settings.effects_low"), i18n::T("settings.effects_medium"),
                                              i18n::T("settings.effects_high")};
    changed |= ui::choice(ctx, focus, row(c, 1, u), i18n::T("settings.effects"), effects, &s.effects);
    changed |= ui::toggle(ctx, focus, row(c, 2, u), i18n::T("settings.shake"), &s.screenShake);
    return changed;
}

bool Settings::controlsCard(app::Ctx& ctx, const gfx::Rect& r) {
    const double u = ctx.uiScale;
    game::Settings& s = store::settings();
    const gfx::Rect c = card(ctx, r, Icon::Controls, i18n::T("settings.controls"));
    separators(ctx, c, 4);
    bool changed = ui::toggle(ctx, focus, row(c, 0, u), i18n::T("settings.autofire"), &s.autoFire);
    changed |= ui::toggle(ctx, focus, row(c, 1, u), i18n::T("settings.hitbox"), &s.showHitbox);
    const std::vector<std::string> modes = {i18n::T("settings.touch_auto"), i18n::T("settings.touch_on"),
                                            i18n::T("settings.touch_off")};
    changed |= ui::choice(ctx, focus, row(c, 2, u), i18n::T("settings.touch"), modes, &s.touchMode);
    const gfx::Rect edit = row(c, 3, u);
    if (ui::button(ctx, focus, {edit.x, edit.y + 5 * u, edit.w, edit.h - 10 * u}, i18n::T("settings.touch_edit"))) {
        // Writes out changes that may still be waiting before the touch setup screen is pushed.
        store::saveSettings();
        nav::push(nav::TouchSetup, 0);
    }
    return changed;
}

bool Settings::difficultyCard(app::Ctx& ctx, const gfx::Rect& r) {
    const double u = ctx.uiScale, R = kRow * u;
    game::Settings& s = store::settings();
    const game::Progress& p = store::progress();
    const gfx::Rect c = card(ctx, r, Icon::Difficulty, i18n::T("settings.difficulty"));
    // Three buttons and the two gaps of 8u between them fill the width.
    const double bw = (c.w - 16 * u) / 3;
    bool changed = false;
    for (int t = 0; t < 6; ++t) {
        // Tiers 0 to 2 stand in the upper row and 3 to 5 in the lower: tier 4 gets column 1 and
        // row 1.
        const gfx::Rect b{c.x + (t % 3) * (bw + 8 * u), c.y + 4 * u + (t / 3) * R, bw, R - 8 * u};
        // The stored tier stays the main button even while it is locked.
        const ui::Style style = t == s.difficulty ? ui::Style::Primary : ui::Style::Normal;
        const bool open = tierRow(t, p, s).open;
        // The button call comes first in the condition so that the current tier is drawn too;
        // pressing that one changes nothing and causes no save.
        if (ui::button(ctx, focus, b, i18n::T(tierKey(t)), style, {}, open) && t != s.difficulty) {
            s.difficulty = t;
            changed = true;
        }
    }
    const TextLine line = difficultyHint(r, u);
    gfx::TextStyle hint;
    hint.size = line.size;
    hint.rgb = 0xD8C8A4;
    hint.maxWidth = line.w;
    hint.minScale = line.minScale;
    // The hint starts at the edge its language starts at.
    const bool rtl = i18n::rtl();
    hint.align = static_cast<int>(rtl ? gfx::Align::Right : gfx::Align::Left);
    gfx::drawText(ctx.overlay, rtl ? line.x + line.w : line.x, line.y, i18n::T("difficulty.hint"), hint);
    return changed;
}

void Settings::languageCard(app::Ctx& ctx, const gfx::Rect& r) {
    const gfx::Rect c = card(ctx, r, Icon::Language, i18n::T("settings.language"));
    const std::string value = languageLabel(store::settings().language);
    // The dropdown is called in either state so that it stays drawn under the open list, but a
    // press opens the list only when it is closed.
    if (ui::dropdown(ctx, focus, row(c, 0, ctx.uiScale), i18n::T("settings.language"), value, languageOpen) &&
        !languageOpen) {
        languageOpen = true;
        // Each opening starts from a fresh scroll state, not from where the list was left.
        listScroll = ui::Scroll{};
    }
}

// Returns true only when an entry was picked, which makes update save. Entry 0 is the system's
// language, so language i of the list stands at entry i + 1.
bool Settings::languageList(app::Ctx& ctx) {
    game::Settings& s = store::settings();
    const std::vector<i18n::Language>& langs = i18n::languages();
    std::vector<std::string> items;
    items.reserve(langs.size() + 1);
    items.emplace_back(i18n::T("settings.system"));
    // Stays 0, the system entry, when the stored code matches none of the languages.
    int current = 0;
    for (std::size_t i = 0; i < langs.size(); ++i) {
        items.push_back(langs[i].name);
        if (langs[i].code == s.language) current = static_cast<int>(i) + 1;
    }
    // The list has a focus of its own, so moving through it leaves the page's focus where it was.
    ui::begin(ctx, listFocus);
    const int chosen = ui::dropdownList(ctx, listFocus, listScroll, i18n::T("settings.language"), items, current);
    ui::end(listFocus);
    // -2 closes the list without a choice; any other negative value leaves it open for the next
    // frame.
    if (chosen == -2) languageOpen = false;
    if (chosen < 0) return false;
    // Takes off the one place the system entry adds: entry 3 is langs[2].
    s.language = chosen == 0 ? std::string("auto") : langs[static_cast<std::size_t>(chosen) - 1].code;
    // The cards were drawn earlier in this frame, so they show the new language from the next one
    // on.
    i18n::setLanguage(s.language);
    languageOpen = false;
    return true;
}

std::unique_ptr<app::Screen> makeSettings() { return std::make_unique<Settings>(); }

}  // namespace screens
