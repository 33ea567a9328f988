// The music player rendered frame by frame on the test's thread: switches,
// fades, the published clock, songs that end and the tunnel's tempo.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/audio.h"
#include "audio/music.h"
#include "game/tunnel.h"
#include "support/alloc_counter.h"

using audio::Song;
namespace music = audio::music;

namespace {

constexpr int kRate = 48000;

// Rounds instead of cutting off, because a product such as 0.3 * 48000 could land just under a
// whole number and lose a frame.
int frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

class Player : public ::testing::Test {
protected:
    // The player's state is global, so each test clears it at both ends and no song or fade
    // carries over.
    void SetUp() override { music::reset(); }
    void TearDown() override { music::reset(); }

    // Renders n frames; returns the largest magnitude on either side.
    static double render(int n, std::vector<float>* left = nullptr) {
        // The peak covers both sides, while the optional list collects only the left one.
        double peak = 0;
        for (int i = 0; i < n; ++i) {
            float l = 0, r = 0;
            music::render(&l, &r);
            peak = std::max({peak, std::fabs(double(l)), std::fabs(double(r))});
            if (left) left->push_back(l);
        }
        return peak;
    }

    // Frames until the player renders `song`, at most `limit`.
    static int framesUntilPlaying(Song song, int limit) {
        // The state is read before each frame is rendered, so the result is the exact number of
        // frames rendered before the switch showed, and 0 if the song already plays.
        for (int i = 0; i < limit; ++i) {
            if (music::inspect().playing == static_cast<int>(song)) return i;
            render(1);
        }
        // Running out of frames is not reported as a failure here; the caller has to notice it
        // from the value.
        return limit;
    }
};

}  // namespace

TEST_F(Player, SilentAndUnpublishedAtStart) {
    // -1 stands for a song with no published time, which keeps it apart from a song at time 0.
    for (int s = 0; s < audio::kSongCount; ++s) EXPECT_EQ(-1, audio::songTime(static_cast<Song>(s))) << s;
    EXPECT_EQ(0, render(kRate / 10));
    EXPECT_EQ(Song::None, music::current());
}

TEST_F(Player, NewSongIsPublishedAfterSixtyFourFrames) {
    audio::playSong(Song::Title);
    // The request shows at once in current(), while the clock waits for rendered frames.
    EXPECT_EQ(Song::Title, music::current());
    render(63);
    EXPECT_EQ(-1, audio::songTime(Song::Title));
    render(1);
    EXPECT_DOUBLE_EQ(64.0 / kRate, audio::songTime(Song::Title));
    EXPECT_EQ(-1, audio::songTime(Song::Hangar));
    // One second is 48000 frames, or 750 groups of 64, so a publication falls exactly on it and
    // the time can be compared exactly.
    render(frames(1.0) - 64);
    EXPECT_DOUBLE_EQ(1.0, audio::songTime(Song::Title));
    EXPECT_GT(render(frames(0.5)), 0.05);

    // The next song is unpublished until its own first publication; the old
    // one keeps its clock while it fades.
    audio::playSong(Song::StageC);
    const int fade = framesUntilPlaying(Song::StageC, frames(2));
    // StageC already plays here but has not rendered its first 64 frames, so Title's last time is
    // still the published one.
    EXPECT_GT(audio::songTime(Song::Title), 1.5);
    EXPECT_EQ(-1, audio::songTime(Song::StageC));
    render(64);
    EXPECT_DOUBLE_EQ(64.0 / kRate, audio::songTime(Song::StageC));
    EXPECT_EQ(-1, audio::songTime(Song::Title));
    EXPECT_GT(fade, 0);
}

TEST_F(Player, SwitchFadesTheOldSongOverAboutPointEightThreeSeconds) {
    audio::playSong(Song::Title);
    render(frames(1));
    audio::playSong(Song::StageA);
    const int fade = framesUntilPlaying(Song::StageA, frames(3));
    EXPECT_NEAR(0.83, double(fade) / kRate, 0.02);
    // The new song comes in quickly: 63 % of the way in 50 ms.
    render(2400);
    // The gain follows 1 - exp(-t / 0.05). 2400 frames are 0.05 seconds, which gives about 0.632.
    EXPECT_NEAR(1 - std::exp(-1.0), music::inspect().gain, 0.01);
}

