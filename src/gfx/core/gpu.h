// GPU layer over the SDL renderer: named-texture cache, frame counters.
// Main thread only.
#pragma once

struct SDL_Renderer;

namespace gfx {

void gpuInit(SDL_Renderer* renderer);
void gpuShutdown();
SDL_Renderer* gpuRenderer();

// Device pixels per logical pixel; values <= 0 or NaN set 1.
void gpuSetScale(double scale);
double gpuScale();

void gpuBeginFrame();
int gpuDrawCalls();

// Uploads at most budget finished background paints.
void gpuPumpAsync(int budget);

}  // namespace gfx
