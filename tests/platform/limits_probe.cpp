// Fits the limits it was started under as the game does, then says what
// it raised and how deep the main thread and a new thread can go. For
// tests that start it under a chosen limit.
#include <pthread.h>

#include <cstdio>
#include <string>
#include <thread>

#include "platform/limits.h"

namespace {

// kib KiB of stack, one KiB a frame; the array is used after the call, so
// no frame can be folded away.
__attribute__((noinline)) int deep(int kib) {
    volatile char frame[1024];
    frame[0] = char(kib);
    const int below = kib > 1 ? deep(kib - 1) : 0;
    return below + (frame[0] == char(kib) ? 1 : 0);
}

}  // namespace

// "gl" as the first argument plans a GL renderer the environment did not
// name, "named-gl" one it did; otherwise SDL's software renderer.
int main(int argc, char** argv) {
    platform::Plan plan;
    plan.cores = platform::usableCores();
    const std::string kind = argc > 1 ? argv[1] : "";
    plan.gl = kind == "gl" || kind == "named-gl";
    plan.named = kind == "named-gl";
    const platform::Limits limits = platform::fitLimits(plan);
    for (const std::string& r : limits.raised) std::printf("raised=%s\n", r.c_str());
    std::printf("shortfall=%s\n", limits.shortfall.c_str());
    std::printf("softwareOnly=%d\nneed=%zu\narenas=%d\n", limits.softwareOnly ? 1 : 0, limits.need, limits.arenas);
    if (!limits.shortfall.empty()) return 0;
    std::fflush(stdout);
    std::printf("main=%d\n", deep(2048));
    std::fflush(stdout);
    std::thread([] { std::printf("thread=%d\n", deep(2048)); }).join();
    return 0;
}
