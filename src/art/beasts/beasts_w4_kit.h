// The ice-world painting kit of beasts_w4.cpp, declared for that file and its
// tests only: the sea and desert kits have routines of the same names that
// behave otherwise, hence the namespace. It works on outlines: a painter
// builds one (blob, tube or its own points), roughens it (fringe), casts it
// as a soft shadow, fills it with a pelt, covers it with fur, spots or
// feather scallops and finishes it with a two-tone rim. Pure functions of
// their arguments on the caller's context; every routine that takes a seed
// runs a stream of its own from it, and the number and order of its draws
// are part of every picture. Transform and clip come back as they were; the
// source, line width, cap and join are left as the last stroke set them.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::ice {

using pk::dark;
using pk::light;
using pk::mix;

using V = pm::V;
// A closed polygon: the last point joins the first.
using Outline = std::vector<V>;
// A station of a tube: centre and half width.
struct St {
    double x = 0, y = 0, w = 0;
};
// min and max of an outline's points; {0, 0, 0, 0} for none.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

// ---- small helpers of every ice painter file -----------------------------------

using pm::kPi;
// The palette the ice painters share.
inline constexpr unsigned kWhite = 0xFFFFFF, kBlack = 0x000000;
inline constexpr unsigned kIce = 0x9AE8FF, kViolet = 0xB49CF4, kGold = 0xE8C060, kSilver = 0xDCE8F8;

// s = +1 the right side (positive x), -1 the left; right first.
inline constexpr int kSides[2] = {1, -1};
// The right side's seed on the right, the left side's on the left.
inline std::uint32_t bySide(int s, std::uint32_t right, std::uint32_t left) { return s > 0 ? right : left; }

// The outline with every x negated.
Outline mirror(Outline p);
// Every half width times `times` plus `add`.
std::vector<St> widened(std::vector<St> s, double add, double times = 1);
// Fill or stroke the current path in a solid colour, consuming it.
inline void fillWith(cairo_t* cr, unsigned c, double alpha) { pm::fill(cr, c, alpha); }
inline void strokeWith(cairo_t* cr, unsigned c, double alpha, double width) { pm::stroke(cr, c, alpha, width); }
void fillDisc(cairo_t* cr, double x, double y, double r, unsigned c, double alpha);
// A closed polygon as the whole current path.
void polygon(cairo_t* cr, std::initializer_list<V> pts);
// A circle of radius r under translate, rotate and scale, as the current path.
void ovalPath(cairo_t* cr, double x, double y, double angle, double sx, double sy, double r);
// A cubic as the whole current path.
void curvePath(cairo_t* cr, V a, V c1, V c2, V b);
// The same line twice: a wide faint one under a narrow brighter one.
void sheen(cairo_t* cr, V a, V b, double width, double alpha);
// A sheen seen only on the outline.
void clippedSheen(cairo_t* cr, const Outline& clip, V a, V b, double width, double alpha);
// Gradients with their stops as the source, as every world's kit shades,
// here also from points.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;
inline void linearSource(cairo_t* cr, V a, V b, std::initializer_list<Stop> stops) {
    linearSource(cr, a.x, a.y, b.x, b.y, stops);
}
inline void radialSource(cairo_t* cr, V a, double ra, V b, double rb, std::initializer_list<Stop> stops) {
    radialSource(cr, a.x, a.y, ra, b.x, b.y, rb, stops);
}

// Xorshift32 from a mixed seed (seed 0x9E3779B1 + 0x9E3779B9, a 0 state
// becomes 7); every draw counts toward gfx::beastKitDraws.
struct Stream {
    std::uint32_t x;
    explicit Stream(std::uint32_t seed);
    // (state & 0xFFFFFF) / 16777215 after a step: 0 and 1 both reachable.
    double unit();
};

// The unit direction of a stroke at a point.
using Field = std::function<V(V)>;
// Away from (cx, cy) (the y offset by 0.01, so the centre has a direction).
Field flowOut(double cx, double cy);
// Down, fanning out sideways: ((x - x0) k, 1) normalised.
Field flowBack(double x0, double k);

// ---- outlines (new sequences; the input is never changed) --------------------

Box bounds(const Outline& pts);
// Even-odd crossing test; false for an empty outline.
bool inside(const Outline& pts, V p);
// The closed uniform Catmull-Rom curve through the points, `samples` points
// a segment starting at each point.
Outline smooth(const Outline& pts, int samples);
// 56 points of an ellipse turned by `angle` radians, the first on the rx axis.
Outline blob(double cx, double cy, double rx, double ry, double angle);
// A smooth tapered outline around the stations, 12 n + 12 points; cap
// factors near 1 round an end, 0 blunt, larger pointed. No stations, no
// points.
Outline tube(const std::vector<St>& stations, double startCap, double endCap);
// Points `step` apart along the closed outline from its first; nothing for
// a step that is not positive.
Outline resample(const Outline& pts, double step);
// Every k-th point, k = count / n but at least 1.
Outline coarse(const Outline& pts, int n);
// A shaggy edge, 3 points per point of resample(pts, spacing): every other
// point a tuft up to 0.6 depth out (whichever way the outline runs), pulled
// down by droop where the edge faces sideways; 2 draws a tuft.
Outline fringe(const Outline& pts, double depth, double spacing, std::uint32_t seed, double droop);

// The tone of a stroke at p in the box: light toward the upper left, dark
// toward the lower right, ragged between; one draw, a second in the middle
// band.
bool toneIsLight(const Box& box, V p, Stream& stream);

// ---- drawing ---------------------------------------------------------------------

