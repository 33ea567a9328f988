// The Red Canyon tile: the lit ground pass, the pixel sizes it takes, the
// objects without pixels, what the placements draw where, the joins of
// stacked tiles, threads, and the strips a person looks at.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <set>
#include <tuple>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "art/ground/w1_internal.h"

namespace {

using namespace gfx::w1;

// The ground pass alone, as a GroundPainter.
void groundOnly(cairo_t* cr, int level, int tile, double pixelSize) {
    const Plan plan = planOf(level);
    groundPass(cr, plan, sectionsOf(plan, tile), tile, pixelSize);
}

using tilebench::onImage;

TEST(W1Tile, GroundPassReferencePixels) {
    const tilebench::Tile t = onImage(12, 8, [](cairo_t* cr) { groundOnly(cr, 17, 11, 50); });
    const std::vector<std::uint32_t> top = {0xffa2704b, 0xffa6734c, 0xffa06e49, 0xffa4704b, 0xff9a6a47, 0xff653423,
                                            0xff633020, 0xff8c5f40, 0xff9c4c32, 0xffb2673d, 0xffb27a51, 0xff9e6b47};
    const std::vector<std::uint32_t> bottom = {0xffa16f4a, 0xffa4714b, 0xffa2704a, 0xff956745,
                                               0xff6c3825, 0xff6b3423, 0xff7f573a, 0xff8b5f40,
                                               0xff9c6b48, 0xffa15e38, 0xff80422c, 0xffb37b52};
    EXPECT_EQ(t.row(0), top);
    EXPECT_EQ(t.row(7), bottom);
    // The tile lies in one canyon section: no seam band anywhere.
    const Plan plan = planOf(17);
    for (double x : {25.0, 300.0, 575.0})
        for (double y : {4400.0 + 25, 4400.0 + 375}) {
            const Where w = whereAt(plan, x, y);
            EXPECT_TRUE(w.t == 0 || w.t == 1);
            EXPECT_EQ(w.owner(), 4);
            EXPECT_EQ(sectionOf(plan, 4).kind, Canyon);
        }
}

// Anything but a positive finite pixel size paints as 1; the buffers
// would otherwise be sized from it.
TEST(W1Tile, UnusablePixelSizesPaintAsOne) {
    auto tile = [](double ps) {
        return onImage(90, 60, [ps](cairo_t* cr) {
            cairo_scale(cr, 0.15, 0.15);
            gfx::paintGroundW1(cr, 14, 3, ps);
        });
    };
    const tilebench::Tile one = tile(1);
    EXPECT_TRUE(one.opaque());
    EXPECT_EQ(tilebench::sizesNotPaintingAsOne(tile), std::vector<double>{});
    EXPECT_NE(tile(2).px, one.px);
}

// A target without pixels gets the object passes alone, exactly as they
// draw over a clear surface; one with no room gets nothing and no error.
TEST(W1Tile, WithoutPixelsTheObjectsStillDraw) {
    for (int level : {12, 16}) {
        const tilebench::Tile rec =
            tilebench::drawnWithoutPixels(600, 400, [&](cairo_t* cr) { gfx::paintGroundW1(cr, level, 7, 1); });
        EXPECT_EQ(rec.status, CAIRO_STATUS_SUCCESS);
        EXPECT_FALSE(rec.blank()) << "level " << level;
        EXPECT_FALSE(rec.opaque()) << "no ground under them, level " << level;
        const tilebench::Tile objects = onImage(600, 400, [&](cairo_t* cr) {
            const Plan plan = planOf(level);
            objectPasses(cr, plan, sectionsOf(plan, 7), 7);
        });
        int off = 0;
        for (std::size_t i = 0; i < rec.px.size(); ++i) off += tilebench::colourDistance(rec.px[i], objects.px[i]) > 2;
        EXPECT_LT(off, 20) << "level " << level;
    }
    for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 40}, std::pair{60, 0}}) {
        const tilebench::Tile t = onImage(w, h, [](cairo_t* cr) { gfx::paintGroundW1(cr, 11, 2, 1); });
        EXPECT_EQ(t.status, CAIRO_STATUS_SUCCESS);
    }
    // Pixels of one byte: 32-bit words would run past them; only the
    // objects' coverage is drawn.
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, 601, 400);
    cairo_t* cr = cairo_create(a8);
    gfx::paintGroundW1(cr, 11, 2, 1);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(a8);
    const unsigned char* data = cairo_image_surface_get_data(a8);
    int covered = 0;
    for (int i = 0; i < cairo_image_surface_get_stride(a8) * 400; ++i) covered += data[i] != 0;
    EXPECT_GT(covered, 0);
    EXPECT_LT(covered, 601 * 400 / 2) << "objects only, no ground";
    cairo_destroy(cr);
    cairo_surface_destroy(a8);
}

