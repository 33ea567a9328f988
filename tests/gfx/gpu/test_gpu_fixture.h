// A hidden window, its renderer and a bound GPU layer for one test, under
// whatever video driver the test group chose (dummy or offscreen).
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"

namespace gputest {

inline constexpr int kWinW = 64, kWinH = 64;

// Scrambled bits for backgrounds no blend can pass by accident.
inline std::uint32_t mixBits(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    return x ^ (x >> 16);
}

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

    // The whole window opaque and every pixel its own colour (mixBits from
    // seed on), unclipped: whatever a blend or an add makes shows.
    void scramble(unsigned seed) {
        std::vector<Uint32> px(static_cast<std::size_t>(winW_) * winH_);
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = mixBits(static_cast<unsigned>(i) + seed) | 0xFF000000u;
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, winW_, winH_);
        ASSERT_NE(t, nullptr);
        SDL_UpdateTexture(t, nullptr, px.data(), winW_ * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, t, nullptr, nullptr);
        SDL_DestroyTexture(t);
    }

    // Every pixel of the frame as 0xAARRGGBB.
    std::vector<Uint32> frame() {
        std::vector<Uint32> px(static_cast<std::size_t>(winW_) * winH_);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), winW_ * 4), 0)
            << SDL_GetError();
        return px;
    }

    // Whether SDL draws on a GPU here (the offscreen driver gives Mesa).
    bool onGpu() const {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_, &info);
        return std::string(info.name) != "software";
    }

    // Every byte of the window surface, the spare one included, after it
    // was laid with stripe(x, y) and draw() ran. CPU renderer only: the
    // layer draws into that surface itself.
    template <class Stripe, class Draw>
    std::vector<std::uint8_t> windowBytesAfter(Stripe stripe, Draw draw) {
        SDL_RenderFlush(renderer_);
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) row[x] = stripe(x, y);
        }
        draw();
        SDL_RenderFlush(renderer_);
        const auto* px = static_cast<const std::uint8_t*>(s->pixels);
        return {px, px + static_cast<std::size_t>(s->pitch) * s->h};
    }

    // draw() inside a viewport and under a clip (w 0: none), neither left
    // behind.
    template <class Draw>
    void within(const SDL_Rect& viewport, const SDL_Rect& clip, Draw&& draw) {
        if (viewport.w > 0) SDL_RenderSetViewport(renderer_, &viewport);
        if (clip.w > 0) SDL_RenderSetClipRect(renderer_, &clip);
        draw();
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderSetViewport(renderer_, nullptr);
    }

    int winW_ = kWinW, winH_ = kWinH;
    Uint32 flags_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Where a table's calls draw.
struct Place {
    const char* note;
    SDL_Rect clip;      // w 0: none
    SDL_Rect viewport;  // w 0: the whole window
};

// The whole of a side x side target in 4 x 4 cells of scrambled opaque
// colours, clip off, so that no blend passes by accident.
inline void fillScrambled(SDL_Renderer* r, int side) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (int y = 0; y < side; y += 4)
        for (int x = 0; x < side; x += 4) {
            const std::uint32_t c = mixBits(std::uint32_t(y * side + x));
            SDL_SetRenderDrawColor(r, c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF, 255);
            const SDL_Rect cell{x, y, 4, 4};
            SDL_RenderFillRect(r, &cell);
        }
}

// A 16 x 16 picture, every texel its own colour and alpha up to the rim
// (ctx: an unsigned seed), so that a copy drawn out of turn, with another's
// state or sampling a neighbour's texels shows.
inline void paintSpeckled(cairo_t* cr, void* ctx) {
    const unsigned seed = *static_cast<const unsigned*>(ctx);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t c = mixBits(seed * 977 + std::uint32_t(y * 16 + x));
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_set_source_rgba(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                  0.35 + (c >> 24) / 400.0);
            cairo_fill(cr);
        }
}

// The first differing byte, or -1.
inline long firstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size()) return 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return -1;
}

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
