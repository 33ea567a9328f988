// Renders every song to a WAV in the build tree for listening and for
// sox: the opening seconds of each, at full music volume.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/music.h"
#include "wav.h"

namespace {

constexpr const char* kSongNames[audio::kSongCount] = {
    "none",   "title",  "stageA", "stageB",  "stageC",    "stageD",  "stageE",  "stageF",  "stageG",
    "stageH", "stageI", "stageJ", "boss",    "finalBoss", "clear",   "over",    "hangar",  "tunnel0",
    "tunnel1", "tunnel2", "tunnel3", "tunnel4", "tunnel5", "tunnel6", "tunnel7", "tunnel8", "tunnel9"};

}  // namespace

TEST(RenderWavs, Songs) {
    mkdir(audiotest::wavDir().c_str(), 0755);
    for (int s = 1; s < audio::kSongCount; ++s) {
        SCOPED_TRACE(kSongNames[s]);
        audio::music::reset();
        audio::playSong(static_cast<audio::Song>(s));
        std::vector<float> out;
        const int frames = 8 * 48000;
        out.reserve(2 * frames);
        double sum = 0;
        for (int i = 0; i < frames; ++i) {
            float l = 0, r = 0;
            audio::music::render(&l, &r);
            out.push_back(l);
            out.push_back(r);
            sum += double(l) * l;
        }
        EXPECT_GT(std::sqrt(sum / frames), 0.01);
        EXPECT_TRUE(audiotest::writeWav(audiotest::wavDir() + "/song_" + kSongNames[s] + ".wav", out));
    }
    audio::music::reset();
}
