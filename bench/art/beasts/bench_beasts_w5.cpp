// First paint of the Volcano World's heaviest pictures at their size on the
// field (view scale 1.35, the play field at 1080 lines), device scale 1 and
// 2: the cerberus (8,566 fur grid points besides its legs' and three hound
// heads), the fire bull (5,269), the fire panther (its rosettes and five fur
// passes) and the phoenix (some 250 feathers and its flames); the basilisk's
// head and the salamander's segment for the serpents.
#include <benchmark/benchmark.h>

#include "art/beasts/beasts.h"
#include "art/first_paint.h"
#include "game/bestiary.h"

namespace {

firstpaint::Sprite beast(const char* name, int slot, int a = 0) {
    const int index = 50 + slot;
    return {.name = name, .painter = gfx::beastPainterW5(slot), .a = a, .size = game::beastFor(index).size};
}

[[maybe_unused]] const bool kRegistered = firstpaint::registerAll(
    "VolcanoBeastFirstPaint", {beast("cerberus", 7), beast("firebull", 5), beast("firepanther", 8),
                               beast("phoenix", 9), beast("basilisk", 4), beast("salamandersegment", 0, 1)});

}  // namespace
