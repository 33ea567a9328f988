// The controls as the simulation reads them: one bit per held control in
// the input of World::step and Tunnel::step, and in the bot's answer. The
// keyboard, pad and touch modules make these same bits for the frame, which
// hands them on unchanged (the program checks that the two lists agree), so
// the simulation needs nothing of the devices.
#pragma once

namespace game {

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

}  // namespace game
