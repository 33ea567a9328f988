// What the play screen shows over the field: the test modes' line, the
// cleared level's tally, the game-over panel and the pause panel. The
// panels' buttons act at once, as every panel's here does.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "app/ctx.h"
#include "app/nav.h"
#include "app/switches.h"
#include "game/bestiary.h"
#include "game/field.h"
#include "game/world.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/play/dragonfly.h"
#include "i18n/i18n.h"
#include "platform/input.h"
#include "screens/play_screen.h"
#include "screens/sound.h"
#include "screens/tally.h"
#include "screens/widgets.h"

namespace screens::play_screen {

namespace orn = gfx::orn;

namespace {

// The Ink of the test-mode lines and the level line: plain, with a rim that
// stays visible at small scales.
orn::Ink plainInk(double u, unsigned colour, double rim) {
    orn::Ink ink = orn::inkPlain(u, colour);
    ink.outlineWidth = std::max(rim * u, 1.0);
    return ink;
}

}  // namespace

void Play::drawTestLines(app::Ctx& ctx, const gfx::View& view) const {
    const app::TestSwitches& ts = app::testSwitches();
    const double u = ctx.uiScale;
    const double fieldW = view.fieldW * view.scale;
    const double x = view.ox + fieldW / 2;
    const double y = ctx.h - 14 * u;
    if (ts.bot)
        orn::text(ctx.overlay, x, y, "AUTOPILOT", 13 * u, 0, gfx::Align::Center, plainInk(u, 0x9CFFC0, 1.3));
    if (ts.bossTest) {
        const game::BeastSpec& beast = game::beastFor(world->stage);
        char line[160];
        std::snprintf(line, sizeof line, "BOSS-TEST  Level %d  %s   Bild\u2193 weiter  Bild\u2191 zur\u00fcck  R nochmal",
                      world->stage + 1, beast.key ? i18n::T(beast.key) : "");
        orn::text(ctx.overlay, x, y, line, 13 * u, fieldW - 16 * u, gfx::Align::Center, plainInk(u, 0xFFD080, 1.3));
    }
}

void Play::drawTallyPanel(app::Ctx& ctx, const gfx::View& view) {
    const double u = ctx.uiScale;
    const double F = view.fieldW * view.scale;
    const gfx::Rect rect{view.ox + 0.07 * F, 0.34 * ctx.h, 0.86 * F, Tally::height(ctx, 6)};
    tally->draw(ctx, rect, {view.ox + F + 120 * u, ctx.h - 40 * u});

    ui::begin(ctx, focus);
    const double end = tally->end();
    const bool fire = (ctx.held & input::ActFire) != 0;
    if (tally->time > 0.4 && tally->time < end && fire && !fireLatch) tally->time = end;
    if (!fire) fireLatch = false;
    if (tally->time >= end) {
        const gfx::Rect button{view.ox + F / 2 - 120 * u, rect.y + rect.h + 16 * u, 240 * u, 46 * u};
        const bool pressed = ui::button(ctx, focus, button, i18n::T("tally.next"), ui::Style::Primary, {}, true);
        if (pressed || (fire && !fireLatch && tally->time > end + 0.6)) levelEnd();
    }
    ui::end(focus);
}

void Play::drawGameOver(app::Ctx& ctx, const gfx::View& view) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const double F = view.fieldW * view.scale;
    const double cx = view.ox + F / 2;
    const double h = ctx.h;
    overTime += std::min(ctx.dt, 0.1);
    const double T = overTime;

    gfx::fillRect(cr, {view.ox, 0, F, h}, 0x000000, 0.6);

    // The fallen ship drops and turns over in its first 1.2 s, darkened in
    // its own outline.
    const double k = std::min(T / 1.2, 1.0);
    const game::Loadout& l = world->loadout;
    cairo_save(cr);
    cairo_translate(cr, cx, 0.72 * h - 60 * u * (1 - k));
    cairo_rotate(cr, ((6 * std::sin(0.7 * T) * (1 - k) + 100) * std::numbers::pi / 180) * k);
    cairo_scale(cr, 1.9 * u, 1.9 * u);
    cairo_push_group(cr);
    gfx::paintDragonflyStill(cr, std::clamp(l.level - 1, 0, 7), l.weapon);
    cairo_pattern_t* ship = cairo_pop_group(cr);
    cairo_set_source(cr, ship);
    cairo_paint_with_alpha(cr, 0.85);
    cairo_set_source_rgba(cr, 0.25, 0.25, 0.3, 0.6);
    cairo_mask(cr, ship);
    cairo_pattern_destroy(ship);
    cairo_restore(cr);

