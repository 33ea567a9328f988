// The Orbital Shipyard ground (world 7) inside: the outer hull of a space
// station in 1200-unit sections of eight kinds (deck plating, dry dock,
// gear works, domes, pipe works, conveyor belts, truss field, openings onto
// space), laid over each other through a warped seam mask and darkened by
// one grime pass. Shared by the w7 files and their tests; only
// paintGroundW7 leaves the module. All of it is pure and reentrant.
//
// Drawing space: x 0..600 across the tile, drawing y = -(stage y), so y
// grows down the image; tile t covers y -400(t+1) .. -400t, section s
// covers y -1200(s+1) .. -1200s. Every picture element is keyed by the
// section seed and drawing-space integers, never by the tile.
#pragma once

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/core/paintmath.h"

namespace gfx::w7 {

using u32 = std::uint32_t;

using pm::kPi;

// Colours the kit and its callers share.
constexpr u32 kBrass = 0x8a6e40, kSteel = 0x53545a, kCopper = 0x7c4e38, kWarm = 0xfff2d8, kBlack = 0x000000,
              kHoleDark = 0x111215, kAxle = 0x1f2024, kStrut = 0x5a4528, kHullSteel = 0x3a3b40;

// ---- generators (w7.cpp) ---------------------------------------------------------

// FNV-1a over the four words, then once the finishing steps; signed
// arguments enter as their two's-complement pattern.
u32 hash4(u32 a, u32 b = 0, u32 c = 0, u32 d = 0);
inline u32 word(int v) { return static_cast<u32>(v); }
using pm::floorDiv;

// xorshift32 stream; started from hash4(k, 0x9e3779b9) | 1, so never 0.
struct Rng {
    u32 x;
    u32 nextU32() {
        pm::xorshift32(x);
        return x;
    }
    double next() { return (nextU32() >> 8) * (1.0 / 16777216.0); }
    // lo + (hi - lo) next()
    double uniform(double lo, double hi) { return lo + (hi - lo) * next(); }
};
Rng rngFrom(u32 k);

// Colour a moved toward b by t clamped to 0..1, each channel rounded.
u32 mixc(u32 a, u32 b, double t);

// How far past its ends a section can show through the seam mask (140),
// with a margin: parts that run the section's length reach this far.
constexpr double kSeamReach = 144;

// ---- the plan (w7.cpp) -------------------------------------------------------------

enum Kind : int { Hull, Dock, Gears, Domes, Pipes, Belts, Truss, Openings };

// The region context of one section in one tile.
struct Ctx {
    int level = 0;
    int section = 0;
    int kind = 0;
    double top = 0;        // drawing y of the tile's upper edge, -400(t+1)
    double bottom = 0;     // drawing y of the tile's lower edge, -400t
    double secTop = 0;     // drawing y of the section's upper end, -1200(s+1)
    double secBottom = 0;  // drawing y of the section's lower end, -1200s
    u32 seed = 0;          // hash4(level, s, kind, 119)
};
Ctx ctxOf(int level, int section, int tile);

// The eight kinds of block `block`, a seeded permutation of 0..7.
void perm(int level, int block, int* out);
// The kind of section s, after the swap that keeps block edges apart.
int kindOf(int level, int s);
// The sections painted into tile t, lower first (one or two).
struct Sections {
    int first = 0, count = 0;
};
Sections sectionsOf(int tile);

// Seam mask alpha (0..255) at stage point (x, Y) for section s over s - 1.
int seamAlpha(int level, int s, double x, double Y);
// The grime factor at stage point (x, Y), 0.68..1.02.
double grimeFactor(double x, double Y);

// ---- kit (w7_kit.cpp) ------------------------------------------------------------------

void softShadow(cairo_t* cr, double x, double y, double r, double alpha);
void glow(cairo_t* cr, double x, double y, double r, u32 colour, double alpha);
void rivet(cairo_t* cr, double x, double y, double r, u32 colour);
void plate(cairo_t* cr, double x, double y, double w, double h, u32 colour, double edge);
void pipeH(cairo_t* cr, double x0, double x1, double y, double d, u32 colour);
void pipeV(cairo_t* cr, double x, double y0, double y1, double d, u32 colour);
void flangeV(cairo_t* cr, double x, double y, double d, u32 colour);
void wheel(cairo_t* cr, double x, double y, double R, u32 colour, double angle);
void trussH(cairo_t* cr, double x0, double x1, double y, double h, u32 colour, bool shadow);
void hatch(cairo_t* cr, double x, double y, double r);
void gauge(cairo_t* cr, double x, double y, double r, double angle);
void steam(cairo_t* cr, double x, double y, double size, double alpha, u32 seed);
void glassTube(cairo_t* cr, double x0, double y0, double x1, double y1, double w);
// A rivet line: n = max(1, trunc(|P1 - P0| / spacing)) + 1 rivets, both ends.
void rivetLine(cairo_t* cr, double x0, double y0, double x1, double y1, double spacing, double r, u32 colour);

// Fills (keep: the path stays) and strokes in 0xRRGGBB at alpha.
void src(cairo_t* cr, u32 c, double alpha = 1);
void fillRect(cairo_t* cr, double x, double y, double w, double h, u32 c, double alpha = 1);
void disc(cairo_t* cr, double x, double y, double r, u32 c, double alpha = 1);
void stop(cairo_pattern_t* p, double at, u32 c, double alpha = 1);
// Fills the current path with pattern p and releases p.
void fillWith(cairo_t* cr, cairo_pattern_t* p, bool keep = false);
// The disc of radius r at (x, y) filled with p, which is released.
void fillDisc(cairo_t* cr, double x, double y, double r, cairo_pattern_t* p, bool keep = false);

void gearPath(cairo_t* cr, double cx, double cy, double R, int n, double phase, double depth);
void gear(cairo_t* cr, double x, double y, double R, u32 colour, double phase, u32 seed);
void dish(cairo_t* cr, double x, double y, double r, double squash, double angle);
void dome(cairo_t* cr, double x, double y, double r, u32 seed);

// A gear's measures, as gear draws it.
struct GearShape {
    int teeth = 0;
    double depth = 0, rim = 0, hub = 0;
    bool holes = false;
    double holeRadius = 0, holeRing = 0;
    int bolts = 0;
};
GearShape gearShape(double R);
// Ring rivets of a dome of radius r.
int domeRivets(double r);
// Collars of a glass tube of length L.
int tubeCollars(double L);

// ---- regions -----------------------------------------------------------------------

// w7_hull.cpp
void hullDeck(cairo_t* cr, const Ctx& ctx, bool plain, u32 salt);
void regionHull(cairo_t* cr, const Ctx& ctx);
void regionPipes(cairo_t* cr, const Ctx& ctx);
// w7_works.cpp
void regionGears(cairo_t* cr, const Ctx& ctx);
void regionDomes(cairo_t* cr, const Ctx& ctx);
void regionBelts(cairo_t* cr, const Ctx& ctx);
void regionDock(cairo_t* cr, const Ctx& ctx);
// w7_space.cpp
void gapHole(cairo_t* cr, const Ctx& ctx, double cx, double W, double sway, u32 id, bool withPlanet);
void spaceFill(cairo_t* cr, const Ctx& ctx, bool withPlanet);
// w7.cpp
void trussField(cairo_t* cr, const Ctx& ctx);
void hullOpenings(cairo_t* cr, const Ctx& ctx);
// The painter of ctx.kind.
void paintRegion(cairo_t* cr, const Ctx& ctx);

// ---- layouts the painters and their tests share ---------------------------------------

struct Belt {
    double x = 0, w = 0;
};
std::array<Belt, 3> beltLayout(const Ctx& ctx);

struct Pit {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    double bow = 0, stern = 0, beam = 0, buildLine = 0;
};
Pit pitOf(const Ctx& ctx);
// The ship's half-width at drawing y.
double hullHalfWidth(const Pit& p, double y);

struct GearSpot {
    double x = 0, y = 0, R = 0, phase = 0;
    u32 colour = 0, seed = 0;
};
std::vector<GearSpot> gearList(const Ctx& ctx);

struct Run {
    double x = 0, d = 0, y0 = 0, y1 = 0;
    u32 colour = 0;
    bool striped = false;
};
// The pipe runs of a section and the catwalk's left edge.
std::vector<Run> pipeRuns(const Ctx& ctx, double* catwalk);

// One opening of kind 7: its shape along drawing y.
struct Opening {
    double cx = 0, W = 0, sway = 0;
    double phaseW = 0, phaseC = 0, amp = 0, yA = 0, yB = 0;
    u32 noise = 0;
    double halfWidth(double y) const;
    double centre(double y) const;
    double left(double y) const;
    double right(double y) const;
};
Opening openingOf(const Ctx& ctx, double cx, double W, double sway, u32 id);
// Drawing y of the bridge of 320-unit block k of an opening, and whether
// the block has one at all (before any tile test).
struct Bridge {
    bool present = false;
    double y = 0;
};
Bridge bridgeOf(const Ctx& ctx, u32 id, int k);
// Whether a bridge at yb belongs to opening o at all: inside the opening's
// own range and wide enough, regardless of the tile.
bool bridgeFits(const Opening& o, double yb);

// ---- what the painters placed (tests) ---------------------------------------------------

enum What : int { kPlate, kPipe, kCrossPipe, kTank, kGearSpot, kTrussItem, kIris, kOpening, kBridge, kDome, kFreight, kPit };
struct Placed {
    int what = 0;
    int section = 0;
    double x = 0, y0 = 0, y1 = 0;  // drawing-space extent along y
    bool operator==(const Placed&) const = default;
};
// Where this thread's painters record what they place; null: nowhere.
std::vector<Placed>*& recorder();
inline void record(const Ctx& ctx, int what, double x, double y0, double y1) {
    if (auto* r = recorder()) r->push_back({what, ctx.section, x, y0, y1});
}

// ---- the tile (w7.cpp) -------------------------------------------------------------------

struct Options {
    bool sections = true, grime = true;
};
void paintTile(cairo_t* cr, int level, int tile, const Options& options);

}  // namespace gfx::w7
