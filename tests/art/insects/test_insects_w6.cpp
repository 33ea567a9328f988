// The Jungle Planet insects: the file's hash, its strokes, every body on
// the insect bench, the extents and asymmetries the painters promise, the
// look table, and that the object file exports nothing but its look
// function.
//
// The world's source is included whole: its strokes and hash are
// file-local, and this is the one place that tries them directly.
#include "art/insects/insects_w6.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;
using insectbench::expectColour;
using insectbench::kScriptPrecision;

// A stroke drawn alone on a 50-unit picture at 8 pixels per unit.
Picture drawn(gfx::SpritePainter draw) { return artbench::paint(draw, 0, 0, 50, 400); }

// ---- hash ------------------------------------------------------------------------

TEST(JungleHash, FirstKeysOfBothHairSets) {
    struct Case {
        std::uint32_t base, key;
        unsigned a, b;  // in 65535ths
    };
    const Case cases[] = {
        {.base = 7, .key = 0x538453D7, .a = 1689, .b = 11970},    // v 0x2EC20699
        {.base = 31, .key = 0x28B7BC6F, .a = 35130, .b = 54865},  // v 0xD651893A
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gfx::hairKey(0, c.base), c.key) << "base " << c.base;
        const gfx::Units u = gfx::hashUnits(c.key);
        EXPECT_EQ(u.a, c.a / 65535.0) << "base " << c.base;
        EXPECT_EQ(u.b, c.b / 65535.0) << "base " << c.base;
    }
    // Item k of a set is keyed by k + base, in 32 bits.
    EXPECT_EQ(gfx::hairKey(239, 7), 246u * 0x9E3779B1u);
    EXPECT_EQ(gfx::hairKey(1, 7), gfx::hairKey(0, 8));
}

// ---- strokes ---------------------------------------------------------------------

TEST(JungleStrokes, LimbNarrowsBySegmentAndJoinsAtTheRootWidth) {
    constexpr unsigned c = 0x80C0FF;
    // Outline, colour and shine widths of each segment, and the joint discs.
    auto expectLimb = [](const std::function<void(cairo_t*)>& draw, std::vector<double> widths, int fills) {
        const insectbench::Drawing d = insectbench::drawingOf(draw);
        ASSERT_EQ(d.strokes.size(), widths.size());
        for (std::size_t k = 0; k < widths.size(); ++k) EXPECT_NEAR(d.strokes[k].width, widths[k], 1e-6) << "stroke " << k;
        EXPECT_EQ(artbench::countOps(draw).fills, fills);
    };
    expectLimb([](cairo_t* cr) { gfx::limb(cr, {-15, 0, 15, 0}, 2, c); }, {2.7, 2, .7}, 0);
    // The second segment .78 as wide as the first.
    expectLimb([](cairo_t* cr) { gfx::limb(cr, {-20, 0, 0, 0, 0, 20}, 2, c); }, {2.7, 2, .7, 2.26, 1.56, .546}, 1);

    // The joint disc has .55 of the root width 4 (2.2): inside it the pale
    // joint colour, just beyond it the outline of the first segment's cap.
    const Picture elbow = drawn([](cairo_t* cr, int, int) { gfx::limb(cr, {-20, 0, 0, 0, 0, 20}, 4, c); });
    expectColour(artbench::colourAt(elbow, 1.42, -1.42), gfx::pk::light(c, .15), 6, "inside the joint (r 2.0)");
    expectColour(artbench::colourAt(elbow, 1.63, -1.63), gfx::pk::dark(c, .7), 6, "past it (r 2.3), the outline");
}

