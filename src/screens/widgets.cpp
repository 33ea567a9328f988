// Widget frame, focus, screen furniture, formatters and buttons. Scroll
// areas and the drop-down list are in widgets_scroll.cpp.
#include "screens/widgets.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/ctx.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "screens/widgets_kit.h"

namespace ui {

namespace orn = gfx::orn;
namespace pk = gfx::pk;

namespace {

// A menu repaints the same furniture and buttons frame after frame over a
// cleared overlay; replaying their pixels spares cairo nearly all of it.
// Enough entries for the largest screen's buttons, so a screen never
// evicts its own.
gfx::PixelMemo& memo() {
    static gfx::PixelMemo m(64);
    return m;
}

// Only the whole-window dim is kept here: it is by far the largest.
gfx::PixelMemo& dimMemo() {
    static gfx::PixelMemo m(2);
    return m;
}

}  // namespace

namespace kit {

gfx::PixelMemo& buttonMemo() { return memo(); }

}  // namespace kit

// -- Frame and focus ----------------------------------------------------------

void begin(app::Ctx& ctx, Focus& focus) {
    focus.counter = 0;
    focus.keyNav = false;
    const int n = focus.count > 0 ? focus.count : 1;
    // One step per frame however many repeats arrived: a held key moves the
    // focus at the frame rate, not in bursts.
    if (kit::hasKey(ctx, app::UiKey::Down)) {
        focus.keyNav = true;
        focus.cur = (focus.cur + 1) % n;
    }
    if (kit::hasKey(ctx, app::UiKey::Up)) {
        focus.keyNav = true;
        focus.cur = (focus.cur + n - 1) % n;
    }
    focus.cur = std::max(0, std::min(focus.cur, n - 1));
}

void end(Focus& focus) { focus.count = focus.counter; }

void keepPlace(Focus& focus) { ++focus.counter; }

namespace kit {

bool hasKey(const app::Ctx& ctx, app::UiKey key) {
    return std::find(ctx.keys.begin(), ctx.keys.end(), key) != ctx.keys.end();
}

}  // namespace kit

// -- Furniture ------------------------------------------------------------------

namespace {

// The frame's width of a panel over r, and whether its corners carry vines.
double panelBorder(const gfx::Rect& r) { return std::clamp(0.075 * std::min(r.w, r.h), 4.0, 13.0); }
bool panelOrnate(const gfx::Rect& r) { return std::min(r.w, r.h) > 70; }

}  // namespace

void panel(cairo_t* cr, const gfx::Rect& r, double /*radius*/, double alpha) {
    const double border = panelBorder(r);
    const bool ornate = panelOrnate(r);
    char key[48];
    std::snprintf(key, sizeof key, "ui.panel:%.1f", border);
    orn::blitCached(cr, key, r.x, r.y, r.w, r.h,
                    [border, ornate](cairo_t* c, double w, double h) {
                        orn::woodPanel(c, w, h, border, 0x0C1024, 0x1C1838, ornate);
                    },
                    alpha);
}

double panelOrnamentWidth(const gfx::Rect& r) {
    if (!panelOrnate(r)) return 0;
    const double border = panelBorder(r);
    return std::max(0.0, orn::woodSideReach(r.w, r.h, border) - border);
}

void dim(app::Ctx& ctx, double amount) {
    cairo_t* cr = ctx.overlay;
    gfx::MemoKey key;
    key.add(ctx.w).add(ctx.h).add(amount);
    dimMemo().draw(cr, {0, 0, ctx.w, ctx.h}, std::move(key), [&] {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, ctx.w, ctx.h);
        pk::src(cr, 0x06040C, amount);
        cairo_fill(cr);
        const double R = 0.6 * std::hypot(ctx.w, ctx.h);
        cairo_pattern_t* p = cairo_pattern_create_radial(ctx.w / 2, ctx.h / 2, 0.45 * R, ctx.w / 2, ctx.h / 2, R);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.02, 0, 0.03, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0, 0.03, std::min(0.9 * amount, 0.6));
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        cairo_rectangle(cr, 0, 0, ctx.w, ctx.h);
        cairo_fill(cr);
    });
}

void lockIcon(cairo_t* cr, double x, double y, double size) {
    // The padlock reaches some 10 of its 20 units from its centre.
    const double reach = 0.75 * size;
    gfx::MemoKey key;
    key.add(x).add(y).add(size);
    memo().draw(cr, {x - reach, y - reach, 2 * reach, 2 * reach}, std::move(key),
                [&] { orn::padlock(cr, x, y, 1.25 * size, 1); });
}

