// First paint of the Cloud Sea's heaviest pictures at their size on the
// field (view scale 1.35, the play field at 1080 lines), device scale 1 and
// 2: the hummingbird (572 shaded scales under two wings), the sky fish (349
// scales, 34 glowing fin rays), the cloud sheep (52 puffs over 52 shadows,
// 156 curls) and the storm ray (46 clouds, 140 sparkles, eight bolts).
#include <benchmark/benchmark.h>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

gfx::SpritePainter painterOf(int beast) { return gfx::beastPainter(beast); }
double sizeOf(int beast) { return game::beastFor(beast).size; }

[[maybe_unused]] const bool kRegistered = firstpaint::registerAll(
    "CloudSeaBeastFirstPaint", {
                                   {"hummingbird", painterOf(82), 0, sizeOf(82)},
                                   {"skyfish", painterOf(84), 0, sizeOf(84)},
                                   {"cloudsheep", painterOf(85), 0, sizeOf(85)},
                                   {"stormray", painterOf(89), 0, sizeOf(89)},
                               });

}  // namespace