TEST(JungleStrokes, HairsSitBetweenTheEndsAndAlternateFromTheMinusSide) {
    const insectbench::Drawing d =
        insectbench::drawingOf([](cairo_t* cr) { gfx::hairs(cr, -8, 0, 8, 0, 1, 8, 0xFFFFFF, .6, .22); });
    ASSERT_EQ(d.strokes.size(), 1u) << "one path for all hairs";
    EXPECT_NEAR(d.strokes[0].width, .22, 1e-9);
    const auto& hair = d.strokes[0].parts;
    ASSERT_EQ(hair.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        // Along +x the normal m is +y: hair 0 starts at -.3 m.
        const double q = k % 2 ? 1 : -1, x = -8 + 16 * (2 * k + 1) / 16.0;
        EXPECT_NEAR(hair[k].x0, x, kScriptPrecision) << "hair " << k << " at t = " << 2 * k + 1 << "/16";
        EXPECT_NEAR(hair[k].y0, .3 * q, kScriptPrecision) << "hair " << k;
        EXPECT_NEAR(hair[k].x1, x + .5, kScriptPrecision) << "hair " << k << " slants toward the end";
        EXPECT_NEAR(hair[k].y1, .85 * q, kScriptPrecision) << "hair " << k;
    }
}

TEST(JunglePetal, ANegativeWidthTurnsTheVeinsOverAndTightensTheGradient) {
    struct Case {
        double w;
        double hy, radius;  // the gradient's outer circle: centre y, radius
        double veinSide;
    };
    // A petal along +x of length 10: H = (4.5, .35w), radius 6.2 + w.
    const Case cases[] = {
        {.w = 3, .hy = 1.05, .radius = 9.2, .veinSide = 1},
        {.w = -3, .hy = -1.05, .radius = 3.2, .veinSide = -1},
    };
    for (const Case& c : cases) {
        const insectbench::Drawing d =
            insectbench::drawingOf([&c](cairo_t* cr) { gfx::petal(cr, 0, 0, 10, 0, c.w, 0xF27CB8); });
        ASSERT_EQ(d.radials.size(), 1u);
        const auto& r = d.radials[0];
        EXPECT_NEAR(r[0], 4.1, 1e-6) << "inner circle offset (-.4, -.4) either way, w " << c.w;
        EXPECT_NEAR(r[1], c.hy - .4, 1e-6) << c.w;
        EXPECT_NEAR(r[2], .2, 1e-6) << c.w;
        EXPECT_NEAR(r[3], 4.5, 1e-6) << c.w;
        EXPECT_NEAR(r[4], c.hy, 1e-6) << c.w;
        EXPECT_NEAR(r[5], c.radius, 1e-6) << c.w;
        int veins = 0;
        for (const insectbench::Stroke& s : d.strokes) {
            if (std::fabs(s.width - .18) > 1e-9) continue;
            ++veins;
            EXPECT_NEAR(s.parts[0].y0, 0, kScriptPrecision) << "veins start on the axis";
            EXPECT_NEAR(s.parts[0].y1, .85 * c.w, kScriptPrecision) << "and end on the full side";
            EXPECT_GT(s.parts[0].y1 * c.veinSide, 0);
        }
        EXPECT_EQ(veins, 4) << c.w;
    }
}

TEST(JungleStrokes, TaperGrowsItsGradientBoxByTheRootRadius) {
    const insectbench::Drawing d =
        insectbench::drawingOf([](cairo_t* cr) { gfx::taper(cr, 0, 0, 10, 0, 2, .5, 0x48C060); });
    ASSERT_FALSE(d.linears.empty());
    const auto& g = d.linears[0];
    EXPECT_NEAR(g[0], -2, 1e-6);
    EXPECT_NEAR(g[1], -2, 1e-6);
    EXPECT_NEAR(g[2], 12, 1e-6) << "r0, not r1, at the tip";
    EXPECT_NEAR(g[3], 2, 1e-6);
}

TEST(JungleStrokes, LimbAndSpiderLegLeaveRoundCapsAndJoins) {
    insectbench::expectLeavesRoundCapsAndJoins("limb",
                                               [](cairo_t* cr) { gfx::limb(cr, {0, 0, 4, 4, 8, 0}, 1, 0x808080); });
    insectbench::expectLeavesRoundCapsAndJoins("spiderLeg",
                                               [](cairo_t* cr) { gfx::spiderLeg(cr, 0, 0, 4, 4, 8, 0, 12, 3, 0x1A1C2C); });
}

// ---- bodies ----------------------------------------------------------------------

