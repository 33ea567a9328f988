// Signature moves: short set pieces in which the beast's body acts. Each
// runs once per step while `sigMove` holds it, after the fight style, and
// ends itself when its time is up. DiveBomb, Roll, Pounce, Dig and
// SlimeTrail place the beast themselves; the rest fire from where the
// style puts it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "game/anatomy.h"
#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

// Step length in seconds. The timing tests below compare it with the move clock, so they depend on
// that clock advancing by this amount per step.
constexpr double dt = kTick;
using std::numbers::pi;

// Seconds each move lasts, by value - 1.
constexpr double kDuration[19] = {2.6, 2.5, 2.8, 3.4, 2.4, 1.9, 1.5, 1.5, 2.0, 3.2,
                                  1.8, 1.7, 2.4, 2.4, 1.8, 1.7, 2.6, 2.1, 2.8};

// Working view of one step, built anew by signatureStep. Nothing stored here lasts to the next
// step, so a move that must remember a landing spot or a locked angle keeps it in e.moveTo.
struct SigStep {
    World& w;
    Enemy& e;
    const BeastSpec& spec;
    BossAim& aim;
    double t;      // seconds into the move, this step included
    // Shots and dust leave from this snapshot, not from the aim.target a move has just written.
    Vec2 P;        // the beast's position before the move runs
    double r;      // its hit radius
    double W;
    Vec2 Q;        // the ship

    // y grows downward and angles are in degrees with 90 pointing down, so the mouth lies below
    // the centre and the head above it.
    Vec2 mouth() const { return {P.x, P.y + 0.7 * r}; }
    Vec2 head() const { return {P.x, P.y - 0.9 * r}; }
    // True on the single step in which the clock reaches or passes x, so an event neither repeats
    // nor gets lost when x falls between two steps. at(dt) picks the first step, where moves do
    // their setup.
    bool at(double x) const { return t >= x && t - dt < x; }
    // True on the first step after each multiple of p seconds, counted from the start of the move.
    // A p no longer than dt would make it true on every step.
    bool every(double p) const { return std::fmod(t, p) < dt; }
    double rand() { return w.rng.uniform(); }

    // Speeds given by the moves are base values, scaled here by the world's multiplier. A negative
    // colour selects the beast's own. Callers that set extra fields test the returned pointer
    // first, since it can be null.
    Bullet* fire(Vec2 o, double angle, double speed, BulletShape shape, int colour = -1) {
        return w.fireBullet(o, angle, speed * w.bulletSpeedMul(), shape,
                            colour < 0 ? e.bulletColor : static_cast<std::uint8_t>(colour), 0);
    }
    // A ring with a 30-degree lane near the ship; one draw for its gap.
    void gappedRing(Vec2 o, int n, double offset, double speed, BulletShape shape) {
        // The lane's centre lies up to 30 degrees to either side of the ship, so standing still is
        // not sure to work. With n = 18 the shots are 20 degrees apart: a centre at 90 drops those
        // at 80 and 100, one at 80 drops just 80.
        const double g = w.aimAt(o) + 60 * rand() - 30;
        for (int i = 0; i < n; ++i) {
            const double th = 360.0 * i / n + offset;
            if (std::fabs(angleDiff(th, g)) < 15) continue;
            fire(o, th, speed, shape);
        }
    }
    void dust(Vec2 p, double v) { w.pushEvent(EventKind::Dust, p, v); }
    void beam(Vec2 origin, double angle, double width, double warn) {
        Beam b;
        b.origin = origin;
        b.angle = angle;
        b.width = width;
        b.warn = warn;
        w.beams.push_back(b);
    }
};

