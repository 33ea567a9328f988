// The beasts of world 0.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW0(int slot) { return placeholder::withFallback<0>(slot); }

}  // namespace gfx
