// The pieces of the hyena, the buffalo and the rat: every piece's contract
// and mirror rule, seeds, where the pieces reach in their sprites, the
// hyena's fangs and the two portraits built from the pieces, and contact
// sheets of them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/piece_rows.h"
#include "game/anatomy.h"

namespace {

using artbench::Picture;
using piecerows::Piece;
using piecerows::Second;

const std::vector<Piece> kPieces = {
    {.name = "hyena head", .paint = gfx::paintHyenaHead, .a = 0, .size = 330, .second = Second::Mirrors, .drawless = false},
    {.name = "hyena jaw", .paint = gfx::paintHyenaHead, .a = 1, .size = 330, .second = Second::Mirrors, .drawless = false},
    {.name = "hyena mouth", .paint = gfx::paintHyenaHead, .a = 2, .size = 330, .second = Second::Mirrors, .drawless = true},
    {.name = "upper fang", .paint = gfx::paintHyenaFang, .a = 0, .size = 24, .second = Second::Unread, .drawless = true},
    {.name = "lower fang", .paint = gfx::paintHyenaFang, .a = 1, .size = 24, .second = Second::Unread, .drawless = true},
    {.name = "buffalo body", .paint = gfx::paintBisonBody, .a = 0, .size = 270, .second = Second::Mirrors, .drawless = false},
    {.name = "buffalo head", .paint = gfx::paintBisonBody, .a = 1, .size = 300, .second = Second::Mirrors, .drawless = false},
    {.name = "hind leg", .paint = gfx::paintBisonLeg, .a = 0, .size = 80, .second = Second::Unread, .drawless = false},
    {.name = "fore leg", .paint = gfx::paintBisonLeg, .a = 1, .size = 80, .second = Second::Unread, .drawless = false},
    {.name = "rat body", .paint = gfx::paintRatProfile, .a = 0, .size = 220, .second = Second::Mirrors, .drawless = false},
    {.name = "rat foreleg", .paint = gfx::paintRatProfile, .a = 1, .size = 50, .second = Second::Mirrors, .drawless = false},
    {.name = "rat hind leg", .paint = gfx::paintRatProfile, .a = 2, .size = 50, .second = Second::Mirrors, .drawless = false},
    {.name = "tail disc", .paint = gfx::paintRatProfile, .a = 3, .size = 20, .second = Second::Mirrors, .drawless = true},
    {.name = "ringed disc", .paint = gfx::paintRatProfile, .a = 4, .size = 20, .second = Second::Mirrors, .drawless = true},
    {.name = "hyena portrait", .paint = gfx::hyenaPortrait, .a = 0, .size = 330, .second = Second::Unread, .drawless = false},
    {.name = "buffalo portrait", .paint = gfx::buffaloPortrait, .a = 0, .size = 270, .second = Second::Unread, .drawless = false},
};

TEST(RunnerPieces, ContractAndMirrors) {
    for (const Piece& p : kPieces) piecerows::expectContract(p, std::max(96, static_cast<int>(p.size)));
}

TEST(RunnerPieces, Seeds) {
    const piecerows::SeedPair pairs[] = {
        {.name = "hyena head", .paint = gfx::paintHyenaHead, .a0 = 0, .a1 = -5, .size = 330, .same = false},
        {.name = "hyena head, seed 9", .paint = gfx::paintHyenaHead, .a0 = -1818, .a1 = 9 - 1818, .size = 330, .same = true},
        {.name = "buffalo body", .paint = gfx::paintBisonBody, .a0 = 0, .a1 = 2, .size = 270, .same = false, .minIoU = 0.95},
        {.name = "rat body", .paint = gfx::paintRatProfile, .a0 = 0, .a1 = 5, .size = 220, .same = false, .minIoU = 0.96},
    };
    for (const piecerows::SeedPair& s : pairs) piecerows::expectSeedPair(s);
    // Three legs: the light hind leg, the dark fore leg and the dark look
    // with its own hairs.
    const std::uint64_t hind = artbench::hash(artbench::paint(gfx::paintBisonLeg, 0, 0, 80, 160));
    const std::uint64_t fore = artbench::hash(artbench::paint(gfx::paintBisonLeg, 1, 0, 80, 160));
    const std::uint64_t third = artbench::hash(artbench::paint(gfx::paintBisonLeg, 2, 0, 80, 160));
    EXPECT_NE(hind, fore);
    EXPECT_NE(hind, third);
    EXPECT_NE(fore, third);
}

// Where the pieces reach (painter units, tufts and edge hairs included) and
// whether their own sprite cuts them. The hyena's neck runs on past the
// head sprite's left edge (-165), which cuts it straight on purpose; its
// ear tip stands at -154, its nose at 137. The buffalo's head alone spans
// its outline's 80..140 with hairs beyond, which a sprite the body's 270
// would trim from x = 135: the field paints it at 300. The body reaches
// from the tail tuft (-122) to past the hump's front and over its top
// (-92). The rat's whiskers end at x = 108.5 at most, their curves kept
// from bowing out past that, inside the 220-unit sprite; its legs stay
// inside theirs, the claws ending at (18.8, 18.6) and
// (23.8, 18.6).
const piecerows::Reach kReach[] = {
    {.name = "hyena head", .paint = gfx::paintHyenaHead, .a = 0, .b = 0, .size = 330, .extent = {-181, -154, 137, 110}, .rim = true},
    {.name = "hyena jaw", .paint = gfx::paintHyenaHead, .a = 1, .b = 0, .size = 330, .extent = {-69, 3, 123, 72}, .rim = false},
    {.name = "hyena mouth", .paint = gfx::paintHyenaHead, .a = 2, .b = 0, .size = 330, .extent = {-55, 8, 119, 55}, .rim = false},
    {.name = "fang", .paint = gfx::paintHyenaFang, .a = 0, .b = 0, .size = 24, .extent = {-5, -6.4, 5, 10.9}, .rim = false},
    {.name = "buffalo body", .paint = gfx::paintBisonBody, .a = 0, .b = 0, .size = 270, .extent = {-132, -97, 105, 71}, .rim = false},
    {.name = "buffalo head", .paint = gfx::paintBisonBody, .a = 1, .b = 0, .size = 300, .extent = {74, -55, 146, 97}, .rim = false},
    {.name = "buffalo leg", .paint = gfx::paintBisonLeg, .a = 1, .b = 0, .size = 80, .extent = {-14.4, -36, 15.6, 32.4}, .rim = false},
    {.name = "rat body", .paint = gfx::paintRatProfile, .a = 0, .b = 0, .size = 220, .extent = {-104, -52, 109, 41}, .rim = false},
    {.name = "rat foreleg", .paint = gfx::paintRatProfile, .a = 1, .b = 0, .size = 50, .extent = {-9, -22.5, 19.3, 18.9}, .rim = false},
    {.name = "rat hind leg", .paint = gfx::paintRatProfile, .a = 2, .b = 0, .size = 50, .extent = {-12.2, -23.9, 24.3, 18.9}, .rim = false},
    {.name = "tail disc", .paint = gfx::paintRatProfile, .a = 3, .b = 0, .size = 20, .extent = {-9, -9, 9, 9}, .rim = false},
};

TEST(RunnerPieces, ReachInTheirSprites) {
    for (const piecerows::Reach& r : kReach) piecerows::expectReach(r);
    // The whiskers' ends are clamped: unclamped, the longest could reach
    // x = 122.
    const Picture rat = artbench::paint(gfx::paintRatProfile, 0, 0, 260, 1040);
    EXPECT_GT(artbench::inkBox(rat).x1, 108.5);
    EXPECT_LE(artbench::inkBox(rat).x1, 109.25) << "inside the 220-unit sprite";
    for (auto [part, claw] : {std::pair{1, 18.8}, std::pair{2, 23.8}}) {
        const Picture leg = artbench::paint(gfx::paintRatProfile, part, 0, 50, 400);
        EXPECT_NEAR(artbench::inkBox(leg).x1, claw + 0.3, 0.15) << part;
        EXPECT_NEAR(artbench::inkBox(leg).y1, 18.6 + 0.3, 0.15) << part;
        EXPECT_LT(artbench::colourAt(leg, claw - 0.5, 18.3).brightness(), 90) << "a dark claw tip";
    }
}

TEST(RunnerPieces, Colours) {
    struct Probe {
        const char* what;
        gfx::SpritePainter paint;
        int a;
        double size, x, y;
        int minR, maxB;  // at least this red, at most this blue
    };
    const Probe probes[] = {
        {"hyena's golden iris", gfx::paintHyenaHead, 0, 330, 34 + 4.5, -51, 180, 120},
        {"hyena's tawny brow", gfx::paintHyenaHead, 0, 330, 0, -90, 150, 150},
        {"hyena's red lip", gfx::paintHyenaHead, 0, 330, 40, 14, 150, 120},
        {"pink tongue", gfx::paintHyenaHead, 2, 330, 34, 38, 180, 160},
        {"buffalo's orange iris", gfx::paintBisonBody, 1, 270, 116 + 2, 5, 160, 120},
        {"rat's pink nose", gfx::paintRatProfile, 0, 220, 101, 6, 170, 200},
        {"rat's pink foot", gfx::paintRatProfile, 1, 50, 8, 14, 170, 170},
    };
    for (const Probe& p : probes) {
        const artbench::Colour c = artbench::colourAt(artbench::paint(p.paint, p.a, 0, p.size, static_cast<int>(p.size)), p.x, p.y);
        EXPECT_GT(c.a, 100) << p.what;
        EXPECT_GE(c.r, p.minR) << p.what;
        EXPECT_LE(c.b, p.maxB) << p.what;
        EXPECT_GT(c.r, c.b) << p.what;
    }
    // The rat's body is a dull grey-brown.
    const artbench::Colour rat = artbench::meanColour(artbench::paint(gfx::paintRatProfile, 0, 0, 220, 220), -20, 0, 12);
    EXPECT_LT(rat.r - rat.b, 40);
    EXPECT_LT(rat.brightness(), 140);
}

TEST(RunnerPieces, RatTailDiscsDifferOnlyByTheRing) {
    const Picture plain = artbench::paint(gfx::paintRatProfile, 3, 0, 20, 200);
    const Picture ringed = artbench::paint(gfx::paintRatProfile, 4, 0, 20, 200);
    int ring = 0;
    for (int y = 0; y < plain.px; ++y)
        for (int x = 0; x < plain.px; ++x) {
            if (plain.at(x, y) == ringed.at(x, y)) continue;
            const double r = std::hypot(plain.ux(x), plain.uy(y));
            EXPECT_NEAR(r, 8.4, 1) << "a change away from the ring at " << x << ", " << y;
            ++ring;
        }
    EXPECT_GT(ring, 200);
}

// ---- hyena --------------------------------------------------------------------------------

TEST(Hyena, LowerFangIsTheUpperUpsideDown) {
    const Picture upper = artbench::paint(gfx::paintHyenaFang, 0, 0, 24, 96);
    const Picture lower = artbench::paint(gfx::paintHyenaFang, 1, 0, 24, 96);
    EXPECT_LT(artbench::mismatch(lower, upper, false, true), 0.002);
    EXPECT_GT(artbench::mismatch(lower, upper, false, false), 0.05);
    for (int lowerInt : {-1, 5}) EXPECT_EQ(artbench::hash(artbench::paint(gfx::paintHyenaFang, lowerInt, 0, 24, 96)), artbench::hash(lower));
}

// The portrait's head and jaw are the head sprites at 0.78, 30 units right:
// away from the twelve fangs, the portrait equals those two layers drawn
// one over the other under that transform.
TEST(Hyena, PortraitIsTheHeadAndJawPieces) {
    constexpr int kPx = 660;
    const Picture portrait = artbench::paint(gfx::hyenaPortrait, 0, 0, 330, kPx);
    const Picture pieces = artbench::paint(
        [](cairo_t* cr, int, int) {
            cairo_translate(cr, 30, 0);
            cairo_scale(cr, 0.78, 0.78);
            gfx::paintHyenaHead(cr, 0, 0);
            gfx::paintHyenaHead(cr, 1, 0);
        },
        0, 0, 330, kPx);
    long compared = 0, off = 0;
    for (int y = 0; y < kPx; ++y)
        for (int x = 0; x < kPx; ++x) {
            const double hx = (portrait.ux(x) - 30) / 0.78, hy = portrait.uy(y) / 0.78;
            bool nearTooth = false;
            for (int i = 0; i < 12; ++i) {
                const game::Vec2 t = game::profileTooth(i);
                nearTooth = nearTooth || std::hypot(hx - t.x, hy - t.y) < 16;
            }
            if (nearTooth) continue;
            ++compared;
            off += portrait.at(x, y) != pieces.at(x, y);
        }
    EXPECT_GT(compared, kPx * kPx / 2);
    EXPECT_LT(static_cast<double>(off) / compared, 0.001);
    // The fangs are there: light ivory over the lip line.
    const game::Vec2 canine = game::profileTooth(1);
    EXPECT_GT(artbench::colourAt(portrait, 30 + 0.78 * canine.x, 0.78 * (canine.y + 1)).brightness(), 170);
    for (auto [a, b] : {std::pair{3, 99}, std::pair{INT_MIN, INT_MAX}})
        EXPECT_EQ(artbench::hash(artbench::paint(gfx::hyenaPortrait, a, b, 330, 330)),
                  artbench::hash(artbench::paint(gfx::hyenaPortrait, 0, 0, 330, 330)));
}

// ---- buffalo -------------------------------------------------------------------------------

TEST(Buffalo, PortraitLegsAndHead) {
    const Picture portrait = artbench::paint(gfx::buffaloPortrait, 0, 0, 270, 540);
    for (auto [a, b] : {std::pair{3, 99}, std::pair{INT_MIN, INT_MAX}})
        EXPECT_EQ(artbench::hash(artbench::paint(gfx::buffaloPortrait, a, b, 270, 540)), artbench::hash(portrait));
    // The far hind hoof shows alone, faded to 0.85 as one layer; the near
    // one beside it is opaque.
    EXPECT_NEAR(artbench::colourAt(portrait, 0.95 * -71, 0.95 * 89).a, 0.85 * 255, 6);
    EXPECT_GT(artbench::colourAt(portrait, 0.95 * -55, 0.95 * 89).a, 250);
    // The head is turned 10 degrees down about (82, 6): the beard swings
    // back from where it hangs upright.
    auto turned = [](double x, double y) {
        const double t = 0.17453292519943295;
        return std::pair{0.95 * (82 + (x - 82) * std::cos(t) - (y - 6) * std::sin(t)),
                         0.95 * (6 + (x - 82) * std::sin(t) + (y - 6) * std::cos(t))};
    };
    const auto [bx, by] = turned(106, 70);
    EXPECT_GT(artbench::colourAt(portrait, bx, by).a, 200);
    EXPECT_LT(artbench::colourAt(portrait, 0.95 * 110, 0.95 * 86).a, 40) << "nothing where the upright beard would hang";
}

// ---- to be looked at ---------------------------------------------------------------------------

const std::vector<std::string> kOverrun = {"buffalo portrait", "hyena head"};

TEST(RunnerPieces, ContactSheets) { piecerows::writeSheets("pieces-runners", kPieces, kOverrun); }

// Sampled: every piece at its field size and device scale 1, in a sheet of its own.
TEST(RunnerPieces, SampledContactSheet) {
    piecerows::writeSheets("pieces-runners-sampled", kPieces, kOverrun, {1}, {1.0});
}

}  // namespace
