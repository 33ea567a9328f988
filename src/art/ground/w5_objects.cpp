// The Volcano World's object pass: each section's objects anchored in
// stage coordinates by scatter grids, the sulfur steam field and the
// bridge rows, each faded as a whole by its section's weight.
#include <algorithm>
#include <cmath>

#include "art/ground/w5_internal.h"

namespace gfx::w5 {

Trace*& trace() {
    thread_local Trace* t = nullptr;
    return t;
}

bool& fadeClipping() {
    thread_local bool on = true;
    return on;
}

Fade::Fade(cairo_t* cr, double alpha) : cr_(cr), alpha_(alpha) {
    if (alpha_ >= 0.995) return;
    cairo_push_group(cr_);
    if (Trace* t = trace()) t->groups.push_back(alpha_);
}

namespace {

// Clips to the box (x0, y0)-(x1, y1) widened to whole device pixels: a
// clip along pixel borders composites like none at all, where one across
// pixels would round the edge pixels' coverage.
void clipToPixels(cairo_t* cr, double x0, double y0, double x1, double y1) {
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
    double px[4] = {x0, x1, x0, x1}, py[4] = {y0, y0, y1, y1};
    double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
    for (int k = 0; k < 4; ++k) {
        cairo_user_to_device(cr, &px[k], &py[k]);
        lx = std::min(lx, px[k] * sx);
        hx = std::max(hx, px[k] * sx);
        ly = std::min(ly, py[k] * sy);
        hy = std::max(hy, py[k] * sy);
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, std::floor(lx) / sx, std::floor(ly) / sy, (std::ceil(hx) - std::floor(lx)) / sx,
                    (std::ceil(hy) - std::floor(ly)) / sy);
    cairo_clip(cr);
    cairo_set_matrix(cr, &m);
}

}  // namespace

// A group takes the size of the clip: a tile-sized one for every faded
// boulder would cost more than the rest of the objects together. The group
// keeps the tile's top-left corner and ends where the object's reach ends:
// one that starts elsewhere rounds gradients and edges a shade apart, and
// nothing of the object lies beyond its reach, so the bytes are the same.
Fade::Fade(cairo_t* cr, double alpha, double x, double Y, double reach) : cr_(cr), alpha_(alpha) {
    if (alpha_ >= 0.995) return;
    if (fadeClipping()) {
        clipped_ = true;
        cairo_save(cr_);
        clipToPixels(cr_, 0, 0, x + reach, Y + reach);
    }
    cairo_push_group(cr_);
    if (Trace* t = trace()) t->groups.push_back(alpha_);
}

Fade::~Fade() {
    if (alpha_ >= 0.995) return;
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha_);
    if (clipped_) cairo_restore(cr_);
}

double sectionWeight(int s, double x, double y, u32 seamSeed) {
    const double w = S((y - boundaryAt(s, x, seamSeed) + 100) / 200);
    const double b = (y - boundaryAt(s + 1, x, seamSeed) + 100) / 200;
    return w * (1 - S(b));
}

namespace {

// How far each object may draw from its anchor, with room to spare: a
// boulder's outline reaches 1.2 r and its shadow 0.35 r further; pumice
// 1.6 times its size; a vent's plume starts at its upper right and rises
// two plume sizes; a sulfur plume rises two sizes of 41 at most; a bridge
// spans 57 with its posts and shadow; a charred tree's forks and shadow
// reach 2.4 times its size of 40 at most.
constexpr double kPumiceReach = 2 * 12 + 2, kVentReach = 60, kSteamReach = 90, kBridgeReach = 50,
                 kForestReach = 110;
constexpr double boulderReach(double rMax) { return 2 * rMax + 2; }

// Where an object goes: its stage anchor (x, y), its tile row Y and hash.
struct At {
    double x, Y, y;
    u32 h;
};

// One section's share of one tile.
struct Scope {
    cairo_t* cr;
    int s, kind;
    double lo, hi, tileTop;
    u32 seed;
    const Mood& m;
    u32 seamSeed;

