// The Jungle Planet ground (world 6) inside: eight area kinds (forest,
// river, temple court, clearing, falls, swamp, mushroom grove, lake), one
// per 1200-unit section, meeting along wavy seams with a dark line. Every
// pixel gets its colour from the painter's own loop; then the items of the
// tile (trees, plants, rocks, ruins, eyes, vines, fireflies, mist puffs)
// are gathered, sorted and drawn by layer, and mist, a multiplied tint and
// added light shafts lie over all but the topmost layer. Shared by the w6
// files and their tests; only paintGroundW6 leaves the module. All of it is
// pure and reentrant: painter threads paint several tiles at once.
//
// Coordinates: x is the tile's unit column (0..600); stage y grows up the
// level; tile t covers y 400 t .. 400 t + 400 and unit row r of the tile
// shows y = Ctx::top - r. Items are drawn at (x, row).
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "art/ground/pixel_size.h"
#include "gfx/core/noise.h"
#include "gfx/core/paintmath.h"

namespace gfx::w6 {

using u32 = std::uint32_t;
using RGB = gfx::noise::RGB;

using pm::kPi;
constexpr double kTau = 2 * pm::kPi;

// ---- hashes and the random stream (w6.cpp) -----------------------------------------

inline u32 fin(u32 h) { return gfx::noise::fmix(h); }
inline u32 latticeHash(int i, int j, u32 seed) { return gfx::noise::latticeHash(i, j, seed); }
inline double unit(u32 h) { return (h & 0xFFFFFFu) / 16777215.0; }
inline u32 lowbias(u32 h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}
// A candidate's own uniform value for salt k.
inline double pick(u32 h, u32 k) { return unit(lowbias(h ^ k)); }

using pm::floorDiv;
inline double clamp01(double t) { return t < 0 ? 0 : t > 1 ? 1 : t; }
// 3t^2 - 2t^3 of t clamped to 0..1.
inline double smooth(double t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

// xorshift32, stepped before each draw; a zero seed would stay zero.
struct Rng {
    u32 x;
    explicit Rng(u32 seed) : x(seed ? seed : 0x9E3779B9u) {}
    double operator()() {
        pm::xorshift32(x);
        return unit(x);
    }
    double in(double lo, double hi) { return lo + (*this)() * (hi - lo); }
    // lo + one of n values; a draw of exactly 1 still stays below lo + n.
    int count(int lo, int n) { return lo + static_cast<int>((*this)() * n * 0.99999); }
    double angle() { return (*this)() * 6.28; }
};

// ---- the level and the tile (w6.cpp) ------------------------------------------------

struct JungleMood {
    u32 tint;       // multiplied over the tile
    double shafts;  // light shaft strength, 0: none
    double glow;    // strength of glowing items
    double mist;    // mist strength, 0: none
};
const JungleMood& moodOf(int level);

enum Area : int { AreaForest, AreaRiver, AreaTemple, AreaClearing, AreaFalls, AreaSwamp, AreaGrove, AreaLake };

struct Ctx {
    int level = 0;
    u32 seed = 0;
    double y0 = 0, y1 = 400;  // stage y of the bottom and top edges
    double top = 400;         // stage y of row 0
    int firstSection = 0;
    int areas[8] = {};  // kinds of sections firstSection .. + 7
    JungleMood mood{};
};
Ctx ctxOf(int level, int tile);

// ---- areas, seams, landmarks (w6_areas.cpp) -----------------------------------------

void shuffled(int level, int block, int out[8]);
int areaOfSection(int level, int section);
// The kind of a section, from the tile's cache when it holds it.
int areaOf(const Ctx& ctx, int section);

struct Mix {
    int lower = 0, upper = 0;
    int lowerSection = 0, upperSection = 0;
    double d = 0;  // signed distance from the wavy boundary, positive above
};
Mix mixAt(const Ctx& ctx, double x, double y);
// The area a point lies in (the side of the boundary it is on) and its section.
struct Place {
    int area = 0, section = 0;
};
Place placeOf(const Ctx& ctx, double x, double y);

// The base colour of tile point (x, row), seams blended.
RGB baseColour(const Ctx& ctx, double x, double row);

struct River {
    double centreX = 0, halfWidth = 0;
};
River riverAt(const Ctx& ctx, double y);
// Weight of the river's rapids at y, 0..1.
double rapids(const Ctx& ctx, double y);

struct Falls {
    double y = 0, x = 0, poolX = 0, poolY = 0, size = 0, angle = 0;
};
Falls fallsOf(const Ctx& ctx, int section);
double fallsEdge(const Ctx& ctx, const Falls& f, double x, int section);
double poolDist(const Ctx& ctx, const Falls& f, double x, double y);
double upperStreamX(const Falls& f, double y);
double outflowX(const Falls& f, double y);

struct TempleSite {
    double cx = 0, cy = 0, half = 0, angle = 0;
};
TempleSite templeOf(const Ctx& ctx, int section);
// The court's square distance of (x, y): max(|u|, |v|) in its own axes.
double courtDistance(const TempleSite& t, double x, double y);
double templePathX(const TempleSite& t, double y);

// ---- base colours (w6_colours.cpp) --------------------------------------------------

RGB areaBase(const Ctx& ctx, int kind, int section, double x, double y);
RGB jungleFloor(const Ctx& ctx, double x, double y);
RGB paving(double x, double y, u32 seed, double moss, const RGB& under);
// The lake value: water above 0.62, highest in the middle of the width.
double lakeValue(const Ctx& ctx, double x, double y);

// ---- items (w6_gather.cpp, w6_items.cpp) --------------------------------------------

enum Kind : u32 {
    Crown, Palm, Bush, Fern, Rock, Stone, Flowers, LilyPad, Reeds, Mangrove,
    Shroom, Pods, Log, Temple, Wall, Pillar, Eyes, Vine, Firefly, Mist
};
constexpr u32 kShadow = 0x100;

struct Item {
    std::int32_t layer = 0;  // 0..7 under the atmosphere, 8 above it
    double x = 0, y = 0;     // tile column, stage height
    double size = 0;
    u32 kind = 0;
    u32 flags = 0;  // bits 0..7 variant, kShadow
    u32 seed = 0;
    bool operator==(const Item&) const = default;
};

// Appends the tile's items, pass by pass; where an item stands depends on
// the level and its stage position only, never on the tile.
void gather(const Ctx& ctx, std::vector<Item>& items);
// Whether a plant of radius r at stage (x, y) keeps clear of the section's
// cliff, pool and streams, or of its temple court and path.
bool fallsFree(const Ctx& ctx, int section, double x, double y, double r);
bool templeFree(const Ctx& ctx, int section, double x, double y, double r);

// Draws one item at (x, Ctx::top - y) in tile units; leaves cairo's path
// empty and its matrix, operator, cap and fill rule as found.
void paintItem(cairo_t* cr, const Ctx& ctx, const Item& item, double pixelSize);

// The drawing kit of the item painters. circle and ellipse start a new
// sub-path; fills and strokes consume the path unless kept.
void circle(cairo_t* cr, double x, double y, double r);
// The unit circle under translate(x, y), rotate(angle), scale(rx, ry).
void ellipse(cairo_t* cr, double x, double y, double angle, double rx, double ry);
void fill(cairo_t* cr, u32 c, double a, bool keep = false);
void stroke(cairo_t* cr, double width, u32 c, double a, bool keep = false);
struct Stop {
    double at;
    u32 c;
    double a = 1;
};
void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops, bool keep = false);
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool keep = false);
// A glow: a full circle of radius r filled from c at alpha a in the middle
// to transparent at the rim.
void glow(cairo_t* cr, double x, double y, double r, u32 c, double a);
// How lit a direction is (radians, y down): 1 toward the upper left.
inline double litBy(double a) { return 0.5 + 0.5 * std::cos(a + 2.36); }
constexpr u32 kInk = 0x020805;  // shadows

