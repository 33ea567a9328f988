// The Volcano World beasts and their fire kit: embers, cracks, mirrored
// outlines, scale and bead rows, seeds, fur grids and the wing kit through
// the kit's header; the pictures pinned with their looks, ints and reach;
// the serpents' segment and tail looks; the selector; and contact sheets.
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w5_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/bestiary.h"

namespace {

using artbench::onScratch;
using artbench::Picture;
namespace fire = gfx::fire;

constexpr double kPi = 3.14159265358979323846;

// ---- kit ---------------------------------------------------------------------------

// The box of everything kit code draws, from an unbounded recording; drawn
// `zoom` times larger, as the recording keeps whole units.
artbench::Box inkOf(const std::function<void(cairo_t*)>& draw, double zoom = 64) {
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    cairo_scale(cr, zoom, zoom);
    draw(cr);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_surface_destroy(rec);
    return {x / zoom, y / zoom, (x + w) / zoom, (y + h) / zoom};
}

TEST(FireKit, AnEmberLiesInTheDirectionOfItsFirstDraw) {
    struct Case {
        std::uint32_t seed;
        double turn;  // of a full circle
    };
    // The first embers of the phoenix, the fire falcon, the komodo and the
    // lava croc.
    const Case cases[] = {{.seed = 213, .turn = 0.30755}, {.seed = 77, .turn = 0.24087},
                          {.seed = 149, .turn = 0.27617}, {.seed = 79, .turn = 0.21059}};
    for (const Case& c : cases) {
        fire::Rng g(c.seed);
        EXPECT_NEAR(g.unit(), c.turn, 5e-6) << c.seed;
        // Far out, so the dot's box gives its centre's direction finely.
        const artbench::Box b = inkOf([&](cairo_t* cr) { fire::embers(cr, 1, c.seed, 0, 0, 1e6, 1e6, 1); }, 1);
        double a = std::atan2((b.y0 + b.y1) / 2, (b.x0 + b.x1) / 2);
        if (a < 0) a += 2 * kPi;
        EXPECT_NEAR(a, 2 * kPi * c.turn, 2 * kPi * 1e-5) << c.seed;
    }
}

// The paths a piece of cairo code strokes, in order, each as the path
// words of its cairo script (a path that is not sent again is the one
// before).
std::vector<std::string> strokedPaths(const std::function<void(cairo_t*)>& draw) {
    std::istringstream words(artbench::scriptOf(draw));
    std::vector<std::string> out, pending;
    std::string path;
    for (std::string w; words >> w;) {
        const bool number = w.find_first_not_of("-+.0123456789e") == std::string::npos;
        if (number) {
            pending.push_back(w);
        } else if (w == "m" || w == "l" || w == "c" || w == "h") {
            for (const std::string& p : pending) path += p + " ";
            path += w + " ";
            pending.clear();
        } else if (w == "n") {
            path.clear();
            pending.clear();
        } else {
            pending.clear();
            if (w == "stroke" || w == "stroke+") out.push_back(path);
        }
    }
    return out;
}

TEST(FireKit, CracksStrokeOnePathThreeTimes) {
    for (std::uint32_t seed : {51u, 107u}) {
        const std::vector<std::string> paths =
            strokedPaths([&](cairo_t* cr) { fire::cracks(cr, -30, -30, 30, 30, 4, 1, seed); });
        ASSERT_EQ(paths.size(), 3u) << seed;
        EXPECT_FALSE(paths[0].empty());
        EXPECT_EQ(paths[1], paths[0]);
        EXPECT_EQ(paths[2], paths[0]);
    }
    artbench::DrawCount n;
    onScratch([](cairo_t* cr) { fire::cracks(cr, 0, 0, 10, 10, 2, 1, 51); });
    EXPECT_EQ(n() % 3, 0) << "the same draws for each pass";
}

TEST(FireKit, SymPathOfOneSegmentIsALens) {
    std::vector<double> got;
    onScratch([&](cairo_t* cr) {
        fire::symPath(cr, -10, {4, -9, 8, -4, 6, 3});
        got = artbench::pathData(cr);
    });
    const std::vector<double> want = {
        CAIRO_PATH_MOVE_TO,  0,  -10, CAIRO_PATH_CURVE_TO, 4, -9, 8, -4, 6, 3,
        CAIRO_PATH_LINE_TO,  -6, 3,   CAIRO_PATH_CURVE_TO, -8, -4, -4, -9, 0, -10,
        CAIRO_PATH_CLOSE_PATH, CAIRO_PATH_MOVE_TO, 0, -10};
    EXPECT_EQ(got, want);
    // No whole segment: nothing at all.
    onScratch([&](cairo_t* cr) {
        fire::symPath(cr, -10, {4, -9, 8});
        EXPECT_TRUE(artbench::pathData(cr).empty());
    });
}

TEST(FireKit, ScaleRowsReachACellPastTheBoxAndBeadRowsStopAtIt) {
    // Box 0..10 with cell 4: scale rows run to y 13.2 and x 14, their rims
    // a half cell lower and further; bead rows 0, 3.4 and 6.8, three beads
    // each.
    const artbench::Box s = inkOf([](cairo_t* cr) { fire::scales(cr, 0, 0, 10, 10, 4, 0x3E3232, 1); });
    EXPECT_GT(s.y1, 13.2 + 1.9);
    EXPECT_GT(s.x1, 14 + 1.9);
    EXPECT_LT(s.x0, -2 - 1.5) << "odd rows start half a cell left of the box";
    artbench::DrawCount n;
    const artbench::Box b = inkOf([](cairo_t* cr) { fire::beads(cr, 0, 0, 10, 10, 4, 0x5A4A40, 141); });
    EXPECT_EQ(n(), 9 * 3);
    EXPECT_LT(b.y1, 6.8 + 0.46 * 4 + 0.01);
    EXPECT_LT(b.x1, 10 + 0.1 * 4 + 0.46 * 4 + 0.01);
}

// A kit routine painted at 4 px a unit over 64 units, seeded by a.
using Seeded = void (*)(cairo_t*, int, int);
std::uint64_t seededHash(Seeded draw, int seed) { return artbench::hash(artbench::paint(draw, seed, 0, 64, 256)); }

TEST(FireKit, SeedZeroIsSeedOneForBeadsLimbsAndFur) {
    const Seeded routines[] = {
        [](cairo_t* cr, int seed, int) {
            cairo_rectangle(cr, -30, -30, 60, 60);
            cairo_clip(cr);
            fire::beads(cr, -30, -30, 30, 30, 3, 0x5A4A40, seed);
        },
        [](cairo_t* cr, int seed, int) {
            fire::limb(cr, {{-20, -20}, {10, -14}, {16, 20}}, 9, 5, 0x2E2424, seed, fire::Skin::Fur, 0xFF7A1E);
        },
        [](cairo_t* cr, int seed, int) {
            fire::limb(cr, {{-20, -20}, {10, -14}, {16, 20}}, 9, 5, 0x5A4A40, seed, fire::Skin::Beads, 0xFF7A1E);
        },
        [](cairo_t* cr, int seed, int) {
            cairo_arc(cr, 0, 0, 25, 0, 2 * kPi);
            cairo_clip(cr);
            fire::furStrokes(cr, {.x0 = -30, .y0 = -30, .x1 = 30, .y1 = 30, .g = 2, .L = 6,
                                  .heading = [](double x, double) { return 0.05 * x; },
                                  .tones = {0x0E0808, 0x2A1E1E, 0x5A4440, 0xFF7A1E}, .alpha = 0.6,
                                  .seed = static_cast<std::uint32_t>(seed)});
        },
    };
    for (std::size_t i = 0; i < std::size(routines); ++i) {
        EXPECT_EQ(seededHash(routines[i], 0), seededHash(routines[i], 1)) << i;
        EXPECT_NE(seededHash(routines[i], 1), seededHash(routines[i], 2)) << i << ": the seed matters";
    }
    // Cracks take their seed as it is: 0 stays 0, every draw 0.
    fire::Rng g(0);
    EXPECT_EQ(g.unit(), 0);
    EXPECT_EQ(g.x, 0u);
}

// The draws a fur pass takes under a clip that keeps all of its points or
// none of them.
long furDraws(const fire::Fur& f, bool keepAll) {
    artbench::DrawCount n;
    onScratch([&](cairo_t* cr) {
        if (!keepAll) {
            cairo_rectangle(cr, 5000, 5000, 1, 1);
            cairo_clip(cr);
        }
        fire::furStrokes(cr, f);
    });
    return n();
}

TEST(FireKit, FurTakesThreeDrawsAPointAndThreeMoreForAKeptOne) {
    // 0..10 at spacing 2: six columns; rows every 1.8, six of them.
    const fire::Fur f{.x0 = 0, .y0 = 0, .x1 = 10, .y1 = 10, .g = 2, .L = 5,
                      .heading = [](double, double) { return 0.0; },
                      .tones = {0x0E0808, 0x2A1E1E, 0x5A4440, 0xFF7A1E}, .alpha = 0.5, .seed = 9};
    EXPECT_EQ(furDraws(f, false), 3 * 36);
    EXPECT_EQ(furDraws(f, true), 6 * 36);
    const artbench::Ops none = artbench::countOps([&](cairo_t* cr) {
        cairo_rectangle(cr, 5000, 5000, 1, 1);
        cairo_clip(cr);
        fire::furStrokes(cr, f);
    });
    EXPECT_EQ(none.strokes, 0);
}

// The grid points of the furred beasts' own coats, in paint order, from
// the draws with a clip that keeps none of them (three a point).
TEST(FireKit, TheFurredBeastsCoatsHaveTheirGrids) {
    struct Case {
        const char* name;
        std::vector<fire::Fur> (*passes)();
        std::vector<long> draws;
    };
    const Case cases[] = {
        {.name = "fire panther", .passes = fire::pantherFur, .draws = {1599, 1980, 1224, 156, 156}},
        {.name = "ember wolf", .passes = fire::wolfFur, .draws = {760, 1593, 1073}},
        // Body, left, right and middle neck, and the skull every head uses.
        {.name = "cerberus", .passes = fire::cerberusFur, .draws = {2322, 1184, 1184, 798, 1026}},
        {.name = "fire bull", .passes = fire::bullFur, .draws = {2542, 1050, 1443, 234}},
    };
    for (const Case& c : cases) {
        std::vector<long> got;
        for (const fire::Fur& f : c.passes()) got.push_back(furDraws(f, false) / 3);
        EXPECT_EQ(got, c.draws) << c.name;
    }
}

TEST(FireKit, PantherRosetteRowsCountTheirStepsAsTheyAddUp) {
    struct Case {
        const char* name;
        std::vector<int> perRow;
    };
    // Tail, body, head; the head's even rows end on a step that lands a
    // hair past its last x.
    const Case cases[] = {{"tail", {8, 7, 8, 7, 8, 7, 8}}, {"body", std::vector<int>(9, 4)}, {"head", {5, 5, 5}}};
    for (int t = 0; t < 3; ++t) {
        auto fillsOf = [t](int rows) {
            fire::Rosettes r = fire::kPantherRosettes[t];
            r.rows = rows;
            return artbench::countOps([&](cairo_t* cr) { fire::rosettes(cr, r); }).fills;
        };
        std::vector<int> got;
        for (int k = 1; k <= fire::kPantherRosettes[t].rows; ++k)
            got.push_back((fillsOf(k) - fillsOf(k - 1)) / 2);  // a glow and the spots each
        EXPECT_EQ(got, cases[t].perRow) << cases[t].name;
    }
}

// ---- the wing kit ---------------------------------------------------------------------------

// The phoenix's wing.
const fire::WingCfg kWing{.shoulderX = 22, .shoulderY = -72, .wristX = 98, .wristY = -98, .primaries = 12,
                          .primaryLength = 80, .primaryWidth = 11, .primaryFrom = -24, .primaryTo = 44,
                          .secondaries = 11, .secondaryLength = 62, .secondaryWidth = 12, .featherBase = 0xFFD468,
                          .featherTip = 0xB82010, .featherEdge = 0xFFF0B0, .edgeAlpha = 0.8, .bars = false,
                          .flames = true};

void expectMirrored(const std::vector<fire::F>& right, const std::vector<fire::F>& left, const char* what) {
    ASSERT_EQ(right.size(), left.size()) << what;
    for (std::size_t i = 0; i < right.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << what << " " << i);
        EXPECT_NEAR(left[i].x, -right[i].x, 1e-9);
        EXPECT_NEAR(left[i].y, right[i].y, 1e-9);
        EXPECT_NEAR(left[i].dir, kPi - right[i].dir, 1e-9);
        EXPECT_EQ(left[i].len, right[i].len);
        EXPECT_EQ(left[i].half, right[i].half);
        EXPECT_EQ(left[i].flame, right[i].flame);
    }
}

