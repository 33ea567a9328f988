// The Coral Coast insects: the file's hash and strokes, every body on the
// insect bench, the extents the painters promise, the pebble colours under
// a concurrent first paint, the look table, and that the object file
// exports nothing but its look function.
//
// The world's source is included whole: its strokes and hash are
// file-local, and this is the one place that tries them directly.
#include "art/insects/insects_w0.cpp"
#include "art/insects/insects_w0_shore.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;
using insectbench::alphaBox;

// A stroke drawn alone on a 50-unit picture at 8 pixels per unit.
Picture drawn(gfx::SpritePainter draw) { return artbench::paint(draw, 0, 0, 50, 400); }

// The run of pixels with alpha above half along a line through a picture,
// in units: the drawn thickness of a stroke that crosses it.
double thickness(const Picture& p, bool vertical, double at) {
    int n = 0;
    for (int k = 0; k < p.px; ++k) n += (vertical ? p.alpha(p.col(at), k) : p.alpha(k, p.row(at))) > 128;
    return n * p.unitsPerPixel();
}

using insectbench::expectColour;

// ---- hash ------------------------------------------------------------------------

TEST(CoastHash, SampleValues) {
    struct Case {
        std::uint32_t seed, i, bits, low;
    };
    const Case cases[] = {
        {.seed = 0, .i = 0, .bits = 0x54B7EB53, .low = 60243},
        {.seed = 1, .i = 0, .bits = 0xB2DB9563, .low = 38243},
        {.seed = 0, .i = 1, .bits = 0xE1B2FB9F, .low = 64415},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gfx::coastbugs::hashBits(c.seed, c.i), c.bits) << c.seed << ", " << c.i;
        EXPECT_EQ(gfx::coastbugs::unitHash(c.seed, c.i), c.low / 65535.0) << c.seed << ", " << c.i;
    }
}

TEST(CoastHash, DetailCountsTheBodiesRelyOn) {
    // The dune beetle's crust keeps the cells at or above .3: 55 of 80.
    int kept = 0;
    for (std::uint32_t c = 0; c < 80; ++c) kept += gfx::coastbugs::unitHash(c, 80) >= .3;
    EXPECT_EQ(kept, 55);
    // The caddisfly's case: 13 rows of 6 and 5 pebbles, one outline each.
    EXPECT_EQ(artbench::countOps([](cairo_t* cr) { gfx::coastbugs::pebbles(cr, gfx::coastbugs::buildStones()); }).strokes, 72);
    EXPECT_EQ(artbench::countOps([](cairo_t* cr) { gfx::coastbugs::sandCrust(cr); }).fills, 165);
}

// ---- strokes ---------------------------------------------------------------------

