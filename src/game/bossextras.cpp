// Behaviour three beasts have on top of their fight style: the star
// urchin's spinning star and its thrown starfish, the nautilus's shell spin
// with its gapped rings, and the space whale's dives, song and rain.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

// Runs once per step for a beast, picked by its key in beastExtras, on top of the movement and
// attacks the boss frame gives it. Each beast keeps its progress in clocks and state numbers on
// its Enemy, so nothing is stored here between steps. Timed events fire when such a clock passes a
// mark, which needs one call per tick. The whale goes furthest: its dive writes the position
// directly, and whaleDiving lets the frame know when to leave that position alone.
constexpr double dt = kTick;
constexpr double kStarArms[5] = {-90, -18, 54, 126, 198};
// Values of bossState, read by sigCount modulo 4: dive, song, dive, rain.
constexpr int kWhaleOrder[4] = {1, 2, 1, 3};

// True only on the step whose tick contains x, so an event needs no fired flag. It holds only for
// clocks that grow by dt each step.
bool crossed(double now, double x) { return now >= x && now - dt < x; }

// --- star urchin ---

// Hits slow the star (and its volleys) down to 30 deg/s; left alone it
// spins up toward 380..460 deg/s.
double starSpin(Enemy& e) {
    // A negative lastHp means no reading yet; without this the first comparison would have nothing
    // valid to measure against.
    if (e.lastHp < 0) e.lastHp = e.hp;
    // The small margin keeps rounding from counting as a hit. Each real hit restarts 0.3 s of
    // slowing.
    if (e.hp < e.lastHp - 0.000001) e.flinch = 0.3;
    const double f = e.flinch - dt;
    e.lastHp = e.hp;
    if (f > 0) {
        e.flinch = f;
        // A fixed drop per step, not scaled by dt, so it is tied to the tick length.
        const double r = e.spinRate - 2.1666666666666665;
        if (r > 30) {
            e.spinRate = r;
            e.spinAngle = std::fmod(e.spinAngle + r * dt, 360);
            // The result is the volley interval: 1.5 s at 30 deg/s, falling to 0.6 s from 300
            // deg/s up.
            return std::clamp(1.6 - r / 300, 0.6, 1.6);
        }
        e.spinRate = 30;
        e.spinAngle = std::fmod(e.spinAngle + 0.25, 360);
        return 1.5;
    }
    e.flinch = 0;
    // Gains 38 deg/s each second in phase 0 and 62 in phase 2, up to 380 and 460.
    const double r = std::min(e.spinRate + (12 * e.fightPhase + 38) * dt, 380.0 + 40 * e.fightPhase);
    e.spinRate = r;
    e.spinAngle = std::fmod(e.spinAngle + r * dt, 360);
    return std::clamp(1.6 - r / 300, 0.6, 1.6);
}

void throwStarfish(World& w, Vec2 from) {
    const double W = w.fieldW;
    Vec2 land;
    // Up to eight tries for a landing point more than 110 from the player. If all fail, the last
    // one stands, however close, so the loop always ends.
    for (int i = 0; i < 8; ++i) {
        const double ux = w.rng.uniform();
        const double uy = w.rng.uniform();
        land = {60 + ux * (W - 120), 260 + uy * 370};
        if (dist2(land, w.playerPos) > 110.0 * 110.0) break;
    }
    Enemy& s = w.spawnEnemy(EnemyType::Small, from);
    // Leaves before the fuse and spin draws, so a spawn that is not alive uses fewer random
    // numbers.
    if (!s.alive) return;
    s.move = Move::Bounce;
    s.moveParam = 0;
    s.kind = int(SmallKind::Starfish);
    // The landing point goes into anchor, while the starfish itself starts at the thrower.
    s.anchor = land;
    const double uFuse = w.rng.uniform();
    s.timer = 2 + 3 * uFuse;
    s.hp = s.maxHp = 3;
    s.radius = 13;
    s.ground = true;
    s.targetable = true;
    s.scoreValue = 250;
    const double uSpin = w.rng.uniform();
    s.spin = -300 + 600 * uSpin;
    w.pushEvent(EventKind::EnemyShot, from, 0, 1);
}

