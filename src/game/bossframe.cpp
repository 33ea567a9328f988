// One step of the level beast: entry, children, arena, walk, style,
// manoeuvres, signature move, easing, gait, satellites, phases, attacks and
// part volleys, in that order. The order is part of the behaviour: random
// draws and events replay only if it stays.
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

// Advances a beast by one tick, driven by fightClock: the first three seconds only place it, and
// everything after that is the fight. Movement code does not move the beast itself but fills in a
// BossAim, which ease applies and gait then turns into velocity, lean and heading. Fight styles,
// signature moves and attacks are reached through the bossHooks table. Attacks come last, behind
// checks that end the step early while the beast is hidden, busy or walking. midBossStep is a
// separate, simpler loop with its own path and patterns.
constexpr double dt = kTick;

// Compares the numeric values of BMove, so the lists here and in bossStep go wrong without any
// error if the enum is renumbered.
bool styleIn(BMove m, std::initializer_list<int> styles) {
    const int s = static_cast<int>(m);
    return std::find(styles.begin(), styles.end(), s) != styles.end();
}

// Styles that attack only while their walk has stopped.
bool attacksStanding(BMove m) { return styleIn(m, {11, 12, 13, 15, 16, 17, 18, 19, 20}); }

void entry(World& w, Enemy& e, const BeastSpec& spec, double t) {
    const double W = w.fieldW;
    const double s = smooth(t / 3);
    const double y0 = -0.6 * spec.size;
    // A default descent from above the field. The branches below overwrite the position, so their
    // order decides which entry wins.
    e.pos = {e.anchor.x, y0 + (e.anchor.y - y0) * s};
    if (spec.walksIn) {
        // Even beasts come from the left, odd ones from the right.
        const double D = W / 2 - y0;
        const double g = e.kind % 2 == 0 ? -1 : 1;
        e.pos = {e.anchor.x + g * D * (1 - s), e.anchor.y};
        if (spec.bmove == BMove::TrashBins) {
            const double u = t / 3;
            e.facing = static_cast<int>(-g);
            // The slope of the curve 3u² - 2u³ over three seconds, so the speed agrees with the
            // eased walk: zero at both ends and D / 2 per second halfway.
            e.vel = {-g * D * 6 * u * (1 - u) / 3, 0};
        }
        // The walk cycle runs slower as the beast settles, and the tilt below reaches zero
        // together with it.
        e.animPhase += (1 - s) * 0.018333333333333333;
        e.rotation = -18 * g * (1 - s);
        // True on one step in every 0.14 s, a way to repeat something without a counter. Dust
        // stops shortly before the beast does.
        if (std::fmod(t, 0.14) < dt && s < 0.95)
            w.pushEvent(EventKind::Dust, {e.pos.x, e.anchor.y + 0.6 * e.radius}, 0.8 * e.radius);
    }
    switch (spec.bmove) {
    case BMove::Burrow: {
        Vec2 holes[6];
        burrowHoles(e.kind, holes, w.fieldW);
        e.pos = holes[e.kind % 5];
        e.hidden = true;
        e.scale = 0.3;
        break;
    }
    case BMove::Slither:
        e.pos = {W / 2, 230 - 400 * (1 - s)};
        break;
    default:
        // Styles numbered 10 and up place themselves, overriding the position set above.
        if (static_cast<int>(spec.bmove) >= 10) bossHooks().styleEntry(w, e, spec, t, s);
        break;
    }
}

// Children lose their shield with the end of the entry; a shielded beast
// keeps its own while any part lives.
void childrenUpkeep(World& w, Enemy& e, const BeastSpec& spec) {
    int parts = 0;
    for (Enemy& c : w.enemies) {
        if (!c.alive || c.parentId != e.id) continue;
        // Applies to every living child, not only parts, but only parts count toward the beast's
        // shield below.
        c.invulnerable = false;
        if (c.type == EnemyType::Part) ++parts;
    }
    if (spec.shieldedByParts) e.invulnerable = parts > 0;
}

