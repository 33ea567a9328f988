// The game binary on a machine that gives little: an address space held
// tight, threads that run out after the start, a compositor that takes the
// connection and never answers. Each run has its own throw-away home and
// data directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "game_run.h"
#include "platform/fs.h"
#include "platform/limits.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

using testsupport::readText;

namespace {

testsupport::RunOptions gameEnv(const testsupport::TempDir& dir) { return apptest::englishShotEnv(dir); }

using apptest::contains;

bool lockFree(const std::string& data) {
    const int fd = open((data + "/.lock").c_str(), O_RDWR | O_CLOEXEC);
    const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) close(fd);
    return free;
}

// A Unix socket that takes every connection and never says a word, as a
// compositor hung before its first answer.
class SilentListener {
public:
    explicit SilentListener(const std::string& path) {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(fd_, 8) == 0;
        if (ok_) thread_ = std::thread([this] { takeAll(); });
    }
    ~SilentListener() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int c : taken_) close(c);
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return ok_; }
    int taken() const { return count_.load(); }

private:
    void takeAll() {
        while (!stop_) {
            pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
            if (poll(&p, 1, 50) <= 0) continue;
            const int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            taken_.push_back(c);
            ++count_;
        }
    }
    int fd_ = -1;
    bool ok_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> count_{0};
    std::vector<int> taken_;
    std::thread thread_;
};

}  // namespace

// WAYLAND_DISPLAY names a socket that takes the connection and never
// answers: the start ends within seconds with the no-display message
// (status 1, the lock free); with DISPLAY naming an X server that is not
// there either, the same. Before, SDL's connect waited for ever and held
// the lock until three stop signals.
TEST(ScarceStart, ASilentWaylandCompositorEndsTheStart) {
    struct Case {
        const char* note;
        std::optional<std::string> display;
    };
    const Case cases[] = {
        {.note = "no X server named", .display = std::nullopt},
        {.note = "an X server named that is not there", .display = ":1719"},
    };
    const std::string& said = apptest::kNoDisplaySaid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        testsupport::TempDir dir;
        const SilentListener compositor(dir / "tm-silent");
        ASSERT_TRUE(compositor.ok());
        auto o = gameEnv(dir);
        o.env["XDG_RUNTIME_DIR"] = dir.path();
        o.env["WAYLAND_DISPLAY"] = "tm-silent";
        o.env["DISPLAY"] = c.display;
        o.env["SDL_VIDEODRIVER"] = std::nullopt;
        o.timeoutSeconds = 30;
        const auto start = std::chrono::steady_clock::now();
        const auto r = testsupport::run({TM_GAME_BIN}, o);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string data = dir / "data/ovTarnwickMoltaven";
        const std::string log = readText(data + "/ovTarnwickMoltaven.log");
        EXPECT_FALSE(r.signaled) << took << " s\n" << r.out << r.err;
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_LT(took, 20 * testsupport::kSlowdown);
        EXPECT_GE(compositor.taken(), 1);
        EXPECT_TRUE(contains(r.err, said)) << r.err;
        EXPECT_TRUE(contains(log, "[video] the Wayland compositor at " + dir.path() + "/tm-silent does not answer"))
            << log;
        EXPECT_TRUE(lockFree(data)) << "the lock is free";
    }
}

