// Runs a program as a child process with a chosen environment and collects
// what it printed. For tests of start-up, environment and signal handling.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    // Exit status, or 128 + signal when killed; 126 when the child could
    // not be set up as asked, 127 when the program could not be started,
    // each with a "[run] " line on err that says why.
    int status = -1;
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
    // entry, meets the game's files. The program must be one that user
    // can reach: see reachableBy below.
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

// Programs of the build tree for a child run as another user (uid above,
// or setpriv in a script): the build tree may sit below a folder that user
// cannot enter (a checkout in root's 0700 home or in a mktemp folder),
// and the start would end with status 127.

// Links or copies program into the folder into, with the folders beside
// it that it reads (relative to its own folder, as the game's "assets"):
// each folder made 0755, each file readable and the program runnable by
// all. The placed program, or "" when it could not be placed.
std::string placeProgram(const std::string& program, const std::string& into,
                         const std::vector<std::string>& beside = {});
// "" when user uid, with its own group and no other, may start program and
// read everything in the folders beside it; else what stands in the way.
std::string whyCannotStart(unsigned uid, const std::string& program, const std::vector<std::string>& beside = {});

struct Reachable {
    std::string path;  // the program to start; "" when none could be had
    std::string why;   // then what stood in the way, for the test's skip
};
// program placed (once per test process) in a 0755 folder of the process's
// own, removed at its end, and checked as uid. Main thread only.
Reachable reachableBy(unsigned uid, const std::string& program, const std::vector<std::string>& beside = {});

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
