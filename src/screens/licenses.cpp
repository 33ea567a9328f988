#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no licences page yet.
std::unique_ptr<app::Screen> makeLicenses() {
    return makePlaceholder("licenses", 0x90A070);
}

}  // namespace screens
