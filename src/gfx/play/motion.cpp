// The warp function, its three blits and the per-beast motion table.
#include "gfx/play/motion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/bestiary.h"
#include "gfx/core/gpu.h"
#include "gfx/play/playkit.h"

namespace gfx {

using namespace playkit;

namespace {

double S(double x) {
    x = clamp01(x);
    return x * x * (3 - 2 * x);
}

// One tuned beast: wings, tail, swimming, head bob and breathing, before
// the scaling beastMotion applies.
struct Tuned {
    const char* name;
    double w0, wf, we, t, sw, hb, br;
};

// The tuned beasts, searched in order (the first match wins): each row was
// set by eye against its painted picture.
constexpr Tuned kTuned[] = {
    {"pelican", 0.12, 1.1, 0.2, 0.02, 0, 0.006, 0.01},
    {"vulture", 0.22, 0.95, 0.16, 0.02, 0, 0.006, 0.01},
    {"pigeon", 0.14, 2.2, 0.2, 0.07, 0, 0.035, 0.01},
    {"bat", 0.16, 2.6, 0.2, 0.01, 0, 0.008, 0.012},
    {"crow", 0.13, 1.6, 0.2, 0.02, 0, 0.01, 0.01},
    {"snowowl", 0.12, 1.2, 0.2, 0.02, 0, 0.012, 0.01},
    {"firefalcon", 0.13, 1.8, 0.2, 0.02, 0, 0.008, 0.01},
    {"phoenix", 0.12, 1.3, 0.2, 0.03, 0, 0.008, 0.015},
    {"toucan", 0.13, 1.9, 0.2, 0.02, 0, 0.01, 0.01},
    {"parrot", 0.14, 2, 0.2, 0.03, 0, 0.01, 0.01},
    {"clockowl", 0.1, 1.4, 0.22, 0.02, 0, 0.012, 0.008},
    {"clockcrane", 0.11, 1, 0.2, 0.02, 0, 0.01, 0.008},
    {"albatross", 0.06, 0.6, 0.15, 0.02, 0, 0.006, 0.008},
    {"hummingbird", 0.12, 7, 0.18, 0.03, 0, 0.012, 0.008},
    {"eagle", 0.1, 1, 0.2, 0.02, 0, 0.008, 0.01},
    {"thunderbird", 0.12, 1.3, 0.2, 0.03, 0, 0.008, 0.012},
    {"griffin", 0.11, 1.2, 0.22, 0.03, 0, 0.008, 0.012},
    {"pegasus", 0.12, 1.3, 0.22, 0.03, 0, 0.008, 0.012},
    {"woodpecker", 0.14, 2.4, 0.2, 0.02, 0, 0.016, 0.01},
    {"swallow", 0.12, 2.8, 0.15, 0.03, 0, 0.008, 0.008},
    {"stormray", 0.08, 0.6, 0.18, 0.04, 0, 0.006, 0.01},
    {"skyfish", 0.08, 2.5, 0.22, 0.04, 0, 0.006, 0.01},
    {"flyingsquirrel", 0.04, 0.6, 0.22, 0.03, 0, 0.008, 0.012},
    {"mechapeacock", 0.03, 0.7, 0.25, 0, 0, 0.012, 0.008},
    {"swarmqueen", 0.06, 6, 0.24, 0.02, 0, 0.008, 0.02},
    {"penguin", 0.05, 2, 0.24, 0.02, 0, 0.01, 0.01},
    {"seaturtle", 0.06, 0.9, 0.26, 0.02, 0, 0.012, 0.008},
    {"seal", 0.04, 1.1, 0.26, 0.04, 0, 0.01, 0.012},
    {"kraken", 0, 0, 0.2, 0, 0.05, 0.006, 0.02},
    {"starjelly", 0, 0, 0.2, 0, 0.06, 0, 0.03},
    {"nautilus", 0, 0, 0.2, 0, 0.05, 0, 0.01},
    {"seahorse", 0, 0, 0.2, 0.05, 0, 0.012, 0.01},
    {"mantisshrimp", 0, 0, 0.2, 0.03, 0.015, 0.01, 0.01},
    {"cometsnail", 0, 0, 0.2, 0, 0.02, 0.01, 0.008},
    {"lobster", 0, 0, 0.2, 0.03, 0, 0.01, 0.008},
    {"scorpion", 0, 0, 0.2, 0.05, 0, 0.008, 0.008},
    {"starfish", 0, 0, 0.2, 0, 0.02, 0, 0.02},
    {"pufferfish", 0, 0, 0.2, 0.01, 0, 0, 0.04},
    {"toad", 0, 0, 0.2, 0.01, 0, 0.008, 0.03},
    {"frogking", 0, 0, 0.2, 0.01, 0, 0.008, 0.03},
    {"hydra", 0, 0, 0.2, 0.03, 0, 0.03, 0.012},
    {"cerberus", 0, 0, 0.2, 0.04, 0, 0.02, 0.012},
    {"monkey", 0, 0, 0.2, 0.05, 0, 0.012, 0.012},
    {"chameleon", 0, 0, 0.2, 0.02, 0, 0.01, 0.012},
    {"salamander", 0, 0, 0.2, 0.04, 0, 0.012, 0.012},
    {"lavacroc", 0, 0, 0.2, 0.05, 0, 0.008, 0.01},
    {"komodo", 0, 0, 0.2, 0.05, 0, 0.01, 0.01},
    {"iguana", 0, 0, 0.2, 0.05, 0, 0.01, 0.01},
    {"gecko", 0, 0, 0.2, 0.05, 0, 0.012, 0.01},
    {"alleycat", 0, 0, 0.2, 0.05, 0, 0.01, 0.012},
    {"firepanther", 0, 0, 0.2, 0.05, 0, 0.01, 0.012},
    {"snowleopard", 0, 0, 0.2, 0.05, 0, 0.01, 0.012},
    {"jaguar", 0, 0, 0.2, 0.05, 0, 0.01, 0.012},
    {"spacewhale", 0, 0, 0.2, 0.05, 0, 0.004, 0.015},
    {"narwhal", 0, 0, 0.2, 0.05, 0, 0.004, 0.012},
    {"mechashark", 0, 0, 0.2, 0.04, 0, 0.004, 0.006},
    {"rat", 0, 0, 0.2, 0.05, 0, 0.012, 0.012},
    {"opossum", 0, 0, 0.2, 0.04, 0, 0.01, 0.012},
    {"anteater", 0, 0, 0.2, 0.04, 0, 0.012, 0.012},
};

// Beasts that swim, float or hop: no stepping legs whatever their row.
constexpr const char* kNoLegs[] = {
    "pufferfish", "seahorse", "starjelly",  "nautilus", "kraken",     "spacewhale",
    "narwhal",    "mechashark", "skyfish",  "stormray", "starfish",   "cometsnail",
    "starurchin", "cloudsheep", "seal",     "toad",     "frogking",   "penguin"};

void warped(SDL_Texture* t, double cx, double cy, double side, double angle, WarpBlend blend,
            unsigned rgb, double alpha, const Motion& m, int grid) {
    gpuBlitWarped(t, cx, cy, side, side, angle, blend, rgb, alpha, motionWarp, &m, grid);
}

}  // namespace

void motionWarp(double u, double v, const void* ctx, double* dx, double* dy) {
    const Motion& m = *static_cast<const Motion*>(ctx);
    const double T = 2 * kPi * (m.time + m.phase);
    const double h = u - 0.5;
    double x = 0, y = 0;
    if (m.breatheAmp > 0) {
        const double a = m.breatheAmp * std::sin(m.breatheFreq * T) *
                         std::max(0.0, 1 - 4 * (h * h + (v - 0.5) * (v - 0.5)));
        x += 2 * h * a;
        y += 2 * (v - 0.5) * a;
    }
    if (m.wingAmp > 0) {
        const double e = S((std::abs(h) - m.wingEdge) / (0.5 - m.wingEdge));
        const double s = std::sin(m.wingFreq * T);
        y += 0.3 * m.wingAmp * e * s;
        x -= h * m.wingAmp * e * (0.45 * s + 0.55);
    }
    if (m.tailAmp > 0) {
        const double q = (v - 0.62) / 0.38;
        const double k = q < 0 ? 0 : (q > 1 ? 1 : S(q) * S(q));
        x += m.tailAmp * k * std::sin(m.tailFreq * T + 3 * v);
    }
    if (m.swimAmp > 0) {
        const double k = S((v - 0.42) / 0.53);
        const double phi = 0.55 * T - 9 * v + 5 * h;
        y += 0.3 * m.swimAmp * k * std::cos(phi);
        x += m.swimAmp * k * std::sin(phi);
    }
    if (m.headBobAmp > 0) x += m.headBobAmp * S((0.32 - v) / 0.32) * std::sin(m.headBobFreq * T);
    if (m.legAmp > 0) {
        const double mid = S((std::abs(h) - 0.18) / 0.22);
        const double front = S((v - 0.12) / 0.13) * (1 - S((v - 0.4) / 0.1));
        const double hind = S((v - 0.55) / 0.1) * (1 - S((v - 0.88) / 0.1));
        const double p = std::sin(m.legFreq * T);
        const double side = h < 0 ? 1 : -1;  // diagonal pairs step together
        y += m.legAmp * mid * side * p * (front - hind);
    }
    if (m.squash > 0) y -= 0.06 * m.squash * S((0.4 - v) / 0.4);
    *dx += x;
    *dy += y;
}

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

void blitShadowMoving(SDL_Texture* t, const View& v, game::Vec2 pos, double size, double angleDeg,
                      double alpha, double sizeFactor, const Motion& m, int grid,
                      game::Vec2 offset) {
    const game::Vec2 at = pos + offset;
    warped(t, screenX(v, at.x), screenY(v, at.y), size * v.scale * sizeFactor, angleDeg,
           WarpBlend::Shadow, 0x000000, alpha, m, grid);
}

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
    if (std::strncmp(name, "beast.", 6) == 0) name += 6;
    const Tuned* row = nullptr;
    for (const Tuned& t : kTuned)
        if (std::strcmp(t.name, name) == 0) {
            row = &t;
            break;
        }
    if (row) {
        m.wingAmp = 1.35 * row->w0;
        m.wingFreq = row->wf;
        m.wingEdge = row->we;
        m.tailAmp = 1.6 * row->t;
        m.swimAmp = 1.4 * row->sw;
        m.headBobAmp = 1.8 * row->hb;
        m.breatheAmp = 1.5 * row->br;
    }
    const bool noLegs = std::any_of(std::begin(kNoLegs), std::end(kNoLegs),
                                    [name](const char* n) { return std::strcmp(n, name) == 0; });
    if ((!row || (m.wingAmp == 0 && m.swimAmp == 0)) && !noLegs) {
        m.legAmp = 0.07;
        m.legFreq = spec.bmove == game::BMove::Trot ? 2 : 1.3;
        m.headBobFreq = m.legFreq;
        m.headBobAmp = std::max(0.02, m.headBobAmp);
    }
    if (spec.satellites > 0) {
        m.tailAmp = 0;
        m.headBobAmp = 0.012;
    }
    return m;
}

}  // namespace gfx
