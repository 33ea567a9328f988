// The Red Canyon beasts and their kit: outlines, fur and its draws, the
// fennec whole and bone by bone, the painters' draws and selectors, the
// pictures' extents and parts, mirrored silhouettes, and contact sheets.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w1_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/anatomy.h"
#include "game/bestiary.h"

namespace {

using artbench::Picture;
using gfx::desert::Box;
using gfx::desert::Outline;
using gfx::desert::Pt;
using gfx::desert::Rng;

// ---- kit --------------------------------------------------------------------------

void expectPoints(const Outline& got, const Outline& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-12) << what << " point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-12) << what << " point " << i;
    }
}

TEST(DesertKit, Outlines) {
    expectPoints(gfx::desert::taper({{0, 0}, {0, 10}}, {2, 1}, 0.5, 1), {{0, -1}, {-2, 0}, {-1, 10}, {0, 11}, {1, 10}, {2, 0}},
                 "taper");
    expectPoints(gfx::desert::mir({0, -10, 5, 0, 0, 10}), {{0, -10}, {5, 0}, {0, 10}, {-5, 0}}, "mir of three");
    expectPoints(gfx::desert::mir({1, 2, 3, 4}), {{1, 2}, {3, 4}}, "mir of two");
    expectPoints(gfx::desert::mir({1, 2, 3, 4, 5}), {{1, 2}, {3, 4}}, "a trailing odd number");
    const Box empty = gfx::desert::bbox({});
    EXPECT_EQ(empty.x0, 1e9);
    EXPECT_EQ(empty.y0, 1e9);
    EXPECT_EQ(empty.x1, -1e9);
    EXPECT_EQ(empty.y1, -1e9);
    const Box b = gfx::desert::bbox({{3, -2}, {-1, 5}, {2, 1}});
    EXPECT_EQ(b.x0, -1);
    EXPECT_EQ(b.y0, -2);
    EXPECT_EQ(b.x1, 3);
    EXPECT_EQ(b.y1, 5);

    expectPoints(gfx::desert::dense({{4, 7}}, 3), {{4, 7}, {4, 7}}, "dense of one point");
    EXPECT_TRUE(gfx::desert::dense({}, 3).empty());
    // At least two samples a segment; a long side gets one about every step.
    EXPECT_EQ(gfx::desert::dense({{0, 0}, {1, 0}, {0, 1}}, 3).size(), 6u);
    EXPECT_EQ(gfx::desert::dense({{0, 0}, {30, 0}, {30, 30}, {0, 30}}, 3).size(), 40u);
}

TEST(DesertKit, SmoothPathOfFewPoints) {
    auto pathElements = [](const Outline& pts) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        cairo_t* cr = cairo_create(s);
        cairo_new_path(cr);
        gfx::desert::smoothPath(cr, pts);
        cairo_path_t* p = cairo_copy_path(cr);
        std::vector<int> types;
        for (int i = 0; i < p->num_data; i += p->data[i].header.length) types.push_back(p->data[i].header.type);
        cairo_path_destroy(p);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        return types;
    };
    EXPECT_TRUE(pathElements({{1, 1}}).empty());
    // A lens: out along one curve, back along the other, closed.
    EXPECT_EQ(pathElements({{0, 0}, {10, 0}}), (std::vector<int>{CAIRO_PATH_MOVE_TO, CAIRO_PATH_CURVE_TO, CAIRO_PATH_CURVE_TO,
                                                                  CAIRO_PATH_CLOSE_PATH, CAIRO_PATH_MOVE_TO}));
}

TEST(DesertKit, Generator) {
    Rng zero(0), nine(9);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(zero.next(), nine.next());
    // unit reaches both ends: a state whose low 24 bits are all clear gives
    // 0, all set 1. Found by running the generator backwards from them.
    auto before = [](std::uint32_t y) {
        auto undoLeft = [](std::uint32_t v, int a) {
            std::uint32_t x = v;
            for (int i = 0; i < 32 / a + 1; ++i) x = v ^ (x << a);
            return x;
        };
        auto undoRight = [](std::uint32_t v, int b) {
            std::uint32_t x = v;
            for (int i = 0; i < 32 / b + 1; ++i) x = v ^ (x >> b);
            return x;
        };
        return undoLeft(undoRight(undoLeft(y, 5), 17), 13);
    };
    for (auto [state, want] : {std::pair{0x5a000000u, 0.0}, std::pair{0x00ffffffu, 1.0}, std::pair{0x7fffffffu, 1.0}}) {
        Rng r(1);
        r.x = before(state);
        EXPECT_EQ(r.unit(), want) << std::hex << state;
        EXPECT_EQ(r.x, state);
    }
    Rng a(5), b(5);
    EXPECT_DOUBLE_EQ(a.range(0.6, 1.1), 0.6 + b.unit() * 0.5000000000000001);
}

