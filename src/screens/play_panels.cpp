// What the play screen shows over the field: the test modes' line, the
// cleared level's tally, the game-over panel and the pause panel. The
// panels' buttons act at once, as every panel's here does.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>

#include "app/ctx.h"
#include "app/nav.h"
#include "app/switches.h"
#include "game/bestiary.h"
#include "game/field.h"
#include "game/world.h"
#include "gfx/core/draw.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/ahead.h"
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

// Clips cr to the device pixels around the user-space box x0..x1, y0..y1,
// whole ones, so that a group pushed there is no larger and a source
// painted there covers no more; its pixels come out as without the clip.
// The game-over panel's ship and wisp are small, and each drawn over the
// whole window cost a composite of all of it.
void clipAround(cairo_t* cr, double x0, double y0, double x1, double y1) {
    const auto [lx, ly, hx, hy] = gfx::deviceExtents(cr, x0, y0, x1, y1);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    // A pixel more on each side: antialiasing reaches into the one an edge
    // crosses.
    const double left = std::floor(lx) - 1, top = std::floor(ly) - 1;
    cairo_rectangle(cr, left, top, std::ceil(hx) + 1 - left, std::ceil(hy) + 1 - top);
    cairo_clip(cr);
    cairo_set_matrix(cr, &m);
}

// Seconds the fallen ship drops and turns over.
constexpr double kShipFalls = 1.2;

// The fallen ship at T seconds of the game-over panel.
struct FallenShip {
    double x = 0, y = 0, turn = 0, scale = 1;
    int look = 0, weapon = 0;
    void place(cairo_t* cr) const {
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        cairo_scale(cr, scale, scale);
    }
    void paint(cairo_t* cr) const { gfx::paintDragonflyStill(cr, look, weapon); }
    gfx::MemoKey key() const { return gfx::MemoKey{}.add(x).add(y).add(turn).add(scale).add(look).add(weapon); }
};

FallenShip fallenShip(const app::Ctx& ctx, const gfx::View& view, const game::Loadout& l, double T) {
    const double u = ctx.uiScale;
    const double k = std::min(T / kShipFalls, 1.0);
    FallenShip s;
    s.x = view.ox + view.fieldW * view.scale / 2;
    s.y = 0.72 * ctx.h - 60 * u * (1 - k);
    s.turn = ((6 * std::sin(0.7 * T) * (1 - k) + 100) * std::numbers::pi / 180) * k;
    s.scale = 1.9 * u;
    s.look = std::clamp(l.level - 1, 0, 7);
    s.weapon = l.weapon;
    return s;
}

}  // namespace

// The game-over panel's parts that stand still, as drawGameOver and its
// drawing ahead draw them.
struct OverPanel {
    double u = 1, F = 0, ox = 0, cx = 0, h = 0, ry = 0;
    std::string level;
    OverPanel(const app::Ctx& ctx, const gfx::View& view, const game::World& w)
        : u(ctx.uiScale), F(view.fieldW * view.scale), ox(view.ox), cx(view.ox + F / 2), h(ctx.h),
          ry(0.3 * ctx.h + 26 * ctx.uiScale) {
        char line[48];
        std::snprintf(line, sizeof line, i18n::T("levels.level"), w.stage + 1 + 100 * w.loop);
        level = line;
    }

    void drawDim(cairo_t* cr) const { gfx::fillRect(cr, {ox, 0, F, h}, 0x000000, 0.6); }

    void drawRibbon(cairo_t* cr) const {
        cairo_save(cr);
        cairo_translate(cr, cx, ry);
        cairo_scale(cr, u, u);
        orn::ribbon(cr, 0, 0, std::min(460 * u, F - 70 * u) / u, 64, (ox + 16 * u - cx) / u, (ox + F - 16 * u - cx) / u,
                    orn::Cloth::Crimson);
        orn::jewel(cr, 0, -36, 6, 0xFF3A5C);
        cairo_restore(cr);
    }

    void drawTitleText(cairo_t* cr) const {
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
    }

