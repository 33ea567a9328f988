// The synthesiser without a device: the offline render path, each voice
// kind, the slot table and the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/music.h"
#include "audio/voice.h"
#include "cues.h"

using audio::Voice;

namespace {

// Drives the synthesiser through its global entry points: a test turns on offline mode, starts
// cues, then looks at the slots or at the sound. Sound comes by two routes. mix() renders the full
// output with volumes, music and clipping, and ages the real slots; runVoice() steps a copy of one
// voice to its end, before any mixing. The fixture resets synth and music around each test, and
// tests with several scenes reset again in between, because a leftover voice would shift the slot
// numbers they check.
constexpr int kRate = 48000;

class Synth : public ::testing::Test {
protected:
    void SetUp() override {
        audio::resetSynth();
        audio::music::reset();
    }
    void TearDown() override {
        audio::resetSynth();
        audio::music::reset();
    }

    // Mixes n frames offline; returns them interleaved.
    static std::vector<float> mix(int n) {
        std::vector<float> out(2 * static_cast<std::size_t>(n));
        EXPECT_TRUE(audio::offlineRender(out.data(), n));
        return out;
    }

    // Largest absolute sample over both channels, so an inverted signal counts as loud too; 0 for
    // an empty buffer.
    static double peak(const std::vector<float>& v) {
        double p = 0;
        for (float s : v) p = std::max(p, std::fabs(double(s)));
        return p;
    }

