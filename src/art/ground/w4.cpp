// stub: world 4's ground is the shared placeholder until its painter lands.
#include "art/ground/ground.h"
#include "art/ground/placeholder.h"

namespace gfx {

void paintGroundW4(cairo_t* cr, int level, int tile, double pixelSize) {
    paintGroundPlaceholder(cr, 4, level, tile, pixelSize);
}

}  // namespace gfx