void screenTitle(app::Ctx& ctx, const std::string& text) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, W = ctx.w;
    const orn::Ink ink = orn::inkGold(u);
    const double maxWidth = W - 400 * u;
    const double m = orn::measure(cr, text, 26 * u, maxWidth, ink);
    const double bw = std::min(W - 360 * u, m + 90 * u);
    auto draw = [&] {
        cairo_save(cr);
        cairo_translate(cr, W / 2, 34 * u);
        cairo_scale(cr, u, u);
        orn::ribbon(cr, 0, 0, bw / u, 40, 0, 0, orn::Cloth::Crimson);
        orn::jewel(cr, -(bw / u) / 2 + 8, 0, 3.4, 0x30E09A);
        orn::jewel(cr, (bw / u) / 2 - 8, 0, 3.4, 0x30E09A);
        cairo_restore(cr);
        orn::text(cr, W / 2, 33 * u, text, 26 * u, maxWidth, gfx::Align::Center, ink);
    };
    // A title that does not fit may overflow its ribbon: always drawn.
    if (!(m <= maxWidth)) {
        draw();
        return;
    }
    // The ribbon's tails reach 20u past its band and 30u above and below
    // its middle line.
    gfx::MemoKey key;
    key.add(W).add(u).add(text);
    memo().draw(cr, {W / 2 - bw / 2 - 26 * u, 0, bw + 52 * u, 72 * u}, std::move(key), draw);
}

bool backButton(app::Ctx& ctx, Focus& focus) {
    const double u = ctx.uiScale;
    // U+2039, the single left-pointing angle quotation mark, as the arrow.
    const std::string label = std::string("\u2039  ") + i18n::T("common.back");
    const bool pressed = button(ctx, focus, {16 * u, 14 * u, 150 * u, 40 * u}, label, Style::Quiet);
    return pressed || kit::hasKey(ctx, app::UiKey::Back);
}

void sectionLabel(app::Ctx& ctx, double x, double y, const std::string& text) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    cairo_save(cr);
    cairo_translate(cr, x + 4 * u, y + 8 * u);
    cairo_scale(cr, u, u);
    cairo_new_path(cr);
    cairo_move_to(cr, -4, 0);
    cairo_line_to(cr, 0, -4);
    cairo_line_to(cr, 4, 0);
    cairo_line_to(cr, 0, 4);
    cairo_close_path(cr);
    orn::gold(cr, -4, -4, 4, 4);
    cairo_fill(cr);
    cairo_restore(cr);
    orn::text(cr, x + 14 * u, y + 8 * u, text, 13.5 * u, 0, gfx::Align::Left, orn::inkHeading(u));
}

void rowLabel(app::Ctx& ctx, const gfx::Rect& r, const std::string& text, double maxWidth) {
    const double u = ctx.uiScale;
    orn::Ink ink = orn::inkPlain(u, 0xF2E6C8);
    ink.outlineWidth = std::max(1.0, 1.3 * u);
    orn::text(ctx.overlay, r.x, r.y + r.h / 2, text, 16 * u, maxWidth, gfx::Align::Left, ink);
}

// -- Formatters -------------------------------------------------------------------

namespace {

// Bytes of the UTF-8 sequence a lead byte starts (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Drops a character that the byte limit cut in two.
void dropCutCharacter(std::string& s) {
    std::size_t lead = s.size();
    while (lead > 0 && (static_cast<unsigned char>(s[lead - 1]) & 0xC0) == 0x80) --lead;
    if (lead == 0) return;
    --lead;
    if (lead + sequenceLength(static_cast<unsigned char>(s[lead])) > s.size()) s.resize(lead);
}

}  // namespace

