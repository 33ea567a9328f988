#include "screens/screens.h"

namespace screens {

// stub: no nebula, planet or stars yet; the screens draw on black.
void drawBackdrop(app::Ctx&) {}
// stub: no insect formations behind the menu yet.
void drawShowcase(app::Ctx&) {}

}  // namespace screens
