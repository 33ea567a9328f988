// What the beasts fire: the beam pass (warning lines, beams and lightning
// bolts) and the enemy bullets in five passes: gas clouds, dark halos, ice
// and fire streaks, coloured halos and cores.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/world.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/play/playkit.h"
#include "gfx/play/render_internal.h"

namespace gfx {

using namespace playkit;

namespace {

using game::Bullet;
using game::BulletShape;

// A 1300-unit strip along a beam through m.
void strip(SDL_Texture* beam, const View& v, game::Vec2 m, double angleDeg, double width,
           unsigned rgb, double alpha) {
    // The beam picture runs along its own height, so the strip is turned by the beam's angle less
    // 90 degrees: a beam at 90 degrees needs no turn.
    additiveAt(beam, v, m, width, 1300, angleDeg - 90, rgb, alpha);
}

// A beam has two looks: a thin flickering line while its age is below warn, then the full beam.
// The centre m lies 650 units out, half of the strip's 1300, so the strip starts exactly at the
// origin.
void drawPlainBeam(const game::Beam& b, const View& v, SDL_Texture* beam, SDL_Texture* glow) {
    const game::Vec2 d = game::fromAngle(b.angle);
    const game::Vec2 m = b.origin + d * 650;
    if (b.age < b.warn) {
        const double f = b.age / b.warn;
        const double s = std::sin(40 * b.age);
        // The flicker deepens as the warning runs out: the alpha swings from 0.3 up to 0.3 + 0.5 *
        // f, so up to 0.55 halfway and 0.8 just before the beam fires.
        strip(beam, v, m, b.angle, 4, 0xFF4060, (0.5 * s + 0.5) * (0.5 * f) + 0.3);
        blitAdd(glow, v, b.origin, 40 * f + 30, 0, 0xFF6080, 0.8 * f);
        return;
    }
    strip(beam, v, m, b.angle, 2.2 * b.width, 0xFF3060, 0.9);
    // The bright core throbs between 0.63 and 0.9 of the beam's width. At width 20 that is 12.6 to
    // 18 units inside a red strip of 44.
    strip(beam, v, m, b.angle, (0.85 + 0.15 * std::sin(50 * b.age)) * 0.9 * b.width, 0xFFE0F0, 1);
    blitAdd(glow, v, b.origin, 4 * b.width, 0, 0xFFA0C0, 1);
}

// The warning shows a band of half-width w0 between two bright edge lines, and the bolt's kinks
// are scaled by the same w0, so a change to it moves both. Width 20 gives w0 = 12.4.
void drawLightningBeam(const game::Beam& b, const View& v, SDL_Texture* beam, SDL_Texture* glow) {
    const game::Vec2 d = game::fromAngle(b.angle);
    const game::Vec2 side{-d.y, d.x};
    const game::Vec2 m = b.origin + d * 650;
    const double w0 = 0.42 * b.width + 4;
    if (b.age < b.warn) {
        const double f = b.age / b.warn;
        const double q = 0.25 * std::sin(30 * b.age) + 0.75;
        strip(beam, v, m, b.angle, 2 * w0, 0x4070FF, (0.35 * f + 0.25) * q);
        strip(beam, v, m + side * w0, b.angle, 5, 0xC0E0FF, (0.3 * f + 0.7) * q);
        strip(beam, v, m - side * w0, b.angle, 5, 0xC0E0FF, (0.3 * f + 0.7) * q);
        blitAdd(glow, v, b.origin + d * 30, 50 * f + 40, 0, 0x80B0FF, 0.4 * f + 0.6);
        return;
    }
    // A jagged bolt of 26 segments that re-rolls twenty times a second.
    std::uint32_t h = (static_cast<std::uint32_t>(static_cast<int>(b.age / 0.05)) * 0x9e3779b1u) ^
                      (static_cast<std::uint32_t>(static_cast<int>(7 * b.origin.x)) * 0x9e37u);
    // The seed depends on the 0.05 s step and the origin's x alone, so the bolt keeps its shape
    // through all frames of one step without storing anything. The casts go through int because
    // converting a negative double straight to unsigned is undefined.
    h *= 0xc2b2ae3du;
    game::Vec2 prev = b.origin;
    for (int i = 1; i <= 26; ++i) {
        h += 0x218a205bu;
        // The hash gives -0.5 to 0.499, so a kink stays within 0.8 * w0 of the axis and inside the
        // warned band: at most 9.92 units for w0 = 12.4. The last point has no offset, which ends
        // the bolt on the axis.
        const double o = i == 26 ? 0 : (((h >> 8) % 1000) / 1000.0 - 0.5) * w0 * 1.6;
        const game::Vec2 p = b.origin + d * (1300.0 * i / 26) + side * o;
        const game::Vec2 seg = p - prev;
        const game::Vec2 mid = (prev + p) * 0.5;
        // Each piece is 2 units longer than its segment, one at either end, so that neighbours
        // overlap at the bends instead of leaving gaps.
        const double len = game::length(seg) + 2;
        const double angle = degreesOf(seg.x, seg.y) - 90;
        additiveAt(beam, v, mid, 2.4 * b.width, len, angle, 0x5080FF, 0.9);
        additiveAt(beam, v, mid, 0.8 * b.width, len, angle, 0xF0F8FF, 1);
        prev = p;
    }
    blitAdd(glow, v, b.origin + d * 30, 4 * b.width, 0, 0xA0C8FF, 1);
}

void gasCloud(const Bullet& b, const View& v, SDL_Texture* const smoke[4], SDL_Texture* glow) {
    const double r = b.radius, age = b.age;
    const double vis = clamp01(std::min((4.5 - age) / 0.8, age / 0.4));
    for (int i = 0; i < 6; ++i) {
        // Six puffs about 60 degrees apart (1.05 radians) circle at rates from 0.6 to 1.35 radians
        // a second, so the cloud churns rather than turning as one. The x term sets neighbouring
        // clouds out of step. The angle is in radians here, while 40 * a below is a turn in
        // degrees.
        const double a = (0.15 * i + 0.6) * age + 1.05 * i + 0.01 * b.pos.x;
        const game::Vec2 c = b.pos + game::Vec2{std::cos(a), std::sin(a)} * ((0.35 + 0.12 * (i % 3)) * r);
        const double size = (3 + 0.5 * std::sin(2 * age + i)) * r;
        tintedAt(smoke[i % 4], v, c, size, size, 40 * a, i % 2 ? 0x4AA832 : 0x6AD848, 0.42 * vis);
    }
    tintedAt(glow, v, b.pos, 2.6 * r, 2.6 * r, 0, 0x1E4A12, 0.55 * vis);
    blitAdd(glow, v, b.pos, 3.4 * r, 0, 0x60FF40, 0.22 * vis);
    for (int j = 0; j < 4; ++j) {
        // Four bubbles a quarter cycle apart run from 0.5 r to -0.8 r in y. Their alpha reaches 0
        // as ph nears 1, which hides the jump back to the start.
        const double ph = std::fmod(0.9 * age + 0.25 * j, 1.0);
        blitAdd(glow, v, b.pos + game::Vec2{0.6 * r * std::sin(2.3 * j + age), (0.5 - 1.3 * ph) * r},
                3 * (1 - ph) + 5, 0, 0xB8FF80, (1 - ph) * 0.7 * vis);
    }
}

void streak(const Bullet& b, const View& v, SDL_Texture* beam, SDL_Texture* glow) {
    static constexpr double alph[] = {0.45, 0.55, 0.7, 0.9};
    static constexpr unsigned fireCols[] = {0x802008, 0xFF5A10, 0xFFB040, 0xFFF0C0};
    static constexpr unsigned iceCols[] = {0x2050C0, 0x40A0FF, 0xA0E0FF, 0xFFFFFF};
    static constexpr double wids[] = {46, 30, 18, 9};
    static constexpr double lens[] = {120, 90, 60, 36};
    const double speed = game::length(b.vel);
    // The speed is divided by below, and a bullet almost at rest has no clear direction to trail,
    // so it gets no streak.
    if (speed < 20) return;
    const bool fire = b.shape == BulletShape::Fire;
    const game::Vec2 back = b.vel * (-1 / speed);
    const game::Vec2 side = game::Vec2{b.vel.y, -b.vel.x} * (1 / speed);
    const double angle = degreesOf(back.x, back.y) - 90;
    // The streak grows to full length over the first 0.35 s, so a new bullet does not trail back
    // past the place it was fired from.
    const double k = std::min(b.age / 0.35, 1.0);
    // Only fire scales with the bullet's radius: radius 8 gives c = 0.42, so its longest layer is
    // 50.4 units instead of 120. Ice keeps the table sizes.
    const double c = b.radius / 40 + 0.22;
    for (int i = 0; i < 4; ++i) {
        const double L = fire ? k * lens[i] * c : k * lens[i];
        const double width = fire ? c * wids[i] : wids[i];
        // Whatever its length, each layer's front end sits 4 units ahead of the bullet's centre.
        // With L = 120 the strip is centred 56 behind and reaches 116 back.
        additiveAt(beam, v, b.pos + back * (0.5 * L - 4), width, L, angle,
                   fire ? fireCols[i] : iceCols[i], alph[i]);
    }
    for (int j = 0; j < 4; ++j) {
        const double ph = std::fmod(2.5 * b.age + 0.27 * j, 1.0);
        const game::Vec2 at = b.pos + back * (70 * ph * k + 14) +
                              side * (6 * ph * std::sin(2.1 * j + 7 * b.age));
        blitAdd(glow, v, at, 7 * (1 - ph) + 2, 0, fire ? 0xFFC060 : 0xC8F0FF, (1 - ph) * 0.8);
    }
}

// The angle in degrees for the core picture, which is drawn pointing up: flying straight up (-90)
// gives a course of 0. The cases are the numeric values of BulletShape, so renumbering that enum
// would hand shapes the wrong motion.
double coreRotation(const Bullet& b) {
    const double course = degreesOf(b.vel.x, b.vel.y) + 90;
    const double x = b.pos.x, age = b.age;
    switch (static_cast<int>(b.shape)) {
        case 2: case 7: case 9: case 10: case 11: case 14: case 15: case 16: case 21: case 22:
            return course;
        case 4: case 18: return 360 * age;
        case 6: return course + 18 * std::sin(9 * age + 0.1 * x);
        case 12: return 220 * age + x;
        case 13: return 50 * age;
        case 19: return course + 16 * std::sin(22 * age + 0.1 * x);
        case 20: return 70 * age;
        case 23: return 260 * age + x;
        default: return 0;
    }
}

// Skips the draw at alpha 0, which lets core() and seedCore() switch a layer off by its alpha
// alone.
void blitIf(SDL_Texture* t, const View& v, game::Vec2 p, double size, double angle, double alpha,
            double sx = 1, double sy = 1) {
    if (alpha > 0) blit(t, v, p, size, angle, alpha, sx, sy);
}

void addIf(SDL_Texture* t, const View& v, game::Vec2 p, double size, double angle, unsigned rgb,
           double alpha) {
    if (alpha > 0) blitAdd(t, v, p, size, angle, rgb, alpha);
}

void seedCore(const Bullet& b, const View& v, double B) {
    // The seed fades out between 4.4 and 5 s, going by its age and not by the bullet's life.
    const double a = clamp01((5 - b.age) / 0.6);
    const double g = clamp01(b.age - 2.6);
    const double e = 0.08 * std::sin(11 * b.age + b.pos.x);
    // A loose seed wobbles by up to 8 %, widening as it flattens; a settled one stays squashed at
    // 1.35 by 0.8.
    const double sx = b.settled ? 1.35 : 1 + e, sy = b.settled ? 0.8 : 1 - e;
    const int shape = static_cast<int>(b.shape);
    // The seed ripens to green between 2.6 and 3.6 s.
    if (g < 1)
        blitIf(painted("bul", paintBulletCore, shape, b.color, 32, B * v.scale / 32), v, b.pos, B, 0,
               (1 - g) * a, sx, sy);
    // The two pictures cross-fade with alphas that add up to a: at 3.1 s each has half.
    if (g > 0)
        blitIf(painted("bul", paintBulletCore, shape, 3, 32, B * v.scale / 32), v, b.pos, B, 0, g * a,
               sx, sy);
}

void core(const Bullet& b, const View& v, double W) {
    const double B = b.shape == BulletShape::Ice    ? 46
                     : b.shape == BulletShape::Seed ? 3.2 * b.radius
                                                    : std::max(5 * b.radius, 22.0);
    if (b.shape == BulletShape::Seed) {
        seedCore(b, v, B);
        return;
    }
    // The picture is 32 units wide, so this density gives it B * v.scale pixels, the size it is
    // drawn at.
    SDL_Texture* t = painted("bul", paintBulletCore, static_cast<int>(b.shape), b.color, 32,
                             B * v.scale / 32);
    const double rot = coreRotation(b);
    // As the whirl rises, six ghosts come in while the core itself dims: at W = 0.5 the ghosts
    // have alpha 0.2 and the core 0.7.
    if (W > 0.01) {
        for (int k : {-3, -2, -1, 1, 2, 3})
            blitIf(t, v, whirlGhost(b.pos, k, v.time, 3 * b.age), B * (1 + 0.1 * std::abs(k) * W),
                   rot + 12 * k * W, 0.4 * W);
    }
    // A life of 0 or less means the bullet has no timed end, so the fade below is skipped.
    if (!(b.life > 0)) {
        blitIf(t, v, b.pos, B, rot, 1 - 0.6 * W);
        return;
    }
    // In its last 0.35 s a bullet with a life splits into two colour
    // ghosts and swells as it fades; past its life nothing shows.
    const double f = (b.life - b.age) / 0.35;
    double d, spread, ghostSize, ghostAlpha, coreAlpha, coreSize;
    if (f < 0) {
        d = 1, spread = 12, ghostSize = 1.4 * B, ghostAlpha = 0, coreAlpha = 0, coreSize = 1.3 * B;
    } else if (f > 1) {
        d = 0, spread = 2, ghostSize = B, ghostAlpha = 0, coreAlpha = 1 - 0.6 * W, coreSize = B;
    } else {
        // The ghosts' alpha is 0 at both ends of the fade and peaks at 0.125 halfway, so they come
        // and go without a jump. At that point they stand 7 units to either side at 1.2 B, and the
        // core is at half alpha and 1.15 B.
        d = 1 - f, spread = 10 * d + 2, ghostSize = (0.4 * d + 1) * B, ghostAlpha = 0.5 * d * f;
        coreAlpha = (1 - 0.6 * W) * f, coreSize = (0.3 * d + 1) * B;
    }
    for (int k : {-1, 1}) {
        const game::Vec2 at = b.pos + game::Vec2{k * spread, 3 * d * std::sin(30 * b.age + k)};
        addIf(t, v, at, ghostSize, rot, k < 0 ? 0xFF70D0 : 0x60E0FF, ghostAlpha);
    }
    blitIf(t, v, b.pos, coreSize, rot, coreAlpha);
}

}  // namespace

void drawBeams(const game::World& w, const View& v) {
    SDL_Texture* beam = painted("beam", paintBeam, 0, 0, 64, v.scale);
    SDL_Texture* glow = glowTex(v, 40);
    for (const game::Beam& b : w.beams) {
        if (!b.alive || b.age >= b.warn + b.duration) continue;  // outside both windows
        if (b.kind == 1)
            drawLightningBeam(b, v, beam, glow);
        else
            drawPlainBeam(b, v, beam, glow);
    }
}

// Each pass goes through the whole list before the next begins, so no bullet's halo can cover
// another bullet's core. Merging the loops would lose that.
void drawBullets(const game::World& w, const View& v) {
    const double W = frameState().whirl;
    SDL_Texture* glow = glowTex(v, 40);
    SDL_Texture* light = lightTex(v, 30);
    SDL_Texture* beam = painted("beam", paintBeam, 0, 0, 64, v.scale);
    SDL_Texture* smoke[4];
    for (int i = 0; i < 4; ++i) smoke[i] = sized("smoke", paintSmoke, i, 60, v);
    // Puffs, streaks, lights and glows are drawn in turn, bullet by bullet.
    gpuSheet({smoke[0], smoke[1], smoke[2], smoke[3], glow, light, beam});
    auto live = [](const Bullet& b) { return b.alive; };
    for (const Bullet& b : w.bullets)
        if (live(b) && b.shape == BulletShape::Gas) gasCloud(b, v, smoke, glow);
    // The dark halo fades with the bullet's life like its light does, so a
    // bullet past its life leaves no smudge.
    for (const Bullet& b : w.bullets) {
        if (!live(b) || b.shape == BulletShape::Gas) continue;
        // Additive light cannot darken, so this black tint dims the ground beneath the coloured
        // halos and makes them stand out.
        const double s = 0.9 * std::max(5 * b.radius, 22.0);
        // Full until 0.35 s before the end, then falling to 0: with a life of 3 s it is 0.5 at
        // 2.825 s.
        const double fade = b.life > 0 ? clamp01((b.life - b.age) / 0.35) : 1;
        if (fade > 0) tintedAt(glow, v, b.pos, s, s, 0, 0, 0.35 * fade);
    }
    for (const Bullet& b : w.bullets)
        if (live(b) && (b.shape == BulletShape::Ice || b.shape == BulletShape::Fire))
            streak(b, v, beam, glow);
    for (const Bullet& b : w.bullets) {
        if (!live(b) || b.shape == BulletShape::Gas) continue;
        // The floor of 5 keeps the halo of a tiny bullet at least 70 units across.
        const double r5 = std::max(b.radius, 5.0);
        const unsigned c = bulletColor(b.color);
        const double pulse = 0.15 * std::sin(0.05 * b.pos.x + 14 * b.age) + 0.85;
        const double fade = b.life > 0 ? clamp01((b.life - b.age) / 0.35) : 1;
        // These ghosts use the same whirlGhost arguments as those in core(), so each halo ghost
        // lies under its core ghost.
        if (W > 0.01)
            for (int k : {-3, -2, -1, 1, 2, 3})
                blitAdd(light, v, whirlGhost(b.pos, k, v.time, 3 * b.age), 10 * r5, 0, c, 0.4 * W);
        addIf(light, v, b.pos, 14 * r5, 0, c, (1 - 0.6 * W) * fade);
        addIf(glow, v, b.pos, 6.5 * r5 * pulse, 0, pk::light(c, 0.25), (1 - 0.6 * W) * fade);
    }
    for (const Bullet& b : w.bullets)
        if (live(b) && b.shape != BulletShape::Gas) core(b, v, W);
}

}  // namespace gfx
