// The sea-world painting kit of beasts_w0.cpp, declared for the Coral Coast
// painter files (beasts_w0*.cpp) and their tests only: no other painter file
// includes it. The desert files have a kit of their own with some of the
// same names and other behaviour, hence the namespace. Pure functions of their arguments on the caller's context;
// functions that take an Rng continue the caller's sequence, and the number
// and order of their draws are part of the picture.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::sea {

using pk::dark;
using pk::light;
using pk::mix;

using Pt = pm::V;
using Curve = std::vector<Pt>;

// Xorshift32; every draw counts toward gfx::beastKitDraws.
struct Rng {
    std::uint32_t x;
    explicit Rng(std::uint32_t seed) : x(seed) {}
    std::uint32_t next();
    // (next() & 0xFFFFFF) / 16777215: 0 and 1 both reachable.
    double unit();
    double range(double lo, double hi);
};

// ---- small helpers --------------------------------------------------------------

using pm::kPi;
inline constexpr unsigned kGold = 0xe8c060;
// The sea's palette, worn by most of its beasts: the cyan of eyes, glows and
// jewels, the coral and teal of gems, pearl and the cream of bellies.
inline constexpr unsigned kGlowCyan = 0x60e8ff;
inline constexpr unsigned kCoral = 0xff6f5e;
inline constexpr unsigned kTeal = 0x1fa8a0;
inline constexpr unsigned kPearl = 0xf2ecf6;
inline constexpr unsigned kCream = 0xe8d0a0;

inline double length(Pt a) { return std::hypot(a.x, a.y); }

// A closed sub-path: the unit circle scaled to rx, ry, turned by t and
// centred on (cx, cy).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double t = 0);
// A disc as the whole current path.
void disc(cairo_t* cr, double x, double y, double r);
void fillDisc(cairo_t* cr, double x, double y, double r, unsigned c, double alpha);
// Fill or stroke the current path in a solid colour, consuming it.
inline void fillWith(cairo_t* cr, unsigned c, double alpha) { pm::fill(cr, c, alpha); }
inline void strokeWith(cairo_t* cr, unsigned c, double alpha, double width) { pm::stroke(cr, c, alpha, width); }
// Gradients with their stops as the source, as every world's kit shades.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;
// The bump shading at an alpha: light from the upper left, a soft rim.
void bumpFill(cairo_t* cr, double x, double y, double r, unsigned c, double alpha);
// Strokes a copy of a path moved by (dx, dy) in user units.
void strokeMoved(cairo_t* cr, const cairo_path_t* path, double dx, double dy, unsigned c, double alpha, double width);
// The feather steps with floors under the outline, barb and shaft widths
// (the coverts raise them).
struct Floors {
    double outline = 0, barb = 0, shaft = 0;
};
void featherWith(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c1, unsigned c2,
                 double t, Floors floors);

// ---- curves and strokes -----------------------------------------------------

// n + 1 points of a cubic from p0.
Curve bez(Pt p0, Pt c1, Pt c2, Pt p3, int n);
// Appends n points of a cubic from the curve's last point (which must
// exist); the last one is p3 itself.
void addBez(Curve& curve, Pt c1, Pt c2, Pt p3, int n);
// Uniform Catmull-Rom through the points, `steps` points per segment plus
// the last input point: (n - 1) steps + 1 points; one point gives itself.
Curve spline(const Curve& points, int steps);
// Unit normal at point i from its neighbours (the zero vector when they
// coincide).
Pt normalAt(const Curve& points, int i);
// The closed outline of a right half mirrored about x = 0.
void symPath(cairo_t* cr, const Curve& half);
// A shaded tube tapering r0 -> r1 and shading c0 -> c1 along a polyline;
// outlined when lineWidth > 0; nothing for fewer than 2 points.
void tube(cairo_t* cr, const Curve& points, double r0, double r1, unsigned c0, unsigned c1, double lineWidth);
// A translucent ribbed fin between a base line and a rim line.
void finFan(cairo_t* cr, const Curve& base, const Curve& rim, unsigned colour, double alpha);
// One feather of half width w from its quill at (x0, y0) to its tip.
void feather(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c1, unsigned c2, double t);
// A branching coral twig: 2^(depth+1) - 1 segments, 4 (2^depth - 1) draws.
void coralTwig(cairo_t* cr, double x, double y, double angle, double length, int depth, unsigned colour, Rng& rng);
// Rows of small shaded scale ellipses over the box.
void scaleSkin(cairo_t* cr, double x0, double y0, double x1, double y1, double size, unsigned colour, Rng& rng);

