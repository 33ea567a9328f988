// Main weapons and sub-weapons: the volleys by weapon, style and level,
// their cadence, overdrive, random draws, and how every shot kind moves
// and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "game/actions.h"
#include "game/world.h"
#include "world_fixture.h"

using game::EnemyType;
using game::EventKind;
using game::Loadout;
using game::Shot;
using game::ShotKind;
using game::Vec2;
using game::World;
using gametest::angleOf;
using gametest::countEvents;
using gametest::inPlayWorld;

namespace {

// The style goes straight into the mods once the world is built, while weapon and level pass in
// through the loadout. The weapon number also indexes the mods array, so it must be a valid slot;
// the tests here use 0 to 7.
std::unique_ptr<World> armed(int weapon, int style, int level) {
    Loadout lo;
    lo.weapon = static_cast<std::uint8_t>(weapon);
    lo.level = level;
    auto w = inPlayWorld(lo);
    w->mods.weapon[static_cast<std::size_t>(weapon)].style = style;
    return w;
}

// One step of firing with fire held; the shots it made.
std::vector<Shot> fire(World& w) {
    // New shots are expected at the back of the list, so the old size marks where this volley
    // starts. The result is a copy: later updates of the world's shots leave it as it was when
    // fired.
    const std::size_t before = w.shots.size();
    w.fireHeld = true;
    w.fireWeapons();
    return {w.shots.begin() + static_cast<std::ptrdiff_t>(before), w.shots.end()};
}

// Draws taken from the generator between two of its states.
int drawsBetween(game::Rng from, const game::Rng& to) {
    // The start state is passed by value, so stepping it forward does not disturb the world's
    // generator. Equal states at once mean 0 draws; -1 means the second state was not reached
    // within 999 draws, which no expected count can match.
    for (int n = 0; n < 1000; ++n) {
        if (from.state == to.state) return n;
        from.next();
    }
    return -1;
}

// Puts a foe in place that a test can rely on: it hovers with zero velocity, can be picked as a
// target, and has a million hit points so stray damage will not end it.
game::Enemy& foe(World& w, Vec2 pos, double radius = 10) {
    game::Enemy& e = w.spawnEnemy(EnemyType::Small, pos);
    e.targetable = true;
    e.hp = e.maxHp = 1e6;
    e.radius = radius;
    e.move = game::Move::Hover;
    e.vel = {0, 0};
    return e;
}

}  // namespace

