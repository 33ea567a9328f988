#include "screens/screens.h"

namespace screens {

// This build has no developer screen: every way to it stays closed and its
// id gives the main menu.
bool debugEnabled() { return false; }
bool debugOpen() { return false; }
void loadDebugState() {}

void toggleDebug() {
    if (!debugEnabled()) return;
    if (debugOpen())
        nav::pop();
    else
        nav::push(nav::Debug, 0);
}
std::unique_ptr<app::Screen> makeDebug() { return makeMenu(); }

}  // namespace screens
