// The deep-space scene behind the menu screens and the tunnel, and its
// pictures: a drifting nebula, a tilted spiral galaxy, 420 twinkling stars,
// a ringed gas giant with a circling moon, falling dust, a UFO now and then
// and a shooting star every 9 s. screens::drawBackdrop (screens.h) draws it
// from the window size, the GPU scale and the clock alone; it keeps no
// state between frames.
//
// Threads: the four big pictures (nebula, galaxy, planet, ring halves) are
// painted on the painter threads and touch nothing but their own surface;
// the moon and the UFO are sprites painted on the main thread. Everything
// else here is main-thread only.
//
// These painters are the backdrop's own; they are not the star map's
// gfx::paintPlanet nor the ring sprite gfx::paintRing.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "game/vec2.h"

namespace screens::sky {

// A fixed pseudo-random number in [0, 1) for an index and a salt: every
// random choice of the scene is one.
double hashUnit(int index, int salt);

// Per-pixel painters for the painter threads. They write the target image
// surface's pixels directly (device pixels, premultiplied) whatever the
// transformation, and leave a surface without pixel data untouched.
// The nebula, asked at 1024 x 576, is opaque; its 2600 faint star dots are
// the one exception to per-pixel writing: 1 x 1 squares in user units.
void paintNebula(cairo_t* cr);
void paintGalaxy(cairo_t* cr);
// The gas giant (disc radius 1/1.2 of the half-width) and its halo, square.
void paintPlanet(cairo_t* cr);
// One half of the ring, at a 4 : 1.6 aspect: the near, lower half when
// front, else the far one (which also holds the pixels right on the line).
void paintRing(cairo_t* cr, bool front);
// One premultiplied ARGB32 ring pixel at (x, y) in planet radii (x across
// -2..2, y down -0.8..0.8), as paintRing writes it.
std::uint32_t ringAt(double x, double y, bool front);

// Sprite painters (gfx::painted, main thread). The moon fills the surface
// with a disc; the UFO is a dark triangle for variant 1 and a white capsule
// for any other value, in 64-unit sprite space.
void paintMoon(cairo_t* cr, int a, int b);
void paintUfo(cairo_t* cr, int variant, int b);

// Device-pixel sizes of the planet and ring textures for a window h logical
// pixels high at GPU scale g: painted at 0.7 and 0.6 of their shown size.
struct PlanetTextures {
    int planetPx = 64;
    int ringW = 64, ringH = 32;
};
PlanetTextures planetTextures(double h, double gpuScale);

// The UFO of the window w x h at time t. It visits at most once per 40 s
// cycle, for 4.6 s, hovering above the planet, hopping twice and warping
// away. Positions are in backdrop view units (800 to the window height).
struct Ufo {
    bool shown = false;
    int cycle = 0;          // trunc(t / 40)
    double tau = 0;         // seconds into the visit
    int route = 0;          // 0 leaves left, 1 right, 2 up
    int variant = 0;        // 1 the triangle, 0 the capsule
    game::Vec2 pos;         // where it is drawn
    game::Vec2 dir;         // its warp direction
    double stretch = 1;     // along the warp, 1 before it
    double opacity = 1;
};
Ufo ufoAt(double t, double w, double h);

}  // namespace screens::sky
