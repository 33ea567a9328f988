// The foes of a beast fight that are not the beast's body: detachable
// parts riding the body warp, satellites trailing it, summoned minions,
// arena statues and towers, and the moon hare drawn from statue pictures.
#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "gfx/gpu/gpu.h"
#include "gfx/core/sprites.h"
#include "gfx/play/bodies_internal.h"
#include "gfx/play/motion.h"
#include "gfx/play/playkit.h"
#include "gfx/core/props.h"

namespace gfx {

using namespace playkit;

namespace {

using game::PartKind;

// Damage share 0..1 of a part or statue; records of 1 hp or less count
// their hp as the share left.
double damage(const game::Enemy& e) { return e.maxHp <= 1 ? 1 - e.hp : 1 - e.hp / e.maxHp; }

// The pose of one part for one draw: degrees turned, then the stretch of width and height. A
// negative sx means mirrored; drawPart takes its absolute value as the width and passes the flip
// separately.
struct PartLook {
    double angle, sx, sy;
};

// Starts from the base angle (0 or 180) at normal size and lets the kind add its own movement;
// kinds not listed keep the plain pose. The t passed in is shifted by the part's id, so two parts
// of one kind do not move in step.
PartLook animate(const game::Enemy& e, double base, double t) {
    PartLook l{base, 1, 1};
    switch (static_cast<PartKind>(e.kind)) {
        case PartKind::Fan: l.sx = l.sy = 1 + 0.05 * std::sin(3 * t); break;
        case PartKind::Eye: {
            const double b = std::fmod(t, 4.3);
            // A blink in the first 0.16 s of each 4.3 s: the height runs from 1 at b = 0 down to
            // 0.15 at b = 0.08 and back to 1 at b = 0.16, so it joins the open eye without a jump.
            if (b < 0.16) l.sy = std::abs(b - 0.08) * 0.85 / 0.08 + 0.15;
            l.angle += 4 * std::sin(0.7 * t);
            break;
        }
        case PartKind::Pincers: {
            const double side = e.partOffset.x < 0 ? -1 : 1;
            // The sixth power turns the second sine into a short snap: at half its height it adds
            // only 16 / 64 = 0.25 degrees, at the top 16. The clamp at 0 must come first, because
            // an even power would make the negative half snap too. The side factor mirrors a left
            // part.
            l.angle += (6 * std::sin(0.9 * t) + 16 * std::pow(std::max(std::sin(2.3 * t), 0.0), 6)) * side;
            break;
        }
        case PartKind::Star: l.angle += 8 * std::sin(0.6 * t); break;
        // This kind drops the base angle: an offset straight down gives 90 - 90 = 0, straight
        // right gives -90. An offset of length 1 or less has no usable direction and keeps the
        // base.
        case PartKind::Fin:
            // Points away from the body, mirrored on the left.
            if (game::length(e.partOffset) > 1) l.angle = degreesOf(e.partOffset.x, e.partOffset.y) - 90;
            if (e.partOffset.x < 0) l.sx = -1;
            l.angle += 14 * std::sin(1.4 * t);
            break;
        case PartKind::Horn: l.angle += 3 * std::sin(0.8 * t); break;
        case PartKind::Core:
            l.angle += e.extraAngle;
            l.sx = l.sy = 1 + 0.07 * std::sin(2.1 * t);
            break;
        case PartKind::Segment: l.angle += 5 * std::sin(1.6 * t); break;
        default: break;
    }
    return l;
}

// Draws in depth order: picture 2 rises from behind the body as lidOpen grows, then the body, then
// the lid. At lidOpen 1 picture 2 stands 34 units above P. The hit flash covers the body alone.
void raccoonPack(const game::Enemy& e, const View& v, game::Vec2 P) {
    auto pack = [&](int a) { return painted("coonpack", paintRaccoonPack, a, 0, 80, v.scale); };
    const double o = e.lidOpen;
    if (o > 0.01) blit(pack(2), v, P + game::Vec2{0, -14 - 20 * o}, 80, 90 + e.extraAngle, 1);
    SDL_Texture* body = pack(0);
    blit(body, v, P, 80, 0, 1);
    const game::Vec2 hinge = P + game::Vec2{-30, -22};
    // Turns the lid about its hinge although a blit turns a picture about its centre: the centre
    // is swung round the hinge by the same angle as the picture. At lidOpen 0 the sum is P again.
    blit(pack(1), v, hinge + turned(P - hinge, -110 * o), 80, -110 * o, 1);
    if (e.hitFlash > 0) blitAdd(body, v, P, 80, 0, 0xFFFFFF, 0.9 * e.hitFlash);
}

// Adds light only; the piece itself is not blitted plainly here. The overlays are the hit flash, a
// red heat once damage passes 0.4, and the burst that pose drives.
void paintedPiece(const game::Enemy& e, const View& v, game::Vec2 P, double base, double box, double t) {
    SDL_Texture* piece = painted("bpiece", paintBeastPiece, e.look, e.slot, box, v.scale);
    const double angle = base + e.rotation;
    if (e.hitFlash > 0) blitAdd(piece, v, P, box, angle, 0xFFFFFF, 0.95 * e.hitFlash);
    const double d = damage(e);
    // The heat starts from nothing at 0.4, so it does not pop in. At full damage its strength
    // swings between 0.6 * 0.1 = 0.06 and 0.6 * 0.6 = 0.36.
    if (d > 0.4) blitAdd(piece, v, P, box, angle, 0xFF4020, (d - 0.4) * (0.25 * std::sin(9 * t) + 0.35));
    const double g = e.pose;
    // Everything below belongs to the pose burst, so overlays that do not depend on pose must go
    // above this return.
    if (g <= 0.01) return;
    SDL_Texture* glow = bodyGlow(v);
    // A black copy goes down first because additive light cannot darken. The orange glow after it
    // is larger, 34 against 26 units at g = 1, and so spills past the dark centre.
    gpuBlitTintedRotated(glow, screenX(v, P.x), screenY(v, P.y), 26 * g * v.scale, 26 * g * v.scale, 0, 0,
                         0.9, false);
    blitAdd(glow, v, P, 34 * g, 0, 0xFFC860, 0.8 * g);
    SDL_Texture* beam = painted("beam", paintBeam, 0, 0, 64, v.scale);
    // Six beams 60 degrees apart. As g goes from 0 to 1 the ring turns by 40 degrees and moves out
    // from 6 to 13 units.
    for (int r = 0; r < 360; r += 60) {
        const double a = r + 40 * g;
        additiveAt(beam, v, P + game::fromAngle(a) * (7 * g + 6), 3.5, 9, a + 120, 0xFFE0A0, 0.85 * g);
    }
}

void turretGun(const game::Enemy& e, const View& v, game::Vec2 P, double p) {
    // Only the low byte of moveParam chooses the gun, so higher bits may carry other data: 26 and
    // 256 + 26 = 282 both land here.
    if ((static_cast<int>(e.moveParam) & 0xFF) == 26) {
        SDL_Texture* mg = painted("mg", paintMachineGun, e.world, 0, 64, v.scale * 1.5 * p / 64);
        const double h = e.heading;
        const game::Vec2 dir = game::fromAngle(h);
        // Swings about 12.7 times a second. The sign matters: while timer runs, the gun shifts up
        // to 1.5 units either way along its heading, and the muzzle light shows only in the half
        // where it is pushed back.
        const double kick = std::sin(80 * v.time);
        const game::Vec2 at = e.timer > 0 ? P - dir * (1.5 * kick) : P;
        blit(mg, v, at, 1.5 * p, h + 90, 1);
        if (e.timer > 0 && kick > 0) blitAdd(bodyLight(v), v, P + dir * (0.75 * p), 26, 0, 0xFFC060, 0.95);
        return;
    }
    blit(painted("barrel", paintBeastBarrel, e.world, 0, 64, v.scale * p / 64), v, P, p, 90 + e.heading, 1);
}

}  // namespace

// The beast index is in e.slot and the part kind in e.kind; drawMinion reads the same fields
// differently. Parts cast no shadow of their own.
void drawPart(const game::Enemy& e, const View& v, bool shadowPass) {
    if (shadowPass) return;
    const game::BeastSpec& spec = game::beastFor(e.slot);
    const double t = 0.61 * e.id + v.time;
    const double p = 2.6 * e.radius;
    const double base = spec.upright ? 0 : 180;
    // Parts ride the body's warp, so they breathe and sway with it.
    Motion m = beastMotion(e.slot);
    m.time = v.time;
    // Keyed by the parent's id, not the part's own, so the parts of one beast share a warp phase
    // and move together.
    m.phase = 0.37 * e.parentId;
    const double flip = spec.upright ? 1 : -1;
    double dx = 0, dy = 0;
    // Finds the part's place in the body's texture. A beast that is not upright is drawn turned by
    // 180 degrees, so the offset is negated on the way in and the displacement on the way out: an
    // offset x of a quarter of the size gives u = 0.25 there and 0.75 on an upright beast.
    motionWarp(flip * e.partOffset.x / spec.size + 0.5, flip * e.partOffset.y / spec.size + 0.5, &m,
               &dx, &dy);
    const game::Vec2 P = e.pos + game::Vec2{dx, dy} * (flip * spec.size);
    if (spec.bmove == game::BMove::TrashBins && e.kind == static_cast<int>(PartKind::Core)) {
        raccoonPack(e, v, P);
        return;
    }
    // A positive box marks a part painted as a piece of the beast, which gets overlays only; the
    // rest go on to the separate part picture.
    const double box = pieceBox(e.slot, e.look);
    if (box > 0) {
        paintedPiece(e, v, P, base, box, t);
        return;
    }
    const PartLook l = animate(e, base, t);
    SDL_Texture* tex = painted("bpart", paintBeastPart, e.kind, e.world, 64, v.scale * p / 64);
    // A negative x stretch (a left fin) is a mirrored copy.
    const bool mirror = l.sx < 0;
    const double w = p * std::abs(l.sx) * v.scale, h = p * l.sy * v.scale;
    gpuBlitMirrored(tex, screenX(v, P.x), screenY(v, P.y), w, h, l.angle, mirror, 1);
    if (e.hitFlash > 0)
        gpuBlitAdditiveRotated(tex, screenX(v, P.x), screenY(v, P.y), w, h, l.angle, 0xFFFFFF,
                               0.9 * e.hitFlash, mirror);
    // These three kinds also carry a halo in the world's colour, pulsing between 0.04 and 0.32.
    const auto kind = static_cast<PartKind>(e.kind);
    if (kind == PartKind::Eye || kind == PartKind::Star || kind == PartKind::Core)
        blitAdd(bodyGlow(v), v, P, 0.9 * p, 0, worldGlow(e.world), 0.18 + 0.14 * std::sin(2.6 * t));
    if (kind == PartKind::Turret) turretGun(e, v, P, p);
}

void drawSatellite(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    const game::BeastSpec& spec = game::beastFor(e.slot);
    // For a satellite e.kind is its place in the chain and e.slot the beast. Places from
    // fightPhase on use the tail picture and the tail sway.
    const bool tail = e.kind >= e.fightPhase;
    SDL_Texture* tex = painted("beast", beastPainter(e.slot), tail ? 2 : 1, e.slot, spec.size, v.scale);
    // Each place lags the one before by 0.7 radians, so the 6 degree wiggle travels along the
    // chain.
    const double angle = 90 + e.heading + 6 * std::sin(3.2 * v.time - 0.7 * e.kind);
    Motion m;
    m.time = v.time;
    m.phase = 0.23 * e.kind;
    m.breatheAmp = 0.02;
    m.breatheFreq = 0.8;
    m.tailAmp = tail ? 0.05 : 0;
    m.tailFreq = 0.6;
    m.wingEdge = 0.2;
    m.headBobFreq = 0.35;
    m.legFreq = 1.2;
    if (shadowPass) {
        if (castShadow) blitShadowMoving(tex, v, e.pos, spec.size, angle, 0.26, 0.9, m, 6, {16, 26});
        return;
    }
    blitMoving(tex, v, e.pos, spec.size, angle, 1, m, 8);
    if (e.hitFlash > 0) blitAddMoving(tex, v, e.pos, spec.size, angle, 0xFFFFFF, 0.9 * e.hitFlash, m, 8);
}

// Here e.kind is the beast index and e.slot tells the large summons (1) from the small ones. Three
// beasts have drawers of their own and return early; the others share the warped picture below.
void drawMinion(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    const game::BeastSpec& spec = game::beastFor(e.kind);
    const double runs = e.vel.x < 0 ? -1 : 1;
    if (spec.bmove == game::BMove::Bison) {
        drawBison(v,
                  {.run = {.pos = e.pos,
                           .facing = runs,
                           .scale = 0.38,
                           .size = spec.size,
                           .gait = 2.2 * e.age,
                           .flash = e.hitFlash}},
                  shadowPass, castShadow);
        return;
    }
    if (spec.bmove == game::BMove::Rat) {
        drawRat(v,
                {.run = {.pos = e.pos,
                         .facing = runs,
                         .scale = 0.36,
                         .size = spec.size,
                         .gait = 3 * e.age,
                         .flash = e.hitFlash},
                 .walking = true},
                shadowPass, castShadow);
        return;
    }
    if (spec.bmove == game::BMove::PlayDead) {
        // A pup riding on its mother's back casts no shadow of its own.
        const bool walking = game::length(e.vel) > 10 || e.bossState == 1;
        drawOpossum(v,
                    {.run = {.pos = e.pos,
                             .facing = static_cast<double>(e.facing),
                             .scale = 0.3,
                             .size = spec.size,
                             .gait = 2.6 * e.age,
                             .flash = e.hitFlash},
                     .walking = walking},
                    shadowPass, castShadow && e.bossState != 0);
        return;
    }
    const double q = e.slot == 1 ? 0.62 : 0.3;
    // Painted with q in the density, so the pixels match the smaller size it is shown at.
    SDL_Texture* tex = painted("beast", beastPainter(e.kind), 0, e.kind, spec.size, q * v.scale);
    const double size = q * spec.size;
    // A picture that faces up needs the extra 180: at heading 90, down the screen, it is turned by
    // 180, while an upright beast stays at 0.
    const double angle = e.heading - 90 + (spec.upright ? 0 : 180);
    Motion m = beastMotion(e.kind);
    m.time = v.time;
    m.phase = 0.29 * e.id;
    m.breatheFreq *= 1.5;
    m.wingFreq *= 1.7;
    if (shadowPass) {
        if (castShadow) blitShadowMoving(tex, v, e.pos, size, angle, 0.25, 0.9, m, 8, {16, 26});
        return;
    }
    if (e.slot == 1) {
        // The big one of a summons is a translucent purple ghost.
        blitMoving(tex, v, e.pos, size, angle, 0.78, m, 8);
        blitAddMoving(tex, v, e.pos, size, angle, 0xB070FF, 0.12 * std::sin(5 * v.time) + 0.28, m, 8);
    } else {
        blitMoving(tex, v, e.pos, size, angle, 1, m, 8);
    }
    if (e.hitFlash > 0) blitAddMoving(tex, v, e.pos, size, angle, 0xFFFFFF, 0.9 * e.hitFlash, m, 8);
}

// Any look but 3 is a single-picture tower. Look 3 is a large statue in two pictures, whose top
// sinks onto the base.
void drawStatue(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    SDL_Texture* light = bodyLight(v);
    if (e.look != 3) {
        SDL_Texture* tex = painted("tower", paintTower, e.world, e.look, 80, v.scale);
        if (shadowPass) {
            if (castShadow) blitShadow(tex, v, e.pos + game::Vec2{-10, -16}, 80, 0, 0.35, 0.95);
            return;
        }
        blit(tex, v, e.pos, 80, 0, 1);
        if (e.hitFlash > 0) blitAdd(tex, v, e.pos, 80, 0, 0xFFFFFF, 0.9 * e.hitFlash);
        // The glow grows in the last 0.7 s before each volley.
        const double g = std::min(1 - e.fireTimer / 0.7, 1.0);
        if (g > 0.01) blitAdd(light, v, e.pos, 30 * g + 34, 0, worldGlow(e.world), 0.8 * g);
        return;
    }
    // Painted at a fixed 240 units and stretched by the blit, so a changing e.scale does not ask
    // for new pictures.
    SDL_Texture* base = painted("tower", paintTower, e.world, 3, 240, v.scale);
    SDL_Texture* top = painted("tower", paintTower, e.world, 4, 240, v.scale);
    const double size = 240 * e.scale;
    const double u = clamp01(e.age / 1.2) * e.fade;
    if (shadowPass) {
        // The shadow moves away four times as fast as the statue grows, as if it were lifted:
        // scale 1.25 gives s = 2 and an offset of (-20, -24).
        const double s = 4 * (e.scale - 1) + 1;
        if (castShadow) blitShadow(base, v, e.pos + game::Vec2{-10, -12} * s, 240, 0, 0.35 * u, 0.95);
        return;
    }
    const double w = e.pose2, g = e.pose, t = v.time;
    if (w > 0.01)
        for (double side : {-1.0, 1.0})
            blitAdd(light, v, {e.pos.x + 28.8 * side, e.pos.y - 4.8}, (34 * w + 20) * 1.2, 0, 0xFFA050, 0.9 * w);
    blit(base, v, e.pos, size, 0, u);
    // Drawn between base and top, so the top covers part of this light as it comes down.
    if (g > 0.01) blitAdd(light, v, {e.pos.x, e.pos.y - 7.6}, (26 * g + 18) * 1.2, 0, 0xC090FF, 0.9 * g);
    const game::Vec2 topAt{e.pos.x, e.pos.y + 10.8 * g};
    blit(top, v, topAt, size, 0, u);
    if (e.hitFlash > 0) {
        blitAdd(base, v, e.pos, size, 0, 0xFFFFFF, 0.9 * e.hitFlash);
        blitAdd(top, v, topAt, size, 0, 0xFFFFFF, 0.9 * e.hitFlash);
    }
    const double d = damage(e);
    if (d > 0.4) blitAdd(base, v, e.pos, size, 0, 0xFF4020, (0.2 * std::sin(7 * t + e.slot) + 0.3) * (d - 0.4));
    const double eye = e.eyeGlow;
    // At rest the eyes keep a dim glow of 0.14 to 0.30, and eyeGlow takes over once it is
    // brighter.
    double level = std::max(eye, 0.22 + 0.08 * std::sin(1.7 * e.slot + 2.1 * t));
    if (eye > 0.95) level *= 0.85 + 0.15 * std::sin(40 * t);
    for (double side : {-1.0, 1.0})
        blitAdd(light, v, {e.pos.x + 12 * side, e.pos.y - 32.4}, (22 * eye + 12) * 1.2, 0, 0xFF5070,
                0.95 * level * u);
    blitAdd(light, v, e.pos + game::Vec2{0, 79.2}, 110, 0, 0xB080FF, 0.12 + 0.08 * std::sin(1.3 * t + e.slot));
}

// Built like the large statue at 420 / 240 = 1.75 times its size, so the offsets are the same ones
// multiplied: 10.8 becomes 18.9 and 7.6 becomes 13.3. Both pictures are also requested in
// prewarmBoss, whose arguments must match these.
void drawStatueBeast(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    SDL_Texture* body = painted("tower", paintTower, 3, 5, 420, v.scale);
    SDL_Texture* crown = painted("tower", paintTower, 3, 6, 420, v.scale);
    const double size = 420 * e.scale;
    const double u = blinkVisibility(e.blinkTime);
    if (shadowPass) {
        const double s = 4 * (e.scale - 1) + 1;
        if (castShadow) blitShadow(body, v, e.pos + game::Vec2{-14, -16} * s, 420, 0, 0.4 * u, 0.95);
        return;
    }
    const double g = e.pose, t = v.time;
    SDL_Texture* light = bodyLight(v);
    blit(body, v, e.pos, size, 0, u);
    if (g > 0.01)
        blitAdd(light, v, {e.pos.x, e.pos.y - 13.3}, (26 * g + 18) * 1.2 * 1.75, 0, 0xC090FF, 0.9 * g * u);
    const game::Vec2 crownAt{e.pos.x, e.pos.y + 18.9 * g * e.scale};
    blit(crown, v, crownAt, size, 0, u);
    // Zero when fully seen or fully gone and 1 at u = 0.5, so the two coloured, wobbling copies
    // appear only in the middle of a blink.
    const double m = 4 * u * (1 - u);
    if (m > 0.01) {
        const double s9 = std::sin(9 * t);
        blitAdd(body, v, e.pos + game::Vec2{4 * s9, -2 * s9}, 1.015 * size, 0, 0x60E0FF, 0.4 * m);
        blitAdd(body, v, e.pos + game::Vec2{-2.8 * s9, 4 * s9}, 0.99 * size, 0, 0xFF70D0, 0.3 * m);
    }
    if (e.hitFlash > 0) {
        blitAdd(body, v, e.pos, size, 0, 0xFFFFFF, 0.9 * e.hitFlash * u);
        blitAdd(crown, v, crownAt, size, 0, 0xFFFFFF, 0.9 * e.hitFlash * u);
    }
    const double eye = e.eyeGlow;
    for (double side : {-1.0, 1.0})
        blitAdd(light, v, e.pos + game::Vec2{12 * side, -32.4} * (1.75 * e.scale), (20 * eye + 14) * 1.75, 0,
                0xFF5070, 0.95 * eye * u);
    blitAdd(light, v, e.pos + game::Vec2{0, 138.6}, 192.5, 0, 0xB080FF, (0.15 + 0.1 * std::sin(1.3 * t)) * u);
}

}  // namespace gfx
