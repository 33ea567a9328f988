// Over the field, after the status: the boss bar with its lagging damage
// and notches, and the banners of a level: pilot level-up, the world's
// emblem or the level banner, the beast's approach, the level clear and
// the overdrive label. Everything follows the world's clocks.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "game/bestiary.h"
#include "game/field.h"
#include "game/world.h"
#include "gfx/core/draw.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/core/sprites.h"
#include "gfx/core/uiframe.h"
#include "gfx/hud/ahead.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/panels.h"
#include "i18n/i18n.h"

namespace gfx {

namespace {

using std::numbers::pi;

BossLag g_lag;
bool g_boxes = true;

// Clips to the whole device pixels that box (user units, no rotation)
// touches. Pixels outside stay as they are either way, so nothing drawn
// inside changes.
void clipToPixels(cairo_t* cr, const Rect& box, bool fromOrigin = false) {
    double x0 = box.x, y0 = box.y, x1 = box.x + box.w, y1 = box.y + box.h;
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    const double left = fromOrigin ? 0 : std::floor(std::min(x0, x1));
    const double top = fromOrigin ? 0 : std::floor(std::min(y0, y1));
    cairo_rectangle(cr, left, top, std::ceil(std::max(x0, x1)) - left, std::ceil(std::max(y0, y1)) - top);
    cairo_clip(cr);
    cairo_set_matrix(cr, &m);
}

void clipToBox(cairo_t* cr, const Rect& box, bool fromOrigin = false) {
    if (g_boxes) clipToPixels(cr, box, fromOrigin);
}

// A layer's group kept while what it was drawn from stays the same.
struct KeptLayer {
    std::vector<unsigned char> key;
    cairo_pattern_t* group = nullptr;
};

// The state of cr a group drawn on it depends on besides the caller's
// values: where user units land, the clip, the target's size, and how
// shapes are filled.
void addDrawState(cairo_t* cr, MemoKey& key) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_surface_t* target = cairo_get_target(cr);
    key.add(m).add(x0).add(y0).add(x1).add(y1).add(cairo_surface_get_type(target));
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE)
        key.add(cairo_image_surface_get_width(target)).add(cairo_image_surface_get_height(target));
    key.add(cairo_get_antialias(cr)).add(cairo_get_tolerance(cr)).add(cairo_get_fill_rule(cr));
}

// Paints what draw() paints at alpha a, as one layer. Everything it draws
// lies inside box (user units): a window-sized group would cost a clear and
// a composite of the whole window every frame. The group still starts at
// the window's corner: gradients drawn into a group placed elsewhere round
// a few pixels the other way. Given kept and the values draw() depends on,
// the group is drawn once and composited again while they stay the same.
template <class F>
void layer(cairo_t* cr, double a, const Rect& box, F&& draw, KeptLayer* kept = nullptr, MemoKey key = {}) {
    cairo_save(cr);
    clipToBox(cr, box, true);
    if (kept && g_boxes) {
        addDrawState(cr, key);
        if (!kept->group || kept->key != key.bytes()) {
            if (kept->group) cairo_pattern_destroy(kept->group);
            cairo_push_group(cr);
            draw();
            kept->group = cairo_pop_group(cr);
            kept->key = key.bytes();
        }
        cairo_set_source(cr, kept->group);
    } else {
        cairo_push_group(cr);
        draw();
        cairo_pop_group_to_source(cr);
    }
    cairo_paint_with_alpha(cr, a);
    cairo_restore(cr);
}

// A box of half-width hw and half-height hh around (x, y).
Rect around(double x, double y, double hw, double hh) { return Rect{x - hw, y - hh, 2 * hw, 2 * hh}; }

struct Frame {
    double ui, fw, xm, h, t, pt;
};

orn::Ink rimmed(orn::Ink ink, double width, double alpha = 1) {
    ink.outlineWidth = width;
    ink.alpha = alpha;
    return ink;
}

std::string format1(const char* key, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, i18n::T(key), n);
    return buf;
}

// Copied at once: an unknown key comes back as the key's own buffer.
std::string worldText(const char* suffix, int world) {
    char key[32];
    std::snprintf(key, sizeof key, "world.%d%s", world + 1, suffix);
    return i18n::T(key);
}

