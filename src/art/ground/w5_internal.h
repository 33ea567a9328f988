// The Volcano World ground (world 5) inside: lava plates, basalt columns,
// ash dunes, obsidian, craters, sulfur, burnt forest and lava channels in
// sections 1200 units long, blended across a warped band with a dark seam
// line; then each section's objects, faded as a whole by its weight. Every
// random choice is a lattice hash, never a stepped generator. Shared by the
// w5 files and their tests; only paintGroundW5 leaves the module. All of it
// is pure and reentrant: painter threads paint several tiles at once.
//
// Stage coordinates: x is the tile's unit column (0..600); stage y grows up
// the level; tile n covers y 400 n .. 400 n + 400. An object anchored at
// stage (x, y) is drawn at tile point (x, tileTop - y).
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "art/ground/pixel_size.h"
#include "gfx/core/noise.h"

namespace gfx::w5 {

using u32 = std::uint32_t;
using RGB = gfx::noise::RGB;

// ---- hashes and notations (w5_kit.cpp) ---------------------------------------------

inline u32 fin(u32 h) { return gfx::noise::fmix(h); }
// A floor as a hash input: through a signed word, clamped first so a stray
// coordinate cannot overflow the cast.
inline std::int32_t cellOf(double v) {
    const double f = std::floor(v);
    if (!(f > -2147483648.0)) return INT32_MIN;
    if (f > 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(f);
}
inline u32 latticeHash(std::int32_t i, std::int32_t j, u32 seed) { return gfx::noise::latticeHash(i, j, seed); }
inline double unit(u32 h) { return (h & 0xFFFFFFu) / 16777215.0; }
inline double unit16(u32 h) { return ((h >> 8) & 0xFFFFu) / 65535.0; }
// Clamped smoothstep.
inline double S(double v) { return v < 0 ? 0 : v > 1 ? 1 : v * v * (3 - 2 * v); }
inline double value(double x, double y, u32 seed) { return gfx::noise::value(x, y, seed); }
inline double fbm(double x, double y, int n, u32 seed) { return gfx::noise::fbm(x, y, n, seed); }
// Near 1 on thin crack lines.
double ridge(double x, double y, u32 seed);
// Brightness jitter of cells 1/1.4 unit wide.
double grain(double x, double y, u32 seed, double a);
// Cosine between a cell offset and the light direction (-0.6, 0.8).
inline double L(double dx, double dy, double d) { return (-0.6 * dx + 0.8 * dy) / (d + 1e-6); }

inline RGB operator+(RGB a, RGB b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline RGB operator-(RGB a, RGB b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline RGB operator*(RGB a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline RGB operator*(double k, RGB a) { return a * k; }
inline RGB lerp(RGB a, RGB b, double t) { return a + (b - a) * t; }
inline RGB plain(double r, double g, double b) { return {r / 255, g / 255, b / 255}; }

// The level's colour record; not the play screen's mood.
struct Mood {
    u32 seed = 0;
    double heat = 0;        // 0.25..0.85: green gain of the glow ramp
    double tint = 0;        // -1..1: warm/cool shift
    double brightness = 1;  // 0.9..1.06: multiplies every pixel
};
Mood moodOf(int level);
inline u32 seamSeedOf(const Mood& m) { return m.seed ^ 0x6b0du; }
inline u32 sectionSeed(const Mood& m, int s) { return latticeHash(s, 81, m.seed); }

// A plain colour warmed or cooled by the mood.
inline RGB tinted(RGB c, double tint) { return {c.r * (1 + 0.06 * tint), c.g, c.b * (1 - 0.06 * tint)}; }
inline RGB tinted(double r, double g, double b, double tint) { return tinted(plain(r, g, b), tint); }

// ---- sections (w5.cpp) -------------------------------------------------------------

enum Kind : int { Lava, Basalt, Ash, Obsidian, Crater, Sulfur, Forest, Channels };

int kindOf(int level, int s);
// Stage height of the warped boundary below section s at column x.
double boundaryAt(int s, double x, u32 seamSeed);
// The colour of a stage point before the mood's brightness.
RGB colourAt(int level, const Mood& m, double x, double y);
// The seam blend of two section shades at band position m: (C + (A - C) w) k.
RGB seamMix(RGB above, RGB below, double m);

// ---- field kit (w5_kit.cpp) --------------------------------------------------------

struct Vor {
    double d1 = 0;    // distance to the nearest feature point, cell units
    double edge = 0;  // distance to the nearest cell border (1e9: none)
    double dx = 0, dy = 0;  // sample minus the nearest point
    double nx = 0, ny = 1;  // normal of that border, toward the neighbour
    u32 hash = 0;
};
Vor voronoi(double x, double y, u32 seed, double jitter);

// The crater of the 340-unit cell of (x, y): rn is 99 where there is none,
// and then nothing else is written.
void craterAt(double x, double y, u32 seed, double* rn, double* radius, double* dx, double* dy, u32* hash);
// How far a crater of radius R may sit from its cell's centre.
inline double craterMargin(double R) { return 170 - 1.42 * R; }

struct Hex {
    double cx = 0, cy = 0;
    double edge = 0;        // distance to the border
    double nx = 1, ny = 0;  // outward normal of the nearest border
    u32 hash = 0;
};
Hex hexAt(double x, double y, double size, u32 seed);

// One lava channel's meander.
struct Chan {
    double x = 0, amp = 0, wave = 1, phase = 0;
    double amp2 = 0, wave2 = 1, phase2 = 0;
    double centre(double y) const;
    double slope(double y) const;  // dx/dy of the centre line
    double halfWidth(double y) const;
};
void channels(u32 seed, Chan out[2]);

RGB glow(double t, const Mood& m);

// ---- region shaders (w5_shaders.cpp, w5_rock.cpp) ----------------------------------

RGB shadeRegion(int kind, double x, double y, u32 seed, const Mood& m);
RGB shadeLava(double x, double y, u32 s, const Mood& m);
RGB shadeAsh(double x, double y, u32 s, const Mood& m);
RGB shadeChannels(double x, double y, u32 s, const Mood& m);
RGB shadeObsidian(double x, double y, u32 s, const Mood& m);
RGB shadeSulfur(double x, double y, u32 s, const Mood& m);
RGB shadeForest(double x, double y, u32 s, const Mood& m);
RGB shadeBasalt(double x, double y, u32 s, const Mood& m);
RGB shadeCrater(double x, double y, u32 s, const Mood& m);

// The crack glow of a lava plate border e units away at heat H.
struct LavaCrack {
    double core = 0, halo = 0, weight = 0;
};
LavaCrack lavaCrack(double H, double e);
// Sulfur's crystal deposit (with its cast shadow) at deposit field A.
RGB sulfurDeposit(RGB c, double A, double x, double y, u32 s);
// The forest soil's rare ember of the 9-unit cell of (x, y).
RGB forestEmber(RGB c, double x, double y, u32 s, const Mood& m);

// ---- objects (w5_objects.cpp, w5_painters.cpp) ---------------------------------------

double sectionWeight(int s, double x, double y, u32 seamSeed);
void sectionThings(cairo_t* cr, int s, int kind, double tileBottom, double tileTop, u32 seed, const Mood& m,
                   u32 seamSeed);

// Composites what is drawn in its scope as a whole at `alpha`; nothing
// below 0.995 is drawn directly. Given an object's reach around its tile
// point (x, Y), the group ends where the object does.
class Fade {
public:
    Fade(cairo_t* cr, double alpha);
    Fade(cairo_t* cr, double alpha, double x, double Y, double reach);
    ~Fade();
    Fade(const Fade&) = delete;
    Fade& operator=(const Fade&) = delete;

private:
    cairo_t* cr_;
    double alpha_;
    bool clipped_ = false;
};
// Whether this thread's fades clip their groups to the object's reach
// (the tests compare the bytes both ways).
bool& fadeClipping();

void blobPath(cairo_t* cr, double x, double y, double r, u32 seed, int n, double jitter);
void boulder(cairo_t* cr, double x, double y, double r, u32 seed, u32 colour, const Mood& m);
void glowSpot(cairo_t* cr, double x, double y, double r, RGB c, double alpha);
void vent(cairo_t* cr, double x, double y, double r, u32 seed, const Mood& m);
void steam(cairo_t* cr, double x, double y, double size, u32 seed);
void pumiceStone(cairo_t* cr, double x, double y, double size, u32 seed, const Mood& m);
void branch(cairo_t* cr, double x, double y, double angle, double length, double width, u32 seed, int depth, RGB c);
void charredTree(cairo_t* cr, double x, double y, double size, u32 seed, double baseAngle, const Mood& m);
void fallenLog(cairo_t* cr, double x, double y, double length, double angle, u32 seed, const Mood& m);
void emberPatch(cairo_t* cr, double x, double y, double R, u32 seed, const Mood& m);
void plankBridge(cairo_t* cr, double x, double y, double angle, double L, double D, u32 seed, const Mood& m);

// What this thread's painters did, for the tests; null: nothing recorded.
struct Trace {
    struct Call {
        int s = 0, kind = 0;
        double y0 = 0, y1 = 0;
        u32 seed = 0;
        bool operator==(const Call&) const = default;
    };
    struct Placed {
        int kind = 0, pass = 0;  // pass: index in the kind's drawing order
        double x = 0, y = 0, weight = 0;  // stage anchor
        u32 seed = 0;                     // the section's
    };
    std::vector<Call> sections;
    std::vector<Placed> placed;
    std::vector<double> groups;  // alpha of each Fade that pushed a group
    int pores = 0, cracks = 0, puffs = 0, strokes = 0;
};
Trace*& trace();

// ---- the tile (w5.cpp) ---------------------------------------------------------------

struct Options {
    bool pixels = true, objects = true;
};
void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options);

}  // namespace gfx::w5
