// Fight styles 0..9: where a beast heads each step of its fight, from its
// style clock c. Sway, Glide, Pace, Trot, Circle and Float only aim; Burrow,
// Hop, Slither and Dart are placed on their target by the frame. The
// hand-built styles 10..20 live in their own files; their entries are here.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "game/anatomy.h"
#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

constexpr double dt = kTick;

// Burrowing and hopping beasts run on the fight time, a whole number of
// steps. Their cycles are counted in steps, so that each moment of a cycle
// comes exactly once: a phase taken by fmod of the time in seconds does not
// grow by exactly one step's time and can skip a moment or meet it twice.
struct Cycle {
    long step;    // steps into the cycle
    double p;     // seconds into the cycle
    double before;  // seconds into the cycle one step earlier
    long index;   // cycles completed
};

Cycle cycleOf(double c, double offset, double period) {
    const long n = std::lround(c * 120) + std::lround(offset * 120);
    const long len = std::lround(period * 120);
    const long q = n % len;
    return {q, q / 120.0, (q == 0 ? len - 1 : q - 1) / 120.0, n / len};
}

bool crossed(const Cycle& cy, double x) { return cy.before < x && cy.p >= x; }

void burrow(World& w, Enemy& e, double c, BossAim& aim) {
    Vec2 holes[6];
    const int n = burrowHoles(e.kind, holes, w.fieldW);
    const Cycle cy = cycleOf(c, 4.4, 5);
    const int k = static_cast<int>(cy.index);
    const double p = cy.p;
    const double r = e.radius;
    e.hidden = false;
    aim.target = holes[(e.kind + 2 * k) % n];

    // Looks at the ship while it is up, faces down while it digs.
    double want = 0;
    if (k >= 1 && p >= 0.3 && p < 4.1 && w.playerAlive) {
        const Vec2 d = w.playerPos - e.pos;
        want = std::clamp(angleDiff(headingOf(d), 90), -85.0, 85.0);
    }
    e.rotation += std::clamp(want - e.rotation, -2.1666666666666665, 2.1666666666666665);

    if (std::strcmp(beastFor(e.kind).key, "beast.meerkat") == 0 && k >= 1 && e.sigMove < 0) {
        const Vec2 d = fromAngle(e.rotation + 90);
        const Vec2 b = e.pos + d * 6;
        const Vec2 side{-d.y * 8, d.x * 8};
        const Vec2 eyes[2] = {b + side, b - side};
        if (p >= 0.5 && p < 1.75) {
            e.chargePoints = 2;
            e.chargeAt = {eyes[0] - e.pos, eyes[1] - e.pos};
            e.charge = p < 1.1 ? smooth((p - 0.5) / 0.6) : 1 - 0.7 * smooth((p - 1.1) / 0.65);
        } else if (e.chargePoints == 2) {
            e.chargePoints = 0;
            e.charge = 0;
        }
        if (crossed(cy, 1.1) && w.playerAlive) {
            for (const Vec2& eye : eyes) {
                Beam beam;
                beam.origin = eye;
                beam.angle = w.aimAt(eye);
                beam.width = 9;
                beam.warn = 0.55;
                beam.duration = 0.45;
                w.beams.push_back(beam);
            }
        }
    }

    if (p < 0.5) {
        e.scale = 0.3 + 0.7 * smooth(2 * p);
        if (cy.step == 0) w.pushEvent(EventKind::Dust, aim.target, 1.3 * r);
        // A volley right after surfacing; the meerkat has its eye beams.
        if (crossed(cy, 0.45) && e.sigMove < 0 && std::strcmp(beastFor(e.kind).key, "beast.meerkat") != 0)
            e.fireTimer = std::min(e.fireTimer, 0.15);
    } else if (p < 3.9) {
        e.scale = 1;
    } else if (p < 4.4) {
        e.scale = 1 - 0.7 * smooth(2 * (p - 3.9));
    } else {
        e.hidden = true;
        e.scale = 0.3;
        if (crossed(cy, 4.4)) w.pushEvent(EventKind::Dust, e.pos, 1.1 * r);
    }
}

void hop(World& w, Enemy& e, double c, BossAim& aim) {
    const double W = w.fieldW, Ay = e.anchor.y, r = e.radius;
    const Vec2 spots[4] = {{0.5 * W, Ay}, {0.28 * W, Ay + 30}, {0.62 * W, Ay}, {0.4 * W, Ay + 30}};
    const Cycle cy = cycleOf(c, 0, 2.4);
    const int i = static_cast<int>(cy.index);
    const double p = cy.p;
    const Vec2 from = spots[i % 4], to = spots[(i + 1) % 4];
    if (p < 1.6) {
        aim.target = from;
        e.scale = 1;
        return;
    }
    const double s = (p - 1.6) / 0.8;
    aim.target = from + (to - from) * s;
    e.scale = 1 + 0.18 * std::sin(std::numbers::pi * s);  // the hop's height, drawn as growth
    if (crossed(cy, 1.6)) w.pushEvent(EventKind::Dust, e.pos, 1.3 * r);
    // Landing dust a little before the hop's end.
    if ((cy.before - 1.6) / 0.8 <= 0.97 && 0.97 < s) {
        w.pushEvent(EventKind::Dust, e.pos, 2 * r);
        for (double t : {20.0, 92.0, 164.0, 236.0, 308.0})
            w.pushEvent(EventKind::Dust, e.pos + fromAngle(t) * (0.9 * r), r);
    }
}

