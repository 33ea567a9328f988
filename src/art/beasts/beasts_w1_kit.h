// The desert-world painting kit of beasts_w1.cpp, declared for that file and
// its tests only: the sea kit has functions of the same names that behave
// otherwise, hence the namespace. Fur is its heart: hairs strewn over a box
// along a flow, furry parts shaded, furred, rimmed and fringed. Pure
// functions on the caller's context; the ones taking an Rng continue the
// caller's sequence, and the number and order of their draws are part of
// every picture.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::desert {

using pk::dark;
using pk::light;
using pk::mix;

using Pt = pm::V;
using Outline = std::vector<Pt>;

// Used as given: a reversed box gives negative sizes (only armor reorders).
struct Box {
    double x0, y0, x1, y1;
};

// Xorshift32 whose seed 0 becomes 9; every draw counts toward
// gfx::beastKitDraws.
struct Rng {
    std::uint32_t x;
    explicit Rng(std::uint32_t seed) : x(seed ? seed : 9u) {}
    std::uint32_t next();
    double unit();  // (next() & 0xFFFFFF) / 16777215: 0 and 1 both reachable
    double range(double lo, double hi);
};

// The angle of the hair growing at (x, y).
using Flow = std::function<double(double x, double y)>;
// Hairs point down at x = 0 and lean outward with k x.
Flow backward(double k);
// Hairs point away from (cx, cy).
Flow from(double cx, double cy);

// Something a part paints inside its own clip; empty for nothing.
using Inner = std::function<void()>;

// ---- outlines ----------------------------------------------------------------

// {1e9, 1e9, -1e9, -1e9} for no points.
Box bbox(const Outline& pts);
// The pairs, then the mirror images of points n-2 down to 1: a profile from
// the top centre down the right side to the bottom centre closes
// symmetrically. Fewer than three points come back as given.
Outline mir(std::initializer_list<double> xy);
// Samples of the closed smooth curve through the outline, about `step` apart
// (at least two per segment; one point gives itself twice).
Outline dense(const Outline& pts, int step);
// The closed smooth curve through the outline as a new path (nothing for
// fewer than two points).
void smoothPath(cairo_t* cr, const Outline& pts);
// A closed outline cut into pointed tufts about `tuft` high; 3 or 4 draws a
// tuft.
void tuftPath(cairo_t* cr, const Outline& pts, double tuft, Rng& rng);
// The outline of a limb, tail or neck around a spine: start tip, left side,
// end tip, right side back. Caps reach beyond the end points in multiples of
// the end half widths.
Outline taper(const Outline& spine, std::initializer_list<double> halfWidths, double startCap, double endCap);
// Appends an ellipse turned by angle.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle);

// ---- shading ---------------------------------------------------------------------

void blot(cairo_t* cr, double x, double y, double rx, double ry, unsigned colour, double alpha, double angle = 0);
// Darkens the edges of the current clip around the box, a lit spot up left.
void rimShade(cairo_t* cr, Box box, double alpha);
// Shades the current path as a solid body part over the box; runs `inner`
// inside its clip; outlines it when lineWidth > 0. Consumes the path.
void shaded(cairo_t* cr, unsigned colour, Box box, const Inner& inner, double lineWidth, double rimAlpha);
// `count` hairs over the box along the flow, 9 draws each; light toward the
// top left, dark toward the bottom right.
void fur(cairo_t* cr, Rng& rng, Box box, int count, const Flow& flow, unsigned colour, double length, double width,
         double alpha);
// A whole furry part: the outline (tufted when tuft > 0), shaded, furred,
// the inner drawing, rim shade, outline and, when tufted, edge hairs.
void furShape(cairo_t* cr, const Outline& pts, unsigned colour, Rng& rng, double tuft, int count, const Flow& flow,
              double length, double width, const Inner& inner = {}, double outlineWidth = 0.7);
// Hairs across the outline's edge: one draw per skipped sample, 7 a hair.
void edgeHair(cairo_t* cr, const Outline& pts, unsigned colour, Rng& rng, double length, double width);
// A crescent claw from (x, y) along (dirX, dirY), its tip hooked.
void claw(cairo_t* cr, double x, double y, double dirX, double dirY, double length, double halfWidth,
          unsigned colour = 0x2a1e18);
// Dots of grit: three draws a grain.
void granules(cairo_t* cr, Rng& rng, Box box, int count = 10, double size = 0.8, unsigned colour = 0xd08038);
// The current path as a glossy plate (the box reordered first).
void armor(cairo_t* cr, unsigned colour, Box box, double lineWidth);
// Rows of overlapping scale edges over the box, meant for inside a clip.
void scaleRows(cairo_t* cr, Box box, double size, unsigned colour, double alpha);
void stud(cairo_t* cr, double x, double y, double r, unsigned colour = 0xe8c060);
// Strokes and consumes the current path as a gold line.
void goldStroke(cairo_t* cr, double width, unsigned colour = 0xe8c060);
// The eye's look, named so that a call copied from another world, whose eye
// takes other fields, does not compile.
struct EyeSpec {
    double r;          // radius across
    unsigned colour;   // iris and glow, 0xRRGGBB
    double angle = 0;  // turn of the eye, radians
    double slitWidth;  // > 0 a slit pupil that wide, else round
    double squash;     // height over width
};
// A glowing eye turned by angle, ry = squash r; slit > 0 a slit pupil that
// wide, else round.
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye);