    // Records the object, then draws it inside its Fade at the tile point.
    // reach: how far the object may draw from its anchor, in units.
    template <class Draw>
    void place(int pass, double x, double y, double w, u32 h, double reach, Draw&& draw) const {
        if (Trace* t = trace()) t->placed.push_back({kind, pass, x, y, w, seed});
        const double Y = tileTop - y;
        Fade fade(cr, w, x, Y, reach);
        draw(At{x, Y, y, h});
    }
};

// The scatter grid: cells of pitch P in n columns from x = 0, a cell taken
// with probability p (every cell when p < 0) and where keep(x, y) says so.
// Cheapest rejections first: the band, the weight, then the draw.
template <class Keep, class Draw>
void grid(const Scope& c, int pass, double P, int n, u32 salt, double p, double reach, Keep&& keep, Draw&& draw) {
    for (int r = cellOf(c.lo / P), rn = cellOf(c.hi / P); r <= rn; ++r)
        for (int col = 0; col < n; ++col) {
            const u32 h = latticeHash(col, r, c.seed + salt);
            const double y = (r + 0.15 + 0.7 * unit16(h)) * P;
            if (y < c.lo || y > c.hi) continue;
            const double x = (col + 0.15 + 0.7 * unit(h)) * P;
            const double w = sectionWeight(c.s, x, y, c.seamSeed);
            if (w < 0.03) continue;
            if (p >= 0 && unit(3 * h) > p) continue;
            if (!keep(x, y)) continue;
            c.place(pass, x, y, w, h, reach, draw);
        }
}

template <class Draw>
void grid(const Scope& c, int pass, double P, int n, u32 salt, double p, double reach, Draw&& draw) {
    grid(c, pass, P, n, salt, p, reach, [](double, double) { return true; }, draw);
}

// Boulders of a kind: a size from the fifth mix of the hash.
auto boulders(const Scope& c, double r0, double dr, bool squared, u32 colour) {
    return [&c, r0, dr, squared, colour](const At& a) {
        const double u = unit(5 * a.h);
        boulder(c.cr, a.x, a.Y, r0 + dr * (squared ? u * u : u), a.h, colour, c.m);
    };
}

auto vents(const Scope& c, double r0) {
    return [&c, r0](const At& a) { vent(c.cr, a.x, a.Y, r0 + 3 * unit(7 * a.h), a.h, c.m); };
}

// Plumes over the acid pools' lattice (the pools' own cells and seed).
void steamField(const Scope& c) {
    for (int r = cellOf(c.lo / 210) - 1, rn = cellOf(c.hi / 210) + 1; r <= rn; ++r)
        for (int col = -1; col <= 3; ++col) {
            const u32 h = latticeHash(col, r, c.seed + 55);
            if (unit(h) > 0.75 || (h & 0x100000u)) continue;
            const double Q0 = 20 + 26 * unit16(h);
            const double room = 210 - 2.6 * Q0;
            const double y = (((h >> 11) % 101) / 100.0 - 0.5) * room + (r + 0.5) * 210;
            if (y < c.lo || y > c.hi) continue;
            const double x = (((h >> 3) % 101) / 100.0 - 0.5) * room + (col + 0.5) * 210;
            if (x < -40 || x > 640) continue;
            const double w = sectionWeight(c.s, x, y, c.seamSeed);
            if (w < 0.03) continue;
            c.place(0, x, y, w, h, kSteamReach, [&](const At& a) { steam(c.cr, a.x, a.Y, 0.9 * Q0, a.h); });
        }
}

// Trees grow in groves shaped by the ash-patch noise; fallen logs lie
// where it is high.
void forestThing(const Scope& c, const At& at) {
    const double x = at.x, Y = at.Y;
    const u32 h = at.h;
    const double a = unit(3 * h);
    if (a < 0.5 && fbm(x / 90, at.y / 90, 3, c.seed + 62) < 0.56)
        charredTree(c.cr, x, Y, 24 + 16 * unit(5 * h), h, 6.2832 * unit(h), c.m);
    else if (a < 0.62)
        fallenLog(c.cr, x, Y, 44 + 36 * unit(7 * h), 3.1416 * unit(11 * h), h, c.m);
    else if (a < 0.72)
        emberPatch(c.cr, x, Y, 4 + 3 * unit(13 * h), h, c.m);
    else if (a < 0.86)
        boulder(c.cr, x, Y, 3 + 4 * unit(17 * h), h, 0x2C2420u, c.m);
}

void bridges(const Scope& c, const Chan ch[2]) {
    for (int k = 0; k < 2; ++k) {
        const double P = 260 + 60 * k;
        for (int r = cellOf((c.lo - 40) / P), rn = cellOf((c.hi + 40) / P); r <= rn; ++r) {
            const u32 h = latticeHash(r, k, c.seed + 141);
            if (unit(h) > 0.8) continue;
            const double y = (r + 0.2 + 0.6 * unit16(h)) * P;
            if (y < c.lo || y > c.hi) continue;
            const double xc = ch[k].centre(y), m = ch[k].slope(y), hw = ch[k].halfWidth(y);
            const double w = sectionWeight(c.s, xc, y, c.seamSeed);
            if (w < 0.03) continue;
            // The tile's y axis points down, so the deck turns by -slope.
            c.place(0, xc, y, w, h, kBridgeReach, [&](const At& a) {
                plankBridge(c.cr, a.x, a.Y, std::atan(-m), std::sqrt(1 + m * m) * 2 * hw + 26, 18 + 6 * unit(a.h), a.h,
                            c.m);
            });
        }
    }
}

}  // namespace