// Count, kinds, angles and damages of one volley, pinned from the weapon
// rules; fans are centred on straight up (-90).
TEST(Volley, ByWeaponStyleAndLevel) {
    // One volley to set up and what it must produce. The lists run in the order the shots are
    // made, so a change of that order fails here even if the same shots come out.
    struct Case {
        int weapon, style, level;
        int streams = 0;
        bool focus = false;
        bool overdrive = false;
        double time = -1;                // world time, when the volley uses it
        std::vector<ShotKind> kinds;     // one entry: every shot
        std::vector<double> angles;
        std::vector<double> damages;     // one entry: every shot
        std::vector<double> xs = {};     // start x, when checked
        const char* note = "";
    };
    using K = ShotKind;
    const double pi = std::numbers::pi;
    // Shared by the plain level 8 row and the overdrive row, since overdrive at level 1 must give
    // the level 8 fan: the three straight streams first, then pairs 10, 20 and 30 degrees off
    // centre.
    const std::vector<double> vulcan8 = {-90, -90, -90, -100, -80, -110, -70, -120, -60};
    // Many damages are a base value times a factor. Overdrive gives 1.25 x 1.6 = 2.0 for the
    // streams and 1.125 x 1.6 = 1.8 for the pairs. Laser 6 has 2.31 in the centre and 2.31 x 0.55
    // = 1.2705 at the sides, and its sweep's second beam has 2.31 x 0.7 = 1.617. Homing style 1
    // doubles the darts but each does 0.95 x 0.6 = 0.57. A change to one base value therefore
    // moves several rows.
    const Case cases[] = {
        {.weapon = 0, .style = 0, .level = 1, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Vulcan}, .angles = {-90}, .damages = {1}, .xs = {300},
         .note = "vulcan 1: one stream"},
        {.weapon = 0, .style = 0, .level = 1, .streams = 2, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Vulcan}, .angles = {-90, -90, -90}, .damages = {1},
         .xs = {291, 300, 309}, .note = "two extra streams, 9 apart"},
        {.weapon = 0, .style = 0, .level = 8, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Vulcan}, .angles = vulcan8,
         .damages = {1.25, 1.25, 1.25, 1.125, 1.125, 1.125, 1.125, 1.125, 1.125},
         .xs = {291, 300, 309, 294, 306, 294, 306, 294, 306},
         .note = "vulcan 8: three streams, three pairs"},
        {.weapon = 0, .style = 0, .level = 8, .streams = 0, .focus = true, .overdrive = false,
         .time = -1, .kinds = {K::Vulcan}, .angles = {-90, -90, -90, -94, -86, -98, -82, -102, -78},
         .damages = {1.25, 1.25, 1.25, 1.125}, .xs = {}, .note = "focus narrows the fan"},
        {.weapon = 0, .style = 0, .level = 1, .streams = 0, .focus = false, .overdrive = true,
         .time = -1, .kinds = {K::Vulcan}, .angles = vulcan8,
         .damages = {2.0, 2.0, 2.0, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8}, .xs = {},
         .note = "overdrive fires level 8 x 1.6"},
        {.weapon = 0, .style = 1, .level = 3, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Vulcan},
         .angles = {-90, -101.65, -78.35, -109.3, -70.7, -116.95, -63.05, -124.6, -55.4},
         .damages = {1, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7}, .xs = {},
         .note = "vulcan style 1: wide fan"},
        {.weapon = 0, .style = 2, .level = 6, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Fireball}, .angles = {-102, -90, -78}, .damages = {4.3}, .xs = {},
         .note = "vulcan style 2: explosive shots"},
        {.weapon = 1, .style = 0, .level = 1, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Laser}, .angles = {-90}, .damages = {1.51}, .xs = {300},
         .note = "laser 1"},
        {.weapon = 1, .style = 0, .level = 6, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Laser}, .angles = {-90, -90, -90, -98, -82},
         .damages = {2.31, 1.2705}, .xs = {300, 285, 315, 278, 322},
         .note = "laser 6: two side pairs"},
        {.weapon = 1, .style = 1, .level = 5, .streams = 0, .focus = true, .overdrive = false,
         .time = -1, .kinds = {K::Laser}, .angles = {-94, -90, -86, -90, -90},
         .damages = {1.6125, 1.6125, 1.6125, 1.1825, 1.1825}, .xs = {300, 300, 300, 294, 306},
         .note = "laser style 1, focused: side beams pulled in"},
        {.weapon = 1, .style = 2, .level = 6, .streams = 0, .focus = false, .overdrive = false,
         .time = pi / 10, .kinds = {K::Laser}, .angles = {-62, -118, -90, -90, -98, -82},
         .damages = {2.31, 1.617, 1.2705, 1.2705, 1.2705, 1.2705}, .xs = {},
         .note = "laser sweep at its widest"},
        {.weapon = 2, .style = 0, .level = 1, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Wave}, .angles = {-90}, .damages = {1.98}, .xs = {},
         .note = "wave 1"},
        {.weapon = 2, .style = 0, .level = 4, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Wave}, .angles = {-95.5, -84.5}, .damages = {2.82}, .xs = {},
         .note = "wave 4: two"},
        {.weapon = 2, .style = 1, .level = 7, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Wave}, .angles = {-104, -76, -110}, .damages = {3.111}, .xs = {},
         .note = "wave style 1: pairs spreading out"},
        {.weapon = 2, .style = 2, .level = 8, .streams = 1, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Wave}, .angles = {-90}, .damages = {5.516}, .xs = {},
         .note = "great wave: streams add nothing"},
        {.weapon = 3, .style = 0, .level = 3, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Vulcan, K::Homing, K::Homing, K::Homing},
         .angles = {-90, -130, -50, -142}, .damages = {1, 0.95, 0.95, 0.95},
         .xs = {300, 288, 312, 288}, .note = "homing 3"},
        {.weapon = 3, .style = 0, .level = 3, .streams = 0, .focus = true, .overdrive = false,
         .time = -1, .kinds = {K::Vulcan, K::Homing, K::Homing, K::Homing},
         .angles = {-90, -110, -70, -116}, .damages = {1, 0.95, 0.95, 0.95}, .xs = {},
         .note = "focus halves the launch angles"},
        {.weapon = 3, .style = 1, .level = 8, .streams = 0, .focus = false, .overdrive = false,
         .time = -1,
         .kinds = {K::Vulcan, K::Homing, K::Homing, K::Homing, K::Homing, K::Homing, K::Homing, K::Homing, K::Homing, K::Homing, K::Homing},
         .angles = {-90, -130, -50, -142, -38, -154, -26, -166, -14, -178, -2},
         .damages = {1, 0.57, 0.57, 0.57, 0.57, 0.57, 0.57, 0.57, 0.57, 0.57, 0.57}, .xs = {},
         .note = "homing style 1: twice the darts"},
        {.weapon = 4, .style = 0, .level = 4, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Lightning}, .angles = {-101, -79}, .damages = {2.14}, .xs = {},
         .note = "lightning 4"},
        {.weapon = 4, .style = 1, .level = 8, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Lightning}, .angles = {-112, -90, -68}, .damages = {2.78},
         .xs = {}, .note = "lightning style 1"},
        {.weapon = 5, .style = 0, .level = 1, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Sickle}, .angles = {-90}, .damages = {2.14}, .xs = {},
         .note = "sickle 1"},
        {.weapon = 5, .style = 0, .level = 6, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Sickle}, .angles = {-118, -90, -62}, .damages = {3.84}, .xs = {},
         .note = "sickle 6"},
        {.weapon = 5, .style = 2, .level = 8, .streams = 2, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Sickle}, .angles = {-90}, .damages = {10.848}, .xs = {},
         .note = "great sickle"},
        {.weapon = 6, .style = 1, .level = 4, .streams = 2, .focus = true, .overdrive = false,
         .time = -1, .kinds = {K::Fireball}, .angles = {-100, -90, -80}, .damages = {7.2}, .xs = {},
         .note = "fireballs ignore focus"},
        {.weapon = 7, .style = 0, .level = 1, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Prism}, .angles = {-90}, .damages = {1.9}, .xs = {},
         .note = "prism 1"},
        {.weapon = 7, .style = 2, .level = 5, .streams = 0, .focus = false, .overdrive = false,
         .time = -1, .kinds = {K::Prism}, .angles = {-104, -90, -76}, .damages = {3.1}, .xs = {},
         .note = "prism 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // Each case gets a new world, so cooldowns, events and shots from the case before cannot
        // leak in.
        auto w = armed(c.weapon, c.style, c.level);
        w->mods.weapon[static_cast<std::size_t>(c.weapon)].streams = c.streams;
        w->focusHeld = c.focus;
        if (c.overdrive) w->hyperTime = 5;
        // A negative time leaves the world's clock alone; only the laser sweep row sets it,
        // because its angles depend on the moment of firing.
        if (c.time >= 0) w->time = c.time;
        const std::vector<Shot> shots = fire(*w);
        // This has to stop the test rather than just note a failure, because the loop below
        // indexes the expected lists by the number of shots made.
        ASSERT_EQ(c.angles.size(), shots.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(i);
            const Shot& s = shots[i];
            // A list of kinds must hold either one entry or one for each shot; nothing in between
            // is handled.
            EXPECT_EQ(c.kinds.size() == 1 ? c.kinds[0] : c.kinds[i], s.kind);
            EXPECT_NEAR(c.angles[i], angleOf(s.vel), 1e-9);
            // When the list is shorter than the volley, its last entry stands for the rest. For
            // laser 6, {2.31, 1.2705} gives shot 0 the first value and shots 1 to 4 the second.
            EXPECT_NEAR(c.damages.size() == 1 ? c.damages[0] : c.damages[std::min(i, c.damages.size() - 1)],
                        s.damage, 1e-9);
            // An empty list means the start positions are not checked. Otherwise it needs one x
            // for each shot, as there is no repeating of the last entry here.
            if (!c.xs.empty()) {
                EXPECT_NEAR(c.xs[i], s.pos.x, 1e-9);
            }
            // Overdrive shots carry level 8 themselves, whatever the loadout says, so code that
            // reads the level off a shot sees the raised one.
            EXPECT_EQ(c.overdrive ? 8 : c.level, s.level);
            EXPECT_EQ(c.weapon, s.weapon);
        }
        // The event belongs to the volley and not to the shot: nine vulcan streams still give one.
        EXPECT_EQ(1, countEvents(*w, EventKind::PlayerShot));
    }
}

