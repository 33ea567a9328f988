// Beasts drawn from one painted picture made alive by the motion warp, or
// bone by bone when they have a skeleton: the picture choice (whole,
// burrowing head, parts cut out), facing, hit shake, walking bob, blink,
// shadows, the overlays every painted beast gets, and the extras of the
// camel, star urchin, comet snail and nautilus.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "game/rig.h"
#include "game/world.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/bodies_internal.h"
#include "gfx/play/insect.h"
#include "gfx/play/motion.h"
#include "gfx/play/playkit.h"
#include "gfx/play/render_internal.h"

namespace gfx {

using namespace playkit;

namespace {

using game::BMove;

// Exact match on the full key, "beast." prefix included. paintedBeast uses it to pick the extras,
// so a renamed key silently loses its extra drawing.
bool named(const game::BeastSpec& spec, const char* key) { return std::strcmp(spec.key, key) == 0; }

// Everything the painted drawing derives from the record once per call.
struct Pose {
    // Points into the bestiary record returned by beastFor, not at a copy.
    const game::BeastSpec* spec;
    double S;            // drawn size
    double a;            // angle, degrees
    game::Vec2 shake;
    game::Vec2 offset;   // walking bob or the burrowing head's shift
    game::Vec2 B;        // body centre
    // 1 is fully shown and 0 is gone. It multiplies the strength of many overlays, so they fade
    // along with the body.
    double v;            // blink visibility
    double k;            // S / spec.size
    double f;            // speed factor of a grounded beast
    double t;            // View.time
};

// Called afresh in both the shadow and the body pass. The order inside matters: the offset needs
// the angle and the speed factor, and the body centre needs shake and offset.
Pose poseOf(const game::Enemy& e, const View& view) {
    Pose p{};
    p.spec = &game::beastFor(e.kind);
    const game::BeastSpec& spec = *p.spec;
    p.t = view.time;
    p.S = spec.size * e.scale * e.grow;
    // A slithering beast turns with its heading, so heading 0 gives 90 degrees. The others ignore
    // heading: upright ones start at 0 and the rest are turned half round.
    const double base = spec.bmove == BMove::Slither ? 90 + e.heading : (spec.upright ? 0 : 180);
    p.a = base + e.rotation;
    // The shake scales with hitFlash, up to 3 units sideways and 2 vertically at full flash. The
    // two rates differ so the motion does not settle onto one line.
    if (e.hitFlash != 0) p.shake = game::Vec2{3 * std::sin(97 * p.t), 2 * std::cos(83 * p.t)} * e.hitFlash;
    // Speed 30 gives 0.5, and 60 or more gives 1. It is 0 for a beast that is not grounded, which
    // removes the walking bob and the leg swing.
    p.f = spec.grounded ? std::clamp(game::length(e.vel) / 60, 0.0, 1.0) : 0;
    const double ar = p.a * game::kRad;
    // A burrower is shifted along its picture's own downward axis by a fixed share of its size. At
    // angle 180 and S 100 that is 34 units up the screen. Other beasts sway along the picture's
    // sideways axis, at most 3.5 units at full speed, and that sway does not scale with size.
    if (spec.bmove == BMove::Burrow)
        p.offset = game::Vec2{-std::sin(ar), std::cos(ar)} * (0.34 * p.S);
    else
        p.offset = game::Vec2{std::cos(ar), std::sin(ar)} * (3.5 * std::sin(2 * kPi * e.animPhase) * p.f);
    p.B = e.pos + p.shake + p.offset;
    p.v = blinkVisibility(e.blinkTime);
    // Works out as e.scale * e.grow. It converts offsets measured at the record's size into drawn
    // ones, and needs spec.size to be non-zero.
    p.k = p.S / spec.size;
    return p;
}

// Chooses by priority: the burrowing head first, then the cut picture, then the whole beast.
// Density follows scale but leaves out grow, so a growing beast keeps asking for the same density.
SDL_Texture* pictureOf(const game::Enemy& e, const View& view, const game::BeastSpec& spec) {
    const double density = view.scale * e.scale;
    if (spec.bmove == BMove::Burrow)
        return painted("beastpeek", paintBeastPeek, e.kind, 0, spec.size, density);
    // Lost parts that the painter has no cut for are masked away. With lostParts 5 and a parts
    // mask of 1 the result is 1, and with a mask of 2 it is 0, so the whole picture stays in use.
    const unsigned lost = e.lostParts & paintedPartsMask(e.kind);
    // paintCutsAhead asks for the same name, painter, mask, kind, size and density in advance.
    // Change both calls together, or the pictures prepared there will not be the ones wanted here.
    if (lost != 0)
        return painted("beastcut", paintBeastCut, static_cast<int>(lost), e.kind, spec.size, density);
    return painted("beast", beastPainter(e.kind), beastFightVariant(e.kind), e.kind, spec.size, density);
}

// Starts from the kind's own motion and adds this beast's state. The crouch is 0 with 0.45 s left
// on fireTimer, 0.5 at 0.225 s and 1 at zero. It is left alone while an invulnerable beast is
// still in the first 3 s of fightClock.
Motion motionOf(const game::Enemy& e, const View& view) {
    Motion m = beastMotion(e.kind);
    m.time = view.time;
    // Offsets the cycle by id, so two beasts of one kind do not breathe in step.
    m.phase = 0.37 * e.id;
    if (e.fightPhase > 1) m.breatheFreq *= 1.8;
    // The body crouches in the last 0.45 s before a volley.
    if (!e.invulnerable || e.fightClock > 3) m.squash = clamp01(1 - e.fireTimer / 0.45);
    return m;
}

// A body point (x, y) of a beast turned by a and scaled by k, from `at`.
game::Vec2 bodyPoint(const Pose& p, game::Vec2 at, double x, double y) {
    // (x, y) is in units of the unscaled picture. At angle 180 the point (0, -51) lands 51 * k
    // below `at` on the screen, since y grows downwards.
    return at + turned({x, y}, p.a) * p.k;
}

// Must run before the body is drawn, so that the body covers the tops of the legs. The swing is 14
// units at full speed and nothing when the beast stands still.
void camelLegs(const game::Enemy& e, const View& view, const Pose& p) {
    SDL_Texture* leg = painted("camelleg", paintCamelLeg, 0, 0, 80, view.scale * e.scale);
    const double s = 14 * std::sin(2 * kPi * e.animPhase) * p.f;
    struct Leg {
        double x, y;
        bool flipped;
        double swing;
    };
    const Leg legs[] = {{-18, -42, true, s}, {18, -42, true, -s}, {-18, 76, false, -s}, {18, 76, false, s}};
    for (const Leg& l : legs) {
        // The sign change pairs the legs by side: both at x -18 shift by -s and both at x 18 shift
        // by s. Changing one table entry without its partner breaks that gait.
        const double swing = l.flipped ? -l.swing : l.swing;
        const game::Vec2 at = e.pos + p.shake + p.offset +
                              turned({l.x, l.y + swing}, p.a) * (e.scale * e.grow);
        blit(leg, view, at, 116 * e.scale * e.grow, l.flipped ? p.a : p.a + 180, 1);
    }
}

// Laid over the painted body from back to front: light, spines, hit flash, face, pupils. Spines
// turn with the spin while the face stays upright, so they are separate pictures.
void starUrchin(const game::Enemy& e, const View& view, const Pose& p) {
    const double q = 0.92 * p.k, g = 40 * p.t + 0.6 * e.spinAngle;
    const game::Vec2 c = e.pos + p.shake;
    auto star = [&](int a, int b) { return painted("starfish", paintSpinStar, a, b, 120, view.scale * q); };
    // The light strengthens with the spin: 0.25 at rest, 0.425 at a spinRate of 190, and 0.6 from
    // 380 upwards.
    blitAdd(bodyLight(view), view, c, 150 * q, 0, hueColor(30 + g),
            p.v * (0.25 + 0.35 * std::min(e.spinRate / 380, 1.0)));
    SDL_Texture* spines = star(0, 0xFFFFFF);
    // The changing hue is applied as a tint while drawing, so the picture request stays the same
    // as the colours cycle.
    gpuBlitTintedRotated(spines, screenX(view, c.x), screenY(view, c.y), 120 * q * view.scale,
                         120 * q * view.scale, p.a + e.spinAngle, hueColor(g), p.v, false);
    if (e.hitFlash > 0)
        blitAdd(spines, view, c, 120 * q, p.a + e.spinAngle, 0xFFFFFF, 0.8 * e.hitFlash * p.v);
    blit(star(1, 0), view, c, 120 * q, 0, p.v);
    // Above this rate the pupils stop following the player and turn in opposite directions, one
    // and a half turns a second.
    const bool dizzy = e.spinRate > 260;
    SDL_Texture* pupil = star(dizzy ? 3 : 2, 0);
    for (int side : {-1, 1}) {
        game::Vec2 eye = c + game::Vec2{8.0 * side * q, -5 * q};
        double angle = 0;
        if (dizzy) {
            angle = side * 540 * p.t;
        } else {
            const game::Vec2 d = frameState().playerPos - eye;
            // Moves the pupil 3 * q towards the player. The floor of 1 on the length avoids
            // dividing by zero and shortens the move when the player is almost on the eye.
            eye += d * (3 * q / std::max(game::length(d), 1.0));
        }
        blit(pupil, view, eye, 120 * q, angle, p.v);
    }
}

// Draws sparks running into the shell, a glow at the middle of their spiral, then an eye that
// blinks and follows the player. The windup g brightens and enlarges the lights.
void cometSnail(const game::Enemy& e, const View& view, const Pose& p) {
    const double g = e.windup, base = (5.5 * g + 0.9) * p.t + e.id;
    const double theta0 = -1.1938052083641213;
    const game::Vec2 at = e.pos + p.shake;
    SDL_Texture* light = bodyLight(view);
    for (int i = 0; i < 30; ++i) {
        // A logarithmic spiral of sparks winding into the shell.
        const double u = std::fmod(0.73 * i + base, 20.0);
        const double ex = std::exp(-0.085 * u);
        // The radius starts near 46 at u = 0 and shrinks to about 8.4 as u nears 20. Because u is
        // also the angle wound so far in radians, a spark closes in as it circles.
        const double d = 0.5 * 58 * ex * 1.586213775624496;
        // Fades in over the first 1.5 of u and out over the last 3, so u = 0.75 and u = 18.5 both
        // give 0.5. Without it a spark would visibly jump from the middle back to the rim when
        // fmod wraps.
        double fade = std::min(u / 1.5, 1.0);
        if ((20 - u) / 3 < 1) fade *= (20 - u) / 3;
        blitAdd(light, view, bodyPoint(p, at, d * std::cos(theta0 - u), 30 + d * std::sin(theta0 - u)),
                (1.6 + 0.8 * g) * 58 * ex * 0.41378622437550394 * p.k, 0,
                i % 3 == 0 ? 0xFFD080 : 0x60E0FF, (0.6 * g + 0.22) * fade * p.v);
    }
    // Uses the same centre as the spiral, (0, 30), at a fixed angle and a radius of just 3, so the
    // glow sits where the sparks converge.
    const game::Vec2 headAt = bodyPoint(p, at, 3 * std::cos(theta0 - 34), 30 + 3 * std::sin(theta0 - 34));
    blitAdd(light, view, headAt, (50 * g + 22) * p.k, 0, 0xA0F0FF,
            p.v * (0.7 + 0.3 * (0.5 + 0.5 * std::sin((3 + 9 * g) * p.t))) * (0.65 * g + 0.35));
    // Strength starts from zero at the threshold, so the white core does not pop in. It reaches
    // 0.48 at a windup of 1.
    if (g > 0.6) blitAdd(light, view, headAt, 90 * g * p.k, 0, 0xFFFFFF, (g - 0.6) * 1.2 * p.v);
    const game::Vec2 eye = bodyPoint(p, at, 0, -51);
    const double density = view.scale * p.k * 1.5;
    SDL_Texture* white = painted("googly", paintGoogly, 0, 0, 24, density);
    SDL_Texture* pupil = painted("googly", paintGoogly, 1, 0, 24, density);
    const double b = std::fmod(0.9 * e.id + p.t, 3.7);
    // Blink of the eye: open at b = 0, squeezed to 0.12 of its height at 0.08 s, open again at
    // 0.16 s. It repeats every 3.7 s, shifted by id.
    const double sy = b < 0.16 ? std::abs(b - 0.08) * 0.88 / 0.08 + 0.12 : 1;
    blit(white, view, eye, 36 * p.k, 0, p.v, 1, sy);
    // The pupil picture is not squashed, so it is left out while the white is at most 60% open and
    // could not contain it.
    if (sy > 0.6) {
        const game::Vec2 d = frameState().playerPos - eye;
        const double L = game::length(d);
        // The gaze shift grows with distance, 2.75 * k at 60 units and 5.5 * k from 120. Within 1
        // unit the second form gives the same slope without dividing by L, which may be zero.
        const game::Vec2 look = L > 1 ? d * (std::min(L / 120, 1.0) * 5.5 * p.k / L) : d * (5.5 * p.k / 120);
        const game::Vec2 tremble{0.6 * std::sin(7.3 * p.t), 0.6 * std::cos(6.1 * p.t)};
        blit(pupil, view, eye + look + tremble, 36 * p.k, 0, p.v);
    }
}

// The nautilus's hue wheel: channels 20..235.
unsigned nautilusHue(double h) {
    // The second fmod brings a negative hue into range: -30 becomes 330, which is sector 5.5.
    // Level is then 0.5, giving red 235, green 20 and blue 128.
    const double sector = std::fmod(std::fmod(h, 360.0) + 360, 360.0) / 60;
    const double level = 1 - std::abs(std::fmod(sector, 2.0) - 1);
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector)) {
        case 0: r = 1, g = level; break;
        case 1: r = level, g = 1; break;
        case 2: g = 1, b = level; break;
        case 3: g = level, b = 1; break;
        case 4: r = level, b = 1; break;
        default: r = 1, b = level; break;
    }
    auto ch = [](double c) { return static_cast<unsigned>(std::lround(20 + 215 * c)); };
    return ch(r) << 16 | ch(g) << 8 | ch(b);
}

