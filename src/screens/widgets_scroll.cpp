// Scroll areas, the drop-down list, and the part of the widget protocol
// that depends on the open scroll area (focus reveal, pointer, clicks).
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "app/ctx.h"
#include "gfx/core/paintkit.h"
#include "gfx/hud/ornament.h"
#include "screens/widgets.h"
#include "screens/widgets_kit.h"

namespace ui {

namespace orn = gfx::orn;

namespace {

// The scroll area open between scrollBegin and scrollEnd; every widget
// reads it. Outside an area all fields are clear.
struct OpenArea {
    bool inScroll = false;
    gfx::Rect viewport;
    double offset = 0;       // content y = screen y + offset
    bool dragging = false;   // the content is dragged (or the drag ended this frame)
    gfx::Rect revealRect;    // content rectangle of the widget that just took key focus
    bool reveal = false;
};
OpenArea g_scroll;

bool inside(double x, double y, const gfx::Rect& r) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

}  // namespace

namespace kit {

bool takeFocus(Focus& focus, const gfx::Rect& r) {
    const bool focused = focus.counter++ == focus.cur;
    if (focused && g_scroll.inScroll && focus.keyNav) {
        g_scroll.revealRect = r;
        g_scroll.reveal = true;
    }
    return focused;
}

bool pointerIn(const app::Ctx& ctx, const gfx::Rect& r) {
    if (!g_scroll.inScroll) return inside(ctx.mouseX, ctx.mouseY, r);
    return inside(ctx.mouseX, ctx.mouseY, g_scroll.viewport) && inside(ctx.mouseX, ctx.mouseY + g_scroll.offset, r);
}

bool scrollDragging() { return g_scroll.dragging; }

bool takeClick(app::Ctx& ctx, const gfx::Rect& r) {
    if (!ctx.mouseReleased || ctx.clickTaken || g_scroll.dragging || !pointerIn(ctx, r)) return false;
    ctx.clickTaken = true;
    return true;
}

}  // namespace kit

void scrollBegin(app::Ctx& ctx, Scroll& s, const gfx::Rect& viewport) {
    const double u = ctx.uiScale;
    const double dtc = std::clamp(ctx.dt, 1.0 / 240, 0.1);
    // Up to 6u of travel is a tap on a widget, not a drag of the content.
    const double T = 6 * u;
    const bool in = inside(ctx.mouseX, ctx.mouseY, viewport);
    const double wheelPush = -ctx.wheel * 60 * u * 7;

    if (ctx.mousePressed && in) {
        s.dragging = true;
        s.dragStartY = ctx.mouseY;
        s.dragStartOffset = s.offset;
        s.dragDistance = 0;
    }
    bool dragEnded = false;
    bool holding = false;
    if (s.dragging) {
        if (ctx.mouseDown) {
            holding = true;
            s.dragDistance = std::max(s.dragDistance, std::fabs(ctx.mouseY - s.dragStartY));
            if (s.dragDistance > T) {
                const double next = s.dragStartOffset - (ctx.mouseY - s.dragStartY);
                // Smoothed, so the flick speed at release is not one frame's jitter.
                s.velocity = 0.4 * (next - s.offset) / dtc + 0.6 * s.velocity;
                s.offset = next;
            }
            if (ctx.wheel != 0 && in) s.velocity += wheelPush;
        } else {
            dragEnded = s.dragDistance > T;
            if (!dragEnded) s.velocity = 0;  // a tap stops the coasting
            s.dragging = false;
        }
    }
    if (!holding) {
        if (ctx.wheel != 0 && in) s.velocity += wheelPush;
        if (std::fabs(s.velocity) > 4 * u) {
            s.offset += s.velocity * dtc;
            s.velocity *= std::exp(-5 * dtc);
        } else {
            s.velocity = 0;
        }
    }

    cairo_t* cr = ctx.overlay;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, viewport.x, viewport.y, viewport.w, viewport.h);
    cairo_clip(cr);
    cairo_translate(cr, 0, -s.offset);
    g_scroll = OpenArea{.inScroll = true,
                        .viewport = viewport,
                        .offset = s.offset,
                        .dragging = (s.dragging && s.dragDistance > T) || dragEnded,
                        .revealRect = {},
                        .reveal = false};
}

