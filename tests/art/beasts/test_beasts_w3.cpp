// The Asteroid Belt beasts and their space kit: star fields and their draws,
// ribbons, stub legs, mirrored outlines, rim light and soft shading through
// the kit's header; the ten pictures pinned, with their draws and reach; the
// star urchin's fight look, the nautilus's lost arms and its cut-out; the
// selector; and contact sheets.
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w3_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/bestiary.h"

namespace {

using artbench::onScratch;
using artbench::Picture;
using gfx::space::V;

// ---- kit ---------------------------------------------------------------------------

TEST(SpaceKit, StarsTakeFourDrawsAnItemAndEveryNinthSparkles) {
    struct Case {
        int n;
        double x0, y0, x1, y1;
        int sparkles;
    };
    const Case cases[] = {
        {.n = 0, .x0 = 0, .y0 = 0, .x1 = 10, .y1 = 10, .sparkles = 0},
        {.n = 1, .x0 = 0, .y0 = 0, .x1 = 10, .y1 = 10, .sparkles = 1},
        {.n = 10, .x0 = 5, .y0 = 5, .x1 = 5, .y1 = 5, .sparkles = 2},      // a box of one point
        {.n = 40, .x0 = 20, .y0 = 9, .x1 = -20, .y1 = -9, .sparkles = 5},  // reversed
        {.n = 60, .x0 = -30, .y0 = -30, .x1 = 30, .y1 = 30, .sparkles = 7},
        {.n = 200, .x0 = -30, .y0 = -30, .x1 = 30, .y1 = 30, .sparkles = 23},
    };
    for (const Case& c : cases) {
        long draws = 0;
        const artbench::Ops ops = artbench::countOps([&](cairo_t* cr) {
            gfx::space::Rng g(4901);
            artbench::DrawCount n;
            gfx::space::stars(cr, g, c.x0, c.y0, c.x1, c.y1, c.n, 0xfff2c8, 0.8);
            draws = n();
        });
        EXPECT_EQ(draws, 4 * c.n) << c.n;
        // A sparkle fills its glow and its star, a dot once.
        EXPECT_EQ(ops.fills, c.n + c.sparkles) << c.n;
        EXPECT_EQ(ops.strokes, 0);
    }
}

TEST(SpaceKit, GeneratorReachesBothEnds) {
    // The low 16 bits of the state decide; seeds whose first step clears or
    // sets all of them, found by running the step backwards.
    auto undo = [](std::uint32_t y) {
        auto left = [](std::uint32_t v, int a) {
            std::uint32_t x = v;
            for (int i = 0; i < 32 / a + 1; ++i) x = v ^ (x << a);
            return x;
        };
        auto right = [](std::uint32_t v, int b) {
            std::uint32_t x = v;
            for (int i = 0; i < 32 / b + 1; ++i) x = v ^ (x >> b);
            return x;
        };
        return left(right(left(y, 5), 17), 13);
    };
    for (auto [state, want] : {std::pair{0x12340000u, 0.0}, std::pair{0x0000ffffu, 1.0}, std::pair{0xabcdffffu, 1.0}}) {
        gfx::space::Rng g(undo(state));
        EXPECT_EQ(g.unit(), want) << std::hex << state;
        EXPECT_EQ(g.x, state);
    }
}

// The bounding box of the path a piece of kit code leaves current.
struct Extents {
    double x0, y0, x1, y1;
};
Extents pathExtents(void (*build)(cairo_t*)) {
    Extents e{};
    onScratch([&](cairo_t* cr) {
        // Magnified, so cairo's fixed-point grid is far finer than a cap.
        cairo_scale(cr, 4096, 4096);
        build(cr);
        cairo_path_extents(cr, &e.x0, &e.y0, &e.x1, &e.y1);
    });
    return e;
}

TEST(SpaceKit, RibbonKeepsItsCapsWhenItHasNoLengthOrWidth) {
    struct Case {
        const char* what;
        void (*build)(cairo_t*);
        Extents want;
    };
    // Four equal points: the side taken as +x, both caps as for an upward
    // tangent, so the end cap (radius 2) bulges up and the start cap
    // (radius 3) down.
    const Case cases[] = {
        {.what = "a point",
         .build = [](cairo_t* cr) { gfx::space::ribbon(cr, {{5, 5}, {5, 5}, {5, 5}, {5, 5}}, 6, 4); },
         .want = {2, 3, 8, 8}},
        {.what = "no width",
         .build = [](cairo_t* cr) { gfx::space::ribbon(cr, {{0, 0}, {0, 4}, {0, 8}, {0, 12}}, 0.001, 0); },
         .want = {-0.01, -0.01, 0.01, 12.01}},
        {.what = "neither",
         .build = [](cairo_t* cr) { gfx::space::ribbon(cr, {{-3, 1}, {-3, 1}, {-3, 1}, {-3, 1}}, 0.015, 0.002, 8); },
         .want = {-3.01, 0.99, -2.99, 1.01}},
    };
    for (const Case& c : cases) {
        const Extents e = pathExtents(c.build);
        EXPECT_NEAR(e.x0, c.want.x0, 1e-4) << c.what;
        EXPECT_NEAR(e.y0, c.want.y0, 1e-4) << c.what;
        EXPECT_NEAR(e.x1, c.want.x1, 1e-4) << c.what;
        EXPECT_NEAR(e.y1, c.want.y1, 1e-4) << c.what;
    }
}

// The kit's routine drawn at 10 pixels a unit, origin in the middle.
Picture paintTen(void (*draw)(cairo_t*, int, int), int a) { return artbench::paint(draw, a, 0, 40, 400); }

TEST(SpaceKit, StubLegClawsPointAlongTheLegAndUpWhenItHasNoLength) {
    // a: 1 with claws; hip and foot both at the origin, or the foot below.
    auto still = [](cairo_t* cr, int claws, int) { gfx::space::stubLeg(cr, 0, 0, 0, 0, 20, claws != 0); };
    auto down = [](cairo_t* cr, int claws, int) { gfx::space::stubLeg(cr, 0, -12, 0, 0, 20, claws != 0); };
    const artbench::Box stillBare = artbench::inkBox(paintTen(still, 0)), stillClawed = artbench::inkBox(paintTen(still, 1));
    EXPECT_LT(stillClawed.y0, stillBare.y0 - 1.5) << "the claws reach above the leg";
    EXPECT_NEAR(stillClawed.y1, stillBare.y1, 0.11);
    const artbench::Box downBare = artbench::inkBox(paintTen(down, 0)), downClawed = artbench::inkBox(paintTen(down, 1));
    EXPECT_GT(downClawed.y1, downBare.y1 + 1.5) << "the claws reach below the foot";
    EXPECT_NEAR(downClawed.y0, downBare.y0, 0.11);
}

std::vector<double> pathOf(void (*build)(cairo_t*)) {
    std::vector<double> out;
    onScratch([&](cairo_t* cr) {
        build(cr);
        out = artbench::pathData(cr);
    });
    return out;
}

TEST(SpaceKit, SymSmoothMirrorsOnlyTheInnerPoints) {
    EXPECT_EQ(pathOf([](cairo_t* cr) { gfx::space::symSmooth(cr, {1, 2, 5, 8}); }),
              pathOf([](cairo_t* cr) { gfx::space::smooth(cr, {{1, 2}, {5, 8}}, 1.0 / 6); }))
        << "two pairs mirror nothing";
    EXPECT_EQ(pathOf([](cairo_t* cr) { gfx::space::symSmooth(cr, {0, -5, 4, 0, 0, 5}); }),
              pathOf([](cairo_t* cr) { gfx::space::smooth(cr, {{0, -5}, {4, 0}, {0, 5}, {-4, 0}}, 1.0 / 6); }));
    EXPECT_EQ(pathOf([](cairo_t* cr) { gfx::space::symSmooth(cr, {0, -5, 4, -1, 3, 2, 0, 5}); }),
              pathOf([](cairo_t* cr) {
                  gfx::space::smooth(cr, {{0, -5}, {4, -1}, {3, 2}, {0, 5}, {-3, 2}, {-4, -1}}, 1.0 / 6);
              }));
    // Catmull-Rom passes through its points.
    const std::vector<double> p = pathOf([](cairo_t* cr) { gfx::space::smooth(cr, {{0, 0}, {10, 0}, {10, 10}}, 1.0 / 6); });
    ASSERT_GE(p.size(), 3u + 7);
    EXPECT_EQ(p[3 + 5], 10);
    EXPECT_EQ(p[3 + 6], 0);
}

// A square of side 40 around the origin, rim-lit `d` wide in the fixed
// form (a 1) or in white at the colour form's alpha (a 2).
void rimSquare(cairo_t* cr, int form, int half) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -half, -20, 2 * half, 40);
    const gfx::space::Shape s(cr);
    if (form == 1)
        gfx::space::rim(cr, s, 2);
    else
        gfx::space::rim(cr, s, 0xffffff, 2);
}

