// The clockwork kit of the Orbital Shipyard's beasts (beasts_w7*.cpp),
// declared for those files and their tests only: other worlds have routines
// of the same names that behave otherwise, hence the namespace. Metal and
// enamel shading, rivets, engraved grooves, plates, pistons, steam, hairs,
// lightning and the mechanisms built on them: feathers, pipes, lens eyes,
// blades, dials, gears and core windows.
//
// Coordinates are the painter's units, colours 0xRRGGBB. Line caps and
// joins are never reset: a stroke that sets none takes what the last call
// left, and the pictures depend on it. groove leaves round caps, metalFill
// round joins, bolt both round, pipe butt caps; the others leave the cap and
// join they found (their source and width as they last set them).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::clockwork {

using pk::dark;
using pk::light;

using pm::kPi;
constexpr double kDeg = kPi / 180;

// Xorshift32 (13, 17, 5) from a literal seed, 0 kept (it then gives 0
// forever); a draw is (x & 0xFFFF) / 65535. Every draw counts toward
// gfx::beastKitDraws.
struct Rng {
    std::uint32_t x;
    explicit Rng(std::uint32_t seed) : x(seed) {}
    double unit();
};

// ---- plates, fills and fittings -----------------------------------------------

// Adds its three discs to the current path and fills them.
void rivet(cairo_t* cr, double x, double y, double r, unsigned c);
// Strokes the current path as an engraved line: dark, with a light edge
// below and right. Leaves round caps.
void groove(cairo_t* cr, double w, double alpha);
// Shades the current path as glossy enamel over the box (corners in any
// order); a rim only when rimWidth > 0.
void enamelFill(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double rimWidth,
                unsigned rimColour);
// Shades the current path as metal over the box (corners in any order):
// gradient, `scratches` seeded scratches (five draws each), sheen, inner
// shade, outline. Leaves round joins.
void metalFill(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double lineWidth, int scratches,
               std::uint32_t seed);
// A tapered capsule from width w0 at P0 to w1 at P1, shaded, with a seam.
void limbPlate(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, unsigned c,
               int scratches, std::uint32_t seed);
// Adds an ellipse on a sub-path of its own; paints nothing.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle);
// Adds a closed left-right symmetric outline: a start point, then cubics of
// six values (c1, c2, end) for the right half, mirrored back; values short
// of a whole segment are ignored.
void symPath(cairo_t* cr, std::initializer_list<double> list);
// A round-ended rod of width w, lit on its upper or left side.
void piston(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c);
// Four fading puffs from (x, y), each r times (dx, dy) further.
void steam(cairo_t* cr, double x, double y, double r, double dx, double dy);
// `count` engraved hairs inside the ellipse, two draws each.
void fur(cairo_t* cr, double cx, double cy, double rx, double ry, int count, std::uint32_t seed, double length);
// A jagged glowing bolt, six draws. Leaves round caps and joins.
void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, std::uint32_t seed, unsigned c, double w);

// ---- mechanisms ---------------------------------------------------------------------

// A metal feather of half-width w from root to tip; inlay and tip 0 for none.
void feather(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c, unsigned inlay,
             unsigned tip);
// A pipe of width w along the cubic from `from` to `to` (controls c1, c2),
// with brass collars at both ends. Leaves butt caps.
void pipe(cairo_t* cr, pm::V from, pm::V c1, pm::V c2, pm::V to, double w, unsigned c);
void lensEye(cairo_t* cr, double x, double y, double r, unsigned c);
// A pointed blade from a base of width w at P0 to the point P1, curved
// sideways by bend times its length.
void blade(cairo_t* cr, double x0, double y0, double x1, double y1, double w, double bend, unsigned c,
           double lineWidth);
// A clock dial, short hand at a1, long hand at a2 (radians).
void dial(cairo_t* cr, double cx, double cy, double r, double a1, double a2);
// A toothed gear; lightening holes only when r > 3, a glow only when glow > 0.
void gear(cairo_t* cr, double cx, double cy, double r, int teeth, unsigned c, double angle, double glow,
          unsigned glowColour);
