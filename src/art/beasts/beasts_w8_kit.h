// The sky kit of the Cloud Sea's beasts (beasts_w8*.cpp), declared for
// those files and their tests only: the other worlds' kits have routines of
// the same names that behave otherwise, hence the namespace. Soft-lit
// bodies, cloud puffs, hair, vaned feathers, whole bird wings, beaded gold
// ribbons, jewel eyes, gold-set gems, fur tuft rings, lightning and the dusk
// frame every picture of the world is lit by. The painters' own data (the
// squirrel's tail tufts, the sheep's fleece, the sky fish's scales and fin
// rays) is declared here too, so the tests can read it.
//
// Coordinates are the painter's units, y down; colours 0xRRGGBB. body
// consumes the caller's path, ell and quadTo add to it, every other routine
// builds and consumes its own paths and wants the current path empty. Caps
// and joins are never reset: fur, feather, goldBand, bolt and birdWing leave
// round caps (pk::line does), goldBand, bolt, birdWing and an outlined body
// round joins, and a later stroke that sets none takes them.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::sky {

using pm::kPi;
constexpr unsigned kGold = 0xF2C45A;
// The pastels the world's pictures share.
constexpr unsigned kRose = 0xE9849E;
constexpr unsigned kLilac = 0xB49CE0;
constexpr unsigned kCyan = 0x8FF0FF;
// Paired parts: the right side (+x) first.
constexpr int kSides[2] = {1, -1};

using P = pm::V;

// Xorshift32 (13, 17, 5) from the seed as given; a draw is (x & 0xFFFFFF) /
// 16777215, 0 and 1 both reachable, and counts toward gfx::beastKitDraws.
// Callers that want a seed of 0 replaced do it themselves.
struct Rng {
    std::uint32_t x;
    explicit Rng(std::uint32_t seed) : x(seed) {}
    double unit();
};

// One bird wing in the right wing's coordinates; the left is drawn from the
// same record mirrored. Lengths and arm widths scale with featherLen.
struct Wing {
    double shoulderX, shoulderY;  // where the wing joins the body
    double wristX, wristY;        // the bend of the leading edge
    double tipX, tipY;            // where the first primary ends
    double featherLen;
    int primaries;
    int secondaries;
    double spread;  // radians the last primary turns from the tip direction
    double primaryWidth;
    double secondaryWidth;
    unsigned flightColor;     // root of primaries and secondaries
    unsigned flightTipColor;  // their tips
    unsigned covertColor;     // root of the coverts, tip of the leading edge
    unsigned covertTipColor;
    unsigned edgeColor;  // root of the leading edge, the arm line
};

// ---- shading and small shapes --------------------------------------------------------

