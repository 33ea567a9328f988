// The ground painters of worlds 0-9: each paints one 600 x 400-unit tile of
// a level's scrolling ground. The stage renderer picks the painter by world
// and runs it on a painter thread, so a painter is a pure function of its
// arguments: cairo on the context it is given, the paint kit and the noise,
// no state kept between calls, nothing of the GPU layer.
#pragma once

#include <cairo.h>

namespace gfx {

// Paints ground tile `tile` (stage distance 400 tile .. 400 tile + 400) of
// `level` (0..99) on cr, whose user space is already field units: x 0..600,
// y 0..400 with the tile's far edge (the larger distance) at y 0. pixelSize
// is the size of one device pixel in field units, for detail that should
// stop at the pixel.
using GroundPainter = void (*)(cairo_t* cr, int level, int tile, double pixelSize);

void paintGroundW0(cairo_t* cr, int level, int tile, double pixelSize);
void paintGroundW1(cairo_t* cr, int level, int tile, double pixelSize);
void paintGroundW2(cairo_t* cr, int level, int tile, double pixelSize);
void paintGroundW3(cairo_t* cr, int level, int tile, double pixelSize);
void paintGroundW4(cairo_t* cr, int level, int tile, double pixelSize);
void paintGroundW5(cairo_t* cr, int level, int tile, double pixelSize);
void paintGroundW6(cairo_t* cr, int level, int tile, double pixelSize);
void paintGroundW7(cairo_t* cr, int level, int tile, double pixelSize);
void paintGroundW8(cairo_t* cr, int level, int tile, double pixelSize);
void paintGroundW9(cairo_t* cr, int level, int tile, double pixelSize);

}  // namespace gfx
