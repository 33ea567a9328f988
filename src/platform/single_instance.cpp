#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fs.h"
#include "platform/log.h"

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
    // Not through a link: the game never makes one.
    const int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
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
    if (acquired) writePid(fd);
}

SingleInstance::~SingleInstance() {
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}

std::string runtimeLockPath(const std::string& path) {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    if (!dir || dir[0] != '/') return {};
    // FNV-1a: stable across runs and builds, which is all the name needs.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : path) h = (h ^ c) * 0x100000001b3ULL;
    char name[64];
    std::snprintf(name, sizeof name, "/ovTarnwickMoltaven-%016" PRIx64 ".lock", h);
    return dir + std::string(name);
}

}  // namespace platform
