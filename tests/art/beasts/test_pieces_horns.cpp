// The meteor rhino's and the star stag's pieces: the rhino's draws, its
// legs inside their sprite and its front horn's hot tip farthest right; the
// stag's lit antler points on the tines the fight aims from, the antler
// hanging upside down, and every other part number painting its body.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "art/beasts/beasts.h"
#include "art/beasts/painter_bench.h"
#include "game/anatomy.h"

namespace {

using artbench::Picture;

// ---- meteor rhino -------------------------------------------------------------------

TEST(RhinoPieces, DrawsOfEachPart) {
    struct Draws {
        int part;
        long draws;
        const char* note;
    };
    // 1300 for every hide shape (260 pores of five draws).
    const Draws table[] = {
        {.part = 0, .draws = 1300 + 7 * 3, .note = "body and its seven glints"},
        {.part = 1, .draws = 2 * 1300 + 2 * 4 * 4, .note = "ear, head and two horns of four cracks"},
        {.part = 2, .draws = 1300, .note = "near leg"},
        {.part = 3, .draws = 1300, .note = "far leg"},
    };
    for (const Draws& d : table)
        for (int mirror : {0, 1}) {
            artbench::DrawCount n;
            artbench::paint(gfx::paintRhinoProfile, d.part, mirror, d.part < 2 ? 270 : 80, 64);
            EXPECT_EQ(n(), d.draws) << d.note << " mirror " << mirror;
        }
}

TEST(RhinoPieces, LegsInsideTheirSprite) {
    // Extents as drawn: the smooth outline swings two or three units past
    // its corner points, and the round foot's outline ends on the lower edge
    // of the 80-unit sprite.
    struct Leg {
        int part;
        artbench::Box extent;
    };
    for (const Leg& l : {Leg{2, {-18.6, -36, 18.6, 40}}, Leg{3, {-20.8, -36, 19, 40}}}) {
        SCOPED_TRACE(l.part);
        artbench::expectExtent(artbench::paint(gfx::paintRhinoProfile, l.part, 0, 100, 400), l.extent, 0.8, "leg");
        const Picture leg = artbench::paint(gfx::paintRhinoProfile, l.part, 0, 80, 320);
        EXPECT_GT(artbench::colourAt(leg, 0, -28).a, 250) << "the hip lies on the leg";
        EXPECT_LT(artbench::colourAt(leg, 0, 37).brightness(), 80) << "a dark toenail at the foot";
    }
    EXPECT_NE(artbench::hash(artbench::paint(gfx::paintRhinoProfile, 2, 0, 80, 160)),
              artbench::hash(artbench::paint(gfx::paintRhinoProfile, 3, 0, 80, 160)));
}

TEST(RhinoPieces, BodyAndHeadInsideWithTheHornTipFarthestRight) {
    const Picture body = artbench::paint(gfx::paintRhinoProfile, 0, 0, 270, 540);
    const Picture head = artbench::paint(gfx::paintRhinoProfile, 1, 0, 270, 1080);
    EXPECT_FALSE(artbench::inkOnRim(body));
    EXPECT_FALSE(artbench::inkOnRim(head));
    // The tip (150, -70) of the design lands on (123, -73); only its glow
    // reaches a little farther, and only there.
    const artbench::Box box = artbench::inkBox(head, 40);
    EXPECT_GT(box.x1, 123);
    EXPECT_LT(box.x1, 127);
    EXPECT_GT(artbench::colourAt(head, 125, -73).a, 40);
    for (double y : {-80.0, -66.0}) EXPECT_EQ(artbench::colourAt(head, 125, y).a, 0) << y;
    const artbench::Colour tip = artbench::meanColour(head, 123, -73, 2.5);
    EXPECT_GT(tip.brightness(), 150) << "a hot tip";
    EXPECT_GT(tip.r, tip.b + 40);
    EXPECT_LT(artbench::inkBox(body).x1, box.x1 - 30) << "the body stays behind the head";
    // The tail hangs at the far left.
    EXPECT_NEAR(artbench::inkBox(body).x0, -126, 3);
}

// ---- star stag --------------------------------------------------------------------------

TEST(StagPieces, LitPointsOnTheTines) {
    struct Antler {
        int part, mirror;
        double sx, sy;  // where a tine lands: (sx (x - 100), sy (y + 110))
    };
    const Antler antlers[] = {{2, 0, 1, 1}, {2, 1, -1, 1}, {3, 0, 1, -1}, {3, 1, -1, -1}};
    for (const Antler& a : antlers) {
        const Picture pic = artbench::paint(gfx::paintStagFront, a.part, a.mirror, 300, 600);
        EXPECT_FALSE(artbench::inkOnRim(pic));
        // The base of the beam sits on the head's antler root.
        EXPECT_GT(artbench::colourAt(pic, -100 * a.sx, 110 * a.sy).a, 200);
        for (int k = 1; k <= 5; ++k) {
            const game::Vec2 t = game::kStagTines[k];
            const artbench::Colour c = artbench::colourAt(pic, a.sx * (t.x - 100), a.sy * (t.y + 110));
            EXPECT_GT(c.brightness(), 235) << "tine " << k << " part " << a.part << " mirror " << a.mirror;
            EXPECT_GT(c.a, 240) << "tine " << k;
        }
    }
}

TEST(StagPieces, UpsideDownAntlerHasItsOwnSparkles) {
    const Picture up = artbench::paint(gfx::paintStagFront, 2, 0, 300, 300);
    const Picture down = artbench::paint(gfx::paintStagFront, 3, 0, 300, 300);
    EXPECT_GT(artbench::silhouetteIoU(up, down, false, true), 0.97);
    EXPECT_GT(artbench::mismatch(up, down, false, true), 0.001) << "seed 3942, not 3941";
}

TEST(StagPieces, EveryOtherPartIsTheBody) {
    const Picture body = artbench::paint(gfx::paintStagFront, 0, 0, 300, 150);
    for (int part : {-1, 6, 100, INT_MIN}) {
        const Picture p = artbench::paint(gfx::paintStagFront, part, 0, 300, 150);
        EXPECT_GT(artbench::silhouetteIoU(p, body), 0.9) << part;
        EXPECT_NE(artbench::hash(p), artbench::hash(body)) << part << ": its seed follows the number";
    }
    // The pieces the play field turns about given points keep them inked.
    const Picture leg = artbench::paint(gfx::paintStagFront, 5, 0, 160, 320);
    EXPECT_GT(artbench::colourAt(leg, 0, -68).a, 200) << "the foreleg's top";
    EXPECT_LT(artbench::colourAt(leg, -2, 54).brightness(), 60) << "a dark hoof";
    const Picture head = artbench::paint(gfx::paintStagFront, 1, 0, 160, 320);
    for (double s : {-1.0, 1.0}) {
        EXPECT_GT(artbench::colourAt(head, 20 * s, -48).a, 200) << "antler root";
        EXPECT_LT(artbench::colourAt(head, 26 * s, -17).brightness(), 75) << "eye";
    }
}

}  // namespace
