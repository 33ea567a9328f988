// The motion warp's terms and the tuned beast motions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "game/bestiary.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/motion.h"

namespace {

// Sets one amplitude, picked by member pointer, and leaves the others at their defaults, so any
// displacement a test sees comes from that one term. The time, phase and frequencies are fixed,
// which makes each result repeatable.
gfx::Motion only(double gfx::Motion::*amp, double value) {
    gfx::Motion m;
    m.time = 0.37;
    m.phase = 0.1;
    m.breatheFreq = 0.45;
    m.wingFreq = 1.3;
    m.wingEdge = 0.2;
    m.tailFreq = 0.6;
    m.headBobFreq = 0.35;
    m.legFreq = 1.2;
    m.*amp = value;
    return m;
}

// Clears both outputs before the call, so a displacement left from the previous point can't leak
// into this one.
void warpAt(const gfx::Motion& m, double u, double v, double* dx, double* dy) {
    *dx = *dy = 0;
    gfx::motionWarp(u, v, &m, dx, dy);
}

TEST(MotionWarp, NoAmplitudesLeaveTheMeshAsAPlainBlit) {
    const gfx::Motion still;
    std::vector<SDL_Vertex> warped, plain;
    std::vector<int> i1, i2;
    gfx::buildWarpMesh(120, 80, 64, 48, 33, 1, SDL_Color{255, 255, 255, 255}, gfx::motionWarp, &still,
                       16, warped, i1);
    gfx::buildWarpMesh(120, 80, 64, 48, 33, 1, SDL_Color{255, 255, 255, 255}, nullptr, nullptr, 16,
                       plain, i2);
    ASSERT_EQ(warped.size(), plain.size());
    // Positions are compared exactly, not within a tolerance: a warp with nothing to do must not
    // shift a vertex even by rounding.
    for (std::size_t k = 0; k < warped.size(); ++k) {
        EXPECT_EQ(warped[k].position.x, plain[k].position.x);
        EXPECT_EQ(warped[k].position.y, plain[k].position.y);
    }
    EXPECT_EQ(i1, i2);
}

TEST(MotionWarp, BreathingKeepsTheCentreAndTheRimAndMovesRadially) {
    const gfx::Motion m = only(&gfx::Motion::breatheAmp, 0.05);
    double dx = 0, dy = 0;
    warpAt(m, 0.5, 0.5, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    for (auto [u, v] : {std::pair{0.0, 0.5}, std::pair{1.0, 0.5}, std::pair{0.5, 0.0},
                        std::pair{0.5, 1.0}, std::pair{0.0, 0.0}, std::pair{1.0, 1.0}}) {
        warpAt(m, u, v, &dx, &dy);
        EXPECT_EQ(dx, 0) << u << "," << v;
        EXPECT_EQ(dy, 0) << u << "," << v;
    }
    // In between, along the line from the centre.
    warpAt(m, 0.65, 0.3, &dx, &dy);
    // Without this check a zero displacement would pass the next line too.
    EXPECT_NE(dx, 0);
    // A zero cross product means the displacement is parallel to the offset from the centre. Here
    // that offset is (0.15, -0.2), so dx * -0.2 must equal dy * 0.15.
    EXPECT_NEAR(dx * (0.3 - 0.5), dy * (0.65 - 0.5), 1e-15);
}

TEST(MotionWarp, LegsRestOnTheCentreLineAndBetweenTheBands) {
    const gfx::Motion m = only(&gfx::Motion::legAmp, 0.07);
    double dx = 0, dy = 0;
    for (double u = 0; u <= 1.0001; u += 0.02)
        for (double v = 0; v <= 1.0001; v += 0.01) {
            warpAt(m, u, v, &dx, &dy);
            // Still means u from 0.32 to 0.68 at any height, or v from 0.5 to 0.55 at any u. Other
            // points get no check on dy, only that dx stays 0.
            const bool still = std::abs(u - 0.5) <= 0.18 || (v >= 0.5 && v <= 0.55);
            if (still) {
                EXPECT_EQ(dy, 0) << u << "," << v;
            }
            EXPECT_EQ(dx, 0);
        }
    // This point is 0.4 from the centre line and above the gap, so it must move; a warp that did
    // nothing would pass the loop alone.
    warpAt(m, 0.1, 0.3, &dx, &dy);
    EXPECT_NE(dy, 0) << "the front band steps";
}

// Returns the index that beastMotion takes, or -1 for an unknown key, which callers must rule out
// before using it.
int beastNamed(const char* name) {
    for (int i = 0; i < game::beastCount(); ++i)
        if (std::strcmp(game::beastFor(i).key, name) == 0) return i;
    return -1;
}

TEST(BeastMotion, TunedRowsAndLegs) {
    const int penguin = beastNamed("beast.penguin");
    ASSERT_GE(penguin, 0);
    const gfx::Motion p = gfx::beastMotion(penguin);
    EXPECT_DOUBLE_EQ(p.wingAmp, 1.35 * 0.05);
    EXPECT_EQ(p.legAmp, 0) << "on the no-legs list";

    const int kraken = beastNamed("beast.kraken");
    ASSERT_GE(kraken, 0);
    EXPECT_EQ(gfx::beastMotion(kraken).legAmp, 0) << "swims";
    EXPECT_GT(gfx::beastMotion(kraken).swimAmp, 0);

    const int anteater = beastNamed("beast.anteater");
    ASSERT_GE(anteater, 0);
    const gfx::Motion a = gfx::beastMotion(anteater);
    EXPECT_DOUBLE_EQ(a.breatheAmp, 1.5 * 0.012);
    EXPECT_DOUBLE_EQ(a.legAmp, 0.07);
}

TEST(BeastMotion, WalkersStepByTheirFightStyle) {
    int checked = 0;
    for (int i = 0; i < game::beastCount(); ++i) {
        const gfx::Motion m = gfx::beastMotion(i);
        // Beasts without a leg amplitude, such as the penguin and the kraken, have no step to
        // check.
        if (m.legAmp == 0) continue;
        const double expect = game::beastFor(i).bmove == game::BMove::Trot ? 2 : 1.3;
        EXPECT_EQ(m.legFreq, expect) << game::beastFor(i).key;
        EXPECT_EQ(m.headBobFreq, m.legFreq) << game::beastFor(i).key;
        EXPECT_GE(m.headBobAmp, game::beastFor(i).satellites > 0 ? 0.012 : 0.02);
        ++checked;
    }
    // Guards against the loop passing because it skipped nearly everything.
    EXPECT_GT(checked, 10);
    // Beasts with satellites keep their tail still.
    for (int i = 0; i < game::beastCount(); ++i)
        if (game::beastFor(i).satellites > 0) {
            EXPECT_EQ(gfx::beastMotion(i).tailAmp, 0);
            // Exact here, and for legless beasts too, where the loop above only set a lower bound
            // for walkers.
            EXPECT_EQ(gfx::beastMotion(i).headBobAmp, 0.012);
        }
}

}  // namespace
