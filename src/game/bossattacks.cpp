// Boss attack kinds: one call makes a whole volley (bullets, beams, summons,
// events) and returns how long the attacker rests. Random draws follow the
// order of each kind's steps: a fight replays only while that order holds.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/anatomy.h"
#include "game/bossbrain.h"
#include "game/bosses.h"
#include "game/world.h"

namespace game {

namespace {

// Brings an angle into -180 up to but not including 180, for inputs from -540 up: 350 becomes
// fmod(890, 360) - 180 = -10. This lets inGap compare angles across the 0/360 seam.
double wrap(double a) { return std::fmod(a + 540, 360) - 180; }

// Compares the text of the keys, not their addresses.
bool keyIn(const char* key, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (std::strcmp(key, n) == 0) return true;
    return false;
}

bool fireBeast(const BeastSpec& b) {
    return b.world == 5 || keyIn(b.key, {"beast.firefalcon", "beast.phoenix", "beast.neondragon"});
}

bool waterBeast(const BeastSpec& b) {
    return b.world == 0 || keyIn(b.key, {"beast.seal", "beast.walrus", "beast.narwhal",
                                         "beast.penguin", "beast.spacewhale", "beast.mechashark",
                                         "beast.skyfish"});
}

// Read from the signature moves, not from a list of keys, so a beast that gains one of these three
// moves also gains the leaf look.
bool winged(const BeastSpec& b) {
    for (SigMove m : b.signature)
        if (m == SigMove::DiveBomb || m == SigMove::Feathers || m == SigMove::WingFan) return true;
    return false;
}

// The family look a kind takes from the beast row; NoShape for none.
BulletShape familyLook(const BeastSpec& b, Atk kind) {
    // The result becomes the world's shape override in attack; NoShape lets each bullet keep the
    // shape its volley names.
    const bool fire = fireBeast(b);
    switch (kind) {
    case Atk::TwinRing:
    case Atk::AimedBurst: return BulletShape::Drop;
    case Atk::TwinFans: return BulletShape::Leaf;
    // Land beasts get NoShape here even when they are fire beasts, as this case never looks at
    // `fire`.
    case Atk::BurstBalls: return waterBeast(b) ? BulletShape::Bubble : BulletShape::NoShape;
    case Atk::TossRain:
    case Atk::BurstFan: return fire ? BulletShape::Flame : BulletShape::Shard;
    case Atk::HomingPair:
        // Wings are tested first, so a winged fire beast sheds leaves, not flames.
        return winged(b) ? BulletShape::Leaf : (fire ? BulletShape::Flame : BulletShape::NoShape);
    case Atk::AccelRing: return BulletShape::Crescent;
    default: return fire ? BulletShape::Flame : BulletShape::NoShape;
    }
}

// One volley in the making: the shooter, a copy of it at the origin in the
// volley's colour for the world's patterns, and the shared quantities.
struct Volley {
    World& w;
    // A reference: timers and poses set through it reach the real enemy, which is how the timed
    // moves start.
    Enemy& shooter;
    // A copy by value, so giving it the origin and the volley's colour leaves the real shooter
    // unchanged.
    Enemy copy;
    // Some volleys move this to a mouth or muzzle point. `aim` and `copy` were set from the first
    // origin and do not follow.
    Vec2 o;
    std::uint8_t colour;
    // Intensity. Volleys compare it with steps such as 1.4 and 1.9 to add bullets or widen a
    // pattern.
    double I;
    double aim;
    int X;
    double W;

    // Each call advances the world's generator. Where one call needs two draws, put them in named
    // locals first: C++ leaves the order of argument evaluation open, and a replay needs one fixed
    // order.
    double u() { return w.rng.uniform(); }
    Bullet* fire(Vec2 p, double angle, double speed, BulletShape s) {
        return w.fireBullet(p, angle, speed * w.bulletSpeedMul(), s, colour, 0);
    }
    // For speeds that are already scaled, or that must stay exact because a stopping distance was
    // worked out from them.
    Bullet* fireRaw(Vec2 p, double angle, double speed, BulletShape s) {
        return w.fireBullet(p, angle, speed, s, colour, 0);
    }
    void shotEvent(int a) { w.pushEvent(EventKind::EnemyShot, o, 0, a); }
    void shotEvent(Vec2 at, int a) { w.pushEvent(EventKind::EnemyShot, at, 0, a); }
    void fan(int n, double spread, double speed, double angle) {
        w.firePattern(copy, Pattern::Fan, n, spread, speed, angle);
    }
    void stream(int n, double speed, double angle) {
        w.firePattern(copy, Pattern::Stream, n, 0, speed, angle);
    }
    // A boss keeps its beast index in kind, other shooters in slot.
    int beastIndex() const { return shooter.type == EnemyType::Boss ? shooter.kind : shooter.slot; }
};

// A ring that leaves a lane 30 degrees wide around `gap`.
bool inGap(double angle, double gap) { return std::fabs(wrap(angle - gap)) < 15; }

double twinRing(Volley& v) {
    const double base = 30 * v.u();
    // The lane's centre is up to 30 degrees off the aim while the lane reaches only 15 to each
    // side, so standing still is not always enough.
    const double gap = v.aim + 60 * v.u() - 30;
    // At intensity 1 with no extra shots this is 24 bullets, 15 degrees apart, and the second pass
    // is shifted by 7.5.
    const int n = static_cast<int>(6 * v.I + 18) + 4 * v.X;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            // The second pass fills the spaces of the first.
            const double a = i * 360.0 / n + base + pass * 180.0 / n;
            // Both passes test the same gap, so the lane stays open through the slow ring and the
            // fast one behind it.
            if (!inGap(a, gap)) v.fire(v.o, a, pass == 0 ? 150 : 190, BulletShape::Oval);
        }
    }
    v.shotEvent(1);
    return 1.6;
}

double aimedBurst(Volley& v) {
    // At least four bullets. Each is 25 faster than the one before, so the burst stretches into a
    // line as it flies.
    for (int i = 0; i <= v.X + 3; ++i) {
        const double jitter = 12 * v.u() - 6;
        v.fire(v.o, v.aim + jitter, 240 + 25 * i, BulletShape::Oval);
    }
    v.shotEvent(0);
    return 0.9;
}

