// The player's shots: record and kinds. Firing and moving them are members
// of game::World in weapons.cpp; hits are decided by the collision pass.
#pragma once

#include <array>
#include <cstdint>

#include "game/vec2.h"

namespace game {

enum class ShotKind : std::uint8_t {
    Vulcan, Laser, Wave, Homing, Missile, Needle, Spark, Lightning, Sickle, Flame,
    Prism, Stinger, Spore, Fireball
};

struct Shot {
    Vec2 pos;
    Vec2 vel;                        // units/s
    ShotKind kind = ShotKind::Vulcan;
    double damage = 0;               // 0 or less never collides
    double radius = 0;
    double age = 0;
    double life = 0;                 // ends when age exceeds it
    double size = 1;                 // wave/laser width, burst radius
    int level = 1;                   // weapon level it was fired at
    int targetId = -1;
    Vec2 origin;                     // lightning start, sickle launch point
    int anchor = -1;                 // lightning origin follows: 0 ship, k option k-1
    Vec2 anchorOffset;
    double spin = 0;                 // degrees
    int hops = 0;
    bool pierce = false;
    std::array<int, 6> hitIds{-1, -1, -1, -1, -1, -1};
    double burn = 0;
    int cancels = 0;
    int forks = 0;
    bool orbit = false;
    double turnMul = 1;
    int weapon = 0;                  // ship's main weapon when fired
    bool alive = true;
};

}  // namespace game
