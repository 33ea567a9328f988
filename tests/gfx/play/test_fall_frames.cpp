// A beast's fall drawn with its blown-up puffs, fireballs and lights taken
// as soft copies, against the same frames drawn the exact way: within the
// bound the player cannot see (PSNR of 40 dB or more, at most one pixel in
// a thousand off by more than 16 in a channel), and nothing but the
// particles' pixels moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_simd.h"
#include "gfx/play/frame_fixture.h"
#include "gfx/play/fx.h"
#include "gfx/play/play_scene.h"
#include "gfx/play/render.h"
#include "support/wait.h"

namespace {

struct Diff {
    double psnr = 0;
    double farShare = 0;  // pixels off by more than 16 in a channel
    int changed = 0;
};

Diff diff(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    double sum = 0;
    std::size_t far = 0;
    Diff d;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16}) {
            const int e = int(a[i] >> shift & 0xFF) - int(b[i] >> shift & 0xFF);
            sum += double(e) * e;
            worst = std::max(worst, std::abs(e));
        }
        far += worst > 16;
        d.changed += worst > 0;
    }
    const double mse = sum / (3.0 * double(a.size()));
    d.psnr = mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
    d.farShare = double(far) / double(a.size());
    return d;
}

class FallFrameTest : public framefix::FrameTest {
protected:
    FallFrameTest() {
        kW = 300;
        kH = 400;
        // Smooth sampling, as the game asks for before making its renderer.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    }
    ~FallFrameTest() override { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr); }
    // With grouped, copies are grouped and the rows shared with the row
    // helper as split says, as the game's frames of a full-HD window are.
    std::vector<std::uint32_t> frame(const game::World& w, const gfx::Fx& fx, double t, bool exact,
                                     gfx::RowSplit split = gfx::RowSplit::Off, bool grouped = false) {
        gfx::gpuSplitRows(split);
        gfx::gpuExactSoftCopies(exact);
        gfx::View v;
        v.scale = 0.5;
        v.time = t;
        // The pictures the painter threads paint, painted first.
        for (int i = 0; i < 2; ++i) {
            begin();
            gfx::drawWorld(w, v, fx, t, {});
            testsupport::waitUntil([] { return gfx::gpuAsyncQueued() == 0; }, [] {
                gfx::gpuPumpAsync(10);
                SDL_Delay(1);
            });
        }
        begin();
        gfx::gpuGroupCopies(grouped);
        gfx::drawWorld(w, v, fx, t, {});
        gfx::gpuGroupCopies(false);
        gfx::gpuFlush();
        auto px = pixels();
        gfx::gpuExactSoftCopies(false);
        gfx::gpuSplitRows(gfx::RowSplit::Shared);
        return px;
    }
    // Level 45's beast falling: at each of its moments (seconds), each(world,
    // effects, time, moment).
    template <class F>
    void atFallMoments(std::initializer_list<double> moments, F&& each) {
        game::World w = playscene::sceneWorld(45);
        gfx::Fx fx;
        fx.setLevel(2);
        fx.bigExplosion(playscene::bossOf(w).pos, 160, 0);
        double t = 0;
        for (const double moment : moments) {
            for (; t < moment; t += 1.0 / 60) fx.update(1.0 / 60, t, 0);
            each(w, fx, t, moment);
        }
    }
};

// Moments of a fall: its first small explosions, their smoke grown, the
// beast's own explosion with its shock ring, and its smoke spreading.
TEST_F(FallFrameTest, SoftParticlesStayWithinTheBoundOfTheExactOnes) {
    int softFrames = 0;
    atFallMoments({0.4, 1.2, 2.7, 3.3}, [&](const game::World& w, const gfx::Fx& fx, double t, double moment) {
        const auto exact = frame(w, fx, t, true);
        const auto soft = frame(w, fx, t, false);
        const Diff d = diff(exact, soft);
        EXPECT_GE(d.psnr, 40) << "at " << moment << " s";
        EXPECT_LE(d.farShare, 0.001) << "at " << moment << " s";
        softFrames += d.changed > 0;
        writePng(soft, kW, kH, "fall-" + std::to_string(int(moment * 10)));
    });
    // The beast's own explosion blows its smoke up far enough to be soft.
    EXPECT_GE(softFrames, 2);
}

// A beast's fire as the neon dragon leaves it: puffs of smoke and
// fireballs lo to hi times their pictures' size, scattered and turned.
gfx::Fx firePuffs(double lo, double hi) {
    gfx::Fx fx;
    std::uint32_t x = 0x2545F491u;
    auto rnd = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return (x & 0xFFFF) / 65536.0;
    };
    for (int i = 0; i < 90; ++i) {
        const bool fire = i % 3 == 0;
        gfx::Particle p;
        p.kind = static_cast<std::uint8_t>(fire ? gfx::ParticleKind::Fireball : gfx::ParticleKind::Smoke);
        p.pos = {600 * rnd(), 800 * rnd()};
        // The smoke pictures are 60 units, the fireballs' 50.
        p.size0 = p.size1 = (fire ? 50 : 60) * (lo + (hi - lo) * rnd());
        p.angle = 360 * rnd();
        p.variant = static_cast<std::uint8_t>(i % 6);
        p.life = 2;
        p.alpha = 0.45;
        p.rgb0 = p.rgb1 = 0x5A5A60;
        fx.particles.push_back(p);
    }
    return fx;
}

