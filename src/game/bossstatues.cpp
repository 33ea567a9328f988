// The moon hare's fight: two stone statues that walk and attack on their
// own, now and then walk together and merge into the living beast for ten
// seconds, then split again carrying the damage it took. The boss record is
// an invisible controller whose hit points mirror the statues'.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

constexpr double dt = kTick;

// Home places are laid out for a field 600 wide and scaled to the real width: at 900, x is 111 or
// 789.
Vec2 post(int slot, double W) { return {(slot == 0 ? 74.0 : 526.0) * W / 600, 235}; }

// Returns null once the statue in that slot is dead. statueFight looks both up again each step
// instead of keeping pointers.
Enemy* statueOf(World& w, const Enemy& boss, int slot) {
    for (const Enemy& s : w.enemies)
        if (s.alive && s.type == EnemyType::Statue && s.look == 3 && s.parentId == boss.id &&
            s.slot == slot)
            return w.find(s.id);
    return nullptr;
}

// A negative throwTime means no throw is under way. The merge waits for this, so a statue is not
// called away in mid-attack.
bool idle(const Enemy& s) {
    return s.throwTime < 0 && s.eyeGlow <= 0 && s.pose <= 0 && s.pose2 <= 0;
}

// How much of the merged beast shows at leap time b: it rises out of sight
// until 1.2, is away until 3.4 and lands by 4.4.
double leapVisibility(double b) {
    if (b < 1.2) return 1 - smooth(b / 1.2);
    if (b < 3.4) return 0;
    if (b < 4.4) return smooth((b - 3.4) / (4.4 - 3.4));
    return 1;
}

// Hops on the spot from side to side: 1.3 s standing, 0.7 s in the air.
void mergedHops(World& w, Enemy& e) {
    // Each two-second cycle starts where the last one landed. In the first, side is -1: it stands
    // at W/2 + 55 and hops to W/2 - 55, which is the standing place for side 1.
    const double W = w.fieldW;
    const double p = std::fmod(e.duoTime, 2);
    const double side = static_cast<long>(e.duoTime * 0.5) % 2 != 0 ? 1 : -1;
    if (p <= 1.3) {
        e.scale = 1;
        e.pos = {W / 2 - 55 * side, 250};
        return;
    }
    const double u = (p - 1.3) / 0.7;
    const double h = std::sin(std::numbers::pi * u);
    e.pos = {W / 2 + (2 * smooth(u) - 1) * 55 * side, 250 - 20 * h};
    e.scale = 1 + 0.16 * h;
    // True on the first step in the air, for the take-off dust. The landing dust below fires when
    // u passes 0.97, because p wraps to 0 before u reaches 1.
    if (p - dt <= 1.3) w.pushEvent(EventKind::Dust, e.pos + Vec2{0, 130.2}, 50);
    if (u >= 0.97 && (p - dt - 1.3) / 0.7 < 0.97)
        for (double dx : {-60.0, 0.0, 60.0}) w.pushEvent(EventKind::Dust, e.pos + Vec2{dx, 130.2}, 46);
}

// Runs the living beast while duoState is 2, then hands its damage back to the statues at ten
// seconds.
void merged(World& w, Enemy& e, const BeastSpec& spec, Enemy* statues[2]) {
    const double W = w.fieldW;
    e.hidden = false;
    for (int i = 0; i < 2; ++i)
        if (statues[i]) statues[i]->fade = std::max(statues[i]->fade - 1.0 / 72, 0.0);

    // It lands in its first second and rises out of sight before the split.
    if (e.duoTime < 4.4 - 3.4)
        e.blinkTime = e.duoTime + 3.4;
    else if (e.duoTime <= 8.8)
        e.blinkTime = 0;
    else
        e.blinkTime = std::min(e.duoTime - 8.8, 1.19);
    // A blinkTime of 0 gives full visibility. The cap of 1.19 above keeps the rise short of 1.2,
    // so it does not run on into the away part before the split.
    const double v = leapVisibility(e.blinkTime);
    e.invulnerable = e.blinkTime > 0 && v < 0.5;

    mergedHops(w, e);
    e.eyeGlow = 0.55 + 0.25 * std::sin(3.1 * e.duoTime);
    // The pose builds during the last half second before a shot and afterwards fades by 0.025 a
    // step.
    e.pose = e.fireTimer < 0.5 ? smooth((0.5 - e.fireTimer) * 2) : std::max(e.pose - 0.025, 0.0);

    const bool seen = e.blinkTime == 0 || e.blinkTime >= 4.4 || v > 0.9;
    if (seen && w.playerAlive) {
        // The countdown itself stops while the beast is out of sight, so no shots pile up for the
        // landing.
        e.fireTimer -= w.fireRateMul() * dt;
        if (e.fireTimer <= 0) {
            const Atk a = nextRegularAttack(e, spec);
            const double r = bossHooks().attack(w, e, a, e.pos + Vec2{0, -6.3}, e.bulletColor,
                                                1 + 0.5 * e.fightPhase + 0.01 * e.kind);
            e.attackCount += 1;
            // The attack hook returns the wait before the next one, shortened by pace: 2 s at pace
            // 1.25 becomes 1.6 s.
            e.fireTimer = r / spec.pace;
        }
    }

    if (e.duoTime < 10) return;
    // Both statues lose 0.8 of the damage because the boss shows their sum divided by 1.6. With 80
    // each it shows 100; a loss of 20 takes 16 from each, and 128 / 1.6 gives 80. The floor of 1
    // keeps the split from killing a statue.
    const double D = std::max(e.duoHp - e.hp, 0.0);
    for (int i = 0; i < 2; ++i) {
        Enemy* s = statues[i];
        if (!s) continue;
        s->hidden = false;
        s->fade = 0;
        s->hp = std::max(s->hp - 0.8 * D, 1.0);
        s->pos = {W / 2 + (i == 0 ? -45 : 45), 250};
        s->homePos = post(i, W);
        s->throwTime = -1;
    }
    w.pushEvent(EventKind::Dust, e.pos + Vec2{0, 90}, 70);
    e.duoState = 3;
    e.duoTime = 0;
    e.blinkTime = 0;
    e.eyeGlow = 0;
    e.pose = 0;
    e.scale = 1;
    e.radius = spec.radius;
}

