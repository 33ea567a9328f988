#include "gfx/hud/hud.h"

#include "app/ctx.h"
#include "gfx/core/view.h"

namespace gfx {

// The hook has nothing to do.
void noteScreen(const app::Ctx&) {}

// stub: the side panels that honour the flag come with the HUD.
void setReserveSides(bool) {}

bool panelsFit(const app::Ctx& ctx, const View& view) {
    const double panelW = 190 * ctx.uiScale;
    return view.ox >= panelW;
}

}  // namespace gfx
