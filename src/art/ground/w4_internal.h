// The Ice Moon ground (world 4) inside: sea ice, glacier, snowfield,
// needle field, frozen falls, hot springs, crystal field and a pack-ice
// channel in sections about 1200 units long that meet along a narrow,
// warped seam line. Every pixel gets a base colour from its stage point,
// then eight object passes draw on top, then a per-level grade rewrites
// every pixel. Shared by the w4 files and their tests; only paintGroundW4
// leaves the module. All of it is pure and reentrant.
//
// Coordinates: stage x runs 0..600 across the tile, stage Y grows up the
// stage. The object passes draw a stage point (x, Y) at cairo (x, -Y).
#pragma once

#include <array>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "art/ground/pixel_size.h"
#include "gfx/core/noise.h"
#include "gfx/core/paintmath.h"

namespace gfx::w4 {

using u32 = std::uint32_t;
using RGB = gfx::noise::RGB;

using pm::kPi;
constexpr u32 kA = 0x27d4eb2du;
constexpr u32 kB = 0x165667b1u;

inline u32 fin(u32 h) { return gfx::noise::fmix(h); }
inline double unit(u32 h) { return (h & 0xFFFFFFu) / 16777215.0; }
// A floor as a hash input: through a signed word, so negative cells wrap
// as two's complement instead of being undefined.
inline u32 cellOf(double v) { return static_cast<u32>(static_cast<std::int32_t>(std::floor(v))); }
inline u32 word(int v) { return static_cast<u32>(v); }
using pm::floorDiv;

// The level's constants.
struct Level {
    int level = 0;
    u32 seed = 0;
    double offset = 0;  // shifts the section grid, 0..600
    // kindOf of sections kindsFirst .. kindsFirst + kindsCount - 1, worked
    // out once: a pixel asks for its kinds several times, and each answer
    // costs two shuffles. Empty in a Level not made by levelOf.
    static constexpr int kKinds = 128;
    int kindsFirst = 0, kindsCount = 0;
    std::array<std::int8_t, kKinds> kinds{};
};
Level levelOf(int level);

// xorshift32 stream of the object passes; a zero seed would stick at 0.
struct Rng {
    u32 x;
    explicit Rng(u32 seed) : x(seed ? seed : 0x9e3779b9u) {}
    u32 step() {
        pm::xorshift32(x);
        return x;
    }
    double operator()() { return unit(step()); }
};

// ---- sections (w4.cpp) -------------------------------------------------------------

enum Kind : int { Sea, Glacier, Snowfield, Needles, Falls, Springs, Crystals, Channel };

// Lower edge of section k, jittered by up to 120 units.
double boundary(const Level& L, int k);
int sectionOf(const Level& L, double Y);
int kindOf(const Level& L, int s);

// Which two kinds meet at a point and the weight t of the upper one.
struct Region {
    int below = 0, above = 0;
    double t = 0;
    int dominant() const { return t < 0.5 ? below : above; }
    double presence(int k) const { return (below == k ? 1 - t : 0) + (above == k ? t : 0); }
};
Region regionAt(const Level& L, double x, double Y, bool wide);
// How often this thread's regionAt has evaluated the seam warp (tests).
long long& warpCount();

u32 mixu(u32 a, u32 b, double t);

// ---- plates (w4_pixels.cpp) --------------------------------------------------------

struct PlateCfg {
    double cell, warp, warpScale, radius, radiusVar, gap, gapVar, ridge, openChance;
    u32 salt;
};
extern const PlateCfg kRock, kSeaPlates, kPackPlates, kBasalt;

struct Plate {
    u32 id = 0;
    double edge = 0;
    double nx = 0, ny = 0;  // outward normal toward the border, stage axes
    double gap = 0;
    bool open = false;
    double pairRand = 0;
};
Plate plateAt(const Level& L, double x, double Y, const PlateCfg& cfg);

// ---- pixels (w4_pixels.cpp) --------------------------------------------------------

RGB pxKind(const Level& L, int kind, double x, double Y);
RGB rockPx(const Level& L, double x, double Y, u32 c0, u32 c1, u32 c2, u32 c3);
RGB pxSea(const Level& L, double x, double Y);
RGB pxChannel(const Level& L, double x, double Y);
RGB pxFalls(const Level& L, double x, double Y);
// The base colour of a stage point, blended across a seam.
RGB baseAt(const Level& L, double x, double Y);

// The frozen river of the falls kind and the open channel of the channel
// kind, shared by their pixels and objects.
double riverCentre(const Level& L, double Y);
double riverHalfWidth(double Y);
double channelCentre(const Level& L, double Y);
double channelHalfWidth(double Y);
double moraineCentre(const Level& L, double Y);

// ---- grade (w4.cpp) ----------------------------------------------------------------

// Rewrites the pixels of s as the level's grade; rows top .. of the tile
// whose top edge is stage Y topY.
void grade(cairo_surface_t* s, const Level& L, double topY, double pixelSize);

// ---- objects (w4_objects.cpp, w4_scatter.cpp) ----------------------------------------

struct P {
    double x = 0, y = 0;
};
using Pts = std::vector<P>;

Pts blob(Rng& r, double cx, double cy, double R, int n, double j, double rot);
Pts shifted(const Pts& pts, double dx, double dy, double k, P c);
void curvy(cairo_t* cr, const Pts& pts);
void polygon(cairo_t* cr, const Pts& pts);

// Fills and strokes in 0xRRGGBB at alpha a; keep leaves the path.
void fill(cairo_t* cr, u32 c, double a, bool keep = false);
void stroke(cairo_t* cr, double width, u32 c, double a);
struct Stop {
    double at;
    u32 c;
    double a = 1;
};
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool keep = false);
void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops);
// The unit circle through translate(x, y), rotate(angle), scale(sx, sy),
// added as a path.
void ellipse(cairo_t* cr, double x, double y, double angle, double sx, double sy);
void circle(cairo_t* cr, double x, double y, double r);

