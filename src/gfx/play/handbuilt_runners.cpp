// The hyena, buffalo and rat, assembled every frame from separately painted
// pieces so that jaws, heads, legs and tails can move. The buffalo and rat
// drawers also draw their running minions at a smaller scale.
#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "game/field.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/bodies_internal.h"
#include "gfx/play/playkit.h"

namespace gfx {

using namespace playkit;

namespace {

// q turned about p by a degrees.
game::Vec2 about(game::Vec2 q, game::Vec2 p, double a) { return p + turned(q - p, a); }

// The two rows of six share this table through i % 6, so tooth 7 takes entry 1 and is 34 units
// across.
constexpr double kToothSize[6] = {26, 34, 26, 26, 34, 26};

// The buffalo's head piece, in the body's units, reaches x = 146 with its
// hairs: in a sprite the body's size (half 135) its snout would be cut
// flat, so it gets a sprite with room to spare, drawn in the same units.
constexpr double kBisonHeadRoom = 300.0 / 270.0;

}  // namespace

// Angles are worked out for a beast with f = 1 and multiplied by f where they are used, so the
// mirrored hyena opens its mouth the same way. The shadow pass needs only the head and jaw and
// returns before the mouth, teeth and flashes.
void drawHyena(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    const double S = game::beastFor(e.kind).size, t = view.time;
    const double f = e.runSide < 1 ? 1 : -1;
    const int mirror = f < 0 ? 1 : 0;
    const double v = e.pose;
    // Opening the mouth tips the head back while the jaw drops further the other way. With v = 1,
    // no rotation and no sway, h is -9 and j is 37, a gape of 46 degrees. The id shifts the sway,
    // so two hyenas do not nod in step.
    const double h = e.rotation - 9 * v + 2 * std::sin(e.id + 1.3 * t);
    const double j = h + 46 * v;
    const double k = 1 + 0.012 * std::sin(2 * t);
    const game::Vec2 P{e.pos.x - 40 * f, e.pos.y + 14};
    // A picture turns about its own centre, so that centre must also be carried round the hinge P
    // by the same angle. Without this the head and jaw would spin in place and come apart at the
    // hinge.
    const game::Vec2 headAt = about(e.pos, P, h * f), jawAt = about(e.pos, P, j * f);
    SDL_Texture* head = painted("hyhead", paintHyenaHead, 0, mirror, S, view.scale);
    SDL_Texture* jaw = painted("hyhead", paintHyenaHead, 1, mirror, S, view.scale);
    if (shadowPass) {
        if (!castShadow) return;
        blitShadow(head, view, headAt, k * S, h * f, 0.3, 0.92);
        blitShadow(jaw, view, jawAt, k * S, j * f, 0.3, 0.92);
        return;
    }
    blit(head, view, headAt, k * S, h * f, 1);
    if (v > 0.02) {
        // 25.3 is 0.55 of the 46 degree gape, which keeps this piece just past halfway between
        // head and jaw. It fades in with the opening and is solid from v = 0.25.
        const double a2 = f * (25.3 * v + h);
        SDL_Texture* mouth = painted("hyhead", paintHyenaHead, 2, mirror, S, view.scale);
        blit(mouth, view, about(e.pos, P, a2), k * S, a2, std::min(4 * v, 1.0));
    }
    const auto teeth = [&](int from, double angle) {
        SDL_Texture* fang = painted("hyfang", paintHyenaFang, from < 6 ? 0 : 1, 0, 24, 1.8 * view.scale);
        for (int i = from; i < from + 6; ++i) {
            // A tooth shot off grows back as its timer runs out.
            const double T = e.partTimers[static_cast<std::size_t>(i)];
            // With T = 0.6 the tooth has a quarter of its size. A timer above 0.8 gives a negative
            // s, which the next test also skips.
            const double s = T <= 0 ? 1 : 1 - T / 0.8;
            if (s <= 0.02) continue;
            const game::Vec2 tooth = game::profileTooth(i);
            // The tooth's x is mirrored before the turn because the angle passed in already
            // carries the sign of f.
            const game::Vec2 at = about({e.pos.x + f * tooth.x, e.pos.y + tooth.y}, P, angle);
            blit(fang, view, at, kToothSize[i % 6] * s, angle, 1);
        }
    };
    // Teeth 0 to 5 follow the head and are painted before the jaw, which covers them where they
    // overlap. Teeth 6 to 11 follow the jaw and must come after it.
    teeth(0, h * f);
    blit(jaw, view, jawAt, k * S, j * f, 1);
    teeth(6, j * f);
    flashOver(head, view, headAt, k * S, h * f, 0.9 * e.hitFlash);
    flashOver(jaw, view, jawAt, k * S, j * f, 0.9 * e.hitFlash);
    if (e.fightPhase > 1) enragedPulse(head, view, headAt, S, h * f);
    if (v > 0.05)
        blitAdd(bodyLight(view), view, about({e.pos.x + 70 * f, e.pos.y + 44}, P, j * f / 2), 130 * v, 0,
                0xFF6020, 0.8 * v);
}

// Paint order gives the depth: far legs, body, head, then near legs. The shadow is cast by the
// body picture alone and stays at pos, so it does not bob with the gait.
void drawBison(const View& view, const BisonPose& pose, bool shadowPass, bool castShadow) {
    const game::Vec2 pos = pose.run.pos;
    const double size = pose.run.size, gait = pose.run.gait, flash = pose.run.flash;
    const bool idle = pose.idle, enraged = pose.run.enraged;
    const double t = view.time, F = pose.run.facing, S = pose.run.scale;
    const int mirror = F < 0 ? 1 : 0;
    SDL_Texture* body = painted("bison", paintBisonBody, 0, mirror, size, S * view.scale);
    if (shadowPass) {
        if (castShadow) blitShadow(body, view, {pos.x, pos.y + 30 * S}, size * S, 0, 0.32, 0.9);
        return;
    }
    // One gait cycle is a full turn of a. The body's lift uses the absolute sine, so it rises
    // twice per cycle, and the head nods twice as well through sin(2a).
    const double a = 2 * kPi * gait * 1.3;
    double y = 0, I = 0, H = 0;
    if (!idle) {
        y = pos.y - 6 * S * std::fabs(std::sin(a)) + 1.2 * S * std::sin(2 * t);
        I = 10 + 6 * std::sin(2 * a);
        H = 1;
    } else {
        // A toss of the head every 1.1 s of pawing.
        y = pos.y + 1.2 * S * std::sin(2 * t);
        // The toss starts at -14 degrees and dies away quickly: 0.3 s into each 1.1 s round it is
        // down to about -1.7.
        I = 8 + 6 * std::sin(1.7 * t) - 14 * std::exp(-7 * std::fmod(pose.pawClock, 1.1));
    }
    I *= F;
    SDL_Texture* hind = painted("bisonleg", paintBisonLeg, 0, 0, 80, S * view.scale);
    SDL_Texture* front = painted("bisonleg", paintBisonLeg, 1, 0, 80, S * view.scale);
    const auto leg = [&](SDL_Texture* tex, double g, game::Vec2 hip, double far) {
        // The far factor shrinks the leg's reach and its picture together, so a smaller far leg
        // still hangs from its hip.
        const double L = 28 * far * S;
        blit(tex, view, legFrom(hip, g, L), 80 * far * S, g, far < 1 ? 0.85 : 1);
    };
    // The four legs swing a quarter cycle apart: far hind at 0, far front at a half, near hind at
    // a quarter, near front at three quarters. H is 0 when idle, which leaves the hind legs and
    // the far front leg upright.
    leg(hind, 32 * F * H * std::sin(a), {pos.x - 72 * F * S, y + 34 * S}, 0.92);
    leg(front, 32 * F * H * std::sin(a + kPi), {pos.x + 50 * F * S, y + 34 * S}, 0.92);
    const game::Vec2 B{pos.x, y};
    blit(body, view, B, size * S, 0, 1);
    const double headSize = kBisonHeadRoom * size;
    SDL_Texture* head = painted("bison", paintBisonBody, 1, mirror, headSize, S * view.scale);
    // The head is painted in the body's frame, so its centre is the body's centre carried round
    // the neck point. At I = 0 it falls exactly on B.
    const game::Vec2 headAt = about(B, {pos.x + 82 * F * S, y + 6 * S}, I);
    blit(head, view, headAt, headSize * S, I, 1);
    leg(hind, 32 * F * H * std::sin(a + kPi / 2), {pos.x - 56 * F * S, y + 34 * S}, 1);
    // Pawing moves the near front hoof alone.
    const double paw = idle ? F * (22 * std::sin(9 * t) - 6) : 32 * F * H * std::sin(a + 3 * kPi / 2);
    leg(front, paw, {pos.x + 66 * F * S, y + 34 * S}, 1);
    flashOver(body, view, B, size * S, 0, 0.9 * flash);
    flashOver(head, view, headAt, headSize * S, I, 0.9 * flash);
    if (enraged) enragedPulse(body, view, B, size * S, 0);
}

// The tail and limbs are placed in the rat's own frame and turned with it by local. The shadow
// pass returns before the clip is set, so the clip is changed only on the path that restores it at
// the end.
void drawRat(const View& view, const RatPose& pose, bool shadowPass, bool castShadow) {
    const game::Vec2 pos = pose.run.pos;
    const double size = pose.run.size, gait = pose.run.gait, flash = pose.run.flash;
    const bool walking = pose.walking, enraged = pose.run.enraged;
    const RatTail& tail = pose.tail;
    const game::Vec2* hole = pose.hole;
    const double t = view.time, F = pose.run.facing, S = pose.run.scale, r = pose.rotation;
    const int side = F >= 0 ? 1 : -1;
    const int mirror = F < 0 ? 1 : 0;
    const double a = 2 * kPi * gait * 1.6;
    // The bob is added to each part's y before local turns it, so a tilted rat bobs along its own
    // upright axis.
    const double b = (walking ? -5 * std::fabs(std::sin(a)) : 0.8 * std::sin(2.4 * t)) * S;
    const auto local = [&](game::Vec2 q) { return pos + turned(q, r); };
    SDL_Texture* body = painted("ratp", paintRatProfile, 0, mirror, size, S * view.scale);
    if (shadowPass) {
        // A rat in a manhole casts no shadow.
        if (castShadow && !hole) blitShadow(body, view, {pos.x, pos.y + 26 * S}, size * S, r, 0.3, 0.9);
        return;
    }
    // The clip is a column 104 units wide, from the top of the view down to 6 units below the
    // hole's centre. For a hole at y = 100 whatever reaches below y = 106 is cut, which hides the
    // part of the rat still underground. The height is held at 0 for a hole above the view.
    if (hole)
        gpuSetClip((hole->x - 52 + view.camX) * view.scale + view.ox, view.oy, 104 * view.scale,
                   std::max(0.0, (hole->y + 6 + view.camY) * view.scale));
    SDL_Texture* front = painted("ratleg", paintRatProfile, 1, mirror, 50, S * view.scale);
    SDL_Texture* hind = painted("ratleg", paintRatProfile, 2, mirror, 50, S * view.scale);
    const auto leg = [&](SDL_Texture* tex, game::Vec2 hip, double g, double far) {
        const double angle = g * F + r;
        blit(tex, view, legFrom(local(hip), angle, 16 * far * S), 50 * far * S, angle, far < 1 ? 0.8 : 1);
    };
    // Front and hind legs of one side swing in opposition, and the near pair runs 0.12 of a cycle
    // ahead of the far pair.
    leg(front, {40 * F * S, 18 * S + b}, walking ? 30 * std::sin(a) : 0, 0.9);
    leg(hind, {-50 * F * S, 22 * S + b}, walking ? 30 * std::sin(a + kPi) : 0, 0.9);

    // The number of pieces follows the length, so a tail at 0.5 has 22. When n is 0 the loop does
    // not run, and the division by n is never reached.
    const int n = static_cast<int>(44 * tail.length);
    const double curl = tail.curl + (walking ? -14 : 8);
    const double omega = walking ? 9 : 2.6, amp = walking ? 4 : 6;
    SDL_Texture* plain = painted("rattail", paintRatProfile, 3, 0, 20, S * view.scale);
    SDL_Texture* marked = painted("rattail", paintRatProfile, 4, 0, 20, S * view.scale);
    game::Vec2 prev = game::ratTailPoint(side, tail.wag, tail.length, curl, 0);
    for (int i = 1; i <= n; ++i) {
        const double u = static_cast<double>(i) / n;
        const game::Vec2 p = game::ratTailPoint(side, tail.wag, tail.length, curl, u);
        // A ripple runs down the tail; a tail swung all the way is taut.
        const double w = std::sin(omega * t - 5 * u) * amp * u * (1 - std::fabs(tail.wag));
        // The direction comes from two points of the unrippled curve, which is why prev keeps p
        // and not q. Turned a quarter and divided by its length it gives the sideways shift; the
        // floor on len prevents a division by zero when two points coincide.
        const game::Vec2 d = p - prev;
        const double len = std::max(game::length(d), 1e-6);
        const game::Vec2 q = p + game::Vec2{-d.y, d.x} * (w / len);
        prev = p;
        blit(i % 4 == 0 ? marked : plain, view, local({q.x * S, q.y * S + b}),
             (7.5 - 5.6 * u) * 20 / 9 * S, 0, 1);
    }

    // The body goes over the far legs and the tail's root, and the near legs go over the body.
    const game::Vec2 at = local({0, b});
    blit(body, view, at, size * S, r, 1);
    leg(front, {48 * F * S, 20 * S + b}, walking ? 30 * std::sin(a + 0.24 * kPi) : 0, 1);
    leg(hind, {-40 * F * S, 24 * S + b}, walking ? 30 * std::sin(a + 1.24 * kPi) : 0, 1);
    flashOver(body, view, at, size * S, r, 0.9 * flash);
    if (enraged) enragedPulse(body, view, at, size * S, r);
    // The clip outlasts this call, so the whole field must be restored or whatever is drawn next
    // would be cut to the hole's column.
    if (hole) gpuSetClip(view.ox, view.oy, view.fieldW * view.scale, 800 * view.scale);
}

// The scale is not set here and keeps its default; callers pick the facing because the bosses
// derive it differently.
RunnerPose bossRun(const game::Enemy& e, double facing) {
    return {.pos = e.pos,
            .facing = facing,
            .size = game::beastFor(e.kind).size,
            .gait = e.animPhase,
            .flash = e.hitFlash,
            .enraged = e.fightPhase > 1};
}

void drawBisonBoss(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    // While it paws it faces the far side of a fixed mark, whatever its run.
    const double facing = e.bossState == 0 ? (e.pos.x < 300 ? 1 : -1) : (e.facing < 1 ? -1 : 1);
    drawBison(view,
              {.run = bossRun(e, facing),
               .idle = e.bossState == 0,
               .pawClock = e.stateTime},
              shadowPass, castShadow);
}

void drawRatBoss(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    // drawRat receives a pointer into this local array and uses it only during the call.
    game::Vec2 holes[6];
    const int n = game::burrowHoles(e.kind, holes, view.fieldW);
    // Only a manhole that exists clips the rat; any other index draws it whole.
    const bool inHole = e.peeking && e.targetIndex >= 0 && e.targetIndex < n;
    // In state 0 the legs run for the first 0.95 s only, then the rat stands.
    const bool walking = e.bossState == 1 || e.bossState == 3 || (e.bossState == 0 && e.stateTime < 0.95);
    drawRat(view,
            {.run = bossRun(e, e.facing),
             .walking = walking,
             .rotation = e.rotation,
             .tail = {.wag = e.tailWag, .length = e.tailLength, .curl = e.tailCurl},
             .hole = inHole ? &holes[e.targetIndex] : nullptr},
            shadowPass, castShadow);
}

}  // namespace gfx
