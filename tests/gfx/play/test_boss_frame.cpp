// One frame of a boss fight drawn for real: not blank, the same pixels
// twice, written as a PNG into the build tree to be looked at.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <utility>
#include <vector>

#include "art/beasts/beasts.h"
#include "gfx/gpu/gpu.h"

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

// The cut-out bodies a frame queues on the painter threads, in order:
// {lost-parts mask, urgent}.
std::vector<std::pair<unsigned, bool>> queuedCuts() {
    std::vector<std::pair<unsigned, bool>> cuts;
    for (const gfx::AsyncRequest& r : gfx::gpuFakeAsyncLog()) {
        unsigned mask = 0;
        if (std::sscanf(r.key.c_str(), "spr:beastcut:%u:", &mask) == 1) cuts.emplace_back(mask, r.urgent);
    }
    return cuts;
}

// With parts left on the beast, the bodies with the weakest part and the
// two weakest parts gone are queued first (urgent once a part is off),
// then one more part gone for each other part; no mask names a part
// that is not painted.
TEST_F(BossFrameTest, NextCutsAreQueuedWeakestPartFirst) {
    constexpr int kBeast = 9;  // a beast with at least three painted parts
    const unsigned painted = gfx::paintedPartsMask(kBeast);
    ASSERT_GE(std::popcount(painted), 3);
    std::vector<unsigned> bits;
    for (unsigned m = painted; m != 0; m &= m - 1) bits.push_back(m & -m);
    const unsigned last = bits.back(), second = bits[bits.size() - 2];
    const struct {
        const char* note;
        unsigned lost;  // parts already off
        bool urgent;
    } cases[] = {
        {.note = "no part off yet", .lost = 0, .urgent = false},
        {.note = "first part off", .lost = bits[0], .urgent = true},
    };
    const gfx::Fx fx;
    for (const auto& c : cases) {
        game::World w = playscene::sceneWorld(kBeast);
        game::Enemy& beast = playscene::bossOf(w);
        beast.lostParts = c.lost;
        const int beastId = beast.id;
        // The later a part, the weaker: the last two go first.
        for (std::size_t i = 0; i < bits.size(); ++i) {
            if (bits[i] & c.lost) continue;
            game::Enemy& part = w.spawnEnemy(game::EnemyType::Part, {300, 230});
            part.parentId = beastId;
            part.look = std::countr_zero(bits[i]);
            part.maxHp = 100;
            part.hp = 100 - 10.0 * static_cast<double>(i);
        }

        gfx::gpuFakeAsync(true);
        frame(w, fx, 5);
        const auto cuts = queuedCuts();
        gfx::gpuFakeAsync(false);
        ASSERT_GE(cuts.size(), 2u) << c.note;
        EXPECT_EQ(cuts[0], std::make_pair(c.lost | last, c.urgent)) << c.note;
        EXPECT_EQ(cuts[1], std::make_pair(c.lost | last | second, c.urgent)) << c.note;
        for (unsigned b : bits) {
            if (b & (c.lost | last)) continue;
            const bool asked = std::count(cuts.begin(), cuts.end(), std::make_pair(c.lost | b, false)) == 1;
            EXPECT_TRUE(asked) << c.note << ", part bit " << b;
        }
        for (const auto& [mask, urgent] : cuts) EXPECT_EQ(mask & ~painted, 0u) << c.note << ", mask " << mask;
    }
}

}  // namespace
