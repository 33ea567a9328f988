// One frame of a boss fight drawn for real: not blank, the same pixels
// twice, written as a PNG into the build tree to be looked at.
#include <algorithm>

#include "gfx/core/gpu.h"

#include "gfx/play/frame_fixture.h"
#include "gfx/play/play_scene.h"
#include "gfx/play/render.h"

namespace {

class BossFrameTest : public framefix::FrameTest {
protected:
    std::vector<std::uint32_t> frame(const game::World& w, const gfx::Fx& fx, double t) {
        begin();
        gfx::View v;
        v.scale = 0.5;
        v.time = t;
        gfx::drawWorld(w, v, fx, t, {.showHitbox = true});
        return pixels();
    }
};

TEST_F(BossFrameTest, FixtureFightIsDrawnAlikeTwice) {
    game::World w = playscene::sceneWorld(23);
    game::Enemy& boss = playscene::bossOf(w);
    boss.tailReach = 0.5;
    boss.glare = 0.4;
    w.focusHeld = true;
    const gfx::Fx fx = playscene::sceneFx(7);
    const auto a = frame(w, fx, 7);
    const auto b = frame(w, fx, 7);
    EXPECT_GT(colours(a), 200u);
    EXPECT_EQ(hash(a), hash(b));
    writePng(a, kW, kH, "boss-frame");
}

TEST_F(BossFrameTest, NightAndWhirlFrame) {
    game::World w = playscene::sceneWorld(47);
    game::Enemy& boss = playscene::bossOf(w);
    boss.night = 0.7;
    boss.whirl = 0.6;
    const gfx::Fx fx = playscene::sceneFx(3);
    const auto a = frame(w, fx, 3);
    EXPECT_GT(colours(a), 100u);
    EXPECT_EQ(hash(a), hash(frame(w, fx, 3)));
    writePng(a, kW, kH, "night-whirl-frame");
}

// The otter's lake at rest with the otter in four of its looks at once:
// floating on land, leaping into the water, diving, standing up in front.
TEST_F(BossFrameTest, OtterOnItsLakeFrame) {
    game::World w = playscene::sceneWorld(34);
    w.stopScroll = w.scroll;
    w.bullets.clear();
    game::Enemy& otter = playscene::bossOf(w);
    otter.fightClock = 20;
    otter.bossState = 1;
    otter.pos = {150, 556};
    otter.charge = 0.6;
    const auto add = [&](game::Vec2 at, int state, double waterLine) -> game::Enemy& {
        game::Enemy& e = w.spawnEnemy(game::EnemyType::Boss, at);
        e.kind = otter.kind;
        e.fightClock = 20;
        e.bossState = state;
        e.waterLine = waterLine;
        return e;
    };
    add({420, 470}, 2, 1).surfacing = 0.8;
    game::Enemy& diver = add({200, 300}, 3, 1);
    diver.vel = {-60, 20};
    diver.moveTo = {120, 220};
    diver.styleValue = 2;
    diver.stateTime = 1.7;
    add({430, 250}, 4, 284).facing = -1;
    const gfx::Fx fx;
    // The picture and the ground tiles first, as the painter threads would.
    gfx::gpuFakeAsync(true);
    frame(w, fx, 5);
    gfx::gpuFakeAsyncRun(100);
    gfx::gpuFakeAsync(false);
    const auto a = frame(w, fx, 5);
    EXPECT_GT(colours(a), 200u);
    EXPECT_EQ(hash(a), hash(frame(w, fx, 5)));
    writePng(a, kW, kH, "otter-lake-frame");
}

}  // namespace