TEST_F(Player, ARequestDuringAFadeGoesToTheLatest) {
    audio::playSong(Song::Title);
    render(frames(1));
    audio::playSong(Song::StageA);
    // 0.3 seconds is well inside the 0.83 second fade, so Title is still playing when the second
    // request arrives.
    render(frames(0.3));
    audio::playSong(Song::StageB);
    int sawA = 0;
    for (int i = 0; i < frames(2); ++i) {
        render(1);
        // Checked on every frame, because a brief start of StageA would not show in the final
        // state.
        sawA += music::inspect().playing == static_cast<int>(Song::StageA);
    }
    EXPECT_EQ(0, sawA);
    EXPECT_EQ(static_cast<int>(Song::StageB), music::inspect().playing);
}

TEST_F(Player, AskingForThePlayingSongNeitherRestartsNorFades) {
    audio::playSong(Song::Hangar);
    render(frames(1));
    const auto before = music::inspect();
    audio::playSong(Song::Hangar);
    render(frames(0.5));
    const auto after = music::inspect();
    // The frame count must grow by exactly 24000; a restart would have set it back.
    EXPECT_EQ(before.frames + frames(0.5), after.frames);
    EXPECT_GT(after.pos, before.pos);
    EXPECT_GT(after.gain, 0.99);
}

// A return to the playing song while it fades out brings it back instead of
// leaving the music silent until yet another song is asked for.
TEST_F(Player, ReturningToThePlayingSongDuringItsFadeBringsItBack) {
    audio::playSong(Song::Title);
    render(frames(1));
    audio::playSong(Song::Boss);
    render(frames(0.3));
    // Makes sure that the fade is under way, since otherwise the return to Title would prove
    // nothing.
    EXPECT_LT(music::inspect().gain, 0.8);
    audio::playSong(Song::Title);
    // One second is longer than a whole fade, so a fade that had carried on would have ended in
    // silence by now.
    render(frames(1));
    const auto s = music::inspect();
    EXPECT_EQ(static_cast<int>(Song::Title), s.playing);
    EXPECT_GT(s.gain, 0.99);
    EXPECT_GT(render(frames(0.5)), 0.05);
}

TEST_F(Player, NoneFadesToSilence) {
    audio::playSong(Song::Title);
    render(frames(1));
    audio::playSong(Song::None);
    render(frames(0.9));
    EXPECT_EQ(0, music::inspect().playing);
    const double last = audio::songTime(Song::Title);
    EXPECT_EQ(0, render(frames(1)));
    // The clock stays at its last published time after the fade instead of going back to -1.
    EXPECT_EQ(last, audio::songTime(Song::Title));
}

TEST_F(Player, SongsThatPlayOnceStopAtTheirEnd) {
    struct Case {
        Song song;
        double seconds;  // total steps times the step length
    };
    // Clear lasts 64 steps at 140 beats per minute, about 6.86 seconds, and Over 128 steps at 62,
    // about 30.97 seconds.
    const Case cases[] = {
        {.song = Song::Clear, .seconds = 64 * 60.0 / 140 / 4},
        {.song = Song::Over, .seconds = 128 * 60.0 / 62 / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.song));
        // Without the reset, the second song would have to replace the first and its timing would
        // no longer start from a clean player.
        music::reset();
        audio::playSong(c.song);
        EXPECT_GT(render(frames(c.seconds - 0.5)), 0.02);
        // The render before stopped half a second short of the end, so this one passes it by a
        // tenth of a second.
        render(frames(0.6));
        EXPECT_TRUE(music::inspect().stopped);
        const double at = audio::songTime(c.song);
        EXPECT_NEAR(c.seconds, at, 0.01);
        EXPECT_EQ(0, render(frames(1)));
        EXPECT_EQ(at, audio::songTime(c.song));
    }
}

