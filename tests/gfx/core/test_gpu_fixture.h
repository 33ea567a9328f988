// A hidden window, its renderer and a bound GPU layer for one test, under
// whatever video driver the test group chose (dummy or offscreen).
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>

#include "gfx/core/gpu.h"

namespace gputest {

inline constexpr int kWinW = 64, kWinH = 64;

class GpuTest : public ::testing::Test {
protected:
    GpuTest() = default;
    // Another window size, or renderer flags (e.g. SDL_RENDERER_SOFTWARE).
    GpuTest(int w, int h, Uint32 flags) : winW_(w), winH_(h), flags_(flags) {}

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("gpu", 0, 0, winW_, winH_, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, flags_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        gfx::gpuSetScale(1);
        gfx::gpuInit(renderer_);
        gfx::gpuBeginFrame();
    }

    void TearDown() override {
        gfx::gpuRecordStop();
        gfx::gpuShutdown();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void clear(Uint8 r, Uint8 g, Uint8 b) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
        SDL_RenderClear(renderer_);
    }

    // The frame's pixel at (x, y) as 0xRRGGBB.
    unsigned pixel(int x, int y) {
        Uint32 v = 0;
        SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &v, 4), 0)
            << SDL_GetError();
        return v & 0xFFFFFF;
    }

    int winW_ = kWinW, winH_ = kWinH;
    Uint32 flags_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Painter context: one straight colour 0xRRGGBB at an alpha, over all.
struct Fill {
    unsigned rgb = 0xFFFFFF;
    double alpha = 1;
};

inline void paintFill(cairo_t* cr, void* ctx) {
    const Fill& f = *static_cast<const Fill*>(ctx);
    cairo_set_source_rgba(cr, (f.rgb >> 16 & 0xFF) / 255.0, (f.rgb >> 8 & 0xFF) / 255.0,
                          (f.rgb & 0xFF) / 255.0, f.alpha);
    cairo_paint(cr);
}

inline SDL_Texture* solid(const char* key, unsigned rgb, double alpha = 1, int w = 8, int h = 8) {
    Fill f{rgb, alpha};
    return gfx::gpuTexture(key, w, h, paintFill, &f);
}

}  // namespace gputest
