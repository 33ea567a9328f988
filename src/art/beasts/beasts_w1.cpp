// The beasts of world 1.
#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"

namespace gfx {

// stub: the world's beast painters; silhouettes until they are painted.
SpritePainter beastPainterW1(int slot) { return placeholder::clamped<1>(slot); }

// stub: the fennec's bones; labelled ellipses until they are painted.
void paintRigBoneW1(cairo_t* cr, int bone, int beast) { placeholder::bone(cr, bone, beast); }

}  // namespace gfx
