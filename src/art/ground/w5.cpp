// stub: world 5's ground is the shared placeholder until its painter lands.
#include "art/ground/ground.h"
#include "art/ground/placeholder.h"

namespace gfx {

void paintGroundW5(cairo_t* cr, int level, int tile, double pixelSize) {
    paintGroundPlaceholder(cr, 5, level, tile, pixelSize);
}

}  // namespace gfx
