// The game's thread starts: a start the system or a test refuses returns
// false and runs nothing; GLib's starts go the same way (Pango's font
// matching runs where it was asked for, a thread nothing can do without
// takes the reserve's place, and without that the game is told to end).
#include <gtest/gtest.h>

#include <glib.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/library_threads.h"
#include "platform/threads.h"
#include "support/wait.h"

namespace {

// This thread's name and stack size, as the system has them.
struct Seen {
    std::string name;
    std::size_t stack = 0;
};

Seen seenHere() {
    Seen s;
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    s.name = name;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstacksize(&attr, &s.stack);
        pthread_attr_destroy(&attr);
    }
    return s;
}

gpointer countCall(gpointer data) {
    static_cast<std::atomic<int>*>(data)->fetch_add(1);
    return nullptr;
}

}  // namespace

// A start runs its job on a named thread on the game's own stack, joined
// by join() or by the holder's end.
TEST(Threads, AStartRunsItsJobOnANamedThread) {
    Seen seen;
    {
        platform::Thread t;
        ASSERT_TRUE(platform::startThread("tm-probe", &t, [&seen] { seen = seenHere(); }));
        EXPECT_TRUE(t.joinable());
        t.join();
        EXPECT_FALSE(t.joinable());
    }
    EXPECT_EQ(seen.name, "tm-probe");
    EXPECT_EQ(seen.stack, platform::ownThreadStack());
    EXPECT_LE(platform::ownThreadStack(), platform::defaultThreadStack());
    std::atomic<bool> ran{false};
    {
        platform::Thread t;
        ASSERT_TRUE(platform::startThread("tm-probe", &t, [&ran] { ran = true; }));
    }  // joined here
    EXPECT_TRUE(ran);
}

// A test's refusal: the next `allowed` starts pass, the `refused` after
// them fail (for good with -1), and a refused start runs nothing, leaves
// the holder empty and is counted.
TEST(Threads, RefusedStartsRunNothing) {
    struct Case {
        int allowed, refused;
        const char* pattern;  // each start of four: + started, - refused
    };
    const Case cases[] = {
        {.allowed = 0, .refused = -1, .pattern = "----"},
        {.allowed = 1, .refused = -1, .pattern = "+---"},
        {.allowed = 0, .refused = 1, .pattern = "-+++"},
        {.allowed = 2, .refused = 1, .pattern = "++-+"},
    };
    for (const Case& c : cases) {
        std::string got;
        std::atomic<int> ran{0};
        const int before = platform::refusedThreadStarts();
        {
            const platform::RefuseThreads refuse(c.allowed, c.refused);
            for (int i = 0; i < 4; ++i) {
                platform::Thread t;
                const bool started = i % 2 ? platform::startDetached("tm-probe", [&ran] { ++ran; })
                                           : platform::startThread("tm-probe", &t, [&ran] { ++ran; });
                got += started ? '+' : '-';
                EXPECT_EQ(t.joinable(), started && i % 2 == 0);
            }
        }
        const int started = int(std::count(got.begin(), got.end(), '+'));
        testsupport::waitUntil([&] { return ran.load() == started; });
        EXPECT_EQ(got, c.pattern) << c.allowed << ", " << c.refused;
        EXPECT_EQ(platform::refusedThreadStarts() - before, 4 - started);
    }
    platform::Thread t;
    EXPECT_TRUE(platform::startThread("tm-probe", &t, [] {})) << "no refusal outlives its holder";
}

#if !defined(__SANITIZE_ADDRESS__)
// The system itself refusing: an address space with no room for another
// stack. A child process, so the limit holds nowhere else.
TEST(Threads, TheSystemsRefusalIsOneToo) {
    const pid_t pid = fork();
    if (pid == 0) {
        unsigned long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        const rlim_t now = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
        const rlimit tight{now + (256 << 10), now + (256 << 10)};
        if (pages == 0 || setrlimit(RLIMIT_AS, &tight) != 0) _exit(2);
        platform::Thread t;
        _exit(platform::startThread("tm-probe", &t, [] {}) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: it started; 2: no limit could be set";
}
#endif

// GLib's thread start for a library: with threads to be had, as GLib
// gives it. A thread the library cannot do without, refused once, gets
// the place the reserve gives back; refused for good, the asking thread
// waits and the game is told to end. Before, GLib ended the process
// (SIGTRAP) at the first refusal.
TEST(Threads, GlibThreadsTakeTheReserveAndThenEndTheGame) {
    ASSERT_TRUE(platform::takeOverLibraryThreads());
    std::atomic<int> calls{0};
    g_thread_join(g_thread_new("tm-lib", countCall, &calls));
    EXPECT_EQ(calls, 1);
    {
        const platform::RefuseThreads once(0, 1);
        g_thread_join(g_thread_new("tm-lib", countCall, &calls));
    }
    EXPECT_EQ(calls, 2) << "ran on the reserve's place";
    EXPECT_FALSE(platform::threadsRanOut());
    EXPECT_FALSE(platform::releaseThreadReserve()) << "the reserve was given back";

    const platform::RefuseThreads none;
    std::thread([&calls] { g_thread_new("tm-lib", countCall, &calls); }).detach();
    testsupport::waitUntil([] { return platform::threadsRanOut(); });
    EXPECT_TRUE(platform::threadsRanOut());
    EXPECT_EQ(calls, 2) << "nothing ran";
}
