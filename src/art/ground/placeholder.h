// stub: the shared stand-in of the ground painters not painted yet; goes
// when the last world's painter lands.
#pragma once

#include <cairo.h>

namespace gfx {

// A flat ground in the world's colour with soft patches and a faint
// band every 100 units, so the scroll and the tile seams can be seen.
void paintGroundPlaceholder(cairo_t* cr, int world, int level, int tile, double pixelSize);

}  // namespace gfx
