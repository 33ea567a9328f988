/*
 * Reads the time from a replaceable function or the steady clock, and steps frame due times.
 */
#include "app/clock.h"

#include <atomic>
#include <chrono>

namespace app {

namespace {
std::atomic<double (*)()> g_clock{nullptr};
}

double nowSeconds() {
    if (double (*now)() = g_clock.load(std::memory_order_relaxed)) return now();
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point epoch = Clock::now();
    return std::chrono::duration<double>(Clock::now() - epoch).count();
}

double nextFrameDue(double due, double frameStart, double budget) {
    // With budget 0.02 and due 1.00, a start at 1.005 gives 1.02, while one at 1.03 gives 1.05.
    if (due <= 0 || frameStart - due >= budget) return frameStart + budget;
    return due + budget;
}

namespace testing {
void setClock(double (*now)()) { g_clock.store(now, std::memory_order_relaxed); }
}  // namespace testing

}  // namespace app
