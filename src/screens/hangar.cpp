// The nest's frame: background and medallion on the GPU layer, the
// dragonfly as it would start the next level, the credits, the statistics,
// the tabs and, while a run is in progress, the launch on to the map. The
// cards are in nest_cards.cpp.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "app/clock.h"
#include "app/ctx.h"
#include "app/nav.h"
#include "app/switches.h"
#include "game/progress.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/play/ship.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "screens/nest.h"
#include "screens/nest_art.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"

namespace screens {

namespace orn = gfx::orn;

namespace {

orn::Ink thinInk(double u, unsigned colour, double outline) {
    orn::Ink ink = orn::inkPlain(u, colour);
    ink.bold = false;
    ink.outlineWidth = outline;
    return ink;
}

gfx::Rect tabRect(const NestLayout& l, int i, double u) {
    return {l.areaX + i * (l.tab + 5 * u), 76 * u, l.tab, l.tab};
}

}  // namespace

NestLayout nestLayout(double w, double h, double u, bool runActive) {
    NestLayout l;
    l.left = std::min(0.34 * w, 420 * u);
    l.stats = 26 * u * (runActive ? 5 : 4) + 46 * u;
    // A low window keeps a medal of 60u even where it crowds the column.
    l.radius = (h - 96 * u - l.stats - 150 * u) / 2;
    l.radius = std::min(l.radius, std::min(150 * u, 0.4 * l.left));
    l.radius = std::max(l.radius, 60 * u);
    l.cx = 0.5 * l.left + 30 * u;
    l.cy = 92 * u + l.radius + 6 * u;
    l.statsPanel = {30 * u, l.cy + 1.55 * l.radius + 14 * u, l.left, l.stats};
    l.areaX = l.left + 54 * u;
    l.areaW = w - l.areaX - 30 * u;
    l.tab = std::min((l.areaW - 50 * u) / kNestTabs, 56 * u);
    const double top = 76 * u + l.tab + 38 * u;
    l.cards = {l.areaX - 8 * u, top, l.areaW + 16 * u, h - top - (runActive ? 108 : 24) * u};
    const double b = std::min(l.areaW - 120 * u, 400 * u);
    l.launch = {l.areaX + 0.5 * l.areaW - 0.5 * b, h - 90 * u, b, 66 * u};
    return l;
}

int nestStartTab(const char* env, bool bot) {
    if (bot || !env) return 0;
    const long v = std::strtol(env, nullptr, 10);
    return static_cast<int>(std::clamp(v, 0L, static_cast<long>(kNestTabs - 1)));
}

Hangar::Hangar(int next, Preview) : nextLevel(next), preview(true) {
    tab = nestStartTab(std::getenv("OVMOLTAVEN_NEST_TAB"), app::testSwitches().bot);
}

Hangar::Hangar(int next) : Hangar(next, Preview{}) {
    preview = false;
    song(audio::Song::Hangar);
    platform::logInfo("screen", "hangar");
}

void Hangar::resumed() { song(audio::Song::Hangar); }

void Hangar::update(app::Ctx& ctx) {
    const game::Progress& p = store::progress();
    const double u = ctx.uiScale;
    const NestLayout l = nestLayout(ctx.w, ctx.h, u, p.runActive);
    if (app::testSwitches().bot) {
        botTime += std::min(ctx.dt, 0.1);
        botReady = botTime > 0.8;
    }
    background(ctx, l);
    dragonfly(ctx, l);

    ui::begin(ctx, focus);
    if (ui::backButton(ctx, focus)) {
        song(audio::Song::Title);
        nav::pop();
    }
    ui::screenTitle(ctx, i18n::T("hangar.title"));
    credits(ctx);
    statistics(ctx, l);
    tabs(ctx, l);
    cardArea(ctx, l);
    if (autoplayer(ctx)) {
        ui::end(focus);
        return;
    }
    if (store::progress().runActive) launch(ctx, l);
    allClear(ctx, l);
    ui::end(focus);
    drawTabsAhead(ctx, l);
}

Hangar::~Hangar() {
    // The faces kept are of this visit's cards; the next visit draws its own,
    // or the nest drawn ahead does.
    if (!preview) dropCardFaces();
}

// Once the nest has stood a while, the other tabs are drawn ahead on a
// scratch overlay, a part a frame (see tabAhead): a tab opened later finds
// its pictures painted, and its first frame draws little more than the
// faces of its cards. Parts drawn ahead already cost next to nothing.
void Hangar::drawTabsAhead(const app::Ctx& ctx, const NestLayout& l) {
    stood += ctx.dt;
    if (tabsAheadDone || stood < kTabsAheadFromS || gfx::gpuAsyncQueued() > 0) return;
    app::Ctx c;
    if (!tabsScratch.open(ctx, c)) {
        tabsAheadDone = true;
        return;
    }
    const double t0 = app::nowSeconds();
    if (tabsAheadPart == 0) tabsAheadFrom = tab;
    tabsAheadDone = !tabAhead(c, l, tabsAheadFrom, tabsAheadPart++);
    cairo_destroy(c.overlay);
    tabsTally.add(1000 * (app::nowSeconds() - t0));
    if (!tabsAheadDone) return;
    tabsScratch.release();
    platform::logInfo("ahead", "nest's other tabs: %d parts on as many frames (%.1f ms, longest %.1f ms)",
                      tabsTally.parts, tabsTally.totalMs, tabsTally.longestMs);
}

void Hangar::allClear(app::Ctx& ctx, const NestLayout& l) {
    const double u = ctx.uiScale;
    if (nextLevel > 99)
        orn::text(ctx.overlay, l.areaX + 0.5 * l.areaW, ctx.h - 112 * u, i18n::T("hangar.all_clear"), 16 * u,
                  l.areaW - 20 * u, gfx::Align::Center, orn::inkGold(u));
}

// The parts in the order update draws them, each small enough to ride on
// another screen's frame (the largest, a wood panel, costs some 15 ms at
// full HD), then those of the other tabs (tabAhead). The background and the
// medallion are left out: they are painted on the painter threads when the
// nest asks, and the first frames show plain wood until then. No part may
// act: nothing is clicked or keyed.
bool Hangar::drawAhead(app::Ctx& ctx) {
    const game::Progress& p = store::progress();
    const NestLayout l = nestLayout(ctx.w, ctx.h, ctx.uiScale, p.runActive);
    const int rows = statRows(p), cards = static_cast<int>(nestCards(tab).size());
    int k = aheadPart++;
    if (k == 0) {
        {
            gfx::PaintAhead sprites;
            dragonfly(ctx, l);
        }
        ui::begin(ctx, focus);
        ui::backButton(ctx, focus);
        return true;
    }
    if (--k == 0) {
        ui::screenTitle(ctx, i18n::T("hangar.title"));
        return true;
    }
    if (--k == 0) {
        credits(ctx);
        return true;
    }
    if (--k == 0) {
        ui::panel(ctx.overlay, l.statsPanel, 14 * ctx.uiScale, 1);
        return true;
    }
    if (--k < rows) {
        statRow(ctx, l, k);
        return true;
    }
    if ((k -= rows) < kNestTabs) {
        tabButton(ctx, l, k);
        return true;
    }
    if ((k -= kNestTabs) == 0) {
        tabHeading(ctx, l);
        return true;
    }
    // The cards share one size: the first card's panel, the costliest
    // picture of all, is a part of its own.
    if (--k == 0) {
        cardArea(ctx, l, 0, 1, true);
        return true;
    }
    if (--k < cards) {
        cardArea(ctx, l, k, k + 1);
        return true;
    }
    if ((k -= cards) == 0) {
        if (p.runActive) launch(ctx, l);
        allClear(ctx, l);
        ui::end(focus);
        return true;
    }
    return tabAhead(ctx, l, tab, k - 1);
}

// The other tabs, each as its first frame would find it: the dragonfly's
// sprites with its weapon queued on the painter threads, then a part a
// card, the pictures of its face painted (its texts by the text thread).
// A tab's first frame then draws no more than its cards' faces.
bool Hangar::tabAhead(app::Ctx& ctx, const NestLayout& l, int from, int k) {
    for (int step = 1; step < kNestTabs; ++step) {
        const int t = (from + step) % kNestTabs;
        if (k == 0) {
            const int own = tab;
            tab = t;
            {
                gfx::PaintAhead sprites;
                dragonfly(ctx, l);
            }
            tab = own;
            return true;
        }
        const int cards = static_cast<int>(nestCards(t).size());
        if (--k < cards) {
            cardAhead(ctx, l, t, k);
            return true;
        }
        k -= cards;
    }
    return false;
}

// The wood behind everything is per-pixel work and the medallion takes
// about a quarter of a frame: both are painted on a painter thread whenever
// the window or the medal changes size, and the nest stands on plain wood
// until the wood is there. The texture of the previous size is released.
SDL_Texture* Hangar::layer(const std::string& key, std::string& last, double w, double h,
                           const gfx::AsyncPainter& paint) {
    // Dropping by prefix also cancels a paint of the old size still queued.
    if (!last.empty() && last != key) gfx::gpuDropPrefix(last);
    last = key;
    const double s = gfx::gpuScale();
    const int pw = static_cast<int>(std::ceil(s * w)), ph = static_cast<int>(std::ceil(s * h));
    SDL_Texture* tex = gfx::gpuTexture(key, pw, ph, nullptr, nullptr);
    if (!tex) gfx::gpuPaintAsync(key, pw, ph, paint, true);
    return tex;
}

void Hangar::background(app::Ctx& ctx, const NestLayout& l) {
    const double u = ctx.uiScale;
    char key[96];
    std::snprintf(key, sizeof key, "nest.bg:%d:%d:%d:%d", static_cast<int>(ctx.w), static_cast<int>(ctx.h),
                  static_cast<int>(l.cx), static_cast<int>(l.cy));
    const NestBackground wood{ctx.w, ctx.h, l.cx, l.cy, u};
    SDL_Texture* bg = layer(key, lastBg, ctx.w, ctx.h, [wood](cairo_t* cr) {
        NestBackground b = wood;
        paintNest(cr, &b);
    });
    if (bg)
        gfx::gpuBlit(bg, 0, 0, ctx.w, ctx.h, 1);
    else
        gfx::gpuFillRect(0, 0, ctx.w, ctx.h, 0x1A0E07, 1);

    std::snprintf(key, sizeof key, "nest.medal:%d:%d", static_cast<int>(l.radius), static_cast<int>(u * 100));
    const double mw = 2 * l.radius + 40 * u, mh = mw + 0.55 * l.radius;
    const NestMedal medal{l.radius, u};
    SDL_Texture* tex = layer(key, lastMedal, mw, mh, [medal](cairo_t* cr) {
        NestMedal m = medal;
        paintMedallion(cr, &m);
    });
    gfx::gpuBlit(tex, l.cx - l.radius - 20 * u, l.cy - l.radius - 20 * u, mw, mh, 1);
}

// The dragonfly as the next level starts it: the run's gear (or a new
// game's) raised to the upgrades' floors; a weapon tab shows its weapon.
void Hangar::dragonfly(app::Ctx& ctx, const NestLayout& l) {
    const game::Progress& p = store::progress();
    game::Loadout gear = p.runActive ? p.runLoadout : game::startLoadout(p, 0);
    const game::Perks perks = game::perks(p);
    gear.level = std::max(gear.level, perks.level);
    gear.options = std::max(gear.options, perks.options);
    gear.missile = std::max(gear.missile, perks.missile);
    if (tab >= 1 && tab <= 8) gear.weapon = static_cast<std::uint8_t>(tab - 1);
    const double t = ctx.time, k = l.radius / 66;
    gfx::View view;
    view.ox = l.cx;
    view.oy = l.cy - 8 * k;
    view.scale = k;
    view.time = t;
    view.detail = 2;
    gfx::drawShip(view, {0, 0}, gear, 0.3 * std::sin(0.8 * t), t, 1, false);
    SDL_Texture* firefly = gfx::painted("opt", gfx::paintOption, gear.weapon, 0, 30, k);
    for (int i = 0; i < gear.options; ++i) {
        const double a = 0.9 * t + i * std::numbers::pi / 2;
        gfx::blit(firefly, view, {48 * std::cos(a), 24 * std::sin(a) + 12}, 30, 14 * std::sin(a + 3.1 * t), 1);
    }
}

void Hangar::credits(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, w = ctx.w;
    cairo_save(cr);
    cairo_translate(cr, w - 230 * u, 10 * u);
    cairo_scale(cr, u, u);
    orn::cartouche(cr, 0, 0, 210, 58, 0x05060E, 0x1C1430, 0xFFA020);
    cairo_restore(cr);
    crystalIcon(cr, w - 200 * u, 39 * u, 30 * u, 0.6);
    char text[32];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(store::progress().credits));
    orn::text(cr, w - 38 * u, 33.2 * u, text, 26 * u, 140 * u, gfx::Align::Right, orn::inkGold(u));
    orn::text(cr, w - 38 * u, 56.4 * u, i18n::T("hangar.credits"), 11.5 * u, 140 * u, gfx::Align::Right,
              thinInk(u, 0xE8D8B0, std::max(u, 1.0)));
}

