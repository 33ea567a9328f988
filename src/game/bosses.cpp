#include "game/bosses.h"

#include <algorithm>

#include "game/bestiary.h"
#include "game/world.h"

namespace game {

// stub: only the body is built; the beast's parts and satellites, its
// fight styles and attacks come with the beasts subsystem.
int buildBoss(World& world, int stage) {
    const BeastSpec& spec = beastFor(stage);
    Enemy& b = world.spawnEnemy(EnemyType::Boss, {0.5 * kFieldW, -0.6 * spec.size});
    // The set-up gave maxHp = 1600 x the difficulty scale.
    const double s = b.maxHp / 1600 / (1 + 0.006 * stage);
    double hp = s * spec.hp;
    switch (spec.bmove) {
    case BMove::Burrow:
    case BMove::Hop:
    case BMove::Slither:
    case BMove::Dart:
    case BMove::Rat:
        hp *= 0.75;
        break;
    default:
        break;
    }
    b.hp = b.maxHp = hp;
    b.bulletColor = static_cast<std::uint8_t>(spec.bulletColor);
    b.radius = spec.radius;
    b.move = Move::Boss;
    b.kind = stage;
    b.invulnerable = true;
    b.heading = 90;
    const double y0 =
        spec.bmove == BMove::Lurk ? 140 : std::clamp(0.35 * spec.size + 70, 150.0, 230.0);
    b.anchor = {0.5 * kFieldW, y0};
    return b.id;
}

void buildMidBoss(World& world, int stage) {
    Enemy& m = world.spawnEnemy(EnemyType::MidBoss, {0.5 * kFieldW, -110});
    m.move = Move::Boss;
    m.heading = 90;
    m.invulnerable = true;
    m.anchor = {0.5 * kFieldW, 160};
    m.look = (stage % 3) * 5 + 2;
}

// stub: the boss behaviour only eases the body down to its anchor and then
// lets it be hit; it never attacks, changes phase or leaves.
void updateBoss(World& /*world*/, Enemy& e) {
    e.fightClock += 1.0 / 120;
    e.pos += (e.anchor - e.pos) * (1.0 / 60);
    const Vec2 d = e.anchor - e.pos;
    if (e.invulnerable && d.x * d.x + d.y * d.y < 4) e.invulnerable = false;
}

}  // namespace game
