// The space otter, assembled every frame from painted pieces: in profile
// (body, tail, four legs) while it paddles, floats, leaps, dives and
// breaches, as a tinted silhouette under the surface; from the front while
// it stands up out of the water, split at the water line.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/beasts/beasts.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "game/field.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/bodies_internal.h"
#include "gfx/play/playkit.h"

namespace gfx {

using namespace playkit;

namespace {

constexpr double kMouthOpen = 0.35;  // pose above which the mouth shows open

enum class Look { Plain, Paddling, Diving, Stretched, Shaking };

// The order of the tests matters: during the first 2.6 seconds of the fight the otter paddles
// whatever its state, and it is then Plain until 3 seconds. Only after that does the state choose
// the look.
Look lookOf(const game::Enemy& e) {
    const int s = e.bossState;
    if (s == 0 || s == 9 || e.fightClock < 2.6) return Look::Paddling;
    if (e.fightClock < 3) return Look::Plain;
    if (s == 3) return Look::Diving;
    if (s == 2 || s == 7) return Look::Stretched;
    if (s == 8) return Look::Shaking;
    return Look::Plain;
}

// How a piece of the profile is drawn: the picture itself, or a flat
// silhouette under the water (shallow or deep).
enum class Mode { Normal, Under, Deep };

// The phases pair the legs diagonally: far hind with near front at 0, far front with near hind at
// half a cycle.
struct Leg {
    double x, y;  // hip in the otter's frame before mirroring
    bool front, near;
    double phase;  // cycles
};
// Drawn in this order around the tail and body (far legs behind them).
constexpr Leg kFarFront{.x = 40, .y = 20, .front = true, .near = false, .phase = 0.5};
constexpr Leg kFarHind{.x = -66, .y = 18, .front = false, .near = false, .phase = 0};
constexpr Leg kNearFront{.x = 48, .y = 22, .front = true, .near = true, .phase = 0};
constexpr Leg kNearHind{.x = -56, .y = 20, .front = false, .near = true, .phase = 0.5};

// Everything needed to draw one frame of the side view, worked out once by profileOf so that the
// silhouette, the surfaced body, the ripples and the eye glow agree on position and angle. It only
// refers to the enemy and the view, so it must not outlive them.
struct Profile {
    const game::Enemy& e;
    const View& v;
    Look look;
    double S;      // BeastSpec size
    double d;      // +1 facing right, -1 left
    int mirror;    // b of the mirrored pictures
    double gamma;  // gait, radians
    double b;      // bob
    double r;      // body angle, degrees
    double t;

    // This turns by the body angle but does not mirror. Callers multiply x by d themselves.
    game::Vec2 local(double x, double y) const { return e.pos + turned({x, y}, r); }
    game::Vec2 centre() const { return local(0, b); }
    bool mouthOpen() const { return e.pose > kMouthOpen; }

    // One piece: the picture, or its silhouette drawn flat in screen space.
    void piece(SDL_Texture* tex, game::Vec2 at, double size, double angle, double alpha, Mode mode,
               bool far) const {
        if (mode == Mode::Normal) {
            blit(tex, v, at, size, angle, alpha);
            return;
        }
        // Silhouettes ignore the alpha argument and use fixed strengths. The far values are 0.85
        // of the near ones, for example 0.38 * 0.85 = 0.323.
        const bool under = mode == Mode::Under;
        const double a = far ? (under ? 0.323 : 0.357) : (under ? 0.38 : 0.42);
        tintedAt(tex, v, at, size, size, angle, under ? 0x3a6a90 : 0x284a68, a);
    }

    double legAngle(const Leg& l) const {
        double a = 0;
        if (look == Look::Paddling)
            a = 32 * std::sin(2 * kPi * l.phase + gamma);
        else if (look == Look::Diving)
            a = 70;
        else if (look == Look::Stretched)
            a = l.front ? -45 : 45;
        // The swipe is added to whatever the look gave, for the near front leg only. It is 0 at
        // pawSwipe 1 and 0, and reaches the full 120 degrees at 0.5, so the paw leaves and returns
        // without a jump.
        if (l.front && l.near && e.pawSwipe > 0) a -= 120 * std::sin((1 - e.pawSwipe) * kPi);
        return a;
    }

