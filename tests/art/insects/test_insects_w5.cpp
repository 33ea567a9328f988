// The Volcano World insects: the bee fly's fixed hair scatter, the file's
// strokes, every body on the insect bench, the extents and asymmetries the
// painters promise, the look table, and that the object file exports
// nothing but its look function.
//
// The world's source is included whole: its strokes are file-local, and
// this is the one place that tries them directly.
#include "art/insects/insects_w5.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;
using insectbench::alphaBox;

// A stroke drawn alone on a 50-unit picture at 8 pixels per unit.
Picture drawn(gfx::SpritePainter draw) { return artbench::paint(draw, 0, 0, 50, 400); }

using insectbench::expectColour;
using insectbench::kScriptPrecision;

// The lines of a stroke drawn alone: one stroke per line.
std::vector<insectbench::Segment> lines(const std::function<void(cairo_t*)>& draw) {
    std::vector<insectbench::Segment> out;
    for (const insectbench::Stroke& s : insectbench::drawingOf(draw).strokes) out.insert(out.end(), s.parts.begin(), s.parts.end());
    return out;
}

// ---- fixed scatter ---------------------------------------------------------------

TEST(VolcanoScatter, BeeFlyHairsWrapAt32Bits) {
    struct Case {
        std::uint32_t i;
        double x, y;
    };
    const Case cases[] = {
        {.i = 0, .x = -4.5, .y = -4.309},
        {.i = 1, .x = 2.349, .y = 2.23},
        {.i = 2, .x = -2.466, .y = -4.231},
        // 39 x 2654435761 is 575 mod 1000 in 32 bits (679 unwrapped).
        {.i = 39, .x = .575 * 9 - 4.5, .y = .624 * 13 - 4.4},
    };
    for (const Case& c : cases) {
        const gfx::Pt p = gfx::beeFlyHair(c.i);
        EXPECT_NEAR(p.x, c.x, 1e-12) << "hair " << c.i;
        EXPECT_NEAR(p.y, c.y, 1e-12) << "hair " << c.i;
    }
}

// ---- strokes ---------------------------------------------------------------------

TEST(VolcanoStrokes, FringeHasBothEndsAndTurnsWithItsLength) {
    for (double len : {1.0, -1.0}) {
        const auto hairs = lines([len](cairo_t* cr) { gfx::fringe(cr, -10, 0, 10, 0, 7, len, 0xFFFFFF); });
        ASSERT_EQ(hairs.size(), 8u) << "n 7 draws n + 1 hairs";
        EXPECT_NEAR(hairs.front().x0, -10, kScriptPrecision);
        EXPECT_NEAR(hairs.back().x0, 10, kScriptPrecision);
        // Lengths cycle .7, 1, .85 of len; along +x the normal is +y.
        const double lengths[] = {.7, 1, .85};
        for (std::size_t i = 0; i < hairs.size(); ++i) {
            const insectbench::Segment& h = hairs[i];
            EXPECT_NEAR(h.y1 - h.y0, len * lengths[i % 3], kScriptPrecision) << "hair " << i << ", len " << len;
            EXPECT_NEAR(h.x1 - h.x0, .4 * len * lengths[i % 3], kScriptPrecision) << "hair " << i << ", len " << len;
        }
    }
}

TEST(VolcanoStrokes, FurStartsAtZeroWandersAndLightensEvenTufts) {
    const auto tufts = lines([](cairo_t* cr) { gfx::fur(cr, 0, 0, 10, 10, 30, 0x804020, 2); });
    ASSERT_EQ(tufts.size(), 30u);
    EXPECT_NEAR(std::atan2(tufts[0].y0, tufts[0].x0), 0, kScriptPrecision);
    EXPECT_NEAR(std::atan2(tufts[1].y0, tufts[1].x0), 2 * gfx::kPi / 30 + .07, kScriptPrecision);
    EXPECT_NEAR(std::atan2(tufts[2].y0, tufts[2].x0), 2 * 2 * gfx::kPi / 30 + .14, kScriptPrecision);
    // Lengths cycle .7, .85, 1, .775, .925 of len beyond the outer radius.
    const double lengths[] = {.7, .85, 1, .775, .925};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(std::hypot(tufts[i].x1, tufts[i].y1), 10 + 2 * lengths[i], kScriptPrecision) << "tuft " << i;
    // Any tuft count, as the bee fly's 64.
    EXPECT_EQ(lines([](cairo_t* cr) { gfx::fur(cr, 0, 0, 4, 6, 64, 0x804020, 1); }).size(), 64u);

    const Picture p = drawn([](cairo_t* cr, int, int) { gfx::fur(cr, 0, 0, 12, 12, 30, 0x402010, 6); });
    const double even = artbench::meanColour(p, 15.5, 0, .15).brightness();  // tuft 0, light(c, .2)
    const double a15 = 2 * gfx::kPi * 15 / 30;                                  // tuft 15, odd: c
    const double odd = artbench::meanColour(p, 15.5 * std::cos(a15), 15.5 * std::sin(a15), .15).brightness();
    EXPECT_GT(even, odd + 20);
}