std::string worldName(int world) { return worldText("", world); }
std::string worldMotto(int world) { return worldText("_sub", world); }

// The level-up's title e seconds after the level-up: its size and ink.
double levelUpSize(const Frame& F, double e) { return 30 * F.ui * (1 + 0.2 * std::exp(-6 * e)); }
orn::Ink levelUpInk(const Frame& F, double alpha) {
    return rimmed(orn::inkGold(F.ui), std::max(2.4 * F.ui, 1.5), alpha);
}

// Every step swells the title to a new size, each a fresh picture: asked
// for (its masks while it fades) as the frame starts, it is painted on the
// text's own thread while the world is drawn. Only the frame's own size:
// the pace of the frames to come is not known, and sizes painted for
// frames that land elsewhere are wasted.
void askLevelUp(cairo_t* cr, const Frame& F, const game::World& w) {
    if (w.levelUpAt < 0) return;
    const double e = F.t - w.levelUpAt, a = banner::levelUp(e);
    if (a <= 0) return;
    const std::vector<double> size{levelUpSize(F, e)}, none;
    orn::textAhead(cr, i18n::T("hud.level_up"), a >= 1 ? size : none, F.fw - 40 * F.ui, levelUpInk(F, a),
                   a >= 1 ? none : size);
}

void drawLevelUp(cairo_t* cr, const Frame& F, const game::World& w) {
    if (w.levelUpAt < 0) return;
    const double e = F.t - w.levelUpAt;
    const double a = banner::levelUp(e);
    if (a <= 0) return;
    orn::text(cr, F.xm, 0.62 * F.h - 30 * F.ui * e, i18n::T("hud.level_up"), levelUpSize(F, e), F.fw - 40 * F.ui,
              Align::Center, levelUpInk(F, a));
}

// -- The emblem's halo, painted ahead -------------------------------------------

// Everything the halo's pixels depend on besides the overlay: the field's
// clip and the gradient.
struct Halo {
    double fieldX = 0, fieldW = 0, fieldH = 0;
    double xm = 0, cy = 0, R = 0;
    unsigned glow = 0;
    double a = 0;
    Rect box;
};

double emblemRadius(const Frame& F) { return std::min(140 * F.ui, 0.27 * F.fw); }

Halo haloOf(const Frame& F, const View& view, const game::World& w) {
    Halo h;
    h.fieldX = view.ox;
    h.fieldW = F.fw;
    h.fieldH = F.h;
    h.xm = F.xm;
    h.cy = 0.27 * F.h;
    h.R = emblemRadius(F);
    h.glow = worldGlow(w.stage / 10);
    h.a = banner::emblem(F.t);
    h.box = around(h.xm, h.cy, 2.4 * h.R, 2.4 * h.R);
    return h;
}

