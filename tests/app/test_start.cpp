// Start-up and shutdown of the game binary around its data directory: the
// single-instance lock, the log file and its tee, signals, a closed
// terminal and the start-screen switch. Each run has its own throw-away
// data directory and leaves by a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "game_run.h"
#include "platform/fs.h"
#include "platform/single_instance.h"
#include "store/save_crypt.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

using testsupport::readText;

namespace {

testsupport::RunOptions gameEnv(const testsupport::TempDir& dir) { return apptest::headlessShotEnv(dir); }

std::string dataDir(const testsupport::TempDir& dir) { return dir / "data/ovTarnwickMoltaven"; }

using apptest::contains;

// The value after "name=" on its own line of a script's output.
std::string field(const std::string& out, const std::string& name) {
    const std::string key = name + "=";
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = std::min(out.find('\n', at), out.size());
        if (out.compare(at, key.size(), key) == 0) return out.substr(at + key.size(), end - at - key.size());
        at = end + 1;
    }
    return "?";
}

bool digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// Whether the text ends with a whole "[window]" line: the last one shutdown prints.
bool endsWithWindowLine(const std::string& text) {
    if (text.size() < 2 || text.back() != '\n') return false;
    const std::size_t before = text.rfind('\n', text.size() - 2);
    return text.compare(before == std::string::npos ? 0 : before + 1, 9, "[window] ") == 0;
}

// Whether a screen other than the menu said it started.
bool anotherScreen(const std::string& out) {
    const std::string said = "[screen] ";
    for (std::size_t at = out.find(said); at != std::string::npos; at = out.find(said, at + 1))
        if (out.compare(at + said.size(), 4, "menu") != 0) return true;
    return false;
}

const char* const kStart = "[start] Tarnwick Moltaven 1.0.3 build 1293\n";

}  // namespace

TEST(Start, SecondInstanceIsRefusedUntilTheFirstDies) {
    testsupport::TempDir dir;
    auto o = gameEnv(dir);
    // The first instance idles until it is killed; the second one meets its
    // lock; after a SIGKILL the third takes it over. Waiting for the first
    // one's menu (not just its lock) keeps a loaded machine from killing it
    // before its log has anything to show.
    const std::string script =
        "d=\"$1/data/ovTarnwickMoltaven\"\n"
        "OVMOLTAVEN_SHOT_AT=50 \"$0\" >\"$1/first.txt\" 2>&1 & pid=$!\n"
        "i=0; until [ \"$(cat \"$d/.lock\" 2>/dev/null)\" = \"$pid\" ] &&\n"
        "  grep -q 'screen\\] menu' \"$1/first.txt\" 2>/dev/null; do\n"
        "  i=$((i+1)); [ $i -gt 400 ] && break; sleep 0.05; done\n"
        "\"$0\" >\"$1/second.out\" 2>\"$1/second.err\"; echo \"second=$?\"\n"
        "echo \"first=$pid\"; echo \"held=$(cat \"$d/.lock\")\"\n"
        "kill -KILL $pid; wait $pid\n"
        "\"$0\" >\"$1/third.txt\" 2>&1; echo \"third=$?\"\n"
        "echo \"after=$(cat \"$d/.lock\")\"\n";
    const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
    ASSERT_EQ(r.status, 0) << r.err;

    EXPECT_EQ(field(r.out, "second"), "1") << r.out;
    EXPECT_EQ(readText(dir / "second.err"),
              "Tarnwick Moltaven is already running\n"
              "The game is already open. Only one can run at a time, otherwise the saved games "
              "would overwrite each other.\n");
    EXPECT_EQ(readText(dir / "second.out"), "");
    EXPECT_EQ(field(r.out, "held"), field(r.out, "first")) << r.out;
    // The refused start never reached the log: the first one's log is whole.
    EXPECT_TRUE(contains(readText(dir / "first.txt"), "[screen] menu"));

    EXPECT_EQ(field(r.out, "third"), "0") << readText(dir / "third.txt");
    const std::string after = field(r.out, "after");
    EXPECT_TRUE(digits(after)) << after;
    EXPECT_NE(after, field(r.out, "first"));
}

