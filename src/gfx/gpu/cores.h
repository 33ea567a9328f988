// The cores this process may run on, for the code that shares work out on
// threads of its own. Any thread.
#pragma once

#include <sched.h>

#include <thread>

namespace gfx {

// The hardware threads this process may run on. A process held to fewer
// cores than the machine has (a container, a CPU set) counts those: more
// busy threads than that beside the main thread take its time slices away,
// and its frames come late.
inline unsigned usableThreads() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

}  // namespace gfx