// Runs kit code on a scratch context and counts its random draws.
template <class F>
long drawsOf(F draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 32, 32);
    artbench::DrawCount n;
    draw(cr);
    const long out = n();
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return out;
}

TEST(DesertKit, DrawsOfFurAndEdges) {
    const Outline blob = gfx::desert::mir({0, -20, 14, -12, 18, 4, 10, 18, 0, 22});
    EXPECT_EQ(drawsOf([](cairo_t* cr) {
                  Rng rng(3);
                  gfx::desert::fur(cr, rng, {-10, -10, 10, 10}, 0, gfx::desert::backward(0.05), 0xc8a070, 5, 0.7, 0.5);
              }),
              0);
    EXPECT_EQ(drawsOf([](cairo_t* cr) {
                  Rng rng(3);
                  gfx::desert::fur(cr, rng, gfx::desert::bbox({}), 12, gfx::desert::backward(0.05), 0xc8a070, 5, 0.7, 0.5);
              }),
              9 * 12)
        << "a reversed box still gets its hairs";
    long innerDraws = 0;
    EXPECT_EQ(drawsOf([&](cairo_t* cr) {
                  Rng rng(3);
                  gfx::desert::furShape(cr, blob, 0xc8a070, rng, 0, 25, gfx::desert::from(0, 0), 5, 0.7, [&] {
                      rng.unit();
                      rng.unit();
                      innerDraws = 2;
                  });
              }),
              9 * 25 + 2);
    EXPECT_EQ(innerDraws, 2);
    // Edge hairs: one draw for a skipped sample, seven for a hair.
    const artbench::Ops ops = artbench::countOps([&](cairo_t* cr) {
        Rng rng(3);
        gfx::desert::edgeHair(cr, blob, 0xc8a070, rng, 4, 0.6);
    });
    const long samples = static_cast<long>(gfx::desert::dense(blob, 2).size());
    const long draws = drawsOf([&](cairo_t* cr) {
        Rng rng(3);
        gfx::desert::edgeHair(cr, blob, 0xc8a070, rng, 4, 0.6);
    });
    EXPECT_EQ(draws, (samples - ops.strokes) + 7 * ops.strokes);
    EXPECT_GT(ops.strokes, samples / 3);
    EXPECT_LT(ops.strokes, samples);
}

TEST(DesertKit, ShadedAndScutes) {
    // No outline without a width.
    const artbench::Ops flat = artbench::countOps([](cairo_t* cr) {
        gfx::desert::smoothPath(cr, {{0, 0}, {10, 0}, {10, 10}});
        gfx::desert::shaded(cr, 0xc8a070, {0, 0, 10, 10}, {}, 0, 0.5);
    });
    EXPECT_EQ(flat.strokes, 0);
    EXPECT_EQ(flat.fills, 1);
    const artbench::Ops lined = artbench::countOps([](cairo_t* cr) {
        gfx::desert::smoothPath(cr, {{0, 0}, {10, 0}, {10, 10}});
        gfx::desert::shaded(cr, 0xc8a070, {0, 0, 10, 10}, {}, 0.8, 0.5);
    });
    EXPECT_EQ(lined.strokes, 1);
    // Hexagon plates: none for a box upside down by more than a plate; one
    // column for a box narrower than a plate.
    EXPECT_EQ(artbench::countOps([](cairo_t* cr) { gfx::desert::scutes(cr, {0, 20, 10, 12}); }).fills, 0);
    EXPECT_GT(artbench::countOps([](cairo_t* cr) { gfx::desert::scutes(cr, {0, 20, 10, 12.6}); }).fills, 0);
    // Rows at y0, y0 + 6.45, ... <= y1 + 7.5; x at x0 (even rows) or x0 - 3.75
    // (odd) while <= x1 + 7.5: for a box 2 wide, two columns a row.
    const int rows = static_cast<int>(std::floor((10 + 7.5) / 6.45)) + 1;
    EXPECT_EQ(artbench::countOps([](cairo_t* cr) { gfx::desert::scutes(cr, {0, 0, 2, 10}); }).fills, rows * 2);
    EXPECT_EQ(artbench::countOps([](cairo_t* cr) { gfx::desert::scutes(cr, {0, 0, -5, 10}); }).fills, rows)
        << "one column when the far edge lies less than a plate before the near one";
}

