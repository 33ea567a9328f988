// The mapping of play-field units to logical window pixels: a field point p
// lands at ((p.x + camX) x scale + ox, (p.y + camY) x scale + oy). Plain
// value, passed by const reference.
#pragma once

namespace gfx {

// stub: only the placement is here; the animation time and fieldView, which
// fits the field into a window, come with the play-field rendering.
struct View {
    double ox = 0, oy = 0;    // logical pixel position of the field origin
    double scale = 1;         // logical pixels per field unit
    double camX = 0, camY = 0;  // camera offset in field units
};

}  // namespace gfx
