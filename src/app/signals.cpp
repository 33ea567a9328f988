#include "app/signals.h"

#include <csignal>
#include <cstdlib>

namespace app {

namespace {

// Written in signal context, read by the loop: only a volatile
// sig_atomic_t is safe to share that way.
volatile std::sig_atomic_t g_signals = 0;      // how many have arrived
volatile std::sig_atomic_t g_hurryStatus = 0;  // 128 + the second one's number

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onTerminationSignal(int sig) {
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

int hurriedExitStatus() { return g_hurryStatus; }

void ignoreBrokenPipes() {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGPIPE, &sa, nullptr);
}

}  // namespace app
