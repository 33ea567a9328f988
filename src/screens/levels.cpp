#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no level-select page yet.
std::unique_ptr<app::Screen> makeLevels() {
    return makePlaceholder("levels", 0x60C080);
}

}  // namespace screens