void apart(World& w, Enemy& e, Enemy* statues[2], int n) {
    const double W = w.fieldW;
    Enemy* A = statues[0];
    Enemy* B = statues[1];
    e.hidden = true;
    e.invulnerable = true;
    e.blinkTime = 0;
    // Must come before the position is read below, which relies on at least one statue being
    // alive.
    if (n == 0) {
        e.hp = 0;
        e.hidden = false;
        e.invulnerable = false;
        w.destroyEnemy(e);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (!statues[i]) continue;
        // A full fade-in takes 54 steps, and the statue stays hidden until it is 0.3 visible.
        statues[i]->fade = std::min(statues[i]->fade + 1.0 / 54, 1.0);
        statues[i]->hidden = statues[i]->fade < 0.3;
    }
    e.hp = std::max(((A ? A->hp : 0) + (B ? B->hp : 0)) / 1.6, 1.0);
    e.pos = A ? A->pos : B->pos;

    // The phase only rises: a split can give the statues back hit points.
    const int p = e.hp < e.maxHp / 3 ? 2 : (e.hp < 2 * e.maxHp / 3 ? 1 : 0);
    // Thresholds are thirds of maxHp: with 300, phase 1 starts below 200 and phase 2 below 100.
    if (p > e.fightPhase) {
        e.fightPhase = p;
        w.pushEvent(EventKind::BossPhase, e.pos, e.radius, p);
    }

    // State 0 is the normal fight, 1 the walk to the middle and the default the walk home;
    // statueFight sends state 2 to merged().
    switch (e.duoState) {
    case 0:
        updateStatues(w, e, true);
        if (n == 2 && e.fightClock > 22 && e.duoTime > 22 && idle(*A) && idle(*B)) {
            e.duoState = 1;
            e.duoTime = 0;
            // The meeting points are 80 apart, inside the distance of 90 that starts the merge.
            // Moving them further out would leave the pair waiting.
            A->homePos = {W / 2 - 40, 250};
            B->homePos = {W / 2 + 40, 250};
            w.pushBeastCall(e.pos, e.radius, BeastCall::Enter);
        }
        break;
    case 1:
        updateStatues(w, e, false);
        // If one dies on the way, the merge is dropped and the survivor goes back to its post.
        if (n == 1) {
            Enemy& s = A ? *A : *B;
            s.homePos = post(s.slot, W);
            e.duoState = 3;
            e.duoTime = 0;
        } else if (length(A->pos - B->pos) < 90 && A->throwTime < 0 && B->throwTime < 0) {
            for (Enemy* s : {A, B}) {
                s->hidden = true;
                s->pose = s->pose2 = s->eyeGlow = 0;
            }
            e.pos = {W / 2, 250};
            // Remembered so that merged() can work out the damage taken when it splits.
            e.duoHp = e.hp;
            e.radius = 75.6;
            e.duoState = 2;
            e.fireTimer = 1.2;
            e.duoTime = 0;
            w.pushEvent(EventKind::Dust, {W / 2, 340}, 70);
            w.pushBeastCall(e.pos, 75.6, BeastCall::Enter);
        }
        break;
    default: {
        updateStatues(w, e, false);
        // The fight resumes once the living statues are within 2 units of their posts and not
        // throwing. Resetting duoTime starts a new 22-second wait for the next merge.
        bool home = true;
        for (Enemy* s : {A, B})
            if (s) home = home && length(s->homePos - s->pos) < 2 && s->throwTime < 0;
        if (home) {
            e.duoState = 0;
            e.duoTime = 0;
        }
        break;
    }
    }
}

}  // namespace

void statueFight(World& w, Enemy& e, const BeastSpec& spec) {
    e.fightClock += dt;
    // True on the first step alone, provided the clock starts at 0. The controller is parked above
    // the field and the statues are placed; the fight proper begins on the next step.
    if (e.fightClock - dt <= 0) {
        e.hidden = true;
        e.invulnerable = true;
        e.pos = {w.fieldW / 2, -200};
        placeStatue(w, e, 0);
        placeStatue(w, e, 1);
        return;
    }
    Enemy* statues[2] = {statueOf(w, e, 0), statueOf(w, e, 1)};
    const int n = (statues[0] ? 1 : 0) + (statues[1] ? 1 : 0);
    e.duoTime += dt;
    if (e.duoState == 2)
        merged(w, e, spec, statues);
    else
        apart(w, e, statues, n);
}

}  // namespace game
