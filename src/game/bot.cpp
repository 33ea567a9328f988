// The autoplayer's danger and target rules, and its delay line.
#include "game/bot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/actions.h"
#include "game/bestiary.h"
#include "game/world.h"

namespace game {

namespace {


struct Dir {
    int dx, dy;
};

// The order decides ties: staying first, then straight moves, then diagonals.
constexpr Dir kMoves[9] = {{0, 0},  {-1, 0}, {1, 0},  {0, -1}, {0, 1},
                            {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

std::uint32_t moveBits(Dir m) {
    std::uint32_t b = 0;
    if (m.dx < 0) b |= ActLeft;
    if (m.dx > 0) b |= ActRight;
    if (m.dy < 0) b |= ActUp;
    if (m.dy > 0) b |= ActDown;
    return b;
}

// Local points of the star stag's antler tips on one side, before the head
// pitch and body rotation; the same points its tine volleys start from.
constexpr Vec2 kAntlerTips[9] = {{146.5, -230},   {129.25, -270.25}, {169.5, -258.75},
                                 {181, -201.25},  {66, -172.5},      {106.25, -69},
                                 {100.5, -115},   {54.5, -57.5},     {135, -172.5}};

// What the level boss threatens this decision, worked out once for all nine
// candidates.
struct BossThreat {
    const Enemy* body = nullptr;   // the space whale's body, when it shows
    std::array<Vec2, 18> tips{};   // star stag antler tips
    bool antlers = false;
    bool pillar = false;
    double pillarX = 0;
    double pillarHalf = 0;
};

BossThreat bossThreat(const World& w) {
    BossThreat t;
    const Enemy* b = w.boss();
    if (!b || b->type != EnemyType::Boss) return t;
    const char* key = beastFor(b->kind).key;
    const bool whale = std::strcmp(key, "beast.spacewhale") == 0;
    const bool stag = std::strcmp(key, "beast.starstag") == 0;
    if (whale && !b->hidden) t.body = b;
    if (stag && !b->hidden) {
        t.antlers = true;
        const double ca = std::cos(b->rotation * kRad), sa = std::sin(b->rotation * kRad);
        const double pitch = std::cos(b->antlerPitch * kRad);
        std::size_t n = 0;
        for (int m = -1; m <= 1; m += 2) {
            for (const Vec2& p : kAntlerTips) {
                const double x = m * p.x;
                const double y = p.y * pitch - 48;
                t.tips[n++] = {b->pos.x + x * ca - y * sa, b->pos.y + x * sa + y * ca};
            }
        }
    }
    // The whale's dive lane counts as lit even before its glare shows.
    if (b->glare > 0.01 || (whale && b->bossState == 1)) {
        t.pillar = true;
        t.pillarX = b->glareX;
        t.pillarHalf = 72 * b->scale + 34;
    }
    return t;
}

}  // namespace

double Bot::rnd() {
    rngState = rngState * 1664525u + 1013904223u;
    return static_cast<double>(rngState >> 8) / 16777216.0;
}

std::uint32_t Bot::step(const World& w) {
    const std::uint32_t d = decide(w);
    std::uint32_t& slot = delayRing[tickCount % kDelay];
    const std::uint32_t out = slot;
    slot = d;
    ++tickCount;
    return out;
}

std::uint32_t Bot::decide(const World& w) {
    if (tickCount % 4 != 0) return lastInput;
    const Vec2 P = w.playerPos;

    // Target: a point below the most convenient flier, the boss, or an item
    // close enough to be worth the detour.
    Vec2 T{w.fieldW / 2, 660};
    double best = 0;
    bool found = false;
    for (const Enemy& e : w.enemies) {
        if (!e.alive || e.ground) continue;
        if (e.pos.y < 20 || e.pos.y > P.y - 60) continue;
        const double cost = 0.3 * (P.y - e.pos.y) + std::abs(e.pos.x - P.x);
        if (!found || cost < best) {
            found = true;
            best = cost;
            T = {e.pos.x, std::clamp(e.pos.y + 260, 380.0, 740.0)};
        }
    }
    if (const Enemy* b = w.boss()) T = {b->pos.x, std::max(b->pos.y + 300, 420.0)};
    double nearest = 220;
    for (const Item& it : w.items) {
        if (it.pos.y < 260) continue;
        // A capsule of another weapon would throw away a built-up level.
        if (it.kind == ItemKind::Weapon && it.detail != w.loadout.weapon && w.loadout.level > 2)
            continue;
        const double d = std::sqrt(dist2(it.pos, P));
        if (d < nearest) {
            nearest = d;
            T = it.pos;
        }
    }

    const BossThreat boss = bossThreat(w);
    static constexpr double kBulletLooks[3] = {0, 0.12, 0.25};
    static constexpr double kEnemyLooks[3] = {0, 0.2, 0.4};
    static constexpr double kLooks[3] = {0, 0.25, 0.5};

    double stay = 0;
    double bestCost = 0;
    std::size_t winner = 0;
    for (std::size_t c = 0; c < 9; ++c) {
        const Vec2 C{P.x + 16 * kMoves[c].dx, P.y + 16 * kMoves[c].dy};
        double D = 0;

        for (const Bullet& b : w.bullets) {
            const double r1 = rnd();
            const double r2 = rnd();
            const Vec2 j{(r1 - 0.5) * 16, (r2 - 0.5) * 16};
            for (double t : kBulletLooks) {
                const Vec2 q{b.pos.x + b.vel.x * t + j.x, b.pos.y + b.vel.y * t + j.y};
                const double d2 = dist2(q, C);
                if (d2 < 60 * 60) D += 1 / (d2 + 4);
            }
        }

        for (const Enemy& e : w.enemies) {
            if (!e.alive || e.ground) continue;
            const double reach = 0.72 * e.radius + 30;
            for (double t : kEnemyLooks) {
                const Vec2 q{e.pos.x + e.vel.x * t, e.pos.y + e.vel.y * t};
                if (dist2(q, C) < reach * reach) D += 0.12;
            }
        }

        if (boss.body) {
            const Enemy& b = *boss.body;
            const double L = 150 * b.scale;
            for (double t : kLooks) {
                for (int k = -4; k <= 4; ++k) {
                    const double u = k * L / 4.5;
                    const Vec2 q{b.pos.x + b.vel.x * t, b.pos.y + b.vel.y * t + u};
                    const double r = u / L;
                    const double reach = 72 * b.scale * std::sqrt(std::max(0.0, 1 - r * r)) + 26;
                    if (dist2(q, C) < reach * reach) D += 0.3;
                }
            }
        }

        if (boss.antlers) {
            for (const Vec2& tip : boss.tips)
                if (dist2(tip, C) < 46 * 46) D += 0.3;
        }

        if (boss.pillar && std::abs(C.x - boss.pillarX) < boss.pillarHalf) D += 0.4;

        for (const Enemy& e : w.enemies) {
            if (e.alive && e.type == EnemyType::Small && smallKind(e) == SmallKind::CrowBomb &&
                e.timer < 1.4 && dist2(e.pos, C) < 92 * 92)
                D += 0.6;
        }

        for (const Beam& bm : w.beams) {
            if (!bm.alive || bm.age < std::min(0.5, 0.35 * bm.warn)) continue;
            const Vec2 v{C.x - bm.origin.x, C.y - bm.origin.y};
            const double half = 0.42 * bm.width + 26;
            for (double t : kLooks) {
                // A beam still warning at that time has not started to turn.
                const double deg = bm.age + t >= bm.warn ? bm.angle + bm.turnRate * t : bm.angle;
                const double a = deg * kRad;
                const double ca = std::cos(a), sa = std::sin(a);
                if (ca * v.x + sa * v.y > 0 && std::abs(ca * v.y - sa * v.x) < half) D += 0.5;
            }
        }

        // The edge steers the choice but threatens nothing: a ship resting
        // in the edge band must not spend its bombs on it.
        if (c == 0) stay = D;
        if (C.x < 20 || C.x > w.fieldW - 20 || C.y < 200 || C.y > 780) D += 1;

        // The target only separates moves that are equally safe.
        const double cost = D + 0.00002 * std::sqrt(dist2(C, T));
        if (c == 0 || cost < bestCost) {
            bestCost = cost;
            winner = c;
        }
    }

    std::uint32_t bits = moveBits(kMoves[winner]) | ActFire;
    if (w.hyperMeter >= 1) bits |= ActHyper;
    lastInput = bits;
    // The bomb bit is never repeated between decisions: the release after it
    // is what lets a later decision press again. While one press is still on
    // its way the ship looks as exposed as before, and pressing again would
    // spend the whole stock on a single threat.
    const bool bombOnItsWay = std::any_of(delayRing.begin(), delayRing.end(), [](std::uint32_t d) {
        return (d & ActBomb) != 0;
    });
    if (stay > 0.05 && w.playerAlive && w.loadout.bombs >= 1 && w.invulnTimer <= 0 &&
        !bombOnItsWay)
        bits |= ActBomb;
    return bits;
}

}  // namespace game
