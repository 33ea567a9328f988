// What the foe drawers of this directory share (not part of the module's
// interface): the halo textures of the body drawing, the blink visibility,
// the low-health glow and the drawers of the beast branch and of parts,
// satellites, minions and statues. Main thread only.
#pragma once

#include <SDL.h>

#include "game/vec2.h"
#include "gfx/core/view.h"

namespace game {
struct Enemy;
}

namespace gfx {

// The halos of the body drawing, painted at 40/64 of the field density
// whatever size they are drawn at; the ring at 160/128.
SDL_Texture* bodyLight(const View& v);
SDL_Texture* bodyGlow(const View& v);
SDL_Texture* bodyRing(const View& v);

// Visibility 0..1 of a blinking beast: fading out over 1.2 s, unseen to
// 3.4 s, fading in to 4.4 s; 1 when not blinking.
double blinkVisibility(double blinkTime);
// A rotated by angleDeg, then moved to `at`.
game::Vec2 turned(game::Vec2 p, double angleDeg);

// The orange glow of a mid-boss or boss below 35 % of its hit points.
void lowHealthGlow(const game::Enemy& e, const View& v);

// A boss of a painted or rigged beast (and, for now, the hand-built ones).
void drawBeast(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawPart(const game::Enemy& e, const View& v, bool shadowPass);
void drawSatellite(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawMinion(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawStatue(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawStatueBeast(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);

}  // namespace gfx
