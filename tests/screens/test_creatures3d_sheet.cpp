// A contact sheet of the tunnel's 3D creatures, drawn through the real
// renderer: the dragonfly at three levels and the ten insect builds, each
// in its own cell, written to build/shots/creatures3d-<group>.png for a
// person to look at. Each cell must be drawn, inside its cell, coloured,
// and the same twice.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "screens/dragonfly3d.h"

namespace {

constexpr int kCell = 200, kCols = 5, kRows = 3;
constexpr int kW = kCell * kCols, kH = kCell * kRows;

class Sheet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("sheet", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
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

    // Dragonfly levels 0, 3 and 7 on the first row (with two banked
    // poses), the insects 0-9 on the other two.
    std::vector<std::uint32_t> paint() {
        gfx::gpuBeginFrame();
        SDL_SetRenderDrawColor(renderer_, 16, 20, 40, 255);
        SDL_RenderClear(renderer_);
        const int levels[5] = {0, 3, 7, 7, 5};
        for (int i = 0; i < 5; ++i) {
            gfx::Dragonfly3D pose;
            pose.level = levels[i];
            pose.weapon = i;
            pose.time = 0.013 * i;
            pose.bank = i == 3 ? 0.6 : 0;
            pose.pitch = i == 4 ? -0.25 : 0;
            gfx::drawDragonfly3D(pose, kCell * (i + 0.5), kCell * 0.6, 1.15);
        }
        for (int k = 0; k < 10; ++k) {
            gfx::Dragonfly3D pose;
            pose.time = 0.02 * k;
            pose.bank = 0.35 * std::sin(k);
            const int col = k % kCols, row = 1 + k / kCols;
            gfx::drawBug3D(k, pose, kCell * (col + 0.5), kCell * (row + 0.55), 4.6);
        }
        std::vector<std::uint32_t> px(static_cast<std::size_t>(kW) * kH);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4), 0)
            << SDL_GetError();
        for (auto& p : px) p |= 0xFF000000u;
        return px;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

void writePng(std::vector<std::uint32_t> px, const std::string& name) {
    const char* group = std::getenv("TM_TEST_GROUP");
    const std::filesystem::path dir = std::filesystem::path(TM_BINARY_DIR) / "shots";
    std::filesystem::create_directories(dir);
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.data()),
                                                             CAIRO_FORMAT_RGB24, kW, kH, kW * 4);
    cairo_surface_write_to_png(s, (dir / (name + "-" + (group ? group : "x") + ".png")).c_str());
    cairo_surface_destroy(s);
}

}  // namespace

TEST_F(Sheet, EveryCreatureIsDrawnInItsCellAlikeTwice) {
    const std::vector<std::uint32_t> first = paint();
    writePng(first, "creatures3d");
    EXPECT_EQ(paint(), first);

    const std::uint32_t background = first[0];
    for (int cell = 0; cell < kCols * kRows; ++cell) {
        const int x0 = (cell % kCols) * kCell, y0 = (cell / kCols) * kCell;
        int drawn = 0, edge = 0, colourful = 0;
        for (int y = y0; y < y0 + kCell; ++y) {
            for (int x = x0; x < x0 + kCell; ++x) {
                const std::uint32_t p = first[static_cast<std::size_t>(y) * kW + x];
                if (p == background) continue;
                ++drawn;
                // The creatures stay off the cells' rims.
                edge += x == x0 || y == y0 || x == x0 + kCell - 1 || y == y0 + kCell - 1;
                const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
                colourful += std::max({r, g, b}) - std::min({r, g, b}) > 40;
            }
        }
        EXPECT_GT(drawn, 400) << "cell " << cell;
        EXPECT_EQ(edge, 0) << "cell " << cell;
        // Insect build 7 (cell 12) is grey by design.
        if (cell != 12) {
            EXPECT_GT(colourful, 100) << "cell " << cell;
        }
    }
}