TEST(CoastStrokes, LimbWithTooFewPointsTouchesNothing) {
    for (int points : {0, 1}) {
        const artbench::Ops ops = artbench::countOps([points](cairo_t* cr) {
            if (points == 0) gfx::limb(cr, 1, {}, 2, 1, 0x808080);
            else gfx::limb(cr, 1, {3, 4}, 2, 1, 0x808080);
        });
        EXPECT_EQ(ops.strokes + ops.fills, 0) << points << " points";

        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_t* cr = cairo_create(s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_width(cr, 3);
        if (points == 0) gfx::limb(cr, -1, {}, 2, 1, 0x808080);
        else gfx::limb(cr, -1, {3, 4}, 2, 1, 0x808080);
        EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_SQUARE) << points << " points";
        EXPECT_EQ(cairo_get_line_width(cr), 3) << points << " points";
        EXPECT_FALSE(cairo_has_current_point(cr));
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
}

TEST(CoastStrokes, LimbSegmentsJointsAndShine) {
    // Two points: one segment at the root width in all three passes.
    const artbench::Ops two = artbench::countOps([](cairo_t* cr) { gfx::limb(cr, 1, {-15, 0, 15, 0}, 4, 1, 0x80C0FF); });
    EXPECT_EQ(two.strokes, 3);
    EXPECT_EQ(two.fills, 0) << "no joint";
    const Picture straight = drawn([](cairo_t* cr, int, int) { gfx::limb(cr, 1, {-15, 0, 15, 0}, 4, 1, 0x80C0FF); });
    EXPECT_NEAR(thickness(straight, true, 0), 4.7, .25) << "root width plus the outline";

    // Three points: root width, then tip width, a joint of .45 w0 between.
    auto bent = [](cairo_t* cr, int, int) { gfx::limb(cr, 1, {-20, 0, 0, 0, 0, 20}, 4, 2, 0x80C0FF); };
    const artbench::Ops three = artbench::countOps([&](cairo_t* cr) { bent(cr, 0, 0); });
    EXPECT_EQ(three.strokes, 6);
    EXPECT_EQ(three.fills, 1);
    const Picture elbow = drawn(bent);
    EXPECT_NEAR(thickness(elbow, true, -10), 4.7, .25);
    EXPECT_NEAR(thickness(elbow, false, 10), 2.7, .25);
    expectColour(artbench::colourAt(elbow, 0, -1.5), gfx::pk::dark(0x80C0FF, .55), 4, "inside the joint (r 1.8)");
    expectColour(artbench::colourAt(elbow, 0, -2.1), gfx::pk::dark(0x80C0FF, .75), 4, "past it, the outline");

    // The shine lies up-left on either side: the shift follows the mirror.
    struct Case {
        gfx::SpritePainter draw;
        double x;  // the drawn segment's x
    };
    const Case shines[] = {
        {.draw = [](cairo_t* cr, int, int) { gfx::limb(cr, 1, {5, -15, 5, 15}, 6, 6, 0x406080); }, .x = 5},
        {.draw = [](cairo_t* cr, int, int) { gfx::limb(cr, -1, {5, -15, 5, 15}, 6, 6, 0x406080); }, .x = -5},
    };
    for (const Case& c : shines) {
        const Picture p = drawn(c.draw);
        EXPECT_GT(artbench::colourAt(p, c.x - 1.08, 0).brightness(), artbench::colourAt(p, c.x + 1.08, 0).brightness() + 30)
            << "segment at x " << c.x;
    }
}

TEST(CoastStrokes, LimbAndWaterArcLeaveRoundCaps) {
    struct Case {
        const char* what;
        void (*draw)(cairo_t*);
    };
    const Case cases[] = {
        {.what = "limb", .draw = [](cairo_t* cr) { gfx::limb(cr, 1, {0, 0, 4, 4}, 1, 1, 0x808080); }},
        {.what = "waterArc", .draw = [](cairo_t* cr) { gfx::coastbugs::waterArc(cr, 0, 2, 10, 9, .3, 2, .5, .5); }},
    };
    for (const Case& c : cases) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
        cairo_t* cr = cairo_create(s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        c.draw(cr);
        EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_ROUND) << c.what;
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << c.what;
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
}

TEST(CoastStrokes, FuzzHairsStayInTheirRing) {
    auto ring = [](cairo_t* cr, int, int) { gfx::coastbugs::fuzz(cr, 0, 0, 16, 16, 46, 0xFFFFFF, 1, 73); };
    EXPECT_EQ(artbench::countOps([&](cairo_t* cr) { ring(cr, 0, 0); }).strokes, 46);
    const Picture p = drawn(ring);
    EXPECT_EQ(artbench::hash(p), artbench::hash(drawn(ring)));
    // Hairs run from .65 to 1.25 of the radius; half the .28 width and a
    // pixel of antialiasing around that.
    const double slack = .14 + p.unitsPerPixel();
    int stray = 0, inside = 0;
    for (int y = 0; y < p.px; ++y)
        for (int x = 0; x < p.px; ++x) {
            if (p.alpha(x, y) == 0) continue;
            const double r = std::hypot(p.ux(x), p.uy(y));
            stray += r < .65 * 16 - slack || r > 1.25 * 16 + slack;
            ++inside;
        }
    EXPECT_EQ(stray, 0);
    EXPECT_GT(inside, 0);
}

// ---- bodies ----------------------------------------------------------------------

// Three tail glows run past the lower edge and are cut there: the
// caddisfly's case mouth (to 20.8 of 20), the water scorpion's tube (on
// purpose) and the horseshoe crab's spine (to 27 of 26).
const std::initializer_list<int> kCutByTheEdge = {5, 7, 9};

TEST(CoastBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW0, kCutByTheEdge); }

TEST(CoastBodies, BodySheet) {
    insectbench::checkBodySheet(gfx::insectLookW0, "W1", "insect-bodies-w0", kCutByTheEdge);
}

TEST(CoastBodies, ExtentsInBodyUnits) {
    insectbench::expectExtents(gfx::insectLookW0, {
        {.index = 2, .what = "diving beetle: paddle hairs, antenna glows, air bubble", .x0 = -30, .y0 = -30.7, .x1 = 30,
         .y1 = 29.2},
        // The outer ring is broken at the sides: its arcs end at .35 and
        // 3.4 radians, each with a round cap of half the 1.08-wide halo.
        {.index = 10, .what = "whirligig: the outer water ring", .x0 = 17.6 * std::cos(3.4) - .54,
         .x1 = 17.6 * std::cos(.35) + .54, .y1 = 19.54},
        {.index = 12, .what = "dune beetle: the lamella tip glows", .y0 = -31.86},
        {.index = 13, .what = "springtail: the fork glows", .y1 = 24},
        {.index = 7, .what = "water scorpion: its tube glow cut by the edge", .y1 = 32},
    });
}

