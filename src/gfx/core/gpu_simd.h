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

namespace gfx::detail {

inline bool hasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

}  // namespace gfx::detail
#endif
