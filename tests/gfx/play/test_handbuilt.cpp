// The hand-built bodies (hyena, buffalo, rat, raccoon, alley cat, crow,
// opossum, bulldog, otter, rhino, stag) as the GPU layer records them: which pieces show, where, how big and
// at what angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "game/field.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "gfx/play/bodies_internal.h"
#include "gfx/play/render_internal.h"

namespace {

using gfx::GpuOp;
using gfx::GpuOpKind;

// These are bestiary indexes, passed to game::beastFor and stored in Enemy::kind. Dividing by ten
// gives the world, as boss() does: 17 is in world 1, 20 in world 2 and 38 in world 3.
constexpr int kHyena = 17, kBuffalo = 18, kRat = 20, kRaccoon = 21, kCat = 23, kCrow = 25, kOpossum = 27,
              kBulldog = 28, kOtter = 34, kRhino = 37, kStag = 38;

// A search from position 0 that must match at 0 is a prefix test. The colon after the name
// matters: without it "stag" would also accept the "stagant" pieces and "dog" any longer name
// starting with it.
bool named(const GpuOp& op, const char* name) { return op.key.rfind(std::string("spr:") + name + ":", 0) == 0; }

// The a and b of a "spr:name:a:b:..." key.
int keyInt(const GpuOp& op, int which) {
    // Starting at 4 skips the colon inside "spr:", so the first one found ends the name and each
    // turn of the loop moves on one field. For "spr:hyhead:2:1:" field 0 reads 2 and field 1 reads
    // 1; atoi stops at the next colon. Callers pass ops already matched by named(), so the colon
    // after the name is there.
    std::size_t at = op.key.find(':', 4);
    for (int i = 0; i < which; ++i) at = op.key.find(':', at + 1);
    return std::atoi(op.key.c_str() + at + 1);
}

// The order of the log is kept, so an index into the result is a place in the drawing order; many
// tests tell near from far legs, or head from body, by it. The default kind leaves out tinted and
// additive blits, which have to be asked for.
std::vector<GpuOp> only(const std::vector<GpuOp>& ops, const char* name, GpuOpKind kind = GpuOpKind::BlitRotated) {
    std::vector<GpuOp> out;
    for (const GpuOp& op : ops)
        if (named(op, name) && op.kind == kind) out.push_back(op);
    return out;
}

// One NaN or infinity in a position, size, angle or alpha fails the op, which catches a division
// by zero or a bad root in the pose code.
bool finite(const GpuOp& op) {
    for (double d : {op.x, op.y, op.w, op.h, op.angle, op.alpha})
        if (!std::isfinite(d)) return false;
    return true;
}

class HandBuiltTest : public gputest::GpuTest {
protected:
    // Logged positions and sizes are field units times this scale, so 100 units show as 20. The
    // expected values below multiply by v.scale, or divide the log by it. GoogleTest builds a new
    // fixture for each test, so changes to v stay within one.
    HandBuiltTest() { v.scale = 0.2; }

    // The id is fixed because drawing can depend on it: the hyena's head angle at time 0 is 2
    // sin(id). Health starts full, and the fields not set here keep the defaults of Enemy, so a
    // test sets just the state it is about.
    static game::Enemy boss(int beast) {
        game::Enemy e;
        e.id = 7;
        e.type = game::EnemyType::Boss;
        e.kind = beast;
        e.world = beast / 10;
        e.pos = {300, 300};
        e.radius = game::beastFor(beast).radius;
        e.hp = e.maxHp = 1000;
        return e;
    }

    // The log comes back by value, so a test can hold several recordings and compare them after
    // later ones have been made.
    template <class Draw>
    std::vector<GpuOp> record(Draw draw) {
        gfx::gpuRecordStart(false);
        draw();
        gfx::gpuRecordStop();
        return gfx::gpuRecordLog();
    }

    // By default this is the ordinary body pass. Passing true twice records the shadow, and true
    // with false is a shadow pass for a body that should cast none.
    std::vector<GpuOp> draw(const game::Enemy& e, bool shadowPass = false, bool castShadow = false) {
        return record([&] { gfx::drawEnemyBody(e, v, shadowPass, castShadow); });
    }