// A cell's density draw u keeps it up to and with the density.
inline bool keeps(double u, double density) { return !(u > density); }

// The first draws of a glacier crevasse cell (i, j): a group of `count`
// parallel crevasses; empty when the density draw says so.
struct CrevasseCell {
    bool empty = true;
    double X = 0, Y0 = 0, angle = 0, spacing = 0, stagger = 0;
    int count = 0;
};
CrevasseCell crevasseCell(Rng& r, int i, int j);
// The stage point of a snow-mound cell after its density and position
// draws (empty: nullopt-like, `ok` false), and of a needle cell after its
// position draws.
struct Spot {
    bool ok = false;
    double x = 0, Y = 0;
};
Spot moundSpot(Rng& r, int i, int j);
Spot needleSpot(Rng& r, int i, int j);

// Visits the cells of a grid sub-pass (rows ch high), rows from the bottom
// of the window up, columns -1..lastCol, each with its stream.
template <class F>
void forCells(const Level& L, double tileY, double ch, double margin, int lastCol, u32 salt, F&& f) {
    for (int j = floorDiv(tileY - margin, ch), jn = floorDiv(tileY + 400 + margin, ch); j <= jn; ++j)
        for (int i = -1; i <= lastCol; ++i) {
            Rng r(fin(L.seed ^ word(i) * kA ^ word(j) * kB ^ salt));
            f(i, j, r);
        }
}

// A candidate that passed its region gate: which pass, where (stage).
struct Candidate {
    int pass = 0;  // index into the sub-pass table order
    double x = 0, Y = 0;
    bool operator==(const Candidate&) const = default;
};
// Where the passes of this thread record their candidates (tests); null:
// nowhere.
std::vector<Candidate>*& recorder();
inline void record(int pass, double x, double Y) {
    if (auto* r = recorder()) r->push_back({pass, x, Y});
}
// Sub-pass numbers as recorded.
enum SubPass : int {
    kBankBoulders, kLedge, kSpray, kFloes, kBankRocks, kMounds, kSpikes, kCappedRocks, kTracks, kSled,
    kCrevasses, kMoraine, kDrift, kCracks, kPits, kClusters, kSpringsPass, kNeedleCells, kNeedlesPass
};

// Region gates of a candidate.
bool gate(const Level& L, int kind, double x, double Y, double threshold, double* presence = nullptr);

void drawFalls(cairo_t* cr, const Level& L, double tileY);
void drawChannel(cairo_t* cr, const Level& L, double tileY);
void drawSnow(cairo_t* cr, const Level& L, double tileY);
void drawGlacier(cairo_t* cr, const Level& L, double tileY);
void drawSea(cairo_t* cr, const Level& L, double tileY);
void drawCrystals(cairo_t* cr, const Level& L, double tileY);
void drawSprings(cairo_t* cr, const Level& L, double tileY);
void drawNeedles(cairo_t* cr, const Level& L, double tileY);

// One ice needle, as collected and sorted by drawNeedles.
struct Needle {
    double x = 0, y = 0, halfWidth = 0, height = 0, lean = 0;
    u32 colour = 0;
    double alpha = 0;
};
// The needles of a tile in drawing order.
std::vector<Needle> needlesOf(const Level& L, double tileY);

// ---- the tile (w4.cpp) ---------------------------------------------------------------

struct Options {
    bool pixels = true, objects = true, grade = true;
};
void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options);

}  // namespace gfx::w4
