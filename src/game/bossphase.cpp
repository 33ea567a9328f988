// Fight phases by hit points left, and the one surprise each change sets
// off: summons, a twin, an insect flight, towers, bins, crabs, a hurry or an
// immediate special attack.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "game/anatomy.h"
#include "game/bossbrain.h"
#include "game/bosses.h"
#include "game/world.h"

namespace game {

namespace {

// Turns the beast's share of hit points into one of three phases and, on a change, sets off one
// surprise. The phase step first resets the attack counter and timer, then picks the surprise by
// body style, or by a number made from the beast's kind and the phase. Helpers spawn minions,
// insects, crabs or towers straight into the world, while other surprises just raise timers on the
// beast for its later steps to play out. A separate routine calls in the beast's attacks and
// surprises together, working on copies so the beast's own record keeps its state.
void seekers(World& w, const Enemy& e) {
    const Vec2 at = e.pos;
    const int id = e.id, beast = e.kind;
    for (int i = 0; i < 5; ++i) {
        Enemy& m = w.spawnEnemy(EnemyType::Minion, at);
        // A refused spawn hands back a record that is not alive, so the loop stops before writing
        // settings into it.
        if (!m.alive) break;
        m.parentId = id;
        m.move = Move::Seek;
        m.kind = beast;
        m.targetable = true;
        m.vel = fromAngle(72 * i + 18) * 190;
        m.age = -0.12 * i;  // they leave one after the other
    }
}

void escorts(World& w, const Enemy& e, const BeastSpec& spec) {
    // Read before the first spawn, so the loop does not depend on e staying in place while records
    // are added.
    const Vec2 at = e.pos;
    const int id = e.id, beast = e.kind;
    for (int i = 0; i < 3; ++i) {
        Enemy& m = w.spawnEnemy(EnemyType::Minion, at);
        if (!m.alive) break;
        m.parentId = id;
        m.move = Move::Escort;
        m.kind = beast;
        m.targetable = true;
        m.moveParam = 120 * i;  // its angle around the beast
        m.partOffset = {0.5 * spec.size + 24, 0};
        // Scales the hit points the spawn gave it, and sets both fields so the escort starts at
        // full health.
        m.hp = m.maxHp = 1.8 * m.hp;
    }
}

void twin(World& w, const Enemy& e, const BeastSpec& spec) {
    // Starts at the beast's mirror image across the field's middle: a beast at x = 200 on a width
    // of 600 puts it at 400.
    Enemy& m = w.spawnEnemy(EnemyType::Minion, {w.fieldW - e.pos.x, e.pos.y});
    if (!m.alive) return;
    m.parentId = e.id;
    m.move = Move::Escort;
    m.kind = e.kind;
    m.targetable = true;
    m.slot = 1;  // mirrors the beast
    m.radius = 0.6 * spec.radius;
    m.spread = 50;
    m.scoreValue = 6000;
    m.pattern = Pattern::Fan;
    m.burst = 5;
    m.fireInterval = 1.9;
    m.hp = m.maxHp = 0.08 * e.maxHp;
}

void insectFlight(World& w) {
    const double W = w.fieldW;
    // A refused insect's settings land in the throw-away record: harmless.
    for (int i = 0; i < 6; ++i) {
        const bool left = i % 2 == 0;
        Enemy& m = w.spawnInsect(1, {left ? -30 : W + 30, 90.0 + 22 * i}, Move::Seek, -1);
        m.vel = {left ? 180.0 : -180.0, 40};
        // Whole-number division pairs the insects, one from each side: ages 0, 0, -0.2, -0.2,
        // -0.4, -0.4.
        m.age = -0.2 * (i / 2);
    }
}

void towersOrBins(World& w, const Enemy& e, const BeastSpec& spec) {
    const BossHooks& H = bossHooks();
    if (spec.bmove == BMove::TrashBins) {
        int knocked = 0;
        // Stepping by 3 through five bins tries each one once, from a start set by the kind: kind
        // 7 tries 2, 0, 3, 1, 4. Bins that cannot be knocked do not count, and two successes end
        // it.
        for (int j = 0; j < 5 && knocked < 2; ++j)
            knocked += H.knockBin(w, e, (3 * j + e.kind) % 5) ? 1 : 0;
        return;
    }
    for (double fx : {0.3, 0.7}) {
        const Vec2 p{fx * w.fieldW, e.pos.y + 170};
        H.placeTower(w, e, p);
        w.pushEvent(EventKind::Dust, p, 70);
    }
}

// Four crabs thrown from the lake shore.
void lakeCrabs(World& w) {
    const double W = w.fieldW;
    for (int i = 0; i < 4; ++i) {
        const double ux = w.rng.uniform();
        // On a width of 600 the crabs start around 90, 230, 370 and 510, each up to 30 to either
        // side, so their ranges do not overlap. The draws are separate statements, which fixes
        // their order.
        const double x = W * ((60 * ux - 30) + 140 * i + 90) / 600;
        const double y = lakeShoreY(x);
        const double utx = w.rng.uniform();
        const double uty = w.rng.uniform();
        bossHooks().launchCrab(w, {x, y - 30}, {x + 40 * utx - 20, y + 40 + 60 * uty}, 0.7);
    }
}

void hyenaDrips(World& w, const Enemy& e) {
    const double c = std::cos(e.rotation * kRad), s = std::sin(e.rotation * kRad);
    for (int k : {0, 12, 24}) {
        const double d = k + 120;
        // Three points 120, 132 and 144 along the head, turned with it about (-40, 14) and
        // mirrored by runSide.
        const double a = d * c - 16 * s - 40, b = 16 * c + d * s + 14;
        const Vec2 o{e.runSide < 0 ? e.pos.x + a : e.pos.x - a, e.pos.y + b};
        // On a copy: what the attack changes on its shooter is not kept.
        Enemy copy = e;
        bossHooks().attack(w, copy, Atk::Drips, o, 1, 1);
    }
}

void surprise(World& w, Enemy& e, const BeastSpec& spec, int p) {
    const BossHooks& H = bossHooks();
    // 2 * kind is even, so phase 1 draws from 0, 2, 4 and the other phases from 1, 3, 5. Kind 3
    // gets 0 (seekers) and then 3 (the twin); a beast healed back to phase 0 gets the same one as
    // in phase 2.
    const int ev = (2 * e.kind + (p == 1 ? 0 : 3)) % 6;
    const bool chosen = ev == 0 || ev == 1 || ev == 3;
    // The order of the tests matters: styles that also ask for chosen fall through to the later
    // tests, and in the end to the general switch, when it is false.
    if ((spec.bmove == BMove::Bison || spec.bmove == BMove::Rat) && chosen) {
        H.attack(w, e, Atk::Minions, e.pos, 2, 1);
    } else if (std::strcmp(spec.key, "beast.nautilus") == 0) {
        if (e.sigMove < 0) {
            e.spinTime = 1.0 / 120;
            e.spinWait = 0;
        }
        if (p == 2) e.hurryTime = 7;
    } else if (spec.bmove == BMove::Lake) {
        if (p == 1) {
            lakeCrabs(w);
        } else {
            e.hurryTime = 8;
            if (!e.hidden) e.fireTimer = std::min(e.fireTimer, 0.3);
        }
    } else if (ownArena(spec)) {
        e.hurryTime = 6;
        if (!e.hidden && w.playerAlive) {
            const double r =
                H.attack(w, e, H.nextBodyAttack(e, spec), e.pos, e.bulletColor, 1 + 0.5 * p);
            // The next attack waits at least 60 % of the value the attack returns: 3 gives 1.8 s,
            // while 1 leaves the phase step's 1 s in place.
            e.fireTimer = std::max(0.6 * r, e.fireTimer);
        }
    } else if (spec.bmove == BMove::PlayDead && chosen) {
        for (Enemy& m : w.enemies)
            if (m.alive && m.parentId == e.id && m.type == EnemyType::Minion && m.bossState == 0)
                m.stateTime = 0;
        e.hurryTime = 6;
    } else if (spec.bmove == BMove::Lurk && chosen) {
        e.hurryTime = 6;
        // Starts the clock eyeBeams runs on, unless a pair of beams is already under way.
        if (e.eyeGlow <= 0) e.eyeGlow = 0.001;
    } else if (spec.bmove == BMove::Hyena && chosen) {
        hyenaDrips(w, e);
        e.hurryTime = 6;
    } else {
        switch (ev) {
        case 0: seekers(w, e); break;
        case 1: escorts(w, e, spec); break;
        case 2: e.hurryTime = 9; break;
        case 3: twin(w, e, spec); break;
        case 4: insectFlight(w); break;
        default: towersOrBins(w, e, spec); break;
        }
    }
    w.pushBeastCall(e.pos, e.radius, BeastCall::Surprise);
}

}  // namespace

void callInEverything(World& w, int bossId) {
    const Enemy* b = w.find(bossId);
    if (!b) return;
    const BeastSpec& spec = beastFor(b->kind);
    const BossHooks& H = bossHooks();
    std::vector<Atk> kinds{spec.extraAttack, H.nextBodyAttack(*b, spec)};
    for (const auto& phase : spec.attacks) kinds.insert(kinds.end(), std::begin(phase), std::end(phase));
    for (const PartSpec& part : spec.parts) kinds.push_back(part.attack);
    // On copies: a spawn may move the records, and nothing the calls change
    // on their shooter matters here.
    for (Atk a : kinds) {
        // The comparison relies on the order of the Atk values: anything listed after ArcFountain
        // is left out.
        if (a == Atk::None || a > Atk::ArcFountain) continue;
        // Looked up again before each call, because the pointer may not outlive a spawn and the
        // boss itself may be gone.
        b = w.find(bossId);
        if (!b) return;
        Enemy copy = *b;
        H.attack(w, copy, a, copy.pos, copy.bulletColor, 1);
    }
    b = w.find(bossId);
    if (b && spec.statues) placeStatue(w, *b, 0);
    // Towers before the surprises: a full arena refuses more, and a placed
    // tower draws its look.
    for (int look = 0; look < kTowerLooks; ++look) {
        b = w.find(bossId);
        if (!b) return;
        const std::size_t before = w.enemies.size();
        H.placeTower(w, *b, {(look + 1) * w.fieldW / (kTowerLooks + 1), 0.4 * kFieldH});
        // The look is set only if the list grew, since after a refusal the last record would be
        // some other enemy.
        if (w.enemies.size() > before) w.enemies.back().look = look;
    }
    for (int p : {1, 2}) {
        b = w.find(bossId);
        if (!b) return;
        Enemy copy = *b;
        surprise(w, copy, spec, p);
    }
}

void fightPhaseStep(World& w, Enemy& e, const BeastSpec& spec) {
    const double q = e.hp / e.maxHp;
    // The limits belong to the lower band: exactly 0.66 is already phase 1 and exactly 0.33 phase
    // 2. The division needs a maxHp other than zero.
    const int p = q > 0.66 ? 0 : (q > 0.33 ? 1 : 2);
    // Both ways: a healed beast goes back a phase and surprises again when
    // it drops once more.
    if (p == e.fightPhase) return;
    e.fightPhase = p;
    e.attackCount = 0;
    // Set before the surprise, which may shorten it to 0.3 for the lake fight or lengthen it after
    // an immediate attack.
    e.fireTimer = 1;
    w.pushEvent(EventKind::BossPhase, e.pos, e.radius, p);
    surprise(w, e, spec, p);
}

}  // namespace game