    void leg(const Leg& l, Mode mode) const {
        SDL_Texture* tex = painted("otterleg", paintOtterProfile, l.front ? 1 : 2, mirror, 60, v.scale);
        const double g = r + d * legAngle(l);
        // The angle is mirrored through d before the body's own angle is added, and legFrom gets
        // the same angle as the picture, so the leg pivots at its hip.
        piece(tex, legFrom(local(d * l.x, b + l.y), g, 18), l.near ? 60 : 56, g, l.near ? 1 : 0.85, mode, !l.near);
    }

    void tail(Mode mode) const {
        double m = look == Look::Paddling ? 6 * std::sin(0.5 * gamma) : 7 * std::sin(1.7 * t);
        // Diving replaces the swing entirely, while the other looks get it shifted by -4 degrees.
        // Stretched then overrides both with a stiff -12.
        m = look == Look::Diving ? 16 * std::sin(7 * t) : m - 4;
        if (look == Look::Stretched) m = -12;
        const double tau = r + d * m;
        const double tr = tau * game::kRad;
        // The picture's centre sits 62 units behind the root along the tail's own angle, so the
        // root stays attached to the body however far the tail swings.
        const game::Vec2 at = local(-102 * d, 4 + b) - game::Vec2{std::cos(tr), std::sin(tr)} * (62 * d);
        piece(painted("ottertail", paintOtterProfile, 3, mirror, 150, v.scale), at, 150, tau, 1, mode, false);
    }

    // The caller passes the two picture numbers: 0 and 5 for the whole body, 6 and 7 for the part
    // breaking the surface. The pose picks between closed and open mouth.
    SDL_Texture* body(int plain, int open) const {
        return painted("otterp", paintOtterProfile, mouthOpen() ? open : plain, mirror, S, v.scale);
    }

