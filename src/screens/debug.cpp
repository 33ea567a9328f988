#include "screens/screens.h"

namespace screens {

// This build has no developer screen: its id gives the main menu.
std::unique_ptr<app::Screen> makeDebug() { return makeMenu(); }

}  // namespace screens