void scrollEnd(app::Ctx& ctx, Scroll& s, const gfx::Rect& viewport, double contentHeight) {
    const double u = ctx.uiScale;
    const double m = 10 * u;
    cairo_t* cr = ctx.overlay;
    cairo_restore(cr);

    double o = s.offset;
    if (g_scroll.reveal) {
        const gfx::Rect& R = g_scroll.revealRect;
        if (viewport.y + m > R.y - o) o = R.y - viewport.y - m;
        // Checked second, so a widget taller than the viewport shows its bottom.
        if (R.y + R.h - o > viewport.y + viewport.h - m) o = R.y + R.h - (viewport.y + viewport.h) + m;
    }
    const double maxOffset = std::max(contentHeight - viewport.h, 0.0);
    if (o < 0 || o > maxOffset) s.velocity = 0;
    s.offset = std::clamp(o, 0.0, maxOffset);

    if (maxOffset > 0) {
        const double th = viewport.h * viewport.h / contentHeight;
        const double ty = viewport.y + (viewport.h - th) * s.offset / maxOffset;
        const double right = viewport.x + viewport.w;
        gfx::roundedRectPath(cr, {right - 5 * u, ty, 4 * u, th}, 2 * u);
        orn::gold(cr, right - 5 * u, ty, right, ty + th);
        cairo_fill(cr);
    }
    g_scroll = OpenArea{};
}

int dropdownList(app::Ctx& ctx, Focus& focus, Scroll& scroll, const std::string& title,
                 const std::vector<std::string>& items, int current) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    dim(ctx, 0.55);
    const double pw = std::min(820 * u, ctx.w - 60 * u), ph = std::min(600 * u, ctx.h - 60 * u);
    const gfx::Rect P{(ctx.w - pw) / 2, (ctx.h - ph) / 2, pw, ph};
    panel(cr, P, 18 * u, 1);

    const double rw = std::min(420 * u, 0.7 * pw);
    const double K = (pw / 2 - 30 * u) / u;
    cairo_save(cr);
    cairo_translate(cr, P.x + pw / 2, P.y + 30 * u);
    cairo_scale(cr, u, u);
    orn::ribbon(cr, 0, 0, rw / u, 30, -K, K, orn::Cloth::Crimson);
    cairo_restore(cr);
    orn::Ink ink = orn::inkHeading(u);
    ink.outlineWidth = std::max(1.0, 1.5 * u);
    orn::text(cr, P.x + pw / 2, P.y + 29 * u, title, 18 * u, rw - 40 * u, gfx::Align::Center, ink);

    const gfx::Rect V{P.x + 22 * u, P.y + 62 * u, pw - 44 * u, ph - 80 * u};
    scrollBegin(ctx, scroll, V);
    const int cols = V.w > 600 * u ? 3 : 2;
    const double gap = 8 * u, cellH = 40 * u;
    // 10u stays free at the right for the scroll thumb.
    const double cw = (V.w - 10 * u - (cols - 1) * gap) / cols;
    const int n = static_cast<int>(items.size());
    int chosen = -1;
    for (int i = 0; i < n; ++i) {
        const gfx::Rect cell{V.x + (i % cols) * (cw + gap), V.y + (i / cols) * (cellH + gap), cw, cellH};
        if (button(ctx, focus, cell, items[static_cast<std::size_t>(i)], i == current ? Style::Primary : Style::Normal))
            chosen = i;
    }
    const int rows = (n + cols - 1) / cols;
    scrollEnd(ctx, scroll, V, rows * (cellH + gap));

    if (chosen >= 0) return chosen;
    if (kit::hasKey(ctx, app::UiKey::Back)) return -2;
    if (!ctx.mouseReleased || ctx.clickTaken) return -1;
    if (inside(ctx.mouseX, ctx.mouseY, P)) return -1;
    ctx.clickTaken = true;
    return -2;
}

}  // namespace ui
