// stub: foe bodies, the ship's shadow, the player's shots and the ship are
// plain sprites until the insect, beast and shot drawing lands: a foe is its
// "enemy" sprite (a boss its beast picture), a shadow a black copy.
#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "game/bestiary.h"
#include "game/world.h"
#include "gfx/core/sprites.h"
#include "gfx/play/dragonfly.h"
#include "gfx/play/playkit.h"
#include "gfx/play/render_internal.h"
#include "gfx/play/ship.h"

namespace gfx {

using namespace playkit;

void drawEnemyBody(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    if (e.hidden && !e.peeking && e.blinkTime <= 0) return;
    SDL_Texture* tex = nullptr;
    double size = 0;
    double angle = e.heading;
    if (e.type == game::EnemyType::Boss) {
        const game::BeastSpec& spec = game::beastFor(e.kind);
        size = spec.size * e.scale * e.grow;
        angle = (spec.upright ? 0 : 180) + e.rotation;
        tex = painted("beast", beastPainter(e.kind), beastFightVariant(e.kind), e.kind, spec.size,
                      v.scale * e.scale);
    } else {
        size = boxFor(e.type) * e.scale;
        tex = painted("enemy", paintEnemy, static_cast<int>(e.type), e.world, size, v.scale);
    }
    if (shadowPass) {
        if (castShadow) blitShadow(tex, v, e.pos, size, angle, 0.26, 0.8);
        return;
    }
    blit(tex, v, e.pos, size, angle, 1);
    if (e.hitFlash > 0) blitAdd(tex, v, e.pos, size, angle, 0xFFFFFF, 0.9 * e.hitFlash);
}

void drawShipShadow(const game::World& w, const View& v, double /*t*/) {
    SDL_Texture* tex = painted("ship", paintDragonflyStill, 0, w.loadout.weapon, 80, v.scale);
    blitShadow(tex, v, w.playerPos, 80, 9 * w.bank, 0.28, 0.85);
}

void drawShots(const game::World& w, const View& v) {
    for (const game::Shot& s : w.shots) {
        if (!s.alive) continue;
        const int kind = static_cast<int>(s.kind);
        SDL_Texture* tex = painted("shot", paintShot, kind, 0, 64, 40 * v.scale / 64);
        blit(tex, v, s.pos, 40, degreesOf(s.vel.x, s.vel.y) + 90, 1);
    }
}

void drawShip(const View& v, game::Vec2 pos, const game::Loadout& l, double bank, double /*time*/,
              double scale, bool hyper) {
    const int level = hyper ? 7 : std::clamp(l.level - 1, 0, 7);
    SDL_Texture* tex = painted("ship", paintDragonflyStill, level, l.weapon, 80, v.scale * scale);
    blit(tex, v, pos, 80 * scale, 9 * bank, 1);
}

}  // namespace gfx