// ---- small drawing helpers of every desert painter file -------------------------

using pm::kPi;
inline constexpr unsigned kGold = 0xe8c060;
// The gems and the dark nose most desert beasts wear.
inline constexpr unsigned kCyanGem = 0x3ad8c8;
inline constexpr unsigned kRedGem = 0xe03a3a;
inline constexpr unsigned kNose = 0x1c120c;

inline double length(Pt a) { return std::hypot(a.x, a.y); }

// Gradients with their stops as the source, as every world's kit shades.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;
// Fill or stroke the current path in a flat colour, consuming it.
inline void fillWith(cairo_t* cr, unsigned c, double alpha) { pm::fill(cr, c, alpha); }
inline void strokeWith(cairo_t* cr, unsigned c, double alpha, double width) { pm::stroke(cr, c, alpha, width); }
// A circle, an ellipse turned by angle, a closed polygon: each the whole
// current path.
void circle(cairo_t* cr, double x, double y, double r);
void fillCircle(cairo_t* cr, double x, double y, double r, unsigned c, double alpha);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void polygon(cairo_t* cr, std::initializer_list<Pt> pts);
// The body gradient every solid and furry part opens with, filled over the
// box; the path stays.
void bodyFill(cairo_t* cr, unsigned c, Box b);
// A new path holding `path`, stroked in dark(c) with round joins.
void strokeOutline(cairo_t* cr, const cairo_path_t* path, unsigned c, double width);
// A gold ring of radius `ring` round a gem.
void ringedGem(cairo_t* cr, double x, double y, double ring, double goldWidth, double gemRadius, unsigned colour);

// ---- the painters ----------------------------------------------------------------

// Every painter ignores its ints; each is drawn from its own literal seeds.
void fennec(cairo_t* cr, int a, int b);
void camel(cairo_t* cr, int a, int b);
void meerkat(cairo_t* cr, int a, int b);
void armadillo(cairo_t* cr, int a, int b);
void thornydevil(cairo_t* cr, int a, int b);
void scorpion(cairo_t* cr, int a, int b);
void rattlesnake(cairo_t* cr, int a, int b);
void vulture(cairo_t* cr, int a, int b);

// ---- small steps of the piece painters (pieces_*.cpp) --------------------------------

namespace steps {

// The generator of a piece: its index plus the beast's base seed, negative
// indices wrapping round (the one landing on 0 draws as seed 9).
Rng seeded(int piece, std::uint32_t base);
// A new path holding the cubic from `from` through two controls to `to`.
void curve(cairo_t* cr, Pt from, Pt c1, Pt c2, Pt to);
// The outline's smooth curve, shaded over the box of its points.
void shadedOutline(cairo_t* cr, const Outline& pts, unsigned colour, const Inner& inner, double lineWidth,
                   double rimAlpha);

// The painter of one piece, drawing with the piece's generator.
using PiecePainter = void (*)(cairo_t* cr, Rng& rng);
// Paints piece `part` in a Scope with the generator seeded(part, base):
// byPart[part], or byPart[0] for a part naming none.
void paintPiece(cairo_t* cr, int part, int mirror, std::uint32_t base, std::initializer_list<PiecePainter> byPart);

// A piece's drawing scope: saves the state, clears the path and, for a
// non-zero mirror, flips left-right before anything is drawn; restores on
// leaving, so a painter gives the context back as it found it.
class Scope {
public:
    Scope(cairo_t* cr, int mirror);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    cairo_t* cr_;
};

}  // namespace steps

using steps::shadedOutline;

// ---- routines of single painters, for their tests ---------------------------------

// The armadillo's hexagon plates over a box (size 7.5, its shell colour).
void scutes(cairo_t* cr, Box box);
// The vulture's feather from root to tip: 16 draws; tip colour 0 none.
void feather(cairo_t* cr, Pt root, Pt tip, double halfWidth, unsigned colour, Rng& rng, unsigned tipColour);
// The thorny devil's field of back spikes: one draw for each spike painted.
void thornySpikes(cairo_t* cr, Rng& rng);
// The fennec's bone painter behind gfx::paintRigBoneW1.
void fennecBone(cairo_t* cr, int bone, int beast);
// The side-view otter's open mouth, painted before its head covers the
// upper edge: the opening, the lower jaw turned down and its teeth; the
// jaw's draws.
void otterOpenMouth(cairo_t* cr, Rng& rng);
// Whisker i (0..7) of the side-view otter, four draws; its tip stops at
// x = 121, where the sprite's edge cuts the snout.
struct OtterWhisker {
    Pt root, c1, c2, tip;
};
OtterWhisker otterWhisker(Rng& rng, int i);

}  // namespace gfx::desert