// The gradient, on cr clipped as the emblem clips it.
void paintHalo(cairo_t* cr, const Halo& h) {
    const double gr = ((h.glow >> 16) & 0xFF) / 255.0, gg = ((h.glow >> 8) & 0xFF) / 255.0,
                 gb = (h.glow & 0xFF) / 255.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(h.xm, h.cy, 0.2 * h.R, h.xm, h.cy, 2.4 * h.R);
    cairo_pattern_add_color_stop_rgba(p, 0, gr * 0.35, gg * 0.35, gb * 0.35, 0.35 * h.a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.02, 0.02, 0.06, 0.2 * h.a);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Clips as the emblem does: to the field, then to the halo's box.
void clipAsEmblem(cairo_t* cr, const Halo& h) {
    cairo_rectangle(cr, h.fieldX, 0, h.fieldW, h.fieldH);
    cairo_clip(cr);
    clipToPixels(cr, h.box);
}

// Fading, the halo is new every frame; at full strength the memo keeps it.
// Empty where it is not painted ahead.
std::string haloKey(const ahead::Target& t, const Halo& h) {
    if (t.width <= 0 || !g_boxes || !(h.a > 0 && h.a < 1)) return {};
    MemoKey key;
    key.add(t.width).add(t.height).add(t.m).add(h.fieldX).add(h.fieldW).add(h.fieldH).add(h.xm).add(h.cy).add(h.R)
        .add(h.glow).add(h.a);
    return ahead::key("hud.halo",
                      std::string(reinterpret_cast<const char*>(key.bytes().data()), key.bytes().size()));
}

void drawEmblem(cairo_t* cr, const Frame& F, const View& view, const game::World& w) {
    const double t = F.t, ui = F.ui;
    const double a = banner::emblem(t);
    if (a <= 0) return;
    const int world = w.stage / 10;
    const double cy = 0.27 * F.h;
    const double R = emblemRadius(F);
    const unsigned glow = worldGlow(world);
    const double gr = ((glow >> 16) & 0xFF) / 255.0, gg = ((glow >> 8) & 0xFF) / 255.0, gb = (glow & 0xFF) / 255.0;
    const Halo halo = haloOf(F, view, w);
    const ahead::Target target = ahead::targetOf(cr);
    const std::string aheadKey = haloKey(target, halo);
    cairo_save(cr);
    cairo_rectangle(cr, view.ox, 0, F.fw, F.h);
    cairo_clip(cr);

    // The halo is the costliest part: a radial gradient over the field. Its
    // last stop is clear, so it paints nothing beyond 2.4 R, and while the
    // emblem stands at full strength it comes out the same every frame.
    // Fading, it is new every frame: a painter thread paints it while this
    // one draws the world (see paintHudAhead).
    cairo_save(cr);
    clipToBox(cr, halo.box);
    if (aheadKey.empty() || !ahead::copy(cr, aheadKey, ahead::clipPixels(cr, target))) {
        static PixelMemo haloMemo(2);
        MemoKey haloKey;
        haloKey.add(F.xm).add(cy).add(R).add(glow).add(a);
        haloMemo.draw(cr, halo.box, std::move(haloKey), [&] { paintHalo(cr, halo); });
    }
    cairo_restore(cr);

    cairo_save(cr);
    cairo_translate(cr, F.xm, cy);
    cairo_rotate(cr, 0.18 * t + pi / 12);
    for (int k = 0; k < 24; ++k) {
        const double len = (k % 2 == 0 ? 1.55 : 1.25) * R;
        const double c = std::cos(k * pi / 12), s = std::sin(k * pi / 12);
        auto pt = [&](double x, double y) { return std::pair{x * c - y * s, x * s + y * c}; };
        const auto p0 = pt(0.62 * R, -0.035 * R), p1 = pt(len, 0), p2 = pt(0.62 * R, 0.035 * R);
        cairo_move_to(cr, p0.first, p0.second);
        cairo_line_to(cr, p1.first, p1.second);
        cairo_line_to(cr, p2.first, p2.second);
        cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.55 * R);
    cairo_pattern_add_color_stop_rgba(rays, 0, gr, gg, gb, 0.45 * a);
    cairo_pattern_add_color_stop_rgba(rays, 1, gr, gg, gb, 0);
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    cairo_restore(cr);

    cairo_pattern_t* disc = cairo_pattern_create_radial(F.xm, cy - 0.2 * R, 0, F.xm, cy, 0.62 * R);
    cairo_pattern_add_color_stop_rgba(disc, 0, 0.05 + 0.3 * gr, 0.05 + 0.3 * gg, 0.1 + 0.3 * gb, 0.92 * a);
    cairo_pattern_add_color_stop_rgba(disc, 1, 0.03, 0.03, 0.09, 0.95 * a);
    cairo_arc(cr, F.xm, cy, 0.62 * R, 0, 2 * pi);
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);

    // The rings and the jewels on them (6 ui across, 1.38 times that with
    // their rims).
    static KeptLayer rings;
    MemoKey ringsKey;
    ringsKey.add(F.xm).add(cy).add(R).add(ui).add(glow);
    layer(cr, a, around(F.xm, cy, 0.62 * R + 16 * ui, 0.62 * R + 16 * ui), [&] {
        for (const auto& [r, width] : {std::pair{0.62 * R, 4 * ui}, std::pair{0.58 * R, 1.6 * ui}}) {
            cairo_new_path(cr);
            cairo_arc(cr, F.xm, cy, r, 0, 2 * pi);
            orn::gold(cr, F.xm - r, cy - r, F.xm + r, cy + r);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
        for (int k = 0; k < 12; ++k) {
            const double ang = k * pi / 6 - pi / 2;
            orn::jewel(cr, F.xm + 0.6 * R * std::cos(ang), cy + 0.6 * R * std::sin(ang), (k % 3 == 0 ? 6 : 4) * ui,
                       glow);
        }
    }, &rings, std::move(ringsKey));
    for (int k = 0; k < 10; ++k) {
        const double th = (0.05 * k + 0.7) * t + 0.63 * k;
        const double d = (0.68 + 0.08 * std::sin(k + 2 * t)) * R;
        orn::sparkle(cr, F.xm + d * std::cos(th), cy + d * std::sin(th), (5 + 2 * (k % 3)) * ui, 0.9 * a);
    }
    cairo_save(cr);
    cairo_translate(cr, F.xm, cy - 0.28 * R);
    cairo_scale(cr, ui, ui);
    const double ribbonW = std::min(1.1 * R / ui, 160.0);
    // A ribbon h high reaches 0.8 h above and below its middle, its tails
    // 0.6 h past its ends.
    static KeptLayer ribbon;
    MemoKey ribbonKey;
    ribbonKey.add(ribbonW);
    layer(cr, a, around(0, 0, ribbonW / 2 + 30, 40),
          [&] { orn::ribbon(cr, 0, 0, ribbonW, 24, 0, 0, orn::Cloth::Blue); }, &ribbon, std::move(ribbonKey));
    cairo_restore(cr);
    char heading[160];
    std::snprintf(heading, sizeof heading, "%s %d", i18n::T("hud.stage"), world + 1 + 10 * w.loop);
    orn::text(cr, F.xm, cy - 0.28 * R - ui, heading, 15 * ui, R, Align::Center,
              rimmed(orn::inkGold(ui), std::max(2 * ui, 1.2), a));
    orn::Ink title;
    title.top = 0xFFFFFF;
    title.mid = 0xFFF2D0;
    title.bottom = 0xFFC24A;
    title.outline = 0x2A1206;
    title.outlineWidth = std::max(3 * ui, 1.8);
    title.shadow = title.gloss = title.bold = true;
    title.alpha = a;
    orn::text(cr, F.xm, cy + 0.06 * R, worldName(world), 28 * ui * (1 + 0.25 * std::exp(-3 * t)), F.fw - 30 * ui,
              Align::Center, title);
    orn::Ink motto = rimmed(orn::inkPlain(ui, 0xF4EAD2), std::max(1.3 * ui, 1.0), a);
    motto.bold = false;
    orn::text(cr, F.xm, cy + 0.36 * R, worldMotto(world), 11.5 * ui, 1.15 * R, Align::Center, motto);
    orn::Ink line = orn::inkHeading(ui);
    line.alpha = a;
    orn::text(cr, F.xm, cy + 0.78 * R, format1("hud.stage_n", w.stage + 100 * w.loop + 1), 12.5 * ui, R,
              Align::Center, line);
    cairo_restore(cr);
}

void drawLevelBanner(cairo_t* cr, const Frame& F, const game::World& w) {
    const double t = F.t, ui = F.ui;
    const double a = banner::level(t);
    if (a <= 0) return;
    const double y0 = 0.36 * F.h;
    cairo_save(cr);
    cairo_translate(cr, F.xm, y0 + 10 * ui);
    cairo_scale(cr, ui, ui);
    const double T = (F.fw / 2 - 50 * ui) / ui;
    static KeptLayer ribbon;
    MemoKey ribbonKey;
    ribbonKey.add(T);
    layer(cr, a, around(0, 0, std::max(T, 75.0) + 40, 45),
          [&] { orn::ribbon(cr, 0, 0, 150, 26, -T, T, orn::Cloth::Blue); }, &ribbon, std::move(ribbonKey));
    cairo_restore(cr);
    orn::Ink head = rimmed(orn::inkHeading(ui), std::max(1.4 * ui, 1.0), a);
    orn::text(cr, F.xm, y0 + 9 * ui, format1("hud.stage_n", w.stage + 100 * w.loop + 1), 16 * ui, 130 * ui,
              Align::Center, head);
    orn::Ink title;
    title.top = 0xFFFFFF;
    title.mid = 0xD8F2FF;
    title.bottom = 0x7AA8FF;
    title.outline = 0x0A0C2A;
    title.outlineWidth = std::max(2.6 * ui, 1.5);
    title.shadow = title.gloss = title.bold = true;
    title.alpha = a;
    orn::text(cr, F.xm, y0 + 56 * ui, worldName(w.stage / 10), 40 * ui, F.fw - 40 * ui, Align::Center, title);
    char key[32];
    std::snprintf(key, sizeof key, "mood.%d", w.script.level + 1);
    const std::string moodText = i18n::T(key);
    orn::Ink mood = rimmed(orn::inkPlain(ui, 0xF0E6CC), std::max(1.2 * ui, 1.0), a);
    mood.bold = false;
    orn::text(cr, F.xm, y0 + 96 * ui, moodText, 15 * ui, F.fw - 60 * ui, Align::Center, mood);
}

void drawApproach(cairo_t* cr, const Frame& F, const View& view, const game::World& w) {
    const double pt = F.pt, ui = F.ui;
    const double a = banner::approach(pt);
    if (a <= 0) return;
    const double p = 0.5 + 0.5 * std::sin(3 * pt);
    const double yb = 0.42 * F.h, bh = 74 * ui;
    // The band with its gold rims and the texts in it.
    layer(cr, a, Rect{view.ox - 10 * ui, yb - 40 * ui, F.fw + 20 * ui, bh + 80 * ui}, [&] {
        cairo_save(cr);
        cairo_rectangle(cr, view.ox, yb, F.fw, bh);
        cairo_clip(cr);
        cairo_pattern_t* band = cairo_pattern_create_linear(0, yb, 0, yb + bh);
        cairo_pattern_add_color_stop_rgba(band, 0, 0.05, 0.06, 0.18, 0.78);
        cairo_pattern_add_color_stop_rgba(band, 0.5, 0.1, 0.08, 0.26, 0.85);
        cairo_pattern_add_color_stop_rgba(band, 1, 0.05, 0.06, 0.18, 0.78);
        cairo_set_source(cr, band);
        cairo_paint(cr);
        cairo_pattern_destroy(band);
        const double q = 0.45 * pt - std::floor(0.45 * pt);
        const double xc = view.ox - 150 * ui + q * (F.fw + 300 * ui);
        cairo_pattern_t* sweep = cairo_pattern_create_linear(xc - 150 * ui, 0, xc + 150 * ui, 0);
        cairo_pattern_add_color_stop_rgba(sweep, 0, 1, 0.85, 0.5, 0);
        cairo_pattern_add_color_stop_rgba(sweep, 0.5, 1, 0.85, 0.5, 0.16);
        cairo_pattern_add_color_stop_rgba(sweep, 1, 1, 0.85, 0.5, 0);
        cairo_set_source(cr, sweep);
        cairo_paint(cr);
        cairo_pattern_destroy(sweep);
        cairo_restore(cr);
        for (double y : {yb, yb + bh}) {
            cairo_rectangle(cr, view.ox, y - 2.5 * ui, F.fw, 5 * ui);
            orn::gold(cr, view.ox, y - 4 * ui, view.ox + 0.2 * F.fw, y + 6 * ui);
            cairo_fill(cr);
            for (int j = 0; j < 5; ++j) {
                cairo_save(cr);
                cairo_translate(cr, view.ox + F.fw * (0.1 + 0.2 * j), y);
                cairo_scale(cr, ui, ui);
                orn::jewel(cr, 0, 0, 3.6, pk::mix(0x6A4AA0, 0xFFD27A, p));
                cairo_restore(cr);
            }
        }
        orn::Ink call = rimmed(orn::inkPlain(ui, 0xE8DCFF), std::max(1.2 * ui, 1.0));
        call.bold = false;
        orn::text(cr, F.xm, yb + 19 * ui, i18n::T("hud.approach"), 14 * ui, F.fw - 40 * ui, Align::Center, call);
        const char* key = game::beastFor(w.stage).key;
        if (key)
            orn::text(cr, F.xm, yb + 49 * ui, i18n::T(key), 32 * ui, F.fw - 40 * ui, Align::Center,
                      rimmed(orn::inkGold(ui), std::max(2.2 * ui, 1.5)));
    });
}

void drawClear(cairo_t* cr, const Frame& F) {
    const double ui = F.ui;
    const double a = std::clamp(2 * (F.pt - 2.6), 0.0, 1.0);
    const double yc = 0.24 * F.h + 24 * ui;
    const double Wr = std::min(470 * ui, F.fw - 60 * ui) / ui;
    cairo_save(cr);
    cairo_translate(cr, F.xm, yc);
    cairo_scale(cr, ui, ui);
    static KeptLayer wings;
    MemoKey wingsKey;
    wingsKey.add(Wr);
    // The wings reach half the ribbon's width out and a quarter of it up.
    layer(cr, a, around(0, 0, 0.5 * Wr + 60, 0.3 * Wr + 70), [&] {
        for (double sg : {-1.0, 1.0}) {
            for (int upper = 1; upper >= 0; --upper) {
                cairo_save(cr);
                cairo_translate(cr, 0.3 * Wr * sg, upper ? -8 : 10);
                cairo_scale(cr, sg, 1);
                cairo_rotate(cr, upper ? -0.35 : 0.35);
                cairo_scale(cr, 0.0032 * Wr, 0.0048 * Wr);
                cairo_translate(cr, 28, 0);
                pk::wing(cr, 0, 0xFFD68A);
                cairo_restore(cr);
            }
        }
        orn::ribbon(cr, 0, 0, Wr, 60, 0, 0, orn::Cloth::Green);
        orn::jewel(cr, 0, -33, 6.5, 0xFFC040);
    }, &wings, std::move(wingsKey));
    cairo_restore(cr);
    orn::text(cr, F.xm, yc - 2 * ui, i18n::T("hud.stage_clear"), 36 * ui, std::min(410 * ui, F.fw - 110 * ui),
              Align::Center, rimmed(orn::inkGold(ui), std::max(2.6 * ui, 1.5), a));
}

}  // namespace

