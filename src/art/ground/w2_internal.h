// The City of Lights ground (world 2) inside: a night city seen from
// straight above, drawn with cairo alone. The stage is cut into 1200-unit
// sections, each one of eight region kinds painted by its region painter
// and masked in over the section below; boundary streets cross every
// section boundary; everything that glows is gathered as lights and added
// in one pass. Shared by the w2 files and their tests; only paintGroundW2
// leaves the module. Everything here is pure and reentrant: painter threads
// paint several tiles of a level at once; the three pattern images are
// built once and only read after.
//
// Coordinates: after the tile painter's one translation a stage point
// (x, Y) is drawn at user point (x, -Y), so north (larger Y) is up and
// more negative in user y. Every record below uses these user coordinates.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "art/ground/pixel_size.h"
#include "gfx/core/paintmath.h"

namespace gfx::w2 {

using u32 = std::uint32_t;

using pm::kPi;

// ---- hashes and the generator ---------------------------------------------------

// The file's integer hash; never 0. b and c are 0 where a use names fewer
// inputs.
inline u32 hash4(u32 seed, u32 a, u32 b = 0, u32 c = 0) {
    u32 h = ((a + 0x7f4a7c15u) ^ seed ^ 0x9e3779b9u) * 0x85ebca6bu;
    h ^= h >> 13;
    h ^= b + 0x165667b1u;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    h ^= c + 0x27d4eb2du;
    h *= 0x85ebca6bu;
    h ^= h >> 15;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    return h ? h : 1;
}

// A coordinate as a hash input: truncated towards zero through a signed
// word, since a negative double converted straight to unsigned is
// undefined (user y is negative).
inline u32 word(double v) { return static_cast<u32>(static_cast<std::int32_t>(v)); }

// xorshift32; each element of the city seeds its own from hash4.
struct Rng {
    u32 s;
    explicit Rng(u32 seed) : s(seed ? seed : 1) {
        next();
        next();
    }
    u32 next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // [0, 1) in steps of 2^-24.
    double unit() { return (next() & 0xffffffu) * (1.0 / 16777216.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int pick(int n) {
        const int k = static_cast<int>(unit() * n);
        return k < n - 1 ? k : n - 1;
    }
};

// ---- colours ------------------------------------------------------------------------
// Blends per channel on 0..255, rounded, t clamped to [0, 1]: the paint
// kit's mixes written out.

u32 blend(u32 c, u32 target, double t);
inline u32 dark(u32 c, double t) { return blend(c, 0x000000, t); }
inline u32 light(u32 c, double t) { return blend(c, 0xffffff, t); }
// Sets the source to c at opacity a.
void src(cairo_t* cr, u32 c, double a = 1);
void stop(cairo_pattern_t* p, double offset, u32 c, double a = 1);

// A colour stop of a gradient.
struct Stop {
    double at = 0;
    u32 rgb = 0;
    double a = 1;
};
// Fills the current path with the linear gradient from (x0, y0) to (x1, y1).
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
// Fills the current path with the radial gradient from the circle
// (x0, y0, r0) to the circle (x1, y1, r1).
void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops);

// The shapes most things are made of, filled or stroked at once.
inline void fillRect(cairo_t* cr, double x, double y, double w, double h, u32 c, double a = 1) {
    cairo_rectangle(cr, x, y, w, h);
    src(cr, c, a);
    cairo_fill(cr);
}
inline void fillDisc(cairo_t* cr, double x, double y, double r, u32 c, double a = 1) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    src(cr, c, a);
    cairo_fill(cr);
}
inline void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, u32 c, double a = 1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    src(cr, c, a);
    cairo_stroke(cr);
}
inline void strokeRect(cairo_t* cr, double x, double y, double w, double h, double width, u32 c, double a = 1) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_line_width(cr, width);
    src(cr, c, a);
    cairo_stroke(cr);
}

// ---- records ------------------------------------------------------------------------

// Something that glows, added by flush: a round glow, or a beam of length
// r from (x, y) along the unit vector (dx, dy).
struct Light {
    double x = 0, y = 0;  // user point: the centre, or the beam's origin
    double r = 0;         // radius, or beam length
    u32 rgb = 0;
    double a = 0;          // opacity at the centre or origin
    double dx = 0, dy = 0;  // beam direction; both 0 for a round glow
};
using Lights = std::vector<Light>;