// Runs before the body so the copies lie beneath it. They trail by 16, 32 and 48 degrees at full
// whirl, with strengths 0.24, 0.12 and 0.08. Passing the body's own picture and motion keeps them
// bending as it does.
void nautilusBefore(const game::Enemy& e, const View& view, const Pose& p, SDL_Texture* pic,
                    const Motion& m) {
    if (e.whirl <= 0.01) return;
    for (int i = 1; i <= 3; ++i)
        blitAddMoving(pic, view, p.B, p.S, p.a - 16 * i * e.whirl, i == 2 ? 0x40C0FF : 0x8070FF,
                      e.whirl * 0.24 / i * p.v, m, 16);
}

// Laid over the body: two sets of turning arms, bands sliding along the shell's spiral, rings
// spreading outwards and a pulsing core. These share the centre (-12, -24) in picture units, so
// move it in all of them together.
void nautilus(const game::Enemy& e, const View& view, const Pose& p) {
    const double W = e.whirl, t = p.t;
    const double spin = 37 * e.id + 50 * t;
    const game::Vec2 at = e.pos + p.shake;
    SDL_Texture* glow = bodyGlow(view);
    SDL_Texture* light = bodyLight(view);
    // Takes a world position and a world size. The multiplication by view.scale is needed because
    // the GPU call works in screen units.
    auto dot = [&](game::Vec2 q, double size, unsigned rgb, double alpha) {
        gpuBlitTintedRotated(glow, screenX(view, q.x), screenY(view, q.y), size * view.scale,
                             size * view.scale, 0, rgb, alpha, false);
    };
    // c1 is the spiral's decay per radian. Over one full turn exp(-c1 * 2 * pi) is one half, so a
    // rim at 92 lies at 46 one turn further in. c2 is the angle the spiral starts from.
    const double c1 = 0.1103178000763258, c2 = 0.8482300164692442;
    const double T = t * (320 * W + 45);
    for (int pass = 0; pass < 2; ++pass) {
        // The dark second set turns the other way at 0.8 of the speed, so the two sets keep
        // crossing.
        const double turn = pass == 0 ? T : -0.8 * T;
        for (int n = 0; n < 7; ++n) {
            const double phi = 2 * kPi * n / 7 + turn;
            const double r = 92 * 0.9 * std::exp(-c1 * std::fmod(c2 - phi + 8 * kPi, 2 * kPi));
            for (int j = 1; j <= 7; ++j) {
                const double rho = r * j / 7.4;
                const game::Vec2 q = bodyPoint(p, at, rho * std::cos(phi) - 12, rho * std::sin(phi) - 24);
                const double wave = 0.55 + 0.45 * std::sin(7 * t + 1.3 * n + 0.9 * j + 2 * pass);
                const double size = (3.2 * j + 11) * p.k;
                if (pass == 0)
                    dot(q, size, nautilusHue(22 * j + spin), 0.75 * (0.25 * W + 0.75) * wave * p.v);
                else
                    dot(q, size, 0x2A0C5A, 0.55 * (0.25 * W + 0.75) * wave * p.v);
                // Picks two or three of the seven dots on an arm for a white sparkle, staggered
                // between arms and passes.
                if ((pass + n + j) % 3 == 0) blitAdd(light, view, q, 1.2 * size, 0, 0xFFFFFF, 0.25 * wave * p.v);
            }
        }
    }
    for (int n = 0; n < 18; ++n) {
        // 18 bands times 0.32 equals the 5.76 wrap, so they stay evenly spread round the loop. As
        // U grows the radius falls, and the bands slide inwards. Changing the count means changing
        // the wrap too.
        const double U = std::fmod(0.32 * n + (2.2 * W + 0.45) * t, 5.76) + 0.9;
        if (U > 2 * kPi) continue;
        // Fades in over 0.8 radians and out over the last half radian before 2 * pi, so a band is
        // already invisible where the loop above skips it.
        double fade = std::min((U - 0.9) / 0.8, 1.0);
        if (2 * (2 * kPi - U) < 1) fade *= 2 * (2 * kPi - U);
        // The inner edge is the same spiral one turn on, which makes it half the outer radius. The
        // seven dots below fill the space between the two edges.
        const double outer = 92 * std::exp(-c1 * U), inner = 92 * std::exp(-c1 * (U + 2 * kPi));
        const double alpha = p.v * (0.65 + 0.35 * std::sin(5 * t + 0.9 * n)) * 0.6 * fade;
        for (int j = 0; j < 7; ++j) {
            const double w = (j + 0.5) / 7;
            const double radius = inner + (outer - inner) * w;
            const double ang = c2 - (U - 0.45 * w);
            dot(bodyPoint(p, at, radius * std::cos(ang) - 12, radius * std::sin(ang) - 24),
                (9 * (1 - w) + 5) * p.k, nautilusHue(40 * n + 1.6 * spin), alpha);
        }
    }
    for (int i = 0; i < 3; ++i) {
        // Three rings a third of a cycle apart, each growing from radius 30 to 287.6. Strength is
        // zero at both ends of ph, which hides the restart.
        const double ph = std::fmod((0.9 * W + 0.5) * t + i / 3.0, 1.0);
        const double radius = 92 * 2.8 * ph + 30;
        const double alpha = (0.2 * W + 0.35) * (1 - ph) * std::min(ph / 0.12, 1.0) * p.v;
        const unsigned hue = nautilusHue(140 * ph + spin + 90);
        // Stepping by 2 places 26 dots on the ring with gaps between them. The 1.4 * ph term
        // twists the ring as it grows.
        for (int m = 0; m < 52; m += 2) {
            const double ang = 2 * kPi * m / 52 + 1.4 * ph + i;
            blitAdd(light, view, bodyPoint(p, at, radius * std::cos(ang) - 12, radius * std::sin(ang) - 24),
                    18 * p.k, 0, hue, alpha);
        }
    }
    const game::Vec2 shell = bodyPoint(p, at, -12, -24);
    const double P = 0.5 + 0.5 * std::sin((10 * W + 4) * t);
    dot(shell, (14 * P + 22) * p.k, nautilusHue(spin + 60), 0.6 * p.v);
    blitAdd(light, view, shell, (25 * P + 30) * p.k, 0, 0xFFFFFF, (0.3 * W + 0.3) * p.v);
}

