// drawWorld: the layer order of one play-field frame, the items, drones,
// ship ring and hitbox, and the full-field effects the beasts drive (night
// lightmap, light pillar, whirl, scorpion tail, burrow holes). Beams and
// bullets are in bullets.cpp, foe bodies in bodies.cpp.
#include "gfx/play/render.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "art/beasts/beasts.h"
#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/bosses.h"
#include "game/world.h"
#include "gfx/gpu/gpu.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/play/bodies_internal.h"
#include "gfx/play/fx.h"
#include "gfx/play/lake.h"
#include "gfx/play/playkit.h"
#include "gfx/core/props.h"
#include "gfx/play/render_internal.h"
#include "gfx/play/ship.h"
#include "gfx/play/stagebg.h"

namespace gfx {

using namespace playkit;

namespace playkit {

void fillField(const View& v, unsigned rgb, double alpha) {
    gpuFillRect(v.ox, v.oy, v.fieldW * v.scale, game::kFieldH * v.scale, rgb, alpha);
}

}  // namespace playkit

namespace {

using game::EnemyType;

bool isGas(const game::Bullet& b) { return b.shape == game::BulletShape::Gas; }
// Callers pass a small that is 5 times big (4.5 and 22.5, 3.2 and 16), so the size does not jump
// where the radius passes 5.
double haloSize(const game::Bullet& b, double big, double small) {
    return b.radius > 5 ? big * b.radius : small;
}

// Returns null for a mid-boss as well as for no boss, so callers may read kind as a beast index
// once the pointer is not null.
const game::Enemy* bossRecord(const game::World& w) {
    const game::Enemy* b = w.boss();
    return b && b->type == EnemyType::Boss ? b : nullptr;
}

void drawBurrowHoles(const game::World& w, const View& v) {
    const game::Enemy* boss = bossRecord(w);
    if (!boss) return;
    const game::BeastSpec& spec = game::beastFor(boss->kind);
    SDL_Texture* hole = nullptr;
    if (spec.bmove == game::BMove::Burrow)
        hole = painted("burrow", paintBurrowHole, spec.world, 0, 80, v.scale);
    else if (spec.bmove == game::BMove::Rat)
        hole = painted("manhole", paintManhole, 0, 0, 80, v.scale);
    else
        return;
    game::Vec2 holes[6] = {};
    const int n = game::burrowHoles(boss->kind, holes, w.fieldW);
    // The count is checked against the array's six places as well as n, so a larger count could
    // not read past the end.
    for (int i = 0; i < n && i < 6; ++i) blit(hole, v, holes[i], 100, 0, 1);
}

void drawDrones(const game::World& w, const View& v, double t) {
    const game::Loadout& l = w.loadout;
    SDL_Texture* drone = painted("opt", paintOption, l.weapon, 0, 30, v.scale);
    SDL_Texture* light = lightTex(v, 40);
    // The loadout's count is held to the number of stored positions before it is used as an index;
    // nightLightMap does the same.
    const int n = std::clamp(l.options, 0, static_cast<int>(w.optionPos.size()));
    for (int i = 0; i < n; ++i) {
        const double s = std::sin(1.7 * i + 5 * t);
        blitAdd(light, v, w.optionPos[i] + game::Vec2{0, 3}, 46, 0, weaponColor(l.weapon),
                (0.35 * s + 0.65) * 0.45);
        blit(drone, v, w.optionPos[i], 30, 14 * std::sin(3.1 * t + 2 * i), 1);
    }
}

void drawPlayer(const game::World& w, const View& v, double t) {
    if (!w.playerAlive) return;
    // Hides the ship for 0.07 s of each 0.14 s while it cannot be hurt, but not once the stage is
    // cleared. Only the ship blinks: the drones and the ring stay.
    const bool blinking =
        w.invulnTimer > 0 && std::fmod(t, 0.14) < 0.07 && w.phase != game::Phase::Cleared;
    drawDrones(w, v, t);
    if (!blinking) drawShip(v, w.playerPos, w.loadout, w.bank, t, 1, w.hyperTime > 0);
    // The hit flash alone is enough to show the ring, so a hit that took the last shield still
    // flares. At hitFlash 1 it is 100 units wide and fully bright; at rest it is 70 and pulses
    // between 0.25 and 0.45.
    if (w.loadout.shields > 0 || w.hitFlash > 0) {
        SDL_Texture* ring = painted("ring", paintRing, 0, 0, 128, std::max(80 * v.scale / 128, 0.1));
        const double alpha = w.hitFlash > 0 ? w.hitFlash : 0.35 + 0.1 * std::sin(6 * t);
        blitAdd(ring, v, w.playerPos, 70 + 30 * w.hitFlash, 0, 0x60A0FF, alpha);
    }
}

void drawItems(const game::World& w, const View& v, double t) {
    using game::ItemKind;
    for (const game::Item& it : w.items) {
        if (!it.alive) continue;
        const int kind = static_cast<int>(it.kind);
        // Only weapons and subs have a picture per detail. Passing 0 for the rest keeps them on
        // one cached picture whatever their detail holds.
        const int b = (it.kind == ItemKind::Weapon || it.kind == ItemKind::Sub) ? it.detail : 0;
        const double U = it.kind == ItemKind::Crystal ? 30 : 40;
        SDL_Texture* tex = painted("item", paintItem, kind, b, 40, U * v.scale / 40);
        if (it.kind == ItemKind::Crystal || it.kind == ItemKind::BigCrystal) {
            // Width and height change in opposite directions, so the crystal wobbles like jelly;
            // the phase keeps neighbours out of step.
            const double s = 0.06 * std::sin(6 * t + 2.3 * it.phase);
            const game::Vec2 at{it.pos.x, it.pos.y + 2 * std::sin(2.5 * t + it.phase)};
            blit(tex, v, at, U, 0, 1, 1 + s, 1 - s);
            continue;
        }
        const double size = U * (1 + 0.08 * std::sin(8 * t + 3 * it.phase));
        if (it.kind == ItemKind::Medal) {
            // A coin spinning about its upright axis.
            const double squeeze = std::abs(std::cos(4 * t + it.phase)) * 0.8 + 0.2;
            blit(tex, v, it.pos, size, 20 * std::sin(5 * t), 1, squeeze, 1);
        } else {
            blit(tex, v, it.pos, size, 0, 1);
        }
    }
}

void drawScorpionTail(const game::Enemy& boss, const View& v) {
    if (boss.tailReach <= 0.01) return;
    const double reach = boss.tailReach;
    const bool right = boss.tailSide > 0;
    // The root stays 30 units outside the field. At full reach the tip is three quarters of the
    // way across: with a field 600 wide and the tail on the right, the root is at 630 and the tip
    // at 150.
    const double root = right ? v.fieldW + 30 : -30;
    const double tip = right ? v.fieldW - 0.75 * v.fieldW * reach
                             : 0.75 * v.fieldW * reach;
    const double angle = right ? 180 : 0;
    SDL_Texture* seg = painted("scorptail", paintScorpTail, 0, 0, 40, 1.4 * v.scale);
    SDL_Texture* sting = painted("scorptail", paintScorpTail, 1, 0, 40, 1.6 * v.scale);
    // One segment for each 30 units, so the chain stays closed as it extends: 480 units give 16.
    // The minimum of 3 covers a tail that has barely come out.
    const int n = std::max(3, static_cast<int>(std::abs(tip - root) / 30));
    for (int i = 0; i < n; ++i) {
        const double f = static_cast<double>(i) / n;
        const double x = root + (tip - root) * f;
        // The wave fades with 1 - f towards the tip, and the last term raises the outer segments
        // while the reach is short. At full reach the chain runs out onto tailY, where the sting
        // is drawn.
        const double y = boss.tailY + 6 * (1 - f) * std::sin(6 * v.time + 3 * f) -
                         20 * (1 - reach) * f;
        blit(seg, v, {x, y}, 56 * (1 - 0.3 * f), angle, 1);
    }
    blit(sting, v, {tip, boss.tailY}, 64, angle, 1);
}

// Every non-gas bullet's glow drawn again over a veil, the night or the whirl.
void bulletHalos(const game::World& w, const View& v, double big, double small, bool lighter,
                 double alpha) {
    SDL_Texture* glow = glowTex(v, 40);
    for (const game::Bullet& b : w.bullets) {
        if (!b.alive || isGas(b)) continue;
        const unsigned c = bulletColor(b.color);
        const double s = haloSize(b, big, small);
        blitAdd(glow, v, b.pos, s, 0, lighter ? pk::light(c, 0.3) : c, alpha);
    }
}

void drawNight(const game::World& w, const View& v, double t, double N) {
    NightCtx ctx{&w, v, N};
    // The light map is a texture of its own with the field's corner at its origin, so the view's
    // screen offset is taken out here and put back by the blit below. The clock must be set too,
    // since nightLightMap takes its flicker from it.
    ctx.view.ox = ctx.view.oy = 0;
    ctx.view.clock = t;
    const double g = gpuScale();
    // The map is sized in device pixels, hence the factor g, while the blit that shows it uses
    // logical ones.
    SDL_Texture* target = nightLightMap(ctx, static_cast<int>(std::lround(v.scale * v.fieldW * g)),
                                        static_cast<int>(std::lround(v.scale * game::kFieldH * g)));
    gpuSetClip(v.ox, v.oy, v.fieldW * v.scale, game::kFieldH * v.scale);
    // Without a light map the night is a plain dark veil, and the halos below are skipped.
    if (!target) {
        fillField(v, 0x020308, 0.85 * N);
        return;
    }
    // Multiplying also dims the bullets and shots already drawn, so their glows are added again
    // afterwards to keep them readable.
    gpuBlitMultiply(target, v.ox, v.oy, v.fieldW * v.scale, game::kFieldH * v.scale);
    bulletHalos(w, v, 4.5, 22.5, true, 0.55 * N);
    SDL_Texture* glow = glowTex(v, 40);
    for (const game::Shot& s : w.shots)
        if (s.alive) blitAdd(glow, v, s.pos, 16, 0, 0xFFC080, 0.4 * N);
}

void drawPillar(const game::Enemy& boss, const View& v, double t) {
    const double G = boss.glare;
    if (G <= 0.01) return;
    const double p = 0.3 * std::sin(14 * t) + 0.7;
    SDL_Texture* light = lightTex(v, 40);
    SDL_Texture* glow = glowTex(v, 40);
    blitAdd(light, v, {boss.glareX, 10}, 300, 0, 0x5080FF, 0.55 * G * p);
    blitAdd(light, v, {boss.glareX, 10}, 120, 0, 0xC8E0FF, 0.7 * G * p);
    // Ten motes, a tenth of a cycle apart, each fall 260 units in about 1.1 s. Their light reaches
    // zero at the bottom, so the jump back to the top is not seen.
    for (int j = 0; j < 10; ++j) {
        const double ph = std::fmod(0.1 * j + 0.9 * t, 1.0);
        blitAdd(glow, v, {boss.glareX + 60 * std::sin(3 * t + 2.3 * j), 10 + 260 * ph}, 6, 0,
                0xC8E0FF, (1 - ph) * 0.8 * G);
    }
}

// Reads the strength and centre that drawWorld stored in frameState for this frame, so it must run
// after they are set.
void drawWhirl(const game::World& w, const View& v, double t) {
    const double W = frameState().whirl;
    if (W <= 0.01) return;
    // Rings of swirl sprites, innermost first.
    static constexpr int ringN[] = {5, 8, 11, 14};
    static constexpr double ringS[] = {120, 170, 220, 270};
    // Degrees per second, fastest inside: the inner ring turns once in about 1.1 s, the outer one
    // in about 3.8 s.
    static constexpr double ringV[] = {320, 230, 150, 95};
    static constexpr double ringR[] = {70, 150, 270, 420};
    fillField(v, 0x1A0C38, 0.28 * W);
    SDL_Texture* swirl[4];
    for (int k = 0; k < 4; ++k) swirl[k] = sized("swirl", paintSwirl, k, 60, v);
    const game::Vec2 c = frameState().whirlAt;
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < ringN[r]; ++i) {
            const int k = r + i;
            // Even spacing round the ring, plus its spin, plus 17 degrees more for each ring so
            // that the first sprites do not line up.
            const double a = 360.0 * i / ringN[r] + ringV[r] * t + 17 * r;
            const double radius = ringR[r] * (1 + 0.06 * std::sin(i + 2 * t));
            tintedAt(swirl[k % 4], v, c + game::polar(a, radius), ringS[r], ringS[r], a + 90,
                     k % 2 ? 0x6070E0 : 0xB060D0, 0.36 * W);
        }
    }
    // Comes after the tint and the swirls, which would otherwise cover the bullets.
    bulletHalos(w, v, 3.2, 16, false, 0.45 * W);
}

