// Held controls of one frame, as the simulation sees them. The keyboard,
// gamepad and touch modules each make a bit set; the main loop ORs them.
// This module makes the keyboard and gamepad part from the current key and
// controller state (level-triggered), keeps one game controller open with
// hot-plug, and holds the bits of "OVMOLTAVEN_INPUT" for the whole run.
// Main thread only; init after SDL's game-controller subsystem is up.
#pragma once

#include <cstdint>

union SDL_Event;

namespace input {

enum Action : unsigned {
    ActUp = 0x01,
    ActDown = 0x02,
    ActLeft = 0x04,
    ActRight = 0x08,
    ActFire = 0x10,
    ActBomb = 0x20,   // acts on the press
    ActFocus = 0x40,  // slow, precise flying
    ActHyper = 0x80,  // overdrive; acts on the press
};

// Opens the first usable game controller when none is open.
void init();
// Controller hot-plug; every event of the main loop passes through here.
void handleEvent(const SDL_Event& e);
// Action bits held now: forced bits, keyboard, open controller.
std::uint32_t heldActions();
// Closes the open controller, if any.
void shutdown();

// Snapshot of a game controller, SDL's readings (sticks -32768..32767,
// triggers 0..32767).
struct PadState {
    bool up = false, down = false, left = false, right = false;
    bool a = false, b = false, x = false, y = false;
    bool leftShoulder = false, rightShoulder = false;
    int leftX = 0, leftY = 0;
    int leftTrigger = 0, rightTrigger = 0;
};

// The pure parts of heldActions. keys is indexed by SDL scancode and holds
// at least SDL_NUM_SCANCODES entries.
std::uint32_t keyboardActions(const std::uint8_t* keys);
std::uint32_t padActions(const PadState& pad);
// Bits named anywhere in the text ("up", "left", "right", "down", "fire",
// "focus"); null gives 0. Bomb and overdrive cannot be forced.
std::uint32_t forcedFromText(const char* text);

}  // namespace input
