// The Ice Moon insects: the file's hash and strokes, the lace bug's cell
// layout, every body on the insect bench, the extents the painters
// promise, colours at named features, the look table, and that the object
// file exports nothing but its look function.
//
// The world's source is included whole: its strokes and hash are
// file-local, and this is the one place that tries them directly.
#include "art/insects/insects_w4.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;
using insectbench::alphaBox;

// A stroke drawn alone on a 50-unit picture at 8 pixels per unit.
Picture drawn(gfx::SpritePainter draw) { return artbench::paint(draw, 0, 0, 50, 400); }

// ---- hash ------------------------------------------------------------------------

TEST(MoonHash, SampleValues) {
    struct Case {
        std::uint32_t seed, i;
        double want;
    };
    const Case cases[] = {
        {.seed = 0, .i = 0, .want = 0},
        {.seed = 1, .i = 0, .want = .42703575278330497},  // hash 0x6D523710
        {.seed = 0, .i = 1, .want = .8458450056719233},   // hash 0xD8894C5C
        {.seed = 10, .i = 0, .want = .9415120612693746},  // hash 0xF106EF37
        {.seed = 11, .i = 0, .want = .5368444315476446},  // the aurora fur's first length
    };
    for (const Case& c : cases) EXPECT_EQ(gfx::frostHash(c.seed, c.i), c.want) << c.seed << ", " << c.i;
    EXPECT_EQ(gfx::frostHash(1, 0), 0x6D523710u / 4294967295.0);
    // A negative index wraps around as unsigned.
    EXPECT_EQ(gfx::frostHash(31, static_cast<std::uint32_t>(-9)), gfx::frostHash(31, 0xFFFFFFF7u));
}

TEST(MoonHash, TheWoollyBearsFirstHair) {
    // Ring 11, hair 0 keys 64 x 11 = 704; the ring is 4.6 wide at y 19.6.
    const double t = .25 * gfx::frostHash(51, 704);
    EXPECT_NEAR(.75 * 4.6 * std::cos(t), 3.412, 5e-4);
    EXPECT_NEAR(19.6 + 1.3 * std::sin(t), 19.791, 5e-4);
}

// ---- strokes ---------------------------------------------------------------------

TEST(MoonStrokes, ShardWithBaseOnTipLeavesTheContextUntouched) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_width(cr, 3);
    cairo_pattern_t* source = cairo_get_source(cr);
    gfx::shard(cr, 4, 5, 4, 5, 2, 0xC6ECFF, 1);
    EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_SQUARE);
    EXPECT_EQ(cairo_get_line_width(cr), 3);
    EXPECT_EQ(cairo_get_source(cr), source);
    EXPECT_FALSE(cairo_has_current_point(cr));
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    EXPECT_EQ(artbench::countOps([](cairo_t* cr) { gfx::shard(cr, 4, 5, 4, 5, 2, 0xC6ECFF, 1); }).fills, 0);
}

TEST(MoonStrokes, ShardIsLitFromTheUpperLeft) {
    // Up or down: the left face is lit; left or right: the upper face.
    struct Case {
        const char* what;
        gfx::SpritePainter draw;
        double litX, litY, darkX, darkY;
    };
    const Case cases[] = {
        {"up", [](cairo_t* cr, int, int) { gfx::shard(cr, 0, 12, 0, -12, 10, 0x6080C0, 1); }, -2, 6, 2, 6},
        {"down", [](cairo_t* cr, int, int) { gfx::shard(cr, 0, -12, 0, 12, 10, 0x6080C0, 1); }, -2, -6, 2, -6},
        {"left", [](cairo_t* cr, int, int) { gfx::shard(cr, 12, 0, -12, 0, 10, 0x6080C0, 1); }, 6, -2, 6, 2},
        {"right", [](cairo_t* cr, int, int) { gfx::shard(cr, -12, 0, 12, 0, 10, 0x6080C0, 1); }, -6, -2, -6, 2},
    };
    for (const Case& c : cases) {
        const Picture p = drawn(c.draw);
        EXPECT_GT(artbench::colourAt(p, c.litX, c.litY).brightness(),
                  artbench::colourAt(p, c.darkX, c.darkY).brightness() + 40)
            << c.what;
    }
}