// Hard address-space limits that what the game will run fits under: it
// starts and draws. The need follows the renderer and threads: SDL's
// software renderer on every usable core under 2 GB, and under 400 MB at
// 1280x720 with a 60 MB saves.dat of garbage in the data folder (read no
// further than its size, moved aside). Before, the check asked for 1 GiB
// and 256 MiB a core whatever the renderer ("ulimit -v: 1953125 <
// 3932160" on eleven cores) and refused both.
TEST(ScarceStart, AnAddressSpaceTheGameFitsUnderStarts) {
    struct Case {
        const char* note;
        unsigned long long limit;
        std::vector<std::string> args;
        long long saves;  // bytes of garbage in saves.dat, 0 for none
    };
    const Case cases[] = {
        {.note = "2 GB", .limit = 2000000000ULL, .args = {}, .saves = 0},
        {.note = "400 MB, 1280x720, a 60 MB saves.dat", .limit = 400000000ULL, .args = {"--size", "1280x720"},
         .saves = 60LL << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        testsupport::TempDir dir;
        const std::string data = dir / "data/ovTarnwickMoltaven";
        if (c.saves) {
            ASSERT_TRUE(platform::fs::ensureDir(data));
            std::string junk(std::size_t(c.saves), '\0');
            for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = char(i * 2654435761u >> 24);
            testsupport::writeText(data + "/saves.dat", junk);
        }
        auto o = gameEnv(dir);
        o.limits = {{RLIMIT_AS, c.limit, c.limit}};
        std::vector<std::string> argv{TM_GAME_BIN};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const auto r = testsupport::run(argv, o);
        const std::string log = readText(data + "/ovTarnwickMoltaven.log");
        EXPECT_FALSE(r.signaled) << r.out << r.err;
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_TRUE(contains(r.out, "[reel] shot")) << r.out;
        EXPECT_TRUE(contains(log, "[limits] address space: " + std::to_string(c.limit >> 20) + " MiB allowed"))
            << log;
        EXPECT_FALSE(contains(log, "[threads]")) << log;
        if (c.saves) {
            EXPECT_TRUE(contains(log, data + "/saves.dat is larger than 1 MB - moved aside as")) << log;
            long long kept = 0;
            for (const std::string& name : platform::fs::listDir(data))
                if (name.starts_with("saves.dat.")) kept = platform::fs::fileSize(data + "/" + name);
            EXPECT_EQ(kept, c.saves) << "the garbage is kept aside, whole";
        }
    }
}

// The limit on processes used up by another program of the player's after
// the start: the game runs on and each window size the player drags to
// brings new text sizes, for which Pango asks GLib for two threads apiece.
// They are refused, the matching is done on the asking thread instead, and
// the game ends only when asked to, saving as always. Before, GLib ended
// it with SIGTRAP ("Error creating thread", status 133). Another user's
// limit: root's processes are not counted. The game's own refused starts
// (painters, row helpers, the text thread) are walked in the tests of their
// modules.
TEST(ScarceStart, ThreadsUsedUpAfterTheStartLeaveTheGameRunning) {
    if (!testsupport::mayChangeUser()) GTEST_SKIP() << "a limit on processes holds only for users other than root";
    const std::string xvfbRun = "/usr/bin/xvfb-run", xdotool = "/usr/bin/xdotool", setpriv = "/usr/bin/setpriv";
    for (const std::string& tool : {xvfbRun, xdotool, setpriv})
        if (access(tool.c_str(), X_OK) != 0) GTEST_SKIP() << "needs " << tool;
    const unsigned uid = testsupport::unusedUid(4310);
    const testsupport::Reachable game = apptest::gameFor(uid), eater = testsupport::reachableBy(uid, TM_THREAD_EATER);
    for (const testsupport::Reachable& p : {game, eater})
        if (p.path.empty()) GTEST_SKIP() << p.why;
    testsupport::TempDir dir;
    ASSERT_EQ(chown(dir.path().c_str(), uid, uid), 0);
    // Room for the start check, which asks three threads a core more: the
    // eater takes whatever is left however many cores there are.
    const std::string nproc = std::to_string(54 + 3 * platform::usableCores());
    const std::string as = setpriv + " --reuid=" + std::to_string(uid) + " --regid=" + std::to_string(uid) +
                           " --clear-groups prlimit --nproc=" + nproc + ":" + nproc + " ";
    const int waits = int(400 * testsupport::kSlowdown);
    // The server's key, for the other user to read.
    const std::string script =
        "d=\"$1\"; cp \"$XAUTHORITY\" \"$d/xauth\"; chown " + std::to_string(uid) +
        " \"$d/xauth\"; export XAUTHORITY=\"$d/xauth\"\n"
        "until_in() { i=0; until grep -q \"$2\" \"$1\" 2>/dev/null; do\n"
        "  i=$((i+1)); [ $i -gt " + std::to_string(waits) + " ] && break; sleep 0.05; done; }\n" +
        as + "\"$0\" >\"$d/out.txt\" 2>&1 & pid=$!\n"
        "until_in \"$d/out.txt\" 'screen\\] menu'\n" +
        as + "\"$2\" >\"$d/eater.txt\" 2>&1 & eater=$!\n"
        "until_in \"$d/eater.txt\" took=\n"
        "w=$(" + xdotool + " search --name '^Tarnwick Moltaven$' | head -n 1)\n"
        "for s in '1000 600' '1600 900' '1100 650' '1400 800'; do " + xdotool + " windowsize \"$w\" $s; sleep 1; done\n"
        // A game that does not end on the signal is killed, and so is the
        // eater: neither outlives the test.
        "kill -TERM $pid; (sleep 20; kill -KILL $pid 2>/dev/null) & dog=$!\n"
        "wait $pid; echo \"status=$?\"; kill $dog 2>/dev/null\n"
        "kill $eater; wait $eater; cat \"$d/eater.txt\"\n";
    auto o = gameEnv(dir);
    o.env["OVMOLTAVEN_SHOT"] = std::nullopt;
    o.env["OVMOLTAVEN_KEEPFOCUS"] = "1";
    o.env["SDL_VIDEODRIVER"] = std::nullopt;
    o.env["XDG_RUNTIME_DIR"] = std::nullopt;
    o.timeoutSeconds = 90;
    const auto r = testsupport::run(
        testsupport::onOwnDisplay(xvfbRun, {"-s", "-screen 0 1600x900x24", "/bin/sh", "-c", script, game.path,
                                            dir.path(), eater.path}),
        o);
    const std::string out = readText(dir / "out.txt");
    EXPECT_TRUE(contains(r.out, "status=0\n")) << r.out << r.err << out;
    EXPECT_TRUE(contains(r.out, "took=")) << r.out;
    // The threads did run out while Pango matched the new sizes.
    EXPECT_TRUE(contains(out, "[threads] no new thread for [pango] ")) << out;
    EXPECT_TRUE(contains(out, "[window] normal 1400x800")) << out;
    EXPECT_TRUE(platform::fs::isFile(dir / "data/ovTarnwickMoltaven/settings.dat"));
}
