// The hand-built fights of the raccoon among its trash bins, the alley cat
// that lies in wait, and the crow that hops, swoops and circles. The frame
// places the beast exactly on the target.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

// Each style function here moves its timers on by this fixed step, so it has to run exactly once
// per tick. A second call would play the fight at double speed.
constexpr double dt = kTick;
using std::numbers::pi;
constexpr double kBinRow = 167;  // where the raccoon stands behind a bin

// Zeroing stateTime is what makes `first` true on the next call, so the entry setup of a state
// runs again even when the state re-enters itself.
void toState(Enemy& e, int s) {
    e.bossState = s;
    e.stateTime = 0;
}

double binX(int slot, double W) { return (112.5 * slot + 75) * W / 600; }

// The bin of that slot when it is found and still stands, else null.
Enemy* standingBin(World& w, const Enemy& boss, int slot) {
    if (slot < 0) return nullptr;
    Enemy* b = binAt(w, boss, slot);
    // A nonzero moveParam marks a bin that has been knocked: it still exists for refillBins but is
    // no longer a goal.
    if (!b || !w.find(b->id) || b->moveParam != 0) return nullptr;
    return b;
}

// Every slot whose bin is gone gets a new one after 6 - 0.8 x phase s; a
// knocked bin counts as there while it exists.
void refillBins(World& w, Enemy& e) {
    for (int i = 0; i < 5; ++i) {
        double& timer = e.binTimers[static_cast<std::size_t>(i)];
        const Enemy* b = binAt(w, e, i);
        if (b && w.find(b->id)) {
            // The wait is held at zero while the bin exists, so it starts only once the bin is
            // gone: 6 s in phase 0, 4.4 s in phase 2.
            timer = 0;
            continue;
        }
        timer += dt;
        if (timer > 6 - 0.8 * e.fightPhase) {
            timer = 0;
            bossHooks().spawnBin(w, e, i);
        }
    }
}

// Picks the next bin and the point beside it to walk to.
void chooseBin(World& w, Enemy& e) {
    int candidates[5];
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (i != e.targetIndex && standingBin(w, e, i)) candidates[n++] = i;
    // The slot used last is taken again only when no other bin stands.
    if (n == 0 && standingBin(w, e, e.targetIndex)) candidates[n++] = e.targetIndex;
    if (n == 0) {
        e.targetIndex = -1;
        return;
    }
    // Taking 1e-6 off n keeps the index below n even for a draw of exactly 1: with five
    // candidates, 4.999999 is cut to 4.
    e.targetIndex = candidates[static_cast<int>(w.rng.uniform() * (n - 1e-6))];
    // Hop (0) and kick (1) alternate with each bin chosen. raccoonStyle reads the choice back from
    // styleValue, and the kick starts from farther away.
    const int variant = e.sigCount % 2;
    e.sigCount += 1;
    e.styleValue = variant;
    const double reach = variant == 1 ? 150 : 95;
    const double x = binX(e.targetIndex, w.fieldW);
    const double side = e.pos.x < x ? -1 : 1;
    double goal = x + side * reach;
    // The near side is preferred, but a goal within 70 of the field edge flips to the far side. At
    // W = 600, a kick at slot 1 from the left would start at 187.5 - 150 = 37.5, so it starts at
    // 337.5.
    if (goal < 70 || goal > w.fieldW - 70) goal = x - side * reach;
    e.goalX = goal;
}

}  // namespace