    gfx::View v;
};

// Runs 120 steps, ten seconds at twelve a second, with the fields driven at different rates so
// that their combinations keep changing. What is checked holds for any pose: something is drawn,
// the numbers are finite and the same input gives the same ops.
TEST_F(HandBuiltTest, EachBodyRepeatsItselfAndStaysFiniteOverItsStates) {
    for (int beast : {kHyena, kBuffalo, kRat, kRaccoon, kCat, kCrow, kOpossum, kBulldog, kOtter, kRhino, kStag}) {
        SCOPED_TRACE(game::beastFor(beast).key);
        game::Enemy e = boss(beast);
        for (int step = 0; step < 10 * 12; ++step) {
            v.time = step / 12.0;
            // This reaches states 0 to 6; the otter's states from 7 to 10 are covered by its own
            // tests further down.
            e.bossState = step % 7;
            e.stateTime = std::fmod(v.time, 2.5);
            e.pose = std::fmod(0.37 * step, 1.0);
            e.charge = e.pose;
            e.flight = std::fmod(0.23 * step, 1.0);
            e.wingPose = std::sin(step);
            e.rotation = 40 * std::sin(0.7 * step);
            e.animPhase = 0.13 * step;
            e.vel = {20 * std::sin(step), 0};
            e.facing = step % 2 ? 1 : -1;
            e.runSide = step % 3 ? -1 : 1;
            e.peeking = step % 5 == 0;
            // Runs from -1 to 4, so having no target is covered as well.
            e.targetIndex = step % 6 - 1;
            e.tailWag = std::sin(0.3 * step);
            e.tailLength = 1 + 0.4 * std::fabs(e.tailWag);
            e.tailCurl = 60 * e.pose;
            e.hitFlash = step % 4 == 0 ? 0.5 : 0;
            e.fightPhase = step % 3;
            // One slot is written per step and the others keep their earlier values, so after the
            // first steps several timers are running at once. The values go from 0 to 0.05 * 16 =
            // 0.8, the time at which a lost part is not drawn yet.
            e.partTimers[static_cast<std::size_t>(step % 12)] = 0.05 * (step % 17);
            e.styleValue = step % 2;
            e.age = v.time;
            e.chainStrain = std::fmod(0.41 * step, 1.0);
            // Swings a little past 180 degrees both ways, beyond the pitches the stag's own test
            // checks.
            e.antlerPitch = 200 * std::sin(0.2 * step);
            e.chargeDir = game::fromAngle(17.0 * step);
            e.home = {300, 300};
            e.fightClock = 0.5 * step;
            // Zero means no water line, so a third of the steps are on land and the rest have a
            // line at 330.
            e.waterLine = step % 3 == 0 ? 0 : 330;
            e.surfacing = std::fmod(0.29 * step, 1.0);
            e.pawSwipe = step % 5 == 1 ? 0.6 : 0;
            e.moveTo = {250, 350};
            e.pos = {300 + 40 * std::sin(0.3 * step), 300 + 30 * std::cos(0.5 * step)};
            const auto body = draw(e);
            const auto shadow = draw(e, true, true);
            ASSERT_FALSE(body.empty()) << step;
            for (const GpuOp& op : body) ASSERT_TRUE(finite(op)) << step << " " << gfx::gpuOpText(op);
            for (const GpuOp& op : shadow) ASSERT_TRUE(finite(op)) << step << " " << gfx::gpuOpText(op);
            // The same enemy and view are drawn again after a shadow pass in between. Equal text
            // for each op means that drawing carries nothing from one call to the next, such as a
            // random sequence or a stored pose.
            const auto again = draw(e);
            ASSERT_EQ(body.size(), again.size()) << step;
            for (std::size_t i = 0; i < body.size(); ++i)
                ASSERT_EQ(gfx::gpuOpText(body[i]), gfx::gpuOpText(again[i])) << step;
            EXPECT_TRUE(draw(e, true, false).empty()) << "no shadow unless asked, step " << step;
        }
    }
}

// --- hyena ---

TEST_F(HandBuiltTest, HyenaTeethGrowBackAsTheirTimersRunOut) {
    game::Enemy e = boss(kHyena);
    struct Case {
        double timer;
        double factor;  // of the tooth's full size; 0: not drawn
    };
    // The size follows 1 - timer / 0.8: at 0.4 the fang is 17 units, or 3.4 in the log. At 0.79
    // the formula still gives 0.0125, yet nothing is drawn, so a sliver that small is left out
    // before the timer reaches 0.8.
    for (const Case c : {Case{.timer = 0, .factor = 1}, Case{.timer = 0.4, .factor = 0.5},
                         Case{.timer = 0.79, .factor = 0}, Case{.timer = 0.8, .factor = 0}}) {
        e.partTimers.fill(0);
        e.partTimers[1] = c.timer;  // an upper long fang, 34 units
        const auto fangs = only(draw(e), "hyfang");
        // A full set is 12 fangs. A missing one leaves no op at all, not one of width zero, so the
        // count drops to 11.
        ASSERT_EQ(c.factor > 0 ? 12u : 11u, fangs.size()) << c.timer;
        if (c.factor > 0) {
            // Place 1 in the log is the fang that timer 1 belongs to.
            EXPECT_NEAR(34 * c.factor * v.scale, fangs[1].w, 1e-9) << c.timer;
        }
    }
}

TEST_F(HandBuiltTest, HyenaJawHangsWithItsPose) {
    game::Enemy e = boss(kHyena);
    v.time = 0;  // head angle 2 sin(id)
    const double h = 2 * std::sin(7.0);
    const auto closed = draw(e);
    EXPECT_EQ(2u, only(closed, "hyhead").size()) << "head and jaw, no open mouth";
    // This colour is that of the glow in the open mouth, which the second half of the test looks
    // for.
    EXPECT_TRUE(std::none_of(closed.begin(), closed.end(), [](const GpuOp& op) { return op.rgb == 0xFF6020; }));
    e.pose = 1;
    const auto open = draw(e);
    const auto heads = only(open, "hyhead");
    ASSERT_EQ(3u, heads.size());
    // The pictures come as 0, 2, 1: the head, then the inside of the mouth, then the jaw over it.
    EXPECT_EQ(0, keyInt(heads[0], 0));
    EXPECT_EQ(2, keyInt(heads[1], 0));
    EXPECT_EQ(1, keyInt(heads[2], 0));
    // At pose 1 the head tips back 9 degrees. The jaw's angle is measured from the tipped head, so
    // it ends at h + 37.
    EXPECT_NEAR(h - 9, heads[0].angle, 1e-9);
    EXPECT_NEAR(h - 9 + 46, heads[2].angle, 1e-9) << "the jaw drops 46 degrees below the head";
    const auto glow = std::find_if(open.begin(), open.end(), [](const GpuOp& op) { return op.rgb == 0xFF6020; });
    ASSERT_NE(glow, open.end());
    EXPECT_NEAR(130 * v.scale, glow->w, 1e-9);
}

TEST_F(HandBuiltTest, HyenaRunningFromTheRightIsMirrored) {
    game::Enemy e = boss(kHyena);
    v.time = 0;
    for (int side : {-1, 1}) {
        e.runSide = side;
        const auto heads = only(draw(e), "hyhead");
        ASSERT_FALSE(heads.empty());
        EXPECT_EQ(side == 1 ? 1 : 0, keyInt(heads[0], 1));
        // The head turns about a hinge on its own side: the picture moves
        // the other way from the hinge than it does facing right.
        const double hinge = e.pos.x - 40 * (side == 1 ? -1 : 1);
        const double turnedX = heads[0].x / v.scale - hinge;
        // For side -1 the hinge is at 300 - 40 = 260 and the head's centre lies right of it; for
        // side 1 it is at 340 and the centre lies left. The factor flips the second case so that
        // one comparison serves both.
        EXPECT_GT(turnedX * (side == 1 ? -1 : 1), 0);
    }
}

// --- buffalo ---

TEST_F(HandBuiltTest, PawingBuffaloFacesAwayFromTheMarkAtThreeHundred) {
    game::Enemy e = boss(kBuffalo);
    struct Case {
        int state;
        double x;
        int facing;
        int mirrored;
    };
    // In states 2 and 4 the mirror flag follows facing, with -1 giving 1. In state 0 the side of x
    // = 300 decides instead, and the facing values are picked so that following them would give
    // the wrong answer: at 250 facing is -1, yet the flag is 0.
    for (const Case c : {Case{.state = 0, .x = 250, .facing = -1, .mirrored = 0},
                         Case{.state = 0, .x = 350, .facing = 1, .mirrored = 1},
                         Case{.state = 2, .x = 250, .facing = -1, .mirrored = 1},
                         Case{.state = 4, .x = 350, .facing = 1, .mirrored = 0}}) {
        e.bossState = c.state;
        e.pos.x = c.x;
        e.facing = c.facing;
        const auto body = only(draw(e), "bison");
        // Body and head share the name "bison" and differ in the first key field.
        ASSERT_EQ(2u, body.size());
        EXPECT_EQ(c.mirrored, keyInt(body[0], 1)) << c.state << " at " << c.x;
    }
}

// The head piece's snout and hairs reach x = 146 in the body's units: its
// sprite leaves them room, centred where the body's is before it turns.
TEST_F(HandBuiltTest, BuffaloHeadSpriteHoldsItsSnout) {
    game::Enemy e = boss(kBuffalo);
    for (int state : {0, 2}) {
        e.bossState = state;
        const auto pieces = only(draw(e), "bison");
        ASSERT_EQ(2u, pieces.size());
        EXPECT_EQ(0, keyInt(pieces[0], 0));
        EXPECT_EQ(1, keyInt(pieces[1], 0));
        // The sprite is centred, so reaching 146 units to one side takes a width of at least 292,
        // though half of that stays empty on the other side.
        EXPECT_GE(pieces[1].w / v.scale, 2 * 146) << state;
        EXPECT_NEAR(game::beastFor(kBuffalo).size, pieces[0].w / v.scale, 1e-9) << "the body as big as the beast";
    }
}

// The near front leg is drawn last, at place 3. The other three must be at exactly 0, while the
// pawing one is compared at two times, since its angle at one moment would not show that it moves.
TEST_F(HandBuiltTest, PawingMovesOnlyTheNearFrontHoof) {
    game::Enemy e = boss(kBuffalo);
    e.bossState = 0;
    v.time = 0.1;
    const auto a = only(draw(e), "bisonleg");
    v.time = 0.25;
    const auto b = only(draw(e), "bisonleg");
    ASSERT_EQ(4u, a.size());
    ASSERT_EQ(4u, b.size());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0, a[i].angle) << i;
    EXPECT_NE(a[3].angle, b[3].angle);
}

