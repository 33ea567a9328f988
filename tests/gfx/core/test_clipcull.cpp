/*
 * Checks the test that lets drawing code skip marks a clip would hide and draw marks it would not
 * touch without the clip. A ClipScope is opened over the current cairo path, and clipFit then
 * places a disc, given in the current user space, as Inside, Across or Hidden. The first two tests
 * compare single answers with known geometry; the last draws a whole picture with and without the
 * shortcuts and compares the bytes. The scopes here open after cairo_save and close before the
 * matching cairo_restore.
 */
#include "gfx/core/clipcull.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Owns a square image and the context drawing on it. The size is in device pixels and scale is
// pixels per unit, so 160 pixels at scale 2 show only 80 by 80 units.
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
        // Cairo may still hold back drawing, so it is flushed before the pixels are read directly.
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        // A copy of the full rows, which stays valid after the surface is destroyed.
        return {d, d + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
    }
};

// Adds a closed outline to the current path without starting a new one, so two calls make one path
// with two outlines. The direction decides whether their windings add up or cancel out.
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

using Fit = gfx::ClipScope::Fit;

// Two pixels of margin around the disc; the square spans 0..20 in both,
// the surface, unclipped before it, 0..64.
TEST(ClipCull, TellsWhereADiscLiesAgainstTheOutline) {
    struct Case {
        double x, y, r;
        Fit fit;
        const char* note;
    };
    // The corner case shows that the distance to the outline counts, not its box: (24, 24) is 4
    // off along each axis but 5.66 from the corner, more than the radius 3 plus the margin of 2.
    const Case cases[] = {
        {.x = 10, .y = 10, .r = 1, .fit = Fit::Inside, .note = "in the middle"},
        {.x = 3, .y = 10, .r = 0.5, .fit = Fit::Inside, .note = "three off the edge, 2.5 with the margin"},
        {.x = 2, .y = 10, .r = 0.5, .fit = Fit::Across, .note = "two off the edge"},
        {.x = 10, .y = 10, .r = 30, .fit = Fit::Across, .note = "the disc holds the outline"},
        {.x = 25, .y = 10, .r = 2, .fit = Fit::Hidden, .note = "five off, two plus the margin"},
        {.x = 23, .y = 10, .r = 2, .fit = Fit::Across, .note = "three off: within the margin"},
        {.x = 24, .y = 24, .r = 3, .fit = Fit::Hidden, .note = "beyond the corner, inside its box"},
        {.x = -40, .y = 10, .r = 5, .fit = Fit::Hidden, .note = "far off"},
    };
    Surface s(64);
    cairo_save(s.cr);
    square(s.cr, 0, 0, 20);
    {
        const gfx::ClipScope clip(s.cr);
        for (const Case& c : cases) EXPECT_EQ(gfx::clipFit(s.cr, c.x, c.y, c.r), c.fit) << c.note;
    }
    cairo_restore(s.cr);
}

// Inside only where no clip but the innermost scope's may cut the mark.
TEST(ClipCull, FollowsScopesMatricesHolesAndOtherClips) {
    Surface s(64);
    cairo_t* cr = s.cr;
    // Across is the answer that allows no shortcut, so it is also the one given when nothing is
    // known about the clip.
    EXPECT_EQ(gfx::clipFit(cr, 500, 500, 1), Fit::Across) << "no scope";
    cairo_save(cr);
    cairo_scale(cr, 2, 2);
    square(cr, 0, 0, 20);  // 0..40 on the device
    {
        const gfx::ClipScope outer(cr);
        // The disc's centre lies at 46 with radius 2, and the outline ends at 40: 6 off, more than
        // 2 plus the margin. Under the identity matrix the same numbers lie 17 within the edge, so
        // the outline has to be held in device space.
        EXPECT_EQ(gfx::clipFit(cr, 23, 10, 1), Fit::Hidden) << "46 on the device";
        cairo_identity_matrix(cr);
        EXPECT_EQ(gfx::clipFit(cr, 23, 10, 1), Fit::Inside) << "asked under another matrix";
        cairo_save(cr);
        // A ring: the hole winds back, so its middle is outside.
        square(cr, 0, 0, 40);
        // The inner square counts -1 against the outer +1, which leaves 0 in the middle. The band
        // between them is 10 wide, so a disc of radius 2 at x = 5 keeps 5 from both edges and
        // needs 4.
        square(cr, 10, 10, 20, false);
        {
            const gfx::ClipScope ring(cr);
            EXPECT_EQ(gfx::clipFit(cr, 20, 20, 2), Fit::Hidden) << "the hole";
            EXPECT_EQ(gfx::clipFit(cr, 5, 20, 2), Fit::Inside) << "the ring, within the square clipped before";
        }
        cairo_restore(cr);
        EXPECT_EQ(gfx::clipFit(cr, 20, 20, 2), Fit::Inside) << "the ring's scope ended";
        cairo_save(cr);
        // This clip would hide the disc at (20, 20) completely, but it was laid behind the scope's
        // back. The answer must fall back to Across, since Inside would let the mark be drawn
        // unclipped.
        cairo_rectangle(cr, 0, 0, 10, 10);
        cairo_clip(cr);
        EXPECT_EQ(gfx::clipFit(cr, 20, 20, 2), Fit::Across) << "a clip laid without a scope";
        cairo_restore(cr);
    }
    EXPECT_EQ(gfx::clipFit(cr, 500, 500, 1), Fit::Across) << "all scopes ended";
    cairo_restore(cr);

    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 30, 30);
    cairo_clip(cr);
    square(cr, 0, 0, 40);
    {
        // The scope's square reaches to 40 but the rectangle before it only to 30. A disc at x =
        // 35 is well within the square and still must not be called Inside.
        const gfx::ClipScope clip(cr);
        EXPECT_EQ(gfx::clipFit(cr, 20, 20, 2), Fit::Inside) << "within the clip before";
        EXPECT_EQ(gfx::clipFit(cr, 35, 20, 1), Fit::Across) << "cut by the clip before";
    }
    cairo_restore(cr);

    cairo_save(cr);
    cairo_new_path(cr);
    {
        const gfx::ClipScope nothing(cr);
        EXPECT_EQ(gfx::clipFit(cr, 20, 20, 2), Fit::Hidden) << "an empty path clips everything";
    }
    cairo_restore(cr);

    // Two squares wound the same way: their overlap winds twice.
    for (cairo_fill_rule_t rule : {CAIRO_FILL_RULE_WINDING, CAIRO_FILL_RULE_EVEN_ODD}) {
        cairo_save(cr);
        // Set before the scope opens, because the rule in force then decides what the path
        // encloses. A winding of 2 is inside under the winding rule and outside under even-odd.
        cairo_set_fill_rule(cr, rule);
        square(cr, 0, 0, 40);
        square(cr, 10, 10, 20);
        {
            const gfx::ClipScope twice(cr);
            EXPECT_EQ(gfx::clipFit(cr, 20, 20, 2), rule == CAIRO_FILL_RULE_WINDING ? Fit::Inside : Fit::Hidden) << rule;
        }
        cairo_restore(cr);
    }

    cairo_save(cr);
    cairo_arc(cr, 20, 20, 20, 0, 2 * kPi);
    {
        const gfx::ClipScope disc(cr);
        // The square's corners are 14.1 from the centre of a disc of radius 20, so nothing would
        // really be cut here. A curved clip from before still rules out Inside.
        square(cr, 10, 10, 20);
        const gfx::ClipScope inner(cr);
        EXPECT_EQ(gfx::clipFit(cr, 20, 20, 2), Fit::Across) << "within a curve clipped before";
    }
    cairo_restore(cr);
}