// Rise 40 units until 0.7 s, plunge to the landing point until 1.25 s, then glide back to
// e.moveFrom by D. The grow values meet at the joins (1.06, then 0.96, then 1), so changing one
// branch means changing its neighbour.
void diveBomb(SigStep& m, double D) {
    Enemy& e = m.e;
    m.aim.snap = true;
    if (m.at(dt)) {
        // Clamped in x only: the landing row stays as the formula gives it.
        const Vec2 L{std::clamp(m.Q.x, 80.0, m.W - 80), std::min(m.Q.y - 150, 540.0)};
        // The landing point is fixed on the first step; the ship can move away from it afterwards.
        // The beam's 0.7 s warning runs out just as the plunge starts.
        e.moveTo = L;
        m.beam(m.P, angleTo(m.P, L), 1.2 * m.r, 0.7);
    }
    const Vec2 L = e.moveTo;
    const Vec2 top = e.moveFrom - Vec2{0, 40};
    if (m.t < 0.7) {
        const double s = smooth(m.t / 0.7);
        m.aim.target = {e.moveFrom.x, e.moveFrom.y - 40 * s};
        e.grow = 1 + 0.06 * s;
    } else if (m.t < 1.25) {
        const double s = smooth((m.t - 0.7) / 0.55);
        m.aim.target = L * s + top * (1 - s);
        e.grow = 1.06 - 0.1 * s;
        // Slow dots thrown to both sides and slightly down, 15 degrees below the horizontal, leave
        // a trail along the plunge.
        if (m.every(0.08)) {
            m.fire(m.P, 15, 90, BulletShape::Dot);
            m.fire(m.P, 165, 90, BulletShape::Dot);
        }
    } else {
        const double s = smooth((m.t - 1.25) / (D - 1.25));
        m.aim.target = L * (1 - s) + e.moveFrom * s;
        e.grow = 0.96 + 0.04 * s;
    }
}

void spin(SigStep& m) {
    Enemy& e = m.e;
    const double t = m.t;
    // Set from the clock rather than added up, so the angle depends on t alone.
    e.rotation = 540 * smooth(t / 2.2);  // one and a half turns
    // A higher pace shortens the gap between volleys: pace 1 gives 0.14 s, pace 1.4 gives 0.1 s.
    if (t > 0.3 && t < 2.0 && m.every(0.14 / m.spec.pace)) {
        for (int k = 0; k < 5; ++k) {
            // The five arms start from the body's current angle, so successive volleys wind into
            // spirals that follow the turn.
            const double th = e.rotation + 90 + 72 * k;
            m.fire(m.P + fromAngle(th) * (1.1 * m.r), th, 120, BulletShape::Oval);
        }
    }
    // The glow is full at 2.3 s, just ahead of the aimed fan at 2.35 s, and so announces it.
    e.charge = t > 1.8 && t < 2.35 ? smooth(2 * (t - 1.8)) : 0;
    if (m.at(2.35)) {
        const double a = m.w.aimAt(m.mouth());
        for (double j : {-24.0, -12.0, 0.0, 12.0, 24.0}) m.fire(m.mouth(), a + j, 150, BulletShape::BigOrb);
    }
}

// Crouch until 0.5 s, drop to the rolling row until 1.1 s, cross the field until 2.4 s, then
// return to e.moveFrom by D.
void roll(SigStep& m, double D) {
    Enemy& e = m.e;
    const double t = m.t;
    m.aim.snap = true;
    // The beast rolls toward the farther wall, and d gives the sign of both travel and turn. In a
    // field 600 wide, a start at x = 400 means X = 110 and d = -1.
    const bool toLeft = e.moveFrom.x >= m.W / 2;
    const double X = toLeft ? 110 : m.W - 110, d = toLeft ? -1 : 1;
    // A fixed amount per step, not scaled by dt: 700 / 5.8333 means 120 steps a second. A
    // different tick needs a different number here.
    e.rotation += d * 5.833333333333333;  // 700 degrees a second
    // Worked out afresh each step, so the rolling row follows the ship up and down, staying 170
    // above it and no lower than 500.
    const double R = std::min(m.Q.y - 170, 500.0);
    if (t < 0.5) {
        m.aim.target = e.moveFrom;
        e.grow = 1 - 0.15 * smooth(2 * t);
    } else if (t < 1.1) {
        const double s = smooth((t - 0.5) / 0.6);
        m.aim.target = {e.moveFrom.x, e.moveFrom.y * (1 - s) + R * s};
    } else if (t < 2.4) {
        const double s = smooth((t - 1.1) / 1.3);
        m.aim.target = {e.moveFrom.x * (1 - s) + X * s, R};
    } else {
        const double s = smooth((t - 2.4) / (D - 2.4));
        m.aim.target = Vec2{X, R} * (1 - s) + e.moveFrom * s;
        e.grow = 0.85 + 0.15 * s;
    }
    if (t > 0.5 && t < 2.6 && m.every(0.12)) m.dust({m.P.x, m.P.y + 0.6 * m.r}, m.r);
    if (t > 1.1 && t < 2.4 && m.every(0.3)) {
        // Thrown up and backward.
        m.fire(m.P, -90 - 40 * d, 110, BulletShape::BigOrb);
        m.fire(m.P, -90 - 70 * d, 110, BulletShape::BigOrb);
    }
}