// --- rat ---

TEST_F(HandBuiltTest, RatInAManholeIsClippedAboveItAndCastsNoShadow) {
    game::Enemy e = boss(kRat);
    game::Vec2 holes[6];
    game::burrowHoles(kRat, holes);
    e.peeking = true;
    e.targetIndex = 2;
    // The rat is put exactly on its hole, so the clip can be worked out from the hole alone.
    e.pos = holes[2];
    const auto ops = draw(e);
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(GpuOpKind::SetClip, ops.front().kind);
    // The clip is 104 units wide and centred on the hole. It starts at the top of the field and
    // ends 6 units below the hole's centre, so whatever of the body lies lower is hidden as if
    // underground.
    EXPECT_NEAR((holes[2].x - 52) * v.scale, ops.front().x, 1e-9);
    EXPECT_NEAR(0, ops.front().y, 1e-9);
    EXPECT_NEAR(104 * v.scale, ops.front().w, 1e-9);
    EXPECT_NEAR((holes[2].y + 6) * v.scale, ops.front().h, 1e-9);
    ASSERT_EQ(GpuOpKind::SetClip, ops.back().kind) << "the whole field again";
    // The last op has to widen the clip to the whole field, 800 units high. Otherwise whatever is
    // drawn after the rat would stay cut to the strip above its hole.
    EXPECT_NEAR(v.fieldW * v.scale, ops.back().w, 1e-9);
    EXPECT_NEAR(800 * v.scale, ops.back().h, 1e-9);
    EXPECT_TRUE(draw(e, true, true).empty());
    e.peeking = false;
    EXPECT_FALSE(draw(e, true, true).empty()) << "out of it, it does";
}

TEST_F(HandBuiltTest, RatWithAHoleIndexBeyondTheManholesIsDrawnWhole) {
    game::Enemy e = boss(kRat);
    e.peeking = true;
    // Index 5 counts as beyond the manholes too, although burrowHoles is given room for six
    // entries in the test above. An index like this must leave the clip alone and not read a hole
    // that does not exist.
    for (int index : {5, 6, 99}) {
        e.targetIndex = index;
        const auto ops = draw(e);
        ASSERT_FALSE(ops.empty());
        EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [](const GpuOp& op) { return op.kind == GpuOpKind::SetClip; }))
            << index;
    }
}

TEST_F(HandBuiltTest, RatTailSegmentsFollowItsLength) {
    struct Case {
        double length;
        std::size_t segments;
        std::size_t marked;
    };
    // The count is 44 times the length, cut to a whole number: 1.4 gives 61.6 and so 61 segments.
    // One in four uses picture 4, again rounded down: 61 / 4 gives 15 and 22 / 4 gives 5. A length
    // of 0 draws no tail.
    for (const Case c : {Case{.length = 1, .segments = 44, .marked = 11}, Case{.length = 0.5, .segments = 22, .marked = 5},
                         Case{.length = 1.4, .segments = 61, .marked = 15}, Case{.length = 0, .segments = 0, .marked = 0}}) {
        // drawRat is called directly so that the tail's length is exactly the case's, with no
        // enemy state in between.
        const auto ops = record([&] {
            gfx::drawRat(v,
                         {.run = {.pos = {300, 300}, .size = 220}, .tail = {.wag = 0, .length = c.length, .curl = 0}},
                         false, false);
        });
        const auto tail = only(ops, "rattail");
        EXPECT_EQ(c.segments, tail.size()) << c.length;
        EXPECT_EQ(c.marked, static_cast<std::size_t>(std::count_if(tail.begin(), tail.end(), [](const GpuOp& op) {
                      return keyInt(op, 0) == 4;
                  }))) << c.length;
    }
}

// At a wag of 1 the tail must lie the same at two unrelated times, even while the rat walks. The
// sizes are compared first because the loop reads both lists by the same index.
TEST_F(HandBuiltTest, RatTailSwungAllTheWayHasNoRipple) {
    const auto tailAt = [&](double time) {
        v.time = time;
        return only(record([&] {
                        gfx::drawRat(v,
                                     {.run = {.pos = {300, 300}, .size = 220},
                                      .walking = true,
                                      .tail = {.wag = 1, .length = 1, .curl = 0}},
                                     false, false);
                    }),
                    "rattail");
    };
    const auto a = tailAt(0.2), b = tailAt(1.7);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << i;
    }
}

// --- raccoon, cat, crow ---

TEST_F(HandBuiltTest, StandingRaccoonKeepsItsLegsStraight) {
    game::Enemy e = boss(kRaccoon);
    // A phase partway through the gait, so that legs which do follow it show an angle other than
    // 0.
    e.animPhase = 0.3;
    for (double speed : {0.0, 12.0, 30.0}) {
        // A speed of 12 still counts as standing; the legs swing only above it.
        e.vel = {speed, 0};
        const auto legs = only(draw(e), "coonleg");
        ASSERT_EQ(4u, legs.size());
        const bool straight = std::all_of(legs.begin(), legs.end(), [](const GpuOp& op) { return op.angle == 0; });
        EXPECT_EQ(speed <= 12, straight) << speed;
    }
}