void bannerBoxes(bool on) { g_boxes = on; }

void paintBannersAhead(UiFrame& ctx, const View& view, const game::World& w, bool values) {
    cairo_t* cr = ctx.overlay;
    if (!cr) return;
    const double fw = view.fieldW * view.scale;
    const Frame F{ctx.uiScale, fw, view.ox + fw / 2, ctx.h, w.time, w.phaseTime};
    if (values) askLevelUp(cr, F, w);
    if (w.stage % 10 != 0 || !(w.time < 4.8)) return;
    const Halo halo = haloOf(F, view, w);
    const ahead::Target t = ahead::targetOf(cr);
    const std::string key = haloKey(t, halo);
    if (key.empty()) return;
    cairo_save(cr);
    clipAsEmblem(cr, halo);
    const ahead::Pixels px = ahead::clipPixels(cr, t);
    cairo_restore(cr);
    ahead::ask(key, t, px, [halo](cairo_t* c) {
        clipAsEmblem(c, halo);
        paintHalo(c, halo);
    });
}

namespace banner {
// Half a second in, then out toward the end of each banner's time.
double emblem(double t) { return std::clamp(std::min(1.6 * (4.8 - t), 2 * t), 0.0, 1.0); }
double level(double t) { return std::clamp(std::min(1.5 * (4.5 - t), 2 * t), 0.0, 1.0); }
double levelUp(double e) { return e < 0 || e >= 1.8 ? 0 : std::clamp(std::min((1.8 - e) * 2.5, 5 * e), 0.0, 1.0); }
double approach(double pt) { return std::clamp(std::min(2 * (3.2 - pt), 2.5 * pt), 0.0, 1.0); }
}  // namespace banner

