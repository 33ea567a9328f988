// The beasts of world 3.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW3(int slot) { return placeholder::clamped<3>(slot); }

}  // namespace gfx
