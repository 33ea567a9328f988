#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no bonus tunnel yet.
std::unique_ptr<app::Screen> makeTunnel(int arg) {
    (void)arg;
    return makePlaceholder("tunnel", 0xB070E0);
}

}  // namespace screens
