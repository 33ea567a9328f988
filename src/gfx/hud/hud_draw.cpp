// The in-game HUD on the overlay: popups, the status (the panel texts and
// the pilot ring, or the compact line over a narrow field), then the boss
// bar and the banners (hud_banners.cpp).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>

#include "game/field.h"
#include "game/world.h"
#include "gfx/core/draw.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/core/sprites.h"
#include "gfx/core/uiframe.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/ahead.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/panels.h"
#include "gfx/play/fx.h"
#include "i18n/i18n.h"

namespace gfx {

namespace {

using std::numbers::pi;

// World positions become overlay pixels here: the camera shift is added in world units, then
// scaled by view.scale and moved by the field's origin. Popups are only read, so a fully faded one
// is still handed to drawText at alpha 0.
void drawPopups(UiFrame& ctx, const View& view, const Fx& fx) {
    const double ui = ctx.uiScale;
    for (const Popup& p : fx.popups) {
        const double age = view.time - p.born;
        // Not born yet by the view's clock; without this the alpha formula would show it at full
        // strength too early.
        if (age < 0) continue;
        TextStyle st;
        st.size = std::round(14 * p.size * ui);
        st.bold = true;
        st.rgb = p.rgb;
        // Full strength until age 0.31, then a straight fade that reaches 0 at about 1.08. At age
        // 0.7 the alpha is 0.49.
        st.alpha = std::clamp(1.4 - 1.3 * age, 0.0, 1.0);
        st.align = static_cast<int>(Align::Center);
        st.minScale = 0.6;
        const double x = (p.pos.x + view.camX) * view.scale + view.ox;
        // The lift of 10 is in interface units, so it does not change with the zoom of the field.
        const double y = (p.pos.y + view.camY) * view.scale + view.oy - 10 * ui;
        drawText(ctx.overlay, x, y, p.text, st);
    }
}

// A panel text that changes from frame to frame: what drawPanelTexts draws
// and paintHudAhead asks to be painted ahead, from one description.
struct ValueText {
    std::string s;
    // Both are already multiplied by the layout's scale.
    double size = 0, maxWidth = 0;
    orn::Ink ink;
};

ValueText scoreText(const Lay& L, const game::World& w) {
    return {withSep(static_cast<long>(w.score)), 30 * L.scale, (L.rowW - 26) * L.scale, orn::inkGold(L.scale)};
}

// The larger of the saved best and the running score is shown, so once a run passes the best the
// two lines climb together: best 5000 and score 6200 give 6200.
ValueText hiScoreText(const Lay& L, const game::World& w, std::int64_t best) {
    const double s = L.scale;
    orn::Ink hi = orn::inkGold(s);
    hi.top = 0xFFFFFF;
    hi.mid = 0xF2E4B8;
    hi.bottom = 0xB89A5A;
    hi.outlineWidth = std::max(1.8 * s, 1.0);
    return {withSep(static_cast<long>(std::max<std::int64_t>(best, w.score))), 19 * s, L.rowW * s, hi};
}

// The best score the HUD showed last: paintHudAhead, which is not told it,
// takes it for this frame's (it changes only when a run is saved).
std::int64_t& lastBest() {
    // Starts at 0, so until drawPanelTexts has run once the text asked ahead is simply the current
    // score.
    static std::int64_t best = 0;
    return best;
}

// The switch that hudAhead sets and paintHudAhead reads before it asks for the score, the best
// score and the pilot's level.
bool& valuesAhead() {
    static bool on = true;
    return on;
}

// A value beside its icon, the pair centred on xc; returns the value's x
// (left-aligned) for this language.
double groupTextX(cairo_t* cr, double xc, double s, double icon, const std::string& text, double size,
                  double maxW, const orn::Ink& ink) {
    // Measure with the same size, width limit and ink as the later draw, or the pair drifts off
    // centre. With s 1, icon 26 and a text 68 wide the group is 100 wide: the text starts at xc -
    // 18, or at xc - 50 in a right-to-left language, which leaves the icon's room on the right.
    const double w = orn::measure(cr, text, size, maxW, ink);
    const double start = xc - (6 * s + icon * s + w) / 2;
    return i18n::rtl() ? start : start + (6 + icon) * s;
}

// Strokes the path the caller has already built; the circle given here just sets the corners the
// gold is spread between. The stroke consumes the path.
void goldStroke(cairo_t* cr, double cx, double cy, double r, double width) {
    orn::gold(cr, cx - r, cy - r, cx + r, cy + r);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Painted from back to front: a dark disc 2.5 * s wider than the badge, the coloured disc, then
// the gold rim. The rows of stops are RGB colours at 0, 0.6 and 1 of the gradient, from highlight
// to edge.
void badge(cairo_t* cr, double x, double y, double rb, double s, const double (&stops)[3][3]) {
    cairo_arc(cr, x, y, rb + 2.5 * s, 0, 2 * pi);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.1, 0.95);
    cairo_fill(cr);
    // The inner circle sits up and to the left of the centre, which puts the highlight there and
    // makes the disc look domed.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - 0.3 * rb, y - 0.4 * rb, 1, x, y, rb);
    const double at[3] = {0, 0.6, 1};
    for (int i = 0; i < 3; ++i) cairo_pattern_add_color_stop_rgb(g, at[i], stops[i][0], stops[i][1], stops[i][2]);
    cairo_arc(cr, x, y, rb, 0, 2 * pi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern until the source changes, so this gives
    // up just ours.
    cairo_pattern_destroy(g);
    cairo_arc(cr, x, y, rb, 0, 2 * pi);
    goldStroke(cr, x, y, rb, 1.6 * s);
}

// The badge's fills and stroke, replayed while its place, size and colours
// stand still (the pilot badge grows only with the level-up flash).
void memoBadge(cairo_t* cr, double x, double y, double rb, double s, const double (&stops)[3][3]) {
    static PixelMemo badgeMemo(4);
    // The dark disc is the outermost part: the gold rim ends at rb + 0.8 * s, well inside it.
    const double reach = rb + 2.5 * s;
    MemoKey key;
    // Whatever badge() draws from has to be in the key, otherwise a changed badge would replay its
    // old picture. Both badges of the ring share this memo and differ by place and colours.
    key.add(x).add(y).add(rb).add(s).add(stops);
    badgeMemo.draw(cr, Rect{x - reach, y - reach, 2 * reach, 2 * reach}, std::move(key),
                   [&] { badge(cr, x, y, rb, s, stops); });
}

// n armour hexagons in a row centred on (cx, cy), the first `left` of them lit.
void armour(cairo_t* cr, double cx, double cy, double s, int n, int left) {
    for (int i = 0; i < n; ++i) {
        // Centres are 11 * s apart and the row is balanced about cx: three hexagons land at cx -
        // 11 * s, cx and cx + 11 * s.
        const double hx = cx - (n - 1) * 5.5 * s + 11 * s * i;
        for (int k = 0; k < 6; ++k) {
            // Starting at 30 degrees puts corners at the very top and bottom and leaves upright
            // sides facing the neighbours.
            const double a = pi / 6 + k * pi / 3;
            const double x = hx + 4.6 * s * std::cos(a), y = cy + 4.6 * s * std::sin(a);
            if (k == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        if (i < left)
            cairo_set_source_rgba(cr, 0.55, 0.85, 1, 0.95);
        else
            cairo_set_source_rgba(cr, 0.12, 0.14, 0.2, 0.95);
        // The path is kept for the outline stroked next.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.9, 0.8, 0.5, 0.9);
        cairo_set_line_width(cr, 1 * s);
        cairo_stroke(cr);
    }
}

// The armour row changes only with the armour, but strokes its hexagons
// one by one: replayed while it stands still.
void memoArmour(cairo_t* cr, double cx, double cy, double s, int n, int left) {
    // No armour slots, no row: nothing to paint and no memo entry spent on it.
    if (n <= 0) return;
    static PixelMemo armourMemo(2);
    // The hexagons' corners with their mitred outline.
    const double reachX = (n - 1) * 5.5 * s + 5.6 * s, reachY = 5.6 * s;
    MemoKey key;
    key.add(cx).add(cy).add(s).add(n).add(left);
    // The box must hold all the paint. A corner lies 4.6 * s from its centre and the mitre of the
    // 1 * s outline adds about 0.58 * s, so 5.6 * s leaves a little room.
    armourMemo.draw(cr, Rect{cx - reachX, cy - reachY, 2 * reachX, 2 * reachY}, std::move(key),
                    [&] { armour(cr, cx, cy, s, n, left); });
}

// What the ring's strokes draw from: its place and size, the XP and the
// level-up flash.
struct Ring {
    // The centre, the radius of the band's middle line, half the band's width, and the layout
    // scale. All but the scale itself are in scaled pixels.
    double cx = 0, cy = 0, R = 0, u = 0, s = 0;
    double f = 0;      // XP toward the next level, 0..1
    double flash = 0;  // 1 at a level-up, fading to 0 over 1.2 s
};

// The one place the ring's state is worked out. paintHudAhead and drawPilotRing both come here, so
// for the same layout and world they get equal values and therefore equal keys.
Ring ringOf(const Lay& L, const game::World& w) {
    Ring r;
    r.s = L.scale;
    r.cx = L.rightX + L.cx * r.s;
    r.cy = L.portraitY * r.s;
    r.R = (L.portraitR + 9) * r.s;
    r.u = 5.2 * r.s;
    r.f = std::clamp(w.pilotXpFrac, 0.0, 1.0);
    const double since = w.time - w.levelUpAt;
    // A negative levelUpAt means no flash. Otherwise it fades in a straight line: 0.6 s after the
    // level-up it is 0.5, and from 1.2 s on it is exactly 0, which ends the painting ahead.
    r.flash = (w.levelUpAt >= 0 && since < 1.2) ? 1 - since / 1.2 : 0;
    return r;
}

// The pilot badge's radius and its level, which swell with the flash.
double pilotBadgeRadius(double s, double flash) { return 17 * s * (1 + 0.25 * flash); }

// Shared by askPilotLevel and drawPilotRing so that the text asked for ahead is the text drawn, in
// size, width and ink.
ValueText pilotLevelText(const Ring& r, const game::World& w) {
    orn::Ink number = orn::inkGold(r.s);
    number.outlineWidth = std::max(1.6 * r.s, 1.0);
    // Levels of three digits get the smaller size to stay inside the badge. At rest the width
    // limit is 1.8 * 17 * s = 30.6 * s, the same as the stage badge's.
    return {std::to_string(w.pilotLevel), (w.pilotLevel > 99 ? 12 : 15) * r.s * (1 + 0.25 * r.flash),
            1.8 * pilotBadgeRadius(r.s, r.flash), number};
}

// While the flash fades the pilot's level is a new size every frame: asked
// for as the frame starts, it is painted while the world is drawn, as the
// level-up's title is.
void askPilotLevel(cairo_t* cr, const Ring& r, const game::World& w) {
    // With no flash the number keeps its size from frame to frame, so there is nothing to gain by
    // asking.
    if (!(r.flash > 0)) return;
    const ValueText v = pilotLevelText(r, w);
    orn::textAhead(cr, v.s, {v.size}, v.maxWidth, v.ink);
}

// The box the strokes stay inside.
Rect ringBox(const Ring& r) {
    // The widest stroke is the XP glow, 3.2 * u across, which reaches 1.6 * u beyond R; 2 * s is
    // spare. A wider stroke in strokeRing needs a larger reach here, or it is cut off.
    const double reach = r.R + 1.6 * r.u + 2 * r.s;
    return Rect{r.cx - reach, r.cy - reach, 2 * reach, 2 * reach};
}

// Draws from back to front: dark band, inner shadow, XP glow, the 24 segments, gold rims, studs.
// It reads nothing but the Ring, so the result can be replayed or painted ahead; anything new it
// depends on belongs in Ring and in ringKey.
void strokeRing(cairo_t* cr, const Ring& ring) {
    const double cx = ring.cx, cy = ring.cy, R = ring.R, u = ring.u, s = ring.s, f = ring.f, flash = ring.flash;
    cairo_arc(cr, cx, cy, R, 0, 2 * pi);
    cairo_set_source_rgba(cr, 0.03, 0.04, 0.09, 0.92);
    cairo_set_line_width(cr, 2 * u);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, R - u + 1.2 * s, 0, 2 * pi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_set_line_width(cr, 1.6 * s);
    cairo_stroke(cr);
    // Round caps would show a blob of glow even on an arc of almost no length, so an empty bar
    // skips it.
    if (f > 0.002) {
        // Angles start at the top and run clockwise, since y points down: f = 0.25 ends at angle
        // 0, the right-hand side.
        cairo_arc(cr, cx, cy, R, -pi / 2, f * 2 * pi - pi / 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 0.3, 1, 0.6, 0.1 + 0.25 * flash);
        cairo_set_line_width(cr, 3.2 * u);
        cairo_stroke(cr);
        // Back to flat ends, or the segments below would bulge into the gaps between them.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
    for (int j = 0; j < 24; ++j) {
        // Each segment spans 15 degrees less 0.0275 radians at either end, which leaves gaps of
        // about 3 degrees.
        const double a0 = j * pi / 12 - pi / 2 + 0.0275;
        const double a1 = (j + 1) * pi / 12 - pi / 2 - 0.0275;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, R, a0, a1);
        cairo_set_source_rgba(cr, 0.1, 0.2, 0.18, 0.85);
        cairo_set_line_width(cr, 1.25 * u);
        cairo_stroke(cr);
        // How much of segment j is lit. At f = 0.53, 24 * f is 12.72: segments 0 to 11 are full,
        // segment 12 is lit for 0.72 of its length and the rest stay dark.
        const double v = 24 * f - j;
        if (v <= 0) continue;
        const double ae = a0 + (a1 - a0) * std::min(v, 1.0);
        const double m = (a0 + ae) / 2;
        // The gradient runs across the band, from its inner to its outer edge, along the ray
        // through the middle of the lit part.
        cairo_pattern_t* g = cairo_pattern_create_linear(cx + (R - u) * std::cos(m), cy + (R - u) * std::sin(m),
                                                         cx + (R + u) * std::cos(m), cy + (R + u) * std::sin(m));
        cairo_pattern_add_color_stop_rgb(g, 0, 0.05, 0.42 + 0.3 * flash, 0.24);
        cairo_pattern_add_color_stop_rgb(g, 0.45, 0.3 + 0.5 * flash, 0.95, 0.52 + 0.4 * flash);
        cairo_pattern_add_color_stop_rgb(g, 0.7, 0.75, 1, 0.82);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.55, 0.36);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, R, a0, ae);
        cairo_set_source(cr, g);
        // Still uses the 1.25 * u width set for the dark segment, so the lit part covers it
        // exactly.
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
        // The highlight is trimmed at both ends. On a sliver the end angle would fall below the
        // start, and cairo_arc would then add a full turn and draw almost a whole circle.
        if (ae - 0.01 > a0 + 0.01) {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, R + 0.28 * u, a0 + 0.01, ae - 0.01);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
            cairo_set_line_width(cr, 0.9 * s);
            cairo_stroke(cr);
        }
    }
    for (double r : {R - u, R + u}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * pi);
        goldStroke(cr, cx, cy, r, 1.7 * s);
    }
    for (int k = 0; k < 4; ++k) {
        const double x = cx + R * std::cos(k * pi / 2), y = cy + R * std::sin(k * pi / 2);
        cairo_arc(cr, x, y, 3.4 * s, 0, 2 * pi);
        orn::gold(cr, x - 3.4 * s, y - 3.4 * s, x + 3.4 * s, y + 3.4 * s);
        cairo_fill(cr);
        fillCircle(cr, x - 0.9 * s, y - 0.9 * s, 1.1 * s, 0xFFF4C8, 0.9);
    }
}

// Holds all the fields of Ring, and serves both the memo and the key for painting ahead.
MemoKey ringKey(const Ring& r) {
    MemoKey key;
    key.add(r.cx).add(r.cy).add(r.R).add(r.u).add(r.s).add(r.f).add(r.flash);
    return key;
}

// The device pixels of the ring's box with room for antialiasing, as the
// memo takes them.
ahead::Pixels ringPixels(cairo_t* cr, const ahead::Target& t, const Ring& r) {
    cairo_save(cr);
    // Measured with the target's own matrix and no clip, so that the request at the start of the
    // frame and the copy in drawPilotRing name the same pixels whatever state the caller's context
    // is in.
    cairo_set_matrix(cr, &t.m);
    cairo_reset_clip(cr);
    const Rect b = ringBox(r);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    ahead::Pixels px = ahead::clipPixels(cr, t);
    cairo_restore(cr);
    // Three pixels of margin on each side, kept within the surface.
    px.x0 = std::max(0, px.x0 - 3);
    px.y0 = std::max(0, px.y0 - 3);
    px.x1 = std::min(t.width, px.x1 + 3);
    px.y1 = std::min(t.height, px.y1 + 3);
    return px;
}

// While the level-up flash fades the ring is new every frame: painted ahead.
std::string ringAheadKey(const ahead::Target& t, const Ring& r) {
    // An empty key tells both callers not to paint ahead: there is no usable target, or the ring
    // is not flashing and the memo serves it.
    if (t.width <= 0 || !(r.flash > 0)) return {};
    MemoKey key = ringKey(r);
    // A picture painted ahead is made of device pixels, so a new surface size or matrix must make
    // a new key.
    key.add(t.width).add(t.height).add(t.m);
    // The bytes may include zeros, so the string is built with an explicit length.
    return ahead::key("hud.ring", std::string(reinterpret_cast<const char*>(key.bytes().data()), key.bytes().size()));
}

void drawPilotRing(UiFrame& ctx, const Lay& L, const game::World& w) {
    cairo_t* cr = ctx.overlay;
    const Ring ring = ringOf(L, w);
    const double cx = ring.cx, cy = ring.cy, s = ring.s, R = ring.R, f = ring.f, flash = ring.flash;
    const ahead::Target target = ahead::targetOf(cr);
    const std::string aheadKey = ringAheadKey(target, ring);
    cairo_save(cr);
    // cairo_arc joins its start to any current point with a line, so a leftover path would add a
    // stray stroke.
    cairo_new_path(cr);
    // The ring changes only with the XP and the level-up flash, but strokes
    // some thirty arcs: replay it while those stand still.
    static PixelMemo ringMemo(2);
    // A ring painted ahead is tried first; if there is none, or the copy fails, the memo replays
    // or strokes it now.
    if (aheadKey.empty() || !ahead::copy(cr, aheadKey, ringPixels(cr, target, ring)))
        ringMemo.draw(cr, ringBox(ring), ringKey(ring), [&] { strokeRing(cr, ring); });
    // The spark at the end of the XP arc pulses with the world's time, so it is drawn live and
    // kept out of the memo, which it would otherwise spoil every frame.
    if (f > 0.002) {
        const double a = f * 2 * pi - pi / 2;
        const double hx = cx + R * std::cos(a), hy = cy + R * std::sin(a);
        // Swings between 0.5 and 1, about once a second, and drives both the glow's strength and
        // the length of the cross.
        const double p = 0.75 + 0.25 * std::sin(6 * w.time);
        cairo_pattern_t* g = cairo_pattern_create_radial(hx, hy, 0, hx, hy, 11 * s);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.8, 1, 0.85, 0.85 * p);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 1, 0.6, 0);
        cairo_arc(cr, hx, hy, 11 * s, 0, 2 * pi);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        drawLine(cr, hx - 6.5 * s * p, hy, hx + 6.5 * s * p, hy, 1.1 * s, 0xFFFFFF, 0.85);
        drawLine(cr, hx, hy - 6.5 * s * p, hx, hy + 6.5 * s * p, 1.1 * s, 0xFFFFFF, 0.85);
        fillCircle(cr, hx, hy, 2.4 * s, 0xFFFFFF, 0.95);
    }

    const ValueText pilot = pilotLevelText(ring, w);
    const orn::Ink& number = pilot.ink;
    orn::Ink caption = orn::inkPlain(s, 0xD8FFE0);
    caption.outlineWidth = std::max(s, 1.0);
    caption.bold = true;
    char buf[32];

    // 0.7071 is the sine of 45 degrees: the badges sit on the diagonals, 4 * s outside the band's
    // middle line, the pilot's at the upper right and the stage's at the upper left.
    const double d = 0.7071 * (R + 4 * s);
    const double rb = pilotBadgeRadius(s, flash);
    const double px = cx + d, py = cy - d;
    const double pilotStops[3][3] = {{0.7, 1, 0.75}, {0.12, 0.55, 0.3}, {0.04, 0.25, 0.14}};
    memoBadge(cr, px, py, rb, s, pilotStops);
    orn::text(cr, px, py + 0.5 * s, pilot.s, pilot.size, pilot.maxWidth, Align::Center, number);
    orn::text(cr, px, py - rb - 6 * s, "XP", 9.5 * s, 60 * s, Align::Center, caption);

    const double lx = cx - d, ly = cy - d, lr = 17 * s;
    const double levelStops[3][3] = {{0.72, 0.82, 1}, {0.16, 0.3, 0.7}, {0.06, 0.1, 0.32}};
    memoBadge(cr, lx, ly, lr, s, levelStops);
    // Counts from 1 and adds 100 for each loop: stage 4 of loop 1 shows 105, which takes the
    // smaller size below.
    const int level = w.stage + 100 * w.loop + 1;
    std::snprintf(buf, sizeof buf, "%d", level);
    orn::text(cr, lx, ly + 0.5 * s, buf, (level > 99 ? 12 : 15) * s, 30.6 * s, Align::Center, number);
    orn::text(cr, lx, ly - lr - 6 * s, stageWord(i18n::T("hud.stage_n")), 9.5 * s, 70 * s, Align::Center, caption);

    // Hung from the swelling radius, so the row moves down with the badge during a flash and its
    // memo key changes along with it.
    memoArmour(cr, px, py + rb + 9 * s, s, w.pilotArmorMax, w.pilotArmorLeft);
    cairo_restore(cr);
}

