// The log tee redirects the process's own descriptors, so every case runs in
// a forked child whose standard output is a pipe the test reads (the
// "terminal").
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "platform/logtee.h"
#include "support/tmpdir.h"
#include "support/wait.h"

using testsupport::readText;

namespace {

struct Child {
    int status = -1;       // exit code, -1 when killed
    std::string terminal;  // what reached the original standard output
};

// Runs body in a child with standard output on a pipe; the body's result is
// the exit code. closeTerminal closes the reading end first, so every write
// to the original standard output fails.
Child inChild(const std::function<int()>& body, bool closeTerminal = false) {
    int out[2];
    if (pipe(out) != 0) return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        dup2(out[1], 1);
        close(out[1]);
        std::fflush(stdout);
        _exit(body());
    }
    close(out[1]);
    if (closeTerminal) close(out[0]);
    Child c;
    char buf[4096];
    ssize_t n;
    while (!closeTerminal && (n = read(out[0], buf, sizeof buf)) > 0) c.terminal.append(buf, size_t(n));
    if (!closeTerminal) close(out[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    c.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return c;
}

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

const char* const kStart = "[start] Tarnwick Moltaven 1.0.3 build 1293\n";

}  // namespace

TEST(LogTee, RotatesTheOldLogAndStartsWithTheStartLine) {
    testsupport::TempDir dir;
    const std::string log = dir / "ovTarnwickMoltaven.log";
    testsupport::writeText(log, "previous run\n");
    testsupport::writeText(log + ".1", "older run\n");
    const Child c = inChild([&] {
        platform::logStart(dir.path());
        std::printf("[t] hello\n");
        platform::logStop();
        return platform::logPath() == log ? 0 : 1;
    });
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(readText(log + ".1"), "previous run\n");
    EXPECT_EQ(readText(log), std::string(kStart) + "[t] hello\n");
    // The terminal still sees everything.
    EXPECT_EQ(c.terminal, std::string(kStart) + "[t] hello\n");
    struct stat st;
    ASSERT_EQ(stat(log.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(LogTee, StandardErrorReachesTheFileAtOnce) {
    testsupport::TempDir dir;
    const std::string log = dir / "ovTarnwickMoltaven.log";
    const Child c = inChild([&] {
        platform::logStart(dir.path());
        std::fprintf(stderr, "[t] on stderr\n");
        // No flush and no stop: the line must arrive by itself.
        testsupport::waitUntil([&] { return contains(readText(log), "[t] on stderr\n"); });
        return 0;
    });
    EXPECT_EQ(c.status, 0);
    EXPECT_TRUE(contains(c.terminal, "[t] on stderr\n")) << c.terminal;
}

TEST(LogTee, StopDrainsTheLastLinesAndRestoresTheTerminal) {
    testsupport::TempDir dir;
    const std::string log = dir / "ovTarnwickMoltaven.log";
    const Child c = inChild([&] {
        platform::logStart(dir.path());
        for (int i = 0; i < 3000; ++i) std::printf("[t] line %d\n", i);
        std::fprintf(stderr, "[t] last\n");
        platform::logStop();
        // Read straight after the stop: nothing may still be in flight.
        const bool drained = contains(readText(log), "[t] line 2999\n[t] last\n");
        std::printf("[t] after the stop\n");
        platform::logStop();  // a second stop does nothing
        return drained ? 0 : 1;
    });
    EXPECT_EQ(c.status, 0);
    EXPECT_FALSE(contains(readText(log), "after the stop"));
    EXPECT_TRUE(contains(c.terminal, "[t] last\n[t] after the stop\n"));
}

// Without a log file of its own the run still reaches the terminal, names
// no log (an earlier run's may lie at its path) and keeps its last lines
// for a crash report.
TEST(LogTee, UnwritableDataDirectoryKeepsTheTerminal) {
    testsupport::TempDir dir;
    testsupport::writeText(dir / "file", "x");
    const std::string data = dir / "file/ovTarnwickMoltaven";  // cannot exist
    const Child c = inChild([&] {
        platform::logStart(data);
        std::printf("[t] still here\n");
        platform::logStop();
        return platform::logPath().empty() ? 0 : 1;
    });
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.terminal, std::string(kStart) + "[t] still here\n");
}

// A handler without SA_RESTART makes the tee's blocked read fail with
// EINTR; the copy must go on.
TEST(LogTee, ASignalOnTheTeeThreadDoesNotStopIt) {
    testsupport::TempDir dir;
    const std::string log = dir / "ovTarnwickMoltaven.log";
    const Child c = inChild([&] {
        struct sigaction sa {};
        sa.sa_handler = [](int) {};
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;
        sigaction(SIGUSR1, &sa, nullptr);
        platform::logStart(dir.path());
        // Only the tee thread may take the signal now.
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGUSR1);
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (int i = 0; i < 5; ++i) {
            kill(getpid(), SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::printf("[t] after the signals\n");
        platform::logStop();
        return contains(readText(log), "[t] after the signals\n") ? 0 : 1;
    });
    EXPECT_EQ(c.status, 0);
}

TEST(LogTee, AClosedTerminalDoesNotStopTheLog) {
    testsupport::TempDir dir;
    const std::string log = dir / "ovTarnwickMoltaven.log";
    const Child c = inChild(
        [&] {
            signal(SIGPIPE, SIG_IGN);  // as the game does
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            platform::logStart(dir.path());
            for (int i = 0; i < 100; ++i) std::printf("[t] line %d\n", i);
            platform::logStop();
            return contains(readText(log), "[t] line 99\n") ? 0 : 1;
        },
        true);
    EXPECT_EQ(c.status, 0);
}

TEST(LogTee, ClosedStandardDescriptorsAreFilled) {
    const Child c = inChild([] {
        close(2);
        platform::ensureStdDescriptors();
        if (fcntl(2, F_GETFD) == -1) return 1;
        // A file opened now must not become standard error.
        const int fd = open("/dev/null", O_RDONLY);
        return fd > 2 ? 0 : 2;
    });
    EXPECT_EQ(c.status, 0);
}
