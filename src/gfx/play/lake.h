// The space otter's lake: a still picture painted once per pixel size on a
// painter thread ("lake-<w>x<h>" in the texture cache), with glints,
// sparkles, shore foam and ripple rings drawn over it every frame. Lake
// coordinates: x over the field width, y from -60 (top of the picture) to
// 595; the shore is game::lakeShoreY, water above it, a pebble beach below.
//
// Threads: paintLake is pure cairo and runs on any thread on a context of
// its own; drawLake and dropLakePictures are main-thread only.
#pragma once

#include <cairo.h>

#include "gfx/core/view.h"
#include "gfx/gpu/gpu.h"

namespace gfx {

// Lake y of the picture's first and last rows.
inline constexpr double kLakeTop = -60, kLakeBottom = 595;

// The still picture in lake coordinates for a lake `width` units wide; the
// caller sets up the transform. The same picture every time, at any size.
void paintLake(cairo_t* cr, double width);
// The painter-thread job of the lake texture at View scale `scale`: lake y
// kLakeTop on its first row. Holds copies of its arguments only.
AsyncPainter lakeJob(double width, double scale);

// The lake at field y = lake y + offset, t seconds into its animation. The
// picture is asked for from offset -1500 (urgently above -1455) and drawn,
// with its animation, from just above -1455 to 920 once it is painted.
void drawLake(const View& v, double offset, double t);
// On a GPU renderer, where drawLake(v, offset, t) draws the picture: the
// window rectangle (logical pixels, whole device pixels) its water covers
// opaquely, so that what is drawn under it there is replaced pixel for
// pixel. False when nothing is drawn, and on SDL's CPU renderer.
bool lakeHides(const View& v, double offset, double& x, double& y, double& w, double& h);
// Forgets every lake picture and queued lake job (the play screen drops
// them with the stage tiles when the View scale changes).
void dropLakePictures();

}  // namespace gfx
