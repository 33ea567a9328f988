#include "app/clock.h"

#include <chrono>

namespace app {

double nowSeconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point epoch = Clock::now();
    return std::chrono::duration<double>(Clock::now() - epoch).count();
}

double nextFrameDue(double due, double frameStart, double budget) {
    if (due <= 0 || frameStart - due >= budget) return frameStart + budget;
    return due + budget;
}

}  // namespace app
