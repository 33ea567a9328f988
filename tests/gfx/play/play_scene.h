// A running level to draw: a beast mid-fight with the player, drones,
// foes in the air and on the ground, shots, items, bullets of every shape
// and a beam, built straight into a game::World (no simulation steps), and
// effects with particles in every drawing layer.
#pragma once

#include "game/world.h"
#include "gfx/play/fx.h"

namespace playscene {

inline game::Loadout sceneLoadout() {
    game::Loadout l;
    l.weapon = 1;
    l.level = 5;
    l.options = 2;
    l.missile = 2;
    l.shields = 1;
    return l;
}

// The boss record of w (the scene's beast).
inline game::Enemy& bossOf(game::World& w) { return *w.find(w.bossId); }

inline game::World sceneWorld(int stage) {
    game::World w(stage, game::Difficulty::Normal, sceneLoadout(), 3, 0, 0,
                  game::World::levelSeed(stage, 0));
    w.phase = game::Phase::Boss;
    w.time = 60;
    w.scroll = 1234;
    w.playerPos = {300, 650};
    w.invulnTimer = 0;
    w.optionPos[0] = {262, 672};
    w.optionPos[1] = {338, 672};

    game::Enemy& boss = w.spawnEnemy(game::EnemyType::Boss, {300, 230});
    boss.kind = stage;
    boss.move = game::Move::Boss;
    boss.world = stage / 10;
    w.bossId = boss.id;

    game::Enemy& insect = w.spawnEnemy(game::EnemyType::Carrier, {120, 420});
    insect.world = stage / 10;
    insect.hitFlash = 0.5;
    game::Enemy& rock = w.spawnEnemy(game::EnemyType::Rock, {470, 520});
    rock.ground = true;
    rock.world = stage / 10;

    for (int i = 0; i < 6; ++i) {
        game::Shot s;
        s.kind = static_cast<game::ShotKind>(i);
        s.pos = {250.0 + 20 * i, 560.0 - 15 * i};
        s.vel = {0, -900};
        s.radius = 6;
        s.size = 12;
        s.life = 2;
        s.age = 0.1;
        w.shots.push_back(s);
    }
    for (int k = 0; k <= 10; ++k) {
        game::Item it;
        it.kind = static_cast<game::ItemKind>(k);
        it.pos = {60.0 + 48 * k, 720};
        it.phase = 0.3 * k;
        w.items.push_back(it);
    }
    for (int s = 0; s < 24; ++s) {
        const double a = 15.0 * s;
        game::Bullet* b = w.fireBullet({300 + 110 * std::cos(a * game::kRad),
                                        400 + 90 * std::sin(a * game::kRad)},
                                       a + 60, 140, static_cast<game::BulletShape>(s), s % 5, 0);
        if (b) b->age = 0.5 + 0.05 * s;
    }
    game::Beam beam;
    beam.origin = {200, 260};
    beam.angle = 100;
    beam.width = 18;
    beam.warn = 0.6;
    beam.duration = 1.5;
    beam.age = 0.9;
    w.beams.push_back(beam);
    return w;
}

inline gfx::Fx sceneFx(double now) {
    gfx::Fx fx;
    fx.explosion({180, 320}, 40, 0, now - 0.2);
    fx.explosion({430, 560}, 24, 1, now - 0.3);
    fx.dust({380, 600}, 60, now - 0.1, true);
    fx.hit({300, 280}, 0xFF8040, now - 0.05);
    return fx;
}

}  // namespace playscene
