// The beasts of world 5.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW5(int slot) { return placeholder::clamped<5>(slot); }

}  // namespace gfx