// Everything the object passes of a tile drew, on a small surface.
std::vector<Placed> placedIn(int level, int tile, int only = 0) {
    std::vector<Placed> log;
    onImage(60, 40, [&](cairo_t* cr) {
        cairo_scale(cr, 0.1, 0.1);
        const Plan plan = planOf(level);
        objectPasses(cr, plan, sectionsOf(plan, tile), tile, &log, only);
    });
    return log;
}

using Key = std::tuple<int, int, bool, double, double>;
Key keyOf(const Placed& p) { return {p.placement, p.section, p.shadows, p.x, p.y}; }

// Tiles t and t + 1 both draw every placed thing in their overlap (stage
// y 400 t + 310 .. 400 t + 490), at the same points; each point belongs to
// the section that drew it; every placement shows up somewhere.
TEST(W1Objects, NeighbouringTilesPlaceTheSamePoints) {
    std::set<int> seen;
    for (int level = 10; level < 20; ++level) {
        std::vector<Placed> lower = placedIn(level, -1);
        for (int t = -1; t < 12; ++t) {
            const std::vector<Placed> upper = placedIn(level, t + 1);
            const double lo = 400.0 * t + 310, hi = 400.0 * t + 490;
            std::multiset<Key> a, b;
            for (const Placed& p : lower)
                if (p.placement < kHouseProps && p.y >= lo && p.y <= hi) a.insert(keyOf(p));
            for (const Placed& p : upper)
                if (p.placement < kHouseProps && p.y >= lo && p.y <= hi) b.insert(keyOf(p));
            EXPECT_EQ(a, b) << "level " << level << " tiles " << t << "/" << t + 1;
            for (const Placed& p : upper) {
                seen.insert(p.placement);
                if (p.placement < kHouseProps) {
                    ASSERT_EQ(whereAt(planOf(level), p.x, p.y).owner(), p.section)
                        << "placement " << p.placement << " at " << p.x << "," << p.y;
                }
            }
            lower = upper;
        }
    }
    for (int n = 1; n <= kBricks; ++n) EXPECT_TRUE(seen.count(n)) << "placement " << n << " never drawn";
}

// Tracks (12, 40), lily pads (17) and loose bricks cast no shadow: their
// shadow pass leaves the surface clear, while their body pass draws.
TEST(W1Objects, SomeThingsCastNoShadow) {
    struct Case {
        int placement, kind;
    };
    const Case cases[] = {{.placement = 12, .kind = Dunes},
                          {.placement = 17, .kind = Oasis},
                          {.placement = 40, .kind = Salt},
                          {.placement = kBricks, .kind = Ruins},
                          {.placement = 18, .kind = Oasis}};  // reeds do: the check can see a shadow
    for (const Case& c : cases) {
        bool shadow = false, body = false;
        for (int level = 10; level < 20 && !body; ++level) {
            const Plan plan = planOf(level);
            for (int i = 0; i < 8 && !body; ++i) {
                const Sec sec = sectionOf(plan, i);
                if (sec.kind != c.kind) continue;
                for (int tile = static_cast<int>(std::floor(sec.y0 / 400)); tile * 400.0 < sec.y1; ++tile)
                    for (bool sh : {true, false}) {
                        const tilebench::Tile t = onImage(300, 200, [&](cairo_t* cr) {
                            cairo_scale(cr, 0.5, 0.5);
                            const Ctx ctx{.cr = cr, .plan = &plan, .y0 = 400.0 * tile, .yLo = 400.0 * tile - 90,
                                          .yHi = 400.0 * tile + 490, .shadows = sh, .only = c.placement};
                            objects(ctx, sec);
                        });
                        (sh ? shadow : body) |= !t.blank();
                    }
            }
        }
        EXPECT_TRUE(body) << "placement " << c.placement;
        EXPECT_EQ(shadow, c.placement == 18) << "placement " << c.placement;
    }
}

