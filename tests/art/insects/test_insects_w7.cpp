// The Orbital Shipyard insects: the clockwork kit counted on its built path
// and its recorded strokes, every body on the insect bench, the turning
// sense of the turned parts, which wheels show windows, the look table, and
// that the object file exports nothing but its look function.
//
// The world's source is included whole: its kit is file-local, and this is
// the one place that tries it directly.
#include "art/insects/insects_w7.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;
using insectbench::kScriptPrecision;

// ---- kit ---------------------------------------------------------------------

TEST(ShipyardKit, GearOutlineHasFourCornersPerToothAndOneRootArcEach) {
    // Read back from the built path: cairo drops a line to the point it is
    // already at, so a root corner shows as the end of the arc that meets
    // it. Each corner is named by its tooth k and its place i of four.
    constexpr double cx = 1, cy = 2, R = 5, phase = .3;
    for (int n : {6, 7, 10, 16, 22}) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_t* cr = cairo_create(s);
        gfx::gearOutline(cr, cx, cy, R, n, phase);
        const std::vector<double> d = artbench::pathData(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        const double p = 2 * gfx::kPi / n;
        const double place[4] = {-.25, -.15, .15, .25};
        const double radius[4] = {.8 * R, R, R, .8 * R};
        std::set<int> corners;
        int arcs = 0, strays = 0;
        bool inArc = false;
        auto corner = [&](double x, double y) {
            for (int k = 0; k < n; ++k)
                for (int i = 0; i < 4; ++i) {
                    const double a = phase + (k + place[i]) * p;
                    if (std::hypot(x - cx - radius[i] * std::cos(a), y - cy - radius[i] * std::sin(a)) < kScriptPrecision) {
                        corners.insert(4 * k + i);
                        return;
                    }
                }
            ++strays;
        };
        for (std::size_t i = 0; i < d.size();) {
            const int type = static_cast<int>(d[i]);
            if (type == CAIRO_PATH_CURVE_TO) {
                // Every curve point of a root arc lies on the root circle,
                // between two teeth.
                EXPECT_NEAR(std::hypot(d[i + 5] - cx, d[i + 6] - cy), .8 * R, kScriptPrecision) << n << " teeth";
                arcs += !inArc;
                inArc = true;
                i += 7;
                continue;
            }
            if (inArc) corner(d[i - 2], d[i - 1]);  // where the arc ended
            inArc = false;
            if (type != CAIRO_PATH_CLOSE_PATH) corner(d[i + 1], d[i + 2]);
            i += type == CAIRO_PATH_CLOSE_PATH ? 1 : 3;
        }
        EXPECT_EQ(corners.size(), static_cast<std::size_t>(4 * n)) << n << " teeth";
        EXPECT_EQ(strays, 0) << n << " teeth: lines to points that are no corner";
        EXPECT_EQ(arcs, n) << n << " teeth";
    }
}

TEST(ShipyardKit, OnlyWheelsFrom2Point4ShowWindows) {
    struct Case {
        double R;
        int fills;  // body, windows, hub, axle hole
        const char* what;
    };
    const Case cases[] = {
        {.R = 2.4, .fills = 1 + 4 + 1 + 1, .what = "R 2.4: four windows"},
        {.R = 14, .fills = 1 + 4 + 1 + 1, .what = "R 14 (the gear tick's body)"},
        {.R = 1.9, .fills = 1 + 1 + 1, .what = "R 1.9: none"},
        {.R = .9, .fills = 1 + 1 + 1, .what = "R 0.9"},
    };
    for (const Case& c : cases) {
        const artbench::Ops ops = artbench::countOps([&](cairo_t* cr) { gfx::gear(cr, 0, 0, c.R, 9, .2, 0xD8A94A, 0x8CEBFF); });
        EXPECT_EQ(ops.fills, c.fills) << c.what;
        EXPECT_EQ(ops.strokes, 2) << c.what << ": the wheel's and the hub's outlines";
    }
}

