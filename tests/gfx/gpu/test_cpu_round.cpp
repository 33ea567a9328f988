// The CPU loops' one division by 255: every form of it (a word, eight
// 16-bit lanes, sixteen) must give x / 255 rounded down over all the loops
// ask of it, products of two bytes; a form that rounds otherwise moves the
// soft copies and the wide loops off SDL's bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/gpu/round_internal.h"

namespace {

constexpr unsigned kMost = 255 * 255;

// Each form's quotients of 0 ... kMost, in that order; none where the
// processor lacks it.
std::vector<unsigned> plainForm() {
    std::vector<unsigned> q;
    for (unsigned x = 0; x <= kMost; ++x) q.push_back(gfx::detail::div255(x));
    return q;
}

#if defined(__SSE2__)
std::vector<unsigned> fourPixelForm() {
    std::vector<unsigned> q;
    alignas(16) std::uint16_t in[8], out[8];
    for (unsigned x = 0; x <= kMost; x += 8) {
        for (unsigned k = 0; k < 8; ++k) in[k] = std::uint16_t(x + k);
        _mm_store_si128(reinterpret_cast<__m128i*>(out),
                        gfx::detail::div255(_mm_load_si128(reinterpret_cast<const __m128i*>(in))));
        for (unsigned k = 0; k < 8 && x + k <= kMost; ++k) q.push_back(out[k]);
    }
    return q;
}
#endif

#if defined(TM_AVX2)
TM_AVX2_FN std::vector<unsigned> eightPixelForm() {
    std::vector<unsigned> q;
    if (!gfx::detail::hasAvx2()) return q;
    alignas(32) std::uint16_t in[16], out[16];
    for (unsigned x = 0; x <= kMost; x += 16) {
        for (unsigned k = 0; k < 16; ++k) in[k] = std::uint16_t(x + k);
        _mm256_store_si256(reinterpret_cast<__m256i*>(out),
                           gfx::detail::div255x8(_mm256_load_si256(reinterpret_cast<const __m256i*>(in))));
        for (unsigned k = 0; k < 16 && x + k <= kMost; ++k) q.push_back(out[k]);
    }
    return q;
}
#endif

TEST(Div255, EveryFormRoundsEveryProductOfTwoBytesDown) {
    const struct {
        const char* form;
        std::vector<unsigned> (*quotients)();
    } forms[] = {
        {"a word", plainForm},
#if defined(__SSE2__)
        {"eight lanes", fourPixelForm},
#endif
#if defined(TM_AVX2)
        {"sixteen lanes", eightPixelForm},
#endif
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        const std::vector<unsigned> q = f.quotients();
        if (q.empty()) continue;  // not on this processor
        ASSERT_EQ(q.size(), kMost + 1);
        for (unsigned x = 0; x <= kMost; ++x)
            if (q[x] != x / 255) FAIL() << x << " / 255 came out " << q[x];
    }
}

}  // namespace
