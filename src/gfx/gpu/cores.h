// The cores this process may run on, and the threads the drawing code
// shares work out on. Any thread.
#pragma once

#include <sched.h>

#include <thread>

#include "platform/threads.h"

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

// A thread of the drawing code's own: a start the system refuses returns
// false, and the work stays with the thread that asked (platform/threads.h).
using platform::startThread;
using platform::Thread;

}  // namespace gfx
