// The insect-eaters' kit of Rez Ivada Ruzud's beasts (beasts_w9*.cpp),
// declared for those files and their tests only: other worlds have routines
// of the same names that behave otherwise, hence the namespace. Lit fills,
// the background aura, barred feathers, shield scales, runes, banded spikes,
// talons, Catmull-Rom outlines, tubes, veins, hair fringes and fills and the
// slit-pupil eyes.
//
// Coordinates are the painter's units, y down, angles in radians, colours
// 0xRRGGBB with their alpha apart. shade consumes the caller's path;
// smoothPath, mirrorPath and tube only add to it; everything else builds
// its own path on an empty one and leaves it empty. feather, scale, talon
// and furFill leave the drawing state as they found it; vein and furEdge
// leave round caps; the others leave the source and width of their last
// stroke. No state is kept: any thread may paint with it on its own context.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::eater {

using pk::dark;
using pk::light;
using pk::mix;

// The colours every picture of the world shares.
inline constexpr unsigned kAuraGreen = 0x3AB860;  // the auras
inline constexpr unsigned kGlow = 0x9AFF70;       // eyes, veins, runes, gems
inline constexpr unsigned kBone = 0xE8DFC6;       // spikes, claws, ivory
inline constexpr unsigned kGold = 0xD8B25A;       // rims, bands, filigree
inline constexpr unsigned kDeepViolet = 0x3A2450; // plates, shields, chitin

// Xorshift32 (13, 17, 5); a seed of 0 would give 0 forever, so it becomes
// 11. A draw steps first, then gives (x & 0xFFFFFF) / 16777215 in 0..1.
// Every draw counts toward gfx::beastKitDraws.
struct Rng {
    std::uint32_t x;
    explicit Rng(std::uint32_t seed) : x(seed ? seed : 11) {}
    double unit();
    double in(double lo, double hi) { return lo + (hi - lo) * unit(); }
};

// Points as x, y pairs (or x, y, r triples for tube); a trailing partial
// pair or triple is ignored.
using Points = std::vector<double>;

// One hair or feather stroke: a cubic from (x0, y0) to (x1, y1) whose two
// control points both lie on the bend point (cx, cy); tone 0, 1 or 2.
struct Stroke {
    double x0, y0;
    double cx, cy;
    double x1, y1;
    std::int32_t tone;
};

// furFill's box of random starts: corner and extent.
struct Box {
    double x, y, w, h;
};

// furFill's lean: hairs tilt by x / divisor across the picture, or not at
// all. Never a divisor of 0.
using Lean = std::optional<double>;
inline constexpr Lean kNoLean = std::nullopt;

// ---- shading, plates and claws --------------------------------------------------------

// Fills and shades the current path, lit from the upper left of the box
// (x0 < x1, y0 < y1): radial fill, dark inner edge, a light rim inside the
// upper left edges when rim (its alpha) > 0, the outline. Consumes the path.
void shade(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double lineWidth,
           double rim = 0);
// A soft glowing disc of radius r.
void aura(cairo_t* cr, double x, double y, double r, unsigned c, double alpha);
// A feather's look: `colour` with its tip in `tip`, `bars` slanted bands
// in barColour; shape 0..1 lifts the tip onto the shaft line.
struct Feather {
    double length;
    double width;
    unsigned colour;
    unsigned tip;
    int bars;
    unsigned barColour;
    double shape;
};
// A feather from its root along angle: the wider vane on its left, the
// coloured tip, the bands, barbs and a shaft.
void feather(cairo_t* cr, double x, double y, double angle, const Feather& look);
// A shield plate of w x h hanging from its straight top edge at (x, y),
// turned by angle; point 0..1 sharpens its tip.
void scale(cairo_t* cr, double x, double y, double w, double h, double angle, unsigned c, unsigned rimColour,
           double point);
// A glowing glyph of size r: kind 0 a bar with a chevron, 1 a barred cross,
// any other a ring with a bar.
void rune(cairo_t* cr, double x, double y, double r, unsigned c, int kind);
// A horn from the middle of its base (x0, y0) to its tip with `bands`
// growth bands; nothing when the tip is on the base.
void spike(cairo_t* cr, double x0, double y0, double x1, double y1, double width, unsigned c, int bands = 0);
// A claw from its root edge along angle; hook > 0 bends it toward the
// claw's +y side.
void talon(cairo_t* cr, double x, double y, double angle, double length, double width, unsigned c, double hook);

