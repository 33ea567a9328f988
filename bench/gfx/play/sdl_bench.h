// A hidden window of a given size on SDL's software renderer without a
// display, with the GPU layer bound, for the play-field benchmarks.
#pragma once

#include <SDL.h>

#include "gfx/gpu/gpu.h"

namespace benchsdl {

struct Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Sdl(int w, int h, double gpuScale = 1) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
        gfx::gpuSetScale(gpuScale);
        gfx::gpuInit(renderer);
    }
    ~Sdl() {
        gfx::gpuShutdown();
        gfx::gpuSetScale(1);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

}  // namespace benchsdl