TEST(SpaceKit, RimLightsOnlyTheLowerRightEdge) {
    for (int form : {1, 2}) {
        SCOPED_TRACE(form);
        const Picture p = artbench::paint([](cairo_t* cr, int f, int) { rimSquare(cr, f, 20); }, form, 0, 60, 600);
        long inside = 0;
        for (int y = 0; y < p.px; ++y)
            for (int x = 0; x < p.px; ++x)
                if (p.ux(x) < 20 - 5.6 && p.uy(y) < 20 - 5.6) inside += p.alpha(x, y) != 0;
        EXPECT_EQ(inside, 0) << "nothing up and left of the three bands";
        // Three passes at the edge, one inside the first offset.
        const int edge = p.alpha(p.col(19.8), p.row(0)), deep = p.alpha(p.col(0), p.row(15.2));
        const double perPass = form == 1 ? 0.55 / 3 : 0.2;
        EXPECT_NEAR(edge, 255 * (1 - std::pow(1 - perPass, 3)), 3);
        EXPECT_NEAR(deep, 255 * perPass, 3);
        EXPECT_EQ(p.alpha(p.col(-19.8), p.row(0)), 0) << "not the left edge";
        EXPECT_EQ(p.alpha(p.col(0), p.row(-19.8)), 0) << "nor the top";
        const artbench::Colour c = artbench::colourAt(p, 19.8, 0);
        if (form == 1) {
            EXPECT_GT(c.b, c.r + 80) << "cyan";
        } else {
            EXPECT_GT(c.r, 250);
        }
    }
    // An outline narrower than the offset is lit across its width.
    const Picture thin = artbench::paint([](cairo_t* cr, int, int) { rimSquare(cr, 1, 1); }, 0, 0, 60, 600);
    for (double x : {-0.8, 0.0, 0.8}) EXPECT_GT(thin.alpha(thin.col(x), thin.row(0)), 100) << x;
}