// One section as its region painter sees it.
struct Ctx {
    cairo_t* cr = nullptr;  // translated, clipped to the section's band
    int level = 0;
    int sec = 0;            // covers stage Y [y0, y0 + 1200]
    u32 seed = 0;           // hash4(level * 7919 + 11, sec), never 0
    double y0 = 0;          // stage Y of the section's start
    double lo = 0, hi = 0;  // stage Y range worth drawing
    u32 neon[3] = {};       // the level's neon colours
    double warm = 0;        // share of warm-lit windows, [0.4, 0.8)
};

// The level's constants.
struct Level {
    double offset = 0;  // section s starts at stage Y 1200 s + offset; whole, 0..699
    u32 neon[3] = {};
    double warm = 0;
};

enum Kind : int { Downtown, Canyons, Park, Harbor, Market, Canal, Construction, Gardens };

// The proportions of a district of blocks.
struct District {
    int colsMin = 1, colsMax = 1;  // building columns across; avenues = columns - 1
    double avenueW = 30;           // cross streets are 0.8 as wide
    double blockMin = 150, blockVar = 0;  // block pitch, cross street to cross street
    double hMin = 10, hMax = 30;   // building heights
    double traffic = 0;            // chance of a car per 17-unit slot of an avenue lane
    int roof = 0;                  // 0 roofCity, 1 roofTower, 2 roofGarden
};

// One building of a district.
struct Bld {
    double x = 0, y = 0;  // the roof's west and north edges
    double w = 0, h = 0;  // roof width and depth; the facade, min(18, 0.4 height) deep, lies south of it
    double height = 0;
    u32 rgb = 0;          // roof colour
    u32 seed = 0;         // the roof painters' generators start from it
    int roof = 0;         // as District::roof
};

// ---- the tile (w2.cpp) ---------------------------------------------------------------

Level levelOf(int level);
// The region kinds of the eight sections of a block, a shuffle of 0..7.
void permFill(int level, int block, int out[8]);
// The region kind of section s; neighbours never share one.
int kindOf(int level, int s);
// Composites the lights additively, then empties the array.
void flush(cairo_t* cr, Lights& lights);

// Test and benchmark hooks of one tile.
struct Probe {
    bool alone = false;  // paint only section `only`, as the lowest
    int only = 0;
    int groups = 0;          // sections masked in
    int flushes = 0;         // flush calls
    long long lights = 0;    // lights they composited
    double flushSeconds = 0; // time spent in them
};
void paintTile(cairo_t* cr, int level, int tile, double pixelSize, Probe* probe);

// The three pattern images, built once per process and only read after.
enum Image : int { Grain, Cobble, Mottle };
// A fresh surface over the image's bytes (each caller its own), to destroy.
cairo_surface_t* imageSurface(Image which);
// How often the image was built in this process (once, after first use).
int timesBuilt(Image which);
// Builds the image's bytes anew, as its first use does (benchmarks).
std::vector<unsigned char> buildImage(Image which);

// ---- street kit (w2_kit.cpp) ---------------------------------------------------------

// A horizontal street between stage Y y0 and y1 across x -10..610, with
// traffic of the given density and its lamps.
void hStreet(cairo_t* cr, double y0, double y1, double density, u32 seed, Lights& lights);
// A car at user (x, y), nose to the north at angle 0 (pi south, -pi/2
// west); parked cars pass no lights.
void car(cairo_t* cr, double x, double y, double angle, u32 rgb, Lights* lights, double length);
u32 carColor(Rng& r);
// A street lamp whose glow has radius r and opacity a.
void lamp(cairo_t* cr, double x, double y, u32 rgb, Lights& lights, double r, double a);
// A rounded rectangle as a new sub-path; the radius is at most half the
// smaller side.
void rr(cairo_t* cr, double x, double y, double w, double h, double radius);
// A wobbly ellipse as a closed path.
void blobPath(cairo_t* cr, double cx, double cy, double R, double phase);
// Paving and dark mottling over the current clip.
void cobble(cairo_t* cr, double alpha);
void mottle(cairo_t* cr, double alpha, double scale);

