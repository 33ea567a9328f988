// The build targets plain x86-64; where the processor has AVX2 the busiest
// loops take a wider path chosen at run time, lane for lane the arithmetic
// of the plain loops.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define TM_AVX2 1
#include <immintrin.h>
#define TM_AVX2_FN __attribute__((target("avx2")))
#endif

#include <atomic>

namespace gfx::detail {

// Cleared only by forcePlainLoops; read on any thread (painters, the second
// row thread), hence atomic.
inline std::atomic<bool>& wideAllowed() {
    static std::atomic<bool> allowed{true};
    return allowed;
}

// Test seam: on, every wide path takes its plain loop, so that the tests
// check the plain loops on a machine with AVX2 too. Off by default.
inline void forcePlainLoops(bool on) { wideAllowed().store(!on, std::memory_order_relaxed); }

#ifdef TM_AVX2
// True where the wide paths may run: the processor has AVX2 and the plain
// loops are not forced.
inline bool hasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has && wideAllowed().load(std::memory_order_relaxed);
}
#endif

}  // namespace gfx::detail
