// Beast calls: which voice row a key finds, how size and call shape the
// voice, and that every beast of the game cries in bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/voice.h"
#include "game/bestiary.h"

using audio::Call;
using audio::Voice;

namespace {

// The loops over all stages and the pause test run through this list, so a call that is absent
// here goes untested there.
constexpr Call kCalls[] = {Call::Hurt, Call::Attack, Call::Special, Call::Phase, Call::Enter, Call::Death};

class Beasts : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override { audio::resetSynth(); }

    // The reset comes before offline mode, so a test starts with empty voice slots and a restarted
    // noise generator.
    static void fresh() {
        audio::resetSynth();
        audio::offlineBegin();
    }

    // The voice a call starts, from an empty slot table.
    static Voice call(const char* key, double size, Call c, double intensity = 1) {
        // The reset makes slot 0 the one the new voice lands in. The voice is returned by value,
        // so two results can be compared although the second call has cleared the table again.
        fresh();
        audio::beastCall(key, size, c, intensity);
        return audio::voiceSlot(0);
    }

    static std::vector<float> render(int frames) {
        // Left and right alternate, two floats per frame: 24000 frames need 48000 floats.
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        audio::offlineRender(out.data(), frames);
        return out;
    }
};

// Compares without tolerance, which works because both voices must come from the same arithmetic
// on the same clamped size.
bool sameVoice(const Voice& a, const Voice& b) {
    return a.kind == b.kind && a.gain == b.gain && a.length == b.length && a.model == b.model &&
           a.call == b.call && a.pitch == b.pitch && a.formant1 == b.formant1 && a.formant2 == b.formant2 &&
           a.syllables == b.syllables && a.variant == b.variant && a.oscillators == b.oscillators &&
           a.crackle == b.crackle;
}

}  // namespace

TEST_F(Beasts, KeysWithAndWithoutPrefixSoundAlike) {
    audio::beastCall("beast.cometsnail", 260, Call::Attack, 1);
    const std::vector<float> a = render(24000);
    fresh();  // the noise generator starts over
    audio::beastCall("cometsnail", 260, Call::Attack, 1);
    const std::vector<float> b = render(24000);
    EXPECT_EQ(a, b);
    // Two silent buffers would also be equal, so the summed squares show that something was heard.
    double energy = 0;
    for (float s : a) energy += double(s) * s;
    EXPECT_GT(energy, 1.0);
}

TEST_F(Beasts, EveryBeastOfTheGameHasItsOwnRow) {
    for (int stage = 0; stage < 100; ++stage) {
        const char* key = game::beastFor(stage).key;
        ASSERT_NE(nullptr, key);
        // The row index must equal the stage number, so the voice table and the bestiary have to
        // keep the same order.
        EXPECT_EQ(stage, audio::beastVoiceRow(key)) << key;
    }
    EXPECT_EQ(-1, audio::beastVoiceRow("beast.unicorn"));
    EXPECT_EQ(-1, audio::beastVoiceRow(""));
}

TEST_F(Beasts, UnknownKeysTakeTheFallbackWithTheirOwnVariation) {
    const Voice a = call("beast.unicorn", 260, Call::Phase);
    const Voice b = call("griffon", 260, Call::Phase);
    for (const Voice& v : {a, b}) {
        EXPECT_EQ(Voice::Beast, v.kind);
        EXPECT_EQ(0, v.model);
        // The fallback's base pitch of 140 may vary by 12 percent, from 123.2 to 156.8. Its
        // formants vary by 6 percent, the first from 564 to 636.
        EXPECT_GE(v.pitch, 0.88 * 140);
        EXPECT_LE(v.pitch, 1.12 * 140);
        EXPECT_GE(v.formant1, 0.94 * 600);
        EXPECT_LE(v.formant1, 1.06 * 600);
        EXPECT_GE(v.formant2, 0.94 * 1400);
        EXPECT_LE(v.formant2, 1.06 * 1400);
    }
    // Both calls start from the same reset state and differ only in their key, so the key must
    // cause the difference in pitch.
    EXPECT_NE(a.pitch, b.pitch);
    // Slot 0 still holds the griffon's voice and must be emptied before the null key can be seen
    // to start nothing.
    fresh();
    audio::beastCall(nullptr, 260, Call::Phase, 1);
    EXPECT_EQ(Voice::Free, audio::voiceSlot(0).kind);
}