void arenaProps(World& w, Enemy& e, const BeastSpec& spec) {
    const BossHooks& H = bossHooks();
    // These beasts get no towers; of them only the bin style receives props, five bins.
    if (spec.bmove == BMove::TrashBins || spec.bmove == BMove::Chained || ownArena(spec)) {
        if (spec.bmove == BMove::TrashBins)
            for (int i = 0; i < 5; ++i) H.spawnBin(w, e, i);
        return;
    }
    const double W = w.fieldW;
    // Multiplicative hashing of the kind: a beast gets the same layout each time and no random
    // draw is used, which would shift every later one. Bit 8 picks the side in the last layout.
    const std::uint32_t h = static_cast<std::uint32_t>(e.kind) * 2654435761u;
    const double y0 = spec.stopsScroll ? std::min(e.anchor.y + 150, 300.0) : 150;
    switch (h % 5) {
    case 0:
        H.placeTower(w, e, {72, y0});
        H.placeTower(w, e, {W - 72, spec.stopsScroll ? y0 : 330});
        break;
    case 1:
        H.placeTower(w, e, {150, y0 + 60});
        H.placeTower(w, e, {W - 90, y0 - 20});
        break;
    case 2:
        H.placeTower(w, e, {110, y0 + 110});
        H.placeTower(w, e, {W / 2, y0 + 170});
        H.placeTower(w, e, {W - 110, y0 + 110});
        break;
    case 3:
        H.placeTower(w, e, {W / 2 + 60, y0 + 140});
        break;
    default:
        if (h & (1u << 8)) {
            H.placeTower(w, e, {80, y0});
            H.placeTower(w, e, {170, y0 + 120});
        } else {
            H.placeTower(w, e, {W - 80, y0});
            H.placeTower(w, e, {W - 170, y0 + 120});
        }
        break;
    }
}

void scrollTowers(World& w, Enemy& e, const BeastSpec& spec, double t) {
    // The clock stands still while the field hardly scrolls, so towers come 14 s of scrolling
    // apart, not 14 s of fight.
    if (w.scrollSpeed <= 5 || ownArena(spec)) return;
    e.towerClock += dt;
    if (e.towerClock <= 14) return;
    e.towerClock = 0;
    // The side comes from the fight clock. With steady scrolling the first tower falls near t =
    // 17, where 17 / 14 floors to 1 and gives the left; the next, near 31, gives 2 and the right.
    const bool left = static_cast<long>(std::floor(t / 14)) % 2 != 0;
    bossHooks().placeTower(w, e, {left ? 72 : w.fieldW - 72, -40});
}

struct Beams {
    bool owns = false;
    bool holdsLong = false;
};

Beams beamsOf(const World& w, const Enemy& e) {
    Beams b;
    for (const Beam& beam : w.beams) {
        if (!beam.alive || beam.ownerId != e.id) continue;
        b.owns = true;
        if (beam.duration > 1) b.holdsLong = true;
    }
    return b;
}

void ease(const World& w, Enemy& e, const BeastSpec& spec, const BossAim& aim, double R) {
    // A snapping style has already worked out the exact place, so easing would only make it lag.
    if (aim.snap) {
        e.pos = aim.target;
        return;
    }
    const Beams b = beamsOf(w, e);
    // A beam lasting over a second holds any beast still; a shorter one holds only those with a
    // walk pattern.
    if (b.holdsLong || (b.owns && spec.idleMove != 0)) return;  // stands while it beams
    // Covers a share of the remaining distance each step, 2.5 percent at R = 3 and 120 steps a
    // second. The cap at 1 prevents overshooting.
    e.pos += (aim.target - e.pos) * std::min(R * dt, 1.0);
}

