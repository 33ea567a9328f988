// stub: the body painter that stands in for the insects of worlds 8 and 9
// until their own painters are built; their look tables are the real ones.
#pragma once

#include <cairo.h>

namespace gfx {

// A segmented body in the world's colour shaped by the insect's role: a is
// the index 0..14, b the world (gfx::insectLook puts it there).
void paintInsectStub(cairo_t* cr, int a, int b);

}  // namespace gfx