int Hangar::statRows(const game::Progress& p) { return p.runActive ? 5 : 4; }

void Hangar::statistics(app::Ctx& ctx, const NestLayout& l) {
    ui::panel(ctx.overlay, l.statsPanel, 14 * ctx.uiScale, 1);
    for (int k = 0; k < statRows(store::progress()); ++k) statRow(ctx, l, k);
}

void Hangar::statRow(app::Ctx& ctx, const NestLayout& l, int k) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const game::Progress& p = store::progress();
    const game::Perks perks = game::perks(p);
    struct Row {
        const char* key;
        long value;
        unsigned colour;
    };
    const Row rows[] = {
        {"hangar.stat_lives", game::startLives(p), 0xFFFFFF},
        {"hangar.stat_floor", perks.level, 0xFFD060},
        {"hangar.stat_bombs", perks.bombs, 0xD080FF},
        {"hangar.stat_magnet", static_cast<int>(perks.magnetRadius), 0x60F0FF},
        {"hud.score", static_cast<long>(p.runScore), 0xFFFFFF},
    };
    const orn::Ink label = thinInk(u, 0xE8DCC0, std::max(1.1 * u, 1.0));
    const double y = l.statsPanel.y + 36 * u + 26 * u * k;
    orn::text(cr, 54 * u, y, i18n::T(rows[k].key), 14 * u, 0.66 * l.left, gfx::Align::Left, label);
    orn::Ink ink = orn::inkPlain(u, rows[k].colour);
    ink.gloss = true;
    orn::text(cr, 30 * u + l.left - 24 * u, y, std::to_string(rows[k].value), 16 * u, 0.25 * l.left, gfx::Align::Right,
              ink);
}

