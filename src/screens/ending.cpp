#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no ending, credits or grades yet.
std::unique_ptr<app::Screen> makeEnding(int mode) {
    return makePlaceholder(mode == 0 ? "victory" : "grades", 0xE0B040);
}

}  // namespace screens
