// One running instance per user: an advisory lock on a file in the data
// directory, held for the life of the object. Main thread only.
#pragma once

#include <string>

namespace platform {

struct SingleInstance {
    // Locks path. When it cannot be locked for a reason other than another
    // holder (a directory or link in its place, an unwritable directory, a
    // file system without locks), fallback is locked instead; with no
    // usable fallback the start is refused all the same (busy false), since
    // two unlocked copies would overwrite each other's saves. Each step
    // says itself in a "[lock]" line on standard error. A child process
    // forked while the lock is held closes its copy of the descriptor.
    SingleInstance(const std::string& path, const std::string& fallback);
    explicit SingleInstance(const std::string& path) : SingleInstance(path, std::string()) {}
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    int fd = -1;
    bool acquired = false;  // this process may run
    bool busy = false;      // not acquired because another copy holds the lock
    std::string path;       // the file that holds the lock ("" when none does)
};

// The fallback for a lock at path: paths::userRuntimeDir() +
// "/ovTarnwickMoltaven-<identity>.lock", the identity being the device and
// inode of the lock's directory (a hash of its resolved path when it does
// not exist), so copies with one data directory meet however it is spelt
// and whatever runtime directory their environment names, and copies with
// different ones never do; "" when the user has no such directory.
std::string runtimeLockPath(const std::string& path);

}  // namespace platform
