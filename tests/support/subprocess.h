// Runs a program as a child process with a chosen environment and collects
// what it printed. For tests of start-up, environment and signal handling.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int status = -1;      // exit status, or 128 + signal when killed
    bool signaled = false;
    std::string out;
    std::string err;
};

struct RunOptions {
    // Variables to set (value) or remove (nullopt) on top of the parent's
    // environment; with clearEnv the child starts from an empty one.
    std::map<std::string, std::optional<std::string>> env;
    bool clearEnv = false;
    std::string cwd;            // empty: inherit
    // The child is killed with SIGKILL after it; 0 sets no deadline (the
    // test's timeout is the clock) and the child dies with the test.
    double timeoutSeconds = 60;
};

// How many times slower a sanitizer build runs (its ctest time-outs are
// widened as much): a child's time-out grows by this, and so should any
// wait for a child's progress.
#if defined(__SANITIZE_THREAD__)
inline constexpr double kSlowdown = 5;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr double kSlowdown = 3;
#else
inline constexpr double kSlowdown = 1;
#endif

// timeoutSeconds is multiplied by kSlowdown.
RunResult run(const std::vector<std::string>& argv, const RunOptions& opt = {});

}  // namespace testsupport
