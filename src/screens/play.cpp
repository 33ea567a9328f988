#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no play screen yet: no world, no HUD, no touch controls.
std::unique_ptr<app::Screen> makePlay(int arg) {
    (void)arg;
    return makePlaceholder("play", 0x50A0E0);
}

}  // namespace screens
