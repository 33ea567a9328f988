// What the renderer's own files share (not part of the module's
// interface): the per-frame values drawWorld sets before any foe is drawn,
// the body, shot, beam and bullet passes it calls, and its colour and
// whirl helpers. Main thread only.
#pragma once

#include <cairo.h>

#include "game/vec2.h"
#include "gfx/core/view.h"

namespace game {
class World;
struct Enemy;
}  // namespace game

namespace gfx {

// Set by drawWorld at the start of every frame (before any foe is drawn).
struct FrameState {
    game::Vec2 playerPos;
    double whirl = 0;                 // boss whirl strength this frame, 0 without
    game::Vec2 whirlAt{300, 200};     // its centre; kept from frame to frame
};
FrameState& frameState();

// Hue in degrees on the full-saturation wheel, each channel mapped to
// 90..255: 0xRRGGBB.
unsigned hueColor(double deg);
// Position of whirl ghost k of point p around the frame's whirl centre.
game::Vec2 whirlGhost(game::Vec2 p, int k, double time, double phase);

// The night's light map: its context and the map itself, w x h device
// pixels over the field (the darkness and a light for every bullet, shot,
// the ship, its drones and the beast).
struct NightCtx {
    const game::World* world = nullptr;
    View view;        // origin (0, 0), clock = drawWorld's time
    double night = 0;
};
SDL_Texture* nightLightMap(const NightCtx& ctx, int w, int h);

// One foe in one pass: (true, true) its shadow, (false, false) its body.
void drawEnemyBody(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
// The player's shots, the shadow of the ship, the beams and enemy bullets.
void drawShots(const game::World& w, const View& v);
void drawShipShadow(const game::World& w, const View& v, double t);
void drawBeams(const game::World& w, const View& v);
void drawBullets(const game::World& w, const View& v);

}  // namespace gfx
