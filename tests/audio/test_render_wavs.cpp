// Renders every song, cue and beast voice to a WAV in the build tree for
// listening and for sox: songs at full music volume, cues and calls mixed
// at full effects volume.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/music.h"
#include "audio/voice.h"
#include "game/bestiary.h"
#include "cues.h"
#include "wav.h"

namespace {

// Three tests render audio offline, check that the WAVs could be written (songs and cues must also
// be louder than near-silence) and leave them under wavDir(). Songs are pulled frame by frame from
// the music renderer, while cues and beast calls go through renderCue, which mixes a freshly
// started sound into one buffer. Everything runs on the global synth and music state, so each
// render starts from a reset.
constexpr const char* kSongNames[audio::kSongCount] = {
    "none",   "title",  "stageA", "stageB",  "stageC",    "stageD",  "stageE",  "stageF",  "stageG",
    "stageH", "stageI", "stageJ", "boss",    "finalBoss", "clear",   "over",    "hangar",  "tunnel0",
    "tunnel1", "tunnel2", "tunnel3", "tunnel4", "tunnel5", "tunnel6", "tunnel7", "tunnel8", "tunnel9"};

}  // namespace

TEST(RenderWavs, Songs) {
    mkdir(audiotest::wavDir().c_str(), 0755);
    // The index is both the Song value and the place in kSongNames, so the two orders must agree
    // or files get the wrong names. Entry 0 is "none" and is skipped.
    for (int s = 1; s < audio::kSongCount; ++s) {
        SCOPED_TRACE(kSongNames[s]);
        audio::music::reset();
        audio::playSong(static_cast<audio::Song>(s));
        std::vector<float> out;
        const int frames = 6 * 48000;
        out.reserve(2 * frames);
        double sum = 0;
        for (int i = 0; i < frames; ++i) {
            float l = 0, r = 0;
            audio::music::render(&l, &r);
            out.push_back(l);
            out.push_back(r);
            sum += double(l) * l;
        }
        // Root mean square of the left channel only, over 288000 frames: a lasting level, which a
        // single click could not reach.
        EXPECT_GT(std::sqrt(sum / frames), 0.01);
        EXPECT_TRUE(audiotest::writeWav(audiotest::wavDir() + "/song_" + kSongNames[s] + ".wav", out));
    }
    audio::music::reset();
}

namespace {

// Mixes a cue (started by `start`) offline until its voices end, plus a
// short tail.
std::vector<float> renderCue(const std::function<void()>& start, double seconds) {
    audio::resetSynth();
    // Has to come before start(): with neither a device nor offline mode, a cue takes no slot and
    // the buffer stays silent.
    audio::offlineBegin();
    audio::setMasterVolume(1);
    start();
    const int frames = static_cast<int>((seconds + 0.1) * 48000);
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    audio::offlineRender(out.data(), frames);
    return out;
}

}  // namespace

TEST(RenderWavs, Cues) {
    mkdir(audiotest::wavDir().c_str(), 0755);
    for (const audiotest::Cue& c : audiotest::cues()) {
        SCOPED_TRACE(c.name);
        const std::vector<float> out = renderCue(c.start, c.seconds);
        EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.005f);
        EXPECT_TRUE(audiotest::writeWav(audiotest::wavDir() + "/cue_" + c.name + ".wav", out));
    }
    audio::resetSynth();
}

// The six calls of the first beast of each voice model, one after another.
TEST(RenderWavs, BeastCalls) {
    mkdir(audiotest::wavDir().c_str(), 0755);
    std::vector<bool> done(18, false);
    for (int stage = 0; stage < 100; ++stage) {
        const game::BeastSpec& b = game::beastFor(stage);
        audio::resetSynth();
        audio::offlineBegin();
        // This Hurt call is only a probe: after the reset it lands in slot 0, whose model tells
        // whether the stage brings a voice not rendered yet.
        audio::beastCall(b.key, b.size, audio::Call::Hurt, 1);
        const int model = audio::voiceSlot(0).model;
        if (done[model]) continue;
        done[model] = true;
        std::vector<float> all;
        for (int c = 0; c < 6; ++c) {
            static constexpr double kSeconds[6] = {0.24, 0.5, 0.75, 1.15, 1.5, 1.9};
            const auto out =
                renderCue([&] { audio::beastCall(b.key, b.size, static_cast<audio::Call>(c), 1); }, kSeconds[c]);
            all.insert(all.end(), out.begin(), out.end());
        }
        EXPECT_TRUE(audiotest::writeWav(audiotest::wavDir() + "/beast_m" + std::to_string(model) + "_" +
                                            (b.key + 6) + ".wav", all));
    }
    // The hundred stages must between them use all 18 models, or some entry is still false here.
    EXPECT_EQ(std::vector<bool>(18, true), done);
    audio::resetSynth();
}