TEST(WingKit, TheLeftWingIsPlacedAsTheRightOneMirrored) {
    const fire::WingLayout r = fire::placeWing(1, kWing), l = fire::placeWing(-1, kWing);
    expectMirrored(r.primaries, l.primaries, "primary");
    expectMirrored(r.secondaries, l.secondaries, "secondary");
    for (int row = 0; row < 3; ++row) expectMirrored(r.coverts[row], l.coverts[row], "covert");
    // The first primary at the wrist along the first direction; the last
    // secondary by the shoulder.
    EXPECT_EQ(r.primaries.front().x, 98);
    EXPECT_NEAR(r.primaries.front().dir, -24 * kPi / 180, 1e-12);
    EXPECT_NEAR(r.primaries.back().len, 0.68 * 80, 1e-12);
    EXPECT_NEAR(r.secondaries.back().x, 28, 1e-12);
    EXPECT_NEAR(r.secondaries.back().y, -62, 1e-12);
}

TEST(WingKit, CovertRowsAndFlames) {
    for (int m : {2, 9, 11}) {
        fire::WingCfg w = kWing;
        w.secondaries = m;
        const fire::WingLayout l = fire::placeWing(1, w);
        EXPECT_EQ(l.coverts[0].size(), static_cast<std::size_t>(m + 3));
        EXPECT_EQ(l.coverts[1].size(), static_cast<std::size_t>(m + 2));
        EXPECT_EQ(l.coverts[2].size(), static_cast<std::size_t>(m + 1));
        for (const fire::F& f : l.primaries) EXPECT_TRUE(f.flame);
        for (std::size_t i = 0; i < l.secondaries.size(); ++i) EXPECT_EQ(l.secondaries[i].flame, i % 2 == 0) << i;
    }
    // Painted: three fills a flame, one flame a primary and one an even
    // secondary (0, 2, .. 10: six of eleven).
    auto fills = [](bool flames) {
        fire::WingCfg w = kWing;
        w.flames = flames;
        return artbench::countOps([&](cairo_t* cr) { fire::birdWing(cr, 1, w, 0xFF9A30); }).fills;
    };
    EXPECT_EQ(fills(true) - fills(false), 3 * (12 + 6));
    const fire::WingLayout off = fire::placeWing(1, {.shoulderX = 16, .shoulderY = -46, .wristX = 70, .wristY = -56,
                                                     .primaries = 11, .primaryLength = 60, .primaryWidth = 10,
                                                     .primaryFrom = -14, .primaryTo = 40, .secondaries = 9,
                                                     .secondaryLength = 46, .secondaryWidth = 11, .featherBase = 0,
                                                     .featherTip = 0, .featherEdge = 0, .edgeAlpha = 1, .bars = true,
                                                     .flames = false});
    for (const fire::F& f : off.primaries) EXPECT_FALSE(f.flame);
    for (const fire::F& f : off.secondaries) EXPECT_FALSE(f.flame);
}

