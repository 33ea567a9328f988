// A hidden window the size of a small play field with a bound GPU layer,
// its pixels read back, hashed and written as PNG files into the build
// tree for a person to look at. Works under the dummy (software renderer)
// and the offscreen GL drivers.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"

namespace framefix {

class FrameTest : public ::testing::Test {
protected:
    int kW = 300, kH = 400;  // a subclass may set another size in its constructor

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("field", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        gfx::gpuSetScale(1);
        gfx::gpuInit(renderer_);
    }

    void TearDown() override {
        gfx::gpuShutdown();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void begin() {
        gfx::gpuBeginFrame();
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

    // The frame as 0xAARRGGBB words, row by row.
    std::vector<std::uint32_t> pixels() {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(kW) * kH);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4),
                  0)
            << SDL_GetError();
        for (auto& p : px) p |= 0xFF000000u;
        return px;
    }

    static std::uint64_t hash(const std::vector<std::uint32_t>& px) {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint32_t p : px) h = (h ^ p) * 1099511628211ull;
        return h;
    }

    // Distinct colours in the frame: a blank or flat frame has one or two.
    static std::size_t colours(const std::vector<std::uint32_t>& px) {
        std::vector<std::uint32_t> c(px);
        std::sort(c.begin(), c.end());
        return static_cast<std::size_t>(std::unique(c.begin(), c.end()) - c.begin());
    }

    // Writes build/shots/<name>-<group>.png and returns its path.
    static std::string writePng(const std::vector<std::uint32_t>& px, int w, int h,
                                const std::string& name) {
        const char* group = std::getenv("TM_TEST_GROUP");
        const std::filesystem::path dir = std::filesystem::path(TM_BINARY_DIR) / "shots";
        std::filesystem::create_directories(dir);
        const std::string path =
            (dir / (name + "-" + (group ? group : "x") + ".png")).string();
        std::vector<std::uint32_t> copy(px);
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(copy.data()), CAIRO_FORMAT_RGB24, w, h, w * 4);
        cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
        return path;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace framefix