TEST_F(HandBuiltTest, HopActionLiftsTheNearFrontPawAlone) {
    game::Enemy e = boss(kRaccoon);
    e.bossState = 1;
    e.styleValue = 0;
    // State 1 with style 0 is the hop. At its top the near front paw, drawn third, is turned by
    // -40 degrees, while the other three must be at exactly 0 and not merely close to it.
    e.stateTime = 0.25;  // the top of the lift
    e.facing = 1;
    const auto legs = only(draw(e), "coonleg");
    ASSERT_EQ(4u, legs.size());
    EXPECT_NEAR(-40, legs[2].angle, 1e-9);
    for (int i : {0, 1, 3}) EXPECT_EQ(0, legs[i].angle) << i;
}

TEST_F(HandBuiltTest, CatPupilsFollowTheHeadsTurn) {
    game::Enemy e = boss(kCat);
    v.time = 0;  // eyes open
    // The shift works out as -6 * turn / 28, held to 6 units either way: 14 degrees gives -3, 28
    // gives -6, 45 still -6 and -30 gives 6.
    const auto shift = [&](double turn) {
        e.rotation = turn;
        const auto pupils = only(draw(e), "catpupil");
        // EXPECT is used here because GoogleTest's ASSERT macros need a function that returns
        // void, and this lambda returns a number.
        EXPECT_EQ(2u, pupils.size());
        // Undo the head's turn: what is left is the pupils' own shift.
        const double mid = (pupils[0].x + pupils[1].x) / 2 / v.scale - e.pos.x;
        // The head turns about a point 10 units below the enemy's position. The sine term is its
        // bob, which is 0 at the time 0 set above.
        const double midY = (pupils[0].y + pupils[1].y) / 2 / v.scale - (e.pos.y + 10 - 1.2 * std::sin(0.0));
        // Turning the midpoint back by the same angle leaves it in the head's own frame, where its
        // x is the shift. Without this step the head's turn would be mixed into the result.
        const double r = -turn * game::kRad;
        return mid * std::cos(r) - midY * std::sin(r);
    };
    EXPECT_NEAR(0, shift(0), 1e-9);
    EXPECT_NEAR(-6, shift(28), 1e-9);
    EXPECT_NEAR(-6, shift(45), 1e-9);
    EXPECT_NEAR(6, shift(-30), 1e-9);
    EXPECT_NEAR(-3, shift(14), 1e-9);
}

TEST_F(HandBuiltTest, CatPawsShowOnlyWithItsGlow) {
    game::Enemy e = boss(kCat);
    // Picture 3 of the "catl" sprites is the paws, drawn as a single op.
    const auto paws = [&](double pose) {
        e.pose = pose;
        std::vector<GpuOp> out;
        for (const GpuOp& op : only(draw(e), "catl"))
            if (keyInt(op, 0) == 3) out.push_back(op);
        return out;
    };
    EXPECT_TRUE(paws(0).empty());
    const auto full = paws(1);
    ASSERT_EQ(1u, full.size());
    // The enemy still has pose 1 from the call just before, so this draws the same picture again;
    // the second "catl" op in it is the head.
    const auto head = only(draw(e), "catl")[1];
    EXPECT_NEAR(head.x, full[0].x, 1e-9) << "at pose 1 the paws sit on the head";
    EXPECT_NEAR(head.y, full[0].y, 1e-9);
}

TEST_F(HandBuiltTest, CrowShowsLegsOnTheGroundAndWingsInFlight) {
    game::Enemy e = boss(kCrow);
    // A flight of 0 is standing and 1 is fully airborne. Legs and wings exclude each other at
    // these two ends; values between are not checked here.
    e.flight = 0;
    auto ops = draw(e);
    EXPECT_EQ(1u, only(ops, "crowlegs").size());
    EXPECT_TRUE(only(ops, "crowwing").empty());
    e.flight = 1;
    ops = draw(e);
    EXPECT_TRUE(only(ops, "crowlegs").empty());
    EXPECT_EQ(2u, only(ops, "crowwing").size());
    // The shadow falls 110 below it (before the shadow's own offset) at 70 %.
    const auto shadow = draw(e, true, true);
    ASSERT_EQ(1u, shadow.size());
    // 26 is the shadow's own offset, so a crow at y = 300 has its shadow at 436, or 87.2 in the
    // log. The width is the usual 0.9 of the beast's size, cut to 70 percent for the height.
    EXPECT_NEAR((e.pos.y + 110 + 26) * v.scale, shadow[0].y, 1e-9);
    EXPECT_NEAR(0.7 * game::beastFor(kCrow).size * 0.9 * v.scale, shadow[0].w, 1e-9);
}

// --- opossum, bulldog ---

TEST_F(HandBuiltTest, FadedOpossumFadesEveryPieceAndItsFarLegsMore) {
    const auto ops = record([&] {
        // Called directly so that alpha can be set by itself, free of the fading in by age that a
        // boss goes through.
        gfx::drawOpossum(v, {.run = {.pos = {300, 300}, .scale = 0.3, .size = 240}, .alpha = 0.5}, false, false);
    });
    ASSERT_FALSE(ops.empty());
    const auto legs = only(ops, "opoleg");
    ASSERT_EQ(4u, legs.size());
    // The far legs are drawn first and at 0.8 of the body's alpha, so 0.5 becomes 0.4. The near
    // legs, the tail's 36 pieces and the body keep the 0.5 unchanged.
    EXPECT_DOUBLE_EQ(0.4, legs[0].alpha);
    EXPECT_DOUBLE_EQ(0.4, legs[1].alpha);
    EXPECT_DOUBLE_EQ(0.5, legs[2].alpha);
    for (const GpuOp& op : only(ops, "opotail")) EXPECT_DOUBLE_EQ(0.5, op.alpha);
    EXPECT_EQ(36u, only(ops, "opotail").size());
    EXPECT_DOUBLE_EQ(0.5, only(ops, "opop")[0].alpha);
}

TEST_F(HandBuiltTest, OpossumSmokeClearsOverItsFirstSeconds) {
    game::Enemy e = boss(kOpossum);
    struct Case {
        double age;
        double alpha;  // -1: no smoke at all
    };
    // The smoke rises to 0.95 in the first 0.35 seconds, so at 0.175 it is at half, 0.475. It is
    // still full at 1.4, down to half again at 3.5 and gone by 6.
    for (const Case c : {Case{.age = 0.175, .alpha = 0.475}, Case{.age = 0.35, .alpha = 0.95},
                         Case{.age = 1.4, .alpha = 0.95}, Case{.age = 3.5, .alpha = 0.475},
                         Case{.age = 6, .alpha = -1}}) {
        e.age = c.age;
        // The smoke is made of tinted blits, which only() leaves out unless their kind is named.
        const auto smoke = only(draw(e), "smoke", GpuOpKind::BlitTintedRotated);
        if (c.alpha < 0) {
            EXPECT_TRUE(smoke.empty()) << c.age;
            continue;
        }
        ASSERT_EQ(34u, smoke.size()) << c.age;
        for (const GpuOp& op : smoke) EXPECT_NEAR(c.alpha, op.alpha, 1e-9) << c.age;
        EXPECT_TRUE(draw(e, true, true).size() == 1) << "no smoke in the shadow pass";
    }
}

