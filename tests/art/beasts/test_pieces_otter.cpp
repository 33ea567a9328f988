// The space otter's pieces: the side view's open mouth painted first with
// its own draws, the surfacing pieces cut at x = 14, whiskers stopping at
// the snout's edge, the snout cut by its sprite; the front view's heads,
// only one of them open, its torso's light streaks by number, and b never
// read.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w1_kit.h"
#include "art/beasts/painter_bench.h"

namespace {

using artbench::Picture;

// ---- side view -------------------------------------------------------------------------

// The open mouth alone, as the open-mouthed body paints it first: the same
// translation and the body's seed.
void openMouthAlone(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_translate(cr, -6, 0);
    gfx::desert::Rng rng(3535 + 5);
    gfx::desert::otterOpenMouth(cr, rng);
    cairo_restore(cr);
}

TEST(OtterSidePieces, OpenMouthIsPaintedFirstWithItsOwnDraws) {
    const Picture body = artbench::paint(gfx::paintOtterProfile, 5, 0, 230, 920);
    const Picture mouth = artbench::paint(openMouthAlone, 0, 0, 230, 920);
    // Below the head and the body, left of the whiskers, the jaw shows as
    // it was painted from the fresh seed.
    long checked = 0, differ = 0;
    for (int y = body.row(-17); y <= body.row(-10); ++y)
        for (int x = body.col(91); x <= body.col(103); ++x) {
            if (mouth.alpha(x, y) < 250) continue;
            ++checked;
            differ += body.at(x, y) != mouth.at(x, y);
        }
    EXPECT_GT(checked, 300);
    EXPECT_EQ(differ, 0);
    // Between the upper teeth and the jaw the mouth is dark red inside; a
    // closed mouth shows the brown lip there.
    const artbench::Colour open = artbench::meanColour(body, 106, -24, 1.5);
    EXPECT_GT(open.r, 2 * open.g);
    const artbench::Colour closed = artbench::meanColour(artbench::paint(gfx::paintOtterProfile, 0, 0, 230, 920), 106, -24, 1.5);
    EXPECT_LT(closed.r, 2 * closed.g);
}

TEST(OtterSidePieces, SurfacingShowsOnlyRightOfFourteen) {
    struct Surfacing {
        int part, whole;
    };
    for (Surfacing s : {Surfacing{7, 5}, Surfacing{6, 0}}) {
        SCOPED_TRACE(s.part);
        const Picture part = artbench::paint(gfx::paintOtterProfile, s.part, 0, 230, 460);
        const Picture whole = artbench::paint(gfx::paintOtterProfile, s.whole, 0, 230, 460);
        long both = 0, either = 0;
        for (int y = 0; y < part.px; ++y)
            for (int x = 0; x < part.px; ++x) {
                const double ux = part.ux(x);
                if (ux < 13.9) {
                    EXPECT_EQ(part.alpha(x, y), 0) << ux << "," << part.uy(y);
                }
                if (ux < 14.5) continue;
                const bool p = part.alpha(x, y) > 128, w = whole.alpha(x, y) > 128;
                both += p && w;
                either += p || w;
            }
        EXPECT_GT(static_cast<double>(both) / either, 0.93);
        EXPECT_NE(artbench::hash(part), artbench::hash(whole)) << "its own hair";
    }
    // Mirrored, the cut lies at x = -14.
    const artbench::Box box = artbench::inkBox(artbench::paint(gfx::paintOtterProfile, 6, 1, 230, 460));
    EXPECT_NEAR(box.x1, -14, 0.6);
}

TEST(OtterSidePieces, BodiesDifferOnlyInHair) {
    const Picture body = artbench::paint(gfx::paintOtterProfile, 0, 0, 230, 230);
    for (int a : {4, 8, -1}) {
        const Picture other = artbench::paint(gfx::paintOtterProfile, a, 0, 230, 230);
        EXPECT_GT(artbench::silhouetteIoU(body, other), 0.93) << a;
        EXPECT_NE(artbench::hash(other), artbench::hash(body)) << a;
    }
    // The snout and nose pass the sprite's right edge and are cut there;
    // nothing reaches the others.
    const Picture big = artbench::paint(gfx::paintOtterProfile, 0, 0, 230, 460);
    const artbench::Box box = artbench::inkBox(big);
    EXPECT_GT(box.x1, 114.5);
    EXPECT_GT(box.x0, -115);
    EXPECT_GT(box.y0, -115);
    EXPECT_LT(box.y1, 115);
    EXPECT_LT(artbench::colourAt(big, 114, -38).brightness(), 60) << "the dark nose at the edge";
}

TEST(OtterSidePieces, WhiskersStopAtTheSnoutsEdge) {
    int clamped = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        gfx::desert::Rng rng(seed);
        for (int i = 0; i < 8; ++i) {
            const gfx::desert::OtterWhisker w = gfx::desert::otterWhisker(rng, i);
            EXPECT_LE(w.tip.x, 121) << seed << "/" << i;
            clamped += w.tip.x == 121;
            EXPECT_NEAR(w.root.x, 114, 2);
        }
    }
    EXPECT_GT(clamped, 100) << "the straight whiskers reach the edge";
}