double BossLag::update(int id, double f, double t) {
    if (id == lastId) {
        const double dt = std::clamp(t - lastT, 0.0, 0.1);
        if (lag > f) lag = std::max(f, lag - ((lag - f) * 2.5 + 0.08) * dt);
        else lag = f;
    } else {
        lastId = id;
        lag = f;
    }
    lastT = t;
    return lag;
}

void drawBossBar(UiFrame& ctx, const View& view, const game::World& w, bool panels) {
    const game::Enemy* target = w.boss();
    if (!target) {
        for (const game::Enemy& e : w.enemies)
            if (e.alive && e.type == game::EnemyType::MidBoss) {
                target = &e;
                break;
            }
    }
    if (!target || target->maxHp <= 0) {
        g_lag.lastId = -1;
        return;
    }
    cairo_t* cr = ctx.overlay;
    const double ui = ctx.uiScale, t = w.time;
    const double fw = view.fieldW * view.scale;
    const double f = std::clamp(target->hp / target->maxHp, 0.0, 1.0);
    const double lag = g_lag.update(target->id, f, t);
    const double flash = target->hitFlash;
    const double dx = std::sin(91 * t) * 2.2 * ui * flash, dy = std::cos(77 * t) * 2.2 * ui * flash;
    const double x = view.ox + 36 * ui + dx;
    const double y = (panels ? 22 : 64) * ui + 0.6 * dy;
    const double W = fw - 72 * ui, H = 16 * ui;
    if (target->type == game::EnemyType::Boss) {
        if (const char* key = game::beastFor(target->kind).key)
            orn::text(cr, x + 6 * ui, y + H + 13 * ui, i18n::T(key), 13 * ui, 0.6 * W, Align::Left,
                      rimmed(orn::inkPlain(ui, 0xFFE0C0), std::max(1.3 * ui, 1.0)));
    }
    fillRoundedRect(cr, {x - 2 * ui, y - 2 * ui, W + 4 * ui, H + 4 * ui}, 8 * ui, 0x000000, 0.6);
    fillRoundedRect(cr, {x, y, W, H}, 7 * ui, 0x2A0812, 0.92);
    if (lag > f + 0.001) fillRoundedRect(cr, {x + W * f, y, (lag - f) * W, H}, 3 * ui, 0xFFF0B0, 0.9);
    roundedRectPath(cr, {x, y, W * f, H}, 7 * ui);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + H);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 0.95, 0.18, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.05, 0.12);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    fillRoundedRect(cr, {x + 3 * ui, y + 2 * ui, std::max(0.0, W * f - 6 * ui), 0.3 * H}, 3 * ui, 0xFFFFFF, 0.28);
    if (flash > 0.05) fillRoundedRect(cr, {x, y, W * f, H}, 7 * ui, 0xFFFFFF, 0.55 * flash);
    for (double n : {1.0 / 3, 2.0 / 3}) {
        const double xn = x + n * W;
        drawLine(cr, xn, y - 3 * ui, xn, y + H + 3 * ui, 2.2 * ui, 0x1A0A04, 1);
        drawLine(cr, xn, y - 3 * ui, xn, y + H + 3 * ui, 1.1 * ui, f > n ? 0xFFD27A : 0x806040, 1);
    }
    strokeRoundedRect(cr, {x, y, W, H}, 7 * ui, 1.4 * ui, 0xFFD27A, 0.85);
}