void drawPanelTexts(UiFrame& ctx, const View& view, const game::World& w, const HudInfo& info) {
    cairo_t* cr = ctx.overlay;
    const Lay L = layout(ctx, view);
    const double s = L.scale;
    const double xL = L.leftX + L.cx * s, xR = L.rightX + L.cx * s;
    // Both branches meet at a row width of 200, which gives 184; a row of 160 gives 144.
    const double labelW = (L.rowW > 200 ? 184 : L.rowW - 16) * s;
    const orn::Ink heading = orn::inkHeading(s);
    auto label = [&](double x, double row, const char* key) {
        orn::text(cr, x, row * s + 0.5, i18n::T(key), 11.5 * s, labelW, Align::Center, heading);
    };
    const double logoW = std::min(230.0, 0.72 * L.rowW);
    orn::Ink small = orn::inkPlain(s, 0x7CE6FF);
    small.outlineWidth = std::max(1.2 * s, 1.0);
    orn::text(cr, xL, (L.logoY + 19) * s, "TARNWICK", 11 * s, (logoW - 20) * s, Align::Center, small);
    orn::Ink big;
    big.top = 0xFFFFFF;
    big.mid = 0xBFEEFF;
    big.bottom = 0x6A9CFF;
    big.outline = 0x0A0C2A;
    big.outlineWidth = std::max(2.2 * s, 1.2);
    big.shadow = big.gloss = big.bold = true;
    orn::text(cr, xL, (L.logoY + 39) * s, "MOLTAVEN", 23 * s, (logoW - 22) * s, Align::Center, big);

    label(xL, L.scoreLabelY, "hud.score");
    // Made by the same function as paintHudAhead's request. A size or ink changed just here would
    // no longer match the text painted ahead.
    const ValueText score = scoreText(L, w);
    orn::text(cr, xL, (L.scoreBoxY + L.scoreBoxH / 2 + 1) * s, score.s, score.size, score.maxWidth, Align::Center,
              score.ink);
    label(xL, L.hiLabelY, "hud.hiscore");
    lastBest() = info.bestScore;
    const ValueText hi = hiScoreText(L, w, info.bestScore);
    orn::text(cr, xL, L.hiY * s, hi.s, hi.size, hi.maxWidth, Align::Center, hi.ink);

    label(xL, L.stageLabelY, "hud.stage");
    char key[32];
    // Stages count from 0, ten to a world: stage 13 looks up world.2 and prints 2-4.
    std::snprintf(key, sizeof key, "world.%d", w.stage / 10 + 1);
    const std::string worldName = i18n::T(key);
    char stage[256];
    std::snprintf(stage, sizeof stage, "%d-%d  %s", w.stage / 10 + 1, w.stage % 10 + 1, worldName.c_str());
    orn::text(cr, xL, L.stageY * s, stage, 16 * s, L.rowW * s, Align::Center, orn::inkPlain(s, 0xE4F2FF));

    label(xL, L.livesLabelY, "hud.lives");
    // Above five lives the row shows a count; for five or fewer no text is written here.
    if (w.lives > 5) {
        char lives[32];
        std::snprintf(lives, sizeof lives, "\u00d7 %d", w.lives);
        orn::Ink ink = orn::inkGold(s);
        ink.outlineWidth = std::max(1.8 * s, 1.0);
        const bool rtl = i18n::rtl();
        // The count starts 4 units on one side of the panel's centre line and runs across it,
        // mirrored for right-to-left languages.
        orn::text(cr, L.leftX + (L.cx + (rtl ? 4 : -4)) * s, (L.livesY + 1) * s, lives, 22 * s, 80 * s,
                  rtl ? Align::Right : Align::Left, ink);
    }
    label(xL, L.bombsLabelY, "hud.bombs");
    label(xL, L.medalLabelY, "hud.medal");
    const std::string medal = withSep(game::medalValue(w.medalChain));
    const orn::Ink gold = orn::inkGold(s);
    orn::text(cr, groupTextX(cr, xL, s, 26, medal, 18 * s, (L.rowW - 34) * s, gold), L.medalY * s, medal, 18 * s,
              (L.rowW - 34) * s, Align::Left, gold);
    label(xL, L.hyperLabelY, "hud.hyper");
    // Shown when the meter is full and no hyper is running, so the prompt goes away as soon as one
    // starts.
    if (w.hyperMeter >= 1 && w.hyperTime <= 0) {
        orn::Ink ink = orn::inkPlain(s, 0xFFA8FF);
        // Pulses between 0.3 and 1, on the interface's clock and not the world's.
        ink.alpha = 0.65 + 0.35 * std::sin(6 * ctx.time);
        orn::text(cr, xL, L.hyperReadyY * s, hyperReadyText(i18n::T("hud.hyper_ready"), reserveSides()), 12.5 * s,
                  L.rowW * s, Align::Center, ink);
    }
    if (L.keysH > 0) {
        const char* keys[] = {"hud.keys_move", "hud.keys_fire", "hud.keys_bomb", "hud.keys_focus", "hud.keys_hyper"};
        // Five lines spread evenly with 19 units above the first and below the last: a box 118
        // high puts them at 19, 39, 59, 79 and 99.
        for (int j = 0; j < 5; ++j)
            orn::text(cr, xL, (L.keysY + 19 + j * (L.keysH - 38) / 4) * s, i18n::T(keys[j]), 11 * s,
                      (L.rowW - 26) * s, Align::Center, orn::inkParchment());
    }

    label(xR, L.weaponLabelY, "hud.weapon");
    // Capped at the last name, so a higher value shows that one; the formation and the sub-weapon
    // below are capped at 3 in the same way.
    const int weapon = std::min<int>(w.loadout.weapon, 7);
    orn::Ink wink = orn::inkPlain(s, weaponColor(weapon));
    wink.top = pk::light(weaponColor(weapon), 0.7);
    wink.gloss = true;
    wink.outlineWidth = std::max(2 * s, 1.2);
    orn::text(cr, xR, L.weaponY * s, weaponName(weapon), 19 * s, L.rowW * s, Align::Center, wink);
    orn::Ink name = orn::inkPlain(s, 0xF4E6C4);
    name.outlineWidth = std::max(1.2 * s, 1.0);
    label(xR, L.optionsLabelY, "hud.options");
    orn::text(cr, xR, L.formationY * s, formationName(std::min<int>(w.loadout.formation, 3)), 12.5 * s, L.rowW * s,
              Align::Center, name);
    label(xR, L.missilesLabelY, "hud.missiles");
    orn::text(cr, xR, L.subY * s, subWeaponName(std::min<int>(w.loadout.sub, 3)), 12.5 * s, L.rowW * s,
              Align::Center, name);
    label(xR, L.speedLabelY, "hud.speed");
    label(xR, L.shieldLabelY, "hud.shield");
    label(xR, L.creditsLabelY, "hud.credits");
    const std::string credits = creditsText(info.credits, w.credits);
    orn::Ink cink = orn::inkPlain(s, 0x50E4FF);
    cink.gloss = true;
    orn::text(cr, groupTextX(cr, xR, s, 24, credits, 18 * s, (L.rowW - 32) * s, cink), L.creditsY * s, credits,
              18 * s, (L.rowW - 32) * s, Align::Left, cink);

    profBegin("hudRing");
    drawPilotRing(ctx, L, w);
    profEnd("hudRing");
}

