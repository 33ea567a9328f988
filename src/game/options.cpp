// Options (drones), bombs and spore bursts, members of game::World, and the
// option and spark volleys that fireWeapons runs.
#include "game/options.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/world.h"

namespace game {

namespace {


// Offsets from the ship of the fixed patterns, slots 0..3.
constexpr Vec2 kFocus[4] = {{-30, 6}, {30, 6}, {-56, 18}, {56, 18}};
// Stands in for a trail point that is too far from the ship or too low.
constexpr Vec2 kTrailFallback[4] = {{-36, 14}, {36, 14}, {-62, 30}, {62, 30}};
constexpr Vec2 kSpread[4] = {{-42, 8}, {42, 8}, {-78, 22}, {78, 22}};
// Negative y is ahead of the ship, the way the shots fly.
constexpr Vec2 kFront[4] = {{-24, -36}, {24, -36}, {-50, -14}, {50, -14}};

// Holds the count to 0..4, so loops over it stay within the four option slots.
int optionCount(const World& w) { return std::clamp(w.loadout.options, 0, 4); }

}  // namespace

// Moves all four slots, owned or not, so a newly gained option is already near its place. The ease
// is a fixed share of the remaining gap per call, not per second: at 0.15 a gap of 60 shrinks to
// 51. Calling this more or less often would change how fast the options follow.
void World::updateOptions() {
    for (int k = 0; k < 4; ++k) {
        const std::size_t slot = static_cast<std::size_t>(k);
        Vec2 target;
        double ease = 0.15;
        if (focusHeld) {
            target = playerPos + kFocus[slot];
            ease = 14.0 / 120;
        } else {
            switch (loadout.formation) {
            case 0: {
                ease = 14.0 / 120;
                // The trail is a ring of 64 points and slot k follows 9 * (k + 1) entries behind
                // the head. Adding 64 before the second % handles a negative remainder: head 5 and
                // k = 0 give -4, which becomes 60.
                const int back = ((trailHead - 9 * (k + 1)) % 64 + 64) % 64;
                const Vec2 p = trail[static_cast<std::size_t>(back)];
                // A point too far back (a jump, or the start below the
                // field) would drag the option away from the ship.
                const bool stale = length(p - playerPos) > 34.0 * (k + 1) || p.y > 790;
                // The allowed distance grows with the slot, from 34 for the first to 136 for the
                // fourth.
                target = stale ? playerPos + kTrailFallback[slot] : p;
                break;
            }
            case 1: target = playerPos + kSpread[slot]; break;
            case 3: target = playerPos + kFront[slot]; break;
            default: {
                // The slots sit 90 degrees apart on a circle of radius 50 and go round once in
                // about 2.1 s.
                const double a = (170 * time + 90 * k) * kRad;
                target = playerPos + Vec2{std::cos(a), std::sin(a)} * 50;
                break;
            }
            }
        }
        optionPos[slot] += (target - optionPos[slot]) * ease;
    }
}

void fireOptionVolley(World& w, const Volley& v) {
    const OptionMods& om = w.mods.option;
    // A rateMul of 1.25 cuts the normal 0.1 s to 0.08 s. The cooldown is set once for the whole
    // volley, even if a weapon lets some options skip their shot.
    w.optionCooldown = (v.overdrive ? 0.0625 : 0.1) / om.rateMul;
    const double factor = om.dmgMul * v.damage;
    const int n = optionCount(w);
    for (int i = 0; i < n; ++i) {
        const Vec2 at = w.optionPos[static_cast<std::size_t>(i)];
        const bool even = i % 2 == 0;
        auto shot = [&](double angle, double speed, ShotKind kind, double damage, double radius,
                        double life) -> Shot& {
            return makeShot(w, v, factor, at, angle, speed, kind, damage, radius, life);
        };
        switch (w.loadout.weapon & 7) {
        case 0: shot(-90, 900, ShotKind::Needle, 0.65, 5, 1.0); break;
        case 1: {
            // Angle and speed are passed as 0 and the velocity is written directly, which makes
            // its x part exactly 0.
            Shot& s = shot(0, 0, ShotKind::Laser, 0.7, 4, 0.9);
            s.vel = {0, -1200};
            s.size = 2;
            s.pierce = true;
            break;
        }
        case 2: {
            Shot& s = shot(0, 0, ShotKind::Wave, 0.8, 6, 1.0);
            s.vel = {0, -600};
            s.size = 22;
            s.pierce = true;
            break;
        }
        case 3:
            // Even and odd options launch 25 degrees to either side of straight up. The right side
            // of an assignment is evaluated first, so the target is looked up before the shot is
            // appended.
            shot(even ? -115 : -65, 520, ShotKind::Homing, 0.6, 4, 1.4).targetId =
                w.nearestEnemy(at, 600, false);
            break;
        case 4: {
            const int target = w.nearestEnemy(at, 500, false);
            Shot& s = shot(-90, 1400, ShotKind::Lightning, 0.8, 5, 0.6);
            // Slot number plus one, so an option never writes 0 here.
            s.anchor = i + 1;
            s.targetId = target;
            s.hops = 1;
            s.pierce = true;
            break;
        }
        // At time 0.25 the floor is 2, so options 0 and 2 fire while 1 and 3 wait for a volley in
        // an odd tenth of a second.
        case 5:
            // Neighbours take turns every 0.1 s.
            if ((static_cast<long long>(std::floor(10 * w.time)) + i) % 2 == 0)
                shot(-90, 660, ShotKind::Sickle, 1.0, 9, 3.0).pierce = true;
            break;
        case 6: {
            // One draw per option from the world's own generator, which stage scripts do not use;
            // it spreads the flames from -100 to -80 degrees.
            const double u = w.rng.uniform();
            shot(-100 + 20 * u, 420, ShotKind::Flame, 0.4, 5, 0.35).pierce = true;
            break;
        }
        default: shot(even ? -96 : -84, 740, ShotKind::Prism, 0.7, 5, 1.4); break;
        }
    }
}

void fireOptionSparks(World& w, const Volley& v) {
    const OptionMods& om = w.mods.option;
    // One step of the skill gives 1.1 s between sparks, two give 0.8 s.
    w.sparkCooldown = 1.4 - 0.3 * om.sparks;  // the option rate skill does not apply
    const int n = optionCount(w);
    for (int i = 0; i < n; ++i) {
        const Vec2 at = w.optionPos[static_cast<std::size_t>(i)];
        makeShot(w, v, om.dmgMul * v.damage, at, -90, 480, ShotKind::Homing, 0.8, 4, 1.4)
            .targetId = w.nearestEnemy(at, 260, false);
    }
}

void World::shieldOptions() {
    if (mods.option.shield <= 0 || loadout.options <= 0) return;
    const int n = optionCount(*this);
    // Runs once per call, outside the bullet loop; inside it, the cooldowns would drop faster the
    // more bullets there are.
    for (int i = 0; i < n; ++i) optionShieldCooldown[static_cast<std::size_t>(i)] -= kTick;
    for (Bullet& b : bullets) {
        if (!b.alive || b.life > 0) continue;  // a bullet with a life cannot hurt
        for (int i = 0; i < n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (!timerDone(optionShieldCooldown[k])) continue;
            // An option counts as a circle of radius 13, so a bullet of radius 4 is caught closer
            // than 17 units or exactly at that distance.
            if (length(b.pos - optionPos[k]) > b.radius + 13) continue;
            b.alive = false;
            // Set while bullets are still being checked, so an option that has just stopped one
            // cannot stop the next as well. Skill 1 gives a wait of 2.0 s, skill 2 gives 1.4 s.
            optionShieldCooldown[k] = 2.6 - 0.6 * mods.option.shield;
            pushEvent(EventKind::Hit, b.pos, 2.0);
            // One option is enough for a bullet; the others keep their shield ready.
            break;
        }
    }
}

void World::useBomb() {
    if (!playerAlive || loadout.bombs < 1) return;
    ++bombsUsed;
    --loadout.bombs;
    bombAge = 0;
    // Taking the larger value keeps a longer protection that is already running.
    invulnTimer = std::max(invulnTimer, 2.6);
    cancelBullets(true);
    for (Beam& b : beams) b.alive = false;
    // Only the foes present at the blast: fragments it breaks loose survive
    // it. By index, as a death may append.
    const std::size_t n = enemies.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Fetched anew on each pass, because an append during damageEnemy may move the vector.
        Enemy& e = enemies[i];
        if (!e.alive || !e.targetable) continue;
        // Strict bounds: foes waiting on the edge to enter are spared.
        if (!(e.pos.x > 0 && e.pos.x < fieldW && e.pos.y > 0 && e.pos.y < kFieldH)) continue;
        damageEnemy(e, e.type == EnemyType::Boss ? 60 : 40, e.pos);
    }
    pushEvent(EventKind::Bomb, playerPos);
}

void World::sporeBurst(Vec2 centre, double radius, double damage) {
    // Only the foes present at the burst: what its kills break loose is spared.
    const std::size_t n = enemies.size();
    const EnemyGrid* grid = openGrid();
    // The search box is wider than the burst by the grid's reach and one unit more. It only
    // narrows the candidates; the circle test in the callback decides who is hit.
    const double reach = std::fabs(radius) + (grid ? grid->reach() : 0) + 1;
    std::vector<std::uint32_t> near;
    visitNear(grid, centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach,
              EnemyGrid::Alive | EnemyGrid::Targetable,
              EnemyGrid::Invulnerable | EnemyGrid::Hidden, near, [n] { return n; },
              [&](std::size_t i) {
                  Enemy& e = enemies[i];
                  // Tested on the enemy itself, as damage dealt earlier in this burst may have
                  // changed it.
                  if (!e.alive || !e.targetable || e.invulnerable || e.hidden) return;
                  // The rims need to overlap: a burst of radius 50 hits an enemy of radius 15 at
                  // less than 65 units.
                  if (length(e.pos - centre) < e.radius + radius) damageEnemy(e, damage, e.pos);
              });
    pushEvent(EventKind::Explosion, centre, radius * 0.5);
}

}  // namespace game
