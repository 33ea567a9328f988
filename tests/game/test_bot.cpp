// The autoplayer's decisions on hand-made fields, its delay and cadence, its
// generator, and that a bot and a world replay the same input stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "game/actions.h"
#include "game/bot.h"
#include "game/world.h"
#include "world_fixture.h"

using game::Bot;
using game::EnemyType;
using game::Vec2;
using game::World;

namespace {

constexpr std::uint32_t kUp = game::ActUp, kDown = game::ActDown, kLeft = game::ActLeft,
                        kRight = game::ActRight, kFire = game::ActFire,
                        kBomb = game::ActBomb, kHyper = game::ActHyper;
constexpr std::uint32_t kMoveBits = kUp | kDown | kLeft | kRight;

// An empty field with the ship at the bot's default target point, armed
// and no longer invulnerable.
World field() {
    World w(0, game::Difficulty::Normal, game::Loadout{}, 3, 0, 0, World::levelSeed(0, 0));
    w.playerPos = {300, 660};
    w.invulnTimer = 0;
    return w;
}

game::Enemy& enemy(World& w, EnemyType type, Vec2 pos, double radius) {
    game::Enemy& e = w.spawnEnemy(type, pos);
    e.radius = radius;
    return e;
}

game::Enemy& boss(World& w, int beast, Vec2 pos, double radius) {
    game::Enemy& b = enemy(w, EnemyType::Boss, pos, radius);
    b.kind = beast;
    w.bossId = b.id;
    return b;
}

void bullet(World& w, Vec2 pos, Vec2 vel = {}) {
    game::Bullet b;
    b.pos = pos;
    b.vel = vel;
    b.radius = 4;
    w.bullets.push_back(b);
}

void item(World& w, game::ItemKind kind, Vec2 pos, int detail = 0) {
    game::Item it;
    it.kind = kind;
    it.pos = pos;
    it.detail = detail;
    w.items.push_back(it);
}

void beam(World& w, Vec2 origin, double angle, double turnRate, double age) {
    game::Beam b;
    b.origin = origin;
    b.angle = angle;
    b.turnRate = turnRate;
    b.width = 20;  // counts within 0.42 x 20 + 26 = 34.4 of its axis
    b.warn = 1;
    b.duration = 2;
    b.age = age;
    w.beams.push_back(b);
}

void threeBulletsOnShip(World& w) {
    // Three still bullets: staying scores at least 9 / 132 whatever the jitter.
    for (int i = 0; i < 3; ++i) bullet(w, w.playerPos);
}

constexpr int kBeastStag = 38, kBeastWhale = 39;

struct Case {
    const char* note;
    void (*setup)(World&);
    std::uint32_t expect;  // full bits; with anyMove only fire and bomb are checked
    bool anyMove = false;
};

// Expected bits worked out by hand from the danger and target rules, with
// the ship at (300, 660) unless a row moves it.
const Case kCases[] = {
    // Targets, in a field without danger.
    {"empty field, ship on the default target", [](World&) {}, kFire},
    {"ship left of the default target", [](World& w) { w.playerPos = {200, 660}; }, kFire | kRight},
    {"flier ahead: below it, at (400, 560)",
     [](World& w) { enemy(w, EnemyType::Insect, {400, 300}, 12); }, kFire | kUp | kRight},
    {"ground unit ahead is no target",
     [](World& w) { enemy(w, EnemyType::Insect, {400, 300}, 12).ground = true; }, kFire},
    {"flier less than 60 ahead is no target",
     [](World& w) { enemy(w, EnemyType::Insect, {300, 610}, 12); }, kFire},
    {"flier above y 20 is no target",
     [](World& w) { enemy(w, EnemyType::Insect, {300, 15}, 12); }, kFire},
    {"cheapest of two fliers: 0.3 x ahead + sideways",
     [](World& w) {
         enemy(w, EnemyType::Insect, {100, 400}, 12);
         enemy(w, EnemyType::Insect, {320, 200}, 12);
     },
     kFire | kUp | kRight},
    {"boss beats a flier: 300 below the boss",
     [](World& w) {
         enemy(w, EnemyType::Insect, {400, 300}, 12);
         boss(w, 0, {100, 150}, 12);
     },
     kFire | kUp | kLeft},
    {"near item beats the flier",
     [](World& w) {
         enemy(w, EnemyType::Insect, {400, 300}, 12);
         item(w, game::ItemKind::Power, {250, 700});
     },
     kFire | kDown | kLeft},
    {"nearest of two items",
     [](World& w) {
         item(w, game::ItemKind::Medal, {340, 680});
         item(w, game::ItemKind::Medal, {250, 700});
     },
     kFire | kDown | kRight},
    {"item above y 260 is ignored",
     [](World& w) {
         w.playerPos = {300, 400};
         item(w, game::ItemKind::Power, {300, 255});
     },
     kFire | kDown},
    {"item 230 away is ignored",
     [](World& w) { item(w, game::ItemKind::Power, {300, 430}); }, kFire},
    {"other weapon's capsule ignored above level 2",
     [](World& w) {
         w.loadout.level = 3;
         item(w, game::ItemKind::Weapon, {250, 700}, 2);
     },
     kFire},
    {"other weapon's capsule taken at level 2",
     [](World& w) {
         w.loadout.level = 2;
         item(w, game::ItemKind::Weapon, {250, 700}, 2);
     },
     kFire | kDown | kLeft},
    {"own weapon's capsule taken at level 8",
     [](World& w) {
         w.loadout.level = 8;
         item(w, game::ItemKind::Weapon, {250, 700}, 0);
     },
     kFire | kDown | kLeft},

    // Bullets.
    {"bullets on the ship: move and bomb", threeBulletsOnShip, kFire | kBomb, true},
    // The first jitter seen from a fresh generator, (-4.19, 6.62), leaves
    // staying at 3 / (61.4 + 4) = 0.046: a move, but not yet a bomb.
    {"one bullet on the ship, fresh generator",
     [](World& w) { bullet(w, w.playerPos); }, kFire, true},
    {"bullets on the ship, no bomb left",
     [](World& w) {
         threeBulletsOnShip(w);
         w.loadout.bombs = 0;
     },
     kFire, true},
    {"bullets on the ship while invulnerable",
     [](World& w) {
         threeBulletsOnShip(w);
         w.invulnTimer = 0.5;
     },
     kFire, true},
    {"bullets on the ship while it is down",
     [](World& w) {
         threeBulletsOnShip(w);
         w.playerAlive = false;
     },
     kFire, true},
    // Reaches the ship in 0.25 s; the first jitter leaves staying at
    // 3 / (61.4 + 4) at most, below the bomb threshold.
    {"fast bullet arriving in 0.25 s",
     [](World& w) { bullet(w, {300, 460}, {0, 800}); }, kFire, true},
    {"still bullet 200 above", [](World& w) { bullet(w, {300, 460}); }, kFire},

    // Enemy bodies.
    {"flier beside the ship",
     [](World& w) { enemy(w, EnemyType::Insect, {270, 660}, 12); }, kFire | kRight | kBomb},
    {"ground unit beside the ship",
     [](World& w) { enemy(w, EnemyType::Insect, {270, 660}, 12).ground = true; }, kFire},
    // It reaches the ship in 0.4 s and every move is as unsafe; it is also
    // the target, which lies below.
    {"flier diving at the ship",
     [](World& w) { enemy(w, EnemyType::Insect, {300, 560}, 12).vel = {0, 250}; },
     kFire | kDown | kBomb},

    // Thrown objects.
    {"thrown object about to act",
     [](World& w) {
         game::Enemy& e = enemy(w, EnemyType::Small, {220, 660}, 12);
         e.kind = 4;
         e.timer = 1.0;
     },
     kFire | kRight | kBomb},
    {"thrown object with time left",
     [](World& w) {
         game::Enemy& e = enemy(w, EnemyType::Small, {220, 660}, 12);
         e.kind = 4;
         e.timer = 1.5;
     },
     kFire},

    // Beams (axis 34.4 wide on either side).
    {"active beam 25 to the left",
     [](World& w) { beam(w, {275, 300}, 90, 0, 1); }, kFire | kRight | kBomb},
    {"beam too early in its warning",
     [](World& w) { beam(w, {275, 300}, 90, 0, 0.1); }, kFire},
    {"beam pointing away",
     [](World& w) { beam(w, {275, 900}, 90, 0, 1); }, kFire},
    // At 60 degrees it misses; 0.25 s of turning brings it onto the ship.
    {"beam turning onto the ship",
     [](World& w) { beam(w, {300, 300}, 60, 100, 1); }, kFire | kLeft | kBomb},
    // Still warning for the first two looks, so it has not turned yet; by
    // the third it has turned past the ship.
    {"beam still warning does not turn",
     [](World& w) { beam(w, {300, 300}, 60, 100, 0.5); }, kFire},

    // The light pillar, 72 + 34 to either side of its x.
    {"lit pillar 95 to the left",
     [](World& w) {
         game::Enemy& b = boss(w, 0, {300, 100}, 12);
         b.glare = 0.5;
         b.glareX = 205;
     },
     kFire | kUp | kRight | kBomb},
    {"unlit pillar; attack stage 1 of another beast",
     [](World& w) {
         game::Enemy& b = boss(w, 0, {300, 100}, 12);
         b.glare = 0.005;
         b.glareX = 205;
         b.bossState = 1;
     },
     kFire | kUp},
    {"whale diving: its lane counts as lit",
     [](World& w) {
         game::Enemy& b = boss(w, kBeastWhale, {300, 100}, 12);
         b.hidden = true;
         b.glareX = 205;
         b.bossState = 1;
     },
     kFire | kUp | kRight | kBomb},

    // The space whale's body: 72 + 26 wide at its middle, beyond the
    // 0.72 x 84 + 30 of its hit circle.
    {"whale body 95 to the left",
     [](World& w) { boss(w, kBeastWhale, {205, 660}, 84); }, kFire | kDown | kRight | kBomb},
    {"submerged whale: only its hit circle counts",
     [](World& w) { boss(w, kBeastWhale, {205, 660}, 84).hidden = true; }, kFire | kDown},

    // Star stag antlers: the ship 32 units outside the outermost tip.
    {"antler tip 32 to the left",
     [](World& w) { boss(w, kBeastStag, {300 - 213, 660 + 249.25}, 12); },
     kFire | kDown | kRight | kBomb},
    {"antlers of another beast",
     [](World& w) { boss(w, 0, {300 - 213, 660 + 249.25}, 12); }, kFire | kDown | kLeft},
    {"antlers with the head pitched over",
     [](World& w) { boss(w, kBeastStag, {300 - 213, 660 - 153.25}, 12).antlerPitch = 180; },
     kFire | kDown | kRight | kBomb},
    // Turned 90 degrees clockwise the tips lie to the right of the body.
    {"antlers of a stag turned 90",
     [](World& w) { boss(w, kBeastStag, {300 - 350.25, 660 - 129.25}, 12).rotation = 90; },
     kFire | kDown | kRight | kBomb},

    // Field edges: the bot leaves the edge band, but the band alone is no
    // reason to bomb.
    {"left edge", [](World& w) { w.playerPos = {19, 660}; }, kFire | kRight},
    {"right edge", [](World& w) { w.playerPos = {game::kBaseFieldW - 19, 660}; }, kFire | kLeft},
    {"top edge", [](World& w) { w.playerPos = {300, 199}; }, kFire | kDown},
    {"bottom edge", [](World& w) { w.playerPos = {300, 781}; }, kFire | kUp},
    {"edge and a flier beside the ship",
     [](World& w) {
         w.playerPos = {19, 660};
         enemy(w, EnemyType::Insect, {19, 690}, 12);
     },
     kFire | kUp | kRight | kBomb},

    // Overdrive.
    {"full hyper gauge", [](World& w) { w.hyperMeter = 1.0; }, kFire | kHyper},
    {"hyper gauge almost full", [](World& w) { w.hyperMeter = 0.999; }, kFire},
    {"full gauge while dodging",
     [](World& w) {
         w.hyperMeter = 1.0;
         enemy(w, EnemyType::Insect, {270, 660}, 12);
     },
     kFire | kRight | kHyper | kBomb},
};

}  // namespace

