// The raccoon, the alley cat and the crow, assembled every frame from
// separately painted pieces: a profile raccoon with swinging legs and tail,
// a lying cat with a turning head and watching pupils, and a crow whose
// legs give way to wings as it takes off.
#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "gfx/core/sprites.h"
#include "gfx/play/bodies_internal.h"
#include "gfx/play/playkit.h"

namespace gfx {

using namespace playkit;

// The shadow pass uses the body picture alone and returns. The colour pass draws far legs, tail,
// body, then near legs, so later pieces cover earlier ones. Sideways offsets and angles are
// multiplied by d, which therefore has to be +1 or -1, while mirror flips the pictures to match.
void drawRaccoon(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    const double S = game::beastFor(e.kind).size, t = view.time, d = e.facing;
    const int mirror = e.facing < 0 ? 1 : 0;
    SDL_Texture* body = painted("coonp", paintRaccoonProfile, 0, mirror, S, view.scale);
    if (shadowPass) {
        if (castShadow) blitShadow(body, view, {e.pos.x, e.pos.y + 30}, S, 0, 0.3, 0.9);
        return;
    }
    // The bin action: a paw lifted for the hop, a tail flick for the kick.
    double lift = 0, sw = 0;
    if (e.bossState == 1) {
        // The hop's lift peaks at u = 0.25 and is back to 0 from u = 0.5 on. The kick climbs to 35
        // degrees at 0.25, whips to 35 - 66 = -31 at 0.38 and eases to 0 by 0.75. The stretches
        // meet at those times, so changing one number alone makes the tail jump.
        const double u = e.stateTime;
        if (e.styleValue < 0.5)
            lift = std::sin(std::min(2 * u, 1.0) * kPi);
        else if (u < 0.25)
            sw = 35 * std::sin(2 * kPi * u);
        else if (u < 0.38)
            sw = 35 - (u - 0.25) * 66 / 0.13;
        else
            sw = -31 * std::max(0.0, 1 - (u - 0.38) / 0.37);
    }
    const double p = 2 * kPi * e.animPhase;
    const bool walking = e.bossState != 1 && game::length(e.vel) > 12;
    // The absolute sine lifts the body twice per stride, once for each diagonal pair of legs.
    const double y = walking ? e.pos.y - 3 * std::fabs(std::sin(p)) : e.pos.y + 0.8 * std::sin(2 * t);
    const double s1 = walking ? 24 * std::sin(p + kPi) : 0, s2 = walking ? 24 * std::sin(p) : 0;
    SDL_Texture* front = painted("coonleg", paintRaccoonProfile, 1, mirror, 56, view.scale);
    SDL_Texture* hind = painted("coonleg", paintRaccoonProfile, 2, mirror, 56, view.scale);
    // Diagonal pairs: far front with near hind, far hind with near front.
    blit(front, view, legFrom({e.pos.x + 38 * d, y + 20}, d * s1, 22 * 0.9), 50.4, d * s1, 0.8);
    blit(hind, view, legFrom({e.pos.x - 46 * d, y + 22}, d * s2, 22 * 0.9), 50.4, d * s2, 0.8);
    const double wag = walking ? 7 * std::sin(5 * t) : 4.2 * std::sin(1.6 * t);
    // The rest tilt is -14 degrees. The picture's centre is placed 48 units out from the tail's
    // root at this same angle, so the tail swings about its root and not about its middle.
    const double g = d * (wag - 14 + sw), gr = g * game::kRad;
    blit(painted("coontail", paintRaccoonProfile, 3, mirror, 120, view.scale), view,
         {e.pos.x - 70 * d - 48 * d * std::cos(gr), y - 8 - 48 * d * std::sin(gr)}, 120, g, 1);
    blit(body, view, {e.pos.x, y}, S, 0, 1);
    // The near front leg shares s2 with the far hind one. The lift of up to 40 degrees never mixes
    // with a stride, because walking is false in state 1.
    const double lifted = d * (s2 - 40 * lift);
    blit(front, view, legFrom({e.pos.x + 46 * d, y + 22}, lifted, 22), 56, lifted, 1);
    blit(hind, view, legFrom({e.pos.x - 36 * d, y + 24}, d * s1, 22), 56, d * s1, 1);
    flashOver(body, view, {e.pos.x, y}, S, 0, 0.9 * e.hitFlash);
    if (e.fightPhase > 1) enragedPulse(body, view, {e.pos.x, y}, S, 0);
}

void drawCat(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    const double S = game::beastFor(e.kind).size, t = view.time;
    const double r = e.rotation, v = e.pose, c = e.charge;
    SDL_Texture* body = painted("catl", paintCatLying, 0, 0, S, view.scale);
    if (shadowPass) {
        if (castShadow) blitShadow(body, view, {e.pos.x + 8, e.pos.y + 14}, S, 0, 0.35, 1);
        return;
    }
    // Paws, pupils, eye glow and head flash are all placed from H, so they bob together with the
    // head.
    const game::Vec2 H{e.pos.x, e.pos.y + 10 - 1.2 * std::sin(1.6 * t)};
    SDL_Texture* head = painted("catl", paintCatLying, 1, 0, 240, view.scale);
    blit(body, view, e.pos, S, 0, 1);
    blit(head, view, H, 240, r, 1);
    if (v > 0.02) {
        // The paws slide up from under the head and grow to full height.
        const game::Vec2 Q = H + turned({0, 54}, r);
        // Q lies 54 units below the head centre. Scaling the height by k while putting the centre
        // the same fraction of the way from Q to H keeps that point still as the paws grow: v =
        // 0.5 gives k = 0.675 and a centre 36.45 units from Q, and v = 1 puts it on H.
        const double k = 0.35 + 0.65 * v;
        blit(painted("catl", paintCatLying, 3, 0, 240, view.scale), view, Q + (H - Q) * k, 240, r,
             std::min(3 * v, 1.0), 1, k);
    }
    // The eyes follow the head's turn and close for 0.18 s every 5.2 s.
    const double q = 6 * std::clamp(-r / 28, -1.0, 1.0);
    const double f = std::fmod(t + 1.3, 5.2);
    // This is 1 at f = 0, 0.25 at f = 0.09 and 1 again at f = 0.18, so the pupils never flatten to
    // nothing.
    const double blink = f < 0.18 ? 0.25 + 0.75 * std::fabs(f - 0.09) / 0.09 : 1;
    SDL_Texture* pupil = painted("catpupil", paintCatLying, 2, 0, 24, view.scale);
    for (int i : {-1, 1}) {
        // A head turned by -14 degrees gives q = 3. The shift is added before turning, so the
        // pupils slide along the tilted face.
        const game::Vec2 at = H + turned({40.0 * i + q, -9}, r);
        blit(pupil, view, at, 24, r, 1, 1 + 0.6 * c, (1 - 0.35 * c) * blink);
        if (c > 0.01) {
            blitAdd(bodyLight(view), view, at, 40 + 50 * c, 0, 0xFF3020, 0.9 * c);
            blitAdd(bodyLight(view), view, at, 14 * c, 0, 0xFFFFFF, 0.9 * c);
        }
    }
    flashOver(body, view, e.pos, S, 0, 0.8 * e.hitFlash);
    flashOver(head, view, H, 240, r, 0.8 * e.hitFlash);
    if (e.fightPhase > 1) enragedPulse(head, view, H, 240, r);
}

void drawCrow(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    const double S = game::beastFor(e.kind).size, t = view.time, d = e.facing;
    const double h = e.wingPose, f = e.flight;
    const int mirror = e.facing < 0 ? 1 : 0;
    SDL_Texture* body = painted("crowp", paintCrowProfile, 0, mirror, S, view.scale);
    if (shadowPass) {
        // The shadow falls away and shrinks as the crow rises.
        if (castShadow) blitShadow(body, view, {e.pos.x, e.pos.y + 50 + 60 * f}, (1 - 0.3 * f) * S, 0, 0.3, 0.9);
        return;
    }
    blitAdd(bodyLight(view), view, {e.pos.x, e.pos.y + 4}, 1.25 * S, 0, 0x7080B0, 0.42);
    const double w = 55 * f * std::sin(10 * t);
    SDL_Texture* wing = painted("crowwing", paintCrowProfile, 3, mirror, 200, view.scale);
    // The far wing goes behind the body and the near one over it, 12 degrees apart. Wings fade in
    // with f while the legs fade out, so at f = 0.5 the legs and the near wing are both at half
    // opacity.
    if (f > 0.05) blit(wing, view, {e.pos.x + 8 * d, e.pos.y - 20}, 200, -d * (w + 12), 0.8 * f);
    if (f < 0.95)
        blit(painted("crowlegs", paintCrowProfile, 2, mirror, 80, view.scale), view,
             {e.pos.x + 4 * d, e.pos.y + 48 - 14 * f}, 80, 0, 1 - f);
    blit(body, view, e.pos, S, 0, 1);
    SDL_Texture* head = painted("crowhead", paintCrowProfile, 1, mirror, 180, view.scale);
    // A positive h pushes the head forward by 8 units per unit of h, a negative one pulls it back
    // by 5.
    const game::Vec2 headAt{e.pos.x + 42 * d + 8 * d * std::max(h, 0.0) - 5 * d * std::max(-h, 0.0), e.pos.y - 28};
    // The idle nod of 4 degrees dies away as h nears 1 or -1, leaving the pose's own 35 degrees.
    const double nod = d * (35 * h + 4 * (1 - std::fabs(h)) * std::sin(3.1 * t));
    blit(head, view, headAt, 180, nod, 1);
    if (f > 0.05) blit(wing, view, {e.pos.x + 14 * d, e.pos.y - 16}, 200, -d * w, f);
    flashOver(body, view, e.pos, S, 0, 0.8 * e.hitFlash);
    flashOver(head, view, headAt, 180, nod, 0.8 * e.hitFlash);
    if (e.fightPhase > 1) enragedPulse(body, view, e.pos, S, 0);
}

}  // namespace gfx