TEST_F(Beasts, SizeIsClampedAndScalesPitchAndFormants) {
    // Sizes are held between 120 and 420: 50 sounds like 120, and 1000 like 420.
    EXPECT_TRUE(sameVoice(call("beast.yak", 120, Call::Enter), call("beast.yak", 50, Call::Enter)));
    EXPECT_TRUE(sameVoice(call("beast.yak", 420, Call::Enter), call("beast.yak", 1000, Call::Enter)));
    const Voice mid = call("beast.yak", 260, Call::Enter);
    const Voice big = call("beast.yak", 420, Call::Enter);
    // Pitch falls with the square root of size and formants with the fourth root. From 260 to 420
    // the pitch drops to about 0.787 and the first formant to about 0.887.
    EXPECT_NEAR(std::sqrt(260.0 / 420), big.pitch / mid.pitch, 1e-12);
    EXPECT_NEAR(std::sqrt(std::sqrt(260.0 / 420)), big.formant1 / mid.formant1, 1e-12);
}

TEST_F(Beasts, CallsSetLengthGainAndSyllables) {
    struct Case {
        Call call;
        double intensity;
        double gain;
    };
    // Intensity counts for Hurt only up to 1, so 3 gives the same 0.55.
    const Case cases[] = {
        {.call = Call::Hurt, .intensity = 0, .gain = 0.3025},   {.call = Call::Hurt, .intensity = 1, .gain = 0.55},
        {.call = Call::Hurt, .intensity = 3, .gain = 0.55},     {.call = Call::Attack, .intensity = 0, .gain = 0.7},
        {.call = Call::Special, .intensity = 0.2, .gain = 0.85}, {.call = Call::Phase, .intensity = 0, .gain = 1.0},
        {.call = Call::Enter, .intensity = 0, .gain = 0.95},    {.call = Call::Death, .intensity = 0, .gain = 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.gain, call("beast.pigeon", 260, c.call, c.intensity).gain, 1e-12)
            << static_cast<int>(c.call) << " at " << c.intensity;
    }
    // Small squeakers (model 2) cry shorter.
    EXPECT_DOUBLE_EQ(0.75 * 1.9, call("beast.hedgehog", 260, Call::Death).length);
    EXPECT_DOUBLE_EQ(1.9, call("beast.crow", 260, Call::Death).length);

    for (int stage = 0; stage < 100; ++stage) {
        const char* key = game::beastFor(stage).key;
        for (Call c : kCalls) {
            const Voice v = call(key, 260, c);
            // Hurt and Death are a single syllable for every beast. For the other calls, models 1,
            // 6 and 14 need at least two, while the rest may have one.
            if (c == Call::Hurt || c == Call::Death) {
                EXPECT_EQ(1, v.syllables) << key;
            } else if (v.model == 1 || v.model == 6 || v.model == 14) {
                EXPECT_GE(v.syllables, 2) << key;
                EXPECT_LE(v.syllables, 3) << key;
            } else {
                EXPECT_GE(v.syllables, 1) << key;
                EXPECT_LE(v.syllables, 3) << key;
            }
        }
    }
}

// Every beast and call runs to its end with a bounded, audible sample.
TEST_F(Beasts, EveryCryIsAudibleAndBounded) {
    for (int stage = 0; stage < 100; ++stage) {
        const char* key = game::beastFor(stage).key;
        for (Call c : kCalls) {
            // This is a copy of the slot, so the loop below advances the voice without the mixer.
            Voice v = call(key, game::beastFor(stage).size, c);
            double peak = 0;
            int samples = 0;
            // Both sides return to zero after each sample, so the peak measures one sample and not
            // a running sum.
            for (double l = 0, r = 0; audio::voiceSample(v, l, r); l = r = 0) {
                ASSERT_TRUE(std::isfinite(l)) << key;
                peak = std::max(peak, std::fabs(l));
                ++samples;
            }
            // Length is in seconds: 1.425 gives 68400 samples, with 1.5 allowed for rounding at
            // the end.
            EXPECT_NEAR(v.length * 48000, samples, 1.5) << key;
            EXPECT_GT(peak, 0.005) << key << " call " << static_cast<int>(c);
            EXPECT_LT(peak, 1.0) << key << " call " << static_cast<int>(c);
        }
    }
}

TEST_F(Beasts, RefusedWhilePaused) {
    audio::pauseSfx(true);
    for (Call c : kCalls) audio::beastCall("beast.phoenix", 260, c, 1);
    EXPECT_EQ(Voice::Free, audio::voiceSlot(0).kind);
}
