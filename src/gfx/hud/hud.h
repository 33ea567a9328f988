// HUD hooks the main loop calls every frame.
#pragma once

namespace app {
struct Ctx;
}

namespace gfx {

// Per-frame hook, after the overlay is prepared.
void noteScreen(const app::Ctx& ctx);

// Whether the side panels leave room for the touch controls.
void setReserveSides(bool reserve);

}  // namespace gfx
