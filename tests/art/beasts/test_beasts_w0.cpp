// The Coral Coast beasts and their kit: curves and strokes, shading and
// jewellery, the order and number of random draws each picture takes, the
// pictures' extents, their parts and a few named layers, and a contact sheet.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w0_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/anatomy.h"
#include "game/bestiary.h"

namespace {

using artbench::Picture;
using gfx::sea::Curve;
using gfx::sea::Pt;
using gfx::sea::Rng;

constexpr double kPi = 3.14159265358979323846;

// ---- kit: curves ----------------------------------------------------------------

TEST(SeaKit, SplineBezAndNormals) {
    struct Case {
        Curve in;
        int steps;
        std::size_t points;
    };
    const Case cases[] = {
        {.in = {{0, 0}, {10, 5}, {20, -3}}, .steps = 8, .points = 17},
        {.in = {{1, 2}, {4, 6}}, .steps = 6, .points = 7},
        {.in = {{3, 4}}, .steps = 8, .points = 1},
    };
    for (const Case& c : cases) {
        const Curve out = gfx::sea::spline(c.in, c.steps);
        ASSERT_EQ(out.size(), c.points);
        EXPECT_EQ(out.front().x, c.in.front().x);
        EXPECT_EQ(out.front().y, c.in.front().y);
        EXPECT_EQ(out.back().x, c.in.back().x);
        EXPECT_EQ(out.back().y, c.in.back().y);
    }
    Curve c{{1, 1}};
    gfx::sea::addBez(c, {7.3, -2.1}, {0.1, 9.9}, {3.7, 5.3}, 7);
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c.back().x, 3.7);
    EXPECT_EQ(c.back().y, 5.3);
    EXPECT_EQ(gfx::sea::bez({0, 0}, {1, 1}, {2, 2}, {3, 3}, 40).size(), 41u);

    const Curve line{{0, 0}, {10, 0}, {10, 0}, {20, 0}};
    const Pt first = gfx::sea::normalAt(line, 0);
    EXPECT_NEAR(first.x, 0, 1e-12);
    EXPECT_NEAR(first.y, 1, 1e-12) << "a quarter turn toward +y";
    const Curve still{{5, 5}, {6, 6}, {5, 5}};
    const Pt zero = gfx::sea::normalAt(still, 1);
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    const Pt last = gfx::sea::normalAt(line, 3);
    EXPECT_NEAR(last.y, 1, 1e-12);
}

TEST(SeaKit, GeneratorAndItsRanges) {
    Rng a(101);
    const double first = a.unit();
    EXPECT_DOUBLE_EQ(std::cos(kPi + kPi * first), 0.2981654770682949) << "the hedgehog's first ruff stroke";
    EXPECT_DOUBLE_EQ(std::sin(kPi + kPi * first), -0.9545141949099741);
    Rng b(5), c(5);
    for (int i = 0; i < 1000; ++i) {
        const double r = b.range(0.6, 0.8);
        EXPECT_DOUBLE_EQ(r, c.unit() * (0.8 - 0.6) + 0.6);
        EXPECT_GE(r, 0.6);
        EXPECT_LE(r, 0.8);
    }
}

