// The Red Canyon ground (world 1) inside: the level's plan of 1200-unit
// sections and their wavy seams, the eight landscape fields a point is
// sampled from, the pixel pass that lights them, and the object pass with
// its kit. Shared by the w1 files and their tests; only paintGroundW1
// leaves the module. Everything here is pure and reentrant: painter
// threads paint several tiles of a level at once.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/ground/pixel_size.h"
#include "gfx/core/noise.h"
#include "gfx/core/paintmath.h"

namespace gfx::w1 {

// The value the plan's phases were drawn with (2 x this).
using pm::kPi;

// ---- hashes -----------------------------------------------------------------
// Every draw of the painter is unit(hash3(thing, index, salt)); the lattice
// noise and voro hash H(seed ^ i * 0x27d4eb2d ^ j * 0x165667b1) directly.

inline std::uint32_t H(std::uint32_t x) { return noise::fmix(x); }
inline std::uint32_t hash3(std::uint32_t a, std::uint32_t b, std::uint32_t s) {
    return H(a * 0x27d4eb2du ^ b * 0x165667b1u ^ (s * 0x9e3779b9u + 0x51ed27u));
}
// The low 24 bits of a hash as 0..1, both ends included.
inline double unit(std::uint32_t h) { return (h & 0xffffffu) / 16777215.0; }

// ---- field arithmetic ---------------------------------------------------------

// Smoothstep of v from e0 to e1 (e1 < e0 falls), clamped.
inline double S(double e0, double e1, double v) { return pm::smoothstep(e0, e1, v); }
// The same with the edge's width written as a constant of its own: where
// the layouts were tuned that way, e1 - e0 would round differently.
inline double Sw(double v, double e0, double width) {
    double t = (v - e0) / width;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3 - 2 * t);
}
// A colour as three doubles 0..1.
struct Col {
    double r = 0, g = 0, b = 0;
};
constexpr Col hex(std::uint32_t c) {
    return {((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0};
}
// A colour given as 0..255 channels.
inline Col bytes(double r, double g, double b) { return {r / 255, g / 255, b / 255}; }
inline Col mix(Col a, Col b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Col times(Col a, double k) { return {a.r * k, a.g * k, a.b * k}; }
// Whether (dx, dy) lies surely farther than r away: a cheap test that lets
// most far points skip hypot, whose value decides only the near ones.
inline bool surelyBeyond(double dx, double dy, double r) { return dx * dx + dy * dy > 1.000001 * r * r; }

// ---- records ----------------------------------------------------------------

// One per painted tile.
struct Plan {
    int level = 0;
    std::uint32_t seed = 0;  // noise seed of the seams
    double offset = 0;       // shift of the section grid along the stage, 0..1200 units
};

// An oasis pond or a brine pool: a wobbly disc.
struct Pond {
    double x = 0, y = 0;  // centre, stage units
    double r = 0;         // base radius
    double a = 0, b = 0;  // phases of the three- and five-lobed shore wobble
};

enum Kind : int { Canyon, Riverbed, Dunes, Oasis, Mesas, Cactus, Ruins, Salt };

// Section i covers stage y [1200 i - offset, 1200 (i + 1) - offset) before
// the seams warp its edges.
struct Sec {
    int index = 0;
    int kind = Canyon;       // Kind
    std::uint32_t seed = 0;  // of its noise and its draws
    double y0 = 0, y1 = 0;   // unwarped lower and upper edge, stage y
    double p[8] = {};        // phases 0..2 pi, each field says how it uses them
    int ponds = 0;           // an oasis has 1 or 2, every other kind 0
    Pond pond[2] = {};       // an empty slot is all 0
};

// The terms of a field that depend on its section and y alone, made by
// make(). The pixel pass asks for every point of a row in turn, so each
// thread keeps the last row's terms of each kind of Terms.
template <class Terms, class Make>
const Terms& rowTerms(const Sec& sec, double y, Make&& make) {
    struct Memo {
        std::uint32_t seed = 0;
        double y0 = NAN, y1 = NAN, y = NAN;
        Terms terms{};
    };
    thread_local Memo m;
    if (!(m.seed == sec.seed && m.y0 == sec.y0 && m.y1 == sec.y1 && m.y == y)) {
        m.terms = make();
        m.seed = sec.seed;
        m.y0 = sec.y0;
        m.y1 = sec.y1;
        m.y = y;
    }
    return m.terms;
}

// The ground of one point as a field describes it.
struct Sample {
    double h = 0;                  // height, units; 0 is the plain level
    double r = 0, g = 0, b = 0;    // base colour 0..1, before light and tint
    double flat = 0;               // share of the light that ignores the relief
    std::uint32_t zone = 0;        // what stands here, per field (0 plain ground)
    double zoneArg = 0;            // a distance or fraction that goes with zone
};

// The distance from y to the nearer end of the section, negative outside.
inline double edgeOf(const Sec& sec, double y) { return std::min(sec.y1 - y, y - sec.y0); }
// A field's sample with its colour c under the fine grain every field ends
// with: each channel times 1 + k (value(0.7 x, 0.7 y) - 0.5).
inline Sample finish(Sample s, Col c, double k, double x, double y, std::uint32_t seed) {
    const double g = 1 + k * (noise::value(0.7 * x, 0.7 * y, seed) - 0.5);
    s.r = c.r * g;
    s.g = c.g * g;
    s.b = c.b * g;
    return s;
}

struct Voro {
    double d1 = 0, d2 = 0;  // distance to the nearest and second nearest feature point
    std::uint32_t id = 0;   // the nearest point's hash
};

// The two sections whose seam is nearest a point, and the upper one's
// weight; the point belongs to b from t = 0.5 up.
struct Where {
    int a = 0, b = 0;
    double t = 0;
    int owner() const { return t >= 0.5 ? b : a; }
};

// What stands in one 150 x 150 cell of a ruins section.
struct House {
    int kind = 0;  // 0 nothing, 1 house, 2 tower, 3 well
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // house wall faces, stage units
    double wallX = 0, wallY = 0;            // cross walls along y and along x
    bool hasWallX = false, hasWallY = false;
    double doorX = 0;            // the 12-unit gap in the lower wall starts here
    double cx = 0, cy = 0;       // tower or well centre
    double radius = 0;           // tower wall; well apron
};

// Test hook: one object drawn by a placement (1..44, or the houses' props
// and bricks), at its stage point, by the section that drew it.
constexpr int kHouseProps = 45, kBricks = 46;
struct Placed {
    int placement = 0;
    int section = 0;
    bool shadows = false;
    double x = 0, y = 0;
};

// The object passes' context.
struct Ctx {
    cairo_t* cr = nullptr;
    const Plan* plan = nullptr;
    double y0 = 0;          // stage y of the tile's lower edge; (x, y) draws at (x, y0 + 400 - y)
    double yLo = 0, yHi = 0;  // placements outside this stage range are skipped
    bool shadows = false;   // first pass: cast shadows only; second: bodies
    // Test hooks: the objects drawn are appended to `log`; a nonzero
    // `only` draws that placement alone.
    std::vector<Placed>* log = nullptr;
    int only = 0;
};

// ---- plan and sampling (w1_plan.cpp) -----------------------------------------

Plan planOf(int level);
// The landscape kind of section `index`: each group of eight shows every
// kind once, and neighbours differ.
int kindOf(int level, int index);
Sec sectionOf(const Plan& plan, int index);
// The sections a tile's ground and objects reach, ascending.
std::vector<Sec> sectionsOf(const Plan& plan, int tile);
// Stage y of seam b (the lower edge of section b) at stage x.
double seamY(const Plan& plan, int b, double x);
// The section pair and blend weight of the seam nearest (x, y), given the
// seams D and D + 1 at x (D = floor((y + offset) / 1200)).
Where whereAtSeams(const Plan& plan, double x, double y, int D, double seamD, double seamUp);
Where whereAt(const Plan& plan, double x, double y);
Sample sampleOf(const Sec& sec, double x, double y);
Voro voro(double x, double y, double cell, std::uint32_t seed);
// Below 1 inside the pond, 1 on its shore, 9 beyond 2.4 radii.
double pondD(const Pond& pond, double x, double y, std::uint32_t seed);

// ---- fields (w1_fields.cpp, w1_ruins.cpp) ------------------------------------

Sample canyon(const Sec& sec, double x, double y);
Sample mesas(const Sec& sec, double x, double y);
Sample riverbed(const Sec& sec, double x, double y);
Sample oasis(const Sec& sec, double x, double y);
Sample dunes(const Sec& sec, double x, double y);
Sample salt(const Sec& sec, double x, double y);
Sample cactus(const Sec& sec, double x, double y);
Sample ruins(const Sec& sec, double x, double y);
// The building of the cell at stage y [150 row, +150), x [150 col, +150).
House houseAt(const Sec& sec, int row, int col);

// ---- kit (w1_kit.cpp, w1_plants.cpp) ----------------------------------------
// Drawing coordinates, y down; light from the upper left; with sh the cast
// shadow alone, else the body alone.

// Every cast shadow's colour.
constexpr unsigned kShadow = 0x24121c;
// A disc and a segment as new parts of the current path.
inline void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}
inline void segment(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}
void litBlob(cairo_t* cr, double x, double y, double r, unsigned colour, double squash, double angle);
void tracks(cairo_t* cr, double x, double y, double length, unsigned seed);
void pebble(cairo_t* cr, double x, double y, double r, double angle, unsigned colour, bool sh);
void rock(cairo_t* cr, double x, double y, double r, unsigned seed, unsigned colour, bool sh);
void jar(cairo_t* cr, double x, double y, double r, unsigned seed, bool sh);
void husk(cairo_t* cr, double x, double y, double r, double angle, bool sh);
void beam(cairo_t* cr, double x, double y, double length, double angle, bool sh);
void skeleton(cairo_t* cr, double x, double y, double length, double angle, bool sh);
void tuft(cairo_t* cr, double x, double y, double size, unsigned seed, bool sh, unsigned colour);
void shrub(cairo_t* cr, double x, double y, double size, unsigned seed, bool sh, unsigned colour);
void pear(cairo_t* cr, double x, double y, double size, unsigned seed, bool sh);
void saguaro(cairo_t* cr, double x, double y, double r, unsigned seed, bool sh);
void palm(cairo_t* cr, double x, double y, double size, unsigned seed, bool sh);
void frond(cairo_t* cr, double x, double y, double angle, double length, double width, double bend,
           unsigned colour, bool sh);
// The ellipse of radius r, squashed to q across, turned by angle, as a new
// sub-path of the current path.
void ellipse(cairo_t* cr, double x, double y, double r, double q, double angle);

// ---- objects (w1_objects.cpp) -----------------------------------------------

// The section's objects of the current pass.
void objects(const Ctx& ctx, const Sec& sec);

// ---- the tile (w1.cpp) ------------------------------------------------------

// The sample grid of a surface of W x H pixels: M cells more left and
// above, cm + 1 right and below; cm is the curvature stencil's step.
struct Grid {
    int cm = 1, M = 1;
    long long cols = 0, rows = 0;
    // Grid rows held at once: a pixel row reads M rows up and cm + 1 down.
    long long ringRows() const { return M + cm + 2; }
    // Work buffer bytes of the ground pass.
    long long bytes(int seams) const;
};
Grid gridOf(int W, int H, double pixelSize);
// The per-pixel ground, lit and tinted, straight into cr's image surface;
// nothing on a surface without pixels.
void groundPass(cairo_t* cr, const Plan& plan, const std::vector<Sec>& secs, int tile, double pixelSize);
// Both object passes over the ground, the ponds' glints and ripples with
// the second.
void objectPasses(cairo_t* cr, const Plan& plan, const std::vector<Sec>& secs, int tile,
                  std::vector<Placed>* log = nullptr, int only = 0);

}  // namespace gfx::w1
