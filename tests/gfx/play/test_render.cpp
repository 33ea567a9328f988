// drawWorld's layer order and its full-field effects, read from the GPU
// layer's recording (nothing reaches the renderer).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game/bestiary.h"
#include "game/world.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "gfx/play/fx.h"
#include "gfx/play/play_scene.h"
#include "gfx/play/render.h"
#include "gfx/play/render_internal.h"
#include "platform/input.h"

namespace {

using gfx::GpuOp;
using gfx::GpuOpKind;

// rfind with start 0 can match at index 0 alone, so this is a starts-with test that does not scan
// the rest of the key.
bool has(const GpuOp& op, const char* prefix) { return op.key.rfind(prefix, 0) == 0; }

class RenderTest : public gputest::GpuTest {
protected:
    gfx::View view() const {
        gfx::View v;
        v.scale = 0.1;  // small textures keep the test quick
        return v;
    }

    // Draws one frame between start and stop and returns the log by value, so a test can hold two
    // recordings side by side.
    std::vector<GpuOp> record(const game::World& w, const gfx::Fx& fx, double t,
                              const gfx::RenderOpts& o = {}) {
        gfx::gpuRecordStart(false);
        gfx::drawWorld(w, view(), fx, t, o);
        gfx::gpuRecordStop();
        return gfx::gpuRecordLog();
    }
};

// The layer an op belongs to in the scene, "" for ops the order test
// does not need to place.
std::string layerOf(const GpuOp& op) {
    // A foe's shadow and its body carry the same sprite key, so the key alone cannot tell them
    // apart. A shadow is a rotated blit tinted black, or a warped blit in mode 2.
    const bool shadow = (op.kind == GpuOpKind::BlitTintedRotated && op.rgb == 0) ||
                        (op.kind == GpuOpKind::Warped && op.mode == 2);
    if (op.kind == GpuOpKind::FillRect && op.rgb == 0x125f88) return "ground";
    if (has(op, "spr:enemy:3:") && !shadow) return "ground units";
    // Must stay above the "other foes" line, which does not look at shadow: a black spr:enemy:1:
    // blit would otherwise be placed as a body, and that layer would seem to start too early.
    if ((has(op, "spr:enemy:1:") || has(op, "spr:beast:")) && shadow) return "shadows";
    if (has(op, "spr:beast:") && !shadow) return "big foes";
    if (has(op, "spr:enemy:1:")) return "other foes";
    if (has(op, "spr:shot:")) return "shots";
    if (has(op, "spr:opt:")) return "player";
    if (has(op, "spr:spark:")) return "air effects";
    if (has(op, "spr:item:")) return "items";
    if (has(op, "spr:scorptail:")) return "tail";
    if (has(op, "spr:beam:") && op.rgb == 0xFF3060) return "beams";
    if (has(op, "spr:bul:")) return "bullets";
    // Glow sprites serve several layers, so exact values narrow the key: alpha 0.38 means a veil
    // halo, colour 0xFF4060 at full alpha the hitbox. Other glows end up as "".
    if (has(op, "spr:glow:") && op.alpha == 0.38) return "veil halos";
    if (op.kind == GpuOpKind::BlitMultiply) return "night";
    if (has(op, "spr:light:") && op.rgb == 0x5080FF) return "pillar";
    if (op.kind == GpuOpKind::FillRect && op.rgb == 0x1A0C38) return "whirl";
    if (has(op, "spr:glow:") && op.rgb == 0xFF4060 && op.alpha == 1) return "hitbox";
    if (op.kind == GpuOpKind::FillRect && op.rgb == 0xABCDEF) return "flash";
    return "";
}

// Fills the scene until each of the eighteen layers draws something, notes where each one first
// appears in the recording, then checks that these positions rise in the order of the list.
TEST_F(RenderTest, LayersComeInTheirFixedOrder) {
    game::World w = playscene::sceneWorld(5);  // world 0: shadows are drawn
    game::Enemy& boss = playscene::bossOf(w);
    boss.tailReach = 0.6;
    boss.night = 0.5;
    boss.glare = 0.7;
    boss.whirl = 0.4;
    w.focusHeld = true;
    gfx::Fx fx = playscene::sceneFx(10);
    fx.veil({300, 300}, 120, 9, 0, false, false, false);
    fx.flash = 0.5;
    fx.flashColor = 0xABCDEF;
    const auto ops = record(w, fx, 10, {.showHitbox = true});

    const std::vector<std::string> order = {
        "ground", "ground units", "shadows", "big foes", "other foes", "shots", "player",
        "air effects", "items", "tail", "beams", "bullets", "veil halos", "night", "pillar",
        "whirl", "hitbox", "flash"};
    std::vector<int> first(order.size(), -1);
    for (int i = 0; i < static_cast<int>(ops.size()); ++i) {
        const auto at = std::find(order.begin(), order.end(), layerOf(ops[i]));
        // Ops placed as "" are not in the list, so find returns end and they are skipped. Later
        // ops of a layer do not move its entry: the test fixes where layers begin, not where they
        // end.
        if (at != order.end() && first[at - order.begin()] < 0) first[at - order.begin()] = i;
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Stops at a missing layer, so its -1 is not compared with a neighbour. Checking each
        // layer against the one before is enough, as a strict rise from pair to pair orders the
        // whole list.
        ASSERT_GE(first[k], 0) << order[k] << " was not drawn";
        if (k > 0) {
            EXPECT_GT(first[k], first[k - 1]) << order[k] << " before " << order[k - 1];
        }
    }
    EXPECT_EQ(ops.front().kind, GpuOpKind::SetClip);
    EXPECT_EQ(ops.back().kind, GpuOpKind::ClearClip);
}

TEST_F(RenderTest, WorldThreeCastsNoShadows) {
    const game::World w = playscene::sceneWorld(5);
    const gfx::Fx fx;
    auto shadows = [](const std::vector<GpuOp>& ops) {
        return std::count_if(ops.begin(), ops.end(), [](const GpuOp& op) {
            const bool black = (op.kind == GpuOpKind::BlitTintedRotated && op.rgb == 0) ||
                               (op.kind == GpuOpKind::Warped && op.mode == 2);
            // layerOf places the shadows of spr:enemy:1: and spr:beast: sprites, so black insect
            // and wing sprites are added here; a shadow of theirs in world 3 would otherwise go
            // uncounted.
            return layerOf(op) == "shadows" || (black && (has(op, "spr:ins:") || has(op, "spr:wing:")));
        });
    };
    // This first count shows that the scene does cast shadows, which gives the zero below its
    // meaning.
    EXPECT_GT(shadows(record(w, fx, 1)), 0);
    EXPECT_EQ(shadows(record(w, fx, 1, {.world = 3})), 0);
}

TEST_F(RenderTest, FlashStrengthFollowsTheSoftFlashOption) {
    const game::World w = playscene::sceneWorld(5);
    gfx::Fx fx;
    fx.flash = 0.5;
    fx.flashColor = 0xABCDEF;
    struct Case {
        bool soft;
        double alpha;
    };
    // For a flash of 0.5 the expected alphas are 0.5 * 0.35 = 0.175 when soft and 0.5 * 0.8 = 0.4
    // when not.
    for (const Case c : {Case{.soft = true, .alpha = 0.175}, Case{.soft = false, .alpha = 0.4}}) {
        const auto ops = record(w, fx, 1, {.softFlash = c.soft});
        const auto it = std::find_if(ops.rbegin(), ops.rend(),
                                     [](const GpuOp& op) { return layerOf(op) == "flash"; });
        ASSERT_NE(it, ops.rend());
        EXPECT_DOUBLE_EQ(it->alpha, c.alpha) << "soft " << c.soft;
    }
}

// The ship body: the stand-in sprite now, the dragonfly body later.
bool shipBody(const GpuOp& op) {
    // Leaves out black and additive blits, which can carry the same keys without being the body.
    // Position is not checked, so the hidden cases below need a scene where no other op matches.
    return (has(op, "spr:ship:") || has(op, "spr:ins:")) && op.rgb != 0 &&
           op.kind != GpuOpKind::BlitAdditiveRotated;
}

TEST_F(RenderTest, InvulnerableShipBlinksUnlessCleared) {
    game::World w = playscene::sceneWorld(5);
    w.invulnTimer = 1;
    const gfx::Fx fx;
    struct Case {
        double t;
        game::Phase phase;
        bool shown;
    };
    // The first three cases follow the blink: hidden, shown, hidden. The last one repeats t 0.01,
    // where the blink hides the ship, so the Cleared phase alone brings it back.
    const Case cases[] = {
        {.t = 0.01, .phase = game::Phase::Boss, .shown = false},
        {.t = 0.08, .phase = game::Phase::Boss, .shown = true},
        {.t = 0.15, .phase = game::Phase::Boss, .shown = false},
        {.t = 0.01, .phase = game::Phase::Cleared, .shown = true},
    };
    for (const Case& c : cases) {
        w.phase = c.phase;
        const auto ops = record(w, fx, c.t);
        EXPECT_EQ(std::any_of(ops.begin(), ops.end(), shipBody), c.shown) << "t " << c.t;
        // The drones stay.
        EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                                [](const GpuOp& op) { return has(op, "spr:opt:"); }));
    }
}