namespace {

// printf of the translation of key with its one argument, at most 255
// bytes, cut between characters.
template <class Arg>
std::string formatKey(const char* key, Arg arg) {
    char buf[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The translation tables are checked at build time to keep each text's
    // conversions as in English, so the format takes the one argument.
    const int len = std::snprintf(buf, sizeof buf, i18n::T(key), arg);
#pragma GCC diagnostic pop
    if (len < 0) return {};
    std::string out(buf);
    if (static_cast<std::size_t>(len) >= sizeof buf) dropCutCharacter(out);
    return out;
}

}  // namespace

std::string fmt(const char* key, int n) { return formatKey(key, n); }

std::string fmt(const char* key, const std::string& s) { return formatKey(key, s.c_str()); }

std::string decimal1(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", std::fabs(v) < 0.05 ? 0.0 : v);
    std::string out(buf);
    std::replace(out.begin(), out.end(), '.', i18n::decimalSeparator());
    return out;
}

std::string clock(double seconds) {
    // Past a million hours the value is no longer a play time; NaN is 0.
    const long long s = seconds > 0 ? std::llround(std::min(seconds, 3.6e9)) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld", s / 60, s % 60);
    return buf;
}

// -- Buttons --------------------------------------------------------------------------

namespace kit {

int plaqueStyle(Style style) {
    if (style == Style::Primary) return 1;
    if (style == Style::Quiet) return 2;
    return 0;
}

namespace {

// A shadow falling from y0 (alpha a) to y1 (none) over the current clip.
void shadowBand(cairo_t* cr, double y0, double y1, double a) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    pk::stop(p, 0, 0x000000, a);
    pk::stop(p, 1, 0x000000, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_paint(cr);
}

struct FaceColours {
    unsigned top, bottom, jewel;
};

FaceColours faceColours(int style, int state) {
    FaceColours c = state == Disabled ? FaceColours{0x30323A, 0x15161A, 0x74767E}
                    : style == 1      ? FaceColours{0xD84C66, 0x560A1C, 0x30E09A}
                    : style == 2      ? FaceColours{0x3A2618, 0x120A06, 0xFFB040}
                                      : FaceColours{0x34508E, 0x0E1634, 0x4AA0FF};
    if (state == Hot) {
        c.top = pk::light(c.top, 0.22);
        c.bottom = pk::light(c.bottom, 0.12);
    } else if (state == Pressed) {
        c.top = pk::dark(c.top, 0.25);
        c.bottom = pk::dark(c.bottom, 0.2);
    }
    return c;
}

}  // namespace

void paintPlaque(cairo_t* cr, double w, double h, double scale, int style, int state) {
    cairo_scale(cr, scale, scale);
    const double W = w / scale, H = h / scale;
    const bool pressed = state == Pressed, disabled = state == Disabled;
    const double top = pressed ? 2.5 : 1.2;
    const double b = std::clamp(0.14 * H, 3.2, 7.0);
    const double iw = W - 2.4, ih = H - 4.2;
    const double r = std::min(0.3 * H, 10.0);

    if (!pressed) {
        orn::cartouchePath(cr, 2, top + 1.8, iw, ih, r);
        pk::src(cr, 0x000000, 0.5);
        cairo_fill(cr);
    }
    orn::cartouchePath(cr, 1.2, top, iw, ih, r);
    if (disabled) {
        orn::fillVertical(cr, top, top + ih, {{0, 0x5A5C64}, {0.5, 0x3A3C42}, {1, 0x222328}});
    } else {
        orn::fillVertical(cr, top, top + ih, {{0, 0x8A5428}, {0.45, 0x4E2A10}, {1, 0x2A1608}});
    }

    cairo_save(cr);
    orn::cartouchePath(cr, 1.2, top, iw, ih, r);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.6);
    for (int i = 0; i <= 8; ++i) {
        cairo_new_path(cr);
        for (double x = 1.2; x <= iw + 1.2; x += 3) {
            const double y = top + (i + 0.5) * ih / 9 + 1.1 * std::sin(x / 23 + 1.7 * i) + 0.3 * std::sin(x / 7 + i);
            cairo_line_to(cr, x, y);
        }
        // Every third grain line is a light one.
        if (i % 3 == 0) {
            pk::src(cr, 0xFFD8A0, 0.06);
        } else {
            pk::src(cr, 0x000000, 0.16);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    orn::cartouchePath(cr, 1.2, top, iw, ih, r);
    if (disabled) {
        pk::src(cr, 0x9A9CA4, 0.7);
    } else {
        orn::gold(cr, 1.2, top, 0.35 * iw + 1.2, top + 2 * ih);
    }
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);

    const FaceColours c = faceColours(style, state);
    const double x0 = 1.2 + b, y0 = top + 0.8 * b, fw = iw - 2 * b, fh = ih - 1.6 * b;
    const double fr = std::max(0.6 * r, 1.0);
    orn::cartouchePath(cr, x0, y0, fw, fh, fr);
    orn::fillVertical(cr, y0, y0 + fh, {{0, c.top}, {1, c.bottom}});

    cairo_save(cr);
    orn::cartouchePath(cr, x0, y0, fw, fh, fr);
    cairo_clip(cr);
    for (double y = y0; y < y0 + fh; y += 1.4) pk::line(cr, x0, y, x0 + fw, y, 0.35, 0x000000, 0.07);
    if (pressed) {
        shadowBand(cr, y0, y0 + 9, 0.7);
    } else {
        shadowBand(cr, y0, y0 + 5, 0.5);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y0 + fh / 2);
        pk::stop(p, 0, 0xFFFFFF, 0);
        pk::stop(p, 0.4, 0xFFFFFF, state == Hot ? 0.16 : 0.09);
        pk::stop(p, 1, 0xFFFFFF, 0.02);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        cairo_rectangle(cr, x0, y0, fw, fh / 2);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    orn::cartouchePath(cr, x0, y0, fw, fh, fr);
    pk::src(cr, disabled ? 0x8A8C94 : 0xE0A83C, 0.75);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);

