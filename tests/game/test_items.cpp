// Pickups: capsule offers and drifting, collecting each kind, loot of
// destroyed enemies, the magnet, and falling.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/world.h"
#include "world_fixture.h"

using game::Enemy;
using game::EnemyType;
using game::EventKind;
using game::Item;
using game::ItemKind;
using game::Loadout;
using game::Phase;
using game::Vec2;
using game::World;

namespace {

// The fixture call goes through this one helper, so a table test can build a new world for each
// row and no score, credits or events carry over from the row before.
std::unique_ptr<World> quietWorld(int stage = 0) {
    return gametest::quietWorld({.stage = stage, .parked = true});
}

// Appends the item directly instead of going through dropItem, so detail, drifting and the other
// fields keep their Item defaults and the position and velocity are exact. Use the returned
// reference before anything else is added to w.items, since growth may move the elements.
Item& put(World& w, ItemKind kind, Vec2 pos, Vec2 vel = {}) {
    Item it;
    it.kind = kind;
    it.pos = pos;
    it.vel = vel;
    w.items.push_back(it);
    return w.items.back();
}

// Walks the whole list and keeps overwriting the match, so the newest event of the kind wins. The
// result is null when there is none, and it points into w.events, so it must not be used after
// that list changes.
const game::Event* lastOf(const World& w, EventKind k) {
    const game::Event* found = nullptr;
    for (const game::Event& e : w.events)
        if (e.kind == k) found = &e;
    return found;
}

}  // namespace

TEST(Items, CapsuleOffersCycleEveryTwoSeconds) {
    // Integer division makes 7 / 3 equal 2, the base of the offers: the capsule shows (2 +
    // offerIndex) % 8.
    auto w = quietWorld(7);  // stage / 3 = 2
    w->playerAlive = false;  // nothing pulls it
    w->dropItem(ItemKind::Weapon, {300, 300});
    // Used only until the second dropItem below, which may move the elements; the loop already
    // reads w->items[0] afresh.
    Item& cap = w->items[0];
    EXPECT_TRUE(cap.drifting);
    EXPECT_EQ((2 + cap.offerIndex) % 8, cap.detail);
    // The sideways drift may start to the left or to the right, so only its size is fixed.
    EXPECT_DOUBLE_EQ(70, std::fabs(cap.vel.x));
    EXPECT_DOUBLE_EQ(40, cap.vel.y);
    // The capsule may start at any of its offers. The index and the shown detail are set back
    // together, because a stale detail would put a wrong first entry in the list of offers.
    cap.offerIndex = 0;
    cap.detail = w->weaponOffer(0);

    std::vector<int> offers{cap.detail};
    // At 120 steps a second this is 10.5 s, still within the twelve seconds of drifting. Changes
    // at 2, 4, 6, 8 and 10 s give five new offers after the first, six in all.
    for (int s = 0; s < 1260; ++s) {
        w->updateItems();
        // Only a change is recorded, so the 240 steps spent on one offer add a single entry.
        if (w->items[0].detail != offers.back()) offers.push_back(w->items[0].detail);
        // Drifting keeps it inside the walls and the field.
        ASSERT_GT(w->items[0].pos.x, 10);
        ASSERT_LT(w->items[0].pos.x, 590);
        ASSERT_GT(w->items[0].pos.y, 20);
        ASSERT_LT(w->items[0].pos.y, 770);
    }
    // Four offers make a round: after 5 the capsule returns to 2 and does not go on to 6.
    EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 2, 3}), offers);
    // Bounces turn it round without slowing it.
    EXPECT_NEAR(std::hypot(70, 40), game::length(w->items[0].vel), 1e-9);

    // A sub-weapon item cycles its kind the same way.
    w->dropItem(ItemKind::Sub, {300, 300});
    // The starting kind is drawn at random, so the check below is relative to it. The item sits at
    // index 1 behind the capsule.
    const int first = w->items[1].detail;
    // 250 steps are just over the 240 of one two-second period, so exactly one change is expected;
    // the modulo covers a start at kind 3, which goes on to 0.
    for (int s = 0; s < 250; ++s) w->updateItems();
    EXPECT_EQ((first + 1) % 4, w->items[1].detail);
}

