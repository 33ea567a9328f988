#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "app/signals.h"

// Each case runs in a child: the first signal only raises the flag, the
// second ends the process at once with 128 + its number.
TEST(Signals, FirstAsksToEndSecondExitsAtOnce) {
    struct Case {
        int first, second;
        int status;
    };
    const Case cases[] = {
        {.first = SIGINT, .second = SIGINT, .status = 130},
        {.first = SIGTERM, .second = SIGTERM, .status = 143},
        {.first = SIGHUP, .second = SIGHUP, .status = 129},
        {.first = SIGTERM, .second = SIGINT, .status = 130},
    };
    for (const Case& c : cases) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            app::installTerminationHandlers();
            if (app::terminationRequested()) _exit(1);
            raise(c.first);
            if (!app::terminationRequested()) _exit(2);
            raise(c.second);
            _exit(3);  // the second signal did not end the process
        }
        int st = 0;
        ASSERT_EQ(waitpid(pid, &st, 0), pid);
        ASSERT_TRUE(WIFEXITED(st)) << "killed by signal " << WTERMSIG(st);
        EXPECT_EQ(WEXITSTATUS(st), c.status) << c.first << " then " << c.second;
    }
}
