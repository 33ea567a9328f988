// The licences screen: every free component in this build with its licence
// and home page, in a scrolling column of wooden panels.
#pragma once

#include <span>

#include "gfx/core/draw.h"

namespace app {
struct Ctx;
}

namespace screens {

struct Component {
    const char* name;
    const char* licence;
    const char* homePage;  // host and path, no scheme
};
std::span<const Component> licensedComponents();

// The column (x, width) of a w-wide window at UI scale u, and the height of
// everything scrolled in it, from the intro to the last panel.
struct LicensesLayout {
    double x = 0, width = 0;
    double contentHeight = 0;
};
LicensesLayout licensesLayout(double w, double u);

// The list's scroll offset after this frame's keys, so that it reads
// without a pointer: Down and Up move it one row (60u), PageDown and
// PageUp (ctx.next, ctx.prev) a page, the viewport's height less a row;
// the result stays within the content.
double licensesKeyScroll(const app::Ctx& ctx, double offset, double viewportHeight, double contentHeight);

}  // namespace screens
