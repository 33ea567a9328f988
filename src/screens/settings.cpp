#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no settings page yet (sound, display, controls, language).
std::unique_ptr<app::Screen> makeSettings() {
    return makePlaceholder("settings", 0x8090C0);
}

}  // namespace screens
