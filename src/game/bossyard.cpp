// The hand-built fights of the opossum, which plays dead and sheds its pups,
// and the bulldog on its two chains. The frame places the beast exactly on
// the target.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

// Each style function is a small state machine: it adds dt to stateTime, reads bossState, writes a
// target into aim and switches state through toState. The opossum alternates lying still with
// walking to a new column, and in the same call refills its litter and steps each living pup. The
// bulldog waits, lunges, strains and walks home, and its target passes through the chain limits
// last. The pups reuse bossState and stateTime for their own three states and write their
// positions directly.
constexpr double dt = kTick;
using std::numbers::pi;
constexpr double kChain = 500;

// Clearing the clock with the state lets every time threshold count from the moment that state
// began.
void toState(Enemy& e, int s) {
    e.bossState = s;
    e.stateTime = 0;
}

Vec2 shipOr(const World& w, Vec2 fallback) { return w.playerAlive ? w.playerPos : fallback; }

// Where a pup rides on its mother's back.
Vec2 ridingOffset(int slot, int facing) {
    // Facing right, slots 0, 1 and 2 sit at x -44, -6 and 32; facing left mirrors them. The middle
    // pup rides 4 higher.
    return {facing * (38.0 * slot - 44), (slot == 1 ? -4.0 : 0.0) - 44};
}

void spawnPups(World& w, Enemy& e) {
    const int owner = e.id, beast = e.kind, facing = e.facing, phase = e.fightPhase;
    const Vec2 at = e.pos;
    for (int k = 0; k < 3; ++k) {
        const Vec2 offset = ridingOffset(k, facing);
        Enemy& p = w.spawnEnemy(EnemyType::Minion, at + offset);
        // A spawn that comes back dead ends the litter early; pups already made stay.
        if (!p.alive) break;
        p.slot = k;
        p.move = Move::Attached;
        p.kind = beast;
        p.parentId = owner;
        p.targetable = true;
        p.pattern = Pattern::None;
        p.bossState = 0;
        p.radius = 15;
        p.partOffset = offset;
        p.scoreValue = 900;
        p.stateTime = -2.6 - 0.55 * k;  // they ride 2.6, 3.15 and 3.7 s
        p.hp = p.maxHp = 3 * phase + 9;
    }
    w.pushEvent(EventKind::Dust, {at.x, at.y - 50}, 50);
}

// One step of a pup: riding, the jump off, then wandering and shooting.
void pupStep(World& w, const Enemy& mother, Enemy& p) {
    p.stateTime += dt;
    const double W = w.fieldW;
    switch (p.bossState) {
    case 0:
        // The offset is refreshed each step so the riders swap sides when the mother turns; pos
        // itself is not written until the jump.
        p.partOffset = ridingOffset(p.slot, mother.facing);
        p.facing = mother.facing;
        if (p.stateTime > 0) {
            p.bossState = 1;
            p.move = Move::Boss;
            p.stateTime = 0;
            p.moveFrom = p.pos;
            const double r1 = w.rng.uniform(), r2 = w.rng.uniform();
            p.moveTo = {70 + r1 * (W - 140), 330 + 190 * r2};
            p.facing = p.pos.x < p.moveTo.x ? 1 : -1;
        }
        break;
    case 1: {
        const double u = std::min(p.stateTime / 0.8, 1.0);
        // A straight line from moveFrom to moveTo, lifted by up to 110 halfway, at 0.4 s. Capping
        // u at 1 makes the pup land on moveTo.
        p.pos = p.moveFrom + (p.moveTo - p.moveFrom) * u - Vec2{0, 110 * std::sin(u * pi)};
        if (u >= 1) {
            p.bossState = 2;
            p.stateTime = 0;
            w.pushEvent(EventKind::Dust, {p.pos.x, p.pos.y + 14}, 26);
        }
        break;
    }
    default: {
        // A 3.5 s cycle: 2.4 s of walking, about 180 units, then 1.1 s at rest with a shot 0.5 s
        // into it.
        const double c = std::fmod(p.stateTime, 3.5);
        if (c < 2.4) {
            p.pos.x += 75 * p.facing * dt;
            // Turns only when heading outwards, so a pup already past the margin does not flip
            // back and forth.
            if ((p.facing < 0 && p.pos.x < 50) || (p.facing > 0 && p.pos.x > W - 50)) p.facing = -p.facing;
            p.vel = {75.0 * p.facing, 0};
        } else {
            p.vel = {0, 0};
            if (c >= 2.9 && c - dt < 2.9 && w.playerAlive) {
                // Straight up is -90, so the shot leans 20 degrees towards the side the pup faces.
                shoot(w, {p.pos.x, p.pos.y - 12}, 20 * p.facing - 90, 115, BulletShape::Rocket, 2, 100, 0);
                w.pushEvent(EventKind::EnemyShot, p.pos, 0, 1);
            }
        }
        break;
    }
    }
}

