// The resource limits the game starts under. A soft limit below what the
// game needs is raised as far as its hard limit allows; one the hard limit
// keeps too low refuses the start with a clear message instead of a crash
// somewhere deep inside a library (a thread that cannot start, a stack
// that overflows, a log that kills the game as it grows).
#pragma once

#include <string>
#include <vector>

namespace platform {

struct Limits {
    // What was raised, one line each ("ulimit -s raised from 64 to 8192").
    std::vector<std::string> raised;
    // The first limit the game cannot start under, as a shell sets it and
    // with what is needed: "ulimit -u: 4 < 61". "" when there is none.
    std::string shortfall;
    bool stackShort = false;  // the shortfall is the stack: keep the refusal shallow
};

// Checks and raises the limits. Call first thing in main, before any
// thread exists and before anything deep runs: a raised stack limit holds
// for the main thread from then on and becomes the default of every
// thread made later. Prints nothing.
Limits fitLimits();

}  // namespace platform
