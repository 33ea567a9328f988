// Songs asked for on one thread while another renders them, as the main
// thread and the audio callback do; run it under ThreadSanitizer
// (-DTM_SANITIZE=thread) to check the hand-over.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "audio/audio.h"
#include "audio/music.h"

using audio::Song;

TEST(MusicThreads, RequestsWhileRendering) {
    audio::music::reset();
    std::atomic<bool> done{false};
    std::atomic<long> rendered{0};
    std::thread renderer([&] {
        float l = 0, r = 0;
        while (!done.load()) {
            for (int i = 0; i < 1024; ++i) audio::music::render(&l, &r);
            rendered.fetch_add(1024);
        }
    });
    // Every song in turn, some twice in a row, while the clock is read.
    double seen = 0;
    for (int round = 0; round < 3; ++round) {
        for (int s = 0; s < audio::kSongCount; ++s) {
            const Song song = static_cast<Song>((s * 7 + round) % audio::kSongCount);
            audio::playSong(song);
            if (s % 5 == 0) audio::playSong(song);
            const long until = rendered.load() + 4096;
            while (rendered.load() < until) seen = std::max(seen, audio::songTime(audio::music::current()));
        }
    }
    done = true;
    renderer.join();
    EXPECT_GE(seen, 0.0);
    audio::music::reset();
}
