#include "screens/ending.h"

#include <cairo.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "app/ctx.h"
#include "app/nav.h"
#include "art/beasts/beasts.h"
#include "game/bestiary.h"
#include "game/progress.h"
#include "game/run.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "platform/input.h"
#include "platform/log.h"
#include "screens/about.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"

namespace screens {

namespace orn = gfx::orn;

namespace {

constexpr const char* kTierKeys[6] = {"difficulty.easy", "difficulty.normal", "difficulty.hard",
                                      "difficulty.pro",  "difficulty.master", "difficulty.insane"};

// The state texts of the grades and their colours, by TierState.
struct StateLook {
    const char* key;
    unsigned colour;
};
constexpr StateLook kStateLooks[4] = {
    {"grades.done", 0x80FF90}, {"grades.current", 0xFFFFFF}, {"grades.open", 0xD8D0E8}, {"grades.locked", 0x8A8A98}};

// The studio, named twice in the closing lines; not translated.
constexpr const char* kStudio = "Tarnwick Software";

constexpr double kRollSpeed = 70;   // credits: u pixels per second
constexpr double kAhead = 360;      // credits: rows this many u below the window, some five
                                    // seconds away, are painted ahead on the painter threads
constexpr double kSkipAfter = 0.6;  // seconds before the credits can be skipped
constexpr double kPanelFade = 0.8;  // seconds of the panel's fade-in, without input

// The tier the game is played on now: the running game's, else the one new
// runs take.
int tierInUse(const game::Progress& p, const game::Settings& s) {
    return p.runActive ? p.runDifficulty : s.difficulty;
}

bool tierCleared(const game::Progress& p, int t) { return t >= 0 && t < 6 && (p.tiersCleared >> t & 1) != 0; }

orn::Ink whiteInk(double u) {
    orn::Ink ink = orn::inkPlain(u, 0xFFFFFF);
    ink.outlineWidth = std::max(1.2, 1.6 * u);
    return ink;
}

orn::Ink quietInk(double u, unsigned rgb, double outline) {
    orn::Ink ink = orn::inkPlain(u, rgb);
    ink.outlineWidth = std::max(1.0, outline * u);
    ink.bold = false;
    return ink;
}

}  // namespace

const char* tierKey(int tier) { return kTierKeys[std::clamp(tier, 0, 5)]; }

void startTier(int tier) {
    game::Progress& p = store::progress();
    // A fresh record is a new start (no run, level 1 of loop 0 on Normal,
    // three lives, the bare ship); what the player earned for good stays.
    game::Progress fresh;
    fresh.creditsTotal = p.creditsTotal;
    fresh.tiersCleared = p.tiersCleared;
    fresh.scores = p.scores;
    fresh.playSeconds = p.playSeconds;
    p = std::move(fresh);
    tier = std::clamp(tier, 0, 5);
    store::settings().difficulty = tier;
    store::saveSettings();
    store::saveProgress();
    platform::logInfo("grades", "new start on tier %d", tier);
}

TierRow tierRow(int t, const game::Progress& p, const game::Settings& s) {
    const bool cleared = tierCleared(p, t);
    const bool current = t == tierInUse(p, s);
    const bool afterCleared = tierCleared(p, t - 1);
    TierRow row;
    row.open = t <= 2 || afterCleared;
    row.state = cleared ? TierState::Cleared : current ? TierState::Current : row.open ? TierState::Open : TierState::Locked;
    row.start = t >= 1 && !cleared && !current && afterCleared;
    return row;
}

std::string victoryStats(std::int64_t score, std::int64_t playSeconds) {
    const std::int64_t s = std::max<std::int64_t>(playSeconds, 0);
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s  %" PRId64 "   \u00b7   %s  %" PRId64 ":%02" PRId64 " h", i18n::T("ending.score"),
                  score, i18n::T("ending.time"), s / 3600, s / 60 % 60);
    return buf;
}

Ending::Ending(int m) : mode(m) {
    game::Progress& p = store::progress();
    tier = p.runActive || mode == 0 ? p.runDifficulty : store::settings().difficulty;
    int rank = -1;
    if (mode == 0) {
        score = p.runScore;
        // The won run's score goes into the table as a lost run's would;
        // closing the run without it lost the score for good.
        if (p.runActive) rank = game::recordRunScore(p, 100, static_cast<std::int64_t>(std::time(nullptr)));
        game::endRun(p);
        store::saveProgress();
        song(audio::Song::Title);
    }
    platform::logInfo("ending", "mode %d tier %d", mode, tier);
    if (rank >= 0) platform::logInfo("ending", "score %" PRId64 " takes place %d", score, rank + 1);
}

