// Writes interleaved stereo float frames as a 16-bit 48 kHz WAV, so the
// sounds the tests render can be checked with sox and looked at.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

inline bool writeWav(const std::string& path, const std::vector<float>& stereo) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // integer PCM
    u16(2);
    u32(48000);
    u32(48000 * 4);
    u16(4);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (float s : stereo) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        u16(static_cast<std::uint16_t>(v));
    }
    return static_cast<bool>(f);
}

// Where the rendered sounds go: <build>/audio-wav (made on demand).
inline std::string wavDir() { return std::string(TM_BINARY_DIR) + "/audio-wav"; }

}  // namespace audiotest
