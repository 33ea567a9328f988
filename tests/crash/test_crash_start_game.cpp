// The start after a crash in the whole program: under the dummy video
// driver no message box can be shown, so the report must stay.
#include <gtest/gtest.h>

#include <string>

#include "app/game_run.h"
#include "platform/fs.h"
#include "support/tmpdir.h"

using testsupport::readText;
using testsupport::writeText;

namespace {

TEST(CrashStartGame, NoMessageBoxKeepsTheReport) {
    testsupport::TempDir dir;
    const std::string data = dir / "data/ovTarnwickMoltaven";
    ASSERT_TRUE(platform::fs::ensureDir(data));
    writeText(data + "/crash_report.txt", "=== ovTarnwickMoltaven crash report ===\n");
    writeText(data + "/ovTarnwickMoltaven.log", "the crashed run\n");
    testsupport::RunOptions o = apptest::gameEnv(dir, 60);
    o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
    o.env["OVMOLTAVEN_SHOT_AT"] = "0";
    o.env["DISPLAY"] = std::nullopt;
    o.env["WAYLAND_DISPLAY"] = std::nullopt;
    for (int start = 0; start < 2; ++start) {
        const auto r = testsupport::run({TM_GAME_BIN}, o);
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("[crash] report kept: " + data + "/crash_report.txt\n"),
                  std::string::npos)
            << start << r.out;
        EXPECT_EQ(readText(data + "/crash_report.txt"), "=== ovTarnwickMoltaven crash report ===\n");
        EXPECT_EQ(readText(data + "/crash_log.txt"), "the crashed run\n") << start;
    }
}

}  // namespace
