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
    // Runs the child as this user and group, with no other groups (needs
    // root): how a second user of the machine, or one with no password
    // entry, meets the game's files.
    std::optional<unsigned> uid;
    // The child's umask; unset: inherited.
    std::optional<unsigned> umask;
    // Resource limits set in the child (after it became uid), each a
    // setrlimit resource with its soft and hard value; a hard value of
    // kKeepHard keeps the one the child has.
    struct Limit {
        int resource;
        unsigned long long soft, hard;
    };
    static constexpr unsigned long long kKeepHard = ~0ULL - 1;
    std::vector<Limit> limits;
};

// A user id at or above from with no password entry: nobody's files. For
// tests that play a second user or one the system does not know.
unsigned unusedUid(unsigned from = 4242);
// Whether this process may run children as another user (it is root).
bool mayChangeUser();

// The command line of xvfb-run (at path) with rest, on a display of the
// test's own. With -a alone every test starts looking at :99, and tests run
// side by side could take the same number at once.
std::vector<std::string> onOwnDisplay(const std::string& path, const std::vector<std::string>& rest);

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
