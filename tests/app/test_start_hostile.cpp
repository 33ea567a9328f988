// The game binary started on a machine that does not cooperate: a second
// user of it, no display, a read-only data folder, hostile resource
// limits. Each run has its own throw-away home and data directory; cases
// that play another user run children under an unused user id and need
// root (the machine and CI run as root; elsewhere they skip).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "game_run.h"
#include "platform/fs.h"
#include "store/save_crypt.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

using testsupport::readText;

namespace {

testsupport::RunOptions gameEnv(const testsupport::TempDir& dir) { return apptest::englishShotEnv(dir); }

using apptest::contains;

int mode(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Runs body in a child process as the user and group uid; its result, or
// -1 when the child could not become that user.
int asUser(unsigned uid, const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0) _exit(255);
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

// How much of the band along the top of the shot is the red of the notice
// the game shows there (a save that failed, or data kept elsewhere); the
// menu has none of it.
int noticePixels(const std::string& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    int n = -1;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        n = 0;
        const unsigned char* px = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s), w = cairo_image_surface_get_width(s);
        for (int y = 0; y < std::min(60, cairo_image_surface_get_height(s)); ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = *reinterpret_cast<const std::uint32_t*>(px + y * stride + 4 * x);
                const int r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
                if (r >= 95 && r <= 130 && g < 40 && b < 40) ++n;
            }
    }
    cairo_surface_destroy(s);
    return n;
}

// The text of a sealed record, "" when it cannot be opened.
std::string unsealed(const std::string& path) {
    std::string plain;
    return platform::saveDecrypt(readText(path), &plain) == 0 ? plain : std::string();
}

void ownedBy(const std::string& path, unsigned uid, unsigned mode) {
    ASSERT_TRUE(platform::fs::ensureDir(path)) << path;
    ASSERT_EQ(chown(path.c_str(), uid, uid), 0) << path;
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

// Removes /tmp/<base> and every /tmp/<base>-*, whoever made them.
void clearTmp(const std::string& base) {
    for (const std::string& e : platform::fs::listDir("/tmp"))
        if (e == base || e.rfind(base + "-", 0) == 0) std::filesystem::remove_all("/tmp/" + e);
}

}  // namespace

