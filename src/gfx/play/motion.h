// The motion warp: painted creature pictures come alive by being drawn as a
// grid of cells whose corners move every frame (breathing, wing beats, a
// swaying tail, swimming, a bobbing head, stepping legs, a crouch). Every
// picture faces up its texture, head at small v, tail at large v, so the
// moving regions are fixed bands. Main thread for the blits; motionWarp and
// beastMotion are pure.
#pragma once

#include <SDL.h>

#include "game/vec2.h"
#include "gfx/core/view.h"

namespace gfx {

// Amplitudes are fractions of the sprite's size, frequencies cycles per
// second. A plain value built on the stack for each draw.
struct Motion {
    double time = 0;        // seconds
    double phase = 0;       // cycles added to the time
    double breatheAmp = 0, breatheFreq = 0;
    double wingAmp = 0, wingFreq = 0, wingEdge = 0;  // wingEdge: |u - 0.5| where the wings start
    double tailAmp = 0, tailFreq = 0;
    double swimAmp = 0;
    double headBobAmp = 0, headBobFreq = 0;
    double legAmp = 0, legFreq = 0;
    double squash = 0;      // 0..1 crouch of the upper body
};

// The warp callback of gpuBlitWarped: displacement at texture point (u, v)
// in fractions of the width and height; ctx is a const Motion*.
void motionWarp(double u, double v, const void* ctx, double* dx, double* dy);

// World-space warped blits: a square of size field units centred on pos.
void blitMoving(SDL_Texture* t, const View& v, game::Vec2 pos, double size, double angleDeg,
                double alpha, const Motion& m, int grid);
void blitAddMoving(SDL_Texture* t, const View& v, game::Vec2 pos, double size, double angleDeg,
                   unsigned rgb, double alpha, const Motion& m, int grid);
// A black copy sizeFactor times as large, centred on pos + offset.
void blitShadowMoving(SDL_Texture* t, const View& v, game::Vec2 pos, double size, double angleDeg,
                      double alpha, double sizeFactor, const Motion& m, int grid,
                      game::Vec2 offset);

// The tuned motion of a beast index (time and phase 0: the caller sets them).
Motion beastMotion(int beast);

}  // namespace gfx
