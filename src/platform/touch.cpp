#include "platform/touch.h"

namespace touch {

// stub: no fingers, no controls, no drawing; only the identity transform
// the main loop relies on.
bool active() { return false; }
void beginFrame() {}
void handleEvent(const SDL_Event&) {}
std::uint32_t actions() { return 0; }
bool takePause() { return false; }
void setFrame(double, double, double, double, bool) {}
void toPicture(double x, double y, double* px, double* py) {
    *px = x;
    *py = y;
}

}  // namespace touch