// Cycles through walking to a bin (0), knocking it (1) and standing to attack (2). The attack
// window is shut on every call and reopened only while it stands in state 2 or has no bin to walk
// to.
void raccoonStyle(World& w, Enemy& e, BossAim& aim) {
    refillBins(w, e);
    e.attackWindow = 0;
    const bool first = e.stateTime <= 1e-9;
    e.stateTime += dt;
    const double t = e.stateTime;
    // True only on the tick in which t reaches x, so a timed action happens once per state.
    const auto at = [&](double x) { return t >= x && t - dt < x; };
    aim.target = e.pos;
    switch (e.bossState) {
    case 0: {
        if (first) chooseBin(w, e);
        // Tested on every tick, because the bin can go while the beast is still walking. If that
        // happens after more than 1 s, the state restarts at once and picks anew.
        if (!standingBin(w, e, e.targetIndex)) {
            // Nothing to knock: it stands and looks again every second.
            e.attackWindow = 1;
            if (t > 1) toState(e, 0);
            break;
        }
        const Vec2 goal{e.goalX, kBinRow};
        const Vec2 d = goal - e.pos;
        const double len = length(d);
        const double speed = 150 + 25 * e.fightPhase;
        // The step is cut to the remaining distance so the beast cannot overshoot, and a near-zero
        // distance skips the division by len.
        aim.target = len <= 1e-6 ? goal : e.pos + d * (std::min(speed * dt, len) / len);
        if (std::fabs(e.goalX - e.pos.x) > 4) e.facing = e.goalX > e.pos.x ? 1 : -1;
        if (len < 3) {
            e.facing = binX(e.targetIndex, w.fieldW) > e.pos.x ? 1 : -1;
            if (e.styleValue >= 0.5) e.facing = -e.facing;  // the kick turns its back to the bin
            toState(e, 1);
        }
        break;
    }
    case 1:
        if (e.styleValue < 0.5) {
            // A hop against the bin.
            const double h = std::sin(std::min(2 * t, 1.0) * pi);
            aim.target = {e.goalX + e.facing * 30 * h, kBinRow + 30 * h};
            if (at(0.28) && e.targetIndex >= 0) bossHooks().knockBin(w, e, e.targetIndex);
            if (t > 0.6) toState(e, 2);
        } else {
            // A kick backwards.
            const double h = std::sin(std::min(t / 0.7, 1.0) * pi);
            aim.target = {e.goalX, kBinRow + 10 * h};
            if (at(0.38) && e.targetIndex >= 0) bossHooks().knockBin(w, e, e.targetIndex);
            if (t > 0.75) toState(e, 2);
        }
        break;
    default:  // 2: stands and attacks
        e.attackWindow = 1;
        // On entry, with no signature move running, the wait for the next volley is cut to at most
        // 0.45 s so that the short stand gets used.
        if (first && e.sigMove < 0) e.fireTimer = std::min(e.fireTimer, 0.45);
        // The stand lasts 2.6 s in phase 0 and 2.0 s in phase 2, and longer while binWait is above
        // zero.
        if (t > 2.6 - 0.3 * e.fightPhase && e.binWait <= 0) toState(e, 0);
        break;
    }
}

void catStyle(World& w, Enemy& e, const BeastSpec& spec, BossAim& aim) {
    aim.target = e.anchor;
    // It glows before the attack it is about to make, except before its eye
    // beams, which bring their own warning.
    const Atk next = nextRegularAttack(e, spec);
    const double before =
        next != Atk::EyeBeams && e.eyeGlow <= 0 ? std::clamp(1 - e.fireTimer / 0.35, 0.0, 1.0) : 0;
    e.clawTimer = std::max(e.clawTimer - dt, 0.0);
    const double claw = e.clawTimer / 0.4;
    // The strongest of three causes sets the pose: the coming volley, the claw fading out over 0.4
    // s, or a running timer, which holds it at 1.
    e.pose = std::max({before, claw, e.timer > 0 ? 1.0 : 0.0});
    if (!w.playerAlive) return;
    const Vec2 P = w.playerPos;
    // The tilt toward the ship is limited to 28 either way. The height difference is kept at 1 or
    // more, so a ship level with or above the cat gives a steep angle that the clamp cuts, not a
    // flip.
    const double want =
        std::clamp(-std::atan2(P.x - e.pos.x, std::max(P.y - (e.pos.y + 10), 1.0)) / kRad, -28.0, 28.0);
    // Turns by at most 70/120, about 0.58, per call. This limit is not scaled by dt, so it depends
    // on the tick rate.
    e.rotation += std::clamp(want - e.rotation, -70.0 / 120, 70.0 / 120);
}

