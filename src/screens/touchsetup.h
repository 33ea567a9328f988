// The touch-control editor: the stick and the four buttons over an empty
// play field, exactly where touch play puts them, dragged with the mouse or
// a finger; a small panel sets their size and spacing, swaps the sides and
// restores the factory layout. While it is open the field has the
// touch-play width and the HUD reserves its sides. It only edits the touch
// values of game::Settings and writes a change once the mouse button is up.
// Made by screens::makeTouchSetup; main thread only.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "app/screen.h"
#include "gfx/core/view.h"
#include "gfx/hud/ornament.h"
#include "screens/widgets.h"

namespace screens {

// The hint cut into lines at its spaces, each no wider than maxWidth as
// measured with size and ink; a word wider than that stands alone, and a
// text without spaces stays one line.
std::vector<std::string> hintLines(cairo_t* cr, const std::string& text, double size, double maxWidth,
                                   const gfx::orn::Ink& ink);

class TouchSetup : public app::Screen {
public:
    TouchSetup();
    ~TouchSetup() override;
    void update(app::Ctx& ctx) override;

    ui::Focus focus;         // the panel's widgets
    double fieldW = 600;     // the field's width, as touch play builds it
    int drag = -1;           // the touch::Ctl being dragged, -1 none
    bool saveDue = false;    // a change waits for the mouse button to be up

private:
    void pick(const app::Ctx& ctx, const gfx::View& view);
    void move(const app::Ctx& ctx, const gfx::View& view);
    bool panel(app::Ctx& ctx, double ox, double F);
};

}  // namespace screens