    static int busySlots() {
        int n = 0;
        for (int i = 0; i < audio::kVoiceSlots; ++i) n += audio::voiceSlot(i).kind != Voice::Free;
        return n;
    }
};

// What a lone voice adds, sample by sample, run on a copy of its slot.
struct Samples {
    std::vector<double> left, right;
    double peak = 0;
};

// Takes the voice by value, so the slot itself does not age. The call that returns false stores
// nothing, which makes left.size() the voice's length in frames.
Samples runVoice(Voice v) {
    Samples s;
    for (;;) {
        double l = 0, r = 0;
        if (!audio::voiceSample(v, l, r)) break;
        s.left.push_back(l);
        s.right.push_back(r);
        s.peak = std::max({s.peak, std::fabs(l), std::fabs(r)});
    }
    return s;
}

// Power of one frequency in a signal (Goertzel).
double power(const std::vector<double>& x, double hz) {
    // At 523.25 Hz w is about 0.0685 radians per sample and c about 1.9953.
    const double w = 2 * std::numbers::pi * hz / kRate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (double v : x) {
        const double s0 = v + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Squared magnitude from the last two states. It is not divided by the length, so only ratios
    // mean something: within one signal, or between signals of similar length.
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

}  // namespace

TEST_F(Synth, WithoutADeviceOrOfflineModeNothingStarts) {
    // No song may play here, since the mix below must be exactly zero.
    audio::playSong(audio::Song::None);
    for (const audiotest::Cue& c : audiotest::cues()) c.start();
    audio::chime(60, 1);
    EXPECT_EQ(0, busySlots());
    const std::vector<float> out = mix(4096);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

TEST_F(Synth, EveryKindStartsItsVoiceAndEndsOnTime) {
    audio::offlineBegin();
    for (const audiotest::Cue& c : audiotest::cues()) {
        SCOPED_TRACE(c.name);
        audio::resetSynth();
        audio::offlineBegin();
        c.start();
        ASSERT_EQ(1, busySlots());
        const Voice& v = audio::voiceSlot(0);
        EXPECT_EQ(c.kind, v.kind);
        const Samples s = runVoice(v);
        // Ends the sample its age passes the end.
        EXPECT_NEAR(c.seconds * kRate, double(s.left.size()), 1.5);
        // These samples have not passed the mixer's saturation, so a lone voice may exceed 1 but
        // not 2.
        EXPECT_GT(s.peak, 0.01);
        EXPECT_LT(s.peak, 2.0);
        // The mixer frees the slot within the same buffer.
        mix(static_cast<int>(s.left.size()) + 1);
        EXPECT_EQ(0, busySlots());
    }
}

TEST_F(Synth, PitchedCues) {
    audio::offlineBegin();
    // Returns the slot as it was just after the start, for its parameters, together with the
    // samples of a full run.
    auto startAndRun = [](const std::function<void()>& cue) {
        audio::resetSynth();
        audio::offlineBegin();
        cue();
        return std::make_pair(audio::voiceSlot(0), runVoice(audio::voiceSlot(0)));
    };
    // The chime's fundamental is the note's: 72 is C5, 84 an octave up.
    for (const auto& [note, hz] : {std::pair{72, 523.25}, std::pair{84, 1046.5}}) {
        SCOPED_TRACE(note);
        const auto [v, s] = startAndRun([note] { audio::chime(note, 0.6); });
        const double at = power(s.left, hz);
        // Checks the octave below, about a semitone to either side, and the second and third
        // harmonics; the note must hold over four times the power of each.
        for (double other : {hz / 2, hz * 0.94, hz * 1.06, 2 * hz, 3 * hz}) EXPECT_GT(at, 4 * power(s.left, other)) << other;
        EXPECT_DOUBLE_EQ(0.6, v.gain);
    }
    // Medals climb by sixths of an octave up to one octave.
    struct Medal {
        int n;
        double ratio;
    };
    // The expected ratio is 2^(n/6) with n held to 0..6: 3 gives 2^0.5, about 1.414, while -3
    // gives 1 and 9 gives 2.
    for (const Medal m : {Medal{-3, 1}, Medal{0, 1}, Medal{3, std::sqrt(2.0)}, Medal{6, 2}, Medal{9, 2}}) {
        const auto [v, s] = startAndRun([m] { audio::medal(m.n); });
        EXPECT_NEAR(m.ratio, v.param, 1e-12) << m.n;
    }
    const auto low = startAndRun([] { audio::medal(0); }).second;
    const auto high = startAndRun([] { audio::medal(6); }).second;
    // A ratio of 2 moves the energy from 1046.5 Hz to 2093 Hz, so each medal must dominate at its
    // own pitch.
    EXPECT_GT(power(high.left, 2093), 10 * power(low.left, 2093));
    EXPECT_GT(power(low.left, 1046.5), 10 * power(high.left, 1046.5));
    // Crystals chirp at two pitches; the medal item is silent here.
    EXPECT_DOUBLE_EQ(1.0, startAndRun([] { audio::pickup(9); }).first.param);
    EXPECT_DOUBLE_EQ(0.75, startAndRun([] { audio::pickup(10); }).first.param);
    EXPECT_EQ(Voice::Pickup, startAndRun([] { audio::pickup(3); }).first.kind);
    // Not done through startAndRun, which would go on to run slot 0 although nothing was started
    // in it.
    audio::resetSynth();
    audio::offlineBegin();
    audio::pickup(8);
    EXPECT_EQ(0, busySlots());
}

TEST_F(Synth, EnemyShotAloneIsOffCentreAndOverdriveHasTwoSounds) {
    audio::offlineBegin();
    audio::enemyShot();
    const Samples shot = runVoice(audio::voiceSlot(0));
    // Left carries 0.85 and right 1.15 of the same signal: for 0.5 that is 0.425 and 0.575, and
    // both products come to 0.48875. Every 97th frame is enough to show it.
    for (std::size_t i = 0; i < shot.left.size(); i += 97) {
        EXPECT_NEAR(shot.left[i] * 1.15, shot.right[i] * 0.85, 1e-12);
    }
    audio::resetSynth();
    audio::offlineBegin();
    audio::bomb();
    const Samples bomb = runVoice(audio::voiceSlot(0));
    EXPECT_EQ(bomb.left, bomb.right);

    audio::resetSynth();
    audio::offlineBegin();
    audio::hyper(true);
    const Samples on = runVoice(audio::voiceSlot(0));
    audio::resetSynth();
    audio::offlineBegin();
    audio::hyper(false);
    const Samples off = runVoice(audio::voiceSlot(0));
    EXPECT_NE(on.left.size(), off.left.size());
    EXPECT_NE(std::vector<double>(on.left.begin(), on.left.begin() + 1000),
              std::vector<double>(off.left.begin(), off.left.begin() + 1000));
}

TEST_F(Synth, ThirtyTwoBombsStayUnderTheCeiling) {
    audio::offlineBegin();
    audio::setMasterVolume(1);
    for (int i = 0; i < 32; ++i) audio::bomb();
    EXPECT_EQ(32, busySlots());
    const std::vector<float> out = mix(2 * kRate);
    // The effects bus saturates; alone it reaches 0.97 tanh(0.95).
    EXPECT_LE(peak(out), 0.97);
    // A bus pinned at 1 leaves the output clip at about 0.718, so reaching this value shows that
    // the bus really saturates.
    EXPECT_NEAR(0.97 * std::tanh(0.95), peak(out), 1e-3);
}

TEST_F(Synth, AThirtyThirdCueTakesTheOldestSlot) {
    audio::offlineBegin();
    for (int i = 0; i < 32; ++i) audio::bomb();
    // Ages all the bombs to 100 so that the medal, starting at 0, is younger. After the next mix
    // they stand at 200 against its 100, which sends the tick to slot 1.
    mix(100);
    audio::medal(0);  // all equally old: the lowest slot
    EXPECT_EQ(Voice::Medal, audio::voiceSlot(0).kind);
    EXPECT_EQ(0, audio::voiceSlot(0).age);
    mix(100);
    audio::tick();  // slot 0 is now the youngest
    EXPECT_EQ(Voice::Medal, audio::voiceSlot(0).kind);
    EXPECT_EQ(Voice::Tick, audio::voiceSlot(1).kind);
    EXPECT_EQ(32, busySlots());
}

TEST_F(Synth, PauseLetsOnlyMenuSoundsThroughAndDucksTheMusic) {
    audio::offlineBegin();
    audio::pauseSfx(true);
    for (const audiotest::Cue& c : audiotest::cues()) c.start();
    audio::beastCall("beast.hedgehog", 260, audio::Call::Enter, 1);
    // Gathered in slot order, so the comparison also checks that the sounds let through took slots
    // in the order they were started.
    std::vector<int> kinds;
    for (int i = 0; i < audio::kVoiceSlots; ++i) {
        if (audio::voiceSlot(i).kind != Voice::Free) kinds.push_back(audio::voiceSlot(i).kind);
    }
    EXPECT_EQ((std::vector<int>{Voice::Tally, Voice::Buy, Voice::Tick}), kinds);

    // Voices already sounding play on through a pause.
    audio::resetSynth();
    audio::offlineBegin();
    audio::bomb();
    audio::pauseSfx(true);
    mix(kRate / 2);
    EXPECT_EQ(Voice::Bomb, audio::voiceSlot(0).kind);

    // The music plays at 0.35 of its volume: undo the output's soft clip
    // and compare the two renders.
    auto musicOnly = [](bool paused) {
        audio::resetSynth();
        audio::music::reset();
        audio::setMusicVolume(1);
        audio::pauseSfx(paused);
        audio::playSong(audio::Song::Title);
        return mix(kRate / 2);
    };
    const std::vector<float> loud = musicOnly(false);
    const std::vector<float> ducked = musicOnly(true);
    int compared = 0;
    for (std::size_t i = 0; i < loud.size(); ++i) {
        // Inverts y = 0.97 tanh(0.95 x). Without this the ratio would be off: x of 0.2 and 0.07
        // come out as 0.1821 and 0.0644, a ratio of 0.3537, outside the tolerance around 0.35.
        const double a = std::atanh(loud[i] / 0.97) / 0.95;
        const double b = std::atanh(ducked[i] / 0.97) / 0.95;
        // Near zero the division would magnify rounding errors, so quiet samples are left out; the
        // count at the end makes sure enough remain.
        if (std::fabs(a) < 0.05) continue;
        EXPECT_NEAR(0.35, b / a, 1e-3) << i;
        ++compared;
    }
    EXPECT_GT(compared, 1000);
}

TEST_F(Synth, ShortBuffersAreLeftAloneAndSilenceDecaysToZero) {
    unsigned char buf[16];
    std::memset(buf, 0xAB, sizeof buf);
    // A stereo float frame takes 8 bytes, so 7 bytes hold no whole frame and nothing may be
    // written.
    audio::callback(nullptr, buf, 7);
    EXPECT_TRUE(std::all_of(std::begin(buf), std::end(buf), [](unsigned char c) { return c == 0xAB; }));
    audio::callback(nullptr, buf, 8);  // one frame of silence
    EXPECT_EQ(0.0f, reinterpret_cast<float*>(buf)[0]);

    audio::offlineBegin();
    audio::explosion(1);
    const std::vector<float> out = mix(2 * kRate);
    EXPECT_GT(peak(out), 0.1);
    // The last 1000 frames must be exactly zero, not merely quiet.
    EXPECT_TRUE(std::all_of(out.end() - 2000, out.end(), [](float s) { return s == 0.0f; }));
}

TEST_F(Synth, VolumesAreClamped) {
    auto renderSong = [](double volume) {
        audio::resetSynth();
        audio::music::reset();
        audio::setMusicVolume(volume);
        audio::playSong(audio::Song::Boss);
        return mix(kRate / 4);
    };
    // Comparing whole buffers for equality also relies on a reset song rendering the same samples
    // each time.
    EXPECT_EQ(renderSong(1), renderSong(2));
    EXPECT_EQ(0, peak(renderSong(-0.5)));

    audio::resetSynth();
    audio::music::reset();
    audio::offlineBegin();
    audio::setMasterVolume(-1);
    audio::bomb();
    // Without the clamp, -1 would play the bomb inverted at full size, and peak() would show it.
    EXPECT_EQ(0, peak(mix(kRate / 4)));
    audio::setMasterVolume(2);
    audio::bomb();
    EXPECT_GT(peak(mix(kRate / 4)), 0.3);
}
