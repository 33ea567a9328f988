#include "game/bosses.h"

#include <algorithm>
#include <cstring>

#include "game/bestiary.h"
#include "game/bossbrain.h"
#include "game/world.h"

namespace game {

namespace {

// Styles that make the beast hard to hit get a quarter less health.
bool elusive(BMove m) {
    return m == BMove::Burrow || m == BMove::Hop || m == BMove::Slither || m == BMove::Dart ||
           m == BMove::Rat;
}

}  // namespace

bool ownArena(const BeastSpec& spec) {
    static constexpr const char* kOwn[] = {
        "beast.cometsnail", "beast.starurchin", "beast.spaceotter", "beast.nautilus",
        "beast.tardigrade", "beast.meteorrhino", "beast.starstag",  "beast.spacewhale"};
    return std::any_of(std::begin(kOwn), std::end(kOwn),
                       [&](const char* k) { return std::strcmp(spec.key, k) == 0; });
}

int buildBoss(World& world, int stage) {
    const BeastSpec& spec = beastFor(stage);
    const double W = world.fieldW;
    Enemy& b = world.spawnFamily(EnemyType::Boss, {0.5 * W, -0.6 * spec.size});
    // No boss, no family: parts or satellites of a missing boss would float
    // around unkillable.
    if (!b.alive) return 0;
    // The set-up gave maxHp = 1600 x the difficulty scale; the beast's own
    // hit points keep the loop and difficulty part of it but not the stage
    // part, which the table already has.
    const double s = b.maxHp / 1600 / (1 + 0.006 * stage);
    b.hp = b.maxHp = s * spec.hp * (elusive(spec.bmove) ? 0.75 : 1);
    b.bulletColor = static_cast<std::uint8_t>(spec.bulletColor);
    b.radius = spec.radius;
    b.move = Move::Boss;
    b.kind = stage;
    b.invulnerable = true;
    b.heading = 90;
    const double y0 =
        spec.bmove == BMove::Lurk ? 140 : std::clamp(0.35 * spec.size + 70, 150.0, 230.0);
    b.anchor = {0.5 * W, y0};
    const int bossId = b.id;

    // A beast that is not upright is drawn turned half round, and so are
    // its part offsets. Mirrored parts: the +x copy first.
    const double turn = spec.upright ? 1 : -1;
    int n = 0;
    for (const PartSpec& ps : spec.parts) {
        for (int copy = 0; copy < (ps.mirrored ? 2 : 1); ++copy) {
            const Enemy* boss = world.find(bossId);
            if (!boss) break;
            Enemy& p = world.spawnFamily(EnemyType::Part, boss->pos);
            if (!p.alive) break;
            p.parentId = bossId;
            p.move = Move::Attached;
            p.partOffset = {(copy == 0 ? ps.x : -ps.x) * turn, ps.y * turn};
            p.hp = p.maxHp = s * ps.hp;
            p.kind = static_cast<int>(ps.kind);
            p.radius = ps.radius;
            p.moveParam = static_cast<double>(ps.attack);
            p.invulnerable = true;
            p.look = n++;
            p.heading = 90;
            p.bulletColor = static_cast<std::uint8_t>(spec.bulletColor);
            p.slot = stage;
            const double u = world.rng.uniform();
            p.fireTimer = 2 + 1.5 * u;
        }
    }

    if (spec.satellites > 0) {
        world.bossTrail.clear();
        for (int i = 1; i <= spec.satellites; ++i) {
            Enemy& t = world.spawnFamily(EnemyType::Satellite, {0.5 * W, -200});
            if (!t.alive) break;
            t.kind = i;
            t.parentId = bossId;
            t.move = Move::Boss;
            t.fightPhase = spec.satellites;
            t.hp = t.maxHp = 60 * s;
            t.invulnerable = true;
            t.bulletColor = static_cast<std::uint8_t>(spec.bulletColor);
            t.slot = stage;
            t.radius = 0.22 * spec.size;
        }
    }
    return bossId;
}

int buildMidBoss(World& world, int stage) {
    Enemy& m = world.spawnEnemy(EnemyType::MidBoss, {0.5 * world.fieldW, -110});
    m.move = Move::Boss;
    m.heading = 90;
    m.invulnerable = true;  // until it has come down to fight
    m.anchor = {0.5 * world.fieldW, 160};
    m.look = (stage % 3) * 5 + 2;  // the role-2 insect of its tier, drawn large
    return m.alive ? m.id : 0;
}

void updateBoss(World& world, Enemy& e) {
    if (e.type == EnemyType::MidBoss) {
        midBossStep(world, e);
        return;
    }
    const BeastSpec& spec = beastFor(e.kind);
    if (spec.statues && bossHooks().statueFight) {
        bossHooks().statueFight(world, e, spec);
        return;
    }
    bossStep(world, e);
}

}  // namespace game
