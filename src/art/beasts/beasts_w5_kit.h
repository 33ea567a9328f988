// The fire kit of the Volcano World beasts (beasts_w5*.cpp), declared for
// those files and their tests only: the other worlds' kits have routines
// of the same names that behave otherwise, hence the namespace. Mirrored
// Bézier outlines and tapered tubes shaded by a spherical volume, two-bone
// limbs with fur, scale or bead skins and a lava rim, obsidian shards, lava
// cracks, flames, gold settings, eyes, embers, fur strokes laid on jittered
// grids, and the wing kit of the two fire birds.
//
// Pure drawing on the caller's context. Each random routine starts its own
// generator from its seed; the number and order of its draws are part of
// every picture. Routines that only build a path (symPath, tube, ellipse)
// add a closed sub-path to the current one; the others build, fill and
// stroke their own and leave their last source and line width set.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::fire {

using pk::dark;
using pk::light;
using pk::mix;

using pm::kPi;

// The palette the kit's routines share.
inline constexpr unsigned kLava = 0xFF7A1E;    // glows, rims, crack halo
inline constexpr unsigned kEmber = 0xE0381A;   // deep flame, webs
inline constexpr unsigned kHot = 0xFFF0B0;     // crack core, eye centre
inline constexpr unsigned kTip = 0xFFE890;     // flame tips
inline constexpr unsigned kBlotch = 0xFFC050;  // blotches, eyes, embers
inline constexpr unsigned kGold = 0xE8B84A;    // settings, hoof rims

using V = pm::V;

// A cubic: start, first control, second control, end.
using pm::Bez;

// Xorshift32 taken as seeded (a seed of 0 stays 0, every draw 0); a draw
// is (x & 0xFFFFFF) / 16777215, 0 and 1 both reachable. Every draw counts
// toward gfx::beastKitDraws.
struct Rng {
    std::uint32_t x;
    explicit Rng(std::uint32_t seed) : x(seed) {}
    double unit();
};

// An outline kept as a copy of a cairo path with its extents, so it can be
// stroked, filled, clipped and rim-lit again. Made from the current path,
// which it clears.
class Shape {
public:
    explicit Shape(cairo_t* cr);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    // Starts a new path holding the outline.
    void build(cairo_t* cr) const;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // extents of the path

private:
    cairo_path_t* path_;
};

// ---- small helpers -----------------------------------------------------------------------

// Fill or stroke the current path in a solid colour, consuming it.
using pm::fill;
using pm::stroke;
// Gradients with their stops as the source, as every world's kit shades.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;

// ---- kit routines ------------------------------------------------------------------------

// An elliptic glow, faded out at its edge.
void aura(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned c, double alpha);
// Fills the current path with a shade lit from the upper left of its
// extents (radius at least 1); consumes it.
void fillShade(cairo_t* cr, unsigned c, double lightMix, double darkMix);
// Lower rims with a highlight over the box; the rows reach a cell past the
// box on the right and the bottom. The caller clips.
void scales(cairo_t* cr, double x0, double y0, double x1, double y1, double cell, unsigned c, double alpha);
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha);
// A gold bezel of radius r with twelve beads, under a gem or an eye.
void setting(cairo_t* cr, double cx, double cy, double r);
// An obsidian spike from (x, y) along angle with a lava edge.
void shard(cairo_t* cr, double x, double y, double angle, double length, double width);
void salaBlotch(cairo_t* cr, double x, double y, double rx, double ry, double angle);
// Three nested tongues from (x, y) towards angle, width the half width.
void flame(cairo_t* cr, double x, double y, double angle, double length, double width, double alpha);
// Branching glowing cracks over the box, the same paths stroked three
// times (halo, body, core); leaves the line cap and join round. The seed is
// used as given. The caller clips.
void cracks(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double scale, std::uint32_t seed);
// Spherical light and shadow over the box, painted through the whole
// current clip: the caller clips to the shape.
void volume(cairo_t* cr, double x0, double y0, double x1, double y1);
// A closed outline mirrored about x = 0 from (0, topY): the values are
// groups of six (two controls and the end of a cubic) of the right half.
// At least one group; a trailing partial group is ignored.
void symPath(cairo_t* cr, double topY, std::initializer_list<double> values);
// Staggered beads over the box, rows stopping at it; seed 0 taken as 1.
// The caller clips.
void beads(cairo_t* cr, double x0, double y0, double x1, double y1, double cell, unsigned c, std::uint32_t seed);
// A tapered tube along a cubic, half widths r0 to r1, round caps where the
// half width is above 0.05.
void tube(cairo_t* cr, const Bez& b, double r0, double r1);
// An ellipse turned by angle about its centre.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle);
// A claw hooking toward +90 degrees from its direction.
void claw(cairo_t* cr, double x, double y, double angle, double length, double width, unsigned c);
void hoof(cairo_t* cr, double x, double y, double angle);

