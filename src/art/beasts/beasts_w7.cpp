// The beasts of world 7.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW7(int slot) { return placeholder::clamped<7>(slot); }

}  // namespace gfx
