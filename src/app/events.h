// The frame's input events as the screens see them: navigation keys, the
// one-shot flags, mouse buttons and wheel, controller buttons. Window and
// application events stay with the main loop.
#pragma once

union SDL_Event;

namespace app {

struct Ctx;

enum class EventAction {
    None,
    Quit,              // SDL's quit or Ctrl+Q
    ToggleFullscreen,  // F11, first press
    ToggleDebug,       // F9, first press, or a third finger down
};

// The developer screen's gesture: F9 (not a key repeat), or a finger coming
// down while fingersDown fingers (itself included) touch its device.
bool debugGesture(const SDL_Event& e, int fingersDown);

// Records one event in the context; returns what the loop itself must do.
EventAction applyInputEvent(const SDL_Event& e, Ctx& ctx);

}  // namespace app