void Hangar::tabs(app::Ctx& ctx, const NestLayout& l) {
    for (int i = 0; i < kNestTabs; ++i) tabButton(ctx, l, i);
    tabHeading(ctx, l);
}

void Hangar::tabButton(app::Ctx& ctx, const NestLayout& l, int i) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const game::Progress& p = store::progress();
    const bool blink = 0.5 * std::sin(4 * ctx.time) + 0.5 > 0.3;
    const gfx::Rect r = tabRect(l, i, u);
    if (ui::button(ctx, focus, r, {}, i == tab ? ui::Style::Primary : ui::Style::Quiet)) {
        if (i != tab) cue(Cue::Tick);
        tab = i;
        scroll = ui::Scroll{};
    }
    char key[24];
    std::snprintf(key, sizeof key, "nest.tab:%d", i);
    const double side = 0.78 * l.tab;
    orn::blitCached(
        cr, key, r.x + 0.5 * (l.tab - side), r.y + 0.5 * (l.tab - side), side, side,
        [i](cairo_t* c, double w, double h) { paintTabIcon(c, w, h, i); }, 1);
    if (i != tab && tabOffers(p, i)) facetGem(cr, r.x + l.tab - 7 * u, 76 * u + 7 * u, 4.5 * u, 0xFFD040, blink);
}

