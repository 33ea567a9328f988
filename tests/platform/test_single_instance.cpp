#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "support/tmpdir.h"

using testsupport::readText;

namespace {

std::string pidLine(long pid) { return std::to_string(pid) + "\n"; }

}  // namespace

TEST(SingleInstance, SecondHolderIsRefusedAndLeavesTheFile) {
    testsupport::TempDir dir;
    const std::string path = dir / "data/deeper/.lock";  // directories made on the way
    {
        platform::SingleInstance first(path);
        ASSERT_TRUE(first.acquired);
        EXPECT_GE(first.fd, 0);
        EXPECT_EQ(readText(path), pidLine(getpid()));

        // flock conflicts between two opens even in one process.
        platform::SingleInstance second(path);
        EXPECT_FALSE(second.acquired);
        EXPECT_EQ(second.fd, -1);
        EXPECT_EQ(readText(path), pidLine(getpid()));
    }
    // Released with the object; the file stays.
    platform::SingleInstance again(path);
    EXPECT_TRUE(again.acquired);
    EXPECT_TRUE(platform::fs::isFile(path));
}

// The lock file and the folders made for it are the player's alone: any
// user who can open the file can flock it and refuse every start. Before,
// the file was made 0644 (0666 under umask 000).
TEST(SingleInstance, TheLockIsThePlayersAlone) {
    testsupport::TempDir dir;
    const mode_t before = umask(0);
    {
        platform::SingleInstance lock(dir / "data/.lock");
        EXPECT_TRUE(lock.acquired);
    }
    umask(before);
    struct stat st;
    ASSERT_EQ(stat((dir / "data/.lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(stat((dir / "data").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST(SingleInstance, AKilledHolderNeverBlocksTheNextStart) {
    testsupport::TempDir dir;
    const std::string path = dir / ".lock";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        platform::SingleInstance held(path);
        const char c = held.acquired ? 'y' : 'n';
        if (write(ready[1], &c, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    ASSERT_EQ(c, 'y');
    EXPECT_FALSE(platform::SingleInstance(path).acquired);
    EXPECT_EQ(readText(path), pidLine(pid));

    kill(pid, SIGKILL);
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    platform::SingleInstance next(path);
    EXPECT_TRUE(next.acquired);
    // The stale id was replaced, not appended to.
    EXPECT_EQ(readText(path), pidLine(getpid()));
}

// A lock file that cannot be taken for any reason but another holder: the
// fallback lock is taken instead, or the start is refused. Before, the game
// ran unlocked with a warning, and two copies ran side by side, the last to
// quit saving over the other's purchases.
TEST(SingleInstance, UntakeableLockFallsBackOrRefuses) {
    using testsupport::TempDir;
    struct Case {
        const char* note;
        const char* lock;  // below the scratch directory
        void (*plant)(const TempDir&);
        enum { None, Free, Busy } fallback;
        bool acquired;
    };
    auto fileForDir = [](const TempDir& d) { testsupport::writeText(d / "file", "x"); };
    auto dirInPlace = [](const TempDir& d) { platform::fs::ensureDir(d / ".lock"); };
    auto link = [](const TempDir& d) {
        ASSERT_EQ(symlink((d / "elsewhere").c_str(), (d / ".lock").c_str()), 0);
    };
    const Case cases[] = {
        {.note = "a file where the directory should be", .lock = "file/.lock", .plant = fileForDir,
         .fallback = Case::Free, .acquired = true},
        {.note = "a directory in its place", .lock = ".lock", .plant = dirInPlace,
         .fallback = Case::Free, .acquired = true},
        {.note = "a link someone planted", .lock = ".lock", .plant = link, .fallback = Case::Free,
         .acquired = true},
        {.note = "no fallback", .lock = ".lock", .plant = dirInPlace, .fallback = Case::None,
         .acquired = false},
        {.note = "the fallback held by another copy", .lock = ".lock", .plant = link,
         .fallback = Case::Busy, .acquired = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        TempDir dir, run;
        c.plant(dir);
        const std::string path = dir / c.lock;
        const std::string fallback = c.fallback == Case::None ? "" : run / "game.lock";
        std::optional<platform::SingleInstance> other;
        if (c.fallback == Case::Busy) other.emplace(fallback);
        testing::internal::CaptureStderr();
        platform::SingleInstance lock(path, fallback);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lock.acquired, c.acquired);
        EXPECT_EQ(err.rfind("[lock] " + path + " cannot be locked (", 0), 0u) << err;
        if (c.acquired) {
            EXPECT_EQ(lock.path, fallback);
            EXPECT_GE(lock.fd, 0);
            EXPECT_NE(err.find("[lock] holding " + fallback + " instead\n"), std::string::npos) << err;
            EXPECT_EQ(readText(fallback), pidLine(getpid()));
            // A second copy that meets the same broken file is refused.
            testing::internal::CaptureStderr();
            EXPECT_FALSE(platform::SingleInstance(path, fallback).acquired);
            testing::internal::GetCapturedStderr();
        } else {
            EXPECT_EQ(lock.fd, -1);
        }
        if (c.fallback == Case::None) {
            EXPECT_NE(err.find("[lock] no lock can be had - not starting"), std::string::npos) << err;
        }
        EXPECT_FALSE(platform::fs::isFile(dir / "elsewhere")) << "nothing made through the link";
    }
}

// The fallback is named by what the data directory is, in one directory
// per user: spellings of one directory (a trailing slash, a "." or a link
// on the way) and any runtime directory the environment names meet at one
// lock, so the second copy is refused. Before, the name hashed the
// spelling under XDG_RUNTIME_DIR, and two copies ran side by side over one
// set of saves.
TEST(SingleInstance, FallbackIsOnePerDataDirectory) {
    testsupport::TempDir dir, runs;
    ASSERT_TRUE(platform::fs::ensureDir(dir / "data/.lock"));  // a directory: unusable
    ASSERT_EQ(symlink((dir / "data").c_str(), (dir / "link").c_str()), 0);
    const char* saved = getenv("XDG_RUNTIME_DIR");
    const std::string keep = saved ? saved : "";
    struct Spelling {
        std::string lock;
        std::string runtimeDir;
    };
    const Spelling spellings[] = {
        {dir / "data/.lock", runs / "a"},
        {dir.path() + "/data//.lock", runs / "b"},
        {dir.path() + "/./data/.lock", "relative"},
        {dir / "link/.lock", ""},
    };
    const std::string held = platform::runtimeLockPath(spellings[0].lock);
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.rfind(paths::userRuntimeDir() + "/ovTarnwickMoltaven-", 0), 0u) << held;
    testing::internal::CaptureStderr();
    platform::SingleInstance first(spellings[0].lock, held);
    EXPECT_TRUE(first.acquired);
    for (const Spelling& s : spellings) {
        SCOPED_TRACE(s.lock + " with XDG_RUNTIME_DIR=" + s.runtimeDir);
        setenv("XDG_RUNTIME_DIR", s.runtimeDir.c_str(), 1);
        const std::string fallback = platform::runtimeLockPath(s.lock);
        EXPECT_EQ(fallback, held);
        platform::SingleInstance second(s.lock, fallback);
        EXPECT_FALSE(second.acquired);
        EXPECT_TRUE(second.busy) << "another copy holds it";
    }
    testing::internal::GetCapturedStderr();
    // Another data directory, made or not yet, has a lock of its own; one
    // not made yet is named by its resolved path, however spelt.
    EXPECT_NE(platform::runtimeLockPath(runs / "other/.lock"), held);
    EXPECT_EQ(platform::runtimeLockPath(dir / "none/.lock"),
              platform::runtimeLockPath(dir.path() + "/./none//.lock"));
    EXPECT_NE(platform::runtimeLockPath(dir / "none/.lock"), platform::runtimeLockPath(dir / "nix/.lock"));
    if (saved) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove(held);
}

// A start that can take no lock at all is refused as such, not as a second
// copy.
TEST(SingleInstance, NoLockAnywhereIsNotBusy) {
    testsupport::TempDir dir;
    ASSERT_TRUE(platform::fs::ensureDir(dir / ".lock"));
    testing::internal::CaptureStderr();
    platform::SingleInstance lock(dir / ".lock", "");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(lock.acquired);
    EXPECT_FALSE(lock.busy);
}

// A child forked while the lock is held (the way SDL shows a message box)
// does not hold it: once the holder is gone without letting go (killed,
// as a task manager ends the game), a new start gets the lock although the
// child lives on. Before, the child kept it and every start was refused.
TEST(SingleInstance, AForkedChildDoesNotKeepTheLock) {
    testsupport::TempDir dir;
    const std::string path = dir / ".lock";
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        platform::SingleInstance held(path);
        // The child says its id itself: by then fork has returned in it.
        const pid_t child = held.acquired ? fork() : -1;
        if (child <= 0) {
            const pid_t me = child == 0 ? getpid() : -1;
            if (write(told[1], &me, sizeof me) != sizeof me) _exit(1);
        }
        pause();
        _exit(0);
    }
    close(told[1]);
    pid_t child = -1;
    ASSERT_EQ(read(told[0], &child, sizeof child), ssize_t(sizeof child));
    close(told[0]);
    ASSERT_GT(child, 0) << "the holder took the lock and forked";
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(kill(child, 0), 0) << "the child outlives the holder";
    EXPECT_TRUE(platform::SingleInstance(path).acquired);
    kill(child, SIGKILL);
}

TEST(SingleInstance, PathWithoutDirectoryMakesNone) {
    testsupport::TempDir dir;
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    {
        platform::SingleInstance lock("plain.lock");
        EXPECT_TRUE(lock.acquired);
    }
    ASSERT_EQ(chdir(old), 0);
    EXPECT_EQ(platform::fs::listDir(dir.path()), std::vector<std::string>{"plain.lock"});
}
