// The pixel size every ground painter works with: the stage passes the size
// of a device pixel in field units, and a value that is not a positive finite
// number (a zero-sized view, a division gone wrong) would size the painters'
// work buffers by a division by it, so it counts as one unit.
#pragma once

#include <cmath>

namespace gfx {

inline double usablePixelSize(double pixelSize) { return pixelSize > 0 && std::isfinite(pixelSize) ? pixelSize : 1; }

}  // namespace gfx