// The posts keep their spacing around the middle of the field: x 64 and 536 at width 600, 164 and
// 636 at width 800.
Vec2 postL(double W) { return {(W - 600) / 2 + 64, 96}; }
Vec2 postR(double W) { return {W - (W - 600) / 2 - 64, 96}; }

}  // namespace

Vec2 bulldogChains(Vec2 p, double W) {
    const auto pull = [&](Vec2 hook, Vec2 post) {
        const Vec2 D = hook - post;
        const double d = length(D);
        // Moves the body by just the excess along the chain: a hook 520 from its post is pulled 20
        // towards it. A slack chain does nothing.
        if (d > kChain) p -= D * ((d - kChain) / d);
    };
    // Shortening one chain can stretch the other, so the pair is repeated to settle near a point
    // both allow.
    for (int pass = 0; pass < 3; ++pass) {
        pull({p.x - 66, p.y + 62}, postL(W));
        pull({p.x + 66, p.y + 62}, postR(W));
    }
    return p;
}

void opossumStyle(World& w, Enemy& e, BossAim& aim) {
    const double W = w.fieldW;
    e.stateTime += dt;
    const double t = e.stateTime;
    aim.target = e.pos;
    if (e.bossState == 0) {
        e.attackWindow = 1;
        // The wait lies between 2.2 and 5 s, varying with kind and attackCount.
        if (t > 3.6 + 1.4 * std::sin(1.7 * e.kind + e.attackCount)) {
            double x = 110 + w.rng.uniform() * (W - 220);
            // A goal too close is shifted 160 towards the roomier side: at x 200 in a field 600
            // wide, a draw of 150 becomes 310.
            if (std::fabs(x - e.pos.x) < 120) x += e.pos.x < W / 2 ? 160 : -160;
            e.goalX = std::clamp(x, 110.0, W - 110);
            e.facing = e.pos.x < e.goalX ? 1 : -1;
            toState(e, 1);
        }
    } else {
        e.attackWindow = 0;
        const double d = e.goalX - e.pos.x;
        aim.target = {e.pos.x + (d > 0 ? 1 : -1) * std::min(std::fabs(d), 95 * dt), e.anchor.y};
        if (std::fabs(d) < 2) toState(e, 0);
    }

    bool pups = false;
    for (const Enemy& p : w.enemies) pups = pups || (p.alive && p.type == EnemyType::Minion && p.parentId == e.id);
    if (!pups) {
        // Runs only while no pup lives, so a new litter follows 1.6 s after the last is gone. The
        // entry sets it to 5, which brings the first litter at once.
        e.pupTimer += dt;
        if (e.pupTimer > 1.6) {
            e.pupTimer = 0;
            spawnPups(w, e);
        }
    }
    const int owner = e.id;
    for (std::size_t i = 0; i < w.enemies.size(); ++i) {
        Enemy& p = w.enemies[i];
        if (p.alive && p.type == EnemyType::Minion && p.parentId == owner && w.find(p.id))
            pupStep(w, *w.find(owner), p);
    }
}