TEST(MoonStrokes, FrostFernGrowsSixBranchesALevel) {
    struct Case {
        int depth;
        double length;
        int strokes;
    };
    const Case cases[] = {
        {.depth = 0, .length = 10, .strokes = 1},
        {.depth = 1, .length = 10, .strokes = 7},
        {.depth = 2, .length = 50, .strokes = 43},
        // Branches under .6 grow nothing: at 10 the fine tips of the second
        // level (the last branch pair and the short ones of the middle)
        // are missing.
        {.depth = 2, .length = 10, .strokes = 23},
        {.depth = 1, .length = .5, .strokes = 0}
    };
    for (const Case& c : cases)
        EXPECT_EQ(artbench::countOps([&](cairo_t* cr) { gfx::frostFern(cr, 0, 0, 0, -c.length, c.depth, .6); }).strokes,
                  c.strokes)
            << "depth " << c.depth << ", length " << c.length;
}

TEST(MoonStrokes, BeadedAntennaStrings13BeadsForTwelveSteps) {
    // A stalk, two fills a bead and the tip glow.
    const artbench::Ops ops =
        artbench::countOps([](cairo_t* cr) { gfx::beadedAntenna(cr, 0, 0, 10, -12, 2, 12, .5, .3, 0x4A6CB0); });
    EXPECT_EQ(ops.strokes, 1);
    EXPECT_EQ(ops.fills, 2 * 13 + 1);
    // The last bead sits on the tip: with the glow's reach (3 r1) the ink
    // ends there, not a bead further along.
    const Picture p =
        drawn([](cairo_t* cr, int, int) { gfx::beadedAntenna(cr, -15, 0, 15, 0, 0, 12, 1, 2, 0x4A6CB0); });
    EXPECT_NEAR(artbench::inkBox(p, 0).x1, 21, .3);
    EXPECT_NEAR(artbench::inkBox(p, 0).x0, -16, .3);
}