TEST_F(RenderTest, NightWithTargetMultipliesThenRelightsBullets) {
    game::World w = playscene::sceneWorld(5);
    playscene::bossOf(w).night = 0.6;
    const auto ops = record(w, gfx::Fx{}, 2);
    const auto mult = std::find_if(ops.begin(), ops.end(),
                                   [](const GpuOp& op) { return op.kind == GpuOpKind::BlitMultiply; });
    ASSERT_NE(mult, ops.end());
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(),
                            [](const GpuOp& op) { return op.kind == GpuOpKind::BlitMultiply; }),
              1);
    // The lightmap was painted into its target first.
    EXPECT_TRUE(std::any_of(ops.begin(), mult,
                            [](const GpuOp& op) { return op.kind == GpuOpKind::TargetBegin; }));
    // Searches from the multiply on, because a bullet glow drawn earlier would be darkened with
    // the rest. The alpha is 0.55 times the night: 0.55 * 0.6 = 0.33.
    const auto relit = std::count_if(mult, ops.end(), [](const GpuOp& op) {
        return has(op, "spr:glow:") && std::abs(op.alpha - 0.55 * 0.6) < 1e-12;
    });
    EXPECT_EQ(relit, 23);  // every bullet but the gas cloud
    // This fill is how night is drawn when there is no target; together with the multiply it would
    // darken the field twice.
    EXPECT_FALSE(std::any_of(ops.begin(), ops.end(), [](const GpuOp& op) {
        return op.kind == GpuOpKind::FillRect && op.rgb == 0x020308;
    }));
}

