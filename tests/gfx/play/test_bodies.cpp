// Foe, beast and ship drawing as the GPU layer records it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "game/rig.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "gfx/play/render.h"
#include "gfx/play/render_internal.h"
#include "gfx/play/ship.h"

namespace {

using gfx::GpuOp;
using gfx::GpuOpKind;

// Searching backwards from position 0 can match only at the very start, so this is a prefix test:
// a key that holds the text further in doesn't count.
bool has(const GpuOp& op, const char* prefix) { return op.key.rfind(prefix, 0) == 0; }

// The a of a "spr:name:a:b:..." key.
int keyA(const GpuOp& op) {
    // The search starts at index 4 to step over the colon of "spr:" itself, so it stops at the one
    // after the name. For "spr:beastcut:6:..." that is index 12, and atoi reads the 6 and ends at
    // the next colon.
    const auto first = op.key.find(':', 4);
    return std::atoi(op.key.c_str() + first + 1);
}

// Exact match on the table's key; -1 when no beast has it, so check the result before using it as
// an index.
int beastNamed(const char* name) {
    for (int i = 0; i < game::beastCount(); ++i)
        if (std::strcmp(game::beastFor(i).key, name) == 0) return i;
    return -1;
}

// Each test fills in an Enemy, sends it through draw() and checks the recorded operations: their
// order, sprite keys, sizes, tints and blend modes. No pixels are compared.
class BodyTest : public gputest::GpuTest {
protected:
    // Recorded widths come out multiplied by this scale, so the tests multiply the sizes they
    // expect by v.scale too.
    BodyTest() { v.scale = 0.2; }

    game::Enemy foe(game::EnemyType type) {
        game::Enemy e;
        e.id = 7;
        e.type = type;
        e.pos = {300, 300};
        e.world = 2;
        return e;
    }

    // A beast at full health. Integer division gives its world from its index: beast 23 belongs to
    // world 2.
    game::Enemy boss(int beast) {
        game::Enemy e = foe(game::EnemyType::Boss);
        e.kind = beast;
        e.world = beast / 10;
        e.radius = 50;
        e.hp = e.maxHp = 1000;
        return e;
    }

    // Records just this one body. The log is returned by value, so a test can keep one result
    // while it draws the next foe.
    std::vector<GpuOp> draw(const game::Enemy& e, bool shadowPass = false, bool castShadow = false) {
        gfx::gpuRecordStart(false);
        gfx::drawEnemyBody(e, v, shadowPass, castShadow);
        gfx::gpuRecordStop();
        return gfx::gpuRecordLog();
    }

