// Timed manoeuvres many beasts share: the hyena's bite and flying teeth,
// the tail sweep, the wandering hops, the bullet look of signature moves,
// the wind-up glow, the ring spray, the core sprays and the eye beams. An
// attack or a phase change only raises a timer; these play it out.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/anatomy.h"
#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

// Plays out timed moves one step at a time from clocks and countdowns kept on the beast, so a move
// goes on only while its function keeps being called. A typical step advances its clock, shapes
// the pose from it, and fires one-off events when the clock crosses a mark in that very step. The
// hops and the tail sweep write their place to the aim target, while bullets and beams go straight
// into the world. Warnings, poses and hits hang on marks of the same clock, so a change to one
// mark usually needs the others moved too.
constexpr double dt = kTick;

// The step in which a clock counting up first reaches x.
bool reaches(double clock, double x) { return clock >= x && clock - dt < x; }

}  // namespace

// clawTimer counts a 1.1 s bite down: the jaw opens over the first 40 %, stays open until 70 % and
// closes by the end. Without a bite the pose fades by 0.025 a step, but partTimers run on, so
// teeth regrow between bites.
void hyenaTeeth(World& w, Enemy& e) {
    for (double& t : e.partTimers) t = std::max(t - dt, 0.0);
    if (e.clawTimer <= 0) {
        e.pose = std::max(e.pose - 0.025, 0.0);
        e.charge = 0;
        return;
    }
    const double before = e.clawTimer;
    e.clawTimer -= dt;
    double jaw = 0;
    if (e.clawTimer > 0) {
        const double j = 1 - e.clawTimer / 1.1;  // the bite's progress
        jaw = j < 0.4 ? smooth(j / 0.4) : (j < 0.7 ? 1 : 1 - smooth((j - 0.7) / 0.3));
    } else {
        e.clawTimer = 0;
    }
    e.pose = e.charge = jaw;

    // The teeth leave with 0.605 s to go, 45 % into the bite, when the jaw is fully open.
    // Comparing the timer before and after the step makes this happen once per bite.
    constexpr double kFly = 1.1 * 0.55;
    if (!(before > kFly && e.clawTimer <= kFly) || !w.playerAlive) return;
    const int n = 2 * w.extraShots() + 6;
    int flown = 0;
    for (int i = 0; i < 12 && flown < n; ++i) {
        // 5 and 12 share no factor, so the twelve steps reach each tooth once, in the order 0, 5,
        // 10, 3, 8 and so on. If too many are regrowing, fewer than n fly.
        const int k = 5 * i % 12;
        if (e.partTimers[static_cast<std::size_t>(k)] > 0) continue;  // still regrowing
        const Vec2 tooth = profileTooth(k);
        // Teeth 0 to 5 swing by -9 degrees at full opening and the others by 37, plus the body's
        // tilt. The turn is about the point (-40, 14), hence the shift before it and back after
        // it.
        const double a = (e.pose * (k < 6 ? -9 : 37) + e.rotation) * kRad;
        const double c = std::cos(a), s = std::sin(a);
        const double dx = tooth.x + 40, dy = tooth.y - 14;
        const double ox = dx * c - dy * s - 40, oy = dx * s + dy * c + 14;
        const bool right = e.runSide < 0;
        const Vec2 start{right ? e.pos.x + ox : e.pos.x - ox, e.pos.y + oy};
        const double base = right ? 0 : 180;
        // With n = 6 the fan runs from -18 to 12 degrees in steps of 6, before the base direction
        // and the 25 degrees either way are added.
        const double angle = (flown - n / 2) * 6 + base + (k > 5 ? 25 : -25);
        if (Bullet* b = w.fireBullet(start, angle, (8 * flown + 120) * w.bulletSpeedMul(),
                                     BulletShape::Rocket, 2, 0))
            b->homing = 85;
        e.partTimers[static_cast<std::size_t>(k)] = 2.5;
        ++flown;
    }
    const double c = std::cos(e.rotation * kRad), s = std::sin(e.rotation * kRad);
    const double side = e.runSide >= 0 ? -1 : 1;
    w.pushEvent(EventKind::EnemyShot,
                {e.pos.x + side * (152 * c - 10 * s - 40), e.pos.y + 152 * s + 10 * c + 14}, 0, 1);
}

