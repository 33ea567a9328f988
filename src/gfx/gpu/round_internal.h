// The rounding the CPU renderer's own loops share (cpu_blend.cpp,
// cpu_soft.cpp); not for other folders. Every loop that blends a channel
// divides by 255 through these: the soft copies stay within their bound of
// the exact ones only because both round alike, and the wide loops give the
// plain ones' bytes only because their lanes do.
#pragma once

#include "gfx/gpu/gpu_simd.h"

namespace gfx::detail {

// x / 255 rounded down, for x <= 255 * 255: exact there, and no division.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

#if defined(__SSE2__)
// The same on 16-bit lanes: the products and the rounding terms (at most
// 65280) stay below 2^16.
inline __m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// Each pixel's alpha lane copied into its four lanes.
inline __m128i alphaLanes(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

#if defined(TM_AVX2)
// x / 255 rounded down as the high half of x times 0x8081, over 2^7: exact
// for every 16-bit x, so div255's value wherever that one is exact (up to
// 255 * 255, all the loops ask), in half the instructions.
TM_AVX2_FN inline __m256i div255x8(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(short(0x8081))), 7);
}
#endif

}  // namespace gfx::detail