    // Tests change its time to pick a moment of an animation; gtest builds a fresh fixture for
    // each test, so the change doesn't carry over.
    gfx::View v;
};

TEST(SpriteTables, BoxesOfTheSimpleEnemies) {
    using game::EnemyType;
    // The last three types share the box of 48. The 38 of Small is also what the rock fragment's
    // width below is built from.
    const struct {
        EnemyType type;
        double box;
    } cases[] = {{EnemyType::Carrier, 64}, {EnemyType::Spore, 42}, {EnemyType::Rock, 86},
                 {EnemyType::Small, 38},   {EnemyType::Insect, 48}, {EnemyType::Boss, 48},
                 {EnemyType::Statue, 48}};
    for (const auto& c : cases) EXPECT_EQ(gfx::boxFor(c.type), c.box) << static_cast<int>(c.type);
}

TEST_F(BodyTest, HiddenFoesStayUnseenWithTwoExceptions) {
    game::Enemy insect = foe(game::EnemyType::Insect);
    insect.hidden = true;
    EXPECT_TRUE(draw(insect).empty());
    // The shadow pass must be empty as well, or a shadow would give the hidden foe away.
    EXPECT_TRUE(draw(insect, true, true).empty());
    insect.peeking = true;
    EXPECT_FALSE(draw(insect).empty());

    game::Enemy statue = foe(game::EnemyType::Statue);
    statue.look = 3;
    statue.hidden = true;
    statue.age = 2;
    // Half faded still draws; at 0.005, below, the statue must record nothing at all.
    statue.fade = 0.5;
    EXPECT_FALSE(draw(statue).empty()) << "a fading tall statue still shows";
    statue.fade = 0.005;
    EXPECT_TRUE(draw(statue).empty());

    // Looked up by the way it moves instead of by a fixed index, so the test doesn't depend on the
    // order of the table.
    const int otter = [] {
        for (int i = 0; i < game::beastCount(); ++i)
            if (game::beastFor(i).bmove == game::BMove::Lake) return i;
        return -1;
    }();
    ASSERT_GE(otter, 0);
    game::Enemy lake = boss(otter);
    lake.hidden = true;
    EXPECT_FALSE(draw(lake).empty()) << "the lake beast draws itself";
}

TEST_F(BodyTest, ShadowPassWithoutCastShadowDrawsOnlyAThrownCrab) {
    std::vector<game::Enemy> foes = {foe(game::EnemyType::Insect), foe(game::EnemyType::MidBoss),
                                     foe(game::EnemyType::Carrier), foe(game::EnemyType::Rock)};
    // Small foes of kinds 0 to 5 must record nothing here; kind 6, the crab, is the exception
    // tested below.
    for (int kind = 0; kind <= 5; ++kind) {
        game::Enemy s = foe(game::EnemyType::Small);
        s.kind = kind;
        foes.push_back(s);
    }
    for (const game::Enemy& e : foes)
        EXPECT_TRUE(draw(e, true, false).empty()) << int(e.type) << " kind " << e.kind;
    game::Enemy crab = foe(game::EnemyType::Small);
    crab.kind = 6;
    crab.timer = 1;
    crab.throwTime = 0.5;
    crab.startPos = {100, 100};
    crab.anchor = {300, 500};
    const auto ops = draw(crab, true, false);
    ASSERT_EQ(ops.size(), 2u) << "its shadow and its body";
    // The black shadow has to be recorded first, since later operations are drawn over earlier
    // ones.
    EXPECT_EQ(ops[0].rgb, 0u);
    EXPECT_EQ(ops[1].kind, GpuOpKind::BlitRotated);
}

TEST_F(BodyTest, RockFragmentIsTheSmallEnemySprite) {
    game::Enemy frag = foe(game::EnemyType::Small);
    frag.kind = 0;
    frag.scale = 0.5;
    const auto ops = draw(frag);
    ASSERT_FALSE(ops.empty());
    EXPECT_TRUE(has(ops[0], "spr:enemy:4:2:190:")) << ops[0].key;
    // Small's box of 38 times the foe's scale of 0.5 is 19 units, which the view scale of 0.2
    // turns into 3.8.
    EXPECT_DOUBLE_EQ(ops[0].w, 19 * v.scale);
}

TEST_F(BodyTest, KnockedBinCrossFadesIntoItsTumble) {
    game::Enemy bin = foe(game::EnemyType::Small);
    bin.kind = 2;
    bin.moveParam = 2;
    bin.heading = 100;  // tumble picture 2
    bin.anchor = {300, 900};
    // At 0.09 the standing and the tumbling picture each have half the opacity. A linear fade
    // would thus end at 0.18, so the 0.2 used below lies past it and only the tumble is left.
    bin.timer = 0.09;
    auto ops = draw(bin);
    ASSERT_GE(ops.size(), 2u);
    EXPECT_TRUE(has(ops[0], "spr:bin:0:0:"));
    EXPECT_DOUBLE_EQ(ops[0].alpha, 0.5);
    EXPECT_TRUE(has(ops[1], "spr:bin:1:2:"));
    EXPECT_DOUBLE_EQ(ops[1].alpha, 0.5);
    bin.timer = 0.2;
    ops = draw(bin);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_TRUE(has(ops[0], "spr:bin:1:2:"));
    EXPECT_DOUBLE_EQ(ops[0].alpha, 1);
}

TEST_F(BodyTest, LandedCrowBombStandsInItsRingWithItsFuseBlinking) {
    game::Enemy bomb = foe(game::EnemyType::Small);
    bomb.kind = 4;
    bomb.moveParam = 1;
    bomb.heading = 70;
    bomb.anchor = bomb.pos;
    struct Case {
        double timer, rate;
        bool tinted;
    };
    // The blink is fast, with a red tint, only at timer 0; 2.6 and 6 must both give the slow,
    // untinted one.
    for (const Case c : {Case{.timer = 0, .rate = 28, .tinted = true}, Case{.timer = 6, .rate = 6, .tinted = false},
                         Case{.timer = 2.6, .rate = 6, .tinted = false}}) {
        bomb.timer = c.timer;
        // The time must not be 0, where the sine is 0 at either rate and the widths couldn't tell
        // them apart. At 0.3, rate 28 gives p = 0.927 and a width of about 4.25; rate 6 gives p =
        // 0.987 and about 4.37.
        v.time = 0.3;
        const auto ops = draw(bomb);
        ASSERT_GE(ops.size(), 3u);
        EXPECT_TRUE(has(ops[0], "spr:ring:"));
        EXPECT_TRUE(has(ops[1], "spr:crowbomb:"));
        EXPECT_EQ(ops[1].angle, 0) << "upright once landed";
        const double p = 0.5 + 0.5 * std::sin(c.rate * v.time);
        // Found by its colour, so other operations may come before it without breaking the test.
        const auto fuse = std::find_if(ops.begin(), ops.end(),
                                       [](const GpuOp& op) { return op.rgb == 0xFFC040; });
        ASSERT_NE(fuse, ops.end());
        EXPECT_NEAR(fuse->w, (10 * p + 12) * v.scale, 1e-9) << "timer " << c.timer;
        const bool red = std::any_of(ops.begin(), ops.end(),
                                     [](const GpuOp& op) { return op.rgb == 0xFF3010; });
        EXPECT_EQ(red, c.tinted) << "timer " << c.timer;
    }
}

// A painted beast (no skeleton, no hand-built body) with painted-in parts.
int paintedBeastWithParts() {
    for (int i = 0; i < game::beastCount(); ++i) {
        const game::BeastSpec& s = game::beastFor(i);
        if (static_cast<int>(s.bmove) < 10 && !game::rigFor(i) && !s.statues &&
            s.bmove != game::BMove::Burrow && gfx::paintedPartsMask(i) != 0)
            return i;
    }
    return -1;
}

TEST_F(BodyTest, ShotOffPaintedPartsSwitchToTheCutPicture) {
    const int beast = paintedBeastWithParts();
    ASSERT_GE(beast, 0);
    const unsigned painted = gfx::paintedPartsMask(beast);
    game::Enemy e = boss(beast);
    // The closing colon matters: without it the prefix would also match "spr:beastcut:".
    EXPECT_TRUE(has(draw(e)[0], "spr:beast:"));
    // Lose every part: only the painted ones are in the key.
    e.lostParts = 0xFFFFFFFFu;
    // All 32 bits are set, but the key may hold only those of painted parts. With a painted mask
    // of 6 it must read 6, so bits of other parts don't ask for another picture.
    const auto ops = draw(e);
    ASSERT_TRUE(has(ops[0], "spr:beastcut:")) << ops[0].key;
    EXPECT_EQ(static_cast<unsigned>(keyA(ops[0])), painted);
    EXPECT_EQ(ops[0].kind, GpuOpKind::Warped);
    EXPECT_EQ(ops[0].count, 16);
}

TEST_F(BodyTest, BurrowersShowTheirPeekingHead) {
    // Goes through the whole table, so every burrower is held to the rule that its head is the
    // first operation.
    for (int i = 0; i < game::beastCount(); ++i) {
        if (game::beastFor(i).bmove != game::BMove::Burrow) continue;
        const auto ops = draw(boss(i));
        ASSERT_FALSE(ops.empty());
        EXPECT_TRUE(has(ops[0], "spr:beastpeek:")) << game::beastFor(i).key;
    }
}

TEST_F(BodyTest, BlinkedAwayBeastDrawsOnlyItsColouredCopies) {
    const int beast = paintedBeastWithParts();
    game::Enemy e = boss(beast);
    e.blinkTime = 2;
    v.time = 1.1;
    const auto ops = draw(e);
    ASSERT_FALSE(ops.empty());
    // Checks every operation, so a single normally blended body among the copies fails the test.
    for (const GpuOp& op : ops) {
        EXPECT_EQ(op.kind, GpuOpKind::Warped);
        EXPECT_EQ(op.mode, 1) << "additive copies only";
        EXPECT_TRUE(op.rgb == 0x60E0FF || op.rgb == 0xFF70D0 || op.rgb == 0xD0F0FF) << std::hex << op.rgb;
    }
    EXPECT_TRUE(draw(e, true, true).empty()) << "and casts no shadow";
}

TEST_F(BodyTest, FennecDrawsItsVisibleBonesInLayerOrder) {
    const int fennec = beastNamed("beast.fennec");
    ASSERT_GE(fennec, 0);
    const game::Skeleton* sk = game::rigFor(fennec);
    ASSERT_NE(sk, nullptr);
    const auto ops = draw(boss(fennec));
    std::vector<int> bones;
    // The first number of a rig key is the bone's index in the skeleton; other operations of the
    // beast are passed over.
    for (const GpuOp& op : ops)
        if (has(op, "spr:rig:") && op.kind == GpuOpKind::BlitRotated) bones.push_back(keyA(op));
    const auto visible = std::count_if(sk->bones.begin(), sk->bones.end(),
                                       [](const game::Bone& b) { return !b.hidden; });
    // Pins the fennec's skeleton: showing or hiding a bone means changing this number too.
    EXPECT_EQ(visible, 8);
    ASSERT_EQ(static_cast<long>(bones.size()), visible);
    // Layers may repeat but never fall from one drawn bone to the next, so bones of a higher layer
    // cover those below.
    for (std::size_t i = 1; i < bones.size(); ++i)
        EXPECT_LE(sk->bones[bones[i - 1]].layer, sk->bones[bones[i]].layer);
}

TEST_F(BodyTest, LeftFinIsMirrored) {
    game::Enemy fin = foe(game::EnemyType::Part);
    fin.kind = static_cast<int>(game::PartKind::Fin);
    fin.slot = paintedBeastWithParts();
    fin.look = 31;  // no painted piece: the part's own sprite
    fin.radius = 20;
    // The sign of the offset from the body picks the side: -40 must be mirrored, 40 must not.
    for (double x : {-40.0, 40.0}) {
        fin.partOffset = {x, 10};
        const auto ops = draw(fin);
        ASSERT_FALSE(ops.empty());
        EXPECT_TRUE(has(ops[0], "spr:bpart:5:"));
        EXPECT_EQ(ops[0].flip, x < 0);
    }
}

TEST_F(BodyTest, BigMinionIsTwiceTheSizePurpleAndTranslucent) {
    // Takes the first beast with a movement value below 10; the table must hold one for the loop
    // to end.
    int beast = 0;
    while (static_cast<int>(game::beastFor(beast).bmove) >= 10) ++beast;
    game::Enemy small = foe(game::EnemyType::Minion);
    small.kind = beast;
    small.slot = 0;
    game::Enemy big = small;
    big.slot = 1;
    const auto a = draw(small);
    const auto b = draw(big);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 2u);
    // Both widths carry the same view scale, so it cancels out and leaves 0.62 / 0.3, about 2.07.
    EXPECT_NEAR(b[0].w / a[0].w, 0.62 / 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(b[0].alpha, 0.78);
    // The second operation is the tint, added over the translucent body.
    EXPECT_EQ(b[1].rgb, 0xB070FFu);
    EXPECT_EQ(b[1].mode, 1);
}

TEST_F(BodyTest, HyperShipTakesTheTopLookAndEngine) {
    game::Loadout l;
    l.level = 2;
    l.weapon = 3;
    struct Case {
        bool hyper;
        const char* body;
        double engine;
    };
    // The loadout is the same in both cases, so the flag alone must change the body sprite and the
    // engine size.
    for (const Case c : {Case{.hyper = true, .body = "spr:ins:7:3:", .engine = 126},
                         Case{.hyper = false, .body = "spr:ins:1:3:", .engine = 78}}) {
        gfx::gpuRecordStart(false);
        gfx::drawShip(v, {300, 600}, l, 0, 0, 1, c.hyper);
        gfx::gpuRecordStop();
        const auto& ops = gfx::gpuRecordLog();
        ASSERT_FALSE(ops.empty());
        const double f = 0.88;  // flicker at time 0
        // The engine must be the first operation, beneath the ship: 126 * 0.88 * 0.2 = 22.176 in
        // hyper, 78 * 0.88 * 0.2 = 13.728 otherwise.
        EXPECT_NEAR(ops[0].w, c.engine * f * v.scale, 1e-9);
        EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&](const GpuOp& op) { return has(op, c.body); }))
            << c.body;
    }
}

TEST_F(BodyTest, InsectsOfTwoWorldsUseTwoBodySprites) {
    game::Enemy a = foe(game::EnemyType::Insect);
    a.look = 3;
    a.world = 0;
    game::Enemy b = a;
    b.world = 1;
    // Gives the first body sprite's key, or an empty string if none was drawn.
    auto bodyKey = [](const std::vector<GpuOp>& ops) {
        for (const GpuOp& op : ops)
            if (has(op, "spr:ins:")) return op.key;
        return std::string();
    };
    const std::string ka = bodyKey(draw(a)), kb = bodyKey(draw(b));
    // Needed beside the comparison: if the first insect drew no body, its empty key would still
    // differ from the second's.
    EXPECT_FALSE(ka.empty());
    EXPECT_NE(ka, kb);
}

}  // namespace
