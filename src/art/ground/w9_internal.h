// The hive ground (world 9) inside: eight region kinds (honeycomb, brood
// cells, tunnels, fungus, resin rivers, abyss, cocoon silk, plates) in
// sections 1200 units long, a seeded permutation of the kinds per block of
// eight, meeting over ragged seams. Every pixel is coloured from its stage
// point by its kind's model; then each kind 2..7 in the tile draws its
// vector layer, trimmed by the kind's cover mask. Shared by the w9 files
// and their tests; only paintGroundW9 leaves the module. All of it is pure
// and reentrant.
//
// Coordinates: stage x runs 0..600, stage y grows up the stage; the pixel
// models take v = -y (down the screen). The layers draw a stage point
// (x, y) at cairo (x, top - y), top being the tile's upper stage edge.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/core/noise.h"
#include "gfx/core/paintmath.h"

namespace gfx::w9 {

using u32 = std::uint32_t;
using RGB = gfx::noise::RGB;

using pm::kPi;

// ---- plan (w9_plan.cpp) ----------------------------------------------------------

enum Kind { Comb, Brood, Tunnels, Fungus, Resin, Abyss, Cocoons, Plates };

// The two steps of the world's hash: combine folds a word in, finish
// scatters it and never gives 0.
u32 combine(u32 h, u32 v);
u32 finish(u32 h);
// The level state every noise, phase and layer of the world starts from.
u32 levelSeed(int level);
// The kinds 0..7 of block `block` (sections 8 block .. 8 block + 7).
void blockPerm(int level, int block, int out[8]);

struct Plan {
    int level = 0;
    int firstSection = 0;  // kinds[i] is the kind of section firstSection + i
    int kinds[6] = {};
    u32 seed = 1;
};
Plan planOf(int level, int tile);
// The kind of section s as the plan knows it (clamped to its six).
int kindAt(const Plan& plan, int section);

// The kinds at stage point (x, y): kindA below a seam, kindB above it and
// the weight of kindB, 0 away from seams (kindA == kindB).
struct Regions {
    int a = 0, b = 0;
    double w = 0;
};
Regions regionsAt(const Plan& plan, double x, double y);
// How much of stage point (x, y) shows kind k: 1 inside, 0 outside, the
// blend weight in a seam.
double share(const Plan& plan, int k, double x, double y);

// ---- pixel models (w9_pixels.cpp) ---------------------------------------------------

// The flat-topped hexagon cell of a point, for centre-to-corner size z.
struct HexCell {
    int q = 0, r = 0;
    double cx = 0, cy = 0, dx = 0, dy = 0;
    double edge = 0;  // distance to the nearest edge, positive inside
    double nx = 0, ny = 0;
    double inradius = 0;
};
HexCell hexAt(double x, double y, double z);
double spec(double nx, double ny, double p);
u32 cmix(u32 a, u32 b, double t);
RGB hiveFloor(double x, double v, u32 s);

struct Ledges {
    double left = 0, right = 0;
};
Ledges ledges(double v, u32 s);

struct CombStyle {
    double cellSize, wallWidth;
    u32 wallColorA, wallColorB;
    double breakThreshold;
    bool allFilled;
};
extern const CombStyle kComb;       // the honeycomb kind
extern const CombStyle kResinBank;  // the banks of the resin rivers: never broken, all filled

RGB plates(double x, double v, double z, u32 s, u32 c1, u32 c2, u32 c3, double b, double ring);
RGB combPx(double x, double v, u32 s, double b, const CombStyle& style);
RGB broodPx(double x, double v, u32 s, double b);
RGB fungusPx(double x, double v, u32 s);
RGB abyssPx(double x, double v, u32 s, double b);
RGB silkPx(double x, double v, u32 s);

// One channel sampled at depth v for the point x.
struct Channel {
    double offset = 0;  // across the channel, negative on its left
    double halfWidth = 0;
    double slope = 0;  // d centre / dv
};
struct ChannelPair {
    Channel first, second;
};
ChannelPair tunnelPair(double x, double v, u32 s);
ChannelPair riverPair(double x, double v, u32 s);
RGB tunnelOne(const Channel& ch, double x, double v, u32 s, double b);
RGB resinOne(double offset, double halfWidth, double x, double v, u32 s, double b);

// The colour of region kind `kind` at (x, v); any kind outside 0..6 is plates.
RGB regionPx(int kind, double x, double v, u32 s, double b);

// A channel value packed into a byte: c 255 + 0.5 truncated, clamped.
u32 packChannel(double c);

// ---- layers (w9_layers.cpp) --------------------------------------------------------

struct Painter {
    cairo_t* cr = nullptr;
    const Plan* plan = nullptr;
    int tile = 0;
    double top = 0;  // stage y of the tile's upper edge
};

// The seed of a layer for one band, from its salt and tag.
u32 layerSeed(u32 s, u32 salt, int band, u32 tag);

// A layer's xorshift32 stream: each value in [0, 1).
struct Stream {
    u32 x;
    explicit Stream(u32 seed) : x(seed) {}
    double operator()() {
        pm::xorshift32(x);
        return (x & 0xFFFFFFu) * (1.0 / 16777216.0);
    }
};

// What a layer did with one band, for the tests: the values its main
// stream and its second stream (the abyss's threads) gave, how many
// objects it drew, the smallest fungus cap and the deepest vein.
struct LayerLog {
    int values = 0, second = 0, drawn = 0;
    double smallestCap = 1e9;
    int deepestVein = -1;
};

void paintTunnelGlows(const Painter& p, int band, LayerLog* log = nullptr);
void paintFungus(const Painter& p, int band, LayerLog* log = nullptr);
void paintResinInsects(const Painter& p, int band, LayerLog* log = nullptr);
void paintArches(const Painter& p, int band, LayerLog* log = nullptr);
void paintCocoons(const Painter& p, int band, LayerLog* log = nullptr);
void paintVeins(const Painter& p, int band, LayerLog* log = nullptr);
// The layer of `kind` for the bands tile - 1 .. tile + 1; kinds 0, 1 and
// any outside 2..7 draw nothing.
void paintFigures(const Painter& p, int kind);

// ---- tile (w9.cpp) -------------------------------------------------------------

// How much of each pixel of a w x h tile a kind covers, 0..255, rows of
// width w. A tile meets at most one seam, so two slots do; the third is
// spare.
struct Covers {
    int w = 0, h = 0;
    int kind[3] = {-1, -1, -1};
    std::vector<unsigned char> mask[3];
    // The mask of kind k, taking the first free slot for a new kind.
    std::vector<unsigned char>& of(int k);
};
// The covers alone, as the pixel pass records them.
Covers coversOf(const Plan& plan, int tile, double pixelSize, int w, int h);
// The colour inside a seam: kind b's share w of a and b, darker toward
// the middle.
RGB seamColour(const RGB& a, const RGB& b, double w);

struct Options {
    bool pixels = true, layers = true;
};
void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options);

}  // namespace gfx::w9
