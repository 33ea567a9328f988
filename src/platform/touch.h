// On-screen touch controls: finger state, their action bits and the
// picture transform. Main thread only.
#pragma once

#include <cstdint>

union SDL_Event;

namespace touch {

// Whether the touch controls are in use (settings touchMode, or a finger
// seen in automatic mode).
bool active();
// Start of every frame: controls drawn live last frame accept touches.
void beginFrame();
void handleEvent(const SDL_Event& e);
// input::Action bits of the fingers on the controls.
std::uint32_t actions();
// The pause button was tapped since the last call.
bool takePause();
void setFrame(double w, double h, double offsetX, double offsetY, bool rotated);
// Window to picture coordinates.
void toPicture(double x, double y, double* px, double* py);

}  // namespace touch
