// Hits, damage, destruction and score, members of game::World.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "game/insects.h"
#include "game/progress.h"
#include "game/world.h"

namespace game {

std::int64_t extendScore(int n) {
    static constexpr std::int64_t k[5] = {200000, 500000, 1000000, 2000000, 3500000};
    if (n < 0) return k[0];
    if (n <= 4) return k[n];
    return 3500000 + static_cast<std::int64_t>(n - 4) * 2000000;
}

namespace {

// How many thresholds lie at or below `score` (the n with extendScore(n) <= score),
// held at the int limit.
int extendsPassed(std::int64_t score) {
    int n = 0;
    while (n <= 4 && score >= extendScore(n)) ++n;
    if (n <= 4) return n;
    const std::int64_t more = (score - extendScore(4)) / 2000000;
    return static_cast<int>(std::min<std::int64_t>(4 + 1 + more, std::numeric_limits<int>::max()));
}

}  // namespace

int medalValue(int chain) {
    static constexpr int k[7] = {100, 200, 500, 1000, 2000, 5000, 10000};
    return k[std::clamp(chain, 0, 6)];
}

namespace {

bool shootable(BulletShape s) {
    return s == BulletShape::Rocket || s == BulletShape::Seed || s == BulletShape::Beetle;
}

// A foe that shots can touch at this moment.
bool hittable(const Enemy& e) {
    return e.alive && e.age >= 0 && e.targetable && !e.invulnerable && !e.hidden;
}

// Contact of a shot with an enemy of radius r at p.
bool touches(const Shot& s, Vec2 p, double r) {
    switch (s.kind) {
    case ShotKind::Laser: {
        // The beam is a 46-unit segment trailing behind its head.
        const double v = length(s.vel);
        const Vec2 dir = v > 0 ? s.vel * (1 / v) : Vec2{0, 1};
        const Vec2 tail = s.pos - dir * 46;
        const Vec2 seg = s.pos - tail;
        const double t = std::clamp(((p.x - tail.x) * seg.x + (p.y - tail.y) * seg.y) /
                                        (46.0 * 46.0),
                                    0.0, 1.0);
        const double lim = s.size / 2 + r;
        return dist2(p, tail + seg * t) < lim * lim;
    }
    case ShotKind::Wave:
        return std::fabs(p.x - s.pos.x) < s.size / 2 + 0.6 * r &&
               std::fabs(p.y - s.pos.y) < r + 12;
    default: {
        const double lim = r + s.radius;
        return dist2(p, s.pos) < lim * lim;
    }
    }
}

// A shot of the round of parts (or of the others) meets a foe it can hit.
bool contact(const Shot& s, const Enemy& e, bool parts) {
    return hittable(e) && (e.type == EnemyType::Part) == parts && touches(s, e.pos, e.radius);
}

// The box that holds the centre of every enemy up to `reach` in radius that
// the shot can touch (the tests above, bounded), a unit to spare for the
// rounding. Its sides are not plain numbers when the shot's are not.
struct Box {
    double x0, y0, x1, y1;
    bool operator==(const Box&) const = default;
};

Box touchBox(const Shot& s, double reach) {
    double hx, hy;
    switch (s.kind) {
    case ShotKind::Laser: hx = hy = 46 + std::fabs(s.size) / 2 + reach + 1; break;
    case ShotKind::Wave:
        hx = std::fabs(s.size) / 2 + reach + 1;
        hy = reach + 13;
        break;
    default: hx = hy = std::fabs(s.radius) + reach + 1; break;
    }
    return {s.pos.x - hx, s.pos.y - hy, s.pos.x + hx, s.pos.y + hy};
}

constexpr std::uint32_t kHittable = EnemyGrid::kShootable;
constexpr std::uint32_t kUnhittable = EnemyGrid::Invulnerable | EnemyGrid::Hidden;

// Index of the nearest chain target to `from` strictly closer than
// `range`, other than enemy `self` and id `skipId` and, when given, the
// ids already in the shot's hit list; -1 none. Ties go to the earlier one.
int nearestFor(const World& w, const EnemyGrid* grid, std::size_t self, Vec2 from, double range,
               const Shot* hitList, int skipId) {
    int best = -1;
    double bestD = range * range;
    const double reach = std::fabs(range) + 1;
    thread_local std::vector<std::uint32_t> near;
    visitNear(grid, from.x - reach, from.y - reach, from.x + reach, from.y + reach,
              EnemyGrid::Alive | EnemyGrid::Targetable, kUnhittable, near,
              [&] { return w.enemies.size(); },
              [&](std::size_t i) {
                  const Enemy& n = w.enemies[i];
                  if (i == self || !n.alive || !n.targetable || n.invulnerable || n.hidden) return;
                  if (n.id == skipId) return;
                  if (hitList && std::find(hitList->hitIds.begin(), hitList->hitIds.end(), n.id) !=
                                     hitList->hitIds.end())
                      return;
                  const double d = dist2(n.pos, from);
                  if (d < bestD) {
                      bestD = d;
                      best = static_cast<int>(i);
                  }
              });
    return best;
}

// Shots fanned off a hit: the homing dart's and the prism's splits.
void addSplits(World& w, const Shot& s, double turn, double dmgMul, double radiusMul,
               double life, int hops, double enemyRadius) {
    const double speed = length(s.vel);
    const double heading = std::atan2(s.vel.y, s.vel.x) * 180 / std::numbers::pi;
    for (const double side : {-1.0, 1.0}) {
        const double a = (heading + side * turn) * std::numbers::pi / 180;
        const Vec2 dir{std::cos(a), std::sin(a)};
        Shot c = s;
        c.vel = dir * speed;
        c.pos = s.pos + dir * (enemyRadius + 6);
        c.damage = s.damage * dmgMul;
        c.radius = s.radius * radiusMul;
        c.hops = hops;
        c.targetId = -1;
        c.age = 0;
        c.life = life;
        c.alive = true;
        w.pendingShots.push_back(c);
    }
}

void chainLightning(World& w, const EnemyGrid* grid, std::size_t si, std::size_t ei) {
    const Vec2 at = w.enemies[ei].pos;
    w.damageEnemy(w.enemies[ei], w.shots[si].damage, w.shots[si].pos);

    Shot& s = w.shots[si];
    const int n1 = nearestFor(w, grid, ei, at, 260, &s, -1);
    if (s.forks >= 1 && n1 >= 0) {
        const int n1Id = w.enemies[static_cast<std::size_t>(n1)].id;
        const int n2 = nearestFor(w, grid, ei, at, 300, nullptr, n1Id);
        if (n2 >= 0) {
            Shot fork = s;
            fork.pos = at;
            fork.origin = at;
            fork.anchor = -1;
            fork.targetId = w.enemies[static_cast<std::size_t>(n2)].id;
            fork.forks = s.forks - 1;
            fork.hops = std::max(s.hops - 1, 0);
            fork.alive = true;
            w.pendingShots.push_back(fork);
        }
    }
    if (n1 >= 0 && s.hops > 0) {
        s.hops -= 1;
        s.origin = at;
        s.pos = at;
        s.anchor = -1;
        s.targetId = w.enemies[static_cast<std::size_t>(n1)].id;
        s.age = std::min(s.age, s.life - 0.25);
    } else {
        s.alive = false;
    }
    w.pushEvent(EventKind::Hit, at, 1.0);
}

void hitEnemy(World& w, const EnemyGrid* grid, std::size_t si, std::size_t ei) {
    Shot& s = w.shots[si];
    if (!s.pierce) {
        s.alive = false;
    } else {
        const int id = w.enemies[ei].id;
        auto& ids = s.hitIds;
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
        auto slot = std::find(ids.begin(), ids.end(), -1);
        if (slot != ids.end()) *slot = id;
        // A full list ends the shot: six foes is as far as it pierces.
        if (slot == ids.end() || slot + 1 == ids.end()) s.alive = false;
    }

    const Shot shot = s;  // the record may be rewritten below
    const double r = w.enemies[ei].radius;

    if (shot.kind == ShotKind::Lightning) {
        chainLightning(w, grid, si, ei);
    } else if (shot.kind == ShotKind::Homing && shot.hops > 0) {
        addSplits(w, shot, 60, 0.6, 1.0, 1.0, 0, r);
    } else if (shot.kind == ShotKind::Prism && shot.hops >= 1) {
        addSplits(w, shot, 38, 0.6, 0.8, 0.9, shot.hops - 1, r);
    } else if (shot.kind == ShotKind::Spore || shot.kind == ShotKind::Fireball) {
        w.sporeBurst(shot.pos, shot.size, shot.damage);
    }

    if (shot.burn > 0) {
        Enemy& e = w.enemies[ei];
        e.burnTime = 1.2;
        e.burnRate = std::max(e.burnRate, 1.5 * shot.burn);
    }

    if (shot.kind == ShotKind::Missile) {
        const double reach = (grid ? grid->reach() : 0) + 41;
        std::vector<std::uint32_t> near;
        visitNear(grid, shot.pos.x - reach, shot.pos.y - reach, shot.pos.x + reach,
                  shot.pos.y + reach, EnemyGrid::Alive | EnemyGrid::Targetable, 0, near,
                  [&] { return w.enemies.size(); },
                  [&](std::size_t i) {
                      if (i == ei || !w.enemies[i].alive || !w.enemies[i].targetable) return;
                      const double lim = w.enemies[i].radius + 40;
                      if (dist2(w.enemies[i].pos, shot.pos) > lim * lim) return;
                      w.damageEnemy(w.enemies[i], 2, w.enemies[i].pos);
                  });
        w.pushEvent(EventKind::Explosion, shot.pos, 16);
    }

    if (shot.kind != ShotKind::Lightning) w.damageEnemy(w.enemies[ei], shot.damage, shot.pos);
}

}  // namespace

void World::collide() {
    // Few bullets can be shot down; find them once instead of per shot.
    std::vector<std::size_t> targets;
    for (std::size_t i = 0; i < bullets.size(); ++i)
        if (bullets[i].alive && shootable(bullets[i].shape)) targets.push_back(i);
    if (!targets.empty()) {
        for (Shot& s : shots) {
            if (!s.alive || s.damage <= 0) continue;
            for (const std::size_t bi : targets) {
                Bullet& b = bullets[bi];
                if (!b.alive) continue;
                const double lim = s.radius + b.radius + 6;
                if (dist2(s.pos, b.pos) > lim * lim) continue;
                b.alive = false;
                pushEvent(EventKind::Explosion, b.pos, 14);
                addScore(b.shape == BulletShape::Seed ? 120 : b.shape == BulletShape::Beetle ? 100 : 80);
                if (!s.pierce) {
                    s.alive = false;
                    break;
                }
            }
        }
    }

    shotsAgainstEnemies();

    for (const Shot& s : pendingShots) {
        if (shots.size() > kMaxMergedShots) break;
        shots.push_back(s);
    }
    pendingShots.clear();

    if (!playerAlive) return;

    shieldOptions();

    for (Bullet& b : bullets) {
        if (!b.alive || b.life > 0) continue;
        const double d2 = dist2(b.pos, playerPos);
        const double hit = b.radius + 3.5;
        if (d2 < hit * hit) {
            b.alive = false;
            hitPlayer();
            if (!playerAlive) return;
            continue;
        }
        const double graze = b.radius + 20;
        if (!b.grazed && d2 < graze * graze && invulnTimer <= 0) {
            b.grazed = true;
            ++grazes;
            addScore(20);
            hyperMeter = std::min(1.0, hyperMeter + 0.006 * hyperMul);
            pushEvent(EventKind::Graze, b.pos);
        }
    }

    for (std::size_t i = 0; i < beams.size(); ++i) {
        const Beam& beam = beams[i];
        if (!beam.alive || beam.age < beam.warn || beam.age >= beam.warn + beam.duration) continue;
        const double a = beam.angle * std::numbers::pi / 180;
        const Vec2 off = playerPos - beam.origin;
        const double along = off.x * std::cos(a) + off.y * std::sin(a);
        const double across = std::fabs(-off.x * std::sin(a) + off.y * std::cos(a));
        if (along < 0 || across >= 0.42 * beam.width) continue;
        hitPlayer();
        if (!playerAlive) return;
    }

    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Enemy& e = enemies[i];
        if (!e.alive || e.ground || e.age < 0 || !e.targetable || e.hidden) continue;
        const double lim = 0.72 * e.radius + 6;
        if (dist2(e.pos, playerPos) >= lim * lim) continue;
        hitPlayer();
        const EnemyType t = enemies[i].type;
        if (t != EnemyType::MidBoss && t != EnemyType::Boss && t != EnemyType::Part &&
            t != EnemyType::Satellite)
            damageEnemy(enemies[i], 8, enemies[i].pos);
        if (!playerAlive) return;
    }