// Tracks wander up to 220 units from their point: a trail that walks
// from one tile into the next is drawn on by both. The tracks of tile t,
// drawn unclipped, leave nothing inside a neighbour that the neighbour
// does not draw itself. Over the dune and salt sections of `levels`.
void expectTracksCarryOnAcrossJoins(const std::vector<int>& levels) {
    constexpr int kMargin = 240;
    // Tile t's tracks on a canvas of the tile and kMargin units either side.
    auto tracksOf = [](const Plan& plan, const Sec& sec, int tile, int placement) {
        return onImage(600, 400 + 2 * kMargin, [&](cairo_t* cr) {
            cairo_translate(cr, 0, kMargin);
            const Ctx ctx{.cr = cr, .plan = &plan, .y0 = 400.0 * tile, .yLo = 400.0 * tile - 90,
                          .yHi = 400.0 * tile + 490, .shadows = false, .only = placement};
            objects(ctx, sec);
        });
    };
    int crossings = 0;
    for (int level : levels) {
        const Plan plan = planOf(level);
        for (int i = 0; i < 8; ++i) {
            const Sec sec = sectionOf(plan, i);
            if (sec.kind != Dunes && sec.kind != Salt) continue;
            const int placement = sec.kind == Dunes ? 12 : 40;
            for (int t = static_cast<int>(std::floor(sec.y0 / 400)); t * 400.0 < sec.y1; ++t) {
                const tilebench::Tile own = tracksOf(plan, sec, t, placement);
                for (int n : {t - 1, t + 1}) {
                    const tilebench::Tile other = tracksOf(plan, sec, n, placement);
                    // Tile t's rows on the neighbour's canvas.
                    const int shift = 400 * (n - t);
                    int missing = 0;
                    for (int y = 0; y < 400; ++y) {
                        if (kMargin + y + shift < 0 || kMargin + y + shift >= other.h) continue;
                        for (int x = 0; x < 600; ++x) {
                            const bool drawn = (other.at(x, kMargin + y + shift) >> 24) != 0;
                            crossings += drawn;
                            missing += drawn && (own.at(x, kMargin + y) >> 24) == 0;
                        }
                    }
                    EXPECT_EQ(missing, 0) << "level " << level << " section " << i << " tile " << t << " from " << n;
                }
            }
        }
    }
    EXPECT_GT(crossings, 0);
}

TEST(W1Objects, TracksCarryOnAcrossJoins) { expectTracksCarryOnAcrossJoins(tilebench::levelsOf(1)); }

// Sampled: the dune and salt sections of two levels.
TEST(W1Objects, SampledLevelsTracksCarryOnAcrossJoins) { expectTracksCarryOnAcrossJoins({12, 17}); }

