// Small helpers shared by the painters of this directory, the kit's wings
// and the sprite files (not part of the module's interface): their generator
// and the path and paint steps they all use. Stateless; safe on any painter
// thread.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::spritekit {

using pm::kPi;

// xorshift32 with a fresh step per value; the order of draws is the look.
struct Xor32 {
    std::uint32_t s;
    double u() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s & 0xFFFFu) / 65535.0;
    }
};

// A new path holding just the circle.
inline void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Fill or stroke the current path in colour c, consuming it.
inline void fill(cairo_t* cr, unsigned c, double alpha = 1) {
    pk::src(cr, c, alpha);
    cairo_fill(cr);
}

inline void stroke(cairo_t* cr, unsigned c, double alpha, double width) {
    pk::src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// One straight stroke on a new path, with the context's current cap (unlike
// pk::line, which makes it round).
inline void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned c,
                       double alpha, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke(cr, c, alpha, width);
}

// Takes ownership of g and fills the current path with it; keep leaves
// the path for an outline.
inline void fillWith(cairo_t* cr, cairo_pattern_t* g, bool keep = false) {
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    if (keep) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
}

}  // namespace gfx::spritekit