double gapRings(Volley& v) {
    const int n = 4 * v.X + 16;
    const double gap = v.aim + 60 * v.u() - 30;
    for (double speed : {110.0, 155.0}) {
        // Each ring draws its own rotation but keeps the shared gap, so the bullets do not line up
        // while the lane does.
        const double base = 20 * v.u();
        for (int i = 0; i < n; ++i) {
            const double a = i * 360.0 / n + base;
            if (!inGap(a, gap)) v.fire(v.o, a, speed, BulletShape::Orb);
        }
    }
    return 1.6;
}

double accelRing(Volley& v) {
    const int n = 4 * v.X + 22;
    const double gap = v.aim + 60 * v.u() - 30;
    for (int i = 0; i < n; ++i) {
        const double a = i * 360.0 / n;
        if (inGap(a, gap)) continue;
        // Starts slow at 60 and speeds up, which gives time to find the lane. The bullet pointer
        // can be null, so it is tested before use.
        if (Bullet* b = v.fire(v.o, a, 60, BulletShape::Orb)) b->accel = 70;
    }
    return 1.9;
}

double implodeRing(Volley& v) {
    const int n = v.I > 1.4 ? 20 : 16;
    const double gap = v.aim + 60 * v.u() - 30;
    const double base = 360 * v.u();
    for (int i = 0; i < n; ++i) {
        const double t = i * 360.0 / n + base;
        // Bullets cross the centre and leave on the far side, so both ends of the lane are kept
        // empty; skipping one end alone would send bullets out through it.
        if (inGap(t, gap) || inGap(t + 180, gap)) continue;
        const Vec2 p = v.o + fromAngle(t) * 210;
        // No bullet appears within 100 of the ship, as the ring of radius 210 may pass right over
        // it.
        if (dist2(p, v.w.playerPos) < 100 * 100) continue;
        v.fire(p, t + 180, 85, BulletShape::Slime);  // toward the origin
    }
    v.shotEvent(1);
    return 3.0;
}

double spiralBloom(Volley& v) {
    const Enemy& s = v.shooter;
    const Vec2 M = s.pos + turned(s, {-12, -24}) * (s.scale * s.grow);  // the mouth
    // Aimed again from the mouth, because v.aim was measured from the volley's origin.
    const double a = v.w.aimAt(M);
    const int n = 18 + (v.I > 1.4 ? 4 : 0) + (v.I > 1.9 ? 4 : 0);
    const double gap = a + 60 * v.u() - 30;
    const double base = 360 * v.u();
    const double dir = v.u() >= 0.5 ? -1 : 1;
    for (int i = 0; i < n; ++i) {
        const double t = base + 31 * dir * i;
        if (inGap(t, gap)) continue;
        // The bullets lie on a spiral, 31 degrees and 4.2 units further out each time: the first
        // at radius 16, the 18th at 87.4. They nearly hang there at speed 4 before moving off.
        if (Bullet* b = v.fireRaw(M + fromAngle(t) * (16 + 4.2 * i), t, 4, BulletShape::Orb)) {
            // Outer bullets gain speed faster, 70 for the first and 112.5 for the 18th, so the
            // spiral opens as it leaves.
            b->accel = 70 + 2.5 * i;
            b->maxSpeed = 135 * v.w.bulletSpeedMul();
        }
    }
    v.shotEvent(M, 1);
    return 2.2;
}

double twinFans(Volley& v) {
    // The two fans are centred 12 degrees apart and differ in speed, so the second passes between
    // and ahead of the first.
    v.fan(2 * v.X + 9, 120, 150, v.aim - 6);
    v.fan(2 * v.X + 9, 120, 180, v.aim + 6);
    return 1.4;
}

double burstBalls(Volley& v) {
    for (int i = 0; i <= v.X + 2; ++i) {
        // Drawn before the shot, so the generator moves on even when no bullet could be made.
        const double t = v.u();
        if (Bullet* b = v.fire(v.o, v.aim - 25 + 25 * i, 80 + 10 * i, BulletShape::BigOrb))
            b->burstAt = 1.4 + 0.6 * t;
    }
    v.shotEvent(0);
    return 1.8;
}

double burstFan(Volley& v) {
    // Without extra shots five balls leave at -28, -14, 0, 14 and 28 degrees from the aim, all
    // bursting at 0.9 s, some 153 units out at a speed multiplier of 1.
    for (int i = 0; i <= v.X + 4; ++i)
        if (Bullet* b = v.fire(v.o, v.aim - 28 + 14 * i, 170, BulletShape::BigOrb)) b->burstAt = 0.9;
    return 1.5;
}

double homingPair(Volley& v) {
    // From two extra shots on, further bullets start together at aim + 40.
    const int n = 2 + v.X / 2;
    for (int i = 0; i < n; ++i)
        if (Bullet* b = v.fire(v.o, v.aim + (i == 0 ? -40 : 40), 120, BulletShape::Orb))
            b->homing = 70;
    return 1.6;
}

double partingFan(Volley& v) {
    const bool wide = v.I > 1.9;
    // m is the middle index, so one bullet flies along the centre: nine reach 52 degrees to each
    // side, eleven reach 65.
    const int n = wide ? 11 : 9, m = wide ? 5 : 4;
    const double c = v.aim + 12 * v.u() - 6;
    for (int i = 0; i < n; ++i) {
        const double off = 13.0 * (i - m);
        Bullet* b = v.fire(v.o, c + off, 135, BulletShape::BigOrb);
        // Picks the offsets -13, 0 and 13. Once their short life ends, a way 52 degrees wide is
        // open between the bullets at -26 and 26.
        if (b && std::fabs(off) < 20) {
            const double life = 0.6 + 0.4 * v.u();  // the middle three part
            b->life = life;
        }
    }
    v.shotEvent(1);
    return 1.6;
}

double mortarFan(Volley& v) {
    const int n = 5 + (v.I > 1.4 ? 1 : 0) + (v.I > 1.9 ? 1 : 0);
    for (int i = 0; i < n; ++i) {
        // Five mines stand at -48, -24, 0, 24 and 48, and the middle one is dropped. Six stand at
        // -60 to 60 with the inner two at 12, which the test below still lets through.
        const double off = 24 * (i - (n - 1) / 2.0);
        if (std::fabs(off) < 12) continue;  // the centre of an odd count
        if (Bullet* b = v.fire(v.o, v.aim + off, i % 2 == 0 ? 140 : 152, BulletShape::Mine)) {
            // Braking from 140 at 95 per second uses up the speed in about 1.5 s at a multiplier
            // of 1, before the first burst at 1.9. The bursts then run across the fan, 0.18 s
            // apart.
            b->accel = -95;
            b->burstAt = 1.9 + 0.18 * i;
        }
    }
    v.shotEvent(1);
    return 2.6;
}

