#include "app/signals.h"

#include <csignal>
#include <cstdlib>

namespace app {

namespace {

// Written in signal context, read by the loop: only a volatile
// sig_atomic_t is safe to share that way.
volatile std::sig_atomic_t g_terminate = 0;

void onTerminationSignal(int sig) {
    if (g_terminate) std::_Exit(128 + sig);
    g_terminate = 1;
}

}  // namespace

void installTerminationHandlers() {
    struct sigaction sa {};
    sa.sa_handler = onTerminationSignal;
    sigemptyset(&sa.sa_mask);
    // Restart interrupted calls: the loop notices the flag at the end of the
    // frame anyway.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

bool terminationRequested() { return g_terminate != 0; }

void ignoreBrokenPipes() {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGPIPE, &sa, nullptr);
}

}  // namespace app