    for (Item& it : items) {
        if (it.alive && dist2(it.pos, playerPos) < 26.0 * 26) collect(it);
    }
}

// Shots against enemies; parts first, so a shot over a beast's limb takes
// the limb off rather than plinking the body. Each shot looks only at the
// enemies the grid puts near it, in the order of the list, then at those
// its hits appended (fragments, summons); that is the order of a scan of
// the whole list, so every hit, score and draw comes out the same.
void World::shotsAgainstEnemies() {
    auto armed = [](const Shot& s) { return s.alive && s.damage > 0; };
    if (std::none_of(shots.begin(), shots.end(), armed)) return;
    // Nothing in this pass moves an enemy or makes one hittable.
    grid_.build(enemies, fieldW);
    gridOpen_ = true;
    const EnemyGrid& grid = grid_;
    const std::size_t built = grid.size();
    std::vector<std::uint32_t> near;
    // The test switch makes every shot look at every enemy the grid holds.
    const double everywhere = std::numeric_limits<double>::quiet_NaN();
    auto gather = [&](const Box& b) {
        if (scanAll)
            grid.gather(everywhere, everywhere, everywhere, everywhere, near);
        else
            grid.gather(b.x0, b.y0, b.x1, b.y1, near);
    };
    for (std::size_t si = 0; si < shots.size(); ++si) {
        if (!armed(shots[si])) continue;
        Box box = touchBox(shots[si], grid.reach());
        gather(box);
        for (int round = 0; round < 2 && shots[si].alive; ++round) {
            const bool parts = round == 0;
            // Only a chain's jump moves a shot; then it looks again from
            // where it landed, past the enemy it hit.
            auto lookAgain = [&] {
                const Box now = touchBox(shots[si], grid.reach());
                if (now == box) return false;
                box = now;
                gather(box);
                return true;
            };
            lookAgain();
            std::size_t k = 0;
            while (k < near.size() && shots[si].alive) {
                const std::size_t ei = near[k++];
                // The compact copy rules most out before the record is read;
                // the record has the last word.
                if (!scanAll) {
                    const EnemyGrid::Hot& h = grid.hot(ei);
                    if ((h.flags & kHittable) != kHittable || (h.flags & kUnhittable)) continue;
                    if (((h.flags & EnemyGrid::IsPart) != 0) != parts) continue;
                    if (!touches(shots[si], {h.x, h.y}, h.r)) continue;
                }
                if (!contact(shots[si], enemies[ei], parts)) continue;
                hitEnemy(*this, scanAll ? nullptr : &grid, si, ei);
                if (lookAgain())
                    k = static_cast<std::size_t>(
                        std::upper_bound(near.begin(), near.end(), static_cast<std::uint32_t>(ei)) -
                        near.begin());
            }
            for (std::size_t ei = built; ei < enemies.size() && shots[si].alive; ++ei) {
                if (!contact(shots[si], enemies[ei], parts)) continue;
                hitEnemy(*this, scanAll ? nullptr : &grid, si, ei);
            }
        }
    }
    closeGrid();
}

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
    score = addSaturating(score, points);
    // A score near the limit passes millions of thresholds at once; past a
    // full stock of lives the older ones would change nothing.
    const int passed = extendsPassed(score);
    if (passed - nextExtend > kMaxLives) nextExtend = passed - kMaxLives;
    while (nextExtend < passed) {
        ++nextExtend;
        lives = std::min(lives + 1, kMaxLives);
        pushEvent(EventKind::Extend, playerPos);
    }
}

}  // namespace game