double closingFan(Volley& v) {
    v.shooter.pawSwipe = 1;
    // Never more than seven, however many extra shots there are.
    const int n = std::min(v.X + 4 + (v.I > 1.4 ? 1 : 0) + (v.I > 1.9 ? 1 : 0), 7);
    const double c = v.aim + 16 * v.u() - 8;
    for (int b = 0; b < n; ++b) {
        const double off = 17 * (b - (n - 1) / 2.0);
        // Leaves the middle open: with four, the offsets -8.5 and 8.5 are dropped and -25.5 and
        // 25.5 remain; with an odd count, offset 0 is dropped.
        if (std::fabs(off) < 9) continue;
        // Each bullet starts turned outward and swings inward.
        const double t = off <= 0 ? 38 : -38;
        // 0.35 is half the 0.7 s turn, so the swing is even about the offset. A bullet at -25.5
        // starts at -38.8, turns 26.6 degrees and ends at -12.2.
        if (Bullet* x = v.fire(v.o, c + off - 0.35 * t, 165 + 10 * (b % 2), BulletShape::Beetle)) {
            x->turnRate = t;
            x->turnTime = 0.7;
        }
    }
    v.w.pushEvent(EventKind::Splash, v.o, 30);
    return 1.7;
}

double risingHomers(Volley& v) {
    // Makes the first homer leave toward the wider side of the field: from the left half at -55
    // degrees, up and right, from the right half at -125.
    const double flip = v.o.x < v.W / 2 ? -1 : 1;
    for (int j = 0; j <= v.X / 2 + 1; ++j) {
        const double s = (j % 2 == 0 ? -1 : 1) * flip;
        // j / 2 is integer division, so homers come in left and right pairs at 35, then 47 degrees
        // from straight up.
        const double a = s * (35 + 12 * (j / 2)) - 90;  // upward, to either side in turn
        if (Bullet* b = v.fire(v.o, a, 115 + 10 * j, BulletShape::Rocket)) b->homing = 105;
    }
    v.shotEvent(1);
    return 2.8;
}

double waveStream(Volley& v) {
    const int n = v.I > 1.4 ? 16 : 12;
    const double dir = v.u() >= 0.5 ? -1 : 1;
    const double spread = 18 + 6 * v.u();
    // The stream is laid 18 to 24 degrees to one side of the ship, not at it.
    const double base = v.aim + dir * spread;
    for (int i = 0; i < n; ++i) {
        if (Bullet* b = v.fire(v.o, base + 12 * std::sin(0.55 * i), 150, BulletShape::Larva)) {
            // The delay lets the bullets out one after another. turnTime grows by the same 0.07
            // per bullet, so the late ones are not short of turning time.
            b->delay = 0.07 * i;
            // The cosine matches the sine in the start angle, so neighbours bend in step and the
            // line reads as one wave.
            b->turnRate = 30 * std::cos(0.55 * i);
            b->turnTime = 0.07 * i + 1.2;
        }
    }
    v.shotEvent(1);
    return 2.8;
}

double arcFountain(Volley& v) {
    const bool wide = v.I > 1.9;
    const int n = wide ? 12 : 10;
    // m is a half, so no offset is 0 and each bullet has a clear side to turn to.
    const double m = wide ? 5.5 : 4.5;
    for (int i = 0; i < n; ++i) {
        const double off = 15 * (i - m);
        const double s = off >= 0 ? 1 : -1;
        const double speed = 150 + 35 * v.u();
        // Every bullet ends its turn heading straight down.
        if (Bullet* b = v.fire(v.o, off - 90, speed, BulletShape::Slime)) {
            b->turnRate = 100 * s;
            // Example: offset 67.5 starts at -22.5 and turns 100 a second for 1.125 s, ending at
            // 90. Offset -7.5 starts at -97.5 and turns the other way through 172.5 to -270, which
            // is the same heading.
            b->turnTime = (180 - std::fabs(off)) / 100;
        }
    }
    v.w.pushEvent(EventKind::Splash, v.o, 30);
    return 2.6;
}

double shells(Volley& v) {
    if (v.shooter.type == EnemyType::Boss) v.o = {v.shooter.pos.x, v.shooter.pos.y - 10};
    // Start angle and turn rate. The last two pairs mirror the first two about straight down.
    const std::pair<double, double> shots[4] = {{55, 115}, {25, 115}, {125, -115}, {155, -115}};
    for (const auto& [a, turn] : shots) {
        if (Bullet* b = v.w.fireBullet(v.o, a, 190 * v.w.bulletSpeedMul(), BulletShape::Frost, 1, 0)) {
            b->turnRate = turn;
            // 115 * 3.4 = 391 degrees, so each shell flies a little more than a full loop before
            // it goes straight.
            b->turnTime = 3.4;
        }
    }
    v.shotEvent(1);
    return 2.8;
}

double iceShards(Volley& v) {
    if (v.shooter.type == EnemyType::Boss) v.o = {v.shooter.pos.x, v.shooter.pos.y - 30};
    const double bsm = v.w.bulletSpeedMul();
    double recovery;
    if (v.shooter.fightPhase > 1) {
        // A wall of lanes slanting in from above, two lanes open at the ship.
        const int n = v.X + 8;
        const bool right = v.u() < 0.5;
        // The start is shifted against the slant, so each bullet crosses its own lane's centre
        // after about 240 units of fall.
        const double shift = right ? 60 : -60, angle = right ? 76 : 104;
        // The lane the ship is in. The clamp covers a ship at the right edge, where x / W * n
        // would give n.
        const int g = std::clamp(static_cast<int>(v.w.playerPos.x / v.W * n), 0, n - 1);
        for (int i = 0; i < n; ++i) {
            if (i == g || i == g + 1) continue;
            // Three start heights, 30 apart, break the wall into steps.
            const Vec2 p{(i + 0.5) * v.W / n - shift, -15.0 - 30 * (i % 3)};
            if (Bullet* b = v.w.fireBullet(p, angle, 120 * bsm, BulletShape::Ice, 1, 0)) {
                b->accel = 70;
                b->maxSpeed = 220 * bsm;
            }
        }
        recovery = 2.6;
    } else {
        static constexpr double kStart[4] = {-150, -118, -62, -30};
        for (int k = 0; k < 4; ++k) {
            const double s = k < 2 ? -1 : 1;
            const double jitter = 12 * v.u() - 6;
            Bullet* b = v.w.fireBullet(v.o, kStart[k] + jitter, 150 * bsm, BulletShape::Ice, 1, 0);
            if (!b) continue;
            b->turnRate = 125 * s;
            // The left pair turns to -260, which is 100 degrees, and the right pair to 80, before
            // jitter: from -150 that is 110 / 125 = 0.88 s. All four rise, curl outward and come
            // down.
            b->turnTime = s > 0 ? (80 - kStart[k]) / 125 : (kStart[k] + 260) / 125;
            b->accel = 45;
            b->maxSpeed = 230 * bsm;
            // In phase 1 the shards also burst, 0.9 s or more after the turn ends and 0.15 s
            // apart.
            if (v.shooter.fightPhase == 1) b->burstAt = b->turnTime + 0.9 + 0.15 * k;
        }
        recovery = 2.2;
    }
    v.shotEvent(1);
    v.w.pushEvent(EventKind::Dust, v.o, 40);
    return recovery;
}

