// The jungle kit of the Jungle Planet beasts (beasts_w6*.cpp), declared for
// those files and their tests only: the other worlds' kits have routines of
// the same names that behave otherwise, hence the namespace. Soft ground
// shadows, one radial "flesh" shade with an inner rim, gold trim, smooth
// outlines, sampled splines, tubes with cross-bands, scale rows, claws,
// leaves, feathers, eyes, fur strands batched by tone and speckled scale
// dots. Pure drawing on the caller's context. Each painter owns one Rnd
// and hands it through the kit; the number and order of the draws are part
// of every picture. smooth, symSmooth and tubePath only add a closed
// sub-path; flesh and goldPath consume the current path; the others build
// and consume their own. Transform and clip come back as they were; the
// source, line width and cap are left as the last drawing set them.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::jungle {

using pk::dark;
using pk::light;
using pk::mix;

using pm::kPi;
constexpr unsigned kGold = 0xE8C060, kEmerald = 0x22C47A, kMagenta = 0xE466C0;
// Mirrored layers: the right side (+x) first.
constexpr double kSides[2] = {1, -1};

using V = pm::V;
using Points = std::vector<V>;

// One fur strand: a cubic whose two control points are both ctrl; tone 0
// dark, 1 middle, 2 light.
struct Stroke {
    V from, ctrl, to;
    int toneClass = 0;
};

// Xorshift32; a seed of 0 runs as 11. A draw is (state & 0xFFFFFF) /
// 16777215, both 0 and 1 reachable, and counts toward gfx::beastKitDraws.
struct Rnd {
    std::uint32_t x;
    explicit Rnd(std::uint32_t seed) : x(seed ? seed : 11u) {}
    double unit();
};

// What a textured flesh draws inside its clip.
using Texture = std::function<void()>;

// ---- shading and trim ---------------------------------------------------------------

// A soft black ellipse on the ground.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry);
// Shades the current path (and consumes it): a radial gradient of c lit
// from the upper left of the circle (x, y, r), the texture inside the clip,
// a darker inner rim and a dark outline.
void flesh(cairo_t* cr, unsigned c, double x, double y, double r, const Texture& texture = {});
// The current path in three passes, dark, c and light, round caps.
void goldPath(cairo_t* cr, double width, unsigned c = kGold);

// ---- outlines, splines and tubes ---------------------------------------------------

// The closed uniform Catmull-Rom curve through the points as a new closed
// sub-path; nothing for fewer than three.
void smooth(cairo_t* cr, const Points& pts);
// x, y pairs from the axis at the top down the right side to the axis at
// the bottom; closed through their mirror images (axis points once).
void symSmooth(cairo_t* cr, std::initializer_list<double> xy);
// The open Catmull-Rom curve through pts (ends repeated), `steps` samples
// a segment plus the last point: (n - 1) steps + 1 points. pts not empty.
Points spline(const Points& pts, int steps);
// Unit direction of the list at point i (from i - 1 to i + 1, clamped).
V tangent(const Points& pts, int i);
// The closed outline of a tube along pts, w0 wide at the first point and
// w1 at the last, with rounded caps.
void tubePath(cairo_t* cr, const Points& pts, double w0, double w1);
// Cross-bands around that tube at points start, start + step, ... below n,
// bulging toward the tube's end; all stroked at once.
void tubeBands(cairo_t* cr, const Points& pts, double w0, double w1, int start, int step, double width, unsigned c,
               double alpha);

// ---- scales, claws, leaves, feathers -----------------------------------------------

// The centres of the scale cells over a box: rows .62 s apart, odd rows
// shifted by s / 2. Nothing for s <= 0.
Points scaleCells(double x0, double y0, double x1, double y1, double s);
// Their lower rims and upper-left glints; the caller clips.
void scales(cairo_t* cr, double x0, double y0, double x1, double y1, double s, unsigned c, double alpha);
void claw(cairo_t* cr, double x, double y, double angle, double length, double width, unsigned c, double curl);
void leaf(cairo_t* cr, double x, double y, double angle, double length, double width, unsigned c);
// Quill (x0, y0) to tip (x1, y1); nothing when they are closer than .1.
void feather(cairo_t* cr, double x0, double y0, double x1, double y1, double width, unsigned c, unsigned tip);