void gait(Enemy& e, const BeastSpec& spec, Vec2 d) {
    // Turns a step's displacement into units per second, which assumes 120 steps a second.
    e.vel = d * 120;
    const double step = length(d);
    if (!spec.grounded || !spec.parts.empty() || spec.bmove == BMove::Slither) {
        e.animPhase += step / 55 + 1.0 / 480;
        if (spec.bmove != BMove::Slither)
            e.heading = 90;
        else if (d.x * d.x + d.y * d.y > 0.0001)
            e.heading = headingOf(d);  // a serpent looks where it goes
        return;
    }
    // Spinning, rolling, sweeping and whirling moves own the body's turn.
    const bool leanOk = (e.sigMove < 0 || !(e.sigMove == 3 || e.sigMove == 4 ||
                                            e.sigMove == 7 || e.sigMove == 18)) &&
                        !(spec.bmove == BMove::Bison && e.bossState == 1);
    if (leanOk) {
        const double v = length(e.vel);
        double goal = 0;
        // Leans only while walking: nothing at 8 units a second, the full angle from 30 up.
        // Otherwise the goal is 0, so the body straightens.
        if (v > 8 && e.sigMove < 0 && e.attackWindow != 1) {
            const double a = angleDiff(headingOf(e.vel), 90);
            goal = std::clamp(a, -95.0, 95.0) * std::clamp((v - 8) / 22, 0.0, 1.0);
        }
        // Limits the turn per step, so a sudden change of direction shows as a smooth lean.
        e.rotation += std::clamp(goal - e.rotation, -1.4166666666666667, 1.4166666666666667);
    }
    e.animPhase += step / 55 + 1.0 / 480;
    e.heading = 90;
}

}  // namespace

// Satellite n rides n x k steps of past positions behind the beast and
// looks along the trail toward it.
void satelliteTrail(World& w, const Enemy& e, const BeastSpec& spec) {
    std::vector<Vec2>& trail = w.bossTrail;
    // The newest position is at index 0, so an index is an age in steps.
    trail.insert(trail.begin(), e.pos);
    const int k = static_cast<int>(std::max(0.11 * spec.size, 6.0));
    // Two spacings more than the last satellite needs. With 4 satellites and k = 22, 132 positions
    // are kept and satellite 4 reads index 88.
    const std::size_t keep = static_cast<std::size_t>((spec.satellites + 2) * k);
    if (trail.size() > keep) trail.resize(keep);
    const int last = static_cast<int>(trail.size()) - 1;
    for (Enemy& s : w.enemies) {
        if (!s.alive || s.parentId != e.id || s.type != EnemyType::Satellite) continue;
        // While the trail is still short, the far satellites share its oldest point.
        const int i = std::min(s.kind * k, last);
        // Looks at the position two steps newer, clamped so the index cannot go below 0.
        const int j = std::max(i, 2) - 2;
        s.pos = trail[static_cast<std::size_t>(i)];
        const Vec2 ahead = trail[static_cast<std::size_t>(j)] - s.pos;
        if (ahead.x * ahead.x + ahead.y * ahead.y > 0.0001)
            s.heading = headingOf(ahead);
        s.targetable = e.targetable;
    }
}