TEST(ShipyardKit, RodTapersPerSegmentWithBallsAtTheJointsAndAClawAtTheTip) {
    struct Case {
        std::vector<gfx::Pt> points;
        const char* what;
    };
    const Case cases[] = {
        {.points = {{0, 0}, {6, 0}}, .what = "two points"},
        {.points = {{0, 0}, {6, 0}, {6, 8}}, .what = "three points"},
        {.points = {{6.4, -10}, {19.6, -12.6}, {25.6, -24.6}, {22.6, -30}}, .what = "four points"},
    };
    constexpr double w = 1.5;
    for (const Case& c : cases) {
        const auto& p = c.points;
        const std::size_t m = p.size();
        const insectbench::Drawing d = insectbench::drawingOf([&](cairo_t* cr) {
            switch (m) {
                case 2: gfx::rod(cr, {p[0], p[1]}, w, 0x8C98AA); break;
                case 3: gfx::rod(cr, {p[0], p[1], p[2]}, w, 0x8C98AA); break;
                default: gfx::rod(cr, {p[0], p[1], p[2], p[3]}, w, 0x8C98AA);
            }
        });
        // Three strokes per segment, one outline per joint ball, two claws.
        ASSERT_EQ(d.strokes.size(), 3 * (m - 1) + (m - 1) + 2) << c.what;
        for (std::size_t k = 0; k + 1 < m; ++k) {
            const double wk = (1 - .2 * k) * w;
            EXPECT_NEAR(d.strokes[3 * k].width, wk + .7, 1e-9) << c.what << " segment " << k;
            EXPECT_NEAR(d.strokes[3 * k + 1].width, wk, 1e-9) << c.what << " segment " << k;
            EXPECT_NEAR(d.strokes[3 * k + 2].width, .3 * wk, 1e-9) << c.what << " segment " << k;
            // The highlight sits up and left of the segment.
            EXPECT_NEAR(d.strokes[3 * k + 2].parts[0].x0, p[k].x - .2, kScriptPrecision) << c.what;
            EXPECT_NEAR(d.strokes[3 * k + 2].parts[0].y0, p[k].y - .25, kScriptPrecision) << c.what;
        }
        // A copper ball's shading box about every point but the tip, none
        // there: the balls do not taper.
        ASSERT_EQ(d.linears.size(), m - 1) << c.what;
        for (std::size_t k = 0; k + 1 < m; ++k) {
            EXPECT_NEAR(d.linears[k][0], p[k].x - w, kScriptPrecision) << c.what << " ball " << k;
            EXPECT_NEAR(d.linears[k][3], p[k].y + w, kScriptPrecision) << c.what << " ball " << k;
        }
        // The claw: two prongs of width 0.45 from the tip, 1.4 on and 0.8 to
        // either side.
        const double ux = (p[m - 1].x - p[m - 2].x) / std::hypot(p[m - 1].x - p[m - 2].x, p[m - 1].y - p[m - 2].y);
        const double uy = (p[m - 1].y - p[m - 2].y) / std::hypot(p[m - 1].x - p[m - 2].x, p[m - 1].y - p[m - 2].y);
        for (int side = 0; side < 2; ++side) {
            const insectbench::Stroke& prong = d.strokes[d.strokes.size() - 2 + side];
            const double sign = side == 0 ? 1 : -1;
            EXPECT_NEAR(prong.width, .45, 1e-9) << c.what;
            EXPECT_NEAR(prong.parts[0].x0, p[m - 1].x, kScriptPrecision) << c.what;
            EXPECT_NEAR(prong.parts[0].y0, p[m - 1].y, kScriptPrecision) << c.what;
            EXPECT_NEAR(prong.parts[0].x1, p[m - 1].x + 1.4 * ux - sign * .8 * uy, kScriptPrecision) << c.what;
            EXPECT_NEAR(prong.parts[0].y1, p[m - 1].y + 1.4 * uy + sign * .8 * ux, kScriptPrecision) << c.what;
        }
    }
}

