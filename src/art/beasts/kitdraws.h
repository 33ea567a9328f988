// Counting hook of the beast painter kits' random generators. The order and
// number of draws are part of every picture; while a test points
// beastKitDraws at a counter, each number a kit's generator draws on that
// thread adds one. The game never sets it.
#pragma once

namespace gfx {

extern thread_local long* beastKitDraws;

inline void countKitDraw() {
    if (beastKitDraws) ++*beastKitDraws;
}

}  // namespace gfx