// A refused copy changes no file of the running one: the lock comes before
// the records. Before, the records were read first, so a broken file was
// moved aside under the running copy, and a copy held up between the two
// steps could run on stale records once the first quit and save over it.
TEST(Start, RefusedCopyTouchesNoRecord) {
    struct Case {
        const char* note;
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {.note = "broken seal", .file = "saves.dat", .bytes = "format=1\ncredits=5000\n"},
        {.note = "oversized settings", .file = "settings.dat", .bytes = std::string((1 << 20) + 1, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        testsupport::TempDir dir;
        const std::string data = dataDir(dir);
        ASSERT_TRUE(platform::fs::ensureDir(data));
        testsupport::writeText(data + "/" + c.file, c.bytes);
        // The running copy, as far as the lock goes.
        const int held = open((data + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(held, 0);
        ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        const auto before = platform::fs::listDir(data);
        const auto r = testsupport::run({TM_GAME_BIN}, gameEnv(dir));
        close(held);
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_TRUE(contains(r.err, "Tarnwick Moltaven is already running\n")) << r.err;
        EXPECT_EQ(platform::fs::listDir(data), before);
        EXPECT_EQ(readText(data + "/" + c.file), c.bytes);
    }
}

TEST(Start, LogFileRotatesAndHoldsEverything) {
    testsupport::TempDir dir;
    ASSERT_TRUE(platform::fs::ensureDir(dataDir(dir)));
    const std::string log = dataDir(dir) + "/ovTarnwickMoltaven.log";
    testsupport::writeText(log, "previous run\n");
    auto o = gameEnv(dir);
    o.env["OVMOLTAVEN_SCREEN"] = "shop";  // its usage line goes to stderr
    const auto r = testsupport::run({TM_GAME_BIN}, o);
    ASSERT_EQ(r.status, 0) << r.out << r.err;

    EXPECT_EQ(readText(log + ".1"), "previous run\n");
    const std::string text = readText(log);
    EXPECT_EQ(text.rfind(kStart, 0), 0u) << text;
    EXPECT_TRUE(contains(text, "OVMOLTAVEN_SCREEN: menu play[:N] hangar[:N]")) << text;
    // The last line of shutdown is there too: the tee was drained.
    EXPECT_TRUE(endsWithWindowLine(text)) << text;
    // And the terminal saw the same lines.
    EXPECT_TRUE(contains(r.out, kStart)) << r.out;
    EXPECT_TRUE(contains(r.out, "[reel] shot")) << r.out;
}

// Lines printed before the log starts (the records are read and the lock
// taken first) are in the log too, ahead of the start line; before, they
// reached the terminal only.
TEST(Start, EarlyLinesReachTheLog) {
    struct Case {
        const char* note;
        void (*plant)(const std::string& data);
        const char* line;  // after "<data>/"
    };
    const Case cases[] = {
        {.note = "broken seal", .plant = [](const std::string& d) {
             testsupport::writeText(d + "/saves.dat", "format=1\ncredits=5000\n");
         }, .line = "saves.dat could not be opened (seal broken) - moved aside as .manipuliert\n"},
        {.note = "oversized settings", .plant = [](const std::string& d) {
             testsupport::writeText(d + "/settings.dat", std::string((1 << 20) + 1, 'x'));
         }, .line = "settings.dat is larger than 1 MB - moved aside as "},
        {.note = "lock file replaced by a directory", .plant = [](const std::string& d) {
             platform::fs::ensureDir(d + "/.lock");
         }, .line = ".lock cannot be locked (Is a directory)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        testsupport::TempDir dir;
        const std::string data = dataDir(dir);
        ASSERT_TRUE(platform::fs::ensureDir(data));
        c.plant(data);
        const auto r = testsupport::run({TM_GAME_BIN}, gameEnv(dir));
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        const std::string line = data + "/" + c.line;
        const std::string text = readText(data + "/ovTarnwickMoltaven.log");
        const std::size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << text;
        EXPECT_LT(at, text.find(kStart)) << text;
        EXPECT_TRUE(contains(r.err, line)) << "still shown as it happens: " << r.err;
    }
}

// A "--size" no display can hold is refused, and the game starts as without it.
TEST(Start, HugeSizeIsRefused) {
    testsupport::TempDir dir;
    const auto r = testsupport::run({TM_GAME_BIN, "--size", "99999x99999"}, gameEnv(dir));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // Printed on standard error once the log runs, so the tee shows it.
    // It names the largest size that would do: "(WxH)".
    const std::string said = "[window] --size 99999x99999 refused: larger than the screen allows (";
    const std::size_t at = r.out.find(said);
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::size_t from = at + said.size(), x = r.out.find('x', from), close = r.out.find(")\n", from);
    ASSERT_TRUE(x < close && close != std::string::npos) << r.out;
    EXPECT_TRUE(digits(std::string_view(r.out).substr(from, x - from))) << r.out;
    EXPECT_TRUE(digits(std::string_view(r.out).substr(x + 1, close - x - 1))) << r.out;
    EXPECT_TRUE(contains(r.out, "[reel] shot")) << r.out;
}

// No lock anywhere (".lock" a directory, and the user's fallback taken by
// a directory as well): the start is refused with a text that says so,
// not with the second-copy texts, for nothing else runs.
TEST(Start, NoLockAnywhereSaysSo) {
    testsupport::TempDir dir;
    ASSERT_TRUE(platform::fs::ensureDir(dataDir(dir) + "/.lock"));
    const std::string fallback = platform::runtimeLockPath(dataDir(dir) + "/.lock");
    ASSERT_FALSE(fallback.empty());
    // The fallback is named by the folder's device and inode: a lock left by
    // an earlier folder that had this inode may lie there already.
    platform::fs::remove(fallback);
    ASSERT_TRUE(platform::fs::ensureDir(fallback));
    auto o = gameEnv(dir);
    o.env["OVMOLTAVEN_LANG"] = "en";
    const auto r = testsupport::run({TM_GAME_BIN}, o);
    platform::fs::remove(fallback);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_FALSE(contains(r.err, "already running")) << r.err;
    EXPECT_TRUE(contains(r.err, "Tarnwick Moltaven\nThe game cannot start: it could not lock its data folder")) << r.err;
    EXPECT_TRUE(contains(r.err, "[lock] no lock can be had")) << r.err;
}

// The data then go to the player's private place in /tmp: played by a user
// of its own where it can be, so no other run shares that place.
TEST(Start, UnwritableDataDirectoryStillRuns) {
    testsupport::TempDir dir;
    testsupport::writeText(dir / "file", "not a directory");
    auto o = gameEnv(dir);
    o.env["XDG_DATA_HOME"] = dir / "file";
    const unsigned uid = testsupport::mayChangeUser() ? testsupport::unusedUid(4320) : geteuid();
    const std::string own = "ovTarnwickMoltaven-" + std::to_string(uid);
    std::string game = TM_GAME_BIN;
    if (testsupport::mayChangeUser()) {
        const testsupport::Reachable copy = apptest::gameFor(uid);
        if (copy.path.empty()) GTEST_SKIP() << copy.why;
        game = copy.path;
        ASSERT_EQ(chown(dir.path().c_str(), uid, uid), 0);
        ASSERT_EQ(chown((dir / "file").c_str(), uid, uid), 0);
        o.uid = uid;
        o.env["XDG_RUNTIME_DIR"] = std::nullopt;
    }
    const auto r = testsupport::run({game}, o);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(contains(r.out, kStart)) << r.out;
    EXPECT_TRUE(contains(r.out, "[reel] shot")) << r.out;
    EXPECT_TRUE(platform::fs::isFile(dir / "shot.png"));
    EXPECT_TRUE(contains(r.err, "[data] " + dir / "file is not a folder - the data are in /tmp/" + own)) << r.err;
    if (testsupport::mayChangeUser()) {
        for (const std::string& base : {own, "ovTarnwickMoltaven-run-" + std::to_string(uid)})
            for (const std::string& e : platform::fs::listDir("/tmp"))
                if (e == base || e.rfind(base + "-", 0) == 0) std::filesystem::remove_all("/tmp/" + e);
    }
}

TEST(Start, InterruptWhileIdleKeepsTheLogGoing) {
    testsupport::TempDir dir;
    auto o = gameEnv(dir);
    o.env["OVMOLTAVEN_SHOT"] = std::nullopt;  // only the signal ends this run
    const std::string script = apptest::signalOnceRunning("INT", "0.3");
    const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
    EXPECT_EQ(field(r.out, "status"), "0") << r.out << readText(dir / "out.txt");
    // Everything after the signal (saving, the window line) reached the log.
    const std::string text = readText(dataDir(dir) + "/ovTarnwickMoltaven.log");
    EXPECT_TRUE(endsWithWindowLine(text)) << text;
}

// Two stop signals 5 ms apart: the second lands in the end of the run and
// hurries it, but the records in memory still reach the disk. Before, the
// second exited at once and the settings and the run's progress were lost.
TEST(Start, SecondStopSignalStillWritesTheRecords) {
    const char* const signals[] = {"TERM", "INT", "TERM", "HUP"};
    for (const char* sig : signals) {
        SCOPED_TRACE(sig);
        testsupport::TempDir dir;
        auto o = gameEnv(dir);
        o.env["OVMOLTAVEN_SHOT"] = std::nullopt;  // only the signals end this run
        o.env["OVMOLTAVEN_CREDITS"] = "777";      // in memory until the end saves it
        const std::string script =
            "\"$0\" >\"$1/out.txt\" 2>&1 & pid=$!\n"
            "i=0; until grep -q 'screen\\] menu' \"$1/out.txt\" 2>/dev/null; do\n"
            "  i=$((i+1)); [ $i -gt 400 ] && break; sleep 0.05; done\n"
            "sleep 0.2; kill -" + std::string(sig) + " $pid; sleep 0.005; kill -" + sig +
            " $pid; wait $pid; echo \"status=$?\"\n";
        const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
        const std::string status = field(r.out, "status"), out = readText(dir / "out.txt");
        // 0 when the run had ended before the second signal came.
        const std::string hurried = std::to_string(128 + (sig[0] == 'T' ? 15 : sig[0] == 'I' ? 2 : 1));
        EXPECT_TRUE(status == hurried || status == "0") << status << "\n" << out;
        std::string plain;
        ASSERT_EQ(platform::saveDecrypt(readText(dataDir(dir) + "/saves.dat"), &plain), 0) << out;
        EXPECT_TRUE(contains(plain, "\ncredits=777\n")) << plain;
        ASSERT_EQ(platform::saveDecrypt(readText(dataDir(dir) + "/settings.dat"), &plain), 0) << out;
        if (status == hurried) {
            EXPECT_TRUE(contains(out, "[app] second stop signal - records saved, leaving at once\n")) << out;
        }
    }
}

TEST(Start, ClosedStandardOutputDoesNotKillTheGame) {
    testsupport::TempDir dir;
    auto o = gameEnv(dir);
    o.env["OVMOLTAVEN_SHOT_AT"] = "0.3";
    // The reader of the game's standard output is gone before it starts.
    const std::string script =
        "exec 3>&1\n"
        "{ sleep 0.3; \"$0\"; echo \"status=$?\" >&3; } | true\n";
    const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN}, o);
    EXPECT_EQ(field(r.out, "status"), "0") << r.out << r.err;
    const std::string text = readText(dataDir(dir) + "/ovTarnwickMoltaven.log");
    EXPECT_TRUE(contains(text, "[reel] shot")) << text;
}

TEST(Start, StartScreenSwitch) {
    struct Case {
        const char* value;
        const char* screen;  // the line the pushed screen prints, null: none
        bool usage;
    };
    const Case cases[] = {
        {.value = "tunnel:0", .screen = "[screen] tunnel", .usage = false},
        {.value = "play:250", .screen = "[screen] play", .usage = false},
        {.value = "menu", .screen = nullptr, .usage = false},
        {.value = "nonsense", .screen = nullptr, .usage = true},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        auto o = gameEnv(dir);
        o.env["OVMOLTAVEN_SCREEN"] = c.value;
        const auto r = testsupport::run({TM_GAME_BIN}, o);
        EXPECT_EQ(r.status, 0) << c.value << r.out << r.err;
        EXPECT_TRUE(contains(r.out, "[screen] menu")) << c.value << r.out;
        if (c.screen) EXPECT_TRUE(contains(r.out, c.screen)) << c.value << r.out;
        else EXPECT_FALSE(anotherScreen(r.out)) << c.value << r.out;
        EXPECT_EQ(contains(r.out, "OVMOLTAVEN_SCREEN: menu play[:N]"), c.usage) << c.value << r.out;
    }
}
