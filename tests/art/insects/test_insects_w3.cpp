// The Asteroid Belt insects: the file's random stream and strokes, every
// body on the insect bench, the extents the painters promise, colours at
// named features, the look table, and that the object file exports nothing
// but its look function.
//
// The world's source is included whole: its strokes and generator are
// file-local, and this is the one place that tries them directly.
#include "art/insects/insects_w3.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;
using insectbench::alphaBox;

// A stroke drawn alone on a 50-unit picture at 8 pixels per unit.
Picture drawn(gfx::SpritePainter draw) { return artbench::paint(draw, 0, 0, 50, 400); }

// The line widths a piece of cairo code sets, in order, read from its
// cairo script.
std::vector<double> lineWidths(const std::function<void(cairo_t*)>& draw) {
    std::vector<double> widths;
    std::istringstream words(artbench::scriptOf(draw));
    std::string last;
    for (std::string w; words >> w; last = w)
        if (w == "set-line-width") widths.push_back(std::stod(last));
    return widths;
}

// ---- random stream -----------------------------------------------------------------

TEST(BeltRng, TheCometFlysFirstBristle) {
    gfx::Rng rng{17};
    const double u = gfx::xorshiftUnit(rng);
    EXPECT_EQ(rng.state, 0x462210u);
    EXPECT_EQ(u, 8720 / 65535.0);
}

TEST(BeltRng, EveryPainterRestartsItsStream) {
    // The painters with scattered details, each painted after another
    // one and again: a stream carried over would change the second picture.
    for (int index : {2, 3, 4, 7, 9, 13, 14}) {
        const gfx::InsectLook look = gfx::insectLookW3(index);
        const std::uint64_t alone = artbench::hash(artbench::paint(look.paint, 0, 0, look.size, 200));
        (void)artbench::paint(gfx::insectLookW3((index + 1) % 15).paint, 0, 0, 50, 64);
        EXPECT_EQ(artbench::hash(artbench::paint(look.paint, 0, 0, look.size, 200)), alone) << index;
    }
}

// ---- strokes ---------------------------------------------------------------------

TEST(BeltStrokes, TaperOfFourEqualPointsStaysFinite) {
    // The outline collapses onto the point: cairo keeps only what is not
    // degenerate, and every coordinate left must be finite.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    gfx::taper(cr, {2, 3}, {2, 3}, {2, 3}, {2, 3}, 1.5, .5);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_path_t* path = cairo_copy_path(cr);
    int points = 0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length)
        for (int k = 1; k < path->data[i].header.length; ++k) {
            ++points;
            EXPECT_EQ(path->data[i + k].point.x, 2);
            EXPECT_EQ(path->data[i + k].point.y, 3);
        }
    EXPECT_GT(points, 0);
    cairo_path_destroy(path);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

TEST(BeltStrokes, TaperRunsFromOneWidthToTheOther) {
    // A straight taper along x from width 4 to width 1.
    const Picture p = drawn([](cairo_t* cr, int, int) {
        gfx::taper(cr, {-18, 0}, {-6, 0}, {6, 0}, {18, 0}, 4, 1);
        gfx::fill(cr, 0xFFFFFF, 1);
    });
    auto across = [&](double x) {
        int n = 0;
        for (int r = 0; r < p.px; ++r) n += p.alpha(p.col(x), r) > 128;
        return n * p.unitsPerPixel();
    };
    EXPECT_NEAR(across(-17.9), 4, .2);
    EXPECT_NEAR(across(0), 2.5, .2);
    EXPECT_NEAR(across(17.9), 1, .2);
}

TEST(BeltStrokes, CrystalFillOfAnEmptyPathPaintsNothing) {
    EXPECT_TRUE(drawn([](cairo_t* cr, int, int) { gfx::crystalFill(cr, -5, -5, 5, 5, 0x9AE8FF); }).blank());
    EXPECT_FALSE(drawn([](cairo_t* cr, int, int) {
                     gfx::triangle(cr, {-5, 5}, {0, -5}, {5, 5});
                     gfx::crystalFill(cr, -5, -5, 5, 5, 0x9AE8FF);
                 }).blank());
}

TEST(BeltStrokes, CraterWallsKeepTheirLeastWidths) {
    struct Case {
        double r, lit, shaded;
    };
    // The lit wall is .22 r but at least .35 (r below 1.59), the shaded
    // one .16 r but at least .3 (r below 1.875).
    const Case cases[] = {
        {.r = 1, .lit = .35, .shaded = .3},
        {.r = 1.5, .lit = .35, .shaded = .3},
        {.r = 1.7, .lit = .22 * 1.7, .shaded = .3},
        {.r = 3, .lit = .66, .shaded = .48},
    };
    for (const Case& c : cases) {
        const std::vector<double> widths = lineWidths([&](cairo_t* cr) { gfx::crater(cr, 0, 0, c.r, 0x6C6270); });
        ASSERT_EQ(widths.size(), 2u) << c.r;
        EXPECT_NEAR(widths[0], c.lit, 1e-6) << c.r;
        EXPECT_NEAR(widths[1], c.shaded, 1e-6) << c.r;
    }
}

TEST(BeltStrokes, LegAndTwoPassLeaveRoundCapsAndJoins) {
    insectbench::expectLeavesRoundCapsAndJoins("leg", [](cairo_t* cr) { gfx::leg(cr, 0, 0, 4, 4, 8, 0, 1, 0x808080); });
    insectbench::expectLeavesRoundCapsAndJoins(
        "twoPass", [](cairo_t* cr) { gfx::twoPass(cr, {{0, 0}, {4, 4}, {8, 0}}, 1, 0x808080, true); });
}