TEST(SpaceKit, SoftFillsAndOnlyWhenAskedRimsAndOutlines) {
    auto softOps = [](unsigned rimColour, double width) {
        return artbench::countOps([&](cairo_t* cr) {
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 20, 0, 6.3);
            const gfx::space::Shape s(cr);
            gfx::space::soft(cr, s, 0x9a7a8c, 0, 0, 20, rimColour, width, 1);
        });
    };
    const artbench::Ops plain = softOps(0, 0);
    EXPECT_EQ(plain.fills, 1);
    EXPECT_EQ(plain.strokes, 0);
    const artbench::Ops full = softOps(0xc0a0ff, 0.8);
    EXPECT_EQ(full.fills, 1 + 3) << "the rim's three passes";
    EXPECT_EQ(full.strokes, 1);
    EXPECT_EQ(softOps(0, -1).strokes, 0);
}

// ---- the ten pictures ------------------------------------------------------------------

constexpr int kWorld = 30;

struct Beast {
    int slot;
    const char* name;
    std::uint64_t hash;  // the picture at 256 px, device scale 1
    long draws;          // of the space kit's generator; -1: its pieces' own
    double haloUp;       // how far past size/2 the faint edge of its halo reaches up
};
// The star jelly's halo (radius 125 about (0, -40)) and the nautilus's (125
// about (0, -20)) fade out above their sprites' tops; the texture cuts that
// faint edge. The jelly's strands draw as many beads as fit their lengths.
const Beast kBeasts[] = {
    {.slot = 0, .name = "starjelly", .hash = 0x1134fd7d924eb721ull, .draws = 18 * 4 + 12 + 90 * 4 + 104, .haloUp = 27},
    {.slot = 1, .name = "moonhare", .hash = 0x8fbf5e5b98e9a206ull, .draws = 0, .haloUp = 0},
    {.slot = 2, .name = "cometsnail", .hash = 0xd84648d106d620a4ull, .draws = 12 * 4 + 9 * 11 + 40 * 4 + 90 * 3 + 70 * 4, .haloUp = 0},
    {.slot = 3, .name = "starurchin", .hash = 0xa6281c0091246412ull, .draws = 44 * 2 + 36 * 2 + 40 * 4 + 19, .haloUp = 0},
    {.slot = 4, .name = "spaceotter", .hash = 0x8a5ffda853732563ull, .draws = -1, .haloUp = 0},
    {.slot = 5, .name = "tardigrade", .hash = 0x0ba065c17fd8b367ull, .draws = 260 * 8 + 4 * (14 * 3 + 10 * 4), .haloUp = 0},
    {.slot = 6, .name = "nautilus", .hash = 0x8742e5f79dc11fd6ull, .draws = 24 * 4 + 17 + 60 * 4 + 50 * 3 + 6 * 4, .haloUp = 6},
    {.slot = 7, .name = "meteorrhino", .hash = 0xc475907975c6bc05ull, .draws = -1, .haloUp = 0},
    {.slot = 8, .name = "starstag", .hash = 0x147a9dc21f238d2eull, .draws = -1, .haloUp = 0},
    {.slot = 9, .name = "spacewhale", .hash = 0x911b4e4d918fb31cull, .draws = 3968, .haloUp = 0},
};

