// The pixel pass of the beast cut-out, apart so it can be tried on a
// hand-made picture: after holes are burnt into a beast, the bits of limbs
// and claws they cut loose from the body are dropped, while detached bits far
// from any hole (glows, ornaments) stay.
#pragma once

#include <cairo.h>

#include <vector>

namespace gfx {

// A burnt hole: centre and radius in the context's user units.
struct CutHole {
    double x = 0, y = 0, r = 0;
};

// Clears every pixel of cr's target that the body does not reach (the
// 4-connected pixels of alpha above 24 around the pixel under the user
// origin) and that lies strictly nearer than 2.6 x r to a hole's centre,
// both measured in device pixels. Nothing without holes, on a target that is
// not an ARGB32 image surface, or when the pixel under the origin is itself
// faint (alpha 24 or less).
void dropCutFragments(cairo_t* cr, const std::vector<CutHole>& holes);

}  // namespace gfx