void drawHitbox(const game::World& w, const View& v, const RenderOpts& o) {
    if (!w.playerAlive || !w.focusHeld || !o.showHitbox) return;
    blitAdd(glowTex(v, 40), v, w.playerPos, 16, 0, 0xFF4060, 1);
    blit(painted("bul", paintBulletCore, 0, 4, 32, 10 * v.scale / 32), v, w.playerPos, 10, 0, 1);
}

template <class Pick>
void drawFoes(const game::World& w, const View& v, bool shadow, Pick pick) {
    // A negative age marks a foe that has not entered yet, so it is passed over. The shadow flag
    // goes in twice: a shadow pass here also asks for the shadow to be cast.
    for (const game::Enemy& e : w.enemies)
        if (e.alive && e.age >= 0 && pick(e)) drawEnemyBody(e, v, shadow, shadow);
}

// The ground, on a GPU only where the lake's water drawn next leaves it
// showing: each part of the field around the water under its own clip,
// in whole device pixels as the clips land.
void drawGround(const View& v, int world, int level, double scroll, bool lake, double lakeOffset) {
    double lx = 0, ly = 0, lw = 0, lh = 0;
    // Without a lake, or when lakeHides reports no covered rectangle, the ground is drawn whole.
    if (!lake || !lakeHides(v, lakeOffset, lx, ly, lw, lh)) {
        drawStageGround(v, world, level, scroll);
        return;
    }
    const double g = gpuScale();
    auto px = [g](double at) { return static_cast<double>(std::lround(at * g)); };
    const double fx = px(v.ox), fy = px(v.oy);
    // The edges are the rounded origin plus the rounded size, not a rounded sum, because that is
    // how a clip given as position and size lands. Rounding otherwise could leave a seam one pixel
    // wide.
    const double fr = fx + px(v.fieldW * v.scale), fb = fy + px(game::kFieldH * v.scale);
    const double x0 = std::max(px(lx), fx), x1 = std::min(px(lx) + px(lw), fr);
    const double y0 = std::max(px(ly), fy), y1 = std::min(px(ly) + px(lh), fb);
    if (x0 >= x1 || y0 >= y1) {
        drawStageGround(v, world, level, scroll);
        return;
    }
    // Strips above and below the water at full width, then left and right of it. In a 600 by 800
    // field with water from x 100 to 500 and y 200 to 800 they are 600 by 200, an empty one, and
    // two of 100 by 600.
    const double parts[4][4] = {
        {fx, fy, fr - fx, y0 - fy}, {fx, y1, fr - fx, fb - y1}, {fx, y0, x0 - fx, y1 - y0}, {x1, y0, fr - x1, y1 - y0}};
    for (const auto& p : parts) {
        if (p[2] <= 0 || p[3] <= 0) continue;
        gpuSetClip(p[0] / g, p[1] / g, p[2] / g, p[3] / g);
        // Draws the same full ground each time with only the clip changed, so the strips fit
        // together.
        drawStageGround(v, world, level, scroll);
    }
    // The layers drawn next rely on the whole-field clip, so it has to be put back here.
    gpuSetClip(v.ox, v.oy, v.fieldW * v.scale, game::kFieldH * v.scale);
}