TEST_F(HandBuiltTest, BulldogMaterialisesInBlocks) {
    game::Enemy e = boss(kBulldog);
    // The keys below are spelled out for a beast of size 300. With blocks of 22 units that gives
    // 300 / 22 = 13.6, cut to the 13 at the end of the key, so a changed size should fail here
    // first, with a clearer message.
    ASSERT_EQ(300, game::beastFor(kBulldog).size);
    e.age = 0.7;
    auto ops = draw(e);
    const auto body = std::find_if(ops.begin(), ops.end(),
                                   [](const GpuOp& op) { return op.key.rfind("blk:dog:0:0:3000:", 0) == 0; });
    ASSERT_NE(body, ops.end());
    EXPECT_EQ("blk:dog:0:0:3000:13", body->key) << "blocks of 22 units";
    EXPECT_DOUBLE_EQ(0.875, body->alpha);
    // Late enough for the arrival to be over: no block picture is left and the plain sprites are
    // drawn instead.
    e.age = 2.6;
    ops = draw(e);
    EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [](const GpuOp& op) { return op.key.rfind("blk:", 0) == 0; }));
    EXPECT_FALSE(only(ops, "dog").empty());
}

TEST_F(HandBuiltTest, BulldogChainsSagWhenSlackAndRunStraightWhenLong) {
    game::Enemy e = boss(kBulldog);
    e.age = 3;
    // The left post, placed from the left edge of a 600 wide area that is centred in the base
    // field.
    const game::Vec2 L{(game::kBaseFieldW - 600) / 2 + 64, 96};
    struct Case {
        game::Vec2 hookFromPost;  // the left collar hook from its post
        double sag;               // of the chain at its middle
    };
    // The three cases fit 0.55 * (500 - distance), held to at most 140. A distance of 300 gives
    // 110. A distance of 100 would give 220 and is cut to 140, and the vector (300, 400) is
    // exactly 500 long, where the chain is straight.
    for (const Case c : {Case{.hookFromPost = {0, 100}, .sag = 140}, Case{.hookFromPost = {300, 400}, .sag = 0},
                         Case{.hookFromPost = {0, 300}, .sag = 4 * 0.55 * 200 / 4}}) {
        // The left collar hook lies 66 units left of the bulldog's centre and 62 below it. Adding
        // the opposite offset puts the hook exactly where the case wants it.
        e.pos = L + c.hookFromPost + game::Vec2{66, -62};
        std::vector<GpuOp> links;
        // Picture 5 of the "dog" sprites is a chain link.
        for (const GpuOp& op : only(draw(e), "dog"))
            if (keyInt(op, 0) == 5) links.push_back(op);
        const double dist = game::length(c.hookFromPost);
        // There is a link about every 17 units, and at least two spans: a chain of 100 has 5 spans
        // and so 6 links, counting both ends. The first n + 1 entries must be the left chain's,
        // whatever follows them.
        const std::size_t n = std::max<std::size_t>(2, static_cast<std::size_t>(dist / 17));
        ASSERT_GT(links.size(), n);
        for (std::size_t k = 0; k <= n; ++k) {
            const double u = static_cast<double>(k) / n;
            // The sag is a parabola on top of the straight line from post to hook. 4u(1 - u) is 0
            // at both ends and 1 in the middle, so the middle hangs lower by exactly c.sag.
            const double y = L.y + 4 * c.sag * u * (1 - u) + c.hookFromPost.y * u;
            EXPECT_NEAR(y * v.scale, links[k].y, 1e-9) << "link " << k << " of a chain of " << dist;
            // Every second link is seen from its edge and is 0.42 as high: 15.12 units against 36.
            EXPECT_DOUBLE_EQ(k % 2 ? 0.42 * 36 * v.scale : 36 * v.scale, links[k].h) << k;
        }
    }
}

TEST_F(HandBuiltTest, BulldogStudGrowsBack) {
    game::Enemy e = boss(kBulldog);
    e.age = 3;
    e.partTimers[3] = 0.4;
    // A timer of 0.8 leaves its stud out, so seven remain and those after the gap move down one
    // place in the list. Studs 3 and 4 come before it and can still be found by index. Timer 3 at
    // 0.4 makes its stud half of 20 units.
    e.partTimers[5] = 0.8;
    std::vector<GpuOp> studs;
    for (const GpuOp& op : only(draw(e), "dog"))
        if (keyInt(op, 0) == 3) studs.push_back(op);
    ASSERT_EQ(7u, studs.size());
    EXPECT_NEAR(10 * v.scale, studs[3].w, 1e-9);
    EXPECT_NEAR(20 * v.scale, studs[4].w, 1e-9);
}

// --- rhino, stag ---

TEST_F(HandBuiltTest, RhinoLooksForTheShipWithinItsReach) {
    game::Enemy e = boss(kRhino);
    e.bossState = 2;  // standing: no gait, no tilt
    e.facing = 1;
    // The pivot's offsets are given for a rhino of size 270 and are scaled to the size in the
    // bestiary.
    const double k = game::beastFor(kRhino).size / 270;
    const game::Vec2 pivot = e.pos + game::Vec2{38.4, -28} * k;
    const auto headTurn = [&](game::Vec2 ship) {
        // The ship's position reaches the drawing through the shared frame state and not as an
        // argument, so it has to be set before each draw.
        gfx::frameState().playerPos = ship;
        const auto heads = only(draw(e), "rhino");
        EXPECT_EQ(2u, heads.size());
        // The second "rhino" piece is the head; the first is the body, which does not turn in this
        // state.
        return heads[1].angle;
    };
    // Level with the pivot, the head is at -30 and not at 0: the angle is how far the picture is
    // turned, and the picture does not look straight ahead when unturned.
    EXPECT_NEAR(-30, headTurn(pivot + game::Vec2{200, 0}), 1e-9) << "straight ahead";
    // The ship goes right round the pivot, also behind the rhino, where the wanted turn is out of
    // reach and has to be held between -32 and 34 degrees.
    for (double a = -180; a < 180; a += 15) {
        const double turn = headTurn(pivot + game::fromAngle(a) * 250);
        EXPECT_GE(turn, -32 - 1e-9) << a;
        EXPECT_LE(turn, 34 + 1e-9) << a;
    }
    // In state 0 the ship is ignored: it stands straight below the pivot, yet the turn stays 0.
    e.bossState = 0;
    EXPECT_NEAR(0, headTurn(pivot + game::Vec2{0, 200}), 1e-9) << "walking in, it looks ahead";
}

