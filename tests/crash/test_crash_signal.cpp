// Real crashes: children of this test binary install the reporter, die on
// a fatal signal, and the parent reads what they left. The binary replaces
// malloc and its relatives, so a child can prove its handler allocates
// nothing: once armed, every allocation fails and says so on standard
// error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "crash/ovcrash.h"
#include "crash/ovcrash_detail.h"
#include "crash_fixture.h"
#include "support/tmpdir.h"

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
}

namespace {

enum HookMode : int { Off, Fail, CrashHoldingLock };
std::atomic<int> g_hook{Off};
pthread_mutex_t g_hookLock = PTHREAD_MUTEX_INITIALIZER;

// True when the allocation must fail.
[[maybe_unused]] bool hooked() {
    const int mode = g_hook.load(std::memory_order_relaxed);
    if (mode == Off) return false;
    pthread_mutex_lock(&g_hookLock);
    // A handler that allocated now would wait on this lock for ever.
    if (mode == CrashHoldingLock) crashtest::writeThroughNull();
    static const char mark[] = "[alloc] allocation after the hook was armed\n";
    (void)!write(2, mark, sizeof mark - 1);
    pthread_mutex_unlock(&g_hookLock);
    return true;
}

}  // namespace

// The sanitizers own the allocator: there the hook is never armed, and
// only the reports themselves are checked.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kAllocatorHooked = false;
#else
constexpr bool kAllocatorHooked = true;
extern "C" {
void* malloc(size_t n) { return hooked() ? nullptr : __libc_malloc(n); }
void* calloc(size_t n, size_t size) { return hooked() ? nullptr : __libc_calloc(n, size); }
void* realloc(void* p, size_t n) { return hooked() ? nullptr : __libc_realloc(p, n); }
void* memalign(size_t align, size_t n) { return hooked() ? nullptr : __libc_memalign(align, n); }
void* aligned_alloc(size_t align, size_t n) { return memalign(align, n); }
int posix_memalign(void** out, size_t align, size_t n) {
    void* p = memalign(align, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
#endif

using crashtest::between;
using crashtest::count;
using testsupport::readText;
using testsupport::writeText;

namespace {

using crashtest::env;

constexpr const char* kLog = "line one\nline two\nthe last line before the crash\n";

// --- the child ---

// Divides by zero on purpose: the check would stop the child before the signal.
__attribute__((no_sanitize("integer-divide-by-zero"))) void crashBy(const std::string& kind, const std::string& dir) {
    if (kind == "null") {
        g_hook = Fail;
        crashtest::writeThroughNull();
    } else if (kind == "bus") {
        // Reading a mapped page whose file was cut away.
        const std::string path = dir + "/mapped";
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ftruncate(fd, 8192) != 0) return;
        auto* p = static_cast<volatile char*>(mmap(nullptr, 8192, PROT_READ, MAP_SHARED, fd, 0));
        if (p == MAP_FAILED || ftruncate(fd, 0) != 0) return;
        g_hook = Fail;
        (void)p[4096];
    } else if (kind == "divide") {
        volatile int zero = 0;
        g_hook = Fail;
        volatile int q = 1 / zero;
        (void)q;
        raise(SIGFPE);  // where division by zero does not trap
    } else if (kind == "abort") {
        g_hook = Fail;
        std::abort();
    } else if (kind == "ill") {
        g_hook = Fail;
        raise(SIGILL);
    } else if (kind == "trap") {
        g_hook = Fail;
        raise(SIGTRAP);
    } else if (kind == "in-hook") {
        g_hook = CrashHoldingLock;
        void* volatile p = malloc(16);
        (void)p;
    } else if (kind == "two-threads") {
        pthread_barrier_t barrier;
        pthread_barrier_init(&barrier, nullptr, 3);
        auto fault = [&barrier] {
            pthread_barrier_wait(&barrier);
            crashtest::writeThroughNull();
        };
        std::thread a(fault), b(fault);
        g_hook = Fail;
        pthread_barrier_wait(&barrier);
        for (;;) pause();
    }
}

// OVCRASH_KIND names the crash; OVCRASH_EARLY crashes before the report
// directory is known; OVCRASH_KIND=start only starts the next run and
// says whether a report waits.
TEST(CrashChild, DISABLED_Run) {
    crashtest::noCoreDumps();
    static const std::string name = env("OVCRASH_NAME").empty() ? "ovCrashTest" : env("OVCRASH_NAME");
    const std::string kind = env("OVCRASH_KIND");
    const std::string dir = env("OVCRASH_DIR");
    ovcrash::App a;
    a.name = name.c_str();
    a.version = "1.0.3";
    a.build = "1293";
    a.recipient = crashtest::kRecipient;
    a.id = "ovtarnwickmoltaven";
    static const std::string runtime = env("OVCRASH_RUNTIME");
    a.runtime_dir = runtime.c_str();
    ovcrash::install(a);
    if (kind == "start") {
        ovcrash::set_report_dir(dir);
        std::printf("pending=%d\n", int(ovcrash::pending(nullptr)));
        return;
    }
    if (env("OVCRASH_EARLY").empty()) {
        ovcrash::detail::set_system_root(dir + "/root");
        ovcrash::set_log_file(dir + "/run.log");
        ovcrash::set_report_dir(dir);
        ovcrash::record_system();
        ovcrash::record_graphics({"SDL renderer: software"});
        ovcrash::record_audio({"SDL audio driver: dummy"});
    }
    crashBy(kind, dir);
    std::_Exit(3);  // the crash did not happen
}

// --- the parent ---

struct Crash {
    testsupport::RunResult run;
    std::time_t before = 0, after = 0;
};

Crash crashChild(const std::string& dir, const std::string& kind,
                 std::map<std::string, std::optional<std::string>> env = {}) {
    env["OVCRASH_KIND"] = kind;
    env["OVCRASH_DIR"] = dir;
    Crash c;
    c.before = std::time(nullptr);
    c.run = crashtest::rerun("CrashChild.DISABLED_Run", env);
    c.after = std::time(nullptr);
    return c;
}

int mode(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Each piece must follow the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& pieces,
                   const std::string& note) {
    size_t at = 0;
    for (const auto& p : pieces) {
        const size_t found = text.find(p, at);
        ASSERT_NE(found, std::string::npos) << note << ": no \"" << p << "\" after byte " << at
                                            << " of\n" << text;
        at = found + p.size();
    }
}

void expectCompleteReport(const Crash& c, const std::string& dir, const char* signalText,
                          const std::string& note) {
    const std::string path = dir + "/crash_report.txt";
    const std::string text = readText(path);
    EXPECT_EQ(mode(path), 0600) << note;
    EXPECT_TRUE(text.ends_with("\n=== end of report ===\n")) << note << "\n" << text;
    expectInOrder(text,
                  {"=== ovCrashTest crash report ===\n", "Version: 1.0.3 (Build 1293)\n",
                   "Package: unpackaged ()\n", std::string("Signal: ") + signalText + "\n",
                   "Time (unix): ", "Running for (s): ", "System: ", "\nBacktrace:\n",
                   "\n--- Graphics ---\nGPUs: /sys/class/drm not readable\nSDL renderer: software\n",
                   "\n--- Audio ---\nSDL audio driver: dummy\n", "\n--- System ---\nOS: Testix (tx)\n",
                   std::string("\nLog (last lines before the crash):\n") + kLog,
                   "\nLog file:\n  " + dir + "/run.log\n=== end of report ===\n"},
                  note);
    const long long when = std::atoll(between(text, "Time (unix): ", "\n").c_str());
    EXPECT_GE(when, c.before) << note;
    EXPECT_LE(when, c.after) << note;
    // backtrace_symbols_fd writes "object(symbol+offset) [address]" lines.
    EXPECT_NE(between(text, "\nBacktrace:\n", "\n").find("[0x"), std::string::npos) << note << text;
    // Nothing was allocated after the hook was armed.
    EXPECT_EQ(c.run.err.find("[alloc]"), std::string::npos) << note << c.run.err;
}

class CrashChildren : public ::testing::Test {
protected:
    void SetUp() override {
        mkdir((dir / "root").c_str(), 0700);
        mkdir((dir / "root/etc").c_str(), 0700);
        writeText(dir / "root/etc/os-release", "PRETTY_NAME=Testix\nID=tx\n");
        writeText(dir / "run.log", kLog);
    }
    testsupport::TempDir dir;
};

TEST_F(CrashChildren, EachSignalLeavesAWholeReport) {
    struct Case {
        const char* kind;
        int sig;
        const char* text;
    };
    const Case cases[] = {
        {.kind = "null", .sig = SIGSEGV, .text = "SIGSEGV (Segmentation fault)"},
        {.kind = "bus", .sig = SIGBUS, .text = "SIGBUS (Bus error)"},
        {.kind = "divide", .sig = SIGFPE, .text = "SIGFPE (Floating point exception)"},
        {.kind = "abort", .sig = SIGABRT, .text = "SIGABRT (Abort)"},
        {.kind = "ill", .sig = SIGILL, .text = "SIGILL (Illegal instruction)"},
        {.kind = "trap", .sig = SIGTRAP, .text = "SIGTRAP (Trap - usually a fatal GLib/GTK error)"},
        // The handler runs while the allocator's lock is held: it must not
        // need it.
        {.kind = "in-hook", .sig = SIGSEGV, .text = "SIGSEGV (Segmentation fault)"},
    };
    for (const Case& c : cases) {
        if (!kAllocatorHooked && std::string(c.kind) == "in-hook") continue;
        unlink((dir / "crash_report.txt").c_str());
        const Crash crash = crashChild(dir.path(), c.kind);
        EXPECT_TRUE(crash.run.signaled) << c.kind << crash.run.err;
        EXPECT_EQ(crash.run.status, 128 + c.sig) << c.kind << crash.run.err;
        expectCompleteReport(crash, dir.path(), c.text, c.kind);
    }
}

TEST_F(CrashChildren, TwoThreadsFaultingTogetherWriteOneReport) {
    for (int round = 0; round < 12; ++round) {
        unlink((dir / "crash_report.txt").c_str());
        const Crash crash = crashChild(dir.path(), "two-threads");
        const std::string note = "round " + std::to_string(round);
        EXPECT_EQ(crash.run.status, 128 + SIGSEGV) << note << crash.run.err;
        const std::string text = readText(dir / "crash_report.txt");
        EXPECT_EQ(count(text, " crash report ===\n"), 1u) << note << text;
        EXPECT_EQ(count(text, "=== end of report ===\n"), 1u) << note << text;
        expectCompleteReport(crash, dir.path(), "SIGSEGV (Segmentation fault)", note);
    }
}

// --- the early report, before the data directory is known ---

// A scratch directory on /dev/shm, which is a tmpfs where the data
// directory usually is not.
struct ShmDir {
    std::string path;
    ShmDir() {
        char tmpl[] = "/dev/shm/tmcrash.XXXXXX";
        if (mkdtemp(tmpl)) path = tmpl;
    }
    ~ShmDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

std::string uniqueName() {
    static int n = 0;
    return "ovCrashTest" + std::to_string(getpid()) + "x" + std::to_string(++n);
}

// The early report's place: the application's own private runtime folder,
// then $XDG_RUNTIME_DIR, $TMPDIR and /tmp, each only when it is an absolute
// path to a folder (the own one also private). Before, a relative or a
// missing folder was taken as it was and the report was lost, and the
// application's own folder was never tried.
TEST_F(CrashChildren, EarlyReportFallsBackFromRuntimeToTemporaryDirectory) {
    mkdir((dir / "own").c_str(), 0700);
    mkdir((dir / "open").c_str(), 0755);
    chmod((dir / "open").c_str(), 0755);
    mkdir((dir / "run").c_str(), 0700);
    mkdir((dir / "tmp").c_str(), 0700);
    struct Case {
        std::string own;  // App::runtime_dir
        std::optional<std::string> runtime, tmpdir;  // nullopt: unset
        std::string where;
    };
    const Case cases[] = {
        {.own = "", .runtime = dir / "run", .tmpdir = dir / "tmp", .where = dir / "run"},
        {.own = "", .runtime = "", .tmpdir = dir / "tmp", .where = dir / "tmp"},
        {.own = "", .runtime = std::nullopt, .tmpdir = std::nullopt, .where = "/tmp"},
        {.own = "", .runtime = "", .tmpdir = "", .where = "/tmp"},
        {.own = dir / "own", .runtime = dir / "run", .tmpdir = dir / "tmp", .where = dir / "own"},
        {.own = dir / "open", .runtime = dir / "run", .tmpdir = dir / "tmp", .where = dir / "run"},
        {.own = "own", .runtime = dir / "run", .tmpdir = dir / "tmp", .where = dir / "run"},
        {.own = "", .runtime = "run", .tmpdir = dir / "tmp", .where = dir / "tmp"},
        {.own = "", .runtime = dir / "missing", .tmpdir = dir / "tmp", .where = dir / "tmp"},
        {.own = "", .runtime = std::nullopt, .tmpdir = dir / "missing", .where = "/tmp"},
        {.own = "", .runtime = std::nullopt, .tmpdir = "tmp", .where = "/tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own + " | " + c.runtime.value_or("(unset)") + " | " + c.tmpdir.value_or("(unset)"));
        const std::string name = uniqueName();
        const std::string early = c.where + "/" + name + "_crash.txt";
        const Crash crash = crashChild(dir.path(), "null",
                                       {{"OVCRASH_EARLY", "1"},
                                        {"OVCRASH_NAME", name},
                                        {"OVCRASH_RUNTIME", c.own},
                                        {"XDG_RUNTIME_DIR", c.runtime},
                                        {"TMPDIR", c.tmpdir}});
        const std::string text = readText(early);
        unlink(early.c_str());
        EXPECT_EQ(crash.run.status, 128 + SIGSEGV) << early;
        EXPECT_TRUE(text.ends_with("\nLog (last lines before the crash):\n\nLog file:\n  (unknown)\n"
                                   "=== end of report ===\n"))
            << early << "\n" << text;
        EXPECT_EQ(text.find("Package: "), std::string::npos) << text;
        EXPECT_EQ(text.find("\n--- "), std::string::npos) << text;
    }
}

TEST_F(CrashChildren, NextStartMovesTheEarlyReportAcrossFilesystems) {
    ShmDir shm;
    ASSERT_FALSE(shm.path.empty());
    struct stat a, b;
    ASSERT_EQ(stat(shm.path.c_str(), &a), 0);
    ASSERT_EQ(stat(dir.path().c_str(), &b), 0);
    if (a.st_dev == b.st_dev) GTEST_SKIP() << "/dev/shm and " << dir.path() << " share a filesystem";

    const std::string name = uniqueName();
    const std::string early = shm.path + "/" + name + "_crash.txt";
    const std::map<std::string, std::optional<std::string>> env = {
        {"OVCRASH_EARLY", "1"}, {"OVCRASH_NAME", name}, {"XDG_RUNTIME_DIR", shm.path}};
    crashChild(dir.path(), "null", env);
    const std::string text = readText(early);
    ASSERT_TRUE(text.ends_with("=== end of report ===\n")) << text;

    const Crash next = crashChild(dir.path(), "start", env);
    EXPECT_NE(next.run.out.find("\npending=1\n"), std::string::npos) << next.run.out;
    EXPECT_EQ(readText(dir / "crash_report.txt"), text);
    EXPECT_EQ(mode(dir / "crash_report.txt"), 0600);
    EXPECT_FALSE(ovcrash::detail::file_exists(early));
}

TEST_F(CrashChildren, EarlyPathTakesNoPlantedFile) {
    mkdir((dir / "run").c_str(), 0700);
    mkdir((dir / "data").c_str(), 0700);
    writeText(dir / "victim", "not yours\n");
    struct Case {
        const char* note;
        bool link;  // else a file of another user
    };
    const Case cases[] = {{.note = "symlink", .link = true}, {.note = "foreign file", .link = false}};
    for (const Case& c : cases) {
        const std::string name = uniqueName();
        const std::string early = dir / "run" + "/" + name + "_crash.txt";
        if (c.link) {
            ASSERT_EQ(symlink((dir / "victim").c_str(), early.c_str()), 0);
        } else {
            writeText(early, "=== planted crash report ===\n");
            if (chown(early.c_str(), 65534, 65534) != 0)
                GTEST_SKIP() << "no other user to hand a file to";
        }
        const std::string planted = readText(early);
        const std::map<std::string, std::optional<std::string>> env = {
            {"OVCRASH_EARLY", "1"}, {"OVCRASH_NAME", name}, {"XDG_RUNTIME_DIR", dir / "run"}};
        const Crash crash = crashChild(dir.path(), "null", env);
        EXPECT_EQ(crash.run.status, 128 + SIGSEGV) << c.note;
        EXPECT_EQ(readText(early), planted) << c.note;
        EXPECT_EQ(readText(dir / "victim"), "not yours\n") << c.note;

        // The crash took the next free name of its own instead.
        const std::string second = dir / "run" + "/" + name + "_crash-2.txt";
        EXPECT_TRUE(readText(second).ends_with("=== end of report ===\n")) << c.note;

        const Crash next = crashChild(dir / "data", "start", env);
        EXPECT_NE(next.run.out.find("\npending=1\n"), std::string::npos) << c.note << next.run.out;
        EXPECT_EQ(readText(early), planted) << c.note;
        EXPECT_EQ(readText(dir / "victim"), "not yours\n") << c.note;
        EXPECT_TRUE(readText(dir / "data/crash_report.txt").ends_with("=== end of report ===\n")) << c.note;
        unlink(early.c_str());
        unlink((dir / "data/crash_report.txt").c_str());
    }
}

// A report the data directory cannot take goes to the early path, which
// the next start adopts or, while the data directory stays unusable,
// offers from where it is. Before, such a crash left no report at all.
// (Root writes into read-only directories: a file in the data directory's
// place refuses every write the same way.)
TEST_F(CrashChildren, UnwritableReportDirectoryFallsBackToTheEarlyPath) {
    mkdir((dir / "run").c_str(), 0700);
    writeText(dir / "blocked", "a file where the data directory should be\n");
    struct Case {
        const char* note;
        std::string nextDir;  // the next start's data directory
        std::string offered;  // where the report is found then
    };
    const Case cases[] = {
        {.note = "data directory usable again", .nextDir = dir / "data",
         .offered = dir / "data/crash_report.txt"},
        {.note = "data directory still unusable", .nextDir = dir / "blocked", .offered = ""},
    };
    mkdir((dir / "data").c_str(), 0700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const std::string name = uniqueName();
        const std::string early = dir / "run" + "/" + name + "_crash.txt";
        const std::map<std::string, std::optional<std::string>> env = {{"OVCRASH_NAME", name},
                                                                       {"XDG_RUNTIME_DIR", dir / "run"}};
        const Crash crash = crashChild(dir / "blocked", "null", env);
        EXPECT_EQ(crash.run.status, 128 + SIGSEGV);
        const std::string text = readText(early);
        EXPECT_TRUE(text.ends_with("=== end of report ===\n")) << text;
        EXPECT_NE(text.find("Signal: SIGSEGV (Segmentation fault)\n"), std::string::npos) << text;

        const Crash next = crashChild(c.nextDir, "start", env);
        EXPECT_NE(next.run.out.find("\npending=1\n"), std::string::npos) << next.run.out;
        EXPECT_EQ(readText(c.offered.empty() ? early : c.offered), text);
        unlink(early.c_str());
        unlink(c.offered.c_str());
    }
}

// A report cut by a full disk says so, so the handler can drop it and write
// the early one instead. Before, the cut (often empty) file was all there was.
TEST(CrashReport, CutReportIsNoticed) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(ovcrash::detail::write_report(full, SIGSEGV));
    close(full);
    testsupport::TempDir d;
    const int fd = open((d / "r.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(ovcrash::detail::write_report(fd, SIGSEGV));
    close(fd);
}

}  // namespace