// drawWorld draws these before the other airborne foes, so parts and minions land on top of the
// bodies.
bool isBig(const game::Enemy& e) {
    return e.type == EnemyType::MidBoss || e.type == EnemyType::Boss ||
           e.type == EnemyType::Satellite;
}

}  // namespace

// One record for the whole program, not one per world. The look-ahead draws below go through
// drawWorld and overwrite it too, so its values hold only until the next drawWorld.
FrameState& frameState() {
    static FrameState s;
    return s;
}

unsigned hueColor(double deg) {
    double h = std::fmod(deg, 360.0);
    // fmod keeps the sign, so -90 must be moved up to 270. A tiny negative angle can round to
    // exactly 360 here, and the % 6 below brings it back to sector 0.
    if (h < 0) h += 360;
    const double sector = h / 60;
    const int i = static_cast<int>(sector) % 6;
    const double f = sector - std::floor(sector);
    double r = 0, g = 0, b = 0;
    switch (i) {
        case 0: r = 1, g = f, b = 0; break;
        case 1: r = 1 - f, g = 1, b = 0; break;
        case 2: r = 0, g = 1, b = f; break;
        case 3: r = 0, g = 1 - f, b = 1; break;
        case 4: r = f, g = 0, b = 1; break;
        default: r = 1, g = 0, b = 1 - f; break;
    }
    // Lifts each channel into 90..255, so no hue comes out dark. For 30 degrees the shares 1, 0.5
    // and 0 become 255, 173 and 90.
    auto ch = [](double c) { return static_cast<unsigned>(std::lround(90 + 165 * c)); };
    return ch(r) << 16 | ch(g) << 8 | ch(b);
}

