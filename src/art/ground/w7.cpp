// The Orbital Shipyard tile: the generators, the section plan, the two
// kinds the frame paints itself (truss field, hull openings), the seam
// mask that lays the upper section over the lower one, and the grime pass
// over the finished tile.
#include <algorithm>
#include <cmath>
#include <utility>

#include "art/ground/ground.h"
#include "art/ground/w7_internal.h"
#include "gfx/core/noise.h"

namespace gfx::w7 {

// Folds the four words in one after another, so argument order matters, then stirs high bits down
// into the low ones, which callers take with % and &. Arithmetic wraps at 32 bits. The layouts are
// seeded from this value, so touching a constant rearranges the ground.
u32 hash4(u32 a, u32 b, u32 c, u32 d) {
    u32 u = 0x811c9dc5u;
    for (u32 w : {a, b, c, d}) u = (u ^ w) * 0x01000193u;
    u ^= u >> 15;
    u *= 0x2c1b3c6du;
    u ^= u >> 12;
    return u;
}

// Setting the low bit keeps the seed from being zero. Two keys whose hashes differ only in that
// bit share one stream.
Rng rngFrom(u32 k) { return {hash4(k, 0x9e3779b9u) | 1u}; }

// Blends each 8-bit channel by itself and rounds to nearest: 0x00 towards 0xFF at t = 0.5 gives
// 127.5, stored as 128. The top byte of the result is zero whatever a and b carry there.
u32 mixc(u32 a, u32 b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    u32 out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double A = ((a >> shift) & 0xFF) / 255.0, B = ((b >> shift) & 0xFF) / 255.0;
        out |= static_cast<u32>(std::lround((A + (B - A) * t) * 255)) << shift;
    }
    return out;
}

// Returned by reference so that a caller can set or clear the pointer in place. It is null until
// set, and each thread has its own, so tiles painted on different threads do not share a list.
std::vector<Placed>*& recorder() {
    thread_local std::vector<Placed>* r = nullptr;
    return r;
}

// ---- the plan ------------------------------------------------------------------------

void perm(int level, int block, int* out) {
    for (int i = 0; i < 8; ++i) out[i] = i;
    // Keyed by level and block alone, so the eight sections of a block, asked for one at a time,
    // read the same order.
    Rng R = rngFrom(hash4(word(level), word(block), 0x5ec7u));
    // A Fisher-Yates shuffle: entry i trades places with one at 0..i, so out stays a permutation
    // of 0..7 and no kind comes twice within a block.
    for (int i = 7; i >= 1; --i) {
        const int j = static_cast<int>(R.nextU32() % static_cast<u32>(i + 1));
        std::swap(out[i], out[j]);
    }
}

int kindOf(int level, int s) {
    // Floored rather than cut towards zero, for sections below zero: s = -1 belongs to block -1 at
    // index 7, where integer division would give block 0 and index -1.
    const int b = static_cast<int>(std::floor(s / 8.0));
    int P[8], Q[8];
    perm(level, b, P);
    perm(level, b - 1, Q);
    // Neighbouring blocks are shuffled separately, so the last kind of one could equal the first
    // of the next. The swap touches only entries 0 and 1, hence Q[7] can be read without applying
    // the previous block's own swap.
    if (P[0] == Q[7]) std::swap(P[0], P[1]);
    return P[s - 8 * b];
}

Ctx ctxOf(int level, int section, int tile) {
    Ctx c;
    c.level = level;
    c.section = section;
    c.kind = kindOf(level, section);
    // Stage y grows downwards, so higher tiles lie at more negative y, and top is less than
    // bottom. Tile 2 spans -1200 to -800, the top third of section 0.
    c.top = -400.0 * (tile + 1);
    c.bottom = -400.0 * tile;
    c.secTop = -1200.0 * (section + 1);
    c.secBottom = -1200.0 * section;
    // The tile is left out of the seed: every tile that shows this section has to draw the same
    // layout, or items would break at the tile edges.
    c.seed = hash4(word(level), word(section), word(c.kind), 119);
    return c;
}

// Works in heights, positive upwards, with each section widened by the 140-unit seam reach. Tile 1
// (400 to 800) gets section 0 alone; tile 2 (800 to 1200) gets 0 and 1, since the reach of section
// 1 starts at 1060. Sections are counted upwards, the order in which paintTile lays them.
Sections sectionsOf(int tile) {
    const double lo = 400.0 * tile, hi = 400.0 * (tile + 1);
    Sections out;
    for (int s = floorDiv(lo - 140, 1200), last = floorDiv(hi + 140, 1200); s <= last; ++s) {
        if (!(1200.0 * (s + 1) + 140 > lo && 1200.0 * s - 140 < hi)) continue;
        if (out.count == 0) out.first = s;
        ++out.count;
    }
    return out;
}

