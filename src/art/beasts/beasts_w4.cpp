// The beasts of world 4.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW4(int slot) { return placeholder::clamped<4>(slot); }

}  // namespace gfx