double dartSpot(int j, double W) { return 140 + std::fmod(173.0 * j + 60, W - 280); }

}  // namespace

void fightStyle(World& w, Enemy& e, const BeastSpec& spec, double c, BossAim& aim) {
    const double W = w.fieldW;
    const Vec2 A = e.anchor;
    switch (spec.bmove) {
    case BMove::Sway:
        aim.target = {W / 2 + 110 * std::sin(0.45 * c), A.y + 14 * std::sin(0.8 * c)};
        break;
    case BMove::Glide:
        aim.target = {W / 2 + 170 * std::sin(0.5 * c), A.y + 40 + 60 * std::sin(c)};
        break;
    case BMove::Pace: {
        // A triangle wave: crossings of 6.67 s, 1.67 s at rest at each end.
        double q = std::fmod(0.12 * c, 2);
        if (q >= 1) q = 2 - q;
        aim.target = {130 + (W - 260) * smooth((q - 0.1) / 0.8), A.y};
        break;
    }
    case BMove::Trot:
    case BMove::Float:
        aim.target = {W / 2 + 70 * std::sin(0.35 * c) + 12 * std::cos(1.3 * c),
                      A.y + 12 * std::sin(1.1 * c)};
        break;
    case BMove::Circle:
        aim.target = {W / 2 + 150 * std::cos(0.6 * c), A.y + 40 + 70 * std::sin(0.6 * c)};
        break;
    case BMove::Burrow:
        burrow(w, e, c, aim);
        break;
    case BMove::Hop:
        hop(w, e, c, aim);
        break;
    case BMove::Slither: {
        // Its own clock, faster in later phases; the path ignores the anchor.
        e.moveClock += (1 + 0.2 * e.fightPhase) / 120;
        const double s = e.moveClock;
        aim.target = {W / 2 + 210 * std::sin(0.55 * s), 230 + 120 * std::sin(1.1 * s)};
        break;
    }
    case BMove::Hyena:
        hyenaStyle(w, e, c, aim);
        break;
    case BMove::Bison:
        bisonStyle(w, e, aim);
        break;
    case BMove::Rat:
        ratStyle(w, e, aim);
        break;
    case BMove::TrashBins:
        raccoonStyle(w, e, aim);
        break;
    case BMove::Lurk:
        catStyle(w, e, spec, aim);
        break;
    case BMove::HopSwoop:
        crowStyle(w, e, aim);
        break;
    case BMove::PlayDead:
        opossumStyle(w, e, aim);
        break;
    case BMove::Chained:
        bulldogStyle(w, e, aim);
        break;
    case BMove::Charge:
        rhinoStyle(w, e, aim);
        break;
    case BMove::Antlers:
        stagStyle(w, e, spec, c, aim);
        break;
    case BMove::Lake:
        otterStyle(w, e, aim);
        break;
    default: {  // Dart
        const int k = static_cast<int>(c / 5);
        const double p = std::fmod(c, 5);
        double x = dartSpot(k, W);
        if (p > 4.2) x += smooth((p - 4.2) / 0.8) * (dartSpot(k + 1, W) - dartSpot(k, W));
        aim.target = {x, A.y + 10 * std::sin(2 * c)};
        break;
    }
    }
}

void styleEntry(World& w, Enemy& e, const BeastSpec& spec, double t, double s) {
    const double W = w.fieldW;
    const bool even = e.kind % 2 == 0;
    switch (spec.bmove) {
    case BMove::Hyena:
        e.runSide = -1;
        e.pos = {335 * s - 200, 300};
        break;
    case BMove::Rat: {
        Vec2 holes[6];
        burrowHoles(e.kind, holes, w.fieldW);
        e.targetIndex = e.kind % 5;
        e.pos = holes[e.kind % 5] + Vec2{0, 105};
        e.hidden = true;
        e.bossState = 0;
        e.stateTime = 0;
        break;
    }
    case BMove::HopSwoop:
        // Held outside the field in the air: its first step comes in anew.
        e.bossState = 0;
        e.flight = 1;
        e.stateTime = 0;
        e.pos = {-200, 300};
        break;
    case BMove::PlayDead:
        e.pos = e.anchor;
        e.pupTimer = 5;
        break;
    case BMove::Chained:
        e.pos = e.anchor;
        break;
    case BMove::Lake: {
        const double u = std::clamp(1.15 * t / 3, 0.0, 1.0);
        const double from = even ? -140 : W + 140, to = W * (even ? 200 : 400) / 600;
        e.facing = even ? 1 : -1;
        e.pos = {from + (to - from) * smooth(u), 556};
        e.bossState = 1;
        e.stateTime = 0;
        e.rotation = 0;
        e.waterLine = 0;
        e.hidden = true;
        if (std::fmod(t, 0.12) < dt && t / 3 < 0.85)
            w.pushEvent(EventKind::Dust, {e.pos.x - 60 * e.facing, 600}, 40);
        break;
    }
    case BMove::Charge:
        e.facing = even ? 1 : -1;
        e.pos = {even ? -300 : W + 300, 250};
        e.bossState = 0;
        e.stateTime = 0;
        break;
    case BMove::Antlers:
        e.bossState = 0;
        e.stateTime = 0;
        e.home = {W / 2, 300};
        e.pos = e.home;
        break;
    default:
        break;
    }
}

}  // namespace game