namespace {

// A factor on the fire timer's speed, not on walking: it runs faster while the beast stands in its
// attack window.
double walkRate(const Enemy& e, int idleMove) {
    const bool open = e.attackWindow == 1;
    switch (idleMove) {
    case 1: return open ? 1.3 : 0.8;
    case 2:
    case 3: return open ? 1.25 : 0.75;
    case 4: return open ? 1.05 : 0.7;
    default: return 1;
    }
}

// Besides finding the muzzle this has a side effect: a Lurk beast starts its claw timer for all
// but the eye beams.
Vec2 attackOrigin(const Enemy& e, const BeastSpec& spec, Atk a, Enemy& shooter) {
    switch (spec.bmove) {
    case BMove::Lurk:
        if (a != Atk::EyeBeams) shooter.clawTimer = 0.4;
        return e.pos + turned(e, {0, 48}) + Vec2{0, 10};
    case BMove::Hyena: {
        const double c = std::cos(e.rotation * kRad), s = std::sin(e.rotation * kRad);
        // The offset (152, 12) is turned with the body, then shifted and mirrored to the side
        // opposite runSide.
        const double side = e.runSide >= 0 ? -1 : 1;
        return {e.pos.x + side * (152 * c - 12 * s - 40), e.pos.y + 152 * s + 12 * c + 14};
    }
    case BMove::Lake:
        return e.pos + turned(e, e.bossState == 4 ? Vec2{e.facing * 22.0, 58}
                                                  : Vec2{e.facing * 58.0, 22});
    default:
        return e.pos;
    }
}

// Returns false when a signature move started and the step ends there.
bool cadence(World& w, Enemy& e, const BeastSpec& spec) {
    const BossHooks& H = bossHooks();
    const double m = walkRate(e, spec.idleMove);
    const double h = e.hurryTime > 0 ? 1.45 : 1;
    e.fireTimer -= w.fireRateMul() * dt * m * h;
    if (e.fireTimer > 0) return true;

    // The first attack due is a signature move if the beast has one. After that it is every third:
    // with counts moved only here, attackCount 0, 2, 5 and 8 are signatures.
    if (H.signature && spec.signature[0] != SigMove::None &&
        (e.sigCount == 0 || e.attackCount % 3 == 2)) {
        // Alternates the two slots: the first move uses slot 0, the second slot 1, the third slot
        // 0. An empty slot falls back to slot 0, checked above to be filled.
        SigMove v = e.sigCount == 0 ? spec.signature[0] : spec.signature[e.sigCount % 2];
        if (v == SigMove::None) v = spec.signature[0];
        e.sigMove = static_cast<int>(v);
        w.pushBeastCall(e.pos, e.radius, BeastCall::Special);
        e.sigTime = 0;
        e.sigCount += 1;
        e.fireTimer = 0.7;
        e.moveFrom = e.pos;
        e.attackCount += 1;
        return false;
    }

    // Chosen before attackCount rises below, since the count decides the attack.
    const Atk a = nextRegularAttack(e, spec);
    w.pushBeastCall(e.pos, e.radius, BeastCall::Attack);
    const Vec2 origin = attackOrigin(e, spec, a, e);
    const double intensity = 1 + 0.5 * e.fightPhase + 0.01 * e.kind;
    const double r = H.attack(w, e, a, origin, e.bulletColor, intensity);
    e.attackCount += 1;
    // The attack returns its own recovery time, shortened by phase and pace: 2 s at pace 1 becomes
    // about 1.74 s in phase 2.
    e.fireTimer = r / (0.85 + 0.15 * e.fightPhase) / spec.pace;
    return true;
}

void partVolleys(World& w, Enemy& e, const BeastSpec& spec) {
    const double intensity = 1 + 0.5 * e.fightPhase + 0.01 * e.kind;
    // By index: an attack may append summons.
    for (std::size_t i = 0; i < w.enemies.size(); ++i) {
        if (!w.enemies[i].alive || w.enemies[i].parentId != e.id ||
            w.enemies[i].type != EnemyType::Part)
            continue;
        Enemy& p = w.enemies[i];
        const int a = static_cast<int>(p.moveParam);
        if (a == 0) continue;
        // For this attack timer holds the spray time left, with one jittered shot every 0.075 s,
        // apart from the fireTimer that starts new attacks.
        if (p.timer > 0 && a == static_cast<int>(Atk::SpiralShort)) {
            p.timer -= dt;
            if (std::fmod(p.timer, 0.075) < dt && w.playerAlive) {
                const Vec2 at = p.pos + fromAngle(p.heading) * 22;
                const double jitter = -5 + 10 * w.rng.uniform();
                shoot(w, at, w.aimAt(at) + jitter, 230, BulletShape::Dot, 2, 0, 0);
            }
        }
        p.fireTimer -= w.fireRateMul() * dt;
        if (p.fireTimer > 0) continue;
        // Turret, pincer and fin volleys would make every part of that kind
        // fire at once; a part alone fires a burst.
        Atk kind = static_cast<Atk>(a);
        if (kind == Atk::TurretFans || kind == Atk::PincerStreams || kind == Atk::FinFans)
            kind = Atk::AimedBurst;
        const double r = bossHooks().attack(w, p, kind, p.pos, p.bulletColor, intensity);
        // p may be dangling after the attack appended to the list, so the part is fetched again
        // before its timer is written.
        Enemy& again = w.enemies[i];
        const double u = w.rng.uniform();
        // The random share keeps parts that started together from firing in step for long.
        again.fireTimer = (0.6 * u + 1.6 * r) / spec.pace;
        if (kind == Atk::Spiral) again.timer = 0;
    }
}

}  // namespace