TEST(DesertKit, VultureFeatherAndDevilSpikes) {
    for (Pt tip : {Pt{30, 8}, Pt{0, 0}}) {
        EXPECT_EQ(drawsOf([&](cairo_t* cr) {
                      Rng rng(1404);
                      gfx::desert::feather(cr, {0, 0}, tip, 5, 0x5a3e2c, rng, 0x3ad8c8);
                  }),
                  16);
    }
    // Every painted spike takes one draw, a skipped one none.
    long draws = 0;
    const artbench::Ops ops = artbench::countOps([&](cairo_t* cr) {
        Rng rng(311);
        artbench::DrawCount n;
        gfx::desert::thornySpikes(cr, rng);
        draws = n();
    });
    EXPECT_EQ(ops.strokes, draws) << "one outline stroke a spike";
    EXPECT_GT(draws, 40);
}

// ---- fennec -------------------------------------------------------------------------------

constexpr int kFennec = 10;

TEST(Fennec, WholeAndBones) {
    const gfx::SpritePainter whole = gfx::beastPainterW1(0);
    const double S = game::beastFor(kFennec).size;
    const Picture pic = artbench::paint(whole, 0, kFennec, S, static_cast<int>(S));
    for (auto [a, b] : {std::pair{3, 99}, std::pair{INT_MIN, INT_MAX}})
        EXPECT_EQ(artbench::hash(artbench::paint(whole, a, b, S, static_cast<int>(S))), artbench::hash(pic));
    artbench::expectExtent(pic, {-64, -101, 62, 97}, 4, "fennec");

    std::vector<std::uint64_t> hashes;
    for (int bone = 0; bone < 12; ++bone) {
        const double box = gfx::rigBoneBox(kFennec, bone);
        const Picture p = artbench::paint(gfx::paintRigBoneW1, bone, kFennec, box, 96);
        EXPECT_FALSE(p.blank()) << bone;
        EXPECT_EQ(artbench::hash(artbench::paint(gfx::paintRigBoneW1, bone, kFennec, box, 96)), artbench::hash(p)) << bone;
        artbench::expectStateKept(gfx::paintRigBoneW1, bone, kFennec, box);
        hashes.push_back(artbench::hash(p));
    }
    EXPECT_EQ(gfx::rigBoneBox(kFennec, 10), gfx::rigBoneBox(kFennec, 11)) << "the ears are one size";
    EXPECT_NE(hashes[10], hashes[11]) << "with hair of their own";
    // Nothing for a bone it lacks or a beast without bones.
    for (auto [bone, beast] : {std::pair{12, kFennec}, std::pair{-1, kFennec}, std::pair{0, 11}}) {
        EXPECT_TRUE(artbench::paint(gfx::paintRigBoneW1, bone, beast, 80, 64).blank()) << bone << "/" << beast;
        artbench::expectStateKept(gfx::paintRigBoneW1, bone, beast, 80);
    }
}

// ---- the beasts ------------------------------------------------------------------------------

struct Beast {
    int slot;
    const char* name;
    artbench::Box extent;  // empty: not pinned
    bool rim;              // reaches its texture's edge
};
// Extents as the pictures are drawn. Where they differ from the rounded
// figures the beasts were described with, their own geometry decides: the
// fennec's widest points are its ear tips (+-63; described as near +-60,
// the whole as +-72), the armadillo's its front claws (+-84.6 by their
// formula, described as +-88), the thorny devil's its hind claws (+-75.5,
// not +-80), the camel's its tassel beads (+-50, as described, not -40),
// the scorpion's its pincer hands (+-107, not +-112). Reaching the edge on
// purpose: the snake's tongue and neck, the camel's muzzle (by one unit);
// the vulture's longest primaries end exactly on it (x = +-135) and the
// meerkat's tail hairs a unit past it. The buffalo's snout hairs, as its
// pieces draw them, stand four units past it (to 139 at the portrait's
// 0.95).
const Beast kBeasts[] = {
    {.slot = 0, .name = "fennec", .extent = {-64, -101, 62, 97}, .rim = false},
    {.slot = 1, .name = "armadillo", .extent = {-85, -116, 85, 116}, .rim = false},
    {.slot = 2, .name = "rattlesnake", .extent = {}, .rim = true},
    {.slot = 3, .name = "vulture", .extent = {-135, -121, 135, 110}, .rim = true},
    {.slot = 4, .name = "thornydevil", .extent = {-76, -100, 76, 110}, .rim = false},
    {.slot = 5, .name = "camel", .extent = {-50, -176, 50, 140}, .rim = true},
    {.slot = 6, .name = "meerkat", .extent = {-37, -89, 37, 94}, .rim = true},
    {.slot = 7, .name = "hyena", .extent = {-111, -120, 137, 86}, .rim = false},
    {.slot = 8, .name = "buffalo", .extent = {-125, -92, 135, 95}, .rim = true},
    {.slot = 9, .name = "scorpion", .extent = {-107, -126, 107, 162}, .rim = false},
};

