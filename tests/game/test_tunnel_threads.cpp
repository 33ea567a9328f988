// The song functions as the audio callback uses them: from other threads,
// without locks, and without touching the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "game/actions.h"
#include "game/tunnel.h"
#include "support/alloc_counter.h"

namespace {

constexpr double kRate = 48000;

// One pass of the music's position over every tunnel song, advanced per
// sample as the audio callback does; returns the summed end positions.
double playAllSongs(int samplesPerSong) {
    double sum = 0;
    for (int w = 0; w < 10; ++w) {
        const game::TunnelSong& song = game::tunnelSong(w);
        const int steps = game::tunnelSteps(w);
        double pos = 0;
        for (int i = 0; i < samplesPerSong; ++i) {
            pos += (song.bpm * 4 / 60) * game::tunnelTempo(w, pos) / kRate;
            if (pos >= steps) pos -= steps;
        }
        sum += pos + song.arrangement[0] + (song.melody[0] == song.chords[0]);
    }
    return sum;
}

// The main thread's share: a whole tunnel flown with a fixed input pattern.
struct Flight {
    std::int64_t points, score, credits;
    int passed, perfect;
    double ringX;
    bool operator==(const Flight&) const = default;
};

Flight fly(int world) {
    game::Tunnel t(world, 1);
    for (int i = 0; t.state != 2 && i < 20000; ++i) {
        const unsigned bits = (i / 37) % 2 ? game::ActLeft | game::ActUp : game::ActRight;
        t.step(bits);
        if (i % 60 == 0) t.syncTo(t.time + 0.01);
    }
    return {t.points, t.bonusScore(), t.bonusCredits(), t.passed, t.perfect, t.ringX};
}

}  // namespace

TEST(TunnelAudio, SongFunctionsNeverAllocate) {
    const long before = testsupport::allocations();
    const double sum = playAllSongs(20000);
    int notes = 0;
    for (int w = -1; w < 11; ++w) notes += game::tunnelNoteNum(game::tunnelSong(w).melody, 3) > 0;
    const long after = testsupport::allocations();
    EXPECT_EQ(before, after);
    EXPECT_GT(sum, 0);
    EXPECT_GT(notes, 0);

    // The counter itself is live: a real allocation shows.
    auto probe = std::make_unique<int>(7);
    EXPECT_GT(testsupport::allocations(), after);
}

TEST(TunnelAudio, TempoFromOtherThreadsWhileATunnelFlies) {
    constexpr int kSamples = 30000;
    const double expectedSum = playAllSongs(kSamples);
    const Flight expectedFlight = fly(3);

    std::atomic<int> ready{0};
    double sums[2] = {0, 0};
    std::thread audio[2];
    for (int k = 0; k < 2; ++k) {
        audio[k] = std::thread([&, k] {
            ready.fetch_add(1);
            while (ready.load() < 3) std::this_thread::yield();
            sums[k] = playAllSongs(kSamples);
        });
    }
    ready.fetch_add(1);
    while (ready.load() < 3) std::this_thread::yield();
    const double mainSum = playAllSongs(kSamples);
    const Flight flight = fly(3);
    for (std::thread& t : audio) t.join();

    EXPECT_EQ(expectedSum, sums[0]);
    EXPECT_EQ(expectedSum, sums[1]);
    EXPECT_EQ(expectedSum, mainSum);
    EXPECT_TRUE(expectedFlight == flight);
}
