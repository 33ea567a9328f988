// The licences screen: every free component in this build with its licence
// and home page, in a scrolling column of wooden panels.
#pragma once

#include <span>

#include "gfx/core/draw.h"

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

}  // namespace screens