void sectionThings(cairo_t* cr, int s, int kind, double tileBottom, double tileTop, u32 seed, const Mood& m,
                   u32 seamSeed) {
    if (Trace* t = trace()) t->sections.push_back({s, kind, tileBottom, tileTop, seed});
    const double lo = std::max(1200.0 * s - 160, tileBottom - 80);
    const double hi = std::min(1200.0 * (s + 1) + 160, tileTop + 80);
    if (lo >= hi) return;
    const Scope c{cr, s, kind, lo, hi, tileTop, seed, m, seamSeed};
    switch (kind) {
    case Basalt: grid(c, 0, 300, 2, 151, 0.35, kVentReach, vents(c, 5)); break;
    case Ash:
        grid(c, 0, 46, 14, 101, 0.38, kPumiceReach, [&](const At& a) {
            const double u = unit(5 * a.h);
            pumiceStone(cr, a.x, a.Y, 3 + 9 * u * u, a.h, m);
        });
        grid(c, 1, 260, 3, 102, 0.5, kVentReach, vents(c, 6));
        break;
    case Obsidian: grid(c, 0, 70, 9, 161, 0.12, boulderReach(3 + 4), boulders(c, 3, 4, false, 0x16141Cu)); break;
    case Crater: {
        // No boulder inside a crater bowl.
        auto outsideBowls = [&](double x, double y) {
            double rn = 99, R = 0, dx = 0, dy = 0;
            u32 h = 0;
            craterAt(x, y, seed, &rn, &R, &dx, &dy, &h);
            return rn >= 0.95;
        };
        grid(c, 0, 34, 18, 121, 0.22, boulderReach(2.5 + 5), outsideBowls, boulders(c, 2.5, 5, true, 0x3A2E28u));
        break;
    }
    case Sulfur:
        steamField(c);
        grid(c, 1, 40, 15, 132, 0.12, boulderReach(2.5 + 3), boulders(c, 2.5, 3, false, 0x4A4234u));
        break;
    case Forest:
        grid(c, 0, 78, 8, 111, -1, kForestReach, [&](const At& a) { forestThing(c, a); });
        break;
    case Channels: {
        Chan ch[2];
        channels(seed, ch);
        bridges(c, ch);
        auto offChannels = [&](double x, double y) {
            for (const Chan& k : ch)
                if (std::fabs(x - k.centre(y)) < k.halfWidth(y) + 12) return false;
            return true;
        };
        grid(c, 1, 44, 14, 142, 0.1, boulderReach(2.5 + 3), offChannels, boulders(c, 2.5, 3, false, 0x3A302Au));
        break;
    }
    default: grid(c, 0, 120, 5, 171, 0.3, boulderReach(4 + 5), boulders(c, 4, 5, false, 0x2A201Cu)); break;
    }
}

}  // namespace gfx::w5
