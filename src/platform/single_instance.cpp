#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/fs.h"

namespace platform {

namespace {

void warnUnlocked(const std::string& path, int err) {
    std::fprintf(stderr, "[lock] %s cannot be locked (%s) - a second copy of the game would not be noticed\n",
                 path.c_str(), std::strerror(err));
    std::fflush(stderr);
}

}  // namespace

SingleInstance::SingleInstance(const std::string& p) : path(p) {
    const std::size_t sep = path.find_last_of("/\\");
    if (sep != std::string::npos && sep > 0) fs::ensureDir(path.substr(0, sep));

    // Not through a link: the game never makes one.
    const int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (f < 0) {
        // An unusable data directory must not keep the player out, but a
        // second copy would then go unnoticed: say so.
        warnUnlocked(path, errno);
        acquired = true;
        return;
    }
    int rc;
    do rc = ::flock(f, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Only another holder refuses the start; a file system without
        // locks runs unlocked like an unopenable file.
        const int err = errno;
        acquired = err != EWOULDBLOCK;
        if (acquired) warnUnlocked(path, err);
        ::close(f);
        return;
    }
    fd = f;
    acquired = true;
    // The id is only a hint for people; the lock is what counts, so a
    // failed write changes nothing.
    if (::ftruncate(fd, 0) == 0) {
        char buf[32];
        const int n = std::snprintf(buf, sizeof buf, "%ld\n", long(::getpid()));
        const ssize_t written = ::pwrite(fd, buf, std::size_t(n), 0);
        (void)written;
    }
}

SingleInstance::~SingleInstance() {
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}

}  // namespace platform
