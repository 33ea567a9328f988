// Hits, damage, destruction and score, members of game::World.
#include <algorithm>
#include <cmath>

#include "game/insects.h"
#include "game/world.h"

namespace game {

std::int64_t extendScore(int n) {
    static constexpr std::int64_t k[5] = {200000, 500000, 1000000, 2000000, 3500000};
    if (n < 0) return k[0];
    if (n <= 4) return k[n];
    return 3500000 + static_cast<std::int64_t>(n - 4) * 2000000;
}

int medalValue(int chain) {
    static constexpr int k[7] = {100, 200, 500, 1000, 2000, 5000, 10000};
    return k[std::clamp(chain, 0, 6)];
}

// stub: the collision pass (shots against bullets and enemies, option
// shields, bullets, beams and bodies against the ship, item pickups) comes
// with the collisions work; until then nothing touches anything.
void World::collide() {}

void World::damageEnemy(Enemy& e, double damage, Vec2 at) {
    if (!e.alive) return;
    if (e.invulnerable) {
        if (e.type == EnemyType::Boss) pushEvent(EventKind::Hit, at, -1, 6);
        return;
    }
    const double d = damage * pilotDamageMul;
    e.hp -= d;
    if (e.maxHp <= 3) {
        e.hitFlash = 1;
    } else if (e.flashCooldown <= 0) {
        e.hitFlash = 1;
        e.flashCooldown = 0.11;
    }
    pushEvent(EventKind::Hit, at, d, static_cast<int>(e.type));
    if (e.hp <= 0) destroyEnemy(e);
}

void World::destroyEnemy(Enemy& ref) {
    if (!ref.alive) return;
    ref.alive = false;
    // The consequences may append enemies; work from a copy of the record.
    const Enemy e = ref;

    if (e.type == EnemyType::Part) {
        if (Enemy* parent = find(e.parentId); parent && e.look >= 0 && e.look < 32)
            parent->lostParts |= 1u << e.look;
        pushEvent(EventKind::PartOff, e.pos, e.radius, e.slot, e.look);
    }
    ++kills;
    addScore(e.scoreValue);

    double xp;
    switch (e.type) {
    case EnemyType::Boss: xp = 0.06 * e.maxHp + 60; break;
    case EnemyType::MidBoss: xp = 0.08 * e.maxHp + 30; break;
    case EnemyType::Part:
    case EnemyType::Satellite: xp = 0.15 * e.maxHp + 6; break;
    default: xp = 0.6 * e.maxHp + 1; break;
    }
    xpEarned += static_cast<std::int64_t>(std::round(std::min(xp, 2000.0)));
    hyperMeter = std::min(1.0, hyperMeter + (0.0004 * e.radius + 0.004) * hyperMul);

    const bool isBoss = e.type == EnemyType::Boss;
    pushEvent(EventKind::Explosion, e.pos, e.radius * (isBoss ? 3 : 1.4),
              e.ground ? 1 : isBoss ? 2 : 0, static_cast<int>(e.type));
    dropLoot(e);

    if (e.type == EnemyType::Insect) onInsectDeath(*this, e);
    if (e.type == EnemyType::Spore) {
        const double u = rng.uniform();
        const int n = 10 + 4 * loop + (difficulty == Difficulty::Hard ? 4 : 0);
        firePattern(e, Pattern::Ring, n, 0, 130, 36 * u);
    }
    if (e.type == EnemyType::Rock) {
        for (int i = 0; i < 3; ++i) {
            const double ux = rng.uniform();
            const double uy = rng.uniform();
            Enemy& f = spawnEnemy(EnemyType::Small, e.pos + Vec2{28 * ux - 14, 28 * uy - 14});
            f.move = Move::Drift;
            const double vx = rng.uniform();
            const double vy = rng.uniform();
            f.vel = {180 * vx - 90, 80 * vy + 40};
            f.targetable = true;
            f.world = e.world;
            const double sp = rng.uniform();
            f.spin = 400 * sp - 200;
        }
    }
    if (isBoss) bossDefeated(ref);

    if (e.wave >= 0 && static_cast<std::size_t>(e.wave) < waveKilled.size()) {
        const std::size_t w = static_cast<std::size_t>(e.wave);
        ++waveKilled[w];
        waveLastKill[w] = e.pos;
        if (waveKilled[w] == waveSize[w] && waveSize[w] > 2) {
            addScore(500 * static_cast<std::int64_t>(waveSize[w]));
            dropItem(wavePrize[w] >= 0 ? static_cast<ItemKind>(wavePrize[w]) : ItemKind::Medal, e.pos);
        }
    }
}

void World::addScore(std::int64_t points) {
    score += points;
    while (score >= extendScore(nextExtend)) {
        ++nextExtend;
        lives = std::min(lives + 1, kMaxLives);
        pushEvent(EventKind::Extend, playerPos);
    }
}

}  // namespace game