TEST(WingKit, AFeatherIsLitOnItsUpperScreenSide) {
    // Angle 0: local -y is up on screen; angle pi/2 (pointing down): local
    // +y is screen -x, the left.
    static constexpr fire::Feather kPlain{
        .length = 40, .halfWidth = 8, .base = 0xC84020, .tip = 0xC84020, .edge = 0xFFC050, .edgeAlpha = 0, .bars = false};
    const Picture across =
        artbench::paint([](cairo_t* cr, int, int) { fire::feather(cr, -20, 0, 0, kPlain); }, 0, 0, 50, 250);
    EXPECT_GT(artbench::meanColour(across, 0, -4, 1.5).brightness(), artbench::meanColour(across, 0, 4, 1.5).brightness() + 10);
    const Picture down =
        artbench::paint([](cairo_t* cr, int, int) { fire::feather(cr, 0, -20, kPi / 2, kPlain); }, 0, 0, 50, 250);
    EXPECT_GT(artbench::meanColour(down, -4, 0, 1.5).brightness(), artbench::meanColour(down, 4, 0, 1.5).brightness() + 10);
}

// ---- the pictures ------------------------------------------------------------------------

constexpr int kWorld = 50;

struct Beast {
    int slot;
    const char* name;
    std::uint64_t hash;  // the picture at 256 px, device scale 1
    double reachUp = 0;  // how far past size/2 its ink reaches up
};
// The basilisk's and the komodo's forked tongues end 0.7 and 0.6 units past
// the top of their sprites, the round start of the salamander's tail 3
// units; the texture cuts them.
const Beast kBeasts[] = {
    {.slot = 0, .name = "salamander", .hash = 0x6de49ad50cad7115ull},
    {.slot = 1, .name = "firefalcon", .hash = 0xde66e8873a561467ull},
    {.slot = 2, .name = "lavacroc", .hash = 0x6bbf7f48f337b96full},
    {.slot = 3, .name = "emberwolf", .hash = 0xff0e51d1927fae39ull},
    {.slot = 4, .name = "basilisk", .hash = 0xfeb0d4b36aee69a3ull, .reachUp = 0.8},
    {.slot = 5, .name = "firebull", .hash = 0x2e3aecac9e8e7692ull},
    {.slot = 6, .name = "komodo", .hash = 0x62adf62e3d4a7a52ull, .reachUp = 0.7},
    {.slot = 7, .name = "cerberus", .hash = 0x9085133e187a5da6ull},
    {.slot = 8, .name = "firepanther", .hash = 0xcaa943a25b8ca7caull},
    {.slot = 9, .name = "phoenix", .hash = 0x174dd40b076f3887ull},
};
// The serpents' segment and tail looks.
struct Look {
    int slot;
    int a;
    const char* name;
    std::uint64_t hash;
    double reachUp = 0;
};
const Look kLooks[] = {
    {.slot = 0, .a = 1, .name = "salamander segment", .hash = 0x57cb5dbc4901361dull},
    {.slot = 0, .a = 2, .name = "salamander tail", .hash = 0xd41b27a1aa33c9a7ull, .reachUp = 3.1},
    {.slot = 4, .a = 1, .name = "basilisk segment", .hash = 0x93ae5bcb3834a7e4ull},
    {.slot = 4, .a = 2, .name = "basilisk tail", .hash = 0xe0e1a86620a0e90bull},
};