TEST(ShipyardKit, BeadsRunFromTheStartToTheEndAndShrink) {
    const insectbench::Drawing d = insectbench::drawingOf([](cairo_t* cr) { gfx::beads(cr, 2.6, -13.4, 10.6, -20.4, 1.4, 10, .45); });
    // Each bead's shading box is the bead's own square.
    ASSERT_EQ(d.linears.size(), 11u) << "n 10 draws n + 1 beads";
    auto centre = [&](std::size_t i) {
        return gfx::Pt{(d.linears[i][0] + d.linears[i][2]) / 2, (d.linears[i][1] + d.linears[i][3]) / 2};
    };
    auto radius = [&](std::size_t i) { return (d.linears[i][2] - d.linears[i][0]) / 2; };
    EXPECT_NEAR(centre(0).x, 2.6, kScriptPrecision);
    EXPECT_NEAR(centre(0).y, -13.4, kScriptPrecision);
    EXPECT_NEAR(radius(0), .45, kScriptPrecision);
    EXPECT_NEAR(centre(10).x, 10.6, kScriptPrecision);
    EXPECT_NEAR(centre(10).y, -20.4, kScriptPrecision);
    EXPECT_NEAR(radius(10), .65 * .45, kScriptPrecision);
    // The middle bead bows toward +x by half the bend.
    EXPECT_NEAR(centre(5).x, 6.6 + .7, kScriptPrecision);
}

TEST(ShipyardKit, BarHighlightLiesUpLeftAndStaysFiniteOnOneSpot) {
    struct Case {
        double x0, y0, x1, y1;
        double hx, hy;  // the highlight's shift
        const char* what;
    };
    const double w = 2, k = .22 * w;
    const Case cases[] = {
        {.x0 = 2, .y0 = 0, .x1 = 8, .y1 = -8, .hx = -.8 * k, .hy = -.6 * k, .what = "right bar"},
        {.x0 = -2, .y0 = 0, .x1 = -8, .y1 = -8, .hx = -.8 * k, .hy = -.6 * k, .what = "its mirror image"},
        {.x0 = 3, .y0 = 3, .x1 = 3, .y1 = 3, .hx = 0, .hy = 0, .what = "equal ends"},
    };
    for (const Case& c : cases) {
        const insectbench::Drawing d = insectbench::drawingOf([&](cairo_t* cr) { gfx::bar(cr, c.x0, c.y0, c.x1, c.y1, w, 0xD8A94A); });
        ASSERT_EQ(d.strokes.size(), 3u) << c.what;
        const insectbench::Segment& h = d.strokes[2].parts.at(0);
        for (double v : {h.x0, h.y0, h.x1, h.y1}) EXPECT_TRUE(std::isfinite(v)) << c.what;
        EXPECT_NEAR(h.x0, c.x0 + c.hx, kScriptPrecision) << c.what;
        EXPECT_NEAR(h.y0, c.y0 + c.hy, kScriptPrecision) << c.what;
        EXPECT_NEAR(h.x1, c.x1 + c.hx, kScriptPrecision) << c.what;
        EXPECT_NEAR(h.y1, c.y1 + c.hy, kScriptPrecision) << c.what;
    }
}

TEST(ShipyardKit, PlateHighlightSitsUpAndLeft) {
    const Picture p = artbench::paint([](cairo_t* cr, int, int) { gfx::plate(cr, 0, 8, 6, 0x1A1C2C, .5); }, 0, 0, 20, 200);
    const double upLeft = artbench::meanColour(p, -2.8, -2.7, .3).brightness();
    EXPECT_GT(upLeft, artbench::meanColour(p, 2.8, -2.7, .3).brightness() + 30);
    EXPECT_GT(upLeft, artbench::meanColour(p, -2.8, 2.7, .3).brightness() + 30);
}

// ---- bodies ----------------------------------------------------------------------

// Cut by the texture's edge: four glows (the screw darter's tail glow,
// to 23.4 of 20; the owlfly's antenna clubs, -20.5 of -20; the mantis
// shrimp's antenna tips, -32.2 of -32; the dobsonfly's mandible tips,
// -24.7 of -24), the antlion fly's tail prongs, whose round caps end at
// 20.2 of 20, and the mitred tip of the fiddler crab's big claw.
const std::initializer_list<int> kCutByTheEdge = {0, 5, 7, 8, 10, 13};

TEST(ShipyardBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW7, kCutByTheEdge); }

TEST(ShipyardBodies, EveryBodyLeavesTheTransformAndClipAsFound) {
    // The fiddler crab draws inside a translate and its big claw inside a
    // scale about (11, -13); others turn fins, lobes and cases, or clip to
    // a shell.
    insectbench::expectTransformAndClipKept(gfx::insectLookW7);
}

