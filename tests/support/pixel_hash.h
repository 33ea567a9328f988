// FNV-1a over pixels, byte by byte from each pixel's low byte: same bytes,
// same hash, for pictures compared across paints and threads.
#pragma once

#include <cstdint>
#include <vector>

namespace testsupport {

inline std::uint64_t pixelHash(const std::vector<std::uint32_t>& px) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t v : px)
        for (int k = 0; k < 4; ++k) {
            h ^= (v >> (8 * k)) & 0xFFu;
            h *= 1099511628211ull;
        }
    return h;
}

}  // namespace testsupport
