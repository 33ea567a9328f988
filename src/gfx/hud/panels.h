// The side-panel layout that the panel art, the panel icons and the HUD's
// texts share, so that pictures and texts line up; and the icon painters of
// the panels. Internal to the HUD module. Main thread only.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "gfx/core/uiframe.h"
#include "gfx/core/view.h"

namespace game {
class World;
}

namespace gfx {

// Positions of both side panels. Panel units unless marked pixels; a panel
// unit is `scale` logical pixels; y from the window top, x from the
// panel's left edge. Left column: logo, score, high score, level, lives,
// spores, medal, vial, key hints. Right column: portrait, weapon, crystals,
// fireflies, stingers, speed, shield, credits.
struct Lay {
    double scale = 0;      // logical pixels per panel unit
    double width = 0;      // panel width (the field's margin)
    double height = 0;     // panel height (the window's)
    double cx = 0;         // centre line of both panels
    double rowW = 0;       // width of an icon row, a text or a ribbon
    double leftX = 0;      // pixels: left panel's x
    double rightX = 0;     // pixels: right panel's x, the field's right edge
    double logoY = 0, logoH = 0;
    double scoreLabelY = 0, scoreBoxY = 0, scoreBoxH = 0;
    double hiLabelY = 0, hiY = 0;
    double stageLabelY = 0, stageY = 0;
    double livesLabelY = 0, livesY = 0;
    double bombsLabelY = 0, bombsY = 0;
    double medalLabelY = 0, medalY = 0;
    double hyperLabelY = 0, vialY = 0, vialH = 0, hyperReadyY = 0;
    double keysY = 0, keysH = 0;  // key-hint plaque; keysH 0: none
    double portraitY = 0, portraitR = 0;
    double weaponLabelY = 0, weaponY = 0, crystalsY = 0;
    double optionsLabelY = 0, optionsY = 0, formationY = 0;
    double missilesLabelY = 0, missilesY = 0, subY = 0;
    double speedLabelY = 0, speedY = 0;
    double shieldLabelY = 0, shieldY = 0;
    double creditsLabelY = 0, creditsY = 0;
};

// The layout of this frame: with the sides reserved for touch controls the
// columns end above the controls on their side.
Lay layout(const UiFrame& ctx, const View& view);
// The layout for columns that may use leftAvail and rightAvail pixels of
// height when reserved.
Lay panelLayoutFor(const UiFrame& ctx, const View& view, double leftAvail, double rightAvail, bool reserved);

// Icon painters (32-unit squares centred on the origin; a: weapon where
// used) and the vial's texture painters (ctx: three doubles, length and
// thickness in panel units and the panel scale).
namespace hudicons {
void paintHudGlow(cairo_t* cr, int a, int b);
void paintLife(cairo_t* cr, int a, int b);
void paintSpore(cairo_t* cr, int a, int b);
void paintMedal(cairo_t* cr, int a, int b);
void paintCrystal(cairo_t* cr, int a, int b);   // a 0..7 lit, 8 or more empty
void paintFirefly(cairo_t* cr, int a, int b);   // a: weapon
void paintStinger(cairo_t* cr, int a, int b);
void paintSpeed(cairo_t* cr, int a, int b);
void paintShield(cairo_t* cr, int a, int b);
void paintCredit(cairo_t* cr, int a, int b);
void paintVialLiquid(cairo_t* cr, void* ctx);
void paintVialFront(cairo_t* cr, void* ctx);
// Bubbles the liquid of a vial L units long holds.
int vialBubbles(double length);
}  // namespace hudicons

// The static art of one panel (0 left, 1 right) in logical pixels, as the
// panel texture holds it.
void paintPanelForTest(cairo_t* cr, const Lay& lay, int panel);

// The panels' linear congruential generator; each step gives 0..1.
struct PanelRng {
    std::uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<double>(s >> 8) / 16777216.0;
    }
};

// The boss bar's pale lagging part: it trails a loss, shrinking at 2.5
// times the gap plus 0.08 of the bar per second (frames count at most
// 0.1 s, time going back as none), and follows a rise or a new target at
// once. The HUD keeps one for the process.
struct BossLag {
    double lag = 1.0;   // health fraction shown behind the real one
    int lastId = -1;    // target of the last bar; -1 none
    double lastT = 0;   // world time of the last update
    // Health fraction f of target id at world time t; returns the lag.
    double update(int id, double f, double t);
};

// Opacity of the timed banners: the world emblem and the level banner by
// world time t, the level-up banner e seconds after the level-up, the
// beast-approach box pt seconds into the warning. 0: not drawn.
namespace banner {
double emblem(double t);
double level(double t);
double levelUp(double e);
double approach(double pt);
}  // namespace banner

// The banners and the boss bar over the field, drawn after the status.
void drawBossBar(UiFrame& ctx, const View& view, const game::World& world, bool panels);
void drawBanners(UiFrame& ctx, const View& view, const game::World& world);
// Off, the banners' faded layers are made as big as the window and the
// emblem's halo painted over the whole field, as they were before they
// were held to the boxes they draw in (tests compare the two). On by default.
void bannerBoxes(bool on);
// The banners' part of paintHudAhead; values: the level-up's title is
// asked for too (hudAhead).
void paintBannersAhead(UiFrame& ctx, const View& view, const game::World& world, bool values);

// The text of "hud.hyper_ready" cut before its dash when the sides are
// reserved (the key hint after it would name no key on a touch screen).
std::string hyperReadyText(const char* text, bool reserved);
// The credits line of the HUD: the balance, or "+crystals" without one.
std::string creditsText(std::int64_t credits, int crystals);
// "hud.stage_n" without its number ("LEVEL %d" -> "LEVEL").
std::string stageWord(const char* format);

}  // namespace gfx
