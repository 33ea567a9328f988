/*
 * Fits the play field into the window and gives the HUD its small shared helpers. fieldView
 * computes scale and margins, and panelsFit then judges the left margin of that view. The name
 * lookups share one clamped table access, and the reserve flag is the only state kept between
 * calls.
 */
#include "gfx/hud/hud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/field.h"
#include "i18n/i18n.h"

namespace gfx {

namespace {

bool g_reserveSides = false;

constexpr const char* kWeaponKeys[] = {
    "weapon.vulcan", "weapon.laser", "weapon.wave",  "weapon.homing",
    "weapon.lightning", "weapon.sickle", "weapon.flame", "weapon.prism",
};
constexpr const char* kSubKeys[] = {"sub.homing", "sub.side", "sub.rear", "sub.spore"};
constexpr const char* kFormationKeys[] = {"form.trail", "form.spread", "form.orbit", "form.front"};

template <std::size_t N>
const char* nameOf(const char* const (&keys)[N], int i) {
    // Clamping keeps the lookup inside the table: of eight keys, index 9 gives the last and -1 the
    // first.
    return i18n::T(keys[std::clamp(i, 0, static_cast<int>(N) - 1)]);
}

}  // namespace

View fieldView(const UiFrame& ctx, double fieldW) {
    double scale = ctx.h / game::kFieldH;
    // Equality keeps the height fit, so a window of the field's own shape
    // maps it exactly.
    if (scale * fieldW > ctx.w) scale = ctx.w / fieldW;
    View v;
    v.scale = scale;
    v.ox = std::round((ctx.w - fieldW * scale) / 2);
    v.oy = std::round((ctx.h - game::kFieldH * scale) / 2);
    v.camX = v.camY = 0;
    v.time = ctx.time;
    v.detail = 2;
    v.fieldW = fieldW;
    return v;
}

double wideFieldW() { return 600; }

// The hook has nothing to do.
void noteScreen(const UiFrame&) {}

void setReserveSides(bool reserve) { g_reserveSides = reserve; }
bool reserveSides() { return g_reserveSides; }

bool panelsFit(const UiFrame& ctx, const View& view) { return view.ox >= 190 * ctx.uiScale; }

const char* weaponName(int weapon) { return nameOf(kWeaponKeys, weapon); }
const char* subWeaponName(int sub) { return nameOf(kSubKeys, sub); }
const char* formationName(int formation) { return nameOf(kFormationKeys, formation); }

std::string withSep(long n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", n);
    const std::string digits = buf;
    const std::size_t first = (n < 0) ? 1 : 0;  // the sign is not a digit
    std::string out;
    int taken = 0;
    // Works from the last digit, adding a space after every third while digits remain in front:
    // 1234567 gives "1 234 567", and -123 stays "-123".
    for (std::size_t i = digits.size(); i-- > first;) {
        out.insert(out.begin(), digits[i]);
        ++taken;
        if (taken % 3 == 0 && i > first) out.insert(out.begin(), ' ');
    }
    if (first) out.insert(out.begin(), '-');
    return out;
}


}  // namespace gfx