// The game's folders are made 0700 and its lock and files 0600, whatever
// the umask, and a data folder of the player's that others may enter is
// narrowed at start (the files in it stay as they were). Before, all of it
// followed the umask: under 022 with a 0755 home another user could flock
// ".lock" and so refuse every start as "already running"; under 000 they
// could move saves.dat away and plant a save of their own.
TEST(HostileStart, TheDataFolderIsThePlayersAlone) {
    enum class Before { None, OpenFolder, OthersFolder };
    struct Case {
        const char* note;
        unsigned umask;
        Before before;  // what was in the data folder's place
    };
    const Case cases[] = {
        {.note = "umask 022, a fresh start", .umask = 022, .before = Before::None},
        {.note = "umask 000, a fresh start", .umask = 0, .before = Before::None},
        {.note = "umask 002, a folder an older version left open", .umask = 002, .before = Before::OpenFolder},
        {.note = "umask 022, a folder of another user's", .umask = 022, .before = Before::OthersFolder},
    };
    const unsigned other = testsupport::unusedUid(4242);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        if (c.before == Before::OthersFolder && !testsupport::mayChangeUser()) continue;  // needs chown
        testsupport::TempDir dir;
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);  // a home others may enter
        ASSERT_EQ(mkdir((dir / "home").c_str(), 0755), 0);
        const std::string share = dir / "home/.local/share", data = share + "/ovTarnwickMoltaven";
        if (c.before != Before::None) {
            ASSERT_TRUE(platform::fs::ensureDir(data));
            ASSERT_EQ(chmod(data.c_str(), 0777), 0);
            testsupport::writeText(data + "/.lock", "");
            testsupport::writeText(data + "/notes.txt", "the player's own\n");
            ASSERT_EQ(chmod((data + "/.lock").c_str(), 0644), 0);
            ASSERT_EQ(chmod((data + "/notes.txt").c_str(), 0666), 0);
            if (c.before == Before::OthersFolder) {
                ASSERT_EQ(chown(data.c_str(), other, other), 0);
            }
        }
        auto o = gameEnv(dir);
        o.env["XDG_DATA_HOME"] = std::nullopt;
        o.env["HOME"] = dir / "home";
        o.umask = c.umask;
        // Another user's folder is met by a player of their own, whose
        // private place in /tmp is theirs alone.
        const unsigned player = testsupport::unusedUid(other + 1);
        std::string game = TM_GAME_BIN;
        if (c.before == Before::OthersFolder) {
            const testsupport::Reachable copy = apptest::gameFor(player);
            if (copy.path.empty()) GTEST_SKIP() << copy.why;
            game = copy.path;
            for (const std::string& p : {dir / "home", dir / "home/.local", share})
                ASSERT_EQ(chown(p.c_str(), player, player), 0);
            o.uid = player;
            o.env["XDG_RUNTIME_DIR"] = std::nullopt;
            o.env["OVMOLTAVEN_SHOT"] = dir / "home/shot.png";  // the scratch folder is root's
        }
        const auto r = testsupport::run({game}, o);
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        if (c.before == Before::OthersFolder) {
            const std::string alone = "/tmp/ovTarnwickMoltaven-" + std::to_string(player) + "/.local/share/ovTarnwickMoltaven";
            EXPECT_TRUE(contains(r.err, "[data] " + data + " belongs to another user (uid " + std::to_string(other) +
                                            ") - the data are in " + alone + " instead\n"))
                << r.err;
            for (const char* file : {"/ovTarnwickMoltaven.log", "/settings.dat", "/saves.dat"})
                EXPECT_FALSE(std::filesystem::exists(data + file)) << file;
            EXPECT_EQ(readText(data + "/.lock"), "") << "not locked there";
            clearTmp("ovTarnwickMoltaven-" + std::to_string(player));
            clearTmp("ovTarnwickMoltaven-run-" + std::to_string(player));
        }

        const std::string narrowed = "[data] " + data + " was open to other users (0777) - now 0700\n";
        EXPECT_EQ(contains(r.out, narrowed), c.before == Before::OpenFolder) << r.out;
        EXPECT_EQ(mode(data), c.before == Before::OthersFolder ? 0777 : 0700);
        if (c.before == Before::None) {
            for (const std::string& made : {dir / "home/.local", share}) EXPECT_EQ(mode(made), 0700) << made;
            for (const char* file : {"/.lock", "/ovTarnwickMoltaven.log", "/settings.dat", "/saves.dat"})
                EXPECT_EQ(mode(data + file), 0600) << file;
        } else {
            // The player's files as they were.
            EXPECT_EQ(mode(data + "/.lock"), 0644);
            EXPECT_EQ(mode(data + "/notes.txt"), 0666);
            EXPECT_EQ(readText(data + "/notes.txt"), "the player's own\n");
        }
        if (!testsupport::mayChangeUser() || c.before == Before::OthersFolder) continue;
        // Another user of the machine can neither hold the lock nor move
        // the saves away.
        const std::string lock = data + "/.lock", saves = data + "/saves.dat";
        const int did = asUser(other, [&] {
            int done = 0;
            const int fd = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) done |= 1;
            if (rename(saves.c_str(), (saves + ".gone").c_str()) == 0) done |= 2;
            return done;
        });
        EXPECT_EQ(did, 0) << "1: held the lock, 2: moved the saves";
    }
}

