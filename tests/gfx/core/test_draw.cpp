/*
 * Draws gfx's basic shapes on small ARGB canvases and judges them by the pixels, the path and the
 * context state they leave. Tables of cases drive the first two tests, and each case gets a Canvas
 * of its own. Where expectBalanced is called it comes last, because it ends with a restore that is
 * meant to fail and leaves the context unusable. Where whole pixel words are compared, the probes
 * lie fully inside or fully outside the shape, so antialiasing cannot touch the result.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "gfx/core/draw.h"
#include "test_draw_canvas.h"

namespace {

using testcanvas::alphaOf;
using testcanvas::Canvas;
using testcanvas::pathOf;
using testcanvas::PathPoints;

// The corner radius is limited to half the shorter side; the outline starts
// where the top-right arc begins, at (x + w - k, y).
TEST(DrawShapes, RoundedRectLimitsItsRadius) {
    struct Case {
        gfx::Rect r;
        double radius;
        // The radius expected after limiting: 30 x 100 with radius 20 gives min(20, 30 / 2) = 15,
        // so the outline starts at (4 + 30 - 15, 6) = (19, 6). A negative radius counts as 0.
        double k;
    };
    const Case cases[] = {
        {.r = {4, 6, 30, 100}, .radius = 20, .k = 15},
        {.r = {4, 6, 100, 30}, .radius = 20, .k = 15},
        {.r = {4, 6, 100, 100}, .radius = 20, .k = 20},
        {.r = {4, 6, 100, 100}, .radius = 0, .k = 0},
        {.r = {4, 6, 100, 100}, .radius = -5, .k = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.w << "x" << c.r.h << " radius " << c.radius);
        Canvas cv(120, 120);
        gfx::roundedRectPath(cv.cr, c.r, c.radius);
        const PathPoints path = pathOf(cv.cr);
        ASSERT_GE(path.size(), 3u);
        EXPECT_EQ(path[0], std::make_tuple(static_cast<int>(CAIRO_PATH_MOVE_TO), c.r.x + c.r.w - c.k, c.r.y));
        // cairo adds a move-to after every close, so the close is the last entry but one. The size
        // check above keeps this index in range.
        EXPECT_EQ(std::get<0>(path[path.size() - 2]), CAIRO_PATH_CLOSE_PATH);

        cairo_new_path(cv.cr);
        gfx::fillRoundedRect(cv.cr, c.r, c.radius, 0xFFFFFF, 1.0);
        const int x0 = static_cast<int>(c.r.x);
        const int y0 = static_cast<int>(c.r.y);
        // With k = 15 the arc's centre is (19, 21), about 20 away from the corner pixel, which
        // therefore stays empty. A square corner covers it whole.
        EXPECT_EQ(alphaOf(cv.at(x0, y0)), c.k == 0 ? 255 : 0) << "corner";
        // a half-round end still reaches the edge at its middle
        EXPECT_GT(alphaOf(cv.at(x0 + static_cast<int>(c.r.w / 2), y0)), 240) << "top edge";
        EXPECT_GT(alphaOf(cv.at(x0, y0 + static_cast<int>(c.r.h / 2))), 240) << "left edge";
    }
}

TEST(DrawShapes, FillAndStrokeWhereAsked) {
    struct Case {
        const char* name;
        std::function<void(cairo_t*)> draw;
        int inX, inY;
        std::uint32_t inside;
        int outX, outY;  // must stay empty
    };
    // Probes follow from the geometry: a stroke 2 wide on the edge y = 10 covers rows 9 and 10,
    // and a circle of radius 8 stroked 4 wide covers distances 6 to 10, leaving its centre empty.
    const Case cases[] = {
        {.name = "fillRect",
         .draw = [](cairo_t* cr) { gfx::fillRect(cr, {2, 2, 10, 6}, 0x336699, 1.0); }, .inX = 5,
         .inY = 5, .inside = 0xFF336699, .outX = 13, .outY = 5},
        {.name = "fillRoundedRect",
         .draw = [](cairo_t* cr) { gfx::fillRoundedRect(cr, {10, 10, 20, 20}, 5, 0xFF0000, 1.0); },
         .inX = 20, .inY = 20, .inside = 0xFFFF0000, .outX = 10, .outY = 10},
        {.name = "strokeRoundedRect",
         .draw = [](cairo_t* cr) { gfx::strokeRoundedRect(cr, {10, 10, 20, 20}, 5, 2, 0x00FF00, 1.0); },
         .inX = 20, .inY = 9, .inside = 0xFF00FF00, .outX = 20, .outY = 20},
        {.name = "fillCircle starts its own sub-path", .draw = [](cairo_t* cr) {
             cairo_move_to(cr, 0, 0);
             gfx::fillCircle(cr, 20, 20, 8, 0x0000FF, 1.0);
         }, .inX = 20, .inY = 20, .inside = 0xFF0000FF, .outX = 8, .outY = 8},
        {.name = "strokeCircle",
         .draw = [](cairo_t* cr) { gfx::strokeCircle(cr, 20, 20, 8, 4, 0xFFFFFF, 1.0); }, .inX = 27,
         .inY = 20, .inside = 0xFFFFFFFF, .outX = 20, .outY = 20},
        {.name = "drawLine keeps a square cap", .draw = [](cairo_t* cr) {
             // The cap is the caller's choice and drawLine must respect it. Square adds half the
             // width, so the line begins at 10 - 2 = 8; the butt row begins at 10 and leaves pixel
             // 8 empty.
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
             gfx::drawLine(cr, 10, 20, 30, 20, 4, 0xFFFF00, 1.0);
         }, .inX = 8, .inY = 19, .inside = 0xFFFFFF00, .outX = 5, .outY = 19},
        {.name = "drawLine keeps a butt cap", .draw = [](cairo_t* cr) {
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
             gfx::drawLine(cr, 10, 20, 30, 20, 4, 0xFFFF00, 1.0);
         }, .inX = 10, .inY = 19, .inside = 0xFFFFFF00, .outX = 8, .outY = 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas cv(40, 40);
        c.draw(cv.cr);
        EXPECT_EQ(cv.at(c.inX, c.inY), c.inside) << std::hex << cv.at(c.inX, c.inY);
        EXPECT_EQ(cv.at(c.outX, c.outY), 0u);
        testcanvas::expectBalanced(cv.cr, 40, 40);
    }
}

// The shadow falls offset by (dx, dy), is darkest at the outline, and
// leaves the caller's path and state as they were.
TEST(DrawShapes, SoftShadowLeavesThePathAndStateAlone) {
    for (double blur : {0.5, 4.0}) {
        SCOPED_TRACE(blur);
        Canvas cv(80, 80);
        // Bevel differs from cairo's default join, miter, so a painter that reset the state
        // instead of restoring it would be noticed.
        cairo_set_line_join(cv.cr, CAIRO_LINE_JOIN_BEVEL);
        cairo_set_line_width(cv.cr, 3.0);
        cairo_rectangle(cv.cr, 20, 20, 20, 20);
        const PathPoints before = pathOf(cv.cr);
        gfx::softShadowFromPath(cv.cr, 10, 10, blur, 0x000000, 0.8);
        EXPECT_EQ(pathOf(cv.cr), before);
        EXPECT_EQ(cairo_get_line_join(cv.cr), CAIRO_LINE_JOIN_BEVEL);

        // The square 20..40 casts its shadow on 30..50: (40, 40) is the shadow's middle, (30, 40)
        // lies on its left outline, and (22, 22) is inside the square only.
        const auto px = cv.pixels();
        auto a = [&](int x, int y) { return alphaOf(px[y * 80 + x]); };
        EXPECT_GT(a(40, 40), 0) << "inside the shifted shape";
        EXPECT_EQ(a(22, 22), 0) << "the unshifted place stays clear";
        EXPECT_GT(a(30, 40), a(40, 40)) << "darkest at the outline";
        EXPECT_EQ(testcanvas::colourOf(px[40 * 80 + 40]).r, 0);
        testcanvas::expectBalanced(cv.cr, 80, 80);
    }
}

}  // namespace
