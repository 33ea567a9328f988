// The City of Lights insects: the file's generator and strokes, every body
// on the insect bench, the glows cut by the texture's edge, the look table,
// and that the object file exports nothing but its look function.
//
// The world's source is included whole: its strokes and generator are
// file-local, and this is the one place that tries them directly.
#include "art/insects/insects_w2.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;

// ---- generator -------------------------------------------------------------------

TEST(CityGenerator, TheNeonMothsFirstThoraxHair) {
    // The first five draws of the stream `fur` starts from 23.
    std::uint32_t x = 23;
    const double a = 2 * gfx::kPi * gfx::xorshiftUnit(x);
    gfx::xorshiftUnit(x);  // root
    gfx::xorshiftUnit(x);  // length
    const double dx = std::cos(a + .8 * gfx::xorshiftUnit(x) - .4);
    const double dy = std::sin(a + .8 * gfx::xorshiftUnit(x) - .4);
    EXPECT_NEAR(std::cos(a), .75463, 5e-6);
    EXPECT_NEAR(std::sin(a), -.65615, 5e-6);
    EXPECT_NEAR(dx, .88728, 5e-6);
    EXPECT_NEAR(dy, -.40782, 5e-6);
}

TEST(CityGenerator, TheHouseflysBristleRing) {
    std::uint32_t x = 61;
    const double a = 2 * gfx::kPi * gfx::xorshiftUnit(x);
    gfx::xorshiftUnit(x);  // root
    const double d = gfx::xorshiftUnit(x) - .5;
    EXPECT_NEAR(std::cos(a), -.55568, 5e-6);
    EXPECT_NEAR(std::sin(a), -.83140, 5e-6);
    EXPECT_NEAR(std::cos(a + d), -.81125, 5e-6);
    EXPECT_NEAR(std::sin(a + d), -.58470, 5e-6);
}

TEST(CityGenerator, ZeroStaysZero) {
    std::uint32_t x = 0;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gfx::xorshiftUnit(x), 0);
}

// ---- strokes ---------------------------------------------------------------------

TEST(CityStrokes, StrokeCounts) {
    struct Case {
        const char* what;
        void (*draw)(cairo_t*);
        int strokes, fills;
    };
    const Case cases[] = {
        // n - 1 barb pairs, then the shaft.
        {.what = "featherAntenna n 16",
         .draw = [](cairo_t* cr) { gfx::featherAntenna(cr, 1.5, -19, 13, -28.5, -1, 16, 3, 0xFFC890); },
         .strokes = 2 * 15 + 1, .fills = 0},
        {.what = "featherAntenna n 9",
         .draw = [](cairo_t* cr) { gfx::featherAntenna(cr, 1, -11.5, 6.5, -17.5, 1.5, 9, 1.4, 0xB8A0FF); },
         .strokes = 2 * 8 + 1, .fills = 0},
        {.what = "featherAntenna n 7",
         .draw = [](cairo_t* cr) { gfx::featherAntenna(cr, .6, -11, 4.5, -16.5, .6, 7, 1.2, 0x9AA0C8); },
         .strokes = 2 * 6 + 1, .fills = 0},
        // The outline, each joint and its shine, the tip glow.
        {.what = "jointed without band",
         .draw = [](cairo_t* cr) { gfx::jointed(cr, {-.5, 9.5, -2.5, 13, -5, 16, -7, 19.5}, 10, .5, .25, 0xD8A880, 0, 0xFF3CC8); },
         .strokes = 1 + 2 * 10, .fills = 1},
        // Band lines under the odd joints only.
        {.what = "jointed with band",
         .draw = [](cairo_t* cr) { gfx::jointed(cr, {1.6, -16.6, 3, -20, 5.5, -21.5, 8, -22}, 11, .7, .3, 0x8A5A60, 0xFF3CC8, 0xFF3CC8); },
         .strokes = 1 + 2 * 11 + 5, .fills = 1},
        {.what = "fur", .draw = [](cairo_t* cr) { gfx::fur(cr, 0, 6.5, 3.4, 8, 0x4A3A98, 70, 1.3, 11); }, .strokes = 70,
         .fills = 1},
        {.what = "leg", .draw = [](cairo_t* cr) { gfx::leg(cr, 0, 0, 4, 4, 8, 0, 1, 0x808080); }, .strokes = 2, .fills = 1},
        {.what = "glow", .draw = [](cairo_t* cr) { gfx::polyline(cr, {0, 0, 5, 5}); gfx::glow(cr, 0xFF3CC8, .4); },
         .strokes = 2, .fills = 0},
        {.what = "horn",
         .draw = [](cairo_t* cr) { gfx::horn(cr, {3.6, -20, 13.5, -22.5, 12.5, -30, 4.4, -31.2}, 3.6, 0x9A3C48); },
         .strokes = 2, .fills = 1},
    };
    for (const Case& c : cases) {
        const artbench::Ops ops = artbench::countOps(c.draw);
        EXPECT_EQ(ops.strokes, c.strokes) << c.what;
        EXPECT_EQ(ops.fills, c.fills) << c.what;
    }
}