// A crash once the data folder became read-only, with an environment that
// names no usable runtime folder: the report lands in the game's own
// private runtime folder, and the next start, which keeps its data in the
// private place since the folder cannot be written, offers it from there.
// Before, the report went to the relative or missing folder the
// environment named and was lost (3 of 3).
TEST(HostileStart, ACrashReportOutlivesAReadOnlyDataFolder) {
    if (!testsupport::mayChangeUser()) GTEST_SKIP() << "a read-only folder needs a user other than root";
    const unsigned uid = testsupport::unusedUid(4260);
    const testsupport::Reachable game = apptest::gameFor(uid);
    if (game.path.empty()) GTEST_SKIP() << game.why;
    const std::string runBase = "ovTarnwickMoltaven-run-" + std::to_string(uid);
    const std::string ownBase = "ovTarnwickMoltaven-" + std::to_string(uid);
    struct Case {
        const char* note;
        std::optional<std::string> runtime, tmpdir;  // nullopt: unset
    };
    const Case cases[] = {
        {.note = "XDG_RUNTIME_DIR relative", .runtime = "run", .tmpdir = std::nullopt},
        {.note = "XDG_RUNTIME_DIR missing", .runtime = "/nonexistent/run", .tmpdir = std::nullopt},
        {.note = "XDG_RUNTIME_DIR unset, TMPDIR missing", .runtime = std::nullopt, .tmpdir = "/nonexistent/tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        clearTmp(runBase);
        clearTmp(ownBase);
        testsupport::TempDir dir;
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
        const std::string data = dir / "data/ovTarnwickMoltaven", mine = dir / "mine";
        ASSERT_TRUE(platform::fs::ensureDir(data));
        ASSERT_EQ(chmod((dir / "data").c_str(), 0755), 0);
        ASSERT_EQ(chown(data.c_str(), uid, uid), 0);
        ASSERT_EQ(mkdir(mine.c_str(), 0700), 0);
        ASSERT_EQ(chown(mine.c_str(), uid, uid), 0);
        auto o = gameEnv(dir);
        o.uid = uid;
        o.cwd = mine;
        o.env["HOME"] = mine;
        o.env["XDG_RUNTIME_DIR"] = c.runtime;
        o.env["TMPDIR"] = c.tmpdir;
        o.env["OVMOLTAVEN_SHOT"] = std::nullopt;  // runs until the crash
        // The player may read the folder from then on, not write it.
        std::string crash = "ulimit -c 0\n" + apptest::signalOnceRunning("SEGV", "0.2");
        const std::size_t kill = crash.find("kill -SEGV");
        ASSERT_NE(kill, std::string::npos);
        crash.insert(kill, "chmod 0500 \"$2\"; ");
        const auto r = testsupport::run({"/bin/sh", "-c", crash, game.path, mine, data}, o);
        EXPECT_NE(r.out.find("status=139"), std::string::npos) << r.out << readText(mine + "/out.txt");
        EXPECT_EQ(mode(data), 0500);

        o.env["OVMOLTAVEN_SHOT"] = mine + "/shot.png";
        const auto next = testsupport::run({game.path}, o);
        EXPECT_EQ(next.status, 0) << next.out << next.err;
        const std::string kept = "[crash] report kept: /tmp/ovTarnwickMoltaven-" + std::to_string(uid);
        const std::size_t at = next.out.find(kept);
        ASSERT_NE(at, std::string::npos) << next.out;
        const std::string report = next.out.substr(at + 21, next.out.find('\n', at) - at - 21);
        const std::string text = readText(report);
        EXPECT_NE(text.find("Signal: SIGSEGV (Segmentation fault)\n"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("=== end of report ===\n")) << text;
    }
    clearTmp(runBase);
    clearTmp(ownBase);
}

// In a shared sticky folder (where kiosk and diskless set-ups keep
// XDG_DATA_HOME) another user made "ovTarnwickMoltaven" first, as a folder
// of their own open to all or as a link to one, and planted a save sealed
// with the game's key in it. The player's start takes none of it: it says
// so in the log and along the top of the window, keeps its data in the
// player's private place, and writes nothing into the other user's
// folder. Before, the game used that folder: its saves, settings, log and
// lock landed there, and the planted save (424242 credits) was taken as
// the player's.
TEST(HostileStart, AFolderAnotherUserMadeFirstIsNeverTaken) {
    if (!testsupport::mayChangeUser()) GTEST_SKIP() << "playing two users needs root";
    const unsigned other = testsupport::unusedUid(4300), player = testsupport::unusedUid(other + 1);
    const testsupport::Reachable game = apptest::gameFor(player);
    if (game.path.empty()) GTEST_SKIP() << game.why;
    const std::string alone = "/tmp/ovTarnwickMoltaven-" + std::to_string(player) + "/.local/share/ovTarnwickMoltaven";
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to another user's folder" : "another user's folder");
        clearTmp("ovTarnwickMoltaven-" + std::to_string(player));
        testsupport::TempDir dir;
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
        ownedBy(dir / "shared", 0, 01777);
        ownedBy(dir / "home", player, 0700);
        const std::string usual = dir / "shared/ovTarnwickMoltaven", theirs = link ? dir / "theirs" : usual;
        ownedBy(theirs, other, 0777);
        if (link) {
            ASSERT_EQ(symlink(theirs.c_str(), usual.c_str()), 0);
            ASSERT_EQ(lchown(usual.c_str(), other, other), 0);
        }
        const std::string planted = platform::saveEncrypt("format=1\ncredits=424242\ncreditsTotal=424242\n");
        testsupport::writeText(theirs + "/saves.dat", planted);
        ASSERT_EQ(chmod((theirs + "/saves.dat").c_str(), 0666), 0);

        auto o = gameEnv(dir);
        o.uid = player;
        o.cwd = dir / "home";
        o.env["XDG_DATA_HOME"] = dir / "shared";
        o.env["HOME"] = dir / "home";
        o.env["XDG_RUNTIME_DIR"] = std::nullopt;
        o.env["OVMOLTAVEN_SHOT"] = dir / "home/shot.png";
        const auto r = testsupport::run({game.path}, o);
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        // The player's copy of the game paints with the build's own fonts.
        const std::string fonts = std::filesystem::path(game.path).parent_path() / "assets/fonts";
        EXPECT_TRUE(contains(r.out, "[fonts] registered from " + fonts + "\n")) << r.out;

        const std::string said = "[data] " + usual + (link ? " is a link of another user's (uid " : " belongs to another user (uid ") +
                                 std::to_string(other) + ")" +
                                 " - the data are in " + alone + " instead\n";
        EXPECT_TRUE(contains(r.err, said)) << r.err;
        EXPECT_TRUE(contains(readText(alone + "/ovTarnwickMoltaven.log"), said));
        EXPECT_GT(noticePixels(dir / "home/shot.png"), 2000) << "the notice along the top";
        // Nothing of theirs taken, nothing of the player's left with them.
        const std::string progress = unsealed(alone + "/saves.dat");
        EXPECT_TRUE(contains(progress, "\ncredits=0\n")) << progress;
        EXPECT_EQ(readText(theirs + "/saves.dat"), planted);
        EXPECT_EQ(platform::fs::listDir(theirs), std::vector<std::string>{"saves.dat"});
        EXPECT_EQ(mode(theirs), 0777);
    }
    clearTmp("ovTarnwickMoltaven-" + std::to_string(player));
    clearTmp("ovTarnwickMoltaven-run-" + std::to_string(player));
}

// A home that is set but unusable, as service users and odd sessions have
// them, or a data folder of the player's that became read-only: the game
// keeps its data in the player's private place in /tmp, says where (log
// and screen), and finds them there at the next start; the records of a
// read-only folder are read from it the first time. Before, every one of
// these ran the whole session under "Could not save ... The game keeps
// trying" and nothing reached a disk.
TEST(HostileStart, AnUnusableHomeStillKeepsProgress) {
    if (!testsupport::mayChangeUser()) GTEST_SKIP() << "root writes everywhere; an ordinary user is played";
    const unsigned player = testsupport::unusedUid(4310);
    const testsupport::Reachable game = apptest::gameFor(player);
    if (game.path.empty()) GTEST_SKIP() << game.why;
    const std::string alone = "/tmp/ovTarnwickMoltaven-" + std::to_string(player) + "/.local/share/ovTarnwickMoltaven";
    using Env = std::map<std::string, std::optional<std::string>>;
    struct Case {
        const char* note;
        std::function<Env(const testsupport::TempDir& dir)> setup;
        const char* credits;  // what the first start adds; null: the read-only folder's own
    };
    const Case cases[] = {
        {.note = "HOME=/nonexistent/...",
         .setup = [](const testsupport::TempDir&) { return Env{{"HOME", "/nonexistent/player"}}; },
         .credits = "777"},
        {.note = "HOME a file",
         .setup = [&](const testsupport::TempDir& dir) {
             testsupport::writeText(dir / "file", "x");
             return Env{{"HOME", dir / "file"}};
         },
         .credits = "777"},
        {.note = "a read-only HOME",
         .setup = [&](const testsupport::TempDir& dir) {
             ownedBy(dir / "home", player, 0555);
             return Env{{"HOME", dir / "home"}};
         },
         .credits = "777"},
        {.note = "HOME=/", .setup = [](const testsupport::TempDir&) { return Env{{"HOME", "/"}}; }, .credits = "777"},
        {.note = "XDG_DATA_HOME=/usr/share",
         .setup = [](const testsupport::TempDir&) {
             return Env{{"XDG_DATA_HOME", "/usr/share"}, {"HOME", "/nonexistent/player"}};
         },
         .credits = "777"},
        {.note = "a data folder of the player's made read-only, with its saves",
         .setup = [&](const testsupport::TempDir& dir) {
             for (const char* p : {"home", "home/.local", "home/.local/share"}) ownedBy(dir / p, player, 0700);
             const std::string data = dir / "home/.local/share/ovTarnwickMoltaven";
             ownedBy(data, player, 0700);
             testsupport::writeText(data + "/saves.dat", platform::saveEncrypt("format=1\ncredits=5151\n"));
             EXPECT_EQ(chown((data + "/saves.dat").c_str(), player, player), 0);
             EXPECT_EQ(chmod(data.c_str(), 0500), 0);
             return Env{{"HOME", dir / "home"}};
         },
         .credits = nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        clearTmp("ovTarnwickMoltaven-" + std::to_string(player));
        testsupport::TempDir dir;
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
        ownedBy(dir / "mine", player, 0700);
        auto o = gameEnv(dir);
        o.uid = player;
        o.cwd = dir / "mine";
        o.env["XDG_DATA_HOME"] = std::nullopt;
        o.env["XDG_RUNTIME_DIR"] = std::nullopt;
        o.env["OVMOLTAVEN_SHOT"] = dir / "mine/shot.png";
        for (const auto& [k, v] : c.setup(dir)) o.env[k] = v;
        const std::string credits = c.credits ? c.credits : "5151";
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "first start" : "next start");
            o.env["OVMOLTAVEN_CREDITS"] = start == 0 && c.credits ? std::optional<std::string>(c.credits) : std::nullopt;
            std::filesystem::remove(dir / "mine/shot.png");
            const auto r = testsupport::run({game.path}, o);
            ASSERT_EQ(r.status, 0) << r.out << r.err;
            EXPECT_TRUE(contains(r.err, " - the data are in " + alone + " instead\n")) << r.err;
            EXPECT_FALSE(contains(r.err, "could not write")) << r.err;
            EXPECT_GT(noticePixels(dir / "mine/shot.png"), 2000) << "the notice along the top";
            const std::string progress = unsealed(alone + "/saves.dat");
            EXPECT_TRUE(contains(progress, "\ncredits=" + credits + "\n")) << progress;
            EXPECT_TRUE(contains(readText(alone + "/ovTarnwickMoltaven.log"), " - the data are in " + alone));
        }
    }
    clearTmp("ovTarnwickMoltaven-" + std::to_string(player));
    clearTmp("ovTarnwickMoltaven-run-" + std::to_string(player));
}