TEST(SeaKit, StrokesDrawWhatTheyShould) {
    using artbench::countOps;
    // One point makes no tube; two do, outlined or not.
    EXPECT_EQ(countOps([](cairo_t* cr) { gfx::sea::tube(cr, {{1, 2}}, 3, 3, 0xff0000, 0x00ff00, 1); }).fills, 0);
    EXPECT_EQ(countOps([](cairo_t* cr) { gfx::sea::tube(cr, {{1, 2}}, 3, 3, 0xff0000, 0x00ff00, 1); }).strokes, 0);
    const artbench::Ops t = countOps([](cairo_t* cr) { gfx::sea::tube(cr, {{0, 0}, {10, 0}, {20, 5}}, 4, 2, 0xff0000, 0x00ff00, 1); });
    EXPECT_EQ(t.fills, 1);
    EXPECT_EQ(t.strokes, 2 * 2 + 1) << "body and highlight per segment, then the outline";

    for (int depth = 0; depth <= 3; ++depth) {
        artbench::DrawCount draws;
        const artbench::Ops ops = countOps([depth](cairo_t* cr) {
            Rng rng(77);
            gfx::sea::coralTwig(cr, 0, 0, -1, 10, depth, 0xff6f5e, rng);
        });
        EXPECT_EQ(draws(), 4 * ((1 << depth) - 1)) << "depth " << depth;
        EXPECT_EQ(ops.strokes, 3 * ((2 << depth) - 1)) << "three lines per segment, depth " << depth;
        EXPECT_EQ(ops.fills, 1 << depth) << "a dot per tip, depth " << depth;
    }

    // A box narrower than any first offset: one draw per row, no scale.
    artbench::DrawCount draws;
    const artbench::Ops none = countOps([](cairo_t* cr) {
        Rng rng(505);
        gfx::sea::scaleSkin(cr, 10, 0, 10, 20, 10, 0x3f8a7a, rng);
    });
    EXPECT_EQ(draws(), 3) << "rows at 0, 8.5 and 17";
    EXPECT_EQ(none.fills, 0);
    // Each scale takes seven numbers.
    artbench::DrawCount more;
    const artbench::Ops some = countOps([](cairo_t* cr) {
        Rng rng(505);
        gfx::sea::scaleSkin(cr, 0, 0, 60, 5, 7.5, 0x3f8a7a, rng);
    });
    EXPECT_GT(some.fills, 5);
    EXPECT_EQ(more(), 1 + 7 * some.fills);
}

// ---- kit: shading and jewellery -------------------------------------------------

TEST(SeaKit, ShadowAndRimKeepThePathGoldConsumesIt) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 80, 80);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 40, 40);
    auto shape = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, -20, -10);
        cairo_curve_to(cr, 0, -30, 20, -10, 15, 10);
        cairo_line_to(cr, -10, 20);
        cairo_close_path(cr);
    };
    shape();
    const std::vector<double> want = artbench::pathData(cr);
    gfx::sea::dropShadow(cr, 4, 0.5);
    EXPECT_EQ(artbench::pathData(cr), want);
    gfx::sea::rim(cr, 5);
    EXPECT_EQ(artbench::pathData(cr), want);
    gfx::sea::goldStroke(cr, 2);
    EXPECT_TRUE(artbench::pathData(cr).empty());
    shape();
    gfx::sea::skin(cr, 0x4e8a5a, 0, 0, 20, 20, 0);
    EXPECT_TRUE(artbench::pathData(cr).empty());
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

void eyePainter(cairo_t* cr, int pupil, int) {
    gfx::sea::beastEye(cr, 0, 0, {.r = 10, .colour = 0x60e8ff, .pupil = pupil, .glow = 0.5});
}

TEST(SeaKit, EyePupils) {
    const Picture slit = artbench::paint(eyePainter, 1, 0, 40, 160);
    const Picture round = artbench::paint(eyePainter, 0, 0, 40, 160);
    for (int kind : {2, -1}) EXPECT_EQ(artbench::hash(artbench::paint(eyePainter, kind, 0, 40, 160)), artbench::hash(round));
    const double H = 8.6;
    // The slit lies across: dark out to the sides, iris above and below.
    EXPECT_LT(artbench::colourAt(slit, 0.5 * H, 0.5).brightness(), 20);
    EXPECT_GT(artbench::colourAt(round, 0.5 * H, 0.5).brightness(), 60);
    EXPECT_GT(artbench::colourAt(slit, 0.5, -0.33 * H).brightness(), 60);
    EXPECT_LT(artbench::colourAt(round, 0.5, -0.33 * H).brightness(), 20);
}

// ---- what the painters build before they draw ---------------------------------

