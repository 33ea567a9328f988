// One frame of a boss fight drawn for real: not blank, the same pixels
// twice, written as a PNG into the build tree to be looked at.
#include <algorithm>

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

}  // namespace
