// The beasts of world 2.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW2(int slot) { return placeholder::withFallback<2>(slot); }

}  // namespace gfx