TEST_F(HandBuiltTest, RhinoHornGlowsOnlyOnceItVanishesOrCharges) {
    game::Enemy e = boss(kRhino);
    for (int state : {0, 1, 2, 3, 4}) {
        e.bossState = state;
        const auto ops = draw(e);
        // This is the colour of the horn's glow, which has to be missing in states 0 to 2 and
        // present in 3 and 4.
        const bool glow = std::any_of(ops.begin(), ops.end(), [](const GpuOp& op) { return op.rgb == 0xFF9A40; });
        EXPECT_EQ(state > 2, glow) << state;
    }
}

TEST_F(HandBuiltTest, StagAntlersPitchAndForeshorten) {
    game::Enemy e = boss(kStag);
    // Past the arrival, which ends at an age of 2.2 as the next test shows, so no flash mixes into
    // the ops.
    e.age = 3;
    e.home = {300, 300};
    struct Case {
        double pitch;
        int picture;
        double sy;
        bool inFront;
    };
    // The height follows the cosine of the pitch without its sign and with a floor of 0.02. At 90
    // degrees the cosine is 0, so 0.02 * 345 = 6.9 units remain and the antlers do not vanish. At
    // 180 the height is full again, but with picture 3 in place of 2.
    for (const Case c : {Case{.pitch = 0, .picture = 2, .sy = 1, .inFront = false},
                         Case{.pitch = 90, .picture = 2, .sy = 0.02, .inFront = true},
                         Case{.pitch = 180, .picture = 3, .sy = 1, .inFront = true}}) {
        e.antlerPitch = c.pitch;
        const auto ops = draw(e);
        const auto antlers = only(ops, "stagant");
        ASSERT_EQ(2u, antlers.size()) << c.pitch;
        EXPECT_EQ(c.picture, keyInt(antlers[0], 0)) << c.pitch;
        EXPECT_EQ(1, keyInt(antlers[0], 1)) << "left first";
        EXPECT_NEAR(c.sy * 345 * v.scale, antlers[0].h, 1e-9) << c.pitch;
        // Gives the place in the log of the first plain blit with that name and picture, or the
        // size of the log when there is none. A later place means drawn over what came before,
        // which is how the test tells front from behind.
        const auto at = [&](const char* key, int a) {
            for (std::size_t i = 0; i < ops.size(); ++i)
                if (named(ops[i], key) && keyInt(ops[i], 0) == a && ops[i].kind == GpuOpKind::BlitRotated) return i;
            return ops.size();
        };
        EXPECT_EQ(c.inFront, at("stagant", c.picture) > at("stag", 1)) << c.pitch;
    }
}

TEST_F(HandBuiltTest, StagArrivesInAShrinkingFlash) {
    game::Enemy e = boss(kStag);
    e.home = {300, 300};
    for (double age : {0.0, 1.1, 2.2}) {
        e.age = age;
        const auto ops = draw(e);
        const auto flash = std::find_if(ops.begin(), ops.end(), [](const GpuOp& op) { return op.rgb == 0xC8D8FF; });
        // Halfway, at an age of 1.1, the flash is 500 * 0.7 = 350 units wide with an alpha of 0.4;
        // it starts at 600 and 0.8. At 2.2 it must be missing altogether, not drawn with an alpha
        // of 0.
        const double A = age / 2.2;
        if (A >= 1) {
            EXPECT_EQ(flash, ops.end());
            continue;
        }
        ASSERT_NE(flash, ops.end()) << age;
        EXPECT_NEAR(500 * (1.2 - A) * v.scale, flash->w, 1e-9);
        EXPECT_NEAR(0.8 * (1 - A), flash->alpha, 1e-9);
    }
    // The enemy keeps the loop's last age, so this holds at the very end of the arrival.
    EXPECT_TRUE(draw(e, true, true).empty()) << "no shadow";
}

TEST_F(HandBuiltTest, RunnersAreSmallCopiesFacingWhereTheyRun) {
    struct Case {
        int beast;
        const char* body;
        double scale;
    };
    // The same kind that makes a boss gives a small copy when the type is Minion: the body is 0.38
    // or 0.36 of the beast's size.
    for (const Case c : {Case{.beast = kBuffalo, .body = "bison", .scale = 0.38},
                         Case{.beast = kRat, .body = "ratp", .scale = 0.36}}) {
        game::Enemy m;
        m.id = 9;
        m.type = game::EnemyType::Minion;
        m.kind = c.beast;
        m.pos = {100, 300};
        // A runner's side comes from the sign of its horizontal speed, with the mirror flag set
        // when it runs left. Its facing field is left at the default.
        for (double vx : {-200.0, 200.0}) {
            m.vel = {vx, 0};
            const auto body = only(draw(m), c.body);
            ASSERT_FALSE(body.empty()) << c.body;
            EXPECT_EQ(vx < 0 ? 1 : 0, keyInt(body[0], 1)) << c.body;
            EXPECT_NEAR(c.scale * game::beastFor(c.beast).size * v.scale, body[0].w, 1e-9) << c.body;
        }
    }
}

// --- otter ---

// The otter's pieces of one name, drawn plainly or as silhouettes (not the
// additive flashes).
std::vector<GpuOp> pieces(const std::vector<GpuOp>& ops, const char* name) {
    std::vector<GpuOp> out;
    for (const GpuOp& op : ops)
        if (named(op, name) && op.kind != GpuOpKind::BlitAdditiveRotated) out.push_back(op);
    return out;
}

