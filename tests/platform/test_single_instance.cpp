#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/fs.h"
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

// A lock file that cannot be opened runs the game unlocked, and says so:
// before, a second copy then ran silently and the later save won.
TEST(SingleInstance, UnopenableFileRunsUnlockedAndSaysSo) {
    struct Case {
        const char* note;
        const char* lock;  // below the scratch directory
        void (*plant)(const testsupport::TempDir&);
    };
    const Case cases[] = {
        {.note = "a file where the directory should be", .lock = "file/.lock",
         .plant = [](const testsupport::TempDir& d) { testsupport::writeText(d / "file", "x"); }},
        {.note = "a directory in its place", .lock = ".lock",
         .plant = [](const testsupport::TempDir& d) { platform::fs::ensureDir(d / ".lock"); }},
        {.note = "a link someone planted", .lock = ".lock",
         .plant = [](const testsupport::TempDir& d) {
             ASSERT_EQ(symlink((d / "elsewhere").c_str(), (d / ".lock").c_str()), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        testsupport::TempDir dir;
        c.plant(dir);
        const std::string path = dir / c.lock;
        testing::internal::CaptureStderr();
        platform::SingleInstance lock(path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(lock.acquired);
        EXPECT_EQ(lock.fd, -1);
        EXPECT_EQ(err.rfind("[lock] " + path + " cannot be locked (", 0), 0u) << err;
        EXPECT_NE(err.find(") - a second copy of the game would not be noticed\n"), std::string::npos)
            << err;
        EXPECT_FALSE(platform::fs::isFile(dir / "elsewhere")) << "nothing made through the link";
    }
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
