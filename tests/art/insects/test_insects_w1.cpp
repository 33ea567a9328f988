// The Red Canyon insects: the file's generator and strokes, every body on
// the insect bench, the extents the painters promise, the look table, and
// that the object file exports nothing but its look function.
//
// The world's source is included whole: its strokes and generator are
// file-local, and this is the one place that tries them directly.
#include "art/insects/insects_w1.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "art/insects/insect_bench.h"

namespace {

using artbench::Picture;

// A stroke drawn alone on a 50-unit picture at 8 pixels per unit.
Picture drawn(gfx::SpritePainter draw) { return artbench::paint(draw, 0, 0, 50, 400); }

// The start points of the sub-paths a drawing builds, in order, read from
// its cairo script: the script holds device points (origin at 200, 200) in
// 1/256ths.
std::vector<gfx::Pt> moves(const std::function<void(cairo_t*)>& draw) {
    // Splits the script at white space. Operands come before their operator there, so a sub-path
    // start reads as x, y, then m: "328 200 m" gives the point (128, 0) once the origin is taken
    // off.
    std::istringstream in(artbench::scriptOf(draw));
    std::vector<std::string> words;
    std::vector<gfx::Pt> out;
    for (std::string w; in >> w;) {
        // The two words before the m are its operands; the size check keeps the indices from
        // running below zero when fewer words have been read.
        if (w == "m" && words.size() >= 2)
            out.push_back({std::stod(words[words.size() - 2]) - 200, std::stod(words[words.size() - 1]) - 200});
        // Stored only after the test, so that the last two words are still the operands. Stored
        // earlier, the m itself would be the last word and std::stod would throw on it.
        words.push_back(w);
    }
    return out;
}

// ---- generator -------------------------------------------------------------------

TEST(CanyonGenerator, SampleStreams) {
    // lcgUnit moves the state on through its reference and returns sixteen bits of the new state
    // over 65535. The samples show which ones, bits 8 to 23: 0x3C6EF35F holds 0x6EF3 there, which
    // is 28403. They also show that a seed of 0 does not stick at 0.
    std::uint32_t s = 0;
    const std::uint32_t states[] = {0x3C6EF35F, 0x47502932, 0xD1CCF6E9};
    const int units[] = {28403, 20521, 52470};
    for (int i = 0; i < 3; ++i) {
        // Exact equality of doubles holds because both sides divide the same whole number by
        // 65535. The draw must come before the state check, which expects the state already moved
        // on.
        EXPECT_EQ(gfx::lcgUnit(s), units[i] / 65535.0) << i;
        EXPECT_EQ(s, states[i]) << i;
    }
    // Two draws from another seed; the second continues from the state the first left, with no new
    // seed between them.
    s = 77;
    EXPECT_EQ(gfx::lcgUnit(s), 4773 / 65535.0);
    EXPECT_EQ(gfx::lcgUnit(s), 17416 / 65535.0);
}

TEST(CanyonGenerator, ScattersTheBodiesRelyOn) {
    // The darkling beetle's first tubercle (four draws), and its first
    // puncture, which runs on after all 160 tubercles.
    std::uint32_t s = 1209;
    // The declarators are evaluated from left to right, so x, y and r take the first, second and
    // third draw. As arguments of one call their order would not be fixed. The ranges are -11 to
    // 11 for x, -9.5 to 22.5 for y and .25 to .5 for r.
    const double x = 22 * (gfx::lcgUnit(s) - .5), y = 32 * gfx::lcgUnit(s) - 9.5, r = .25 + .25 * gfx::lcgUnit(s);
    EXPECT_NEAR(x, -2.587, .001);
    EXPECT_NEAR(y, 6.220, .001);
    EXPECT_NEAR(r, .437, .001);
    EXPECT_GT(gfx::lcgUnit(s), .5) << "dark tone";
    // 160 tubercles at four draws each make 640, and four are already spent, so 636 are thrown
    // away. One draw more or less per tubercle would move every puncture that follows.
    for (int i = 4; i < 640; ++i) gfx::lcgUnit(s);
    // The puncture's x runs from -7 to 7 and its y from -16 to -9.5, in that order of draws.
    EXPECT_NEAR(14 * (gfx::lcgUnit(s) - .5), -.045, .001);
    EXPECT_NEAR(6.5 * gfx::lcgUnit(s) - 16, -10.992, .001);

    // The dung ball's first crumb, inside the ball.
    s = 311;
    // The angle is drawn before the distance. The square root spreads the crumbs evenly over the
    // disc's area: a draw of .5 gives 6.79 of 9.6, the circle that holds half the area, where a
    // plain product would crowd the centre.
    const double t = 2 * gfx::kPi * gfx::lcgUnit(s), d = 9.6 * std::sqrt(gfx::lcgUnit(s));
    EXPECT_NEAR(d * std::cos(t), -2.05, .01);
    EXPECT_NEAR(13.2 + d * std::sin(t), 21.45, .01);
    EXPECT_NEAR(.4 + .9 * gfx::lcgUnit(s), .881, .001);
    // The choice of tone runs the other way from the tubercles: here a draw of at most .5 is the
    // dark one, there a draw above .5.
    EXPECT_LE(gfx::lcgUnit(s), .5) << "dark tone";
}

// ---- strokes ---------------------------------------------------------------------

TEST(CanyonStrokes, LimbDrawsThreePassesAndJoints) {
    struct Case {
        const char* what;
        void (*draw)(cairo_t*);
        int strokes, fills;
    };
    // From two points on, n points give 3(n - 1) strokes and n - 2 fills: three passes over each
    // segment and one joint at each inner point. Four points make 9 strokes and 2 fills.
    const Case cases[] = {
        {.what = "no point", .draw = [](cairo_t* cr) { gfx::limb(cr, 1, {}, 2, 1, 0x808080); }, .strokes = 0, .fills = 0},
        {.what = "one point", .draw = [](cairo_t* cr) { gfx::limb(cr, -1, {3, 4}, 2, 1, 0x808080); }, .strokes = 0,
         .fills = 0},
        {.what = "two points", .draw = [](cairo_t* cr) { gfx::limb(cr, 1, {0, 0, 4, 4}, 2, 1, 0x808080); }, .strokes = 3,
         .fills = 0},
        {.what = "three points", .draw = [](cairo_t* cr) { gfx::limb(cr, 1, {0, 0, 4, 4, 8, 0}, 2, 1, 0x808080); },
         .strokes = 6, .fills = 1},
        {.what = "four points",
         .draw = [](cairo_t* cr) { gfx::limb(cr, 1, {2.4, -3.2, 7.8, 3.5, 9, 11.5, 10.6, 18.6}, 1.05, .45, 0x808080); },
         .strokes = 9, .fills = 2},
    };
    for (const Case& c : cases) {
        const artbench::Ops ops = artbench::countOps(c.draw);
        EXPECT_EQ(ops.strokes, c.strokes) << c.what;
        EXPECT_EQ(ops.fills, c.fills) << c.what;
        // Too few points leave even the line cap alone.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_t* cr = cairo_create(s);
        // Square is neither cairo's default cap nor the round one a drawn limb leaves, so any
        // change to the cap shows.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        c.draw(cr);
        EXPECT_EQ(cairo_get_line_cap(cr), c.strokes ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE) << c.what;
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
}

TEST(CanyonStrokes, BeadAntennaEndsOnItsTip) {
    struct Case {
        int n;
        double x1, r1;
    };
    for (const Case c : {Case{8, 16, 2}, Case{5, 12, 1.5}, Case{3, 6, 2.5}}) {
        // One fill more than there are beads: 9 for n = 8, 6 for n = 5 and 4 for n = 3.
        EXPECT_EQ(artbench::countOps([&](cairo_t* cr) { gfx::beadAntenna(cr, -10, 0, c.x1, 0, 0, c.n, 1, c.r1, 0x80A0C0); })
                      .fills,
                  c.n + 1)
            << c.n;
        // Straight along y = 0: the first bead's left edge to the last one's right.
        static Case current;
        // The painter lambda captures nothing and reads the case from this static, so it has to be
        // set before the picture is painted. An initialiser on the static would run only once and
        // keep the first case for all three.
        current = c;
        const Picture p = drawn([](cairo_t* cr, int, int) {
            gfx::beadAntenna(cr, -10, 0, current.x1, 0, 0, current.n, 1, current.r1, 0x80A0C0);
        });
        // The first bead has radius 1 at x -10, hence the left edge at -11. The last radius is the
        // larger one in each case and sets the height: the first case spans -11 to 18 across and
        // -2 to 2 down.
        artbench::expectExtent(p, {-11, -c.r1, c.x1 + c.r1, c.r1}, .2, "n " + std::to_string(c.n));
    }
}

TEST(CanyonStrokes, LegSpinesKeepOffTheEndsAndMirror) {
    const std::vector<gfx::Pt> right =
        moves([](cairo_t* cr) { gfx::legSpines(cr, 1, {7.8, 3.5}, {9, 11.5}, 5, 1, 0xE07A24); });
    const std::vector<gfx::Pt> left =
        moves([](cairo_t* cr) { gfx::legSpines(cr, -1, {7.8, 3.5}, {9, 11.5}, 5, 1, 0xE07A24); });
    // Asserted, not expected, because the checks below index both lists up to 4.
    ASSERT_EQ(right.size(), 5u);
    ASSERT_EQ(left.size(), 5u);
    // One step of the script's fixed-point coordinates, the finest difference it can show.
    constexpr double kScript = 1 / 256.0;
    // Spine i sits at (i + .6) / 5.2 of the way along the leg, for five spines. The first lies at
    // .115, y about 4.42, and the last at .885, y about 10.58, so both ends stay equally clear.
    EXPECT_NEAR(right[0].x, 7.8 + 1.2 * .6 / 5.2, kScript);
    EXPECT_NEAR(right[0].y, 3.5 + 8 * .6 / 5.2, kScript);
    EXPECT_NEAR(right[4].y, 3.5 + 8 * 4.6 / 5.2, kScript);
    for (std::size_t i = 0; i < right.size(); ++i) {
        EXPECT_GT(right[i].y, 3.5 + .5) << "no spine at the root";
        EXPECT_LT(right[i].y, 11.5 - .5) << "none at the tip";
        EXPECT_NEAR(left[i].x, -right[i].x, kScript) << i;
        EXPECT_NEAR(left[i].y, right[i].y, kScript) << i;
    }
    // Matching start points would still pass a spine that leans the wrong way, so the finished
    // pictures are compared as well, with no differing pixel allowed.
    const Picture r = drawn([](cairo_t* cr, int, int) { gfx::legSpines(cr, 1, {7.8, 3.5}, {9, 11.5}, 5, 1, 0xE07A24); });
    const Picture l = drawn([](cairo_t* cr, int, int) { gfx::legSpines(cr, -1, {7.8, 3.5}, {9, 11.5}, 5, 1, 0xE07A24); });
    EXPECT_EQ(artbench::mismatch(r, l, true, false), 0) << "the left spines are the exact mirror";
}

TEST(CanyonStrokes, HairsAreTheSameEveryTimeAndStayInTheirRing) {
    auto rim = [](cairo_t* cr, int, int) {
        gfx::fuzzRim(cr, 0, 0, 16, 12, {.count = 80, .length = 2, .colour = 0xFFFFFF, .alpha = 1, .seed = 13, .width = .3});
    };
    auto patch = [](cairo_t* cr, int, int) { gfx::velvet(cr, -10, -10, 10, 10, 120, 0xFFFFFF, 1, 21); };
    EXPECT_EQ(artbench::hash(drawn(rim)), artbench::hash(drawn(rim)));
    EXPECT_EQ(artbench::hash(drawn(patch)), artbench::hash(drawn(patch)));
    // All 80 hairs form one path under a single stroke, so where hairs cross, a translucent colour
    // is laid down once and does not build up.
    EXPECT_EQ(artbench::countOps([&](cairo_t* cr) { rim(cr, 0, 0); }).strokes, 1) << "stroked at once";
    EXPECT_EQ(artbench::countOps([&](cairo_t* cr) { patch(cr, 0, 0); }).strokes, 1) << "stroked at once";
    // Every hair starts between .82 and 1.02 of the ellipse.
    const std::vector<gfx::Pt> roots = moves([&](cairo_t* cr) { rim(cr, 0, 0); });
    ASSERT_EQ(roots.size(), 80u);
    for (const gfx::Pt& p : roots) {
        // Dividing by the radii turns the ellipse into the unit circle, so a root at (0, 12) gives
        // 1. The slack of .001 covers the script's rounding, about .0003 on the shorter radius.
        const double k = std::hypot(p.x / 16, p.y / 12);
        EXPECT_GE(k, .82 - .001);
        EXPECT_LE(k, 1.02 + .001);
    }
    // Velvet hairs hang down: from the box they reach at most 1.4 below it.
    const artbench::Box b = artbench::inkBox(drawn(patch));
    EXPECT_GT(b.y0, -10.3);
    // The box ends at y 10 and the hairs add up to 1.4, which makes 11.4; the rest is room for
    // line width and antialiasing.
    EXPECT_LT(b.y1, 11.6);
}

TEST(CanyonStrokes, DropletHaloOnlyWhenItGlows) {
    auto bare = [](cairo_t* cr, int, int) { gfx::droplet(cr, 0, 0, 2, 0x30D8C8, 0); };
    auto lit = [](cairo_t* cr, int, int) { gfx::droplet(cr, 0, 0, 2, 0x30D8C8, .5); };
    // A glow of 0 must leave the halo out altogether, not paint it invisibly: two fills without
    // it, three with it.
    EXPECT_EQ(artbench::countOps([&](cairo_t* cr) { bare(cr, 0, 0); }).fills, 2);
    EXPECT_EQ(artbench::countOps([&](cairo_t* cr) { lit(cr, 0, 0); }).fills, 3);
    artbench::expectExtent(drawn(bare), {-2, -2, 2, 2}, .2, "bead alone");
    // The limit lies between the bead's edge at 2 and the halo's radius of 5.2, so the bead alone
    // cannot pass and the halo's outer rim may be faint.
    EXPECT_GT(artbench::inkBox(drawn(lit)).x1, 3.5) << "halo of 2.6 r";
}

// ---- bodies ----------------------------------------------------------------------

// Cut by the texture's edge: the oil beetle's tail drop glow (to 24.3
// of its half size 24) and the camel spider's fangs (to -30.2 of 26).
const std::initializer_list<int> kCutByTheEdge = {8, 14};

TEST(CanyonBodies, EveryBodyIsSound) { insectbench::expectBodiesSound(gfx::insectLookW1, kCutByTheEdge); }

TEST(CanyonBodies, BodySheet) {
    // The sheet's label counts worlds from one while the look function and the file name count
    // from zero, hence W2 beside w1.
    insectbench::checkBodySheet(gfx::insectLookW1, "W2", "insect-bodies-w1", kCutByTheEdge);
}

TEST(CanyonBodies, ExtentsInBodyUnits) {
    // Hornet: mandible tips about y -31, the sting glow about 31.
    const artbench::Box hornet = insectbench::alphaBox(gfx::insectLookW1, 2, 0);
    // The hornet's square is 64 wide, so its edge lies at 32 and about one unit stays free at
    // either end.
    EXPECT_NEAR(hornet.y0, -31, .3);
    EXPECT_NEAR(hornet.y1, 31, .3);
    // Robber fly: the proboscis glow and the ovipositor glow, both 31.3.
    const artbench::Box fly = insectbench::alphaBox(gfx::insectLookW1, 12, 0);
    EXPECT_NEAR(fly.y0, -31.3, .2);
    EXPECT_NEAR(fly.y1, 31.3, .2);
    // The sides are only bounded, not measured: they must stay narrower than the fly is long.
    EXPECT_GT(fly.x0, -31.3);
    EXPECT_LT(fly.x1, 31.3);
    // Antlion: the pit, radius 21.5 about (0, 2), inside its 48 square.
    const artbench::Box pit = insectbench::alphaBox(gfx::insectLookW1, 3, 0);
    // The pit's lower edge at 2 + 21.5 = 23.5 leaves half a unit to the square's edge at 24. Its
    // upper edge would be at -19.5, but the top is only held inside the square, so other parts may
    // rise above the pit.
    EXPECT_NEAR(pit.x0, -21.5, .3);
    EXPECT_NEAR(pit.x1, 21.5, .3);
    EXPECT_NEAR(pit.y1, 23.5, .3);
    EXPECT_GT(pit.y0, -24);
}

TEST(CanyonBodies, NamedFeaturesCarryTheirColours) {
    // Positions are in body units from the centre, with the head toward negative y: the face mark
    // at -13.6 lies ahead of the middle, the red abdomen at 10 behind it.
    insectbench::expectProbes(gfx::insectLookW1, {
        {.index = 0, .x = 0, .y = -13.6, .radius = .4, .colour = 0xF2C030, .tolerance = 50, .what = "sand wasp's face mark"},
        {.index = 4, .x = -3, .y = 0, .radius = .5, .colour = 0x2AA860, .tolerance = 70, .what = "dung beetle's green shell"},
        {.index = 6, .x = 3, .y = 10, .radius = .8, .colour = 0xD8462A, .tolerance = 70, .what = "velvet ant's red abdomen"},
        {.index = 10, .x = 1, .y = 1.2, .radius = .5, .colour = 0xC8283A, .tolerance = 80, .what = "cuckoo wasp's ruby"},
        // The dew pairs are not mirrored: the left drop of the first pair
        // sits at (-2.3, -.6), not at (-2.9, -2).
        {.index = 9, .x = 2.9, .y = -2, .radius = .3, .colour = 0x30D8C8, .tolerance = 90, .what = "right dew drop"},
        {.index = 9, .x = -2.3, .y = -.6, .radius = .3, .colour = 0x30D8C8, .tolerance = 90, .what = "left dew drop"},
    });
}

// ---- looks -----------------------------------------------------------------------

TEST(CanyonLooks, TheWholeTable) {
    using gfx::InsectLook;
    // The order of the rows is the index order, three tiers of five roles. Rows 3, 4, 8, 9 and 14
    // are wingless yet spell out the same wing colour, flap rate and flap depth; row 13 has wings
    // although the other two of its role, 3 and 8, have none.
    const InsectLook rows[15] = {
        {.size = 40, .wingKind = 1, .wingColor = 0xE8A850, .wingCount = 2,
         .wings = {{2.6, -8, 15, .75, -8, 0}, {2.6, -5.5, 10, .7, 18, .1}}, .flapRate = 26, .flapDepth = .5,
         .wobble = .03},
        {.size = 40, .wingKind = 5, .wingColor = 0xB88A48, .wingCount = 2,
         .wings = {{2.6, -6.5, 17, .5, -6, 0}, {2.6, -4, 15, .9, 24, .15}}, .flapRate = 16, .flapDepth = .45,
         .wobble = .03},
        // The hornet's first slot keeps the template length 30.
        {.size = 64, .wingKind = 1, .wingColor = 0xE0A040, .wingCount = 2,
         .wings = {{6, -12, 30, .75, -6, 0}, {6, -8, 21, .7, 18, .12}}, .flapRate = 20, .flapDepth = .45,
         .wobble = .03},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .03},
        {.size = 40, .wingKind = 3, .wingColor = 0x8A3A10, .wingCount = 2,
         .wings = {{2.4, -7, 16, .8, -4, 0}, {2.4, -4.8, 11, .7, 20, .1}}, .flapRate = 28, .flapDepth = .5,
         .wobble = .04},
        {.size = 40, .wingKind = 3, .wingColor = 0x4A2A2A, .wingCount = 2,
         .wings = {{2.2, -6.8, 14, .75, 0, 0}, {2.2, -4.6, 10, .7, 24, .1}}, .flapRate = 24, .flapDepth = .5,
         .wobble = .03},
        {.size = 64, .wingKind = 3, .wingColor = 0xC08A3A, .wingCount = 1, .wings = {{11, -2, 30, .85, 14, 0}},
         .flapRate = 16, .flapDepth = .4, .wobble = .01},
        {.size = 48, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .045},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .01},
        {.size = 40, .wingKind = 1, .wingColor = 0x8A7A68, .wingCount = 2,
         .wings = {{2.8, -7.4, 14, .75, -2, 0}, {2.8, -5.2, 10, .7, 22, .1}}, .flapRate = 30, .flapDepth = .5,
         .wobble = .02},
        {.size = 40, .wingKind = 2, .wingColor = 0xD88A38, .wingCount = 2,
         .wings = {{1.4, -4.8, 19, .7, -16, 0}, {1.4, -2.4, 14, .75, 24, .04}}, .flapRate = 9, .flapDepth = .65,
         .wobble = .03},
        {.size = 64, .wingKind = 3, .wingColor = 0x6A5848, .wingCount = 1, .wings = {{7, -12, 31, .7, 30, 0}},
         .flapRate = 24, .flapDepth = .45, .wobble = .035},
        {.size = 48, .wingKind = 3, .wingColor = 0x5A4A3A, .wingCount = 1, .wings = {{4.6, -6, 22, .8, 34, 0}},
         .flapRate = 30, .flapDepth = .5, .wobble = .02},
        {.size = 52, .wingKind = 0, .wingColor = 0x9ADCFF, .wingCount = 0, .flapRate = 14, .flapDepth = .45,
         .wobble = .02},
    };
    insectbench::expectLookTable(gfx::insectLookW1, rows, 4);
}

TEST(CanyonLooks, TheObjectExportsOnlyItsLookFunction) {
    // The names are compared as a complete set, parameter type included, so a stroke or generator
    // helper that became visible outside its object would fail here.
    EXPECT_EQ(insectbench::exportedSymbols("insects_w1.cpp.o"), std::set<std::string>{"gfx::insectLookW1(int)"});
}

}  // namespace
