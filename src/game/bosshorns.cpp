// The hand-built fights of the meteor rhino, which stamps, vanishes and
// charges across the field, and the star stag, which rams, sweeps its
// antlers and hurts on contact with its tines. Neither makes regular
// attacks: both hold the cadence's timer up every step.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/anatomy.h"
#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

// Two state machines that work out a fight from bossState and stateTime and write their movement
// into the aim, leaving the caller to apply it. The rhino loops through walking in, stamping,
// vanishing, warning and charging, with facing deciding which side it uses next. The stag stands
// at a home point, alternates ramming and sweeping by its attack table and settles before starting
// over. Both switch states through toState.
constexpr double dt = kTick;
using std::numbers::pi;

void toState(Enemy& e, int s) {
    e.bossState = s;
    // The zero is also a signal: rhinoStyle takes it as the first step of a state and does that
    // state's setup then.
    e.stateTime = 0;
}

// With the ship gone, states still need a point to face, so a place low in the middle stands in.
Vec2 shipOr(const World& w) { return w.playerAlive ? w.playerPos : Vec2{w.fieldW / 2, 680}; }

// A fan of fire from the horn with a lane left open straight at the ship.
void fireFan(World& w, const Enemy& e, Vec2 M) {
    const double aim = w.aimAt(M);
    const int extra = w.extraShots();
    for (int i = 0; i < extra + 6; ++i) {
        // Slots 15 degrees apart, centred on the ship. With no extra shots the two at 7.5 either
        // side are skipped and four remain; with one extra the middle slot is skipped and six
        // remain. The 3 degree jitter below cannot close the lane.
        const double o = (i - (extra + 5) / 2.0) * 15;
        if (std::fabs(o) < 9) continue;
        const double r = w.rng.uniform(), r2 = w.rng.uniform();
        // One draw sets both values, so slower flames get the larger last argument: 175 with 5,
        // down to 115 with 13.
        w.fireBullet(M, aim + o + 6 * r2 - 3, (175 - 60 * r) * w.bulletSpeedMul(), BulletShape::Fire, e.bulletColor,
                     5 + 8 * r);
    }
    w.pushEvent(EventKind::EnemyShot, M, 0, 1);
}

}  // namespace

