// How one winged creature is drawn: its body painter with the two ints of
// its sprite key, its size, its wings (kind, colour, up to four slots), its
// flap and its sway. A plain value, copied freely; the player's dragonfly
// and every insect of the ten worlds are one of these.
#pragma once

#include "gfx/core/sprites.h"

namespace gfx {

// One pair of wings: the right wing's root and direction, the left one
// mirrored.
struct WingSlot {
    double x = 0, y = 0;     // root of the right wing, body units
    double length = 30;      // body units
    double aspect = 1;       // height to length
    double angle = 0;        // degrees, added for the right wing, taken off for the left
    double phase = 0;        // flap phase offset in cycles
};

struct InsectLook {
    SpritePainter paint = nullptr;  // body painter
    int a = 0, b = 0;               // its ints, also in the sprite key
    double size = 60;               // body sprite extent, field units
    int wingKind = 0;               // pk::wing kind 0..7
    unsigned wingColor = 0x9ADCFF;
    int wingCount = 0;              // slots in use 0..4; 0 a wingless crawler
    WingSlot wings[4] = {};
    double flapRate = 14;           // cycles per second
    double flapDepth = 0.45;        // 0..1: how far a wing shortens at the top of a beat
    double wobble = 0.03;           // body sway amplitude of the warp
    bool rigid = false;             // no sway at all
};

}  // namespace gfx