TEST(SeaDraws, HedgehogSpines) {
    Rng rng(101);
    for (int i = 0; i < 120 * 3 + 300 * 6; ++i) rng.unit();  // ruff and face fur
    int candidates = 0;
    const auto spines = gfx::sea::hedgehogSpines(rng, &candidates);
    EXPECT_EQ(candidates, 3065);
    EXPECT_EQ(spines.size(), 1116u);
    int red = 0, glowing = 0;
    for (const auto& s : spines) {
        red += s.kind == 1;
        glowing += s.kind == 2;
    }
    EXPECT_EQ(red, 75);
    EXPECT_EQ(glowing, 35);
    // Drawn from the outside in: the crown of the head last.
    for (std::size_t i = 1; i < spines.size(); ++i)
        EXPECT_GE(std::hypot(spines[i - 1].x, spines[i - 1].y + 68), std::hypot(spines[i].x, spines[i].y + 68) - 1e-9);
}

TEST(SeaDraws, ToadWarts) {
    Rng rng(202);
    for (int i = 0; i < 26 * 5 + 14 * 5; ++i) rng.unit();  // blotches and pale spots
    const auto warts = gfx::sea::toadWarts(rng);
    EXPECT_EQ(warts.size(), 44u);
    int red = 0, glow = 0;
    for (const auto& w : warts) {
        red += w.red;
        glow += w.glow;
    }
    EXPECT_EQ(red, 8);
    EXPECT_EQ(glow, 1);
}

TEST(SeaDraws, SeahorseLine) {
    const auto line = gfx::sea::seahorseLine();
    ASSERT_EQ(line.p.size(), 89u);
    EXPECT_NEAR(line.total, 227.6, 0.05);
    const Pt last49 = line.p[48];
    EXPECT_NEAR(std::atan2(last49.y - 76, last49.x + 8), -kPi / 4, 1e-9) << "the curl starts";
    EXPECT_NEAR(std::hypot(last49.y - 76, last49.x + 8), 19.8, 0.01);
    struct Width {
        double u, w;
    };
    for (Width c : {Width{0, 12}, Width{0.1, 16}, Width{0.3, 22}, Width{0.5, 11}, Width{0.97, 1.6}, Width{1, 1.6}})
        EXPECT_NEAR(gfx::sea::seahorseHalfWidth(c.u), c.w, 1e-9) << "u " << c.u;
    // Continuous where its pieces meet.
    for (double u : {0.1, 0.3, 0.5})
        EXPECT_NEAR(gfx::sea::seahorseHalfWidth(u - 1e-9), gfx::sea::seahorseHalfWidth(u), 1e-6) << u;
    EXPECT_EQ(gfx::sea::seahorseRings(line).size(), 52u);
    EXPECT_EQ(gfx::sea::seahorseSpikes(line).size(), 25u);
}

