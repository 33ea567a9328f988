// Enemy bullets, volleys and beams, members of game::World.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/world.h"

namespace game {

namespace {

// Positive degrees turn clockwise on screen (y grows downwards).
Vec2 rotate(Vec2 v, double deg) {
    // A plain rotation matrix, so the length of `v` is kept. With y downwards, (1, 0) turned by 90
    // gives (0, 1), which points down the screen.
    const double c = std::cos(deg * kRad), s = std::sin(deg * kRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Shapes a beast's look never replaces: their behaviour is their look.
bool keepsShape(BulletShape s) {
    return s == BulletShape::Gas || s == BulletShape::Ice || s == BulletShape::Seed ||
           s == BulletShape::Frost || s == BulletShape::Beetle;
}

// What a bullet leaves behind when its burst age comes.
void burstChildren(const Bullet& b, double fixedSpeed, double u, std::vector<Bullet>& out) {
    // Children go to `out`, not to the world's list, because the caller is still walking that
    // list. The default is a fan of three; the switch turns some shapes into rings.
    const double parentSpeed = length(b.vel);
    int count = 3;
    bool ring = false;
    bool fixed = false;
    switch (b.shape) {
    case BulletShape::Fire:
        // A Fire bullet that has nearly stopped has no useful heading, so it bursts all round at
        // the fixed speed. A faster one keeps the forward fan.
        if (parentSpeed < 20) {
            count = 12;
            ring = true;
            fixed = true;
        }
        break;
    case BulletShape::BigOrb: count = 10; ring = true; break;
    case BulletShape::Mine: count = 6; ring = true; fixed = true; break;
    case BulletShape::Pod: count = 8; ring = true; fixed = true; break;
    default: break;
    }
    BulletShape shape = BulletShape::Dot;
    if (b.shape == BulletShape::Ice) shape = BulletShape::Oval;
    else if (b.shape == BulletShape::Fire) shape = BulletShape::Shard;
    else if (b.shape == BulletShape::Pod) shape = BulletShape::Drop;
    // A fan or a BigOrb ring inherits motion: a parent at 100 gives children at 140.
    const double speed = fixed ? fixedSpeed : 0.8 * parentSpeed + 60;
    const double heading = headingOf(b.vel);
    const double fanStep = b.shape == BulletShape::Ice ? 30 : 25;
    for (int i = 0; i < count; ++i) {
        // `i - 1` centres the fan only because a fan has exactly three children: -25, 0 and +25
        // degrees. In a ring, `u` turns the whole circle, so gaps do not repeat from burst to
        // burst.
        const double a = ring ? 360.0 * i / count + 360 * u : heading + (i - 1) * fanStep;
        Bullet c;
        c.pos = b.pos;
        c.vel = polar(a, speed);
        c.radius = 4;
        c.shape = shape;
        c.color = b.color;
        out.push_back(c);
    }
}

}  // namespace

double defaultBulletRadius(BulletShape s) {
    // Indexed by the enum's order, with NoShape last at 0. A shape added to the enum needs its
    // radius at the same place here and a larger modulus.
    static constexpr double k[25] = {4, 6, 4, 10, 6, 13, 5, 4, 8, 6, 6, 4, 8,
                                     7, 5, 5, 7, 8, 6, 7, 7, 8, 3.5, 7, 0};
    return k[static_cast<int>(s) % 25];
}

// Returns null when the list is full, so callers must test it. The pointer leads into `bullets`
// and the next append may invalidate it; set extra fields at once and don't keep it.
Bullet* World::fireBullet(Vec2 pos, double angleDeg, double speed, BulletShape shape,
                          std::uint8_t color, double radius) {
    if (bullets.size() > kMaxBullets) return nullptr;
    if (bulletShapeOverride != BulletShape::NoShape && !keepsShape(shape)) {
        // The radius look-up below sees the replacement shape, so a BigOrb fixes its size first or
        // it would shrink to that of the override. Other shapes take the override's default
        // radius.
        if (shape == BulletShape::BigOrb && radius <= 0) radius = 9;
        shape = bulletShapeOverride;
    }
    if (radius <= 0) radius = defaultBulletRadius(shape);
    Bullet b;
    b.pos = pos;
    b.vel = polar(angleDeg, speed);
    b.radius = radius;
    b.shape = shape;
    b.color = color;
    bullets.push_back(b);
    return &bullets.back();
}

void World::firePattern(const Enemy& e, Pattern p, int count, double spread, double speed,
                        double angle) {
    if (p == Pattern::None) return;
    const Vec2 at = e.pos;
    const std::uint8_t c = e.bulletColor;
    const double s = speed * bulletSpeedMul();
    // At least one bullet, which also keeps the rings from dividing by zero.
    const int n = std::max(count, 1);
    switch (p) {
    case Pattern::None: break;
    case Pattern::Stream:
        // All fly along one line, each 12% of the base speed faster than the one before: 100, 112,
        // 124. The volley stretches out as it travels.
        for (int i = 0; i < n; ++i) fireBullet(at, angle, s * (1 + 0.12 * i), BulletShape::Dot, c, 0);
        break;
    case Pattern::Fan:
        // A single bullet goes straight along `angle`; the general formula would divide by n - 1 =
        // 0. With n = 3 and spread 40 it gives -20, 0 and +20 around `angle`.
        if (n == 1) {
            fireBullet(at, angle, s, BulletShape::Orb, c, 0);
        } else {
            for (int i = 0; i < n; ++i)
                fireBullet(at, angle - spread / 2 + i * spread / (n - 1), s, BulletShape::Orb, c, 0);
        }
        break;
    case Pattern::Ring:
        for (int i = 0; i < n; ++i) fireBullet(at, angle + i * 360.0 / n, s, BulletShape::Orb, c, 0);
        break;
    case Pattern::CurveRing:
        for (int i = 0; i < n; ++i) {
            // Here `spread` is not a width but the turn rate in degrees per second.
            if (Bullet* b = fireBullet(at, angle + i * 360.0 / n, s, BulletShape::Oval, c, 0))
                b->turnRate = spread;
        }
        break;
    case Pattern::Spray:
        for (int i = 0; i < n; ++i) {
            // The draws go into named locals because C++ leaves the order of argument evaluation
            // open, and the order decides which number sets speed and which sets angle.
            const double u1 = rng.uniform();
            const double u2 = rng.uniform();
            fireBullet(at, angle - spread / 2 + u2 * spread, s * (0.75 + 0.4 * u1),
                       BulletShape::Dot, c, 0);
        }
        break;
    case Pattern::Rain:
        for (int i = 0; i < n; ++i) {
            const double u1 = rng.uniform();
            const double u2 = rng.uniform();
            const double u3 = rng.uniform();
            // Rain ignores `angle`: headings lie within 8 degrees of 90, and starting points
            // within 30 units either side of the enemy.
            if (Bullet* b = fireBullet({at.x + 60 * u3 - 30, at.y}, 90 + (16 * u2 - 8),
                                       s * (0.6 + 0.4 * u1), BulletShape::Star, c, 0))
                b->accel = 60;
        }
        break;
    case Pattern::Fountain:
        for (int i = 0; i < n; ++i) {
            // Centres the volley on zero: n = 4 gives -1.5, -0.5, 0.5, 1.5, hence headings -129,
            // -103, -77 and -51. The bullets start at 0.55 of the speed, then bend towards the
            // ship and gather pace up to 1.1.
            const double d = i - (n - 1) / 2.0;
            if (Bullet* b = fireBullet({at.x + 9 * d, at.y - 4}, 26 * d - 90, 0.55 * s,
                                       BulletShape::Oval, 2, 0)) {
                b->homing = 70;
                b->accel = 40;
                b->maxSpeed = 1.1 * s;
            }
        }
        break;
    case Pattern::Gas:
        for (int i = 0; i < n; ++i) {
            const double u1 = rng.uniform();
            const double u2 = rng.uniform();
            fireBullet(at, angle + 140 * u2 - 70, s * (0.15 + 0.2 * u1), BulletShape::Gas, 3, 13);
        }
        pushEvent(EventKind::Gas, at, 50);
        break;
    }
    pushEvent(EventKind::EnemyShot, at, 0, static_cast<int>(p));
}

void World::updateBullets() {
    // Appending to `bullets` inside the loop could move the list under the iteration, so children
    // wait here and first move on the next step.
    std::vector<Bullet> children;
    const double fixedSpeed = 95 * bulletSpeedMul();
    for (Bullet& b : bullets) {
        if (!b.alive) continue;
        b.age += kTick;
        // Checked before bursting, so a bullet that reaches its life vanishes without children.
        if (b.life > 0 && b.age >= b.life) {
            b.alive = false;
            continue;
        }

        if (b.shape == BulletShape::Gas) {
            b.radius = std::min(b.radius + 1.0 / 60, 20.0);
            // Applied 120 times a second, this leaves about 61% of the speed after one second. The
            // radius grows by 2 units a second meanwhile.
            b.vel = b.vel * 0.9958333;
            if (b.age > 4.5) b.alive = false;  // still moves this step
        } else if (b.shape == BulletShape::Seed) {
            if (b.settled) {
                b.radius = std::min(b.radius + 0.15, 13.0);
            } else {
                const double v = length(b.vel);
                // The loss per step of a 230 units/s^2 brake. A seed fired at 115 settles after
                // about half a second, then sinks slowly and swells.
                const double brake = 230.0 / 120;
                if (v > brake) {
                    b.vel = b.vel * ((v - brake) / v);
                } else {
                    b.settled = true;
                    b.vel = {0, 28};
                }
            }
            // Keeps the general acceleration step below from working against the brake or the slow
            // sinking.
            b.accel = 0;
            if (b.age > 5) {
                b.alive = false;
                if (Enemy* boss = find(bossId); boss && boss->hp < boss->maxHp) {
                    // Heals 4% of full health, but no more than is missing: at 980 of 1000 it
                    // gives 20, not 40. A seed destroyed earlier never gets here.
                    const double h = std::min(0.04 * boss->maxHp, boss->maxHp - boss->hp);
                    boss->hp += h;
                    boss->healGlow = 1;
                    pushEvent(EventKind::Healed, b.pos, 0, static_cast<int>(std::lround(h)));
                }
                continue;
            }
        }

        if (b.homing > 0 && b.age < 3 && playerAlive) {
            const double d = angleDiff(angleTo(b.pos, playerPos), headingOf(b.vel));
            // The turn allowed in one step, so homing 70 gives about 0.58 degrees. A smaller
            // difference is taken whole, which stops the bullet swinging past its aim.
            const double lim = b.homing / 120;
            b.vel = rotate(b.vel, std::clamp(d, -lim, lim));
        }

        // Comes before the delay test, so a bullet that is still holding can burst. The random
        // draw is made for fans too, though they ignore it, so the shape does not alter the
        // sequence.
        if (b.burstAt > 0 && b.age >= b.burstAt) {
            b.alive = false;
            if (b.shape == BulletShape::Pod) pushEvent(EventKind::Explosion, b.pos, 14);
            const double u = rng.uniform();
            burstChildren(b, fixedSpeed, u, children);
            continue;
        }

        // A held bullet still ages and homes, but skips turning, acceleration, movement, the field
        // edges and the hyper test.
        if (b.delay > 0 && b.age < b.delay) continue;

        if (b.turnRate != 0 && (b.turnTime <= 0 || b.age < b.turnTime))
            b.vel = rotate(b.vel, b.turnRate / 120);

        if (b.accel != 0) {
            const double v = length(b.vel);
            double speed = std::min(v + b.accel / 120, b.maxSpeed);
            // Braking stops at 1 unit/s, so the bullet never reverses or loses its heading. One
            // with no speed at all starts straight down.
            if (b.accel < 0) speed = std::max(speed, 1.0);
            const Vec2 dir = v > 0 ? b.vel * (1 / v) : Vec2{0, 1};
            b.vel = dir * speed;
        }

        b.pos += b.vel * kTick;

        const bool outSide = b.pos.x <= -30 || b.pos.x >= fieldW + 30;
        // A bullet fired from above the top edge has two seconds to come in
        // before it counts as gone.
        const bool entering = b.pos.y < 0 && b.vel.y > 0 && b.age < 2;
        if (outSide || (!entering && (b.pos.y <= -30 || b.pos.y >= 830))) b.alive = false;

        if (hyperTime > 0 && playerAlive) {
            const Vec2 d = b.pos - playerPos;
            if (d.x * d.x + d.y * d.y < 46 * 46) {
                b.alive = false;
                pushEvent(EventKind::Hit, b.pos, 2);
            }
        }
    }
    for (const Bullet& c : children) {
        // Children beyond the limit are dropped silently.
        if (bullets.size() > kMaxBullets - 1) break;
        bullets.push_back(c);
    }
}

void World::cancelBullets(bool crystals) {
    int counted = 0;
    for (Bullet& b : bullets) {
        if (!b.alive) continue;
        b.alive = false;
        if (!crystals) continue;
        // Every eighth bullet, from the first, pays out inside the field.
        if (counted++ % 8 != 0) continue;
        // The count has already moved on, so a bullet outside these bounds uses up its turn. Of 17
        // live bullets the 1st, 9th and 17th may pay.
        if (b.pos.x > 10 && b.pos.x < fieldW - 10 && b.pos.y > 10 && b.pos.y < 790) {
            Item it;
            it.pos = b.pos;
            it.vel = {0, -40};
            it.kind = ItemKind::Crystal;
            items.push_back(it);
        }
    }
    // Carries the number of bullets counted, not of crystals; it stays 0 when `crystals` is false.
    pushEvent(EventKind::Cancel, playerPos, counted);
}

void World::updateBeams() {
    for (Beam& beam : beams) {
        if (!beam.alive) continue;
        if (beam.ownerId >= 0) {
            const Enemy* owner = find(beam.ownerId);
            if (!owner) {
                beam.alive = false;
                continue;
            }
            // Follows the owner before the event below, which reports this origin.
            beam.origin = owner->pos;
        }
        // Must precede the ageing: a beam starting at age 0 passes this test on its first step and
        // announces itself once.
        if (beam.age < kTick) pushEvent(EventKind::BeamCharge, beam.origin);
        beam.age += kTick;
        if (beam.age >= beam.warn && beam.age < beam.warn + beam.duration)
            beam.angle += beam.turnRate / 120;
        if (beam.age > beam.warn + beam.duration) beam.alive = false;
    }
}

void World::windBlast(Vec2 centre, double radius, double spin) {
    for (Shot& s : shots) {
        if (!s.alive || s.orbit) continue;
        if (s.kind == ShotKind::Laser || s.kind == ShotKind::Needle || s.kind == ShotKind::Spark)
            continue;
        const Vec2 off = s.pos - centre;
        const double d = length(off);
        // Too close to the centre there is no reliable outward direction, and dividing by `d`
        // could blow up.
        if (d < 1 || d > radius) continue;
        const Vec2 n = off * (1 / d);
        // `n` points outwards and `t` is `n` turned 90 degrees clockwise on screen, so the sign of
        // `spin` picks the way round. With spin 1 a shot leaves about 57 degrees off the outward
        // line.
        const Vec2 t{-n.y, n.x};
        const Vec2 raw = t * (0.85 * spin) + n * 0.55;
        const double rl = length(raw);
        const Vec2 dir = rl > 0 ? raw * (1 / rl) : Vec2{0, 1};
        s.vel = dir * std::max(length(s.vel), 320.0);
        // The wind takes a shot out of play: it hurts nothing any more and
        // ends within 0.6 s.
        s.damage = 0;
        s.pierce = false;
        s.burn = 0;
        s.targetId = -1;
        s.turnMul = 0;
        s.hops = 0;
        s.cancels = 0;
        s.life = std::min(s.age + 0.6, s.life);
    }
    for (Bullet& b : bullets) {
        if (!b.alive) continue;
        const Vec2 off = b.pos - centre;
        const double d = length(off);
        if (d < 1 || d > radius) continue;
        const Vec2 n = off * (1 / d);
        const Vec2 t{-n.y, n.x};
        // Bullets are pushed rather than redirected. The push fades from 1.4 near the centre to
        // 0.4 at the rim; halfway out with spin 1 it is 234 sideways and 81 outwards, in
        // units/s^2.
        b.vel += (t * (260 * spin) + n * 90) * ((1.4 - d / radius) / 120);
        const double v = length(b.vel);
        // Holds the bullet to its own cap, so repeated blasts cannot keep speeding it up.
        if (v > b.maxSpeed) b.vel = b.vel * (b.maxSpeed / v);
    }
}

}  // namespace game
