// What the main weapon, the options and the sub-weapon share inside one
// step of World::fireWeapons: the volley's numbers, the shot maker, and the
// option and spark volleys (options.cpp). Simulation thread only.
#pragma once

#include "game/vec2.h"
#include "game/weapons.h"

namespace game {

class World;

// The numbers one step of firing shares.
struct Volley {
    int level = 1;         // 8 in overdrive, else the loadout's level
    double damage = 1;     // factor on the main weapon's base damages
    double focus = 1;      // narrows fans: 0.4 while focus is held
    double over = 1;       // overdrive factor 1.6, else 1
    bool overdrive = false;
    int weapon = 0;        // the ship's main weapon, stamped on every shot
};

// Appends a shot: damage = base x `factor`, level and weapon from the
// volley, every other member at its default. The reference is good until
// the next append to w.shots.
Shot& makeShot(World& w, const Volley& v, double factor, Vec2 pos, double angleDeg,
               double speed, ShotKind kind, double damage, double radius, double life);

// One volley of every option, and the option sparks; each sets its own
// cooldown. Called by fireWeapons only while the ship fires with options.
void fireOptionVolley(World& w, const Volley& v);
void fireOptionSparks(World& w, const Volley& v);

}  // namespace game
