// The beasts of world 6.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW6(int slot) { return placeholder::withFallback<6>(slot); }

}  // namespace gfx
