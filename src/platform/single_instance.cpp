#include "platform/single_instance.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/fs.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace platform {

namespace {

void lockLine(const std::string& text) {
    platform::logError("lock", "%s", text.c_str());
}

enum class Take { Held, Busy, Unusable };

// One attempt at path: *fd holds the open, locked file when Held.
Take take(const std::string& path, int* fd, int* err) {
    *fd = -1;
    const std::size_t sep = path.find_last_of("/\\");
    if (sep != std::string::npos && sep > 0) fs::ensureDir(path.substr(0, sep));
    // Not through a link: the game never makes one. The player's alone:
    // anyone who can open the file can flock it and refuse the game.
    const int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (f < 0) {
        *err = errno;
        return Take::Unusable;
    }
    int rc;
    do rc = ::flock(f, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        *err = errno;
        ::close(f);
        return *err == EWOULDBLOCK ? Take::Busy : Take::Unusable;
    }
    *fd = f;
    return Take::Held;
}

// The id is only a hint for people; the lock is what counts, so a failed
// write changes nothing.
void writePid(int fd) {
    if (::ftruncate(fd, 0) != 0) return;
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%ld\n", long(::getpid()));
    const ssize_t written = ::pwrite(fd, buf, std::size_t(n), 0);
    (void)written;
}

// A process forked while the lock is held (SDL shows message boxes from
// one) shares the locked file: left running, it would refuse every later
// start. The child lets go of its copy of the descriptor at once; the lock
// stays with the parent, whose descriptor is untouched.
int g_heldFd = -1;

void closeInChild() {
    if (g_heldFd >= 0) ::close(g_heldFd);
    g_heldFd = -1;
}

void dropInForkedChildren(int fd) {
    static const bool registered = ::pthread_atfork(nullptr, nullptr, closeInChild) == 0;
    (void)registered;
    g_heldFd = fd;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& p, const std::string& fallback) {
    int err = 0;
    Take t = take(p, &fd, &err);
    path = p;
    if (t == Take::Unusable) {
        lockLine(p + " cannot be locked (" + std::strerror(err) + ")");
        path = fallback;
        t = fallback.empty() ? Take::Unusable : take(fallback, &fd, &err);
        if (t == Take::Held) lockLine("holding " + fallback + " instead");
        if (t == Take::Unusable) {
            if (!fallback.empty()) lockLine(fallback + " cannot be locked either (" + std::strerror(err) + ")");
            lockLine("no lock can be had - not starting, a second copy would go unnoticed");
            path.clear();
        }
    }
    acquired = t == Take::Held;
    busy = t == Take::Busy;
    if (acquired) {
        writePid(fd);
        dropInForkedChildren(fd);
    }
}

SingleInstance::~SingleInstance() {
    if (fd < 0) return;
    dropInForkedChildren(-1);
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}

std::string runtimeLockPath(const std::string& path) {
    const std::string& dir = paths::userRuntimeDir();
    if (dir.empty()) return {};
    const std::size_t sep = path.find_last_of('/');
    const std::string parent = sep == std::string::npos ? "." : sep == 0 ? "/" : path.substr(0, sep);
    // Named by what the directory is, not by how it was spelt: a trailing
    // slash or a link on the way must find the same lock.
    char name[96];
    struct stat st;
    if (::stat(parent.c_str(), &st) == 0) {
        std::snprintf(name, sizeof name, "/ovTarnwickMoltaven-%llx-%llx.lock",
                      static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino));
    } else {
        std::error_code ec;
        std::string resolved = std::filesystem::weakly_canonical(parent, ec).lexically_normal().string();
        if (ec) resolved = std::filesystem::path(parent).lexically_normal().string();
        while (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
        // FNV-1a: stable across runs and builds, which is all the name needs.
        std::uint64_t h = 0xcbf29ce484222325ULL;
        for (unsigned char c : resolved) h = (h ^ c) * 0x100000001b3ULL;
        std::snprintf(name, sizeof name, "/ovTarnwickMoltaven-%016" PRIx64 ".lock", h);
    }
    return dir + name;
}

}  // namespace platform