// Shows the charge before a shot as a coloured halo with a white core, both growing with e.charge.
// With no charge points set, one halo in the world's colour sits 0.7 radius below the centre.
void chargePoints(const game::Enemy& e, const View& view, const game::BeastSpec& spec) {
    if (e.charge <= 0.01) return;
    SDL_Texture* light = bodyLight(view);
    const int n = std::max(1, e.chargePoints);
    for (int i = 0; i < n; ++i) {
        game::Vec2 at;
        unsigned rgb;
        if (e.chargePoints < 1) {
            at = {e.pos.x, e.pos.y + 0.7 * e.radius};
            rgb = worldGlow(spec.world);
        } else {
            // chargeAt holds offsets from the beast's position. The index is capped at 1, so a
            // third point or later is drawn over the second.
            at = e.pos + e.chargeAt[static_cast<std::size_t>(std::min(i, 1))];
            rgb = spec.bmove == BMove::Burrow ? 0xFF3020 : 0x60C8FF;
        }
        blitAdd(light, view, at, (1.2 * e.charge + 1.4) * e.radius, 0, rgb, 0.85 * e.charge);
        blitAdd(light, view, at, 0.6 * e.radius * e.charge, 0, 0xFFFFFF, 0.9 * e.charge);
    }
}

// In the shadow pass it draws the shadow and returns. In the body pass the order of calls is the
// stacking order: legs and trails, body, flash, charge, the beast's own extras, then state tints
// and the shield ring.
void paintedBeast(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    const Pose p = poseOf(e, view);
    const game::BeastSpec& spec = *p.spec;
    SDL_Texture* pic = pictureOf(e, view, spec);
    const Motion m = motionOf(e, view);
    if (shadowPass) {
        if (!castShadow || p.v <= 0.01) return;
        // A grounded beast has its shadow close by, following the walking bob. The wider {16, 26}
        // offset makes the others look higher above the ground.
        if (spec.grounded)
            blitShadowMoving(pic, view, e.pos + p.offset, p.S, p.a, 0.42 * p.v, 1, m, 8, {5, 8});
        else
            blitShadowMoving(pic, view, e.pos, p.S, p.a, 0.3, 0.92 + 0.15 * (e.scale - 1), m, 8,
                             {16, 26});
        return;
    }
    const double t = p.t;
    if (named(spec, "beast.camel")) camelLegs(e, view, p);
    if (named(spec, "beast.nautilus")) nautilusBefore(e, view, p, pic, m);
    if (e.blinkTime <= 0) {
        blitMoving(pic, view, p.B, p.S, p.a, 1, m, 16);
    } else {
        // mm is 0 when the beast is fully shown or fully gone and peaks at 1 when v is 0.5. The
        // cyan and pink ghosts are therefore strongest in mid-fade, when the body itself is down
        // to 0.25.
        const double mm = 4 * p.v * (1 - p.v), w = 3 * std::sin(9 * t);
        const game::Vec2 at = e.pos + p.offset;
        if (p.v > 0) blitMoving(pic, view, p.B, p.S, p.a, p.v * p.v, m, 16);
        blitAddMoving(pic, view, at + game::Vec2{w, -0.5 * w}, p.S * (1 + 0.015 * mm), p.a, 0x60E0FF,
                      0.35 * mm + 0.02 * (1 - p.v), m, 16);
        blitAddMoving(pic, view, at + game::Vec2{-0.7 * w, w}, p.S * (1 - 0.01 * mm), p.a, 0xFF70D0,
                      0.25 * mm + 0.01 * (1 - p.v), m, 16);
        // While the beast is gone, a faint outline of strength 0.025 to 0.07 still marks its
        // place.
        if (p.v < 0.05)
            blitAddMoving(pic, view, at + game::Vec2{2 * std::sin(13 * t), 0}, p.S, p.a, 0xD0F0FF,
                          0.025 + 0.045 * std::max(std::sin(2.3 * t), 0.0), m, 16);
    }
    // Scaled by visibility as well, so a hit does not light up a beast that has blinked away.
    if (e.hitFlash > 0 && p.v > 0) blitAddMoving(pic, view, p.B, p.S, p.a, 0xFFFFFF, 0.9 * e.hitFlash * p.v, m, 16);
    chargePoints(e, view, spec);
    if (named(spec, "beast.starurchin")) starUrchin(e, view, p);
    if (named(spec, "beast.cometsnail")) cometSnail(e, view, p);
    if (named(spec, "beast.nautilus")) nautilus(e, view, p);
    if (e.healGlow > 0.01) {
        const double h = e.healGlow;
        blitAddMoving(pic, view, p.B, p.S, p.a, 0x60FF80, (0.2 * std::sin(14 * t) + 0.8) * 0.8 * h * p.v, m, 16);
        // As healGlow h falls from 1 to 0 the light spreads from 3.5 to 6.5 radii and fades out.
        blitAdd(bodyLight(view), view, e.pos, (3 * (1 - h) + 3.5) * e.radius, 0, 0x70FF90, 0.9 * h);
    }
    if (e.fightPhase > 1)
        blitAddMoving(pic, view, p.B, p.S, p.a, 0xFF3018, (0.08 * std::sin(6.5 * t) + 0.1) * p.v, m, 16);
    // Being invulnerable is not enough: the ring waits until fightClock passes 3.2. For the
    // nautilus it is centred on the shell and sized from the picture, for others from the radius.
    if (e.invulnerable && e.fightClock > 3.2) {
        const bool shell = named(spec, "beast.nautilus");
        const game::Vec2 at = shell ? bodyPoint(p, e.pos, -12, -24) : e.pos;
        blitAdd(bodyRing(view), view, at, shell ? 0.95 * p.S : 3 * e.radius, 0, 0x60A0FF,
                0.25 + 0.1 * std::sin(5 * t));
    }
}