int seamAlpha(int level, int s, double x, double Y) {
    const double seam = 1200.0 * s;
    // Beyond 140 units the noise cannot matter: it moves the edge by at most 90 and the ramp adds
    // 22 either side, 112 in all while the noise stays in 0..1. Raising either number past that
    // sum would cut the edge off straight.
    if (Y < seam - 140) return 0;
    if (Y > seam + 140) return 255;
    const double n = gfx::noise::fbm(x / 85, Y / 85, 3, hash4(word(level), word(s), 0x3a5eu));
    // The edge is a ramp 44 units wide, shifted up or down by the noise. With n = 0.5 and Y on the
    // seam, tau is 22 / 44 = 0.5, and the smoothstep below gives 128.
    const double tau = (Y - seam + 90 * (2 * n - 1) + 22) / 44;
    if (tau < 0) return 0;
    if (tau > 1) return 255;
    return static_cast<int>(255 * tau * tau * (3 - 2 * tau) + 0.5);
}

double grimeFactor(double x, double Y) {
    double f = 0.9 + 0.12 * gfx::noise::value(x / 2.3, Y / 2.3, 0xf1e7b87du);
    const double n = gfx::noise::fbm(x / 70, Y / 70, 3, 0xf1e7b882u);
    // Only the noise above 0.5 stains, easing in up to 0.8. At n = 0.65, d is 0.5 and the factor
    // drops by 0.11; the full drop is 0.22. With fine noise near 1 the factor can pass 1, which
    // grime has to clamp.
    const double d = (n - 0.5) / (0.8 - 0.5);
    if (d >= 0) f -= d > 1 ? 0.22 : 0.22 * d * d * (3 - 2 * d);
    return f;
}

// ---- truss field -----------------------------------------------------------------------

namespace {

struct TrussItem {
    double cx = 0, cy = 0, k = 0;
    bool inMargin = false;
    bool crane() const { return k >= 0.55 && k < 0.85; }
};

// A pure function of section seed, row and column, so the cable pass and the item pass of
// trussField, in any tile, find an item at the same spot. The order of the three draws is part of
// the layout.
TrussItem trussItem(const Ctx& ctx, int r, int c) {
    Rng A = rngFrom(hash4(ctx.seed, word(r), word(c), 61));
    const double a = A.next();
    const double b = A.next();
    const double k = A.next();
    // Odd rows shift by half a pitch; the test on the low bit holds for negative rows too, so row
    // -1 is shifted.
    const double o = (r & 1) ? 87.5 : 0;
    TrussItem it;
    it.cx = 175.0 * c + o + 40 + (40 * a - 20);
    it.cy = 175.0 * r + 87.5 + (40 * b - 20);
    it.k = k;
    // The item's reach of 95 must stay 118 clear of both section ends. In section 0, row -2
    // (centre near -262.5) passes, while row -1 (near -87.5) fails for any jitter.
    it.inMargin = ctx.secTop + 118 < it.cy - 95 && it.cy + 95 < ctx.secBottom - 118;
    return it;
}

void crane(cairo_t* cr, const Ctx& ctx, int r, int c, double cx, double cy, double u1) {
    // A stream of its own, apart from the one trussField uses for the item, so draws added here
    // leave the lamp by the crane unchanged.
    Rng C = rngFrom(hash4(ctx.seed, word(r), word(c), 63));
    const double q = 0.9 + 0.4 * u1;
    src(cr, kBlack, 0.45);
    cairo_set_line_width(cr, 3.5 * q);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 52 * q, cy + 70 * q);
    cairo_stroke(cr);
    disc(cr, cx + 56 * q, cy + 75 * q, 9 * q, kBlack, 0.45);
    plate(cr, cx - 14 * q, cy - 14 * q, 28 * q, 28 * q, mixc(kHullSteel, kStrut, 0.3), 1.3);
    for (double dy : {-10.0, 10.0})
        for (double dx : {-10.0, 10.0}) rivet(cr, cx + dx * q, cy + dy * q, 1.4, kBrass);
    const u32 shade = mixc(kCopper, kBlack, 0.25);
    const double radii[] = {11.4, 9.8, 8.2, 6.6, 5.0};
    // Largest disc first, each covering the middle of the one before, which leaves alternating
    // copper and shaded rings.
    for (int i = 0; i < 5; ++i) disc(cr, cx, cy, radii[i] * q, i % 2 ? shade : kCopper);
    const double h = 6.5 * q;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 0.35 * h, cy - 0.4 * h, 0.1 * h, cx, cy, h);
    stop(g, 0, mixc(kBrass, kWarm, 0.5));
    stop(g, 0.5, kBrass);
    stop(g, 1, mixc(kBrass, kBlack, 0.5));
    cairo_arc(cr, cx, cy, h, 0, 2 * kPi);
    fillWith(cr, g);
    if (C.next() < 0.6) glow(cr, cx, cy, 22 * q, 0x403a70, 0.45);
    const double alpha = kPi * C.next();
    cairo_set_line_width(cr, 2);
    // One angle serves both arms; the sign s mirrors the second through the centre. Each arm
    // starts at 6.5 * q, the rim of the brass dome.
    for (int s : {-1, 1}) {
        const double ex = cx + 24 * q * std::cos(alpha) * s, ey = cy + 24 * q * std::sin(alpha) * s;
        src(cr, kBlack, 0.35);
        cairo_move_to(cr, cx + 4, cy + 6);
        cairo_line_to(cr, ex + 4, ey + 6);
        cairo_stroke(cr);
        src(cr, kStrut);
        cairo_move_to(cr, cx + 6.5 * q * std::cos(alpha) * s, cy + 6.5 * q * std::sin(alpha) * s);
        cairo_line_to(cr, ex, ey);
        cairo_stroke(cr);
        rivet(cr, ex, ey, 2.4 * q, kBrass);
    }
}

}  // namespace

