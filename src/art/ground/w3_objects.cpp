// The Asteroid Belt's object passes: each scatters one kind of object over
// a jittered grid in stage coordinates, gated by its region kind's weight,
// so both tiles an object overlaps find it at the same place with the same
// seed.
#include <cmath>

#include "art/ground/w3_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w3 {

// Depends on nothing but the salted seed and the cell, so every tile gets the same hash for the
// same cell. Negative columns and rows are fine: the casts and products wrap modulo 2^32.
u32 cellHash(u32 s, int column, int row) {
    u32 h = ((s * 0x9E3779B9u) ^ static_cast<u32>(column)) * 0x27D4EB2Du;
    h = h ^ (s * 0x85EBCA6Bu + 0x01234567u) ^ (static_cast<u32>(row) * 0x165667B1u);
    return fin(h);
}

// Repeats the first three draws scatter makes from a cell's hash. The two must change together, or
// this no longer tells where scatter puts an object.
void cellJitter(u32 h, double& fx, double& fy) {
    Rng r(h);
    r.next();
    fx = r.unit();
    fy = r.unit();
}

namespace {

struct Pass {
    int number;
    u32 salt;
    int kind;
    // cell is the grid pitch; margin is how far outside the tile an object's centre still counts.
    // If a pass's objects grow, the margin may have to grow too, or the neighbouring tile leaves
    // out its part of them. density is the share of cells kept before the region weight is asked.
    double cell, margin, density;
    // True asks for a weight of at least 0.95 at the object's centre; false uses the weight as the
    // chance of staying.
    bool core;
};

// One pass: every cell of the rows the tile and its margin reach, left to
// right, bottom to top.
template <class Draw>
void scatter(const Ctx& ctx, const Pass& p, std::vector<Candidate>* seen, Draw&& draw) {
    const u32 s = ctx.seed ^ p.salt;
    // Starts a row lower than the margin needs, and the row test below drops the surplus. With
    // cell 60 and margin 30, tile 1 (y 400 to 800) scans rows 5 to 13; row 5 ends at 360, short of
    // 370.
    const int i0 = static_cast<int>(std::floor((ctx.y0 - p.margin - p.cell) / p.cell));
    const int i1 = static_cast<int>(std::floor((ctx.y1 + p.margin) / p.cell));
    const int j1 = static_cast<int>(std::ceil(600 / p.cell));
    for (int i = i0; i <= i1; ++i)
        for (int j = -1; j <= j1; ++j) {
            const u32 h = cellHash(s, j, i);
            if (unitOf(h) > p.density) continue;
            // Started afresh for each cell, so a skipped cell never shifts the draws of another.
            Rng r(h);
            r.next();
            const double fx = r.unit(), fy = r.unit();
            const double y = (i + fy) * p.cell;
            // Stage y grows up while rows grow down. A place at y = 790 is row 10 in tile 1 and
            // row 410 in tile 2, so with a margin of 10 or more both draw it.
            const double row = ctx.y1 - y;
            if (row < -p.margin || row > 400 + p.margin) continue;
            const double x = (j + fx) * p.cell;
            const double w = weightOf(ctx, p.kind, x, y);
            if (w <= 0) continue;
            // The core test takes no draw and the other branch takes one, so flipping a pass's
            // flag also changes the seeds of its objects.
            if (p.core) {
                if (w < 0.95) continue;
            } else if (r.unit() > w) {
                continue;
            }
            // The factor stays below 2^32 because unit() can return exactly 1, and converting a
            // double beyond the range of u32 is undefined.
            const u32 seed = h ^ static_cast<u32>(std::trunc(r.unit() * 4294967000.0));
            // Recorded before drawing, so passes 6, 7 and 27 also list candidates that their own
            // density test then turns away.
            if (seen) seen->push_back({p.number, x, y, seed});
            draw(x, row, y, seed);
        }
}

}  // namespace

