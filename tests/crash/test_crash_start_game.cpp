// The start after a crash in the whole program: under the dummy video
// driver no message box can be shown, so the report must stay.
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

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

// The question in a real X window: SDL shows it from a forked child. The
// game is ended while the box is up, by SIGKILL (a task manager) or by one
// SIGTERM. The box goes with the game and the lock is free at once; the
// SIGTERM is answered like any stop, the records saved and the report kept.
// Before, the child lived on with its box and the lock, every later start
// was refused, and the SIGTERM was not acted on while the box was up.
TEST(CrashStartGame, TheQuestionNeverOutlivesTheGame) {
    for (const char* tool : {"/usr/bin/xvfb-run", "/usr/bin/xwininfo", "/usr/bin/flock", "/usr/bin/pgrep"})
        if (access(tool, X_OK) != 0) GTEST_SKIP() << "needs " << tool;
    const std::string script = std::string(
        "d=\"$1/data/ovTarnwickMoltaven\"\n"
        "\"$0\" >\"$1/out.txt\" 2>&1 & pid=$!\n"
        // xdotool's search does not see the box, which has no class.
        "i=0; until xwininfo -root -tree 2>/dev/null | grep -q '\"Tarnwick Moltaven closed unexpectedly\"'; do\n"
        "  i=$((i+1)); if [ $i -gt ") + std::to_string(int(400 * testsupport::kSlowdown)) +
        " ]; then echo unseen=1; break; fi; sleep 0.05; done\n"
        "child=$(pgrep -P $pid | head -n 1); echo \"child=${child:-none}\"\n"
        "kill -$2 $pid\n"
        "i=0; while kill -0 $pid 2>/dev/null && [ $i -lt 200 ]; do i=$((i+1)); sleep 0.05; done\n"
        "if kill -0 $pid 2>/dev/null; then echo hung=1; kill -KILL $pid; fi\n"
        "wait $pid; echo \"status=$?\"\n"
        // A child that died may stay a zombie until it is reaped: only a
        // running one counts.
        "running() { s=$(awk '{print $3}' /proc/$child/stat 2>/dev/null); [ -n \"$s\" ] && [ \"$s\" != Z ]; }\n"
        "i=0; while [ -n \"$child\" ] && running && [ $i -lt 40 ]; do i=$((i+1)); sleep 0.05; done\n"
        "if flock -n \"$d/.lock\" true; then echo free=1; else echo free=0; fi\n"
        "if [ -n \"$child\" ] && running; then echo alive=1; kill -KILL $child; else echo alive=0; fi\n";
    struct Case {
        const char* signal;
        const char* status;
    };
    for (const Case& c : {Case{"KILL", "137"}, Case{"TERM", "0"}}) {
        SCOPED_TRACE(c.signal);
        testsupport::TempDir dir;
        const std::string data = dir / "data/ovTarnwickMoltaven";
        ASSERT_TRUE(platform::fs::ensureDir(data));
        writeText(data + "/crash_report.txt", "=== ovTarnwickMoltaven crash report ===\n");
        testsupport::RunOptions o = apptest::gameEnv(dir, 60);
        o.env["SDL_VIDEODRIVER"] = std::nullopt;
        o.env["SDL_RENDER_DRIVER"] = "software";
        o.env["OVMOLTAVEN_LANG"] = "en";
        o.env["OVMOLTAVEN_SHOT"] = std::nullopt;
        const auto r =
            testsupport::run(testsupport::onOwnDisplay("/usr/bin/xvfb-run",
                                                       {"/bin/sh", "-c", script, TM_GAME_BIN, dir.path(), c.signal}),
                             o);
        const std::string out = readText(dir / "out.txt");
        EXPECT_EQ(r.out.find("unseen=1"), std::string::npos) << "no box shown\n" << r.out << out;
        EXPECT_EQ(r.out.find("child=none"), std::string::npos) << "no box child seen\n" << r.out << out;
        EXPECT_EQ(r.out.find("hung=1"), std::string::npos) << r.out << out;
        EXPECT_NE(r.out.find(std::string("status=") + c.status + "\n"), std::string::npos) << r.out << out;
        EXPECT_NE(r.out.find("alive=0\n"), std::string::npos) << r.out << out;
        EXPECT_NE(r.out.find("free=1\n"), std::string::npos) << r.out << out;
        EXPECT_EQ(readText(data + "/crash_report.txt"), "=== ovTarnwickMoltaven crash report ===\n");
        if (std::string(c.signal) == "TERM") {
            EXPECT_NE(out.find("[crash] report kept: "), std::string::npos) << out;
            EXPECT_TRUE(platform::fs::isFile(data + "/settings.dat")) << out;
        }
    }
}

}  // namespace
