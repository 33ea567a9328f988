// What the Cloud Sea's ground files share, and the hooks its tests and
// benchmarks reach: the hashes, the section plan and the tile context, the
// per-pixel sky of cloud puffs over a coloured cloud floor, the island kit
// and the frame's object layers. Only paintGroundW8 leaves the module. All
// of it is pure and reentrant: any painter thread may paint any tile.
//
// Coordinates: x runs 0..600 across the field, stage y grows up the stage.
// Tile t covers stage y baseY = 400 t .. baseY + 400 and draws the stage
// point (x, y) at cairo (x, baseY + 400 - y), its tile y.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "art/ground/pixel_size.h"
#include "gfx/core/noise.h"
#include "gfx/core/paintmath.h"

namespace gfx::w8 {

using u32 = std::uint32_t;
using RGB = gfx::noise::RGB;

using pm::kPi;
constexpr u32 kA = 0x27d4eb2du;
constexpr u32 kB = 0x165667b1u;

// ---- generators ------------------------------------------------------------------------

inline u32 scramble(u32 v) { return gfx::noise::fmix(v); }
inline u32 lowbias32(u32 v) {
    v ^= v >> 16;
    v *= 0x7feb352du;
    v ^= v >> 15;
    v *= 0x846ca68bu;
    v ^= v >> 16;
    return v;
}
// A unit draw, 1.0 included.
inline double hash01(u32 v) { return (lowbias32(v) >> 8) / 16777215.0; }
inline double smoothstep(double t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}
// An int as a hash input; negative values wrap as two's complement.
inline u32 word(int v) { return static_cast<u32>(v); }
using pm::floorDiv;

// ---- section kinds and the tile context (w8.cpp) ----------------------------------------

enum Kind : int { Dusk, Isles, Rift, Thunder, Needles, Farms, Rainbow, Cyclone };

// Cloud-floor palette of each kind, lightest first.
extern const u32 kPal[8][4];

u32 seedOf(int level);
// The kind of section s of a level: every section from 1 on differs from
// the three before it; sections 0 and below hold the level's first kind.
int kindOf(int level, int s);

// The two kinds at a point and the share of the second.
struct KindMix {
    int from = 0, to = 0;
    double weight = 0;
    int pick(double d) const { return weight > d ? to : from; }
};

struct Ctx {
    int level = 0;
    u32 seed = 0;
    double baseY = 0;      // stage y of the tile's lower edge
    int firstSection = 0;  // the section in kinds[0]
    int kinds[8] = {};     // sections firstSection .. firstSection + 7

