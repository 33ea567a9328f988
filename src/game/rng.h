// The simulation's random generator: xorshift64*. Every random choice of a
// level comes from its world's generator, so a level replays identically
// from the same seed and inputs. Painters never use it.
#pragma once

#include <cstdint>

namespace game {

struct Rng {
    std::uint64_t state = 1;

    Rng() = default;
    explicit Rng(std::uint64_t seed) { reseed(seed); }

    void reseed(std::uint64_t seed) {
        state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
        if (state == 0) state = 1;
        next();  // the first output is thrown away
    }

    std::uint64_t next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }

    // [0, 1) from the top 53 bits.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Below n; n must be positive.
    std::uint64_t below(std::uint64_t n) { return next() % n; }

    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
};

}  // namespace game