void trussField(cairo_t* cr, const Ctx& ctx) {
    fillRect(cr, -2, ctx.top - 2, 604, 404, 0x0E0F13);
    // Rows sit on multiples of 75 in stage coordinates, not on the tile's top, so the lattice runs
    // on across tiles. For top = -400 the first row is -450 - 75 = -525, one spare row above.
    const double y0 = std::floor(ctx.top / 75) * 75 - 75;
    cairo_set_line_width(cr, 2);
    src(cr, 0x1C1D22);
    for (double y = y0; y < ctx.bottom + 75; y += 75)
        for (int i = 0; i < 8; ++i) {
            const double x = 75.0 * i;
            cairo_move_to(cr, x + 4, y + 4);
            cairo_line_to(cr, x + 71, y + 71);
            cairo_move_to(cr, x + 71, y + 4);
            cairo_line_to(cr, x + 4, y + 71);
        }
    cairo_stroke(cr);
    for (double y = y0; y < ctx.bottom + 75; y += 75) {
        fillRect(cr, -2, y + 6, 604, 9, kBlack, 0.45);
        plate(cr, -2, y, 604, 9, 0x34353a, 1.1);
    }
    for (int i = 0; i < 8; ++i) {
        const double x = 75.0 * i;
        fillRect(cr, x + 5, ctx.top - 2, 9, 404, kBlack, 0.45);
        plate(cr, x, ctx.secTop - kSeamReach, 9, 1200 + 2 * kSeamReach, kHullSteel, 1.1);  // no step at tile edges
    }
    for (double y = y0; y < ctx.bottom + 75; y += 75)
        for (int i = 0; i < 8; ++i) {
            const double x = 75.0 * i;
            plate(cr, x - 3, y - 3, 15, 15, mixc(kHullSteel, kStrut, 0.5), 1.0);
            rivet(cr, x + 4.5, y + 4.5, 1.6, kBrass);
        }

    // A spare row each way, because jitter and an item's reach can carry it into the tile from a
    // row outside it.
    const int r0 = floorDiv(ctx.top, 175) - 1, r1 = floorDiv(ctx.bottom, 175) + 1;
    // Cables first, under every item.
    cairo_set_line_width(cr, 1.2);
    for (int r = r0; r <= r1; ++r)
        for (int c = -1; c <= 3; ++c) {
            const TrussItem a = trussItem(ctx, r, c), b = trussItem(ctx, r, c + 1);
            // Both ends must be cranes that are really drawn; an item outside the margin is
            // skipped in the later pass and would leave the cable hanging on nothing.
            if (!(a.crane() && b.crane() && a.inMargin && b.inMargin)) continue;
            if (!(std::max(a.cy, b.cy) + 60 >= ctx.top - 2 && std::min(a.cy, b.cy) - 40 <= ctx.bottom + 2)) continue;
            const double dx = b.cx - a.cx;
            // First the shadow, shifted 14 both ways, then the cable. The middle control points
            // lie 30 lower than the ends, which makes it sag.
            for (int pass = 0; pass < 2; ++pass) {
                const double o = pass == 0 ? 14 : 0;
                cairo_move_to(cr, a.cx + o, a.cy + o);
                cairo_curve_to(cr, a.cx + 0.3 * dx + o, a.cy + 30 + o, a.cx + 0.7 * dx + o, b.cy + 30 + o, b.cx + o,
                               b.cy + o);
                if (pass == 0)
                    src(cr, kBlack, 0.3);
                else
                    src(cr, 0x0E0E10, 0.9);
                cairo_stroke(cr);
            }
        }
    for (int r = r0; r <= r1; ++r)
        for (int c = -1; c <= 3; ++c) {
            const TrussItem it = trussItem(ctx, r, c);
            if (!it.inMargin || !(it.cy + 110 >= ctx.top - 2 && it.cy - 110 <= ctx.bottom + 2)) continue;
            record(ctx, kTrussItem, it.cx, it.cy - 95, it.cy + 95);
            Rng B = rngFrom(hash4(ctx.seed, word(r), word(c), 62));
            const double u1 = B.next();
            double v;
            // The bounds 0.55 and 0.85 must match TrussItem::crane(), or cables would end at
            // dishes or clusters.
            if (it.k < 0.55) {
                const double u2 = B.next();
                const double u3 = B.next();
                dish(cr, it.cx, it.cy, 48 + 26 * u3, 0.72 + 0.28 * u2, kPi * u1);
                v = B.next();
            } else if (it.k < 0.85) {
                crane(cr, ctx, r, c, it.cx, it.cy, u1);
                v = B.next();
            } else {
                for (int j = 0; j < 3; ++j) dish(cr, it.cx - 40 + 40 * j, it.cy + 10 * (j % 2), 17, 0.85, 0.4);
                v = u1;  // a cluster tests the type draw again
            }
            if (v < 0.4) {
                const double e = B.next();
                const double e2 = B.next();
                const double px = it.cx + 120 * e - 60, py = it.cy + 120 * e2 - 60;
                glow(cr, px, py, 9, 0x902018, 0.65);
                rivet(cr, px, py, 1.4, 0xa03028);
            }
        }
}

