#include "gfx/play/stagebg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/field.h"

namespace gfx {

namespace {

unsigned baseColor(int world) {
    static constexpr unsigned c[] = {0x125f88, 0xd0ac72, 0x14161e, 0x04050c, 0xc8e0f0,
                                     0x241a18, 0x2a5a2a, 0x3a4250, 0xd09a60, 0x241a2e};
    return c[std::clamp(world, 0, 9)];
}

std::string tileKey(int level, int tile, int w) {
    char key[48];
    std::snprintf(key, sizeof key, "bg:%d:%d:%d", level, tile, w);
    return key;
}

int tileWidth(const View& v) { return static_cast<int>(std::lround(gpuScale() * 600 * v.scale)); }
int tileHeight(const View& v) { return static_cast<int>(std::lround(gpuScale() * 400 * v.scale)); }
int lastVisibleTile(double scroll) { return static_cast<int>(std::floor((scroll + 840) / 400)); }
int firstVisibleTile(double scroll) { return static_cast<int>(std::floor((scroll - 40) / 400)); }

// The passed tiles still held for one level at one size: everything from
// `lowest` up is kept.
struct Passed {
    bool drop = true;
    int level = -1, w = 0, lowest = 0;
};

Passed& passed() {
    static Passed p;
    return p;
}

// Drops the tiles below first - 1. A tile still queued or being painted is
// kept for a later frame, so its finished picture cannot slip back into the
// cache unseen.
void dropPassed(int level, int w, int first) {
    Passed& p = passed();
    if (!p.drop) return;
    if (p.level != level || p.w != w) {
        p = {.drop = true, .level = level, .w = w, .lowest = first - 1};
        return;
    }
    int lowest = first - 1;
    for (int i = p.lowest; i < first - 1; ++i) {
        const std::string key = tileKey(level, i, w);
        if (gpuAsyncBusy(key))
            lowest = std::min(lowest, i);
        else
            gpuDrop(key);
    }
    p.lowest = std::max(p.lowest, lowest);
}

}  // namespace

GroundPainter groundPainter(int world) {
    static constexpr GroundPainter fns[] = {paintGroundW0, paintGroundW1, paintGroundW2, paintGroundW3,
                                            paintGroundW4, paintGroundW5, paintGroundW6, paintGroundW7,
                                            paintGroundW8, paintGroundW9};
    return fns[std::clamp(world, 0, 9)];
}

AsyncPainter stageTileJob(GroundPainter paint, int level, int tile, double scale) {
    return [paint, level, tile, scale](cairo_t* cr) {
        cairo_scale(cr, scale, scale);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        double deviceX = 1, deviceY = 1;
        cairo_surface_get_device_scale(cairo_get_target(cr), &deviceX, &deviceY);
        paint(cr, level, tile, 1 / (m.xx * deviceX));
    };
}

void setDropPassedTiles(bool on) { passed() = {.drop = on}; }

void drawStageGround(const View& v, int world, int level, double scroll) {
    const double s = v.scale;
    const int w = tileWidth(v), h = tileHeight(v);
    gpuFillRect((v.camX - 40) * s + v.ox, (v.camY - 40) * s + v.oy, (game::kFieldW + 80) * s, 880 * s,
                baseColor(world), 1);
    const int first = firstVisibleTile(scroll), last = lastVisibleTile(scroll);
    const double xoff = (game::kFieldW - 600) / 2;
    dropPassed(level, w, first);
    const GroundPainter paint = groundPainter(world);
    for (int i = first; i <= last + 3; ++i) {
        const std::string key = tileKey(level, i, w);
        gpuPaintAsync(key, w, h, stageTileJob(paint, level, i, s), i <= last);
        if (i > last || !gpuHas(key, w, h)) continue;
        SDL_Texture* tex = gpuTexture(key, w, h, nullptr, nullptr);
        // Half a pixel more than the tile hides the seams.
        const double top = (800 - (400.0 * (i + 1) - scroll) + v.camY) * s + v.oy, th = 400 * s + 0.5;
        gpuBlit(tex, (xoff + v.camX) * s + v.ox, top, 600 * s, th, 1);
        if (xoff <= 0) continue;
        // A field wider than a tile shows mirrored copies at its sides.
        for (double cx : {xoff - 300, xoff + 900})
            gpuBlitMirrored(tex, (cx + v.camX) * s + v.ox, top + th / 2, 600 * s, th, 0, true, 1);
    }
}

void dropStageTiles() {
    gpuDropPrefix("bg:");
    passed().level = -1;
}

bool stageTilesReady(const View& v, int level, double scroll) {
    const int w = tileWidth(v), h = tileHeight(v);
    for (int i = firstVisibleTile(scroll); i <= lastVisibleTile(scroll); ++i)
        if (!gpuHas(tileKey(level, i, w), w, h)) return false;
    return true;
}

// stub: no parallax layers and no moods yet.
void drawStageLowLayer(const View&, int, double) {}
void drawStageHighLayer(const View&, int, double) {}
void drawMood(const View&, int, int, double) {}

}  // namespace gfx