Vec2 turned(const Enemy& e, Vec2 v) {
    const double c = std::cos(e.rotation * kRad), s = std::sin(e.rotation * kRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Returns the clock the styles move by. While the beast stands, moveClock stops, so the path goes
// on from the same point without a jump. F is the time since the entry ended.
double walkPattern(Enemy& e, int idleMove, double F) {
    const auto stand = [&] {
        // Applies only on the first standing step; repeated on every step it would hold the timer
        // at 0.6 and block the attack.
        if (e.attackWindow == 0 && e.sigMove < 0) e.fireTimer = 0.6;  // attacks soon after stopping
        e.attackWindow = 1;
    };
    switch (idleMove) {
    case 0:
        return F;
    case 1: {
        // Cycles of 4.6, 5.4 or 6.2 s by kind, walking for the first 60 percent: 2.76 s of walking
        // and 1.84 s standing for the shortest.
        const double P = 4.6 + 0.8 * (e.kind % 3);
        const double p = std::fmod(F, P);
        if (p < 0.6 * P) {
            // The two smooth factors ease the pace in over half a second and out again before the
            // stop.
            e.moveClock += smooth(2 * p) * smooth(2 * (0.6 * P - p)) * 1.5 * dt;
            e.attackWindow = 0;
        } else {
            stand();
        }
        break;
    }
    case 2: {
        const double p = std::fmod(F, 2.6);
        if (p < 1.2) {
            // A half sine wave, so each lunge starts and ends at rest; one lunge moves the clock
            // on by about 1.68.
            e.moveClock += std::sin(p / 1.2 * std::numbers::pi) * 2.2 * dt;
            e.attackWindow = 0;
        } else {
            stand();
        }
        break;
    }
    default:
        e.moveClock += dt;
        if (e.kind <= 12) e.attackWindow = 0;
        break;
    }
    return e.moveClock;
}

Atk nextRegularAttack(const Enemy& e, const BeastSpec& spec) {
    const int n = e.attackCount;
    const int phase = std::clamp(e.fightPhase, 0, 2);
    Atk a = spec.attacks[phase][n % 2];
    if (spec.extraAttack != Atk::None && n % 5 == 4) a = spec.extraAttack;
    // Tested last, so the body attack wins when both rules match, as at n = 34. The choice only
    // reads attackCount, so asking does not use up an attack.
    if (n % 7 == 6) a = bossHooks().nextBodyAttack(e, spec);
    return a;
}

void bossStep(World& w, Enemy& e) {
    const BeastSpec& spec = beastFor(e.kind);
    const BossHooks& H = bossHooks();
    e.fightClock += dt;
    const double t = e.fightClock;
    const Vec2 start = e.pos;
    const bool fighting = t >= 3;

    if (!fighting) {
        entry(w, e, spec, t);
    } else if (e.invulnerable && !spec.shieldedByParts) {
        e.invulnerable = false;
        e.rotation = 0;
    }
    if (fighting) childrenUpkeep(w, e, spec);
    // True on the single step that crosses three seconds, so the props are placed once.
    if (fighting && t - dt < 3) arenaProps(w, e, spec);
    if (fighting) {
        scrollTowers(w, e, spec, t);
        e.hurryTime = std::max(e.hurryTime - dt, 0.0);
        if (spec.bmove == BMove::Hyena) hyenaTeeth(w, e);
    }
    const double R = spec.idleMove == 4 ? 10 : (e.hurryTime > 0 ? 5 : 3);
    const double F = std::max(t - 3, 0.0);
    const double c = fighting ? walkPattern(e, spec.idleMove, F) : F;
    // Set afresh every step, replacing what the entry wrote. It has to come before style and
    // extras, which may hide the beast again for this step.
    e.hidden = !fighting && styleIn(spec.bmove, {5, 12, 18, 19});

    if (fighting) {
        // Starts at the beast's own position, so a style that sets no target leaves it where it
        // is.
        BossAim aim{.target = e.pos, .snap = styleIn(spec.bmove, {5, 6, 7, 9}) ||
                                             static_cast<int>(spec.bmove) >= 10};
        H.style(w, e, spec, c, aim);
        if (e.tailTime > 0) tailSweep(w, e, aim);
        if (spec.idleMove == 3 || spec.idleMove == 4) wanderingHops(w, e, spec, aim);
        if (e.sigMove >= 0) {
            e.sigTime += dt;
            w.bulletShapeOverride = signatureLook(e.sigMove, spec.world);
            if (H.signature) H.signature(w, e, spec, aim);
            // The override applies to the world, so it is cleared right after the signature;
            // otherwise later shots would take on its shape.
            w.bulletShapeOverride = BulletShape::NoShape;
        }
        H.timedMoves(w, e, spec, aim);
        if (whaleDiving(e, spec)) aim = {.target = e.pos, .snap = true};
        ease(w, e, spec, aim, R);
        // Measured from the start of the step, so position changes the extras make below do not
        // count as walking.
        gait(e, spec, e.pos - start);
    }
    // Also runs during the entry, so the trail has filled by the time the fight begins.
    if (spec.satellites > 0) satelliteTrail(w, e, spec);
    if (fighting) H.extras(w, e, spec);
    windupGlow(e, spec);

    if (!fighting || !w.playerAlive || e.hidden) return;
    fightPhaseStep(w, e, spec);
    ringSpray(w, e, spec);
    coreSprays(w, e, spec);
    eyeBeams(w, e);

    // Returning here also freezes fireTimer, because only cadence counts it down: a busy or
    // walking beast does not save up attacks.
    if (e.sigMove >= 0 || e.plungeTime > 0 || (e.blinkTime > 0 && e.blinkTime < 4.4) ||
        (attacksStanding(spec.bmove) && e.attackWindow == 0))
        return;
    if (!cadence(w, e, spec)) return;
    partVolleys(w, e, spec);
}

void midBossStep(World& w, Enemy& e) {
    e.fightClock += dt;
    const double t = e.fightClock;
    if (t < 3) {
        const double u = t / 3;
        // Eases from y = -110 to the anchor; at u = 1 the two 110s cancel.
        e.pos = {e.anchor.x, (e.anchor.y + 110) * u * u * (3 - 2 * u) - 110};
        return;
    }
    e.invulnerable = false;
    const double s = t - 3;
    // Both sines are zero when the entry ends, so the sway starts without a jump.
    e.pos = e.anchor + Vec2{140 * std::sin(0.5 * s), 16 * std::sin(0.9 * s)};
    if (s > 30) e.anchor.y -= 0.75;  // leaves upward; the world drops it off the field

    // Its phase only rises, for the drawing's enraged tint.
    const int p = e.hp < e.maxHp / 3 ? 2 : (e.hp < 2 * e.maxHp / 3 ? 1 : 0);
    if (p > e.fightPhase) {
        e.fightPhase = p;
        w.pushEvent(EventKind::BossPhase, e.pos, e.radius, p);
    }

    e.fireTimer -= w.fireRateMul() * dt;
    if (e.fireTimer > 0 || !w.playerAlive) return;
    const double aim = w.aimAt(e.pos);
    e.bulletColor = 4;
    // Two aimed fans, then a ring whose angle moves on with time, so successive rings do not line
    // up.
    if (e.attackCount % 3 == 2) {
        e.fireTimer = 1.6;
        w.firePattern(e, Pattern::Ring, 3 * w.extraShots() + 14, 0, 120, 40 * s);
    } else {
        e.fireTimer = 1.1;
        w.firePattern(e, Pattern::Fan, w.extraShots() + 5, 44, 170, aim);
    }
    e.attackCount += 1;
}

}  // namespace game