TEST(MoonStrokes, IceFillConsumesItsPathAndClip) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 32, 32);
    double before[4], after[4];
    cairo_clip_extents(cr, &before[0], &before[1], &before[2], &before[3]);
    gfx::triangle(cr, {-10, 10}, {0, -10}, {10, 10});
    gfx::iceFill(cr, 0xA8DCFF, -10, -10, 10, 10, .9);
    EXPECT_FALSE(cairo_has_current_point(cr));
    cairo_clip_extents(cr, &after[0], &after[1], &after[2], &after[3]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(before[k], after[k]);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

TEST(MoonStrokes, LegAndBeadedAntennaLeaveRoundCaps) {
    insectbench::expectLeavesRoundCapsAndJoins("leg", [](cairo_t* cr) { gfx::leg(cr, 0, 0, 4, 4, 8, 0, 1, 0x808080); });
    // The antenna sets round caps only: the caller's join stays.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
    gfx::beadedAntenna(cr, 0, 0, 6, -8, 1, 12, .5, .3, 0x808080);
    EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_ROUND);
    EXPECT_EQ(cairo_get_line_join(cr), CAIRO_LINE_JOIN_BEVEL);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// ---- the lace bug's lace ---------------------------------------------------------

TEST(MoonLace, CellsAndTheirTints) {
    const gfx::Lace laces[] = {gfx::coverLace(0, 13.6), gfx::coverLace(-13.6, 0), gfx::kHoodLace, gfx::kDomeLace};
    EXPECT_EQ(laces[0].pairs, 5);
    EXPECT_EQ(laces[1].pairs, 5);
    int cells = 0, violet = 0, white = 0, plain = 0;
    for (const gfx::Lace& lace : laces)
        gfx::eachLaceCell(lace, [&](const gfx::LaceCell& c) {
            ++cells;
            violet += c.tint == gfx::Tint::Violet;
            white += c.tint == gfx::Tint::White;
            plain += c.tint == gfx::Tint::None;
        });
    EXPECT_EQ(cells, 428);
    EXPECT_EQ(violet, 52);
    EXPECT_EQ(white, 71);
    EXPECT_EQ(plain, 305);
    // Every cell is stroked twice, clipped to its region.
    EXPECT_GE(artbench::countOps([](cairo_t* cr) { gfx::paintIceLaceBug(cr, 0, 0); }).strokes, 2 * 428);
}

TEST(MoonLace, TintsRestOnTheExactAccumulatedX) {
    // The hood's eighth pair starts at -13.15 plus seven additions of
    // 3.4499999999999997, just short of 11: 7x truncates to 76, not 77.
    std::vector<double> starts;
    gfx::eachLaceCell(gfx::kHoodLace, [&](const gfx::LaceCell& c) {
        if (starts.size() < 16) starts.push_back(c.x);
    });
    ASSERT_EQ(starts.size(), 16u);
    EXPECT_EQ(starts[14], 10.999999999999996);
    EXPECT_EQ(static_cast<int>(std::trunc(7 * starts[14])), 76);
    // A rounded 11 (77) would recolour the first cells of rows 1, 3 and 6.
    std::vector<int> recoloured;
    for (int k = 0; k < 7; ++k)
        if (gfx::laceTint(k, starts[14], 0) != gfx::laceTint(k, 11, 0)) recoloured.push_back(k);
    EXPECT_EQ(recoloured, (std::vector<int>{1, 3, 6}));
    // Negative centres truncate toward zero: the first cell of the right
    // cover, at -1.35, keys trunc(-9.45) = -9, not -10.
    std::vector<gfx::LaceCell> cover;
    gfx::eachLaceCell(gfx::coverLace(0, 13.6), [&](const gfx::LaceCell& c) { cover.push_back(c); });
    ASSERT_FALSE(cover.empty());
    EXPECT_EQ(cover[0].x, -1.35);
    const double u = gfx::frostHash(31, static_cast<std::uint32_t>(-9));
    EXPECT_EQ(cover[0].tint, u < .12 ? gfx::Tint::Violet : u < .3 ? gfx::Tint::White : gfx::Tint::None);
}

// ---- bodies ----------------------------------------------------------------------

// Three tips run past the edge and are cut there: the lacewing's
// antenna glows (to 20.2 of 20), the flag-legged bug's antenna clubs (to
// 20.25) and the horntail's ovipositor glow (to 32.6 of 32).
const std::initializer_list<int> kCutByTheEdge = {1, 11, 12};

TEST(MoonBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW4, kCutByTheEdge); }

TEST(MoonBodies, BodySheet) { insectbench::checkBodySheet(gfx::insectLookW4, "W5", "insect-bodies-w4", kCutByTheEdge); }

TEST(MoonBodies, ExtentsInBodyUnits) {
    insectbench::expectExtents(gfx::insectLookW4, {
        {.index = 2, .what = "ice beetle: rim spike glints and antenna tip glows", .x0 = -22.3, .y0 = -29.2,
         .x1 = 22.3},
        {.index = 7, .what = "glacier ground beetle: antenna glows and claw glints", .y0 = -31.9, .y1 = 30.2},
        {.index = 12, .what = "horntail: its ovipositor glow cut by the edge", .y1 = 32},
    });
}

TEST(MoonBodies, NamedFeaturesCarryTheirColours) {
    insectbench::expectProbes(gfx::insectLookW4, {
        {.index = 14, .x = -1.5, .y = -17, .radius = .4, .colour = 0x1C2454, .tolerance = 40,
         .what = "woolly bear's dark head"},
        {.index = 12, .x = 0, .y = -11.6, .radius = .4, .colour = 0xC0A0FF, .tolerance = 40,
         .what = "horntail's violet gem"},
        {.index = 9, .x = 0, .y = -8.2, .radius = .3, .colour = 0x9FF0FF, .tolerance = 40,
         .what = "ice crawler's cyan gem"},
        {.index = 3, .x = 0, .y = -6, .radius = .3, .colour = 0xC0A0FF, .tolerance = 60,
         .what = "ice cicada's violet W"},
    });
}

