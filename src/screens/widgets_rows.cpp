// Value rows of the option screens: the switch, the slider, the choice box,
// the closed drop-down field, and the groove the first two sit in.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ctx.h"
#include "gfx/core/paintkit.h"
#include "gfx/hud/ornament.h"
#include "screens/widgets.h"
#include "screens/widgets_kit.h"

namespace ui {

namespace orn = gfx::orn;

namespace kit {

// The track ends 14u short of the row's right edge. The focus frame and the pointer band of
// slider() reach 14u past each end of the track, so on the right they stop exactly at the row's
// edge.
gfx::Rect sliderTrack(const gfx::Rect& row, double u) {
    return {row.x + row.w - 214 * u, row.y + row.h / 2 - 5 * u, 200 * u, 10 * u};
}

gfx::Rect sliderFill(const gfx::Rect& t, double v, double u) {
    return {t.x + 1.5 * u, t.y + 1.5 * u, std::max(t.w * v, t.h) - 3 * u, t.h - 3 * u};
}

// Flush with the row's right edge: three options at u = 1 take 312 x 34. choice() repeats 104u and
// 34u to place its segments, so both places must change together.
gfx::Rect choiceBox(const gfx::Rect& row, int n, double u) {
    const double sw = 104 * u, H = 34 * u;
    return {row.x + row.w - n * sw, row.y + row.h / 2 - H / 2, n * sw, H};
}

}  // namespace kit

namespace {

bool anyKey(const app::Ctx& ctx, std::initializer_list<app::UiKey> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](app::UiKey k) { return kit::hasKey(ctx, k); });
}

// Starts from an empty path, so that points left by earlier drawing are not filled or stroked
// along with the shape.
void roundedPath(cairo_t* cr, const gfx::Rect& r, double radius) {
    cairo_new_path(cr);
    gfx::roundedRectPath(cr, r, radius);
}

}  // namespace

// Painted from the bottom up: a shadow shifted down by 1.5u, a rim that reaches 2.5u beyond r,
// then the dark floor over r itself. Callers draw their fill and knob on top afterwards.
void groove(cairo_t* cr, const app::Ctx& ctx, const gfx::Rect& r) {
    const double u = ctx.uiScale, rad = r.h / 2, g = 2.5 * u;
    roundedPath(cr, {r.x, r.y + 1.5 * u, r.w, r.h}, rad);
    gfx::pk::src(cr, 0x000000, 0.45);
    cairo_fill(cr);

    // The radius grows by the same g as the rectangle, which keeps the rim evenly wide around the
    // ends. The gold outline strokes this same path, so the fill must leave it in place.
    roundedPath(cr, {r.x - g, r.y - g, r.w + 2 * g, r.h + 2 * g}, rad + g);
    orn::fillVertical(cr, r.y, r.y + r.h, {{0, 0x7A4824}, {1, 0x2A1608}}, 1, true);
    orn::gold(cr, r.x, r.y - r.h, r.x + 0.3 * r.w, r.y + 2 * r.h);
    cairo_set_line_width(cr, 1.4 * u);
    cairo_stroke(cr);

    roundedPath(cr, r, rad);
    orn::fillVertical(cr, r.y, r.y + r.h, {{0, 0x020308}, {1, 0x161C34}});
}

// Draws the value as it was on entry and handles input last, so a flip shows from the next frame
// on. The whole row takes the click, though only the switch is framed.
bool toggle(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label, bool* value) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    // takeFocus advances the group's counter, so it has to run once per widget and frame, focused
    // or not; the order of the calls is the order of the focus.
    const bool focused = kit::takeFocus(focus, r);
    rowLabel(ctx, r, label, r.w - 90 * u);

    const gfx::Rect s{r.x + r.w - 60 * u, r.y + r.h / 2 - 13 * u, 58 * u, 26 * u};
    groove(cr, ctx, s);
    const bool on = *value;
    if (on) {
        // An inset of 2u with the radius cut by the same 2u (13u to 11u) keeps the green fill
        // parallel to the groove.
        roundedPath(cr, {s.x + 2 * u, s.y + 2 * u, s.w - 4 * u, s.h - 4 * u}, s.h / 2 - 2 * u);
        orn::fillVertical(cr, s.y, s.y + s.h, {{0, 0x7AF0B8}, {0.5, 0x1EA870}, {1, 0x0A4A30}});
    }
    // The knob's centre stays half the switch's height from either end: 13u from the left when
    // off, 45u when on.
    const double knobX = on ? s.x + s.w - s.h / 2 : s.x + s.h / 2;
    cairo_save(cr);
    cairo_translate(cr, knobX, s.y + s.h / 2);
    cairo_scale(cr, u, u);
    orn::jewel(cr, 0, 0, 8.2, on ? 0x40FFA8 : 0x8A2A3A);
    if (on) orn::sparkle(cr, -3, -3.5, 4, 0.8);
    cairo_restore(cr);
    if (focused) kit::focusRing(cr, ctx, s, s.h / 2, false);

    // A click and a key in the same frame still flip once.
    if (kit::takeClick(ctx, r) ||
        (focused && anyKey(ctx, {app::UiKey::Ok, app::UiKey::Left, app::UiKey::Right}))) {
        *value = !*value;
        return true;
    }
    return false;
}

