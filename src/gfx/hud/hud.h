// HUD hooks the main loop calls every frame, and the side-panel test the
// touch controls use. Main thread only.
#pragma once

namespace app {
struct Ctx;
}

namespace gfx {

struct View;

// Per-frame hook, after the overlay is prepared.
void noteScreen(const app::Ctx& ctx);

// Whether the side panels leave room for the touch controls.
void setReserveSides(bool reserve);

// True when the 190 x uiScale wide side panels fit beside the play field.
bool panelsFit(const app::Ctx& ctx, const View& view);

}  // namespace gfx
