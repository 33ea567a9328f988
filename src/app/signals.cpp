#include "app/signals.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <new>

namespace app {

namespace {

// Written in signal context, read by the loop: only a volatile
// sig_atomic_t is safe to share that way.
volatile std::sig_atomic_t g_signals = 0;      // how many have arrived
volatile std::sig_atomic_t g_hurryStatus = 0;  // 128 + the second one's number

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A forked child writes its id where the parent's handler can read it: a
// page both share.
struct Shared {
    std::atomic<pid_t> child{0};
    std::atomic<int> stopped{0};  // a stop signal came while the guard lived
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "read in a signal handler");

Shared* g_shared = nullptr;
volatile std::sig_atomic_t g_guarded = 0;
pid_t g_parent = 0;

// In the child, right after fork. It dies with the parent; a parent gone
// already, or stopped before it could learn the child's id, ends it here.
void childAfterFork() {
    if (!g_guarded) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != g_parent) ::_exit(1);
    g_shared->child.store(::getpid());
    if (g_shared->stopped.load()) ::_exit(1);
}

void endGuardedChild() {
    if (!g_guarded) return;
    g_shared->stopped.store(1);
    if (const pid_t c = g_shared->child.load(); c > 0) ::kill(c, SIGKILL);
}

void onTerminationSignal(int sig) {
    endGuardedChild();
    // The records take a few milliseconds to write: a second signal waits
    // for them, a third does not.
    if (g_signals >= 2) std::_Exit(128 + sig);
    if (g_signals == 1) g_hurryStatus = 128 + sig;
    g_signals = g_signals + 1;
}

}  // namespace

void installTerminationHandlers() {
    struct sigaction sa {};
    sa.sa_handler = onTerminationSignal;
    sigemptyset(&sa.sa_mask);
    // One at a time: two signals close together must both be counted.
    for (int s : kStopSignals) sigaddset(&sa.sa_mask, s);
    // Restart interrupted calls: the loop notices the flag at the end of the
    // frame anyway.
    sa.sa_flags = SA_RESTART;
    for (int s : kStopSignals) sigaction(s, &sa, nullptr);
}

bool terminationRequested() { return g_signals != 0; }

ChildrenEndWithUs::ChildrenEndWithUs() {
    if (!g_shared) {
        void* page = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED || ::pthread_atfork(nullptr, nullptr, childAfterFork) != 0) return;
        g_shared = new (page) Shared;
    }
    g_shared->child.store(0);
    g_shared->stopped.store(terminationRequested() ? 1 : 0);
    g_parent = ::getpid();
    g_guarded = 1;
}

ChildrenEndWithUs::~ChildrenEndWithUs() {
    g_guarded = 0;
    if (g_shared) g_shared->child.store(0);
}

int hurriedExitStatus() { return g_hurryStatus; }

namespace {
void onFileTooLarge(int) {}
}  // namespace

void surviveFileSizeLimit() {
    struct sigaction sa {};
    sa.sa_handler = onFileTooLarge;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &sa, nullptr);
}

void ignoreBrokenPipes() {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGPIPE, &sa, nullptr);
}

}  // namespace app
