// First paint of every piece of the raccoon with its pack, the lying cat
// (its body strokes 4,660 hairs) and the crow at the size the play field
// asks for it (view scale 1.35, device scale 1 and 2). The pieces are
// painted during the fight, on the main thread, the first time each shows.
#include <benchmark/benchmark.h>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"

namespace {

[[maybe_unused]] const bool kRegistered = firstpaint::registerAll(
    "Alley", {
                 {.name = "RaccoonBody", .painter = gfx::paintRaccoonProfile, .a = 0, .size = 230},
                 {.name = "RaccoonFrontLeg", .painter = gfx::paintRaccoonProfile, .a = 1, .size = 56},
                 {.name = "RaccoonHindLeg", .painter = gfx::paintRaccoonProfile, .a = 2, .size = 56},
                 {.name = "RaccoonTail", .painter = gfx::paintRaccoonProfile, .a = 3, .size = 120},
                 {.name = "Pack", .painter = gfx::paintRaccoonPack, .a = 0, .size = 80},
                 {.name = "PackLid", .painter = gfx::paintRaccoonPack, .a = 1, .size = 80},
                 {.name = "PackTube", .painter = gfx::paintRaccoonPack, .a = 2, .size = 80},
                 {.name = "CatBody", .painter = gfx::paintCatLying, .a = 0, .size = 520},
                 {.name = "CatHead", .painter = gfx::paintCatLying, .a = 1, .size = 240},
                 {.name = "CatPupil", .painter = gfx::paintCatLying, .a = 2, .size = 24},
                 {.name = "CatMouth", .painter = gfx::paintCatLying, .a = 3, .size = 240},
                 {.name = "CrowBody", .painter = gfx::paintCrowProfile, .a = 0, .size = 220},
                 {.name = "CrowHead", .painter = gfx::paintCrowProfile, .a = 1, .size = 180},
                 {.name = "CrowLegs", .painter = gfx::paintCrowProfile, .a = 2, .size = 80},
                 {.name = "CrowWing", .painter = gfx::paintCrowProfile, .a = 3, .size = 200},
             });

}  // namespace
