// From a beast index to its painter, through one selector per world, and the
// two per-beast look switches the callers of the painters need.
#include <cstring>

#include "art/beasts/beasts.h"
#include "art/beasts/kitdraws.h"
#include "game/bestiary.h"

namespace gfx {

thread_local constinit int beastLostMask = 0;
thread_local constinit long* beastKitDraws = nullptr;

namespace {

using Selector = SpritePainter (*)(int slot);

constexpr Selector kWorlds[10] = {beastPainterW0, beastPainterW1, beastPainterW2, beastPainterW3,
                                  beastPainterW4, beastPainterW5, beastPainterW6, beastPainterW7,
                                  beastPainterW8, beastPainterW9};

bool keyIs(int beast, const char* key) { return std::strcmp(game::beastFor(beast).key, key) == 0; }

}  // namespace

SpritePainter beastPainter(int beast) {
    // Both truncate toward zero: -9..-1 reach world 0 with a negative slot,
    // which its selector answers with its tenth painter.
    const int slot = beast % 10;
    if (beast < -9) return beastPainterW0(slot);
    if (beast > 99) return beastPainterW9(slot);
    return kWorlds[beast / 10](slot);
}

int beastFightVariant(int beast) { return keyIs(beast, "beast.starurchin") ? 3 : 0; }

bool beastCutsSelf(int beast) { return keyIs(beast, "beast.nautilus"); }

}  // namespace gfx