TEST_F(Player, TunnelTempoStartsAtTwoThirdsAndKeepsRisingAcrossTheLoop) {
    audio::playSong(Song::Tunnel0);
    // About 8.53 steps per second. The field called beats counts these steps, so at two thirds of
    // the tempo it reads about 5.69 after one second.
    const double nominal = 128.0 * 4 / 60;  // steps per second
    render(frames(1));
    EXPECT_NEAR(nominal * 2 / 3, music::inspect().beats, nominal * 0.01);

    // Steps per second measured over a tenth of a second at beat b.
    auto rateAt = [&](double beat) {
        while (music::inspect().beats < beat) render(256);
        // Read after the loop, because blocks of 256 frames overshoot the wanted beat a little.
        // The player only moves forward, so the beats asked for must rise from call to call.
        const double b0 = music::inspect().beats;
        render(frames(0.1));
        return (music::inspect().beats - b0) / 0.1;
    };
    const double before = rateAt(240);
    const double after = rateAt(300);
    const auto s = music::inspect();
    // The position wraps at 256 while beats runs on: beat 302 is position 46. The tempo follows
    // beats, so it does not drop back at the loop.
    EXPECT_LT(s.pos, 256 - 200);  // wrapped once
    EXPECT_GT(s.beats, 300);
    EXPECT_GT(after, before);
    EXPECT_NEAR(nominal * game::tunnelTempo(0, 300), after, nominal * 0.01);
}

TEST_F(Player, KickSweepsFrom155HzTowardFortyFive) {
    audio::playSong(Song::Title);  // a kick on the first step
    render(1);
    // The phase counts cycles, so after one frame it is 155 / 48000, and multiplying by the rate
    // gives the frequency back.
    EXPECT_NEAR(155.0, music::inspect().kickPhase * kRate, 1e-6);
    render(frames(0.2) - 1);
    const double p0 = music::inspect().kickPhase;
    render(1);
    // The phase gained in a single frame gives the frequency at that moment, 0.2 seconds in: 45 +
    // 110 * exp(-6), about 45.27 Hz.
    const double hz = (music::inspect().kickPhase - p0) * kRate;
    EXPECT_NEAR(45 + 110 * std::exp(-30 * 0.2), hz, 0.05);
}

TEST_F(Player, SameRequestsGiveTheSameSamples) {
    std::vector<float> a, b;
    audio::playSong(Song::StageH);
    render(frames(2), &a);
    music::reset();
    audio::playSong(Song::StageH);
    render(frames(2), &b);
    // Exact equality requires the reset to restore everything that shapes the sound, or the second
    // run would differ.
    EXPECT_EQ(a, b);
}

TEST_F(Player, EverySongSoundsInBoundsWithoutAllocating) {
    for (int s = 1; s < audio::kSongCount; ++s) {
        SCOPED_TRACE(s);
        music::reset();
        audio::playSong(static_cast<Song>(s));
        // Counted only after playSong, because composing a song may allocate; from here on
        // rendering must not.
        const long before = testsupport::allocations();
        const double peak = render(frames(3));
        EXPECT_EQ(before, testsupport::allocations());
        EXPECT_GT(peak, 0.05);
        // The limit is above 1, so the music alone may exceed full scale at this stage.
        EXPECT_LT(peak, 1.5);
    }
}

// Worlds outside 0 to 9 are clamped to the nearest end: stage 40 plays the song of 9, and tunnel
// -1 that of 0.
TEST(SongChoice, StageAndTunnelSongsByWorld) {
    EXPECT_EQ(Song::StageA, audio::songForStage(0));
    EXPECT_EQ(Song::StageJ, audio::songForStage(9));
    EXPECT_EQ(Song::StageJ, audio::songForStage(40));
    EXPECT_EQ(Song::StageA, audio::songForStage(-2));
    EXPECT_EQ(Song::Tunnel0, audio::songForTunnel(-1));
    EXPECT_EQ(Song::Tunnel4, audio::songForTunnel(4));
    EXPECT_EQ(Song::Tunnel9, audio::songForTunnel(12));
}