// Turns p about the whirl's centre by roughly 10 degrees for each step of k, wavering by 30
// percent, and adds a drift of up to 9 units on each axis. With k = 2 and full whirl the turn is
// 14 to 26 degrees; with no whirl the point stays put.
game::Vec2 whirlGhost(game::Vec2 p, int k, double time, double phase) {
    const FrameState& fs = frameState();
    const double W = fs.whirl;
    const double angle = (1 + 0.3 * std::sin(k + 5 * time + phase)) * 10 * k * W * game::kRad;
    const double dx = p.x - fs.whirlAt.x, dy = p.y - fs.whirlAt.y;
    const double c = std::cos(angle), s = std::sin(angle);
    return {fs.whirlAt.x + dx * c - dy * s + 9 * W * std::cos(2.1 * k + 4 * time + phase),
            fs.whirlAt.y + dx * s + dy * c + 9 * W * std::sin(1.7 * k + 5 * time + phase)};
}

SDL_Texture* nightLightMap(const NightCtx& ctx, int w, int h) {
    const game::World& world = *ctx.world;
    const View& v = ctx.view;
    const double N = ctx.night;
    const double clock = v.clock;
    // The ambient darkness; white would leave the field as it is.
    const unsigned r = static_cast<unsigned>(std::lround(255 - 239 * N));
    const unsigned g = static_cast<unsigned>(std::lround(255 - 235 * N));
    const unsigned b = static_cast<unsigned>(std::lround(255 - 211 * N));
    SDL_Texture* light = lightTex(v, 60);
    // Kept between calls to reuse its storage, so it must be cleared first and the function must
    // not run on two threads at once.
    static std::vector<GpuLight> lights;
    lights.clear();
    // Placed as blitAdd places a copy.
    auto add = [&](game::Vec2 pos, double size, unsigned rgb, double alpha) {
        lights.push_back(GpuLight{(pos.x + v.camX) * v.scale + v.ox, (pos.y + v.camY) * v.scale + v.oy,
                                  size * v.scale, size * v.scale, rgb, alpha});
    };
    for (const game::Bullet& bu : world.bullets) {
        if (!bu.alive || isGas(bu)) continue;
        // Bullets below radius 5 are lit as if they had 5, so the smallest still get a pool of 14
        // * 5 + 100 = 170 units. The flicker below takes its phase from x, so they do not pulse
        // together.
        const double r5 = std::max(bu.radius, 5.0);
        add(bu.pos, 14 * r5 + 100, bulletColor(bu.color), (0.1 * std::sin(0.3 * bu.pos.x + 23 * clock) + 0.9) * 0.9);
        add(bu.pos, 3 * r5 + 22, 0xFFFFFF, 0.5);
    }
    for (const game::Shot& s : world.shots)
        if (s.alive) add(s.pos, 70, 0xFFA050, 0.45);
    if (world.playerAlive) {
        add(world.playerPos, 280, 0x8FA8FF, 0.8);
        add(world.playerPos, 80, 0xFFFFFF, 0.6);
        const int n = std::clamp(world.loadout.options, 0, static_cast<int>(world.optionPos.size()));
        for (int i = 0; i < n; ++i)
            add(world.optionPos[i], 120, weaponColor(world.loadout.weapon),
                (0.3 * std::sin(5 * clock + 1.7 * i) + 0.7) * 0.6);
    }
    const game::Enemy* boss = bossRecord(world);
    // A hidden boss adds no lights, so the map does not give its place away.
    if (boss && !boss->hidden) {
        // Lights on a sunflower spiral over the beast's body.
        for (int i = 0; i < 14; ++i) {
            // Steps of 2.399 radians, about 137.5 degrees, with a square-root radius spread the 14
            // lights evenly instead of crowding the centre. The last lies at 0.98 of the 62 by 135
            // ellipse.
            const double k = boss->scale * std::sqrt((i + 0.5) / 14);
            const game::Vec2 at = boss->pos + game::Vec2{62 * std::cos(2.399 * i),
                                                         135 * std::sin(2.399 * i)} * k;
            add(at, 60, 0x6080D0, 0.2 * std::sin(2.3 * clock + i) + 0.35);
        }
    }
    return gpuLightMap("night-lightmap", w, h, 0, 0, v.fieldW * v.scale, game::kFieldH * v.scale,
                       r << 16 | g << 8 | b, light, lights);
}