double sizeOf(int slot) { return game::beastFor(kWorld + slot).size; }
gfx::SpritePainter painterOf(int slot) { return gfx::beastPainterW5(slot); }

const worldrows::World kVolcano{.name = "volcano", .first = kWorld, .select = gfx::beastPainterW5};

TEST(VolcanoBeasts, TheSelectorClampsAndTheDispatchReachesIt) {
    worldrows::expectFallTo(kVolcano, {-1, INT_MIN}, 0);
    worldrows::expectFallTo(kVolcano, {10, INT_MAX}, 9);
    worldrows::expectSelector(kVolcano, kBeasts);
}

TEST(VolcanoBeasts, OnlyTheSerpentsTrailSegments) {
    for (int s = 0; s < 10; ++s) {
        const int want = s == 0 ? 8 : s == 4 ? 10 : 0;
        EXPECT_EQ(game::beastFor(kWorld + s).satellites, want) << s;
    }
}

TEST(VolcanoBeasts, PinnedAndTheSameForAnyOtherInts) {
    for (const Beast& b : kBeasts) {
        const std::uint64_t h = worldrows::expectPinned(kVolcano, b.slot, 0, b.hash, b.name);
        worldrows::expectSameFor(kVolcano, b.slot, h,
                                 {{0, kWorld + b.slot}, {0, 0}, {3, 0}, {-1, 7}, {INT_MIN, INT_MAX}}, b.name);
        SCOPED_TRACE(b.name);
        for (int a : {0, 1, 2, 3}) artbench::expectStateKept(painterOf(b.slot), a, kWorld + b.slot, sizeOf(b.slot));
    }
}