// Crouch until 0.6 s, leap to the landing point until 1.3 s, then slide back by D. The half sine
// swells the body to 1.28 at mid-leap and brings it back to 1 on landing, which suggests height.
void pounce(SigStep& m, double D) {
    Enemy& e = m.e;
    const double t = m.t;
    m.aim.snap = true;
    if (m.at(dt))
        e.moveTo = {std::clamp(m.Q.x, 90.0, m.W - 90), std::min(m.Q.y - 190, e.moveFrom.y + 170)};
    const Vec2 L = e.moveTo;
    if (t < 0.6) {
        m.aim.target = e.moveFrom;
        e.grow = 1 - 0.07 * smooth(t / 0.6);
    } else if (t < 1.3) {
        const double s = smooth((t - 0.6) / 0.7);
        m.aim.target = L * s + e.moveFrom * (1 - s);
        e.grow = 1 + 0.28 * std::sin(pi * s);
    } else {
        const double s = smooth((t - 1.3) / (D - 1.3));
        m.aim.target = L * (1 - s) + e.moveFrom * s;
        e.grow = 1;
    }
    if (m.at(0.6)) m.dust(m.P, 1.5 * m.r);
    if (m.at(1.3)) {
        m.dust(m.P, 2.6 * m.r);
        for (double th : {30.0, 90.0, 150.0, 210.0, 270.0, 330.0})
            m.dust(m.P + fromAngle(th) * m.r, 1.2 * m.r);
        // The two rings draw their lanes separately, so the openings need not line up. The dots
        // are faster and leave the orbs behind.
        m.gappedRing(m.P, 18, 0, 165, BulletShape::Dot);
        m.gappedRing(m.P, 14, 9, 115, BulletShape::BigOrb);
    }
}

void sweep(SigStep& m, double D) {
    Enemy& e = m.e;
    const double t = m.t;
    // The body winds back to -35 degrees, swings through to 50 (85 - 35) by 0.8 s and eases to 0
    // by D. Each branch starts at the angle where the one before it ends.
    e.rotation = t < 0.35  ? -35 * smooth(t / 0.35)
                 : t < 0.8 ? 85 * smooth((t - 0.35) / 0.45) - 35
                           : 50 * (1 - smooth((t - 0.8) / (D - 0.8)));
    if (t > 0.35 && t < 0.8 && m.every(0.035)) {
        // The body angle is multiplied so that an 85-degree swing covers far more sky. This stream
        // goes from -174 to 30 degrees, over the top; the next one goes from 20 to 190, through
        // the ship's side.
        m.fire(m.head(), 2.4 * e.rotation - 90, 150, BulletShape::Oval);
        m.fire(m.head(), 2 * e.rotation + 90, 125, BulletShape::Oval);
    }
}

// Sink until 0.5 s, travel hidden until 1.9 s, then come up at the exit. The beast stays there,
// with no return to e.moveFrom.
void dig(SigStep& m) {
    Enemy& e = m.e;
    const double t = m.t;
    m.aim.snap = true;
    if (m.at(dt)) {
        const double u = m.rand();
        // The exit is drawn once, within 60 units of the ship's x at that moment, then held at
        // least 100 from the side walls. Redrawing it later would make the tunnel's end jump.
        e.moveTo = {std::clamp(m.Q.x + 120 * u - 60, 100.0, m.W - 100), e.moveFrom.y + 40};
    }
    const Vec2 E = e.moveTo;
    if (t < 0.5) {
        e.grow = 1 - 0.3 * smooth(2 * t);
        m.aim.target = e.moveFrom;
        if (m.every(0.1)) m.dust(m.P, 1.4 * m.r);
        if (m.at(0.45)) m.dust(m.P, 2.6 * m.r);
    } else if (t < 1.9) {
        e.hidden = true;
        const double s = smooth((t - 0.5) / 1.4);
        m.aim.target = e.moveFrom * (1 - s) + E * s;
        if (t > 1.2 && m.every(0.08))  // the ground heaves at the exit
            m.dust(E + Vec2{std::cos(9 * t), 0.6 * std::sin(9 * t)} * (0.8 * m.r), 0.8 * m.r);
    } else {
        m.aim.target = E;
        e.grow = 0.7 + 0.3 * smooth((t - 1.9) / 0.4);
        if (m.at(1.9 + dt)) {
            m.dust(m.P, 3 * m.r);
            for (int k = 0; k < 6; ++k) m.dust(m.P + fromAngle(60.0 * k) * (0.9 * m.r), 1.4 * m.r);
            m.gappedRing(m.P, 20, 0, 135, BulletShape::Dot);
        }
    }
}