// ---- hull openings -------------------------------------------------------------------------

namespace {

void viewport(cairo_t* cr, const Ctx& ctx) {
    // The window spans its whole section less 148 at each end, 904 units, so a tile shows a slice.
    // What follows is placed from the section or from stage multiples, and the tile's bounds only
    // decide what can be skipped.
    const double y0 = ctx.secTop + 148, y1 = ctx.secBottom - 148;
    if (!(y1 + 30 >= ctx.top - 2 && y0 - 30 <= ctx.bottom + 2)) return;
    Rng W = rngFrom(hash4(ctx.seed, 79));
    const double x0 = 100 + 50 * W.next();
    const double x1 = 600 - (100 + 50 * W.next());
    const double w = x1 - x0;
    record(ctx, kOpening, (x0 + x1) / 2, y0, y1);
    const u32 frame = mixc(kBrass, kHullSteel, 0.35);
    fillRect(cr, x0 - 8, y0 - 6, w + 32, y1 - y0 + 32, kBlack, 0.55);
    plate(cr, x0 - 16, y0 - 16, w + 32, y1 - y0 + 32, frame, 2.0);
    for (double y = std::floor((std::max(y0, ctx.top) - 4) / 14) * 14; y < std::min(y1, ctx.bottom + 4); y += 14) {
        rivet(cr, x0 - 8, y, 1.6, kBrass);
        rivet(cr, x1 + 8, y, 1.6, kBrass);
    }
    // The width is 300 to 400, giving 21 to 28 steps. Dividing w by n puts rivets exactly on both
    // corners, at a pitch slightly over 14 where w is no multiple of it.
    const int n = std::max(1, static_cast<int>(w / 14));
    for (double ey : {y0 - 8, y1 + 8}) {
        if (ey + 4 < ctx.top - 2 || ey - 4 > ctx.bottom + 2) continue;  // cut away by the clip anyway
        for (int i = 0; i <= n; ++i) rivet(cr, x0 + w * i / n, ey, 1.6, kBrass);
    }
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, w, y1 - y0);
    cairo_clip(cr);
    spaceFill(cr, ctx, true);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x0 + 30, 0);
    stop(g, 0, kBlack, 0.7);
    stop(g, 1, kBlack, 0);
    cairo_set_source(cr, g);
    // Paints the whole clipped opening, yet only the left 30 units darken: a cairo gradient pads
    // with its end colour, here fully transparent.
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    for (double y = std::floor(ctx.top / 260) * 260; y < ctx.bottom + 260; y += 260) {
        cairo_move_to(cr, x0, y + 80);
        cairo_line_to(cr, x0 + 120, y);
        cairo_line_to(cr, x0 + 170, y);
        cairo_line_to(cr, x0, y + 113);
        cairo_close_path(cr);
    }
    src(cr, 0xD8E8F0, 0.05);
    cairo_fill(cr);
    cairo_restore(cr);

    const int panes = 3 + static_cast<int>(W.nextU32() & 1u);
    const double ya = std::max(y0, ctx.top - 2), yb = std::min(y1, ctx.bottom + 2);
    const u32 bar = mixc(kBrass, kHullSteel, 0.4);
    for (int j = 1; j < panes; ++j) {
        const double mx = x0 + w * j / panes - 4;
        fillRect(cr, mx + 5, ya, 8, yb - ya, kBlack, 0.5);
        plate(cr, mx, y0, 8, y1 - y0, bar, 1.0);  // the whole window's length, as the frame
    }
    // Counted from y0 by whole steps, with off-tile bars skipped inside the loop; starting at the
    // tile's top instead would put the bars elsewhere in each tile.
    const double g2 = 80 + 30 * W.next();
    for (double y = y0 + g2; y < y1 - 20; y += g2) {
        if (!(y + 10 >= ctx.top - 2 && y - 10 <= ctx.bottom + 2)) continue;
        plate(cr, x0, y - 3.5, w, 7, bar, 1.0);
        for (int j = 1; j < panes; ++j) rivet(cr, x0 + w * j / panes, y, 3.0, kBrass);
    }
}

}  // namespace

