// The hand-built fights of the hyena, the buffalo and the rat: where each
// goes on a step, and what it sets off on the way (kicked stones, warning
// lines, tail lashes). The frame places the beast exactly on the target.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/anatomy.h"
#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

// Moves three beasts by state machines or a running clock, writing each step's place to the aim
// target. The buffalo and the rat keep their state and its time on the enemy record; a change of
// state zeroes the time, and the next step sees that zero as the state's first frame and does its
// one-time draws and events. The same fields serve different states: styleValue carries the row to
// run on, and goalX a place to walk to or, for the rat underground, a waiting time. Jumps from one
// place to another happen out of view, off the sides or below a manhole.
constexpr double dt = kTick;
using std::numbers::pi;

double signOf(double d) { return d > 0 ? 1 : -1; }

// A walk toward goalX that slows down as it arrives, at most `top` units/s.
double walkX(double x, double goalX, double top) {
    // Speed falls with distance, but the 40 added to it makes the walk arrive: with top 420, 100
    // units away it runs at 420 and 10 units away at 80. Capping the step at the distance left
    // stops it from overshooting.
    const double d = goalX - x;
    return x + signOf(d) * std::min(std::fabs(d), std::min(4 * std::fabs(d) + 40, top) * dt);
}

// The lash's swing v (-1..1) and strength w at t seconds into the lash of k
// swings of p seconds each.
void lashSwing(double t, int k, double p, double* v, double* w) {
    // The wind-up swings v from 0 to -1 with no strength, so the tail cannot hit yet.
    if (t < 0.45) {
        *v = -std::sin(t / 0.45 * pi / 2);
        *w = 0;
        return;
    }
    const double q = (t - 0.45) / p;
    // Each whole q is the end of a swing, where v is -1 or 1 and the strength peaks. After the
    // last one v dies away within 0.4 of a swing. Three swings end at -1 and four at 1, so the
    // sign chosen by k keeps v from jumping; another odd k would need the same sign as 3.
    if (q <= k - 1)
        *v = -std::cos(pi * q);
    else
        *v = (k == 3 ? -1.0 : 1.0) * std::max(0.0, 1 - 2.5 * (q - (k - 1)));
    *w = *v * *v;
}

void toState(Enemy& e, int s) {
    e.bossState = s;
    e.stateTime = 0;
}

// Stones kicked up while the buffalo paws: small foes that tumble toward
// the ship, as many as the difficulty's extra shots plus one.
void kickStones(World& w, Enemy& e) {
    const double aim = w.aimAt(e.pos);
    for (int i = 0; i <= w.extraShots(); ++i) {
        // One draw sets size, speed and toughness together: u = 0 gives radius 5.5, base speed 170
        // and 2 hit points, u = 1 gives 14.5, 100 and 8.
        const double u = w.rng.uniform();
        Enemy& s = w.spawnEnemy(EnemyType::Small, {e.pos.x, e.pos.y + 0.6 * e.radius});
        if (!s.alive) return;
        s.move = Move::Drift;
        s.vel = fromAngle(aim + 56 * w.rng.uniform() - 28) * ((170 - 70 * u) * w.bulletSpeedMul());
        s.scoreValue = 120;
        s.targetable = true;
        s.spin = 480 * w.rng.uniform() - 240;
        s.scale = 0.55 + 0.9 * u;
        s.radius = 10 * s.scale;
        s.hp = s.maxHp = 2 + 6 * u;
        s.world = e.kind / 10;
    }
}

}  // namespace

// Works from the clock c alone, in turns of 16 s that alternate sides. The added 1.3 s skips the
// first entry, so at c = 0 it already stands in place. At c = 14.7 the side flips, when presence
// is 0 and the target lies 200 outside the field.
void hyenaStyle(World& w, Enemy& e, double c, BossAim& aim) {
    const double W = w.fieldW;
    const double k = c + 1.3;
    const long m = static_cast<long>(std::floor(k / 16));
    const double p = std::fmod(k, 16);
    e.runSide = m % 2 == 0 ? -1 : 1;
    const double presence = p < 1.3 ? smooth(p / 1.3) : (p <= 14.7 ? 1 : 1 - smooth((p - 14.7) / 1.3));
    const double x = 335 * presence - 200;
    aim.target = {e.runSide == -1 ? x : W - x, 300 + 120 * std::sin(0.45 * c) + 18 * std::sin(1.3 * c)};
    e.hidden = presence < 0.25;
    if (!w.playerAlive) return;
    // At least 30, so a ship beside or behind the head cannot turn the angle past the vertical.
    // The head then follows 60 % of that angle by at most a third of a degree a step.
    const double dx = std::max(e.runSide == -1 ? w.playerPos.x - e.pos.x : e.pos.x - w.playerPos.x, 30.0);
    const double want = std::clamp(0.6 * std::atan2(w.playerPos.y - e.pos.y, dx) / kRad, -8.0, 28.0);
    e.rotation += std::clamp(want - e.rotation, -1.0 / 3, 1.0 / 3);
}

