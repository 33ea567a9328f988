#include "platform/logtee.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <mutex>

#include "crash/ovcrash.h"
#include "platform/log.h"
#include "platform/threads.h"
#include "platform/version.h"

namespace platform {

namespace {

std::string g_logPath;

// Shared with the tee thread, which may outlive a stop that timed out.
struct Tee {
    int readEnd = -1;
    int out = -1;  // standard output as it was before the redirection, -1 when dup failed
    int log = -1;
    std::mutex mu;
    std::condition_variable cv;
    bool done = false;
};

std::shared_ptr<Tee> g_tee;
int g_savedErr = -1;  // standard error before the redirection, put back by logStop

// Writes all of n bytes unless the descriptor fails; a signal in between is
// no reason to drop the rest.
void writeAll(int fd, const char* p, ssize_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, std::size_t(n));
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= w;
    }
}

void teeLoop(std::shared_ptr<Tee> t) {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(t->readEnd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;  // a signal must not end the copy
        if (n <= 0) break;
        if (t->out >= 0) writeAll(t->out, buf, n);
        if (t->log >= 0) writeAll(t->log, buf, n);
        else ovcrash::keep_log_tail(buf, std::size_t(n));
    }
    std::lock_guard<std::mutex> lock(t->mu);
    t->done = true;
    t->cv.notify_all();
}

int dupCloexec(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 3); }

// What was printed before the log started. stdout and stderr are swapped for
// streams that write through to the same descriptors and keep a copy, so
// the order of the lines is the order they were printed in.
struct Early {
    std::FILE* realOut = nullptr;
    std::FILE* realErr = nullptr;
    std::string text;
};

Early* g_early = nullptr;

// Far more than a start-up prints; a runaway library is cut off here.
constexpr std::size_t kEarlyLimit = 256 * 1024;

ssize_t earlyWrite(void* cookie, const char* buf, std::size_t n) {
    writeAll(static_cast<int>(reinterpret_cast<std::intptr_t>(cookie)), buf, ssize_t(n));
    if (g_early && g_early->text.size() + n <= kEarlyLimit) g_early->text.append(buf, n);
    return ssize_t(n);
}

std::FILE* earlyStream(int fd, int mode) {
    cookie_io_functions_t io{};
    io.write = earlyWrite;
    std::FILE* f = ::fopencookie(reinterpret_cast<void*>(std::intptr_t(fd)), "w", io);
    if (f) std::setvbuf(f, nullptr, mode, 0);
    return f;
}

// Puts the real streams back; returns what was kept.
std::string endEarly() {
    if (!g_early) return {};
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    stdout = g_early->realOut;
    stderr = g_early->realErr;
    std::fclose(out);
    std::fclose(err);
    std::string text = std::move(g_early->text);
    delete g_early;
    g_early = nullptr;
    return text;
}

}  // namespace

void ensureStdDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int n = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (n >= 0 && n != fd) {
            ::dup2(n, fd);
            ::close(n);
        }
    }
}

void logHoldEarly() {
    if (g_early) return;
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE* out = earlyStream(1, _IOLBF);
    std::FILE* err = earlyStream(2, _IONBF);
    if (!out || !err) {
        if (out) std::fclose(out);
        if (err) std::fclose(err);
        return;
    }
    g_early = new Early{.realOut = stdout, .realErr = stderr, .text = {}};
    stdout = out;
    stderr = err;
}

void logStart(const std::string& dataDir) {
    const std::string early = endEarly();
    g_logPath = dataDir + "/ovTarnwickMoltaven.log";
    ovcrash::rotate_log(g_logPath);

    // Not through a link: the game never makes one, so one there is planted.
    const int log =
        ::open(g_logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Without a file of its own, the run's lines are kept in memory for a
    // crash report: whatever is at the log's path is an earlier run's.
    if (log >= 0) {
        writeAll(log, early.data(), ssize_t(early.size()));
    } else {
        ovcrash::keep_log_tail(early.data(), early.size());
        g_logPath.clear();
    }
    int fds[2] = {-1, -1};
    if (!g_tee && ::pipe2(fds, O_CLOEXEC) == 0) {
        auto t = std::make_shared<Tee>();
        t->readEnd = fds[0];
        t->out = dupCloexec(1);
        t->log = log;
        g_savedErr = dupCloexec(2);
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[1]);
        // Every line reaches the pipe, and so the log, when it is written.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        // Detached: a process that ends without logStop must not wait for
        // it (or abort on an unjoined thread).
        if (startDetached("tm-log", [t] { teeLoop(t); })) {
            g_tee = t;
        } else {
            // No thread to be had (a limit on processes): the output goes
            // back where it was, and the log keeps what came before.
            ::dup2(t->out, 1);
            ::dup2(g_savedErr, 2);
            for (int fd : {t->readEnd, t->out, g_savedErr, log}) ::close(fd);
            g_savedErr = -1;
            platform::logError("log", "no thread for the log - later lines reach the terminal only");
        }
    } else if (log >= 0) {
        ::close(log);
    }

    ovcrash::set_log_file(g_logPath);
    ovcrash::set_report_dir(dataDir);
    platform::logInfo("start", "%s %s build %d", kTitle, kVersion, kBuild);
    ovcrash::record_system();
}

const std::string& logPath() { return g_logPath; }

namespace {

bool sameFile(int a, int b) {
    struct stat sa, sb;
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

void sayEnding(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    // The tee copies standard error to the standard output it started
    // with; where standard error went somewhere else (a script reading it
    // apart), the line goes there too.
    const std::shared_ptr<Tee> t = g_tee;
    if (t && g_savedErr >= 0 && t->out >= 0 && !sameFile(g_savedErr, t->out)) {
        const std::string line = text + "\n";
        writeAll(g_savedErr, line.data(), ssize_t(line.size()));
    }
}

void logStop() {
    if (!g_tee) return;
    std::shared_ptr<Tee> t = std::move(g_tee);
    std::fflush(stdout);
    std::fflush(stderr);
    // Once no descriptor of ours points at the pipe, the tee reads to the
    // end of what was written and stops.
    if (t->out >= 0) {
        ::dup2(t->out, 1);
    } else {
        const int n = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (n >= 0) {
            ::dup2(n, 1);
            ::close(n);
        }
    }
    ::dup2(g_savedErr >= 0 ? g_savedErr : 1, 2);
    if (g_savedErr >= 0) ::close(g_savedErr);
    g_savedErr = -1;

    // A child that inherited the pipe (a mail composer the crash reporter
    // started) keeps it open; the wait is bounded for that case.
    bool finished;
    {
        std::unique_lock<std::mutex> lock(t->mu);
        finished = t->cv.wait_for(lock, std::chrono::seconds(3), [&] { return t->done; });
    }
    // Past its loop the thread no longer uses the descriptors; otherwise
    // it keeps them until the process ends.
    if (finished) {
        ::close(t->readEnd);
        if (t->log >= 0) ::close(t->log);
        if (t->out >= 0) ::close(t->out);
    }
}

}  // namespace platform