    // The ribbon, its jewel and the title over it: the same every frame,
    // on the plain dim of the field, so replayed once drawn from the
    // screen's own memo (the box is what they ink, worked out whenever what
    // they draw from changes).
    void drawTitle(cairo_t* cr, OverPictures& kept) const {
        gfx::MemoKey key;
        key.add(u).add(F).add(ox).add(cx).add(ry).add(i18n::T("over.title"));
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        key.add(m);
        if (key.bytes() != kept.titleInkedFor) {
            kept.titleInked = inkBox(cr, [this](cairo_t* on) {
                drawRibbon(on);
                drawTitleText(on);
            });
            kept.titleInkedFor = key.bytes();
        }
        kept.title.draw(cr, kept.titleInked, std::move(key), [&] {
            drawRibbon(cr);
            drawTitleText(cr);
        });
    }

    void drawLevel(cairo_t* cr) const {
        orn::Ink plain = plainInk(u, 0xF0E2C0, 1.2);
        plain.bold = false;
        orn::text(cr, cx, ry + 62 * u, level, 18 * u, F - 40 * u, gfx::Align::Center, plain);
    }

    bool button(app::Ctx& ctx, ui::Focus& focus) const {
        return ui::button(ctx, focus, {cx - 130 * u, 0.5 * h, 260 * u, 46 * u}, i18n::T("pause.menu"),
                          ui::Style::Primary, {}, true);
    }