void bulldogStyle(World& w, Enemy& e, BossAim& aim) {
    // A moveFrom near the origin counts as unset; from then on it holds the home spot the dog
    // returns to.
    if (e.moveFrom.x * e.moveFrom.x + e.moveFrom.y * e.moveFrom.y < 1) e.moveFrom = e.anchor;
    e.attackWindow = 0;
    e.chainStrain = std::max(e.chainStrain - 0.0125, 0.0);
    e.stateTime += dt;
    const double t = e.stateTime;
    const Vec2 P = shipOr(w, {w.fieldW / 2, 680});
    aim.target = e.pos;
    switch (e.bossState) {
    case 0:
        e.attackWindow = 1;
        aim.target = {e.moveFrom.x + 2 * std::sin(7 * t), e.moveFrom.y};
        e.pose = std::fmod(t, 1.4) < 0.5 ? std::max(0.45 * std::sin(9 * t), 0.0) : 0;  // a growl
        if (t > 2.6 - 0.4 * e.fightPhase) {
            // The direction is fixed here, so the lunge does not follow the ship. The floor of 1
            // avoids dividing by zero when the two coincide.
            e.moveTo = (P - e.pos) * (1 / std::max(length(P - e.pos), 1.0));
            w.pushBeastCall(e.pos, e.radius, BeastCall::Special);
            toState(e, 1);
        }
        break;
    case 1: {
        const Vec2 Q = e.pos + e.moveTo * ((430 + 60 * e.fightPhase) * dt);
        e.pose = std::min(4 * t, 1.0);
        if (std::fmod(t, 0.09) < dt) w.pushEvent(EventKind::Dust, {e.pos.x, e.pos.y + 0.6 * e.radius}, 30);
        const Vec2 C = bulldogChains(Q, w.fieldW);
        // Ends when the chains pull the wanted step back by more than 0.5, or after 1.6 s if they
        // never do.
        if (length(C - Q) > 0.5 || t > 1.6) {
            // The chains snap taut: a gas fan from its mouth.
            e.chainStrain = 1;
            w.pushEvent(EventKind::Dust, {e.pos.x, e.pos.y + 0.7 * e.radius}, 60);
            w.pushBeastCall(e.pos, e.radius, BeastCall::Attack);
            const Vec2 M{C.x, C.y + 70};
            const double toward = angleTo(M, P);
            // Five shots 22 degrees apart; the middle one is slowest at 70 and the outer ones
            // reach 90, before the speed multiplier.
            for (int k = -2; k <= 2; ++k)
                w.fireBullet(M, toward + 22 * k, (70 + 10 * std::abs(k)) * w.bulletSpeedMul(), BulletShape::Gas, 3,
                             13);
            w.pushEvent(EventKind::Gas, M, 60);
            aim.target = C;
            toState(e, 2);
        } else {
            aim.target = Q;
        }
        break;
    }
    case 2: {
        // Held at the chains' end, trembling across the lunge.
        const Vec2 B = bulldogChains(e.pos + e.moveTo * 40, w.fieldW);
        // Swings across the lunge direction, fading from 5 to nothing over the 1.1 s.
        const double tremble = (1 - t / 1.1) * 5 * std::sin(26 * t);
        aim.target = B + Vec2{-e.moveTo.y, e.moveTo.x} * tremble;
        e.chainStrain = 1;
        e.pose = 0.5 + 0.5 * std::sin(18 * t);
        if (t > 1.1) toState(e, 3);
        break;
    }
    default: {
        const Vec2 d = e.moveFrom - e.pos;
        const double len = length(d);
        if (len > 1e-6) aim.target = e.pos + d * (std::min(1.25, len) / len);
        e.pose = std::max(e.pose - 0.025, 0.0);
        if (len < 3) toState(e, 0);
        break;
    }
    }
    // Applied to every state, so neither the sway nor the walk home can outrun the chains.
    aim.target = bulldogChains(aim.target, w.fieldW);
    for (double& timer : e.partTimers) timer = std::max(timer - dt, 0.0);
    // Zero means the ship is straight below. The floor of 1 keeps a ship level with or above the
    // dog from turning its head past the 22 degree limit.
    const double look = std::clamp(-std::atan2(P.x - e.pos.x, std::max(P.y - e.pos.y, 1.0)) / kRad, -22.0, 22.0);
    e.rotation += std::clamp(look - e.rotation, -0.75, 0.75);
}

}  // namespace game