double tossRain(Volley& v) {
    for (int i = 0; i <= 3 * v.X + 9; ++i) {
        const double x = 20 + (v.W - 40) * v.u();
        const double s = 110 + 80 * v.u();
        // The event carries the star's x, cut to a whole number, so the toss can be shown heading
        // for the right column.
        v.w.pushEvent(EventKind::Toss, v.o, 14, static_cast<int>(x));
        const double a = 90 + 12 * v.u() - 6;
        // Each star starts 0.75 s of its own fall above y = -10, so slow and fast ones enter at
        // about the same time. With a multiplier of 1, speed 110 starts at -92.5 and speed 190 at
        // -152.5. The multiplier appears here because fire scales the speed too.
        v.fire({x, -10 - 0.75 * s * v.w.bulletSpeedMul()}, a, s, BulletShape::Star);
    }
    v.w.pushBeastCall(v.o, v.shooter.radius, BeastCall::Attack);
    return 1.7;
}

double dropWall(Volley& v) {
    // The opening is centred within 60 of the ship and held 70 from the edges, so it is never cut
    // off by a side wall.
    const double gx = std::clamp(v.w.playerPos.x + 120 * v.u() - 60, 70.0, v.W - 70);
    for (double x = 15; x < v.W; x += 26)
        if (std::fabs(x - gx) > 48) v.fire({x, v.o.y + 20}, 90, 120, BulletShape::Orb);
    return 2.2;
}

double drips(Volley& v) {
    const double bsm = v.w.bulletSpeedMul();
    for (int i = 0; i <= 2 * v.X + 6; ++i) {
        const double px = v.o.x + 80 * v.u() - 40;
        const double py = v.o.y + 14 * v.u() - 4;
        const double a = 90 + 8 * v.u() - 4;
        // The start speeds climb from 5 in steps of 12, which pulls the drips apart into a falling
        // string.
        Bullet* b = v.w.fireBullet({px, py}, a, (5 + 12 * i) * bsm, BulletShape::Slime, 1, 0);
        if (!b) continue;
        const double accel = 110 + 60 * v.u();
        b->accel = accel;
        b->maxSpeed = 230 * bsm;
    }
    return 2.0;
}

double meteorShower(Volley& v) {
    const int k = 4 + (v.I > 1.4 ? 1 : 0) + (v.I > 1.9 ? 1 : 0);
    for (int m = 0; m < k; ++m) {
        // Never right on top of the ship: up to nine tries, else none.
        double x = 0;
        bool clear = false;
        for (int tries = 0; tries < 9 && !clear; ++tries) {
            // Each failed try uses up a draw, so the ship's position decides how many are taken.
            x = 40 + (v.W - 80) * v.u();
            clear = std::fabs(x - v.w.playerPos.x) >= 60;
        }
        if (!clear) continue;
        const double speed = 150 + 40 * v.u();
        const double a = 90 + 20 * v.u() - 10;
        // Each meteor starts 40 higher than the last, so they arrive in turn.
        if (Bullet* b = v.fire({x, -20.0 - 40 * m}, a, speed, BulletShape::Fire)) {
            const double burst = 1.7 + 0.9 * v.u();
            b->burstAt = burst;
        }
    }
    v.shotEvent(1);
    return 2.4;
}

double meteor(Volley& v) {
    const double r = 110 + 40 * v.u();
    const double t = 360 * v.u();
    // The target lies 110 to 150 from the ship in any direction, then is held inside the field,
    // which can bring it closer.
    Vec2 T = v.w.playerPos + fromAngle(t) * r;
    T.x = std::clamp(T.x, 40.0, v.W - 40);
    T.y = std::clamp(T.y, 120.0, 740.0);
    const Vec2 d = T - v.o;
    // Brakes to a stop at T (at least 40 out), crawls, bursts 0.55 s later.
    const double speed = std::sqrt(340 * std::max(length(d), 40.0));
    if (Bullet* b = v.fireRaw(v.o, headingOf(d), speed, BulletShape::Fire)) {
        b->radius = 11;
        b->maxSpeed = speed;
        b->accel = -170;
        b->burstAt = speed / 170 + 0.55;
    }
    v.shotEvent(1);
    return 2.8;
}

double seeds(Volley& v) {
    const Enemy& s = v.shooter;
    if (s.type == EnemyType::Boss) v.o = s.pos + Vec2{-17, 13} * (s.scale * s.grow);
    for (int k = -1; k <= 1; ++k) {
        const double ux = v.u();
        const double uy = v.u();
        // Three landing points about 95 apart across the ship, 90 to 210 above it, then clamped to
        // the field.
        const Vec2 T{std::clamp(v.w.playerPos.x + 95 * k + 30 * ux - 15, 40.0, v.W - 40),
                     std::clamp(v.w.playerPos.y - 90 - 120 * uy, 220.0, 740.0)};
        // The start speed is sqrt(2 * 230 * d), about 303 for d = 200. It is left unscaled so that
        // the stopping point holds.
        const Vec2 d = T - v.o;
        // A seed brakes at 230 units/s^2, so it stops at T.
        if (Bullet* b = v.w.fireBullet(v.o, headingOf(d),
                                       std::sqrt(460 * length(d)), BulletShape::Seed, 4, 0))
            b->radius = 8;
    }
    v.shotEvent(1);
    return 2.4;
}