TEST(CityStrokes, GlowIsThreeToOne) {
    // A vertical glow of width 1: the faint pass 3 wide, the core 1.
    const Picture p = artbench::paint(
        [](cairo_t* cr, int, int) {
            gfx::polyline(cr, {0, -10, 0, 10});
            gfx::glow(cr, 0x38F0FF, 1);
        },
        0, 0, 20, 400);
    int faint = 0, core = 0;
    for (int x = 0; x < p.px; ++x) {
        faint += p.alpha(x, p.row(0)) > 40;
        core += p.alpha(x, p.row(0)) > 200;
    }
    EXPECT_NEAR(faint * p.unitsPerPixel(), 3, .15);
    EXPECT_NEAR(core * p.unitsPerPixel(), 1, .15);
}

TEST(CityStrokes, HornTapersToItsTip) {
    // A straight horn along y = 0 from x -10 to 10, base width 4: half
    // width 2 at the root, .15 of it (.3) at the tip.
    const Picture p = artbench::paint(
        [](cairo_t* cr, int, int) { gfx::horn(cr, {-10, 0, -10.0 / 3, 0, 10.0 / 3, 0, 10, 0}, 4, 0x9A3C48); }, 0, 0, 24,
        480);
    const artbench::Box b = artbench::inkBox(p, 128);
    EXPECT_NEAR(b.y0, -2, .4);
    EXPECT_NEAR(b.y1, 2, .4);
    int tip = 0;
    for (int y = 0; y < p.px; ++y) tip += p.alpha(p.col(9.9), y) > 128;
    EXPECT_NEAR(tip * p.unitsPerPixel(), 2 * (1 - .85 * .99 * .99) * 2 + .6, .3) << "the tip with its outline";
}

// ---- bodies ----------------------------------------------------------------------

// Cut by the texture's edge: the firefly's halo (radius 13 about y
// 12.5 in a 40 square) and antenna tips, the midge's front foot lights
// (to -20 of 20), the mosquito's proboscis glow (to -24.1 of 24), the
// earwig's forceps lights (to 24.7), the mayfly's tail tips (to 21.45
// of 20) and the silverfish's tail and antenna tips (to 26.65 of 26).
const std::initializer_list<int> kCutByTheEdge = {1, 3, 6, 8, 11, 14};

TEST(CityBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW2, kCutByTheEdge); }

TEST(CityBodies, BodySheet) { insectbench::checkBodySheet(gfx::insectLookW2, "W3", "insect-bodies-w2", kCutByTheEdge); }

TEST(CityBodies, GlowsCutByTheEdge) {
    const artbench::Box firefly = insectbench::alphaBox(gfx::insectLookW2, 1);
    EXPECT_DOUBLE_EQ(firefly.y1, 20) << "the halo runs off the bottom";
    const artbench::Box mosquito = insectbench::alphaBox(gfx::insectLookW2, 3);
    EXPECT_DOUBLE_EQ(mosquito.y0, -24) << "the proboscis glow runs off the top";
    EXPECT_LT(mosquito.y1, 24);
}

TEST(CityBodies, StagBeetleGivesBackTheTransform) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 32, 30);
    cairo_scale(cr, .9, 1.1);
    cairo_matrix_t before, after;
    cairo_get_matrix(cr, &before);
    gfx::insectLookW2(7).paint(cr, 0, 0);
    cairo_get_matrix(cr, &after);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    for (double cairo_matrix_t::*f : {&cairo_matrix_t::xx, &cairo_matrix_t::yx, &cairo_matrix_t::xy,
                                      &cairo_matrix_t::yy, &cairo_matrix_t::x0, &cairo_matrix_t::y0})
        EXPECT_EQ(after.*f, before.*f);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

TEST(CityBodies, DeliberateAsymmetries) {
    // The housefly's checker: at row 0 the spot of column -2 is dark and
    // that of column 1 light.
    const Picture fly = insectbench::body(gfx::insectLookW2, 5, 512);
    EXPECT_GT(artbench::meanColour(fly, 3.9, 2.4, .4).brightness(),
              artbench::meanColour(fly, -3.9, 2.4, .4).brightness() + 15);
    // The cockroach's right wing case lies over the left one at the
    // midline, in the right case's lighter brown.
    const Picture roach = insectbench::body(gfx::insectLookW2, 4, 512);
    const artbench::Colour seam = artbench::meanColour(roach, -.3, 6, .2);
    const artbench::Colour right = artbench::meanColour(roach, .3, 6, .2);
    EXPECT_NEAR(seam.brightness(), right.brightness(), 12) << "the right case covers the midline";
}

