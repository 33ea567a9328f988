// The Asteroid Belt ground (world 3) inside: sections of rock surface and
// of space, blended across warped seams, every pixel from one colour
// function of the stage point; then jittered grids of objects over it.
// Shared by the w3 files and their tests; only paintGroundW3 leaves the
// module. Everything here is pure: painter threads paint several tiles at
// once and each keeps its context on its own stack.
//
// Stage coordinates: x is the tile's unit column (0..600); stage y grows
// up the level; tile n covers y 400 n .. 400 n + 400 and unit row r of the
// tile shows y = 400 n + 400 - r.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "art/ground/pixel_size.h"
#include "gfx/core/noise.h"
#include "gfx/core/paintmath.h"

namespace gfx::w3 {

using u32 = std::uint32_t;
using gfx::noise::RGB;

using pm::kPi;

// Every hash of the world ends here.
inline u32 fin(u32 h) { return gfx::noise::fmix(h); }
inline double unitOf(u32 h) { return static_cast<double>(h & 0xFFFFFFu) / 16777215.0; }

// xorshift32, stepped before each draw; a zero seed would stay zero.
struct Rng {
    u32 s;
    explicit Rng(u32 seed) : s(seed ? seed : 0x2545F491u) {}
    u32 next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    double unit() { return static_cast<double>(next() & 0xFFFFFFu) / 16777215.0; }
};

// Region kinds.
enum Kind { CraterPlain = 0, CrystalField, BlueDrift, Nebula, Debris, FissureRock, EmberStream, RingBand };
inline bool isSurface(int k) { return k == CraterPlain || k == CrystalField || k == FissureRock; }

// One tile's context, built once per call and only read after.
struct Ctx {
    cairo_t* cr = nullptr;
    int level = 0;
    u32 seed = 0;
    double y0 = 0, y1 = 400;  // stage y of the bottom and top edges
    double px = 1;
    int sec0 = 0;             // first cached section
    int kinds[6] = {};        // kinds of sections sec0 .. sec0 + 5
    double ringAngle = 0;
    double streamPhase = 0;
    double streamSwing = 0;
    int nebulaPal = 0;
};

u32 levelSeed(int level);
// The context of a tile; the level parameters come from ctx.seed, so a
// test may set the seed and call levelParams again.
Ctx contextOf(cairo_t* cr, int level, int tile, double pixelSize);
void levelParams(Ctx& ctx);

// ---- regions ---------------------------------------------------------------
void cyclePerm(u32 seed, int block, int out[8]);
int regionOfSection(u32 seed, int section);

struct Mix {
    int a = 0, b = 0;
    double t = 0;  // weight of b
    bool edge = false;
};
Mix mixAt(const Ctx& ctx, double x, double y);
double weightOf(const Ctx& ctx, int kind, double x, double y);
double ringDensity(u32 seed, double angle, double x, double y, double* grain);
// The ember stream's centre line at stage y.
double streamCentre(const Ctx& ctx, double y);

// ---- shading ---------------------------------------------------------------
double relief(double x, double y, double scale, u32 seed);
// A surface kind's light factor for a relief value.
double reliefShade(int kind, double relief);
// The crystal field's glow amount in its hollows, for its fbm value f.
double hollowGlow(double f);
RGB shadeRegion(const Ctx& ctx, int kind, double x, double y);
RGB pixelColour(const Ctx& ctx, double x, double row);
// The pixel pass alone (tests and benchmarks).
void pixelPass(cairo_t* cr, const Ctx& ctx, double pixelSize);

// ---- objects ---------------------------------------------------------------
// A candidate a pass drew: its pass number 1..28, place and seed.
struct Candidate {
    int pass;
    double x, y;
    u32 seed;
    bool operator==(const Candidate&) const = default;
};
u32 cellHash(u32 s, int column, int row);
// The jitter of a cell of hash h: (fx, fy) after the discarded draw.
void cellJitter(u32 h, double& fx, double& fy);
// The 28 passes on ctx.cr; each drawn candidate is appended to `seen`
// when given. `only` > 0 runs just that pass.
void objectPasses(const Ctx& ctx, std::vector<Candidate>* seen = nullptr, int only = 0);

// ---- drawers ---------------------------------------------------------------
// Each draws in tile units on cr, keeps its transformations, clips and
// operators inside save/restore, consumes its paths and sets source and
// width anew before each fill and stroke; light comes from the upper left.
// Colours are 0xRRGGBB with a separate alpha.

struct P {
    double x, y;
};

void circle(cairo_t* cr, double x, double y, double r);
void fillCircle(cairo_t* cr, double x, double y, double r, u32 colour, double alpha);
// A radial (x0, y0, r0) -> (x1, y1, r1) or linear (x0, y0) -> (x1, y1)
// gradient of opaque stops (offset, colour) set as the source.
struct Stop {
    double at;
    u32 rgb;
    double a = 1;
};
void radial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
            std::initializer_list<Stop> stops);
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);

void glow(cairo_t* cr, double x, double y, double r, u32 colour, double alpha);
void sparkle(cairo_t* cr, double x, double y, double r, u32 colour, double alpha);
void smoothPath(cairo_t* cr, const std::vector<P>& p, double dx, double dy);
// Returns the pits drawn.
int rock(cairo_t* cr, double x, double y, double r, u32 colour, u32 seed, bool shadow, double jag);
void emberRock(cairo_t* cr, const Ctx& ctx, double x, double row, double y, u32 seed);
// Returns the stars drawn.
int starCluster(cairo_t* cr, double x, double y, double r, u32 seed);
void voidJelly(cairo_t* cr, double x, double y, double s, u32 seed, u32 tint);

// Returns the prisms drawn.
int crystalCluster(cairo_t* cr, double x, double y, double r, u32 colour, u32 seed);
// Returns the crack's first corner, or -1 without a crack.
int facetChunk(cairo_t* cr, double x, double y, double r, u32 colour, u32 seed, double alpha);
// The crack's first corner for a draw u of n corners: a draw of exactly 1
// would name corner n, one past the last.
inline int crackCorner(int n, double u) {
    const int i = static_cast<int>(n * u);
    return i < n - 1 ? i : n - 1;
}
// Returns the rays drawn.
int crater(cairo_t* cr, double x, double y, double r, u32 colour, u32 seed);
void fossil(cairo_t* cr, double x, double y, double r, u32 seed);

void truss(cairo_t* cr, double x0, double y0, double x1, double y1, double w, u32 colour, bool shadow);
void scaffold(cairo_t* cr, double x, double y, double s, u32 seed);
// Returns the girders drawn.
int minePit(cairo_t* cr, double x, double y, double R, u32 seed);

void solarPanel(cairo_t* cr, double x, double y, double s, u32 seed);
// Returns the solar panels drawn.
int probeCore(cairo_t* cr, double x, double y, double r, u32 seed);
void hullPiece(cairo_t* cr, double x, double y, double D, u32 seed);
void dish(cairo_t* cr, double x, double y, double D, u32 seed);
void scrapShard(cairo_t* cr, double x, double y, double s, u32 seed);

}  // namespace gfx::w3
