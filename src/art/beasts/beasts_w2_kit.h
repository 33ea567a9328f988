// The neon kit of the City of Lights beasts (beasts_w2.cpp), declared for
// that file and its tests only: night creatures traced in glowing strokes,
// barbed feathers, strands of fur, rows of scale rims and tapered tubes. The
// other worlds' kits have routines of the same names that behave otherwise,
// hence the namespace. Everything draws in the calling painter's units on the
// caller's context; only fur draws random numbers, continuing the caller's
// generator, and the number and order of its draws are part of the picture.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::neon {

using pk::dark;
using pk::light;
using pm::kPi;

// The two neon colours most pictures of the world share.
inline constexpr unsigned kMagenta = 0xff3cd8;
inline constexpr unsigned kCyan = 0x3cecff;

using V = pm::V;

// Xorshift32 on a non-zero seed; a draw is the low 16 bits of the new state
// over 65535, so both 0 and 1 are reachable. Every draw counts toward
// gfx::beastKitDraws.
struct Rng {
    std::uint32_t x;
    explicit Rng(std::uint32_t seed) : x(seed) {}
    double draw();
};

// Something body paints inside its clip; empty for nothing.
using Detail = std::function<void()>;

// Strokes and consumes the current path as a glowing tube of base width w
// (three passes, the widest faintest); leaves round caps and joins set.
void neon(cairo_t* cr, unsigned c, double w);
// Two neon lines down each flank, from (+-x0, y0) to (+-x1, y1).
void flankLines(cairo_t* cr, double y0, double y1, double x0, double x1);
// A feather's look: `base` shading to `tip` over the last tipFraction of
// its length, an accent edge glowing at accentAlpha (none at 0), the tip's
// width narrowed by the fraction `narrowing`.
struct Feather {
    double length;
    double halfWidth;
    unsigned base;
    unsigned tip;
    double tipFraction;
    unsigned accent;
    double accentAlpha;
    double narrowing;
};
// One feather from its quill at (x, y) along angle to its tip `length` away:
// barbs only when longer than 14, a glowing edge only when accentAlpha > 0.
// Restores the whole state it changes.
void feather(cairo_t* cr, double x, double y, double angle, const Feather& f);
// `count` (at least 2) chitin spikes hanging from y0 .. y1 on the midline,
// growing from size0 to size1 high.
void dorsalCrest(cairo_t* cr, double y0, double y1, int count, double size0, double size1);
// Shades and consumes the current path as a body lit from the upper left
// around (cx, cy) with radii rx, ry: the detail inside its clip, a rim light
// on the lower right, an outline lineWidth wide. Leaves round joins set.
void body(cairo_t* cr, unsigned c, double cx, double cy, double rx, double ry, unsigned rimColour, const Detail& detail,
          double lineWidth, double rimAlpha);
// body without detail, rim alpha .65.
void plain(cairo_t* cr, unsigned c, double cx, double cy, double rx, double ry, unsigned rimColour, double lineWidth);
// Rows of scale rims of size s over the box, every .62 s from y0 while
// y <= y1, odd rows shifted by s/2; discards the current path first.
void scales(cairo_t* cr, double x0, double y0, double x1, double y1, double s, unsigned c, double alpha);
// A scalloped membrane fanned from angle0 to angle1 (radians) about the
// centre, radius R, with rays + 1 glowing rays.
void neonFin(cairo_t* cr, V centre, double angle0, double angle1, double radius, int rays, unsigned c);
// The closed outline symmetric about x = 0 of a start point and whole cubic
// segments (six values each) of its right half; builds the path only. Fewer
// than eight values: the start point alone, closed.
void sym(cairo_t* cr, const double* values, int count);
inline void sym(cairo_t* cr, std::initializer_list<double> list) {
    sym(cr, list.begin(), static_cast<int>(list.size()));
}
// Fur over an ellipse: `count` strands about `length` long growing away
// from `root`.
struct FurOval {
    V centre;
    double rx, ry;
    V root;
    double length;
    int count;
};
// The strands in colour c, `width` wide, seven draws each; discards the
// current path first and leaves round caps set.
void fur(cairo_t* cr, Rng& rng, const FurOval& f, unsigned c, double width);
// Builds the outline of a tube along the cubic p0..p3 (samples intervals),
// half width w0 at the flat start to w1 at the rounded end.
void tube(cairo_t* cr, V p0, V p1, V p2, V p3, double w0, double w1, int samples);
// The eye's look, named so that a call copied from another world, whose eye
// takes other fields, does not compile.
struct EyeSpec {
    double rx;         // half width
    double ry;         // half height
    unsigned colour;   // iris and glow, 0xRRGGBB
    bool slit;         // slit pupil, else round
    double angle = 0;  // turn of the eye, radians
};
// A glowing eye turned by angle, slit or round pupil. Restores the whole
// state it changes.
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye);

// ---- small steps the painters share -------------------------------------------------

// An ellipse turned by angle as the whole current path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
// Fill or stroke the current path in a flat colour, consuming it.
using pm::fill;
using pm::stroke;
// Gradients with their stops as the source, as every world's kit shades.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;

// The point of the cubic p0..p3 at t.
V cubicAt(V p0, V p1, V p2, V p3, double t);
// Its unit tangent at t, (0, 1) where the derivative vanishes.
V cubicTangent(V p0, V p1, V p2, V p3, double t);

}  // namespace gfx::neon
