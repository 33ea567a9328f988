// The space otter's fight in its lake: it swims in, floats, leaps to a lake
// spot, swims hidden under the surface, comes up and dives again, and after
// a few surfacings breaches with a ring burst and swims off to come back.
// The frame places the otter exactly on the target.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/anatomy.h"
#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

constexpr double dt = kTick;
using std::numbers::pi;
constexpr double kRow = 556;  // where it enters and where a breach lands

void toState(Enemy& e, int s) {
    e.bossState = s;
    e.stateTime = 0;
}

// A new swimming direction turns the body round at once.
void face(Enemy& e, int facing) {
    if (facing != e.facing) e.rotation = std::fmod(e.rotation + 360, 360.0) - 180;
    e.facing = facing;
}

void wake(World& w, const Enemy& e, double t) {
    if (std::fmod(t, 0.09) < dt) w.pushEvent(EventKind::Dust, {e.pos.x - 70 * e.facing, e.pos.y + 44}, 34);
}

// What every step of the fight reads: the moment in its state and the
// figures the whole frame shares.
struct OtterMoment {
    bool first;      // the state's first frame
    double t;        // seconds in the state, this frame included
    double W;        // field width
    double Px;       // the ship's x, or the field's middle without a ship
    int surfacings;  // surfacings before the breach
    // True on the frame that passes x seconds into the state.
    bool at(double x) const { return t >= x && t - dt < x; }
};

// Swims in from a side to its first spot.
void swimIn(World& w, Enemy& e, BossAim& aim, const OtterMoment& m) {
    const bool first = m.first;
    const double t = m.t;
    const double W = m.W;
    if (first) {
        const double r = w.rng.uniform(), r2 = w.rng.uniform();
        const bool fromRight = r >= 0.5;
        e.facing = fromRight ? -1 : 1;
        e.goalX = ((fromRight ? 300 : 150) + 150 * r2) * W / 600;
        e.pos = {fromRight ? W + 150 : -150, kRow};
        e.waterLine = 0;
        e.rotation = 0;
    }
    const double d = e.goalX - e.pos.x;
    const double speed = std::min(4 * std::fabs(d) + 40, 360 + 40.0 * e.fightPhase);
    aim.target = {e.pos.x + std::clamp(d, -speed * dt, speed * dt), kRow};
    wake(w, e, t);
    if (std::fabs(d) < 3) toState(e, 1);
}

// Floating on its back: it may attack, then it leaps.
void floatOnBack(World& w, Enemy& e, BossAim&, const OtterMoment& m) {
    const bool first = m.first;
    const double t = m.t;
    e.attackWindow = 1;
    if (first && e.sigMove < 0) e.fireTimer = std::min(e.fireTimer, 0.45);
    if (t > 1.5 - 0.2 * e.fightPhase) {
        e.moveFrom = e.pos;
        e.moveTo = otterSpot(w, e.pos, false);
        if (std::fabs(e.moveTo.x - e.pos.x) > 30) e.facing = e.moveTo.x > e.pos.x ? 1 : -1;
        e.surfaceCount = 0;
        w.pushEvent(EventKind::Dust, {e.pos.x, e.pos.y + 44}, 60);
        toState(e, 2);
    }
}

// The leap to a lake spot, ending in a splash.
void leap(World& w, Enemy& e, BossAim& aim, const OtterMoment& m) {
    const double t = m.t;
    const double s = smooth(std::min(t, 1.0));
    aim.target = e.moveFrom + (e.moveTo - e.moveFrom) * s - Vec2{0, 95 * std::sin(s * pi)};
    e.rotation = turnToward(e.rotation, std::min(t / 0.35, 1.0) * otterHeading(e.facing, e.moveTo - e.moveFrom),
                            400);
    if (s > 0.85) {
        if (e.waterLine <= 0) w.pushEvent(EventKind::Splash, aim.target, 110, 1);
        e.waterLine = 1;
    } else {
        e.waterLine = 0;
    }
    e.surfacing = 0;
    if (t > 1.25) {
        const Vec2 old = e.moveTo;
        e.moveFrom = e.pos;
        e.moveTo = otterSpot(w, old, false);
        e.styleValue = std::clamp(length(e.moveTo - e.moveFrom) / 230, 1.0, 2.1);
        toState(e, 3);
    }
}