TEST(VolcanoBeasts, SegmentAndTailLooksArePinnedAndTheirOwn) {
    for (const Look& l : kLooks) {
        const std::uint64_t h = worldrows::expectPinned(kVolcano, l.slot, l.a, l.hash, l.name);
        SCOPED_TRACE(l.name);
        const gfx::SpritePainter p = painterOf(l.slot);
        const double S = sizeOf(l.slot);
        EXPECT_EQ(artbench::hash(artbench::paint(p, l.a, 0, S, 256)), h) << "the index is not read";
        EXPECT_EQ(artbench::hash(artbench::paint(p, l.a, INT_MAX, S, 256)), h);
        EXPECT_NE(h, artbench::hash(artbench::paint(p, 0, kWorld + l.slot, S, 256))) << "differs from the head";
        EXPECT_NE(h, artbench::hash(artbench::paint(p, 3 - l.a, kWorld + l.slot, S, 256))) << "and from the other look";
    }
}

TEST(VolcanoBeasts, InkStaysWithinHalfTheirSize) {
    for (const Beast& b : kBeasts) worldrows::expectInkWithinHalf(kVolcano, b.slot, 0, b.name, {.up = b.reachUp});
    for (const Look& l : kLooks) worldrows::expectInkWithinHalf(kVolcano, l.slot, l.a, l.name, {.up = l.reachUp});
}