// The outline as a new closed path (an empty path for no points).
void trace(cairo_t* cr, const Outline& pts);
// The glow behind a beast, fading out at radius r.
void aura(cairo_t* cr, double cx, double cy, double r, unsigned colour, double alpha);
// One soft shadow of the union of the outlines, moved by (dx, dy).
void shadows(cairo_t* cr, std::initializer_list<const Outline*> outlines, double dx, double dy, double alpha);
// Radial fill, lit from the upper left of the outline's box.
void pelt(cairo_t* cr, const Outline& pts, unsigned centre, unsigned middle, unsigned edge);
// A light band inside the upper-left edge and a shade band inside the
// lower-right one, w wide.
void rim(cairo_t* cr, const Outline& pts, unsigned light, unsigned shade, double w, double lightAlpha,
         double shadeAlpha);
// Tufts sticking out along the edge, one every `spacing`; 2 draws a tuft.
void edgeFur(cairo_t* cr, const Outline& pts, double spacing, double length, unsigned colour, double alpha,
             std::uint32_t seed, double droop, double lineWidth);
// Strands along the field inside the outline, light and dark, clipped to it.
// A try takes 2 draws when it lands outside, 5 or 6 inside; nothing at all
// for an empty outline or fewer than one try.
// A colour at an alpha.
struct Tone {
    unsigned colour;
    double alpha;
};
// How fur is drawn: `tries` strands about `length` long and `width` wide,
// some light and some dark, drawn from `seed`.
struct FurLook {
    int tries;
    double length;
    double width;
    Tone light;
    Tone dark;
    std::uint32_t seed;
};
void fur(cairo_t* cr, const Outline& pts, const Field& field, const FurLook& look);
// Turned oval spots inside the outline, filled at once; 5 draws a spot.
void speckles(cairo_t* cr, const Outline& pts, int count, double minSize, double maxSize, unsigned colour,
              double alpha, std::uint32_t seed, double stretchAcross, double stretchAlong);
// Staggered rows of U-shaped feather edges inside the outline; 2 draws a
// candidate, inside or not.
void scallops(cairo_t* cr, const Outline& pts, double spacing, double radius, unsigned line, unsigned highlight,
              double alpha, std::uint32_t seed);
// A faceted ice crystal from its base, angle 0 pointing up.
void shard(cairo_t* cr, double x, double y, double angle, double length, double width, unsigned colour,
           double glow);
// A fan of seven shards, the middle one on top.
void crystals(cairo_t* cr, double x, double y, double size, unsigned colour, std::uint32_t seed, double fan);
// A glowing six-armed snowflake with a gem in the middle.
void snowflake(cairo_t* cr, double cx, double cy, double r, unsigned colour, double alpha);
// The eye's look, named so that a call copied from another world, whose eye
// takes other fields, does not compile.
struct EyeSpec {
    double r;          // radius of the eye
    unsigned iris;     // iris and glow, 0xRRGGBB
    double slitWidth;  // > 0 a vertical slit pupil that wide, else round
    double angle = 0;  // turn of the eye, radians
    double glow;       // alpha of the halo
};
// A glowing almond eye; slit > 0 a vertical slit pupil that wide, else round.
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye);
// A furred paw of radius r at `at`, angle 0 pointing up: its pelt in three
// tones from the centre to the edge, drawn from `seed`, and claws if asked.
struct Paw {
    V at;
    double r;
    double angle;
    unsigned centre, middle, edge;
    unsigned claw;
    std::uint32_t seed;
    bool claws;
};
// The paw with its toe grooves.
void paw(cairo_t* cr, const Paw& p);
// Long hair: S-bent strands along the field from points inside the outline,
// one stroke, not clipped. A try takes 2 draws outside, 4 inside.
void strands(cairo_t* cr, const Outline& pts, int tries, std::uint32_t seed, double maxLength, const Field& field,
             double lineWidth, unsigned colour, double alpha);
// One long feather from its quill at (x, y), angle 0 pointing up, barbed and,
// if asked, barred.
void owlFeather(cairo_t* cr, double x, double y, double angle, double length, double width, std::uint32_t seed,
                bool barred);

// ---- shared by the painters ---------------------------------------------------------

// Two rows of edge tufts of scale k: a dense pale row and a sparser white
// one; on the small beasts the strokes keep a least width.
void doubleEdgeFur(cairo_t* cr, const Outline& o, double k, std::uint32_t seed, double droop, unsigned pale,
                   unsigned white);
struct Seg {
    double x0, y0, x1, y1;
};
// The outline as a new path, stroked with round joins.
void strokeOutline(cairo_t* cr, const Outline& o, unsigned c, double alpha, double width);
// What `draw` paints, fading out downward: whole above y0, gone at y1 (the
// canvas's lower edge). A few shadows and the yak's hanging hair would pass
// that edge; they end softly there instead of being cut straight by the
// texture.
void fadingDown(cairo_t* cr, double y0, double y1, const std::function<void()>& draw);

// ---- the painters ----------------------------------------------------------------

// Each leaves the source, width, cap and join as its last stroke set them;
// the selector wraps it in a save and restore.
void penguin(cairo_t* cr);
void snowOwl(cairo_t* cr);
void seal(cairo_t* cr);
void walrus(cairo_t* cr);
void narwhal(cairo_t* cr);
void polarBear(cairo_t* cr);
void snowLeopard(cairo_t* cr);
void ermine(cairo_t* cr);
void yak(cairo_t* cr);
void mammoth(cairo_t* cr);

}  // namespace gfx::ice
