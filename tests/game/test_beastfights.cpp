// The single beasts' fights as a whole: three minutes headless replay
// alike, nothing turns to NaN, and damage dealt the way shots would (only
// where the beast or its statues can be hit) brings each of them down.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "game/bestiary.h"
#include "world_fixture.h"

namespace {

using game::EnemyType;

// The beasts with a fight of their own: statues, extras, hand-built styles.
constexpr int kOwnFights[] = {17, 18, 20, 21, 23, 25, 27, 28, 31, 33, 34, 36, 37, 38, 39};

// What a shot could hit this step: the beast, its parts and satellites, or
// the moon hare's statues.
bool hittable(const game::Enemy& e, int bossId) {
    const bool child = e.parentId == bossId &&
                       (e.type == EnemyType::Part || e.type == EnemyType::Satellite ||
                        (e.type == EnemyType::Statue && e.look == 3));
    const bool ours = e.id == bossId || child;
    return ours && e.alive && !e.invulnerable && !e.hidden;
}

// A weaving ship, so the fight sees a moving target.
std::uint32_t input(int i) { return i % 360 < 180 ? 1u : 2u; }

std::uint64_t fightHash(int stage, std::string* fault) {
    auto w = gametest::bossFight(stage);
    std::uint64_t h = gametest::kFnvBasis;
    for (int i = 0; i < 180 * 120 && w->boss(); ++i) {
        w->events.clear();
        w->step(input(i));
        for (const game::Event& e : w->events) {
            gametest::fnv1a(h, &e.kind, sizeof e.kind);
            gametest::fnv1a(h, &e.pos, sizeof e.pos);
            gametest::fnv1a(h, &e.value, sizeof e.value);
            gametest::fnv1a(h, &e.a, sizeof e.a);
        }
        for (const game::Enemy& e : w->enemies)
            if (e.alive && !(std::isfinite(e.pos.x) && std::isfinite(e.pos.y) &&
                             std::isfinite(e.rotation) && std::isfinite(e.hp)))
                *fault = "not finite at " + std::to_string(w->time);
    }
    if (!w->boss()) *fault = "the beast left by itself";
    return h;
}

// Seconds until the level is cleared under steady fire, -1 when it is not
// within ten minutes.
double timeToFall(int stage) {
    auto w = gametest::bossFight(stage);
    const double t0 = w->time;
    for (int i = 0; i < 600 * 120; ++i) {
        w->events.clear();
        w->step(input(i));
        if (w->phase == game::Phase::Cleared) return w->time - t0;
        for (std::size_t k = 0; k < w->enemies.size(); ++k) {
            game::Enemy& e = w->enemies[k];
            if (hittable(e, w->bossId)) w->damageEnemy(e, 0.25, e.pos);
        }
    }
    return -1;
}

TEST(BeastFights, ThreeMinutesReplayAlike) {
    for (int stage : kOwnFights) {
        SCOPED_TRACE(game::beastFor(stage).key);
        std::string fault, again;
        const std::uint64_t a = fightHash(stage, &fault);
        EXPECT_EQ("", fault);
        EXPECT_EQ(a, fightHash(stage, &again));
    }
}

TEST(BeastFights, SteadyFireBringsEachDown) {
    for (int stage : kOwnFights) {
        SCOPED_TRACE(game::beastFor(stage).key);
        const double t = timeToFall(stage);
        EXPECT_GT(t, 3);
        std::printf("[fights] %-20s falls after %.1f s\n", game::beastFor(stage).key, t);
    }
}

}  // namespace