// A glowing round window with three gears behind glass.
void coreWindow(cairo_t* cr, double cx, double cy, double r, unsigned c, double angle);

// ---- what the painters share ----------------------------------------------------------

constexpr unsigned kBrass = 0xD8A94A;
constexpr unsigned kCopper = 0xC8703A;
constexpr unsigned kSteel = 0x8C98AA;
constexpr unsigned kGold = 0xF0C860;
constexpr unsigned kGunmetal = 0x56545E;
constexpr unsigned kCyan = 0x6FE6FF;
constexpr unsigned kAmber = 0xFFB040;
constexpr unsigned kIvory = 0xEEE2C4;
constexpr unsigned kTeal = 0x168A86;
constexpr unsigned kBlue = 0x2350A8;
constexpr unsigned kRuby = 0xB01830;

// No scratches: the seed is then never read.
constexpr int kPlain = 0;
constexpr std::uint32_t kNoSeed = 1;

// Paired parts: the left side first.
constexpr int kSides[] = {-1, 1};

// Each of these starts a new path.
void circle(cairo_t* cr, double x, double y, double r);
// An outer circle and an inner one the other way round: the middle stays open.
void ring(cairo_t* cr, double x, double y, double outer, double inner);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void sym(cairo_t* cr, std::initializer_list<double> list);
void segment(cairo_t* cr, double x0, double y0, double x1, double y1);
void curve(cairo_t* cr, double x0, double y0, double ax, double ay, double bx, double by, double x1, double y1);
// An axis-aligned rectangle between two corners given in any order.
void rect(cairo_t* cr, double x0, double y0, double x1, double y1);

// A disc of radius r shaded as unscratched metal, or as enamel, over its own
// square.
void metalDisc(cairo_t* cr, double x, double y, double r, unsigned c, double lineWidth);
void enamelDisc(cairo_t* cr, double x, double y, double r, unsigned c, double rimWidth, unsigned rimColour);
// A band across a back from x = -w to w whose edges both bow toward the
// head: the upper edge from y0 at its ends through controls at (±30, c0),
// the lower from y1 through (±30, c1). Only the path.
void archBand(cairo_t* cr, double w, double y0, double c0, double y1, double c1);

// Rows of half-disc scales of radius r hanging below their row lines, row k
// at y0 + k dy, starting at xEven or xOdd and stepping while x < xEnd, each
// shaded as metal. Every third one by trunc(x / r) + k (truncated toward
// zero, negative multiples counting) takes the colour `third`.
struct ScaleRows {
    int rows;
    double y0, dy, xEven, xOdd, step, xEnd, r;
    unsigned base, third;
};
void scaleRows(cairo_t* cr, const ScaleRows& rows);

using pm::fill;
using pm::stroke;
// Gradients with their stops as the source, as every world's kit shades.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;

// Clips to the outline the callable builds; the caller's cairo_restore
// undoes it.
template <class Build>
void clipTo(cairo_t* cr, Build build) {
    cairo_save(cr);
    build();
    cairo_clip(cr);
}

// A side's flank darkened toward its edge, from x = from to x = to, over
// whatever the clip lets through.
void flankShade(cairo_t* cr, double from, double to, double r, double g, double b, double alpha);

// ---- the machines, each in one fixed pose (head up), drawn from cairo's
// own caps and joins ----------------------------------------------------------------------

void paintMole(cairo_t* cr);
void paintOwl(cairo_t* cr);
void paintBeaver(cairo_t* cr);
void paintShark(cairo_t* cr);
void paintMoose(cairo_t* cr);
void paintStallion(cairo_t* cr);
void paintCrane(cairo_t* cr);
void paintPeacock(cairo_t* cr);
void paintLion(cairo_t* cr);
void paintSpider(cairo_t* cr);

}  // namespace gfx::clockwork
