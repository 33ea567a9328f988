// The wood panel's sampling and look, and the surface cache's keys, sizes
// and eviction.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/core/test_draw_canvas.h"
#include "gfx/hud/ornament.h"

namespace {

using testcanvas::Canvas;
using testcanvas::colourOf;
namespace orn = gfx::orn;

TEST(WoodPanel, SampleSteps) {
    struct Case {
        double scale, step;
    };
    const Case cases[] = {{.scale = 1, .step = 2}, {.scale = 3, .step = 1}, {.scale = 0.2, .step = 8},
                          {.scale = 2, .step = 1}, {.scale = 0.5, .step = 4}, {.scale = 0.25, .step = 8}};
    for (const Case& c : cases) EXPECT_EQ(orn::woodStep(c.scale), c.step) << "scale " << c.scale;

    struct Grid {
        double units, step;
        int samples;
    };
    const Grid grids[] = {{.units = 10, .step = 2, .samples = 6},
                          {.units = 2, .step = 2, .samples = 3},
                          {.units = 9, .step = 2, .samples = 6},
                          {.units = 370, .step = 1, .samples = 371},
                          {.units = 0.5, .step = 8, .samples = 3}};
    for (const Grid& g : grids) EXPECT_EQ(orn::woodSamples(g.units, g.step), g.samples) << g.units << " / " << g.step;
}

std::vector<std::uint32_t> panel(bool ornate, double scale = 1) {
    Canvas cv(static_cast<int>(240 * scale), static_cast<int>(160 * scale));
    cairo_scale(cv.cr, scale, scale);
    orn::woodPanel(cv.cr, 240, 160, 13, 0x0C1024, 0x1C1838, ornate);
    return cv.pixels();
}

// Opaque and the same twice; brown wood in the frame, the dark blue
// lacquer inside, a jewel in an ornate corner.
TEST(WoodPanel, LooksLikeLacqueredWood) {
    const auto plain = panel(false);
    EXPECT_EQ(plain, panel(false));
    int opaque = 0;
    for (std::uint32_t p : plain) opaque += testcanvas::alphaOf(p) == 255;
    EXPECT_GE(opaque, 238 * 158);

    const auto frame = colourOf(plain[static_cast<size_t>(80) * 240 + 6]);
    EXPECT_GT(frame.r, frame.b);
    EXPECT_GT(frame.r, 20);
    const auto field = colourOf(plain[static_cast<size_t>(80) * 240 + 120]);
    EXPECT_GT(field.b, field.r);
    EXPECT_LT(field.r + field.g + field.b, 3 * 90);

    const auto ornate = panel(true);
    EXPECT_NE(plain, ornate);
    // The top-left jewel (green) sits on the inner moulding's corner.
    const auto jewel = colourOf(ornate[static_cast<size_t>(12) * 240 + 12]);
    EXPECT_GT(jewel.g, jewel.r + 40);

    // Twice the device scale: the same panel, finer.
    const auto fine = panel(false, 2);
    const auto fineField = colourOf(fine[static_cast<size_t>(160) * 480 + 240]);
    EXPECT_NEAR(fineField.b, field.b, 12);
}

// The vines that climb an ornate panel's sides stay within woodSideReach of
// either edge and come within a pixel of it, on the settings' card and on a
// panel short enough to shorten them. An ornament pixel is one that differs
// from the plain panel; the rows near the top and bottom edges, where the
// vines along those edges run further in, are left out.
TEST(WoodPanel, SideVinesReachAsFarAsSaid) {
    struct Case {
        int w, h;
        double border;
    };
    for (const Case& c : {Case{560, 214, 13}, Case{240, 100, 7.5}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Canvas a(c.w, c.h), b(c.w, c.h);
        orn::woodPanel(a.cr, c.w, c.h, c.border, 0x0C1024, 0x1C1838, false);
        orn::woodPanel(b.cr, c.w, c.h, c.border, 0x0C1024, 0x1C1838, true);
        const std::vector<std::uint32_t> plain = a.pixels(), ornate = b.pixels();
        const double reach = orn::woodSideReach(c.w, c.h, c.border);
        // The columns of the ornament pixels furthest in on either side.
        int inLeft = 0, inRight = c.w;
        for (int y = 32; y < c.h - 32; ++y)
            for (int x = 0; x < c.w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * c.w + x;
                if (plain[i] == ornate[i]) continue;
                if (x < c.w / 2) inLeft = std::max(inLeft, x);
                else inRight = std::min(inRight, x);
            }
        EXPECT_LT(inLeft, reach);
        EXPECT_GE(inLeft, reach - 2);
        EXPECT_GT(inRight + 1, c.w - reach);
        EXPECT_LE(inRight + 1, c.w - reach + 2);
    }
}

// A cache whose pictures record how often they were painted and at what
// device scale.
class SurfaceCache : public testing::Test {
protected:
    void SetUp() override { orn::dropCachedSurfaces(); }
    void TearDown() override { orn::dropCachedSurfaces(); }

    int paints = 0;
    double paintScale = 0;
    orn::Painter painter = [this](cairo_t* cr, double w, double h) {
        ++paints;
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        paintScale = m.xx;
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgb(cr, 1, 0.5, 0);
        cairo_fill(cr);
    };
    Canvas cv{200, 100};
};

TEST_F(SurfaceCache, PaintsOncePerKeyAndDeviceSize) {
    orn::blitCached(cv.cr, "k", 10, 10, 100, 40, painter, 1);
    orn::blitCached(cv.cr, "k", 50, 20, 100, 40, painter, 0.5);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(orn::cachedSurfaces(), 1u);
    orn::blitCached(cv.cr, "k", 10, 10, 100, 41, painter, 1);
    EXPECT_EQ(orn::cachedSurfaces(), 2u) << "100 x 41 is another picture";
    cairo_scale(cv.cr, 1.5, 1.5);
    orn::blitCached(cv.cr, "k", 10, 10, 100, 40, painter, 1);
    EXPECT_EQ(orn::cachedSurfaces(), 3u) << "another device scale is another picture";
    EXPECT_EQ(paintScale, 1.5);
    EXPECT_EQ(paints, 3);
}

TEST_F(SurfaceCache, DrawsThePictureWhereAsked) {
    orn::blitCached(cv.cr, "k", 10, 20, 100, 40, painter, 1);
    const auto px = cv.pixels();
    const auto box = testcanvas::inkBox(px, 200, 100);
    EXPECT_EQ(box.x0, 10);
    EXPECT_EQ(box.y0, 20);
    EXPECT_EQ(box.x1, 109);
    EXPECT_EQ(box.y1, 59);
    const auto orange = colourOf(px[static_cast<size_t>(40) * 200 + 60]);
    EXPECT_EQ(orange.a, 255);
    EXPECT_EQ(orange.r, 255);
    EXPECT_NEAR(orange.g, 128, 1);
    EXPECT_EQ(orange.b, 0);
    testcanvas::expectBalanced(cv.cr, 200, 100);
}

TEST_F(SurfaceCache, TinyScalesPaintAtAQuarter) {
    cairo_scale(cv.cr, 0.1, 0.1);
    orn::blitCached(cv.cr, "k", 0, 0, 100, 40, painter, 1);
    EXPECT_EQ(paintScale, 0.25);
    EXPECT_EQ(paints, 1);
}

TEST_F(SurfaceCache, SkipsWhatCannotShow) {
    orn::blitCached(cv.cr, "k", 0, 0, 1, 40, painter, 1);
    orn::blitCached(cv.cr, "k", 0, 0, 40, 1, painter, 1);
    orn::blitCached(cv.cr, "k", 0, 0, 40, 40, painter, 0);
    // Larger than cairo's largest surface: nothing drawn, the context stays usable.
    orn::blitCached(cv.cr, "k", 0, 0, 40000, 40, painter, 1);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(orn::cachedSurfaces(), 0u);
    EXPECT_TRUE(testcanvas::blank(cv.pixels()));
    EXPECT_EQ(cairo_status(cv.cr), CAIRO_STATUS_SUCCESS);
}

// A miss with 241 pictures drops the 120 used longest ago, then adds one.
TEST_F(SurfaceCache, EvictsTheOlderHalf) {
    for (int i = 0; i < 241; ++i) orn::blitCached(cv.cr, "p" + std::to_string(i), 0, 0, 4, 4, painter, 1);
    orn::blitCached(cv.cr, "p0", 0, 0, 4, 4, painter, 1);  // now the most recent
    ASSERT_EQ(orn::cachedSurfaces(), 241u);
    ASSERT_EQ(paints, 241);
    orn::blitCached(cv.cr, "new", 0, 0, 4, 4, painter, 1);
    EXPECT_EQ(orn::cachedSurfaces(), 122u);
    // p0 survived (a hit); p1..p120 were dropped; p121 and later remain.
    paints = 0;
    orn::blitCached(cv.cr, "p0", 0, 0, 4, 4, painter, 1);
    orn::blitCached(cv.cr, "p121", 0, 0, 4, 4, painter, 1);
    EXPECT_EQ(paints, 0);
    orn::blitCached(cv.cr, "p120", 0, 0, 4, 4, painter, 1);
    EXPECT_EQ(paints, 1);
}

}  // namespace