// No display and no video driver named: the game says so (standard error
// and the log) and ends with status 1, its lock free again. A driver the
// environment names is honoured as before. Before, SDL fell back to its
// offscreen driver and the game ran unseen at a fifth of a core, holding
// the lock, so every later start was refused as "already running".
TEST(HostileStart, WithoutADisplayTheGameSaysSoAndEnds) {
    struct Case {
        const char* note;
        std::optional<std::string> display, wayland, driver;  // nullopt: unset
        int status;
    };
    const Case cases[] = {
        {.note = "neither variable set", .display = std::nullopt, .wayland = std::nullopt, .driver = std::nullopt,
         .status = 1},
        {.note = "DISPLAY names no server", .display = ":1719", .wayland = std::nullopt, .driver = std::nullopt,
         .status = 1},
        {.note = "WAYLAND_DISPLAY names no compositor", .display = std::nullopt, .wayland = "wayland-gone",
         .driver = std::nullopt, .status = 1},
        {.note = "the dummy driver named", .display = std::nullopt, .wayland = std::nullopt, .driver = "dummy",
         .status = 0},
    };
    const std::string& said = apptest::kNoDisplaySaid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        testsupport::TempDir dir;
        auto o = gameEnv(dir);
        o.env["DISPLAY"] = c.display;
        o.env["WAYLAND_DISPLAY"] = c.wayland;
        o.env["SDL_VIDEODRIVER"] = c.driver;
        const auto r = testsupport::run({TM_GAME_BIN}, o);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        const std::string data = dir / "data/ovTarnwickMoltaven";
        const std::string log = readText(data + "/ovTarnwickMoltaven.log");
        EXPECT_EQ(contains(r.err, said), c.status == 1) << r.err;
        EXPECT_EQ(contains(log, said), c.status == 1) << log;
        EXPECT_EQ(contains(log, "[video] no display reached ("), c.status == 1) << log;
        EXPECT_EQ(contains(r.out, "[reel] shot"), c.status == 0) << r.out;
        const int fd = open((data + "/.lock").c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_TRUE(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) << "the lock is free";
        if (fd >= 0) close(fd);
    }
}

