#include "gfx/core/draw.h"

namespace gfx {

// stub: fonts are not registered yet; text and shapes come with the drawing
// module.
bool registerBundledFonts() { return false; }

}  // namespace gfx