// Wind up until 0.5 s, blow until 1.45 s, then throw a fan at 1.5 s.
void whirl(SigStep& m) {
    Enemy& e = m.e;
    const double t = m.t;
    e.rotation = whirlTurn(t);
    e.grow = t < 0.5 ? 1 - 0.07 * smooth(2 * t) : 0.93 + 0.07 * smooth((t - 0.5) / 0.3);
    if (t > 0.5 && t < 1.45) {
        // Called on every step of the window, not on a timer, so its strength per call goes with
        // the tick length.
        m.w.windBlast(m.P, 3.6 * m.r, 1);
        if (m.every(0.05)) m.dust(m.P + fromAngle(e.rotation - 90) * (2.2 * m.r), 0.7 * m.r);
    }
    if (m.at(1.5)) {
        const double a = m.w.aimAt(m.mouth());
        // Pairs of angle offset and speed. There is no shot at offset 0, which leaves a 22-degree
        // opening on the ship, and the outer orbs fly faster than the inner ones.
        static constexpr double kFan[6][2] = {{-33, 149}, {-22, 141}, {-11, 133},
                                              {11, 133},  {22, 141},  {33, 149}};
        for (const auto& f : kFan) m.fire(m.mouth(), a + f[0], f[1], BulletShape::BigOrb);
        m.dust(m.P, 1.6 * m.r);
    }
}

void slimeTrail(SigStep& m) {
    Enemy& e = m.e;
    const double t = m.t;
    m.aim.snap = true;
    // The goal is 120 from the farther wall on the same row. The move ends there instead of going
    // back to its start.
    if (m.at(dt)) e.moveTo = {e.moveFrom.x >= m.W / 2 ? 120 : m.W - 120, e.moveFrom.y};
    if (t < 0.4) {
        m.aim.target = e.moveFrom;
        e.grow = 1 - 0.05 * smooth(t / 0.4);
    } else if (t < 2.2) {
        const double s = smooth((t - 0.4) / 1.8);
        m.aim.target = e.moveFrom + (e.moveTo - e.moveFrom) * s;
        e.grow = 0.95;
        // Seeds that stop and heal the snail; none right over the ship.
        if (std::fmod(t - 0.4, 0.2) < dt && std::fabs(m.P.x - m.Q.x) > 55) {
            // The drop point is given in unscaled body units, so it is multiplied by the body's
            // scale. The seeds call fireBullet directly, so their speed of 60 skips the multiplier
            // in fire().
            const double k = 0.95 * e.scale;
            if (Bullet* b = m.w.fireBullet({m.P.x - 17 * k, m.P.y + 13 * k}, 90, 60,
                                           BulletShape::Seed, 4, 0))
                b->radius = 8;
        }
    } else {
        m.aim.target = e.moveTo;
        e.grow = 0.95 + 0.05 * smooth((t - 2.2) / 0.6);
    }
}

// --- the volleys: the body stays where its style puts it ---

void puffUp(SigStep& m, double D) {
    const double t = m.t;
    // Inflate to 1.42 over one second, hold until 1.25 s, then shrink back to 1 by D.
    m.e.grow = t < 1 ? 1 + 0.42 * smooth(t) : t < 1.25 ? 1.42 : 1.42 - 0.42 * smooth((t - 1.25) / (D - 1.25));
    if (m.at(1.0)) {
        // Three rings at once with speeds 120, 155 and 190, so they separate on the way out. Each
        // has its own draw for the lane and is turned 6 degrees from the last.
        for (int j = 0; j < 3; ++j) m.gappedRing(m.P, 22, 6 * j, 120 + 35 * j, BulletShape::Oval);
        m.w.pushEvent(EventKind::EnemyShot, m.P, 0, 1);
    }
}

