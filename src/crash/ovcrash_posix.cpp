// The fatal-signal handler, the report it writes, the report paths and
// the context slots. Everything the handler reads is a fixed buffer filled
// outside it; the handler itself only opens, writes and closes files.
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "crash/ovcrash.h"
#include "crash/ovcrash_detail.h"

namespace ovcrash {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGTRAP};
// xdg-open gets five seconds (in 50 ms ticks) to say whether it found a
// program for an address; one still running then has found one.
constexpr int kOpenWaitTicks = 100;
constexpr int kTailBytes = 2500;
constexpr const char* kTitle[3] = {"\n--- Graphics ---\n", "\n--- Audio ---\n",
                                   "\n--- System ---\n"};

char g_name[128];
char g_version[64];
char g_build[32];
char g_package[512];
char g_report[1024];
// The early path, kept after set_report_dir: a crash that cannot write into
// the report directory (read-only, full) writes here, and the next start
// adopts it.
char g_early[1024];
// The handler's candidate file name.
char g_try[1040];
char g_crash_log[1024];
char g_log[1024];
// The three variables the report names, copied at install: getenv is not
// safe in a signal handler.
char g_snap_revision[256];
char g_desktop[256];
char g_session[256];
std::int64_t g_started = 0;
char g_ctx[3][2][2048];
std::atomic<int> g_ctx_live[3];
char g_tail[kTailBytes + 1];
// The log's last bytes in memory, for a run whose log file could not be
// written: double-buffered like the context slots. A half is cut when
// bytes before it were dropped.
char g_mem[2][kTailBytes + 1];
size_t g_mem_len[2];
bool g_mem_cut[2];
std::atomic<int> g_mem_live{0};
// Set by the first thread that enters the handler; any later entry waits
// for that one to end the process, so the report is written once, whole.
std::atomic<int> g_entered{0};

static_assert(std::atomic<int>::is_always_lock_free, "the handler needs lock-free atomics");

template <size_t N>
void copy_text(char (&buf)[N], const char* text) {
    std::snprintf(buf, N, "%s", text ? text : "");
}

void copy_env(char* buf, size_t size, const char* name) {
    const char* v = std::getenv(name);
    std::snprintf(buf, size, "%s", v ? v : "");
}

// --- signal-safe writing ---

// A write that fails (a full disk) marks the report cut.
bool g_cut = false;

void put(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            g_cut = true;
            return;
        }
        p += w;
        n -= size_t(w);
    }
}

void put(int fd, const char* text) { put(fd, text, std::strlen(text)); }

// Decimal by hand: no formatting call is safe here.
void put_number(int fd, std::int64_t v) {
    char buf[24];
    char* p = buf + sizeof buf;
    const bool negative = v < 0;
    std::uint64_t u = negative ? 0 - std::uint64_t(v) : std::uint64_t(v);
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negative) *--p = '-';
    put(fd, p, size_t(buf + sizeof buf - p));
}

const char* signal_text(int sig) {
    switch (sig) {
        case SIGILL: return "SIGILL (Illegal instruction)";
        case SIGTRAP: return "SIGTRAP (Trap - usually a fatal GLib/GTK error)";
        case SIGABRT: return "SIGABRT (Abort)";
        case SIGBUS: return "SIGBUS (Bus error)";
        case SIGFPE: return "SIGFPE (Floating point exception)";
        case SIGSEGV: return "SIGSEGV (Segmentation fault)";
        default: return "unknown signal";
    }
}

// This run's log into g_tail: the file's last 2500 bytes when the run has
// one, else those kept in memory. The length read; *whole when nothing
// came before them.
ssize_t read_log_tail(bool* whole) {
    if (!g_log[0]) {
        const int live = g_mem_live.load();
        std::memcpy(g_tail, g_mem[live], g_mem_len[live]);
        *whole = !g_mem_cut[live];
        return ssize_t(g_mem_len[live]);
    }
    const int lf = ::open(g_log, O_RDONLY | O_CLOEXEC);
    if (lf < 0) return 0;
    struct stat st;
    *whole = ::fstat(lf, &st) != 0 || st.st_size <= kTailBytes;
    const ssize_t n = ::pread(lf, g_tail, kTailBytes, *whole ? 0 : st.st_size - kTailBytes);
    ::close(lf);
    return n;
}

