// Every ground painter paints a pixel size it cannot use (not positive and
// finite) as 1, and a usable one changes the picture. On a quarter-scale
// tile of a level of each world.
#include <gtest/gtest.h>

#include "art/ground/tile_bench.h"

namespace {

TEST(GroundPixelSizes, UnusableSizesPaintAsOne) {
    struct Case {
        int world, level, tile;
    };
    for (const Case c : {Case{3, 33, 5}, Case{4, 43, 2}, Case{5, 53, 2}, Case{6, 63, 2}, Case{8, 84, 3}, Case{9, 93, 2}}) {
        const gfx::GroundPainter painter = gfx::groundPainter(c.world);
        auto paint = [&](double ps) {
            return tilebench::onImage(150, 100, [&](cairo_t* cr) {
                cairo_scale(cr, 0.25, 0.25);
                painter(cr, c.level, c.tile, ps);
            });
        };
        const tilebench::Tile one = paint(1);
        EXPECT_TRUE(one.opaque()) << "world " << c.world;
        EXPECT_EQ(tilebench::sizesNotPaintingAsOne(paint), std::vector<double>{}) << "world " << c.world;
        EXPECT_NE(paint(4).px, one.px) << "world " << c.world;
    }
}

}  // namespace
