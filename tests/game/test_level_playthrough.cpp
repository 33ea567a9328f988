// A whole level played headless from scripted input: the passes work
// together, and the run is the same every time.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "game/actions.h"
#include "game/bossbrain.h"
#include "game/world.h"
#include "world_fixture.h"

using game::EventKind;
using game::Phase;
using game::World;

namespace {

constexpr int kSteps = 100 * 120 + 60;  // 100 s and the boss warning at 100 s

// Fire always; weave left and right, drifting up and down more slowly;
// tap the bomb every 30 s.
std::uint32_t scriptedInput(int step) {
    std::uint32_t in = game::ActFire;
    if (step % 3600 == 3599) in |= game::ActBomb;
    in |= (step / 90) % 2 == 0 ? game::ActLeft : game::ActRight;
    const int v = (step / 210) % 4;
    if (v == 1) in |= game::ActUp;
    if (v == 3) in |= game::ActDown;
    return in;
}

struct Playthrough {
    std::uint64_t hash = gametest::kFnvBasis;  // FNV-1a over every event
    std::array<int, static_cast<std::size_t>(EventKind::Splash) + 1> count{};  // by kind
    int firstDivergence = -1;
    std::int64_t score = 0;
    int kills = 0, lives = 0, deaths = 0, bombs = 0;
    Phase phase = Phase::Intro;
    double warningAt = -1;
};


Playthrough play(const std::vector<std::uint64_t>* compareWith = nullptr,
                 std::vector<std::uint64_t>* perSecond = nullptr) {
    // A blind pilot loses a few lives on the way; nine see it to the boss.
    World w(0, game::Difficulty::Normal, game::Loadout{}, 9, 0, 0, World::levelSeed(0, 0));
    Playthrough r;
    for (int s = 0; s < kSteps; ++s) {
        w.step(scriptedInput(s));
        for (const game::Event& e : w.events) {
            gametest::fnv1a(r.hash, &e.kind, sizeof e.kind);
            gametest::fnv1a(r.hash, &e.pos.x, sizeof e.pos.x);
            gametest::fnv1a(r.hash, &e.pos.y, sizeof e.pos.y);
            gametest::fnv1a(r.hash, &e.value, sizeof e.value);
            gametest::fnv1a(r.hash, &e.a, sizeof e.a);
            gametest::fnv1a(r.hash, &e.b, sizeof e.b);
            ++r.count.at(static_cast<std::size_t>(e.kind));  // a new kind fails loudly
            if (e.kind == EventKind::BossWarning) r.warningAt = w.time;
        }
        w.events.clear();
        if (s % 120 == 119) {
            const std::size_t second = static_cast<std::size_t>(s / 120);
            if (perSecond) perSecond->push_back(r.hash);
            if (compareWith && r.firstDivergence < 0 && second < compareWith->size() &&
                (*compareWith)[second] != r.hash)
                r.firstDivergence = static_cast<int>(second);
        }
    }
    r.score = w.score;
    r.kills = w.kills;
    r.lives = w.lives;
    r.deaths = w.deaths;
    r.bombs = w.bombsUsed;
    r.phase = w.phase;
    return r;
}

int count(const Playthrough& r, EventKind k) { return r.count[static_cast<std::size_t>(k)]; }

}  // namespace

TEST(Level, FirstStagePlaysToItsBossWarning) {
    std::vector<std::uint64_t> seconds;
    const Playthrough r = play(nullptr, &seconds);
    EXPECT_GT(count(r, EventKind::Explosion), 20);
    EXPECT_GT(count(r, EventKind::Hit), 100);
    EXPECT_GT(count(r, EventKind::Pickup), 5);
    EXPECT_GT(count(r, EventKind::PlayerShot), 1000);
    EXPECT_GT(count(r, EventKind::EnemyShot), 10);
    EXPECT_GT(count(r, EventKind::Bomb), 0);
    EXPECT_EQ(r.bombs, count(r, EventKind::Bomb));
    EXPECT_EQ(r.deaths, count(r, EventKind::PlayerDown));
    EXPECT_EQ(9 - r.deaths, r.lives);  // no extend at this score
    EXPECT_EQ(1, count(r, EventKind::BossWarning));
    EXPECT_GE(r.warningAt, 100);
    EXPECT_LT(r.warningAt, 100 + 1.0 / 120 + 1e-9);
    EXPECT_EQ(Phase::Warning, r.phase);
    EXPECT_GT(r.kills, 20);
    EXPECT_GT(r.score, 0);

    // The same run again, here and on another thread: the same events.
    const Playthrough again = play(&seconds);
    EXPECT_EQ(-1, again.firstDivergence) << "first differing second";
    EXPECT_EQ(r.hash, again.hash);
    EXPECT_EQ(r.score, again.score);
    Playthrough threaded;
    std::thread t([&] { threaded = play(&seconds); });
    t.join();
    EXPECT_EQ(-1, threaded.firstDivergence) << "first differing second";
    EXPECT_EQ(r.hash, threaded.hash);
}

// The beast holds its fire here: the blind pilot would not live through its
// volleys, and what is checked is the fall and the loot.
double quietAttack(World&, game::Enemy&, game::Atk, game::Vec2, std::uint8_t, double) {
    return 1.0;
}

// The same pilot carries on: the beast falls, its loot flies to the ship
// after the clear, and the ship leaves upwards.
TEST(Level, FirstStageBeastFallsAndItsLootComesToTheShip) {
    game::BossHooks quiet = game::defaultBossHooks();
    quiet.attack = quietAttack;
    game::BossHooksOverride arena(quiet);
    World w(0, game::Difficulty::Normal, game::Loadout{}, 9, 0, 0, World::levelSeed(0, 0));
    int s = 0;
    for (; s < 400 * 120 && w.phase != Phase::Cleared; ++s) w.step(scriptedInput(s));
    ASSERT_EQ(Phase::Cleared, w.phase);
    EXPECT_EQ(nullptr, w.boss());
    const int credits = w.credits;
    int bossCrystals = 0;
    for (const game::Item& it : w.items)
        bossCrystals += it.kind == game::ItemKind::BigCrystal ? 5 : it.kind == game::ItemKind::Crystal;
    EXPECT_GE(bossCrystals, 48);  // 18 small and 6 big
    for (int i = 0; i < 5 * 120; ++i) w.step(scriptedInput(s + i));
    EXPECT_TRUE(w.items.empty());
    EXPECT_EQ(credits + bossCrystals, w.credits);
    EXPECT_LT(w.playerPos.y, 700);  // flying off
}
