// The meteor rhino and the star stag, assembled every frame from painted
// pieces: the rhino in profile, tilting into its charges with a head that
// looks for the ship; the stag from the front, its head on a stretching
// neck above the torso, its antlers pitching and foreshortening.
#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "gfx/core/sprites.h"
#include "gfx/play/bodies_internal.h"
#include "gfx/play/playkit.h"
#include "gfx/play/render_internal.h"

namespace gfx {

using namespace playkit;

// Body and head follow the tilt A, and the head also turns by H about the neck point P. Anything
// fixed to the head has to use A + H and the push, or it drifts off when the head moves.
void drawRhino(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    const double S = game::beastFor(e.kind).size, t = view.time;
    const double F = e.facing < 0 ? -1 : 1;
    const double k = S / 270;  // offsets are those of a 270-unit rhino
    const int s = e.bossState;
    const double v = e.pose;
    const bool charging = s >= 3 && (e.chargeDir.x != 0 || e.chargeDir.y != 0);
    // Taking the absolute x and multiplying by F mirrors the angle of a leftward charge, so the
    // rhino never tips over onto its back.
    const double tilt = charging ? F * degreesOf(std::fabs(e.chargeDir.x), e.chargeDir.y) : 0;
    const double g = 2 * kPi * 1.1 * e.animPhase;
    const double m = s == 0 || s >= 3 ? 1 : 0;  // no gait while it stamps or vanishes
    const double A = tilt + 2 * m * std::sin(g);
    // The body rises twice per gait cycle. The shadow is placed from the raw position, so it stays
    // level while the body bobs.
    const game::Vec2 B{e.pos.x, e.pos.y - 5 * m * k * std::fabs(std::sin(g))};
    const int mirror = F < 0 ? 1 : 0;
    SDL_Texture* body = painted("rhino", paintRhinoProfile, 0, mirror, S, view.scale);
    if (shadowPass) {
        if (castShadow) blitShadow(body, view, {e.pos.x, e.pos.y + 40 * k}, S, A, 0.32, 0.9);
        return;
    }
    const game::Vec2 P = B + turned(game::Vec2{38.4 * F, -28} * k, A);
    double look = 0;
    if (s > 0) {
        const game::Vec2 ship = frameState().playerPos;
        // The ship's direction is mirrored into a right-facing frame, then the body's own tilt is
        // taken off. With A = 0 and the ship level with P straight ahead, the result is 0 - 30 =
        // -30, just inside the lower limit. In state 0 the head does not track at all.
        look = std::clamp(degreesOf(F * (ship.x - P.x), ship.y - P.y) - F * A - 30, -32.0, 34.0);
    }
    const double nod = s == 1 ? 14 + 0.4 * look + 6 * std::sin(9 * t) : look + 4 * m * std::sin(2 * g);
    const double H = F * (nod - 10 * v);
    const game::Vec2 push = game::Vec2{std::cos(A * game::kRad), std::sin(A * game::kRad)} * (F * 16 * v * k);
    // Head and body pictures share the size S, and with H = 0 and v = 0 they share the centre B
    // too. Swinging that centre about P by H keeps the neck joint closed; the push then slides the
    // head along the body's axis.
    const game::Vec2 headAt = P + turned(B - P, H) + push;
    SDL_Texture* head = painted("rhino", paintRhinoProfile, 1, mirror, S, view.scale);
    SDL_Texture* front = painted("rhinoleg", paintRhinoProfile, 2, 0, 80, view.scale);
    SDL_Texture* hind = painted("rhinoleg", paintRhinoProfile, 3, 0, 80, view.scale);
    // The size and the hip-to-centre distance shrink by the same lambda, so a far leg still hangs
    // from its hip. The pictures are not mirrored; F in the hip offset and the swing carries the
    // facing.
    const auto leg = [&](SDL_Texture* tex, double qx, double swing, bool far) {
        const double lambda = far ? 0.837 : 0.9;
        const game::Vec2 hip = B + turned(game::Vec2{qx * F, 17} * k, A);
        blit(tex, view, legFrom(hip, swing, 28 * k * lambda), 80 * k * lambda, swing, far ? 0.82 : 1);
    };
    // The four legs run a quarter cycle apart: far hind at 0, near hind at a quarter, far front at
    // a half and near front at three quarters.
    leg(hind, -93, A + 26 * m * F * std::sin(g), true);
    leg(front, 18.6, A + 26 * m * F * std::sin(g + kPi), true);
    blit(body, view, B, S, A, 1);
    blit(head, view, headAt, S, A + H, 1);
    leg(hind, -76.8, A + 26 * m * F * std::sin(g + kPi / 2), false);
    // Stamping, the near front hoof paws.
    leg(front, 34.8, s == 1 ? A + F * (24 * std::sin(10 * t) - 4) : A + 26 * m * F * std::sin(g + 3 * kPi / 2), false);
    if (e.hitFlash > 0) {
        blitAdd(body, view, B, S, A, 0xFFE0C0, 0.35 * e.hitFlash);
        blitAdd(head, view, headAt, S, A + H, 0xFFE0C0, 0.35 * e.hitFlash);
    }
    if (e.fightPhase > 1) enragedPulse(body, view, B, S, A);
    if (s > 2)
        blitAdd(bodyLight(view), view, P + turned(game::Vec2{84.6 * F, -45} * k, A + H) + push, 40 + 40 * v, 0,
                0xFF9A40, 0.5 + 0.4 * v);
}

// The torso and legs stand at e.home while e.pos is the head, and the neck is stretched between
// the two. A fades the pieces in over the first 2.2 seconds.
void drawStag(const game::Enemy& e, const View& view, bool shadowPass, bool /*castShadow*/) {
    if (shadowPass) return;  // it stands in its own glow
    const double t = view.time;
    const double A = std::clamp(e.age / 2.2, 0.0, 1.0);
    const game::Vec2 G = e.home;
    const double sway = 3.5 * std::sin(0.9 * t);
    SDL_Texture* light = bodyLight(view);
    blitAdd(light, view, {G.x, G.y - 10}, 420, 0, 0xFFA050, 0.28 * A);
    blitAdd(light, view, {G.x, G.y - 10}, 200, 0, 0xFFE0A0, 0.25 * A);
    // The arrival light shrinks from 600 units at A = 0 to 100 as it fades out.
    if (A < 1) blitAdd(light, view, {G.x, G.y + 60}, 500 * (1.2 - A), 0, 0xC8D8FF, 0.8 * (1 - A));

    SDL_Texture* leg = painted("stag", paintStagFront, 5, 0, 160, 0.8 * view.scale);
    // A pitch of 40 degrees or less gives 0, 90 gives 0.5, and 140 or more gives 1, spreading the
    // legs by up to 9 extra degrees each.
    const double splay = std::clamp((e.antlerPitch - 40) / 100, 0.0, 1.0);
    for (int i : {-1, 1}) {
        // Each leg stamps for half a second every 4.2 s, the two 2.1 s apart.
        const double f = std::fmod(t + (i == 1 ? 2.1 : 0), 4.2);
        // The stamp peaks at f = 0.25, when the leg is drawn in from 70 to 60, turned 10 degrees
        // outward and shortened by 12 percent.
        const double kappa = f < 0.5 ? std::sin(2 * kPi * f) : 0;
        const double len = 70 - 10 * kappa;
        const double gamma = (9 * splay + 2) * i - 1.2 * sway + 10 * kappa * i;
        const double gr = gamma * game::kRad;
        blit(leg, view, {G.x + sway + 17.6 * i - 0.8 * len * std::sin(gr), G.y + 157.2 + 0.8 * len * std::cos(gr)}, 128,
             gamma, A, 1, 1 - 0.12 * kappa);
    }
    const double breathe = 1 + 0.012 * std::sin(1.6 * t);
    blit(painted("stag", paintStagFront, 0, 0, 300, 0.8 * view.scale), view, {G.x + sway, G.y + 146}, 240,
         -0.4 * sway, A, breathe, breathe);
    const game::Vec2 neckRoot{G.x, G.y + 50};
    const game::Vec2 D = e.pos - neckRoot;
    const double dist = game::length(D);
    // Very close to the root the direction means little, so the neck is left out. The picture has
    // its natural length at a distance of 116, since (116 + 40) / 156 = 1.
    if (dist > 8)
        blit(painted("stag", paintStagFront, 4, 0, 160, view.scale), view, neckRoot + D * 0.5, 160,
             degreesOf(D.x, D.y) - 90, A, 1, std::max(0.4, (dist + 40) / 156));

    // c is 1 at pitch 0, 0 at 90 and -1 at 180. It moves the antlers' centre from 174.5 above the
    // head centre through 48 above to 78.5 below, picks the picture by its sign and flattens it by
    // its size, with a floor of 0.02.
    const double c = std::cos(e.antlerPitch * game::kRad);
    const auto antlers = [&] {
        for (int i : {-1, 1}) {
            SDL_Texture* tex = painted("stagant", paintStagFront, c >= 0 ? 2 : 3, i < 0 ? 1 : 0, 300, 1.15 * view.scale);
            blit(tex, view, e.pos + turned({135.0 * i, -48 - 126.5 * c}, e.rotation), 345, e.rotation, A, 1,
                 std::max(std::fabs(c), 0.02));
        }
        // The tine lights use the same 1.15 scale, the same base 48 units up and the signed c, so
        // they stay on the antlers at every pitch.
        if (e.charge <= 0.01) return;
        for (int i : {-1, 1})
            for (const game::Vec2& tine : game::kStagTines)
                blitAdd(light, view, e.pos + turned({(1.15 * tine.x + 20) * i, 1.15 * c * tine.y - 48}, e.rotation),
                        26 + 30 * e.charge, 0, 0x9AC8FF, 0.8 * e.charge);
    };
    // Raised or lowered far enough, the antlers come in front of the head.
    if (c >= 0.3) antlers();
    const double p = e.antlerPitch;
    // The head is shortest at pitch 90, at 0.7 of its height. The range check keeps the sine from
    // going negative, which would stretch the head instead.
    const double squash = p >= 0 && p <= 180 ? 1 - 0.3 * std::sin(p * game::kRad) : 1;
    SDL_Texture* head = painted("stag", paintStagFront, 1, 0, 160, view.scale);
    blit(head, view, e.pos, 160, e.rotation, A, 1, squash);
    if (e.hitFlash > 0) blitAdd(head, view, e.pos, 160, e.rotation, 0xFFE8D0, 0.4 * e.hitFlash, 1, squash);
    if (e.fightPhase > 1)
        blitAdd(head, view, e.pos, 160, e.rotation, 0xFF3018, 0.08 * std::sin(6.5 * t) + 0.12, 1, squash);
    // Exactly one of the two calls runs. Up to a pitch of about 72 degrees the antlers are drawn
    // first and the head covers them; beyond that they are drawn here, over the head and its
    // flash.
    if (c < 0.3) antlers();
}

}  // namespace gfx
