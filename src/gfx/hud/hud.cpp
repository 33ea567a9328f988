#include "gfx/hud/hud.h"

namespace gfx {

// The hook has nothing to do.
void noteScreen(const app::Ctx&) {}

// stub: the side panels that honour the flag come with the HUD.
void setReserveSides(bool) {}

}  // namespace gfx
