// Enemy creation and the per-step enemy pass, members of game::World.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/bosses.h"
#include "game/insects.h"
#include "game/world.h"

namespace game {

// Returns a reference the caller may go on to configure, here and in spawnFamily, which differs
// only in the limit. It stays usable across later spawns because no append moves the records.
Enemy& World::spawnEnemy(EnemyType type, Vec2 pos) { return spawnUpTo(kMaxEnemies, type, pos); }

Enemy& World::spawnFamily(EnemyType type, Vec2 pos) { return spawnUpTo(kEnemyReserve, type, pos); }

Enemy& World::spawnUpTo(std::size_t limit, EnemyType type, Vec2 pos) {
    // Refusing at a full reserve as well as at the limit means an append can
    // never move the records a running pass holds references to.
    if (enemies.size() >= limit || enemies.size() >= enemies.capacity()) {
        // Callers fill in the returned record without checking for refusal, so a refused spawn
        // gets this shared scratch record. It is reset each time so that values written after an
        // earlier refusal don't carry over, and the next refusal overwrites it.
        discard = Enemy{};
        discard.alive = false;
        return discard;
    }
    Enemy e;
    e.id = nextEnemyId++;
    e.type = type;
    e.pos = pos;
    e.anchor = pos;
    setupEnemy(e, stage, loop, difficulty);
    enemies.push_back(e);
    ids_.appended(enemies);
    ++spawned;
    return enemies.back();
}

namespace {

// An insect's role and look; look < 0 keeps the role's own look in the
// stage's world.
void applyLook(Enemy& e, int role, int look, int stage, int loop, Difficulty d) {
    // spawnUpTo has already run setupEnemy with kind 0, so setup runs again once role and look are
    // known.
    e.kind = role;
    e.look = look < 0 ? role : look % 15;
    setupEnemy(e, stage, loop, d);
    // Set after setupEnemy so that the look decides the world: look 47 gives world 3, look 2
    // within it. From 150 up the world stays 9, so 152 is look 2 of world 9.
    if (look >= 0) e.world = look < 150 ? look / 15 : 9;
}

}  // namespace

Enemy& World::spawnInsect(int role, Vec2 pos, Move move, int look) {
    Enemy& e = spawnEnemy(EnemyType::Insect, pos);
    applyLook(e, role, look, stage, loop, difficulty);
    e.move = move;
    return e;
}

// Creates the whole wave at once. Later members wait on a negative age instead of being spawned
// later.
void World::spawnFromScript(const Spawn& entry, int w) {
    const std::size_t n = static_cast<std::size_t>(w) + 1;
    if (waveSize.size() < n) {
        waveKilled.resize(n, 0);
        waveSize.resize(n, 0);
        wavePrize.resize(n, -1);
        waveLastKill.resize(n, Vec2{0, 0});
    }
    waveSize[static_cast<std::size_t>(w)] = entry.count;
    wavePrize[static_cast<std::size_t>(w)] = entry.hasPrize ? entry.prize : -1;

    const bool validPath =
        entry.path >= 0 && static_cast<std::size_t>(entry.path) < script.paths.size();
    for (int i = 0; i < entry.count; ++i) {
        Vec2 p{entry.x + entry.spacing * i, -30};
        if (entry.move == Move::Rise) {
            p.y = 830;
        } else if (entry.move == Move::Swoop) {
            p.x = entry.mirror ? fieldW + 30 : -30;
            // Members of a swoop all start at this one point, without spacing; only their
            // staggered ages separate them.
            p.y = entry.y > 0 ? entry.y : 140;
        } else if (entry.move == Move::Path && validPath) {
            const Vec2 start = script.paths[static_cast<std::size_t>(entry.path)].at(0, entry.mirror, fieldW);
            p = {start.x + entry.spacing * i, start.y};
        }

        Enemy& e = spawnEnemy(entry.type, p);
        if (entry.type == EnemyType::Insect) {
            const bool alt = i % 2 == 1 && entry.altLook >= 0;
            applyLook(e, entry.kind, alt ? entry.altLook : entry.look, stage, loop, difficulty);
        }
        // The script's values are written after setup has run, so they override whatever it chose.
        e.anchor = p;
        e.path = entry.path;
        e.moveParam = entry.y;
        e.mirror = entry.mirror;
        e.move = entry.move;
        e.wave = w;
        // With an interval of 0.5 s the fourth member starts at age -1.5 and is held by
        // updateEnemies until its age reaches 0.
        e.age = -entry.interval * i;
        if (entry.move == Move::Formation) e.slot = i;

        // Without hasPrize, a prize of 0 or more is an item dropped by the last member alone. Such
        // a wave never reaches the carrier default below.
        if (!entry.hasPrize && entry.prize >= 0) {
            if (i == entry.count - 1) e.dropItem = entry.prize;
        } else if (e.type == EnemyType::Carrier && e.dropItem < 0) {
            e.dropItem = static_cast<int>(ItemKind::Weapon);
        }
    }
}

// Entries must be sorted by time: the loop stops at the first one not yet due. Several due entries
// all spawn in the same call, each as its own wave.
void World::runScript() {
    while (nextSpawn < script.spawns.size() && time >= script.spawns[nextSpawn].time) {
        spawnFromScript(script.spawns[nextSpawn], waveCount);
        ++waveCount;
        ++nextSpawn;
    }
}

void World::updateEnemies() {
    closeGrid();  // from here on enemies move
    // Indexed, and re-read after anything that can append: beasts summon,
    // rocks split, and the newcomers take their first step in this pass.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        {
            Enemy& e = enemies[i];
            if (!e.alive) continue;

            e.hitFlash = std::max(0.0, e.hitFlash - (e.maxHp > 3 ? 0.125 : 0.05));
            e.healGlow = std::max(0.0, e.healGlow - 1.0 / 150);
            e.flashCooldown -= kTick;

            if (e.burnTime > 0) {
                e.burnTime -= kTick;
                if (!e.invulnerable && !e.hidden) {
                    // The rate is per second and a step takes 1/120 of it, so a rate of 60 costs
                    // 0.5 hit points per step. Burn time runs down even while the enemy is
                    // invulnerable or hidden.
                    e.hp -= e.burnRate / 120;
                    if (e.hp <= 0) {
                        destroyEnemy(e);
                        continue;
                    }
                }
                if (e.burnTime <= 0) e.burnRate = 0;
            }

            if (e.age < 0) {
                e.age += kTick;
                continue;
            }

            if (e.move == Move::Attached) {
                const Enemy* parent = find(e.parentId);
                if (!parent) {
                    // An orphaned part is only marked dead, with an explosion event; it does not
                    // go through destroyEnemy.
                    e.alive = false;
                    pushEvent(EventKind::Explosion, e.pos, 1.2 * e.radius, 0,
                              static_cast<int>(e.type));
                    continue;
                }
                if (parent->type == EnemyType::Boss && parent->kind > 12) {
                    // Turns the offset with the beast: at 90 degrees an offset of (10, 0) becomes
                    // (0, 10).
                    const double r = parent->rotation * kRad;
                    const Vec2 o = e.partOffset;
                    e.pos = parent->pos + Vec2{o.x * std::cos(r) - o.y * std::sin(r),
                                               o.x * std::sin(r) + o.y * std::cos(r)};
                    e.rotation = parent->rotation;
                } else {
                    e.pos = parent->pos + e.partOffset;
                }
                e.targetable = parent->targetable;
                // Parts share the parent's hidden flag only during a blink; at other times they
                // are shown even if the parent is hidden.
                e.hidden = parent->blinkTime > 0 ? parent->hidden : false;
            }
        }

        const EnemyType type = enemies[i].type;
        if (type == EnemyType::MidBoss || type == EnemyType::Boss) {
            updateBoss(*this, enemies[i]);
            if (!enemies[i].alive) continue;
        }
        updateEnemy(*this, enemies[i]);

        Enemy& e = enemies[i];
        if (!e.alive) continue;
        const double r = e.radius;
        const bool stays = e.type == EnemyType::Boss || e.type == EnemyType::Satellite ||
                           e.move == Move::Attached;
        if (!e.targetable) {
            // An enemy must be half its radius inside every edge: with radius 12 and x alone, from
            // 6 to fieldW - 6. Until then the leave check below doesn't apply, so it can start far
            // outside.
            if (e.pos.x > r / 2 && e.pos.x < fieldW - r / 2 && e.pos.y > r / 2 &&
                e.pos.y < kFieldH - r / 2) {
                e.targetable = true;
            } else if (e.age > 25 && !stays) {
                e.alive = false;  // never came in
            }
        } else if (!stays && (e.pos.x <= -(r + 60) || e.pos.x >= fieldW + r + 60 ||
                              e.pos.y <= -(r + 60) || e.pos.y >= kFieldH + r + 60)) {
            e.alive = false;
        }
    }
}

}  // namespace game