// The whole log when it is short, else the whole lines of its last 2500
// bytes; one pread, into a static buffer.
void put_log_tail(int fd) {
    bool whole = true;
    const ssize_t n = read_log_tail(&whole);
    if (n <= 0) return;
    g_tail[n] = '\0';
    const char* p = g_tail;
    if (whole) {
        if (*p == '\n') ++p;
    } else {
        // Start at a line's beginning; a chunk without one says nothing.
        while (*p && *p != '\n') ++p;
        if (!*p) return;
        ++p;
    }
    put(fd, p);
}

// Writes the report into a new file at base or its numbered names: a
// report still waiting from an earlier crash is never truncated. False
// when no file could be made there or the write was cut (a full disk): the
// cut file goes, so no part-report is taken for a whole one.
bool write_new_report(const char* base, int sig) {
    for (int n = 1; n <= detail::kMaxReports; ++n) {
        detail::numbered_name(g_try, sizeof g_try, base, n);
        if (!g_try[0]) return false;
        // O_EXCL and no link followed: in a shared temporary directory a
        // planted link or someone else's file stays untouched.
        const int fd = ::open(g_try, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        ::fchmod(fd, 0600);
        const bool whole = detail::write_report(fd, sig);
        if (::close(fd) == 0 && whole) return true;
        ::unlink(g_try);
        return false;
    }
    return false;
}

void on_crash(int sig) {
    if (g_entered.exchange(1) != 0) {
        for (;;) ::pause();
    }
    if (!write_new_report(g_report, sig) && std::strcmp(g_early, g_report) != 0)
        write_new_report(g_early, sig);
    // The default action now, and again for any thread still on its way in.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    ::sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
}

// An early report from an earlier run becomes the pending one, but only a
// regular file of ours: the temporary directory is shared with others.
void adopt_early_report(const char* from, const char* to) {
    const int fd = ::open(from, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return;
    }
    if (std::rename(from, to) != 0 && errno == EXDEV) {
        // The runtime directory is usually a tmpfs: copy across, and remove
        // the original only once the copy is whole.
        // A new file only: nothing at `to` is ever written through.
        const int out = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        bool ok = out >= 0;
        char buf[4096];
        for (ssize_t n; ok && (n = ::read(fd, buf, sizeof buf)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                ok = false;
                break;
            }
            for (ssize_t done = 0; ok && done < n;) {
                const ssize_t w = ::write(out, buf + done, size_t(n - done));
                if (w < 0 && errno == EINTR) continue;
                ok = w > 0;
                if (ok) done += w;
            }
        }
        if (out >= 0 && ::close(out) != 0) ok = false;
        if (ok) ::unlink(from);
        else if (out >= 0) ::unlink(to);  // a cut copy claims nothing; the original stays
    }
    ::close(fd);
}

// The early report's folder. A relative value would put the report
// wherever the process started, and a missing folder would lose it: the
// next candidate is taken instead.
const char* early_dir(const char* own) {
    struct stat st;
    if (own && own[0] == '/' && ::lstat(own, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) == 0)
        return own;
    for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* v = std::getenv(var);
        if (v && v[0] == '/' && ::stat(v, &st) == 0 && S_ISDIR(st.st_mode)) return v;
    }
    return "/tmp";
}

}  // namespace

int install(const App& a) {
    detail::set_app(a);
    copy_text(g_name, a.name);
    copy_text(g_version, a.version);
    copy_text(g_build, a.build);
    copy_env(g_snap_revision, sizeof g_snap_revision, "SNAP_REVISION");
    copy_env(g_desktop, sizeof g_desktop, "XDG_CURRENT_DESKTOP");
    copy_env(g_session, sizeof g_session, "XDG_SESSION_TYPE");

    std::snprintf(g_report, sizeof g_report, "%s/%s_crash.txt", early_dir(a.runtime_dir), g_name);
    std::memcpy(g_early, g_report, sizeof g_early);
    g_crash_log[0] = '\0';

    // The first backtrace loads the unwinder, which allocates: never in
    // the handler.
    void* frame[1];
    ::backtrace(frame, 1);
    g_started = std::int64_t(std::time(nullptr));
    g_entered.store(0);

    struct sigaction sa {};
    sa.sa_handler = on_crash;
    ::sigemptyset(&sa.sa_mask);
    // A second crash signal on the same thread waits until the report is
    // whole. No SA_RESETHAND: another thread faulting meanwhile must enter
    // the handler (and wait there), not kill the process mid-report.
    for (int s : kSignals) ::sigaddset(&sa.sa_mask, s);
    sa.sa_flags = 0;
    int result = 0;
    for (int s : kSignals) result = ::sigaction(s, &sa, nullptr);
    return result;
}