void drawWorld(const game::World& w, const View& v, const Fx& fx, double t, const RenderOpts& o) {
    // A world given in the options replaces the stage's own and uses its first level: world 2
    // means level 20. Otherwise stage 37 gives world 3 and level 37.
    const int S = o.world >= 0 ? o.world : w.stage / 10;
    const int level = o.world >= 0 ? 10 * S : w.stage;
    gpuSetClip(v.ox, v.oy, v.fieldW * v.scale, game::kFieldH * v.scale);
    const bool lake = o.stage && o.world < 0 && game::beastFor(w.stage).bmove == game::BMove::Lake;
    // Until the scroll has a stopping point the offset is hugely negative, which puts the lake far
    // out of reach; afterwards it is the distance scrolled relative to that point.
    const double lakeOffset = w.stopScroll < 0 ? -1e9 : w.scroll - w.stopScroll;
    if (o.stage) drawGround(v, S, level, w.scroll, lake, lakeOffset);
    if (lake) drawLake(v, lakeOffset, t);
    fx.drawGround(v, t);
    drawBurrowHoles(w, v);

    FrameState& fs = frameState();
    fs.playerPos = w.playerPos;
    const game::Enemy* boss = bossRecord(w);
    const double night = boss ? boss->night : 0;
    // Must be reset each frame because the record outlives it, and before the foes, bullets and
    // whirl are drawn, so they do not see the last frame's whirl.
    fs.whirl = 0;
    if (boss && boss->whirl > 0.001) {
        fs.whirl = boss->whirl;
        fs.whirlAt = boss->pos;
    }

    // Ground foes go under the low layer, the mood and the airborne shadows.
    drawFoes(w, v, false, [](const game::Enemy& e) { return e.ground; });
    if (o.stage) drawStageLowLayer(v, S, w.scroll);
    drawMood(v, S, w.script.level, t);
    if (S != 3) {
        // All airborne shadows go down before the first airborne body, so no foe's shadow falls on
        // another foe. World 3 has none.
        drawFoes(w, v, true, [](const game::Enemy& e) { return !e.ground; });
        if (w.playerAlive) drawShipShadow(w, v, t);
    }
    drawFoes(w, v, false, [](const game::Enemy& e) { return !e.ground && isBig(e); });
    drawFoes(w, v, false, [](const game::Enemy& e) { return !e.ground && !isBig(e); });
    paintCutsAhead(w, v);
    drawShots(w, v);
    drawPlayer(w, v, t);
    fx.draw(v, t);
    drawItems(w, v, t);
    if (o.stage) drawStageHighLayer(v, S, w.scroll);
    if (boss) drawScorpionTail(*boss, v);
    drawBeams(w, v);
    drawBullets(w, v);
    if (fx.drawVeil(v, t)) bulletHalos(w, v, 3.2, 16, false, 0.38);
    // The night dims what is already on the field, so the order matters: the pillar, whirl, hitbox
    // and flash come later and keep their full strength.
    if (night > 0.01) drawNight(w, v, t, night);
    if (boss) drawPillar(*boss, v, t);
    drawWhirl(w, v, t);
    drawHitbox(w, v, o);
    if (fx.flash > 0.01) fillField(v, fx.flashColor, fx.flash * (o.softFlash ? 0.35 : 0.8));
    gpuClearClip();
}

