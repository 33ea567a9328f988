#include "gfx/core/clipcull.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Surface {
    cairo_surface_t* s;
    cairo_t* cr;
    explicit Surface(int px, double scale = 1) {
        s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
        cairo_surface_set_device_scale(s, scale, scale);
        cr = cairo_create(s);
    }
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    std::vector<unsigned char> bytes() {
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        return {d, d + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
    }
};

void square(cairo_t* cr, double x0, double y0, double side, bool clockwise = true) {
    cairo_move_to(cr, x0, y0);
    if (clockwise) {
        cairo_line_to(cr, x0 + side, y0);
        cairo_line_to(cr, x0 + side, y0 + side);
        cairo_line_to(cr, x0, y0 + side);
    } else {
        cairo_line_to(cr, x0, y0 + side);
        cairo_line_to(cr, x0 + side, y0 + side);
        cairo_line_to(cr, x0 + side, y0);
    }
    cairo_close_path(cr);
}

// Two pixels of margin around the disc; the square spans 0..20 in both.
TEST(ClipCull, HidesOnlyDiscsWhollyOutsideTheOutline) {
    struct Case {
        double x, y, r;
        bool hides;
        const char* note;
    };
    const Case cases[] = {
        {.x = 10, .y = 10, .r = 1, .hides = false, .note = "inside"},
        {.x = 10, .y = 10, .r = 30, .hides = false, .note = "the disc holds the outline"},
        {.x = 25, .y = 10, .r = 2, .hides = true, .note = "five off, two plus the margin"},
        {.x = 23, .y = 10, .r = 2, .hides = false, .note = "three off: within the margin"},
        {.x = 24, .y = 24, .r = 3, .hides = true, .note = "beyond the corner, inside its box"},
        {.x = -40, .y = 10, .r = 5, .hides = true, .note = "far off"},
    };
    Surface s(64);
    cairo_save(s.cr);
    square(s.cr, 0, 0, 20);
    const gfx::ClipScope clip(s.cr);
    for (const Case& c : cases) EXPECT_EQ(gfx::clipHides(s.cr, c.x, c.y, c.r), c.hides) << c.note;
}

TEST(ClipCull, FollowsScopesMatricesAndHoles) {
    Surface s(64);
    EXPECT_FALSE(gfx::clipHides(s.cr, 500, 500, 1)) << "no scope";
    cairo_save(s.cr);
    cairo_scale(s.cr, 2, 2);
    square(s.cr, 0, 0, 20);  // 0..40 in device space
    {
        const gfx::ClipScope outer(s.cr);
        EXPECT_TRUE(gfx::clipHides(s.cr, 23, 10, 1)) << "46 on the device";
        cairo_identity_matrix(s.cr);
        EXPECT_FALSE(gfx::clipHides(s.cr, 23, 10, 1)) << "asked under another matrix";
        cairo_save(s.cr);
        // A ring: the hole winds back, so its middle is outside.
        square(s.cr, 0, 0, 40);
        square(s.cr, 10, 10, 20, false);
        {
            const gfx::ClipScope ring(s.cr);
            EXPECT_TRUE(gfx::clipHides(s.cr, 20, 20, 2)) << "the hole";
            EXPECT_FALSE(gfx::clipHides(s.cr, 5, 20, 2)) << "the ring";
        }
        cairo_restore(s.cr);
        EXPECT_FALSE(gfx::clipHides(s.cr, 20, 20, 2)) << "the ring's scope ended";
    }
    EXPECT_FALSE(gfx::clipHides(s.cr, 500, 500, 1)) << "all scopes ended";
    cairo_restore(s.cr);
}

// A concave outline with curves under a turned, scaled matrix, and small
// rings packed over its box under another, their ink reaching just the
// radius asked about: leaving out those clipHides names must leave every
// byte as it was. The packing puts many rings just beyond the margin,
// where a tighter one would lose ink.
TEST(ClipCull, LeavingOutHiddenMarksChangesNoPixel) {
    for (double scale : {1.0, 2.0}) {
        std::vector<unsigned char> pictures[2];
        int hidden = 0, drawn = 0;
        for (bool cull : {false, true}) {
            Surface s(160, scale);
            cairo_t* cr = s.cr;
            cairo_set_source_rgb(cr, 0.2, 0.3, 0.4);
            cairo_paint(cr);
            cairo_save(cr);
            cairo_translate(cr, 80, 80);
            cairo_rotate(cr, 0.3);
            cairo_scale(cr, 1.37, 1.1);
            cairo_move_to(cr, 0, -50);
            cairo_curve_to(cr, 30, -60, 55, -20, 40, 0);
            cairo_line_to(cr, 10, 5);  // a notch
            cairo_curve_to(cr, 50, 20, 30, 55, 0, 50);
            cairo_curve_to(cr, -40, 45, -60, 0, -45, -30);
            cairo_close_path(cr);
            {
                const gfx::ClipScope clip(cr);
                cairo_identity_matrix(cr);
                cairo_translate(cr, 3.3, -2.1);
                cairo_scale(cr, 0.9, 0.9);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_width(cr, 0.8);
                for (double y = -10; y < 190; y += 1.9)
                    for (double x = -10; x < 190; x += 2.3) {
                        const bool hides = gfx::clipHides(cr, x, y, 2.4);
                        if (cull) (hides ? hidden : drawn) += 1;
                        if (cull && hides) continue;
                        cairo_new_path(cr);
                        cairo_arc(cr, x, y, 2, 0, 2 * kPi);
                        cairo_set_source_rgba(cr, 0.9, 0.7, 0.2, 0.8);
                        cairo_stroke(cr);
                    }
            }
            cairo_restore(cr);
            pictures[cull] = s.bytes();
        }
        EXPECT_GT(hidden, 500) << scale;
        EXPECT_GT(drawn, 500) << scale;
        EXPECT_TRUE(pictures[0] == pictures[1]) << scale;
    }
}

}  // namespace
