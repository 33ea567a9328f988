// Pickups: dropping, loot, movement and collecting, members of game::World.
#include <algorithm>
#include <cmath>

#include "game/world.h"

namespace game {

namespace {

// Crystals left by each insect role; a 0 rolls for one by chance.
constexpr int kInsectCrystals[5] = {0, 0, 3, 1, 2};

// Draws one number whatever the outcome, so the chance passed in doesn't shift later draws.
int chanceOfOne(Rng& rng, double p) {
    const double u = rng.uniform();
    return u < p ? 1 : 0;
}

}  // namespace

void World::dropItem(ItemKind kind, Vec2 pos) {
    Item it;
    it.pos = pos;
    it.kind = kind;
    // Drawn for weapons too, although they replace this velocity below; skipping it would change
    // the random sequence that follows.
    const double u = rng.uniform();
    it.vel = {60 * u - 30, -70};  // a small hop upwards
    if (kind == ItemKind::Sub) {
        rng.next();
        // The low two bits of the freshly advanced state pick one of four kinds.
        it.detail = static_cast<int>(rng.state & 3);
    } else if (kind == ItemKind::Weapon) {
        rng.next();
        it.offerIndex = static_cast<int>(rng.state & 3);
        it.detail = weaponOffer(it.offerIndex);
        const double side = rng.uniform();
        it.vel = {side >= 0.5 ? -70.0 : 70.0, 40};
        it.drifting = true;
    }
    items.push_back(it);
}

void World::dropLoot(const Enemy& e) {
    if (e.dropItem >= 0) dropItem(static_cast<ItemKind>(e.dropItem), e.pos);

    int count = 3;
    // A destroyed ground part leaves exactly 3 crystals and no medal; other ground enemies drop a
    // medal on top of their crystals.
    if (!(e.ground && e.type == EnemyType::Part)) {
        if (e.ground) dropItem(ItemKind::Medal, e.pos);
        switch (e.type) {
        case EnemyType::Insect:
            // Guards the table lookup: kinds above 4 give 2 crystals, negative ones roll like
            // roles 0 and 1.
            count = e.kind > 4 ? 2 : e.kind < 0 ? 0 : kInsectCrystals[e.kind];
            if (count == 0) count = chanceOfOne(rng, 0.35);
            break;
        case EnemyType::Small: count = chanceOfOne(rng, 0.35); break;
        case EnemyType::Spore: count = 1; break;
        case EnemyType::Rock: count = 2; break;
        case EnemyType::MidBoss: count = 10; break;
        case EnemyType::Boss: count = 24; break;
        case EnemyType::Minion: count = chanceOfOne(rng, 0.5); break;
        case EnemyType::Statue: count = 4; break;
        default: count = 3; break;
        }
    }

    const double r = e.radius;
    for (int i = 0; i < count; ++i) {
        const double u1 = rng.uniform();
        const double u2 = rng.uniform();
        const double u3 = rng.uniform();
        const double u4 = rng.uniform();
        Item it;
        // Large drops turn every fourth crystal into a big one: 3 of a mid-boss's 10 and 6 of a
        // boss's 24, worth 22 and 48 credits when all are collected.
        it.kind = count >= 8 && i % 4 == 0 ? ItemKind::BigCrystal : ItemKind::Crystal;
        it.pos = e.pos + Vec2{0.6 * (2 * u1 - 1) * r, 0.6 * (2 * u2 - 1) * r};
        it.vel = {220 * u3 - 110, 140 * u4 - 200};
        items.push_back(it);
    }
}

// Moves each live item in one of three ways: pulled to the ship, drifting between the walls, or
// falling. Dead items are skipped but stay in the list.
void World::updateItems() {
    // Capsules bounce between walls 18 units in from the middle 600 units
    // of the field, however wide it is.
    const double margin = (fieldW - 600) / 2 + 18;
    for (Item& it : items) {
        if (!it.alive) continue;
        it.phase += kTick;

        // Every 2 s an uncollected capsule switches to the next of its four offers, so what it
        // gives depends on when it is picked up.
        if (std::fmod(it.phase, 2.0) < kTick) {
            if (it.kind == ItemKind::Sub) {
                it.detail = (it.detail + 1) % 4;
            } else if (it.kind == ItemKind::Weapon) {
                it.offerIndex = (it.offerIndex + 1) % 4;
                it.detail = weaponOffer(it.offerIndex);
            }
        }

        if (playerAlive) {
            const Vec2 to = playerPos - it.pos;
            const double d = length(to);
            const bool crystal = it.kind == ItemKind::Crystal || it.kind == ItemKind::BigCrystal;
            // Everything is pulled once the stage is cleared; before that, items within the magnet
            // radius, and crystals at any distance while the ship is in the top 200 units.
            const bool pulled = phase == Phase::Cleared || d < magnetRadius ||
                                (crystal && playerPos.y < 200);
            // A pulled item heads for the ship and is not culled on its way.
            if (pulled && d > 1) {
                // Pulls at 420 units per second or the item's present speed, whichever is greater.
                // The test d > 1 keeps the division away from zero.
                it.vel = to * (std::max(420.0, length(it.vel)) / d);
                it.pos += it.vel * kTick;
                continue;
            }
        }

        // After 12 s the capsule stops bouncing and falls out of the field like other items.
        if (it.drifting && it.phase > 12) it.drifting = false;
        if (it.drifting) {
            if ((it.pos.x < margin && it.vel.x < 0) || (it.pos.x > fieldW - margin && it.vel.x > 0))
                it.vel.x = -it.vel.x;
            if (it.pos.y < 30 && it.vel.y < 0) it.vel.y = -it.vel.y;
            if (it.pos.y > 760 && it.vel.y > 0 && it.phase < 12) it.vel.y = -it.vel.y;
            const double v = length(it.vel);
            // Keeps a slow capsule moving: below 60 it is brought to 70 in the same direction, or
            // straight down if it stands still.
            if (v < 60) it.vel = v > 0 ? it.vel * (70 / v) : Vec2{0, 70};
            it.pos += it.vel * kTick;
        } else {
            const double terminal = it.kind == ItemKind::Medal ? 90 : 110;
            if (it.vel.y < terminal) it.vel.y = std::min(it.vel.y + 160.0 / 120, terminal);
            // Damps the sideways speed to about 13% within a second.
            it.vel.x *= 0.98333;
            // Limits the fall again because an item released from the pull may still carry 420 or
            // more, which the line above doesn't reduce.
            it.pos += Vec2{it.vel.x, std::min(it.vel.y, terminal)} * kTick;
        }

        if (it.pos.y > 830) {
            it.alive = false;
            // Missing a single medal sends the chain back to its lowest step.
            if (it.kind == ItemKind::Medal) medalChain = 0;
        }
    }
}

// Applies the item to the loadout, or pays score where that upgrade is already at its cap. The
// item is only marked dead here, so references into the list stay valid.
void World::collect(Item& item) {
    item.alive = false;
    Loadout& lo = loadout;
    // Extra detail for the Pickup event: the weapon or sub kind, or the option formation; 0 for
    // other items.
    int b = 0;
    switch (item.kind) {
    case ItemKind::Weapon:
        b = item.detail;
        if (item.detail == lo.weapon) {
            if (lo.level < 8) {
                ++lo.level;
                pushEvent(EventKind::PowerUp, playerPos, 0, lo.level);
            } else {
                addScore(5000);
                hyperMeter = std::min(1.0, hyperMeter + 0.25);
            }
        } else {
            lo.weapon = static_cast<std::uint8_t>(item.detail & 7);
            pushEvent(EventKind::WeaponSwap, playerPos, 0, lo.weapon);
        }
        break;
    case ItemKind::Power:
        if (lo.level < 8) {
            ++lo.level;
            pushEvent(EventKind::PowerUp, playerPos, 0, lo.level);
        } else {
            addScore(2000);
            hyperMeter = std::min(1.0, hyperMeter + 0.15);
        }
        break;
    case ItemKind::Option:
        if (lo.options < 4) {
            // The count before the increment is the new option's index, so it starts at the ship's
            // position.
            optionPos[static_cast<std::size_t>(std::max(lo.options, 0))] = playerPos;
            ++lo.options;
        } else {
            lo.formation = static_cast<std::uint8_t>((lo.formation + 1) % 4);
            addScore(1000);
        }
        b = lo.formation;
        break;
    case ItemKind::Sub:
        b = item.detail;
        if (item.detail != lo.sub) {
            lo.sub = static_cast<std::uint8_t>(item.detail & 3);
            // Changing the sub keeps the missile level and raises it only from 0 to 1.
            if (lo.missile == 0) lo.missile = 1;
        } else if (lo.missile < 4) {
            ++lo.missile;
        } else {
            addScore(2000);
        }
        break;
    // Wraps round: a pickup at speed 4 drops back to 1.
    case ItemKind::Speed: lo.speed = lo.speed < 4 ? lo.speed + 1 : 1; break;
    case ItemKind::Bomb:
        if (lo.bombs < 6) ++lo.bombs;
        else addScore(5000);
        break;
    case ItemKind::Shield:
        if (lo.shields < 3) ++lo.shields;
        else addScore(3000);
        break;
    case ItemKind::Life:
        lives = std::min(lives + 1, kMaxLives);
        pushEvent(EventKind::Extend, playerPos);
        break;
    case ItemKind::Medal: {
        // Read before the chain grows, so the first medal pays the value of step 0; from the
        // seventh in a row on it stays at step 6.
        const int points = medalValue(medalChain);
        addScore(points);
        pushEvent(EventKind::ScorePopup, item.pos, 0, points);
        ++medals;
        medalChain = std::min(medalChain + 1, 6);
        hyperMeter = std::min(1.0, hyperMeter + 0.02 * hyperMul);
        break;
    }
    case ItemKind::Crystal:
        credits += 1;
        addScore(50);
        break;
    case ItemKind::BigCrystal:
        credits += 5;
        addScore(250);
        break;
    }
    pushEvent(EventKind::Pickup, item.pos, 0, static_cast<int>(item.kind), b);
}

}  // namespace game