TEST(ShipyardBodies, BodySheet) {
    insectbench::checkBodySheet(gfx::insectLookW7, "W8", "insect-bodies-w7", kCutByTheEdge);
}

TEST(ShipyardBodies, TurnedPartsTurnPlusXTowardPlusY) {
    // Paint where the turned part ends, none where the other turning sense
    // would have put it.
    struct Case {
        int index;
        double x, y;
        bool painted;
        const char* what;
    };
    const Case cases[] = {
        {.index = 0, .x = 9.39, .y = 13.29, .painted = true, .what = "screw darter: right fin end"},
        {.index = 0, .x = .55, .y = 16.36, .painted = true, .what = "screw darter: left fin end"},
        {.index = 0, .x = 9.75, .y = 16.36, .painted = false, .what = "screw darter: right fin turned the wrong way"},
        {.index = 7, .x = -1.57, .y = 28.17, .painted = true, .what = "mantis shrimp: right copper lobe tip"},
        {.index = 7, .x = 1.57, .y = 28.17, .painted = true, .what = "mantis shrimp: left copper lobe tip"},
        {.index = 7, .x = 5.57, .y = 28.17, .painted = false, .what = "mantis shrimp: copper lobe turned the wrong way"},
        {.index = 7, .x = 9.46, .y = 25.65, .painted = false, .what = "mantis shrimp: brass lobe turned the wrong way"},
    };
    for (const Case& c : cases) {
        const artbench::Colour got = artbench::meanColour(insectbench::body(gfx::insectLookW7, c.index, 512), c.x, c.y, .1);
        if (c.painted) EXPECT_GT(got.a, 200) << c.what;
        else EXPECT_LT(got.a, 20) << c.what;
    }
}

TEST(ShipyardBodies, LargeWheelsShowWindowsSmallOnesNone) {
    // A window's middle lies 0.45 R from the centre, 0.785 rad past the
    // wheel's phase.
    struct Case {
        int index;
        double cx, cy, R, phase;
        bool windows;
        const char* what;
    };
    const Case cases[] = {
        {.index = 14, .cx = 3, .cy = 2, .R = 5, .phase = .1, .windows = true, .what = "grub (R 5)"},
        {.index = 12, .cx = 0, .cy = -9.2, .R = 3, .phase = .1, .windows = true, .what = "long-arm beetle (R 3)"},
        {.index = 8, .cx = 3.4, .cy = -4.4, .R = 1.3, .phase = .2, .windows = false, .what = "dobsonfly (R 1.3)"},
        {.index = 5, .cx = 2.8, .cy = -5.6, .R = 1, .phase = .2, .windows = false, .what = "owlfly (R 1)"},
    };
    for (const Case& c : cases) {
        const double a = c.phase + .25 + (gfx::kPi / 2 - .5) / 2;
        const Picture p = insectbench::body(gfx::insectLookW7, c.index, 512);
        const artbench::Colour got = artbench::meanColour(p, c.cx + .45 * c.R * std::cos(a), c.cy + .45 * c.R * std::sin(a), .08);
        EXPECT_GT(got.a, 200) << c.what;
        // The windows glow pale cyan; the metal is brass or copper.
        if (c.windows) insectbench::expectColour(got, gfx::pk::light(0x6FE6FF, .2), 45, c.what);
        else EXPECT_LT(got.b, got.r - 40) << c.what;
    }
}

TEST(ShipyardBodies, OnlyTheGrubAndTheCrabAreLopsided) {
    struct Case {
        int index;
        double minIoU, maxIoU;
        const char* what;
    };
    const Case cases[] = {
        {.index = 14, .minIoU = 0, .maxIoU = .8, .what = "grub"},
        {.index = 13, .minIoU = 0, .maxIoU = .9, .what = "fiddler crab"},
        {.index = 4, .minIoU = .98, .maxIoU = 1, .what = "clock beetle"},
        {.index = 12, .minIoU = .98, .maxIoU = 1, .what = "long-arm beetle"},
        {.index = 9, .minIoU = .98, .maxIoU = 1, .what = "spike beetle"},
    };
    for (const Case& c : cases) {
        const Picture p = insectbench::body(gfx::insectLookW7, c.index, 256);
        const double iou = artbench::silhouetteIoU(p, p, true, false);
        EXPECT_GE(iou, c.minIoU) << c.what;
        EXPECT_LE(iou, c.maxIoU) << c.what;
    }
}