// Runs the capsule past the end of its drift, then puts it back in mid-field, so that the second
// of falling that follows starts well away from walls and edges.
TEST(Items, CapsuleStopsDriftingAfterTwelveSeconds) {
    auto w = quietWorld();
    w->playerAlive = false;
    w->dropItem(ItemKind::Weapon, {300, 300});
    // Twelve seconds are 1440 steps; the loop goes two further, so the check does not hang on the
    // exact step at which the timer runs out.
    for (int s = 0; s < 12 * 120 + 2; ++s) w->updateItems();
    EXPECT_FALSE(w->items[0].drifting);
    // Now it falls: no more bounces, gravity and drag.
    w->items[0].pos = {300, 300};
    // Taken after the drift has ended, as the base for the drag check: one second of falling must
    // remove more than four fifths of the sideways speed.
    const double vx = std::fabs(w->items[0].vel.x);
    for (int s = 0; s < 120; ++s) w->updateItems();
    EXPECT_GT(w->items[0].vel.y, 60);
    EXPECT_LT(std::fabs(w->items[0].vel.x), 0.2 * vx);
}

// Each row sets up a ship, calls collect directly on one item and compares everything the pickup
// may change. No touch test or movement takes part, so a failure here points at collect itself.
TEST(Items, CollectingAppliesItsEffect) {
    struct Case {
        ItemKind kind;
        int detail;
        Loadout before;
        int lives;
        Loadout after;
        int livesAfter;
        // Points and hyper are compared with the world's totals, not with a difference, which
        // works because every row starts from a new world with both at zero.
        std::int64_t points;
        double hyper;
        // Expected b of the Pickup event: the item's detail for weapons and subs, the formation
        // after the pickup for options, and 0 in the other rows.
        int pickupB;
        EventKind extra;  // Pickup = nothing besides the pickup
        // Expected a of the extra event: the new level for PowerUp, the new weapon for WeaponSwap,
        // 0 for Extend. It is not read when extra is Pickup.
        int extraA;
        const char* note;
    };
    // A loadout names only what differs from a fresh one (level 1, speed 1, three bombs).
    const Case cases[] = {
        {.kind = ItemKind::Weapon, .detail = 2, .before = Loadout{.weapon = 2, .level = 3}, .lives = 3,
         .after = Loadout{.weapon = 2, .level = 4}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 2, .extra = EventKind::PowerUp, .extraA = 4, .note = "same weapon: level up"},
        {.kind = ItemKind::Weapon, .detail = 2, .before = Loadout{.weapon = 2, .level = 8}, .lives = 3,
         .after = Loadout{.weapon = 2, .level = 8}, .livesAfter = 3, .points = 5000, .hyper = 0.25,
         .pickupB = 2, .extra = EventKind::Pickup, .extraA = 0,
         .note = "same weapon at 8: points and gauge"},
        {.kind = ItemKind::Weapon, .detail = 5, .before = Loadout{.weapon = 2, .level = 6}, .lives = 3,
         .after = Loadout{.weapon = 5, .level = 6}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 5, .extra = EventKind::WeaponSwap, .extraA = 5,
         .note = "other weapon: swap, level kept"},
        {.kind = ItemKind::Power, .detail = 0, .before = Loadout{.level = 8}, .lives = 3,
         .after = Loadout{.level = 8}, .livesAfter = 3, .points = 2000, .hyper = 0.15,
         .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0, .note = "power at 8"},
        {.kind = ItemKind::Power, .detail = 0, .before = Loadout{}, .lives = 3,
         .after = Loadout{.level = 2}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 0, .extra = EventKind::PowerUp, .extraA = 2, .note = "power"},
        {.kind = ItemKind::Option, .detail = 0, .before = Loadout{.options = 3, .formation = 1}, .lives = 3,
         .after = Loadout{.options = 4, .formation = 1}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 1, .extra = EventKind::Pickup, .extraA = 0, .note = "fourth option"},
        {.kind = ItemKind::Option, .detail = 0, .before = Loadout{.options = 4, .formation = 3}, .lives = 3,
         .after = Loadout{.options = 4}, .livesAfter = 3, .points = 1000, .hyper = 0,
         .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0,
         .note = "fifth option: next formation and points"},
        {.kind = ItemKind::Sub, .detail = 2, .before = Loadout{.missile = 3, .sub = 1}, .lives = 3,
         .after = Loadout{.missile = 3, .sub = 2}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 2, .extra = EventKind::Pickup, .extraA = 0,
         .note = "new sub kind keeps its level"},
        {.kind = ItemKind::Sub, .detail = 2, .before = Loadout{.sub = 1}, .lives = 3,
         .after = Loadout{.missile = 1, .sub = 2}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 2, .extra = EventKind::Pickup, .extraA = 0,
         .note = "new sub kind at level 0 starts at 1"},
        {.kind = ItemKind::Sub, .detail = 1, .before = Loadout{.missile = 2, .sub = 1}, .lives = 3,
         .after = Loadout{.missile = 3, .sub = 1}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 1, .extra = EventKind::Pickup, .extraA = 0, .note = "same sub: level up"},
        {.kind = ItemKind::Sub, .detail = 1, .before = Loadout{.missile = 4, .sub = 1}, .lives = 3,
         .after = Loadout{.missile = 4, .sub = 1}, .livesAfter = 3, .points = 2000, .hyper = 0,
         .pickupB = 1, .extra = EventKind::Pickup, .extraA = 0, .note = "same sub at 4: points"},
        {.kind = ItemKind::Speed, .detail = 0, .before = Loadout{.speed = 4}, .lives = 3,
         .after = Loadout{}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0,
         .note = "speed 4 wraps to 1, no points"},
        {.kind = ItemKind::Speed, .detail = 0, .before = Loadout{.speed = 2}, .lives = 3,
         .after = Loadout{.speed = 3}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0, .note = "speed up"},
        {.kind = ItemKind::Bomb, .detail = 0, .before = Loadout{.bombs = 6}, .lives = 3,
         .after = Loadout{.bombs = 6}, .livesAfter = 3, .points = 5000, .hyper = 0,
         .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0, .note = "bombs full"},
        {.kind = ItemKind::Bomb, .detail = 0, .before = Loadout{.bombs = 2}, .lives = 3,
         .after = Loadout{}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0, .note = "bomb"},
        {.kind = ItemKind::Shield, .detail = 0, .before = Loadout{.shields = 3}, .lives = 3,
         .after = Loadout{.shields = 3}, .livesAfter = 3, .points = 3000, .hyper = 0,
         .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0, .note = "shields full"},
        {.kind = ItemKind::Shield, .detail = 0, .before = Loadout{.shields = 1}, .lives = 3,
         .after = Loadout{.shields = 2}, .livesAfter = 3, .points = 0, .hyper = 0,
         .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0, .note = "shield"},
        {.kind = ItemKind::Life, .detail = 0, .before = Loadout{}, .lives = 9,
         .after = Loadout{}, .livesAfter = 9, .points = 0, .hyper = 0,
         .pickupB = 0, .extra = EventKind::Extend, .extraA = 0,
         .note = "life at nine still says extend"},
        {.kind = ItemKind::Crystal, .detail = 0, .before = Loadout{},
         .lives = 3, .after = Loadout{}, .livesAfter = 3, .points = 50,
         .hyper = 0, .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0, .note = "crystal"},
        {.kind = ItemKind::BigCrystal, .detail = 0, .before = Loadout{},
         .lives = 3, .after = Loadout{}, .livesAfter = 3, .points = 250,
         .hyper = 0, .pickupB = 0, .extra = EventKind::Pickup, .extraA = 0, .note = "big crystal"},
    };
    for (const Case& c : cases) {
        // Adds the row's note to any failure message, since all rows share the same assertion
        // lines.
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        w->loadout = c.before;
        w->lives = c.lives;
        // The ship and the item stand at different places on purpose: the Pickup event must report
        // the item's x of 255, while an extra event must report the ship's 250.
        w->playerPos = {250, 600};
        Item& it = put(*w, c.kind, {255, 610});
        it.detail = c.detail;
        // Leaves only what collect emits, which the exact count of one event further down depends
        // on.
        w->events.clear();
        w->collect(w->items[0]);
        // A collected item is only marked dead; collect leaves it in the list, so index 0 is still
        // valid here.
        EXPECT_FALSE(w->items[0].alive);
        // Compares the whole loadout, so a field that the item should not touch fails the row too.
        // In the fifth-option row the formation must go from 3 round to 0 while options stay at 4.
        EXPECT_EQ(c.after, w->loadout);
        EXPECT_EQ(c.livesAfter, w->lives);
        EXPECT_EQ(c.points, w->score);
        EXPECT_DOUBLE_EQ(c.hyper, w->hyperMeter);
        // Credits follow from the kind alone, so the table has no column for them: 1 for a
        // crystal, 5 for a big one, and 0 for the rest.
        const int credits = c.kind == ItemKind::Crystal ? 1 : c.kind == ItemKind::BigCrystal ? 5 : 0;
        EXPECT_EQ(credits, w->credits);
        // Stops the test here if nothing was emitted, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(w->events.empty());
        // Pickup must be the last event, so a PowerUp, WeaponSwap or Extend has to be emitted
        // before it.
        const game::Event& pickup = w->events.back();
        EXPECT_EQ(EventKind::Pickup, pickup.kind);
        EXPECT_EQ(static_cast<int>(c.kind), pickup.a);
        EXPECT_EQ(c.pickupB, pickup.b);
        EXPECT_DOUBLE_EQ(255, pickup.pos.x);
        if (c.extra != EventKind::Pickup) {
            const game::Event* e = lastOf(*w, c.extra);
            ASSERT_NE(nullptr, e);
            EXPECT_EQ(c.extraA, e->a);
            EXPECT_DOUBLE_EQ(250, e->pos.x);  // at the ship
        } else {
            // Without an extra event the pickup must stand alone; a stray PowerUp at full level,
            // for example, would make the count 2.
            EXPECT_EQ(1u, w->events.size());
        }
        // A new option starts at the ship, in the slot numbered by the old count: with three
        // options before, slot 3 is checked. With four already there is no new slot, and the index
        // would pass the last option.
        if (c.kind == ItemKind::Option && c.before.options < 4) {
            EXPECT_TRUE(Vec2(250, 600) == w->optionPos[static_cast<std::size_t>(c.before.options)]);
        }
    }
}

