// The player's dragonfly as a still picture, for icons and badges.
#pragma once

typedef struct _cairo cairo_t;

namespace gfx {

// Draws the dragonfly with its wings at rest, centred on the origin in
// dragonfly units (body about 80 long, nose toward -y). Changes nothing
// outside the cairo context.
void paintDragonflyStill(cairo_t* cr, int level, int weapon);

}  // namespace gfx