// Requests the pictures the fight will need. The names, indices, sizes and densities must equal
// those of the drawing calls, or the cache would hold pictures nobody asks for and the real ones
// would still be painted mid-fight.
void prewarmBoss(int beast, const View& v) {
    const game::BeastSpec& spec = game::beastFor(beast);
    if (spec.statues) {
        // The moon hare is two large statue pictures, each longer than a
        // frame to paint.
        painted("tower", paintTower, 3, 5, 420, v.scale);
        painted("tower", paintTower, 3, 6, 420, v.scale);
    }
    painted("beast", beastPainter(beast), 0, beast, spec.size, v.scale);
    if (spec.satellites > 0) {
        painted("beast", beastPainter(beast), 1, beast, spec.size, v.scale);
        painted("beast", beastPainter(beast), 2, beast, spec.size, v.scale);
    }
    for (const game::PartSpec& part : spec.parts) {
        // The same density as in drawPart, where the box is 2.6 times the radius.
        const double density = 2.6 * part.radius * v.scale / 64;
        painted("bpart", paintBeastPart, static_cast<int>(part.kind), spec.world, 64, density);
        if (part.kind == game::PartKind::Turret)
            painted("barrel", paintBeastBarrel, spec.world, 0, 64, density);
    }
    // The first painted part shot off needs its piece and a cut-out body,
    // each a whole-beast painting: paint them now rather than mid-fight.
    const unsigned mask = paintedPartsMask(beast);
    for (int i = 0; i < 32; ++i) {
        // The piece takes the part's number, the cut body a mask with that single bit: a mask of 5
        // gives pieces 0 and 2 with cuts 1 and 4.
        if (!(mask >> i & 1)) continue;
        painted("bpiece", paintBeastPiece, i, beast, pieceBox(beast, i), v.scale);
        if (spec.bmove != game::BMove::Burrow)
            painted("beastcut", paintBeastCut, static_cast<int>(1u << i), beast, spec.size, v.scale);
    }
}

