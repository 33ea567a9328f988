/*
 * Draws a screen whose moving part follows from the clock and the window size alone. The free
 * functions at the end turn a time into place, heading, lap and flash; scene asks them for the
 * present to place the dragonfly and for earlier times to place what trails it. Each update paints
 * the backdrop, the flight, a dimming layer and then the texts, so the dimming falls on the
 * picture and not on the words.
 */
#include "screens/about.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

#include "app/ctx.h"
#include "app/nav.h"
#include "gfx/core/sprites.h"
#include "gfx/play/insect.h"
#include "i18n/i18n.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/version.h"
#include "screens/logo.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace screens {

namespace {

constexpr double kPace = 0.35;  // radians of the figure per second
constexpr double kLap = 2 * std::numbers::pi / kPace;

// The studio's name, not translated.
constexpr const char* kStudio = "Moltaven Works";

// The web address as its button shows it: without the scheme.
std::string shownAddress(const std::string& url) {
    const std::size_t at = url.find("://");
    return at == std::string::npos ? url : url.substr(at + 3);
}

class About : public app::Screen {
public:
    About() {
        platform::logInfo("screen", "about");
    }
    void update(app::Ctx& ctx) override;

private:
    void scene(const app::Ctx& ctx);
    void texts(app::Ctx& ctx);

    ui::Focus focus;
};

void About::update(app::Ctx& ctx) {
    drawBackdrop(ctx);
    scene(ctx);
    ui::dim(ctx, 0.3);
    texts(ctx);
}

// The dragonfly with four fireflies and a twinkling trail on the GPU layer.
void About::scene(const app::Ctx& ctx) {
    // k is logical pixels per field unit and Wv the window's width in field units: 1600 by 1000
    // gives 1.25 and 1280.
    const double t = ctx.time, k = ctx.h / 800, Wv = ctx.w / k;
    gfx::View view;
    view.scale = k;
    view.time = t;
    view.detail = 2;
    const int lap = aboutLap(t);
    const unsigned colour = gfx::weaponColor(lap);
    auto at = [Wv](double tau) { return aboutPath(tau, Wv); };

    SDL_Texture* firefly = gfx::painted("opt", gfx::paintOption, lap, 0, 30, k);
    const double d = std::max(40 * k / 64, 0.1);
    SDL_Texture* light = gfx::painted("light", gfx::paintLight, 0, 0, 64, d);
    SDL_Texture* glow = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, d);

    // The motes lie on the path from 0.24 s to 1.8 s behind the dragonfly. Their sway widens from
    // 4.5 to 24 units while f falls from 40/41 to 1/41, so the tail spreads and thins out.
    for (int j = 1; j <= 40; ++j) {
        const game::Vec2 p = at(t - 0.2 - 0.04 * j) + game::Vec2{std::sin(2.7 * j + 1.3 * t),
                                                                 std::cos(1.1 * t + 1.9 * j)} *
                                                          (0.5 * j + 4);
        const double f = 1 - j / 41.0, q = 0.55 + 0.45 * std::sin(1.7 * j + 11 * t);
        gfx::blitAdd(light, view, p, (26 + 30 * f) * q, 0, colour, 0.55 * f);
        gfx::blitAdd(glow, view, p, (10 + 14 * f) * q, 0, j % 2 ? colour : 0xFFFFFF, f * q);
    }
    // Counts down so that the nearest firefly, 0.75 s behind, is painted over the farthest, 2.1 s
    // behind.
    for (int n = 4; n >= 1; --n) {
        const double tau = t - (0.45 * (n - 1) + 0.75);
        gfx::blitAdd(light, view, at(tau), 46, 0, colour, 0.45 + 0.2 * std::sin(5 * t + n));
        gfx::blit(firefly, view, at(tau), 40, aboutHeading(tau, Wv) + 90 + 6 * std::sin(3.1 * t + 2 * n), 1);
    }
    const double a = aboutFlash(t);
    // The flash widens as it fades, from size 110 at a = 1 towards 330 near 0.
    if (a > 0) gfx::blitAdd(light, view, at(t), 220 * (1.5 - a), 0, colour, 0.7 * a);
    gfx::drawInsect(view, at(t), gfx::dragonflyLook(lap, lap), aboutHeading(t, Wv) + 90, t, 0.6 * a, 1, 1.7, 0);
}