TEST_F(RenderTest, NightWithoutTargetIsOneDarkFill) {
    game::World w = playscene::sceneWorld(5);
    playscene::bossOf(w).night = 0.6;
    gfx::gpuRecordStart(false);
    gfx::View v;
    v.scale = 0.0005;  // a field too small for a render target
    gfx::drawWorld(w, v, gfx::Fx{}, 2, {});
    gfx::gpuRecordStop();
    const auto& ops = gfx::gpuRecordLog();
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(),
                            [](const GpuOp& op) {
                                // The fill's strength follows the night: 0.85 * 0.6 = 0.51.
                                return op.kind == GpuOpKind::FillRect && op.rgb == 0x020308 &&
                                       std::abs(op.alpha - 0.85 * 0.6) < 1e-12;
                            }),
              1);
    EXPECT_FALSE(std::any_of(ops.begin(), ops.end(),
                             [](const GpuOp& op) { return op.kind == GpuOpKind::BlitMultiply; }));
}

TEST_F(RenderTest, FaintWhirlMovesItsCentreAndOnlyDimsHalos) {
    game::World w = playscene::sceneWorld(5);
    game::Enemy& boss = playscene::bossOf(w);
    boss.pos = {222, 111};
    // Strong enough to be taken as a whirl, too weak for its swirl sprites and dark fill to be
    // drawn.
    boss.whirl = 0.005;
    const auto ops = record(w, gfx::Fx{}, 3);
    EXPECT_EQ(gfx::frameState().whirlAt, (game::Vec2{222, 111}));
    EXPECT_FALSE(std::any_of(ops.begin(), ops.end(), [](const GpuOp& op) {
        return has(op, "spr:swirl:") || (op.kind == GpuOpKind::FillRect && op.rgb == 0x1A0C38);
    }));
    // The halo light of a bullet without a life is dimmed by 1 - 0.6 W.
    const auto dimmed = std::count_if(ops.begin(), ops.end(), [](const GpuOp& op) {
        // With W = 0.005 this is 1 - 0.003 = 0.997, so near to 1 that a loose tolerance would also
        // count lights that are not dimmed.
        return has(op, "spr:light:") && std::abs(op.alpha - (1 - 0.6 * 0.005)) < 1e-12;
    });
    EXPECT_EQ(dimmed, 23);
    // The centre stays where it was once the whirl is gone.
    boss.whirl = 0;
    boss.pos = {10, 10};
    // The recording itself is not used; the call is made for what drawWorld does to frameState,
    // which outlives the frame.
    record(w, gfx::Fx{}, 3);
    EXPECT_EQ(gfx::frameState().whirlAt, (game::Vec2{222, 111}));
}