// solveRig turns the beast's state into one transform per bone, and the bones are then drawn back
// to front as separate pictures. Code below indexes xfs and sk.bones with the same number, so the
// two must match in order and length.
void rigged(const game::Enemy& e, const View& view, const game::Skeleton& sk, bool shadowPass,
            bool castShadow) {
    const game::BeastSpec& spec = game::beastFor(e.kind);
    const double t = view.time;
    game::RigState st;
    st.t = 0.37 * e.id + t;
    st.phase = e.animPhase;
    st.speed = std::clamp(game::length(e.vel) / 40, 0.0, 1.0);
    // Crouch is 0 at full size, 0.45 at a grow of 0.95, and full from about 0.89 down.
    st.crouch = std::clamp(9 * (1 - e.grow), 0.0, 1.0);
    st.recoil = (!e.invulnerable || e.fightClock > 3) ? 0.6 * clamp01(1 - e.fireTimer / 0.45) : 0;
    st.charge = e.charge;
    // In move 7 the rotation bends the tail instead of turning the body, so the body angle below
    // leaves it out. Change the two together or the turn is lost or applied twice.
    st.tailBend = e.sigMove == 7 ? e.rotation / 50 : (e.sigMove == 18 ? game::whirlTailLag(e.sigTime) : 0);
    std::vector<game::BoneXf> xfs;
    game::solveRig(sk, st, xfs);
    const double a = (spec.upright ? 0 : 180) + (e.sigMove == 7 ? 0 : e.rotation);
    const double q = e.scale * e.grow * sk.scale;
    game::Vec2 shake;
    if (e.hitFlash != 0) shake = game::Vec2{3 * std::sin(97 * t), 2 * std::cos(83 * t)} * e.hitFlash;
    std::vector<int> order(sk.bones.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not bones, because the index also selects the transform, the box and the
    // picture. The stable sort keeps bones of one layer in list order, which decides how they
    // overlap.
    std::stable_sort(order.begin(), order.end(), [&sk](int x, int y) {
        return sk.bones[static_cast<std::size_t>(x)].layer < sk.bones[static_cast<std::size_t>(y)].layer;
    });
    for (int i : order) {
        const game::Bone& bone = sk.bones[static_cast<std::size_t>(i)];
        if (bone.hidden) continue;
        const game::BoneXf& xf = xfs[static_cast<std::size_t>(i)];
        // Pictures are placed by their centre, so the bone's middle is used rather than its joint.
        const game::Vec2 mid = xf.pos + xf.axis * (bone.length / 2);
        const game::Vec2 centre = e.pos + shake + turned(mid * q, a);
        const double box = rigBoneBox(e.kind, i);
        SDL_Texture* tex = painted("rig", paintRigBone, i, e.kind, box, view.scale * e.scale * sk.scale);
        const double angle = a + xf.angle;
        if (shadowPass) {
            if (!castShadow) continue;
            // A grow above 1 is treated as height. At 1.2 the lift is 0.8: the shadow's offset
            // triples to (24, 36), its size drops to 0.88 and its strength to about 0.30. Dividing
            // by grow takes the growth back out of the bone positions, and the 0.5 floor limits
            // that division.
            const double lift = e.grow > 1 ? 4 * (e.grow - 1) : 0;
            const game::Vec2 at = e.pos + (centre - e.pos) * (1 / std::max(e.grow, 0.5)) +
                                  game::Vec2{8, 12} * (1 + 2.5 * lift);
            blitShadow(tex, view, at, box * sk.scale * (1 - 0.15 * lift), angle,
                       0.42 * (1 - 0.35 * lift), 1);
            continue;
        }
        const double size = sk.scale * e.grow * box;
        blit(tex, view, centre, size, angle, 1);
        // Flash and red pulse go on right after their own bone, so bones drawn later cover them
        // like the bone itself.
        if (e.hitFlash > 0) blitAdd(tex, view, centre, size, angle, 0xFFFFFF, 0.9 * e.hitFlash);
        if (e.fightPhase > 1)
            blitAdd(tex, view, centre, size, angle, 0xFF3018, 0.08 * std::sin(6.5 * t) + 0.1);
    }
    // The charge lights come after the whole loop so that no bone covers them.
    if (shadowPass || e.charge <= 0.01) return;
    SDL_Texture* light = bodyLight(view);
    for (std::size_t i = 0; i < sk.bones.size(); ++i) {
        if (sk.bones[i].type != 2) continue;  // head bones
        const game::Vec2 tip = e.pos + turned((xfs[i].pos + xfs[i].axis * sk.bones[i].length) * q, a);
        blitAdd(light, view, tip, (1.2 * e.charge + 1.2) * e.radius, 0, worldGlow(spec.world),
                0.85 * e.charge);
        blitAdd(light, view, tip, 0.5 * e.radius * e.charge, 0, 0xFFFFFF, 0.9 * e.charge);
    }
}

}  // namespace

