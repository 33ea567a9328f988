// The space kit of beasts_w3.cpp, declared for that file and its tests only:
// the other worlds' kits have routines of the same names that behave
// otherwise, hence the namespace. Sparkles and star fields, spines, a comet
// trail, smooth and mirrored outlines, rim light, soft shading, tapered
// ribbons, stub legs, barnacles and glowing eyes. Pure drawing on the
// caller's context; the routines taking an Rng continue the caller's
// sequence, and the number and order of their draws are part of every
// picture. Routines that only build a path (smooth, symSmooth, ribbon)
// leave it current for the caller; the others leave their last source set.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::space {

using pk::dark;
using pk::light;
using pk::mix;

using V = pm::V;

// A cubic: start, first control, second control, end.
using pm::Bez;

// An outline kept as a copy of a cairo path, so it can be filled, clipped,
// rim-lit and stroked again. Made from the current path, which it clears;
// the copy is freed with the Shape.
class Shape {
public:
    explicit Shape(cairo_t* cr);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    // Appends the outline to the current path.
    void append(cairo_t* cr) const;

private:
    cairo_path_t* path_;
};

// ---- small helpers ------------------------------------------------------------------

using pm::kPi;
// The palette the space painters share.
inline constexpr unsigned kCyan = 0x6ae0ff;
inline constexpr unsigned kPink = 0xff78c8;
inline constexpr unsigned kLilac = 0xc0a0ff;
inline constexpr unsigned kViolet = 0x6a4ad8;
inline constexpr unsigned kGold = 0xe8c060;
inline constexpr unsigned kStar = 0xfff2c8;

inline double length(V a) { return std::hypot(a.x, a.y); }
inline V polar(V c, double r, double a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

// Fill or stroke the current path in a solid colour, consuming it.
inline void fillWith(cairo_t* cr, unsigned c, double alpha) { pm::fill(cr, c, alpha); }
inline void strokeWith(cairo_t* cr, unsigned c, double alpha, double width) { pm::stroke(cr, c, alpha, width); }
// Gradients with their stops as the source, as every world's kit shades.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;
// An ellipse turned by q about its centre, as a new sub-path.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double q);
// An ellipse or a disc as the whole current path, filled.
void fillEllipse(cairo_t* cr, double x, double y, double rx, double ry, double q, unsigned c, double alpha);
void fillDisc(cairo_t* cr, double x, double y, double r, unsigned c, double alpha);
// The points as the whole current path, open.
void polyline(cairo_t* cr, const std::vector<V>& pts);
// A stroke: colour, alpha, width.
struct Pen {
    unsigned c;
    double alpha, width;
};
// A polyline stroked wide and then thin over it, built afresh for each.
void strokeTwice(cairo_t* cr, const std::vector<V>& pts, Pen under, Pen over);

// Xorshift32 from a literal seed; a draw is (x & 0xFFFF) / 65535, both 0
// and 1 reachable. Every draw counts toward gfx::beastKitDraws.
struct Rng {
    std::uint32_t x;
    explicit Rng(std::uint32_t seed) : x(seed) {}
    double unit();
};

// ---- stars and spines ------------------------------------------------------------

// The four-pointed star alone, as the whole current path.
void starPath(cairo_t* cr, double x, double y, double r);
// A glow and a four-pointed star of radius r.
void sparkle(cairo_t* cr, double x, double y, double r, unsigned c, double alpha);
// n items strewn over the box, four draws each whatever the box: every
// ninth (the first included) a sparkle, the others dots.
void stars(cairo_t* cr, Rng& g, double x0, double y0, double x1, double y1, int n, unsigned c, double alpha);
// A spine at angle t (radians) from base radius R out to tip radius L, base
// width w, with a glowing core and tip.
void spine(cairo_t* cr, double t, double R, double L, double w, unsigned c, unsigned tip);
// A comet tail from y0 (half width h) fading down to y = 124 (width t).
void trail(cairo_t* cr, double y0, double h, double t, double alpha, unsigned c);

// ---- outlines ------------------------------------------------------------------------

// The closed cardinal spline through the points as a new path; tension 1/6
// is Catmull-Rom. Nothing for no points.
void smooth(cairo_t* cr, const std::vector<V>& pts, double tension);
// x, y pairs of half an outline, from the axis down one side: closed with
// the mirror images of the inner points (none for two pairs or fewer) and
// smoothed at tension 1/6.
void symSmooth(cairo_t* cr, std::initializer_list<double> xy);
// The outline of a stroke along b tapering from width w0 to w1, sampled at
// n + 1 points, with round caps of radius at least 0.01.
void ribbon(cairo_t* cr, const Bez& b, double w0, double w1, int n = 22);

// ---- shading -----------------------------------------------------------------------

// A light band along the lower-right inner edge of s, d wide, in three
// stacked passes. Without a colour: 0x6ae0ff at total alpha 0.55; with
// one: total alpha 0.6.
void rim(cairo_t* cr, const Shape& s, double d);
void rim(cairo_t* cr, const Shape& s, unsigned c, double d);
// s filled with a radial shade of c around (x, y) of radius r, lit from the
// upper left; rim-lit in rimColour unless it is 0; outlined (round joins)
// when lineWidth > 0.
void soft(cairo_t* cr, const Shape& s, unsigned c, double x, double y, double r, unsigned rimColour,
          double lineWidth, double alpha);

// ---- limbs, barnacles, eyes ------------------------------------------------------------

// A stubby ringed leg from hip to foot, bowed a little; with claws, four
// claws at the foot pointing along the leg (up when hip and foot meet).
void stubLeg(cairo_t* cr, double x0, double y0, double x1, double y1, double w, bool claws);
// A shaded barnacle with ridges and a glowing opening; the small grey one
// by default.
void barnacle(cairo_t* cr, double x, double y, double r = 3.6, unsigned c = 0x9a90a0);
// The eye's look, named so that a call copied from another world, whose eye
// takes other fields, does not compile.
struct EyeSpec {
    double r;          // radius of the eye
    unsigned colour;   // iris and glow, 0xRRGGBB
    double angle = 0;  // turn of socket, iris and pupil, radians
};
// A glowing eye with an iris of colour c; socket, iris and pupil turned by
// angle q.
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye);

// ---- the painters ----------------------------------------------------------------

void starJelly(cairo_t* cr, int a, int b);
// a = 3: the fight look without its face.
void starUrchin(cairo_t* cr, int variant, int b);
void cometSnail(cairo_t* cr, int a, int b);
// Reads gfx::beastLostMask: bit i set, arm i is a stump.
void nautilus(cairo_t* cr, int a, int b);
void tardigrade(cairo_t* cr, int a, int b);
void spaceWhale(cairo_t* cr, int a, int b);
void moonHare(cairo_t* cr, int a, int b);
void starStag(cairo_t* cr, int a, int b);
void spaceOtter(cairo_t* cr, int a, int b);
void meteorRhino(cairo_t* cr, int a, int b);

}  // namespace gfx::space