void Hangar::tabHeading(app::Ctx& ctx, const NestLayout& l) {
    const double u = ctx.uiScale;
    std::string heading;
    orn::Ink ink = orn::inkHeading(u);
    if (tab == 0) {
        heading = i18n::T("nest.tab_dragonfly");
    } else if (tab <= 8) {
        heading = gfx::weaponName(tab - 1);
        ink = orn::inkPlain(u, gfx::weaponColor(tab - 1));
    } else {
        heading = i18n::T(tab == 9 ? "nest.tab_sub" : "nest.tab_options");
    }
    orn::text(ctx.overlay, l.areaX, 76 * u + l.tab + 22 * u, heading, 19 * u, l.areaW, gfx::Align::Left, ink);
}

// Every 1.8 s without a purchase the autoplayer opens the next tab; past
// the last one it launches the run.
bool Hangar::autoplayer(app::Ctx&) {
    if (!app::testSwitches().bot || botTime <= 1.8) return false;
    botTime = 0;
    if (tab < kNestTabs - 1) {
        tab += 1;
        scroll = ui::Scroll{};
        cue(Cue::Tick);
        return false;
    }
    const game::Progress& p = store::progress();
    if (!p.runActive) return false;
    platform::logInfo("bot", "nest done, credits left %ld", static_cast<long>(p.credits));
    nav::replace(nav::Map, 0);
    return true;
}