// The members the collision pass and the drawing read, for the weapons
// that set more than the basics.
TEST(Volley, SpecialMembers) {
    {
        SCOPED_TRACE("laser widths with the special skill");
        // Level 6 is used because it has side beams: shot 0 is the centre beam, shot 1 the first
        // side beam. Without the skill's factor the widths are 13.5 / 1.5 = 9 and 7.5 / 1.5 = 5.
        auto w = armed(1, 0, 6);
        w->mods.weapon[1].special = 2;  // width x 1.5
        const std::vector<Shot> s = fire(*w);
        EXPECT_DOUBLE_EQ(13.5, s[0].size);
        EXPECT_DOUBLE_EQ(7.5, s[1].size);
        EXPECT_TRUE(s[0].pierce);
    }
    {
        SCOPED_TRACE("wave: width, cancels from the special skill");
        auto w = armed(2, 0, 2);
        w->mods.weapon[2].special = 1;
        const std::vector<Shot> s = fire(*w);
        EXPECT_DOUBLE_EQ(40, s[0].size);
        EXPECT_EQ(3, s[0].cancels);
    }
    {
        SCOPED_TRACE("lightning: hops, forks and the ship anchor");
        auto w = armed(4, 1, 8);
        w->mods.weapon[4].special = 1;
        // The foe has to exist before the volley, because the bolt stores its target's id at the
        // moment it is fired.
        const int target = foe(*w, {300, 200}).id;
        const std::vector<Shot> s = fire(*w);
        EXPECT_EQ(6, s[0].hops);  // 8/2 + 1 + 1
        EXPECT_EQ(3, s[0].forks);
        // Anchor 0 ties the bolt's origin to the ship. The origin is the ship's place plus the
        // offset: a ship at (300, 710) and an offset of -18 give (300, 692).
        EXPECT_EQ(0, s[0].anchor);
        EXPECT_EQ((Vec2{0, -18}), s[0].anchorOffset);
        EXPECT_EQ((Vec2{300, 692}), s[0].origin);
        EXPECT_EQ(target, s[0].targetId);
    }
    {
        SCOPED_TRACE("vulcan burst radius and burn");
        auto w = armed(0, 2, 4);
        w->mods.weapon[0].special = 2;
        const std::vector<Shot> s = fire(*w);
        EXPECT_DOUBLE_EQ(46, s[0].size);
        EXPECT_DOUBLE_EQ(1.8, s[0].burn);
    }
    {
        SCOPED_TRACE("prism: splits, and style 2 bounces off the top");
        auto w = armed(7, 2, 7);
        const std::vector<Shot> s = fire(*w);
        EXPECT_EQ(2, s[0].hops);
        // For a shard, -1 here is a flag and not a count: it marks style 2, the one that bounces
        // off the top edge.
        EXPECT_EQ(-1, s[0].cancels);
        EXPECT_DOUBLE_EQ(2.6, s[0].life);
    }
    {
        SCOPED_TRACE("great sickle never turns back");
        auto w = armed(5, 2, 1);
        const std::vector<Shot> s = fire(*w);
        // For a sickle, -1 in this member marks the one that flies straight on, so the movement
        // code can tell it from the boomerang kind.
        EXPECT_EQ(-1, s[0].forks);
        EXPECT_EQ(w->playerPos, s[0].origin);
    }
}

