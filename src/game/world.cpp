#include "game/world.h"

#include <algorithm>
#include <cmath>

#include "game/bestiary.h"
#include "game/bosses.h"

namespace game {

namespace {


// Target of the ground scroll for a beast that stops it: a smoothstep from
// 4 s before the boss time down to a stand 6 s later.
double stoppingTarget(double target, double time, double bossTime) {
    const double r = (time - (bossTime - 4)) / 6;
    if (r < 0) return target;
    if (r > 1) return 0;
    return target * (1 - r * r * (3 - 2 * r));
}

}  // namespace

World::World(int stage_, Difficulty difficulty_, const Loadout& loadout_, int lives_,
             std::int64_t score_, int loop_, std::uint64_t seed, double fieldW_)
    : fieldW(fieldW_), stage(stage_), loop(loop_), difficulty(difficulty_), score(score_) {
    rng.reseed(seed);
    script = stageScript(stage, loop, difficulty, fieldW);
    scrollSpeed = script.scrollSpeed;
    loadout = loadout_;
    lives = lives_;
    playerPos = {fieldW / 2, 840};  // below the field: the ship flies in
    invulnTimer = 3.5;
    trail.fill(playerPos);
    optionPos.fill(playerPos);
    // Thresholds a carried score has passed give no life now.
    while (nextExtend < 20 && score >= extendScore(nextExtend)) ++nextExtend;
    discard.alive = false;
}

void World::stepScroll() {
    const BeastSpec& beast = beastFor(stage);
    double target = script.scrollSpeed;
    double rate = 1.0 / 48;
    if (beast.stopsScroll && phase != Phase::Cleared && phase != Phase::GameOver) {
        target = stoppingTarget(target, time, script.bossTime);
    } else if (phase == Phase::Cleared) {
        rate = 0.7 / 120;
    }
    scrollSpeed += (target - scrollSpeed) * rate;
    scroll += scrollSpeed / 120;

    // The lake is drawn where the ground will come to rest, so that rest
    // point is worked out once, ahead of time, with the same arithmetic.
    if (stopScroll < 0 && beast.bmove == BMove::Lake && time >= script.bossTime - 14) {
        double t = time, speed = scrollSpeed, pos = scroll;
        for (int i = 0; i < 4800; ++i) {
            t += kTick;
            speed += (stoppingTarget(script.scrollSpeed, t, script.bossTime) - speed) * (1.0 / 48);
            pos += speed / 120;
        }
        stopScroll = pos;
    }
}

void World::step(std::uint32_t input) {
    // Until the enemy pass, enemies are only appended, hit and killed:
    // none moves and none becomes hittable, so the searches of the ship's
    // weapons may share one grid (see updateEnemies and collide).
    grid_.clear();
    gridOpen_ = true;
    time += kTick;
    phaseTime += kTick;
    playTime = time;

    stepScroll();

    switch (phase) {
    case Phase::Script:
        if (!midBossSpawned && script.midBossTime >= 0 && time >= script.midBossTime) {
            midBossSpawned = true;
            buildMidBoss(*this, stage);
        }
        if (time >= script.bossTime) {
            pushEvent(EventKind::BossWarning, {fieldW / 2, 400});
            phase = Phase::Warning;
            phaseTime = 0;
        }
        break;
    case Phase::Warning:
        if (phaseTime >= 3.2) startBoss();
        break;
    case Phase::Intro:
        if (phaseTime >= 2.5) {
            phase = Phase::Script;
            phaseTime = 0;
        }
        break;
    default:
        break;
    }

    updatePlayer(input);
    updateOptions();
    if (phase != Phase::GameOver) fireWeapons();
    updateShots();

    if (phase == Phase::Intro || phase == Phase::Script) runScript();

    updateEnemies();
    updateBullets();
    updateBeams();
    updateItems();
    collide();

    closeGrid();
    removeDead();
    prevInput = input;
}

void World::removeDead() {
    auto dead = [](const auto& r) { return !r.alive; };
    // The enemies by hand, to move their ids along with them.
    const bool indexed = ids_.inStep(enemies.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (dead(enemies[i])) continue;
        if (kept != i) {
            enemies[kept] = std::move(enemies[i]);
            if (indexed) ids_.moved(i, kept);
        }
        ++kept;
    }
    enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(kept), enemies.end());
    if (indexed) ids_.truncate(kept);
    std::erase_if(shots, dead);
    std::erase_if(bullets, dead);
    std::erase_if(items, dead);
    std::erase_if(beams, dead);
}

void World::startBoss() {
    phase = Phase::Boss;
    phaseTime = 0;
    // The script's foes leave upwards and stop firing; ground walkers stay.
    for (Enemy& e : enemies) {
        if (!e.alive || e.type == EnemyType::MidBoss || e.parentId >= 0 || e.move == Move::Bounce)
            continue;
        e.move = Move::Straight;
        e.vel = {0, -260};
        e.pattern = Pattern::None;
    }
    bossId = buildBoss(*this, stage);
    if (const Enemy* b = boss()) pushBeastCall(b->pos, b->radius, BeastCall::Enter);
}

