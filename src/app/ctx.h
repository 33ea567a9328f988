// The per-frame context every screen receives by reference. The main loop
// owns the one instance, resets its one-shot fields at the start of each
// frame and refills the rest; screens read input from it, paint the overlay
// through it and set the flags that end the frame's play or the loop. The
// overlay, window size, clock and UI scale sit in its gfx::UiFrame part,
// which is all the HUD and the touch layout read.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/core/uiframe.h"

namespace app {

// Navigation keys of one frame.
enum class UiKey : int { Up = 0, Down = 1, Left = 2, Right = 3, Ok = 4, Back = 5 };

// overlay (valid only during nav::update), w, h, time and uiScale come
// from gfx::UiFrame.
struct Ctx : gfx::UiFrame {
    double dt = 0;          // seconds since the previous frame, at most 0.1
    double textScale = 1.0;
    double mouseX = 0, mouseY = 0;  // picture coordinates
    bool mouseDown = false;
    bool mousePressed = false;
    bool mouseReleased = false;
    double wheel = 0;       // vertical wheel steps of this frame
    std::vector<UiKey> keys;  // event order, repeats included
    bool clickTaken = false;
    std::uint32_t held = 0;   // game::Action bits, as the devices make them
    bool okHeld = false;      // Return or keypad Enter is down now (fire is in held)
    bool pause = false;       // one-shot flags of this frame
    bool again = false;
    bool next = false;
    bool prev = false;
    bool focusLost = false;
    bool quit = false;        // never cleared; ends the loop after the frame
    bool playing = false;     // real-time play this frame: no pacing sleep
    std::string shotPath;     // non-empty: this frame is saved there as PNG
};

// Clears what is valid for one frame only; quit, shotPath and textScale
// outlive the frame.
inline void resetFrame(Ctx& c) {
    c.playing = c.focusLost = c.pause = c.again = c.next = c.prev = false;
    c.keys.clear();
    c.wheel = 0;
    c.mousePressed = c.mouseReleased = c.clickTaken = false;
}

}  // namespace app
