#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/signals.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "store/store.h"
#include "support/tmpdir.h"

// Each case runs in a child. The first signal only raises the flag; the
// second hurries the end but leaves the process running, so the records can
// still be written; the third ends it at once with 128 + its number. Before,
// the second already ended it, and the records of the run were lost.
TEST(Signals, FirstAsksSecondHurriesThirdExitsAtOnce) {
    struct Case {
        int first, second, third;
        int hurried;  // exit status the second one asks for
        int status;   // the third one's
    };
    const Case cases[] = {
        {.first = SIGINT, .second = SIGINT, .third = SIGINT, .hurried = 130, .status = 130},
        {.first = SIGTERM, .second = SIGTERM, .third = SIGTERM, .hurried = 143, .status = 143},
        {.first = SIGHUP, .second = SIGHUP, .third = SIGHUP, .hurried = 129, .status = 129},
        {.first = SIGTERM, .second = SIGINT, .third = SIGHUP, .hurried = 130, .status = 129},
    };
    for (const Case& c : cases) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            app::installTerminationHandlers();
            if (app::terminationRequested() || app::hurriedExitStatus()) _exit(1);
            raise(c.first);
            if (!app::terminationRequested() || app::hurriedExitStatus()) _exit(2);
            raise(c.second);
            if (app::hurriedExitStatus() != c.hurried) _exit(3);
            raise(c.third);
            _exit(4);  // the third signal did not end the process
        }
        int st = 0;
        ASSERT_EQ(waitpid(pid, &st, 0), pid);
        ASSERT_TRUE(WIFEXITED(st)) << "killed by signal " << WTERMSIG(st);
        EXPECT_EQ(WEXITSTATUS(st), c.status) << c.first << ", " << c.second << ", " << c.third;
    }
}

// A write past the file-size limit is a failed write like any other: the
// game lives on, the save fails and its notice stays up, and a save once
// the limit allows it lands. Before, SIGXFSZ ended the game as its log grew.
TEST(Signals, AFileSizeLimitFailsTheWriteNotTheGame) {
    testsupport::TempDir dir;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        app::surviveFileSizeLimit();
        setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
        if (!platform::fs::isDir(paths::dataDir())) _exit(1);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit small{64, limit.rlim_max};  // a sealed record is several times that
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(2);
        if (store::saveProgress() || !store::saveFailing()) _exit(3);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
        if (!store::saveProgress() || store::saveFailing()) _exit(5);
        _exit(0);
    }
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    ASSERT_TRUE(WIFEXITED(st)) << "killed by signal " << WTERMSIG(st);
    EXPECT_EQ(WEXITSTATUS(st), 0);
}
