// One running instance per user: an advisory lock on a file in the data
// directory, held for the life of the object. Main thread only.
#pragma once

#include <string>

namespace platform {

struct SingleInstance {
    // Locks path. When it cannot be locked for a reason other than another
    // holder (a directory or link in its place, an unwritable directory, a
    // file system without locks), fallback is locked instead; with no
    // usable fallback the start is refused like a second copy, since two
    // unlocked copies would overwrite each other's saves. Each step says
    // itself in a "[lock]" line on standard error.
    SingleInstance(const std::string& path, const std::string& fallback);
    explicit SingleInstance(const std::string& path) : SingleInstance(path, std::string()) {}
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    int fd = -1;
    bool acquired = false;  // this process may run
    std::string path;       // the file that holds the lock ("" when none does)
};

// The fallback for a lock at path: XDG_RUNTIME_DIR (private to the user,
// absolute only) + "/ovTarnwickMoltaven-<hash of path>.lock", so copies with
// different data directories never meet; "" when there is no such directory.
std::string runtimeLockPath(const std::string& path);

}  // namespace platform