// Tight resource limits: a soft limit that its hard limit lets rise is
// raised, with a line, and the game runs; one it cannot raise ends the
// start with status 1 and the reason on standard error and in the log
// (and in a box where one can be shown; there is no display here). Before:
// 100 MB of address space died of SIGTRAP in a thread start inside Pango,
// 1 or 2 processes of SIGABRT with an empty log, 4 of an uncaught
// exception, 1 KB files of SIGXFSZ as the log grew, 64 KB of stack of
// SIGSEGV, and 10 open files ran on unable to write anything; the player
// was told nothing.
TEST(HostileStart, TightLimitsAreRaisedOrSaid) {
    constexpr auto kKeep = testsupport::RunOptions::kKeepHard;
    struct Case {
        const char* note;
        int resource;
        unsigned long long soft, hard;
        bool otherUser;    // a limit on processes holds only for users other than root
        const char* said;  // refused: the limit as said, after the message's "(" ; null: runs
        const char* raised;  // runs: the start of its "[limits]" line
    };
    const Case cases[] = {
        {"100 MB of address space", RLIMIT_AS, 100000000, 100000000, false, "ulimit -v: 97656 < ", nullptr},
        {"1 process", RLIMIT_NPROC, 1, 1, true, "ulimit -u: 1 < ", nullptr},
        {"2 processes", RLIMIT_NPROC, 2, 2, true, "ulimit -u: 2 < ", nullptr},
        {"4 processes", RLIMIT_NPROC, 4, 4, true, "ulimit -u: 4 < ", nullptr},
        {"1 KB files", RLIMIT_FSIZE, 1024, 1024, false, "ulimit -f: 1 < 1024", nullptr},
        {"64 KB of stack", RLIMIT_STACK, 65536, 65536, false, "ulimit -s: 64 < 1024", nullptr},
        {"10 open files", RLIMIT_NOFILE, 10, 10, false, "ulimit -n: 10 < 128", nullptr},
        {"100 MB, more allowed", RLIMIT_AS, 100000000, kKeep, false, nullptr, "ulimit -v raised from 97656 to "},
        {"4 processes, more allowed", RLIMIT_NPROC, 4, kKeep, true, nullptr, "ulimit -u raised from 4 to "},
        {"1 KB files, more allowed", RLIMIT_FSIZE, 1024, kKeep, false, nullptr, "ulimit -f raised from 1 to 1024"},
        {"64 KB of stack, more allowed", RLIMIT_STACK, 65536, kKeep, false, nullptr,
         "ulimit -s raised from 64 to 8192"},
        {"10 open files, more allowed", RLIMIT_NOFILE, 10, kKeep, false, nullptr, "ulimit -n raised from 10 to 1024"},
    };
    const unsigned uid = testsupport::unusedUid(4270);
    testsupport::Reachable theirs;  // the game as that user may start it
    if (testsupport::mayChangeUser()) {
        theirs = apptest::gameFor(uid);
        if (theirs.path.empty()) GTEST_SKIP() << theirs.why;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        if (c.otherUser && !testsupport::mayChangeUser()) continue;  // an ordinary user's own processes count
        testsupport::TempDir dir;
        auto o = gameEnv(dir);
        if (c.otherUser) {
            ASSERT_EQ(chown(dir.path().c_str(), uid, uid), 0);
            o.uid = uid;
            o.env["XDG_RUNTIME_DIR"] = std::nullopt;
        }
        o.limits = {{c.resource, c.soft, c.hard}};
        const auto r = testsupport::run({c.otherUser ? theirs.path : std::string(TM_GAME_BIN)}, o);
        const std::string log = readText(dir / "data/ovTarnwickMoltaven/ovTarnwickMoltaven.log");
        EXPECT_FALSE(r.signaled) << r.out << r.err;
        if (c.said) {
            const std::string said = std::string("The game cannot run: the system grants it too few resources (\u2068") + c.said;
            EXPECT_EQ(r.status, 1) << r.out << r.err;
            EXPECT_TRUE(contains(r.err, said)) << r.err;
            EXPECT_TRUE(contains(log, said)) << log;
            EXPECT_TRUE(contains(log, std::string("[limits] ") + c.said)) << log;
        } else {
            EXPECT_EQ(r.status, 0) << r.out << r.err;
            EXPECT_TRUE(contains(log, std::string("[limits] ") + c.raised)) << log;
            EXPECT_TRUE(contains(r.out, "[reel] shot")) << r.out;
        }
    }
    clearTmp("ovTarnwickMoltaven-run-" + std::to_string(uid));
}