// Cut by the texture's edge: the centipede's trailing legs (to 29 of
// 26) and antenna glows, and the outer fringe of tips and their glows:
// the mantis's thighs and antennae (to -32.1 of -32), the antenna glows
// of the swallowtail (-21.2 of -20), orchid mantis (-24.8 of -24) and
// assassin bug (-21.6 of -20), the stick insect's front feet (-20.2 of
// -20) and the tarantula's front toes (-26.2 of -26).
const std::initializer_list<int> kCutByTheEdge = {2, 5, 8, 9, 10, 11, 14};

TEST(JungleBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW6, kCutByTheEdge); }

TEST(JungleBodies, BodySheet) {
    insectbench::checkBodySheet(gfx::insectLookW6, "W7", "insect-bodies-w6", kCutByTheEdge);
}

TEST(JungleBodies, ExtentsInBodyUnits) {
    constexpr double kAny = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int index;
        const char* what;
        double x0 = kAny, y0 = kAny, x1 = kAny, y1 = kAny;  // NaN: not pinned
    };
    const Case cases[] = {
        // The horn tip at -31.5 with half its .7 outline.
        {.index = 7, .what = "rhino beetle: the horn tip", .y0 = -31.85},
        {.index = 9, .what = "centipede: trailing legs cut at the lower edge", .y1 = 26},
    };
    for (const Case& c : cases) {
        const artbench::Box b = insectbench::alphaBox(gfx::insectLookW6, c.index, 0);
        ASSERT_FALSE(b.empty()) << c.what;
        auto edge = [&](double got, double want, const char* side) {
            if (std::isnan(want)) return;
            EXPECT_NEAR(got, want, .25) << c.what << ", " << side;
        };
        edge(b.x0, c.x0, "left");
        edge(b.y0, c.y0, "top");
        edge(b.x1, c.x1, "right");
        edge(b.y1, c.y1, "bottom");
    }
    const artbench::Box rhino = insectbench::alphaBox(gfx::insectLookW6, 7, 8);
    EXPECT_GT(rhino.y0, -32);
    EXPECT_LT(rhino.y1, 32);
    EXPECT_GT(rhino.x0, -32);
    EXPECT_LT(rhino.x1, 32);
}