TEST(Bot, DecisionsOnHandMadeFields) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.note);
        World w = field();
        c.setup(w);
        Bot bot;
        const std::uint32_t bits = bot.decide(w);
        EXPECT_EQ(0u, bits & game::ActFocus);
        if (c.anyMove) {
            EXPECT_NE(0u, bits & kMoveBits) << "stays";
            EXPECT_EQ(c.expect, bits & ~kMoveBits);
        } else {
            EXPECT_EQ(c.expect, bits);
        }
        EXPECT_EQ(bits & ~kBomb, bot.lastInput);
    }
}

TEST(Bot, GeneratorReferenceDraws) {
    Bot bot;
    EXPECT_EQ(7u, bot.rngState);
    EXPECT_NEAR(0.23878, bot.rnd(), 1e-5);
    EXPECT_EQ(1025555898u, bot.rngState);
    EXPECT_NEAR(0.91349, bot.rnd(), 1e-5);
    EXPECT_EQ(3923423697u, bot.rngState);
    // The top 24 bits: never 1, and 2^32 - 1 gives the largest draw.
    bot.rngState = (0xFFFFFFFFu - 1013904223u) * 0xFEE058C5u;  // 1664525^-1 mod 2^32
    EXPECT_EQ(16777215.0 / 16777216.0, bot.rnd());
}