void roar(SigStep& m) {
    Enemy& e = m.e;
    // Three shouts with the same timing. The glow climbs from 0 to 1 in the 0.3 s before each and
    // drops on the shot; the body swells to 1.09 at that moment. std::max keeps a shout outside
    // its window from overwriting the active one.
    for (double tau : {0.35, 0.9, 1.45}) {
        const double d = m.t - tau;
        if (d > -0.25 && d < 0.2) e.grow = std::max(e.grow, 1 + 0.09 * (1 - 4 * std::fabs(d)));
        const double g = d > -0.3 && d < 0 ? 1 + d / 0.3 : 0;
        e.charge = std::max(e.charge, g);
        if (m.at(tau)) {
            const double a = m.w.aimAt(m.mouth());
            // Seven orbs from -27 to 27 degrees around the ship, with speeds from 135 in the
            // middle to 153 at the edges.
            for (int k = -3; k <= 3; ++k) m.fire(m.mouth(), a + 9 * k, 135 + 6 * std::abs(k), BulletShape::BigOrb);
            m.w.pushEvent(EventKind::EnemyShot, m.mouth(), 0, 1);
        }
    }
    if (m.t > 1.7) e.grow = 1;
}

void strike(SigStep& m) {
    Enemy& e = m.e;
    const double t = m.t;
    if (m.at(dt)) {
        const double a = m.w.aimAt(m.head());
        m.beam(m.head(), a, 22, 0.55);
        // e.moveTo.x carries an angle here, not a place. The volley at 0.6 s reads it back, so it
        // follows the warning beam even if the ship has moved.
        e.moveTo = {a, 0};  // the aim is locked here
    }
    e.grow = t < 0.55 ? 1 + 0.05 * smooth(t / 0.55) : 1 + 0.05 * (1 - smooth((t - 0.55) / 0.4));
    if (m.at(0.6)) {
        const double a = e.moveTo.x;
        for (double j : {-10.0, -5.0, 0.0, 5.0, 10.0}) m.fire(m.head(), a + j, 260, BulletShape::Oval);
        // Slower orbs with a burst time of 0.9 go out along with the fast needles, at the centre
        // and 22 degrees to each side.
        for (double j : {-22.0, 0.0, 22.0})
            if (Bullet* b = m.fire(m.head(), a + j, 110, BulletShape::BigOrb, 3)) b->burstAt = 0.9;
    }
}

void spit(SigStep& m) {
    Enemy& e = m.e;
    // Three spits, each aimed afresh with up to 14 degrees of error either way, after a glow that
    // builds for 0.35 s.
    for (double tau : {0.45, 1.0, 1.55}) {
        const double d = m.t - tau;
        e.charge = std::max(e.charge, d > -0.35 && d < 0 ? 1 + d / 0.35 : 0.0);
        if (m.at(tau)) {
            const double jitter = 28 * m.rand() - 14;
            if (Bullet* b = m.fire(m.mouth(), m.w.aimAt(m.mouth()) + jitter, 140, BulletShape::BigOrb, 3))
                b->burstAt = 0.85;
        }
    }
}

void feathers(SigStep& m) {
    m.e.grow = 1 + 0.05 * std::sin(pi * std::min(m.t / 0.6, 1.0));
    if (!m.at(0.6)) return;
    for (int k = 0; k < 6; ++k) {
        // Six feathers 26 degrees apart, from -155 to -25. They start away from the ship and are
        // given a homing value to bring them round.
        const double a = 26 * (k - 2.5) - 90;  // an upward fan
        if (Bullet* b = m.fire(m.head() + fromAngle(a) * 10, a, 115, BulletShape::Oval)) b->homing = 65;
    }
}

void snipe(SigStep& m) {
    const double t = m.t;
    // The charge is held past the shot at 0.75 s, so the pose does not collapse before the bullets
    // leave.
    const double c = t < 0.7 ? smooth(t / 0.7) : t < 0.85 ? 1 : 0;
    m.e.grow = 1 + 0.05 * c;
    m.e.charge = c;
    if (!m.at(0.75)) return;
    const Vec2 M = m.mouth();
    if (Bullet* b = m.fire(M, m.w.aimAt(M), 115, BulletShape::BigOrb)) b->burstAt = 1.1;
    m.fire(M, m.w.aimAt(M) - 25, 160, BulletShape::Dot);
    m.fire(M, m.w.aimAt(M) + 25, 160, BulletShape::Dot);
}