// The clock moves on before it is read, so a call with tailTime at 0 starts a new sweep. The beast
// rises for 1 s, stays hidden above until 4 s, sinks back and clears the clock at 5 s, which also
// gives up the snap.
void tailSweep(World& w, Enemy& e, BossAim& aim) {
    e.tailTime += dt;
    const double tau = e.tailTime;
    const double W = w.fieldW;
    aim.snap = true;
    if (tau < 1) {
        aim.target = {e.anchor.x, e.anchor.y - 330 * smooth(tau)};  // rises off the top
        return;
    }
    if (tau >= 5) {
        e.tailTime = 0;
        aim.snap = false;
        return;
    }
    if (tau >= 4) {
        aim.target = {e.anchor.x, e.anchor.y - 330 * (1 - smooth(tau - 4))};
        e.tailReach = 0;
        return;
    }
    aim.target = {e.anchor.x, e.anchor.y - 330};
    e.hidden = true;
    const bool fromRight = e.tailSide > 0;
    if (reaches(tau, 1.6) && w.playerAlive) {
        // The height is fixed here and not updated later, so the ship can leave the warned row.
        // The warning of 1 s ends at 2.6 s, just when the tail starts to reach out.
        e.tailY = std::clamp(w.playerPos.y, 300.0, 740.0);
        Beam warning;
        warning.origin = {fromRight ? W : 0, e.tailY};
        warning.angle = fromRight ? 180 : 0;
        warning.width = 36;
        warning.warn = 1;
        warning.duration = 0;
        w.beams.push_back(warning);
    }
    e.tailReach = tau < 2.6    ? 0
                  : tau < 2.95 ? smooth((tau - 2.6) / 0.35)
                  : tau < 3.25 ? 1
                               : 1 - smooth((tau - 3.25) / 0.6);
    if (e.tailReach <= 0.05 || !w.playerAlive) return;
    // At full reach the tail covers three quarters of the field: on a width of 600, coming from
    // the right, its tip stands at x = 150.
    const double reach = 0.75 * W * e.tailReach;
    const double tip = fromRight ? W - reach : reach;
    const bool onTail = fromRight ? w.playerPos.x > tip - 10 : w.playerPos.x < tip + 10;
    if (std::fabs(w.playerPos.y - e.tailY) < 22 && onTail && w.invulnTimer <= 0) w.hitPlayer();
    if (reaches(tau, 2.95)) {
        const double base = fromRight ? 180 : 0;
        for (double off : {-35.0, 0.0, 35.0})
            w.fireBullet({tip, e.tailY}, base + off, 120 * w.bulletSpeedMul(), BulletShape::Slime,
                         3, 0);
    }
}

// Each cycle lasts P seconds, of which the first M are the move and the rest is standing. With
// idleMove 4 and fightClock 12, F is 9, n is 2 and 0.6 s of the cycle have passed, so the 0.5 s
// hop is over and u is 1.
void wanderingHops(World& w, Enemy& e, const BeastSpec& spec, BossAim& aim) {
    const bool four = spec.idleMove == 4;
    const double P = four ? 4.2 : 3.6, M = four ? 0.5 : 1.7;
    const double F = std::max(e.fightClock - 3, 0.0);
    const int n = static_cast<int>(F / P);
    const double u = std::clamp((F - n * P) / M, 0.0, 1.0);
    const double s = smooth(u);
    // The path depends only on the hop number and the beast: the same
    // level always walks the same way.
    const std::uint32_t salt = static_cast<std::uint32_t>(e.kind) * 40503u;
    // The end point b of hop n is the start point a of hop n + 1, which keeps the path unbroken.
    // The unsigned products wrap around by design of the type.
    const std::uint32_t a = (static_cast<std::uint32_t>(n) * 2654435761u) ^ salt;
    const std::uint32_t b = (static_cast<std::uint32_t>(n + 1) * 2654435761u) ^ salt;
    const auto X = [&](std::uint32_t h) { return w.fieldW / 2 - 150 + 300 * (h % 1000) / 1000.0; };
    const auto Y = [&](std::uint32_t h) { return e.anchor.y - 20 + 50 * ((h >> 10) % 1000) / 1000.0; };
    aim.target = {X(a) + (X(b) - X(a)) * s, Y(a) + (Y(b) - Y(a)) * s};

    if (u >= 1) {
        // Only the step that opens the window sets the timer, giving 0.6 s between landing and
        // shot; setting it on later steps would hold the shot back for good.
        if (e.attackWindow == 0 && e.sigMove < 0) e.fireTimer = 0.6;
        e.attackWindow = 1;
    } else {
        e.attackWindow = 0;
    }
    if (!four) return;
    const double q = P - std::fmod(F, P);  // time to the next hop
    // The body shrinks by up to 7 % over the last 0.45 s: with 0.225 s left, grow is 0.965. A
    // signature move keeps its own grow.
    if (e.sigMove < 0) e.grow = q < 0.45 ? 1 - (1 - q / 0.45) * 0.07 : 1;  // crouch
    // Landing dust once per hop: u itself stays at 1 while the beast stands,
    // so the landing is found on the unclamped hop time.
    const double raw = (F - n * P) / M, before = (F - dt - n * P) / M;
    if (spec.grounded && before < 1 && raw >= 1) w.pushEvent(EventKind::Dust, e.pos, 1.6 * e.radius);
}

// The world matters in two groups only: world 5 turns shards into flames, and move 12 gives
// bubbles in world 0 alone. A number without a case, such as 13, gives NoShape.
BulletShape signatureLook(int sigMove, int world) {
    switch (sigMove) {
    case 1:
    case 11:
    case 16: return BulletShape::Leaf;
    case 2:
    case 3:
    case 7: return BulletShape::Drop;
    case 4:
    case 5:
    case 10:
    case 14:
    case 18: return world == 5 ? BulletShape::Flame : BulletShape::Shard;
    case 6: return BulletShape::Crescent;
    case 8:
    case 9: return BulletShape::Slime;
    case 12: return world == 0 ? BulletShape::Bubble : BulletShape::NoShape;
    case 15: return BulletShape::Snowflake;
    case 17: return BulletShape::Water;
    default: return BulletShape::NoShape;
    }
}