double sizeOf(int slot) { return game::beastFor(kWorld + slot).size; }
gfx::SpritePainter painterOf(int slot) { return gfx::beastPainterW3(slot); }

const worldrows::World kSpace{.name = "space", .first = kWorld, .select = gfx::beastPainterW3};

TEST(SpaceBeasts, TheSelectorClampsAndTheDispatchReachesIt) {
    worldrows::expectFallTo(kSpace, {-5}, 0);
    worldrows::expectFallTo(kSpace, {12}, 9);
    worldrows::expectSelector(kSpace, kBeasts);
}

TEST(SpaceBeasts, PinnedAndTheSameForAnyInts) {
    for (const Beast& b : kBeasts) {
        const std::uint64_t h = worldrows::expectPinned(kSpace, b.slot, 0, b.hash, b.name);
        worldrows::expectSameFor(kSpace, b.slot, h, {{0, kWorld + b.slot}, {1, 0}, {2, 7}, {INT_MIN, INT_MAX}}, b.name);
        SCOPED_TRACE(b.name);
        for (int a : {0, 3}) artbench::expectStateKept(painterOf(b.slot), a, kWorld + b.slot, sizeOf(b.slot));
    }
}

TEST(SpaceBeasts, DrawsPerPicture) {
    for (const Beast& b : kBeasts) {
        if (b.draws < 0) continue;
        for (int a : {0, 3}) {
            artbench::DrawCount n;
            artbench::paint(painterOf(b.slot), a, kWorld + b.slot, sizeOf(b.slot), 32);
            EXPECT_EQ(n(), b.draws) << b.name << " variant " << a;
        }
    }
}

TEST(SpaceBeasts, InkStaysWithinHalfTheirSize) {
    for (const Beast& b : kBeasts) worldrows::expectInkWithinHalf(kSpace, b.slot, 0, b.name, {.up = b.haloUp});
}

// ---- the star urchin's fight look -------------------------------------------------------------