// Joins of tiles kFirst..kLast of `levels` at a pixel a unit: no row pair
// across an edge differs by more than 1.5 times the rows beside it inside
// either tile (plus 1 of 255). The ground pass alone, one row taller,
// carries on into the tile below byte for byte, at pixel sizes 1 and 0.5;
// so where the ground itself steps at a join (a house wall's face lying on
// it), that step of the ground pass is allowed on top.
void expectTilesJoinWithoutSeams(const std::vector<int>& levels, const int kFirst, const int kLast) {
    const int kTiles = kLast - kFirst + 1;
    std::vector<tilebench::Shot> shots;
    for (int level : levels) {
        const tilebench::Shot whole{.world = 1, .level = level, .window = 800};
        tilebench::Shot ground = whole;
        ground.painter = groundOnly;
        ground.extraRows = 1;
        tilebench::Shot fine = ground;
        fine.window = 1600;
        for (const tilebench::Shot& s : {whole, ground, fine})
            for (const tilebench::Shot& t : tilebench::run(s, kFirst, kLast)) shots.push_back(t);
    }
    const std::vector<tilebench::Tile> tiles = tilebench::paintAll(shots, 4);
    for (int l = 0; l < static_cast<int>(levels.size()); ++l)
        for (int i = 0; i + 1 < kTiles; ++i) {
            const int level = levels[l], at = l * 3 * kTiles + i;
            const std::string where = "level " + std::to_string(level) + " tiles " + std::to_string(kFirst + i) + "/" +
                                      std::to_string(kFirst + i + 1);
            for (int pass : {1, 2}) {
                const tilebench::Tile& lower = tiles[at + pass * kTiles];
                const tilebench::Tile& upper = tiles[at + pass * kTiles + 1];
                EXPECT_EQ(upper.row(upper.h - 1), lower.row(0)) << where << " pass " << pass;
            }
            const tilebench::Tile& groundUpper = tiles[at + kTiles + 1];
            const tilebench::Edge g = tilebench::edge(groundUpper.top(groundUpper.h - 1), tiles[at + kTiles]);
            const tilebench::Edge e = tilebench::edge(tiles[at + 1], tiles[at]);
            const double groundStep = std::max(0.0, g.join - 1.5 * g.inside);
            EXPECT_TRUE(e.seamless(1.5, 1 + groundStep))
                << where << ": join " << e.join << ", inside " << e.inside << ", the ground's own step " << groundStep;
        }
}

TEST(W1Tile, TilesJoinWithoutSeams) { expectTilesJoinWithoutSeams(tilebench::levelsOf(1), -1, 24); }

// Sampled: three levels, tiles -1..8 (the stage start and three sections
// with their joins).
TEST(W1Tile, SampledLevelsJoinWithoutSeams) { expectTilesJoinWithoutSeams({10, 14, 19}, -1, 8); }

// Sixteen tiles on two threads at once give the hashes of a one-thread
// run, and a second run the same again.
TEST(W1Tile, SameHashesOnOneThreadAndOnTwo) {
    std::vector<tilebench::Shot> shots;
    for (int i = 0; i < 16; ++i) shots.push_back({.world = 1, .level = 10 + i % 10, .tile = i - 1, .window = 600});
    const std::vector<std::uint64_t> one = tilebench::hashes(tilebench::paintAll(shots, 1));
    EXPECT_EQ(tilebench::hashes(tilebench::paintAll(shots, 2)), one);
    EXPECT_EQ(tilebench::hashes(tilebench::paintAll(shots, 2)), one);
    EXPECT_EQ(std::set<std::uint64_t>(one.begin(), one.end()).size(), one.size());
}

TEST(W1Tile, StripsToLookAt) {
    tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 1});
    tilesheet::checkStrips("ground_w1_strips.png", shot,
                                       {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, -1, 24);
    tilesheet::checkStrips("ground_w1_level19_1080x2.png", {.world = 1, .window = 1080, .device = 2}, {19}, 0, 5);
}

// Sampled: one level's tiles -1..8 at one scale, in a sheet of their own.
TEST(W1Tile, SampledStripToLookAt) {
    tilebench::Shot shot = tilebench::atPixelSize(1.74, {.world = 1});
    tilesheet::checkStrips("ground_w1_strips_sampled.png", shot, {15}, -1, 8);
}

}  // namespace
