// The whole program with sound on: SDL's audio thread really mixes the
// music and the cues. The dummy driver plays a level to its tally; the disk
// driver writes what the mixer gave the device to a file, which shows the
// title song and the cues of a level each reach the output on their own.
// These play in real time, so they are labelled "realtime".
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "game/records.h"
#include "game_run.h"
#include "platform/fs.h"
#include "store/save_crypt.h"
#include "store/store.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

using apptest::contains;

testsupport::RunOptions soundEnv(const testsupport::TempDir& dir, double timeout) {
    testsupport::RunOptions o = apptest::gameEnv(dir, timeout);
    o.env["OVMOLTAVEN_MUTE"] = std::nullopt;
    o.env["DISPLAY"] = std::nullopt;
    o.env["WAYLAND_DISPLAY"] = std::nullopt;
    return o;
}

// Seals the settings where the game started with soundEnv(dir) reads them.
void writeSettings(const testsupport::TempDir& dir, const game::Settings& s) {
    const std::string folder = dir / "data/ovTarnwickMoltaven";
    ASSERT_TRUE(platform::fs::ensureDir(folder));
    std::ofstream(folder + "/settings.dat", std::ios::binary) << platform::saveEncrypt(store::encodeSettings(s));
}

// The stereo float samples the disk driver wrote.
std::vector<float> readSamples(const std::string& path) {
    const std::string bytes = testsupport::readText(path);
    std::vector<float> v(bytes.size() / sizeof(float));
    std::memcpy(v.data(), bytes.data(), v.size() * sizeof(float));
    return v;
}

}  // namespace

// With sound on (the dummy audio driver of the group), an autoplayed level
// plays through its tally without a single audio error.
TEST(SoundRun, LevelPlaysToItsTallyWithoutAudioErrors) {
    testsupport::TempDir dir;
    auto o = soundEnv(dir, 90);
    o.env["OVMOLTAVEN_SCREEN"] = "play:1";
    o.env["OVMOLTAVEN_AT"] = "95";
    o.env["OVMOLTAVEN_BOT"] = "1";
    o.env["OVMOLTAVEN_AUTOWIN"] = "1";
    const std::string script = apptest::signalOnceLogged("TERM", "0.2", "stage\\] cleared stage 1", 75, true);
    const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
    const std::string out = testsupport::readText(dir / "out.txt");
    const std::string err = testsupport::readText(dir / "err.txt");
    EXPECT_TRUE(contains(r.out, "status=0")) << r.out << out << err;
    EXPECT_TRUE(contains(out, "[audio] device open: 48000 Hz, 2 channels, driver dummy")) << out << err;
    EXPECT_TRUE(contains(out, "[boss] call death")) << out;
    EXPECT_TRUE(contains(out, "[stage] cleared stage 1: credits +")) << out;
    EXPECT_FALSE(contains(err, "[audio]")) << err;
}

// The menu plays only the title song and a level with the fire held plays
// its shots: muting the music silences the menu but not the level, and sound
// off silences both, to the last bit.
TEST(SoundRun, DiskDriverHearsTheSongAndTheCuesThroughTheirOwnVolumes) {
    struct Case {
        const char* name;
        const char* screen;  // empty: the menu
        bool soundOn = true;
        double music = 0.15;
        bool heard = true;
    };
    const Case cases[] = {
        {.name = "title song", .screen = ""},
        {.name = "menu with the music muted", .screen = "", .music = 0, .heard = false},
        {.name = "shots with the music muted", .screen = "play:1", .music = 0},
        {.name = "level with sound off", .screen = "play:1", .soundOn = false, .heard = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        game::Settings s;
        s.soundOn = c.soundOn;
        s.musicVolume = c.music;
        writeSettings(dir, s);
        auto o = soundEnv(dir, 60);
        o.env["SDL_AUDIODRIVER"] = "disk";
        o.env["SDL_DISKAUDIOFILE"] = dir / "sound.raw";
        const bool menu = *c.screen == '\0';
        if (!menu) {
            o.env["OVMOLTAVEN_SCREEN"] = c.screen;
            o.env["OVMOLTAVEN_GOD"] = "1";
            o.env["OVMOLTAVEN_FIRE"] = "1";
        }
        // The song two seconds into its first bars; five seconds of play
        // (by the level's own clock, which a busy machine slows) with the
        // fire held.
        const std::string script =
            menu ? apptest::signalOnceLogged("TERM", "2", "screen\\] menu", 25, true)
                 : apptest::signalOnceLogged("TERM", "0.5", "flight\\] stage 1 t=5", 40, true);
        const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
        const std::string out = testsupport::readText(dir / "out.txt");
        const std::string err = testsupport::readText(dir / "err.txt");
        EXPECT_TRUE(contains(r.out, "status=0")) << r.out << out << err;
        ASSERT_TRUE(contains(out, "[audio] device open: 48000 Hz, 2 channels, driver disk")) << out << err;

        const std::vector<float> samples = readSamples(dir / "sound.raw");
        // At least a second of output in 1024-frame buffers.
        EXPECT_GE(samples.size(), 48000u * 2) << out;
        EXPECT_EQ(samples.size() % 2048, 0u);
        double peak = 0, energy = 0;
        for (float x : samples) {
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::fabs(static_cast<double>(x)));
            energy += static_cast<double>(x) * x;
        }
        EXPECT_LE(peak, 0.97);
        const double rms = samples.empty() ? 0 : std::sqrt(energy / samples.size());
        if (c.heard) {
            EXPECT_GT(rms, 0.002) << "peak " << peak;
        } else {
            EXPECT_EQ(peak, 0.0);
        }
        EXPECT_FALSE(contains(err, "[audio]")) << err;
    }
}
