// The hive's insects: the spike and elbowed antenna of its kit, the caps
// its painters leave to legs and line(), the scatter hashes read back from
// the drawings, every body on the insect bench, the one lopsided body, the
// painters of the look table, and that the object file exports nothing but
// its look function. (The table's rows are tried through the library in
// test_insect_looks_w8_w9.cpp.)
//
// The world's source is included whole: its kit is file-local, and this is
// the one place that tries it directly.
#include "art/insects/insects_w9.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;
using insectbench::kScriptPrecision;
using insectbench::Mark;
using insectbench::Point;

// Whether some mark of the drawing is a circle (stroked or filled as asked)
// of radius r about (x, y).
bool hasCircle(const std::vector<Mark>& marks, bool stroked, double x, double y, double r, double tolerance = .01) {
    for (const Mark& m : marks) {
        if (m.stroke != stroked || m.points.size() < 5) continue;
        const Point c = m.centre();
        if (std::fabs(c.x - x) < tolerance && std::fabs(c.y - y) < tolerance && std::fabs(m.radius() - r) < tolerance)
            return true;
    }
    return false;
}

std::vector<Mark> marksOfBody(int index) {
    return insectbench::marksOf([&](cairo_t* cr) { gfx::insectLookW9(index).paint(cr, 0, 0); });
}

// ---- kit ---------------------------------------------------------------------

TEST(HiveKit, SpikeIsATriangleShadedAcrossItsBase) {
    const std::vector<Mark> marks = insectbench::marksOf([](cairo_t* cr) { gfx::spike(cr, 0, 24.5, 0, 28.5, 2.2); });
    ASSERT_EQ(marks.size(), 2u) << "a fill and its outline";
    const std::vector<Point>& p = marks[0].points;
    ASSERT_GE(p.size(), 3u) << "the script may repeat the start after the close";
    const Point want[] = {{-1.1, 24.5}, {0, 28.5}, {1.1, 24.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(p[i].x, want[i].x, kScriptPrecision) << i;
        EXPECT_NEAR(p[i].y, want[i].y, kScriptPrecision) << i;
    }
    EXPECT_TRUE(marks[1].stroke);
    EXPECT_NEAR(marks[1].width, .45, 1e-9);
    // Cream at the left corner, taupe at the right: across the base.
    const insectbench::Drawing d = insectbench::drawingOf([](cairo_t* cr) { gfx::spike(cr, 0, 24.5, 0, 28.5, 2.2); });
    ASSERT_EQ(d.linears.size(), 1u);
    const double want4[] = {-1.1, 24.5, 1.1, 24.5};  // gradients keep user units
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(d.linears[0][k], want4[k], kScriptPrecision) << k;
}

TEST(HiveKit, ElbowAntennaBeadsNarrowAndAlternate) {
    constexpr double w = .9;
    const std::vector<Mark> marks = insectbench::marksOf(
        [](cairo_t* cr) { gfx::elbowAntenna(cr, 9, -25.5, 14.5, -27.5, 18.5, -22.5, w); });
    // Per side: three scape strokes, the knob, six beads, the tip glow.
    ASSERT_EQ(marks.size(), 2u * 11);
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? 1 : -1;
        const Mark* m = &marks[11 * side];
        EXPECT_NEAR(m[0].width, w + .5, 1e-9);
        EXPECT_NEAR(m[1].width, w, 1e-9);
        EXPECT_NEAR(m[2].width, .35 * w, 1e-9);
        EXPECT_NEAR(m[2].points[0].x, 9 * s - .1, kScriptPrecision) << "the shine's offset is not mirrored";
        EXPECT_FALSE(m[3].stroke);
        EXPECT_NEAR(m[3].radius(), .7 * w, kScriptPrecision);
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(m[4 + i].stroke);
            EXPECT_NEAR(m[4 + i].width, (.85 - .05 * i) * w, 1e-9) << "bead " << i;
        }
        EXPECT_NEAR(m[10].centre().x, 18.5 * s, kScriptPrecision);
        EXPECT_NEAR(m[10].radius(), 2.2 * w, kScriptPrecision);
    }
}

TEST(HiveKit, LegsNeedTwoPointsAndIgnoreAnOddValue) {
    insectbench::expectLeavesRoundCapsAndJoins("one point", [](cairo_t* cr) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);  // legs set caps only
        gfx::legs(cr, {3, -4}, 1, 0x2a1040, 0xe8e0c8);
    });
    EXPECT_EQ(insectbench::marksOf([](cairo_t* cr) { gfx::legs(cr, {3, -4}, 1, 0x2a1040, 0xe8e0c8); }).size(), 0u);
    const auto odd = insectbench::marksOf([](cairo_t* cr) { gfx::legs(cr, {3, -4, 8, -1, 9}, 1, 0x2a1040, 0xe8e0c8); });
    EXPECT_EQ(odd.size(), 2u * 3) << "one segment a side, no joint";
}