TEST_F(HandBuiltTest, OtterViewAndLookFollowItsStateAndTheFightClock) {
    enum class Seen { Profile, Front, Nothing };
    struct Case {
        int state;
        double clock;
        Seen seen;
        double body = 0;                     // body angle
        double nearFront = 0, nearHind = 0;  // leg angles
        int facing = 1;
        double time = 0;
    };
    // A gait a quarter cycle in: paddling swings the legs by +-32 and rocks
    // the body by 2 degrees.
    const double gait = 0.25 / 1.3;
    const double shake = std::numbers::pi / 92;  // the shaking at its widest
    // States 3 and 4 also depend on the fight clock. Before 3 both show the side view, first
    // paddling and by 2.8 or 2.9 standing still; from 3 on state 4 turns to the front and state 3
    // takes its diving pose. Leg angles include the body's own, so paddling gives 2 + 32 = 34 and
    // 2 - 32 = -30. State 7 faces left, which flips the signs of the stretched pose of state 2.
    for (const Case c : {
             Case{.state = 4, .clock = 1, .seen = Seen::Profile, .body = 2, .nearFront = 34, .nearHind = -30},
             Case{.state = 3, .clock = 2.5, .seen = Seen::Profile, .body = 2, .nearFront = 34, .nearHind = -30},
             Case{.state = 3, .clock = 2.8, .seen = Seen::Profile, .body = 0, .nearFront = 0, .nearHind = 0},
             Case{.state = 4, .clock = 2.9, .seen = Seen::Profile, .body = 0, .nearFront = 0, .nearHind = 0},
             Case{.state = 4, .clock = 3, .seen = Seen::Front},
             Case{.state = 5, .clock = 40, .seen = Seen::Front},
             Case{.state = 3, .clock = 3, .seen = Seen::Profile, .body = 0, .nearFront = 70, .nearHind = 70},
             Case{.state = 2, .clock = 3, .seen = Seen::Profile, .body = 0, .nearFront = -45, .nearHind = 45},
             Case{.state = 7, .clock = 9, .seen = Seen::Profile, .body = 0, .nearFront = 45, .nearHind = -45,
                  .facing = -1},
             Case{.state = 8, .clock = 9, .seen = Seen::Profile, .body = 9, .nearFront = 9, .nearHind = 9,
                  .time = shake},
             Case{.state = 0, .clock = 9, .seen = Seen::Profile, .body = 2, .nearFront = 34, .nearHind = -30},
             Case{.state = 9, .clock = 9, .seen = Seen::Profile, .body = 2, .nearFront = 34, .nearHind = -30},
             Case{.state = 1, .clock = 9, .seen = Seen::Profile, .body = 0, .nearFront = 0, .nearHind = 0},
             Case{.state = 10, .clock = 9, .seen = Seen::Nothing}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " clock " << c.clock);
        game::Enemy e = boss(kOtter);
        e.bossState = c.state;
        e.fightClock = c.clock;
        e.facing = c.facing;
        // The gait phase is the same in each case, so a leg angle of 0 shows that the state
        // ignores it and not that the cycle happens to be at rest.
        e.animPhase = gait;
        v.time = c.time;
        const auto ops = draw(e);
        if (c.seen == Seen::Nothing) {
            EXPECT_TRUE(ops.empty());
            continue;
        }
        // The front view and the side view have their own sprite names, and one must not appear
        // with the other.
        EXPECT_EQ(c.seen == Seen::Front, !pieces(ops, "otterf").empty());
        if (c.seen == Seen::Front) {
            EXPECT_TRUE(pieces(ops, "otterp").empty());
            continue;
        }
        const auto body = pieces(ops, "otterp");
        const auto legs = pieces(ops, "otterleg");
        ASSERT_EQ(1u, body.size());
        ASSERT_EQ(4u, legs.size()) << "far front, far hind, near front, near hind";
        EXPECT_NEAR(c.body, body[0].angle, 1e-9);
        EXPECT_NEAR(c.nearFront, legs[2].angle, 1e-9);
        EXPECT_NEAR(c.nearHind, legs[3].angle, 1e-9);
        EXPECT_EQ(c.facing < 0 ? 1 : 0, keyInt(body[0], 1)) << "mirrored when facing left";
        // Near legs are a little larger than far ones, 60 units wide against 56, which also
        // confirms the order the angles above rely on.
        EXPECT_NEAR(60 * v.scale, legs[2].w, 1e-9);
        EXPECT_NEAR(56 * v.scale, legs[0].w, 1e-9);
    }
}

TEST_F(HandBuiltTest, DivingOtterIsADarkSilhouetteWithAWakeOnlyWhenFast) {
    game::Enemy e = boss(kOtter);
    e.bossState = 3;
    e.fightClock = 20;
    e.waterLine = 1;
    e.styleValue = 2;
    e.moveTo = {250, 350};
    e.stateTime = 0.5;  // well before it comes up: no splash yet
    // A full charge would light the eyes on land, so their absence below comes from being under
    // water.
    e.charge = 1;
    // The two speeds lie just either side of 5, the limit above which the seven rings of the wake
    // appear.
    for (double speed : {4.9, 5.1}) {
        e.vel = {0, -speed};
        const auto ops = draw(e);
        for (const char* name : {"otterp", "otterleg", "ottertail"}) {
            for (const GpuOp& op : pieces(ops, name)) {
                EXPECT_EQ(GpuOpKind::BlitTintedRotated, op.kind) << name;
                EXPECT_EQ(0x284a68u, op.rgb) << name;
                // The second alpha is 0.85 of the first, 0.42 * 0.85 = 0.357. The values are
                // compared exactly, so the order of the multiplication in the drawing code
                // matters.
                EXPECT_TRUE(op.alpha == 0.42 || op.alpha == 0.357) << name << " " << op.alpha;
            }
        }
        const auto wake = std::count_if(ops.begin(), ops.end(), [](const GpuOp& op) {
            return named(op, "ring") && op.rgb == 0xbfe8ff;
        });
        EXPECT_EQ(speed > 5 ? 7 : 0, wake) << speed;
        EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [](const GpuOp& op) {
            return op.rgb == 0x70b8ff || named(op, "beam");
        })) << "no eye charge under water";
    }
    e.stateTime = 1.6;  // 0.4 s before it surfaces: the splash at its spot
    const auto splash = only(draw(e), "ring", GpuOpKind::BlitAdditiveRotated);
    const auto at = std::find_if(splash.begin(), splash.end(), [](const GpuOp& op) { return op.rgb == 0xd8f6ff; });
    ASSERT_NE(at, splash.end());
    // The splash is at moveTo, x = 250, and not at the otter's own position of 300. Half grown, it
    // is 40 + 35 = 75 units wide.
    EXPECT_NEAR(250 * v.scale, at->x, 1e-9);
    EXPECT_NEAR((40 + 70 * 0.5) * v.scale, at->w, 1e-9);
}

TEST_F(HandBuiltTest, OtterCastsAShadowOnlyOnLandAndNotWhileStretched) {
    struct Case {
        int state;
        double waterLine;
        bool shadow;
    };
    // The first row is the one case with a shadow. Rows two and three are the stretched states,
    // the fourth has water set, and the last two are the dive and the front view, which cast none
    // even with the water line at 0.
    for (const Case c : {Case{.state = 1, .waterLine = 0, .shadow = true},
                         Case{.state = 2, .waterLine = 0, .shadow = false},
                         Case{.state = 7, .waterLine = 0, .shadow = false},
                         Case{.state = 1, .waterLine = 1, .shadow = false},
                         Case{.state = 3, .waterLine = 0, .shadow = false},
                         Case{.state = 4, .waterLine = 0, .shadow = false}}) {
        game::Enemy e = boss(kOtter);
        // Past the opening three seconds, so the state alone decides the view.
        e.fightClock = 5;
        e.bossState = c.state;
        e.waterLine = c.waterLine;
        const auto ops = draw(e, true, true);
        EXPECT_EQ(c.shadow ? 1u : 0u, ops.size()) << c.state;
        if (c.shadow) {
            EXPECT_EQ(0u, ops[0].rgb) << "black";
        }
    }
}

