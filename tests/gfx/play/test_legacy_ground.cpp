// The older single ground painter: the colour field per world, the
// objects of worlds 0, 2, 7 and 9, and its tiles' joins.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "art/ground/tile_bench.h"
#include "art/ground/tile_sheet.h"
#include "gfx/play/stagebg_legacy.h"

namespace {

// A tile of `world` at half a pixel a unit: the painter takes the world
// in the level's place.
tilebench::Tile legacyTile(int world, int tile) {
    return tilebench::paint({.level = world, .tile = tile, .window = 400, .painter = gfx::paintLegacyGround});
}

// The objects alone: drawn on a surface without pixels.
std::vector<std::uint32_t> objectsOnly(int world, int tile) {
    return tilebench::drawnWithoutPixels(300, 200, [&](cairo_t* cr) {
               cairo_scale(cr, 0.5, 0.5);
               gfx::paintLegacyGround(cr, world, tile, 2);
           }).px;
}

bool blank(const std::vector<std::uint32_t>& px) {
    return std::all_of(px.begin(), px.end(), [](std::uint32_t p) { return p == 0; });
}

TEST(LegacyGround, HiveForEveryWorldPastTheLast) {
    for (int world : {10, 99, -1})
        for (double y : {-300.0, 17.0, 9000.0})
            for (double x : {3.0, 300.0, 598.0}) {
                const gfx::noise::RGB a = gfx::legacy::colourAt(9, x, y), b = gfx::legacy::colourAt(world, x, y);
                EXPECT_EQ(a.r, b.r) << "world " << world;
                EXPECT_EQ(a.g, b.g) << "world " << world;
                EXPECT_EQ(a.b, b.b) << "world " << world;
            }
    // Only world 9 itself gets ridges and glows.
    const tilebench::Tile nine = legacyTile(9, 2);
    const tilebench::Tile ten = legacyTile(10, 2);
    EXPECT_NE(nine.px, ten.px);
    EXPECT_EQ(legacyTile(99, 2).px, ten.px);
    EXPECT_EQ(legacyTile(-1, 2).px, ten.px);
}

TEST(LegacyGround, ObjectsOnlyForTheirWorldsAndWithoutPixels) {
    struct Case {
        int world;
        bool objects;
    };
    const Case cases[] = {{.world = 0, .objects = true},  {.world = 1, .objects = false}, {.world = 2, .objects = true},
                          {.world = 3, .objects = false}, {.world = 4, .objects = false}, {.world = 5, .objects = false},
                          {.world = 6, .objects = false}, {.world = 7, .objects = true},  {.world = 8, .objects = false},
                          {.world = 9, .objects = true},  {.world = 10, .objects = false}};
    for (const Case& c : cases) {
        // World 0's boats keep to open water: find a tile that has some.
        auto inside = [](int t) {
            for (const gfx::legacy::Boat& b : gfx::legacy::boats(t))
                if (b.y > 400.0 * t + 10 && b.y < 400.0 * t + 390) return true;
            return false;
        };
        int tile = 0;
        while (c.world == 0 && !inside(tile)) ++tile;
        EXPECT_EQ(!blank(objectsOnly(c.world, tile)), c.objects) << "world " << c.world;
    }
}

TEST(LegacyGround, BoatsOnlyOnOpenWater) {
    int boats = 0, dropped = 0;
    for (int tile = -3; tile < 30; tile += 3) {
        const std::vector<gfx::legacy::Boat> b = gfx::legacy::boats(tile);
        boats += static_cast<int>(b.size());
        dropped += 9 - static_cast<int>(b.size());
        for (const gfx::legacy::Boat& boat : b) {
            const gfx::noise::RGB c = gfx::legacy::colourAt(0, boat.x, boat.y);
            EXPECT_GT(c.b, c.r) << "a boat on land at " << boat.x << "," << boat.y;
            EXPECT_LE(std::abs(boat.angle), 0.4);
        }
    }
    EXPECT_GT(boats, 0);
    EXPECT_GT(dropped, 0);
}

// A candidate on land is dropped before its turn is drawn, so the next
// candidate of its block takes the very next draws. Replays each block's
// stream (the seed and generator as the painter's) against what was kept.
TEST(LegacyGround, DroppedBoatTakesNoTurnDraw) {
    struct Stream {
        std::uint32_t s;
        double u() {
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            return (s & 0xFFFFFFu) * (1.0 / 16777216.0);
        }
    };
    auto seedOf = [](int block) {
        const std::uint32_t h = ((static_cast<std::uint32_t>(block) + 0x30ACE117u) ^ 0x99B02578u) * 16777619u;
        const std::uint32_t s = (h ^ ((h << 6) + (h >> 2) + 0x9E3779B9u + 1u)) * 16777619u;
        return s == 0 ? 1u : s;
    };
    int droppedBeforeAKeptOne = 0;
    for (int block = -4; block < 40; ++block) {
        std::vector<gfx::legacy::Boat> kept;
        for (const gfx::legacy::Boat& b : gfx::legacy::boats(block))
            if (b.y >= 400.0 * block && b.y < 400.0 * block + 400) kept.push_back(b);
        Stream st{seedOf(block)};
        std::size_t next = 0;
        bool dropped = false;
        for (int k = 0; k < 3; ++k) {
            const double x = 40 + 520 * st.u();
            const double y = 400.0 * block + 400 * st.u();
            if (next < kept.size() && kept[next].x == x && kept[next].y == y) {
                EXPECT_EQ(kept[next].angle, 0.8 * st.u() - 0.4) << "block " << block;
                droppedBeforeAKeptOne += dropped;
                ++next;
            } else {
                dropped = true;
            }
        }
        EXPECT_EQ(next, kept.size()) << "block " << block << ": a boat off the stream";
    }
    EXPECT_GT(droppedBeforeAKeptOne, 0) << "no block shows the skipped draw";
}

// A star is at most one full step brighter than the sky beside it.
TEST(LegacyGround, StarsAddAtMostOne) {
    int stars = 0;
    for (int iy = 0; iy < 400 && stars < 20; ++iy)
        for (int ix = 0; ix < 600; ++ix) {
            const double u = (gfx::noise::latticeHash(ix, iy, 415) & 0xFFFFFFu) / 16777215.0;
            if (u <= 0.9975) continue;
            const double x = (ix + 0.5) / 1.3, y = (iy + 0.5) / 1.3;
            const gfx::noise::RGB star = gfx::legacy::colourAt(3, x, y);
            // The cell beside it, if not a star itself, is the sky alone.
            const double v = (gfx::noise::latticeHash(ix + 1, iy, 415) & 0xFFFFFFu) / 16777215.0;
            if (v > 0.9975) continue;
            const gfx::noise::RGB sky = gfx::legacy::colourAt(3, x + 1 / 1.3, y);
            EXPECT_LE(star.r - sky.r, 1.0 + 1e-3);
            EXPECT_LE(star.g - sky.g, 1.0 + 1e-3);
            EXPECT_LE(star.b - sky.b, 1.0 + 1e-3);
            ++stars;
        }
    EXPECT_GT(stars, 0);
}

// Tiles 0..5 of each of `worlds`: on average the rows either side of a
// join differ no more than twice as much as the rows inside a tile.
void expectTilesJoin(const std::vector<int>& worlds) {
    for (int world : worlds) {
        double joins = 0, inside = 0;
        tilebench::Tile lower = legacyTile(world, 0);
        for (int t = 1; t < 6; ++t) {
            tilebench::Tile upper = legacyTile(world, t);
            const tilebench::Seam s = tilebench::seam(upper, lower);
            joins += s.join;
            inside += s.whole;
            lower = std::move(upper);
        }
        EXPECT_LE(joins, 2 * inside) << "world " << world;
    }
}

TEST(LegacyGround, TilesJoinInEveryWorld) { expectTilesJoin({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); }

// Sampled: the first, a middle and the last world.
TEST(LegacyGround, SampledWorldsTilesJoin) { expectTilesJoin({0, 5, 9}); }

TEST(LegacyGround, SheetToLookAt) {
    tilesheet::checkStrips("ground_legacy.png", {.window = 400, .painter = gfx::paintLegacyGround},
                                       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, 3);
}

}  // namespace
