// The older single ground painter, kept beside the stage ground: one
// continuous colour field per world (of field x and stage y alone, so every
// level of a world looks the same) and a few vector objects for worlds 0,
// 2, 7 and 9. Nothing in the game calls it; it is not one of the world
// painters the stage asks for. Pure: any thread, any surface.
#pragma once

#include <cairo.h>

#include <vector>

#include "gfx/core/noise.h"

namespace gfx {

// Paints tile `tile` of world `world` (0..8 their own; every other value
// the hive of world 9) with the GroundPainter signature: cr in field units,
// pixelSize field units per device pixel. A surface without pixels still
// gets the objects.
void paintLegacyGround(cairo_t* cr, int world, int tile, double pixelSize);

namespace legacy {

// The colour field of a world at field x, stage y.
noise::RGB colourAt(int world, double x, double y);

// The world-0 boats of tile `tile`: stage position and turn (radians).
struct Boat {
    double x, y, angle;
};
std::vector<Boat> boats(int tile);

}  // namespace legacy

}  // namespace gfx
