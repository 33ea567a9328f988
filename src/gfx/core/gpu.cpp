#include "gfx/core/gpu.h"

#include <cmath>

namespace gfx {

// stub: no texture cache, no painter threads, no blits yet; only the frame
// bookkeeping the main loop needs.
namespace {
SDL_Renderer* sRenderer = nullptr;
double sScale = 1.0;
int sDrawCalls = 0;
}  // namespace

void gpuInit(SDL_Renderer* renderer) { sRenderer = renderer; }
void gpuShutdown() { sRenderer = nullptr; }
SDL_Renderer* gpuRenderer() { return sRenderer; }
void gpuSetScale(double scale) { sScale = (scale > 0 && std::isfinite(scale)) ? scale : 1.0; }
double gpuScale() { return sScale; }
void gpuBeginFrame() { sDrawCalls = 0; }
int gpuDrawCalls() { return sDrawCalls; }
void gpuPumpAsync(int) {}

}  // namespace gfx