// Fills the current path with a radial light from the upper left of the
// circle (cx, cy, r); an outline only when lineWidth > 0 (round joins).
void body(cairo_t* cr, unsigned c, double cx, double cy, double r, double lineWidth);
// One shaded cloud ball with a pink rim light on its lower right.
void puff(cairo_t* cr, double x, double y, double r, unsigned c, unsigned shade);
// Adds the ellipse (radians turned) as a new sub-path; draws nothing.
void ell(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
// A quadratic from the current point with control (cx, cy), as its cubic.
void quadTo(cairo_t* cr, double cx, double cy, double x, double y);
// New paths of one ellipse or circle.
void oval(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void circle(cairo_t* cr, double x, double y, double r);
// A new closed path: a start point, then cubics of six values (two
// controls, the end); values short of a whole cubic are ignored.
void cubics(cairo_t* cr, std::initializer_list<double> xy);
// A new closed beak-like path: a start, two cubics of six values, then a
// quadratic back to the start whose control is the last pair.
void beakPath(cairo_t* cr, std::initializer_list<double> xy);
// Gradients with their stops as the source, as every world's kit shades.
using pk::linearSource;
using pk::radialSource;
using pk::Stop;
// Fill or stroke the current path in one colour.
inline void fillWith(cairo_t* cr, unsigned c, double alpha) { pm::fill(cr, c, alpha); }
inline void strokeWith(cairo_t* cr, unsigned c, double alpha, double width) { pm::stroke(cr, c, alpha, width); }
// The eye's look, named so that a call copied from another world, whose eye
// takes other fields, does not compile.
struct EyeSpec {
    double r;         // radius of the eye
    unsigned colour;  // iris and glow, 0xRRGGBB
    bool slit;        // upright slit pupil, else round
};
// A glowing eye in a dark socket; an upright slit or a round pupil.
void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye);
// One lapped scale of radius r: a shaded lower half disc, its rim and a
// sheen, all at the given alpha.
void scale(cairo_t* cr, double x, double y, double r, unsigned c, double alpha);
// A gem of radius r in a gold setting.
void setGem(cairo_t* cr, double x, double y, double r, unsigned c);

// Clips to the outline `shape` builds, runs `inside`, lifts the clip.
template <class Shape, class Inside>
void within(cairo_t* cr, Shape shape, Inside inside) {
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
}

// ---- hair and tufts -------------------------------------------------------------------

// One hair: a cubic from root to tip; light strands take the first colour.
struct Strand {
    P root, c1, c2, tip;
    bool light;
};
// Fur over an ellipse: `count` strands about `length` long, turned away
// from `root`, drawn from `seed` (0 runs as 9).
struct FurOval {
    P centre;
    double rx, ry;
    P root;
    int count;
    double length;
    std::uint32_t seed;
};
// The strands; four draws a kept strand plus two a rejected spot.
std::vector<Strand> furStrands(const FurOval& f);
// The strands stroked, the light ones in `light`, the others in `dark`.
void fur(cairo_t* cr, const FurOval& f, unsigned light, unsigned dark);

// One pointed tuft: from `from` through a quadratic (control c1) to the tip
// and another (control c2) back to `to`.
struct Tuft {
    P from, c1, tip, c2, to;
};
// `count` tufts of `size` standing out of the ellipse between the angles
// `from` and from + span, drawn from `seed`.
struct TuftArc {
    P centre;
    double rx, ry;
    double from, span;
    int count;
    double size;
    std::uint32_t seed;
};
// The tufts; three draws each.
std::vector<Tuft> tufts(const TuftArc& arc);
void fillTufts(cairo_t* cr, const std::vector<Tuft>& tufts, unsigned c);
void tuftRing(cairo_t* cr, const TuftArc& arc, unsigned c);

// ---- feathers and wings ----------------------------------------------------------------

// A vaned feather from root to tip, its wide side to the left of the run;
// nothing when they are under .5 apart; eight barbs only when barbAlpha > 0
// and w > 1.6.
void feather(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c0, unsigned c1,
             double barbAlpha);

// One feather of a wing as birdWing places it.
struct Quill {
    P root, tip;
    double angle;   // radians, of the run from root to tip
    double length;
    double width;
    unsigned c0, c1;
    double barbAlpha;
};
// Every feather of the wing on that side, back to front; only the
// primaries and secondaries draw (one and two draws each).
std::vector<Quill> wingQuills(const Wing& w, int side, std::uint32_t seed);
// The whole wing on side +1 (right) or -1 (left): its quills, then the arm
// line along the leading edge.
void birdWing(cairo_t* cr, const Wing& w, int side, std::uint32_t seed);

// ---- gold and lightning -----------------------------------------------------------------

// Where the beads of a ribbon through the points (x, y pairs) sit: evenly
// along the straight segments between them.
std::vector<P> beadCentres(const std::vector<double>& points, int beads);
// A smooth two-tone gold ribbon of width w through at least two points,
// with shiny beads.
void goldBand(cairo_t* cr, std::initializer_list<double> points, double w, int beads);

// One stroke of a bolt: seven points and its width.
struct BoltLine {
    std::array<P, 7> points;
    double width;
};
// The bolt and, asked for, its one branch: five draws, two more for the
// branch, whose own five come from seed x 31 + 7. A seed of 0 jitters as 9.
// Nothing between equal end points.
std::vector<BoltLine> boltLines(double x0, double y0, double x1, double y1, double width, std::uint32_t seed,
                                bool branch);
void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned c, double width, std::uint32_t seed,
          bool branch);

// ---- the frame -------------------------------------------------------------------------

// Draws the creature into a group and lays it down, then lights it with a
// diagonal wash over (-E, -E)..(E, E) masked by it: warm peach to the upper
// left, violet dusk to the lower right, nothing on the band between. The
// drawing starts from cairo's caps and joins; the context comes back as it
// was.
void dusk(cairo_t* cr, double E, const std::function<void()>& draw);

// ---- the painters' data -------------------------------------------------------------------

// The flying squirrel's tail tufts.
std::vector<Tuft> squirrelTailTufts();

// A fleece puff of the cloud sheep.
struct Pf {
    double x, y, r;
};
// The sheep's 52 puffs in creation order: three rings, the centre last.
// 177 draws of the fleece generator, which the curls and dots continue.
std::vector<Pf> fleecePuffs(Rng& fleece);
// The order the fleece is drawn in: far from the centre first, stable.
std::vector<Pf> fleeceOrder(std::vector<Pf> puffs);

// The sky fish's scale centres, row by row (349).
std::vector<P> fishScaleCentres();
// The ray tips of the sky fish's fins on side s, root first.
std::vector<P> smallFinTips(int s);
std::vector<P> largeFinTips(int s);

// ---- the painters (cr, variant, beast index) ----------------------------------------------

void albatross(cairo_t* cr, int a, int b);
void flyingSquirrel(cairo_t* cr, int a, int b);
void hummingbird(cairo_t* cr, int a, int b);
void eagle(cairo_t* cr, int a, int b);
void skyFish(cairo_t* cr, int a, int b);
void cloudSheep(cairo_t* cr, int a, int b);
void pegasus(cairo_t* cr, int a, int b);
void griffin(cairo_t* cr, int a, int b);
void thunderbird(cairo_t* cr, int a, int b);
void stormRay(cairo_t* cr, int a, int b);

}  // namespace gfx::sky