void pushBeam(World& w, int owner, Vec2 origin, double angle, double turn, double width,
              double warn, double duration, std::uint8_t kind) {
    Beam b;
    // Callers give the shooter's id with a zero origin, or -1 with a point in field coordinates.
    b.ownerId = owner;
    b.origin = origin;
    b.angle = angle;
    b.turnRate = turn;
    b.width = width;
    b.warn = warn;
    b.duration = duration;
    b.kind = kind;
    w.beams.push_back(b);
}

double aimedBeam(Volley& v) {
    pushBeam(v.w, v.shooter.id, {0, 0}, v.aim, 0, 20, 0.65, 0.35, 0);
    return 1.6;
}

double sweepBeam(Volley& v) {
    // From 35 the beam swings to 105, from 145 to 75, so it passes straight down in both cases.
    // The rest of 4.6 s outlasts the 0.9 s warning and the sweep of about 2.7 s.
    const bool right = v.u() < 0.5;
    // The sweep covers 70 degrees.
    pushBeam(v.w, v.shooter.id, {0, 0}, right ? 35 : 145, right ? 26 : -26, 34, 0.9, 70.0 / 26, 0);
    return 4.6;
}

double lightning(Volley& v) {
    const double px = v.w.playerPos.x;
    const double x1 = std::clamp(px + 60 * v.u() - 30, 20.0, v.W - 20);
    pushBeam(v.w, -1, {x1, -20}, 90, 0, 24, 1.0, 0.45, 1);
    if (v.I > 1.5) {
        // The second bolt falls 40 to 100 to the right of the ship, so stepping right from the
        // first can run into it.
        const double x2 = std::clamp(px + 60 * v.u() + 40, 20.0, v.W - 20);
        pushBeam(v.w, -1, {x2, -20}, 90, 0, 24, 1.0, 0.45, 1);
    }
    return 1.5;
}

double lightningFan(Volley& v) {
    Enemy& s = v.shooter;
    s.charge = 1;
    s.pose = 1;
    const bool wide = v.I > 1.9;
    const int k = wide ? 4 : 3;
    const double spacing = wide ? 22 : 27;
    const double m = (k - 1) / 2.0;
    Vec2 E[2];
    // In state 4 the beams leave two points by turns; otherwise both entries are the same point
    // and the alternation has no effect.
    if (s.bossState == 4) {
        E[0] = s.pos + Vec2{0, -40} + turned(s, {-14, -28});
        E[1] = s.pos + Vec2{0, -40} + turned(s, {14, -28});
    } else {
        E[0] = E[1] = s.pos + turned(s, {97.0 * s.facing, -46});
    }
    // Aimed once from the first point, then fanned: three beams at -27, 0 and 27 degrees, four at
    // -33, -11, 11 and 33.
    const double a = v.w.aimAt(E[0]) + 12 * v.u() - 6;
    for (int j = 0; j < k; ++j)
        pushBeam(v.w, -1, E[j % 2], a + (j - m) * spacing, 0, 22, 1.0, 0.4, 1);
    return 2.2;
}

// --- through parts, studs and satellites ---

std::vector<int> childIds(const World& w, const Enemy& s, EnemyType type) {
    // Ids, not pointers, so callers can look each child up again after changing the world.
    std::vector<int> ids;
    for (const Enemy& c : w.enemies)
        if (c.alive && c.parentId == s.id && c.type == type) ids.push_back(c.id);
    return ids;
}

double partVolley(Volley& v, Atk kind) {
    // Both turret kinds fall through to Turret. The same value later decides whether the beast was
    // ever built with such parts.
    const PartKind K = kind == Atk::PincerStreams ? PartKind::Pincers
                       : kind == Atk::FinFans     ? PartKind::Fin
                                                  : PartKind::Turret;
    bool fired = false;
    for (std::size_t i = 0; i < v.w.enemies.size(); ++i) {
        const Enemy& p = v.w.enemies[i];
        if (!p.alive || p.parentId != v.shooter.id || p.type != EnemyType::Part ||
            p.kind != static_cast<int>(K))
            continue;
        // Every matching part fires the whole pattern from its own place, in the volley's colour
        // and not its own.
        Enemy copy = p;
        copy.bulletColor = v.colour;
        const double a = v.w.aimAt(p.pos);
        switch (kind) {
        case Atk::TurretFans: v.w.firePattern(copy, Pattern::Fan, v.X + 3, 28, 175, a); break;
        case Atk::TurretCross:
            // Each side sends its fan across the field, not at the ship.
            v.w.firePattern(copy, Pattern::Fan, v.X + 5, 70, 160, p.partOffset.x > 0 ? 110 : 70);
            break;
        case Atk::PincerStreams:
            // The two streams pass 8 degrees to either side of the ship and pen it in.
            v.w.firePattern(copy, Pattern::Stream, v.X + 2, 0, 230, a - 8);
            v.w.firePattern(copy, Pattern::Stream, v.X + 2, 0, 230, a + 8);
            break;
        default:
            for (int k = 0; k < 6; ++k) v.fire(copy.pos, a - 50 + 20 * k, 140 + 10 * k, BulletShape::Orb);
            break;
        }
        fired = true;
    }
    if (!fired) {
        const BeastSpec& row = beastFor(v.shooter.kind);
        // Tells a beast whose parts were destroyed from one that never had any: the first only
        // rests briefly, the second fires a plain fan instead.
        const bool hadThem = std::any_of(row.parts.begin(), row.parts.end(),
                                         [&](const PartSpec& ps) { return ps.kind == K; });
        if (hadThem) return 0.4;  // all shot off
        v.fan(v.X + 5, 60, 170, v.aim);
    }
    return kind == Atk::TurretCross ? 1.8 : 1.2;
}

double studVolley(Volley& v) {
    Enemy& s = v.shooter;
    bool any = false;
    for (int k = 0; k < 8; ++k) {
        // Each stud cools down by itself, so a volley soon after another fires only those that are
        // ready.
        double& cool = s.partTimers[static_cast<std::size_t>(k)];
        if (cool > 0) continue;
        // Studs on the lower half of an ellipse round the collar.
        const double t = 18 + k * 144.0 / 7;
        const Vec2 P = s.pos + Vec2{66 * std::cos(t * kRad), 62 + 24 * std::sin(t * kRad)};
        const double a = v.w.playerAlive ? v.w.aimAt(P) : 90;
        // The stud's outward angle is bent 35 percent of the way toward the ship: t = 18 with the
        // ship at 90 gives 18 + 25.2 = 43.2.
        v.fire(P, t + 0.35 * wrap(a - t), 160 + 10 * (k % 2), BulletShape::Drop);
        cool = 2.5;
        any = true;
    }
    // With every stud still cooling the turn is not wasted; the ring and its own rest time are
    // used.
    if (!any) return accelRing(v);
    v.shotEvent(s.pos + Vec2{0, 62}, 1);
    return 2.0;
}