enum class Skin { Plain = 0, Fur = 1, Scales = 2, Beads = 3 };

// Hip, knee and foot of a two-bone limb.
struct Bones {
    V hip, knee, foot;
};
// A limb with its skin, volume and lava rim; half widths w0 at the hip and
// w1 at the foot. Seed 0 taken as 1; furTip is read by the fur skin only.
// Leaves the line join round and the width 1.8.
void limb(cairo_t* cr, const Bones& b, double w0, double w1, unsigned c, std::uint32_t seed, Skin skin,
          unsigned furTip);

// The heading in radians of a stroke rooted at (x, y).
using Heading = std::function<double(double x, double y)>;
// One pass of fur strokes: a jittered grid over the box, three draws per
// grid point whether or not it is kept, three more per kept point.
struct Fur {
    double x0, y0, x1, y1;          // the grid's box
    double g, L;                    // grid spacing, stroke length
    Heading heading;                //
    std::array<unsigned, 4> tones;  // dark to light, 3 the tips
    double alpha;                   // of tones 0..2; the tips 0.8 of it
    std::uint32_t seed;             // 0 taken as 1
};
// Keeps the strokes rooted inside the current clip and strokes them tone by
// tone; leaves the line cap butt and the join bevel.
void furStrokes(cairo_t* cr, const Fur& f);

// count sparks over the ellipse (cx, cy, ax, ay), five draws each.
void embers(cairo_t* cr, int count, std::uint32_t seed, double cx, double cy, double ax, double ay, double size);
void crocFoot(cairo_t* cr, double x, double y, double angle);
// The salamander's skin, on its legs and its body.
inline constexpr unsigned kSalaSkin = 0x1E1619;
// A salamander leg: side multiplies the bones' x and turns the foot.
void salaLeg(cairo_t* cr, int side, const Bones& b, double footAngle, double width, std::uint32_t seed);
// The eye's look, named so that a call copied from another world, whose eye
// takes other fields, does not compile.
struct EyeSpec {
    double rx;         // half width
    double ry;         // half height
    double angle = 0;  // turn of the ellipses, radians
    unsigned colour;   // iris and glow, 0xRRGGBB
    bool slit;         // slit pupil, else round
};
// Socket, iris, pupil and highlight; the ellipses turned by angle.
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye);

// ---- shapes ------------------------------------------------------------------------------

// How a body outline is painted: outlined in dark(skin, 0.85), shaded,
// its inner layers and the volume under its clip, then a rim light from
// the lower right (alpha a0 at the edge, a1 at 0.45, gone at 0.8) of
// which half the width shows.
struct Recipe {
    unsigned skin;
    double outline;
    unsigned rim;
    double a0, a1, rimWidth;
};
void recipe(cairo_t* cr, const Shape& s, const Recipe& r, const std::function<void()>& inner);
// A furred shape: the recipe with a lava rim of alpha rimAlpha, the fur
// pass (if any) and then the decoration inside.
void form(cairo_t* cr, const Shape& s, unsigned c, double outline, const Fur* fur, const std::function<void()>& deco,
          double rimWidth, double rimAlpha = 0.5);