void inkBlots(SigStep& m) {
    for (int k = 0; k < 3; ++k) {
        // Blots come at 0.3, 0.75 and 1.2 s, from left to right, and each is followed 0.6 s later
        // by a ring from its spot.
        const double b = 0.3 + 0.45 * k;
        const Vec2 B{m.P.x + 110 * (k - 1), m.P.y + 60 + 30 * (k % 2)};  // moves with the beast
        if (m.at(b)) m.w.pushEvent(EventKind::Ink, B, 70);
        if (m.at(b + 0.6)) m.gappedRing(B, 12, 10 * k, 110, BulletShape::Dot);
    }
}

void stomp(SigStep& m) {
    const double t = m.t;
    // The body rears up to 1.13 and slams down in 0.12 s, reaching 1 at 0.72 s, when the rings go
    // out.
    m.e.grow = t < 0.6 ? 1 + 0.13 * smooth(t / 0.6) : 1.13 - 0.13 * smooth((t - 0.6) / 0.12);
    if (m.at(0.72)) {
        m.dust({m.P.x, m.P.y + 0.6 * m.r}, 2.2 * m.r);
        m.gappedRing(m.P, 26, 0, 120, BulletShape::BigOrb);
        // With 26 shots the spacing is about 13.8 degrees, so an offset of 7 puts the dots between
        // the orbs.
        m.gappedRing(m.P, 26, 7, 155, BulletShape::Dot);
    }
    if (t > 1.0 && t < 2.2 && m.every(0.2)) {
        // Rocks shaken loose; none falls straight onto the ship.
        double x = 40 + m.rand() * (m.W - 80);
        // A rock within 50 of the ship is moved to 60 away on the side it was already on: with the
        // ship at 300, 320 becomes 360 and 290 becomes 240.
        if (std::fabs(x - m.Q.x) < 50) x = m.Q.x <= x ? m.Q.x + 60 : m.Q.x - 60;
        m.fire({x, -10}, 90, 170, BulletShape::BigOrb);
    }
}

void curtain(SigStep& m) {
    for (double start : {0.5, 1.1}) {
        if (!m.at(start)) continue;
        // The second curtain is shifted by 8 degrees, half the 16-degree spacing, so its orbs fall
        // into the gaps of the first.
        const double a0 = start == 0.5 ? 42 : 50;
        const double aim = m.w.aimAt(m.P);
        for (int i = 0; i < 7; ++i) {
            const double th = a0 + 16 * i;
            if (std::fabs(th - aim) < 7) continue;  // a lane at the ship, compared unwrapped
            m.fire(m.P, th, 70, BulletShape::BigOrb);
        }
    }
}

void wingFan(SigStep& m) {
    m.e.grow = 1 + 0.06 * std::sin(9 * m.t);
    for (double start : {0.5, 1.1}) {
        if (!m.at(start)) continue;
        const double a = m.w.aimAt(m.P);
        // The wings are spaced by 13 degrees, but the centre shot has 26 clear degrees on both
        // sides, so a small sidestep gets out of its way.
        for (double j : {-65.0, -52.0, -39.0, -26.0, 0.0, 26.0, 39.0, 52.0, 65.0})
            m.fire(m.P, a + j, 140, BulletShape::Oval);
    }
}

void twinStream(SigStep& m) {
    Enemy& e = m.e;
    const double t = m.t;
    e.chargePoints = 2;
    e.chargeAt = {Vec2{0, 20}, Vec2{0, -50}};
    e.charge = t < 0.7 ? smooth(t / 0.7) : t < 2.3 ? 0.75 + 0.25 * std::sin(20 * t) : 0;
    // The aim is locked in e.moveTo.x before the first shot is allowed; the streams below read it
    // on later steps, so this must stay ahead of them.
    if (m.at(0.7)) e.moveTo = {m.w.aimAt(m.P), 0};
    // Bursts of 0.18 s followed by pauses of 0.24 s, with a dot from both points every 0.05 s
    // during a burst.
    if (t > 0.7 && t < 2.3 && std::fmod(t - 0.7, 0.42) < 0.18 && m.every(0.05)) {
        const double A = e.moveTo.x, u = t - 0.7;
        // The offset swings between 11 and 37 degrees, this stream on one side of the locked aim
        // and the next on the other. A lane of at least 22 degrees stays between their directions,
        // and the 1.3 phase shift keeps them from moving in unison.
        m.fire(m.P + e.chargeAt[0], A - ((0.5 * std::sin(2.4 * u) + 0.5) * 26 + 11), 165, BulletShape::Dot, 1);
        m.fire(m.P + e.chargeAt[1], A + ((0.5 * std::sin(1.3 + 2.4 * u) + 0.5) * 26 + 11), 165, BulletShape::Dot, 1);
    }
}

}  // namespace