// The sub-weapon's level comes from the loadout's missile member whichever sub-weapon is chosen,
// and all four kinds report the same Missile event.
TEST(Volley, SubWeapons) {
    struct Case {
        int sub, level, extra;
        std::vector<double> angles;
        ShotKind kind;
        double damage;
        double cooldown;
        const char* note;
    };
    // Extra levels add to the loadout's level: 4 + 2 = 6 in the last row. Missiles start on the
    // left at -120 and then change sides, so an odd count leaves the left with one more.
    const Case cases[] = {
        {.sub = 0, .level = 1, .extra = 0, .angles = {-120}, .kind = ShotKind::Missile, .damage = 5,
         .cooldown = 0.87, .note = "one missile to the left"},
        {.sub = 0, .level = 3, .extra = 0, .angles = {-120, -60, -120}, .kind = ShotKind::Missile,
         .damage = 5, .cooldown = 0.61, .note = "alternating sides"},
        {.sub = 1, .level = 2, .extra = 0, .angles = {183, -3, 177, 3}, .kind = ShotKind::Stinger,
         .damage = 1.6, .cooldown = 0.45, .note = "side stingers in pairs"},
        {.sub = 2, .level = 1, .extra = 0, .angles = {82, 98}, .kind = ShotKind::Stinger,
         .damage = 1.2, .cooldown = 0.41, .note = "rear fan"},
        {.sub = 3, .level = 1, .extra = 0, .angles = {-90}, .kind = ShotKind::Spore, .damage = 5,
         .cooldown = 1.15, .note = "one pod"},
        {.sub = 3, .level = 4, .extra = 2, .angles = {-108, -90, -72}, .kind = ShotKind::Spore,
         .damage = 10, .cooldown = 0.7, .note = "level 6 with extra: three pods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.missile = c.level;
        lo.sub = static_cast<std::uint8_t>(c.sub);
        auto w = inPlayWorld(lo);
        w->mods.sub.extra = c.extra;
        // One second is far longer than the single step fired below, so every shot returned comes
        // from the sub-weapon.
        w->fireCooldown = 1;  // main weapon silent
        const std::vector<Shot> s = fire(*w);
        ASSERT_EQ(c.angles.size(), s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            SCOPED_TRACE(i);
            double a = angleOf(s[i].vel);
            // Angles are measured from -180 to 180, so the stinger expected at 183 comes back as
            // -177. Adding 360 brings it to 183 again, and the small tolerance then works across
            // the seam.
            if (c.angles[i] > 180 && a < 0) a += 360;
            EXPECT_NEAR(c.angles[i], a, 1e-4);  // missiles launch at (0.5, -0.866025)
            EXPECT_EQ(c.kind, s[i].kind);
            EXPECT_DOUBLE_EQ(c.damage, s[i].damage);
        }
        // Read right after the volley, the cooldown still holds the full period, with no step
        // taken off it yet.
        EXPECT_NEAR(c.cooldown, w->subCooldown, 1e-12);
        EXPECT_EQ(1, countEvents(*w, EventKind::Missile));
    }
}

// Each volley starts its cooldown afresh, so a period between whole steps
// rounds up to the next one, and a whole number of steps takes exactly that.
TEST(Volley, Cadence) {
    // The game runs 120 steps a second, so the period is 120 divided by the rate, rounded up. 120
    // / 14 = 8.57 gives 9, 120 / 22 = 5.45 gives 6, 120 / 45 = 2.67 gives 3, and 120 / 2.2 = 54.5
    // gives 55.
    struct Case {
        int weapon, style;
        bool overdrive;
        int period;  // steps between volleys
        const char* note;
    };
    const Case cases[] = {
        {.weapon = 0, .style = 0, .overdrive = false, .period = 9,
         .note = "14 a second: the period rounded up to 9 steps"},
        {.weapon = 0, .style = 0, .overdrive = true, .period = 6,
         .note = "22 a second in overdrive"},
        {.weapon = 0, .style = 2, .overdrive = false, .period = 24,
         .note = "5 a second: exactly 24 steps"},
        {.weapon = 6, .style = 0, .overdrive = false, .period = 4,
         .note = "30 a second: exactly 4 steps"},
        {.weapon = 6, .style = 0, .overdrive = true, .period = 3, .note = "45 a second"},
        {.weapon = 7, .style = 1, .overdrive = false, .period = 10, .note = "12 a second"},
        {.weapon = 5, .style = 2, .overdrive = false, .period = 55, .note = "2.2 a second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = armed(c.weapon, c.style, 3);
        // Long enough to outlast all 200 steps, which are under two seconds, so the rate cannot
        // change halfway.
        if (c.overdrive) w->hyperTime = 100;
        std::vector<int> at;
        for (int step = 0; step < 200; ++step) {
            // Clearing first makes the event count below speak for this step alone.
            w->events.clear();
            fire(*w);
            w->shots.clear();
            if (countEvents(*w, EventKind::PlayerShot)) at.push_back(step);
        }
        // Three volleys give at least two gaps to compare. Even the slowest row, with 55 steps
        // between volleys, fires at steps 0, 55, 110 and 165.
        ASSERT_GE(at.size(), 3u);
        EXPECT_EQ(0, at[0]);
        // Each gap is checked on its own, so a rounding error carried from one volley into the
        // next would show up as an uneven gap.
        for (std::size_t i = 1; i < at.size(); ++i) EXPECT_EQ(c.period, at[i] - at[i - 1]);
    }
}

// Released fire makes nothing but keeps the cooldowns running, so pressing
// again fires everything in the very first step.
TEST(Volley, PauseThenEverythingFiresAtOnce) {
    Loadout lo;
    lo.options = 2;
    lo.missile = 1;
    auto w = inPlayWorld(lo);
    w->mods.option.sparks = 1;
    // The first volley starts all the cooldowns; its shots and events are then thrown away so that
    // the pause can be seen to add none.
    fire(*w);
    w->shots.clear();
    w->events.clear();
    // 240 steps are two seconds, longer than the 0.87 s of a level 1 missile. The flag is cleared
    // because the fire helper leaves it set.
    for (int i = 0; i < 240; ++i) {
        w->fireHeld = false;
        w->fireWeapons();
    }
    EXPECT_TRUE(w->shots.empty());
    EXPECT_TRUE(w->events.empty());
    // The cooldown runs on below zero and does not stop there. That saved-up time must not turn
    // into extra volleys, which the counts below confirm: one event, not several.
    EXPECT_LT(w->fireCooldown, 0);
    const std::vector<Shot> s = fire(*w);
    int needles = 0, sparks = 0, missiles = 0;
    for (const Shot& x : s) {
        // The kind tells where a shot came from: needles from the two options, homing darts from
        // their sparks. Two options therefore give two of each.
        needles += x.kind == ShotKind::Needle;
        sparks += x.kind == ShotKind::Homing;
        missiles += x.kind == ShotKind::Missile;
    }
    EXPECT_EQ(1, countEvents(*w, EventKind::PlayerShot));
    EXPECT_EQ(2, needles);
    EXPECT_EQ(2, sparks);
    EXPECT_EQ(1, missiles);
    EXPECT_EQ(1, countEvents(*w, EventKind::Missile));
}

// Only the sky strike, the flames and the prism rain draw; every draw is
// part of the replay.
TEST(Volley, RandomDrawsPerVolley) {
    // The expected count is the number of shots times the draws for each. Three sky-strike bolts
    // at three draws make 9; three flames at two draws make 6. A new draw in a volley shifts all
    // random results after it, so these numbers should change only on purpose.
    struct Case {
        int weapon, style, level;
        int options;
        int draws;
        const char* note;
    };
    const Case cases[] = {
        {.weapon = 4, .style = 2, .level = 1, .options = 0, .draws = 3,
         .note = "one sky-strike bolt: three draws"},
        {.weapon = 4, .style = 2, .level = 8, .options = 0, .draws = 9, .note = "three bolts"},
        {.weapon = 6, .style = 0, .level = 3, .options = 0, .draws = 6,
         .note = "three flames, two each"},
        {.weapon = 6, .style = 2, .level = 3, .options = 0, .draws = 9,
         .note = "three curtain flames, three each"},
        {.weapon = 7, .style = 1, .level = 5, .options = 0, .draws = 6,
         .note = "three rain shards, two each"},
        {.weapon = 6, .style = 1, .level = 8, .options = 0, .draws = 0,
         .note = "fireballs draw nothing"},
        {.weapon = 6, .style = 1, .level = 8, .options = 3, .draws = 3,
         .note = "flame options: one each"},
        {.weapon = 0, .style = 0, .level = 8, .options = 4, .draws = 0,
         .note = "vulcan with options"},
        {.weapon = 1, .style = 2, .level = 8, .options = 0, .draws = 0, .note = "laser sweep"},
        {.weapon = 2, .style = 1, .level = 8, .options = 0, .draws = 0, .note = "wave"},
        {.weapon = 3, .style = 1, .level = 8, .options = 4, .draws = 0, .note = "homing"},
        {.weapon = 4, .style = 0, .level = 8, .options = 0, .draws = 0,
         .note = "lightning from the ship"},
        {.weapon = 5, .style = 1, .level = 8, .options = 2, .draws = 0, .note = "sickles"},
        {.weapon = 7, .style = 0, .level = 8, .options = 0, .draws = 0, .note = "prism"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = armed(c.weapon, c.style, c.level);
        w->loadout.options = c.options;
        // Gives the aiming weapons something to aim at, so their targeting path is covered too.
        foe(*w, {300, 300});
        // Copied after the foe is spawned, so draws made while setting up the world do not count.
        const game::Rng before = w->rng;
        fire(*w);
        EXPECT_EQ(c.draws, drawsBetween(before, w->rng));
    }
    // None of the four sub-weapons may draw, even at level 4. The main weapon is held back by its
    // cooldown, so a draw seen here could only come from the sub-weapon's side.
    for (int sub = 0; sub < 4; ++sub) {
        SCOPED_TRACE(sub);
        Loadout lo;
        lo.missile = 4;
        lo.sub = static_cast<std::uint8_t>(sub);
        auto w = inPlayWorld(lo);
        w->fireCooldown = 1;
        const game::Rng before = w->rng;
        fire(*w);
        EXPECT_EQ(0, drawsBetween(before, w->rng));
    }
    {
        SCOPED_TRACE("two successive sky-strike volleys take six");
        auto w = armed(4, 2, 1);
        // No foe is placed this time, so the volley must take its three draws without a target as
        // well.
        const game::Rng before = w->rng;
        fire(*w);
        // Lets the second volley out at once instead of stepping through the period.
        w->fireCooldown = 0;
        fire(*w);
        EXPECT_EQ(6, drawsBetween(before, w->rng));
    }
}

// The dart flies straight up between two foes at the same height, one 200 units to its right and
// one 200 to its left, so the sign of the turn tells which one it follows.
TEST(ShotMove, HomingDartReTargetsAndTurnsAtItsRate) {
    auto w = inPlayWorld();
    game::Enemy& a = foe(*w, {500, 300});
    foe(*w, {100, 300});
    Shot s;
    s.kind = ShotKind::Homing;
    s.pos = {300, 300};
    s.vel = {0, -520};
    // A long life keeps expiry out of this test.
    s.life = 10;
    s.targetId = a.id;
    w->shots.push_back(s);

    w->updateShots();
    // The target lies 90 degrees to the right, far more than one step allows, so the dart turns by
    // the full limit: 620 / 120 = 5.17 degrees, from -90 to -84.83. The speed must not change with
    // the turn.
    EXPECT_NEAR(-90 + 620.0 / 120, angleOf(w->shots[0].vel), 1e-9);  // turn limit
    EXPECT_NEAR(520, game::length(w->shots[0].vel), 1e-9);

    // The target dies: the next step picks the nearest other foe in 500
    // units and flies on, steering only from the step after.
    w->find(a.id)->alive = false;
    // Taken before the step that picks the new target, so the exact comparison below proves that
    // this step does not steer.
    const Vec2 vel = w->shots[0].vel;
    w->updateShots();
    // The dead foe is only marked and keeps its place in the list, so the other one is still at
    // index 1.
    const int b = w->enemies[1].id;
    EXPECT_EQ(b, w->shots[0].targetId);
    EXPECT_EQ(vel, w->shots[0].vel);
    w->updateShots();
    // Straight up is -90 and left is 180 or -180, so a smaller angle means a turn to the left.
    EXPECT_LT(angleOf(w->shots[0].vel), angleOf(vel));  // now turning left
}

// The shot starts up and to the right with its target straight above the launch point, so it has
// to turn left. The turn limit is 300 degrees a second times the shot's own factor: 300 x 1.3 /
// 120 = 3.25 degrees a step.
TEST(ShotMove, MissileAcceleratesWithOrWithoutTarget) {
    auto w = inPlayWorld();
    game::Enemy& t = foe(*w, {300, 100});
    Shot s;
    s.kind = ShotKind::Missile;
    s.pos = {300, 600};
    s.vel = Vec2{0.5, -0.866025} * 160;
    s.life = 10;
    s.targetId = t.id;
    s.turnMul = 1.3;
    w->shots.push_back(s);
    const double a0 = angleOf(s.vel);
    w->updateShots();
    EXPECT_NEAR(a0 - 300 * 1.3 / 120, angleOf(w->shots[0].vel), 1e-9);
    // One step adds 7.5 to the speed, which is 900 units per second squared: 160 + 7.5 = 167.5.
    EXPECT_NEAR(167.5, game::length(w->shots[0].vel), 1e-3);  // 0.866025 is not exact

    // Target gone: straight on, still speeding up to 620.
    w->find(t.id)->alive = false;
    const double heading = angleOf(w->shots[0].vel);
    // From 167.5, reaching 620 at 7.5 a step takes 61 steps, so 100 steps also show that the speed
    // stays at its limit.
    for (int i = 0; i < 100; ++i) w->updateShots();
    EXPECT_NEAR(heading, angleOf(w->shots[0].vel), 1e-9);
    EXPECT_NEAR(620, game::length(w->shots[0].vel), 1e-9);
    EXPECT_EQ(t.id, w->shots[0].targetId);  // a missile never re-targets
}

TEST(ShotMove, BoomerangSickleTurnsBackAndIsCaught) {
    auto w = armed(5, 0, 1);
    fire(*w);
    ASSERT_EQ(1u, w->shots.size());
    // Plants a made-up hit record. It shows when the sickle forgets whom it has struck; -1 is the
    // empty value.
    w->shots[0].hitIds[0] = 42;
    double topmost = 1e9;
    int steps = 0;
    bool cleared = false;
    // The step limit ends the loop even if the sickle is never caught; the check after the loop
    // then fails instead of the test hanging.
    while (w->shots[0].alive && steps < 600) {
        w->updateShots();
        ++steps;
        const Shot& s = w->shots[0];
        topmost = std::min(topmost, s.pos.y);
        // On the way out the velocity stays untouched for 0.8 s, which is 0.8 x 720 = 576 units
        // straight up.
        if (s.age <= 0.8) {
            EXPECT_DOUBLE_EQ(-720, s.vel.y);
        }
        if (s.age > 0.8 && !cleared) {
            EXPECT_EQ(-1, s.hitIds[0]);  // may strike again on the way back
            cleared = true;
        }
        // The way back may not be faster than the launch. The tiny allowance is for rounding.
        EXPECT_LE(game::length(s.vel), 720 + 1e-9);
    }
    EXPECT_FALSE(w->shots[0].alive);
    EXPECT_LT(w->shots[0].age, 3.4);  // caught, not expired
    EXPECT_LT(topmost, 150);          // it flew far first
    // It is caught within 22 units of the ship; one more step of flight, 720 / 120 = 6 units, is
    // allowed on top.
    EXPECT_LT(game::length(w->shots[0].pos - w->playerPos), 22 + 720.0 / 120);

    // Style 2 never turns back and is never culled: it lives its 2.2 s.
    auto g = armed(5, 2, 1);
    fire(*g);
    int alive = 0;
    // The counter includes the step that ends the sickle. 2.2 s are 264 steps, and the shot dies
    // only when its age goes past its life, so the count is 265.
    while (g->shots[0].alive && alive < 600) {
        g->updateShots();
        ++alive;
        if (g->shots[0].alive) {
            EXPECT_LT(g->shots[0].vel.y, 0);
        }
    }
    EXPECT_EQ(265, alive);  // first step past 2.2 s
    // 2.2 s at 720 carry it about 1584 units up, far above the field, which shows that leaving the
    // field did not end it.
    EXPECT_LT(g->shots[0].pos.y, -200);
}

TEST(ShotMove, OrbitRingIsRefilledUpToItsCap) {
    auto w = armed(5, 1, 6);  // cap = 6/3 + 2 = 4
    // The four blades are spread evenly, 360 / 4 = 90 degrees apart, and the whole ring is turned
    // by 200 degrees for each second of world time.
    const std::vector<Shot> first = fire(*w);
    ASSERT_EQ(4u, first.size());
    for (std::size_t b = 0; b < 4; ++b)
        EXPECT_DOUBLE_EQ(b * 90.0 + 200 * w->time, first[b].spin);

    // With the cooldown cleared, only the full ring can hold the volley back.
    w->fireCooldown = 0;
    EXPECT_TRUE(fire(*w).empty());  // ring full

    // The dead blade stays in the list but no longer counts toward the cap. Three are left alive,
    // so the new blade gets index 3 and starts at 3 x 90 = 270 degrees, not at the dead blade's
    // 90.
    w->shots[1].alive = false;
    w->fireCooldown = 0;
    const std::vector<Shot> refill = fire(*w);
    ASSERT_EQ(1u, refill.size());
    EXPECT_DOUBLE_EQ(270 + 200 * w->time, refill[0].spin);  // index b = 3

    // The ring sits on its circle round the ship and ends with the ship.
    w->updateShots();
    const Shot& s = w->shots[0];
    // The radius swings between 58 and 70. It is worked out from the age after the update, the
    // same age the blade's position was set with.
    const double r = 64 + 6 * std::sin(3 * s.age);
    EXPECT_NEAR(r, game::length(s.pos - w->playerPos), 1e-9);
    w->playerAlive = false;
    w->updateShots();
    for (const Shot& x : w->shots) EXPECT_FALSE(x.alive);
}

// A pod has two ways to end, and only running out of life may cause the explosion. The second case
// fires from just below the top edge so that the pod leaves the field first.
TEST(ShotMove, SporePodBurstsOnlyWhenItLivesOut) {
    struct Case {
        double shipY;
        bool bursts;
        const char* note;
    };
    const Case cases[] = {
        {.shipY = 710, .bursts = true, .note = "lives 0.75 s and bursts where it is"},
        {.shipY = 30, .bursts = false, .note = "leaves the top first: gone without a burst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Loadout lo;
        lo.missile = 1;
        lo.sub = 3;
        auto w = inPlayWorld(lo);
        // Moved before firing, since the pod starts from where the ship is at that moment.
        w->playerPos.y = c.shipY;
        w->fireCooldown = 1;
        fire(*w);
        ASSERT_EQ(1u, w->shots.size());
        // Drops the events of the launch, so that the explosion is the first entry when it is read
        // below.
        w->events.clear();
        int steps = 0;
        while (w->shots[0].alive && steps < 200) {
            w->updateShots();
            ++steps;
        }
        // A missing explosion must stop the test here, because the lines below read the first
        // event.
        ASSERT_EQ(c.bursts ? 1 : 0, countEvents(*w, EventKind::Explosion));
        if (c.bursts) {
            // 0.75 s are 90 steps, and the pod ends on the first step past its life, the 91st.
            EXPECT_EQ(91, steps);
            EXPECT_DOUBLE_EQ(35, w->events[0].value);  // half of the 70-unit burst
            EXPECT_EQ(w->shots[0].pos, w->events[0].pos);
        }
    }
}

// The wave moves 640 / 120 = 5.33 units up, from 400 to 394.67. The row of bullets at 405 is then
// 10.33 away, inside the band, and the one at 430 is 35.33 away. All five bullets of the row are
// in reach, so only the count limits how many go.
TEST(ShotMove, WaveCancelsExactlyItsCount) {
    for (int cancels : {0, 3}) {
        SCOPED_TRACE(cancels);
        auto w = inPlayWorld();
        Shot s;
        s.kind = ShotKind::Wave;
        s.pos = {300, 400};
        s.vel = {0, -640};
        s.size = 40;
        s.life = 1.2;
        s.cancels = cancels;
        w->shots.push_back(s);
        for (int i = 0; i < 5; ++i) {
            game::Bullet b;
            b.pos = {290.0 + 5 * i, 405};
            w->bullets.push_back(b);
        }
        game::Bullet far;
        far.pos = {300, 430};  // outside the 14-unit band
        // The bullet out of reach goes to the front of the list, so it is looked at first. It must
        // be passed over without using up a cancel.
        w->bullets.insert(w->bullets.begin(), far);
        w->updateShots();
        int erased = 0;
        for (const game::Bullet& b : w->bullets) erased += !b.alive;
        EXPECT_EQ(cancels, erased);
        EXPECT_TRUE(w->bullets[0].alive);
        // The cancels go to the bullets in list order: with 3, indices 1 to 3 are gone and 4 and 5
        // stay.
        for (int i = 1; i <= cancels; ++i) EXPECT_FALSE(w->bullets[static_cast<std::size_t>(i)].alive);
        EXPECT_EQ(0, w->shots[0].cancels);
        // Each cancelled bullet reports its own Hit event, so a wave without cancels reports none.
        EXPECT_EQ(cancels, countEvents(*w, EventKind::Hit));
    }
}

TEST(ShotMove, LightningOriginFollowsItsAnchor) {
    Loadout lo;
    lo.options = 1;
    auto w = inPlayWorld(lo);
    const game::Enemy& t = foe(*w, {400, 300});
    Shot s;
    s.kind = ShotKind::Lightning;
    s.pos = {300, 600};
    s.vel = {0, -1500};
    s.life = 0.7;
    s.targetId = t.id;
    s.anchor = 0;
    s.anchorOffset = {0, -18};
    w->shots.push_back(s);
    // The same shot is changed and added a second time, now tied to the first option: anchor 0 is
    // the ship, and anchor 1 is option position 0.
    s.anchor = 1;
    s.anchorOffset = {0, 0};
    w->shots.push_back(s);
    w->optionPos[0] = {250, 720};
    // Ship and option move after the bolts were made, so the origins can only match if the update
    // works them out again: 700 - 18 = 682 for the ship's bolt.
    w->playerPos = {310, 700};
    w->updateShots();
    EXPECT_EQ((Vec2{310, 682}), w->shots[0].origin);
    EXPECT_EQ((Vec2{250, 720}), w->shots[1].origin);
    // Aimed straight at the target, speed kept.
    EXPECT_NEAR(angleOf(t.pos - Vec2{300, 600}), angleOf(w->shots[0].vel), 1e-9);
    EXPECT_NEAR(1500, game::length(w->shots[0].vel), 1e-9);
    // The ship's death cuts both bolts loose, the option's as well; -1 means the origin follows
    // nothing.
    w->playerAlive = false;
    w->updateShots();
    EXPECT_EQ(-1, w->shots[0].anchor);
    EXPECT_EQ(-1, w->shots[1].anchor);
}

// The flame starts without a target, finds one in its first step and turns in that same step,
// unlike a homing dart that picks a new one. The turn limit is 260 / 120 = 2.17 degrees.
TEST(ShotMove, FlameSeeksGrowsAndSlows) {
    auto w = inPlayWorld();
    const game::Enemy& t = foe(*w, {400, 300});
    Shot s;
    s.kind = ShotKind::Flame;
    s.pos = {300, 300};
    s.vel = {0, -600};
    s.radius = 9;
    s.life = 1;
    w->shots.push_back(s);
    w->updateShots();
    EXPECT_EQ(t.id, w->shots[0].targetId);
    EXPECT_NEAR(-90 + 260.0 / 120, angleOf(w->shots[0].vel), 1e-9);
    // The radius grows by 0.35 a step, or 42 units a second, while the speed loses 0.75 percent a
    // step: 1 - 0.9 / 120 = 0.9925.
    EXPECT_DOUBLE_EQ(9.35, w->shots[0].radius);
    EXPECT_NEAR(600 * 0.9925, game::length(w->shots[0].vel), 1e-9);
}

// Where each kind ends: its life, its cull margin, or never off the field.
TEST(ShotMove, LifeAndCull) {
    // Hops and cancels also serve as flags for a shard: hops of -1 mark one that has split and no
    // longer bounces, and cancels of -1 let it bounce off the top.
    struct Case {
        ShotKind kind;
        Vec2 pos, vel;
        double age;
        int hops = 0;
        int cancels = 0;
        bool alive;
        Vec2 velAfter = {};
        const char* note = "";
    };
    using K = ShotKind;
    // The start values sit one step from a limit. A vulcan shot at -35 moves 8.17 up to -43.17,
    // past its 40 units. A shard moves 6.5: from -45 to -51.5 it stays, from -55 to -61.5 it is
    // gone. An age of 0.99 becomes 0.998, still under the life of 1, while 1.0 goes over it.
    const Case cases[] = {
        {.kind = K::Vulcan, .pos = {300, -35}, .vel = {0, -980}, .age = 0, .hops = 0, .cancels = 0,
         .alive = false, .velAfter = {}, .note = "past the 40-unit margin"},
        {.kind = K::Vulcan, .pos = {300, 100}, .vel = {0, -980}, .age = 1.0, .hops = 0,
         .cancels = 0, .alive = false, .velAfter = {}, .note = "life ran out"},
        {.kind = K::Vulcan, .pos = {300, 100}, .vel = {0, -980}, .age = 0.99, .hops = 0,
         .cancels = 0, .alive = true, .velAfter = {}, .note = "life not yet out"},
        {.kind = K::Prism, .pos = {300, -45}, .vel = {0, -780}, .age = 0, .hops = 0, .cancels = 0,
         .alive = true, .velAfter = {}, .note = "a shard has 60 units"},
        {.kind = K::Prism, .pos = {300, -55}, .vel = {0, -780}, .age = 0, .hops = 0, .cancels = 0,
         .alive = false, .velAfter = {}, .note = "past 60"},
        {.kind = K::Sickle, .pos = {300, -500}, .vel = {0, -720}, .age = 0, .hops = 0,
         .cancels = -1, .alive = true, .velAfter = {}, .note = "a sickle is never culled"},
        {.kind = K::Prism, .pos = {4, 300}, .vel = {-100, -700}, .age = 0, .hops = 0, .cancels = 0,
         .alive = true, .velAfter = {100, -700}, .note = "bounces off the left wall"},
        {.kind = K::Prism, .pos = {4, 300}, .vel = {-100, -700}, .age = 0, .hops = -1, .cancels = 0,
         .alive = true, .velAfter = {-100, -700}, .note = "a split shard does not bounce"},
        {.kind = K::Prism, .pos = {300, 5}, .vel = {10, -700}, .age = 0, .hops = 1, .cancels = -1,
         .alive = true, .velAfter = {10, 700}, .note = "style 2 bounces off the top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = inPlayWorld();
        Shot s;
        s.kind = c.kind;
        s.pos = c.pos;
        s.vel = c.vel;
        s.age = c.age;
        s.life = 1.0;
        s.hops = c.hops;
        s.cancels = c.cancels;
        // Gives the sickle the mark of the kind that flies straight on, as a great sickle has it.
        s.forks = c.kind == K::Sickle ? -1 : 0;
        w->shots.push_back(s);
        w->updateShots();
        EXPECT_EQ(c.alive, w->shots[0].alive);
        // A zero velocity in the table means that the velocity is not checked. A case that expects
        // a shot to stand still could not be written this way.
        if (c.velAfter.x != 0 || c.velAfter.y != 0) {
            EXPECT_EQ(c.velAfter, w->shots[0].vel);
        }
    }
}

// Every weapon and style with full gear through a busy stretch of a real
// level: collisions, splits, chains and bursts must keep every shot finite.
TEST(ShotMove, EveryWeaponThroughARealLevel) {
    // 24 combinations of 2400 steps each, which is 20 seconds of play for each one. The level seed
    // is the same for all of them, so a failure can be repeated from the weapon and style in the
    // trace.
    for (int weapon = 0; weapon < 8; ++weapon) {
        for (int style = 0; style < 3; ++style) {
            SCOPED_TRACE(testing::Message() << "weapon " << weapon << " style " << style);
            World w(38, game::Difficulty::Hard, Loadout{}, 3, 0, 1, World::levelSeed(38, 1));
            w.godMode = true;
            w.skipTo(4);
            w.giveMax();
            w.setTestGear(weapon, (weapon + style) & 3, style + 1);
            // The mods are written after the gear calls, so these values are the ones in force
            // when the first step runs.
            w.mods.weapon[static_cast<std::size_t>(weapon)].style = style;
            w.mods.weapon[static_cast<std::size_t>(weapon)].special = 2;
            w.mods.sub.special = 1;
            w.mods.option.sparks = 1;
            w.mods.option.shield = 1;
            // The steering has its own small generator, apart from the world's, so it takes no
            // draws from the game. The seeds run from 7 to 30, a different one for each
            // combination.
            std::uint32_t lcg = 7u + static_cast<std::uint32_t>(weapon * 3 + style);
            std::uint32_t move = 0;
            std::size_t most = 0;
            for (int step = 0; step < 2400; ++step) {
                if (step % 40 == 0) {
                    // The unsigned arithmetic wraps at 32 bits, as this kind of generator needs.
                    // The bits are taken from the upper half, because the lowest bits of such a
                    // generator repeat after very few steps. Each result is held for 40 steps,
                    // long enough for the ship to travel.
                    lcg = lcg * 1103515245u + 12345u;
                    move = (lcg >> 16) & (game::ActUp | game::ActDown | game::ActLeft |
                                          game::ActRight | game::ActFocus);
                }
                // The meter is filled just before the one step that presses the hyper button, so
                // the first half of the run is flown without it and the second starts with it.
                if (step == 1200) w.hyperMeter = 1;
                w.step(move | game::ActFire | (step == 1200 ? game::ActHyper : 0u));
                w.events.clear();
                most = std::max(most, w.shots.size());
                for (const Shot& s : w.shots) {
                    // Checked after each step and stopping at once, so a failure points to the
                    // step where the bad number first appeared and not to its later spread.
                    ASSERT_TRUE(std::isfinite(s.pos.x) && std::isfinite(s.pos.y));
                    ASSERT_TRUE(std::isfinite(s.vel.x) && std::isfinite(s.vel.y));
                }
            }
            // Guards against a run that passes because nothing happened: something must have been
            // shot down, and shots must have been in the air to check.
            EXPECT_GT(w.kills, 0);
            EXPECT_GT(most, 0u);
        }
    }
}