// Swims hidden under the surface to the next spot.
void swimUnder(World&, Enemy& e, BossAim& aim, const OtterMoment& m) {
    const bool first = m.first;
    const double t = m.t;
    const int surfacings = m.surfacings;
    e.hidden = true;
    e.waterLine = 1;
    e.surfacing = 0;
    const double s = smooth(t / e.styleValue);
    const Vec2 D = e.moveTo - e.moveFrom;
    const double len = length(D);
    const Vec2 unit = len > 1 ? D * (1 / len) : Vec2{0, 0};
    aim.target = e.moveFrom + D * s + Vec2{-unit.y, unit.x} * (14 * std::sin(2 * pi * s));
    if (first && std::fabs(D.x) > 20) face(e, D.x > 0 ? 1 : -1);
    if (dist2(aim.target, e.pos) > 0.3 * 0.3)
        e.rotation = turnToward(e.rotation, otterHeading(e.facing, aim.target - e.pos), 220);
    if (t > e.styleValue) toState(e, e.surfaceCount >= surfacings ? 7 : 4);
}

// Comes up at its spot and stays while it winds up.
void surface(World& w, Enemy& e, BossAim& aim, const OtterMoment& m) {
    const bool first = m.first;
    const double t = m.t;
    const double Px = m.Px;
    const Vec2 S = e.moveTo;
    if (first) {
        w.pushEvent(EventKind::Splash, {S.x, S.y + 34}, 60, 1);
        if (e.sigMove < 0) e.fireTimer = std::min(e.fireTimer, 0.55);
    }
    const double s = smooth(t / 0.45);
    aim.target = {S.x, S.y + 120 * (1 - s) + 2.5 * std::sin(3.1 * t)};
    e.waterLine = S.y + 34;
    e.rotation = turnToward(e.rotation, -std::clamp(0.07 * (Px - S.x), -18.0, 18.0), 90);
    e.facing = Px < S.x ? -1 : 1;
    e.hidden = s < 0.45;
    e.attackWindow = s >= 1 ? 1 : 0;
    // It stays up while it winds up an attack.
    if (t > 3 - 0.3 * e.fightPhase && e.charge < 0.3) {
        e.surfaceCount += 1;
        e.moveFrom = aim.target;
        toState(e, 5);
    }
}

// Dives again and sets off for the next spot.
void dive(World& w, Enemy& e, BossAim& aim, const OtterMoment& m) {
    const double t = m.t;
    const int surfacings = m.surfacings;
    const double s = smooth(t / 0.6);
    aim.target = {e.moveFrom.x, e.moveFrom.y + 120 * s};
    e.waterLine = e.moveFrom.y + 34;
    if (m.at(0.3)) w.pushEvent(EventKind::Splash, {e.moveFrom.x, e.moveFrom.y + 34}, 55, 1);
    if (t > 0.6) {
        e.moveFrom = e.moveTo;
        e.moveTo = otterSpot(w, e.moveFrom, e.surfaceCount >= surfacings);
        e.styleValue = std::clamp(length(e.moveTo - e.moveFrom) / 230, 1.0, 2.1);
        e.rotation = otterHeading(e.facing, e.moveTo - e.moveFrom);
        toState(e, 3);
    }
}

// The breach: a high leap from the shore spot toward the entry row.
void breach(World& w, Enemy& e, BossAim& aim, const OtterMoment& m) {
    const bool first = m.first;
    const double t = m.t;
    const double W = m.W;
    const Vec2 S = e.moveTo;
    const Vec2 land{std::clamp(S.x >= W / 2 ? S.x + 95 : S.x - 95, 90.0, W - 90), kRow};
    if (first) {
        face(e, S.x < land.x ? 1 : -1);
        e.moveFrom = e.pos;
        w.pushEvent(EventKind::Splash, S, 85, 1);
    }
    const double s = smooth(t / 0.85);
    aim.target = e.moveFrom + (land - e.moveFrom) * s - Vec2{0, 80 * std::sin(s * pi)};
    e.rotation = turnToward(e.rotation, (1 - s) * otterHeading(e.facing, land - e.moveFrom), 400);
    e.surfacing = std::min(2 * s + 0.5, 1.0);
    e.waterLine = s < 0.3 ? 1 : 0;
    if (t > 0.85) {
        w.pushEvent(EventKind::Dust, {aim.target.x, aim.target.y + 44}, 70);
        toState(e, 8);
    }
}