void rhinoStyle(World& w, Enemy& e, BossAim& aim) {
    const double W = w.fieldW;
    e.attackWindow = 0;
    e.hidden = false;
    e.rotation = 0;
    e.fireTimer = std::max(e.fireTimer, 1.0);
    // Fades over 40 steps; the charge sets it back to 1 while near the ship.
    e.pose = std::max(e.pose - 0.025, 0.0);
    // Has to be read before stateTime advances, or no state would ever see its first step.
    const bool first = e.stateTime <= 1e-9;
    e.stateTime += dt;
    const double t = e.stateTime;
    const auto at = [&](double x) { return t >= x && t - dt < x; };
    const Vec2 P = shipOr(w);
    aim.target = e.pos;
    switch (e.bossState) {
    case 0: {
        if (first) {
            e.styleValue = 170 + 150 * w.rng.uniform();
            const double r2 = w.rng.uniform();
            const bool fromRight = e.facing < 1;
            e.goalX = ((fromRight ? 350 : 150) + 100 * r2) * W / 600;
            e.pos = {fromRight ? W + 190 : -190, e.styleValue};
        }
        const double d = e.goalX - e.pos.x;
        // Brakes near the goal: 330 from about 86 units out, 100 at 20 units, and never under 30,
        // so it does arrive.
        const double speed = std::min(3.5 * std::fabs(d) + 30, 330.0);
        // The clamp limits the move to one step's distance, so the goal is not overshot.
        aim.target = {e.pos.x + std::clamp(d, -speed * dt, speed * dt), e.styleValue};
        if (std::fabs(d) < 3) {
            e.facing = e.pos.x < P.x ? 1 : -1;
            toState(e, 1);
        }
        break;
    }
    case 1: {
        // Stamping: dust, veil clouds around it and fire fans from the horn.
        const Vec2 M{e.pos.x + 52 * e.facing, e.pos.y + 62};
        if (std::fmod(t, 0.1) < dt) w.pushEvent(EventKind::Dust, {M.x + 52 * w.rng.uniform() - 26, M.y}, 46);
        constexpr double kVeils[4] = {0.35, 0.95, 1.55, 2.15};
        constexpr int kVeilLook[4] = {2, 3, 3, 2};
        for (int i = 0; i < 4; ++i) {
            if (!at(kVeils[i])) continue;
            const double r1 = w.rng.uniform(), r2 = w.rng.uniform();
            w.pushEvent(EventKind::Veil, {e.pos.x + 300 * r1 - 150, e.pos.y + 120 * r2 - 30},
                        230 + 40 * e.fightPhase, 0, kVeilLook[i]);
        }
        if ((at(0.7) || at(1.8) || (e.fightPhase >= 1 && at(1.25))) && w.playerAlive) fireFan(w, e, M);
        if (at(1.35)) w.pushBeastCall(e.pos, e.radius, BeastCall::Attack);
        // Ends at 2.7, 2.5 or 2.3 s by phase, always after the last veil at 2.15 s.
        if (t > 2.7 - 0.2 * e.fightPhase) toState(e, 2);
        break;
    }
    case 2:
        if (t > 0.45) e.hidden = true;
        if (t > 1.2) {
            // The next side is drawn here, before state 3, which uses facing to pick the starting
            // edge.
            e.facing = w.rng.uniform() < 0.5 ? 1 : -1;
            toState(e, 3);
        }
        break;
    case 3: {
        e.hidden = true;
        if (first) {
            const double x0 = e.facing >= 1 ? -190 : W + 190;
            // Starts from 160 above to 60 below the ship, kept within 160 to 680.
            const double y0 = std::clamp(P.y + 220 * w.rng.uniform() - 160, 160.0, 680.0);
            // Worked out as if running right, then mirrored for the left. The 26 degree limit also
            // keeps chargeDir.x far from zero, which the dust position below divides by.
            double a = std::clamp(std::atan2(P.y - y0, std::fabs(P.x - x0)) / kRad, -26.0, 26.0);
            if (e.facing < 1) a = 180 - a;
            e.startPos = {x0, y0};
            e.chargeDir = fromAngle(a);
            e.pos = e.startPos;
            w.pushBeastCall(e.pos, e.radius, BeastCall::Special);
        }
        if (std::fmod(t, 0.09) < dt) {
            // Warning dust where the charge will enter the field.
            const double edge = e.facing >= 1 ? 18 : W - 18;
            const double r1 = w.rng.uniform(), r2 = w.rng.uniform();
            // Follows the charge line from the starting point outside to the field's edge, so the
            // dust marks where it will really come in.
            const double y = e.startPos.y + (edge - e.startPos.x) * e.chargeDir.y / e.chargeDir.x;
            w.pushEvent(EventKind::Dust, {edge + 28 * r1 - 14, y + 60 * r2 - 30}, 52);
        }
        aim.target = e.startPos;
        if (t > 1.3) toState(e, 4);
        break;
    }
    default: {
        // The direction is fixed since the warning, so the charge does not follow the ship: 430
        // units a second, 45 more per phase.
        aim.target = e.pos + e.chargeDir * ((430 + 45 * e.fightPhase) * dt);
        if (w.playerAlive && dist2(P, e.pos) < 230.0 * 230) e.pose = 1;
        if (std::fmod(t, 0.06) < dt) w.pushEvent(EventKind::Dust, {e.pos.x - 90 * e.facing, e.pos.y + 60}, 44);
        const Vec2 T = aim.target;
        if ((T.x > W + 190 && e.facing >= 1) || (T.x < -190 && e.facing <= -1) || T.y < -190 || T.y > 990) {
            // Turning round means the next entrance, walk or charge, comes from the side it just
            // left by.
            e.facing = -e.facing;
            // From phase 1 on it may charge again at once from where it ran out.
            toState(e, e.fightPhase >= 1 && w.rng.uniform() < 0.35 ? 3 : 0);
        }
        break;
    }
    }
    if (e.pos.x < -70 || e.pos.x > W + 70) e.hidden = true;
}

