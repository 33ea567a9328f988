// The player's main weapons, sub-weapons and shot movement, members of
// game::World. Random draws happen in the order the volleys below take
// them, one statement each: replays depend on it.
#include <algorithm>
#include <cmath>

#include "game/options.h"
#include "game/world.h"

namespace game {

namespace {


// Vulcan streams and fan pairs by volley level (entry 0 unused): the
// stream count and the fan alternate growth so every level adds something.
constexpr int kPar[9] = {0, 1, 2, 1, 2, 1, 2, 3, 3};
// Side pairs per level. The wide style turns an entry k into 2k + 2 pairs, so level 8 gives 3
// pairs normally and 8 in the wide style.
constexpr int kFan[9] = {0, 0, 0, 1, 1, 2, 2, 2, 3};
// Degrees between neighbouring pairs, before focus narrows them.
constexpr double kAng[9] = {0, 0, 0, 9, 10, 8, 9, 10, 10};

// Volleys per second of each weapon and style, normal and in overdrive.
struct Rate {
    double normal, over;
};
// Indexed by weapon & 7, then by style, so the rows must keep the order of the switch in
// fireWeapons. The cooldown is the reciprocal: 14 volleys a second leave 1/14 s, about 0.071 s,
// before the rate skill.
constexpr Rate kRates[8][3] = {
    {{14, 22}, {14, 22}, {5, 8}},      // vulcan
    {{13, 20}, {13, 20}, {13, 20}},    // laser
    {{8, 12}, {8, 12}, {5.5, 9}},      // wave
    {{10, 16}, {10, 16}, {10, 16}},    // homing
    {{7, 11}, {7, 11}, {7, 11}},       // lightning
    {{4.5, 7}, {4, 6}, {2.2, 3.5}},    // sickle
    {{30, 45}, {3.5, 5.5}, {30, 45}},  // flame
    {{12, 18}, {12, 18}, {12, 18}},    // prism
};

// Angle of shot i of a fan of n, `step` degrees apart, centred on up.
double fan(int i, int n, double step) { return (i - (n - 1) / 2.0) * step - 90; }

// 1, 2 or 3 by level: up to `a`, up to `b`, above.
int tier(int level, int a, int b) { return level <= a ? 1 : level <= b ? 2 : 3; }

// Everything a main-weapon volley reads besides the world.
struct Main {
    // Both references are borrowed: a Main is built on the stack for one volley and must not
    // outlive it.
    World& w;
    const Volley& v;
    int style;    // 0..2
    int streams;  // extra streams of the skill tree
    int special;  // rank of the weapon's special skill
    Vec2 ship;
    // 18 units above the ship's position.
    Vec2 muzzle;