// The strokes a painter draws before its first round cap, and whether it
// ever sets any cap but round. The script records a cap only when a stroke
// needs one other than the butt it starts with.
struct Caps {
    int buttStrokes = 0;
    bool otherCap = false;
};
Caps capsOf(gfx::SpritePainter paint) {
    Caps c;
    bool round = false;
    std::string last;
    insectbench::readScript([&](cairo_t* cr) { paint(cr, 0, 0); }, [&](const std::string& op, const std::vector<double>&) {
        if (op == "set-line-cap") {
            round = true;
            c.otherCap |= last != "//LINE_CAP_ROUND";
        }
        if (!round && (op == "stroke" || op == "stroke+")) ++c.buttStrokes;
        last = op;
    });
    return c;
}

TEST(HiveKit, CapsAreLeftToLegsAndLines) {
    for (int i = 0; i < 15; ++i) {
        const Caps c = capsOf(gfx::insectLookW9(i).paint);
        EXPECT_FALSE(c.otherCap) << insectbench::roleLabel(i) << ": only round caps are ever set";
    }
    // The worker strokes its eight cells, the eye's facets, six swirls and
    // the crop's outline before its legs: all with butt caps.
    EXPECT_GE(capsOf(gfx::paintWorker).buttStrokes, 8 + 6 + 1);
    EXPECT_EQ(capsOf(gfx::paintHiveDrone).buttStrokes, 0) << "legs first";
}

// ---- scatter details, read back from the drawings ----------------------------

TEST(HiveDetails, ScatterHashesPlaceTheFirstDetails) {
    EXPECT_EQ(3 * gfx::kGolden, 0xDAA66D13u);
    EXPECT_EQ(11 * gfx::kGolden, 0xCC623A9Bu);
    EXPECT_EQ(23 * gfx::kGolden, 0x36FBEEE7u);
    const std::vector<Mark> replete = marksOfBody(8);
    EXPECT_TRUE(hasCircle(replete, true, 7.0041, 11.8106, .7947)) << "the replete's first bubble";
    const std::vector<Mark> mite = marksOfBody(9);
    EXPECT_TRUE(hasCircle(mite, false, 3.9925, .7545, .35)) << "the mite's first speckle";
    EXPECT_TRUE(hasCircle(mite, false, 5.6838, 2.0232, .35)) << "the mite's second speckle";
    EXPECT_TRUE(hasCircle(marksOfBody(7), false, -5.0968, -16.5, .35)) << "the termite's first pit";
    // The swarm fly's first abdomen bristle, on both sides.
    const std::vector<Mark> fly = marksOfBody(6);
    for (double s : {1.0, -1.0}) {
        bool found = false;
        for (const Mark& m : fly) {
            if (!m.stroke || std::fabs(m.width - .28) > 1e-9 || m.points.size() != 2) continue;
            if (std::fabs(m.points[0].x - 1.2910 * s) > .01 || std::fabs(m.points[0].y + .2222) > .01) continue;
            const double dx = m.points[1].x - m.points[0].x, dy = m.points[1].y - m.points[0].y;
            EXPECT_NEAR(std::hypot(dx, dy), .8185, .01);
            EXPECT_NEAR(std::atan2(dy, s * dx), -1.3382, .01);
            found = true;
        }
        EXPECT_TRUE(found) << "side " << s;
    }
}