double sizeOf(int slot) { return game::beastFor(10 + slot).size; }
const worldrows::World kDesert{.name = "desert", .first = 10, .select = gfx::beastPainterW1};

TEST(DesertBeasts, SameForAnyIntsExceptTheSnakesFirst) {
    for (const Beast& b : kBeasts) {
        const gfx::SpritePainter p = gfx::beastPainterW1(b.slot);
        const double S = sizeOf(b.slot);
        const std::uint64_t h = artbench::hash(artbench::paint(p, 0, 0, S, 96));
        worldrows::expectSameFor(kDesert, b.slot, h, {{0, 0}, {0, INT_MAX}}, b.name, 96);
        if (b.slot != 2) worldrows::expectSameFor(kDesert, b.slot, h, {{3, 99}, {INT_MIN, INT_MAX}}, b.name, 96);
        SCOPED_TRACE(b.name);
        artbench::expectStateKept(p, 0, 10 + b.slot, S);
    }
    // The rattlesnake: 1 a segment, 2 the tail, anything else the head.
    const gfx::SpritePainter snake = gfx::beastPainterW1(2);
    auto snakeHash = [&](int a, int b) { return artbench::hash(artbench::paint(snake, a, b, 130, 96)); };
    const std::uint64_t head = snakeHash(0, 12), segment = snakeHash(1, 12), tail = snakeHash(2, 12);
    EXPECT_NE(head, segment);
    EXPECT_NE(head, tail);
    EXPECT_NE(segment, tail);
    for (int a : {3, -1, 7, INT_MIN}) EXPECT_EQ(snakeHash(a, 12), head) << a;
    EXPECT_EQ(snakeHash(1, 0), segment);
    EXPECT_EQ(snakeHash(2, -7), tail);
}

TEST(DesertBeasts, DrawsPerPicture) {
    struct Draws {
        int slot;
        long draws;
    };
    // The armadillo and the snake use no generator; the scorpion's grit:
    // seven back plates of 18 grains, per pincer a hand of 26 and two
    // fingers of 10, the head 90, three draws a grain.
    for (Draws d : {Draws{1, 0}, Draws{2, 0}, Draws{9, 3 * (7 * 18 + 2 * (26 + 10 + 10) + 90)}}) {
        for (int a : {0, 1, 2}) {
            artbench::DrawCount n;
            artbench::paint(gfx::beastPainterW1(d.slot), a, 10 + d.slot, sizeOf(d.slot), 32);
            EXPECT_EQ(n(), d.draws) << "slot " << d.slot << " a " << a;
        }
    }
}

TEST(DesertBeasts, ExtentsRimsAndParts) {
    for (const Beast& b : kBeasts) {
        SCOPED_TRACE(b.name);
        const double S = sizeOf(b.slot);
        for (double scale : {1.0, 2.0}) {
            const Picture pic = artbench::paint(gfx::beastPainterW1(b.slot), 0, 10 + b.slot, S, static_cast<int>(S), scale);
            EXPECT_EQ(artbench::inkOnRim(pic), b.rim);
            if (!b.extent.empty()) artbench::expectExtent(pic, b.extent, 4, b.name);
            double x = 0, y = 0, r = 0;
            game::PartKind kind{};
            for (int i = 0; game::beastPartAt(game::beastFor(10 + b.slot), i, &x, &y, &r, &kind); ++i)
                EXPECT_GT(artbench::colourAt(pic, x, y).a, 8) << "part " << i << " at " << x << ", " << y;
        }
    }
}

