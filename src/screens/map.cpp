#include "screens/placeholder.h"
#include "screens/screens.h"

namespace screens {

// stub: no world or star map yet.
std::unique_ptr<app::Screen> makeMap(int arg) {
    (void)arg;
    return makePlaceholder("map", 0x4080C0);
}

}  // namespace screens