    void draw(Mode mode) const {
        leg(kFarFront, mode);
        leg(kFarHind, mode);
        tail(mode);
        SDL_Texture* pic = body(0, 5);
        piece(pic, centre(), S, r, 1, mode, false);
        leg(kNearFront, mode);
        leg(kNearHind, mode);
        // Silhouettes get no hit flash and no enraged pulse; surfacingBody adds its own for the
        // part above the water.
        if (mode != Mode::Normal) return;
        flashOver(pic, v, centre(), S, r, 0.9 * e.hitFlash);
        if (e.fightPhase > 1) enragedPulse(pic, v, centre(), S, r);
    }
};

// The designated initialisers have to keep the order in which Profile declares its fields.
Profile profileOf(const game::Enemy& e, const View& v, Look look) {
    const double t = v.time;
    Profile p{.e = e, .v = v, .look = look, .S = game::beastFor(e.kind).size, .d = e.facing < 0 ? -1.0 : 1.0,
              .mirror = e.facing < 0 ? 1 : 0, .gamma = 2 * kPi * 1.3 * e.animPhase, .b = 0, .r = e.rotation,
              .t = t};
    // Adding time to the gait keeps the legs moving even while animPhase stands still.
    if (e.fightClock < 3) p.gamma += 15 * t;  // fast paddling on arrival
    if (look == Look::Paddling) {
        p.b = -4 * std::fabs(std::sin(p.gamma));
        p.r += 2 * std::sin(p.gamma);
    } else if (look == Look::Diving) {
        // A diving otter only rocks; its bob stays 0.
        p.r += 5 * std::sin(4 * t);
    } else {
        p.b = 0.8 * std::sin(2.2 * t);
    }
    // This comes on top of the gentle bob from the last branch, since Shaking is neither Paddling
    // nor Diving.
    if (look == Look::Shaking) p.r += 9 * std::sin(46 * t);
    return p;
}

// The body breaking the surface over its silhouette, with the near legs
// once it is well out.
void surfacingBody(const Profile& p) {
    const game::Enemy& e = p.e;
    const double s = e.surfacing;
    if (s <= 0.01) return;
    // Only the two front legs come out, one before the body and one after it so that they sit on
    // either side. They appear at their own opacity and not at s; the hind legs remain
    // silhouettes.
    if (s > 0.6) p.leg(kFarFront, Mode::Normal);
    SDL_Texture* pic = p.body(6, 7);
    blit(pic, p.v, p.centre(), p.S, p.r, s);
    if (s > 0.6) p.leg(kNearFront, Mode::Normal);
    flashOver(pic, p.v, p.centre(), p.S, p.r, 0.9 * e.hitFlash * s);
    // The pulse is written out here so that it can be scaled by s and fade in with the body.
    if (e.fightPhase > 1)
        blitAdd(pic, p.v, p.centre(), p.S, p.r, 0xff3018, (0.08 * std::sin(6.5 * p.t) + 0.1) * s);
}

void surfaceRipples(const Profile& p) {
    const double u = 0.5 + 0.5 * std::sin(5 * p.t);
    SDL_Texture* ring = bodyRing(p.v);
    // This ring follows the body's bob and tilt, and keeps 30 percent of its strength while
    // nothing has surfaced. The second one lies flat around the position and does not depend on
    // surfacing.
    blitAdd(ring, p.v, p.local(14 * p.d, p.b + 6), 92 + 10 * u, p.r, 0xd8f6ff,
            (0.35 + 0.2 * u) * (0.3 + 0.7 * p.e.surfacing), 0.32, 1);
    blitAdd(ring, p.v, p.e.pos, 200 + 16 * u, 0, 0xbfe8ff, 0.22 + 0.1 * u, 1, 0.45);
}

// Wake, bubbles and the splash where the dive will come up.
void diveMarks(const Profile& p) {
    const game::Enemy& e = p.e;
    const View& v = p.v;
    const double t = p.t;
    SDL_Texture* ring = bodyRing(v);
    SDL_Texture* light = bodyLight(v);
    const double speed = game::length(e.vel);
    // The threshold also protects the division by speed below. The seven rings trail from 30 to
    // 162 units behind the otter, growing from 40 to 118 while they fade.
    if (speed > 5) {
        const game::Vec2 back = e.vel * (1 / speed);
        for (int i = 0; i < 7; ++i)
            blitAdd(ring, v, e.pos - back * (30 + 22 * i) + game::Vec2{0, -8}, 40 + 13 * i, 0, 0xbfe8ff,
                    0.3 * (1 - i / 7.0), 1, 0.42);
    }
    for (int i = 0; i < 5; ++i) {
        // The 0.37 offset staggers the bubbles within their cycle. Each rises 14 units and shrinks
        // from 12 to 3 before it starts again.
        const double f = std::fmod(1.6 * t + 0.37 * i, 1.0);
        blitAdd(light, v, {e.pos.x + p.d * (50 - 26 * i), e.pos.y - 10 - 14 * f + 3 * std::sin(6 * t + i)},
                3 + 9 * (1 - f), 0, 0xe0f8ff, 0.7 * (1 - f));
    }
    // In this state styleValue is compared with stateTime as the length of the dive. The splash
    // shows only in the last 0.8 seconds: with 0.4 left, g is 0.5, and it stays at 1 once the time
    // has run out.
    const double left = e.styleValue - e.stateTime;
    if (left >= 0.8) return;
    const double g = 1 - std::max(left, 0.0) / 0.8;
    for (int i = 0; i < 9; ++i) {
        // Steps of 2.39 radians, about 137 degrees, spread the nine lights around the point
        // without lining them up. Their distance reaches at most 6 + 26 = 32 units at g = 1, and
        // the 0.45 on y lays the circle flat on the water.
        const double theta = 2.39 * i + 2 * t;
        const double rho = 6 + 26 * g * std::fmod(0.618 * i + 1.3 * t, 1.0);
        blitAdd(light, v, e.moveTo + game::Vec2{rho * std::cos(theta), 0.45 * rho * std::sin(theta)}, 8 + 6 * g, 0,
                0xe8fbff, 0.8 * g);
    }
    blitAdd(ring, v, e.moveTo, 40 + 70 * g, 0, 0xd8f6ff, 0.55 * g, 1, 0.42);
}

// The glow of the eye beam winding up, with sparks that change 24 times a
// second.
void eyeCharge(const Profile& p) {
    const double c = p.e.charge, t = p.t;
    if (c <= 0.01) return;
    const View& v = p.v;
    SDL_Texture* light = bodyLight(v);
    const game::Vec2 E1 = p.local(97 * p.d, p.b - 46), E2 = p.local(114 * p.d, p.b - 22);
    // The flicker runs between 0.5 and 1 and touches only the blue glows; the white core stays
    // steady.
    const double k = 0.75 + 0.25 * std::sin(37 * t);
    blitAdd(light, v, E1, 50 + 70 * c, 0, 0x70b8ff, 0.9 * c * k);
    blitAdd(light, v, E1, 16 + 14 * c, 0, 0xffffff, 0.9 * c);
    blitAdd(light, v, E2, 30 + 30 * c, 0, 0x70b8ff, 0.7 * c * k);
    SDL_Texture* beam = painted("beam", paintBeam, 0, 0, 64, v.scale);
    // The seed depends only on the whole number of 24ths of a second, so the sparks hold still
    // within one step and need no stored state. The unsigned arithmetic is meant to wrap.
    std::uint32_t h = static_cast<std::uint32_t>(static_cast<int>(24 * t)) * 0x27004d2du;
    for (int j = 0; j < 5; ++j) {
        const double alpha = (h >> 8) % 360;
        const double len = (h >> 20) % 24 + 14;
        const double ar = alpha * game::kRad;
        // Half the spark's length plus 6 keeps its inner end 6 units from the glow's centre,
        // whatever length between 14 and 37 was drawn. Even sparks belong to E1, odd ones to E2.
        const game::Vec2 at = (j % 2 == 0 ? E1 : E2) + game::Vec2{std::cos(ar), std::sin(ar)} * (0.5 * len + 6);
        // This call takes pixels, unlike the blit helpers, hence the explicit conversion. The
        // spark's length is the picture's height, so 90 degrees come off to point it outward.
        gpuBlitAdditiveRotated(beam, screenX(v, at.x), screenY(v, at.y), 3 * v.scale, len * v.scale, alpha - 90,
                               0xc8e8ff, 0.9 * c, false);
        h += 0x218a205bu;
    }
}

void drawOtterProfile(const game::Enemy& e, const View& v, Look look, bool shadowPass, bool castShadow) {
    const Profile p = profileOf(e, v, look);
    const bool diving = look == Look::Diving;
    // Only an otter fully out of the water, neither diving nor stretched, casts a shadow. A
    // waterLine of 0 or less means there is no surface to draw.
    if (shadowPass) {
        if (castShadow && e.waterLine <= 0 && !diving && look != Look::Stretched)
            blitShadow(p.body(0, 5), v, {e.pos.x, e.pos.y + 34}, p.S, p.r, 0.3, 0.9);
        return;
    }
    if (diving) {
        p.draw(Mode::Deep);
        diveMarks(p);
        return;
    }
    if (e.waterLine <= 0) {
        p.draw(Mode::Normal);
    } else {
        // The silhouette goes first, the surfaced body fades in over it, and the ripples lie on
        // top.
        p.draw(Mode::Under);
        surfacingBody(p);
        surfaceRipples(p);
    }
    eyeCharge(p);
}

// The otter standing up from the water, seen from the front.
struct Front {
    const game::Enemy& e;
    const View& v;
    double k;      // breathing
    game::Vec2 H;  // head centre
    double fade;   // silhouette and ripples fading out as it dives
    double d;

