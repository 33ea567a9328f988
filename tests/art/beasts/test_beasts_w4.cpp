// The Ice Moon beasts and their kit: outline geometry, the seeded stream,
// fur and long hair on small fixtures with their draws, the draws of the
// other kit routines, the eye's pupils, the selector, and the ten pictures:
// pinned, alike for any ints, inside their canvas, coloured where they
// should be, and on a contact sheet.
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w4_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/anatomy.h"
#include "game/bestiary.h"

namespace {

using artbench::Picture;
using gfx::ice::Outline;
using gfx::ice::St;
using gfx::ice::Stream;
using gfx::ice::V;

constexpr double kPi = 3.14159265358979323846;

// ---- fixtures --------------------------------------------------------------------

Outline square(double half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

// A ring as one polygon: the outer circle one way, a bridge, the inner one
// the other way, so both the even-odd test and cairo's winding fill leave
// the hole empty.
Outline ring(double outer, double inner) {
    Outline o;
    for (int i = 0; i <= 48; ++i) o.push_back({outer * std::cos(2 * kPi * i / 48), outer * std::sin(2 * kPi * i / 48)});
    for (int i = 48; i >= 0; --i) o.push_back({inner * std::cos(2 * kPi * i / 48), inner * std::sin(2 * kPi * i / 48)});
    return o;
}

Outline reversed(Outline o) { return {o.rbegin(), o.rend()}; }

V centroid(const Outline& o) {
    V c;
    for (V p : o) c = {c.x + p.x / o.size(), c.y + p.y / o.size()};
    return c;
}
double meanDistance(const Outline& o, V c) {
    double d = 0;
    for (V p : o) d += std::hypot(p.x - c.x, p.y - c.y) / o.size();
    return d;
}

using Canvas = artbench::KitCanvas<V>;

// Random draws the code takes through the kit's streams.
long drawsOf(const std::function<void(cairo_t*)>& draw) {
    Canvas c;
    artbench::DrawCount n;
    draw(c.cr);
    return n();
}

// ---- geometry --------------------------------------------------------------------

TEST(IceKit, BlobGivesFiftySixPointsFromItsAxis) {
    struct Case {
        double cx, cy, rx, ry, angle;
    };
    const Case cases[] = {
        {.cx = 0, .cy = 0, .rx = 10, .ry = 5, .angle = 0},
        {.cx = 19, .cy = -86, .rx = 7, .ry = 6, .angle = 0.5},
        {.cx = -3, .cy = 4, .rx = 2, .ry = 9, .angle = -2.2},
    };
    for (const Case& c : cases) {
        const Outline b = gfx::ice::blob(c.cx, c.cy, c.rx, c.ry, c.angle);
        ASSERT_EQ(b.size(), 56u);
        EXPECT_NEAR(b[0].x, c.cx + c.rx * std::cos(c.angle), 1e-12);
        EXPECT_NEAR(b[0].y, c.cy + c.rx * std::sin(c.angle), 1e-12);
    }
}

TEST(IceKit, TubeGivesTwelvePointsAStationAndTwelveForTheCaps) {
    struct Case {
        std::vector<St> stations;
        double startCap, endCap;
    };
    const Case cases[] = {
        {.stations = {{0, 0, 5}}, .startCap = 1, .endCap = 1},
        {.stations = {{0, 0, 5}, {0, 20, 3}}, .startCap = 0.6, .endCap = 1.2},
        {.stations = {{12, -78, 7}, {28, -78, 6.5}, {44, -68, 5.5}, {54, -52, 4.5}}, .startCap = 0.4, .endCap = 0.4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gfx::ice::tube(c.stations, c.startCap, c.endCap).size(), 12 * c.stations.size() + 12);
    // One station has no direction: every point is its centre.
    for (V p : gfx::ice::tube({{7, -3, 9}}, 0.8, 1.4)) {
        EXPECT_EQ(p.x, 7);
        EXPECT_EQ(p.y, -3);
    }
    EXPECT_TRUE(gfx::ice::tube({}, 1, 1).empty()) << "no stations, nothing to draw";
}

TEST(IceKit, ResampleWalksThePerimeter) {
    struct Case {
        const char* what;
        Outline in;
        double step;
        Outline want;
    };
    const Case cases[] = {
        {.what = "shorter than its step", .in = {{1, 2}, {3, 2}, {2, 3}}, .step = 10, .want = {{1, 2}}},
        {.what = "a square walked in steps of 5",
         .in = square(5),
         .step = 5,
         .want = {{-5, -5}, {0, -5}, {5, -5}, {5, 0}, {5, 5}, {0, 5}, {-5, 5}, {-5, 0}}},
        {.what = "repeated points add nothing",
         .in = {{-5, -5}, {-5, -5}, {5, -5}, {5, 5}, {5, 5}, {5, 5}, {-5, 5}},
         .step = 5,
         .want = {{-5, -5}, {0, -5}, {5, -5}, {5, 0}, {5, 5}, {0, 5}, {-5, 5}, {-5, 0}}},
        {.what = "empty", .in = {}, .step = 3, .want = {}},
        {.what = "a step that is not positive", .in = square(5), .step = 0, .want = {}},
    };
    for (const Case& c : cases) {
        const Outline got = gfx::ice::resample(c.in, c.step);
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.want[i].x, 1e-12) << c.what << " point " << i;
            EXPECT_NEAR(got[i].y, c.want[i].y, 1e-12) << c.what << " point " << i;
        }
    }
}

TEST(IceKit, CoarseKeepsEveryKthPoint) {
    Outline ten;
    for (int i = 0; i < 10; ++i) ten.push_back({static_cast<double>(i), 0});
    struct Case {
        int n;
        std::vector<double> kept;  // x of the points kept
    };
    const Case cases[] = {
        {.n = 20, .kept = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {.n = 10, .kept = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {.n = 3, .kept = {0, 3, 6, 9}},
        {.n = 4, .kept = {0, 2, 4, 6, 8}},
        {.n = 0, .kept = {0}},
    };
    for (const Case& c : cases) {
        std::vector<double> got;
        for (V p : gfx::ice::coarse(ten, c.n)) got.push_back(p.x);
        EXPECT_EQ(got, c.kept) << "n " << c.n;
    }
    EXPECT_TRUE(gfx::ice::coarse({}, 5).empty());
}

TEST(IceKit, FringeTuftsPointOutwardEitherWayRound) {
    struct Case {
        const char* what;
        Outline in;
        double depth, spacing;
    };
    const Case cases[] = {
        {.what = "square", .in = square(20), .depth = 4, .spacing = 3},
        {.what = "square reversed", .in = reversed(square(20)), .depth = 4, .spacing = 3},
        {.what = "blob", .in = gfx::ice::blob(5, -3, 30, 18, 0.4), .depth = 3, .spacing = 2.6},
        {.what = "blob reversed", .in = reversed(gfx::ice::blob(5, -3, 30, 18, 0.4)), .depth = 3, .spacing = 2.6},
    };
    for (const Case& c : cases) {
        const Outline edge = gfx::ice::resample(c.in, c.spacing);
        const Outline shaggy = gfx::ice::fringe(c.in, c.depth, c.spacing, 41, 0.3);
        EXPECT_EQ(shaggy.size(), 3 * edge.size()) << c.what;
        const V mid = centroid(edge);
        EXPECT_GT(meanDistance(shaggy, mid), meanDistance(edge, mid) + 0.1 * c.depth) << c.what;
        // A tuft every other point, two draws each.
        EXPECT_EQ(drawsOf([&](cairo_t*) { gfx::ice::fringe(c.in, c.depth, c.spacing, 41, 0.3); }),
                  2 * static_cast<long>((edge.size() + 1) / 2))
            << c.what;
    }
}

// ---- the stream ---------------------------------------------------------------------

TEST(IceKit, StreamMixesItsSeedAndNeverSticksAtZero) {
    EXPECT_EQ(Stream(0).x, 0x9E3779B9u);
    EXPECT_EQ(Stream(1).x, 0x9E3779B1u + 0x9E3779B9u);
    // This seed mixes to 0, which would repeat 0 for ever: it runs as 7.
    Stream zero(0x8BA68577u), seven(1);
    seven.x = 7;
    EXPECT_EQ(zero.x, 7u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(zero.unit(), seven.unit()) << "draw " << i;
    // A draw is the low 24 bits of the stepped state over 2^24 - 1.
    Stream s(5);
    std::uint32_t x = s.x;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    EXPECT_EQ(s.unit(), (x & 0xFFFFFFu) / 16777215.0);
}

// ---- fur and long hair -----------------------------------------------------------

TEST(IceFur, NothingOnAnEmptyOutlineAndNothingOutsideAShape) {
    const gfx::ice::Field down = gfx::ice::flowBack(0, 0.3);
    {
        Canvas c;
        cairo_set_source_rgba(c.cr, 0.2, 0.4, 0.6, 0.8);
        cairo_paint(c.cr);
        const auto before = c.pixels();
        gfx::ice::fur(
            c.cr, {}, down,
            {.tries = 400, .length = 6, .width = 1, .light = {0xFFFFFF, 1}, .dark = {0x000000, 1}, .seed = 3});
        EXPECT_EQ(c.pixels(), before) << "an empty outline";
        EXPECT_EQ(cairo_status(c.cr), CAIRO_STATUS_SUCCESS);
    }
    // Long strands pushed sideways: only the clip keeps them in.
    struct Case {
        const char* what;
        Outline shape;
        double hole;  // radius of an empty middle; 0 none
    };
    const Case cases[] = {
        {.what = "square", .shape = square(18), .hole = 0},
        {.what = "ring", .shape = ring(26, 12), .hole = 12},
    };
    for (const Case& k : cases) {
        Canvas c;
        gfx::ice::fur(
            c.cr, k.shape, gfx::ice::flowOut(0, 0),
            {.tries = 3000, .length = 9, .width = 0.8, .light = {0xFFFFFF, 1}, .dark = {0x000000, 1}, .seed = 7});
        const auto px = c.pixels();
        long inked = 0, astray = 0;
        for (int y = 0; y < Canvas::kPx; ++y)
            for (int x = 0; x < Canvas::kPx; ++x) {
                if ((px[static_cast<std::size_t>(y * Canvas::kPx + x)] >> 24) == 0) continue;
                ++inked;
                // Half a unit of antialiased edge allowed.
                const V p = Canvas::unitsOf(x, y);
                const double r = std::hypot(p.x, p.y);
                const bool in = k.hole > 0 ? (r < 26.5 && r > k.hole - 0.5) : (std::abs(p.x) < 18.5 && std::abs(p.y) < 18.5);
                astray += !in;
            }
        EXPECT_GT(inked, 2000) << k.what;
        EXPECT_EQ(astray, 0) << k.what;
    }
}

TEST(IceFur, ToneSplitsLightUpperLeftFromDarkLowerRight) {
    const gfx::ice::Box box{-10, -20, 30, 40};
    long middle = 0;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        Stream a(seed), b(seed), c(seed);
        EXPECT_TRUE(gfx::ice::toneIsLight(box, {box.x0, box.y0}, a)) << seed;
        EXPECT_FALSE(gfx::ice::toneIsLight(box, {box.x1, box.y1}, b)) << seed;
        // In the middle of the box a second draw decides now and then.
        artbench::DrawCount n;
        gfx::ice::toneIsLight(box, {10, 10}, c);
        EXPECT_TRUE(n() == 1 || n() == 2);
        middle += n() == 2;
    }
    EXPECT_GT(middle, 100);
    EXPECT_LT(middle, 400);
}

// Which draws a one-try pass takes: two for a point outside, and the rest.
struct Try {
    bool in;
    bool middleBand;  // fur only: the tone needs its second draw
};
Try firstTry(const Outline& shape, std::uint32_t seed, bool fur) {
    const gfx::ice::Box b = gfx::ice::bounds(shape);
    Stream s(seed);
    const double u1 = s.unit();
    const double u2 = s.unit();
    const V p{b.x0 + u1 * b.w(), b.y0 + u2 * b.h()};
    if (!gfx::ice::inside(gfx::ice::coarse(shape, 100), p)) return {false, false};
    if (!fur) return {true, false};
    s.unit();
    s.unit();
    const double u5 = s.unit();
    const double t = 0.5 * ((p.x - b.x0) / std::max(b.w(), 1.0) + (p.y - b.y0) / std::max(b.h(), 1.0)) + 0.56 * u5 - 0.28;
    return {true, t >= 0.42 && t <= 0.6};
}

TEST(IceFur, DrawsOfATry) {
    const Outline shape = ring(26, 12);
    int seen[4] = {0, 0, 0, 0};  // fur outside, fur inside, fur in the middle band, strands inside
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const Try f = firstTry(shape, seed, true);
        const long furDraws = drawsOf([&](cairo_t* cr) {
            gfx::ice::fur(
                cr, shape, gfx::ice::flowBack(0, 0.1),
                {.tries = 1, .length = 5, .width = 0.5, .light = {0xFFFFFF, 1}, .dark = {0x000000, 1}, .seed = seed});
        });
        EXPECT_EQ(furDraws, !f.in ? 2 : (f.middleBand ? 6 : 5)) << "seed " << seed;
        ++seen[!f.in ? 0 : (f.middleBand ? 2 : 1)];
        const Try s = firstTry(shape, seed, false);
        const long strandDraws = drawsOf([&](cairo_t* cr) {
            gfx::ice::strands(cr, shape, 1, seed, 8, gfx::ice::flowBack(0, 0.1), 0.5, 0xFFFFFF, 1);
        });
        EXPECT_EQ(strandDraws, s.in ? 4 : 2) << "seed " << seed;
        seen[3] += s.in;
    }
    for (int k = 0; k < 4; ++k) EXPECT_GT(seen[k], 5) << "case " << k << " never came up";
}

TEST(IceKit, DrawsOfTheOtherRoutines) {
    const Outline body = gfx::ice::tube({{0, -20, 8}, {0, 0, 12}, {0, 20, 6}}, 0.6, 0.8);
    struct Case {
        const char* what;
        std::function<void(cairo_t*)> draw;
        long draws;
    };
    const Case cases[] = {
        {.what = "speckles: five a spot",
         .draw = [&](cairo_t* cr) { gfx::ice::speckles(cr, body, 37, 0.5, 2, 0x000000, 1, 9, 1, 1); },
         .draws = 5 * 37},
        {.what = "speckles: none below one",
         .draw = [&](cairo_t* cr) { gfx::ice::speckles(cr, body, 0, 0.5, 2, 0x000000, 1, 9, 1, 1); },
         .draws = 0},
        {.what = "fur: none below one try",
         .draw =
             [&](cairo_t* cr) {
                 gfx::ice::fur(cr, body, gfx::ice::flowOut(0, 0),
                               {.tries = -3, .length = 5, .width = 0.5, .light = {0, 1}, .dark = {0, 1}, .seed = 9});
             },
         .draws = 0},
        {.what = "edge fur: two a tuft",
         .draw = [&](cairo_t* cr) { gfx::ice::edgeFur(cr, body, 1.4, 5, 0xFFFFFF, 1, 9, 0.5, 0.8); },
         .draws = 2 * static_cast<long>(gfx::ice::resample(body, 1.4).size())},
        {.what = "crystals: one a shard, and one more for the length of the six outer ones",
         .draw = [](cairo_t* cr) { gfx::ice::crystals(cr, 0, 0, 20, 0x9AE8FF, 201, 1); },
         .draws = 13},
        // 1.2 x 0.8 is below one try: no barbs, only the bars' three draws.
        {.what = "a feather too short for barbs",
         .draw = [](cairo_t* cr) { gfx::ice::owlFeather(cr, 0, 0, 0, 0.8, 5, 3, true); },
         .draws = 3},
        {.what = "the same unbarred",
         .draw = [](cairo_t* cr) { gfx::ice::owlFeather(cr, 0, 0, 0, 0.8, 5, 3, false); },
         .draws = 0},
        // Rows at y -30, -22.5, ... while below 40: 10; three candidates a
        // row, at x -10, 0, 10 or -5, 5, 15 (while below 20).
        {.what = "scallops: two a candidate, inside or not",
         .draw =
             [](cairo_t* cr) {
                 gfx::ice::scallops(cr, {{-10, -30}, {10, -30}, {10, 30}, {-10, 30}}, 10, 3, 0, 0xFFFFFF, 1, 5);
             },
         .draws = 2 * 10 * 3},
    };
    for (const Case& c : cases) EXPECT_EQ(drawsOf(c.draw), c.draws) << c.what;
}

void eyePainter(cairo_t* cr, int slitHundredths, int) {
    gfx::ice::beastEye(cr, 0, 0, {.r = 10, .iris = 0x9AE8FF, .slitWidth = slitHundredths / 100.0, .glow = 0.5});
}

TEST(IceKit, EyePupilRoundOrSlit) {
    const Picture round = artbench::paint(eyePainter, 0, 0, 40, 400);
    EXPECT_EQ(artbench::hash(artbench::paint(eyePainter, -50, 0, 40, 400)), artbench::hash(round)) << "slit below 0";
    const Picture slit = artbench::paint(eyePainter, 30, 0, 40, 400);
    // The round pupil (radius 4.2) is dark at (3, 1); the slit (2.16 wide)
    // leaves iris there and is dark at (0, 6) where the round one is iris.
    EXPECT_LT(artbench::colourAt(round, 3, 1).brightness(), 20);
    EXPECT_GT(artbench::colourAt(slit, 3, 1).brightness(), 100);
    EXPECT_LT(artbench::colourAt(slit, 0.5, 6).brightness(), 20);
    EXPECT_GT(artbench::colourAt(round, 0.5, 6).brightness(), 100);
}

// ---- the beasts -----------------------------------------------------------------------

constexpr int kWorld = 40;

struct Beast {
    int slot;
    const char* name;
    std::uint64_t hash;  // of the picture at 256 px, device scale 1
};
// Pinned as painted: the stream and the order of its draws are part of each
// picture, so any change to a kit routine's draws shows here.
const Beast kBeasts[] = {
    {.slot = 0, .name = "penguin", .hash = 0x74274e4261f546edull},
    {.slot = 1, .name = "snowowl", .hash = 0xcdd9b01f288c3440ull},
    {.slot = 2, .name = "seal", .hash = 0x184c449eb42a0ce7ull},
    {.slot = 3, .name = "snowleopard", .hash = 0xf8365e064e84a386ull},
    {.slot = 4, .name = "walrus", .hash = 0xc0ec45da5d905c0full},
    {.slot = 5, .name = "polarbear", .hash = 0x3a5f38b3d9d50fe7ull},
    {.slot = 6, .name = "ermine", .hash = 0xb13e3cac73afb14aull},
    {.slot = 7, .name = "narwhal", .hash = 0x235191ca0cea0850ull},
    {.slot = 8, .name = "yak", .hash = 0x83a4922aeb7726b9ull},
    {.slot = 9, .name = "mammoth", .hash = 0x31c7d9592b0387e5ull},
};

double sizeOf(int slot) { return game::beastFor(kWorld + slot).size; }

const worldrows::World kIce{.name = "ice moon", .first = kWorld, .select = gfx::beastPainterW4};

TEST(IceBeasts, SelectorClampsItsSlot) {
    worldrows::expectFallTo(kIce, {-5}, 0);
    worldrows::expectFallTo(kIce, {12}, 9);
    worldrows::expectSelector(kIce, kBeasts);
}

TEST(IceBeasts, PinnedAndAlikeForAnyInts) {
    for (const Beast& b : kBeasts) {
        const std::uint64_t h = worldrows::expectPinned(kIce, b.slot, 0, b.hash, b.name);
        worldrows::expectSameFor(kIce, b.slot, h, {{0, kWorld + b.slot}, {1, 0}, {3, 7}, {INT_MIN, INT_MAX}}, b.name);
        SCOPED_TRACE(b.name);
        artbench::expectStateKept(gfx::beastPainterW4(b.slot), 0, kWorld + b.slot, sizeOf(b.slot));
    }
}

// Where a picture passes its canvas (+-size/2), as drawn: the owl's outer
// primaries reach x = +-141 (their outline a unit more) and the faint edges
// of the owl's and the narwhal's auras y = -135 and -150; the texture cuts
// them. The seal's, walrus's and ermine's shadows and the yak's hanging
// hair would pass the lower edge too; they fade out before it, so they keep
// inside with the rest.
struct Overhang {
    int slot;
    artbench::Box ink;  // alpha above 8; the canvas's own edge where it keeps inside
    double glowTop;     // top of any ink at all
};
const Overhang kOverhangs[] = {
    {.slot = 1, .ink = {-142.2, -130, 142.2, 130}, .glowTop = -135},
    {.slot = 7, .ink = {-145, -145, 145, 145}, .glowTop = -150},
};
// The faded shadows and hair are still there below what casts them: the
// seal's hind toes (118), the walrus's (127), the ermine's tail tip (105.5)
// and the yak's tail tuft (about 132).
struct Faded {
    int slot;
    double below;
};
const Faded kFaded[] = {{.slot = 2, .below = 118.5}, {.slot = 4, .below = 128}, {.slot = 6, .below = 107}, {.slot = 8, .below = 133}};

TEST(IceBeasts, InkStaysInsideTheCanvasButWhereItOverhangs) {
    for (const Beast& b : kBeasts) {
        SCOPED_TRACE(b.name);
        const double S = sizeOf(b.slot), half = S / 2, slack = S / 256;
        Overhang allowed{.slot = b.slot, .ink = {-half, -half, half, half}, .glowTop = -half};
        for (const Overhang& o : kOverhangs)
            if (o.slot == b.slot) allowed = o;
        // Half as much room again around it, one pixel slack.
        const Picture pic = artbench::paint(gfx::beastPainterW4(b.slot), 0, kWorld + b.slot, 1.5 * S, 384);
        const artbench::Box box = artbench::inkBox(pic);
        ASSERT_FALSE(box.empty());
        EXPECT_GE(box.x0, allowed.ink.x0 - slack);
        EXPECT_LE(box.x1, allowed.ink.x1 + slack);
        EXPECT_GE(box.y0, allowed.ink.y0 - slack);
        EXPECT_LE(box.y1, allowed.ink.y1 + slack);
        for (const Faded& f : kFaded) {
            if (f.slot == b.slot) {
                EXPECT_GT(box.y1, f.below) << "the faded shadow or hair is gone";
            }
        }
        const artbench::Box faint = artbench::inkBox(pic, 0);
        EXPECT_GE(faint.y0, allowed.glowTop - slack) << "the faintest glow";
        EXPECT_GE(faint.x0, -half - slack - (b.slot == 1 ? 13 : 0));
        EXPECT_LE(faint.x1, half + slack + (b.slot == 1 ? 13 : 0));
        double x = 0, y = 0, r = 0;
        game::PartKind kind{};
        const Picture whole = artbench::paint(gfx::beastPainterW4(b.slot), 0, kWorld + b.slot, S, static_cast<int>(S));
        for (int i = 0; game::beastPartAt(game::beastFor(kWorld + b.slot), i, &x, &y, &r, &kind); ++i)
            EXPECT_GT(artbench::colourAt(whole, x, y).a, 8) << "part " << i << " at " << x << ", " << y;
    }
}

TEST(IceBeasts, ColouredWhereTheyShouldBe) {
    struct Probe {
        int slot;
        double x, y, radius;
        const char* what;
        std::function<bool(const artbench::Colour&)> ok;
    };
    const Probe probes[] = {
        {.slot = 0, .x = 0, .y = 20, .radius = 3, .what = "the penguin's dark blue coat",
         .ok = [](const artbench::Colour& c) { return c.brightness() < 90 && c.b > c.r + 10; }},
        {.slot = 0, .x = 10, .y = 86, .radius = 1.2, .what = "its orange feet",
         .ok = [](const artbench::Colour& c) { return c.r > 150 && c.r > c.b + 80; }},
        {.slot = 1, .x = 17.6, .y = -62, .radius = 0.8, .what = "the owl's golden irises",
         .ok = [](const artbench::Colour& c) { return c.r > 160 && c.g > 100 && c.b < c.g - 40; }},
        {.slot = 2, .x = -20, .y = 10, .radius = 3, .what = "the seal's silver-white belly",
         .ok = [](const artbench::Colour& c) { return c.brightness() > 150; }},
        {.slot = 3, .x = 0, .y = -20, .radius = 4, .what = "the leopard's pale grey coat",
         .ok = [](const artbench::Colour& c) { return c.brightness() > 120 && c.a > 250; }},
        {.slot = 4, .x = -40, .y = 60, .radius = 3, .what = "the walrus's rose-brown hide",
         .ok = [](const artbench::Colour& c) { return c.r > c.b + 15 && c.r > 90; }},
        {.slot = 5, .x = -30, .y = 20, .radius = 4, .what = "the white bear",
         .ok = [](const artbench::Colour& c) { return c.brightness() > 170; }},
        {.slot = 6, .x = -12, .y = 96, .radius = 1.2, .what = "the ermine's black tail tip",
         .ok = [](const artbench::Colour& c) { return c.brightness() < 70; }},
        {.slot = 7, .x = 0, .y = -116, .radius = 1, .what = "the narwhal's ivory horn",
         .ok = [](const artbench::Colour& c) { return c.r > 170 && c.r >= c.b; }},
        {.slot = 8, .x = 20, .y = -4, .radius = 1.5, .what = "the yak's purple blanket",
         .ok = [](const artbench::Colour& c) { return c.b > c.g + 30 && c.r > c.g; }},
        {.slot = 9, .x = 60, .y = -120, .radius = 1.2, .what = "the mammoth's ivory tusks",
         .ok = [](const artbench::Colour& c) { return c.brightness() > 150 && c.r >= c.b; }},
    };
    for (const Probe& p : probes) {
        const double S = sizeOf(p.slot);
        const Picture pic = artbench::paint(gfx::beastPainterW4(p.slot), 0, kWorld + p.slot, S, static_cast<int>(2 * S));
        const artbench::Colour c = artbench::meanColour(pic, p.x, p.y, p.radius);
        EXPECT_TRUE(p.ok(c)) << p.what << ": rgb " << c.r << ", " << c.g << ", " << c.b << " alpha " << c.a;
    }
}

// ---- to be looked at -------------------------------------------------------------------

// Reach past their sprites' edges, which cut them as in play.
const std::vector<std::string> kOverrun = {"narwhal", "snowowl"};

TEST(IceBeasts, ContactSheets) {
    worldrows::writeSheets(kIce, {.world = "ice", .scales = {1.0, 2.0}, .columns = 10, .overrun = kOverrun});
}

// Sampled: every beast at the small cell size and device scale 1, in a sheet of its own.
TEST(IceBeasts, SampledContactSheet) {
    worldrows::writeSheets(
        kIce, {.world = "ice", .pxs = {128}, .scales = {1.0}, .columns = 10, .suffix = "-sampled", .overrun = kOverrun});
}

}  // namespace