// Two draws per bullet and candidate, also for bullets far away, so the
// jitter stream does not depend on where the bullets are.
TEST(Bot, DrawsTwicePerBulletAndCandidate) {
    World w = field();
    bullet(w, {50, 50});
    bullet(w, {550, 300});
    Bot bot;
    Bot ref;
    for (int i = 0; i < 2 * 2 * 9; ++i) ref.rnd();
    EXPECT_EQ(kFire, bot.decide(w));
    EXPECT_EQ(ref.rngState, bot.rngState);
    // Off the decision ticks nothing is drawn.
    bot.tickCount = 1;
    bot.decide(w);
    EXPECT_EQ(ref.rngState, bot.rngState);
}

TEST(Bot, DelayAndCadence) {
    World w = field();
    threeBulletsOnShip(w);
    Bot bot;
    std::vector<std::uint32_t> out;
    for (int t = 0; t < 28; ++t) {
        // The danger is gone after the first decision; the bot only sees it
        // again on its next decision tick.
        if (t == 1) w.bullets.clear();
        out.push_back(bot.step(w));
    }
    const std::uint32_t first = out[20];
    for (int t = 0; t < 20; ++t) EXPECT_EQ(0u, out[t]) << "tick " << t;
    EXPECT_NE(0u, first & kMoveBits);
    EXPECT_EQ(kBomb, first & kBomb);
    // Ticks 1-3 repeat the move without the bomb: one press, not a hold.
    for (int t = 21; t < 24; ++t) EXPECT_EQ(first & ~kBomb, out[t]) << "tick " << t;
    // Tick 4 decided anew on the empty field.
    for (int t = 24; t < 28; ++t) EXPECT_EQ(kFire, out[t]) << "tick " << t;
    EXPECT_EQ(28u, bot.tickCount);
}