namespace {

// One of each effect the play screen sets off, at the middle of the field.
void sampleEffects(Fx& fx, double fieldW) {
    const game::Vec2 c{fieldW / 2, game::kFieldH / 2};
    fx.explosion(c, 40, 0, 0);
    fx.explosion(c, 40, 1, 0);
    fx.bigExplosion(c, 120, 0);
    fx.bomb(c, 0);
    fx.splash(c, 40, true, 0);
    fx.veil(c, 200, 0, 0, true, true, true);
    fx.veil(c, 200, 0, 0, false, false, false);
    fx.dust(c, 40, 0, true);
    fx.dust(c, 40, 0, false);
    fx.snort(c, 1, 0);
    fx.ink(c, 40, 0);
    fx.gas(c, 40, 0);
    fx.swirl(c, 40, {0, 1}, 0);
    fx.smokeTrail(c, {0, 100}, 0);
    fx.hit(c, 0xFFFFFF, 0);
    fx.pickup(c, 0xFFFFFF, 0);
    fx.shockwave(c, 200, 0xFFFFFF, 0, 1);
    fx.muzzle(c, 0xFFFFFF, 20, 0);
    fx.graze(c, 0);
    fx.engine(c, 0xFFFFFF, 20, 0);
}

// The level's foes as they enter: the script's waves, each look once (two
// members where odd members look different), standing in the field.
void sampleWaves(game::World& s) {
    std::set<std::tuple<int, int, int, int>> seen;
    // Numbers the samples after the waves the copied world already has, so they do not mix with
    // their counts.
    int wave = static_cast<int>(s.waveSize.size());
    for (const game::Spawn& entry : s.script.spawns) {
        // insert reports false for a combination already seen, so a look that many waves share is
        // spawned once.
        if (!seen.insert({static_cast<int>(entry.type), entry.kind, entry.look, entry.altLook}).second)
            continue;
        // Works on a copy, since the loop is walking the script's own list. With interval 0 both
        // members enter together.
        game::Spawn one = entry;
        one.count = std::min(entry.count, entry.altLook >= 0 ? 2 : 1);
        one.interval = 0;
        s.spawnFromScript(one, wave++);
    }
}

}  // namespace