    // Stage y first. Outside the window, the kind of the nearest end.
    KindMix at(double y, double x) const;
    double tileY(double y) const { return baseY + 400 - y; }
    // The level's fbm with a salt added to the seed.
    double fbm(double x, double y, int octaves, u32 salt) const { return gfx::noise::fbm(x, y, octaves, seed + salt); }
    int sectionKind(int s) const;
};
Ctx makeCtx(int level, int tile);

// ---- sky, cloud floor and storm (w8_sky.cpp) ---------------------------------------------

struct Puff {
    double x = 0, y = 0;  // centre, stage
    double radius = 0;    // 0: an empty cell
    double base = 0;      // height of the dome's base
    int kind = 0;
    double domeScale = 1;
};

// The puff grid: one puff a 54-unit cell, columns -2..13, rows around the tile.
struct Clouds {
    double cell = 54;
    int col0 = -2, row0 = 0, cols = 16, rows = 0;
    std::vector<Puff> puffs;  // row-major
    const Puff* at(int col, int row) const {
        if (col < col0 || col >= col0 + cols || row < row0 || row >= row0 + rows) return nullptr;
        return &puffs[static_cast<std::size_t>(row - row0) * cols + (col - col0)];
    }
};
Clouds buildClouds(const Ctx& ctx);
// The puff of grid cell (col, row), built alone.
Puff puffAt(const Ctx& ctx, int col, int row);

// The puff table row of a kind.
struct PuffKind {
    double threshold, minRadius, maxRadius, height;
};
const PuffKind& puffKind(int kind);

// The rift channel's centre line and half width at stage y.
double riftCentre(const Ctx& ctx, double y);
double riftHalfWidth(const Ctx& ctx, double y);

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
// The cyclone eye of the section around stage y.
Point eyeAt(const Ctx& ctx, double y);
double cover(const Ctx& ctx, int kind, double x, double y);
RGB groundColor(const Ctx& ctx, int kind, double x, double y);

// Pixels the sky's buffers reach past each edge of the tile.
int skyMargin(double pixelSize);
// Writes every pixel of cr's target; nothing on a target without pixels.
void paintSky(cairo_t* cr, const Ctx& ctx, const Clouds& clouds, double pixelSize);

// One lightning glow, with its bolt when it has one (stage and tile units).
struct StormCell {
    int i = 0, j = 0;
    double x = 0, y = 0;  // stage
    double radius = 0;
    u32 colour = 0;
    std::vector<Point> bolt;  // tile units relative to the glow: path points, then the fork's two
    bool operator==(const StormCell&) const = default;
};
std::vector<StormCell> stormCells(const Ctx& ctx);
void stormLights(cairo_t* cr, const Ctx& ctx);

// ---- island kit (w8_kit.cpp) ----------------------------------------------------------------
// Fill and stroke the current path in 0xRRGGBB at alpha a; keep leaves the path.
void fill(cairo_t* cr, u32 c, double a, bool keep = false);
void stroke(cairo_t* cr, double width, u32 c, double a, bool keep = false);

// Painters in tile units (y down), pure functions of their arguments.

double blobRadius(double r, u32 seed, double angle);
void blobPath(cairo_t* cr, double x, double y, double r, u32 seed, double scale, double amp);
void islandTop(cairo_t* cr, double x, double y, double r, u32 seed, u32 colour, double topScale);
void underbelly(cairo_t* cr, double x, double y, double r, u32 seed, int steps, u32 colour, double depth, double taper);
void grassTexture(cairo_t* cr, double x, double y, double r, u32 seed, u32 colour);
void boulder(cairo_t* cr, double x, double y, double size);
void tree(cairo_t* cr, double x, double y, double size, u32 seed);
void pine(cairo_t* cr, double x, double y, double size);
void grassIsland(cairo_t* cr, double x, double y, double r, u32 seed);
void farmIsland(cairo_t* cr, double x, double y, double r, u32 seed);
void needle(cairo_t* cr, double x, double y, double r, u32 seed);

// The counts the kit draws from a unit draw u.
inline int houseCount(double u) { return static_cast<int>(std::floor(3 * u)) + 2; }
inline int windmillCount(double u) { return static_cast<int>(std::floor(2 * u)) + 1; }
inline int groveCount(double u) { return static_cast<int>(std::floor(2 * u)) + 2; }
inline int groveCandidates(double u) { return static_cast<int>(std::floor(5 * u)) + 4; }
// Tufts of a grass texture of radius r.
inline int tuftCount(double r) { return static_cast<int>(std::floor(0.9 * r)); }
// Direction of a needle's pier, which its lamps and airship share.
inline double pierAngle(u32 seed) { return 2 * kPi * hash01(seed * 0x9e3779b1u + 17); }

// ---- the frame's layers (w8_objects.cpp) ------------------------------------------------------

struct Streak {
    int cell = 0;
    double x = 0, y = 0;  // stage
    double angle = 0, sx = 0, sy = 0;
    bool operator==(const Streak&) const = default;
};
std::vector<Streak> hazeStreaks(const Ctx& ctx);

struct Arc {
    int section = 0;
    double cx = 0, cy = 0;  // centre, stage
    double radius = 0;
    bool operator==(const Arc&) const = default;
};
// Every rainbow arc of the sections around the tile, whether it reaches the tile or not.
std::vector<Arc> rainbowArcs(const Ctx& ctx);

enum IslandKind : int { GrassIsland, NeedleIsland, FarmIsland, Islet };
struct Island {
    double x = 0, y = 0;  // centre: across, stage
    double size = 0;
    int kind = 0;
    u32 seed = 0;
    int cell = 0;  // the 340-unit cell that placed it
    bool operator==(const Island&) const = default;
};
// The islands around the tile in drawing order (farthest up the stage first).
std::vector<Island> islands(const Ctx& ctx);

struct Lamp {
    double x = 0, y = 0;  // stage, the pair's middle
    double angle = 0;
    bool operator==(const Lamp&) const = default;
};
struct Bridge {
    Point a, b;  // stage ends: the needle and its partner
    int cell = 0;
    bool operator==(const Bridge&) const = default;
};
struct Airship {
    Point centre;  // stage
    double heading = 0;  // tile units, y down
    u32 colour = 0;
    double halfLength = 0, halfWidth = 0;
    bool operator==(const Airship&) const = default;
};
// What one needle carries, in the order it is drawn.
struct NeedleDressing {
    Lamp lamp;
    std::vector<Bridge> bridges;    // to its partner, when it has one
    std::vector<Airship> airships;  // none or one
};
// The dressing of each needle of the sorted islands, in their order.
std::vector<NeedleDressing> needleExtras(const std::vector<Island>& sorted);

struct Flock {
    int cell = 0;
    std::vector<Point> birds;  // stage; the leader first
    double heading = 0;        // tile units, y down
    bool operator==(const Flock&) const = default;
};
inline int flockBirds(double u) { return 5 + static_cast<int>(std::floor(5 * u)); }
std::vector<Flock> flocks(const Ctx& ctx);

void drawHaze(cairo_t* cr, const Ctx& ctx, const std::vector<Streak>& streaks);
void drawArcs(cairo_t* cr, const Ctx& ctx, const std::vector<Arc>& arcs);
void drawIslands(cairo_t* cr, const Ctx& ctx, const std::vector<Island>& sorted);
void drawNeedleExtras(cairo_t* cr, const Ctx& ctx, const std::vector<NeedleDressing>& extras);
void drawFlocks(cairo_t* cr, const Ctx& ctx, const std::vector<Flock>& flocks);

// ---- the tile (w8.cpp) ------------------------------------------------------------------------

struct Options {
    bool sky = true, vectors = true;
};
void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options);
// A pixel size the sky can use: an unusable one paints as 1, a tiny one
// is held where the sky's margin buffers stay bounded.
double usablePixelSize(double pixelSize);

}  // namespace gfx::w8
