// One frame of the space scene, back to front, from the window size, the
// GPU scale and the clock. The big pictures come from the painter threads:
// until a texture has arrived its layer is simply left out.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "app/ctx.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "screens/backdrop.h"
#include "screens/screens.h"

namespace screens {

namespace sky {

namespace {

using game::Vec2;

// The cached texture, or null after queueing it: asking every frame is
// harmless, a pending key is not queued twice.
template <class Painter>
SDL_Texture* asyncTex(const std::string& key, int w, int h, Painter paint) {
    if (gfx::gpuHas(key, w, h)) return gfx::gpuTexture(key, w, h, nullptr, nullptr);
    gfx::gpuPaintAsync(key, w, h, paint, true);
    return nullptr;
}

// A length in logical pixels as the GPU layer places it, in whole device
// pixels.
int devicePx(double v) { return static_cast<int>(std::lround(v * gfx::gpuScale())); }

std::string sizedKey(const char* prefix, int px) {
    char key[64];
    std::snprintf(key, sizeof key, "%s:%d", prefix, px);
    return key;
}

// Everything a frame shares: the window, the backdrop view (800 units
// high) and the planet's place in logical pixels.
struct Frame {
    double w = 0, h = 0, t = 0;
    double s = 1;  // logical pixels per view unit
    double W = 0;  // view units across
    gfx::View V;
    double K = 0;  // planet radius
    Vec2 P;        // planet centre
    SDL_Texture* glow = nullptr;
    SDL_Texture* light = nullptr;
};

Frame frameOf(const app::Ctx& ctx) {
    Frame f;
    f.w = ctx.w;
    f.h = ctx.h;
    f.t = ctx.time;
    f.s = ctx.h / 800;
    f.W = ctx.w / f.s;
    f.V.scale = f.s;
    f.V.time = f.t;
    f.V.detail = 2;
    f.K = 0.33 * ctx.h;
    f.P = {0.83 * ctx.w, 0.8 * ctx.h};
    return f;
}

// The nebula is opaque and covers the window: the plain colour of space
// under it shows only until its picture has come (on a CPU driver it
// would shade every pixel of the window twice).
void nebula(const Frame& f) {
    const double z = 1.08 * std::max(f.h / 576, f.w / 1024);  // covers the window with room to drift
    const int sw = devicePx(1024 * z), sh = devicePx(576 * z);
    SDL_Texture* tex = asyncTex("menuneb4", 1024, 576, paintNebula);
    if (!tex) {
        gfx::gpuFillRect(0, 0, f.w, f.h, 0x05061A, 1);
        // Drawn stretched past the window's edge from a copy the software
        // renderer stretches once and keeps: until the picture has come, a
        // painter maps that copy's memory ahead for the frame that makes it.
        gfx::gpuReserveUpload(sw, sh);
        return;
    }
    gfx::GpuReserveOffer stretched(sw, sh);
    gfx::gpuBlit(tex, 0.5 * f.w - 512 * z + 0.02 * f.w * std::sin(0.013 * f.t),
                 0.5 * f.h - 288 * z + 0.015 * f.h * std::cos(0.011 * f.t), 1024 * z, 576 * z, 1);
}

void galaxy(const Frame& f) {
    SDL_Texture* tex = asyncTex("menugal", 256, 256, paintGalaxy);
    if (tex) gfx::gpuBlitAdditiveRotated(tex, 0.16 * f.w, 0.2 * f.h, 0.34 * f.h, 0.34 * f.h, -28, 0xFFFFFF, 0.85, false);
}

void stars(const Frame& f) {
    for (int j = 0; j < 420; ++j) {
        const Vec2 p{f.W * hashUnit(j, 61), 800 * hashUnit(j, 63)};
        const double k = 0.6 + 0.4 * std::sin((1.5 + 3 * hashUnit(j, 65)) * f.t + j);
        const unsigned colour = hashUnit(j, 67) < 0.2 ? 0xFFD8B0 : hashUnit(j, 69) < 0.3 ? 0xB0D0FF : 0xFFFFFF;
        const double u = hashUnit(j, 71);
        if (j < 380) {
            gfx::blitAdd(f.glow, f.V, p, 2.2 + 2.2 * u, 0, colour, 0.55 * k);
            continue;
        }
        gfx::blitAdd(f.glow, f.V, p, 6 + 5 * u, 0, colour, 0.8 * k);
        if (j < 404) continue;
        // The brightest sixteen carry diffraction spikes.
        const double spike = 46 + 40 * hashUnit(j, 73);
        gfx::blitAdd(f.light, f.V, p, spike, 0, colour, 0.35 * k, 0.06, 1);
        gfx::blitAdd(f.light, f.V, p, spike, 90, colour, 0.35 * k, 0.06, 1);
    }
}

void ringBack(cairo_t* cr) { paintRing(cr, false); }
void ringFront(cairo_t* cr) { paintRing(cr, true); }

void planetGroup(const Frame& f) {
    const PlanetTextures px = planetTextures(f.h, gfx::gpuScale());
    SDL_Texture* back = asyncTex(sizedKey("menuringB", px.ringW), px.ringW, px.ringH, ringBack);
    SDL_Texture* planet = asyncTex(sizedKey("menuplanet3", px.planetPx), px.planetPx, px.planetPx, paintPlanet);
    SDL_Texture* front = asyncTex(sizedKey("menuringF", px.ringW), px.ringW, px.ringH, ringFront);

    const double K = f.K;
    const int ringW = devicePx(4 * K), ringH = devicePx(1.6 * K), planetW = devicePx(2.4 * K);
    // Only for pictures still to come: one that came has taken its block.
    if (const int ringsDue = !back + !front) {
        gfx::gpuReserveUpload(px.ringW, px.ringH, ringsDue);
        gfx::gpuReserveUpload(ringW, ringH, ringsDue);
    }
    if (!planet) {
        gfx::gpuReserveUpload(px.planetPx, px.planetPx);
        gfx::gpuReserveUpload(planetW, planetW);
    }
    const double a = 0.05 * f.t;
    const Vec2 M{f.P.x + 2.1 * K * std::cos(a), f.P.y - 0.35 * K + 0.45 * K * std::sin(a)};
    SDL_Texture* moon = gfx::painted("moon", paintMoon, 0, 0, 128, std::max(0.1, 0.22 * K / 128));
    const bool behind = std::sin(a) <= 0;
    auto drawMoon = [&] { gfx::blit(moon, f.V, {M.x / f.s, M.y / f.s}, 0.22 * K / f.s, 0, 1); };

    if (behind) drawMoon();
    {
        gfx::GpuReserveOffer stretched(ringW, ringH);
        gfx::gpuBlit(back, f.P.x - 2 * K, f.P.y - 0.8 * K, 4 * K, 1.6 * K, 1);
    }
    {
        gfx::GpuReserveOffer stretched(planetW, planetW);
        gfx::gpuBlit(planet, f.P.x - 1.2 * K, f.P.y - 1.2 * K, 2.4 * K, 2.4 * K, 1);
    }
    {
        gfx::GpuReserveOffer stretched(ringW, ringH);
        gfx::gpuBlit(front, f.P.x - 2 * K, f.P.y - 0.8 * K, 4 * K, 1.6 * K, 1);
    }
    if (!behind) drawMoon();
}

void dust(const Frame& f) {
    struct Pass {
        int xSalt, phaseSalt;
        double size, speed;
        unsigned colour;
        double alpha;
    };
    static constexpr Pass kPasses[] = {
        {.xSalt = 31, .phaseSalt = 37, .size = 4, .speed = 90, .colour = 0xFFFFFF, .alpha = 0.3},
        {.xSalt = 32, .phaseSalt = 38, .size = 6, .speed = 220, .colour = 0xC0E0FF, .alpha = 0.5},
    };
    for (const Pass& pass : kPasses)
        for (int i = 0; i < 45; ++i) {
            const double x = f.W * hashUnit(i, pass.xSalt);
            // Falling, wrapping from 850 back to -50.
            const double y = std::fmod(900 * hashUnit(i, pass.phaseSalt) + pass.speed * f.t, 900) - 50;
            const double d = pass.size * f.s;
            gfx::gpuBlitAdditive(f.glow, f.s * x - 0.5 * d, f.s * y - 1.5 * d, d, 3 * d, pass.colour, pass.alpha);
        }
}

void ufo(const Frame& f) {
    const Ufo u = ufoAt(f.t, f.w, f.h);
    if (!u.shown) return;
    SDL_Texture* tex = gfx::painted("ufo", paintUfo, u.variant, 0, 64, std::max(0.1, 66 * f.s / 64));
    if (u.tau > 3.4 && u.tau < 3.65)
        gfx::blitAdd(f.light, f.V, u.pos, 140, 0, u.variant == 1 ? 0xFFE0D0 : 0xD0E8FF,
                     0.7 * std::sin(4 * std::numbers::pi * (u.tau - 3.4)));
    double sx = 1, sy = 1;
    if (u.stretch > 1.01) {
        const bool up = u.route == 2;
        gfx::blitAdd(f.light, f.V, u.pos - u.dir * (30 * u.stretch), 40 * u.stretch, up ? 9 : 90, 0xD0E8FF, 0.55,
                     0.08, 1);
        (up ? sy : sx) = 1 + 0.15 * (u.stretch - 1);
    }
    const double tilt = u.variant == 0 ? 6 * std::sin(1.7 * u.tau) : 0;
    gfx::blit(tex, f.V, u.pos, 66, tilt, u.opacity, sx, sy);
}

void shootingStar(const Frame& f) {
    const int c = static_cast<int>(f.t / 9);
    const double o = std::fmod(f.t, 9);
    if (o >= 0.9) return;
    const double k = o / 0.9;
    const Vec2 pos{0.7 * f.W * hashUnit(c, 81) + 260 * k, 300 * hashUnit(c, 83) + 140 * k};
    const double a = std::sin(std::numbers::pi * k);
    gfx::blitAdd(f.light, f.V, pos + Vec2{-26, -14}, 120, 28, 0xE0F0FF, 0.6 * a, 0.05, 1);
    gfx::blitAdd(f.glow, f.V, pos, 8, 0, 0xFFFFFF, a);
}

}  // namespace

PlanetTextures planetTextures(double h, double gpuScale) {
    const double K = 0.33 * h;
    PlanetTextures p;
    p.planetPx = std::max(64, static_cast<int>(gpuScale * 2.4 * K * 0.7));
    p.ringW = std::max(64, static_cast<int>(gpuScale * 4 * K * 0.6));
    p.ringH = std::max(32, static_cast<int>(gpuScale * 1.6 * K * 0.6));
    return p;
}

Ufo ufoAt(double t, double w, double h) {
    Ufo u;
    u.cycle = static_cast<int>(t / 40);
    const int c = u.cycle;
    if (hashUnit(c, 93) >= 0.6) return u;
    u.tau = std::fmod(t, 40) - (6 + 26 * hashUnit(c, 91));
    // Starting at most 32 s in, a visit ends inside its own cycle.
    if (u.tau < 0 || u.tau >= 4.6) return u;
    u.shown = true;
    const double s = h / 800, K = 0.33 * h;
    const Vec2 P{0.83 * w, 0.8 * h};
    u.route = static_cast<int>(3 * hashUnit(c, 97));
    u.variant = hashUnit(c, 95) >= 0.65 ? 1 : 0;
    u.dir = u.route == 0 ? Vec2{-1, 0} : u.route == 1 ? Vec2{1, 0} : Vec2{0.15, -1};

    Vec2 place{(P.x + (hashUnit(c, 99) - 0.5) * 1.2 * K) / s, (P.y - 1.45 * K) / s};
    if (u.tau > 1.4) place = place + Vec2{(hashUnit(c, 101) - 0.5) * 70, (hashUnit(c, 103) - 0.5) * 30};
    if (u.tau > 2.4) place = place + Vec2{(hashUnit(c, 105) - 0.5) * 70, (hashUnit(c, 107) - 0.5) * 30};
    u.pos = place + Vec2{2 * std::sin(3.1 * u.tau), 1.5 * std::sin(2.3 * u.tau)};
    if (u.tau > 3.6) {
        const double e = u.tau - 3.6;
        u.pos = u.pos + u.dir * (6000 * e * e);
        u.stretch = 4 * e < 1 ? 1 + 72 * e : 19;
    }
    u.opacity = u.tau < 0.6 ? u.tau / 0.6 : 1;
    return u;
}

}  // namespace sky

void drawBackdrop(app::Ctx& ctx) {
    using namespace sky;
    Frame f = frameOf(ctx);
    nebula(f);
    f.glow = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, std::max(0.1, 40 * f.s / 64));
    f.light = gfx::painted("light", gfx::paintLight, 0, 0, 64, std::max(0.1, 60 * f.s / 64));
    galaxy(f);
    stars(f);
    planetGroup(f);
    dust(f);
    ufo(f);
    shootingStar(f);
}

}  // namespace screens
