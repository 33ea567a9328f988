#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game/world.h"
#include "world_fixture.h"

using game::Difficulty;
using game::World;

namespace {

struct Hasher {
    std::uint64_t h = gametest::kFnvBasis;
    void bytes(const void* p, std::size_t n) { gametest::fnv1a(h, p, n); }
    void d(double v) { bytes(&v, sizeof v); }
    void i(std::int64_t v) { bytes(&v, sizeof v); }
};

struct Level {
    int stage, loop;
    Difficulty difficulty;
};

constexpr int kSteps = 200 * 120;  // 200 s of play
constexpr int kEvery = 120;        // one hash per second

// One hash per second over the events of that second and the state at its
// end, so a mismatch names the second where two runs part.
std::vector<std::uint64_t> play(const Level& r) {
    World w(r.stage, r.difficulty, game::Loadout{}, 3, 0, r.loop, World::levelSeed(r.stage, r.loop));
    std::uint32_t input = 0, lcg = 12345;
    std::vector<std::uint64_t> out;
    Hasher h;
    for (int step = 1; step <= kSteps; ++step) {
        if (step % 30 == 0) {
            lcg = lcg * 1103515245u + 12345u;
            input = (lcg >> 16) & 0xFF;
        }
        w.step(input);
        for (const game::Event& e : w.events) {
            h.i(int(e.kind));
            h.d(e.pos.x);
            h.d(e.pos.y);
            h.d(e.value);
            h.i(e.a);
            h.i(e.b);
        }
        w.events.clear();
        if (step % kEvery == 0) {
            for (const game::Enemy& e : w.enemies) {
                h.i(e.id);
                h.d(e.pos.x);
                h.d(e.pos.y);
                h.d(e.heading);
                h.d(e.hp);
                h.d(e.fireTimer);
            }
            h.d(w.scroll);
            h.i(w.score);
            h.i(int(w.phase));
            h.i(static_cast<std::int64_t>(w.rng.state));
            out.push_back(h.h);
        }
    }
    return out;
}

void expectSame(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "runs part in second " << i + 1;
}

const Level kLevels[] = {
    {0, 0, Difficulty::Normal},
    {38, 0, Difficulty::Normal},  // mid-boss, formations, hoverers
    {96, 1, Difficulty::Hard},    // specials that call in seekers
};

}  // namespace

TEST(Determinism, SameArgumentsAndInputsSameRun) {
    for (const Level& r : kLevels) {
        SCOPED_TRACE(r.stage);
        expectSame(play(r), play(r));
    }
}

TEST(Determinism, TwoWorldsOnTwoThreadsAtOnce) {
    for (const Level& r : kLevels) {
        SCOPED_TRACE(r.stage);
        const auto reference = play(r);
        std::vector<std::uint64_t> a, b;
        std::thread ta([&] { a = play(r); });
        std::thread tb([&] { b = play(r); });
        ta.join();
        tb.join();
        expectSame(reference, a);
        expectSame(reference, b);
    }
}

// Worlds at the enemy cap on two threads at once: each keeps what it writes
// to its throw-away record, however often the other world is handed its own.
// A record shared between worlds would be reset under the writer's feet.
TEST(Determinism, CappedWorldsOnTwoThreads) {
    std::atomic<int> ready{0};
    auto crowd = [&ready](double marker) {
        World w(0, Difficulty::Normal, game::Loadout{}, 3, 0, 0, World::levelSeed(0, 0));
        while (w.enemies.size() < game::kMaxEnemies)
            w.spawnEnemy(game::EnemyType::Insect, {300, 300});
        // Both worlds full before either starts, so the rounds overlap.
        ready.fetch_add(1);
        while (ready.load() < 2) std::this_thread::yield();
        int kept = 0;
        for (int round = 0; round < 20000; ++round) {
            game::Enemy& spare = w.spawnEnemy(game::EnemyType::Insect, {300, 300});
            spare.hp = marker + round;
            // Room for the other thread to be handed its record meanwhile;
            // the fence makes the compiler read hp back from memory.
            volatile int spin = 0;
            for (int k = 0; k < 64; ++k) spin = spin + k;
            std::atomic_signal_fence(std::memory_order_seq_cst);
            kept += spare.hp == marker + round && !spare.alive;
        }
        return kept;
    };
    int a = 0, b = 0;
    std::thread ta([&] { a = crowd(1e6); });
    std::thread tb([&] { b = crowd(2e6); });
    ta.join();
    tb.join();
    EXPECT_EQ(20000, a);
    EXPECT_EQ(20000, b);
}
