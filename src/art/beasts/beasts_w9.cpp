// The beasts of world 9.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW9(int slot) { return placeholder::withFallback<9>(slot); }

}  // namespace gfx