void set_log_file(const std::string& path) { copy_text(g_log, path.c_str()); }

void keep_log_tail(const char* data, size_t n) {
    const int live = g_mem_live.load(), dead = 1 - live;
    const size_t had = g_mem_len[live];
    const size_t kept = n >= size_t(kTailBytes) ? 0 : std::min(had, size_t(kTailBytes) - n);
    const size_t taken = std::min(n, size_t(kTailBytes));
    std::memcpy(g_mem[dead], g_mem[live] + had - kept, kept);
    std::memcpy(g_mem[dead] + kept, data + n - taken, taken);
    g_mem_len[dead] = kept + taken;
    g_mem_cut[dead] = g_mem_cut[live] || kept < had || taken < n;
    // Published only once whole: the handler reads the live half.
    g_mem_live.exchange(dead);
}

void set_report_dir(const std::string& dir) {
    std::snprintf(g_report, sizeof g_report, "%s/crash_report.txt", dir.c_str());
    std::snprintf(g_crash_log, sizeof g_crash_log, "%s/crash_log.txt", dir.c_str());
    // Every early report of earlier runs takes the next free report name;
    // none replaces a report that waits there.
    if (std::strcmp(g_early, g_report) != 0) {
        for (int n = 1; n <= detail::kMaxReports; ++n) {
            const std::string from = detail::numbered(g_early, n);
            if (!detail::own_report_file(from)) continue;
            for (int m = 1; m <= detail::kMaxReports; ++m) {
                const std::string to = detail::numbered(g_report, m);
                struct stat st;
                if (::lstat(to.c_str(), &st) == 0) continue;
                adopt_early_report(from.c_str(), to.c_str());
                break;
            }
        }
    }
    detail::pair_crash_log();
}

std::string report_path() {
    const std::string& current = detail::current_report();
    return current.empty() ? std::string(g_report) : current;
}

std::string crash_log_path() {
    if (!detail::current_report().empty()) return detail::log_for(detail::current_report());
    if (g_crash_log[0]) return g_crash_log;
    const std::string report = g_report;
    const size_t slash = report.rfind('/');
    return (slash == std::string::npos ? std::string(".") : report.substr(0, slash)) +
           "/crash_log.txt";
}

void set_context(Context slot, const std::string& text) {
    const unsigned s = unsigned(slot);
    if (s > 2) return;
    const int live = g_ctx_live[s].load();
    std::snprintf(g_ctx[s][1 - live], sizeof g_ctx[s][0], "%s", text.c_str());
    // Published only once whole: the handler reads the live half.
    g_ctx_live[s].exchange(1 - live);
}

