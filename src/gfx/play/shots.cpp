// The player's shots by kind, with glows, trails and bolts, and the ship:
// engine glow, missile pods and the overdrive pulse over the dragonfly.
#include <algorithm>
#include <cmath>

#include "game/world.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/play/insect.h"
#include "gfx/play/playkit.h"
#include "gfx/play/render_internal.h"
#include "gfx/play/ship.h"

namespace gfx {

using namespace playkit;

namespace {

using game::ShotKind;

// The textures of the shot pass, fetched once per frame.
struct ShotTex {
    // drawShots fills these before its loop, since many shots share them. The kinds that need
    // another picture fetch it through variant() or fireball() while they are being drawn.
    SDL_Texture* shot0;
    SDL_Texture* shot1;
    SDL_Texture* shot3;
    SDL_Texture* shot4;
    SDL_Texture* wave;
    SDL_Texture* glow;
    const View* v;
    SDL_Texture* variant(int a, double r) const {
        // The last argument scales the 64-unit picture to r field units at the view's scale: r =
        // 32 at scale 2 gives 1.
        return painted("shot", paintShot, a, 0, 64, r * v->scale / 64);
    }
    SDL_Texture* fireball(int a) const {
        return painted("fireball", paintFireball, a, 0, 64, std::max(50 * v->scale / 64, 0.1));
    }
};

// Splits the line from the shot's origin to its position into pieces of roughly 26 units, at least
// two: 130 units give 5. Each inner joint is pushed sideways by up to 12 units, while the last
// offset is 0 so that the bolt ends exactly on the shot. At a length of 0.1 or less a fixed side
// vector avoids dividing by zero.
void lightningBolt(const game::Shot& s, const View& v, const ShotTex& t) {
    const game::Vec2 d = s.pos - s.origin;
    const double L = game::length(d);
    const int n = std::max(2, static_cast<int>(L / 26));
    const game::Vec2 side = L > 0.1 ? game::Vec2{-d.y, d.x} * (1 / L) : game::Vec2{1, 0};
    game::Vec2 prev = s.origin;
    for (int i = 1; i <= n; ++i) {
        // The zigzag is redrawn every frame from the shot's age and x.
        const double o = i == n ? 0 : 12 * std::sin(90 * s.age + 2.7 * i + s.pos.x);
        const game::Vec2 p = s.origin + d * (static_cast<double>(i) / n) + side * o;
        const game::Vec2 seg = p - prev;
        const game::Vec2 mid = (prev + p) * 0.5;
        const double angle = degreesOf(seg.x, seg.y) + 90;
        // The 64-unit sprite is stretched to 1.1 times the piece's length, so neighbouring pieces
        // overlap and the joints show no gaps. A 32-unit piece gives 0.55.
        const double y = 1.1 * game::length(seg) / 64;
        blitAdd(t.shot1, v, mid, 64, angle, 0x4080FF, 0.7, 0.5, y);
        blitAdd(t.shot1, v, mid, 64, angle, 0xE0F8FF, 1, 0.16, y);
        prev = p;
    }
}

// Everything follows f, the share of life used up: the colour steps from pale yellow through
// orange to red while the body fades. At f = 0.5 it is orange with alpha (1 - 0.375) * 0.95, about
// 0.59; at f = 1 about 0.24 is left.
void flame(const game::Shot& s, const View& v, const ShotTex& t) {
    // A flame past its life (or with none) keeps its last, f = 1 look.
    const double f = s.life > 0 ? clamp01(s.age / s.life) : 1;
    const double R = 3.4 * s.radius;
    const double rot = 3 * s.pos.x + 260 * s.age;
    // The remainder keeps the sign of its left side, so an x left of the field needs the added 6:
    // x = -4 at level 1 gives -3, hence picture 3. The result stays within 0..5.
    SDL_Texture* fire = t.fireball((static_cast<int>(s.pos.x) + s.level) % 6 < 0
                                       ? (static_cast<int>(s.pos.x) + s.level) % 6 + 6
                                       : (static_cast<int>(s.pos.x) + s.level) % 6);
    if (1 - f > 0) blitAdd(t.glow, v, s.pos, 1.6 * R, 0, 0xFF6010, (1 - f) * 0.35);
    const unsigned c = f < 0.25 ? 0xFFF2B0 : (f < 0.6 ? 0xFFA030 : 0xE04018);
    blitAdd(fire, v, s.pos, R, rot, c, (1 - 0.75 * f) * 0.95);
    // The white core turns against the body and reaches alpha 0 just as f reaches 0.35, so it goes
    // out without a jump.
    if (f < 0.35) blitAdd(fire, v, s.pos, 0.55 * R, -rot, 0xFFFFFF, (1 - f / 0.35) * 0.6);
}

void shot(const game::Shot& s, const View& v, const ShotTex& t) {
    const double speed = game::length(s.vel);
    const double course = degreesOf(s.vel.x, s.vel.y) + 90;
    // A shot that stands still has no direction to normalise, so it gets (0, 1) instead of a
    // division by zero. The trails below are placed by subtracting multiples of dir from the
    // position.
    const game::Vec2 dir = speed > 1e-9 ? s.vel * (1 / speed) : game::Vec2{0, 1};
    switch (s.kind) {
        case ShotKind::Vulcan:
            blitAdd(t.glow, v, s.pos, 34, 0, 0xFF8030, 0.4);
            blitAdd(t.shot0, v, s.pos - dir * 10, 54, course, 0xFF9040, 0.5, 0.45, 1);
            blit(t.shot0, v, s.pos, 40, course, 1, s.level > 7 ? 0.5 : 0.4, 1);
            break;
        case ShotKind::Laser: {
            const game::Vec2 tail = s.pos - dir * 22;
            // The beam's width follows the shot's size: at size 9 the blue layer has width factor
            // 1 and the bright core about 0.41.
            blitAdd(t.shot1, v, tail, 64, course, 0x2060FF, 0.7, s.size / 9, 1);
            blitAdd(t.shot1, v, tail, 64, course, 0x80D0FF, 1, s.size / 22, 0.9);
            blitAdd(t.glow, v, s.pos, 2 * s.size + 10, 0, 0xC0E8FF, 0.8);
            break;
        }
        case ShotKind::Wave:
            blitAdd(t.wave, v, s.pos - dir * 8, 1.15 * s.size, course, 0x20A040, 0.6, 1, 0.8);
            blitAdd(t.wave, v, s.pos, s.size, course, 0x60FF90, 1, 1, 0.55);
            break;
        case ShotKind::Homing:
            blitAdd(t.glow, v, s.pos, 26, 0, 0xC060FF, 0.55);
            blitAdd(t.shot3, v, s.pos, 30, course, 0xFFFFFF, 1);
            break;
        case ShotKind::Missile:
            blitAdd(t.glow, v, s.pos - dir * 12, 30, 0, 0xFF9040, 0.8);
            blit(t.shot4, v, s.pos, 32, course, 1);
            break;
        case ShotKind::Needle: blit(t.shot0, v, s.pos, 28, course, 0.95, 0.35, 1); break;
        case ShotKind::Spark: blitAdd(t.glow, v, s.pos, 30, 0, 0xFFFFFF, 1); break;
        case ShotKind::Lightning:
            // The bolt goes first so that the glow covers its end at the shot's position.
            lightningBolt(s, v, t);
            blitAdd(t.glow, v, s.pos, 30, 0, 0xC0F0FF, 0.9);
            break;
        case ShotKind::Sickle: {
            const double S = 2.6 * s.radius;
            // The two additive copies lag the blade by 30 and 60 degrees of spin, the further one
            // fainter, which makes the trail. The solid blade goes over them.
            SDL_Texture* t8 = t.variant(8, 52);
            blitAdd(t8, v, s.pos, S, s.spin - 30, 0x80C0FF, 0.3);
            blitAdd(t8, v, s.pos, S, s.spin - 60, 0x4080FF, 0.15);
            blit(t8, v, s.pos, S, s.spin, 1);
            break;
        }
        case ShotKind::Flame: flame(s, v, t); break;
        case ShotKind::Prism: {
            const double S = 4.2 * s.radius;
            blitAdd(t.glow, v, s.pos, 1.4 * S, 0, 0xFF80E0, 0.45);
            blit(t.variant(10, 40), v, s.pos, S, course, 1);
            break;
        }
        case ShotKind::Stinger:
            blitAdd(t.glow, v, s.pos, 22, 0, 0xA0FF70, 0.4);
            blit(t.variant(11, 32), v, s.pos, 30, course, 1);
            break;
        case ShotKind::Spore: {
            // The pulse runs from 0.85 to 1.15, so the body's size swings between 30.6 and 41.4
            // units, in step with its glow.
            const double p = 1 + 0.15 * std::sin(30 * s.age);
            blitAdd(t.glow, v, s.pos, 46 * p, 0, 0x90FF50, 0.45);
            blit(t.variant(12, 40), v, s.pos, 36 * p, 200 * s.age, 1);
            break;
        }
        case ShotKind::Fireball: {
            const double R = 3.6 * s.radius;
            // One picture is drawn twice, turning in opposite directions at different speeds, so
            // the fire seems to churn without further textures.
            SDL_Texture* f = t.fireball(2);
            blitAdd(t.glow, v, s.pos, 1.7 * R, 0, 0xFF6018, 0.55);
            blitAdd(f, v, s.pos, R, 400 * s.age, 0xFFA040, 0.95);
            blitAdd(f, v, s.pos, 0.55 * R, -500 * s.age, 0xFFF0C0, 0.8);
            break;
        }
        default: break;  // kinds above 13 draw nothing
    }
}

}  // namespace

void drawShots(const game::World& w, const View& v) {
    ShotTex t{};
    // Must be set before the first variant() call, which reads the scale through this pointer.
    t.v = &v;
    t.shot0 = t.variant(0, 40);
    t.shot1 = t.variant(1, 64);
    t.shot3 = t.variant(3, 30);
    t.shot4 = t.variant(4, 32);
    t.wave = painted("wave", paintWaveArc, 0, 0, 128, 120 * v.scale / 128);
    t.glow = glowTex(v, 40);
    // A shot's glow and body are drawn in turn, overlapping the next shot's.
    gpuSheet({t.shot0, t.shot1, t.shot3, t.shot4, t.glow});
    // Shots are drawn in list order, so later ones lie over earlier ones. Dead entries may still
    // be in the list and are skipped.
    for (const game::Shot& s : w.shots)
        if (s.alive) shot(s, v, t);
}

void drawShip(const View& v, game::Vec2 pos, const game::Loadout& l, double bank, double time,
              double s, bool hyper) {
    // The order decides which pods light up first: two missiles light the pair at y = -2, four add
    // the pair at y = 6. The loop below clamps the count to 4, the length of this table.
    static constexpr game::Vec2 kPods[] = {{-9, -2}, {9, -2}, {-11, 6}, {11, 6}};
    // Levels 1 to 8 map to looks 0 to 7, and overdrive takes the top look whatever the level. The
    // engine light grows with it from 70 to 126 units, so overdrive's 126 equals that of level 8.
    const int L = hyper ? 7 : std::clamp(l.level - 1, 0, 7);
    const double E = hyper ? 126 : 70 + 8 * L;
    const unsigned c = weaponColor(l.weapon);
    SDL_Texture* glow = glowTex(v, 40);
    SDL_Texture* light = lightTex(v, 40);
    const double angle = 9 * bank;
    // Three sines of different rates make an uneven flicker that stays between 0.72 and 1.04.
    const double f = 0.88 + 0.08 * std::sin(5.3 * time) + 0.05 * std::sin(37 * time) +
                     0.03 * std::sin(23 * time);
    // The engine sits below the body and swings with the bank.
    const game::Vec2 e = pos + game::Vec2{37 * s * std::sin(-angle * game::kRad), 38 * s};
    blitAdd(light, v, e, E * s * f, 0, c, 0.95);
    blitAdd(glow, v, e, 22 * s * f, 0, pk::light(c, 0.45), 0.9);
    blitAdd(glow, v, e, 7 * s * f, 0, 0xFFFFFF, 0.7);
    for (int i = 0; i < std::clamp(l.missile, 0, 4); ++i)
        blitAdd(glow, v, pos + kPods[i] * s, 12 * s, 0, 0xFF7040, 0.8 + 0.2 * std::sin(i + 6 * time));
    double g = 0;
    if (hyper) {
        blitAdd(light, v, pos, 150 * s, 0, c, 0.5 + 0.15 * std::sin(12 * time));
        g = 0.3;
    }
    // Looks 4 to 7 add 0.24 to 0.33 of glow. In overdrive L is 7, so the total is 0.3 + 0.33 =
    // 0.63.
    if (L > 3) g += 0.12 + 0.03 * L;
    drawInsect(v, pos, dragonflyLook(L, l.weapon), angle, time, 0, 1, s, g);
}

// Uses the same level clamp and the same 9 degrees of tilt per unit of bank as drawShip, so the
// shadow keeps to the ship's shape. A change to either there belongs here too.
void drawShipShadow(const game::World& w, const View& v, double t) {
    drawInsectShadow(v, w.playerPos, dragonflyLook(std::clamp(w.loadout.level - 1, 0, 7), w.loadout.weapon),
                     9 * w.bank, t, 0.28);
}

}  // namespace gfx