TEST(CityBodies, NamedFeaturesCarryTheirColours) {
    insectbench::expectProbes(gfx::insectLookW2, {
        {.index = 3, .x = 1.4, .y = -9.6, .radius = .4, .colour = 0xFF3CC8, .tolerance = 80, .what = "mosquito's pink eye"},
        {.index = 5, .x = 2.55, .y = -11.4, .radius = .6, .colour = 0xFF3050, .tolerance = 80, .what = "housefly's red eye"},
        {.index = 11, .x = 1.1, .y = -11.3, .radius = .3, .colour = 0xFFB050, .tolerance = 80, .what = "mayfly's orange eye"},
        {.index = 12, .x = 0, .y = 4, .radius = .4, .colour = 0xFF3CC8, .tolerance = 90, .what = "shield bug's pink gem"},
    });
}

// ---- looks -----------------------------------------------------------------------

TEST(CityLooks, TheWholeTable) {
    using gfx::InsectLook;
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 2, .wingColor = 0x3A6CFF, .wingCount = 2,
         .wings = {{2.6, -4.5, 17, 1, -18, 0}, {2.4, 0, 13, .95, 32, .12}}, .flapRate = 12, .flapDepth = .55,
         .wobble = .03},
        {.size = 40, .wingKind = 3, .wingColor = 0xB8FF70, .wingCount = 1, .wings = {{3, -4, 16, .9, 22, 0}},
         .flapRate = 22, .flapDepth = .5, .wobble = .03},
        {.size = 64, .wingKind = 2, .wingColor = 0xD83CA8, .wingCount = 2,
         .wings = {{5.5, -9, 31, 1.1, -16, 0}, {5, -1, 24, 1, 34, .1}}, .flapRate = 9, .flapDepth = .45, .wobble = .03},
        {.size = 48, .wingKind = 1, .wingColor = 0x60F0FF, .wingCount = 1, .wings = {{2.2, -4, 18, .6, 38, 0}},
         .flapRate = 30, .flapDepth = .6, .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 40, .wingKind = 3, .wingColor = 0x9AA8FF, .wingCount = 1, .wings = {{3.4, -4.5, 17, .8, 30, 0}},
         .flapRate = 28, .flapDepth = .6, .wobble = .015},
        {.size = 40, .wingKind = 1, .wingColor = 0x70FFB0, .wingCount = 1, .wings = {{2, -5, 15, .5, 38, 0}},
         .flapRate = 32, .flapDepth = .6, .wobble = .05},
        {.size = 64, .wingKind = 3, .wingColor = 0xFF5AB0, .wingCount = 1, .wings = {{7, -3, 30, .95, 26, 0}},
         .flapRate = 16, .flapDepth = .5, .wobble = .01},
        {.size = 48, .wingKind = 3, .wingColor = 0xFFE448, .wingCount = 1, .wings = {{3, -4, 19, 1.25, 34, 0}},
         .flapRate = 18, .flapDepth = .5, .wobble = .04},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .01},
        {.size = 40, .wingKind = 1, .wingColor = 0xFFC848, .wingCount = 2,
         .wings = {{2.4, -8.5, 17, .55, 22, 0}, {2.2, -6.2, 11, .5, 42, .05}}, .flapRate = 26, .flapDepth = .55,
         .wobble = .045},
        {.size = 40, .wingKind = 4, .wingColor = 0xFF6AD8, .wingCount = 2,
         .wings = {{2.2, -7, 19, .9, 8, 0}, {2, -3.6, 8, .8, 38, .06}}, .flapRate = 13, .flapDepth = .5, .wobble = .05},
        {.size = 64, .wingKind = 3, .wingColor = 0x5ADCFF, .wingCount = 1, .wings = {{8, -2, 27, .85, 32, 0}},
         .flapRate = 15, .flapDepth = .5, .wobble = .01},
        {.size = 48, .wingKind = 3, .wingColor = 0x38F0FF, .wingCount = 1, .wings = {{3.2, -4.6, 20, .75, 30, 0}},
         .flapRate = 18, .flapDepth = .5, .wobble = .015},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
    };
    insectbench::expectLookTable(gfx::insectLookW2, rows, 4);
}

TEST(CityLooks, TheObjectExportsOnlyItsLookFunction) {
    EXPECT_EQ(insectbench::exportedSymbols("insects_w2.cpp.o"), std::set<std::string>{"gfx::insectLookW2(int)"});
}

}  // namespace
