// The Coral Coast ground (world 0) inside: the 1200-unit sections a stage is
// dealt from (level, section) alone, the continuous terrain field they
// shape, the pixel pass that colours a tile from it and the object passes.
// Shared by the world-0 files and their tests; only paintGroundW0 leaves
// the module. Everything here is pure and reentrant: painter threads may
// build the same section, or paint two tiles, at once.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "gfx/core/noise.h"
#include "gfx/core/paintmath.h"

namespace gfx::w0 {

using pm::k2Pi14;
using pm::kHalfPi14;
using pm::kPi14;

// Terrain channels a blob adds itself to.
enum BlobFlag : std::int32_t {
    Land = 0x001,
    Jungle = 0x002,
    Grass = 0x004,
    Rock = 0x008,
    Reef = 0x010,
    Mud = 0x020,
    Mangrove = 0x040,
    Lagoon = 0x080,  // water no deeper than 0.22
    Shoal = 0x100,   // water no deeper than 0.14
};

// A capsule of terrain: the points closer than r to the segment a-b.
struct Blob {
    double ax = 0, ay = 0, bx = 0, by = 0;  // stage units; equal ends make a disc
    double r = 0;                           // radius
    std::int32_t flags = 0;                 // BlobFlag bits
};

enum class ObjKind : std::int32_t {
    BigFish, Kelp, Coral, Fish, Turtle, Starfish, Wreck, Cannon, Rock, Driftwood, Buoy, Boat,
    Jetty, Barrel, Crate, Roots, Path, Garden, NetRack, House, Tree, Palm, Lighthouse,
};

// One placed thing. Painters draw it in a frame moved to (x, y).
struct Obj {
    ObjKind kind = ObjKind::BigFish;
    double x = 0, y = 0;      // stage position of the anchor
    double size = 0;          // field units; a school's radius, a jetty's length
    double angle = 0;         // radians
    std::int32_t variant = 0; // the look; a Fish school's number of fish
    std::uint32_t seed = 0;   // the painter's own random stream
    double x2 = 0, y2 = 0;    // a Path's second end; 0 elsewhere
};

enum class RegionKind : std::int32_t { OpenSea, Reef, Sandbank, Village, Isles, Atoll, WreckSite, Lighthouse };

// One 1200-unit band of the stage: stage y [1200 index, 1200 index + 1200).
struct Section {
    std::int32_t index = 0;
    RegionKind kind = RegionKind::OpenSea;
    std::uint32_t seed = 0;   // of its noise and of its random stream
    double depth = 0.8;       // water depth far from land
    double shelf = 60;        // distance off the coast over which the water deepens
    double rise = 40;         // distance inland over which the ground rises
    double coastNoise = 20;   // amplitude of the coarse noise on the distances
    double surf = 1;          // width scale of the surf band
    double waves = 0.5;       // density of the wave crests
    std::vector<Blob> blobs;
    std::vector<Obj> objs;    // drawing order within a pass
};

// xorshift32; a draw steps once and gives 24 bits in [0, 1).
struct Rng {
    std::uint32_t x = 1;
    std::uint32_t step() {
        pm::xorshift32(x);
        return x;
    }
    double u() { return (step() & 0xFFFFFFu) * (1.0 / 16777216.0); }
    // An object's painter seed, 1..2^30.
    std::uint32_t seed() { return static_cast<std::uint32_t>(static_cast<std::int32_t>(u() * 1073741824.0)) + 1; }
};

inline std::uint32_t fmix(std::uint32_t x) {
    x ^= x >> 15;
    x *= 0x2c1b3c6du;
    x ^= x >> 12;
    x *= 0x297a2d39u;
    x ^= x >> 15;
    return x;
}

inline double sstep(double t) {
    if (t < 0) return 0;
    if (t > 1) return 1;
    return t * t * (3 - 2 * t);
}

// The terrain at one stage point.
struct Field {
    double height = 0;    // above the water line, or minus the depth
    double coast = 0;     // signed distance to the coast: < 0 on land, clamped to +-400
    double rockDist = 0;  // signed distance to rocky ground, clamped to +-400
    double jungle = 0, grass = 0, rock = 0, reef = 0, mud = 0, mangrove = 0, lagoon = 0;  // 0..1
    double surf = 0, waves = 0;  // the section's own
};

// The sections one tile reaches, first .. first + 1 (not game::World).
struct World {
    std::int32_t first = 0;
    std::vector<Section> sections;
};

// --- sections (w0_sections.cpp) ---
RegionKind regionKind(int level, int s);
Section buildSection(int level, int s);

// A placement pass: up to `max` objects of `kind` at x = x0 + w u,
// y = base + 150 + 900 u, none closer than `spacing` to another of the
// pass, where `test` accepts the field. `keep`, when given, may refuse an
// accepted spot (it still counts). `draws` takes the object's own draws.
struct Scatter {
    ObjKind kind;
    int attempts, max;
    double spacing, x0, w;
    std::function<bool(const Field&)> test;
    std::function<void(Obj&, Rng&)> draws;
    std::function<bool(double, double)> keep = nullptr;
};
// Returns the positions it accepted, in order.
std::vector<std::pair<double, double>> scatter(Section& s, Rng& rng, const Scatter& pass);

void buildOpenSea(Section& s, Rng& rng);
void buildReef(Section& s, Rng& rng);
void buildSandbank(Section& s, Rng& rng);
void buildVillage(Section& s, Rng& rng);
void buildWreck(Section& s, Rng& rng);
void buildLighthouse(Section& s, Rng& rng);
void fishSchools(Section& s, Rng& rng, int count);

// --- terrain and colour (w0_field.cpp) ---
Field fieldOf(const Section& s, double x, double y);
// The field across the warped join of two sections, as tiles see it.
Field fieldAt(const World& w, double x, double y);
// How far the pixel pass samples beyond the tile: the shadows reach 16
// units up-left, so the margin must be wider than that.
constexpr int kGridMargin = 18;
// Colours every pixel of cr's image surface (nothing on a surface without
// pixels). `margin` is for tests that show what a narrower one did.
void fillPixels(cairo_t* cr, const World& w, int tile, double pixelSize, int level, int margin = kGridMargin);
// Entries of a grid cell: the field up to surf, then the slopes of height
// along stage x and y.
enum Cell { cHeight, cCoast, cRockDist, cJungle, cGrass, cRock, cReef, cMud, cMangrove, cLagoon, cSurf, cGradX, cGradY,
            kCellFloats };
// Water, land, or their mix over an edge one pixel (at least 0.6 unit) wide.
noise::RGB shoreColor(const float* cell, double x, double y, double grain, double mottle, double light,
                      double pixelSize, std::uint32_t seed);
noise::RGB waterColor(const float* cell, double x, double y, double grain, double mottle);
noise::RGB landColor(const float* cell, double x, double y, double grain, double mottle, double light,
                     double pixelSize, std::uint32_t seed);
void crowns(double x, double y, double cell, std::uint32_t salt, double* top, double* slope, double* tone);
std::uint32_t mixu(std::uint32_t a, std::uint32_t b, double t);

// --- the tile (w0.cpp) ---
World worldOf(int level, int tile);
// The grade tint of a level (any integer).
std::uint32_t gradeOf(int level);
int passOf(ObjKind kind);
// An object's painter, with the section that holds it (mangrove roots ask
// its field) and the tile's top edge in stage y (a Path draws in tile
// coordinates).
using ObjDraw = void (*)(cairo_t* cr, const Obj& o, const Section& s, double top);
// Draws the objects of one pass that may touch the tile: each in a frame
// moved to its anchor (a Path in tile coordinates), through `draw`.
void paintPass(cairo_t* cr, const World& w, int tile, int pass, ObjDraw draw);
// The kind's own painter; a kind above the last draws nothing.
void paintObject(cairo_t* cr, const Obj& o, const Section& s, double top);
// The wave crests: one may sit in each 34-unit cell of the stage, where
// the water is deep and open and the section's wave density lets it.
struct Crest {
    bool drawn = false;
    double x = 0, y = 0;  // stage centre
    double k = 0;         // strength, 0..1
    double L = 0, T = 0;  // half-length and tilt
    bool fleck = false;   // a foam fleck over it
    std::uint32_t q = 0;  // the cell's hash, whose fields pick all of the above
};
// The first and last rows of cells a tile's crests come from.
std::pair<int, int> crestRows(int tile);
Crest crestAt(const World& w, int level, int row, int col);
void paintCrests(cairo_t* cr, const World& w, int tile, int level);
// The whole tile, its objects drawn through `draw` (paintObject in play).
void paintTile(cairo_t* cr, int level, int tile, double pixelSize, ObjDraw draw);

}  // namespace gfx::w0
