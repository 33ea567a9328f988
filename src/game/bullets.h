// Enemy bullets and beams: the records the world keeps for them, their
// looks (shapes) and the volley kinds. The behaviour lives in bullets.cpp
// as members of game::World.
#pragma once

#include <cstdint>

#include "game/vec2.h"

namespace game {

// Look and special behaviour of a bullet; NoShape only as the world's
// override value ("no override").
enum class BulletShape : std::uint8_t {
    Dot, Orb, Oval, BigOrb, Star, Gas, Leaf, Drop, Bubble, Slime, Crescent, Water,
    Shard, Snowflake, Flame, Rocket, Ice, Seed, Frost, Beetle, Mine, Fire, Larva, Pod,
    NoShape
};

// Radius a bullet gets when it is fired with radius <= 0.
double defaultBulletRadius(BulletShape s);

// Volley kinds of World::firePattern.
enum class Pattern : std::uint8_t {
    None, Stream, Fan, Ring, CurveRing, Spray, Rain, Fountain, Gas
};

struct Bullet {
    Vec2 pos;
    Vec2 vel;                 // units/s
    double accel = 0;         // units/s^2 along the flight direction
    double maxSpeed = 400;    // cap while accelerating
    double turnRate = 0;      // deg/s, positive = clockwise on screen
    double turnTime = 0;      // turning stops at this age; 0 = never
    double radius = 0;
    double age = 0;
    BulletShape shape = BulletShape::Dot;
    std::uint8_t color = 0;   // 0..4
    bool grazed = false;
    bool alive = true;
    bool settled = false;     // a Seed at rest
    double homing = 0;        // deg/s towards the ship in the first 3 s
    double burstAt = 0;       // age of bursting; 0 never
    double life = 0;          // age of vanishing; 0 never (harmless if set)
    double delay = 0;         // holds still until this age
};

struct Beam {
    int ownerId = -1;         // enemy the origin follows; -1 fixed
    Vec2 origin;
    double angle = 0;         // degrees
    double turnRate = 0;      // deg/s while active
    double width = 0;
    double warn = 0;          // seconds of warning line
    double duration = 0;      // seconds active after the warning
    double age = 0;
    std::uint8_t kind = 0;    // 0 beam, 1 lightning (drawing only)
    bool alive = true;
};

}  // namespace game