void hullOpenings(cairo_t* cr, const Ctx& ctx) {
    hullDeck(cr, ctx, true, 71);
    Rng H = rngFrom(hash4(ctx.seed, 70));
    const u32 choice = H.nextU32() % 3;
    if (choice == 0) {
        const double e = H.next();
        gapHole(cr, ctx, 300, 115 + 35 * e, 45, 1, true);
    } else if (choice == 1) {
        // Drawn into locals first because C++ leaves the order of evaluating call arguments open,
        // and the first argument uses the second draw.
        const double e2 = H.next();
        const double e3 = H.next();
        gapHole(cr, ctx, 150 + 30 * e3, 55 + 20 * e2, 25, 2, false);
        const double e4 = H.next();
        const double e5 = H.next();
        gapHole(cr, ctx, 420 + 30 * e5, 55 + 20 * e4, 25, 3, false);
    } else {
        viewport(cr, ctx);
    }
}

// ---- the tile --------------------------------------------------------------------------------

namespace {

using RegionFn = void (*)(cairo_t*, const Ctx&);
// Indexed by Ctx::kind, so the position in the list is the kind's number. Reordering it moves
// kinds between sections without changing the plan.
constexpr RegionFn kRegionFns[8] = {regionHull,  regionDock,  regionGears, regionDomes,
                                    regionPipes, regionBelts, trussField,  hullOpenings};

// How a device pixel maps to stage coordinates: the inverse of the matrix
// in force at entry, the target's device scale and the tile.
struct PixelMap {
    cairo_matrix_t inv{};
    double sx = 1, sy = 1, topY = 0;
    double x(double col, double row) const {
        const double px = (col + 0.5) / sx, py = (row + 0.5) / sy;
        return inv.xx * px + inv.xy * py + inv.x0;
    }
    // Turns a pixel centre into a height above stage zero. With no scaling and tile 0, row 0 is
    // 399.5 and row 399 is 0.5.
    double Y(double col, double row) const {
        const double px = (col + 0.5) / sx, py = (row + 0.5) / sy;
        return topY - (inv.yx * px + inv.yy * py + inv.y0);
    }
};

// Expects the section's popped group as the current source and lays it through an alpha mask with
// one mask pixel per target pixel. Leaves the matrix at identity, which the caller's cairo_restore
// undoes.
void layThroughSeam(cairo_t* cr, const PixelMap& map, int level, int s) {
    cairo_surface_t* target = cairo_get_target(cr);
    int w, h;
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        w = cairo_image_surface_get_width(target);
        h = cairo_image_surface_get_height(target);
    } else {
        // No pixels to size the mask by: the tile's extent in device pixels.
        cairo_matrix_t m = map.inv;
        // Inverts a copy back to the forward matrix; map itself stays as it was.
        cairo_matrix_invert(&m);
        w = static_cast<int>(std::ceil(600 * std::fabs(m.xx) * map.sx));
        h = static_cast<int>(std::ceil(400 * std::fabs(m.yy) * map.sy));
    }
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(w, 1), std::max(h, 1));
    cairo_surface_set_device_scale(mask, map.sx, map.sy);
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    if (data) {
        const int stride = cairo_image_surface_get_stride(mask);
        for (int row = 0; row < h; ++row) {
            unsigned char* line = data + static_cast<std::ptrdiff_t>(row) * stride;
            for (int col = 0; col < w; ++col)
                line[col] = static_cast<unsigned char>(seamAlpha(level, s, map.x(col, row), map.Y(col, row)));
        }
    }
    cairo_surface_mark_dirty(mask);
    // The mask is already in device pixels, so it goes down at the origin untransformed. The
    // source keeps its place, since cairo fixes a pattern to the matrix in force when it was set.
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_surface_destroy(mask);
}