void starUrchin(World& w, Enemy& e, const BeastSpec& spec) {
    const double I = starSpin(e);
    e.armShotClock += w.fireRateMul() * dt;
    if (e.armShotClock >= I / spec.pace && w.playerAlive && !e.hidden) {
        e.armShotClock = 0;
        const double speed = (0.12 * e.spinRate + 95) * w.bulletSpeedMul();
        for (int i = 0; i < 5; ++i) {
            const double a = kStarArms[i] + 180 + e.spinAngle;
            // The colour stays with the direction rather than the arm. After a turn of 72 degrees
            // arm 0 points where arm 1 did, and 1 + 0 gives it the same colour index.
            const auto colour = static_cast<std::uint8_t>((static_cast<int>(e.spinAngle / 72) + i) % 5);
            w.fireBullet(e.pos + fromAngle(a) * 50, a, speed, BulletShape::Star, colour, 0);
        }
    }
    // Parts the launch attack set glowing throw a starfish half a second on.
    // By index: a throw appends to the list.
    for (std::size_t i = 0; i < w.enemies.size(); ++i) {
        Enemy& p = w.enemies[i];
        // eyeGlow is both the signal and the clock: above zero means a throw is under way.
        if (!p.alive || p.parentId != e.id || p.type != EnemyType::Part || p.eyeGlow <= 0) continue;
        p.eyeGlow += dt;
        const double v = p.eyeGlow;
        // Rises to 1 by 0.5 s, holds until 1.1 s and is back at 0 by 1.6 s; at 1.35 s it is 0.5.
        p.pose = v < 0.5 ? smooth(2 * v) : (v < 1.1 ? 1 : std::max(1 - 2 * (v - 1.1), 0.0));
        if (crossed(v, 0.5)) throwStarfish(w, p.pos);
        if (v >= 1.6) {
            // Looked up again by index because the throw above may have moved the list and left p
            // dangling.
            w.enemies[i].eyeGlow = 0;
            w.enemies[i].pose = 0;
        }
    }
}

// --- nautilus ---

void gappedRing(World& w, Enemy& e) {
    const int n = 2 * e.fightPhase + 14;
    const double aim = w.aimAt(e.pos);
    const double u = w.rng.uniform();
    // The gap's centre lies within 30 degrees of the player's direction, so it is near but not
    // always on the player.
    const double gap = aim - 30 + 60 * u;
    for (int i = 0; i < n; ++i) {
        const double a = i * 360.0 / n + e.rotation;
        // The wrap turns the difference into -180..180, so a bullet at 355 and a gap at 5 are 10
        // apart and the bullet is dropped. The 30 degree opening is wider than the largest
        // spacing, 360 / 14 or about 25.7, so at least one bullet is missing.
        if (std::fabs(std::fmod(a - gap + 540, 360) - 180) < 15) continue;
        w.fireBullet(e.pos, a, 105 * w.bulletSpeedMul(), BulletShape::Crescent, e.bulletColor, 0);
    }
    w.pushEvent(EventKind::EnemyShot, e.pos, 0, 1);
}