// The painters behind paintItem. Those that return a count return how many
// of their optional parts they drew (the tests read them).
struct Lobe {
    double x, y, r, phase;
};
std::vector<Lobe> crownLobes(double r, u32 seed, bool big);
void lobePath(cairo_t* cr, double cx, double cy, double r, double phase, int bumps);
void crownShadow(cairo_t* cr, double x, double y, double r, u32 seed, double off);
// Blossoms drawn.
int crown(cairo_t* cr, double x, double y, double r, int palette, u32 seed, double pixelSize);
void bush(cairo_t* cr, double x, double y, double r, u32 seed);
void mangroveRoots(cairo_t* cr, double x, double y, double size, u32 seed);
void palm(cairo_t* cr, double x, double y, double size, u32 seed, bool shadow);
void frondPath(cairo_t* cr, double x, double y, double angle, double length, double width, double bend, int segments);

void fern(cairo_t* cr, double x, double y, double size, u32 seed);
void reeds(cairo_t* cr, double x, double y, double size, u32 seed);
void pods(cairo_t* cr, double x, double y, double size, u32 seed, double glow);
struct Patch {
    int leaves = 0, flowers = 0;
};
Patch flowers(cairo_t* cr, double x, double y, double r, int style, u32 seed);
void shroom(cairo_t* cr, double x, double y, double r, int palette, u32 seed, bool shadow, double glow);
// Veins drawn.
int lilyPad(cairo_t* cr, double x, double y, double r, int variant, u32 seed);
// Leaves drawn.
int vineOver(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, u32 seed, double pixelSize);
// Pairs drawn.
int eyes(cairo_t* cr, double x, double y, u32 seed, double glow);

void rockPath(cairo_t* cr, double x, double y, double r, u32 seed);
void rock(cairo_t* cr, double x, double y, double r, u32 seed, int setting);
void logItem(cairo_t* cr, double x, double y, double size, u32 seed);
void block(cairo_t* cr, double x, double y, double w, double h, u32 colour, double bevel);
void wall(cairo_t* cr, double x, double y, double size, u32 seed, double pixelSize);
void pillar(cairo_t* cr, double x, double y, u32 seed);
// The stepped temple's measures for half side H: five tiers' half sides,
// the top riser's inner edge, and the stairway's steps.
struct TempleSteps {
    double tier[5] = {};
    double topRiser = 0;
    int steps = 0;
};
TempleSteps templeSteps(double H);
void temple(cairo_t* cr, const Ctx& ctx, const Item& item, double x, double row, double pixelSize);

// ---- the tile (w6.cpp) --------------------------------------------------------------

struct Options {
    bool base = true, items = true, atmosphere = true;
    // Draws these instead of the gathered items, when set (tests).
    const std::vector<Item>* given = nullptr;
};
// What the last paintTile on this thread did (tests and benchmarks).
struct Tally {
    int items = 0;      // gathered
    int drawn = 0;      // after culling, all layers
    int mistBlobs = 0;  // atmosphere mist
    int shafts = 0;
    int tints = 0;
};
Tally& tally();
// The tile as paintGroundW6 paints it, with the passes `options` leaves on.
void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options);

}  // namespace gfx::w6