// ---- looks -----------------------------------------------------------------------

TEST(MoonLooks, TheWholeTable) {
    using gfx::InsectLook;
    // size, wings, beat and wobble of each insect; the cicada's wings keep
    // the default colour, and wingless rows the default beat too.
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 4, .wingColor = 0x6CC0FF, .wingCount = 1, .wings = {{2.2, -5.6, 18, .62, 16, 0}},
         .flapRate = 26, .flapDepth = .55, .wobble = .03},
        {.size = 40, .wingKind = 6, .wingColor = 0x8AD8FF, .wingCount = 2,
         .wings = {{2.2, -6, 22, 1, -12, 0}, {2.2, -3, 20, .95, 18, .15}}, .flapRate = 12, .flapDepth = .38,
         .wobble = .03},
        {.size = 64, .wingKind = 6, .wingColor = 0x5AB0FF, .wingCount = 1, .wings = {{7, -4, 31, .85, 26, 0}},
         .flapRate = 18, .flapDepth = .5, .wobble = .03},
        {.size = 48, .wingKind = 6, .wingColor = 0x9ADCFF, .wingCount = 2,
         .wings = {{4.5, -6, 30, .75, 70, 0}, {4.5, -2.5, 20, .8, 46, .12}}, .flapRate = 16, .flapDepth = .4,
         .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 40, .wingKind = 6, .wingColor = 0x7AC8FF, .wingCount = 2,
         .wings = {{2.4, -8, 18, .55, 20, 0}, {2.4, -6, 15, .55, 44, .1}}, .flapRate = 20, .flapDepth = .5,
         .wobble = .02},
        {.size = 40, .wingKind = 1, .wingColor = 0xA8D8FF, .wingCount = 1, .wings = {{2.2, -4.5, 19, .75, 26, 0}},
         .flapRate = 22, .flapDepth = .5, .wobble = .02},
        {.size = 64, .wingKind = 6, .wingColor = 0x5AB0FF, .wingCount = 1, .wings = {{10, -2, 30, .8, 30, 0}},
         .flapRate = 17, .flapDepth = .5, .wobble = .01},
        {.size = 48, .wingKind = 6, .wingColor = 0xB0A0FF, .wingCount = 1, .wings = {{5, -2, 18, .7, 50, 0}},
         .flapRate = 18, .flapDepth = .45, .wobble = .01},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 40, .wingKind = 4, .wingColor = 0x5EE0B8, .wingCount = 2,
         .wings = {{1.6, -4.6, 21, 1, -22, 0}, {1.6, -2.2, 16, 1.05, 30, .08}}, .flapRate = 9, .flapDepth = .6,
         .wobble = .02},
        {.size = 40, .wingKind = 1, .wingColor = 0x8AC8FF, .wingCount = 1, .wings = {{4, -3, 15, .75, 36, 0}},
         .flapRate = 20, .flapDepth = .5, .wobble = .015},
        {.size = 64, .wingKind = 1, .wingColor = 0x7AA8E8, .wingCount = 2,
         .wings = {{6.5, -15, 30, .65, 22, 0}, {6.5, -11, 24, .65, 44, .1}}, .flapRate = 18, .flapDepth = .45,
         .wobble = .015},
        {.size = 48, .wingKind = 4, .wingColor = 0xB8D0FF, .wingCount = 1, .wings = {{2.8, -3.6, 21, .8, 30, 0}},
         .flapRate = 14, .flapDepth = .5, .wobble = .04},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .05},
    };
    insectbench::expectLookTable(gfx::insectLookW4, rows, 14);
}

TEST(MoonLooks, TheObjectExportsOnlyItsLookFunction) {
    EXPECT_EQ(insectbench::exportedSymbols("insects_w4.cpp.o"), std::set<std::string>{"gfx::insectLookW4(int)"});
}

}  // namespace
