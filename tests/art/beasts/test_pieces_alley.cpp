// The pieces of the raccoon with its backpack, the lying cat and the crow:
// every piece's contract and mirror rule, seeds, where the pieces reach in
// their sprites, the joints the play field turns them about, colours at
// named features, and contact sheets of them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/piece_rows.h"

namespace {

using artbench::Picture;
using piecerows::Piece;
using piecerows::Second;

const std::vector<Piece> kPieces = {
    {.name = "raccoon body", .paint = gfx::paintRaccoonProfile, .a = 0, .size = 230, .second = Second::Mirrors, .drawless = false},
    {.name = "raccoon front leg", .paint = gfx::paintRaccoonProfile, .a = 1, .size = 56, .second = Second::Mirrors, .drawless = false},
    {.name = "raccoon hind leg", .paint = gfx::paintRaccoonProfile, .a = 2, .size = 56, .second = Second::Mirrors, .drawless = false},
    {.name = "raccoon tail", .paint = gfx::paintRaccoonProfile, .a = 3, .size = 120, .second = Second::Mirrors, .drawless = false},
    {.name = "pack", .paint = gfx::paintRaccoonPack, .a = 0, .size = 80, .second = Second::Unread, .drawless = false},
    {.name = "pack lid", .paint = gfx::paintRaccoonPack, .a = 1, .size = 80, .second = Second::Unread, .drawless = true},
    {.name = "pack tube", .paint = gfx::paintRaccoonPack, .a = 2, .size = 80, .second = Second::Unread, .drawless = true},
    {.name = "cat body", .paint = gfx::paintCatLying, .a = 0, .size = 520, .second = Second::Unread, .drawless = false},
    {.name = "cat head", .paint = gfx::paintCatLying, .a = 1, .size = 240, .second = Second::Unread, .drawless = false},
    {.name = "cat pupil", .paint = gfx::paintCatLying, .a = 2, .size = 24, .second = Second::Unread, .drawless = true},
    {.name = "cat open mouth", .paint = gfx::paintCatLying, .a = 3, .size = 240, .second = Second::Unread, .drawless = true},
    {.name = "crow body", .paint = gfx::paintCrowProfile, .a = 0, .size = 220, .second = Second::Mirrors, .drawless = false},
    {.name = "crow head", .paint = gfx::paintCrowProfile, .a = 1, .size = 180, .second = Second::Mirrors, .drawless = false},
    {.name = "crow legs", .paint = gfx::paintCrowProfile, .a = 2, .size = 80, .second = Second::Mirrors, .drawless = true},
    {.name = "crow wing", .paint = gfx::paintCrowProfile, .a = 3, .size = 200, .second = Second::Mirrors, .drawless = false},
};

TEST(AlleyPieces, ContractAndMirrors) {
    for (const Piece& p : kPieces) piecerows::expectContract(p, std::max(96, static_cast<int>(p.size)));
    // Any non-zero second int is the one mirror.
    for (int b : {5, -2})
        EXPECT_EQ(artbench::hash(artbench::paint(gfx::paintRaccoonProfile, 0, b, 230, 230)),
                  artbench::hash(artbench::paint(gfx::paintRaccoonProfile, 0, 1, 230, 230)))
            << b;
}

TEST(AlleyPieces, Seeds) {
    const piecerows::SeedPair pairs[] = {
        {.name = "cat body", .paint = gfx::paintCatLying, .a0 = 0, .a1 = 4, .size = 520, .same = false},
        {.name = "cat body, seed 9", .paint = gfx::paintCatLying, .a0 = -2424, .a1 = 9 - 2424, .size = 520, .same = true},
        {.name = "raccoon body", .paint = gfx::paintRaccoonProfile, .a0 = 0, .a1 = 4, .size = 230, .same = false, .minIoU = 0.96},
        {.name = "raccoon body, other values", .paint = gfx::paintRaccoonProfile, .a0 = -1, .a1 = 7, .size = 230, .same = false, .minIoU = 0.96},
        {.name = "crow body", .paint = gfx::paintCrowProfile, .a0 = 0, .a1 = 4, .size = 220, .same = false},
        {.name = "crow body, seed 9", .paint = gfx::paintCrowProfile, .a0 = -2626, .a1 = 9 - 2626, .size = 220, .same = true},
        {.name = "pack", .paint = gfx::paintRaccoonPack, .a0 = 0, .a1 = 3, .size = 80, .same = false},
    };
    for (const piecerows::SeedPair& s : pairs) piecerows::expectSeedPair(s);
}

// The cat's head with its ear tips and whiskers stays inside its 240-unit
// sprite, and its body, pupil and mouth reach as far as they were drawn
// to. The crow's body spans x -105..62, y -45..88, its head -18..82 by
// -39..26. The raccoon's whiskers end on its body sprite's right edge
// (115) and the crow's first four wing feathers run past the top of
// theirs (feather 0 to about (-20, -131)), both on purpose. The raccoon's
// hairs stand up to nine units past its body outline (-86), and its legs'
// tufts and hairs a unit or two past their 56-unit sprite at the hip (under
// the body) and below the paw; the pack's loose strap end, 5 wide, ends at
// y = 40 and so runs 2.5 past the pack sprite's bottom edge.
const piecerows::Reach kReach[] = {
    {.name = "raccoon body", .paint = gfx::paintRaccoonProfile, .a = 0, .b = 0, .size = 230, .extent = {-93, -65, 115.3, 42}, .rim = true},
    {.name = "raccoon front leg", .paint = gfx::paintRaccoonProfile, .a = 1, .b = 0, .size = 56, .extent = {-12, -27, 20, 28}, .rim = true},
    {.name = "raccoon hind leg", .paint = gfx::paintRaccoonProfile, .a = 2, .b = 0, .size = 56, .extent = {-15.4, -29.3, 19.7, 28.8}, .rim = true},
    {.name = "raccoon tail", .paint = gfx::paintRaccoonProfile, .a = 3, .b = 0, .size = 120, .extent = {-53.6, -15.2, 59.2, 32}, .rim = false},
    {.name = "mirrored tail", .paint = gfx::paintRaccoonProfile, .a = 3, .b = 1, .size = 120, .extent = {-59.2, -15.2, 53.6, 32}, .rim = false},
    {.name = "pack", .paint = gfx::paintRaccoonPack, .a = 0, .b = 0, .size = 80, .extent = {-37.2, -24.6, 37.2, 42.5}, .rim = true},
    {.name = "pack lid", .paint = gfx::paintRaccoonPack, .a = 1, .b = 0, .size = 80, .extent = {-35.4, -34.2, 33, -6}, .rim = false},
    {.name = "pack tube", .paint = gfx::paintRaccoonPack, .a = 2, .b = 0, .size = 80, .extent = {-11.4, -39.6, 11.4, 9.6}, .rim = false},
    {.name = "cat body", .paint = gfx::paintCatLying, .a = 0, .b = 0, .size = 520, .extent = {-187, -104, 182, 175}, .rim = false},
    {.name = "cat head", .paint = gfx::paintCatLying, .a = 1, .b = 0, .size = 240, .extent = {-115, -115, 115, 95}, .rim = false},
    {.name = "cat pupil", .paint = gfx::paintCatLying, .a = 2, .b = 0, .size = 24, .extent = {-3.5, -11.5, 3.5, 11.5}, .rim = false},
    {.name = "cat mouth", .paint = gfx::paintCatLying, .a = 3, .b = 0, .size = 240, .extent = {-27, 36, 27, 76}, .rim = false},
    {.name = "crow body", .paint = gfx::paintCrowProfile, .a = 0, .b = 0, .size = 220, .extent = {-105, -45, 62, 88}, .rim = false},
    {.name = "crow head", .paint = gfx::paintCrowProfile, .a = 1, .b = 0, .size = 180, .extent = {-18, -39, 82, 26}, .rim = false},
    {.name = "crow legs", .paint = gfx::paintCrowProfile, .a = 2, .b = 0, .size = 80, .extent = {-15, -1.8, 23.4, 39.6}, .rim = false},
    {.name = "crow wing", .paint = gfx::paintCrowProfile, .a = 3, .b = 0, .size = 200, .extent = {-90, -133, 12, 12}, .rim = true},
};

TEST(AlleyPieces, ReachInTheirSprites) {
    for (const piecerows::Reach& r : kReach) piecerows::expectReach(r);
}

// The points the play field turns pieces about lie on them.
TEST(AlleyPieces, Joints) {
    struct Joint {
        const char* what;
        gfx::SpritePainter paint;
        int a, b;
        double size, x, y;
    };
    const Joint joints[] = {
        {"front leg top", gfx::paintRaccoonProfile, 1, 0, 56, 0, -20},
        {"tail root", gfx::paintRaccoonProfile, 3, 0, 120, 48, 0},
        {"mirrored tail root", gfx::paintRaccoonProfile, 3, 1, 120, -48, 0},
        {"lid hinge", gfx::paintRaccoonPack, 1, 0, 80, -29, -22},
        {"tube knob", gfx::paintRaccoonPack, 2, 0, 80, 0, 0},
        {"wing root", gfx::paintCrowProfile, 3, 0, 200, -4, 0},
    };
    for (const Joint& j : joints) {
        const Picture p = artbench::paint(j.paint, j.a, j.b, j.size, static_cast<int>(4 * j.size));
        EXPECT_GT(artbench::colourAt(p, j.x, j.y).a, 200) << j.what;
    }
}

TEST(AlleyPieces, Colours) {
    auto at = [](gfx::SpritePainter paint, int a, double size, double x, double y) {
        return artbench::meanColour(artbench::paint(paint, a, 0, size, static_cast<int>(2 * size)), x, y, 2);
    };
    // The tube's bands from pink at the knob up to purple.
    const unsigned kBands[5] = {0xff5fa0, 0xff9a30, 0x50a0ff, 0x60e070, 0xb070ff};
    const Picture tube = artbench::paint(gfx::paintRaccoonPack, 2, 0, 80, 640);
    for (int i = 0; i < 5; ++i) {
        const artbench::Colour c = artbench::colourAt(tube, 0, -12 - 4 * i);
        int nearest = 0;
        double best = 1e9;
        for (int k = 0; k < 5; ++k) {
            const double d = std::abs(c.r - (kBands[k] >> 16 & 0xFF)) + std::abs(c.g - (kBands[k] >> 8 & 0xFF)) +
                             std::abs(c.b - (kBands[k] & 0xFF));
            if (d < best) best = d, nearest = k;
        }
        EXPECT_EQ(nearest, i) << "band at y = " << -12 - 4 * i;
    }
    // The cat: orange fur, a cream belly, green eyes without pupils.
    const artbench::Colour fur = at(gfx::paintCatLying, 0, 520, -120, -20);
    EXPECT_GT(fur.r, fur.g + 40);
    EXPECT_GT(fur.g, fur.b + 20);
    const artbench::Colour belly = at(gfx::paintCatLying, 0, 520, 0, 70);
    EXPECT_GT(belly.brightness(), fur.brightness() + 30);
    for (double s : {-1.0, 1.0}) {
        const artbench::Colour eye = at(gfx::paintCatLying, 1, 240, 40 * s, -10);
        EXPECT_GT(eye.g, eye.b + 30) << s;
        EXPECT_GT(eye.brightness(), 120) << "no pupil painted in, " << s;
    }
    const artbench::Colour pupil = at(gfx::paintCatLying, 2, 24, 0, 6);
    EXPECT_LT(pupil.brightness(), 30);
    const artbench::Colour tongue = at(gfx::paintCatLying, 3, 240, 0, 68);
    EXPECT_GT(tongue.r, tongue.g + 60);
    // The raccoon: grey coat, black mask.
    const artbench::Colour coat = at(gfx::paintRaccoonProfile, 0, 230, -30, -10);
    EXPECT_LT(std::abs(coat.r - coat.b), 30);
    EXPECT_LT(at(gfx::paintRaccoonProfile, 0, 230, 70, -14).brightness(), 50);
    // The crow: near black, its back with a blue sheen.
    const artbench::Colour crow = at(gfx::paintCrowProfile, 0, 220, 20, 20);
    EXPECT_LT(crow.brightness(), 50);
    const artbench::Colour back = at(gfx::paintCrowProfile, 0, 220, 10, -30);
    EXPECT_GT(back.b, back.r);
}

// ---- to be looked at ---------------------------------------------------------------------------

TEST(AlleyPieces, ContactSheets) {
    piecerows::writeSheets("pieces-alley", kPieces,
                           {"crow wing", "pack", "raccoon body", "raccoon front leg", "raccoon hind leg"});
}

}  // namespace