TEST_F(RenderTest, PrewarmPaintsTheBeastAndItsPartsAndDrawsNothing) {
    // Stage 0 has parts; count what the cache gains.
    const int before = gfx::gpuTextureCount();
    gfx::gpuRecordStart(false);
    gfx::prewarmBoss(0, view());
    gfx::gpuRecordStop();
    EXPECT_TRUE(gfx::gpuRecordLog().empty());
    // Strictly more, so at least one picture of the stage must be absent from the cache when the
    // test starts.
    EXPECT_GT(gfx::gpuTextureCount(), before);
}

// The look-ahead at a level's start hands the level's pictures to the
// painter threads, each once and none urgent, and draws nothing.
TEST_F(RenderTest, LookingAheadQueuesTheLevelsSpritesAndDrawsNothing) {
    // Requests are logged and stay queued, since the test runs none of the jobs. The second
    // look-ahead at the end depends on that.
    gfx::gpuFakeAsync(true);
    const game::World w(0, game::Difficulty::Normal, playscene::sceneLoadout(), 3, 0, 0,
                        game::World::levelSeed(0, 0));
    gfx::gpuRecordStart(false);
    const int queued = gfx::paintAheadLevel(w, view());
    gfx::gpuRecordStop();
    EXPECT_TRUE(gfx::gpuRecordLog().empty());
    std::vector<std::string> sprites;
    for (const gfx::AsyncRequest& r : gfx::gpuFakeAsyncLog()) {
        if (r.key.rfind("spr:", 0) != 0) continue;
        EXPECT_FALSE(r.urgent) << r.key;
        sprites.push_back(r.key);
    }
    EXPECT_EQ(static_cast<int>(sprites.size()), queued);
    // Sorting puts equal keys next to each other, where adjacent_find can see a picture asked for
    // twice.
    std::sort(sprites.begin(), sprites.end());
    EXPECT_EQ(std::adjacent_find(sprites.begin(), sprites.end()), sprites.end()) << "asked twice";
    for (const char* prefix : {"spr:beast:", "spr:bpart:", "spr:ins:", "spr:shot:", "spr:item:", "spr:bul:",
                               "spr:smoke:", "spr:fireball:"})
        EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(),
                                [&](const std::string& k) { return k.rfind(prefix, 0) == 0; }))
            << prefix;
    EXPECT_EQ(gfx::paintAheadLevel(w, view()), 0) << "all still queued";
    gfx::gpuFakeAsync(false);
}

// What a beast's fight asks for mid-fight (what it calls in, what its
// style makes on its own, the sizes its body takes) was queued before it
// came, by the level's start and the fight played ahead: another fight of
// the same beast, with other draws and the ship on the move, drawn at a
// window's scale as a display would, asks the painter threads for nothing
// new but pictures of a random size. Ten beasts a case.
class FightAheadTest : public RenderTest, public ::testing::WithParamInterface<int> {
protected:
    void expectFightQueuedAhead(int stage);
};