void objectPasses(const Ctx& ctx, std::vector<Candidate>* seen, int only) {
    cairo_t* cr = ctx.cr;
    auto run = [&](const Pass& p, auto&& draw) {
        // No random state carries over between passes, so a pass run alone places the same objects
        // as in the full run.
        if (only == 0 || only == p.number) scatter(ctx, p, seen, draw);
    };
    auto u = [](u32 seed) { return unitOf(seed); };

    // Pass 1 runs once for each kind that isSurface rejects. The kind goes into the salt, which
    // gives each its own grid of dots.
    for (int k : {BlueDrift, Nebula, Debris, EmberStream, RingBand})
        run({1, static_cast<u32>(k + 10) * 0x9E3779B9u, k, 34, 4, 0.55, false}, [&](double x, double row, double, u32 seed) {
            Rng r(seed);
            const double radius = 0.35 + 0.55 * r.unit();
            const double alpha = 0.25 + 0.35 * r.unit();
            fillCircle(cr, x, row, radius, r.unit() < 0.3 ? 0xFFE0C0 : 0xC8D4FF, alpha);
        });
    run({2, 0x8A8043AE, Nebula, 330, 240, 0.55, true}, [&](double x, double row, double, u32 seed) {
        static const u32 jt[3] = {0x6A4AA0, 0x3A7AA0, 0x8A4A80};
        voidJelly(cr, x, row, 35 + 25 * u(seed), seed, jt[(seed >> 7) % 3]);
    });
    run({3, 0x28B7BD67, Nebula, 210, 90, 0.75, false},
        [&](double x, double row, double, u32 seed) { starCluster(cr, x, row, 30 + 40 * u(seed), seed); });
    run({4, 0xC6EF3720, Nebula, 120, 12, 0.5, false}, [&](double x, double row, double, u32 seed) {
        sparkle(cr, x, row, 4 + 6 * u(seed), seed & 1 ? 0xB0C0FF : 0xFFD0E0, 0.55);
    });
    run({5, 0x6526B0D9, Nebula, 230, 60, 0.45, false}, [&](double x, double row, double, u32 seed) {
        rock(cr, x, row, 12 + 22 * u(seed), 0x1C1A22, seed, false, 0.32);
    });
    // The ring's pebbles follow its dust and leave its gaps bare; its rocks
    // follow it too but keep a floor.
    run({6, 0xB8AB04E8, RingBand, 22, 8, 0.8, false}, [&](double x, double row, double y, u32 seed) {
        const double d = ringDensity(ctx.seed, ctx.ringAngle, x, y, nullptr);
        // seed ^ 5 alters just the lowest bits, so this draw is nearly u(seed), which also sets
        // the size: thin dust keeps only the smaller pebbles. At d = 0.2 the limit is 0.448 and
        // the largest radius about 3.6; from d = 0.45 up all stay.
        if (unitOf(seed ^ 5u) > (d * 1.6) * 1.4) return;
        rock(cr, x, row, 1.6 + 4.5 * u(seed), 0x5E5242, seed, false, 0.35);
    });
    run({7, 0x56E27EA1, RingBand, 120, 40, 0.7, false}, [&](double x, double row, double y, u32 seed) {
        const double d = ringDensity(ctx.seed, ctx.ringAngle, x, y, nullptr);
        // The 0.15 lets some rocks stand even where d is 0, with radii up to about 12.7.
        if (unitOf(seed ^ 9u) > (d * 1.6) * 1.6 + 0.15) return;
        rock(cr, x, row, 10 + 18 * u(seed), seed & 2 ? 0x5A4E40 : 0x4E4A46, seed, false, 0.32);
    });
    run({8, 0xF519F85A, RingBand, 380, 70, 0.5, false}, [&](double x, double row, double, u32 seed) {
        facetChunk(cr, x, row, 28 + 22 * u(seed), 0x6A7A8A, seed, 1.0);
    });
    // On this plain large craters come first, then small ones, fossils and loose rocks, so the
    // later kinds lie on top.
    run({9, 0xE6D5C622, CraterPlain, 280, 200, 0.85, true},
        [&](double x, double row, double, u32 seed) { crater(cr, x, row, 36 + 58 * u(seed), 0x3A3430, seed); });
    run({10, 0x850D3FDB, CraterPlain, 80, 40, 0.45, true},
        [&](double x, double row, double, u32 seed) { crater(cr, x, row, 5 + 14 * u(seed), 0x3A3430, seed); });
    run({11, 0x2344B994, CraterPlain, 900, 260, 0.55, true},
        [&](double x, double row, double, u32 seed) { fossil(cr, x, row, 70 + 30 * u(seed), seed); });
    run({12, 0xC17C334D, CraterPlain, 60, 30, 0.6, true},
        [&](double x, double row, double, u32 seed) { rock(cr, x, row, 3 + 9 * u(seed), 0x4A433C, seed, true, 0.32); });
    run({13, 0x1500875C, CrystalField, 160, 60, 0.4, true},
        [&](double x, double row, double, u32 seed) { crater(cr, x, row, 12 + 24 * u(seed), 0x2A2838, seed); });
    run({14, 0xB3380115, CrystalField, 170, 120, 0.75, true}, [&](double x, double row, double, u32 seed) {
        static const u32 cc[3] = {0x7A4AC0, 0x3A9AB0, 0xA04A9A};
        crystalCluster(cr, x, row, 30 + 34 * u(seed), cc[(seed >> 9) % 3], seed);
    });
    run({15, 0x516F7ACE, CrystalField, 75, 30, 0.3, true}, [&](double x, double row, double, u32 seed) {
        static const u32 cc[2] = {0x56408A, 0x2E6E80};
        crystalCluster(cr, x, row, 7 + 8 * u(seed), cc[(seed >> 5) & 1], seed);
    });
    run({16, 0x432B4896, FissureRock, 80, 30, 0.4, true},
        [&](double x, double row, double, u32 seed) { rock(cr, x, row, 3 + 8 * u(seed), 0x4A3E32, seed, true, 0.32); });
    run({17, 0xE162C24F, FissureRock, 360, 120, 0.6, true},
        [&](double x, double row, double, u32 seed) { minePit(cr, x, row, 26 + 16 * u(seed), seed); });
    run({18, 0x7F9A3C08, FissureRock, 390, 220, 0.8, true},
        [&](double x, double row, double, u32 seed) { scaffold(cr, x, row, 75 + 45 * u(seed), seed); });
    run({19, 0x715609D0, BlueDrift, 52, 20, 0.45, false}, [&](double x, double row, double, u32 seed) {
        facetChunk(cr, x, row, 4 + 8 * u(seed), 0x3A5470, seed, 0.8);
    });
    run({20, 0x0F8D8389, BlueDrift, 330, 240, 0.35, true},
        [&](double x, double row, double, u32 seed) { voidJelly(cr, x, row, 30 + 20 * u(seed), seed, 0x4A8AB0); });
    run({21, 0xADC4FD42, BlueDrift, 165, 90, 0.65, false}, [&](double x, double row, double, u32 seed) {
        facetChunk(cr, x, row, 22 + 44 * u(seed), seed & 4 ? 0x40607E : 0x4A6A86, seed, 1.0);
        // Two bits must both be zero, so about one chunk in four sparkles, 10 to 20 units up and
        // left of its centre, on the lit side.
        if ((seed & 0x30) == 0) {
            Rng r(seed);
            const double dy = 10 * r.unit(), dx = 10 * r.unit();
            sparkle(cr, x - 10 - dx, row - 10 - dy, 5, 0xD0E8FF, 0.5);
        }
    });
    run({22, 0x9F80CB0A, Debris, 42, 12, 0.6, false},
        [&](double x, double row, double, u32 seed) { scrapShard(cr, x, row, 2 + 4 * u(seed), seed); });
    run({23, 0x3DB844C3, Debris, 160, 40, 0.5, false}, [&](double x, double row, double, u32 seed) {
        rock(cr, x, row, 8 + 18 * u(seed), 0x3A3A40, seed, false, 0.32);
    });
    run({24, 0x185EB1EE, Debris, 560, 220, 0.7, true},
        [&](double x, double row, double, u32 seed) { probeCore(cr, x, row, 40 + 22 * u(seed), seed); });
    run({25, 0xDBEFBE7C, Debris, 210, 140, 0.9, false}, [&](double x, double row, double, u32 seed) {
        switch ((seed >> 11) % 3) {
            case 0: solarPanel(cr, x, row, 28 + 18 * u(seed), seed); break;
            case 1: hullPiece(cr, x, row, 30 + 18 * u(seed), seed); break;
            default: dish(cr, x, row, 34 + 20 * u(seed), seed); break;
        }
    });
    run({26, 0x7A273835, Debris, 260, 90, 0.5, false}, [&](double x, double row, double, u32 seed) {
        Rng r(seed);
        const double a = kPi * r.unit();
        const double L = 60 + 60 * r.unit();
        const double c = std::cos(a), s = std::sin(a);
        truss(cr, x - c * L / 2, row - s * L / 2, x + c * L / 2, row + s * L / 2, 9, 0x5A5E68, false);
    });
    // Embers crowd the stream's centre line and are rare away from it.
    run({27, 0xCDAB8C44, EmberStream, 24, 6, 0.7, false}, [&](double x, double row, double y, u32 seed) {
        const double d = std::fabs(x - streamCentre(ctx, y));
        // Falls to 1/e at 140 units from the centre line: the limit below is 0.45 on the line and
        // about 0.17 at 140.
        const double p = std::exp(-d * d / 19600);
        if (unitOf(seed ^ 3u) > 0.45 * p) return;
        glow(cr, x, row, 2 + 2.5 * u(seed), 0xB05018, 0.35);
    });
    run({28, 0x6BE305FD, EmberStream, 130, 70, 0.8, false},
        [&](double x, double row, double y, u32 seed) { emberRock(cr, ctx, x, row, y, seed); });
}

}  // namespace gfx::w3
