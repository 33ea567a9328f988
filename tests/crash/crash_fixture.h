// Shared by the crash-reporter tests: children of the test binary that
// crash for real, and reading a report apart.
#pragma once

#include <sys/prctl.h>
#include <sys/resource.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "support/subprocess.h"

namespace crashtest {

// A variable of the environment, "" when unset.
inline std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A recipient no mail can ever reach.
inline constexpr const char* kRecipient = "crash@tarnwick-moltaven.invalid";

// Re-runs this test binary with only the named (disabled) test and the
// given variables on top of the environment, and waits for it to end: the
// test's timeout is the only clock.
inline testsupport::RunResult rerun(const std::string& test,
                                    const std::map<std::string, std::optional<std::string>>& env) {
    testsupport::RunOptions o;
    o.env = env;
    o.timeoutSeconds = 0;
    return testsupport::run({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                             "--gtest_filter=" + test},
                            o);
}

// A child that crashes on purpose leaves no core file behind.
inline void noCoreDumps() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    prctl(PR_SET_DUMPABLE, 0);
}

// A write through a null pointer the compiler can neither see coming (a
// known null store becomes a trap instruction) nor drop as a dead store.
// The undefined-behaviour check would stop the child before the signal.
__attribute__((no_sanitize_undefined)) inline void writeThroughNull() {
    volatile int* volatile p = nullptr;
    *p = 1;
}

// The text between the first `from` and the next `to` after it; "?" when
// either is missing.
inline std::string between(const std::string& s, const std::string& from, const std::string& to) {
    const size_t a = s.find(from);
    if (a == std::string::npos) return "?";
    const size_t b = s.find(to, a + from.size());
    if (b == std::string::npos) return "?";
    return s.substr(a + from.size(), b - a - from.size());
}

inline size_t count(const std::string& s, const std::string& part) {
    size_t n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

}  // namespace crashtest