// The compact line over the top of a narrow field: score, lives, bombs.
void drawCompact(UiFrame& ctx, const View& view, const game::World& w) {
    cairo_t* cr = ctx.overlay;
    const double ui = ctx.uiScale;
    const double fw = view.fieldW * view.scale;
    orn::text(cr, view.ox + 10 * ui, 18 * ui, withSep(static_cast<long>(w.score)), 16 * ui, 0, Align::Left,
              orn::inkGold(0.7 * ui));
    const double q = 7 * ui;
    const double y = 18 * ui;
    // Icons run leftward from the field's right edge and stop at six, however many lives there
    // are.
    for (int i = 0; i < std::min(w.lives, 6); ++i) {
        const double x = view.ox + fw - 16 * ui - 18 * ui * i;
        for (double side : {1.0, -1.0}) {
            // Each row is a height and a tilt, both in terms of the icon; with the two sides this
            // gives four mirrored ellipses.
            const double pivots[2][2] = {{-0.45, -0.12}, {-0.13, 0.28}};
            for (const auto& p : pivots) {
                cairo_save(cr);
                cairo_translate(cr, x + 0.12 * side * q, y + p[0] * q);
                cairo_rotate(cr, p[1] * side);
                // Moved by its own half-length before scaling, so the ellipse turns about its
                // inner end and not its middle.
                cairo_translate(cr, 0.48 * q * side, 0);
                cairo_scale(cr, 0.48 * q, 0.17 * q);
                cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
                // The path keeps its shape after the restore, because cairo stores points already
                // transformed. Just the matrix goes back, and the fill follows in plain
                // coordinates.
                cairo_restore(cr);
                setColor(cr, 0xE8EEF6, 0.55);
                cairo_fill(cr);
            }
        }
        fillCircle(cr, x, y - 0.7 * q, 0.24 * q, 0xE8EEF6, 1);
        cairo_move_to(cr, x - 0.13 * q, y - 0.5 * q);
        cairo_line_to(cr, x + 0.13 * q, y - 0.5 * q);
        cairo_line_to(cr, x + 0.05 * q, y + 0.95 * q);
        cairo_line_to(cr, x - 0.05 * q, y + 0.95 * q);
        cairo_close_path(cr);
        setColor(cr, 0xE8EEF6, 1);
        cairo_fill(cr);
    }
    for (int j = 0; j < w.loadout.bombs; ++j) {
        const double x = view.ox + 16 * ui + 18 * ui * j, by = 42 * ui;
        fillCircle(cr, x, by + 0.15 * q, 0.62 * q, 0xC040FF, 1);
        fillCircle(cr, x - 0.2 * q, by - 0.05 * q, 0.2 * q, 0xFFFFFF, 0.6);
        drawLine(cr, x + 0.35 * q, by - 0.3 * q, x + 0.6 * q, by - 0.65 * q, 0.15 * q, 0xD8D8D8, 1);
        fillCircle(cr, x + 0.62 * q, by - 0.68 * q, 0.18 * q, 0xFFD040, 1);
    }
}

}  // namespace