// An address-space cap under the 4 GiB a raise aims at, but roomy for the
// cores the game may use, is kept and the game runs: on two cores SDL's own
// renderer peaks near 0.6 GB. A fixed 4 GiB floor refused such a start.
TEST(HostileStart, AnAddressCapRoomyForTheCoresIsKept) {
    cpu_set_t set;
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    std::vector<int> cpus;
    for (int i = 0; i < CPU_SETSIZE && cpus.size() < 2; ++i)
        if (CPU_ISSET(i, &set)) cpus.push_back(i);
    std::string list = std::to_string(cpus.front());
    if (cpus.size() > 1) list += "," + std::to_string(cpus.back());
    testsupport::TempDir dir;
    auto o = gameEnv(dir);
    constexpr unsigned long long kCap = 3ULL << 30;
    o.limits = {{RLIMIT_AS, kCap, kCap}};
    const auto r = testsupport::run({"/usr/bin/taskset", "-c", list, TM_GAME_BIN}, o);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(contains(r.out, "[reel] shot")) << r.out;
}

// A write that cannot grow past the file-size limit fails like any other
// write, and the game goes on: here the copy of a large earlier log kept
// beside a waiting crash report. Before, SIGXFSZ ended the game there.
TEST(HostileStart, AWriteThatCannotGrowFailsWithoutEndingTheGame) {
    testsupport::TempDir dir;
    const std::string data = dir / "data/ovTarnwickMoltaven";
    ASSERT_TRUE(platform::fs::ensureDir(data));
    testsupport::writeText(data + "/crash_report.txt", "=== ovTarnwickMoltaven crash report ===\n");
    testsupport::writeText(data + "/ovTarnwickMoltaven.log", std::string(2 << 20, 'x') + "\n");
    auto o = gameEnv(dir);
    o.limits = {{RLIMIT_FSIZE, 1 << 20, 1 << 20}};  // as much as the game needs, no more
    const auto r = testsupport::run({TM_GAME_BIN}, o);
    EXPECT_FALSE(r.signaled) << r.status << r.out << r.err;
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(contains(r.out, "[crash] report kept: " + data + "/crash_report.txt\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "[reel] shot")) << r.out;
}
