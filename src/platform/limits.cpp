#include "platform/limits.h"

#include <dirent.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace platform {

namespace {

constexpr rlim_t kKiB = 1024, kMiB = 1024 * kKiB, kGiB = 1024 * kMiB;

// One limit: what the game would like, what it cannot start below, and how
// a shell names it (ulimit counts bytes in KiB).
struct Need {
    int resource;
    const char* shell;
    rlim_t want;
    rlim_t least;
    rlim_t unit;
};

// The cores this process may use: the painters, the text thread and a
// GL driver's rasteriser each take threads (and their stacks) by them.
rlim_t cores() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return rlim_t(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// A field of one line of a /proc status file: the number after "name:".
bool statusField(const char* path, const char* name, bool hex, unsigned long long* out) {
    std::FILE* f = std::fopen(path, "re");
    if (!f) return false;
    char line[256];
    const std::size_t n = std::strlen(name);
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, name, n) == 0 && line[n] == ':') {
            *out = std::strtoull(line + n + 1, nullptr, hex ? 16 : 10);
            found = true;
        }
    }
    std::fclose(f);
    return found;
}

// The kernel does not hold root, or a process allowed to pass resource
// limits, to the number of processes.
bool processCountExempt() {
    if (::getuid() == 0) return true;
    unsigned long long caps = 0;
    constexpr unsigned long long kSysAdmin = 1ULL << 21, kSysResource = 1ULL << 24;
    return statusField("/proc/self/status", "CapEff", true, &caps) && (caps & (kSysAdmin | kSysResource)) != 0;
}

// All threads of the system, from /proc/loadavg ("0.01 0.02 0.00 1/345
// 6789"); 0 when it cannot be read.
rlim_t allTasks() {
    std::FILE* f = std::fopen("/proc/loadavg", "re");
    if (!f) return 0;
    double a = 0, b = 0, c = 0;
    unsigned long running = 0, total = 0;
    const int n = std::fscanf(f, "%lf %lf %lf %lu/%lu", &a, &b, &c, &running, &total);
    std::fclose(f);
    return n == 5 ? rlim_t(total) : 0;
}

// The threads of every process this user runs: all count against the
// limit on processes. A process's folder in /proc belongs to its user, so
// only the user's own status files are read; one running set-user-id is
// missed, which the headroom of the need covers. A few milliseconds for a
// few hundred processes.
rlim_t userTasks() {
    DIR* proc = ::opendir("/proc");
    if (!proc) return 1;
    rlim_t tasks = 0;
    const uid_t me = ::getuid();
    while (const dirent* e = ::readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        struct stat st;
        if (::fstatat(::dirfd(proc), e->d_name, &st, 0) != 0 || st.st_uid != me) continue;
        const std::string status = std::string("/proc/") + e->d_name + "/status";
        unsigned long long threads = 0;
        if (statusField(status.c_str(), "Threads", false, &threads)) tasks += rlim_t(threads);
    }
    ::closedir(proc);
    return std::max<rlim_t>(tasks, 1);
}

std::string inUnits(rlim_t v, rlim_t unit) {
    return v == RLIM_INFINITY ? std::string("unlimited") : std::to_string(v / unit);
}

// Raises the soft limit toward what is wanted as far as the hard limit
// lets it; false when even that stays below what is needed.
bool fit(const Need& n, Limits* out) {
    rlimit l{};
    if (::getrlimit(n.resource, &l) != 0 || l.rlim_cur == RLIM_INFINITY || l.rlim_cur >= n.want) return true;
    const rlim_t target = l.rlim_max == RLIM_INFINITY ? n.want : std::min(n.want, l.rlim_max);
    if (target > l.rlim_cur) {
        const rlimit raised{target, l.rlim_max};
        if (::setrlimit(n.resource, &raised) == 0) {
            out->raised.push_back(std::string(n.shell) + " raised from " + inUnits(l.rlim_cur, n.unit) + " to " +
                                  inUnits(target, n.unit));
            l.rlim_cur = target;
            if (n.resource == RLIMIT_STACK) {
                // glibc sized the default thread stack from the limit it
                // found at start: threads made from now on get the new one.
                pthread_attr_t attr;
                if (::pthread_attr_init(&attr) == 0) {
                    ::pthread_attr_setstacksize(&attr, target);
                    ::pthread_setattr_default_np(&attr);
                    ::pthread_attr_destroy(&attr);
                }
            }
        }
    }
    if (l.rlim_cur >= n.least) return true;
    out->shortfall = std::string(n.shell) + ": " + inUnits(l.rlim_cur, n.unit) + " < " + inUnits(n.least, n.unit);
    out->stackShort = n.resource == RLIMIT_STACK;
    return false;
}

}  // namespace

Limits fitLimits() {
    Limits out;
    const rlim_t c = cores();
    // Measured on the game with a GL driver that rasterises on the CPU, the
    // hungriest case: about 5 + 2.7 threads a core, and at 15 cores 3.2 GB
    // of address space (mostly thread stacks and the driver's own maps).
    // The needs leave room above that. On SDL's own renderer two cores
    // peaked at 0.6 GB and ten at 2.4 GB, so a lower limit that still
    // covers the cores is kept rather than refused; only a raise aims at 4 GiB.
    const rlim_t least = kGiB + 256 * kMiB * c;
    const rlim_t memory = std::max(4 * kGiB, least);
    // The stack: libraries expect the usual 8 MiB; the game ran its levels
    // on 256 KiB, and below 64 KiB it overflows.
    const Need needs[] = {
        {.resource = RLIMIT_STACK, .shell = "ulimit -s", .want = 8 * kMiB, .least = kMiB, .unit = kKiB},
        {.resource = RLIMIT_AS, .shell = "ulimit -v", .want = memory, .least = least, .unit = kKiB},
        {.resource = RLIMIT_DATA, .shell = "ulimit -d", .want = memory, .least = least, .unit = kKiB},
        // Records up to 1 MiB are read back, so writing one must be possible.
        {.resource = RLIMIT_FSIZE, .shell = "ulimit -f", .want = kMiB, .least = kMiB, .unit = kKiB},
        // The game keeps fewer than 20 open; a GPU driver and the desktop's
        // libraries take more.
        {.resource = RLIMIT_NOFILE, .shell = "ulimit -n", .want = 1024, .least = 128, .unit = 1},
    };
    for (const Need& n : needs)
        if (!fit(n, &out)) return out;
    if (!processCountExempt()) {
        const rlim_t headroom = 16 + 3 * c;
        rlimit l{};
        // A limit above all the system's threads and ours together holds
        // whatever this user runs: no need to count them.
        const rlim_t all = allTasks();
        const bool roomy = ::getrlimit(RLIMIT_NPROC, &l) == 0 && all > 0 && l.rlim_cur != RLIM_INFINITY &&
                           l.rlim_cur >= all + headroom;
        if (!roomy) {
            const rlim_t threads = userTasks() + headroom;
            fit({.resource = RLIMIT_NPROC, .shell = "ulimit -u", .want = threads, .least = threads, .unit = 1}, &out);
        }
    }
    return out;
}

}  // namespace platform
