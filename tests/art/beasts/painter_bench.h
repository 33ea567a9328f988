// The beast painters' bench: the shared painter bench and a counter of the
// beast kits' random draws. Header-only; pure cairo, no SDL.
#pragma once

#include "art/beasts/kitdraws.h"
#include "art/painter_bench.h"

namespace artbench {

// Counts the random numbers the painter kits draw on this thread while it
// lives.
class DrawCount {
public:
    DrawCount() { gfx::beastKitDraws = &n_; }
    ~DrawCount() { gfx::beastKitDraws = nullptr; }
    DrawCount(const DrawCount&) = delete;
    DrawCount& operator=(const DrawCount&) = delete;
    long operator()() const { return n_; }

private:
    long n_ = 0;
};

}  // namespace artbench