    if (W > 80 && H >= 26) {
        const double jr = std::min(0.4 * b, 3.2);
        orn::jewel(cr, 1.2 + b / 2, top + ih / 2, jr, c.jewel);
        orn::jewel(cr, iw + 1.2 - b / 2, top + ih / 2, jr, c.jewel);
    }
}

void focusRing(cairo_t* cr, const app::Ctx& ctx, const gfx::Rect& r, double radius, bool arrows) {
    const double u = ctx.uiScale;
    const double p = 0.5 + 0.5 * std::sin(5 * ctx.time);
    const gfx::Rect R{r.x - 3.5 * u, r.y - 3.5 * u, r.w + 7 * u, r.h + 7 * u};
    cairo_set_line_width(cr, 3 * u);
    for (int n = 3; n >= 1; --n) {
        const double g = 1.5 * n * u;
        orn::cartouchePath(cr, R.x - g, R.y - g, R.w + 2 * g, R.h + 2 * g, radius + 3 * u);
        pk::src(cr, 0xFFC850, 0.07 + 0.06 * p);
        cairo_stroke(cr);
    }
    orn::cartouchePath(cr, R.x, R.y, R.w, R.h, radius + 2 * u);
    orn::gold(cr, R.x, R.y, R.x + 0.4 * R.w, R.y + 2 * R.h);
    cairo_set_line_width(cr, 2.2 * u);
    cairo_stroke(cr);

    if (!arrows || r.h < 22 * u) return;
    const double F = 7 * u, cy = r.y + r.h / 2;
    // Each arrow points at the widget and bobs 2.5u towards it with the pulse.
    for (int side : {-1, 1}) {
        const double j = side < 0 ? r.x - 2 * u + 2.5 * u * p : r.x + r.w + 2 * u - 2.5 * u * p;
        const double k = -side;  // the direction the arrow points
        cairo_new_path(cr);
        cairo_move_to(cr, j - 1.1 * F * k, cy - F);
        cairo_line_to(cr, j + 0.2 * F * k, cy);
        cairo_line_to(cr, j - 1.1 * F * k, cy + F);
        cairo_close_path(cr);
        orn::gold(cr, j, cy - F, j + F, cy + F);
        cairo_fill_preserve(cr);
        pk::src(cr, 0x2A1404, 0.9);
        cairo_set_line_width(cr, u);
        cairo_stroke(cr);
    }
}

}  // namespace kit