void Hangar::launch(app::Ctx& ctx, const NestLayout& l) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, q = 0.5 * std::sin(3 * ctx.time) + 0.5;
    const gfx::Rect& r = l.launch;
    const double b = r.w, mx = r.x + 0.5 * r.w, my = r.y + 0.5 * r.h;

    cairo_save(cr);
    cairo_translate(cr, mx, my);
    cairo_scale(cr, 1, 0.38);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.75 * b, 0, 2 * std::numbers::pi);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.75 * b);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.72, 0.32, 0.2 + 0.1 * q);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 1, 0.6, 0.2, 0.08);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.2, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);

    for (double s : {-1.0, 1.0}) {
        for (int k = 0; k < 2; ++k) {
            cairo_save(cr);
            cairo_translate(cr, mx + s * (0.5 * b - 10 * u), my + (k == 0 ? -4 : 6) * u);
            cairo_scale(cr, s, 1);
            cairo_rotate(cr, (k == 0 ? -0.3 : 0.35) - 0.05 * q);
            cairo_scale(cr, 1.1 * u, (k == 0 ? 1.6 : 1.3) * u);
            cairo_translate(cr, 28, 0);
            gfx::pk::wing(cr, 0, 0xFFD27A);
            cairo_restore(cr);
        }
    }

    const game::Progress& p = store::progress();
    if (ui::button(ctx, focus, r, i18n::T("hangar.launch"), ui::Style::Primary,
                   ui::fmt("hangar.next_sub", p.runStage + 100 * p.runLoop + 1)))
        nav::replace(nav::Map, 0);
}

NestAhead::NestAhead(int nextLevel) : nest(nextLevel, Hangar::Preview{}) {}

NestAhead::NestAhead(int nextLevel, const game::Progress& w)
    : nest(nextLevel, Hangar::Preview{}), will(std::make_unique<game::Progress>(w)) {}

NestAhead::~NestAhead() = default;

bool NestAhead::step(const app::Ctx& frame) {
    if (done || !frame.overlay) return false;
    app::Ctx c;
    bool made = false;
    if (!scratch.open(frame, c, &made)) {
        done = true;
        return false;
    }
    // The wood is as large as the window: mapped ahead, its upload in the
    // nest's first frames is a copy.
    if (made) gfx::gpuReserveUpload(cairo_image_surface_get_width(cairo_get_target(c.overlay)),
                                    cairo_image_surface_get_height(cairo_get_target(c.overlay)));
    cairo_t* cr = c.overlay;
    const double t0 = app::nowSeconds();
    {
        // The nest reads the stored progress; nothing else runs meanwhile,
        // and the stored one is back however the part ends.
        struct Lent {
            game::Progress* will;
            explicit Lent(game::Progress* w) : will(w) {
                if (will) std::swap(store::progress(), *will);
            }
            ~Lent() {
                if (will) std::swap(store::progress(), *will);
            }
        } lent(will.get());
        done = !nest.drawAhead(c);
    }
    cairo_destroy(cr);
    tally.add(1000 * (app::nowSeconds() - t0));
    if (done) {
        scratch.release();
        platform::logInfo("ahead", "nest: %d parts on as many frames (%.1f ms, longest %.1f ms)", tally.parts,
                          tally.totalMs, tally.longestMs);
    }
    return !done;
}

std::unique_ptr<app::Screen> makeHangar(int nextLevel) { return std::make_unique<Hangar>(nextLevel); }

}  // namespace screens
