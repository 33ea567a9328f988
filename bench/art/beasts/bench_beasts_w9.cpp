// First paint of Rez Ivada Ruzud's beasts at their size on the field (view
// scale 1.35, the play field at 1080 lines), device scale 1 and 2, the
// heaviest first: the hydra (some 400 shaded scales on body, legs, necks
// and heads), the swarm queen (400 units across: 70 glowing spots, a
// spiked crest, two pairs of laced wings) and the anteater (some 1,200 fur
// strokes and long fringes); then the other seven.
#include <benchmark/benchmark.h>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

firstpaint::Sprite beast(const char* name, int index) {
    return {.name = name, .painter = gfx::beastPainter(index), .a = 0, .size = game::beastFor(index).size};
}

[[maybe_unused]] const bool kRegistered = firstpaint::registerAll(
    "HiveBeastFirstPaint",
    {beast("hydra", 97), beast("swarmqueen", 99), beast("anteater", 90), beast("shrew", 91), beast("woodpecker", 92),
     beast("swallow", 93), beast("mantisshrimp", 94), beast("pangolin", 95), beast("aardvark", 96),
     beast("frogking", 98)});

}  // namespace