    // A wisp rising from the wreck.
    const double f = std::fmod(0.22 * T, 1.0);
    const double wx = cx + 10 * u * std::sin(1.3 * T);
    const double wy = 0.72 * h - 20 * u - 0.25 * h * f;
    cairo_pattern_t* wisp = cairo_pattern_create_radial(wx, wy, 0, wx, wy, 22 * u);
    cairo_pattern_add_color_stop_rgba(wisp, 0, 1.0, 0.95, 0.8, 0.8 * std::sin(std::numbers::pi * f));
    cairo_pattern_add_color_stop_rgba(wisp, 1, 0.6, 0.8, 1.0, 0);
    cairo_save(cr);
    cairo_set_source(cr, wisp);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(wisp);

    const double ry = 0.3 * h + 26 * u;
    cairo_save(cr);
    cairo_translate(cr, cx, ry);
    cairo_scale(cr, u, u);
    orn::ribbon(cr, 0, 0, std::min(460 * u, F - 70 * u) / u, 64, (view.ox + 16 * u - cx) / u,
                (view.ox + F - 16 * u - cx) / u, orn::Cloth::Crimson);
    orn::jewel(cr, 0, -36, 6, 0xFF3A5C);
    cairo_restore(cr);

    orn::Ink title;
    title.top = 0xFFE8D0;
    title.mid = 0xFF5060;
    title.bottom = 0x8A0A1C;
    title.outline = 0x1A0004;
    title.outlineWidth = std::max(2.6 * u, 1.5);
    title.shadow = true;
    title.gloss = true;
    title.bold = true;
    title.alpha = 1;
    orn::text(cr, cx, ry - 2 * u, i18n::T("over.title"), 42 * u, std::min(420 * u, F - 110 * u), gfx::Align::Center,
              title);

    char level[48];
    std::snprintf(level, sizeof level, i18n::T("levels.level"), world->stage + 1 + 100 * world->loop);
    orn::Ink plain = plainInk(u, 0xF0E2C0, 1.2);
    plain.bold = false;
    orn::text(cr, cx, ry + 62 * u, level, 18 * u, F - 40 * u, gfx::Align::Center, plain);

    ui::begin(ctx, focus);
    bool chosen = ui::button(ctx, focus, {cx - 130 * u, 0.5 * h, 260 * u, 46 * u}, i18n::T("pause.menu"),
                             ui::Style::Primary, {}, true);
    if (T > 1.5 && std::find(ctx.keys.begin(), ctx.keys.end(), app::UiKey::Ok) != ctx.keys.end()) chosen = true;
    ui::end(focus);
    if (chosen) gameOverChosen();
}

void Play::drawPause(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const double w = ctx.w;
    const double h = ctx.h;
    ui::dim(ctx, 0.6);
    const gfx::Rect rect{w / 2 - 200 * u, 0.4 * h - 84 * u, 400 * u, 282 * u};
    ui::panel(cr, rect, 16 * u, 1.0);
    cairo_save(cr);
    cairo_translate(cr, w / 2, rect.y);
    cairo_scale(cr, u, u);
    orn::ribbon(cr, 0, 0, 320, 44, 0, 0, orn::Cloth::Crimson);
    cairo_restore(cr);
    orn::text(cr, w / 2, rect.y - 5 * u, i18n::T("pause.title"), 30 * u, 270 * u, gfx::Align::Center,
              orn::inkGold(u));

    ui::begin(ctx, focus);
    const double bx = w / 2 - 140 * u;
    const double step = 46 * u + 12 * u;
    gfx::Rect b{bx, 0.4 * h, 280 * u, 46 * u};
    bool resume = ui::button(ctx, focus, b, i18n::T("pause.resume"), ui::Style::Primary, {}, true);
    // The Back that came with the pause key must not close the panel it opened.
    if (!ctx.pause && std::find(ctx.keys.begin(), ctx.keys.end(), app::UiKey::Back) != ctx.keys.end())
        resume = true;
    b.y += step;
    const bool settingsChosen = ui::button(ctx, focus, b, i18n::T("menu.settings"), ui::Style::Normal, {}, true);
    b.y += step;
    const bool menu = ui::button(ctx, focus, b, i18n::T("pause.menu"), ui::Style::Normal, {}, true);
    ui::end(focus);

    if (resume) {
        paused = false;
        pauseSfx(false);
    } else if (settingsChosen) {
        nav::push(nav::Settings, 0);
    } else if (menu) {
        // The run stays stored as it was at the level's start, so Continue
        // flies this level again.
        pauseSfx(false);
        song(audio::Song::Title);
        nav::pop();
    }
}

}  // namespace screens::play_screen
