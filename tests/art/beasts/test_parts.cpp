// The part sprites: every kind in the colours of its world, the kinds that
// share a picture, the world clamp, the ivory horn and the barrel.
#include <gtest/gtest.h>

#include <map>

#include "art/beasts/beasts.h"
#include "art/beasts/painter_bench.h"

namespace {

using artbench::Picture;

Picture part(int kind, int world, double scale = 1) { return artbench::paint(gfx::paintBeastPart, kind, world, 64, 128, scale); }

TEST(BeastParts, EveryKindInEveryWorld) {
    const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 255, 256};
    const int worlds[] = {-1, 0, 5, 9, 10};
    std::map<std::pair<int, int>, std::uint64_t> hashes;
    auto H = [&](int k, int w) { return hashes[std::make_pair(k, w)]; };
    std::vector<picturesheet::Picture> cells;
    for (int w : worlds)
        for (int k : kinds) {
            const Picture p = part(k, w);
            EXPECT_FALSE(p.blank()) << "kind " << k << " world " << w;
            EXPECT_FALSE(artbench::inkOnRim(p)) << "kind " << k << " world " << w;
            hashes[std::make_pair(k, w)] = artbench::hash(p);
            artbench::expectStateKept(gfx::paintBeastPart, k, w, 64);
            if (w >= 0 && w <= 9) cells.push_back(artbench::sheetPicture(std::to_string(k) + " w" + std::to_string(w), p));
        }
    picturesheet::writeSheet("beast-parts", cells, 12);

    for (int w : worlds) {
        EXPECT_EQ(H(9, w), H(8, w)) << "world " << w;
        EXPECT_EQ(H(255, w), H(8, w)) << "world " << w;
        EXPECT_EQ(H(256, w), H(0, w)) << "256 keeps only its low byte";
        EXPECT_EQ(H(6, w), H(6, 0)) << "the horn is ivory everywhere";
    }
    for (int k : kinds) {
        EXPECT_EQ(H(k, -1), H(k, 0)) << "kind " << k;
        EXPECT_EQ(H(k, 10), H(k, 9)) << "kind " << k;
    }
    // Kinds are different pictures, and worlds colour them differently.
    for (int k = 0; k <= 8; ++k)
        for (int j = k + 1; j <= 8; ++j) EXPECT_NE(H(k, 0), H(j, 0)) << k << " vs " << j;
    for (int k : {0, 1, 2, 3, 4, 5, 7, 8}) EXPECT_NE(H(k, 0), H(k, 5)) << "kind " << k;
}

// Probes at named features, in the colours of the tone table.
TEST(BeastParts, ColoursFollowTheWorldTone) {
    // World 1's fan: blade tips white, the hub in its dark accent (reddish).
    const Picture fan = part(1, 1);
    double brightest = 0;
    for (int y = fan.row(-28); y < fan.row(-12); ++y)
        for (int x = 0; x < fan.px; ++x)
            if (fan.alpha(x, y) > 128) brightest = std::max(brightest, artbench::unpremultiply(fan.at(x, y)).brightness());
    EXPECT_GT(brightest, 200) << "blades fade to white at their tips";
    const artbench::Colour hub = artbench::colourAt(fan, 0, 2);
    EXPECT_GT(hub.r, hub.b + 40);
    // World 0's star: its upright ray runs from cyan toward white.
    const artbench::Colour glow = artbench::colourAt(part(4, 0), 0, -20);
    EXPECT_GT(glow.b, glow.r);
    // The horn: ivory, warm and light.
    const artbench::Colour horn = artbench::colourAt(part(6, 3), 0, -5);
    EXPECT_GT(horn.r, 150);
    EXPECT_GE(horn.r, horn.b);
    // The plain shell of world 6 is greenish.
    const artbench::Colour shell = artbench::colourAt(part(8, 6), 0, 0);
    EXPECT_GT(shell.g, shell.r);
}

TEST(BeastParts, DeviceScaleTwoIsTheSamePictureFiner) {
    for (int k : {0, 3, 5}) {
        const Picture one = part(k, 2), two = part(k, 2, 2);
        EXPECT_EQ(two.px, 2 * one.px);
        const artbench::Box a = artbench::inkBox(one), b = artbench::inkBox(two);
        EXPECT_NEAR(a.x0, b.x0, 1);
        EXPECT_NEAR(a.y1, b.y1, 1);
    }
}

TEST(BeastParts, BarrelIgnoresItsSecondInt) {
    for (int w : {0, 4, 9}) {
        const Picture b0 = artbench::paint(gfx::paintBeastBarrel, w, 0, 64, 128);
        EXPECT_FALSE(b0.blank());
        EXPECT_EQ(artbench::hash(b0), artbench::hash(artbench::paint(gfx::paintBeastBarrel, w, 7, 64, 128)));
        artbench::expectStateKept(gfx::paintBeastBarrel, w, 0, 64);
        // It points up: the muzzles reach y = -30, nothing below the hub.
        const artbench::Box box = artbench::inkBox(b0);
        EXPECT_NEAR(box.y0, -30, 1.5);
        EXPECT_LT(box.y1, 12);
    }
    EXPECT_NE(artbench::hash(artbench::paint(gfx::paintBeastBarrel, 0, 0, 64, 128)),
              artbench::hash(artbench::paint(gfx::paintBeastBarrel, 5, 0, 64, 128)));
}

}  // namespace
