// stub: the beast painters of world 8 are not all painted yet. Until each
// world's file has its painters, its selector hands out these labelled
// silhouettes: a body in the world's colour, the beast index in segment
// digits, the painted-in parts as marked discs, so a beast on the field can
// be told apart and its parts line up with the hit boxes.
#pragma once

#include <cairo.h>

#include <algorithm>

#include "gfx/core/sprites.h"

namespace gfx::placeholder {

// The silhouette of a beast index (variants 1 and 2 a satellite segment and
// tail); the nautilus leaves out the parts of beastLostMask, as its painter
// will.
void beast(cairo_t* cr, int variant, int beast);

// One painter per beast index, so every slot has a painter of its own.
template <int Beast>
void painter(cairo_t* cr, int a, int /*b*/) {
    beast(cr, a, Beast);
}

// The two kinds of world selector over these painters.
template <int World>
SpritePainter withFallback(int slot) {
    static constexpr SpritePainter kSlots[9] = {
        painter<World * 10 + 0>, painter<World * 10 + 1>, painter<World * 10 + 2>,
        painter<World * 10 + 3>, painter<World * 10 + 4>, painter<World * 10 + 5>,
        painter<World * 10 + 6>, painter<World * 10 + 7>, painter<World * 10 + 8>};
    return static_cast<unsigned>(slot) <= 8 ? kSlots[slot] : painter<World * 10 + 9>;
}
template <int World>
SpritePainter clamped(int slot) {
    static constexpr SpritePainter kSlots[10] = {
        painter<World * 10 + 0>, painter<World * 10 + 1>, painter<World * 10 + 2>,
        painter<World * 10 + 3>, painter<World * 10 + 4>, painter<World * 10 + 5>,
        painter<World * 10 + 6>, painter<World * 10 + 7>, painter<World * 10 + 8>,
        painter<World * 10 + 9>};
    return kSlots[std::clamp(slot, 0, 9)];
}

}  // namespace gfx::placeholder