void nautilus(World& w, Enemy& e) {
    if (e.spinTime <= 0) {
        e.whirl = std::max(e.whirl - 1.0 / 144, 0.0);
        e.spinWait += dt;
        // Waits 9 s in phase 0 and 6 s in phase 2. The wait keeps counting while a signature move
        // blocks the spin, so the spin can then start at once.
        if (e.spinWait > 9 - 1.5 * e.fightPhase && e.sigMove < 0 && !e.hidden && w.playerAlive) {
            w.pushBeastCall(e.pos, e.radius, BeastCall::Special);
            // Must be above zero, since a positive spinTime is what marks the spin as running; the
            // code below then takes its first step in this same call.
            e.spinTime = 1.0 / 120;
            e.spinWait = 0;
        }
    }
    if (e.spinTime <= 0) return;
    const double v = e.spinTime + dt;
    e.spinTime = v;
    e.rotation = std::fmod(smooth(v / 4.2) * 1800, 360);  // five turns in 4.2 s
    const double k = v >= 3.6 ? 0.85 : 1;
    e.whirl = std::max(e.whirl, k * smooth((v - 0.3) / 0.8));
    e.charge = v < 0.7 ? 0.8 * smooth(v / 0.7) : 0;
    e.fireTimer = std::max(e.fireTimer, 0.6);  // no regular attack during the spin
    for (double at : {1.2, 2.1, 3.0})
        if (crossed(v, at)) gappedRing(w, e);
    if (v >= 4.2) {
        // Zero returns to the waiting branch, where whirl fades out over 144 steps.
        e.spinTime = 0;
        e.rotation = 0;
        e.charge = 0;
    }
}

// --- space whale ---

// Three lanes in phase 2, else two: each breach plunges down a lane and
// leaves at the bottom; the light pillar shows the next lane for a second.
void whaleDive(World& w, Enemy& e) {
    const double W = w.fieldW;
    const double S = e.scale;
    const int k = e.fightPhase >= 2 ? 3 : 2;
    // Holding up the body's timer, and the parts' timers below, keeps volleys from going off
    // during the dive or right after it.
    e.fireTimer = std::max(e.fireTimer, 0.8);
    for (Enemy& p : w.enemies)
        if (p.alive && p.parentId == e.id && p.type == EnemyType::Part)
            p.fireTimer = std::max(p.fireTimer, 0.6);

    // Only before the first breach: it lifts slightly while charging, then plunges from where it
    // is, in the lane whaleState stored in glareX.
    if (e.surfaceCount == 0 && e.stateTime < 0.8) {
        e.pos.y -= 0.25;
        e.charge = e.stateTime / 0.8;
        return;
    }
    if (e.surfaceCount < k) {
        // Above the field with wait left, it stays hidden and keeps the pillar at full glare.
        // hidden is cleared every fighting step by bossStep, so it has to be set again on each
        // step of the wait.
        if (e.pos.y <= 1 - 200 * S && e.styleValue > 0) {
            e.hidden = true;
            e.glare = 1;
            e.styleValue = std::max(e.styleValue - dt, 0.0);
            return;
        }
        e.pos.x = e.glareX;
        e.pos.y += (380 + 60 * e.fightPhase) * w.bulletSpeedMul() * dt;
        if (std::fmod(e.stateTime, 0.08) < dt)
            w.pushEvent(EventKind::Dust, {e.glareX, e.pos.y - 150 * S}, 40);
        if (e.pos.y <= 800 + 220 * S) return;
        e.surfaceCount += 1;
        double x = 0;
        // Ten tries for a lane at least 160 from the last one; after that the last draw is used as
        // it is.
        for (int draws = 0; draws < 10; ++draws) {
            const double u = w.rng.uniform();
            x = 90 + u * (W - 180);
            if (std::fabs(x - e.glareX) >= 160) break;
        }
        // Another breach gets a one second warning in the new lane. After the last, the whale
        // returns to its anchor column with a 0.6 s wait.
        if (e.surfaceCount < k) {
            w.pushBeastCall({x, 40}, e.radius, BeastCall::Special);
            e.styleValue = 1;
            e.glareX = x;
        } else {
            e.glareX = e.anchor.x;
            e.styleValue = 0.6;
        }
        e.pos = {e.glareX, -200 * S};
        return;
    }
    // After the last breach it waits out of sight, then sinks back in.
    if (e.styleValue > 0) {
        e.hidden = true;
        e.styleValue = std::max(e.styleValue - dt, 0.0);
        return;
    }
    e.pos.x = e.glareX;
    // Slows as it nears the anchor, but never below 60 units a second, or the approach would drag
    // on. The floor takes over about 27 units away.
    e.pos.y += std::max(2.2 * (e.anchor.y - e.pos.y), 60.0) * dt;
    if (e.pos.y >= e.anchor.y - 2) {
        e.bossState = 0;
        e.stateTime = 0;
    }
}