// Everything is drawn from the value on entry; the pointer and then the keys work on a copy that
// is stored at the end.
bool slider(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label, double* value) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const double before = *value;
    const bool focused = kit::takeFocus(focus, r);
    const gfx::Rect t = kit::sliderTrack(r, u);
    // The 80u kept free before the track hold the percentage, whose right edge lies 20u left of
    // it. On a narrow row the label still gets 60u.
    rowLabel(ctx, r, label, std::max(t.x - r.x - 80 * u, 60 * u));

    // The percentage shows the value the frame began with: it trails a drag
    // by one frame.
    char percent[32];
    // Rounding hides the drift of repeated 0.1 steps: 0.30000000000000004 still reads 30.
    std::snprintf(percent, sizeof percent, "%ld %%", std::lround(100 * before));
    orn::Ink gold = orn::inkGold(u);
    gold.outlineWidth = std::max(1.0, 1.4 * u);
    orn::text(cr, t.x - 20 * u, r.y + r.h / 2, percent, 15 * u, 0, gfx::Align::Right, gold);

    groove(cr, ctx, t);
    roundedPath(cr, kit::sliderFill(t, before, u), t.h / 2);
    orn::fillVertical(cr, t.y, t.y + t.h, {{0, 0xFFE9A0}, {0.45, 0xF0A030}, {1, 0x8A4008}});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Ticks stand at the inner tenths only, matching the 0.1 step of the keys; the middle one is
    // 4u long, the others 2u.
    for (int i = 1; i <= 9; ++i) {
        const double x = t.x + i * t.w / 10;
        gfx::drawLine(cr, x, t.y + t.h + 3 * u, x, t.y + t.h + (i == 5 ? 7 : 5) * u, u, 0xE0A83C, 0.8);
    }
    // The knob follows the true value, unlike the fill with its minimum width, so at 0 it is
    // centred on the track's left end.
    const double kx = t.x + t.w * before, ky = t.y + t.h / 2;
    gfx::fillCircle(cr, kx, ky, 18 * u, 0xFFC040, focused ? 0.16 : 0.08);
    cairo_save(cr);
    cairo_translate(cr, kx, ky);
    cairo_scale(cr, u, u);
    orn::jewel(cr, 0, 0, 8.5, 0x4AA0FF);
    cairo_restore(cr);
    if (focused) kit::focusRing(cr, ctx, {t.x - 14 * u, t.y - 12 * u, t.w + 28 * u, t.h + 24 * u}, 10 * u, false);

    double v = before;
    // Every frame of the hold counts, and a click another widget took does
    // not stop a drag that runs over the track.
    const gfx::Rect band{t.x - 14 * u, r.y, t.w + 28 * u, r.h};
    if (ctx.mouseDown && !kit::scrollDragging() && kit::pointerIn(ctx, band)) {
        // The band is 14u wider than the track at both ends, so the quotient can leave 0..1: 10
        // past the end of a 200 wide track gives 1.05, clamped to 1. Scroll areas move only
        // vertically, so mouseX needs no correction.
        v = std::clamp((ctx.mouseX - t.x) / t.w, 0.0, 1.0);
        ctx.clickTaken = true;
    }
    // Keys apply after the pointer and step from the dragged value; a step past an end stops
    // there, as 0.05 with Left becomes 0.
    if (focused) {
        if (kit::hasKey(ctx, app::UiKey::Left)) v = std::max(0.0, v - 0.1);
        if (kit::hasKey(ctx, app::UiKey::Right)) v = std::min(1.0, v + 0.1);
    }
    *value = v;
    // A key pressed at the end of the range, or a hold without movement, reports no change.
    return v != before;
}