TEST(BeltStrokes, StarIsFourThinRays) {
    const Picture p = drawn([](cairo_t* cr, int, int) { gfx::star(cr, 0, 0, 10, 0xFFF2D0, 1); });
    EXPECT_GT(p.alpha(p.col(0), p.row(-7)), 200) << "the upper ray";
    EXPECT_GT(p.alpha(p.col(7), p.row(0)), 200) << "the right ray";
    // Between the rays only the glow (1.6 r at .6 alpha) shows.
    EXPECT_LT(p.alpha(p.col(5), p.row(-5)), 128) << "the sides curve in";
}

// ---- bodies ----------------------------------------------------------------------

// Glows at four tips run past the edge and are cut there: the bore
// beetle's drill star and antenna clubs (to 26.2 of 26), the thrips'
// tail glow (to 20.6 of 20), the crane fly's front feet (to 20.1) and
// the trilobite's antenna tips (to 26.2 of 26).
const std::initializer_list<int> kCutByTheEdge = {4, 6, 11, 14};

TEST(BeltBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW3, kCutByTheEdge); }

TEST(BeltBodies, BodySheet) { insectbench::checkBodySheet(gfx::insectLookW3, "W4", "insect-bodies-w3", kCutByTheEdge); }

TEST(BeltBodies, ExtentsInBodyUnits) {
    insectbench::expectExtents(gfx::insectLookW3, {
        {.index = 2, .what = "meteor beetle: the horn's tip glow", .y0 = -31.8},
        {.index = 8, .what = "whip spider: the whip tips' glows", .x0 = -24, .y0 = -24, .x1 = 24},
        {.index = 12, .what = "violin beetle: the middle feet and the antenna tips", .x0 = -23.8, .y0 = -31.8,
         .x1 = 23.8},
        {.index = 14, .what = "trilobite: cheek spines and tail glow", .x0 = -16.4, .x1 = 16.4, .y1 = 19.4},
    });
}

TEST(BeltBodies, NamedFeaturesCarryTheirColours) {
    insectbench::expectProbes(gfx::insectLookW3, {
        {.index = 12, .x = 9, .y = 18, .radius = .4, .colour = 0x06020E, .tolerance = 30,
         .what = "violin beetle's spiral eye"},
        {.index = 12, .x = -9, .y = 18, .radius = .4, .colour = 0x06020E, .tolerance = 30,
         .what = "and its mirror"},
        {.index = 11, .x = 3.6, .y = -.9, .radius = .3, .colour = 0xFFFFFF, .tolerance = 30,
         .what = "crane fly's pulsar"},
        {.index = 13, .x = 4, .y = -9.6, .radius = .2, .colour = 0x14081E, .tolerance = 40,
         .what = "springtail's dark eye patch"},
    });
}

// ---- looks -----------------------------------------------------------------------

TEST(BeltLooks, TheWholeTable) {
    using gfx::InsectLook;
    // size, wings, beat and wobble of each insect; wingless rows keep the
    // default wing colour and beat.
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 3, .wingColor = 0xA8DCFF, .wingCount = 1, .wings = {{2.8, -4, 15, .85, 36, 0}},
         .flapRate = 26, .flapDepth = .55, .wobble = .03},
        {.size = 40, .wingKind = 4, .wingColor = 0x9A7CFF, .wingCount = 2,
         .wings = {{2.8, -6, 19, .62, 28, 0}, {2.6, -2, 11, .7, 58, .15}}, .flapRate = 20, .flapDepth = .5,
         .wobble = .03},
        {.size = 64, .wingKind = 3, .wingColor = 0x8A7CC0, .wingCount = 1, .wings = {{9, -3, 28, .95, 22, 0}},
         .flapRate = 15, .flapDepth = .5, .wobble = .03},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 40, .wingKind = 3, .wingColor = 0xC0A0FF, .wingCount = 1, .wings = {{2.4, -3.6, 14, .8, 42, 0}},
         .flapRate = 26, .flapDepth = .55, .wobble = .03},
        {.size = 40, .wingKind = 4, .wingColor = 0xD8D0FF, .wingCount = 2,
         .wings = {{2, -7.6, 16, .3, 30, 0}, {2, -5.6, 14, .28, 52, .15}}, .flapRate = 24, .flapDepth = .5,
         .wobble = .035},
        {.size = 64, .wingKind = 3, .wingColor = 0xC08AD0, .wingCount = 1, .wings = {{9.5, 0, 26, .9, 26, 0}},
         .flapRate = 14, .flapDepth = .5, .wobble = .01},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .02},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .02},
        {.size = 40, .wingKind = 1, .wingColor = 0xE8C060, .wingCount = 1, .wings = {{2.8, -3, 17, 1.25, 30, 0}},
         .flapRate = 22, .flapDepth = .55, .wobble = .03},
        {.size = 40, .wingKind = 1, .wingColor = 0xB8C8FF, .wingCount = 1, .wings = {{1.8, -5, 17, .42, 38, 0}},
         .flapRate = 16, .flapDepth = .5, .wobble = .045},
        {.size = 64, .wingKind = 3, .wingColor = 0x7A6AC8, .wingCount = 1, .wings = {{10, -1, 22, .85, 28, 0}},
         .flapRate = 15, .flapDepth = .5, .wobble = .015},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .02},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .015},
    };
    insectbench::expectLookTable(gfx::insectLookW3, rows, 4);
}

TEST(BeltLooks, TheObjectExportsOnlyItsLookFunction) {
    EXPECT_EQ(insectbench::exportedSymbols("insects_w3.cpp.o"), std::set<std::string>{"gfx::insectLookW3(int)"});
}

}  // namespace