double satelliteVolley(Volley& v) {
    std::vector<int> ids = childIds(v.w, v.shooter, EnemyType::Satellite);
    if (ids.empty()) return aimedBurst(v);
    const int c = std::min(v.I > 1.6 ? 6 : 4, static_cast<int>(ids.size()));
    for (int pick = 0; pick < c; ++pick) {
        // The small subtraction keeps the index below the size. Erasing the pick afterwards means
        // no satellite is chosen twice.
        const int i = static_cast<int>((ids.size() - 0.000001) * v.u());
        const int id = ids[static_cast<std::size_t>(i)];
        ids.erase(ids.begin() + i);
        const Enemy* sat = v.w.find(id);
        if (!sat) continue;
        const Vec2 at = sat->pos;
        const double h = sat->heading;
        // Fires broadside, a pair to each side of the satellite's heading.
        for (int s = -1; s <= 1; s += 2) {
            const double j1 = 12 * v.u() - 6;
            v.w.fireBullet(at, h + 90 * s - 12 + j1, 135 * v.w.bulletSpeedMul(), BulletShape::Drop, 1, 0);
            const double j2 = 12 * v.u() - 6;
            v.w.fireBullet(at, h + 90 * s + 12 + j2, 150 * v.w.bulletSpeedMul(), BulletShape::Drop, 1, 0);
        }
        v.shotEvent(at, 1);
    }
    return 2.2;
}

double veilCloud(Volley& v) {
    Vec2 src = v.o;
    int best = -1;
    for (const Enemy& c : v.w.enemies) {
        if (!c.alive || c.parentId != v.shooter.id || c.type != EnemyType::Satellite) continue;
        // The satellite with the highest kind is the source; without satellites it stays the
        // volley's origin.
        if (c.kind > best) {
            best = c.kind;
            src = c.pos;
        }
    }
    // The veil ends 150 above the ship, and never below y 528.
    const Vec2 T{v.w.playerPos.x, std::min(v.w.playerPos.y - 150, 528.0)};
    const Vec2 d = T - src;
    // The veil drifts toward the ship, spreading and growing as it goes.
    for (int k = 0; k < 16; ++k) {
        const double f = k / 15.0;
        // The sideways scatter grows from 60 each way at the source to 210 at the far end.
        const double sx = (300 * v.u() - 150) * (f + 0.4);
        const double sy = 80 * v.u() - 40;
        v.w.pushEvent(EventKind::Veil, src + d * f + Vec2{sx, sy}, 170 + 90 * f, k);
    }
    for (int k = 0; k < 6; ++k) {
        const double dx = 60 * v.u() - 30;
        const double dy = 60 * v.u() - 30;
        v.w.pushEvent(EventKind::Dust, src + Vec2{dx, dy}, 40);
    }
    const double a = v.w.aimAt(src);
    for (double off : {-28.0, -14.0, 0.0, 14.0, 28.0}) v.fire(src, a + off, 95, BulletShape::Dot);
    // Three slower balls follow, set off by 7 degrees so that they fly between the lines of the
    // five dots.
    for (double off : {-22.0, 0.0, 22.0}) v.fire(src, a + 7 + off, 80, BulletShape::BigOrb);
    return 2.6;
}

double coreHold(Volley& v) {
    for (const Enemy& c : v.w.enemies) {
        if (c.alive && c.parentId == v.shooter.id && c.type == EnemyType::Part &&
            c.kind == static_cast<int>(PartKind::Core)) {
            // binWait serves as the hold time, and the rest returned is 0.9 s longer, so the next
            // attack waits until the hold is over. In phase 2 that is 3.0 and 3.9.
            v.shooter.binWait = 2.4 + 0.3 * v.shooter.fightPhase;
            return v.shooter.binWait + 0.9;
        }
    }
    return aimedBurst(v);
}

double launchParts(Volley& v) {
    if (v.shooter.type != EnemyType::Boss) return 1.0;
    // Up to eight parts with eyeGlow at 0 or below, which leaves out those already launched.
    std::vector<int> ids;
    for (const Enemy& c : v.w.enemies)
        if (ids.size() < 8 && c.alive && c.parentId == v.shooter.id &&
            c.type == EnemyType::Part && c.eyeGlow <= 0)
            ids.push_back(c.id);
    for (int i = static_cast<int>(ids.size()) - 1; i >= 1; --i) {
        // A shuffle from the back. Adding 0.999 rather than 1 keeps j at i or below.
        const int j = static_cast<int>(v.u() * (i + 0.999));
        std::swap(ids[static_cast<std::size_t>(i)], ids[static_cast<std::size_t>(j)]);
    }
    // One more part per fight phase, limited by what is left. Setting eyeGlow just above 0 marks
    // the part as launched.
    const int n = std::min(v.shooter.fightPhase + 2, static_cast<int>(ids.size()));
    for (int i = 0; i < n; ++i)
        if (Enemy* p = v.w.find(ids[static_cast<std::size_t>(i)])) p->eyeGlow = 1.0 / 120;
    return 3.6;
}

// --- summons ---

double seekerTrio(Volley& v) {
    for (int k = -1; k <= 1; ++k)
        v.w.spawnInsect(0, {v.o.x + 40 * k, v.o.y + 20}, Move::Seek, -1).targetable = true;
    return 3.2;
}

double seeker(Volley& v) {
    v.w.spawnInsect(1, v.o, Move::Seek, -1).targetable = true;
    return 2.6;
}

double spores(Volley& v) {
    for (double dx : {-30.0, 30.0}) {
        Enemy& s = v.w.spawnEnemy(EnemyType::Spore, v.o + Vec2{dx, 20});
        s.move = Move::Straight;
        s.targetable = true;
        const double vx = 80 * v.u() - 40;
        s.vel = {vx, 50};
    }
    return 2.0;
}

