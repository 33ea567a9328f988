// The effects state and its emitters, without drawing: counts, schedules,
// the generator's order, removal and the quality caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "gfx/play/fx.h"

namespace {

using gfx::Fx;
using gfx::Particle;
using PK = gfx::ParticleKind;

// A particle keeps its kind as a small integer, so the enum value is cast before comparing.
long count(const Fx& fx, PK kind) {
    return std::count_if(fx.particles.begin(), fx.particles.end(),
                         [kind](const Particle& p) { return p.kind == static_cast<int>(kind); });
}

TEST(FxEmitters, SizeZeroExplosionKeepsItsFloors) {
    struct Case {
        double density;
        long fireballs, sparks, debris, embers;
    };
    // Sparks and embers shrink with the density and lose their fraction: 8 x 0.4 = 3.2 leaves 3,
    // and 4 x 0.4 = 1.6 leaves 1. Fireballs and debris hold their minimum of 3 and 2 at either
    // density.
    const Case cases[] = {
        {.density = 1.0, .fireballs = 3, .sparks = 8, .debris = 2, .embers = 4},
        {.density = 0.4, .fireballs = 3, .sparks = 3, .debris = 2, .embers = 1},
    };
    for (const Case& c : cases) {
        Fx fx;
        // Set directly rather than through setLevel, so the particle cap stays the same in both
        // cases.
        fx.density = c.density;
        fx.explosion({100, 100}, 0, 0, 5);
        EXPECT_EQ(count(fx, PK::Fireball), c.fireballs) << c.density;
        EXPECT_EQ(count(fx, PK::Spark), c.sparks) << c.density;
        EXPECT_EQ(count(fx, PK::Debris), c.debris) << c.density;
        EXPECT_EQ(count(fx, PK::Flicker), c.embers) << c.density;
        EXPECT_EQ(count(fx, PK::Ring), 0) << "no shockwave at size 0";
    }
}

TEST(FxEmitters, GroundExplosionLeavesAScorchMarkForSevenSeconds) {
    Fx fx;
    fx.explosion({200, 300}, 20, 1, 0);
    // Black smoke lying on the ground is what marks the scorch among the explosion's other
    // particles.
    const auto scorch = std::find_if(fx.particles.begin(), fx.particles.end(), [](const Particle& p) {
        return p.kind == static_cast<int>(PK::Smoke) && p.rgb0 == 0 && p.ground;
    });
    ASSERT_NE(scorch, fx.particles.end());
    EXPECT_EQ(scorch->life, 7);
    EXPECT_EQ(count(fx, PK::Ring), 2) << "two shockwaves above size 12";
    // It scrolls with the ground.
    fx.update(0.1, 6.9, 12);
    // The mark is searched for again because update can remove particles and shift the rest, so
    // the earlier iterator may no longer be good. At 6.9 s it is still just inside its life of 7.
    const auto after = std::find_if(fx.particles.begin(), fx.particles.end(), [](const Particle& p) {
        return p.rgb0 == 0 && p.ground && p.life == 7;
    });
    ASSERT_NE(after, fx.particles.end());
    // The third argument of update is the distance scrolled in this step, added whole and not
    // multiplied by the time step: 300 + 12 = 312.
    EXPECT_DOUBLE_EQ(after->pos.y, 312);
}

TEST(FxEmitters, BigExplosionIsScheduledOverTwoAndAHalfSeconds) {
    Fx fx;
    fx.bigExplosion({300, 200}, 100, 10);
    // One ground light per explosion marks its schedule.
    std::vector<double> born;
    // Births are collected in the order of the list, which the checks below take to be the order
    // of the schedule.
    for (const Particle& p : fx.particles)
        if (p.kind == static_cast<int>(PK::GroundLight)) born.push_back(p.born);
    // Eighteen explosions start 0.13 s apart, from 10 to 10 + 0.13 x 17 = 12.21, and the big one
    // follows at 12.4. All of them are in the list at once, with births in the future.
    ASSERT_EQ(born.size(), 19u);
    for (int i = 0; i < 18; ++i) EXPECT_DOUBLE_EQ(born[i], 10 + 0.13 * i);
    EXPECT_DOUBLE_EQ(born[18], 12.4);
    // The final shockwave has to be the last particle added. It is born together with the last
    // explosion, and for a size of 100 it grows to 1200.
    const Particle& wave = fx.particles.back();
    EXPECT_EQ(wave.kind, static_cast<int>(PK::Ring));
    EXPECT_DOUBLE_EQ(wave.born, 12.4);
    EXPECT_DOUBLE_EQ(wave.size1, 1200);
    EXPECT_EQ(fx.shake, 24);
}

// Every emitter once, in a fixed order.
void eventList(Fx& fx, double now) {
    // The emitters share the one generator in fx, so adding, dropping or moving a line changes the
    // random values of the calls after it. Both runs must go through this same list.
    fx.explosion({100, 100}, 30, 0, now);
    fx.explosion({200, 500}, 16, 1, now);
    fx.bigExplosion({300, 200}, 80, now);
    fx.bomb({300, 600}, now);
    fx.splash({250, 300}, 90, true, now);
    fx.veil({300, 300}, 150, now, 0.2, true, true, false);
    fx.veil({300, 320}, 150, now, 0, false, false, true);
    fx.dust({120, 500}, 70, now, true);
    fx.snort({330, 240}, -1, now);
    fx.ink({200, 200}, 60, now);
    fx.gas({400, 200}, 60, now);
    fx.toss({300, 300}, 80, now);
    fx.pieceOff({350, 260}, 12, 0, 30, now);
    fx.swirl({300, 300}, 40, {1, 0}, now);
    fx.smokeTrail({300, 300}, {0, -200}, now);
    fx.hit({300, 300}, 0xFF8040, now);
    fx.pickup({300, 300}, 0x60FF80, now);
    fx.muzzle({300, 640}, 0x60C0FF, 20, now);
    fx.graze({300, 640}, now);
    fx.engine({300, 680}, 0xFFA040, 30, now);
}

// Doubles are compared exactly, without a tolerance, since two runs of the same steps from the
// same seed must agree to the last bit. A field added to Particle has to be added here to be
// covered.
bool sameParticle(const Particle& a, const Particle& b) {
    return a.pos == b.pos && a.vel == b.vel && a.born == b.born && a.life == b.life &&
           a.size0 == b.size0 && a.size1 == b.size1 && a.rgb0 == b.rgb0 && a.rgb1 == b.rgb1 &&
           a.alpha == b.alpha && a.angle == b.angle && a.spin == b.spin && a.drag == b.drag &&
           a.kind == b.kind && a.variant == b.variant && a.ground == b.ground &&
           a.trailTimer == b.trailTimer && a.beast == b.beast && a.lightning == b.lightning;
}

TEST(FxEmitters, OneEventListGivesTheSameParticlesTwice) {
    Fx a, b;
    // A new Fx starts from a fixed seed, not from the clock, which is what lets two separate
    // objects agree.
    ASSERT_EQ(a.rng, 0x01234567u);
    eventList(a, 3);
    eventList(b, 3);
    // Half a second of frames, from 3 to 3.5, brings movement, trails and removal into the
    // comparison as well as the emitters.
    for (int frame = 1; frame <= 30; ++frame) {
        a.update(1 / 60.0, 3 + frame / 60.0, 1);
        b.update(1 / 60.0, 3 + frame / 60.0, 1);
    }
    // The loop indexes both lists by the size of the first, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(a.particles.size(), b.particles.size());
    for (std::size_t i = 0; i < a.particles.size(); ++i)
        ASSERT_TRUE(sameParticle(a.particles[i], b.particles[i])) << "particle " << i;
    EXPECT_EQ(a.rng, b.rng);
    // The generator runs on into the next level: a second list differs.
    Fx c;
    eventList(c, 3);
    eventList(c, 3);
    EXPECT_FALSE(sameParticle(c.particles.back(), b.particles.back()));
}

TEST(FxEmitters, CappedSparksKeepTheGeneratorInStep) {
    // An explosion refused after its first sparks draws as many values as
    // one with room for all of them.
    Fx roomy, tight;
    // The cap counts particles, and 1 + 1 + 3 + 1 = 6 lets the explosion run out of room in the
    // middle of its sparks.
    tight.cap = 6;  // light, flash, three fireballs and one spark
    roomy.explosion({0, 0}, 0, 0, 0);
    tight.explosion({0, 0}, 0, 0, 0);
    EXPECT_EQ(tight.particles.size(), 6u);
    // If a refused particle skipped its draws, a full list would shift every random value that
    // comes after it, and the same events would look different depending on the cap.
    EXPECT_EQ(roomy.rng, tight.rng);
}

TEST(FxUpdate, RemovalKeepsTheOrderOfTheRest) {
    Fx fx;
    for (int i = 0; i < 8; ++i) {
        Particle p;
        // At time 1 the even particles are past their life of 0.5 while the odd ones, with 5, live
        // on.
        p.life = i % 2 ? 5 : 0.5;
        p.variant = static_cast<std::uint8_t>(i);
        fx.particles.push_back(p);
    }
    fx.update(0.1, 1, 0);
    ASSERT_EQ(fx.particles.size(), 4u);
    // The survivors must read 1, 3, 5, 7. Filling a gap with the last particle would be cheaper
    // but would break this order.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fx.particles[i].variant, 2 * i + 1);
}

TEST(FxUpdate, FutureParticleNeitherMovesNorTrails) {
    Fx fx;
    Particle p;
    p.born = 5;
    p.life = 2;
    p.pos = {10, 20};
    p.vel = {100, 100};
    // The timer is shorter than the 0.1 s step below, so a particle already born would leave a
    // trail in that very update. An unchanged timer shows that it was not even counted down.
    p.trailTimer = 0.01;
    p.ground = true;
    fx.particles.push_back(p);
    // At time 4 the particle is a second short of its birth, so neither its velocity nor the
    // ground scroll of 50 may touch it, although it is marked as ground.
    fx.update(0.1, 4, 50);
    ASSERT_EQ(fx.particles.size(), 1u);
    EXPECT_EQ(fx.particles[0].pos, (game::Vec2{10, 20}));
    EXPECT_EQ(fx.particles[0].trailTimer, 0.01);
    // Once born it moves and smokes.
    fx.update(0.1, 5.1, 0);
    // The second particle is the puff of its trail, left in the first update after birth.
    EXPECT_EQ(fx.particles.size(), 2u);
    EXPECT_NE(fx.particles[0].pos, (game::Vec2{10, 20}));
}

TEST(FxUpdate, ParticleWithoutALifeIsGoneAtTheNextUpdate) {
    // shockwave takes its life from its caller; zero or less must not
    // linger to be drawn with a NaN age.
    Fx fx;
    fx.shockwave({0, 0}, 50, 0xFFFFFF, 1, 0);
    fx.shockwave({0, 0}, 50, 0xFFFFFF, 1, -1);
    // The emitter itself does not refuse such a life. Both rings are in the list until update
    // takes them out.
    ASSERT_EQ(fx.particles.size(), 2u);
    fx.update(0.01, 0.5, 0);
    EXPECT_TRUE(fx.particles.empty());
}

TEST(FxUpdate, ShakeAndFlashDecay) {
    Fx fx;
    fx.shake = 10;
    fx.flash = 1;
    fx.update(0.1, 0, 0);
    // The shake loses 3 in 0.1 s, a rate of 30 a second, and the flash 0.22, a rate of 2.2 a
    // second.
    EXPECT_DOUBLE_EQ(fx.shake, 7);
    EXPECT_DOUBLE_EQ(fx.flash, 0.78);
    // A full second at those rates would take them to -23 and -1.42, so this step checks that both
    // stop at zero.
    fx.update(1, 0, 0);
    EXPECT_EQ(fx.shake, 0);
    EXPECT_EQ(fx.flash, 0);
}

TEST(FxPopups, FortyOneHeldThenTheOldestMakesRoom) {
    Fx fx;
    // The texts are the numbers 0 to 40, so the front of the list tells which popup was dropped:
    // after one more, "0" is gone and "1" leads.
    for (int i = 0; i < 41; ++i) fx.popup({0, 0}, std::to_string(i), 0xFFFFFF, 0, 12);
    ASSERT_EQ(fx.popups.size(), 41u);
    fx.popup({0, 0}, "new", 0xFFFFFF, 0, 12);
    EXPECT_EQ(fx.popups.size(), 41u);
    EXPECT_EQ(fx.popups.front().text, "1");
    EXPECT_EQ(fx.popups.back().text, "new");
    // They rise and go after 1.1 s.
    fx.update(0.5, 1.0, 0);
    // A popup climbs 30 units a second, and y grows downwards, so half a second takes it from 0 to
    // -15.
    EXPECT_DOUBLE_EQ(fx.popups.back().pos.y, -15);
    fx.update(0.1, 1.2, 0);
    EXPECT_TRUE(fx.popups.empty());
}

TEST(FxLevel, LowerLevelKeepsTheOldestParticles) {
    Fx fx;
    fx.cap = 5000;
    for (int i = 0; i < 2000; ++i) {
        Particle p;
        // Each birth equals the particle's index, so the last one left shows which end of the list
        // was cut.
        p.born = i;
        fx.particles.push_back(p);
    }
    // Lowering the level trims the list at once, not at the next emitter. Of 2000 particles the
    // first 1200 stay, with births 0 to 1199.
    fx.setLevel(0);
    EXPECT_EQ(fx.cap, 1200u);
    EXPECT_DOUBLE_EQ(fx.density, 0.4);
    ASSERT_EQ(fx.particles.size(), 1200u);
    EXPECT_EQ(fx.particles.back().born, 1199);
    struct Case {
        int level;
        std::size_t cap;
        double density;
    };
    // Levels outside the range clamp: 9 gets the values of the top level, and -2 the same cap and
    // density as level 0.
    for (const Case c : {Case{.level = 1, .cap = 3000, .density = 0.7},
                         Case{.level = 9, .cap = 6000, .density = 1.0},
                         Case{.level = -2, .cap = 1200, .density = 0.4}}) {
        fx.setLevel(c.level);
        EXPECT_EQ(fx.cap, c.cap) << c.level;
        EXPECT_DOUBLE_EQ(fx.density, c.density) << c.level;
    }
}

TEST(FxEmitters, SmokeTrailFollowsTheDensity) {
    Fx fx;
    fx.density = 0.4;
    // A call adds its puff by chance, with the density as the probability, so about 800 of 2000
    // calls should leave one. The margin of 0.04 allows 80 either way, and the fixed seed gives
    // the same count at each run.
    for (int i = 0; i < 2000; ++i) fx.smokeTrail({0, 0}, {0, 0}, 0);
    EXPECT_NEAR(static_cast<double>(fx.particles.size()) / 2000, 0.4, 0.04);
}

TEST(FxEmitters, TossReachesTheTopAtTheEndOfItsLife) {
    Fx fx;
    fx.toss({300, 400}, 80, 0);
    ASSERT_EQ(fx.particles.size(), 2u);
    const Particle& rock = fx.particles[0];
    // Works out the straight flight without calling update. The rock must arrive at x = 80, the
    // second argument of toss, and 60 units above the top edge when its life ends.
    const game::Vec2 end = rock.pos + rock.vel * rock.life;
    EXPECT_NEAR(end.x, 80, 1e-9);
    EXPECT_NEAR(end.y, -60, 1e-9);
    EXPECT_EQ(fx.particles[1].kind, static_cast<int>(PK::Glow));
    // The glow is a particle of its own, so it needs the rock's exact velocity to stay with it.
    EXPECT_EQ(fx.particles[1].vel, rock.vel);
}

TEST(FxColour, LerpRoundsEachChannel) {
    struct Case {
        unsigned a, b;
        double t;
        unsigned expect;
    };
    // Half of 255 is 127.5 and rounds up to 0x80, where cutting off the fraction would give 0x7F.
    // A t outside 0 to 1 is clamped, so 2 gives the second colour unchanged and -1 the first.
    const Case cases[] = {{.a = 0x000000, .b = 0xFFFFFF, .t = 0.5, .expect = 0x808080},
                          {.a = 0xFF0000, .b = 0x0000FF, .t = 2, .expect = 0x0000FF},
                          {.a = 0x102030, .b = 0x405060, .t = -1, .expect = 0x102030}};
    for (const Case& c : cases) EXPECT_EQ(gfx::lerpColor(c.a, c.b, c.t), c.expect);
}

}  // namespace
