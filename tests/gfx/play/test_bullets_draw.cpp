// Enemy bullets and beams as drawWorld records them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/world.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "gfx/play/fx.h"
#include "gfx/play/render.h"

namespace {

using gfx::GpuOp;
using gfx::GpuOpKind;

// Searching backwards from position 0 leaves the start of the key as the one place that can match,
// so this is a plain prefix test.
bool has(const GpuOp& op, const char* prefix) { return op.key.rfind(prefix, 0) == 0; }

class BulletDrawTest : public gputest::GpuTest {
protected:
    // With no living player and no enemies, an empty world records no operations at all, which the
    // test of a bullet past its life relies on. The scale of 0.1 puts a thing at x = 300 at 30 in
    // the recorded operations.
    BulletDrawTest() : w(5, game::Difficulty::Normal, {}, 3, 0, 0, 1) {
        w.playerAlive = false;
        v.scale = 0.1;
    }

    // The reference points into w.bullets, so it holds only until the next add or clear. Callers
    // use it at once to set what the parameters leave out, such as a life.
    game::Bullet& add(game::BulletShape shape, game::Vec2 vel, double age) {
        game::Bullet b;
        b.pos = {300, 300};
        b.vel = vel;
        b.age = age;
        b.shape = shape;
        b.radius = 6;
        b.color = 1;
        w.bullets.push_back(b);
        return w.bullets.back();
    }

    // The log is read after recording has stopped and returned by value, so a caller can keep one
    // recording while it makes the next. The world and the view are not advanced between calls, so
    // two recordings differ just by what the test changed.
    std::vector<GpuOp> record(const gfx::Fx& fx = {}) {
        gfx::gpuRecordStart(false);
        gfx::drawWorld(w, v, fx, 1, {});
        gfx::gpuRecordStop();
        return gfx::gpuRecordLog();
    }

    // Picks the bullets' own sprites out of a recording by their key and keeps them in drawing
    // order, which leaves out glows and other layers around them.
    static std::vector<GpuOp> cores(const std::vector<GpuOp>& ops) {
        std::vector<GpuOp> out;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                     [](const GpuOp& op) { return has(op, "spr:bul:"); });
        return out;
    }

    game::World w;
    gfx::View v;
};

TEST_F(BulletDrawTest, CoreRotationFollowsItsShape) {
    // Moving right (course 90), age 0.5, at x = 300.
    const double course = 90, age = 0.5, x = 300;
    // The shape is a plain number, cast to BulletShape when the bullet is made. Numbers 5 and 17
    // have no row.
    struct Case {
        int shape;
        double angle;
    };
    // Angles are in degrees, but the sway inside the sine is in radians. Shape 6 takes sin(4.5 +
    // 30), about 0.058, and so ends near 91 degrees. Spins are compared unwrapped: shape 12 must
    // give 220 x 0.5 + 300 = 410, not 50.
    const Case cases[] = {
        {.shape = 0, .angle = 0},   {.shape = 1, .angle = 0},    {.shape = 2, .angle = course},
        {.shape = 3, .angle = 0},   {.shape = 4, .angle = 360 * age},
        {.shape = 6, .angle = course + 18 * std::sin(9 * age + 0.1 * x)},
        {.shape = 7, .angle = course}, {.shape = 8, .angle = 0}, {.shape = 9, .angle = course},
        {.shape = 10, .angle = course}, {.shape = 11, .angle = course},
        {.shape = 12, .angle = 220 * age + x}, {.shape = 13, .angle = 50 * age},
        {.shape = 14, .angle = course}, {.shape = 15, .angle = course},
        {.shape = 16, .angle = course}, {.shape = 18, .angle = 360 * age},
        {.shape = 19, .angle = course + 16 * std::sin(22 * age + 0.1 * x)},
        {.shape = 20, .angle = 70 * age}, {.shape = 21, .angle = course},
        {.shape = 22, .angle = course}, {.shape = 23, .angle = 260 * age + x},
        {.shape = 24, .angle = 0},
    };
    for (const Case& c : cases) {
        // One bullet at a time, so that the single core found below can belong to no other shape.
        w.bullets.clear();
        add(static_cast<game::BulletShape>(c.shape), {100, 0}, age);
        const auto ops = cores(record());
        // The assertion stops the test before ops[0] is read from an empty list.
        ASSERT_EQ(ops.size(), 1u) << "shape " << c.shape;
        EXPECT_NEAR(ops[0].angle, c.angle, 1e-9) << "shape " << c.shape;
    }
}