    void piece(SDL_Texture* tex, game::Vec2 at, double size, double angle, bool under) const {
        if (under)
            tintedAt(tex, v, at, size, size, angle, 0x3a6a90, 0.38 * fade);
        else
            blit(tex, v, at, size, angle, 1);
    }

    // Called twice per frame with different clips, once as a silhouette and once as the picture.
    // Both calls must place the pieces alike, or the figure breaks apart at the water line.
    void draw(bool under) const {
        const double t = v.time;
        SDL_Texture* body = painted("otterf", paintOtterFront, 0, 0, 200, v.scale);
        piece(body, e.pos, 200 * k, 0, under);
        SDL_Texture* paw = painted("otterpaw", paintOtterFront, 3, 0, 40, v.scale);
        for (int i : {-1, 1}) {
            double dx = 22, dy = 18, turn = 12;
            // The comparison of an int with a double is exact because drawOtterFront sets d to
            // exactly 1.0 or -1.0. At pawSwipe 0.5 the paw is highest, with dy = 18 - 70 = -52.
            if (i == d && e.pawSwipe > 0) {
                const double J = std::sin((1 - e.pawSwipe) * kPi);  // the paw raised to swipe
                dx += 8 * J;
                dy -= 70 * J;
                turn += 40 * J;
            }
            piece(paw, {e.pos.x + dx * i, e.pos.y + dy + 2 * std::sin(3 * t + i)}, 40, i * turn, under);
        }
        SDL_Texture* head = painted("otterf", paintOtterFront, e.pose > kMouthOpen ? 2 : 1, 0, 200, v.scale);
        piece(head, H, 200, e.rotation, under);
        if (under) return;
        flashOver(body, v, e.pos, 200 * k, 0, 0.9 * e.hitFlash);
        flashOver(head, v, H, 200, e.rotation, 0.9 * e.hitFlash);
        if (e.fightPhase > 1) enragedPulse(head, v, H, 200, e.rotation);
    }
};

void drawOtterFront(const game::Enemy& e, const View& v) {
    // The head turns about a point 40 units above e.pos. At rotation 0 its centre falls exactly on
    // e.pos, the same as the body's. In state 5 the fade reaches 0 after half a second.
    const double t = v.time, rot = e.rotation * game::kRad;
    const Front f{.e = e,
                  .v = v,
                  .k = 1 + 0.012 * std::sin(2.3 * t),
                  .H = {e.pos.x - 40 * std::sin(rot), e.pos.y - 40 + 40 * std::cos(rot)},
                  .fade = e.bossState == 5 ? clamp01(1 - 2 * e.stateTime) : 1,
                  .d = e.facing < 0 ? -1.0 : 1.0};
    const double W = v.scale * v.fieldW;
    const double w = screenY(v, e.waterLine);  // the water line in pixels
    // The silhouette is clipped to the part below the water line and the picture to the part
    // above, so the two meet without overlapping. The max keeps a height from going negative when
    // the line lies outside the field.
    gpuSetClip(v.ox, w, W, std::max(0.0, 800 * v.scale + v.oy - w));
    f.draw(true);
    gpuSetClip(v.ox, v.oy, W, std::max(0.0, w - v.oy));
    f.draw(false);
    // The clip goes back to the whole field before the ripples, which straddle the water line and
    // would otherwise lose their lower half.
    gpuSetClip(v.ox, v.oy, W, 800 * v.scale);

    const double u = 0.5 + 0.5 * std::sin(5 * t);
    const game::Vec2 surface{e.pos.x, e.waterLine};
    blitAdd(bodyRing(v), v, surface, 110 + 12 * u, 0, 0xd8f6ff, (0.4 + 0.2 * u) * f.fade, 1, 0.3);
    blitAdd(bodyLight(v), v, surface, 100, 0, 0x9ad8ff, 0.25 * f.fade, 1, 0.35);
    const double c = e.charge;
    if (c <= 0.01) return;
    for (int i : {-1, 1}) {
        // The eyes are turned about the same point 40 units up as the head, so the glow stays on
        // them when it tilts.
        const game::Vec2 E = game::Vec2{e.pos.x, e.pos.y - 40} + turned({14.0 * i, -28}, e.rotation);
        blitAdd(bodyLight(v), v, E, 30 + 50 * c, 0, 0x70b8ff, 0.9 * c * (0.75 + 0.25 * std::sin(37 * t)));
        blitAdd(bodyLight(v), v, E, 10 + 10 * c, 0, 0xffffff, 0.95 * c);
    }
}

}  // namespace

void drawOtter(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    if (e.bossState == 10) return;  // away
    // The front view waits until the fight is 3 seconds old, so the arrival is shown in profile
    // even in these states. It casts no shadow.
    if ((e.bossState == 4 || e.bossState == 5) && e.fightClock >= 3) {
        if (!shadowPass) drawOtterFront(e, v);
        return;
    }
    drawOtterProfile(e, v, lookOf(e), shadowPass, castShadow);
}

}  // namespace gfx