TEST(VolcanoStrokes, FlameIsWhiteHotAtItsBaseAndGoneAtItsTip) {
    for (double alpha : {1.0, .5}) {
        const Picture p = alpha == 1 ? drawn([](cairo_t* cr, int, int) { gfx::flame(cr, 0, -10, gfx::kPi / 2, 20, 4, 1); })
                                     : drawn([](cairo_t* cr, int, int) { gfx::flame(cr, 0, -10, gfx::kPi / 2, 20, 4, .5); });
        const artbench::Colour base = artbench::colourAt(p, 0, -9.8);
        EXPECT_NEAR(base.a, 255 * alpha, 6) << alpha;
        expectColour(base, 0xFFF4C0, 8, "flame base");
        EXPECT_LT(artbench::colourAt(p, 0, 9.9).a, 6) << "the tip at alpha " << alpha;
    }
}

TEST(VolcanoStrokes, LegAndLavaCrackLeaveRoundCapsAndJoins) {
    insectbench::expectLeavesRoundCapsAndJoins("leg",
                                               [](cairo_t* cr) { gfx::leg(cr, 0, 0, 4, 4, 8, 0, 1, 0x808080); });
    insectbench::expectLeavesRoundCapsAndJoins("lavaCrack",
                                               [](cairo_t* cr) { gfx::lavaCrack(cr, {{0, 0}, {4, 4}, {8, 0}}, .4); });
}

TEST(VolcanoStrokes, LegShineLiesUpLeftOnBothSides) {
    struct Case {
        gfx::SpritePainter draw;
        double x;
    };
    const Case cases[] = {
        {.draw = [](cairo_t* cr, int, int) { gfx::leg(cr, 8, -15, 8, 0, 8, 15, 6, 0x406080); }, .x = 8},
        {.draw = [](cairo_t* cr, int, int) { gfx::leg(cr, -8, -15, -8, 0, -8, 15, 6, 0x406080); }, .x = -8},
    };
    for (const Case& c : cases) {
        const Picture p = drawn(c.draw);
        EXPECT_GT(artbench::colourAt(p, c.x - 1.08, -8).brightness(), artbench::colourAt(p, c.x + 1.08, -8).brightness() + 30)
            << "leg at x " << c.x;
    }
}

// ---- bodies ----------------------------------------------------------------------

// Cut by the texture's edge: the bombardier's blast glow (to 32.5 of
// 32), the fire fly's longest tail flame (25 of 24), and the outer
// fringe of four tip glows: the bee fly's proboscis (-20.2 of -20), the
// hermit crab's big pincer (-26.8 of -26), the snakefly's ovipositor
// (20.8 of 20) and the magma scorpion's pincers (-26.9 of -26).
const std::initializer_list<int> kCutByTheEdge = {2, 3, 5, 9, 10, 14};

TEST(VolcanoBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW5, kCutByTheEdge); }

TEST(VolcanoBodies, BodySheet) {
    insectbench::checkBodySheet(gfx::insectLookW5, "W6", "insect-bodies-w5", kCutByTheEdge);
}

TEST(VolcanoBodies, ExtentsInBodyUnits) {
    insectbench::expectExtents(gfx::insectLookW5, {
        {.index = 14, .what = "magma scorpion: the sting bulb's glow", .x1 = 19.4},
        {.index = 2, .what = "bombardier: blast glow cut at the lower edge", .y1 = 32},
        {.index = 3, .what = "fire fly: tail flame cut at the lower edge", .y1 = 24},
        {.index = 5, .what = "bee fly: the proboscis glow", .y0 = -20.2},
    });
}

TEST(VolcanoBodies, AsymmetricBodiesAreNotMirrorImages) {
    // Silhouettes, as the shell shading is lopsided on every body: the
    // hermit crab's pincers differ, the magma scorpion's tail curls to +x,
    // the moth fly's whiskers all lean to +x; symmetric bodies for contrast.
    struct Case {
        int index;
        double minIoU, maxIoU;
        const char* what;
    };
    const Case cases[] = {
        {.index = 9, .minIoU = 0, .maxIoU = .85, .what = "hermit crab"},
        {.index = 14, .minIoU = 0, .maxIoU = .85, .what = "magma scorpion"},
        {.index = 6, .minIoU = 0, .maxIoU = .98, .what = "moth fly"},
        {.index = 0, .minIoU = .99, .maxIoU = 1, .what = "fire wasp"},
        {.index = 7, .minIoU = .99, .maxIoU = 1, .what = "armoured cricket"},
        {.index = 8, .minIoU = .99, .maxIoU = 1, .what = "jewel beetle"},
    };
    for (const Case& c : cases) {
        const Picture p = insectbench::body(gfx::insectLookW5, c.index, 256);
        const double iou = artbench::silhouetteIoU(p, p, true, false);
        EXPECT_GE(iou, c.minIoU) << c.what;
        EXPECT_LE(iou, c.maxIoU) << c.what;
    }
    // The scorpion's tail lies right of the midline, not left.
    const Picture s = insectbench::body(gfx::insectLookW5, 14, 512);
    EXPECT_GT(artbench::meanColour(s, 8.5, 20.6, 1).a, 200);
    EXPECT_LT(artbench::meanColour(s, -8.5, 20.6, 1).a, 20);
}