void whaleState(World& w, Enemy& e) {
    switch (e.bossState) {
    case 0:
        if (e.stateTime > 7 - 1.2 * e.fightPhase && e.sigMove < 0 && w.playerAlive) {
            const int n = e.sigCount;
            e.surfaceCount = 0;
            e.glareX = e.pos.x;
            e.sigCount = n + 1;
            w.pushBeastCall(e.pos, e.radius, BeastCall::Special);
            e.bossState = kWhaleOrder[n % 4];
            e.stateTime = 0;
        }
        break;
    case 1:
        whaleDive(w, e);
        break;
    case 2:  // song: a flickering glow, then the field darkens
        if (e.stateTime < 0.9)
            e.charge = std::fmod(e.stateTime, 0.18) < 0.09 ? 1 : 0.2;
        else
            e.charge = 0;
        // Darkens over 72 steps. spaceWhale fades it back over 144 once the state is no longer 2.
        if (e.stateTime > 0.9) e.night = std::min(e.night + 1.0 / 72, 1.0);
        if (e.stateTime > 5.4 + 0.6 * e.fightPhase) {
            e.bossState = 0;
            e.stateTime = 0;
        }
        break;
    default:  // rain: six veils over the field
        for (int i = 0; i < 6; ++i) {
            // The veils come at 0.2, 0.5 and so on to 1.7 s, all before the state ends at 2.2 s.
            if (!crossed(e.stateTime, 0.2 + 0.3 * i)) continue;
            const double ux = w.rng.uniform();
            const double uy = w.rng.uniform();
            // Spreads the columns without a draw: on a field 600 wide the bases are 60, 157, 254,
            // 351, 448 and 65, each shifted by up to 40.
            const double x = ((97 * i) % 480 + 60) * w.fieldW / 600 - 40 + 80 * ux;
            w.pushEvent(EventKind::Veil, {x, 180 + uy * 500}, 280 + 30 * e.fightPhase, 0, 4);
        }
        if (e.stateTime > 2.2) {
            e.bossState = 0;
            e.stateTime = 0;
        }
        break;
    }
}

// Nine circles along the body, widest in the middle.
void whaleContact(World& w, const Enemy& e) {
    if (e.hidden || !w.playerAlive || w.invulnTimer > 0) return;
    const double L = 150 * e.scale, H = 72 * e.scale;
    for (int j = -4; j <= 4; ++j) {
        // Dividing by 4.5 keeps the end circles inside the ellipse. At scale 1 the middle radius
        // is 75.5 and the outermost about 36.5.
        const double o = j * L / 4.5;
        const double r = std::sqrt(std::max(0.0, 1 - (o / L) * (o / L))) * H + 3.5;
        if (dist2(w.playerPos, e.pos + Vec2{0, o}) < r * r) {
            w.hitPlayer();
            return;
        }
    }
}

void spaceWhale(World& w, Enemy& e) {
    // Advanced before the state runs, so a new state first sees one tick, not zero.
    e.stateTime += dt;
    e.glare = std::max(e.glare - 1.0 / 60, 0.0);
    if (e.bossState != 2) e.night = std::max(e.night - 1.0 / 144, 0.0);
    whaleState(w, e);
    whaleContact(w, e);
}

}  // namespace

bool whaleDiving(const Enemy& e, const BeastSpec& spec) {
    // bossStep asks this before easing, because a position set by whaleDive would otherwise be
    // pulled back toward the style's target.
    return e.bossState == 1 && std::strcmp(spec.key, "beast.spacewhale") == 0;
}

void beastExtras(World& w, Enemy& e, const BeastSpec& spec) {
    if (std::strcmp(spec.key, "beast.starurchin") == 0)
        starUrchin(w, e, spec);
    else if (std::strcmp(spec.key, "beast.nautilus") == 0)
        nautilus(w, e);
    else if (std::strcmp(spec.key, "beast.spacewhale") == 0)
        spaceWhale(w, e);
}

}  // namespace game
