// The beasts of world 8.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW8(int slot) { return placeholder::clamped<8>(slot); }

}  // namespace gfx