// ---- fur and speckles ---------------------------------------------------------------

// Any number of strands in exactly three strokes, one per tone.
void strokeBuckets(cairo_t* cr, const std::vector<Stroke>& strokes, unsigned c, double width);
// The tone of a strand rooted at `root` in the box (x0, y0)-(x1, y1), u its
// seventh draw: light toward the upper left, dark toward the lower right.
int furTone(double x0, double y0, double x1, double y1, V root, double u);
// A box from corner (x0, y0) to corner (x1, y1).
struct Box {
    double x0, y0, x1, y1;
};
// A patch of fur: count (at least one) strands about `length` long, rooted
// over the box, fanning out from `centre` and leaning by `lean`.
struct FurPatch {
    Box box;
    int count;
    double length;
    V centre;
    V lean{};
};
// The patch's strands; seven draws a strand.
std::vector<Stroke> furStrokes(Rnd& rnd, const FurPatch& f);
// The patch's strands in colour c, `width` wide.
void fur(cairo_t* cr, Rnd& rnd, const FurPatch& f, unsigned c, double width);
// Strands combed along a tube from its sides; six draws a strand, none for
// count < 1.
std::vector<Stroke> furTubeStrokes(Rnd& rnd, const Points& pts, double w0, double w1, int count, double length);
// The tube shaded like flesh with those strands inside it.
void furTube(cairo_t* cr, Rnd& rnd, const Points& pts, double w0, double w1, unsigned c, int count, double length,
             double width);
// count shaded dots over the box from a copy of rnd, each with a glint up
// and to its left; rnd itself moves on by one draw.
void speckle(cairo_t* cr, Rnd& rnd, unsigned c, double x0, double y0, double x1, double y1, int count, double scale);
// The eye's look, named so that a call copied from another world, whose eye
// takes other fields, does not compile.
struct EyeSpec {
    double r;         // radius of the eye
    unsigned colour;  // iris and glow, 0xRRGGBB
    bool slit;        // slit pupil, else round
};
// A glowing eye, slit or round pupil.
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye);

// ---- small helpers the painters share ----------------------------------------------

// An ellipse turned by angle about its centre, as a new sub-path.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0);
void circle(cairo_t* cr, double x, double y, double r);
inline void fillWith(cairo_t* cr, unsigned c, double alpha) { pm::fill(cr, c, alpha); }
inline void strokeWith(cairo_t* cr, unsigned c, double alpha, double width) { pm::stroke(cr, c, alpha, width); }
// A cubic as a new path.
void cubic(cairo_t* cr, V p0, V c1, V c2, V p3);
// A closed new path of two cubics: from a through c1, c2 to b, then
// through c3, c4 to e.
void twoCubics(cairo_t* cr, V a, V c1, V c2, V b, V c3, V c4, V e);
// Gradients with their stops as the source, as every world's kit shades.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;
// Unit vector at angle a (radians).
inline V dir(double a) { return {std::cos(a), std::sin(a)}; }

// ---- the painters (cr, variant, beast index) -----------------------------------------

void paintAnaconda(cairo_t* cr, int a, int b);
void paintChameleon(cairo_t* cr, int a, int b);
void paintIguana(cairo_t* cr, int a, int b);
void paintParrot(cairo_t* cr, int a, int b);
void paintToucan(cairo_t* cr, int a, int b);
void paintElephant(cairo_t* cr, int a, int b);
void paintJaguar(cairo_t* cr, int a, int b);
void paintMonkey(cairo_t* cr, int a, int b);
void paintGorilla(cairo_t* cr, int a, int b);
void paintSloth(cairo_t* cr, int a, int b);

}  // namespace gfx::jungle