// The states run 0, 3, 1, 2, 4 and back to 0: it paws, runs off the near side, waits behind a
// warning line, charges across and walks in again. Attacks are allowed only while it paws.
void bisonStyle(World& w, Enemy& e, BossAim& aim) {
    const double W = w.fieldW, r = e.radius;
    const bool first = e.stateTime <= 1e-9;
    e.attackWindow = 0;
    e.stateTime += dt;
    const double t = e.stateTime;
    // Kept from before the switch, so the dust below belongs to the state that moved the beast in
    // this step, even if the state has just changed.
    const int state = e.bossState;
    const auto every = [&](double period) { return std::fmod(t, period) < dt; };
    switch (state) {
    case 0: {
        e.attackWindow = 1;
        e.grow = 1 - 0.04 * (0.5 * std::sin(18 * t) + 0.5);
        if (every(0.12)) w.pushEvent(EventKind::Dust, {e.pos.x + 60 * w.rng.uniform() - 30, e.pos.y + 0.7 * r}, 34);
        if (every(1.1)) {
            const int s = e.pos.x >= W / 2 ? -1 : 1;  // snorts toward the far side
            w.pushEvent(EventKind::Snort, {e.pos.x + 132 * s, e.pos.y + 30}, 0, s);
        }
        if (t > 0.4 && t < 2.0 && every(0.24) && w.playerAlive) kickStones(w, e);
        if (t >= 0.9 && t - dt < 0.9) {
            const int n = e.sigCount++;
            // The count goes up once per pawing, so minions come on every third one.
            if (n % 3 == 1) bossHooks().attack(w, e, Atk::Minions, e.pos, 2, 1);
        }
        if (t > 2.3) {
            e.facing = e.pos.x >= W / 2 ? 1 : -1;
            toState(e, 3);
        }
        break;
    }
    case 3:
        aim.target = {e.pos.x + (300 + 120 * e.fightPhase) * e.facing * dt, e.pos.y};
        if (aim.target.x < -140 || aim.target.x > W + 140) {
            // Turned round here, so the charge comes from the side it left by: gone off the left,
            // it faces right and the line starts at x = 0.
            e.facing = -e.facing;
            toState(e, 1);
        }
        break;
    case 1: {
        if (first) {
            // The row is taken from the ship once and kept for line and charge, so moving away
            // after the warning appears works.
            e.styleValue = w.playerAlive ? std::clamp(w.playerPos.y, 220.0, 730.0) : 500;
            Beam b;
            b.ownerId = -1;
            b.origin = {e.facing > 0 ? 0 : W, e.styleValue};
            b.angle = e.facing > 0 ? 0 : 180;
            b.width = 1.5 * r;
            b.warn = (W + 280) / 420 + 1.4;  // the wait and a whole crossing at the slowest charge
            b.duration = 0;
            w.beams.push_back(b);
        }
        aim.target = {e.facing > 0 ? -140 : W + 140, e.styleValue};
        e.rotation = e.facing > 0 ? -90 : 90;
        if (t > 1.4) toState(e, 2);
        break;
    }
    case 2:
        aim.target = {e.pos.x + (420 + 50 * e.fightPhase) * e.facing * dt, e.pos.y};
        // The edge is tested only on the side it runs toward, because the charge itself starts 140
        // outside the other edge.
        if ((e.facing > 0 && aim.target.x > W + 140) || (e.facing < 0 && aim.target.x < -140)) {
            const int was = e.facing;
            e.facing = -e.facing;
            e.styleValue = 190 + 110 * w.rng.uniform();
            // It walks back in on the side where the charge ended: after a run to the right the
            // goal lies between 370 and 470 on a width of 600. The facing is already reversed,
            // hence the use of the old one.
            e.goalX = (was > 0 ? 370 : 130) + 100 * w.rng.uniform();
            e.goalX *= W / 600;
            toState(e, 4);
        }
        break;
    default:  // 4: walks back in
        aim.target = {walkX(e.pos.x, e.goalX, 420), e.styleValue};
        if (std::fabs(e.goalX - e.pos.x) < 4) toState(e, 0);
        break;
    }
    // The moving states leave dust behind.
    if (state != 0 && state != 1 && every(0.07))
        w.pushEvent(EventKind::Dust, {e.pos.x - 0.8 * r * e.facing, e.pos.y + 0.4 * r}, 40);
    e.hidden = e.pos.x < -60 || e.pos.x > W + 60;
}