// ---- shading, jewellery, eyes (no random draws) ------------------------------

// Fills (and, lineWidth > 0, outlines) the current path as a soft body lit
// from the upper left; consumes the path.
void skin(cairo_t* cr, unsigned colour, double cx, double cy, double rx, double ry, double lineWidth);
void bump(cairo_t* cr, double x, double y, double r, unsigned colour);
// A soft shadow down and right of the current path, which stays current.
void dropShadow(cairo_t* cr, double d, double alpha);
// Rim light and shade inside the current path, which stays current.
void rim(cairo_t* cr, double w);
// Strokes and consumes the current path as a gold line.
void goldStroke(cairo_t* cr, double w);
void pearl(cairo_t* cr, double x, double y, double r);
void mount(cairo_t* cr, double x, double y, double r, unsigned colour);
void scallop(cairo_t* cr, double x, double y, double r, double angle, unsigned colour);
void barnacle(cairo_t* cr, double x, double y, double r);
// The eye's look, named so that a call copied from another world, whose eye
// takes other fields, does not compile.
struct EyeSpec {
    double r;         // radius of the eye
    unsigned colour;  // iris and glow, 0xRRGGBB
    int pupil;        // 1 a slit lying across the eye, every other kind round
    double glow;      // alpha of the halo
};
// A glowing eye with a dark socket and a pupil of the given kind.
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye);

// ---- what a few painters build before they draw, for their tests -------------

struct Spine {
    double x, y, angle, length;
    int kind;  // 0 plain, 1 red tip, 2 glowing tip
    unsigned colour;
};
// The hedgehog's back spines from its generator as it stands after the ruff
// and face fur, sorted for drawing; `candidates` gets the number offered.
std::vector<Spine> hedgehogSpines(Rng& rng, int* candidates);

struct Wart {
    double x, y, size;
    bool red, glow;
};
// The toad's warts that are drawn, from its generator as it stands after the
// blotches and pale spots.
std::vector<Wart> toadWarts(Rng& rng);

// The seahorse's centre line with its running length and half widths.
struct SeahorseLine {
    Curve p;
    std::vector<double> len, halfWidth;
    double total = 0;
};
SeahorseLine seahorseLine();
// Half width at normalised arc length u.
double seahorseHalfWidth(double u);
// Indices of the armour rings and of the side-spike pairs.
std::vector<int> seahorseRings(const SeahorseLine& line);
std::vector<int> seahorseSpikes(const SeahorseLine& line);

// One attempt at a pufferfish spot: 0 skipped in a keep-out, 1 a ring, 2 an
// ellipse.
int pufferSpot(cairo_t* cr, Rng& rng);

// ---- the painters ----------------------------------------------------------------

// Every painter ignores its ints.
void paintHedgehog(cairo_t* cr, int a, int b);
void paintToad(cairo_t* cr, int a, int b);
void paintPelican(cairo_t* cr, int a, int b);
void paintCrab(cairo_t* cr, int a, int b);
void paintSeaTurtle(cairo_t* cr, int a, int b);
void paintLobster(cairo_t* cr, int a, int b);
void paintSeahorse(cairo_t* cr, int a, int b);
void paintPufferfish(cairo_t* cr, int a, int b);
void paintStarfish(cairo_t* cr, int a, int b);
void paintKraken(cairo_t* cr, int a, int b);

}  // namespace gfx::sea
