// The Asteroid Belt's beasts put together from other pictures: the moon
// hare, the arena's hare statue under a moonlit halo, and the space otter,
// meteor rhino and star stag assembled from their rig pieces.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts.h"
#include "gfx/core/props.h"
#include "gfx/core/sprites.h"
#include "art/beasts/beasts_w3_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::space {

// ---- the beasts put together from pieces -------------------------------------------------------

namespace {

constexpr double kStagDrop = 34;
constexpr double kOtterShift = 32, kOtterScale = 0.65;

// A piece painted into a group at (x, y), scaled by k, and laid down at
// alpha: a far limb shows a little faded, but not through itself.
void group(cairo_t* cr, SpritePainter piece, int part, double x, double y, double k, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_push_group(cr);
    piece(cr, part, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

void moonHare(cairo_t* cr, int, int) {
    pk::glowDot(cr, 0, 0, 112, kLilac, 0.22);
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    cairo_scale(cr, 0.95, 0.95);
    paintHareStatue(cr, 0);
    // The cap is meant to sit at the statue's entry scale taken twice; the
    // statue painter undoes its own scale, so it is applied here.
    cairo_scale(cr, 1.2, 1.2);
    paintHareStatue(cr, 1);
    cairo_restore(cr);
}

void starStag(cairo_t* cr, int, int) {
    cairo_save(cr);
    // Lowered so the tips of the tall antler pieces stay in the picture.
    cairo_translate(cr, 0, kStagDrop);
    cairo_scale(cr, 0.5, 0.5);
    pk::glowDot(cr, 0, -36, 230, 0xffa050, 0.25);
    cairo_save(cr);
    cairo_translate(cr, 0, 110);
    cairo_scale(cr, 0.8, 0.8);
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 22 * s, 84);
        paintStagFront(cr, 5, 0);
        cairo_restore(cr);
    }
    paintStagFront(cr, 0, 0);
    cairo_restore(cr);
    // The left antler is the right one mirrored by the piece itself.
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 135 * s, -210.5);
        cairo_scale(cr, 1.15, 1.15);
        paintStagFront(cr, 2, s < 0 ? 1 : 0);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 0, -36);
    paintStagFront(cr, 1, 0);
    cairo_restore(cr);
    cairo_restore(cr);
}

void spaceOtter(cairo_t* cr, int, int) {
    cairo_save(cr);
    // Small and to the right enough that the long side-view pieces fit,
    // tail tip to nose.
    cairo_translate(cr, kOtterShift, 4);
    cairo_scale(cr, kOtterScale, kOtterScale);
    pk::glowDot(cr, 0, -6, 130, kViolet, 0.22);
    group(cr, paintOtterProfile, 1, 40, 38, 1, 0.85);
    group(cr, paintOtterProfile, 2, -66, 36, 1, 0.85);
    cairo_save(cr);
    cairo_translate(cr, -102, 4);
    cairo_rotate(cr, -0.22);
    cairo_translate(cr, -62, 0);
    paintOtterProfile(cr, 3, 0);
    cairo_restore(cr);
    paintOtterProfile(cr, 5, 0);
    group(cr, paintOtterProfile, 1, 48, 40, 1, 1);
    group(cr, paintOtterProfile, 2, -56, 38, 1, 1);
    cairo_restore(cr);
}

void meteorRhino(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_translate(cr, 0, -16);
    pk::glowDot(cr, 0, 0, 130, kViolet, 0.22);
    group(cr, paintRhinoProfile, 3, -93, 42.2, 0.9, 0.82);
    group(cr, paintRhinoProfile, 2, 18.6, 42.2, 0.9, 0.82);
    paintRhinoProfile(cr, 0, 0);
    // The head tilted down by six degrees about the neck.
    cairo_save(cr);
    cairo_translate(cr, 38.4, -28);
    cairo_rotate(cr, kPi / 30);
    cairo_translate(cr, -38.4, 28);
    paintRhinoProfile(cr, 1, 0);
    cairo_restore(cr);
    group(cr, paintRhinoProfile, 3, -76.8, 42.2, 0.9, 1);
    group(cr, paintRhinoProfile, 2, 34.8, 42.2, 0.9, 1);
    cairo_restore(cr);
}

}  // namespace gfx::space
