// The opossum and the bulldog, assembled every frame from painted pieces:
// the opossum in profile with its long tail (its pups too, smaller), behind
// a smoke screen at the start of its fight; the bulldog from the front,
// chained to two posts, pixelated while it materialises.
#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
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

// Block edge in field units of the bulldog's picture in the four steps of
// its entry.
constexpr double kBlocks[4] = {40, 22, 12, 6};

// Opacity climbs to full in 0.35 s, holds until 1.4 s and falls to nothing at 5.6 s; at 3.5 s it
// is one half. Every puff is computed from its index and the age, so no state is kept between
// frames.
void smokeScreen(const game::Enemy& e, const View& view) {
    const double age = e.age;
    if (age >= 6) return;
    const double A = age < 0.35 ? age / 0.35 : std::clamp(1 - (age - 1.4) / 4.2, 0.0, 1.0);
    for (int i = 0; i < 34; ++i) {
        // The fractional parts of multiples of the golden ratio scatter the puffs across the width
        // without clumps: puff 1 falls at 0.618 of it and puff 2 at 0.236.
        const double golden = 0.6180339 * i;
        const double x = (view.fieldW - 40) * (golden - std::floor(golden)) + 20 + 14 * std::sin(0.7 * age + i);
        // Six rows start 50 units apart, and the puffs rise at 6, 10 or 14 units a second
        // depending on i % 3, so the rows soon break up.
        const double y = 50 * (i % 6) + 30 - (4 * (i % 3) + 6) * age + 10 * std::cos(0.5 * age + 1.3 * i);
        // The side is already in screen pixels here, as the blit below takes it unscaled. A puff
        // starts 210 to 330 units wide and grows by a tenth of that each second.
        const double side = (40 * (i & 3) + 210) * (1 + 0.1 * age) * view.scale;
        SDL_Texture* puff = painted("smoke", paintSmoke, i & 3, 0, 64, std::max(0.1, 60 * view.scale / 64));
        gpuBlitTintedRotated(puff, screenX(view, x), screenY(view, y), side, side, (i + 8) * age + 37 * i,
                             i % 3 == 0 ? 0x5E5E66 : 0x8A8A92, 0.95 * A, false);
    }
}

}  // namespace

// Both passes share the body picture, and alpha fades the shadow along with the pieces. The far
// legs and tail are painted before the body, so it hides where they join, and the near legs come
// last.
void drawOpossum(const View& view, const OpossumPose& pose, bool shadowPass, bool castShadow) {
    const game::Vec2 pos = pose.run.pos;
    const double size = pose.run.size, gait = pose.run.gait, flash = pose.run.flash, alpha = pose.alpha;
    const bool walking = pose.walking, enraged = pose.run.enraged;
    const double t = view.time, S = pose.run.scale, F = pose.run.facing;
    const int mirror = F < 0 ? 1 : 0;
    SDL_Texture* body = painted("opop", paintOpossumProfile, 0, mirror, size, S * view.scale);
    if (shadowPass) {
        if (castShadow) blitShadow(body, view, {pos.x, pos.y + 28 * S}, size * S, 0, 0.3 * alpha, 0.9);
        return;
    }
    const double a = 2 * kPi * gait;
    const double y = walking ? pos.y - 3 * S * std::fabs(std::sin(a)) : pos.y + 0.8 * S * std::sin(2.2 * t);
    // Diagonal legs share a swing: s1 drives the far front and near hind, s2 the far hind and near
    // front. The two are half a cycle apart.
    const double s1 = walking ? 24 * std::sin(a + kPi) : 0, s2 = walking ? 24 * std::sin(a) : 0;
    SDL_Texture* front = painted("opoleg", paintOpossumProfile, 1, mirror, 50, S * view.scale);
    SDL_Texture* hind = painted("opoleg", paintOpossumProfile, 2, mirror, 50, S * view.scale);
    const auto leg = [&](SDL_Texture* tex, double hipX, double g, double far) {
        blit(tex, view, legFrom({pos.x + hipX * F * S, y + 22 * S}, F * g, 16 * far * S), 50 * far * S, F * g,
             (far < 1 ? 0.8 : 1) * alpha);
    };
    leg(front, 40, s1, 0.9);
    leg(hind, -50, s2, 0.9);
    // The tail: 36 segments curling down from its root, furred near the body.
    SDL_Texture* bare = painted("opotail", paintOpossumProfile, 3, 0, 20, S * view.scale);
    SDL_Texture* furred = painted("opotail", paintOpossumProfile, 4, 0, 20, S * view.scale);
    const double omega = walking ? 5 : 1.8;
    // The root is in unscaled body units with the opossum facing right. Scale and facing are
    // applied only when a segment is drawn, so the curve is worked out once for both sides.
    game::Vec2 p{-78, 8};
    for (int i = 1; i <= 36; ++i) {
        const double u = i / 36.0;
        // The slope grows from about 14 degrees at the root to 54 at the tip, give or take a 9
        // degree wave that travels towards the tip.
        const double g = (40 * u + 14 + 9 * std::sin(omega * t - 4 * u)) * game::kRad;
        // Each step adds 3.6 units to the last point, so a bend near the root carries everything
        // behind it, and the tail keeps its length of about 130 units however it sways.
        p += game::Vec2{-3.6 * std::cos(g), 3.6 * std::sin(g)};
        blit(i <= 8 ? furred : bare, view, {pos.x + F * S * p.x, y + S * p.y}, (7 - 4.5 * u) * 20 / 9 * S, 0, alpha);
    }
    blit(body, view, {pos.x, y}, size * S, 0, alpha);
    leg(front, 48, s2, 1);
    leg(hind, -40, s1, 1);
    flashOver(body, view, {pos.x, y}, size * S, 0, 0.8 * flash);
    if (enraged) enragedPulse(body, view, {pos.x, y}, size * S, 0);
}