// Hops toward the ship (0), pecks (1), circles and flies off after the third peck (2), then waits
// out of sight (3) before coming in anew. moveFrom, moveTo and styleValue carry values from the
// first tick of a state to later ones.
void crowStyle(World& w, Enemy& e, BossAim& aim) {
    const double W = w.fieldW;
    e.attackWindow = 0;
    e.hidden = false;
    e.wingPose = 0;
    const bool first = e.stateTime <= 1e-9;
    e.stateTime += dt;
    const double t = e.stateTime;
    const auto at = [&](double x) { return t >= x && t - dt < x; };
    const Vec2 P = w.playerAlive ? w.playerPos : Vec2{W / 2, 680};
    aim.target = e.pos;
    switch (e.bossState) {
    case 0: {
        if (first) {
            // After the circle, flight is still 1, which leads to a new entry and a fresh peck
            // count. Coming back from a peck, the crow keeps its row and its count.
            if (e.flight > 0.5 || e.pos.x < -40 || e.pos.x > W + 40) {
                // Comes in anew from a random side on a row above the ship.
                e.styleValue = std::clamp(P.y - 210, 230.0, 440.0);
                e.pos = {w.rng.uniform() >= 0.5 ? -90 : W + 90, e.styleValue};
                e.targetIndex = 0;
            }
            e.flight = 0;
            e.hopTime = 0;
            e.hopFromX = e.pos.x;
        }
        // Aims for a spot 115 short of the ship on the crow's own side: from x = 100 with the ship
        // at 400, the goal is 285.
        const double goal = std::clamp(P.x - 115 * (e.pos.x < P.x ? 1 : -1), 80.0, W - 80);
        e.hopTime += dt;
        const double u = std::min(e.hopTime / 0.36, 1.0);
        e.facing = e.hopFromX < goal ? 1 : -1;
        // One hop covers at most 75, so going from 100 to 285 takes three: to 175, 250 and 285.
        // The flight takes 0.36 s, and the rest up to 0.44 s is a pause on the ground.
        aim.target = {e.hopFromX + std::clamp(goal - e.hopFromX, -75.0, 75.0) * u,
                      e.styleValue - 30 * std::sin(u * pi)};
        if (e.hopTime >= 0.44) {
            w.pushEvent(EventKind::Dust, {aim.target.x, e.styleValue + 44}, 22);
            e.hopTime = 0;
            e.hopFromX = aim.target.x;
            if (std::fabs(goal - aim.target.x) < 6) toState(e, 1);
        }
        break;
    }
    case 1: {
        if (first) {
            e.moveFrom = e.pos;
            e.facing = P.x > e.pos.x ? 1 : -1;
            // Here moveTo is a direction of length 1, not a point. The ship's place is taken once,
            // so moving during the wind-up dodges the peck. The lower limit of 1 avoids dividing
            // by zero.
            e.moveTo = (P - e.pos) * (1 / std::max(length(P - e.pos), 1.0));
        }
        const double d = e.facing;
        if (t < 0.45) {
            const double u = smooth(t / 0.45);
            e.wingPose = -u;
            aim.target = {e.moveFrom.x - 8 * d * u, e.moveFrom.y + 4};
        } else if (t < 0.6) {
            const double s = smooth((t - 0.45) / 0.15);
            e.wingPose = 2 * s - 1;
            aim.target = e.moveFrom + e.moveTo * (75 * s);
            if (at(0.5)) w.pushBeastCall(e.pos, e.radius, BeastCall::Attack);
            if (at(0.58)) {
                Enemy& bomb = w.spawnEnemy(EnemyType::Small, {aim.target.x + 123 * d, aim.target.y + 11});
                // If the spawn comes back not alive, it is left untouched and the peck goes on
                // without a bomb.
                if (bomb.alive) {
                    bomb.move = Move::Drift;
                    bomb.kind = int(SmallKind::CrowBomb);
                    bomb.moveParam = 0;
                    bomb.vel = {70 * d, -40};
                    bomb.ground = true;
                    bomb.scoreValue = 200;
                    bomb.radius = 12;
                    bomb.targetable = true;
                    bomb.hp = bomb.maxHp = 3;
                    bomb.timer = 2.6;
                    bomb.spin = 420 * d;
                    bomb.anchor.y = aim.target.y + 52;
                }
            }
        } else if (t < 0.9) {
            const double pull = 1 - smooth((t - 0.6) / 0.3);
            e.wingPose = pull;
            aim.target = e.moveFrom + e.moveTo * (75 * pull);
        } else {
            e.attackWindow = 1;
            aim.target = e.moveFrom;
            if (t > 1.25) {
                // Counts finished pecks. Before the third, a ship within 170 sideways is pecked
                // again at once, and a farther one is hopped after.
                e.targetIndex += 1;
                if (e.targetIndex >= 3)
                    toState(e, 2);
                else
                    toState(e, std::fabs(P.x - e.pos.x) <= 170 ? 1 : 0);
            }
        }
        break;
    }
    case 2: {
        // Worked out on every tick, so the ring follows the ship's height within its limits.
        const Vec2 C{W / 2, std::clamp(P.y - 360, 220.0, 360.0)};
        if (first) {
            e.moveFrom = e.pos;
            // In this state moveTo holds the starting angle on the ring in x and the turning
            // direction, 1 or -1, in y.
            e.moveTo = {std::atan2(e.pos.y - C.y, e.pos.x - C.x), static_cast<double>(e.facing)};
        }
        const double a0 = e.moveTo.x;
        if (t < 0.5) {
            const double s = smooth(2 * t);
            e.flight = s;
            const Vec2 onCircle = C + Vec2{std::cos(a0), std::sin(a0)} * 190;
            aim.target = e.moveFrom + (onCircle - e.moveFrom) * s - Vec2{0, 40 * std::sin(s * pi)};
        } else if (t < 4.5) {
            e.flight = 1;
            const double tau = t - 0.5;
            // Over the 4 s of circling this adds up to 2.3 pi, a little more than one full turn.
            const double angle = a0 + 0.575 * pi * tau * e.moveTo.y;
            aim.target = C + Vec2{std::cos(angle), std::sin(angle)} * 190;
            e.facing = aim.target.x < e.pos.x ? -1 : 1;
            // Fires when tau passes a multiple of 1.1, so at 1.1, 2.2 and 3.3 s. The 0.4 test
            // drops the volley that tau = 0 would give. Phase 0 fires three leaves, later phases
            // five, 14 apart.
            if (std::fmod(tau, 1.1) < dt && tau > 0.4 && w.playerAlive) {
                const double toward = angleTo(e.pos, P);
                const int n = e.fightPhase < 1 ? 1 : 2;
                for (int k = -n; k <= n; ++k)
                    shoot(w, e.pos, toward + 14 * k, 145, BulletShape::Leaf, e.bulletColor, 0, 0);
            }
        } else {
            e.flight = 1;
            // Leaves level with a slight rise, in the direction it last faced on the ring.
            aim.target = {e.pos.x + 380 * e.facing * dt, e.pos.y - 0.5};
            if (aim.target.x < -90 || aim.target.x > W + 90) toState(e, 3);
        }
        break;
    }
    default:  // 3: away
        e.hidden = true;
        if (t > 0.9) toState(e, 0);
        break;
    }
    // Applies in every state, so a crow entering from 90 outside the field stays hidden until its
    // hop brings it within 60 of the edge.
    if (aim.target.x < -60 || aim.target.x > W + 60) e.hidden = true;
}

}  // namespace game
