// The props of a beast's arena: towers, the moon hare's statues, the
// raccoon's trash bins, thrown crabs, the otter's lake spots and the stag's
// tine volley. They are ordinary enemy records owned by the boss (parentId),
// so they die with it; nothing here keeps state of its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game/anatomy.h"
#include "game/bossbrain.h"
#include "game/bosses.h"
#include "game/world.h"

namespace game {

namespace {

// statueHop adds this to its clock on each call, so updateStatues has to run once per tick for a
// hop to last its stated time.
constexpr double dt = kTick;

// Where a tower asked for on a burrow hole may stand instead, in order.
constexpr Vec2 kTowerTries[] = {{0, 0}, {0, 80}, {0, -80}, {0, 150}, {40, 110}, {-40, 110}, {0, -150}};

// Posts are laid out on a field 600 wide and scaled to W; 74 and 526 mirror each other about the
// middle.
Vec2 statuePost(int slot, double W) { return {(slot == 0 ? 74.0 : 526.0) * W / 600, 235}; }

// Counts live statues of every look and owner, so boss towers and hare statues share the one limit
// in placeTower.
int liveStatues(const World& w) {
    int n = 0;
    for (const Enemy& e : w.enemies) n += e.alive && e.type == EnemyType::Statue ? 1 : 0;
    return n;
}

// A tower on a burrow hole would block it: the first dodge that clears all
// five holes by 85, else the point asked for.
Vec2 offTheHoles(int beast, Vec2 p, double W) {
    Vec2 holes[6];
    const int n = burrowHoles(beast, holes, W);
    for (Vec2 d : kTowerTries) {
        // The clamp comes before the distance test, so the spot that is judged is the spot that is
        // returned.
        const Vec2 c{std::clamp(p.x + d.x, 50.0, W - 50), std::clamp(p.y + d.y, 120.0, 600.0)};
        bool clear = true;
        for (int i = 0; i < n; ++i) clear = clear && dist2(c, holes[i]) >= 85.0 * 85.0;
        if (clear) return c;
    }
    return p;
}

// --- statues ---

// The statue's home for cycle k: a fixed spot per slot and cycle, so a
// replay and the drawing agree without the generator.
Vec2 statueHome(int slot, long k, double W) {
    // Unsigned overflow wraps, so the mix is the same on every run. Slot 0 with k 0 gives h =
    // 40503: x = 0.503 * 120 + 70 = 130.4 and y = 0.039 * 85 + 205 = 208.3.
    const std::uint32_t h = (static_cast<std::uint32_t>(slot + 1) * 40503u) ^
                            (static_cast<std::uint32_t>(k) * 2654435761u);
    double a = (h % 1000) / 1000.0 * 120 + 70;
    // Slot 1 is mirrored into 410 to 530 while slot 0 stays within 70 to 190, so the pair can
    // never share a home.
    if (slot == 1) a = 600 - a;
    return {a * W / 600, ((h >> 10) % 1000) / 1000.0 * 85 + 205};
}

// One step of a hop that has begun: at most 80 units in 0.55 s.
void statueHop(World& w, Enemy& s) {
    // throwTime is both clock and flag: zero or more means a hop is under way, -1 means the statue
    // stands.
    s.throwTime += dt;
    const double q = s.throwTime / 0.55;
    if (q < 1) {
        // chargeDir holds the landing point here, not a direction.
        s.pos = s.startPos + (s.chargeDir - s.startPos) * smooth(q);
        s.scale = 1 + 0.14 * std::sin(std::numbers::pi * q);
        return;
    }
    // Landing is set exactly rather than left to the last blend, so updateStatues then measures
    // the true distance still to go.
    s.pos = s.chargeDir;
    s.scale = 1;
    s.throwTime = -1;
    w.pushEvent(EventKind::Dust, s.pos + Vec2{0, 66}, 44);
    w.pushEvent(EventKind::Dust, s.pos + Vec2{-34, 62}, 26);
    w.pushEvent(EventKind::Dust, s.pos + Vec2{34, 62}, 26);
}

void statueEyeBeams(World& w, const Enemy& s) {
    for (int side : {-1, 1}) {
        Beam b;
        b.ownerId = -1;
        b.origin = s.pos + Vec2{12.0 * side, -32.4};
        // Each eye aims for itself, so the two beams cross at the ship's position at the moment
        // they are made.
        b.angle = w.aimAt(b.origin);
        b.width = 10;
        b.warn = 0.7;
        b.duration = 0.45;
        w.beams.push_back(b);
    }
}

void statueArmThrow(World& w, const Enemy& s) {
    const Vec2 at = s.pos + Vec2{0, -3.6};
    // The slots fire mirrored about straight down (90): 65 and 35 become 115 and 145.
    const bool left = s.slot == 0;
    shoot(w, at, left ? 65 : 115, 110, BulletShape::Rocket, 2, 90, 0);
    shoot(w, at, left ? 35 : 145, 125, BulletShape::Rocket, 2, 90, 0);
    w.pushEvent(EventKind::EnemyShot, at, 0, 1);
}

void statueTwinLights(World& w, const Enemy& s) {
    for (int side : {-1, 1}) {
        const Vec2 at = s.pos + Vec2{28.8 * side, -4.8};
        // The angles are -104 and -76, 14 degrees to either side of straight up.
        shoot(w, at, 14.0 * side - 90, 125, BulletShape::Rocket, 2, 100, 0);
        w.pushEvent(EventKind::Dust, at, 26);
    }
    w.pushEvent(EventKind::EnemyShot, s.pos, 0, 1);
}

// The statue at home: its clock, its new homes and its three actions.
void statueAtHome(World& w, Enemy& s, double r) {
    // The clock before and after this step are both kept, so that crossing into a new cycle can be
    // seen.
    const double T0 = s.timer;
    s.timer += r;
    const double T = s.timer;
    // A negative clock is the opening wait set in placeStatue.
    if (T < 0) return;
    const long k = static_cast<long>(T / 6.5), k0 = static_cast<long>(T0 / 6.5);
    // Only even cycles change the home, and the hop starts on the next tick when updateStatues
    // sees the distance. The clock stands still during hops, so the cycle's action is not lost on
    // the way. Cycle 0 keeps the post, because a slightly negative T0 also truncates to 0.
    if (k != k0 && k % 2 == 0) {
        s.homePos = statueHome(s.slot, k, w.fieldW);
        return;
    }
    const double f = std::fmod(T, 6.5);
    // Over four cycles a statue plays beams, arm throw, beams, twin lights. Adding the slot puts
    // the two statues one step apart, so they never play the same entry together.
    const int m = static_cast<int>((k + s.slot) % 4);
    // True only on the tick that passes tf: with r = 0.01 and f = 0.805, f - r = 0.795, so at(0.8)
    // fires once. If the player is dead at that tick the shot is dropped, not postponed.
    const auto at = [&](double tf) { return f >= tf && f - r < tf && w.playerAlive; };
    if (m == 0 || m == 2) {
        // The glow rises until 0.8, when the beams are made, holds until 2 and is gone by 2.4.
        s.eyeGlow = f < 0.8 ? smooth(f / 0.8) : (f < 2 ? 1 : std::max(1 - (f - 2) / 0.4, 0.0));
        if (at(0.8)) statueEyeBeams(w, s);
    } else if (m == 1) {
        s.pose = f < 0.6 ? smooth(f / 0.6) : (f < 1.4 ? 1 : 1 - smooth((f - 1.4) / 0.6));
        if (at(0.7)) statueArmThrow(w, s);
    } else {
        s.pose2 = f < 0.7 ? smooth(f / 0.7) : std::max(1 - (f - 0.7) / 0.6, 0.0);
        if (at(0.7)) statueTwinLights(w, s);
    }
}

}  // namespace

void placeTower(World& w, const Enemy& owner, Vec2 p) {
    if (liveStatues(w) > 2) return;
    const bool boss = owner.type == EnemyType::Boss;
    // Read before the spawn, so nothing below goes through owner once the enemy list has changed.
    const int beast = owner.kind, ownerId = owner.id;
    Vec2 c = p;
    if (boss) {
        const BMove m = beastFor(beast).bmove;
        if (m == BMove::Burrow || m == BMove::Rat) c = offTheHoles(beast, p, w.fieldW);
    }
    // The y limit is 440, applied after any dodge.
    Enemy& t = w.spawnEnemy(EnemyType::Statue, {c.x, std::min(c.y, 0.55 * 800)});
    if (!t.alive) return;
    t.move = Move::Bounce;
    t.parentId = ownerId;
    const double uFire = w.rng.uniform();
    // The first shot comes 1.5 to 3 s after placing. uFire must stay drawn before uLook to keep
    // the random order.
    t.fireTimer = 1.5 + 1.5 * uFire;
    const double uLook = w.rng.uniform();
    const int b = boss ? 7 * beast : 0;
    // The beast index only rotates which look a draw maps to; the modulo keeps the result inside
    // the table of looks.
    const int v = (b + static_cast<int>(std::floor(kTowerLooks * uLook))) % kTowerLooks;
    t.look = v;
    if (v == 1) {
        t.pattern = Pattern::Ring;
        t.burst = 9;
        t.fireInterval = 3.6;
        t.bulletColor = 4;
    } else if (v == 2) {
        t.pattern = Pattern::Fan;
        t.burst = 3;
        t.spread = 26;
        t.fireInterval = 2.9;
        t.bulletColor = 0;
    }
}

void placeStatue(World& w, const Enemy& boss, int slot) {
    const int bossId = boss.id;
    const double bossMaxHp = boss.maxHp;
    Enemy& s = w.spawnEnemy(EnemyType::Statue, statuePost(slot, w.fieldW));
    if (!s.alive) return;
    s.move = Move::Bounce;
    s.slot = slot;
    // updateStatues picks its statues by look 3 together with parentId, so both must be set here.
    s.look = 3;
    s.parentId = bossId;
    s.pattern = Pattern::None;  // it fires only through its actions
    s.radius = 54;
    s.hp = s.maxHp = 0.8 * bossMaxHp;
    s.scoreValue = 6000;
    s.targetable = true;
    // Home equals the post at first, so no hop starts until a cycle assigns a new home.
    s.homePos = s.pos;
    s.timer = slot == 0 ? -1.75 : -5;  // the seconds before it first acts
    w.pushEvent(EventKind::Dust, s.pos + Vec2{0, 60}, 70);
}

void updateStatues(World& w, const Enemy& boss, bool fighting) {
    // Ids are gathered first and looked up again one by one, because a statue's action can add to
    // the world during the loop.
    int ids[4];
    int n = 0;
    for (const Enemy& e : w.enemies)
        if (n < 4 && e.alive && e.type == EnemyType::Statue && e.look == 3 && e.parentId == boss.id)
            ids[n++] = e.id;
    // Clock step per tick: in fight phase 2 with a rate multiplier of 1 it is 1.3 / 120, so waits
    // and actions all run 1.3 times as fast.
    double r = (1 + 0.15 * boss.fightPhase) * w.fireRateMul() / 120;
    if (n == 1) r *= 1.25;  // alone it hurries
    for (int i = 0; i < n; ++i) {
        Enemy* sp = w.find(ids[i]);
        if (!sp) continue;
        Enemy& s = *sp;
        // Poses are rebuilt every tick by statueAtHome, so a hopping statue, or one whose boss is
        // not fighting, falls back to neutral.
        s.pose = s.pose2 = s.eyeGlow = 0;
        // A hop in progress is finished even when the boss is not fighting.
        if (s.throwTime >= 0) {
            statueHop(w, s);
            continue;
        }
        const double d = length(s.homePos - s.pos);
        if (d >= 2) {
            s.startPos = s.pos;
            // A longer way is cut into hops of 80: 200 units become 80, 80 and 40.
            s.chargeDir = d <= 80 ? s.homePos : s.pos + (s.homePos - s.pos) * (80 / d);
            s.throwTime = 0;
            w.pushEvent(EventKind::Dust, s.pos + Vec2{0, 66}, 34);
            statueHop(w, s);
            continue;
        }
        s.scale = 1;
        if (fighting) statueAtHome(w, s, r);
    }
}

void spawnBin(World& w, const Enemy& boss, int slot) {
    const int bossId = boss.id, fightPhase = boss.fightPhase, beast = boss.kind;
    Enemy& b = w.spawnEnemy(EnemyType::Small, {(75 + 112.5 * slot) * w.fieldW / 600, 255});
    if (!b.alive) return;
    b.move = Move::Bounce;
    b.vel = {0, 0};
    b.kind = int(SmallKind::Bin);
    b.slot = slot;
    b.parentId = bossId;
    // 0 means standing and 1 knocked; knockBin relies on this to knock a bin only once.
    b.moveParam = 0;
    b.ground = true;
    b.radius = 22;
    b.targetable = true;
    b.scoreValue = 200;
    // Integer division: beast 23 gives world 2.
    b.world = beast / 10;
    b.hp = b.maxHp = 4 * fightPhase + 12;
    w.pushEvent(EventKind::Dust, {b.pos.x, 265}, 40);
}

Enemy* binAt(World& w, const Enemy& boss, int slot) {
    for (const Enemy& e : w.enemies)
        if (e.alive && e.type == EnemyType::Small && smallKind(e) == SmallKind::Bin &&
            e.parentId == boss.id && e.slot == slot)
            return w.find(e.id);
    return nullptr;
}

bool knockBin(World& w, const Enemy& boss, int slot) {
    Enemy* b = binAt(w, boss, slot);
    // Leaves before any random draw, so a knock on a missing or already knocked bin does not shift
    // the generator.
    if (!b || b->moveParam != 0) return false;
    b->timer = 0;
    b->moveParam = 1;
    b->speed = 165 + 25 * boss.fightPhase;
    const double uDrift = w.rng.uniform();
    b->partOffset = {44 * uDrift - 22, 0};
    const double uBurst = w.rng.uniform();
    b->anchor.y = 420 + 290 * uBurst;  // where it bursts
    w.pushEvent(EventKind::Dust, b->pos + Vec2{0, -14}, 34);
    return true;
}

void launchCrab(World& w, Vec2 from, Vec2 to, double flightTime) {
    Enemy& c = w.spawnEnemy(EnemyType::Small, from);
    if (!c.alive) return;
    c.move = Move::Bounce;
    c.vel = {0, 0};
    c.anchor = to;
    c.startPos = from;
    c.kind = int(SmallKind::Crab);
    // timer holds the whole flight time and throwTime the part already flown, starting at 0
    // between startPos and anchor.
    c.timer = flightTime;
    c.moveParam = 0;
    c.throwTime = 0;
    c.ground = true;
    c.radius = 14;
    c.targetable = true;
    c.scoreValue = 300;
    const double u = w.rng.uniform();
    c.spin = 1040 * u - 520;
    c.hp = c.maxHp = 4;
}

Vec2 otterSpot(World& w, Vec2 away, bool shore) {
    const double W = w.fieldW;
    const double m = 95 * W / 600;
    Vec2 p;
    // Up to twelve tries for a spot more than 170 from `away`; the last try stands even if it is
    // nearer.
    for (int i = 0; i < 12; ++i) {
        const double ux = w.rng.uniform();
        const double x = m + ux * (W - 2 * m);
        const double ys = lakeShoreY(x);
        double y = ys - 64;
        // A shore spot sits 64 above the shore line and takes no second draw; a lake spot lies
        // between y 150 and 125 above the line.
        if (!shore) {
            const double uy = w.rng.uniform();
            y = 150 + uy * (ys - 125 - 150);
        }
        p = {x, y};
        if (dist2(p, away) > 170.0 * 170.0) break;
    }
    return p;
}

void tineVolley(World& w, const Enemy& stag, int n) {
    const double c = std::cos(stag.rotation * kRad), s = std::sin(stag.rotation * kRad);
    const double pitch = std::cos(stag.antlerPitch * kRad);
    for (int i = 0; i < n; ++i) {
        const double uSide = w.rng.uniform();
        const double uTine = w.rng.uniform();
        const double side = uSide < 0.5 ? 1 : -1;
        // k runs 0 to 5: 0 to 4 index the tine table and 5 is one extra fixed point, which keeps
        // the lookup in bounds.
        const int k = static_cast<int>(6 * uTine);
        Vec2 l = k <= 4 ? Vec2{side * (1.15 * kStagTines[k].x + 20), 1.15 * kStagTines[k].y}
                        : Vec2{106.25 * side, -69};
        // The pitch shortens the height before the 48 offset and before the rotation; in another
        // order the tips would leave the drawn antlers.
        l.y = l.y * pitch - 48;
        const Vec2 at = stag.pos + Vec2{l.x * c - l.y * s, l.x * s + l.y * c};
        if (at.y < 20) continue;  // a tip tossed above the field sheds nothing
        const double uSpeed = w.rng.uniform();
        const double uAngle = w.rng.uniform();
        // Pods start at 40 to 70 and gain 70 per second, so with a multiplier of 1 the slowest
        // needs about 2.1 s to reach the 190 limit.
        Bullet* b = w.fireBullet(at, 90 + 24 * uAngle - 12, (40 + 30 * uSpeed) * w.bulletSpeedMul(),
                                 BulletShape::Pod, stag.bulletColor, 0);
        if (!b) continue;
        b->accel = 70;
        b->maxSpeed = 190 * w.bulletSpeedMul();
        const double uBurst = w.rng.uniform();
        b->burstAt = 0.9 + 1.7 * uBurst;
    }
}

}  // namespace game