// A threat that does not go away: the bot presses the bomb once and waits
// for that press to reach the ship before it presses again.
TEST(Bot, OneBombOnItsWayAtATime) {
    World w = field();
    threeBulletsOnShip(w);
    Bot bot;
    std::vector<int> bombTicks;
    for (int t = 0; t < 20 + 48; ++t) {
        const std::uint32_t in = bot.step(w);
        if (t >= 20) {
            EXPECT_NE(0u, in & kMoveBits) << "decision of tick " << t - 20;
            if (in & kBomb) bombTicks.push_back(t - 20);
        }
    }
    // Tick 20's decision still sees tick 0's press in the ring.
    EXPECT_EQ((std::vector<int>{0, 24}), bombTicks);
}

namespace {

struct InputRun {
    std::uint64_t hash = gametest::kFnvBasis;  // FNV-1a over the inputs
    std::vector<std::uint64_t> perSecond;
    int firstDivergence = -1;
    std::set<std::uint32_t> distinct;
    int bombs = 0;
};

// A busy stretch of a later stage, the bot at the controls.
InputRun drive(const std::vector<std::uint64_t>* compareWith = nullptr) {
    World w(7, game::Difficulty::Normal, game::Loadout{}, 3, 0, 0, World::levelSeed(7, 0));
    Bot bot;
    InputRun r;
    for (int s = 0; s < 60 * 120; ++s) {
        const std::uint32_t in = bot.step(w);
        gametest::fnv1a(r.hash, &in, sizeof in);
        r.distinct.insert(in);
        if (in & kBomb) ++r.bombs;
        w.step(in);
        w.events.clear();
        if (s % 120 == 119) {
            const std::size_t second = r.perSecond.size();
            r.perSecond.push_back(r.hash);
            if (compareWith && r.firstDivergence < 0 && (*compareWith)[second] != r.hash)
                r.firstDivergence = static_cast<int>(second);
        }
    }
    return r;
}

}  // namespace

TEST(Bot, SameWorldAndBotGiveTheSameInputs) {
    const InputRun a = drive();
    EXPECT_GE(a.distinct.size(), 6u) << "the bot hardly moves";
    const InputRun b = drive(&a.perSecond);
    EXPECT_EQ(-1, b.firstDivergence) << "first differing second";
    EXPECT_EQ(a.hash, b.hash);
    InputRun c;
    std::thread t([&] { c = drive(&a.perSecond); });
    t.join();
    EXPECT_EQ(-1, c.firstDivergence) << "first differing second";
    EXPECT_EQ(a.hash, c.hash);
}
