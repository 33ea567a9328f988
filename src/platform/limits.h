// The resource limits the game starts under. A soft limit below what the
// game needs is raised as far as its hard limit allows; one the hard limit
// keeps too low refuses the start with a clear message instead of a crash
// somewhere deep inside a library (a thread that cannot start, a stack
// that overflows, a log that kills the game as it grows).
//
// The address space the game needs follows what it will run (the Plan
// main hands in): the renderer, the threads and the largest frame. The
// figures come from the game measured in a fight (tests/app/test_memory.cpp
// repeats it and holds the game to them).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// What the game will run, decided in main before anything starts.
struct Plan {
    // GL through a driver (Mesa's llvmpipe where there is no GPU: a
    // rasteriser thread and more per core, LLVM's maps) or SDL's software
    // renderer with the game's own compositor.
    bool gl = false;
    // The environment named the renderer: no other is taken instead.
    bool named = false;
    int cores = 1;        // usable cores (usableCores())
    int painters = 1;     // painter threads (gfx::gpuPainterThreads)
    // The CPU renderer's row helpers (gfx::gpuBandHelpers), started by the
    // software renderer only.
    int rowHelpers = 0;
    int woodHelpers = 0;  // the wood panel's band helpers at once (gfx::woodHelperThreads)
    // The largest frame the start asks for, in pixels: "--size", else full HD.
    long framePixels = 1920L * 1080;
};

// The address space (bytes) plan needs, threads' stacks included: the
// game's own on ownStack bytes, libraries' on defaultStack.
std::size_t addressSpaceNeed(const Plan& plan, std::size_t ownStack, std::size_t defaultStack);

struct Limits {
    // What was raised, one line each ("ulimit -s raised from 64 to 8192").
    std::vector<std::string> raised;
    // The first limit the game cannot start under, as a shell sets it and
    // with what is needed: "ulimit -u: 4 < 61". "" when there is none.
    std::string shortfall;
    bool stackShort = false;  // the shortfall is the stack: keep the refusal shallow
    // The plan's GL does not fit the address space, SDL's software renderer
    // does: the game takes that one.
    bool softwareOnly = false;
    // What the address space was judged against (bytes; 0: no limit).
    std::size_t addressSpace = 0, need = 0;
    // malloc's arenas kept to this many so that the limit holds data
    // rather than their reservations; 0: left as they are.
    int arenas = 0;
};

// The cores this process may run on.
int usableCores();

// Checks and raises the limits. Call first thing in main, before any
// thread exists and before anything deep runs: a raised stack limit holds
// for the main thread from then on and becomes the default of every
// thread made later. Prints nothing.
Limits fitLimits(const Plan& plan);

}  // namespace platform
