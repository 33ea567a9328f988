#include <algorithm>

#include "game/field.h"
#include "gfx/core/uiframe.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/panels.h"

namespace gfx {

namespace {

TouchGeometry g_touchGeometry = nullptr;

// The tallest column needs: the left one 491 units, the right one 518.
constexpr double kLeftNeed = 491;
constexpr double kRightNeed = 518;

void leftColumn(Lay& L, double leftAvail, bool reserved) {
    const double Lh = reserved ? leftAvail / L.scale : L.height - 122;
    L.keysY = Lh;
    L.keysH = reserved ? 0 : 98;
    // Eight equal gaps share the room above the key hints.
    const double t = std::clamp((Lh - 472) / 8, 3.0, 34.0);
    L.logoY = 24;
    L.logoH = 62;
    L.scoreLabelY = t + 96;
    L.scoreBoxY = t + 109;
    L.scoreBoxH = 41;
    L.hiLabelY = 2 * t + 160;
    L.hiY = 2 * t + 184;
    L.stageLabelY = 3 * t + 206;
    L.stageY = 3 * t + 231;
    L.livesLabelY = 4 * t + 254;
    L.livesY = 4 * t + 280;
    L.bombsLabelY = 5 * t + 304;
    L.bombsY = 5 * t + 330;
    L.medalLabelY = 6 * t + 354;
    L.medalY = 6 * t + 379;
    L.hyperLabelY = 7 * t + 402;
    L.vialY = 7 * t + 419;
    L.vialH = 22;
    L.hyperReadyY = 7 * t + 454;
}

void rightColumn(Lay& L, double rightAvail, bool reserved) {
    const double Rh = reserved ? rightAvail / L.scale : L.height - 22;
    double c = std::min({(Rh - 466) / 2, 104.0, L.width / 2 - 40, 0.36 * L.width});
    c = std::max(c, reserved ? 26.0 : 30.0);
    L.portraitR = c;
    L.portraitY = c + 42;
    L.weaponLabelY = 2 * c + 78;
    L.weaponY = 2 * c + 102;
    L.crystalsY = 2 * c + 129;
    // Five gaps share the room below the weapon block.
    const double s = std::clamp((Rh - (2 * c + 68) - 366) / 5, 2.0, 34.0);
    const double y0 = 2 * c + 144 + s;
    const double y1 = y0 + 68 + s;
    const double y2 = y1 + 68 + s;
    const double y3 = y2 + 52 + s;
    const double y4 = y3 + 52 + s;
    L.optionsLabelY = y0 + 10;
    L.optionsY = y0 + 35;
    L.formationY = y0 + 58;
    L.missilesLabelY = y1 + 10;
    L.missilesY = y1 + 35;
    L.subY = y1 + 58;
    L.speedLabelY = y2 + 10;
    L.speedY = y2 + 36;
    L.shieldLabelY = y3 + 10;
    L.shieldY = y3 + 36;
    L.creditsLabelY = y4 + 10;
    L.creditsY = y4 + 35;
}

}  // namespace

void setTouchGeometry(TouchGeometry fn) { g_touchGeometry = fn; }

Lay panelLayoutFor(const UiFrame& ctx, const View& view, double leftAvail, double rightAvail, bool reserved) {
    Lay L;
    const double h = ctx.h;
    // The panels may grow past the UI scale where the margin holds 225
    // units, never past what 720 units of height allow.
    const double lo = std::min(view.ox / 225, h / 720);
    const double hi = h / 720;
    double scale = std::max(std::min(std::max(ctx.uiScale, lo), hi), 0.1);
    if (reserved) scale = std::max(0.1, std::min({scale, leftAvail / kLeftNeed, rightAvail / kRightNeed}));
    L.scale = scale;
    L.width = view.ox / scale;
    L.height = h / scale;
    L.cx = L.width / 2;
    L.rowW = std::clamp(L.width - 52, 40.0, 330.0);
    L.leftX = 0;
    L.rightX = view.ox + view.scale * view.fieldW;
    leftColumn(L, leftAvail, reserved);
    rightColumn(L, rightAvail, reserved);
    return L;
}

Lay layout(const UiFrame& ctx, const View& view) {
    if (!reserveSides() || !g_touchGeometry) return panelLayoutFor(ctx, view, ctx.h, ctx.h, false);
    double left = ctx.h, right = ctx.h;
    const double centre = view.ox + view.scale * view.fieldW / 2;
    for (int ctl = 0; ctl < 5; ++ctl) {
        double x = 0, y = 0, r = 0;
        g_touchGeometry(ctx, view, ctl, &x, &y, &r);
        // The column ends 8 scaled pixels above its highest control; a
        // control on the centre line counts on the right.
        double& side = x < centre ? left : right;
        side = std::min(side, y - r - 8 * ctx.uiScale);
    }
    return panelLayoutFor(ctx, view, std::max(0.3 * ctx.h, left), std::max(0.3 * ctx.h, right), true);
}

}  // namespace gfx
