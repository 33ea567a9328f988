// stub: world 6's ground is the shared placeholder until its painter lands.
#include "art/ground/ground.h"
#include "art/ground/placeholder.h"

namespace gfx {

void paintGroundW6(cairo_t* cr, int level, int tile, double pixelSize) {
    paintGroundPlaceholder(cr, 6, level, tile, pixelSize);
}

}  // namespace gfx
