// First paint of every piece of the hyena, the buffalo and the rat at the
// size the play field asks for it (view scale 1.35, device scale 1 and 2),
// and of the two portraits. The pieces are painted during the fight, on
// the main thread, the first time each shows.
#include <benchmark/benchmark.h>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"

namespace {

[[maybe_unused]] const bool kRegistered = firstpaint::registerAll(
    "Runners", {
                   {.name = "HyenaHead", .painter = gfx::paintHyenaHead, .a = 0, .size = 330},
                   {.name = "HyenaJaw", .painter = gfx::paintHyenaHead, .a = 1, .size = 330},
                   {.name = "HyenaMouth", .painter = gfx::paintHyenaHead, .a = 2, .size = 330},
                   {.name = "HyenaFang", .painter = gfx::paintHyenaFang, .a = 0, .size = 24, .density = 1.8},
                   {.name = "HyenaPortrait", .painter = gfx::hyenaPortrait, .a = 0, .size = 330},
                   {.name = "BuffaloBody", .painter = gfx::paintBisonBody, .a = 0, .size = 270},
                   {.name = "BuffaloHead", .painter = gfx::paintBisonBody, .a = 1, .size = 300},
                   {.name = "BuffaloHindLeg", .painter = gfx::paintBisonLeg, .a = 0, .size = 80},
                   {.name = "BuffaloForeLeg", .painter = gfx::paintBisonLeg, .a = 1, .size = 80},
                   {.name = "BuffaloPortrait", .painter = gfx::buffaloPortrait, .a = 0, .size = 270},
                   {.name = "RatBody", .painter = gfx::paintRatProfile, .a = 0, .size = 220},
                   {.name = "RatForeleg", .painter = gfx::paintRatProfile, .a = 1, .size = 50},
                   {.name = "RatHindLeg", .painter = gfx::paintRatProfile, .a = 2, .size = 50},
                   {.name = "RatTailDisc", .painter = gfx::paintRatProfile, .a = 4, .size = 20},
               });

}  // namespace