void About::texts(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, cx = ctx.w / 2;
    auto line = [&](double y, const std::string& text, double size, bool bold, unsigned rgb) {
        gfx::TextStyle s;
        s.size = std::round(size);
        s.bold = bold;
        s.rgb = rgb;
        s.align = static_cast<int>(gfx::Align::Center);
        s.maxWidth = std::min(620 * u, ctx.w - 60 * u);
        gfx::drawText(cr, cx, y, text, s);
    };
    auto rule = [&](double y) { gfx::drawLine(cr, cx - 170 * u, y, cx + 170 * u, y, 1, 0xAAB6CC, 0.25); };

    ui::begin(ctx, focus);
    // The frame still runs to ui::end(focus) after a pop, so this object must outlive the call.
    if (ui::backButton(ctx, focus)) nav::pop();
    ui::screenTitle(ctx, i18n::T("about.title"));

    cairo_save(cr);
    // Halves the logo about its own anchor; scaling alone would also pull it towards the origin.
    cairo_translate(cr, cx, 84 * u);
    cairo_scale(cr, 0.5, 0.5);
    cairo_translate(cr, -cx, -84 * u);
    drawLogo(ctx, cx, 84 * u);
    cairo_restore(cr);

    // y is a running cursor: at u = 1 the link buttons land at 334 and the licences button at 466.
    double y = 154 * u;
    line(y, aboutVersionLine(), 15 * u, false, 0xC8D2E2);
    rule(y + 36 * u);
    y += 36 * u + 18 * u;
    line(y, i18n::T("about.made_by"), 12 * u, false, 0x9AA6BD);
    y += 20 * u;
    line(y, kDevelopersLine, 22 * u, true, 0xFFFFFF);
    y += 32 * u;
    line(y, kStudio, 15 * u, true, 0xEEF3FB);
    y += 22 * u;
    line(y, i18n::T("about.tagline"), 13 * u, false, 0xE8E0CC);

    rule(y + 34 * u);
    y += 34 * u + 18 * u;
    const std::string mail = platform::supportMailbox(), site = platform::website();
    // Opening fails quietly when the desktop has no handler for the link.
    if (ui::button(ctx, focus, {cx - 262 * u, y, 250 * u, 34 * u}, mail, ui::Style::Quiet))
        platform::openUri("mailto:" + mail);
    if (ui::button(ctx, focus, {cx + 12 * u, y, 250 * u, 34 * u}, shownAddress(site), ui::Style::Quiet))
        platform::openUri(site);

    rule(y + 34 * u + 22 * u);
    y += 34 * u + 22 * u + 18 * u;
    line(y, i18n::T("about.music"), 12 * u, false, 0x9AA6BD);
    y += 18 * u;
    line(y, i18n::T("about.music_credit"), 15 * u, true, 0xFFFFFF);

    y += 40 * u;
    if (ui::button(ctx, focus, {cx - 130 * u, y, 260 * u, 46 * u}, i18n::T("about.licenses")))
        nav::push(nav::Licenses, 0);
    ui::end(focus);
}

}  // namespace

// y swings twice for each swing of x, which makes the eight. Each lap starts at the crossing: for
// viewW 1280 that is (640, 430), with x spanning 128 to 1152.
game::Vec2 aboutPath(double tau, double viewW) {
    return {0.5 * viewW + 0.4 * viewW * std::sin(kPace * tau), 430 + 250 * std::sin(2 * kPace * tau)};
}

// Takes the direction from a step of 0.02 s along the path. viewW matters because a wider window
// flattens the slope: at tau 0 and 1280 units the heading is about 44 degrees.
double aboutHeading(double tau, double viewW) {
    const game::Vec2 d = aboutPath(tau + 0.02, viewW) - aboutPath(tau, viewW);
    return std::atan2(d.y, d.x) * 180 / std::numbers::pi;
}

int aboutLap(double t) { return static_cast<int>(t / kLap) % 8; }

double aboutFlash(double t) {
    // Seconds since the lap began, wrapping when aboutLap steps, so the new colour arrives at full
    // flash. At t = 18.1 s is about 0.15 and the result about 0.75.
    const double s = std::fmod(kPace * t, 2 * std::numbers::pi) / kPace;
    return s < 0.6 ? 1 - s / 0.6 : 0;
}

std::string aboutVersionLine() {
    char buf[96];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The translations keep the English conversions (checked at build time).
    std::snprintf(buf, sizeof buf, i18n::T("about.version"), platform::kVersion, platform::kBuild);
#pragma GCC diagnostic pop
    return buf;
}

std::unique_ptr<app::Screen> makeAbout() { return std::make_unique<About>(); }

}  // namespace screens