TEST_F(BulletDrawTest, GasGetsNoGlowOfAnyLayer) {
    // Veil, night and whirl all on; a gas cloud adds only its own puffs.
    game::Enemy& boss = w.spawnEnemy(game::EnemyType::Boss, {300, 200});
    // The boss has to be in the list and named by bossId before either recording, so that whatever
    // it draws is in both and cancels out in the difference.
    boss.kind = 5;
    w.bossId = boss.id;
    boss.night = 0.6;
    boss.whirl = 0.5;
    gfx::Fx fx;
    fx.veil({300, 300}, 100, 0.5, 0, false, false, false);
    // The veil and the boss already fill this recording. Comparing sizes therefore isolates the
    // cloud: 6 + 2 + 4 = 12 more operations, and a glow from one of the layers would make it 13 or
    // more.
    const auto without = record(fx);
    add(game::BulletShape::Gas, {0, 20}, 1);
    const auto with = record(fx);
    ASSERT_EQ(with.size(), without.size() + 12) << "six puffs, two glows, four bubbles";
    // The cloud's pictures must not carry the key prefix of ordinary bullet sprites either.
    EXPECT_TRUE(cores(with).empty());
}

TEST_F(BulletDrawTest, BulletWithALifeSplitsThenVanishes) {
    struct Case {
        double age;
        int ghosts;
        bool core;
    };
    // With a life of 2 the split begins at 2 - 0.35 = 1.65, so 1.0 falls before it, 1.8 inside it
    // and 2.1 after the end.
    const Case cases[] = {
        {.age = 1.0, .ghosts = 0, .core = true},   // long before its end
        {.age = 1.8, .ghosts = 2, .core = true},   // in its last 0.35 s
        {.age = 2.1, .ghosts = 0, .core = false},  // past its life
    };
    for (const Case& c : cases) {
        w.bullets.clear();
        add(game::BulletShape::Orb, {0, 100}, c.age).life = 2;
        const auto ops = cores(record());
        // The two ghosts are told apart from other additive copies by their tints, one pink and
        // one light blue. The core is counted separately below, by its ordinary rotated blit.
        const auto ghosts = std::count_if(ops.begin(), ops.end(), [](const GpuOp& op) {
            return op.kind == GpuOpKind::BlitAdditiveRotated &&
                   (op.rgb == 0xFF70D0 || op.rgb == 0x60E0FF);
        });
        const auto coreOps = std::count_if(ops.begin(), ops.end(), [](const GpuOp& op) {
            return op.kind == GpuOpKind::BlitRotated;
        });
        EXPECT_EQ(ghosts, c.ghosts) << "age " << c.age;
        EXPECT_EQ(coreOps, c.core ? 1 : 0) << "age " << c.age;
        // Nothing else is in this world, so the whole recording must be empty, not just free of
        // cores and ghosts.
        if (c.age > 2) {
            EXPECT_TRUE(ops.empty());
        }
    }
}

TEST_F(BulletDrawTest, BeamDrawsOnlyInItsWindows) {
    struct Case {
        std::uint8_t kind;
        double age;
        bool drawn;
    };
    // Each kind is tried in its warning (0.2 is below warn = 0.5), while it burns (1.0) and after
    // its end (2.6 is past 0.5 + 2 = 2.5). It must show in the first two and be gone in the last.
    const Case cases[] = {
        {.kind = 0, .age = 0.2, .drawn = true},  {.kind = 0, .age = 1.0, .drawn = true},
        {.kind = 0, .age = 2.6, .drawn = false}, {.kind = 1, .age = 0.2, .drawn = true},
        {.kind = 1, .age = 1.0, .drawn = true},  {.kind = 1, .age = 2.6, .drawn = false},
    };
    for (const Case& c : cases) {
        w.beams.clear();
        game::Beam b;
        b.origin = {300, 100};
        b.angle = 90;
        b.width = 20;
        b.warn = 0.5;
        b.duration = 2;
        b.age = c.age;
        b.kind = c.kind;
        w.beams.push_back(b);
        const auto ops = record();
        const bool drawn = std::any_of(ops.begin(), ops.end(),
                                       [](const GpuOp& op) { return has(op, "spr:beam:"); });
        EXPECT_EQ(drawn, c.drawn) << "kind " << int(c.kind) << " age " << c.age;
    }
}

TEST_F(BulletDrawTest, LightningBoltEndsOnTheBeamLine) {
    game::Beam b;
    b.origin = {300, 100};
    // At 90 degrees the beam runs vertically from its origin, so its axis is the line x = 300, or
    // 30 once scaled.
    b.angle = 90;
    b.width = 20;
    b.warn = 0.5;
    b.duration = 2;
    b.age = 1;
    b.kind = 1;
    w.beams.push_back(b);
    const auto ops = record();
    std::vector<GpuOp> strips;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(strips),
                 [](const GpuOp& op) { return has(op, "spr:beam:"); });
    // This also guards strips.back() below. The bound there works out as 0.42 x 20 + 4 = 12.4,
    // times 0.8 is 9.92, half of that is 4.96, and at scale 0.1 the midpoint may lie 0.496 from
    // 30.
    ASSERT_EQ(strips.size(), 52u) << "26 segments of two strips";
    // The last segment ends on the axis, so its midpoint sways at most half
    // the bolt's width (0.8 x (0.42 x 20 + 4) units) from x = 300.
    EXPECT_NEAR(strips.back().x, 300 * v.scale, 0.5 * 0.8 * (0.42 * 20 + 4) * v.scale);
}

}  // namespace
