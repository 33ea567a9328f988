// First paint of every insect body of the ten worlds (insect_first_paint.h).
// Run one world with --benchmark_filter='W1-' (world 0); the summary after
// the table gives its total, its worst five and any play-size body over
// 4 ms at device scale 2.
#include "art/insects/insects.h"
#include "insect_first_paint.h"

int main(int argc, char** argv) {
    using LookFn = gfx::InsectLook (*)(int);
    const LookFn worlds[] = {gfx::insectLookW0, gfx::insectLookW1, gfx::insectLookW2, gfx::insectLookW3,
                             gfx::insectLookW4, gfx::insectLookW5, gfx::insectLookW6, gfx::insectLookW7,
                             gfx::insectLookW8, gfx::insectLookW9};
    for (int w = 0; w < 10; ++w) insectfirst::registerWorld(w, worlds[w]);
    return insectfirst::runMain(argc, argv);
}
