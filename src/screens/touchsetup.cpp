/*
 * Runs the touch-control editor one frame at a time and wraps its hint text. A press picks the
 * nearest control, holding moves it, and letting go drops it; the panel's widgets then change
 * size, spacing and side. Edits go straight into the shared settings, so the controls follow the
 * pointer at once, while saveDue delays the file write until the mouse button is up. The pointer
 * steps come before the controls are drawn, and the back button saves by itself before it pops the
 * screen.
 */
#include "screens/touchsetup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/ctx.h"
#include "app/nav.h"
#include "game/field.h"
#include "game/records.h"
#include "gfx/core/draw.h"
#include "gfx/hud/hud.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "platform/touch.h"
#include "screens/screens.h"
#include "store/store.h"

namespace screens {

namespace orn = gfx::orn;

namespace {

// Keeps the field between 600 and 800 units wide: 1000 becomes 800, 500 becomes 600.
double playFieldW(double w) { return std::clamp(w, 600.0, 800.0); }

// The factory layout, which is the settings file's default; the stick's
// size and sensitivity have no control here but go back too.
void resetLayout(game::Settings& s) {
    // A default-constructed Settings supplies the factory values; a new layout field must also be
    // copied below, or a reset leaves it as it was.
    const game::Settings d;
    s.touchPos = d.touchPos;
    s.touchOff = d.touchOff;
    s.touchSize = d.touchSize;
    s.touchSpread = d.touchSpread;
    s.touchStick = d.touchStick;
    s.touchSens = d.touchSens;
    s.touchSwap = d.touchSwap;
}

}  // namespace

std::vector<std::string> hintLines(cairo_t* cr, const std::string& text, double size, double maxWidth,
                                   const orn::Ink& ink) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    // The test is <= so that an empty text still runs once; after the last word from is size + 1,
    // which ends the loop.
    while (from <= text.size()) {
        std::size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        const std::string word = text.substr(from, to - from);
        from = to + 1;
        const std::string longer = line.empty() ? word : line + " " + word;
        // The empty check lets a word wider than maxWidth start its line instead of pushing an
        // empty line before it.
        if (!line.empty() && orn::measure(cr, longer, size, 0, ink) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // An empty text gives one empty line, so callers get at least one.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

TouchSetup::TouchSetup() : fieldW(playFieldW(gfx::wideFieldW())) {
    platform::logInfo("screen", "touch setup");
}

TouchSetup::~TouchSetup() = default;

void TouchSetup::update(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, h = ctx.h;
    drawBackdrop(ctx);
    gfx::setReserveSides(true);
    const gfx::View view = gfx::fieldView(ctx, fieldW);
    const double F = view.scale * view.fieldW, ox = view.ox;

    gfx::fillRect(cr, {ox, 0, F, h}, 0x0A1430, 0.85);
    for (double y = 40 * u; y < h; y += 40 * u) gfx::drawLine(cr, ox, y, ox + F, y, 1, 0x30406A, 0.35);

    const double S = std::max(15 * ctx.textScale, 19 * u), pitch = 1.3 * S;
    orn::Ink gold = orn::inkGold(u);
    gold.outlineWidth = std::max(1.0, 1.6 * u);
    const std::vector<std::string> lines = hintLines(cr, i18n::T("touch.hint"), S, F - 30 * u, gold);
    // Top of the panel's rows, the same formula as P in panel(); change both together or the hint
    // is centred against the wrong edge.
    const double P = h - 30 * u - 184 * u;
    // Halfway between 80u and 24u above the rows, but not below 0.42 of the height nor above 80u.
    // With u = 1 and h = 1080, P is 866, the halfway point 461 and the limit 453.6, so 453.6 wins.
    const double mid = std::max(80 * u, std::min((80 * u + P - 24 * u) / 2, 0.42 * h));
    const double n = static_cast<double>(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k)
        orn::text(cr, ox + F / 2, mid - (n - 1) * pitch / 2 + static_cast<double>(k) * pitch, lines[k], S, F - 30 * u,
                  gfx::Align::Center, gold);

    // Picking before moving lets a control follow the pointer in the very frame of the press.
    if (ctx.mousePressed) pick(ctx, view);
    if (ctx.mouseDown && drag >= 0) move(ctx, view);
    if (!ctx.mouseDown) drag = -1;
    touch::draw(ctx, view, drag, true, true);

    ui::begin(ctx, focus);
    if (ui::backButton(ctx, focus)) {
        // Saves without looking at saveDue or the mouse button, since the delayed save further
        // down may not get another frame.
        store::saveSettings();
        saveDue = false;
        gfx::setReserveSides(touch::active());
        nav::pop();
    }
    ui::screenTitle(ctx, i18n::T("touch.title"));
    if (panel(ctx, ox, F)) saveDue = true;
    ui::end(focus);
    // A drag sets saveDue on every frame it lasts; waiting for the release turns that into one
    // write.
    if (saveDue && !ctx.mouseDown) {
        store::saveSettings();
        saveDue = false;
    }
}

// A press takes the nearest control within 1.3 radii of the pointer.
void TouchSetup::pick(const app::Ctx& ctx, const gfx::View& view) {
    drag = -1;
    double best = 0;
    // Relies on the touch::Ctl values running without gaps from Stick to FocusButton.
    for (int c = touch::Stick; c <= touch::FocusButton; ++c) {
        double x = 0, y = 0, r = 0;
        touch::geometry(ctx, view, static_cast<touch::Ctl>(c), &x, &y, &r);
        const double d = std::hypot(ctx.mouseX - x, ctx.mouseY - y);
        // best means nothing until a control has been taken, hence the drag < 0 test.
        if (d < 1.3 * r && (drag < 0 || d < best)) {
            drag = c;
            best = d;
        }
    }
}

// The stick and the fire button sit at fractions of their side's zone; the
// other buttons at offsets from the fire button in spacing units. Both are
// clamped, so a drag past the limit keeps the nearest allowed place.
void TouchSetup::move(const app::Ctx& ctx, const gfx::View& view) {
    game::Settings& s = store::settings();
    if (drag <= touch::FireButton) {
        const gfx::Rect z = touch::zone(ctx, view, static_cast<touch::Ctl>(drag));
        double& px = s.touchPos[static_cast<std::size_t>(2 * drag)];
        double& py = s.touchPos[static_cast<std::size_t>(2 * drag + 1)];
        // Positions are stored for unswapped sides and mirrored on reading and writing: with the
        // sides swapped, a pointer at 0.8 of the zone stores 0.2.
        double fx = s.touchSwap ? 1 - px : px, fy = py;
        // A zone no larger than a pixel keeps the old fraction instead of dividing by almost
        // nothing.
        if (z.w > 1) fx = std::clamp((ctx.mouseX - z.x) / z.w, 0.0, 1.0);
        if (z.h > 1) fy = std::clamp((ctx.mouseY - z.y) / z.h, 0.0, 1.0);
        px = s.touchSwap ? 1 - fx : fx;
        py = fy;
    } else {
        double x1 = 0, y1 = 0, r1 = 0;
        touch::geometry(ctx, view, touch::FireButton, &x1, &y1, &r1);
        // One spacing unit in pixels. If k is 50, a pointer 100 pixels left of the fire button
        // gives dx = -2, stored as +2 when the sides are swapped.
        const double k = touch::spreadFactor() * r1;
        double dx = (ctx.mouseX - x1) / k;
        if (s.touchSwap) dx = -dx;
        const double dy = (ctx.mouseY - y1) / k;
        // Offsets are x, y pairs counted from BombButton, which has indices 0 and 1.
        const std::size_t i = static_cast<std::size_t>(2 * (drag - touch::BombButton));
        s.touchOff[i] = std::clamp(dx, -6.0, 6.0);
        s.touchOff[i + 1] = std::clamp(dy, -6.0, 6.0);
    }
    saveDue = true;
}

bool TouchSetup::panel(app::Ctx& ctx, double ox, double F) {
    const double u = ctx.uiScale;
    game::Settings& s = store::settings();
    const double W = std::min(420 * u, F - 40 * u), X = ox + (F - W) / 2, P = ctx.h - 30 * u - 184 * u;
    // The wood's carved frame is up to 13 pixels wide: 22u of margin keep
    // the rows' labels and switches off it.
    ui::panel(ctx.overlay, {X - 22 * u, P - 14 * u, W + 44 * u, 208 * u}, 14 * u, 1);
    bool changed = ui::slider(ctx, focus, {X, P, W, 46 * u}, i18n::T("touch.size"), &s.touchSize);
    // The |= does not short-circuit, so the later widgets still run after an earlier one has
    // changed.
    changed |= ui::slider(ctx, focus, {X, P + 46 * u, W, 46 * u}, i18n::T("touch.spread"), &s.touchSpread);
    changed |= ui::toggle(ctx, focus, {X, P + 92 * u, W, 46 * u}, i18n::T("touch.swap"), &s.touchSwap);
    if (ui::button(ctx, focus, {X, P + 142 * u, W, 38 * u}, i18n::T("touch.reset"))) {
        resetLayout(s);
        changed = true;
    }
    return changed;
}

std::unique_ptr<app::Screen> makeTouchSetup() { return std::make_unique<TouchSetup>(); }

}  // namespace screens