double pups(Volley& v) {
    const int m = v.X / 2 + 2;
    const double r = v.shooter.radius;
    for (int j = 0; j < m; ++j) {
        // Centres the row: two pups get -0.5 and 0.5, three get -1, 0 and 1.
        const double off = j - (m - 1) / 2.0;
        Enemy& p = v.w.spawnEnemy(EnemyType::Small, v.o + Vec2{28 * off, 0.5 * r});
        if (!p.alive) break;
        p.move = Move::Drift;
        p.kind = int(SmallKind::Pup);
        const double s = 100 + 30 * v.u();
        // The pups fan out around straight down, two of them near 73 and 107 degrees, each up to 8
        // off.
        const double d = 90 + 34 * off + 16 * v.u() - 8;
        p.vel = fromAngle(d) * s;
        p.spin = p.vel.x >= 0 ? 320 : -320;
        p.scoreValue = 400;
        // Scales the hit points the spawn gave, so they keep any scaling already in them.
        p.hp = p.maxHp = 1.6 * p.hp;
        p.targetable = true;
        p.radius = 18;
        p.world = v.shooter.world;
    }
    v.w.pushEvent(EventKind::Dust, v.o + Vec2{0, 0.5 * r}, 1.2 * r);
    return 2.4;
}

double eggs(Volley& v) {
    const int m = v.X / 2 + 2 + (v.I > 1.6 ? 1 : 0);
    const double r = v.shooter.radius;
    for (int j = 0; j < m; ++j) {
        const double off = j - (m - 1) / 2.0;
        Enemy& e = v.w.spawnEnemy(EnemyType::Small, v.o + Vec2{22 * off, 0.4 * r});
        if (!e.alive) break;
        e.move = Move::Drift;
        e.kind = int(SmallKind::Egg);
        e.targetable = true;
        e.radius = 11;
        e.scoreValue = 150;
        // The outer eggs drift outward, 55 per step from the middle, with up to 25 of scatter.
        const double vx = 55 * off + 50 * v.u() - 25;
        const double vy = 120 + 40 * v.u();
        e.vel = {vx, vy};
        e.spin = 400 * v.u() - 200;
        e.hp = e.maxHp = 3;
        e.anchor.y = 330 + 350 * v.u();  // where it lands and hatches
    }
    return 2.2;
}

double minionWall(Volley& v) {
    const bool first = v.shooter.fightPhase == 0;
    const int gapLen = first ? 3 : 2;
    // Just under 8 or 9, so g ends at 7 with a gap of three or at 8 with a gap of two. Either way
    // the gap lies wholly within the ten places.
    const int g = static_cast<int>((first ? 7.999999 : 8.999999) * v.u());
    const int beast = v.beastIndex();
    const int owner = v.shooter.id;
    for (int k = 0; k < 10; ++k) {
        if (k >= g && k < g + gapLen) continue;
        // Ten places evenly spread from 34 to W - 34, starting above the field.
        Enemy& m = v.w.spawnEnemy(EnemyType::Minion, {34 + k * (v.W - 68) / 9, -40});
        if (!m.alive) break;
        m.kind = beast;
        m.move = Move::Weave;
        m.parentId = owner;
        m.scoreValue = 120;
        m.pattern = Pattern::None;
        m.targetable = false;
        m.hp = m.maxHp = 3;
        m.moveParam = 14 + 8 * v.u();
        m.radius = 15;
        m.speed = 175 + 45 * v.u();
        m.age = -1.1 * v.u();  // held back a moment before it enters
    }
    v.w.pushBeastCall(v.shooter.pos, v.shooter.radius, BeastCall::Surprise);
    return 2.6;
}

double minions(Volley& v) {
    const BMove style = beastFor(v.shooter.kind).bmove;
    const int beast = v.beastIndex();
    const int owner = v.shooter.id;
    if (style == BMove::Bison || style == BMove::Rat) {
        // Runners cross the field from the sides, three at most.
        const int live = static_cast<int>(childIds(v.w, v.shooter, EnemyType::Minion).size());
        // With three runners alive this is 0 and none are added; the call below is still made.
        const int n = std::min(2, 3 - live);
        for (int j = 0; j < n; ++j) {
            // The side follows the parity of the whole second plus j, so two runners of one call
            // come from opposite sides and no draw is spent.
            const int side = (static_cast<long>(v.w.time) + j) % 2 != 0 ? 1 : -1;
            const double y0 = 200 + 120 * j + 60 * v.u() - 30;
            const double y = y0 < 180 ? 180 : std::min({y0, v.w.playerPos.y - 200, 460.0});
            Enemy& m = v.w.spawnEnemy(EnemyType::Minion, {side > 0 ? -50 : v.W + 50, y});
            if (!m.alive) break;
            m.move = Move::Straight;
            m.kind = beast;
            m.parentId = owner;
            m.vel = {(190 + 50 * v.u()) * side, 0};
            m.radius = 22;
            m.pattern = Pattern::None;
            m.targetable = false;
            m.hp = m.maxHp = 2.2 * m.hp;
            // A negative age holds the second runner back a little behind the first.
            m.age = -0.35 * j;
            v.w.pushEvent(EventKind::Dust, m.pos, 50);
        }
    } else {
        const int m = v.X / 2 + 2;
        for (int j = 0; j < m; ++j) {
            Enemy& s = v.w.spawnEnemy(EnemyType::Minion, v.o);
            if (!s.alive) break;
            s.kind = beast;
            s.move = Move::Seek;
            s.parentId = owner;
            s.targetable = true;
            // They leave in a fan with 50 degrees between them, two at 65 and 115, before seeking
            // the ship.
            s.vel = fromAngle(90 + 50 * (j - (m - 1) / 2.0)) * 170;
            s.age = -0.18 * j;
        }
    }
    v.w.pushBeastCall(v.o, v.shooter.radius, BeastCall::Special);
    return 2.4;
}

double crabToss(Volley& v) {
    v.shooter.pawSwipe = 1;
    const int c = v.I > 1.9 ? 3 : 2;
    for (int i = 0; i < c; ++i) {
        Vec2 at;
        // Up to ten tries to land a crab more than 130 from the ship; the last try is used even if
        // it is nearer.
        for (int tries = 0; tries < 10; ++tries) {
            const double x = 60 + (v.W - 120) * v.u();
            const double shore = lakeShoreY(x) + 50;  // the beach below the shore line
            const double y = shore + (650 - shore) * v.u();
            at = {x, y};
            if (dist2(at, v.w.playerPos) > 130 * 130) break;
        }
        // Each crab flies 0.15 s longer than the one before, so they land one after another.
        bossHooks().launchCrab(v.w, v.o, at, 0.85 + 0.15 * i);
    }
    v.w.pushEvent(EventKind::Splash, v.o, 30);
    return 2.0;
}

