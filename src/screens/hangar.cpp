#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no nest (upgrades, skill tree) and no song 16 yet.
std::unique_ptr<app::Screen> makeHangar(int nextLevel) {
    (void)nextLevel;
    return makePlaceholder("hangar", 0xC09050);
}

}  // namespace screens
