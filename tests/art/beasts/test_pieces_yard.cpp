// The opossum's and the bulldog's pieces: which ints pick which piece and
// seed, the pieces that draw no numbers, the tail discs' highlight, the toes,
// the bulldog's legs on their sides, its collar band, its cut post and paws,
// and every piece painted in the blocks of its entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/painter_bench.h"

namespace {

using artbench::Picture;

std::uint64_t hashOf(gfx::SpritePainter painter, int a, int b, double size, int px = 96) {
    return artbench::hash(artbench::paint(painter, a, b, size, px));
}

// ---- opossum -----------------------------------------------------------------------

TEST(OpossumPieces, TailDiscsDrawNothingAndMirrorTheirHighlight) {
    for (int a : {3, 4}) {
        SCOPED_TRACE(a);
        artbench::DrawCount n;
        const Picture plain = artbench::paint(gfx::paintOpossumProfile, a, 0, 20, 80);
        const Picture mirrored = artbench::paint(gfx::paintOpossumProfile, a, 1, 20, 80);
        EXPECT_EQ(n(), 0);
        for (int b : {-1, 7, INT_MIN}) EXPECT_EQ(hashOf(gfx::paintOpossumProfile, a, b, 20, 80), artbench::hash(mirrored)) << b;
        // The lit spot sits at (-3, -3.5), and at (3, -3.5) once mirrored.
        EXPECT_GT(artbench::colourAt(plain, -3, -3.5).brightness(), artbench::colourAt(plain, 3, -3.5).brightness() + 10);
        EXPECT_GT(artbench::colourAt(mirrored, 3, -3.5).brightness(), artbench::colourAt(mirrored, -3, -3.5).brightness() + 10);
    }
    const artbench::Colour pink = artbench::colourAt(artbench::paint(gfx::paintOpossumProfile, 3, 0, 20, 80), 0, 0);
    const artbench::Colour dark = artbench::colourAt(artbench::paint(gfx::paintOpossumProfile, 4, 0, 20, 80), 0, 0);
    EXPECT_GT(pink.r, pink.g + 30) << "the bare tail is pink";
    EXPECT_LT(dark.brightness(), 70) << "the root of the tail is dark";
}

TEST(OpossumPieces, EveryOtherPartIsTheBodyWithItsOwnHair) {
    const Picture body = artbench::paint(gfx::paintOpossumProfile, 0, 0, 240, 240);
    for (int a : {5, -1, INT_MAX}) {
        const Picture other = artbench::paint(gfx::paintOpossumProfile, a, 0, 240, 240);
        EXPECT_GT(artbench::silhouetteIoU(body, other), 0.9) << a;
        EXPECT_NE(artbench::hash(other), artbench::hash(body)) << a << " seeds with a + 2828";
    }
    // The nose's tip and the snout's tufts pass the right edge of the
    // 240-unit sprite by two units, where they are cut; nothing else comes
    // near an edge.
    artbench::expectExtent(artbench::paint(gfx::paintOpossumProfile, 0, 0, 280, 560), {-86.4, -57, 122.4, 44.4}, 1.2, "body");
    // Pink nose in front, the grey body behind, a dark ear on top.
    const artbench::Colour nose = artbench::meanColour(body, 117, 2, 2);
    EXPECT_GT(nose.r, nose.g + 40);
    EXPECT_LT(artbench::meanColour(body, 56, -42, 3).brightness(), 60);
    EXPECT_GT(artbench::colourAt(body, -20, 0).a, 250);
}

TEST(OpossumPieces, ToesOfBothLegsSpringFromOnePoint) {
    for (int a : {1, 2}) {
        const Picture leg = artbench::paint(gfx::paintOpossumProfile, a, 0, 50, 250);
        // Half way along the first toe from (1, 12) to (7, 15).
        const artbench::Colour toe = artbench::colourAt(leg, 4, 13.5);
        EXPECT_GT(toe.r, toe.b + 30) << a;
        EXPECT_GT(toe.a, 200) << a;
        EXPECT_GT(artbench::colourAt(leg, 0, -16).a, 200) << a << ": the joint lies on the leg";
        EXPECT_FALSE(artbench::inkOnRim(leg)) << a;
    }
}

// ---- bulldog -----------------------------------------------------------------------

TEST(BulldogPieces, PartAndSideSeedTheBody) {
    // Pairs whose a + b is the same seed the same body; a + b = -2929 is
    // seed 0, which the generator takes as 9.
    const std::pair<int, int> same[][2] = {
        {{-1, 0}, {0, -1}},
        {{8, 0}, {0, 8}},
        {{-2929, 0}, {0, -2920}},
    };
    const Picture body = artbench::paint(gfx::paintBulldogFront, 0, 0, 300, 150);
    for (const auto& pair : same) {
        const Picture p = artbench::paint(gfx::paintBulldogFront, pair[0].first, pair[0].second, 300, 150);
        EXPECT_EQ(artbench::hash(p), hashOf(gfx::paintBulldogFront, pair[1].first, pair[1].second, 300, 150))
            << pair[0].first << "," << pair[0].second;
        EXPECT_NE(artbench::hash(p), artbench::hash(body));
        EXPECT_GT(artbench::silhouetteIoU(p, body), 0.9);
    }
}

TEST(BulldogPieces, FixedPiecesDrawNothingAndIgnoreB) {
    for (int a = 2; a <= 6; ++a) {
        artbench::DrawCount n;
        const std::uint64_t h = hashOf(gfx::paintBulldogFront, a, 0, 120);
        for (int b : {1, -1, 5000, INT_MIN}) EXPECT_EQ(hashOf(gfx::paintBulldogFront, a, b, 120), h) << a << " b " << b;
        EXPECT_EQ(n(), 0) << a;
    }
}

TEST(BulldogPieces, LegsStandOnTheirOwnSidesAsMirrorShapes) {
    const Picture left = artbench::paint(gfx::paintBulldogFront, 7, -1, 300, 300);
    const Picture right = artbench::paint(gfx::paintBulldogFront, 7, 1, 300, 300);
    const artbench::Box l = artbench::inkBox(left), r = artbench::inkBox(right);
    EXPECT_LT(l.x1, 0);
    EXPECT_GT(r.x0, 0);
    EXPECT_NEAR(l.x1, -r.x0, 2);
    EXPECT_GT(artbench::silhouetteIoU(left, right, true), 0.93);
    EXPECT_GT(artbench::mismatch(left, right, true, false), 0.002) << "each its own hair";
    // Any negative b is the left leg, anything else the right one.
    EXPECT_LT(artbench::inkBox(artbench::paint(gfx::paintBulldogFront, 7, -40, 300, 100)).x1, 0);
    EXPECT_GT(artbench::inkBox(artbench::paint(gfx::paintBulldogFront, 7, 0, 300, 100)).x0, 0);
}

// The run of opaque pixels along a column through a point, in units.
double columnRun(const Picture& p, double ux, double uy) {
    const int c = p.col(ux);
    int top = p.row(uy), bottom = top;
    while (top > 0 && p.alpha(c, top - 1) > 128) --top;
    while (bottom < p.px - 1 && p.alpha(c, bottom + 1) > 128) ++bottom;
    return (bottom - top + 1) * p.unitsPerPixel();
}

TEST(BulldogPieces, CollarBandKeepsItsWidthTopAndBottom) {
    const Picture collar = artbench::paint(gfx::paintBulldogFront, 4, 0, 180, 720);
    EXPECT_NEAR(columnRun(collar, 0, -24), 14, 0.6) << "top";
    EXPECT_NEAR(columnRun(collar, 0, 24), 14, 0.6) << "bottom";
    EXPECT_LT(artbench::colourAt(collar, 0, 0).a, 8) << "the neck shows through";
}

TEST(BulldogPieces, PostAndPawsAreCutBySprites) {
    struct Cut {
        int a, b;
        double size;
        bool rim;
    };
    // The post's foot (y 60..70) and the paws (down to 156) pass the edges
    // of their sprites; the link's dark rim ends exactly on its sprite's
    // edge (14 + 8 / 2 = 18); everything else stays inside.
    const Cut cuts[] = {
        {.a = 0, .b = 0, .size = 300, .rim = false}, {.a = 1, .b = 0, .size = 220, .rim = false},
        {.a = 2, .b = 0, .size = 220, .rim = false}, {.a = 3, .b = 0, .size = 20, .rim = false},
        {.a = 4, .b = 0, .size = 180, .rim = false}, {.a = 5, .b = 0, .size = 36, .rim = true},
        {.a = 6, .b = 0, .size = 120, .rim = true},  {.a = 7, .b = -1, .size = 300, .rim = true},
        {.a = 7, .b = 1, .size = 300, .rim = true},
    };
    for (const Cut& c : cuts)
        EXPECT_EQ(artbench::inkOnRim(artbench::paint(gfx::paintBulldogFront, c.a, c.b, c.size, 150)), c.rim)
            << c.a << " b " << c.b;
    const Picture post = artbench::paint(gfx::paintBulldogFront, 6, 0, 120, 240);
    EXPECT_GT(artbench::colourAt(post, 0, 59.5).a, 200) << "cut at its foot";
}

TEST(BulldogPieces, EveryPieceInTheBlocksOfItsEntry) {
    struct Entry {
        int a, b;
        double size;
    };
    // The pieces as the play field asks for them while the dog resolves
    // from blocks of 40, 22, 12 and 6 units.
    const Entry entries[] = {{6, 0, 120}, {7, -1, 300}, {7, 1, 300}, {0, 0, 300}, {5, 0, 36},
                             {4, 0, 180}, {3, 0, 20},   {1, 0, 220}, {2, 0, 220}};
    for (const Entry& e : entries) {
        for (double block : {40.0, 22.0, 12.0, 6.0}) {
            const int px = std::max(2, static_cast<int>(e.size / block));
            artbench::paint(gfx::paintBulldogFront, e.a, e.b, e.size, px);  // fails on a broken state
        }
        artbench::expectStateKept(gfx::paintBulldogFront, e.a, e.b, e.size);
    }
}

}  // namespace