namespace {

orn::Ink labelInk(double u, Style style, bool enabled, bool lit) {
    if (!enabled) {
        orn::Ink ink = orn::inkPlain(u, 0x9A9CA6);
        ink.outlineWidth = std::max(1.0, 1.2 * u);
        return ink;
    }
    if (style == Style::Primary) {
        orn::Ink ink = orn::inkGold(u);
        ink.outlineWidth = std::max(1.0, 1.8 * u);
        return ink;
    }
    orn::Ink ink = orn::inkHeading(u);
    ink.outlineWidth = std::max(1.0, 1.4 * u);
    if (lit) ink.top = 0xFFFFFF;
    return ink;
}

// A button's label, and its second line when it has one.
struct TextLine {
    const std::string* text;
    double y;     // vertical centre, unpressed, before the lift
    double lift;  // raised by this much after the press's drop
    double size;
    orn::Ink ink;
};

int buttonLines(const app::Ctx& ctx, const gfx::Rect& r, const std::string& label, Style style, const std::string& sub,
                bool enabled, bool lit, TextLine out[2]) {
    const double u = ctx.uiScale;
    const double S = style == Style::Primary ? 20 * u : style == Style::Quiet ? 15 * u : 16.5 * u;
    const orn::Ink ink = labelInk(u, style, enabled, lit);
    if (sub.empty()) {
        out[0] = {&label, r.y + 0.5 * r.h, 0.5 * u, std::min(0.46 * r.h, S), ink};
        return 1;
    }
    out[0] = {&label, r.y + 0.5 * r.h - 0.12 * r.h, 0, std::min(0.31 * r.h, S), ink};
    const unsigned subColour = !enabled ? 0x8A8C94 : style == Style::Primary ? 0xFFE0B0 : 0xC8D4EC;
    orn::Ink subInk = orn::inkPlain(u, subColour);
    subInk.bold = false;
    subInk.outlineWidth = std::max(1.0, u);
    out[1] = {&sub, r.y + 0.5 * r.h + 0.16 * r.h, 0, std::min(0.18 * r.h, 12 * u), subInk};
    return 2;
}

double textWidth(const app::Ctx& ctx, const gfx::Rect& r) { return r.w - 30 * ctx.uiScale; }

void buttonText(app::Ctx& ctx, const gfx::Rect& r, const std::string& label, Style style, const std::string& sub,
                bool enabled, bool lit, bool pressed) {
    const double dy = pressed ? 1.3 * ctx.uiScale : 0;
    TextLine lines[2];
    const int n = buttonLines(ctx, r, label, style, sub, enabled, lit, lines);
    for (int i = 0; i < n; ++i) {
        const TextLine& l = lines[i];
        orn::text(ctx.overlay, r.x + r.w / 2, l.y + dy - l.lift, *l.text, l.size, textWidth(ctx, r), gfx::Align::Center,
                  l.ink);
    }
}

// Every line fits the plaque's text width, so none reaches past the
// plaque (a wider one is shrunk only so far and may).
bool buttonTextFits(app::Ctx& ctx, const gfx::Rect& r, const std::string& label, Style style, const std::string& sub,
                    bool enabled, bool lit) {
    TextLine lines[2];
    const int n = buttonLines(ctx, r, label, style, sub, enabled, lit, lines);
    const double maxWidth = textWidth(ctx, r);
    for (int i = 0; i < n; ++i)
        if (!(orn::measure(ctx.overlay, *lines[i].text, lines[i].size, maxWidth, lines[i].ink) <= maxWidth))
            return false;
    return true;
}

}  // namespace

namespace kit {

gfx::Rect buttonReach(const gfx::Rect& r, double u) { return {r.x - 5 * u, r.y - 5 * u, r.w + 10 * u, r.h + 10 * u}; }

}  // namespace kit

bool button(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label, Style style,
            const std::string& sub, bool enabled) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const double radius = std::min(10 * u, 0.3 * r.h);
    bool focused = false, hover = false;
    int state = kit::Disabled;
    if (enabled) {
        focused = kit::takeFocus(focus, r);
        hover = kit::pointerIn(ctx, r);
        state = hover ? (ctx.mouseDown ? kit::Pressed : kit::Hot) : focused ? kit::Hot : kit::Plain;
    }
    const int ps = kit::plaqueStyle(style);
    auto draw = [&] {
        if (state == kit::Hot && hover) {
            orn::cartouchePath(cr, r.x - 2 * u, r.y - 2 * u, r.w + 4 * u, r.h + 4 * u, radius + 2 * u);
            gfx::pk::src(cr, 0xFFD070, 0.18);
            cairo_set_line_width(cr, 5 * u);
            cairo_stroke(cr);
        }
        char key[64];
        std::snprintf(key, sizeof key, "ui.btn:%d:%d:%.3f", ps, state, u);
        orn::blitCached(
            cr, key, r.x, r.y, r.w, r.h,
            [u, ps, state](cairo_t* c, double w, double h) { kit::paintPlaque(c, w, h, u, ps, state); }, 1);
        if (focused) kit::focusRing(cr, ctx, r, radius, true);
        buttonText(ctx, r, label, style, sub, enabled, focused || hover, state == kit::Pressed);
    };
    // The focus frame pulses with the clock, so a focused button is new
    // every frame; so may be a label too wide for its plaque.
    if (focused || !buttonTextFits(ctx, r, label, style, sub, enabled, focused || hover)) {
        draw();
    } else {
        gfx::MemoKey key;
        key.add(r).add(u).add(ps).add(state).add(enabled).add(hover).add(label).add(sub);
        memo().draw(cr, kit::buttonReach(r, u), std::move(key), draw);
    }

    if (!enabled) return false;
    if (focused && kit::hasKey(ctx, app::UiKey::Ok)) return true;
    return kit::takeClick(ctx, r);
}

bool focusSpot(app::Ctx& ctx, Focus& focus, const gfx::Rect& r) {
    if (!kit::takeFocus(focus, r)) return false;
    if (ctx.overlay) kit::focusRing(ctx.overlay, ctx, r, std::min(10 * ctx.uiScale, 0.3 * r.h), true);
    return kit::hasKey(ctx, app::UiKey::Ok);
}

}  // namespace ui
