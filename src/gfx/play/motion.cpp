// The warp function, its three blits and the per-beast motion table.
#include "gfx/play/motion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/bestiary.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/playkit.h"

namespace gfx {

using namespace playkit;

namespace {

// Smoothstep: 0 at or below 0, 1 at or above 1, 0.5 at 0.5, with zero slope at both ends. The
// clamp lets callers pass any ramp such as (v - a) / b without guarding its range, and the flat
// ends keep a moving part from creasing where it meets the still part of the picture.
double S(double x) {
    x = clamp01(x);
    return x * x * (3 - 2 * x);
}

// One tuned beast: wings, tail, swimming, head bob and breathing, before
// the scaling beastMotion applies; a field a row leaves out is still.
struct Tuned {
    const char* name = "";
    double wing = 0;         // wing beat amplitude
    double wingFreq = 0;     // wing beats per second
    double wingEdge = 0.2;   // where the wings start: distance from the middle of the picture, 0..0.5
    double tail = 0;         // tail sway amplitude
    double swim = 0;         // swimming wave amplitude
    double headBob = 0;      // head bob amplitude
    double breathe = 0;      // breathing amplitude
};

// The tuned beasts, searched in order (the first match wins): each row was
// set by eye against its painted picture.
constexpr Tuned kTuned[] = {
    {.name = "pelican", .wing = 0.12, .wingFreq = 1.1, .tail = 0.02, .headBob = 0.006, .breathe = 0.01},
    {.name = "vulture", .wing = 0.22, .wingFreq = 0.95, .wingEdge = 0.16, .tail = 0.02,
     .headBob = 0.006, .breathe = 0.01},
    {.name = "pigeon", .wing = 0.14, .wingFreq = 2.2, .tail = 0.07, .headBob = 0.035, .breathe = 0.01},
    {.name = "bat", .wing = 0.16, .wingFreq = 2.6, .tail = 0.01, .headBob = 0.008, .breathe = 0.012},
    {.name = "crow", .wing = 0.13, .wingFreq = 1.6, .tail = 0.02, .headBob = 0.01, .breathe = 0.01},
    {.name = "snowowl", .wing = 0.12, .wingFreq = 1.2, .tail = 0.02, .headBob = 0.012, .breathe = 0.01},
    {.name = "firefalcon", .wing = 0.13, .wingFreq = 1.8, .tail = 0.02, .headBob = 0.008,
     .breathe = 0.01},
    {.name = "phoenix", .wing = 0.12, .wingFreq = 1.3, .tail = 0.03, .headBob = 0.008, .breathe = 0.015},
    {.name = "toucan", .wing = 0.13, .wingFreq = 1.9, .tail = 0.02, .headBob = 0.01, .breathe = 0.01},
    {.name = "parrot", .wing = 0.14, .wingFreq = 2, .tail = 0.03, .headBob = 0.01, .breathe = 0.01},
    {.name = "clockowl", .wing = 0.1, .wingFreq = 1.4, .wingEdge = 0.22, .tail = 0.02, .headBob = 0.012,
     .breathe = 0.008},
    {.name = "clockcrane", .wing = 0.11, .wingFreq = 1, .tail = 0.02, .headBob = 0.01, .breathe = 0.008},
    {.name = "albatross", .wing = 0.06, .wingFreq = 0.6, .wingEdge = 0.15, .tail = 0.02,
     .headBob = 0.006, .breathe = 0.008},
    {.name = "hummingbird", .wing = 0.12, .wingFreq = 7, .wingEdge = 0.18, .tail = 0.03,
     .headBob = 0.012, .breathe = 0.008},
    {.name = "eagle", .wing = 0.1, .wingFreq = 1, .tail = 0.02, .headBob = 0.008, .breathe = 0.01},
    {.name = "thunderbird", .wing = 0.12, .wingFreq = 1.3, .tail = 0.03, .headBob = 0.008,
     .breathe = 0.012},
    {.name = "griffin", .wing = 0.11, .wingFreq = 1.2, .wingEdge = 0.22, .tail = 0.03, .headBob = 0.008,
     .breathe = 0.012},
    {.name = "pegasus", .wing = 0.12, .wingFreq = 1.3, .wingEdge = 0.22, .tail = 0.03, .headBob = 0.008,
     .breathe = 0.012},
    {.name = "woodpecker", .wing = 0.14, .wingFreq = 2.4, .tail = 0.02, .headBob = 0.016,
     .breathe = 0.01},
    {.name = "swallow", .wing = 0.12, .wingFreq = 2.8, .wingEdge = 0.15, .tail = 0.03, .headBob = 0.008,
     .breathe = 0.008},
    {.name = "stormray", .wing = 0.08, .wingFreq = 0.6, .wingEdge = 0.18, .tail = 0.04,
     .headBob = 0.006, .breathe = 0.01},
    {.name = "skyfish", .wing = 0.08, .wingFreq = 2.5, .wingEdge = 0.22, .tail = 0.04, .headBob = 0.006,
     .breathe = 0.01},
    {.name = "flyingsquirrel", .wing = 0.04, .wingFreq = 0.6, .wingEdge = 0.22, .tail = 0.03,
     .headBob = 0.008, .breathe = 0.012},
    {.name = "mechapeacock", .wing = 0.03, .wingFreq = 0.7, .wingEdge = 0.25, .headBob = 0.012,
     .breathe = 0.008},
    {.name = "swarmqueen", .wing = 0.06, .wingFreq = 6, .wingEdge = 0.24, .tail = 0.02,
     .headBob = 0.008, .breathe = 0.02},
    {.name = "penguin", .wing = 0.05, .wingFreq = 2, .wingEdge = 0.24, .tail = 0.02, .headBob = 0.01,
     .breathe = 0.01},
    {.name = "seaturtle", .wing = 0.06, .wingFreq = 0.9, .wingEdge = 0.26, .tail = 0.02,
     .headBob = 0.012, .breathe = 0.008},
    {.name = "seal", .wing = 0.04, .wingFreq = 1.1, .wingEdge = 0.26, .tail = 0.04, .headBob = 0.01,
     .breathe = 0.012},
    {.name = "kraken", .swim = 0.05, .headBob = 0.006, .breathe = 0.02},
    {.name = "starjelly", .swim = 0.06, .breathe = 0.03},
    {.name = "nautilus", .swim = 0.05, .breathe = 0.01},
    {.name = "seahorse", .tail = 0.05, .headBob = 0.012, .breathe = 0.01},
    {.name = "mantisshrimp", .tail = 0.03, .swim = 0.015, .headBob = 0.01, .breathe = 0.01},
    {.name = "cometsnail", .swim = 0.02, .headBob = 0.01, .breathe = 0.008},
    {.name = "lobster", .tail = 0.03, .headBob = 0.01, .breathe = 0.008},
    {.name = "scorpion", .tail = 0.05, .headBob = 0.008, .breathe = 0.008},
    {.name = "starfish", .swim = 0.02, .breathe = 0.02},
    {.name = "pufferfish", .tail = 0.01, .breathe = 0.04},
    {.name = "toad", .tail = 0.01, .headBob = 0.008, .breathe = 0.03},
    {.name = "frogking", .tail = 0.01, .headBob = 0.008, .breathe = 0.03},
    {.name = "hydra", .tail = 0.03, .headBob = 0.03, .breathe = 0.012},
    {.name = "cerberus", .tail = 0.04, .headBob = 0.02, .breathe = 0.012},
    {.name = "monkey", .tail = 0.05, .headBob = 0.012, .breathe = 0.012},
    {.name = "chameleon", .tail = 0.02, .headBob = 0.01, .breathe = 0.012},
    {.name = "salamander", .tail = 0.04, .headBob = 0.012, .breathe = 0.012},
    {.name = "lavacroc", .tail = 0.05, .headBob = 0.008, .breathe = 0.01},
    {.name = "komodo", .tail = 0.05, .headBob = 0.01, .breathe = 0.01},
    {.name = "iguana", .tail = 0.05, .headBob = 0.01, .breathe = 0.01},
    {.name = "gecko", .tail = 0.05, .headBob = 0.012, .breathe = 0.01},
    {.name = "alleycat", .tail = 0.05, .headBob = 0.01, .breathe = 0.012},
    {.name = "firepanther", .tail = 0.05, .headBob = 0.01, .breathe = 0.012},
    {.name = "snowleopard", .tail = 0.05, .headBob = 0.01, .breathe = 0.012},
    {.name = "jaguar", .tail = 0.05, .headBob = 0.01, .breathe = 0.012},
    {.name = "spacewhale", .tail = 0.05, .headBob = 0.004, .breathe = 0.015},
    {.name = "narwhal", .tail = 0.05, .headBob = 0.004, .breathe = 0.012},
    {.name = "mechashark", .tail = 0.04, .headBob = 0.004, .breathe = 0.006},
    {.name = "rat", .tail = 0.05, .headBob = 0.012, .breathe = 0.012},
    {.name = "opossum", .tail = 0.04, .headBob = 0.01, .breathe = 0.012},
    {.name = "anteater", .tail = 0.04, .headBob = 0.012, .breathe = 0.012},
};

// Beasts that swim, float or hop: no stepping legs whatever their row.
constexpr const char* kNoLegs[] = {
    "pufferfish", "seahorse", "starjelly",  "nautilus", "kraken",     "spacewhale",
    "narwhal",    "mechashark", "skyfish",  "stormray", "starfish",   "cometsnail",
    "starurchin", "cloudsheep", "seal",     "toad",     "frogking",   "penguin"};

// The one route from the three public blits to the GPU call; they differ only in blend, tint, size
// and position. The address of m travels as the untyped context that motionWarp casts back, so it
// has to be a Motion and nothing else.
void warped(SDL_Texture* t, double cx, double cy, double side, double angle, WarpBlend blend,
            unsigned rgb, double alpha, const Motion& m, int grid) {
    gpuBlitWarped(t, cx, cy, side, side, angle, blend, rgb, alpha, motionWarp, &m, grid);
}

}  // namespace

// Sums independent movements, each weighted by a mask over the picture so that it touches only its
// own region, and each skipped while its amplitude is not above 0. u and v run 0..1 across the
// picture and h is the signed distance from its vertical midline. The total is added to *dx and
// *dy, so what they held on entry counts.
void motionWarp(double u, double v, const void* ctx, double* dx, double* dy) {
    const Motion& m = *static_cast<const Motion*>(ctx);
    // The phase is added to the time before the multiplication, so it is an offset in time units
    // and not an angle: 0.5 moves a 0.45 cycle motion by 0.225 of a cycle and a 2 cycle motion by
    // a whole one.
    const double T = 2 * kPi * (m.time + m.phase);
    const double h = u - 0.5;
    double x = 0, y = 0;
    if (m.breatheAmp > 0) {
        // The weight falls from 1 in the middle to 0 on the circle of radius 0.5. Without the max
        // it would turn negative in the corners, which would then shrink while the body swells.
        // The shift also grows with distance from the middle, so the centre stays put: at h =
        // 0.25, v = 0.5 the weight is 0.75 and x moves by 0.375 of the amplitude at the peak.
        const double a = m.breatheAmp * std::sin(m.breatheFreq * T) *
                         std::max(0.0, 1 - 4 * (h * h + (v - 0.5) * (v - 0.5)));
        x += 2 * h * a;
        y += 2 * (v - 0.5) * a;
    }
    if (m.wingAmp > 0) {
        // 0 from the midline out to wingEdge, 1 at the picture's side edges. wingEdge must stay
        // below 0.5, or the divisor reaches zero.
        const double e = S((std::abs(h) - m.wingEdge) / (0.5 - m.wingEdge));
        const double s = std::sin(m.wingFreq * T);
        y += 0.3 * m.wingAmp * e * s;
        // The bracket runs from 0.1 to 1, never below zero, so a wing is only ever drawn inward,
        // by a varying amount. For the bat the amplitude is 1.35 * 0.16 = 0.216: at h = 0.5 the
        // tip comes in by 0.108 when s is 1 and by 0.0108 when s is -1, while y swings 0.065
        // either way.
        x -= h * m.wingAmp * e * (0.45 * s + 0.55);
    }
    if (m.tailAmp > 0) {
        const double q = (v - 0.62) / 0.38;
        // Squaring the smoothstep keeps the root of the tail almost still and leaves most of the
        // sway to the end: halfway along, k is 0.25 instead of 0.5.
        const double k = q < 0 ? 0 : (q > 1 ? 1 : S(q) * S(q));
        // The 3 * v term puts the rows out of step, by 1.14 radians between v = 0.62 and 1, so the
        // tail bends instead of swinging as one stiff piece.
        x += m.tailAmp * k * std::sin(m.tailFreq * T + 3 * v);
    }
    if (m.swimAmp > 0) {
        const double k = S((v - 0.42) / 0.53);
        // A wave running toward larger v at a fixed 0.55 cycles per time unit; 5 * h slants its
        // crests across the picture. The sine in x and the cosine in y are a quarter turn apart,
        // so each point follows a flat ellipse, 0.3 as tall as it is wide.
        const double phi = 0.55 * T - 9 * v + 5 * h;
        y += 0.3 * m.swimAmp * k * std::cos(phi);
        x += m.swimAmp * k * std::sin(phi);
    }
    // Full at v = 0 and gone from v = 0.32 on; the movement is sideways.
    if (m.headBobAmp > 0) x += m.headBobAmp * S((0.32 - v) / 0.32) * std::sin(m.headBobFreq * T);
    if (m.legAmp > 0) {
        // Leaves the belly still: 0 within 0.18 of the midline, full from 0.40 outward.
        const double mid = S((std::abs(h) - 0.18) / 0.22);
        // The front band covers v = 0.12 to 0.5 and the hind band 0.55 to 0.98. They do not
        // overlap, so in front - hind at most one is nonzero and the minus sign simply sets the
        // hind legs against the front ones on the same side.
        const double front = S((v - 0.12) / 0.13) * (1 - S((v - 0.4) / 0.1));
        const double hind = S((v - 0.55) / 0.1) * (1 - S((v - 0.88) / 0.1));
        const double p = std::sin(m.legFreq * T);
        const double side = h < 0 ? 1 : -1;  // diagonal pairs step together
        y += m.legAmp * mid * side * p * (front - hind);
    }
    // The one term without a sine: it holds for as long as squash is set, shifting the rows above
    // v = 0.4 toward negative y, by 0.06 at v = 0 for a squash of 1.
    if (m.squash > 0) y -= 0.06 * m.squash * S((0.4 - v) / 0.4);
    *dx += x;
    *dy += y;
}

// pos and size are in field units and are turned into screen units here; the white tint leaves the
// painted colours as they are.
void blitMoving(SDL_Texture* t, const View& v, game::Vec2 pos, double size, double angleDeg,
                double alpha, const Motion& m, int grid) {
    warped(t, screenX(v, pos.x), screenY(v, pos.y), size * v.scale, angleDeg, WarpBlend::Normal,
           0xFFFFFF, alpha, m, grid);
}

void blitAddMoving(SDL_Texture* t, const View& v, game::Vec2 pos, double size, double angleDeg,
                   unsigned rgb, double alpha, const Motion& m, int grid) {
    warped(t, screenX(v, pos.x), screenY(v, pos.y), size * v.scale, angleDeg, WarpBlend::Additive,
           rgb, alpha, m, grid);
}

// The offset is added to pos in field coordinates, so the shadow falls the same way whatever
// angleDeg is. Pass the same Motion, time included, as for the body, or the outline will not flap
// and step along with it.
void blitShadowMoving(SDL_Texture* t, const View& v, game::Vec2 pos, double size, double angleDeg,
                      double alpha, double sizeFactor, const Motion& m, int grid,
                      game::Vec2 offset) {
    const game::Vec2 at = pos + offset;
    warped(t, screenX(v, at.x), screenY(v, at.y), size * v.scale * sizeFactor, angleDeg,
           WarpBlend::Shadow, 0x000000, alpha, m, grid);
}

// Starts from gentle defaults, lets a tuned row replace them, then adds legs and finally the
// satellite case; later steps read or overwrite what earlier ones set, so the order matters. The
// animation time and phase are not set here and are left to the caller.
Motion beastMotion(int beast) {
    Motion m;
    m.breatheAmp = 0.02;
    m.breatheFreq = 0.45;
    m.wingEdge = 0.2;
    m.tailAmp = 0.035;
    m.tailFreq = 0.6;
    m.headBobAmp = 0.015;
    m.headBobFreq = 0.35;
    m.legFreq = 1.2;
    const game::BeastSpec& spec = game::beastFor(beast);
    const char* name = spec.key;
    // The table and the no-legs list hold bare names, so the prefix has to go before either is
    // searched.
    if (std::strncmp(name, "beast.", 6) == 0) name += 6;
    const Tuned* row = nullptr;
    for (const Tuned& t : kTuned)
        if (std::strcmp(t.name, name) == 0) {
            row = &t;
            break;
        }
    // A row replaces the amplitudes outright, so a field it leaves out becomes 0 and not the
    // default: mechapeacock has no tail sway at all. The breathing and tail frequencies have no
    // column and keep the defaults. The pigeon ends up with wing 1.35 * 0.14 = 0.189 and head bob
    // 1.8 * 0.035 = 0.063.
    if (row) {
        m.wingAmp = 1.35 * row->wing;
        m.wingFreq = row->wingFreq;
        m.wingEdge = row->wingEdge;
        m.tailAmp = 1.6 * row->tail;
        m.swimAmp = 1.4 * row->swim;
        m.headBobAmp = 1.8 * row->headBob;
        m.breatheAmp = 1.5 * row->breathe;
    }
    const bool noLegs = std::any_of(std::begin(kNoLegs), std::end(kNoLegs),
                                    [name](const char* n) { return std::strcmp(n, name) == 0; });
    // Legs go to beasts without a row and to those whose row neither flaps nor swims, unless they
    // are listed as legless. That list also matters for beasts with no row, such as cloudsheep,
    // which would otherwise step.
    if ((!row || (m.wingAmp == 0 && m.swimAmp == 0)) && !noLegs) {
        m.legAmp = 0.07;
        m.legFreq = spec.bmove == game::BMove::Trot ? 2 : 1.3;
        // The head moves at the pace of the steps, with at least 0.02 of bob: a tuned 0.01 gives
        // 0.018 and is raised, while 0.012 gives 0.0216 and stays.
        m.headBobFreq = m.legFreq;
        m.headBobAmp = std::max(0.02, m.headBobAmp);
    }
    // Must come last, since it overrides the head bob that the leg step may just have raised.
    if (spec.satellites > 0) {
        m.tailAmp = 0;
        m.headBobAmp = 0.012;
    }
    return m;
}

}  // namespace gfx