// A negative total is not printed: the run's own crystals stand in with a plus sign. A total of 0
// still counts as a total and prints as 0.
std::string creditsText(std::int64_t credits, int crystals) {
    if (credits >= 0) return withSep(static_cast<long>(credits));
    return "+" + withSep(crystals);
}

std::string hyperReadyText(const char* text, bool reserved) {
    std::string s = text;
    if (!reserved) return s;
    const std::size_t dash = s.find("\u2014");
    if (dash == std::string::npos) return s;
    s.resize(dash);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Turns a format such as "STAGE %d" into the bare word for the badge's caption. Spaces are trimmed
// at both ends because a language may put the number first.
std::string stageWord(const char* format) {
    std::string s = format;
    if (const std::size_t at = s.find("%d"); at != std::string::npos) s.erase(at, 2);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

// Both switches move together: one for the ahead module, one for the texts this code asks of it.
void hudAhead(bool on) {
    ahead::enable(on);
    valuesAhead() = on;
}

// Call it before drawHud in the same frame and with the same view and world, since the keys and
// texts must match what drawHud then looks for. The reset comes before any request, the banners'
// included.
void paintHudAhead(UiFrame& ctx, const View& view, const game::World& world) {
    ahead::reset();
    paintBannersAhead(ctx, view, world, valuesAhead());
    cairo_t* cr = ctx.overlay;
    // Banners are asked for above this test because they are drawn in both layouts; the score, the
    // best and the ring belong to the panels alone.
    if (!cr || !panelsFit(ctx, view)) return;
    const Lay L = layout(ctx, view);
    // A rising score is a new picture each frame, the costliest text of the
    // HUD: its outline and shadow are stroked while the world is drawn.
    if (valuesAhead())
        for (const ValueText& v : {scoreText(L, world), hiScoreText(L, world, lastBest())})
            orn::textAhead(cr, v.s, {v.size}, v.maxWidth, v.ink);
    const Ring ring = ringOf(L, world);
    if (valuesAhead()) askPilotLevel(cr, ring, world);
    const ahead::Target t = ahead::targetOf(cr);
    const std::string key = ringAheadKey(t, ring);
    if (key.empty()) return;
    // The ring is captured by value: the painting may happen after this function has returned,
    // when a reference to the local would dangle.
    ahead::ask(key, t, ringPixels(cr, t, ring), [ring](cairo_t* c) { strokeRing(c, ring); });
}

// Later parts cover earlier ones: popups lie lowest, then the status, then the boss bar and the
// banners.
void drawHud(UiFrame& ctx, const View& view, const game::World& world, const Fx& fx, const HudInfo& info) {
    cairo_t* cr = ctx.overlay;
    // Leaves before the first profBegin, so the profiler's pairs stay balanced.
    if (!cr) return;
    cairo_save(cr);
    profBegin("hud");
    profBegin("hudPop");
    drawPopups(ctx, view, fx);
    profEnd("hudPop");
    // Decided once, so the status and the boss bar agree on the layout within a frame.
    const bool panels = panelsFit(ctx, view);
    profBegin("hudTxt");
    if (panels) drawPanelTexts(ctx, view, world, info);
    else drawCompact(ctx, view, world);
    profEnd("hudTxt");
    profBegin("hudBB");
    drawBossBar(ctx, view, world, panels);
    drawBanners(ctx, view, world);
    profEnd("hudBB");
    profEnd("hud");
    cairo_restore(cr);
}

}  // namespace gfx