// Spots whose colour the picture is about: the glowing ones warm and
// light, the coats dark.
TEST(VolcanoBeasts, GlowsAreWarmAndCoatsDark) {
    struct Probe {
        int slot;
        const char* what;
        double x, y, r;
        bool glow;  // else a dark coat
    };
    const Probe probes[] = {
        {.slot = 0, .what = "salamander's blotch", .x = 13, .y = 24, .r = 2, .glow = true},
        {.slot = 0, .what = "salamander's skin", .x = -8, .y = 8, .r = 2, .glow = false},
        {.slot = 9, .what = "phoenix's breast", .x = 0, .y = -19, .r = 3, .glow = true},
        {.slot = 1, .what = "falcon's chest gem", .x = 0, .y = -29.4, .r = 2, .glow = true},
        {.slot = 2, .what = "croc's back gem", .x = 0, .y = -12, .r = 2, .glow = true},
        {.slot = 6, .what = "komodo's stud", .x = 0, .y = -60, .r = 1.5, .glow = true},
        {.slot = 5, .what = "bull's saddle gem", .x = 0, .y = 22, .r = 3, .glow = true},
        {.slot = 8, .what = "panther's flank", .x = -22, .y = 0, .r = 2, .glow = false},
        {.slot = 3, .what = "wolf's flank", .x = -18, .y = 45, .r = 2, .glow = false},
        {.slot = 7, .what = "cerberus's flank", .x = -38, .y = 30, .r = 2, .glow = false},
    };
    for (const Probe& p : probes) {
        const Picture pic = artbench::paint(painterOf(p.slot), 0, kWorld + p.slot, sizeOf(p.slot), 256);
        const artbench::Colour c = artbench::meanColour(pic, p.x, p.y, p.r);
        if (p.glow) {
            EXPECT_GT(c.r, c.b + 80) << p.what;
            EXPECT_GT(c.brightness(), 110) << p.what;
        } else {
            EXPECT_LT(c.brightness(), 90) << p.what;
        }
        EXPECT_GT(c.a, 250) << p.what;
    }
}

// ---- to be looked at ----------------------------------------------------------------------------

TEST(VolcanoBeasts, ContactSheets) {
    const auto extra = [](std::vector<picturesheet::Cell>& cells, int px, double) {
        for (const Look& l : kLooks)
            cells.push_back(artbench::sheetCell(l.name, kVolcano.select(l.slot), l.a, kVolcano.first + l.slot,
                                                kVolcano.size(l.slot), px));
    };
    // Reach past their sprites' edges, which cut them as in play.
    worldrows::writeSheets(kVolcano, {.world = "volcano",
                                      .columns = 7,
                                      .extra = extra,
                                      .overrun = {"basilisk", "firefalcon", "komodo", "lavacroc", "salamander tail"}});
}

}  // namespace