namespace detail {

void set_header_package(const std::string& line) { copy_text(g_package, line.c_str()); }

bool write_report(int fd, int sig) {
    g_cut = false;
    put(fd, "=== ");
    put(fd, g_name);
    put(fd, " crash report ===\n");
    put(fd, "Version: ");
    put(fd, g_version);
    put(fd, " (Build ");
    put(fd, g_build);
    put(fd, ")\n");
    if (g_package[0]) {
        put(fd, "Package: ");
        put(fd, g_package);
        put(fd, "\n");
    }
    if (g_snap_revision[0]) {
        put(fd, "Snap revision: ");
        put(fd, g_snap_revision);
        put(fd, "\n");
    }
    put(fd, "Signal: ");
    put(fd, signal_text(sig));
    put(fd, "\nTime (unix): ");
    put_number(fd, std::int64_t(std::time(nullptr)));
    put(fd, "\n");
    if (g_started != 0) {
        put(fd, "Running for (s): ");
        put_number(fd, std::int64_t(std::time(nullptr)) - g_started);
        put(fd, "\n");
    }
    struct utsname u;
    if (::uname(&u) == 0) {
        put(fd, "System: ");
        put(fd, u.sysname);
        put(fd, " ");
        put(fd, u.release);
        put(fd, " ");
        put(fd, u.machine);
        put(fd, "\n");
    }
    if (g_desktop[0]) {
        put(fd, "Desktop: ");
        put(fd, g_desktop);
        put(fd, "\n");
    }
    if (g_session[0]) {
        put(fd, "Session: ");
        put(fd, g_session);
        put(fd, "\n");
    }
    put(fd, "\nBacktrace:\n");
    void* frames[48];
    const int n = ::backtrace(frames, 48);
    if (n > 0) ::backtrace_symbols_fd(frames, n, fd);
    for (int s = 0; s < 3; ++s) {
        const char* text = g_ctx[s][g_ctx_live[s].load()];
        if (!text[0]) continue;
        put(fd, kTitle[s]);
        put(fd, text);
    }
    put(fd, "\nLog (last lines before the crash):\n");
    put_log_tail(fd);
    put(fd, "\nLog file:\n  ");
    put(fd, g_log[0] ? g_log : "(unknown)");
    put(fd, "\n=== end of report ===\n");
    return !g_cut;
}

void numbered_name(char* out, size_t size, const char* base, int n) {
    const size_t len = std::strlen(base);
    const size_t stem = len >= 4 && std::memcmp(base + len - 4, ".txt", 4) == 0 ? len - 4 : len;
    if (len + 4 >= size || n < 1 || n > kMaxReports) {
        out[0] = '\0';
        return;
    }
    std::memcpy(out, base, stem);
    size_t at = stem;
    if (n > 1) {
        out[at++] = '-';
        out[at++] = char('0' + n);
    }
    std::memcpy(out + at, base + stem, len - stem);
    out[at + len - stem] = '\0';
}

std::string numbered(const std::string& base, int n) {
    char out[1040];
    numbered_name(out, sizeof out, base.c_str(), n);
    return out;
}

std::string early_report_path() { return g_early; }

bool own_report_file(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
           st.st_size > 0;
}

std::string folder_uri(const std::string& dir) { return "file://" + dir; }

bool open_uri(const std::string& uri) {
    if (app().openUri) return app().openUri(uri) == 0;
    // Built before the fork, and the children leave by _exit: this process
    // has threads, and exit() would write its buffered output a second
    // time.
    char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(uri.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // xdg-open may run as long as the program it starts: the child
        // waits a few seconds for its answer, then leaves it to init. Its
        // own exit status carries the answer, 0 for one still running.
        const pid_t opener = ::fork();
        if (opener == 0) {
            ::execvp(argv[0], argv);
            ::_exit(127);
        }
        if (opener < 0) ::_exit(1);
        for (int tick = 0; tick < kOpenWaitTicks; ++tick) {
            int status = 0;
            const pid_t done = ::waitpid(opener, &status, WNOHANG);
            if (done == opener) ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
            if (done < 0 && errno != EINTR) ::_exit(1);
            const timespec pause{0, 50 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
        ::_exit(0);
    }
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool file_exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool file_rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

int file_remove(const std::string& path) { return std::remove(path.c_str()); }

bool file_read(const std::string& path, std::string* out, size_t limit) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out->clear();
    char buf[4096];
    while (out->size() < limit) {
        const size_t n = std::fread(buf, 1, sizeof buf, f);
        if (n == 0) break;
        out->append(buf, n);
    }
    std::fclose(f);
    return true;
}

bool file_replace(const std::string& to, const std::function<bool(int fd)>& fill) {
    std::string temp = to + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    bool ok = fill(fd);
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), to.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

bool file_copy(const std::string& from, const std::string& to) {
    // Non-blocking: a fifo in the source's place must not hold the start.
    const int in = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    size_t total = 0;
    const bool copied = file_replace(to, [&](int out) {
        std::vector<char> buf(65536);  // on the heap: the start may run on a small stack
        for (;;) {
            const ssize_t n = ::read(in, buf.data(), buf.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(out, buf.data() + done, size_t(n - done));
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) return false;
                done += w;
            }
            total += size_t(n);
        }
    });
    ::close(in);
    return copied && total > 0;
}

}  // namespace detail

}  // namespace ovcrash