void Ending::update(app::Ctx& ctx) {
    time += std::min(ctx.dt, 0.1);
    drawBackdrop(ctx);
    if (mode == 1) {
        grades(ctx);
    } else if (victoryShown) {
        victory(ctx);
    } else {
        rollCredits(ctx);
        creditsEnd(ctx);
    }
}

// -- Credits --------------------------------------------------------------------------

void Ending::rollCredits(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, w = ctx.w, h = ctx.h, t = time, cx = w / 2;
    gfx::gpuFillRect(0, 0, w, h, 0x05040C, 0.55);
    const orn::Ink gold = orn::inkGold(u), white = whiteInk(u), label = quietInk(u, 0xC8D0E8, 1.2);
    auto centred = [&](double y, const std::string& text, double size, const orn::Ink& ink) {
        orn::text(cr, cx, y, text, size, 0.8 * w, gfx::Align::Center, ink);
    };
    // The pictures spin on the GPU layer in plain window pixels.
    gfx::View view;
    view.time = t;

    double y = h + 40 * u - kRollSpeed * u * t;
    centred(y, i18n::T("ending.title"), 48 * u, gold);
    y += 80 * u;
    for (int k = 1; k <= 10; ++k) {
        if (y > -60 * u && y < h + 60 * u) {
            char key[16];
            std::snprintf(key, sizeof key, "world.%d", k);
            centred(y, i18n::T(key), 28 * u, gold);
        }
        y += 56 * u;
        for (int j = 0; j < 10; ++j) {
            // Rows far outside are neither painted nor drawn: each beast's
            // picture is handed to the painter threads as its row comes
            // near, and drawn once it is in the window.
            const int b = 10 * (k - 1) + j;
            const game::BeastSpec& spec = game::beastFor(b);
            const double s = (j == 9 ? 148.5 : 110) * u;
            auto picture = [&] { return gfx::painted("beast", gfx::beastPainter(b), 0, b, spec.size, s / spec.size); };
            if (y >= h + 120 * u && y < h + (120 + kAhead) * u) {
                gfx::PaintAhead ahead;
                picture();
            }
            if (y > -120 * u && y < h + 120 * u) {
                const double side = j % 2 == 0 ? -1 : 1;
                SDL_Texture* tex = picture();
                const double angle = 4 * std::sin(1.3 * t + b) + (spec.upright ? 0 : 180);
                gfx::blit(tex, view, {cx + 170 * u * side, y}, s, angle, 1);
                if (j % 2 == 0)
                    orn::text(cr, cx + 60 * u, y, i18n::T(spec.key), 20 * u, 300 * u, gfx::Align::Left, white);
                else
                    orn::text(cr, cx - 60 * u, y, i18n::T(spec.key), 20 * u, 300 * u, gfx::Align::Right, white);
            }
            y += 118 * u;
        }
        y += 30 * u;
    }
    y += 40 * u;
    centred(y, i18n::T("about.made_by"), 18 * u, label);
    y += 40 * u;
    centred(y, kDevelopersLine, 34 * u, white);
    y += 46 * u;
    centred(y, kStudio, 22 * u, gold);
    y += 70 * u;
    centred(y, i18n::T("about.music"), 18 * u, label);
    y += 40 * u;
    centred(y, kStudio, 26 * u, white);
    y += 90 * u;
    centred(y, i18n::T("ending.thanks"), 32 * u, gold);
    creditsLength = kRollSpeed * u * t + y - h;
}

// The roll gives way to the panel when the thanks line has left the top, or
// when the player skips after the first 0.6 s. Fire held over from the last
// level does not skip: it has to be released and pressed anew.
void Ending::creditsEnd(const app::Ctx& ctx) {
    const bool fire = (ctx.held & input::ActFire) != 0;
    if (!fire) fireLatch = false;
    const bool ok = std::find(ctx.keys.begin(), ctx.keys.end(), app::UiKey::Ok) != ctx.keys.end();
    const bool skip = time > kSkipAfter && (ok || ctx.mousePressed || (fire && !fireLatch));
    if (kRollSpeed * ctx.uiScale * time > creditsLength + ctx.h || skip) {
        victoryShown = true;
        time = 0;
    }
}

// -- Victory panel ----------------------------------------------------------------------