TEST(CoastBodies, NamedFeaturesCarryTheirColours) {
    insectbench::expectProbes(gfx::insectLookW0, {
        {.index = 2, .x = 4, .y = 23.9, .radius = .3, .colour = 0xF2C445, .tolerance = 40, .what = "diving beetle's yellow rim"},
        {.index = 3, .x = 8.6, .y = 1, .radius = .4, .colour = 0xE8483C, .tolerance = 60, .what = "froghopper's red wing"},
        {.index = 11, .x = 2.8, .y = -11, .radius = .8, .colour = 0xFF6F5E, .tolerance = 60, .what = "kelp fly's coral eye"},
        {.index = 13, .x = -3.5, .y = -1.9, .radius = .3, .colour = 0x3A4A8A, .tolerance = 60, .what = "springtail's blue-violet segment"},
    });
}

TEST(CoastBodies, PebbleColoursSurviveAConcurrentFirstPaint) {
    // Run alone (as ctest runs each case), this is the first paint of the
    // caddisfly in the process: both threads race to build the colours.
    const gfx::InsectLook look = gfx::insectLookW0(5);
    std::uint64_t seen[2] = {};
    std::thread first([&] { seen[0] = artbench::hash(artbench::paint(look.paint, 0, 0, look.size, 256)); });
    std::thread second([&] { seen[1] = artbench::hash(artbench::paint(look.paint, 0, 0, look.size, 256)); });
    first.join();
    second.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], artbench::hash(artbench::paint(look.paint, 0, 0, look.size, 256)));
    const gfx::coastbugs::Stones& stones = gfx::coastbugs::stones();
    EXPECT_EQ(stones[0], 0xE8D0A0u);
    EXPECT_EQ(stones[1], gfx::pk::light(0xE8D0A0, .35));
    EXPECT_EQ(stones[2], gfx::pk::mix(0xE8D0A0, 0xFF6F5E, .45));
    EXPECT_EQ(stones[3], 0xF2ECF6u);
    EXPECT_EQ(stones[4], gfx::pk::mix(0xE8D0A0, 0x1FA8A0, .35));
}

// ---- looks -----------------------------------------------------------------------

TEST(CoastLooks, TheWholeTable) {
    using gfx::InsectLook;
    // size, wings, beat and wobble of each insect; wingless rows keep the
    // default wing colour.
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 1, .wingColor = 0x9FE8E0, .wingCount = 1, .wings = {{2.4, -6, 15, .55, 22, 0}},
         .flapRate = 30, .flapDepth = .55, .wobble = .03},
        {.size = 40, .wingKind = 6, .wingColor = 0x8FE6EC, .wingCount = 2,
         .wings = {{2.6, -8, 17, .62, -16, 0}, {2.6, -5, 12, .72, 14, .15}}, .flapRate = 24, .flapDepth = .5,
         .wobble = .03},
        {.size = 64, .wingKind = 3, .wingColor = 0x7FD0C8, .wingCount = 1, .wings = {{9, -6, 30, .85, 30, 0}},
         .flapRate = 14, .flapDepth = .4, .wobble = .03},
        {.size = 48, .wingKind = 3, .wingColor = 0xFFA898, .wingCount = 1, .wings = {{6, -6, 17, .8, 38, 0}},
         .flapRate = 20, .flapDepth = .5, .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 40, .wingKind = 2, .wingColor = 0xB89A70, .wingCount = 2,
         .wings = {{2.4, -7, 16, .5, 24, 0}, {2.4, -4.6, 13, .62, 40, .12}}, .flapRate = 26, .flapDepth = .5,
         .wobble = .025},
        {.size = 40, .wingKind = 3, .wingColor = 0xC8ECF0, .wingCount = 1, .wings = {{3.2, -4, 15, .7, 34, 0}},
         .flapRate = 28, .flapDepth = .55, .wobble = .015},
        {.size = 64, .wingKind = 3, .wingColor = 0xD8A088, .wingCount = 1, .wings = {{7, -6, 24, .7, 36, 0}},
         .flapRate = 16, .flapDepth = .45, .wobble = .02},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .01},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .015},
        {.size = 40, .wingKind = 3, .wingColor = 0xA8D8E8, .wingCount = 1, .wings = {{5, -3, 14, .75, 30, 0}},
         .flapRate = 30, .flapDepth = .55, .wobble = .01},
        {.size = 40, .wingKind = 3, .wingColor = 0x8FB8A8, .wingCount = 1, .wings = {{3.4, -6, 16, .72, 34, 0}},
         .flapRate = 32, .flapDepth = .6, .wobble = .03},
        {.size = 64, .wingKind = 3, .wingColor = 0xD0B088, .wingCount = 1, .wings = {{10, -4, 28, .85, 30, 0}},
         .flapRate = 12, .flapDepth = .4, .wobble = .01},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .02},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .015},
    };
    insectbench::expectLookTable(gfx::insectLookW0, rows, 4);
}

TEST(CoastLooks, TheObjectExportsOnlyItsLookFunction) {
    EXPECT_EQ(insectbench::exportedSymbols("insects_w0.cpp.o"), std::set<std::string>{"gfx::insectLookW0(int)"});
}

}  // namespace
