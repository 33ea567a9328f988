#include "platform/limits.h"

#include <dirent.h>
#include <malloc.h>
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

#include "platform/threads.h"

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
rlim_t cores() { return rlim_t(usableCores()); }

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

// What the address space holds beside the threads counted below, measured
// with one malloc arena (as the game keeps it under a tight limit) in the
// fights from level 15 and 45 on (beasts falling, the next levels coming)
// at 1280x720, 1920x1080 and 2560x1440 on 2 and 11 cores: VmPeak less the
// counted stacks, the largest of them. Fixed: the program, its libraries
// and fonts, the heap without a frame, Pango's short-lived font matching
// threads and the stacks glibc keeps of ended threads. Per pixel of the
// frame: the overlay, the frame, the textures drawn at its UI scale.
// tests/app/test_memory.cpp repeats the fight under the need.
struct Footprint {
    std::size_t base;      // bytes without any frame
    std::size_t perPixel;  // bytes more for each pixel of the largest frame
};
// SDL's software renderer: 195 to 394 MiB at its peak in those fights.
constexpr Footprint kSoftware{.base = 92 * kMiB, .perPixel = 72};
// GL on Mesa's llvmpipe (LLVM's maps, the driver's copies of textures):
// 482 to 727 MiB on 2 and 11 cores at 1280x720 and 1920x1080.
constexpr Footprint kGl{.base = 332 * kMiB, .perPixel = 72};

// Library threads beside the game's that live as long as it: SDL's timer
// and its audio thread.
constexpr int kLibraryThreads = 2;
// llvmpipe: a rasteriser thread and a second one a core, and a few more
// (a shader cache's writer among them).
constexpr int kGlThreadsPerCore = 2, kGlThreads = 3;
// Room above what was measured: a heavier scene, a larger font cache.
constexpr std::size_t kRoomPercent = 25;

}  // namespace

int usableCores() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

std::size_t addressSpaceNeed(const Plan& plan, std::size_t ownStack, std::size_t defaultStack) {
    const Footprint& f = plan.gl ? kGl : kSoftware;
    // The game's own threads (platform::startThread): the log tee, the
    // painters, the text painter, the CPU renderer's row helpers, the wood
    // panel's helpers and the spare rows of the replayed drawings.
    const std::size_t own = 3 + std::size_t(std::max(plan.painters, 0) + std::max(plan.rowHelpers, 0) +
                                            std::max(plan.woodHelpers, 0));
    // On the default stack: the reserve (see threads.h), the libraries'.
    std::size_t others = 1 + kLibraryThreads;
    if (plan.gl) others += std::size_t(kGlThreads + kGlThreadsPerCore * std::max(plan.cores, 1));
    const std::size_t measured = f.base + f.perPixel * std::size_t(std::max(plan.framePixels, 0L)) +
                                 own * ownStack + others * defaultStack;
    return measured + measured * kRoomPercent / 100;
}

namespace {

// The address-space limit (soft) now; RLIM_INFINITY without one.
rlim_t addressLimit() {
    rlim_t least = RLIM_INFINITY;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit l{};
        if (::getrlimit(resource, &l) == 0 && l.rlim_cur != RLIM_INFINITY) least = std::min(least, l.rlim_cur);
    }
    return least;
}

// glibc gives a thread that finds the arenas busy one of its own, each a
// 64 MiB reservation, up to eight a core: 0.4 GB of the 0.7 GB the fight
// maps on two cores, address space a limit then cannot give to data or a
// stack. Under a limit the arenas are kept to those that fit its room
// above the need.
int fitArenas(rlim_t limit, std::size_t need, rlim_t cores) {
    constexpr rlim_t kArena = 64 * kMiB;
    if (limit == RLIM_INFINITY) return 0;
    const rlim_t room = limit > need ? limit - need : 0;
    const rlim_t arenas = 1 + room / kArena;
    if (arenas >= 8 * cores) return 0;
    ::mallopt(M_ARENA_MAX, int(arenas));
    return int(arenas);
}

// A stack limit above the usual 8 MiB becomes the stack of every thread a
// library starts (and the address space it takes): they get the usual.
void keepLibraryStacksUsual() {
    if (defaultThreadStack() <= 8 * kMiB) return;
    pthread_attr_t attr;
    if (::pthread_attr_init(&attr) != 0) return;
    if (::pthread_attr_setstacksize(&attr, 8 * kMiB) == 0) ::pthread_setattr_default_np(&attr);
    ::pthread_attr_destroy(&attr);
}

}  // namespace

Limits fitLimits(const Plan& plan) {
    Limits out;
    const rlim_t c = cores();
    // The stack: libraries expect the usual 8 MiB; the game ran its levels
    // on 256 KiB, and below 64 KiB it overflows. Fitted first: the threads'
    // stacks, and so the address space, follow from it.
    if (!fit({.resource = RLIMIT_STACK, .shell = "ulimit -s", .want = 8 * kMiB, .least = kMiB, .unit = kKiB}, &out))
        return out;
    keepLibraryStacksUsual();
    const std::size_t own = ownThreadStack(), dflt = defaultThreadStack();
    const std::size_t need = addressSpaceNeed(plan, own, dflt);
    // A GL renderer the environment did not name gives way to SDL's own
    // where only that one fits.
    Plan software = plan;
    software.gl = false;
    const std::size_t least = plan.gl && !plan.named ? addressSpaceNeed(software, own, dflt) : need;
    // A raise aims at 4 GiB: room for arenas, a bigger window, a GPU
    // driver's maps.
    const rlim_t memory = std::max<rlim_t>(4 * kGiB, need);
    const Need needs[] = {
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
    const rlim_t limit = addressLimit();
    out.softwareOnly = plan.gl && limit < need;
    out.need = out.softwareOnly ? least : need;
    out.addressSpace = limit == RLIM_INFINITY ? 0 : std::size_t(limit);
    out.arenas = fitArenas(limit, out.need, c);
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
