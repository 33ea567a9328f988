// First paint of each sprite painter, as a cache miss pays it: a fresh
// ARGB32 surface of 64, 128 or 256 pixels, the sprite transform, the paint.
// The fireball (two 4-octave noise sums per pixel) is the one to watch.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "gfx/core/sprites.h"
#include "gfx/play/dragonfly.h"

namespace {

// The life badge carries the play layer's dragonfly, as in the game.
[[maybe_unused]] const bool kDragonfly = (gfx::setDragonflyPainter(gfx::paintDragonflyStill), true);

struct Painter {
    const char* name;
    gfx::SpritePainter paint;
    int a, b;
    double extent;
};

// One representative picture per painter; the busiest variant where they differ.
const Painter kPainters[] = {
    {"glow", gfx::paintGlow, 0, 0, 64},
    {"light", gfx::paintLight, 0, 0, 64},
    {"spark", gfx::paintSpark, 0, 0, 64},
    {"ring", gfx::paintRing, 0, 0, 128},
    {"smoke", gfx::paintSmoke, 1, 0, 64},
    {"dust", gfx::paintDust, 2, 0, 64},
    {"swirl", gfx::paintSwirl, 1, 0, 64},
    {"debris", gfx::paintDebris, 0, 0, 24},
    {"fireball", gfx::paintFireball, 0, 0, 64},
    {"beam", gfx::paintBeam, 0, 0, 64},
    {"wave", gfx::paintWaveArc, 0, 0, 128},
    {"item_capsule", gfx::paintItem, 0, 3, 40},
    {"item_life", gfx::paintItem, 7, 0, 40},
    {"item_crystal", gfx::paintItem, 10, 0, 40},
    {"shot_missile", gfx::paintShot, 4, 0, 64},
    {"shot_sickle", gfx::paintShot, 8, 0, 64},
    {"opt", gfx::paintOption, 2, 0, 30},
    {"enemy_carrier", gfx::paintEnemy, 1, 3, 64},
    {"enemy_spore", gfx::paintEnemy, 2, 3, 42},
    {"enemy_rock", gfx::paintEnemy, 3, 3, 86},
    {"pup", gfx::paintArmadilloPup, 0, 0, 48},
    {"googly", gfx::paintGoogly, 0, 0, 24},
    {"starfish_body", gfx::paintSpinStar, 0, 0xE0604A, 120},
    {"bul_orb", gfx::paintBulletCore, 1, 0, 32},
    {"bul_seed", gfx::paintBulletCore, 17, 3, 32},
    {"bul_pod", gfx::paintBulletCore, 23, 2, 32},
};

void BM_SpriteFirstPaint(benchmark::State& state) {
    const Painter& p = kPainters[state.range(0)];
    const int px = static_cast<int>(state.range(1));
    state.SetLabel(p.name);
    for (auto _ : state) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
        cairo_t* cr = cairo_create(s);
        const cairo_status_t st = gfx::paintSprite(cr, p.paint, p.a, p.b, p.extent, px, px);
        cairo_surface_flush(s);
        benchmark::DoNotOptimize(st);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    state.SetItemsProcessed(state.iterations() * px * px);
}

void painterArgs(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < static_cast<int>(sizeof kPainters / sizeof kPainters[0]); ++i)
        for (int px : {64, 128, 256}) b->Args({i, px});
}
BENCHMARK(BM_SpriteFirstPaint)->Apply(painterArgs)->Unit(benchmark::kMicrosecond);

}  // namespace
