// The head-up display of a running level and the helpers the play screen,
// the side panels, the touch controls and the menus share: the play-field
// view of a window, the side-panel test and reserve flag, the translated
// names of the equipment and the grouping of digits.
//
// Main thread only: the reserve flag is a plain process-wide bool.
#pragma once

#include <cstdint>
#include <string>

#include "game/field.h"
#include "gfx/core/uiframe.h"
#include "gfx/core/view.h"

namespace game {
class World;
}

namespace gfx {

class Fx;

// A field fieldW x 800 units wide (the world's width) fitted into the
// window at the largest scale and centred on whole pixels; time is the
// context's time, detail 2, no camera offset.
View fieldView(const UiFrame& ctx, double fieldW = game::kBaseFieldW);

// The field width wide windows use; the play screen clamps it to 600..800
// and builds its world that wide.
double wideFieldW();

// Per-frame hook, after the UI scale is known; it has nothing to do.
void noteScreen(const UiFrame& ctx);

// Whether the side panels leave room for the touch controls; main sets it
// every frame from touch::active().
void setReserveSides(bool reserve);
bool reserveSides();

// The touch controls' centre and radius in logical pixels (control 0..4);
// the side panels end their columns above them. main passes
// touch::geometry in (the controls themselves sit above the HUD).
using TouchGeometry = void (*)(const UiFrame& ctx, const View& view, int control, double* x, double* y,
                               double* r);
void setTouchGeometry(TouchGeometry fn);

// True when the left margin holds a side panel: view.ox >= 190 x uiScale.
bool panelsFit(const UiFrame& ctx, const View& view);

// Translated names; indices are clamped to the table (weapons 0..7,
// sub-weapons and formations 0..3). The text lives for the whole run.
const char* weaponName(int weapon);
const char* subWeaponName(int sub);
const char* formationName(int formation);

// n in decimal with its digits grouped by three, one space between groups
// ("1 234 567"); a minus sign stays in front of the first group.
std::string withSep(long n);

// What the play screen knows that the world does not.
struct HudInfo {
    std::int64_t bestScore = 0;  // best stored high score, 0 when none
    int continues = 0;           // continues used in the run
    std::int64_t credits = -1;   // balance to show; < 0: only "+crystals"
};

// Hands what the HUD will draw this frame, costs most and is new every
// frame to a painter thread, to be painted while the world is drawn: the
// emblem's fading halo, the pilot's ring and level while its level-up
// flash fades, the level-up's swelling title, the score and high score
// when they show a new value.
// Called with the frame's world before anything is drawn on the overlay;
// drawHud takes them or, where anything differs, paints them itself.
void paintHudAhead(UiFrame& ctx, const View& view, const game::World& world);
// Off, nothing is painted ahead (tests compare the two). On by default.
void hudAhead(bool on);
// The HUD over the field, on the overlay: popups, the status (in the side
// panels, or a compact line over a narrow field), the boss bar and the
// banners. view is the one the field was drawn with (its time is the play
// clock, which the popups' ages are measured on).
void drawHud(UiFrame& ctx, const View& view, const game::World& world, const Fx& fx,
             const HudInfo& info);
// Hands the side panels' art for a frame of ctx with view to the painter
// threads when it is not cached (a flight to a level paints it ahead, and
// the level's first frame finds it there); nothing when they do not fit.
void paintPanelsAhead(const UiFrame& ctx, const View& view);
// The side panels on the GPU layer, when they fit: cached art per window
// size and layout, and the live icons; time in seconds animates them.
// credits is the HudInfo value, whose text the coin is placed beside.
void drawPanels(const UiFrame& ctx, const View& view, const game::World& world, double time,
                std::int64_t credits);

}  // namespace gfx
