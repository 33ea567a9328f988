// Helpers shared by the play-field drawers of this directory (not part of
// the module's interface): the View mapping, the halo textures fetched at
// the pixel size they are shown at, and a few small maths pieces. Main
// thread only (they fetch cached textures).
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/vec2.h"
#include "gfx/core/paintmath.h"
#include "gfx/core/sprites.h"
#include "gfx/core/view.h"
#include "gfx/gpu/gpu.h"

namespace gfx::playkit {

using pm::kPi;

// Screen point (logical pixels) of a field point.
inline double screenX(const View& v, double x) { return (x + v.camX) * v.scale + v.ox; }
inline double screenY(const View& v, double y) { return (y + v.camY) * v.scale + v.oy; }

inline double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

// A 64-unit sprite painted at the pixel size of an r-unit picture, never
// below `floor` pixels per unit (so tiny views still get a usable texture).
inline SDL_Texture* sized(const char* name, SpritePainter painter, int a, double r, const View& v,
                          double floor = 0.1) {
    return painted(name, painter, a, 0, 64, std::max(r * v.scale / 64, floor));
}
inline SDL_Texture* glowTex(const View& v, double r) { return sized("glow", paintGlow, 0, r, v); }
inline SDL_Texture* lightTex(const View& v, double r) { return sized("light", paintLight, 0, r, v); }
// The ring sprite spans 128 units.
inline SDL_Texture* ringTex(const View& v, double r) {
    return painted("ring", paintRing, 0, 0, 128, std::max(r * v.scale / 128, 0.1));
}

// Degrees of a direction, 0 = +x, 90 = down the screen.
inline double degreesOf(double x, double y) { return std::atan2(y, x) * 180 / kPi; }

// Tinted rotated copy centred on a field point, size x size field units.
inline void tintedAt(SDL_Texture* t, const View& v, game::Vec2 p, double w, double h,
                     double angle, unsigned rgb, double alpha) {
    gpuBlitTintedRotated(t, screenX(v, p.x), screenY(v, p.y), w * v.scale, h * v.scale, angle, rgb,
                         alpha, false);
}
inline void additiveAt(SDL_Texture* t, const View& v, game::Vec2 p, double w, double h,
                       double angle, unsigned rgb, double alpha) {
    gpuBlitAdditiveRotated(t, screenX(v, p.x), screenY(v, p.y), w * v.scale, h * v.scale, angle,
                           rgb, alpha, false);
}

// Fills the field rectangle (v.fieldW x 800 units at the View origin).
void fillField(const View& v, unsigned rgb, double alpha);

// xorshift32 step (shifts 13, 17, 5), the drawing code's hash generator.
inline std::uint32_t xorshift(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

}  // namespace gfx::playkit
