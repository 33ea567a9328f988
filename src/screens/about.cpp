#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no about page yet.
std::unique_ptr<app::Screen> makeAbout() {
    return makePlaceholder("about", 0x70B0A0);
}

}  // namespace screens
