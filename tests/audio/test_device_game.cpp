// The whole program and the sound device, under SDL's dummy driver.
#include <gtest/gtest.h>

#include <string>

#include "app/game_run.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

// The program opens the device at start-up unless muted; main starts SDL
// without its audio part, so init brings that up itself.
TEST(Device, TheGameOpensTheDeviceUnlessMuted) {
    for (const bool mute : {false, true}) {
        SCOPED_TRACE(mute ? "muted" : "with sound");
        testsupport::TempDir dir;
        auto o = apptest::gameEnv(dir, 60);
        if (!mute) o.env["OVMOLTAVEN_MUTE"] = std::nullopt;
        o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
        o.env["OVMOLTAVEN_SHOT_AT"] = "0";
        const auto r = testsupport::run({TM_GAME_BIN}, o);
        EXPECT_EQ(0, r.status) << r.err;
        const bool opened = r.out.find("[audio] device open: 48000 Hz, 2 channels, driver dummy\n") != std::string::npos;
        EXPECT_EQ(!mute, opened) << r.out;
        EXPECT_EQ(std::string::npos, r.err.find("[audio]")) << r.err;
    }
}