TEST(StarUrchin, TheFightLookLeavesOutOnlyTheFace) {
    const gfx::SpritePainter urchin = painterOf(3);
    const double S = sizeOf(3);
    for (double scale : {1.0, 2.0}) {
        const Picture face = artbench::paint(urchin, 0, 33, S, 256, scale), fight = artbench::paint(urchin, 3, 33, S, 256, scale);
        long differ = 0, outside = 0;
        for (int y = 0; y < face.px; ++y)
            for (int x = 0; x < face.px; ++x) {
                if (face.at(x, y) == fight.at(x, y)) continue;
                ++differ;
                outside += std::hypot(face.ux(x), face.uy(y)) > 56;
            }
        EXPECT_GT(differ, 1000);
        EXPECT_EQ(outside, 0) << "scale " << scale;
        // The orange starfish's upper arm; the violet body under it.
        const artbench::Colour star = artbench::meanColour(face, 0, -30, 2), body = artbench::meanColour(fight, 0, -30, 2);
        EXPECT_GT(star.r, star.b + 80);
        EXPECT_GT(star.g, star.b + 30);
        EXPECT_GT(body.b, body.g + 20);
    }
    artbench::DrawCount withFace;
    artbench::paint(urchin, 0, 33, S, 32);
    const long faceDraws = withFace();
    artbench::DrawCount without;
    artbench::paint(urchin, 3, 33, S, 32);
    EXPECT_EQ(without(), faceDraws);
    for (int a : {-3, 4, 33}) EXPECT_EQ(artbench::hash(artbench::paint(urchin, a, 33, S, 96)), artbench::hash(artbench::paint(urchin, 0, 33, S, 96))) << a;
}

// ---- the nautilus's lost arms -------------------------------------------------------------------

Picture nautilusWith(int mask, double scale = 1, int px = 256) {
    gfx::beastLostMask = mask;
    const Picture p = artbench::paint(painterOf(6), 0, 36, sizeOf(6), px, scale);
    EXPECT_EQ(gfx::beastLostMask, mask) << "the painter only reads the mask";
    gfx::beastLostMask = 0;
    return p;
}

TEST(Nautilus, LostArmsChangeOnlyTheArms) {
    struct Case {
        int mask;
        bool changes;
    };
    const Case cases[] = {
        {.mask = 1, .changes = true},  {.mask = 2, .changes = true},     {.mask = 4, .changes = true},
        {.mask = 7, .changes = true},  {.mask = 8, .changes = false},    {.mask = 0xF0, .changes = false},
        {.mask = -8, .changes = false},
    };
    for (double scale : {1.0, 2.0}) {
        const Picture whole = nautilusWith(0, scale);
        std::vector<std::uint64_t> seen;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " scale " << scale);
            const Picture p = nautilusWith(c.mask, scale);
            long differ = 0, above = 0;
            for (int y = 0; y < p.px; ++y)
                for (int x = 0; x < p.px; ++x) {
                    if (p.at(x, y) == whole.at(x, y)) continue;
                    ++differ;
                    above += p.uy(y) <= 40;
                }
            EXPECT_EQ(differ > 0, c.changes);
            EXPECT_EQ(above, 0);
            if (c.changes) seen.push_back(artbench::hash(p));
        }
        for (std::size_t i = 0; i < seen.size(); ++i)
            for (std::size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << "each mask its own arms";
    }
}

TEST(Nautilus, ItsCutOutIsItsOwnPictureWithoutHoles) {
    const double S = sizeOf(6);
    const Picture cut = artbench::paint(gfx::paintBeastCut, 2, 36, S, 256);
    EXPECT_EQ(gfx::beastLostMask, 0);
    EXPECT_EQ(artbench::hash(cut), artbench::hash(nautilusWith(2)));
}

// ---- to be looked at ----------------------------------------------------------------------------

TEST(SpaceBeasts, ContactSheets) {
    const auto extra = [](std::vector<picturesheet::Cell>& cells, int px, double) {
        cells.push_back(artbench::sheetCell("urchin fight", painterOf(3), 3, 33, sizeOf(3), px));
        // With no arm lost it is the nautilus' own cell.
        picturesheet::Cell c = artbench::sheetCell("nautilus mask 7", painterOf(6), 0, 36, sizeOf(6), px);
        c.paint = [paint = c.paint](cairo_t* cr) {
            gfx::beastLostMask = 7;
            const cairo_status_t st = paint(cr);
            gfx::beastLostMask = 0;
            return st;
        };
        c.overruns = true;
        cells.push_back(std::move(c));
    };
    // Reach past their sprites' edges, which cut them as in play.
    worldrows::writeSheets(kSpace, {.world = "space",
                                    .columns = 13,
                                    .extra = extra,
                                    .overrun = {"cometsnail", "meteorrhino", "moonhare", "nautilus", "spaceotter",
                                                "spacewhale", "starjelly"}});
}

}  // namespace