// Rows of ember rosettes, a glow and a ring of 4 or 5 spots each; x steps
// by dx (summed) while x <= x1, at least one a row.
struct Rosettes {
    std::uint32_t seed;
    double y0, dy;
    int rows;
    double x0, stagger, dx, x1, k;
};
void rosettes(cairo_t* cr, const Rosettes& r);
// The fire panther's rosettes: tail, body, head.
inline constexpr Rosettes kPantherRosettes[3] = {
    {.seed = 193, .y0 = 60, .dy = 9.5, .rows = 7, .x0 = -8, .stagger = 5, .dx = 11, .x1 = 70, .k = 5},
    {.seed = 197, .y0 = -46, .dy = 13.3, .rows = 9, .x0 = -30, .stagger = 7, .dx = 15.4, .x1 = 30, .k = 7},
    {.seed = 201, .y0 = -80, .dy = 7.6, .rows = 3, .x0 = -22, .stagger = 4, .dx = 8.8, .x1 = 22, .k = 4},
};
// Four claws, a pad and four toes, sized by k, pointing along angle.
void clawedPaw(cairo_t* cr, double cx, double cy, double angle, double k, unsigned pad, unsigned clawColour,
               double clawLength);

// The fur passes of the furred beasts' own shapes (their limbs bring their
// own), in paint order.
// Fire panther: tail, body, head, right and left forepaw.
std::vector<Fur> pantherFur();
// Ember wolf: tail, body, head.
std::vector<Fur> wolfFur();
// Cerberus: body; the left, right and middle necks; the skull of a head
// seeded 1 (each head brings its own seed).
std::vector<Fur> cerberusFur();
// Fire bull: body, hump, head, forelock.
std::vector<Fur> bullFur();

// ---- the wing kit -------------------------------------------------------------------------

// A bird wing as placed for the right side; birdWing mirrors it.
struct WingCfg {
    double shoulderX, shoulderY, wristX, wristY;
    int primaries;  // at least 2
    double primaryLength, primaryWidth;
    double primaryFrom, primaryTo;  // degrees
    int secondaries;                // at least 2
    double secondaryLength, secondaryWidth;
    unsigned featherBase, featherTip, featherEdge;
    double edgeAlpha;
    bool bars, flames;
};
// One feather as birdWing places it: quill base, direction (radians),
// length, half width, whether a flame lies under it.
struct F {
    double x, y, dir, len, half;
    bool flame = false;
};
// The feathers of one wing: primaries and secondaries in paint order, and
// the three covert rows.
struct WingLayout {
    std::vector<F> primaries, secondaries;
    std::array<std::vector<F>, 3> coverts;
};
WingLayout placeWing(int side, const WingCfg& w);
// A feather's look: `base` shading to `tip`, its edge in `edge` at
// edgeAlpha, and with bars three dark cross bars.
struct Feather {
    double length;
    double halfWidth;
    unsigned base;
    unsigned tip;
    unsigned edge;
    double edgeAlpha;
    bool bars;
};
// A gradient feather with barbs from its quill at (x, y) along angle, lit
// on its upper screen side.
void feather(cairo_t* cr, double x, double y, double angle, const Feather& look);
// A whole wing, side +1 right, -1 left.
void birdWing(cairo_t* cr, int side, const WingCfg& w, unsigned armColour);

// ---- the painters ------------------------------------------------------------------------

// The two serpents read their first int: 1 a body segment, 2 the tail,
// anything else the head and fore-body. The others read neither int.
void paintSalamander(cairo_t* cr, int a, int b);
void paintBasilisk(cairo_t* cr, int a, int b);
void paintPhoenix(cairo_t* cr, int a, int b);
void paintFireFalcon(cairo_t* cr, int a, int b);
void paintKomodo(cairo_t* cr, int a, int b);
void paintLavaCroc(cairo_t* cr, int a, int b);
void paintFirePanther(cairo_t* cr, int a, int b);
void paintEmberWolf(cairo_t* cr, int a, int b);
void paintCerberus(cairo_t* cr, int a, int b);
void paintFireBull(cairo_t* cr, int a, int b);

}  // namespace gfx::fire