// Darkens in place, reading its own output, so a second call would stain the tile twice. It covers
// the whole surface, not just the 600 by 400 tile, and leaves surfaces that fail the fillable test
// as they are.
void grime(cairo_t* cr, const PixelMap& map) {
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    if (!gfx::noise::fillable(s)) return;
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int row = 0; row < h; ++row) {
        auto* line = reinterpret_cast<u32*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        for (int col = 0; col < w; ++col) {
            const double f = grimeFactor(map.x(col, row), map.Y(col, row));
            u32 p = line[col];
            u32 out = p & 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const double v = ((p >> shift) & 0xFF) * f;
                // Fractions are cut off, and the clamp stops a factor above 1 from spilling into
                // the next channel: 255 * 1.02 is 260.1 and becomes 255.
                out |= (v > 255 ? 255u : static_cast<u32>(v)) << shift;
            }
            line[col] = out;
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

void paintRegion(cairo_t* cr, const Ctx& ctx) { kRegionFns[ctx.kind & 7](cr, ctx); }

void paintTile(cairo_t* cr, int level, int tile, const Options& options) {
    PixelMap map;
    // Read before anything is translated: map describes the matrix at entry. One that cannot be
    // inverted is replaced by identity.
    cairo_get_matrix(cr, &map.inv);
    if (cairo_matrix_invert(&map.inv) != CAIRO_STATUS_SUCCESS) cairo_matrix_init_identity(&map.inv);
    cairo_surface_get_device_scale(cairo_get_target(cr), &map.sx, &map.sy);
    map.topY = 400.0 * (tile + 1);
    if (options.sections) {
        const Sections S = sectionsOf(tile);
        for (int k = 0; k < S.count; ++k) {
            const int s = S.first + k;
            const Ctx ctx = ctxOf(level, s, tile);
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, 600, 400);
            // Clipped in tile coordinates, before the shift that brings the stage's slice for this
            // tile to 0..400. The clip also trims the 2-unit overdraw of the painters.
            cairo_clip(cr);
            cairo_translate(cr, 0, 400.0 * (tile + 1));
            // The lowest section paints straight on the target; each higher one goes into a group,
            // so that its overlapping shapes are finished before the seam mask fades it as one
            // picture.
            if (k > 0) cairo_push_group(cr);
            paintRegion(cr, ctx);
            if (k > 0) {
                cairo_pop_group_to_source(cr);
                layThroughSeam(cr, map, level, s);
            }
            cairo_restore(cr);
        }
    }
    // Last, over all sections, so the stains run across a seam unbroken.
    if (options.grime) grime(cr, map);
}

}  // namespace gfx::w7

namespace gfx {

// The pixel size is not needed: the grime and the seam mask read the
// surface's own pixels and the matrix in force.
void paintGroundW7(cairo_t* cr, int level, int tile, double) { w7::paintTile(cr, level, tile, {}); }

}  // namespace gfx
