// The planets of the ten worlds: a lit globe painted pixel by pixel with a
// surface of its own per world, clouds on four of them, an atmosphere rim
// and halo, and a ring around three. The maps draw it as the sprite
// "planet" (a = world, b = 0, size 256) at a density of radius / 92, so the
// globe's radius is that many pixels.
//
// Pure cairo code: any thread may paint. The globe evaluates a stack of
// noise for each of 384 x 384 pixels whatever the drawn size, far more than
// a frame's budget, so screens fetch it through gfx::paintedAsync.
#pragma once

#include <cairo.h>

namespace gfx {

// Radius of the globe in the 256-unit sprite; the halo reaches 1.32 of it.
inline constexpr double kPlanetRadius = 92;

enum class PlanetRing : int { None = 0, Rocks = 1, Station = 2, Pink = 3 };

// What a world's planet wears besides its surface. World indices outside
// 0..9 are clamped.
struct PlanetLook {
    unsigned atmosphere;     // 0xRRGGBB of the rim light and the halo
    double cloudStrength;    // 0: no clouds
    unsigned cloudSeed;
    PlanetRing ring;
};
PlanetLook planetLook(int world);

// SpritePainter of a world's planet centred on the origin in a 256-unit
// square (b is ignored); below 0 paints world 0, above 9 world 9.
void paintPlanet(cairo_t* cr, int world, int b);

}  // namespace gfx
