/*
 * Turns an enemy's type, role, look and stage into stats, then drives it tick by tick until it
 * dies. setupEnemy layers rows of small override tables over fixed defaults and scales the hit
 * points. updateEnemy advances the age and then moves the enemy, since the movement programs read
 * the age; after that come the thrown-object rules, summons, facing and firing, which work from
 * the new position. The Enemy record carries the state between ticks, and fields such as timer,
 * moveParam and vel change meaning with the move and the kind of object. onInsectDeath adds a last
 * volley or two spawns for certain insects.
 */
#include "game/insects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/world.h"

namespace game {

namespace {


// The stats of an insect role in tier 0 and the changes of tiers 1 and 2;
// an unset field (negative) leaves the value before it.
struct Stats {
    int score = -1;
    // speedMul is neutral at 1 rather than -1, because apply multiplies by it without a check.
    double radius = -1, speed = -1, speedMul = 1, hp = -1;
    int pattern = -1, burst = -1;
    double spread = -1, bulletSpeed = -1;
    int color = -1;
    double interval = -1;
    int ground = -1;
};

// Overwrites only what the row sets, so the order of calls decides which row wins. The multiplier
// acts on whatever speed stands by then: role 0 in tier 1 names no speed and gets 240 * 1.2 = 288.
// Applying such a row twice would multiply twice.
void apply(Enemy& e, const Stats& s, double& hpBase) {
    if (s.score >= 0) e.scoreValue = s.score;
    if (s.radius >= 0) e.radius = s.radius;
    if (s.speed >= 0) e.speed = s.speed;
    e.speed *= s.speedMul;
    if (s.hp >= 0) hpBase = s.hp;
    if (s.pattern >= 0) e.pattern = static_cast<Pattern>(s.pattern);
    if (s.burst >= 0) e.burst = s.burst;
    if (s.spread >= 0) e.spread = s.spread;
    if (s.bulletSpeed >= 0) e.bulletSpeed = s.bulletSpeed;
    if (s.color >= 0) e.bulletColor = static_cast<std::uint8_t>(s.color);
    if (s.interval >= 0) e.fireInterval = s.interval;
    if (s.ground >= 0) e.ground = s.ground != 0;
}

// Rows hold the pattern as an int so that -1 can mean unset, which the enum has no value for.
constexpr int P(Pattern p) { return static_cast<int>(p); }

// Rows [role][tier] of the insect table; role 3's tier-0 row is completed by
// its world row before the tier change.
struct InsectTable {
    Stats t[5][3];
};

InsectTable buildInsectTable() {
    InsectTable it;
    auto& t = it.t;
    t[0][0] = {.score = 150, .radius = 12, .speed = 240, .hp = 2, .pattern = P(Pattern::Stream),
               .bulletSpeed = 190, .color = 0, .interval = 2.6};
    t[0][1] = {.score = 195, .speedMul = 1.2, .hp = 2.6, .pattern = P(Pattern::Spray), .burst = 3,
               .spread = 10, .interval = 2.4};
    t[0][2] = {.score = 240, .hp = 3.4, .pattern = P(Pattern::Fan), .burst = 3, .spread = 36,
               .color = 2, .interval = 2.8};
    t[1][0] = {.score = 200, .radius = 13, .speed = 230, .hp = 3, .pattern = P(Pattern::Stream),
               .bulletSpeed = 180, .color = 1, .interval = 3.2};
    t[1][1] = {.score = 260, .hp = 3.9, .pattern = P(Pattern::Fan), .burst = 2, .spread = 24,
               .color = 3, .interval = 3.0};
    t[1][2] = {.score = 320, .speedMul = 1.25, .hp = 5.1, .pattern = P(Pattern::Stream),
               .bulletSpeed = 230, .interval = 1.8};
    t[2][0] = {.score = 2000, .radius = 26, .speed = 90, .hp = 28, .pattern = P(Pattern::Fan),
               .burst = 5, .spread = 56, .bulletSpeed = 165, .color = 4, .interval = 1.8};
    t[2][1] = {.score = 2600, .hp = 36.4, .pattern = P(Pattern::Ring), .burst = 12,
               .bulletSpeed = 140, .color = 1, .interval = 2.2};
    t[2][2] = {.score = 3200, .hp = 47.6, .pattern = P(Pattern::CurveRing), .burst = 3,
               .spread = 18, .bulletSpeed = 130, .interval = 0.45};
    t[3][0] = {.score = 600, .radius = 17, .speed = 150, .hp = 7, .pattern = P(Pattern::None),
               .bulletSpeed = 170, .color = 3, .interval = 2.4};
    // The explicit ground = 0 matters in world 1, whose special row puts the tier-0 insect on the
    // ground; without it the higher tiers would stay grounded too.
    t[3][1] = {.score = 780, .pattern = P(Pattern::Rain), .burst = 4, .color = 4, .interval = 2.0,
               .ground = 0};
    t[3][2] = {.score = 960, .pattern = P(Pattern::CurveRing), .burst = 2, .spread = 25,
               .bulletSpeed = 140, .interval = 0.6, .ground = 0};
    t[4][0] = {.score = 900, .radius = 20, .speed = 34, .hp = 12, .pattern = P(Pattern::Spray),
               .burst = 3, .spread = 12, .bulletSpeed = 190, .color = 2, .interval = 2.2,
               .ground = 1};
    t[4][1] = {.score = 1170, .hp = 15.6, .pattern = P(Pattern::Fountain), .burst = 4,
               .bulletSpeed = 170, .interval = 3.4};
    t[4][2] = {.score = 1440, .hp = 20.4, .pattern = P(Pattern::Gas), .burst = 3,
               .bulletSpeed = 120, .interval = 3.2};
    return it;
}

// Role 3 by world: changes to its tier-0 base and its hp bases per tier.
struct SpecialRow {
    Stats base;
    double hp[3];
};

struct SpecialTable {
    SpecialRow w[10];
};

SpecialTable buildSpecialTable() {
    SpecialTable st;
    auto hp = [&st](int world, double t0, double t1, double t2) {
        st.w[world].hp[0] = t0;
        st.w[world].hp[1] = t1;
        st.w[world].hp[2] = t2;
    };
    // Gives each world the common hp bases first; the later hp calls for worlds 2, 3 and 9 replace
    // them and so must come after this loop.
    for (int w = 0; w < 10; ++w) hp(w, 7, 9.1, 11.9);
    st.w[0].base = {.pattern = P(Pattern::Stream), .interval = 2.2};
    st.w[1].base = {.pattern = P(Pattern::Spray), .burst = 5, .spread = 30, .ground = 1};
    st.w[2].base = {.speed = 260};
    hp(2, 3, 3.9, 5.1);
    st.w[3].base = {.speed = 160};
    hp(3, 10, 13, 17);
    st.w[4].base = {.pattern = P(Pattern::Stream), .interval = 2.8};
    st.w[5].base = {.pattern = P(Pattern::Rain), .burst = 3, .interval = 1.9};
    st.w[7].base = {.pattern = P(Pattern::CurveRing), .burst = 4, .spread = 20,
                    .bulletSpeed = 130, .interval = 0.5};
    hp(9, 12, 15.6, 20.4);
    return st;
}

const InsectTable& insectTable() {
    // Built once, on the first call, and shared by reference from then on.
    static const InsectTable t = buildInsectTable();
    return t;
}

const SpecialTable& specialTable() {
    static const SpecialTable t = buildSpecialTable();
    return t;
}

// Statue volley by world: pattern, burst, spread, interval, colour (-1 keep).
struct StatueRow {
    Pattern pattern;
    int burst;
    double spread, interval;
    int color;
};
// Indexed by e.world, so it needs ten rows. A kept value is the one setupEnemy assigned just
// before: world 0 keeps the interval of 3.2 and the spread of 30, while world 2 shortens the
// interval to 2.6.
constexpr StatueRow kStatue[10] = {
    {Pattern::Ring, 8, -1, -1, -1},      {Pattern::Spray, 3, 10, -1, -1},
    {Pattern::Stream, 2, -1, 2.6, -1},   {Pattern::Ring, 10, -1, 3.8, -1},
    {Pattern::Fan, 3, 30, -1, -1},       {Pattern::Fan, 4, 44, -1, 2},
    {Pattern::Gas, 1, -1, 4.2, -1},      {Pattern::Fountain, 3, -1, 3.8, -1},
    {Pattern::Ring, 8, -1, -1, 1},       {Pattern::Spray, 2, 14, -1, -1},
};

}  // namespace

void setupEnemy(Enemy& e, int stage, int loop, Difficulty difficulty) {
    // Scales hit points only. Stage 25 in loop 1 on Normal gives 1 + 0.45 + 0.5 = 1.95, so a role
    // 0 insect of tier 0 has 1.95 * 2 * 0.7 = 2.73.
    const double s = 1 + 0.018 * stage + 0.5 * loop + (difficulty == Difficulty::Hard ? 0.1 : 0);
    // Ten stages make a world: stage 37 is world 3, and from stage 90 on it stays 9, which keeps
    // the table lookups in range.
    e.world = std::clamp(stage / 10, 0, 9);
    // Back to the record defaults first, so that a second call replaces
    // everything the first one set.
    e.radius = 12;
    e.speed = 100;
    e.fireInterval = 2;
    e.burst = 1;
    e.spread = 30;
    e.bulletSpeed = 180;
    e.scoreValue = 100;
    e.pattern = Pattern::None;
    e.bulletColor = 0;
    e.ground = false;
    e.spin = 0;
    e.scale = 1;

    // Stays negative for the types whose hit points come from their own formula further down.
    double hpBase = -1;
    switch (e.type) {
    case EnemyType::Insect: {
        // Any kind outside 0 to 3, negative ones included, takes the row of role 4.
        const int role = e.kind >= 0 && e.kind <= 3 ? e.kind : 4;
        // Looks 0 to 4 are tier 0, 5 to 9 tier 1, and 10 upwards tier 2.
        const int tier = std::clamp(e.look / 5, 0, 2);
        const auto& t = insectTable().t[role];
        // The tier row later goes straight on top of this one, so tier 2 doesn't inherit from tier
        // 1: role 0 in tier 2 has speed 240, not 288.
        apply(e, t[0], hpBase);
        if (role == 3) {
            const SpecialRow& w = specialTable().w[e.world];
            apply(e, w.base, hpBase);
            hpBase = w.hp[tier];
        }
        // Role 3's tier rows name no hp: its hp base stays the world row's.
        if (tier > 0) apply(e, t[tier], hpBase);
        break;
    }
    case EnemyType::Carrier:
        e.scoreValue = 1000, e.radius = 22, e.speed = 70, hpBase = 16;
        break;
    case EnemyType::Spore:
        e.scoreValue = 300, e.radius = 14, e.speed = 70, hpBase = 6, e.spin = 90;
        break;
    case EnemyType::Rock:
        e.scoreValue = 600, e.radius = 34, e.speed = 70, hpBase = 20, e.spin = 30;
        break;
    case EnemyType::Small:
        e.scoreValue = 150, e.radius = 14, e.speed = 100, hpBase = 4;
        break;
    case EnemyType::MidBoss:
        e.scoreValue = 30000, e.radius = 54, e.speed = 40, e.kind = 2, e.scale = 2.4;
        break;
    case EnemyType::Boss:
        e.scoreValue = 50000, e.radius = 50;
        break;
    case EnemyType::Part:
    case EnemyType::Satellite:
        e.scoreValue = 3000, e.radius = 20;
        break;
    case EnemyType::Minion:
        e.scoreValue = 700, e.radius = 17, e.speed = 150, hpBase = 7;
        e.pattern = Pattern::Stream, e.bulletColor = 2, e.fireInterval = 2.8, e.bulletSpeed = 165;
        break;
    case EnemyType::Statue: {
        e.scoreValue = 2500, e.radius = 26, e.speed = 0, hpBase = 26, e.ground = true;
        e.bulletColor = 3, e.fireInterval = 3.2, e.bulletSpeed = 140;
        const StatueRow& r = kStatue[e.world];
        e.pattern = r.pattern;
        e.burst = r.burst;
        if (r.spread >= 0) e.spread = r.spread;
        if (r.interval >= 0) e.fireInterval = r.interval;
        if (r.color >= 0) e.bulletColor = static_cast<std::uint8_t>(r.color);
        break;
    }
    }

    if (hpBase >= 0) e.hp = s * hpBase * 0.7;
    else if (e.type == EnemyType::MidBoss) e.hp = s * 420 * 0.85;
    else if (e.type == EnemyType::Boss) e.hp = s * 1600;
    else if (e.type == EnemyType::Part || e.type == EnemyType::Satellite) e.hp = s * 100;
    e.maxHp = e.hp;
    // Comes after the table rows, so it slows whichever speed they left: 240 becomes 196.8.
    if (e.type == EnemyType::Insect) e.speed *= 0.82;
    // The first volley comes sooner than a full interval but not at once: an interval of 2.6
    // starts the countdown at 1.51.
    e.fireTimer = 0.35 * e.fireInterval + 0.6;
}

namespace {

// Bullets spread around the aim, leaving a gap of `gap` degrees either side
// of it so the ship has a way through.
void ringWithGap(World& w, const Enemy& e, double aim, int n, double step, double gap,
                 BulletShape shape, bool colourByIndex, std::uint8_t color, double speed) {
    for (int j = 0; j < n; ++j) {
        // The half step places the aim midway between two bullets. With 11 bullets the first
        // offsets are 16.4 and 49.1 degrees; a gap of 26 drops the two nearest the aim, so 9 fly
        // and the opening reaches 49.1 degrees to either side.
        const double off = (j + 0.5) * step;
        if (std::fabs(angleDiff(aim + off, aim)) < gap) continue;
        const std::uint8_t c = colourByIndex ? static_cast<std::uint8_t>(j % 5) : color;
        w.fireBullet(e.pos, aim + off, speed, shape, c, 0);
    }
}

// The thrown objects, one update each; false when the object died this tick.

bool updatePup(World& w, Enemy& e) {
    if (e.move != Move::Drift) return true;
    // Turns round only while still heading outwards; otherwise a pup slightly past the wall would
    // flip back and forth each tick.
    if ((e.pos.x < e.radius && e.vel.x < 0) || (e.pos.x > w.fieldW - e.radius && e.vel.x > 0))
        e.vel.x = -e.vel.x;
    e.spin = e.vel.x >= 0 ? 320 : -320;
    // True for about one tick in each 0.28 s, because the age grows by one kTick at a time.
    if (std::fmod(e.age, 0.28) < kTick) {
        const double v = length(e.vel);
        // Puts the dust on the trailing rim, or on the upper rim when there is no velocity to
        // divide by.
        const Vec2 at = v > 0 ? e.pos - e.vel * (e.radius / v) : e.pos - Vec2{0, e.radius};
        w.pushEvent(EventKind::Dust, at, 0.8 * e.radius);
    }
    return true;
}

// moveParam: 0 standing, 1 knocked over, 2 rolling.
bool updateBin(World& w, Enemy& e) {
    double& p = e.moveParam;
    // A knocked-over bin waits 0.45 s, then rolls with partOffset.x as its sideways speed and its
    // own speed downwards.
    if (e.move == Move::Bounce && p == 1) {
        e.timer += kTick;
        if (e.timer > 0.45) {
            e.move = Move::Drift;
            e.timer = 0;
            e.vel = {e.partOffset.x, e.speed};
            p = 2;
            e.ground = false;
            e.spin = 2.2 * e.speed;
            w.pushEvent(EventKind::Dust, e.pos + Vec2{0, 12}, 46);
        }
    } else if (e.move == Move::Drift) {
        e.timer += kTick;
        // Forces the sign instead of flipping it, so repeated ticks at the wall can't send the bin
        // back out.
        if (e.pos.x < e.radius + 4) e.vel.x = std::fabs(e.vel.x);
        if (e.pos.x > w.fieldW - e.radius - 4) e.vel.x = -std::fabs(e.vel.x);
        if (std::fmod(e.age, 0.22) < kTick)
            w.pushEvent(EventKind::Dust, {e.pos.x, e.pos.y - e.radius}, 0.7 * e.radius);
        // anchor.y is the row where a rolling bin bursts. Returning false tells updateEnemy to
        // stop working on it.
        if (p >= 2 && e.pos.y >= e.anchor.y) {
            ringWithGap(w, e, w.aimAt(e.pos), 11, 360.0 / 11, 26, BulletShape::Shard, false, 2,
                        125 * w.bulletSpeedMul());
            w.pushEvent(EventKind::Explosion, e.pos, 1.6 * e.radius, 0, int(e.type));
            e.alive = false;
            return false;
        }
    }
    return true;
}

bool updateEgg(World& w, Enemy& e) {
    // Bursts on reaching its anchor row. Nine bullets 40 degrees apart lose the pair at 20 degrees
    // either side of the aim, so 7 fly.
    if (e.move == Move::Drift && e.pos.y >= e.anchor.y) {
        ringWithGap(w, e, w.aimAt(e.pos), 9, 40, 26, BulletShape::Drop, false, 4,
                    135 * w.bulletSpeedMul());
        w.pushEvent(EventKind::Explosion, e.pos, 1.4 * e.radius, 0, int(e.type));
        e.alive = false;
        return false;
    }
    return true;
}

// moveParam: 0 falling and bouncing, 1 lying on its row; timer: the fuse.
bool updateCrowBomb(World& w, Enemy& e) {
    double& p = e.moveParam;
    if (p == 0) {
        e.vel.y += 980 * kTick;
        // The test for downward speed keeps a bomb that has just bounced from landing again on its
        // way up.
        if (e.pos.y >= e.anchor.y && e.vel.y > 0) {
            e.pos.y = e.anchor.y;
            // A hard landing returns 28% of the speed: 500 down becomes 140 up, and the next
            // landing at about 140 is under 160, so the bomb comes to rest.
            if (e.vel.y > 160) {
                e.vel = {0.45 * e.vel.x, -0.28 * e.vel.y};
                e.spin *= 0.4;
                w.pushEvent(EventKind::Dust, {e.pos.x, e.anchor.y + 8}, 20);
            } else {
                // Leaves Drift because that program gives a motionless enemy a new downward speed.
                // Under Bounce the bomb scrolls with the ground and, not being an insect, gets no
                // walking speed.
                e.move = Move::Bounce;
                e.vel = {0, 0};
                e.spin = 0;
                p = 1;
            }
        }
    }
    // The fuse burns in both states, so a bomb can go off before it has landed.
    e.timer -= kTick;
    if (e.timer <= 0) {
        const Vec2 d = w.playerPos - e.pos;
        if (w.playerAlive && length(d) < 70 && w.invulnTimer <= 0) w.hitPlayer();
        w.pushEvent(EventKind::Explosion, e.pos, 63, 0, int(e.type));
        e.alive = false;
        return false;
    }
    return true;
}

// moveParam: 0 gliding to its anchor, 1 stuck there counting down its timer.
bool updateStarfish(World& w, Enemy& e) {
    double& p = e.moveParam;
    if (p == 0) {
        const Vec2 d = e.anchor - e.pos;
        const double len = length(d);
        if (len >= 4) {
            // Slows down as it nears the anchor: 260 from about 85 units away, 66 at 10 units. The
            // added 40 keeps it from creeping for ever, and the limit of 4 units keeps len off
            // zero in the division.
            e.vel = d * (std::min(2.6 * len + 40, 260.0) / len);
        } else {
            e.vel = {0, 0};
            p = 1;
            w.pushEvent(EventKind::Dust, e.pos, 18);
            e.spin *= 0.15;
        }
        return true;
    }
    e.timer -= kTick;
    if (e.timer <= 0) {
        const double u = w.rng.uniform();
        // Shifts the gap up to 20 degrees off the ship. With 10 bullets the nearest ones left are
        // 54 degrees from b, so the ship's direction still lies inside the opening.
        const double b = w.aimAt(e.pos) + (40 * u - 20);
        const int n = 10 + w.extraShots();
        ringWithGap(w, e, b, n, 360.0 / n, 20, BulletShape::Star, true, 0,
                    120 * w.bulletSpeedMul());
        w.pushEvent(EventKind::Explosion, e.pos, 30, 0, int(e.type));
        e.alive = false;
        return false;
    }
    return true;
}

// moveParam: 0 in its flight from startPos to anchor, 1 landed and firing.
bool updateCrab(World& w, Enemy& e) {
    double& p = e.moveParam;
    if (p == 0) {
        e.vel = {0, 0};
        e.throwTime += kTick;
        // In flight, timer is the length of the throw in seconds, at least 0.1 to avoid a division
        // by zero; after landing it becomes the firing countdown.
        const double f = e.throwTime / std::max(e.timer, 0.1);
        // A straight line plus an arc 120 units high at its middle. It replaces whatever position
        // the movement program gave this tick.
        e.pos = e.startPos + (e.anchor - e.startPos) * f +
                Vec2{0, -120 * std::sin(std::numbers::pi * f)};
        // Twice its spin while hopping: the spin step adds the other half.
        e.heading += e.spin * kTick;
        if (f >= 1) {
            e.pos = e.anchor;
            p = 1;
            e.heading = 0;
            e.spin = 0;
            e.timer = 1.2;
            const double u = w.rng.uniform();
            const double dir = e.pos.x <= w.playerPos.x ? 1 : -1;
            e.vel = {(55 + 25 * u) * dir, 0};
            w.pushEvent(EventKind::Dust, e.pos + Vec2{0, 8}, 30);
        }
    } else {
        e.blink = std::max(0.0, e.blink - 0.025);
        e.timer -= kTick;
        // The timer keeps falling while the ship is gone or the crab is too low, so the volley
        // comes as soon as both conditions allow it.
        if (e.timer <= 0 && w.playerAlive && e.pos.y < 760) {
            e.timer = 1.9;
            e.blink = 1;
            const double a = w.aimAt(e.pos);
            const double speed = 125 * w.bulletSpeedMul();
            for (double off : {-16.0, 0.0, 16.0})
                w.fireBullet(e.pos, a + off, speed, BulletShape::Oval, 2, 0);
        }
    }
    // Counts from spawning, flight included; the crab then goes in a puff of dust, without an
    // explosion.
    if (e.age > 15) {
        w.pushEvent(EventKind::Dust, e.pos, 34);
        e.alive = false;
        return false;
    }
    return true;
}

bool updateSmall(World& w, Enemy& e) {
    switch (smallKind(e)) {
    case SmallKind::Fragment: return true;
    case SmallKind::Pup: return updatePup(w, e);
    case SmallKind::Bin: return updateBin(w, e);
    case SmallKind::Egg: return updateEgg(w, e);
    case SmallKind::CrowBomb: return updateCrowBomb(w, e);
    case SmallKind::Starfish: return updateStarfish(w, e);
    case SmallKind::Crab: return updateCrab(w, e);
    }
    return true;
}

// Formation place of slot k at time t.
Vec2 formationPlace(int k, double t, double W) {
    // Six columns to a row, centred on the field. In a field 600 wide, slot 8 is column 2 of row 1
    // and at t = 0 stands at x = 300 - 31 = 269, y = 162. The spacing breathes by 6% and the whole
    // block sways 36 units.
    const int c = k % 6, r = k / 6;
    const double x = W / 2 + (c - 2.5) * 62 * (1 + 0.06 * std::sin(1.3 * t)) +
                     36 * std::sin(0.7 * t);
    return {x, 110.0 + 52 * r};
}

void moveFormation(World& w, Enemy& e, double sg) {
    const double W = w.fieldW;
    const int k = e.slot;
    if (e.age < 2.6) {
        const double s = smooth(e.age / 2.6);
        // The entry curve ends at the place the slot has at 2.6 s, so it meets the swaying
        // formation without a jump.
        e.pos = bezier(s, e.anchor, {W / 2 + 260 * sg, 420}, {W / 2 - 220 * sg, 520},
                       formationPlace(k, 2.6, W));
        // Staggers the first dives by slot: slot 1 waits 5.7 s, slot 6 waits 1.2 + 4 = 5.2 s.
        e.diveTimer = std::fmod(1.7 * k, 9.0) + 4;
        return;
    }
    if (!e.diving) {
        // Closes 1/24 of the distance each tick, which also absorbs small offsets left from the
        // entry or a dive.
        e.pos += (formationPlace(k, e.age, W) - e.pos) * (1.0 / 24);
        e.diveTimer -= kTick;
        if (e.diveTimer <= 0) {
            e.diving = 1;
            e.diveClock = 0;
            e.diveFrom = e.pos;
            // Remembers where the ship is now; the dive goes for this x and doesn't follow the
            // ship afterwards.
            e.moveParam = w.playerPos.x;
        }
        return;
    }
    const double p = e.moveParam;
    e.diveClock += kTick;
    const double q = e.diveClock / 2.8;
    if (q < 1) {
        e.pos = bezier(q, e.diveFrom, e.diveFrom + Vec2{120 * sg, 80}, {p - 80 * sg, 720},
                       {p, 860});
    } else if (e.diveClock < 4.4) {
        // The dive has ended below the field, at 860. The enemy re-enters at the same x from -40
        // above the top and glides for 1.6 s back to its moving place.
        const double v = (e.diveClock - 2.8) / 1.6;
        const Vec2 place = formationPlace(k, e.age, W);
        e.pos = {p + (place.x - p) * v, -40 + (place.y + 40) * smooth(v)};
    } else {
        e.diving = 0;
        e.diveTimer = std::fmod(2.3 * k, 6.0) + 5;
    }
}

void straight(Enemy& e) {
    // An enemy spawned without a velocity moves down the field at its own speed.
    if (length(e.vel) < 1) e.vel = {0, e.speed};
    e.pos += e.vel * kTick;
}

void moveProgram(World& w, Enemy& e, double sg) {
    const double W = w.fieldW;
    const Vec2 A = e.anchor;
    const double p = e.moveParam;
    // Weave, Swoop, Loop, Zigzag and Path compute the position afresh from the age, so a change
    // made to pos elsewhere is lost on the next tick. Straight, Drift, Bounce and Seek add to pos
    // instead.
    switch (e.move) {
    case Move::Straight:
    case Move::Drift:
        straight(e);
        break;
    case Move::Weave: {
        const double a = p > 0 ? p : 70;
        e.pos = A + Vec2{sg * a * std::sin(2.4 * e.age), 0.8 * e.speed * e.age};
        break;
    }
    case Move::Swoop: {
        // One crossing takes 756 / speed seconds, so the speed must not be zero. Past the curve it
        // slides another 120 units and then parks outside the field; mirroring is applied last, to
        // all three stretches.
        const double T = 756 / e.speed, f = e.age / T, R = A.y;
        if (f < 1) {
            e.pos = bezier(f, {-30, R}, {0.55 * W, R - 140}, {0.55 * W, R + 420}, {W + 60, R + 160});
        } else if (f < 1.2) {
            e.pos = {W + 60 + 600 * (f - 1), R + 160};
        } else {
            e.pos = {W + 180, R + 160};
        }
        if (e.mirror) e.pos.x = W - e.pos.x;
        break;
    }
    case Move::Loop: {
        const double D = p > 0 ? p : 300;
        // T1 is the time for the descent and T2 for a circle of radius 70 at the same speed. The
        // circle starts and ends at the foot of the descent, so the stretches join without a jump.
        const double T1 = D / e.speed, T2 = 2 * std::numbers::pi * 70 / e.speed;
        if (e.age < T1) {
            e.pos = {A.x, A.y + e.speed * e.age};
        } else if (e.age < T1 + T2) {
            const double th = 2 * std::numbers::pi * (e.age - T1) / T2;
            e.pos = {A.x + sg * 70 * (1 - std::cos(th)), A.y + D + 70 * std::sin(th)};
        } else {
            e.pos = {A.x, A.y + D - 1.4 * e.speed * (e.age - T1 - T2)};
        }
        break;
    }
    case Move::Hover: {
        const double H = p > 0 ? p : 160;
        if (e.age < 1.6) {
            e.pos.y = A.y + (H - A.y) * smooth(e.age / 1.6);
        } else if (e.age < 7.1) {
            const double tau = e.age - 1.6;
            e.pos = {A.x + 40 * sg * std::sin(0.6 * tau), H + 8 * std::sin(1.4 * tau)};
        } else {
            e.pos.y -= 160 * kTick;  // done hovering: off over the top
        }
        break;
    }
    case Move::Formation:
        moveFormation(w, e, sg);
        break;
    case Move::Bounce:
        e.pos += e.vel * kTick + Vec2{0, w.scrollSpeed * kTick};  // walkers scroll with the ground
        // Sets only insects walking; other types at rest, such as a landed bomb, stay on their
        // patch of ground.
        if (e.type == EnemyType::Insect && length(e.vel) < 1) e.vel = {sg * e.speed, 0};
        if ((e.pos.x < 30 && e.vel.x < 0) || (e.pos.x > W - 30 && e.vel.x > 0)) e.vel.x = -e.vel.x;
        break;
    case Move::Zigzag: {
        e.pos.y = A.y + 0.7 * e.speed * e.age;
        const double f = std::fmod(e.age, 1.6) / 1.6;
        // A triangle wave from 0 to 1 and back in 1.6 s: x starts 110 units to one side of the
        // anchor, crosses it at 0.4 s and reaches the other side at 0.8 s.
        const double tri = f < 0.5 ? 2 * f : 2 - 2 * f;
        e.pos.x = A.x + 220 * sg * (tri - 0.5);
        break;
    }
    case Move::Rise:
        if (e.age < 1.5) {
            e.pos.y = A.y - e.speed * e.age;
        } else {
            e.vel = {0.8 * sg * e.speed, -0.25 * e.speed};
            e.pos += e.vel * kTick;
        }
        break;
    case Move::Boss:
    case Move::Attached:
        break;
    case Move::Path:
        // An index outside the script's paths falls back to flying down at the enemy's own speed.
        if (e.path >= 0 && static_cast<std::size_t>(e.path) < w.script.paths.size()) {
            const Path& path = w.script.paths[static_cast<std::size_t>(e.path)];
            // One curve per wave; a member's x offset at spawn shifts it sideways.
            e.pos = path.at(e.age, e.mirror, w.fieldW) + Vec2{A.x - path.at(0, e.mirror, w.fieldW).x, 0};
        } else {
            e.pos.y += e.speed * kTick;
        }
        break;
    case Move::Seek: {
        if (length(e.vel) < 1) e.vel = {0, e.speed};
        if (e.age > 0.6 && w.playerAlive) {
            const double len = length(e.vel);
            const double c = headingOf(e.vel);
            // Turns by at most 110 degrees per second, about 0.92 a tick, while the speed gains 1
            // per tick up to 1.6 times the base. A ship that moves sharply can therefore shake it
            // off.
            const double turn = std::clamp(angleDiff(w.aimAt(e.pos), c), -110 * kTick, 110 * kTick);
            e.vel = polar(c + turn, std::min(1.6 * e.speed, len + 1));
        }
        e.pos += e.vel * kTick;
        break;
    }
    case Move::Escort: {
        // Looked up by id each tick, because the parent may be gone; the escort then turns into a
        // seeker.
        const Enemy* parent = w.find(e.parentId);
        if (!parent) {
            e.move = Move::Seek;
            e.vel = {0, e.speed};
            break;
        }
        // Slot 1 mirrors the parent across the middle of the field, 36 units lower. Other slots
        // circle it at radius partOffset.x, one turn in 4.8 s, starting from angle moveParam.
        if (e.slot == 1) {
            const Vec2 target{W - parent->pos.x, parent->pos.y + 36};
            e.pos += (target - e.pos) * (1.0 / 48);
        } else {
            const double angle = p + 75 * e.age;
            const Vec2 target = parent->pos + polar(angle, e.partOffset.x);
            e.pos += (target - e.pos) * 0.05;
        }
        break;
    }
    }
}

bool turnsToMove(const Enemy& e) {
    switch (e.type) {
    case EnemyType::Insect:
    case EnemyType::Carrier:
    case EnemyType::MidBoss:
    case EnemyType::Boss:
    case EnemyType::Minion:
    case EnemyType::Statue:
        return e.move != Move::Drift && e.move != Move::Boss;
    default:
        return false;
    }
}

}  // namespace

void updateEnemy(World& w, Enemy& e) {
    e.age += kTick;
    const double sg = e.mirror ? -1 : 1;
    const Vec2 old = e.pos;

    moveProgram(w, e, sg);

    // A false result means the object has burst or vanished, so facing and firing are skipped.
    if (e.type == EnemyType::Small && !updateSmall(w, e)) return;

    // Tier-0 specials of some worlds call in help while they are in play.
    if (e.type == EnemyType::Insect && e.kind == 3 && e.look <= 4 && e.targetable &&
        w.playerAlive) {
        e.timer -= kTick;
        if (e.timer <= 0) {
            switch (e.world) {
            case 8: {
                Enemy& s = w.spawnEnemy(EnemyType::Spore, e.pos + Vec2{0, 10});
                s.move = Move::Straight;
                s.vel = {0, 40};
                s.targetable = true;
                e.timer = 1.6;
                break;
            }
            case 9: {
                Enemy& s = w.spawnInsect(0, e.pos, Move::Seek, -1);
                s.targetable = true;
                e.timer = 2.8;
                break;
            }
            case 6: {
                Beam b;
                b.ownerId = e.id;
                b.angle = w.aimAt(e.pos);
                b.width = 14;
                b.warn = 0.9;
                b.duration = 0.7;
                w.beams.push_back(b);
                e.timer = 4.5;
                break;
            }
            default:
                // Other worlds have no summons; the long wait just keeps this switch from running
                // each tick.
                e.timer = 99;
                break;
            }
        }
    }

    if (e.spin != 0) e.heading += e.spin * kTick;

    const double aim = w.playerAlive ? w.aimAt(e.pos) : 90;
    if (turnsToMove(e)) {
        const Vec2 moved = e.pos - old;
        const double m2 = moved.x * moved.x + moved.y * moved.y;
        const double v = std::sqrt(m2) * 120;
        // Weighs aiming against facing the way of travel: fully at the ship up to 20 units per
        // second, fully along the path from 60, and half and half at 40.
        const double wt = std::clamp((60 - v) / 40, 0.0, 1.0);
        // Under 0.1 unit of movement in a tick the direction means little, so the current heading
        // stands in and adds no turn.
        const double moveAngle = m2 > 0.01 ? headingOf(moved) : e.heading;
        const double D = wt * angleDiff(aim, e.heading) + (1 - wt) * angleDiff(moveAngle, e.heading);
        // Turns faster when following the path (rate 8) than when aiming (rate 3).
        e.heading += D * ((8 - 5 * wt) * kTick);
    } else if (e.type == EnemyType::Part) {
        e.heading += std::clamp(angleDiff(aim, e.heading), -1.0, 1.0);
    }

    if (e.type != EnemyType::MidBoss && e.type != EnemyType::Boss) {
        const bool charges = e.pattern == Pattern::Fountain || e.pattern == Pattern::Gas;
        // Rises from 0 to 1 over the last 0.7 of the countdown: a fireTimer of 0.35 gives 0.5.
        e.charge = charges ? std::clamp(1 - e.fireTimer / 0.7, 0.0, 1.0) : 0;
    }

    if (e.pattern == Pattern::None || !e.targetable || !w.playerAlive) return;
    // Near the edges and after the clear the countdown pauses.
    if (e.pos.y > 660 || e.pos.y < 10 || w.phase == Phase::Cleared) return;
    const bool bossRate = e.type == EnemyType::Boss || e.type == EnemyType::Part ||
                          e.type == EnemyType::Satellite;
    // Ordinary enemies count down at 0.7 of the rate: with a multiplier of 1, an interval of 2.6
    // lasts about 3.7 s.
    e.fireTimer -= w.fireRateMul() * kTick * (bossRate ? 1 : 0.7);
    if (e.fireTimer > 0) return;
    const double u = w.rng.uniform();
    // Varies the wait between 0.85 and 1.2 intervals so that enemies spawned together drift out of
    // step.
    e.fireTimer = e.fireInterval * (0.85 + 0.35 * u);
    int n = e.burst;
    const int extra = w.extraShots();
    // With extra = 2 a ring of 8 becomes 12 and a fan of 3 becomes 5, but a stream gains one shot
    // at most, and none for kind 0.
    if (e.pattern == Pattern::Stream) n += extra > 0 && e.kind != 0 ? 1 : 0;
    else if (e.pattern == Pattern::Ring) n += 2 * extra;
    else n += extra;
    double angle;
    // Each volley is turned 13 degrees further than the last, so a gap in one ring isn't repeated
    // by the next.
    if (e.pattern == Pattern::Ring || e.pattern == Pattern::CurveRing) angle = 13 * e.volleys + e.heading;
    else if (e.pattern == Pattern::Rain) angle = 90;
    else angle = w.aimAt(e.pos);
    w.firePattern(e, e.pattern, n, e.spread, e.bulletSpeed, angle);
    e.volleys += 1;
}

void onInsectDeath(World& w, const Enemy& e) {
    if (e.kind != 3 || e.look > 4) return;
    if (e.world == 4) {
        const double u = w.rng.uniform();
        // A random turn of up to 45 degrees, one full step of an eight-bullet ring.
        w.firePattern(e, Pattern::Ring, 8 + 2 * w.extraShots(), 0, 150, 45 * u);
    } else if (e.world == 9) {
        // Copy: the spawns may be appended behind e.
        const Vec2 pos = e.pos;
        Enemy& a = w.spawnInsect(0, pos - Vec2{12, 0}, Move::Seek, -1);
        a.targetable = true;
        Enemy& b = w.spawnInsect(0, pos + Vec2{12, 0}, Move::Seek, -1);
        b.targetable = true;
    }
}

}  // namespace game
