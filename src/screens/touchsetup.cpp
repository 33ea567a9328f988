#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no touch-layout editor yet (and no field-width change).
std::unique_ptr<app::Screen> makeTouchSetup() {
    return makePlaceholder("touch setup", 0xE07070);
}

}  // namespace screens