TEST(OtterSidePieces, LegsAndTailAboutTheirJoints) {
    for (int a : {1, 2}) {
        const Picture leg = artbench::paint(gfx::paintOtterProfile, a, 0, 60, 240);
        EXPECT_GT(artbench::colourAt(leg, 0, -18).a, 250) << a;
        EXPECT_FALSE(artbench::inkOnRim(leg)) << a;
    }
    const Picture tail = artbench::paint(gfx::paintOtterProfile, 3, 0, 150, 300);
    EXPECT_GT(artbench::colourAt(tail, 62, 0).a, 250) << "the root";
    EXPECT_FALSE(artbench::inkOnRim(tail));
}

// ---- front view ------------------------------------------------------------------------

TEST(OtterFrontPieces, OnlyTwoOpensTheMouth) {
    const Picture open = artbench::paint(gfx::paintOtterFront, 2, 0, 200, 400);
    const artbench::Colour inside = artbench::meanColour(open, 0, -36, 2);
    EXPECT_GT(inside.r, inside.g + 40);
    std::vector<Picture> closed;
    for (int a : {1, 4, 5, -1, -3570}) {
        closed.push_back(artbench::paint(gfx::paintOtterFront, a, 0, 200, 400));
        const artbench::Colour muzzle = artbench::meanColour(closed.back(), 0, -36, 2);
        EXPECT_GT(muzzle.g, 120) << a << ": a cream muzzle, the mouth shut";
        EXPECT_GT(artbench::silhouetteIoU(closed.back(), open), 0.93) << a;
    }
    for (std::size_t i = 0; i < closed.size(); ++i)
        for (std::size_t j = i + 1; j < closed.size(); ++j)
            EXPECT_NE(artbench::hash(closed[i]), artbench::hash(closed[j])) << i << "/" << j << ": hair of its own";
    // The head lies in the upper part of its sprite.
    const artbench::Box box = artbench::inkBox(open);
    EXPECT_LT(box.y1, -20);
    EXPECT_GT(box.y0, -100);
}

TEST(OtterFrontPieces, NeverMirrored) {
    for (int a : {0, 1, 2, 3}) {
        const std::uint64_t h = artbench::hash(artbench::paint(gfx::paintOtterFront, a, 0, 200, 96));
        for (int b : {1, -1, INT_MAX}) EXPECT_EQ(artbench::hash(artbench::paint(gfx::paintOtterFront, a, b, 200, 96)), h) << a;
    }
}

// The colours of the strokes a drawing makes, in order, read from its
// cairo script: red, green, blue and alpha of the source at each stroke.
std::vector<std::array<double, 4>> strokeColours(void (*draw)(cairo_t*)) {
    std::istringstream in(artbench::scriptOf(draw));
    std::vector<std::array<double, 4>> out;
    std::vector<std::string> words;
    std::array<double, 4> source{};
    for (std::string w; in >> w;) {
        if (w == "set-source" && words.size() >= 5 && words.back() == "rgba")
            for (int k = 0; k < 4; ++k) source[k] = std::stod(words[words.size() - 5 + k]);
        if (w == "stroke" || w == "stroke+") out.push_back(source);
        words.push_back(w);
    }
    return out;
}

TEST(OtterFrontPieces, EveryThirdStreakIsLight) {
    const auto colours = strokeColours([](cairo_t* cr) { gfx::paintOtterFront(cr, 0, 0); });
    auto is = [](const std::array<double, 4>& c, unsigned rgb) {
        return std::abs(c[0] - (rgb >> 16) / 255.0) < 1e-5 && std::abs(c[1] - ((rgb >> 8) & 0xFF) / 255.0) < 1e-5 &&
               std::abs(c[2] - (rgb & 0xFF) / 255.0) < 1e-5 && c[3] == 0.35;
    };
    std::vector<bool> light;
    for (const auto& c : colours)
        if (is(c, 0xe0d6c4) || is(c, 0x2a1c14)) light.push_back(is(c, 0xe0d6c4));
    ASSERT_EQ(light.size(), 70u);
    for (std::size_t i = 0; i < light.size(); ++i) EXPECT_EQ(light[i], i % 3 == 0) << "streak " << i;
}

TEST(OtterFrontPieces, PawAndTorso) {
    const Picture paw = artbench::paint(gfx::paintOtterFront, 3, 0, 40, 160);
    EXPECT_FALSE(artbench::inkOnRim(paw));
    EXPECT_GT(artbench::colourAt(paw, 6, 12).brightness(), 150) << "a pale claw";
    // The fringe of hairs under the belly ends on the sprite's lower edge.
    artbench::expectExtent(artbench::paint(gfx::paintOtterFront, 0, 0, 240, 480), {-47.5, -51.5, 48, 100}, 1.5, "torso");
    const Picture torso = artbench::paint(gfx::paintOtterFront, 0, 0, 200, 400);
    EXPECT_GT(artbench::colourAt(torso, 30, 10).brightness(), 200) << "a star on the chest";
    const artbench::Colour chest = artbench::meanColour(torso, 0, -20, 4);
    EXPECT_GT(chest.brightness(), 120) << "a cream chest";
}

}  // namespace
