// The mapping of play-field units to logical window pixels: a field point p
// lands at ((p.x + camX) x scale + ox, (p.y + camY) x scale + oy). Plain
// value, passed by const reference. The first five members keep their
// order, so {ox, oy, scale, camX, camY} aggregates stay valid.
#pragma once

namespace gfx {

// gfx::fieldView (gfx/hud/hud.h) makes the view of a window.
struct View {
    double ox = 0, oy = 0;    // logical pixel position of the field origin
    double scale = 1;         // logical pixels per field unit
    double camX = 0, camY = 0;  // camera offset in field units
    double time = 0;          // animation time in seconds (wings, pulses, blinks)
    int detail = 2;           // effects level 0..2 (low, medium, high)
    double clock = 0;         // play clock in seconds, for painters that need it
    double fieldW = 600;      // field width in field units: the world's, 600..800
};

}  // namespace gfx