// A concave outline with curves under a turned, scaled matrix, within a
// rectangle clipped before it, and small rings packed over its box under
// another matrix, their ink reaching just the radius asked about: leaving
// out the hidden ones and drawing the inside ones unclipped must leave
// every byte as it was. The packing puts many rings just beyond the
// margin, where a tighter one would lose ink, and many across the
// rectangle, which the outline alone would call inside.
TEST(ClipCull, LeavingOutAndUnclippingChangesNoPixel) {
    for (double scale : {1.0, 2.0}) {
        // Indexed by cull: the plain picture first, then the one made with the shortcuts.
        std::vector<unsigned char> pictures[2];
        // Indexed by the value of Fit. The plain run counts everything as Across, so the other two
        // counts come from the culling run alone.
        int counts[3] = {};
        for (bool cull : {false, true}) {
            Surface s(160, scale);
            cairo_t* cr = s.cr;
            cairo_set_source_rgb(cr, 0.2, 0.3, 0.4);
            cairo_paint(cr);
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, 160, 110);
            cairo_clip(cr);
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
                // The outline was fixed under the turned matrix; the rings are placed under
                // another one, which clipFit has to take into account.
                cairo_identity_matrix(cr);
                cairo_translate(cr, 3.3, -2.1);
                cairo_scale(cr, 0.9, 0.9);
                cairo_set_line_width(cr, 0.8);
                // Partly transparent, and the rings overlap, so one left out or drawn over the
                // wrong area shows in the colours.
                cairo_set_source_rgba(cr, 0.9, 0.7, 0.2, 0.8);
                for (double y = -10; y < 190; y += 1.9)
                    for (double x = -10; x < 190; x += 2.3) {
                        // The ring's radius of 2 plus half the line width of 0.8 gives 2.4, the
                        // outermost reach of its ink.
                        const Fit fit = cull ? gfx::clipFit(cr, x, y, 2.4) : Fit::Across;
                        ++counts[static_cast<int>(fit)];
                        if (fit == Fit::Hidden) continue;
                        const auto ring = [&] {
                            // Without a new path the arc would be joined by a line to whatever
                            // point was current.
                            cairo_new_path(cr);
                            cairo_arc(cr, x, y, 2, 0, 2 * kPi);
                            cairo_stroke(cr);
                        };
                        if (fit == Fit::Inside) {
                            // Lifts the clip for this block only; the next ring is judged and
                            // drawn with it in place again.
                            const gfx::Unclipped unclipped(cr);
                            ring();
                        } else {
                            ring();
                        }
                    }
            }
            cairo_restore(cr);
            pictures[cull] = s.bytes();
        }
        // Equal pictures prove something only if both shortcuts were really taken, so each must
        // have served more than 500 of the 9222 rings.
        EXPECT_GT(counts[static_cast<int>(Fit::Hidden)], 500) << scale;
        EXPECT_GT(counts[static_cast<int>(Fit::Inside)], 500) << scale;
        EXPECT_TRUE(pictures[0] == pictures[1]) << scale;
    }
}

}  // namespace
