// The Asteroid Belt's objects: the grid candidates and their weights, the
// counts the drawers draw from their seeds, and each drawer on a canvas
// (something drawn, inside its reach, the same twice, cairo state left as
// found).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "art/ground/tile_bench.h"
#include "art/ground/w3_internal.h"

namespace {

using namespace gfx::w3;

// A hash of 0 must still scatter: both offsets lie between 0 and 1 and differ from each other.
TEST(W3Objects, ZeroHashCellJitter) {
    double fx = 0, fy = 0;
    cellJitter(0, fx, fy);
    EXPECT_DOUBLE_EQ(fx, 0.6033427478875367);
    EXPECT_DOUBLE_EQ(fy, 0.8816478777913974);
}

// What a drawer draws on a canvas of `units` around its anchor.
template <class F>
int onCanvas(F&& draw, double units = 300) {
    // The canvas is 512 pixels wide with its origin in the middle, so 300 units come to about 1.7
    // pixels each. Only the drawer's returned count is kept.
    tilebench::Canvas c(512 / units, 0x000000);
    return draw(c.cr);
}

TEST(W3Objects, CountsFromTheSeed) {
    EXPECT_EQ(onCanvas([](cairo_t* cr) { return starCluster(cr, 0, 0, 50, 0); }), 21);
    EXPECT_EQ(onCanvas([](cairo_t* cr) { return crystalCluster(cr, 0, 0, 50, 0x7A4AC0, 0); }), 3);
    EXPECT_EQ(onCanvas([](cairo_t* cr) { return minePit(cr, 0, 0, 30, 0); }), 6);
    struct Case {
        const char* what;
        std::function<int(cairo_t*)> draw;
        bool some;
    };
    // Each pair brackets the radius at which a detail first appears. facetChunk returns the corner
    // its crack starts from, or -1 without one, so 1 is added to make corner 0 count as a crack.
    const Case cases[] = {
        {"rock r 10 has no pits", [](cairo_t* cr) { return rock(cr, 0, 0, 10, 0x4A433C, 77, true, 0.32); }, false},
        {"rock r 10.5 has pits", [](cairo_t* cr) { return rock(cr, 0, 0, 10.5, 0x4A433C, 77, true, 0.32); }, true},
        {"crater r 25 has no rays", [](cairo_t* cr) { return crater(cr, 0, 0, 25, 0x3A3430, 5); }, false},
        {"crater r 26 has rays", [](cairo_t* cr) { return crater(cr, 0, 0, 26, 0x3A3430, 5); }, true},
        {"chunk r 12 has no crack", [](cairo_t* cr) { return 1 + facetChunk(cr, 0, 0, 12, 0x6A7A8A, 9, 1); }, false},
        {"chunk r 13 has a crack", [](cairo_t* cr) { return 1 + facetChunk(cr, 0, 0, 13, 0x6A7A8A, 9, 1); }, true},
    };
    for (const Case& c : cases) EXPECT_EQ(onCanvas(c.draw) > 0, c.some) << c.what;
}

// A draw of exactly 1 names the last corner, not one past it.
TEST(W3Objects, CrackCornerStaysOnTheChunk) {
    for (int n = 6; n <= 9; ++n) {
        // With six corners a draw of 1.0 scales to 6, one past the corners 0 to 5, so the result
        // has to be held at n - 1.
        EXPECT_EQ(crackCorner(n, 1.0), n - 1);
        EXPECT_EQ(crackCorner(n, 0.0), 0);
        EXPECT_EQ(crackCorner(n, std::nextafter(1.0, 0.0)), n - 1);
    }
    for (u32 seed = 0; seed < 400; ++seed) {
        // The product wraps modulo 2^32, and the odd multiplier keeps the 400 seeds distinct while
        // spreading them over the whole range. At radius 30 a crack is always expected, so -1
        // fails as well.
        const int i = onCanvas([&](cairo_t* cr) { return facetChunk(cr, 0, 0, 30, 0x6A7A8A, seed * 2654435761u, 1); });
        EXPECT_GE(i, 0);
        EXPECT_LE(i, 8);
    }
}

TEST(W3Objects, ShortGirderDrawsNothing) {
    // Lengths of 0.9 and 0 must leave no mark at all. A girder of zero length has no direction to
    // lay its bars along.
    const tilebench::Tile none = tilebench::drawnWithoutPixels(64, 64, [](cairo_t* cr) {
        truss(cr, 30, 30, 30.9, 30, 9, 0x5A5E68, true);
        truss(cr, 30, 30, 30, 30, 9, 0x5A5E68, true);
    });
    EXPECT_TRUE(none.blank());
    // A length of 1.5 does draw, which puts the cut-off between 0.9 and 1.5 and shows that the
    // blank result above was not due to the other arguments.
    const tilebench::Tile some = tilebench::drawnWithoutPixels(
        64, 64, [](cairo_t* cr) { truss(cr, 30, 30, 31.5, 30, 9, 0x5A5E68, true); });
    EXPECT_FALSE(some.blank());
}

// Every drawer: something drawn, nothing beyond its reach, the same
// pixels twice, and the context's matrix, operator and status as found.
TEST(W3Objects, DrawersStayInsideTheirReach) {
    const Ctx ctx = contextOf(nullptr, 36, 3, 1);
    struct Case {
        const char* what;
        double reach;
        std::function<void(cairo_t*, u32)> draw;
    };
    // The reach is the farthest a drawer may paint from its anchor, often well beyond its size
    // argument: a crater of radius 94 may extend to 94 * 2.45 = 230.3 units.
    const Case cases[] = {
        {"glow", 20, [](cairo_t* cr, u32) { glow(cr, 0, 0, 20, 0xB05018, 0.5); }},
        {"sparkle", 10, [](cairo_t* cr, u32) { sparkle(cr, 0, 0, 10, 0xB0C0FF, 0.55); }},
        {"rock", 40, [](cairo_t* cr, u32 s) { rock(cr, 0, 0, 30, 0x4A433C, s, true, 0.32); }},
        {"ember rock", 70,
         [&](cairo_t* cr, u32 s) {
             // On the stream's centre line, so it is molten.
             const double cx = streamCentre(ctx, 1500);
             // The rock is drawn at x = cx, so shifting by -cx brings it back to the canvas
             // origin, where the reach is measured. The save and restore undo the shift before the
             // matrix is compared.
             cairo_save(cr);
             cairo_translate(cr, -cx, 0);
             emberRock(cr, ctx, cx, 0, 1500, s);
             cairo_restore(cr);
         }},
        {"star cluster", 95, [](cairo_t* cr, u32 s) { starCluster(cr, 0, 0, 70, s); }},
        {"void jelly", 200, [](cairo_t* cr, u32 s) { voidJelly(cr, 0, 0, 60, s, 0x6A4AA0); }},
        {"crystal cluster", 130, [](cairo_t* cr, u32 s) { crystalCluster(cr, 0, 0, 64, 0x3A9AB0, s); }},
        {"facet chunk", 50, [](cairo_t* cr, u32 s) { facetChunk(cr, 0, 0, 50, 0x6A7A8A, s, 1); }},
        {"crater", 94 * 2.45, [](cairo_t* cr, u32 s) { crater(cr, 0, 0, 94, 0x3A3430, s); }},
        {"fossil", 180, [](cairo_t* cr, u32 s) { fossil(cr, 0, 0, 100, s); }},
        {"truss", 70, [](cairo_t* cr, u32) { truss(cr, -50, -20, 50, 20, 9, 0x5A5E68, true); }},
        {"scaffold", 120 * 2.1, [](cairo_t* cr, u32 s) { scaffold(cr, 0, 0, 120, s); }},
        {"mine pit", 50, [](cairo_t* cr, u32 s) { minePit(cr, 0, 0, 42, s); }},
        {"solar panel", 46 * 1.6, [](cairo_t* cr, u32 s) { solarPanel(cr, 0, 0, 46, s); }},
        {"probe core", 62 * 3.4, [](cairo_t* cr, u32 s) { probeCore(cr, 0, 0, 62, s); }},
        {"hull piece", 48 * 2.2, [](cairo_t* cr, u32 s) { hullPiece(cr, 0, 0, 48, s); }},
        {"dish", 54 * 1.3, [](cairo_t* cr, u32 s) { dish(cr, 0, 0, 54, s); }},
        {"scrap shard", 7, [](cairo_t* cr, u32 s) { scrapShard(cr, 0, 0, 6, s); }},
    };
    for (const Case& c : cases)
        for (u32 seed : {0u, 1u, 0x9E3779B9u, 123456789u}) {
            const std::string where = std::string(c.what) + " seed " + std::to_string(seed);
            // Half the canvas is 1.1 times the reach plus 5 units, which leaves a border where
            // stray paint can be seen. For a reach of 20 the canvas extends 27 units each way and
            // paint is allowed up to 22.
            const double units = 2.2 * c.reach + 10;
            auto paint = [&] {
                tilebench::Canvas cv(512 / units, 0x000000);
                cairo_matrix_t before, after;
                cairo_get_matrix(cv.cr, &before);
                c.draw(cv.cr, seed);
                cairo_get_matrix(cv.cr, &after);
                EXPECT_EQ(cairo_status(cv.cr), CAIRO_STATUS_SUCCESS) << where;
                EXPECT_EQ(cairo_get_operator(cv.cr), CAIRO_OPERATOR_OVER) << where;
                // The comparison is bit for bit, so a drawer has to use cairo_save and
                // cairo_restore; undoing a transform by its inverse could leave rounding behind.
                EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << where;
                return cv.pixels();
            };
            const std::vector<std::uint32_t> px = paint();
            // The second painting uses a fresh canvas, so state carried over from one call to the
            // next would show as a difference.
            EXPECT_EQ(px, paint()) << where;
            const double scale = 512 / units;
            int drawn = 0, outside = 0;
            for (int y = 0; y < 512; ++y)
                for (int x = 0; x < 512; ++x) {
                    // The background is black and the alpha byte is masked off, so a pixel counts
                    // as drawn only if it has some colour.
                    if ((px[static_cast<std::size_t>(y) * 512 + x] & 0xFFFFFF) == 0) continue;
                    ++drawn;
                    const double ux = (x + 0.5 - 256) / scale, uy = (y + 0.5 - 256) / scale;
                    // Distances are taken from pixel centres. The 2 units of slack cover
                    // antialiased edges, as one pixel of the largest canvas here is about one unit
                    // wide.
                    outside += std::hypot(ux, uy) > c.reach + 2;
                }
            EXPECT_GT(drawn, 0) << where;
            EXPECT_EQ(outside, 0) << where;
        }
}

// The passes' kinds, margins and modes, as the candidates are checked
// against them.
struct PassInfo {
    // -1 marks a pass that serves several kinds, so no single weight can be checked for it.
    int kind;
    // How far below and above its tile a pass looks for candidates, in stage units, so that an
    // object centred in one tile can still paint into the next.
    double margin;
    // Set for passes that place objects only where their kind's weight is at least 0.95, clear of
    // the blends.
    bool core;
};
// Indexed by Candidate::pass, which counts from 1, so entry 0 is only a filler. The order must
// follow the pass numbers: entry 2, for example, is the nebula pass with a margin of 240.
const PassInfo kPasses[29] = {
    {},
    {-1, 4, false},  // specks: five kinds
    {Nebula, 240, true},       {Nebula, 90, false},       {Nebula, 12, false},       {Nebula, 60, false},
    {RingBand, 8, false},      {RingBand, 40, false},     {RingBand, 70, false},     {CraterPlain, 200, true},
    {CraterPlain, 40, true},   {CraterPlain, 260, true},  {CraterPlain, 30, true},   {CrystalField, 60, true},
    {CrystalField, 120, true}, {CrystalField, 30, true},  {FissureRock, 30, true},   {FissureRock, 120, true},
    {FissureRock, 220, true},  {BlueDrift, 20, false},    {BlueDrift, 240, true},    {BlueDrift, 90, false},
    {Debris, 12, false},       {Debris, 40, false},       {Debris, 220, true}, {Debris, 140, false},
    {Debris, 90, false},       {EmberStream, 6, false},   {EmberStream, 70, false},
};

std::vector<Candidate> candidatesOf(int level, int tile) {
    // A recording surface without extents is unbounded and keeps no pixels, so the passes can run
    // in full with nothing clipped away.
    cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(s);
    const Ctx ctx = contextOf(cr, level, tile, 1);
    std::vector<Candidate> out;
    objectPasses(ctx, &out);
    // cr is released only after objectPasses has finished with ctx; the surface stays alive until
    // then through cairo's reference counting.
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return out;
}

// Tiles t and t + 1 find the same candidates where both reach; core passes
// keep off the seams and no pass draws where its kind is absent.
TEST(W3Objects, CandidatesAgreeAcrossTilesAndFollowTheirKinds) {
    int total = 0, cores = 0;
    for (int level = 30; level < 40; ++level) {
        std::vector<Candidate> lower = candidatesOf(level, -1);
        // One context made for tile 0 weighs the candidates of all tiles up to 24, so weightOf has
        // to give right answers far outside the sections that context caches.
        const Ctx probe = contextOf(nullptr, level, 0, 1);
        for (int tile = 0; tile <= 24; ++tile) {
            const std::vector<Candidate> upper = candidatesOf(level, tile);
            const double join = 400.0 * tile;  // tile - 1's top edge
            // The lower tile looks up to join + margin and the upper one down to join - margin, so
            // both must see this band. For tile 3 and a margin of 240 it runs from 960 to 1440. A
            // candidate found by only one tile would be cut off at the join.
            auto inOverlap = [&](const Candidate& c) { return std::fabs(c.y - join) <= kPasses[c.pass].margin; };
            std::vector<Candidate> a, b;
            std::copy_if(lower.begin(), lower.end(), std::back_inserter(a), inOverlap);
            std::copy_if(upper.begin(), upper.end(), std::back_inserter(b), inOverlap);
            // Sorting on all four fields makes the comparison independent of the order in which
            // each tile found its candidates.
            auto order = [](const Candidate& p, const Candidate& q) {
                return std::tie(p.pass, p.y, p.x, p.seed) < std::tie(q.pass, q.y, q.x, q.seed);
            };
            std::sort(a.begin(), a.end(), order);
            std::sort(b.begin(), b.end(), order);
            // Positions and seeds must match exactly, so they have to come from the stage's grid
            // and not from coordinates relative to a tile.
            EXPECT_EQ(a, b) << "level " << level << " tiles " << tile - 1 << "/" << tile;
            for (const Candidate& c : upper) {
                ++total;
                const PassInfo& p = kPasses[c.pass];
                if (p.kind < 0) continue;
                const double w = weightOf(probe, p.kind, c.x, c.y);
                EXPECT_GT(w, 0) << "pass " << c.pass;
                if (p.core) {
                    EXPECT_GE(w, 0.95) << "pass " << c.pass << " at " << c.x << ", " << c.y;
                    ++cores;
                }
                EXPECT_GE(c.y, 400.0 * tile - p.margin);
                EXPECT_LE(c.y, 400.0 * tile + 400 + p.margin);
            }
            // The upper tile becomes the lower one of the next join, so each tile's passes run
            // once per level.
            lower = upper;
        }
    }
    // These floors keep the test from passing when the passes yield few candidates or none.
    EXPECT_GT(total, 1000);
    EXPECT_GT(cores, 100);
}

}  // namespace