TEST(JungleBodies, AsymmetricBodiesDifferFromTheirMirrorImage) {
    struct Case {
        int index;
        double x, y, radius;  // a probe on the right half, compared with its mirror point
        double minDifference;
        const char* what;
    };
    const Case cases[] = {
        {.index = 13, .x = 6.8, .y = -14.5, .radius = .8, .minDifference = 60, .what = "treehopper's outer balls"},
        {.index = 13, .x = 2.8, .y = -19.6, .radius = .6, .minDifference = 60, .what = "treehopper's inner balls"},
        {.index = 10, .x = .85, .y = -5.55, .radius = .15, .minDifference = 60, .what = "assassin bug's middle spines"},
    };
    auto difference = [](const artbench::Colour& a, const artbench::Colour& b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    for (const Case& c : cases) {
        const Picture p = insectbench::body(gfx::insectLookW6, c.index, 512);
        const artbench::Colour right = artbench::meanColour(p, c.x, c.y, c.radius);
        const artbench::Colour left = artbench::meanColour(p, -c.x, c.y, c.radius);
        EXPECT_GT(difference(right, left), c.minDifference) << c.what;
    }
    // The assassin bug's spines point to -x: gold on the left of the
    // midline.
    const Picture bug = insectbench::body(gfx::insectLookW6, 10, 512);
    expectColour(artbench::meanColour(bug, -.85, -5.55, .1), 0xE8C060, 50, "a middle spine");
}

TEST(JungleBodies, NamedFeaturesCarryTheirColours) {
    insectbench::expectProbes(gfx::insectLookW6, {
        {.index = 1, .x = 7, .y = 6, .radius = .4, .colour = 0x58B640, .tolerance = 70, .what = "leaf insect's leaf"},
        {.index = 4, .x = 11, .y = 9, .radius = .3, .colour = 0x128F78, .tolerance = 70, .what = "weevil's teal elytron"},
        {.index = 5, .x = 0, .y = 12.4, .radius = .2, .colour = 0x17160F, .tolerance = 50, .what = "swallowtail's back stripe"},
        {.index = 8, .x = 0, .y = -1.5, .radius = .3, .colour = 0xFFFFFF, .tolerance = 40, .what = "orchid mantis's white front"},
    });
}

// ---- looks -----------------------------------------------------------------------

TEST(JungleLooks, TheWholeTable) {
    using gfx::InsectLook;
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 2, .wingColor = 0x2A78FF, .wingCount = 2,
         .wings = {{2.2, -5.5, 20, 1, -16, 0}, {2.2, -1.5, 15, .95, 30, .04}}, .flapRate = 9, .flapDepth = .7,
         .wobble = .03},
        {.size = 40, .wingKind = 5, .wingColor = 0x6FC24A, .wingCount = 1, .wings = {{2.4, -6, 15, .85, 18, 0}},
         .flapRate = 16, .flapDepth = .5, .wobble = .03},
        {.size = 64, .wingKind = 4, .wingColor = 0x2EE08A, .wingCount = 2,
         .wings = {{3.5, -5, 21, .9, 10, 0}, {3.5, -2, 19, 1, 38, .12}}, .flapRate = 14, .flapDepth = .55,
         .wobble = .03},
        {.size = 48, .wingKind = 2, .wingColor = 0xE8406C, .wingCount = 1, .wings = {{3.5, -4.5, 19, .95, 18, 0}},
         .flapRate = 12, .flapDepth = .6, .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 40, .wingKind = 2, .wingColor = 0xF2C020, .wingCount = 3,
         .wings = {{2, -6, 20, .8, -24, 0}, {2, -2, 15, .7, 42, .05}, {1.6, .5, 16, .22, 72, .08}}, .flapRate = 8,
         .flapDepth = .72, .wobble = .04},
        {.size = 40, .wingKind = 1, .wingColor = 0xB8E890, .wingCount = 2,
         .wings = {{1.8, -6, 15, .8, 22, 0}, {1.8, -3, 11, .8, 44, .1}}, .flapRate = 20, .flapDepth = .5,
         .wobble = .03},
        {.size = 64, .wingKind = 3, .wingColor = 0xD0A050, .wingCount = 1, .wings = {{6, -3, 30, 1, 28, 0}},
         .flapRate = 18, .flapDepth = .5, .wobble = .012},
        {.size = 48, .wingKind = 4, .wingColor = 0xFF8AC8, .wingCount = 1, .wings = {{2.5, -4, 18, .85, 30, 0}},
         .flapRate = 12, .flapDepth = .55, .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .05},
        {.size = 40, .wingKind = 3, .wingColor = 0xFF9A40, .wingCount = 1, .wings = {{2.5, -2.5, 17, .85, 26, 0}},
         .flapRate = 17, .flapDepth = .5, .wobble = .025},
        {.size = 40, .wingKind = 2, .wingColor = 0xFF6FB4, .wingCount = 1, .wings = {{1, -2.5, 12, .9, 25, 0}},
         .flapRate = 14, .flapDepth = .6, .wobble = .045},
        {.size = 64, .wingKind = 3, .wingColor = 0xE0B060, .wingCount = 1, .wings = {{5, -6, 32, .95, 18, 0}},
         .flapRate = 16, .flapDepth = .5, .wobble = .012},
        {.size = 48, .wingKind = 1, .wingColor = 0xC8FFB0, .wingCount = 1, .wings = {{2.5, -1.5, 17, .8, 32, 0}},
         .flapRate = 18, .flapDepth = .5, .wobble = .02},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .02},
    };
    insectbench::expectLookTable(gfx::insectLookW6, rows, 4);
    EXPECT_EQ(gfx::insectLookW6(15).paint, gfx::paintWeevil);
    EXPECT_EQ(gfx::insectLookW6(-1).paint, gfx::paintWeevil);
}

TEST(JungleLooks, TheObjectExportsOnlyItsLookFunction) {
    EXPECT_EQ(insectbench::exportedSymbols("insects_w6.cpp.o"), std::set<std::string>{"gfx::insectLookW6(int)"});
}

}  // namespace