// --- timed moves: set a member, the boss brain plays it out ---

double timedMove(Volley& v, Atk kind) {
    Enemy& s = v.shooter;
    const bool boss = s.type == EnemyType::Boss;
    switch (kind) {
    case Atk::Spiral:
        s.timer = 1.6;
        s.spin = 360 * v.u();
        return 2.4;
    case Atk::SpiralShort:
        s.timer = 0.75;
        return 1.5;
    case Atk::Lunge:
        // The ship's x is taken now, so the lunge goes where the ship was when the move began.
        s.moveParam = v.w.playerPos.x;
        s.lungeTime = 1.8;
        s.lungeFrom = s.pos;
        return 2.6;
    case Atk::EyeBeams:
        // A tiny value above 0 starts the move, and the test keeps a second call from restarting
        // one under way. The rest is returned either way.
        if (boss && s.eyeGlow <= 0) s.eyeGlow = 0.001;
        return 3.2;
    case Atk::Plunge:
        if (boss && s.plungeTime <= 0) s.plungeTime = 0.001;
        return 6.2;
    case Atk::Snap:
        if (s.clawTimer <= 0) s.clawTimer = 1.1;
        v.w.pushBeastCall(v.o, s.radius, BeastCall::Special);
        return 2.6;
    default:  // TailSweep
        if (boss && s.tailTime <= 0) {
            s.tailTime = 0.001;
            // Drawn only when a sweep really starts, so a refused call leaves the generator alone.
            s.tailSide = v.u() < 0.5 ? 1 : -1;
        }
        return 6.0;
    }
}

double attackPlain(World& w, Enemy& shooter, Atk kind, Vec2 origin, std::uint8_t colour,
                   double intensity) {
    // Turns away numbers past the last volley kind, which bossAttackForTest can pass in. A kind
    // added after ArcFountain would be stopped here, so this bound must move with it.
    if (static_cast<int>(kind) > static_cast<int>(Atk::ArcFountain)) return 1.2;
    // aim is measured once from the given origin, before a volley such as shells moves v.o.
    Volley v{.w = w, .shooter = shooter, .copy = shooter, .o = origin, .colour = colour,
             .I = intensity, .aim = w.aimAt(origin), .X = w.extraShots(), .W = w.fieldW};
    v.copy.pos = origin;
    v.copy.bulletColor = colour;
    switch (kind) {
    case Atk::TwinRing: return twinRing(v);
    case Atk::AimedBurst: return aimedBurst(v);
    case Atk::TurretFans:
    case Atk::TurretCross:
    case Atk::PincerStreams:
    case Atk::FinFans: return partVolley(v, kind);
    case Atk::AimedBeam: return aimedBeam(v);
    case Atk::SweepBeam: return sweepBeam(v);
    case Atk::TwinFans: return twinFans(v);
    case Atk::BurstBalls: return burstBalls(v);
    case Atk::TossRain: return tossRain(v);
    case Atk::SeekerTrio: return seekerTrio(v);
    case Atk::GapRings: return gapRings(v);
    case Atk::HomingPair: return homingPair(v);
    case Atk::DropWall: return dropWall(v);
    case Atk::Lightning: return lightning(v);
    case Atk::BurstFan: return burstFan(v);
    case Atk::AccelRing: return accelRing(v);
    case Atk::Spores: return spores(v);
    case Atk::Seeker: return seeker(v);
    case Atk::RisingHomers: return risingHomers(v);
    case Atk::Pups: return pups(v);
    case Atk::CoreHold: return coreHold(v);
    case Atk::Eggs: return eggs(v);
    case Atk::MinionWall: return minionWall(v);
    case Atk::StudVolley: return studVolley(v);
    case Atk::SatelliteVolley: return satelliteVolley(v);
    case Atk::VeilCloud: return veilCloud(v);
    case Atk::Minions: return minions(v);
    case Atk::Drips: return drips(v);
    case Atk::IceShards: return iceShards(v);
    case Atk::Seeds: return seeds(v);
    case Atk::Shells: return shells(v);
    case Atk::LaunchParts: return launchParts(v);
    case Atk::ClosingFan: return closingFan(v);
    case Atk::CrabToss: return crabToss(v);
    case Atk::LightningFan: return lightningFan(v);
    case Atk::SpiralBloom: return spiralBloom(v);
    case Atk::PartingFan: return partingFan(v);
    case Atk::MortarFan: return mortarFan(v);
    case Atk::ImplodeRing: return implodeRing(v);
    case Atk::MeteorShower: return meteorShower(v);
    case Atk::Meteor: return meteor(v);
    case Atk::WaveStream: return waveStream(v);
    case Atk::ArcFountain: return arcFountain(v);
    case Atk::Spiral:
    case Atk::SpiralShort:
    case Atk::Lunge:
    case Atk::EyeBeams:
    case Atk::Plunge:
    case Atk::Snap:
    case Atk::TailSweep: return timedMove(v, kind);
    default: return 1.0;  // None and the antler style's own moves fire nothing here
    }
}

}  // namespace

double attack(World& w, Enemy& shooter, Atk kind, Vec2 origin, std::uint8_t colour,
              double intensity) {
    // Bosses and parts lead to a beast row through different members; other shooters get -1 and no
    // family look.
    const int beast = shooter.type == EnemyType::Boss   ? shooter.kind
                      : shooter.type == EnemyType::Part ? shooter.slot
                                                        : -1;
    // The override belongs to the world, not to the volley, so it is set just for this call and
    // reset below. Left in place it would carry over to bullets of other shooters.
    w.bulletShapeOverride =
        beast >= 0 ? familyLook(beastFor(beast), kind) : BulletShape::NoShape;
    const double r = attackPlain(w, shooter, kind, origin, colour, intensity);
    w.bulletShapeOverride = BulletShape::NoShape;
    return r;
}

double bossAttackForTest(World& world, Enemy& e, int kind) {
    // Only the low byte of kind is used, at the lowest intensity step, from the enemy's own
    // position.
    return attack(world, e, static_cast<Atk>(kind & 0xff), e.pos, 0, 1.0);
}

}  // namespace game
