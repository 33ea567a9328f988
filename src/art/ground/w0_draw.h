// Drawing helpers and the object painters of the Coral Coast ground.
// Painters draw in a frame the tile painter has moved to the object's
// anchor (x right, y down on the tile) and inherit its line cap: butt
// under the wave crests, round after them.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "art/ground/w0_internal.h"

namespace gfx::w0 {

inline void colour(cairo_t* cr, std::uint32_t c, double alpha = 1) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, alpha);
}
inline void stop(cairo_pattern_t* p, double offset, std::uint32_t c, double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(p, offset, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                      (c & 0xFF) / 255.0, alpha);
}
// Sets the pattern as source and drops our reference (the context keeps one).
inline void source(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// An ellipse sub-path. A flat one has no area and adds nothing: scaling
// by zero would leave the context in an error state for the whole tile.
inline void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (!(rx > 0 && ry > 0)) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, k2Pi14);
    cairo_restore(cr);
}
inline void disc(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }
inline void segment(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}
inline void fill(cairo_t* cr, std::uint32_t c, double alpha = 1) {
    colour(cr, c, alpha);
    cairo_fill(cr);
}
inline void stroke(cairo_t* cr, std::uint32_t c, double alpha, double width) {
    colour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
inline void roundCaps(cairo_t* cr) { cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); }

// A painter's own stream: seeded with seed | 1 unless it says otherwise.
inline Rng streamOf(std::uint32_t seed) { return Rng{seed | 1u}; }

// Hulls, water-side things and fish (w0_objects.cpp).
void hullPath(cairo_t* cr, double L, double W);
void paintBoat(cairo_t* cr, const Obj& o);
void paintWreck(cairo_t* cr, const Obj& o);
void paintBarrel(cairo_t* cr, const Obj& o, bool crate);
void paintRock(cairo_t* cr, const Obj& o);
void paintFish(cairo_t* cr, const Obj& o);

// Reef and shore (w0_shore.cpp).
void paintCoral(cairo_t* cr, const Obj& o);
void paintHouse(cairo_t* cr, const Obj& o);
void paintPalm(cairo_t* cr, const Obj& o);
void paintLighthouse(cairo_t* cr, const Obj& o);

// Small things (w0_small.cpp).
void paintBigFish(cairo_t* cr, const Obj& o);
void paintKelp(cairo_t* cr, const Obj& o);
void paintTurtle(cairo_t* cr, const Obj& o);
void paintStarfish(cairo_t* cr, const Obj& o);
void paintCannon(cairo_t* cr, const Obj& o);
void paintDriftwood(cairo_t* cr, const Obj& o);
void paintBuoy(cairo_t* cr, const Obj& o);
void paintJetty(cairo_t* cr, const Obj& o);
// Roots ask the field of their own section where their tips fall.
void paintRoots(cairo_t* cr, const Obj& o, const Section& s);
// In tile coordinates (no frame); top is the tile's top edge in stage y.
void paintPath(cairo_t* cr, const Obj& o, double top);
void paintGarden(cairo_t* cr, const Obj& o);
void paintNetRack(cairo_t* cr, const Obj& o);
void paintTree(cairo_t* cr, const Obj& o);

}  // namespace gfx::w0
