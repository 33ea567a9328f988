// Pickups: the item record and its kinds. Dropping, moving and collecting
// are members of game::World in items.cpp.
#pragma once

#include <cstdint>

#include "game/vec2.h"

namespace game {

enum class ItemKind : std::uint8_t {
    Weapon, Power, Option, Sub, Speed, Bomb, Shield, Life, Medal, Crystal, BigCrystal
};

struct Item {
    Vec2 pos;
    Vec2 vel;                       // units/s
    ItemKind kind = ItemKind::Crystal;
    double phase = 0;               // seconds since the drop
    int detail = 0;                 // Weapon: weapon 0..7; Sub: sub kind 0..3
    int offerIndex = 0;             // Weapon: offer counter 0..3
    bool alive = true;
    bool drifting = false;          // a capsule in its first 12 s
};

}  // namespace game