// The states run 0 to 6 and back to 0: out of a manhole, off the side, a wait, in again, the tail
// lash, a leap into the nearest manhole, and underground. Flags such as hidden, peeking and
// attackWindow are cleared on each step, so a state has to set them every time it wants them.
void ratStyle(World& w, Enemy& e, BossAim& aim) {
    const double W = w.fieldW, r = e.radius;
    Vec2 holes[6];
    const int n = burrowHoles(e.kind, holes, w.fieldW);
    e.attackWindow = 0;
    e.hidden = false;
    e.peeking = false;
    const bool first = e.stateTime <= 1e-9;
    e.stateTime += dt;
    e.tailWag = 0;
    e.tailLength = 1;
    e.tailCurl = 0;
    const double t = e.stateTime;
    const auto at = [&](double x) { return t >= x && t - dt < x; };
    const auto hole = [&] { return holes[e.targetIndex < 0 ? 0 : std::clamp(e.targetIndex, 0, n - 1)]; };
    Vec2 h = hole();
    const int f = e.facing;
    switch (e.bossState) {
    case 0: {
        if (first) {
            e.targetIndex = e.targetIndex < 0 ? 0 : std::clamp(e.targetIndex, 0, n - 1);
            w.pushEvent(EventKind::Dust, {h.x, h.y + 18}, 0.7 * r);
            // Faces the nearer side, which keeps the run off the field in state 1 short. f was
            // read before this change, so this state uses g instead.
            e.facing = h.x >= W / 2 ? 1 : -1;
        }
        const double g = e.facing;
        if (t < 0.55) {
            // Climbs up through the hole.
            e.peeking = true;
            // Goes from 105 below the hole to 95 above it. The hop then adds 69, ending 26 above
            // the hole, exactly where the standing branch holds it.
            aim.target = {h.x, h.y + 105 - 200 * smooth(t / 0.55)};
            e.rotation = -88 * g;
        } else if (t < 0.95) {
            // A hop out to the side.
            const double s = smooth((t - 0.55) / 0.4);
            aim.target = {h.x + 55 * g * s, (h.y - 95) + 69 * s - 18 * std::sin(pi * s)};
            e.peeking = s < 0.5;
            e.rotation = -88 * g * (1 - s);
            if (at(0.94)) w.pushEvent(EventKind::Dust, {aim.target.x, aim.target.y + 30}, r);
        } else {
            aim.target = {h.x + 55 * g, h.y - 26};
            e.rotation = 0;
            e.attackWindow = 1;
            if (at(1.05) && e.sigMove < 0) e.fireTimer = std::min(e.fireTimer, 0.2);
        }
        // Out of sight while its centre is more than 12 below the hole's.
        e.hidden = aim.target.y > h.y + 12;
        if (t > 2.4 - 0.25 * e.fightPhase) toState(e, 1);
        break;
    }
    case 1:
        aim.target = {e.pos.x + (360 + 50 * e.fightPhase) * f * dt, e.pos.y};
        if (aim.target.x < -130 || aim.target.x > W + 130) toState(e, 2);
        break;
    case 2:
        if (first) {
            const bool left = w.rng.uniform() < 0.5;
            e.facing = left ? 1 : -1;
            e.styleValue = 175 + 185 * w.rng.uniform();
            e.goalX = ((left ? 150 : 310) + 140 * w.rng.uniform()) * W / 600;
            // Written to the position itself, as this state's target only repeats it; the rat is
            // outside the field, so the jump does not show.
            e.pos = {left ? -130 : W + 130, e.styleValue};
        }
        aim.target = e.pos;
        if (t > 0.7 - 0.15 * e.fightPhase) toState(e, 3);
        break;
    case 3:
        aim.target = {walkX(e.pos.x, e.goalX, 400 + 40 * e.fightPhase), e.styleValue};
        if (std::fabs(e.goalX - e.pos.x) < 3) toState(e, 4);
        break;
    case 4: {
        aim.target = e.pos;
        if (first) w.pushBeastCall(e.pos, r, BeastCall::Special);
        const int k = e.fightPhase < 2 ? 3 : 4;
        const double p = 0.6 - 0.06 * e.fightPhase;
        double v = 0, s = 0;
        lashSwing(t, k, p, &v, &s);
        e.tailWag = v;
        e.tailLength = 1 + 0.4 * s;
        const Vec2 b = ratTailBase(f);
        const Vec2 P = w.playerPos;
        // Multiplying by -f mirrors x so that angles are measured along the tail, which points
        // away from the facing.
        const double a = std::clamp(std::atan2(P.y - (b.y + e.pos.y), (P.x - (b.x + e.pos.x)) * -f) / kRad,
                                    -30.0, 170.0);
        // The curl bends toward the ship by what the swing leaves open, weighted by strength, over
        // a rest of 12. With a = 60, v = 0.5 and s = 0.25 that is 24.5 * 0.25 + 12, about 18.1.
        e.tailCurl = std::clamp(a - (55 * v + 8), 0.0, 150.0) * s + 12;
        const Vec2 tip = e.pos + ratTailPoint(f, e.tailWag, e.tailLength, e.tailCurl, 1);
        if (s > 0.85 && w.playerAlive && dist2(tip, P) < 20.0 * 20 && w.invulnTimer <= 0) w.hitPlayer();
        for (int i = 0; i < k; ++i) {
            // These marks are the swing ends of lashSwing, its 0.45 s wind-up plus i swings, so
            // each fan leaves from a fully swung tail.
            if (!at(0.45 + i * p) || !w.playerAlive) continue;
            const Vec2 o{std::clamp(tip.x, 20.0, W - 20), tip.y};
            // At least 5, so the division by N - 1 below holds. Five shots stand 17.5 degrees
            // apart over 70, each shifted by up to 3 either way.
            const int N = e.fightPhase + 5 + w.extraShots();
            const double toward = angleTo(o, P);
            for (int j = 0; j < N; ++j) {
                const double angle = toward - 35 + 70.0 * j / (N - 1) + (6 * w.rng.uniform() - 3);
                shoot(w, o, angle, 150 + 12 * (j % 2), BulletShape::Oval, e.bulletColor, 0, 0);
            }
            w.pushEvent(EventKind::Dust, o, 26);
        }
        if (t > k * p + 0.65) toState(e, 5);
        break;
    }
    case 5: {
        if (first) {
            // The nearest manhole, the first of equals; it may be the one it
            // came out of.
            int best = 0;
            for (int i = 1; i < n; ++i)
                if (dist2(holes[i], e.pos) < dist2(holes[best], e.pos)) best = i;
            e.targetIndex = best;
            e.moveFrom = e.pos;
            e.facing = holes[best].x < e.pos.x ? -1 : 1;
            w.pushEvent(EventKind::Dust, {e.pos.x, e.pos.y + 30}, r);
            // h was read before targetIndex changed, so it has to follow, or the first step would
            // aim at the old hole.
            h = holes[best];
        }
        const double g = e.facing;
        if (t < 0.75) {
            const double s = smooth(t / 0.75);
            // An arc 80 high ending 57 above the hole, where the dive below takes over; the body
            // starts to tip head down after 40 % of it.
            aim.target = e.moveFrom + (Vec2{h.x, h.y - 57} - e.moveFrom) * s - Vec2{0, 80 * std::sin(pi * s)};
            e.peeking = s > 0.85;
            e.rotation = 80 * g * smooth((t / 0.75 - 0.4) / 0.6);
        } else {
            const double s = smooth((t - 0.75) / 0.35);
            e.peeking = true;
            aim.target = {h.x, h.y - 57 + 180.5 * s};
            e.rotation = 88 * g;
            if (at(1.0)) w.pushEvent(EventKind::Dust, {h.x, h.y + 18}, 0.7 * r);
        }
        e.hidden = aim.target.y > h.y + 12;
        if (t > 1.1) toState(e, 6);
        break;
    }
    default: {  // underground: waits, then another manhole
        e.hidden = true;
        aim.target = e.pos;
        // Here goalX is a time in seconds: 0.6 to 1.2 in phase 0 and 0.2 to 0.8 in phase 2.
        if (first) e.goalX = 0.6 + 0.6 * w.rng.uniform() - 0.2 * e.fightPhase;
        if (t > e.goalX) {
            int k = static_cast<int>(w.rng.uniform() * (n - 0.000001));
            // Drawing the hole it went in by moves it on by 1 to n - 1 places, so it comes up
            // elsewhere when there is more than one. With n = 6, k = 2 and a second draw of 0.9
            // this gives (2 + 1 + 4) % 6 = 1. The small amount taken off keeps the index below the
            // count even for a draw of 1.
            if (k == e.targetIndex) k = (k + 1 + static_cast<int>(w.rng.uniform() * (n - 1 - 0.000001))) % n;
            e.targetIndex = k;
            toState(e, 0);
            // Position and target both move, so no step is spent at the old hole; 105 below is
            // where state 0 begins its climb.
            e.pos = aim.target = {holes[k].x, holes[k].y + 105};
        }
        break;
    }
    }
    if (aim.target.x < -60 || aim.target.x > W + 60) e.hidden = true;
}

}  // namespace game