// ---- props and signs (w2_kit.cpp) ----------------------------------------------------

// A neon glyph (kind mod 10) of half-size s, turned by angle, optionally
// on a dark board; glows by itself, adds no light.
void neonSign(cairo_t* cr, double x, double y, double s, int kind, double angle, u32 rgb, bool board);
void shaded(cairo_t* cr, double x, double y, double w, double h, u32 rgb, double lightAmount, double darkAmount);
void prop(cairo_t* cr, double x, double y, double w, double h, u32 rgb, double height);
// A crown of radius about r; takes 2 + lobes + 10 draws from rng.
void tree(cairo_t* cr, double x, double y, double r, u32 rgb, Rng& rng);
void moth(cairo_t* cr, double x, double y, double angle, double s);

// ---- roofs (w2_roofs.cpp) ------------------------------------------------------------

void tank(cairo_t* cr, double x, double y, double r);
void fan(cairo_t* cr, double x, double y, double r, double angle);
void roofTower(Ctx& ctx, const Bld& b, Lights& lights);
void roofCity(Ctx& ctx, const Bld& b, Lights& lights);
void roofGarden(Ctx& ctx, const Bld& b, Lights& lights);

// ---- region painters -----------------------------------------------------------------

// w2_district.cpp
void district(Ctx& ctx, const District& d);
void rDowntown(Ctx& ctx);
void rGardens(Ctx& ctx);
// w2_park.cpp
void rPark(Ctx& ctx);
void rCanyons(Ctx& ctx);
// w2_harbor.cpp
void rHarbor(Ctx& ctx);
// w2_canal.cpp
void rCanal(Ctx& ctx);
void rMarket(Ctx& ctx);
// w2_site.cpp
void rConstruction(Ctx& ctx);

// ---- layouts (their painters' first draws; also what the tests check) ---------------

struct HarborLayout {
    double edge = 0;  // x of the quay line
    int side = 1;     // +1: the water lies west of the quay, -1: east
    double pierPhase = 0, shipPhase = 0, cranePhase = 0;
    u32 crane = 0;    // crane colour
};
HarborLayout harborLayout(u32 seed);
// Landward offsets of the container yard's columns.
std::vector<double> yardColumns();

struct CanalLayout {
    double centre = 0, width = 0;  // the water
    double bridgePhase = 0;
};
CanalLayout canalLayout(u32 seed);

struct MarketLayout {
    double west = 0, east = 0;  // the square's edges
    double rowPhase = 0;
    int carouselRow = 0;        // row j of stage Y 70 j + rowPhase
};
MarketLayout marketLayout(const Ctx& ctx);

// A band of house rows: rows r .. r + E/16 - 1 of 16 units.
struct Band {
    int row = 0;
    double depth = 0;  // E: 16, 32 or 48
};
// The bands of a house strip that start in rows first .. last.
std::vector<Band> houseBands(u32 seed, u32 stripSalt, int first, int last);
void houseRow(Ctx& ctx, double x0, double x1, bool fromRight, u32 stripSalt, const u32* pal, int n, Lights& lights);

struct SiteLayout {
    double roadX = 0;  // the haul road's centre line, 170..430
    double phase = 0;  // stage Y phase of the plot rows, 0..160
};
SiteLayout siteLayout(u32 seed);
// The x extents of the plots of one side (0 west, 1 east) of plot row i.
struct Plot {
    double x0 = 0, w = 0;
};
std::vector<Plot> plotsOf(u32 seed, const SiteLayout& site, int row, int side);

struct ParkLayout {
    double A[5] = {}, B[5] = {};  // the main and side path
    double pondX = 0, pondY = 0, pondR = 0, pondPhase = 0;
    double plazaX = 0, plazaY = 0;
    Rng rest{1};  // the park stream after the layout's draws: lily pads, ripples
};
ParkLayout parkLayout(const Ctx& ctx);
// The x of path p at stage Y y.
double parkPath(double y, const double* p);

struct Monorail {
    double x = 0;  // the track's centre line
    double v = 0;  // where the train is, 0..1 of its stretch
};
Monorail monorailOf(u32 seed);

}  // namespace gfx::w2