// Returns true when the kind has its own drawer, which then handles both passes. False means
// nothing was drawn and the caller must do it.
bool drawHandBuilt(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    switch (game::beastFor(e.kind).bmove) {
    case BMove::Hyena: drawHyena(e, view, shadowPass, castShadow); return true;
    case BMove::Bison: drawBisonBoss(e, view, shadowPass, castShadow); return true;
    case BMove::Rat: drawRatBoss(e, view, shadowPass, castShadow); return true;
    case BMove::TrashBins: drawRaccoon(e, view, shadowPass, castShadow); return true;
    case BMove::Lurk: drawCat(e, view, shadowPass, castShadow); return true;
    case BMove::HopSwoop: drawCrow(e, view, shadowPass, castShadow); return true;
    case BMove::PlayDead: drawOpossumBoss(e, view, shadowPass, castShadow); return true;
    case BMove::Chained: drawBulldog(e, view, shadowPass, castShadow); return true;
    case BMove::Charge: drawRhino(e, view, shadowPass, castShadow); return true;
    case BMove::Antlers: drawStag(e, view, shadowPass, castShadow); return true;
    case BMove::Lake: drawOtter(e, view, shadowPass, castShadow); return true;
    default: return false;
    }
}

// A hand-built drawer wins over a skeleton, and a skeleton over the painted picture. Giving a
// skeleton to a beast with a hand-built drawer therefore changes nothing here.
void drawBeast(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    if (drawHandBuilt(e, view, shadowPass, castShadow)) return;
    if (const game::Skeleton* sk = game::rigFor(e.kind))
        rigged(e, view, *sk, shadowPass, castShadow);
    else
        paintedBeast(e, view, shadowPass, castShadow);
}

