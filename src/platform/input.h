// Held controls of one frame, as the simulation sees them. The keyboard,
// gamepad and touch modules each make a bit set; the main loop ORs them.
#pragma once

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

}  // namespace input