int paintAheadLevel(const game::World& w, const View& v, bool ground) {
    // Stands before the first picture is requested and is asked for its count at the end, so it
    // has to span the whole function.
    PaintAhead ahead;
    RenderOpts opts;
    opts.stage = ground;
    // A scratch copy: the sample's spawns and draws never reach the level.
    auto sample = std::make_unique<game::World>(w);
    game::World& s = *sample;
    const game::Vec2 c{s.fieldW / 2, game::kFieldH / 2};
    for (int k = 0; k <= static_cast<int>(game::ItemKind::BigCrystal); ++k) {
        const auto kind = static_cast<game::ItemKind>(k);
        const int details = kind == game::ItemKind::Weapon ? 8 : kind == game::ItemKind::Sub ? 4 : 1;
        for (int d = 0; d < details; ++d) {
            s.dropItem(kind, c);
            // Sets the detail by hand on the newest item, which relies on dropItem adding at the
            // back.
            s.items.back().detail = d;
        }
    }
    for (int shape = 0; shape < static_cast<int>(game::BulletShape::NoShape); ++shape)
        for (std::uint8_t colour = 0; colour < 5; ++colour)
            s.fireBullet(c, 90, 0, static_cast<game::BulletShape>(shape), colour, 0);
    const game::Loadout loadout = s.loadout;
    for (int weapon = 0; weapon < 8; ++weapon) {
        s.loadout.weapon = static_cast<decltype(s.loadout.weapon)>(weapon);
        s.fireHeld = true;
        // All three cooldowns are cleared for each weapon; otherwise the shots of one would hold
        // back the next.
        s.fireCooldown = s.subCooldown = s.optionCooldown = 0;
        s.fireWeapons();
    }
    s.loadout = loadout;
    sampleWaves(s);
    // Later wave members start with a negative age, which drawFoes skips, so they are lifted to 0.
    for (game::Enemy& e : s.enemies) e.age = std::max(e.age, 0.0);
    Fx fx;
    sampleEffects(fx, s.fieldW);
    for (double t : {0.05, 0.4}) drawWorld(s, v, fx, t, opts);

    // The parallax layers come from hashes of the scroll: walk the level.
    const int S = w.stage / 10;
    // Walks to 30 s past the boss's time in steps of 400 units, half the height of the field, so
    // no stretch between two steps is missed.
    const double end = (w.script.bossTime + 30) * w.script.scrollSpeed;
    for (double scroll = w.scroll; scroll <= end; scroll += 400) {
        drawStageLowLayer(v, S, scroll);
        drawStageHighLayer(v, S, scroll);
    }

    if (w.script.midBossTime >= 0 && !w.midBossSpawned) game::buildMidBoss(s, s.stage);
    s.startBoss();
    drawWorld(s, v, fx, 0.05, opts);
    prewarmBoss(w.stage, v);
    // Then what the beast calls in mid-fight, as its own attacks and phase
    // changes make it, through a second of their walk.
    const std::size_t called = s.enemies.size();
    game::callInEverything(s, s.bossId);
    for (int step = 0; step < 12; ++step) {
        for (std::size_t i = called; i < s.enemies.size(); ++i) {
            game::Enemy& e = s.enemies[i];
            e.age = step / 12.0;
            drawEnemyBody(e, v, true, true);
            drawEnemyBody(e, v, false, false);
        }
    }
    return ahead.queued();
}

namespace {

// Ticks the look-ahead plays the beast in each of its three phases, and the
// share of its hit points it is left with at the start of each.
constexpr int kPhaseTicks = 120 * 15;
constexpr double kPhaseHp[3] = {1, 0.5, 0.2};
// The ship sweeps across the field and back in this many ticks, so that
// what faces or follows it shows both sides.
constexpr int kSweepTicks = 480;

}  // namespace

// Plays on its own copy of the world, with the ship unable to die. A boss is started only if none
// is there and the game has not ended; without one, bossId_ is not set here.
FightAhead::FightAhead(const game::World& w, const View& v)
    : world_(std::make_unique<game::World>(w)), view_(v) {
    game::World& s = *world_;
    s.godMode = true;
    s.events.clear();
    if (!s.boss() && s.phase != game::Phase::Cleared && s.phase != game::Phase::GameOver) s.startBoss();
    if (const game::Enemy* b = s.boss()) bossId_ = b->id;
}

FightAhead::~FightAhead() = default;

// Ends after 3 * 1800 = 5400 ticks, or sooner when there is no boss or it has left the copy.
// advance tests this before each tick, which is why it may use find's result without a null check.
bool FightAhead::done() const { return bossId_ < 0 || tick_ >= 3 * kPhaseTicks || !world_->find(bossId_); }

int FightAhead::advance(int ticks) {
    PaintAhead ahead;
    game::World& s = *world_;
    RenderOpts opts;
    opts.stage = false;
    const Fx fx;
    for (int i = 0; i < ticks && !done(); ++i) {
        if (tick_ % kPhaseTicks == 0) {
            game::Enemy& b = *s.find(bossId_);
            // The minimum only ever lowers the hit points: with 1000 at most, the second phase
            // starts at 500, but a beast already at 300 keeps 300.
            b.hp = std::min(b.hp, kPhaseHp[tick_ / kPhaseTicks] * b.maxHp);
        }
        // A triangle wave: 1 at tick 0, 0 at tick 240 and 1 again at 480, which takes the ship
        // from 80 units inside the right edge to 80 inside the left and back.
        const double q = std::abs(2.0 * (tick_ % kSweepTicks) / kSweepTicks - 1);
        s.playerPos.x = 80 + q * (s.fieldW - 160);
        s.step(0);
        // Nothing here plays the events, so they are dropped each tick rather than left to pile
        // up.
        s.events.clear();
        ++tick_;
        // The view's clock follows the copy's time, so animations driven by v.time move on with
        // the played fight.
        view_.time = s.time;
        drawWorld(s, view_, fx, s.time, opts);
    }
    return ahead.queued();
}

}  // namespace gfx
