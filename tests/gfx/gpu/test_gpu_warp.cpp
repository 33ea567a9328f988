// Bending creatures' meshes drawn by the layer itself on the CPU renderer:
// every byte of the window, the spare one included, must be what SDL's
// geometry call leaves, for each blend, tint, alpha, angle and cut; the
// runs SDL must draw are left to it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "test_both_loops.h"
#include "test_gpu_fixture.h"

namespace {

constexpr int kW = 160, kH = 120;

// A creature-like picture: a translucent body of several colours on a
// clear ground, with opaque stripes and a clear hole.
void paintCreature(cairo_t* cr, void*) {
    cairo_pattern_t* body = cairo_pattern_create_radial(24, 22, 2, 24, 24, 22);
    cairo_pattern_add_color_stop_rgba(body, 0, 1, 0.9, 0.2, 1);
    cairo_pattern_add_color_stop_rgba(body, 0.6, 0.2, 0.5, 0.9, 0.7);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.8, 0.1, 0.4, 0.05);
    cairo_set_source(cr, body);
    cairo_arc(cr, 24, 24, 22, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_set_source_rgba(cr, 0.1, 0.6, 0.2, 1);
    for (int i = 0; i < 5; ++i) cairo_rectangle(cr, 4 + 9 * i, 10, 3, 28);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, 30, 18, 5, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Bends the whole grid, so no two triangles make an upright rectangle.
void wave(double u, double v, const void*, double* dx, double* dy) {
    *dx = 0.08 * std::sin(5 * v + 0.3);
    *dy = 0.06 * std::sin(4 * u);
}

// Bends only the right half: the left half's cells stay upright
// rectangles when unturned, which SDL copies as rectangles.
void halfWave(double u, double v, const void*, double* dx, double* dy) {
    if (u > 0.5) {
        *dx = 0.05 * std::sin(7 * v);
        *dy = 0.04 * (u - 0.5);
    }
}

// Bends only up and down: the texels step across a row by a fraction of
// few digits, so now and then a quotient lands exactly on a whole texel,
// where a remainder equal to the divisor must carry.
void sway(double u, double, const void*, double*, double* dy) { *dy = 0.05 * std::sin(6 * u); }

class Warp : public gputest::GpuTest {
protected:
    Warp() : GpuTest(kW, kH, SDL_RENDERER_SOFTWARE) {}

    void SetUp() override {
        GpuTest::SetUp();
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        // Otherwise the layer leaves every mesh to SDL and nothing here is tested.
        ASSERT_TRUE(s && s->format->format == SDL_PIXELFORMAT_RGB888);
        creature_ = gfx::gpuTexture("warp/creature", 48, 48, paintCreature, nullptr);
        ASSERT_NE(creature_, nullptr);
        // The same creature painted large: drawn small, a pixel's step
        // crosses several texels and their remainders carry often.
        big_ = gfx::gpuTexture("warp/big", 240, 200, [](cairo_t* cr, void*) {
            cairo_scale(cr, 5, 4);
            paintCreature(cr, nullptr);
        }, nullptr);
        ASSERT_NE(big_, nullptr);
    }
    void TearDown() override {
        gfx::gpuOwnBlending(true);
        GpuTest::TearDown();
    }

    // Every byte of the window after a background of stripes was laid and
    // draw() ran, drawn by the layer (own) or by SDL.
    template <class Draw>
    std::vector<std::uint8_t> after(bool own, Draw&& draw) {
        gfx::gpuOwnBlending(own);
        const auto stripe = [](int x, int y) {
            return gputest::mixBits(static_cast<std::uint32_t>(x / 3 + 57 * (y / 4)));
        };
        return windowBytesAfter(stripe, draw);
    }

    SDL_Texture* creature_ = nullptr;
    SDL_Texture* big_ = nullptr;
};

// The layer's meshes gather texels on a wide path: both ways.
using WarpLoops = gputest::BothLoops<Warp>;
TM_BOTH_LOOPS(WarpLoops);

TEST_P(WarpLoops, MeshesLeaveSdlsPixels) {
    using gfx::WarpBlend;
    struct Case {
        const char* note;
        WarpBlend blend;
        unsigned rgb;
        double alpha, angle, cx, cy, size;
        gfx::WarpFn warp;
        int grid;
        SDL_Rect clip;      // empty: none
        SDL_Rect viewport;  // empty: the whole window
        bool big = false;   // the large picture instead of the creature
    };
    const Case cases[] = {
        {"normal, opaque, bent and turned", WarpBlend::Normal, 0, 1, 23, 80, 60, 70, wave, 8, {}, {}},
        {"normal, faded", WarpBlend::Normal, 0, 0.45, -70, 70, 50, 60, wave, 12, {}, {}},
        {"normal, nearly gone", WarpBlend::Normal, 0, 0.02, 140, 90, 60, 80, wave, 6, {}, {}},
        {"additive, red at half", WarpBlend::Additive, 0xFF2000, 0.5, 200, 80, 60, 90, wave, 10, {}, {}},
        {"additive, white in full", WarpBlend::Additive, 0xFFFFFF, 1, 10, 75, 65, 64, wave, 4, {}, {}},
        {"shadow, black", WarpBlend::Shadow, 0x000000, 0.4, 5, 82, 58, 72, wave, 8, {}, {}},
        {"shadow, tinted blue", WarpBlend::Shadow, 0x3080FF, 0.8, -45, 80, 60, 66, wave, 9, {}, {}},
        {"past the left and top edges", WarpBlend::Normal, 0, 0.7, 33, 8, 6, 70, wave, 8, {}, {}},
        {"past the right and bottom edges", WarpBlend::Additive, 0x80FF80, 0.9, 71, 150, 112, 70, wave, 8, {}, {}},
        {"larger than the window", WarpBlend::Normal, 0, 1, 3, 80, 60, 260, wave, 32, {}, {}},
        {"under a clip", WarpBlend::Shadow, 0xC04010, 0.6, 17, 80, 60, 80, wave, 8, {40, 30, 70, 50}, {}},
        {"under a clip off the window", WarpBlend::Normal, 0, 0.6, 0, 80, 60, 64, nullptr, 8, {170, 130, 20, 20}, {}},
        {"in a viewport", WarpBlend::Normal, 0, 0.8, -12, 40, 30, 70, wave, 8, {}, {25, 18, 110, 90}},
        {"swaying: a row's texels land on whole steps", WarpBlend::Normal, 0, 1, 0, 80, 60, 80, sway, 3, {}, {}},
        {"swaying, turned a little", WarpBlend::Additive, 0xFFFFFF, 0.8, 7, 80, 60, 100, sway, 8, {}, {}},
        {"one cell", WarpBlend::Normal, 0, 1, 37, 80, 60, 50, wave, 1, {}, {}},
        {"unbent, unturned: SDL's rectangles", WarpBlend::Normal, 0, 0.6, 0, 80, 60, 64, nullptr, 8, {}, {}},
        {"half bent: rectangles among triangles", WarpBlend::Additive, 0x40A0FF, 0.7, 0, 80, 60, 64, halfWave, 8,
         {}, {}},
        {"a quarter turn: rectangles again", WarpBlend::Shadow, 0x202020, 0.5, 90, 80, 60, 64, nullptr, 4, {}, {}},
        {"a large picture drawn small, long spans", WarpBlend::Normal, 0, 1, 29, 80, 60, 110, wave, 1, {}, {}, true},
        {"a large picture drawn small, tinted", WarpBlend::Shadow, 0x40C0FF, 0.7, -61, 75, 62, 96, wave, 2, {}, {},
         true},
        {"a large picture, added, wider than the window", WarpBlend::Additive, 0xFFC080, 0.9, 11, 80, 60, 220, sway,
         3, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto draw = [&] {
            within(c.viewport, c.clip, [&] {
                gfx::gpuBlitWarped(c.big ? big_ : creature_, c.cx, c.cy, c.size, c.size, c.angle, c.blend, c.rgb,
                                   c.alpha, c.warp, nullptr, c.grid);
            });
        };
        const std::vector<std::uint8_t> sdl = after(false, draw);
        EXPECT_EQ(gputest::firstDifference(after(true, draw), sdl), -1);
    }
}

// Who draws a mesh: the layer where SDL's bytes can be had without SDL,
// SDL everywhere else.
TEST_P(WarpLoops, OursOnlyWhereSdlWouldDrawTheSame) {
    std::vector<SDL_Vertex> mesh;
    std::vector<int> idx;
    gfx::buildWarpMesh(80, 60, 64, 64, 25, 1, SDL_Color{200, 200, 200, 200}, wave, nullptr, 6, mesh, idx);
    std::vector<SDL_Vertex> twoColours = mesh;
    twoColours[9].color.g = 10;
    std::vector<SDL_Vertex> farOff = mesh;
    farOff[3].position.x = 5000;
    SDL_Texture* still = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    SDL_Texture* modded = gfx::gpuTexture("warp/modded", 16, 16, paintCreature, nullptr);
    SDL_Texture* multiplied = gfx::gpuTexture("warp/multiplied", 16, 16, paintCreature, nullptr);
    ASSERT_TRUE(still && modded && multiplied);
    SDL_SetTextureAlphaMod(modded, 100);
    SDL_SetTextureBlendMode(multiplied, SDL_BLENDMODE_MOD);
    const struct {
        const char* note;
        SDL_Texture* texture;
        const std::vector<SDL_Vertex>* vertices;
        bool ours;
    } cases[] = {
        {"a readable picture, one colour", creature_, &mesh, true},
        {"a triangle of two colours", creature_, &twoColours, false},
        {"a corner 5000 pixels out", creature_, &farOff, false},
        {"a picture that cannot be read", still, &mesh, false},
        {"a picture with its own alpha", modded, &mesh, false},
        {"a blend the layer does not do", multiplied, &mesh, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(gfx::gpuBlitTriangles(renderer_, c.texture, c.vertices->data(), static_cast<int>(c.vertices->size()),
                                        idx.data(), static_cast<int>(idx.size())),
                  c.ours);
    }
    gfx::gpuOwnBlending(false);
    EXPECT_FALSE(gfx::gpuBlitTriangles(renderer_, creature_, mesh.data(), static_cast<int>(mesh.size()), idx.data(),
                                       static_cast<int>(idx.size())));
    gfx::gpuOwnBlending(true);
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 64, 64);
    ASSERT_NE(target, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    EXPECT_FALSE(gfx::gpuBlitTriangles(renderer_, creature_, mesh.data(), static_cast<int>(mesh.size()), idx.data(),
                                       static_cast<int>(idx.size())));
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(still);
}

}  // namespace