    // The user-space box around what draw inks under cr's transformation.
    template <class Draw>
    static gfx::Rect inkBox(cairo_t* cr, Draw draw) {
        cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* on = cairo_create(rec);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        cairo_set_matrix(on, &m);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_get_font_options(cr, options);
        cairo_set_font_options(on, options);
        cairo_font_options_destroy(options);
        draw(on);
        cairo_destroy(on);
        double x = 0, y = 0, w = 0, h = 0;
        cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
        cairo_surface_destroy(rec);
        double x0 = x, y0 = y, x1 = x + w, y1 = y + h;
        cairo_device_to_user(cr, &x0, &y0);
        cairo_device_to_user(cr, &x1, &y1);
        return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
};

namespace {

// Clips cr to the whole device pixels around the device-space box d, with
// room for antialiasing; cr's transformation stays as it was.
void clipToDevice(cairo_t* cr, const gfx::DeviceExtents& d) {
    constexpr double kSpare = 4;
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    const double x0 = std::floor(d.x0 - kSpare), y0 = std::floor(d.y0 - kSpare);
    cairo_rectangle(cr, x0, y0, std::ceil(d.x1 + kSpare) - x0, std::ceil(d.y1 + kSpare) - y0);
    cairo_clip(cr);
    cairo_set_matrix(cr, &user);
}

bool sameTarget(const gfx::ahead::Target& a, const gfx::ahead::Target& b) {
    return a.width > 0 && a.width == b.width && a.height == b.height && std::memcmp(&a.m, &b.m, sizeof a.m) == 0;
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

// While the ship falls, each frame's is a new picture, longer to paint than
// the rest of the frame: a painter thread paints it as the frame begins, on
// a surface as the group drawGameOver would paint it in.
void Play::paintGameOverShipAhead(const app::Ctx& ctx, const gfx::View& view) {
    overShipKey.clear();
    if (state != Over || overTime >= kShipFalls || !ctx.overlay) return;
    const gfx::ahead::Target t = gfx::ahead::targetOf(ctx.overlay);
    if (t.width <= 0) return;
    const FallenShip ship = fallenShip(ctx, view, world->loadout, overTime + std::min(ctx.dt, 0.1));
    // A key of its own each frame: one not taken is thrown away unseen.
    overShipKey = "over.ship:" + std::to_string(++overShipFrames);
    overShipTarget = t;
    gfx::gpuPaintSurfaceAsync(overShipKey, t.width, t.height, [m = t.m, ship](cairo_t* c) {
        cairo_set_matrix(c, &m);
        ship.place(c);
        ship.paint(c);
    });
}

void Play::drawGameOver(app::Ctx& ctx, const gfx::View& view) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const double F = view.fieldW * view.scale;
    const double cx = view.ox + F / 2;
    const double h = ctx.h;
    overTime += std::min(ctx.dt, 0.1);
    const double T = overTime;

    const OverPanel panel(ctx, view, *world);
    panel.drawDim(cr);

    // The fallen ship drops and turns over in its first 1.2 s, darkened in
    // its own outline; then it lies still, and its pixels are replayed.
    const FallenShip ship = fallenShip(ctx, view, world->loadout, T);
    const double e = std::sqrt(2.0) * gfx::kDragonflyStillReach * ship.scale;  // its square, turned any way
    const gfx::Rect box{ship.x - e, ship.y - e, 2 * e, 2 * e};
    const gfx::DeviceExtents square = gfx::deviceExtents(cr, box.x, box.y, box.x + box.w, box.y + box.h);
    overPictures.ship.draw(cr, box, ship.key(), [&] {
        // As painted ahead: on the overlay's terms and in its units.
        const std::string painted = std::exchange(overShipKey, {});
        const bool ahead = !painted.empty() && sameTarget(gfx::ahead::targetOf(cr), overShipTarget);
        cairo_save(cr);
        ship.place(cr);
        cairo_pattern_t* picture = nullptr;
        if (cairo_surface_t* done = ahead ? gfx::gpuTakeAsync(painted) : nullptr) {
            // The group's pattern: the picture's pixels are the device's.
            ++overShipsAhead;
            picture = cairo_pattern_create_for_surface(done);
            cairo_surface_destroy(done);
            cairo_matrix_t m;
            cairo_get_matrix(cr, &m);
            cairo_pattern_set_matrix(picture, &m);
        } else {
            cairo_push_group(cr);
            ship.paint(cr);
            picture = cairo_pop_group(cr);
        }
        // The picture is as large as the overlay, clear but for the ship's
        // square: laid over that square alone, with the same pixels.
        clipToDevice(cr, square);
        cairo_set_source(cr, picture);
        cairo_paint_with_alpha(cr, 0.85);
        cairo_set_source_rgba(cr, 0.25, 0.25, 0.3, 0.6);
        cairo_mask(cr, picture);
        cairo_pattern_destroy(picture);
        cairo_restore(cr);
    });

    // A wisp rising from the wreck.
    const double f = std::fmod(0.22 * T, 1.0);
    const double wx = cx + 10 * u * std::sin(1.3 * T);
    const double wy = 0.72 * h - 20 * u - 0.25 * h * f;
    cairo_pattern_t* wisp = cairo_pattern_create_radial(wx, wy, 0, wx, wy, 22 * u);
    cairo_pattern_add_color_stop_rgba(wisp, 0, 1.0, 0.95, 0.8, 0.8 * std::sin(std::numbers::pi * f));
    cairo_pattern_add_color_stop_rgba(wisp, 1, 0.6, 0.8, 1.0, 0);
    cairo_save(cr);
    clipAround(cr, wx - 22 * u, wy - 22 * u, wx + 22 * u, wy + 22 * u);
    cairo_set_source(cr, wisp);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(wisp);

    panel.drawTitle(cr, overPictures);
    panel.drawLevel(cr);

    ui::begin(ctx, focus);
    bool chosen = panel.button(ctx, focus);
    if (T > 1.5 && std::find(ctx.keys.begin(), ctx.keys.end(), app::UiKey::Ok) != ctx.keys.end()) chosen = true;
    ui::end(focus);
    if (chosen) gameOverChosen();
}

// The two seconds between the last life lost and the panel: first its texts
// are painted by the text thread, then, on a scratch overlay, its title
// plate is kept on the dim it will stand on and its button drawn as the
// panel's first frame will draw it, focused. That frame then paints none of
// them, and the plate is replayed from its first frame on.
void Play::drawGameOverAhead(const app::Ctx& ctx, const gfx::View& view) {
    if (overAhead >= 2 || world->phase != game::Phase::GameOver) return;
    const OverPanel panel(ctx, view, *world);
    app::Ctx c;
    if (overAhead == 0 && world->phaseTime >= 0.3) {
        if (!overScratch.open(ctx, c)) {
            overAhead = 2;
            return;
        }
        {
            const orn::TextsAhead texts;
            panel.drawTitleText(c.overlay);
            panel.drawLevel(c.overlay);
        }
        cairo_destroy(c.overlay);
        overAhead = 1;
    } else if (overAhead == 1 && world->phaseTime >= 1 && orn::textAheadPending() == 0) {
        if (!overScratch.open(ctx, c)) {
            overAhead = 2;
            return;
        }
        panel.drawDim(c.overlay);
        panel.drawTitle(c.overlay, overPictures);
        ui::Focus focused;
        ui::begin(c, focused);
        panel.button(c, focused);
        ui::end(focused);
        cairo_destroy(c.overlay);
        overScratch.release();
        overAhead = 2;
    }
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

namespace screens::testing {

long gameOverShipsAhead(app::Screen& s) { return static_cast<play_screen::Play&>(s).overShipsAhead; }

}  // namespace screens::testing