// Values outside 1 to 19, including the -1 that marks no move, give 0. A new move needs an entry
// in kDuration and a wider range here.
double signatureDuration(int move) {
    return move >= 1 && move <= 19 ? kDuration[move - 1] : 0;
}

void signatureStep(World& w, Enemy& e, const BeastSpec& spec, BossAim& aim) {
    SigStep m{.w = w, .e = e, .spec = spec, .aim = aim, .t = e.sigTime, .P = e.pos, .r = e.radius,
           .W = w.fieldW, .Q = w.playerPos};
    const double D = signatureDuration(e.sigMove);
    // Cleared before the move runs, so moves that never set it show no glow and those using
    // std::max start from 0.
    e.charge = 0;
    switch (static_cast<SigMove>(e.sigMove)) {
    case SigMove::DiveBomb: diveBomb(m, D); break;
    case SigMove::PuffUp: puffUp(m, D); break;
    case SigMove::Spin: spin(m); break;
    case SigMove::Roll: roll(m, D); break;
    case SigMove::Pounce: pounce(m, D); break;
    case SigMove::Roar: roar(m); break;
    case SigMove::Sweep: sweep(m, D); break;
    case SigMove::Strike: strike(m); break;
    case SigMove::Spit: spit(m); break;
    case SigMove::Dig: dig(m); break;
    case SigMove::Feathers: feathers(m); break;
    case SigMove::Snipe: snipe(m); break;
    case SigMove::InkBlots: inkBlots(m); break;
    case SigMove::Stomp: stomp(m); break;
    case SigMove::Curtain: curtain(m); break;
    case SigMove::WingFan: wingFan(m); break;
    case SigMove::TwinStream: twinStream(m); break;
    case SigMove::Whirl: whirl(m); break;
    case SigMove::SlimeTrail: slimeTrail(m); break;
    default: break;
    }
    // The move still acts on its last step; after that its leftovers are cleared, so that hiding,
    // scale or charge points do not carry over into the ordinary fight.
    if (m.t < D) return;
    e.sigMove = -1;
    if (e.blinkTime <= 0) e.rotation = 0;  // a running blink keeps the turn
    e.hidden = false;
    e.chargePoints = 0;
    e.grow = 1;
    e.charge = 0;
}

// Picks the attack by first match, so order matters: a beast that fits several tests gets the
// earliest. The bat's key, for example, is tested ahead of HopSwoop and wins over it. What matches
// nothing gets Minions.
Atk nextBodyAttack(const Enemy&, const BeastSpec& spec) {
    const auto named = [&](const char* k) { return std::strcmp(spec.key, k) == 0; };
    switch (spec.bmove) {
    case BMove::Hyena: return Atk::Drips;
    case BMove::Lurk: return Atk::EyeBeams;
    default: break;
    }
    if (named("beast.bat")) return Atk::MinionWall;
    if (spec.bmove == BMove::HopSwoop) return Atk::TwinFans;
    if (spec.bmove == BMove::PlayDead) return Atk::BurstFan;
    if (spec.bmove == BMove::Chained || spec.statues) return Atk::GapRings;
    if (named("beast.cometsnail")) return Atk::Shells;
    if (named("beast.starurchin")) return Atk::LaunchParts;
    if (named("beast.nautilus")) return Atk::PartingFan;
    if (named("beast.tardigrade")) return Atk::ImplodeRing;
    if (named("beast.meteorrhino")) return Atk::Meteor;
    if (named("beast.spacewhale")) return Atk::WaveStream;
    if (spec.bmove == BMove::Lake) return Atk::CrabToss;
    return Atk::Minions;
}

}  // namespace game