TEST(SeaDraws, PufferfishSpotAttempts) {
    // Each outcome takes its own number of draws.
    const int want[3] = {2, 4, 6};
    bool seen[3] = {false, false, false};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    for (std::uint32_t seed = 1; seed < 400 && !(seen[0] && seen[1] && seen[2]); ++seed) {
        Rng rng(seed);
        artbench::DrawCount draws;
        const int kind = gfx::sea::pufferSpot(cr, rng);
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, 2);
        EXPECT_EQ(draws(), want[kind]) << "seed " << seed << " kind " << kind;
        seen[kind] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// ---- the ten pictures -------------------------------------------------------------

struct Beast {
    int slot;
    const char* name;
    long draws;  // -1: not pinned
    artbench::Box extent;
};
// Extents as the pictures are drawn, drop shadows included. Two differ from
// the rounded figures the beasts were described with: the toad's top is
// its front toes (-91, not -96) and the seahorse's bottom the pearl on its
// last outer spike (106, not 96). The starfish and kraken are checked by
// radius below.
const Beast kBeasts[] = {
    {.slot = 0, .name = "hedgehog", .draws = 360 + 1800 + 3065 + 4 * 1116, .extent = {-70, -98, 70, 91}},
    {.slot = 1, .name = "toad", .draws = 200 + 140 * 2 + 44 * 2 + 16 * 2, .extent = {-118, -91, 118, 115}},
    {.slot = 2, .name = "crab", .draws = 160 * 3 + 30 * 3, .extent = {-116, -76, 116, 82}},
    {.slot = 3, .name = "seahorse", .draws = 40 * 3, .extent = {-59, -96, 46, 106}},
    {.slot = 4, .name = "pelican", .draws = 0, .extent = {-122, -114, 122, 77}},
    {.slot = 5, .name = "seaturtle", .draws = -1, .extent = {-124, -130, 124, 118}},
    {.slot = 6, .name = "pufferfish", .draws = -1, .extent = {-92, -83, 92, 104}},
    {.slot = 7, .name = "starfish", .draws = 780, .extent = {}},
    {.slot = 8, .name = "lobster", .draws = 420, .extent = {-109, -123, 109, 129}},
    {.slot = 9, .name = "kraken", .draws = 30 * 5 + 80 * 3 + 22 * 3, .extent = {}},
};

double sizeOf(int slot) { return game::beastFor(slot).size; }
const worldrows::World kSea{.name = "sea", .first = 0, .select = gfx::beastPainterW0};

TEST(SeaBeasts, SameForAnyIntsAndEveryCall) {
    for (const Beast& b : kBeasts) {
        const gfx::SpritePainter p = gfx::beastPainterW0(b.slot);
        const double S = sizeOf(b.slot);
        const std::uint64_t h = artbench::hash(artbench::paint(p, 0, 0, S, 128));
        worldrows::expectSameFor(kSea, b.slot, h, {{3, 99}, {INT_MIN, INT_MAX}, {0, 0}}, b.name, 128);
        SCOPED_TRACE(b.name);
        artbench::expectStateKept(p, 0, b.slot, S);
    }
}

TEST(SeaBeasts, RandomDrawsPerPicture) {
    for (const Beast& b : kBeasts) {
        if (b.draws < 0) continue;
        artbench::DrawCount draws;
        artbench::paint(gfx::beastPainterW0(b.slot), 0, b.slot, sizeOf(b.slot), 32);
        EXPECT_EQ(draws(), b.draws) << b.name;
    }
}

TEST(SeaBeasts, ExtentsAndParts) {
    for (const Beast& b : kBeasts) {
        SCOPED_TRACE(b.name);
        const double S = sizeOf(b.slot);
        // One unit a pixel, and twice that at device scale 2.
        for (double scale : {1.0, 2.0}) {
            const Picture pic = artbench::paint(gfx::beastPainterW0(b.slot), 0, b.slot, S, static_cast<int>(S), scale);
            EXPECT_FALSE(artbench::inkOnRim(pic));
            if (!b.extent.empty()) artbench::expectExtent(pic, b.extent, 4, b.name);
            double x = 0, y = 0, r = 0;
            game::PartKind kind{};
            for (int i = 0; game::beastPartAt(game::beastFor(b.slot), i, &x, &y, &r, &kind); ++i)
                EXPECT_GT(artbench::colourAt(pic, x, y).a, 8) << "part " << i << " at " << x << ", " << y;
        }
    }
    // The starfish's body (its soft shadow aside) reaches 115 from its
    // centre. The kraken's glow fades out 165 from (0, -10); the curled tips
    // of its lower tentacles reach a little further, still inside its box.
    struct Reach {
        int slot;
        double cy, radius;
        int minAlpha;
    };
    for (Reach r : {Reach{7, 0, 115, 120}, Reach{9, -10, 172, 8}}) {
        const Picture pic = artbench::paint(gfx::beastPainterW0(r.slot), 0, r.slot, sizeOf(r.slot), static_cast<int>(sizeOf(r.slot)));
        double far = 0;
        for (int y = 0; y < pic.px; ++y)
            for (int x = 0; x < pic.px; ++x)
                if (pic.alpha(x, y) > r.minAlpha) far = std::max(far, std::hypot(pic.ux(x), pic.uy(y) - r.cy));
        EXPECT_NEAR(far, r.radius, 4) << "slot " << r.slot;
    }
}

// ---- named layers ------------------------------------------------------------------

TEST(SeaBeasts, StarfishArmSheens) {
    const Picture star = artbench::paint(gfx::beastPainterW0(7), 0, 7, 250, 500);
    // Arm 0 points up: white on its -x side, dark on its +x side.
    EXPECT_GT(artbench::meanColour(star, -17, -64, 2.5).brightness(),
              artbench::meanColour(star, 17, -64, 2.5).brightness() + 25);
    // Arm 2 points down and right: white toward (-x, +y), against the body's
    // own light from the upper left, so it wins only by a little.
    const double a = 2 * 2 * kPi / 5 - kPi / 2;
    const double cx = 71.4 * std::cos(a), cy = 71.4 * std::sin(a), nx = -std::sin(a), ny = std::cos(a);
    EXPECT_GT(artbench::meanColour(star, cx + 13 * nx, cy + 13 * ny, 1.5).brightness(),
              artbench::meanColour(star, cx - 13 * nx, cy - 13 * ny, 1.5).brightness() + 3);
}

TEST(SeaBeasts, ToadSaddleGoldOnlyOutside) {
    const Picture toad = artbench::paint(gfx::beastPainterW0(1), 0, 1, 240, 480);
    // The right saddle lobe ends at x = 63 on y = 18.
    const artbench::Colour cloth = artbench::meanColour(toad, 60.5, 18, 0.6);
    const artbench::Colour gold = artbench::meanColour(toad, 64.2, 18, 0.4);
    EXPECT_GT(cloth.r, cloth.g + 50) << "crimson cloth inside";
    EXPECT_GT(gold.r, 170);
    EXPECT_GT(gold.g, 120) << "gold outside";
    EXPECT_LT(gold.b, gold.g - 40);
}

TEST(SeaBeasts, CrabKneeBumpOverItsLeg) {
    const Picture crab = artbench::paint(gfx::beastPainterW0(2), 0, 2, 240, 720);
    // The bump's light spot lies up and left of each knee centre; only the
    // bump, drawn over both segments, is that pale there (the first knees lie
    // under the claws).
    for (Pt knee : {Pt{88, 2}, Pt{86, 28}, Pt{72, 50}, Pt{-88, 2}, Pt{-86, 28}, Pt{-72, 50}}) {
        const artbench::Colour c = artbench::meanColour(crab, knee.x - 0.35 * 5.2, knee.y - 0.4 * 5.2, 0.3);
        EXPECT_GT(c.g, 150) << knee.x << ", " << knee.y;
    }
}

TEST(SeaBeasts, TurtleFlippersHaveTheirOwnScales) {
    const Picture t = artbench::paint(gfx::beastPainterW0(5), 0, 5, 270, 540);
    long differ = 0, both = 0;
    for (int y = t.row(-60); y <= t.row(-30); ++y)
        for (int x = t.col(70); x <= t.col(100); ++x) {
            const int mx = t.px - 1 - x;
            if (t.alpha(x, y) < 250 || t.alpha(mx, y) < 250) continue;
            ++both;
            differ += std::abs(artbench::unpremultiply(t.at(x, y)).brightness() -
                               artbench::unpremultiply(t.at(mx, y)).brightness()) > 12;
        }
    ASSERT_GT(both, 1000);
    EXPECT_GT(static_cast<double>(differ) / both, 0.25) << "the left flipper is no mirror of the right";
}

TEST(SeaBeasts, PelicanWingsMirror) {
    const Picture p = artbench::paint(gfx::beastPainterW0(4), 0, 4, 250, 500);
    EXPECT_GT(artbench::silhouetteIoU(p, p, true, false), 0.97);
}

// ---- to be looked at -------------------------------------------------------------

// Reaches past its sprite's edge, which cuts it as in play.
const std::vector<std::string> kOverrun = {"kraken"};

TEST(SeaBeasts, ContactSheets) {
    worldrows::writeSheets(kSea, {.world = "sea",
                                  .pxs = {128, 512},
                                  .scales = {1.0, 2.0},
                                  .columns = 10,
                                  .wideColumns = 4,
                                  .overrun = kOverrun});
}

// Sampled: every beast at the small cell size and device scale 1, in a sheet of its own.
TEST(SeaBeasts, SampledContactSheet) {
    worldrows::writeSheets(
        kSea, {.world = "sea", .pxs = {128}, .scales = {1.0}, .columns = 10, .suffix = "-sampled", .overrun = kOverrun});
}

}  // namespace