void stagStyle(World& w, Enemy& e, const BeastSpec& spec, double c, BossAim& aim) {
    const double cx = w.fieldW / 2;
    const Vec2 home{cx, 300};
    e.attackWindow = 0;
    e.charge = 0;
    e.fireTimer = std::max(e.fireTimer, 1.0);
    e.home = home;
    e.stateTime += dt;
    const double t = e.stateTime;
    const auto at = [&](double x) { return t >= x && t - dt < x; };
    const Vec2 P = shipOr(w);
    const double h = std::clamp(0.05 * (P.x - cx), -9.0, 9.0);
    // The tine test at the end uses this position from the start of the step, together with the
    // newly set rotation.
    const Vec2 from = e.pos;
    switch (e.bossState) {
    case 0:
        aim.target = {cx + 4 * std::sin(0.7 * c), 300 + 3 * std::sin(1.1 * c)};
        e.rotation += (h - e.rotation) * 0.025;
        e.antlerPitch -= e.antlerPitch / 30;
        // A volley every 1.5 s in phase 0 and every 0.9 s in phase 2, but not in the first half
        // second of the state.
        if (std::fmod(t, 1.5 - 0.3 * e.fightPhase) < dt && t > 0.5) tineVolley(w, e, e.fightPhase + 1);
        if (t > 3 - 0.5 * e.fightPhase && w.playerAlive) {
            // Ram and sweep work from this stored position, so a ship that moves on is not
            // followed.
            e.moveFrom = P;
            w.pushBeastCall(e.pos, e.radius, BeastCall::Special);
            // sigCount alternates the phase's two attacks; StyleMoveB leads to the sweep and
            // anything else to the ram.
            const Atk next = spec.attacks[std::clamp(e.fightPhase, 0, 2)][e.sigCount % 2];
            e.sigCount += 1;
            toState(e, next == Atk::StyleMoveB ? 5 : 1);
        }
        break;
    case 1: {
        // Lowers the head toward where the ship was.
        const double s = smooth(t / 0.8);
        aim.target = {cx, 300 - 16 * s};
        e.charge = s;
        e.antlerPitch = -14 * s;
        const double a = std::clamp(-std::atan2(e.moveFrom.x - cx, e.moveFrom.y - 300) / kRad, -30.0, 30.0);
        e.rotation += (a / 2 - e.rotation) / 30;
        if (t > 0.8) toState(e, 2);
        break;
    }
    case 2: {
        const Vec2 D = e.moveFrom - home;
        // At least 1, so the division by L below holds even with the ship at the home point.
        const double L = std::max(length(D), 1.0);
        // Goes 55 percent of the way, at most 200 units: 165 for a ship 300 away, 200 for one 500
        // away.
        const double reach = std::min(0.55 * L, 200.0);
        const double s = smooth(t / 0.45);
        aim.target = home + D * (reach / L * s);
        e.antlerPitch = 164 * s - 14;  // the antlers toss up
        const double a = std::clamp(-std::atan2(D.x, D.y) / kRad, -30.0, 30.0);
        const double wobble = t > 0.45 ? 22 * std::sin(2 * pi * (t - 0.45)) * (a < 0 ? 1 : -1) : 0;
        e.charge = 1 - s / 2;
        // Starts at half of a, the lean state 1 was moving toward, so the ram carries on from
        // there.
        e.rotation = (0.5 + s / 2) * a + wobble;
        if (at(0.4)) w.pushEvent(EventKind::Dust, {e.pos.x, e.pos.y + 90}, 70);
        if (t > 0.95) toState(e, 3);
        break;
    }
    case 3:
        aim.target = e.pos + (home - e.pos) * 0.05;
        e.antlerPitch -= e.antlerPitch / 24;
        e.rotation += (h - e.rotation) / 30;
        if (t > 0.8) toState(e, 4);
        break;
    case 4:
        aim.target = home;
        // The shake dies out exactly as the state ends at 0.7 s, leaving the lean h for state 0.
        e.rotation = h + 9 * std::sin(26 * t) * (1 - t / 0.7);
        if (at(0.15)) tineVolley(w, e, e.fightPhase + 3);
        if (t > 0.7) toState(e, 0);
        break;
    default: {
        // The antler sweep: a wind-up away from it, then a full turn and 22 more.
        aim.target = home;
        const double d = e.moveFrom.x < cx ? -1 : 1;
        if (t < 0.8) {
            const double s = smooth(t / 0.8);
            e.rotation = h - 22 * d * s;
            e.charge = s;
        } else {
            // Picks up at the wind-up's -22 and ends at 382 - 22 = 360 past h, so the body
            // finishes facing as it began.
            e.rotation = h - 22 * d + 382 * d * smooth((t - 0.8) / 1.8);
            e.charge = 0.4;
        }
        if (t > 2.6) {
            // Brings the turn back within 180 either way, so 365 becomes 5 and no whole turn is
            // left in the rotation.
            e.rotation = std::fmod(e.rotation, 360.0);
            if (e.rotation > 180) e.rotation -= 360;
            if (e.rotation < -180) e.rotation += 360;
            toState(e, 4);
        }
        break;
    }
    }
    if (!w.playerAlive) return;
    // Tilting the head shortens the tines' height: full at pitch 0, and pointing the other way
    // near the 150 degrees the ram reaches.
    const double pitch = std::cos(e.antlerPitch * kRad);
    for (int side : {-1, 1}) {
        for (const Vec2& tine : kStagTines) {
            const Vec2 p = from + turned(e, {(1.15 * tine.x + 20) * side, 1.15 * tine.y * pitch - 48});
            if (dist2(p, w.playerPos) >= 18.5 * 18.5) continue;
            // Touching while invulnerable does nothing. The break ends this antler's search at its
            // first touching tine; the other side is still tested.
            if (w.invulnTimer <= 0) w.hitPlayer();
            break;
        }
    }
}

}  // namespace game