// ---- paths, tubes, hair and eyes ------------------------------------------------------

// Adds a uniform Catmull-Rom spline through the points (nothing for fewer
// than two), closed or with its end points clamped.
void smoothPath(cairo_t* cr, const Points& points, bool closed);
// Adds the closed symmetric outline whose right half runs from a point on
// the axis x = 0 down to another.
void mirrorPath(cairo_t* cr, const Points& rightHalf);
// Adds the closed outline of a tube through (x, y, r) triples, r its
// half-thickness, with rounded ends. Needs one triple at least.
void tube(cairo_t* cr, const Points& triples);
// The pairs (side) or triples (sideT) with every x times s.
Points side(std::initializer_list<double> pairs, int s);
Points sideT(std::initializer_list<double> triples, int s);
// A glowing open line through the points: a wide faint glow, a light core.
void vein(cairo_t* cr, const Points& points, double width, unsigned c, double alpha);

// The hairs furEdge lays along every sub-path of path, with the path left
// current (as the inside tests need it).
std::vector<Stroke> edgeHairs(cairo_t* cr, const cairo_path_t* path, double spacing, double length,
                              std::uint32_t seed, double lean);
// A fringe of hairs rooted a little inside path, pointing out and drooping
// by lean, stroked at once. path stays the caller's.
void furEdge(cairo_t* cr, const cairo_path_t* path, double spacing, double length, double lineWidth, unsigned c,
             std::uint32_t seed, double alpha, double lean);
// The count strokes of furFill, six draws each, in their order.
std::vector<Stroke> fillStrokes(int count, std::uint32_t seed, Box box, double S, Lean lean);
// count hair strokes started in box, clipped to path, in three tones of
// base (lighter toward the box's upper left), one stroke call per tone.
void furFill(cairo_t* cr, const cairo_path_t* path, int count, std::uint32_t seed, Box box, double S, Lean lean,
             unsigned base, double alpha, double lineWidth);
// The eye's look, named so that a call copied from another world, whose eye
// takes other fields, does not compile.
struct EyeSpec {
    double r;          // radius of the eye
    unsigned colour;   // iris and glow, 0xRRGGBB
    double angle = 0;  // turn of the slit pupil, radians; upright at 0
};
// A glowing eye of radius r with a slit pupil turned by angle (upright at 0).
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye);

// ---- small steps the painters share -----------------------------------------------------

using pm::kPi;
// Paired parts: the right side first, x times s.
inline constexpr int kSides[] = {1, -1};

// A box's x range a..b (a < b) on side s: mirrored on the left, still low
// to high.
struct Span {
    double x0, x1;
};
inline Span span(double a, double b, int s) { return s > 0 ? Span{a, b} : Span{-b, -a}; }

// Adds the ellipse about (cx, cy) turned by angle, on a sub-path of its own.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
// Gradients with their stops as the source, as every world's kit shades.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;
// Fills or strokes the current path in one colour and consumes it.
using pm::fill;
using pm::stroke;

// The current path copied for a later clip, fur pass or second stroke;
// freed with it.
class Kept {
public:
    explicit Kept(cairo_t* cr) : cr_(cr), p_(cairo_copy_path(cr)) {}
    ~Kept() { cairo_path_destroy(p_); }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    const cairo_path_t* path() const { return p_; }
    void append() const { cairo_append_path(cr_, p_); }
    // Saves the state and clips to the path; the caller restores.
    void clip() const {
        cairo_save(cr_);
        cairo_new_path(cr_);
        append();
        cairo_clip(cr_);
    }

private:
    cairo_t* cr_;
    cairo_path_t* p_;
};

// ---- the painters (cr, variant, beast index; neither read) --------------------------------

void paintAnteater(cairo_t* cr, int a, int b);
void paintShrew(cairo_t* cr, int a, int b);
void paintWoodpecker(cairo_t* cr, int a, int b);
void paintSwallow(cairo_t* cr, int a, int b);
void paintMantisShrimp(cairo_t* cr, int a, int b);
void paintPangolin(cairo_t* cr, int a, int b);
void paintAardvark(cairo_t* cr, int a, int b);
void paintHydra(cairo_t* cr, int a, int b);
void paintFrogKing(cairo_t* cr, int a, int b);
void paintSwarmQueen(cairo_t* cr, int a, int b);

}  // namespace gfx::eater