std::vector<SheetItem> bossSheet() {
    std::vector<SheetItem> items;
    for (int i = 0; i < game::beastCount(); ++i) {
        const game::BeastSpec& spec = game::beastFor(i);
        SheetItem item;
        item.paint = beastPainter(i);
        item.a = 0;
        item.b = i;
        item.size = spec.size;
        // Skips the prefix by moving the pointer six characters, so keys must start with "beast.".
        // A first entry keyed "beast.camel" would read "1 camel".
        item.label = std::to_string(i + 1) + " " + (spec.key + std::strlen("beast."));
        items.push_back(std::move(item));
    }
    return items;
}

// Asks for the cut pictures the boss may need next, so that pictureOf need not wait for them when
// a part comes off. A part's look number is its bit in the masks.
void paintCutsAhead(const game::World& w, const View& view) {
    const game::Enemy* beast = w.boss();
    if (!beast || beast->type != game::EnemyType::Boss) return;
    const game::BeastSpec& spec = game::beastFor(beast->kind);
    // pictureOf shows a burrower's head whatever it has lost, so cut pictures would go unused.
    if (spec.bmove == BMove::Burrow) return;
    const unsigned paintedParts = paintedPartsMask(beast->kind);
    const unsigned lost = beast->lostParts & paintedParts;
    // The parts still on, weakest first: the likeliest to go next.
    struct Left {
        double health;
        int look;
    };
    // The filter checks that look is within 0..31 before shifting by it, and keeps just living
    // parts that have a painted cut and are not already lost.
    std::vector<Left> left;
    for (const game::Enemy& p : w.enemies)
        if (p.alive && p.type == game::EnemyType::Part && p.parentId == beast->id && p.look >= 0 && p.look < 32 &&
            (paintedParts & ~lost) >> p.look & 1u)
            left.push_back({p.hp / std::max(p.maxHp, 1.0), p.look});
    if (left.empty()) return;
    // Equal health is settled by look, so the order does not depend on where the parts stand in
    // the enemy list.
    std::sort(left.begin(), left.end(),
              [](const Left& a, const Left& b) { return a.health != b.health ? a.health < b.health : a.look < b.look; });
    const double density = view.scale * beast->scale;
    auto queue = [&](unsigned mask, bool urgent) {
        paintedAsync("beastcut", paintBeastCut, static_cast<int>(mask), beast->kind, spec.size, density, urgent);
    };
    // Before the first part goes, the single cuts were painted with the
    // beast's other pictures and the fight's own come first.
    const bool urgent = lost != 0;
    const unsigned weakest = 1u << left[0].look;
    // With lost 0001 and looks 2, 1, 3 from weakest up, this queues 0101, then 0111 for both
    // weakest going, and last 0011 and 1001 without urgency. The first two are urgent because a
    // part is already gone.
    queue(lost | weakest, urgent);
    if (left.size() > 1) queue(lost | weakest | 1u << left[1].look, urgent);
    for (std::size_t i = 1; i < left.size(); ++i) queue(lost | 1u << left[i].look, false);
}

}  // namespace gfx
