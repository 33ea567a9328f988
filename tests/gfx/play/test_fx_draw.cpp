// Which layer draws which particle kind, as the GPU layer records it.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "gfx/play/fx.h"

namespace {

using PK = gfx::ParticleKind;

// The fixture base sets up the GPU layer that the recording calls in drawOne need.
class FxDrawTest : public gputest::GpuTest {
protected:
    // Ops recorded by drawGround, draw and drawVeil for one particle.
    struct Counts {
        std::size_t ground, air, veil;
    };
    // One Fx holding the single particle goes through the three passes in turn, at time 1. They
    // share one log, so it is cleared after the first two counts; without that the air count would
    // still hold the ground ops, and the veil count both.
    Counts drawOne(const gfx::Particle& p) {
        gfx::Fx fx;
        fx.particles.push_back(p);
        gfx::View v;
        v.scale = 0.2;
        Counts c{};
        gfx::gpuRecordStart(false);
        fx.drawGround(v, 1);
        c.ground = gfx::gpuRecordLog().size();
        gfx::gpuRecordClear();
        fx.draw(v, 1);
        c.air = gfx::gpuRecordLog().size();
        gfx::gpuRecordClear();
        fx.drawVeil(v, 1);
        c.veil = gfx::gpuRecordLog().size();
        gfx::gpuRecordStop();
        return c;
    }
};

// Born at 0.5 with a life of 2, the particle is a quarter through its life at the time 1 that
// drawOne uses: (1 - 0.5) / 2 = 0.25.
gfx::Particle particle(PK kind, bool ground) {
    gfx::Particle p;
    p.kind = static_cast<std::uint8_t>(kind);
    p.ground = ground;
    p.born = 0.5;
    p.life = 2;
    p.vel = {10, 40};
    p.beast = 0;
    return p;
}

TEST_F(FxDrawTest, EachKindDrawsInItsLayer) {
    struct Case {
        PK kind;
        bool ground;
        std::size_t ground_, air, veil;
    };
    // The ground flag moves Smoke and Dust between the ground and air passes. The other kinds are
    // given the flag that argues against their expected layer where one could: GroundLight draws
    // on the ground with it false, Debris, Swirl and Glow in the air with it true. A Droplet takes
    // three ops, so the counts are ops and not particles.
    const Case cases[] = {
        {.kind = PK::Smoke, .ground = false, .ground_ = 0, .air = 1, .veil = 0},
        {.kind = PK::Smoke, .ground = true, .ground_ = 1, .air = 0, .veil = 0},
        {.kind = PK::Dust, .ground = false, .ground_ = 0, .air = 1, .veil = 0},
        {.kind = PK::Dust, .ground = true, .ground_ = 1, .air = 0, .veil = 0},
        {.kind = PK::GroundLight, .ground = false, .ground_ = 1, .air = 0, .veil = 0},
        {.kind = PK::GroundRing, .ground = false, .ground_ = 1, .air = 0, .veil = 0},
        {.kind = PK::Debris, .ground = true, .ground_ = 0, .air = 1, .veil = 0},
        {.kind = PK::Swirl, .ground = true, .ground_ = 0, .air = 1, .veil = 0},
        {.kind = PK::Glow, .ground = true, .ground_ = 0, .air = 1, .veil = 0},
        {.kind = PK::Spark, .ground = false, .ground_ = 0, .air = 1, .veil = 0},
        {.kind = PK::Droplet, .ground = false, .ground_ = 0, .air = 3, .veil = 0},
        {.kind = PK::Veil, .ground = false, .ground_ = 0, .air = 0, .veil = 1},
    };
    // The kind is printed as a number on failure, with the flag, because the same kind can appear
    // in two rows.
    for (const Case& c : cases) {
        const Counts n = drawOne(particle(c.kind, c.ground));
        EXPECT_EQ(n.ground, c.ground_) << int(c.kind) << " ground " << c.ground;
        EXPECT_EQ(n.air, c.air) << int(c.kind) << " ground " << c.ground;
        EXPECT_EQ(n.veil, c.veil) << int(c.kind) << " ground " << c.ground;
    }
}

TEST_F(FxDrawTest, UnbornOrLifelessParticlesDrawNothing) {
    for (PK kind : {PK::Ring, PK::Smoke, PK::GroundLight, PK::Veil}) {
        gfx::Particle later = particle(kind, false);
        // A birth at 3 lies after the draw time of 1, so the particle must not show yet.
        later.born = 3;
        gfx::Particle lifeless = particle(kind, false);
        // A life of 0 leaves no span to be partway through, so it must be skipped although its
        // birth at 0.5 has passed.
        lifeless.life = 0;
        for (const gfx::Particle& p : {later, lifeless}) {
            const Counts n = drawOne(p);
            EXPECT_EQ(n.ground + n.air + n.veil, 0u) << int(kind);
        }
    }
}

TEST_F(FxDrawTest, VeilReportsWhetherACloudWasDrawn) {
    gfx::Fx fx;
    gfx::View v;
    v.scale = 0.2;
    // The result is false for an Fx with no particles and must turn true once a veil has been
    // added, with the same view and time.
    EXPECT_FALSE(fx.drawVeil(v, 1));
    fx.veil({300, 300}, 100, 0.5, 0, false, true, false);
    EXPECT_TRUE(fx.drawVeil(v, 1));
}

}  // namespace
