// Enemy bullets, volleys and beams, members of game::World.
#include "game/world.h"

namespace game {

double defaultBulletRadius(BulletShape s) {
    static constexpr double k[25] = {4, 6, 4, 10, 6, 13, 5, 4, 8, 6, 6, 4, 8,
                                     7, 5, 5, 7, 8, 6, 7, 7, 8, 3.5, 7, 0};
    return k[static_cast<int>(s) % 25];
}

// stub: no bullet is created yet (cap, shape override, append); callers
// already treat null as "refused".
Bullet* World::fireBullet(Vec2, double, double, BulletShape, std::uint8_t, double) {
    return nullptr;
}

// stub: the nine volley patterns and the EnemyShot event are missing.
void World::firePattern(const Enemy&, Pattern, int, double, double, double) {}

// stub: bullet movement, special bullets, bursts and culling are missing.
void World::updateBullets() {}

// stub: beams neither follow their owner nor age nor end yet.
void World::updateBeams() {}

// stub: neither kills bullets nor leaves crystals nor pushes Cancel.
void World::cancelBullets(bool) {}

// stub: the wind does not move shots or bullets yet.
void World::windBlast(Vec2, double, double) {}

}  // namespace game
