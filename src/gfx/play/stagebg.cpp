// stub: the stage ground is its world's base colour until the ground tiles,
// parallax layers and moods land.
#include "gfx/play/stagebg.h"

#include <algorithm>

#include "game/field.h"
#include "gfx/core/gpu.h"

namespace gfx {

namespace {

unsigned baseColor(int world) {
    static constexpr unsigned c[] = {0x125f88, 0xd0ac72, 0x14161e, 0x04050c, 0xc8e0f0,
                                     0x241a18, 0x2a5a2a, 0x3a4250, 0xd09a60, 0x241a2e};
    return c[std::clamp(world, 0, 9)];
}

}  // namespace

void drawStageGround(const View& v, int world, int /*level*/, double /*scroll*/) {
    gpuFillRect((v.camX - 40) * v.scale + v.ox, (v.camY - 40) * v.scale + v.oy,
                (game::kFieldW + 80) * v.scale, 880 * v.scale, baseColor(world), 1);
}

void dropStageTiles() { gpuDropPrefix("bg:"); }

bool stageTilesReady(const View&, int, double) { return true; }
void drawStageLowLayer(const View&, int, double) {}
void drawStageHighLayer(const View&, int, double) {}
void drawMood(const View&, int, int, double) {}

}  // namespace gfx