TEST(DesertBeasts, MirroredSilhouettes) {
    // The vulture's wings and the meerkat's legs are mirrors in outline;
    // only their random barbs, tufts and hairs differ (the meerkat's tail,
    // curving right, is left out).
    struct Region {
        int slot;
        double x0, y0, x1, y1;  // the right-hand side's box
    };
    for (Region r : {Region{3, 30, -50, 135, 45}, Region{6, 0, -60, 40, 40}}) {
        const Picture p = artbench::paint(gfx::beastPainterW1(r.slot), 0, 10 + r.slot, sizeOf(r.slot), static_cast<int>(2 * sizeOf(r.slot)));
        long both = 0, either = 0;
        for (int y = p.row(r.y0); y <= p.row(r.y1); ++y)
            for (int x = p.col(r.x0); x <= p.col(r.x1); ++x) {
                const bool right = p.alpha(x, y) > 128, left = p.alpha(p.px - 1 - x, y) > 128;
                both += right && left;
                either += right || left;
            }
        ASSERT_GT(either, 0);
        EXPECT_GT(static_cast<double>(both) / either, 0.95) << "slot " << r.slot;
    }
}

TEST(DesertSprites, CamelLegAndScorpionTail) {
    const Picture leg = artbench::paint(gfx::paintCamelLeg, 0, 0, 80, 160);
    EXPECT_EQ(artbench::hash(artbench::paint(gfx::paintCamelLeg, 5, -9, 80, 160)), artbench::hash(leg));
    const artbench::Box box = artbench::inkBox(leg);
    EXPECT_NEAR(box.y1, 6, 2.5) << "the hip at the sprite centre";
    EXPECT_NEAR(box.y0, -40, 2) << "the hoof's far edge";
    const artbench::Colour hoof = artbench::colourAt(leg, 0, -34);
    EXPECT_LT(hoof.brightness(), 110) << "a dark hoof 34 above the hip";
    EXPECT_GT(artbench::colourAt(leg, 0, 0).a, 200);

    const std::uint64_t sting = artbench::hash(artbench::paint(gfx::paintScorpTail, 1, 0, 40, 80));
    for (int part : {2, -5, -2011}) EXPECT_EQ(artbench::hash(artbench::paint(gfx::paintScorpTail, part, 0, 40, 80)), sting) << part;
    const Picture segment = artbench::paint(gfx::paintScorpTail, 0, 0, 40, 80);
    EXPECT_NE(artbench::hash(segment), sting);
    EXPECT_EQ(artbench::hash(artbench::paint(gfx::paintScorpTail, 0, 7, 40, 80)), artbench::hash(segment));
    for (int part : {0, 1}) artbench::expectStateKept(gfx::paintScorpTail, part, 0, 40);
    artbench::expectStateKept(gfx::paintCamelLeg, 0, 0, 80);
}

// ---- to be looked at -------------------------------------------------------------------------

// The sheets at device `scales` and cell sizes `pxs`; `suffix` ends their names.
void writeContactSheets(const std::vector<double>& scales, const std::vector<int>& pxs, const std::string& suffix) {
    const auto extra = [](std::vector<picturesheet::Cell>& cells, int px, double scale) {
        cells.push_back(artbench::sheetCell("snake segment", gfx::beastPainterW1(2), 1, 12, 130, px, scale));
        cells.push_back(artbench::sheetCell("snake tail", gfx::beastPainterW1(2), 2, 12, 130, px, scale));
        cells.push_back(artbench::sheetCell("camel leg", gfx::paintCamelLeg, 0, 0, 80, px / 2, scale));
        cells.push_back(artbench::sheetCell("scorp segment", gfx::paintScorpTail, 0, 0, 40, px / 3, scale));
        cells.push_back(artbench::sheetCell("scorp sting", gfx::paintScorpTail, 1, 0, 40, px / 3, scale));
        for (int bone = 0; bone < 12; ++bone)
            cells.push_back(artbench::sheetCell("bone " + std::to_string(bone), gfx::paintRigBoneW1, bone, 10,
                                                gfx::rigBoneBox(10, bone), px / 2, scale));
    };
    // Reach past their sprites' edges, which cut them as in play.
    const std::vector<std::string> overrun = {"buffalo", "camel",  "rattlesnake", "vulture", "camel leg", "scorp sting",
                                              "bone 1",  "bone 2", "bone 3",      "bone 4",  "bone 5",    "bone 6",
                                              "bone 7"};
    worldrows::writeSheets(kDesert, {.world = "desert",
                                     .pxs = pxs,
                                     .scales = scales,
                                     .columns = 9,
                                     .suffix = suffix,
                                     .extra = extra,
                                     .overrun = overrun});
}

TEST(DesertBeasts, ContactSheets) { writeContactSheets({1.0, 2.0}, {128, 400}, ""); }

// Sampled: every picture at the small cell size and device scale 1, in a sheet of its own.
TEST(DesertBeasts, SampledContactSheet) { writeContactSheets({1.0}, {128}, "-sampled"); }

}  // namespace