// Puffs two to three times their pictures' size are drawn soft into the
// layer; one to two times, each sampled at every pixel straight from its
// picture. Both within the bound.
TEST_F(FallFrameTest, PuffsStayWithinTheBoundAtEachPath) {
    struct Case {
        double lo, hi;
        const char* name;
    };
    for (const Case& c : {Case{2, 3, "fire-puffs"}, Case{1, 2, "fire-puffs-small"}}) {
        SCOPED_TRACE(c.name);
        game::World w = playscene::sceneWorld(30);
        const gfx::Fx fx = firePuffs(c.lo, c.hi);
        const auto exact = frame(w, fx, 0.5, true);
        const auto soft = frame(w, fx, 0.5, false);
        const Diff d = diff(exact, soft);
        EXPECT_GE(d.psnr, 40);
        EXPECT_LE(d.farShare, 0.001);
        writePng(soft, kW, kH, c.name);
    }
}

// The soft copies' wide loops (the sampling kernel, the layer's counting
// and its laying over) give the plain loops' bytes, in a fall and in fire.
TEST_F(FallFrameTest, SoftParticlesWideAsPlain) {
    atFallMoments({0.4, 1.2, 2.7}, [&](const game::World& w, const gfx::Fx& fx, double t, double moment) {
        const auto wide = frame(w, fx, t, false);
        gfx::detail::forcePlainLoops(true);
        const auto plain = frame(w, fx, t, false);
        gfx::detail::forcePlainLoops(false);
        EXPECT_EQ(hash(wide), hash(plain)) << "at " << moment << " s";
    });
}

// Held with the exact copies and drawn band by band by both threads, the
// soft copies give the bytes they give drawn one by one: each band samples
// the rows on its edge again, and the runs end where they did.
TEST_F(FallFrameTest, SoftParticlesSharedInBandsAreTheSame) {
    atFallMoments({0.4, 1.2, 2.7}, [&](const game::World& w, const gfx::Fx& fx, double t, double moment) {
        const auto alone = frame(w, fx, t, false);
        EXPECT_EQ(hash(frame(w, fx, t, false, gfx::RowSplit::Halves, true)), hash(alone)) << "at " << moment << " s";
    });
}

// Outside the particles, and in a frame without them, every byte is the
// exact one: the layer touches only what its copies cover.
TEST_F(FallFrameTest, OnlyTheParticlesPixelsMove) {
    game::World w = playscene::sceneWorld(45);
    gfx::Fx none;
    EXPECT_EQ(hash(frame(w, none, 5, false)), hash(frame(w, none, 5, true)));
    // Two big puffs of smoke over each other and a fireball, each a
    // soft copy at three times its picture's size or more, and a puff at
    // one and a half times, sampled at every pixel.
    gfx::Fx fx;
    auto particle = [&](gfx::ParticleKind kind, game::Vec2 pos, double size, double angle) {
        gfx::Particle p;
        p.kind = static_cast<std::uint8_t>(kind);
        p.pos = pos;
        p.size0 = p.size1 = size;
        p.angle = angle;
        p.life = 2;
        p.alpha = 0.6;
        p.rgb0 = p.rgb1 = 0x3A3A42;
        fx.particles.push_back(p);
    };
    particle(gfx::ParticleKind::Smoke, {200, 300}, 200, 30);
    particle(gfx::ParticleKind::Smoke, {230, 280}, 220, 100);
    particle(gfx::ParticleKind::Fireball, {420, 500}, 180, 65);
    particle(gfx::ParticleKind::Smoke, {480, 150}, 90, 40);
    const auto exact = frame(w, fx, 0.5, true);
    const auto soft = frame(w, fx, 0.5, false);
    ASSERT_NE(hash(exact), hash(soft));
    // Each copy stays within the circle through its corners (the View
    // draws at half scale), and a pixel more.
    struct Disc {
        double x, y, r;
    };
    const Disc discs[] = {{100, 150, 72}, {115, 140, 79}, {210, 250, 65}, {240, 75, 32}};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (std::any_of(std::begin(discs), std::end(discs),
                            [&](const Disc& d) { return std::hypot(x - d.x, y - d.y) < d.r + 2; }))
                continue;
            const std::size_t i = std::size_t(y) * kW + x;
            ASSERT_EQ(exact[i], soft[i]) << x << "," << y;
        }
}

}  // namespace
