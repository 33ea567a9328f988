// One running instance per user: an advisory lock on a file in the data
// directory, held for the life of the object. Main thread only.
#pragma once

#include <string>

namespace platform {

struct SingleInstance {
    explicit SingleInstance(const std::string& path);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    int fd = -1;
    bool acquired = false;  // this process may run
    std::string path;
};

}  // namespace platform