void World::bossDefeated(Enemy& bossRef) {
    // Copy first: killing the children pushes events but the boss record
    // itself must be read as it was.
    const Enemy b = bossRef;
    for (Enemy& e : enemies) {
        if (!e.alive || e.parentId != b.id) continue;
        e.alive = false;
        pushEvent(EventKind::Explosion, e.pos, 1.6 * e.radius, 2);
    }
    cancelBullets(true);
    for (Beam& beam : beams) beam.alive = false;
    pushEvent(EventKind::BossDeath, b.pos, b.radius);
    addScore((static_cast<std::int64_t>(stage / 10) * 50000 + stage * 2000 + 50000) * (loop + 1));
    phase = Phase::Cleared;
    phaseTime = 0;
    invulnTimer = std::max(invulnTimer, 10.0);
    pushEvent(EventKind::Cleared, b.pos);
}

// ---- queries ----

const Enemy* World::find(int id) const { return ids_.find(enemies, id); }

Enemy* World::find(int id) {
    return const_cast<Enemy*>(static_cast<const World*>(this)->find(id));
}

const Enemy* World::boss() const { return find(bossId); }

double World::bossHealth() const {
    const Enemy* b = boss();
    return b ? b->hp / b->maxHp : -1;
}

double World::aimAt(Vec2 p) const {
    return angleTo(p, playerPos);
}

int World::nearestEnemy(Vec2 p, double radius, bool groundOnly) const {
    int best = -1;
    double bestD = radius * radius;
    auto consider = [&](const Enemy& e) {
        if (!e.alive || !e.targetable || e.invulnerable) return;
        if (groundOnly && !e.ground) return;
        if (!(e.pos.x > 8 && e.pos.x < fieldW - 8 && e.pos.y > 8 && e.pos.y < kFieldH - 8)) return;
        const double dx = e.pos.x - p.x, dy = e.pos.y - p.y;
        const double d = dx * dx + dy * dy;
        if (d < bestD) {
            bestD = d;
            best = e.id;
        }
    };
    // Nearer than |radius| and inside the field; a unit to spare for the
    // rounding of the box.
    const double reach = std::fabs(radius) + 1;
    thread_local std::vector<std::uint32_t> near;
    visitNear(openGrid(), std::max(p.x - reach, 7.0), std::max(p.y - reach, 7.0),
              std::min(p.x + reach, fieldW - 7), std::min(p.y + reach, kFieldH - 7),
              EnemyGrid::Alive | EnemyGrid::Targetable | (groundOnly ? EnemyGrid::Ground : 0u),
              EnemyGrid::Invulnerable, near, [&] { return enemies.size(); },
              [&](std::size_t i) { consider(enemies[i]); });
    return best;
}

const EnemyGrid* World::openGrid() const {
    if (!gridOpen_ || scanAll) return nullptr;
    if (!grid_.built()) grid_.build(enemies, fieldW);
    return &grid_;
}

void World::closeGrid() {
    gridOpen_ = false;
    grid_.clear();
}

double World::bulletSpeedMul() const {
    static constexpr double k[3] = {0.72, 1.0, 1.18};
    return k[static_cast<int>(difficulty) % 3] + 0.12 * loop;
}

double World::fireRateMul() const {
    static constexpr double k[3] = {0.52, 0.87, 1.2};
    return k[static_cast<int>(difficulty) % 3] + 0.3 * loop;
}

int World::extraShots() const { return loop + (difficulty == Difficulty::Hard ? 1 : 0); }

int World::weaponOffer(int k) const { return (stage / 3 + (k & 3)) % 8; }

// ---- test hooks ----

void World::giveMax() {
    loadout.level = 8;
    loadout.options = 4;
    loadout.missile = 4;
    loadout.speed = 3;
    loadout.bombs = 6;
    loadout.shields = 1;
    hyperMeter = 1;
}

void World::setTestGear(int weapon, int sub, int formation) {
    if (weapon >= 0) loadout.weapon = static_cast<std::uint8_t>(weapon & 7);
    if (sub >= 0) {
        loadout.sub = static_cast<std::uint8_t>(sub & 3);
        loadout.missile = std::max(loadout.missile, 2);
    }
    if (formation >= 0) loadout.formation = static_cast<std::uint8_t>(formation & 3);
}

void World::skipTo(double t) {
    while (nextSpawn < script.spawns.size() && script.spawns[nextSpawn].time < t) ++nextSpawn;
    time = t;
    if (t > 0.5) {
        phase = Phase::Script;
        phaseTime = 0;
        playerPos = {fieldW / 2, 710};
    }
    if (script.midBossTime >= 0 && t >= script.midBossTime) midBossSpawned = true;
}

void World::killAllForTest() {
    // By index: a death may append (rock fragments, summons).
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Enemy& e = enemies[i];
        if (e.alive && e.targetable && !e.invulnerable) damageEnemy(e, 1e9, e.pos);
    }
}

}  // namespace game