void windupGlow(Enemy& e, const BeastSpec& spec) {
    // The glow follows fireTimer over its last 1.1 s: 0.55 s before the shot it is 0.5. For
    // another next attack it fades instead, taking 80 steps from full.
    if (e.fightClock >= 3 && nextRegularAttack(e, spec) == Atk::IceShards)
        e.windup = std::clamp(1 - e.fireTimer / 1.1, 0.0, 1.0);
    else
        e.windup = std::max(e.windup - 0.0125, 0.0);
}

void ringSpray(World& w, Enemy& e, const BeastSpec& spec) {
    if (e.timer <= 0) return;
    e.timer -= dt;
    e.spin += 2.1666666666666665;
    // True for about one step in every 0.09 s, so spin turns on between rings and each ring comes
    // out rotated against the last.
    if (std::fmod(e.timer, 0.09) >= dt) return;
    const int n = e.fightPhase + 3 + w.extraShots();
    const Vec2 o = spec.bmove == BMove::Lurk ? e.pos + turned(e, {0, 48}) + Vec2{0, 10} : e.pos;
    for (int i = 0; i < n; ++i)
        w.fireBullet(o, i * 360.0 / n + e.spin, 150 * w.bulletSpeedMul(), BulletShape::Oval,
                     e.bulletColor, 0);
}

// Beasts without CoreHold in any phase leave at once, with binWait untouched. That countdown sits
// on the beast and drops once after the loop, so all its cores open, spray and close together.
void coreSprays(World& w, Enemy& e, const BeastSpec& spec) {
    bool holds = false;
    for (const auto& phase : spec.attacks)
        for (Atk a : phase) holds = holds || a == Atk::CoreHold;
    if (!holds) return;
    static constexpr std::uint8_t kColours[5] = {0, 2, 1, 3, 4};
    const double full = 2.4 + 0.3 * e.fightPhase;
    for (std::size_t i = 0; i < w.enemies.size(); ++i) {
        Enemy& p = w.enemies[i];
        if (!p.alive || p.parentId != e.id || p.type != EnemyType::Part ||
            p.kind != static_cast<int>(PartKind::Core))
            continue;
        double r = 0;
        if (e.binWait > 0) {
            // Opens in the first 0.4 s, closes in the last.
            r = std::min({1.0, e.binWait / 0.4, (full - e.binWait) / 0.4});
            p.lidOpen = r;
            if (r >= 1) {
                // The sense of rotation follows the beast's attackCount, while the core's own
                // attackCount below steps through the colours.
                const double turn = e.attackCount % 2 == 0 ? -1 : 1;
                p.extraAngle += turn * (230 + 40 * e.fightPhase) * dt;
                if (std::fmod(e.binWait, 0.055 - 0.006 * e.fightPhase) < dt) {
                    const std::uint8_t colour = kColours[p.attackCount % 5];
                    p.attackCount += 1;
                    const double c = std::cos(p.extraAngle * kRad), s = std::sin(p.extraAngle * kRad);
                    w.fireBullet({p.pos.x + 36 * c, p.pos.y - 14 - 20 * r + 36 * s}, p.extraAngle,
                                 145 * w.bulletSpeedMul(), BulletShape::Orb, colour, 0);
                }
            }
        } else {
            p.lidOpen = std::max(p.lidOpen - 1.0 / 48, 0.0);
        }
        if (p.lidOpen < 1) {
            // The nozzle swings back to point up while the lid is not open.
            const double d = std::fmod(-90 - p.extraAngle + 1620, 360) - 180;
            p.extraAngle += std::clamp(d, -3.3333333333333335, 3.3333333333333335);
        }
    }
    e.binWait = std::max(e.binWait - dt, 0.0);
}

void eyeBeams(World& w, Enemy& e) {
    // eyeGlow is both switch and clock: a small positive value starts the move, and the reset
    // after 2.1 s allows the next one.
    if (e.eyeGlow <= 0) return;
    e.eyeGlow += dt;
    const double g = e.eyeGlow;
    e.charge = g < 0.7 ? smooth(g / 0.7) : (g <= 1.8 ? 1 : std::max(1 - (g - 1.8) / 0.3, 0.0));
    if (reaches(g, 0.75) && w.playerAlive) {
        for (int side : {-1, 1}) {
            Beam b;
            b.origin = e.pos + turned(e, {40.0 * side, -10}) + Vec2{0, 10};
            // Each eye aims for itself, so the two beams cross at the ship's place of this step.
            // With 0.55 s of warning and 0.5 s of beam they end at 1.8 s, when charge starts to
            // fade.
            b.angle = w.aimAt(b.origin);
            b.width = 10;
            b.warn = 0.55;
            b.duration = 0.5;
            w.beams.push_back(b);
        }
    }
    if (g > 2.1) {
        e.eyeGlow = 0;
        e.charge = 0;
    }
}

}  // namespace game