// Queues a stage's pictures ahead, remembers how long the request log is by then, plays a
// differently seeded fight against the same beast, and reports the sprite keys logged after that
// point.
void FightAheadTest::expectFightQueuedAhead(int stage) {
    gfx::View v = view();
    v.scale = 1.35;
    SCOPED_TRACE(stage);
    gfx::gpuFakeAsync(true);
    const game::World start(stage, game::Difficulty::Normal, playscene::sceneLoadout(), 3, 0, 0,
                            game::World::levelSeed(stage, 0));
    gfx::paintAheadLevel(start, v);
    gfx::FightAhead ahead(start, v);
    while (!ahead.done()) ahead.advance(600);
    const std::size_t queued = gfx::gpuFakeAsyncLog().size();

    game::World w(stage, game::Difficulty::Normal, playscene::sceneLoadout(), 3, 0, 0,
                  game::World::levelSeed(stage, 1));
    w.godMode = true;
    w.startBoss();
    const int id = w.bossId;
    const gfx::Fx fx;
    gfx::RenderOpts opts;
    opts.stage = false;
    // At most 120 * 45 = 5400 steps, fewer if the boss is gone sooner. The find in the condition
    // also guards the dereferences in the next line, which run before step can remove the boss.
    for (int i = 1; i <= 120 * 45 && w.find(id); ++i) {
        // At step 1800 the boss drops to half its health and at step 3600 to a fifth, so the run
        // also covers what it asks for when hurt.
        if (i == 120 * 15 || i == 120 * 30) w.find(id)->hp = (i == 120 * 15 ? 0.5 : 0.2) * w.find(id)->maxHp;
        // The direction flips every 240 steps: right for steps 1 to 239, left for 240 to 479, then
        // right again.
        w.step((i / 240) % 2 ? input::ActLeft : input::ActRight);
        w.events.clear();
        if (i % 2 != 0) continue;
        // Lives until the end of the iteration, so it spans the drawWorld call and must be
        // declared before it.
        gfx::PaintAhead drawing;
        v.time = w.time;
        gfx::drawWorld(w, v, fx, w.time, opts);
    }
    // Left to the synchronous fallback: the stones the buffalo kicks up
    // and the rhino's fire, each of a size drawn at random.
    const char* left[] = {"spr:enemy:4:", "spr:bul:21:"};
    const auto& log = gfx::gpuFakeAsyncLog();
    // Entries before queued came from the look-ahead. From there on a sprite key is a picture the
    // fight had to ask for itself, and ADD_FAILURE lists each one rather than stopping at the
    // first.
    for (std::size_t i = queued; i < log.size(); ++i) {
        const std::string& key = log[i].key;
        if (key.rfind("spr:", 0) == 0 &&
            std::none_of(std::begin(left), std::end(left),
                         [&](const char* p) { return key.rfind(p, 0) == 0; }))
            ADD_FAILURE() << key;
    }
    gfx::gpuFakeAsync(false);
}

TEST_P(FightAheadTest, ABeastsFightWasQueuedBeforeItCame) {
    // The parameter is the first of up to ten stages. min cuts the last group short: with 95
    // beasts, parameter 90 would cover 90 to 94.
    for (int stage = GetParam(); stage < std::min(GetParam() + 10, game::beastCount()); ++stage)
        expectFightQueuedAhead(stage);
}

INSTANTIATE_TEST_SUITE_P(TenBeasts, FightAheadTest, ::testing::Range(0, game::beastCount(), 10));

// Sampled: the buffalo and the meteor rhino (whose random sizes are left
// out), the mechanical spider and the swarm queen, one beast a case.
class SampledFightAheadTest : public FightAheadTest {};

// Here the parameter is one stage, not the start of ten. A class of its own keeps the two lists of
// values apart, since instantiating FightAheadTest again would run its ten-stage test with these
// too.
TEST_P(SampledFightAheadTest, ABeastsFightWasQueuedBeforeItCame) { expectFightQueuedAhead(GetParam()); }

INSTANTIATE_TEST_SUITE_P(FourBeasts, SampledFightAheadTest, ::testing::Values(18, 37, 79, 99));

TEST_F(RenderTest, SameWorldRecordsTheSameCalls) {
    const game::World w = playscene::sceneWorld(47);
    const gfx::Fx fx = playscene::sceneFx(4);
    const auto a = record(w, fx, 4);
    const auto b = record(w, fx, 4);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(gfx::gpuOpText(a[i]), gfx::gpuOpText(b[i]));
}

TEST(HueColor, WheelChannelsStayBetween90And255) {
    struct Case {
        double deg;
        unsigned expect;
    };
    // Angles wrap: -120 is 240, and 720 + 30 is 30. At 30 the green channel is halfway from 90 to
    // 255, at 172.5, which rounds to 173 or 0xAD.
    const Case cases[] = {{.deg = 0, .expect = 0xFF5A5A},   {.deg = 120, .expect = 0x5AFF5A},
                          {.deg = 240, .expect = 0x5A5AFF}, {.deg = 60, .expect = 0xFFFF5A},
                          {.deg = -120, .expect = 0x5A5AFF}, {.deg = 720 + 30, .expect = 0xFFAD5A}};
    for (const Case& c : cases) EXPECT_EQ(gfx::hueColor(c.deg), c.expect) << c.deg;
}

}  // namespace