void drawBanners(UiFrame& ctx, const View& view, const game::World& w) {
    cairo_t* cr = ctx.overlay;
    const double fw = view.fieldW * view.scale;
    const Frame F{ctx.uiScale, fw, view.ox + fw / 2, ctx.h, w.time, w.phaseTime};
    drawLevelUp(cr, F, w);
    if (w.stage % 10 == 0 && F.t < 4.8) drawEmblem(cr, F, view, w);
    else if (w.phase == game::Phase::Intro || (w.phase == game::Phase::Script && F.t < 4.5)) drawLevelBanner(cr, F, w);
    if (w.phase == game::Phase::Warning) drawApproach(cr, F, view, w);
    if (w.phase == game::Phase::Cleared && F.pt > 2.6) drawClear(cr, F);
    if (w.phase == game::Phase::Script && w.playerAlive && w.hyperTime > 0) {
        TextStyle st;
        st.size = std::round(14 * F.ui);
        st.bold = true;
        st.rgb = 0xFFA0FF;
        st.alpha = 0.6 + 0.4 * std::sin(10 * ctx.time);
        st.align = static_cast<int>(Align::Center);
        st.minScale = 0.6;
        drawText(cr, F.xm, F.h - 40 * F.ui, i18n::T("hud.overdrive"), st);
    }
}

}  // namespace gfx