TEST(VolcanoBodies, NamedFeaturesCarryTheirColours) {
    insectbench::expectProbes(gfx::insectLookW5, {
        {.index = 2, .x = 5.5, .y = -16, .radius = .4, .colour = 0xD8301A, .tolerance = 70, .what = "bombardier's red pronotum"},
        {.index = 11, .x = 5.4, .y = 2, .radius = .4, .colour = 0xC8301A, .tolerance = 70, .what = "firebug's red corium"},
        {.index = 3, .x = 4.4, .y = -11.4, .radius = .5, .colour = 0xFF3A18, .tolerance = 70, .what = "fire fly's red eye"},
        {.index = 8, .x = 5.6, .y = 0, .radius = .3, .colour = 0xA8541E, .tolerance = 70, .what = "jewel beetle's copper case"},
    });
}

// ---- looks -----------------------------------------------------------------------

TEST(VolcanoLooks, TheWholeTable) {
    using gfx::InsectLook;
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 1, .wingColor = 0xFF8A30, .wingCount = 2,
         .wings = {{2.6, -7.5, 19, .8, -8, 0}, {2.6, -4.5, 13, .75, 18, .1}}, .flapRate = 28, .flapDepth = .55,
         .wobble = .03},
        {.size = 40, .wingKind = 7, .wingColor = 0xFF6A20, .wingCount = 2,
         .wings = {{2.6, -5.5, 21, 1, -16, 0}, {2.6, -1.5, 15, 1, 28, .08}}, .flapRate = 11, .flapDepth = .45,
         .wobble = .03},
        {.size = 64, .wingKind = 7, .wingColor = 0xFF5A1A, .wingCount = 1, .wings = {{7, -4, 29, .8, 28, 0}},
         .flapRate = 20, .flapDepth = .5, .wobble = .03},
        {.size = 48, .wingKind = 3, .wingColor = 0xFF9040, .wingCount = 1, .wings = {{4, -4.5, 20, .9, 26, 0}},
         .flapRate = 30, .flapDepth = .5, .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 40, .wingKind = 3, .wingColor = 0xA05020, .wingCount = 1, .wings = {{3.4, -3, 17, .6, 22, 0}},
         .flapRate = 34, .flapDepth = .6, .wobble = .02},
        {.size = 40, .wingKind = 2, .wingColor = 0x6A5850, .wingCount = 1, .wings = {{2, -2.6, 16, .8, 40, 0}},
         .flapRate = 16, .flapDepth = .5, .wobble = .02},
        {.size = 64, .wingKind = 7, .wingColor = 0xFF4A18, .wingCount = 1, .wings = {{6, -4, 22, .55, 20, 0}},
         .flapRate = 18, .flapDepth = .5, .wobble = .02},
        {.size = 48, .wingKind = 3, .wingColor = 0xFFB050, .wingCount = 1, .wings = {{4, -4, 20, .8, 24, 0}},
         .flapRate = 26, .flapDepth = .5, .wobble = .012},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .01},
        {.size = 40, .wingKind = 4, .wingColor = 0xFFD070, .wingCount = 2,
         .wings = {{1.8, -2.6, 16, .5, 36, 0}, {1.8, -.6, 14, .45, 52, .05}}, .flapRate = 20, .flapDepth = .5,
         .wobble = .035},
        {.size = 40, .wingKind = 7, .wingColor = 0xFF5A20, .wingCount = 1, .wings = {{3.5, -2, 15, .7, 20, 0}},
         .flapRate = 18, .flapDepth = .5, .wobble = .012},
        {.size = 64, .wingKind = 7, .wingColor = 0xFF6A20, .wingCount = 1, .wings = {{7, -4, 26, .8, 30, 0}},
         .flapRate = 16, .flapDepth = .5, .wobble = .01},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .02},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
    };
    insectbench::expectLookTable(gfx::insectLookW5, rows, 14);
    EXPECT_EQ(gfx::insectLookW5(15).paint, gfx::paintMagmaScorpion);
}

TEST(VolcanoLooks, TheObjectExportsOnlyItsLookFunction) {
    EXPECT_EQ(insectbench::exportedSymbols("insects_w5.cpp.o"), std::set<std::string>{"gfx::insectLookW5(int)"});
}

}  // namespace