void drawOpossumBoss(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    drawOpossum(view,
                {.run = bossRun(e, e.facing),
                 .walking = game::length(e.vel) > 10},
                shadowPass, castShadow);
    // The smoke comes after the whole opossum, so it covers it, and it casts no shadow.
    if (!shadowPass) smokeScreen(e, view);
}

void drawBulldog(const game::Enemy& e, const View& view, bool shadowPass, bool castShadow) {
    const double S = game::beastFor(e.kind).size, t = view.time;
    const double fade = std::clamp(e.age / 0.8, 0.0, 1.0);
    // It materialises in coarse blocks for its first 2.6 s.
    const bool blocky = e.age < 2.6;
    // Each step lasts 0.65 s. At age 1.0 the index is 1 and the blocks are 22 units; the cap at 3
    // keeps the index inside the table once the entry is over.
    const double block = kBlocks[std::min(static_cast<int>(e.age / 0.65), 3)];
    // Every piece goes through here, so the whole dog changes block size in the same frame. The
    // coarse version takes a block count where the normal one takes the view scale: the 220 unit
    // head in 22 unit blocks is 10 across.
    const auto dog = [&](int a, int b, double size) {
        if (blocky) return paintedBlocky("dog", paintBulldogFront, a, b, size, static_cast<int>(size / block));
        return painted("dog", paintBulldogFront, a, b, size, view.scale);
    };
    // The posts keep their places in a 600 unit arena centred in the field. With a field 800 wide
    // the margin is 100 and they stand at x = 164 and 636.
    const double m = (view.fieldW - 600) / 2;
    const game::Vec2 posts[2] = {{m + 64, 96}, {view.fieldW - m - 64, 96}};
    SDL_Texture* post = dog(6, 0, 120);
    SDL_Texture* body = dog(0, 0, S);
    if (shadowPass) {
        if (!castShadow) return;
        for (const game::Vec2& p : posts) blitShadow(post, view, {p.x + 8, 96 + 36}, 120, 0, 0.4 * fade, 1);
        blitShadow(body, view, {e.pos.x + 10, e.pos.y + 18}, S, 0, 0.35 * fade, 1);
        return;
    }
    for (const game::Vec2& p : posts) blit(post, view, {p.x, 96 + 26}, 120, 0, fade);
    const double walk = std::clamp(game::length(e.vel) / 60, 0.0, 1.0);
    for (int i : {-1, 1}) {
        // Only the positive half of the sine lifts a leg, and the two legs are half a cycle apart,
        // so one is down while the other is up. Walk scales the lift from nothing at rest to full
        // at speed 60, and fades the idle tap out over the same range.
        const double step = std::max(std::sin(2 * kPi * 1.4 * e.animPhase + (i == 1 ? kPi : 0)), 0.0) * walk;
        // A paw tap now and then while it stands.
        const double paw =
            std::fmod(t + i, 3.2) < 0.6 ? std::max(std::sin(2.3 * t + i), 0.0) * (1 - walk) : 0;
        SDL_Texture* leg = dog(7, i, S);
        const game::Vec2 at{e.pos.x + 4 * i * step, e.pos.y - 16 * step - 6 * paw};
        blit(leg, view, at, S, -4 * i * step, fade, 1, 1 - 0.06 * step);
        // The flash repeats the leg's place, lean and squash so that the white lies exactly over
        // it.
        if (e.hitFlash > 0) blitAdd(leg, view, at, S, -4 * i * step, 0xFFFFFF, 0.8 * e.hitFlash, 1, 1 - 0.06 * step);
    }
    blit(body, view, e.pos, S, 0, fade);
    flashOver(body, view, e.pos, S, 0, 0.8 * e.hitFlash);
    if (e.fightPhase > 1) enragedPulse(body, view, e.pos, S, 0);
    // The chains: a slack one hangs in a parabola, a taut one is straight and quivers.
    SDL_Texture* link = dog(5, 0, 36);
    for (int side = 0; side < 2; ++side) {
        const game::Vec2 hook{e.pos.x + (side == 0 ? -66 : 66), e.pos.y + 62};
        const game::Vec2 D = hook - posts[side];
        const double dist = game::length(D);
        // Within 500 units of its post the chain has slack. At a distance of 400 that is 55, and
        // the cap of 140 is reached near 245.
        const double slack = dist < 500 ? std::min(140.0, 0.55 * (500 - dist)) : 0;
        // The factor 4 cancels the peak of u(1 - u), which is a quarter, so the middle of the
        // chain drops by exactly slack times (1 - chainStrain).
        const double sag = 4 * (1 - e.chainStrain) * slack;
        const double q = std::sin(70 * t + side);
        const int n = std::max(2, static_cast<int>(dist / 17));
        for (int k = 0; k <= n; ++k) {
            const double u = static_cast<double>(k) / n;
            // Dividing by the distance makes the quiver a fixed size: w is multiplied by D turned
            // a quarter, so the sideways shift is at most 2.5 units however long the chain is. The
            // sine keeps both ends still.
            const double w = std::sin(kPi * u) * e.chainStrain * 2.5 * q / std::max(dist, 1.0);
            const game::Vec2 at = posts[side] + game::Vec2{D.x * u - D.y * w, sag * u * (1 - u) + D.y * u + D.x * w};
            // This is the slope of the hanging curve at u, so each link lies along the chain.
            const double angle = degreesOf(D.x, (1 - 2 * u) * sag + D.y);
            blit(link, view, at, 36, angle, fade, 1, k % 2 == 0 ? 1 : 0.42);  // every other link edge-on
        }
    }
    // Painted after the chains, this piece lies over them at the height of their hooks.
    blit(dog(4, 0, 180), view, {e.pos.x, e.pos.y + 62}, 180, 0, fade);
    SDL_Texture* stud = dog(3, 0, 20);
    for (int k = 0; k < 8; ++k) {
        const double T = e.partTimers[static_cast<std::size_t>(k)];
        const double grown = T > 0 ? 1 - T / 0.8 : 1;  // a stud shot off grows back
        if (grown <= 0.02) continue;
        // The eight studs spread evenly from 18 to 162 degrees along the lower half of a flattened
        // ellipse. Taking 90 off the angle turns each one outwards, so a stud at the very bottom
        // would stand upright.
        const double g = 18 + k * 144.0 / 7;
        const double gr = g * game::kRad;
        blit(stud, view, {e.pos.x + 66 * std::cos(gr), e.pos.y + 62 + 24 * std::sin(gr)}, 20 * grown, g - 90, fade);
    }
    const double r = e.rotation, v = e.pose;
    const game::Vec2 H{e.pos.x, e.pos.y - 6};
    SDL_Texture* head = dog(1, 0, 220);
    blit(head, view, H, 189.2, r, fade);
    if (v > 0.02) {
        // The snarl slides up into the head and grows to full height.
        const game::Vec2 Q = H + turned({0, 39.56}, r);
        // Q is a point fixed to the head, and the picture is squashed towards it: its centre moves
        // to Q + (H - Q) * k as its height shrinks to k. At v = 0.5, k is 0.65 and the centre sits
        // about 14 units below the head's.
        const double k = 0.3 + 0.7 * v;
        blit(dog(2, 0, 220), view, Q + (H - Q) * k, 189.2, r, std::min(3 * v, 1.0) * fade, 1, k);
    }
    flashOver(head, view, H, 189.2, r, 0.8 * e.hitFlash);
    if (e.fightPhase > 1) enragedPulse(head, view, H, 189.2, r);
}

}  // namespace gfx