    // Scales `damage` by the volley's factor, which holds the overdrive bonus and the weapon's
    // damage skill, so the callers pass plain per-shot values.
    Shot& shot(Vec2 pos, double angle, double speed, ShotKind kind, double damage,
               double radius, double life) {
        return makeShot(w, v, v.damage, pos, angle, speed, kind, damage, radius, life);
    }
    // For shots whose velocity is given directly. An exact {0, -980} has no sideways part, whereas
    // polar(-90, 980) leaves a tiny x from rounding the cosine.
    Shot& shotVel(Vec2 pos, Vec2 vel, ShotKind kind, double damage, double radius,
                  double life) {
        Shot& s = shot(pos, 0, 0, kind, damage, radius, life);
        s.vel = vel;
        return s;
    }
};

// Style 2 throws a fan of fireballs. The other styles fire parallel streams straight up plus
// mirrored pairs to the sides, and style 1 trades damage per side shot for more and wider pairs.
void vulcan(Main& m) {
    const int L = m.v.level;
    const double F = m.v.focus;
    const double burn = 0.9 * m.special;
    if (m.style == 2) {
        // Integer division adds a fireball at levels 3 and 6. Level 8 without extra streams gives
        // 3, at -102, -90 and -78 degrees, or 4.8 degrees apart under focus.
        const int n = m.streams + L / 3 + 1;
        for (int i = 0; i < n; ++i) {
            Shot& s = m.shot(m.muzzle, fan(i, n, 12 * F), 540, ShotKind::Fireball,
                             2.2 + 0.35 * L, 9, 1.0);
            s.burn = burn;
            // The burst radius that updateShots hands to sporeBurst when the fireball's life runs
            // out: 58 at level 8.
            s.size = 3 * L + 34;
        }
        return;
    }
    const double f = L == 8 ? 1.25 : 1;
    const int n = kPar[L] + m.streams;
    for (int i = 0; i < n; ++i) {
        // Streams stand 9 units apart, centred on the ship: two of them start 4.5 units to either
        // side.
        const Vec2 p{m.ship.x + (i - (n - 1) / 2.0) * 9, m.ship.y - 18};
        m.shotVel(p, {0, -980}, ShotKind::Vulcan, f, 6, 1.0).burn = burn;
    }
    const bool wide = m.style == 1;
    const int pairs = wide ? 2 * kFan[L] + 2 : kFan[L];
    const double dmg = f * (wide ? 0.7 : 0.9);
    for (int j = 1; j <= pairs; ++j) {
        // Offset of pair j from straight up. At level 8 without focus the narrow pairs lie at 10,
        // 20 and 30 degrees; the wide ones start at 12.5 and step by 8.5 up to 72. Focus shrinks
        // the steps but not the fixed 4 degrees of the wide style.
        const double o = wide ? j * kAng[L] * F * 1.7 * 0.5 + 4 : j * kAng[L] * F;
        m.shot({m.ship.x - 6, m.ship.y - 16}, -90 - o, 960, ShotKind::Vulcan, dmg, 6, 1.0)
            .burn = burn;
        m.shot({m.ship.x + 6, m.ship.y - 16}, -90 + o, 960, ShotKind::Vulcan, dmg, 6, 1.0)
            .burn = burn;
    }
}

// The style picks the central beams; side beams are then added for every style. All of them
// pierce, and the special skill widens `size` while the radius stays 5.
void laser(Main& m) {
    const int L = m.v.level;
    const double F = m.v.focus;
    const double b = 1.35 + 0.16 * L;
    const double wm = 1 + 0.25 * m.special;
    auto beam = [&](Vec2 pos, double angle, double damage, double size) {
        Shot& s = m.shot(pos, angle, 1250, ShotKind::Laser, damage, 5, 0.9);
        s.size = size;
        s.pierce = true;
    };
    const double wide = (L + 3) * wm;
    const double thin = (L / 2 + 2) * wm;
    // Three beams at 0.75 each make 2.25 times the base damage if they all land on one foe.
    if (m.style == 1) {
        beam(m.muzzle, -10 * F - 90, 0.75 * b, wide);
        beam(m.muzzle, -90, 0.75 * b, wide);
        beam(m.muzzle, 10 * F - 90, 0.75 * b, wide);
    } else if (m.style == 2) {
        // The aim swings up to 28 degrees either way with the world clock, one full swing in about
        // 1.26 s. A beam keeps the angle it was fired at; from level 5 a weaker one mirrors it.
        const double sweep = 28 * F * std::sin(5 * m.w.time);
        beam(m.muzzle, -90 + sweep, b, wide);
        if (L > 4) beam(m.muzzle, -90 - sweep, 0.7 * b, thin);
    } else {
        beam(m.muzzle, -90, b, wide);
    }
    // One pair from level 3 and a second from level 6, on top of the skill's extra streams.
    const int sides = m.streams + (L > 2 ? 1 : 0) + (L > 5 ? 1 : 0);
    for (int i = 1; i <= sides; ++i) {
        // The first pair starts 15 units out and flies parallel; the second starts 22 out and
        // leans 8 degrees outward. Focus draws both the spacing and the lean in.
        const double dx = (7 * i + 8) * F;
        const double y = m.ship.y - 14 + 3 * i;
        const double turn = 8 * (i - 1) * F;
        beam({m.ship.x - dx, y}, -90 - turn, 0.55 * b, thin);
        beam({m.ship.x + dx, y}, -90 + turn, 0.55 * b, thin);
    }
}

void wave(Main& m) {
    const int L = m.v.level;
    const double F = m.v.focus;
    const double b = 1.7 + 0.28 * L;
    if (m.style == 2) {
        Shot& s = m.shot(m.muzzle, -90, 430, ShotKind::Wave, 1.4 * b, 10, 1.6);
        s.size = (7 * L + 26) * 2.2;
        // The number of enemy bullets this wave may erase in updateShots. Rank 0 erases none, and
        // the single broad wave gets twice the allowance of a wave in the other styles.
        s.cancels = 6 * m.special;
        s.pierce = true;
        return;
    }
    const bool pairs = m.style == 1;
    const int n = tier(L, 3, 6) + m.streams;
    for (int i = 0; i < n; ++i) {
        const double sign = i % 2 == 0 ? -1 : 1;
        // The paired style leaves the centre open: shots 0, 1 and 2 go to -104, -76 and -110
        // degrees without focus. Integer i / 2 gives both shots of a pair the same offset.
        const double angle = pairs ? sign * (14 + 6 * (i / 2)) * F - 90 : fan(i, n, 11 * F);
        Shot& s = m.shot(m.muzzle, angle, 640, ShotKind::Wave, pairs ? 0.85 * b : b, 8, 1.2);
        s.size = (7 * L + 26) * (pairs ? 0.8 : 1);
        s.cancels = 3 * m.special;
        s.pierce = true;
    }
}

void homing(Main& m) {
    const int L = m.v.level;
    // One plain shot straight up goes with the darts in every style.
    m.shot(m.muzzle, -90, 1000, ShotKind::Vulcan, 1.0, 5, 1.0);
    const bool swarm = m.style == 1;
    int n = (L + 1) / 2 + 2 * m.streams + 1;
    if (swarm) n *= 2;
    // One search serves the whole volley. With no foe within 700 units the result is -1, and each
    // dart looks for its own target in updateShots.
    const int target = m.w.nearestEnemy(m.ship, 700, false);
    for (int i = 0; i < n; ++i) {
        const int side = i % 2 == 0 ? -1 : 1;
        // Launch angles off straight up run 40, 52, 64, 76, 88 for successive pairs and then wrap
        // to 40, so a large swarm is not thrown backwards.
        double o = (12 * (i / 2)) % 60 + 40;
        if (m.w.focusHeld) o *= 0.5;
        Shot& s = m.shot({m.ship.x + 12 * side, m.ship.y - 4}, -90 + side * o, 520,
                         ShotKind::Homing, swarm ? 0.57 : 0.95, swarm ? 4 : 5, 1.6);
        s.targetId = target;
        s.burn = 0.8 * m.special;
        s.turnMul = swarm ? 1.4 : 1.0;
        if (m.style == 2) s.hops = 1;
    }
}

void lightning(Main& m) {
    const int L = m.v.level;
    const int n = tier(L, 3, 6) + m.streams;
    const double dmg = 1.5 + 0.16 * L;
    const int hops = L / 2 + m.special + 1;
    if (m.style == 2) {
        for (int i = 0; i < n; ++i) {
            // Three draws per bolt, whether or not a foe is found, so the random sequence does not
            // depend on the search. Kept as separate statements because C++ does not fix the order
            // in which function arguments are evaluated.
            const double u1 = m.w.rng.uniform();
            const double u2 = m.w.rng.uniform();
            // A random point in the upper part of the field; the foe nearest to it is struck. This
            // spreads the bolts instead of sending them all at the foe nearest the ship.
            const Vec2 p{60 + u1 * (m.w.fieldW - 120), 80 + u2 * 320};
            const int t = m.w.nearestEnemy(p, 900, false);
            const double u3 = m.w.rng.uniform();
            const Enemy* e = m.w.find(t);
            // Within 30 units of the foe's x, or anywhere from 40 to fieldW - 40 when there is
            // none.
            const double x = e ? e->pos.x - 30 + 60 * u3 : 40 + u3 * (m.w.fieldW - 80);
            Shot& s = m.shotVel({x, -20}, {0, 1500}, ShotKind::Lightning, dmg, 7, 0.7);
            s.origin = {x, -20};
            s.targetId = e ? t : -1;
            s.pierce = true;
            s.hops = hops;
        }
        return;
    }
    const int target = m.w.nearestEnemy(m.ship, 650, false);
    for (int i = 0; i < n; ++i) {
        Shot& s = m.shot(m.muzzle, fan(i, n, 22 * m.v.focus), 1500, ShotKind::Lightning, dmg,
                         7, 0.7);
        s.targetId = target;
        s.origin = m.muzzle;
        // Anchor 0 makes updateShots move the bolt's start along with the ship, at the offset
        // below. The bolts from above keep the default -1 and so a fixed start.
        s.anchor = 0;
        s.anchorOffset = {0, -18};
        s.pierce = true;
        s.hops = hops;
        if (m.style == 1) s.forks = L / 4 + 1;
    }
}

void sickle(Main& m) {
    const int L = m.v.level;
    const double zm = 1 + 0.2 * m.special;
    if (m.style == 1) {
        // The most blades the ring may hold: 4 at level 8 without extra streams.
        const int cap = m.streams + L / 3 + 2;
        // The living blades are counted so that a volley adds just the missing ones. With a full
        // ring it adds nothing, though fireWeapons still restarts the cooldown and reports a shot.
        const int k = static_cast<int>(std::count_if(
            m.w.shots.begin(), m.w.shots.end(), [](const Shot& s) { return s.alive && s.orbit; }));
        for (int b = k; b < cap; ++b) {
            Shot& s = m.shotVel(m.ship, {0, 0}, ShotKind::Sickle, 1.1 + 0.2 * L, (L + 11) * zm,
                                4.0);
            s.pierce = true;
            s.orbit = true;
            // Blades added together are spread evenly, 90 degrees apart for a cap of 4. The zero
            // launch velocity does not matter: updateShots puts each blade on the ring.
            s.spin = b * 360.0 / cap + 200 * m.w.time;
        }
        return;
    }
    if (m.style == 2) {
        Shot& s = m.shot(m.muzzle, -90, 430, ShotKind::Sickle, (1.8 + 0.34 * L) * 2.4,
                         (2 * L + 24) * zm, 2.2);
        s.pierce = true;
        s.origin = m.ship;
        // A negative `forks` tells updateShots not to bring this blade back; it flies straight
        // until its life ends.
        s.forks = -1;
        return;
    }
    const int n = tier(L, 2, 5) + m.streams;
    const double dmg = (1.8 + 0.34 * L) * (1 + 0.12 * m.special);
    for (int i = 0; i < n; ++i) {
        // A lone blade takes the exact upward vector, free of the rounding in polar.
        const Vec2 vel = n == 1 ? Vec2{0, -720} : polar(fan(i, n, 28 * m.v.focus), 720);
        Shot& s = m.shotVel(m.muzzle, vel, ShotKind::Sickle, dmg, (L + 13) * zm, 3.4);
        s.pierce = true;
        s.origin = m.ship;
    }
}

void flame(Main& m) {
    const int L = m.v.level;
    const double burn = 1.1 * m.special;
    if (m.style == 1) {
        const int n = m.streams + 1;
        for (int i = 0; i < n; ++i) {
            // Balls lie 10 degrees apart about straight up: one extra stream gives -95 and -85.
            // Focus does not narrow them.
            const double angle = n == 1 ? -90 : (i - 0.5 * m.streams) * 10 - 90;
            Shot& s = m.shot(m.muzzle, angle, 620, ShotKind::Fireball, 4 + 0.8 * L, 12, 0.9);
            s.size = 4 * L + 50;
            s.burn = burn;
        }
        return;
    }
    const int n = m.streams + L / 3 + 2;
    // Half-width of the spray in degrees: 25.6 at level 8, halved to 12.8 while focus is held.
    double c = 2.2 * L + 8;
    if (m.w.focusHeld) c *= 0.5;
    for (int i = 0; i < n; ++i) {
        Vec2 pos = m.muzzle;
        double angle;
        // This style draws three numbers per flame (start x within 70 units, angle from -94 to
        // -86, speed) and the other two (angle, speed). Changing the number or order of draws
        // shifts every later random result.
        if (m.style == 2) {
            const double u1 = m.w.rng.uniform();
            pos.x += 140 * u1 - 70;
            const double u2 = m.w.rng.uniform();
            angle = -94 + 8 * u2;
        } else {
            const double u1 = m.w.rng.uniform();
            angle = -90 + (2 * u1 - 1) * c;
        }
        const double u = m.w.rng.uniform();
        Shot& s = m.shot(pos, angle, 560 + 120 * u, ShotKind::Flame, 0.5 + 0.1 * L, 9,
                         0.6 + 0.04 * L);
        s.pierce = true;
        s.burn = burn;
    }
}

void prism(Main& m) {
    const int L = m.v.level;
    const int n = (L == 1 ? 1 : L <= 4 ? 2 : 3) + m.streams;
    const double dmg = 1.6 + 0.3 * L;
    const int hops = m.special + 1 + (L > 6 ? 1 : 0);
    // Rains from above the field onto a strip 440 units wide around the ship, falling within 6
    // degrees of straight down. The first draw sets the angle and the second the x.
    if (m.style == 1) {
        for (int i = 0; i < n; ++i) {
            const double u1 = m.w.rng.uniform();
            const double u2 = m.w.rng.uniform();
            m.shot({m.ship.x - 220 + 440 * u2, -10}, 84 + 12 * u1, 700, ShotKind::Prism, dmg, 7,
                   1.4)
                .hops = hops;
        }
        return;
    }
    const bool roof = m.style == 2;
    for (int i = 0; i < n; ++i) {
        const Vec2 vel = n == 1 ? Vec2{0, -780} : polar(fan(i, n, 14 * m.v.focus), 780);
        Shot& s = m.shotVel(m.muzzle, vel, ShotKind::Prism, dmg, 7, roof ? 2.6 : 1.6);
        s.hops = hops;
        // On a prism a negative `cancels` is a flag, not a count: updateShots then also reflects
        // it off the top edge.
        if (roof) s.cancels = -1;
    }
}

// One sub-weapon volley; returns its cooldown before the rate skill.
double fireSub(World& w, const Volley& v) {
    const SubMods& sm = w.mods.sub;
    const int lv = std::min(w.loadout.missile + sm.extra, 6);
    // The cooldown stops shrinking at level 4, while shot counts keep growing up to level 6.
    const int k4 = std::min(lv, 4);
    const int sps = sm.special;
    const double factor = sm.dmgMul * v.over;  // the main weapon's skills do not apply
    const Vec2 ship = w.playerPos;
    // Passes the sub-weapon's own damage factor. makeShot still stamps the shot with the main
    // weapon and its level from `v`.
    auto shot = [&](Vec2 pos, double angle, double speed, ShotKind kind, double damage,
                    double radius, double life) -> Shot& {
        return makeShot(w, v, factor, pos, angle, speed, kind, damage, radius, life);
    };
    switch (w.loadout.sub & 3) {
    case 0: {
        // Ground foes are preferred; any foe within range will do if there is none.
        int target = w.nearestEnemy(ship, 650, true);
        if (target < 0) target = w.nearestEnemy(ship, 650, false);
        for (int i = 0; i < lv; ++i) {
            const double side = i % 2 == 0 ? -1 : 1;
            Shot& s = shot({ship.x + 16 * side, ship.y + 4}, 0, 0, ShotKind::Missile, 5, 6, 3.0);
            // A unit vector 30 degrees off straight up, to alternate sides. Missiles leave slowly
            // at 160 and updateShots speeds them up to 620, reached after 62 steps or about half a
            // second.
            s.vel = Vec2{0.5 * side, -0.866025} * 160;
            s.targetId = target;
            s.turnMul = 1 + 0.3 * sps;
        }
        return 1 - 0.13 * k4;
    }
    case 1:
        for (int j = 0; j < lv; ++j) {
            // Centred row index: for lv = 3 it is -1, 0, 1. The right side then fires at -6, 0 and
            // 6 degrees and the left mirrors it, so the upper shots lean up and the lower ones
            // down.
            const double d = j - (lv - 1) / 2.0;
            shot({ship.x - 14, ship.y + 10 * d}, 180 - 6 * d, 760, ShotKind::Stinger, 1.6, 5, 1.0)
                .pierce = sps > 0;
            shot({ship.x + 14, ship.y + 10 * d}, 6 * d, 760, ShotKind::Stinger, 1.6, 5, 1.0)
                .pierce = sps > 0;
        }
        return 0.55 - 0.05 * k4;
    case 2:
        for (int k = 0; k < 2 * lv; ++k) {
            // A fan to the rear, 16 degrees apart around straight down: lv = 2 gives 66, 82, 98
            // and 114.
            const double angle = (k - (2 * lv - 1) / 2.0) * 16 + 90;
            shot({ship.x, ship.y + 14}, angle, 720, ShotKind::Stinger, 1.2, 5, 1.0).pierce =
                sps > 0;
        }
        return 0.45 - 0.04 * k4;
    default: {
        // A new pod at every odd level: 1, 2 and 3 pods from levels 1, 3 and 5. Each flies about
        // 248 units before its life of 0.75 s ends and it bursts.
        const int pods = (lv + 1) / 2;
        const double c = (pods - 1) / 2.0;
        for (int i = 0; i < pods; ++i) {
            Shot& s = shot({ship.x, ship.y - 10}, (i - c) * 18 - 90, 330, ShotKind::Spore,
                           lv + 4, 9, 0.75);
            s.size = (10 * lv + 60) * (1 + 0.15 * sps);
        }
        return 1.3 - 0.15 * k4;
    }
    }
}

// Turns the shot's heading toward `to` by at most maxTurn degrees; the
// speed is kept.
void steer(Shot& s, Vec2 to, double maxTurn) {
    const double speed = length(s.vel);
    const double h = headingOf(s.vel);
    // The signed difference takes the shorter way round. With heading -90, target direction 0 and
    // a limit of 5, the new heading is -85. The sum may pass 180, which polar accepts.
    const double d = std::clamp(angleDiff(angleTo(s.pos, to), h), -maxTurn, maxTurn);
    s.vel = polar(h + d, speed);
}

// Points exactly on the margin count as outside. Callers need a margin deeper than the launch
// points above the field, such as the bolts' y = -20, or those shots would die at once.
bool outside(Vec2 p, double margin, double W) {
    return p.x <= -margin || p.x >= W + margin || p.y <= -margin ||
           p.y >= kFieldH + margin;
}

}  // namespace

// Appends to w.shots and returns a reference into that vector. The next append may move the
// storage, so finish setting up one shot before making another.
Shot& makeShot(World& w, const Volley& v, double factor, Vec2 pos, double angleDeg,
               double speed, ShotKind kind, double damage, double radius, double life) {
    Shot s;
    s.pos = pos;
    s.vel = polar(angleDeg, speed);
    s.kind = kind;
    s.damage = damage * factor;
    s.radius = radius;
    s.life = life;
    s.level = v.level;
    s.weapon = v.weapon;
    w.shots.push_back(s);
    return w.shots.back();
}

void World::fireWeapons() {
    // The cooldowns run down while fire is released and are not clamped:
    // the first volley after a pause comes at once.
    fireCooldown -= kTick;
    subCooldown -= kTick;
    optionCooldown -= kTick;
    sparkCooldown -= kTick;
    if (!playerAlive || !fireHeld) return;

    // The mask keeps the index within the eight rows of kRates and the cases of the switch below.
    const int weapon = loadout.weapon & 7;
    const WeaponMods& wm = mods.weapon[static_cast<std::size_t>(weapon)];
    Volley v;
    v.overdrive = hyperTime > 0;
    // Overdrive counts as level 8 whatever the loadout says. The clamp also keeps the level inside
    // the nine-entry vulcan tables.
    v.level = v.overdrive ? 8 : std::clamp(loadout.level, 1, 8);
    v.over = v.overdrive ? 1.6 : 1;
    v.damage = v.over * wm.dmgMul;
    v.focus = focusHeld ? 0.4 : 1;
    v.weapon = loadout.weapon;

    if (timerDone(fireCooldown)) {
        // A style outside 0..2 falls back to 0, as kRates has three columns.
        const int style = wm.style >= 0 && wm.style <= 2 ? wm.style : 0;
        Main m{*this, v, style, wm.streams, wm.special, playerPos,
               {playerPos.x, playerPos.y - 18}};
        switch (weapon) {
        case 0: vulcan(m); break;
        case 1: laser(m); break;
        case 2: wave(m); break;
        case 3: homing(m); break;
        case 4: lightning(m); break;
        case 5: sickle(m); break;
        case 6: flame(m); break;
        default: prism(m); break;
        }
        const Rate& r = kRates[weapon][style];
        // Assigned rather than added to the old value, so a cooldown far below zero after a pause
        // yields one volley and no backlog.
        fireCooldown = 1 / ((v.overdrive ? r.over : r.normal) * wm.rateMul);
        pushEvent(EventKind::PlayerShot, playerPos, 0, loadout.weapon);
    }

    // The options share this step's volley values, and fire after the main weapon but before the
    // sub-weapon.
    if (loadout.options > 0) {
        if (timerDone(optionCooldown)) fireOptionVolley(*this, v);
        if (mods.option.sparks > 0 && timerDone(sparkCooldown)) fireOptionSparks(*this, v);
    }

    if (loadout.missile > 0 && timerDone(subCooldown)) {
        subCooldown = fireSub(*this, v) / mods.sub.rateMul;
        pushEvent(EventKind::Missile, playerPos);
    }
}

void World::updateShots() {
    // By index: a burst's damage may append to other vectors, never to this
    // one, but the record is re-read after every call all the same.
    for (std::size_t i = 0; i < shots.size(); ++i) {
        if (!shots[i].alive) continue;
        Shot& s = shots[i];
        // The age before this step, which lets the returning sickle recognise the one step in
        // which it passes 0.8 s.
        const double before = s.age;
        s.age += 1.0 / 120;

        // Each case adjusts the velocity or other state; the shared code after the switch then
        // moves the shot and ends it.
        switch (s.kind) {
        case ShotKind::Homing:
        case ShotKind::Missile: {
            const bool dart = s.kind == ShotKind::Homing;
            if (const Enemy* t = s.targetId >= 0 ? find(s.targetId) : nullptr)
                steer(s, t->pos, (dart ? 620 : 300) * s.turnMul / 120);
            else if (dart)
                s.targetId = nearestEnemy(s.pos, 500, false);  // steers from the next step
            // Missiles gain 7.5 units/s each step up to 620. One whose target is gone keeps its
            // course, since just the darts search again. The zero test avoids a division by zero.
            if (!dart) {
                const double speed = length(s.vel);
                const double next = std::min(speed + 7.5, 620.0);
                s.vel = speed > 0 ? s.vel * (next / speed) : Vec2{0, next};
            }
            break;
        }
        case ShotKind::Wave:
            // Widens by 40 units per second, and the erasing band below widens with it.
            s.size += 1.0 / 3;
            // Tested before the move below: the band erases where the wave
            // was last drawn.
            for (std::size_t b = 0; b < bullets.size() && s.cancels > 0; ++b) {
                Bullet& bl = bullets[b];
                if (!bl.alive) continue;
                if (std::abs(bl.pos.x - s.pos.x) < s.size / 2 && std::abs(bl.pos.y - s.pos.y) < 14) {
                    bl.alive = false;
                    --s.cancels;
                    pushEvent(EventKind::Hit, bl.pos, 1.0);
                }
            }
            break;
        case ShotKind::Lightning:
            // Anchors 1 to 4 name an option. Once the ship is lost the anchor is dropped for good
            // and the bolt's start stays where it last was.
            if (s.anchor >= 0) {
                if (playerAlive && s.anchor <= 4)
                    s.origin = (s.anchor == 0 ? playerPos
                                              : optionPos[static_cast<std::size_t>(s.anchor - 1)]) +
                               s.anchorOffset;
                else
                    s.anchor = -1;
            }
            if (const Enemy* t = s.targetId >= 0 ? find(s.targetId) : nullptr) {
                const Vec2 to = t->pos - s.pos;
                const double r = length(to);
                // Turns the whole velocity straight at the target with no turn limit, keeping the
                // speed. With r = 0 there is no direction, so the old velocity stands.
                if (r > 0) s.vel = to * (length(s.vel) / r);
            }
            break;
        case ShotKind::Sickle:
            if (s.orbit) {
                s.spin += 260.0 / 120;
                const double R = 64 + 6 * std::sin(3 * s.age);
                const Vec2 spot = playerPos + Vec2{std::cos(s.spin * kRad), std::sin(s.spin * kRad)} * R;
                // The velocity that covers the gap to the ring in exactly one step, so the shared
                // move below lands the blade there and the ring keeps up with the ship. Its radius
                // swings between 58 and 70.
                s.vel = (spot - s.pos) * 120;
                // The ring hits the same foe again every 0.4 s.
                if (std::fmod(s.age, 0.4) < 1.0 / 120) s.hitIds.fill(-1);
                if (!playerAlive) s.alive = false;
            } else {
                s.spin += 7.5;
                // The return starts after 0.8 s and needs a living ship; without one the blade
                // flies on until its life ends.
                if (s.age > 0.8 && playerAlive && s.forks >= 0) {
                    const Vec2 to = playerPos - s.pos;
                    const double r = length(to);
                    // Pulls toward the ship at 1500 units/s per second, so the blade slows, turns
                    // and comes back rather than reversing at once. The speed is then held to 720.
                    s.vel += r > 0 ? to * (1500.0 / 120 / r) : Vec2{0, 12.5};
                    const double speed = length(s.vel);
                    if (speed > 720) s.vel = s.vel * (720 / speed);
                    // On its way back it may strike what it hit going out.
                    if (before <= 0.8) s.hitIds.fill(-1);
                    if (r < 22) s.alive = false;  // caught
                }
            }
            break;
        case ShotKind::Flame: {
            const Enemy* t = s.targetId >= 0 ? find(s.targetId) : nullptr;
            // Flames are launched without a target and look for one within 170 units each step
            // until they find it.
            if (!t) {
                s.targetId = nearestEnemy(s.pos, 170, false);
                t = s.targetId >= 0 ? find(s.targetId) : nullptr;
            }
            if (t) steer(s, t->pos, 260.0 / 120);
            // The flame swells by 42 units per second and slows to about 40 percent of its speed
            // over one second.
            s.radius += 0.35;
            s.vel = s.vel * 0.9925;
            break;
        }
        case ShotKind::Prism:
            if (s.hops >= 0) {
                // Reversed while heading outward, not merely for being near the edge; otherwise a
                // prism still past the line on the next step would be flipped back out.
                if ((s.pos.x < 6 && s.vel.x < 0) || (s.pos.x > fieldW - 6 && s.vel.x > 0))
                    s.vel.x = -s.vel.x;
                if (s.cancels < 0 && s.pos.y < 6 && s.vel.y < 0) s.vel.y = -s.vel.y;
            }
            break;
        default:
            break;
        }
        // A caught sickle or a blade whose ship is lost ends here, without a last move.
        if (!s.alive) continue;

        s.pos += Vec2{s.vel.x / 120, s.vel.y / 120};

        const bool bursts = s.kind == ShotKind::Spore || s.kind == ShotKind::Fireball;
        // A pod or fireball bursts at its final position, after the move, with its already scaled
        // damage.
        if (s.age > s.life) {
            s.alive = false;
            if (bursts) sporeBurst(s.pos, s.size, s.damage);
            continue;
        }
        // Sickles skip the field test because a blade may leave the field and still come back to
        // the ship.
        if (s.kind == ShotKind::Sickle) continue;  // ends by life, catch or the ship's loss
        // A pod or fireball that leaves the field vanishes without a burst.
        if (outside(s.pos, s.kind == ShotKind::Prism ? 60 : 40, fieldW)) s.alive = false;
    }
}

}  // namespace game