TEST_F(HandBuiltTest, OtterFrontIsASilhouetteBelowItsWaterLine) {
    game::Enemy e = boss(kOtter);
    e.fightClock = 5;
    e.bossState = 4;
    e.waterLine = 320;
    e.charge = 0.5;
    // Offsets that are not zero and differ from each other make a clip or ripple that forgets
    // them, or swaps them, fail.
    v.ox = 10;
    v.oy = 20;
    // The water line in the log: 20 + 320 * 0.2 = 84.
    const double w = 20 + 320 * v.scale;
    for (double fade : {1.0, 0.5, 0.0}) {
        // State 5 fades the otter out over half a second, so fade 0.5 is at 0.25 and fade 0 at
        // 0.5. At 0 the ops are still recorded, with an alpha of 0, so the counts below hold for
        // the whole fade.
        e.bossState = fade < 1 ? 5 : 4;
        e.stateTime = (1 - fade) / 2;
        const auto ops = draw(e);
        std::vector<std::size_t> clips;
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == GpuOpKind::SetClip) clips.push_back(i);
        // The otter is drawn twice, first clipped to the part below the water as a silhouette and
        // then to the part above in its own colours. A third clip gives the field back.
        ASSERT_EQ(3u, clips.size());
        const GpuOp& below = ops[clips[0]];
        EXPECT_NEAR(w, below.y, 1e-9);
        // From the line at 84 to the bottom of the field at 180, which is 96; the part above is
        // the remaining 64 of the field's 160.
        EXPECT_NEAR(800 * v.scale + 20 - w, below.h, 1e-9);
        EXPECT_NEAR(w - 20, ops[clips[1]].h, 1e-9);
        EXPECT_NEAR(800 * v.scale, ops[clips[2]].h, 1e-9) << "the field clip again";
        for (std::size_t i = clips[0] + 1; i < clips[1]; ++i) {
            EXPECT_EQ(GpuOpKind::BlitTintedRotated, ops[i].kind);
            EXPECT_EQ(0x3a6a90u, ops[i].rgb);
            EXPECT_NEAR(0.38 * fade, ops[i].alpha, 1e-12);
        }
        for (std::size_t i = clips[1] + 1; i < clips[2]; ++i)
            EXPECT_TRUE(ops[i].kind == GpuOpKind::BlitRotated || ops[i].kind == GpuOpKind::BlitAdditiveRotated);
        // The difference between the two places counts the clip itself, so 5 means four pieces in
        // between.
        EXPECT_EQ(5u, clips[1] - clips[0]) << "body, two paws, head";
        const auto ripple = only(ops, "ring", GpuOpKind::BlitAdditiveRotated);
        ASSERT_EQ(1u, ripple.size());
        EXPECT_NEAR(w, ripple[0].y, 1e-9);
        EXPECT_NEAR((0.4 + 0.2 * 0.5) * fade, ripple[0].alpha, 1e-9);
    }
    EXPECT_TRUE(draw(e, true, true).empty()) << "no shadow from the front";
}

TEST_F(HandBuiltTest, OtterOpensItsMouthJustAboveAPoseOf035) {
    struct Case {
        int state;
        double waterLine, surfacing;
        const char* name;
        int closed, open;
    };
    // The three rows are the side view on land, the side view coming up out of the water and the
    // front view, each with its own pair of pictures for closed and open.
    for (const Case c : {Case{.state = 1, .waterLine = 0, .surfacing = 0, .name = "otterp", .closed = 0, .open = 5},
                         Case{.state = 7, .waterLine = 1, .surfacing = 0.8, .name = "otterp", .closed = 6, .open = 7},
                         Case{.state = 4, .waterLine = 330, .surfacing = 0, .name = "otterf", .closed = 1, .open = 2}}) {
        game::Enemy e = boss(kOtter);
        e.fightClock = 5;
        e.bossState = c.state;
        e.waterLine = c.waterLine;
        e.surfacing = c.surfacing;
        for (double pose : {0.35, 0.3501}) {
            e.pose = pose;
            // The limit itself still counts as closed, so the comparison has to stay strict.
            const int want = pose > 0.35 ? c.open : c.closed;
            std::vector<int> seen;
            for (const GpuOp& op : pieces(draw(e), c.name)) seen.push_back(keyInt(op, 0));
            EXPECT_NE(std::find(seen.begin(), seen.end(), want), seen.end()) << c.name << " pose " << pose;
            // The other picture must be missing too, or a mouth drawn both open and closed would
            // pass.
            const int other = pose > 0.35 ? c.closed : c.open;
            EXPECT_EQ(std::find(seen.begin(), seen.end(), other), seen.end()) << c.name << " pose " << pose;
        }
    }
}

TEST_F(HandBuiltTest, OtterEyeSparksChange24TimesASecond) {
    game::Enemy e = boss(kOtter);
    e.fightClock = 5;
    e.bossState = 1;
    e.charge = 0.8;
    const auto sparks = [&](double t) {
        v.time = t;
        std::vector<std::pair<double, double>> out;  // angle, length
        for (const GpuOp& op : only(draw(e), "beam", GpuOpKind::BlitAdditiveRotated))
            out.emplace_back(op.angle, op.h / v.scale);
        return out;
    };
    // Time 1.0 is exactly 24 steps of a 24th of a second, so it is the start of a step. Half a
    // step later, at 1/48, the sparks must be the same.
    const auto first = sparks(1.0);
    ASSERT_EQ(5u, first.size());
    for (const auto& [angle, length] : first) {
        // Lengths lie between 14 and 38 units, and the angles cover one full turn, starting at
        // -90.
        EXPECT_GE(length, 14 - 1e-9);
        EXPECT_LT(length, 38);
        EXPECT_GE(angle, -90);
        EXPECT_LT(angle, 270);
    }
    // The body's gait and glow move with time; the sparks' pattern holds
    // within a 24th of a second.
    EXPECT_EQ(first.size(), sparks(1.0 + 1 / 48.0).size());
    for (std::size_t j = 0; j < first.size(); ++j) EXPECT_EQ(first[j], sparks(1.0 + 1 / 48.0)[j]);
    // The small extra amount carries the time past the start of the next step even when 1/24 is
    // rounded down.
    EXPECT_NE(first, sparks(1.0 + 1 / 24.0 + 1e-6));
}

}  // namespace
