#include "screens/menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/clock.h"
#include "app/ctx.h"
#include "app/nav.h"
#include "game/progress.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/ornament.h"
#include "gfx/play/ship.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "platform/version.h"
#include "screens/logo.h"
#include "screens/map.h"
#include "screens/nest.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"

namespace screens {

namespace orn = gfx::orn;

// The dragonfly's room starts 178u down, below the logo and the slogan; it
// wants another 150u before the buttons start.
MenuLayout menuLayout(double w, double h, double u, bool runActive) {
    MenuLayout m;
    m.width = 320 * u;
    auto need = [&] {
        return (runActive ? m.row + m.afterPrimary : 0) + (m.primary + m.afterPrimary) + 7 * (m.gap + m.row) + m.row;
    };
    m.gap = 9 * u;
    m.row = 40 * u;
    m.primary = 58 * u;
    m.afterPrimary = 1.6 * m.gap;
    const double room = h - 36 * u;
    double n = need();
    if (150 * u + 178 * u > room - n) {
        m.compact = true;
        m.gap = 5 * u;
        m.row = 34 * u;
        m.primary = 48 * u;
        m.afterPrimary = 1.6 * m.gap;
        n = need();
    }
    m.top = std::max(200 * u, std::min(room - n, 0.56 * h));
    m.left = 0.5 * w - 0.5 * m.width;
    return m;
}

game::Loadout menuLoadout(double t) {
    game::Loadout l;
    l.weapon = static_cast<std::uint8_t>(static_cast<long long>(std::floor(0.125 * t)) % 8);
    l.level = 7;
    l.options = 0;
    l.missile = 2;
    l.speed = 1;
    l.bombs = 3;
    l.shields = 0;
    l.sub = 0;
    l.formation = 0;
    return l;
}

int continueLevel(const game::Progress& p) { return p.runStage + p.runLoop * 100 + 1; }

Menu::Menu() {
    song(audio::Song::Title);
    platform::logInfo("screen", "menu");
}

Menu::~Menu() = default;

void Menu::resumed() { song(audio::Song::Title); }

void Menu::update(app::Ctx& ctx) {
    const double start = app::nowSeconds();
    // Nothing turns the debug progress on in the game; should a save still
    // be using it, the real one comes back here.
    if (store::debugProgressActive()) store::useDebugProgress(false);
    const game::Progress& p = store::progress();
    const double w = ctx.w, h = ctx.h, u = ctx.uiScale, t = ctx.time;
    drawBackdrop(ctx);
    drawShowcase(ctx);
    const MenuLayout m = menuLayout(w, h, u, p.runActive);

    // The dragonfly sways between the slogan and the buttons, banking with
    // its sway.
    const double room = std::max(20 * u, m.top - 178 * u - 6 * u);
    gfx::View view;
    view.scale = std::min(2 * u, room / 120);
    view.ox = 0.5 * w + 40 * u * std::sin(0.45 * t);
    view.oy = 178 * u + 0.5 * room + std::sin(0.9 * t) * std::min(0.04 * room, 5 * u);
    view.time = t;
    view.detail = 2;
    gfx::drawShip(view, {0, 0}, menuLoadout(t), 0.5 * std::cos(0.45 * t), t, 1, false);

    drawLogo(ctx, 0.5 * w, 30 * u);
    cachedLine(ctx.overlay, "slogan", 0.5 * w, 160 * u, i18n::T("app.slogan"), 18 * u, std::min(900 * u, w - 80 * u),
               orn::inkGold(u));

    buttons(ctx, m);

    orn::Ink footer = orn::inkPlain(u, 0xf0e6d0);
    footer.bold = false;
    footer.outlineWidth = std::max(1.0, 1.6 * u);
    char version[160];
    std::snprintf(version, sizeof version, "%s  \u00b7  v%s Build %d", platform::kTitle, platform::kVersion,
                  platform::kBuild);
    cachedLine(ctx.overlay, "version", 0.5 * w, h - 22 * u, version, 13 * u, w - 40 * u, footer);

    // Once, after the menu's own first requests: the maps its buttons open,
    // so that they open painted.
    if (!mapsQueued) {
        mapsQueued = true;
        const double t0 = app::nowSeconds();
        int queued = paintAheadMap(ctx, 2);
        if (p.runActive) queued += paintAheadMap(ctx, (p.runStage + 1) << 12);
        platform::logInfo("ahead", "maps from the menu: %d sprites for the painter threads (%.1f ms)", queued,
                          1000 * (app::nowSeconds() - t0));
    }
    drawNestAhead(ctx, app::nowSeconds() - start);
}

// The nest is two keys away, and its first frame would paint all it shows:
// once the menu has stood a while with its own pictures painted, the nest
// is drawn ahead, a part on each frame that has time for one.
void Menu::drawNestAhead(const app::Ctx& ctx, double spent) {
    shown += ctx.dt;
    if (shown < kNestAheadFromS || gfx::gpuAsyncQueued() > 0) return;
    if (!nestAhead) nestAhead = std::make_unique<NestAhead>(0);
    if (1000 * spent < kNestAheadAfterMs) nestAhead->step(ctx);
}

void Menu::buttons(app::Ctx& ctx, const MenuLayout& m) {
    const game::Progress& p = store::progress();
    ui::begin(ctx, focus);
    double y = m.top;
    auto row = [&](const char* key, double height, ui::Style style = ui::Style::Normal, const std::string& sub = {}) {
        const bool hit = ui::button(ctx, focus, {m.left, y, m.width, height}, i18n::T(key), style, sub);
        y += height + m.gap;
        return hit;
    };
    if (p.runActive) {
        if (row("menu.continue", m.primary, ui::Style::Primary, ui::fmt("menu.continue_sub", continueLevel(p))))
            nav::push(nav::Map, mapCode({.mode = FlyToLevel, .fromLevel = p.runStage}));  // the run's level, no flight
        if (row("menu.new_game", m.row)) nav::push(nav::Map, mapCode({.mode = BrowseStars}));
        y += m.afterPrimary - m.gap;
    } else {
        if (row("menu.play", m.primary, ui::Style::Primary)) {
            // The very first game flies straight to the first level.
            if (p.stagesCleared <= 0)
                startNewRun(0, true);
            else
                nav::push(nav::Map, mapCode({.mode = BrowseStars}));
        }
        y += m.afterPrimary - m.gap;
    }
    if (row("menu.hangar", m.row)) nav::push(nav::Hangar, 0);
    if (row("menu.map", m.row)) nav::push(nav::Map, mapCode({.mode = BrowseStars}));
    if (row("menu.grades", m.row)) nav::push(nav::Grades, 0);
    if (row("menu.scores", m.row)) nav::push(nav::Scores, -1);
    if (row("menu.settings", m.row)) nav::push(nav::Settings, 0);
    if (row("menu.about", m.row)) nav::push(nav::About, 0);
    if (row("menu.quit", m.row, ui::Style::Quiet)) ctx.quit = true;
    ui::end(focus);
}

std::unique_ptr<app::Screen> makeMenu() { return std::make_unique<Menu>(); }

}  // namespace screens