TEST(ShipyardBodies, NamedFeaturesCarryTheirColours) {
    insectbench::expectProbes(gfx::insectLookW7, {
        {.index = 4, .x = -1.5, .y = 1.5, .radius = .3, .colour = 0xF4EEDC, .tolerance = 50, .what = "clock beetle's dial"},
        {.index = 4, .x = 10, .y = 8, .radius = .3, .colour = 0x1D3F9A, .tolerance = 60, .what = "clock beetle's blue case"},
        {.index = 6, .x = 6.5, .y = 1, .radius = .3, .colour = 0xC81C20, .tolerance = 60, .what = "clock ladybird's red case"},
        {.index = 3, .x = 2.48, .y = -6.27, .radius = .3, .colour = 0xC01838, .tolerance = 60, .what = "gear tick's crimson ring"},
    });
}

// ---- looks -----------------------------------------------------------------------

TEST(ShipyardLooks, TheWholeTable) {
    using gfx::InsectLook;
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 6, .wingColor = 0xFFAA20, .wingCount = 2,
         .wings = {{3.6, -7.6, 17, .9, -10, 0}, {3.6, -3.6, 15, .85, 20, .22}}, .flapRate = 24, .flapDepth = .5,
         .wobble = .03},
        {.size = 40, .wingKind = 1, .wingColor = 0xFFB418, .wingCount = 2,
         .wings = {{5.5, -6.6, 15, .95, -18, 0}, {5.5, -4.8, 11, .85, 12, .15}}, .flapRate = 28, .flapDepth = .55,
         .wobble = .03},
        {.size = 64, .wingKind = 7, .wingColor = 0xFF9A48, .wingCount = 2,
         .wings = {{6.5, -12, 25, .95, -12, 0}, {6.5, -7.5, 20, .85, 14, .15}}, .flapRate = 22, .flapDepth = .5,
         .wobble = .03},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .03},
        {.size = 40, .wingKind = 1, .wingColor = 0xFFB040, .wingCount = 2,
         .wings = {{2.6, -5.4, 15, .75, 4, 0}, {2.6, -3, 13, .7, 26, .2}}, .flapRate = 22, .flapDepth = .5,
         .wobble = .035},
        {.size = 40, .wingKind = 3, .wingColor = 0xFFB040, .wingCount = 1, .wings = {{3, -3.2, 17, .9, 28, 0}},
         .flapRate = 30, .flapDepth = .6, .wobble = .015},
        {.size = 64, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .04},
        {.size = 48, .wingKind = 1, .wingColor = 0xC8A060, .wingCount = 2,
         .wings = {{3.4, -4.4, 19, .75, 44, 0}, {3.4, -1, 17, .75, 62, .2}}, .flapRate = 18, .flapDepth = .45,
         .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .015},
        {.size = 40, .wingKind = 1, .wingColor = 0x6FE6FF, .wingCount = 2,
         .wings = {{2, -8.4, 18, .5, 62, 0}, {2, -6.6, 17, .45, 74, .2}}, .flapRate = 20, .flapDepth = .45,
         .wobble = .045},
        {.size = 40, .wingKind = 1, .wingColor = 0xE02A20, .wingCount = 2,
         .wings = {{2.6, -4.6, 15, .55, 18, 0}, {2.6, -2.6, 11, .6, 40, .15}}, .flapRate = 24, .flapDepth = .5,
         .wobble = .025},
        {.size = 64, .wingKind = 7, .wingColor = 0xFF9040, .wingCount = 1, .wings = {{7.6, -3, 24, .85, 34, 0}},
         .flapRate = 20, .flapDepth = .5, .wobble = .02},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .01},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45, .wobble = .03},
    };
    insectbench::expectLookTable(gfx::insectLookW7, rows, 14);
    EXPECT_EQ(gfx::insectLookW7(15).paint, gfx::paintGrub);
}

TEST(ShipyardLooks, TheObjectExportsOnlyItsLookFunction) {
    EXPECT_EQ(insectbench::exportedSymbols("insects_w7.cpp.o"), std::set<std::string>{"gfx::insectLookW7(int)"});
}

}  // namespace
