// Lunge, plunge and blink: timed manoeuvres that bend the beast's target
// after its style and signature move have set it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

constexpr double dt = kTick;

bool passes(double clock, double x) { return clock >= x && clock - dt < x; }

// Out to 150 above the ship's height at the remembered column and back,
// peaking at 0.9 s.
void lunge(World& w, Enemy& e, BossAim& aim) {
    if (e.lungeTime <= 0) return;
    e.lungeTime -= dt;
    const double u = std::clamp(1 - e.lungeTime / 1.8, 0.0, 1.0);
    const double s = std::sin(std::numbers::pi * u);
    aim.target.x = e.moveParam * s + aim.target.x * (1 - s);
    aim.target.y = (w.playerPos.y - 150) * s + aim.target.y * (1 - s);
    if (e.lungeTime < 0) e.lungeTime = 0;
}

// Down through the bottom of the field, then back from the top.
void plunge(World& w, Enemy& e, const BeastSpec& spec, BossAim& aim) {
    if (e.plungeTime <= 0) return;
    e.plungeTime += dt;
    const double p = e.plungeTime, Z = spec.size, r = e.radius;
    const bool styleSnap = aim.snap;
    aim.snap = true;
    if (p < 0.9) {
        if (p <= 1.0 / 60) {
            e.plungeOutAt = 0;
            e.moveFrom = e.pos;
            Beam b;
            b.origin = e.pos;
            b.angle = 90;
            b.width = 1.8 * r;
            b.warn = (800 - e.pos.y + Z) / 950 + 0.9;
            w.beams.push_back(b);
        }
        const double s = std::sin(std::numbers::pi * p / 0.9);
        aim.target = {e.moveFrom.x, e.moveFrom.y - 14 * s};  // a small rise first
        e.grow = 1 + 0.06 * s;
        return;
    }
    if (e.plungeOutAt == 0) {
        aim.target = {e.moveFrom.x, e.pos.y + 950 * dt};
        if (std::fmod(p, 0.08) < dt) w.pushEvent(EventKind::Dust, {e.pos.x, e.pos.y - r}, 30);
        if (aim.target.y > 800 + 0.7 * Z) e.plungeOutAt = p;
        return;
    }
    const double y0 = -0.7 * Z;
    if (p < e.plungeOutAt + 0.5) {
        e.hidden = true;
        aim.target.y = y0;
    } else if (p < e.plungeOutAt + 3.7) {
        const double s = smooth((p - e.plungeOutAt - 0.5) / 3.2);
        aim.target.y = y0 + s * (aim.target.y - y0);
    } else {
        e.plungeTime = 0;  // over: the style places the beast again
        e.grow = 1;
        aim.snap = styleSnap;
    }
}

// The gecko and the star jelly fade out, show again elsewhere, fade in.
void blink(World& w, Enemy& e, const BeastSpec& spec, BossAim& aim) {
    const bool gecko = std::strcmp(spec.key, "beast.gecko") == 0;
    const bool jelly = std::strcmp(spec.key, "beast.starjelly") == 0;
    if (!gecko && !jelly) return;
    e.blinkClock += dt;
    if (e.blinkTime <= 0) {
        const bool start = gecko ? e.blinkClock > 7.5 - 1.2 * e.fightPhase && e.sigMove < 0
                                 : e.sigMove == static_cast<int>(SigMove::Spin) && e.sigTime >= 2.4;
        if (!start) return;
        e.blinkFrom = e.pos;
        e.blinkTime = 1.0 / 60;
    } else {
        e.blinkTime += dt;
    }
    const double b = e.blinkTime;
    aim.snap = true;
    if (passes(b, 1.2)) {
        if (jelly) e.rotation = 0;
        const double ux = w.rng.uniform();
        const double uy = w.rng.uniform();
        e.blinkTo = {110 + ux * (w.fieldW - 220), std::clamp(e.anchor.y - 40 + 100 * uy, 140.0, 320.0)};
    }
    if (b < 1.2) {
        aim.target = e.blinkFrom;
        e.hidden = 1 - smooth(b / 1.2) < 0.3;
    } else if (b < 5.4) {
        aim.target = e.blinkTo;
        if (b < 3.4)
            e.hidden = true;
        else if (b < 4.4)
            e.hidden = smooth(b - 3.4) < 0.3;
        if (gecko && passes(b, 4.4)) e.fireTimer = std::min(e.fireTimer, 0.15);
    } else if (b < 6.4) {
        aim.target = e.blinkTo + (aim.target - e.blinkTo) * smooth(b - 5.4);
    } else {
        e.blinkTime = 0;
        e.blinkClock = 0;
    }
}

}  // namespace

void timedMoves(World& w, Enemy& e, const BeastSpec& spec, BossAim& aim) {
    lunge(w, e, aim);
    plunge(w, e, spec, aim);
    blink(w, e, spec, aim);
}

}  // namespace game