TEST(Items, LootOfDestroyedEnemies) {
    struct Case {
        EnemyType type;
        // Copied to Enemy::kind, which selects among the Insect rows; 7 stands for a value with no
        // entry of its own and must still give loot.
        int role;
        bool ground;
        // An ItemKind as an int, or -1 for an enemy that carries nothing.
        int dropItem;
        int crystals, big;
        // Being on the ground does not settle this alone: the crawler and the statue leave a
        // medal, the ground part does not.
        bool medal;
        const char* note;
    };
    const Case cases[] = {
        {.type = EnemyType::Boss, .role = 0, .ground = false, .dropItem = -1, .crystals = 18,
         .big = 6, .medal = false, .note = "a beast: 24 crystals, 6 big"},
        {.type = EnemyType::MidBoss, .role = 0, .ground = false, .dropItem = -1, .crystals = 7,
         .big = 3, .medal = false, .note = "a mid-boss: 10, 3 big"},
        {.type = EnemyType::Insect, .role = 2, .ground = false, .dropItem = -1, .crystals = 3,
         .big = 0, .medal = false, .note = "heavy hoverer"},
        {.type = EnemyType::Insect, .role = 4, .ground = true, .dropItem = -1, .crystals = 2,
         .big = 0, .medal = true, .note = "a crawler also leaves a medal"},
        {.type = EnemyType::Insect, .role = 7, .ground = false, .dropItem = -1, .crystals = 2,
         .big = 0, .medal = false, .note = "a role beyond the table"},
        {.type = EnemyType::Part, .role = 0, .ground = true,
         .dropItem = static_cast<int>(ItemKind::Bomb), .crystals = 3, .big = 0, .medal = false,
         .note = "a ground part: its item and 3 crystals, no medal"},
        {.type = EnemyType::Carrier, .role = 0, .ground = false,
         .dropItem = static_cast<int>(ItemKind::Weapon), .crystals = 3, .big = 0, .medal = false,
         .note = "a carrier's capsule"},
        {.type = EnemyType::Statue, .role = 0, .ground = true, .dropItem = -1, .crystals = 4,
         .big = 0, .medal = true, .note = "statue"},
        {.type = EnemyType::Rock, .role = 0, .ground = false, .dropItem = -1, .crystals = 2,
         .big = 0, .medal = false, .note = "rock"},
        {.type = EnemyType::Spore, .role = 0, .ground = false, .dropItem = -1, .crystals = 1,
         .big = 0, .medal = false, .note = "spore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        // The enemy is never added to the world; dropLoot works from the object passed to it.
        Enemy e;
        e.type = c.type;
        e.kind = c.role;
        e.ground = c.ground;
        e.dropItem = c.dropItem;
        e.pos = {300, 300};
        e.radius = 40;
        w->dropLoot(e);
        int crystals = 0, big = 0, medals = 0, other = 0;
        for (const Item& it : w->items) {
            switch (it.kind) {
            case ItemKind::Crystal: ++crystals; break;
            case ItemKind::BigCrystal: ++big; break;
            case ItemKind::Medal: ++medals; break;
            // Any other kind has to be the item the enemy carried. With dropItem at -1 no kind can
            // match, so an unexpected drop fails here as well as in the count below.
            default:
                ++other;
                EXPECT_EQ(c.dropItem, static_cast<int>(it.kind));
                break;
            }
            // Only crystals are held to the scatter: up to 24 units from the enemy on each axis,
            // and thrown upwards, which is negative y. Medals and carried items are left out.
            if (it.kind == ItemKind::Crystal || it.kind == ItemKind::BigCrystal) {
                EXPECT_LE(std::fabs(it.pos.x - 300), 24);
                EXPECT_LE(std::fabs(it.pos.y - 300), 24);
                EXPECT_TRUE(it.vel.y >= -200 && it.vel.y <= -60);
            }
        }
        EXPECT_EQ(c.crystals, crystals);
        EXPECT_EQ(c.big, big);
        EXPECT_EQ(c.medal ? 1 : 0, medals);
        EXPECT_EQ(c.dropItem >= 0 ? 1 : 0, other);
        // Every fourth crystal is big, counting from 0, and crystals come first in the list. Of
        // the boss's 24 that gives 6 big ones; of the mid-boss's 10 it gives indexes 0, 4 and 8,
        // so 3.
        if (c.big > 0) {
            EXPECT_EQ(ItemKind::BigCrystal, w->items[0].kind);  // i = 0, 4, 8, ...
            EXPECT_EQ(ItemKind::BigCrystal, w->items[4].kind);
            EXPECT_EQ(ItemKind::Crystal, w->items[5].kind);
        }
    }

    // The chancy ones leave at most one crystal, sometimes none.
    auto w = quietWorld();
    int none = 0, one = 0;
    // One world serves all 200 draws so that its generator moves on; a new world for each draw
    // would repeat the same result.
    for (int i = 0; i < 200; ++i) {
        w->items.clear();
        Enemy e;
        e.type = EnemyType::Small;
        w->dropLoot(e);
        ASSERT_LE(w->items.size(), 1u);
        (w->items.empty() ? none : one) += 1;
    }
    // Together the two bounds accept between 41 and 99 crystals in 200 tries.
    EXPECT_GT(none, 100);
    EXPECT_GT(one, 40);
}

// Each row runs a single update and then tells a pull from a plain fall by the item's velocity and
// position. The first two rows place the magnet's edge between 30 and 41 units.
TEST(Items, Attraction) {
    struct Case {
        ItemKind kind;
        Vec2 ship, item;
        bool alive;
        Phase phase;
        bool pulled;
        const char* note;
    };
    const Case cases[] = {
        {.kind = ItemKind::Power, .ship = {300, 600}, .item = {330, 600}, .alive = true,
         .phase = Phase::Script, .pulled = true, .note = "inside the magnet"},
        {.kind = ItemKind::Power, .ship = {300, 600}, .item = {341, 600}, .alive = true,
         .phase = Phase::Script, .pulled = false, .note = "outside it"},
        {.kind = ItemKind::Crystal, .ship = {300, 150}, .item = {50, 700}, .alive = true,
         .phase = Phase::Script, .pulled = true,
         .note = "crystals come from anywhere to a ship near the top"},
        {.kind = ItemKind::BigCrystal, .ship = {300, 150}, .item = {50, 700}, .alive = true,
         .phase = Phase::Script, .pulled = true, .note = "big ones too"},
        {.kind = ItemKind::Medal, .ship = {300, 150}, .item = {50, 700}, .alive = true,
         .phase = Phase::Script, .pulled = false, .note = "but not medals"},
        {.kind = ItemKind::Crystal, .ship = {300, 250}, .item = {50, 700}, .alive = true,
         .phase = Phase::Script, .pulled = false, .note = "ship too low"},
        {.kind = ItemKind::Medal, .ship = {300, 600}, .item = {50, 100}, .alive = true,
         .phase = Phase::Cleared, .pulled = true, .note = "all after the clear"},
        {.kind = ItemKind::Crystal, .ship = {300, 600}, .item = {310, 600}, .alive = false,
         .phase = Phase::Cleared, .pulled = false, .note = "nothing while the ship is down"},
        {.kind = ItemKind::Power, .ship = {300, 600}, .item = {300.5, 600}, .alive = true,
         .phase = Phase::Script, .pulled = false,
         .note = "within one unit it is left to the pickup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto w = quietWorld();
        w->playerPos = c.ship;
        w->playerAlive = c.alive;
        w->phase = c.phase;
        // The small downward speed gives both outcomes a known start: a pull replaces it with 420
        // towards the ship, a fall only adds one step of gravity.
        put(*w, c.kind, c.item, {0, 50});
        w->updateItems();
        const Item& it = w->items[0];
        // Measured from the starting positions, since the update has already moved the item.
        const Vec2 to = c.ship - c.item;
        const double d = game::length(to);
        if (c.pulled) {
            EXPECT_NEAR(420, game::length(it.vel), 1e-9);
            // One step at 420 units a second is 420 / 120 = 3.5 units, moved in the same update
            // that sets the velocity. In the first row the item goes from x = 330 to 326.5.
            EXPECT_NEAR(c.item.x + to.x / d * 3.5, it.pos.x, 1e-9);
            EXPECT_NEAR(c.item.y + to.y / d * 3.5, it.pos.y, 1e-9);
        } else {
            // It falls: gravity and drag, nothing towards the ship.
            EXPECT_NEAR(50 + 160.0 / 120, it.vel.y, 1e-9);
            // The item starts with no sideways speed, so any change in x could only come from a
            // pull.
            EXPECT_DOUBLE_EQ(c.item.x, it.pos.x);
        }
    }

    // A fast item keeps its speed while pulled.
    auto w = quietWorld();
    w->playerPos = {300, 600};
    // The pull gives at least 420 but does not slow a faster item. The ship is straight to the
    // left, so the whole downward 500 turns into -500 in x.
    put(*w, ItemKind::Bomb, {320, 600}, {0, 500});
    w->updateItems();
    EXPECT_NEAR(500, game::length(w->items[0].vel), 1e-9);
    EXPECT_NEAR(-500, w->items[0].vel.x, 1e-9);
}

TEST(Items, DropsHopAndFall) {
    auto w = quietWorld();
    // With the ship down the magnet is off, so the fall below is gravity and drag alone.
    w->playerAlive = false;
    w->dropItem(ItemKind::Power, {300, 300});
    // A copy, not a reference: the launch values are needed again after 600 updates have changed
    // the item.
    const Item first = w->items[0];
    EXPECT_DOUBLE_EQ(-70, first.vel.y);
    EXPECT_TRUE(first.vel.x >= -30 && first.vel.x <= 30);
    EXPECT_FALSE(first.drifting);
    for (int s = 0; s < 600; ++s) w->updateItems();
    EXPECT_NEAR(110, w->items[0].vel.y, 1e-9);  // terminal speed
    // The tiny addend keeps the strict comparison true if the sideways speed was drawn as exactly
    // 0.
    EXPECT_LT(std::fabs(w->items[0].vel.x), std::fabs(first.vel.x) * 0.01 + 1e-12);

    // A wave prize or loot drop takes its draws from the world's generator.
    auto a = quietWorld(), b = quietWorld();
    a->dropItem(ItemKind::Sub, {1, 1});
    b->dropItem(ItemKind::Sub, {1, 1});
    EXPECT_EQ(a->items[0].detail, b->items[0].detail);
    // Equal states show that both drops took the same number of draws, which equal details alone
    // would not prove.
    EXPECT_EQ(a->rng.state, b->rng.state);
    EXPECT_TRUE(a->items[0].detail >= 0 && a->items[0].detail < 4);
}

TEST(Items, PickedUpWhenTouchingTheShip) {
    auto w = quietWorld();
    w->invulnTimer = 5;
    w->playerPos = {300, 600};
    // The two crystals lie 25.9 and 26.1 units below the ship, either side of a contact distance
    // of 26.
    put(*w, ItemKind::Crystal, {300, 625.9});
    put(*w, ItemKind::Crystal, {300, 626.1});
    // Calls collide without updateItems, so neither gravity nor the magnet shifts the crystals
    // before the distances are tested.
    w->collide();
    EXPECT_FALSE(w->items[0].alive);
    EXPECT_TRUE(w->items[1].alive);
    EXPECT_EQ(1, w->credits);

    // The ship down, nothing is picked up.
    w->playerAlive = false;
    // Placed right on the ship, so distance cannot be the reason it is left alone.
    w->items[1].pos = {300, 600};
    w->collide();
    EXPECT_TRUE(w->items[1].alive);
}