// Lands and bursts a ring with a gap toward the ship.
void ringBurst(World& w, Enemy& e, BossAim&, const OtterMoment& m) {
    const bool first = m.first;
    const double t = m.t;
    e.rotation = 0;
    e.waterLine = 0;
    if (first) w.pushBeastCall(e.pos, e.radius, BeastCall::Special);
    if (std::fmod(t, 0.12) < dt && t < 0.8) w.pushEvent(EventKind::Splash, {e.pos.x, e.pos.y - 10}, 40);
    if (m.at(0.4) && w.playerAlive) {
        // A ring with a gap toward the ship.
        const double a = w.aimAt(e.pos) + 60 * w.rng.uniform() - 30;
        const int m = 2 * w.extraShots() + 16;
        for (int i = 0; i < m; ++i) {
            const double theta = a + (i + 0.5) * 360 / m;
            if (std::fabs(angleDiff(theta, a)) < 15) continue;
            shoot(w, e.pos + fromAngle(theta) * 40, theta, i % 2 == 0 ? 120 : 130, BulletShape::Slime, 1, 0, 0);
        }
    }
    if (t > 1.05) toState(e, 9);
}

// Swims off the way it faces.
void swimOff(World& w, Enemy& e, BossAim& aim, const OtterMoment& m) {
    const double t = m.t;
    const double W = m.W;
    aim.target = {e.pos.x + (380 + 40 * e.fightPhase) * e.facing * dt, e.pos.y};
    wake(w, e, t);
    if (aim.target.x < -150 || aim.target.x > W + 150) toState(e, 10);
}

// Away (states 6, 10 and above) until it comes back.
void away(World&, Enemy& e, BossAim&, const OtterMoment& m) {
    const double t = m.t;
    e.hidden = true;
    if (t > 0.9 - 0.2 * e.fightPhase) toState(e, 0);
}

}  // namespace

void otterStyle(World& w, Enemy& e, BossAim& aim) {
    const double W = w.fieldW;
    const bool first = e.stateTime <= 1e-9;
    e.stateTime += dt;
    const double t = e.stateTime;
    e.hidden = false;
    e.attackWindow = 0;
    e.pawSwipe = std::max(e.pawSwipe - 1.0 / 54, 0.0);
    e.charge -= 0.7 * dt;
    if (e.charge > 0) {
        e.pose = std::max({e.pose - 2.5 * dt, e.charge, 0.0});
    } else {
        e.charge = 0;
        e.pose = std::max(e.pose - 2.5 * dt, 0.0);
    }
    const int surfacings = e.fightPhase < 2 ? 3 : 4;
    const double Px = w.playerAlive ? w.playerPos.x : W / 2;
    aim.target = e.pos;
    const OtterMoment m{.first = first, .t = t, .W = W, .Px = Px, .surfacings = surfacings};
    switch (e.bossState) {
    case 0: swimIn(w, e, aim, m); break;
    case 1: floatOnBack(w, e, aim, m); break;
    case 2: leap(w, e, aim, m); break;
    case 3: swimUnder(w, e, aim, m); break;
    case 4: surface(w, e, aim, m); break;
    case 5: dive(w, e, aim, m); break;
    case 7: breach(w, e, aim, m); break;
    case 8: ringBurst(w, e, aim, m); break;
    case 9: swimOff(w, e, aim, m); break;
    default: away(w, e, aim, m); break;
    }
    if (aim.target.x < -60 || aim.target.x > W + 60) e.hidden = true;
}

}  // namespace game
