// Counting hook of the beast painter kits' random generators. The order and
// number of draws are part of every picture; while a test points
// beastKitDraws at a counter, each number a kit's generator draws on that
// thread adds one. The game never sets it.
#pragma once

namespace gfx {

// constinit: known to need no dynamic initialisation, it is reached
// directly rather than through a thread_local wrapper, whose address check
// the undefined-behaviour sanitizer build gets wrong after the linker relaxes
// the access (it reports a store to a null pointer).
extern thread_local constinit long* beastKitDraws;

inline void countKitDraw() {
    if (beastKitDraws) ++*beastKitDraws;
}

}  // namespace gfx