TEST(HiveDetails, NamedPlacesOfTheDrawings) {
    const std::vector<Mark> worker = marksOfBody(1);
    EXPECT_TRUE(hasCircle(worker, true, -1.2270, 12.5439, 1.375)) << "cell 7";
    EXPECT_TRUE(hasCircle(worker, true, -2.5071, 6.4332, 1.375)) << "cell 0";
    // The replete's plates: their gradient boxes span the half-widths.
    const insectbench::Drawing replete = insectbench::drawingOf([](cairo_t* cr) { gfx::paintRepleteAnt(cr, 0, 0); });
    const double plateY[] = {-3.22, 3.26, 9.74, 16.22}, plateW[] = {7.9634, 11.1396, 11.1396, 7.9634};
    for (int k = 0; k < 4; ++k) {
        bool found = false;
        for (const auto& l : replete.linears)
            found |= std::fabs(l[0] + plateW[k]) < .01 && std::fabs(l[3] - plateY[k] - .6) < .01;
        EXPECT_TRUE(found) << "plate " << k;
    }
    // The queen runner's crown spikes point outward.
    const std::vector<Mark> queen = marksOfBody(14);
    auto hasSpike = [&](double x0, double y0, double x1, double y1) {
        for (const Mark& m : queen)
            if (!m.stroke && m.points.size() >= 3 && m.points.size() <= 4 && std::fabs(m.points[1].x - x1) < .01 &&
                std::fabs(m.points[1].y - y1) < .01 && std::fabs((m.points[0].x + m.points[2].x) / 2 - x0) < .01 &&
                std::fabs((m.points[0].y + m.points[2].y) / 2 - y0) < .01)
                return true;
        return false;
    };
    EXPECT_TRUE(hasSpike(0, -14, 0, -16.8));
    EXPECT_TRUE(hasSpike(2.6, -13, 3.25, -14.8));
    EXPECT_TRUE(hasSpike(-2.6, -13, -3.25, -14.8));
    // The cocoon's forty threads, fourteen of them darker and wider.
    int threads = 0, dark = 0;
    for (const Mark& m : marksOfBody(13))
        if (m.stroke && m.points.size() == 4 && std::fabs(m.points[0].x + 8) < .01 && std::fabs(m.points[3].x - 8) < .01) {
            ++threads;
            dark += std::fabs(m.width - .5) < 1e-9;
        }
    EXPECT_EQ(threads, 40);
    EXPECT_EQ(dark, 14);
}

TEST(HiveDetails, SoldierStingTipLandsInTheScaledFrame) {
    const Picture p = insectbench::body(gfx::insectLookW9, 12, 512);
    // The sting ends at 0.9 x 31.4 + 1 = 29.26; its round cap adds 0.45.
    EXPECT_GT(artbench::meanColour(p, 0, 29.2, .15).a, 200);
    EXPECT_LT(artbench::meanColour(p, 0, 30.1, .15).a, 20);
}

// ---- bodies ----------------------------------------------------------------------

// Cut by the texture's edge where the drawing reaches it, all glows but
// one thread: the warrior's mandible-tip glows (-32.4 of -32), the
// brood wasp's ovipositor glow (20.8 of 20), the termite's nozzle glow
// (-34.4 of -32), the replete's aura (26.75 of 24), the scorpion fly's
// beak-tip glow (-20.3 of -20), the cocoon's anchor threads (their caps
// end at 23.95 of 24) and the queen runner's egg glow (-29 of -26).
const std::initializer_list<int> kCutByTheEdge = {2, 5, 7, 8, 10, 13, 14};

TEST(HiveBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW9, kCutByTheEdge); }

TEST(HiveBodies, EveryBodyLeavesTheTransformAndClipAsFound) {
    insectbench::expectTransformAndClipKept(gfx::insectLookW9);
}

TEST(HiveBodies, BodySheet) {
    insectbench::checkBodySheet(gfx::insectLookW9, "W10", "insect-bodies-w9", kCutByTheEdge);
}

TEST(HiveBodies, OnlyTheScorpionFlyIsLopsided) {
    struct Case {
        int index;
        double minIoU, maxIoU;
        const char* what;
    };
    const Case cases[] = {
        {.index = 10, .minIoU = 0, .maxIoU = .9, .what = "scorpion fly"},
        {.index = 2, .minIoU = .97, .maxIoU = 1, .what = "warrior"},
        {.index = 4, .minIoU = .97, .maxIoU = 1, .what = "guardian"},
        {.index = 9, .minIoU = .97, .maxIoU = 1, .what = "brood mite"},
    };
    for (const Case& c : cases) {
        const Picture p = insectbench::body(gfx::insectLookW9, c.index, 256);
        const double iou = artbench::silhouetteIoU(p, p, true, false);
        EXPECT_GE(iou, c.minIoU) << c.what;
        EXPECT_LE(iou, c.maxIoU) << c.what;
    }
}

TEST(HiveLooks, EveryInsectHasItsOwnPainter) {
    std::set<gfx::SpritePainter> painters;
    for (int i = 0; i < 15; ++i) painters.insert(gfx::insectLookW9(i).paint);
    EXPECT_EQ(painters.size(), 15u);
    EXPECT_EQ(gfx::insectLookW9(15).paint, gfx::paintGuardian);
}

TEST(HiveLooks, TheObjectExportsOnlyItsLookFunction) {
    EXPECT_EQ(insectbench::exportedSymbols("insects_w9.cpp.o"), std::set<std::string>{"gfx::insectLookW9(int)"});
}

}  // namespace