void Ending::victory(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, w = ctx.w, h = ctx.h;
    gfx::gpuFillRect(0, 0, w, h, 0x05040C, 0.5);
    const double G = std::min(760 * u, 0.7 * w), P = 0.12 * h;
    const gfx::Rect R{w / 2 - G / 2, P, G, 420 * u};

    const double alpha = std::min(1.0, time / kPanelFade);
    if (alpha < 1) cairo_push_group(cr);
    ui::panel(cr, R, 18 * u, 1);
    orn::text(cr, w / 2, P + 62 * u, i18n::T("ending.title"), 50 * u, G - 60 * u, gfx::Align::Center, orn::inkGold(u));
    orn::text(cr, w / 2, P + 124 * u, ui::fmt("ending.cleared", i18n::T(tierKey(tier))), 26 * u,
              G - 60 * u, gfx::Align::Center, whiteInk(u));
    orn::text(cr, w / 2, P + 170 * u, victoryStats(score, store::progress().playSeconds), 18 * u, G - 60 * u,
              gfx::Align::Center, quietInk(u, 0xD8D0E8, 1.2));
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_set_source_rgb(cr, 0, 0, 0);  // drop the group's pattern
    }
    if (time < kPanelFade) return;

    ui::begin(ctx, focus);
    const double bw = std::min(520 * u, G - 80 * u), bx = w / 2 - bw / 2, B = P + 220 * u;
    if (tier > 4) {
        orn::text(cr, w / 2, B + 32 * u, i18n::T("ending.legend"), 24 * u, G - 60 * u, gfx::Align::Center,
                  orn::inkGold(u));
    } else if (ui::button(ctx, focus, {bx, B, bw, 64 * u}, ui::fmt("ending.next", i18n::T(tierKey(tier + 1))),
                          ui::Style::Primary, i18n::T("ending.next_sub"))) {
        startTier(tier + 1);
        startNewRun(0, true);
        // Replaces the map push of startNewRun: the menu under the map.
        nav::overMenu(nav::Map, 0);
        ui::end(focus);
        return;
    }
    if (ui::button(ctx, focus, {bx, B + 64 * u + 16 * u, bw, 48 * u}, i18n::T("pause.menu"))) nav::root(nav::Menu, 0);
    ui::end(focus);
}

// -- Grades -----------------------------------------------------------------------------

void Ending::grades(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, w = ctx.w, h = ctx.h;
    gfx::gpuFillRect(0, 0, w, h, 0x05040C, 0.45);
    ui::begin(ctx, focus);
    if (ui::backButton(ctx, focus)) nav::pop();
    ui::screenTitle(ctx, i18n::T("grades.title"));

    const double G = std::min(760 * u, 0.8 * w), left = w / 2 - G / 2, right = left + G;
    for (int t = 0; t < 6; ++t) {
        // Read anew for every row: a Start above changes the tier in use.
        const game::Progress& p = store::progress();
        const game::Settings& s = store::settings();
        const TierRow row = tierRow(t, p, s);
        const double top = 110 * u + 82 * u * t, mid = top + 35 * u;
        const gfx::Rect R{left, top, G, 70 * u};
        const bool current = t == tierInUse(p, s);
        if (current) {
            ui::panel(cr, R, 12 * u, 1);
            cairo_new_path(cr);
            cairo_rectangle(cr, R.x + 3 * u, R.y + 3 * u, R.w - 6 * u, R.h - 6 * u);
            cairo_set_source_rgba(cr, 1.0, 0.82, 0.4, 0.8 + 0.2 * std::sin(3 * ctx.time));
            cairo_set_line_width(cr, 3 * u);
            cairo_stroke(cr);
        } else {
            ui::panel(cr, R, 12 * u, 0.8);
        }
        orn::text(cr, left + 30 * u, mid, i18n::T(tierKey(t)), 26 * u, 0.4 * G, gfx::Align::Left,
                  row.open ? orn::inkGold(u) : orn::inkPlain(u, 0x7A7A88));

        const StateLook& look = kStateLooks[static_cast<int>(row.state)];
        const std::string state = row.state == TierState::Current
                                      ? ui::fmt(look.key, std::min(p.stagesCleared + 1, 100))
                                      : std::string(i18n::T(look.key));
        orn::Ink ink = orn::inkPlain(u, look.colour);
        ink.outlineWidth = std::max(1.0, 1.4 * u);
        orn::text(cr, right - (row.start ? 200 : 30) * u, mid, state, 20 * u, 0.4 * G, gfx::Align::Right, ink);

        if (row.start && ui::button(ctx, focus, {right - 180 * u, top + 12 * u, 160 * u, 46 * u},
                                    i18n::T("grades.start"), ui::Style::Primary)) {
            startTier(t);
            nav::root(nav::Menu, 0);
        }
    }
    orn::text(cr, w / 2, 622 * u, i18n::T("ending.next_sub"), 15 * u, G, gfx::Align::Center, quietInk(u, 0xC8C0D8, 1.5));
    ui::end(focus);
}

std::unique_ptr<app::Screen> makeEnding(int mode) { return std::make_unique<Ending>(mode); }

}  // namespace screens