bool choice(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label,
            const std::vector<std::string>& options, int* index) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const int n = static_cast<int>(options.size());
    const double sw = 104 * u, H = 34 * u;
    const bool focused = kit::takeFocus(focus, r);
    const gfx::Rect b = kit::choiceBox(r, n, u);
    rowLabel(ctx, r, label, std::max(b.x - r.x - 12 * u, 60 * u));

    orn::blitCached(cr, "ui.choice", b.x, b.y, b.w, b.h,
                    [u](cairo_t* c, double w, double h) { kit::paintPlaque(c, w, h, u, 2, kit::Plain); }, 1);

    // The result compares with this index, so a click and a key that cancel out report nothing:
    // from 1, a click on segment 2 and then Left end at 1 again.
    const int entry = *index;
    orn::Ink plain = orn::inkPlain(u, 0xC8BCA0);
    orn::Ink gold = orn::inkGold(u);
    plain.outlineWidth = gold.outlineWidth = std::max(1.0, 1.2 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < n; ++i) {
        const double sx = b.x + i * sw;
        // A click on an earlier segment this frame already moved the
        // highlight: read the index anew.
        const bool chosen = i == *index;
        if (chosen) {
            cairo_new_path(cr);
            orn::cartouchePath(cr, sx + 4.5 * u, b.y + 4 * u, sw - 9 * u, H - 10 * u, 4 * u);
            orn::fillVertical(cr, b.y + 4.5 * u, b.y + H - 4.5 * u, {{0, 0xD84C66}, {1, 0x560A1C}}, 1, true);
            orn::gold(cr, sx + 4.5 * u, b.y + 4.5 * u, sx + 4.5 * u + 0.3 * (sw - 9 * u), b.y + 2 * H - 13.5 * u);
            cairo_set_line_width(cr, 1.3 * u);
            cairo_stroke(cr);
        }
        orn::text(cr, sx + sw / 2, b.y + H / 2 - u, options[static_cast<std::size_t>(i)], 14 * u, sw - 14 * u,
                  gfx::Align::Center, chosen ? gold : plain);
        // Tested after the segment is drawn, so a newly clicked one gets its highlight in the next
        // frame.
        if (kit::takeClick(ctx, {sx, b.y, sw, H})) *index = i;
        if (i < n - 1)
            gfx::drawLine(cr, b.x + (i + 1) * sw, b.y + 6 * u, b.x + (i + 1) * sw, b.y + H - 8 * u, 1.2 * u, 0xE0A83C,
                          0.7);
    }
    if (focused) {
        kit::focusRing(cr, ctx, b, 9 * u, false);
        // The keys stop at the first and last option instead of wrapping round.
        if (kit::hasKey(ctx, app::UiKey::Left)) *index = std::max(0, *index - 1);
        if (kit::hasKey(ctx, app::UiKey::Right)) *index = std::min(n - 1, *index + 1);
    }
    return *index != entry;
}

// Draws the closed field and reports a click on it or Ok while focused. It keeps no state: open
// only lights the plaque, and the caller acts on the result.
bool dropdown(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label, const std::string& valueText,
              bool open) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const bool focused = kit::takeFocus(focus, r);
    const gfx::Rect f{r.x + r.w - 260 * u, r.y + r.h / 2 - 19 * u, 260 * u, 38 * u};
    rowLabel(ctx, r, label, std::max(f.x - r.x - 12 * u, 60 * u));

    const int hot = kit::pointerIn(ctx, f) || focused || open ? kit::Hot : kit::Plain;
    char key[64];
    // The painter depends on state and scale, so both are part of the cache key.
    std::snprintf(key, sizeof key, "ui.btn:0:%d:%.3f", hot, u);
    orn::blitCached(cr, key, f.x, f.y, f.w, f.h,
                    [u, hot](cairo_t* c, double w, double h) { kit::paintPlaque(c, w, h, u, 0, hot); }, 1);

    orn::Ink ink = orn::inkHeading(u);
    ink.outlineWidth = std::max(1.0, 1.3 * u);
    // The text may run from 18u to 220u of the 260u field, which leaves 9u before the arrow.
    orn::text(cr, f.x + 18 * u, f.y + f.h / 2 - u, valueText, 16 * u, f.w - 58 * u, gfx::Align::Left, ink);

    const double cx = f.x + f.w - 24 * u, cy = f.y + f.h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 7 * u, cy - 4 * u);
    cairo_line_to(cr, cx + 7 * u, cy - 4 * u);
    cairo_line_to(cr, cx, cy + 5 * u);
    cairo_close_path(cr);
    orn::gold(cr, cx - 7 * u, cy - 5 * u, cx + 4 * u, cy + 6 * u);
    // The path is preserved because the dark outline strokes the same triangle.
    cairo_fill_preserve(cr);
    gfx::pk::src(cr, 0x2A1404, 0.9);
    cairo_set_line_width(cr, u);
    cairo_stroke(cr);

    if (focused) {
        kit::focusRing(cr, ctx, f, 10 * u, true);
        if (kit::hasKey(ctx, app::UiKey::Ok)) return true;
    }
    return kit::takeClick(ctx, f);
}

}  // namespace ui
