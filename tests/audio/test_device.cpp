// The real device path under SDL's dummy and disk drivers: opening and
// closing, the offline render refused while a device plays, sound reaching
// the driver, and cues, songs and the callback on their own threads (run
// under ThreadSanitizer with -DTM_SANITIZE=thread). The whole program's
// device is in test_device_game.cpp.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio.h"
#include "audio/music.h"
#include "support/tmpdir.h"

namespace {

void waitMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

TEST(Device, OpensOnceAndClosesOnce) {
    ASSERT_STREQ("dummy", std::getenv("SDL_AUDIODRIVER"));
    testing::internal::CaptureStdout();
    audio::init();
    audio::init();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ("[audio] device open: 48000 Hz, 2 channels, driver dummy\n", out);

    // Mixing on this thread would race the device's callback.
    std::vector<float> buf(64, 1.0f);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio::offlineRender(buf.data(), 32));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("[audio] offline render refused"));
    EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](float s) { return s == 0.0f; }));

    audio::shutdown();
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_AUDIO));
    audio::shutdown();  // nothing to close
    EXPECT_TRUE(audio::offlineRender(buf.data(), 32));
}

TEST(Device, CuesSongsAndTheCallbackOnTheirOwnThreads) {
    testing::internal::CaptureStdout();
    audio::init();
    testing::internal::GetCapturedStdout();
    std::thread songs([] {
        for (int i = 0; i < 40; ++i) {
            audio::playSong(static_cast<audio::Song>(1 + i % (audio::kSongCount - 1)));
            audio::songTime(audio::music::current());
            waitMs(5);
        }
    });
    for (int i = 0; i < 200; ++i) {
        audio::shot(i % 5);
        audio::explosion(0.1 * (i % 12));
        if (i % 20 == 0) audio::beastCall("beast.mechaspider", 300, audio::Call::Attack, 1);
        audio::setMasterVolume(0.5 + 0.5 * (i % 2));
        audio::setMusicVolume(0.3);
        audio::pauseSfx(i % 50 == 49);
        waitMs(1);
    }
    songs.join();
    audio::pauseSfx(false);
    // The callback really runs: the song's clock moves.
    audio::playSong(audio::Song::Hangar);
    double t = -1;
    for (int i = 0; i < 300 && t <= 0.05; ++i, waitMs(10)) t = audio::songTime(audio::Song::Hangar);
    EXPECT_GT(t, 0.05);
    audio::playSong(audio::Song::None);
    audio::shutdown();
}

// The disk driver writes what the mixer gives it to a file: float stereo
// frames, which carry the cue.
TEST(Device, TheDiskDriverHearsACue) {
    testsupport::TempDir dir;
    const std::string file = dir / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    testing::internal::CaptureStdout();
    audio::init();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(std::string::npos, out.find("driver disk")) << out;
    audio::setMasterVolume(1);
    audio::bomb();
    waitMs(400);
    audio::shutdown();
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::ifstream f(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 8u * 4096);
    EXPECT_EQ(0u, bytes.size() % 8);
    std::vector<float> frames(bytes.size() / 4);
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(frames.data()));
    double peak = 0;
    for (float s : frames) {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(double(s)));
    }
    EXPECT_GT(peak, 0.1);
    EXPECT_LE(peak, 0.97);
}
